#!/usr/bin/env python3
"""The whole app through the headless driver: every scene change, the back key, pausing the
application, the options sliders, the collection, the repeat guard of sounds, touch sizes and
scene load times.

usage: app_scenes.py TWINLESS TWINLESS_CLI
Prints one line per check and closes with "app: N passed, N failed".
"""
import json
import subprocess
import sys
import tempfile

from twinless_driver import Driver, Tally, read_document, write_document

ALL_SETS = ["seashell", "gem", "flower", "art", "winter", "cake", "tea", "alien"]
NO_TUTORIALS = [{"seen": True, "tutorialType": t} for t in range(4)]

tally = Tally("app")
check = tally.check
write = write_document
read = read_document


class App(Driver):
    def __init__(self, binary, data_dir, *options):
        super().__init__(binary, data_dir, "--seed", "5", *options)

    @staticmethod
    def sounds(state):
        """The names of the sounds in one `state` answer."""
        return [s["sound"] for s in state["sounds"]]

    def opened(self):
        """Waits out the main menu's opening, so its buttons show."""
        self.do("wait 0.6")
        return self.state()


def progress(selected=0, scores=None):
    return {"seenTutorials": NO_TUTORIALS, "selectedType": selected,
            "scores": scores or [{"type": t, "scores": []} for t in range(8)]}


def scene_changes(binary, cli):
    with tempfile.TemporaryDirectory() as data:
        write(cli, data, "gameData", progress())
        app = App(binary, data)
        s = app.opened()
        check("the app opens on the main menu", s["scene"] == "MainMenu" and s["menus"] == [])
        for button, scene in [("Play", "Game"), ("Collection", "Collection"), ("Credits", "Credits")]:
            app.do("tap Canvas/Safe/Buttons/" + button)
            s = app.state()
            check(f"main menu {button.lower()} loads \"{scene}\" with the positive sound",
                  s["scene"] == scene and "menuPositive" in app.sounds(s))
            app.do("scene MainMenu")
            app.opened()

        app.do("scene Collection")
        app.do("tap Canvas/Safe/Buttons/MainMenu")
        check("the collection's main menu button loads \"MainMenu\"", app.state()["scene"] == "MainMenu")
        app.do("scene Collection")
        app.do("tap Canvas/Safe/Buttons/Play")
        check("the collection's play button loads \"Game\"", app.state()["scene"] == "Game")
        app.do("scene Credits")
        app.do("wait 0.2")  # the same sound within 0.1 s plays once: leave a gap after the last press
        app.do("tap Canvas/Safe/MainMenu")
        s = app.state()
        check("the credits' button loads \"MainMenu\" with the positive sound",
              s["scene"] == "MainMenu" and "menuPositive" in app.sounds(s))
        for scene in ("Collection", "Credits"):
            app.do("scene " + scene)
            app.state()
            app.do("back")
            s = app.state()
            check(f"back in the {scene.lower()} returns to the main menu without a sound",
                  s["scene"] == "MainMenu" and s["sounds"] == [])

        # The game: leaving through the pause menu, straight with no score, asked first with one.
        app.do("scene Game")
        app.wait_for(lambda s: s.get("flow") == "game")
        app.do("back")
        app.do("wait 0.3")
        app.do("tap Canvas/Menus/PauseMenu/Panel/Body/Choices/Home")
        s = app.state()
        check("pause menu home with score 0 goes straight to the main menu", s["scene"] == "MainMenu")
        app.do("scene Game")
        app.wait_for(lambda s: s.get("flow") == "game")
        for _ in range(3):
            app.do("tap-unique")
        app.do("back")
        app.do("wait 0.3")
        app.do("tap Canvas/Menus/PauseMenu/Panel/Body/Choices/Home")
        app.do("wait 0.3")
        s = app.state()
        check("pause menu home with score 3 asks first", s["scene"] == "Game" and s["menus"] == ["PauseMenu", "ColoredWarningMenu"]
              and "ends the game" in s["labels"].get("warning", ""))
        app.do("tap Canvas/Menus/ColoredWarningMenu/Panel/Buttons/Left")
        app.do("wait 0.3")
        s = app.state()
        check("the confirmation's left button returns to the pause menu", s["menus"] == ["PauseMenu"] and s["scene"] == "Game")
        app.do("tap Canvas/Menus/PauseMenu/Panel/Body/Choices/Collection")
        app.do("wait 0.3")
        app.do("tap Canvas/Menus/ColoredWarningMenu/Panel/Buttons/Right")
        s = app.state()
        check("the collection confirmation's right button loads \"Collection\"", s["scene"] == "Collection")

        # The results' score table leads to the collection.
        app.do("scene Game")
        app.wait_for(lambda s: s.get("flow") == "game")
        app.wait_for(lambda s: s.get("flow") == "results")
        app.do("back")
        app.do("wait 0.3")
        app.do("tap Canvas/Menus/PauseMenu/Panel/Body/Choices/Home")
        check("pause menu home during the results needs no confirmation", app.state()["scene"] == "MainMenu")
        app.do("scene Game")
        app.wait_for(lambda s: s.get("flow") == "results")
        for _ in range(3):
            app.do("tap Canvas/NavArea/Nav/Next")
            app.do("wait 0.4")
        app.do("tap Canvas/Menus/GameOverScoreMenu/Panel/Buttons/Collection")
        check("the results' collection button loads \"Collection\"", app.state()["scene"] == "Collection")

        # Quitting: the exit button at once, or the confirmation that back opens.
        app.do("scene MainMenu")
        app.opened()
        app.do("back")
        app.do("wait 0.3")
        s = app.state()
        check("back in the main menu opens the exit confirmation with the positive sound",
              s["menus"] == ["ExitGameMenu"] and "menuPositive" in app.sounds(s))
        app.do("back")
        app.do("wait 0.3")
        s = app.state()
        check("back again closes it with the negative sound", s["menus"] == [] and "menuNegitive" in app.sounds(s))
        app.do("back")
        app.do("wait 0.3")
        answer = app.do("tap Canvas/Menus/ExitGameMenu/Panel/Buttons/Exit")
        app.proc.wait(timeout=10)
        check("the exit confirmation quits the application", answer["ok"] and app.proc.returncode == 0)
        app.close()

        app = App(binary, data)
        app.opened()
        app.do("tap Canvas/Safe/Buttons/Exit")
        app.proc.wait(timeout=10)
        check("the main menu's exit button quits at once", app.proc.returncode == 0)


