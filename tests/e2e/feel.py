#!/usr/bin/env python3
"""Checks through the headless driver that play answers every selection at once and readably.

usage: feel.py TWINLESS TWINLESS_CLI
A returning player (every tutorial read) plays seashells. Prints one line per check and closes
with "feel: N passed, N failed".
"""
import json
import math
import subprocess
import sys
import tempfile

from twinless_driver import Tally, write_document

FRAME = 1 / 60


class Game:
    def __init__(self, binary, data_dir, seed):
        self.proc = subprocess.Popen([binary, "--headless", "--data-dir", data_dir, "--seed", str(seed), "--scene", "Game"],
                                     stdin=subprocess.PIPE, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)

    def do(self, command):
        self.proc.stdin.write(command + "\n")
        self.proc.stdin.flush()
        answer = json.loads(self.proc.stdout.readline())
        if "error" in answer:
            raise AssertionError(command + ": " + answer["error"])
        return answer

    def state(self):
        return self.do("state")

    def wait_for_play(self):
        for _ in range(100):
            s = self.state()
            if s.get("flow") == "game" and s["play"]["lastAction"] == "gameStart":
                return s
            self.do("wait 0.1")
        raise AssertionError("the play stage never began")

    def close(self):
        self.do("quit")
        self.proc.wait(timeout=10)


tally = Tally("feel")
check = tally.check


def returning_player(cli, data):
    seen = {"seenTutorials": [{"seen": True, "tutorialType": t} for t in range(4)], "selectedType": 0,
            "scores": [{"type": t, "scores": []} for t in range(8)]}
    write_document(cli, data, "gameData", seen)
    # Full motion whatever the desktop running the test prefers (a new player's default follows it).
    write_document(cli, data, "accessSettings", {"reducedMotion": False})


def seconds_text(sign, seconds):
    rounded = round(seconds)
    number = str(int(rounded)) if abs(seconds - rounded) < 0.05 else "%.1f" % seconds
    return sign + number + " s"


def hidden(state):
    return {i for i, p in enumerate(state["board"]["pieces"]) if p["hidden"]}


def correct_tap(binary, cli):
    """A correct tap answers in its own frame: the burst at the piece, the score pop and the time
    really given back floating from the clock."""
    with tempfile.TemporaryDirectory() as data:
        returning_player(cli, data)
        game = Game(binary, data, 21)
        game.wait_for_play()
        game.do("wait 6")  # room on the bar, so the whole reward shows
        before = game.state()
        game.do("tap-unique")
        after = game.state()
        fb = after["feedback"]
        check("a correct tap scores", after["play"]["score"] == 1, after["play"])
        check("the score pops in the frame of the tap (scaled and flashed)",
              fb["scorePop"]["popping"] and fb["scorePop"]["scale"] > 1.05 and fb["scorePop"]["tint"] != [255, 255, 255],
              fb["scorePop"])
        added = after["timeLeft"] - before["timeLeft"] + FRAME
        changes = fb["timeChanges"]
        check("one time text floats from the clock", len(changes) == 1, changes)
        if changes:
            check("it shows the time really added, as +N s",
                  abs(changes[0]["seconds"] - added) < 0.02 and changes[0]["text"] == seconds_text("+", added),
                  (changes, added))
        burst = fb.get("burst", {})
        at, piece = burst.get("at", [0, 0]), before["feedback"]["uniqueAt"]
        check("the burst plays in that frame at the piece tapped",
              burst.get("playing") and burst.get("particles", 0) > 0 and math.dist(at, piece) < 2, (burst, piece))
        check("the next board deals in and takes taps at once", fb["dealing"] > 0 and after["inputEnabled"], fb["dealing"])
        check("the new board is drawn at full opacity from its first frame", fb["faintest"] == 1, fb["faintest"])
        pops = fb.get("pops", [])
        check("the tapped piece pops over the new board in that frame, flashing white",
              len(pops) == 1 and pops[0]["flash"] > 0.5 and pops[0]["alpha"] == 1, pops)
        # Frame by frame until the sparks are gone: the pop swells to about 1.2 and is over within
        # 0.2 s; the burst spans at least two and a half piece widths at its widest; no frame of
        # the new board is dimmed.
        widest, peak, popped_for, faintest = 0, 0, 0, 1
        for frame in range(1, 50):
            game.do("frames 1")
            fb = game.state()["feedback"]
            widest = max(widest, fb["burst"]["pieces"] or 0)
            faintest = min(faintest, fb["faintest"])
            if fb["pops"]:
                peak = max(peak, fb["pops"][0]["scale"])
                popped_for = frame
        check("the pop swells to about 1.2 times the piece", 1.15 <= peak <= 1.21, peak)
        check("the pop is over within 0.2 s", 0 < popped_for <= 12, popped_for)
        check("the burst reaches at least 2.5 piece widths across at its widest", widest >= 2.5, widest)
        check("no frame of the new board is dimmed", faintest == 1, faintest)
        nxt = game.do("tap-unique")
        check("a tap on a board still dealing in counts", game.state()["play"]["score"] == 2, nxt)
        game.close()


