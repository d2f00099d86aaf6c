// Writing the table back as delimited text: one row or column as a line, and the whole table
// through a QSaveFile, so that a failed save leaves the file on disk as it was.

#include "core/cacheprefetch.h"
#include "core/recoveryerror.h"
#include "table/storage/csvwriter.h"
#include "table/storage/editabledatacontainer.h"
#include "table/storage/indexselection.h"
#include "table/storage/loadedrowcopy.h"
#include "table/storage/overlayrowindex.h"
#include "table/storage/saveblockedits.h"
#include "table/storage/sourcewindow.h"

#include <QtDebug>

#include <algorithm>
#include <cstring>
#include <optional>

namespace {

using IndexSelection::forEachChosen;

constexpr std::size_t keptUnquotedBytes = 1048576;

// One cell as cellBytes reads it, passed to the writer. An unedited loaded cell is handed over
// from where its bytes lie (the loaded buffer, or the read-ahead window of a storage that
// reads its file), unquoted first when it may be a quoted field, and an edited one from its
// overlay value, so that a save copies no cell it does not have to. Everything else goes
// through cellBytes.
// rawRow and rawCol are the mapped indexes of a cell inside the table, or -1. edits, when
// given, holds the row's edited cells, which spares a lookup in the overlay.
void appendCell(const EditableDataContainer &container, CharVec &line, int row, int col, int rawRow,
                int rawCol, const CsvWriter::SpecialBytes &chars, SourceWindow *window,
                const SaveBlockEdits *edits)
{
    const int standard = container.parsingStandard;
    const int unitSize = container.codeUnitSize;
    const bool loaded = rawRow >= 0 && rawCol >= 0 && rawRow < container.loadedRowCount
        && rawCol < container.loadedColCount;
    const quint32 entry = !loaded ? CellOverlay::noEntry
        : edits                   ? edits->lookup(row, rawCol)
                                  : container.overlay.lookup(rawRow, rawCol);
    if (loaded && entry != CellOverlay::noEntry && entry < container.overlayValues.size()) {
        CsvWriter::appendCsvCell(line, container.overlayValues[entry], standard, chars, unitSize);
        return;
    }
    if (loaded && entry == CellOverlay::noEntry) {
        const char *data = nullptr;
        qint64 size = 0;
        switch (container.loadedCellSpan(rawRow, rawCol, window, data, size)) {
        case EditableDataContainer::CellSpan::Missing:
            CsvWriter::appendCsvCell(line, nullptr, 0, standard, chars, unitSize);
            return;
        case EditableDataContainer::CellSpan::Bytes: {
            const CharVec &quote = container.encodedQuote;
            const bool mayBeQuoted = container.loadParsingStandard != DELIMITER
                && size >= qint64(quote.size()) && !quote.empty()
                && (quote.size() == 1 ? data[0] == quote[0]
                                      : std::memcmp(data, quote.data(), quote.size()) == 0);
            if (!mayBeQuoted) {
                CsvWriter::appendCsvCell(line, data, size, standard, chars, unitSize);
                return;
            }
            // Unquoted from where it lies, as cellBytes reads it, into a buffer this thread
            // keeps: through cellBytes each such cell cost a lookup in the overlay and a copy.
            thread_local CharVec unquoted;
            unquoted.assign(data, data + size);
            unquoted = EditableDataContainer::unquoteCell(
                std::move(unquoted), container.loadParsingStandard, unitSize,
                container.encodedQuote, container.encodedDoubledQuote, container.encoding);
            CsvWriter::appendCsvCell(line, unquoted, standard, chars, unitSize);
            // One very long field keeps no memory on a pool thread after the save.
            if (unquoted.capacity() > keptUnquotedBytes)
                CharVec().swap(unquoted);
            return;
        }
        case EditableDataContainer::CellSpan::Elsewhere:
            break;
        }
    }
    CsvWriter::appendCsvCell(line, container.cellBytes(row, col), standard, chars, unitSize);
}

// The loaded row at position row: its raw index, or -1 when its cells are not in the offsets.
int loadedRawRow(const EditableDataContainer &container, int row)
{
    if (row < 0 || row >= container.currentRowCount)
        return -1;
    const int rawRow = container.rowMapping.mapOrSelf(row);
    return rawRow >= 0 && rawRow < container.loadedRowCount
            && container.cellOffsets.holdsRow(rawRow)
            && std::size_t(rawRow) / EditableDataContainer::blockRows < container.blockBases.size()
        ? rawRow
        : -1;
}

// Asks for the memory of rows a save of rows reaches soon. After a sort each row's offsets and
// bytes lie anywhere in memory and every row waited for them, three times over, since each
// step needs what the one before read: its first entry, its offsets, its bytes. So each line
// brings in the first entry of the row 24 ahead, the offsets of the row 12 ahead (whose first
// entry came in by now) and the bytes of the row 4 ahead (whose offsets did). Rows that follow
// each other in memory come in by the processor's own prefetch, and asking costs them time.
void prefetchRowsAhead(const EditableDataContainer &container, int row)
{
    constexpr int entryAhead = 24;
    constexpr int offsetsAhead = 12;
    constexpr int bytesAhead = 4;
    constexpr qint64 bytesAsked = 256;
    if (container.rowMapping.mapOrSelf(row + entryAhead)
        == qint64(container.rowMapping.mapOrSelf(row)) + entryAhead)
        return;
    const CellOffsetTable &offsets = container.cellOffsets;
    if (const int raw = loadedRawRow(container, row + entryAhead); raw >= 0)
        askFor(offsets.rowFirsts.data() + raw);
    if (const int raw = loadedRawRow(container, row + offsetsAhead); raw >= 0) {
        qint64 begin = 0;
        qint64 end = 0;
        offsets.rowSpan(raw, begin, end);
        if (begin < end && end <= qint64(offsets.offsets.size())) {
            askFor(offsets.offsets.data() + begin);
            askFor(offsets.offsets.data() + end - 1);
        }
    }
    if (container.buffer.empty())
        return;
    if (const int raw = loadedRawRow(container, row + bytesAhead); raw >= 0) {
        qint64 begin = 0;
        qint64 end = 0;
        offsets.rowSpan(raw, begin, end);
        if (begin >= end || end > qint64(offsets.offsets.size()))
            return;
        const qint64 base
            = container.blockBases[std::size_t(raw) / EditableDataContainer::blockRows];
        const qint64 from = base + offsets.offsets[std::size_t(begin)];
        const qint64 to = std::min({ base + qint64(offsets.offsets[std::size_t(end - 1)]),
                                     from + bytesAsked, qint64(container.buffer.size()) });
        for (qint64 at = from; at < to; at += 64)
            askFor(container.buffer.data() + at);
    }
}

// Makes sure the block's edits this thread builds lines with hold the line at row: a block
// takes the entries of its lines in runs, from the first line it builds on, and a run that
// reaches into the next block costs no more than a few searches. The edited values lie
// anywhere in memory, so each line asks for the bytes of those a few lines on.
void takeBlockEdits(const EditableDataContainer &container, const OverlayRowIndex &index, int row)
{
    constexpr int runLines = 512;
    constexpr int bytesAhead = 6;
    SaveBlockEdits *edits = SaveBlockEdits::activeFor(&container);
    if (!edits)
        return;
    if (!edits->holds(row)) {
        const int end = int(std::min<qint64>(container.currentRowCount, qint64(row) + runLines));
        thread_local std::vector<int> rawRows;
        rawRows.clear();
        for (int line = row; line < end; ++line) {
            const int rawRow = container.rowMapping.mapOrSelf(line);
            rawRows.push_back(rawRow >= 0 && rawRow < container.loadedRowCount ? rawRow : -1);
        }
        edits->gather(index, row, rawRows);
    }
    if (const int ahead = row + bytesAhead; edits->holds(ahead)) {
        edits->forEachEdit(ahead, [](const OverlayRowIndex::RowEntry &edit) {
            if (edit.data)
                askFor(edit.data);
            return true;
        });
    }
}

} // namespace

