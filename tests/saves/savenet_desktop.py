#!/usr/bin/env python3
"""Fault injection for the networked saves, on the desktop game: for each way a save server can fail
during start-up, two runs of the game (two whole games each) against a real nginx, after which the
server's documents must hold the progress of every finished game and the progress it held before
(a 404 included: a proxy or a restart answers one for documents the server holds), and the
player's key must not appear in anything the game printed.

usage: savenet_desktop.py TWINLESS [CASE...]
Prints one line per case and closes with "savenet: N passed, N failed".
"""
import concurrent.futures
import random
import http.client
import itertools
import json
import subprocess
import sys
import tempfile
import threading
import time

from save_server import KINDS, Misbehaving, Nginx, ObjectStore, free_port, missing_progress, read_dat

PAGE_ORIGIN = "http://127.0.0.1:8000"

# What the server held before: progress made on another device.
SEED = {
    "unlocked": {"unlockedTypes": [0, 6], "purchasePoints": 9},
    "gameData": {"seenTutorials": [{"seen": True, "tutorialType": t} for t in range(4)], "selectedType": 0,
                 "scores": [{"type": 6, "scores": [12]}]},
}

# How many requests of a run are spoiled: the four loads of a start-up, one retry and the first
# two saves; a request left hanging costs the whole timeout, so those spoil only the start-up.
SPOILED = {"timeout": (4, 0), "drip": (4, 0)}
SPOILED_OTHERWISE = (5, 2)


def run_game(binary, data_dir, address, seed):
    started = time.time()
    done = subprocess.run([binary, "--headless", "--autoplay", "2", "--seed", str(seed), "--data-dir", data_dir,
                           "--save-server", address], capture_output=True, text=True, errors="replace", timeout=180)
    return done, time.time() - started


def local_documents(data_dir):
    documents = {}
    for name in KINDS:
        try:
            documents[name] = read_dat(f"{data_dir}/{name}.dat")
        except FileNotFoundError:
            documents[name] = None
    return documents


def request(port, method, path, body=None, headers=None, source="127.0.0.1"):
    connection = http.client.HTTPConnection("127.0.0.1", port, timeout=10, source_address=(source, 0))
    connection.request(method, path, body=body, headers=headers or {})
    reply = connection.getresponse()
    reply.read()
    connection.close()
    return reply


