/*
 * Turns rows of cells into CSV bytes and sends them to a file without keeping earlier rows. The
 * calls run open, then setCell and endRow for each row, then commit. The cells of a row become a
 * line, lines gather in a block, and full blocks go to the output, which is either the save file
 * or a plain temporary one. A refused cell or a failed block write cancels the whole file, after
 * which endRow and commit answer false until the next successful open.
 */
#include "io/convertedtablestream.h"

#include "core/gziputils.h"
#include "core/utilities_fileparams.h"
#include "core/utilities_references.h"
#include "table/model/tablemodel.h"
#include "table/storage/abstractdatacontainer.h"

#include <QCoreApplication>
#include <QDir>
#include <QTemporaryFile>

namespace {

// Lines are gathered into blocks of about this size before they go to the file.
constexpr qsizetype blockBytes = qsizetype(1) << 20;

} // namespace

// The storage is borrowed from the table member, which is declared before it and so is built first
// and still exists when the destructor body runs.
ConvertedTableStream::ConvertedTableStream(const ExtensionData &parameters)
    : table(parameters)
    , storage(table.model().tableData.container)
{
    if (storage)
        chars = CsvWriter::containerSpecialBytes(*storage);
}

ConvertedTableStream::~ConvertedTableStream()
{
    cancel();
}

bool ConvertedTableStream::open(const QString &path, int columns)
{
    error.clear();
    cancel();
    if (!storage || columns < 0)
        return false;
    target = path;
    if (GzipUtils::isGzipFile(path)) {
        plain = std::make_unique<QTemporaryFile>(
            QDir::temp().filePath(QStringLiteral("zelbrix_import_XXXXXX.csv")));
        if (!plain->open()) {
            plain.reset();
            return false;
        }
        output = plain.get();
    } else {
        QString reason;
        if (!storage->openForWriting(file, path, reason))
            return false;
        output = &file;
    }
    writing = true;
    cells.assign(size_t(columns), QString());
    row = 0;
    block.clear();
    const CharVec mark = storage->saveBomBytes();
    // A file written without a mark whose first cell begins with U+FEFF gets one, or a reader
    // would take that character for the mark.
    markOfText = mark.empty() ? storage->leadingTextMarkBytes() : CharVec();
    return mark.empty() || writeOut(mark.data(), qint64(mark.size()));
}

void ConvertedTableStream::setCell(int column, const QString &text)
{
    if (column >= 0 && size_t(column) < cells.size())
        cells[size_t(column)] = text;
}

bool ConvertedTableStream::endRow()
{
    if (!writing)
        return false;
    line.clear();
    const int standard = storage->parsingStandard;
    const int unitSize = storage->codeUnitSize;
    for (size_t column = 0; column < cells.size(); ++column) {
        QString &text = cells[column];
        qsizetype invalid = 0;
        const CharVec bytes = text.isEmpty() ? CharVec() : storage->encodeText(text, invalid);
        if (invalid > 0) {
            error = ConvertedTable::unrepresentableCellText(row, int(column), storage->encoding);
            cancel();
            return false;
        }
        CsvWriter::appendCsvCell(line, bytes, standard, chars, unitSize);
        // Cleared for the next row: a cell that row leaves unset must come out empty, not with
        // this row's text.
        text = QString();
    }
    CsvWriter::endCsvLine(line, storage->lineEnding, chars);
    // Only the first line is tested, as the mark is forgotten afterwards. The mark has to enter
    // the block ahead of that line.
    if (!markOfText.empty()) {
        if (AbstractDataContainer::startsWithLeadingTextMark(markOfText, { qint64(line.size()) },
                                                             line)
            && !writeOut(markOfText.data(), qint64(markOfText.size())))
            return false;
        markOfText.clear();
    }
    ++row;
    return writeOut(line.data(), qint64(line.size()));
}

bool ConvertedTableStream::writeOut(const char *data, qint64 size)
{
    block.insert(block.end(), data, data + size);
    // Lines are not split between blocks: the one that brings the block to 1048576 bytes or more
    // goes out with it.
    return qsizetype(block.size()) < blockBytes || flushBlock();
}

bool ConvertedTableStream::flushBlock()
{
    if (!block.empty()
        && output->write(block.data(), qint64(block.size())) != qint64(block.size())) {
        cancel();
        return false;
    }
    block.clear();
    return true;
}

bool ConvertedTableStream::commit()
{
    if (!writing)
        return false;
    // Lines still waiting in the block are written now; without this the end of the table would be
    // missing.
    if (!flushBlock())
        return false;
    // From here on cancel, which the destructor also calls, must leave the save file alone.
    writing = false;
    if (!plain)
        return storage->commitSaveFile(file);
    // A table's save packs its plain copy in the same way, so the packed bytes agree too.
    const bool packed = plain->flush() && GzipUtils::compressFile(plain->fileName(), target);
    plain.reset();
    return packed;
}

void ConvertedTableStream::cancel()
{
    if (writing && output == &file) {
        // The commit of a cancelled file only drops what was written.
        file.cancelWriting();
        file.commit();
    }
    writing = false;
    output = nullptr;
    plain.reset();
    // Swapping with an empty buffer gives the memory back, which a plain clear need not do.
    CharVec().swap(block);
}
