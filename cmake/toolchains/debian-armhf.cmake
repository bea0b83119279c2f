# SPDX-License-Identifier: MIT
# Debian armhf, as Raspberry Pi OS 32-bit, of the release this machine runs.
set(CMAKE_SYSTEM_PROCESSOR arm)
set(bb_arch armhf)
set(bb_triplet arm-linux-gnueabihf)
set(bb_qemu qemu-arm)
include(${CMAKE_CURRENT_LIST_DIR}/debian-cross.cmake)
