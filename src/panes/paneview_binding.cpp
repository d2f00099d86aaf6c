// The pane's cell editor panel kept in step with the current table's main cell.

#include "panes/paneview.h"

#include "panes/panels/celleditorpanel.h"
#include "settings/settingtype.h"
#include "table/view/tableview.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QSplitter>
#include <QTextCursor>
#include <QTextDocument>
#include <QTimer>
#include <QVariantAnimation>

#include <algorithm>

// Prepares the load but leaves the panel's text alone until the queued call runs. Raising the
// generation makes every earlier queued load and cursor request stale.
void PaneView::onMainCellChanged(Range main_cell)
{
    // Comes first, while the old text is still the pending one, so a chunked load stops and the
    // document gets its undo setting back before new text is stored.
    cancelCellEditorPanelLoad();
    keepCursorAtEnd = false;
    pendingCursorPosition = -1;
    pendingCursorAnchor = -1;
    pendingCursorGeneration = -1;
    pendingCellText = main_cell.value.toString();
    const int generation = ++cellTextGeneration;
    // Moving over many cells queues many loads; only the newest does any work.
    QTimer::singleShot(0, this, [this, generation] { startCellEditorPanelLoad(generation); });
    Q_EMIT mainCellChangedSignal(main_cell);
}

// Loads a text of up to 65536 characters whole. One of 70000 goes in as four chunks of 16384 and a
// last one of 4464: the first at once, the other four on timer ticks.
void PaneView::startCellEditorPanelLoad(int generation)
{
    // An edit that moved into the panel may have loaded this generation already.
    if (generation != cellTextGeneration || generation == loadedCellTextGeneration)
        return;
    // Marked as loaded before any text goes in, because the cursor steps that follow refuse to
    // work unless both generations agree.
    loadedCellTextGeneration = generation;
    chunkOffset = 0;
    if (pendingCellText.size() <= maxWholeCellText) {
        {
            // Without the blocker the new text would reach onCellEditorPanelTextChanged and be
            // passed to the table as if the user had typed it.
            const QSignalBlocker blocker(panel);
            panel->setPlainText(pendingCellText);
            if (keepCursorAtEnd) {
                panel->moveCursor(QTextCursor::End);
                panel->ensureCursorVisible();
            }
        }
        pendingCellText.clear();
        applyPendingCellEditorPanelCursor();
        syncCellEditorPanelCursor();
        return;
    }
    // While this is set, changes of text and cursor in the panel are not sent to the table, which
    // would otherwise receive half a cell.
    chunkedLoadActive = true;
    // Chunks put in by the pane are not the user's to undo.
    savedUndoRedoEnabled = panel->document()->isUndoRedoEnabled();
    panel->document()->setUndoRedoEnabled(false);
    userScrolledDuringLoad = false;
    {
        const QSignalBlocker blocker(panel);
        panel->clear();
    }
    scrollCellEditorPanel(keepCursorAtEnd);
    appendCellEditorPanelChunk();
    if (chunkOffset < pendingCellText.size())
        chunkTimer->start();
    else
        finishCellEditorPanelLoad();
}

void PaneView::appendCellEditorPanelChunk()
{
    // A newer main cell has taken over, so the rest of this text must not be appended.
    if (loadedCellTextGeneration != cellTextGeneration) {
        cancelCellEditorPanelLoad();
        return;
    }
    const qsizetype count = std::min<qsizetype>(pendingCellText.size() - chunkOffset,
                                                cellTextChunkSize);
    if (count <= 0)
        return;
    {
        const QSignalBlocker blocker(panel);
        // A cursor of its own writes at the end of the document, wherever the panel's visible
        // cursor stands.
        QTextCursor end(panel->document());
        end.movePosition(QTextCursor::End);
        end.insertText(pendingCellText.mid(chunkOffset, count));
    }
    if (!userScrolledDuringLoad)
        scrollCellEditorPanel(keepCursorAtEnd);
    chunkOffset += int(count);
}

