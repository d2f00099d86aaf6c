#pragma once

#include <QString>
#include <QTextCodec>

// A cell's text may begin with U+FEFF. Qt's decoders take such leading bytes for a byte-order
// mark and drop them, which would make the cell read, edit and undo without its first
// character; the reader takes a file's own mark off before it cuts cells, so cells are decoded
// with their first character kept.
namespace Utilities {

QString cellTextFromUtf8(const char *data, qsizetype size);
QString cellTextFromCodec(QTextCodec *codec, const char *data, qsizetype size);

} // namespace Utilities
