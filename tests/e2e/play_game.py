#!/usr/bin/env python3
"""Plays whole games through the headless driver and checks what a player would see.

usage: play_game.py TWINLESS TWINLESS_CLI
Prints one line per check and closes with "games: N passed, N failed".
"""
import subprocess
import sys
import tempfile

from twinless_driver import Driver, Tally, write_document

tally = Tally("games")
check = tally.check



def sets_wait_for_the_results(binary, cli):
    """From the end of a game to the next start the set button is gone: the results show the game
    just played, not a board restarted with another set."""
    with tempfile.TemporaryDirectory() as data:
        seen = {"seenTutorials": [{"seen": True, "tutorialType": t} for t in range(4)], "selectedType": 7,
                "scores": [{"type": t, "scores": []} for t in range(8)]}
        write_document(cli, data, "gameData", seen)
        write_document(cli, data, "unlocked", {"unlockedTypes": [0, 1, 7], "purchasePoints": 0})
        game = Driver(binary, data, "--seed", "11", "--scene", "Game")
        game.wait_for("game")
        for _ in range(4):
            game.do("tap-unique")
        game.wait_for("end")
        offered = [e["path"] for e in game.do("interactables")["elements"]]
        check("the set and help buttons are hidden during the end effect",
              not any(p.startswith(("Canvas/Safe/SetButton", "Canvas/Safe/HelpButton")) for p in offered))
        # What a player who reached the set button would do: choose gem and close the selection.
        game.do("tap Canvas/Safe/SetButton")
        game.do("wait 0.5")
        game.do("tap-menu Panel/Body/Inside/List/Content/gem")
        game.do("wait 0.3")
        game.do("tap-menu Panel/Buttons/Close")
        game.wait_for("results")
        game.do("state")
        for _ in range(3):
            game.do("tap Canvas/NavArea/Nav/Next")
            game.do("wait 0.5")
        s = game.state()
        check("the results show the game just played, score 4 in the alien set",
              s["labels"].get("score") == "Score: 4" and s["play"]["collectableType"] == "alien"
              and s["selected"] == "alien" and s["labels"].get("setName") == "Aliens")
        game.close()


def menus_over_the_results_keep_their_buttons(binary, cli):
    """The results' navigation row is drawn above the menu layer; a menu opened over the score
    table (the set selection, the pause after an interruption) must neither lie under it nor lose
    its taps to it, on any screen."""
    with tempfile.TemporaryDirectory() as data:
        seen = {"seenTutorials": [{"seen": True, "tutorialType": t} for t in range(4)], "selectedType": 1,
                "scores": [{"type": t, "scores": []} for t in range(8)]}
        write_document(cli, data, "gameData", seen)
        write_document(cli, data, "unlocked", {"unlockedTypes": [0, 1], "purchasePoints": 0})
        game = Driver(binary, data, "--seed", "3", "--scene", "Game")
        game.wait_for("game")
        game.do("tap-unique")
        game.wait_for("results")
        for _ in range(3):
            game.do("tap Canvas/NavArea/Nav/Next")
            game.do("wait 0.5")
        results = ["EndMessageMenu", "CollectablesFoundMenu", "GameOverScoreMenu"]
        for width, height in [(1080, 1920), (720, 1280), (1080, 2400), (1440, 2560), (768, 1024), (1920, 1080)]:
            size = f"{width} x {height}"
            game.do(f"screen {width} {height}")
            game.do("wait 0.2")
            game.do("tap-menu Panel/Buttons/Sets")
            game.do("wait 0.6")
            for menu, leave in [("set selection", "Canvas/Menus/CollectableSelectionMenu/Panel/Buttons/Close"),
                                ("pause", "Canvas/Menus/PauseGameMenu/Panel/Buttons/Continue")]:
                if menu == "pause":
                    game.do("pause-app")
                    game.do("resume-app")
                    game.do("wait 0.6")
                nav = [e["path"] for e in game.do("interactables")["elements"] if e["path"].startswith("Canvas/NavArea")]
                check(f"{size}: the navigation is not drawn over the {menu}", not nav, nav)
                hit = game.do("tap " + leave).get("hit")
                game.do("wait 0.5")
                check(f"{size}: the {menu}'s way out takes its tap", hit == leave and game.state()["menus"] == results,
                      hit)
            shown = [e for e in game.do("interactables")["elements"] if e["path"].startswith("Canvas/NavArea")]
            check(f"{size}: the navigation is back and working on the score table",
                  shown and all(e["interactable"] for e in shown), shown)
        game.close()


