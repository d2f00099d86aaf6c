#include "fileops/mergefilesexecutor.h"

#include "core/reportprogress.h"
#include "table/model/tablemodel.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>

#include <climits>
#include <memory>

namespace {

constexpr qint64 defaultSpillThreshold = qint64(1536) * 1024 * 1024;
constexpr qint64 largestThresholdMiB = LLONG_MAX / (qint64(1024) * 1024);
constexpr int outputCheckInterval = 128;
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
    // The row is put together as text and encoded once, rather than field by field.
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
    const QByteArray bytes = line.toUtf8();
    if (device.write(bytes) != bytes.size()) {
        error = QObject::tr("Failed to write merge output: %1").arg(device.errorString());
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
    for (int c = 0; c < columnCount; ++c)
        model->setDataSilently(model->index(0, c), columns[std::size_t(c)].name);
    const float rowSpan = float(std::max<qsizetype>(1, keys));
    for (qsizetype i = 0; i < keys; ++i) {
        if (i % outputCheckInterval == 0
            && !cancelCheckInRange(outputStart, 1.0f, float(i) / rowSpan))
            return;
        const QStringList texts = buildOutputRow(selectedKeys.at(i));
        for (int c = 0; c < columnCount; ++c)
            model->setDataSilently(model->index(int(i) + 1, c), texts.at(c));
    }
    model->suppressLayoutSignals = false;
    Q_EMIT model->layoutChanged();
    result.model = model.release();
    result.truncated = truncated;
    result.finished = true;
    reportProgress(progress, 1.0f);
}

void MergeFilesExecutor::produceSpillFile()
{
    QTemporaryFile file(QDir::temp().filePath(QStringLiteral("Zelbrix_Merge_XXXXXX.csv")));
    if (!file.open()) {
        fail(QObject::tr("Failed to create merge output file: %1").arg(file.errorString()));
        return;
    }
    // Removed by the temporary file on every early return; kept once handed over.
    QString error;
    QStringList header;
    header.reserve(qsizetype(columns.size()));
    for (const MergeOutputColumn &column : columns)
        header.append(column.name);
    if (!writeMergeCsvRow(file, header, error)) {
        fail(error);
        return;
    }
    const qsizetype keys = selectedKeys.size();
    const float rowSpan = float(std::max<qsizetype>(1, keys));
    for (qsizetype i = 0; i < keys; ++i) {
        if (i % outputCheckInterval == 0
            && !cancelCheckInRange(outputStart, 1.0f, float(i) / rowSpan))
            return;
        if (!writeMergeCsvRow(file, buildOutputRow(selectedKeys.at(i)), error)) {
            fail(error);
            return;
        }
    }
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
