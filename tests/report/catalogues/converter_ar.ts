<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<!-- SPDX-License-Identifier: GPL-3.0-or-later -->
<!-- The report tests' own Arabic: a sentence and units counted by plural patterns over the six
     categories of Arabic. -->
<TS version="2.1" language="ar">
<context>
    <name>Mode</name>
    <message>
        <source>%1 %2 Is Converted Into%3 %4</source>
        <translation>%1 %2 = %3 %4</translation>
    </message>
</context>
<context>
    <name>Counted unit</name>
    <message>
        <source>Feet</source>
        <translation>zero {قدم} one {قدم} two {قدمان} few {أقدام} many {قدمًا} other {قدم}</translation>
    </message>
    <message>
        <source>Metres</source>
        <translation>zero {متر} one {متر} two {متران} few {أمتار} many {مترًا} other {متر}</translation>
    </message>
</context>
</TS>
