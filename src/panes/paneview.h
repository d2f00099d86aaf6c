#pragma once

#include "commands/command.h"
#include "core/context.h"
#include "core/range.h"
#include "panes/panels/celleditorpanel.h"
#include "panes/tablestacklayout.h"
#include "settings/settings.h"
#include "table/model/rangesize.h"
#include "ui/theme.h"

#include <QHash>
#include <QList>
#include <QMap>
#include <QMetaObject>
#include <QPointer>
#include <QVariant>
#include <QWidget>

class AbstractTableView;
class CommandTable;
class Launcher;
class PrevOptionWidget;
class QKeyEvent;
class QLabel;
class QPushButton;
class QSplitter;
class QStackedLayout;
class QTimer;
class QVariantAnimation;
class TabBar;
class TableView;

// One pane of the window: its tables stacked so that one shows at a time, the tab strip above
// them and the cell editor panel below. The window listens to the pane, and the pane relays
// the signals of whichever table is current, so switching tabs never rewires the window. The
// pane also answers each table's load and save reports, so the loader goes on only once the
// pane has taken them.
class PaneView : public QWidget
{
    Q_OBJECT
    Q_MOC_INCLUDE("table/view/tableview.h")
    Q_MOC_INCLUDE("panes/tabs/tabbar.h")

public:
    PaneView(const CommandTable &commands, QWidget *parent = nullptr);
    // A pane without the window's commands: its menus show the built-in names.
    explicit PaneView(QWidget *parent = nullptr);
    ~PaneView() override;

    // The view joins the stack; the first one also becomes current, since a window has no
    // other table to show it.
    bool addTableView(TableView *view);
    // Takes the view out of the stack and the tab strip and cuts every connection between it
    // and the pane; the view is not deleted and no other one is made current.
    bool removeTableView(TableView *view);
    bool setCurrentTableView(TableView *view);
    TableView *currentTableView() const;
    int tableViewCount() const;
    // Negative when the pane does not hold the view.
    int indexOfTableView(const TableView *view) const;
    QList<TableView *> tableViews() const;
    // The first table whose file has the same absolute path, or the same canonical path when
    // the file exists; tables without a file never match.
    TableView *tableViewForFilePath(const QString &path) const;

    QStackedLayout *stackedLayout() const { return tableStack; }
    TabBar *tabBar() const { return tabs; }
    CellEditorPanel *cellEditorPanel() const { return panel; }
    bool isCellEditorPanelShown() const { return context & CELL_EDITOR_PANEL_CONTEXT; }
    QWidget *contentWidget() const { return contentArea; }
    QSplitter *splitter() const { return contentSplitter; }
    Launcher *hostedLauncher() const;
    int tabBarFixedHeight() const { return tabBarHeight; }
    Context contextWord() const { return context; }

    // Hands the window's context word to the current view, with the panel's bit while shown.
    void setContext(Context word);
    void setSettings(const Settings &newSettings, const Theme &newTheme);
    void setTheme(const Theme &newTheme);
    const Settings &settings() const { return paneSettings; }
    const Theme &theme() const { return paneTheme; }
    void setTabBarHeight(int height);
    void applyTabBarHeight();
    // Opens the panel to the height it last had, or closes it; the wish is kept in the
    // pane's settings.
    void showCellEditorPanel(bool show, bool animated = false);
    void setCellEditorPanelOpenHeight(int height);
    int cellEditorPanelOpenHeightValue() const { return cellEditorPanelOpenHeight; }
    // Puts the main cell's text of that generation into the panel: at once up to
    // maxWholeCellText characters, else a chunk now and one per event-loop turn. A generation
    // that is no longer the newest does nothing.
    void startCellEditorPanelLoad(int generation);
    int currentCellTextGeneration() const { return cellTextGeneration; }
    bool isChunkedCellEditorPanelLoadActive() const { return chunkedLoadActive; }
    static constexpr int maxWholeCellText = 65536;
    static constexpr int cellTextChunkSize = 16384;

    // The label over a table that is loading or saving; null when the table is doing neither.
    QLabel *progressLabelFor(const TableView *view) const;
    QLabel *visibleProgressLabelWidget() const { return visibleProgressLabel; }
    // A short message over the table area for a few seconds; a new one restarts the time.
    void showTransientMessage(const QString &text);
    QLabel *transientMessageWidget() const { return transientMessageLabel; }
    QTimer *transientMessageTimerObject() const { return transientMessageTimer; }
    static constexpr int transientMessageMilliseconds = 3000;
    // Every pane but the window's active one lies under a faint cover.
    void setActive(bool isActive);
    bool isActive() const { return active; }
    QWidget *dimmingOverlayWidget() const { return dimmingOverlay; }

