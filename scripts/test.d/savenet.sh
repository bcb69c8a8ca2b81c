#!/usr/bin/env bash
# Fault injection for the networked saves: the desktop game against a real nginx save server
# (deploy/nginx) and a small misbehaving server of our own (tests/saves/save_server.py), two runs
# of the game per fault, after checks of what the server's configuration lets through. The page
# plays the same faults in tests/web/savenet.test.mjs (the web stage). Last line
# "savenet: N passed, N failed".
set -uo pipefail
cd "$(dirname "$0")/../.."
if ! command -v nginx >/dev/null && [ ! -x /usr/sbin/nginx ]; then
    echo "savenet: 0 passed, 1 failed (nginx is missing: scripts/deps.sh installs nginx-light)"
    exit 1
fi
export PATH="$PATH:/usr/sbin"
if ! bash scripts/dev-build.sh twinless >/dev/null; then
    echo "savenet: 0 passed, 1 failed"
    exit 1
fi
python3 tests/saves/savenet_desktop.py build/dev/src/app/twinless
