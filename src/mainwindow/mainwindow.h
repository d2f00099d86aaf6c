#pragma once

#include "columntools/columntoolshost.h"
#include "columntools/comparecolumnsconfig.h"
#include "columntools/comparesourcehost.h"
#include "commands/commandtable.h"
#include "core/context.h"
#include "core/extensiondata.h"
#include "core/fileopenoptions.h"
#include "core/fileparams.h"
#include "core/filterdata.h"
#include "core/findreplacequery.h"
#include "core/loopturns.h"
#include "core/mainwindowconfig.h"
#include "core/range.h"
#include "core/settingenums.h"
#include "core/sortkeytypes.h"
#include "find/filtermanagerwidget.h"
#include "launcher/launcheroption.h"
#include "mainwindow/prompts/sqlfiltertabbinding.h"
#include "recovery/recoverywindowhostinterface.h"
#include "scripting/pluginlauncherhostinterface.h"
#include "settings/settings.h"
#include "table/document/sortkey.h"
#include "table/model/rangesize.h"
#include "table/view/tableview.h"
#include "table/view/tableviewhostinterface.h"
#include "texteditor/abstracttexteditorwidget.h"
#include "ui/framedwindowinterface.h"
#include "ui/theme.h"

#include <QColor>
#include <QDateTime>
#include <QHash>
#include <QJsonArray>
#include <QJsonObject>
#include <QList>
#include <QMainWindow>
#include <QPointer>
#include <QSet>
#include <QStringList>

#include <climits>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

class AbstractTableView;
class AbstractTextEditorWidget;
class ColumnToolsWidget;
class QCloseEvent;
class QDropEvent;
class QEventLoop;
class QKeyEvent;
class ConsolePanelWidget;
class ConsoleWindow;
class DataAnalysisPanelWidget;
class FileAnalysisWindow;
class FilePropertiesWidget;
class FilterManagerWidget;
class SqlFilterEditorWidget;
struct SqlFilterResult;
class Launcher;
class PrevOptionWidget;
class PythonTerminalWidget;
class TerminalWidget;
struct ScriptSettingEntry;
class QAbstractScrollArea;
class ImportWindow;
class FindReplaceWidget;
class FindResultsWidget;
class PrintDialog;
class PanelHostWindow;
class TabBar;
class TextEditorWindow;
class PaneContainer;
class QDragEnterEvent;
class QDragMoveEvent;
class QResizeEvent;
class QFileSystemWatcher;
class QLabel;
class QMenu;
class QMenuBar;
class QSplitter;
class QStackedWidget;
class QToolBar;
class QToolButton;
class TitleBarButton;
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
class PreferencesWindow;
class CompareColumnsWindow;
class ExcelExportWindow;
class MergeFilesWindow;
class SplitFileWindow;

// The top-level editor window: its own copies of the settings, the commands and the
// file-extension defaults, one pane of tables, the open-file flow and the title that names the
// active table.
class MainWindow : public QMainWindow,
                   public TableViewHostInterface,
                   public FramedWindowInterface,
                   public PluginLauncherHostInterface,
                   public ColumnToolsHost,
                   public CompareSourceHost,
                   public RecoveryWindowHostInterface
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
    // A file in a new table of the active pane with this storage mode and these parameters,
    // loading; null when nothing was opened.
    TableView *openFileWithParameters(const QString &path, FileHandlingModeType mode,
                                      const ExtensionData &parameters);

    // What restoring and the recovery window need of the window.
    RecoveryViewInterface *recoveryAddNewFile() override;
    RecoveryViewInterface *recoveryOpenFileWithParameters(const QString &path,
                                                          FileHandlingModeType mode,
                                                          const ExtensionData &data) override;
    RecoveryViewInterface *recoveryFindTableViewByFilePath(const QString &path) const override;
    void recoverySetActiveTable(RecoveryViewInterface *view) override;
    bool recoveryCloseFile(RecoveryViewInterface *view) override;
    FileHandlingModeType recoveryFileHandlingMode() const override;
    DateOrderingType recoveryDateOrdering() const override;
    const Theme &recoveryTheme() const override { return theme; }
    QStringList recoveryRecentFiles() const override { return recentFiles; }
    QWidget *recoveryDialogParent() const override;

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
    // The script name of the command whose answers a launcher collects.
    static const char *const macroCommandNameProperty;
    // The script name a triggering object records its command under: a launcher's own, else
    // the action's command; empty for any other object.
    static QString macroCommandNameOf(const QObject *origin);
    friend class TestMainWindowMacroRecording;

    // Pane synchronisation: with it on, the tables the window knows scroll along with the one
    // the user scrolls.
    void addTableView(TableView *table);
    // The Sync Panes setting of this window alone.
    void setSyncPanes(bool on) { settings.setBoolValue(SYNC_PANES_SETTING, on); }

public Q_SLOTS:
    void onSelectionExpanding(AbstractTableView *view);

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
    // Removes the pane's untouched placeholder; false when it has none.
    bool removePlaceholderTable(PaneView *pane);

    // Re-applies the context word to every command action.
    void setContext();
    void addContext(Context bits, bool apply = true);
    void removeContext(Context bits, bool apply = true);

    // Pushes the window's settings into every child that keeps a copy and into the check
    // marks of the setting-bound commands.
    void propagateSettings(bool applyTheme, bool animate);
    void setSettings(const Settings &newSettings, bool applyTheme);
    void setSetting(SettingType id, const QVariant &value);
    const Settings &windowSettings() const override { return settings; }

    static void setSplitterHandleVisible(QSplitter *splitter, bool visible);
    // A menu text in the interface language: the "MainWindow" translation, else the one of
    // the text without its "&" markers, else the text.
    static QString translateMenuTitle(const QString &text);
    static void setMenuUntranslatedText(QMenu *menu, const char *text);
    // Starts from each item's stored untranslated text, so repeating it changes nothing.
    static void retranslateMenu(QMenu *menu);
    // Title-bar hit tests in window coordinates.
    bool isOnMinimizeButton(int x, int y) const override;
    bool isOnMaximizeButton(int x, int y) const override;
    bool isOnCloseButton(int x, int y) const override;
    void clearTitleBarButtonHover() override;

    static int mapToGlobalX(QWidget *widget);
    static int mapToGlobalY(QWidget *widget);

    QFileSystemWatcher *fileSystemWatcher() const { return fileWatcher; }
    QFileSystemWatcher *themesFolderWatcher() const { return themesWatcher; }

public Q_SLOTS:
    bool commandToggleShowSideBar();
    // The panel is the window's: a path names no table it could act on.
    bool commandToggleShowUtilitiesPanel(const QString &filepath = QString());
    void onHorizontalSplitterMoved(int pos, int index);

protected:
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dragMoveEvent(QDragMoveEvent *event) override;

private:
    void buildShell();
    void buildStatusBar();
    void buildTitleBar();
    bool isOnTitleBarButton(const QWidget *button, int x, int y) const;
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
    TitleBarButton *minimizeButton = nullptr;
    TitleBarButton *maximizeButton = nullptr;
    TitleBarButton *closeButton = nullptr;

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
    void updateStatusBar();
    void onNoMatch(const QString &text);
    // False when the file could not be renamed on disk; the window then changes nothing.
    bool renameFile(const QString &from, const QString &to);
    bool commandMoveFile(const QString &path = QString());
    bool commandRenameFile(const QString &name = QString());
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
    bool showColumnToolsForColumn(TableView *view, int col, bool fromLauncher);
    ColumnToolsWidget *currentColumnTools() const;
    // Closes the column tools popup open over view, if any: its histogram reads the table's
    // storage from another thread, so it must end before the table is closed or reloaded.
    void closeColumnToolsFor(TableView *view);
    bool statisticsSelectedColumns(const QString &path) override;
    bool columnAnalysisSelectedColumns(const QString &path) override;
    bool uniqueValuesSelectedColumn(const QString &path) override;
    bool histogramChartSelectedColumns(const QString &path) override;
    bool filterSelectedColumn(const QString &path) override;
    bool newSqlFilter(const QString &path) override;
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
    // The table with that path made the active one, for a column tools command.
    bool activateTableForColumnTools(const QString &path);

    QPointer<ColumnToolsWidget> columnToolsPopup;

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
    // Runs the SQL query editor's query over the open tables into a new untitled table.
    void onSqlQueryExportRequested();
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
    bool closeFile(TableView *view);
    bool closeFiles(std::vector<TableView *> views);
    void onFindReplaceClosed();
    bool findAllOpenFilesMatches();
    // True when the user confirmed and the tables with matches were replaced.
    bool replaceAllOpenFilesMatches();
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
    void onSelectionChanged(TableView *view);
    void onLoadFinished(TableView *view);

    virtual bool commandNewFile();
    virtual bool commandOpenFile(const QString &path = QString());
    virtual bool commandOpenFolder();
    virtual bool commandCommandLauncher(const QString &filepath = QString());
    virtual bool commandDocumentation();
    bool commandNewFileInFolder(const QString &folder);
    bool commandNewFolder(const QString &folder);
    bool commandCloseFile(const QString &path = QString());
    bool commandCloseAllFiles();
    bool commandCloseFolder(const QString &folder = QString());
    bool commandRenameFolder(const QString &folder = QString());
    bool commandShowRevealFileInFileSystem(const QString &path = QString());
    bool commandDuplicateFile(const QString &path = QString());
    bool commandDeleteFile(const QString &path = QString());
    bool commandCopyFilePathToClipboard(const QString &path = QString());
    bool commandCopyFolderPathToClipboard(const QString &path = QString());
    bool commandCopyFileNameToClipboard(const QString &path = QString());
    bool commandOpenExternalTerminalToFilesDirectory(const QString &path = QString());
    bool commandOpenExternalTerminalToFolder(const QString &folder);
    bool commandOpenFileInTextEditor(const QString &path = QString());
    bool commandToggleShowSideBarOpenFiles();
    bool commandToggleShowSideBarFolders();
    bool commandToggleShowTabBar();
    bool commandFindNextMatch(const QString &filepath = QString());
    bool commandFindPrevMatch(const QString &filepath = QString());
    bool commandFindAllMatches(const QString &filepath = QString());
    bool commandReplaceNextMatch(const QString &filepath = QString());
    bool commandReplacePreviousMatch(const QString &filepath = QString());
    bool commandReplaceAllMatches(const QString &filepath = QString());
    bool commandRefreshFilters(const QString &filepath = QString());
    bool commandRemoveAllFilters(const QString &filepath = QString());
    bool commandFilterSelectedColumnsWithSelectedCellContents(const QString &filepath = QString());
    bool commandAddFilter(const QString &filepath = QString());
    bool commandShowAllHidden();
    bool commandAddHiddenRange();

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

    // Host surface of plug-ins: slots a plug-in invokes by name, with the parameter names it
    // reads from the meta-object. Edits reply an error text (empty on success), queries a JSON
    // object. The slots a later step of the surface fills reply that they are not available.
public Q_SLOTS:
    QString pluginApplyScriptOperations(const QString &operations_json);
    QString pluginApplyScriptOperations(const QJsonArray &operations);
    // Opens the script undo group under the label ("Run Script" for blanks) and lets the active
    // table join it; the edits of every table that joins until the end are one step each.
    QString pluginBeginScriptUndoGroup(const QString &label);
    // Closes the groups each joined table opened for the script, down to the depth it joined at.
    void pluginEndScriptUndoGroup();
    // The active table joins the open script undo group, once.
    void prepareScriptUndoGroup();
    QString pluginApplyCellWrites(const QString &writes_json,
                                  const QString &command_label = QString());
    QString pluginApplyFilters(const QString &operation_json);
    QString pluginTableIndexMetadata();
    QString formulaSelectionInfo();
    QString pluginRunScriptCommand(const QString &command_json);
    QString pluginLauncherPromptText(const QString &query_title, const QString &query_description,
                                     const QString &initial_text = QString());
    // runPluginLauncherQueries without a validator.
    QString pluginRunLauncherQueries(const QString &queries_json);
    QString pluginScriptSetting(const QString &setting_json);
    QString pluginScriptSettingImpl(const QString &setting_json);
    QString pluginStartMacroRecording();
    QString pluginStopMacroRecording();
    QString pluginDebugSetupLauncher(const QString &plugin_id, const QString &backend,
                                     const QString &listen);
    QString pluginTerminalCommandContext();
    QString pluginRunTerminalCommand(const QString &command_text);
    bool pluginOpenTerminal();
    bool pluginShowTerminalError(const QString &text);
    void pluginShowTransientPaneMessage(const QString &text);
    bool pluginOpenFileInTextEditor(const QString &filepath);
    // Shows the text-editor tab of the id (trimmed, any case); false when there is no such tab.
    bool pluginShowTextEditorTab(const QString &tab_id);
    bool pluginShowUtilitiesTab(const QString &tab_id);
    bool pluginSaveActiveTableAs(const QString &filepath);
    void pluginPythonTerminalAppendOutput(const QString &tab_name, const QString &text);
    void pluginPythonTerminalAppendError(const QString &tab_name, const QString &text);
    void pluginPythonTerminalAppendInfo(const QString &tab_name, const QString &text);
    void pluginPythonTerminalShow(const QString &tab_name);
    void pluginPythonTerminalClear(const QString &tab_name);
    bool pluginPythonTerminalClose(const QString &tab_name);
    void pluginPythonTerminalStartProcess(const QString &tab_name, const QString &python_path);

private:
    // The labels of the open script undo groups, outermost first; empty while none is open.
    QStringList scriptUndoGroupLabels;
    // A table that joined the script undo group, and how many undo groups it had open then.
    struct ScriptUndoGroupView
    {
        QPointer<TableView> view;
        int baseDepth = 0;
    };
    std::vector<ScriptUndoGroupView> scriptUndoGroupViews;
    friend class TestMainWindowScriptHost;
    // Script settings: the work both setting slots guard, and the set of each scope, which
    // gives the reply of a refused value or an empty object once the value is set.
    QString scriptSettingReply(const QString &setting_json);
    QJsonObject setGlobalScriptSetting(const ScriptSettingEntry &entry, const QJsonValue &value);
    QJsonObject setTableScriptSetting(TableView &view, const ScriptSettingEntry &entry,
                                      const QJsonValue &value);
    friend class TestMainWindowScriptSettings;
    // Console services: a plug-in's Python terminal by tab name and the shell terminal, each
    // found, made as a new tab or put in place of its placeholder; none when the tab holds a
    // console of another kind.
    PythonTerminalWidget *openPluginPythonTerminal(const QString &tabName);
    TerminalWidget *openTerminalWidget();
    // The tab goes (a registered console's back to its placeholder), its widget is released,
    // and with the last tab the console panel hides.
    void closeConsoleTab(int index);
    void closePluginPythonTerminal(PythonTerminalWidget *terminal);
    friend class TestMainWindowPluginConsole;

public:
    // A Python terminal the window opened for a plug-in: when it asks to close, its console tab
    // goes, and with the last tab the console panel.
    void connectPluginPythonTerminal(PythonTerminalWidget *terminal);

private:
    // End of host surface of plug-ins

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

    // Main-window command slots
public:
    // The commands the menu bar and the window place that have no action in the window's
    // table: a name the menu layout spells differently from its row shows up here.
    QStringList missingMenuCommands() const;
    friend class TestMainWindowCommandSlots;

    // The slots of table commands: each resolves its table (a path through the panes, empty for
    // the active pane's table), ends an open edit where its command asks for it and does one
    // thing. True when the command ran or its prompt opened; false without a table.
