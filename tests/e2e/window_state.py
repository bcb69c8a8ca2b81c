#!/usr/bin/env python3
"""The window's automation mode reports what the headless one does, its audio included.

usage: window_state.py TWINLESS TWINLESS_CLI
Plays the same commands with the same seed in `--headless` and in `--drive` (a real window with
the real audio device; DISPLAY must be set, e.g. Xvfb, and SDL_AUDIODRIVER=dummy serves) and
compares the answers. Closes with "window: N passed, N failed".
"""
import os
import sys
import tempfile

from twinless_driver import Driver, Tally, write_document

tally = Tally("window")
check = tally.check

SETTINGS = {"soundVolume": 0.3, "musicVolume": 0.5}
COMMANDS = ["tap-unique", "tap-unique", "tap-twin", "back", "wait 0.3"]


def session(binary, cli, mode, unseen=False):
    """What `state` reports at the start of play and after a correct, a wrong tap and the pause
    menu; in the window also the picture of the pause menu (its PNG's bytes)."""
    with tempfile.TemporaryDirectory() as data:
        write_document(cli, data, "gameData", {"seenTutorials": [{"seen": True, "tutorialType": t} for t in range(4)],
                                               "selectedType": 0, "scores": [{"type": t, "scores": []} for t in range(8)]})
        write_document(cli, data, "playerSettings", SETTINGS)
        game = Driver(binary, data, "--seed", "3", "--scene", "Game", mode=mode, strict=True)
        if unseen:
            game.do("unseen-frames on")
        start = game.wait_for("game", 30)
        for command in COMMANDS:
            game.do(command)
        end = game.state()
        picture = None
        if mode == "--drive":
            shot = os.path.join(data, "shot.png")
            game.do("screenshot " + shot)
            with open(shot, "rb") as f:
                picture = f.read()
        game.close()
        return start, end, picture


def main(binary, cli):
    headless = session(binary, cli, "--headless")[:2]
    *window, picture = session(binary, cli, "--drive")
    *unseen, unseen_picture = session(binary, cli, "--drive", unseen=True)
    # Frames nobody looks at draw one pixel; a screenshot still shows the whole frame, and the
    # game runs as it does with every frame drawn.
    check("with unseen frames the screenshot is the one every frame drawn gives",
          picture and unseen_picture == picture)
    check("with unseen frames the game is the one every frame drawn gives",
          [(s["play"], s["menus"], s["board"], s["sounds"]) for s in unseen] ==
          [(s["play"], s["menus"], s["board"], s["sounds"]) for s in window])
    check("with unseen frames there is no frame to sample plates from",
          all(t["plate"] is None for s in unseen for t in s["texts"]))
    for (h, w), when in zip(zip(headless, window), ("at the start of play", "after taps and the pause menu")):
        check(f"the window reports the sounds the headless run does, {when}", w["sounds"] == h["sounds"])
        check(f"the window reports the effects' volume and mute, {when}", w["audio"] == h["audio"])
        check(f"the window reports the music's snapshot and volume, {when}", "music" in w and w["music"] == h["music"])
        check(f"the window's game is the headless one, {when}",
              (w["play"], w["menus"], w["board"]["uniqueIndex"]) == (h["play"], h["menus"], h["board"]["uniqueIndex"]))
    for (h, w), when in zip(zip(headless, window), ("at the start of play", "with the pause menu open")):
        shown = lambda s: [(t["path"], t["text"]) for t in s["texts"]]
        check(f"the window reports the texts the headless run does, {when}", shown(w) == shown(h), (shown(w), shown(h)))
        unsampled = [t["path"] for t in w["texts"] if t["plate"] is None]
        check(f"the window samples the plate under every text from its frame, {when}", not unsampled, unsampled)
        check(f"a headless run has no frame to sample plates from, {when}",
              all(t["plate"] is None for t in h["texts"]))
    # The pause menu's heading: light letters ringed in ink on the menu's plate, which the frame
    # shows darker than the letters.
    heading = [t for t in window[1]["texts"] if t["path"].startswith("Canvas/Menus/PauseMenu")]
    check("the pause menu's texts are reported with their plate", heading and all(
        sum(t["face"]) != sum(t["plate"]) for t in heading), heading)
    heard = [s["sound"] for s in window[1]["sounds"]]
    check("the window heard the taps and the pause menu",
          "incorrectSelection" in heard and "menuPositive" in heard and window[1]["audio"]["soundVolume"] < 1)


if __name__ == "__main__":
    tally.run(main, sys.argv[1], sys.argv[2])
