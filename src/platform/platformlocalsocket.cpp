/*
 * Chooses the socket name from the state of the runtime folder and compares the user id of a peer
 * with our own. A folder that fails a check is not an error: the bare key is used instead.
 */
#include "platform/platformlocalsocket.h"

#include <QDir>
#include <QFile>

#include <mutex>

#ifndef Q_OS_WIN
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace PlatformLocalSocket {

namespace {

std::mutex hookMutex;
Hook testHook;

} // namespace

QString serverNameIn(const QString &runtimeFolder, const QString &key)
{
#ifdef Q_OS_WIN
    Q_UNUSED(runtimeFolder);
    return key;
#else
    if (runtimeFolder.isEmpty() || QDir::isRelativePath(runtimeFolder))
        return key;
    // The mask 07777 below also covers the setuid, setgid and sticky bits, so 0700 passes while
    // 0750 and 01700 fall back to the key.
    struct stat info = {};
    if (::stat(QFile::encodeName(runtimeFolder).constData(), &info) != 0)
        return key;
    // Anyone else who may enter the folder could replace the socket file.
    if (!S_ISDIR(info.st_mode) || info.st_uid != ::geteuid() || (info.st_mode & 07777) != 0700)
        return key;
    return QDir::cleanPath(runtimeFolder) + u'/' + key;
#endif
}

QString serverName(const QString &key)
{
    return serverNameIn(qEnvironmentVariable("XDG_RUNTIME_DIR"), key);
}

bool peerIsCurrentUser(qintptr socketDescriptor)
{
    {
        // The hook runs with the lock held, so it must not call setTestHook or peerIsCurrentUser:
        // std::mutex is not recursive.
        const std::lock_guard<std::mutex> lock(hookMutex);
        if (testHook)
            return testHook(socketDescriptor);
    }
#ifdef Q_OS_WIN
    Q_UNUSED(socketDescriptor);
    return true;
#else
    if (socketDescriptor < 0)
        return false;
    // The kernel records these credentials when the connection is made; an answer of another
    // length counts as a failure.
    struct ucred peer = {};
    socklen_t length = sizeof peer;
    if (::getsockopt(int(socketDescriptor), SOL_SOCKET, SO_PEERCRED, &peer, &length) != 0
        || length != sizeof peer)
        return false;
    return peer.uid == ::geteuid();
#endif
}

void setTestHook(Hook hook)
{
    const std::lock_guard<std::mutex> lock(hookMutex);
    testHook = std::move(hook);
}

} // namespace PlatformLocalSocket
