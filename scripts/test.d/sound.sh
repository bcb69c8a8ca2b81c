#!/usr/bin/env bash
# Records what the game plays through OpenAL Soft's wave writer, in a real window under its own
# Xvfb paced in real time, at the default volumes, and measures it: the music bed and effects'
# loudness, the true peak, breaks at the loop's seam and at changes, a ringing chime's pitch, how
# far apart the sets' mixes sound on a phone. Spectrograms and figures go to build/dev/e2e/sound/.
# About two minutes, most of it real-time recording.
set -uo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
build="${TWINLESS_BUILD_DIR:-$root/build/dev}"
out="$build/e2e/sound"
mkdir -p "$out"

if ! cmake --build --preset dev -j 6 --target twinless twinless-cli >/dev/null; then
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

display=""
for n in $(seq 191 290); do
    if [ ! -e "/tmp/.X$n-lock" ] && [ ! -e "/tmp/.X11-unix/X$n" ]; then display=$n; break; fi
done
if [ -z "$display" ]; then
    echo "sound: no free X display number"
    echo "sound: 0 passed, 1 failed"
    exit 1
fi
Xvfb ":$display" -screen 0 1280x1024x24 -nolisten tcp >"$out/xvfb.log" 2>&1 &
xvfb=$!
for _ in $(seq 50); do [ -e "/tmp/.X11-unix/X$display" ] && break; sleep 0.1; done

DISPLAY=":$display" timeout 300 "$python" "$root/tests/e2e/sound_record.py" \
    "$build/src/app/twinless" "$build/src/app/twinless-cli" "$out" 2>&1 | tee "$out/sound.log"
code=${PIPESTATUS[0]}
kill "$xvfb" 2>/dev/null
wait "$xvfb" 2>/dev/null
grep -q '^sound: [0-9]* passed' "$out/sound.log" || echo "sound: 0 passed, 1 failed"
exit "$code"
