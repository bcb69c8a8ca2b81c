#!/usr/bin/env python3
"""The save servers of tests/saves/save_server.py for a test in another language (tests/web): starts
nginx and the misbehaving server, prints {"nginx": PORT, "proxy": PORT}, then answers one JSON line
per command line on stdin:

  seed KEY                  stores the earlier progress (SEED) under KEY
  spoil MODE GETS PUTS [KEY]
                            the misbehaving server spoils the next requests (of the player KEY)
  nginx-stop / nginx-start
  serve-later PORT SECONDS  a pass-through server starts on PORT after SECONDS (refused until then)
  check KEY EXPECT_SEED LOCAL_JSON
                            what the server lacks of the local documents (and of SEED)

usage: serve.py [--origin ORIGIN]   ORIGIN: the page's origin that the server answers CORS for
"""
import json
import sys
import threading

from save_server import KINDS, Misbehaving, Nginx, free_port, missing_progress
from savenet_desktop import SEED


def main():
    origin = sys.argv[sys.argv.index("--origin") + 1] if "--origin" in sys.argv else "http://127.0.0.1:8000"
    nginx = Nginx(origin)
    proxy = Misbehaving(nginx.port)
    later = []
    print(json.dumps({"nginx": nginx.port, "proxy": proxy.port}), flush=True)
    try:
        for line in sys.stdin:
            words = line.split(" ", 3)
            command = words[0].strip()
            answer = {"ok": True}
            if command == "seed":
                for name, document in SEED.items():
                    nginx.store(words[1].strip(), name, document)
            elif command == "spoil":
                mode, gets, puts, *key = line.split()[1:]
                proxy.spoil(mode, int(gets), int(puts), *key)
            elif command == "nginx-stop":
                nginx.stop()
            elif command == "nginx-start":
                nginx.start()
            elif command == "free-port":
                answer = {"port": free_port()}
            elif command == "serve-later":
                port, seconds = int(words[1]), float(words[2])
                timer = threading.Timer(seconds, lambda: later.append(Misbehaving(nginx.port, port)))
                timer.start()
            elif command == "check":
                key, expect_seed, local = words[1], words[2] == "true", json.loads(words[3])
                server = {name: nginx.document(key, name) for name in KINDS}
                problems = ["game: " + p for p in missing_progress(server, local)]
                if expect_seed:
                    problems += ["earlier progress: " + p for p in missing_progress(server, SEED)]
                answer = {"problems": problems, "server": server}
            else:
                answer = {"error": "unknown command " + command}
            print(json.dumps(answer), flush=True)
    finally:
        for server in later:
            server.close()
        proxy.close()
        nginx.close()


if __name__ == "__main__":
    main()
