/*
 * Keeps each plug-in's choice of debugger backend and listen address in an ini file and turns free
 * text into the forms used there. Reading and writing both get their path from debugConfigPath,
 * whose empty result means refusal, and pass it through the file check before QSettings touches
 * it. Backend words are normalized in both directions, while an address is parsed when it is read
 * back.
 */
#include "scripting/host/debugsetup.h"

#include "core/runroot.h"
#include "plugins/pluginfolders.h"
#include "scripting/host/scriptreply.h"

#include <QDir>
#include <QFileInfo>
#include <QJsonObject>
#include <QRegularExpression>
#include <QSettings>

namespace {

// The part before the slash becomes the section of the ini file and the rest the key inside it, so
// both values share one section.
const QString backendKey = QStringLiteral("debug/backend");
const QString listenKey = QStringLiteral("debug/listen");

// A debug.ini holds two short lines; anything far larger is not one and is left alone, so a
// stray file never sizes what is read into memory.
constexpr qint64 maxDebugConfigBytes = 64 * 1024;

bool isLoopbackHost(const QString &host)
{
    return host == QLatin1String("127.0.0.1")
        || host.compare(QLatin1String("localhost"), Qt::CaseInsensitive) == 0;
}

// A file that is missing may be created; one that is there must be a small regular file.
bool isUsableConfigFile(const QString &path)
{
    const QFileInfo file(path);
    // The empty path is refused first: it is what debugConfigPath returns for an unsafe id or a
    // folder that could not be made.
    return !path.isEmpty()
        && (!file.exists() || (file.isFile() && file.size() <= maxDebugConfigBytes));
}

} // namespace

QString defaultDebugListenAddress()
{
    return QStringLiteral("127.0.0.1:5678");
}

QString normalizeDebugBackend(const QString &text)
{
    const QString word = text.trimmed().toLower();
    if (word == QLatin1String("attach_process") || word == QLatin1String("process")
        || word == QLatin1String("attach-to-process") || word == QLatin1String("pid"))
        return QStringLiteral("attach_process");
    if (word == QLatin1String("pycharm") || word == QLatin1String("pydevd")
        || word == QLatin1String("pydevd_pycharm"))
        return QStringLiteral("pycharm");
    return QStringLiteral("debugpy");
}

bool parseDebugListenAddress(const QString &text, QString &address)
{
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty())
        return false;
    static const QRegularExpression hostAndPort(QStringLiteral("^([^:]+):(\\d+)$"));
    QString host = QStringLiteral("127.0.0.1");
    bool read = false;
    int port = -1;
    const QRegularExpressionMatch match = hostAndPort.match(trimmed);
    if (match.hasMatch()) {
        host = match.captured(1).trimmed();
        port = match.captured(2).toInt(&read, 10);
    } else {
        port = trimmed.toInt(&read, 10);
    }
    // The caller's address is written only after this check, so a refused text leaves it as it
    // was.
    if (!read || port < 1 || port > 65535)
        return false;
    if (!isLoopbackHost(host))
        host = QStringLiteral("127.0.0.1");
    address = QStringLiteral("%1:%2").arg(host).arg(port);
    return true;
}

QString debugSetupReply(const QString &status, const QString &backend, const QString &listen)
{
    return scriptReplyText(QJsonObject { { QStringLiteral("backend"), backend },
                                         { QStringLiteral("listen"), listen },
                                         { QStringLiteral("status"), status } });
}

bool isSafeDebugConfigId(const QString &pluginId)
{
    // The folder's name: normalizedPluginId is empty only for a blank id, itself unsafe.
    return !isUnsafePluginId(normalizedPluginId(pluginId));
}

QString debugConfigPath(const QString &pluginId)
{
    // Checked before mkpath, so a refused id creates no folder.
    if (!isSafeDebugConfigId(pluginId))
        return {};
    const QString folder = pluginConfigLocation(pluginId);
    if (!QDir().mkpath(folder))
        return {};
    return QDir(folder).filePath(QStringLiteral("debug.ini"));
}

void readDebugConfig(const QString &pluginId, QString &backend, QString &listen)
{
    const QString path = debugConfigPath(pluginId);
    if (!isUsableConfigFile(path))
        return;
    const QSettings file(path, QSettings::IniFormat);
    if (file.status() != QSettings::NoError)
        return;
    // A key the file lacks falls back to the value passed in, which then takes the same
    // normalizing: "pid" comes back as "attach_process".
    backend = normalizeDebugBackend(file.value(backendKey, backend).toString());
    const QString stored = file.value(listenKey, listen).toString();
    if (!parseDebugListenAddress(stored, listen))
        listen = defaultDebugListenAddress();
}

bool writeDebugConfig(const QString &pluginId, const QString &backend, const QString &listen)
{
    const QString path = debugConfigPath(pluginId);
    if (!isUsableConfigFile(path))
        return false;
    QSettings file(path, QSettings::IniFormat);
    file.setValue(backendKey, normalizeDebugBackend(backend));
    file.setValue(listenKey, listen.trimmed());
    // QSettings would otherwise write later, and the status below would not yet tell of a failed
    // write.
    file.sync();
    return file.status() == QSettings::NoError;
}
