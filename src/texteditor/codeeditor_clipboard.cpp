#include "texteditor/codeeditor.h"

#include "table/document/jobgate.h"
#include "ui/progressdialog.h"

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
    // one go; the blocks after the first join it, so that the paste stays one undo step.
    // Typed keys wait for the end and then land after the pasted text; the progress dialog
    // alone takes input meanwhile, and its Cancel takes the paste back.
    pasting = true;
    const QPointer<CodeEditor> self(this);
    QList<CursorSpan> before;
    for (const QTextCursor &cursor : std::as_const(cursors))
        before.append({ cursor.anchor(), cursor.position() });
    QWidget *focusBefore = QApplication::focusWidget();
    QWidget *activeBefore = QApplication::activeWindow();
    JobGate gate;
    gate.holdInput();

    std::unique_ptr<ProgressDialog> dialog;
    bool canceled = false;
    qsizetype total = 0;
    qsizetype inserted = 0;
    for (const int index : order)
        total += parts.isEmpty() ? text.size() : parts.at(index).size();
    QElapsedTimer turn;
    turn.start();
    // False when the editor is gone after the turn.
    const auto turnEventLoop = [&] {
        if (!dialog) {
            // Without a parent: the dialog must outlive whatever window closes meanwhile.
            // Cancel takes the paste back by undo, which a document without one lacks.
            dialog = std::make_unique<ProgressDialog>(
                QCoreApplication::translate("TableView", "Pasting..."),
                QCoreApplication::translate("TableModel", "Cancel"), 0, 100,
                !document()->isUndoRedoEnabled());
            dialog->setAutoClose(false);
            dialog->setAutoReset(false);
            dialog->setValue(0);
            connect(dialog.get(), &QProgressDialog::canceled, dialog.get(),
                    [&canceled] { canceled = true; });
        }
        dialog->setValue(int(inserted * 100 / std::max<qsizetype>(total, 1)));
        QCoreApplication::processEvents();
        turn.start();
        return !self.isNull();
    };

    // A gutter that widens as the lines come in would have Qt lay out the whole document anew
    // at each new digit.
    qsizetype breaks = 0;
    for (const int index : order) {
        const QStringView piece = parts.isEmpty() ? QStringView(text) : parts.at(index);
        for (qsizetype at = 0; at < piece.size() && !canceled; at += countedPiece) {
            breaks += lineBreaks(piece.sliced(at, std::min(countedPiece, piece.size() - at)));
            if (turn.elapsed() >= pasteTurnMs && !turnEventLoop())
                return;
        }
    }
    lineCountReserve = int(std::min<qsizetype>(document()->blockCount() + breaks, INT_MAX));
    updateLineNumberAreaWidth(0);

    bool started = false;
    for (const int index : order) {
        if (canceled)
            break;
        const QString &piece = parts.isEmpty() ? text : parts.at(index);
        QTextCursor &cursor = cursors[index];
        qsizetype at = 0;
        do {
            const qsizetype end = sliceEnd(piece, at);
            // A slice that changes nothing leaves no step of its own, and the next slice would
            // then join the edit before the paste.
            if (end == at && !cursor.hasSelection())
                continue;
            if (started)
                cursor.joinPreviousEditBlock();
            else
                cursor.beginEditBlock();
            started = true;
            // The first slice also replaces the cursor's selection, as one insert would.
            cursor.insertText(QStringView(piece).sliced(at, end - at).toString());
            cursor.endEditBlock();
            inserted += end - at;
            at = end;
            if (turn.elapsed() >= pasteTurnMs && inserted < total && !turnEventLoop())
                return;
        } while (at < piece.size() && !canceled);
    }

    if (canceled) {
        // Back to the text and cursors of before, with nothing left to redo: the redo of a
        // part of the clipboard would be a paste that never was.
        if (started) {
            QTextCursor undoCursor = textCursor();
            document()->undo(&undoCursor);
            document()->clearUndoRedoStacks(QTextDocument::RedoStack);
        }
        const int last = std::max(document()->characterCount() - 1, 0);
        QList<QTextCursor> restored;
        for (const CursorSpan &span : std::as_const(before)) {
            QTextCursor cursor(document());
            cursor.setPosition(std::clamp(span.anchor, 0, last));
            cursor.setPosition(std::clamp(span.position, 0, last), QTextCursor::KeepAnchor);
            restored.append(cursor);
        }
        setCursors(restored);
    } else {
        setCursors(cursors);
    }
    lineCountReserve = 0;
    updateLineNumberAreaWidth(0);
    ensureCursorVisible();

    const bool dialogShown = dialog && dialog->isVisible();
    if (dialog)
        dialog->close();
    dialog.reset();
    pasting = false;
    QWidget *activating = nullptr;
    if (dialogShown) {
        // The dialog took the focus and the activation; the editor's window takes them back
        // unless another window was opened meanwhile.
        if (focusBefore && !QApplication::focusWidget() && focusBefore->isVisible())
            focusBefore->setFocus(Qt::OtherFocusReason);
        if (activeBefore && activeBefore->isVisible() && !QApplication::activeWindow()) {
            activeBefore->activateWindow();
            activating = activeBefore;
        }
    }
    gate.releaseInput(activating);
}
