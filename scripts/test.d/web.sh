#!/usr/bin/env bash
# Builds the web page and runs its end-to-end tests in headless Chromium; last line
# "web: N passed, N failed, N skipped".
set -uo pipefail
cd "$(dirname "$0")/../.."

# The page's sprites are laid out by the desktop's atlas tool, which the web build runs.
if ! { cmake --preset dev >/dev/null && cmake --build --preset dev -j "$(nproc)" --target twinless-atlas &&
       cmake --preset web >/dev/null && cmake --build --preset web -j "$(nproc)"; }; then
    echo "build of preset web failed"
    echo "web: 0 passed, 1 failed"
    exit 1
fi
if [ ! -d tests/web/node_modules/playwright-core ]; then bash scripts/deps.sh --test; fi

log=$(mktemp)
(cd tests/web && node --test --test-concurrency=1 --test-reporter=tap) 2>&1 | tee "$log"
passed=$(sed -nE 's/^# pass ([0-9]+)$/\1/p' "$log" | tail -1)
failed=$(sed -nE 's/^# fail ([0-9]+)$/\1/p' "$log" | tail -1)
skipped=$(sed -nE 's/^# skipped ([0-9]+)$/\1/p' "$log" | tail -1)
rm -f "$log"
if [ -z "$passed" ] || [ -z "$failed" ]; then
    echo "web: ${passed:-0} passed, 1 failed"
    exit 1
fi
echo "web: $passed passed, $failed failed, ${skipped:-0} skipped"
[ "$failed" -eq 0 ]
