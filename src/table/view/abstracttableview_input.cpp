/*
 * Routes keyboard, mouse, focus, input method and context menu events of the table view. A left
 * press stores an anchor in the model, moves extend it, and the release turns anchor and corner
 * into a selection range; Shift on a selected cell starts a cell drag instead, and the middle
 * button a fill drag. Key handling tests these running gestures first, then navigation, then keys
 * that start an edit. Editing is requested through startEditingSignal, and committed input method
 * text is passed on to the editor that results. In preview mode mouse handling falls back to
 * QTableView.
 */
#include "table/view/abstracttableview.h"

#include "table/model/tablemodel.h"
#include "table/view/tableviewkeys.h"

#include <QAction>
#include <QApplication>
#include <QCursor>
#include <QFocusEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>

namespace {

bool isFunctionKey(int key)
{
    return key >= Qt::Key_F1 && key <= Qt::Key_F35;
}

// Marks a pending corner as not set; mouseReleaseEvent tests for the -1 values.
Range unsetCell()
{
    return Range(-1, -1, 1);
}

} // namespace

// True while an edit in the editor panel claims the navigation keys. Tab and Enter are then
// ignored here, so that they travel on to the parent.
bool AbstractTableView::panelTakesNavigation() const
{
    return editing && (context & CELL_EDITOR_PANEL_CONTEXT) && panelTakesNavigationKeys;
}

bool AbstractTableView::event(QEvent *event)
{
    // Tab is caught here because QWidget::event would use it to move the focus before
    // keyPressEvent sees it. While busy it takes the normal route.
    if (event->type() == QEvent::KeyPress && !busy) {
        auto *key = static_cast<QKeyEvent *>(event);
        const bool tab = key->key() == Qt::Key_Tab && key->modifiers() == Qt::NoModifier;
        // No modifier test, since Backtab normally arrives with Shift set.
        const bool backtab = key->key() == Qt::Key_Backtab;
        if (tab || backtab) {
            if (panelTakesNavigation()) {
                event->ignore();
                return false;
            }
            if (tab)
                nextColumnWithColumnReset();
            else
                previousColumnWithColumnReset();
            return true;
        }
    }
    return QAbstractItemView::event(event);
}

void AbstractTableView::nextColumnWithColumnReset()
{
    TableModel *m = tableModel();
    if (!m)
        return;
    // Remembers the column where a run of Tabs began, with -1 for none. It must be read before the
    // move changes the main cell, and later Tabs leave it alone.
    if (tabColumn == -1)
        tabColumn = m->mainCell.startCol;
    moveSelectionRelative(0, 1);
    m->enforceTableSize();
}

void AbstractTableView::previousColumnWithColumnReset()
{
    TableModel *m = tableModel();
    if (!m)
        return;
    moveSelectionRelative(0, -1);
    m->enforceTableSize();
}

void AbstractTableView::nextRowWithColumnReset()
{
    TableModel *m = tableModel();
    if (!m)
        return;
    if (tabColumn != -1) {
        // Leads back to the column where tabbing began. Started in column 2 and now in 5, back is
        // -3, so Enter goes one row down and three columns left.
        const int back = tabColumn - m->mainCell.startCol;
        tabColumn = -1;
        moveSelectionRelative(1, back);
    } else {
        moveSelectionRelative(1, 0);
    }
    m->enforceTableSize();
}

