#pragma once

#include <QList>
#include <QPair>
#include <QStringList>
#include <QTextCursor>

class QPlainTextEdit;
class QWidget;

// One cursor of a line command, as line and column of both ends: the text is replaced as a
// whole, so character positions would not survive it. Lines and columns count from 0.
struct CursorSpec
{
    int anchorBlock = 0;
    int anchorColumn = 0;
    int positionBlock = 0;
    int positionColumn = 0;

    bool operator==(const CursorSpec &other) const = default;
};

// First and last line of a run of consecutive lines, both included.
using LineRun = QPair<int, int>;

// Every cursor of the editor: a CodeEditor's extra cursors and main cursor, sorted and merged;
// another editor's one text cursor; none without an editor.
QList<QTextCursor> editorCursors(const QPlainTextEdit *editor);

// Ascending line numbers folded into runs; a number that repeats the last one starts a new run.
QList<LineRun> lineRuns(const QList<int> &lines);

// Every cursor keeps its position and selects nothing.
void collapseCursorSpecs(QList<CursorSpec> &specs);

// Records a CodeEditor's cursors against the document's undo step, so that undoing the line
// command that follows brings them back; other widgets keep no cursor records.
void rememberEditorCursors(QWidget *widget);

// Replaces the editor's text by the lines in one undo step of the document and places the
// cursors, each end clamped into the new text. Without cursors the text changes and neither
// the cursors nor the focus move.
void applyEditedLines(QPlainTextEdit *editor, const QStringList &lines,
                      const QList<CursorSpec> &specs);
