#pragma once

#include <QString>

// The debugger a plug-in's scripts run under, remembered per plug-in in the debug.ini of its
// configuration folder. The host only answers which backend and address to use; the plug-in
// starts the debugger itself.

// "127.0.0.1:5678".
QString defaultDebugListenAddress();

// "attach_process", "pycharm", or "debugpy" for every other word.
QString normalizeDebugBackend(const QString &text);

// A port from 1 to 65535, alone or after one host, as "host:port". The debugger behind the
// address runs whatever it is sent, so only the loopback hosts 127.0.0.1 and localhost are
// kept; any other host becomes 127.0.0.1 with the same port.
bool parseDebugListenAddress(const QString &text, QString &address);

// {"backend": b, "listen": a, "status": s} as compact JSON, keys in ascending order.
QString debugSetupReply(const QString &status, const QString &backend, const QString &listen);

// Whether the id names a folder inside the plug-ins' configuration folder; an id such as
// "../x" would reach outside it, so none of the functions below act on it.
bool isSafeDebugConfigId(const QString &pluginId);

// The plug-in's debug.ini, its folder created when missing; empty for an unsafe id.
QString debugConfigPath(const QString &pluginId);

// What the file holds replaces the values passed in; a missing or unreadable file leaves them.
void readDebugConfig(const QString &pluginId, QString &backend, QString &listen);

// Stored and flushed to disk; false when the file could not be written.
bool writeDebugConfig(const QString &pluginId, const QString &backend, const QString &listen);
