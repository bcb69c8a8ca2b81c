#!/usr/bin/env python3
"""First-time tutorials, the tutorial list, unlocking and switching sets, through the headless driver.

usage: progression.py TWINLESS TWINLESS_CLI
Prints one line per check and closes with "progression: N passed, N failed".
"""
import sys
import tempfile

from twinless_driver import Driver, Tally, write_document

BUTTONS = "Panel/Buttons/"  # of a tutorial

tally = Tally("progression")
check = tally.check


class Game(Driver):
    def __init__(self, binary, data_dir):
        super().__init__(binary, data_dir, "--seed", "5", "--scene", "Game", "--language", "en", strict=True)

    def wait_for(self, condition, limit=90):
        return super().wait_for(condition, limit)

    def end_game(self):
        """Wrong taps until the clock runs out; returns the state at the end stage."""
        for _ in range(200):
            s = self.state()
            if s["flow"] != "game":
                return s
            try:
                self.do("tap-twin")
            except AssertionError:
                self.do("tap-unique")
        raise AssertionError("the game did not end")


def first_launch(game):
    game.do("frames 1")
    s = game.state()
    check("a fresh installation opens the main rules at the first start stage",
          s["flow"] == "start" and s["menus"] == ["TutorialMenu"] and s["tutorial"]["pages"] == 3
          and s["labels"]["tutorialTitle"] == "Welcome to Twinless!")
    check("the first page shows next only",
          (s["tutorial"]["previous"], s["tutorial"]["next"], s["tutorial"]["continue"]) == (False, True, False))
    game.take_heard()
    game.do("back")
    s = game.state()
    check("back on the first page of a first-time tutorial only sounds",
          s["menus"] == ["TutorialMenu"] and s["tutorial"]["page"] == 0 and game.take_heard() == ["menuNegitive"])
    game.do("tap-menu " + BUTTONS + "Next")
    game.do("back")
    s = game.state()
    check("back in a first-time tutorial turns a page back instead of closing it",
          s["menus"] == ["TutorialMenu"] and s["tutorial"]["page"] == 0)

    s = game.wait_for(lambda s: s["flow"] == "game")
    left = s["timeLeft"]
    game.do("wait 2")
    s = game.state()
    check("the timer stands still while the tutorial is open",
          s["menus"] == ["TutorialMenu"] and not s["inputEnabled"] and s["timeLeft"] == left)
    game.read_tutorial()
    game.do("wait 1")
    s = game.state()
    check("reading to the end closes the tutorial and starts the clock",
          s["menus"] == [] and s["inputEnabled"] and s["timeLeft"] < left)

    game.do("tap-unique")
    s = game.state()
    check("the first correct selection opens the collection tutorial",
          s["menus"] == ["TutorialMenu"] and s["labels"]["tutorialTitle"] == "Well spotted!"
          and s["play"]["score"] == 1)
    check("a one-page tutorial shows only continue",
          (s["tutorial"]["previous"], s["tutorial"]["next"], s["tutorial"]["continue"]) == (False, False, True))
    left = s["timeLeft"]
    game.do("wait 1")
    check("the timer is paused under the collection tutorial", game.state()["timeLeft"] == left)
    game.read_tutorial()
    game.do("wait 0.3")

    s = game.end_game()
    s = game.wait_for(lambda s: "tutorial" in s or s["flow"] == "results", 10)
    check("the end of the first game opens the points tutorial",
          s["flow"] == "end" and s.get("labels", {}).get("tutorialTitle") == "Your score becomes points")
    game.read_tutorial()

    game.wait_for(lambda s: s["flow"] == "results")
    for _ in range(3):
        game.do("tap Canvas/NavArea/Nav/Next")
        game.do("wait 0.4")
    game.do("tap Canvas/NavArea/Nav/PlayAgain")
    game.do("wait 0.5")
    s = game.state()
    opened = s["menus"] != []
    game.wait_for(lambda s: s["flow"] == "game")
    game.do("tap-unique")
    opened = opened or game.state()["menus"] != []
    game.end_game()
    game.wait_for(lambda s: s["flow"] == "results", 10)
    check("the second game opens no tutorial", not opened and game.state()["menus"] == [])


def reread(game):
    # The help button is hidden through the results and shows again when the next game starts.
    game.do("tap Canvas/NavArea/Nav/PlayAgain")
    game.wait_for(lambda s: s["flow"] == "game")
    game.do("tap Canvas/Safe/HelpButton")
    game.do("wait 0.5")
    s = game.state()
    check("the tutorial list shows the tutorials seen, in order",
          s["menus"][-1] == "TutorialListMenu" and s["tutorialList"] == ["mainGameplay", "collection", "pointsCollected"])
    game.do("tap-menu Panel/Body/Inside/List/Content/mainGameplay")
    game.do("wait 0.3")
    s = game.state()
    check("a tutorial from the list opens again for rereading",
          s["menus"][-2:] == ["TutorialListMenu", "TutorialMenu"] and s["tutorial"]["optional"]
          and s["tutorial"]["page"] == 0)
    game.do("tap-menu " + BUTTONS + "Next")
    game.take_heard()
    game.do("back")
    game.do("wait 0.3")
    s = game.state()
    check("back closes a reread tutorial", s["menus"][-1] == "TutorialListMenu" and game.take_heard() == ["menuNegitive"])
    game.do("tap-menu Panel/Buttons/Close")
    game.do("wait 0.3")


