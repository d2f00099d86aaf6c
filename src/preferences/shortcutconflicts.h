#pragma once

#include "commands/command.h"

#include <QSet>
#include <QString>
#include <QStringList>

#include <vector>

// The rules every part of the program applies to shortcut texts and to telling commands apart:
// which key texts a shortcut holds, which commands one key reaches at once, and in what order
// such clashes are listed. Free functions without state.

// A command's source as compared: trimmed, lower-case, "core" when empty.
QString normalizeCommandSource(const QString &source);

// "<source>|<stable id>", both folded; empty without a stable id. This names a command the
// same way across renames of its title, which the registry's lookup key (Command::key) does not.
QString commandStableKey(const QString &source, const QString &stableId);

// The stable key, or "<source>|<name>" for a command without stable id (a plug-in's command
// may have none). Two list entries with the same identity key are the same command.
QString commandIdentityKey(const QString &source, const QString &stableId, const QString &name);
QString commandIdentityKey(const Command &command);

// The first entry that is the same command as the given one; -1 when there is none.
int findCommandByIdentity(const std::vector<Command> &commands, const Command &command);

// The distinct alternatives of a shortcut text, each trimmed and lower-case, in order of first
// appearance; "(none)" and blanks give none.
QStringList shortcutKeyTexts(const QString &shortcut);

// A key text as the keys it stands for: what Qt reads from it written back in Qt's order of
// modifiers, strokes joined by ", ", lower-case, the enter key as "return". "shift+ctrl+s" and
// "ctrl+shift+s", or a recorded "ctrl+k, ctrl+c" and a stored "ctrl+k,ctrl+c", press the same
// keys, and Qt fires neither of two actions sharing them. A text naming no keys stays as it is.
QString canonicalShortcutKeyText(const QString &keyText);

// The order commands are listed in: by translated title in the user's locale, then by English
// name, source and stable id.
bool commandDisplayLess(const std::vector<Command> &commands, int a, int b);

// Commands that one key reaches in one host while both may be enabled.
struct ShortcutConflictGroup
{
    // The canonical key text (canonicalShortcutKeyText).
    QString shortcut;
    // Into the list examined; at least two, none twice, in commandDisplayLess order.
    std::vector<int> commandIndexes;
};

// Groups by their first command, then by key text, so that the clashes of one command follow
// one another.
bool conflictGroupLess(const std::vector<Command> &commands, const ShortcutConflictGroup &g,
                       const ShortcutConflictGroup &h);

struct ShortcutConflicts
{
    // In conflictGroupLess order.
    std::vector<ShortcutConflictGroup> groups;
    // Every index that is a member of some group.
    QSet<int> conflictingCommands;
};

// Commands sharing a key conflict when they act in the same host and their required contexts
// overlap (contextsOverlap). A group holds every command of a key that conflicts with some other
// one, so A-B and B-C make one group of three even when A and C never meet.
ShortcutConflicts findShortcutConflicts(const std::vector<Command> &commands);

// The conflicts the list would have with the candidate in it. The candidate takes the place of
// the entry with its identity, or is appended; when its stable id changed from previousStableId,
// the entries still filed under the former one go first, since they are the candidate's own.
// updated and candidateIndex, when given, receive that list and the candidate's place in it.
ShortcutConflicts findShortcutConflictsWithCommand(const std::vector<Command> &commands,
                                                   const Command &candidate,
                                                   const QString &previousStableId,
                                                   std::vector<Command> *updated = nullptr,
                                                   int *candidateIndex = nullptr);

// The key names a stroke may consist of without any modifier (lower-case: "esc", "pgdn", "f1"
// to "f35", ...). The same set for the life of the process.
QSet<QString> standaloneShortcutKeys();
