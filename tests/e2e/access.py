#!/usr/bin/env python3
"""Checks through the headless driver that play fits its player: the relaxed pace, calm motion, the
colour symbols and the accessibility menu.

usage: access.py TWINLESS TWINLESS_CLI
A returning player (every tutorial read) plays seashells. Prints one line per check and closes
with "access: N passed, N failed".
"""
import json
import os
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from feel import Game, returning_player  # noqa: E402
from twinless_driver import Tally, read_document as read, write_document as write  # noqa: E402

tally = Tally("access")
check = tally.check


def player(cli, data, **access):
    """A returning player; the access settings as given, the rest off (the desktop's preference
    would otherwise set a new player's reduced motion)."""
    returning_player(cli, data)
    write(cli, data, "accessSettings", {"reducedMotion": False, **access})


def pace(binary, cli, relaxed):
    """Start time, the time a correct tap gives back and the time a wrong one takes, at one pace."""
    with tempfile.TemporaryDirectory() as data:
        player(cli, data, relaxedPace=relaxed)
        game = Game(binary, data, 31)
        start = game.wait_for_play()
        # Room on the bar for the whole reward: 5 s left at the normal pace, 15 s at the relaxed.
        game.do("wait %d" % (20 if relaxed else 10))
        game.do("tap-unique")
        gained = [c["seconds"] for c in game.state()["feedback"]["timeChanges"] if c["seconds"] > 0]
        for _ in range(3):
            game.do("tap-unique")
        game.do("wait 0.5")
        game.do("tap-twin")
        lost = [c["seconds"] for c in game.state()["feedback"]["timeChanges"] if c["seconds"] < 0]
        game.close()
        return start, gained, lost


def relaxed_pace(binary, cli):
    normal, normal_gained, normal_lost = pace(binary, cli, False)
    relaxed, relaxed_gained, relaxed_lost = pace(binary, cli, True)
    check("the relaxed pace is the game's own", relaxed["play"]["relaxedPace"] and not normal["play"]["relaxedPace"],
          (relaxed["play"], normal["play"]))
    # Both are read after the same frames of play e: relaxed 2S - e against normal S - e.
    check("the relaxed pace doubles the start time",
          0 <= relaxed["timeLeft"] - 2 * normal["timeLeft"] <= 0.25, (relaxed["timeLeft"], normal["timeLeft"]))
    check("it doubles the time a correct tap gives back",
          len(normal_gained) == 1 and len(relaxed_gained) == 1 and abs(relaxed_gained[0] - 2 * normal_gained[0]) < 0.05,
          (relaxed_gained, normal_gained))
    check("it halves the time a wrong tap takes",
          len(normal_lost) == 1 and len(relaxed_lost) == 1 and abs(relaxed_lost[0] - normal_lost[0] / 2) < 0.05,
          (relaxed_lost, normal_lost))


def relaxed_score(binary, cli):
    with tempfile.TemporaryDirectory() as data:
        player(cli, data, relaxedPace=True)
        game = Game(binary, data, 32)
        game.wait_for_play()
        for _ in range(3):
            game.do("tap-unique")
        for _ in range(40):
            if game.state().get("flow") == "results":
                break
            game.do("wait 2")
        s = game.state()
        game.close()
        progress, access = read(cli, data, "gameData"), read(cli, data, "accessSettings")
        best = next((e["scores"] for e in progress["scores"] if e["type"] == 0), None) if progress else None
        relaxed = next((e["scores"] for e in access["relaxedScores"] if e["type"] == 0), None) if access else None
        check("a relaxed game ends in the results", s.get("flow") == "results", s.get("flow"))
        check("its score is not in the best five", best == [], best)
        check("it is kept with the relaxed scores", relaxed == [3] and s["access"]["relaxedScores"] == {"seashell": [3]},
              (relaxed, s.get("access")))


def motion(binary, cli, calm):
    """What moves after a correct tap, a wrong one and in the last seconds, at one motion setting."""
    with tempfile.TemporaryDirectory() as data:
        player(cli, data, reducedMotion=calm)
        game = Game(binary, data, 33)
        game.wait_for_play()
        game.do("wait 4")
        game.do("tap-unique")
        first = game.state()
        game.do("wait 0.1")
        later = game.state()
        for _ in range(3):
            game.do("tap-unique")
        game.do("wait 0.5")
        game.do("tap-twin")
        game.do("wait 0.05")
        wrong = game.state()
        pulses, moved = [], []
        game.do("wait %f" % max(wrong["timeLeft"] - 4.5, 0))
        for _ in range(30):
            s = game.state()
            if s.get("flow") != "game":
                break
            pulses.append(s["feedback"]["timer"]["pulsing"])
            moved.extend(s["feedback"]["moving"])
            game.do("wait 0.05")
        game.close()
        return first, later, wrong, pulses, moved


