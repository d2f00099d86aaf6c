#pragma once

#include "core/charvec.h"
#include "io/convertedtable.h"
#include "table/storage/csvwriter.h"

#include <QSaveFile>
#include <QString>

#include <memory>
#include <vector>

class AbstractDataContainer;
class QTemporaryFile;
struct ExtensionData;

// The file ConvertedTable's save writes, written a row at a time as a conversion makes the
// rows: the table of a large document took more memory than its text. An empty ConvertedTable
// made with the same parameters lends its storage's encoding, quoting, line ends and marks, so
// the bytes stay those of the table. Nothing replaces the target before commit().
class ConvertedTableStream
{
public:
    explicit ConvertedTableStream(const ExtensionData &parameters);
    ~ConvertedTableStream();

    ConvertedTableStream(const ConvertedTableStream &) = delete;
    ConvertedTableStream &operator=(const ConvertedTableStream &) = delete;

    // Every line holds columns cells, as in a table of that width.
    bool open(const QString &path, int columns);
    // A later text for the same cell of the row replaces the earlier one.
    void setCell(int column, const QString &text);
    // Writes the row being filled and starts the next one. False, with the file dropped, when
    // it could not be written, or when a cell holds characters the encoding cannot represent
    // (the table left such a cell out without a word); errorText() then says which.
    bool endRow();
    bool commit();
    // Drops what was written; the target stays as it was.
    void cancel();

    QString errorText() const { return error; }
    int rowsWritten() const { return row; }

private:
    bool writeOut(const char *data, qint64 size);
    bool flushBlock();

    ConvertedTable table;
    AbstractDataContainer *storage = nullptr;
    CsvWriter::SpecialBytes chars;
    QSaveFile file;
    QIODevice *output = nullptr;
    // A packed target is written plain here first and packed at the commit, as a table's save
    // packs its plain copy.
    std::unique_ptr<QTemporaryFile> plain;
    QString target;
    std::vector<QString> cells;
    CharVec line;
    CharVec block;
    CharVec markOfText;
    QString error;
    int row = 0;
    bool writing = false;
};
