// The code editor's cursor list: Ctrl+click, plain click, Escape, cursors added above and
// below with their remembered column, keys that move or edit every cursor, and keys that act
// at the main cursor alone.
#include "showncodeeditor.h"

#include <QtTest>

// The tests write cursors into the text: a bar is a cursor and square brackets enclose a
// selection. Where the order of the list matters they compare cursorOrder(), which gives the
// positions in list order with the main cursor last, since marked text alone cannot show which
// cursor is the main one.
class TestCodeEditorCursors : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void setCursorsKeepsTheLaterOfIdentical();
    void singleCursorModeKeepsOnlyTheMain();
    void controlClickAppendsACursor();
    void controlClickOnACursorAddsNone();
    void plainClickClearsExtraCursors();
    void escapeClearsExtraCursors();
    void addCursorsBelowRemembersTheColumn();
    void addCursorsAboveStopsAtTheFirstLine();
    void navigationMovesEveryCursor_data();
    void navigationMovesEveryCursor();
    void editAtEveryCursorIsOneUndoStep_data();
    void editAtEveryCursorIsOneUndoStep();
    void keyAtEveryCursorActsAsAtOne_data();
    void keyAtEveryCursorActsAsAtOne();
    void readOnlyEditorEditsAtNoCursor();
    void otherKeysActAtTheMainCursor_data();
    void otherKeysActAtTheMainCursor();
};

void TestCodeEditorCursors::setCursorsKeepsTheLaterOfIdentical()
{
    ShownCodeEditor shown;
    QVERIFY(shown.show());
    shown.editor->setMultiCursorEnabled(true);
    shown.editor->setPlainText(QStringLiteral("abcdef"));
    QList<QTextCursor> cursors;
    // Positions 1 and 4 occur twice. Keeping the later of each pair leaves 1 2 4 with 4 as the
    // main cursor; keeping the earlier would leave 1 4 2 and make 2 the main one.
    for (const int position : { 1, 4, 1, 2, 4 }) {
        QTextCursor cursor(shown.editor->document());
        cursor.setPosition(position);
        cursors.append(cursor);
    }
    // A null cursor belongs to no document. It is dropped, and although it is last in the list it
    // does not take the main role from the cursor at 4.
    cursors.append(QTextCursor());
    shown.editor->setCursors(cursors);
    QCOMPARE(shown.cursorOrder(), QStringLiteral("1 2 4"));
    QCOMPARE(shown.editor->textCursor().position(), 4);
}

void TestCodeEditorCursors::singleCursorModeKeepsOnlyTheMain()
{
    ShownCodeEditor shown;
    QVERIFY(shown.show());
    // Multi-cursor mode is off until it is enabled, so of the three marks only the last one, at
    // position 3, becomes a cursor.
    shown.setMarkedText(QStringLiteral("a|b|c|"));
    QCOMPARE(shown.cursorOrder(), QStringLiteral("3"));

    shown.editor->setMultiCursorEnabled(true);
    shown.setMarkedText(QStringLiteral("a|b|c|"));
    QCOMPARE(shown.cursorOrder(), QStringLiteral("1 2 3"));
    // Switching the mode off drops the extra cursors at once, without waiting for the next key or
    // click.
    shown.editor->setMultiCursorEnabled(false);
    QCOMPARE(shown.cursorOrder(), QStringLiteral("3"));
}

void TestCodeEditorCursors::controlClickAppendsACursor()
{
    ShownCodeEditor shown;
    QVERIFY(shown.show());
    shown.editor->setMultiCursorEnabled(true);
    shown.setMarkedText(QStringLiteral("abc\ndef|\nghi"));
    QTextCursor target(shown.editor->document());
    target.setPosition(1);
    // cursorRect() answers in viewport coordinates, so the click has to go to the viewport and not
    // to the editor itself. The same holds for the other clicks in these tests.
    QTest::mouseClick(shown.editor->viewport(), Qt::LeftButton, Qt::ControlModifier,
                      shown.editor->cursorRect(target).center());
    // The newest cursor is the main one, even though it lies first in the text.
    QCOMPARE(shown.cursorOrder(), QStringLiteral("7 1"));
    QCOMPARE(shown.editor->textCursor().position(), 1);
}

