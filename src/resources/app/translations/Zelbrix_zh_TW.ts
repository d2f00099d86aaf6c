<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_TW" sourcelanguage="en_US">
<context>
    <name>Application</name>
    <message>
        <source>Open Terminal</source>
        <translation>開啟終端機</translation>
    </message>
</context>
<context>
    <name>TutorialWindow</name>
    <message>
        <source>Restore File</source>
        <translation>還原檔案</translation>
    </message>
    <message>
        <source>Close Tutorial</source>
        <translation>關閉教學</translation>
    </message>
</context>
<context>
    <name>AboutWidget</name>
    <message>
        <source>Acknowledgements:&lt;br&gt;</source>
        <translation>致謝：&lt;br&gt;</translation>
    </message>
</context>
</TS>
