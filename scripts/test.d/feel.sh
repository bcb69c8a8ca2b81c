#!/usr/bin/env bash
# The feedback of play through the headless driver (tests/e2e/feel.py), then bursts of screenshots
# after a correct and a wrong tap in two palettes under Xvfb, in build/dev/e2e/feel/ for a person
# to look at (the pictures check nothing; only a run that cannot make them fails).
set -uo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
cd "$root" || exit 1
if ! bash scripts/dev-build.sh twinless twinless-cli >/dev/null; then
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
    failed=$((failed + 1))
elif ! bash tests/e2e/feel_shots.sh build/dev/src/app/twinless build/dev/e2e/feel; then
    failed=$((failed + 1))
fi
echo "feel: $passed passed, $failed failed"
[ "$failed" -eq 0 ]
