#pragma once

#include "commands/commandtable.h"
#include "core/context.h"
#include "core/extensiondata.h"
#include "core/fileopenoptions.h"
#include "core/fileparams.h"
#include "core/mainwindowconfig.h"
#include "core/sortkeytypes.h"
#include "settings/settings.h"
#include "table/view/tableviewhostinterface.h"
#include "ui/framedwindowinterface.h"
#include "ui/theme.h"

#include <QColor>
#include <QList>
#include <QMainWindow>
#include <QPointer>
#include <QSet>
#include <QStringList>

class AbstractTableView;
class ConsolePanelWidget;
class FilePropertiesWidget;
class PaneContainer;
class QDragEnterEvent;
class QDragMoveEvent;
class QFileSystemWatcher;
class QLabel;
class QMenu;
class QMenuBar;
class QSplitter;
class QStackedWidget;
class QToolBar;
class QToolButton;
class QVariantAnimation;
class SideBar;
class SideButton;
class TextEditorPanelWidget;
class UtilitiesPanelWidget;
class PaneView;
class TableDelegate;
class TableModel;
class TableView;

// The top-level editor window: its own copies of the settings, the commands and the
// file-extension defaults, one pane of tables, the open-file flow and the title that names the
// active table.
class MainWindow : public QMainWindow, public TableViewHostInterface, public FramedWindowInterface
{
    Q_OBJECT

public:
    explicit MainWindow(QWidget *parent = nullptr);
    MainWindow(const Settings &settings, const CommandTable &commandTable,
               const ExtensionDataVec &fileExtensions, const MainWindowConfig &config,
               QWidget *parent = nullptr);
    ~MainWindow() override;

    // Makes a table the active one: its pane shows it, the context and the title follow, and
    // an inactive table of the active window gets the focus through its one-shot permit.
    void setActiveTable(TableView *table, bool closeFindBar = false);
    TableView *activeTable() const;
    PaneView *activePaneView() const;
    Context contextWord() const { return context; }
    const MainWindowConfig &mainWindowConfig() const { return config; }

    // Every table the window creates goes through here; null model and delegate mean new ones.
    TableView *createTableView(const Settings &tableSettings, TableModel *model = nullptr,
                               TableDelegate *delegate = nullptr);
    // A file whose parameters come from the file itself.
    TableView *createFileTableView(const QString &path, FileHandlingModeType mode,
                                   bool preferenceFile);
    // A file with given parameters (command-line overrides).
    TableView *createFileTableView(const QString &path, FileHandlingModeType mode,
                                   ExtensionData parameters);
    void addTableViewToActivePane(TableView *view, FileHandlingModeType mode);

    // UTF-16 and UTF-32 without a byte order: the file's mark decides, else a guess from
    // where its zero bytes lie; other encodings, and files that cannot be read, keep theirs.
    static EncodingType resolveUnicodeByteOrder(EncodingType encoding, const QString &path);
    static EncodingType guessUnicodeByteOrder(EncodingType encoding, const QString &path);

    // Files larger than this load in the background.
    static constexpr qint64 backgroundLoadThreshold = 25165824;

    bool senderCommandRecorded() const override;
    bool recordTriggeredCommand() override;

    QWidget *framedWidget() override { return this; }
    bool closeFramedWindow() override { return close(); }
    void releaseWatchers() override;

    // The property that marks a command action as recorded for the current trigger.
    static const char *const commandRecordedProperty;

    // Pane synchronisation: with it on, the tables the window knows scroll along with the one
    // the user scrolls.
    void addTableView(TableView *table);
    void setSyncPanes(bool on) { syncPanes = on; }
    bool isSyncPanes() const { return syncPanes; }

public Q_SLOTS:
    void onSelectionExpanding(AbstractTableView *view);
    void syncPaneScrollPositions(TableView *source, int row, int col, Axis axis, bool exact);

