#pragma once

#include "commands/command.h"

#include <QString>

// The text a command is listed under: its translation once there is one, else its English name
// ("Open File"); a plug-in's command is prefixed with the plug-in's name and an editor's with
// "Text editor", so that lists mixing hosts tell them apart.
QString commandDisplayName(const Command &command);

// Whether a command's source names a plug-in ("plugin." in any letter case, blanks around it
// ignored).
bool isPluginSource(const QString &source);

// A command's scope, source or stable id as compared: trimmed, lower-case, with "-" and blanks
// read as "_".
QString comparableCommandWord(const QString &text);

// A plug-in id or source as people read it: "plugin.csv_tools-pro" gives "Csv Tools Pro".
QString pluginDisplayName(const QString &idOrSource);
