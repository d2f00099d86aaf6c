#pragma once

#include "core/externaleditortarget.h"
#include "core/optiondata.h"
#include "launcher/launcher.h"
#include "settings/settings.h"

#include <QByteArray>
#include <QColor>
#include <QHash>
#include <QKeySequence>
#include <QList>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <functional>
#include <vector>

class CodeEditor;
class CommandTable;
class QAction;
class QFileSystemWatcher;
class QLabel;
class QSplitter;
class QTimer;
class QVariantAnimation;
class TextEditorTools;
struct Command;

// The base of the program's code-editing panels, the SQL filter and query editors. It frames
// one code editor with a status bar, a fading overlay message, an optional side bar in a
// splitter and the tab bar, name row, action buttons and prefix label a subclass supplies, and
// gives each editor its command vocabulary: one action per editor command, labelled and keyed
// from the command table under the editor's own scope and then its bases', acting only while
// the focus is inside the editor, kept current across language and shortcut changes, and
// offered in the editor's own launcher. The actions belong to the editor alone: the window's
// table keeps its editor rows without actions.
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

    // A null table means the process's default table. Nothing is laid out before buildLayout.
    AbstractTextEditorWidget(const Settings &settings, const CommandTable *commandTable,
                             QObject *host, QWidget *parent = nullptr);
    ~AbstractTextEditorWidget() override;

    // Builds the editor once; later calls do nothing. A subclass calls it at the end of its own
    // constructor, so that its own parts and commands are taken.
    void buildLayout();

    // Replaces the editor's settings and gives them to the code editor and the status bar.
    // Subclasses extend it under the same name: panels reach it by name.
    Q_INVOKABLE void propagateSettings(Settings settings);

    // Plain text, clipped to the bar; the whole text is the tooltip.
    void setStatusMessage(const QString &text);
    void clearStatusMessage();
    // Errors go to the status bar like any message; an empty text clears it.
    void showErrorMessage(const QString &text);
    // A message over the code editor that stays 700 ms and fades over 900 ms; a newer one
    // replaces it at once. Blank text shows nothing.
    void showOverlayMessage(const QString &text);
    // Focuses the code editor once the current event is done, so a click or key that is still
    // being handled does not take it back.
    void focusEditor();
    // Whether the hosting panel sits flush against a window edge; the editor then needs no
    // margin on that side. Subclasses with rows of their own along that edge extend it.
    virtual void setDockedPanelEdgeFlush(bool flush);

    bool isSideBarVisible() const;
    void setSideBarVisible(bool visible, bool animated);

    // The row the editor uses for a command name: the one filed under the scope of its most
    // derived class that has one, trying each base down to "abstract_text_editor_widget". Null
    // without a table or when no scope holds the name.
    const Command *findCommand(const QString &name) const;
    // The keys a command acts on: its window action's, else its shortcut's, else its default's.
    static QList<QKeySequence> commandShortcuts(const Command &command);

    // The registered commands listed in the launcher, answering with their object names.
    std::vector<OptionData> commandLauncherOptions() const;

    const std::vector<CommandEntry> &registeredCommands() const { return commandEntries; }
    const CommandTable *editorCommandTable() const { return commandTable; }
    QObject *editorHost() const { return host; }
    const Settings &editorSettings() const { return settings; }
    CodeEditor *codeEditor() const { return editor; }
    TextEditorTools *editorTools() const { return tools; }
    QWidget *tabBarWidget() const { return tabBar; }
    QLabel *statusMessageBar() const { return statusLabel; }

    // Brings the watcher and the known contents in line with watchedFilePaths; subclasses call
    // it whenever the set of files they show changes.
    void refreshWatchedFiles();
    // Takes the file's present contents as known, so that the editor's own save of it is not
    // seen as a change made elsewhere.
    void updateWatchedFileHash(const QString &path);
    // 0x00 for a missing file, empty when it cannot be read (a FIFO or device in its place
    // included: it is never opened for reading), else 0x01 and the SHA-256 of its contents.
    static QByteArray fileContentHash(const QString &path);

    // The application shell starts the external editor; it lies above the editors, so it hands
    // its starter down once at start-up. The starter gets the editor setting and the target and
    // answers whether the program started.
    using ExternalEditorLauncher
        = std::function<bool(const QString &editorSetting, const ExternalEditorTarget &target)>;
    static void setExternalEditorLauncher(ExternalEditorLauncher launcher);

    // The application sets it once at start-up; the table is never owned.
    static void setDefaultCommandTable(const CommandTable *table);
    static const CommandTable *defaultCommandTable();
    // Every live editor that registered at least one action, in registration order.
    static const std::vector<AbstractTextEditorWidget *> &registry();
    // Gives every registered editor's actions their names in the current language and the
    // current shortcuts of their rows; run after a language change and after the shortcut
    // file was reloaded.
    static void retranslateCommandActions();

    // Sees every geometry and key event of the process (through TextEditorEventFilter): re-places
    // the launchers after the editor's widgets moved, and takes the "Go to File" keys while
    // the focus is inside the editor.
    bool eventFilter(QObject *watched, QEvent *event) override;

    // The editor's own launchers, each closing the other first.
    virtual void showCommandLauncher();
    virtual void showGoToLauncher();

