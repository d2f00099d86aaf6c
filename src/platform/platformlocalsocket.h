#pragma once

#include <QString>
#include <QtGlobal>

#include <functional>

// Where the single-instance server listens and who is at the other end of a connection.
namespace PlatformLocalSocket {

// Linux: "$XDG_RUNTIME_DIR/<key>" when that folder belongs to this user and only this user may
// enter it (mode 0700); otherwise the bare key, which Qt places in its temporary folder.
// Windows: the key (a named pipe).
QString serverName(const QString &key);

// The same rule for a given runtime folder (empty: none), so tests need not change the
// environment.
QString serverNameIn(const QString &runtimeFolder, const QString &key);

// Whether the process at the other end of a connected local socket runs as this user
// (SO_PEERCRED on Linux; Windows named pipes are already limited by their access list).
bool peerIsCurrentUser(qintptr socketDescriptor);

// While a hook is set, peerIsCurrentUser returns what it returns; an empty function removes it.
using Hook = std::function<bool(qintptr socketDescriptor)>;
void setTestHook(Hook hook);

} // namespace PlatformLocalSocket
