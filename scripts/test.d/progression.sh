#!/usr/bin/env bash
# End-to-end: first-time tutorials, the tutorial list, unlocking and switching sets (tests/e2e),
# on the dev build.
set -uo pipefail
cd "$(dirname "$0")/../.."
if ! bash scripts/dev-build.sh twinless twinless-cli >/dev/null; then
    echo "progression: 0 passed, 1 failed"
    exit 1
fi
python3 tests/e2e/progression.py build/dev/src/app/twinless build/dev/src/app/twinless-cli
