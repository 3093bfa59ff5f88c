#!/usr/bin/env bash
# The browser test as ctest and scripts/test.sh run it: the web build played in headless
# Chromium. Skipped, with one line saying why (exit code 77, which ctest reads as skipped),
# unless emscripten and Chromium are installed and the web build is there.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
build="$here/build/web"
why=""
if ! command -v emcc >/dev/null; then
    why="emscripten is not installed (scripts/web.sh setup installs it)"
elif ! command -v chromium >/dev/null; then
    why="chromium is not installed (scripts/web.sh setup installs it)"
elif [ ! -f "$build/brawl.wasm" ]; then
    why="there is no web build in build/web (scripts/web.sh build makes it)"
fi
if [ -n "$why" ]; then
    echo "browser test skipped: $why"
    exit 77
fi
exec node "$here/scripts/web/browser-test.mjs" "$build"
