// The session's input: which events it takes, which keys end it, and how one recorded
// operation reaches every editor.

#include "table/model/tablemodel.h"
#include "table/view/multicelleditsession.h"
#include "table/view/paintsnapshot.h"
#include "table/view/quickedit.h"
#include "table/view/tableview.h"
#include "table/view/updatesfreezeguard.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QElapsedTimer>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QWheelEvent>

#include <cmath>

namespace {

// The clock starts at the first call, so values count from near zero and only the gaps between
// them mean anything. Being monotonic, it is not moved by changes to the system time.
qint64 monotonicNowMs()
{
    static QElapsedTimer clock = [] {
        QElapsedTimer t;
        t.start();
        return t;
    }();
    return clock.elapsed();
}

// Builds a new event for one receiver, so that an editor accepting or ignoring its copy does not
// touch the event another editor gets. The count is raised to at least 1.
QKeyEvent copyOfKey(QEvent::Type type, const QKeyEvent *event)
{
    return QKeyEvent(type, event->key(), event->modifiers(), event->text(), event->isAutoRepeat(),
                     ushort(std::max(event->count(), 1)));
}

} // namespace

// Returns true when the event has been dealt with and must not reach its target. Once the session
// is finished everything passes through untouched.
bool MultiCellEditSession::filterEvent(QObject *watched, QEvent *event)
{
    if (finished || !event)
        return false;
    const auto watchedEditor = watchedEditors.constFind(watched);
    if (watchedEditor != watchedEditors.cend()) {
        // The key of an editor deleted from outside may come back with another object at its
        // address: the entry's own editor decides.
        const auto found = editors.find(watchedEditor.value());
        QuickEdit *editor = found == editors.end() ? nullptr : found->second.editor.data();
        // Both the editor and its viewport are watched, and a stale entry matches neither. Such an
        // object is then treated like any other and goes to the viewport test below.
        if (editor && (watched == editor || watched == editor->viewport()))
            return filterEditorEvent(found->second, watched, event);
    }
    return filterViewportPress(watched, event);
}

// The main editor's keys and input method events become operations for all cells; the other
// editors only take cursor clicks and then hand the focus back. The order matters: the wheel test
// comes before the main editor's branch, so it holds for every editor.
bool MultiCellEditSession::filterEditorEvent(const CellEditorEntry &entry, QObject *watched,
                                             QEvent *event)
{
    QuickEdit *editor = entry.editor;
    const QEvent::Type type = event->type();
    if (entry.isMain && type == QEvent::ContextMenu) {
        showEditorContextMenu(editor, static_cast<QContextMenuEvent *>(event));
        return true;
    }
    // The wheel over an editor scrolls the table and not the text inside that one cell.
    if (watched == editor->viewport() && type == QEvent::Wheel) {
        view->wheelEvent(static_cast<QWheelEvent *>(event));
        return true;
    }
    if (entry.isMain) {
        // Mouse events on the main editor's viewport match no pane in filterViewportPress, so they
        // pass on and the editor handles its own clicks and drags.
        if (watched != editor)
            return filterViewportPress(watched, event);
        if (type == QEvent::KeyPress)
            return handleKeyPress(static_cast<QKeyEvent *>(event));
        if (type == QEvent::KeyRelease)
            return handleKeyRelease(static_cast<QKeyEvent *>(event));
        // While applying, this is the copy that applyToEditor has just sent, and it must get
        // through to the editor. Taking it here would record the same input again, without end.
        if (type == QEvent::InputMethod)
            return !applying && handleInputMethod(static_cast<QInputMethodEvent *>(event));
        return filterViewportPress(watched, event);
    }
    if (watched != editor->viewport())
        return filterViewportPress(watched, event);
    // Other buttons are swallowed as well, but only the left one moves the cursor. With Shift the
    // selection is extended from the editor's present anchor.
    if (type == QEvent::MouseButtonPress) {
        const auto *press = static_cast<QMouseEvent *>(event);
        if (press->button() == Qt::LeftButton) {
            const QPointF at = press->position();
            placeCursorAt(editor, QPoint(int(std::lround(at.x())), int(std::lround(at.y()))),
                          press->modifiers() & Qt::ShiftModifier);
            restartCursorBlink();
            refocusMainEditor(Qt::MouseFocusReason);
        }
        return true;
    }
    // Swallowed because these would select, open a menu or drop text in this one editor, without
    // an operation in the log that the other cells could follow.
    if (type == QEvent::MouseButtonDblClick || type == QEvent::ContextMenu || type == QEvent::Drop)
        return true;
    return filterViewportPress(watched, event);
}

