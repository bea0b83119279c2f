# SPDX-License-Identifier: MIT
# Debian arm64, as Raspberry Pi OS 64-bit, of the release this machine runs.
set(CMAKE_SYSTEM_PROCESSOR aarch64)
set(bb_arch arm64)
set(bb_triplet aarch64-linux-gnu)
set(bb_qemu qemu-aarch64)
include(${CMAKE_CURRENT_LIST_DIR}/debian-cross.cmake)
