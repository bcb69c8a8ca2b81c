#!/usr/bin/env bash
# Tries Twinless as a newcomer would on a machine that has nothing but Debian 12: builds a minimal
# Debian 12 system (debootstrap --variant=minbase bookworm), clones one committed branch of this
# repository into it and runs the README's two commands there, as root: `./play` without a display,
# fed "state" and "quit", then `./test`. Prints each command's closing lines and how long it took.
#
#   scripts/fresh-debian.sh [--branch BRANCH] [--dir DIR] [--mirror URL]
#
#   --branch  the branch (or tag) to clone, default main; what is not committed is not tried
#   --dir     the one folder everything goes in, default /tmp/twinless-fresh-debian: the system
#             in DIR/root (made anew on each run), the logs in DIR/logs
#   --mirror  the Debian archive, default http://deb.debian.org/debian (the security updates come
#             from the same host's debian-security, as on a fresh install)
#
# It needs root (debootstrap, chroot, mount) and debootstrap, a developer's tool that nothing else
# of the project needs: `apt-get install debootstrap`. It is not a stage of ./test: it takes as long
# as installing, building and testing everything from nothing. /proc, /sys, /dev, /dev/pts and a
# /dev/shm of its own are mounted in the system while it runs and unmounted when it ends, after
# whatever the run left running inside has been stopped. Set OMP_NUM_THREADS to limit the build's
# jobs on a shared machine; it is passed on.
set -euo pipefail

branch=main
dir=/tmp/twinless-fresh-debian
mirror=http://deb.debian.org/debian
while [ $# -gt 0 ]; do
    case "$1" in
        --branch) branch=$2; shift 2 ;;
        --dir) dir=$2; shift 2 ;;
        --mirror) mirror=$2; shift 2 ;;
        *) echo "fresh-debian: unknown option $1 (see the head of $0)" >&2; exit 2 ;;
    esac
done

if [ "$(id -u)" -ne 0 ]; then
    echo "fresh-debian: needs root (debootstrap, chroot and mount)" >&2
    exit 2
fi
if ! command -v debootstrap >/dev/null 2>&1; then
    echo "fresh-debian: debootstrap is missing; install it with: apt-get install debootstrap" >&2
    exit 2
fi
repo=$(git -C "$(dirname "$0")" rev-parse --show-toplevel)
if ! git -C "$repo" rev-parse --verify --quiet "$branch^{commit}" >/dev/null; then
    echo "fresh-debian: $repo has no branch or tag $branch" >&2
    exit 2
fi

mkdir -p "$dir"
dir=$(cd "$dir" && pwd)
root="$dir/root"
logs="$dir/logs"

# Lists what is mounted at or below the system's root, deepest first.
mounted() {
    awk -v root="$root" '$2 == root || index($2, root "/") == 1 { print $2 }' /proc/self/mounts | sort -r
}

