// Undo at several cursors: a burst of typing is one step under the grouping rules, a pause
// longer than the keyboard input interval splits it, and a recorded cursor state comes back
// with the undo of the edit that followed it.
#include "showncodeeditor.h"

#include <QElapsedTimer>
#include <QLineEdit>
#include <QtTest>

namespace {

// The text after each undo, newest first, until nothing is left to undo.
QStringList undoHistory(ShownCodeEditor &shown)
{
    QStringList texts;
    // Uses up the undo stack, so the editor is back at its oldest text afterwards. The list has
    // one entry per undo step and does not contain the text from before the first undo.
    while (shown.editor->document()->isUndoAvailable()) {
        shown.editor->undo();
        texts.append(shown.editor->toPlainText());
    }
    return texts;
}

} // namespace

class TestCodeEditorUndo : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void typingBurstSteps_data();
    void typingBurstSteps();
    void pauseLongerThanTheIntervalSplits();
    void cursorCountChangeSplits();
    void interruptionSplits_data();
    void interruptionSplits();
    void backspaceAtTheStartRemovesNothing();
    void recordedCursorsComeBack();
    void typingWithoutARecordLeavesTheCursors();
    void recordsGoWithTheUndoStack();
};

void TestCodeEditorUndo::typingBurstSteps_data()
{
    // The keys are typed at three cursors, behind x, y and z, so an entry of the history shows the
    // same change on three lines.
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QStringList>("history");

    const QString start = QStringLiteral("x\ny\nz");
    QTest::newRow("spaces then a word are one step") << "  ab" << QStringList { start };
    // Leading spaces join the word after them, but the space behind the word opens a second step:
    // the first undo removes that space, the second everything else.
    QTest::newRow("a space after a word starts a step")
        << "  ab " << QStringList { "x  ab\ny  ab\nz  ab", start };
    // The steps are "ab" and " cd": the space opens a new step and the following word joins it.
    QTest::newRow("a word after a space after a word joins that space")
        << "ab cd" << QStringList { "xab\nyab\nzab", start };
    QTest::newRow("deleting letters is one step")
        << "abc<Backspace><Backspace>" << QStringList { "xabc\nyabc\nzabc", start };
    // Typing makes the steps "a" and " b"; removing "b" and removing the space are two more. Four
    // undos therefore lead from "xa" through "xa ", "xa b" and "xa" back to "x".
    QTest::newRow("deleting past a space starts a step")
        << "a b<Backspace><Backspace>"
        << QStringList { "xa \nya \nza ", "xa b\nya b\nza b", "xa\nya\nza", start };
    QTest::newRow("Enter is a step of its own")
        << "a<Return>b" << QStringList { "xa\n\nya\n\nza\n", "xa\nya\nza", start };
}

void TestCodeEditorUndo::typingBurstSteps()
{
    QFETCH(QString, keys);
    QFETCH(QStringList, history);

    ShownCodeEditor shown;
    QVERIFY(shown.show());
    // Several cursors have to be allowed before the marked text places three of them.
    shown.editor->setMultiCursorEnabled(true);
    shown.setMarkedText(QStringLiteral("x|\ny|\nz|"));
    shown.type(keys);
    QCOMPARE(undoHistory(shown), history);
}

void TestCodeEditorUndo::pauseLongerThanTheIntervalSplits()
{
    ShownCodeEditor shown;
    QVERIFY(shown.show());
    shown.editor->setMultiCursorEnabled(true);
    shown.setMarkedText(QStringLiteral("x|\ny|\nz|"));
    QApplication::setKeyboardInputInterval(20);
    shown.type(QStringLiteral("a"));
    QElapsedTimer pause;
    pause.start();
    // Waits for twice the interval of 20 ms set above, so a coarse timer cannot make the pause too
    // short. QTRY_VERIFY keeps processing events meanwhile.
    QTRY_VERIFY(pause.elapsed() > 40);
    shown.type(QStringLiteral("b"));
    // The extra parentheses are needed because the preprocessor would otherwise split the braced
    // list at its commas into several macro arguments.
    QCOMPARE(undoHistory(shown), (QStringList { "xa\nya\nza", "x\ny\nz" }));
}

