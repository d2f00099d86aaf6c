#pragma once

#include <QString>

class MigrationCommandSource;
class Settings;

// Brings the configuration folder to the current layout in the primary instance and returns
// the path of its "Zelbrix.ini"; a secondary instance only gets the path. A failure is shown in
// a message box and then rethrown, so the program does not start on a half-migrated folder.
QString migrateConfigurationIfNeeded(bool primaryInstance, const Settings &settings,
                                     const MigrationCommandSource &commands);

// One complete run on the folder: a pending journal completed, then a new run planned and
// committed. Throws std::runtime_error.
void runConfigurationMigration(const QString &configFolder, const Settings &settings,
                               const MigrationCommandSource &commands);

// Completes and removes the journal an interrupted run left, if there is one. A journal that
// cannot be trusted (unreadable as a journal, or recording hashes the files no longer have) is
// set aside under ".migration-backups/stale-journal-<hash>/", logged and reported, and the
// files stay as they are; a failed read, write or delete throws and keeps the journal, so the
// next start retries.
void applyPendingMigration(const QString &configFolder);
