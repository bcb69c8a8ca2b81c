#!/usr/bin/env python3
"""Runs the real game over data folders holding things it cannot read, over a folder removed
while it plays, two games at once on one folder, and over a collection long enough to be written
off the main thread.

usage: hostile_files.py TWINLESS TWINLESS_CLI
For each thing planted under a save file's name the game must start at once, stay small, play its
games and save them, and keep the thing aside untouched. Prints one line per check and closes with
"files: N passed, N failed".
"""
import json
import os
import select
import shutil
import stat
import subprocess
import sys
import tempfile

from twinless_driver import Tally

NOBODY = 65534
# Far above what the game needs (about 15 MB), far below what reading a 1 GB file or /dev/zero takes.
MEMORY_LIMIT_KB = 300 * 1024
# A run that takes longer is taken as hanging.
HANG_SECONDS = 60

tally = Tally("files")
check = tally.check


def run_autoplay(binary, data, games, as_nobody=False):
    """Autoplays the games; answers (summary or None, peak memory in KB)."""
    def drop():
        os.setgid(NOBODY)
        os.setuid(NOBODY)
    proc = subprocess.Popen([binary, "--headless", "--autoplay", str(games), "--data-dir", data],
                            stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True,
                            preexec_fn=drop if as_nobody else None)
    ready, _, _ = select.select([proc.stdout], [], [], HANG_SECONDS)
    if not ready:
        proc.kill()
        proc.wait()
        return None, 0
    out = proc.stdout.read()
    _, status, usage = os.wait4(proc.pid, 0)
    if not os.WIFEXITED(status) or os.WEXITSTATUS(status) != 0:
        return None, usage.ru_maxrss
    return json.loads(out.splitlines()[0]), usage.ru_maxrss


def saved_scores(cli, data):
    read = subprocess.run([cli, "save", "read", os.path.join(data, "gameData.dat")], capture_output=True, text=True)
    if read.returncode != 0:
        return None
    return sum(len(entry["scores"]) for entry in json.loads(read.stdout)["scores"])


def aside_copies(data, name):
    return sorted(f for f in os.listdir(data) if f.startswith(name + ".unreadable-"))


def kind(path):
    return stat.S_IFMT(os.lstat(path).st_mode)


def plant_pipe(path):
    os.mkfifo(path, 0o600)


def plant_zero_link(path):
    os.symlink("/dev/zero", path)


def plant_loop(path):
    os.symlink(os.path.basename(path), path)


def plant_gigabyte(path):
    with open(path, "wb") as f:
        f.truncate(1 << 30)


def plant_unopenable(path):
    with open(path, "wb") as f:
        f.write(b"progress the game may not read")
    os.chmod(path, 0)


HOSTILE = [
    ("a pipe", plant_pipe, stat.S_IFIFO),
    ("a link to /dev/zero", plant_zero_link, stat.S_IFLNK),
    ("a link to itself", plant_loop, stat.S_IFLNK),
    ("a 1 GB file", plant_gigabyte, stat.S_IFREG),
    ("a file the game may not open", plant_unopenable, stat.S_IFREG),
]


def hostile_cases(binary, cli):
    for what, plant, kept in HOSTILE:
        with tempfile.TemporaryDirectory() as root:
            data = os.path.join(root, "data")
            os.mkdir(data, 0o700)
            plant(os.path.join(data, "gameData.dat"))
            # Root reads whatever it likes: the game runs as nobody for permissions to hold.
            as_nobody = plant is plant_unopenable and os.geteuid() == 0
            if as_nobody:
                os.chmod(root, 0o755)
                os.chown(data, NOBODY, NOBODY)
                os.chown(os.path.join(data, "gameData.dat"), NOBODY, NOBODY)
            summary, peak = run_autoplay(binary, data, 2, as_nobody)
            check(what + ": the game starts, plays two games and ends", summary is not None and summary["games"] == 2)
            check(what + ": the game stays small (%d KB at most)" % peak, 0 < peak < MEMORY_LIMIT_KB)
            check(what + ": the games are saved", saved_scores(cli, data) == 2)
            copies = aside_copies(data, "gameData.dat")
            check(what + ": the thing is kept aside as it was",
                  len(copies) == 1 and kind(os.path.join(data, copies[0])) == kept)


def planted_temporary_links(binary, cli):
    with tempfile.TemporaryDirectory() as root:
        data = os.path.join(root, "data")
        os.mkdir(data, 0o700)
        victim = os.path.join(root, "victim")
        with open(victim, "w") as f:
            f.write("precious")
        nowhere = os.path.join(root, "not-there")
        # Temporary files carry their writer's process id: these look left by a write of a
        # process that has ended, which the game tidies away (never writing through them).
        ended = subprocess.Popen(["true"])
        ended.wait()
        os.symlink(victim, os.path.join(data, "gameData.dat.tmp-%d" % ended.pid))
        os.symlink(nowhere, os.path.join(data, "unlocked.dat.tmp-%d" % ended.pid))
        summary, _ = run_autoplay(binary, data, 2)
        check("links planted as temporary files: the games are played and saved",
              summary is not None and saved_scores(cli, data) == 2)
        with open(victim) as f:
            check("links planted as temporary files: the file a link leads to is untouched", f.read() == "precious")
        check("links planted as temporary files: nothing is made where a link leads", not os.path.lexists(nowhere))
        check("links planted as temporary files: the saves are files of their own",
              kind(os.path.join(data, "gameData.dat")) == stat.S_IFREG and
              kind(os.path.join(data, "unlocked.dat")) == stat.S_IFREG)
        check("links planted as temporary files: those of ended processes are tidied away",
              not any(".tmp-" in name for name in os.listdir(data)))


