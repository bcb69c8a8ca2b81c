#!/usr/bin/env bash
# Brings the dev build up to date (only the TARGETs when given; configured first if it never was),
# one build at a time: the stages that ./test runs side by side share the folder, and two ninja or
# cmake runs in one folder can spoil each other's work. usage: scripts/dev-build.sh [TARGET...]
set -uo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
cd "$root" || exit 1
mkdir -p build
exec 9>build/.dev-build.lock
flock 9
if [ ! -f build/dev/build.ninja ]; then cmake --preset dev >/dev/null || exit 1; fi
targets=()
[ $# -gt 0 ] && targets=(--target "$@")
cmake --build --preset dev -j "$(nproc)" "${targets[@]}"
