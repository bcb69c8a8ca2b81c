#!/usr/bin/env bash
# A local save server on object storage, for the tests and for trying it: one Ceph monitor, three
# OSDs kept in memory, the object gateway (radosgw) on a loopback port, and nginx with
# deploy/nginx/save-server-radosgw.conf in front of it, the only part a client talks to.
#
#   scripts/save-server.sh start [FOLDER]   starts it in FOLDER (made when missing or not given) and
#                                           prints "address=http://127.0.0.1:PORT" and the folder's
#                                           settings (FOLDER/server.env)
#   scripts/save-server.sh stop FOLDER      stops everything started in FOLDER and removes it
#   scripts/save-server.sh kill-osd FOLDER N    stops OSD N (0..2) at once, as a failed disk would
#   scripts/save-server.sh start-osd FOLDER N   starts OSD N again; it comes back empty and refills
#
# nginx answers CORS for the page origin in $TWINLESS_PAGE_ORIGIN, by default http://127.0.0.1:8080,
# the page that `./play --web` serves (then ?saveServer=ADDRESS plays it on this server).
#
# Everything lives under FOLDER: its own cluster (a new fsid each time), configuration, logs and
# sockets, on free loopback ports; nothing of the machine's Ceph is read or touched. OSDs keep their
# objects in memory, so a stopped cluster is gone: each start makes a new one. A daemon that does
# not come up within a few seconds stops the start with its log's last lines.
set -euo pipefail
export PATH="$PATH:/usr/sbin:/usr/bin"
root="$(cd "$(dirname "$0")/.." && pwd)"
command="${1:-}"
folder="${2:-}"

fail() {
    echo "save-server: $*" >&2
    exit 1
}

free_port() {
    python3 -c 'import socket; s = socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])'
}

# Waits up to $2 seconds for "$1" (a command) to succeed; otherwise fails naming $3's log.
wait_for() {
    local check="$1" seconds="$2" what="$3" log="$4" end
    end=$(($(date +%s) + seconds))
    until eval "$check" >/dev/null 2>&1; do
        if [ "$(date +%s)" -ge "$end" ]; then
            echo "save-server: $what did not come up within ${seconds} s; the end of $log:" >&2
            tail -n 15 "$log" >&2 2>/dev/null || true
            exit 1
        fi
        sleep 0.1
    done
}

ceph_cmd() { timeout 20 ceph -c "$folder/ceph.conf" "$@"; }

stop_pid_file() {
    local file="$1" pid
    [ -f "$file" ] || return 0
    pid=$(cat "$file")
    if kill -0 "$pid" 2>/dev/null; then
        kill "$pid" 2>/dev/null || true
        for _ in $(seq 40); do kill -0 "$pid" 2>/dev/null || break; sleep 0.05; done
        kill -9 "$pid" 2>/dev/null || true
    fi
    rm -f "$file"
}

start_osd() {
    local n="$1"
    ceph-osd -c "$folder/ceph.conf" -i "$n" || fail "osd.$n did not start (see $folder/log/osd.$n.log)"
}

case "$command" in
start)
    for tool in ceph-mon ceph-osd radosgw radosgw-admin monmaptool ceph nginx; do
        command -v "$tool" >/dev/null || fail "$tool is missing: scripts/deps.sh --test installs it"
    done
    if [ -z "$folder" ]; then folder=$(mktemp -d /tmp/twinless-save-server-XXXXXX); fi
    mkdir -p "$folder"
    folder="$(cd "$folder" && pwd)"
    [ ! -e "$folder/ceph.conf" ] || fail "$folder holds a server already (stop it first)"
    mkdir -p "$folder"/{run,log,mon.a,rgw,nginx/temp}
    mon_port=$(free_port)
    gateway_port=$(free_port)
    port=$(free_port)
    fsid=$(python3 -c 'import uuid; print(uuid.uuid4())')
    cat >"$folder/ceph.conf" <<EOF