    void openFile(const QString &path);
    bool openFiles(const QStringList &paths);
    // True when a table was made active.
    bool openFiles(const QStringList &paths, const FileOpenOptions &options);
    void updateWindowTitle();
    // The text as typed in the go-to-cell prompt; false when it names no cell.
    bool onGoToCellPromptResponseReceived(const QString &text);

Q_SIGNALS:
    void setWindowTitleSignal(QString title);
    void openTablesChangedSignal();

protected:
    // The object whose signal runs the current command slot; tests stand in for it.
    virtual QObject *commandTrigger() const;

private:
    // Parameters for a path under overrides: the file's own ones with the given fields replaced.
    ExtensionData parametersWithOverrides(const QString &path,
                                          const FileOpenOptions &options) const;
    void onTableLoadFinished(TableView *view);
    // Starts the load (in the background for a large file) and places the table.
    void loadIntoActivePane(TableView *view, const QString &path, FileHandlingModeType mode);

    Settings settings;
    CommandTable commandTable;
    ExtensionDataVec fileExtensions;
    MainWindowConfig config;
    // Guarded: a caller that replaces the central widget deletes the pane.
    QPointer<PaneView> activePane;
    QPointer<TableView> active;
    Context context = TABLE_ACTIVE_CONTEXT | TABLE_NAVIGATION_CONTEXT;

    QList<QPointer<TableView>> tables;
    bool syncPanes = false;
    // Set while the other tables follow, so that their own reports do not echo back.
    bool syncingPanes = false;

    // The window shell: its widget tree, status bar, panel animations, watchers and the
    // placeholder tables of its empty panes.
public:
    // Activation of a pane that shows no table.
    void clearActiveTable(PaneView *pane);
    // An untitled table the window made by itself that nothing has touched.
    bool isUnmodifiedNewTable(TableView *view) const;
    bool isPlaceholderTable(TableView *view) const { return placeholderTables.contains(view); }
    void updateUtilitiesGeometry();
    void setActivePane(PaneView *pane);
    QList<PaneView *> paneViews() const;
    PaneView *createPane();
    // A new untitled table in the pane, remembered as a placeholder; with makeActive the pane
    // becomes the active one first.
    TableView *addNewTableToPane(PaneView *pane, bool makeActive);
    // Removes the pane's untouched placeholder, if it has one.
    void removePlaceholderTable(PaneView *pane);

    // Re-applies the context word to every command action.
    void setContext();
    void addContext(Context bits, bool apply = true);
    void removeContext(Context bits, bool apply = true);

    // Pushes the window's settings into every child that keeps a copy and into the check
    // marks of the setting-bound commands.
    void propagateSettings(bool applyTheme, bool animate);
    void setSettings(const Settings &newSettings, bool applyTheme);
    void setSetting(SettingType id, const QVariant &value);
    const Settings &windowSettings() const { return settings; }

    static void setSplitterHandleVisible(QSplitter *splitter, bool visible);
    // A menu text in the interface language: the "MainWindow" translation, else the one of
    // the text without its "&" markers, else the text.
    static QString translateMenuTitle(const QString &text);
    static void setMenuUntranslatedText(QMenu *menu, const char *text);
    // Starts from each item's stored untranslated text, so repeating it changes nothing.
    static void retranslateMenu(QMenu *menu);
    // Title-bar hit tests in window coordinates.
    bool isOnMinimizeButton(int x, int y) const;
    bool isOnMaximizeButton(int x, int y) const;
    bool isOnCloseButton(int x, int y) const;
    void clearTitleBarButtonHover();

    static int mapToGlobalX(QWidget *widget);
    static int mapToGlobalY(QWidget *widget);

