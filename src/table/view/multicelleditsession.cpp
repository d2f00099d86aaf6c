// The session's life: its start, the editors of the visible target cells, the cursor blink,
// the mirror to the cell editor panel and the end.

#include "table/view/multicelleditsession.h"

#include "core/context.h"
#include "table/document/rangelookup.h"
#include "table/model/tablemodel.h"
#include "table/view/frozentableview.h"
#include "table/view/quickedit.h"
#include "table/view/tabledelegate.h"
#include "table/view/tableview.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QBrush>
#include <QCompleter>
#include <QScrollBar>
#include <QStyleOptionViewItem>

#include <algorithm>
#include <cmath>

// Edits many selected cells at once through one small editor per visible target cell. start()
// fixes the target cells, syncEditors() then keeps the editors in step with what the panes show,
// and teardown() undoes the session's changes to the view. The main cell's editor is kept even
// when scrolled away, because it holds the focus and feeds the cell editor panel. Text changes
// come back through scheduleSync(), while the finished, committing, syncing and applying flags
// keep signals raised by the session's own work from starting it again. The object does nothing
// visible until start() is called.
MultiCellEditSession::MultiCellEditSession(TableView *view, bool startBlank)
    : QObject(view)
    , view(view)
    , startBlank(startBlank)
    , blinkTimer(this)
{
    blinkTimer.setObjectName(QStringLiteral("cellEditCursorBlinkTimer"));
    // One flag serves every editor, so all the cursors blink in step.
    connect(&blinkTimer, &QTimer::timeout, this, [this] {
        cursorVisible = !cursorVisible;
        applyCursorVisibility();
    });
}

MultiCellEditSession::~MultiCellEditSession() = default;

TableModel *MultiCellEditSession::model() const
{
    return view ? view->tableModel() : nullptr;
}

bool MultiCellEditSession::start()
{
    TableModel *m = model();
    if (!m)
        return false;
    // The targets are settled here: containsCell() asks this list later on, not the model's
    // selection.
    cells = m->selection;
    mainRange = m->mainCell;
    const Range mainCell(mainRange.startRow, mainRange.startCol, mainRange.indexType);
    // The main cell is tested as a one-cell range. It has to be among the targets, since the
    // session treats it as one of them throughout.
    if (!mainRange.isValid() || !rangesContain(cells, mainCell))
        return false;
    mainCellKey = RangeLookup::cellKey(mainRange.startRow, mainRange.startCol);

    view->editRanges = cells;
    view->editMainCell = mainRange;
    m->populateModelRange(view->editMainCell, true, false);
    view->editRowHeights.clear();
    view->editColWidths.clear();
    view->editOverwrite = startBlank;

    for (AbstractTableView *pane : panes()) {
        if (!pane)
            continue;
        for (QScrollBar *bar : { pane->horizontalScrollBar(), pane->verticalScrollBar() }) {
            // Without a focus policy a click on a scroll bar leaves the focus in the main editor.
            // The old policy is kept for teardown(), behind a guarded pointer as the bar may be
            // deleted before that.
            savedScrollBarFocus.append({ QPointer<QScrollBar>(bar), bar->focusPolicy() });
            bar->setFocusPolicy(Qt::NoFocus);
        }
    }

    syncEditors();
    QuickEdit *main = mainEditor();
    // By now the view's edit state and the scroll bars have been changed; the saved focus policies
    // are put back by teardown().
    if (!main)
        return false;
    view->cellEditor = main;
    view->editing = true;
    Q_EMIT view->addContextSignal(CELL_EDITING_CONTEXT);
    main->setFocus(Qt::OtherFocusReason);

    restartCursorBlink();
    if (view->autoSuggestWhenEditing)
        view->setupAutoSuggestCompleter();
    return true;
}

// Null before the first sync, after teardown(), and also when the widget itself has been deleted,
// because the entry holds a guarded pointer.
QuickEdit *MultiCellEditSession::mainEditor() const
{
    const auto it = editors.find(mainCellKey);
    return it == editors.end() ? nullptr : it->second.editor.data();
}

bool MultiCellEditSession::containsCell(int row, int col) const
{
    return rangesContain(cells, Range(row, col, mainRange.indexType));
}

// The grid comes first; the frozen entries can be null, so callers test each one.
std::array<AbstractTableView *, 4> MultiCellEditSession::panes() const
{
    return { view, view->topFrozenPane(), view->leftFrozenPane(), view->cornerFrozenPane() };
}

