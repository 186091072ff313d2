<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="gd">
<context>
    <name>QCommandLineParser</name>
    <message>
        <source>Unknown option &apos;%1&apos;.</source>
        <translation>Roghainn “%1” nach aithne dhuinn.</translation>
    </message>
    <message>
        <source>Unknown options: %1.</source>
        <translation>Roghainnean nach aithne dhuinn: %1.</translation>
    </message>
    <message>
        <source>Missing value after &apos;%1&apos;.</source>
        <translation>Tha luach a dhìth às dèidh “%1”.</translation>
    </message>
    <message>
        <source>Unexpected value after &apos;%1&apos;.</source>
        <translation>Tha luach air nach robh dùil às dèidh “%1”.</translation>
    </message>
</context>
<context>
    <name>QLineEdit</name>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Neo-dhèan</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Ath-dhèan</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>&amp;Gearr às</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>Dèan lethbhrea&amp;c</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>C&amp;uir ann</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Sguab às</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Tagh na h-uile</translation>
    </message>
</context>
<context>
    <name>QPlatformTheme</name>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Tha</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Chan eil</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Ceart ma-thà</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Sguir dheth</translation>
    </message>
</context>
</TS>
