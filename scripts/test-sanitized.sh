#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Builds everything with AddressSanitizer, LeakSanitizer and UndefinedBehaviorSanitizer
# into build/sanitize/ and runs the whole suite there. Any finding fails the run.
#
# Every sanitized process writes AddressSanitizer's and LeakSanitizer's reports to a file
# under build/sanitize/sanitizer-reports/ instead of stderr; that includes the program a
# real-window test starts and later kills, whose stderr nobody may read. A report left
# there fails the run even when the test that caused it passed. UndefinedBehaviorSanitizer
# writes to stderr whatever log_path says (GCC's runtime keeps it apart from ASan's): the
# process ends with a failing status, and the real-window tests' desktop helper fails a
# test whose program printed such a report.
# Extra arguments go to ctest (for example -R soak).
set -euo pipefail
cd "$(dirname "$0")/.."
root=$(pwd)
scripts/setup.sh build run test
# Warnings are errors in CI.
werror=OFF
[ -n "${CI:-}" ] && werror=ON
build=build/sanitize
cmake --preset sanitize -DBLACKBODY_WERROR=$werror >/dev/null
cmake --build --preset sanitize -j"$(nproc)"

reports="$root/$build/sanitizer-reports"
rm -rf "$reports"
mkdir -p "$reports"
# The first finding ends the process with a failing status. Leaks are looked for when a
# process ends normally; one that ends through _exit() (the close box, no display) skips it.
export ASAN_OPTIONS="halt_on_error=1:detect_leaks=1:print_stacktrace=1:check_initialization_order=1:strict_init_order=1:detect_stack_use_after_return=1:log_path=$reports/report"
export LSAN_OPTIONS="suppressions=$root/tests/sanitizers/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1"

status=0
scripts/run-suite.sh "$build" "$@" || status=$?

found=0
for report in "$reports"/*; do
  [ -e "$report" ] || continue
  # LeakSanitizer says so when it cannot read a thread's registers at the leak check (seen
  # once in many runs, for every thread of one process); it then counts that thread's whole
  # stack as reachable, or skips a thread that is gone, and goes on: a leak found after that
  # is written to the same file. A file with nothing else in it holds no finding.
  if [ -s "$report" ] && ! grep -qvE '^==[0-9]+==Unable to get registers from thread [0-9]+\.$' "$report"; then
    echo "==== note: $(basename "$report"): $(wc -l <"$report") threads' registers unreadable at the leak check; no finding"
    continue
  fi
  found=1
  echo "==== sanitizer report $(basename "$report")"
  cat "$report"
done
if [ "$found" -ne 0 ]; then
  echo "test-sanitized: the sanitizers reported findings (above)" >&2
  status=1
fi
exit "$status"