def two_games_on_one_folder(binary, cli):
    """Two games started at once on one folder: the second says so and waits for the first, then
    goes on from what the first one saved, so the folder ends with every game of both."""
    with tempfile.TemporaryDirectory() as data:
        runs = [subprocess.Popen([binary, "--headless", "--autoplay", "2", "--seed", str(seed), "--data-dir", data],
                                 stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True) for seed in (3, 4)]
        outputs = [run.communicate(timeout=HANG_SECONDS * 2) for run in runs]
        finished = [json.loads(out.splitlines()[0])["games"] == 2 if out else False for out, _ in outputs]
        check("two games on one folder: both play their games", all(finished))
        waited = [line for _, err in outputs for line in err.splitlines() if "is in use by another Twinless" in line]
        check("two games on one folder: the second says in one line that it waits (%s)" %
              (waited[0] if waited else "no such line"), len(waited) == 1)
        check("two games on one folder: the folder holds the games of both (%s of 4)" % saved_scores(cli, data),
              saved_scores(cli, data) == 4)


def returning_player(cli, data):
    """A returning player, so that no first-time tutorial holds the clock."""
    seen = {"seenTutorials": [{"seen": True, "tutorialType": t} for t in range(4)], "selectedType": 0,
            "scores": [{"type": t, "scores": []} for t in range(8)]}
    subprocess.run([cli, "save", "write", os.path.join(data, "gameData.dat")], input=json.dumps(seen), text=True,
                   check=True, capture_output=True)


class Driver:
    def __init__(self, binary, data):
        self.proc = subprocess.Popen([binary, "--headless", "--data-dir", data, "--seed", "5", "--scene", "Game"],
                                     stdin=subprocess.PIPE, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL,
                                     text=True)

    def do(self, command):
        self.proc.stdin.write(command + "\n")
        self.proc.stdin.flush()
        return json.loads(self.proc.stdout.readline())

    def play_to_results(self):
        """Lets the clock run out; answers the score menu's state."""
        for _ in range(400):
            s = self.do("state")
            if s.get("flow") == "results":
                return s
            self.do("wait 1")
        return None

    def close(self):
        self.do("quit")
        self.proc.wait(timeout=HANG_SECONDS)


def folder_removed_mid_run(binary, cli):
    with tempfile.TemporaryDirectory() as root:
        data = os.path.join(root, "share", "twinless")
        os.makedirs(data)
        returning_player(cli, data)
        game = Driver(binary, data)
        game.do("tap-unique")
        first = game.play_to_results()
        check("folder removed mid-run: the first game ends", first is not None)
        shutil.rmtree(os.path.join(root, "share"))
        game.do("tap Canvas/NavArea/Nav/PlayAgain")
        game.do("wait 2")
        game.do("tap-unique")
        game.do("tap-unique")
        second = game.play_to_results()
        check("folder removed mid-run: the second game ends", second is not None)
        s = game.do("state")
        errors = [line["text"] for line in s.get("log", []) if line["level"] == "error"]
        game.close()
        check("folder removed mid-run: the next save makes it again", os.path.isdir(data))
        check("folder removed mid-run: both games are saved", saved_scores(cli, data) == 2)
        check("folder removed mid-run: no save failed", errors == [])


def stop_signals(binary, cli):
    """SIGINT, SIGTERM and SIGHUP end a run the way quitting does: the game leaves through its
    ordinary way out, which waits for the saves on their way (exit status 128 + the signal), rather
    than dying with them."""
    import signal
    for number in (signal.SIGINT, signal.SIGTERM, signal.SIGHUP):
        with tempfile.TemporaryDirectory() as data:
            returning_player(cli, data)
            game = Driver(binary, data)
            game.do("tap-unique")
            first = game.play_to_results()
            game.proc.send_signal(number)
            try:
                status = game.proc.wait(timeout=HANG_SECONDS)
            except subprocess.TimeoutExpired:
                game.proc.kill()
                status = None
            check("%s: the run ends through its way out, saves flushed (status %s)" % (number.name, status),
                  first is not None and status == 128 + number)
            check("%s: the finished game is saved" % number.name, saved_scores(cli, data) == 1)


def long_collection_saved_at_exit(binary, cli):
    """A collection long enough to be written by the writer thread is saved whole, with the game's
    finds behind it, by the time the game has ended (the unit tests show that the exit waits)."""
    with tempfile.TemporaryDirectory() as data:
        records = [{"collectableType": 1, "collectionElements": [{"type": "GemShape", "value": "dimond"},
                                                                  {"type": "GemColor", "value": "shade%d" % i}]}
                   for i in range(5000)]
        path = os.path.join(data, "CollectionData.dat")
        subprocess.run([cli, "save", "write", path], input=json.dumps({"collectedCollectables": records}),
                       text=True, check=True, capture_output=True)
        summary, _ = run_autoplay(binary, data, 1)
        read = subprocess.run([cli, "save", "read", path], capture_output=True, text=True)
        kept = json.loads(read.stdout)["collectedCollectables"] if read.returncode == 0 else []
        check("a long collection: it is saved whole with the game's finds behind it",
              summary is not None and len(kept) > len(records) and kept[:len(records)] == records)


def main(binary, cli):
    hostile_cases(binary, cli)
    planted_temporary_links(binary, cli)
    two_games_on_one_folder(binary, cli)
    folder_removed_mid_run(binary, cli)
    stop_signals(binary, cli)
    long_collection_saved_at_exit(binary, cli)


if __name__ == "__main__":
    tally.run(main, sys.argv[1], sys.argv[2])
