/*
 * Reads cell text in bulk to count or replace line breaks, samples values for date detection,
 * estimates the memory a file needs before it is opened, and starts paste and transform
 * preparation. Counting and collecting replacements share one cell walk, and the collected list
 * goes to the write step, whose coordinates are read as visible or data indexes by each range's
 * indexType. The estimate profiles the head of the file and scales it to the full size. The
 * prepare calls fill a parameter struct and run it on the model's worker when async, or on a
 * temporary one otherwise.
 */
#include "table/model/tablemodel.h"

#include "core/gziputils.h"
#include "core/utilities_dates.h"
#include "core/utilities_detection.h"
#include "table/document/statusbarstatsstate.h"
#include "table/model/tablemodelworker.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <climits>
#include <numeric>

namespace {

bool hasLineBreak(QStringView text)
{
    return text.contains(QChar(u'\r')) || text.contains(QChar(u'\n'));
}

// Calls visit(row, col, text) for every visible data cell (visible indexes) or every data cell
// (data indexes), row by row, with one text buffer reused throughout. False when progress
// said stop.
template<typename Visit>
bool forEachCellText(const TableData &data, bool visible, Visit &&visit,
                     const Worker::ProgressCallback &progress = {})
{
    std::vector<int> rows;
    std::vector<int> cols;
    if (visible) {
        data.getVisibleRawIndexes(rows, cols);
    } else {
        // A negative count would turn into a huge size_t, hence the floor at 0.
        rows.resize(std::size_t(std::max(0, data.getDataRowCount())));
        cols.resize(std::size_t(std::max(0, data.getDataColCount())));
        std::iota(rows.begin(), rows.end(), 0);
        std::iota(cols.begin(), cols.end(), 0);
    }
    CharVec bytes;
    QString text;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        // Progress is asked once per row, so a stop takes effect between rows and an empty table
        // never asks.
        if (progress && !progress(float(i) / float(rows.size())))
            return false;
        for (std::size_t j = 0; j < cols.size(); ++j) {
            data.readRawCellText(rows[i], cols[j], bytes, text);
            // The lists hold raw indexes while i and j are positions among the visible ones: with
            // raw rows 0, 2 and 3 visible, raw row 2 is read but reported as row 1.
            if (visible)
                visit(int(i), int(j), text);
            else
                visit(rows[i], cols[j], text);
        }
    }
    return true;
}

struct LineProfile
{
    qint64 lines = 0;
    qint64 maxFields = 0;
    // Counts quoted bytes and line ends too, so that bytesLooked / lines is the average full
    // length of a line.
    qint64 bytesLooked = 0;
};

constexpr qint64 profiledLines = 500;
constexpr qint64 profileChunkBytes = 65536;
// The head of a gzip file's text that is profiled; it is read whole, through zlib.
constexpr qint64 packedProfileBytes = 4 * 1048576;

// Line and field counts of the file's head, quoted delimiters and line ends left out.
bool profileLines(QIODevice &file, char delimiter, LineProfile &profile)
{
    QByteArray chunk(profileChunkBytes, Qt::Uninitialized);
    qint64 delimiters = 0;
    // Both flags live outside the read loop because a quoted field or a CR LF pair may straddle
    // two chunks. A doubled quote toggles inQuotes twice and so leaves it unchanged.
    bool inQuotes = false;
    bool afterCr = false;
    while (profile.lines < profiledLines) {
        const qint64 n = file.read(chunk.data(), profileChunkBytes);
        if (n < 0)
            return false;
        if (n == 0)
            break;
        for (qint64 i = 0; i < n && profile.lines < profiledLines; ++i) {
            const char byte = chunk[i];
            ++profile.bytesLooked;
            // The LF of a CR LF pair adds bytes but no second line: a,"b,c" followed by CR LF
            // gives 1 line, 2 fields and 9 bytes.
            if (afterCr && byte == '\n') {
                afterCr = false;
                continue;
            }
            afterCr = byte == '\r';
            if (byte == '"') {
                inQuotes = !inQuotes;
                continue;
            }
            if (inQuotes)
                continue;
            if (byte == delimiter) {
                ++delimiters;
            } else if (byte == '\n' || byte == '\r' || byte == '\x1e') {
                ++profile.lines;
                profile.maxFields = std::max(profile.maxFields, delimiters + 1);
                delimiters = 0;
            }
        }
    }
    // A last line that holds a delimiter but has no line end is closed here, since the loop counts
    // a line only at its end.
    if (delimiters > 0) {
        ++profile.lines;
        profile.maxFields = std::max(profile.maxFields, delimiters + 1);
    }
    // A file without line ends or delimiters is still one line of one field; counting none
    // would estimate nothing for a file of any size.
    profile.lines = std::max<qint64>(profile.lines, 1);
    profile.maxFields = std::max<qint64>(profile.maxFields, 1);
    return true;
}

} // namespace

