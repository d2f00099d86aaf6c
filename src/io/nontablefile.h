#pragma once

#include <QMetaType>
#include <QString>

// One import source that is not a delimited table. Handed by value through queued signals,
// so it stays a plain record.
struct NonTableFile
{
    int type = 0;       // 0 not importable, 2 Excel workbook, 4 JSON, 8 XML
    int sourceKind = 3; // 0 local file, 1 clipboard, 2 URL, 3 none
    QString source;     // the local path or the URL; empty for the clipboard
    QString contents;   // the whole JSON or XML text; empty for a workbook

    // Registers the type for queued and name-based connections; safe to call repeatedly.
    static void registerMetaType();
};

Q_DECLARE_METATYPE(NonTableFile)
