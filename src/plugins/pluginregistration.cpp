/*
 * Turns what loaded plug-ins offer into the program's own Command and Setting values, and hands
 * dropped files to the plug-ins that accept them. The PluginManager methods walk loadedPlugins()
 * in order, ask each plug-in for an optional interface by cast, and pass the results through
 * helpers that fill the gaps with defaults. Dynamic properties on a QAction take precedence over
 * those defaults. A small table supplies translated texts for plug-ins known by id.
 */
#include "plugins/pluginregistration.h"

#include "commands/shortcuthost.h"
#include "plugins/pluginfolders.h"
#include "plugins/plugininterfaces.h"
#include "plugins/pluginmanager.h"
#include "plugins/plugintranslations.h"

#include <QAction>
#include <QCoreApplication>
#include <QKeySequence>

#include <optional>

namespace {

// Points at string literals, so entries need no ownership. The id must be written in lower case,
// because the lookup lowers only the text it is given.
struct BuiltInPlugin
{
    const char *id;
    const char *displayName;
    const char *description;
};

// QT_TRANSLATE_NOOP only marks a text for extraction and leaves it in English here. The
// translation happens on each call of builtInText(), so a change of language takes effect without
// rebuilding the table.
constexpr BuiltInPlugin builtInPlugins[] = {
    { "example", QT_TRANSLATE_NOOP("PluginManager", "Example"),
      QT_TRANSLATE_NOOP("PluginManager", "An example plugin demonstrating the %1 plugin system.") },
    { "plugin.formulas", QT_TRANSLATE_NOOP("PluginManager", "Formulas"),
      QT_TRANSLATE_NOOP("PluginManager", "Adds Python-based formulas to %1 so users can compute "
                                         "values directly in cells.") },
    { "plugin.scripts", QT_TRANSLATE_NOOP("PluginManager", "Scripts"),
      QT_TRANSLATE_NOOP("PluginManager", "Adds Python-based scripts to %1 with launcher queries "
                                         "and undo-command access.") },
    { "plugin.terminal_commands", QT_TRANSLATE_NOOP("PluginManager", "Terminal Commands"),
      QT_TRANSLATE_NOOP("PluginManager", "Adds reusable terminal commands to %1 so shell "
                                         "workflows can be launched from the current table "
                                         "context.") },
};

// Ignores case and surrounding blanks, so " Plugin.Scripts " finds "plugin.scripts". The result
// points into the constant table and stays valid; it is null for an unknown id.
const BuiltInPlugin *findBuiltInPlugin(const QString &id)
{
    const QString key = id.trimmed().toLower();
    for (const BuiltInPlugin &plugin : builtInPlugins) {
        if (key == QLatin1String(plugin.id))
            return &plugin;
    }
    return nullptr;
}

QString builtInText(const char *text)
{
    // The context has to be the one named in the table's QT_TRANSLATE_NOOP entries, or no
    // translation is found. The program name goes in after translating, so translators see %1.
    return QCoreApplication::translate("PluginManager", text).arg(QStringLiteral("Zelbrix"));
}

// A property that exists counts even when its value is empty.
std::optional<QVariant> actionProperty(const QAction *action, const char *name)
{
    // QObject::property() returns an invalid QVariant for a name that was never set, which is how
    // absent is told from empty.
    const QVariant value = action->property(name);
    if (!value.isValid())
        return std::nullopt;
    return value;
}

QString trimmedProperty(const QAction *action, const char *name)
{
    return action->property(name).toString().trimmed();
}

// Prefers an explicit "originalName", then "originalText", then the visible text; the latter two
// lose their mnemonics, so "&Open" becomes "Open". If all are blank the result is empty, and
// registerPluginCommands() skips the action.
QString commandName(const QAction *action)
{
    QString name = trimmedProperty(action, "originalName");
    const QString originalText = trimmedProperty(action, "originalText");
    if (name.isEmpty() && !originalText.isEmpty())
        name = stripMnemonics(originalText);
    if (name.isEmpty())
        name = stripMnemonics(action->text());
    return name;
}

// The values every command of one plug-in starts from.
struct PluginCommandDefaults
{
    QString category;
    QString owner;
    bool formulas = false;
};

// Fills a Command from the action's properties. Some fall back when blank, such as category and
// owner; those read through actionProperty() fall back only when absent, so a plug-in can set an
// empty value on purpose.
Command pluginCommand(QAction *action, const QString &name, const PluginCommandDefaults &defaults)
{
    Command command;
    command.name = name;
    command.kind = 0;

    command.category = trimmedProperty(action, "originalCategory");
    if (command.category.isEmpty())
        command.category = trimmedProperty(action, "zbrx_category");
    if (command.category.isEmpty())
        command.category = defaults.category;

    const std::optional<QVariant> host = actionProperty(action, "zbrx_execution_host");
    // An absent host means the main window, while a present one goes through
    // normalizeShortcutHost() even when it is empty. The launcher test below needs this result, so
    // scope is set first.
    command.scope = host ? normalizeShortcutHost(host->toString()) : QStringLiteral("main_window");
    // The launcher runs commands in the main window; one meant for an editor has no place there.
    const std::optional<QVariant> inLauncher = actionProperty(action, "zbrx_include_in_launcher");
    command.inLauncher
        = (!inLauncher || inLauncher->toBool()) && command.scope == QLatin1String("main_window");

    const std::optional<QVariant> required = actionProperty(action, "zbrx_context_pos");
    // Without the property, commands of the Formulas plug-in get 1 and all others -1. A property
    // that holds no number reads as 0, not as either default.
    command.requiredContext = required ? required->toInt() : (defaults.formulas ? 1 : -1);
    const std::optional<QVariant> excluded = actionProperty(action, "zbrx_context_neg");
    command.excludedContext = excluded ? excluded->toInt() : 0;

    // An empty "zbrx_shortcut" leaves the command without a shortcut, even if the action has one.
    // Only when the property is absent is the action's shortcut taken, in portable text so that it
    // does not depend on the platform or language.
    const std::optional<QVariant> shortcut = actionProperty(action, "zbrx_shortcut");
    command.shortcut = shortcut
        ? shortcut->toString().trimmed().toLower()
        : action->shortcut().toString(QKeySequence::PortableText).toLower();
    const std::optional<QVariant> defaultShortcut
        = actionProperty(action, "zbrx_default_shortcut");
    // Taken from the value just computed, so this has to follow the shortcut.
    command.defaultShortcut
        = defaultShortcut ? defaultShortcut->toString().trimmed().toLower() : command.shortcut;

    // Trimmed only for the emptiness test: the menu text keeps its mnemonics and blanks as
    // written, unlike the name.
    const QString originalText = action->property("originalText").toString();
    command.menuText = originalText.trimmed().isEmpty() ? action->text() : originalText;

    command.shortcutContext = trimmedProperty(action, "zbrx_shortcut_scope").toLower();
    if (command.shortcutContext.isEmpty())
        command.shortcutContext = QStringLiteral("global");

    command.settingId = NO_SETTING;
    command.action = action;
    command.external = true;
    command.source = trimmedProperty(action, "zbrx_owner").toLower();
    if (command.source.isEmpty())
        command.source = defaults.owner;

    // Tries the explicit id, then the object name, then the command name. The name is not empty
    // here, as the caller has checked, so a stable id always results.
    command.stableId = trimmedProperty(action, "zbrx_stable_id");
    if (command.stableId.isEmpty())
        command.stableId = action->objectName().trimmed();
    if (command.stableId.isEmpty())
        command.stableId = command.name;

    command.translatedName.clear();
    command.translatedCategory.clear();
    command.id = 0;
    command.userShortcutSet = false;
    return command;
}

// Works on its own copy of the setting. The order of steps matters, since later fallbacks use
// earlier results: a setting named " Depth " without ids gets "Depth" as name, then as stableId,
// then as alternateId.
Setting normalizedPluginSetting(Setting setting, const QString &owner, const QString &pluginName)
{
    setting.id = NO_SETTING;
    setting.external = true;
    setting.source = setting.source.trimmed().toLower();
    if (setting.source.isEmpty())
        setting.source = owner;
    setting.name = setting.name.trimmed();
    if (setting.name.isEmpty())
        setting.name = QStringLiteral("External Setting");
    setting.stableId = setting.stableId.trimmed();
    if (setting.stableId.isEmpty())
        setting.stableId = setting.name;
    setting.alternateId = setting.alternateId.trimmed();
    if (setting.alternateId.isEmpty())
        setting.alternateId = setting.stableId;
    setting.category = setting.category.trimmed();
    if (setting.category.isEmpty())
        setting.category = QStringLiteral("Plugins/%1").arg(pluginName);
    // Any scope other than 1 or 2 becomes 1, so code after this meets just these two values.
    if (setting.scope != 1 && setting.scope != 2)
        setting.scope = 1;
    // A plug-in built against a list without a type of its own means plain text.
    if (setting.dataType == SETTING_DATA_TYPE_COUNT)
        setting.dataType = STRING_TYPE;
    return setting;
}

} // namespace

