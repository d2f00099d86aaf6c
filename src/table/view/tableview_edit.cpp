// In-place editing of the main cell: in the cell's own editor or, while the pane's cell editor
// panel is shown, in the panel with a read-only mirror over the cell.

#include "table/model/multicellselection.h"
#include "table/model/tablemodel.h"
#include "table/undo/setmodeldatacommand.h"
#include "table/view/frozentableview.h"
#include "table/view/quickedit.h"
#include "table/view/tabledelegate.h"
#include "table/view/tableview.h"

#include <QApplication>
#include <QCursor>
#include <QHeaderView>
#include <QKeyEvent>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QStyleOptionViewItem>
#include <QTimer>

#include <algorithm>

namespace {

// The edit's text as the new value of every cell the range covers.
void assignEditText(Range &range, const QString &text)
{
    // Only the slot matching the range's type is read back later: `value` for a cell, `values` for
    // a row or column, `blockValues` for a block. The vectors keep their length here, so a range
    // must be populated before text is assigned; an empty vector stays empty.
    range.value = text;
    std::fill(range.values.begin(), range.values.end(), QVariant(text));
    for (std::vector<QVariant> &row : range.blockValues)
        std::fill(row.begin(), row.end(), QVariant(text));
}

// Cells are compared by their text, so the number 5 and the string "5" count as equal and retyping
// a value is no change.
bool valuesDiffer(const std::vector<QVariant> &a, const std::vector<QVariant> &b)
{
    if (a.size() != b.size())
        return true;
    for (size_t i = 0; i < a.size(); ++i) {
        if (a[i].toString() != b[i].toString())
            return true;
    }
    return false;
}

// The type decides which pair of new and previous values is compared, matching what assignEditText
// fills.
bool rangeChanged(const Range &range)
{
    switch (range.type) {
    case RangeType::Row:
    case RangeType::Column:
        return valuesDiffer(range.values, range.previousValues);
    case RangeType::Block:
        // Once the row counts are known to match, one index can walk both vectors.
        if (range.blockValues.size() != range.previousBlockValues.size())
            return true;
        for (size_t r = 0; r < range.blockValues.size(); ++r) {
            if (valuesDiffer(range.blockValues[r], range.previousBlockValues[r]))
                return true;
        }
        return false;
    default:
        return range.value.toString() != range.previousValue.toString();
    }
}

bool anyRangeChanged(const RangeVector &ranges)
{
    return std::any_of(ranges.begin(), ranges.end(), rangeChanged);
}

// A skip cell that skips nothing.
Range noSkipCell()
{
    // Row and column -1 match no cell of the table, so a write given this range covers the main
    // cell as well.
    return Range(-1, -1, 1);
}

} // namespace

// Picks the pane that shows the edited cell, since frozen panes cover the header cells of the main
// view. With 2 header rows and 1 header column, both frozen, cell (0, 0) is edited in the corner
// pane, (1, 5) in the top pane, (7, 0) in the left pane and (7, 5) in the main view. It reads
// editMainCell, which must be set first.
AbstractTableView *TableView::editViewForMainCell() const
{
    const int row = editMainCell.startRow;
    const int col = editMainCell.startCol;
    if (frozenPanesAttached) {
        const bool inHeaderRows = freezeHeaderRows && row < headerRows;
        const bool inHeaderCols = freezeHeaderCols && col < headerCols;
        // The corner has to be tested first: its cells also satisfy both of the tests below.
        if (inHeaderRows && inHeaderCols)
            return cornerPane;
        if (inHeaderRows)
            return topPane;
        if (inHeaderCols)
            return leftPane;
    }
    return const_cast<TableView *>(this);
}

// Null when the pane's delegate is of another class, so callers check the result before opening an
// editor.
TableDelegate *TableView::editDelegateForMainCell() const
{
    AbstractTableView *pane = editViewForMainCell();
    return pane ? qobject_cast<TableDelegate *>(pane->itemDelegate()) : nullptr;
}

