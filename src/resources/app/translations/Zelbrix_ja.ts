<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP" sourcelanguage="en_US">
<context>
    <name>Application</name>
    <message>
        <source>Open Terminal</source>
        <translation>ターミナルを開く</translation>
    </message>
</context>
<context>
    <name>TutorialWindow</name>
    <message>
        <source>Restore File</source>
        <translation>ファイルを復元</translation>
    </message>
    <message>
        <source>Close Tutorial</source>
        <translation>チュートリアルを閉じる</translation>
    </message>
</context>
<context>
    <name>AboutWidget</name>
    <message>
        <source>Acknowledgements:&lt;br&gt;</source>
        <translation>謝辞:&lt;br&gt;</translation>
    </message>
</context>
</TS>
