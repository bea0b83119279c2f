# SPDX-License-Identifier: MIT
# Debian bookworm armhf, as Raspberry Pi OS 32-bit.
set(CMAKE_SYSTEM_PROCESSOR arm)
set(bb_arch armhf)
set(bb_triplet arm-linux-gnueabihf)
set(bb_qemu qemu-arm-static)
include(${CMAKE_CURRENT_LIST_DIR}/debian-cross.cmake)
