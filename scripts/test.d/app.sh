#!/usr/bin/env bash
# End-to-end: the whole app through the headless driver (tests/e2e/app_scenes.py): scene changes,
# the back key, pausing, the options, the collection, touch sizes and scene load times.
set -uo pipefail
cd "$(dirname "$0")/../.."
if ! bash scripts/dev-build.sh twinless twinless-cli >/dev/null; then
    echo "app: 0 passed, 1 failed"
    exit 1
fi
python3 tests/e2e/app_scenes.py build/dev/src/app/twinless build/dev/src/app/twinless-cli
