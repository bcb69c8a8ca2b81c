#!/usr/bin/env python3
"""The game beside a floor and a peer, in one run on one display (bench/side_by_side.sh builds
them and starts the display). Prints one line per figure and a JSON summary at the end.

usage: side_by_side.py BUILD_DIR FLOOR PEER|- [--quick] [--start-only] [--against OTHER_BUILD_DIR]
  floor: a bare SDL2 window with a GL ES 2 context, cleared every frame (bench/compare/floor.cpp);
         run with --textured it is the textured floor too, which also draws one textured quad a
         frame through one shader program (what any program that draws a picture holds)
  peer:  a small GTK program of ours that idles (bench/compare/peer.c); "-" when GTK is missing
  --against: an earlier build of the game (its twinless, twinless-cli and bench_window) measured
         in the same run as "before", interleaved with this one, for before-and-after figures
  --start-only: the first frames and the memory after start alone, the memory in rounds too
Every game run starts from a returning player's data (every tutorial read); the start-ups are a
returning player's too, whose folder has seen one start before the ones measured (what a start
keeps for the next, such as its sounds, is there).
"""
import ctypes
import json
import os
import re
import signal
import statistics
import subprocess
import sys
import tempfile
import time

TICKS = os.sysconf("SC_CLK_TCK")


def cpu_seconds(pid):
    with open(f"/proc/{pid}/stat") as f:
        fields = f.read().rsplit(")", 1)[1].split()
    return (int(fields[11]) + int(fields[12])) / TICKS  # utime, stime


def resident_mb(pid):
    with open(f"/proc/{pid}/status") as f:
        for line in f:
            if line.startswith("VmRSS:"):
                return int(line.split()[1]) / 1024
    return 0.0


def returning_player(cli):
    data = tempfile.mkdtemp(prefix="twinless-side-")
    seen = {"seenTutorials": [{"seen": True, "tutorialType": t} for t in range(4)], "selectedType": 0}
    subprocess.run([cli, "save", "write", os.path.join(data, "gameData.dat")], input=json.dumps(seen), text=True,
                   check=True, capture_output=True)
    return data


def window_id(title):
    tree = subprocess.run(["xwininfo", "-root", "-tree"], capture_output=True, text=True).stdout
    for line in tree.splitlines():
        match = re.match(r'\s*(0x[0-9a-f]+) "' + re.escape(title) + '"', line)
        if match:
            return int(match.group(1), 16)
    return None


def set_mapped(wid, mapped):
    x11 = ctypes.CDLL("libX11.so.6")
    x11.XOpenDisplay.restype = ctypes.c_void_p
    display = x11.XOpenDisplay(None)
    (x11.XMapWindow if mapped else x11.XUnmapWindow)(ctypes.c_void_p(display), ctypes.c_ulong(wid))
    x11.XFlush(ctypes.c_void_p(display))
    x11.XCloseDisplay(ctypes.c_void_p(display))


def first_frame(command):
    out = subprocess.run(command, capture_output=True, text=True, timeout=60).stdout
    ms = float(re.search(r"first frame presented ([0-9.]+) ms after process start", out).group(1))
    mb = float(re.search(r"resident memory ([0-9.]+) MB", out).group(1))
    return ms, mb


class Running:
    """A program in its window, its output in a file."""

    def __init__(self, command):
        self.log = tempfile.NamedTemporaryFile("w+", prefix="twinless-side-", suffix=".log")
        self.proc = subprocess.Popen(command, stdout=self.log, stderr=subprocess.STDOUT)

    def stop(self):
        self.proc.send_signal(signal.SIGTERM)  # SDL turns it into a quit: the game logs its totals
        try:
            self.proc.wait(timeout=10)
        except subprocess.TimeoutExpired:
            self.proc.kill()
            self.proc.wait()
        self.log.seek(0)
        return self.log.read()


def idle_cpu(programs, seconds):
    """Percent of one core each program used over `seconds`, measured together."""
    before = {name: cpu_seconds(p.proc.pid) for name, p in programs.items()}
    time.sleep(seconds)
    return {name: (cpu_seconds(p.proc.pid) - before[name]) / seconds * 100 for name, p in programs.items()}


def drive_games(binary, data, counts):
    """Plays whole games in the window (wrong taps end them quickly); resident memory after each count."""
    proc = subprocess.Popen([binary, "--drive", "--data-dir", data, "--seed", "5", "--scene", "Game"],
                            stdin=subprocess.PIPE, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)

    def do(command):
        proc.stdin.write(command + "\n")
        proc.stdin.flush()
        return json.loads(proc.stdout.readline())

    def flow():
        return do("state").get("flow")

    memory = {}
    for game in range(1, max(counts) + 1):
        while flow() != "game":
            do("wait 0.2")
        while flow() == "game":
            if "error" in do("tap-twin"):
                do("wait 0.5")
        while flow() != "results":
            do("wait 0.2")
        do("wait 1")
        do("tap Canvas/NavArea/Nav/PlayAgain")
        if game in counts:
            memory[game] = resident_mb(proc.pid)
    do("quit")
    proc.wait(timeout=10)
    return memory


def game_build(build):
    return {"binary": os.path.join(build, "src", "app", "twinless"),
            "cli": os.path.join(build, "src", "app", "twinless-cli"),
            "bench": os.path.join(build, "bench", "bench_window")}


