#pragma once

#include "recovery/recoveryrecord.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QString>

// The recovery registry "index.json": every table that has a snapshot or a moved baseline.
// Every function throws RecoveryError.

QString registryFilePath();

// The "files" array; empty when there is no registry yet.
QJsonArray readRegistry();
void writeRegistry(const QJsonArray &files);

// Replaces the record's entry, appends it, or with remove drops it; writes only on a change.
void updateRegistry(const RecoveryRecord &record, bool remove, bool discarded = false);

RecoveryRecord recordFromJson(const QJsonObject &entry);
QJsonObject recordToJson(const RecoveryRecord &record);
