#pragma once

#include <QJsonObject>
#include <QString>

// One restorable table of the recovery registry.
struct RecoveryRecord
{
    QString id;
    // Absolute path of the table's file; empty for a document that never had one.
    QString source;
    QString snapshot;
    QString baseline;
    // The snapshot's header, empty until read.
    QJsonObject header;
    // Why the header could not be read; empty when it was.
    QString message;
};
