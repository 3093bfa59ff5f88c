#!/usr/bin/env bash
# Sets everything up, builds the release game and the crash harness, and kills the game with
# SIGKILL the number of times given (default 1000) while it saves; prints the counts and every
# failure. CI runs the same harness at 100 kills on the sanitizer build.
#   scripts/crash-harness.sh [KILLS] [SEED]
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cd "$here"
scripts/setup.sh
source scripts/steps.sh
kills="${1:-1000}"
seed="${2:-$RANDOM}"
step "crash harness: configuring the release build" cmake --preset release
step "crash harness: building brawl and the harness (build/release)" \
    cmake --build --preset release --target brawl crash_harness
echo "crash harness: $kills kills"
build/release/tests/faults/crash_harness --brawl build/release/src/app/brawl --kills "$kills" \
    --chains "$(nproc)" --seed "$seed" --work "${TMPDIR:-/tmp}/brawl-crash-harness"
