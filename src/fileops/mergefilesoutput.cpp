#include "fileops/mergefilesexecutor.h"

#include "core/reportprogress.h"
#include "core/scratchfolder.h"
#include "core/threadpool.h"
#include "table/model/tablemodel.h"
#include "table/storage/cellspanreader.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>

#include <climits>
#include <memory>

namespace {

constexpr qint64 defaultSpillThreshold = qint64(1536) * 1024 * 1024;
constexpr qint64 largestThresholdMiB = LLONG_MAX / (qint64(1024) * 1024);
constexpr qsizetype outputCheckInterval = 128;
// Rows built at once between the cancel checks that precede them; a multiple of the interval.
constexpr qsizetype outputChunkRows = 64 * outputCheckInterval;
constexpr std::size_t minRowsPerBlock = 256;
constexpr float outputStart = 0.72f;

qint64 spillThreshold()
{
    const QString text = QString::fromUtf8(qgetenv("ZELBRIX_MERGE_SPILL_THRESHOLD_MB")).trimmed();
    if (text.isEmpty())
        return defaultSpillThreshold;
    for (const QChar c : text) {
        if (c < u'0' || c > u'9')
            return defaultSpillThreshold;
    }
    bool ok = false;
    const qint64 mebibytes = text.toLongLong(&ok);
    if (!ok || mebibytes < 1 || mebibytes > largestThresholdMiB)
        return defaultSpillThreshold;
    return mebibytes * 1024 * 1024;
}

bool needsQuotes(const QString &text)
{
    for (const QChar c : text) {
        if (c == u',' || c == u'"' || c == u'\n' || c == u'\r')
            return true;
    }
    return false;
}

// One CSV row as UTF-8, put together as text and encoded once rather than field by field.
QByteArray csvRowBytes(const QStringList &texts)
{
    qsizetype length = texts.size() + 1;
    for (const QString &text : texts)
        length += text.size() + 2;
    QString line;
    line.reserve(length);
    for (qsizetype i = 0; i < texts.size(); ++i) {
        if (i > 0)
            line += u',';
        const QString &text = texts.at(i);
        if (!needsQuotes(text)) {
            line += text;
            continue;
        }
        line += u'"';
        for (const QChar c : text) {
            if (c == u'"')
                line += u'"';
            line += c;
        }
        line += u'"';
    }
    line += u'\n';
    return line.toUtf8();
}

bool writeRowBytes(QIODevice &device, const QByteArray &bytes, QString &error)
{
    if (device.write(bytes) != bytes.size()) {
        error = QObject::tr("Failed to write merge output: %1").arg(device.errorString());
        return false;
    }
    return true;
}

// A cell's bytes for the result model, or none where its encoding cannot hold the text: a
// write of such a text is refused, and the new cell stays empty.
std::vector<CharVec> encodedRow(const TableData &data, const QStringList &texts)
{
    std::vector<CharVec> cells;
    cells.reserve(std::size_t(texts.size()));
    for (const QString &text : texts) {
        qsizetype invalid = 0;
        CharVec bytes = data.encodeText(text, invalid);
        if (invalid > 0)
            bytes.clear();
        cells.push_back(std::move(bytes));
    }
    return cells;
}

} // namespace

bool MergeFilesExecutor::shouldSpillMergeOutput(bool preview, qint64 totalInputBytes)
{
    if (preview || totalInputBytes <= 0)
        return false;
    const qint64 estimate = totalInputBytes > LLONG_MAX / 8 ? LLONG_MAX : totalInputBytes * 8;
    return estimate >= spillThreshold();
}

bool MergeFilesExecutor::writeMergeCsvRow(QIODevice &device, const QStringList &texts,
                                          QString &error)
{
    return writeRowBytes(device, csvRowBytes(texts), error);
}

QStringList MergeFilesExecutor::columnNames() const
{
    QStringList names;
    names.reserve(qsizetype(columns.size()));
    for (const MergeOutputColumn &column : columns)
        names.append(column.name);
    return names;
}

std::vector<CellSpanReader> MergeFilesExecutor::sourceReaders() const
{
    std::vector<CellSpanReader> readers;
    readers.reserve(sources.size());
    for (const MergeLoadedSource &loaded : sources)
        readers.push_back(loaded.cellReader());
    return readers;
}

