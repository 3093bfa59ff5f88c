#!/usr/bin/env bash
# Sets everything up, builds the release benchmarks and runs them: the ones named (bench_ui,
# bench_tactics, ...), or every one. Extra options after -- go to each benchmark.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cd "$here"
scripts/setup.sh
source scripts/steps.sh
names=()
while [ $# -gt 0 ] && [ "$1" != "--" ]; do names+=("$1"); shift; done
[ "${1:-}" = "--" ] && shift
step "bench: configuring the release build" cmake --preset release
step "bench: building the benchmarks (build/release/bench)" cmake --build --preset release
if [ ${#names[@]} -eq 0 ]; then
    mapfile -t names < <(find build/release/bench -maxdepth 1 -type f -name 'bench_*' -executable -printf '%f\n' | sort)
fi
# A benchmark that misses a goal exits with 1: the others still run, and the script fails at the end.
missed=()
for name in "${names[@]}"; do
    echo "== $name"
    "build/release/bench/$name" "$@" || missed+=("$name")
done
if [ ${#missed[@]} -gt 0 ]; then
    echo "missed a goal or failed: ${missed[*]}"
    exit 1
fi