Range TableView::getMainCell() const
{
    const TableModel *m = tableModel();
    if (!m)
        return Range();
    // Populating works on a copy, which leaves the model's own main cell as it is.
    Range cell = m->mainCell;
    m->populateModelRange(cell, true, false);
    return cell;
}

QuickEdit *TableView::cellEditorWidget() const
{
    return qobject_cast<QuickEdit *>(cellEditor.data());
}

QuickEdit *TableView::cellEditorPanelMirror() const
{
    return qobject_cast<QuickEdit *>(panelMirror.data());
}

// Drops the ranges and recorded sizes but leaves `editing` and `cellEditor` to the caller. Sizes
// must be put back before this runs, because the records are lost here.
void TableView::clearEditState()
{
    editMainCell = Range();
    editRanges.clear();
    editRowHeights.clear();
    editColWidths.clear();
    editOverwrite = false;
}

// Undoes openEditState when no editor came up. It tells success by `cellEditor` alone, which is
// why both startEditing overloads null that member just before calling edit().
void TableView::resetEditStateIfNoEditor()
{
    if (cellEditor)
        return;
    editing = false;
    clearEditState();
    Q_EMIT removeContextSignal(CELL_EDITING_CONTEXT);
}

void TableView::startEditing(bool typed)
{
    startEditing(typed, true);
}

// The model is tested before the index is built from it. A main cell outside the table, as in an
// empty one, gives an invalid index and is refused too.
bool TableView::editingRefused() const
{
    const TableModel *m = tableModel();
    return (contextWord() & READ_ONLY_CONTEXT) || isPreviewMode() || !m
        || !m->index(m->mainCell.startRow, m->mainCell.startCol).isValid();
}

// Prepares the state shared by both ways of starting an edit. Without a key the selection shrinks
// to the main cell and one cell is edited; with a key the whole selection stays and every range in
// it receives the typed text. On false the state is cleared again. On true with the editor panel
// shown, `pane` and `delegate` may still be null.
bool TableView::openEditState(bool overwrite, QKeyEvent *key, AbstractTableView *&pane,
                              TableDelegate *&delegate)
{
    TableModel *m = tableModel();
    scrollToMainCell(true, true);
    if (!key)
        deselectAllButMainCell();
    // Copied only after the deselection above, or the edit would cover cells that are no longer
    // selected.
    editRanges = m->selection;
    editMainCell = m->mainCell;
    m->populateModelRanges(editRanges, !key, true);
    m->populateModelRange(editMainCell, !key, true);
    // A key that leaves the text as it was must not commit an empty cell.
    if (key)
        editMainCell.value = overwrite ? QVariant(QString()) : editMainCell.previousValue;
    // Taken before any fitting, because these sizes are the floor while typing and what a
    // cancelled edit goes back to.
    recordEditedSizes();

    pane = editViewForMainCell();
    delegate = editDelegateForMainCell();
    // The panel takes the typing itself, so a missing pane or delegate stops only an edit inside
    // the cell.
    if (!(contextWord() & CELL_EDITOR_PANEL_CONTEXT)
        && (!pane || !delegate || !pane->model() || !pane->viewport())) {
        resetEditStateIfNoEditor();
        return false;
    }
    // Both flags must be set before edit() is called: onCellEditorCreated reads editOverwrite, and
    // onCellTextEdited drops text while `editing` is false.
    editOverwrite = overwrite;
    editing = true;
    Q_EMIT addContextSignal(CELL_EDITING_CONTEXT);
    return true;
}

// Overwriting selects the old text so that the first key replaces it. The click point is switched
// off here so that one left by an earlier double-click does not place the cursor; startEditing
// turns it on again when it has a new point.
void TableView::focusPaneForEditor(AbstractTableView *pane, TableDelegate *delegate, bool overwrite)
{
    pane->setFocusPermit(true);
    pane->setFocus(Qt::OtherFocusReason);
    delegate->selectAllOnEdit = overwrite;
    delegate->placeCursorAtPoint = false;
}