def buy_and_switch(game):
    game.do("frames 1")
    s = game.state()
    check("an affordable set opens the switch-sets tutorial at the start stage",
          s["menus"] == ["TutorialMenu"] and s["labels"]["tutorialTitle"] == "A new set awaits!")
    game.read_tutorial()
    check("the set button shows the selected set's icon", game.state()["setIcon"] == "ui/icon_seashell")

    game.do("tap Canvas/Safe/SetButton")
    s = game.state()
    counts = [len(s.get("selection", {}).get("buttons", []))]
    for _ in range(27):  # 0.45 s
        game.do("frames 1")
        counts.append(len(game.state()["selection"]["buttons"]))
    s = game.state()
    check("the selection's buttons appear one by one, all eight within 0.45 s",
          counts[0] < 8 and counts[-1] == 8 and sorted(counts) == counts and len(set(counts)) >= 8
          and not s["selection"]["makingButtons"])
    buttons = {b["set"]: b for b in s["selection"]["buttons"]}
    check("seashell is selectable and selected, gem is for sale at 50",
          [b["set"] for b in s["selection"]["buttons"]][:2] == ["seashell", "gem"]
          and buttons["seashell"]["kind"] == "select" and buttons["seashell"]["selected"]
          and buttons["gem"] == {"set": "gem", "kind": "unlock", "name": "Gems", "cost": "50"})
    check("the selection shows the points", s["labels"].get("selectionPoints") == "Points: 120")
    game.take_heard()
    game.do("tap-menu Panel/Body/Inside/List/Content/gem")
    s = game.state()
    buttons = {b["set"]: b for b in s["selection"]["buttons"]}
    check("unlocking plays the unlock sound, takes the points and makes the set selectable",
          "menuUnlock" in game.take_heard() + [x["sound"] for x in s["sounds"]] and s["points"] == 70
          and "gem" in s["unlocked"] and buttons["gem"]["kind"] == "select" and len(buttons) == 8
          and s["labels"]["selectionPoints"] == "Points: 70")
    game.do("tap-menu Panel/Body/Inside/List/Content/flower")
    s = game.state()
    check("a set the points do not cover stays locked", s["points"] == 70 and "flower" not in s["unlocked"]
          and "menuInvalid" in [x["sound"] for x in s["sounds"]])
    game.do("tap-menu Panel/Buttons/Close")
    game.do("wait 0.3")

    game.wait_for(lambda s: s["flow"] == "game" and s["menus"] == [])
    game.do("tap-unique")
    game.do("tap Canvas/Safe/SetButton")
    game.do("wait 0.5")
    game.do("tap-menu Panel/Body/Inside/List/Content/gem")
    game.do("wait 0.3")
    s = game.state()
    check("switching sets with a score asks first", s["menus"] == ["CollectableSelectionMenu", "ColoredWarningMenu"])
    game.do("tap-menu Panel/Buttons/Left")
    game.do("wait 0.3")
    s = game.state()
    check("cancelling keeps the game", s["menus"] == ["CollectableSelectionMenu"] and s["selected"] == "seashell"
          and s["play"]["score"] == 1 and s["palette"] == "seashell" and s["music"]["snapshot"] == "seashell")
    game.do("tap-menu Panel/Body/Inside/List/Content/gem")
    game.do("wait 0.3")
    game.do("tap-menu Panel/Buttons/Right")
    game.do("wait 0.3")
    s = game.state()
    buttons = {b["set"]: b for b in s["selection"]["buttons"]}
    check("proceeding restarts the game in the new set",
          s["selected"] == "gem" and s["play"]["collectableType"] == "gem" and s["play"]["score"] == 0)
    check("the new set brings its palette, music and icon",
          s["palette"] == "gem" and s["music"]["snapshot"] == "gem" and s["setIcon"] == "ui/icon_gem")
    check("the list marks the new set as selected", buttons["gem"]["selected"] and not buttons["seashell"]["selected"])


def main(binary, cli):
    with tempfile.TemporaryDirectory() as data:
        game = Game(binary, data)
        first_launch(game)
        reread(game)
        game.close()

        write_document(cli, data, "unlocked", {"unlockedTypes": [0], "purchasePoints": 120})
        game = Game(binary, data)
        buy_and_switch(game)
        game.close()


if __name__ == "__main__":
    tally.run(main, sys.argv[1], sys.argv[2])