def back_key_in_game(binary, cli):
    with tempfile.TemporaryDirectory() as data:
        # A first launch: the main rules' tutorial opens over the first game.
        app = App(binary, data, "--scene", "Game")
        s = app.wait_for(lambda s: s.get("menus") == ["TutorialMenu"])
        app.state()
        app.do("back")
        s = app.state()
        check("back while a tutorial is on top leaves the menus to the tutorial (no pause menu)",
              s["menus"] == ["TutorialMenu"] and "menuPositive" not in app.sounds(s))
        app.close()

    with tempfile.TemporaryDirectory() as data:
        write(cli, data, "gameData", progress())
        app = App(binary, data, "--scene", "Game")
        app.wait_for(lambda s: s.get("flow") == "game")
        app.state()
        app.do("back")
        app.do("wait 0.3")
        s = app.state()
        check("back during play opens the pause menu with the positive sound",
              s["menus"] == ["PauseMenu"] and app.sounds(s) == ["menuPositive"] and not s["inputEnabled"])
        app.do("back")
        app.do("wait 0.3")
        s = app.state()
        check("back again closes it with the negative sound", s["menus"] == [] and "menuNegitive" in app.sounds(s)
              and s["inputEnabled"])
        s = app.wait_for(lambda s: s.get("flow") == "results")
        app.do("back")
        app.do("wait 0.3")
        s = app.state()
        check("back in the results with no results menu opens the pause menu", s["menus"] == ["PauseMenu"])
        app.do("back")
        app.do("wait 0.3")
        for _ in range(3):
            app.do("tap Canvas/NavArea/Nav/Next")
            app.do("wait 0.4")
        app.state()
        app.do("back")
        app.do("wait 0.4")
        s = app.state()
        check("back on the score table returns to the pieces-found menu with the negative sound",
              s["menus"] == ["EndMessageMenu", "CollectablesFoundMenu"] and "menuNegitive" in app.sounds(s))
        app.close()



