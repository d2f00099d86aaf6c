<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR" sourcelanguage="en_US">
<context>
    <name>Application</name>
    <message>
        <source>Open Terminal</source>
        <translation>Ouvrir le terminal</translation>
    </message>
</context>
<context>
    <name>TutorialWindow</name>
    <message>
        <source>Restore File</source>
        <translation>Restaurer le fichier</translation>
    </message>
    <message>
        <source>Close Tutorial</source>
        <translation>Fermer le tutoriel</translation>
    </message>
</context>
<context>
    <name>AboutWidget</name>
    <message>
        <source>Acknowledgements:&lt;br&gt;</source>
        <translation>Remerciements :&lt;br&gt;</translation>
    </message>
</context>
</TS>
