#!/usr/bin/env bash
# Whole screenshots of the screens that lay out the most (the main menu, the collection, the set
# selection, the credits and a game) at phone and landscape sizes in several palettes, under an
# Xvfb of its own, for looking at a layout or comparing two builds side by side.
#   tests/e2e/layout_shots.sh TWINLESS OUTDIR [SIZES] [SETS]
# SIZES defaults to "540x960 1080x1920 2532x1170 844x390", SETS (set numbers: 0 seashells, 1 gems,
# 3 art supplies, 6 tea) to "0 1 3 6". Shots go to OUTDIR/SIZE/SET-SCREEN.png.
set -uo pipefail
binary=$1
out=$2
sizes=${3:-540x960 1080x1920 2532x1170 844x390}
sets=${4:-0 1 3 6}
cli="$(dirname "$binary")/twinless-cli"
source "$(dirname "$0")/../../scripts/xvfb.sh"
mkdir -p "$out"
start_xvfb layout-shots "$out/xvfb.log" 2600x2600x24 || exit 1
data=$(mktemp -d)
trap 'kill "$xvfb" 2>/dev/null; rm -rf "$data"' EXIT
tutorials='{"seen":true,"tutorialType":0},{"seen":true,"tutorialType":1},{"seen":true,"tutorialType":2},{"seen":true,"tutorialType":3}'
status=0
for size in $sizes; do
    mkdir -p "$out/$size"
    for set in $sets; do
        rm -rf "$data"/*
        # A returning player: four sets open, a few pieces of the chosen one found, some points.
        printf '{"seenTutorials":[%s],"selectedType":%d,"scores":[{"type":%d,"scores":[4,9,12]}]}' \
            "$tutorials" "$set" "$set" | "$cli" save write "$data/gameData.dat" >/dev/null
        printf '{"unlockedTypes":[0,1,3,6],"purchasePoints":40}' | "$cli" save write "$data/unlocked.dat" >/dev/null
        shot="$out/$size/$set"
        {
            echo "wait 1.2"
            echo "screenshot $shot-main-menu.png"
            echo "scene Credits"
            echo "wait 0.5"
            echo "screenshot $shot-credits.png"
            echo "scene Collection"
            echo "wait 0.5"
            echo "screenshot $shot-collection.png"
            echo "scene Game"
            echo "wait 2"
            echo "tap-unique"
            echo "wait 0.6"
            echo "screenshot $shot-game.png"
            echo "tap Canvas/Safe/SetButton"
            echo "wait 0.9"
            echo "screenshot $shot-set-selection.png"
            echo "quit"
        } | DISPLAY=":$display" SDL_VIDEO_X11_FORCE_EGL=1 SDL_AUDIODRIVER=dummy timeout 300 \
            "$binary" --drive --window "$size" --data-dir "$data" --seed 4 \
            >"$shot-answers.jsonl" 2>"$shot-stderr.log" || status=1
        if grep -q '"error"' "$shot-answers.jsonl"; then
            status=1
            grep '"error"' "$shot-answers.jsonl" | head -3
        fi
    done
done
echo "layout-shots: written to $out (exit $status)"
exit $status
