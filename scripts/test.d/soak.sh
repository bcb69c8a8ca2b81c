#!/usr/bin/env bash
# The soak: 200 autoplayed games under the address and undefined-behaviour sanitizers; any error
# logged, any sanitizer report or a game that does not finish fails it.
set -uo pipefail
cd "$(dirname "$0")/../.."
jobs=$(nproc)
if ! { cmake --preset asan >/dev/null && cmake --build --preset asan -j "$jobs" --target twinless; }; then
    echo "soak: 0 passed, 1 failed"
    exit 1
fi
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
if ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=halt_on_error=1 \
    build/asan/src/app/twinless --headless --autoplay 200 --data-dir "$dir/data" >"$dir/out" 2>"$dir/err"; then
    cat "$dir/out"
    echo "soak: 1 passed, 0 failed"
else
    cat "$dir/out"; tail -40 "$dir/err"
    echo "soak: 0 passed, 1 failed"
    exit 1
fi
