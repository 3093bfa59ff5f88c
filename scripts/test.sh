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
# The browser test plays the web build as it is: where one was set up, it is brought up to date.
if [ -f build/web/CMakeCache.txt ] && command -v emcc >/dev/null; then
    step "test: bringing the web build up to date (build/web)" cmake --build --preset web --target brawl
fi
echo "test: running the tests"
status=0
ctest --preset debug -j "$(nproc)" >>"$BRAWL_LOG" 2>&1 || status=$?
# The summary: from the pass rate to the end, with the names of any failed tests.
sed -n '/tests passed, /,$p' "$BRAWL_LOG"
# A parallel run keeps no output of a skipped test: ask the browser test again for its reason,
# which it gives at once.
if grep -q 'WebBuild\..*(Skipped)' "$BRAWL_LOG"; then
    ctest --preset debug -R '^WebBuild\.' -V 2>/dev/null | sed -n 's/^[0-9]*: \(browser test skipped:\)/\1/p' || true
fi
if [ "$status" -ne 0 ]; then
    # A failure must be readable where the run is read (CI keeps only what is printed).
    echo "the failed tests, run again:" >&2
    ctest --preset debug --rerun-failed --output-on-failure 2>&1 | tail -n 150 >&2 || true
    echo "the tests' whole output is in $BRAWL_LOG" >&2
fi
exit "$status"
