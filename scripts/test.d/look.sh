#!/usr/bin/env bash
# Legibility of every label in every palette and the layout of every screen at five screen sizes,
# in a real window under Xvfb; contact sheets go to build/dev/e2e/look/. The layout runs in every
# language the game speaks, and with larger text, at the four cheap screens (English at normal
# size at all five); the kit's measures (texts, icons, button plates, rows, primaries, switches)
# run in every run, and the sheets at four sizes in four palettes and in German with larger text.
# The runs go side by side, a few at a time. Pictures of the options menu in each language go to
# build/dev/e2e/access/. Expects the dev build.
# usage: look.sh [legibility|layout|sheets|wide]...  (wide: three more landscape screens, by hand)
set -uo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
out="$root/build/dev/e2e/look"
access="$root/build/dev/e2e/access"
mkdir -p "$out" "$access"
source "$root/scripts/window-runs.sh"
# Tall enough for the 1170 x 2532 phone, wide enough for it turned.
window_runs_start look "$out/xvfb.log" 2600x2600x24 || exit 1

parts=("$@")
[ ${#parts[@]} -gt 0 ] || parts=(legibility layout sheets)
runs=()
for part in "${parts[@]}"; do
    if [ "$part" = layout ]; then
        runs+=("layout --shots $access")
        for language in $(ls "$root/assets/locale" | sed -n 's/\.json$//p'); do
            [ "$language" = en ] || runs+=("layout --language $language --screens quick --shots $access")
            runs+=("layout --language $language --larger-text --screens quick --shots $access")
        done
    elif [ "$part" = sheets ]; then
        runs+=("sheets" "sheets --language de --larger-text")
    else
        runs+=("$part")
    fi
done
lanes=$(window_lanes 2)
logs=()
for i in "${!runs[@]}"; do
    logs+=("$out/run-$i.log")
    # shellcheck disable=SC2086 # each run is a list of words
    window_run "$lanes" "$out/run-$i.log" 900 \
        "$root/build/dev/tests/e2e/look_check" "$out" "$root/build/dev/src/app/twinless-cli" ${runs[$i]}
done
window_runs_wait
passed=0
failed=0
window_runs_tally look . "${logs[@]}"
echo "look: $passed passed, $failed failed"
[ "$failed" -eq 0 ]
