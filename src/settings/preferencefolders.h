#pragma once

#include <QString>

// Where the preference files of plug-ins live, and the moves that keep older folders working.
// Every operation here stays inside the configuration folder's "plugins": an owner or a folder
// that would lead elsewhere makes the operation do nothing and report false.

// Whether path lies inside folder (the folder itself counts as inside); both are made absolute
// and cleaned first, nothing is resolved on disk.
bool isInsideFolder(const QString &path, const QString &folder);

// The configuration folder's "plugins", absolute; empty when the configuration folder is unknown.
QString pluginPreferenceRoot();

// The owner's folder, "plugins/<id>"; empty when the owner gives no id that is safe as a folder
// name.
QString pluginPreferenceFolder(const QString &owner);

// Merges a folder named after the whole owner ("plugins/plugin.<id>") into the owner's folder.
bool moveLegacyPluginPreferenceFolder(const QString &owner);

// Moves source onto target; files already in the target win and the source is removed. Both
// must lie strictly inside pluginPreferenceRoot(), also after links are resolved.
bool moveDirectoryMerging(const QString &source, const QString &target);