    QFileSystemWatcher *fileSystemWatcher() const { return fileWatcher; }
    QFileSystemWatcher *themesFolderWatcher() const { return themesWatcher; }

public Q_SLOTS:
    void commandToggleShowSideBar();
    void commandToggleShowUtilitiesPanel();
    void onHorizontalSplitterMoved(int pos, int index);

protected:
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dragMoveEvent(QDragMoveEvent *event) override;

private:
    void buildShell();
    void buildStatusBar();
    void buildTitleBar();
    bool isOnTitleBarButton(const QToolButton *button, int x, int y) const;
    QLabel *createStatusLabel(int indent, Qt::Alignment alignment, bool shown);
    // The set must never hold a deleted table.
    void forgetPlaceholderWhenDestroyed(TableView *view);
    void applyCheckForUpdatesSetting();

    Theme theme;
    QWidget *analysisArea = nullptr;
    QSplitter *mainVerticalSplitter = nullptr;
    QSplitter *analysisSplitter = nullptr;
    QSplitter *horizontalSplitter = nullptr;
    SideBar *sideBar = nullptr;
    QPointer<PaneContainer> paneContainer;
    TextEditorPanelWidget *textEditorPanel = nullptr;
    QPointer<UtilitiesPanelWidget> utilitiesPanel;
    QStackedWidget *dataAnalysisStack = nullptr;
    ConsolePanelWidget *consolePanel = nullptr;
    QPointer<FilePropertiesWidget> filePropertiesWidget;
    SideButton *leftBarButton = nullptr;
    SideButton *rightBarButton = nullptr;
    QLabel *fileModeLabel = nullptr;
    QLabel *encodingLabel = nullptr;
    QLabel *lineEndingLabel = nullptr;
    QLabel *delimiterLabel = nullptr;
    QLabel *transposedLabel = nullptr;
    QLabel *filtersLabel = nullptr;
    QLabel *macroRecordingLabel = nullptr;
    QLabel *tableSizeLabel = nullptr;
    QLabel *selectionSizeLabel = nullptr;
    QLabel *mainCellLengthLabel = nullptr;
    QLabel *statsLabel = nullptr;
    QVariantAnimation *tabBarAnimation = nullptr;
    QVariantAnimation *consolePanelAnimation = nullptr;
    QVariantAnimation *sideBarAnimation = nullptr;
    QVariantAnimation *utilitiesPanelAnimation = nullptr;
    QVariantAnimation *textEditorPanelAnimation = nullptr;
    QVariantAnimation *dataAnalysisPanelAnimation = nullptr;
    QFileSystemWatcher *fileWatcher = nullptr;
    QFileSystemWatcher *themesWatcher = nullptr;
    QList<QPointer<PaneView>> panes;
    QSet<TableView *> placeholderTables;
    QStringList preferenceFilePaths;
    int menuAreaWidth = 567;
    QToolBar *titleBar = nullptr;
    QLabel *titleIconLabel = nullptr;
    QWidget *menuBarContainer = nullptr;
    QLabel *titleLabel = nullptr;
    QToolButton *minimizeButton = nullptr;
    QToolButton *maximizeButton = nullptr;
    QToolButton *closeButton = nullptr;

    friend class TestMainWindowConstruct;
    friend class TestMainWindowTeardown;
    friend class TestMainWindowPropagate;
    friend class TestMainWindowWiring;

