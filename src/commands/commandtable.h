#pragma once

#include "commands/command.h"

#include <QMap>
#include <QString>
#include <QVector>

#include <span>
#include <vector>

class QObject;
class QWidget;
class TableModel;

// The registry of every command: the built-in ones, sorted by name, scope and source, then the
// commands plug-ins add. A value: the application holds the authoritative table and every
// window, view, header and preferences page a copy, so a copy costs reference counts only.
class CommandTable
{
public:
    // The built-in commands, sorted, keyed and indexed; no actions and no translated texts.
    CommandTable();

    // Positions 0 to builtInCount - 1 hold the built-in commands sorted by commandLessThan;
    // the plug-in commands follow.
    std::vector<Command> commands;
    // Command key (commandKey) to position in commands; ordered, compared case-sensitively.
    QMap<QString, int> keyIndex;
    // Declaration position to position in commands, one entry per built-in command.
    std::vector<int> declarationIndex;
    int builtInCount = 0;

    // Appends a copy; keyIndex, declarationIndex and builtInCount are left as they are.
    void addCommand(const Command &command);
    bool contains(const QString &key) const;
    // The row of that key; throws std::out_of_range, changing nothing, when there is none.
    Command &command(const QString &key);
    const Command &command(const QString &key) const;

    // The command whose key (Command::key, the name for a main-window command) is given; null
    // when there is none. Rows appended after the built-in ones are looked for one by one.
    const Command *find(const QString &key) const;
    // Its action; null when there is no such command or it has no action.
    QAction *action(const QString &key) const;

    // Takes the user shortcuts of the core commands from a loaded "Shortcuts.csv". Without
    // the "Stable ID" and "User Shortcut" header every core command gets its default back.
    void applyShortcutsTable(const TableModel &model);

    // The shortcut file of one plug-in owner ("plugin.<id>"). An owner that names no safe
    // folder leaves everything alone, and the writers then report false.
    void loadPluginShortcutsFile(const QString &owner);
    bool writePluginShortcutsFile(const QString &owner, QString *error = nullptr) const;
    bool syncPluginShortcutsFile(const QString &owner, QString *error = nullptr);

    // Lookups for widgets that copy single commands: by the id "Shortcuts.csv" names them by,
    // and by the English name of a built-in command (plug-ins may reuse a name, so those are
    // skipped). Null when there is none.
    const Command *findByStableId(const QString &stableId) const;
    const Command *findByBuiltInName(const QString &name) const;

    // The actions of a window: each window's copy gets its own, and loses them with the window.
    // A window-owned action for every main-window command, in its member and its row,
    // connected to the window's "command<stem>" slot named after the stable id; a plug-in row
    // gets a window-owned proxy of the plug-in's action instead. A slot the window lacks is
    // reported as a critical message. Ends by stamping the untranslated texts and
    // retranslating. The table sits below the window class, so the window is taken as a widget.
    void createMainWindowActions(QWidget *window);
    // Plug-in rows take the place of every row after the built-in ones, which never change.
    void mergeExternalCommands(const QVector<Command> &rows, QWidget *window);
    // Every action's text and every row's translated name and category in the current
    // language, from the action's "originalText"; rows without either get empty translated
    // texts. Each run starts again from the English text, so twice equals once.
    void retranslate();
    // Deletes the built-in actions and the proxies (a plug-in's own action is left to the
    // plug-in) and leaves the table empty: no rows, no keys, no declaration index, no member
    // pointing at a deleted action. A window calls it while it goes, when focus changes and
    // shortcuts may still ask the table for commands.
    void deleteMainWindowActions();
    // The dynamic property that marks a window's proxy of a plug-in action.
    static const char *const externalProxyProperty;

    // One member per main-window command, in declaration order. They keep the definitions'
    // values; only their action follows the window, and shortcut and translation updates go to
    // the rows. The list is generated at build time, so it lives in the sources rather than in
    // this header: a changed list rebuilds the table's own sources only.
    std::span<const Command> members() const;
    // The member of that stable id ("NewFileCommand"); throws std::out_of_range when there is
    // none.
    const Command &member(const QString &stableId) const;

private:
    struct Definitions
    {
    };
    explicit CommandTable(Definitions);
    // The definitions are declared once per process; every table starts as a copy of this.
    static const CommandTable &prototype();
    void declareDefinitions();
    void finishDefinitions();

    // Filled once by the prototype's definitions, so every table holds all of them.
    std::vector<Command> mainWindowMembers;
};

// By name, then scope, then source, each by UTF-16 code units ("Z" before "a").
bool commandLessThan(const Command &a, const Command &b);