def main(binary, cli):
    with tempfile.TemporaryDirectory() as data:
        # A returning player who has read every tutorial, so that none interrupts these games
        # (tests/e2e/progression.py plays the first-time tutorials).
        seen = {"seenTutorials": [{"seen": True, "tutorialType": t} for t in range(4)], "selectedType": 0,
                "scores": [{"type": t, "scores": []} for t in range(8)]}
        write_document(cli, data, "gameData", seen)
        game = Driver(binary, data, "--seed", "11", "--scene", "Game")
        game.do("frames 1")
        s = game.state()
        check("the start effect runs first", s.get("flow") == "start")
        s = game.wait_for("game", 120)
        check("the start effect hands over to play", s["play"]["lastAction"] == "gameStart" and s["board"]["pieces"])
        left = s["timeLeft"]

        for i in range(3):
            game.do("tap-unique")
        s = game.state()
        check("correct taps raise score, difficulty and streak",
              (s["play"]["score"], s["play"]["difficulty"], s["play"]["streak"]) == (3, 3, 3))
        check("correct taps give time back", s["timeLeft"] >= left - 0.1)
        check("a correct tap sounds", any(x["sound"] in ("correctSelection", "correctChime") for x in s["sounds"]))
        check("the score label shows the score", s["labels"].get("score", "").endswith("3"))

        before = s["timeLeft"]
        game.do("tap-twin")
        s = game.state()
        hidden = [p for p in s["board"]["pieces"] if p["hidden"]]
        check("a wrong tap hides the tapped group", len(hidden) >= 2 and s["play"]["streak"] == 0)
        check("a wrong tap takes time", s["timeLeft"] < before - 1)
        check("a wrong tap sounds", any(x["sound"] == "incorrectSelection" for x in s["sounds"]))

        game.do("tap-unique")
        shown = sum(not p["hidden"] for p in game.state()["board"]["pieces"])
        game.do("wait 5.1")
        s = game.state()
        check("hints thin the board", sum(not p["hidden"] for p in s["board"]["pieces"]) < shown)

        # Wrong taps until little time is left, then one that ends the game at once.
        for _ in range(40):
            s = game.state()
            if s["flow"] != "game" or s["timeLeft"] <= 2:
                break
            if game.do("tap-twin").get("error"):
                game.do("tap-unique")
        s = game.state()
        if s["flow"] == "game" and s["timeLeft"] <= 3:
            r = game.do("tap-twin")
            s = game.state()
            check("a wrong tap with little time left ends the game at once",
                  r.get("ok") and s["flow"] in ("end", "results") and s["play"]["lastAction"] == "gameEnd")
        else:
            check("a wrong tap with little time left ends the game at once", s["flow"] in ("end", "results"))
        score = s["play"]["score"]
        points = s["points"]
        check("the end chime sounds", "gameEndChime" in game.heard)

        s = game.wait_for("results", 120)
        check("the results show next and play again", s["menus"] == [])
        game.do("tap Canvas/NavArea/Nav/Next")
        game.do("wait 0.5")
        s = game.state()
        check("next shows the end message", s["menus"] == ["EndMessageMenu"] and s["labels"].get("endMessage"))
        game.do("tap Canvas/NavArea/Nav/Next")
        game.do("wait 0.5")
        check("next shows the pieces found", game.state()["menus"] == ["EndMessageMenu", "CollectablesFoundMenu"])
        game.do("tap Canvas/NavArea/Nav/Next")
        game.do("wait 0.5")
        s = game.state()
        check("next shows the score table", s["menus"][-1:] == ["GameOverScoreMenu"])
        check("the score table names the set", s["labels"].get("setName") == "Seashells")
        check("the points shown are the balance", s["labels"].get("points", "").endswith(str(points)))
        check("the end turned the whole score into points", points == score)

        game.do("tap Canvas/NavArea/Nav/PlayAgain")
        s = game.state()
        check("play again closes the menus and starts over", s["menus"] == [] and s["flow"] == "start")
        s = game.wait_for("game", 120)
        check("the new game starts from nothing", s["play"]["score"] == 0)
        game.close()

        saved = subprocess.run([cli, "save", "read", data + "/gameData.dat"], capture_output=True, text=True)
        check("the game progress loads with the CLI", saved.returncode == 0)
        check("the best scores hold the game's score", str(score) in saved.stdout)
        unlocked = subprocess.run([cli, "save", "read", data + "/unlocked.dat"], capture_output=True, text=True)
        check("the unlock document holds the points", unlocked.returncode == 0 and str(points) in unlocked.stdout)
    sets_wait_for_the_results(binary, cli)
    menus_over_the_results_keep_their_buttons(binary, cli)


if __name__ == "__main__":
    tally.run(main, sys.argv[1], sys.argv[2])
