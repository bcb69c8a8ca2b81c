#!/usr/bin/env bash
# The layer order of docs/architecture.md holds over src/, and the check itself catches an include
# that goes up a layer, a folder missing from the table and a row naming no folder.
set -uo pipefail
cd "$(dirname "$0")/../.."
passed=0
failed=0
check() {
    if eval "$2"; then passed=$((passed + 1)); echo "ok   $1"; else failed=$((failed + 1)); echo "FAIL $1"; fi
}
graph=$(python3 scripts/include-graph.py 2>&1)
graph_status=$?
echo "$graph"
check "no include in src/ goes up a layer" '[ $graph_status -eq 0 ]'
# The rules of play stay below the views: a widget, an animation or a palette there is a view.
check "the rules of play include no widget, animation or palette" \
    '! grep -E "^gameplay ->" <<<"$graph" | grep -qE " (platform/ui|platform/anim|theme)\("'

tree=$(mktemp -d)
trap 'rm -rf "$tree"' EXIT
mkdir -p "$tree/docs" "$tree/src/low" "$tree/src/high"
printf '%s\n' '<!-- layers: top first -->' '| layer | folders |' '|---|---|' '| high | `high` |' '| low | `low` |' >"$tree/docs/architecture.md"
printf '#include "high/B.h"\n' >"$tree/src/high/A.h"
printf '#pragma once\n' >"$tree/src/high/B.h"
printf '#include "low/D.h"\n' >"$tree/src/high/C.cpp"
printf '#pragma once\n' >"$tree/src/low/D.h"
check "a tree whose includes go down passes" 'python3 scripts/include-graph.py --root "$tree" >/dev/null'
printf '#include "high/B.h"\n' >"$tree/src/low/E.cpp"
out=$(python3 scripts/include-graph.py --root "$tree" 2>&1)
status=$?
check "an include that goes up fails and is named with its file and line" '[ $status -ne 0 ] && grep -q "upward: low -> high  (low/E.cpp:1 includes high/B.h)" <<<"$out"'
rm "$tree/src/low/E.cpp"
mkdir -p "$tree/src/stray" && printf '#pragma once\n' >"$tree/src/stray/F.h"
out=$(python3 scripts/include-graph.py --root "$tree" 2>&1)
status=$?
check "a folder that no row names fails" '[ $status -ne 0 ] && grep -q "stray/F.h: its folder is in no row" <<<"$out"'
echo "layers: $passed passed, $failed failed"
[ "$failed" -eq 0 ]
