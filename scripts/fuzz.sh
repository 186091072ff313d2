#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the libFuzzer targets with clang and runs each for a bounded time from the seed corpus
# in tests/fuzz/corpus. New inputs go to the build folder, never into the repository.
#   FUZZ_SECONDS=20 (each target)  FUZZ_DIR=build-fuzz
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${FUZZ_SECONDS:-20}
dir=${FUZZ_DIR:-build-fuzz}

cmake -S tests/fuzz -B "$dir" -G Ninja -DCMAKE_CXX_COMPILER=clang++-14 >/dev/null
cmake --build "$dir"

# System libraries' own leaks, as the sanitizer build lists them (the page's text libraries).
export LSAN_OPTIONS=suppressions=$PWD/tests/sanitize/lsan.supp:print_suppressions=0
failed=()
for target in text_to_number number_to_text report_line page; do
    mkdir -p "$dir/corpus/$target"
    extra=()
    [ "$target" = number_to_text ] && extra=(-max_len=8)
    # Room for a word of ten thousand characters.
    [ "$target" = page ] && extra=(-max_len=40000)
    echo "== $target: ${seconds}s"
    # A finding is written to $dir as <target>-crash-*, and libFuzzer ends with a failure.
    status=0
    "$dir/${target}_fuzz" -max_total_time="$seconds" -print_final_stats=1 \
        -artifact_prefix="$dir/$target-" "${extra[@]}" \
        "$dir/corpus/$target" "tests/fuzz/corpus/$target" >"$dir/$target.log" 2>&1 || status=$?
    grep -E '^(Done|stat::number_of_executed_units)' "$dir/$target.log" || true
    if [ "$status" -ne 0 ]; then
        tail -30 "$dir/$target.log"
        failed+=("$target")
    fi
done

if ((${#failed[@]})); then
    echo "fuzzing found faults in: ${failed[*]}" >&2
    exit 1
fi
