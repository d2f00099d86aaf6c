#pragma once

#include "core/extensiondata.h"
#include "core/fileparams.h"
#include "core/filterdata.h"
#include "core/findreplacequery.h"
#include "core/sortkeytypes.h"
#include "core/utilities_datetime.h"
#include "panes/analysispanel/dataanalysispanelwidget.h"
#include "recovery/recoveryviewinterface.h"
#include "settings/settings.h"
#include "settings/settingtype.h"
#include "table/document/sortkey.h"
#include "table/document/tabledatarecords.h"
#include "table/model/rangesize.h"
#include "table/model/tablemodelrecords.h"
#include "table/undo/resizerowscolsstate.h"
#include "table/view/abstracttableview.h"

#include <QColor>
#include <QFont>
#include <QJsonObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <QUrl>

#include <functional>
#include <map>
#include <optional>
#include <utility>
#include <vector>

class FrozenTableView;
class MultiCellEditSession;
class HeaderView;
class ScrollAreaBottomRightCornerWidget;
class TLCornerButton;
class QAbstractItemDelegate;
class QuickEdit;
class TableDelegate;
class ColumnFitMeasure;
class QUndoCommand;
class QUndoStack;
class RecoveryManager;
class SectionFeed;
class TableUndoCommand;
struct PreparePasteCellsParams;
class TableViewHostInterface;
class UndoPusher;

// The grid of one open table and the owner of what the table needs on the user-interface side:
// its model, undo history, recovery manager and frozen header panes. Panes, the main window and
// panels connect only to the view, which relays the model's signals under its own name.
class TableView : public AbstractTableView, public RecoveryViewInterface
{
    Q_OBJECT
    Q_PROPERTY(QColor mainCellColor READ mainCellColor WRITE setMainCellColor)
    Q_PROPERTY(QColor selectedCellColor READ selectedCellColor WRITE setSelectedCellColor)
    Q_PROPERTY(QColor highlightedCellColor READ highlightedCellColor WRITE setHighlightedCellColor)
    Q_PROPERTY(QColor highlightedCellShade1Color READ highlightedCellShade1Color WRITE
                   setHighlightedCellShade1Color)
    Q_PROPERTY(QColor highlightedCellShade2Color READ highlightedCellShade2Color WRITE
                   setHighlightedCellShade2Color)
    Q_PROPERTY(QColor headerCellColor READ headerCellColor WRITE setHeaderCellColor)
    Q_PROPERTY(QColor highlightedSectionColor READ highlightedSectionColor WRITE
                   setHighlightedSectionColor)
    Q_PROPERTY(
        QColor headerCellShade1Color READ headerCellShade1Color WRITE setHeaderCellShade1Color)
    Q_PROPERTY(
        QColor headerCellShade2Color READ headerCellShade2Color WRITE setHeaderCellShade2Color)
    Q_PROPERTY(QColor cellColor READ cellColor WRITE setCellColor)
    Q_PROPERTY(QColor outsideDataRegionCellColor READ outsideDataRegionCellColor WRITE
                   setOutsideDataRegionCellColor)
    Q_PROPERTY(QColor outsideDataRegionHeaderCellColor READ outsideDataRegionHeaderCellColor WRITE
                   setOutsideDataRegionHeaderCellColor)
    Q_PROPERTY(QColor cellShade1Color READ cellShade1Color WRITE setCellShade1Color)
    Q_PROPERTY(QColor cellShade2Color READ cellShade2Color WRITE setCellShade2Color)
    Q_PROPERTY(
        QColor mainCellEmanationColor READ mainCellEmanationColor WRITE setMainCellEmanationColor)
    Q_PROPERTY(
        int mainCellEmanationAlpha READ mainCellEmanationAlpha WRITE setMainCellEmanationAlpha)
    Q_PROPERTY(QColor highlightedCellTextColor READ highlightedCellTextColor WRITE
                   setHighlightedCellTextColor)
    Q_PROPERTY(QColor headerCellTextColor READ headerCellTextColor WRITE setHeaderCellTextColor)
    Q_PROPERTY(QColor textColor READ textColor WRITE setTextColor)
    Q_PROPERTY(
        QColor editorBackgroundColor READ editorBackgroundColor WRITE setEditorBackgroundColor)
    Q_PROPERTY(QColor editorBorderColor READ editorBorderColor WRITE setEditorBorderColor)

public:
    explicit TableView(QWidget *parent = nullptr);
    ~TableView() override;

    // A big table's end frees one view's sections at a time: each view keeps one header
    // section per row, and freeing all four views' at once stops the window. The first step
    // cuts the table off (its signals, timers, recovery manager, history); the panes let go
    // of the model and their sections one per step, then the grid with the model deleted,
    // then the grid's sections (views of fewer sections than setFreshHeadersFrom gives keep
    // theirs until the widget goes). True once nothing is left but the widget itself. The
    // destructor runs whatever steps are left.
    bool endStep();
    bool isEnding() const { return endStage > 0; }
    // Takes a table whose tab closed and ends it over turns of the event loop (LoopTurns),
    // then deletes it; a table of fewer rows and columns than setEndInTurnsFrom gives (a
    // million by default) is deleted at once, as its whole end is shorter than a turn and
    // whatever closes with it closes now. A table whose parent goes first goes with it.
    static void endInTurns(TableView *view);
    // The bounds return the one they replace: the header sections of one view from which its
    // end frees them in a step of their own, and the rows and columns of a closed table from
    // which it ends over turns.
    static qint64 setFreshHeadersFrom(qint64 sections);
    static qint64 setEndInTurnsFrom(qint64 lines);

    // Replaces QTableView::setModel: wiring, recovery manager, panes, header counts, selection.
    void setModel(TableModel *model);
    void setItemDelegate(QAbstractItemDelegate *delegate);
    void connectDelegateSignals(QAbstractItemDelegate *delegate);
    void applyWhiteSpaceDisplay();
    QString fileDirectory() const;
    bool hasFilePath() const;

    void moveSelectionRelative(int rows, int cols) override;
    void moveSelection(int row, int col) override;
    void setContext(Context word) override;
    void setCommands(const CommandTable &table) override;
    void setHighlightedRows(std::vector<int> rows) override;
    void setHighlightedColumns(std::vector<int> cols) override;
    void clearHighlightedRows() override;
    void clearHighlightedColumns() override;
    void setHighlightedRanges(RangeVector ranges) override;
    void setHighlightedRange(Range range) override;
    void clearHighlightedRanges() override;
    void setCellEditorPanelConsumesNavKeys(bool consumes) override;
    void setUuidType(UuidType type) override;
    void refresh() override;
    void deleteCells() override;
    void removeCellEditorPanelCursor();

    FrozenTableView *topFrozenPane() const { return topPane; }
    FrozenTableView *leftFrozenPane() const { return leftPane; }
    FrozenTableView *cornerFrozenPane() const { return cornerPane; }
    RecoveryManager *recovery() const { return recoveryManager; }
    // What the recovery manager reads of this view.
    int recoveryUndoIndex() const override;
    int recoveryUndoCount() const override;
    bool isRecoveryUndoGroupOpen() const override;
    bool isRecoveryCellEditActive() const override;
    bool isRecoveryPreviewMode() const override { return isPreviewMode(); }
    QWidget *recoveryDialogParent() const override { return window(); }
    TableModel *recoveryModel() const override { return tableModel(); }
    RecoveryManager *recoveryViewManager() const override { return recoveryManager; }
    void setFileHandlingMode(FileHandlingModeType mode) override
    {
        setFileHandlingMode(mode, true);
    }
    int numHeaderRows() const { return headerRows; }
    int numHeaderCols() const { return headerCols; }
    bool freezeHeaderRows = true;
    bool freezeHeaderCols = true;
    void updateFrozenViewsVisibility();