// Does not set applying, so onEditorCursorChanged does not discard the change as one made by a
// replay.
void MultiCellEditSession::placeCursorAt(QuickEdit *editor, const QPoint &point, bool keepAnchor)
{
    QTextCursor cursor = editor->cursorForPosition(point);
    if (keepAnchor) {
        // The position is saved first, since setting the anchor moves the whole cursor. With the
        // anchor at 2 and a click at 7, the cursor goes to 2 and then to 7 keeping the anchor,
        // which selects 2 to 7.
        const int position = cursor.position();
        cursor.setPosition(editor->textCursor().anchor());
        cursor.setPosition(position, QTextCursor::KeepAnchor);
    }
    editor->setTextCursor(cursor);
}

// Decides what a press on the grid itself means: inside the selected cells it moves that cell's
// cursor and is swallowed, elsewhere in a pane it ends the editing. Events other than presses, and
// objects that are no pane's viewport, pass through.
bool MultiCellEditSession::filterViewportPress(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::MouseButtonPress)
        return false;
    AbstractTableView *pane = nullptr;
    for (AbstractTableView *candidate : panes()) {
        if (candidate && watched == candidate->viewport())
            pane = candidate;
    }
    if (!pane)
        return false;
    const auto *press = static_cast<QMouseEvent *>(event);
    const QPoint at = press->position().toPoint();
    const QModelIndex index = pane->indexAt(at);
    if (index.isValid() && containsCell(index.row(), index.column())) {
        // Brings the set of editors up to date before the lookup, as the pressed cell may not have
        // one yet. If it still has none, the press is swallowed all the same and the session goes
        // on.
        syncEditors();
        const auto found = editors.find(RangeLookup::cellKey(index.row(), index.column()));
        if (found != editors.end() && found->second.editor) {
            QuickEdit *editor = found->second.editor;
            // The editor covers the cell's visual rectangle, so subtracting its corner gives a
            // point in the editor: a press at (130, 45) in a cell starting at (100, 40) becomes
            // (30, 5). The editor's viewport may be inset, hence the second mapping.
            const QPoint inCell = at - pane->visualRect(index).topLeft();
            placeCursorAt(editor, editor->viewport()->mapFrom(editor, inCell), false);
            restartCursorBlink();
            refocusMainEditor(Qt::MouseFocusReason);
        }
        return true;
    }
    // False lets the pane handle the same press after the editing has ended, so one click both
    // leaves the session and acts on the grid.
    view->stopEditing(true);
    return false;
}

// Returns true for keys that belong to the table and so must not be recorded. The modifiers come
// without the keypad flag, otherwise a Tab or page key carrying it would fail the comparisons with
// NoModifier.
bool MultiCellEditSession::commitKey(QKeyEvent *event, Qt::KeyboardModifiers modifiers)
{
    const int key = event->key();
    const bool shift = modifiers & Qt::ShiftModifier;
    // Only Shift keeps Return from ending the session; Shift+Return falls through to be recorded
    // as a key press for the editors.
    if ((key == Qt::Key_Return || key == Qt::Key_Enter) && !shift) {
        view->stopEditing(true);
        view->nextRowWithColumnReset();
        return true;
    }
    if (key == Qt::Key_Tab && modifiers == Qt::NoModifier) {
        view->stopEditing(true);
        view->nextColumnWithColumnReset();
        return true;
    }
    // Qt reports Shift+Tab as Key_Backtab with Shift still set, so the modifiers are not compared
    // here.
    if (key == Qt::Key_Backtab) {
        view->stopEditing(true);
        view->previousColumnWithColumnReset();
        return true;
    }
    if (key == Qt::Key_Escape) {
        view->stopEditing(true);
        return true;
    }
    // Paging is passed to the view with the event's own modifiers, and Shift is allowed. No
    // stopEditing call is made here.
    if ((key == Qt::Key_PageUp || key == Qt::Key_PageDown)
        && (modifiers & ~Qt::ShiftModifier) == Qt::NoModifier) {
        view->onPageNavigationRequested(key, event->modifiers());
        return true;
    }
    return false;
}

