#!/usr/bin/env bash
# Installs what is missing, builds the program with its tests and runs the whole suite.
set -euo pipefail
cd "$(dirname "$0")"
scripts/setup.sh build run test
werror=OFF
[ -n "${CI:-}" ] && werror=ON
cmake -S . -B build/test -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUILD_TESTING=ON -DBLACKBODY_WERROR=$werror >/dev/null
cmake --build build/test -j"$(nproc)"
exec scripts/run-suite.sh build/test "$@"
