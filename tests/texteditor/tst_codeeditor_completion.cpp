// Completion in the code editor: the prefix over word characters or a quoted name, the popup
// shown and hidden as keys arrive, the Ctrl+Space shortcut and the inserted completion.
#include "showncodeeditor.h"

#include <QAbstractItemView>
#include <QCompleter>
#include <QStringListModel>
#include <QtTest>

namespace {

// An editor with a completer over the words, the main cursor at the end of the text.
class CompletingEditor : public ShownCodeEditor
{
public:
    // The completer gets the editor as its QObject parent, so the editor deletes it and this class
    // must not. The base class is built first, which is why the editor member is already usable in
    // the initializer list.
    explicit CompletingEditor(const QStringList &words)
        : completer(new QCompleter(words, editor))
    {
        editor->setCompleter(completer);
    }

    // QCompleter makes its popup view on first request, so the result is not null even before a
    // completion was shown.
    QAbstractItemView *popup() const { return completer->popup(); }

    QCompleter *completer;
};

// The popup stays open only while some word matches, so rows that expect it visible depend on
// these entries: "ab." needs ab.cd and "se_" needs se_id. Removing a word can turn such a row into
// a failure that has nothing to do with the editor.
const QStringList words
    = { QStringLiteral("\"my column\""), QStringLiteral("\"x\"\"y\""), QStringLiteral("ab.cd"),
        QStringLiteral("abc"),           QStringLiteral("column"),     QStringLiteral("se_id"),
        QStringLiteral("select") };

} // namespace

// QtTest runs the private slots as tests and feeds a test once per row of the slot with the same
// name plus _data. The tests build their own CompletingEditor, so no popup state or text passes
// from one row to the next.
class TestCodeEditorCompletion : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void popupCarriesItsName();
    void prefix_data();
    void prefix();
    void popupAfterAKey_data();
    void popupAfterAKey();
    void controlSpaceOpensForAnEmptyPrefix_data();
    void controlSpaceOpensForAnEmptyPrefix();
    void popupKeysAreLeftToThePopup_data();
    void popupKeysAreLeftToThePopup();
    void activatedCompletionReplacesThePrefix();
    void completerOfAnotherWidgetInsertsNothing();
};

void TestCodeEditorCompletion::popupCarriesItsName()
{
    CompletingEditor shown(words);
    QCOMPARE(shown.popup()->objectName(), QStringLiteral("codeEditorAutocompletePopup"));
    QCOMPARE(shown.completer->widget(), shown.editor);
    QCOMPARE(shown.completer->completionMode(), QCompleter::PopupCompletion);
    // A minimum of zero is raised to one, so plain typing cannot open the popup for an empty
    // prefix. That case is left to Ctrl+Space.
    shown.editor->setMinimumCompletionPrefixLength(0);
    QCOMPARE(shown.editor->minimumPrefixLength(), 1);
}

// The bar in "before" marks the cursor, and "prefix" is what the completer must hold after the key
// went in, so it ends with that key.
void TestCodeEditorCompletion::prefix_data()
{
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("extraCharacters");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("prefix");

    QTest::newRow("word run") << "select col|"
                              << ""
                              << "u"
                              << "colu";
    // While the double quote is not an extra character, an open quote does not carry the prefix
    // across a space: it runs back from the cursor to the space after "my" and gives colu.
    QTest::newRow("quote ends the word without the extra character") << "a \"my col|"
                                                                     << ""
                                                                     << "u"
                                                                     << "colu";
    // With the double quote as an extra character, the same text gives the whole open name, spaces
    // and leading quote included.
    QTest::newRow("quoted run starts at its double quote") << "a \"my col|"
                                                           << "\""
                                                           << "u"
                                                           << "\"my colu";
    // Three quotes stand before the cursor. The last two are a doubled quote inside the name and
    // do not close it, so the prefix still starts at the first one.
    QTest::newRow("two adjacent double quotes leave the run open") << "a \"x\"\"|"
                                                                   << "\""
                                                                   << "y"
                                                                   << "\"x\"\"y";
    QTest::newRow("closed quote gives the word after it") << "\"a\" se|"
                                                          << "\""
                                                          << "l"
                                                          << "sel";
    // The open quote is on the line above. The prefix is taken from the cursor's own line,
    // otherwise it would start at "ab.
    QTest::newRow("quote on an earlier line does not count") << "\"ab\ncd|"
                                                             << "\""
                                                             << "e"
                                                             << "cde";
    QTest::newRow("extra characters join the word") << "x ab|"
                                                    << "."
                                                    << "."
                                                    << "ab.";
}

void TestCodeEditorCompletion::prefix()
{
    QFETCH(QString, before);
    QFETCH(QString, extraCharacters);
    QFETCH(QString, key);
    QFETCH(QString, prefix);

    CompletingEditor shown(words);
    QVERIFY(shown.show());
    shown.editor->setExtraWordCharacters(extraCharacters);
    shown.setMarkedText(before);
    shown.type(key);
    // The prefix is compared and not the popup, because a prefix such as cde matches none of the
    // words and would show nothing.
    QCOMPARE(shown.completer->completionPrefix(), prefix);
}

