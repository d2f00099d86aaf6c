/*
 * Checks the functions that text editor line commands are built from: reading an editor's cursors,
 * folding line numbers into runs, and writing edited lines back together with new cursors. A
 * CursorSpec lists anchor line, anchor column, position line and position column, and the expected
 * places are turned into document positions for comparison. Plain editors and the multi-cursor
 * CodeEditor go through the same calls but keep a different number of cursors. Tests that watch
 * the focus put the editor into a shown window next to a line edit, which must hold the focus
 * before the call under test.
 */
#include "mainwindow/slots/mainwindow_editorlines.h"
#include "texteditor/codeeditor.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextBlock>
#include <QVBoxLayout>
#include <QtTest>

// Lets a CursorSpec be a column of test data. The macro has to stand outside any namespace.
Q_DECLARE_METATYPE(CursorSpec)

namespace {

const QStringList tenLines
    = { "zero", "one", "two", "three", "four", "five", "six", "seven", "eight", "nine" };

int positionOf(const QTextDocument *document, int line, int column)
{
    return document->findBlockByNumber(line).position() + column;
}

// An editor beside a line edit in a shown, active window, so that focus can be watched.
class EditorWindow
{
public:
    // The editor must come from new: it becomes a child of the window, which deletes it, so the
    // test neither deletes it nor puts it on the stack.
    explicit EditorWindow(QPlainTextEdit *editor)
        : editor(editor)
    {
        auto *layout = new QVBoxLayout(&window);
        other = new QLineEdit(&window);
        layout->addWidget(other);
        editor->setParent(&window);
        layout->addWidget(editor);
        window.show();
        window.activateWindow();
    }

    // False when the window doesn't become active or the line edit gets no focus in time. With the
    // focus resting there, a later focus on the editor has to come from the call under test.
    bool ready()
    {
        if (!QTest::qWaitForWindowActive(&window))
            return false;
        other->setFocus(Qt::OtherFocusReason);
        return QTest::qWaitFor([this] { return other->hasFocus(); });
    }

    QWidget window;
    QPlainTextEdit *editor = nullptr;
    QLineEdit *other = nullptr;
};

} // namespace

// The routines of the text editors' line commands: cursors read, lines folded into runs, the
// edited lines written back with the cursors clamped into them.
class TestMainWindowEditorLines : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void lineRunsFoldConsecutiveLines_data();
    void lineRunsFoldConsecutiveLines();
    void collapsedSpecsSelectNothing();
    void editorCursorsOfEachEditor();
    void cursorEndsAreClampedIntoTheText_data();
    void cursorEndsAreClampedIntoTheText();
    void codeEditorReceivesEveryCursorPlainEditorTheFirst();
    void noSpecsChangeTheTextOnly();
    void oneUndoRevertsTheEdit();
    void rememberedCursorsComeBackWithTheUndo();
};

void TestMainWindowEditorLines::lineRunsFoldConsecutiveLines_data()
{
    QTest::addColumn<QList<int>>("lines");
    QTest::addColumn<QList<LineRun>>("runs");

    // A number joins the current run only when it is one more than the last: 5 follows 4, but 9
    // doesn't follow 5 and opens the second run.
    QTest::newRow("two runs") << QList<int> { 3, 4, 5, 9, 10 }
                              << QList<LineRun> { { 3, 5 }, { 9, 10 } };
    // The second 2 isn't one more than the first, so it opens a run, which the 3 then extends.
    QTest::newRow("a repeated number starts a new run")
        << QList<int> { 2, 2, 3 } << QList<LineRun> { { 2, 2 }, { 2, 3 } };
    QTest::newRow("one line") << QList<int> { 7 } << QList<LineRun> { { 7, 7 } };
    QTest::newRow("no lines") << QList<int>() << QList<LineRun>();
    // INT_MAX has no successor, so this row guards the step from one number to the next against
    // overflow.
    QTest::newRow("the largest line number ends its run")
        << QList<int> { INT_MAX - 1, INT_MAX } << QList<LineRun> { { INT_MAX - 1, INT_MAX } };
}

void TestMainWindowEditorLines::lineRunsFoldConsecutiveLines()
{
    QFETCH(QList<int>, lines);
    QTEST(lineRuns(lines), "runs");
}