void TestCodeEditorCursors::controlClickOnACursorAddsNone()
{
    ShownCodeEditor shown;
    QVERIFY(shown.show());
    shown.editor->setMultiCursorEnabled(true);
    shown.setMarkedText(QStringLiteral("a|bc\nde|f\ngh|i"));
    QTextCursor existing(shown.editor->document());
    existing.setPosition(1);
    QTest::mouseClick(shown.editor->viewport(), Qt::LeftButton, Qt::ControlModifier,
                      shown.editor->cursorRect(existing).center());
    // The marks stand at 1, 6 and 10. Clicking the cursor at 1 neither duplicates nor removes it
    // but moves it to the end of the list, which makes it the main cursor.
    QCOMPARE(shown.cursorOrder(), QStringLiteral("6 10 1"));
}

void TestCodeEditorCursors::plainClickClearsExtraCursors()
{
    ShownCodeEditor shown;
    QVERIFY(shown.show());
    shown.editor->setMultiCursorEnabled(true);
    shown.setMarkedText(QStringLiteral("a|bc\nde|f\ngh|i"));
    QTextCursor target(shown.editor->document());
    target.setPosition(5);
    QTest::mouseClick(shown.editor->viewport(), Qt::LeftButton, Qt::NoModifier,
                      shown.editor->cursorRect(target).center());
    // The click leaves one cursor, at the clicked position 5, and not one of the three that were
    // there before.
    QCOMPARE(shown.cursorOrder(), QStringLiteral("5"));
}

void TestCodeEditorCursors::escapeClearsExtraCursors()
{
    ShownCodeEditor shown;
    QVERIFY(shown.show());
    shown.editor->setMultiCursorEnabled(true);
    shown.setMarkedText(QStringLiteral("a|bc\nde|f\ngh|i"));
    shown.type(QStringLiteral("<Escape>"));
    // Of the cursors at 1, 6 and 10, Escape keeps the main one where it is.
    QCOMPARE(shown.cursorOrder(), QStringLiteral("10"));
    QCOMPARE(shown.editor->toPlainText(), QStringLiteral("abc\ndef\nghi"));
}

void TestCodeEditorCursors::addCursorsBelowRemembersTheColumn()
{
    ShownCodeEditor shown;
    QVERIFY(shown.show());
    shown.editor->setMultiCursorEnabled(true);
    shown.setMarkedText(QStringLiteral("0123456789|ab\n0123456789|ab\nabcd\n0123456789xy\n0123"));
    // The cursor below the first line would fall on the second line's cursor, so only one is new.
    // It belongs at column 10 but stops at column 4, where "abcd" ends.
    shown.editor->addCursorsBelow();
    QCOMPARE(shown.markedText(),
             QStringLiteral("0123456789|ab\n0123456789|ab\nabcd|\n0123456789xy\n0123"));
    // The new cursor is at column 10 again and not at 4: the column comes from where the cursors
    // started, not from the short line that was passed on the way.
    shown.editor->addCursorsBelow();
    QCOMPARE(shown.markedText(),
             QStringLiteral("0123456789|ab\n0123456789|ab\nabcd|\n0123456789|xy\n0123"));
    // The first of these two calls adds a cursor on the last line, cut to column 4. The second
    // finds no line below and must leave the list as it is.
    shown.editor->addCursorsBelow();
    shown.editor->addCursorsBelow();
    QCOMPARE(shown.markedText(),
             QStringLiteral("0123456789|ab\n0123456789|ab\nabcd|\n0123456789|xy\n0123|"));
    // New cursors come last in the list, so the lowest one is the main cursor.
    QCOMPARE(shown.editor->textCursor().blockNumber(), 4);
}

void TestCodeEditorCursors::addCursorsAboveStopsAtTheFirstLine()
{
    ShownCodeEditor shown;
    QVERIFY(shown.show());
    shown.editor->setMultiCursorEnabled(true);
    shown.setMarkedText(QStringLiteral("abcdef\nab\nabc|def"));
    shown.editor->addCursorsAbove();
    // The second call starts from the short line "ab", where the cursor had to stop at column 2,
    // and still reaches column 3 on the first line.
    shown.editor->addCursorsAbove();
    QCOMPARE(shown.markedText(), QStringLiteral("abc|def\nab|\nabc|def"));
    // There is no line above the first, so the list stays as it was. Its order is the order of
    // adding: 13 on the last line, then 9, then 3, which is now the main cursor.
    shown.editor->addCursorsAbove();
    QCOMPARE(shown.cursorOrder(), QStringLiteral("13 9 3"));

    // In single-cursor mode the call does nothing, even though a line above exists; the cursor
    // stays at 7.
    shown.editor->setMultiCursorEnabled(false);
    shown.setMarkedText(QStringLiteral("abc\nabc|"));
    shown.editor->addCursorsAbove();
    QCOMPARE(shown.cursorOrder(), QStringLiteral("7"));
}