[global]
fsid = $fsid
mon host = v2:127.0.0.1:$mon_port
public addr = 127.0.0.1
ms bind ipv6 = false
# A loopback fixture: no keys between the daemons.
auth cluster required = none
auth service required = none
auth client required = none
run dir = $folder/run
admin socket = $folder/run/\$name.asok
pid file = $folder/run/\$name.pid
log file = $folder/log/\$name.log
mon data = $folder/\$name
osd data = $folder/\$name
osd objectstore = memstore
memstore device bytes = 536870912
# Three copies, two needed to write: one OSD may fail without a pause.
osd pool default size = 3
osd pool default min size = 2
osd pool default pg num = 8
osd pool default pgp num = 8
osd pool default pg autoscale mode = off
# All three OSDs share this host: each OSD is its own failure domain.
osd crush chooseleaf type = 0
mon osd min down reporters = 1
mon osd reporter subtree level = osd
# A monitor command otherwise waits about a second.
paxos propose interval = 0.05
paxos min wait = 0.01
# Memory counts as a spinning disk: recovery would sleep between objects.
osd recovery sleep hdd = 0
osd recovery sleep ssd = 0
osd recovery sleep hybrid = 0
osd recovery max active = 16
osd max backfills = 16
osd heartbeat grace = 4
osd heartbeat interval = 1
mon data avail warn = 1
mon data avail crit = 0
mon allow pool delete = false
[client.rgw.a]
# Without keys the gateway must not ask the monitor for an encrypted session.
ms mon client mode = crc
rgw frontends = beast endpoint=127.0.0.1:$gateway_port tcp_nodelay=1
rgw data = $folder/rgw
EOF
    cat >"$folder/server.env" <<EOF
folder=$folder
address=http://127.0.0.1:$port
port=$port
gateway_port=$gateway_port
mon_port=$mon_port
EOF
    monmaptool --create --fsid "$fsid" --addv a "[v2:127.0.0.1:$mon_port]" "$folder/monmap" >/dev/null
    ceph-mon -c "$folder/ceph.conf" --mkfs -i a --monmap "$folder/monmap" >/dev/null 2>&1 ||
        fail "the monitor's store could not be made (see $folder/log/mon.a.log)"
    ceph-mon -c "$folder/ceph.conf" -i a 2>/dev/null || fail "the monitor did not start"
    wait_for "ceph_cmd -s --connect-timeout 2" 15 "the monitor" "$folder/log/mon.a.log"
    for n in 0 1 2; do
        uuid=$(python3 -c 'import uuid; print(uuid.uuid4())')
        id=$(ceph_cmd osd new "$uuid")
        [ "$id" = "$n" ] || fail "the monitor numbered an OSD $id, not $n"
        mkdir -p "$folder/osd.$n"
        echo "$uuid" >"$folder/osd.$n.uuid"
    done
    # The three OSDs are made side by side.
    for n in 0 1 2; do
        (ceph-osd -c "$folder/ceph.conf" -i "$n" --mkfs --osd-uuid "$(cat "$folder/osd.$n.uuid")" >/dev/null 2>&1 &&
            start_osd "$n" >/dev/null 2>&1) &
    done
    wait
    wait_for "[ \"\$(ceph_cmd osd stat -f json | python3 -c 'import json,sys; print(json.load(sys.stdin)[\"num_up_osds\"])')\" = 3 ]" \
        20 "the OSDs" "$folder/log/osd.0.log"
    radosgw -c "$folder/ceph.conf" -n client.rgw.a 2>/dev/null || fail "the gateway did not start"
    wait_for "curl -s -o /dev/null http://127.0.0.1:$gateway_port/" 30 "the gateway" "$folder/log/client.rgw.a.log"
    # The bucket that holds every player's documents: its owner makes it and lets anonymous
    # requests read, list and write under saves/ (reachable only through nginx).
    user=$(radosgw-admin -c "$folder/ceph.conf" -n client.rgw.a user create --uid=twinless \
        --display-name="Twinless saves" 2>/dev/null)
    python3 - "$gateway_port" "$user" <<'EOF' || fail "the bucket could not be made (see $folder/log/client.rgw.a.log)"
import base64, email.utils, hashlib, hmac, http.client, json, sys
port, user = int(sys.argv[1]), json.loads(sys.argv[2])
keys = user["keys"][0]
def signed(method, resource, body=b""):
    date = email.utils.formatdate(usegmt=True)
    text = f"{method}\n\n\n{date}\n{resource}".encode()
    signature = base64.b64encode(hmac.new(keys["secret_key"].encode(), text, hashlib.sha1).digest()).decode()
    connection = http.client.HTTPConnection("127.0.0.1", port, timeout=20)
    connection.request(method, resource, body=body, headers={"Date": date, "Authorization": f"AWS {keys['access_key']}:{signature}"})
    reply = connection.getresponse()
    data = reply.read()
    if reply.status // 100 != 2:
        sys.exit(f"{method} {resource}: {reply.status} {data[:300]!r}")