// The order of the tests matters: a running gesture takes the key before navigation does, and
// navigation before the keys that start an edit. An ignored event goes on to the parent widget,
// while a plain return leaves it accepted and stops it here.
void AbstractTableView::keyPressEvent(QKeyEvent *event)
{
    TableModel *m = tableModel();
    const int key = event->key();
    const Qt::KeyboardModifiers mods = event->modifiers();

    // Shift is added by hand, so the open hand appears even if the event's modifiers do not yet
    // include the key being pressed.
    if (key == Qt::Key_Shift)
        updateDragCursor(viewport()->mapFromGlobal(QCursor::pos()), mods | Qt::ShiftModifier);
    // A fill drag takes the key before anything else, Escape included.
    if (fillDragRunning()) {
        fillDragKeyPress(event);
        return;
    }
    const bool mouseSelecting = m && m->hasPendingSelectionAnchor();
    if (key == Qt::Key_Escape && mouseSelecting) {
        // With both corners unset, the coming mouse release has no range to build and the
        // selection is not replaced.
        m->setPendingSelectionCorners(unsetCell(), unsetCell());
        ctrlPress = false;
        if (cellDragActive) {
            cellDragActive = false;
            m->clearFindReplaceMatches();
            clearHighlightedRanges();
        }
        refresh();
        event->accept();
        return;
    }
    // Keys are swallowed during a mouse selection, while busy, and until the keys held during a
    // fill drag are released.
    if (mouseSelecting || busy || fillDragKeyMode) {
        event->accept();
        return;
    }

    const bool plain = mods == Qt::NoModifier;
    const bool keypadOnly = mods == Qt::KeypadModifier;
    // The keypad's Enter may come with or without the keypad modifier, and both move down.
    if ((key == Qt::Key_Return && plain) || (key == Qt::Key_Enter && (plain || keypadOnly))) {
        if (panelTakesNavigation()) {
            event->ignore();
            return;
        }
        nextRowWithColumnReset();
        return;
    }
    const bool arrow
        = key == Qt::Key_Left || key == Qt::Key_Right || key == Qt::Key_Up || key == Qt::Key_Down;
    if (arrow && (plain || keypadOnly)) {
        if (editing) {
            event->ignore();
            return;
        }
        // Plain arrows move the selection, whereas keypad arrows only emit a scroll request and
        // leave the selection where it is.
        if (plain) {
            const int rows = key == Qt::Key_Up ? -1 : (key == Qt::Key_Down ? 1 : 0);
            const int cols = key == Qt::Key_Left ? -1 : (key == Qt::Key_Right ? 1 : 0);
            moveSelectionRelative(rows, cols);
        } else {
            const Direction direction = key == Qt::Key_Up ? Direction::Up
                : key == Qt::Key_Down                     ? Direction::Down
                : key == Qt::Key_Left                     ? Direction::Left
                                                          : Direction::Right;
            Q_EMIT scrollSignal(direction, false);
        }
        return;
    }
    if (TableViewKeys::isCharacterKey(key) && (plain || keypadOnly || mods == Qt::ShiftModifier)) {
        Q_EMIT startEditingSignal(true, event);
        return;
    }
    // Has to stand before the Ctrl and Alt test below, which would hand Alt+digit to the parent.
    if (key >= Qt::Key_0 && key <= Qt::Key_9 && (mods & Qt::AltModifier)) {
        if (!(cellEditor && cellEditorTyped))
            Q_EMIT startEditingSignal(true, event);
        return;
    }
    // Kept from the base class; the event stays accepted and goes no further.
    if (isFunctionKey(key))
        return;
    if (mods & (Qt::ControlModifier | Qt::AltModifier)) {
        event->ignore();
        return;
    }
    QAbstractItemView::keyPressEvent(event);
}

void AbstractTableView::keyReleaseEvent(QKeyEvent *event)
{
    // True means another fill key is still held, so the key mode must not end yet.
    if (fillDragKeyRelease(event))
        return;
    // An auto-repeat release comes from a key that is still down, so it does not end the mode
    // either.
    if (fillDragKeyMode && event->isAutoRepeat()) {
        event->ignore();
        return;
    }
    fillDragKeyMode = false;
    fillTypedStep.clear();
    if (event->key() == Qt::Key_Shift)
        unsetOverriddenCursor();
    QWidget::keyReleaseEvent(event);
}

void AbstractTableView::mousePressEvent(QMouseEvent *event)
{
    if (previewMode) {
        QTableView::mousePressEvent(event);
        return;
    }
    // Qt sends a double-click event in place of the second press, so this clears the mark only on
    // a new, separate press.
    doubleClickPending = false;
    TableModel *m = tableModel();
    const QPoint pos = event->position().toPoint();
    const Qt::KeyboardModifiers mods = event->modifiers();
    const bool validIndex = indexAt(pos).isValid();

    if (m && event->button() == Qt::LeftButton
        && (mods == Qt::NoModifier || mods == Qt::ControlModifier)) {
        unsetOverriddenCursor();
        if (!validIndex)
            return;
        // Stored because the release decides by this flag between adding and replacing, whatever
        // modifiers are held by then.
        ctrlPress = mods == Qt::ControlModifier;
        const Range cell = cellRangeAt(pos);
        // With Ctrl the existing selection stays, and the release adds the new range to it.
        if (!ctrlPress)
            m->startSelectionAt(cell);
        m->setMainCell(cell);
        m->setPendingSelectionCorner(cell, true);
        refresh();
        return;
    }
    if (m && event->button() == Qt::LeftButton && mods == Qt::AltModifier) {
        if (validIndex) {
            const Range cell = cellRangeAt(pos);
            if (m->deselectCell(cell.startRow, cell.startCol))
                refresh();
        }
        return;
    }
    if (m && event->button() == Qt::LeftButton && mods == Qt::ShiftModifier) {
        const Range cell = cellRangeAt(pos);
        // A Read-Only table takes no moves, so a Shift press there always selects.
        if (!isReadOnlyTable() && m->checkIsSelected(cell)) {
            // Returns only when the drag is over, as runCellDrag blocks. The base class must not
            // see this press, or it would start its own selection handling.
            runCellDrag(cell);
            return;
        }
        unsetOverriddenCursor();
        // A copy, so the anchor set two steps on is the old main cell even if setMainRange changes
        // the model's one.
        const Range main = m->mainCell;
        m->setMainRange(main);
        m->setPendingSelectionCorner(main, true);
        extendSelectionTo(cell);
        QAbstractItemView::mousePressEvent(event);
        return;
    }
    // Fill drags start only in the main grid; in other panes the middle press ends here.
    if (event->button() == Qt::MiddleButton && mods == Qt::NoModifier && paneKind() != mainGridKind)
        return;
    // The result does not matter: the base class gets the press whether or not a fill drag began.
    startFillDrag(event);
    QAbstractItemView::mousePressEvent(event);
}

