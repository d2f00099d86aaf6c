#pragma once

#include "core/recoveryfiles.h"
#include "recovery/recoveryrecord.h"

#include <QJsonObject>

class EditableDataContainer;
class QTemporaryFile;

// Rebuilds the record's table in the container: its data file (the standalone copy, else the
// baseline, else the source, a gzip source unpacked into temporaryFile first), checked against
// the snapshot's hash, then the changes of the snapshot's body. Returns the snapshot's header.
// Runs on the task thread; throws RecoveryError. No recovery file is changed.
QJsonObject restoreSnapshot(const RecoveryRecord &record, EditableDataContainer &container,
                            QTemporaryFile &temporaryFile,
                            const RecoveryProgressCallback &progress);

// Whether a table recorded with this header is written and shown transposed.
bool recoveredTableIsTransposed(const QJsonObject &header);
