/*
 * Drives a real editor widget with its find bar, results panel and key shortcuts through Qt Test,
 * and checks what the user would see. A typical test puts text and a selection into the editor
 * with setMarkedText, builds a search with query, hands it to the tools directly or through
 * commands, typing and clicks, then reads back the selection, the status label, the highlights or
 * the results. The command table and the fallback host live as long as the test object, while init
 * and cleanup give each run its own editor. Tests that depend on visibility, focus or geometry
 * call showEditor before anything else.
 */
#include "commands/command.h"
#include "commands/commandtable.h"
#include "commands/shortcutparsing.h"
#include "texteditor/abstracttexteditorwidget.h"
#include "texteditor/codeeditor.h"
#include "texteditor/pluginfindreplacewidget.h"
#include "texteditor/pluginfindresultswidget.h"
#include "texteditor/texteditortools.h"

#include <QDeadlineTimer>
#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTableWidget>
#include <QTest>
#include <QTextBlock>

#include <memory>

// The line-command slots answer what the test says, and count their calls.
class ToolsEditor : public AbstractTextEditorWidget
{
    Q_OBJECT

public:
    // The table and the host stay with the caller. Tests write to the table after construction and
    // expect the tools to see it, so it has to outlive the editor.
    ToolsEditor(const CommandTable *table, QObject *host)
        : AbstractTextEditorWidget(Settings(), table, host)
    {
        buildLayout();
    }

    // True means the command was handled. With false the tools go on to ask the host, which
    // slotMapFallsBackToTheHost uses to steer the route.
    bool moveUpAnswer = true;
    int moveUpCalls = 0;

public Q_SLOTS:
    bool commandMoveLineUp() override
    {
        // Counting comes before the answer, so a refused call is counted too.
        ++moveUpCalls;
        return moveUpAnswer;
    }
};

// The host the tools fall back to.
class FallbackHost : public QObject
{
    Q_OBJECT

public:
    // A plain QObject that shares no command interface with the editor, so its command can only be
    // reached by name through the meta-object. The method has to remain a slot and keep the name
    // used by the editor's own slot.
    bool moveUpAnswer = true;
    int moveUpCalls = 0;

public Q_SLOTS:
    bool commandMoveLineUp()
    {
        ++moveUpCalls;
        return moveUpAnswer;
    }
};

namespace {

// The defaults give a plain search in any case, not limited to whole words, with an empty
// replacement. The three flags are positional bools in the order regex, whole word, case, so a
// swapped pair still compiles.
PluginFindQuery query(const QString &text, bool regex = false, bool wholeWord = false,
                      bool caseSensitive = false, const QString &replacement = {})
{
    PluginFindQuery built;
    built.findText = text;
    built.replaceText = replacement;
    built.regex = regex;
    built.wholeWord = wholeWord;
    built.caseSensitive = caseSensitive;
    return built;
}

// "[" and "]" mark the selection, "|" the caret; the rest is the text.
void setMarkedText(CodeEditor *editor, QString marked)
{
    // Both positions are taken while the markers are still in the text. They stay right because
    // nothing is removed in front of them: a text carries either brackets or a caret mark, not
    // both. The marker characters cannot be part of the text itself.
    const qsizetype open = marked.indexOf(QLatin1Char('['));
    const qsizetype caret = marked.indexOf(QLatin1Char('|'));
    marked.remove(QLatin1Char('[')).remove(QLatin1Char('|'));
    // Read only after "[" is gone, so it is already a position in the clean text. "one [two]
    // three" gives open 4, then "one two] three" gives close 7, and the selection runs from 4 to
    // 7.
    qsizetype close = marked.indexOf(QLatin1Char(']'));
    marked.remove(QLatin1Char(']'));
    editor->setPlainText(marked);
    QTextCursor cursor(editor->document());
    if (open >= 0) {
        // The anchor goes to the opening mark and the caret to the closing one, so a marked
        // selection has its caret at the end.
        cursor.setPosition(int(open));
        cursor.setPosition(int(close), QTextCursor::KeepAnchor);
    } else {
        // A text without any marker puts the caret at 0 with nothing selected.
        cursor.setPosition(int(caret >= 0 ? caret : 0));
    }
    editor->setTextCursor(cursor);
}

// The selection of the editor as (start, length).
QPair<int, int> selectionOf(const CodeEditor *editor)
{
    const QTextCursor cursor = editor->textCursor();
    // selectionStart is the smaller end whichever way the selection was made. Without a selection
    // the result is the caret position and length 0.
    return { cursor.selectionStart(), cursor.selectionEnd() - cursor.selectionStart() };
}

// Search highlights are told from other extra selections by their background colour alone, alpha
// included. If the tools change that colour, this one has to change with it, or the tests count no
// highlights.
QList<QTextEdit::ExtraSelection> findHighlights(const CodeEditor *editor)
{
    QList<QTextEdit::ExtraSelection> found;
    for (const QTextEdit::ExtraSelection &selection : editor->extraSelections()) {
        if (selection.format.background().color() == QColor(255, 255, 0, 80))
            found.append(selection);
    }
    return found;
}

// Returns a reference into the table, so an assignment changes the very row the editor's tools
// read. The key has to exist: a failed lookup gives a default index, not an error.
Command &row(CommandTable &table, const QString &key)
{
    return table.commands[std::size_t(table.keyIndex.value(key))];
}

// Key of the row whose shortcut the tests rewrite. The launcher test expects the same words as the
// label of the option.
const QString findAllMatches = QStringLiteral("Find All Matches");

} // namespace

// Qt Test runs the private slots as tests and feeds a test from the slot of the same name ending
// in _data, one run per row. The init and cleanup slots surround each of those runs, so rows do
// not see each other's text, shortcuts or counters.
class TestTextEditorTools : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void barCommands_data();
    void barCommands();
    void findAllFromReplaceModeUsesFindMode();
    void editorSlotsOpenTheBar();
    void editorCommands_data();
    void editorCommands();
    void slotMapFallsBackToTheHost();
    void withoutEditor();
    void launcherOptionsWithTable();
    void launcherOptionsWithoutTable();

    void findSteps_data();
    void findSteps();
    void invalidPatternFindsNothing_data();
    void invalidPatternFindsNothing();
    void selectionMatchesQuery_data();
    void selectionMatchesQuery();
    void replaceNext_data();
    void replaceNext();
    void replaceAllIsLiteralAndOneUndoStep();
    void emptyMatchesEnd_data();
    void emptyMatchesEnd();

    void statusAndHighlights_data();
    void statusAndHighlights();
    void countAgreesWithTheMatchScan_data();
    void countAgreesWithTheMatchScan();
    void highlightsFollowTheView();
    void emptyFindTextClears();
    void findAllFillsTheResults();
    void resultClickSelectsTheMatch();
    void closeButtonHidesAndClears();

    void singleKeyShortcut();
    void chordWithinTheTime();
    void chordAfterTheTime();
    void chordInterrupted_data();
    void chordInterrupted();
    void shortcutNotTakenInTheFindField();

