#!/usr/bin/env python3
"""Compares the frame time of two builds on the largest board, side by side in one run.

usage: frame_pair.py OLD_TWINLESS NEW_TWINLESS TWINLESS_CLI [ROUNDS] [--drive]
Each round plays one game with each build in turn (a returning player, seashells, seed 60): 60
quick correct taps bring the board to difficulty 60 (34 pieces, the most at that difficulty),
then 170 frames are timed from the frame after the last tap (the new board dealing in), and 170
more after a wrong tap (the red flash and the shake). Prints, for each build, the median and 95th
percentile over all frames and the median of the rounds' 95th percentiles (a round that other
work on the machine slowed weighs less there), in milliseconds, and the new build's p95 over the
old one's by that median.
With --drive both draw through the real renderer in a window (DISPLAY must be set, e.g. Xvfb).
"""
import json
import subprocess
import sys
import tempfile


def frames(binary, cli, mode):
    with tempfile.TemporaryDirectory() as data:
        seen = {"seenTutorials": [{"seen": True, "tutorialType": t} for t in range(4)], "selectedType": 0,
                "scores": [{"type": t, "scores": []} for t in range(8)]}
        subprocess.run([cli, "save", "write", data + "/gameData.dat"], input=json.dumps(seen), text=True, check=True,
                       capture_output=True)
        proc = subprocess.Popen([binary, mode, "--data-dir", data, "--seed", "60", "--scene", "Game"],
                                stdin=subprocess.PIPE, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)

        def do(command):
            proc.stdin.write(command + "\n")
            proc.stdin.flush()
            return json.loads(proc.stdout.readline())

        while do("state").get("flow") != "game":
            do("wait 0.1")
        for _ in range(60):
            do("tap-unique")
        s = do("state")
        assert s["play"]["difficulty"] == 60, s["play"]
        times = do("frame-times 170")["times_ms"]
        do("tap-twin")
        times += do("frame-times 170")["times_ms"]
        do("quit")
        proc.wait(timeout=10)
        return times


def percentile95(times):
    times = sorted(times)
    return times[min(len(times) - 1, len(times) * 95 // 100)]


def summary(rounds):
    times = sorted(t for r in rounds for t in r)
    p95s = sorted(percentile95(r) for r in rounds)
    return {"frames": len(times), "median_ms": times[len(times) // 2], "p95_ms": percentile95(times),
            "round_p95_ms": [round(p, 3) for p in p95s], "median_round_p95_ms": p95s[len(p95s) // 2]}


def main(old, new, cli, rounds, mode):
    measured = {"old": [], "new": []}
    for _ in range(rounds):
        for name, binary in (("old", old), ("new", new)):
            measured[name].append(frames(binary, cli, mode))
    result = {name: summary(r) for name, r in measured.items()}
    result["p95_ratio"] = round(result["new"]["median_round_p95_ms"] / result["old"]["median_round_p95_ms"], 3)
    print(json.dumps(result))


if __name__ == "__main__":
    args = [a for a in sys.argv[1:] if a != "--drive"]
    main(args[0], args[1], args[2], int(args[3]) if len(args) > 3 else 5,
         "--drive" if "--drive" in sys.argv[1:] else "--headless")