    // Undo history and modified state
    bool pushUndoCommand(TableUndoCommand *command);
    void undo(bool nested = false);
    void redo(bool nested = false);
    void beginUndoGroup(const QString &text);
    void endUndoGroup(bool rollback);
    void beginMacroRecording();
    void stopMacroRecording();
    void recordSelectionForMacro(bool force);
    void updateMacroSelectionBaseline();
    QString undoStackSignature() const override;
    static QString commandSignature(const QUndoCommand *command);
    bool isUndoStackClean() const override;
    void refreshCleanState();
    void clearUndoStack();
    void onSyncedWithFile();
    void setSynced() override;
    void setUnsaved() override;
    QUndoStack *undoHistory() const;
    UndoPusher *undoPusher() const { return pusher; }
    int openUndoGroupCount() const;
    bool groupCommandCancelled() const;
    bool lastAnnouncedClean() const { return lastCleanState; }
    // Per-file settings the clean rule reads.
    FileHandlingModeType fileHandlingMode = EDIT;
    bool saveAfterEachEdit = false;
    bool autoSaveFailed = false;
    FindReplaceQuery findReplaceQuery;

    // Colour properties
    QColor mainCellColor() const;
    QColor selectedCellColor() const;
    QColor highlightedCellColor() const;
    QColor highlightedCellShade1Color() const;
    QColor highlightedCellShade2Color() const;
    QColor headerCellColor() const;
    QColor highlightedSectionColor() const { return viewHighlightedSectionColor; }
    QColor headerCellShade1Color() const;
    QColor headerCellShade2Color() const;
    QColor cellColor() const;
    QColor outsideDataRegionCellColor() const { return viewOutsideDataRegionCellColor; }
    QColor outsideDataRegionHeaderCellColor() const { return viewOutsideDataRegionHeaderCellColor; }
    QColor cellShade1Color() const;
    QColor cellShade2Color() const;
    QColor mainCellEmanationColor() const;
    int mainCellEmanationAlpha() const;
    QColor highlightedCellTextColor() const;
    QColor headerCellTextColor() const { return viewHeaderCellTextColor; }
    QColor textColor() const;
    QColor editorBackgroundColor() const { return viewEditorBackgroundColor; }
    QColor editorBorderColor() const { return viewEditorBorderColor; }
    void setMainCellColor(const QColor &color);
    void setSelectedCellColor(const QColor &color);
    void setHighlightedCellColor(const QColor &color);
    void setHighlightedCellShade1Color(const QColor &color);
    void setHighlightedCellShade2Color(const QColor &color);
    void setHeaderCellColor(const QColor &color);
    void setHighlightedSectionColor(const QColor &color);
    void setHeaderCellShade1Color(const QColor &color);
    void setHeaderCellShade2Color(const QColor &color);
    void setCellColor(const QColor &color);
    void setOutsideDataRegionCellColor(const QColor &color);
    void setOutsideDataRegionHeaderCellColor(const QColor &color);
    void setCellShade1Color(const QColor &color);
    void setCellShade2Color(const QColor &color);
    void setMainCellEmanationColor(const QColor &color);
    void setMainCellEmanationAlpha(int alpha);
    void setHighlightedCellTextColor(const QColor &color);
    void setHeaderCellTextColor(const QColor &color);
    void setTextColor(const QColor &color);
    void setEditorBackgroundColor(const QColor &color);
    void setEditorBorderColor(const QColor &color);

public Q_SLOTS:
    void onUndoStackIndexChanged(int index);
    void onSelectionChanged();
    void updateHeaderViewports();

    // Declared for the parts of the view that come later; they do nothing yet.
    void startEditing(bool typed);
    void startEditing(bool typed, QKeyEvent *event);
    void stopEditing();
    void onDataChanged(RangeVector ranges);
    void onMoveCellContentsAbsolute(RangeVector ranges, Range mainCell, int row, int col);
    void scroll(Direction direction, bool moveSelection);
    void scrollToMainCell(bool horizontal, bool vertical);
    void scrollToRow(int row, bool center, bool force);
    void scrollToCol(int col, bool center, bool force);
    void placeCellEditorPanelMirror();
    void onScrollBarValueChanged();
    void onScrollBarReleased();
    void onWheelSnapTimerStopped();
    void moveSelectionRelativeSlot(int rows, int cols);
    void columnResized(int col, int oldWidth, int newWidth);
    void rowResized(int row, int oldHeight, int newHeight);
    void frozenRowResized(int row, int oldHeight, int newHeight);
    void frozenColResized(int col, int oldWidth, int newWidth);
    void setVerticalFrozenHeight();
    void enforceAutoFitRowHeight();
    void enforceAutoFitRowHeights(std::vector<int> rows);
    void enforceAutoFitColWidth();
    void enforceAutoFitColWidths(std::vector<int> cols);
    void resizeCols(std::vector<int> cols, std::vector<int> widths);
    void columnsInserted(const QModelIndex &parent, int first, int last);
    void onSaveStarted(QString path);
    void onSaveFinished(QString path);
    void onAutoSaveFailed(QString path, QString reason);
    void refreshHeaders(Axis axis);
    void onNewPendingSelectionCorner(Range corner);
    void toggleTranspose();
    void setDelimiter(QString delimiter);
    void setLineEnding(LineEndingType lineEnding);
    void setEncoding(EncodingType encoding);
    void setParsingStandard(ParsingStandard standard);
    void setWriteBom(bool writeBom) override;
    void updateFindReplaceMatches();
    void onCellEditorCreated(QWidget *editor);
    void onCellTextEdited(QString text);
    void onCellEditorFocusOut(QWidget *editor);
    void onCellEditingFinished();
    void onPageNavigationRequested(int key, Qt::KeyboardModifiers modifiers);
    void onHorizontalSectionClicked(int col);
    void onHorizontalSectionDoubleClicked(int col);
    void onHorizontalSectionHandleDoubleClicked(int col);
    void onHorizontalSectionCtrlClicked(int col);
    void onHorizontalSectionShiftClicked(int col);
    void onHorizontalSectionRightClicked(int col);
    void onHorizontalSectionEntered(int col);
    void onHorizontalMouseReleased();
    void onHorizontalGeometryChanged();
    void onVerticalSectionClicked(int row);
    void onVerticalSectionDoubleClicked(int row);
    void onVerticalSectionHandleDoubleClicked(int row);
    void onVerticalSectionCtrlClicked(int row);
    void onVerticalSectionShiftClicked(int row);
    void onVerticalSectionRightClicked(int row);
    void onVerticalSectionEntered(int row);
    void onVerticalMouseReleased();
    void onVerticalGeometryChanged();
    void onShowHiddenSectionsInHeaderGap(Axis axis, int before, int after);
    void onRemoveColumnFilterRequested(int col);
    void onArrayDragStart(Axis axis, int section);
    void onArrayDragStop(Axis axis, int section);
    void selectCol(int col);
    void selectRow(int row);

Q_SIGNALS:
    void editorSessionScrollChangedSignal();
    void undoStackCleanChangedSignal(bool clean);
    void startProgressUpdateSignal();
    void loadProgressUpdateSignal(int current, int total, int mib);
    void loadFinishedSignal();
    void loadFailedSignal(QString path, QString message);
    void showCellEditorPanelSignal(bool show, bool focus);
    void startSaveProgressUpdateSignal();
    void saveProgressUpdateSignal(int current, int total, int mib);
    void saveStartedSignal(QString path);
    void saveFinishedSignal(QString path);
    void selectionChangedSignal(TableView *view);
    void mainCellChangedSignal(Range cell);
    void mainCellEditCursorChangedSignal(int position, int anchor);
    void cellEditCursorVisibilityChangedSignal(bool shown, bool blinkOn);
    void mainCellLengthChangedSignal(int length);
    void paneSyncPositionChangedSignal(TableView *view, int row, int col, Axis axis, bool force);
    void startOffCellEditSignal(bool clear, bool cursorToEnd);
    void startOffCellEditSignal(bool clear, QKeyEvent *event);
    void tableSizeChangedSignal(int rawRows, int rawCols, int modelRows, int modelCols);
    void updateStatusBarSignal();
    // A passing note for the window's status bar.
    void statusMessageSignal(QString message);
    void noMatchSignal(QString text);
    void selectionSizeChangedSignal(RangeSize size);
    void renameFileSignal(QString from, QString to);
    void moveFileSignal(QString path);
    void saveFileSignal(TableView *view);
    void tableViewDestroyedSignal();
    void closeLauncherAggresivelySignal();
    void suppressAutoFitWarningsChangedSignal(bool suppress);
    void columnToolsRequestedSignal(TableView *view, int col);
    void filePropertiesChangedSignal();
    void concealedChangedSignal();
    void thousandsSeparatorsToggledSignal(bool on);
    void pivotTableGrandTotalToggledSignal(bool on);
    void hideColsWithNoDataToggledSignal(bool on);
    void excludeEmptyCellsToggledSignal(bool on);

private:
    // Private: any model but a TableModel would skip the wiring setModel does.
    using QTableView::setModel;
    void setupConnections();
    void connectModelSignals();
    void connectPaneSignals(FrozenTableView *pane);
    // The header's clicks, drags and menu requests to the header slots; a pane's header
    // reports entering sections with its own signal, and only the pane that shows whole rows
    // (columns) selects them.
    void connectHorizontalHeader(HeaderView *header, bool paneHeader, bool selects);
    void connectVerticalHeader(HeaderView *header, bool paneHeader, bool selects);
    void onModelReset();
    void onModelUndoStackCleanChanged(bool saved);
    // Stores and announces the clean state even when unchanged (the automatic save's paths).
    void announceCleanState();
    void tellRecoveryManager();
    void stepHistory(bool forward, bool nested);
    // Takes the model's header counts into the view and its panes when they differ.
    void takeModelHeaderCounts();
    void setModelColor(QColor TableModel::*member, const QColor &color);
    QColor modelColor(QColor TableModel::*member) const;
    TableViewHostInterface *host() const;
    void onPusherRecord(const QJsonObject &record);
    // The history runs against one model: a new model starts a new one.
    void makeUndoHistory(TableModel *model);
    bool recordingAllowed() const;
    // Whether the record of a command finishing now would be kept.
    bool recordWanted() const;

