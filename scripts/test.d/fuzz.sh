#!/usr/bin/env bash
# Builds the libFuzzer targets with clang and the sanitizers and runs each for 30 s over a copy of
# its seed corpus. Ends with "fuzz: N passed, N failed".
set -uo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
build="$root/build/fuzz"
seconds="${TWINLESS_FUZZ_SECONDS:-30}"

if ! { CC=clang-14 CXX=clang++-14 cmake -S "$root/fuzz" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null &&
       cmake --build "$build" -j "$(nproc)"; }; then
    echo "fuzz: 0 passed, 1 failed"
    exit 1
fi

passed=0
failed=0
for target in fuzz_saved_documents; do
    corpus=$(mktemp -d)
    cp "$root/fuzz/corpus/"* "$corpus/"
    mkdir -p "$build/artifacts"
    log="$build/$target.log"
    if ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 \
        "$build/$target" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 \
        -artifact_prefix="$build/artifacts/" "$corpus" >"$log" 2>&1; then
        passed=$((passed + 1))
        execs=$(grep -E '^stat::average_exec_per_sec:' "$log" | awk '{print $2}')
        runs=$(grep -E '^stat::number_of_executed_units:' "$log" | awk '{print $2}')
        echo "fuzz: $target ran $runs inputs in ${seconds} s, ${execs} exec/s"
    else
        failed=$((failed + 1))
        tail -40 "$log"
        echo "fuzz: $target found a fault; the input is in $build/artifacts/"
    fi
    rm -rf "$corpus"
done
echo "fuzz: $passed passed, $failed failed"
