#pragma once

#include <QJsonObject>
#include <QJsonValue>
#include <QString>

// The kinds of failure a status reply names; scriptErrorReply writes only their words.
enum class ScriptErrorType {
    Runtime,
    UnknownCommand,
    LauncherCancelled,
    CommandFailed,
    UnknownSetting,
    NoActiveTable,
    Value,
};

// "runtime", "unknown_command", "launcher_cancelled", "command_failed", "unknown_setting",
// "no_active_table" or "value".
QString scriptErrorTypeWord(ScriptErrorType type);

// {"ok": false, "error": error, "error_type": the type's word}.
QJsonObject scriptErrorReply(const QString &error, ScriptErrorType errorType);
// {"ok": true}; callers add their result keys.
QJsonObject scriptOkReply();
// Compact JSON with the keys in ascending order.
QString scriptReplyText(const QJsonObject &reply);

// What a JSON argument types into a prompt or a setting: a string as it is, a whole number of
// the 32-bit range in decimal, any other finite number with up to 15 significant digits (the
// prompt or setting then takes or refuses it), true and false as words, everything else empty.
QString scriptArgumentText(const QJsonValue &value);
