#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Checks the Debian package as Debian and a user of a fresh Debian 12 would meet it: it brings what
# its program needs at run time, its program is hardened, lintian finds no fault, the same sources built again in another folder give the
# same bytes, it installs with apt-get on a bare system (a minimal root made with debootstrap, so
# this machine's own packages are not touched and cannot hide a missing dependency), puts its
# files where a desktop looks, and the installed program runs and ends as it should in every way,
# on a private X server.
set -euo pipefail
deb=$(realpath "$1")
build=$(realpath "$2")
source=$(realpath "$(dirname "$0")/..")
id=org.drovanek.Converter
mirror=${DEBIAN_MIRROR:-http://deb.debian.org/debian}

if [ "$(id -u)" -ne 0 ]; then
    exec sudo --preserve-env=DEBIAN_MIRROR bash "$0" "$@"
fi
fail() {
    echo "package: $*" >&2
    exit 1
}

# First, in a moment: it depends on what the program needs at run time.
bash "$source/scripts/check_package_relations.sh" "$deb" ||
    fail "it does not bring what the program needs at run time"

unpacked=$(mktemp -d /tmp/converter-unpacked.XXXXXX)
trap 'rm -rf "$unpacked"' EXIT
dpkg-deb -x "$deb" "$unpacked"

# Hardened as Debian builds its packages. hardening-check must find PIE, the stack protector,
# RELRO and immediate binding in the packaged program. Its other three lines cannot say yes of
# this program on Debian 12, so the package's compile commands are checked for those flags:
# - fortified calls: the program's only protectable calls are std::string's copies, whose sizes
#   are known only at run time, so none can be fortified;
# - stack-clash probes: they are needed only in a frame of a page or more, and no function has one;
# - the control-flow note: the linker keeps it only if every object has it, and Debian 12's glibc
#   start files (Scrt1.o, crti.o, crtn.o) do not, so no Debian 12 program has it (cupsd neither).
report=$(hardening-check "$unpacked/usr/bin/converter" || true)
echo "$report"
for line in "Position Independent Executable" "Stack protected" "Read-only relocations" \
    "Immediate binding"; do
    grep -qx " $line: yes" <<<"$report" || fail "the program is not hardened: $line"
done
commands=$(grep '"command":' "$(dirname "$deb")/compile_commands.json")
debian=$(DEB_BUILD_MAINT_OPTIONS=hardening=+all dpkg-buildflags --get CPPFLAGS
    DEB_BUILD_MAINT_OPTIONS=hardening=+all dpkg-buildflags --get CXXFLAGS)
for flag in $debian -fstack-clash-protection -fcf-protection; do
    case $flag in
    -g | -ffile-prefix-map=*) continue ;; # no debugging data is packaged; paths: see below
    -O2) flag=-O[23] ;;                   # _FORTIFY_SOURCE works only in an optimised build
    esac
    missing=$(grep -vcE -- " $flag " <<<"$commands" || true)
    [ "$missing" -eq 0 ] || fail "$missing compile commands of the package lack $flag"
done
echo "package: every object of the program is compiled with Debian's hardening flags"

# No error and no warning; an override would stand in the package with its reason.
lintian --fail-on error,warning "$deb" || fail "lintian finds faults in the package"
echo "package: lintian finds no error and no warning"

# The same sources built again in another folder, whose path is of another length, give the same
# bytes: no path or time of the build gets into the package. The copy's files are as new as a
# fresh checkout's.
again=$(mktemp -d /tmp/converter-rebuild-elsewhere.XXXXXX)
trap 'rm -rf "$unpacked" "$again" "$again.log"' EXIT
(cd "$source" && git ls-files -z --cached --others --exclude-standard | tar -c --null -T -) |
    tar -x -m -C "$again"
env -u MAKEFLAGS -u MAKELEVEL SOURCE_DATE_EPOCH="$(cd "$source" && git log -1 --format=%ct)" \
    make -C "$again" package >"$again.log" 2>&1 ||
    fail "the second build failed: $(tail -5 "$again.log")"
second=$again/build-package/$(basename "$deb")
sha256sum "$deb" "$second"
if ! cmp -s "$deb" "$second"; then
    contents() { ar tv "$1" && dpkg-deb -c "$1" && dpkg-deb -I "$1" md5sums; }
    diff <(contents "$deb") <(contents "$second") >&2 || true
    fail "a second build in another folder gives another package"
fi
echo "package: a second build in another folder gives the same bytes"
rm -rf "$again" "$again.log"

root=$(mktemp -d /tmp/converter-clean-root.XXXXXX)
cleanup() {
    umount "$root/tmp/.X11-unix" "$root/proc" 2>/dev/null || true
    rm -rf --one-file-system "$root" "$unpacked"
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

# The installed program tells the package's version, with no display to open a window on.
said=$(env -u DISPLAY -u WAYLAND_DISPLAY chroot "$root" /usr/bin/converter --version) ||
    fail "the installed converter --version failed"
[ "$said" = "converter $(dpkg-deb -f "$deb" Version)" ] ||
    fail "the installed program says '$said' of a package of version $(dpkg-deb -f "$deb" Version)"

# The process tests start the installed program inside the bare system, on their own X server,
# whose socket the bare system sees through a bind mount.
mkdir -p "$root/tmp/.X11-unix"
mount --bind /tmp/.X11-unix "$root/tmp/.X11-unix"
launcher="$root.launch"
printf '#!/bin/sh\nexec chroot "%s" /usr/bin/converter "$@"\n' "$root" >"$launcher"
chmod +x "$launcher"
trap 'rm -f "$launcher"; cleanup' EXIT
CONVERTER_UNDER_TEST=$launcher CONVERTER_DESKTOP_ENTRY="$root/usr/share/applications/$id.desktop" \
    "$build/tests/lifetime_process_tests" --gtest_brief=1 ||
    fail "the installed program does not run as it should"
echo "package: $(basename "$deb") installs on a bare Debian 12, and its program runs and ends as it should"