void TestMainWindowEditorLines::collapsedSpecsSelectNothing()
{
    // Collapsing copies the position over the anchor, not the other way round: { 0, 1, 2, 3 }
    // becomes { 2, 3, 2, 3 }.
    QList<CursorSpec> specs = { { 0, 1, 2, 3 }, { 5, 0, 4, 7 } };
    collapseCursorSpecs(specs);
    QCOMPARE(specs, (QList<CursorSpec> { { 2, 3, 2, 3 }, { 4, 7, 4, 7 } }));
}

void TestMainWindowEditorLines::editorCursorsOfEachEditor()
{
    // Without an editor the list is empty, so callers need no check of their own before asking.
    QCOMPARE(editorCursors(nullptr).size(), 0);

    QPlainTextEdit plain(tenLines.join('\n'));
    QTextCursor cursor(plain.document());
    cursor.setPosition(6);
    plain.setTextCursor(cursor);
    const QList<QTextCursor> one = editorCursors(&plain);
    QCOMPARE(one.size(), 1);
    QCOMPARE(one.constFirst().position(), 6);

    CodeEditor code;
    code.setMultiCursorEnabled(true);
    code.setPlainText(tenLines.join('\n'));
    QCOMPARE(editorCursors(&code).size(), 1);
    QTextCursor extra(code.document());
    extra.setPosition(12);
    QTextCursor main(code.document());
    main.setPosition(2);
    // The cursor at 12 is given before the one at 2, so the list isn't in text order. The result
    // is expected to end with the editor's own textCursor().
    code.setCursors({ extra, main });
    const QList<QTextCursor> both = editorCursors(&code);
    QCOMPARE(both.size(), 2);
    QCOMPARE(both.constLast().position(), code.textCursor().position());
}

void TestMainWindowEditorLines::cursorEndsAreClampedIntoTheText_data()
{
    QTest::addColumn<CursorSpec>("spec");
    QTest::addColumn<int>("anchorLine");
    QTest::addColumn<int>("anchorColumn");
    QTest::addColumn<int>("positionLine");
    QTest::addColumn<int>("positionColumn");

    QTest::newRow("a line past the end is the last line")
        << CursorSpec { 1000, 1, 1000, 2 } << 9 << 1 << 9 << 2;
    QTest::newRow("a column past the end is the line's end")
        << CursorSpec { 3, 50, 3, 50 } << 3 << 5 << 3 << 5;
    QTest::newRow("negative numbers count as 0")
        << CursorSpec { -4, -1, -4, -9 } << 0 << 0 << 0 << 0;
    QTest::newRow("a selection keeps its anchor") << CursorSpec { 1, 1, 3, 2 } << 1 << 1 << 3 << 2;
    // The anchor lies behind the position, and the two must not be swapped into text order.
    QTest::newRow("a backward selection stays backward")
        << CursorSpec { 6, 3, 2, 0 } << 6 << 3 << 2 << 0;
}

void TestMainWindowEditorLines::cursorEndsAreClampedIntoTheText()
{
    QFETCH(CursorSpec, spec);
    QFETCH(int, anchorLine);
    QFETCH(int, anchorColumn);
    QFETCH(int, positionLine);
    QFETCH(int, positionColumn);
    QPlainTextEdit editor(QStringLiteral("old text"));
    applyEditedLines(&editor, tenLines, { spec });
    const QTextDocument *document = editor.document();
    QCOMPARE(document->toPlainText(), tenLines.join('\n'));
    QCOMPARE(editor.textCursor().anchor(), positionOf(document, anchorLine, anchorColumn));
    QCOMPARE(editor.textCursor().position(), positionOf(document, positionLine, positionColumn));
}

