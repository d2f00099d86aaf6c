<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="en_US">
<context>
    <name>Application</name>
    <message>
        <source>Open Terminal</source>
        <translation>Terminal öffnen</translation>
    </message>
</context>
<context>
    <name>TutorialWindow</name>
    <message>
        <source>Restore File</source>
        <translation>Datei wiederherstellen</translation>
    </message>
    <message>
        <source>Close Tutorial</source>
        <translation>Tutorial schließen</translation>
    </message>
</context>
<context>
    <name>AboutWidget</name>
    <message>
        <source>Acknowledgements:&lt;br&gt;</source>
        <translation>Danksagungen:&lt;br&gt;</translation>
    </message>
</context>
</TS>
