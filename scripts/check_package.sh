#!/usr/bin/env bash
# Installs the Debian package on this machine as a user would, checks what it put where, runs the
# installed program through every way of ending it, and removes the package again unless it was
# installed before.
set -euo pipefail
deb=$(realpath "$1")
build=$(realpath "$2")
id=org.drovanek.Converter

as_root=()
[ "$(id -u)" -eq 0 ] || as_root=(sudo)
fail() {
    echo "package: $*" >&2
    exit 1
}

# What the program links is found by shlibdeps; what Qt loads at run time is named by hand.
depends=$(dpkg-deb -f "$deb" Depends)
names=$(sed 's/ *([^)]*)//g; s/, */\n/g' <<<"$depends")
for needed in libc6 libstdc++6 libcups2 libqt6core6 libqt6gui6 libqt6widgets6 \
    libqt6printsupport6 qt6-qpa-plugins fonts-liberation; do
    grep -qxF "$needed" <<<"$names" || fail "Depends lacks $needed: $depends"
done

if ! dpkg-query -W -f='${Status}' converter 2>/dev/null | grep -q "install ok installed"; then
    trap '"${as_root[@]}" apt-get remove -y -q converter >/dev/null' EXIT
fi
DEBIAN_FRONTEND=noninteractive "${as_root[@]}" apt-get install -y -q "$deb" >/dev/null

for file in /usr/bin/converter /usr/share/applications/$id.desktop \
    /usr/share/metainfo/$id.metainfo.xml /usr/share/icons/hicolor/scalable/apps/$id.svg \
    /usr/share/icons/hicolor/48x48/apps/$id.png /usr/share/icons/hicolor/128x128/apps/$id.png; do
    [ -f "$file" ] || fail "$file is not installed"
done
desktop-file-validate /usr/share/applications/$id.desktop || fail "the menu entry is not valid"
appstreamcli validate --no-net /usr/share/metainfo/$id.metainfo.xml >/dev/null ||
    fail "the catalogue entry is not valid"

CONVERTER_UNDER_TEST=/usr/bin/converter "$build/tests/lifetime_process_tests" --gtest_brief=1 ||
    fail "the installed program does not run as it should"
echo "package: $(basename "$deb") installs, and the installed program runs and ends as it should"
