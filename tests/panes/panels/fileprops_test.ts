<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="eo">
<context>
    <name>FilePropertiesWidget</name>
    <message>
        <source>File Name:</source>
        <translation>«File Name:»</translation>
    </message>
    <message>
        <source>Folder Path:</source>
        <translation>«Folder Path:»</translation>
    </message>
    <message>
        <source>File Size:</source>
        <translation>«File Size:»</translation>
    </message>
    <message>
        <source>File Dimensions:</source>
        <translation>«File Dimensions:»</translation>
    </message>
    <message>
        <source>File Handling Mode:</source>
        <translation>«File Handling Mode:»</translation>
    </message>
    <message>
        <source>Header Rows:</source>
        <translation>«Header Rows:»</translation>
    </message>
    <message>
        <source>Header Columns:</source>
        <translation>«Header Columns:»</translation>
    </message>
    <message>
        <source>Auto-Fit:</source>
        <translation>«Auto-Fit:»</translation>
    </message>
    <message>
        <source>Min Size (px):</source>
        <translation>«Min Size (px):»</translation>
    </message>
    <message>
        <source>Max Size (px):</source>
        <translation>«Max Size (px):»</translation>
    </message>
    <message>
        <source>First Index:</source>
        <translation>«First Index:»</translation>
    </message>
    <message>
        <source>Number Format:</source>
        <translation>«Number Format:»</translation>
    </message>
    <message>
        <source>Date Ordering:</source>
        <translation>«Date Ordering:»</translation>
    </message>
    <message>
        <source>Delimiter:</source>
        <translation>«Delimiter:»</translation>
    </message>
    <message>
        <source>Line Ending:</source>
        <translation>«Line Ending:»</translation>
    </message>
    <message>
        <source>Encoding:</source>
        <translation>«Encoding:»</translation>
    </message>
    <message>
        <source>Parsing Standard:</source>
        <translation>«Parsing Standard:»</translation>
    </message>
    <message>
        <source>BOM:</source>
        <translation>«BOM:»</translation>
    </message>
    <message>
        <source>File Properties</source>
        <translation>«File Properties»</translation>
    </message>
    <message>
        <source>Load Parameters</source>
        <translation>«Load Parameters»</translation>
    </message>
    <message>
        <source>Save Parameters</source>
        <translation>«Save Parameters»</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>«Rename»</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>«Move»</translation>
    </message>
    <message>
        <source>Reload File</source>
        <translation>«Reload File»</translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>«Save File»</translation>
    </message>
    <message>
        <source>Freeze</source>
        <translation>«Freeze»</translation>
    </message>
    <message>
        <source>Highlight</source>
        <translation>«Highlight»</translation>
    </message>
    <message>
        <source>Rows</source>
        <translation>«Rows»</translation>
    </message>
    <message>
        <source>Columns</source>
        <translation>«Columns»</translation>
    </message>
    <message>
        <source>Row</source>
        <translation>«Row»</translation>
    </message>
    <message>
        <source>Column</source>
        <translation>«Column»</translation>
    </message>
    <message>
        <source>Edit Mode</source>
        <translation>«Edit Mode»</translation>
    </message>
    <message>
        <source>Stream Edit Mode</source>
        <translation>«Stream Edit Mode»</translation>
    </message>
    <message>
        <source>Read-Only Mode</source>
        <translation>«Read-Only Mode»</translation>
    </message>
    <message>
        <source>Dot Decimal</source>
        <translation>«Dot Decimal»</translation>
    </message>
    <message>
        <source>Comma Decimal</source>
        <translation>«Comma Decimal»</translation>
    </message>
    <message>
        <source>Month Day Year</source>
        <translation>«Month Day Year»</translation>
    </message>
    <message>
        <source>Day Month Year</source>
        <translation>«Day Month Year»</translation>
    </message>
    <message>
        <source>Year Month Day</source>
        <translation>«Year Month Day»</translation>
    </message>
    <message>
        <source>(untitled)</source>
        <translation>«(untitled)»</translation>
    </message>
    <message>
        <source>(unsaved)</source>
        <translation>«(unsaved)»</translation>
    </message>
    <message>
        <source>(not applicable)</source>
        <translation>«(not applicable)»</translation>
    </message>
    <message>
        <source>(none)</source>
        <translation>«(none)»</translation>
    </message>
    <message>
        <source>Only applies to existing files.</source>
        <translation>«Only applies to existing files.»</translation>
    </message>
    <message>
        <source>Only applies to Unicode files.</source>
        <translation>«Only applies to Unicode files.»</translation>
    </message>
    <message>
        <source>Has BOM.</source>
        <translation>«Has BOM.»</translation>
    </message>
    <message>
        <source>Does not have BOM.</source>
        <translation>«Does not have BOM.»</translation>
    </message>
    <message>
        <source>Only applies to Unicode.</source>
        <translation>«Only applies to Unicode.»</translation>
    </message>
    <message>
        <source>%1 x %2</source>
        <comment>rows by columns</comment>
        <translation>«%1 x %2»</translation>
    </message>
    <message numerus="yes">
        <source>%L1 rows</source>
        <translation>
            <numerusform>%L1 rows</numerusform>
            <numerusform>%L1 rows</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%L1 columns</source>
        <translation>
            <numerusform>%L1 columns</numerusform>
            <numerusform>%L1 columns</numerusform>
        </translation>
    </message>
    <message>
        <source>%L1 bytes</source>
        <translation>«%L1 bytes»</translation>
    </message>
    <message>
        <source>%L1 KB (%L2 bytes)</source>
        <translation>«%L1 KB (%L2 bytes)»</translation>
    </message>
    <message>
        <source>%L1 MB (%L2 bytes)</source>
        <translation>«%L1 MB (%L2 bytes)»</translation>
    </message>
    <message>
        <source>%L1 GB (%L2 bytes)</source>
        <translation>«%L1 GB (%L2 bytes)»</translation>
    </message>
    <message>
        <source>%L1 TB (%L2 bytes)</source>
        <translation>«%L1 TB (%L2 bytes)»</translation>
    </message>
