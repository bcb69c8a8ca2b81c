#!/usr/bin/env bash
# Screenshots of the set selection, a tutorial page and the tutorial list in a real window under
# Xvfb, in English and French, into build/dev/shots.
set -euo pipefail
cd "$(dirname "$0")/.."
cmake --build --preset dev -j 8 --target progression_shots >/dev/null
mkdir -p build/dev/shots
for language in en fr; do
    SDL_VIDEO_X11_FORCE_EGL=1 SDL_AUDIODRIVER=dummy xvfb-run -a -s "-screen 0 1280x1024x24" \
        build/dev/tests/e2e/progression_shots build/dev/shots "$language" 2>/dev/null
done
