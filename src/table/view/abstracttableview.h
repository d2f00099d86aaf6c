#pragma once

#include "commands/commandtable.h"
#include "core/context.h"
#include "core/direction.h"
#include "core/range.h"
#include "core/settingenums.h"

#include <QAbstractItemView>
#include <QColor>
#include <QMap>
#include <QPoint>
#include <QPointer>
#include <QString>
#include <QTableView>

#include <vector>

class HeaderView;
class QDrag;
class QMenu;
class QMimeData;
class TableModel;

// The grid shared by a table's main view and its frozen header panes. Qt's own selection is
// off: the selection, the main cell and the pending mouse corners live in the TableModel, and
// every input goes through the model's setters or out as a signal the owning TableView takes.
class AbstractTableView : public QTableView
{
    Q_OBJECT
    Q_PROPERTY(QColor highlightedLineColor READ highlightedLineColor WRITE setHighlightedLineColor
                   NOTIFY highlightedLineColorChangedSignal)
    Q_PROPERTY(QColor cellBorderColor READ cellBorderColor WRITE setCellBorderColor NOTIFY
                   cellBorderColorChangedSignal)
    Q_PROPERTY(QColor gridlineColor READ gridlineColor WRITE setGridlineColor NOTIFY
                   gridlineColorChangedSignal)

public:
    // Pane kinds.
    static constexpr int mainGridKind = 0;
    static constexpr int topPaneKind = 1;
    static constexpr int leftPaneKind = 2;
    static constexpr int cornerPaneKind = 3;
    static constexpr int unsetPaneKind = 4;

    explicit AbstractTableView(QWidget *parent = nullptr);
    ~AbstractTableView() override;

    TableModel *tableModel() const;
    int paneKind() const { return kind; }
    HeaderView *horizontalHeaderView() const { return hHeaderView; }
    HeaderView *verticalHeaderView() const { return vHeaderView; }
    // A header keeps the room of every section it once had, model or none: a view that let
    // go of its model for good takes two fresh headers, so that the old ones free it now.
    void dropHeaderSections();

    // Own operations; TableView and FrozenTableView override them (most are forwarded from
    // the grid to its panes).
    virtual void moveSelectionRelative(int rows, int cols) = 0;
    virtual void moveSelection(int row, int col) = 0;
    virtual void setContext(Context word);
    virtual void setCommands(const CommandTable &table);
    virtual void setHighlightedRow(int row);
    virtual void setHighlightedColumn(int col);
    virtual void setHighlightedRows(std::vector<int> rows);
    virtual void setHighlightedColumns(std::vector<int> cols);
    virtual void clearHighlightedRows();
    virtual void clearHighlightedColumns();
    virtual void setHighlightedRanges(RangeVector ranges);
    virtual void setHighlightedRange(Range range);
    virtual void clearHighlightedRanges();
    virtual void setCellEditorPanelConsumesNavKeys(bool consumes);
    virtual void setUuidType(UuidType type);
    virtual void refresh() = 0;
    virtual void deleteCells() = 0;

    // The cell under a viewport point, clamped to one step past the viewport's edges and to
    // the table (see the member comments in the source).
    Range cellRangeAt(const QPoint &point) const;
    Range cellRangeAt(int x, int y) const;
    // The outermost ancestor grid over the same model; a pane's owner is its TableView.
    AbstractTableView *owningTableView();
    void extendSelectionTo(Range cell);
    void deselectAllButMainCell();
    void editSelectedCells();
    void closeEditorWidget(QWidget *editor);

    void setPreviewMode(bool on);
    bool isPreviewMode() const { return previewMode; }
    // One focus-in with Qt::OtherFocusReason is let through after this.
    void setFocusPermit(bool permit) { focusPermit = permit; }
    bool hasFocusPermit() const { return focusPermit; }
    void setBusy(bool on) { busy = on; }
    bool isBusy() const { return busy; }
    Context contextWord() const { return context; }
    const CommandTable &commandTable() const { return commands; }
    bool cellEditorPanelConsumesNavKeys() const { return panelTakesNavigationKeys; }
    UuidType uuidType() const { return uuid; }
    int tabRunColumn() const { return tabColumn; }
    bool isEditing() const { return editing; }