public Q_SLOTS:
    // Cell contents: transforms, fills, clipboard, append, join, split, parse, links and mail.
    bool commandCutCells(const QString &filepath = QString());
    bool commandCopyCells(const QString &filepath = QString());
    bool commandCopyCellsWithHeader(const QString &filepath = QString());
    bool commandCopyCellsToMarkdown(const QString &filepath = QString());
    bool commandCopyCellsToHtml(const QString &filepath = QString());
    bool commandPasteCells(const QString &filepath = QString());
    bool commandPasteCellsSpecial(const QString &filepath = QString());
    bool commandClearCellContentsNavigate(const QString &filepath = QString());
    bool commandUpperCase(const QString &filepath = QString());
    bool commandLowerCase(const QString &filepath = QString());
    bool commandTitleCase(const QString &filepath = QString());
    bool commandUpperCamelCase(const QString &filepath = QString());
    bool commandLowerCamelCase(const QString &filepath = QString());
    bool commandUpperSnakeCase(const QString &filepath = QString());
    bool commandLowerSnakeCase(const QString &filepath = QString());
    bool commandConvertToAcronym(const QString &filepath = QString());
    bool commandZeroFillWholeNumbers(const QString &filepath = QString());
    bool commandConvertNumberFormat(const QString &filepath = QString());
    bool commandRemoveLeadingZeros(const QString &filepath = QString());
    bool commandFillSelectedCellsWithRandomIntegers(const QString &filepath = QString());
    bool commandFillSelectedCellsWithRandomDecimalsFloats(const QString &filepath = QString());
    bool commandConvertDateTimeFormat(const QString &filepath = QString());
    bool commandFillSelectedCellsWithCurrentDateTimeStampNow(const QString &filepath = QString());
    bool commandCopyMainCellContentsToAllSelectedCells(const QString &filepath = QString());
    bool commandFillSelectedCellsWithSeries(const QString &filepath = QString());
    bool commandReshapeSelectedCellsRowWise(const QString &filepath = QString());
    bool commandReshapeSelectedCellsColumnWise(const QString &filepath = QString());
    bool commandJoinSelectedCellsHorizontally(const QString &filepath = QString());
    bool commandJoinSelectedCellsVertically(const QString &filepath = QString());
    bool commandJoinSelectedCellsHorizontallyMoveRestOfRowLeft(const QString &filepath = QString());
    bool commandSplitSelectedCellsHorizontally(const QString &filepath = QString());
    bool commandSplitSelectedCellsVertically(const QString &filepath = QString());
    bool commandSplitSelectedCellsHorizontallyMoveRestOfRowRight(const QString &filepath
                                                                 = QString());
    bool commandKeepOnlyLeftPartOfSelectedCells(const QString &filepath = QString());
    bool commandKeepOnlyMiddlePartOfSelectedCells(const QString &filepath = QString());
    bool commandKeepOnlyRightPartOfSelectedCells(const QString &filepath = QString());
    bool commandPrependCellContents(const QString &filepath = QString());
    bool commandAppendCellContents(const QString &filepath = QString());
    bool commandTrimSelectedCells(const QString &filepath = QString());
    bool commandFillSelectedCellsWithUuidGuid(const QString &filepath = QString());
    bool commandAddOrUpdateIdColumn(const QString &filepath = QString());
    bool commandParseSelectedCellContentsAsTable(const QString &filepath = QString());
    bool commandFollowSelectedHyperlinks(const QString &filepath = QString());
    bool commandEmailSelectedEmailAddresses(const QString &filepath = QString());
    bool commandWebSearchForSelectedTerms(const QString &filepath = QString());
    bool commandWebSearchForSelectedPlacesInMap(const QString &filepath = QString());

    // Navigation and selection.
    bool commandSelectEntireTable(const QString &filepath = QString());
    bool commandGoToBottom(const QString &filepath = QString());
    bool commandGoToCell(const QString &filepath = QString());
    bool commandSelectFromMainCellTo(const QString &filepath = QString());
    bool commandEditSelectedCells(const QString &filepath = QString());
    bool commandSelectRange(const QString &filepath = QString());
    bool commandSelectUp(const QString &filepath = QString());
    bool commandSelectDown(const QString &filepath = QString());
    bool commandSelectLeft(const QString &filepath = QString());
    bool commandSelectRight(const QString &filepath = QString());
    bool commandSelectUpByABlock(const QString &filepath = QString());
    bool commandSelectDownByABlock(const QString &filepath = QString());
    bool commandSelectLeftByABlock(const QString &filepath = QString());
    bool commandSelectRightByABlock(const QString &filepath = QString());
    bool commandInvertSelectionByRowsHeaderExcluded(const QString &filepath = QString());
    bool commandInvertSelectionByColumnsHeaderExcluded(const QString &filepath = QString());
    bool commandGoToColumnByName(const QString &filepath = QString());
    bool commandStopEditing(const QString &filepath = QString());
    bool commandAutoSuggest(const QString &filepath = QString());
    bool commandSelectUpToTopOfColumnHeaderExcluded(const QString &filepath = QString());
    bool commandSelectDownToBottomOfColumn(const QString &filepath = QString());
    bool commandSelectLeftToStartOfRowHeaderExcluded(const QString &filepath = QString());
    bool commandSelectRightToEndOfRow(const QString &filepath = QString());
    bool commandSelectEntireRows(const QString &filepath = QString());
    bool commandSelectEntireRowsHeaderExcluded(const QString &filepath = QString());
    bool commandSelectEntireColumns(const QString &filepath = QString());
    bool commandSelectEntireColumnsHeaderExcluded(const QString &filepath = QString());
    bool commandSelectDuplicateRows(const QString &filepath = QString());
    bool commandSelectDuplicateRowsBasedOnSelectedColumnsOnly(const QString &filepath = QString());
    bool commandSelectDuplicateColumns(const QString &filepath = QString());
    bool commandSelectDuplicateColumnsBasedOnSelectedRowsOnly(const QString &filepath = QString());
    bool commandMoveSelectionUp(const QString &filepath = QString());
    bool commandMoveSelectionDown(const QString &filepath = QString());
    bool commandMoveSelectionLeft(const QString &filepath = QString());
    bool commandMoveSelectionRight(const QString &filepath = QString());
    bool commandMoveSelectionUpByABlock(const QString &filepath = QString());
    bool commandMoveSelectionDownByABlock(const QString &filepath = QString());
    bool commandMoveSelectionLeftByABlock(const QString &filepath = QString());
    bool commandMoveSelectionRightByABlock(const QString &filepath = QString());
    bool commandGoUpOneScreen(const QString &filepath = QString());
    bool commandGoDownOneScreen(const QString &filepath = QString());
    bool commandGoLeftOneScreen(const QString &filepath = QString());
    bool commandGoRightOneScreen(const QString &filepath = QString());
    bool commandGoToTop(const QString &filepath = QString());
    bool commandGoToFarLeft(const QString &filepath = QString());
    bool commandGoToFarRight(const QString &filepath = QString());
    bool commandScrollUpOneScreen(const QString &filepath = QString());
    bool commandScrollDownOneScreen(const QString &filepath = QString());
    bool commandScrollLeftOneScreen(const QString &filepath = QString());
    bool commandScrollRightOneScreen(const QString &filepath = QString());
    bool commandScrollToTop(const QString &filepath = QString());
    bool commandScrollToBottom(const QString &filepath = QString());
    bool commandScrollToFarLeft(const QString &filepath = QString());
    bool commandScrollToFarRight(const QString &filepath = QString());

    // Rows, columns and structure: move, insert, remove, duplicate, sort, hide, transpose.
    bool commandHideSelectedRows(const QString &filepath = QString());
    bool commandHideSelectedColumns(const QString &filepath = QString());
    bool commandUndo(const QString &filepath = QString());
    bool commandRedo(const QString &filepath = QString());
    bool commandMoveCellContentsUp(const QString &filepath = QString());
    bool commandMoveCellContentsDown(const QString &filepath = QString());
    bool commandMoveCellContentsLeft(const QString &filepath = QString());
    bool commandMoveCellContentsRight(const QString &filepath = QString());
    bool commandMoveRowsUp(const QString &filepath = QString());
    bool commandMoveRowsDown(const QString &filepath = QString());
    bool commandMoveColumnsLeft(const QString &filepath = QString());
    bool commandMoveColumnsRight(const QString &filepath = QString());
    bool commandMoveCellContentsTo(const QString &filepath = QString());
    bool commandMoveRowsJustAboveRow(const QString &filepath = QString());
    bool commandMoveColumnsToTheLeftOfColumn(const QString &filepath = QString());
    bool commandInsertRowsAbove(const QString &filepath = QString());
    bool commandInsertColumnsToTheLeft(const QString &filepath = QString());
    bool commandInsertRowsBelow(const QString &filepath = QString());
    bool commandInsertColumnsToTheRight(const QString &filepath = QString());
    bool commandInsertMultipleRowsAbove(const QString &filepath = QString());
    bool commandInsertMultipleColumnsToTheLeft(const QString &filepath = QString());
    bool commandInsertCellsMoveRestOfRowRight(const QString &filepath = QString());
    bool commandInsertCellsMoveRestOfColumnDown(const QString &filepath = QString());
    bool commandRemoveRows(const QString &filepath = QString());
    bool commandRemoveColumns(const QString &filepath = QString());
    bool commandRemoveDuplicateRows(const QString &filepath = QString());
    bool commandRemoveDuplicateColumns(const QString &filepath = QString());
    bool commandRemoveDuplicateRowsBasedOnSelectedColumnsOnly(const QString &filepath = QString());
    bool commandRemoveDuplicateColumnsBasedOnSelectedRowsOnly(const QString &filepath = QString());
    bool commandRemoveEmptyRows(const QString &filepath = QString());
    bool commandRemoveEmptyColumns(const QString &filepath = QString());
    bool commandRemoveEmptyRowsBasedOnSelectedColumnsOnly(const QString &filepath = QString());
    bool commandRemoveEmptyColumnsBasedOnSelectedRowsOnly(const QString &filepath = QString());
    bool commandRemoveSelectedCellsMoveRestOfRowLeft(const QString &filepath = QString());
    bool commandRemoveSelectedCellsMoveRestOfColumnUp(const QString &filepath = QString());
    bool commandRemoveSelectedCellsAndTheRestOfTheirRows(const QString &filepath = QString());
    bool commandRemoveSelectedCellsAndTheRestOfTheirColumns(const QString &filepath = QString());
    bool commandDuplicateCellContentsTo(const QString &filepath = QString());
    bool commandDuplicateSelectedCellContentsUp(const QString &filepath = QString());
    bool commandDuplicateSelectedCellContentsDown(const QString &filepath = QString());
    bool commandDuplicateSelectedCellContentsLeft(const QString &filepath = QString());
    bool commandDuplicateSelectedCellContentsRight(const QString &filepath = QString());
    bool commandDuplicateRows(const QString &filepath = QString());
    bool commandDuplicateColumns(const QString &filepath = QString());
    bool commandDuplicateRowsMultipleTimes(const QString &filepath = QString());
    bool commandDuplicateColumnsMultipleTimes(const QString &filepath = QString());
    bool commandSortSelectedColumnAscending(const QString &filepath = QString());
    bool commandSortSelectedColumnDescending(const QString &filepath = QString());
    bool commandSortSelectedRowAscending(const QString &filepath = QString());
    bool commandSortSelectedRowDescending(const QString &filepath = QString());
    bool commandSortSelectedCellsHorizontallyAscending(const QString &filepath = QString());
    bool commandSortSelectedCellsHorizontallyDescending(const QString &filepath = QString());
    bool commandSortSelectedCellsVerticallyAscending(const QString &filepath = QString());
    bool commandSortSelectedCellsVerticallyDescending(const QString &filepath = QString());
    bool commandHideAllButSelectedRows(const QString &filepath = QString());
    bool commandHideAllButSelectedColumns(const QString &filepath = QString());
    bool commandHideEmptyRows(const QString &filepath = QString());
    bool commandHideEmptyColumns(const QString &filepath = QString());
    bool commandShowAllHiddenRows(const QString &filepath = QString());
    bool commandShowAllHiddenColumns(const QString &filepath = QString());
    bool commandShowHiddenRowsInSelection(const QString &filepath = QString());
    bool commandShowHiddenColumnsInSelection(const QString &filepath = QString());
    bool commandShowEmptyRows(const QString &filepath = QString());
    bool commandShowEmptyColumns(const QString &filepath = QString());
    bool commandTransposeTable(const QString &filepath = QString());
    bool commandTransposeSelectedCells(const QString &filepath = QString());
    bool commandRemoveExtraneousRowsAndColumns(const QString &filepath = QString());
    bool commandRemoveHeaderRows(const QString &filepath = QString());
    bool commandRemoveHeaderColumns(const QString &filepath = QString());
    bool commandRemoveAllHeaders(const QString &filepath = QString());

    // The prompts those slots open; each one's dialogue acts on the window's active table. The
    // dialogues come with their prompt flows; until then each asks nothing.
    virtual void onZeroFillWholeNumbers();
    virtual void onConvertDateTimeFormatFrom();
    virtual void onConvertNumberFormatTo();
    virtual void onPlaceCurrentDateTimeStamp();
    virtual void onRandomNumberIntPrompt();
    virtual void onRandomNumberDecimalPrompt();
    virtual void onFillSelectedCellsWithSeriesPrompt();
    virtual void onFillSelectedCellsWithUuidGuidPrompt();
    virtual void onFirstIdValuePrompt();
    virtual void onPasteCellsSpecialPrompt();
    virtual void onCopyCellsToHtmlHeaderPrompt();
    virtual void onCopyCellsToMarkdownHeaderPrompt();
    virtual void onCopyCellsToMarkdownMultipleHeadersPrompt();
    virtual void onAppendCellContentsSingleValuePrompt();
    virtual void onAppendCellContentsMultiCellPrompt();
    virtual void onPrependCellContentsSingleValuePrompt();
    virtual void onPrependCellContentsMultiCellPrompt();
    virtual void onKeepOnlyLeftPartPrompt();
    virtual void onKeepOnlyMiddlePartPrompt();
    virtual void onKeepOnlyRightPartPrompt();
    virtual bool onJoinSelectedCellsHorizontallyPrompt();
    virtual bool onJoinSelectedCellsVerticallyPrompt();
    virtual void onSplitSelectedCellsHorizontallyPrompt();
    virtual void onSplitSelectedCellsVerticallyPrompt();
    virtual void onReshapeSelectedCellsColumnWisePrompt();
    virtual void onReshapeSelectedCellsRowWisePrompt();
    virtual void onParseSelectedCellContentsAsTablePrompt();
    virtual void onInsertRowsMultipleTimesPrompt();
    virtual void onInsertColsMultipleTimesPrompt();
    virtual void onDuplicateRowsMultipleTimesPrompt();
    virtual void onDuplicateColsMultipleTimesPrompt();
    virtual void onDuplicateCellContentsToPrompt();
    virtual void onMoveRowContentsToPrompt();
    virtual void onMoveColContentsToPrompt();
    virtual void onMoveCellContentsToPrompt();

public:
    // Read by the date and time prompts and by the horizontal join and split prompts.
    QDateTime promptDateTime;
    bool moveRestOfRow = false;

    // The steps of the date, time and number format dialogues after their first.