def main(build, floor, peer, quick, against=None, start_only=False):
    games = {"game": game_build(build)}
    if against:
        games["before"] = game_build(against)
    binary, cli = games["game"]["binary"], games["game"]["cli"]
    idle_seconds = 5 if quick else 20
    report = {}

    # Start-up, interleaved: each game's and the floor's first presented frame and memory then.
    floors = {"floor": [floor], "textured floor": [floor, "--textured"]}
    starts = {name: [] for name in list(games) + list(floors)}
    folders = {}
    for name, game in games.items():
        folders[name] = returning_player(game["cli"])
        first_frame([game["binary"], "--data-dir", folders[name], "--exit-after-first-frame"])
    commands = {name: [game["binary"], "--data-dir", folders[name]] for name, game in games.items()}
    commands.update(floors)
    # A start just after another one's exit is slower (the display still tears that window down):
    # each program takes each place in the round in turn, and the rounds are as many as they.
    order = list(commands)
    rounds_of_starts = len(order) * (1 if quick else 2)
    for round_ in range(rounds_of_starts):
        shift = round_ % len(order)
        for name in order[shift:] + order[:shift]:
            starts[name].append(first_frame(commands[name] + ["--exit-after-first-frame"]))
    medians = {name: statistics.median(ms for ms, _ in runs) for name, runs in starts.items()}
    report["first_frame_ms"] = dict(medians, ratio=medians["game"] / medians["floor"])
    if against:
        report["first_frame_ms"]["ratio_before"] = medians["before"] / medians["floor"]
    print("first drawn frame: " + ", ".join(f"{n} {v:.1f} ms" for n, v in medians.items()) +
          " (" + ", ".join(f"{n} {medians[n] / medians['floor']:.2f}x" for n in games) +
          f" the floor; medians of {len(starts['floor'])})")

    # The main menus beside the idle floors and peer, 3 s after they start; with --start-only in
    # as many rounds as the start-ups, else once, going on to the idle main menu.
    def start_all():
        running = {name: Running([game["binary"], "--data-dir", returning_player(game["cli"])])
                   for name, game in games.items()}
        for name, command in floors.items():
            running[name] = Running(command)
        if peer != "-":
            running["peer"] = Running([peer])
        time.sleep(3)
        return running, {name: resident_mb(p.proc.pid) for name, p in running.items()}

    rounds = []
    for _ in range(rounds_of_starts if start_only else 1):
        programs, measured = start_all()
        rounds.append(measured)
        if start_only:
            for p in programs.values():
                p.stop()
    rss = {name: statistics.median(r[name] for r in rounds) for name in rounds[0]}
    report["resident_after_start_mb"] = rss
    print("resident memory after start: " + ", ".join(f"{n} {v:.1f} MB" for n, v in rss.items()) +
          " (" + ", ".join(f"{n} - textured floor = {rss[n] - rss['textured floor']:.1f} MB" for n in games) +
          (f"; medians of {len(rounds)})" if len(rounds) > 1 else ")"))
    if start_only:
        print(json.dumps(report))
        return
    cpu = idle_cpu(programs, idle_seconds)
    report["idle_menu_cpu_percent"] = cpu
    print(f"idle main menu for {idle_seconds} s: " + ", ".join(f"{n} {v:.2f} %" for n, v in cpu.items()) + " of a core")

    for name in games:
        if name != "game":
            programs.pop(name).stop()
    wid = window_id("Twinless")
    if wid is not None:
        set_mapped(wid, False)
        time.sleep(1)
        hidden_cpu = idle_cpu({"game": programs["game"]}, idle_seconds)["game"]
        set_mapped(wid, True)
        time.sleep(1)
    log = programs["game"].stop()
    for name, p in programs.items():
        if name != "game":
            p.stop()
    hid = re.search(r"Window hidden after (\d+) frames presented", log)
    shown = re.search(r"Window shown after (\d+) frames presented", log)
    total = re.search(r"Ran (\d+) frames and presented (\d+)", log)
    if wid is not None and hid and shown and total:
        hidden_frames = int(shown.group(1)) - int(hid.group(1))
        redrawn = int(total.group(2)) - int(shown.group(1))
        report["hidden"] = {"frames_presented": hidden_frames, "cpu_percent": hidden_cpu, "drawn_when_shown": redrawn}
        print(f"hidden window for {idle_seconds} s: {hidden_frames} frames presented, {hidden_cpu:.2f} % of a core; "
              f"{redrawn} frame(s) presented when shown again")
    else:
        print("hidden window: not measured (the window or its log lines were not found)")

    # Play: the window benchmark's ten seconds with a correct tap every half second, the builds in turn.
    plays = {name: [] for name in games}
    for _ in range(1 if quick else 3):
        for name, game in games.items():
            bench = subprocess.run([game["bench"], "--benchmark_filter=PlayPaced", "--benchmark_repetitions=1"],
                                   capture_output=True, text=True).stdout
            plays[name] += [float(v) for v in
                            re.findall(r"PlayPaced/iterations:1/[^\s]*real_time\s.*cpu_percent=([0-9.]+)", bench)]
    report["play_cpu_percent"] = {n: statistics.median(v) for n, v in plays.items() if v}
    print("play at 540x960 with a correct tap every 0.5 s: " +
          ", ".join(f"{n} {v:.1f} %" for n, v in report["play_cpu_percent"].items()) +
          f" of a core (medians of {len(plays['game'])} runs of 10 s)")

    # Memory over many games.
    counts = (2, 4) if quick else (10, 50)
    report["resident_after_games_mb"] = {}
    for name, game in games.items():
        memory = drive_games(game["binary"], returning_player(game["cli"]), counts)
        report["resident_after_games_mb"][name] = memory
        print(f"resident memory after games ({name}): " +
              ", ".join(f"{n} games {v:.1f} MB" for n, v in memory.items()))
    print(json.dumps(report))


if __name__ == "__main__":
    options = sys.argv[4:]
    against = options[options.index("--against") + 1] if "--against" in options else None
    main(sys.argv[1], sys.argv[2], sys.argv[3], "--quick" in options, against, "--start-only" in options)
