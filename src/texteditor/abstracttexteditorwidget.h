#pragma once

#include "core/optiondata.h"
#include "settings/settings.h"

#include <QPointer>
#include <QString>
#include <QWidget>

#include <vector>

class CommandTable;
class QAction;
struct Command;

// The base of the program's code-editing panels, the SQL filter and query editors. It gives
// each editor its command vocabulary: one action per editor command, labelled and keyed from
// the command table under the editor's own scope and then its bases', acting only while the
// focus is inside the editor, kept current across language and shortcut changes, and offered
// to the editor's launcher. The actions belong to the editor alone: the window's table keeps
// its editor rows without actions.
class AbstractTextEditorWidget : public QWidget
{
    Q_OBJECT

public:
    // One registered command, in registration order.
    struct CommandEntry
    {
        // The English name the row is looked up by.
        QString name;
        // The action's object name and the launcher's answer.
        QString id;
        QPointer<QAction> action;
    };

    // A null table means the process's default table. Nothing is built before buildLayout.
    AbstractTextEditorWidget(const Settings &settings, const CommandTable *commandTable,
                             QObject *host, QWidget *parent = nullptr);
    ~AbstractTextEditorWidget() override;

    // Builds the editor once; later calls do nothing. A subclass calls it at the end of its own
    // constructor, so that its own commands are registered too.
    void buildLayout();

    // The row the editor uses for a command name: the one filed under the scope of its most
    // derived class that has one, trying each base down to "abstract_text_editor_widget". Null
    // without a table or when no scope holds the name.
    const Command *findCommand(const QString &name) const;

    // The registered commands listed in the launcher, answering with their object names.
    std::vector<OptionData> commandLauncherOptions() const;

    const std::vector<CommandEntry> &registeredCommands() const { return commandEntries; }
    const CommandTable *editorCommandTable() const { return commandTable; }
    QObject *editorHost() const { return host; }
    const Settings &editorSettings() const { return settings; }

    // The application sets it once at start-up; the table is never owned.
    static void setDefaultCommandTable(const CommandTable *table);
    static const CommandTable *defaultCommandTable();
    // Every live editor that registered at least one action, in registration order.
    static const std::vector<AbstractTextEditorWidget *> &registry();
    // Gives every registered editor's actions their names in the current language and the
    // current shortcuts of their rows; run after a language change and after the shortcut
    // file was reloaded.
    static void retranslateCommandActions();

public Q_SLOTS:
    // The editor commands. Each answers whether it acted; none acts yet, since the code
    // editor, its tools and the tab bar they work on have not arrived.
    virtual bool commandUndo() { return false; }
    virtual bool commandMoveLineUp() { return false; }
    virtual bool commandFind() { return false; }
    virtual bool commandRun() { return false; }
    // The editor's own commands, then the window's that work while an editor has the focus.
    virtual bool commandCommandLauncher();
    virtual bool commandToggleShowSideBar() { return false; }
    virtual bool commandOpenInExternalTextEditor() { return false; }
    virtual bool commandRedo() { return false; }
    virtual bool commandMoveLineDown() { return false; }
    virtual bool commandReplace() { return false; }
    virtual bool commandSwitchToTabOnTheRight() { return false; }
    virtual bool commandToggleShowTabBar() { return false; }
    virtual bool commandSave() { return false; }
    virtual bool commandCut() { return false; }
    virtual bool commandInsertLineBelow() { return false; }
    virtual bool commandSelectCurrentLine() { return false; }
    virtual bool commandSwitchToTabOnTheLeft() { return false; }
    virtual bool commandSetBehaviorWhenFileIsChangedExternally() { return false; }
    virtual bool commandCloseTab() { return false; }
    virtual bool commandCopy() { return false; }
    virtual bool commandInsertLineAbove() { return false; }
    virtual bool commandSelectUp() { return false; }
    virtual bool commandPaste() { return false; }
    virtual bool commandDeleteLine() { return false; }
    virtual bool commandSelectDown() { return false; }
    virtual bool commandDeleteToEndOfLine() { return false; }
    virtual bool commandSelectWord() { return false; }
    virtual bool commandDuplicateLine() { return false; }
    virtual bool commandSelectAllWords() { return false; }
    virtual bool commandJoinLineBelow() { return false; }
    virtual bool commandCommentLine() { return false; }
    virtual bool commandIndentLine() { return false; }
    virtual bool commandOutdentLine() { return false; }
    virtual bool commandClose() { return false; }

protected:
    // Registers the text-editor commands; a subclass calls this first and then adds its own.
    virtual void registerCommands();
    // Makes the editor's action for the command of that name: its translated name, the object
    // name id, the row's key sequences, acting within the editor and its children, triggering
    // the slot of that signature ("commandUndo()"). Nothing happens when no row is found; a
    // slot the editor lacks is reported as critical, since its keys would do nothing.
    void addCommandAction(const QString &name, const QString &id, const char *slot);
    // The commands the definitions file under that scope, in their order, each with the object
    // name of its words and the slot named after them.
    void addScopeCommands(const QString &scope);

private:
    Settings settings;
    const CommandTable *commandTable = nullptr;
    QPointer<QObject> host;
    std::vector<CommandEntry> commandEntries;
    bool layoutBuilt = false;

    // The launcher a window presents inside the editor instead of in a pane.
public:
    // Shows the launcher over the top of the editor, its breadcrumbs above it, and focuses it.
    void presentLauncher(QWidget *launcher);
    bool hasLauncher() const { return !presentedLauncher.isNull(); }
    QWidget *hostedLauncher() const { return presentedLauncher; }
    // Closes the presented launcher and the breadcrumbs; nothing without them.
    void closeLauncher();
    void addLauncherPrevOption(QWidget *breadcrumb);
    QList<QWidget *> launcherPrevOptions() const;

private:
    void layoutLauncher();
    QPointer<QWidget> presentedLauncher;
    QList<QPointer<QWidget>> prevOptions;
};

// The editor the widget lies in (the widget itself included); null when none.
AbstractTextEditorWidget *findAbstractTextEditorWidget(QWidget *widget);