void PaneView::onCellEditorPanelChunkTimeout()
{
    if (!chunkedLoadActive)
        return;
    appendCellEditorPanelChunk();
    // The flag is read again because the append above may have cancelled the load.
    if (chunkedLoadActive && chunkOffset >= pendingCellText.size())
        finishCellEditorPanelLoad();
}

// Finished or cancelled, a chunked load gives the document its undo/redo back.
void PaneView::stopChunkedCellEditorPanelLoad()
{
    chunkTimer->stop();
    // The saved value belongs to a chunked load, so it is put back only when one was running; this
    // function is also called when none is.
    if (chunkedLoadActive) {
        panel->document()->setUndoRedoEnabled(savedUndoRedoEnabled);
        chunkedLoadActive = false;
    }
    chunkOffset = 0;
}

void PaneView::finishCellEditorPanelLoad()
{
    // Has to come first: the two cursor calls at the end return at once while the chunked load
    // counts as active.
    stopChunkedCellEditorPanelLoad();
    if (loadedCellTextGeneration == cellTextGeneration)
        pendingCellText.clear();
    // A user who scrolled during the load keeps the place they went to.
    if (keepCursorAtEnd && !userScrolledDuringLoad) {
        programmaticScroll = true;
        panel->moveCursor(QTextCursor::End);
        panel->ensureCursorVisible();
        programmaticScroll = false;
    }
    applyPendingCellEditorPanelCursor();
    syncCellEditorPanelCursor();
}

// The loaded generation is not reset, so a cancelled load does not start again for the same
// generation.
void PaneView::cancelCellEditorPanelLoad()
{
    stopChunkedCellEditorPanelLoad();
    userScrolledDuringLoad = false;
    programmaticScroll = false;
}

void PaneView::scrollCellEditorPanel(bool toEnd)
{
    QScrollBar *bar = panel->verticalScrollBar();
    // The flag encloses the change of value, so that signals the bar sends meanwhile are not taken
    // for the user's scrolling.
    programmaticScroll = true;
    bar->setValue(toEnd ? bar->maximum() : 0);
    programmaticScroll = false;
}

void PaneView::noteUserScrolling()
{
    if (chunkedLoadActive && !programmaticScroll)
        userScrolledDuringLoad = true;
}

void PaneView::onCellEditorPanelScrollBarUserAction()
{
    noteUserScrolling();
}

void PaneView::onCellEditorPanelScrollBarMoved(int)
{
    noteUserScrolling();
}

void PaneView::onCellEditorPanelScrollBarActionTriggered(int action)
{
    if (action != QAbstractSlider::SliderNoAction)
        noteUserScrolling();
}

void PaneView::setPendingCellEditorPanelCursor(int position, int anchor)
{
    pendingCursorPosition = position;
    pendingCursorAnchor = anchor;
    // The request is tied to the present cell text, so it cannot land in the text of another cell.
    pendingCursorGeneration = cellTextGeneration;
}

void PaneView::applyPendingCellEditorPanelCursor()
{
    // A request made before its text is complete stays pending; the end of the load calls here
    // again.
    if (pendingCursorPosition < 0 || pendingCursorGeneration != cellTextGeneration
        || pendingCursorGeneration != loadedCellTextGeneration || chunkedLoadActive)
        return;
    {
        const QSignalBlocker blocker(panel);
        // The character count includes the final paragraph separator: "abc" counts 4, so the last
        // valid position is 3 and a request for 10 ends there.
        const int last = std::max(panel->document()->characterCount() - 1, 0);
        QTextCursor cursor(panel->document());
        // The anchor is placed first and the position then moves away from it. Anchor 1 and
        // position 3 in "abc" select "bc".
        cursor.setPosition(std::clamp(pendingCursorAnchor, 0, last));
        cursor.setPosition(std::clamp(pendingCursorPosition, 0, last), QTextCursor::KeepAnchor);
        panel->setTextCursor(cursor);
        panel->ensureCursorVisible();
    }
    pendingCursorPosition = -1;
    pendingCursorAnchor = -1;
    pendingCursorGeneration = -1;
    syncCellEditorPanelCursor();
}

