#include "texteditor/codeeditor.h"

#include "texteditor/slicededitturns.h"

#include <QApplication>
#include <QClipboard>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QMimeData>
#include <QPointer>
#include <QTextDocument>

#include <algorithm>
#include <climits>
#include <memory>

namespace {

int pasteSliceCharacters = CodeEditor::defaultPasteSlice;
int pasteTurnMs = CodeEditor::defaultPasteTurnMs;

int pasteSliceLines()
{
    return std::max(1, pasteSliceCharacters / 32);
}

// Where the slice of text that starts at from ends: after the line break that completes its
// share of lines, else after the last line break within its share of characters, so that no
// line is laid out twice; never between a carriage return and its line feed, which would make
// two line breaks of one, nor inside a surrogate pair.
qsizetype sliceEnd(QStringView text, qsizetype from)
{
    const qsizetype limit = std::min(text.size(), from + pasteSliceCharacters);
    qsizetype lastBreak = -1;
    for (int lines = 0; lines < pasteSliceLines(); ++lines) {
        const qsizetype next
            = text.indexOf(QLatin1Char('\n'), lastBreak < 0 ? from : lastBreak + 1);
        if (next < 0 || next >= limit)
            break;
        lastBreak = next;
    }
    if (lastBreak >= 0)
        return lastBreak + 1;
    if (limit == text.size())
        return limit;
    qsizetype end = limit;
    if (end - 1 > from
        && (text.at(end - 1).isHighSurrogate()
            || (text.at(end - 1) == QLatin1Char('\r') && text.at(end) == QLatin1Char('\n'))))
        --end;
    return end;
}

// The line breaks QTextCursor::insertText makes of the text, a carriage return and the line
// feed after it being one. One plain pass the compiler vectorises; a large text is still
// counted in pieces, each no longer than a slice takes to insert.
qsizetype lineBreaks(QStringView text)
{
    const char16_t *units = text.utf16();
    const qsizetype size = text.size();
    qsizetype count = 0;
    for (qsizetype index = 0; index < size; ++index) {
        const char16_t unit = units[index];
        const bool crBeforeLf = unit == u'\r' && index + 1 < size && units[index + 1] == u'\n';
        count += qsizetype(((unit == u'\n') | (unit == u'\r') | (unit == u'\u2029')) & !crBeforeLf);
    }
    return count;
}

// Characters counted for line breaks between two looks at the clock.
constexpr qsizetype countedPiece = 1024 * 1024;

} // namespace

void CodeEditor::setPasteSlicing(int characters, int turnMs)
{
    pasteSliceCharacters = std::max(1, characters);
    pasteTurnMs = std::max(0, turnMs);
}

QString CodeEditor::selectedPlainText(const QTextCursor &cursor)
{
    QString text = cursor.selectedText();
    text.replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
    return text;
}

QMimeData *CodeEditor::createMimeDataFromSelection() const
{
    QStringList parts;
    for (const QTextCursor &cursor : allCursors()) {
        if (cursor.hasSelection())
            parts.append(selectedPlainText(cursor));
    }
    auto *data = new QMimeData;
    data->setText(parts.join(QLatin1Char('\n')));
    return data;
}

void CodeEditor::copy()
{
    resetEditGroup();
    QMimeData *data = createMimeDataFromSelection();
    QClipboard *clipboard = QGuiApplication::clipboard();
    if (!data->text().isEmpty() && clipboard)
        clipboard->setMimeData(data);
    else
        delete data;
}

void CodeEditor::cut()
{
    if (isReadOnly())
        return;
    resetEditGroup();
    QMimeData *data = createMimeDataFromSelection();
    if (data->text().isEmpty()) {
        delete data;
        return;
    }
    if (QClipboard *clipboard = QGuiApplication::clipboard())
        clipboard->setMimeData(data);
    else
        delete data;

    QList<QTextCursor> cursors = allCursors();
    QTextCursor step = textCursor();
    step.beginEditBlock();
    for (const int index : endToStartOrder(cursors))
        cursors[index].removeSelectedText();
    step.endEditBlock();
    setCursors(cursors);
    ensureCursorVisible();
}

void CodeEditor::paste()
{
    if (isReadOnly())
        return;
    resetEditGroup();
    if (QClipboard *clipboard = QGuiApplication::clipboard())
        insertFromMimeData(clipboard->mimeData());
}