void TestCodeEditorCompletion::popupAfterAKey_data()
{
    QTest::addColumn<QString>("extraCharacters");
    QTest::addColumn<QString>("keys");
    QTest::addColumn<bool>("visible");

    // No row sets a minimum length, so these rows also fix the default: two characters open the
    // popup and one does not.
    QTest::newRow("two letters open it") << ""
                                         << "ab" << true;
    QTest::newRow("one letter is too short") << ""
                                             << "a" << false;
    QTest::newRow("full stop hides it") << ""
                                        << "ab." << false;
    // The popup survives the full stop for two reasons: the character now belongs to the prefix,
    // and ab.cd still matches "ab.".
    QTest::newRow("full stop as a word character keeps it") << "."
                                                            << "ab." << true;
    QTest::newRow("space hides it") << ""
                                    << "ab " << false;
    QTest::newRow("underscore is a word character") << ""
                                                    << "se_" << true;
    QTest::newRow("Backspace keeps it for a long prefix") << ""
                                                          << "abc<Backspace>" << true;
    // Deleting takes the prefix from two characters to one, below the minimum, so a popup that is
    // already open must close again.
    QTest::newRow("Backspace to one letter hides it") << ""
                                                      << "ab<Backspace>" << false;
}

void TestCodeEditorCompletion::popupAfterAKey()
{
    QFETCH(QString, extraCharacters);
    QFETCH(QString, keys);
    QFETCH(bool, visible);

    CompletingEditor shown(words);
    QVERIFY(shown.show());
    shown.editor->setExtraWordCharacters(extraCharacters);
    // The editor starts empty, so the keys are its whole text. Visibility is read once after the
    // last key: for "ab." the popup opens at b and must be gone at the end.
    shown.type(keys);
    QCOMPARE(shown.popup()->isVisible(), visible);
}

void TestCodeEditorCompletion::controlSpaceOpensForAnEmptyPrefix_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("chord with a space") << " ";
    // Some platforms give the chord no text at all; the shortcut still works.
    QTest::newRow("chord without text") << "";
}

void TestCodeEditorCompletion::controlSpaceOpensForAnEmptyPrefix()
{
    QFETCH(QString, text);

    CompletingEditor shown(words);
    QVERIFY(shown.show());
    // The cursor follows a space, so the prefix is empty and shorter than the minimum. The
    // shortcut has to open the popup regardless.
    shown.setMarkedText(QStringLiteral("x |"));
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Space, Qt::ControlModifier, text);
    QApplication::sendEvent(shown.editor, &press);
    QVERIFY(shown.popup()->isVisible());
    QCOMPARE(shown.completer->completionPrefix(), QString());
    // An empty prefix matches the full list, and the next check proves that the chord put no
    // second space into the text.
    QCOMPARE(shown.completer->completionCount(), int(words.size()));
    QCOMPARE(shown.editor->toPlainText(), QStringLiteral("x "));
}

void TestCodeEditorCompletion::popupKeysAreLeftToThePopup_data()
{
    QTest::addColumn<int>("key");
    QTest::newRow("Return") << int(Qt::Key_Return);
    QTest::newRow("Enter") << int(Qt::Key_Enter);
    QTest::newRow("Tab") << int(Qt::Key_Tab);
    QTest::newRow("Escape") << int(Qt::Key_Escape);
}

void TestCodeEditorCompletion::popupKeysAreLeftToThePopup()
{
    QFETCH(int, key);

    CompletingEditor shown(words);
    QVERIFY(shown.show());
    shown.type(QStringLiteral("se"));
    // The popup must be open first. With it hidden, Return and Tab would be ordinary editing keys
    // and the checks below would test something else.
    QVERIFY(shown.popup()->isVisible());
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
    QApplication::sendEvent(shown.editor, &press);
    // A new key event counts as accepted, so the editor has to ignore it explicitly. QCompleter
    // offers a key to the widget first and handles it for the popup only if it comes back
    // unaccepted.
    QVERIFY(!press.isAccepted());
    QCOMPARE(shown.editor->toPlainText(), QStringLiteral("se"));
}

void TestCodeEditorCompletion::activatedCompletionReplacesThePrefix()
{
    CompletingEditor shown(words);
    QVERIFY(shown.show());
    // This makes the prefix "my with its quote, so the completion replaces the quote too. With my
    // alone as the prefix, the result would begin with two quotes.
    shown.editor->setExtraWordCharacters(QStringLiteral("\""));
    shown.setMarkedText(QStringLiteral("where \"my|"));
    Q_EMIT shown.completer->activated(QStringLiteral("\"my column\""));
    QCOMPARE(shown.markedText(), QStringLiteral("where \"my column\"|"));
}

void TestCodeEditorCompletion::completerOfAnotherWidgetInsertsNothing()
{
    CompletingEditor shown(words);
    QVERIFY(shown.show());
    QWidget other;
    shown.setMarkedText(QStringLiteral("se|"));
    // A completer serves one widget at a time. Once it points elsewhere, the editor must refuse
    // the insertion, or "se" would become "select" here.
    shown.completer->setWidget(&other);
    shown.editor->insertCompletion(QStringLiteral("select"));
    QCOMPARE(shown.editor->toPlainText(), QStringLiteral("se"));
}

// The macro supplies main() with the application object that widgets need. The moc file is
// included below because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(TestCodeEditorCompletion)
#include "tst_codeeditor_completion.moc"
