#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Checks that the Debian package brings what its program needs at run time, read from the
# package's control data alone, in a moment: every package below, written out by hand from what
# the program does, with why. `make package-check` runs it first; alone:
#   bash scripts/check_package_relations.sh build-package/converter_*.deb
set -euo pipefail
deb=$1

# Depends: without any of these, an installed program fails or meets its user wrong.
# Each: the package, then why the program needs it.
depends=(
    # Found from the libraries the program links (dpkg-shlibdeps).
    "libc6 the C library"
    "libstdc++6 the C++ library"
    "libgcc-s1 the compiler's run time, which throws the C++ exceptions"
    "libqt6core6 Qt"
    "libqt6gui6 Qt's drawing and fonts: the window"
    "libqt6widgets6 Qt's controls: the window"
    "libfontconfig1 the faces that draw the user's language"
    # Loaded while it runs, so named by hand.
    "libcups2 printing: the program opens libcups itself"
    "libpangocairo-1.0-0 the printed page, which the program draws with Pango, opened on the first print"
    "libcairo2 the printed page's PDF, written by cairo"
    "qt6-qpa-plugins Qt's X11 platform: without it no window opens"
    "fonts-liberation Liberation Sans, the face of the report's Latin and Cyrillic"
    "fonts-dejavu-core DejaVu Sans, the face of the report's Arabic and Hebrew"
    "qt6-translations-l10n Qt's own words in the user's language, such as the boxes' Yes and No"
)
# Recommends: a user can do without them; a desktop that wants them mostly has them already.
recommends=(
    "qt6-wayland Qt's Wayland platform: the window shown natively on a Wayland desktop"
    "fonts-noto-core Noto Sans, Devanagari, Bengali, Tamil, Thai and more a user may type"
    "fonts-noto-cjk Noto Sans CJK, Han in the forms of the user's language, Kana and Hangul"
    "fonts-noto-color-emoji Noto Color Emoji, the window's emoji"
    "fonts-symbola Symbola, the printed page's emoji, in outline so that the document tells their text"
)

# The package names a control field lists, one a line: versions and alternatives set apart.
names() {
    dpkg-deb -f "$deb" "$1" | sed 's/ *([^)]*)//g; s/ *[,|] */\n/g' | sed '/^$/d'
}

lacking=0
check() {
    local field=$1 listed missing=0
    shift
    listed=$(names "$field")
    for entry in "$@"; do
        if ! grep -qxF "${entry%% *}" <<<"$listed"; then
            echo "package: $field lacks ${entry%% *}, for ${entry#* }" >&2
            missing=1
        fi
    done
    if ((missing)); then
        echo "package: the package's $field: $(dpkg-deb -f "$deb" "$field")" >&2
        lacking=1
    fi
}
check Depends "${depends[@]}"
check Recommends "${recommends[@]}"
((lacking == 0)) || exit 1
echo "package: it depends on and recommends what the program needs at run time"