def one_back_press_acts_once(binary, cli):
    """A menu over a tutorial: one back press closes that menu and leaves the tutorial as it was."""
    def back_over_pause_game(app):
        app.do("wait 0.4")
        app.do("pause-app")
        app.do("resume-app")
        app.do("wait 0.4")
        app.do("back")
        app.do("wait 0.4")
        return app.state()

    with tempfile.TemporaryDirectory() as data:
        app = App(binary, data, "--scene", "Game")
        app.wait_for(lambda s: s.get("menus") == ["TutorialMenu"])
        app.do("tap-menu Panel/Buttons/Next")
        s = back_over_pause_game(app)
        check("back over a first-time tutorial closes the pause-game menu and the tutorial keeps its page",
              s["menus"] == ["TutorialMenu"] and s.get("tutorial", {}).get("page") == 1)
        app.close()

    with tempfile.TemporaryDirectory() as data:
        write(cli, data, "gameData", progress())
        app = App(binary, data, "--scene", "Game")
        app.do("wait 0.5")
        app.do("tap Canvas/Safe/HelpButton")
        app.wait_for(lambda s: s.get("tutorialList"))
        app.do("tap-menu Panel/Body/Inside/List/Content/mainGameplay")
        s = back_over_pause_game(app)
        check("back over a reread tutorial closes the pause-game menu and the tutorial stays open",
              s["menus"] == ["TutorialListMenu", "TutorialMenu"])
        app.close()

def pausing_the_application(binary, cli):
    with tempfile.TemporaryDirectory() as data:
        write(cli, data, "gameData", progress())
        write(cli, data, "playerSettings", {"soundVolume": 0.5, "musicVolume": 0.5})
        app = App(binary, data, "--scene", "Game")
        app.wait_for(lambda s: s.get("flow") == "game")
        app.do("pause-app")
        app.do("wait 0.5")
        s = app.state()
        left = s["timeLeft"]
        check("pausing the application opens the pause-game menu", s["menus"] == ["PauseGameMenu"])
        check("the pause-game menu mutes the sound and freezes time",
              s["audio"]["muted"] and s["audio"]["soundVolume"] == 0 and s["audio"]["timeScale"] == 0)
        app.do("wait 3")
        s = app.state()
        check("the timer stands still while it is open", s["timeLeft"] == left and s["flow"] == "game")
        app.do("resume-app")
        app.do("pause-app")
        app.do("pause-app")
        app.do("wait 0.3")
        check("pausing again still shows one pause-game menu", app.state()["menus"] == ["PauseGameMenu"])
        app.do("tap Canvas/Menus/PauseGameMenu/Panel/Buttons/Continue")
        app.do("wait 1")
        s = app.state()
        check("closing it lets time run, brings the sound back and plays the negative sound",
              s["menus"] == [] and s["timeLeft"] < left and not s["audio"]["muted"]
              and s["audio"]["soundVolume"] == 0.625 and s["audio"]["timeScale"] == 1 and "menuNegitive" in app.sounds(s))
        app.close()


def options_sliders(binary, cli):
    with tempfile.TemporaryDirectory() as data:
        write(cli, data, "gameData", progress())
        write(cli, data, "playerSettings", {"soundVolume": 1.0, "musicVolume": 1.0})
        app = App(binary, data, "--scene", "Game")
        app.wait_for(lambda s: s.get("flow") == "game")
        app.do("back")
        app.do("wait 0.3")
        app.state()
        options = "Canvas/Menus/PauseMenu/Panel/Body/Options/"
        app.do("tap-at " + options + "Sound/Slider 0.25 0.5")
        s = app.state()
        saved = read(cli, data, "playerSettings")
        check("the sound slider writes playerSettings.dat", saved and abs(saved["soundVolume"] - 0.25) < 0.02)
        check("the audio manager applies the sound volume at once (1.25 dampening)", abs(s["audio"]["soundVolume"] - 0.3125) < 0.02)
        check("the sound slider plays a sample", "correctSelection" in app.sounds(s))
        app.do("tap-at " + options + "Music/Slider 0 0.5")
        s = app.state()
        saved = read(cli, data, "playerSettings")
        check("the music slider at 0 writes playerSettings.dat and silences the music",
              saved and saved["musicVolume"] == 0 and s.get("music", {}).get("musicVol") == -80)
        app.do("tap-at " + options + "Sound/Slider 0 0.5")
        s = app.state()
        check("the sound slider at 0 silences the effects", s["audio"]["soundVolume"] == 0
              and read(cli, data, "playerSettings")["soundVolume"] == 0)
        app.close()

        app = App(binary, data, "--scene", "Game")
        app.wait_for(lambda s: s.get("flow") == "game")
        app.do("back")
        app.do("wait 0.3")
        app.state()
        app.do("wait 0.2")
        s = app.state()
        check("the sliders open at the saved volumes, saving nothing and playing nothing",
              s["audio"]["soundVolume"] == 0 and "correctSelection" not in app.sounds(s))
        app.close()


