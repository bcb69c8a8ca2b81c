#!/usr/bin/env bash
# The game beside a floor (a bare SDL2 window with a GL ES 2 context clearing each frame), the
# textured floor (the same drawing one textured quad through one shader program) and a peer (a
# small GTK program of ours that idles), built here and run on one Xvfb display of their own:
# first drawn frame, memory after start and after many games, idle main menu CPU, a hidden
# window's frames, and play CPU at 540x960. Needs the dev build of twinless, twinless-cli and
# bench_window; --quick shortens every stretch for a try-out; --start-only measures the first
# frames and the memory after start alone; --against BUILD_DIR measures an earlier build of the
# game (with the same three programs) in the same run, as "before".
#   bench/side_by_side.sh [--quick] [--start-only] [--against BUILD_DIR]
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${TWINLESS_BUILD_DIR:-$root/build/dev}"
out="$build/side-by-side"
mkdir -p "$out"

g++ -O2 -std=c++20 "$root/bench/compare/floor.cpp" $(pkg-config --cflags --libs sdl2) -lGLESv2 -o "$out/floor"
peer=-
if pkg-config --exists gtk+-3.0; then
    gcc -O2 "$root/bench/compare/peer.c" $(pkg-config --cflags --libs gtk+-3.0) -o "$out/peer"
    peer="$out/peer"
else
    echo "side-by-side: GTK 3 is missing (scripts/deps.sh --test installs it); no peer this run"
fi

# A display of our own: the first free number from 120 on.
display=120
while [ -e "/tmp/.X11-unix/X$display" ] || [ -e "/tmp/.X$display-lock" ]; do display=$((display + 1)); done
Xvfb ":$display" -screen 0 1280x2048x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
trap 'kill "$xvfb" 2>/dev/null || true' EXIT
for _ in $(seq 50); do [ -e "/tmp/.X11-unix/X$display" ] && break; sleep 0.1; done

export DISPLAY=":$display" SDL_VIDEO_X11_FORCE_EGL=1 SDL_AUDIODRIVER=dummy ALSOFT_DRIVERS=null NO_AT_BRIDGE=1
python3 "$root/bench/compare/side_by_side.py" "$build" "$out/floor" "$peer" "$@"
