#!/usr/bin/env bash
# The galleries in a real window: under its own Xvfb, `twinless --gallery SET --screenshot` writes
# each set's gallery and the contact sheet, with and without the colour symbols, then the
# screenshot tests cut every piece out of them and check that each is drawn and stands apart from
# the rest of its set (with the symbols, under each simulated colour-vision deficiency too). Expects the dev build
# (./test builds it first). Last line "gallery: N passed, N failed".
set -uo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
build="${TWINLESS_BUILD_DIR:-$root/build/dev}"
out="$build/e2e/gallery"
app="$build/src/app/twinless"
tests="$build/tests/twinless_tests"
cli="$build/src/app/twinless-cli"
rm -rf "$out"
mkdir -p "$out"
passed=0
failed=0

if [ ! -x "$app" ] || [ ! -x "$tests" ] || [ ! -x "$cli" ]; then
    echo "gallery: twinless, twinless-cli or twinless_tests is not built in $build"
    echo "gallery: 0 passed, 1 failed"
    exit 1
fi

# Every set the game has, as the CLI lists them, then the contact sheet of them all.
sets="$("$cli" sets 2>/dev/null | python3 -c 'import json, sys; print(" ".join(json.loads(l)["name"] for l in sys.stdin))') all"
sets="$sets $(for s in $sets; do printf '%s-symbols ' "$s"; done)"

source "$root/scripts/xvfb.sh"
start_xvfb gallery "$out/xvfb.log" || exit 1

for set in $sets; do
    if DISPLAY=":$display" SDL_VIDEO_X11_FORCE_EGL=1 SDL_AUDIODRIVER=dummy \
        timeout 60 "$app" --data-dir "$out/data" --gallery "$set" --screenshot "$out/gallery-$set.png" \
        >"$out/$set.log" 2>&1 && [ -s "$out/gallery-$set.png" ]; then
        passed=$((passed + 1))
    else
        echo "gallery: no screenshot of the $set gallery:"
        cat "$out/$set.log"
        failed=$((failed + 1))
    fi
done
kill "$xvfb" 2>/dev/null
wait "$xvfb" 2>/dev/null

log="$out/check.log"
TWINLESS_GALLERY_SHOTS="$out" "$tests" --gtest_filter='*GalleryScreenshot*' >"$log" 2>&1
grep -E '^\[ +(OK|FAILED|SKIPPED) +\]|Failure|look alike|not drawn|closest pair' "$log" | grep -v 'listed below' | head -120
ok=$(grep -cE '^\[ +OK +\]' "$log")
# gtest names a failed test twice (as it fails and in the summary).
bad=$(grep -E '^\[  FAILED  \] EveryGallery' "$log" | sed -E 's/ \([0-9]+ ms\)$//' | sort -u | wc -l)
skipped=$(grep -cE '^\[  SKIPPED \]' "$log")
passed=$((passed + ok))
failed=$((failed + bad + skipped))
echo "gallery: screenshots in $out"
echo "gallery: $passed passed, $failed failed"
[ "$failed" -eq 0 ]
