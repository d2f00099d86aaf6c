#pragma once

#include <QString>

#include <functional>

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

// A file in the owner's folder; empty when the owner names no safe folder.
QString pluginPreferenceFilePath(const QString &owner, const QString &fileName);

// Readies the owner's folder for writing the file (legacy folder merged in, folder created) and
// gives the file's path; empty, with the reason in error, when the owner names no safe folder.
QString preparePluginPreferenceFile(const QString &owner, const QString &fileName, QString *error);

// Brings a plug-in's file and its items together: an existing file is read and then written,
// so it gains rows for new items and loses those of items that are gone; a missing one is
// written and read back, so every value passes once through its text.
bool syncPluginPreferenceFile(const QString &owner, const QString &fileName,
                              const std::function<void()> &load,
                              const std::function<bool(QString *error)> &write, QString *error);
