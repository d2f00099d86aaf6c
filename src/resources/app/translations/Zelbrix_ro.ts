<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ro_RO" sourcelanguage="en_US">
<context>
    <name>Application</name>
    <message>
        <source>Open Terminal</source>
        <translation>Deschide terminalul</translation>
    </message>
</context>
<context>
    <name>TutorialWindow</name>
    <message>
        <source>Restore File</source>
        <translation>Restaurează fișierul</translation>
    </message>
    <message>
        <source>Close Tutorial</source>
        <translation>Închide tutorialul</translation>
    </message>
</context>
<context>
    <name>AboutWidget</name>
    <message>
        <source>Acknowledgements:&lt;br&gt;</source>
        <translation>Mulțumiri:&lt;br&gt;</translation>
    </message>
</context>
</TS>
