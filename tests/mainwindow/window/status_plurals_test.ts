<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl">
<context>
    <name>MainWindow</name>
    <message numerus="yes">
        <source>%1 rows</source>
        <translation>
            <numerusform>%1 row:one</numerusform>
            <numerusform>%1 row:few</numerusform>
            <numerusform>%1 row:many</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 columns</source>
        <translation>
            <numerusform>%1 column:one</numerusform>
            <numerusform>%1 column:few</numerusform>
            <numerusform>%1 column:many</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 cells</source>
        <translation>
            <numerusform>%1 cell:one</numerusform>
            <numerusform>%1 cell:few</numerusform>
            <numerusform>%1 cell:many</numerusform>
        </translation>
    </message>
</context>
</TS>
