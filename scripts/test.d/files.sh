#!/usr/bin/env bash
# End-to-end: the game over save files it cannot read (a pipe, a link to /dev/zero, a link loop, a
# 1 GB file, a file it may not open), links planted as its temporary files, two games at once on
# one folder, and its data folder removed while it plays (tests/e2e/hostile_files.py), on the dev
# build.
set -uo pipefail
cd "$(dirname "$0")/../.."
if ! bash scripts/dev-build.sh twinless twinless-cli >/dev/null; then
    echo "files: 0 passed, 1 failed"
    exit 1
fi
python3 tests/e2e/hostile_files.py build/dev/src/app/twinless build/dev/src/app/twinless-cli