private:
    // Returns false when the window does not become active or the code editor does not get the
    // focus in time. Callers wrap it in QVERIFY, because the key and focus checks after it would
    // mean nothing otherwise.
    bool showEditor();
    // These accessors go through the current editor, so they are valid only between init and
    // cleanup, and a pointer from one run must not be kept for the next.
    PluginFindReplaceWidget *bar() const { return tools()->findReplaceWidget(); }
    PluginFindResultsWidget *results() const { return tools()->findResultsWidget(); }
    TextEditorTools *tools() const { return editor->editorTools(); }
    CodeEditor *code() const { return editor->codeEditor(); }

    // The table and the host are declared before the editor, so they are destroyed after it and
    // its pointers to them stay valid to the end.
    CommandTable table;
    FallbackHost host;
    std::unique_ptr<ToolsEditor> editor;
};

void TestTextEditorTools::init()
{
    // Assigned in place: the address handed to the editor stays the same, while a shortcut written
    // by an earlier test is gone. The host is reset by hand because it is not rebuilt; the
    // editor's own counters start anew with the new object.
    table = CommandTable();
    host.moveUpCalls = 0;
    host.moveUpAnswer = true;
    editor = std::make_unique<ToolsEditor>(&table, &host);
}

void TestTextEditorTools::cleanup()
{
    // Destroying the editor here, not when the next one is made, means that no live editor sees
    // the table being replaced in init.
    editor.reset();
}

bool TestTextEditorTools::showEditor()
{
    editor->resize(640, 420);
    editor->show();
    editor->activateWindow();
    if (!QTest::qWaitForWindowActive(editor.get()))
        return false;
    // Focus is requested only once the window is active, and then waited for, since it can arrive
    // later through the event loop.
    code()->setFocus();
    return QTest::qWaitFor([this] { return code()->hasFocus(); });
}

// Commands

void TestTextEditorTools::barCommands_data()
{
    QTest::addColumn<QString>("id");
    QTest::addColumn<bool>("replaceMode");
    QTest::newRow("find") << QStringLiteral("find") << false;
    // Ids are matched without regard to case or surrounding blanks.
    QTest::newRow("padded capitals") << QStringLiteral("  FIND ") << false;
    QTest::newRow("replace") << QStringLiteral("Replace") << true;
}

void TestTextEditorTools::barCommands()
{
    QFETCH(QString, id);
    QFETCH(bool, replaceMode);
    QVERIFY(showEditor());
    // Both panels have to start hidden, or the visibility checks further down would prove nothing
    // about the command.
    QVERIFY(bar()->isHidden());
    QVERIFY(results()->isHidden());
    setMarkedText(code(), QStringLiteral("one [two] three"));
    QVERIFY(tools()->executeCommand(id));
    QVERIFY(bar()->isVisible());
    QCOMPARE(bar()->mode(),
             replaceMode ? PluginFindReplaceWidget::Mode::Replace
                         : PluginFindReplaceWidget::Mode::Find);
    // The editor's selection is taken over as the text to find.
    QCOMPARE(bar()->findField()->text(), QStringLiteral("two"));
    QTRY_VERIFY(bar()->findField()->hasFocus());
    // The text taken over is selected in the field, so typing replaces it.
    QCOMPARE(bar()->findField()->selectedText(), QStringLiteral("two"));
    // Opening the bar does not start a search for all matches by itself.
    QVERIFY(results()->isHidden());
}

void TestTextEditorTools::findAllFromReplaceModeUsesFindMode()
{
    QVERIFY(showEditor());
    setMarkedText(code(), QStringLiteral("ab ab [ab]"));
    QVERIFY(tools()->executeCommand(QStringLiteral("replace")));
    // Moving the caret drops the selection, so find_all has to work from the "ab" that the replace
    // command had already put into the bar.
    code()->moveCursor(QTextCursor::Start);
    QVERIFY(tools()->executeCommand(QStringLiteral("find_all")));
    // Finding all switches a bar in replace mode back to find mode; the three matches start at 0,
    // 3 and 6.
    QCOMPARE(bar()->mode(), PluginFindReplaceWidget::Mode::Find);
    QVERIFY(results()->isVisible());
    QCOMPARE(results()->results().size(), 3);
    QCOMPARE(bar()->statusLabel()->text(), QStringLiteral("3 matches"));
}

void TestTextEditorTools::editorSlotsOpenTheBar()
{
    QVERIFY(showEditor());
    QVERIFY(editor->commandReplace());
    QCOMPARE(bar()->mode(), PluginFindReplaceWidget::Mode::Replace);
    QVERIFY(bar()->isVisible());
    // The bar is already open in replace mode, so this checks the switch of an open bar and not
    // just its opening.
    QVERIFY(editor->commandFind());
    QCOMPARE(bar()->mode(), PluginFindReplaceWidget::Mode::Find);
    // Under the editor, above the status bar.
    QVERIFY(bar()->geometry().top()
            >= code()->mapTo(editor.get(), QPoint(0, code()->height())).y());
    QVERIFY(bar()->geometry().bottom() <= editor->statusMessageBar()->geometry().top());
}

void TestTextEditorTools::editorCommands_data()
{
    QTest::addColumn<QString>("id");
    QTest::addColumn<bool>("handled");
    // For select_all this is the text expected in the selection; for the other rows it is the
    // whole document after the command.
    QTest::addColumn<QString>("text");
    QTest::newRow("select all") << QStringLiteral("select_all") << true << QStringLiteral("abc");
    QTest::newRow("undo") << QStringLiteral("undo") << true << QString();
    // Nothing is selected, so nothing goes.
    QTest::newRow("cut") << QStringLiteral("cut") << true << QStringLiteral("abc");
    // An id can be well formed and still be refused. False tells the caller that nothing was done,
    // and the document must be unchanged, as it must for an unknown id or one made of blanks.
    QTest::newRow("new is not ours") << QStringLiteral("new") << false << QStringLiteral("abc");
    QTest::newRow("unknown") << QStringLiteral("frobnicate") << false << QStringLiteral("abc");
    QTest::newRow("empty") << QStringLiteral("   ") << false << QStringLiteral("abc");
}

