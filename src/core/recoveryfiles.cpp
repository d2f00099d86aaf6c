/*
 * Hashes recovery files and replaces them under a lock, throwing RecoveryError on failure. A
 * progress callback that refuses to go on is turned into an exception, which ends the running loop
 * from inside. writeRecoveryFileLocked lets the writer fill a temporary file, commits it over the
 * target and repeats the whole write when the error looks passing. Two atomics shared by the whole
 * process let failNextRecoveryCommits make those commits fail.
 */
#include "core/recoveryfiles.h"

#include "core/blockdigest.h"
#include "core/recoveryerror.h"
#include "core/recoverytext.h"
#include "core/sha256.h"

#include <QCoreApplication>
#include <QFile>
#include <QLockFile>
#include <QSaveFile>
#include <QThread>

#include <algorithm>
#include <atomic>

namespace {

constexpr int lockTimeoutMs = 200;
constexpr int writeAttempts = 5;
constexpr unsigned long retryDelayMs = 50;

void reportProgress(const RecoveryProgressCallback &progress, int percent)
{
    if (progress && !progress(percent))
        throw RecoveryError::canceled();
}

// Failures that another process holding the file for a moment (a virus scanner, an indexer, a
// backup) typically causes, and that a short wait can get past.
bool isTransient(QFileDevice::FileError error)
{
    return error == QFileDevice::PermissionsError || error == QFileDevice::RenameError
        || error == QFileDevice::OpenError;
}

std::atomic<int> injectedCommitFailures { 0 };
std::atomic<QFileDevice::FileError> injectedCommitError { QFileDevice::NoError };

// Consumes one injected failure; the error to fail with, or NoError to commit for real.
QFileDevice::FileError takeInjectedCommitFailure()
{
    int left = injectedCommitFailures.load();
    // A failed exchange reloads left, so the loop ends either with one failure claimed or with
    // none remaining. With a count of 2, two commits fail and the third finds 0 and goes through.
    while (left > 0 && !injectedCommitFailures.compare_exchange_weak(left, left - 1)) { }
    return left > 0 ? injectedCommitError.load() : QFileDevice::NoError;
}

} // namespace

void failNextRecoveryCommits(int count, QFileDevice::FileError error)
{
    // The error is stored before the count, so a commit that sees the new count also finds its
    // error.
    injectedCommitError.store(error);
    injectedCommitFailures.store(std::max(count, 0));
}

QString recoveryFileError(const QString &path, const QString &error)
{
    return RecoveryText::tr("Recovery file \"%1\": %2").arg(path, error);
}

QByteArray recoveryFileDigest(const QString &path, const RecoveryProgressCallback &progress)
{
    QByteArray digest;
    QString error;
    if (!BlockDigest::ofFile(path, digest, &error,
                             [&progress](int percent) { reportProgress(progress, percent); }))
        throw RecoveryError(recoveryFileError(path, error));
    return digest;
}

QByteArray recoveryFileSha256(const QString &path, const RecoveryProgressCallback &progress)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw RecoveryError(recoveryFileError(path, file.errorString()));
    const qint64 size = file.size();
    Sha256 hash;
    QByteArray piece(qsizetype(BlockDigest::blockBytes), Qt::Uninitialized);
    qint64 done = 0;
    while (true) {
        const qint64 got = file.read(piece.data(), piece.size());
        if (got < 0)
            throw RecoveryError(recoveryFileError(path, file.errorString()));
        if (got == 0)
            break;
        hash.addData(piece.constData(), got);
        done += got;
        // The size was taken once at the start, so a file that grows while it is read would pass
        // 100 without the bound. After 3 of 4 MiB this reports 75; an empty file reports nothing.
        reportProgress(progress, size > 0 ? int(std::min<qint64>(done * 100 / size, 100)) : 100);
    }
    return hash.result();
}

void writeRecoveryFileLocked(const QString &path, const RecoveryFileWriter &writer,
                             const RecoveryProgressCallback &progress)
{
    // Declared outside the loop, so the lock is held across all attempts and the waits between
    // them.
    QLockFile lock(path + QLatin1String(".lock"));
    // Never stale by age: a snapshot of a huge table may take long. A lock left by a process that
    // no longer runs is still taken over.
    lock.setStaleLockTime(0);
    if (!lock.tryLock(lockTimeoutMs))
        throw RecoveryError(
            RecoveryText::tr("Could not lock the recovery file for writing: %1").arg(path));

    for (int attempt = 1;; ++attempt) {
        reportProgress(progress, -1);

        // Each attempt starts a new temporary file, so the writer runs again from the beginning
        // and must be able to produce the same content more than once.
        QSaveFile file(path);
        QString failure;
        QFileDevice::FileError fileError = QFileDevice::NoError;
        if (file.open(QIODevice::WriteOnly)) {
            try {
                writer(file);
            } catch (const RecoveryError &error) {
                // Dropping the temporary file leaves the target as it was. A writer's error is not
                // retried.
                file.cancelWriting();
                throw RecoveryError(recoveryFileError(path, error.message()));
            }
            const QFileDevice::FileError injected = takeInjectedCommitFailure();
            if (injected != QFileDevice::NoError) {
                file.cancelWriting();
                fileError = injected;
                failure = RecoveryText::tr("Could not replace the file: %1")
                              .arg(QStringLiteral("injected error %1").arg(int(injected)));
            } else if (file.commit()) {
                return;
            } else {
                fileError = file.error();
                failure
                    = RecoveryText::tr("Could not replace the file: %1").arg(file.errorString());
            }
        } else {
            fileError = file.error();
            failure = RecoveryText::tr("Could not open the file for writing: %1")
                          .arg(file.errorString());
        }

        // Only passing errors are worth another round; others, such as a full disk, end the loop
        // at once. Attempts 1 to 4 are each followed by a 50 ms wait, and a fifth failure throws.
        if (attempt >= writeAttempts || !isTransient(fileError))
            throw RecoveryError(recoveryFileError(path, failure));
        QThread::msleep(retryDelayMs);
    }
}