// Gives each cell exactly one pane. The corner is tested first because its cells also meet the two
// other conditions: with one frozen header row and two frozen header columns, (0,1) goes to the
// corner, (0,5) to the top, (3,1) to the left and (3,5) to the grid.
AbstractTableView *MultiCellEditSession::paneForCell(int row, int col) const
{
    if (view->frozenViewsEnabled()) {
        const bool inHeaderRows = view->freezeHeaderRows && row < view->numHeaderRows();
        const bool inHeaderCols = view->freezeHeaderCols && col < view->numHeaderCols();
        if (inHeaderRows && inHeaderCols)
            return view->cornerFrozenPane();
        if (inHeaderRows)
            return view->topFrozenPane();
        if (inHeaderCols)
            return view->leftFrozenPane();
    }
    return view;
}

std::map<quint64, AbstractTableView *> MultiCellEditSession::visibleTargetCells() const
{
    std::map<quint64, AbstractTableView *> targets;
    TableModel *m = model();
    if (!m)
        return targets;
    // Probes pixel by pixel from either end, because rowAt() and columnAt() give -1 on empty
    // space. In a viewport 300 high whose rows end at pixel 199, the search from the end goes from
    // 299 down to 199 and finds the last row there.
    const auto firstAt = [](int extent, const std::function<int(int)> &at, bool fromEnd) {
        for (int i = 0; i < extent; ++i) {
            const int found = at(fromEnd ? extent - 1 - i : i);
            if (found >= 0)
                return found;
        }
        return -1;
    };
    for (AbstractTableView *pane : panes()) {
        if (!pane || !pane->viewport() || !pane->isVisible())
            continue;
        const QWidget *port = pane->viewport();
        const auto rowAt = [pane](int y) { return pane->rowAt(y); };
        const auto colAt = [pane](int x) { return pane->columnAt(x); };
        const int firstRow = firstAt(port->height(), rowAt, false);
        int lastRow = firstAt(port->height(), rowAt, true);
        const int firstCol = firstAt(port->width(), colAt, false);
        int lastCol = firstAt(port->width(), colAt, true);
        // A pane that shows no row or no column has no cells to offer.
        if (firstRow < 0 || lastRow < firstRow || firstCol < 0 || lastCol < firstCol)
            continue;
        lastRow = std::min(lastRow, m->rowCount() - 1);
        lastCol = std::min(lastCol, m->columnCount() - 1);
        const QRect portRect = port->rect();
        for (int row = firstRow; row <= lastRow; ++row) {
            if (pane->isRowHidden(row))
                continue;
            for (int col = firstCol; col <= lastCol; ++col) {
                // The grid also has the cells that a frozen pane shows. Asking for the owning pane
                // keeps such a cell from getting its editor in the wrong one.
                if (pane->isColumnHidden(col) || paneForCell(row, col) != pane
                    || !containsCell(row, col))
                    continue;
                const QRect rect = pane->visualRect(m->index(row, col));
                if (rect.isValid() && rect.intersects(portRect))
                    targets.emplace(RangeLookup::cellKey(row, col), pane);
            }
        }
    }
    return targets;
}

void MultiCellEditSession::syncEditors()
{
    // Fitting and placing the editors can lead back here; the syncing flag turns such a nested
    // call into a no-op, so the editors map is not changed during the loops below.
    if (finished || committing || syncing)
        return;
    TableModel *m = model();
    if (!m)
        return;
    syncing = true;
    std::map<quint64, AbstractTableView *> targets = visibleTargetCells();
    const bool mainVisible = targets.count(mainCellKey) > 0;
    // The main cell is a target even out of view, otherwise scrolling would remove the editor that
    // has the focus.
    if (!mainVisible)
        targets.emplace(mainCellKey, paneForCell(mainRange.startRow, mainRange.startCol));

    for (auto it = editors.begin(); it != editors.end();) {
        if (!it->second.isMain && !targets.count(it->first)) {
            // Must run before the erase, which destroys the entry it reads.
            removeEditor(it->second);
            it = editors.erase(it);
        } else {
            ++it;
        }
    }
    for (const auto &[key, pane] : targets) {
        // The row sits in the upper 32 bits of the key and the column in the lower:
        // 0x0000000300000005 is row 3, column 5. Cells that already have an editor keep it, with
        // its text and cursor.
        if (!editors.count(key))
            createCellEditor(int(key >> 32), int(quint32(key)), pane, key == mainCellKey);
    }
    laidOutCells.clear();
    for (const auto &target : targets) {
        // A main cell that is a target only for the sake of its editor is not counted as laid out.
        if (target.first != mainCellKey || mainVisible)
            laidOutCells.insert(target.first);
    }
    // Sizes come before positions, since a row or column that grows shifts the cells after it.
    fitRowsAndColumns();
    positionEditors();
    publishMainCell();
    if (!view->cellEditor)
        view->cellEditor = mainEditor();
    syncing = false;
}