void TestTextEditorTools::editorCommands()
{
    QFETCH(QString, id);
    QFETCH(bool, handled);
    QFETCH(QString, text);
    // setPlainText clears the undo history and insertPlainText then adds a step of its own.
    // Putting "abc" in with setPlainText would leave the undo row nothing to take back.
    code()->setPlainText(QString());
    code()->insertPlainText(QStringLiteral("abc"));
    QCOMPARE(tools()->executeCommand(id), handled);
    if (id == QLatin1String("select_all"))
        QCOMPARE(code()->textCursor().selectedText(), text);
    else
        QCOMPARE(code()->toPlainText(), text);
}

void TestTextEditorTools::slotMapFallsBackToTheHost()
{
    // The editor is asked first, and its true ends the search, so the host's count stays 0.
    editor->moveUpAnswer = true;
    QVERIFY(tools()->executeCommand(QStringLiteral("Move_Line_Up")));
    QCOMPARE(editor->moveUpCalls, 1);
    QCOMPARE(host.moveUpCalls, 0);

    // A refusal by the editor passes the command on to the host. The counters add up over the
    // test, which is why 2 and 1 are expected after this call.
    editor->moveUpAnswer = false;
    QVERIFY(tools()->executeCommand(QStringLiteral("move_line_up")));
    QCOMPARE(editor->moveUpCalls, 2);
    QCOMPARE(host.moveUpCalls, 1);

    // With both refusing, the command as a whole counts as not handled, though both were asked.
    host.moveUpAnswer = false;
    QVERIFY(!tools()->executeCommand(QStringLiteral("move_line_up")));
    QCOMPARE(editor->moveUpCalls, 3);
    QCOMPARE(host.moveUpCalls, 2);
}

void TestTextEditorTools::withoutEditor()
{
    QWidget owner;
    // The null pointer stands in the place of the code editor, while host and table are given. The
    // owner is declared first, so it is destroyed after the tools it was passed to.
    TextEditorTools bare(Settings(), nullptr, &host, &table, &owner, &owner);
    QVERIFY(bare.findReplaceWidget()->isHidden());
    // The bar commands are handled even with no editor to search, whereas undo needs one.
    QVERIFY(bare.executeCommand(QStringLiteral("find")));
    QVERIFY(bare.executeCommand(QStringLiteral("find_all")));
    QVERIFY(!bare.executeCommand(QStringLiteral("undo")));
    QVERIFY(!bare.executeCommand(QStringLiteral("move_line_up")));
    // The host would have answered true, so the refusal above comes from not asking it at all:
    // without an editor nothing is forwarded.
    QCOMPARE(host.moveUpCalls, 0);
    QVERIFY(bare.collectMatches(query(QStringLiteral("a"))).isEmpty());
}

void TestTextEditorTools::launcherOptionsWithTable()
{
    row(table, findAllMatches).shortcut = QStringLiteral("alt+return");
    const std::vector<OptionData> options = tools()->commandOptions();
    // With a table the launcher offers two commands. The response is the id that executeCommand
    // takes, the text is the label shown.
    QCOMPARE(options.size(), std::size_t(2));
    QCOMPARE(options.at(0).response, QStringLiteral("find_all"));
    QCOMPARE(options.at(0).text, QStringLiteral("Find All Matches"));
    // The shortcut field can list alternatives separated by "|"; the one from the table comes
    // first.
    QCOMPARE(options.at(0).shortcut.section(QLatin1Char('|'), 0, 0), QStringLiteral("alt+return"));
    QCOMPARE(options.at(1).response, QStringLiteral("select_all"));
    QCOMPARE(options.at(1).text, QStringLiteral("Select All"));
    // Select All is looked up among its alternatives, as the list may hold more than this one.
    QVERIFY(options.at(1).shortcut.split(QLatin1Char('|')).contains(QStringLiteral("ctrl+a")));
    for (const OptionData &option : options) {
        QCOMPARE(option.valueText, QString());
        QCOMPARE(option.detail, QString());
        QVERIFY(!option.data.isValid());
    }

    // The row is changed after the options were first built, and the next call already shows it. A
    // comma joins the steps of a chord and "|" separates alternatives, so the first alternative is
    // the whole "ctrl+k, ctrl+f", without the blank before the bar.
    row(table, findAllMatches).shortcut = QStringLiteral("ctrl+k, ctrl+f | F3");
    QCOMPARE(tools()->commandOptions().at(0).shortcut.section(QLatin1Char('|'), 0, 0),
             QStringLiteral("ctrl+k, ctrl+f"));
}

void TestTextEditorTools::launcherOptionsWithoutTable()
{
    QWidget owner;
    CodeEditor codeEditor(&owner);
    // Neither host nor table is given, so the labels and shortcuts cannot come from table rows and
    // the tools fall back to a fixed list.
    TextEditorTools bare(Settings(), &codeEditor, nullptr, nullptr, &owner, &owner);
    const std::vector<OptionData> options = bare.commandOptions();
    QStringList labels;
    QStringList responses;
    for (const OptionData &option : options) {
        labels << option.text;
        responses << option.response;
    }
    // Comparing whole lists checks the order as well as the content.
    QCOMPARE(labels,
             (QStringList { QStringLiteral("Cut"), QStringLiteral("Copy"), QStringLiteral("Paste"),
                            QStringLiteral("Select All"), QStringLiteral("Close") }));
    QCOMPARE(responses,
             (QStringList { QStringLiteral("cut"), QStringLiteral("copy"), QStringLiteral("paste"),
                            QStringLiteral("select_all"), QStringLiteral("close") }));
    QVERIFY(options.at(0).shortcut.split(QLatin1Char('|')).contains(QStringLiteral("ctrl+x")));
    QCOMPARE(options.at(4).shortcut, QStringLiteral("esc"));
    // Without a table nothing is forwarded.
    QVERIFY(!bare.executeCommand(QStringLiteral("move_line_up")));
}

// Finding

