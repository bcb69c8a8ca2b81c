#!/usr/bin/env bash
# Holds docs/automation.md to the game (tests/e2e/docs_check.py): every node path it names exists,
# every command `help` lists is documented, and so is every member and label `state` reports on a
# tour of the scenes and menus. A failure names the path or member and where to document it.
# Last line "docs: N passed, N failed".
set -uo pipefail
cd "$(dirname "$0")/../.."
if ! bash scripts/dev-build.sh twinless twinless-cli >/dev/null; then
    echo "docs: 0 passed, 1 failed"
    exit 1
fi
python3 tests/e2e/docs_check.py build/dev/src/app/twinless build/dev/src/app/twinless-cli docs/automation.md
