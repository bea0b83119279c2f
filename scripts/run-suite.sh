#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Runs the suite in a build directory: first every test that needs no window manager, once;
# then the tests that drive real windows (labels x11, a11y, wayland). Only those are run
# a second time when they fail, since a window manager may lose an input event on a loaded
# machine; a real fault still fails twice. Every test that needed its second run is named
# at the end, so that a rerun never goes unnoticed.
# Usage: scripts/run-suite.sh BUILD_DIR [ctest arguments...]
set -euo pipefail
build=$1
shift
windows='x11|a11y|wayland'
log=$(mktemp)
trap 'rm -f "$log"' EXIT
cd "$build"

status=0
ctest --output-on-failure -j"$(nproc)" -LE "$windows" "$@" || status=$?
ctest --output-on-failure -j"$(nproc)" -L "$windows" --repeat until-pass:2 "$@" 2>&1 | tee "$log" \
  || status=$?

# ctest prints one result line per run: "  3/20 Test  #7: name ....***Failed  2.1 sec".
rerun=$(sed -n 's/^ *[0-9]*\/[0-9]* Test *#[0-9]*: \([^ ]*\) .*\*\*\*.*/\1/p' "$log" | sort -u)
if [ -n "$rerun" ]; then
  echo "run-suite: failed on the first run (see above): $(echo $rerun)"
fi
exit "$status"
