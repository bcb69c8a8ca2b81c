#!/usr/bin/env bash
# What a new user does: clone the repository (its committed HEAD, so no build folders), run
# `./play` exactly as the README says, without a display and with `state` and `quit` piped in, and
# see the main menu answer. Then the README's install commands put the game under a prefix, the
# installed game opens its main menu from any folder, and the README's uninstall command takes
# every installed file away again. Everything, saved game and caches included, stays inside one
# temporary folder. Last line "fresh-clone: N passed, N failed".
set -uo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
tmp=$(mktemp -d "${TMPDIR:-/tmp}/twinless-clone.XXXXXX")
trap 'rm -rf "$tmp"' EXIT
export HOME="$tmp/home" TMPDIR="$tmp/tmp"
export XDG_DATA_HOME="$HOME/.local/share" XDG_CONFIG_HOME="$HOME/.config" XDG_CACHE_HOME="$HOME/.cache"
mkdir -p "$HOME" "$TMPDIR"
unset DISPLAY WAYLAND_DISPLAY
passed=0
failed=0
check() {
    if eval "$2"; then passed=$((passed + 1)); echo "ok   $1"; else failed=$((failed + 1)); echo "FAIL $1"; fi
}

# The answers on stdout hold a JSON state whose scene is the main menu, and quit is acknowledged.
answers_main_menu() {
    python3 - "$1" <<'EOF'
import json, sys
answers = []
for line in open(sys.argv[1], encoding="utf-8"):
    if line.startswith("{"):
        answers.append(json.loads(line))
states = [a for a in answers if "scene" in a]
sys.exit(0 if states and states[0]["scene"] == "MainMenu" and answers[-1] == {"ok": True} else 1)
EOF
}

if ! git clone --quiet "$root" "$tmp/twinless"; then
    echo "fresh-clone: git clone of $root failed"
    echo "fresh-clone: 0 passed, 1 failed"
    exit 1
fi
cd "$tmp/twinless" || { echo "fresh-clone: 0 passed, 1 failed"; exit 1; }

begin=$SECONDS
printf 'state\nquit\n' | ./play >"$tmp/play.out" 2>"$tmp/play.err"
code=$?
echo "fresh-clone: ./play took $((SECONDS - begin)) s from a clean clone to quit; its first answer:"
grep -m1 '^{' "$tmp/play.out" | cut -c1-160
check "./play exits 0 after quit" '[ "$code" -eq 0 ] || { tail -30 "$tmp/play.out" "$tmp/play.err"; false; }'
check "./play answers from the main menu" 'answers_main_menu "$tmp/play.out" || { tail -5 "$tmp/play.out"; false; }'
check "the player's build holds no tests and turns no warning into an error" \
    '[ ! -e build/release/tests ] && [ ! -e build/release/bench ] && ! grep -q -- "-Werror" build/release/build.ninja'
check "the player's build packs the game's atlas and not the test sprites'" \
    '[ -s build/release/assets/atlas/atlas.json ] && [ ! -e build/release/test-assets ] &&
     ! grep -q "\"test/" build/release/assets/atlas/atlas.json'

prefix="$tmp/prefix"
check "the README's install commands succeed" \
    'cmake --preset release >/dev/null && cmake --build --preset release >/dev/null &&
     cmake --install build/release --prefix "$prefix" >/dev/null'
menu=$(cd / && printf 'state\nquit\n' | "$prefix/bin/twinless" --headless 2>/dev/null)
check "the installed game opens its main menu from any folder" 'answers_main_menu <(printf "%s\n" "$menu")'
check "the README's uninstall command leaves no installed file" \
    '[ -s build/release/install_manifest.txt ] && xargs rm -f <build/release/install_manifest.txt &&
     [ -z "$(find "$prefix" -type f)" ]'

echo "fresh-clone: $passed passed, $failed failed"
[ "$failed" -eq 0 ]