    RecoveryManager *recoveryManager = nullptr;
    std::pair<int, int> pendingSessionScroll { -1, -1 };
    // Owns the undo stack and the open groups.
    UndoPusher *pusher = nullptr;
    TableModel *historyModel = nullptr;
    QString savedSignature;
    bool forcedDirty = false;
    bool lastCleanState = true;
    RangeVector commitSelectionOverride;
    // How far endStep has gone.
    int endStage = 0;
    // One step of the end; a view being destroyed makes no fresh headers, its old ones go
    // with it anyway.
    bool takeEndStep(bool freeSections);
    FrozenTableView *topPane = nullptr;
    FrozenTableView *leftPane = nullptr;
    FrozenTableView *cornerPane = nullptr;
    bool frozenPanesAttached = true;
    // Set from the start of a background load until the view takes its rows: the hidden panes
    // keep the model and take the rows slice by slice with the grid.
    bool panesTakeLoad = false;
    QAbstractItemDelegate *topPaneDelegate = nullptr;
    QAbstractItemDelegate *leftPaneDelegate = nullptr;
    QAbstractItemDelegate *cornerPaneDelegate = nullptr;
    // Gives the views' headers the lines the model adds: the panes' take a large append a
    // loop turn of their own each, after the grid's.
    SectionFeed *sectionFeed = nullptr;
    SectionFeed &headerSectionFeed();
    void feedHeaderSections();
    void paneSectionsCaughtUp(QHeaderView *header);
    // The headers whose sections a load's end places in later turns, one header a turn; the
    // grid is not painted until its own and the shown panes' headers have had theirs.
    std::vector<QPointer<QHeaderView>> sectionPlacements;
    QTimer *sectionPlacementTurn = nullptr;
    quint64 lastPlacementTurn = 0;
    bool gridPaintHeld = false;
    void holdSectionPlacements();
    void holdGridPaint();
    void placeSectionsStep();
    void dropSectionPlacements();
    bool placesInTurnOfItsOwn(const QHeaderView *header) const;
    QPointer<QWidget> panelMirror;
    QTimer cellEditorPanelCursorTimer;
    bool cellEditorPanelCursorShown = true;
    int averageCharWidth = 0;
    int boldAverageCharWidth = 0;
    TLCornerButton *cornerButton = nullptr;
    ScrollAreaBottomRightCornerWidget *bottomRightCorner = nullptr;
    int clickedColumn = -1;
    int clickedRow = -1;
    RangeVector headerClickSelection;
    int arrayDragAxis = 3;
    int arrayDragStart = -1;
    int arrayDragCurrent = -1;
    bool forceApplySettings = true;
    bool settingsPending = true;
    bool rowAutoFitPending = false;
    bool columnAutoFitPending = false;
    int resizeContentsPrecision = 500;
    int columnAutoFitBudget = -1;
    QTimer *wheelSnapTimer = nullptr;
    bool resizeRecordingSuspended = false;
    std::map<int, int> resizedRowsOld;
    std::map<int, int> resizedRowsNew;
    std::map<int, int> resizedColsOld;
    std::map<int, int> resizedColsNew;
    QTimer *macroSelectionTimer = nullptr;
    RangeVector macroSelectionBaseline;
    Range macroMainCellBaseline;
    bool macroBaselineValid = false;
    // Inside pushUndoCommand: the pusher's record waits for the macro steps after the run.
    bool pushing = false;
    QJsonObject pendingRecord;
    int headerRows = 0;
    int headerCols = 0;

    QColor viewHighlightedSectionColor;
    QColor viewOutsideDataRegionCellColor;
    QColor viewOutsideDataRegionHeaderCellColor;
    QColor viewHeaderCellTextColor;
    QColor viewEditorBackgroundColor;
    QColor viewEditorBorderColor;

    // Members that one area of the view builds and others call; each does nothing until its
    // area lands.
public:
    void stopEditing(bool makeUndoCommand);
    void finishMultiCellEdit(bool makeUndoCommand);
    void scrollToCell(int row, int col, bool onlyIfOutsideView, bool keepCellOnEdge, Axis axis);
    void applyDefaultRowHeight(bool loadStarting);
    void setFrozenViewsEnabled(bool enabled);
    int computeAutoFitColumnWidth(int col, int precision, int requiredRow);
    // What a whole-table fit of the columns measures on the pool, as computeAutoFitColumnWidth
    // would measure each column; false when the cells cannot be measured off the view.
    bool columnFitMeasure(int precision, ColumnFitMeasure &measure);
    int computeAutoFitRowHeight(int row);
    ResizeRowsColsState captureResizeState(const std::vector<int> &rows,
                                           const std::vector<int> &cols, bool maxRowHeight = false,
                                           bool maxColWidth = false, bool minRowHeight = false,
                                           bool minColWidth = false, bool autoFitRowHeight = false,
                                           bool autoFitColWidth = false) const;
    void pushResizeUndoCommand(const ResizeRowsColsState &before, const ResizeRowsColsState &after,
                               const QString &text);
    void commitInteractiveResize(Axis axis);
    void recordEditedSizes();
    void fitEditedCellsToText(const QString &text, bool growColumns);
    // Puts the rows and columns an in-place edit grew back to their sizes from the edit's start.
    void restoreEditedSizes();

