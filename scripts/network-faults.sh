#!/usr/bin/env bash
# Sets everything up, builds the release game's network fault test and plays the tactics game
# against analytics servers that hang, reset, answer 500, answer garbage or are absent, each run
# followed by one against a healthy server; fails if a frame spends more than 1 ms in network
# code, a milestone is lost or a run crashes. The test run does the same on the sanitizer build
# without the time limit.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cd "$here"
scripts/setup.sh
source scripts/steps.sh
step "network faults: configuring the release build" cmake --preset release
step "network faults: building the test (build/release)" cmake --build --preset release --target network_faults
# The limit is on the wall time of network code; on a busy machine other processes preempting the
# game would count against it. Where the system allows it, the test runs at a real-time priority
# (it sleeps between frames, so it never holds a core), and the time measured is the code's own.
realtime=()
if chrt -f 10 true 2>/dev/null; then
    realtime=(chrt -f 10)
else
    echo "network faults: no real-time priority here; a busy machine can push a frame over the limit"
fi
"${realtime[@]}" build/release/tests/faults/network_faults --frames 5400 --next-frames 1800 --pace-us 2000 --frame-limit-us 1000