void TestMainWindowEditorLines::codeEditorReceivesEveryCursorPlainEditorTheFirst()
{
    const QList<CursorSpec> specs = { { 1, 0, 1, 0 }, { 4, 2, 4, 2 }, { 7, 1, 7, 3 } };

    auto *code = new CodeEditor;
    code->setMultiCursorEnabled(true);
    EditorWindow codeWindow(code);
    QVERIFY(codeWindow.ready());
    applyEditedLines(code, tenLines, specs);
    QList<int> positions;
    for (const QTextCursor &cursor : code->allCursors())
        positions << cursor.position();
    // The order of allCursors() isn't what is tested here, so the positions are sorted to match
    // the ascending list below.
    std::sort(positions.begin(), positions.end());
    const QTextDocument *document = code->document();
    QCOMPARE(positions,
             (QList<int> { positionOf(document, 1, 0), positionOf(document, 4, 2),
                           positionOf(document, 7, 3) }));
    QCOMPARE(code->textCursor().anchor(), positionOf(document, 7, 1));
    QCOMPARE(code->textCursor().position(), positionOf(document, 7, 3));
    // Writing the lines back with cursors also moves the focus from the line edit to the editor.
    QTRY_VERIFY(code->hasFocus());

    auto *plain = new QPlainTextEdit;
    EditorWindow plainWindow(plain);
    QVERIFY(plainWindow.ready());
    applyEditedLines(plain, tenLines, specs);
    // A plain editor has room for one cursor and takes the first spec, not the last.
    QCOMPARE(plain->textCursor().position(), positionOf(plain->document(), 1, 0));
    QTRY_VERIFY(plain->hasFocus());
}

void TestMainWindowEditorLines::noSpecsChangeTheTextOnly()
{
    auto *code = new CodeEditor;
    code->setMultiCursorEnabled(true);
    code->setPlainText(QStringLiteral("first\nsecond"));
    EditorWindow shown(code);
    QVERIFY(shown.ready());
    QTextCursor extra(code->document());
    extra.setPosition(1);
    QTextCursor main(code->document());
    main.setPosition(8);
    code->setCursors({ extra, main });
    // The focus is put on the line edit again right before the call, so the final check shows that
    // an empty list of specs leaves it there.
    shown.other->setFocus(Qt::OtherFocusReason);
    QTRY_VERIFY(shown.other->hasFocus());

    // The new text is 5 characters long, so the earlier main cursor at 8 has no place in it any
    // more. No selection may be left over from that.
    applyEditedLines(code, { "a", "b", "c" }, {});
    QCOMPARE(code->toPlainText(), QStringLiteral("a\nb\nc"));
    QVERIFY(!code->textCursor().hasSelection());
    QVERIFY(shown.other->hasFocus());
}

void TestMainWindowEditorLines::oneUndoRevertsTheEdit()
{
    QPlainTextEdit editor(QStringLiteral("alpha\nbeta"));
    // Text given to the constructor leaves no undo step, so whatever can be undone later comes
    // from the edit.
    QVERIFY(!editor.document()->isUndoAvailable());
    applyEditedLines(&editor, tenLines, { { 2, 0, 2, 0 } });
    editor.document()->undo();
    QCOMPARE(editor.toPlainText(), QStringLiteral("alpha\nbeta"));
    // Nothing is left after one undo, which shows that removing the old lines and inserting the
    // new ones form a single step.
    QVERIFY(!editor.document()->isUndoAvailable());
}

void TestMainWindowEditorLines::rememberedCursorsComeBackWithTheUndo()
{
    CodeEditor code;
    code.setMultiCursorEnabled(true);
    code.setPlainText(tenLines.join('\n'));
    QTextCursor extra(code.document());
    extra.setPosition(positionOf(code.document(), 2, 1));
    QTextCursor main(code.document());
    main.setPosition(positionOf(code.document(), 5, 2));
    code.setCursors({ extra, main });
    QList<int> before;
    for (const QTextCursor &cursor : code.allCursors())
        before << cursor.position();

    // Has to come before the edit, because the undo must bring back the cursors that belong to the
    // old text.
    rememberEditorCursors(&code);
    // Only three lines and one cursor remain. The old cursors stood at 10 and 26, and the
    // shortened text has just 12 characters, so the second can't simply have survived the edit.
    applyEditedLines(&code, tenLines.mid(0, 3), { { 0, 0, 0, 0 } });
    QCOMPARE(code.allCursors().size(), 1);
    code.undo();
    QCOMPARE(code.toPlainText(), tenLines.join('\n'));
    QList<int> after;
    for (const QTextCursor &cursor : code.allCursors())
        after << cursor.position();
    // Compared without sorting, so the cursors must return in their former order as well as to
    // their former places.
    QCOMPARE(after, before);

    // A widget that keeps no cursor records is left as it is.
    QPlainTextEdit plain(QStringLiteral("text"));
    rememberEditorCursors(&plain);
    rememberEditorCursors(nullptr);
    QCOMPARE(plain.toPlainText(), QStringLiteral("text"));
}

QTEST_MAIN(TestMainWindowEditorLines)
#include "tst_mainwindow_editorlines.moc"