void TableView::startEditing(bool overwrite, bool cursorToEnd)
{
    if (editingRefused())
        return;
    TableModel *m = tableModel();
    // A multi-cell selection has its own session, so it branches off before any state of the
    // single edit is opened.
    if (hasMultiCellSelection(m)) {
        startMultiCellEdit(nullptr, overwrite);
        return;
    }
    AbstractTableView *pane = nullptr;
    TableDelegate *delegate = nullptr;
    if (!openEditState(overwrite, nullptr, pane, delegate))
        return;
    if (contextWord() & CELL_EDITOR_PANEL_CONTEXT) {
        Q_EMIT startOffCellEditSignal(overwrite, cursorToEnd);
        return;
    }

    focusPaneForEditor(pane, delegate, overwrite);
    const QModelIndex index = m->index(editMainCell.startRow, editMainCell.startCol);
    // sender() is null unless this runs as a slot, so a direct call leaves the cursor to the
    // delegate's other settings. The model test rejects a sender that shows another table.
    auto *source = qobject_cast<AbstractTableView *>(sender());
    if (source && source->tableModel() == m && source->isDoubleClickPending()) {
        QPoint point = source->doubleClickPosition();
        source->clearDoubleClickPending();
        // The click was stored in the coordinates of the view that received it, and the editor may
        // open in another pane. After mapping, a click at (135, 48) in a cell whose corner is at
        // (120, 40) gives the cursor point (15, 8).
        if (source != pane)
            point = pane->viewport()->mapFromGlobal(source->viewport()->mapToGlobal(point));
        delegate->cursorPoint = point - pane->visualRect(index).topLeft();
        delegate->placeCursorAtPoint = true;
    }
    cellEditor = nullptr;
    pane->edit(index);
    // Back to selecting the whole text, so that this edit's choice does not carry over to the next
    // one.
    delegate->selectAllOnEdit = true;
    resetEditStateIfNoEditor();
}

void TableView::startEditing(bool overwrite, QKeyEvent *event)
{
    // Typed keys vanishing without a word look like a stuck keyboard.
    if (event && (contextWord() & READ_ONLY_CONTEXT))
        Q_EMIT statusMessageSignal(
            TableView::tr("The table is read-only: change its mode with \"Set File Handling "
                          "Mode\" to edit it."));
    // This test also refuses a read-only table, so the message above has to be sent before it.
    if (editingRefused() || !event)
        return;
    TableModel *m = tableModel();
    if (hasMultiCellSelection(m)) {
        startMultiCellEdit(event, overwrite);
        return;
    }
    AbstractTableView *pane = nullptr;
    TableDelegate *delegate = nullptr;
    if (!openEditState(overwrite, event, pane, delegate))
        return;
    if (contextWord() & CELL_EDITOR_PANEL_CONTEXT) {
        Q_EMIT startOffCellEditSignal(overwrite, event);
        onCellTextEdited(event->text());
        return;
    }

    focusPaneForEditor(pane, delegate, overwrite);
    cellEditor = nullptr;
    pane->edit(m->index(editMainCell.startRow, editMainCell.startCol));
    delegate->selectAllOnEdit = true;
    if (QuickEdit *editor = cellEditorWidget()) {
        // The focus-in that selects the old text may not have come yet (an inactive window);
        // the typed key replaces it all the same.
        if (editor->willSelectAllOnFocus()) {
            editor->selectAll();
            // Switched off once the text is selected. Otherwise a late focus-in after typing "1"
            // would select that "1", and a following "2" would replace it instead of making "12".
            editor->setSelectAllOnFocus(false);
        }
        // A copy on the stack is enough because event() is called directly and returns before the
        // copy goes out of scope. The cast to QObject is needed since widgets declare event()
        // protected; the virtual call still reaches the editor's own handler.
        QKeyEvent key(event->type(), event->key(), event->modifiers(), event->nativeScanCode(),
                      event->nativeVirtualKey(), event->nativeModifiers(), event->text(),
                      event->isAutoRepeat(), ushort(event->count()));
        // Straight to the editor's handler: a key it ignores must not come back to the grid
        // and start the edit again.
        static_cast<QObject *>(editor)->event(&key);
    }
    resetEditStateIfNoEditor();
}

