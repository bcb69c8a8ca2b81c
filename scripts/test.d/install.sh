#!/usr/bin/env bash
# Installs the dev build into a fresh prefix and checks the desktop layout: the programs, the
# assets, the launcher entry and the icons, and that the installed game finds its own assets from
# any working folder.
set -uo pipefail
cd "$(dirname "$0")/../.."
passed=0
failed=0
check() {
    if eval "$2"; then passed=$((passed + 1)); echo "ok   $1"; else failed=$((failed + 1)); echo "FAIL $1"; fi
}
prefix=$(mktemp -d)
data=$(mktemp -d)
trap 'rm -rf "$prefix" "$data"' EXIT
if ! { bash scripts/dev-build.sh >/dev/null && cmake --install build/dev --prefix "$prefix" >/dev/null; }; then
    echo "install: 0 passed, 1 failed"
    exit 1
fi
check "the game and the CLI are installed" '[ -x "$prefix/bin/twinless" ] && [ -x "$prefix/bin/twinless-cli" ]'
check "the texts, atlas and font are installed" '[ -f "$prefix/share/twinless/assets/locale/en.json" ] && [ -f "$prefix/share/twinless/assets/atlas/atlas.json" ] && [ -f "$prefix/share/twinless/assets/fonts/Comfortaa-Regular.ttf" ]'
check "the launcher entry names the program and the icon" 'grep -q "^Exec=twinless$" "$prefix/share/applications/twinless.desktop" && grep -q "^Icon=twinless$" "$prefix/share/applications/twinless.desktop"'
check "the icon is installed as SVG and PNG" '[ -f "$prefix/share/icons/hicolor/scalable/apps/twinless.svg" ] && [ -f "$prefix/share/icons/hicolor/256x256/apps/twinless.png" ]'
check "the credits are installed" '[ -f "$prefix/share/doc/twinless/CREDITS.md" ]'
# The main menu's title is drawn art, so its texts are read on the credits, which it opens.
answer=$(cd / && printf 'state\ntap Canvas/Safe/Buttons/Credits\nwait 1\nstate\n' |
    env -u TWINLESS_ASSETS_DIR "$prefix/bin/twinless" --headless --data-dir "$data" 2>/dev/null)
check "the installed game opens the main menu with its own texts" 'grep -q "\"scene\":\"MainMenu\"" <<<"$answer" && grep -q "made for this project by the Twinless developers" <<<"$answer"'
help=$("$prefix/bin/twinless" --help)
documented() {
    local o
    for o in --help --data-dir --assets-dir --language --scene --seed --headless --autoplay --screenshot --frames --drive --window --gallery --exit-after-first-frame; do
        grep -q -- "$o" <<<"$help" || return 1
    done
}
check "--help documents every option" documented
echo "install: $passed passed, $failed failed"
[ "$failed" -eq 0 ]
