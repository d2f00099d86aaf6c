/*
 * Finds commands by key, stable id or name, and carries shortcuts from loaded tables into the rows
 * and on to their actions. Both loaders fall back to a row's default shortcut when the user's text
 * is blank or names no key, and clear the shortcut only for the word that stands for none. Key
 * lookups rely on keyIndex agreeing with the positions in commands, so whoever reorders the rows
 * must rebuild it.
 */
#include "commands/commandtable.h"

#include "commands/shortcutparsing.h"
#include "commands/shortcutsfile.h"
#include "core/utilities_folders.h"
#include "settings/preferencefolders.h"
#include "settings/preferenceowner.h"
#include "settings/preferencetable.h"
#include "table/model/tablemodel.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QFileInfo>

#include <algorithm>
#include <stdexcept>
#include <utility>

using namespace ShortcutsFileLayout;

namespace {

// A text of the shortcut file that the parser leaves out in part or whole is kept from the
// command; the user who wrote it learns why rather than finding the key dead.
void warnAboutRefusedShortcut(const QString &file, const QString &command, const QString &text)
{
    const QStringList refusals = shortcutStringRefusals(text);
    if (refusals.isEmpty())
        return;
    // A table that has no file path is reported under the plain file name instead.
    const QString where
        = file.isEmpty() ? QString(pluginShortcutsFileName) : QDir::toNativeSeparators(file);
    qWarning().noquote() << QStringLiteral("%1: the shortcut of %2 leaves out %3")
                                .arg(where, command, refusals.join(QLatin1String("; ")));
}

} // namespace

void CommandTable::addCommand(const Command &command)
{
    // Growing the vector may move the rows, so pointers and references from find() or command()
    // must not be kept across this call.
    commands.push_back(command);
}

bool CommandTable::contains(const QString &key) const
{
    return keyIndex.contains(key);
}

Command &CommandTable::command(const QString &key)
{
    // The const overload does the lookup and the throwing; its reference leads into this non-const
    // table, so the cast only gives back write access.
    return const_cast<Command &>(std::as_const(*this).command(key));
}

const Command &CommandTable::command(const QString &key) const
{
    const auto it = keyIndex.constFind(key);
    // The size check catches a position that no longer has a row. As an unsigned number a negative
    // position becomes huge and fails the same check.
    if (it == keyIndex.cend() || std::size_t(*it) >= commands.size())
        throw std::out_of_range("no command has the key " + key.toStdString());
    return commands[std::size_t(*it)];
}

const Command *CommandTable::find(const QString &key) const
{
    const auto indexed = keyIndex.constFind(key);
    if (indexed != keyIndex.cend() && std::size_t(*indexed) < commands.size())
        return &commands[std::size_t(*indexed)];
    // Built-in rows are expected in keyIndex, so the scan covers only the rows after them. The
    // minimum keeps the start inside the vector: with builtInCount 40 and 10 rows left it is the
    // end, and nothing is scanned.
    const auto from = commands.cbegin() + std::min<std::ptrdiff_t>(builtInCount, commands.size());
    const auto it = std::find_if(from, commands.cend(),
                                 [&key](const Command &command) { return command.key() == key; });
    return it == commands.cend() ? nullptr : &*it;
}

QAction *CommandTable::action(const QString &key) const
{
    const Command *command = find(key);
    return command ? command->action.data() : nullptr;
}

// A later field decides only when the earlier ones are equal, and rows equal in all three are
// equivalent, which gives std::sort the strict ordering it requires.
bool commandLessThan(const Command &a, const Command &b)
{
    if (a.name != b.name)
        return a.name < b.name;
    if (a.scope != b.scope)
        return a.scope < b.scope;
    return a.source < b.source;
}