// Storing the widget in `cellEditor` is what tells startEditing that the edit has really begun. A
// widget of another class is ignored, and the edit state is then reset.
void TableView::onCellEditorCreated(QWidget *widget)
{
    auto *editor = qobject_cast<QuickEdit *>(widget);
    if (!editor)
        return;
    cellEditor = editor;
    editor->setLineWrapMode(autoFitRowHeight ? QPlainTextEdit::WidgetWidth
                                             : QPlainTextEdit::NoWrap);
    const bool atMaximum = editorAtMaximumWidth();
    // While the column can still grow to hold the text, the editor must not scroll sideways. At
    // the maximum width the lock is lifted, as the text may no longer fit.
    editor->setHorizontalScrollLocked(autoFitColumnWidth && !atMaximum);
    editor->setRightMargin(atMaximum ? 15 : 0);
    editor->setShowWhitespace(showWhiteSpace, whiteSpaceColor);
    // With the old text kept, the rows are fitted to it at once, but no column is widened before
    // something is typed. When overwriting, the old text is about to go and needs no room.
    if (!editOverwrite)
        fitEditedCellsToText(editMainCell.previousValue.toString(), false);
    if (autoSuggestWhenEditing)
        setupAutoSuggestCompleter();
}

// A negative maximum means no limit, so the column then never counts as full.
bool TableView::editorAtMaximumWidth() const
{
    return autoFitColumnWidth && maxColumnWidthForAutoFit >= 0
        && columnWidth(editMainCell.startCol) >= maxColumnWidthForAutoFit;
}

// Lays the editor over its cell again after sizes or scrolling changed. Margin and scroll lock are
// worked out anew, since the column may have reached its maximum, or shrunk below it, with the
// last key.
void TableView::placeInCellEditor()
{
    QuickEdit *editor = cellEditorWidget();
    AbstractTableView *pane = editViewForMainCell();
    TableModel *m = tableModel();
    if (!editor || !pane || !m)
        return;
    editor->setGeometry(pane->visualRect(m->index(editMainCell.startRow, editMainCell.startCol)));
    if (autoFitRowHeight)
        editor->resetVerticalScroll();
    const bool atMaximum = editorAtMaximumWidth();
    editor->setRightMargin(atMaximum ? 15 : 0);
    editor->setHorizontalScrollLocked(autoFitColumnWidth && !atMaximum);
    // The cursor is brought into view only where the text can be larger than the cell. That may
    // also scroll vertically, so with fitted rows the vertical scroll is reset once more.
    if (atMaximum || (!autoFitColumnWidth && !autoFitRowHeight)) {
        editor->ensureCursorVisible();
        if (autoFitRowHeight)
            editor->resetVerticalScroll();
    }
}

// Runs for each text change during an edit. The text goes straight into the model for all edited
// ranges, with no undo command until onCellEditingFinished. Sizes are fitted before the editor is
// placed, because its geometry comes from the cell's new rectangle.
void TableView::onCellTextEdited(QString text)
{
    TableModel *m = tableModel();
    if (!m || !editing)
        return;
    Q_EMIT mainCellLengthChangedSignal(int(text.size()));
    for (Range &range : editRanges)
        assignEditText(range, text);
    const bool panelShown = contextWord() & CELL_EDITOR_PANEL_CONTEXT;
    // The in-cell editor covers its cell; the panel needs the cell itself to show the text.
    m->writeModelData(editRanges, 0, panelShown ? noSkipCell() : editMainCell, true);
    fitEditedCellsToText(text, true);
    if (cellEditor && !panelShown)
        placeInCellEditor();
    // onCellEditingFinished takes the final text from here and not from the editor widget.
    editMainCell.value = text;
    keepGrowingColumnInView();
}

