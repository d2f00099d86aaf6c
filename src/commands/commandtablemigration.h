#pragma once

#include "settings/migrationcommandsource.h"

class CommandTable;
class Settings;

// The command table as the configuration migration reads it: the rows of the table, the ids of
// the built-in stable ids and the older command names.
class CommandTableMigrationSource : public MigrationCommandSource
{
public:
    explicit CommandTableMigrationSource(const CommandTable &table);

    std::vector<Row> commandRows() const override;
    QString commandStableId(int id) const override;
    int legacyCommandNameId(const QString &name) const override;

private:
    const CommandTable &table;
};

// The application's entry to the migration: the configuration folder brought to the current
// layout (primary instance only), then the path of its "Zelbrix.ini". A failure has been shown
// in a message box when it is rethrown.
QString migrateConfigurationIfNeeded(bool primaryInstance, const Settings &settings,
                                     const CommandTable &table);
