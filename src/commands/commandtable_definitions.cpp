/*
 * Builds the built-in commands from generated lists once per process and gives each new table a
 * copy. The private constructor first declares the rows in list order, resolving the settings they
 * are bound to, and then sorts and indexes them. Sorting rearranges only commands;
 * mainWindowMembers keeps the declaration order, and declarationIndex leads from there to the
 * sorted row. Both steps must run in that order, since the indexes hold final positions.
 */
#include "commands/commanddefinitions_gen.h"
#include "commands/commandstableids.h"
#include "commands/commandtable.h"
#include "settings/settings.h"

#include <QHash>
#include <QLoggingCategory>

#include <algorithm>
#include <numeric>
#include <stdexcept>

namespace {

// The built-in settings by the stable ids the definitions name them by, with their scope
// (SCOPE_GLOBAL or SCOPE_TABLE), which is the kind of the command bound to one.
struct BoundSetting
{
    // These defaults also describe a command that is bound to no setting.
    SettingType id = NO_SETTING;
    int kind = 0;
};

class SettingsByStableId
{
public:
    SettingsByStableId()
    {
        // Needed only while the map is filled: the scope is copied out, so no entry points into
        // this object.
        const Settings registry;
        // Relies on the setting ids running from 0 without gaps, with NO_SETTING directly after
        // the last one.
        for (int i = 0; i < NO_SETTING; ++i) {
            const auto id = static_cast<SettingType>(i);
            const auto found = registry.settingsById.find(id);
            // A setting the registry does not hold still gets an entry, with kind 0, so a command
            // bound to it keeps the setting id and causes no message.
            bySettingStableId.insert(
                settingStableId(id),
                { id, found == registry.settingsById.end() ? 0 : found->second->scope });
        }
    }

    BoundSetting find(const QString &stableId, const QString &command) const
    {
        // An empty text means that the command has no setting, which is normal and must not be
        // reported as an unknown one.
        if (stableId.isEmpty())
            return {};
        const auto it = bySettingStableId.constFind(stableId);
        if (it == bySettingStableId.cend()) {
            qCritical("The command \"%s\" is bound to the unknown setting \"%s\"",
                      qUtf8Printable(command), qUtf8Printable(stableId));
            return {};
        }
        return *it;
    }

private:
    QHash<QString, BoundSetting> bySettingStableId;
};

// What every row states; all other fields keep the record's defaults until the id is set.
Command definition(const QString &menuText, const QString &name, const QString &category,
                   const QString &shortcut, qint32 required, qint32 excluded, bool inLauncher,
                   BoundSetting setting)
{
    Command command;
    command.name = name;
    command.category = category;
    command.kind = setting.kind;
    command.inLauncher = inLauncher;
    command.requiredContext = required;
    command.excludedContext = excluded;
    // Both start out equal; loading user shortcuts changes only the first, and the second is what
    // it falls back to.
    command.shortcut = shortcut;
    command.defaultShortcut = shortcut;
    command.menuText = menuText;
    command.settingId = setting.id;
    return command;
}

void giveId(Command &command, int id)
{
    // The stable id is derived from the number, so the ids in the generated rows must match the
    // ranks in the sorted list. A number outside that list gives an empty stable id.
    command.id = id;
    command.stableId = commandStableId(id);
}

} // namespace

// Copies the finished prototype, rows and indexes included, and declares nothing again.
CommandTable::CommandTable()
    : CommandTable(prototype())
{ }

CommandTable::CommandTable(Definitions)
{
    declareDefinitions();
    finishDefinitions();
}

const CommandTable &CommandTable::prototype()
{
    // Initialised on the first call, and only once even if several threads arrive together. The
    // Definitions argument selects the constructor that declares the rows; the default one would
    // call prototype() again while this table is still being built.
    static const CommandTable table { Definitions {} };
    return table;
}

std::span<const Command> CommandTable::members() const
{
    // The span is a view of this table's own vector, so it must not outlive the table.
    return mainWindowMembers;
}

const Command &CommandTable::member(const QString &stableId) const
{
    const auto found
        = std::find_if(mainWindowMembers.cbegin(), mainWindowMembers.cend(),
                       [&stableId](const Command &member) { return member.stableId == stableId; });
    if (found == mainWindowMembers.cend())
        throw std::out_of_range("no main-window command " + stableId.toStdString());
    return *found;
}

