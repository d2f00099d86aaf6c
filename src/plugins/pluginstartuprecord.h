#pragma once

#include <QString>

// The record written around each plug-in load. A load that kills the process leaves it behind,
// and while it still matches the folder's library and signed hash list the next start skips that
// plug-in instead of crashing again.
struct StartupRecord
{
    QString path;
    QString fingerprint;
};

StartupRecord startupRecordFor(const QString &recordsFolder, const QString &pluginFolder,
                               const QString &libraryPath);
// Atomic; false unless every byte was written and committed.
bool writeStartupRecord(const StartupRecord &record);
// False for a missing, unreadable or unparsable file.
bool startupRecordMatches(const StartupRecord &record);
