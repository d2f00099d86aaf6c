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
#include "core/filterdata.h"
#include "core/findreplacequery.h"
#include "core/range.h"
#include "core/settingenums.h"
#include "find/filtermanagerwidget.h"
#include "scripting/pluginlauncherhostinterface.h"
#include "table/model/rangesize.h"
#include "table/view/tableview.h"
#include "ui/framedwindowinterface.h"
#include "ui/theme.h"

#include <QColor>
#include <QList>
#include <QMainWindow>
#include <QPointer>
#include <QSet>
#include <QStringList>

#include <functional>
#include <vector>

class AbstractTableView;
class ConsolePanelWidget;
class ConsoleWindow;
class FileAnalysisWindow;
class FilePropertiesWidget;
class FilterManagerWidget;
class PanelHostWindow;
class TabBar;
class TextEditorWindow;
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
class TutorialWindow;

// The top-level editor window: its own copies of the settings, the commands and the
// file-extension defaults, one pane of tables, the open-file flow and the title that names the
// active table.
class MainWindow : public QMainWindow,
                   public TableViewHostInterface,
                   public FramedWindowInterface,
                   public PluginLauncherHostInterface
{
    Q_OBJECT
    Q_INTERFACES(PluginLauncherHostInterface)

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
    bool isPlaceholderTable(QObject *object) const;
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
    QColor activeTextColor;
    QColor inactiveTextColor;
    QColor titleBarColorValue;
    bool windowActive = true;
    friend class TestMainWindowMenuBar;
    friend class TestMainWindowStatusBar;
    friend class TestMainWindowLanguage;

    // Panels, side bar, find and SQL wiring; pane lookups; separate panel windows; plug-in host.
public:
    void setFilterManagerWidget(FilterManagerWidget *widget);
    FilterManagerWidget *filterManager() const { return filterManagerWidget; }
    // Every pane's tables, panes in list order, each pane's in stack order.
    std::vector<TableView *> getAllTableViews() const;
    TableView *findTableViewByFilePath(const QString &path) const;
    // The first pane that is the widget or holds it.
    PaneView *paneForWidget(QWidget *widget) const;
    // The pane whose stack holds the table.
    PaneView *paneOfTable(const TableView *view) const;
    // The pane leaves the window's list; it is neither removed from the grid nor deleted.
    void forgetPane(PaneView *pane);
    // False when the pane still has tables.
    bool addTableToEmptyPane(PaneView *pane, bool makeActive);
    bool showEmptyPane(PaneView *pane, bool makeActive);
    void setFileExtensionOptions(const ExtensionDataVec &extensions);
    // Sets or clears the text-editor-focus bit for the widget that has the focus now.
    void updateTextEditorFocusContext(QWidget *focus);
    // A separate panel window's close request hides its panel, unless the window is going.
    void connectConsoleWindow(ConsoleWindow *window);
    void connectTextEditorWindow(TextEditorWindow *window);
    void connectFileAnalysisWindow(FileAnalysisWindow *window);
    void pluginEndScriptUndoGroup();
    QString runPluginLauncherQueries(const QString &payload,
                                     const LauncherQueryValidator &validator) override;

    // Panel show and placement operations; the panels follow with the dockable panels.
    virtual void showConsolePanel(bool show, bool animate);
    virtual void showTextEditorPanel(bool show, bool animate);
    virtual void showDataAnalysisPanel(bool show, bool animate);
    virtual void setCurrentFileAnalysisWindow(bool animate);
    virtual void setTextEditorPanelPlacement(PanelPlacementType placement, bool store,
                                             bool animate);
    virtual bool dropTableOnPane(TableView *view, PaneView *pane, QWidget *source);
    virtual bool closeFile(TableView *view, bool keepEmptyPane);

public Q_SLOTS:
    void onThemesDirectoryChanged(const QString &folder);
    void onThemesFileChanged(const QString &path);
    void onConsolePanelCloseButtonClicked();
    void onConsolePanelPlacementRequested(PanelPlacementType placement);
    void onTextEditorPanelPlacementRequested(PanelPlacementType placement);
    // Triggers the action of the command whose key is the trimmed text.
    void onStartConsoleRequested(const QString &key);
    void handleDroppedPaths(const QStringList &paths);
    void onSqlFilterApplyRequested();
    void setTabbarHeightSlot(const QVariant &value);
    void setConsolePanelHeightSlot(const QVariant &value);
    void setSidebarWidthSlot(const QVariant &value);
    void setUtilitiesPanelWidthSlot(const QVariant &value);
    void setTextEditorPanelWidthSlot(const QVariant &value);
    void setDataAnalysisPanelHeightSlot(const QVariant &value);
    void onFinishedPropertiesAnimation();
    void onSideBarItemActivated(TableView *view);
    void onNumOpenFoldersChanged(int count);
    void onTabIndexChanged(TableView *view);
    void onTabDroppedOnTabBar(TableView *view, TabBar *source, TabBar *target);
    void onTabDraggedOut(TableView *view, QPoint globalPosition, QPoint hotSpot);
    void closeFile(TableView *view);
    void closeFiles(std::vector<TableView *> views);
    void onFindReplaceClosed();
    void findAllOpenFilesMatches();
    void replaceAllOpenFilesMatches();
    void onFindReplaceEdited(const FindReplaceQuery &query);
    void closeFindReplace();
    void onFindAllResultSelected(const Range &range);
    void onFindAllFileResultSelected(TableView *view, const Range &range);
    void onAddSavedFilter(const FilterData &filter);
    void onChangeFilterLocation(const FilterData &filter);
    void onEditFilterPattern(const FilterData &filter);
    void duplicateFilter(const FilterData &filter);
    void onRunSavedFilterWithLocationPrompt(const FilterData &filter);
    void onEditSavedFilterLocation(int index, const FilterData &filter);
    void onEditSavedFilterPattern(int index, const FilterData &filter);
    void onEditSavedFilter(int index, const FilterData &filter);
    void onEditSavedSqlFilter(int index, const FilterData &filter);
    void onChangeHiddenRange(const Range &range);
    void onWatchedDirectoryChanged(const QString &path);
    void onFileChanged(const QString &path);
    void updateSidebarWelcomeBorder();
    void onLauncherDestroyed();
    void onSelectionSizeChanged(const RangeSize &size);
    void onMainCellChanged(const Range &cell);
    void onSelectionChanged(TableView *view);
    void onMainCellLengthChanged(int length);
    void onLoadFinished(TableView *view);

    virtual void commandNewFile();
    virtual void commandOpenFile(const QString &path);
    virtual void commandOpenFolder();
    virtual void commandCommandLauncher(const QString &text);
    virtual void commandDocumentation();
    void commandNewFileInFolder(const QString &folder);
    void commandNewFolder(const QString &folder);
    void commandCloseFile(const QString &path);
    void commandCloseAllFiles();
    void commandCloseFolder(const QString &folder);
    void commandRenameFolder(const QString &folder);
    void commandShowRevealFileInFileSystem(const QString &path);
    void commandDuplicateFile(const QString &path);
    void commandDeleteFile(const QString &path);
    void commandCopyFilePathToClipboard(const QString &path);
    void commandCopyFolderPathToClipboard(const QString &path);
    void commandCopyFileNameToClipboard(const QString &path);
    void commandOpenExternalTerminalToFilesDirectory(const QString &path);
    void commandOpenExternalTerminalToFolder(const QString &folder);
    void commandOpenFileInTextEditor(const QString &path);
    void commandToggleShowSideBarOpenFiles();
    void commandToggleShowSideBarFolders();
    void commandToggleShowTabBar();
    void commandFindNextMatch();
    void commandFindPrevMatch();
    void commandFindAllMatches();
    void commandReplaceNextMatch();
    void commandReplacePreviousMatch();
    void commandReplaceAllMatches();
    void commandRefreshFilters();
    void commandRemoveAllFilters();
    void commandFilterSelectedColumnsWithSelectedCellContents();
    void commandAddFilter();
    void commandShowAllHidden();
    void commandHideSelectedRows();
    void commandHideSelectedColumns();
    void commandAddHiddenRange();

Q_SIGNALS:
    void setThemeSignal(Theme theme);

private:
    void connectPanels();
    // Hands the text editor panel the open tables for SQL, the given view named as the active one.
    void refreshQueryTables(TableView *activeView);
    void hidePanelOnCloseRequest(PanelHostWindow *window, SettingType showSetting,
                                 const std::function<void()> &hide);

    QPointer<FilterManagerWidget> filterManagerWidget;
    // Set by the destructor: panel windows closing with the window keep their show settings.
    bool destroying = false;
    // False until the remembered window configuration is applied; until then propagation
    // leaves the console, data-analysis and text-editor panels as they are.
    bool configApplied = false;
    struct ScriptUndoGroup
    {
        QPointer<TableView> view;
        // Open undo groups the view had before the script began its own.
        int depth = 0;
    };
    std::vector<ScriptUndoGroup> scriptUndoGroups;

    friend class TestMainWindowPanes;

    // Documents: the tutorial beside its sample table, and the changelog.
public:
    // With show, writes the sample table when it is missing, opens it unless leaveFile, and
    // shows the tutorial window beside this window.
    void showTutorial(bool show, bool leaveFile);
    void showChangelogWindow();
    TutorialWindow *openTutorialWindow() const;

public Q_SLOTS:
    void onTutorialFileRestored();

private:
    void placeTutorialWindow();
    QPointer<TutorialWindow> tutorialWindow;
};