void CommandTable::declareDefinitions()
{
    // The rows are plain data walked by one loop: written out as one statement per row, the
    // function grew so large that a sanitizer build spent many minutes compiling it.
    struct MainWindowRow
    {
        int id;
        const char *menuText;
        const char *name;
        const char *category;
        const char *shortcut;
        qint32 required;
        qint32 excluded;
        const char *setting;
        bool inLauncher;
    };
    struct EditorRow
    {
        int id;
        const char *menuText;
        const char *name;
        const char *category;
        const char *shortcut;
        qint32 required;
        qint32 excluded;
        bool inLauncher;
        const char *scope;
    };
// The values follow the field order of MainWindowRow, because the braces fill fields by position;
// a field moved in one place must move in the other. The stable id is left out, as giveId derives
// it from the id.
#define ZBRX_MAIN_WINDOW_ROW(member, stem, id, menuText, name, category, stableId, shortcut, \
                             required, excluded, setting, inLauncher) \
    { id,      menuText,  name, category, shortcut, qint32(required), qint32(excluded), \
      setting, inLauncher },
    static const MainWindowRow mainWindowRows[]
        = { ZBRX_MAIN_WINDOW_COMMANDS(ZBRX_MAIN_WINDOW_ROW) };
#undef ZBRX_MAIN_WINDOW_ROW
#define ZBRX_EDITOR_ROW(stem, id, menuText, name, category, stableId, shortcut, required, \
                        excluded, inLauncher, scopeText) \
    { id,         menuText, name, category, shortcut, qint32(required), qint32(excluded), \
      inLauncher, scopeText },
    static const EditorRow editorRows[] = { ZBRX_EDITOR_COMMANDS(ZBRX_EDITOR_ROW) };
#undef ZBRX_EDITOR_ROW

    const SettingsByStableId settings;
    commands.reserve(ZBRX_BUILTIN_COMMAND_COUNT);
    mainWindowMembers.reserve(ZBRX_MAIN_WINDOW_COMMAND_COUNT);
    // Main-window rows are declared before editor rows, so member p also has declaration position
    // p. createMainWindowActions depends on this when it uses declarationIndex[p] to find the row
    // of member p.
    for (const MainWindowRow &row : mainWindowRows) {
        const QString name = QString::fromUtf8(row.name);
        Command &member = mainWindowMembers.emplace_back(
            definition(QString::fromUtf8(row.menuText), name, QString::fromUtf8(row.category),
                       QString::fromUtf8(row.shortcut), row.required, row.excluded, row.inLauncher,
                       settings.find(QString::fromUtf8(row.setting), name)));
        // The ids must be set before the row is copied into commands, or the copy would lack them.
        // The reference holds, since addCommand grows the other vector.
        giveId(member, row.id);
        addCommand(member);
    }
    for (const EditorRow &row : editorRows) {
        // The empty braces stand for no setting, so editor commands have kind 0.
        Command command
            = definition(QString::fromUtf8(row.menuText), QString::fromUtf8(row.name),
                         QString::fromUtf8(row.category), QString::fromUtf8(row.shortcut),
                         row.required, row.excluded, row.inLauncher, {});
        command.scope = QString::fromUtf8(row.scope);
        command.shortcutContext = command.scope;
        giveId(command, row.id);
        addCommand(command);
    }
}

void CommandTable::finishDefinitions()
{
    const int n = int(commands.size());
    std::vector<int> order(std::size_t(n), 0);
    std::iota(order.begin(), order.end(), 0);
    // Sorts positions instead of rows, so that the declaration position of each row is still known
    // afterwards.
    std::sort(order.begin(), order.end(), [this](int a, int b) {
        return commandLessThan(commands[std::size_t(a)], commands[std::size_t(b)]);
    });
    declarationIndex.assign(std::size_t(n), 0);
    std::vector<Command> sorted;
    sorted.reserve(std::size_t(n));
    for (int i = 0; i < n; ++i) {
        // Inverts the order. For names declared as C, A, B the order is 1, 2, 0, and
        // declarationIndex becomes 2, 0, 1: C, declared first, ends up in row 2.
        declarationIndex[std::size_t(order[std::size_t(i)])] = i;
        // Each position occurs once in the order, so no row is moved from twice; the emptied
        // vector is replaced below.
        sorted.push_back(std::move(commands[std::size_t(order[std::size_t(i)])]));
    }
    // Moving along the order of step one is the same arrangement as sorting the list again,
    // since no two built-in commands are equivalent.
    commands = std::move(sorted);
    builtInCount = n;
    keyIndex.clear();
    // Keys are entered only now because the positions are final. For a repeated key the later row
    // would replace the earlier one in the map.
    for (int i = 0; i < n; ++i)
        keyIndex.insert(commands[std::size_t(i)].key(), i);
}