void AbstractTableView::mouseMoveEvent(QMouseEvent *event)
{
    TableModel *m = tableModel();
    const QPoint pos = event->position().toPoint();
    // Comes before the branches, so hover follows the pointer in preview mode and during drags
    // too.
    if (m)
        m->setHoverCell(rowAt(pos.y()), columnAt(pos.x()));
    if (previewMode) {
        unsetOverriddenCursor();
        QTableView::mouseMoveEvent(event);
        return;
    }
    const Qt::MouseButtons buttons = event->buttons();
    // Compares the whole button set, so a move with two buttons held matches none of the branches
    // and does nothing.
    if (buttons == Qt::LeftButton) {
        // The drag and drop events take care of the pointer while cells are being dragged.
        if (cellDragActive)
            return;
        unsetOverriddenCursor();
        extendSelectionTo(cellRangeAt(pos));
        return;
    }
    if (buttons == Qt::MiddleButton) {
        unsetOverriddenCursor();
        moveFillDrag(pos);
        return;
    }
    if (buttons == Qt::NoButton) {
        updateDragCursor(pos, event->modifiers());
        QAbstractItemView::mouseMoveEvent(event);
    }
}

void AbstractTableView::mouseReleaseEvent(QMouseEvent *event)
{
    if (previewMode) {
        QTableView::mouseReleaseEvent(event);
        return;
    }
    // Releasing any button ends a running fill drag. A middle release without one merely resets
    // the idle state.
    if (event->button() == Qt::MiddleButton || fillDragRunning())
        endFillDrag();
    TableModel *m = tableModel();
    if (m) {
        const Range anchor = m->pendingSelectionAnchor;
        const Range corner = m->pendingSelectionCorner;
        const bool anchorSet = anchor.startRow != -1 || anchor.startCol != -1;
        const bool cornerSet = corner.startRow != -1 || corner.startCol != -1;
        Range built;
        bool haveRange = false;
        if (anchorSet && cornerSet) {
            // Puts the corners in order. Anchor (5,4) and corner (2,6) give rows 2 to 5 and
            // columns 4 to 6, with (5,4) as the main cell unless Ctrl was held.
            built = Range(std::min(anchor.startRow, corner.startRow),
                          std::min(anchor.startCol, corner.startCol),
                          std::max(anchor.startRow, corner.startRow),
                          std::max(anchor.startCol, corner.startCol), 1);
            built.type = RangeType::Block;
            if (!ctrlPress) {
                built.hasMainCell = true;
                built.setMainCell(anchor);
            }
            // An anchor without a corner, handled next, is a click without movement and gives a
            // single cell.
            haveRange = true;
        } else if (anchorSet) {
            built = Range(anchor.startRow, anchor.startCol, 1);
            built.hasMainCell = !ctrlPress;
            haveRange = true;
        }
        // A Ctrl range joins the selection and carries no main cell, because the press has already
        // set it.
        if (haveRange && ctrlPress)
            m->addRangesToSelection(RangeVector { built });
        else if (haveRange)
            m->setSelection(RangeVector { built }, true, true);
        // Forgets the corners, so the next release does not build the same range again.
        m->setPendingSelectionCorners(unsetCell(), unsetCell());
        ctrlPress = false;
        if (cellDragActive) {
            cellDragActive = false;
            m->clearFindReplaceMatches();
            refresh();
        }
    }
    // Brings the open hand back if Shift is still held over a selected cell.
    updateDragCursor(viewport()->mapFromGlobal(QCursor::pos()),
                     QGuiApplication::keyboardModifiers());
    refresh();
}

