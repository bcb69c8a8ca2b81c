#!/usr/bin/env bash
# Bursts of screenshots after a correct and after a wrong tap, every 2nd frame for 0.6 s, in two
# palettes (seashells and tea sets), in a real window under its own Xvfb, for a person to look at.
# usage: feel_shots.sh TWINLESS OUTDIR   (writes OUTDIR/SET/correct-NN.png and wrong-NN.png)
set -uo pipefail
binary=$1
out=$2
cli="$(dirname "$binary")/twinless-cli"
mkdir -p "$out"
source "$(dirname "$0")/../../scripts/xvfb.sh"
start_xvfb "feel shots" "$out/xvfb.log" || exit 1
data=$(mktemp -d)
trap 'kill "$xvfb" 2>/dev/null; rm -rf "$data"' EXIT

burst() {  # NAME: 18 screenshots, two frames apart
    for i in $(seq -w 0 17); do
        echo "screenshot $dir/$1-$i.png"
        echo "frames 2"
    done
}

status=0
tutorials='{"seen":true,"tutorialType":0},{"seen":true,"tutorialType":1},{"seen":true,"tutorialType":2},{"seen":true,"tutorialType":3}'
scores=$(for t in 0 1 2 3 4 5 6 7; do printf '{"type":%d,"scores":[]},' "$t"; done)
for set in seashell:0 tea:6; do
    name=${set%%:*}
    type=${set##*:}
    dir="$out/$name"
    rm -rf "$dir" "$data"/*
    mkdir -p "$dir"
    # A returning player who has read every tutorial and has the set unlocked.
    printf '{"seenTutorials":[%s],"selectedType":%d,"scores":[%s]}' "$tutorials" "$type" "${scores%,}" |
        "$cli" save write "$data/gameData.dat" >/dev/null || exit 1
    printf '{"unlockedTypes":[0,%d],"purchasePoints":0}' "$type" | "$cli" save write "$data/unlocked.dat" >/dev/null || exit 1
    {
        echo "wait 1.6"
        for _ in $(seq 5); do echo "tap-unique"; done
        echo "wait 7"  # time for the bar to drain a little, so the time given back shows
        echo "tap-unique"
        burst correct
        echo "wait 0.5"
        echo "tap-twin"
        burst wrong
        echo "wait 6"
        echo "screenshot $dir/low-time.png"
        echo "quit"
    } | DISPLAY=":$display" SDL_VIDEO_X11_FORCE_EGL=1 SDL_AUDIODRIVER=dummy timeout 180 \
        "$binary" --drive --scene Game --data-dir "$data" --seed 5 >"$dir/answers.jsonl" 2>"$dir/stderr.log"
    [ $? -eq 0 ] || status=1
    [ "$(grep -c '"file"' "$dir/answers.jsonl")" -eq 37 ] || status=1
    if grep -q '"error"' "$dir/answers.jsonl"; then status=1; fi
done
echo "feel shots: written to $out (exit $status)"
exit $status
