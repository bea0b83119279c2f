# SPDX-License-Identifier: MIT
# Shared by the cross toolchain files: Debian's cross compiler for ${bb_triplet}, the
# target's libraries and headers in build/sysroot-${bb_arch} (made by
# scripts/test-cross.sh), Qt's code generators (moc, rcc, uic) from this machine, and the
# target's programs run by qemu-user in that sysroot.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_C_COMPILER ${bb_triplet}-gcc)
set(CMAKE_CXX_COMPILER ${bb_triplet}-g++)
get_filename_component(bb_sysroot "${CMAKE_CURRENT_LIST_DIR}/../../build/sysroot-${bb_arch}" ABSOLUTE)
set(CMAKE_SYSROOT ${bb_sysroot})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
set(QT_HOST_PATH /usr)
# Debian's Qt finds its code generators beside its libraries, which would be the target's:
# point it at this machine's instead.
execute_process(COMMAND dpkg-architecture -qDEB_BUILD_MULTIARCH OUTPUT_VARIABLE bb_build_multiarch
  OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
foreach(tools CoreTools GuiTools WidgetsTools)
  set(Qt6${tools}_DIR /usr/lib/${bb_build_multiarch}/cmake/Qt6${tools} CACHE PATH "")
endforeach()
# qemu-user's static programs: "-static" in their names up to Debian 12, not since.
find_program(bb_qemu_program NAMES ${bb_qemu}-static ${bb_qemu} REQUIRED)
set(CMAKE_CROSSCOMPILING_EMULATOR ${bb_qemu_program} -L ${bb_sysroot})
set(ENV{PKG_CONFIG_SYSROOT_DIR} ${bb_sysroot})
set(ENV{PKG_CONFIG_LIBDIR} ${bb_sysroot}/usr/lib/${bb_triplet}/pkgconfig:${bb_sysroot}/usr/share/pkgconfig)
