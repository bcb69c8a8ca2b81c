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
import http.client
import json
import subprocess
import sys
import tempfile
import threading
import time

from save_server import KINDS, Misbehaving, Nginx, free_port, missing_progress, read_dat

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


def request(port, method, path, body=None, headers=None):
    connection = http.client.HTTPConnection("127.0.0.1", port, timeout=10)
    connection.request(method, path, body=body, headers=headers or {})
    reply = connection.getresponse()
    reply.read()
    connection.close()
    return reply


def server_checks(nginx):
    """What the deployed configuration lets through: (what, passed, detail)."""
    key = "ab" * 16
    path = f"/saves/{key}/unlocked.php"
    page = {"Origin": PAGE_ORIGIN}
    checks = []

    def check(what, method, target, status, body=None, headers=None, cors=None):
        reply = request(nginx.port, method, target, body, headers)
        allowed = reply.getheader("Access-Control-Allow-Origin")
        ok = reply.status == status and (cors is None or allowed == cors)
        checks.append((what, ok, f"{method} {target}: {reply.status}, CORS {allowed}"))

    check("a document is created", "PUT", path, 201, b"{}", {**page, "If-None-Match": "*"}, PAGE_ORIGIN)
    check("and read back", "GET", path, 200, None, page, PAGE_ORIGIN)
    check("a create never replaces it", "PUT", path, 412, b"[]", {**page, "If-None-Match": "*"}, PAGE_ORIGIN)
    check("an update does", "PUT", path, 204, b"{}", page, PAGE_ORIGIN)
    check("the page's preflight", "OPTIONS", path, 204, None,
          {**page, "Access-Control-Request-Method": "PUT", "Access-Control-Request-Headers": "content-type,if-match"},
          PAGE_ORIGIN)
    check("no CORS for another origin", "OPTIONS", path, 204, None, {"Origin": "http://elsewhere.example"}, None)
    check("other names are not found", "PUT", f"/saves/{key}/notes.php", 404, b"{}")
    check("keys of another shape are not found", "PUT", "/saves/AB" + "ab" * 15 + "/unlocked.php", 404, b"{}")
    check("no path outside the keys", "GET", "/saves/../nginx.conf", 404)
    check("no other methods", "DELETE", path, 403)
    check("bodies over 16 MiB are refused", "PUT", path, 413, b" " * ((16 << 20) + 1))
    # One address making key after key: ten at once (one is made above), then one a minute.
    made = [request(nginx.port, "PUT", f"/saves/{n:032x}/unlocked.php", b"{}").status for n in range(1, 13)]
    checks.append(("new keys from one address are limited", made[:9] == [201] * 9 and made[-1] == 429,
                   f"12 new keys: {made}"))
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
    passed = failed = 0
    nginx = Nginx(PAGE_ORIGIN)
    if not sys.argv[2:]:
        for what, ok, detail in server_checks(nginx):
            print(("ok   " if ok else "FAIL ") + f"server: {what} ({detail})")
            passed, failed = passed + ok, failed + (not ok)
        time.sleep(4)  # the rate limit's bucket drains before the games
    cases = ["500", "404", "refused", "timeout", "drip", "html", "garbage", "notdoc", "redirect", "oversized",
             "restart"]
    numbered = [(number, fault) for number, fault in enumerate(cases) if fault in sys.argv[2:] or not sys.argv[2:]]
    proxy = Misbehaving(nginx.port)
    lanes = [[case for case in numbered if case[1] == fault] for fault in HANGING]
    lanes.append([case for case in numbered if case[1] not in HANGING and case[1] != "restart"])
    results = []

    def play_lane(lane):
        for number, fault in lane:
            results.append(play_case(binary, nginx, proxy, number, fault))
            print("\n".join(results[-1][1]), flush=True)

    try:
        with concurrent.futures.ThreadPoolExecutor(len(lanes)) as pool:
            for future in [pool.submit(play_lane, lane) for lane in lanes if lane]:
                future.result()
        if not sys.argv[2:] or "unusable" in sys.argv[2:]:
            for line, ok in unusable_server_copy(binary, nginx):
                print(line, flush=True)
                results.append((ok, [line]))
        for number, fault in numbered:
            if fault == "restart":
                results.append(play_case(binary, nginx, proxy, number, fault))
                print("\n".join(results[-1][1]), flush=True)
    finally:
        proxy.close()
        nginx.close()
    passed += sum(ok for ok, _ in results)
    failed += sum(not ok for ok, _ in results)
    print(f"savenet: {passed} passed, {failed} failed")
    return 0 if failed == 0 else 1


if __name__ == "__main__":
    sys.exit(main())
