"""Holds docs/automation.md to the game it describes, so that the page stays true as scenes gain nodes
and `state` gains members.

A tour of headless runs opens every scene and menu the page names; after each step it reads the
node tree (`nodes`) and `state`. Then:
  - every node path the page names exists in its scene (the "### "SCENE"" section it stands under;
    a path elsewhere in some scene),
  - every command `help` lists is in the page's command tables, and every command there is real,
  - every member `state` reported on the tour, at any depth, and every label name is documented.

Usage: docs_check.py TWINLESS TWINLESS_CLI DOC. Last line "docs: N passed, N failed".
"""
import json
import os
import re
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from twinless_driver import Driver, Tally, write_document  # noqa: E402

HERE = "tests/e2e/docs_check.py"

# Members whose keys are data, not names: a label's name, a piece's enumerations, a set's name.
# Their values are still checked below them.
KEYED_BY_DATA = {("labels",), ("board", "pieces", "values"), ("gallery", "pieces", "values"),
                 ("access", "relaxedScores"), ("statistics", "sets")}

SETS = ["seashell", "gem", "flower", "art", "winter", "cake", "tea", "alien"]


def returning_player(cli, data, points=120):
    """Every tutorial read and `points` to spend, so that no tutorial interrupts the tour."""
    write_document(cli, data, "gameData", {"seenTutorials": [{"seen": True, "tutorialType": t} for t in range(4)],
                                           "selectedType": 0, "scores": []})
    write_document(cli, data, "unlocked", {"unlockedTypes": [0], "purchasePoints": points})


# The tour: each visit is a fresh run, (name, options, whether the player returns, steps). A step
# is a command, or READ: page through the tutorial on top to its end.
READ = "read the tutorial"
TOUR = [
    ("the main menu, its statistics and its exit question", ["--scene", "MainMenu"], True,
     ["wait 0.5", "tap Canvas/Safe/Buttons/Statistics", "wait 0.5", "tap-menu Panel/Buttons/Close", "wait 0.5",
      "back"]),
    ("the collection", ["--scene", "Collection"], True,
     ["wait 0.5", "tap Canvas/Safe/Header/Next", "wait 0.5", "tap Canvas/Safe/Buttons/Scores", "wait 0.5"]),
    ("the credits", ["--scene", "Credits"], False, ["wait 0.5"]),
    ("the galleries", ["--scene", "MainMenu"], False,
     ["scene Gallery-seashell", "frames 5", "scene Gallery-all", "frames 5"]),
    ("a first game's tutorials", ["--scene", "Game"], False,
     ["wait 2", "tap-menu Panel/Buttons/Next", "wait 0.5", READ, "tap Canvas/Safe/HelpButton", "wait 0.5",
      "tap-menu Panel/Body/Inside/List/Content/mainGameplay", "wait 0.5", READ, "wait 0.5",
      "tap-menu Panel/Buttons/Close", "wait 0.5"]),
    ("a daily game and its results", ["--scene", "MainMenu"], True,
     ["wait 0.5", "tap Canvas/Safe/Buttons/Daily", "wait 1.6", "tap-unique", "wait 25", "wait 1",
      "tap Canvas/NavArea/Nav/Next", "wait 1", "tap Canvas/NavArea/Nav/Next", "wait 1",
      "tap Canvas/NavArea/Nav/Next", "wait 1", "tap-menu Panel/Buttons/Share", "wait 0.3"]),
    ("a returning player's game, its menus and its results", ["--scene", "Game"], True,
     ["wait 1.6", "tap-unique", "wait 0.1", "tap-twin", "wait 0.1",
      "tap Canvas/Safe/Pause", "wait 0.5", "tap-menu Panel/Body/Choices/Access", "wait 0.5", "back", "wait 0.5",
      "tap-menu Panel/Buttons/Resume", "wait 0.5",
      "tap Canvas/Safe/SetButton", "wait 0.5", "tap-menu Panel/Body/Inside/List/Content/gem", "wait 0.3",
      "tap-menu Panel/Body/Inside/List/Content/gem", "wait 0.3",
      "tap-menu Panel/Buttons/Left", "wait 0.3", "tap-menu Panel/Buttons/Close", "wait 0.5",
      "pause-app", "resume-app", "wait 0.5", "tap-menu Panel/Buttons/Continue", "wait 0.5",
      "wait 25", "wait 1", "tap Canvas/NavArea/Nav/Next", "wait 1", "tap Canvas/NavArea/Nav/Next", "wait 1",
      "tap Canvas/NavArea/Nav/Next", "wait 1"]),
]


