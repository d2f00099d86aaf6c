#pragma once

#include <QString>

#include <vector>

// What the configuration migration reads of the command table. The table lives above the
// settings, so the migration sees it only through this view; it changes nothing in it.
class MigrationCommandSource
{
public:
    struct Row
    {
        // The command's lookup key (its name for a main-window command).
        QString key;
        QString stableId;
        bool external = false;
    };

    virtual ~MigrationCommandSource() = default;

    // Every command, in the table's order.
    virtual std::vector<Row> commandRows() const = 0;
    // The stable id of a built-in command id; empty for any other number.
    virtual QString commandStableId(int id) const = 0;
    // The command id an older display name stands for; 0 for no command.
    virtual int legacyCommandNameId(const QString &name) const = 0;
};