def server_checks(nginx, objects):
    """What a deployed configuration lets through: (what, passed, detail). OBJECTS: the one in
    front of the object store, which compares every condition; else the files-only one."""
    key = "ab" * 16
    path = f"/saves/{key}/unlocked.php"
    page = {"Origin": PAGE_ORIGIN}
    checks = []
    stored, replaced = (200, 200) if objects else (201, 204)

    def check(what, method, target, status, body=None, headers=None, cors=None):
        reply = request(nginx.port, method, target, body, headers)
        allowed = reply.getheader("Access-Control-Allow-Origin")
        ok = reply.status == status and (cors is None or allowed == cors)
        checks.append((what, ok, f"{method} {target}: {reply.status}, CORS {allowed}"))
        return reply

    check("a document is created", "PUT", path, stored, b"{}", {**page, "If-None-Match": "*"}, PAGE_ORIGIN)
    tag = check("and read back", "GET", path, 200, None, page, PAGE_ORIGIN).getheader("ETag")
    check("a create never replaces it", "PUT", path, 412, b"[]", {**page, "If-None-Match": "*"}, PAGE_ORIGIN)
    if objects:
        # Tags as every client sends them, quoted.
        check("an update naming the copy held does", "PUT", path, replaced, b'{"a":1}',
              {**page, "If-Match": tag}, PAGE_ORIGIN)
        check("an update naming an older copy does not", "PUT", path, 412, b'{"a":2}', {**page, "If-Match": tag},
              PAGE_ORIGIN)
        check("a read naming the copy held is answered 304", "GET", path, 304, None,
              {**page, "If-None-Match": request(nginx.port, "GET", path).getheader("ETag")})
        check("no query reaches the store", "GET", f"/saves/{key}/unlocked.php?acl", 200)
        check("no listing", "GET", f"/saves/{key}/", 404)
    else:
        check("an update does", "PUT", path, replaced, b"{}", page, PAGE_ORIGIN)
        check("a read naming the copy held is answered 304", "GET", path, 304, None,
              {**page, "If-None-Match": request(nginx.port, "GET", path).getheader("ETag")})
    check("the page's preflight", "OPTIONS", path, 204, None,
          {**page, "Access-Control-Request-Method": "PUT", "Access-Control-Request-Headers": "content-type,if-match"},
          PAGE_ORIGIN)
    check("no CORS for another origin", "OPTIONS", path, 204, None, {"Origin": "http://elsewhere.example"}, None)
    check("other names are not found", "PUT", f"/saves/{key}/notes.php", 404, b"{}")
    check("keys of another shape are not found", "PUT", "/saves/AB" + "ab" * 15 + "/unlocked.php", 404, b"{}")
    check("no path outside the keys", "GET", "/saves/../nginx.conf", 404)
    check("no other methods", "DELETE", path, 403)
    check("bodies over 16 MiB are refused", "PUT", path, 413, b" " * ((16 << 20) + 1))
    # One address making key after key: the files-only server counts new key folders (ten at once,
    # then one a minute); the object store every PUT that names no copy it replaces (sixty at
    # once, then one every ten seconds), paced here below the limit of requests a second.
    if objects:
        made = []
        for n in range(64):
            made.append(request(nginx.port, "PUT", f"/saves/{n + 1:032x}/unlocked.php", b"{}",
                                source="127.0.5.1").status)
            time.sleep(0.1)
        first = 60
    else:
        made = [request(nginx.port, "PUT", f"/saves/{n:032x}/unlocked.php", b"{}").status for n in range(1, 13)]
        first = 9
    checks.append(("new keys from one address are limited", made[:first] == [stored] * first and made[-1] == 429,
                   f"{len(made)} new keys: {made.count(stored)} stored, {made.count(429)} answered 429"))
    statuses = [request(nginx.port, "GET", path).status for _ in range(80)]
    checks.append(("an address is slowed down", 429 in statuses, f"80 quick GETs: {statuses.count(429)} answered 429"))
    return checks


NOTE = "The server's copy of your collection could not be read; yours is kept"


def unusable_server_copy(binary, nginx):
    """The server holds JSON that is no collection: the game keeps its own, says so once in the log
    and in the options' save server row, and replaces that copy when the player asks, only then."""
    key = "e" * 32
    nginx.store(key, "gameData", SEED["gameData"])  # every tutorial seen: none holds the game
    nginx.store(key, "CollectionData", {"status": "ok"})
    problems = []
    with tempfile.TemporaryDirectory() as data_dir:
        game = subprocess.Popen([binary, "--headless", "--seed", "3", "--scene", "Game", "--data-dir", data_dir,
                                 "--save-server",
                                 f"{nginx.address()}/saves/{key}"], stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                                stderr=subprocess.PIPE, text=True)

        def do(command):
            game.stdin.write(command + "\n")
            game.stdin.flush()
            return json.loads(game.stdout.readline())

        def pause_texts():
            do("back")
            do("wait 0.3")
            texts = do("state").get("texts", [])
            do("back")
            return texts

        # The loads of a start-up are retried after 1, 2 and 4 s: the third in a row tells.
        deadline = time.time() + 20
        texts = []
        while time.time() < deadline and NOTE not in json.dumps(texts):
            time.sleep(0.5)
            do("wait 0.1")
            texts = pause_texts()
        if NOTE not in json.dumps(texts):
            problems.append(f"the options never said so: {texts}")
        if nginx.document(key, "CollectionData") != {"status": "ok"}:
            problems.append("the server's copy was replaced before the player asked")
        do("back")
        do("wait 0.3")
        button = [e for e in do("interactables")["elements"] if e["path"].endswith("/ReplaceServerCopy")]
        if button:
            do("tap " + button[0]["path"])
        else:
            problems.append("no button to replace the server's copy")
        deadline = time.time() + 10
        while time.time() < deadline and nginx.document(key, "CollectionData") == {"status": "ok"}:
            time.sleep(0.2)
            do("wait 0.1")
        replaced = nginx.document(key, "CollectionData")
        if replaced != {"collectedCollectables": []}:
            problems.append(f"the server's copy was not replaced: {replaced}")
        do("quit")
        _, err = game.communicate(timeout=30)
    told = err.count("copy of CollectionData cannot be read")
    if told != 1:
        problems.append(f"the log told it {told} times")
    return [(("FAIL " if problems else "ok   ") + "unusable server copy: " +
             ("; ".join(problems) or "told once, in the options too, and replaced when asked"), not problems)]