def wrong_tap(binary, cli):
    """A wrong tap flashes red and shakes the pieces it takes off the board, and only those, and
    floats the seconds it took."""
    with tempfile.TemporaryDirectory() as data:
        returning_player(cli, data)
        game = Game(binary, data, 22)
        game.wait_for_play()
        for _ in range(4):
            game.do("tap-unique")  # a board with more than one group of twins
        game.do("wait 0.5")
        before = game.state()
        game.do("tap-twin")
        after = game.state()
        fb = after["feedback"]
        taken = hidden(after) - hidden(before)
        check("the wrong tap takes the tapped piece and its twins", after["play"]["lastAction"] == "wrong" and len(taken) >= 2,
              taken)
        check("exactly those pieces flash red", set(fb["flashing"]) == taken, (fb["flashing"], taken))
        check("exactly those pieces shake", set(fb["shaking"]) == taken, (fb["shaking"], taken))
        removed = before["timeLeft"] - after["timeLeft"] - FRAME
        lost = [c for c in fb["timeChanges"] if c["seconds"] < 0]
        check("-N s floats from the clock with the seconds taken",
              len(lost) == 1 and abs(-lost[0]["seconds"] - removed) < 0.02 and lost[0]["text"] == seconds_text("\u2212", removed),
              (lost, removed))
        game.do("wait 0.5")
        s = game.state()
        check("the flash is over within half a second", s["feedback"]["flashing"] == [], s["feedback"]["flashing"])
        game.close()


def one_praise(binary, cli):
    """Two quick correct taps 0.3 s apart leave one praise on screen, the second one's."""
    with tempfile.TemporaryDirectory() as data:
        returning_player(cli, data)
        game = Game(binary, data, 23)
        game.wait_for_play()
        game.do("tap-unique")
        first = game.state()["feedback"]["praise"]
        game.do("wait 0.3")
        game.do("tap-unique")
        second = game.state()["feedback"]["praise"]
        check("a quick correct tap is praised", len(first) == 1, first)
        check("two correct taps 0.3 s apart leave exactly one praise text", len(second) == 1, second)
        check("the later praise is a word higher up the streak's list",
              len(first) == 1 and len(second) == 1 and first[0]["key"] != second[0]["key"], (first, second))
        game.close()


