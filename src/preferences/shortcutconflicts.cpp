/*
 * Finds commands whose shortcuts get in each other's way. Shortcut texts are split into
 * alternatives, brought to one spelling and used as bucket keys; inside a bucket, two commands
 * clash when they have the same host and overlapping contexts. Groups and their members are sorted
 * by translated name. findShortcutConflictsWithCommand runs the same search on a copy of the list
 * with one command added or replaced, using the identity keys to find its place.
 */
#include "preferences/shortcutconflicts.h"

#include "commands/commandnametranslation.h"
#include "commands/shortcuthost.h"
#include "core/context.h"
#include "core/shortcutstrokes.h"

#include <QKeyCombination>
#include <QKeySequence>
#include <QMap>

#include <algorithm>
#include <array>

namespace {

QString folded(const QString &text)
{
    return text.trimmed().toLower();
}

// Both conditions must hold: the same key in two different hosts, or in contexts that never
// overlap, is no conflict. The hosts have to be normalized already, since they are compared as
// plain text.
bool conflictPair(const Command &a, const QString &hostA, const Command &b, const QString &hostB)
{
    return hostA == hostB
        && contextsOverlap(static_cast<Context>(a.requiredContext),
                           static_cast<Context>(b.requiredContext));
}

// The members of one key's bucket that clash with another member, in display order.
std::vector<int> conflictingMembers(const std::vector<Command> &commands,
                                    const std::vector<int> &bucket)
{
    // The hosts are normalized once per member, because the loop below compares every pair.
    std::vector<QString> hosts;
    hosts.reserve(bucket.size());
    for (int index : bucket)
        hosts.push_back(normalizeShortcutHost(commands[std::size_t(index)].scope));
    std::vector<bool> member(bucket.size(), false);
    // A member needs just one partner. If A clashes with B and B with C, all three end up in the
    // result even when A and C do not clash; a D that clashes with none of them is left out.
    for (std::size_t p = 0; p < bucket.size(); ++p) {
        for (std::size_t q = p + 1; q < bucket.size(); ++q) {
            if (conflictPair(commands[std::size_t(bucket[p])], hosts[p],
                             commands[std::size_t(bucket[q])], hosts[q])) {
                member[p] = true;
                member[q] = true;
            }
        }
    }
    std::vector<int> members;
    for (std::size_t p = 0; p < bucket.size(); ++p) {
        if (member[p])
            members.push_back(bucket[p]);
    }
    // The order matters beyond display: conflictGroupLess takes the first member as the one that
    // places the group.
    std::sort(members.begin(), members.end(),
              [&commands](int a, int b) { return commandDisplayLess(commands, a, b); });
    return members;
}

} // namespace

QString normalizeCommandSource(const QString &source)
{
    const QString normalized = folded(source);
    // An empty or blank source means "core", so commands with and without that word written out
    // get the same key.
    return normalized.isEmpty() ? QStringLiteral("core") : normalized;
}

QString commandStableKey(const QString &source, const QString &stableId)
{
    const QString id = folded(stableId);
    // The empty result tells callers that there is no stable id, which they must check before
    // comparing keys; two commands without an id are not the same command.
    if (id.isEmpty())
        return QString();
    return normalizeCommandSource(source) + QLatin1Char('|') + id;
}

QString commandIdentityKey(const QString &source, const QString &stableId, const QString &name)
{
    // The stable id wins over the name. Source " Core " with id "Edit.Copy" gives
    // "core|edit.copy"; without an id, the name "Copy" gives "core|copy".
    const QString stable = commandStableKey(source, stableId);
    if (!stable.isEmpty())
        return stable;
    return normalizeCommandSource(source) + QLatin1Char('|') + folded(name);
}

QString commandIdentityKey(const Command &command)
{
    return commandIdentityKey(command.source, command.stableId, command.name);
}

int findCommandByIdentity(const std::vector<Command> &commands, const Command &command)
{
    const QString key = commandIdentityKey(command);
    for (std::size_t i = 0; i < commands.size(); ++i) {
        // The first match wins when several commands share a key, and -1 means that there is none.
        if (commandIdentityKey(commands[i]) == key)
            return int(i);
    }
    return -1;
}

QStringList shortcutKeyTexts(const QString &shortcut)
{
    QStringList texts;
    // "Ctrl+C| ctrl+c |(none)" gives the single text "ctrl+c": the parts are trimmed and lowered
    // before the test for repeats.
    for (const QString &part : shortcut.split(QLatin1Char('|'), Qt::SkipEmptyParts)) {
        const QString text = folded(part);
        if (!text.isEmpty() && text != QLatin1String("(none)") && !texts.contains(text))
            texts.append(text);
    }
    return texts;
}

QString canonicalShortcutKeyText(const QString &keyText)
{
    const ShortcutStrokes::Alternative read = ShortcutStrokes::read(keyText);
    // A text that cannot be read as keys stays its own bucket key, so two commands with the same
    // such text can still be compared.
    if (read.refusal != ShortcutStrokes::Refusal::None)
        return keyText;
    std::array<QKeyCombination, ShortcutStrokes::maxStrokes> strokes;
    // Unused places hold the empty combination, which ends the sequence when all four are passed
    // to QKeySequence below.
    strokes.fill(QKeyCombination::fromCombined(0));
    for (int i = 0; i < read.sequence.count(); ++i) {
        const QKeyCombination stroke = read.sequence[uint(i)];
        // Enter and Return are treated as one key. Ctrl with Qt::Key_Enter comes out as
        // "ctrl+return", the same bucket as Ctrl with Qt::Key_Return.
        strokes[std::size_t(i)] = stroke.key() == Qt::Key_Enter
            ? QKeyCombination(stroke.keyboardModifiers(), Qt::Key_Return)
            : stroke;
    }
    return QKeySequence(strokes[0], strokes[1], strokes[2], strokes[3])
        .toString(QKeySequence::PortableText)
        .toLower();
}