    // Header interaction: clicks, drags and the corner button
public:
    // Moves the selected columns just left of col, their widths with them; -1 does nothing.
    void moveColsAbsolute(int col);
    const std::vector<int> &arrayDragSections() const { return draggedSections; }
    int arrayDragAxisValue() const { return arrayDragAxis; }

public Q_SLOTS:
    void onArrayDragIndexChanged(Axis axis, int section);
    void onTopLeftCornerButtonClicked();
    void onTopLeftCornerButtonCtrlClicked();

private:
    // The row and column twins of the header slots share these bodies.
    void sectionClicked(Axis axis, int index);
    void sectionCtrlClicked(Axis axis, int index);
    void sectionShiftClicked(Axis axis, int index);
    void sectionRightClicked(Axis axis, int index);
    void sectionEntered(Axis axis, int index);
    void headerMouseReleased(Axis axis);
    void sectionDoubleClicked(Axis axis, int index);
    void sectionHandleDoubleClicked(Axis axis, int index);
    void finishHandleDoubleClick(Axis axis, std::vector<int> sections, ResizeRowsColsState before);
    void updateArrayDragPreview();
    // The headers an array drag of the axis marks: the grid's and those of the two panes that
    // show the same sections.
    std::vector<HeaderView *> arrayDragHeaders(Axis axis) const;
    // list without the indexes first..last, sorted and without repeats; removed tells whether
    // any index went.
    static std::vector<int> removeIndexesBetween(const std::vector<int> &list, int first, int last,
                                                 bool &removed);

    std::vector<int> draggedSections;
    // Sizing: auto-fit, sizes with undo, fitting while editing, the event filter.
public:
    // Per-file settings, at their registry defaults until settings are applied.
    bool autoFitColumnWidth = true;
    bool autoFitRowHeight = false;
    int minColumnWidthForAutoFit = 24;
    int maxColumnWidthForAutoFit = 800;
    int minRowHeightForAutoFit = 24;
    int maxRowHeightForAutoFit = 240;
    int defaultColumnWidth = 80;
    int defaultRowHeight = 24;
    int minNumRows = 50;
    int minNumCols = 50;
    int numBufferRows = 2;
    int numBufferCols = 2;
    int undoMemoryLimitMiB = 0;
    // False after a whole-table fit was cancelled.
    bool autoFitAccepted = true;

    // The time the fits and slices measure their 100 ms by, in milliseconds; a test makes every
    // check due with its own. An empty clock is the monotonic clock again.
    using AutoFitClock = std::function<qint64()>;
    static void setAutoFitClock(AutoFitClock clock);
    // One flag for every view: the large-file question is not asked while it is set.
    static void setSuppressAutoFitWarnings(bool suppress);
    static bool suppressAutoFitWarnings();
    // How many more whole-table column fits the enforce path runs; -1 for no limit. The open
    // sequence of a new table sets 1, so that one fit serves the whole sequence.
    void setColumnAutoFitBudget(int budget) { columnAutoFitBudget = budget; }

    int measureColumnContentWidth(int col, int precision, int emptyWidth, int maxWidth,
                                  bool &allEmpty, int requiredRow);
    // False when cancelled; the sizes run from section 0.
    bool applySectionSizes(const std::vector<int> &sizes, Axis axis);

    void setAutoFitColumnWidth(bool on, bool emitChange);
    void setAutoFitRowHeight(bool on, bool emitChange);
    void setMaximumColumnWidthForAutoFit(int width, bool emitChange);
    void setMinimumColumnWidthForAutoFit(int width, bool emitChange);
    void setMaximumRowHeightForAutoFit(int height, bool emitChange);
    void setMinimumRowHeightForAutoFit(int height, bool emitChange);

    void applyResizeState(const ResizeRowsColsState &state);
    void applyResizeStateWithUndo(const ResizeRowsColsState &state, const QString &text);
    void setAutoFitColumnWidthWithUndo(bool on, const QString &text);
    void setAutoFitRowHeightWithUndo(bool on, const QString &text);
    void setMaximumColumnWidthForAutoFitWithUndo(int width, const QString &text);
    void setMinimumColumnWidthForAutoFitWithUndo(int width, const QString &text);
    void setMaximumRowHeightForAutoFitWithUndo(int height, const QString &text);
    void setMinimumRowHeightForAutoFitWithUndo(int height, const QString &text);
    void setSelectedColumnWidths(int width, const QString &text);
    void setSelectedRowHeights(int height, const QString &text);
    using DefaultSizeSetter = std::function<void(int)>;
    void setDefaultColumnWidthWithUndo(int width, const DefaultSizeSetter &setter,
                                       const QString &text);
    void setDefaultRowHeightWithUndo(int height, const DefaultSizeSetter &setter,
                                     const QString &text);
    void setDefaultColumnWidth(int width);
    void setDefaultRowHeight(int height);
    void setMinNumRows(int count);
    void setMinNumCols(int count);
    void setNumBufferRows(int count);
    void setNumBufferCols(int count);

    int fitEditedColumnWidth(int col, int textWidth);
    int editedRowHeightForText(const QString &text, int firstCol, int endCol,
                               const std::vector<int> &excludedCols);
    static int wrappedTextHeight(const QString &text, const QFont &font, int lineWidth);
    // The restoration of a committed edit: the recorded rows and columns are fitted again when
    // auto-fit is on for their axis, else get their sizes from the edit's start.
    void refitEditedSizes();

    bool eventFilter(QObject *watched, QEvent *event) override;
    // The first look a multi-cell edit session takes at the filtered events; true when it took
    // the event.
    bool filterMultiCellEditEvent(QObject *watched, QEvent *event);

protected:
    // For stand-ins of the settings application (tests, the snapshot program): the width the
    // table font gives, and the end of the wait for the first settings.
    void setAverageCharWidth(int width) { averageCharWidth = width; }
    void endSettingsPending() { settingsPending = false; }

public Q_SLOTS:
    void resizeColumnsToContents();
    void resizeRowsToContents();
    void resizeColumnToContents(int col, int numEvalRows = 50, int requiredRow = -1);
    void resizeRowToContents(int row);
    void enforceAutoFitColWidth(bool scroll);
    void enforceAutoFitRowHeight(bool scroll);
    void enforceAutoFitColWidth(int col);
    void enforceAutoFitRowHeight(int row);
    void warnAutoFitIfLargeFile();
    void rowCountChanged(int oldCount, int newCount);
    void enforceTableSize();

private:
    static qint64 autoFitNow();
    void setAutoFitLimit(int TableView::*member, int TableModel::*mirror, Axis axis, int value,
                         bool emitChange);
    void storeAutoFitFlag(Axis axis, bool on);
    void setAutoFitFlag(Axis axis, bool on, bool emitChange);
    bool fitWholeTable(Axis axis);
    void fitSections(Axis axis, const std::vector<int> &sections);
    int sectionSize(Axis axis, int section) const;
    // Runs work now, or once the model's job gate opens: while it is shut the cells read empty.
    bool deferWhileGateShut(std::function<void()> work);
    void recordResize(std::map<int, int> &before, std::map<int, int> &after, int oldSize,
                      int newSize, int section);
    QFont editFont() const;
    QFont tableFont() const;
    void applyEditedRowHeight(int row, int height);
    void putBackEditedSizes(bool refit);
    std::vector<int> allSections(Axis axis) const;
    void setDefaultSizeWithUndo(Axis axis, int size, const DefaultSizeSetter &setter,
                                const QString &text);
    void pushResizeCommand(const ResizeRowsColsState &before, const ResizeRowsColsState &after,
                           const QString &text, std::function<void()> undoAction,
                           std::function<void()> redoAction);
    void onCornerButtonPressed(Qt::KeyboardModifiers modifiers);
    ResizeRowsColsState captureLike(const ResizeRowsColsState &shape) const;
    void resizeWithUndo(const ResizeRowsColsState &shape, const std::function<void()> &change,
                        const QString &text, const QString &defaultText);
    // An undoable change of a setting that sizes every section of the axis.
    void settingWithUndo(Axis axis, const std::function<void(ResizeRowsColsState &)> &select,
                         const std::function<void()> &change, const QString &text,
                         const QString &defaultText);
    // Every section count keeps the summed length of an axis within the header's range.
    int sectionSizeCap(Axis axis) const;