// Scrolls right when the growing column passes the viewport's edge. With the column ending at 950,
// the bar at 100 and a viewport 800 wide, 950 is beyond 900 and the bar moves to 150.
void TableView::keepGrowingColumnInView()
{
    TableModel *m = tableModel();
    if (!m || !autoFitColumnWidth || (contextWord() & CELL_EDITOR_PANEL_CONTEXT) || !cellEditor)
        return;
    const int col = editMainCell.startCol;
    const int right = horizontalHeader()->sectionPosition(col) + columnWidth(col);
    QScrollBar *bar = horizontalScrollBar();
    const int width = viewport()->width();
    if (right <= bar->value() + width)
        return;
    QuickEdit *editor = cellEditorWidget();
    savedEditorCursor = editor ? editor->cursorPosition() : 0;
    // Scrolling can take the focus from the editor; without this flag onCellEditorFocusOut would
    // commit in the middle of typing.
    focusOutSuppressed = true;
    const int last = m->columnCount() - 1;
    const int maximum
        = std::max(0, horizontalHeader()->sectionPosition(last) + columnWidth(last) - width);
    // The bar's range may still date from before the column grew, and setValue would be cut off at
    // that old maximum.
    if (bar->maximum() != maximum)
        bar->setMaximum(maximum);
    bar->setValue(std::clamp(right - width, 0, maximum));
    // The top pane has its own scroll bar, which must follow or the frozen header rows stop lining
    // up with the columns below.
    if (frozenPanesAttached)
        topPane->horizontalScrollBar()->setValue(bar->value());
    focusOutSuppressed = false;
    // Looked up again after the scrolling, since the pointer from before it may no longer be the
    // current editor.
    if (QuickEdit *still = cellEditorWidget()) {
        placeInCellEditor();
        still->setCursorPosition(savedEditorCursor);
        still->ensureCursorVisible();
    }
}

// Commits the edit. An undo command is made only if some range differs from its previous text, so
// opening and closing an editor leaves no undo step.
void TableView::onCellEditingFinished()
{
    TableModel *m = tableModel();
    const QString text = editMainCell.value.toString();
    for (Range &range : editRanges)
        assignEditText(range, text);
    if (m && anyRangeChanged(editRanges)) {
        auto *command = new SetModelDataCommand(m, editRanges, true, false);
        // Set only for a commit caused by clicking another cell; the clicked cell then takes part
        // in the command's selections.
        if (!commitSelectionOverride.empty())
            command->setSelections(commitSelectionOverride, editRanges);
        pushUndoCommand(command);
    }
    Q_EMIT addContextSignal(TABLE_NAVIGATION_CONTEXT);
    cellEditor = nullptr;
    // Must come before clearEditState, as it needs the recorded rows and columns and the main
    // cell's row.
    refitEditedSizes();
    clearEditState();
}

// The cancelling counterpart of onCellEditingFinished. Typing has already changed the model, so a
// changed edit needs a write to take it back, main cell included, and the recorded sizes return
// unfitted.
void TableView::discardEditedValues()
{
    TableModel *m = tableModel();
    if (m && anyRangeChanged(editRanges))
        m->writeModelData(editRanges, 1, noSkipCell(), true);
    cellEditor = nullptr;
    restoreEditedSizes();
    clearEditState();
}

void TableView::stopEditing()
{
    stopEditing(true);
}

// Ends whichever edit is running, committing it or throwing it away. A multi-cell session is
// handed over whole; otherwise values are settled first, then the editor is closed, and last the
// focus and the context are put back.
void TableView::stopEditing(bool makeUndoCommand)
{
    removeCellEditorPanelCursor();
    if (multiCellEditSession) {
        finishMultiCellEdit(makeUndoCommand);
        return;
    }
    const bool wasEditing = editing;
    // Kept locally because both finishing methods null the member, while the widget still has to
    // be closed afterwards.
    QPointer<QWidget> editor = cellEditor;
    // Cleared before anything else happens, so a nested call finds no edit to commit a second time
    // and late text from the closing editor is ignored.
    editing = false;
    const bool editingBit = contextWord() & CELL_EDITING_CONTEXT;
    // With no trace of an edit the focus stays where it is.
    if (!wasEditing && !editingBit && !editor)
        return;

    const std::initializer_list<AbstractTableView *> views { this, topPane, leftPane, cornerPane };
    // Worked out now, because finishing the edit clears both the ranges and the main cell.
    const bool somethingToCommit = !editRanges.empty() || editMainCell.type != RangeType::None;
    if (wasEditing && somethingToCommit) {
        if (makeUndoCommand)
            onCellEditingFinished();
        else
            discardEditedValues();
        if (editor) {
            // The editor is a child of the viewport it was opened in, and that view has to close
            // it. The main view is used if no viewport matches.
            AbstractTableView *owner = this;
            for (AbstractTableView *view : views) {
                if (editor->parentWidget() == view->viewport())
                    owner = view;
            }
            owner->closeEditorWidget(editor);
        }
    } else if (editor) {
        for (AbstractTableView *view : views) {
            // The pointer is tested on every pass, as closing may already have deleted the widget.
            if (editor && editor->parentWidget() == view->viewport())
                view->closeEditorWidget(editor);
        }
    }
    setFocusPermit(true);
    setFocus(Qt::OtherFocusReason);
    Q_EMIT removeContextSignal(CELL_EDITING_CONTEXT);
}

