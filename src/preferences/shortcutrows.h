#pragma once

#include "commands/command.h"
#include "preferences/shortcutconflicts.h"
#include "preferences/shortcutstablemodel.h"

#include <QSet>
#include <QString>

#include <set>
#include <vector>

// The order of the full list of the Keyboard Shortcuts page: by translated title, the user's
// locale first and code units where the locale sees no difference; identical titles by English
// name, then stable id within one source, else by source. Unlike commandDisplayLess, titles the
// locale calls equal never tie.
bool commandRowLess(const std::vector<Command> &commands, int a, int b);

// Every command index, in commandRowLess order.
std::vector<int> commandRowOrder(const std::vector<Command> &commands);

// One row per command, in command-index order: its translated title, owner label and shortcut as
// shown, the search's fields empty.
std::vector<ShortcutRow> shortcutRowsFor(const std::vector<Command> &commands);

// The commands of the conflict groups, group after group, each once under its first group. A
// group that adds commands after an earlier one did puts its first new one into separators, where
// the conflicts list draws a line.
std::vector<int> conflictRowsInGroupOrder(const ShortcutConflicts &conflicts,
                                          QSet<int> *separators = nullptr);

// The conflicts list after a change: the commands in conflict now, in group order, are added to
// pinned; a pinned command whose conflict was resolved keeps its place of previousOrder, so that
// rows do not jump away while the user fixes them; other pinned commands (one the list was opened
// for) follow in commandRowLess order. Indexes outside the command list are left out.
std::vector<int> rebuildConflictOrder(const std::vector<Command> &commands,
                                      const ShortcutConflicts &conflicts, std::set<int> &pinned,
                                      const std::vector<int> &previousOrder);

// The command a plug-in or the application names: by identity key, else, without a stable id, by
// English name, translated title or listed name ("Text editor: Undo"). -1 when none matches.
int findCommand(const std::vector<Command> &commands, const QString &owner, const QString &stableId,
                const QString &commandName);

// The groups as the close check lists them, in rich text: each key in bold, then its commands
// under their listed names. Titles and keys are escaped, since a title may hold "<".
QString conflictListText(const std::vector<Command> &commands, const ShortcutConflicts &conflicts);

// The rows a search shows among the candidates, in their order, with the search's fields of each
// shown row rewritten: its conflict tint, its separator line, the title characters to draw bold
// and whether the owner matched. A row is matched with the shortcut it shows. With pinnedOnly
// (the conflicts list) only pinned commands show. Candidates without a command or row are
// skipped.
std::vector<int> searchShortcutRows(const std::vector<Command> &commands,
                                    std::vector<ShortcutRow> &rows,
                                    const std::vector<int> &candidates, const QString &text,
                                    const ShortcutConflicts &conflicts, const QSet<int> &separators,
                                    const std::set<int> *pinnedOnly = nullptr);
