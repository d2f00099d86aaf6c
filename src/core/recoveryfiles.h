#pragma once

#include <QByteArray>
#include <QFileDevice>
#include <QString>

#include <functional>

class QIODevice;

// Progress of a recovery operation: a percentage from 0 to 100, or -1 for a call that carries no
// value and only lets the caller cancel. Returning false cancels; an empty callback never does.
using RecoveryProgressCallback = std::function<bool(int percent)>;

// Writes a whole file onto the given device; throws RecoveryError on failure.
using RecoveryFileWriter = std::function<void(QIODevice &device)>;

// "Recovery file "<path>": <error>".
QString recoveryFileError(const QString &path, const QString &error);

// The block digest (BlockDigest) of the whole file; throws RecoveryError.
QByteArray recoveryFileDigest(const QString &path, const RecoveryProgressCallback &progress = {});

// SHA-256 of the whole file's bytes, read in 1 MiB pieces: what snapshots written before the
// block digest recorded for their source. Throws RecoveryError.
QByteArray recoveryFileSha256(const QString &path, const RecoveryProgressCallback &progress = {});

// Replaces the file at the path atomically with what the writer writes, under "<path>.lock".
// Throws RecoveryError; on failure the file that stood at the path is left as it was.
void writeRecoveryFileLocked(const QString &path, const RecoveryFileWriter &writer,
                             const RecoveryProgressCallback &progress = {});

// Test seam: the next `count` commits of writeRecoveryFileLocked fail as if the final rename had
// failed with the given error, so the retry paths can run where renames rarely fail. A count of 0
// turns it off.
void failNextRecoveryCommits(int count, QFileDevice::FileError error);
