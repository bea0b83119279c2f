#!/usr/bin/env bash
# The Windows stage of CI: the Windows build (scripts/build-windows.sh) and its tests,
# run under wine by CTest as the Linux suite is run (scripts/run-suite.sh: the window
# tests a second time where they fail). Extra arguments go to ctest.
set -euo pipefail
cd "$(dirname "$0")/.."
started=$SECONDS
scripts/build-windows.sh
built=$SECONDS
status=0
scripts/run-suite.sh build/windows "$@" || status=$?
# The wine server of the tests' prefix ends with them, not a while later.
WINEPREFIX=$(pwd)/build/windows/wine-prefix wineserver -k 2>/dev/null || true
echo "windows: built in $((built - started)) s, tested under wine in $((SECONDS - built)) s," \
  "$((SECONDS - started)) s in all"
exit $status
