#pragma once

#include <QString>
#include <QStringList>

// Removes the temporary and lock files that writers of crashed runs left in one folder. A file
// whose owner's lock a live writer holds is left alone. With includeRegistryFiles, the left-overs
// of the registry and of standalone copies count too (only the recovery folder holds those).
void cleanupStaleRecoveryFiles(const QString &folder, bool includeRegistryFiles);

// Runs the clean-up over the recovery folder, the folders of the given files and the folders of
// every registry entry's snapshot and baseline, each folder once.
void cleanupRecoveryFolders(const QStringList &filePaths = {});