void TestCodeEditorCursors::navigationMovesEveryCursor_data()
{
    QTest::addColumn<QString>("before");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<QString>("after");

    // The cursors stand at the end of a word with a space after it, so single steps, word steps
    // and line ends can share one text. Right and Ctrl+Right give the same result here, as the
    // space is all that lies before the next word.
    const QString text = QStringLiteral("ab| cd\nef| gh\nij| kl");
    QTest::newRow("Right") << text << int(Qt::Key_Right) << int(Qt::NoModifier)
                           << QStringLiteral("ab |cd\nef |gh\nij |kl");
    QTest::newRow("Left") << text << int(Qt::Key_Left) << int(Qt::NoModifier)
                          << QStringLiteral("a|b cd\ne|f gh\ni|j kl");
    QTest::newRow("Shift+Right selects") << text << int(Qt::Key_Right) << int(Qt::ShiftModifier)
                                         << QStringLiteral("ab[ ]cd\nef[ ]gh\nij[ ]kl");
    QTest::newRow("Ctrl+Right goes to the next word")
        << text << int(Qt::Key_Right) << int(Qt::ControlModifier)
        << QStringLiteral("ab |cd\nef |gh\nij |kl");
    QTest::newRow("Home") << text << int(Qt::Key_Home) << int(Qt::NoModifier)
                          << QStringLiteral("|ab cd\n|ef gh\n|ij kl");
    QTest::newRow("Shift+End selects to the line ends")
        << text << int(Qt::Key_End) << int(Qt::ShiftModifier)
        << QStringLiteral("ab[ cd]\nef[ gh]\nij[ kl]");
    // The cursor on the first line cannot go up; the other one lands on it and they are one.
    QTest::newRow("Up merges cursors that meet")
        << QStringLiteral("ab|c\nde|f") << int(Qt::Key_Up) << int(Qt::NoModifier)
        << QStringLiteral("ab|c\ndef");
    // The first cursor lands exactly where the second one was. Both survive because cursors are
    // compared after all of them have moved; merging during the move would lose one.
    QTest::newRow("Down") << QStringLiteral("a|bc\nd|ef\nghi") << int(Qt::Key_Down)
                          << int(Qt::NoModifier) << QStringLiteral("abc\nd|ef\ng|hi");
    // Every cursor ends at the same position, so one is left.
    QTest::newRow("Ctrl+End joins every cursor at the end")
        << text << int(Qt::Key_End) << int(Qt::ControlModifier)
        << QStringLiteral("ab cd\nef gh\nij kl|");
}