    // Overlays
    const std::vector<int> &highlightedRows() const { return markedRows; }
    const std::vector<int> &highlightedColumns() const { return markedCols; }
    const RangeVector &highlightedRanges() const { return outlinedRanges; }
    const QString &preEditText() const { return preEdit; }
    QColor highlightedLineColor() const { return lineColor; }
    QColor cellBorderColor() const { return borderColor; }
    QColor gridlineColor() const { return gridColor; }
    void setHighlightedLineColor(const QColor &color);
    void setCellBorderColor(const QColor &color);
    void setGridlineColor(const QColor &color);

    // Moving cells by drag and drop. QDrag::exec runs a platform loop of its own, so its
    // steps are members that the event handlers only call.
    bool isCellDragActive() const { return cellDragActive; }
    const Range &dragGrabOffset() const { return grabOffset; }
    const RangeVector &dragSourceSelection() const { return dragSelection; }
    const Range &dragSourceMainCell() const { return dragMainCell; }
    const Range &dropTargetCell() const { return dropTarget; }
    // Takes the cell drag's source state from the model; the drag itself is not run.
    void beginCellDrag(const Range &cell);
    // What the end of QDrag::exec undoes: flag, previews, cursor.
    void finishCellDrag();
    // The drag's payload: the selection's clipboard data.
    QMimeData *cellDragMimeData() const;
    // The view a drag event comes from when it is a cell drag of this model that may be
    // dropped here, else null.
    AbstractTableView *cellDragSource(QObject *dragSource);
    void updateDropPreview(AbstractTableView *source, const QPoint &point);
    // Ends the source's drag and asks for the move; false when nothing may be dropped.
    bool dropCells(AbstractTableView *source, const QPoint &point);
    void autoscrollStep();
    void updateDragCursor(const QPoint &point, Qt::KeyboardModifiers modifiers);
    bool isCursorOverridden() const { return cursorOverridden; }

    // The context menu for a viewport point, parented to the view; null where nothing is
    // offered. The caller runs and deletes it.
    QMenu *buildContextMenu(const QPoint &point);

    // The double click that asked for an edit, read and cleared by in-place editing.
    QPoint doubleClickPosition() const { return doubleClickPos; }
    bool isDoubleClickPending() const { return doubleClickPending; }
    void clearDoubleClickPending() { doubleClickPending = false; }

    int sizeHintForRow(int row) const override;
    QVariant inputMethodQuery(Qt::InputMethodQuery query) const override;

