#include "app/commandlinehandoff.h"

#include "app/singleapplication.h"
#include "app/singleinstanceprotocol.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTextStream>

#include <algorithm>
#include <cstdio>

namespace {

// A primary busy opening files answers late, so every try may wait for what is left of the
// patience; a try that ends early (a connection dropped by a primary that is restarting) is
// followed by another, given at least the protocol's 100 ms.
constexpr int handoffTryMs = 100;
constexpr int handoffPatienceMs = 10000;

void writeError(const char *text)
{
    QTextStream(stderr) << QCoreApplication::translate("CommandLine", text) << '\n';
}

} // namespace

QByteArray makeCliHandoffMessage(const QStringList &arguments)
{
    QJsonObject object;
    object.insert(QStringLiteral("format"), QStringLiteral("zelbrix-cli-v1"));
    object.insert(QStringLiteral("cwd"), QDir::currentPath());
    object.insert(QStringLiteral("arguments"), QJsonArray::fromStringList(arguments));
    return QJsonDocument(object).toJson(QJsonDocument::Compact);
}

HandoffRequest parseHandoffMessage(const QByteArray &message)
{
    HandoffRequest request;
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(message, &error);
    if (error.error == QJsonParseError::NoError && document.isObject()) {
        const QJsonObject object = document.object();
        const QJsonArray arguments = object.value(QLatin1String("arguments")).toArray();
        for (const QJsonValue &argument : arguments)
            request.arguments.append(argument.toString());
        request.setsWorkingDirectory = true;
        request.workingDirectory = object.value(QLatin1String("cwd")).toString();
        request.newWindow = request.arguments.size() <= 1;
        return request;
    }
    const QList<QByteArray> parts = message.split('<');
    if (parts.size() <= 2)
        return request;
    request.newWindow = false;
    request.setsWorkingDirectory = true;
    request.workingDirectory = QString::fromUtf8(parts.constFirst());
    for (qsizetype i = 1; i < parts.size(); ++i)
        request.arguments.append(QString::fromUtf8(parts.at(i)));
    return request;
}

int handOffCommandLine(SingleApplication &application, const QByteArray &message)
{
    if (message.size() > SingleInstance::maxMessageLength) {
        writeError(QT_TRANSLATE_NOOP(
            "CommandLine",
            "The command line is too long to hand to the running Zelbrix instance."));
        return 1;
    }
    QElapsedTimer timer;
    timer.start();
    // A try cut short while the primary had the message still left it to be opened: the next
    // try sent it again, or, with the patience spent, told of a failure for a file that opened.
    do {
        const int left = int(std::max<qint64>(handoffTryMs, handoffPatienceMs - timer.elapsed()));
        if (application.sendMessage(message, QString(), left, SingleInstance::ReturnAfterAck))
            return 0;
    } while (timer.elapsed() < handoffPatienceMs);
    writeError(QT_TRANSLATE_NOOP(
        "CommandLine", "Could not hand the command line to the running Zelbrix instance."));
    return 1;
}
