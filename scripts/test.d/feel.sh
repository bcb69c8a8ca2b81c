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
mkdir -p "$out"
source "$root/scripts/window-runs.sh"
# Tall enough for 1080 x 1920, wide enough for 2532 x 1170.
window_runs_start feel "$out/xvfb.log" 2600x2000x24 || exit 1
lanes=$(window_lanes 1)
feel_check=(build/dev/tests/e2e/feel_check "$out" build/dev/src/app/twinless-cli)
logs=()
for size in 540x960 1080x1920 2532x1170; do
    for set in seashell gem art tea; do
        logs+=("$out/run-$size-$set.log")
        window_run "$lanes" "${logs[-1]}" 600 "${feel_check[@]}" "$size" "$set"
    done
done
# Every tutorial page in every language, with and without larger text, a landscape phone too:
# each card holds its page snugly and leaves the clock's seconds uncovered.
for size in 540x960 1080x1920 2532x1170 844x390; do
    for language in en de es fr; do
        for larger in "" larger; do
            logs+=("$out/run-$size-tutorials-$language${larger:+-larger}.log")
            window_run "$lanes" "${logs[-1]}" 600 "${feel_check[@]}" "$size" seashell "$language" $larger
        done
    done
done
window_runs_wait
window_runs_tally "feel shots" '^(FAIL|figure)' "${logs[@]}"
echo "feel: contact sheets in $out"
echo "feel: $passed passed, $failed failed"
[ "$failed" -eq 0 ]