</context>
<context>
    <name>Utilities</name>
    <message>
        <source>Windows (CR LF)</source>
        <translation>«Windows (CR LF)»</translation>
    </message>
    <message>
        <source>Mac/Linux (LF)</source>
        <translation>«Mac/Linux (LF)»</translation>
    </message>
    <message>
        <source>Record Separator</source>
        <translation>«Record Separator»</translation>
    </message>
    <message>
        <source>RFC 4180</source>
        <translation>«RFC 4180»</translation>
    </message>
    <message>
        <source>Delimiter Only</source>
        <translation>«Delimiter Only»</translation>
    </message>
    <message>
        <source>All Quotes</source>
        <translation>«All Quotes»</translation>
    </message>
    <message>
        <source>Sparse Quotes</source>
        <translation>«Sparse Quotes»</translation>
    </message>
    <message>
        <source>ASCII Separated Values</source>
        <translation>«ASCII Separated Values»</translation>
    </message>
    <message>
        <source>UTF-8</source>
        <translation>«UTF-8»</translation>
    </message>
    <message>
        <source>UTF-16BE</source>
        <translation>«UTF-16BE»</translation>
    </message>
</context>
<context>
    <name>DelimiterOptions</name>
    <message>
        <source>(auto)</source>
        <translation>«(auto)»</translation>
    </message>
    <message>
        <source>Comma (,)</source>
        <translation>«Comma (,)»</translation>
    </message>
    <message>
        <source>Tab</source>
        <translation>«Tab»</translation>
    </message>
    <message>
        <source>Semicolon (;)</source>
        <translation>«Semicolon (;)»</translation>
    </message>
    <message>
        <source>Pipe (|)</source>
        <translation>«Pipe (|)»</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>«Space»</translation>
    </message>
    <message>
        <source>Unit Separator</source>
        <translation>«Unit Separator»</translation>
    </message>
    <message>
        <source>(none)</source>
        <translation>«(none)»</translation>
    </message>
</context>
</TS>
