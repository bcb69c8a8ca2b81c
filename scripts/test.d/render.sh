#!/usr/bin/env bash
# End-to-end checks of the desktop renderer and audio: draws a frame in a real window under its
# own Xvfb and checks pixels of the screenshot; plays a clip through the audio device's wave file
# and checks its frequency; compares the window's automation answers with the headless ones.
# Expects the dev build (./test builds it first).
set -uo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
build="${TWINLESS_BUILD_DIR:-$root/build/dev}"
out="$build/e2e"
mkdir -p "$out"
passed=0
failed=0

# Adds a program's "NAME: N passed, N failed" line to the totals; a program that prints none
# counts as one failure.
tally() {
    local line
    line=$(grep -E '^[a-z]+: [0-9]+ passed, [0-9]+ failed' "$1" | tail -1)
    if [ -z "$line" ]; then
        failed=$((failed + 1))
        return
    fi
    passed=$((passed + $(sed -E 's/.*: ([0-9]+) passed.*/\1/' <<<"$line")))
    failed=$((failed + $(sed -E 's/.* ([0-9]+) failed.*/\1/' <<<"$line")))
}

for program in render_check scene_check audio_check screenshot_check redraw_check; do
    if [ ! -x "$build/tests/e2e/$program" ]; then
        echo "render: $program is not built in $build"
        failed=$((failed + 1))
    fi
done

source "$root/scripts/xvfb.sh"
started=false
if [ -x "$build/tests/e2e/render_check" ] && start_xvfb render "$out/xvfb.log"; then started=true; fi

if $started; then
    log="$out/render_check.log"
    DISPLAY=":$display" SDL_VIDEO_X11_FORCE_EGL=1 SDL_AUDIODRIVER=dummy \
        timeout 60 "$build/tests/e2e/render_check" "$build/assets" "$out/render_check.png" >"$log" 2>&1
    cat "$log"
    tally "$log"
    log="$out/scene_check.log"
    DISPLAY=":$display" SDL_VIDEO_X11_FORCE_EGL=1 SDL_AUDIODRIVER=dummy \
        timeout 60 "$build/tests/e2e/scene_check" "$build/assets" "$out" >"$log" 2>&1
    cat "$log"
    tally "$log"
    # Frames redrawn in part where the window keeps its last frame equal the same frames whole.
    log="$out/redraw_check.log"
    DISPLAY=":$display" SDL_VIDEO_X11_FORCE_EGL=1 SDL_AUDIODRIVER=dummy \
        timeout 120 "$build/tests/e2e/redraw_check" "$out/redraw" >"$log" 2>&1
    cat "$log"
    tally "$log"
    # The game itself: a screenshot after a few frames, and the time to its first frame.
    app="$build/src/app/twinless"
    if [ -x "$app" ] && [ -x "$build/tests/e2e/screenshot_check" ]; then
        rm -f "$out/twinless.png"
        DISPLAY=":$display" SDL_VIDEO_X11_FORCE_EGL=1 SDL_AUDIODRIVER=dummy \
            timeout 60 "$app" --data-dir "$out/data" --screenshot "$out/twinless.png" --frames 5 >"$out/twinless.log" 2>&1
        DISPLAY=":$display" SDL_VIDEO_X11_FORCE_EGL=1 SDL_AUDIODRIVER=dummy \
            timeout 60 "$app" --data-dir "$out/data" --exit-after-first-frame >"$out/startup.log" 2>&1
        cat "$out/startup.log"
        log="$out/screenshot_check.log"
        "$build/tests/e2e/screenshot_check" "$out/twinless.png" "$out/startup.log" >"$log" 2>&1
        cat "$log"
        tally "$log"
    else
        echo "render: twinless or screenshot_check is not built in $build"
        failed=$((failed + 1))
    fi
    # The window's automation mode reports its real device's sounds, volumes and music as a
    # headless run does.
    if [ -x "$app" ]; then
        log="$out/window_state.log"
        DISPLAY=":$display" SDL_VIDEO_X11_FORCE_EGL=1 SDL_AUDIODRIVER=dummy timeout 120 \
            python3 "$root/tests/e2e/window_state.py" "$app" "$build/src/app/twinless-cli" >"$log" 2>&1
        cat "$log"
        tally "$log"
    fi
    # --assets-dir names the one folder of texts, atlas and font: a folder without them is where
    # the window looks for all three.
    if [ -x "$app" ]; then
        empty=$(mktemp -d)
        DISPLAY=":$display" SDL_VIDEO_X11_FORCE_EGL=1 SDL_AUDIODRIVER=dummy \
            timeout 60 "$app" --data-dir "$out/data" --assets-dir "$empty" --exit-after-first-frame >"$out/assets-dir.log" 2>&1
        if grep -q "$empty/fonts/" "$out/assets-dir.log" && grep -q "$empty/atlas/" "$out/assets-dir.log" &&
            grep -q "$empty/locale/" "$out/assets-dir.log"; then
            echo "ok   --assets-dir: the font, the atlas and the texts are looked for there"
            passed=$((passed + 1))
        else
            echo "FAIL --assets-dir: not every asset was looked for in $empty"; cat "$out/assets-dir.log"
            failed=$((failed + 1))
        fi
        rm -rf "$empty"
    fi
    # Without a display an interactive run says so in one line and stops with 2 (a wrong
    # invocation), before it opens anything, instead of drawing unseen.
    if [ -x "$app" ]; then
        env -u DISPLAY -u WAYLAND_DISPLAY SDL_AUDIODRIVER=dummy timeout 20 "$app" --data-dir "$out/data" \
            >"$out/nodisplay.log" 2>&1
        code=$?
        if [ "$code" -eq 2 ] && [ "$(wc -l <"$out/nodisplay.log")" -eq 1 ] && grep -q "display" "$out/nodisplay.log"; then
            echo "ok   no display: refused with a message"
            passed=$((passed + 1))
        else
            echo "FAIL no display: exit code $code"; cat "$out/nodisplay.log"
            failed=$((failed + 1))
        fi
    fi
    kill "$xvfb" 2>/dev/null
    wait "$xvfb" 2>/dev/null
elif [ -x "$build/tests/e2e/render_check" ]; then
    failed=$((failed + 1))
fi

if [ -x "$build/tests/e2e/audio_check" ]; then
    wave="$out/audio_check.wav"
    rm -f "$wave"
    log="$out/audio_check.log"
    TWINLESS_AUDIO_WAVE="$wave" timeout 60 "$build/tests/e2e/audio_check" "$wave" >"$log" 2>&1
    cat "$log"
    tally "$log"
    wave="$out/audio_music.wav"
    rm -f "$wave"
    log="$out/audio_music.log"
    TWINLESS_AUDIO_WAVE="$wave" timeout 60 "$build/tests/e2e/audio_check" --music "$wave" >"$log" 2>&1
    cat "$log"
    tally "$log"
    # No usable driver at all: the game must run silent with one warning.
    log="$out/audio_silent.log"
    SDL_AUDIODRIVER=none-such timeout 60 "$build/tests/e2e/audio_check" --silent >"$log" 2>&1
    cat "$log"
    tally "$log"
fi

echo "render: $passed passed, $failed failed"
[ "$failed" -eq 0 ]
