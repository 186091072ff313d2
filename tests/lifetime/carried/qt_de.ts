<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<!-- SPDX-License-Identifier: GPL-3.0-or-later -->
<!-- A word of Qt's the tests carry for German, unlike Debian's, to tell whose is shown; and one
     left unfinished, which is not shipped. -->
<TS version="2.1" language="de">
<context>
    <name>QPlatformTheme</name>
    <message>
        <source>&amp;Yes</source>
        <translation>J&amp;awohl</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation type="unfinished">N&amp;ö</translation>
    </message>
</context>
</TS>