def reduced_motion(binary, cli):
    calm = motion(binary, cli, True)
    lively = motion(binary, cli, False)
    for name, (first, later, wrong, pulses, moved) in (("calm", calm), ("lively", lively)):
        fb, fb_later, fb_wrong = first["feedback"], later["feedback"], wrong["feedback"]
        shows_motion = name == "lively"
        check(f"{name}: the engine's motion follows the setting",
              first["access"]["engineReducedMotion"] == (not shows_motion), first["access"])
        check(f"{name}: the score label " + ("swells" if shows_motion else "only flashes"),
              (fb["scorePop"]["scale"] > 1.05) == shows_motion and fb["scorePop"]["tint"] != [255, 255, 255],
              fb["scorePop"])
        risen = [c["risen"] for c in fb_later["timeChanges"]]
        check(f"{name}: the time text " + ("rises" if shows_motion else "fades where it is"),
              bool(risen) and (max(risen) > 1) == shows_motion, fb_later["timeChanges"])
        burst = fb_later.get("burst", {})
        check(f"{name}: the burst's sparks " + ("fly" if shows_motion else "stay where they are born"),
              burst.get("particles", 0) > 0 and (burst.get("travel", 0) > 1) == shows_motion, burst)
        check(f"{name}: the new board's pieces " + ("grow in" if shows_motion else "only fade in"),
              bool(fb["moving"]) == shows_motion and fb["dealing"] > 0, (fb["moving"], fb["dealing"]))
        check(f"{name}: a wrong tap flashes red" + (" and shakes" if shows_motion else " without a shake"),
              bool(fb_wrong["flashing"]) and bool(fb_wrong["shaking"]) == shows_motion
              and bool(fb_wrong["moving"]) == shows_motion, fb_wrong)
        check(f"{name}: the last seconds " + ("pulse" if shows_motion else "do not pulse"),
              bool(pulses) and any(pulses) == shows_motion, pulses)
        if not shows_motion:
            check("calm: nothing on the board moves in the last seconds", moved == [], moved)


def desktop_preference(binary, cli):
    with tempfile.TemporaryDirectory() as home:
        config = os.path.join(home, "config")
        os.makedirs(os.path.join(config, "gtk-3.0"))
        with open(os.path.join(config, "gtk-3.0", "settings.ini"), "w") as f:
            f.write("[Settings]\ngtk-enable-animations=0\n")
        data = os.path.join(home, "data")
        env = dict(os.environ, XDG_CONFIG_HOME=config)
        env.pop("GTK_ENABLE_ANIMATIONS", None)
        done = subprocess.run([binary, "--headless", "--data-dir", data, "--scene", "Game"], input="wait 1\nstate\nquit\n",
                              capture_output=True, text=True, env=env, timeout=60)
        state = json.loads(done.stdout.splitlines()[-2]) if done.returncode == 0 else {}
        check("a new player whose desktop turns animations off starts with reduced motion",
              state.get("access", {}).get("reducedMotion") is True, (done.returncode, state.get("access")))


def access_menu(binary, cli):
    with tempfile.TemporaryDirectory() as data:
        player(cli, data)
        game = Game(binary, data, 34)
        game.wait_for_play()
        before = game.state()
        game.do("back")
        game.do("tap-menu Panel/Body/Choices/Access")
        s = game.state()
        check("the pause menu opens the accessibility menu", s["menus"] == ["PauseMenu", "AccessOptionsMenu"], s["menus"])
        for row in ("ColorSymbols", "RelaxedPace", "ReducedMotion"):
            game.do(f"tap-menu Panel/Body/Switches/{row}")
        s = game.state()
        saved = read(cli, data, "accessSettings")
        check("each switch turns its setting on and saves it",
              s["access"]["colorSymbols"] and s["access"]["relaxedPace"] and s["access"]["reducedMotion"]
              and saved and saved["colorSymbols"] and saved["relaxedPace"] and saved["reducedMotion"], (s["access"], saved))
        check("calm motion holds at once", s["access"]["engineReducedMotion"], s["access"])
        on_screen = [p for p in s["board"]["pieces"] if not p["hidden"]]
        check("the board on screen gains its colour symbols at once",
              [p["values"] for p in s["board"]["pieces"]] == [p["values"] for p in before["board"]["pieces"]]
              and on_screen and all(p["symbols"] for p in on_screen), [p["symbols"] for p in on_screen][:4])
        game.do("tap-menu Panel/Buttons/Close")
        game.do("back")
        game.do("wait 0.3")  # the pause menu closes before the board takes taps again
        game.do("tap-unique")
        game.do("wait 0.3")
        s = game.state()
        shown = [p for p in s["board"]["pieces"] if not p["hidden"]]
        check("the next board's pieces carry their colour symbols",
              all(p["symbols"] for p in shown) and not any(p["symbols"] for p in before["board"]["pieces"]),
              [p["symbols"] for p in shown][:4])
        check("the game in progress keeps its pace", not s["play"]["relaxedPace"], s["play"])
        game.do("back")
        game.do("tap-menu Panel/Body/Choices/Access")
        game.do("tap-menu Panel/Body/Switches/ColorSymbols")
        s = game.state()
        check("switched off, the symbols leave the board on screen at once",
              not s["access"]["colorSymbols"] and not any(p["symbols"] for p in s["board"]["pieces"]),
              [p["symbols"] for p in s["board"]["pieces"]][:4])
        game.close()


def main(binary, cli):
    return tally.run_each((relaxed_pace, relaxed_score, reduced_motion, desktop_preference, access_menu),
                          binary, cli)


if __name__ == "__main__":
    sys.exit(main(sys.argv[1], sys.argv[2]))
