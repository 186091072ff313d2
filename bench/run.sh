#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Prints the table of `make bench` from a Release build in the folder given.
set -euo pipefail
build=${1:?usage: bench/run.sh BUILD_DIR}
bench=$build/bench
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# A private, owner-only runtime folder, as a desktop session would give.
mkdir -m 700 "$work/runtime"
export XDG_RUNTIME_DIR=$work/runtime

runs=${BENCH_RUNS:-21}
((runs >= 10)) || runs=10
export BENCH_RUNS=$runs

echo "Converter against its floors on $(nproc) cores, $(uname -r), load average $(cut -d' ' -f1-3 \
    /proc/loadavg) at the start:"
echo "runs of each side interleaved; medians, with the least and the most in brackets; the ratio is"
echo "of the medians."
echo
echo "| Figure | runs | converter | floor | ratio | target | met |"
echo "|---|---|---|---|---|---|---|"
"$bench/process_bench" "$work/loaded" "$work/languages" "$work/measured"
"$bench/convert_bench"
# libcups would read the user's lpoptions too, where a default printer of their own may be set.
mkdir -p "$work/home"
HOME=$work/home CUPS_SERVERROOT=$work/home "$bench/print_bench"

echo
cat "$work/languages"
echo
echo
bash "$(dirname "$0")/instructions.sh" "$build" "$work/measured"

echo
echo "| File | size |"
echo "|---|---|"
kib() { echo "$(( ($(stat -L -c %s "$1") + 512) / 1024 )) KiB"; }
strip -o "$work/converter" "$build/src/converter"
echo "| converter, stripped | $(kib "$work/converter") |"
# What it links, then what else of Qt the window has loaded when it waits for the user.
needed=$(objdump -p "$build/src/converter" | awk '/NEEDED/ {print $2}')
total=0
while read -r path; do
    name=$(basename "$path")
    soname=$(objdump -p "$path" | awk '/SONAME/ {print $2}')
    if [[ -n $soname ]] && grep -qx "$soname" <<<"$needed"; then how="linked"
    elif [[ $path == */plugins/* ]]; then how="plugin, loaded at start"
    else how="loaded at start"; fi
    echo "| $name ($how) | $(kib "$path") |"
    total=$((total + $(stat -L -c %s "$path")))
done < <(sort -u "$work/loaded")
echo "| Qt libraries and plugins, together | $(( (total + 512) / 1024 )) KiB |"
echo
echo "Load average at the end: $(cut -d' ' -f1-3 /proc/loadavg)."