public Q_SLOTS:
    bool onConvertDateTimeFormatFromReceived(const QString &response);
    bool onCustomDateTimeFormatFrom();
    bool onCustomDateTimeFormatFromReceived(const QString &response);
    bool onConvertDateTimeFormatTo();
    bool onConvertDateTimeFormatToReceived(const QString &response);
    bool onCustomDateTimeFormatTo();
    bool onCustomDateTimeFormatToReceived(const QString &response);
    bool onCustomDateTimeFormatEditedExample(const QString &format);
    bool onPlaceCurrentDateTimeStampReceived(const QString &response);
    bool onCustomPlaceCurrentDateTimeStamp();
    bool onCustomCurrentDateTimeStampReceived(const QString &response);
    bool onCustomDateTimeFormatEdited(const QString &format);
    bool onCustomDateTimeFormatEdited(const QString &format, const QString &prefix);
    bool onConvertNumberFormatToReceived(const QString &response);
    // The header answers of the HTML and Markdown copies.
    bool onCopyCellsToHtmlHeaderPromptReceived(const QString &response);
    bool onCopyCellsToMarkdownHeaderPromptReceived(const QString &response);
    bool onCopyCellsToMarkdownMultipleHeadersPromptReceived(const QString &response);
    // The split, reshape, parse and paste-special steps.
    bool onSplitSelectedCellsHorizontallyPromptReceived(const QString &response);
    bool onSplitSelectedCellsHorizontallyDelimiterPrompt();
    bool onSplitSelectedCellsHorizontallyDelimiterPromptReceived(const QString &response);
    bool onSplitSelectedCellsHorizontallyIndexPrompt();
    bool onSplitSelectedCellsHorizontallyIndexPromptReceived(const QString &response);
    bool onSplitSelectedCellsVerticallyPromptReceived(const QString &response);
    bool onSplitSelectedCellsVerticallyDelimiterPrompt();
    bool onSplitSelectedCellsVerticallyDelimiterPromptReceived(const QString &response);
    bool onSplitSelectedCellsVerticallyIndexPrompt();
    bool onSplitSelectedCellsVerticallyIndexPromptReceived(const QString &response);
    bool onReshapeSelectedCellsColumnWisePromptEdited(const QString &text);
    bool onReshapeSelectedCellsColumnWisePromptReceived(const QString &response);
    bool onReshapeSelectedCellsRowWisePromptEdited(const QString &text);
    bool onReshapeSelectedCellsRowWisePromptReceived(const QString &response);
    bool onParseSelectedCellContentsAsTablePromptReceived(const QString &response);
    bool onParseSelectedCellContentsAsTableDelimiterPrompt();
    bool onParseSelectedCellContentsAsTableDelimiterPromptReceived(const QString &response);
    bool onParseSelectedCellContentsAsTableInsertPrompt();
    bool onParseSelectedCellContentsAsTableInsertPromptReceived(const QString &response);
    bool onPasteCellsSpecialPromptReceived(const QString &response);
    bool onPasteCellsSpecialDelimiterPrompt();
    bool onPasteCellsSpecialDelimiterPromptReceived(const QString &response);

public:
    // What one step of those dialogues hands to the next; a later run overwrites it.
    DateTimeFormatType detectedDateTimeFormatType = DATETIME_NOT_DETECTED;
    QString detectedDateTimeFormat;
    DateTimeFormatType dateConvertFromType = DATETIME_NOT_DETECTED;
    QString dateConvertFromFormat;
    DateTimeFormatType dateConvertToType = DATETIME_NOT_DETECTED;
    QString dateConvertToFormat;
    QPointer<PrevOptionWidget> customFormatPrevOption;
    // NumberFormatType, or 2 before the first conversion.
    int numberConvertToFormat = 2;
    int numberConvertFromFormat = 2;
    int promptCellCount = 0;
    QString parseTableFormat;
    QString parseTableDelimiter;
    // The other side of a reshape: cells / given rounded up, in 64 bits so that no cell is lost
    // however large the selection; 0 without cells or without a positive count.
    static int reshapeDerivedCount(int cells, int given);

private:
    Launcher *presentFormatPrompt(const QString &question, const QString &guide,
                                  std::vector<OptionData> options,
                                  bool (MainWindow::*received)(const QString &),
                                  bool (MainWindow::*edited)(const QString &) = nullptr);
    PrevOptionWidget *leaveFormatBreadcrumb(const QString &question, const QString &answer,
                                            const std::function<void()> &expand);
    void clearActivePaneBreadcrumbs();
    // Choices shown translated that answer with their untranslated labels.
    static std::vector<OptionData> labelOptions(std::initializer_list<const char *> labels);
    QString customDateTimeGuide(bool withNow, const QString &fractionLine) const;
    void splitSelectedCellsPrompt(Axis axis);
    bool splitSelectedCellsPromptReceived(Axis axis, const QString &response);
    void splitSelectedCellsDelimiterPrompt(Axis axis);
    bool splitSelectedCellsDelimiterPromptReceived(Axis axis, const QString &response);
    void splitSelectedCellsIndexPrompt(Axis axis);
    bool splitSelectedCellsIndexPromptReceived(Axis axis, const QString &response);
    void reshapeSelectedCellsPrompt(Axis axis);
    bool reshapeShape(Axis axis, const QString &text, int &rows, int &columns,
                      bool &rowsGiven) const;
    bool reshapeSelectedCellsPromptEdited(Axis axis, const QString &text);
    bool reshapeSelectedCellsPromptReceived(Axis axis, const QString &response);
    friend class TestSlotsFrame;
    friend class TestSlotsCells;
    friend class TestSlotsStructure;
    friend class TestSlotsFind;

private:
    // The target of a table command: the open file the path names, else the active pane's
    // current table; null when there is none.
    TableView *commandTarget(const QString &filepath) const;
    enum class SlotEdit { Leave, Stop };
    // Every table command runs through here: target, the edit, then work on the target; the
    // slot's result is work's, false without a target.
    bool runTableCommand(const QString &filepath, SlotEdit edit,
                         const std::function<bool(TableView *)> &work);
    bool runTableCommand(const QString &filepath, SlotEdit edit, void (TableView::*operation)());
    bool runPromptCommand(const QString &filepath, SlotEdit edit, void (MainWindow::*prompt)());
    // A prompt acts on the active table, so the target becomes the active one before it opens.
    void openPromptFor(TableView *view, void (MainWindow::*prompt)());
    bool openPromptFor(TableView *view, bool (MainWindow::*prompt)());
    bool openPromptFor(TableView *view, const std::function<bool()> &prompt);
    // Find, replace and filter slots.
    FindReplaceQuery repeatableSearchQuery(const char *stableId) const;
    bool runRepeatableSearch(const QString &filepath, const char *stableId, bool replace,
                             void (TableView::*operation)(const FindReplaceQuery &, bool));
    bool openFindBar(const QString &filepath, bool replace);
    bool filterSelectedLine(const QString &filepath, Axis axis, bool regex);
    bool copyCellsToHtmlOrPrompt(TableView *view);
    bool copyCellsToMarkdownOrPrompt(TableView *view);
    bool joinOrPrompt(TableView *view, int axis, std::optional<bool> restOfRow);
    void addOrUpdateIdColumnOrPrompt(TableView *view);
    void removeExtraneousRowsAndColumnsOf(TableView *view);
    // Set while a command runs once it opened a prompt: only then may the active table change.
    bool promptOpenedByCommand = false;

    // The answers of the append, prepend and fill prompts and of the join, keep-part, duplicate
    // and insert prompts; each calls one operation of the active table.
public Q_SLOTS:
    bool onAppendCellContentsMultiCellPromptReceived(QString response);
    bool onAppendCellContentsSingleValuePromptReceived(QString response);
    void onAppendCellContentsSeriesPrompt();
    bool onAppendCellContentsSeriesPromptReceived(QString response);
    bool onPrependCellContentsMultiCellPromptReceived(QString response);
    bool onPrependCellContentsSingleValuePromptReceived(QString response);
    void onPrependCellContentsSeriesPrompt();
    bool onPrependCellContentsSeriesPromptReceived(QString response);
    bool onFillSelectedCellsWithSeriesPromptReceived(QString response);
    bool onFillSelectedCellsWithSeriesPromptEdited(QString text);
    bool onFillSelectedCellsWithUuidGuidPromptReceived(QString response);
    bool onRandomNumberIntPromptEdited(QString text);
    bool onRandomNumberIntPromptReceived(QString response);
    bool onRandomNumberDecimalPromptEdited(QString text);
    bool onRandomNumberDecimalPromptReceived(QString response);
    bool onFirstIdValuePromptReceived(QString response);
    bool onZeroFillWholeNumbersReceived(QString response);
    bool onJoinSelectedCellsHorizontallyPromptReceived(QString response);
    bool onJoinSelectedCellsVerticallyPromptReceived(QString response);
    bool onKeepOnlyLeftPartPromptReceived(QString response);
    bool onKeepOnlyRightPartPromptReceived(QString response);
    bool onKeepOnlyMiddlePartPromptReceived(QString response);
    bool onDuplicateCellContentsToPromptReceived(QString response);
    bool onDuplicateColsMultipleTimesPromptReceived(QString response);
    bool onDuplicateRowsMultipleTimesPromptReceived(QString response);
    bool onInsertColsMultipleTimesPromptReceived(QString response);
    bool onInsertRowsMultipleTimesPromptReceived(QString response);

private:
    // A step of these dialogues over the window's settings, its question and guide set.
    Launcher *fillPrompt(const QString &question, const QString &guide);
    // The answer of an option step kept above the next step; expanding it asks that step again.
    void addAnswerBreadcrumb(const QString &answer, void (MainWindow::*step)());
    bool appendOrPrependOption(const QString &response, bool prepend);
    bool appendOrPrependText(const QString &response, bool prepend);
    void appendOrPrependSeriesPrompt(bool prepend);
    void seriesPrompt(const QString &question, bool (MainWindow::*received)(QString));
    void randomNumberPrompt(bool decimals);
    bool joinSelectedCells(const QString &response, Qt::Orientation orientation);
    void keepPartPrompt(const QString &guide, bool (MainWindow::*received)(QString));
    bool keepPart(const QString &response, qsizetype wanted, void (MainWindow::*askAgain)());
    void countPrompt(const QString &question, bool (MainWindow::*received)(QString));
    // The count, from 1 to most, or nothing after the message naming that range.
    std::optional<int> countAnswer(const QString &response, int most);
    // False after the refusal when count new lines beside each selected row (column) would not
    // fit in the free memory or would grow the table past the largest table size.
    bool addedLinesFit(TableView *view, int count, Qt::Orientation lines);

    // Panes, tabs and windows: a path only makes its table the active one first, except for
    // sending, which moves that table.
public Q_SLOTS:
    bool commandAddNewPaneAbove(const QString &filepath = QString());
    bool commandAddNewPaneBelow(const QString &filepath = QString());
    bool commandAddNewPaneToTheLeft(const QString &filepath = QString());
    bool commandAddNewPaneToTheRight(const QString &filepath = QString());
    bool commandSendCurrentFileToPaneAbove(const QString &filepath = QString());
    bool commandSendCurrentFileToPaneBelow(const QString &filepath = QString());
    bool commandSendCurrentFileToPaneToTheLeft(const QString &filepath = QString());
    bool commandSendCurrentFileToPaneToTheRight(const QString &filepath = QString());
    bool commandRemoveCurrentPane(const QString &filepath = QString());
    bool commandDisplaySinglePane();
    bool commandDisplay2PaneColumns();
    bool commandDisplay3PaneColumns();
    bool commandDisplay4PaneColumns();
    bool commandDisplay2PaneRows();
    bool commandDisplay3PaneRows();
    bool commandGoToPaneAbove(const QString &filepath = QString());
    bool commandGoToPaneBelow(const QString &filepath = QString());
    bool commandGoToPaneToTheLeft(const QString &filepath = QString());
    bool commandGoToPaneToTheRight(const QString &filepath = QString());
    bool commandGoToPane1();
    bool commandGoToPane2();
    bool commandGoToPane3();
    bool commandGoToPane4();
    bool commandGoToPane5();
    bool commandGoToPane6();
    bool commandGoToPane7();
    bool commandGoToPane8();
    bool commandGoToPane9();
    bool commandGoToPane10();
    // A focused text editor takes these three instead of the table panes.
    bool commandGoToFile();
    bool commandSwitchToTabOnTheRight();
    bool commandSwitchToTabOnTheLeft();
    bool commandSwitchToTab1();
    bool commandSwitchToTab2();
    bool commandSwitchToTab3();
    bool commandSwitchToTab4();
    bool commandSwitchToTab5();
    bool commandSwitchToTab6();
    bool commandSwitchToTab7();
    bool commandSwitchToTab8();
    bool commandSwitchToTab9();
    bool commandSwitchToTab10();

    // Analysis, tools and help. The analysis, chart and lookup rows work on the active table,
    // so a path's table becomes the active one first; a path no open table has is refused.
    bool commandOpenRecoveryWindow();
    bool commandOpenFileAnalysisWindow(const QString &filepath = QString());
    bool commandStatisticsSelectedColumns(const QString &filepath = QString());
    bool commandStatisticsAllColumns(const QString &filepath = QString());
    bool commandStatisticsSelectedCells(const QString &filepath = QString());
    bool commandStatisticsSelectedCellsByColumns(const QString &filepath = QString());
    bool commandColumnAnalysisSelectedColumns(const QString &filepath = QString());
    bool commandColumnAnalysisAllColumns(const QString &filepath = QString());
    bool commandUniqueValuesSelectedColumn(const QString &filepath = QString());
    bool commandPivotTableSelectedColumns(const QString &filepath = QString());
    bool commandChartSelectedColumns(const QString &filepath = QString());
    bool commandScatterChartSelectedColumns(const QString &filepath = QString());
    bool commandLineChartSelectedColumns(const QString &filepath = QString());
    bool commandHistogramChartSelectedColumns(const QString &filepath = QString());
    bool commandBarChartSelectedColumns(const QString &filepath = QString());
    bool commandPieChartSelectedColumns(const QString &filepath = QString());
    bool commandColumnLookup(const QString &filepath = QString());
    bool commandCompareAndReconcileColumns();
    bool commandPreferences();
    bool commandEditSettings();
    bool commandEditKeyboardShortcuts();
    bool commandEditFileExtensionOptions();
    bool commandManagePlugins();
    // The web pages are handed to the desktop; what it does with them is not the slot's.
    bool commandReportABug();
    bool commandRequestAFeature();
    bool commandTakeASurvey();
    bool commandGeneralFeedbackQuestions();
    bool commandOpenTutorial();
    bool commandRestoreTutorialToDefault();
    bool commandViewChangelog();

protected:
    // The recovery window over this window; at start-up only when its preferences allow.
    virtual bool showRecoveryWindow(bool atStartup);

private:
    // False for a path no open table has; its table is made active.
    bool activatePathTable(const QString &filepath);
    bool addNewPaneFor(const QString &filepath, int direction);
    bool goToPane(int n);
    bool goToNeighbourPane(const QString &filepath, int direction);
    bool sendCurrentFileToPane(const QString &filepath, int direction);
    bool runAnalysisCommand(const QString &filepath, const std::function<void()> &open);
    bool openProductPage(const char *path);
    friend class TestSlotsPanes;
    friend class TestSlotsTools;

    // Every command row's action reaches one of these slots through its argument-less form.
    // Each of the following does nothing yet and reports that it did not run; a slot that gets
    // its work moves out of this list.