bool commandDisplayLess(const std::vector<Command> &commands, int a, int b)
{
    const Command &first = commands[std::size_t(a)];
    const Command &second = commands[std::size_t(b)];
    // The locale may see two different titles as equal, so the fields below break the tie and keep
    // the order independent of the positions in the list.
    const int titles
        = QString::localeAwareCompare(translateCommandName(first), translateCommandName(second));
    if (titles != 0)
        return titles < 0;
    if (first.name != second.name)
        return first.name < second.name;
    if (first.source != second.source)
        return first.source < second.source;
    return first.stableId < second.stableId;
}

bool conflictGroupLess(const std::vector<Command> &commands, const ShortcutConflictGroup &g,
                       const ShortcutConflictGroup &h)
{
    // front() needs a group with a member; findShortcutConflicts adds no group with fewer than
    // two.
    const int gFirst = g.commandIndexes.front();
    const int hFirst = h.commandIndexes.front();
    if (commandDisplayLess(commands, gFirst, hFirst))
        return true;
    if (commandDisplayLess(commands, hFirst, gFirst))
        return false;
    // Neither first member comes before the other, as when one command leads two groups through
    // two of its shortcuts. The key text then decides.
    return g.shortcut < h.shortcut;
}

ShortcutConflicts findShortcutConflicts(const std::vector<Command> &commands)
{
    // Bucketing first keeps the pairwise host and context tests to commands sharing a key.
    QMap<QString, std::vector<int>> buckets;
    // Commands are visited by rising index, so a repeat of the same command can only be the last
    // entry of a bucket, and looking at back() is enough.
    for (std::size_t i = 0; i < commands.size(); ++i) {
        for (const QString &text : shortcutKeyTexts(commands[i].shortcut)) {
            std::vector<int> &bucket = buckets[canonicalShortcutKeyText(text)];
            // Two alternatives of one command may name the same keys.
            if (bucket.empty() || bucket.back() != int(i))
                bucket.push_back(int(i));
        }
    }

    ShortcutConflicts conflicts;
    for (auto it = buckets.cbegin(); it != buckets.cend(); ++it) {
        if (it.value().size() < 2)
            continue;
        // Sharing a key is not yet a conflict: the members left after the host and context tests
        // may be none at all.
        std::vector<int> members = conflictingMembers(commands, it.value());
        if (members.size() < 2)
            continue;
        // The indexes are put into the set first, because the next step moves the vector into the
        // group.
        for (int member : members)
            conflicts.conflictingCommands.insert(member);
        conflicts.groups.push_back({ it.key(), std::move(members) });
    }
    std::sort(conflicts.groups.begin(), conflicts.groups.end(),
              [&commands](const ShortcutConflictGroup &g, const ShortcutConflictGroup &h) {
                  return conflictGroupLess(commands, g, h);
              });
    return conflicts;
}

// Shows what conflicts there would be if the candidate were stored, without touching the caller's
// list. The indexes in the result refer to the changed copy, so a caller that needs the commands
// behind them should ask for updated.
ShortcutConflicts findShortcutConflictsWithCommand(const std::vector<Command> &commands,
                                                   const Command &candidate,
                                                   const QString &previousStableId,
                                                   std::vector<Command> *updated,
                                                   int *candidateIndex)
{
    std::vector<Command> list = commands;
    const QString newKey = commandStableKey(candidate.source, candidate.stableId);
    const QString oldKey = commandStableKey(candidate.source, previousStableId);
    // When the stable id was changed, the entry under the old id is removed, or the candidate
    // could clash with its own earlier self. With previous id "copy" and new id "copy2", "copy"
    // goes; with an empty or unchanged previous id nothing is removed.
    if (!oldKey.isEmpty() && oldKey != newKey) {
        std::erase_if(list, [&oldKey](const Command &command) {
            return commandStableKey(command.source, command.stableId) == oldKey;
        });
    }
    // The search comes after the removal, which may have shifted the positions.
    int index = findCommandByIdentity(list, candidate);
    if (index >= 0) {
        list[std::size_t(index)] = candidate;
    } else {
        // An unknown command goes to the end, so the places of the others stay as they are.
        list.push_back(candidate);
        index = int(list.size()) - 1;
    }
    ShortcutConflicts conflicts = findShortcutConflicts(list);
    if (candidateIndex)
        *candidateIndex = index;
    // The list is moved out last, once the conflict search has read it.
    if (updated)
        *updated = std::move(list);
    return conflicts;
}

QSet<QString> standaloneShortcutKeys()
{
    // The set is built on the first call and then kept. Its names are lower case, so a text to be
    // looked up has to be lowered first, as shortcutKeyTexts does.
    static const QSet<QString> keys = [] {
        QSet<QString> names { QStringLiteral("backspace"), QStringLiteral("delete"),
                              QStringLiteral("esc"),       QStringLiteral("tab"),
                              QStringLiteral("enter"),     QStringLiteral("return"),
                              QStringLiteral("home"),      QStringLiteral("end"),
                              QStringLiteral("pgup"),      QStringLiteral("pgdn"),
                              QStringLiteral("left"),      QStringLiteral("right"),
                              QStringLiteral("up"),        QStringLiteral("down"),
                              QStringLiteral("space"),     QStringLiteral("insert") };
        // Adds "f1" to "f35", both ends included.
        for (int n = 1; n <= 35; ++n)
            names.insert(QStringLiteral("f%1").arg(n));
        return names;
    }();
    return keys;
}