def conditional_put(port, source, key, name, document, tag):
    """One store as a device makes it: a create without TAG, else an update of the copy TAG names.
    (status, the new tag)."""
    connection = http.client.HTTPConnection("127.0.0.1", port, timeout=30, source_address=(source, 0))
    condition = {"If-Match": tag} if tag else {"If-None-Match": "*"}
    connection.request("PUT", f"/saves/{key}/{name}.php", body=json.dumps(document).encode(),
                       headers={"Content-Type": "application/json", **condition})
    reply = connection.getresponse()
    reply.read()
    connection.close()
    return reply.status, reply.getheader("ETag")


def read_copy(port, source, key, name):
    connection = http.client.HTTPConnection("127.0.0.1", port, timeout=30, source_address=(source, 0))
    connection.request("GET", f"/saves/{key}/{name}.php")
    reply = connection.getresponse()
    data = reply.read()
    connection.close()
    if reply.status == 404:
        return None, None
    if reply.status != 200:
        raise RuntimeError(f"a read was answered {reply.status}")
    return json.loads(data), reply.getheader("ETag")


class LoopbackAddresses:
    """Source addresses on the loopback network, one after another for each request, so that the
    per-address limits, which stand for many players, stay out of the way of a test of one."""

    def __init__(self, first, count=500):
        self.addresses = itertools.cycle([f"127.{first}.{n // 250 + 1}.{n % 250 + 1}" for n in range(count)])
        self.lock = threading.Lock()

    def __next__(self):
        with self.lock:
            return next(self.addresses)


class Device:
    """A device of one player as the game's back-end behaves: it keeps what it found, and stores it
    naming the copy it merged with last; a refusal (412, or the 500 the gateway answers a writer
    that lost a race) reads the server's copy, merges and tries again."""

    def __init__(self, store, key, name, addresses):
        self.port, self.key, self.name = store.port, key, name
        self.addresses = addresses
        self.found = set()
        self.tag = None
        self.refused = 0

    def save(self, piece):
        self.found.add(piece)
        answers = []
        for _ in range(50):
            status, tag = conditional_put(self.port, next(self.addresses), self.key, self.name,
                                          {"found": sorted(self.found)}, self.tag)
            if status == 200:
                self.tag = tag
                return
            if status not in (412, 500):
                raise RuntimeError(f"a save was answered {status}")
            self.refused += 1
            answers.append(status)
            # A device that saved just now saves again before this one has read and merged:
            # the one refused waits a moment, as the game does after refusals in a row.
            time.sleep(random.uniform(0, 0.005 * len(answers)))
            server, self.tag = read_copy(self.port, next(self.addresses), self.key, self.name)
            self.found |= set(server["found"]) if server else set()
        raise RuntimeError(f"a save was refused 50 times in a row: {answers}")