public Q_SLOTS:
    // The editor commands. Each answers whether it acted: false when the part it needs (the
    // code editor, the tools, a tab bar) is missing, and for the line commands what the line
    // command did.
    virtual bool commandUndo();
    virtual bool commandMoveLineUp();
    virtual bool commandFind();
    // The SQL editors apply their filter or run their query.
    virtual bool commandRun() { return false; }
    virtual bool commandCommandLauncher();
    virtual bool commandToggleShowSideBar();
    // Opens the current file, or the editor's folder, with the user's external editor.
    virtual bool commandOpenInExternalTextEditor();
    virtual bool commandRedo();
    virtual bool commandMoveLineDown();
    virtual bool commandReplace();
    // Subclasses with tabs switch and close them.
    virtual bool commandSwitchToTabOnTheRight() { return false; }
    virtual bool commandToggleShowTabBar();
    virtual bool commandSave();
    virtual bool commandCut();
    virtual bool commandInsertLineBelow();
    virtual bool commandSelectCurrentLine();
    virtual bool commandSwitchToTabOnTheLeft() { return false; }
    // The editor's own "Go to File:" launcher of its items.
    virtual void goToFile();
    // Asks in a launcher whether changes on disk reload, ask or are ignored.
    virtual bool commandSetBehaviorWhenFileIsChangedExternally();
    virtual bool commandCloseTab() { return false; }
    virtual bool commandCopy();
    virtual bool commandInsertLineAbove();
    virtual bool commandSelectUp();
    virtual bool commandPaste();
    virtual bool commandDeleteLine();
    virtual bool commandSelectDown();
    virtual bool commandDeleteToEndOfLine();
    virtual bool commandSelectWord();
    virtual bool commandDuplicateLine();
    virtual bool commandSelectAllWords();
    virtual bool commandJoinLineBelow();
    virtual bool commandCommentLine();
    virtual bool commandIndentLine();
    virtual bool commandOutdentLine();
    virtual bool commandClose();

Q_SIGNALS:
    void saveRequested();

