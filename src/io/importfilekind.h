#pragma once

#include <QString>

// What the import window can read a source as.
enum ImportFileKind : int {
    NOT_IMPORTABLE_FILE = 0,
    EXCEL_IMPORT_FILE = 2,
    JSON_IMPORT_FILE = 4,
    XML_IMPORT_FILE = 8,
};

// The kind a suffix alone decides: json and xml by name, a workbook suffix by the package at
// path (the validation looks at the file itself). -1 leaves the decision to the content.
int importKindBySuffix(const QString &suffix, const QString &path);

// JSON when the text's first value is an object or an array (the reader stops after that
// value, so a long document costs no more than a short one), XML when it starts with "<".
int detectImportTextType(const QString &text);

// The kind of a local file: by suffix, else by the text of its first 200 bytes. Only a
// regular file is read; a FIFO, device or folder is refused unread.
int detectImportFileKind(const QString &path);

// The text of a JSON or XML source's bytes: by its byte order mark (UTF-8, UTF-16, UTF-32),
// else by the pattern of zero bytes its first characters make in UTF-16 or UTF-32, else by
// the encoding an XML declaration names, as the XML reader would decode it; UTF-8 when none
// tells or the named encoding is unknown. A byte order mark is not part of the text.
QString decodeImportText(const QByteArray &bytes);

// "Excel", "JSON" or "XML"; empty for a kind that is not importable. Not translated.
QString importFileKindName(int kind);