def clock(binary, cli):
    """The clock reads in whole seconds; in the last five it ticks once a second, never with a
    menu open."""
    with tempfile.TemporaryDirectory() as data:
        returning_player(cli, data)
        game = Game(binary, data, 24)
        s = game.wait_for_play()
        bar = s["feedback"]["timer"]
        check("the bar's fill stands 3:1 from its track", bar["contrast"] >= 3, bar)
        label_ok = True
        ticks = []  # time left at each state that heard a tick
        urgent_texts, calm_text, fill_at_3 = [], None, None
        menu_checked = False
        for _ in range(400):
            game.do("wait 0.1")
            s = game.state()
            if s.get("flow") != "game":
                break
            left = s["timeLeft"]
            label_ok &= s["labels"]["timeLeft"] == str(math.ceil(left - 1e-4))
            seconds_text = next((t for t in s.get("texts", []) if t["path"] == "Canvas/Safe/TimeLeft"), None)
            if seconds_text and 0 < left < 4.7 and not s["menus"]:
                urgent_texts.append(seconds_text)
            elif seconds_text and left > 6:
                calm_text = seconds_text
            if fill_at_3 is None and left <= 3:
                fill_at_3 = s["feedback"]["timer"]["fill"]
            heard = [x for x in s.get("sounds", []) if x["sound"] == "lowTimeTick"]
            ticks += [left] * len(heard)
            if heard:
                check("the bar pulses with the tick at %.1f s left" % left, s["feedback"]["timer"]["pulsing"])
            if not menu_checked and left < 3.5:
                menu_checked = True
                game.do("tap Canvas/Safe/Pause")
                opened = game.state()
                game.do("wait 3")
                during = game.state()
                check("a menu stops the clock", opened["menus"] and during["timeLeft"] == opened["timeLeft"],
                      (opened["menus"], opened["timeLeft"], during["timeLeft"]))
                check("no tick with a menu open",
                      not [x for x in during.get("sounds", []) if x["sound"] == "lowTimeTick"], during.get("sounds"))
                game.do("back")
                game.do("wait 0.3")
                closed = game.state()
                check("the menu closed", not closed["menus"], closed["menus"])
                ticks += [closed["timeLeft"]] * len([x for x in closed.get("sounds", []) if x["sound"] == "lowTimeTick"])
        check("the label shows the whole seconds left throughout", label_ok)
        # One tick as each of the last five seconds begins: at 5, 4, 3, 2 and 1 s left (heard
        # in the state that follows, up to a tenth of a second later).
        check("five ticks, one a second, in the last five seconds",
              len(ticks) == 5 and all(n - 0.35 < t <= n for t, n in zip(ticks, [5, 4, 3, 2, 1])), ticks)
        end = game.state()
        warm = end["feedback"]["timer"]
        check("the spent clock reads 0 in warm red", end["labels"]["timeLeft"] == "0" and warm["warning"] == 1 and
              warm["fill"][0] > warm["fill"][1] + 60, warm)
        urgent = [(t["size"], t["face"]) for t in urgent_texts]
        check("in the last five seconds the seconds are at heading size (44 px) in warm red",
              urgent and all(size >= 43 and face[0] > 200 and face[0] > face[1] + 80 for size, face in urgent), urgent)
        check("with time to spare they are smaller and white", calm_text and calm_text["size"] < 36 and
              min(calm_text["face"]) > 200, calm_text)
        check("two seconds into the warning the bar's fill is mostly red", fill_at_3 and fill_at_3[0] > fill_at_3[1] + 60,
              fill_at_3)
        check("the warm red stands 3:1 from the track too", warm["contrast"] >= 3, warm)
        game.close()


def results(binary, cli):
    """The end message makes the score the hero: at title size, counting up from 0 in about 0.6 s,
    the best under it; the first scoring game of a set is a new best, with its ribbon and fanfare."""
    with tempfile.TemporaryDirectory() as data:
        returning_player(cli, data)
        game = Game(binary, data, 25)
        game.wait_for_play()
        for _ in range(3):
            game.do("tap-unique")
        for _ in range(300):
            if game.state().get("flow") == "results":
                break
            game.do("wait 0.2")
        game.do("wait 1")
        game.do("tap Canvas/NavArea/Nav/Next")
        shown, sizes, heard = [], [], []
        for _ in range(50):
            s = game.state()
            heard += [x["sound"] for x in s.get("sounds", [])]
            label = next((t for t in s.get("texts", []) if t["path"].endswith("EndMessageMenu/Panel/Body/Score")), None)
            if label:
                shown.append(int(label["text"]))
                sizes.append(label["size"])
            game.do("frames 1")
        final = game.state()
        check("the score shows at title size (64 px) once its card is in", sizes and sizes[-1] >= 63, sizes[-3:])
        check("it counts up from 0 to the score in about 0.6 s",
              shown and shown[0] <= 1 and shown == sorted(shown) and shown[-1] == 3 and 30 <= shown.index(3) <= 42,
              shown)
        check("the set's best shows under it", final["labels"].get("best") == "Best: 3", final["labels"].get("best"))
        check("a new best gets its ribbon and its fanfare once counted",
              final["labels"].get("newBestRibbon") == "New best!" and heard.count("newBest") == 1, heard)
        game.close()


