#!/usr/bin/env bash
# Legibility of every label in every palette and the layout of every screen at five screen sizes,
# in a real window under Xvfb; contact sheets go to build/dev/e2e/look/. Expects the dev build.
# usage: look.sh [legibility|layout|wide]...  (wide: three more landscape screens, by hand)
set -uo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
out="$root/build/dev/e2e/look"
if ! command -v Xvfb >/dev/null; then
    echo "look: 0 passed, 1 failed (Xvfb is missing)"
    exit 1
fi
display=""
for n in $(seq 260 360); do
    if [ ! -e "/tmp/.X$n-lock" ] && [ ! -e "/tmp/.X11-unix/X$n" ]; then display=$n; break; fi
done
[ -n "$display" ] || { echo "look: 0 passed, 1 failed (no free display)"; exit 1; }
mkdir -p "$out"
# Tall enough for the 1170 x 2532 phone, wide enough for it turned.
Xvfb ":$display" -screen 0 2600x2600x24 -nolisten tcp >"$out/xvfb.log" 2>&1 &
xvfb=$!
trap 'kill "$xvfb" 2>/dev/null' EXIT
for _ in $(seq 50); do [ -e "/tmp/.X11-unix/X$display" ] && break; sleep 0.1; done
DISPLAY=":$display" SDL_VIDEO_X11_FORCE_EGL=1 ALSOFT_DRIVERS=null timeout 900 \
    "$root/build/dev/tests/e2e/look_check" "$out" "$root/build/dev/src/app/twinless-cli" "$@" 2>"$out/stderr.log"
