/*
 * Runs several cursors in one editor: the main one is the widget's own text cursor, the others sit
 * in extraCursors. allCursors joins them into one list with the main cursor last, and setCursors
 * splits such a list again, so whoever appends a cursor makes it the main one. Undo and redo keep
 * two stacks of cursor places beside the document's own stack and match them to it by its number
 * of undo steps. A sliced paste goes to stepSlicedPaste instead, which takes its steps together.
 */
#include "texteditor/codeeditor.h"

#include <QContextMenuEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QSet>
#include <QTextBlock>
#include <QTextDocument>

#include <algorithm>
#include <numeric>
#include <vector>

namespace {

// Two cursors are the same cursor when these four places agree.
QString cursorIdentity(const QTextCursor &cursor)
{
    // Direction counts: a selection from 3 to 7 gives 3:7:7:3 when made forward and 3:7:3:7 when
    // made backward, so the two stay separate cursors.
    return QStringLiteral("%1:%2:%3:%4")
        .arg(cursor.selectionStart())
        .arg(cursor.selectionEnd())
        .arg(cursor.position())
        .arg(cursor.anchor());
}

// Later cursors win, so a cursor placed again where one already was becomes the newest.
QList<QTextCursor> withoutIdentical(const QList<QTextCursor> &cursors)
{
    QSet<QString> seen;
    QList<QTextCursor> kept;
    kept.reserve(cursors.size());
    // Walking from the back keeps the last of each set of equals, and the reversal below restores
    // the order: A, B, A becomes B, A. Null cursors are dropped.
    for (auto it = cursors.crbegin(); it != cursors.crend(); ++it) {
        if (it->isNull())
            continue;
        if (!seen.contains(cursorIdentity(*it))) {
            seen.insert(cursorIdentity(*it));
            kept.append(*it);
        }
    }
    std::reverse(kept.begin(), kept.end());
    return kept;
}

// A vertical run of cursors: the blocks it covers, the column it keeps and the length of its
// lowest line, which tells whether its lowest cursor was held back by a short line.
struct ColumnGroup
{
    int firstBlock = 0;
    int lastBlock = 0;
    int column = 0;
    int lastLineLength = 0;
};

} // namespace

// Plain numbers stay as they were, where a QTextCursor would move along with later edits.
QList<CodeEditor::CursorSpan> CodeEditor::spansOf(const QList<QTextCursor> &cursors)
{
    QList<CursorSpan> spans;
    spans.reserve(cursors.size());
    for (const QTextCursor &cursor : cursors)
        spans.append({ cursor.anchor(), cursor.position() });
    return spans;
}

QList<QTextCursor> CodeEditor::cursorsAt(const QList<CursorSpan> &spans) const
{
    // The character count includes the closing paragraph separator, so "abc" counts 4 and its last
    // valid position is 3. Spans taken from a longer text are pulled back to that end.
    const int last = qMax(document()->characterCount() - 1, 0);
    QList<QTextCursor> cursors;
    cursors.reserve(spans.size());
    for (const CursorSpan &span : spans) {
        QTextCursor cursor(document());
        // The anchor goes first, because setPosition without KeepAnchor moves both ends.
        cursor.setPosition(qBound(0, span.anchor, last));
        cursor.setPosition(qBound(0, span.position, last), QTextCursor::KeepAnchor);
        cursors.append(cursor);
    }
    return cursors;
}

QList<QTextCursor> CodeEditor::allCursors() const
{
    QList<QTextCursor> cursors = extraCursors;
    cursors.append(textCursor());
    return withoutIdentical(cursors);
}

void CodeEditor::setCursors(const QList<QTextCursor> &cursors)
{
    QList<QTextCursor> kept = withoutIdentical(cursors);
    // An empty list drops the extra cursors but leaves the main one where it is.
    if (kept.isEmpty()) {
        clearExtraCursors();
        return;
    }
    const QTextCursor main = kept.takeLast();
    setTextCursor(main);
    extraCursors = multiCursorEnabled ? kept : QList<QTextCursor>();
    onCursorsReplaced();
}

void CodeEditor::clearExtraCursors()
{
    if (extraCursors.isEmpty())
        return;
    extraCursors.clear();
    resetEditGroup();
    onCursorsReplaced();
}

void CodeEditor::onCursorsReplaced()
{
    updateOccurrences();
    updateExtraSelection();
    if (hasFocus() && !isReadOnly())
        restartCaretBlink();
    viewport()->update();
}