    // Frozen panes, scrolling, selection moves and selection commands
public:
    void setFrozenPos();
    void setHorizontalFrozenWidth();
    void setHorizontalFrozenHeight();
    void setVerticalFrozenWidth();
    void setCornerFrozenWidth();
    void setCornerFrozenHeight();
    void setFrozenColWidths(bool allColumns);
    void setFrozenRowHeights(bool allRows);
    void setHorizontalFrozenRowHidden(int row, bool hidden);
    void setCornerFrozenRowHidden(int row, bool hidden);
    void setVerticalFrozenColHidden(int col, bool hidden);
    void setCornerFrozenColHidden(int col, bool hidden);
    // Places and sizes the panes over the grid and shows those the header counts call for.
    void layOutFrozenPanes();
    bool frozenPanesAreAttached() const { return frozenPanesAttached; }
    // Whether a pane still lacks lines the model appended (it takes them in a later turn).
    bool paneSectionsLag() const;
    // Whether a load's end has yet to place the sections of header (any header when null) in
    // a turn of its own. Headers of at least setPlacementInTurnsFrom sections (a million by
    // default) wait for one: placing them walks every section, and several such walks in one
    // turn, or one with the grid's first paint, would stop the window.
    bool sectionPlacementPending(const QHeaderView *header = nullptr) const;
    // Returns the old bound.
    static qint64 setPlacementInTurnsFrom(qint64 sections);
    // The extent the shown top (left) pane covers over the grid, 0 when it does not cover it.
    int frozenHeight() const;
    int frozenWidth() const;

    void scroll(Direction direction, bool fullScreen, int vAmount, int hAmount = 250);
    void scrollToTopLeft() override;
    void scrollToPosition(int row, int col, Axis axis, bool exact);
    void scrollCellToTopLeft(int row, int col, Axis axis);
    Range getTopLeftCell() const;
    void emitPaneSyncPosition(Axis axis);
    void snapScrollToSection(Axis axis);
    void updateVerticalScrollMode(bool forcePerItem);
    bool snapToRow = true;
    bool snapToColumn = true;

    void moveSelectionByABlock(Direction direction);
    void moveSelectionToEdge(Direction direction);
    void moveSelectionOneScreen(Direction direction);
    void goToTop();
    void goToBottom();
    void goToFarLeft();
    void goToFarRight();

    void selectDownToBottomOfColumn();
    void selectUpToTopOfColumnHeaderExcluded();
    void selectLeftToStartOfRowHeaderExcluded();
    void selectRightToEndOfRow();
    void selectEntireColumns(bool headerExcluded);
    void selectEntireRows(bool headerExcluded);
    void selectDuplicateColumns(bool basedOnSelectedRowsOnly);
    void selectDuplicateRows(bool basedOnSelectedColsOnly);
    void selectFromMainCellTo(int row, int col);

public Q_SLOTS:
    void wheelScroll(Axis axis, int pixels);
    void edit(const QModelIndex &index);
    void columnCountChanged(int oldCount, int newCount);
    void columnMoved(int column, int oldIndex, int newIndex);
    void rowMoved(int row, int oldIndex, int newIndex);

protected:
    void wheelEvent(QWheelEvent *event) override;
    void updateGeometries() override;
    bool edit(const QModelIndex &index, EditTrigger trigger, QEvent *event) override;

private:
    void scrollAxisToCell(Axis axis, int index, bool onlyIfOutsideView, bool keepCellOnEdge);
    // Tall tables scroll their rows per item: vertical scroll values count rows, not pixels.
    bool rowsScrollPerItem() const;
    int verticalStep(int pixels) const;
    // Moves the vertical (horizontal) scroll bar after a selection move so that the main
    // cell's section is shown beside the frozen pane.
    void followMovedMainCell(Axis axis, int oldIndex, int newIndex);
    void setMainRangeAndScroll(int row, int col, Axis axis);
    void extendSelection(int operation);
    void selectDuplicates(bool rows, bool basedOnSelection);

    // Cell operations: transforms, clipboard, paste, structure, hiding, sorting, find, filters
public:
    using CellTransform = std::function<QString(const QString &)>;
    // Rewrites every target cell (the selection when cells is empty) by transform as one
    // undoable edit; 1000 cells or more run on the model's worker behind a cancellable display.
    bool transformCells(const QString &progressText, CellTransform transform, RangeVector cells,
                        bool recordSelection, bool asRegion, qint64 maxCells);
    // The same for a transform that reads each cell's count as well (a series): see
    // CountedCellTransform.
    bool transformCells(const QString &progressText, CountedCellTransform transform,
                        RangeVector cells, bool recordSelection, bool asRegion, qint64 maxCells);
    // transformCells over the selection for a transform that leaves an empty text empty: the
    // padding past the data could not change, so it is left out.
    bool transformSelectedData(const QString &progressText, CellTransform transform);
    void upperCase();
    void lowerCase();
    void titleCase();
    void upperCamelCase();
    void lowerCamelCase();
    void upperSnakeCase();
    void lowerSnakeCase();
    void convertToAcronym();
    void convertDateTimeFormat(DateTimeFormatType from, DateTimeFormatType to,
                               const QString &fromFormat, const QString &toFormat);
    // Callers pass the notation the texts are in; the other one is written.
    void convertNumberFormat(NumberFormatType from, NumberFormatType to);
    void keepOnlyLeftPartOfCells(int count);
    void keepOnlyMiddlePartOfCells(int index, int count);
    void keepOnlyRightPartOfCells(int count);
    void removeLeadingZeros();
    void setNumDecimals(int decimals);
    void setNumDigitsForZeroFill(int digits);
    void trimSelectedCells();
    void prependSingleValueToSelectedCells(const QString &value);
    void appendSingleValueToSelectedCells(const QString &value);
    void populateCells(const QString &value, const RangeVector &cells);
    void copyMainCellContentsToAllSelectedCells();

    // True when the grid's own cells reached the clipboard.
    bool copyCells(bool includeHeader);
    void cutCells();
    void copyCellsToHtml(bool includeHeader);
    void copyCellsToMarkdown(bool includeHeader, bool useLastHeaderRow);

