#!/usr/bin/env bash
# Screenshots of the game scene in a real window under its own Xvfb: a board mid-game and each of
# the three results menus. usage: screenshots.sh TWINLESS OUTDIR
set -uo pipefail
binary=$1
out=$2
cli="$(dirname "$binary")/twinless-cli"
mkdir -p "$out"
display=""
for n in $(seq 150 250); do
    if [ ! -e "/tmp/.X$n-lock" ] && [ ! -e "/tmp/.X11-unix/X$n" ]; then display=$n; break; fi
done
[ -n "$display" ] || { echo "screenshots: no free display"; exit 1; }
Xvfb ":$display" -screen 0 1280x1024x24 -nolisten tcp >"$out/xvfb.log" 2>&1 &
xvfb=$!
data=$(mktemp -d)
trap 'kill "$xvfb" 2>/dev/null; rm -rf "$data"' EXIT
for _ in $(seq 50); do [ -e "/tmp/.X11-unix/X$display" ] && break; sleep 0.1; done
# A returning player who has read every tutorial, so that none covers the board.
mkdir -p "$data"
"$cli" save write "$data/gameData.dat" <<<'{"seenTutorials":[{"seen":true,"tutorialType":0},{"seen":true,"tutorialType":1},{"seen":true,"tutorialType":2},{"seen":true,"tutorialType":3}],"selectedType":0,"scores":[]}' || exit 1
{
    echo "wait 1.6"
    for _ in $(seq 12); do echo "tap-unique"; done
    echo "tap-twin"
    echo "wait 0.3"
    echo "screenshot $out/board.png"
    echo "wait 40"
    for menu in end_message found scores; do
        echo "tap Canvas/NavArea/Nav/Next"
        echo "wait 0.6"
        echo "screenshot $out/$menu.png"
    done
    echo "quit"
} | DISPLAY=":$display" SDL_VIDEO_X11_FORCE_EGL=1 ALSOFT_DRIVERS=null timeout 120 \
    "$binary" --drive --scene Game --data-dir "$data" --seed 4 >"$out/answers.jsonl" 2>"$out/stderr.log"
status=$?
grep -c '"file"' "$out/answers.jsonl" | grep -qx 4 || status=1
# Every command was answered without an error: the taps found a board to play on.
if grep -q '"error"' "$out/answers.jsonl"; then status=1; fi
echo "screenshots: written to $out (exit $status)"
exit $status
