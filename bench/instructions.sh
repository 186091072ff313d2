#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Prints the instructions each program runs from its start to its first window (callgrind, the
# program ended by stop_at_first_map as it asks for the map): the converter in English against the
# floor, and in each language listed (a line each: name, catalogue, locale, apart by tabs) against
# the floor in that language. Unlike times, the counts hardly move with the machine's other work.
#   bench/instructions.sh BUILD_DIR [LANGUAGES_FILE]
set -euo pipefail
build=${1:?usage: bench/instructions.sh BUILD_DIR [LANGUAGES_FILE]}
languages=${2:-/dev/null}
work=$(mktemp -d)
cleanup() {
    [[ -n ${xvfb:-} ]] && kill "$xvfb" 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT
mkdir -m 700 "$work/runtime"

# A private X server, as the other figures use, that tells its display once it takes clients.
Xvfb -displayfd 4 -nolisten tcp -noreset -screen 0 1024x768x24 -dpi 96 4>"$work/display" \
    2>"$work/xvfb.log" &
xvfb=$!
for _ in $(seq 100); do [[ -s $work/display ]] && break; sleep 0.1; done
[[ -s $work/display ]] || { echo "instructions.sh: Xvfb did not start" >&2; exit 1; }

# The instructions of one program started with LANG=$1 alone; the rest is the command.
count() {
    local locale=$1
    shift
    rm -f "$work"/out.*
    env -u LANGUAGE -u LC_ALL -u LC_MESSAGES LANG="$locale" DISPLAY=":$(cat "$work/display")" \
        XDG_RUNTIME_DIR="$work/runtime" QT_QPA_PLATFORM=xcb \
        LD_PRELOAD="$build/bench/libstop_at_first_map.so" \
        valgrind --tool=callgrind --callgrind-out-file="$work/out.%p" "$@" </dev/null >/dev/null 2>&1 ||
        true
    # A child the program forks (D-Bus looking for a session bus) writes a count of its own: the
    # program's is the largest.
    awk '/^totals:/ {print $2}' "$work"/out.* | sort -n | tail -1
}

row() {
    local name=$1 converter=$2 floor=$3
    awk -v n="$name" -v c="$converter" -v f="$floor" \
        'BEGIN { printf "| %s | %.1f M | %.1f M | %.3f |\n", n, c / 1e6, f / 1e6, c / f }'
}

echo "Instructions from each program's start to its first greeting, under callgrind: the converter"
echo "and the floor in the same language, each started once."
echo
echo "| Language | converter | floor | ratio |"
echo "|---|---|---|---|"
row English "$(count en_US.UTF-8 "$build/src/converter")" \
    "$(count en_US.UTF-8 "$build/bench/floor_greeting")"
while IFS=$'\t' read -r name code locale; do
    row "$name" "$(count "$locale" "$build/src/converter")" \
        "$(count "$locale" "$build/bench/floor_greeting" "$code")"
done <"$languages"
