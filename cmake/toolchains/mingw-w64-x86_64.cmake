# SPDX-License-Identifier: MIT
# Windows x86-64, cross-built with Debian's MinGW-w64 (the posix threads variant, which
# has std::thread and std::mutex). Linked -static: one .exe with no DLLs beside it. The
# libraries built for it (libjpeg, by scripts/build-windows.sh) are in build/windows-deps;
# the test programs run under wine, in a prefix of the build directory's own.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(bb_triplet x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${bb_triplet}-gcc-posix)
set(CMAKE_CXX_COMPILER ${bb_triplet}-g++-posix)
set(CMAKE_RC_COMPILER ${bb_triplet}-windres)
get_filename_component(bb_windows_deps "${CMAKE_CURRENT_LIST_DIR}/../../build/windows-deps" ABSOLUTE)
set(CMAKE_FIND_ROOT_PATH /usr/${bb_triplet} ${bb_windows_deps})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
set(CMAKE_EXE_LINKER_FLAGS_INIT -static)
get_filename_component(bb_wine "${CMAKE_CURRENT_LIST_DIR}/../../scripts/wine.sh" ABSOLUTE)
set(CMAKE_CROSSCOMPILING_EMULATOR ${bb_wine} ${CMAKE_BINARY_DIR}/wine-prefix)