// Keys that end the session are tried first, then the clipboard shortcuts, and what remains is
// recorded as a plain key. Outside a replay every press is consumed, even with no main editor, so
// none reaches an editor except through the log.
bool MultiCellEditSession::handleKeyPress(QKeyEvent *event)
{
    if (!event || applying)
        return false;
    restartCursorBlink();
    const Qt::KeyboardModifiers modifiers = event->modifiers() & ~Qt::KeypadModifier;
    if (commitKey(event, modifiers))
        return true;
    QuickEdit *main = mainEditor();
    if (!main)
        return true;
    // Copying changes no text, so it is done in the main editor alone and leaves no operation.
    if (event->matches(QKeySequence::Copy)) {
        main->copy();
    } else if (event->matches(QKeySequence::Cut)) {
        // The copy must come before the record call, which removes the selection. The clipboard
        // gets the main cell's selection, while each cell loses its own.
        main->copy();
        CellEditOperation operation;
        operation.type = CellEditOperationType::RemoveSelectedText;
        record(operation);
    } else if (event->matches(QKeySequence::Paste)) {
        CellEditOperation operation;
        operation.type = CellEditOperationType::InsertText;
        // The text is read now and kept in the operation, so the replay in buildFinalCells inserts
        // the same text even if the clipboard has changed by then.
        operation.text = QApplication::clipboard()->text();
        record(operation);
    } else {
        record(CellEditOperation::fromKeyEvent(*event, monotonicNowMs()));
    }
    return true;
}

// Copies the event's parts into an operation, because the event does not outlive this call. The
// main editor gets the input back through applyToEditor like the others, so the original is
// consumed.
bool MultiCellEditSession::handleInputMethod(QInputMethodEvent *event)
{
    if (finished || !event)
        return false;
    restartCursorBlink();
    CellEditOperation operation;
    operation.type = CellEditOperationType::InputMethod;
    operation.preeditText = event->preeditString();
    operation.commitText = event->commitString();
    operation.attributes = event->attributes();
    operation.replacementStart = event->replacementStart();
    operation.replacementLength = event->replacementLength();
    record(operation);
    return true;
}

// Releases are passed to the editors but not logged, as opposed to presses. The main editor gets a
// copy too, which comes back through the event filter; applying makes that second visit return
// false, so the copy is delivered.
bool MultiCellEditSession::handleKeyRelease(QKeyEvent *event)
{
    if (!event || applying)
        return false;
    applying = true;
    for (const auto &entry : editors) {
        if (QuickEdit *editor = entry.second.editor) {
            QKeyEvent release = copyOfKey(QEvent::KeyRelease, event);
            QApplication::sendEvent(editor, &release);
        }
    }
    applying = false;
    return true;
}

// Editors may exist for only some of the selected cells. They get the operation at once, while the
// log lets buildFinalCells work out the text of every cell from its start text.
void MultiCellEditSession::record(const CellEditOperation &operation)
{
    operations.append(operation);
    // The editors are fitted and placed there; a section that grows or a scroll schedules the
    // sync that finds the cells it brought into view.
    applyToAllEditors(operation);
}

