#pragma once

#include "core/recoveryfiles.h"
#include "recovery/recoveryrecord.h"

#include <QString>

// Copying and deleting recovery files; every function throws RecoveryError.

// Writes a copy of the source through the locked write protocol, 1 MiB at a time.
void copyRecoveryFile(const QString &sourcePath, const QString &targetPath,
                      const RecoveryProgressCallback &progress = {});

// Removes the file, retrying while something else holds it; nothing to do for an empty path or
// a missing file.
void deleteRecoveryFile(const QString &path);

// Removes a record's standalone copy and snapshot, not its baseline. Paths without the recovery
// endings are refused, so a damaged or edited registry cannot delete other files.
void deleteSnapshotFiles(const RecoveryRecord &record);
