# Sourced by the stages that draw in a real window: starts an Xvfb of their own. The server picks a
# display number nobody uses itself (-displayfd) and writes it once it accepts clients, so stages
# that run side by side never race for the same number.
#   start_xvfb STAGE LOGFILE [SCREEN]   sets $display and $xvfb (its process id), or prints the
#                                       stage's failure line and returns 1; SCREEN defaults to
#                                       1280x1024x24
start_xvfb() {
    local stage=$1 log=$2 screen=${3:-1280x1024x24} number
    number=$(mktemp)
    display=""
    Xvfb -displayfd 3 -screen 0 "$screen" -nolisten tcp 3>"$number" >"$log" 2>&1 &
    xvfb=$!
    for _ in $(seq 100); do
        display=$(head -1 "$number")
        [ -n "$display" ] && break
        kill -0 "$xvfb" 2>/dev/null || break
        sleep 0.1
    done
    rm -f "$number"
    if [ -z "$display" ]; then
        kill "$xvfb" 2>/dev/null
        echo "$stage: Xvfb did not start (see $log)"
        echo "$stage: 0 passed, 1 failed"
        return 1
    fi
}