void CommandTable::applyShortcutsTable(const TableModel &model)
{
    QHash<QString, QString> map;
    // The result is not needed: with an empty map each lookup below gives an empty text, which
    // leads to the default.
    preferenceKeyValueMap(model, stableIdHeader, userShortcutHeader, map);
    for (Command &command : commands) {
        if (!command.isCore())
            continue;
        const QString text = map.value(command.stableId).trimmed();
        // With the default "Ctrl+N", a cell " Ctrl+M " gives "Ctrl+M" and marks the user shortcut
        // as set. The none word gives no shortcut but is marked as set too, which tells it from an
        // empty cell, where "Ctrl+N" stays and the mark is false.
        command.shortcut = command.defaultShortcut;
        command.userShortcutSet = !text.isEmpty();
        if (text == noneWord) {
            command.shortcut.clear();
        } else {
            warnAboutRefusedShortcut(model.filePath(), command.stableId, text);
            if (!parseShortcutString(text).isEmpty())
                command.shortcut = text;
            else // an unusable text counts as none at all; the next write leaves the cell empty
                command.userShortcutSet = false;
        }
        // Runs for each core row, changed or not, so that an action also loses a key set by an
        // earlier load.
        command.applyShortcutToAction();
    }
}

void CommandTable::loadPluginShortcutsFile(const QString &owner)
{
    const QString o = preferenceOwner(owner);
    const QString path = pluginShortcutsFilePath(o);
    if (path.isEmpty())
        return;
    // Done before the file is looked for below, so that a file arriving with the folder is read in
    // this same call.
    moveLegacyPluginPreferenceFolder(o);
    // The defaults go in before the file is opened, so the early returns below leave this owner's
    // rows on them and not on keys from a previous load.
    for (Command &command : commands) {
        if (!command.isFromPlugin(o))
            continue;
        command.shortcut = command.defaultShortcut;
        command.applyShortcutToAction();
    }
    if (!QFileInfo::exists(path))
        return;
    TableModel model(false);
    loadPreferenceTable(model, path);
    QHash<QString, QString> map;
    const bool byFileKey = preferenceKeyValueMap(model, stableIdHeader, userShortcutHeader, map);
    // A file without the stable id column is matched by command name instead; there, commands of
    // this plug-in that share a name get the same text.
    if (!byFileKey && !preferenceKeyValueMap(model, commandHeader, userShortcutHeader, map))
        return;
    for (Command &command : commands) {
        if (!command.isFromPlugin(o))
            continue;
        const QString key = byFileKey ? command.fileKey() : command.name;
        const QString text = map.value(key);
        if (text == noneWord) {
            command.shortcut.clear();
        } else {
            warnAboutRefusedShortcut(path, key, text);
            // A blank or unusable text restores the default. In a partly usable one the whole text
            // is kept, after the warning about what is left out.
            if (text.trimmed().isEmpty() || parseShortcutString(text).isEmpty())
                command.shortcut = command.defaultShortcut;
            else
                command.shortcut = text;
        }
        command.applyShortcutToAction();
    }
}

bool CommandTable::writePluginShortcutsFile(const QString &owner, QString *error) const
{
    const QString o = preferenceOwner(owner);
    const QString path = preparePluginPreferenceFile(o, pluginShortcutsFileName, error);
    // Without a path nothing is written, and the caller learns the outcome from the false result.
    if (path.isEmpty())
        return false;
    TableModel model(false);
    writePluginShortcutsTable(model, *this, o);
    return savePreferenceTable(model, path, error);
}

bool CommandTable::syncPluginShortcutsFile(const QString &owner, QString *error)
{
    const QString o = preferenceOwner(owner);
    // Both callbacks hold the local owner name by reference, so they may run only until this call
    // returns.
    return syncPluginPreferenceFile(
        o, pluginShortcutsFileName, [this, &o] { loadPluginShortcutsFile(o); },
        [this, &o](QString *reason) { return writePluginShortcutsFile(o, reason); }, error);
}

const Command *CommandTable::findByStableId(const QString &stableId) const
{
    // A row that has no stable id would otherwise match an empty text.
    if (stableId.isEmpty())
        return nullptr;
    const auto it
        = std::find_if(commands.cbegin(), commands.cend(), [&stableId](const Command &command) {
              return command.stableId == stableId;
          });
    return it == commands.cend() ? nullptr : &*it;
}

const Command *CommandTable::findByBuiltInName(const QString &name) const
{
    // Built-in rows are sorted by name and then scope, so of several with the same name the one
    // with the lowest scope is returned.
    const auto it = std::find_if(commands.cbegin(), commands.cend(), [&name](const Command &c) {
        return c.isCore() && c.name == name;
    });
    return it == commands.cend() ? nullptr : &*it;
}