void EditableDataContainer::rowCsvBytes(CharVec &out, int row, int mode,
                                        const std::vector<int> &cols) const
{
    const CsvWriter::SpecialBytes chars = CsvWriter::containerSpecialBytes(*this);
    appendRowCsv(out, row, mode, cols, chars, LoadedRowCopy(*this, chars, mode, cols));
}

int EditableDataContainer::appendRowCsv(CharVec &out, int row, int mode,
                                        const std::vector<int> &cols,
                                        const CsvWriter::SpecialBytes &chars,
                                        const LoadedRowCopy &copy) const
{
    // Every caller holds what a storage's reads hold (Stream Edit's read lock), so the reads
    // below go straight to the table without taking it again for each cell.
    out.clear();
    if (row < 0 || row >= EditableDataContainer::rowCount())
        return 0;
    const int tableCols = EditableDataContainer::colCount();
    const int limit
        = saveWithTrailingDelimiters ? tableCols : EditableDataContainer::rowLength(row);
    // A reader finds one empty cell on a line that holds none.
    const int cells = std::max(1, IndexSelection::chosenCount(0, limit, mode, cols));
    const int rawRow = EditableDataContainer::rawRowIndex(row);
    SourceWindow *window = SourceWindow::activeFor(this);
    const SaveBlockEdits *edits = SaveBlockEdits::activeFor(this);
    if (edits && !edits->holds(row))
        edits = nullptr;
    if (window)
        window->atLine(row);
    if (copy.append(out, row, rawRow, limit, window, edits))
        return cells;
    forEachChosen(0, limit, mode, cols, [&](int col) {
        const int rawCol
            = col >= 0 && col < tableCols ? EditableDataContainer::rawColIndex(col) : -1;
        appendCell(*this, out, row, col, rawRow, rawCol, chars, window, edits);
        return true;
    });
    CsvWriter::endCsvLine(out, lineEnding, chars);
    return cells;
}

