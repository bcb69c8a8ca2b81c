# Sourced by the stages that run one check program many times in a real window, a few at a time
# under one Xvfb of their own (look, feel), and add up what the runs counted.
#   window_runs_start STAGE LOGFILE SCREEN   starts the Xvfb ($display, $xvfb; stopped when the
#                                            stage exits), or prints the stage's closing line with
#                                            one failure more and returns 1 (no Xvfb installed, or
#                                            it did not start)
#   window_lanes DIVISOR                     how many runs go side by side: the cores divided by
#                                            DIVISOR, one to four
#   window_run LANES LOG SECONDS COMMAND...  starts COMMAND in the window once fewer than LANES
#                                            runs are going, its output in LOG and its errors
#                                            beside it (LOG with .stderr for .log), stopped after
#                                            SECONDS
#   window_runs_wait                         waits for every run
#   window_runs_tally PREFIX SHOWN LOG...    prints each LOG's lines that match SHOWN (an
#                                            extended regular expression) but for its
#                                            "PREFIX: N passed, N failed" line, and adds that
#                                            line's counts to $passed and $failed; a LOG without
#                                            one counts as a failure
source "$(dirname "${BASH_SOURCE[0]}")/xvfb.sh"

window_runs_start() {
    local stage=$1 log=$2 screen=$3
    if ! command -v Xvfb >/dev/null; then
        echo "$stage: ${passed:-0} passed, $((${failed:-0} + 1)) failed (Xvfb is missing)"
        return 1
    fi
    start_xvfb "$stage" "$log" "$screen" || return 1
    trap 'kill "$xvfb" 2>/dev/null' EXIT
}

window_lanes() {
    local lanes
    lanes=$(($(nproc 2>/dev/null || echo 2) / $1))
    echo $((lanes < 1 ? 1 : (lanes > 4 ? 4 : lanes)))
}

window_run() {
    local lanes=$1 log=$2 seconds=$3
    shift 3
    while [ "$(jobs -rp | grep -vc "^$xvfb\$")" -ge "$lanes" ]; do sleep 0.2; done
    DISPLAY=":$display" SDL_VIDEO_X11_FORCE_EGL=1 SDL_AUDIODRIVER=dummy timeout "$seconds" \
        "$@" >"$log" 2>"${log%.log}.stderr" &
}

window_runs_wait() {
    local pid
    for pid in $(jobs -rp); do [ "$pid" = "$xvfb" ] || wait "$pid"; done
}

window_runs_tally() {
    local prefix=$1 shown=$2 log line p f
    shift 2
    for log in "$@"; do
        grep -E "$shown" "$log" | grep -vE "^$prefix: [0-9]+ passed, [0-9]+ failed"
        line=$(grep -E "^$prefix: [0-9]+ passed, [0-9]+ failed" "$log" | tail -1)
        if [ -z "$line" ]; then
            echo "FAIL $log ended without a tally (errors in ${log%.log}.stderr)"
            failed=$((failed + 1))
            continue
        fi
        read -r p f <<<"$(sed -E "s/^$prefix: ([0-9]+) passed, ([0-9]+) failed.*/\1 \2/" <<<"$line")"
        passed=$((passed + p))
        failed=$((failed + f))
    done
}
