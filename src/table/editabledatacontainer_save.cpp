// Writing the table back as delimited text: one row or column as a line, and the whole table
// through a QSaveFile, so that a failed save leaves the file on disk as it was.

#include "recovery/recoveryerror.h"
#include "table/csvwriter.h"
#include "table/editabledatacontainer.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>
#include <QtDebug>

#include <algorithm>
#include <cstring>

namespace {

// One cell as cellBytes reads it, passed to the writer. An unedited loaded cell that cannot be
// a quoted field is handed over straight from the buffer: its unquoting would change nothing,
// and a save then copies no cell it does not have to. Everything else goes through cellBytes.
// rawRow and rawCol are the mapped indexes of a cell inside the table, or -1.
void appendCell(const EditableDataContainer &container, CharVec &line, int row, int col, int rawRow,
                int rawCol, const CsvWriter::SpecialBytes &chars)
{
    const int standard = container.parsingStandard;
    const int unitSize = container.codeUnitSize;
    if (!container.buffer.empty()) {
        if (rawRow >= 0 && rawCol >= 0 && rawRow < container.loadedRowCount
            && rawCol < container.loadedColCount
            && container.overlay.lookup(rawRow, rawCol) == CellOverlay::noEntry) {
            qint64 start = 0;
            qint64 end = 0;
            if (!container.cellByteRange(rawRow, rawCol, start, end)) {
                CsvWriter::appendCsvCell(line, nullptr, 0, standard, chars, unitSize);
                return;
            }
            const char *data = container.buffer.data() + start;
            const qint64 size = end - start;
            const CharVec &quote = container.encodedQuote;
            const bool mayBeQuoted = container.loadParsingStandard != DELIMITER
                && size >= qint64(quote.size()) && !quote.empty()
                && std::memcmp(data, quote.data(), quote.size()) == 0;
            if (!mayBeQuoted) {
                CsvWriter::appendCsvCell(line, data, size, standard, chars, unitSize);
                return;
            }
        }
    }
    CsvWriter::appendCsvCell(line, container.cellBytes(row, col), standard, chars, unitSize);
}

// Walks 0 .. count - 1 in the order a mode asks for, calling visit for each index taken.
template<typename Visit>
void forEachIndex(int count, int mode, const std::vector<int> &list, Visit &&visit)
{
    if (mode == 0) {
        for (const int index : list)
            visit(index);
        return;
    }
    if (mode != 1 || list.empty()) {
        for (int index = 0; index < count; ++index)
            visit(index);
        return;
    }
    // The list is sorted; a walking cursor keeps this one pass.
    size_t next = 0;
    for (int index = 0; index < count; ++index) {
        while (next < list.size() && list[next] < index)
            ++next;
        if (next < list.size() && list[next] == index)
            continue;
        visit(index);
    }
}

// The callers promise sorted lists; a list that is not is sorted here rather than trusted.
std::vector<int> sortedList(const std::vector<int> &list)
{
    std::vector<int> sorted = list;
    if (!std::is_sorted(sorted.begin(), sorted.end()))
        std::sort(sorted.begin(), sorted.end());
    return sorted;
}

QString comparablePath(const QString &path)
{
    const QFileInfo info(path);
    const QString canonical = info.canonicalFilePath();
    return canonical.isEmpty() ? QDir::cleanPath(info.absoluteFilePath()) : canonical;
}

} // namespace

void EditableDataContainer::rowCsvBytes(CharVec &out, int row, int mode,
                                        const std::vector<int> &cols) const
{
    out.clear();
    if (row < 0 || row >= rowCount())
        return;
    const CsvWriter::SpecialBytes chars = CsvWriter::containerSpecialBytes(*this);
    const int limit = saveWithTrailingDelimiters ? colCount() : rowLength(row);
    const int tableCols = colCount();
    const int rawRow = rawRowIndex(row);
    forEachIndex(limit, mode, cols, [&](int col) {
        const int rawCol = col >= 0 && col < tableCols ? rawColIndex(col) : -1;
        appendCell(*this, out, row, col, rawRow, rawCol, chars);
    });
    CsvWriter::endCsvLine(out, lineEnding, chars);
}

