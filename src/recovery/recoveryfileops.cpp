#include "recovery/recoveryfileops.h"

#include "core/recoveryarchive.h"
#include "core/recoveryerror.h"
#include "core/recoverytext.h"
#include "recovery/recoverypaths.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QThread>

namespace {

constexpr qint64 pieceSize = 1048576;
constexpr int deleteRetries = 4;
constexpr unsigned long retryDelayMs = 50;

} // namespace

void copyRecoveryFile(const QString &sourcePath, const QString &targetPath,
                      const RecoveryProgressCallback &progress)
{
    writeRecoveryFileLocked(
        targetPath,
        [&](QIODevice &target) {
            QFile source(sourcePath);
            if (!source.open(QIODevice::ReadOnly))
                throw RecoveryError(recoveryFileError(sourcePath, source.errorString()));
            const qint64 size = source.size();
            QByteArray piece(pieceSize, Qt::Uninitialized);
            for (;;) {
                const qint64 got = source.read(piece.data(), pieceSize);
                if (got < 0 || (got == 0 && source.error() != QFileDevice::NoError))
                    throw RecoveryError(recoveryFileError(sourcePath, source.errorString()));
                if (got == 0)
                    break;
                if (target.write(piece.constData(), got) != got)
                    throw RecoveryError(target.errorString());
                if (progress && !progress(size > 0 ? int(source.pos() * 100 / size) : 100))
                    throw RecoveryError::canceled();
            }
        },
        progress);
}

void deleteRecoveryFile(const QString &path)
{
    if (path.isEmpty())
        return;
    for (int retry = 0; QFileInfo::exists(path) && !QFile::remove(path); ++retry) {
        if (retry >= deleteRetries)
            break;
        QThread::msleep(retryDelayMs);
    }
    const QFileInfo info(path);
    if (info.exists() && info.isFile() && !info.isSymLink() && !info.isWritable()) {
        const QFileDevice::Permissions old = QFile::permissions(path);
        if (QFile::setPermissions(path, old | QFileDevice::WriteUser) && !QFile::remove(path))
            QFile::setPermissions(path, old);
    }
    if (QFileInfo::exists(path))
        throw RecoveryError(RecoveryText::tr("Could not delete recovery file: %1").arg(path));
}

void deleteSnapshotFiles(const RecoveryRecord &record)
{
    if (!record.snapshot.endsWith(QLatin1String(".zbrx-recovery"))
        || (!record.baseline.isEmpty()
            && !record.baseline.endsWith(QLatin1String(".zbrx-recovery-base"))))
        throw RecoveryError(
            RecoveryText::tr("The recovery file list contains an invalid location."));
    if (!QFileInfo::exists(record.snapshot))
        return;
    QJsonObject header;
    try {
        header = readSnapshotHeader(record.snapshot);
    } catch (const RecoveryError &) {
        // An unreadable header names no standalone copy; the snapshot still goes.
    }
    deleteRecoveryFile(standaloneFilePath(header));
    deleteRecoveryFile(record.snapshot);
}