void MergeFilesExecutor::buildOutputRows(
    qsizetype first, qsizetype count,
    const std::function<void(qsizetype, const QStringList &)> &take) const
{
    // The sources and keys are only read from here on; each block has readers of its own,
    // since a reader serves one thread.
    const int blocks = ThreadPool::blockCount(std::size_t(count), minRowsPerBlock);
    ThreadPool::runBlocks(blocks, [&](int block) {
        const qsizetype from = count * block / blocks;
        const qsizetype to = count * (block + 1) / blocks;
        std::vector<CellSpanReader> readers = sourceReaders();
        for (qsizetype i = from; i < to; ++i)
            take(i, buildOutputRow(selectedKeys.at(first + i), readers));
    });
}

bool MergeFilesExecutor::walkOutputChunks(
    const std::function<bool(qsizetype first, qsizetype count)> &chunk)
{
    const qsizetype keys = selectedKeys.size();
    const float rowSpan = float(std::max<qsizetype>(1, keys));
    for (qsizetype first = 0; first < keys; first += outputChunkRows) {
        const qsizetype count = std::min(outputChunkRows, keys - first);
        // The same checks, at the same rows, as a walk that checks before every 128th row.
        for (qsizetype i = first; i < first + count; i += outputCheckInterval) {
            if (!cancelCheckInRange(outputStart, 1.0f, float(i) / rowSpan))
                return false;
        }
        if (!chunk(first, count))
            return false;
    }
    return true;
}

void MergeFilesExecutor::produceOutput()
{
    if (shouldSpillMergeOutput(preview, totalInputBytes))
        produceSpillFile();
    else
        produceModel();
}

void MergeFilesExecutor::produceModel()
{
    auto model = std::make_unique<TableModel>(true);
    model->setNumHeaderRows(1);
    model->highlightHeaderRows = true;
    model->freezeHeaderRows = true;
    model->setDelimiters(QStringLiteral(","), QStringLiteral(","));
    const int columnCount = int(columns.size());
    const qsizetype keys = selectedKeys.size();
    // Nobody observes the new model yet, so one layout change at the end stands for the
    // inserts and the silent writes below.
    model->suppressLayoutSignals = true;
    model->insertColumns(0, columnCount);
    model->insertRows(0, int(keys) + 1);
    model->setNumHeaderRows(1);
    TableData &data = model->tableData;
    std::vector<std::vector<CharVec>> headerRow;
    headerRow.push_back(encodedRow(data, columnNames()));
    data.setRawRowsBytes(0, std::move(headerRow));
    const bool filled = walkOutputChunks([&](qsizetype first, qsizetype count) {
        std::vector<std::vector<CharVec>> rows(static_cast<std::size_t>(count));
        buildOutputRows(first, count, [&](qsizetype i, const QStringList &texts) {
            rows[std::size_t(i)] = encodedRow(data, texts);
        });
        data.setRawRowsBytes(int(first) + 1, std::move(rows));
        return true;
    });
    if (!filled)
        return;
    model->suppressLayoutSignals = false;
    Q_EMIT model->layoutChanged();
    result.model = model.release();
    result.truncated = truncated;
    result.finished = true;
    reportProgress(progress, 1.0f);
}

void MergeFilesExecutor::produceSpillFile()
{
    // In the process's own folder, so that a spill left by a killed run is removed at the next
    // start.
    QString scratchError;
    const QString scratch = ScratchFolder::path(&scratchError);
    if (scratch.isEmpty()) {
        fail(QObject::tr("Failed to create merge output file: %1").arg(scratchError));
        return;
    }
    QTemporaryFile file(QDir(scratch).filePath(QStringLiteral("Zelbrix_Merge_XXXXXX.csv")));
    if (!file.open()) {
        fail(QObject::tr("Failed to create merge output file: %1").arg(file.errorString()));
        return;
    }
    // Removed by the temporary file on every early return; kept once handed over.
    QString error;
    if (!writeMergeCsvRow(file, columnNames(), error)) {
        fail(error);
        return;
    }
    const bool written = walkOutputChunks([&](qsizetype first, qsizetype count) {
        std::vector<QByteArray> lines(static_cast<std::size_t>(count));
        buildOutputRows(first, count, [&lines](qsizetype i, const QStringList &texts) {
            lines[std::size_t(i)] = csvRowBytes(texts);
        });
        // Written in row order, one write per row, on this thread.
        for (const QByteArray &line : lines) {
            if (!writeRowBytes(file, line, error))
                return fail(error);
        }
        return true;
    });
    if (!written)
        return;
    if (!file.flush() || file.error() != QFileDevice::NoError) {
        fail(QObject::tr("Failed to finalize merge output file: %1").arg(file.errorString()));
        return;
    }
    file.setAutoRemove(false);
    result.outputFilePath = QFileInfo(file.fileName()).absoluteFilePath();
    file.close();
    result.truncated = truncated;
    result.finished = true;
    reportProgress(progress, 1.0f);
}