def a_sound_again_a_tenth_later_is_refused(binary, cli):
    """A sound requested again exactly 0.1 s (six frames) after its previous request stays silent,
    early in a run and late in it; seven frames later it plays."""
    with tempfile.TemporaryDirectory() as data:
        write(cli, data, "gameData", progress())
        app = App(binary, data, "--scene", "Collection")
        app.do("tap Canvas/Safe/Header/Next")  # gem, locked, and no points to unlock it
        for at in (3, 100):
            app.do(f"wait {at - app.state()['time']}")
            for sound, button in [("menuInvalid", "Canvas/Safe/BoardHolder/Unlock/UnlockButton"),
                                  ("menuPositive", "Canvas/Safe/Header/Next")]:
                heard = []
                # A tap's frame hears the request, so "frames N" between two taps is a gap of N + 1.
                for gap in (6, 6, 7, 6):
                    app.do("tap " + button)
                    heard.append(sound in app.sounds(app.state()))
                    app.do(f"frames {gap - 1}")
                app.do("tap " + button)
                heard.append(sound in app.sounds(app.state()))
                check(f"{sound} again after 0.1 s is refused, after 0.117 s it plays (from {at} s)",
                      heard == [True, False, False, True, False], heard)
        app.close()


def settings_with_a_volume_left_out(binary, cli):
    """A settings document that leaves a volume out plays it at the default, as a new player hears
    it, never silenced; `save check` names the members filled in."""
    with tempfile.TemporaryDirectory() as fresh:
        heard = App(binary, fresh)
        heard.do("frames 2")
        s = heard.state()
        default = (s["audio"]["soundVolume"], s["music"]["musicVol"])
        heard.close()
    for given, filled in [({"soundVolume": 0.3}, ["musicVolume"]), ({"musicVolume": 0.8}, ["soundVolume"]),
                          ({}, ["soundVolume", "musicVolume"])]:
        with tempfile.TemporaryDirectory() as data:
            write(cli, data, "playerSettings", given)
            out = subprocess.run([cli, "save", "check", data], capture_output=True, text=True).stdout
            line = next(json.loads(x) for x in out.splitlines() if '"playerSettings"' in x)
            check(f"save check names the volumes {given} leaves out", line.get("filled") == filled, line)
            app = App(binary, data)
            app.do("frames 2")
            s = app.state()
            check(f"{given} plays at the default volumes", (s["audio"]["soundVolume"], s["music"]["musicVol"]) == default,
                  (s["audio"], s["music"], default))
            app.close()


