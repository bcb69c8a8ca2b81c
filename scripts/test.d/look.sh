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
if ! command -v Xvfb >/dev/null; then
    echo "look: 0 passed, 1 failed (Xvfb is missing)"
    exit 1
fi
mkdir -p "$out" "$access"
source "$root/scripts/xvfb.sh"
# Tall enough for the 1170 x 2532 phone, wide enough for it turned.
start_xvfb look "$out/xvfb.log" 2600x2600x24 || exit 1
trap 'kill "$xvfb" 2>/dev/null' EXIT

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
lanes=$(nproc 2>/dev/null || echo 2)
lanes=$((lanes / 2 < 1 ? 1 : (lanes / 2 > 4 ? 4 : lanes / 2)))
logs=()
for i in "${!runs[@]}"; do
    while [ "$(jobs -rp | grep -vc "^$xvfb\$")" -ge "$lanes" ]; do sleep 0.2; done
    log="$out/run-$i.log"
    logs+=("$log")
    # shellcheck disable=SC2086 # each run is a list of words
    DISPLAY=":$display" SDL_VIDEO_X11_FORCE_EGL=1 SDL_AUDIODRIVER=dummy timeout 900 \
        "$root/build/dev/tests/e2e/look_check" "$out" "$root/build/dev/src/app/twinless-cli" \
        ${runs[$i]} >"$log" 2>"$out/stderr-$i.log" &
done
for pid in $(jobs -rp); do [ "$pid" = "$xvfb" ] || wait "$pid"; done
passed=0
failed=0
for i in "${!logs[@]}"; do
    grep -v '^look: ' "${logs[$i]}"
    line=$(grep -E '^look: [0-9]+ passed, [0-9]+ failed' "${logs[$i]}" | tail -1)
    if [ -z "$line" ]; then
        echo "FAIL look_check ${runs[$i]} ended without a tally"
        failed=$((failed + 1))
        continue
    fi
    read -r p f <<<"$(sed -E 's/^look: ([0-9]+) passed, ([0-9]+) failed.*/\1 \2/' <<<"$line")"
    passed=$((passed + p))
    failed=$((failed + f))
done
echo "look: $passed passed, $failed failed"
[ "$failed" -eq 0 ]