# Stops every process whose root is the system (a server or display a test left behind), then
# unmounts what was mounted there.
cleanup() {
    local proc pids=()
    for proc in /proc/[0-9]*; do
        if [ "$(readlink "$proc/root" 2>/dev/null)" = "$root" ]; then pids+=("${proc#/proc/}"); fi
    done
    if [ ${#pids[@]} -gt 0 ]; then
        kill "${pids[@]}" 2>/dev/null || true
        sleep 2
        kill -9 "${pids[@]}" 2>/dev/null || true
    fi
    local point
    for point in $(mounted); do
        umount "$point" 2>/dev/null || umount -l "$point"
    done
}

if [ -n "$(mounted)" ]; then
    echo "fresh-debian: something is still mounted under $root (an earlier run?):" >&2
    mounted >&2
    echo "fresh-debian: unmount it first; nothing was removed" >&2
    exit 1
fi
# --one-file-system: never descends into anything mounted below, should a mount slip in.
rm -rf --one-file-system "$root" "$logs"
mkdir -p "$root" "$logs"
trap cleanup EXIT

echo "fresh-debian: a minimal Debian 12 in $root (logs in $logs)"
begin=$SECONDS
if ! debootstrap --variant=minbase bookworm "$root" "$mirror" >"$logs/debootstrap.log" 2>&1; then
    tail -n 20 "$logs/debootstrap.log" >&2
    echo "fresh-debian: debootstrap failed (see $logs/debootstrap.log)" >&2
    exit 1
fi
echo "fresh-debian: debootstrap took $((SECONDS - begin)) s"

# What a fresh install has and debootstrap leaves out: the update and security suites, and name
# resolution. Services are not started inside (nginx would take port 80 of this machine): a
# chroot is no booted system, and the tests start the servers they need themselves.
security=${mirror%/debian}/debian-security
cat >"$root/etc/apt/sources.list" <<EOF
deb $mirror bookworm main
deb $mirror bookworm-updates main
deb $security bookworm-security main
EOF
cp /etc/resolv.conf "$root/etc/resolv.conf"
# Where this machine reaches the npm registry through a proxy that its own certificate authority
# signs for (NODE_EXTRA_CA_CERTS names it), the system inside reaches it the same way.
extra_ca=""
if [ -n "${NODE_EXTRA_CA_CERTS:-}" ] && [ -f "$NODE_EXTRA_CA_CERTS" ]; then
    extra_ca=/root/extra-ca-certificates.crt
    cp "$NODE_EXTRA_CA_CERTS" "$root$extra_ca"
fi
printf '#!/bin/sh\nexit 101\n' >"$root/usr/sbin/policy-rc.d"
chmod +x "$root/usr/sbin/policy-rc.d"

mount -t proc proc "$root/proc"
mount -t sysfs sysfs "$root/sys"
# The binds are made private: where /dev is a shared mount, the /dev/shm mounted below would
# otherwise cover this machine's own.
mount --bind /dev "$root/dev"
mount --make-private "$root/dev"
mount --bind /dev/pts "$root/dev/pts"
mount --make-private "$root/dev/pts"
mount -t tmpfs -o mode=1777 shm "$root/dev/shm"

git clone --quiet --no-hardlinks --branch "$branch" "$repo" "$root/root/twinless"
echo "fresh-debian: cloned $branch at $(git -C "$root/root/twinless" rev-parse --short HEAD)"

# Runs a shell command in the system's clone, as root with a login's bare environment, its output
# in a log. Sets $took to the seconds it took and $status to its exit code.
inside() {
    local log=$1 command=$2 start=$SECONDS
    set +e
    chroot "$root" /usr/bin/env -i HOME=/root TERM=dumb OMP_NUM_THREADS="${OMP_NUM_THREADS:-}" \
        ${extra_ca:+NODE_EXTRA_CA_CERTS=$extra_ca} \
        PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin \
        /bin/bash -c "cd /root/twinless && $command" >"$log" 2>&1
    status=$?
    set -e
    took=$((SECONDS - start))
}

echo "fresh-debian: printf 'state\\nquit\\n' | ./play"
inside "$logs/play.log" "printf 'state\\nquit\\n' | ./play"
play_status=$status play_took=$took
tail -n 3 "$logs/play.log"
echo "fresh-debian: ./play exited $play_status after $play_took s"

echo "fresh-debian: ./test"
inside "$logs/test.log" "./test"
test_status=$status test_took=$took
sed -n '/^stage  *passed  *failed/,$p' "$logs/test.log"
if ! grep -q '^stage  *passed  *failed' "$logs/test.log"; then tail -n 20 "$logs/test.log"; fi
echo "fresh-debian: ./test exited $test_status after $test_took s"

echo "fresh-debian: ./play $play_took s (exit $play_status), ./test $test_took s (exit $test_status)"
[ "$play_status" -eq 0 ] && [ "$test_status" -eq 0 ]