def two_devices(store):
    """Two devices of one player over 200 rounds, saving in turn and then at the same time, with a
    storage daemon failing in the middle of the second half: the server ends with the union."""
    key = "7" * 32
    name = "CollectionData"
    source = LoopbackAddresses(1)
    a, b = Device(store, key, name, source), Device(store, key, name, source)
    problems = []
    for round_ in range(100):
        (a if round_ % 2 else b).save(f"turn-{round_}")

    def play(device, label):
        for round_ in range(100):
            device.save(f"{label}-{round_}")
            if label == "a" and round_ == 50:
                store.kill_osd(1)

    started = time.time()
    with concurrent.futures.ThreadPoolExecutor(2) as pool:
        for future in [pool.submit(play, a, "a"), pool.submit(play, b, "b")]:
            future.result()
    seconds = time.time() - started
    store.start_osd(1)
    if not store.healthy():
        problems.append("the placement groups did not recover after the OSD came back")
    server = store.document(key, name) or {"found": []}
    lost = (a.found | b.found) - set(server["found"])
    if lost:
        problems.append(f"{len(lost)} pieces lost: {sorted(lost)[:5]}")
    if len(server["found"]) != 300:
        problems.append(f"the server holds {len(server['found'])} pieces, not 300")
    line = (f"two devices, 200 rounds, one OSD down halfway through: {len(server['found'])} pieces, "
            f"{a.refused + b.refused} refusals merged, the concurrent half in {seconds:.1f} s")
    return [(("FAIL " if problems else "ok   ") + line + ("; " + "; ".join(problems) if problems else ""),
             not problems)]


def game_beside_another_device(binary, store):
    """The game plays while another device of the player keeps storing its progress: the game's
    stores meet 412, read the server's copy, merge and store again; nothing of either is lost."""
    key = "8" * 32
    for name, document in SEED.items():
        store.store(key, name, document)
    problems = []
    points = [1000]
    stop = threading.Event()

    def other_device():
        addresses = LoopbackAddresses(2)
        while not stop.is_set():
            server, tag = read_copy(store.port, next(addresses), key, "unlocked")
            # Like the game, this device keeps the larger of its points and the server's, and
            # earns one more: it never stores fewer points than the copy it read.
            earned = max(points[0], server.get("purchasePoints", 0)) + 1
            document = {**server, "purchasePoints": earned}
            status, _ = conditional_put(store.port, next(addresses), key, "unlocked", document, tag)
            if status == 200:
                points[0] = earned
            stop.wait(0.002)

    with tempfile.TemporaryDirectory() as data_dir:
        other = threading.Thread(target=other_device)
        other.start()
        try:
            done, seconds = run_game(binary, data_dir, f"{store.address()}/saves/{key}", 11)
        finally:
            stop.set()
            other.join()
        if done.returncode != 0 or '"games":2' not in done.stdout:
            problems.append(f"the run failed ({done.returncode}): {done.stdout[-200:]} {done.stderr[-300:]}")
        merged = done.stderr.count("changed meanwhile")
        if merged == 0:
            problems.append("no store of the game was refused: the race was not played")
        server = {name: store.document(key, name) for name in KINDS}
        problems += ["game: " + p for p in missing_progress(server, local_documents(data_dir))]
        problems += ["earlier progress: " + p for p in missing_progress(server, SEED)]
        if server["unlocked"]["purchasePoints"] < points[0]:
            problems.append(f"the other device's points {points[0]} were replaced by "
                            f"{server['unlocked']['purchasePoints']}")
    line = f"the game beside another device: {merged} refused stores read, merged and stored again ({seconds:.1f} s)"
    return [(("FAIL " if problems else "ok   ") + line + ("; " + "; ".join(problems) if problems else ""),
             not problems)]


