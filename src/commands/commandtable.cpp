#include "commands/commandtable.h"

#include "commands/shortcutparsing.h"
#include "commands/shortcutsfile.h"
#include "core/utilities_folders.h"
#include "settings/preferencefolders.h"
#include "settings/preferenceowner.h"
#include "settings/preferencetable.h"
#include "table/model/tablemodel.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include <algorithm>
#include <array>

using namespace ShortcutsFileLayout;

namespace {

// What the grid's and the headers' context menus and the column-tools button ask for.
constexpr std::array tableViewCommandNames = {
    "Edit Selected Cells",
    "Append Cell Contents",
    "Clear Cell Contents",
    "Copy Main Cell Contents to All Selected Cells",
    "Cut Cell(s)",
    "Copy Cell(s)",
    "Copy Cell(s) to Markdown",
    "Copy Cell(s) to HTML",
    "Paste Cell(s)",
    "Paste Cell(s) (Special)",
    "Move Cell Contents To ...",
    "Insert Row(s) Above",
    "Insert Column(s) to the Left",
    "Remove Row(s)",
    "Remove Column(s)",
    "Filter Selected Column",
    "Filter Selected Column(s) with Selected Cell Contents",
    "Remove All Filters",
    "Hide Selected Row(s)",
    "Hide Selected Column(s)",
    "Show All Hidden Row(s)",
    "Show All Hidden Column(s)",
    "Set Headers to Selected Cell",
    "Set Header Rows to Selected Row",
    "Set Header Columns to Selected Column",
    "Remove All Headers",
    "Remove Header Rows",
    "Remove Header Columns",
    "Follow Selected Hyperlink(s)",
    "Move Row(s) Up",
    "Move Row(s) Down",
    "Move Row(s) Just Above Row ...",
    "Duplicate Row(s)",
    "Filter Selected Row",
    "Sort Selected Row - Ascending",
    "Sort Selected Row - Descending",
    "Move Column(s) Left",
    "Move Column(s) Right",
    "Move Column(s) to the Left of Column ...",
    "Duplicate Column(s)",
    "Sort Selected Column - Ascending",
    "Sort Selected Column - Descending",
    "Quick Filter on Selected Column",
};

} // namespace

CommandTable CommandTable::tableViewCommands()
{
    CommandTable table;
    table.actionOwner = std::make_shared<QObject>();
    table.commands.reserve(tableViewCommandNames.size());
    for (const char *name : tableViewCommandNames) {
        Command command;
        command.name = QString::fromLatin1(name);
        command.menuText = command.name;
        command.action = new QAction(command.name, table.actionOwner.get());
        table.commands.push_back(std::move(command));
    }
    return table;
}

const Command *CommandTable::find(const QString &key) const
{
    const auto it = std::find_if(commands.cbegin(), commands.cend(),
                                 [&key](const Command &command) { return command.key() == key; });
    return it == commands.cend() ? nullptr : &*it;
}

QAction *CommandTable::action(const QString &key) const
{
    const Command *command = find(key);
    return command ? command->action.data() : nullptr;
}

void CommandTable::applyShortcutsTable(const TableModel &model)
{
    QHash<QString, QString> map;
    preferenceKeyValueMap(model, stableIdHeader, userShortcutHeader, map);
    for (Command &command : commands) {
        if (!command.isCore())
            continue;
        const QString text = map.value(command.stableId).trimmed();
        command.shortcut = command.defaultShortcut;
        command.userShortcutSet = !text.isEmpty();
        if (text == noneWord)
            command.shortcut.clear();
        else if (!parseShortcutString(text).isEmpty())
            command.shortcut = text;
        else // an unusable text counts as none at all; the next write leaves the cell empty
            command.userShortcutSet = false;
        command.applyShortcutToAction();
    }
}

void CommandTable::loadPluginShortcutsFile(const QString &owner)
{
    const QString o = preferenceOwner(owner);
    const QString path = pluginShortcutsFilePath(o);
    if (path.isEmpty())
        return;
    moveLegacyPluginPreferenceFolder(o);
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
    if (!byFileKey && !preferenceKeyValueMap(model, commandHeader, userShortcutHeader, map))
        return;
    for (Command &command : commands) {
        if (!command.isFromPlugin(o))
            continue;
        const QString text = map.value(byFileKey ? command.fileKey() : command.name);
        if (text == noneWord)
            command.shortcut.clear();
        else if (text.trimmed().isEmpty() || parseShortcutString(text).isEmpty())
            command.shortcut = command.defaultShortcut;
        else
            command.shortcut = text;
        command.applyShortcutToAction();
    }
}

bool CommandTable::writePluginShortcutsFile(const QString &owner, QString *error) const
{
    const QString o = preferenceOwner(owner);
    const QString path = preparePluginPreferenceFile(o, pluginShortcutsFileName, error);
    if (path.isEmpty())
        return false;
    TableModel model(false);
    writePluginShortcutsTable(model, *this, o);
    return savePreferenceTable(model, path, error);
}

bool CommandTable::syncPluginShortcutsFile(const QString &owner, QString *error)
{
    const QString o = preferenceOwner(owner);
    return syncPluginPreferenceFile(
        o, pluginShortcutsFileName, [this, &o] { loadPluginShortcutsFile(o); },
        [this, &o](QString *reason) { return writePluginShortcutsFile(o, reason); }, error);
}

const Command *CommandTable::findByStableId(const QString &stableId) const
{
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
    const auto it = std::find_if(commands.cbegin(), commands.cend(), [&name](const Command &c) {
        return c.isCore() && c.name == name;
    });
    return it == commands.cend() ? nullptr : &*it;
}
