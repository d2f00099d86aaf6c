/*
 * Turns a command list and its conflicts into what a shortcuts table shows: row contents, row
 * order, separator lines, search hits and the text of a conflict warning. Commands are passed
 * around as indexes into one vector, so the rows, orders, pinned set and conflicts given to one
 * call must stem from the same list. conflictRowsInGroupOrder feeds rebuildConflictOrder; the
 * order that gives, or the one of commandRowOrder, can go as candidates into searchShortcutRows,
 * which narrows it and rewrites the rows shown. The caller keeps the pinned set and the previous
 * order between calls.
 */
#include "preferences/shortcutrows.h"

#include "commands/commanddisplayname.h"
#include "commands/commandnametranslation.h"
#include "preferences/preferencedisplay.h"
#include "preferences/preferencepage.h"
#include "preferences/recordedshortcut.h"
#include "preferences/shortcutsearch.h"

#include <algorithm>
#include <numeric>

// Both titles are translated at the time of the call, so an order made before a change of language
// may not fit the titles after it. The indexes are not checked.
bool commandRowLess(const std::vector<Command> &commands, int a, int b)
{
    const Command &first = commands[std::size_t(a)];
    const Command &second = commands[std::size_t(b)];
    return preferenceRowLess(
        { translateCommandName(first), first.name, first.source, first.stableId },
        { translateCommandName(second), second.name, second.source, second.stableId });
}

std::vector<int> commandRowOrder(const std::vector<Command> &commands)
{
    std::vector<int> order(commands.size());
    std::iota(order.begin(), order.end(), 0);
    std::sort(order.begin(), order.end(),
              [&commands](int a, int b) { return commandRowLess(commands, a, b); });
    return order;
}

std::vector<ShortcutRow> shortcutRowsFor(const std::vector<Command> &commands)
{
    std::vector<ShortcutRow> rows;
    rows.reserve(commands.size());
    for (const Command &command : commands) {
        const PreferenceDisplayInfo info = describePreference(
            translateCommandName(command), command.source, command.stableId, command.scope);
        ShortcutRow row;
        row.name = info.name;
        row.ownerLabel = info.ownerLabel;
        // Cleaned the same way as in ShortcutsManagerWidget::setRowShortcut, which compares the
        // two texts to tell whether a row changed.
        row.shortcut = cleanShortcutText(command.shortcut);
        rows.push_back(row);
    }
    return rows;
}

// With the groups {1, 4}, {4, 7} and {1, 7} the order is 1, 4, 7 and the one separator is 7: it is
// the first new command of the second group, and the third group adds none.
std::vector<int> conflictRowsInGroupOrder(const ShortcutConflicts &conflicts, QSet<int> *separators)
{
    std::vector<int> order;
    QSet<int> taken;
    for (const ShortcutConflictGroup &group : conflicts.groups) {
        bool first = true;
        for (int command : group.commandIndexes) {
            if (taken.contains(command))
                continue;
            if (first && !order.empty() && separators)
                separators->insert(command);
            first = false;
            taken.insert(command);
            order.push_back(command);
        }
    }
    return order;
}

std::vector<int> rebuildConflictOrder(const std::vector<Command> &commands,
                                      const ShortcutConflicts &conflicts, std::set<int> &pinned,
                                      const std::vector<int> &previousOrder)
{
    // Done first, so that a command clashing now still counts as pinned when a later call finds
    // its conflict resolved.
    pinned.insert(conflicts.conflictingCommands.cbegin(), conflicts.conflictingCommands.cend());
    std::vector<int> fresh = conflictRowsInGroupOrder(conflicts);
    auto listed = [&fresh](int command) {
        return std::find(fresh.cbegin(), fresh.cend(), command) != fresh.cend();
    };
    for (std::size_t i = 0; i < previousOrder.size(); ++i) {
        const int command = previousOrder[i];
        // Going through the old places in ascending order puts earlier rows back before later
        // ones. With a previous order of 3, 5, 8 and only 3 and 8 still in conflict, fresh is 3, 8
        // and 5 returns at place 1. The place is capped at the end, since fresh may be shorter
        // than the old list.
        if (command >= 0 && std::size_t(command) < commands.size() && pinned.count(command)
            && !conflicts.conflictingCommands.contains(command) && !listed(command))
            fresh.insert(fresh.begin() + std::ptrdiff_t(std::min(i, fresh.size())), command);
    }
    std::vector<int> rest;
    for (int command : pinned) {
        if (command >= 0 && std::size_t(command) < commands.size() && !listed(command))
            rest.push_back(command);
    }
    std::sort(rest.begin(), rest.end(),
              [&commands](int a, int b) { return commandRowLess(commands, a, b); });
    fresh.insert(fresh.end(), rest.begin(), rest.end());
    return fresh;
}

