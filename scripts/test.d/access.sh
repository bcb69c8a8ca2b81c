#!/usr/bin/env bash
# Play that fits its player, through the headless driver (tests/e2e/access.py: the relaxed pace,
# calm motion, the desktop's motion preference, the accessibility menu), then screenshots under
# Xvfb in build/dev/e2e/access/ for a person to look at: one board of each set with the colour
# symbols, the collection with them, the accessibility menu and a relaxed game's scores. The pictures check nothing; only a
# run that cannot make them fails.
set -uo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
cd "$root" || exit 1
build="${TWINLESS_BUILD_DIR:-$root/build/dev}"
app="$build/src/app/twinless"
cli="$build/src/app/twinless-cli"
out="$build/e2e/access"
if ! bash scripts/dev-build.sh twinless twinless-cli >/dev/null; then
    echo "access: 0 passed, 1 failed"
    exit 1
fi
summary=$(python3 tests/e2e/access.py "$app" "$cli" | tee /dev/stderr | tail -1)
passed=$(sed -n 's/^access: \([0-9]*\) passed, \([0-9]*\) failed$/\1/p' <<<"$summary")
failed=$(sed -n 's/^access: \([0-9]*\) passed, \([0-9]*\) failed$/\2/p' <<<"$summary")
passed=${passed:-0}
failed=${failed:-1}

rm -rf "$out"
mkdir -p "$out"
source "$root/scripts/xvfb.sh"
start_xvfb access "$out/xvfb.log" || exit 1
data=$(mktemp -d)
trap 'kill "$xvfb" 2>/dev/null; rm -rf "$data"' EXIT

# A returning player with every set unlocked, playing SET; $2 is the access settings.
player() {
    local folder=$1 set=$2 access=$3
    mkdir -p "$folder"
    local tutorials scores
    tutorials=$(for t in 0 1 2 3; do printf '{"seen":true,"tutorialType":%d},' "$t"; done)
    scores=$(for t in 0 1 2 3 4 5 6 7; do printf '{"type":%d,"scores":[]},' "$t"; done)
    printf '{"seenTutorials":[%s],"selectedType":%d,"scores":[%s]}' "${tutorials%,}" "$set" "${scores%,}" |
        "$cli" save write "$folder/gameData.dat" >/dev/null &&
        echo '{"unlockedTypes":[0,1,2,3,4,5,6,7],"purchasePoints":0}' | "$cli" save write "$folder/unlocked.dat" >/dev/null &&
        echo "$access" | "$cli" save write "$folder/accessSettings.dat" >/dev/null
}

# Plays the commands on stdin in the window; only the screenshots are drawn whole.
drive() {
    local folder=$1 name=$2 scene=${3:-Game}
    { echo "unseen-frames on"; cat; } | DISPLAY=":$display" SDL_VIDEO_X11_FORCE_EGL=1 SDL_AUDIODRIVER=dummy timeout 120 \
        "$app" --drive --scene "$scene" --data-dir "$folder" --seed 5 >"$out/$name.jsonl" 2>"$out/$name.log"
    local status=$?
    if [ "$status" -ne 0 ] || grep -q '"error"' "$out/$name.jsonl" || ! grep -q '"file"' "$out/$name.jsonl"; then
        echo "access: the $name screenshots failed (exit $status)"
        failed=$((failed + 1))
    else
        passed=$((passed + 1))
    fi
}

set_number=0
for set in seashell gem flower art winter cake tea alien; do
    player "$data/$set" "$set_number" '{"colorSymbols":true}' || failed=$((failed + 1))
    {
        echo "wait 1.6"
        for _ in $(seq 6); do echo "tap-unique"; done
        echo "wait 0.6"
        echo "screenshot $out/board-$set.png"
        echo "quit"
    } >"$data/$set.commands"
    drive "$data/$set" "board-$set" <"$data/$set.commands"
    set_number=$((set_number + 1))
done

player "$data/menu" 1 '{"colorSymbols":true,"relaxedPace":true}' || failed=$((failed + 1))
{
    echo "wait 1.6"
    echo "back"
    echo "tap-menu Panel/Body/Choices/Access"
    echo "wait 0.4"
    echo "screenshot $out/access-menu.png"
    echo "tap-menu Panel/Buttons/Close"
    echo "back"
    echo "wait 0.4"
    for _ in $(seq 4); do echo "tap-unique"; done
    echo "wait 80"
    for menu in end_message found scores; do
        echo "tap Canvas/NavArea/Nav/Next"
        echo "wait 0.6"
    done
    echo "screenshot $out/relaxed-scores.png"
    echo "quit"
} >"$data/menu.commands"
drive "$data/menu" "menu" <"$data/menu.commands"

# The collection: found pieces with their symbols, and the locked ones greyed with theirs.
player "$data/collection" 1 '{"colorSymbols":true}' || failed=$((failed + 1))
echo '{"collectedCollectables":[{"collectableType":1,"collectionElements":[{"type":"GemShape","value":"dimond"},{"type":"GemColor","value":"saphire"}]},{"collectableType":1,"collectionElements":[{"type":"GemShape","value":"oval"},{"type":"GemColor","value":"amethyst"}]}]}' |
    "$cli" save write "$data/collection/CollectionData.dat" >/dev/null || failed=$((failed + 1))
printf 'wait 1.5\nscreenshot %s\nquit\n' "$out/collection-gem.png" >"$data/collection.commands"
drive "$data/collection" "collection" Collection <"$data/collection.commands"

echo "access: screenshots in $out"
echo "access: $passed passed, $failed failed"
[ "$failed" -eq 0 ]