QString builtInPluginDisplayName(const QString &id, const QString &fallback)
{
    const BuiltInPlugin *plugin = findBuiltInPlugin(id);
    return plugin ? builtInText(plugin->displayName) : fallback;
}

QString builtInPluginDescription(const QString &id, const QString &fallback)
{
    const BuiltInPlugin *plugin = findBuiltInPlugin(id);
    return plugin ? builtInText(plugin->description) : fallback;
}

// Builds the list anew on each call, in the order of the loaded plug-ins and of their actions.
QVector<Command> PluginManager::registerPluginCommands()
{
    QVector<Command> commands;
    for (PluginInterface *plugin : loadedPlugins()) {
        auto *surface = pluginInterfaceCast<PluginCommandSurfaceInterface>(plugin);
        // A plug-in with the command surface interface chooses which actions become commands; for
        // the others every entry of actions() is considered.
        const QList<QAction *> actions = surface ? surface->commandActions() : plugin->actions();
        const QString pluginName = plugin->name();
        PluginCommandDefaults defaults;
        defaults.category = QStringLiteral("Plugins/%1").arg(pluginName);
        // The owner is derived from the folder the plug-in was loaded from. If no folder is
        // recorded, value() gives an empty string and the plug-in's name is still passed along.
        defaults.owner = pluginIdOfDirectory(pluginFolders.value(pluginName), pluginName);
        defaults.formulas = pluginName.compare(QLatin1String("Formulas"), Qt::CaseInsensitive) == 0;
        for (QAction *action : actions) {
            // Menus may hold null entries and separators, and neither can be run as a command.
            if (!action || action->isSeparator())
                continue;
            const QString name = commandName(action);
            if (!name.isEmpty())
                commands.append(pluginCommand(action, name, defaults));
        }
    }
    return commands;
}