def unchanged_loads(binary, server, label, key, tagged_stores):
    """One device starting the game again and again: a document nobody changed since the device
    last saw it is answered 304 and kept as the device has it; one another device changed meanwhile
    comes whole and is merged. A server whose stores name no tag (the files-only nginx) leaves the
    device not knowing the tag of what it stored, so there every document a run plays is read whole
    by the next. Also what a read of the game's progress costs either way."""
    for name, document in SEED.items():
        server.store(key, name, document)
    problems = []
    address = f"{server.address()}/saves/{key}"
    with tempfile.TemporaryDirectory() as data_dir:
        kept = []
        for seed in (21, 22, 23):
            done, _ = run_game(binary, data_dir, address, seed)
            if done.returncode != 0 or '"games":2' not in done.stdout:
                problems.append(f"a run failed ({done.returncode}): {done.stderr[-300:]}")
            kept.append(sorted(set(line.split("still holds the ")[1].split()[0]
                                   for line in done.stderr.splitlines() if "still holds the " in line)))
            problems += [f"run {seed}: " + p for p in missing_progress(server_documents(server, key),
                                                                        local_documents(data_dir))]
        # A run's last save may still be on its way (or unanswered) when the game ends: the next
        # run then reads that document whole, so not every run finds a copy it still holds.
        if tagged_stores and not (kept[1] or kept[2]):
            problems.append("no load was answered 304")
        if not tagged_stores and any(kept):
            problems.append("a load was answered 304 for a copy whose tag the device cannot know")
        # Another device buys a set: this device's tag of the unlocks is stale.
        unlocks = server.document(key, "unlocked")
        bought = min(set(range(8)) - set(unlocks["unlockedTypes"]), default=None)
        if bought is None:
            problems.append("the runs bought every set: no set is left for the other device")
        unlocks["unlockedTypes"] = sorted(set(unlocks["unlockedTypes"]) | {bought})
        server.store(key, "unlocked", unlocks)
        done, _ = run_game(binary, data_dir, address, 24)
        if "still holds the unlocked" in done.stderr:
            problems.append("a changed copy was answered 304")
        local = local_documents(data_dir)
        if bought not in (local["unlocked"] or {}).get("unlockedTypes", []):
            problems.append("the other device's set did not reach the device")
        problems += ["last run: " + p for p in missing_progress(server_documents(server, key), local)]
        problems += ["earlier progress: " + p for p in missing_progress(server_documents(server, key), SEED)]
    whole, answered = read_costs(server.port, key)
    line = (f"{label}: loads of unchanged copies answered 304 ({' / '.join(','.join(k) or '-' for k in kept)}); "
            f"a changed one merged; a read costs {whole} whole, {answered} as a 304")
    return [(("FAIL " if problems else "ok   ") + line + ("; " + "; ".join(problems[:4]) if problems else ""),
             not problems)]


def server_documents(server, key):
    return {name: server.document(key, name) for name in KINDS}


def read_costs(port, key, times=21):
    """Bytes and median milliseconds of reading the game's progress whole and as a 304."""
    addresses = LoopbackAddresses(3)

    def read(headers):
        connection = http.client.HTTPConnection("127.0.0.1", port, timeout=30, source_address=(next(addresses), 0))
        started = time.perf_counter()
        connection.request("GET", f"/saves/{key}/gameData.php", headers=headers)
        reply = connection.getresponse()
        data = reply.read()
        seconds = time.perf_counter() - started
        connection.close()
        return reply, len(data), seconds
    reply, _, _ = read({})
    tag = reply.getheader("ETag")
    if reply.status != 200 or not tag:
        return f"nothing ({reply.status}, tag {tag})", "nothing"
    costs = []
    for headers in ({}, {"If-None-Match": tag}):
        samples = []
        for _ in range(times):
            reply, size, seconds = read(headers)
            samples.append(seconds)
        costs.append(f"{reply.status}: {size} B body, {sorted(samples)[times // 2] * 1000:.2f} ms")
    return costs


def two_games(binary, store, rounds=10):
    """Two devices of one player running the game: ROUNDS runs in turn, then ROUNDS at the same
    time; the server ends holding what each device holds."""
    key = "6" * 32
    for name, document in SEED.items():
        store.store(key, name, document)
    problems = []
    started = time.time()
    with tempfile.TemporaryDirectory() as first, tempfile.TemporaryDirectory() as second:
        address = f"{store.address()}/saves/{key}"

        def play(data_dir, seed):
            done = subprocess.run([binary, "--headless", "--autoplay", "1", "--seed", str(seed), "--data-dir",
                                   data_dir, "--save-server", address], capture_output=True, text=True,
                                  errors="replace", timeout=120)
            if done.returncode != 0:
                problems.append(f"a run exited {done.returncode}: {done.stderr[-300:]}")
            return done.stderr.count("changed meanwhile")

        refused = sum(play(first if n % 2 else second, 100 + n) for n in range(rounds))
        with concurrent.futures.ThreadPoolExecutor(2) as pool:
            for n in range(rounds):
                pair = [pool.submit(play, first, 200 + n), pool.submit(play, second, 300 + n)]
                refused += sum(future.result() for future in pair)
        server = {name: store.document(key, name) for name in KINDS}
        for label, data_dir in (("first device", first), ("second device", second)):
            problems += [f"{label}: " + p for p in missing_progress(server, local_documents(data_dir))]
        problems += ["earlier progress: " + p for p in missing_progress(server, SEED)]
    line = (f"two devices running the game, {rounds} runs in turn and {rounds} at once: the server holds both "
            f"({refused} refused stores merged, {time.time() - started:.1f} s)")
    return [(("FAIL " if problems else "ok   ") + line + ("; " + "; ".join(problems[:4]) if problems else ""),
             not problems)]


