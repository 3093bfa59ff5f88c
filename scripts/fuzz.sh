#!/usr/bin/env bash
# Builds the libFuzzer targets with clang (Debian's clang and libclang-rt-14-dev, installed here
# when missing) and runs them side by side for SECONDS each (default 600); the inputs that add
# coverage are merged into tests/faults/corpus/<target>, which every test run replays. Prints
# each target's runs, coverage and findings; a crash leaves its input in build/fuzz/<target>/.
#   scripts/fuzz.sh [SECONDS] [TARGET...]   targets: input_script server_answers store_files command_line
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cd "$here"
scripts/setup.sh
source scripts/steps.sh
seconds="${1:-600}"
shift || true
targets=("$@")
[ ${#targets[@]} -eq 0 ] && targets=(input_script server_answers store_files command_line)
sudo=""
[ "$(id -u)" -ne 0 ] && sudo="sudo"
if ! command -v clang++ >/dev/null || ! dpkg -s libclang-rt-14-dev >/dev/null 2>&1; then
    step "fuzz: installing clang and libclang-rt-14-dev" \
        env DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y clang libclang-rt-14-dev
fi
step "fuzz: configuring the clang build (build/fuzz)" \
    cmake -S . -B build/fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ \
    -DBRAWL_SANITIZE=ON -DBRAWL_FUZZ=ON
step "fuzz: building ${targets[*]}" cmake --build build/fuzz --target "${targets[@]/#/fuzz_}"

# The server fuzzer talks to loopback only; where a network namespace can be made, it runs in
# one whose only device is loopback, so no answer can lead a request anywhere else.
isolated() {
    if [ "$(id -u)" -eq 0 ] && unshare --net true 2>/dev/null; then
        unshare --net sh -c 'ip link set lo up 2>/dev/null || true; exec "$@"' sh "$@"
    else
        "$@"
    fi
}

echo "fuzz: running ${targets[*]} for $seconds s each"
for target in "${targets[@]}"; do
    dir="$here/build/fuzz/$target"
    rm -rf "$dir" && mkdir -p "$dir/new"
    (
        cd "$dir"
        export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
        # Store files are synced at every commit: in memory that costs nothing.
        [ -d /dev/shm ] && export TMPDIR=/dev/shm
        isolated "$here/build/fuzz/tests/faults/fuzz_$target" -max_total_time="$seconds" -timeout=20 \
            -rss_limit_mb=2048 -max_len=16384 -close_fd_mask=3 -print_final_stats=1 \
            "$dir/new" "$here/tests/faults/corpus/$target" >log.txt 2>&1
    ) &
done
status=0
wait || status=$?
for target in "${targets[@]}"; do
    dir="$here/build/fuzz/$target"
    found="$(ls "$dir" | grep -E '^(crash|leak|timeout|oom)-' || true)"
    runs="$(grep -oE 'stat::number_of_executed_units: *[0-9]+' "$dir/log.txt" | grep -oE '[0-9]+$' || echo '?')"
    cover="$(grep -oE 'cov: [0-9]+ ft: [0-9]+' "$dir/log.txt" | tail -n 1 || echo 'cov: ?')"
    (cd "$dir" && "$here/build/fuzz/tests/faults/fuzz_$target" -merge=1 -close_fd_mask=3 \
        "$here/tests/faults/corpus/$target" "$dir/new" >merge.txt 2>&1) || true
    echo "fuzz $target: $runs runs, $cover, corpus $(ls "tests/faults/corpus/$target" | wc -l) inputs," \
        "findings: ${found:-none}"
    [ -n "$found" ] && status=1
done
exit "$status"
