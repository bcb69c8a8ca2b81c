#!/usr/bin/env python3
"""The cost of a frame of the game with the largest board while the correct-selection burst plays,
for this build and, side by side, an earlier one: both are driven through the automation the
same way (same seed, same taps, so the same boards), the builds taking turns round by round.

usage: burst_frames.py BUILD_DIR [--against OTHER_BUILD_DIR] [--rounds N] [--window WxH]
A returning player plays to difficulty 60 (the largest boards); then each round taps the unique
piece (a burst, the pop and a new board dealing in) and times the 36 frames the burst plays
(`frame-times`). With --window the frames are drawn by the real renderer in a window (DISPLAY
must be set, e.g. Xvfb with SDL_VIDEO_X11_FORCE_EGL=1); without it headless. Prints the median
frame in ms per build and the ratio, and a JSON line at the end.
"""
import json
import os
import statistics
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tests", "e2e"))
from twinless_driver import Driver, write_document  # noqa: E402


def start(build, window):
    data = tempfile.mkdtemp()
    cli = os.path.join(build, "src", "app", "twinless-cli")
    write_document(cli, data, "gameData", {"seenTutorials": [{"seen": True, "tutorialType": t} for t in range(4)],
                                            "selectedType": 0, "scores": []})
    write_document(cli, data, "accessSettings", {"reducedMotion": False})
    binary = os.path.join(build, "src", "app", "twinless")
    options = ["--seed", "60", "--scene", "Game"]
    if window:
        game = Driver(binary, data, *options, "--window", window, mode="--drive", strict=True)
    else:
        game = Driver(binary, data, *options, strict=True)
        game.do("screen 1080 1920")
    game.wait_for("game", 30)
    for _ in range(60):
        game.do("tap-unique")
    return game


def main():
    args = sys.argv[1:]
    build = args.pop(0)
    against, rounds, window = None, 12, None
    while args:
        flag = args.pop(0)
        if flag == "--against":
            against = args.pop(0)
        elif flag == "--rounds":
            rounds = int(args.pop(0))
        elif flag == "--window":
            window = args.pop(0)
    builds = {"now": build} | ({"before": against} if against else {})
    games = {name: start(path, window) for name, path in builds.items()}
    times = {name: [] for name in builds}
    pieces = {}
    for _ in range(rounds):
        for name, game in games.items():
            game.do("tap-unique")
            times[name] += game.do("frame-times 36")["times_ms"]
            pieces[name] = len(game.state()["board"]["pieces"])
            # Time back on the clock, as the burst's frames took some.
            game.do("tap-unique")
    summary = {}
    for name in builds:
        summary[name] = {"median_ms": round(statistics.median(times[name]), 3), "frames": len(times[name]),
                         "pieces": pieces[name]}
        print(f"{name}: median frame {summary[name]['median_ms']} ms over {len(times[name])} burst frames, "
              f"{pieces[name]} pieces on the board")
    if against:
        summary["ratio"] = round(summary["now"]["median_ms"] / summary["before"]["median_ms"], 3)
        print(f"now / before: {summary['ratio']}")
    for game in games.values():
        game.close()
    print(json.dumps(summary))


if __name__ == "__main__":
    main()