def tour(binary, cli, tally):
    """Runs the tour; answers {scene: set of node paths}, the `state` answers, the commands of
    `help`. A step answered with an error fails: the tour no longer goes where it went."""
    nodes, states, commands = {}, [], set()
    for name, options, returning, steps in TOUR:
        with tempfile.TemporaryDirectory() as data:
            if returning:
                returning_player(cli, data)
            game = Driver(binary, data, "--seed", "3", "--language", "en", *options)
            try:
                if not commands:
                    commands = {c["command"] for c in game.do("help")["commands"]}
                failures = []
                for step in ["frames 1"] + steps:
                    if step == READ:
                        game.read_tutorial()
                        answer = {"ok": True}
                    else:
                        answer = game.do(step)
                    if answer is None or "error" in answer:
                        failures.append(f"{step}: {answer and answer['error']}")
                    state = game.do("state")
                    states.append((state["scene"], state))
                    seen = nodes.setdefault(state["scene"], set())
                    seen.update(n["path"] for n in game.do("nodes")["nodes"])
                tally.check(f"the tour's visit to {name} took every step", not failures,
                            "; ".join(failures) + f" (update the visit in {HERE})")
            finally:
                game.close()
    return nodes, states, commands


def tables(doc):
    """Every table of the page: (its header cells, its rows as lists of cells)."""
    found, lines = [], doc.splitlines()
    i = 0
    while i < len(lines):
        if lines[i].startswith("|") and i + 1 < len(lines) and re.match(r"^\|[-| ]+\|$", lines[i + 1]):
            header = [c.strip() for c in lines[i].strip("|").split("|")]
            rows = []
            i += 2
            while i < len(lines) and lines[i].startswith("|"):
                rows.append([c.strip() for c in re.split(r"(?<!\\)\|", lines[i].strip().strip("|"))])
                i += 1
            found.append((header, rows))
        else:
            i += 1
    return found


def ticked(text):
    """The code spans of the text, line by line (a span never runs over a line here), fenced blocks
    left out."""
    spans, fenced = [], False
    for line in text.splitlines():
        if line.startswith("```"):
            fenced = not fenced
        elif not fenced:
            spans += re.findall(r"`([^`]+)`", line)
    return spans


def documented_paths(doc):
    """The node paths the page names, each with the scene section it stands under (None before
    the first), as regular expressions: SET, TUTORIAL and the like stand for any name, CellN for
    any number. `.../A/B` continues the path before it: from A where A is in it, else in place of
    as many of its last names."""
    scene, previous, found = None, None, []
    for line in doc.splitlines():
        heading = re.match(r"^### (.*)", line)
        if heading:
            scene = re.findall(r'"([^"]+)"', heading.group(1)) or None
            previous = None
            continue
        if line.startswith("## "):
            scene, previous = None, None
        for word in ticked(line):
            if " " in word:
                continue
            if word.startswith("Canvas/") or word == "Canvas":
                path = word
            elif word.startswith(".../") and previous:
                rest, before = word[4:].split("/"), previous.split("/")
                if rest[0] in before:
                    at = len(before) - 1 - before[::-1].index(rest[0])
                    path = "/".join(before[:at] + rest)
                else:
                    path = "/".join(before[:len(before) - len(rest)] + rest)
            else:
                continue
            previous = path
            found.append((scene, path))
    return found


def path_pattern(path):
    parts = []
    for name in path.split("/"):
        name = re.escape(name)
        name = re.sub(r"Cell N|CellN", r"Cell[0-9]+", name)
        name = re.sub(r"[A-Z]{2,}", "[^/]+", name)
        parts.append(name)
    return re.compile("/".join(parts) + "$")