    // A view hidden inside a shown window (a tab behind another, a pane not frozen) leaves
    // its geometry to the show that brings it forward: a theme or font change reaches every
    // view at once, and the header size hints each pass measures cost more than the change.
    bool hasPendingGeometries() const { return geometriesPending; }
    // While one lives, the passes views ask for wait for its end, when each shown view lays
    // itself out: a new style sheet polishes a view's headers and viewports one by one, and
    // each part asks again. GUI thread only.
    class GeometryBatch
    {
    public:
        GeometryBatch();
        ~GeometryBatch();
        GeometryBatch(const GeometryBatch &) = delete;
        GeometryBatch &operator=(const GeometryBatch &) = delete;
    };
    // The geometry passes this view ran, for tests to tell whether a change did any.
    int geometryPassCount() const { return geometryPasses; }

public Q_SLOTS:
    void nextColumnWithColumnReset();
    void previousColumnWithColumnReset();
    void nextRowWithColumnReset();
    void onEditorClosed();
    void onCustomContextMenu(const QPoint &point);

Q_SIGNALS:
    void addContextSignal(Context context);
    void removeContextSignal(Context context);
    void startEditingSignal(bool typed);
    void startEditingSignal(bool typed, QKeyEvent *event);
    void dataChangedSignal(RangeVector ranges);
    void moveCellContentsAbsoluteSignal(RangeVector ranges, Range mainCell, int row, int col);
    void scrollSignal(Direction direction, bool moveSelection);
    void scrollToMainCellSignal(bool horizontal, bool vertical);
    void selectionExpandingSignal(AbstractTableView *view);
    void highlightedLineColorChangedSignal();
    void cellBorderColorChangedSignal();
    void gridlineColorChangedSignal();

protected:
    void updateGeometries() override;
    bool event(QEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void keyReleaseEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dragMoveEvent(QDragMoveEvent *event) override;
    void dragLeaveEvent(QDragLeaveEvent *event) override;
    void dropEvent(QDropEvent *event) override;
    void inputMethodEvent(QInputMethodEvent *event) override;
    bool viewportEvent(QEvent *event) override;

    void setPaneKind(int paneKind) { kind = paneKind; }
    // True while the edit open in the cell or panel should let the panel take Tab and Return.
    bool panelTakesNavigation() const;
    bool isReadOnlyTable();
    void clearDelegateTypeToReplace();

    // The overlays of paintEvent, each on a painter over the viewport.
    void paintSelectionGridLines(QPainter &painter);
    void paintMarkerLines(QPainter &painter);
    void paintRangeOutlines(QPainter &painter);
    void paintPreEditText(QPainter &painter);

    // Tab run
    int tabColumn = -1;
    bool busy = false;
    // In-place edit state (kept for in-place editing)
    RangeVector editRanges;
    Range editMainCell;
    QMap<int, int> editRowHeights;
    QMap<int, int> editColWidths;
    QPointer<QWidget> cellEditor;
    // The open cell editor has taken typed input since it opened.
    bool cellEditorTyped = false;
    bool editing = false;
    bool panelTakesNavigationKeys = true;
    UuidType uuid = V4;
    QString preEdit;
    bool startingEditFromInputMethod = false;
    HeaderView *hHeaderView = nullptr;
    HeaderView *vHeaderView = nullptr;
    Context context = TABLE_NAVIGATION_CONTEXT;
    CommandTable commands;
    QPoint doubleClickPos;
    bool doubleClickPending = false;
    // Fill drag state: set by the fill drag of the main grid.
    bool fillDragActive = false;
    bool fillDragKeyMode = false;
    bool cellDragActive = false;
    bool cursorOverridden = false;
    Range grabOffset;
    RangeVector dragSelection;
    Range dragMainCell;
    Range dropTarget;
    std::vector<int> markedRows;
    std::vector<int> markedCols;
    RangeVector outlinedRanges;
    QColor lineColor = Qt::red;
    QColor borderColor;
    QColor gridColor;
    bool ctrlPress = false;
    bool focusPermit = false;
    bool previewMode = false;
    QAbstractItemView::SelectionMode savedSelectionMode = QAbstractItemView::NoSelection;
    QAbstractItemView::SelectionBehavior savedSelectionBehavior = QAbstractItemView::SelectItems;
    QAbstractItemView::EditTriggers savedEditTriggers;
    bool savedHorizontalClickable = true;
    bool savedVerticalClickable = true;

private:
    int kind = unsetPaneKind;
    bool geometriesPending = false;
    bool geometriesBatched = false;
    int geometryPasses = 0;

    void runCellDrag(const Range &cell);
    void endMouseSelectionDrag();
    void setViewportCursor(Qt::CursorShape shape);
    void unsetOverriddenCursor();

    // Fill drag: a middle-button drag in the main grid writes a series from the pressed cell.
public:
    void updateFillDrag();
    void fillWithAnchorValue();
    bool fillDragRunning() const { return fillAnchor.type != RangeType::None; }
    const RangeVector &fillDragCells() const { return fillCells; }
    int fillDragStep() const { return fillStep; }
    int fillDragAxis() const { return fillAxis; }
    // The step that the held step keys spell; current when they spell none.
    static int fillStepFromTyped(const QString &typed, int current);

private:
    // False when the press starts no fill drag.
    bool startFillDrag(QMouseEvent *event);
    void moveFillDrag(const QPoint &pos);
    void endFillDrag();
    void fillDragKeyPress(QKeyEvent *event);
    // True when the release was taken.
    bool fillDragKeyRelease(QKeyEvent *event);
    void resetFillDrag();
    void writeFillCell(std::size_t index, const QString &text);
    // Gives the table back the cells and the size it had when the drag began.
    void takeBackFillWrites();

    Range fillAnchor { RangeType::None };
    Range fillCursor { RangeType::None };
    RangeVector fillCells;
    // Whether each filled cell holds its value yet: cells are written only when it changes.
    std::vector<bool> fillWritten;
    // The table's data size when the drag began: cells written past it grew the table.
    int fillStartRows = 0;
    int fillStartCols = 0;
    int fillAxis = 3;
    int fillStep = 0;
    QString fillTypedStep;
    QString fillPendingStep;
    bool fillPendingArmed = false;
    bool fillDateMode = false;
    int fillDateUnit = 2;
    DateOrderingType fillDateOrdering = MDY;
};