    // The surface the window lays over a pane without tables: logo and command buttons.
    void setWelcomeSurfaceVisible(bool visible);
    void setWelcomeCommandsHidden(bool hidden);
    bool isWelcomeSurfaceVisible() const;
    QWidget *welcomeSurfaceWidget() const { return welcomeSurface; }
    // The colour the panel marks white space in: a blend of the text colour and the main
    // cell's colour.
    QColor whiteSpaceColor() const;

Q_SIGNALS:
    void addContextSignal(Context bits);
    void removeContextSignal(Context bits);
    // Declared for the window; the pane handles the launcher's end itself.
    void launcherDestroyedSignal();
    void tableSizeChangedSignal(int num_raw_rows, int num_raw_cols, int num_model_rows,
                                int num_model_cols);
    void selectionSizeChangedSignal(RangeSize selection_size);
    void selectionChangedSignal(TableView *table_view);
    void selectionExpandingSignal(AbstractTableView *view);
    void mainCellChangedSignal(Range main_cell);
    void mainCellLengthChangedSignal(int cell_length);
    void loadFinishedSignal(TableView *table_view);
    void paneActivatedSignal();
    // Declared for the window; tab drops arrive through the tab strip's own signal.
    void tabDroppedOnPaneSignal(TableView *view, TabBar *source);
    void welcomeNewFileCommandSignal();
    void welcomeOpenFileCommandSignal();
    void welcomeOpenFolderCommandSignal();
    void welcomeCommandLauncherCommandSignal();
    void welcomeDocumentationCommandSignal();
    void welcomeSurfaceVisibilityChangedSignal();

public Q_SLOTS:
    void onLauncherDestroyed();
    void onMainCellChanged(Range main_cell);
    void onMainCellEditCursorChanged(int position, int anchor);
    void onStartOffCellEdit(bool blank, bool move_cursor_to_end);
    void onStartOffCellEdit(bool blank, QKeyEvent *event);
    void onCellEditorPanelTextChanged();
    void syncCellEditorPanelCursor();
    void onEditingFinished();
    void onNextRowWithColumnReset();
    void onNextColumnWithColumnReset();
    void onPreviousColumnWithColumnReset();
    void onCellEditorPanelFocusIn();
    void onCellEditorPanelFocusOut();
    void onCellEditorPanelInitialCursorPosition(int position);
    void setCellEditorPanelHeightSlot(QVariant height_var);
    void clearPrevOptionList();
    void onCloseLauncherAggresively();
    void onTabIndexChanged(TableView *view);
    void onStartProgressUpdate();
    void onLoadProgressUpdate(int curr_num_reports, int num_total_reports, int filesize_mb);
    void onLoadFinished();
    void onStartSaveProgressUpdate();
    void onSaveProgressUpdate(int curr_num_reports, int num_total_reports, int filesize_mb);
    void onSaveFinished(QString filepath);
    void onCellEditorPanelChunkTimeout();
    void onCellEditorPanelScrollBarUserAction();
    void onCellEditorPanelScrollBarMoved(int value);
    void onCellEditorPanelScrollBarActionTriggered(int action);
    void onPrevOptionGoHere();

protected:
    bool eventFilter(QObject *object, QEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    // The pane's own context bits: announced to the window and, as the window's word would
    // bring them back, handed to the current table at once.
    void addOwnContext(Context bits);
    void removeOwnContext(Context bits);

    // Cell editor binding
    void appendCellEditorPanelChunk();
    void finishCellEditorPanelLoad();
    void cancelCellEditorPanelLoad();
    void stopChunkedCellEditorPanelLoad();
    void applyPendingCellEditorPanelCursor();
    void setPendingCellEditorPanelCursor(int position, int anchor);
    // Moves the panel's scroll bar to its end or its start without counting as the user's.
    void scrollCellEditorPanel(bool toEnd);
    void noteUserScrolling();
    void beginOffCellEdit(bool blank, bool moveToEnd, QKeyEvent *event);
    void onCellEditorPanelHandleReleased();

    // The interface font at that size over the screen's scale, never below smallest points.
    QFont scaledUiFont(int points, int smallest) const;

    // Overlays
    QLabel *takeOrMakeProgressLabel(TableView *view, const QString &text);
    void dropProgressLabel(TableView *view);
    // After its load or save a current table is ready for commands again.
    void announceReadyIfCurrent(TableView *view);
    void setProgressText(TableView *view, const QString &format, int current, int total);
    void updateDimmingOverlayStyle();
    void updateDimmingOverlayGeometry();

    // Welcome surface
    void createWelcomeSurface();
    QPushButton *createWelcomeCommandButton(const QString &text, const Command &command);
    // Waits for the surface's show while it is hidden: a theme change reaches every pane.
    void updateWelcomeSurfaceStyle();
    void applyWelcomeSurfaceStyle();
    void fitWelcomeSurface();

    void updateEmptyState();
    void connectRelays(TableView *view);
    void disconnectAll(QList<QMetaObject::Connection> &connections);
    void moveToEnd();
    // The reporting table of a progress slot.
    TableView *reportingView() const;

    TabBar *tabs = nullptr;
    QWidget *contentArea = nullptr;
    TableStackLayout *tableStack = nullptr;
    QPointer<TableView> current;
    QSplitter *contentSplitter = nullptr;
    QPointer<Launcher> launcher;
    QPointer<QWidget> launcherFocusReturn;
    CellEditorPanel *panel = nullptr;
    int cellEditorPanelOpenHeight = 80;
    int tabBarHeight = 28;
    bool columnLookupActive = false;
    bool active = false;
    QWidget *dimmingOverlay = nullptr;
    QWidget *welcomeSurface = nullptr;
    QWidget *welcomeContent = nullptr;
    QLabel *welcomeLogo = nullptr;
    QWidget *welcomeCommands = nullptr;
    bool welcomeCommandsHidden = false;
    bool welcomeStylePending = false;
    Command newFileCommand;
    Command openFileCommand;
    Command openFolderCommand;
    Command commandLauncherCommand;
    Command documentationCommand;
    QVariantAnimation *cellEditorPanelHeightAnimation = nullptr;
    QTimer *chunkTimer = nullptr;
    QString pendingCellText;
    int cellTextGeneration = 0;
    int loadedCellTextGeneration = 0;
    int chunkOffset = 0;
    bool chunkedLoadActive = false;
    bool savedUndoRedoEnabled = true;
    bool userScrolledDuringLoad = false;
    bool programmaticScroll = false;
    bool keepCursorAtEnd = false;
    int pendingCursorPosition = -1;
    int pendingCursorAnchor = -1;
    int pendingCursorGeneration = -1;
    QMap<TableView *, QLabel *> progressLabels;
    QLabel *visibleProgressLabel = nullptr;
    QLabel *transientMessageLabel = nullptr;
    QTimer *transientMessageTimer = nullptr;
    Settings paneSettings;
    Theme paneTheme;
    Context context = 0;

    // Every connection made to a view, so taking the view out cuts exactly these: the load
    // and save reports of each view and the relays of the current one.
    QHash<const TableView *, QList<QMetaObject::Connection>> progressConnections;
    QHash<const TableView *, QList<QMetaObject::Connection>> saveConnections;
    QList<QMetaObject::Connection> relayConnections;

    // Launcher host: the launcher and the breadcrumbs of a multi-step prompt over the table.
public:
    // Closes a launcher already hosted, keeping the breadcrumbs.
    void setLauncher(Launcher *newLauncher);
    void closeLauncher();
    void addPrevOptionWidget(PrevOptionWidget *widget);
    QList<PrevOptionWidget *> prevOptionList() const;
    // Takes the focus when the hosted launcher goes, instead of this pane's own table.
    void setLauncherFocusReturn(QWidget *widget);
    void setColumnLookupActive(bool on);
    bool isColumnLookupActive() const { return columnLookupActive; }

public Q_SLOTS:
    void layoutLauncher();

private:
    // The widget the window named, else the current table, else the pane; forget clears the
    // window's choice.
    void handBackFocus(bool forget);
    // Launchers still closing die with the pane; they must not call into it then.
    void releaseLaunchers();
    // A prompt reads the current table when it is answered, so it ends before the user makes
    // another table current, unless its own answer or step is what changes the table. True
    // when it ended.
    bool endLauncherBeforeTableChange();
    // While a breadcrumb's step is brought back, which may switch to the table it was about.
    bool reopeningStep = false;
    // The hosted launcher as its destroyed() signal names it.
    QObject *hostedLauncherObject = nullptr;
    QList<QPointer<PrevOptionWidget>> prevOptionWidgets;
};