// Gathers the changes of one turn of the event loop into a single sync: typing into 50 editors
// raises 50 signals but queues one call.
void MultiCellEditSession::scheduleSync()
{
    if (finished || syncScheduled)
        return;
    syncScheduled = true;
    QPointer<TableView> guardedView(view);
    QPointer<MultiCellEditSession> guardedSession(this);
    QTimer::singleShot(0, view, [guardedView, guardedSession] {
        // By the time the timer fires the session may be gone or the view may already run another
        // one, so both are checked.
        if (!guardedView || !guardedSession
            || guardedView->multiCellEditSession.data() != guardedSession.data())
            return;
        // Cleared before the sync, so that a change made during it can queue the next one.
        guardedSession->syncScheduled = false;
        guardedSession->syncEditors();
    });
}

// Asks the pane's delegate, then the grid's, then the view. A null pane is allowed and starts at
// the grid.
QColor MultiCellEditSession::delegateEditorBackground(AbstractTableView *pane) const
{
    if (auto *delegate = qobject_cast<TableDelegate *>(pane ? pane->itemDelegate() : nullptr))
        return delegate->editorBackgroundColor();
    if (auto *delegate = qobject_cast<TableDelegate *>(view->itemDelegate()))
        return delegate->editorBackgroundColor();
    return view->editorBackgroundColor();
}

QColor MultiCellEditSession::blendedEditorBackground(const QColor &cellBackground,
                                                     const QColor &selected)
{
    const auto channel = [](int bg, int sel) {
        // The painted background is 60 % selection over 40 % cell colour.
        const long base
            = std::clamp(std::lround((double(bg) - 0.6 * double(sel)) / 0.39999998), 0L, 255L);
        return int((sel + base + 1) / 2);
    };
    return QColor(channel(cellBackground.red(), selected.red()),
                  channel(cellBackground.green(), selected.green()),
                  channel(cellBackground.blue(), selected.blue()), 255);
}

QColor MultiCellEditSession::editorBackgroundColorForCell(int row, int col,
                                                          AbstractTableView *pane) const
{
    TableModel *m = model();
    if (!m)
        return delegateEditorBackground(pane);
    const QVariant data = m->data(m->index(row, col), Qt::BackgroundRole);
    const QColor bg
        = data.typeId() == QMetaType::QBrush ? data.value<QBrush>().color() : data.value<QColor>();
    const QColor sel = view->selectedCellColor();
    // Only with both colours valid can the blend be worked back; with the cell's alone it is used
    // as it is.
    if (bg.isValid() && sel.isValid())
        return blendedEditorBackground(bg, sel);
    if (bg.isValid())
        return bg;
    return delegateEditorBackground(pane);
}

// A negative maximum means no limit, so the answer is then false, however wide the column is.
bool MultiCellEditSession::atMaxWidth(int col) const
{
    return view->autoFitColumnWidth && view->maxColumnWidthForAutoFit >= 0
        && view->columnWidth(col) >= view->maxColumnWidthForAutoFit;
}

bool MultiCellEditSession::editorsWrap() const
{
    return view && view->autoFitRowHeight;
}

void MultiCellEditSession::applyWrapAndMargins(QuickEdit *editor, int col) const
{
    editor->setLineWrapMode(editorsWrap() ? QPlainTextEdit::WidgetWidth : QPlainTextEdit::NoWrap);
    const bool atMaximum = atMaxWidth(col);
    // Sideways scrolling is locked only while auto-fit can still widen the column. With a maximum
    // of 300, a column at 299 is locked and one at 300 scrolls and gets the right margin.
    editor->setHorizontalScrollLocked(view->autoFitColumnWidth && !atMaximum);
    editor->setRightMargin(atMaximum ? 15 : 0);
}

QFont MultiCellEditSession::editorFontFor(int row, int col, AbstractTableView *pane) const
{
    QStyleOptionViewItem option;
    option.initFrom(pane);
    if (auto *delegate = qobject_cast<TableDelegate *>(pane->itemDelegate()))
        delegate->completeStyleOption(&option, view->tableModel()->index(row, col));
    return option.font;
}