void CodeEditor::insertFromMimeData(const QMimeData *source)
{
    if (!source || isReadOnly() || pasting)
        return;
    resetEditGroup();
    const QString text = source->text();
    if (text.isEmpty())
        return;
    QList<QTextCursor> cursors = allCursors();
    // Lines are spread only over several cursors: a single cursor takes the text as it is,
    // so a copied whole line keeps its line break.
    QStringList parts;
    if (cursors.size() > 1) {
        parts = text.split(QLatin1Char('\n'));
        if (parts.size() > 1 && parts.last().isEmpty())
            parts.removeLast();
    }
    const bool spread = parts.size() == cursors.size();
    const QList<int> order = endToStartOrder(cursors);
    bool large = false;
    if (spread) {
        for (const QString &part : std::as_const(parts))
            large = large || sliceEnd(part, 0) < part.size();
    } else {
        large = sliceEnd(text, 0) < text.size();
    }
    if (large) {
        insertInSlices(cursors, order, spread ? parts : QStringList(), text);
        return;
    }

    QTextCursor step = textCursor();
    step.beginEditBlock();
    for (const int index : order)
        cursors[index].insertText(spread ? parts.at(index) : text);
    step.endEditBlock();
    setCursors(cursors);
    ensureCursorVisible();
}

void CodeEditor::insertInSlices(QList<QTextCursor> &cursors, const QList<int> &order,
                                const QStringList &parts, const QString &text)
{
    // Qt lays out, and the document reports, each slice at the end of its own edit block,
    // where one block kept open over the whole paste would lay out everything at its end in
    // one go. Each slice stays a step of its own, so that its undo and redo can go in slices
    // too; the record of the steps makes one undo or redo of them all. Typed keys wait for the
    // end and then land after the pasted text; the progress dialog alone takes input
    // meanwhile, and its Cancel takes the paste back.
    pasting = true;
    const QList<CursorSpan> before = spansOf(cursors);
    // Cancel takes the paste back by undo, which a document without one lacks.
    SlicedEditTurns turns(this, QCoreApplication::translate("TableView", "Pasting..."), pasteTurnMs,
                          !document()->isUndoRedoEnabled());
    qsizetype total = 0;
    qsizetype inserted = 0;
    for (const int index : order)
        total += parts.isEmpty() ? text.size() : parts.at(index).size();

    // A gutter that widens as the lines come in would have Qt lay out the whole document anew
    // at each new digit.
    qsizetype breaks = 0;
    for (const int index : order) {
        const QStringView piece = parts.isEmpty() ? QStringView(text) : parts.at(index);
        for (qsizetype at = 0; at < piece.size() && !turns.isCanceled(); at += countedPiece) {
            breaks += lineBreaks(piece.sliced(at, std::min(countedPiece, piece.size() - at)));
            if (turns.due() && !turns.turn(0, total))
                return;
        }
    }
    lineCountReserve = int(std::min<qsizetype>(document()->blockCount() + breaks, INT_MAX));
    updateLineNumberAreaWidth(0);

    const int firstStep = document()->availableUndoSteps();
    bool started = false;
    // Something else that edits the document during a turn puts a step of its own among the
    // paste's: one undo of the paste, or its Cancel, would take that edit back with it.
    bool stackChanged = false;
    for (const int index : order) {
        if (turns.isCanceled())
            break;
        const QString &piece = parts.isEmpty() ? text : parts.at(index);
        QTextCursor &cursor = cursors[index];
        qsizetype at = 0;
        do {
            const qsizetype end = sliceEnd(piece, at);
            // A slice that changes nothing would leave no step of its own.
            if (end == at && !cursor.hasSelection())
                continue;
            cursor.beginEditBlock();
            started = true;
            // The first slice also replaces the cursor's selection, as one insert would.
            cursor.insertText(QStringView(piece).sliced(at, end - at).toString());
            cursor.endEditBlock();
            inserted += end - at;
            at = end;
            if (turns.due() && inserted < total) {
                const SlicedEditTurns::Outcome turned
                    = turns.turnWatching(document(), inserted, total);
                if (turned == SlicedEditTurns::Outcome::EditorGone)
                    return;
                if (turned == SlicedEditTurns::Outcome::Changed) {
                    stackChanged = true;
                    turns.disableCancel();
                }
            }
        } while (at < piece.size() && !turns.isCanceled());
    }

    if (turns.isCanceled()) {
        // Back to the text and cursors of before, with nothing left to redo: the redo of a
        // part of the clipboard would be a paste that never was.
        turns.disableCancel();
        QTextCursor undoCursor = textCursor();
        const SlicedEditTurns::Outcome back = turns.walkSteps(document(), undoCursor, firstStep);
        if (back == SlicedEditTurns::Outcome::EditorGone)
            return;
        if (back == SlicedEditTurns::Outcome::Done) {
            if (started)
                document()->clearUndoRedoStacks(QTextDocument::RedoStack);
            setCursors(cursorsAt(before));
        } else {
            // An edit made on the way back stays, and so do the slices below it.
            setCursors(cursors);
        }
    } else {
        const int lastStep = document()->availableUndoSteps();
        // A paste of one step is undone by Qt's own undo.
        if (document()->isUndoRedoEnabled() && !stackChanged && lastStep - firstStep > 1)
            slicedPasteSteps.append({ firstStep, lastStep, document()->blockCount() });
        setCursors(cursors);
    }
    endSlicedEdit(turns);
}