public Q_SLOTS:
    // Files and folders.

    // Panes, tabs and windows.

    bool commandCheckForUpdates()
    {
        Q_EMIT checkForUpdatesSignal();
        return true;
    }

    // Find, replace and filters.
    bool commandRemoveAllFilteredOutAndHiddenData(const QString &filepath = QString());
    bool commandAddFilterWithRegularExpressions(const QString &filepath = QString());
    bool commandNewSqlFilter(const QString &filepath = QString());
    bool commandViewEditFilters(const QString &filepath = QString());
    bool commandApplySavedFilter(const QString &filepath = QString());
    bool commandQuickFilterOnSelectedColumn(const QString &filepath = QString());
    bool commandQuickSqlFilter(const QString &filepath = QString());
    bool commandFilterSelectedRow(const QString &filepath = QString());
    bool commandFilterSelectedColumn(const QString &filepath = QString());
    bool commandFilterSelectedRowWithRegularExpressions(const QString &filepath = QString());
    bool commandFilterSelectedColumnWithRegularExpressions(const QString &filepath = QString());
    bool commandFilterSelectedRowsWithSelectedCellContents(const QString &filepath = QString());
    bool commandRemoveIndividualFilters(const QString &filepath = QString());
    bool commandNewSqlQuery(const QString &filepath = QString());
    bool commandAddNextMatchToSelection(const QString &filepath = QString());
    bool commandSelectAllMatches(const QString &filepath = QString());
    bool commandFindReplaceInAllOpenFiles();
    bool commandFindPrompt(const QString &filepath = QString());
    bool commandReplacePrompt(const QString &filepath = QString());
    bool commandShowFilterManager(const QString &filepath = QString());
    void setFocusOnFindReplaceWidget();

    // File locations, external tools and export.
    bool commandPrint(const QString &filepath = QString());
    bool commandImport();
    bool commandExportToJsonXmlOrExcel();
    bool commandExportToPdf(const QString &filepath = QString());
    bool commandMergeFiles();
    bool commandSplitFile(const QString &filepath = QString());
    bool commandOpenPreferenceFileFolder();
    bool commandOpenApplicationDataFolder();

    // The export dialogue: which tables, which format, where; then the run and its report.
    bool onExportWhichFilesPrompt();
    bool onExportWhichFilesPromptReceived(const QString &response);
    bool onExportWhichFormatPrompt();
    bool onExportWhichFormatPromptReceived(const QString &response);
    bool onExportWherePrompt();
    bool onExportWherePromptReceived(const QString &response);
    void exportCompleteMessageBox();

public:
    // Writes each table as JSON (4) or XML (8) one after another; true when every table that
    // kept a destination was written.
    bool exportToFiles(const std::vector<TableView *> &tables, int format,
                       bool toOriginatingFolder);
    SplitFileWindow *currentSplitFileWindow() const;

private:
    // What one table of the last run was to become, kept for the queued completion message;
    // the names are taken when the run starts, as a table may close before the message shows.
    struct ExportDestination
    {
        QPointer<TableView> table;
        QString tableName;
        QString sourceFileName;
        QString path;
        bool written = false;
        QString error;
        // Columns the file holds under another name than their header.
        QString note;
    };
    void presentExportLauncher(const QString &question, std::vector<OptionData> options,
                               bool (MainWindow::*received)(const QString &));
    void addExportBreadcrumb(const QString &question, const QString &answer,
                             bool (MainWindow::*reopen)());
    // The tables of the list that are still open: a table closed while a question is open
    // must not be read.
    std::vector<TableView *> stillOpenTables(const std::vector<TableView *> &tables) const;
    // False, after saying which tables would share a file, when two destinations are one.
    bool exportDestinationsDistinct();
    void queueExportCompleteMessage();

    std::vector<TableView *> exportTables;
    int exportSavedCount = 0;
    int exportUnsavedCount = 0;
    int exportFormat = 4;
    bool exportToOriginatingFolder = false;
    std::vector<ExportDestination> exportDestinations;
    QPointer<SplitFileWindow> splitFileWindow;

public Q_SLOTS:

    // Context word and active table; status bar and title; title bar; launcher host.
public:
    static constexpr Context tableContextMask
        = 0x1 | 0x8 | 0x20 | 0x40 | 0x80 | 0x4000 | 0x8000 | 0x10000 | 0x20000;
    static constexpr Context windowContextMask = 0x2 | 0x4 | 0x10 | 0x100 | 0x200 | 0x400 | 0x800
        | 0x1000 | 0x2000 | 0x80000 | 0x100000 | 0x200000;
    // The table bits and the grid's keyboard bit, cleared together when no table is active.
    static constexpr Context noTableClearedContext = 0x3C0ED;
    // Selections of at least this many cells are summed on the model's worker thread.
    static constexpr int statsWorkerThreshold = 5000;
    static bool statsOnWorkerThread(qint64 selectedCells)
    {
        return selectedCells >= statsWorkerThreshold;
    }

    // Records the pane as the active one and dims every other pane; nothing else.
    void makePaneActive(PaneView *pane);
    // Moves the table to the neighbouring pane in the direction (0 above, 1 below, 2 left,
    // 3 right), making that pane when there is none.
    bool sendTableToPane(TableView *table, int direction);
    void setMacroRecordingState(bool recording);
    // The path, made absolute, goes to the front of the recent files.
    const QStringList &recentFilePaths() const { return recentFiles; }
    void refreshStatsLabel();
    bool triggerStopMacroRecordingCommand();
    qulonglong currentStatsGeneration() const { return statsGeneration; }
    int titleTextWidthValue() const { return titleTextWidth; }
    // The data-analysis tab of the table that was active last.
    int dataAnalysisTabIndex() const { return analysisTabIndex; }
    const QList<QWidget *> &titleBarSpacers() const { return titleSpacers; }
    QToolBar *titleBarWidget() const { return titleBar; }

    // Closes every launcher of the window with its breadcrumbs, the one in a text editor
    // too; an inactive pane hands the focus back to the active table. True when one was open;
    // the active table's highlights go with it.
    bool closeLauncher();
public Q_SLOTS:
    // "row,col" of each selected cell of the active table, the main cell when none is.
    QStringList formulaSelectionCells();

    // Script commands: a plug-in runs a command slot by name with the answers to its prompts
    // supplied in advance, and the call waits until every prompt the command opened is done.
    // The launcher hosts report each launcher through the three hooks.
public Q_SLOTS:
    void pluginScriptLauncherCreated(const QString &query_title);
    void pluginScriptLauncherDestroyed(const QString &query_title, bool response_delivered);
    QString pluginScriptTakeLauncherAnswer(const QString &query_title);

public:
    // Trimmed and lower-cased, trailing ":" and "?" dropped: "Number of Rows:" and
    // "NUMBER OF ROWS ?" are one prompt.
    static QString scriptAnswerKey(const QString &text);

private:
    bool scriptCommandRunning = false;
    bool scriptLauncherOpened = false;
    int openScriptLaunchers = 0;
    bool scriptLauncherCancelled = false;
    // Set when a prompt of the running command ended in its error box, so the command did not
    // complete although its prompt was answered.
    bool scriptCommandFailed = false;
    QEventLoop *scriptCommandLoop = nullptr;
    // By answer key, the answers still to hand out in order; no list is empty.
    QHash<QString, QStringList> scriptLauncherAnswers;
    void quitScriptCommandWaitWhenDone();
    void resetScriptCommandState();
    template<class> friend class WindowHarnessOf;
    friend class TestMainWindowScriptCommands;

private:
    qulonglong statsGeneration = 0;
    int titleTextWidth = 0;
    int analysisTabIndex = 0;
    // The title bar's spacers in their order: 10, 15 and 20 pixels, then the expanding one.
    QList<QWidget *> titleSpacers;
    friend class TestMainWindowContext;
    friend class TestMainWindowLauncherHost;
    friend class TestMainWindowTitleBar;

    // The remembered configuration, the configuration snapshot and the window's editor session.
public:
    // Applies the remembered layout and options once, after construction.
    void setConfig(const MainWindowConfig &config);
    void applyFramedWindowConfig(const MainWindowConfig &config) override { setConfig(config); }
    // The state "Zelbrix.ini" keeps; after prepareDockablePanelsForWindowClose the copy taken
    // then.
    MainWindowConfig getMainWindowConfig() const;
    // Freezes the configuration as the window is about to close.
    void prepareDockablePanelsForWindowClose();
    bool isConfigFrozen() const { return configFrozen; }
    bool isConfigApplied() const { return configApplied; }
    // While the window closes, the session shows the active pane and current tabs from before
    // the save questions brought other tables forward.
    void holdEditorState();
    void releaseEditorState();
    QJsonObject writeEditorSession() const;
    // The most tabs a pane of a restored session opens; a session file is outside input.
    static constexpr int maxSessionTabsPerPane = 1000;
    // Rebuilds the panes and tables of a window that holds no table of its own yet; the
    // number of tabs skipped past maxSessionTabsPerPane.
    int restoreEditorSession(const QJsonObject &object);
    // Tables in the panes, untouched placeholders not counted.
    int openTableCount() const;
    // Scrolls every other pane's current table to the active table's top-left cell.
    void syncPaneScrollPositions();
    bool isSessionRestoreInProgress() const { return sessionRestoreInProgress; }
    // One setting changed elsewhere: stored in the window's copy and propagated.
    void applySettingChange(const Setting &setting);
    // A built-in setting's value and user flag, a plug-in setting's value alone.
    static void storeSettingChange(Settings &target, const Setting &setting);

    static constexpr int maxRecentFilesInConfig = 50;

Q_SIGNALS:
    void settingUpdatedSignal(Setting setting);
    void fileExtensionOptionsUpdatedSignal(ExtensionDataVec extensions);
    void updateConfigFileSignal(MainWindowConfig config);
    void addMainWindowSignal(QStringList files);
    void aboutWindowSignal(Settings settings);
    void openExternalTerminalToFilesDirectorySignal(QString path);
    void showRevealFileInFileSystemSignal(QString path);
    void mainWindowFocusChangedSignal();

private:
    // The one reader and the one writer of the panels' visibility, sizes and window sizes.
    void readPanelState(const MainWindowConfig &config);
    void writePanelState(MainWindowConfig &snapshot) const;
    bool configFrozen = false;
    MainWindowConfig configAtClose;
    bool editorStateHeld = false;
    QPointer<PaneView> heldActivePane;
    QHash<PaneView *, QPointer<TableView>> heldCurrentTables;
    bool sessionRestoreInProgress = false;
    // The query editor's list of tables, left for the restore's end: made at every open, it
    // walks every table open so far.
    bool queryTablesStale = false;

    // Command actions.
private:
    friend class TestCommandsActions;

    // Panel placement and sizes; showing and hiding panels.
public:
    void setConsolePanelPlacement(PanelPlacementType placement, bool storeSetting, bool animate);
    // In splitter order; the centre takes what is left.
    void setSidePanelWidths(int sideBarWidth, int textEditorWidth, int utilitiesWidth);
    void restoreSidePanelWidths() override;
    // -1: the window's own width.
    void fitTitleBar(int windowWidth = -1);
    void showSideBar(bool show, bool animate);
    void showSideBarFolders(bool show);
    void showSideBarOpenFiles(bool show);
    void showTabBar(bool show, bool animate);
    void showUtilitiesPanel(bool show, bool animate);
    // Page 0 the file properties, 1 the filter manager; any other page keeps the one shown.
    void showFilterManager(bool show, int page, bool animate);
    // The list keeps its place in the pane grid's layout; only a splitter with a section above
    // and one below it shares its height with the list.
    void showFindAllResults(QSplitter *splitter, QWidget *list);
    // The utilities panel's pages bound to the active table, made when first needed; null
    // without a utilities panel.
    FilePropertiesWidget *boundFilePropertiesWidget();
    FilterManagerWidget *boundFilterManagerWidget();
    PaneContainer *paneGrid() const;
    ConsoleWindow *consoleWindow() const;
    TextEditorWindow *textEditorWindow() const;
    FileAnalysisWindow *fileAnalysisWindow() const;

public Q_SLOTS:
    void setDataAnalysisPanelPlacement(PanelPlacementType placement, bool storeSetting = true);
    void onDataAnalysisPanelPlacementRequested(PanelPlacementType placement);
    void onDataAnalysisPanelCloseRequested();

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    // Stops a running animation; true when it was running.
    static bool stopAnimation(QVariantAnimation *animation);
    static int sectionSize(const QSplitter *splitter, const QWidget *widget);
    static void runAnimation(QVariantAnimation *animation, int from, int to);
    void setConsoleNormalConstraints();
    void setTextEditorNormalConstraints();
    void setDataAnalysisNormalConstraints();
    void setDataAnalysisAnimatingConstraints(int maximumHeight);
    void slideConsolePanel(int from, bool open, bool animate);
    void slideTextEditorPanel(int from, bool open, bool animate);
    void slideDataAnalysisStack(int from, bool animate);
    void prepareDataAnalysisPanel(DataAnalysisPanelWidget *panel);
    void placeDataAnalysisPanelInWindow(DataAnalysisPanelWidget *panel, bool wanted);
    void dockDataAnalysisPanel(DataAnalysisPanelWidget *panel, bool wanted, bool animate);
    // A new panel window: without a parent, centred over this window, its caption coloured.
    void presentNewPanelWindow(PanelHostWindow *window);
    // Shown and raised when wanted, else hidden with its size remembered.
    static void showPanelWindow(PanelHostWindow *window, bool wanted, QSize &rememberedSize);
    // The panel windows have no parent: they go with this window, with whatever they host.
    void deletePanelWindows();
    // A docked text editor keeps its remembered width (320 at least) while the utilities panel
    // is dragged; the pane grid keeps 200 at least.
    void preserveTextEditorPanelWidth();
    // Resized to the remembered size when asked (and one is known), then shown or hidden.
    void hostInPanelWindow(PanelHostWindow *window, QWidget *panel, bool resizeToRemembered,
                           QSize &rememberedSize, const QString &title, bool wanted);
    // True when the window held the panel, which is then out of it; the window is hidden.
    static bool takePanelFromWindow(PanelHostWindow *window, QWidget *panel, QSize &rememberedSize);

    void shareUserSetting(SettingType settingId);

    int sideBarWidth = 250;
    int textEditorPanelWidth = 0;
    int utilitiesPanelWidth = 450;
    int consolePanelHeight = 0;
    int dataAnalysisPanelHeight = 0;
    int tabBarHeight = 0;
    QSize consoleWindowSize;
    QSize textEditorWindowSize;
    QSize fileAnalysisWindowSize;
    QPointer<ConsoleWindow> consoleWindowPointer;
    QPointer<TextEditorWindow> textEditorWindowPointer;
    QPointer<FileAnalysisWindow> fileAnalysisWindowPointer;
    struct DataAnalysisOptions
    {
        bool useThousandsSeparators = true;
        bool pivotTableGrandTotal = false;
        bool hideColsWithNoData = false;
        bool excludeEmptyCells = false;
    };
    DataAnalysisOptions dataAnalysisOptions;

    // Status bar reactions
public:
    // The active table's main cell becomes its whole selection; false without an active table.
    bool deselectAllButTheMainCell();
    const DataAnalysisOptions &analysisToggles() const { return dataAnalysisOptions; }

private:
    // A report from a pane other than the active one (and, when asked, from a table other
    // than the one the active pane shows) is stale; calls that do not come from a signal
    // (no sender) are always taken. The relays pass the pane or table they are connected to:
    // asking a slot for its sender walks every connection made to the window, a few dozen for
    // each open table.
    bool isStaleStatusReport(const QObject *from, bool checkTable) const;
    void takeTableSize(const QObject *from, int dataRows, int dataCols, int visibleRows,
                       int visibleCols);
    void takeSelectionSize(const QObject *from, const RangeSize &size);
    void takeMainCellLength(const QObject *from, int length);
    NumberFormatType statusNumberFormat() const;
    void showTableSize(int dataRows, int dataCols, int visibleRows, int visibleCols);
    // Every status text goes through here, so the labels are fitted to the bar again (once at
    // the end while statusFitHeld is set).
    void setStatusText(QLabel *label, const QString &text);
    // Cuts the longest texts first when they do not all fit, with the whole text as tool tip.
    void fitStatusLabels();
    bool statusFitHeld = false;
    void showSelectionSize(const RangeSize &size);
    void showMainCellLength(int length);
    int lastCellLength = 0;
    bool lastCellLengthValid = false;
    // End of status bar reactions

    // Find in open files and filter prompts