void TestCodeEditorUndo::cursorCountChangeSplits()
{
    ShownCodeEditor shown;
    QVERIFY(shown.show());
    shown.editor->setMultiCursorEnabled(true);
    shown.setMarkedText(QStringLiteral("x|\ny|\nz|"));
    shown.type(QStringLiteral("a"));
    QTextCursor extra(shown.editor->document());
    extra.setPosition(0);
    // A fourth cursor at position 0 changes the count from 3 to 4. No pause is made, so the
    // changed set of cursors is what has to end the step.
    shown.editor->setCursors(shown.editor->allCursors() + QList<QTextCursor> { extra });
    shown.type(QStringLiteral("b"));
    QCOMPARE(shown.editor->toPlainText(), QStringLiteral("bxab\nyab\nzab"));
    QCOMPARE(undoHistory(shown), (QStringList { "xa\nya\nza", "x\ny\nz" }));
}

void TestCodeEditorUndo::interruptionSplits_data()
{
    // The value selects a branch in the test function, where everything not named explicitly runs
    // the completion branch.
    QTest::addColumn<QString>("interruption");
    QTest::newRow("focus leaves and comes back") << "focus";
    QTest::newRow("Ctrl+click on a cursor") << "click";
    QTest::newRow("copy") << "copy";
    QTest::newRow("moving there and back") << "move";
    QTest::newRow("completion inserted") << "completion";
}

void TestCodeEditorUndo::interruptionSplits()
{
    QFETCH(QString, interruption);

    ShownCodeEditor shown;
    auto *other = new QLineEdit(&shown.window);
    shown.window.layout()->addWidget(other);
    QVERIFY(shown.show());
    shown.editor->setMultiCursorEnabled(true);
    shown.setMarkedText(QStringLiteral("x|\ny|\nz|"));
    shown.type(QStringLiteral("a"));
    if (interruption == QLatin1String("focus")) {
        other->setFocus();
        // Focus changes may arrive late, so both directions are waited for; typing earlier could
        // miss the interruption or lose the key.
        QTRY_VERIFY(other->hasFocus());
        shown.editor->setFocus();
        QTRY_VERIFY(shown.editor->hasFocus());
    } else if (interruption == QLatin1String("click")) {
        const QTextCursor main = shown.editor->textCursor();
        QTest::mouseClick(shown.editor->viewport(), Qt::LeftButton, Qt::ControlModifier,
                          shown.editor->cursorRect(main).center());
    } else if (interruption == QLatin1String("copy")) {
        QTest::keyClick(shown.editor, Qt::Key_C, Qt::ControlModifier);
    } else if (interruption == QLatin1String("move")) {
        // The cursors end where they began, so comparing positions alone would not notice this
        // interruption.
        shown.type(QStringLiteral("<Left><Right>"));
    } else {
        // An empty completion leaves the text as it was, and still the typing after it must start
        // a new step.
        shown.editor->insertCompletion(QString());
    }
    // Makes sure the interruption kept the three cursors. A changed count splits the step by
    // itself and would hide what is tested here.
    QCOMPARE(shown.editor->allCursors().size(), 3);
    shown.type(QStringLiteral("b"));
    QCOMPARE(undoHistory(shown), (QStringList { "xa\nya\nza", "x\ny\nz" }));
}

void TestCodeEditorUndo::backspaceAtTheStartRemovesNothing()
{
    ShownCodeEditor shown;
    QVERIFY(shown.show());
    shown.editor->setMultiCursorEnabled(true);
    shown.setMarkedText(QStringLiteral("|abc\nde|f\ngh|i"));
    // The cursor at the start has nothing to delete, but the others still do: "de|f" loses its e
    // and "gh|i" its h.
    shown.type(QStringLiteral("<Backspace>"));
    QCOMPARE(shown.markedText(), QStringLiteral("|abc\nd|f\ng|i"));
    // The cursor at the start keeps adding "none" to the group, so the second press joins.
    shown.type(QStringLiteral("<Backspace>"));
    QCOMPARE(shown.markedText(), QStringLiteral("|abc\n|f\n|i"));
    QCOMPARE(undoHistory(shown), QStringList { "abc\ndef\nghi" });
}

