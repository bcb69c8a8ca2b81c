#!/usr/bin/env python3
"""The daily game through the headless driver: the same boards for everybody on a date, one result a
day, streaks over a simulated week, the statistics of a scripted series, and the text shared.

usage: daily.py TWINLESS TWINLESS_CLI
Prints one line per check and closes with "daily: N passed, N failed".
"""
import json
import os
import subprocess
import sys
import tempfile

from twinless_driver import Driver, Tally, write_document

tally = Tally("daily")
check = tally.check
ALL_SEEN = {"seenTutorials": [{"seen": True, "tutorialType": t} for t in range(4)], "selectedType": 0,
            "scores": []}
NAV = "Canvas/NavArea/Nav/"


def fresh_folder():
    folder = tempfile.mkdtemp(prefix="twinless-daily-")
    write_document(CLI, folder, "gameData", ALL_SEEN)
    return folder


class Player(Driver):
    def __init__(self, folder, seed):
        super().__init__(GAME, folder, "--seed", str(seed), "--language", "en", strict=True)

    def start_daily(self, date):
        self.do("date " + date)
        self.do("scene MainMenu")
        self.do("tap Canvas/Safe/Buttons/Daily")
        return self.wait_for("game")

    def board(self):
        return [p["values"] for p in self.state()["board"]["pieces"]]

    def find(self, count, wrong_every=0):
        """Finds `count` pieces (a wrong tap before every `wrong_every`-th); the boards seen, the
        first one included."""
        boards = [self.board()]
        for k in range(count):
            if wrong_every and k % wrong_every == wrong_every - 1:
                self.do("tap-twin")
            self.do("tap-unique")
            boards.append(self.board())
        return boards

    def finish(self):
        """Lets the clock run out and steps to the score table; the state there."""
        self.wait_for("results", limit=200)
        for _ in range(3):
            self.do("tap " + NAV + "Next")
            self.do("wait 0.4")
        return self.state()

    def play_daily(self, date, finds):
        self.start_daily(date)
        self.find(finds)
        return self.finish()


def cli_boards(date, count):
    out = subprocess.run([CLI, "daily", "--date", date, "--count", str(count)], capture_output=True, text=True,
                         check=True).stdout.splitlines()
    head = json.loads(out[0])
    return head["set"], [[p["values"] for p in json.loads(line)["pieces"]] for line in out[1:]]


def same_day_same_boards():
    a, b = Player(fresh_folder(), 1), Player(fresh_folder(), 987654321)
    try:
        sa, sb = a.start_daily("2027-01-03"), b.start_daily("2027-01-03")
        check("two devices on the same day play the same set, the day's",
              sa["play"]["collectableType"] == sb["play"]["collectableType"] == "gem" and sa["selected"] == "gem",
              (sa["play"]["collectableType"], sb["play"]["collectableType"]))
        boards_a = a.find(29)
        boards_b = b.find(29, wrong_every=3)  # wrong taps between the finds change nothing
        check("they see the same first 30 boards for the same finds", boards_a == boards_b and len(boards_a) == 30)
        cli_set, cli = cli_boards("2027-01-03", 30)
        check("twinless-cli daily shows the same set and boards", cli_set == "gem" and cli == boards_a)
        next_set, next_boards = cli_boards("2027-01-04", 30)
        check("the next day plays another set and other boards", next_set == "flower" and next_boards != cli)
        b.do("scene MainMenu")
        sb = b.start_daily("2027-01-04")
        check("and a device plays it so on the next day",
              sb["play"]["collectableType"] == "flower" and b.board() == next_boards[0])
    finally:
        a.close()
        b.close()


def second_game_keeps_the_result():
    folder = fresh_folder()
    p = Player(folder, 3)
    try:
        s = p.play_daily("2027-01-03", 6)
        result = s["daily"]["result"]
        check("the first finished game is the day's result",
              result == {"date": "2027-01-03", "set": "gem", "score": 6, "relaxed": False}, result)
        p.do("tap " + NAV + "PlayAgain")
        p.wait_for("game")
        p.find(9)
        s = p.finish()
        check("a second game the same day plays again but leaves the result",
              s["daily"]["result"]["score"] == 6 and s["statistics"]["sets"]["gem"]["games"] == 2,
              s["daily"])
        check("both games count in the statistics and the best scores",
              s["statistics"]["sets"]["gem"] == {"games": 2, "found": 15, "best": 9, "average": 7.5})
        p.do("scene MainMenu")
        p.do("wait 0.6")
        s = p.state()
        check("leaving the daily game gives the player's own set back", s["selected"] == "seashell",
              s["selected"])
        check("the main menu's daily button shows the date and a tick once played",
              s["labels"].get("daily") == "Daily 2027-01-03" and s["daily"].get("ticked") is True,
              (s["labels"], s["daily"]))
    finally:
        p.close()


def a_week_with_a_missed_day():
    p = Player(fresh_folder(), 4)
    try:
        expected = {"2027-01-04": (1, 1), "2027-01-05": (2, 2), "2027-01-06": (3, 3),
                    "2027-01-08": (1, 3), "2027-01-09": (2, 3), "2027-01-10": (3, 3)}
        seen = {}
        for day in sorted(expected):
            s = p.play_daily(day, 2)
            seen[day] = (s["daily"]["streak"], s["daily"]["longestStreak"])
        check("a streak over a week with the fourth day missed: 1 2 3, then 1 2 3",
              seen == expected, seen)
        p.do("date 2027-01-11")
        s = p.state()
        check("a day not played yet keeps yesterday's streak", s["daily"]["streak"] == 3 and
              s["daily"]["result"] is None)
        p.do("date 2027-01-12")
        s = p.state()
        check("a missed day resets it", s["daily"]["streak"] == 0 and s["daily"]["longestStreak"] == 3)
    finally:
        p.close()


