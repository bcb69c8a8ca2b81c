#!/usr/bin/env bash
# Screenshots of the game scene in a real window under its own Xvfb: a board mid-game and each of
# the three results menus. usage: screenshots.sh TWINLESS OUTDIR
set -uo pipefail
binary=$1
out=$2
mkdir -p "$out"
source "$(dirname "$0")/../../scripts/xvfb.sh"
start_xvfb "screenshots" "$out/xvfb.log" || exit 1
data=$(mktemp -d)
trap 'kill "$xvfb" 2>/dev/null; rm -rf "$data"' EXIT
# A returning player who has read every tutorial, so that none covers the board.
tutorials='{"seen":true,"tutorialType":0},{"seen":true,"tutorialType":1},{"seen":true,"tutorialType":2},{"seen":true,"tutorialType":3}'
scores=$(for t in 0 1 2 3 4 5 6 7; do printf '{"type":%d,"scores":[]},' "$t"; done)
printf '{"seenTutorials":[%s],"selectedType":0,"scores":[%s]}' "$tutorials" "${scores%,}" |
    "$(dirname "$binary")/twinless-cli" save write "$data/gameData.dat" >/dev/null || exit 1
{
    # Only the screenshots are looked at: the frames between them are not drawn whole.
    echo "unseen-frames on"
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
} | DISPLAY=":$display" SDL_VIDEO_X11_FORCE_EGL=1 SDL_AUDIODRIVER=dummy timeout 120 \
    "$binary" --drive --scene Game --data-dir "$data" --seed 4 >"$out/answers.jsonl" 2>"$out/stderr.log"
status=$?
grep -c '"file"' "$out/answers.jsonl" | grep -qx 4 || status=1
# Every command was answered without an error: the taps found a board to play on.
if grep -q '"error"' "$out/answers.jsonl"; then status=1; fi
echo "screenshots: written to $out (exit $status)"
exit $status
