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
mkdir -p "$out"
source "$root/scripts/xvfb.sh"
# Tall enough for the 1170 x 2532 phone, wide enough for it turned.
start_xvfb look "$out/xvfb.log" 2600x2600x24 || exit 1
trap 'kill "$xvfb" 2>/dev/null' EXIT
DISPLAY=":$display" SDL_VIDEO_X11_FORCE_EGL=1 ALSOFT_DRIVERS=null timeout 900 \
    "$root/build/dev/tests/e2e/look_check" "$out" "$root/build/dev/src/app/twinless-cli" "$@" 2>"$out/stderr.log"
