#!/usr/bin/env bash
# Installs the Debian packages that building and testing Twinless need, when any is missing.
# Idempotent and quiet when everything is already there.
set -euo pipefail

packages=(
  cmake ninja-build g++ pkg-config git
  libsdl2-dev libgles-dev libegl-dev libopenal-dev
  libstb-dev nlohmann-json3-dev libcurl4-openssl-dev
  fonts-comfortaa librsvg2-bin fonttools
  googletest libgtest-dev libgmock-dev libbenchmark-dev
  clang-14 libfuzzer-14-dev libclang-rt-14-dev
  emscripten binaryen zopfli
  xvfb xauth chromium
  nginx-light curl
  python3
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

# Node.js and npm may come from elsewhere than Debian (their packages then conflict with Debian's
# npm): only ask for them when the commands are missing.
if ! command -v node >/dev/null 2>&1; then missing+=(nodejs); fi
if ! command -v npm >/dev/null 2>&1; then missing+=(npm); fi

if [ ${#missing[@]} -gt 0 ]; then
  sudo=""
  if [ "$(id -u)" -ne 0 ]; then sudo="sudo"; fi
  echo "deps: installing ${missing[*]}" >&2
  export DEBIAN_FRONTEND=noninteractive
  $sudo apt-get update -qq >/dev/null
  $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
fi

# Playwright's driver for the web tests comes from npm; the browser is Debian's chromium.
root="$(cd "$(dirname "$0")/.." && pwd)"
if [ -f "$root/tests/web/package.json" ] && [ ! -d "$root/tests/web/node_modules/playwright-core" ]; then
  (cd "$root/tests/web" && npm install --silent --no-audit --no-fund >/dev/null)
fi
