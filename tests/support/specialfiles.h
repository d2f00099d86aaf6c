#pragma once

#include <QFile>
#include <QFileInfo>
#include <QLocalServer>
#include <QMetaType>
#include <QString>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/types.h>
#include <unistd.h>

// Paths that are not regular files, made inside a test's own temporary folder (which removes
// them with itself), for the readers and writers that must refuse them without waiting.
enum class SpecialFile { Fifo, LinkToFifo, Folder, Socket, LinkToDevice };
Q_DECLARE_METATYPE(SpecialFile)

// Each kind with the name of its test row. A device is a target only for readers (see
// makeSpecialFile), so writers' tables leave it out.
inline std::vector<std::pair<const char *, SpecialFile>> specialFileKinds(bool withDevice)
{
    std::vector<std::pair<const char *, SpecialFile>> kinds
        = { { "fifo", SpecialFile::Fifo },
            { "link to a fifo", SpecialFile::LinkToFifo },
            { "folder", SpecialFile::Folder },
            { "socket", SpecialFile::Socket } };
    if (withDevice)
        kinds.push_back({ "link to a device", SpecialFile::LinkToDevice });
    return kinds;
}

// The node's own kind (not followed through links), 0 when it does not exist.
inline mode_t nodeKind(const QString &path)
{
    struct stat status
    {
    };
    if (::lstat(QFile::encodeName(path).constData(), &status) != 0)
        return 0;
    return status.st_mode & S_IFMT;
}

// The node that makeSpecialFile puts at the end of path's link, where a write through path
// would land: the FIFO a link leads to, or path itself.
inline QString specialFileNode(SpecialFile kind, const QString &path)
{
    return kind == SpecialFile::LinkToFifo ? path + QStringLiteral(".fifo") : path;
}

// Makes path a node of the kind; a socket needs its server kept alive in holder. Writes are
// only ever tried against nodes in the test's folder: /dev/zero is used for reads alone, so
// a writer that failed to refuse could not replace a device of the machine.
inline bool makeSpecialFile(SpecialFile kind, const QString &path,
                            std::unique_ptr<QLocalServer> &holder)
{
    const QByteArray name = QFile::encodeName(path);
    switch (kind) {
    case SpecialFile::Fifo:
        return ::mkfifo(name.constData(), 0600) == 0;
    case SpecialFile::LinkToFifo: {
        const QString target = specialFileNode(kind, path);
        return ::mkfifo(QFile::encodeName(target).constData(), 0600) == 0
            && QFile::link(target, path);
    }
    case SpecialFile::Folder:
        return ::mkdir(name.constData(), 0700) == 0;
    case SpecialFile::Socket:
        holder = std::make_unique<QLocalServer>();
        holder->setSocketOptions(QLocalServer::UserAccessOption);
        return holder->listen(path) && nodeKind(path) == S_IFSOCK;
    case SpecialFile::LinkToDevice:
        return QFile::link(QStringLiteral("/dev/zero"), path);
    }
    return false;
}

// Keeps a FIFO from hanging the suite: if the test has not ended the watch within its
// patience, something is waiting on the FIFO (a reader in open() for a writer, a writer for a
// reader), and the watch lets it go by opening both ends without waiting, again and again until
// the test is done. released() then tells the test that it waited: the fault, reported as a
// failure rather than as a suite that never ends.
class FifoWatch
{
public:
    explicit FifoWatch(const QString &fifoPath,
                       std::chrono::milliseconds patience = std::chrono::seconds(20))
        : path(QFile::encodeName(fifoPath))
        , watcher([this, patience] { watch(patience); })
    { }
    ~FifoWatch()
    {
        {
            const std::lock_guard<std::mutex> lock(mutex);
            stopped = true;
        }
        wake.notify_all();
        watcher.join();
    }
    FifoWatch(const FifoWatch &) = delete;
    FifoWatch &operator=(const FifoWatch &) = delete;

    bool released() const { return wasReleased.load(); }

private:
    void watch(std::chrono::milliseconds patience)
    {
        std::unique_lock<std::mutex> lock(mutex);
        if (wake.wait_for(lock, patience, [this] { return stopped; }))
            return;
        while (!stopped) {
            const int reader = ::open(path.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
            const int writer = ::open(path.constData(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
            if (reader >= 0 || writer >= 0)
                wasReleased.store(true);
            if (writer >= 0)
                ::close(writer);
            if (reader >= 0)
                ::close(reader);
            wake.wait_for(lock, std::chrono::milliseconds(100), [this] { return stopped; });
        }
    }

    const QByteArray path;
    std::mutex mutex;
    std::condition_variable wake;
    bool stopped = false;
    std::atomic<bool> wasReleased { false };
    std::thread watcher;
};
