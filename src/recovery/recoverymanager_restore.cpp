// Writing recovered tables out.

#include "recovery/recoverymanager.h"

#include "core/gziputils.h"
#include "core/recoveryerror.h"
#include "recovery/recoveryrestore.h"
#include "table/storage/streameditdatacontainer.h"

#include <QFileInfo>
#include <QSaveFile>
#include <QTemporaryFile>

// Rebuilds the recorded table in a container through restoreSnapshot, then streams it as CSV to
// target, gzipped or plain by the target's name. Failures to open, compress or commit are thrown
// as RecoveryError.
void RecoveryManager::writeRecoveredFile(const RecoveryRecord &record, const QString &target,
                                         const RecoveryProgressCallback &progress)
{
    StreamEditDataContainer container;
    container.fileHandlingMode = STREAM_EDIT;
    // Stream Edit keeps reading its source, so the unpacked copy lives as long as the container.
    QTemporaryFile unpacked;
    const QJsonObject header = restoreSnapshot(record, container, unpacked, progress);
    const bool transposed = recoveredTableIsTransposed(header);

    // suffix() is only what follows the last dot, so data.csv.GZ takes this branch.
    if (QFileInfo(target).suffix().compare(QLatin1String("gz"), Qt::CaseInsensitive) == 0) {
        QTemporaryFile plain;
        if (!plain.open())
            throw RecoveryError(plain.errorString());
        container.writeCsv(plain, transposed, progress, false);
        // Closing flushes the buffered CSV before compressFile is given its name; the file stays
        // until plain is destroyed.
        plain.close();
        QString error;
        if (!GzipUtils::compressFile(plain.fileName(), target, &error))
            throw RecoveryError(error);
        return;
    }

    // Target is replaced only at commit, so a throw from writeCsv leaves an existing file
    // untouched.
    QSaveFile file(target);
    if (!file.open(QIODevice::WriteOnly))
        throw RecoveryError(file.errorString());
    container.writeCsv(file, transposed, progress, false);
    if (!file.commit())
        throw RecoveryError(file.errorString());
}