void EditableDataContainer::rowCsvBytes(CharVec &out, int row, int mode,
                                        const std::vector<int> &cols)
{
    std::as_const(*this).rowCsvBytes(out, row, mode, cols);
}

void EditableDataContainer::colCsvBytes(CharVec &out, int col, int mode,
                                        const std::vector<int> &rows) const
{
    appendColCsv(out, col, mode, rows, CsvWriter::containerSpecialBytes(*this));
}

void EditableDataContainer::appendColCsv(CharVec &out, int col, int mode,
                                         const std::vector<int> &rows,
                                         const CsvWriter::SpecialBytes &chars) const
{
    // As for a row: the caller holds the storage's read lock.
    out.clear();
    if (col < 0 || col >= EditableDataContainer::colCount())
        return;
    const int tableRows = EditableDataContainer::rowCount();
    const int rawCol = EditableDataContainer::rawColIndex(col);
    SourceWindow *window = SourceWindow::activeFor(this);
    forEachChosen(0, tableRows, mode, rows, [&](int row) {
        const int rawRow
            = row >= 0 && row < tableRows ? EditableDataContainer::rawRowIndex(row) : -1;
        appendCell(*this, out, row, col, rawRow, rawCol, chars, window, nullptr);
        return true;
    });
    CsvWriter::endCsvLine(out, lineEnding, chars);
}

void EditableDataContainer::colCsvBytes(CharVec &out, int col, int mode,
                                        const std::vector<int> &rows)
{
    std::as_const(*this).colCsvBytes(out, col, mode, rows);
}

