#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>

#include <functional>
#include <memory>

class EditableDataContainer;
class PendingSourceDigest;

// What keeping a storage's recovery baseline and knowing the digest of its loaded bytes take,
// read on the storage's thread, so that the work can run on another: that thread reads only
// the loaded bytes (the buffer in place, or the file they came from), and holds the storage's
// LoadedBytesLease meanwhile. An empty baseline path means that no copy is needed.
struct RecoveryBaselineWork
{
    const char *bytes = nullptr;
    qint64 size = 0;
    QString readPath;
    // Without bytes, the copy reads this file, opened here (or openError says why not).
    std::shared_ptr<QFile> file;
    QString openError;
    QString baselinePath;
    QByteArray knownDigest;
    // Where the load left the digest hashing, the run takes it from there.
    std::shared_ptr<PendingSourceDigest> pendingDigest;

    // copy: whether a baseline copy that does not exist yet is wanted.
    static RecoveryBaselineWork of(const EditableDataContainer &storage, bool copy);
    // Writes the copy when one is needed and gives the digest of the loaded bytes; throws
    // RecoveryError (a false answer of the callback cancels). Any thread.
    QByteArray run(const std::function<bool(int)> &progress) const;
};