void CodeEditor::setMultiCursorEnabled(bool enabled)
{
    if (enabled == multiCursorEnabled)
        return;
    multiCursorEnabled = enabled;
    if (enabled)
        updateExtraSelection();
    else
        clearExtraCursors();
}

void CodeEditor::addCursorsAbove()
{
    addCursorsBeside(true);
}

void CodeEditor::addCursorsBelow()
{
    addCursorsBeside(false);
}

// Sorts the cursors from top to bottom, gathers them into vertical runs and adds one cursor past
// the end of each run. A run therefore grows by one line per call instead of each of its cursors
// adding its own neighbour.
void CodeEditor::addCursorsBeside(bool above)
{
    if (!multiCursorEnabled)
        return;
    const QList<QTextCursor> cursors = allCursors();
    struct Place
    {
        int block;
        int column;
        int lineLength;
    };
    std::vector<Place> places;
    places.reserve(cursors.size());
    for (const QTextCursor &cursor : cursors)
        places.push_back(
            { cursor.blockNumber(), cursor.positionInBlock(), cursor.block().length() - 1 });
    std::sort(places.begin(), places.end(), [](const Place &a, const Place &b) {
        return a.block != b.block ? a.block < b.block : a.column < b.column;
    });

    std::vector<ColumnGroup> groups;
    for (const Place &place : places) {
        // A cursor joins a run that ends on the line just above it if the columns agree or a short
        // line explains the difference. With cursors at column 10, at the end of a line of 4 and
        // at column 10 again, all three form one run of column 10.
        auto joined = std::find_if(groups.begin(), groups.end(), [&](const ColumnGroup &group) {
            if (group.lastBlock != place.block - 1)
                return false;
            if (place.column == group.column)
                return true;
            if (place.column < group.column)
                return place.column == place.lineLength;
            // The cursor stands further right than the run so far, which fits if the run's lowest
            // cursor was held at the end of its line.
            return group.column == group.lastLineLength;
        });
        if (joined == groups.end()) {
            groups.push_back({ place.block, place.block, place.column, place.lineLength });
            continue;
        }
        // The run remembers its widest column, so passing a short line does not narrow the cursors
        // added after it.
        if (place.column > joined->column)
            joined->column = place.column;
        joined->lastBlock = place.block;
        joined->lastLineLength = place.lineLength;
    }

    QList<QTextCursor> added;
    const int lastBlock = document()->blockCount() - 1;
    for (const ColumnGroup &group : groups) {
        const int target = above ? group.firstBlock - 1 : group.lastBlock + 1;
        // A run that already touches the edge of the document adds nothing, while the other runs
        // still grow.
        if (target < 0 || target > lastBlock)
            continue;
        const QTextBlock block = document()->findBlockByNumber(target);
        QTextCursor cursor(document());
        // Keeps the cursor inside the block: column 10 on a line of 4 characters lands at 4,
        // before the separator that the block length includes.
        cursor.setPosition(block.position() + qMin(group.column, block.length() - 1));
        added.append(cursor);
    }
    if (added.isEmpty())
        return;
    setFocus(Qt::OtherFocusReason);
    resetEditGroup();
    // Added cursors go last, so one of them becomes the main cursor and is the one scrolled into
    // view.
    setCursors(cursors + added);
    ensureCursorVisible();
}

void CodeEditor::mousePressEvent(QMouseEvent *event)
{
    resetEditGroup();
    if (multiCursorEnabled && event->button() == Qt::LeftButton) {
        // The keypad flag says only where a key sits. The rest is compared exactly, so Ctrl with
        // Shift falls through to the base class and keeps the extra cursors.
        const Qt::KeyboardModifiers modifiers = event->modifiers() & ~Qt::KeypadModifier;
        if (modifiers == Qt::ControlModifier) {
            QList<QTextCursor> cursors = allCursors();
            // Clicking where a cursor already stands makes that one the main cursor; it does not
            // remove it.
            cursors.append(cursorForPosition(event->position().toPoint()));
            setFocus(Qt::OtherFocusReason);
            resetEditGroup();
            setCursors(cursors);
            ensureCursorVisible();
            event->accept();
            return;
        }
        if (modifiers == Qt::NoModifier)
            clearExtraCursors();
    }
    QPlainTextEdit::mousePressEvent(event);
}