void TestTextEditorTools::findSteps_data()
{
    QTest::addColumn<QString>("marked");
    QTest::addColumn<PluginFindQuery>("findQuery");
    QTest::addColumn<bool>("backward");
    // In "cat Cat concat cat" the matches in any case start at 0, 4, 11 and 15, the third one
    // inside "concat". The status is the number of the selected match out of the total.
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("length");
    QTest::addColumn<QString>("status");

    const QString text = QStringLiteral("cat Cat concat cat");
    QTest::newRow("next from the caret")
        << QStringLiteral("c|at Cat concat cat") << query(QStringLiteral("cat")) << false << 4 << 3
        << QStringLiteral("2 of 4");
    // The last match is selected at 15 and nothing follows it, so the search goes on from the top
    // and lands at 0.
    QTest::newRow("next on the last match wraps to the first")
        << QStringLiteral("cat Cat concat [cat]") << query(QStringLiteral("cat")) << false << 0 << 3
        << QStringLiteral("1 of 4");
    QTest::newRow("previous on the first match wraps to the last")
        << QStringLiteral("[cat] Cat concat cat") << query(QStringLiteral("cat")) << true << 15 << 3
        << QStringLiteral("4 of 4");
    // The caret stands at 14, behind the selected match. A backward search from there would find
    // the match at 11 again, so the step has to begin before the selection to reach 4.
    QTest::newRow("previous skips the selected match")
        << QStringLiteral("cat Cat con[cat] cat") << query(QStringLiteral("cat")) << true << 4 << 3
        << QStringLiteral("2 of 4");
    QTest::newRow("case-sensitive")
        << QStringLiteral("|cat Cat concat cat") << query(QStringLiteral("Cat"), false, false, true)
        << false << 4 << 3 << QStringLiteral("1 of 1");
    // Only the words at 0, 4 and 15 count. The caret stands at 11, right where "cat" begins inside
    // "concat", and the step must still pass it.
    QTest::newRow("plain whole word skips concat")
        << QStringLiteral("cat Cat con|cat cat") << query(QStringLiteral("cat"), false, true)
        << false << 15 << 3 << QStringLiteral("3 of 3");
    QTest::newRow("regex whole word skips concat")
        << QStringLiteral("cat Cat con|cat cat") << query(QStringLiteral("c.t"), true, true)
        << false << 15 << 3 << QStringLiteral("3 of 3");
    // Without a group around the pattern the first bound would belong to "ab" alone and the last
    // to "abc" alone, and the "ab" at the start of "abcd" would match. With the group only the
    // word at 5 is left.
    QTest::newRow("regex whole word keeps the alternation inside the bounds")
        << QStringLiteral("|abcd ab") << query(QStringLiteral("ab|abc"), true, true) << false << 5
        << 2 << QStringLiteral("1 of 1");
}

void TestTextEditorTools::findSteps()
{
    QFETCH(QString, marked);
    QFETCH(PluginFindQuery, findQuery);
    QFETCH(bool, backward);
    QFETCH(int, start);
    QFETCH(int, length);
    QFETCH(QString, status);
    setMarkedText(code(), marked);
    if (backward)
        tools()->onFindPrevious(findQuery);
    else
        tools()->onFindNext(findQuery);
    QCOMPARE(selectionOf(code()), qMakePair(start, length));
    QCOMPARE(bar()->statusLabel()->text(), status);
}

void TestTextEditorTools::invalidPatternFindsNothing_data()
{
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<bool>("wholeWord");
    QTest::newRow("open group") << QStringLiteral("a(b") << false;
    // Wrapped in the word bounds it would read as the valid "\b(?:a)|(b)\b".
    QTest::newRow("a pattern the word bounds would close") << QStringLiteral("a)|(b") << true;
}

void TestTextEditorTools::invalidPatternFindsNothing()
{
    QFETCH(QString, pattern);
    QFETCH(bool, wholeWord);
    // The text holds "a(b" literally and "b" as a word. A fallback to a plain search in the first
    // row, or a carelessly wrapped pattern in the second, would therefore find something and fail
    // the test.
    setMarkedText(code(), QStringLiteral("a(b b|"));
    const PluginFindQuery broken = query(pattern, true, wholeWord);
    tools()->onFindNext(broken);
    QCOMPARE(bar()->statusLabel()->text(), QStringLiteral("No results"));
    // The caret stays where it was, at 5 with nothing selected.
    QCOMPARE(selectionOf(code()), qMakePair(5, 0));
    tools()->onFindAll(broken);
    QCOMPARE(results()->results().size(), 0);
    // The results panel opens even though it has nothing to list.
    QVERIFY(!results()->isHidden());
    QCOMPARE(bar()->statusLabel()->text(), QStringLiteral("No results"));
    // Cleared so that the next "No results" has to come from the replace call and is not left over
    // from the search before it.
    bar()->setStatusText(QString());
    tools()->onReplaceAll(broken);
    QCOMPARE(bar()->statusLabel()->text(), QStringLiteral("No results"));
    // The query's replacement is empty, so a match taken by mistake would delete text and show up
    // here.
    QCOMPARE(code()->toPlainText(), QStringLiteral("a(b b"));
}

void TestTextEditorTools::selectionMatchesQuery_data()
{
    QTest::addColumn<QString>("marked");
    QTest::addColumn<PluginFindQuery>("findQuery");
    QTest::addColumn<bool>("matches");
    QTest::newRow("alternation: zbc is bc")
        << QStringLiteral("z[bc]") << query(QStringLiteral("a|bc"), true) << true;
    // The whole selection has to match, with the anchors applied to the alternation as a group.
    // Anchored without one, "a|bc" would accept "ab" for its first letter, and "abc" for either
    // end.
    QTest::newRow("alternation: ab is neither")
        << QStringLiteral("[ab]") << query(QStringLiteral("a|bc"), true) << false;
    QTest::newRow("alternation: abc is neither")
        << QStringLiteral("[abc]") << query(QStringLiteral("a|bc"), true) << false;
    QTest::newRow("whole-word alternation")
        << QStringLiteral("[bc]") << query(QStringLiteral("a|bc"), true, true) << true;
    QTest::newRow("regex ignores case")
        << QStringLiteral("[ABC]") << query(QStringLiteral("a.c"), true) << true;
    QTest::newRow("regex with case")
        << QStringLiteral("[ABC]") << query(QStringLiteral("a.c"), true, false, true) << false;
    QTest::newRow("plain ignores case")
        << QStringLiteral("[Cat]") << query(QStringLiteral("cat")) << true;
    QTest::newRow("plain with case")
        << QStringLiteral("[Cat]") << query(QStringLiteral("cat"), false, false, true) << false;
    // The selected text is compared on its own, without the letters around it, so "cat" inside
    // "concat" still counts for a plain query.
    QTest::newRow("plain whole word plays no part")
        << QStringLiteral("con[cat]") << query(QStringLiteral("cat"), false, true) << true;
    // The selection equals the pattern letter for letter, yet a pattern that does not compile
    // matches nothing.
    QTest::newRow("invalid pattern")
        << QStringLiteral("[a(]") << query(QStringLiteral("a("), true) << false;
    // Wrapped, "a)|(b" would read as the valid "\A(?:a)|(b)\z".
    QTest::newRow("a pattern the wrapping would close")
        << QStringLiteral("[b]") << query(QStringLiteral("a)|(b"), true) << false;
}

