#include "preferences/shortcutconflicts.h"

#include "commands/commandtable.h"
#include "commands/shortcuthost.h"
#include "commands/shortcutparsing.h"

#include <QKeySequence>
#include <QMap>

namespace {

QString folded(const QString &text) { return text.trimmed().toLower(); }

bool sameIdentity(const Command &command, const QString &source, const QString &stableId)
{
    return folded(command.source) == source && folded(command.stableId) == stableId;
}

// Whether both commands can be enabled in one context word.
bool contextsCompatible(const Command &a, const Command &b)
{
    const qint32 requiredA = a.requiredContext == -1 ? 0 : a.requiredContext;
    const qint32 requiredB = b.requiredContext == -1 ? 0 : b.requiredContext;
    return (requiredA & b.excludedContext) == 0 && (requiredB & a.excludedContext) == 0;
}

} // namespace

QList<ShortcutConflictGroup> findShortcutConflicts(const CommandTable &table,
                                                   const Command &candidate,
                                                   const QString &previousStableId,
                                                   std::vector<Command> &commands, int &index)
{
    commands = table.commands;
    const QString source = folded(candidate.source);
    const QString stableId = folded(candidate.stableId);
    const QString previous = folded(previousStableId);
    if (!previous.isEmpty() && previous != stableId) {
        std::erase_if(commands, [&](const Command &command) {
            return sameIdentity(command, source, previous);
        });
    }
    index = -1;
    for (std::size_t i = 0; i < commands.size(); ++i) {
        if (sameIdentity(commands[i], source, stableId)) {
            commands[i] = candidate;
            index = int(i);
            break;
        }
    }
    if (index < 0) {
        commands.push_back(candidate);
        index = int(commands.size()) - 1;
    }

    // Host and key to the commands that carry the key there, in list order.
    QMap<QPair<QString, QString>, QList<int>> byKey;
    QList<QPair<QString, QString>> order;
    for (std::size_t i = 0; i < commands.size(); ++i) {
        const QList<QKeySequence> keys = parseShortcutString(commands[i].shortcut);
        const QString host = normalizeShortcutHost(commands[i].scope);
        for (const QKeySequence &key : keys) {
            const QPair<QString, QString> slot(host,
                                               key.toString(QKeySequence::PortableText).toLower());
            if (!byKey.contains(slot))
                order.append(slot);
            byKey[slot].append(int(i));
        }
    }

    QList<ShortcutConflictGroup> groups;
    for (const auto &slot : std::as_const(order)) {
        const QList<int> &members = byKey[slot];
        ShortcutConflictGroup group { slot.second, {} };
        for (int member : members) {
            for (int other : members) {
                if (other != member
                    && contextsCompatible(commands[std::size_t(member)],
                                          commands[std::size_t(other)])) {
                    group.indices.append(member);
                    break;
                }
            }
        }
        if (group.indices.size() > 1)
            groups.append(group);
    }
    return groups;
}