void TableView::onCellEditorFocusOut(QWidget *editor)
{
    if (focusOutSuppressed || (editor && cellEditor && editor != cellEditor)
        || (!editing && !(contextWord() & CELL_EDITING_CONTEXT)))
        return;
    // Read at once: by the time the timer fires, the mouse button may be up again.
    const RangeVector clicked = clickedCellUnderMouse();
    QPointer<QWidget> guarded(editor);
    // Committing is put off to the event loop so that the editor is not closed inside its own
    // focus-out event. With `this` as context, the call is dropped if the view is destroyed first.
    QTimer::singleShot(0, this,
                       [this, guarded, clicked] { commitAfterFocusOut(guarded, clicked); });
}

void TableView::commitAfterFocusOut(QPointer<QWidget> editor, RangeVector clicked)
{
    // A new edit may have started before the timer fired, and that one must not be ended here.
    if (editor && cellEditor && cellEditor != editor)
        return;
    if (!editing && !(contextWord() & CELL_EDITING_CONTEXT))
        return;
    // Holds for this one commit only; left set, it would change the selection of later commits.
    commitSelectionOverride = clicked;
    stopEditing(true);
    commitSelectionOverride.clear();
}

// Finds the cell being pressed with a plain left click. Another button, a modifier key or a spot
// without a cell gives an empty list, and the commit then makes no selection override.
RangeVector TableView::clickedCellUnderMouse() const
{
    if (!(QGuiApplication::mouseButtons() & Qt::LeftButton)
        || QGuiApplication::keyboardModifiers() != Qt::NoModifier)
        return {};
    const QPoint global = QCursor::pos();
    QWidget *widget = QApplication::widgetAt(global);
    // The widget under the mouse is normally a viewport or something inside it, so the search
    // climbs to the view that owns it.
    while (widget && !qobject_cast<AbstractTableView *>(widget))
        widget = widget->parentWidget();
    auto *view = qobject_cast<AbstractTableView *>(widget);
    if (!view || view->model() != model())
        return {};
    const QPoint point = view->viewport()->mapFromGlobal(global);
    if (!view->indexAt(point).isValid())
        return {};
    Range cell = view->cellRangeAt(point);
    cell.hasMainCell = true;
    return RangeVector { cell };
}