// Logs a cursor move made directly in one editor. The operation carries that cell's key, so a
// replay moves the cursor there only, and buildFinalCells computes such a cell separately instead
// of sharing a result.
void MultiCellEditSession::onEditorCursorChanged(quint64 cellKey, QuickEdit *editor)
{
    if (finished || applying || !editor)
        return;
    CellEditOperation operation;
    operation.type = CellEditOperationType::SetCursor;
    operation.cellKey = cellKey;
    operation.position = editor->textCursor().position();
    operation.anchor = editor->textCursor().anchor();
    operations.append(operation);
    // applyToEditor resets the grouping for a SetCursor in every cell, whichever cell it names.
    // The live editors must do the same, or their undo steps could differ from the replayed ones.
    for (const auto &entry : editors) {
        if (entry.second.editor)
            entry.second.editor->typingGrouping().lastClass = 0;
    }
    restartCursorBlink();
    if (cellKey == mainCellKey)
        publishMainCell();
}

// Takes a change made straight in the main editor and spreads its whole text, replacing whatever
// the other cells held: with cells "a" and "b", a main text of "ax" makes both "ax". The edited
// editor is skipped, since it has the text already.
void MultiCellEditSession::onEditorTextEdited(bool isMain, QuickEdit *editor, const QString &text)
{
    if (!isMain || finished || applying || !editor)
        return;
    CellEditOperation operation;
    operation.type = CellEditOperationType::SetText;
    operation.text = text;
    operations.append(operation);
    const bool wasApplying = applying;
    // Keeps the cursor moves below from being logged by onEditorCursorChanged as the user's own.
    // The cursor ends after the text, just where a replayed SetText puts it.
    applying = true;
    for (const auto &entry : editors) {
        QuickEdit *other = entry.second.editor;
        if (!other || other == editor)
            continue;
        other->setTextSilently(text);
        other->setCursorPosition(int(text.size()));
    }
    applying = wasApplying;
    publishMainCell();
    scheduleSync();
}

// Goes through record, so the main editor is changed as well. An empty text clears every cell.
void MultiCellEditSession::setAllCellsText(const QString &text)
{
    if (finished)
        return;
    CellEditOperation operation;
    operation.type = CellEditOperationType::SetText;
    operation.text = text;
    record(operation);
    restartCursorBlink();
}

// The freeze guard lives to the end of the function and so spans the edits, the fitting and the
// placing. The old value of applying is put back, so a nested call does not lift the outer one's
// protection.
void MultiCellEditSession::applyToAllEditors(const CellEditOperation &operation)
{
    UpdatesFreezeGuard freeze(view, false);
    const bool wasApplying = applying;
    applying = true;
    for (const auto &entry : editors) {
        if (entry.second.editor)
            applyToEditor(entry.second.editor, operation, entry.first);
    }
    applying = wasApplying;
    // Sizes come before places, because positionEditors reads the cells' rectangles, which follow
    // the row and column sizes.
    fitRowsAndColumns();
    positionEditors();
    publishMainCell();
}

