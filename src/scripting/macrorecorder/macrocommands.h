#pragma once

#include <QJsonObject>
#include <QString>
#include <QStringList>

// Triggered commands in a macro: one call zb.commands.<script name>(...) whose keywords carry the
// answers the user gave in the command's prompts.

// Whether the text is a Python identifier of ASCII letters, digits and underscores.
bool isMacroIdentifier(const QString &text);
// The keywords of a command from its answers, oldest first; answers no keyword takes are left out.
QJsonObject macroCommandArguments(const QString &scriptName, const QStringList &answers);
// The command's line with the identifier keys of the arguments in ascending order; empty when the
// trimmed name is no identifier.
QString macroCommandLine(const QString &scriptName, const QJsonObject &arguments);