def two_osds_down(binary, store):
    """Two of the three storage daemons fail: the store can neither read nor write. The game plays
    on the device's copy without an error, and its progress reaches the server once they are back."""
    key = "9" * 32
    for name, document in SEED.items():
        store.store(key, name, document)
    problems = []
    with tempfile.TemporaryDirectory() as data_dir:
        store.kill_osd(0)
        store.kill_osd(2)
        try:
            down, seconds = run_game(binary, data_dir, f"{store.address()}/saves/{key}", 21)
        finally:
            store.start_osd(0)
            store.start_osd(2)
        if down.returncode != 0 or '"games":2' not in down.stdout or '"errors":0' not in down.stdout:
            problems.append(f"with the store down the run failed ({down.returncode}): {down.stdout[-300:]}")
        if not store.healthy():
            problems.append("the placement groups did not recover")
        back, _ = run_game(binary, data_dir, f"{store.address()}/saves/{key}", 22)
        if back.returncode != 0:
            problems.append(f"the run after the store came back failed: {back.stderr[-300:]}")
        server = {name: store.document(key, name) for name in KINDS}
        problems += ["game: " + p for p in missing_progress(server, local_documents(data_dir))]
        problems += ["earlier progress: " + p for p in missing_progress(server, SEED)]
    line = f"two OSDs down: played without an error ({seconds:.1f} s), everything stored once they were back"
    return [(("FAIL " if problems else "ok   ") + line + ("; " + "; ".join(problems) if problems else ""),
             not problems)]


# The faults that leave requests hanging take the whole timeout per run; they run beside the others.
# At most one quick case runs at a time, so nginx's rate limit, which all cases share (one address),
# sees no more than before; the restart stops nginx for everyone and runs alone, last.
HANGING = ("timeout", "drip")


def play_case(binary, nginx, proxy, number, fault):
    """Two runs of the game against FAULT under a player key of its own: (passed, lines to print)."""
    key = f"{number:02x}" * 16
    for name, document in SEED.items():
        nginx.store(key, name, document)
    problems = []
    lines = []
    with tempfile.TemporaryDirectory() as data_dir:
        for run in (1, 2):
            starter = None
            if fault == "restart":
                # The server goes down as the game starts and is back a moment later.
                nginx.stop()
                address = nginx.address()
                starter = threading.Timer(0.8, nginx.start)
            elif fault == "refused":
                port = free_port()
                address = f"http://127.0.0.1:{port}"
                proxy_box = []
                starter = threading.Timer(1.5, lambda: proxy_box.append(Misbehaving(nginx.port, port)))
            else:
                proxy.spoil(fault, *SPOILED.get(fault, SPOILED_OTHERWISE), key)
                address = proxy.address()
            if starter:
                starter.start()
            done, seconds = run_game(binary, data_dir, f"{address}/saves/{key}", 7 + run)
            if starter:
                starter.join()
                if fault == "refused" and proxy_box:
                    proxy_box[0].close()
            if done.returncode != 0:
                problems.append(f"run {run} exited {done.returncode}: {done.stderr[-300:]}")
            if '"games":2' not in done.stdout:
                problems.append(f"run {run} did not finish two games: {done.stdout[-200:]}")
            for stream, text in (("log", done.stderr), ("report", done.stdout)):
                if key in text:
                    line = next(l for l in text.splitlines() if key in l)
                    problems.append(f"run {run}: the key is in the {stream}: {line[:160]}")
            lines.append(f"  {fault} run {run}: {seconds:.1f} s")
        server = {name: nginx.document(key, name) for name in KINDS}
        local = local_documents(data_dir)
        problems += ["game: " + p for p in missing_progress(server, local)]
        problems += ["earlier progress: " + p for p in missing_progress(server, SEED)]
    if problems:
        lines.append(f"FAIL {fault}: " + "; ".join(problems))
        return False, lines
    points = server["unlocked"]["purchasePoints"]
    lines.append(f"ok   {fault}: the server holds every finished game and its earlier progress "
                 f"(points {points}, sets {server['unlocked']['unlockedTypes']})")
    return True, lines


