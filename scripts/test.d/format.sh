#!/usr/bin/env bash
# The tree keeps its .clang-format style: every C++ file the repository holds is checked, so a
# changed file that was not formatted fails the run. `scripts/format.sh` formats them in place.
set -uo pipefail
cd "$(dirname "$0")/../.."
if ! command -v clang-format >/dev/null 2>&1; then
    echo "format: clang-format is missing"
    echo "format: 0 passed, 1 failed"
    exit 1
fi
unformatted=()
while IFS= read -r -d '' file; do
    clang-format --dry-run --Werror "$file" >/dev/null 2>&1 || unformatted+=("$file")
done < <(git ls-files -z -- '*.cpp' '*.h')
if [ ${#unformatted[@]} -eq 0 ]; then
    echo "ok   every C++ file is formatted"
    echo "format: 1 passed, 0 failed"
    exit 0
fi
printf 'FAIL not formatted (scripts/format.sh formats them): %s\n' "${unformatted[@]}"
echo "format: 0 passed, 1 failed"
exit 1
