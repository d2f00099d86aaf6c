#pragma once

#include "commands/command.h"
#include "core/optiondata.h"

#include <QString>
#include <QVariant>
#include <QVariantMap>

// "<source>|<stable id>", the source trimmed in small letters and the stable id trimmed (the
// name when there is no stable id): what names a command across languages and wordings.
QString commandLauncherKey(const Command &command);
// "CommandHistory.ini" in the configuration folder, which is made first when missing; empty
// when there is no configuration folder to make.
QString commandHistoryFilePath();
// "<category>: <name>", translated; the name alone for a command without a category ("-").
QString makeCommandLauncherName(const Command &command);
// The five texts under "option", "current_state", "keystroke", "description" and "response".
QVariantMap launcherOptionToVariantMap(const OptionData &option);
