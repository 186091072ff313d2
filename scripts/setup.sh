#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what building, running and testing the converter needs on Debian 12.
# Safe to run again: it only installs what is missing. With "bench", also what `make bench` needs.
set -euo pipefail

packages=(
    build-essential cmake ninja-build
    qt6-base-dev libqt6printsupport6 qt6-qpa-plugins
    libcups2-dev
    libgtest-dev
    # the icon's bitmaps, and checks of the menu and catalogue entries
    librsvg2-bin desktop-file-utils appstream
    # the package's checks: a bare Debian to install it on, hardening-check and lintian
    debootstrap devscripts lintian
    # test tools: a private print server, PDF text, an X server and a way to drive it
    cups-daemon cups-client poppler-utils xvfb xauth xdotool xclip libxcb1-dev
    locales
    # fuzzing: clang with libFuzzer and its sanitizer runtimes
    clang-14 libclang-rt-14-dev
    # the window's compact sans-serif face
    fonts-liberation
)
if [ "${1:-}" = bench ]; then
    # Google Benchmark; strip, objdump and ldd come with build-essential and libc
    packages+=(libbenchmark-dev)
fi

missing=()
for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done

if ((${#missing[@]})); then
    as_root=()
    [ "$(id -u)" -eq 0 ] || as_root=(sudo)
    "${as_root[@]}" apt-get update -q
    DEBIAN_FRONTEND=noninteractive "${as_root[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"
fi

# The number tests run under a locale that writes a decimal comma.
if ! locale -a 2>/dev/null | grep -qi '^de_DE\.utf-\?8$'; then
    as_root=()
    [ "$(id -u)" -eq 0 ] || as_root=(sudo)
    "${as_root[@]}" sed -i 's/^# *\(de_DE.UTF-8 UTF-8\)/\1/' /etc/locale.gen
    grep -q '^de_DE.UTF-8 UTF-8' /etc/locale.gen || echo 'de_DE.UTF-8 UTF-8' | "${as_root[@]}" tee -a /etc/locale.gen >/dev/null
    "${as_root[@]}" locale-gen
fi
