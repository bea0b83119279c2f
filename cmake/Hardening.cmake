# SPDX-License-Identifier: MIT
# Debian's hardening for everything built here: the flags dpkg-buildflags gives with
# hardening=+all (stack protector, _FORTIFY_SOURCE, format security, relro and now; PIE
# is the compiler's default), without its choice of optimisation and debug information,
# which stays the build type's. Where a flag that later Debian releases add is missing
# from this dpkg's list (control-flow protection, stack clash protection), it is added
# when the compiler takes it. Without dpkg-buildflags, the same flags are written out.
include(CheckCXXCompilerFlag)

# A cross build asks for the flags of its target (bb_arch, from the toolchain file): they
# differ by architecture (control-flow protection on x86, branch protection on arm64,
# 64-bit time_t on armhf since Debian 13).
set(bb_dpkg_host_arch)
if(CMAKE_CROSSCOMPILING AND bb_arch)
  set(bb_dpkg_host_arch DEB_HOST_ARCH=${bb_arch})
endif()

function(bb_dpkg_buildflags kind out)
  execute_process(
    COMMAND ${CMAKE_COMMAND} -E env DEB_BUILD_MAINT_OPTIONS=hardening=+all ${bb_dpkg_host_arch} ${DPKG_BUILDFLAGS}
            --get ${kind}
    OUTPUT_VARIABLE flags OUTPUT_STRIP_TRAILING_WHITESPACE RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "dpkg-buildflags --get ${kind} failed (${status})")
  endif()
  separate_arguments(flags UNIX_COMMAND "${flags}")
  # Optimisation, debug information and path maps belong to the build type.
  list(FILTER flags EXCLUDE REGEX "^-(g.*|O.*|ffile-prefix-map=.*|fdebug-prefix-map=.*)$")
  set(${out} ${flags} PARENT_SCOPE)
endfunction()

find_program(DPKG_BUILDFLAGS dpkg-buildflags)
if(DPKG_BUILDFLAGS)
  bb_dpkg_buildflags(CPPFLAGS bb_hardening_cppflags)
  bb_dpkg_buildflags(CXXFLAGS bb_hardening_cxxflags)
  bb_dpkg_buildflags(LDFLAGS bb_hardening_ldflags)
else()
  message(STATUS "dpkg-buildflags not found: hardening flags written out")
  set(bb_hardening_cppflags -D_FORTIFY_SOURCE=2)
  set(bb_hardening_cxxflags -fstack-protector-strong -Wformat -Werror=format-security)
  set(bb_hardening_ldflags -Wl,-z,relro -Wl,-z,now)
endif()
foreach(flag -fcf-protection -fstack-clash-protection)
  if(NOT flag IN_LIST bb_hardening_cxxflags)
    string(MAKE_C_IDENTIFIER "bb_has${flag}" has_flag)
    check_cxx_compiler_flag(${flag} ${has_flag})
    if(${has_flag})
      list(APPEND bb_hardening_cxxflags ${flag})
    endif()
  endif()
endforeach()

# _FORTIFY_SOURCE needs optimisation; glibc warns without it. The other preprocessor flags
# (64-bit time_t and file offsets on armhf) are the target's ABI, for every build type.
set(bb_fortify ${bb_hardening_cppflags})
list(FILTER bb_fortify INCLUDE REGEX "^-D_FORTIFY_SOURCE")
list(FILTER bb_hardening_cppflags EXCLUDE REGEX "^-D_FORTIFY_SOURCE")
add_compile_options(${bb_hardening_cxxflags} ${bb_hardening_cppflags}
  "$<$<CONFIG:Release,RelWithDebInfo,MinSizeRel>:${bb_fortify}>")
add_link_options(${bb_hardening_ldflags})
message(STATUS "Hardening: ${bb_hardening_cxxflags} ${bb_hardening_cppflags}; with optimisation ${bb_fortify}; linker ${bb_hardening_ldflags}")
