"""A real nginx serving deploy/nginx/save-server.conf or, in front of a local Ceph object store,
deploy/nginx/save-server-radosgw.conf, and a small misbehaving server of our own in
front of it, for the fault-injection tests of the networked saves (savenet_desktop.py, and the
page's test through tests/web).

The misbehaving server passes requests through to nginx, except the first few of each method after
`spoil(mode, gets, puts)`, which it answers the way a broken network or server would.
"""
import http.client
import http.server
import json
import os
import pathlib
import re
import shutil
import signal
import socket
import subprocess
import tempfile
import threading
import time

ROOT = pathlib.Path(__file__).resolve().parents[2]

KINDS = ["gameData", "playerSettings", "CollectionData", "unlocked"]


def free_port():
    with socket.socket() as s:
        s.bind(("127.0.0.1", 0))
        return s.getsockname()[1]


def accepts(port):
    with socket.socket() as s:
        return s.connect_ex(("127.0.0.1", port)) == 0


class Nginx:
    """deploy/nginx/save-server.conf on a free port in a folder of its own."""

    def __init__(self, page_origin="http://127.0.0.1:8000"):
        self.folder = pathlib.Path(tempfile.mkdtemp(prefix="twinless-nginx-"))
        self.saves = self.folder / "saves"
        for sub in ("saves", "incoming", "temp"):
            (self.folder / sub).mkdir()
        self.port = free_port()
        conf = (ROOT / "deploy/nginx/save-server.conf").read_text()
        conf = re.sub(r"listen\s+[^;]+;", f"listen 127.0.0.1:{self.port};", conf)
        conf = re.sub(r"\broot\s+[^;]+;", f"root {self.saves};", conf)
        conf = re.sub(r"client_body_temp_path\s+[^;]+;", f"client_body_temp_path {self.folder / 'incoming'};", conf)
        conf = re.sub(r'"[^"]*" \$http_origin;', f'"{page_origin}" $http_origin;', conf)
        (self.folder / "save-server.conf").write_text(conf)
        user = "user root;\n" if os.geteuid() == 0 else ""
        temp = self.folder / "temp"
        (self.folder / "nginx.conf").write_text(
            f"{user}worker_processes 1;\npid {self.folder / 'nginx.pid'};\nerror_log {self.folder / 'error.log'} warn;\n"
            "events { worker_connections 64; }\nhttp {\n  access_log off;\n"
            f"  proxy_temp_path {temp}/p; fastcgi_temp_path {temp}/f; uwsgi_temp_path {temp}/u; scgi_temp_path {temp}/s;\n"
            f"  include {self.folder / 'save-server.conf'};\n}}\n")
        self.process = None
        self.start()

    def start(self):
        self.process = subprocess.Popen(
            ["nginx", "-p", str(self.folder) + "/", "-c", str(self.folder / "nginx.conf"), "-e",
             str(self.folder / "error.log"), "-g", "daemon off;"], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        deadline = time.time() + 10
        while not accepts(self.port):
            if self.process.poll() is not None or time.time() > deadline:
                raise RuntimeError("nginx did not start: " + (self.folder / "error.log").read_text())
            time.sleep(0.01)

    def stop(self):
        if self.process and self.process.poll() is None:
            self.process.send_signal(signal.SIGTERM)
            self.process.wait(timeout=10)
        self.process = None

    def close(self):
        self.stop()
        shutil.rmtree(self.folder, ignore_errors=True)

    def address(self):
        return f"http://127.0.0.1:{self.port}"

    def document(self, key, name):
        path = self.saves / "saves" / key / (name + ".php")
        return json.loads(path.read_text()) if path.exists() else None

    def store(self, key, name, document):
        path = self.saves / "saves" / key / (name + ".php")
        path.parent.mkdir(parents=True, exist_ok=True)
        path.write_text(json.dumps(document, separators=(",", ":")))


class ObjectStore:
    """deploy/nginx/save-server-radosgw.conf in front of a local Ceph cluster and its object
    gateway (scripts/save-server.sh), in a folder of its own. `stop` and `start` stop and start
    nginx alone; `kill_osd` and `start_osd` take a storage daemon away and bring it back empty."""

    SCRIPT = ROOT / "scripts/save-server.sh"

    def __init__(self, page_origin="http://127.0.0.1:8000"):
        self.folder = pathlib.Path(tempfile.mkdtemp(prefix="twinless-objects-"))
        done = subprocess.run(["bash", str(self.SCRIPT), "start", str(self.folder)], capture_output=True, text=True,
                              timeout=90, env={**os.environ, "TWINLESS_PAGE_ORIGIN": page_origin})
        if done.returncode != 0:
            self.close()
            raise RuntimeError("the object store did not start: " + done.stderr.strip()[-1500:])
        settings = dict(line.split("=", 1) for line in done.stdout.split() if "=" in line)
        self.port = int(settings["port"])
        self.gateway_port = int(settings["gateway_port"])
        self.nginx_conf = self.folder / "nginx/nginx.conf"

    def run(self, *args):
        done = subprocess.run(["bash", str(self.SCRIPT), *args], capture_output=True, text=True, timeout=60)
        if done.returncode != 0:
            raise RuntimeError(f"save-server.sh {' '.join(args)}: {done.stderr.strip()[-800:]}")

    def stop(self):
        pid = self.folder / "run/nginx.pid"
        if pid.exists():
            number = int(pid.read_text())
            os.kill(number, signal.SIGTERM)
            deadline = time.time() + 10
            while accepts(self.port) and time.time() < deadline:
                time.sleep(0.02)

    def start(self):
        subprocess.run(["nginx", "-p", str(self.folder / "nginx") + "/", "-c", str(self.nginx_conf), "-e",
                        str(self.folder / "log/nginx.log")], check=True, capture_output=True)
        deadline = time.time() + 10
        while not accepts(self.port):
            if time.time() > deadline:
                raise RuntimeError("nginx did not start again: " + (self.folder / "log/nginx.log").read_text()[-500:])
            time.sleep(0.01)

    def kill_osd(self, number):
        self.run("kill-osd", str(self.folder), str(number))

    def start_osd(self, number):
        self.run("start-osd", str(self.folder), str(number))

    def healthy(self, seconds=60):
        """Waits until the three OSDs are up and the gateway stores and reads again (without the
        manager, which the gateway does not need, the monitor tells no placement group states):
        objects spread over every placement group are written and read back. False after SECONDS."""
        deadline = time.time() + seconds
        while time.time() < deadline:
            done = subprocess.run(["ceph", "-c", str(self.folder / "ceph.conf"), "osd", "stat", "-f", "json"],
                                  capture_output=True, text=True, timeout=20)
            try:
                if json.loads(done.stdout)["num_up_osds"] == 3:
                    break
            except (ValueError, KeyError):
                pass
            time.sleep(0.3)
        pending = [f"{n:032x}" for n in range(64)]
        while pending and time.time() < deadline:
            try:
                for key in list(pending):
                    if self.gateway("PUT", key, "probe", b"{}", timeout=3)[0] == 200 and \
                            self.gateway("GET", key, "probe", timeout=3)[0] == 200:
                        pending.remove(key)
            except OSError:
                time.sleep(0.2)
        return not pending

    def close(self):
        if (self.folder / "ceph.conf").exists():
            subprocess.run(["bash", str(self.SCRIPT), "stop", str(self.folder)], capture_output=True, timeout=60)
        shutil.rmtree(self.folder, ignore_errors=True)

    def address(self):
        return f"http://127.0.0.1:{self.port}"

    def gateway(self, method, key, name, body=None, timeout=30):
        connection = http.client.HTTPConnection("127.0.0.1", self.gateway_port, timeout=timeout)
        connection.request(method, f"/twinless/saves/{key}/{name}.php", body=body)
        reply = connection.getresponse()
        data = reply.read()
        connection.close()
        return reply.status, data

    def document(self, key, name):
        status, data = self.gateway("GET", key, name)
        if status == 404:
            return None
        if status != 200:
            raise RuntimeError(f"the gateway answered {status} for {name}")
        return json.loads(data)

    def store(self, key, name, document):
        status, _ = self.gateway("PUT", key, name, json.dumps(document, separators=(",", ":")).encode())
        if status != 200:
            raise RuntimeError(f"the gateway answered {status} storing {name}")


SIGN_IN_PAGE = b"<!DOCTYPE html><html><body><form>Sign in to use this Wi-Fi</form></body></html>"


class Misbehaving:
    """Our own server in front of nginx. Modes: 500, 404, timeout, drip, html, garbage, notdoc,
    redirect, oversized. `port` may be given to start it later on a port that refused until then."""

    def __init__(self, upstream_port, port=None, client_timeout=10):
        self.upstream = upstream_port
        self.port = port or free_port()
        # What is left to spoil, per player key (None: any request), so that players with their
        # own keys can meet different faults at the same time.
        self.spoils = {}
        self.spoiled = 0
        self.hold = client_timeout + 2
        self.lock = threading.Lock()
        owner = self

        class Handler(http.server.BaseHTTPRequestHandler):
            protocol_version = "HTTP/1.1"

            def log_message(self, *args):
                pass

            def do_GET(self):
                owner.handle(self)

            def do_PUT(self):
                owner.handle(self)

            def do_OPTIONS(self):
                owner.handle(self)

        self.server = http.server.ThreadingHTTPServer(("127.0.0.1", self.port), Handler)
        self.server.daemon_threads = True
        self.thread = threading.Thread(target=self.server.serve_forever, daemon=True)
        self.thread.start()

    def close(self):
        self.server.shutdown()
        self.server.server_close()

    def address(self):
        return f"http://127.0.0.1:{self.port}"

    def spoil(self, mode, gets, puts, key=None):
        """Spoils the next GETS loads and PUTS saves in MODE: those of the player KEY
        (/saves/KEY/...) if given, else whichever come."""
        with self.lock:
            self.spoils[key] = (mode, {"GET": gets, "PUT": puts})

    @staticmethod
    def key_of(path):
        found = re.search(r"/saves/([^/?]+)/", path)
        return found.group(1) if found else None

    def handle(self, request):
        body = b""
        length = int(request.headers.get("Content-Length") or 0)
        if length:
            body = request.rfile.read(length)
        mode = None
        with self.lock:
            for key in (self.key_of(request.path), None):
                spoil, left = self.spoils.get(key, (None, {}))
                if left.get(request.command, 0) > 0:
                    mode = spoil
                    left[request.command] -= 1
                    self.spoiled += 1
                    break
        try:
            if mode:
                getattr(self, "spoil_" + mode)(request)
            else:
                self.forward(request, body)
        except (BrokenPipeError, ConnectionResetError):
            pass

    def forward(self, request, body):
        upstream = http.client.HTTPConnection("127.0.0.1", self.upstream, timeout=10)
        headers = {k: v for k, v in request.headers.items() if k.lower() in ("content-type", "origin",
                   "if-match", "if-none-match", "access-control-request-method", "access-control-request-headers")}
        upstream.request(request.command, request.path, body=body if request.command == "PUT" else None, headers=headers)
        reply = upstream.getresponse()
        data = reply.read()
        request.send_response(reply.status)
        for name, value in reply.getheaders():
            if name.lower() not in ("content-length", "connection", "transfer-encoding", "server", "date"):
                request.send_header(name, value)
        request.send_header("Content-Length", str(len(data)))
        request.end_headers()
        request.wfile.write(data)
        upstream.close()

    def reply(self, request, status, body=b"", content_type="text/plain", extra=()):
        request.send_response(status)
        request.send_header("Content-Type", content_type)
        request.send_header("Content-Length", str(len(body)))
        request.send_header("Access-Control-Allow-Origin", request.headers.get("Origin") or "*")
        for name, value in extra:
            request.send_header(name, value)
        request.end_headers()
        request.wfile.write(body)

    def spoil_500(self, request):
        self.reply(request, 500, b"Internal Server Error")

    def spoil_404(self, request):
        self.reply(request, 404, b"Not Found")

    def spoil_html(self, request):
        self.reply(request, 200, SIGN_IN_PAGE, "text/html")

    def spoil_garbage(self, request):
        self.reply(request, 200, os.urandom(300) + b"{\"unlockedTypes\":[", "application/json")

    # JSON, but no document of the name asked for: an empty object, a status, another document.
    NOT_DOCUMENTS = [b"{}", b'{"status":"ok"}', b'{"soundVolume":0.3,"musicVolume":0.5}']

    def spoil_notdoc(self, request):
        with self.lock:
            self.notdoc = getattr(self, "notdoc", -1) + 1
            body = self.NOT_DOCUMENTS[self.notdoc % len(self.NOT_DOCUMENTS)]
        if "playerSettings" in request.path and b"soundVolume" in body:
            body = self.NOT_DOCUMENTS[0]
        self.reply(request, 200, body, "application/json")

    def spoil_redirect(self, request):
        # Elsewhere, a server that would happily take the documents and answer defaults.
        self.reply(request, 302 if request.command == "GET" else 301, b"", extra=[
            ("Location", f"http://localhost:{self.port}/elsewhere{request.path}")])

    def spoil_timeout(self, request):
        time.sleep(self.hold)

    def spoil_drip(self, request):
        request.send_response(200)
        request.send_header("Content-Type", "application/json")
        request.send_header("Content-Length", "100000")
        request.send_header("Access-Control-Allow-Origin", request.headers.get("Origin") or "*")
        request.end_headers()
        end = time.time() + self.hold
        while time.time() < end:
            request.wfile.write(b" ")
            request.wfile.flush()
            time.sleep(0.2)

    def spoil_oversized(self, request):
        # No length announced: the client must count as it reads.
        request.send_response(200)
        request.send_header("Content-Type", "application/json")
        request.send_header("Connection", "close")
        request.send_header("Access-Control-Allow-Origin", request.headers.get("Origin") or "*")
        request.end_headers()
        request.close_connection = True
        chunk = b" " * (1 << 20)
        for _ in range(17):
            request.wfile.write(chunk)
        request.wfile.write(b"{}")


def read_dat(path):
    """The JSON text of a .dat file: one [MS-NRBF] string record after the 17-byte header."""
    data = pathlib.Path(path).read_bytes()
    at, length, shift = 22, 0, 0
    while True:
        byte = data[at]
        at += 1
        length |= (byte & 0x7F) << shift
        shift += 7
        if byte < 0x80:
            break
    return json.loads(data[at:at + length].decode())


def missing_progress(server, local):
    """What `local` holds that `server` lacks, as readable lines (empty when the server holds it all).
    Both are dicts of document name to document (or None)."""
    problems = []
    lg, sg = local.get("gameData"), server.get("gameData")
    if lg:
        if not sg:
            return ["the server has no gameData"]
        for entry in lg.get("scores", []):
            mine = sorted(entry["scores"], reverse=True)
            theirs = next((e["scores"] for e in sg.get("scores", []) if e["type"] == entry["type"]), [])
            pool = sorted(theirs, reverse=True)
            for score in mine:
                if score in pool:
                    pool.remove(score)
                elif not (len(theirs) >= 5 and min(theirs) >= score):
                    problems.append(f"set {entry['type']}: score {score} missing from {theirs}")
        seen = {t["tutorialType"] for t in sg.get("seenTutorials", []) if t["seen"]}
        for t in lg.get("seenTutorials", []):
            if t["seen"] and t["tutorialType"] not in seen:
                problems.append(f"tutorial {t['tutorialType']} not seen on the server")
    lc, sc = local.get("CollectionData"), server.get("CollectionData")
    if lc and lc.get("collectedCollectables"):
        have = {json.dumps(c, sort_keys=True) for c in (sc or {}).get("collectedCollectables", [])}
        lost = [c for c in lc["collectedCollectables"] if json.dumps(c, sort_keys=True) not in have]
        if lost:
            problems.append(f"{len(lost)} collected pieces missing")
    lu, su = local.get("unlocked"), server.get("unlocked")
    if lu:
        if not su:
            return problems + ["the server has no unlock document"]
        lost = set(lu["unlockedTypes"]) - set(su["unlockedTypes"])
        if lost:
            problems.append(f"unlocked sets {sorted(lost)} missing")
        if su["purchasePoints"] < lu["purchasePoints"]:
            problems.append(f"points {su['purchasePoints']} < {lu['purchasePoints']}")
    return problems
