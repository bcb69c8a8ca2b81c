#!/usr/bin/env bash
# Formats the C++ files in place with the tree's .clang-format: all of them, or those named.
set -euo pipefail
cd "$(dirname "$0")/.."
if [ $# -gt 0 ]; then
    clang-format -i "$@"
else
    git ls-files -z -- '*.cpp' '*.h' | xargs -0 clang-format -i
fi
