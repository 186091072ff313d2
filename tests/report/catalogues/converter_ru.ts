<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<!-- SPDX-License-Identifier: GPL-3.0-or-later -->
<!-- The report tests' own Russian: a sentence and units counted by plural patterns. -->
<TS version="2.1" language="ru">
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
        <translation>one {фут} few {фута} many {футов} other {фута}</translation>
    </message>
    <message>
        <source>Metres</source>
        <translation>one {метр} few {метра} many {метров} other {метра}</translation>
    </message>
</context>
</TS>
