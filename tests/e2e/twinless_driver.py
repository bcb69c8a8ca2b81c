"""The end-to-end scripts' client of the automation protocol (docs/automation.md), and their tally.

Driver starts `twinless --headless` (or `--drive`, in a window) on a data directory, sends one
command a line and reads the one JSON line that answers it. Tally prints one line per check and
the closing "NAME: N passed, N failed" line that scripts/test.d counts.
"""
import json
import os
import subprocess
import sys


class Driver:
    def __init__(self, binary, data_dir, *options, mode="--headless", strict=False):
        """`strict`: an answer with an error raises AssertionError instead of being returned."""
        self.proc = subprocess.Popen([binary, mode, "--data-dir", data_dir, *options], stdin=subprocess.PIPE,
                                     stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)
        self.strict = strict
        self.heard = []

    def do(self, command):
        """The answer to one command; None once the game has ended (it quit itself)."""
        self.proc.stdin.write(command + "\n")
        self.proc.stdin.flush()
        line = self.proc.stdout.readline()
        if not line:
            return None
        answer = json.loads(line)
        if self.strict and "error" in answer:
            raise AssertionError(command + ": " + answer["error"])
        return answer

    def state(self):
        """The `state` answer; its sounds are added to `heard`."""
        s = self.do("state")
        self.heard.extend(x["sound"] for x in s.get("sounds", []))
        return s

    def take_heard(self):
        """The names of the sounds heard since the last call (a fresh `state` included)."""
        self.state()
        heard, self.heard = self.heard, []
        return heard

    def wait_for(self, condition, limit=60):
        """Steps 0.1 s at a time until `condition(state)` holds (or the loop reaches the stage
        named by a string) and answers that state; fails after `limit` seconds."""
        reached = (lambda s: s.get("flow") == condition) if isinstance(condition, str) else condition
        for _ in range(int(limit * 10)):
            s = self.state()
            if reached(s):
                return s
            self.do("wait 0.1")
        raise AssertionError("never reached " + condition if isinstance(condition, str) else "waited in vain")

    def read_tutorial(self):
        """Pages through the tutorial on top to its end, as a player does."""
        while True:
            s = self.state()
            if "tutorial" not in s:
                return
            self.do("tap-menu Panel/Buttons/" + ("Continue" if s["tutorial"]["continue"] else "Next"))
            self.do("wait 0.25")

    def close(self):
        if self.proc.poll() is None:
            self.do("quit")
        self.proc.wait(timeout=10)


def write_document(cli, data_dir, name, document):
    """Writes a saved document (gameData, playerSettings, CollectionData, unlocked) with the CLI."""
    subprocess.run([cli, "save", "write", os.path.join(data_dir, name + ".dat")], input=json.dumps(document),
                   text=True, check=True, capture_output=True)


def read_document(cli, data_dir, name):
    """A saved document as JSON, or None when the CLI cannot read it."""
    out = subprocess.run([cli, "save", "read", os.path.join(data_dir, name + ".dat")], capture_output=True, text=True)
    return json.loads(out.stdout) if out.returncode == 0 else None


class Tally:
    def __init__(self, name):
        self.name = name
        self.passed = 0
        self.failed = 0

    def check(self, name, condition, detail=""):
        print(("ok   " if condition else "FAIL ") + name + ("" if condition or detail == "" else "  " + str(detail)))
        if condition:
            self.passed += 1
        else:
            self.failed += 1

    def run(self, main, *args):
        """Runs `main(*args)`; a step that fails on its way (a state never reached, a command
        refused) counts as one more failure. Prints the closing line and exits 0 only when
        every check passed."""
        try:
            main(*args)
        except AssertionError as error:
            self.check(str(error), False)
        print(f"{self.name}: {self.passed} passed, {self.failed} failed")
        sys.exit(0 if self.failed == 0 else 1)

    def run_each(self, runs, *args):
        """Runs each of `runs` with `args`; one that cannot finish (anything raised on its way)
        counts as one more failure. Prints the closing line and answers the exit status."""
        for run in runs:
            try:
                run(*args)
            except Exception as error:
                self.check(run.__name__ + " ran", False, error)
        print(f"{self.name}: {self.passed} passed, {self.failed} failed")
        return 1 if self.failed else 0