// The order matters: text and cursor are set and the earlier input replayed first, and only then
// are the event filter and signals attached. An editor that scrolls into view late thus catches up
// without its own setup being taken for new input.
void MultiCellEditSession::createCellEditor(int row, int col, AbstractTableView *pane, bool isMain)
{
    TableModel *m = model();
    if (!m || !pane || !pane->viewport())
        return;
    // As a child of the viewport the editor is clipped to the pane and placed in the same
    // coordinates as visualRect().
    auto *editor = new QuickEdit(pane->viewport());
    const QColor background
        = isMain ? delegateEditorBackground(pane) : editorBackgroundColorForCell(row, col, pane);
    // A valid colour in the application property goes before the view's own text colour.
    QColor text = qApp->property("zbrx_static_text_color").value<QColor>();
    if (!text.isValid())
        text = view->textColor();
    editor->setColors(background, text, isMain ? view->editorBorderColor() : QColor());
    editor->setShowWhitespace(view->showWhiteSpace, view->whiteSpaceColor);

    const QModelIndex index = m->index(row, col);
    editor->setEditorFont(editorFontFor(row, col, pane));
    applyWrapAndMargins(editor, col);

    editor->setAcceptDrops(false);
    editor->setSelectAllOnFocus(false);
    // Only the main editor can take the keyboard focus; a click on another one does not pull it
    // away.
    editor->setFocusPolicy(isMain ? Qt::StrongFocus : Qt::NoFocus);
    // QPlainTextEdit shows its own cursor only with the focus, which the other editors never have.
    // The current blink phase is passed on so that a new editor joins in step.
    editor->setPaintedCursor(true);
    editor->setPaintedCursorVisible(cursorVisible);
    if (!isMain)
        editor->setContextMenuPolicy(Qt::PreventContextMenu);

    const QString start = startBlank ? QString() : index.data(Qt::EditRole).toString();
    editor->setTextSilently(start);
    // Puts the cursor behind the last character, so recorded typing is appended: a start text of 3
    // characters gives position 3.
    editor->setCursorPosition(int(start.size()));
    const quint64 key = RangeLookup::cellKey(row, col);
    // Before the signals and the filter: the replay records nothing.
    for (const CellEditOperation &operation : operations.operations())
        applyToEditor(editor, operation, key);

    editors[key] = CellEditorEntry { editor, pane, key, row, col, isMain };
    watchedEditors.insert(editor, key);
    // The viewport of a scroll area gets the mouse events, the editor the keys, so both are
    // registered and filtered under the same key.
    watchedEditors.insert(editor->viewport(), key);
    editor->installEventFilter(view);
    editor->viewport()->installEventFilter(view);

    const auto cursorChanged = [this, key, editor] { onEditorCursorChanged(key, editor); };
    connect(editor, &QPlainTextEdit::cursorPositionChanged, this, cursorChanged);
    connect(editor, &QPlainTextEdit::selectionChanged, this, cursorChanged);
    connect(editor, &QuickEdit::textEditedSignal, this,
            [this, isMain, editor](const QString &changed) {
                onEditorTextEdited(isMain, editor, changed);
            });
    if (isMain)
        connect(editor, &QuickEdit::editingFinishedSignal, this, [this] {
            if (finished || applying)
                return;
            QPointer<TableView> guardedView(view);
            QPointer<MultiCellEditSession> guardedSession(this);
            // Deferred until the focus has settled, as the question is where it went. The session
            // may have ended or been replaced by then.
            QTimer::singleShot(0, view, [guardedView, guardedSession] {
                if (guardedView && guardedSession
                    && guardedView->multiCellEditSession.data() == guardedSession.data())
                    guardedSession->checkFocusAfterEditingFinished();
            });
        });
    // A replayed operation fits and places the editors itself.
    connect(editor, &QPlainTextEdit::textChanged, this, [this] {
        if (!finished && !applying)
            scheduleSync();
    });
    editor->show();
    editor->raise();
}

// Decides whether a finished main editor ends the whole edit. It goes on while the focus is in the
// completer's popup or anywhere within a pane; otherwise, also when no widget has the focus,
// editing stops.
void MultiCellEditSession::checkFocusAfterEditingFinished()
{
    if (finished || committing)
        return;
    QWidget *focus = QApplication::focusWidget();
    if (focus) {
        QuickEdit *main = mainEditor();
        // The popup is a window of its own and might not be found by the walk up the parents, so
        // it is asked for separately.
        QWidget *popup = main && main->completer() ? main->completer()->popup() : nullptr;
        if (popup && (focus == popup || popup->isAncestorOf(focus)))
            return;
        const auto all = panes();
        // Starts at the focused widget itself and climbs, so an editor, its viewport or a scroll
        // bar in a pane all lead to that pane.
        for (QWidget *w = focus; w; w = w->parentWidget()) {
            if (std::find(all.begin(), all.end(), w) != all.end())
                return;
        }
    }
    view->stopEditing(true);
}

