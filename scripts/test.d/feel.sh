#!/usr/bin/env bash
# The feedback of play through the headless driver (tests/e2e/feel.py), then the moment of play in
# a real window under Xvfb (tests/e2e/feel_check.cpp): contact sheets of the correct and the wrong
# tap, the last five seconds, the results with and without a new best and every tutorial page, at
# 540 x 960, 1080 x 1920 and 2532 x 1170 in four sets, in build/dev/e2e/feel/SIZE/SET/ for a
# person to look at; the colour a wrong tap takes from a red piece, measured in its pixels; and
# every tutorial page in four languages, with larger text and on an 844 x 390 phone too
# (SIZE/seashell/tutorials-LANGUAGE[-larger].png), its card measured against what it holds.
set -uo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
cd "$root" || exit 1
out="$root/build/dev/e2e/feel"
if ! bash scripts/dev-build.sh twinless twinless-cli feel_check >/dev/null; then
    echo "feel: 0 passed, 1 failed"
    exit 1
fi
summary=$(python3 tests/e2e/feel.py build/dev/src/app/twinless build/dev/src/app/twinless-cli | tee /dev/stderr | tail -1)
passed=$(sed -n 's/^feel: \([0-9]*\) passed, \([0-9]*\) failed$/\1/p' <<<"$summary")
failed=$(sed -n 's/^feel: \([0-9]*\) passed, \([0-9]*\) failed$/\2/p' <<<"$summary")
passed=${passed:-0}
failed=${failed:-1}
if ! command -v Xvfb >/dev/null; then
    echo "feel: Xvfb is missing, no screenshots"
    echo "feel: $passed passed, $((failed + 1)) failed"
    exit 1
fi
mkdir -p "$out"
source "$root/scripts/xvfb.sh"
# Tall enough for 1080 x 1920, wide enough for 2532 x 1170.
start_xvfb feel "$out/xvfb.log" 2600x2000x24 || exit 1
trap 'kill "$xvfb" 2>/dev/null' EXIT
lanes=$(nproc 2>/dev/null || echo 2)
lanes=$((lanes < 1 ? 1 : (lanes > 4 ? 4 : lanes)))
logs=()
for size in 540x960 1080x1920 2532x1170; do
    for set in seashell gem art tea; do
        while [ "$(jobs -rp | grep -vc "^$xvfb\$")" -ge "$lanes" ]; do sleep 0.2; done
        log="$out/run-$size-$set.log"
        logs+=("$log")
        DISPLAY=":$display" SDL_VIDEO_X11_FORCE_EGL=1 SDL_AUDIODRIVER=dummy timeout 600 \
            build/dev/tests/e2e/feel_check "$out" build/dev/src/app/twinless-cli "$size" "$set" \
            >"$log" 2>"${log%.log}.stderr" &
    done
done
# Every tutorial page in every language, with and without larger text, a landscape phone too:
# each card holds its page snugly and leaves the clock's seconds uncovered.
for size in 540x960 1080x1920 2532x1170 844x390; do
    for language in en de es fr; do
        for larger in "" larger; do
            while [ "$(jobs -rp | grep -vc "^$xvfb\$")" -ge "$lanes" ]; do sleep 0.2; done
            log="$out/run-$size-tutorials-$language${larger:+-larger}.log"
            logs+=("$log")
            DISPLAY=":$display" SDL_VIDEO_X11_FORCE_EGL=1 SDL_AUDIODRIVER=dummy timeout 600 \
                build/dev/tests/e2e/feel_check "$out" build/dev/src/app/twinless-cli "$size" \
                seashell "$language" $larger >"$log" 2>"${log%.log}.stderr" &
        done
    done
done
for pid in $(jobs -rp); do [ "$pid" = "$xvfb" ] || wait "$pid"; done
for log in "${logs[@]}"; do
    grep -E '^(FAIL|figure)' "$log"
    line=$(grep -E '^feel shots: [0-9]+ passed, [0-9]+ failed' "$log" | tail -1)
    if [ -z "$line" ]; then
        echo "FAIL feel_check $(basename "$log" .log) ended without a tally"
        failed=$((failed + 1))
        continue
    fi
    read -r p f <<<"$(sed -E 's/^feel shots: ([0-9]+) passed, ([0-9]+) failed.*/\1 \2/' <<<"$line")"
    passed=$((passed + p))
    failed=$((failed + f))
done
echo "feel: contact sheets in $out"
echo "feel: $passed passed, $failed failed"
[ "$failed" -eq 0 ]