// Returns -1 when the operation did not complete, so a partial count never passes for a result.
int TableModel::countCellsWithLineBreaks(bool visible)
{
    int count = 0;
    // Widened before multiplying: 100000 rows of 50000 columns are 5e9 cells, beyond int.
    const qint64 cells = qint64(tableData.getDataRowCount()) * tableData.getDataColCount();
    const bool completed = runDocumentCellOperation(
        tr("Counting cells with line breaks..."), cells, [&](bool async) {
            return tableData.runCellOperation(
                [&](const Worker::ProgressCallback &progress) {
                    return forEachCellText(
                        tableData, visible,
                        [&count](int, int, const QString &text) {
                            if (hasLineBreak(text))
                                ++count;
                        },
                        progress);
                },
                async);
        });
    return completed ? count : -1;
}

// Collects one Cell range per cell that has a line break, with the new text in value; the table
// itself is not changed. The visible flag picks the index space and is recorded as indexType 1
// (visible) or 0 (data), which writeLineBreakReplacements relies on.
void TableModel::getLineBreakReplacements(RangeVector &out, bool visible,
                                          const QString &replacement) const
{
    out = RangeVector();
    const int indexType = visible ? 1 : 0;
    forEachCellText(tableData, visible, [&](int row, int col, const QString &text) {
        if (!hasLineBreak(text))
            return;
        QString replaced = text;
        // The pair has to go first: with a space as replacement, "a\r\nb" becomes "a b", whereas
        // replacing CR and LF singly would leave two spaces.
        replaced.replace(QStringLiteral("\r\n"), replacement);
        replaced.replace(QChar(u'\r'), replacement);
        replaced.replace(QChar(u'\n'), replacement);
        Range cell(row, col, indexType);
        cell.value = std::move(replaced);
        out.push_back(std::move(cell));
    });
}

// With which 0 it writes value, with 1 previousValue; other numbers do nothing. Ranges that are
// not single cells are skipped.
void TableModel::writeLineBreakReplacements(const RangeVector &cells, int which)
{
    if (which != 0 && which != 1)
        return;
    StatusBarStatsInvalidationGuard guard(&tableData);
    for (const Range &cell : cells) {
        if (cell.type != RangeType::Cell)
            continue;
        const QString text = (which == 0 ? cell.value : cell.previousValue).toString();
        int row = cell.startRow;
        int col = cell.startCol;
        if (cell.indexType == 1) {
            tableData.setCellData(row, col, text);
        } else {
            tableData.setRawCellData(row, col, text);
            // The write used data indexes, but views are notified in visible ones. A cell with no
            // visible index (-1) has been written by now and only goes without a notice.
            row = tableData.getVisibleRowIndex(row, false);
            col = tableData.getVisibleColIndex(col, false);
            if (row == -1 || col == -1)
                continue;
        }
        const QModelIndex at = index(row, col);
        if (at.isValid())
            Q_EMIT dataChanged(at, at);
    }
}

void TableModel::detectSelectionDateTimeFormat(int &kind, QString &sample, QString &pattern) const
{
    std::vector<QVariant> values;
    // 300 values at most, so a huge selection costs no more than a small one.
    sampleRangeValues(values, selection, 300);
    DateTimeFormatType detected {};
    Utilities::detectColumnDateFormat(QVariantList(values.begin(), values.end()), dateOrdering,
                                      detected, sample, pattern);
    kind = int(detected);
}

// Replaces the content of out with values taken range by range until limit is reached. Ranges with
// a negative start are skipped, and overlapping ranges may give the same cell twice.
void TableModel::sampleRangeValues(std::vector<QVariant> &out, const RangeVector &ranges,
                                   int limit) const
{
    out.clear();
    const qint64 rows = tableData.getVisibleRowCount();
    const qint64 cols = tableData.getVisibleColCount();
    const auto wanted = [&] { return qint64(limit) - qint64(out.size()); };
    const auto sampleRow = [&](int row, int firstCol) {
        // A start beyond the last column makes n negative, and the loop then does not run.
        const qint64 n = std::min(cols - firstCol, wanted());
        for (qint64 i = 0; i < n; ++i)
            out.push_back(tableData.getCellData(row, firstCol + int(i)));
    };
    for (const Range &range : ranges) {
        if (wanted() <= 0)
            break;
        if (range.startRow < 0 || range.startCol < 0)
            continue;
        switch (range.type) {
        case RangeType::Cell:
            out.push_back(tableData.getCellData(range.startRow, range.startCol));
            break;
        case RangeType::Row:
            sampleRow(range.startRow, range.startCol);
            break;
        case RangeType::Column: {
            const qint64 n = std::min(rows - range.startRow, wanted());
            for (qint64 i = 0; i < n; ++i)
                out.push_back(tableData.getCellData(range.startRow + int(i), range.startCol));
            break;
        }
        case RangeType::Block: {
            if (cols <= 0)
                break;
            // Rounded up so that a partly needed last row is still read: 300 wanted from 7 columns
            // gives (300 + 6) / 7 = 43 rows. From column 0, 42 rows yield 294 values and sampleRow
            // cuts the last one to 6.
            const qint64 n = std::min(rows - range.startRow, (wanted() + cols - 1) / cols);
            for (qint64 i = 0; i < n && wanted() > 0; ++i)
                sampleRow(range.startRow + int(i), range.startCol);
            break;
        }
        case RangeType::None:
            break;
        }
    }
}

