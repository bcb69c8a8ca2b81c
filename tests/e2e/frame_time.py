#!/usr/bin/env python3
"""Measures the frame time of the game scene with the largest board of difficulty 60.

usage: frame_time.py TWINLESS [FRAMES] [--drive]
With --drive the game draws through the real renderer in a window (DISPLAY must be set, e.g. Xvfb);
otherwise it runs headless, drawing into the recording renderer.
A seashell board of difficulty 60 holds 34 pieces, the most of any set at that difficulty. Each
game is played to difficulty 60 with quick correct taps, then 170 frames (under the 3 s after
which a hint would thin the board) are timed; games follow until FRAMES frames are timed. Prints
the median and 95th percentile in milliseconds.
"""
import json
import os
import subprocess
import sys
import tempfile


def main(binary, wanted, mode):
    with tempfile.TemporaryDirectory() as data:

        cli = os.path.join(os.path.dirname(binary), "twinless-cli")
        doc = '{"seenTutorials":[{"seen":true,"tutorialType":0},{"seen":true,"tutorialType":1},{"seen":true,"tutorialType":2},{"seen":true,"tutorialType":3}],"selectedType":0,"scores":[]}'
        subprocess.run([cli, "save", "write", os.path.join(data, "gameData.dat")], input=doc, text=True, check=True, capture_output=True)
        proc = subprocess.Popen([binary, mode, "--data-dir", data, "--seed", "60", "--scene", "Game"],
                                stdin=subprocess.PIPE, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)

        def do(command):
            proc.stdin.write(command + "\n")
            proc.stdin.flush()
            return json.loads(proc.stdout.readline())

        def wait_for(stage):
            while do("state").get("flow") != stage:
                do("wait 0.1")

        times = []
        pieces = set()
        while len(times) < wanted:
            wait_for("game")
            for _ in range(60):
                do("tap-unique")
            s = do("state")
            assert s["play"]["difficulty"] == 60, s["play"]
            pieces.add(len(s["board"]["pieces"]))
            times += do("frame-times 170")["times_ms"]
            wait_for("results")
            do("tap Canvas/NavArea/Nav/PlayAgain")
        do("quit")
        times = sorted(times[:wanted])
        median = times[len(times) // 2]
        p95 = times[min(len(times) - 1, len(times) * 95 // 100)]
        print(json.dumps({"frames": len(times), "boardPieces": sorted(pieces), "median_ms": median, "p95_ms": p95,
                          "max_ms": times[-1]}))


if __name__ == "__main__":
    main(sys.argv[1], int(sys.argv[2]) if len(sys.argv) > 2 else 10000,
         "--drive" if "--drive" in sys.argv[3:] else "--headless")