void MultiCellEditSession::publishMainCell()
{
    if (finished || !(view->contextWord() & CELL_EDITOR_PANEL_CONTEXT))
        return;
    QuickEdit *main = mainEditor();
    if (!main)
        return;
    const QString text = main->toPlainText();
    bool justReported = false;
    // publishedText starts out empty, so a comparison alone would never report a blank main cell;
    // mainPublished forces the first report.
    if (!mainPublished || text != publishedText) {
        publishedText = text;
        mainPublished = true;
        // Works on a copy, so mainRange keeps the value it had at the start.
        Range cell = mainRange;
        cell.value = text;
        Q_EMIT view->mainCellChangedSignal(cell);
        justReported = true;
    }
    const QTextCursor cursor = main->textCursor();
    // The cursor follows every text report, even if it has not moved, and otherwise goes out only
    // on a change. The anchor is compared too, as a selection can change while the position stays.
    if (justReported || cursor.position() != publishedPosition
        || cursor.anchor() != publishedAnchor) {
        publishedPosition = cursor.position();
        publishedAnchor = cursor.anchor();
        Q_EMIT view->mainCellEditCursorChangedSignal(publishedPosition, publishedAnchor);
    }
}

void MultiCellEditSession::restartCursorBlink()
{
    if (finished)
        return;
    // Shows the cursor at once, so it is visible right after input and not in the middle of an off
    // phase.
    cursorVisible = true;
    applyCursorVisibility();
    const int flash = QApplication::cursorFlashTime();
    // The flash time covers a full cycle of on and off, so 1000 ms gives a tick each 500 ms. A
    // time of zero or less asks for no blinking and starts no timer; the lower bound of 1 keeps a
    // tiny value from becoming a zero interval.
    if (flash > 0)
        blinkTimer.start(std::max(1, flash / 2));
}

void MultiCellEditSession::applyCursorVisibility()
{
    for (const auto &entry : editors) {
        if (entry.second.editor)
            entry.second.editor->setPaintedCursorVisible(cursorVisible);
    }
    Q_EMIT view->cellEditCursorVisibilityChangedSignal(true, cursorVisible);
}

void MultiCellEditSession::refocusMainEditor(Qt::FocusReason reason)
{
    QuickEdit *main = mainEditor();
    if (!main || QApplication::focusWidget() == main)
        return;
    QPointer<QuickEdit> guarded(main);
    // The focus is set from the event loop, after the current event is done, and the guard covers
    // an editor deleted in the meantime.
    QTimer::singleShot(0, view, [guarded, reason] {
        if (guarded)
            guarded->setFocus(reason);
    });
}

// Leaves the editors map alone; the caller drops the entry. The widget lives on until the event
// loop deletes it, so it is unregistered, unfiltered and hidden right away, and its last events no
// longer reach the session.
void MultiCellEditSession::removeEditor(const CellEditorEntry &entry)
{
    QuickEdit *editor = entry.editor;
    if (!editor)
        return;
    watchedEditors.remove(editor);
    watchedEditors.remove(editor->viewport());
    editor->removeEventFilter(view);
    editor->viewport()->removeEventFilter(view);
    editor->hide();
    editor->deleteLater();
}

void MultiCellEditSession::teardown(bool restoreColumnWidths, bool restoreRowHeights)
{
    if (finished)
        return;
    // Set before anything else, so that signals raised by the steps below find the session
    // finished and return. It also makes a second call do nothing.
    finished = true;
    blinkTimer.stop();
    Q_EMIT view->cellEditCursorVisibilityChangedSignal(false, false);
    restoreSizes(restoreColumnWidths, restoreRowHeights);
    for (const auto &[bar, policy] : savedScrollBarFocus) {
        if (bar)
            bar->setFocusPolicy(policy);
    }
    savedScrollBarFocus.clear();
    // Each editor is released before the map is cleared, because clearing alone would drop the
    // pointers and leave the widgets on screen.
    for (const auto &entry : editors)
        removeEditor(entry.second);
    editors.clear();
    watchedEditors.clear();
    laidOutCells.clear();
}
