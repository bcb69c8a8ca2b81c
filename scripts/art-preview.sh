#!/usr/bin/env bash
# Draws the piece art, rasterises it with rsvg-convert and composes every piece of every set in its
# set's palette (layers tinted as the game tints them, with the pieces' shadows), one contact sheet
# per set and one of all sets. Prints the closest pair of each set.
#   scripts/art-preview.sh [OUTPUT_FOLDER]     (default build/art-preview)
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
out="$(realpath -m "${1:-$root/build/art-preview}")"
cd "$root"

command -v rsvg-convert >/dev/null || { echo "art-preview: rsvg-convert is missing (scripts/deps.sh installs it)" >&2; exit 1; }
python3 assets/sprites/draw_sprites.py
cmake --preset dev >/dev/null
cmake --build --preset dev -j8 --target twinless_tests >/dev/null
mkdir -p "$out"
TWINLESS_ART_SHEETS="$out" build/dev/tests/twinless_tests --gtest_filter='EverySet/PieceArt.*:PieceArtSheets.*' \
    | grep -E 'closest pair|FAILED|look alike' || true
echo "art-preview: contact sheets in $out"
ls "$out"
