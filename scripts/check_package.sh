#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Checks the Debian package as a user of a fresh Debian 12 would meet it: it installs with apt-get
# on a bare system (a minimal root made with debootstrap, so this machine's own packages are not
# touched and cannot hide a missing dependency), puts its files where a desktop looks, and the
# installed program runs and ends as it should in every way, on a private X server.
set -euo pipefail
deb=$(realpath "$1")
build=$(realpath "$2")
id=org.drovanek.Converter
mirror=${DEBIAN_MIRROR:-http://deb.debian.org/debian}

if [ "$(id -u)" -ne 0 ]; then
    exec sudo --preserve-env=DEBIAN_MIRROR bash "$0" "$@"
fi
fail() {
    echo "package: $*" >&2
    exit 1
}

# What the program links is found by shlibdeps; what Qt loads at run time is named by hand.
depends=$(dpkg-deb -f "$deb" Depends)
names=$(sed 's/ *([^)]*)//g; s/, */\n/g' <<<"$depends")
for needed in libc6 libstdc++6 libcups2 libqt6core6 libqt6gui6 libqt6widgets6 \
    qt6-qpa-plugins fonts-liberation; do
    grep -qxF "$needed" <<<"$names" || fail "Depends lacks $needed: $depends"
done

root=$(mktemp -d /tmp/converter-clean-root.XXXXXX)
cleanup() {
    umount "$root/tmp/.X11-unix" "$root/proc" 2>/dev/null || true
    rm -rf --one-file-system "$root"
}
trap cleanup EXIT

echo "package: making a bare Debian 12 in $root"
debootstrap --variant=minbase bookworm "$root" "$mirror" >"$root.log" 2>&1 ||
    fail "debootstrap failed: $(tail -5 "$root.log")"
rm -f "$root.log"
mount -t proc proc "$root/proc"
cp /etc/resolv.conf "$root/etc/resolv.conf"
cp "$deb" "$root/tmp/"
chroot "$root" /bin/sh -c "apt-get update -q && DEBIAN_FRONTEND=noninteractive \
    apt-get install -y -q --no-install-recommends /tmp/$(basename "$deb")" >"$root/tmp/install.log" 2>&1 ||
    fail "apt-get install failed: $(tail -5 "$root/tmp/install.log")"

for file in /usr/bin/converter /usr/share/applications/$id.desktop \
    /usr/share/metainfo/$id.metainfo.xml /usr/share/icons/hicolor/scalable/apps/$id.svg \
    /usr/share/icons/hicolor/48x48/apps/$id.png /usr/share/icons/hicolor/128x128/apps/$id.png; do
    [ -f "$root$file" ] || fail "$file is not installed"
done
desktop-file-validate "$root/usr/share/applications/$id.desktop" || fail "the menu entry is not valid"
appstreamcli validate --no-net "$root/usr/share/metainfo/$id.metainfo.xml" >/dev/null ||
    fail "the catalogue entry is not valid"

# The process tests start the installed program inside the bare system, on their own X server,
# whose socket the bare system sees through a bind mount.
mkdir -p "$root/tmp/.X11-unix"
mount --bind /tmp/.X11-unix "$root/tmp/.X11-unix"
launcher="$root.launch"
printf '#!/bin/sh\nexec chroot "%s" /usr/bin/converter "$@"\n' "$root" >"$launcher"
chmod +x "$launcher"
trap 'rm -f "$launcher"; cleanup' EXIT
CONVERTER_UNDER_TEST=$launcher "$build/tests/lifetime_process_tests" --gtest_brief=1 ||
    fail "the installed program does not run as it should"
echo "package: $(basename "$deb") installs on a bare Debian 12, and its program runs and ends as it should"
