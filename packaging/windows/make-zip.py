#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
# The portable Windows package: a .zip of the given files, each under the name given,
# unpacked and run from anywhere (a USB stick), nothing installed. Every entry carries the
# time given and fixed attributes, so that the same files make the same .zip.
# Usage: make-zip.py OUTPUT.zip SECONDS-SINCE-1970 NAME=PATH...
import sys
import time
import zipfile


def main():
    output, seconds, entries = sys.argv[1], int(sys.argv[2]), sys.argv[3:]
    date = time.gmtime(seconds)[:6]
    with zipfile.ZipFile(output, "w") as archive:
        for entry in entries:
            name, path = entry.split("=", 1)
            info = zipfile.ZipInfo(name, date_time=date)
            info.compress_type = zipfile.ZIP_DEFLATED
            info.create_system = 0  # MS-DOS attributes, which Windows' own unpacking reads
            info.external_attr = 0x20  # "archive": a plain file
            with open(path, "rb") as f:
                archive.writestr(info, f.read(), compresslevel=9)


main()