namespace {

// The listed name with the title translated now, not when the table was last retranslated.
QString listedName(const Command &command)
{
    Command titled = command;
    titled.translatedName = translateCommandName(command);
    return commandDisplayName(titled);
}

} // namespace

int findCommand(const std::vector<Command> &commands, const QString &owner, const QString &stableId,
                const QString &commandName)
{
    const QString key = commandIdentityKey(owner, stableId, commandName);
    for (std::size_t i = 0; i < commands.size(); ++i) {
        if (commandIdentityKey(commands[i]) == key)
            return int(i);
    }
    const QString name = commandName.trimmed();
    // A stable id that matched nothing ends the search, because a command with the same title but
    // another id is a different one. Without an id the owner no longer counts, and the first match
    // in list order wins.
    if (!stableId.trimmed().isEmpty() || name.isEmpty())
        return -1;
    for (std::size_t i = 0; i < commands.size(); ++i) {
        const Command &command = commands[i];
        if (command.name == name || translateCommandName(command) == name
            || listedName(command) == name)
            return int(i);
    }
    return -1;
}

QString conflictListText(const std::vector<Command> &commands, const ShortcutConflicts &conflicts)
{
    QString text;
    for (const ShortcutConflictGroup &group : conflicts.groups) {
        // Every text fills a template of its own before it is appended, so a "%1" inside a title
        // is not taken for a placeholder. A command in two groups is listed under both, unlike in
        // conflictRowsInGroupOrder.
        text += QStringLiteral("<b>%1</b>:").arg(group.shortcut.toHtmlEscaped());
        for (int member : group.commandIndexes) {
            if (member >= 0 && std::size_t(member) < commands.size())
                text += QStringLiteral("<br>%1").arg(
                    listedName(commands[std::size_t(member)]).toHtmlEscaped());
        }
        text += QStringLiteral("<br><br>");
    }
    return text;
}

std::vector<int> searchShortcutRows(const std::vector<Command> &commands,
                                    std::vector<ShortcutRow> &rows,
                                    const std::vector<int> &candidates, const QString &text,
                                    const ShortcutConflicts &conflicts, const QSet<int> &separators,
                                    const std::set<int> *pinnedOnly)
{
    const bool searching = !text.trimmed().isEmpty();
    std::vector<int> shown;
    for (int c : candidates) {
        if (c < 0 || std::size_t(c) >= commands.size() || std::size_t(c) >= rows.size())
            continue;
        ShortcutRow &row = rows[std::size_t(c)];
        // A copy, because the stored shortcut can differ from the text in the row, and the search
        // goes by the latter.
        Command asShown = commands[std::size_t(c)];
        asShown.shortcut = row.shortcut;
        if (!commandMatchesSearch(asShown, text) || (pinnedOnly && !pinnedOnly->count(c)))
            continue;
        shown.push_back(c);
        row.inConflict = conflicts.conflictingCommands.contains(c);
        row.separatorAbove = separators.contains(c);
        // Removes what an earlier search left in this row; a row that is not shown keeps its old
        // fields until it is shown again.
        if (!searching) {
            row.matchedPositions.clear();
            row.ownerMatched = false;
            continue;
        }
        row.matchedPositions = matchedNamePositions(row.name, text);
        PreferenceDisplayInfo info = describePreference(
            translateCommandName(asShown), asShown.source, asShown.stableId, asShown.scope);
        shortcutSearchTerms(info.searchTerms, row.shortcut);
        row.ownerMatched = preferenceOwnerMatchesSearch(text, info);
    }
    return shown;
}
