/*
 * Builds the JSON status replies and turns JSON arguments into text. The reply builders return
 * plain objects, so callers can add keys before scriptReplyText makes the final string.
 */
#include "scripting/host/scriptreply.h"

#include "scripting/host/scriptinteger.h"

#include <QJsonDocument>

#include <cmath>

QString scriptErrorTypeWord(ScriptErrorType type)
{
    // With no default case, a compiler can warn when a new enumerator lacks its word; the return
    // after the switch covers values outside the list.
    switch (type) {
    case ScriptErrorType::Runtime:
        return QStringLiteral("runtime");
    case ScriptErrorType::UnknownCommand:
        return QStringLiteral("unknown_command");
    case ScriptErrorType::LauncherCancelled:
        return QStringLiteral("launcher_cancelled");
    case ScriptErrorType::CommandFailed:
        return QStringLiteral("command_failed");
    case ScriptErrorType::UnknownSetting:
        return QStringLiteral("unknown_setting");
    case ScriptErrorType::NoActiveTable:
        return QStringLiteral("no_active_table");
    case ScriptErrorType::Value:
        return QStringLiteral("value");
    }
    return QStringLiteral("runtime");
}

QJsonObject scriptErrorReply(const QString &error, ScriptErrorType errorType)
{
    return QJsonObject { { QStringLiteral("ok"), false },
                         { QStringLiteral("error"), error },
                         { QStringLiteral("error_type"), scriptErrorTypeWord(errorType) } };
}

QJsonObject scriptOkReply()
{
    return QJsonObject { { QStringLiteral("ok"), true } };
}

QString scriptReplyText(const QJsonObject &reply)
{
    // toJson gives UTF-8 bytes, so they are decoded as such to keep other scripts intact.
    return QString::fromUtf8(QJsonDocument(reply).toJson(QJsonDocument::Compact));
}

QString scriptArgumentText(const QJsonValue &value)
{
    switch (value.type()) {
    case QJsonValue::String:
        return value.toString();
    case QJsonValue::Double: {
        // Other numbers go on to the general format: 3000000000 stays "3000000000", but 1e15
        // becomes "1e+15".
        if (const std::optional<int> whole = scriptInteger(value))
            return QString::number(*whole);
        const double number = value.toDouble();
        // An infinite or NaN value is written as 0, not as a word.
        return std::isfinite(number) ? QString::number(number, 'g', 15) : QStringLiteral("0");
    }
    case QJsonValue::Bool:
        return value.toBool() ? QStringLiteral("true") : QStringLiteral("false");
    // Null, undefined, arrays and objects end here.
    default:
        return QString();
    }
}