void TestTextEditorTools::selectionMatchesQuery()
{
    QFETCH(QString, marked);
    QFETCH(PluginFindQuery, findQuery);
    QFETCH(bool, matches);
    setMarkedText(code(), marked);
    QCOMPARE(tools()->selectionMatchesQuery(code()->textCursor(), findQuery), matches);
}

void TestTextEditorTools::replaceNext_data()
{
    QTest::addColumn<QString>("marked");
    QTest::addColumn<PluginFindQuery>("findQuery");
    QTest::addColumn<bool>("backward");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("length");

    // Matches "a" or "bc" and replaces them with "X". The replacement is shorter than "bc", so
    // positions after a replaced match move by one.
    const PluginFindQuery alternation
        = query(QStringLiteral("a|bc"), true, false, false, QStringLiteral("X"));
    // "z[bc] a" becomes "zX a", and the next "a", at 4 before, is now selected at 3.
    QTest::newRow("a matching selection is replaced and the next one selected")
        << QStringLiteral("z[bc] a") << alternation << false << QStringLiteral("zX a") << 3 << 1;
    // "ab" as a whole is no match, so it is left alone, and the search goes on behind the
    // selection: the "a" at 3 is chosen, not the one at 0.
    QTest::newRow("a selection that does not match only moves on")
        << QStringLiteral("[ab] a") << alternation << false << QStringLiteral("ab a") << 3 << 1;
    QTest::newRow("replace previous")
        << QStringLiteral("a z[bc]") << alternation << true << QStringLiteral("a zX") << 0 << 1;
    // Without a selection the call only selects "bc" at 1. A further call would then have a
    // matching selection to replace.
    QTest::newRow("no selection only moves on")
        << QStringLiteral("|zbc") << alternation << false << QStringLiteral("zbc") << 1 << 2;
}

void TestTextEditorTools::replaceNext()
{
    QFETCH(QString, marked);
    QFETCH(PluginFindQuery, findQuery);
    QFETCH(bool, backward);
    QFETCH(QString, text);
    QFETCH(int, start);
    QFETCH(int, length);
    setMarkedText(code(), marked);
    if (backward)
        tools()->onReplacePrevious(findQuery);
    else
        tools()->onReplaceNext(findQuery);
    QCOMPARE(code()->toPlainText(), text);
    QCOMPARE(selectionOf(code()), qMakePair(start, length));
}

void TestTextEditorTools::replaceAllIsLiteralAndOneUndoStep()
{
    setMarkedText(code(), QStringLiteral("a1 b2\nc3"));
    // Taken after the text is set, as setting it resets the history; this is the level to which a
    // single undo must return.
    const int stepsBefore = code()->document()->availableUndoSteps();
    tools()->onReplaceAll(
        query(QStringLiteral("([a-z])(\\d)"), true, false, false, QStringLiteral("\\2\\1")));
    // The replacement goes in as written. If "\2\1" were read as group references, "a1" would turn
    // into "1a".
    QCOMPARE(code()->toPlainText(), QStringLiteral("\\2\\1 \\2\\1\n\\2\\1"));
    QCOMPARE(bar()->statusLabel()->text(), QStringLiteral("3 replaced"));
    // One undo takes back every replacement.
    code()->undo();
    QCOMPARE(code()->toPlainText(), QStringLiteral("a1 b2\nc3"));
    // Back at the level from before, so the three replacements formed one undo step.
    QCOMPARE(code()->document()->availableUndoSteps(), stepsBefore);

    // Whole words through the group: the "a" of "ab" is no whole-word match of a|bc.
    setMarkedText(code(), QStringLiteral("ab a bc"));
    tools()->onReplaceAll(query(QStringLiteral("a|bc"), true, true, false, QStringLiteral("_")));
    QCOMPARE(code()->toPlainText(), QStringLiteral("ab _ _"));
}

void TestTextEditorTools::emptyMatchesEnd_data()
{
    QTest::addColumn<QString>("pattern");
    // Matches of length zero are counted and replaced, but there is nothing to colour. For "x*"
    // the six are "xx" at 0 and empty ones at 2, 3, 4, 5 and 6, so one highlight remains.
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("highlights");
    QTest::addColumn<QString>("replaced");
    // "xxa" then "ab"; positions 0 to 6, the block end of "xxa" at 3.
    QTest::newRow("x*") << QStringLiteral("x*") << 6 << 1 << QStringLiteral("--a-\n-a-b-");
    QTest::newRow("^") << QStringLiteral("^") << 2 << 0 << QStringLiteral("-xxa\n-ab");
    QTest::newRow("(?=a)") << QStringLiteral("(?=a)") << 2 << 0 << QStringLiteral("xx-a\n-ab");
}

void TestTextEditorTools::emptyMatchesEnd()
{
    QFETCH(QString, pattern);
    QFETCH(int, count);
    QFETCH(int, highlights);
    QFETCH(QString, replaced);
    const PluginFindQuery empty = query(pattern, true, false, false, QStringLiteral("-"));
    setMarkedText(code(), QStringLiteral("|xxa\nab"));

    // One time limit for the whole test. It is looked at between calls and ends the loop of steps
    // should they fail to come round.
    QDeadlineTimer deadline(10000);
    QCOMPARE(tools()->collectMatches(empty).size(), count);
    tools()->onQueryChanged(empty);
    QCOMPARE(findHighlights(code()).size(), highlights);
    // Only the total is compared, since the first number depends on the pattern: with the caret at
    // 0, "x*" has one match starting there and "(?=a)" has none.
    QVERIFY(bar()->statusLabel()->text().endsWith(QStringLiteral(" of %1").arg(count)));

    // Forward, the steps visit exactly the collected matches and come round to the first.
    // Backward, the document never finds a match at its very end, so the round is only required
    // to move at every step and to come back.
    for (bool backward : { false, true }) {
        // Both directions start from the top of the text, so the second round does not depend on
        // where the first one ended.
        setMarkedText(code(), QStringLiteral("|xxa\nab"));
        QList<QPair<int, int>> seen;
        do {
            if (backward)
                tools()->onFindPrevious(empty);
            else
                tools()->onFindNext(empty);
            seen.append(selectionOf(code()));
            // A step that finds the same empty match again would leave the selection where it is;
            // comparing the last two entries catches that at once.
            if (seen.size() > 1)
                QVERIFY(seen.at(seen.size() - 1) != seen.at(seen.size() - 2));
        } while ((seen.size() < 2 || seen.last() != seen.first()) && seen.size() <= 2 * count + 2
                 && !deadline.hasExpired());
        QVERIFY2(!deadline.hasExpired(), "the steps did not finish in time");
        QCOMPARE(seen.last(), seen.first());
        // Going forward, the list holds each match once plus the return to the first: seven
        // entries for the six matches of "x*".
        if (!backward)
            QCOMPARE(seen.size(), count + 1);
    }

    setMarkedText(code(), QStringLiteral("|xxa\nab"));
    tools()->onReplaceAll(empty);
    QVERIFY2(!deadline.hasExpired(), "the scans did not finish in time");
    QCOMPARE(code()->toPlainText(), replaced);
    QCOMPARE(bar()->statusLabel()->text(), QStringLiteral("%1 replaced").arg(count));
}

