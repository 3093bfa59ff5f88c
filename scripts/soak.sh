#!/usr/bin/env bash
# Sets everything up, builds the sanitizer build and plays every scene (or the ones named)
# headless for MINUTES (default 30) of wall time, one process per scene side by side, the
# computer playing each, then ends every run with SIGTERM. Samples each process's resident memory every 5 s and passes when every
# run exits cleanly (no sanitizer report, nothing on stderr) with its memory at the end within
# 10% of its memory after the first minute. Prints one line per scene.
#   scripts/soak.sh [MINUTES] [SCENE...]
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cd "$here"
scripts/setup.sh
source scripts/steps.sh
minutes="${1:-30}"
shift || true
scenes=("$@")
step "soak: configuring the sanitizer build" cmake --preset debug
step "soak: building brawl (build/debug)" cmake --build --preset debug --target brawl
work="${TMPDIR:-/tmp}/brawl-soak"
rm -rf "$work" && mkdir -p "$work"
# A copy: a rebuild during the soak must not change the program under test.
brawl="$work/brawl"
cp "$here/build/debug/src/app/brawl" "$brawl"
if [ ${#scenes[@]} -eq 0 ]; then
    read -r -a scenes <<<"$("$brawl" --help | sed -n 's/.*Scene to start in (\(.*\)).*/\1/p' | tr -d ',')"
fi
export SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy
# A small quarantine of freed memory and short allocation stacks: AddressSanitizer's defaults
# (256 MB, 30 frames) keep growing for many minutes and would hide a leak or fake one.
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1:quarantine_size_mb=16:malloc_context_size=5
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
unset DISPLAY WAYLAND_DISPLAY

# Resident memory in kB, every 5 s, as "seconds kB" lines, until the process ends.
sample() {
    local pid=$1 out=$2 started
    started=$(date +%s)
    while kb=$(awk '/^VmRSS:/ { print $2 }' "/proc/$pid/status" 2>/dev/null) && [ -n "$kb" ]; do
        echo "$(($(date +%s) - started)) $kb" >>"$out"
        sleep 5
    done
}

echo "soak: ${scenes[*]} for $minutes minutes each, side by side"
pids=()
for scene in "${scenes[@]}"; do
    # More frames than any soak plays: SIGTERM ends each run after its frame in progress.
    "$brawl" --headless --scene "$scene" --frames 1000000000000 --seed 7 >"$work/$scene.out" 2>"$work/$scene.err" &
    pid=$!
    pids+=("$pid")
    sample "$pid" "$work/$scene.rss" &
done
sleep "$(awk -v m="$minutes" 'BEGIN { printf "%d", m * 60 }')"
kill -TERM "${pids[@]}"

codes=()
for pid in "${pids[@]}"; do
    code=0
    wait "$pid" || code=$?
    codes+=("$code")
done
sleep 6 # the samplers' last round

status=0
for i in "${!scenes[@]}"; do
    scene="${scenes[$i]}"
    code="${codes[$i]}"
    first=$(awk '$1 >= 60 { print $2; exit }' "$work/$scene.rss")
    last=$(tail -n 1 "$work/$scene.rss" | awk '{ print $2 }')
    growth=$(awk -v a="${first:-0}" -v b="${last:-0}" 'BEGIN { if (a > 0) printf "%+.1f", (b - a) * 100 / a; else print "?" }')
    verdict=ok
    if [ "$code" -ne 0 ] || [ -s "$work/$scene.err" ]; then
        verdict="FAILED (exit $code, stderr in $work/$scene.err)"
    elif [ -z "$first" ] || awk -v g="$growth" 'BEGIN { exit !(g > 10 || g < -100) }'; then
        verdict="FAILED (memory)"
    fi
    [ "$verdict" = ok ] || status=1
    lasted=$(tail -n 1 "$work/$scene.rss" | awk '{ printf "%.1f", $1 / 60 }')
    frames=$(sed -n 's/.* \([0-9][0-9]*\) frames.*/\1/p' "$work/$scene.out" | head -n 1)
    echo "soak $scene: $lasted min, ${frames:-?} frames ($((${frames:-0} / 3600)) min of play)," \
        "memory ${first:-?} kB after 1 min, ${last:-?} kB at the end ($growth%): $verdict"
done
exit "$status"
