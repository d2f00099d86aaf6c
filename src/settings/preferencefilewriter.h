#pragma once

#include <QByteArray>
#include <QHash>
#include <QObject>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QTimer>

#include <functional>
#include <map>

// Writes preference files shortly after they change instead of only at exit, so a crash or a
// full disk costs at most the last second of changes. Requests for one file within the delay
// become one write; flush() writes everything pending at once (at exit). A failed write is
// reported once until that file is written successfully again, and the hash of every file it
// wrote is kept so that a watcher of the folder can tell its own writes from the user's.
class PreferenceFileWriter : public QObject
{
    Q_OBJECT

public:
    // Writes one file; false and the reason on failure, the old file left as it was.
    using WriteFunction = std::function<bool(QString *error)>;

    static constexpr int defaultDelayMs = 1000;

    explicit PreferenceFileWriter(QObject *parent = nullptr);
    ~PreferenceFileWriter() override;

    void setDelay(int milliseconds);
    int delay() const;

    // Queues a write of path; a later request for the same path replaces an earlier one.
    void requestWrite(const QString &path, WriteFunction write);
    bool hasPendingWrites() const;
    QStringList pendingPaths() const;

    // Runs every pending write now; true when all succeeded.
    bool flush();

    // The SHA-256 of what this writer last wrote to path; empty when it has not written it.
    QByteArray writtenHash(const QString &path) const;
    // Whether the file on disk is still what this writer last wrote.
    bool isOwnWrite(const QString &path) const;
    // Whether the last write of path failed.
    bool hasFailed(const QString &path) const;

Q_SIGNALS:
    void preferenceWriteFailedSignal(const QString &path, const QString &reason);
    void preferenceFileWrittenSignal(const QString &path);

private:
    void onTimeout();
    bool writeOne(const QString &path, const WriteFunction &write);

    QTimer timer;
    // Ordered by path, so writes happen in the same order at every flush.
    std::map<QString, WriteFunction> pending;
    QHash<QString, QByteArray> hashes;
    QSet<QString> failed;
};
