#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the build into a scratch prefix and checks it as a desktop would find it: the program,
# its menu entry, its icons and its catalogue entry, valid and naming each other, and nothing else,
# the entries in each language they are translated into; the program, the package, the manual
# page, the catalogue entry and the changelog all name the version the build was given.
set -euo pipefail
build=$1
version=$2
languages=$3 # translations/LANGUAGES
id=org.drovanek.Converter

fail() {
    echo "install: $*" >&2
    exit 1
}
# A command that fails where no check names the fault still says which, and where.
trap 'fail "line $LINENO failed: $BASH_COMMAND"' ERR

prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
installing=$(cmake --install "$build" --prefix "$prefix" 2>&1) ||
    fail "cmake --install failed:"$'\n'"$installing"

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
# The program holds its catalogues in a section of their own on a 64 KiB boundary, apart from the
# constants every run reads: were the link to miss them, an English run would keep them in memory
# again, and nothing else would tell.
# (read meets the end of its input where the section is missing: that is said below, not here.)
read -r address size < <(readelf -SW "$prefix/bin/converter" |
    sed 's/^ *\[ *[0-9]*\]//' | awk '$1 == ".catalogues" {print $3, $5}') || true
[ -n "${size:-}" ] && ((0x$size > 0 && 0x$address % 0x10000 == 0)) ||
    fail "the catalogues are not in a section of their own on a 64 KiB boundary"
desktop-file-validate "$prefix/share/applications/$id.desktop" || fail "the menu entry is not valid"
appstreamcli validate --no-net "$prefix/share/metainfo/$id.metainfo.xml" >/dev/null ||
    fail "the catalogue entry is not valid: $(appstreamcli validate --no-net "$prefix/share/metainfo/$id.metainfo.xml")"

# The entry starts the installed program and shows the installed icon.
grep -qx 'Exec=converter' "$prefix/share/applications/$id.desktop" || fail "Exec is not the program"
grep -qx "Icon=$id" "$prefix/share/applications/$id.desktop" || fail "Icon is not $id"
grep -q "<launchable type=\"desktop-id\">$id.desktop</launchable>" \
    "$prefix/share/metainfo/$id.metainfo.xml" || fail "the catalogue entry does not launch $id.desktop"

# The menu entry and the catalogue entry speak every language the program does, and still
# English where no language matches. The words expected are a translator's, written here by hand.
entry="$prefix/share/applications/$id.desktop"
catalogue="$prefix/share/metainfo/$id.metainfo.xml"
for language in $(awk '!/^#/ {print $1}' "$languages"); do
    for key in Name GenericName Comment Keywords; do
        grep -q "^$key\[$language\]=." "$entry" || fail "the menu entry has no $key[$language]"
    done
    for element in name summary p; do
        grep -q "<$element xml:lang=\"$language\">." "$catalogue" ||
            fail "the catalogue entry has no <$element> in $language"
    done
done
for line in 'Name=Converter' 'GenericName=Unit Converter' \
    'Comment=Convert temperatures, weights, lengths and areas, and print the result' \
    'Name[de]=Umrechner' 'GenericName[de]=Einheitenumrechner' \
    'Comment[de]=Temperaturen, Gewichte, Längen und Flächen umrechnen und das Ergebnis drucken' \
    'Name[fr]=Convertisseur' 'GenericName[es]=Conversor de unidades' 'Name[pt_BR]=Conversor' \
    'Comment[ru]=Пересчёт температуры, веса, длины и площади с печатью результата' \
    'Name[zh_CN]=换算器' 'Comment[ja]=温度、重さ、長さ、面積を換算して結果を印刷します' \
    'Comment[ar]=تحويل درجات الحرارة والأوزان والأطوال والمساحات وطباعة النتيجة' 'Name[he]=ממיר'; do
    grep -qxF "$line" "$entry" || fail "the menu entry lacks the line $line"
done
# A language's keywords replace the English ones: each list holds that language's own words for
# converting, a temperature scale and a unit converted, ended by a semicolon as a list is.
for words in 'en:convert;celsius;feet' 'de:umrechnen;Celsius;Fuß' 'fr:convertir;pieds;grammes' \
    'es:convertir;pies;gramos' 'pt_BR:converter;pés;gramas' 'ru:пересчёт;Цельсий;футы' \
    'zh_CN:换算;摄氏;英尺' 'ja:換算;摂氏;フィート' 'ar:تحويل;فهرنهايت;غرام' 'he:המרה;צלזיוס;גרם'; do
    language=${words%%:*}
    key=Keywords[$language]
    [ "$language" = en ] && key=Keywords
    list=$(awk -v key="$key=" 'index($0, key) == 1 { print substr($0, length(key) + 1) }' "$entry")
    [[ $list == *";" ]] || fail "$key is not a list ended by a semicolon: '$list'"
    IFS=';' read -ra wanted <<<"${words#*:}"
    for word in "${wanted[@]}"; do
        tr ';' '\n' <<<"$list" | grep -qxF "$word" || fail "$key lacks '$word': $list"
    done
done
for line in '<name>Converter</name>' \
    '<summary>Convert temperatures, weights, lengths and areas</summary>' \
    '<name xml:lang="ja">コンバーター</name>' \
    '<summary xml:lang="de">Temperaturen, Gewichte, Längen und Flächen umrechnen</summary>' \
    '<summary xml:lang="zh_CN">换算温度、重量、长度和面积</summary>' \
    '<summary xml:lang="he">המרת טמפרטורות, משקלים, אורכים ושטחים</summary>'; do
    grep -qF "$line" "$catalogue" || fail "the catalogue entry lacks $line"
done
grep -q '<p xml:lang="fr">Un petit convertisseur .* sur l’imprimante par défaut\.</p>' "$catalogue" ||
    fail "the catalogue entry has no French description"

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
        "$prefix/share/icons/hicolor/${size}x${size}/apps/$id.png") || true
    [ $(((${w2:-0} << 8) | ${w3:-0})) -eq "$size" ] && [ $(((${h2:-0} << 8) | ${h3:-0})) -eq "$size" ] ||
        fail "the ${size}x${size} icon has another size"
done
echo "install: all checks passed"
