#pragma once

#include "plugins/plugininfo.h"

#include <QString>

// A manifest's English text in the user-interface language: the plug-in's own contexts first,
// the key ("display_name", "description") telling texts of one wording apart.
QString translatedManifestText(const QString &id, const QString &key, const QString &text);
// Adds a state note to the row's description once; a blank note adds nothing.
void appendPluginNote(PluginInfo &row, const QString &note);
