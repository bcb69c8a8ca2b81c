#!/usr/bin/env bash
# Screenshots of every scene and menu in a real window under Xvfb, at the 540 x 960 phone
# reference and at a landscape 1280 x 720, into build/dev/screenshots/<W>x<H>/. Expects the dev
# build. Usage: scripts/screenshots.sh [OUT_DIR]
set -uo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
app="$root/build/dev/src/app/twinless"
cli="$root/build/dev/src/app/twinless-cli"
out="${1:-$root/build/dev/screenshots}"
source "$root/scripts/xvfb.sh"
start_xvfb screenshots /dev/null 1920x1200x24 || exit 1
trap 'kill $xvfb 2>/dev/null' EXIT

for size in 540x960 1280x720; do
    dir="$out/$size"
    data=$(mktemp -d)
    mkdir -p "$dir"
    # A player with a few pieces found, some points and every tutorial seen.
    "$cli" save write "$data/gameData.dat" <<<'{"seenTutorials":[{"seen":true,"tutorialType":0},{"seen":true,"tutorialType":1},{"seen":true,"tutorialType":2},{"seen":true,"tutorialType":3}],"selectedType":1,"scores":[{"type":1,"scores":[4,9,12]}]}'
    "$cli" save write "$data/unlocked.dat" <<<'{"unlockedTypes":[0,1],"purchasePoints":40}'
    "$cli" save write "$data/CollectionData.dat" <<<'{"collectedCollectables":[{"collectableType":1,"collectionElements":[{"type":"GemShape","value":"oval"},{"type":"GemColor","value":"ruby"}]},{"collectableType":1,"collectionElements":[{"type":"GemShape","value":"dimond"},{"type":"GemColor","value":"saphire"}]}]}'
    DISPLAY=":$display" SDL_VIDEO_X11_FORCE_EGL=1 SDL_AUDIODRIVER=dummy timeout 120 "$app" --data-dir "$data" --seed 4 \
        --window "$size" --drive >"$dir/answers.txt" 2>"$dir/log.txt" <<EOS
wait 0.8
screenshot $dir/main-menu.png
back
wait 0.4
screenshot $dir/exit-confirmation.png
back
scene Credits
wait 0.3
screenshot $dir/credits.png
scene Collection
wait 0.3
screenshot $dir/collection.png
tap Canvas/Safe/Header/Next
wait 0.3
screenshot $dir/collection-locked.png
tap Canvas/Safe/Buttons/Scores
wait 0.4
screenshot $dir/score-menu.png
scene Game
wait 2
screenshot $dir/game.png
tap-unique
back
wait 0.4
screenshot $dir/pause-menu.png
tap Canvas/Menus/PauseMenu/Panel/Body/Choices/Home
wait 0.4
screenshot $dir/leave-confirmation.png
back
back
wait 0.3
pause-app
wait 0.4
screenshot $dir/pause-game-menu.png
tap Canvas/Menus/PauseGameMenu/Panel/Buttons/Continue
wait 25
screenshot $dir/results.png
tap Canvas/NavArea/Nav/Next
wait 0.4
screenshot $dir/end-message.png
tap Canvas/NavArea/Nav/Next
wait 0.4
screenshot $dir/pieces-found.png
tap Canvas/NavArea/Nav/Next
wait 0.4
screenshot $dir/score-table.png
quit
EOS
    rm -rf "$data"
    echo "$size: $(ls "$dir"/*.png 2>/dev/null | wc -l) screenshots in $dir"
done