// Returns whole MiB, rounded down, or -1 when the file is missing or cannot be read. 0 stands for
// an empty file, an estimate below 1 MiB, or a mode for which nothing is estimated.
int TableModel::estimateOpenMemoryMiB(const QString &path, FileHandlingModeType mode)
{
    const QFileInfo info(path);
    if (!info.exists())
        return -1;
    // A gzip file is loaded unpacked: its text is what is counted and what takes the memory.
    const bool packed = GzipUtils::isGzipFile(path);
    const qint64 size
        = packed ? std::max(info.size(), GzipUtils::declaredUnpackedSize(path)) : info.size();
    if (size == 0)
        return 0;
    const QString detected = Utilities::detectDelimiter(path);
    const char delimiter = detected.isEmpty() ? ',' : detected.at(0).toLatin1();
    QByteArray head;
    // QBuffer keeps a pointer to head, so head must outlive it and be filled before the device is
    // opened below.
    QBuffer headDevice(&head);
    QFile file(path);
    QIODevice *text = &file;
    if (packed) {
        // A stream that does not unpack is a file that cannot be read.
        head = Utilities::readFileSample(path, packedProfileBytes);
        if (head.isEmpty())
            return -1;
        text = &headDevice;
    }
    if (!text->open(QIODevice::ReadOnly))
        return -1;
    LineProfile profile;
    if (!profileLines(*text, delimiter, profile))
        return -1;

    // Size divided by average line length: 500 lines in 20000 bytes are 40 bytes a line, so a file
    // of 40000000 bytes is taken to have 1000000 rows.
    const qint64 rows = qint64(double(size) / (double(profile.bytesLooked) / profile.lines));
    const qint64 f = profile.maxFields;
    // Continuing with 10 fields, this is 4 * (10000070 + 8000032) = 72000408 bytes. EDIT adds the
    // text itself and ends at 106 MiB, STREAM_EDIT leaves the text out and ends at 68, and
    // READ_ONLY comes to 6400000 bytes, or 6 MiB.
    const qint64 index = 4 * ((rows + 7) * f + 8 * rows + 32);
    qint64 bytes = 0;
    switch (mode) {
    case EDIT:
        bytes = size + rows / 128 + index;
        break;
    case STREAM_EDIT:
        bytes = rows / 128 + index;
        break;
    case READ_ONLY:
        bytes = 16 * (rows * f / 25);
        break;
    case PREVIEW:
    case NO_FILE_HANDLING_MODE:
        break;
    }
    return int(std::min<qint64>(bytes / 1048576, INT_MAX));
}

// Packs the arguments into a local struct whose address the worker receives, so the job has to be
// over before this returns.
bool TableModel::preparePasteCells(RangeVector *out, RangeVector targets, RangeVector pastedCells,
                                   Range mainRange, bool async)
{
    if (!out)
        return false;
    PreparePasteCellsParams params;
    params.targetRanges = std::move(targets);
    params.clipboardCells = std::move(pastedCells);
    params.anchor = std::move(mainRange);
    return preparePasteCells(out, params, async);
}

// False means a null out or, in the async case, a canceled operation. The synchronous path has no
// cancel check and reports true once the worker call returns.
bool TableModel::preparePasteCells(RangeVector *out, PreparePasteCellsParams &params, bool async)
{
    if (!out)
        return false;
    if (async) {
        runWorkerJob(&TableModel::endPreparePasteCellsLoopSignal,
                     [&] { Q_EMIT preparePasteCellsSignal(out, &params, this); });
        return !isCellOperationCanceled();
    }
    runOnTemporaryWorker(
        [&](TableModelWorker &temporary) { temporary.preparePasteCells(out, &params, this); },
        false);
    return true;
}

bool TableModel::prepareCellTransform(RangeVector *cells,
                                      std::function<QString(const QString &)> transform, bool async,
                                      int limitCells, qint64 maxCells,
                                      std::function<void(RangeVector &)> afterPrepare,
                                      bool independentCells, RangeTextPacker *packer)
{
    if (!cells)
        return false;
    PrepareCellTransformParams params;
    params.transform = std::move(transform);
    params.afterPrepare = std::move(afterPrepare);
    params.independentCells = independentCells;
    params.packer = packer;
    // Any nonzero limitCells, negative ones included, only switches the limit on; the number that
    // goes with it is maxCells.
    params.limitCells = limitCells != 0;
    params.maxCells = maxCells;
    return prepareCellTransform(cells, params, async);
}

// Success is read from params.completed, so params must stay alive until the job ends. The async
// path also requires that the operation was not canceled.
bool TableModel::prepareCellTransform(RangeVector *cells, PrepareCellTransformParams &params,
                                      bool async)
{
    if (!cells)
        return false;
    if (async) {
        runPrepareCellTransformJob(
            [&] { Q_EMIT prepareCellTransformSignal(cells, &params, this); });
        return params.completed && !isCellOperationCanceled();
    }
    runOnTemporaryWorker(
        [&](TableModelWorker &temporary) { temporary.prepareCellTransform(cells, &params, this); },
        false);
    return params.completed;
}
