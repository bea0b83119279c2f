#!/usr/bin/env bash
# Installs what is missing, builds the program (Release) and starts it.
set -euo pipefail
cd "$(dirname "$0")"
scripts/setup.sh build run
cmake --preset release >/dev/null
cmake --build --preset release -j"$(nproc)"
exec build/release/app/blackbody
