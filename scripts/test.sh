#!/usr/bin/env bash
# Sets everything up, builds with AddressSanitizer and UndefinedBehaviorSanitizer, and runs
# every test. Prints one line per step and the tests' summary; everything else goes to a log.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cd "$here"
scripts/setup.sh
source scripts/steps.sh
step "test: configuring the sanitizer build" cmake --preset debug
step "test: building (build/debug)" cmake --build --preset debug
echo "test: running the tests"
status=0
ctest --preset debug -j "$(nproc)" >>"$BRAWL_LOG" 2>&1 || status=$?
# The summary: from the pass rate to the end, with the names of any failed tests.
sed -n '/tests passed, /,$p' "$BRAWL_LOG"
if [ "$status" -ne 0 ]; then
    # A failure must be readable where the run is read (CI keeps only what is printed).
    echo "the failed tests, run again:" >&2
    ctest --preset debug --rerun-failed --output-on-failure 2>&1 | tail -n 150 >&2 || true
    echo "the tests' whole output is in $BRAWL_LOG" >&2
fi
exit "$status"