// Status, highlights and results

void TestTextEditorTools::statusAndHighlights_data()
{
    QTest::addColumn<QString>("marked");
    QTest::addColumn<QString>("status");
    // The first number counts the matches that start at or before the caret. They start at 2, 5
    // and 8, so a caret at 0 gives 0, one at 5 gives 2 and one at the end gives 3.
    QTest::newRow("caret before the first match")
        << QStringLiteral("|  ab ab ab") << QStringLiteral("0 of 3");
    QTest::newRow("caret at a match's start")
        << QStringLiteral("  ab |ab ab") << QStringLiteral("2 of 3");
    QTest::newRow("caret after the last")
        << QStringLiteral("  ab ab ab|") << QStringLiteral("3 of 3");
}

void TestTextEditorTools::statusAndHighlights()
{
    QFETCH(QString, marked);
    QFETCH(QString, status);
    setMarkedText(code(), marked);
    tools()->onQueryChanged(query(QStringLiteral("AB")));
    QCOMPARE(bar()->statusLabel()->text(), status);
    // All three matches are coloured wherever the caret is, and in text order, so the second one
    // starts at 5.
    const QList<QTextEdit::ExtraSelection> highlights = findHighlights(code());
    QCOMPARE(highlights.size(), 3);
    QCOMPARE(highlights.at(1).cursor.selectedText(), QStringLiteral("ab"));
    QCOMPARE(highlights.at(1).cursor.selectionStart(), 5);

    // A query without matches has to remove the highlights of the query before it.
    tools()->onQueryChanged(query(QStringLiteral("zz")));
    QCOMPARE(bar()->statusLabel()->text(), QStringLiteral("No results"));
    QCOMPARE(findHighlights(code()).size(), 0);
}

void TestTextEditorTools::countAgreesWithTheMatchScan_data()
{
    QTest::addColumn<QString>("marked");
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<bool>("regex");
    QTest::addColumn<bool>("wholeWord");
    QTest::addColumn<bool>("caseSensitive");
    QTest::addColumn<int>("count");
    const QString words = QStringLiteral("Ab aB |ab\nxab ab_ab aab\n\nab");
    // The eight are "Ab", "aB" and "ab" in the first line, "xab", both halves of "ab_ab" and "aab"
    // in the second, and the last line. Matching case drops the first two.
    QTest::newRow("any case") << words << "ab" << false << false << false << 8;
    QTest::newRow("case sensitive") << words << "ab" << false << false << true << 6;
    // "xab" and "aab" drop out, but "ab_ab" still gives two: a plain whole-word search lets the
    // underscore end a word, unlike the word bound of a regular expression.
    QTest::newRow("whole words") << words << "ab" << false << true << false << 6;
    // The candidates inside "aaa" and "aa" are refused one after another, and the scan has to go
    // on past them to the single letters at 4 and 9.
    QTest::newRow("rejected words in a row") << "|aaa a aa a"
                                             << "a" << false << true << false << 2;
    QTest::newRow("no-break space read as a space")
        << QStringLiteral("|a\u00a0b a b") << "a b" << false << false << false << 2;
    QTest::newRow("regex alternation as whole words") << "ab |a bc abc"
                                                      << "a|bc" << true << true << false << 2;
    // The "a" that opens the second line has a line break before it, not an "x", so one match per
    // line is left.
    QTest::newRow("regex look-behind inside the line") << "xa\n|a xa"
                                                       << "(?<=x)a" << true << false << false << 2;
    QTest::newRow("x*") << "|xxa\nab"
                        << "x*" << true << false << false << 6;
    // The text ends with a line break, so there is an empty third line, and its start counts as
    // well.
    QTest::newRow("^") << "xxa\n|ab\n"
                       << "^" << true << false << false << 3;
    QTest::newRow("$") << "xxa\nab|"
                       << "$" << true << false << false << 2;
    QTest::newRow("(?=a)") << "xxa\nab|"
                           << "(?=a)" << true << false << false << 2;
    QTest::newRow("invalid pattern") << "|a(b"
                                     << "a(" << true << false << false << 0;
    QTest::newRow("nothing") << "|abc"
                             << "zz" << false << false << false << 0;
}

void TestTextEditorTools::countAgreesWithTheMatchScan()
{
    QFETCH(QString, marked);
    QFETCH(QString, pattern);
    QFETCH(bool, regex);
    QFETCH(bool, wholeWord);
    QFETCH(bool, caseSensitive);
    QFETCH(int, count);
    setMarkedText(code(), marked);
    const PluginFindQuery searched = query(pattern, regex, wholeWord, caseSensitive);
    QDeadlineTimer deadline(10000);
    // The document's own find, one match after the other, against the count that reads the
    // text alone.
    const PluginFindResults scanned = tools()->collectMatches(searched);
    QCOMPARE(scanned.size(), count);
    // Read before the query is run, so the expected number rests on the caret as the test placed
    // it.
    const int caret = code()->textCursor().selectionStart();
    QTextDocument *document = code()->document();
    int upToCaret = 0;
    QList<QPair<int, int>> coloured;
    for (const PluginFindResult &match : scanned) {
        // A result gives its place as block and column; adding the start of the block makes it a
        // document position. In the first rows the second block starts at 9, so "ab" in "xab" at
        // column 1 lies at 10.
        const int start = document->findBlockByNumber(match.blockNumber).position() + match.column;
        if (start <= caret)
            ++upToCaret;
        // Empty matches take part in the count but are not expected among the highlights.
        if (match.length > 0)
            coloured.append({ start, match.length });
    }
    tools()->onQueryChanged(searched);
    QVERIFY2(!deadline.hasExpired(), "the scans did not finish in time");
    QCOMPARE(bar()->statusLabel()->text(),
             count == 0 ? QStringLiteral("No results")
                        : QStringLiteral("%1 of %2").arg(upToCaret).arg(count));
    QList<QPair<int, int>> highlighted;
    for (const QTextEdit::ExtraSelection &selection : findHighlights(code()))
        highlighted.append({ selection.cursor.selectionStart(),
                             selection.cursor.selectionEnd() - selection.cursor.selectionStart() });
    // Compares order as well as ranges. The texts have only a few lines, so the limited range of
    // highlighted blocks covers them completely.
    QCOMPARE(highlighted, coloured);
}