// Gives indexes into the list, which itself stays unsorted: cursors at 5, 20 and 12 give 1, 2, 0.
// An edit shifts only what follows it, so working backwards leaves the places still to be edited
// where they were.
QList<int> CodeEditor::endToStartOrder(const QList<QTextCursor> &cursors, bool backspace)
{
    const auto effectiveStart = [&](const QTextCursor &cursor) {
        if (cursor.hasSelection())
            return cursor.selectionStart();
        // Backspace removes the character before the cursor, so a cursor at 8 acts from 7; one at
        // 0 stays at 0.
        return backspace ? qMax(0, cursor.position() - 1) : cursor.position();
    };
    QList<int> order(cursors.size());
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
        const int startA = effectiveStart(cursors.at(a));
        const int startB = effectiveStart(cursors.at(b));
        if (startA != startB)
            return startA > startB;
        // From equal starts, the one reaching further goes first, so a selection from 5 to 9
        // precedes a bare cursor at 5.
        return cursors.at(a).selectionEnd() > cursors.at(b).selectionEnd();
    });
    return order;
}

// Must run before the edit it belongs to. Recorded at 4 steps, it fits again once undo has brought
// the stack back from 5 to 4. The redo records go because a new edit ends what could be redone.
void CodeEditor::pushCursorUndoState()
{
    UndoCursorRecord record;
    record.undoSteps = document()->availableUndoSteps();
    record.cursors = spansOf(allCursors());
    undoCursorRecords.append(record);
    redoCursorRecords.clear();
}

void CodeEditor::undo()
{
    undoOrRedo(true);
}

void CodeEditor::redo()
{
    undoOrRedo(false);
}

void CodeEditor::undoOrRedo(bool undo)
{
    // A sliced paste, or the undo of one, counts the steps it has made; another undo between its
    // slices would upset that count.
    if (pasting)
        return;
    resetEditGroup();
    if (const SlicedPaste *paste = slicedPasteAt(undo)) {
        stepSlicedPaste(*paste, undo);
        return;
    }
    // Taken before the document changes, since the step itself moves the cursors.
    const QList<CursorSpan> before = spansOf(allCursors());
    const int stepsBefore = document()->availableUndoSteps();
    inUndoRedo = true;
    if (undo)
        QPlainTextEdit::undo();
    else
        QPlainTextEdit::redo();
    inUndoRedo = false;
    restoreCursorRecord(undo, stepsBefore, document()->availableUndoSteps(), before);
}

void CodeEditor::contextMenuEvent(QContextMenuEvent *event)
{
    // The widget's own Undo and Redo would take one step of the document's stack, a slice of a
    // sliced paste, and leave every cursor but the main one where the edit left it.
    QMenu *menu = createStandardContextMenu(event->pos());
    if (!menu)
        return;
    // popup returns at once, so the menu has to delete itself when it closes.
    menu->setAttribute(Qt::WA_DeleteOnClose);
    const QList<QAction *> actions = menu->actions();
    for (QAction *action : actions) {
        const bool isUndo = action->objectName() == QLatin1String("edit-undo");
        if (!isUndo && action->objectName() != QLatin1String("edit-redo"))
            continue;
        // Qt's own slot has to go first, or one click would undo twice.
        disconnect(action, &QAction::triggered, nullptr, nullptr);
        connect(action, &QAction::triggered, this, isUndo ? &CodeEditor::undo : &CodeEditor::redo);
    }
    menu->popup(event->globalPos());
    event->accept();
}

void CodeEditor::restoreCursorRecord(bool undo, int stepsBefore, int stepsAfter,
                                     const QList<CursorSpan> &before)
{
    // A record moves between the two stacks with each step. Undoing from 5 steps to 4 takes the
    // undo record marked 4 and leaves a redo record marked 5, holding the cursors from before the
    // undo.
    QList<UndoCursorRecord> &from = undo ? undoCursorRecords : redoCursorRecords;
    QList<UndoCursorRecord> &to = undo ? redoCursorRecords : undoCursorRecords;
    // A record belongs to one step of the stack: one left behind by typing that pushed no
    // record would put the cursors of another edit back.
    if (stepsBefore != stepsAfter && !from.isEmpty() && from.last().undoSteps == stepsAfter) {
        const UndoCursorRecord record = from.takeLast();
        to.append({ stepsBefore, before });
        setCursors(cursorsAt(record.cursors));
    }
    // Also reached when no record fits: the cursors then stay where the edit left them, but their
    // display still needs refreshing.
    onCursorsReplaced();
}
