// The typing aids of the code editor at one cursor: paired brackets and quotes, overtyping,
// wrapping a selection in quotes, indentation on Enter, Tab and Backtab.
#include "showncodeeditor.h"

#include <QtTest>

// In the marked texts "|" is the caret, "[...]" a selection and "<...>" a selection made
// backwards. In the keys column "<...>" names a special key instead, such as <Return>.
class TestCodeEditorTyping : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void typingAids_data();
    void typingAids();
    void refusedKeyLeavesTheText_data();
    void refusedKeyLeavesTheText();
    void tabStopIsLeftAlone();
};

void TestCodeEditorTyping::typingAids_data()
{
    // Both texts carry the caret marks, so a row fixes where the caret ends up as well as what the
    // text becomes.
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("after");

    // "@" in the expected text stands for the default indent (a Tab stop of spaces).
    QTest::newRow("parenthesis at the end of a line is paired") << "foo|"
                                                                << "("
                                                                << "foo(|)";
    // What follows the caret decides about pairing: at the end of a line or before a closer the
    // partner is added, before a letter it is not.
    QTest::newRow("parenthesis before a letter stays alone") << "|abc"
                                                             << "("
                                                             << "(|abc";
    // The closer already there is not taken as the partner of the new opener, so the result holds
    // two of them.
    QTest::newRow("parenthesis before a closer is paired") << "a|)"
                                                           << "("
                                                           << "a(|))";
    QTest::newRow("brace on an empty line is paired") << "|"
                                                      << "{"
                                                      << "{|}";
    QTest::newRow("closer steps over an equal closer") << "(|)"
                                                       << ")"
                                                       << "()|";
    QTest::newRow("closer before a letter is typed") << "a|b"
                                                     << ")"
                                                     << "a)|b";
    // Combines two rules: "(" turns the text into x(|), and ")" then steps over the closer just
    // added instead of adding a second one.
    QTest::newRow("typed pair then its closer") << "x|"
                                                << "()"
                                                << "x()|";
    // Quotes keep the selected text and put the caret behind the closing quote with nothing
    // selected. Brackets behave differently, as the rows for the parenthesis show.
    QTest::newRow("double quote wraps the selection") << "x [abc] y"
                                                      << "\""
                                                      << "x \"abc\"| y";
    QTest::newRow("double quote wraps a backwards selection") << "<abc>"
                                                              << "\""
                                                              << "\"abc\"|";
    QTest::newRow("apostrophe wraps a selection over two lines") << "[a\nb]"
                                                                 << "'"
                                                                 << "'a\nb'|";
    // The selection is removed first and the pairing rule then looks at what is left: here the
    // line ends after the caret, so the bracket is paired.
    QTest::newRow("parenthesis replaces the selection at the line end") << "x [abc]"
                                                                        << "("
                                                                        << "x (|)";
    // With "ab" gone the caret stands before "c", so the same rule leaves the bracket alone.
    QTest::newRow("parenthesis replaces the selection before text") << "[ab]c"
                                                                    << "("
                                                                    << "(|c";
    QTest::newRow("double quote at the end of a line is paired") << "a |"
                                                                 << "\""
                                                                 << "a \"|\"";
    QTest::newRow("double quote before a closer is paired") << "(|)"
                                                            << "\""
                                                            << "(\"|\")";
    // A quote is its own closer, so stepping over has to win against pairing; otherwise this key
    // would add more quotes before the one at the caret.
    QTest::newRow("double quote steps over a double quote") << "\"ab|\""
                                                            << "\""
                                                            << "\"ab\"|";
    QTest::newRow("apostrophe steps over an apostrophe") << "'x|'"
                                                         << "'"
                                                         << "'x'|";
    QTest::newRow("apostrophe before a letter stays alone") << "|abc"
                                                            << "'"
                                                            << "'|abc";
    // The first quote gives "|" with the caret inside, the letters go between the quotes, and the
    // last key steps over the closing one.
    QTest::newRow("quoted word typed through") << "|"
                                               << "\"ab\""
                                               << "\"ab\"|";
    QTest::newRow("Enter keeps the indentation of its line") << "  ab|"
                                                             << "<Return>"
                                                             << "  ab\n  |";
    QTest::newRow("Enter in the middle of an indented line") << "    a|b"
                                                             << "<Return>"
                                                             << "    a\n    |b";
    // Enter makes two line breaks here: the caret gets a line one indent deeper, and the closer
    // moves to its own line at the indent of the opening line.
    QTest::newRow("Enter between braces at indent 0") << "{|}"
                                                      << "<Return>"
                                                      << "{\n@|\n}";
    QTest::newRow("Enter between braces at indent 4") << "    {|}"
                                                      << "<Return>"
                                                      << "    {\n    @|\n    }";
    // An opening brace alone does not deepen the indent; the new line just copies the two spaces
    // of the old one.
    QTest::newRow("Enter after a brace without its closer") << "  {|"
                                                            << "<Return>"
                                                            << "  {\n  |";
    // The caret goes from column 1 to column 5, so a full step is inserted rather than spaces up
    // to the next multiple of four.
    QTest::newRow("Tab inserts four spaces") << "a|b"
                                             << "<Tab>"
                                             << "a    |b";
    QTest::newRow("Tab replaces the selection") << "[ab]c"
                                                << "<Tab>"
                                                << "    |c";
    // Backtab removes at most one step and no more than there is: indent 2 loses 2, indent 6 loses
    // 4 and keeps 2. The caret moves along with its text.
    QTest::newRow("Backtab at indent 2 removes two spaces") << "  a|b"
                                                            << "<Backtab>"
                                                            << "a|b";
    QTest::newRow("Backtab at indent 6 removes four spaces") << "      a|"
                                                             << "<Backtab>"
                                                             << "  a|";
    QTest::newRow("Backtab without indentation changes nothing") << "ab|"
                                                                 << "<Backtab>"
                                                                 << "ab|";
    QTest::newRow("Backtab on a second line outdents that line") << "x\n    y|"
                                                                 << "<Backtab>"
                                                                 << "x\ny|";
    // A leading tab is one whole step: the text after it stays.
    QTest::newRow("Backtab after a leading tab keeps the text") << "\tabc|"
                                                                << "<Backtab>"
                                                                << "abc|";
    // The two spaces and the tab together make up one step, so all three characters go and "ab"
    // stays.
    QTest::newRow("Backtab over spaces and a tab stops at one step") << "  \tab|"
                                                                     << "<Backtab>"
                                                                     << "ab|";
}