void EditableDataContainer::rowCsvBytes(CharVec &out, int row, int mode,
                                        const std::vector<int> &cols)
{
    std::as_const(*this).rowCsvBytes(out, row, mode, cols);
}

void EditableDataContainer::colCsvBytes(CharVec &out, int col, int mode,
                                        const std::vector<int> &rows) const
{
    out.clear();
    if (col < 0 || col >= colCount())
        return;
    const CsvWriter::SpecialBytes chars = CsvWriter::containerSpecialBytes(*this);
    const int tableRows = rowCount();
    const int rawCol = rawColIndex(col);
    forEachIndex(tableRows, mode, rows, [&](int row) {
        const int rawRow = row >= 0 && row < tableRows ? rawRowIndex(row) : -1;
        appendCell(*this, out, row, col, rawRow, rawCol, chars);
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
        errorText = AbstractDataContainer::tr(
            "Only part of this file was loaded, so saving it under its own name would cut the "
            "file down to that part. Save it under another name.");
        return false;
    }

    const int mib = int(std::max<qint64>(fileSize, 0) / 1048576);
    if (reportSaveProgress)
        progressHandshake(progressMutex, progressCondition,
                          [&] { Q_EMIT startSaveProgressUpdateSignal(); });

    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        errorText = stripFilePathFromError(
            file.errorString(),
            AbstractDataContainer::tr("The file could not be opened for writing."));
        return false;
    }
    auto writeFailed = [&] {
        errorText = stripFilePathFromError(
            file.errorString(),
            AbstractDataContainer::tr("The file could not be written completely."));
        file.cancelWriting();
        return false;
    };

    CharVec mark;
    if (writeBom)
        mark = encodingBomBytes(EncodingType(encoding));
    // UTF16 and UTF32 name no byte order; the mark read from the file decided it. Only a mark
    // tells a reader that the units are big-endian, so those files always get theirs back.
    if (encoding == UTF16 || encoding == UTF32) {
        const bool bigEndian = bigEndianUnits();
        if (writeBom || bigEndian)
            mark = encodingBomBytes(encoding == UTF16 ? (bigEndian ? UTF16BE : UTF16LE)
                                                      : (bigEndian ? UTF32BE : UTF32LE));
    }
    if (!mark.empty() && file.write(mark.data(), qint64(mark.size())) != qint64(mark.size()))
        return writeFailed();

    const std::vector<int> leftOutRows = sortedList(skipRows);
    const std::vector<int> leftOutCols = sortedList(skipCols);
    const int count = transposed ? colCount() : rowCount();
    const std::vector<int> &leftOut = transposed ? leftOutCols : leftOutRows;
    const std::vector<int> &otherLeftOut = transposed ? leftOutRows : leftOutCols;
    const int percentBase = std::max(count, 1);
    int lastPercent = 0;
    bool ok = true;
    CharVec line;
    forEachIndex(count, 1, leftOut, [&](int index) {
        if (!ok)
            return;
        if (transposed)
            colCsvBytes(line, index, 1, otherLeftOut);
        else
            rowCsvBytes(line, index, 1, otherLeftOut);
        if (!line.empty() && file.write(line.data(), qint64(line.size())) != qint64(line.size())) {
            ok = false;
            return;
        }
        if (reportSaveProgress) {
            const int percent
                = std::clamp(int(qint64(std::min(count, index + 1)) * 100 / percentBase), 1, 100);
            if (percent > lastPercent) {
                lastPercent = percent;
                emitSaveProgress(percent, 100, mib);
            }
        }
    });
    if (!ok)
        return writeFailed();

    if (!commitSaveFile(file)) {
        errorText = stripFilePathFromError(
            file.errorString(),
            AbstractDataContainer::tr("The temporary save file could not replace the original "
                                      "file."));
        return false;
    }
    savedSinceLoad = true;
    if (reportSaveProgress && lastPercent < 100)
        emitSaveProgress(100, 100, mib);
    errorText.clear();
    return true;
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

// Keeping the baseline arrives with the recovery state; until then there is nothing to keep.
bool EditableDataContainer::preserveRecoveryBaseline(const std::function<bool(int)> &)
{
    return true;
}
