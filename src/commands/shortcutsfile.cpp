/*
 * Carries shortcuts between the command table and the preference tables of the core and of
 * plug-ins. Both kinds are written by writeRows() with the same header and differ in the commands
 * accepted, the key column and the rule for the user cell. In that cell a blank means the default
 * applies, while noneWord means the command has a cleared shortcut.
 */
#include "commands/shortcutsfile.h"

#include "commands/commandtable.h"
#include "core/utilities_folders.h"
#include "settings/preferencefolders.h"
#include "settings/preferencetable.h"
#include "table/model/tablemodel.h"

using namespace ShortcutsFileLayout;

namespace {

QString defaultShortcutCell(const Command &command)
{
    return command.defaultShortcut.isEmpty() ? QString(noneWord) : command.defaultShortcut;
}

// A shortcut the user chose stays in the core file even when it equals the default.
QString coreUserShortcutCell(const Command &command)
{
    // This test comes first, since the next one would return the empty shortcut, which reads as
    // "unchanged". With default "f5", a cleared shortcut gives noneWord, "f6" gives "f6", and "f5"
    // gives "f5" if the user set it, else a blank.
    if (command.shortcut.isEmpty()
        && (command.userShortcutSet || !command.defaultShortcut.isEmpty()))
        return noneWord;
    if (command.userShortcutSet || command.shortcut != command.defaultShortcut)
        return command.shortcut;
    return QString();
}

// A plug-in's file says only how a shortcut differs from its default.
QString pluginUserShortcutCell(const Command &command)
{
    // userShortcutSet plays no part here: a chosen "f5" equal to the default "f5" leaves the cell
    // blank.
    if (!command.defaultShortcut.isEmpty() && command.shortcut.isEmpty())
        return noneWord;
    return command.shortcut != command.defaultShortcut ? command.shortcut : QString();
}

template<typename Accept, typename Key, typename UserCell>
void writeRows(TableModel &model, const CommandTable &table, Accept accept, Key key,
               UserCell userCell)
{
    setPreferenceRow(model, 0,
                     { stableIdHeader, commandHeader, defaultShortcutHeader, userShortcutHeader });
    int row = 1;
    for (const Command &command : table.commands) {
        if (!accept(command))
            continue;
        // The row number advances for accepted commands only, so skipped ones leave no gaps below
        // the header in row 0.
        setPreferenceRow(
            model, row++,
            { key(command), command.name, defaultShortcutCell(command), userCell(command) });
    }
}

} // namespace

void loadShortcutsFile(CommandTable &table)
{
    TableModel model(false);
    loadPreferenceTable(model, Utilities::shortcutsFilePath());
    table.applyShortcutsTable(model);
}

void writeShortcutsTable(TableModel &model, const CommandTable &table)
{
    writeRows(
        model, table, [](const Command &command) { return command.isCore(); },
        [](const Command &command) { return command.stableId; }, coreUserShortcutCell);
}

bool writeShortcutsFile(const CommandTable &table, QString *error)
{
    TableModel model(false);
    writeShortcutsTable(model, table);
    return savePreferenceTable(model, Utilities::shortcutsFilePath(), error);
}

bool upgradeShortcutsFile(CommandTable &table, QString *error)
{
    // Loading has to come first: the file is written from the table alone, so user shortcuts not
    // yet read into it would be lost.
    loadShortcutsFile(table);
    return writeShortcutsFile(table, error);
}

QString pluginShortcutsFilePath(const QString &owner)
{
    return pluginPreferenceFilePath(owner, pluginShortcutsFileName);
}

void writePluginShortcutsTable(TableModel &model, const CommandTable &table, const QString &owner)
{
    // The first column holds fileKey() here, not the stableId used for core commands, though the
    // header is the same.
    writeRows(
        model, table, [&owner](const Command &command) { return command.isFromPlugin(owner); },
        [](const Command &command) { return command.fileKey(); }, pluginUserShortcutCell);
}
