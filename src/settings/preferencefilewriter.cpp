#include "settings/preferencefilewriter.h"

#include "settings/preferencetable.h"

#include <QDir>

namespace {

// One key per file, whichever spelling of its path the caller used.
QString fileKey(const QString &path)
{
    return QDir::cleanPath(QDir::current().absoluteFilePath(path));
}

} // namespace

PreferenceFileWriter::PreferenceFileWriter(QObject *parent)
    : QObject(parent)
{
    timer.setSingleShot(true);
    timer.setInterval(defaultDelayMs);
    connect(&timer, &QTimer::timeout, this, &PreferenceFileWriter::onTimeout);
}

PreferenceFileWriter::~PreferenceFileWriter()
{
    // The owner flushes at exit and learns the result; a writer that goes away with work left
    // still must not lose it.
    flush();
}

void PreferenceFileWriter::setDelay(int milliseconds)
{
    timer.setInterval(std::max(0, milliseconds));
}

int PreferenceFileWriter::delay() const
{
    return timer.interval();
}

void PreferenceFileWriter::requestWrite(const QString &path, WriteFunction write)
{
    if (path.isEmpty() || !write)
        return;
    pending[fileKey(path)] = std::move(write);
    // Not restarted by later requests: a steady stream of changes still reaches the disk
    // within one delay of the first.
    if (!timer.isActive())
        timer.start();
}

bool PreferenceFileWriter::hasPendingWrites() const
{
    return !pending.empty();
}

QStringList PreferenceFileWriter::pendingPaths() const
{
    QStringList paths;
    for (const auto &[path, write] : pending)
        paths << path;
    return paths;
}

bool PreferenceFileWriter::flush()
{
    timer.stop();
    bool allWritten = true;
    // Taken out first: a write function or a slot may queue the next request.
    std::map<QString, WriteFunction> work;
    work.swap(pending);
    for (const auto &[path, write] : work)
        allWritten = writeOne(path, write) && allWritten;
    return allWritten;
}

void PreferenceFileWriter::onTimeout()
{
    flush();
}

bool PreferenceFileWriter::writeOne(const QString &path, const WriteFunction &write)
{
    QString reason;
    if (!write(&reason)) {
        if (reason.isEmpty())
            reason = tr("The file could not be written.");
        const bool firstFailure = !failed.contains(path);
        failed.insert(path);
        if (firstFailure)
            Q_EMIT preferenceWriteFailedSignal(path, reason);
        return false;
    }
    failed.remove(path);
    hashes.insert(path, fileSha256(path));
    Q_EMIT preferenceFileWrittenSignal(path);
    return true;
}

QByteArray PreferenceFileWriter::writtenHash(const QString &path) const
{
    return hashes.value(fileKey(path));
}

bool PreferenceFileWriter::isOwnWrite(const QString &path) const
{
    const QByteArray hash = writtenHash(path);
    return !hash.isEmpty() && hash == fileSha256(path);
}

bool PreferenceFileWriter::hasFailed(const QString &path) const
{
    return failed.contains(fileKey(path));
}
