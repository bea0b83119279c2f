#!/usr/bin/env bash
# Installs what is missing, builds the program with its tests and runs the whole suite.
set -euo pipefail
cd "$(dirname "$0")"
scripts/setup.sh build run test
# Warnings are errors in CI.
werror=OFF
[ -n "${CI:-}" ] && werror=ON
cmake --preset test -DBLACKBODY_WERROR=$werror >/dev/null
cmake --build --preset test -j"$(nproc)"
exec scripts/run-suite.sh build/test "$@"