// Plug-ins without the settings interface contribute nothing. The others' settings are normalized
// one by one, with the folder's plug-in id as the source for those that name none.
QList<Setting> PluginManager::pluginSettings()
{
    QList<Setting> settings;
    for (PluginInterface *plugin : loadedPlugins()) {
        auto *source = pluginInterfaceCast<PluginSettingsInterface>(plugin);
        if (!source)
            continue;
        const QString pluginName = plugin->name();
        const QString owner = pluginIdOfDirectory(pluginFolders.value(pluginName), pluginName);
        for (const Setting &setting : source->settings())
            settings.append(normalizedPluginSetting(setting, owner, pluginName));
    }
    return settings;
}

// Offers the paths to the plug-ins in load order, and the first to accept a path keeps it. With
// a.x and b.y dropped, if the first plug-in takes a.x, the second is asked about b.y alone.
// Returns the paths nobody took, in their original order, for the caller to deal with.
QStringList PluginManager::handleExternalFileDrops(const QStringList &paths, MainWindow *window)
{
    QStringList remaining = paths;
    for (PluginInterface *plugin : loadedPlugins()) {
        auto *drop = pluginInterfaceCast<PluginExternalFileDropInterface>(plugin);
        if (!drop)
            continue;
        // Collected first and removed afterwards, because removing from the list during the loop
        // over it would invalidate the iteration. The plug-in also gets its files in one call this
        // way.
        QStringList taken;
        for (const QString &path : std::as_const(remaining)) {
            if (drop->canHandleExternalFile(path))
                taken.append(path);
        }
        if (taken.isEmpty())
            continue;
        for (const QString &path : std::as_const(taken))
            remaining.removeAll(path);
        drop->handleExternalFiles(taken, window);
    }
    return remaining;
}