    void pasteCells(bool skipBlankCells);
    void pasteCellsSpecial(const QString &format, const QString &delimiter);
    void parseSelectedCellContentsAsTable(const QString &format, const QString &delimiter,
                                          bool insertColumns);

    void insertRows(int count, bool before);
    void insertCols(int count, bool before);
    void duplicateRows(bool before, int count);
    void duplicateCols(bool before, int count);
    // direction 0 up, 1 down, 2 left, 3 right.
    void duplicateSelectedCellContents(int direction);
    // -1 stands for the main cell's row (column).
    void duplicateCellContentsTo(int row, int col);
    void moveCellContentsRelative(int rowStep, int colStep);
    void moveCellContentsTo(int row, int col);
    void moveCellContentsAbsolute(RangeVector ranges, Range mainRange, int row, int col);
    void moveRowsRelative(int step);
    void moveColsRelative(int step);
    void moveRowsAbsolute(int row);

    void removeRows();
    void removeCols();
    void removeDuplicateRows(bool basedOnSelectedColumnsOnly);
    void removeDuplicateCols(bool basedOnSelectedRowsOnly);
    void removeEmptyRows(bool basedOnSelectedColumnsOnly);
    void removeEmptyCols(bool basedOnSelectedRowsOnly);
    void removeExtraneousRowsAndColumns();
    void removeAllFilteredOutAndHiddenData();
    void removeSelectedCellsAndRest(bool alongColumns);
    // The duplicates among the visible rows (columns), inside the open cell operation or one
    // of its own; false when cancelled.
    bool getDuplicateRows(std::vector<int> &rows, bool basedOnSelectedColumnsOnly);
    bool getDuplicateColumns(std::vector<int> &cols, bool basedOnSelectedRowsOnly);

    void hideSelectedColumns();
    void hideSelectedRows();
    void hideAllButSelectedColumns();
    void hideAllButSelectedRows();
    void hideEmptyColumns();
    void hideEmptyRows();
    void showAllHiddenColumns();
    void showAllHiddenRows();
    void showEmptyColumns();
    void showEmptyRows();
    void showHiddenColumnsInSelection();
    void showHiddenRowsInSelection();
    void removeRangeFromHidden(const Range &range);
    // Pushes a hide command so that the cell at the viewport's top left stays where it is.
    bool pushHideCommandKeepingScroll(TableUndoCommand *command);
    // One cell per run of consecutive selected visible columns (rows), at the cross row
    // (column), in data indexes.
    static RangeVector selectionAfterHidingColumns(const TableModel *model,
                                                   const std::vector<int> &cols, int crossRow);
    static RangeVector selectionAfterHidingRows(const TableModel *model,
                                                const std::vector<int> &rows, int crossCol);
    int firstVisibleRowInViewport() const;
    int firstVisibleColumnInViewport() const;
    static bool isWholeColumnSelected(const TableModel *model, int col);
    static bool isWholeRowSelected(const TableModel *model, int row);

    // axis 0 reorders the rows by the main cell's column, 1 the columns by its row.
    void sortBySelection(int axis, int order);
    void applySortData(const SortKey &sortData);
    void sortSelectedCells(bool horizontal, int order);
    void transposeTable();
    void transposeSelectedCells();

    // Results in user numbering, or in raw indexes when userNumbers is false.
    FoundCells findAllMatches(const FindReplaceQuery &query, bool userNumbers = true);
    void findNextMatch(const FindReplaceQuery &query, bool startAtMainCell);
    void findPrevMatch(const FindReplaceQuery &query, bool startAtMainCell);
    void replaceAllMatches(const FindReplaceQuery &query);
    void replaceNextMatch(const FindReplaceQuery &query, bool repeatQuery);
    void replacePreviousMatch(const FindReplaceQuery &query, bool repeatQuery);
    void setFindReplaceQuery(const FindReplaceQuery &query);
    void goToMatchInSelection(const Range &match);
    void goToMatch(const Range &match);
    bool replaceLineBreaks(bool visibleOnly, const QString &replacement);

    // Each filter replaces the one at its location or is appended; one undo step.
    void includeFilters(std::vector<FilterData> filters);
    void includeFilter(const FilterData &filter);
    void removeMatchingFilter(const Range &location);
    // A default filter whose location is of type None when there is none at the location.
    FilterData getFilterForLocation(const Range &location) const;
    // The distinct texts of a visible column in the first 10,000 data rows below the header
    // rows, decoded as the table shows them and sorted ignoring case; the empty text only when
    // asked for. Empty when the column is outside the table or there is no storage. partial,
    // when given, tells whether rows were left unread past the limit.
    QStringList getColumnValues(int col, bool includeEmpty, bool *partial = nullptr) const;
    static constexpr int columnValuesRowLimit = 10000;
    // Repaints the cells in the viewport, as after a change the model did not announce.
    void refreshVisibleCells();
    void clearFilters();
    void refreshFilters();
    void changeFilterLocation(const Range &from, const Range &to);
    void duplicateFilterToLocation(const Range &from, const Range &to);
    void filterSelectedColumnsWithSelectedCellContents();
    void filterSelectedRowsWithSelectedCellContents();

public Q_SLOTS:
    void includeFilterInListSlot(FilterData filter);
    void removeFilterSlot(Range location);

private:
    // True when the grid's own payload reached the clipboard.
    bool copySelectionToClipboard(bool includeHeader);
    // The bounding rectangle of the selection's cells (x the column); empty without cells.
    QRect selectionBox() const;
    // The selected cells of the selection's bounding box, unselected ones empty, and the
    // texts of labelRow over the touched columns (none when labelRow is negative).
    void readSelectionGrid(std::vector<QStringList> &rows, QStringList &labels, int labelRow,
                           int firstRow) const;
    // Lays a normalised block out from the main cell (or over the selection for one cell).
    void pasteBlock(RangeVector block, bool skipBlankCells);
    // False, and the user told, when a paste of up to cells cells from textBytes of text
    // would not fit in the free memory.
    bool pasteFitsMemory(qint64 cells, qint64 textBytes);
    // The paste of params' clipboard cells, or of its clipboard once read; large: behind the
    // progress display, the cells prepared and packed on the worker.
    void pastePrepared(PreparePasteCellsParams &params, bool skipBlankCells, bool large);
    bool findDuplicates(std::vector<int> &out, Axis axis, bool basedOnSelection);
    void removeDuplicates(Axis axis, bool basedOnSelection);
    void removeEmpty(Axis axis, bool basedOnSelection);
    // The removal command of the listed data rows (columns).
    TableUndoCommand *makeRemoveCommand(Axis axis, std::vector<int> raw, bool capture);
    void moveSectionsRelative(Axis axis, int step);
    // The twins of the hiding operations, one body per axis.
    TableUndoCommand *makeHideCommand(Axis axis, std::vector<int> hidden);
    void hideSelected(Axis axis);
    void hideAllButSelected(Axis axis);
    void hideEmpty(Axis axis);
    void showEmpty(Axis axis);
    void showHiddenInSelection(Axis axis);
    // Runs search inside the cell operation label; false when it was cancelled.
    bool runSearch(const QString &label, const std::function<void()> &search);
    void findStep(const FindReplaceQuery &query, bool startAtMainCell, bool forward);
    void replaceStep(const FindReplaceQuery &query, bool repeatQuery, bool forward);
    void pushFilters(std::vector<FilterData> filters);
    void filterWithSelectedCellContents(Axis axis);
    // In-place editing, per-file settings, file properties, load and save
public:
    AbstractTableView *editViewForMainCell() const;
    TableDelegate *editDelegateForMainCell() const;
    Range getMainCell() const;
    QuickEdit *cellEditorWidget() const;
    QuickEdit *cellEditorPanelMirror() const;
    bool isEditOverwrite() const { return editOverwrite; }
    const RangeVector &editedRanges() const { return editRanges; }
    void resetEditStateIfNoEditor();
    bool getMultiCellEditCursor(int &position, int &anchor) const;
    bool confirmUnsavedChanges();
    void loadFile(const QString &path, bool background);
    void reloadFile(const QString &delimiter, EncodingType encoding, ParsingStandard standard);
    void reloadWithDelimiter(const QString &delimiter);
    void reloadWithEncoding(EncodingType encoding);
    void reloadWithParsingStandard(ParsingStandard standard);
    void adoptSaveDelimiter();
    void updateFrozenViewsForRowCount();
    bool frozenViewsEnabled() const { return frozenPanesAttached; }
    int headerResizePrecision() const { return resizeContentsPrecision; }
    void clearHighlights();
    void setHighlightRange(Range range);
    void setHighlightRanges(RangeVector ranges);
    // The default row height within the limit that keeps the table's total height in an int.
    static int cappedRowHeight(int height, qint64 rows, bool loadStarting);
    // Whether the frozen panes may stay attached at this many visible rows.
    static bool frozenPanesAllowed(qint64 visibleRows);
    void setDelimiter(const QString &open, const QString &save, bool announce);