void PaneView::onMainCellEditCursorChanged(int position, int anchor)
{
    setPendingCellEditorPanelCursor(position, anchor);
    applyPendingCellEditorPanelCursor();
}

void PaneView::onCellEditorPanelInitialCursorPosition(int position)
{
    int multiPosition = 0;
    int multiAnchor = 0;
    // An edit across several cells has a cursor of its own, which takes precedence over the
    // position the panel offers.
    if (current && current->getMultiCellEditCursor(multiPosition, multiAnchor)) {
        setPendingCellEditorPanelCursor(multiPosition, multiAnchor);
        applyPendingCellEditorPanelCursor();
        return;
    }
    setPendingCellEditorPanelCursor(position, position);
    const int generation = cellTextGeneration;
    // If the load applies the request before this runs, the position is back at -1 and the call
    // does nothing.
    QTimer::singleShot(0, this, [this, generation] {
        if (generation == cellTextGeneration)
            applyPendingCellEditorPanelCursor();
    });
}

void PaneView::syncCellEditorPanelCursor()
{
    // Until its load has run, the panel still shows the former cell's text, which must not be
    // reported to the table as the new one's.
    if (chunkedLoadActive || loadedCellTextGeneration != cellTextGeneration || !current)
        return;
    const QTextCursor cursor = panel->textCursor();
    current->syncCellEditorPanelCursor(panel->toPlainText(), cursor.position(), cursor.anchor());
}

void PaneView::onCellEditorPanelTextChanged()
{
    if (chunkedLoadActive || !current)
        return;
    // The table learns the new text first and the cursor within it afterwards.
    current->onCellTextEdited(panel->toPlainText());
    syncCellEditorPanelCursor();
    // The cursor is read once more on a later turn of the event loop, when the handling of the
    // present event is over.
    QTimer::singleShot(0, this, &PaneView::syncCellEditorPanelCursor);
}

void PaneView::moveToEnd()
{
    panel->moveCursor(QTextCursor::End);
    panel->ensureCursorVisible();
    if (chunkedLoadActive && !userScrolledDuringLoad)
        scrollCellEditorPanel(true);
}

// Both ways into the panel: the table's edit of its main cell continues in the panel, with the
// typed key when there is one.
void PaneView::beginOffCellEdit(bool blank, bool moveCursorToEnd, QKeyEvent *event)
{
    // The edit continues on the new cell's text, not on what the panel showed before its
    // queued load ran.
    startCellEditorPanelLoad(cellTextGeneration);
    {
        // The focus, the clearing and the typed key would each set off the panel's slots, among
        // them a second start of the edit. They stay silent, and the sync after the block reports
        // the result once.
        const QSignalBlocker blocker(panel);
        // A chunked load still running reads this flag and goes on following the end of the text.
        keepCursorAtEnd = moveCursorToEnd;
        // A panel that has the focus already was clicked or tabbed into: the edit is its own.
        panel->setGridEdit(panel->window()->focusWidget() != panel);
        panel->setFocus(Qt::OtherFocusReason);
        if (blank)
            panel->clear();
        // Delivered at once, after the focus and the clearing, so a key that replaces the cell's
        // content lands in an empty panel.
        if (event)
            QCoreApplication::sendEvent(panel, event);
        if (moveCursorToEnd)
            moveToEnd();
    }
    syncCellEditorPanelCursor();
}

void PaneView::onStartOffCellEdit(bool blank, bool move_cursor_to_end)
{
    beginOffCellEdit(blank, move_cursor_to_end, nullptr);
}