public:
    // The launcher prompts that edit a filter or a hidden range.
    bool onChangeFilterLocationPrompt(const FilterData &filter, bool duplicate);
    bool onChangeFilterLocationPromptEdited(const QString &text);
    bool onChangeFilterLocationPromptReceived(const QString &text);
    // A SQL filter of the view's table is edited in place; any other filter starts a new one.
    bool onSqlFilterPrompt(TableView *view, const FilterData &filter);
    virtual void onEditSpecificFilterPrompt(const Range &location, const QString &pattern);
    bool onEditSpecificFilterPromptReceived(const QString &text);
    bool onChangeHiddenRangePrompt(const Range &range, bool retainOriginal = false);
    bool onChangeHiddenRangePromptEdited(const QString &text);
    bool onChangeHiddenRangePromptReceived(const QString &text);
    bool onAddHiddenRangePrompt();
    bool onAddHiddenRangePromptEdited(const QString &text);
    bool onAddHiddenRangePromptReceived(const QString &text);
    // The filter dialogues the filter slots open.
    virtual bool onAddFilterTypePrompt();
    bool onAddFilterTypePromptReceived(const QString &response);
    virtual bool onAddFilterPrompt();
    bool onAddFilterPromptEdited(const QString &text);
    bool onAddFilterPromptReceived(const QString &text);
    virtual bool onQuickSqlFilterPrompt(TableView *view);
    virtual bool onViewEditFiltersPrompt();
    virtual bool onViewEditFiltersPromptReceived(const QString &response);
    virtual bool onRemoveIndividualFiltersPrompt();
    bool onRemoveIndividualFiltersPromptReceived(const QString &response);
    QString getFilterResponseString(const FilterData &filter) const;
    // One option per filter of the model's table: rows by index, then columns, then SQL filters
    // by slot.
    std::vector<OptionData> populateFilterOptionsList(const TableModel *model) const;
    // The n of FilterData::sqlFilterLocation for a new SQL filter among filters.
    static int nextSqlFilterSlot(const std::vector<FilterData> &filters);

    // Saved filters and the SQL filter editor's tabs.
    virtual bool onApplySavedFilterPrompt();
    bool onApplySavedFilterPromptReceived(const QString &response);
    bool onEditSavedFilterLocationPrompt(int index, const FilterData &filter);
    bool onEditSavedFilterLocationPromptEdited(const QString &text);
    bool onEditSavedFilterLocationPromptReceived(const QString &text);
    bool onEditSavedFilterCurrentLocationPrompt();
    bool onEditSavedFilterPatternPrompt();
    bool onEditSavedFilterPatternPromptReceived(const QString &text);
    void addSavedFilterLocationBreadcrumb(const QString &answer);
    const QHash<qint64, SqlFilterTabBinding> &sqlFilterBindings() const
    {
        return sqlFilterTabBindings;
    }

    // Shared by every table of the window, so that the same text continues in another table.
    QString lastFindText;
    FindReplaceQuery lastReplaceQuery;
    bool filterRegexMode = false;
    bool addingSavedFilter = false;
    FilterData pendingSavedFilter;
    Range editingFilterLocation;
    FilterData locationChangeFilter;
    bool locationChangeKeepsSource = false;
    int editingSavedFilterIndex = -1;
    FilterData editingSavedFilter;
    bool savedFilterLocationOnly = false;
    bool savedFilterRunMode = false;
    Range changeHiddenRangeSource;
    bool changeHiddenRangeRetain = false;

private:
    // A typed row or column of a filter prompt, as a whole row or column in data indexes.
    // Letters name visible columns; allowNames takes quoted column names too.
    struct TypedFilterLocation
    {
        Range location { RangeType::None };
        bool named = false;
        QString description;
        QString error;
    };
    TypedFilterLocation readFilterLocation(const QString &text, bool allowNames);
    // The feedback and highlight of a typed location; "(No row or column selected)" for none.
    void showFilterLocationFeedback(const TypedFilterLocation &typed);
    // What a location prompt starts with: "r7", the visible column's letters, or its number.
    QString filterLocationEditorText(const Range &location) const;
    using FilterLocationAnswer = bool (MainWindow::*)(const QString &);
    // Shows a location prompt whose typed location is read back as it changes; an initial text
    // starts the editor selected, and the feedback starts from the editor's text.
    void presentFilterLocationPrompt(const QString &question, const QString &description,
                                     const std::optional<QString> &initial,
                                     FilterLocationAnswer received, FilterLocationAnswer edited);
    // A breadcrumb of the answering launcher whose expand opens reopen; none for a direct call.
    void addFilterBreadcrumb(const QString &answer, const std::function<void()> &reopen);
    void clearActivePrevOptions();
    void resetSavedFilterEditing();
    // Applies or saves the condition of the SQL filter editor's current tab.
    void applySqlFilterBinding(SqlFilterEditorWidget *editor, SqlFilterTabBinding binding);
    // evaluateSqlFilter on a worker behind a progress dialog; false with an empty error when
    // the user cancelled.
    bool evaluateSqlFilterJob(TableModel *model, const QString &condition, SqlFilterResult &result,
                              QString &error);
    QHash<qint64, SqlFilterTabBinding> sqlFilterTabBindings;
    FindReplaceWidget *findBar() const;
    FindResultsWidget *findResults() const;
    // The cell, in user coordinates, becomes the table's main cell (inside the selection with
    // "Match Only in Selected Cells") and is scrolled to.
    void selectFindResult(TableView *view, const Range &cell);
    // End of find in open files and filter prompts

    // Recent files, start folders and the print window
public:
    // A path already listed moves to the top; any other is added.
    void moveRecentFileToTop(const QString &path);
    void reportMissingRecentFile(const QString &path);
    // Where the Open File and Open Folder dialogs start; empty leaves it to the dialog.
    QString defaultOpenDirectory() const;
    bool openFolder(const QString &folder);
    // Asks first about a large table, then opens the print or export window for the active
    // table.
    void confirmLargeFileOperation(bool exportWindow);
    static bool isLargeForPrinting(qint64 rows, qint64 cols);
    const PrintOptions &rememberedPrintOptions() const { return config.printOptions; }
    PrintDialog *openPrintDialog() const;

public Q_SLOTS:
    void onPrintDialogClosing();

private:
    QPointer<PrintDialog> printDialog;
    // End of recent files, start folders and the print window

    // File and folder commands and their prompts
public Q_SLOTS:
    bool commandOpenRecentFile();
    bool commandSaveFile(const QString &path = QString());
    bool commandSaveFileAs(const QString &path = QString());
    bool commandSaveVisibleDataAs(const QString &path = QString());
    bool commandSaveAllFiles();
    bool commandReloadFile(const QString &path = QString());
    bool commandReloadFileWithDifferentParameters(const QString &path = QString());
    bool commandSetParametersForFileSave(const QString &path = QString());
    bool commandShowFileProperties(const QString &path = QString());
    bool commandCloseAllFilesExceptCurrent(const QString &path = QString());
    bool commandExit();

    bool onCloseFolderPrompt();
    bool onCloseFolderPromptResponseReceived(const QString &response);
    bool onGoToFilePrompt();
    bool onGoToFilePromptResponseReceived(const QString &response);
    bool onOpenRecentFilePrompt();
    bool onOpenRecentFilePromptResponseReceived(const QString &response);
    bool onRenameFilePrompt();
    bool onRenameFilePromptReceived(const QString &response);
    bool onRenameFolderPrompt();
    bool onRenameFolderPromptReceived(const QString &response);
    bool onDuplicateFilePrompt();
    bool onDuplicateFilePrompt(const QString &text, int selectionStart, int selectionLength,
                               int cursorPosition);
    bool onDuplicateFilePromptReceived(const QString &response);
    bool onDuplicateFilePromptReceived(const QString &response, int selectionStart,
                                       int selectionLength, int cursorPosition);

public:
    // Reads the table's file again; filters, history and the modified state are given up only
    // once the read has ended well, in the background for a large file.
    void reloadTableFromFile(TableView *view, const QString &path);
    // The table whose file is the path, as the file system compares names; null when none.
    TableView *tableViewForSameFile(const QString &path) const;

private:
    // The answer handler of New File in Folder and New Folder.
    void createInFolder(const QString &folder, const QString &answer, bool file);
    bool presentNewInFolderPrompt(const QString &folder, bool file);
    // A table shows the file, or the import window took it.
    bool isFileOpenOrImported(const QString &path) const;
    // The table whose file is about to be replaced becomes the active one and is asked about
    // its unsaved changes; false when the user keeps them.
    bool confirmTableReplaced(TableView *view);
    // The folder Rename Folder works on, absolute and clean.
    QString currentRenameFolder() const;

    QString renameTarget;
    QString renameFolderTarget;
    QString duplicateTarget;
    // Counts the duplicate answers, so that a late restore of an earlier one asks nothing.
    int duplicateAnswerCount = 0;
    friend class TestSlotsFiles;
    friend class TestPromptsFiles;
    // End of file and folder commands and their prompts

    // Custom theme files and the system theme
public:
    // Rereads every file of the "Themes" folder into the theme the settings hold.
    void reloadCustomThemes(bool propagate);
    // One theme file's rows, after its header, as a custom theme named after the file.
    static void loadCustomThemeFile(const QString &path, Theme &target);

public Q_SLOTS:
    // Follows the desktop's new scheme when the theme setting is "System".
    void onSystemThemeChanged();

private:
    void connectSystemThemeChanges();
    // End of custom theme files and the system theme

    // Update check
public:
    // Off for the whole program when no version service is configured: the command is then
    // neither shown nor offered, whatever the setting says.
    static void setUpdateCheckAvailable(bool available) { updateCheckAvailable = available; }
    static bool isUpdateCheckAvailable() { return updateCheckAvailable; }
    const CommandTable &windowCommands() const { return commandTable; }

Q_SIGNALS:
    void checkForUpdatesSignal();

private:
    static inline bool updateCheckAvailable = true;
    // End of update check

    // Panel reactions
public:
    // Offers the console panel every plug-in command that opens a console, under its title.
    void refreshConsoleOpeners();
    friend class TestMainWindowPanels;
    // End of panel reactions
    friend class TestMainWindowStatus;
    friend class TestMainWindowFind;
    friend class TestMainWindowRecent;
    // End of find in open files and filter prompts

    friend class TestMainWindowPanelPlacement;
    friend class TestMainWindowShowHide;

    // Panel toggle commands
public Q_SLOTS:
    bool commandToggleShowTextEditorPanel();
    // The panel is the window's: a path names no table it could act on.
    bool commandToggleShowDataAnalysisPanel(const QString &filepath = QString());
    bool commandToggleShowConsolePanel();
    bool commandToggleShowCellEditorPanel();

private:
    friend class TestSlotsToggles;

    // Saving, renaming and the paths the window keeps in step with them.
public:
    // False when nothing was written (also while a line-break question waits for its repair).
    bool saveFile(TableView *view);
    bool saveFileAs(TableView *view, bool visibleOnly);
    bool saveFileAsPath(TableView *view, const QString &path, bool visibleOnly);
    // True: the save may go on. Kind 1 saves to the table's own path, 2 to the given one.
    bool checkDelimiterOnlyLineBreaks(TableView *view, int kind, bool visibleOnly,
                                      const QString &path);
    QString buildSaveFailedMessage(const TableModel *model, const QString &path) const;
    bool isPreferenceFile(const QString &path) const;
    QString buildSaveFileDialogFilter() const;
    // The filter the save dialog opens with for a table of the extension.
    static QString saveFileDialogSelectedFilter(const QString &extension);
    // The chosen name with the extension of the chosen "*.ext" filter when it has none.
    static QString withFilterExtension(const QString &path, const QString &filter);
    // Where the save dialog opens: the table's file, else the active table's folder, else the
    // working folder.
    QString saveDialogStartPath(const TableView *view) const;
    // Before a save onto a file another table of the window holds: asks, then closes that
    // table with its own save question. False: do not write.
    bool releaseOtherTableOnPath(const TableView *view, const QString &path);
    // Always false: the save that asked does not happen now.
    bool confirmDelimiterOnlySave(TableView *view, int kind, uint count, bool visibleOnly,
                                  const QString &path);
    bool promptLineBreakReplacement();
    bool onLineBreakReplacementChosen(const QString &response);
    bool promptParsingStandardForSave();
    bool onParsingStandardForSaveChosen(const QString &response);
    bool replaceLineBreaksAndSave(const QString &replacement);
    void setPendingSave(TableView *view, int kind, bool visibleOnly, const QString &path);
    void clearPendingSave();
    // Empties the pending save, then runs it while its table still exists.
    bool resumePendingSave();
    void setTableFilePath(TableView *view, const QString &path);
    bool renameFolder(const QString &from, const QString &to);
    // The box of a refused rename of a file or a folder: what failed, its path and, when the
    // names and folders tell it, the reason.
    void showRenameFailure(bool folder, const QString &from, const QString &to);
    // The path moved from the old folder to the new one; a path outside it stays as it is.
    static QString rebasePath(const QString &path, const QString &oldFolder,
                              const QString &newFolder);
    void addRecentFile(const QString &path);
    void removeRecentFile(const QString &path);
    // Canonical or absolute entries, blanks dropped, each path once as the file system
    // compares names.
    void cleanRecentFiles();
    void watchFile(const QString &path);
    void unwatchFile(const QString &path);
    void recordFileState(const QString &path);
    void forgetExternalChangeState(const QString &path);
    void deferExternalChangeChecks(const QString &path);
    ExtensionData extensionDataFor(const QString &extension) const;
    Launcher *currentSaveLauncher() const;
    // How many replacements a replace-all makes in the cells a find-all returned: with regular
    // expressions every match of the expression in each cell's text, else every match position.
    static qint64 countReplacements(const FindReplaceQuery &query, const TableData &data,
                                    const FoundCells &results);

public Q_SLOTS:
    void resetFilepathSavedList();

private:
    // The table's own pane shows its name and saved state, whichever pane is active.
    void refreshTableTab(TableView *view, bool savedState);
    void refreshFilePropertiesFor(const TableModel *model);
    // Opens a save prompt in the active pane; dismissing it drops the pending save.
    Launcher *openSaveLauncher(const QString &prompt,
                               const QList<QPair<QString, QString>> &options);
    // The watcher, the change bookkeeping, the model, the side bar and the tab follow a table
    // whose file now lives at another path.
    void moveTableToPath(TableView *view, const QString &from, const QString &to);

    struct PendingSave
    {
        int kind = 0;
        QPointer<TableView> view;
        bool visibleOnly = false;
        QString path;
    };
    PendingSave pendingSave;
    QPointer<Launcher> saveLauncher;
    const QObject *saveLauncherIdentity = nullptr;
    bool saveInProgress = false;
    QStringList savedPathsToRewatch;
    QHash<QString, QString> watchedFileFolders;
    QHash<QString, int> watchedFolderCounts;
    QHash<QString, std::pair<QDateTime, qint64>> recordedFileStates;
    QHash<QString, QDateTime> externalChecksQuietUntil;
    friend class TestMainWindowSaveFlows;
    friend class TestMainWindowEditorState;
    friend class TestMainWindowReplaceAll;
    // Opening files, creating and placing tables, screening files and closing tables and the
    // window.