void TestTextEditorTools::highlightsFollowTheView()
{
    QVERIFY(showEditor());
    QStringList lines;
    // Far more lines than the window shows, so the range of coloured blocks has to end well before
    // the text does.
    const int lineCount = 1000;
    for (int line = 0; line < lineCount; ++line)
        lines.append(QStringLiteral("line %1 e").arg(line));
    code()->setPlainText(lines.join(QLatin1Char('\n')));
    code()->moveCursor(QTextCursor::Start);
    const auto highlightedBlocks = [this] {
        QList<int> blocks;
        for (const QTextEdit::ExtraSelection &selection : findHighlights(code()))
            blocks.append(selection.cursor.block().blockNumber());
        return blocks;
    };
    const int margin = TextEditorTools::highlightMarginBlocks;

    // The first "e" is at 3 and the caret at 0, hence a status of 0 out of 2000.
    tools()->onQueryChanged(query(QStringLiteral("e")));
    // "line" and the "e" after the number: the count stays exact beyond the highlights.
    QCOMPARE(bar()->statusLabel()->text(), QStringLiteral("0 of %1").arg(2 * lineCount));
    QList<int> blocks = highlightedBlocks();
    QCOMPARE(tools()->firstHighlightedBlock(), 0);
    QVERIFY(tools()->lastHighlightedBlock() >= margin);
    QVERIFY(tools()->lastHighlightedBlock() < lineCount / 2);
    // Each block from 0 to the last covered one holds two matches, so a range ending at block 59,
    // for instance, would give 120 highlights.
    QCOMPARE(blocks.size(), 2 * (tools()->lastHighlightedBlock() + 1));
    QCOMPARE(blocks.first(), 0);
    QCOMPARE(blocks.last(), tools()->lastHighlightedBlock());

    // A step within the margin keeps the highlights; the end of the text gets its own.
    QScrollBar *scroll = code()->verticalScrollBar();
    scroll->setValue(margin / 2);
    QCOMPARE(tools()->firstHighlightedBlock(), 0);
    scroll->setValue(scroll->maximum());
    QCOMPARE(tools()->lastHighlightedBlock(), lineCount - 1);
    QVERIFY(tools()->firstHighlightedBlock() > 0);
    blocks = highlightedBlocks();
    QCOMPARE(blocks.last(), lineCount - 1);
    QCOMPARE(blocks.first(), tools()->firstHighlightedBlock());
    // The highlights of the old range are dropped and do not pile up while scrolling.
    QVERIFY(!blocks.contains(0));

    // A view grown past the margin is covered again.
    scroll->setValue(0);
    const int coveredBefore = tools()->lastHighlightedBlock();
    const int grownLines = coveredBefore + margin;
    // The height is reckoned in text lines, with 20 to spare for the other parts of the window, so
    // the view really shows blocks beyond the range covered so far.
    editor->resize(640, (grownLines + 20) * code()->fontMetrics().lineSpacing());
    QTRY_VERIFY(tools()->lastHighlightedBlock() > coveredBefore);
    QCOMPARE(highlightedBlocks().last(), tools()->lastHighlightedBlock());

    // Closing the bar forgets the query: a scroll brings no highlights back.
    tools()->clearSearchHighlights();
    scroll->setValue(scroll->maximum() / 2);
    QCOMPARE(findHighlights(code()).size(), 0);
    // The value -1 stands for no highlighted range at all.
    QCOMPARE(tools()->firstHighlightedBlock(), -1);
}

void TestTextEditorTools::emptyFindTextClears()
{
    QVERIFY(showEditor());
    // Nothing is selected, so the bar has no text to take over and typing leaves exactly "ab" in
    // the field.
    setMarkedText(code(), QStringLiteral("ab ab"));
    tools()->executeCommand(QStringLiteral("find"));
    QTest::keyClicks(bar()->findField(), QStringLiteral("ab"));
    QCOMPARE(findHighlights(code()).size(), 2);
    // buildQuery makes the query from the bar's present state, just as the user left it.
    tools()->onFindAll(bar()->buildQuery());
    QVERIFY(results()->isVisible());
    // Two key presses pass through "a" to the empty text, and the second is the one that clears
    // highlights, results and status.
    QTest::keyClick(bar()->findField(), Qt::Key_Backspace);
    QTest::keyClick(bar()->findField(), Qt::Key_Backspace);
    QCOMPARE(findHighlights(code()).size(), 0);
    QVERIFY(results()->isHidden());
    // An empty search text gives an empty status, not "No results", as nothing was searched for.
    QCOMPARE(bar()->statusLabel()->text(), QString());
}

void TestTextEditorTools::findAllFillsTheResults()
{
    QVERIFY(showEditor());
    code()->setFirstLineNumber(10);
    setMarkedText(code(), QStringLiteral("alpha\nbeta\n  gamma alpha"));
    tools()->executeCommand(QStringLiteral("find"));
    QTest::keyClicks(bar()->findField(), QStringLiteral("alpha"));
    for (QPushButton *button : bar()->findChildren<QPushButton *>()) {
        if (button->text() == QLatin1String("Find All"))
            QTest::mouseClick(button, Qt::LeftButton);
    }
    QVERIFY(results()->isVisible());
    const PluginFindResults found = results()->results();
    QCOMPARE(found.size(), 2);
    QCOMPARE(found.at(1).blockNumber, 2);
    // Two blanks, "gamma" and one more blank come before the match, and the leading blanks also
    // stay in lineText.
    QCOMPARE(found.at(1).column, 8);
    QCOMPARE(found.at(1).length, 5);
    QCOMPARE(found.at(1).lineNumber, 12);
    QCOMPARE(found.at(1).lineText, QStringLiteral("  gamma alpha"));
    // Table row 0 is not a match, so the result with index 1 is found in row 2.
    QCOMPARE(results()->table()->item(2, 0)->text(), QStringLiteral("12"));
    QCOMPARE(bar()->statusLabel()->text(), QStringLiteral("2 matches"));
}

void TestTextEditorTools::resultClickSelectsTheMatch()
{
    QVERIFY(showEditor());
    setMarkedText(code(), QStringLiteral("one\ntwo one"));
    tools()->executeCommand(QStringLiteral("find"));
    tools()->onFindAll(query(QStringLiteral("one")));
    // Emits the table's signal directly, so the click does not depend on the layout of the cells.
    // Row 2 is the second match: its block starts at 4 and its column is 4, which gives 8.
    Q_EMIT results()->table()->cellClicked(2, 1);
    QCOMPARE(selectionOf(code()), qMakePair(8, 3));
    QTRY_VERIFY(code()->hasFocus());

    // The line has gone since the search: nothing changes.
    setMarkedText(code(), QStringLiteral("o|ne"));
    // The list still holds the result from the earlier text, whose block 1 no longer exists. The
    // caret must stay at 1.
    Q_EMIT results()->table()->cellClicked(2, 1);
    QCOMPARE(selectionOf(code()), qMakePair(1, 0));
}

