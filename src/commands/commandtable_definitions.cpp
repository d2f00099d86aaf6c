#include "commands/commandstableids.h"
#include "commands/commandtable.h"
#include "settings/settings.h"

#include <QHash>
#include <QLoggingCategory>

#include <algorithm>
#include <numeric>

namespace {

// The built-in settings by the stable ids the definitions name them by, with their scope
// (SCOPE_GLOBAL or SCOPE_TABLE), which is the kind of the command bound to one.
struct BoundSetting
{
    SettingType id = NO_SETTING;
    int kind = 0;
};

class SettingsByStableId
{
public:
    SettingsByStableId()
    {
        const Settings registry;
        for (int i = 0; i < NO_SETTING; ++i) {
            const auto id = static_cast<SettingType>(i);
            const auto found = registry.settingsById.find(id);
            bySettingStableId.insert(
                settingStableId(id),
                { id, found == registry.settingsById.end() ? 0 : found->second->scope });
        }
    }

    BoundSetting find(const QString &stableId, const QString &command) const
    {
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
    command.shortcut = shortcut;
    command.defaultShortcut = shortcut;
    command.menuText = menuText;
    command.settingId = setting.id;
    return command;
}

void giveId(Command &command, int id)
{
    command.id = id;
    command.stableId = commandStableId(id);
}

} // namespace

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
    static const CommandTable table { Definitions {} };
    return table;
}

std::span<Command CommandTable::*const> CommandTable::memberCommands()
{
#define ZBRX_COMMAND_TABLE_MEMBER_POINTER(member, ...) &CommandTable::member,
    static Command CommandTable::*const members[]
        = { ZBRX_MAIN_WINDOW_COMMANDS(ZBRX_COMMAND_TABLE_MEMBER_POINTER) };
#undef ZBRX_COMMAND_TABLE_MEMBER_POINTER
    return members;
}

void CommandTable::declareDefinitions()
{
    const SettingsByStableId settings;
    commands.reserve(ZBRX_BUILTIN_COMMAND_COUNT);
#define ZBRX_DECLARE_MAIN_WINDOW_COMMAND(member, stem, id, menuText, name, category, stableId, \
                                         shortcut, required, excluded, setting, inLauncher) \
    member = definition(QStringLiteral(menuText), QStringLiteral(name), QStringLiteral(category), \
                        QStringLiteral(shortcut), required, excluded, inLauncher, \
                        settings.find(QStringLiteral(setting), QStringLiteral(name))); \
    giveId(member, id); \
    addCommand(member);
    ZBRX_MAIN_WINDOW_COMMANDS(ZBRX_DECLARE_MAIN_WINDOW_COMMAND)
#undef ZBRX_DECLARE_MAIN_WINDOW_COMMAND

#define ZBRX_DECLARE_EDITOR_COMMAND(stem, id, menuText, name, category, stableId, shortcut, \
                                    required, excluded, inLauncher, scopeText) \
    { \
        Command command \
            = definition(QStringLiteral(menuText), QStringLiteral(name), QStringLiteral(category), \
                         QStringLiteral(shortcut), required, excluded, inLauncher, {}); \
        command.scope = QStringLiteral(scopeText); \
        command.shortcutContext = command.scope; \
        giveId(command, id); \
        addCommand(command); \
    }
    ZBRX_EDITOR_COMMANDS(ZBRX_DECLARE_EDITOR_COMMAND)
#undef ZBRX_DECLARE_EDITOR_COMMAND
}

void CommandTable::finishDefinitions()
{
    const int n = int(commands.size());
    std::vector<int> order(std::size_t(n), 0);
    std::iota(order.begin(), order.end(), 0);
    std::sort(order.begin(), order.end(), [this](int a, int b) {
        return commandLessThan(commands[std::size_t(a)], commands[std::size_t(b)]);
    });
    declarationIndex.assign(std::size_t(n), 0);
    std::vector<Command> sorted;
    sorted.reserve(std::size_t(n));
    for (int i = 0; i < n; ++i) {
        declarationIndex[std::size_t(order[std::size_t(i)])] = i;
        sorted.push_back(std::move(commands[std::size_t(order[std::size_t(i)])]));
    }
    // Moving along the order of step one is the same arrangement as sorting the list again,
    // since no two built-in commands are equivalent.
    commands = std::move(sorted);
    builtInCount = n;
    keyIndex.clear();
    for (int i = 0; i < n; ++i)
        keyIndex.insert(commands[std::size_t(i)].key(), i);
}