void PaneView::onStartOffCellEdit(bool blank, QKeyEvent *event)
{
    // An edit begun by a key continues behind the existing text, hence the cursor at the end.
    beginOffCellEdit(blank, true, event);
}

void PaneView::onEditingFinished()
{
    if (!current)
        return;
    // The edit is ended before the focus returns, and the permit is given before the focus is
    // requested.
    current->stopEditing(true);
    current->setFocusPermit(true);
    current->setFocus(Qt::OtherFocusReason);
}

void PaneView::onCellEditorPanelFocusIn()
{
    // A click into the panel starts an edit, but one already running, such as one that moved here
    // from the table, is not started again.
    if (current && !current->isEditing())
        current->startEditing(false, false);
}

void PaneView::onCellEditorPanelFocusOut() { }

void PaneView::onNextRowWithColumnReset()
{
    if (current)
        current->nextRowWithColumnReset();
}

void PaneView::onNextColumnWithColumnReset()
{
    if (current)
        current->nextColumnWithColumnReset();
}

void PaneView::onPreviousColumnWithColumnReset()
{
    if (current)
        current->previousColumnWithColumnReset();
}

void PaneView::setCellEditorPanelOpenHeight(int height)
{
    // Only remembered: a panel that is open keeps its size, and the next opening uses the new
    // value.
    cellEditorPanelOpenHeight = height;
}

void PaneView::showCellEditorPanel(bool show, bool animated)
{
    paneSettings.setBoolValue(SHOW_CELL_EDITOR_PANEL_SETTING, show);
    const QList<int> sizes = contentSplitter->sizes();
    // This height tells whether the panel is open; value() gives 0 when the splitter has no second
    // entry.
    const int open = sizes.value(1);
    int target = 0;
    if (open > 0) {
        // Closing a panel 120 high remembers 120 and aims at 0, so the next opening returns to
        // 120.
        cellEditorPanelOpenHeight = open;
        target = show ? open : 0;
        if (!show)
            removeOwnContext(CELL_EDITOR_PANEL_CONTEXT);
    } else if (show) {
        // A splitter gives a hidden widget no height, so the panel is shown before the sizes are
        // set.
        panel->show();
        target = cellEditorPanelOpenHeight;
        addOwnContext(CELL_EDITOR_PANEL_CONTEXT);
    } else {
        panel->hide();
        removeOwnContext(CELL_EDITOR_PANEL_CONTEXT);
    }
    // A running animation would overwrite the height set below with its next step.
    cellEditorPanelHeightAnimation->stop();
    if (!animated) {
        setCellEditorPanelHeightSlot(target);
        return;
    }
    cellEditorPanelHeightAnimation->setStartValue(open);
    cellEditorPanelHeightAnimation->setEndValue(target);
    cellEditorPanelHeightAnimation->start();
}

void PaneView::setCellEditorPanelHeightSlot(QVariant height_var)
{
    const int height = height_var.toInt();
    const int total = contentSplitter->height() - contentSplitter->handleWidth();
    // The handle takes its share first: a splitter 405 high with a handle of 5 and a panel of 80
    // leaves 320 to the tables.
    contentSplitter->setSizes({ std::max(total - height, 0), height });
    // An opening animation starts at 0 too, but its context bit is already set, so the panel is
    // hidden only at the end of a closing.
    if (height == 0 && !(context & CELL_EDITOR_PANEL_CONTEXT))
        panel->hide();
}

void PaneView::onCellEditorPanelHandleReleased()
{
    const int height = contentSplitter->sizes().value(1);
    // A drag down to nothing closes the panel but leaves the remembered height, so the next
    // opening does not aim at zero.
    if (height > 0) {
        addOwnContext(CELL_EDITOR_PANEL_CONTEXT);
        cellEditorPanelOpenHeight = height;
    } else {
        removeOwnContext(CELL_EDITOR_PANEL_CONTEXT);
    }
}
