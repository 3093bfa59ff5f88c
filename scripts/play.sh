#!/usr/bin/env bash
# Sets everything up, builds the release binary and plays: in a window when a display is
# available, otherwise a headless demo run. Extra arguments go to brawl.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cd "$here"
scripts/setup.sh
source scripts/steps.sh
step "play: configuring the release build" cmake --preset release
step "play: building brawl (build/release)" cmake --build --preset release --target brawl
exec build/release/src/app/brawl "$@"
