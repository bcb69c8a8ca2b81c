#!/usr/bin/env bash
# Screenshots of the game scene under Xvfb: a board mid-game and the three results menus, written
# to build/dev/e2e/game/ for a person to look at. Expects the dev build (./test builds it first).
# The pictures check nothing, so a good run counts no test; only a run that cannot make them fails.
set -uo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
if ! command -v Xvfb >/dev/null; then
    echo "screens: 0 passed, 1 failed (Xvfb is missing)"
    exit 1
fi
if bash "$root/tests/e2e/screenshots.sh" "$root/build/dev/src/app/twinless" "$root/build/dev/e2e/game"; then
    echo "screens: pictures for people to look at in build/dev/e2e/game/"
    echo "screens: 0 passed, 0 failed"
else
    tail -5 "$root/build/dev/e2e/game/stderr.log"
    echo "screens: 0 passed, 1 failed"
    exit 1
fi