    // Per-file settings the editing and loading read (their defaults hold until the first
    // propagation takes them from the settings).
    QString delimiter = QStringLiteral(",");
    QString saveDelimiter = QStringLiteral(",");
    EncodingType encoding = UTF8;
    ParsingStandard parsingStandard = RFC_4180;
    bool showWhiteSpace = false;
    QColor whiteSpaceColor;
    bool autoSuggestWhenEditing = false;
    LineEndingType lineEnding = UNIX;
    bool writeBom = false;
    BomPolicyType bomPolicyExisting = BOM_PRESERVE;
    BomPolicyType bomPolicyNewUtf16Utf32 = BOM_WRITE;
    BomPolicyType bomPolicyNewUtf8 = BOM_NO_WRITE;
    // Recomputes writeBom from the policies and the file's state at load; true when it changed.
    bool updateWriteBom(bool announce, bool force);
    bool caseSensitiveSorting = true;
    DateOrderingType dateOrdering = MDY;
    QString externalTextEditor;
    bool fadeOutsideDataRegion = false;
    int firstColumnIndex = 0;
    int userFirstColumnIndex = 0;
    int firstRowIndex = 0;
    bool highlightHeaderColumns = false;
    bool highlightHeaderRows = false;
    bool highlightMainColumn = false;
    bool highlightMainRow = false;
    bool ignoreTransposeWhenSaving = false;
    NumberFormatType numberFormat = DOT_DECIMAL;
    QString onlineMap;
    bool representColumnsAsLetters = false;
    bool saveWithTrailingDelimiters = true;
    QString searchEngine;
    bool shadeEveryOtherColumn = false;
    bool shadeEveryOtherRow = false;
    bool showColumnLabels = true;
    bool showRowLabels = true;
    int tableFontSize = 12;
    QString extension = QStringLiteral("csv");

    void propagateSettings(Settings settings);
    Settings getSettings() const;
    QString settingStateText(SettingType id) const;
    bool settingsArePending() const { return settingsPending; }

    // File properties
    // False, with the box naming the first cell it cannot hold, when the document refused the
    // encoding; the view then keeps the model's.
    bool setEncoding(EncodingType value, bool announce);
    void setLineEnding(LineEndingType value, bool announce);
    void setParsingStandard(ParsingStandard value, bool announce);
    void setWriteBom(bool value, bool announce);
    void setExtension(const QString &value);
    void setExtensionData(const ExtensionData &data) override;
    void setSaveWithTrailingDelimiters(bool value) override;
    void setNumberFormat(NumberFormatType value, bool announce);
    void setDateOrdering(DateOrderingType value, bool announce);
    void setFirstRowIndex(int value, bool announce);
    void setFirstColIndex(int value, bool announce, bool restore = false);
    void setFileHandlingMode(FileHandlingModeType mode, bool announce);
    void setNumberOfHeaderRows(int count, bool announce);
    void setNumberOfHeaderColumns(int count, bool announce);
    void setNumHeaderRows(int count);
    void setNumHeaderColumns(int count);
    void applyNumHeaderRows(int count, bool announce, bool autoFit);
    void applyNumHeaderColumns(int count, bool announce, bool autoFit);
    void setFreezeHeaderRows(bool on, bool announce);
    void setFreezeHeaderColumns(bool on, bool announce);
    void setFrozenHeaderRows(bool on);
    void setFrozenHeaderColumns(bool on);
    void setHighlightHeaderRows(bool on, bool announce);
    void setHighlightedHeaderRows(bool on);
    void setHighlightHeaderColumns(bool on, bool announce);
    void setFont(const QFont &font);
    void setTableFontSize(int pixels);
    int averageCharacterWidth() const { return averageCharWidth; }
    int boldAverageCharacterWidth() const { return boldAverageCharWidth; }
    void setDelimiterForFileSave(const QString &value);
    void setEncodingForFileSave(EncodingType value);
    void setLineEndingForFileSave(LineEndingType value);
    void setParsingStandardForFileSave(ParsingStandard value);
    void setWriteBomForFileSave(bool value);

public Q_SLOTS:
    void startEditing(bool overwrite, bool cursorToEnd);
    void syncCellEditorPanelCursor(QString text, int position, int anchor);
    void onStartProgressUpdate();
    void onLoadProgressUpdate(int current, int total, int mib);
    void onSaveProgressUpdate(int current, int total, int mib);
    void onStartSaveProgressUpdate();
    void onLoadFinished();

Q_SIGNALS:
    void loadCanceledSignal();

private:
    void commitAfterFocusOut(QPointer<QWidget> editor, RangeVector clicked);
    // Read-only, preview, no model or no main cell: nothing may be edited.
    bool editingRefused() const;
    // Takes the selection and the main cell into the edit state and opens it; false when the
    // main cell has no pane to edit in. A key's edit keeps the selection and its old text.
    bool openEditState(bool overwrite, QKeyEvent *key, AbstractTableView *&pane,
                       TableDelegate *&delegate);
    void focusPaneForEditor(AbstractTableView *pane, TableDelegate *delegate, bool overwrite);
    RangeVector clickedCellUnderMouse() const;
    // Writes the edit's old values back and puts the edited sizes back: nothing of a dropped
    // edit stays in the table.
    void discardEditedValues();
    void clearEditState();
    bool editorAtMaximumWidth() const;
    void placeInCellEditor();
    void keepGrowingColumnInView();
    void wakeLoader();
    void applyRowAutoFitAfterLoad();
    // What a load or save that runs in the background needs of the view meanwhile.
    void hideWhileBusy();
    void prepareBackgroundLoad();
    // The end of a load that is complete once the model returns.
    void finishReloadSteps();
    void showGridIfCurrent();
    void setResizePrecision(int precision);
    void onLoadOutcome();
    void runDeferredAutoFits();
    void applyFrozenHeaderFlag(Axis axis, bool on);
    void applyNumHeaderSections(Axis axis, int count, bool announce, bool autoFit);
    // The frozen panes show header rows (columns) as tall (wide) as the grid does.
    void copyHeaderSizesToPanes(Axis axis);
    // With holds, the pane has the grid's model and its section sizes; without, no model.
    void givePaneModel(FrozenTableView *pane, bool holds);
    void showPane(FrozenTableView *pane, bool shown);
    // A shown pane's headers hear of header data changes; a hidden one's do not.
    void followHeaderData(FrozenTableView *pane);
    void takeGridSections(FrozenTableView *pane);
    // The status bar always shows file parameters; the file-properties panel hears when asked.
    void announceFileParameter(bool announce);

