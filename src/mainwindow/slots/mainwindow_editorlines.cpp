/*
 * Helpers for commands that edit whole lines: they read an editor's cursors, group line numbers,
 * and write the new text back with cursors rebuilt from line and column. CodeEditor gets its
 * several cursors, another editor just the first.
 */
#include "mainwindow/slots/mainwindow_editorlines.h"

#include "texteditor/codeeditor.h"

#include <QPlainTextEdit>
#include <QTextBlock>
#include <QTextDocument>

#include <algorithm>

namespace {

// The place of a line and column in the document, both brought inside it: a line past the end
// is the last line, a column past a line's end is that end.
int clampedPosition(const QTextDocument *document, int block, int column)
{
    QTextBlock target = document->findBlockByNumber(std::max(block, 0));
    if (!target.isValid())
        target = document->lastBlock();
    // A block's length counts its separator as well: "abc" has length 4, so its last column is 3.
    const int lastColumn = std::max(target.length() - 1, 0);
    return target.position() + std::clamp(column, 0, lastColumn);
}

} // namespace

QList<QTextCursor> editorCursors(const QPlainTextEdit *editor)
{
    if (!editor)
        return {};
    if (const auto *codeEditor = qobject_cast<const CodeEditor *>(editor))
        return codeEditor->allCursors();
    return { editor->textCursor() };
}

QList<LineRun> lineRuns(const QList<int> &lines)
{
    QList<LineRun> runs;
    for (const int line : lines) {
        if (!runs.isEmpty() && qint64(line) == qint64(runs.last().second) + 1)
            runs.last().second = line;
        else
            runs.append({ line, line });
    }
    return runs;
}

void collapseCursorSpecs(QList<CursorSpec> &specs)
{
    for (CursorSpec &spec : specs) {
        spec.anchorBlock = spec.positionBlock;
        spec.anchorColumn = spec.positionColumn;
    }
}

void rememberEditorCursors(QWidget *widget)
{
    if (auto *codeEditor = qobject_cast<CodeEditor *>(widget))
        codeEditor->pushCursorUndoState();
}

void applyEditedLines(QPlainTextEdit *editor, const QStringList &lines,
                      const QList<CursorSpec> &specs)
{
    if (!editor)
        return;
    QTextDocument *document = editor->document();
    QTextCursor edit(document);
    edit.beginEditBlock();
    edit.select(QTextCursor::Document);
    edit.insertText(lines.join(QLatin1Char('\n')));
    edit.endEditBlock();

    // Built after the text change, because the clamping has to measure the new lines.
    QList<QTextCursor> cursors;
    cursors.reserve(specs.size());
    for (const CursorSpec &spec : specs) {
        QTextCursor cursor(document);
        // The first call sets both ends, the second moves the position and leaves the anchor;
        // swapped, a selection would run the other way.
        cursor.setPosition(clampedPosition(document, spec.anchorBlock, spec.anchorColumn));
        cursor.setPosition(clampedPosition(document, spec.positionBlock, spec.positionColumn),
                           QTextCursor::KeepAnchor);
        cursors.append(cursor);
    }
    if (cursors.isEmpty())
        return;
    if (auto *codeEditor = qobject_cast<CodeEditor *>(editor))
        codeEditor->setCursors(cursors);
    else
        editor->setTextCursor(cursors.constFirst());
    editor->setFocus(Qt::OtherFocusReason);
}
