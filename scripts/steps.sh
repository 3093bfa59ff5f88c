# Sourced by the scripts: `step "what" command...` prints "what", runs the command with its
# output appended to one log file, and on failure says so with the log's path and its last lines.
BRAWL_LOG="${BRAWL_LOG:-${TMPDIR:-/tmp}/brawl-$(basename "$0" .sh).log}"
: >"$BRAWL_LOG"

step() {
    local what="$1"
    shift
    echo "$what"
    if ! "$@" >>"$BRAWL_LOG" 2>&1; then
        echo "failed: $what; the whole output is in $BRAWL_LOG, which ends:" >&2
        tail -n 20 "$BRAWL_LOG" >&2
        exit 1
    fi
}