def overlaps(a, b):
    return a[0] < b[0] + b[2] and b[0] < a[0] + a[2] and a[1] < b[1] + b[3] and b[1] < a[1] + a[3]


def time_texts(binary, cli):
    """Time texts stack instead of overlapping, and none crosses a button of the HUD."""
    with tempfile.TemporaryDirectory() as data:
        returning_player(cli, data)
        game = Game(binary, data, 27)
        game.wait_for_play()
        for _ in range(4):
            game.do("tap-unique")
        game.do("wait 0.5")
        game.do("tap-twin")
        game.do("frames 6")
        game.do("tap-unique")
        rects = []
        buttons = [e for e in game.do("interactables")["elements"]
                   if e["path"] in ("Canvas/Safe/Pause", "Canvas/Safe/HelpButton", "Canvas/Safe/SetButton")]
        crossed = []
        for _ in range(40):
            s = game.state()
            shown = [t for t in s["texts"] if t["path"].startswith("Canvas/Safe/TimeChanges/")]
            if len(shown) >= 2:
                rects.append([t["letters"] for t in shown])
            crossed += [(t["text"], b["path"]) for t in shown for b in buttons
                        if overlaps(t["letters"], [b["x"], b["y"], b["width"], b["height"]])]
            game.do("frames 1")
        check("two time texts at once both show", len(rects) > 10, len(rects))
        check("they stack without overlapping", rects and all(not overlaps(r[0], r[1]) for r in rects), rects[:2])
        check("no time text crosses a HUD button", buttons and not crossed, crossed[:3])
        game.close()


def calm_clock(binary, cli):
    """With reduced motion the last seconds change colour only: no growing, no pulse."""
    with tempfile.TemporaryDirectory() as data:
        returning_player(cli, data)
        write_document(cli, data, "accessSettings", {"reducedMotion": True})
        game = Game(binary, data, 28)
        game.wait_for_play()
        seen = []
        for _ in range(300):
            s = game.state()
            if s.get("flow") != "game":
                break
            if s["timeLeft"] < 4.5:
                seen.append(s["feedback"]["timer"])
                label = next((t for t in s["texts"] if t["path"] == "Canvas/Safe/TimeLeft"), None)
                check("calm: the seconds turn warm red at their own size", label and label["face"][0] > 200 and
                      label["face"][0] > label["face"][1] + 80 and label["size"] < 36, label)
                break
            game.do("wait 0.1")
        for _ in range(10):
            game.do("wait 0.1")
            seen.append(game.state()["feedback"]["timer"])
        check("calm: the number neither grows nor pulses", seen and all(t["grown"] == 0 and not t["pulsing"] for t in seen),
              seen[:2])
        game.close()


def start_banner(binary, cli):
    """The start banner fits the board's width on a wide screen without breaking a word, and is out
    of sight while the first game's tutorial card is open."""
    with tempfile.TemporaryDirectory() as data:
        returning_player(cli, data)
        game = Game(binary, data, 26)
        game.do("screen 2532 1170")
        game.do("scene Game")
        game.do("wait 0.6")
        s = game.state()
        banner = next((t for t in s["texts"] if t["path"] == "Canvas/StartEffect"), None)
        board = next((p["rect"] for p in s["board"]["pieces"]), None) if s.get("board") else None
        check("on a wide screen the start banner spans most of the board's half, in one or two lines",
              banner and banner["letters"][2] > 900 and banner["letters"][3] < 2.5 * banner["size"] * 1170 / 960, banner)
        game.close()
    with tempfile.TemporaryDirectory() as data:
        game = Game(binary, data, 26)  # a first start: the rules' card opens over the start banner
        game.do("wait 0.5")
        s = game.state()
        shown = [t["path"] for t in s.get("texts", [])]
        check("under the first tutorial's card the start banner is out of sight",
              "tutorial" in s and "Canvas/StartEffect" not in shown, shown)
        game.close()


def main(binary, cli):
    return tally.run_each((correct_tap, wrong_tap, one_praise, clock, results, start_banner, time_texts, calm_clock),
                          binary, cli)


if __name__ == "__main__":
    sys.exit(main(sys.argv[1], sys.argv[2]))
