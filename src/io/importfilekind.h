#pragma once

#include <QString>

// What the import window can read a file as.
enum ImportFileKind : int {
    NOT_IMPORTABLE_FILE = 0,
    EXCEL_IMPORT_FILE = 2,
    JSON_IMPORT_FILE = 4,
    XML_IMPORT_FILE = 8,
};

// By suffix for json, xml and workbooks (a workbook only when it really is one); any other
// file by its first 200 bytes read as text.
int detectImportFileKind(const QString &path);

// "Excel", "JSON" or "XML"; empty for a kind that is not importable. Not translated.
QString importFileKindName(int kind);
