#!/usr/bin/env bash
# Builds the web page and runs its end-to-end tests in headless Chromium; last line
# "web: N passed, N failed, N skipped".
set -uo pipefail
cd "$(dirname "$0")/../.."

# The page's sprites are laid out by the desktop's atlas tool, which the web build runs. The build
# gives way to stages that ./test runs beside it in real time.
if ! { bash scripts/dev-build.sh twinless-atlas &&
       cmake --preset web -DTWINLESS_ATLAS_TOOL_PATH="$PWD/build/dev/tools/twinless-atlas" >/dev/null &&
       nice -n 10 cmake --build --preset web -j "$(nproc)"; }; then
    echo "build of preset web failed"
    echo "web: 0 passed, 1 failed"
    exit 1
fi
if [ ! -d tests/web/node_modules/playwright-core ]; then bash scripts/deps.sh --test; fi

# Files that time the page (first frames, time per frame, a visit's cost) need an otherwise quiet
# machine, and savenet runs several pages side by side of its own: each of these runs alone, after
# the rest, which mostly wait on the game's clock and so run side by side.
alone=(savenet.test.mjs measure.test.mjs page.test.mjs play.test.mjs)
waiting=()
for file in tests/web/*.test.mjs; do
    name=$(basename "$file")
    [[ " ${alone[*]} " == *" $name "* ]] || waiting+=("$name")
done

passed=0 failed=0 skipped=0
# Runs node's test runner over some files and adds its "# pass/fail/skipped" totals; a run that
# prints none counts as one failure.
run() {
    local log p f s
    log=$(mktemp)
    (cd tests/web && node --test --test-reporter=tap "$@") 2>&1 | tee "$log"
    p=$(sed -nE 's/^# pass ([0-9]+)$/\1/p' "$log" | tail -1)
    f=$(sed -nE 's/^# fail ([0-9]+)$/\1/p' "$log" | tail -1)
    s=$(sed -nE 's/^# skipped ([0-9]+)$/\1/p' "$log" | tail -1)
    rm -f "$log"
    if [ -z "$p" ] || [ -z "$f" ]; then f=$((${f:-0} + 1)); fi
    passed=$((passed + ${p:-0})) failed=$((failed + f)) skipped=$((skipped + ${s:-0}))
}
run --test-concurrency="${#waiting[@]}" "${waiting[@]}"
# Under ./test the stages beside this one hold this lock shared; the timing files wait for them.
if [ -n "${TWINLESS_TEST_ALONE_LOCK:-}" ]; then
    exec 7>>"$TWINLESS_TEST_ALONE_LOCK"
    flock -x 7
fi
run --test-concurrency=1 "${alone[@]}"
echo "web: $passed passed, $failed failed, $skipped skipped"
[ "$failed" -eq 0 ]