void TestCodeEditorTyping::typingAids()
{
    QFETCH(QString, before);
    QFETCH(QString, keys);
    QFETCH(QString, after);

    ShownCodeEditor shown;
    QVERIFY(shown.show());
    shown.setMarkedText(before);
    shown.type(keys);
    // The indent comes from the editor, so the Enter rows follow a changed default. It also means
    // that an expected text cannot contain a literal "@".
    after.replace(QLatin1Char('@'), QString(shown.defaultIndent(), QLatin1Char(' ')));
    QCOMPARE(shown.markedText(), after);
}

void TestCodeEditorTyping::refusedKeyLeavesTheText_data()
{
    QTest::addColumn<QString>("before");
    // Key and text are separate columns because a key event carries both, and an editor may act on
    // either. The key and the modifiers travel as int and are turned back into Qt types when the
    // event is built.
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<bool>("readOnly");

    // The platform inserts nothing for a Ctrl chord, so nothing may be paired or stepped over.
    QTest::newRow("Ctrl with a closer before a closer")
        << "a|)" << int(Qt::Key_ParenRight) << ")" << int(Qt::ControlModifier) << false;
    QTest::newRow("Ctrl with an opener at the line end")
        << "a|" << int(Qt::Key_ParenLeft) << "(" << int(Qt::ControlModifier) << false;
    QTest::newRow("Tab in a read-only editor")
        << "a|b" << int(Qt::Key_Tab) << "\t" << int(Qt::NoModifier) << true;
    // Shift+Tab arrives in Qt as Key_Backtab with the Shift modifier, and here without any text.
    QTest::newRow("Backtab in a read-only editor")
        << "    a|" << int(Qt::Key_Backtab) << "" << int(Qt::ShiftModifier) << true;
    // In an editable editor the same position and key would split the braces over three lines, so
    // a missing read-only check shows up at once.
    QTest::newRow("Enter between braces in a read-only editor")
        << "{|}" << int(Qt::Key_Return) << "\r" << int(Qt::NoModifier) << true;
    QTest::newRow("quote in a read-only editor")
        << "a|" << int(Qt::Key_QuoteDbl) << "\"" << int(Qt::NoModifier) << true;
}

void TestCodeEditorTyping::refusedKeyLeavesTheText()
{
    QFETCH(QString, before);
    QFETCH(int, key);
    QFETCH(QString, text);
    QFETCH(int, modifiers);
    QFETCH(bool, readOnly);

    ShownCodeEditor shown;
    QVERIFY(shown.show());
    shown.setMarkedText(before);
    // Read-only is set after the marked text is in place, so that it affects the key press and not
    // the preparation.
    shown.editor->setReadOnly(readOnly);
    const QString plain = shown.editor->toPlainText();
    // The event is built by hand so that the row controls its text exactly, even together with
    // Ctrl. sendEvent delivers it before returning, so the text can be compared right away.
    QKeyEvent press(QEvent::KeyPress, key, Qt::KeyboardModifiers(modifiers), text);
    QApplication::sendEvent(shown.editor, &press);
    QCOMPARE(shown.editor->toPlainText(), plain);
}

void TestCodeEditorTyping::tabStopIsLeftAlone()
{
    // An untouched editor supplies the reference value, which avoids writing Qt's default into the
    // test.
    QPlainTextEdit plain;
    ShownCodeEditor shown;
    QVERIFY(shown.show());
    shown.setMarkedText(QStringLiteral("    {|}"));
    // Goes through the three indentation paths in a row: splitting braces, inserting a step and
    // removing one. None of them may change the tab stop as a side effect.
    shown.type(QStringLiteral("<Return><Tab><Backtab>"));
    QCOMPARE(shown.editor->tabStopDistance(), plain.tabStopDistance());
}

QTEST_MAIN(TestCodeEditorTyping)
#include "tst_codeeditor_typing.moc"
