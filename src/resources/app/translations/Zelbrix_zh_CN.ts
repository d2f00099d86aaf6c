<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN" sourcelanguage="en_US">
<context>
    <name>Application</name>
    <message>
        <source>Open Terminal</source>
        <translation>打开终端</translation>
    </message>
</context>
<context>
    <name>TutorialWindow</name>
    <message>
        <source>Restore File</source>
        <translation>恢复文件</translation>
    </message>
    <message>
        <source>Close Tutorial</source>
        <translation>关闭教程</translation>
    </message>
</context>
<context>
    <name>AboutWidget</name>
    <message>
        <source>Acknowledgements:&lt;br&gt;</source>
        <translation>致谢：&lt;br&gt;</translation>
    </message>
</context>
</TS>