    // Wiring: every pane and table view that enters the window is connected here.
public:
    // Removes the view's and its model's connections to the window before making them again,
    // so a view that enters the window twice is connected once.
    void connectTableView(TableView *view);
    void connectPane(PaneView *pane);
    // Only the first announcement of a widget connects it.
    void connectFilePropertiesWidget(FilePropertiesWidget *widget);

public Q_SLOTS:
    // Slots whose work arrives with the flows that own them; connected already.
    virtual void onSavedStatusChanged(bool clean);
    void onSaveStarted(const QString &path);
    void onSaveFinished(const QString &path);
    void onTableSizeChanged(int rawRows, int rawCols, int modelRows, int modelCols);
    void updateStatusBar();
    void onNoMatch(const QString &text);
    void renameFile(const QString &from, const QString &to);
    void commandMoveFile(const QString &path);
    void commandRenameFile(const QString &name);
    void saveFileSlot(TableView *view);
    void onFilePropertiesChanged();
    void onFiltersChanged();
    void onTableViewDestroyed();
    void onUseThousandsSeparatedToggled(bool on);
    void onPivotTableGrandTotalToggled(bool on);
    void onHideColsWithNoDataToggled(bool on);
    void onExcludeEmptyCellsToggled(bool on);
    void onStatsLabelUpdated(const QString &text, qulonglong requestId);
    void showCellEditorPanel(bool show, bool focus);
    void showColumnToolsForColumn(TableView *view, int col, bool fromLauncher);
    // A placeholder that is changed becomes an ordinary table with its tab.
    void promoteNewTable(TableView *view);

Q_SIGNALS:
    void editorStateChangedSignal();
    void minimizeButtonClickedSignal();
    void maximizeButtonClickedSignal();
    void closeButtonClickedSignal();
    void activeTableChangedSignal(TableView *view);

private:
    void connectShell();
    void onPanelAnimationFinished(QVariantAnimation *animation);

    // Menu bar, status bar, title, language, theme and shortcuts.
    Q_PROPERTY(QColor titleBarColor READ titleBarColor WRITE setTitleBarColor NOTIFY
                   titleBarColorChangedSignal)

public:
    // Places the command actions in the menus; the first call takes the window's menu bar.
    void buildMenuBar();
    QMenuBar *windowMenuBar() const { return menuBarWidget; }
    QMenu *recentFilesMenu() const { return recentMenu; }
    // "(none)" for an empty list, else one entry per path, at most 25.
    void rebuildRecentFilesMenu();
    // Stores the untranslated title and shows its translation.
    static void setMenuTitle(QMenu *menu, const char *source);
    void retranslateMenus();
    void retranslateUi();
    // Swaps the process-wide translators and the default locale, then retranslates the window.
    void setLanguage(LanguageType language);
    static LanguageType currentLanguage();
    void setTheme(const Theme &newTheme);
    const Theme &windowTheme() const { return theme; }
    QColor titleBarColor() const { return titleBarColorValue; }
    void setTitleBarColor(const QColor &color);
    QColor activeTitleTextColor() const { return activeTextColor; }
    QColor inactiveTitleTextColor() const { return inactiveTextColor; }
    // The user's choice for one command, when the window's table holds its key.
    void setCommandShortcut(const Command &command);
    // The shortcut texts of every command of the list, by key; the user flags stay.
    void applyCommandShortcuts(const std::vector<Command> &commands);
    int menuBarAreaWidth() const { return menuAreaWidth; }
    // "Filters: " and the enabled filters by column, then the count of SQL filters.
    static QString filtersStatusText(const TableModel &model, bool columnsAsLetters);

public Q_SLOTS:
    void openRecentFile();

Q_SIGNALS:
    void languageChangedSignal(LanguageType language);
    void titleBarColorChangedSignal(QColor color);

protected:
    void changeEvent(QEvent *event) override;

private:
    void applyWindowActiveState();
    void updateMacroRecordingIndicator();
    void updateMenuAreaWidth();
    void updateSideButtonToolTips();

    QMenuBar *menuBarWidget = nullptr;
    // The first build takes QMainWindow's own menu bar; the title bar then holds it.
    bool menuBarPending = true;
    QMenu *recentMenu = nullptr;
    QStringList recentFiles;
    // The menus retitled by name on a language change, in building order.
    QList<QPair<QPointer<QMenu>, const char *>> namedMenus;
    QColor activeTextColor;
    QColor inactiveTextColor;
    QColor titleBarColorValue;
    bool windowActive = true;
    friend class TestMainWindowMenuBar;
    friend class TestMainWindowStatusBar;
    friend class TestMainWindowLanguage;
};