def statistics_of_a_series():
    p = Player(fresh_folder(), 5)
    try:
        p.do("scene Game")
        scores = [3, 0, 5, 5, 12]
        for i, score in enumerate(scores):
            if i:
                p.do("tap " + NAV + "PlayAgain")
            p.wait_for("game")
            p.find(score)
            p.finish()
        s = p.state()
        check("statistics after a series equal what the series implies",
              s["statistics"]["games"] == 5 and s["statistics"]["found"] == 25
              and s["statistics"]["sets"] == {"seashell": {"games": 5, "found": 25, "best": 12, "average": 5.0}}
              and s["statistics"]["daily"] == [], s["statistics"])
        p.do("scene MainMenu")
        p.do("tap Canvas/Safe/Buttons/Statistics")
        p.do("wait 0.5")
        s = p.state()
        check("the statistics screen says so",
              s["menus"] == ["StatisticsMenu"]
              and [s["labels"].get(k) for k in ("statsGames", "statsFound", "statsSet", "statsBest", "statsAverage",
                                                "statsStreaks")]
              == ["5", "25", "Seashells", "12", "5.0", "Streak 0 · longest 0"], s["labels"])
    finally:
        p.close()


def the_share_text():
    p = Player(fresh_folder(), 6)
    try:
        p.play_daily("2027-01-02", 1)
        p.do("scene MainMenu")
        s = p.play_daily("2027-01-03", 23)
        check("the daily results offer Share in place of the sets",
              s["menus"][-1] == "GameOverScoreMenu", s["menus"])
        p.do("tap Canvas/Menus/GameOverScoreMenu/Panel/Buttons/Share")
        s = p.state()
        check("the share text says the day, the set, the score and the streak",
              s["share"] == {"text": "Twinless daily 2027-01-03 · Gems · 23 found · 2-day streak",
                             "outcome": "copied"}, s.get("share"))
        check("a copy says so", s["labels"].get("toast") == "Copied", s["labels"])
    finally:
        p.close()


# Thirteen days of daily games before the day of the pictures, one of them missed, and a spread of
# scores in the sets they played.
HISTORY = {
    "sets": [{"type": t, "scores": [{"score": s, "count": c} for s, c in ((2, 1), (5, 3), (8, 4), (11, 2), (17, 1))]}
             for t in range(8)],
    "daily": [{"date": f"2027-01-{d:02d}", "type": (d - 2) % 8, "score": 4 + (d * 7) % 13, "relaxed": False}
              for d in range(1, 14) if d != 6],
}


def screenshots():
    """The main menu with the daily button, the daily results with Share and its toast, the
    statistics with their charts and the pause menu, in a real window at three screen sizes."""
    shots = os.environ.get("TWINLESS_DAILY_SHOTS")
    if not shots:
        return
    os.makedirs(shots, exist_ok=True)
    for width, height in ((540, 960), (1080, 1920), (2532, 1170)):
        folder = fresh_folder()
        write_document(CLI, folder, "statistics", HISTORY)
        size = f"{width}x{height}"
        p = Driver(GAME, folder, "--seed", "8", "--language", "en", "--window", size, mode="--drive", strict=True)
        taken = []

        def shot(name):
            path = os.path.join(shots, f"{name}-{size}.png")
            p.do("screenshot " + path)
            taken.append(path)

        try:
            # Only the pictures are looked at: the frames between them need not be drawn whole.
            p.do("unseen-frames on")
            p.do("date 2027-01-14")
            p.do("wait 0.8")
            shot("menu")
            p.do("tap Canvas/Safe/Buttons/Daily")
            p.wait_for("game")
            for _ in range(8):
                p.do("tap-unique")
            p.wait_for("results", limit=200)
            for _ in range(3):
                p.do("tap " + NAV + "Next")
                p.do("wait 0.6")
            shot("results")
            p.do("tap Canvas/Menus/GameOverScoreMenu/Panel/Buttons/Share")
            p.do("wait 0.3")
            shot("share")
            p.do("scene MainMenu")
            p.do("wait 0.8")
            shot("menu-played")
            p.do("tap Canvas/Safe/Buttons/Statistics")
            p.do("wait 0.5")
            shot("statistics")
            p.do("scene Game")
            p.do("wait 0.5")
            p.do("tap Canvas/Safe/Pause")
            p.do("wait 0.5")
            shot("pause")
        finally:
            p.close()
        check(f"pictures at {size}: menu, results, share, played menu, statistics, pause",
              all(os.path.getsize(path) > 10000 for path in taken) and len(taken) == 6, taken)


def main():
    for run in (same_day_same_boards, second_game_keeps_the_result, a_week_with_a_missed_day,
                statistics_of_a_series, the_share_text, screenshots):
        run()


if __name__ == "__main__":
    GAME, CLI = sys.argv[1], sys.argv[2]
    tally.run(main)