public:
    // Which question a file too large for the free memory gets.
    enum MemoryPrompt {
        NO_MEMORY_PROMPT,
        // Edit asked for and Stream Edit fits: the other modes are offered.
        OTHER_MODES_MEMORY_PROMPT,
        // Read-Only fits.
        READ_ONLY_MEMORY_PROMPT,
        // Nothing fits.
        NO_MODE_FITS_MEMORY_PROMPT,
    };
    // Figures in whole MiB, -1 where unknown: usable memory, the chosen mode's estimate and the
    // Edit, Stream Edit and Read-Only estimates.
    static MemoryPrompt chooseMemoryPrompt(FileHandlingModeType mode, int usable, int required,
                                           int edit, int streamEdit, int readOnly);
    static QString memoryPromptText(MemoryPrompt prompt, FileHandlingModeType mode, int usable,
                                    int required, int edit, int streamEdit, int readOnly);

    LineEndingType extensionLineEnding(const QString &extension) const;
    EncodingType extensionEncoding(const QString &extension) const;
    ParsingStandard extensionParsingStandard(const QString &extension) const;
    QString defaultDelimiterForExtension(const QString &extension, bool forLoading,
                                         bool ignoreActiveTable) const;
    QString resolveProfileDelimiter(const QString &delimiter, bool ignoreActiveTable) const;
    // An untitled table in the active pane.
    TableView *addNewFile();
    static QString folderOfFile(const QString &path);
    // The file's modification time and size as the window last loaded or saved it.
    QDateTime recordedModificationTime(const QString &path) const;
    qint64 recordedFileSize(const QString &path) const;
    // How many watched files keep the folder watched.
    int watchedFolderReferences(const QString &folder) const;
    void finishMergeLoad(TableView *view, const QString &temporaryPath);
    // Closes the merge window and tells, on the status bar, how many rows were left out.
    void reportMergeComplete(qint64 repeatedKeyRows);
    static constexpr int mergeNoteTimeoutMs = 30000;
    void reapplyAutoFitLater(TableView *view);

    // True when the leading bytes (at most 65,536 are looked at) are not delimited text.
    static bool sniffFileSignature(const QByteArray &bytes);
    static bool isGzipPath(const QString &path);
    // False when the user keeps a binary-looking file closed, and (with a message) for a path
    // that is not a regular file, which is never opened in a way that could wait on it.
    bool confirmOpenBinaryFile(const QString &path);
    // The paths the user sends to the import window leave the list.
    void offerImportForFiles(QStringList &paths);
    void addFileToImportWindow(const QString &path);
    void createImportWindow();
    ImportWindow *currentImportWindow() const;

    // Takes the table out of its pane without asking; false when no pane holds it.
    bool removeTable(TableView *view, bool keepEmptyPane);
    bool removeTableAfterDelete(TableView *view);
    // The question a window close asks about one table; true when it may close.
    bool confirmTableClose(TableView *view);
    void stopEditingAllTables(bool commit);
    void removeTableFromCompareColumns(TableView *view);

public Q_SLOTS:
    bool openFiles(const QStringList &paths, const ExtensionData &parameters);
    bool closeFile(const QString &path);
    // Asks about every modified table first; false when the user keeps the window.
    bool close();

public:
    // For a window closed for good, once whatever reads it at its close has read it: its
    // tables go a few each turn of the event loop, then the window's own actions and widgets
    // a part at a time, so that the end of a window of many tables stops no window for long
    // and its final delete is small. tablesEndedSignal follows the last part; deleting the
    // window before then ends the rest at once.
    void endTablesInTurns();
    bool tablesEnded() const { return tablesGone; }

Q_SIGNALS:
    void tablesEndedSignal();

private:
    // One step of the end: a table taken out of the window, or one step of a table's own end.
    LoopTurns::Step endTablesStep();
    // Takes the table out of the closed window's pane, side bar and lists and cuts it off; its
    // own end's steps follow.
    void endTable(PaneView *pane, TableView *view);
    // After the last table: cuts the window off as its destructor would (the script's undo
    // group, the panel windows, every connection and event of its parts to it) and takes its
    // built-in actions and its widgets out to end, then one step of ending them.
    void cutOffEndedWindow();
    LoopTurns::Step endWindowPartStep();
    // The tables still to end, the current table of each pane after the others of its pane,
    // so that no pane brings a hidden table forward on the way.
    std::vector<std::pair<QPointer<PaneView>, QPointer<TableView>>> tablesToEnd;
    // Set while close() runs, whose turns of the loop could otherwise start a second one.
    bool closeInTurns = false;
    bool endingTables = false;
    bool tablesGone = false;
    // The loop the end began in: a turn inside a loop nested since then waits, as a deferred
    // deletion would, since what runs that loop may hold one of these tables.
    int endLoopLevel = 0;
    // The window's parts still to end, taken from the back: its built-in actions first, then
    // its widgets, each deleted whole or, for a plain container, once its own parts are gone.
    struct EndingPart
    {
        QPointer<QObject> part;
        bool opened = false;
    };
    std::vector<EndingPart> partsToEnd;
    bool windowCutOff = false;
    // The turns that end the tables and then the window's parts.
    LoopTurns *endTurns = nullptr;

private:
    // False when the append test fails: the file can only be read.
    static bool isWritable(const QString &path);
    // The mode the user picked, or NO_FILE_HANDLING_MODE when the file is skipped.
    FileHandlingModeType confirmOpenMemory(const QString &path, FileHandlingModeType mode);
    // The binary screening shared by both open forms; paths already open stay unexamined.
    void screenBinaryFiles(QStringList &paths);
    // Each path the active pane does not show yet gets its table from create (null: skipped);
    // their tabs follow one another in the order given.
    bool openEach(const QStringList &paths,
                  const std::function<TableView *(const QString &path)> &create);
    // Between two tables of a many-table open: the window paints and its timers run, input
    // waits. False when the open stops there: a close is pending or its pane went.
    bool turnBetweenOpenedTables(const QPointer<PaneView> &pane);
    // Before a many-table open or a restore: the native window of the window this one shows
    // in, made while the tables are not there yet.
    void makeNativeWindowBeforeTables();
    // While openEach runs: the table it added last, whose tab the next one follows.
    bool openingInOrder = false;
    QPointer<TableView> lastOpenedInOrder;
    // The first table becomes the active one and an empty untitled first table goes.
    bool finishOpen(TableView *first, bool created);
    // Detection or the gzip rule for a delimiter that asks for it.
    QString delimiterFromFile(const QString &path, const QString &extension, bool gzip,
                              bool forLoading) const;
    // Detection reads the file; a file already loaded keeps the line ending found in it.
    void keepFoundLineEnding(TableView *view);
    void prepareFileTable(TableView *view, FileHandlingModeType mode);
    // The pane that lost its last table: kept with its welcome state, or removed.
    void settleEmptyPane(PaneView *pane, bool keepEmptyPane);
    // Steps shared by closing a table and by the window's question about it; removal is the
    // caller's.
    bool askTableClose(TableView *view);

    QPointer<ImportWindow> importWindow;
    friend class TestMainWindowOpen;
    friend class TestMainWindowCreate;
    friend class TestMainWindowBinary;
    friend class TestMainWindowClose;

    // Settings, shortcuts and window state; theme previews; the small slots.
    Q_PROPERTY(QColor activeTextColor READ activeTitleTextColor WRITE setActiveTextColor NOTIFY
                   activeTextColorChangedSignal)
    Q_PROPERTY(QColor inactiveTextColor READ inactiveTitleTextColor WRITE setInactiveTextColor
                   NOTIFY inactiveTextColorChangedSignal)

public:
    // One setting changed elsewhere: a plug-in setting by its key, a built-in one by id.
    void setSetting(const Setting &setting);
    // The plug-in commands replace the earlier ones; those of the window's scope get their
    // shortcuts in the window.
    void setExternalCommands(const QVector<Command> &commands);
    // The console panel's start buttons: the plug-in commands that open a console.
    bool isWindowActive() const { return windowActive; }
    void setActiveTextColor(const QColor &color);
    void setInactiveTextColor(const QColor &color);
    // A preview (store false) leaves the window's theme setting alone.
    void setThemeSetting(const Theme &newTheme, bool store);
    // The window's own sheet, the same for every theme.
    static QString windowStyleSheet();
    // The sheet the title bar gets for the theme: its bar, menus, title and caption buttons.
    static QString titleBarStyleSheet(const Theme &theme, bool active, const QString &chevronPath);
    const QString &overflowChevronPath() const { return chevronPath; }

    void switchToTab(int n);
    void showTransientPaneMessage(const QString &text, TableView *table);

public Q_SLOTS:
    // The frame's window state: the maximise button shows restore while maximised.
    void setMaximized(bool maximized);
    // The frame's activation: the title-bar texts take the active or inactive colour.
    void setWindowActive(bool active);
    void onPaneSyncPositionChanged(TableView *source, int row, int col, Axis axis, bool align);
    // The status bar's texts again for the active table, in the interface language.
    void retranslateStatusBar();
    void statisticsAllColumns();
    void statisticsSelectedCells();
    void statisticsSelectedCellsByColumn();
    void statisticsSelectedColumns();
    void uniqueValuesSelectedColumn();

Q_SIGNALS:
    void activeTextColorChangedSignal(QColor color);
    void inactiveTextColorChangedSignal(QColor color);

private:
    void runAnalysis(const std::function<void(TableView *)> &compute);
    // The current table of every pane, then registered tables shown outside the panes.
    QList<TableView *> paneSyncTables() const;
    // The tool windows whose native caption follows the window's.
    QList<QWidget *> captionedToolWindows() const;
    QString chevronPath;
    friend class TestMainWindowWindowConfig;
    friend class TestMainWindowWindowTheme;
    friend class TestMainWindowPaneSync;
    // Pane layout and moving tables between panes and windows.
public:
    // Null without a grid or when the grid refuses another pane in that direction.
    PaneView *createPaneBeside(PaneView *pane, int direction);
    PaneView *appendNewPane();
    // A new pane beside the active one, with a placeholder table; a window that held no table
    // keeps one pane.
    bool addNewPane(int direction);
    // The last pane stays, showing the welcome surface and no table.
    void removePane(PaneView *pane);
    // One pane per column (or all in one column): tables of the surplus panes that show a file
    // a kept pane shows are closed, the rest gather in the last kept pane.
    bool arrangePanes(int count, bool columns);
    bool displayPaneColumns(int count) { return arrangePanes(count, true); }
    bool displayPaneRows(int count) { return arrangePanes(count, false); }
    // The table keeps its history and state; an emptied source gets a placeholder.
    bool moveTableToPane(TableView *view, PaneView *target);
    bool moveTableToWindow(TableView *view, MainWindow *target, PaneView *targetPane,
                           bool clearTarget, bool refillSourcePane);
    // Takes the table out of this window for another one: unwatched, unwired, out of its pane.
    bool detachTableView(TableView *view, bool refillSourcePane);
    // Every table goes without a question: the initial table of a window made for a move.
    void discardAllTables();

Q_SIGNALS:
    void moveTableToNewWindowSignal(TableView *view, QPoint globalPosition, QPoint hotSpot);

private:
    // The table leaves the window: its pane, side bar, watcher, bookkeeping and connections.
    void releaseTable(TableView *view);
    // The table at max(index - 1, 0) of the pane, capped at its last one.
    static TableView *neighbourTable(PaneView *pane, int index);
    friend class TestMainWindowPaneMoves;

    // Watched files and folders and the reaction to changes made by other programs.
public:
    // What a reload after an outside change keeps until the table's load completes.
    struct ReloadState
    {
        SortKey columnSort;
        SortKey rowSort;
        std::vector<FilterData> filters;
        bool discardedChanges = false;
        bool streamEdit = false;
    };
    bool hasFileChangedSinceRecorded(const QString &path) const;
    ReloadState &reloadStateFor(const QString &path);
    bool hasPendingReload(const QString &path) const { return reloadStates.contains(path); }
    // The watcher drops a file that is replaced by a rename: registered again now and after
    // each of the later delays.
    void rewatchFileWithRetries(const QString &path, int attempt);
    void scheduleExternalChangeCheck(const QString &path);
    void handleExternalChange(const QString &path, int generation);

    static constexpr int externalChangeDelayMs = 750;
    static constexpr int ownWriteQuietMs = 3000;

private:
    // Edits a reload or a close would lose: on the undo stack, or still in an open editor.
    static bool hasUnsavedWork(const TableView *view);
    // The question when the file changed; true when the table is to be reloaded.
    bool askToReload(const QString &path);
    // A table whose file is gone; false when it stays open.
    void handleVanishedFile(TableView *view, const QString &path);
    // Stream Edit edits not saved yet; true when the table is to be reloaded.
    bool confirmStreamEditReload(TableView *view, const QString &path);
    void reloadChangedFile(TableView *view, const QString &path);
    void applyReloadState(TableView *view, const QString &path);

    QHash<QString, ReloadState> reloadStates;
    QHash<QString, int> changeGenerations;
    // Paths whose disappearance was already reported while the table stays open.
    QSet<QString> vanishedReported;
    friend class TestMainWindowExternal;

    // Moving a table's file to another folder.
public Q_SLOTS:
    // Asks for the folder; true when the file was moved.
    bool moveFile(const QString &sourcePath);

public:
    // The table keeps showing the file under its new path; on failure nothing has changed.
    bool moveFileToFolder(const QString &sourcePath, const QString &folder,
                          bool replaceExisting = false);

private:
    friend class TestMainWindowMove;

    // Events of the window as a whole: activation, drops, Escape and status-bar clicks.
public:
    // The nested waits for launcher answers; a close asked for during one runs after the last.
    void beginLauncherWait() { ++launcherWaitDepth; }
    void finishLauncherWait();
    int launcherWaitCount() const { return launcherWaitDepth; }
    bool isClosePending() const { return closePending; }
    void confirmStopMacroRecording();
    // The application's plug-ins take the dropped files they handle; the rest is returned.
    using DroppedFileRouter = std::function<QStringList(const QStringList &paths)>;
    void setDroppedFileRouter(DroppedFileRouter router) { droppedFileRouter = std::move(router); }
    // The editor that presents the current launcher instead of a pane.
    void setLauncherHostEditor(AbstractTextEditorWidget *editor) { launcherHostEditor = editor; }

public Q_SLOTS:
    // The launcher prompts that clicks on the status-bar labels open.
    virtual bool onFileModeOptionsPrompt();
    virtual bool onEncodingOptionsPrompt();
    virtual bool onLineEndingOptionsPrompt();
    virtual bool onDelimiterOptionsPrompt();
    virtual bool onFiltersOptionsPrompt();
    virtual bool onTableDimensionsOptionsPrompt();

