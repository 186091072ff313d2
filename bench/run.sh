#!/usr/bin/env bash
# Prints the table of `make bench` from a Release build in the folder given.
set -euo pipefail
build=${1:?usage: bench/run.sh BUILD_DIR}
bench=$build/bench
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

echo "Converter against its floors on $(nproc) cores, $(uname -r); ${BENCH_RUNS:-11} runs of each,"
echo "interleaved; medians, with the least and the most in brackets."
echo
echo "| Figure | converter | floor | ratio | target | met |"
echo "|---|---|---|---|---|---|"
"$bench/process_bench"
"$bench/convert_bench"
# libcups would read the user's lpoptions too, where a default printer of their own may be set.
mkdir -p "$work/home"
HOME=$work/home CUPS_SERVERROOT=$work/home "$bench/print_bench"

echo
echo "| File | size |"
echo "|---|---|"
kib() { echo "$(( ($(stat -L -c %s "$1") + 512) / 1024 )) KiB"; }
strip -o "$work/converter" "$build/src/converter"
echo "| converter, stripped | $(kib "$work/converter") |"
needed=$(objdump -p "$build/src/converter" | awk '/NEEDED/ {print $2}')
total=0
while read -r name path; do
    how="loaded by another"
    grep -qx "$name" <<<"$needed" && how="linked"
    echo "| $name ($how) | $(kib "$path") |"
    total=$((total + $(stat -L -c %s "$path")))
done < <(ldd "$build/src/converter" | awk '/libQt6/ {print $1, $3}')
echo "| Qt libraries, together | $(( (total + 512) / 1024 )) KiB |"