def collection(binary, cli):
    with tempfile.TemporaryDirectory() as data:
        write(cli, data, "gameData", progress(selected=1))
        write(cli, data, "unlocked", {"unlockedTypes": [0, 1], "purchasePoints": 160})
        aliens = ["goobert", "mog", "slorp", "nordle", "ouilet", "floot"]
        write(cli, data, "CollectionData", {"collectedCollectables": [
            {"collectableType": 7, "collectionElements": [{"type": "AlienType", "value": a}]} for a in aliens] + [
            {"collectableType": 1, "collectionElements": [{"type": "GemShape", "value": "oval"}, {"type": "GemColor", "value": "ruby"}]}]})
        app = App(binary, data, "--scene", "Collection")
        app.do("frames 2")
        s = app.state()
        c = s["collection"]
        check("the collection opens on the selected set with its title, palette and effect",
              c["shown"] == "gem" and s["labels"]["collectionTitle"] == "Gems" and c["effect"] == "gem"
              and s.get("palette") in (None, "gem"))
        check("found pieces are drawn, the others locked, and no medal",
              c["pieces"] == 16 and c["lockedPieces"] == 15 and not c["medal"] and c["gridShown"] and not c["unlockPanel"])
        seen = []
        for _ in range(8):
            app.do("tap Canvas/Safe/Header/Next")
            app.do("wait 0.2")
            seen.append(app.state()["collection"]["shown"])
        check("the next arrow passes through every set and comes back", seen == ALL_SETS[2:] + ALL_SETS[:2])
        app.do("tap Canvas/Safe/Header/Previous")
        s = app.state()
        check("the previous arrow goes back one set, with the positive sound",
              s["collection"]["shown"] == "seashell" and "menuPositive" in app.sounds(s))
        app.do("tap Canvas/Safe/Header/Previous")
        c = app.state()["collection"]
        check("a set with every piece found shows the medal", c["shown"] == "alien" and c["medal"] and c["lockedPieces"] == 0)
        check("a locked set shows the unlock panel instead of its grid", c["unlockPanel"] and not c["gridShown"])
        app.do("tap Canvas/Safe/Header/Previous")
        s = app.state()
        check("the unlock panel shows the cost as a bare number and the points",
              s["collection"]["shown"] == "tea" and s["labels"]["unlockCost"].isdigit() and s["labels"]["unlockPoints"] == "Points: 160")
        cost = int(s["labels"]["unlockCost"])
        app.do("tap Canvas/Safe/BoardHolder/Unlock/UnlockButton")
        s = app.state()
        check("unlocking plays the unlock sound, spends the points and redraws the same set unlocked",
              cost <= 160 and "menuUnlock" in app.sounds(s) and s["points"] == 160 - cost and "tea" in s["unlocked"]
              and s["collection"]["shown"] == "tea" and s["collection"]["gridShown"] and not s["collection"]["unlockPanel"])
        saved = read(cli, data, "unlocked")
        check("the unlock is saved in unlocked.dat", saved and 6 in saved["unlockedTypes"])
        for _ in range(8):
            s = app.state()
            if s["collection"]["unlockPanel"] and int(s["labels"]["unlockCost"]) > s["points"]:
                break
            app.do("tap Canvas/Safe/Header/Previous")
            app.do("wait 0.2")
        before = app.state()
        app.do("tap Canvas/Safe/BoardHolder/Unlock/UnlockButton")
        s = app.state()
        invalid = [x for x in s["sounds"] if x["sound"] == "menuInvalid"]
        check("with too few points the unlock plays the invalid sound at half volume and changes nothing",
              invalid and invalid[0]["volume"] == 0.5 and s["points"] == before["points"]
              and s["unlocked"] == before["unlocked"] and s["collection"]["unlockPanel"])
        app.do("tap Canvas/Safe/Buttons/Scores")
        app.do("wait 0.3")
        check("the scores button opens the score menu of every set", app.state()["menus"] == ["CollectableScoreMenu"])
        app.close()



def a_lost_unlock_list(binary, cli):
    """An unlock document whose list of sets is missing or empty: seashell is unlocked and no screen
    asks its price."""
    for name, unlocked in [("missing", {"purchasePoints": 60}), ("empty", {"unlockedTypes": [], "purchasePoints": 60})]:
        with tempfile.TemporaryDirectory() as data:
            write(cli, data, "gameData", progress())
            write(cli, data, "unlocked", unlocked)
            app = App(binary, data, "--scene", "Game")
            app.do("frames 2")
            errors = [line for line in app.state()["log"] if line["level"] == "error"]
            app.do("tap Canvas/Safe/SetButton")
            for _ in range(20):  # the buttons appear one by one, 0.05 s apart
                app.do("wait 0.1")
                s = app.state()
                errors += [line for line in s["log"] if line["level"] == "error"]
                if not s.get("selection", {}).get("makingButtons", True):
                    break
            buttons = s.get("selection", {}).get("buttons", [])
            check(f"with the unlock list {name}, the set selection lists the eight sets, seashell to select and "
                  "the others priced", [b["set"] for b in buttons] == ALL_SETS and buttons[0]["kind"] == "select"
                  and all(b["kind"] == "unlock" and b["cost"].isdigit() for b in buttons[1:])
                  and s["unlocked"] == ["seashell"])
            app.do("scene Collection")
            app.do("frames 2")
            s = app.state()
            errors += [line for line in s["log"] if line["level"] == "error"]
            c = s["collection"]
            check(f"with the unlock list {name}, the collection shows the seashells' grid and no unlock panel",
                  c["shown"] == "seashell" and c["gridShown"] and c["pieces"] > 0 and not c["unlockPanel"])
            check(f"with the unlock list {name}, no screen logs an error", not errors)
            for line in errors:
                print("     logged: " + line["text"])
            app.close()

