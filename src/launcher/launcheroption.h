#pragma once

#include "commands/command.h"

#include <QString>
#include <QVariant>
#include <QVariantMap>

// One choice of a launcher: the text shown, the state of the setting a command sets, its
// keystroke, a description, and the response given back when it is chosen.
struct LauncherOption
{
    QString option;
    QString currentState;
    QString keystroke;
    QString description;
    QString response;
    QVariant data;
};

// "<source>|<stable id>", the source trimmed in small letters and the stable id trimmed (the
// name when there is no stable id): what names a command across languages and wordings.
QString commandLauncherKey(const Command &command);
// "<category>: <name>", translated; the name alone for a command without a category ("-").
QString makeCommandLauncherName(const Command &command);
// The five texts under "option", "current_state", "keystroke", "description" and "response".
QVariantMap launcherOptionToVariantMap(const LauncherOption &option);
