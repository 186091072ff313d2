#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the build into a scratch prefix and checks it as a desktop would find it: the program,
# its menu entry, its icons and its catalogue entry, valid and naming each other, and nothing else;
# the program, the package, the manual page, the catalogue entry and the changelog all name the
# version the build was given.
set -euo pipefail
build=$1
version=$2
id=org.drovanek.Converter

prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
cmake --install "$build" --prefix "$prefix" >/dev/null

fail() {
    echo "install: $*" >&2
    exit 1
}

expected="bin/converter
share/applications/$id.desktop
share/doc/converter/changelog.gz
share/doc/converter/copyright
share/icons/hicolor/128x128/apps/$id.png
share/icons/hicolor/48x48/apps/$id.png
share/icons/hicolor/scalable/apps/$id.svg
share/man/man1/converter.1.gz
share/metainfo/$id.metainfo.xml"
installed=$(cd "$prefix" && find . -type f | sed 's|^\./||' | LC_ALL=C sort)
[ "$installed" = "$expected" ] || fail "installed files differ:"$'\n'"$(diff <(echo "$expected") <(echo "$installed"))"

[ -x "$prefix/bin/converter" ] || fail "bin/converter is not executable"
desktop-file-validate "$prefix/share/applications/$id.desktop" || fail "the menu entry is not valid"
appstreamcli validate --no-net "$prefix/share/metainfo/$id.metainfo.xml" >/dev/null ||
    fail "the catalogue entry is not valid: $(appstreamcli validate --no-net "$prefix/share/metainfo/$id.metainfo.xml")"

# The entry starts the installed program and shows the installed icon.
grep -qx 'Exec=converter' "$prefix/share/applications/$id.desktop" || fail "Exec is not the program"
grep -qx "Icon=$id" "$prefix/share/applications/$id.desktop" || fail "Icon is not $id"
grep -q "<launchable type=\"desktop-id\">$id.desktop</launchable>" \
    "$prefix/share/metainfo/$id.metainfo.xml" || fail "the catalogue entry does not launch $id.desktop"

# One version everywhere. The program tells it with no display to open a window on.
said=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$prefix/bin/converter" --version) ||
    fail "converter --version failed"
[ "$said" = "converter $version" ] || fail "the program says '$said', not version $version"
packaged=$(sed -n 's/^set(CPACK_PACKAGE_VERSION "\(.*\)")$/\1/p' "$build/CPackConfig.cmake")
[ "$packaged" = "$version" ] || fail "the package is given version '$packaged', not $version"
! grep -q '^set(CPACK_DEBIAN_PACKAGE_VERSION ' "$build/CPackConfig.cmake" ||
    fail "the Debian package is given a version of its own"
manual=$(zcat "$prefix/share/man/man1/converter.1.gz")
grep -q "^\.TH CONVERTER 1 [0-9-]* \"Converter $version\" " <<<"$manual" ||
    fail "the manual page names another version: $(grep '^\.TH' <<<"$manual")"
released=$(grep -o -m1 '<release version="[^"]*"' "$prefix/share/metainfo/$id.metainfo.xml")
[ "$released" = "<release version=\"$version\"" ] ||
    fail "the catalogue entry's latest release is not $version: $released"
latest=$(zcat "$prefix/share/doc/converter/changelog.gz" | head -1)
[[ $latest == "converter ($version) "* ]] || fail "the changelog's latest entry is '$latest'"

# `man converter` shows the options.
shown=$(MANWIDTH=80 man -l "$prefix/share/man/man1/converter.1.gz")
grep -qx OPTIONS <<<"$shown" || fail "the manual page shows no OPTIONS"

# Each bitmap is as large as its folder says: PNG stores width and height from byte 16.
for size in 48 128; do
    read -r w0 w1 w2 w3 h0 h1 h2 h3 < <(od -An -tu1 -j16 -N8 \
        "$prefix/share/icons/hicolor/${size}x${size}/apps/$id.png")
    [ $(((w2 << 8) | w3)) -eq "$size" ] && [ $(((h2 << 8) | h3)) -eq "$size" ] ||
        fail "the ${size}x${size} icon has another size"
done
echo "install: all checks passed"
