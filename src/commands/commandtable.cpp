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

using namespace ShortcutsFileLayout;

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
