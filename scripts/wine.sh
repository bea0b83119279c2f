#!/usr/bin/env bash
# Runs a Windows program under wine in a prefix of its own, made at the first run; the
# Windows build's CMAKE_CROSSCOMPILING_EMULATOR (cmake/toolchains/mingw-w64-x86_64.cmake).
# Usage: scripts/wine.sh PREFIX PROGRAM.exe [ARGUMENTS...]
# Debian 12's wine runs 64-bit programs without a 32-bit wine beside it; wine's own
# messages are off, and Mono and Gecko, which a new prefix would offer to install, are
# left out (no .NET or HTML here).
set -euo pipefail
prefix=$(realpath -m "$1")
shift
export WINEPREFIX=$prefix WINEDEBUG=-all WINEDLLOVERRIDES='mscoree,mshtml='
# Tests run in parallel: one of them makes the prefix, the others wait for it. wineboot
# returns while what it started still registers the system's COM classes; a program that
# uses COM before they are done (a screen reader's objects) can wait for ever, so the
# prefix counts as made once its wine server has nothing left to run.
mkdir -p "$(dirname "$prefix")"
flock "$prefix.lock" bash -c '[ -f "$WINEPREFIX/system.reg" ] || { wineboot -i && wineserver -w; } >/dev/null 2>&1'
exec wine "$@"
