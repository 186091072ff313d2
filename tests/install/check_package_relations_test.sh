#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The package relations check, against small packages made here with dpkg-deb whose control data
# is written by hand: one as Debian's tools write the real package's, alternatives and versions
# included, which it passes; and the same with one run-time need missing from each field, which it
# refuses, naming what is missing.
set -euo pipefail
checker=$1

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

fail() {
    echo "package relations check: $*" >&2
    exit 1
}

depends='libc6 (>= 2.34), libcairo2 (>= 1.2.4), libcups2 (>= 2.3~), libfontconfig1 (>= 2.12.6),
 libgcc-s1 (>= 3.0), libpangocairo-1.0-0 (>= 1.14.0), libqt6core6 (>= 6.4.0),
 libqt6gui6 (>= 6.4.0) | libqt6gui6-gles (>= 6.4.0), libqt6widgets6 (>= 6.4.0),
 libstdc++6 (>= 12), qt6-qpa-plugins, fonts-liberation, fonts-dejavu-core, qt6-translations-l10n'
recommends='qt6-wayland, fonts-noto-core, fonts-noto-cjk, fonts-noto-color-emoji, fonts-symbola'

# A package whose control data has these Depends and Recommends.
package() {
    local name=$1 depends=$2 recommends=$3
    mkdir -p "$work/$name/DEBIAN"
    cat >"$work/$name/DEBIAN/control" <<EOF
Package: converter
Version: 1.0
Architecture: amd64
Maintainer: Tests <tests@example.org>
Depends: $(tr -d '\n' <<<"$depends")
Recommends: $recommends
Description: a package made to test the check
EOF
    dpkg-deb --root-owner-group -Zgzip --build "$work/$name" "$work/$name.deb" >/dev/null
    echo "$work/$name.deb"
}

# Runs the check on a package; its status, and what it said, in $said.
said=
check() {
    local status=0
    said=$(bash "$checker" "$1" 2>&1) || status=$?
    return $status
}

check "$(package whole "$depends" "$recommends")" ||
    fail "it refuses a package that brings everything: $said"

without_cups=$(sed 's/ libcups2 (>= 2.3~),//' <<<"$depends")
! check "$(package without-cups "$without_cups" "$recommends")" ||
    fail "it passes a package that does not depend on libcups2"
grep -q 'Depends lacks libcups2' <<<"$said" || fail "it does not say that libcups2 is missing: $said"

without_cjk=$(sed 's/ fonts-noto-cjk,//' <<<"$recommends")
! check "$(package without-cjk "$depends" "$without_cjk")" ||
    fail "it passes a package that does not recommend fonts-noto-cjk"
grep -q 'Recommends lacks fonts-noto-cjk' <<<"$said" ||
    fail "it does not say that fonts-noto-cjk is missing: $said"

echo "package relations check: it passes the whole package and refuses each with a need missing"