def touch_sizes(binary, cli):
    """Walks the scenes and menus at the 540 x 960 reference and measures every element a finger presses."""
    small = []
    walked = set()

    def measure(app, where):
        for e in app.do("interactables")["elements"]:
            walked.add(e["path"])
            if e["width"] < 48 or e["height"] < 48:
                small.append(f"{where}: {e['path']} {e['width']}x{e['height']}")

    with tempfile.TemporaryDirectory() as data:
        write(cli, data, "gameData", progress(selected=1))
        write(cli, data, "unlocked", {"unlockedTypes": [0, 1], "purchasePoints": 40})
        app = App(binary, data)
        app.do("screen 540 960")
        app.opened()
        measure(app, "main menu")
        app.do("back")
        app.do("wait 0.3")
        measure(app, "exit confirmation")
        app.do("scene Credits")
        measure(app, "credits")
        app.do("scene Collection")
        app.do("frames 2")
        measure(app, "collection")
        app.do("tap Canvas/Safe/Header/Next")
        measure(app, "collection, a locked set")
        app.do("tap Canvas/Safe/Buttons/Scores")
        app.do("wait 0.3")
        measure(app, "score menu")
        app.do("scene Game")
        s = app.wait_for(lambda s: s.get("flow") == "game")
        measure(app, "game")
        app.do("tap-unique")
        app.do("back")
        app.do("wait 0.3")
        measure(app, "pause menu")
        app.do("tap Canvas/Menus/PauseMenu/Panel/Body/Choices/Home")
        app.do("wait 0.3")
        measure(app, "leave confirmation")
        app.do("back")
        app.do("back")
        app.do("wait 0.3")
        app.do("pause-app")
        app.do("wait 0.3")
        measure(app, "pause-game menu")
        app.do("tap Canvas/Menus/PauseGameMenu/Panel/Buttons/Continue")
        app.wait_for(lambda s: s.get("flow") == "results")
        for menu in range(3):
            measure(app, f"results {menu}")
            app.do("tap Canvas/NavArea/Nav/Next")
            app.do("wait 0.4")
        measure(app, "results score table")
        app.close()
    check(f"every button and slider of {len(walked)} walked is at least 48 x 48 px at 540 x 960", not small)
    for line in small:
        print("     too small: " + line)


def load_times(binary):
    with tempfile.TemporaryDirectory() as data:
        app = App(binary, data)
        medians = {}
        for scene in ("MainMenu", "Game", "Collection", "Credits"):
            medians[scene] = app.do(f"load-time {scene} 15")["median_ms"]
        app.close()
    print("     scene load, request to first frame, median of 15: " +
          ", ".join(f"{k} {v:.2f} ms" for k, v in medians.items()))
    check("every scene loads in at most 50 ms (median)", all(v <= 50 for v in medians.values()))


def main(binary, cli):
    scene_changes(binary, cli)
    back_key_in_game(binary, cli)
    one_back_press_acts_once(binary, cli)
    pausing_the_application(binary, cli)
    options_sliders(binary, cli)
    settings_with_a_volume_left_out(binary, cli)
    collection(binary, cli)
    a_sound_again_a_tenth_later_is_refused(binary, cli)
    a_lost_unlock_list(binary, cli)
    touch_sizes(binary, cli)
    load_times(binary)


if __name__ == "__main__":
    tally.run(main, sys.argv[1], sys.argv[2])
