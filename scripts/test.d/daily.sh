#!/usr/bin/env bash
# End-to-end: the daily game (the same boards for everybody on a date, one result a day, streaks
# over a simulated week, the statistics, the shared text) through the headless driver, on the dev
# build (tests/e2e/daily.py); then pictures of its screens at three screen sizes in a real window
# under Xvfb, in build/dev/e2e/daily/.
set -uo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
cd "$root" || exit 1
if ! bash scripts/dev-build.sh twinless twinless-cli >/dev/null; then
    echo "daily: 0 passed, 1 failed"
    exit 1
fi
out="$root/build/dev/e2e/daily"
mkdir -p "$out"
if command -v Xvfb >/dev/null; then
    source "$root/scripts/xvfb.sh"
    # Wide enough for the 2532 x 1170 phone turned, tall enough for 1080 x 1920.
    start_xvfb daily "$out/xvfb.log" 2600x2000x24 || exit 1
    trap 'kill "$xvfb" 2>/dev/null' EXIT
    export DISPLAY=":$display" SDL_VIDEO_X11_FORCE_EGL=1 SDL_AUDIODRIVER=dummy TWINLESS_DAILY_SHOTS="$out"
fi
python3 tests/e2e/daily.py build/dev/src/app/twinless build/dev/src/app/twinless-cli