// Keeps the read-only mirror over the cell in step with the panel's text, cursor and selection.
// The mirror is made on first use and kept in `panelMirror`, not `cellEditor`, so the in-cell
// editor's code does not take it for its own.
void TableView::syncCellEditorPanelCursor(QString text, int position, int anchor)
{
    TableModel *m = tableModel();
    if (!m || !editing || multiCellEditSession || !(contextWord() & CELL_EDITOR_PANEL_CONTEXT))
        return;
    AbstractTableView *pane = editViewForMainCell();
    TableDelegate *delegate = editDelegateForMainCell();
    if (!pane || !delegate)
        return;
    const QModelIndex index = m->index(editMainCell.startRow, editMainCell.startCol);
    QuickEdit *mirror = cellEditorPanelMirror();
    const bool created = !mirror;
    if (!mirror) {
        QStyleOptionViewItem option;
        option.initFrom(pane->viewport());
        option.font = pane->font();
        option.rect = pane->visualRect(index);
        QWidget *widget = nullptr;
        {
            // The delegate's signals are held back during creation, so the mirror is not announced
            // like an ordinary editor.
            const QSignalBlocker blocker(delegate);
            widget = delegate->createEditor(pane->viewport(), option, index);
        }
        mirror = qobject_cast<QuickEdit *>(widget);
        if (!mirror) {
            delete widget;
            return;
        }
        panelMirror = mirror;
        // Cuts the connections from mirror to delegate, so nothing in the mirror can commit or
        // close an edit.
        QObject::disconnect(mirror, nullptr, delegate, nullptr);
        mirror->setObjectName(QStringLiteral("cellEditorPanelMirror"));
        mirror->setReadOnly(true);
        mirror->setFocusPolicy(Qt::NoFocus);
        mirror->setAttribute(Qt::WA_TransparentForMouseEvents);
        // Without focus the widget would show no cursor, so it paints one that is switched by
        // signal.
        mirror->setPaintedCursor(true);
        mirror->setLineWrapMode(autoFitRowHeight ? QPlainTextEdit::WidgetWidth
                                                 : QPlainTextEdit::NoWrap);
        connect(this, &TableView::cellEditCursorVisibilityChangedSignal, mirror,
                [mirror](bool shown, bool blinkOn) {
                    mirror->setPaintedCursorVisible(shown && blinkOn);
                });
    }
    const bool sameText = mirror->toPlainText() == text;
    const QTextCursor before = mirror->textCursor();
    const bool cursorMoved = before.position() != position || before.anchor() != anchor;
    {
        const QSignalBlocker blocker(mirror);
        if (!sameText)
            mirror->setTextSilently(text);
        const int length = int(mirror->toPlainText().size());
        QTextCursor cursor = mirror->textCursor();
        // The anchor is set first and the position then moved with the anchor kept, which rebuilds
        // the selection in its direction. Both are clamped: in "abc", anchor 1 and position 9
        // select "bc".
        cursor.setPosition(std::clamp(anchor, 0, length));
        cursor.setPosition(std::clamp(position, 0, length), QTextCursor::KeepAnchor);
        mirror->setTextCursor(cursor);
    }
    if (created)
        fitEditedCellsToText(text, false);
    placeCellEditorPanelMirror();
    // An unchanged cursor keeps its blinking rhythm; a moved one is shown at once and its timer
    // restarted.
    if (!created && sameText && !cursorMoved)
        return;

    cellEditorPanelCursorShown = true;
    mirror->setPaintedCursorVisible(true);
    Q_EMIT cellEditCursorVisibilityChangedSignal(true, true);
    // The flash time covers a full on and off cycle, so the timer runs at half: 1000 ms gives 500.
    // Below 1 blinking is off and the cursor stays on. The lower bound of 1 prevents a zero
    // interval, which would fire without pause.
    const int flash = QApplication::cursorFlashTime();
    if (flash < 1)
        cellEditorPanelCursorTimer.stop();
    else
        cellEditorPanelCursorTimer.start(std::max(flash / 2, 1));
}

// The edited cell may have moved to another pane, so the parent is checked each time. Changing it
// hides the widget, which is why visibility is set afterwards; a cell scrolled out of sight keeps
// its mirror hidden.
void TableView::placeCellEditorPanelMirror()
{
    QuickEdit *mirror = cellEditorPanelMirror();
    AbstractTableView *pane = editViewForMainCell();
    TableModel *m = tableModel();
    if (!mirror || !pane || !m)
        return;
    if (mirror->parentWidget() != pane->viewport())
        mirror->setParent(pane->viewport());
    const QRect rect = pane->visualRect(m->index(editMainCell.startRow, editMainCell.startCol));
    mirror->setGeometry(rect);
    mirror->setVisible(rect.intersects(pane->viewport()->rect()));
    mirror->raise();
    mirror->ensureCursorVisible();
}
