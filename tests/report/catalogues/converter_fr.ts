<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<!-- SPDX-License-Identifier: GPL-3.0-or-later -->
<!-- The report tests' own French: two sentences, units counted by plural patterns or written as
     symbols, and a pattern ICU cannot read. -->
<TS version="2.1" language="fr">
<context>
    <name>Mode</name>
    <message>
        <source>%1 %2 Is Converted Into%3 %4</source>
        <translation>%1 %2 = %3 %4</translation>
    </message>
    <message>
        <source>%1 %2%3 %4 Is Converted into%5 %6</source>
        <translation>%1 %2 et %3 %4 = %5 %6</translation>
    </message>
</context>
<context>
    <name>Counted unit</name>
    <message>
        <source>Lbs</source>
        <translation>one {livre} other {livres}</translation>
    </message>
    <message>
        <source>Ozs</source>
        <translation>one {once} other {onces}</translation>
    </message>
    <message>
        <source>grams</source>
        <translation>one {gramme} other {grammes}</translation>
    </message>
    <message>
        <source>Feet</source>
        <translation>one {pied} other {pieds}</translation>
    </message>
    <message>
        <source>Metres</source>
        <translation>one {mètre} other {mètres}</translation>
    </message>
    <message>
        <source>Kilometres</source>
        <translation>one {kilomètre} other {kilomètres}</translation>
    </message>
    <message>
        <source>Miles</source>
        <translation>one {mille other {milles}</translation>
    </message>
    <message>
        <source>Square Yards</source>
        <translation>yd²</translation>
    </message>
    <message>
        <source>Square Metres</source>
        <translation>m²</translation>
    </message>
</context>
</TS>
