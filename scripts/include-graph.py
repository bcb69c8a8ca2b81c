#!/usr/bin/env python3
"""Prints the folder-level include graph of src/ and fails on an include that goes up a layer.

usage: include-graph.py [--root DIR]
The layer order is the table in docs/architecture.md (one row per layer, top first; the folders
of a row in backticks). Each line of output is a folder, the folders it includes and how many
includes go to each; groups of folders that include each other (allowed only inside one row)
and upward includes follow, one per line with the file and line, and make the
exit status 1. A folder of src/ that no row names, or a row naming a folder that does not exist,
is an error too: the table must describe the whole tree.
"""
import argparse
import collections
import pathlib
import re
import sys

INCLUDE = re.compile(r'^\s*#\s*include\s*"([^"]+)"')
TABLE_MARK = "<!-- layers:"


def read_layers(doc):
    """The table's rows, top first: a list of folder lists."""
    lines = doc.read_text().splitlines()
    try:
        start = next(i for i, line in enumerate(lines) if line.startswith(TABLE_MARK))
    except StopIteration:
        sys.exit(f"{doc}: no layer table (a line starting {TABLE_MARK!r})")
    rows = []
    for line in lines[start + 1:]:
        if not line.startswith("|"):
            if rows:
                break
            continue
        cells = [cell.strip() for cell in line.strip().strip("|").split("|")]
        if len(cells) < 2 or cells[0] in ("layer", "") or set(cells[0]) <= {"-", ":"}:
            continue
        folders = re.findall(r"`([^`]+)`", cells[1])
        if folders:
            rows.append(folders)
    return rows


def knots(edges):
    """The strongly connected groups of two or more folders (Tarjan's algorithm)."""
    index, low, stack, on_stack, found = {}, {}, [], set(), []

    def visit(node):
        index[node] = low[node] = len(index)
        stack.append(node)
        on_stack.add(node)
        for other in edges.get(node, ()):
            if other not in index:
                visit(other)
                low[node] = min(low[node], low[other])
            elif other in on_stack:
                low[node] = min(low[node], index[other])
        if low[node] == index[node]:
            group = []
            while True:
                member = stack.pop()
                on_stack.discard(member)
                group.append(member)
                if member == node:
                    break
            if len(group) > 1:
                found.append(group)

    for node in list(edges):
        if node not in index:
            visit(node)
    return found


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--root", default=pathlib.Path(__file__).resolve().parent.parent, type=pathlib.Path)
    root = parser.parse_args().root
    src = root / "src"
    rows = read_layers(root / "docs" / "architecture.md")
    rank = {folder: index for index, row in enumerate(rows) for folder in row}
    # The longest folder name that holds a path decides its folder (platform/core before platform).
    by_length = sorted(rank, key=len, reverse=True)

    def folder_of(relative):
        for folder in by_length:
            if relative == folder or relative.startswith(folder + "/"):
                return folder
        return None

    problems = []
    for folder in rank:
        if not (src / folder).is_dir():
            problems.append(f"the layer table names {folder}, which is not a folder of src/")

    edges = collections.defaultdict(collections.Counter)
    upward = []
    for path in sorted(src.rglob("*")):
        if path.suffix not in (".h", ".cpp") or not path.is_file():
            continue
        relative = path.relative_to(src).as_posix()
        here = folder_of(path.parent.relative_to(src).as_posix())
        if here is None:
            problems.append(f"{relative}: its folder is in no row of the layer table")
            continue
        for number, line in enumerate(path.read_text(errors="replace").splitlines(), 1):
            match = INCLUDE.match(line)
            if not match:
                continue
            target = match.group(1)
            # A name found beside the including file is part of its own folder.
            if (path.parent / target).is_file() and not (src / target).is_file():
                continue
            if not (src / target).is_file():
                continue
            there = folder_of(pathlib.PurePosixPath(target).parent.as_posix())
            if there is None or there == here:
                continue
            edges[here][there] += 1
            if rank[there] < rank[here]:
                upward.append(f"upward: {here} -> {there}  ({relative}:{number} includes {target})")

    for folder in sorted(edges, key=lambda f: (rank[f], f)):
        targets = " ".join(f"{t}({n})" for t, n in sorted(edges[folder].items(), key=lambda i: (rank[i[0]], i[0])))
        print(f"{folder} -> {targets}")
    for knot in knots(edges):
        print("folders that include each other: " + " ".join(sorted(knot, key=lambda f: (rank[f], f))))
    for line in upward + problems:
        print(line)
    if upward or problems:
        print(f"{len(upward)} upward includes, {len(problems)} other problems", file=sys.stderr)
        return 1
    print("no include goes up a layer")
    return 0


if __name__ == "__main__":
    sys.exit(main())
