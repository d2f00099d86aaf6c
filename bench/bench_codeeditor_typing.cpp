// Typing and pasting at many cursors of the code editor: 1,000 cursors spread over a
// 10,000-line document type 100 characters, one key at a time, and then one paste of 1,000
// lines gives each cursor its own line. Prints the time per keystroke and for the paste.
// The editor runs on the GUI thread only, so there is no thread count to vary.
#include "texteditor/codeeditor.h"

#include <QApplication>
#include <QClipboard>
#include <QElapsedTimer>
#include <QTest>
#include <QTextBlock>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

constexpr int lineCount = 10000;
constexpr int cursorCount = 1000;
constexpr int typedCount = 100;

QList<QTextCursor> spreadCursors(CodeEditor &editor)
{
    QList<QTextCursor> cursors;
    for (int index = 0; index < cursorCount; ++index) {
        // Integer division puts the cursors 10000 / 1000 = 10 blocks apart: index 0 lands on block
        // 0, index 999 on block 9990. lineCount must be at least cursorCount, since a quotient of
        // 0 would put every cursor on block 0.
        QTextCursor cursor(editor.document()->findBlockByNumber(index * (lineCount / cursorCount)));
        cursor.movePosition(QTextCursor::EndOfBlock);
        cursors.append(cursor);
    }
    return cursors;
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    // One hour in milliseconds, so that no slow keystroke outlasts Qt's limit between consecutive
    // key presses.
    QApplication::setKeyboardInputInterval(60 * 60 * 1000);
    CodeEditor editor;
    QStringList lines;
    lines.reserve(lineCount);
    for (int line = 0; line < lineCount; ++line)
        lines.append(QStringLiteral("    value_%1 = compute(row, %1) + offset;").arg(line));
    editor.setPlainText(lines.join(QLatin1Char('\n')));
    editor.resize(800, 600);
    editor.show();
    if (!QTest::qWaitForWindowExposed(&editor)) {
        std::fprintf(stderr, "the editor was never shown\n");
        return 1;
    }
    editor.setMultiCursorEnabled(true);
    // spreadCursors looks blocks up by number, so the text has to be in the document before this
    // call.
    editor.setCursors(spreadCursors(editor));

    std::vector<double> keystrokes;
    keystrokes.reserve(typedCount);
    const QString typed = QStringLiteral("abcdefghijklmnopqrstuvwxyz");
    QElapsedTimer total;
    total.start();
    for (int index = 0; index < typedCount; ++index) {
        QElapsedTimer timer;
        timer.start();
        // keyClick delivers the press and the release before it returns, so the timer spans the
        // editor's handling of both. The letters wrap after 26: key 99 types index 99 % 26 = 21, a
        // "v".
        QTest::keyClick(&editor, typed.at(index % typed.size()).toLatin1());
        keystrokes.push_back(timer.nsecsElapsed() / 1e6);
    }
    const double typingMs = total.nsecsElapsed() / 1e6;
    std::sort(keystrokes.begin(), keystrokes.end());
    const int expectedLength = int(lines.constFirst().size()) + typedCount;
    const bool typedEverywhere
        = editor.document()->findBlockByNumber(0).length() - 1 == expectedLength
        && editor.allCursors().size() == cursorCount;
    std::printf("typing: %d cursors in %d lines, %d keys: %.1f ms in all, %.2f ms a key "
                "(median %.2f, slowest %.2f)%s\n",
                cursorCount, lineCount, typedCount, typingMs, typingMs / typedCount,
                keystrokes[keystrokes.size() / 2], keystrokes.back(),
                typedEverywhere ? "" : " [WRONG RESULT]");

    QStringList pasted;
    for (int index = 0; index < cursorCount; ++index)
        pasted.append(QStringLiteral("pasted line %1").arg(index));
    QGuiApplication::clipboard()->setText(pasted.join(QLatin1Char('\n')));
    QElapsedTimer paste;
    paste.start();
    QTest::keyClick(&editor, Qt::Key_V, Qt::ControlModifier);
    const double pasteMs = paste.nsecsElapsed() / 1e6;
    const bool spread = editor.document()
                            ->findBlockByNumber(lineCount - lineCount / cursorCount)
                            .text()
                            .endsWith(QStringLiteral("pasted line %1").arg(cursorCount - 1));
    std::printf("paste: %d lines into %d cursors: %.1f ms%s\n", cursorCount, cursorCount, pasteMs,
                spread ? "" : " [WRONG RESULT]");
    return typedEverywhere && spread ? 0 : 1;
}
