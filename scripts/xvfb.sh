# Sourced by the stages that draw in a real window: starts an Xvfb of their own on a display
# number nobody uses (no lock file and no socket) and waits for its socket.
#   start_xvfb STAGE LOGFILE   sets $display and $xvfb (its process id), or prints the stage's
#                              failure line and returns 1
start_xvfb() {
    local stage=$1 log=$2 n
    display=""
    for n in $(seq 191 290); do
        if [ ! -e "/tmp/.X$n-lock" ] && [ ! -e "/tmp/.X11-unix/X$n" ]; then display=$n; break; fi
    done
    if [ -z "$display" ]; then
        echo "$stage: no free X display number"
        echo "$stage: 0 passed, 1 failed"
        return 1
    fi
    Xvfb ":$display" -screen 0 1280x1024x24 -nolisten tcp >"$log" 2>&1 &
    xvfb=$!
    for _ in $(seq 50); do [ -e "/tmp/.X11-unix/X$display" ] && break; sleep 0.1; done
}
