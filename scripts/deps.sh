#!/usr/bin/env bash
# Installs the Debian packages Twinless needs, when any is missing. Idempotent, and quiet when
# everything is already there.
#
#   scripts/deps.sh          what building and playing the desktop game needs (./play)
#   scripts/deps.sh --web    and what building and serving the web page needs (./play --web)
#   scripts/deps.sh --test   and everything the tests need: the page's tools, Chromium, Xvfb,
#                            clang's libFuzzer, nginx, Ceph's monitor, OSD and object gateway,
#                            node and the Playwright driver (./test)
#
# A player's machine therefore never pulls in the browser, the fuzzer or the web tool chain.
set -euo pipefail

web=0
test=0
for arg in "$@"; do
  case "$arg" in
    --web) web=1 ;;
    --test) web=1; test=1 ;;
    *) echo "deps: unknown option $arg (use --web or --test)" >&2; exit 2 ;;
  esac
done

# The desktop game, its CLI and the atlas tool: compiler, build tools, libraries, the font and
# the SVG rasteriser that the asset build runs.
packages=(
  cmake ninja-build g++ pkg-config
  libsdl2-dev libgles-dev libegl-dev
  libstb-dev libpng-dev nlohmann-json3-dev libcurl4-openssl-dev
  fonts-comfortaa librsvg2-bin
)
# The page: Emscripten, the font subsetter, the compressors of the precompressed copies, and
# Python's web server that ./play --web serves it with.
if [ "$web" -eq 1 ]; then
  packages+=(emscripten binaryen zopfli brotli fonttools terser python3)
fi
# The tests: unit test and benchmark libraries, the fuzzer, a virtual display, the browser, the
# networked-save servers and the page's host (nginx alone, with the module that sends the brotli
# copies, and nginx in front of a local Ceph object gateway that
# scripts/save-server.sh runs with its own configuration), git for the fresh-clone stage,
# clang-format for the format check, numpy for measuring the recorded sound, and GTK and xwininfo
# for the side-by-side benchmark's peer and hidden window (bench/side_by_side.sh).
if [ "$test" -eq 1 ]; then
  packages+=(
    googletest libgtest-dev libgmock-dev libbenchmark-dev
    clang-14 libfuzzer-14-dev libclang-rt-14-dev
    xvfb xauth chromium
    nginx-light libnginx-mod-http-brotli-static curl git
    ceph-mon ceph-osd radosgw ceph-common
    clang-format python3-numpy
    libgtk-3-dev x11-utils
  )
fi

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

# Node.js and npm may come from elsewhere than Debian (their packages then conflict with Debian's
# npm): only ask for them when the commands are missing. The tests need both; the page's build
# needs node alone, which Debian's emscripten brings along.
if [ "$test" -eq 1 ]; then
  if ! command -v node >/dev/null 2>&1; then missing+=(nodejs); fi
  if ! command -v npm >/dev/null 2>&1; then missing+=(npm); fi
fi

if [ ${#missing[@]} -gt 0 ]; then
  sudo=""
  if [ "$(id -u)" -ne 0 ]; then sudo="sudo"; fi
  echo "deps: installing ${missing[*]}" >&2
  export DEBIAN_FRONTEND=noninteractive
  $sudo apt-get update -qq >/dev/null
  $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
fi

# Playwright's driver for the web tests comes from npm; the browser is Debian's chromium. It is
# installed as the lock file pins it whenever the installed one differs, so a change of the pin
# reaches every checkout. npm's warnings and errors are shown (a driver that needs a newer Node than
# this machine's fails here, with npm's reason, instead of in every page test); its summary is not.
root="$(cd "$(dirname "$0")/.." && pwd)"
if [ "$test" -eq 1 ] && [ -f "$root/tests/web/package.json" ]; then
  web_tests="$root/tests/web"
  wanted=$(sed -nE 's/^ *"playwright-core": *"([^"]+)".*/\1/p' "$web_tests/package.json")
  installed=""
  if [ -f "$web_tests/node_modules/playwright-core/package.json" ]; then
    installed=$(sed -nE 's/^ *"version": *"([^"]+)".*/\1/p' "$web_tests/node_modules/playwright-core/package.json")
  fi
  if [ "$installed" != "$wanted" ]; then
    echo "deps: installing playwright-core $wanted for node $(node --version)" >&2
    (cd "$web_tests" && npm ci --engine-strict --loglevel=warn --no-audit --no-fund >/dev/null)
  fi
fi