bool EditableDataContainer::save(bool, bool transposed, const std::vector<int> &skipRows,
                                 const std::vector<int> &skipCols)
{
    errorText.clear();
    if (preserveBeforeSave && !preview && !recoveryBaselinePath.isEmpty()) {
        // A user's save never fails for recovery's sake, but the failure is kept: snapshots
        // taken from now on would name a baseline that is not there.
        bool failed = false;
        QString failure;
        try {
            if (preserveRecoveryBaseline({})) {
                baselineFailure = false;
                baselineFailureMessage.clear();
            }
        } catch (const RecoveryError &error) {
            failed = true;
            failure = error.message();
        } catch (const std::exception &error) {
            failed = true;
            failure = QString::fromLocal8Bit(error.what());
        }
        if (failed) {
            if (failure.isEmpty())
                failure = AbstractDataContainer::tr("The recovery baseline could not be written.");
            baselineFailure = true;
            baselineFailureMessage = failure;
            baselineFailureVersion = version;
            qWarning("The recovery baseline could not be kept before saving: %s",
                     qUtf8Printable(failure));
        }
    }

    const QString path = filePath();
    if (path.isEmpty()) {
        errorText = AbstractDataContainer::tr("No file path was specified.");
        return false;
    }
    if (savingWouldTruncateSource(path)) {
        errorText = partialSourceSaveText();
        return false;
    }

    // The table does not change while it is saved, so the edits are sorted by row once.
    std::optional<OverlayRowIndex> rowIndex;
    if (!transposed && !overlay.isEmpty())
        rowIndex.emplace(overlay, overlayValues, loadedRowCount, loadedColCount);
    const OverlayRowIndex *editIndex = rowIndex ? &*rowIndex : nullptr;
    // Stream Edit's writers only add the read lock, which the save holds for each block.
    const CsvWriter::SpecialBytes chars = CsvWriter::containerSpecialBytes(*this);
    // Every row leaves out the same columns.
    const LoadedRowCopy copy(*this, chars, 1, skipCols);
    const auto lineWriter
        = [this, transposed, &chars, editIndex,
           &copy](CharVec &line, int index, const std::vector<int> &leftOut, int &cells) {
              if (transposed) {
                  appendColCsv(line, index, 1, leftOut, chars);
                  return true;
              }
              prefetchRowsAhead(*this, index);
              if (editIndex)
                  takeBlockEdits(*this, *editIndex, index);
              cells = appendRowCsv(line, index, 1, leftOut, chars, copy);
              return true;
          };
    const bool written = writeCsv(path, fileSize, transposed, skipRows, skipCols, lineWriter);
    if (written)
        savedSinceLoad = true;
    return written;
}

bool EditableDataContainer::saveAs(const QString &path, bool flag, bool transposed,
                                   const std::vector<int> &skipRows,
                                   const std::vector<int> &skipCols)
{
    const QString previous = filePath();
    setFilePath(path);
    if (save(flag, transposed, skipRows, skipCols))
        return true;
    setFilePath(previous);
    return false;
}

bool EditableDataContainer::savingWouldTruncateSource(const QString &path) const
{
    if (!partialLoad || path.isEmpty())
        return false;
    const QString target = comparablePath(path);
    // The path the load read, kept with the load's parameters; a storage that serves its
    // bytes from another file names that one as its source.
    QStringList sources { loadParameters.value(QStringLiteral("filePath")).toString() };
    if (sourceFilePath() != filePath())
        sources << sourceFilePath();
    for (const QString &source : std::as_const(sources)) {
        if (!source.isEmpty() && comparablePath(source) == target)
            return true;
    }
    return false;
}

bool EditableDataContainer::recoveryBaselineFailed() const
{
    // A reset raises version, so a record from before it no longer counts.
    return baselineFailure && baselineFailureVersion == version;
}

QString EditableDataContainer::recoveryBaselineFailureText() const
{
    return recoveryBaselineFailed() ? baselineFailureMessage : QString();
}