void AbstractTableView::mouseDoubleClickEvent(QMouseEvent *event)
{
    TableModel *m = tableModel();
    if (previewMode || !m) {
        QTableView::mouseDoubleClickEvent(event);
        return;
    }
    if (event->button() != Qt::LeftButton)
        return;
    // Position and flag are set before the signal, so that whoever starts the edit can read them.
    // The main cell comes from the first press of the double click.
    doubleClickPos = event->position().toPoint();
    doubleClickPending = true;
    m->setMainRange(m->mainCell);
    clearDelegateTypeToReplace();
    Q_EMIT startEditingSignal(false);
}

void AbstractTableView::focusInEvent(QFocusEvent *event)
{
    // setFocus() without a reason uses OtherFocusReason, so focus set by code is refused unless
    // focusPermit was raised beforehand. The permit is used up by the next focus that gets
    // through.
    if (event->reason() == Qt::OtherFocusReason && !focusPermit) {
        event->ignore();
        return;
    }
    focusPermit = false;
    QTableView::focusInEvent(event);
}

bool AbstractTableView::viewportEvent(QEvent *event)
{
    // Clears the hover cell and hand cursor as the pointer leaves, then lets the base class handle
    // the event as well.
    if (event->type() == QEvent::Leave) {
        if (TableModel *m = tableModel()) {
            m->setHoverCell(-1, -1);
            unsetOverriddenCursor();
        }
    }
    return QTableView::viewportEvent(event);
}

// Text being composed is kept in preEdit while no edit runs. Committed text starts an edit and is
// then forwarded to the cell editor, or to the focused widget if there is no cell editor.
void AbstractTableView::inputMethodEvent(QInputMethodEvent *event)
{
    TableModel *m = tableModel();
    if ((m && m->hasPendingSelectionAnchor()) || busy || fillDragKeyMode) {
        QTableView::inputMethodEvent(event);
        return;
    }
    // Starting the editor can trigger further input method events on this view. They are accepted
    // and dropped here, so that they cannot start a second edit.
    if (startingEditFromInputMethod) {
        event->accept();
        return;
    }
    if (!editing && m && event->preeditString() != preEdit) {
        preEdit = event->preeditString();
        viewport()->update();
    }
    bool justStarted = false;
    if (!event->commitString().isEmpty() && !editing && !isReadOnlyTable()) {
        preEdit.clear();
        startingEditFromInputMethod = true;
        // The key carries no text, since the committed text follows separately. It lives on the
        // stack, so receivers must finish with it before the emit returns.
        QKeyEvent start(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString());
        Q_EMIT startEditingSignal(true, &start);
        startingEditFromInputMethod = false;
        justStarted = true;
    }
    if (cellEditor) {
        // An editor that was already open and has focus needs no forwarding. One just started gets
        // the event in any case, as otherwise the text that opened it would be lost.
        if (!justStarted && cellEditor->hasFocus()) {
            QTableView::inputMethodEvent(event);
            return;
        }
        QInputMethodEvent copy(event->preeditString(), event->attributes());
        // The constructor takes only the preedit text and attributes, so the commit text and its
        // replacement range are copied separately.
        copy.setCommitString(event->commitString(), event->replacementStart(),
                             event->replacementLength());
        QCoreApplication::sendEvent(cellEditor, &copy);
        event->accept();
        return;
    }
    if (justStarted) {
        QWidget *focus = QApplication::focusWidget();
        // Sending the text to this view would re-enter this handler, hence the second check.
        if (focus && focus != this) {
            QInputMethodEvent commit;
            commit.setCommitString(event->commitString());
            QCoreApplication::sendEvent(focus, &commit);
        }
        event->accept();
        return;
    }
    // An event counts as empty only without commit text, preedit text or an attribute of nonzero
    // length.
    const bool empty = event->commitString().isEmpty() && event->preeditString().isEmpty()
        && std::none_of(event->attributes().begin(), event->attributes().end(),
                        [](const QInputMethodEvent::Attribute &a) { return a.length != 0; });
    if (empty || editing) {
        QTableView::inputMethodEvent(event);
        return;
    }
    event->accept();
}

