#!/usr/bin/env python3
"""Measures the frame time of the game scene with the largest board of difficulty 60.

usage: frame_time.py TWINLESS [FRAMES] [--drive]
The game starts from a returning player's data folder (every tutorial read, written by the
twinless-cli next to TWINLESS), so that no first-time tutorial takes the taps.
With --drive the game draws through the real renderer in a window (DISPLAY must be set, e.g. Xvfb);
otherwise it runs headless, drawing into the recording renderer.
A seashell board of difficulty 60 holds 34 pieces, the most of any set at that difficulty. Each
game is played to difficulty 60 with quick correct taps, then 170 frames (under the 3 s after
which a hint would thin the board) are timed; games follow until FRAMES frames are timed. Prints
the median and 95th percentile in milliseconds.
"""
import json
import sys
import tempfile

from twinless_driver import Driver


def main(binary, wanted, mode):
    with tempfile.TemporaryDirectory() as data:
        game = Driver(binary, data, "--seed", "60", "--scene", "Game", mode=mode)
        do = game.do

        def wait_for(stage):
            # A whole game runs its clock out well within the limit.
            game.wait_for(stage, 600)

        times = []
        pieces = set()
        while len(times) < wanted:
            wait_for("game")
            # A fresh data folder's first game opens the first-time tutorials over the board.
            game.read_tutorial()
            for _ in range(60):
                do("tap-unique")
                game.read_tutorial()
            s = do("state")
            assert s["play"]["difficulty"] == 60, s["play"]
            pieces.add(len(s["board"]["pieces"]))
            times += do("frame-times 170")["times_ms"]
            wait_for("results")
            game.read_tutorial()
            do("tap Canvas/NavArea/Nav/PlayAgain")
        game.close()
        times = sorted(times[:wanted])
        median = times[len(times) // 2]
        p95 = times[min(len(times) - 1, len(times) * 95 // 100)]
        print(json.dumps({"frames": len(times), "boardPieces": sorted(pieces), "median_ms": median, "p95_ms": p95,
                          "max_ms": times[-1]}))


if __name__ == "__main__":
    main(sys.argv[1], int(sys.argv[2]) if len(sys.argv) > 2 else 10000,
         "--drive" if "--drive" in sys.argv[3:] else "--headless")