    bool editOverwrite = false;
    bool focusOutSuppressed = false;
    int savedEditorCursor = 0;
    QPointer<QObject> multiCellEditSession;
    // A reload or a save's re-read whose end decides the clean state.
    bool reloadPending = false;
    bool adoptRereadPending = false;
    bool loadFailedOrCanceled = false;

    // Fills, join and split, fill drag, links and searches, analysis and script entry points
public:
    void placeRandomValuesInt(const std::vector<std::pair<int, int>> &ranges,
                              const std::vector<int> &values, RangeVector cells);
    void placeRandomValuesDouble(const std::vector<std::pair<double, double>> &ranges,
                                 const std::vector<double> &values, RangeVector cells);
    void fillCellsWithUuids(bool braces, bool upper, UuidType type, RangeVector cells);
    void fillSelectedCellsWithSeries(const QString &spec, bool prepend, bool append);
    void addIdColumn(int firstId);
    void updateIdColumn();
    void lookUpColumnValues(const TableModel *source, int sourceKeyCol,
                            const std::vector<int> &sourceValueCols, int keyCol, int outputCol,
                            bool appendMissingKeys, const QString &unused);
    // One seed for the generator of every later fill, so that fills repeat; empty for the
    // system's random source again.
    static void setFillSeedOverride(std::optional<quint32> seed);

    void joinSelectedCellsHorizontally(const QString &separator, bool capture, bool keepEmpty);
    void joinSelectedCellsHorizontallyMoveRestOfRowLeft(const QString &separator, bool keepEmpty);
    void joinSelectedCellsVertically(const QString &separator, bool keepEmpty);
    void splitSelectedCellsHorizontallyByIndexes(std::vector<int> indexes);
    void splitSelectedCellsHorizontallyByDelimiter(const QString &delimiter);
    void splitSelectedCellsHorizontallyByIndexesMoveRestOfRowRight(std::vector<int> indexes);
    void splitSelectedCellsHorizontallyByDelimiterMoveRestOfRowRight(const QString &delimiter);
    void splitSelectedCellsVerticallyByIndexes(std::vector<int> indexes);
    void splitSelectedCellsVerticallyByDelimiter(const QString &delimiter);
    void reshapeSelectedCellsColumnWise(int rows);
    void reshapeSelectedCellsRowWise(int columns);
    void insertCellsMoveRest(RangeVector cells, bool down);
    void insertCellsAtSelection(bool down);
    void removeCellsMoveRest(bool vertical, bool capture, RangeVector cells);
    static QString joinCellTexts(const QStringList &texts, const QString &separator,
                                 bool keepEmpty);

    void followSelectedHyperlinks();
    void emailSelectedAddresses();
    void searchForSelectedTerms();
    void searchSelectedPlacesInMap();
    // Relative texts name files beside the table; a table without a file has none.
    bool linkUrlFromText(const QString &text, QUrl &url) const;
    static bool isSchemeOpenedDirectly(const QUrl &url);
    static bool looksLikeHostAddress(const QString &text);
    static QString hostFromLinkText(const QString &text);
    static bool isDomainName(const QString &host);
    static bool containsWhitespace(const QString &text);
    // Only addresses that cannot carry message fields: no '?', '&', ',', white space or
    // control characters.
    static bool isSafeEmailAddress(const QString &text);
    static QUrl mailtoUrl(const QStringList &addresses);
    static QString searchPrefix(const QString &setting, bool map);
    // Whether a "Search Engine" or "Online Map" setting names no scheme or a web one: any other
    // would hand cell texts to a local file or a program.
    static bool isWebSearchSetting(const QString &setting);
    // A host name with an optional "http://" or "https://" and an optional path and query.
    static bool isWebServiceAddress(const QString &text);
    // Spaces become '+'; everything outside RFC 3986's unreserved characters is percent-encoded.
    static QString encodeQueryValue(const QString &text);
    // The "Search Engine" and "Online Map" settings, at their registry defaults until
    // settings are applied.
    QString searchEngineSetting = QStringLiteral("duckduckgo.com");
    QString onlineMapSetting = QStringLiteral("duckduckgo.com");

    // The table's data-analysis panel, the restored scroll position and script entry points.
    void ensureAnalysisPanel();
    DataAnalysisPanelWidget *dataAnalysisPanel() const { return analysisPanel; }
    void statisticsAllColumns();
    void statisticsSelectedCells();
    void statisticsSelectedCellsByColumn();
    void statisticsSelectedColumns();
    void columnAnalysisAllColumns();
    void columnAnalysisSelectedColumns();
    void uniqueValuesSelectedColumn();
    void pivotTable();
    void chart(int kind);
    void updateAnalysisWindow();
    std::pair<int, int> editorSessionScrollPosition() const;
    void restoreEditorSessionScrollPosition(int horizontal, int vertical);
    void applyPendingScrollPosition();
    void applyScriptSelection(RangeVector ranges, bool scroll);
    void setHiddenRowsDisabled(std::vector<std::pair<int, int>> blocks);
    void setHiddenColsDisabled(std::vector<std::pair<int, int>> blocks);
    void moveFile();

protected:
    void showEvent(QShowEvent *event) override;

private:
    int findIdColumn() const;
    QList<QUrl> selectedCellLinks() const;
    void closeAnalysisPanel();
    // The panel exists and the grid lacks the focus: select-all and copy act on the panel.
    bool analysisPanelTakesSelection() const;
    bool showAnalysisTab(int tab);
    void statisticsWithScope(int scope);

    QPointer<DataAnalysisPanelWidget> analysisPanel;
    void joinCells(std::vector<RangeVector> lists, const QString &separator, bool capture,
                   bool keepEmpty, RangeVector *firstCells);
    void reshapeSelectedCells(int count, bool columnWise);
    void splitMoveRestOfRowRight(const std::vector<int> *indexes, const QString *delimiter);

    // Auto-suggest
public:
    // The distinct texts of a visible column's raw rows below the header rows (hidden and
    // filtered rows too), sorted without regard to case; empty while a job holds the table.
    QStringList getSuggestions(int column, bool includeEmpty) const;
    void setupAutoSuggestCompleter();
    void showAutoSuggest();
    void replayClickAfterAutoSuggest(QPoint globalPosition, Qt::MouseButton button,
                                     Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers);
    // Reading a whole column would make opening an editor on a huge file slow.
    static constexpr int suggestionRowLimit = 10000;

private:
    // Gives editor a completer over the edited column's values; false when the column offers
    // none.
    bool attachAutoSuggestCompleter(QuickEdit *editor);
    void setStartWithEmptyText(bool on);

    // How far the frozen panes reach into the grid, after the header sections of the axis
    // changed size.
    void updateFrozenPaneExtents(Axis axis);

    // Multi-cell editing
public:
    // The running session, null when none runs.
    MultiCellEditSession *multiCellSession() const;
    // startBlank: every cell's edit starts from an empty text.
    void startMultiCellEdit(QKeyEvent *event, bool blank);

private:
    friend class MultiCellEditSession;
    // Resizes, scrolling and the scroll bars' releases keep the session's editors current.
    void connectMultiCellEditHooks();
    void scheduleMultiCellEditSync();
    void onMultiCellScrollBarReleased();
};
