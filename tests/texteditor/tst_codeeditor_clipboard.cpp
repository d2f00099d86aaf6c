// The code editor's clipboard: copy joins every cursor's selection in cursor-list order, paste
// spreads lines over as many cursors, cut is one undo step, and one cursor pastes the text as
// it is.
#include "showncodeeditor.h"

#include <QClipboard>
#include <QtTest>

class TestCodeEditorClipboard : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void copyFollowsCreationOrder();
    void copyWithoutSelectionLeavesTheClipboard();
    void paste_data();
    void paste();
    void cutAtThreeCursorsIsOneUndoStep();
    void readOnlyEditorIgnoresCutAndPaste();
};

void TestCodeEditorClipboard::copyFollowsCreationOrder()
{
    ShownCodeEditor shown;
    QVERIFY(shown.show());
    shown.editor->setMultiCursorEnabled(true);
    shown.editor->setPlainText(QStringLiteral("a b"));
    QTextCursor selectingB(shown.editor->document());
    selectingB.setPosition(2);
    selectingB.setPosition(3, QTextCursor::KeepAnchor);
    QTextCursor selectingA(shown.editor->document());
    selectingA.setPosition(0);
    selectingA.setPosition(1, QTextCursor::KeepAnchor);
    shown.editor->setCursors({ selectingB, selectingA });

    QTest::keyClick(shown.editor, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("b\na"));

    // Pasting it back gives each cursor its own text again.
    QTest::keyClick(shown.editor, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(shown.markedText(), QStringLiteral("a| b|"));
}

void TestCodeEditorClipboard::copyWithoutSelectionLeavesTheClipboard()
{
    ShownCodeEditor shown;
    QVERIFY(shown.show());
    shown.editor->setMultiCursorEnabled(true);
    QGuiApplication::clipboard()->setText(QStringLiteral("kept"));
    shown.setMarkedText(QStringLiteral("a|b|c"));
    shown.editor->copy();
    shown.editor->cut();
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("kept"));
    QCOMPARE(shown.editor->toPlainText(), QStringLiteral("abc"));
}

void TestCodeEditorClipboard::paste_data()
{
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("clipboard");
    QTest::addColumn<QString>("after");

    QTest::newRow("two lines into two cursors") << "x|\ny|"
                                                << "one\ntwo"
                                                << "xone|\nytwo|";
    QTest::newRow("two lines into three cursors") << "|,|,|"
                                                  << "b\na"
                                                  << "b\na|,b\na|,b\na|";
    QTest::newRow("two lines and a line feed into two cursors") << "|,|"
                                                                << "one\ntwo\n"
                                                                << "one|,two|";
    QTest::newRow("lines replace the selections in list order") << "[aa] [bb]"
                                                                << "1\n2"
                                                                << "1| 2|";
    QTest::newRow("empty middle line into three cursors") << "|,|,|"
                                                          << "a\n\nc"
                                                          << "a|,|,c|";
    // A single cursor takes the text unchanged, its last line break included.
    QTest::newRow("word and a line feed into one cursor") << "x|y"
                                                          << "word\n"
                                                          << "xword\n|y";
    QTest::newRow("two lines into one cursor") << "|"
                                               << "one\ntwo"
                                               << "one\ntwo|";
    QTest::newRow("line feed alone into one cursor") << "a|b"
                                                     << "\n"
                                                     << "a\n|b";
    QTest::newRow("line feed alone into two cursors") << "a|b|"
                                                      << "\n"
                                                      << "a\n|b\n|";
}

void TestCodeEditorClipboard::paste()
{
    QFETCH(QString, before);
    QFETCH(QString, clipboard);
    QFETCH(QString, after);

    ShownCodeEditor shown;
    QVERIFY(shown.show());
    shown.editor->setMultiCursorEnabled(true);
    shown.setMarkedText(before);
    QGuiApplication::clipboard()->setText(clipboard);
    QTest::keyClick(shown.editor, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(shown.markedText(), after);
    // However many cursors took part, the paste is one undo step.
    QTest::keyClick(shown.editor, Qt::Key_Z, Qt::ControlModifier);
    QVERIFY(!shown.editor->document()->isUndoAvailable());
}

void TestCodeEditorClipboard::cutAtThreeCursorsIsOneUndoStep()
{
    ShownCodeEditor shown;
    QVERIFY(shown.show());
    shown.editor->setMultiCursorEnabled(true);
    shown.setMarkedText(QStringLiteral("[ab] x <cd> y [ef]"));
    QTest::keyClick(shown.editor, Qt::Key_X, Qt::ControlModifier);
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("ab\ncd\nef"));
    QCOMPARE(shown.markedText(), QStringLiteral("| x | y |"));
    QTest::keyClick(shown.editor, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(shown.editor->toPlainText(), QStringLiteral("ab x cd y ef"));
    QVERIFY(!shown.editor->document()->isUndoAvailable());
}

void TestCodeEditorClipboard::readOnlyEditorIgnoresCutAndPaste()
{
    ShownCodeEditor shown;
    QVERIFY(shown.show());
    shown.editor->setMultiCursorEnabled(true);
    shown.setMarkedText(QStringLiteral("[ab] [cd]"));
    shown.editor->setReadOnly(true);
    QGuiApplication::clipboard()->setText(QStringLiteral("new"));
    QTest::keyClick(shown.editor, Qt::Key_X, Qt::ControlModifier);
    QTest::keyClick(shown.editor, Qt::Key_V, Qt::ControlModifier);
    shown.editor->paste();
    QCOMPARE(shown.editor->toPlainText(), QStringLiteral("ab cd"));
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("new"));
    // Copying still works, at every cursor.
    QTest::keyClick(shown.editor, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("ab\ncd"));
}

QTEST_MAIN(TestCodeEditorClipboard)
#include "tst_codeeditor_clipboard.moc"