// Serves both the live editors and the scratch editor of buildFinalCells, so what the user sees
// and what is committed come from the same steps. A change to one case affects both.
void MultiCellEditSession::applyToEditor(QuickEdit *editor, const CellEditOperation &operation,
                                         quint64 cellKey)
{
    if (!editor)
        return;
    switch (operation.type) {
    case CellEditOperationType::KeyPress: {
        QKeyEvent key(QEvent::KeyPress, operation.key, operation.modifiers, operation.text,
                      operation.autoRepeat, operation.count);
        // The recorded time is used, not the present one: a replay runs through the log at once,
        // and the pauses between keys would otherwise be lost.
        editor->handleKeyAt(&key, operation.timestamp);
        break;
    }
    case CellEditOperationType::InsertText:
    case CellEditOperationType::RemoveSelectedText: {
        editor->typingGrouping().lastClass = 0;
        // textCursor returns a copy, so it has to be set back at the end. Inserting replaces the
        // selection, as "XY" over the "b" of "abc" gives "aXYc", and the edit block makes that a
        // single undo step.
        QTextCursor cursor = editor->textCursor();
        cursor.beginEditBlock();
        if (operation.type == CellEditOperationType::InsertText)
            cursor.insertText(operation.text);
        else
            cursor.removeSelectedText();
        cursor.endEditBlock();
        editor->setTextCursor(cursor);
        break;
    }
    case CellEditOperationType::InputMethod: {
        QInputMethodEvent ime(operation.preeditText, operation.attributes);
        // The replacement start is relative to the cursor: -2 with length 2 replaces the two
        // characters before it.
        ime.setCommitString(operation.commitText, operation.replacementStart,
                            operation.replacementLength);
        QApplication::sendEvent(editor, &ime);
        break;
    }
    case CellEditOperationType::SetCursor: {
        editor->typingGrouping().lastClass = 0;
        if (operation.cellKey != cellKey)
            break;
        const int length = int(editor->toPlainText().size());
        QTextCursor cursor = editor->textCursor();
        // The anchor goes first and the position follows with KeepAnchor, which keeps the
        // selection's direction. Both are held inside the text: anchor 9 and position 2 in a text
        // of 5 characters select from 5 back to 2.
        cursor.setPosition(std::clamp(operation.anchor, 0, length));
        cursor.setPosition(std::clamp(operation.position, 0, length), QTextCursor::KeepAnchor);
        editor->setTextCursor(cursor);
        break;
    }
    case CellEditOperationType::SetText:
        editor->setTextSilently(operation.text);
        editor->setCursorPosition(int(operation.text.size()));
        break;
    }
}

// Swaps the standard actions found in the table for ones that feed a key press to handleKeyPress,
// so a menu choice reaches all cells and the log. Actions are matched by object name, as their
// texts are translated; unmatched ones stay and act on this editor alone.
QMenu *MultiCellEditSession::createEditorContextMenu(QuickEdit *editor)
{
    static const std::pair<const char *, QKeySequence::StandardKey> takenOver[] = {
        { "edit-undo", QKeySequence::Undo },       { "edit-redo", QKeySequence::Redo },
        { "edit-cut", QKeySequence::Cut },         { "edit-copy", QKeySequence::Copy },
        { "edit-paste", QKeySequence::Paste },     { "edit-delete", QKeySequence::Delete },
        { "select-all", QKeySequence::SelectAll },
    };
    QMenu *menu = editor->createStandardContextMenu();
    // The menu is shown without waiting for it, so it has to delete itself when it closes.
    menu->setAttribute(Qt::WA_DeleteOnClose);
    const QList<QAction *> actions = menu->actions();
    for (QAction *old : actions) {
        const QString name = old->objectName();
        const auto match
            = std::find_if(std::begin(takenOver), std::end(takenOver), [&name](const auto &entry) {
                  return name == QLatin1String(entry.first);
              });
        if (match == std::end(takenOver))
            continue;
        auto *action = new QAction(old->text(), menu);
        action->setObjectName(name);
        action->setEnabled(old->isEnabled());
        const QKeySequence sequence(match->second);
        // Only the first combination of the platform's binding is used. An empty sequence has none
        // to index.
        const QKeyCombination combination = sequence.isEmpty() ? QKeyCombination() : sequence[0];
        // The menu can still be open when the session is gone, so the action checks before calling
        // it.
        QPointer<MultiCellEditSession> guarded(this);
        connect(action, &QAction::triggered, menu, [guarded, combination] {
            if (!guarded)
                return;
            QKeyEvent press(QEvent::KeyPress, int(combination.key()),
                            combination.keyboardModifiers(), QString(), false, 1);
            guarded->handleKeyPress(&press);
        });
        // The old action marks the place for the new one and must stay in the menu until the
        // insertion is done.
        menu->insertAction(old, action);
        menu->removeAction(old);
        delete old;
    }
    return menu;
}

// popup returns at once, so the event loop and the session go on while the menu is open.
void MultiCellEditSession::showEditorContextMenu(QuickEdit *editor, QContextMenuEvent *event)
{
    if (!editor || !event)
        return;
    QMenu *menu = createEditorContextMenu(editor);
    menu->popup(event->globalPos());
    event->accept();
}
