#!/usr/bin/env bash
# End-to-end: whole games played through the headless driver (tests/e2e), on the dev build.
set -uo pipefail
cd "$(dirname "$0")/../.."
if ! bash scripts/dev-build.sh twinless twinless-cli >/dev/null; then
    echo "games: 0 passed, 1 failed"
    exit 1
fi
python3 tests/e2e/play_game.py build/dev/src/app/twinless build/dev/src/app/twinless-cli