def main():
    binary = sys.argv[1]
    chosen = sys.argv[2:]
    passed = failed = 0
    results = []
    if not chosen:
        files = Nginx(PAGE_ORIGIN)
        try:
            for what, ok, detail in server_checks(files, False):
                print(("ok   " if ok else "FAIL ") + f"files-only server: {what} ({detail})")
                passed, failed = passed + ok, failed + (not ok)
            time.sleep(4)  # the rate limit's bucket drains before the games
            for line, ok in unchanged_loads(binary, files, "files-only server", "5" * 32, False):
                print(line, flush=True)
                passed, failed = passed + ok, failed + (not ok)
        finally:
            files.close()
    try:
        nginx = ObjectStore(PAGE_ORIGIN)
    except RuntimeError as failure:
        print(f"FAIL {failure}")
        print(f"savenet: {passed} passed, {failed + 1} failed")
        return 1
    proxy = None
    try:
        if not chosen:
            for what, ok, detail in server_checks(nginx, True):
                print(("ok   " if ok else "FAIL ") + f"server: {what} ({detail})")
                passed, failed = passed + ok, failed + (not ok)
            time.sleep(4)  # the rate limit's bucket drains before the games
        cases = ["500", "404", "refused", "timeout", "drip", "html", "garbage", "notdoc", "redirect", "oversized",
                 "restart"]
        numbered = [(number, fault) for number, fault in enumerate(cases) if fault in chosen or not chosen]
        proxy = Misbehaving(nginx.port)
        lanes = [[case for case in numbered if case[1] == fault] for fault in HANGING]
        lanes.append([case for case in numbered if case[1] not in HANGING and case[1] != "restart"])

        def play_lane(lane):
            for number, fault in lane:
                results.append(play_case(binary, nginx, proxy, number, fault))
                print("\n".join(results[-1][1]), flush=True)

        with concurrent.futures.ThreadPoolExecutor(len(lanes)) as pool:
            for future in [pool.submit(play_lane, lane) for lane in lanes if lane]:
                future.result()
        extra = [("unchanged", lambda: unchanged_loads(binary, nginx, "gateway", "4" * 32, True)),
                 ("unusable", lambda: unusable_server_copy(binary, nginx)),
                 ("beside", lambda: game_beside_another_device(binary, nginx)),
                 ("devices", lambda: two_devices(nginx)),
                 ("games", lambda: two_games(binary, nginx)),
                 ("down", lambda: two_osds_down(binary, nginx))]
        for name, case in extra:
            if not chosen or name in chosen:
                for line, ok in case():
                    print(line, flush=True)
                    results.append((ok, [line]))
        for number, fault in numbered:
            if fault == "restart":
                results.append(play_case(binary, nginx, proxy, number, fault))
                print("\n".join(results[-1][1]), flush=True)
    finally:
        if proxy:
            proxy.close()
        nginx.close()
    passed += sum(ok for ok, _ in results)
    failed += sum(not ok for ok, _ in results)
    print(f"savenet: {passed} passed, {failed} failed")
    return 0 if failed == 0 else 1


if __name__ == "__main__":
    sys.exit(main())
