#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what building, running and testing the converter needs on Debian 12.
# Safe to run again: it only installs what is missing. With "bench", also what `make bench` needs.
set -euo pipefail

packages=(
    build-essential cmake ninja-build
    qt6-base-dev libqt6printsupport6 qt6-qpa-plugins
    # the translations: Qt's tools that make them, and Qt's own words in each language
    qt6-tools-dev qt6-l10n-tools qt6-translations-l10n
    libcups2-dev
    libgtest-dev
    # the icon's bitmaps, and checks of the menu and catalogue entries
    librsvg2-bin desktop-file-utils appstream
    # the package's checks: a bare Debian to install it on, hardening-check and lintian; man to
    # show the manual page as a user reads it
    debootstrap devscripts lintian man-db
    # test tools: a private print server, PDF text, an X server and a way to drive it
    cups-daemon cups-client poppler-utils xvfb xauth xdotool xclip libxcb1-dev
    locales
    # fuzzing: clang with libFuzzer and its sanitizer runtimes
    clang-14 libclang-rt-14-dev
    # the printed report's face
    fonts-liberation
    # the window's tests: the Adwaita styles, and qt6ct to set the desktop's font as a user does
    adwaita-qt6 qt6ct
    # a screen reader's view: a private session bus, the AT-SPI bus launcher and registry, and
    # libatspi to read the program with
    dbus-daemon dbus-bin at-spi2-core libatspi2.0-dev pkg-config
    # Qt's own Wayland platform, and a headless compositor to run it under
    qt6-wayland weston
    # print queues as desktops make them: Debian's PDF printer's driver, and a driverless
    # printer with the DNS-SD daemon it will not start without
    printer-driver-cups-pdf cups-ipp-utils avahi-daemon
    # Orca itself under a window manager, speaking through speech-dispatcher to no sound device
    orca python3-pyatspi metacity speech-dispatcher speech-dispatcher-espeak-ng espeak-ng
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

# The tests start the program and the random walk in these locales: decimal commas, a decimal
# point grouped by an apostrophe, a minus sign of its own; and US Letter countries of the metric
# system, for the report's paper; and the translated languages' own, Simplified Chinese of
# Singapore among them.
test_locales=(de_DE en_US fr_FR de_CH sv_SE en_CA es_MX en_PH zh_CN zh_SG ja_JP)
missing_locales=()
for l in "${test_locales[@]}"; do
    locale -a 2>/dev/null | grep -qi "^$l\.utf-\?8$" || missing_locales+=("$l")
done
if ((${#missing_locales[@]})); then
    as_root=()
    [ "$(id -u)" -eq 0 ] || as_root=(sudo)
    # locale-gen makes anew only what /etc/locale.gen names, dropping a locale made otherwise: all
    # of them are named there, not only the missing ones.
    for l in "${test_locales[@]}"; do
        "${as_root[@]}" sed -i "s/^# *\($l.UTF-8 UTF-8\)/\1/" /etc/locale.gen
        grep -q "^$l.UTF-8 UTF-8" /etc/locale.gen || echo "$l.UTF-8 UTF-8" | "${as_root[@]}" tee -a /etc/locale.gen >/dev/null
    done
    "${as_root[@]}" locale-gen
fi

# The printed report takes the paper of the user's locale; its tests run in en_US and de_DE.
if ! locale -a 2>/dev/null | grep -qi '^en_US\.utf-\?8$'; then
    as_root=()
    [ "$(id -u)" -eq 0 ] || as_root=(sudo)
    "${as_root[@]}" sed -i 's/^# *\(en_US.UTF-8 UTF-8\)/\1/' /etc/locale.gen
    grep -q '^en_US.UTF-8 UTF-8' /etc/locale.gen || echo 'en_US.UTF-8 UTF-8' | "${as_root[@]}" tee -a /etc/locale.gen >/dev/null
    "${as_root[@]}" locale-gen
fi
