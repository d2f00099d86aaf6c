#pragma once

#include <QJsonObject>
#include <QSet>
#include <QString>

// Where recovery files live and how they are named.

// The data folder's "recovery" folder. Only writers create it.
QString recoveryFolderPath();

// Empty for an empty path, else the absolute path.
QString absoluteFilePathOrEmpty(const QString &path);

// Whether a new snapshot (or any other recovery file) may take the path: nothing stands there,
// and for a snapshot neither its baseline nor a live manager of this process holds it.
bool isRecoveryPathFree(const QString &path);

// The header's standalone copy, which must lie directly in the recovery folder and be named
// "unsaved_…"; throws RecoveryError for any other place, so an edited snapshot cannot name a
// file elsewhere to be deleted or read.
QString standaloneFilePath(const QJsonObject &header);

// The recovery ids and snapshot paths of the snapshot managers alive in this process. GUI
// thread only.
QSet<QString> &activeRecordIds();
QSet<QString> &activeSnapshotPaths();
