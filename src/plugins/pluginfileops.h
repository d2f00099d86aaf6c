#pragma once

#include "plugins/progressrange.h"

#include <QString>
#include <QStringList>

#include <functional>

// The file work of plug-in installation: copies that report their bytes to a progress range
// and stop on its cancel, the shared Python files, and the folder names an installation picks.
// They touch files only, so the install thread runs them; messages are in the context
// "PluginManager".

// The destination's folder is created and an existing file replaced; a failed copy leaves the
// partial file behind. Only a regular file is read.
bool copyFileWithProgress(const QString &source, const QString &destination,
                          QString *error = nullptr, ProgressRange *progress = nullptr);
// Hidden entries included; the first failure stops the copy and what was copied stays.
bool copyDirectoryRecursively(const QString &source, const QString &destination,
                              QString *error = nullptr, ProgressRange *progress = nullptr);
// Same-named files are replaced, every other file already there stays; a missing source is
// nothing to do. Hidden entries are left out.
bool mergeDirectory(const QString &source, const QString &destination, QString *error = nullptr,
                    ProgressRange *progress = nullptr);
// The destination is removed first; a missing source is nothing to do.
bool copyPath(const QString &source, const QString &destination, QString *error = nullptr,
              ProgressRange *progress = nullptr);

// While set, a copy whose destination the predicate answers true for fails on its first write
// as on a full disk. Only tests install it.
using CopyFileFailure = std::function<bool(const QString &destination)>;
void setCopyFileFailureForTests(CopyFileFailure failure);

// The "python" folder of a package or plug-in folder into the shared Python folder: "worker"
// and "api" merged, "runtime" and "VERSION.json" replaced, nothing else taken.
bool installSharedPythonFiles(const QString &folder, QString *error = nullptr,
                              ProgressRange *progress = nullptr);

// The folders of the plug-ins folder that hold a copy of the plug-in; hidden ones are not.
QStringList findInstalledPluginDirectories(const QString &pluginsFolder, const QString &id);
// A free "%1.replacement.%2" name for a copy whose usual folder cannot be deleted.
QString replacementDirectoryFor(const QString &pluginsFolder, const QString &id);
// A free hidden folder for the copy an installation makes before it swaps it in; hidden, so
// that neither loading nor the manager page ever lists it.
QString stagingDirectoryFor(const QString &pluginsFolder, const QString &id);
bool isStagingDirectoryName(const QString &name);
void removeStagingDirectories(const QString &pluginsFolder);

// The time source of the install's progress ranges; tests move it instead of waiting for the
// 100 ms between reports. Empty restores the steady clock.
void setPluginInstallClockForTests(ProgressRange::Clock clock);
ProgressRange::Clock pluginInstallClock();
