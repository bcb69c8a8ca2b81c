#!/usr/bin/env bash
# Records what the game plays through its audio device's wave file, in a real window under its own
# Xvfb paced in real time, at the default volumes, and measures it: the music bed and effects'
# loudness, the true peak, breaks at the loop's seam and at changes, a ringing chime's pitch, how
# far apart the sets' mixes sound on a phone. Spectrograms and figures go to build/dev/e2e/sound/.
# About two minutes, most of it real-time recording.
set -uo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
build="${TWINLESS_BUILD_DIR:-$root/build/dev}"
out="$build/e2e/sound"
mkdir -p "$out"

if ! bash "$root/scripts/dev-build.sh" twinless twinless-cli >/dev/null; then
    echo "sound: 0 passed, 1 failed"
    exit 1
fi
# Debian's numpy belongs to Debian's python, which another python on the PATH may hide.
python=python3
python3 -c 'import numpy' 2>/dev/null || python=/usr/bin/python3
if ! "$python" -c 'import numpy' 2>/dev/null; then
    echo "sound: numpy is missing (scripts/deps.sh installs python3-numpy)"
    echo "sound: 0 passed, 1 failed"
    exit 1
fi

source "$root/scripts/xvfb.sh"
start_xvfb sound "$out/xvfb.log" || exit 1

DISPLAY=":$display" timeout 300 "$python" "$root/tests/e2e/sound_record.py" \
    "$build/src/app/twinless" "$build/src/app/twinless-cli" "$out" 2>&1 | tee "$out/sound.log"
code=${PIPESTATUS[0]}
kill "$xvfb" 2>/dev/null
wait "$xvfb" 2>/dev/null
grep -q '^sound: [0-9]* passed' "$out/sound.log" || echo "sound: 0 passed, 1 failed"
exit "$code"