QVariant AbstractTableView::inputMethodQuery(Qt::InputMethodQuery query) const
{
    const TableModel *m = tableModel();
    if (query == Qt::ImCursorRectangle && m) {
        const QModelIndex main = m->index(m->mainCell.startRow, m->mainCell.startCol);
        if (main.isValid()) {
            const QRect cell = visualRect(main);
            // Places the input method's popup just below the main cell, converted from viewport to
            // widget coordinates. A cell ending at (100,49) in a viewport offset by (30,25) gives
            // (130,75).
            const QPoint below = viewport()->mapToParent(cell.bottomLeft() + QPoint(0, 1));
            return QRect(below, QSize(1, 1));
        }
    }
    return QTableView::inputMethodQuery(query);
}

void AbstractTableView::onCustomContextMenu(const QPoint &point)
{
    // exec runs a nested event loop in which the menu, a child of this view, may be destroyed. The
    // QPointer then turns null and the delete does nothing.
    QPointer<QMenu> menu = buildContextMenu(point);
    if (!menu)
        return;
    menu->exec(viewport()->mapToGlobal(point));
    delete menu;
}

QMenu *AbstractTableView::buildContextMenu(const QPoint &point)
{
    TableModel *m = tableModel();
    if (!m || !indexAt(point).isValid())
        return nullptr;
    // Ends the editing state when the context still has the editing flag but no edit runs, or one
    // is marked as running with neither panel nor cell editor behind it.
    if (paneKind() == mainGridKind && (context & CELL_EDITING_CONTEXT)
        && (!editing || (!(context & CELL_EDITOR_PANEL_CONTEXT) && !cellEditor))) {
        editing = false;
        editRanges.clear();
        editMainCell = Range();
        editRowHeights.clear();
        editColWidths.clear();
        Q_EMIT removeContextSignal(CELL_EDITING_CONTEXT);
    }
    const Range cell = cellRangeAt(point);
    // A click inside the selection keeps it, so the menu acts on all of it; a click outside
    // selects that cell first. This must precede the choice of entries below, which depends on the
    // selection.
    if (!rangesContain(m->selection, cell)) {
        m->setMainRange(cell);
        refresh();
    }

    auto *menu = new QMenu(this);
    const auto add = [&](const char *name) {
        // The names are lookup keys and must match those in commands exactly; one without an
        // action is left out silently. The actions are shared, so deleting the menu does not
        // delete them.
        if (QAction *action = commands.action(QString::fromLatin1(name)))
            menu->addAction(action);
    };
    const auto addAll = [&](std::initializer_list<const char *> names) {
        for (const char *name : names) {
            if (name)
                add(name);
            else
                menu->addSeparator();
        }
    };
    // A null name is a separator.
    const std::initializer_list<const char *> clipboard = { "Cut Cell(s)",
                                                            "Copy Cell(s)",
                                                            "Copy Cell(s) to Markdown",
                                                            "Copy Cell(s) to HTML",
                                                            "Paste Cell(s)",
                                                            "Paste Cell(s) (Special)",
                                                            nullptr };
    const std::initializer_list<const char *> structure
        = { "Insert Row(s) Above", "Insert Column(s) to the Left", "Remove Row(s)",
            "Remove Column(s)", nullptr };
    // Several cells get the copy-to-all and move entries; a single cell gets appending, the column
    // filter, and hiding and showing of rows and columns instead.
    if (m->selectionCoversSeveralCells()) {
        addAll({ "Edit Selected Cells", "Clear Cell Contents",
                 "Copy Main Cell Contents to All Selected Cells", nullptr });
        addAll(clipboard);
        add("Move Cell Contents To ...");
        addAll(structure);
        addAll({ "Filter Selected Column(s) with Selected Cell Contents", "Remove All Filters",
                 nullptr });
    } else {
        addAll({ "Edit Selected Cells", "Append Cell Contents", "Clear Cell Contents", nullptr });
        addAll(clipboard);
        addAll(structure);
        addAll({ "Filter Selected Column", "Filter Selected Column(s) with Selected Cell Contents",
                 "Remove All Filters", nullptr, "Hide Selected Row(s)", "Hide Selected Column(s)",
                 "Show All Hidden Row(s)", "Show All Hidden Column(s)", nullptr });
    }
    addAll({ "Set Headers to Selected Cell", "Set Header Rows to Selected Row",
             "Set Header Columns to Selected Column", "Remove All Headers", "Remove Header Rows",
             "Remove Header Columns", nullptr, "Follow Selected Hyperlink(s)" });
    return menu;
}