policy = {"Version": "2012-10-17", "Statement": [
    {"Effect": "Allow", "Principal": {"AWS": ["*"]}, "Action": ["s3:GetObject", "s3:PutObject"],
     "Resource": ["arn:aws:s3:::twinless/saves/*"]},
    # Without it a missing document answers 403, not 404; nginx never passes a listing on.
    {"Effect": "Allow", "Principal": {"AWS": ["*"]}, "Action": ["s3:ListBucket"],
     "Resource": ["arn:aws:s3:::twinless"]}]}
signed("PUT", "/twinless")
signed("PUT", "/twinless?policy", json.dumps(policy).encode())
EOF
    conf=$(sed -e "s#listen 127.0.0.1:8081;#listen 127.0.0.1:$port;#" \
        -e "s#server 127.0.0.1:7480;#server 127.0.0.1:$gateway_port;#" "$root/deploy/nginx/save-server-radosgw.conf")
    if [ -n "${TWINLESS_PAGE_ORIGIN:-}" ]; then
        conf=$(printf '%s\n' "$conf" | sed -e "s#\"http://127.0.0.1:8080\" \$http_origin;#\"$TWINLESS_PAGE_ORIGIN\" \$http_origin;#")
    fi
    printf '%s\n' "$conf" >"$folder/nginx/save-server.conf"
    user_line=""
    if [ "$(id -u)" -eq 0 ]; then user_line="user root;"; fi
    cat >"$folder/nginx/nginx.conf" <<EOF
$user_line
worker_processes 1;
pid $folder/run/nginx.pid;
error_log $folder/log/nginx.log warn;
events { worker_connections 512; }
http {
  access_log off;
  client_body_temp_path $folder/nginx/temp/b;
  proxy_temp_path $folder/nginx/temp/p; fastcgi_temp_path $folder/nginx/temp/f;
  uwsgi_temp_path $folder/nginx/temp/u; scgi_temp_path $folder/nginx/temp/s;
  include $folder/nginx/save-server.conf;
}
EOF
    nginx -p "$folder/nginx/" -c "$folder/nginx/nginx.conf" -e "$folder/log/nginx.log" ||
        fail "nginx did not start (see $folder/log/nginx.log)"
    wait_for "curl -s -o /dev/null http://127.0.0.1:$port/" 10 "nginx" "$folder/log/nginx.log"
    cat "$folder/server.env"
    ;;
stop)
    [ -n "$folder" ] && [ -f "$folder/ceph.conf" ] || fail "usage: save-server.sh stop FOLDER (a folder it started)"
    # The gateway first: stopped with its OSDs gone, it can hang for seconds.
    stop_pid_file "$folder/run/nginx.pid"
    stop_pid_file "$folder/run/client.rgw.a.pid"
    for n in 0 1 2; do stop_pid_file "$folder/run/osd.$n.pid" & done
    wait
    stop_pid_file "$folder/run/mon.a.pid"
    rm -rf "$folder"
    ;;
kill-osd)
    [ -n "$folder" ] && [ -n "${3:-}" ] || fail "usage: save-server.sh kill-osd FOLDER N"
    pid=$(cat "$folder/run/osd.$3.pid")
    kill -9 "$pid"
    rm -f "$folder/run/osd.$3.pid"
    # Told at once, as the OSD's peers would tell after their grace.
    ceph_cmd osd down "$3" >/dev/null 2>&1 || true
    ;;
start-osd)
    [ -n "$folder" ] && [ -n "${3:-}" ] || fail "usage: save-server.sh start-osd FOLDER N"
    # Memory held the objects: the OSD comes back empty, made anew under its old number.
    uuid=$(cat "$folder/osd.$3.uuid")
    rm -rf "$folder/osd.$3"
    mkdir -p "$folder/osd.$3"
    ceph-osd -c "$folder/ceph.conf" -i "$3" --mkfs --osd-uuid "$uuid" >/dev/null 2>&1 ||
        fail "osd.$3 could not be made again (see $folder/log/osd.$3.log)"
    start_osd "$3"
    ;;
*)
    echo "usage: save-server.sh start [FOLDER] | stop FOLDER | kill-osd FOLDER N | start-osd FOLDER N" >&2
    exit 2
    ;;
esac
