// Moving lines down and toggling comments in a 100,000-line document, at one cursor and at
// 1,000 cursors spread over the document. Both rebuild the whole text and replace it in one
// edit, so the document's size weighs more than the number of cursors. Prints the time of each
// command. The editor runs on the GUI thread only, so there is no thread count to vary.
#include "texteditor/codeeditor.h"
#include "texteditor/texteditorcommands.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTest>
#include <QTextBlock>

#include <cstdio>

namespace {

constexpr int lineCount = 100000;

void placeCursors(CodeEditor &editor, int cursorCount)
{
    QList<QTextCursor> cursors;
    const int stride = lineCount / cursorCount;
    for (int index = 0; index < cursorCount; ++index) {
        QTextCursor cursor(editor.document()->findBlockByNumber(index * stride + stride / 2));
        cursor.movePosition(QTextCursor::Right, QTextCursor::MoveAnchor, 6);
        cursors.append(cursor);
    }
    editor.setCursors(cursors);
}

// Runs the command and checks that it did what it should on the first cursor's line.
bool timeCommand(CodeEditor &editor, const QString &id, int cursorCount)
{
    placeCursors(editor, cursorCount);
    const int firstLine = editor.allCursors().constFirst().blockNumber();
    const QString lineBefore = editor.document()->findBlockByNumber(firstLine).text();
    QElapsedTimer timer;
    timer.start();
    const bool result = textEditorCommand(&editor, id);
    const double ms = timer.nsecsElapsed() / 1e6;

    bool right = result && editor.allCursors().size() == cursorCount;
    if (id == QLatin1String("move_line_down")) {
        right = right && editor.document()->findBlockByNumber(firstLine + 1).text() == lineBefore;
    } else {
        right = right
            && editor.document()->findBlockByNumber(firstLine).text()
                == QStringLiteral("# ") + lineBefore;
    }
    std::printf("%s: %d cursor%s in %d lines: %.1f ms%s\n", qPrintable(id), cursorCount,
                cursorCount == 1 ? "" : "s", lineCount, ms, right ? "" : " [WRONG RESULT]");
    editor.undo();
    return right;
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    CodeEditor editor;
    QStringList lines;
    lines.reserve(lineCount);
    for (int line = 0; line < lineCount; ++line)
        lines.append(QStringLiteral("value_%1 = compute(row, %1) + offset").arg(line));
    editor.setPlainText(lines.join(QLatin1Char('\n')));
    editor.resize(800, 600);
    editor.show();
    if (!QTest::qWaitForWindowExposed(&editor)) {
        std::fprintf(stderr, "the editor was never shown\n");
        return 1;
    }
    editor.setMultiCursorEnabled(true);

    bool right = true;
    for (const QString &id : { QStringLiteral("move_line_down"), QStringLiteral("comment_line") }) {
        for (const int cursorCount : { 1, 1000 })
            right = timeCommand(editor, id, cursorCount) && right;
    }
    return right ? 0 : 1;
}