Q_SIGNALS:
    void pluginInstallRequestedSignal(QStringList paths);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void dropEvent(QDropEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    // Escape and clicks count only when they come from this window or its frame.
    bool isOwnWidget(QObject *object) const;
    bool filterStatusLabelPress(QObject *watched, QEvent *event);
    void returnFocusOnActivation();
    void runDeferredClose();

    int launcherWaitDepth = 0;
    bool closePending = false;
    DroppedFileRouter droppedFileRouter;
    QPointer<AbstractTextEditorWidget> launcherHostEditor;
    friend class TestMainWindowEvents;

    // Plug-ins and the Preferences window: the plug-in commands, pages and menu the application
    // hands every window, and the one Preferences window of this window.
public:
    void openPreferencesWindow(int page);
    void raisePreferencesWindow();
    void openShortcutConflictEditor(const QString &owner, const QString &stableId,
                                    const QString &commandName);
    PreferencesWindow *currentPreferencesWindow() const;
    // Null until the menu bar has a Plugins menu.
    QMenu *pluginsMenu() const;
    const ExtensionDataVec &windowFileExtensions() const { return fileExtensions; }
    // The plug-in commands take the place of every command after the built-in ones.
    // False when there is no panel or no page, or the panel refuses the page.
    bool addExternalUtilitiesTab(const QString &tabId, const QString &tooltip,
                                 const QString &iconBaseName, QWidget *page);
    void clearExternalUtilitiesTabs();
    bool addExternalTextEditorTab(const QString &tabId, const QString &title, QWidget *page);
    void clearExternalTextEditorTabs();
    // The main-window commands a text editor's own launcher offers while it has the focus.
    Q_INVOKABLE std::vector<OptionData> editorLauncherCommandOptions() const;
    // Runs the command a "main_window|<launcher key>" response names, when the first command
    // of that key is enabled; the prompts it opens show in the source editor.
    Q_INVOKABLE bool triggerEditorLauncherCommandOption(const QString &response,
                                                        QWidget *sourceWidget = nullptr);
    AbstractTextEditorWidget *launcherHost() const { return launcherHostEditor; }

Q_SIGNALS:
    void pluginUninstallRequestedSignal(QString id);
    void preferencesWindowOpenedSignal();
    void shortcutUpdatedSignal(Command command);

public Q_SLOTS:
    void onPreferencesWindowClosed();
    // The Settings page's File Properties button: the utilities panel on its File Properties
    // page.
    void onOpenFileProperties();

private:
    QPointer<PreferencesWindow> preferencesWindow;
    QPointer<QMenu> pluginsMenuPointer;

    // Compare and reconcile columns: the comparison window's requests, carried out on this
    // window's tables as ordinary undo steps, and the log behind its undo buttons.
public:
    void openCompareColumnsWindow();
    CompareColumnsWindow *currentCompareColumnsWindow() const;
    // The sources the compare window's pickers offer.
    TableModel *compareActiveTable() const override;
    QList<TableModel *> compareOpenTables() const override;
    TableView *getCompareColumnsTableView(const CompareColumnSource &source, bool openIfMissing);
    // "Undo Last Change" while the log holds a step, "Undo All Changes" while a source table
    // stands elsewhere than when it was handed over.
    void updateCompareUndoButtons();
    // Accounts for the step just pushed onto a table.
    void trackCompareColumnsChange(TableView *view);
    std::vector<TableView *> compareColumnsChangeLog() const;

public Q_SLOTS:
    void onCompareColumnsOpenFile(bool isA, const QString &path, int requestId);
    void onCompareColumnsReloadFile(bool isA, const QString &path, const QString &delimiter,
                                    EncodingType encoding, ParsingStandard standard, int requestId);
    void onCompareColumnsRemoveRows(bool fromA, const QStringList &values);
    void onCompareColumnsSelectCells(bool inA, const QStringList &values);
    void onCompareColumnsAddValues(bool toA, const QStringList &values, bool mergeColumns,
                                   bool addMissingColumns);
    void onCompareColumnsMergeColumns(bool fromAToB, const QStringList &values,
                                      bool addMissingColumns);
    void onCompareColumnsUndoLastChange();
    void onCompareColumnsUndoAllChanges();
    void onCompareColumnsWindowClosed();
    void onCompareTableUndoIndexChanged(TableView *view, int index);

private:
    // The matching data rows of a source: the visible rows from its header-row count on whose
    // cell in its column is among the values.
    std::vector<int> compareMatchingRows(TableView *view, const CompareColumnsConfig &config,
                                         bool isA, const QStringList &values) const;
    void rememberCompareSource(bool isA, TableView *view);
    // The table's undo index as the one last accounted for; a table new to the bookkeeping
    // leaves it again when it is destroyed, whichever road takes it.
    void recordCompareUndoIndex(TableView *view, int index);
    // The source's table made active, or null when it has none or its column is outside it.
    TableView *compareActionTable(const CompareColumnSource &source);
    QPointer<CompareColumnsWindow> compareColumnsWindow;
    // The sides' tables, guarded as plain objects: a side is matched by address while its table
    // is being destroyed, and a guard typed as a table would then cast an object that is no
    // longer one.
    QPointer<QObject> compareTableA;
    QPointer<QObject> compareTableB;
    int compareBaseUndoIndexA = 0;
    int compareBaseUndoIndexB = 0;
    QMetaObject::Connection compareConnectionA;
    QMetaObject::Connection compareConnectionB;
    QHash<const TableView *, int> compareUndoIndexByTable;
    // Never holds a destroyed table: each leaves with its destruction.
    std::vector<TableView *> compareChangeLog;
    bool compareTrackingSuspended = false;
    // The context of the undo-stack connections. Declared last, it goes first when the window
    // is destroyed, before the tables whose stacks still report while they are taken down.
    QObject compareTracker;

    // Tool windows: merge, Excel export, the tutorial's closing, file properties and the
    // external text editor.
public:
    void openMergeFilesWindow();
    MergeFilesWindow *currentMergeFilesWindow() const;
    void openExcelExportWindow(const std::vector<TableView *> &tables);
    ExcelExportWindow *currentExcelExportWindow() const;
    // Whether the editor started; when it did not, the user is told.
    bool openFileInExternalTextEditor(const QString &filePath, const QString &editorSetting);
    // The external editor lives with the application; it hands the launcher down.
    using ExternalEditorLauncher
        = std::function<bool(const QString &editorSetting, const QString &filePath)>;
    static void setExternalEditorLauncher(ExternalEditorLauncher launcher);

public Q_SLOTS:
    bool onMergeFilesRequested();
    void onMergeFilesWindowClosed();
    void onExcelExportWindowClosed();
    // The import window's files are opened only while it says so.
    void onFilesImported(const QStringList &paths, const ExtensionData &parameters);
    // Its parameters and toggles are remembered and the configuration is stored.
    void onImportWindowClosing();
    void onImportWindowClosed();
    // Each shows the data-analysis panel first, then has the active pane's current table
    // compute.
    void openFileAnalysisWindow();
    void chart(int chartType);
    void columnAnalysisAllColumns();
    void columnAnalysisSelectedColumns();
    void pivotTable();

private:
    // What the tool windows offer to choose from: the open tables' files (pane order) and
    // the files below the side bar's folders.
    QStringList openTablePaths() const;
    QStringList sideBarFolderFiles() const;
    // Window-modal, resized, centred over this window and its caption coloured.
    void placeToolWindow(QWidget *window, QSize size);
    QPointer<MergeFilesWindow> mergeFilesWindow;
    QPointer<ExcelExportWindow> excelExportWindow;

    // The merge and comparison windows' copies of the settings, carrying the theme.
private:
    // A deep copy of the window's settings with the window's theme stored in it.
    Settings themedSettingsCopy() const;
    void handSettingsToToolWindows(const Settings &themed);

    // Requests the window hands to the application: a new window, the About window, the
    // system's file manager and command prompt, and the settings every window shares.
public Q_SLOTS:
    bool commandNewWindow(const QStringList &files = QStringList());
    bool commandAbout();
    bool commandToggleAutoSaveRecoverySnapshot();
    bool commandTogglePreserveEditorStateBetweenSessions();

private:
    // Flips a window setting, applies it here and announces it to the application.
    bool toggleSharedSetting(SettingType id);
    friend class TestMainWindowRequests;
    friend class TestMainWindowRetranslate;

    // The quiet period after the program's own writes reads the time through this clock, so
    // that it can be moved on without waiting for it.
public:
    using ExternalChangeClock = std::function<QDateTime()>;
    // An empty clock is the system's UTC time.
    void setExternalChangeClock(ExternalChangeClock clock)
    {
        externalChangeClock = std::move(clock);
    }

private:
    QDateTime externalChangeNow() const;
    ExternalChangeClock externalChangeClock;
    // The answer of a one-cell prompt read on the active table and, when it names a cell, acted
    // on there; the table then keeps its size and shows the main cell.
    // A target whose table would grow past the largest table size is refused and asked again.
    bool answerCellPrompt(const QString &response, void (MainWindow::*ask)(),
                          const std::function<void(TableView *, int, int)> &act,
                          bool carriesSelection = false);
    // The active table when a one-cell answer names a cell there, its highlights cleared and the
    // breadcrumbs of the chain dropped; null otherwise. With carriesSelection the selection
    // goes along to the cell, so the table must have room for all of it there.
    TableView *cellAnswerTable(const QString &response, int &row, int &col,
                               void (MainWindow::*ask)(), bool carriesSelection);
    // False after the refusal and the question asked again when reaching row and col (visible
    // indexes, -1 for none) would grow the table past the largest table size.
    bool targetWithinTableLimit(TableView *view, qint64 row, qint64 col, void (MainWindow::*ask)());
    // Shows a prompt whose typed answer is highlighted as it changes, from the empty answer on.
    template<class Answered, class Highlight>
    void presentTypedPrompt(Launcher *launcher, Answered answered, Highlight highlight);

    // The prompt protocol every launcher prompt of the window follows: presenting, breadcrumbs
    // of a chain, asking again after a rejected answer, waiting for an answer, and the names
    // of rows and columns in prompt texts.
public Q_SLOTS:
    void presentLauncher(Launcher *launcher);
    void addLauncherPrevOption(PrevOptionWidget *breadcrumb);
    void closePresentedLauncher();
    // "0", "1", ... for the chosen option; empty when dismissed, replaced or destroyed.
    QString launcherSelectOption(const QString &title, const QStringList &options,
                                 const QStringList &descriptions = QStringList());
    QString cellDataToString(const Range &range) const;

public:
    // Whether the target has a command slot the script name reaches, so that a prompt's
    // answers can be replayed under that name.
    static bool isRecordableCommand(const QObject *target, const QString &commandId);
    Launcher *presentedLauncherObject() const;
    // A launcher of the window's settings asking the question, with the description and the
    // choices when given, its height fitted to them; the caller adds the rest and presents it.
    Launcher *newPromptLauncher(const QString &question, const QString &description = QString(),
                                std::vector<OptionData> options = {}) const;
    // The prompt's own markup stays; every inserted value shows as written.
    static QString launcherMessage(const QString &format, const QStringList &values);
    // One OK box with the message, then the same question again; without askAgain the prompt
    // ends there, and a script command that opened it did not complete.
    void rejectLauncherAnswer(const QString &message, const std::function<void()> &askAgain);
    // A prompt that stays open puts back what the user typed; when its launcher is gone by
    // then it is asked again with that state.
    void restoreLauncherEditorState(Launcher *launcher, const QString &text, int selectionStart,
                                    int selectionLength, int cursorPosition,
                                    const std::function<void()> &askAgain);

private:
    friend class TestMainWindowPresentLauncher;
    void presentInHostEditor(Launcher *launcher);
    QPointer<Launcher> presentedLauncher;
    QPointer<Launcher> hostedLauncher;
    int hostPresentations = 0;

    // Places typed into prompts: the examples under the question, the readers over a table
    // (visible indexes out, user numbers where named so), and the live highlights that show
    // what an answer will hit while it is typed.
public Q_SLOTS:
    QString getCellInputInstructions();
    QString getSelectRangeInputInstructions();
    QString getSingleColumnInputInstructions(bool allow_multiple = false);
    bool parseLauncherSingleCellInput(QString response_str, TableView *target_table_view,
                                      int &row_model, int &col_model, QString &feedback_string,
                                      QString &error_string);
    bool parseLauncherSingleColumnInput(QString response_str, TableView *target_table_view,
                                        int &col_user, int &col_model, QString &feedback_string,
                                        QString &error_string);
    bool parseLauncherColumnListInput(QString response_str, TableView *target_table_view,
                                      std::vector<int> &cols_user, QString &feedback,
                                      QString &error);
    // Reads back the "Row %1" and "Column %1" texts of cellDataToString, in user numbers.
    Range stringToCellData(QString text);
    // The user column a go-to-column option ("label: name") or a typed label names; INT_MIN
    // when none.
    int getColUserFromGoToColResponseStr(QString response);
    bool highlightRangeFromUserResponse(QString text);
    bool highlightFromMainCellToUserResponse(QString text);
    bool highlightSelectRangeFromUserResponse(QString text);
    bool highlightColFromUserResponse(QString response);
    bool highlightColLineFromUserResponse(QString text);
    bool highlightRowLineFromUserResponse(QString text);
    void highlightRangeFromFilterString(QString response);

    // The navigation prompts over the active table.
    void onGoToCellPrompt();
    void onSelectFromMainCellToPrompt();
    bool onSelectFromMainCellToPromptReceived(QString response);
    void onGoToColumnByNamePrompt();
    bool onGoToColumnByNamePromptResponseReceived(QString response);
    bool onGoToColumnByNamePromptCancelled();
    bool onMoveCellContentsToPromptReceived(QString response);
    bool onMoveColContentsToPromptReceived(QString response);
    bool onMoveRowContentsToPromptReceived(QString response);
    // Opened again with the refused answer as its text, as often as the answer is refused.
    bool onSelectRangePrompt(QString text = QString());
    bool onSelectRangePromptResponseReceived(QString response);

    // The numeric preference prompts: a setting of the window or a property of the active
    // table, each asked once and read back by its receiver.
    virtual bool onSetMinNumTableColsPrompt();
    bool onSetMinNumTableColsPromptReceived(QString answer);
    virtual bool onSetMinNumTableRowsPrompt();
    bool onSetMinNumTableRowsPromptReceived(QString answer);
    virtual bool onSetNumBufferColsPrompt();
    bool onSetNumBufferColsPromptReceived(QString answer);
    virtual bool onSetNumBufferRowsPrompt();
    bool onSetNumBufferRowsPromptReceived(QString answer);
    virtual bool onSetTableFontSizePrompt();
    bool onSetTableFontSizePromptReceived(QString answer);
    virtual bool onSetTextEditorFontSizePrompt();
    bool onSetTextEditorFontSizePromptReceived(QString answer);
    virtual bool onSetNumDecimals();
    bool onSetNumDecimalsReceived(QString answer);
    virtual bool onSetNumberOfHeaderColsPrompt();
    bool onSetNumberOfHeaderColsPromptReceived(QString answer);
    virtual bool onSetNumberOfHeaderRowsPrompt();
    bool onSetNumberOfHeaderRowsPromptReceived(QString answer);
    virtual bool onSetFirstColIndexPrompt();
    bool onSetFirstColIndexPromptReceived(QString answer);
    virtual bool onSetFirstRowIndexPrompt();
    bool onSetFirstRowIndexPromptReceived(QString answer);
    virtual bool onSetDefaultColumnWidthPrompt();
    bool onSetDefaultColumnWidthPromptReceived(QString answer);
    virtual bool onSetDefaultRowHeightPrompt();
    bool onSetDefaultRowHeightPromptReceived(QString answer);
    virtual bool onSetMaxColWidthPrompt();
    bool onSetMaxColWidthPromptReceived(QString answer);
    virtual bool onSetMaxRowHeightPrompt();
    bool onSetMaxRowHeightPromptReceived(QString answer);
    virtual bool onSetMinColWidthPrompt();
    bool onSetMinColWidthPromptReceived(QString answer);
    virtual bool onSetMinRowHeightPrompt();
    bool onSetMinRowHeightPromptReceived(QString answer);
    virtual bool onSetSelectedColWidthsPrompt();
    bool onSetSelectedColWidthsPromptReceived(QString answer);
    virtual bool onSetSelectedRowHeightsPrompt();
    bool onSetSelectedRowHeightsPromptReceived(QString answer);

    // The choice preference prompts; an answer that names none of the choices changes nothing.
    virtual bool onSetBehaviorWhenFileIsChangedExternally();
    bool onSetBehaviorWhenFileIsChangedExternallyReceived(QString answer);
    virtual bool onSetDateOrderingPrompt();
    bool onSetDateOrderingPromptReceived(QString answer);
    virtual bool onSetNumberFormatPrompt();
    bool onSetNumberFormatPromptReceived(QString answer);
    virtual bool onSetFileHandlingModePrompt();
    bool onSetFileHandlingModePromptReceived(QString answer);
    virtual bool onSetUuidTypePrompt();
    bool onSetUuidTypePromptReceived(QString answer);
    virtual bool onSetTableFontPrompt();
    bool onSetTableFontPromptReceived(QString answer);
    virtual bool onSetTextEditorFontPrompt();
    bool onSetTextEditorFontPromptReceived(QString answer);
    virtual bool onSetOnlineMapPrompt();
    bool onSetOnlineMapPromptReceived(QString answer);
    bool onCustomOnlineMapPrompt(QString text = QString());
    bool onCustomOnlineMapPromptReceived(QString answer);
    virtual bool onSetSearchEnginePrompt();
    bool onSetSearchEnginePromptReceived(QString answer);
    bool onCustomSearchEnginePrompt(QString text = QString());
    bool onCustomSearchEnginePromptReceived(QString answer);

private:
    // The shared steps of the preference prompts.
    // The accepted range of a whole-number answer; a refusal names it.
    struct WholeNumberRule
    {
        int minimum;
        int maximum;
    };
    bool presentNumberPrompt(const QString &question, const QString &description,
                             bool (MainWindow::*receiver)(QString));
    bool receiveWholeNumber(const QString &answer, const WholeNumberRule &rule,
                            bool (MainWindow::*ask)(), bool clearFirst,
                            const std::function<void(int)> &apply);
    bool receiveSize(const QString &answer, const QString &message,
                     const std::function<void(TableView *view, int size)> &apply);
    bool receiveSettingNumber(const QString &answer, SettingType id, const WholeNumberRule &rule,
                              bool (MainWindow::*ask)());
    bool receiveAutoFitLimit(const QString &answer, const QString &message,
                             void (TableView::*operation)(int, const QString &),
                             const QString &undoText);
    bool receiveSelectionSize(const QString &answer, bool rows);
    bool receiveDefaultSize(const QString &answer, bool rows);
    // The application stores the change and hands it to every window, this one included.
    void announceSettingChange(SettingType id);
    bool presentChoicePrompt(const QString &question, std::vector<OptionData> choices,
                             bool (MainWindow::*receiver)(QString));
    TableView *activePaneTable() const;
    bool receiveDomainChoice(const QString &answer, SettingType id, bool (MainWindow::*askList)(),
                             bool (MainWindow::*askCustom)(QString));
    bool receiveCustomDomain(const QString &answer, SettingType id, const QString &example,
                             bool (MainWindow::*askCustom)(QString));

private:
    bool columnsAsLetters() const;
    void setPresentedFeedback(const QString &text);
    // Feedback of a parse: the description, nothing for an empty answer, else the reason.
    void showParseFeedback(const QString &text, bool ok, const QString &description,
                           const QString &error);
    // The active table when the typed text names one of its cells, with its feedback shown;
    // otherwise null, and the table's highlights are cleared.
    TableView *typedCellWithFeedback(const QString &text, int &row, int &col);

    // The command launcher and the launchers of the status-bar fields.
public Q_SLOTS:
    bool onCommandLauncher();
    bool onCommandLauncherResponseReceived(const QString &response);

public:
    // The recent choices first, then every other command available now, each once.
    std::vector<OptionData> commandLauncherOptions() const;

private:
    OptionData commandLauncherOption(const Command &command, bool perFileFromSettings,
                                     const Settings *tableSettings) const;
    bool presentOptionGroupLauncher(const QString &question, const QStringList &stableIds);

    // The file parameters of one table: asked for saving or for reading the file again.
public Q_SLOTS:
    bool commandReloadFileWithDelimiter(const QString &filepath = QString());
    bool commandReloadFileWithEncoding(const QString &filepath = QString());
    bool commandReloadFileWithParsingStandard(const QString &filepath = QString());
    virtual bool onSetDelimiterForFileSavePrompt();
    bool onSetDelimiterForFileSavePromptReceived(const QString &answer);
    virtual bool onSetEncodingForFileSavePrompt();
    bool onSetEncodingForFileSavePromptReceived(const QString &answer);
    virtual bool onSetLineEndingForFileSavePrompt();
    bool onSetLineEndingForFileSavePromptReceived(const QString &answer);
    virtual bool onSetParsingStandardForFileSavePrompt();
    bool onSetParsingStandardForFileSavePromptReceived(const QString &answer);
    virtual bool onReloadFileWithDelimiterPrompt();
    bool onReloadFileWithDelimiterPromptReceived(const QString &answer);
    virtual bool onReloadFileWithEncodingPrompt();
    bool onReloadFileWithEncodingPromptReceived(const QString &answer);
    virtual bool onReloadFileWithParsingStandardPrompt();
    bool onReloadFileWithParsingStandardPromptReceived(const QString &answer);

private:
    bool presentFileParameterPrompt(const QString &question, const QString &description,
                                    std::vector<OptionData> options,
                                    bool (MainWindow::*receiver)(const QString &));
    bool presentDelimiterPrompt(bool (MainWindow::*receiver)(const QString &));
    bool presentParsingStandardPrompt(bool (MainWindow::*receiver)(const QString &));
    // Clears the breadcrumbs every answer ends, and names the table the answer is for.
    TableView *fileParameterTarget();

    // The column lookup wizard: seven steps that copy the values of a source table's columns
    // into a destination table by a key column. Its answers live in the members below from
    // step to step, and stay after the wizard ends.
public:
    QString lookupFromFilePath;
    QString lookupToFilePath;
    QPointer<TableView> lookupFromView;
    QPointer<TableView> lookupToView;
    int lookupFromKeyCol = 0;
    std::vector<int> lookupFromValueCols;
    int lookupToKeyCol = 0;
    int lookupToValueCol = 0;
    QString lookupFromKeyColAnswer;
    QString lookupFromValueColsAnswer;
    QString lookupToKeyColAnswer;
    QString lookupToValueColAnswer;
    QString lookupFromValueColsText;
    bool lookupInsertNewColumns = false;
    QString lookupMismatchValue;
    bool lookupFromKeyColActive = false;
    bool lookupFromValueColsActive = false;
    bool lookupToKeyColActive = false;
    bool lookupToValueColActive = false;
    bool runColumnLookup();
    friend class TestPromptsLookup;

public Q_SLOTS:
    void lookupClearVariables();
    void lookupClearHighlights();
    void lookupHighlightSelection(TableView *view);
    bool highlightColFromString(QString col_str, TableView *view);
    bool onColumnLookupFromFilePrompt();
    bool onColumnLookupFromFilePromptReceived(QString response);
    bool onColumnLookupFromKeyColPrompt();
    bool onColumnLookupFromKeyColPromptEdited(QString text);
    bool onColumnLookupFromKeyColPromptReceived(QString response);
    bool onColumnLookupFromValueColsPrompt();
    bool onColumnLookupFromValueColsPromptEdited(QString text);
    bool onColumnLookupFromValueColsPromptReceived(QString response);
    bool onColumnLookupToFilePrompt();
    bool onColumnLookupToFilePromptReceived(QString response);
    bool onColumnLookupToKeyColPrompt();
    bool onColumnLookupToKeyColPromptEdited(QString text);
    bool onColumnLookupToKeyColPromptReceived(QString response);
    bool onColumnLookupToValueColPrompt();
    bool onColumnLookupToValueColPromptEdited(QString text);
    bool onColumnLookupToValueColPromptReceived(QString response);
    bool onColumnLookupInsertNewColsPrompt();
    bool onColumnLookupInsertNewColsPromptReceived(QString response);
    bool onColumnLookupHandleMismatchesPrompt();
    bool onColumnLookupHandleMismatchesPromptReceived(QString response);

private:
    // Shared by the steps of the wizard.
    void lookupBeginStep();
    Launcher *lookupStepLauncher(const QString &prompt, const QString &description);
    void lookupLeaveBreadcrumb(const QString &prompt, const QString &answer,
                               bool (MainWindow::*step)());
    std::vector<OptionData> lookupFileOptions() const;
    // The table of a file answer; null, after telling the user, when the file did not open.
    TableView *lookupTableForFileAnswer(const QString &response, QString &path);
    // A single column typed into a step, else the main cell's column for an empty answer;
    // false for a text that names no column.
    bool lookupColumnAnswer(const QString &response, TableView *view, int &colUser);
    std::vector<int> lookupAllColumnsButKey() const;
    void lookupSetEditor(const QString &text);

    // Setting toggles: the window's own settings, which the window then applies, and one
    // table's header, auto-fit and BOM settings.
public Q_SLOTS:
    bool commandToggleAutoSuggestWhenEditing();
    bool commandToggleCaseSensitiveSorting();
    bool commandToggleDetectImportedFileTypeUponOpeningFile();
    bool commandToggleEnableCheckForUpdates();
    bool commandToggleFadeOutsideOfDataRegion();
    bool commandToggleHighlightMainSelectedCellsColumn();
    bool commandToggleHighlightMainSelectedCellsRow();
    bool commandToggleIgnoreTableTransposeWhenSaving();
    bool commandToggleLetCellEditorPanelConsumeNavigationKeystrokes();
    bool commandToggleRemoveExtraneousRowsColumnsOnFileSave();
    bool commandToggleRepresentColumnsAsLetters();
    bool commandToggleRetainSortAndFiltersUponFileRefresh();
    bool commandToggleSaveAfterEachEdit();
    bool commandToggleSaveWithTrailingDelimiters();
    bool commandToggleShadeEveryOtherColumn();
    bool commandToggleShadeEveryOtherRow();
    bool commandToggleShowColumnLabels();
    bool commandToggleShowRowLabels();
    bool commandToggleShowWhiteSpace();
    bool commandToggleSnapToColumnAfterScrolling();
    bool commandToggleSnapToRowAfterScrolling();
    bool commandToggleSuppressAutoFitWarnings();
    bool commandToggleSyncPanes();
    bool commandToggleAutoFitColumnWidth(const QString &filepath = QString());
    bool commandToggleAutoFitRowHeight(const QString &filepath = QString());
    bool commandToggleFreezeHeaderColumns(const QString &filepath = QString());
    bool commandToggleFreezeHeaderRows(const QString &filepath = QString());
    bool commandToggleHighlightHeaderColumns(const QString &filepath = QString());
    bool commandToggleHighlightHeaderRows(const QString &filepath = QString());
    bool commandToggleFreezeHeaderRowsAndColumns(const QString &filepath = QString());
    bool commandToggleWriteBom(const QString &filepath = QString());

private:
    // Flips the window's setting and applies the window's settings, without animation.
    bool toggleWindowSetting(SettingType id);
    bool toggleTableSetting(const QString &filepath, SettingType id,
                            void (TableView::*setter)(bool, bool));

    // Set commands: prompts that ask for the value, one-step choices, the external editor and
    // the header counts taken from the main cell.
public Q_SLOTS:
    bool commandSetDateOrdering(const QString &filepath = QString());
    bool commandSetDelimiterForFileSave(const QString &filepath = QString());
    bool commandSetEncodingForFileSave(const QString &filepath = QString());
    bool commandSetLineEndingForFileSave(const QString &filepath = QString());
    bool commandSetParsingStandardForFileSave(const QString &filepath = QString());
    bool commandSetFileHandlingMode(const QString &filepath = QString());
    bool commandSetFirstColumnIndex(const QString &filepath = QString());
    bool commandSetFirstRowIndex(const QString &filepath = QString());
    bool commandSetMaximumColumnWidthForAutoFit(const QString &filepath = QString());
    bool commandSetMaximumRowHeightForAutoFit(const QString &filepath = QString());
    bool commandSetMinimumColumnWidthForAutoFit(const QString &filepath = QString());
    bool commandSetMinimumRowHeightForAutoFit(const QString &filepath = QString());
    bool commandSetNumberFormat(const QString &filepath = QString());
    bool commandSetNumberOfDecimals(const QString &filepath = QString());
    bool commandSetNumberOfHeaderColumns(const QString &filepath = QString());
    bool commandSetNumberOfHeaderRows(const QString &filepath = QString());
    bool commandSetSelectedColumnWidths(const QString &filepath = QString());
    bool commandSetSelectedRowHeights(const QString &filepath = QString());
    bool commandSetBehaviorWhenFileIsChangedExternally();
    bool commandSetDefaultColumnWidth();
    bool commandSetDefaultRowHeight();
    bool commandSetLanguage();
    bool commandSetMinimumNumberOfTableColumns();
    bool commandSetMinimumNumberOfTableRows();
    bool commandSetNumberOfBufferColumns();
    bool commandSetNumberOfBufferRows();
    bool commandSetOnlineMap();
    bool commandSetSearchEngine();
    bool commandSetTableFont();
    bool commandSetTableFontSize();
    bool commandSetTextEditorFont();
    bool commandSetTextEditorFontSize();
    bool commandSetTheme();
    bool commandSetUuidType();
    bool commandSetDefaultLightTheme();
    bool commandSetDefaultDarkTheme();
    bool commandSetBomPolicyForExistingUnicodeFiles();
    bool commandSetBomPolicyForNewUtf8Files();
    bool commandSetBomPolicyForNewUtf16AndUtf32Files();
    bool commandSetConsolePanelPlacement();
    bool commandSetDataAnalysisPanelPlacement();
    bool commandSetTextEditorPanelPlacement();
    // False when no file was chosen; the old path stays.
    bool commandSetExternalTextEditor();
    bool commandSetHeaderRowsToSelectedRow(const QString &filepath = QString());
    bool commandSetHeaderColumnsToSelectedColumn(const QString &filepath = QString());
    bool commandSetHeadersToSelectedCell(const QString &filepath = QString());

    // Theme and language prompts.
    bool onSetThemePrompt();
    // A preview applies the theme without storing it; false once no preview is active.
    bool onSetThemePromptSelectionChanged(QString themeName);
    // False, with nothing stored, for a name that is no theme.
    bool onSetThemePromptReceived(QString themeName);
    // For DEFAULT_LIGHT_THEME_SETTING or DEFAULT_DARK_THEME_SETTING.
    bool onSetDefaultThemePrompt(SettingType settingId);
    bool onSetLanguagePrompt();
    bool onSetLanguagePromptReceived(QString languageName);

private:
    // One question with fixed choices, each answering with its untranslated word.
    using ChoiceReceiver = std::function<void(const QString &answer)>;
    bool presentChoiceLauncher(const QString &question,
                               const std::vector<std::pair<QString, QString>> &choices,
                               const ChoiceReceiver &receive);
    bool presentChoiceLauncher(const QString &question, std::vector<OptionData> options,
                               const ChoiceReceiver &receive);
    bool openTablePrompt(const QString &filepath, bool (MainWindow::*prompt)());
    bool setHeadersFromMainCell(const QString &filepath, bool rows, bool columns);
    // Whether the name, in any case and with blanks around it, is a built-in theme or a custom
    // theme of the window's settings; "System" only when allowed.
    bool isKnownThemeName(const QString &name, bool allowSystem) const;

    // From the theme prompt's opening until its answer or its launcher's end.
    bool themePreviewActive = false;
    Theme themeBeforePreview;
    friend class TestSlotsSettings;
    friend class TestPromptsTheme;
};
