#include "recovery/recoveryrestore.h"

#include "core/gziputils.h"
#include "core/recoveryarchive.h"
#include "core/recoveryerror.h"
#include "recovery/recoverypaths.h"
#include "table/storage/editabledatacontainer.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>

namespace {

struct RestoreText
{
    Q_DECLARE_TR_FUNCTIONS(RecoveryManager)
};

// The file whose bytes the snapshot was taken over.
QString dataFileOf(const RecoveryRecord &record, const QString &standalone,
                   QTemporaryFile &temporaryFile)
{
    if (!standalone.isEmpty())
        return standalone;
    if (!record.baseline.isEmpty() && QFileInfo::exists(record.baseline))
        return record.baseline;
    if (!GzipUtils::isGzipFile(record.source))
        return record.source;
    if (!temporaryFile.open())
        throw RecoveryError(temporaryFile.errorString());
    temporaryFile.close();
    QString error;
    if (!GzipUtils::decompressFile(record.source, temporaryFile.fileName(), &error))
        throw RecoveryError(error);
    return temporaryFile.fileName();
}

void loadDataFile(EditableDataContainer &container, const QString &path,
                  const RecoveryProgressCallback &progress)
{
    container.setFilePath(path);
    container.setCancelled(false);
    // The load runs right here, so its progress reports arrive on this thread.
    const QMetaObject::Connection reports = QObject::connect(
        &container, &AbstractDataContainer::loadProgressUpdateSignal, &container,
        [&container, &progress](int value, int maximum, int) {
            const int percent = maximum > 0 ? int(qint64(value) * 100 / maximum) : 0;
            if (progress && !progress(percent))
                container.setCancelled(true);
        },
        Qt::DirectConnection);
    const bool loaded = container.loadCSV();
    QObject::disconnect(reports);
    if (container.cancelled.load())
        throw RecoveryError::canceled();
    if (!loaded)
        throw RecoveryError(RestoreText::tr("The source data could not be loaded."));
}

} // namespace

QJsonObject restoreSnapshot(const RecoveryRecord &record, EditableDataContainer &container,
                            QTemporaryFile &temporaryFile, const RecoveryProgressCallback &progress)
{
    QFile snapshot(record.snapshot);
    if (!snapshot.open(QIODevice::ReadOnly))
        throw RecoveryError(snapshot.errorString());
    RecoveryArchive archive(&snapshot, RecoveryArchive::Mode::Read, progress);
    const QJsonObject header = archive.readHeader();

    const QString standalone = standaloneFilePath(header);
    const QString dataFile = dataFileOf(record, standalone, temporaryFile);

    const bool withStandalone = !standalone.isEmpty();
    if (withStandalone || !header.value(QLatin1String("empty_baseline")).toBool(false)) {
        const QByteArray expected = QByteArray::fromHex(
            header.value(QLatin1String(withStandalone ? "standalone_hash" : "baseline_hash"))
                .toString()
                .toLatin1());
        container.applyFileParametersJson(
            header.value(QLatin1String(withStandalone ? "standalone_format" : "source_format"))
                .toObject());
        loadDataFile(container, dataFile, progress);
        // Snapshots of earlier builds recorded SHA-256 of the bytes; they stay restorable.
        if (expected.size() != 32
            || (expected != container.sourceDigest(progress)
                && expected != recoveryFileSha256(dataFile, progress)))
            throw RecoveryError(RestoreText::tr(
                "The source data has changed since this recovery snapshot was created. The "
                "recovery files have been retained."));
    }

    if (!withStandalone) {
        container.readRecoveryState(archive);
    } else {
        const int rows = header.value(QLatin1String("rows")).toInt(-1);
        const int cols = header.value(QLatin1String("cols")).toInt(-1);
        if (rows < 0 || cols < 0)
            throw RecoveryError(
                RestoreText::tr("The recovery snapshot contains invalid table dimensions."));
        container.setRowCount(rows);
        container.setColCount(cols);
    }

    archive.finish();
    container.applyFileParametersJson(header.value(QLatin1String("format")).toObject());
    return header;
}

bool recoveredTableIsTransposed(const QJsonObject &header)
{
    const QJsonObject table = header.value(QLatin1String("table")).toObject();
    return table.value(QLatin1String("transpose")).toBool(false)
        && !table.value(QLatin1String("ignore_transpose_when_saving")).toBool(false);
}