void TestCodeEditorCursors::navigationMovesEveryCursor()
{
    QFETCH(QString, before);
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(QString, after);

    ShownCodeEditor shown;
    QVERIFY(shown.show());
    shown.editor->setMultiCursorEnabled(true);
    shown.setMarkedText(before);
    QTest::keyClick(shown.editor, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    QCOMPARE(shown.markedText(), after);
}

// The text in "after" must hold after the keys, and a single undo must bring back the text of
// "before", so a row describes the edit of all its cursors together.
void TestCodeEditorCursors::editAtEveryCursorIsOneUndoStep_data()
{
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("after");

    // Tab adds four spaces whatever the column is: the cursor after "a" goes from column 1 to 5
    // and not to a stop at 4.
    QTest::newRow("Tab at three cursors") << "a|\n  b|\nc|"
                                          << "<Tab>"
                                          << "a    |\n  b    |\nc    |";
    // The new lines take 0, 2 and 4 spaces, each from the line its own cursor split and not from
    // the main cursor's line.
    QTest::newRow("Enter keeps each line's own indentation") << "a|x\n  b|y\n    c|z"
                                                             << "<Return>"
                                                             << "a\n|x\n  b\n  |y\n    c\n    |z";
    // Up to four leading spaces go: four from the first line, the two there are from the second
    // and none from the third, which stays unchanged.
    QTest::newRow("Backtab at three cursors") << "    a|\n  b|\nc|"
                                              << "<Backtab>"
                                              << "a|\nb|\nc|";
    QTest::newRow("typing replaces every selection") << "[ab] [cd] [ef]"
                                                     << "x"
                                                     << "x| x| x|";
    // The closing parenthesis is added too, and the cursor stays between the two so that typing
    // goes on inside them.
    QTest::newRow("parenthesis is paired at every line end") << "a|\nb|\nc|"
                                                             << "("
                                                             << "a(|)\nb(|)\nc(|)";
    // With a selection the quote does not replace the text but encloses it. The selection is gone
    // afterwards and the cursor follows the closing quote.
    QTest::newRow("quote wraps every selection") << "[a] [b]"
                                                 << "\""
                                                 << "\"a\"| \"b\"|";
    // Edits shift the cursors behind them. Deleting a at 0 and c at 2 leaves "bd", and the second
    // cursor must end at 1 and not at 2.
    QTest::newRow("Delete at two cursors on one line") << "|ab|cd"
                                                       << "<Delete>"
                                                       << "|b|d";
    // The cursors at 2 and 4 each remove the line break before them. The second one moves back
    // twice, once for each break, and ends at 2.
    QTest::newRow("Backspace joins lines at every cursor") << "a\n|b\n|c"
                                                           << "<Backspace>"
                                                           << "a|b|c";
}

void TestCodeEditorCursors::editAtEveryCursorIsOneUndoStep()
{
    QFETCH(QString, before);
    QFETCH(QString, keys);
    QFETCH(QString, after);

    ShownCodeEditor shown;
    QVERIFY(shown.show());
    shown.editor->setMultiCursorEnabled(true);
    shown.setMarkedText(before);
    const QString plain = shown.editor->toPlainText();
    // Setting up the text must leave nothing to undo. Without this check, an undo step left from
    // the setup could be mistaken for one made by the keys.
    QVERIFY(!shown.editor->document()->isUndoAvailable());
    shown.type(keys);
    QCOMPARE(shown.markedText(), after);
    // One Ctrl+Z has to restore the text at all cursors, and afterwards no step may remain:
    // together this proves that the edits form exactly one step. Cursor positions after the undo
    // are not compared.
    QTest::keyClick(shown.editor, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(shown.editor->toPlainText(), plain);
    QVERIFY(!shown.editor->document()->isUndoAvailable());
}

// The rows hold no expected result. They name a line and a key press, and the test takes what the
// single-cursor editor makes of it as the reference.
void TestCodeEditorCursors::keyAtEveryCursorActsAsAtOne_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<QString>("text");

    // The cursor is inside a word, with other words around it and an indentation in front.
    // Deleting a character, a word or the rest of a line therefore gives different texts, and
    // Return has an indentation to carry over.
    const QString middle = QStringLiteral("  foo bar|baz qux");
    const QString selected = QStringLiteral("  foo [bar b]az");
    QTest::newRow("letter") << middle << int(Qt::Key_X) << int(Qt::NoModifier) << "x";
    QTest::newRow("capital letter") << middle << int(Qt::Key_X) << int(Qt::ShiftModifier) << "X";
    QTest::newRow("letter over a selection")
        << selected << int(Qt::Key_X) << int(Qt::NoModifier) << "x";
    // The key code says nothing about the character here, so the text carried by the event has to
    // decide what is typed.
    QTest::newRow("non-Latin letter")
        << middle << int(Qt::Key_unknown) << int(Qt::NoModifier) << "\u00e9";
    // The event does carry text, but a control character. An editor that inserted any non-empty
    // text at several cursors would differ from the single one here.
    QTest::newRow("control character is refused")
        << middle << int(Qt::Key_unknown) << int(Qt::NoModifier) << "\u0007";
    QTest::newRow("Backspace") << middle << int(Qt::Key_Backspace) << int(Qt::NoModifier) << "";
    QTest::newRow("Shift+Backspace")
        << middle << int(Qt::Key_Backspace) << int(Qt::ShiftModifier) << "";
    QTest::newRow("Ctrl+Backspace")
        << middle << int(Qt::Key_Backspace) << int(Qt::ControlModifier) << "";
    QTest::newRow("Ctrl+Shift+Backspace")
        << middle << int(Qt::Key_Backspace) << int(Qt::ControlModifier | Qt::ShiftModifier) << "";
    QTest::newRow("Backspace over a selection")
        << selected << int(Qt::Key_Backspace) << int(Qt::NoModifier) << "";
    QTest::newRow("Ctrl+Backspace over a selection")
        << selected << int(Qt::Key_Backspace) << int(Qt::ControlModifier) << "";
    QTest::newRow("Delete") << middle << int(Qt::Key_Delete) << int(Qt::NoModifier) << "";
    QTest::newRow("Ctrl+Delete") << middle << int(Qt::Key_Delete) << int(Qt::ControlModifier) << "";
    // Qt delivers Return and Enter with a carriage return as their text. The rows carry it too, so
    // that handling which looks at the text before the key meets the real case.
    QTest::newRow("Return") << middle << int(Qt::Key_Return) << int(Qt::NoModifier) << "\r";
    QTest::newRow("keypad Enter") << middle << int(Qt::Key_Enter) << int(Qt::KeypadModifier)
                                  << "\r";
    QTest::newRow("Shift+Return") << middle << int(Qt::Key_Return) << int(Qt::ShiftModifier)
                                  << "\r";
    QTest::newRow("Return between braces")
        << QStringLiteral("  {|}") << int(Qt::Key_Return) << int(Qt::NoModifier) << "\r";
}

// Each cursor of several gets what the widget's own key handling gives a single cursor.
void TestCodeEditorCursors::keyAtEveryCursorActsAsAtOne()
{
    QFETCH(QString, line);
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(QString, text);

    ShownCodeEditor single;
    QVERIFY(single.show());
    single.setMarkedText(line);
    // The event is built once and lives on the stack, as sendEvent() does not take ownership. Both
    // editors get the same key, modifiers and text, so a difference can come only from the number
    // of cursors.
    QKeyEvent press(QEvent::KeyPress, key, Qt::KeyboardModifiers(modifiers), text);
    QApplication::sendEvent(single.editor, &press);
    const QString once = single.markedText();

    ShownCodeEditor several;
    QVERIFY(several.show());
    several.editor->setMultiCursorEnabled(true);
    // The line is put in twice with one cursor or selection in each copy. The expected text is the
    // single result twice with a line break between, so an edit that reached into the neighbouring
    // line would fail.
    several.setMarkedText(line + QLatin1Char('\n') + line);
    QApplication::sendEvent(several.editor, &press);
    QCOMPARE(several.markedText(), once + QLatin1Char('\n') + once);
}

void TestCodeEditorCursors::readOnlyEditorEditsAtNoCursor()
{
    ShownCodeEditor shown;
    QVERIFY(shown.show());
    shown.editor->setMultiCursorEnabled(true);
    // The lines give the keys something to act on: indentation for Backtab, and a pair of braces
    // around the third cursor for Return, Backspace and Delete.
    shown.setMarkedText(QStringLiteral("  a|\n  b|\n{|}"));
    shown.editor->setReadOnly(true);
    // This goes through typed text, pairing characters and the editing keys in one run; whichever
    // of them changed the text would make the comparison below fail.
    shown.type(QStringLiteral("x(\"<Tab><Backtab><Return><Backspace><Delete>"));
    QCOMPARE(shown.editor->toPlainText(), QStringLiteral("  a\n  b\n{}"));
    // Moving still moves every cursor.
    shown.type(QStringLiteral("<Home>"));
    QCOMPARE(shown.markedText(), QStringLiteral("|  a\n|  b\n|{}"));
}

void TestCodeEditorCursors::otherKeysActAtTheMainCursor_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<QString>("mainCursor");

    // The text has 11 characters, three lines of three and two line breaks, so the main cursor
    // selects 0 to 11.
    QTest::newRow("Ctrl+A selects all at the main cursor")
        << int(Qt::Key_A) << int(Qt::ControlModifier) << QStringLiteral("0-11");
    // The main cursor starts at 10 and must still be there, unlike with a plain Up, which moves
    // every cursor.
    QTest::newRow("Ctrl+Up scrolls without moving")
        << int(Qt::Key_Up) << int(Qt::ControlModifier) << QStringLiteral("10");
    QTest::newRow("Alt+Right moves nothing else")
        << int(Qt::Key_Right) << int(Qt::AltModifier) << QStringLiteral("10");
}

void TestCodeEditorCursors::otherKeysActAtTheMainCursor()
{
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(QString, mainCursor);

    ShownCodeEditor shown;
    QVERIFY(shown.show());
    shown.editor->setMultiCursorEnabled(true);
    shown.setMarkedText(QStringLiteral("a|bc\nde|f\ngh|i"));
    QTest::keyClick(shown.editor, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    QCOMPARE(shown.editor->toPlainText(), QStringLiteral("abc\ndef\nghi"));
    // The list starts as 1 6 10. The first two entries are the extra cursors, which must stay in
    // place, and the rest is the main cursor. After Ctrl+A it reads 1 6 0-11, so cursors covered
    // by the main selection are kept and not merged into it.
    const QString order = shown.cursorOrder();
    QCOMPARE(order.section(QLatin1Char(' '), 0, 1), QStringLiteral("1 6"));
    QCOMPARE(order.section(QLatin1Char(' '), 2), mainCursor);
}

QTEST_MAIN(TestCodeEditorCursors)
#include "tst_codeeditor_cursors.moc"