def scene_names(heading_scenes):
    """The scenes of a section heading: "Gallery-SET" is each set's gallery."""
    names = []
    for name in heading_scenes:
        names += [name.replace("SET", s) for s in SETS] if "SET" in name else [name]
    return names


def check_paths(doc, nodes, tally):
    missing = []
    for scene, path in documented_paths(doc):
        pattern = path_pattern(path)
        where = scene_names(scene) if scene else list(nodes)
        if not any(pattern.match(p) for s in where for p in nodes.get(s, ())):
            section = f'the "{scene[0]}" section' if scene else "a section before the scenes"
            missing.append(f"{path} ({section})")
    tally.check("every node path docs/automation.md names exists in its scene", not missing,
                "no such node: " + ", ".join(missing) +
                f"; mend the path in docs/automation.md, or add the steps that show it to the tour in {HERE}")


def check_commands(doc, commands, tally):
    listed = set()
    for header, rows in tables(doc):
        if header and header[0] == "command":
            for row in rows:
                listed.update(word.split()[0] for word in ticked(row[0]))
    undocumented = sorted(commands - listed)
    tally.check("every command `help` lists is documented", not undocumented,
                "not in a command table of docs/automation.md: " + ", ".join(undocumented) +
                " (add a row to the table of the part that adds it)")
    unknown = sorted(listed - commands)
    tally.check("every command documented is one `help` lists", not unknown,
                "docs/automation.md documents commands the game does not have: " + ", ".join(unknown))


def member_rows(doc):
    """{name: [row text]} for every row of the page's state tables (first column "member")."""
    rows = {}
    for header, body in tables(doc):
        if header and header[0] == "member":
            for row in body:
                for name in ticked(row[0]):
                    rows.setdefault(name, []).append(" | ".join(row))
    return rows


def key_paths(value, path=()):
    """Every member path of a state answer: objects' keys, lists looked through."""
    if isinstance(value, list):
        for item in value:
            yield from key_paths(item, path)
    elif isinstance(value, dict):
        for key, item in value.items():
            if path in KEYED_BY_DATA:
                yield from key_paths(item, path)
            else:
                yield path + (key,), isinstance(item, dict)
                yield from key_paths(item, path + (key,))


def documented(keys, is_object, rows, doc_words):
    """A member is documented when one of its names has a row of its own that names every name
    below it (`name` or "name"), and every name above that row's is named in the page. A member
    that holds members may instead be named in the page's text, with a table of its members."""
    for i, key in enumerate(keys):
        for row in rows.get(key, []):
            below = keys[i + 1:]
            if all(f"`{k}`" in row or f'"{k}"' in row for k in below) and all(k in doc_words for k in keys[:i]):
                return True
    return is_object and all(k in doc_words for k in keys)


def check_members(doc, states, tally):
    rows, words = member_rows(doc), set(ticked(doc))
    missing, labels = {}, {}
    for scene, state in states:
        for keys, is_object in key_paths(state):
            if not documented(keys, is_object, rows, words):
                missing.setdefault(".".join(keys), scene)
        for label in state.get("labels", {}):
            if label not in words:
                labels.setdefault(label, scene)
    tally.check("every member `state` reports is documented", not missing,
                "; ".join(f"{member} (seen in {scene})" for member, scene in sorted(missing.items())) +
                ": add a row to the state tables of docs/automation.md whose first cell is the member "
                "(or the member above it, naming this one in its meaning)")
    tally.check("every label `state` reports is documented", not labels,
                ", ".join(f"{label} (in {scene})" for label, scene in sorted(labels.items())) +
                ": name each label, `NAME`, among its scene's labels in docs/automation.md")


def main():
    binary, cli, doc_path = sys.argv[1:4]
    with open(doc_path, encoding="utf-8") as f:
        doc = f.read()
    tally = Tally("docs")
    nodes, states, commands = tour(binary, cli, tally)
    check_paths(doc, nodes, tally)
    check_commands(doc, commands, tally)
    check_members(doc, states, tally)
    print(f"docs: {tally.passed} passed, {tally.failed} failed")
    sys.exit(0 if tally.failed == 0 else 1)


if __name__ == "__main__":
    main()