protected:
    // Registers the text-editor commands; a subclass calls this first and then adds its own.
    virtual void registerCommands();
    // "abstract_text_editor_widget" for this class, the snake-case class name for a subclass.
    virtual QString commandScope() const;
    // The files the editor shows, and what it does when one changes on disk.
    virtual QStringList watchedFilePaths() const { return {}; }
    virtual bool hasUnsavedChangesFor(const QString &path) const;
    virtual void reloadFile(const QString &path);
    // The file was deleted elsewhere. A view without unsaved edits of it may close; one with
    // unsaved edits stays open, detached from the file (untitled and dirty), so that the text
    // can still be saved: the base then tells the user the file is gone.
    virtual void fileRemoved(const QString &path);
    // The folder and file the external editor opens; nothing in the base.
    virtual ExternalEditorTarget externalEditorTarget() const { return {}; }
    // The parts a subclass adds around the code editor; none in the base.
    virtual QWidget *createSidebarWidget() { return nullptr; }
    virtual QWidget *createTabBarWidget() { return nullptr; }
    virtual QWidget *createNameRowWidget() { return nullptr; }
    virtual QWidget *createActionButtonsWidget() { return nullptr; }
    virtual QWidget *createPrefixLabel() { return nullptr; }
    virtual QString commandLauncherPrompt() const;
    virtual std::vector<OptionData> extraCommandLauncherOptions() const { return {}; }
    // True when the subclass took the answer, which then goes nowhere else.
    virtual bool handleCommandLauncherResponse(const QString &response);
    virtual QString goToLauncherPrompt() const;
    virtual std::vector<OptionData> goToLauncherOptions() const { return {}; }
    virtual bool handleGoToLauncherResponse(const QString &response);
    virtual bool moveCursorToEndOnFocus() const { return true; }

    // Makes the editor's action for the command of that name: its translated name, the object
    // name id, the row's key sequences, acting within the editor and its children, triggering
    // the slot of that signature ("commandUndo()"). Nothing happens when no row is found; a
    // slot the editor lacks is reported as critical, since its keys would do nothing.
    void addCommandAction(const QString &name, const QString &id, const char *slot);
    // The commands the definitions file under that scope, in their order, each with the object
    // name of its words and the slot named after them.
    void addScopeCommands(const QString &scope);

    void moveEvent(QMoveEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void joinRegistry();
    void applyStatusBarStyle();
    void applySideBarWidth(int width);
    bool runLineCommand(const char *id);
    bool isGoToFileKey(const QEvent *event) const;
    void scheduleRepositionLaunchers();
    void setUpFileWatching();
    void checkWatchedFiles();
    // Whether the user takes the changed file's contents; answers the prompt.
    bool askToReload(const QString &path, FileChangeBehavior behavior, bool unsaved);
    void reloadKeepingView(const QString &path);
    void onBehaviorLauncherResponse(const QString &response);

    Settings settings;
    const CommandTable *commandTable = nullptr;
    QPointer<QObject> host;
    std::vector<CommandEntry> commandEntries;
    CodeEditor *editor = nullptr;
    // The find bar, its results list and the commands they run.
    TextEditorTools *tools = nullptr;
    QWidget *editorContainer = nullptr;
    QWidget *tabBar = nullptr;
    QSplitter *splitter = nullptr;
    QVariantAnimation *sideBarAnimation = nullptr;
    int sideBarWidth = 180;
    QLabel *statusLabel = nullptr;
    bool layoutBuilt = false;
    bool repositionPending = false;
    // Filled by the watching of the editor's files.
    QFileSystemWatcher *fileWatcher = nullptr;
    QTimer *changeTimer = nullptr;
    QHash<QString, QByteArray> fileHashes;
    bool checkingWatchedFiles = false;

    // The editor's launchers, and the one a window presents inside it with its breadcrumbs.
public:
    // Hosts a launcher a window presents while this editor has the focus: over the top of the
    // code editor, below the breadcrumbs, focused. It replaces the editor's own launchers and
    // an earlier presented one.
    void setLauncher(Launcher *launcher);
    bool hasLauncher() const { return !presentedLauncher.isNull(); }
    Launcher *hostedLauncher() const { return presentedLauncher; }
    Launcher *currentCommandLauncher() const { return commandLauncher; }
    Launcher *currentGoToLauncher() const { return goToLauncher; }
    // Closes the presented launcher; nothing without one.
    void closeLauncher();
    void closePrevOptionWidgets();
    // An earlier step of the presented prompt, stacked above the launcher; pressing it goes
    // back to that step.
    void addLauncherPrevOption(QWidget *breadcrumb);
    QList<QWidget *> launcherPrevOptions() const;
    // Re-places every launcher of the editor after its geometry changed.
    void repositionLaunchers();

private:
    void closeOwnLaunchers();
    void positionLauncher(Launcher *launcher);
    void layoutPresentedLauncher();
    // The launcher's width and left edge for the code editor's width; false without width.
    bool launcherPlacement(int &x, int &width) const;
    void dispatchCommandLauncherResponse(const QString &response);
    bool triggerRegisteredCommand(const QString &response);
    void onPrevOptionGoHere(QWidget *breadcrumb);
    QWidget *findMainWindow() const;

    QPointer<Launcher> commandLauncher;
    QPointer<Launcher> goToLauncher;
    QPointer<Launcher> presentedLauncher;
    QList<QPointer<QWidget>> prevOptionWidgets;
};

// The editor the widget lies in (the widget itself included), looking no further than its
// window; a null widget stands for the focus widget. Null when none.
AbstractTextEditorWidget *findAbstractTextEditorWidget(QWidget *widget = nullptr);

// The right margin of an editor's container and of the rows its subclasses build: 0 while the
// widget's "_zbx_dockedPanelEdgeFlush" property is true, else 8.
int dockedPanelEdgeMargin(const QWidget *widget);

// "rgba(r, g, b, a)" with the alpha (clamped to 0..255) written as a fraction with three
// decimals, for style sheets.
QString rgbaStyleColor(const QColor &color, int alpha);