void TestCodeEditorUndo::recordedCursorsComeBack()
{
    ShownCodeEditor shown;
    QVERIFY(shown.show());
    shown.editor->setMultiCursorEnabled(true);
    shown.setMarkedText(QStringLiteral("a[bc]\nd|ef\n<gh>i"));
    const QString before = shown.markedText();
    // The order of the cursors is compared separately, because the marked text shows where they
    // are but not which came first.
    const QString order = shown.cursorOrder();

    // As a line command does: record, edit in one step, leave the cursors elsewhere.
    shown.editor->pushCursorUndoState();
    QTextCursor edit(shown.editor->document());
    // The edit block turns both insertions into one undo step, the one the recorded state belongs
    // to. The first insertion shifts the old text by six characters, so the cursors must return to
    // their earlier positions, such as 1 to 3 for "bc".
    edit.beginEditBlock();
    edit.insertText(QStringLiteral("first\n"));
    edit.movePosition(QTextCursor::End);
    edit.insertText(QStringLiteral("\nlast"));
    edit.endEditBlock();
    shown.editor->setCursors({ edit });
    const QString after = shown.markedText();

    QTest::keyClick(shown.editor, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(shown.markedText(), before);
    QCOMPARE(shown.cursorOrder(), order);
    QTest::keyClick(shown.editor, Qt::Key_Y, Qt::ControlModifier);
    QCOMPARE(shown.markedText(), after);
    // The second undo after a redo must restore the cursors too, so a record may not be used up by
    // the first.
    QTest::keyClick(shown.editor, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(shown.cursorOrder(), order);
}

void TestCodeEditorUndo::typingWithoutARecordLeavesTheCursors()
{
    ShownCodeEditor shown;
    QVERIFY(shown.show());
    shown.editor->setMultiCursorEnabled(true);
    shown.setMarkedText(QStringLiteral("x|\ny|"));
    shown.editor->pushCursorUndoState();
    shown.type(QStringLiteral("ab"));
    // Enter is a step of its own, which gives two steps while the state was recorded just once,
    // before "ab".
    shown.type(QStringLiteral("<Return>"));
    // Only the first step has a record; undoing the second leaves the cursors where the
    // document puts them.
    shown.editor->undo();
    QCOMPARE(shown.markedText(), QStringLiteral("xab|\nyab|"));
    shown.editor->undo();
    QCOMPARE(shown.markedText(), QStringLiteral("x|\ny|"));
}

void TestCodeEditorUndo::recordsGoWithTheUndoStack()
{
    ShownCodeEditor shown;
    QVERIFY(shown.show());
    shown.editor->setMultiCursorEnabled(true);
    shown.setMarkedText(QStringLiteral("a|bc|"));
    shown.editor->pushCursorUndoState();
    QTextCursor edit(shown.editor->document());
    edit.insertText(QStringLiteral("1"));
    // Dropping the undo steps must drop the record as well, since step counts start again and
    // could match a new edit.
    shown.editor->document()->clearUndoRedoStacks();

    // A stale record would match this step's count and move the cursors to 1 and 3.
    shown.setMarkedText(QStringLiteral("abcd|"));
    edit = QTextCursor(shown.editor->document());
    edit.movePosition(QTextCursor::End);
    edit.insertText(QStringLiteral("e"));
    shown.editor->undo();
    QCOMPARE(shown.editor->toPlainText(), QStringLiteral("abcd"));
    // The cursor stays at the end of "abcd".
    QCOMPARE(shown.cursorOrder(), QStringLiteral("4"));
}

QTEST_MAIN(TestCodeEditorUndo)
#include "tst_codeeditor_undo.moc"