void CodeEditor::endSlicedEdit(SlicedEditTurns &turns)
{
    lineCountReserve = 0;
    updateLineNumberAreaWidth(0);
    ensureCursorVisible();
    pasting = false;
    turns.finish();
}

const CodeEditor::SlicedPaste *CodeEditor::slicedPasteAt(bool undo) const
{
    if (!document()->isUndoRedoEnabled())
        return nullptr;
    // Within a paste too, should something have undone a part of it step by step.
    const int steps = document()->availableUndoSteps();
    for (const SlicedPaste &paste : slicedPasteSteps) {
        if (undo ? paste.firstStep < steps && steps <= paste.lastStep
                 : paste.firstStep <= steps && steps < paste.lastStep)
            return &paste;
    }
    return nullptr;
}

void CodeEditor::forgetSlicedPastesAbove(int steps)
{
    slicedPasteSteps.removeIf([steps](const SlicedPaste &paste) { return paste.lastStep > steps; });
}

bool CodeEditor::stepSlicedPaste(const SlicedPaste &paste, bool undo)
{
    // The steps go one slice at a time, each laid out and reported on its own, as the paste
    // went in. A Cancel goes back the steps taken so far, so that the paste is either wholly
    // there or wholly gone and the stack stays as it was; the way back does not take longer
    // than the way there did.
    const SlicedPaste record = paste;
    const int stepsBefore = document()->availableUndoSteps();
    const int target = undo ? record.firstStep : record.lastStep;
    const QList<CursorSpan> before = spansOf(allCursors());
    pasting = true;
    inUndoRedo = true;
    SlicedEditTurns turns(this,
                          undo ? QCoreApplication::translate("UndoCommands", "Undoing paste...")
                               : QCoreApplication::translate("UndoCommands", "Pasting..."),
                          pasteTurnMs, false);
    // The gutter keeps the width of the longer text throughout, so that it widens or narrows
    // once at most.
    lineCountReserve = std::max(document()->blockCount(), undo ? 0 : record.lineCount);
    updateLineNumberAreaWidth(0);

    // Something that edits the document during a turn leaves the steps of the record behind:
    // either walk stops there and keeps that edit.
    QTextCursor cursor = textCursor();
    SlicedEditTurns::Outcome walked = turns.walkSteps(document(), cursor, target);
    if (walked == SlicedEditTurns::Outcome::Canceled) {
        turns.disableCancel();
        walked = turns.walkSteps(document(), cursor, stepsBefore);
    }
    if (walked == SlicedEditTurns::Outcome::EditorGone)
        return false;
    inUndoRedo = false;
    const int steps = document()->availableUndoSteps();
    if (walked == SlicedEditTurns::Outcome::Changed) {
        slicedPasteSteps.clear();
        undoCursorRecords.clear();
        redoCursorRecords.clear();
        setTextCursor(cursor);
        onCursorsReplaced();
    } else if (steps == stepsBefore) {
        setCursors(cursorsAt(before));
    } else {
        setTextCursor(cursor);
        restoreCursorRecord(undo, stepsBefore, steps, before);
    }
    endSlicedEdit(turns);
    return true;
}