void TestTextEditorTools::closeButtonHidesAndClears()
{
    QVERIFY(showEditor());
    setMarkedText(code(), QStringLiteral("ab ab"));
    tools()->executeCommand(QStringLiteral("find"));
    QTest::keyClicks(bar()->findField(), QStringLiteral("ab"));
    tools()->onFindAll(bar()->buildQuery());
    // Escape in the find field is the way the bar is closed in this test; it has to hide both
    // panels and drop results and highlights with them.
    QTest::keyClick(bar()->findField(), Qt::Key_Escape);
    QVERIFY(bar()->isHidden());
    QVERIFY(results()->isHidden());
    QCOMPARE(results()->results().size(), 0);
    QCOMPARE(findHighlights(code()).size(), 0);
    // The bar keeps its text while hidden.
    QCOMPARE(bar()->findField()->text(), QStringLiteral("ab"));
}

// Shortcuts of the window's "Find All Matches"

void TestTextEditorTools::singleKeyShortcut()
{
    row(table, findAllMatches).shortcut = QStringLiteral("alt+return");
    QVERIFY(showEditor());
    setMarkedText(code(), QStringLiteral("ab |ab"));
    // The text is put into a bar that has not been opened, so the shortcut has to work without a
    // find command before it.
    bar()->setFindText(QStringLiteral("ab"));
    QTest::keyClick(code(), Qt::Key_Return, Qt::AltModifier);
    QVERIFY(results()->isVisible());
    QCOMPARE(results()->results().size(), 2);
    // The key was used up by the shortcut and added no line break to the text.
    QCOMPARE(code()->toPlainText(), QStringLiteral("ab ab"));
}

void TestTextEditorTools::chordWithinTheTime()
{
    // The second key without a modifier: a test's key click presses its modifier anew, and a
    // lone modifier press abandons the chord.
    row(table, findAllMatches).shortcut = QStringLiteral("ctrl+k, f");
    QVERIFY(showEditor());
    setMarkedText(code(), QStringLiteral("ab |ab"));
    bar()->setFindText(QStringLiteral("ab"));
    QTest::keyClick(code(), Qt::Key_K, Qt::ControlModifier);
    // The first key is kept as one number made of key and modifiers; 0 means that no chord is
    // under way.
    QCOMPARE(tools()->pendingChord(), int(Qt::ControlModifier) | Qt::Key_K);
    // The first key alone must not trigger the command.
    QVERIFY(results()->isHidden());
    QTest::keyClick(code(), Qt::Key_F);
    QCOMPARE(tools()->pendingChord(), 0);
    QVERIFY(results()->isVisible());
    // Neither key of the chord may reach the text, not even the plain "f".
    QCOMPARE(code()->toPlainText(), QStringLiteral("ab ab"));
}

void TestTextEditorTools::chordAfterTheTime()
{
    row(table, findAllMatches).shortcut = QStringLiteral("ctrl+k, f");
    QVERIFY(showEditor());
    setMarkedText(code(), QStringLiteral("ab ab|"));
    bar()->setFindText(QStringLiteral("ab"));
    QTest::keyClick(code(), Qt::Key_K, Qt::ControlModifier);
    QVERIFY(tools()->pendingChord() != 0);
    // The wait allows three times the chord's own limit, so a slow machine does not fail the test.
    QTRY_COMPARE_WITH_TIMEOUT(tools()->pendingChord(), 0, 3 * TextEditorTools::chordTimeoutMs);
    QTest::keyClick(code(), Qt::Key_F);
    QVERIFY(results()->isHidden());
    // Once the time is up, "f" is an ordinary letter again and is typed at the caret.
    QCOMPARE(code()->toPlainText(), QStringLiteral("ab abf"));
}

void TestTextEditorTools::chordInterrupted_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("text");
    // The letter ends the chord and is typed itself, and so is the "f" after it. A modifier
    // pressed alone also ends the chord but adds nothing, so only the "f" arrives.
    QTest::newRow("a letter") << int(Qt::Key_X) << QStringLiteral("ab abxf");
    QTest::newRow("a lone modifier") << int(Qt::Key_Shift) << QStringLiteral("ab abf");
}

void TestTextEditorTools::chordInterrupted()
{
    QFETCH(int, key);
    QFETCH(QString, text);
    row(table, findAllMatches).shortcut = QStringLiteral("ctrl+k, f");
    QVERIFY(showEditor());
    setMarkedText(code(), QStringLiteral("ab ab|"));
    bar()->setFindText(QStringLiteral("ab"));
    QTest::keyClick(code(), Qt::Key_K, Qt::ControlModifier);
    QVERIFY(tools()->pendingChord() != 0);
    // Press and release are sent apart so the pending chord can be read right after the press,
    // which alone has to end it.
    QTest::keyPress(code(), Qt::Key(key));
    QCOMPARE(tools()->pendingChord(), 0);
    QTest::keyRelease(code(), Qt::Key(key));
    QTest::keyClick(code(), Qt::Key_F);
    QVERIFY(results()->isHidden());
    QCOMPARE(code()->toPlainText(), text);
}

void TestTextEditorTools::shortcutNotTakenInTheFindField()
{
    row(table, findAllMatches).shortcut = QStringLiteral("alt+return");
    QVERIFY(showEditor());
    setMarkedText(code(), QStringLiteral("ab ab"));
    tools()->executeCommand(QStringLiteral("find"));
    QTest::keyClicks(bar()->findField(), QStringLiteral("ab"));
    QTRY_VERIFY(bar()->findField()->hasFocus());
    // The same key the editor would act on is sent to the find field, where it must not start the
    // search.
    QTest::keyClick(bar()->findField(), Qt::Key_Return, Qt::AltModifier);
    QVERIFY(results()->isHidden());
    // Back in the editor the same key finds all.
    code()->setFocus();
    QTRY_VERIFY(code()->hasFocus());
    QTest::keyClick(code(), Qt::Key_Return, Qt::AltModifier);
    QVERIFY(results()->isVisible());
}

// Supplies main with an application object, which the widgets need. The moc file is included below
// because the classes with Q_OBJECT are defined in this source file and not in a header.
QTEST_MAIN(TestTextEditorTools)
#include "tst_texteditor_tools.moc"
