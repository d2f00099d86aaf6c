/*
 * Lets the configuration migration read the command table through an adapter that keeps a
 * reference and no copy, so the table must outlive it.
 */
#include "commands/commandtablemigration.h"

#include "commands/commandstableids.h"
#include "commands/commandtable.h"
#include "commands/legacycommandnames.h"
#include "settings/migrationrun.h"

CommandTableMigrationSource::CommandTableMigrationSource(const CommandTable &table)
    : table(table)
{ }

std::vector<MigrationCommandSource::Row> CommandTableMigrationSource::commandRows() const
{
    std::vector<Row> rows;
    rows.reserve(table.commands.size());
    for (const Command &command : table.commands)
        rows.push_back({ command.key(), command.stableId, command.external });
    return rows;
}

QString CommandTableMigrationSource::commandStableId(int id) const
{
    // The leading "::" reaches the free function; the bare name would find this member and call
    // itself without end.
    return ::commandStableId(id);
}

int CommandTableMigrationSource::legacyCommandNameId(const QString &name) const
{
    // 0 is also the value of a name whose command has no successor, so the caller cannot tell the
    // two apart.
    return legacyCommandNameIds().value(name, 0);
}

QString migrateConfigurationIfNeeded(bool primaryInstance, const Settings &settings,
                                     const CommandTable &table)
{
    const CommandTableMigrationSource commands(table);
    // The base type selects the overload that reads a MigrationCommandSource.
    return migrateConfigurationIfNeeded(primaryInstance, settings,
                                        static_cast<const MigrationCommandSource &>(commands));
}
