#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs on Debian 12 what the purposes named need, each listed in scripts/packages/<purpose>.txt:
# program (building and running it), tests, package, package-check, fuzz, bench.
#   scripts/setup.sh program tests
# Safe to run again: it only installs what is missing.
set -euo pipefail
lists=$(dirname "$0")/packages
(($#)) || {
    echo "usage: $0 PURPOSE... (of: $(cd "$lists" && ls -- *.txt | sed 's/\.txt$//' | xargs))" >&2
    exit 2
}

as_root=()
[ "$(id -u)" -eq 0 ] || as_root=(sudo)

packages=()
for purpose in "$@"; do
    [ -f "$lists/$purpose.txt" ] || {
        echo "$0: no package list $lists/$purpose.txt" >&2
        exit 2
    }
    # One or more names a line; a # starts a comment.
    read -r -a listed <<<"$(sed 's/#.*//' "$lists/$purpose.txt" | xargs)"
    packages+=("${listed[@]}")
done

missing=()
for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if ((${#missing[@]})); then
    "${as_root[@]}" apt-get update -q
    DEBIAN_FRONTEND=noninteractive "${as_root[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"
fi

# The tests start the program and the random walk in these locales: decimal commas, a decimal
# point grouped by an apostrophe, a minus sign of its own, Arabic-Indic, Persian and Bengali
# digits; US Letter countries of the metric system, for the report's paper; regions of the
# translated languages; and the locale each translated language is tested in, from
# translations/LANGUAGES, in which the benchmark also starts the program.
[[ " $* " == *" tests "* || " $* " == *" bench "* ]] || exit 0
wanted_locales=(en_US de_DE de_CH sv_SE ar_EG fa_IR bn_BD en_CA es_MX en_PH fr_CA ru_UA zh_SG)
while read -r _ locale _; do
    wanted_locales+=("$locale")
done < <(grep -Ev '^[[:space:]]*(#|$)' "$(dirname "$0")/../translations/LANGUAGES")
missing_locales=()
for l in "${wanted_locales[@]}"; do
    locale -a 2>/dev/null | grep -qi "^$l\.utf-\?8$" || missing_locales+=("$l")
done
if ((${#missing_locales[@]})); then
    for l in "${missing_locales[@]}"; do
        "${as_root[@]}" sed -i "s/^# *\($l.UTF-8 UTF-8\)/\1/" /etc/locale.gen
        grep -q "^$l.UTF-8 UTF-8" /etc/locale.gen || echo "$l.UTF-8 UTF-8" | "${as_root[@]}" tee -a /etc/locale.gen >/dev/null
    done
    "${as_root[@]}" locale-gen
fi
