#!/usr/bin/env python3
"""A bounded load run of the two save servers on loopback, side by side: the files-only nginx
(deploy/nginx/save-server.conf) and nginx in front of the Ceph object gateway
(deploy/nginx/save-server-radosgw.conf, started by scripts/save-server.sh).

PLAYERS players of five documents each save SAVES times (a document after another) from CLIENTS
client threads, every player from a loopback address of its own (the servers' per-address limits
stand for one device each). A save names the copy it replaces as the game does: a create first,
then If-Match with the tag of the last store; the files-only server answers no tag, so there a
save reads the document first, as the game's back-end does. At the end every document is read
back and must be the last one stored, whole (its own digest matches).

usage: bench/save_server_load.py [PLAYERS SAVES CLIENTS]   (default 500 20 32)
Prints, per server: requests per second, p50 and p99 latency of GET and PUT, lost and torn documents.
"""
import concurrent.futures
import hashlib
import http.client
import json
import pathlib
import statistics
import sys
import threading
import time

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parents[1] / "tests/saves"))
from save_server import Nginx, ObjectStore  # noqa: E402

NAMES = ["gameData", "playerSettings", "CollectionData", "unlocked", "statistics"]


def document(player, name, count):
    body = {"player": player, "name": name, "count": count, "padding": "x" * 1800}
    text = json.dumps(body, sort_keys=True)
    return json.dumps({**body, "digest": hashlib.sha256(text.encode()).hexdigest()}).encode()


def whole(data):
    try:
        body = json.loads(data)
    except ValueError:
        return None
    digest = body.pop("digest", None)
    return body if hashlib.sha256(json.dumps(body, sort_keys=True).encode()).hexdigest() == digest else None


def address_of(player, network=20):
    return f"127.{network}.{player // 250}.{player % 250 + 1}"


def key_of(player):
    return f"{player + 1:032x}"


class Player:
    def __init__(self, server, player, timings, network=20):
        self.server, self.player, self.timings, self.network = server, player, timings, network
        self.connection = None
        self.tags = {}

    def request(self, method, path, body=None, headers=None):
        for attempt in range(3):
            if self.connection is None:
                self.connection = http.client.HTTPConnection("127.0.0.1", self.server.port, timeout=30,
                                                             source_address=(address_of(self.player, self.network), 0))
            started = time.perf_counter()
            try:
                self.connection.request(method, path, body=body, headers=headers or {})
                reply = self.connection.getresponse()
                data = reply.read()
            except (http.client.HTTPException, OSError):
                self.connection.close()
                self.connection = None
                continue
            self.timings[method].append(time.perf_counter() - started)
            return reply, data
        raise RuntimeError(f"{method} {path}: no answer")

    def save(self, name, count):
        path = f"/saves/{key_of(self.player)}/{name}.php"
        tag = self.tags.get(name)
        if name in self.tags and tag is None:
            # The last store named no tag: the copy is read first, as the game does.
            reply, _ = self.request("GET", path)
            tag = reply.getheader("ETag")
        condition = {"If-Match": tag} if tag else {"If-None-Match": "*"}
        reply, _ = self.request("PUT", path, document(self.player, name, count),
                                {"Content-Type": "application/json", **condition})
        if reply.status // 100 != 2:
            raise RuntimeError(f"PUT {name} of player {self.player}: {reply.status}")
        self.tags[name] = reply.getheader("ETag")


def run(server, players, saves, clients):
    timings = {"GET": [], "PUT": []}
    lock = threading.Lock()
    queue = list(range(players))

    def client():
        local = {"GET": [], "PUT": []}
        while True:
            with lock:
                if not queue:
                    break
                player = queue.pop()
            one = Player(server, player, local)
            for count in range(saves):
                one.save(NAMES[count % len(NAMES)], count)
        with lock:
            for method in timings:
                timings[method] += local[method]

    started = time.perf_counter()
    with concurrent.futures.ThreadPoolExecutor(clients) as pool:
        for future in [pool.submit(client) for _ in range(clients)]:
            future.result()
    seconds = time.perf_counter() - started
    lost = torn = 0
    for player in range(players):
        # Read from other addresses: the player's own may have used its burst.
        reader = Player(server, player, {"GET": [], "PUT": []}, network=21)
        for index, name in enumerate(NAMES):
            last = max((c for c in range(saves) if c % len(NAMES) == index), default=None)
            if last is None:
                continue
            reply, data = reader.request("GET", f"/saves/{key_of(player)}/{name}.php")
            body = whole(data) if reply.status == 200 else None
            if reply.status == 200 and body is None:
                torn += 1
            elif body is None or body["count"] != last or body["player"] != player:
                lost += 1
    requests = len(timings["GET"]) + len(timings["PUT"])
    return {"seconds": seconds, "requests": requests, "rate": requests / seconds,
            **{f"{m} p50 ms": statistics.median(timings[m]) * 1000 if timings[m] else 0 for m in timings},
            **{f"{m} p99 ms": sorted(timings[m])[int(len(timings[m]) * 0.99)] * 1000 if timings[m] else 0
               for m in timings},
            "lost": lost, "torn": torn}


def main():
    players, saves, clients = (int(a) for a in (sys.argv[1:4] if len(sys.argv) >= 4 else (500, 20, 32)))
    results = {}
    for label, make in (("files-only nginx", Nginx), ("nginx + radosgw", ObjectStore)):
        server = make()
        try:
            results[label] = run(server, players, saves, clients)
        finally:
            server.close()
    print(f"{players} players x {len(NAMES)} documents, {saves} saves a player, {clients} clients, loopback")
    columns = ["seconds", "requests", "rate", "PUT p50 ms", "PUT p99 ms", "GET p50 ms", "GET p99 ms", "lost", "torn"]
    print(f"{'':18}" + "".join(f"{c:>12}" for c in columns))
    for label, figures in results.items():
        print(f"{label:18}" + "".join(f"{figures[c]:>12.1f}" if isinstance(figures[c], float) else f"{figures[c]:>12}"
                                      for c in columns))
    return 0 if all(f["lost"] == 0 and f["torn"] == 0 for f in results.values()) else 1


if __name__ == "__main__":
    sys.exit(main())
