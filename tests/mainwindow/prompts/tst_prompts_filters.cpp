/*
 * Drives the main window's filter prompts from question to result. The tests open a small CSV
 * table, raise a prompt, answer it and then check the next question, the filters held by the table
 * model, or both. Answers go in three ways: through the harness as typed text, by emitting the
 * launcher's response signal as a picked option does, or by calling a "Received" handler directly
 * when its return value matters. Prompts speak in one-based numbers or letters while ranges hold
 * zero-based indexes, so expected values differ by one between the two.
 */
#include "launcher/launcher.h"
#include "mainwindow/mainwindow.h"
#include "sql/sqlfiltereditorwidget.h"
#include "support/windowharness.h"
#include "support/windowtables.h"
#include "table/model/tablemodel.h"
#include "table/view/tableview.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QUndoStack>
#include <QtTest>

namespace {

// Six rows of five columns, "ann,red,10,x1,p|q" and so on; the first is the table's header row,
// which SQL conditions do not filter.
TableView *openFilters(MainWindow &window, const QTemporaryDir &dir, bool letters)
{
    // With letters true the prompts name columns "A", "B" and so on; with false they use numbers,
    // as in "Column 3". Callers check the returned view before they go on.
    return numberAsUser(
        window, openFixtureTable(window, dir, "/prompts/filters.csv"), letters);
}

// Takes a zero-based data column, counted with hidden columns included: dataColumn(1) is what a
// prompt calls "Column 2" when letters are off.
Range dataColumn(int col)
{
    return Range(col, RangeType::Column, 0);
}

// Builds a filter that is ready to hand to the view. compile() comes last because it has to work
// on the location and pattern set just before it.
FilterData patternAt(const Range &location, const QString &pattern)
{
    FilterData filter;
    filter.location = location;
    filter.pattern = pattern;
    filter.compile();
    return filter;
}

// The start columns of the table's SQL filters, in list order.
QList<int> sqlSlots(const TableView *view)
{
    // A SQL filter has no column of its own; its startCol carries a negative slot number instead,
    // -1 for the first and -2 for the second.
    QList<int> slots;
    for (const FilterData &filter : view->tableModel()->getFilters()) {
        // Pattern filters use startCol for a real column, so they are left out.
        if (filter.isSqlFilter())
            slots << filter.location.startCol;
    }
    return slots;
}

// Gives an empty string when no launcher is presented, so a comparison with an expected question
// fails instead of reading a null pointer. A check that the question is not some text therefore
// also passes when there is no prompt.
QString presentedQuestion(MainWindow &window)
{
    const Launcher *launcher = window.presentedLauncherObject();
    return launcher ? launcher->promptText() : QString();
}

} // namespace

// Qt Test runs the private slots as tests, and a slot ending in _data supplies the rows for the
// test of the same name. A new test has to be declared here to run. Each test builds its own
// window and table, so no filter, hidden column or breadcrumb carries over to the next.
class TestPromptsFilters : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void sameLetterNamesSameVisibleColumn_data();
    void sameLetterNamesSameVisibleColumn();
    void changePromptStartsWithVisibleLetter();
    void typedLocationFeedback_data();
    void typedLocationFeedback();
    void ownLocationChangesNothing();
    void pipeInPatternSurvivesTheList();
    void responsesThatNameNoFilter_data();
    void responsesThatNameNoFilter();
    void specificPromptHelpLines();
    void patternChainAddsFilterWithBreadcrumbs();
    void directTypeAnswerAddsNoBreadcrumb();
    void sqlTypeOpensEditor();
    void sqlTypeGivesTheEditorTheKeyboard();
    void unknownTypeClearsBreadcrumbs();
    void existingFilterOpensItsPattern();
    void addNewFilterKeepsRegexMode();
    void clearListReopensUntilEmpty();
    void quickSqlKeepsOpenOnError();
    void quickSqlCountsSlots();
    void quickSqlOnClosedTableCloses();
    void viewEditSingleFilterOpensIt();
    void managerRequestsOpenPrompts();
};

void TestPromptsFilters::sameLetterNamesSameVisibleColumn_data()
{
    // The word picks the branch in the test: "add" and "change" are compared by name, and "saved"
    // takes the final else.
    QTest::addColumn<QString>("prompt");
    QTest::newRow("add filter") << "add";
    QTest::newRow("change location") << "change";
    QTest::newRow("saved filter run at") << "saved";
}

// With column B hidden, the letter C is the third visible column, data column 3, in every prompt.
void TestPromptsFilters::sameLetterNamesSameVisibleColumn()
{
    QFETCH(QString, prompt);
    WindowTable fixture;
    // The view is used only after openWith has succeeded. The names bound on the next line refer
    // into the fixture, which has to stay alive as long as they are used.
    QVERIFY(fixture.openWith(openFilters, true));
    auto &[harness, dir, view] = fixture;
    MainWindow &window = harness.window();
    // The column is hidden through its own prompt, as a user would do it. B is data column 1,
    // which is what hiddenCols must then hold.
    QVERIFY(window.onAddHiddenRangePrompt());
    QVERIFY(harness.answer(QStringLiteral("B")));
    QCOMPARE(view->tableModel()->hiddenCols, std::vector<int>({ 1 }));

    if (prompt == QLatin1String("add")) {
        QVERIFY(window.onAddFilterPrompt());
    } else if (prompt == QLatin1String("change")) {
        // The filter starts on column 0, so finding it on column 3 later proves that the answer
        // moved it.
        view->includeFilter(patternAt(dataColumn(0), QStringLiteral("x*")));
        QVERIFY(
            window.onChangeFilterLocationPrompt(view->tableModel()->getFilters().front(), false));
    } else {
        // A saved filter has a pattern but no place yet; RangeType::None leaves the location to
        // the prompt.
        FilterData saved = patternAt(Range(RangeType::None), QStringLiteral("x*"));
        window.onRunSavedFilterWithLocationPrompt(saved);
    }
    Launcher *launcher = window.presentedLauncherObject();
    QVERIFY(launcher);
    // Stands for typing without confirming: the feedback label must already name the column before
    // any answer is given.
    Q_EMIT launcher->promptEditedSignal(QStringLiteral("C"));
    QCOMPARE(launcher->feedbackLabel()->text(), QStringLiteral("Column C"));
    QVERIFY(harness.answer(QStringLiteral("C")));
    // Only the add prompt goes on to ask for a pattern. The other two start from a filter that
    // already has one, so the location completes them.
    if (prompt == QLatin1String("add")) {
        QCOMPARE(presentedQuestion(window), QStringLiteral("View/Edit Filter for Column C:"));
        QVERIFY(harness.answer(QStringLiteral("x*")));
    }
    // With data column 1 hidden, the visible ones are 0, 2, 3 and 4, lettered A to D in that
    // order. C is therefore index 3, not the 2 it would be with nothing hidden.
    const std::vector<FilterData> filters = view->tableModel()->getFilters();
    QCOMPARE(filters.size(), std::size_t(1));
    QCOMPARE(filters.front().location.type, RangeType::Column);
    QCOMPARE(filters.front().location.startCol, 3);
    QCOMPARE(filters.front().pattern, QStringLiteral("x*"));
}

// Checks the opposite direction as well: data column 3 has to be shown as C when the prompt opens,
// and the typed A has to be turned back into data column 0.
void TestPromptsFilters::changePromptStartsWithVisibleLetter()
{
    WindowTable fixture;
    QVERIFY(fixture.openWith(openFilters, true));
    auto &[harness, dir, view] = fixture;
    MainWindow &window = harness.window();
    QVERIFY(window.onAddHiddenRangePrompt());
    QVERIFY(harness.answer(QStringLiteral("B")));
    view->includeFilter(patternAt(dataColumn(3), QStringLiteral("x*")));
    QVERIFY(window.onChangeFilterLocationPrompt(view->tableModel()->getFilters().front(), false));
    QCOMPARE(harness.presented()->promptEditor()->text(), QStringLiteral("C"));
    QVERIFY(harness.answer(QStringLiteral("A")));
    QCOMPARE(view->tableModel()->getFilters().front().location.startCol, 0);
}

// The feedback column counts from one, as the user sees it, while index counts from zero: "r2c3"
// reads "Column 3" and is stored as 2. Rows of type None carry -1 as a filler, since the test
// returns before comparing it.
void TestPromptsFilters::typedLocationFeedback_data()
{
    QTest::addColumn<bool>("letters");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("feedback");
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("index");

    QTest::newRow("a cell reference takes its column") << false << "r2c3"
                                                       << "Column 3" << int(RangeType::Column) << 2;
    QTest::newRow("a letter cell takes its column") << true << "B5"
                                                    << "Column B" << int(RangeType::Column) << 1;
    QTest::newRow("a bare number with letters off is a column")
        << false << "4"
        << "Column 4" << int(RangeType::Column) << 3;
    QTest::newRow("a bare number with letters on is a row") << true << "4"
                                                            << "Row 4" << int(RangeType::Row) << 3;
    // The expected feedback is left empty here because the test checks only how this message
    // begins.
    QTest::newRow("a quoted name no column has") << false << "\"nosuch\""
                                                 << "" << int(RangeType::None) << -1;
    // The table has six rows, so row 99 lies outside it and is treated like no selection at all.
    QTest::newRow("a row past the table names nothing")
        << false << "r99"
        << "(No row or column selected)" << int(RangeType::None) << -1;
    QTest::newRow("empty") << false << ""
                           << "(No row or column selected)" << int(RangeType::None) << -1;
}

void TestPromptsFilters::typedLocationFeedback()
{
    QFETCH(bool, letters);
    QFETCH(QString, text);
    QFETCH(int, type);
    QFETCH(int, index);
    WindowTable fixture;
    QVERIFY(fixture.openWith(openFilters, letters));
    auto &[harness, dir, view] = fixture;
    MainWindow &window = harness.window();
    QVERIFY(window.onAddFilterPrompt());
    Launcher *launcher = window.presentedLauncherObject();
    QVERIFY(launcher);
    QCOMPARE(launcher->feedbackLabel()->text(), QStringLiteral("(No row or column selected)"));
    Q_EMIT launcher->promptEditedSignal(text);
    // The else branch is reached only by non-empty text that contains a quote and names nothing,
    // which is the "nosuch" row. There the message just has to open with a parenthesis; all other
    // rows compare the full text.
    if (type != int(RangeType::None) || text.isEmpty() || !text.contains(QLatin1Char('"')))
        QTEST(launcher->feedbackLabel()->text(), "feedback");
    else
        QVERIFY(launcher->feedbackLabel()->text().startsWith(QLatin1Char('(')));
    QVERIFY(harness.answer(text));
    // An answer that names no row or column must neither add a filter nor move on to the pattern
    // question, so these rows end here.
    if (type == int(RangeType::None)) {
        QVERIFY(presentedQuestion(window) != QStringLiteral("View/Edit Filter for Column 3:"));
        QVERIFY(view->tableModel()->getFilters().empty());
        return;
    }
    // The filter is added only once the pattern is answered. Which pattern it is does not matter,
    // as only the location is checked.
    QVERIFY(harness.answer(QStringLiteral("a*")));
    const FilterData added = view->tableModel()->getFilters().front();
    QCOMPARE(int(added.location.type), type);
    QCOMPARE(type == int(RangeType::Row) ? added.location.startRow : added.location.startCol,
             index);
}

// The second argument of the change prompt decides what an answer does: false moves the filter,
// true leaves it in place and adds a copy at the new location.
void TestPromptsFilters::ownLocationChangesNothing()
{
    WindowTable fixture;
    QVERIFY(fixture.openWith(openFilters, false));
    auto &[harness, dir, view] = fixture;
    MainWindow &window = harness.window();
    view->includeFilter(patternAt(dataColumn(1), QStringLiteral("red")));
    // Read after the filter is included, so that step is already counted and any later change
    // would come from the prompt.
    const int steps = view->undoHistory()->index();
    const FilterData filter = view->tableModel()->getFilters().front();
    QVERIFY(window.onChangeFilterLocationPrompt(filter, false));
    // Data column 1 is offered as "2", since letters are off.
    QCOMPARE(harness.presented()->promptEditor()->text(), QStringLiteral("2"));
    // The handler is called directly to see its result: "c2" is where the filter already is, so it
    // returns false and must leave no undo step behind.
    QVERIFY(!window.onChangeFilterLocationPromptReceived(QStringLiteral("c2")));
    QCOMPARE(view->undoHistory()->index(), steps);
    QVERIFY(window.onChangeFilterLocationPrompt(filter, true));
    // In copy mode "c5" is accepted, and the original on column 2 stays, which makes two filters.
    QVERIFY(window.onChangeFilterLocationPromptReceived(QStringLiteral("c5")));
    QCOMPARE(view->tableModel()->getFilters().size(), std::size_t(2));
}

// A list response is the location and the pattern joined by a pipe, and the pattern may hold pipes
// too. "Column 5|p|q" has to be cut at the first one, giving "Column 5" and "p|q"; a cut at the
// last would leave "q" as the pattern.
void TestPromptsFilters::pipeInPatternSurvivesTheList()
{
    WindowTable fixture;
    QVERIFY(fixture.openWith(openFilters, false));
    auto &[harness, dir, view] = fixture;
    MainWindow &window = harness.window();
    view->includeFilter(patternAt(dataColumn(4), QStringLiteral("p|q")));
    const QString response
        = window.getFilterResponseString(view->tableModel()->getFilters().front());
    QCOMPARE(response, QStringLiteral("Column 5|p|q"));
    QVERIFY(window.onViewEditFiltersPrompt());
    Launcher *list = window.presentedLauncherObject();
    QVERIFY(list);
    // One entry for the filter, plus the closing entry that adds a new one.
    QCOMPARE(list->optionData().size(), std::size_t(2));
    QCOMPARE(list->optionData().front().text, QStringLiteral("Column 5: p|q"));
    QCOMPARE(list->optionData().back().response, QStringLiteral("Add new filter"));
    // The response goes in through the launcher's signal, which also records the breadcrumb. That
    // breadcrumb shows the option's display text with a colon, not the raw response with its pipe.
    Q_EMIT list->launcherResponseSignal(response);
    QCOMPARE(presentedQuestion(window), QStringLiteral("View/Edit Filter for Column 5:"));
    QCOMPARE(harness.presented()->promptEditor()->text(), QStringLiteral("p|q"));
    QCOMPARE(harness.breadcrumbTexts(),
             QStringList { QStringLiteral("View/Edit Filter: Column 5: p|q") });
}

// These responses have to be refused: the prefix is matched with its case, slot -2 does not exist
// while the table has one SQL filter, and "Somewhere" is neither a row nor a column.
void TestPromptsFilters::responsesThatNameNoFilter_data()
{
    QTest::addColumn<QString>("response");
    QTest::newRow("the SQL prefix in small letters") << "__sql_filter__|-1";
    QTest::newRow("a SQL slot the table lacks") << "__SQL_FILTER__|-2";
    QTest::newRow("no location") << "Somewhere|x";
}

void TestPromptsFilters::responsesThatNameNoFilter()
{
    QFETCH(QString, response);
    WindowTable fixture;
    QVERIFY(fixture.openWith(openFilters, false));
    auto &[harness, dir, view] = fixture;
    MainWindow &window = harness.window();
    window.onQuickSqlFilterPrompt(view);
    QVERIFY(harness.answer(QStringLiteral("col2 = 'red'")));
    // Fixes the starting point: only slot -1 is taken, so the "-2" response has nothing to find.
    QCOMPARE(sqlSlots(view), QList<int>({ -1 }));
    auto *editor = window.findChild<SqlFilterEditorWidget *>();
    QVERIFY(editor);
    // Counted before the refused response, so that a tab opened by mistake would show up.
    const int tabs = editor->tabCount();
    QVERIFY(!window.onViewEditFiltersPromptReceived(response));
    QCOMPARE(editor->tabCount(), tabs);
    QVERIFY(!presentedQuestion(window).startsWith(QStringLiteral("View/Edit Filter for")));
    // The same handler with the exact prefix and an existing slot does open one tab holding the
    // condition. This shows that the refusals come from the responses and not from the set-up.
    QVERIFY(window.onViewEditFiltersPromptReceived(QStringLiteral("__SQL_FILTER__|-1")));
    QCOMPARE(editor->tabCount(), tabs + 1);
    QCOMPARE(editor->whereText(), QStringLiteral("col2 = 'red'"));
}

void TestPromptsFilters::specificPromptHelpLines()
{
    WindowTable fixture;
    QVERIFY(fixture.openWith(openFilters, false));
    auto &[harness, dir, view] = fixture;
    MainWindow &window = harness.window();
    // For a row range the third argument is the row index, so 2 gives "Row 3" in the question; the
    // leading 3 does not appear there.
    window.onEditSpecificFilterPrompt(Range(3, RangeType::Row, 2), QStringLiteral("old"));
    Launcher *launcher = window.presentedLauncherObject();
    QVERIFY(launcher);
    QCOMPARE(launcher->promptText(), QStringLiteral("View/Edit Filter for Row 3:"));
    // The old pattern comes up selected, so typing replaces it at once.
    QCOMPARE(launcher->promptEditor()->selectedText(), QStringLiteral("old"));
    const QString help = launcher->descriptionLabel()->text();
    // A filter on a row hides columns, and the help text has to say so.
    QVERIFY2(help.contains(QStringLiteral("Will show only columns that match")), qPrintable(help));
    // Tab marks in the help must be turned into spacing before display: none may remain as
    // "<tab>", and an indented line starts with eight non-breaking spaces.
    QVERIFY(!help.contains(QStringLiteral("<tab>")));
    QVERIFY(help.contains(QStringLiteral("<br>&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;"
                                         "Combine flags in any order.")));
    // Pins the length of the help: 25 breaks make 26 lines, so adding or removing a line means
    // changing this number.
    QCOMPARE(help.count(QStringLiteral("<br>")), 25);
    QVERIFY(help.contains(QStringLiteral("\\/</span> to match a slash")));
}

void TestPromptsFilters::patternChainAddsFilterWithBreadcrumbs()
{
    WindowTable fixture;
    QVERIFY(fixture.openWith(openFilters, false));
    auto &[harness, dir, view] = fixture;
    MainWindow &window = harness.window();
    // Switched on beforehand so that the check below can see the "Pattern Filter" answer switch it
    // off.
    window.filterRegexMode = true;
    QVERIFY(harness.invoke("commandAddFilter"));
    QCOMPARE(presentedQuestion(window), QStringLiteral("Filter Syntax:"));
    Q_EMIT window.presentedLauncherObject()->launcherResponseSignal(
        QStringLiteral("Pattern Filter"));
    QVERIFY(!window.filterRegexMode);
    QCOMPARE(presentedQuestion(window), QStringLiteral("Column or Row to Filter:"));
    QVERIFY(harness.answer(QStringLiteral("c2")));
    QCOMPARE(presentedQuestion(window), QStringLiteral("View/Edit Filter for Column 2:"));
    // The editor starts empty because column 2 has no filter yet and regex mode is off.
    QCOMPARE(harness.presented()->promptEditor()->text(), QString());
    QCOMPARE(harness.breadcrumbTexts(),
             QStringList({ QStringLiteral("Filter Syntax: Pattern Filter"),
                           QStringLiteral("Column or Row to Filter: Column 2") }));
    QVERIFY(harness.answer(QStringLiteral("red")));
    const std::vector<FilterData> filters = view->tableModel()->getFilters();
    QCOMPARE(filters.size(), std::size_t(1));
    QCOMPARE(filters.front().location.startCol, 1);
    QCOMPARE(filters.front().pattern, QStringLiteral("red"));
    // The first row has "red" in its second field too, so it counts among the three rows left.
    QCOMPARE(view->tableModel()->getVisibleRowCount(), 3);
    // The trail belongs to the chain of prompts and has to be gone once the last answer has added
    // the filter.
    QVERIFY(harness.breadcrumbTexts().isEmpty());
}

// Runs the same chain as the previous test but calls the handlers directly. No launcher response
// takes place, so the questions advance while the breadcrumbs stay empty.
void TestPromptsFilters::directTypeAnswerAddsNoBreadcrumb()
{
    WindowHarness harness;
    QVERIFY(harness.ready());
    MainWindow &window = harness.window();
    QTemporaryDir dir;
    QVERIFY(openFilters(window, dir, false));
    QVERIFY(window.onAddFilterTypePromptReceived(QStringLiteral("Pattern Filter")));
    QCOMPARE(presentedQuestion(window), QStringLiteral("Column or Row to Filter:"));
    QVERIFY(window.onAddFilterPromptReceived(QStringLiteral("c3")));
    QCOMPARE(presentedQuestion(window), QStringLiteral("View/Edit Filter for Column 3:"));
    QVERIFY(harness.breadcrumbTexts().isEmpty());
}

void TestPromptsFilters::sqlTypeOpensEditor()
{
    WindowTable fixture;
    QVERIFY(fixture.openWith(openFilters, false));
    auto &[harness, dir, view] = fixture;
    MainWindow &window = harness.window();
    auto *editor = window.findChild<SqlFilterEditorWidget *>();
    QVERIFY(editor);
    QVERIFY(window.onAddFilterTypePrompt());
    Q_EMIT window.presentedLauncherObject()->launcherResponseSignal(QStringLiteral("SQL Filter"));
    // The editor stays blank until the first edit, whose tab keeps the number bound here.
    QCOMPARE(editor->tabCount(), 0);
    // Read while the editor has no tab, then compared after the first edit: the number bound to
    // the table must be the one the new tab gets, or the binding would no longer lead to this
    // view.
    const qint64 number = editor->currentSavedFilterIndex();
    const auto bound = window.sqlFilterBindings().value(number);
    QCOMPARE(bound.mode, int(SqlFilterTabBinding::NewTableFilter));
    QCOMPARE(bound.view.data(), view);
    editor->setFilterText(QStringLiteral("col2 = 'red'"));
    QCOMPARE(editor->tabCount(), 1);
    QCOMPARE(editor->currentSavedFilterIndex(), number);
    QVERIFY(harness.breadcrumbTexts().isEmpty());
}

// Answered with Enter, as a user answers: the prompt's end must not take the keyboard back to
// the table, where the WHERE clause typed next would overwrite a cell.
void TestPromptsFilters::sqlTypeGivesTheEditorTheKeyboard()
{
    WindowTable fixture;
    QVERIFY(fixture.openWith(openFilters, false));
    auto &[harness, dir, view] = fixture;
    MainWindow &window = harness.window();
    auto *editor = window.findChild<SqlFilterEditorWidget *>();
    QVERIFY(editor);
    QVERIFY(window.onAddFilterTypePrompt());
    // A QPointer turns null when the launcher is deleted, which lets the wait below detect the end
    // of the prompt.
    QPointer<Launcher> launcher = window.presentedLauncherObject();
    QVERIFY(launcher);
    // Keyboard focus arrives through the event loop, so the test waits for it before sending keys.
    QTRY_COMPARE(QApplication::focusWidget(), launcher->promptEditor());
    QTest::keyClicks(launcher->promptEditor(), QStringLiteral("SQL"));
    QTest::keyClick(launcher->promptEditor(), Qt::Key_Return);
    // Both conditions have to hold at once: the prompt is gone and the focus lies inside the
    // editor. With no focused widget, isAncestorOf gives false and the wait goes on.
    QTRY_VERIFY(!launcher && editor->isAncestorOf(QApplication::focusWidget()));
    // Nothing left over from the prompt takes it back.
    QCoreApplication::sendPostedEvents();
    QWidget *focused = QApplication::focusWidget();
    QVERIFY(focused);
    QVERIFY2(editor->isAncestorOf(focused), focused->metaObject()->className());
    // The text of a table cell is kept so that a stray key press can be noticed. The "x" goes to
    // whichever widget has the focus, so neither the cell nor the view's editing state may change.
    const QString before = view->tableModel()->index(1, 0).data(Qt::EditRole).toString();
    QTest::keyClicks(focused, QStringLiteral("x"));
    QCOMPARE(view->tableModel()->index(1, 0).data(Qt::EditRole).toString(), before);
    QVERIFY(!view->isEditing());
}

// An answer outside the offered types ends the chain without a trail and without a filter. The
// type names are matched with their case, so "pattern filter" is refused although "Pattern Filter"
// is accepted.
void TestPromptsFilters::unknownTypeClearsBreadcrumbs()
{
    WindowTable fixture;
    QVERIFY(fixture.openWith(openFilters, false));
    auto &[harness, dir, view] = fixture;
    MainWindow &window = harness.window();
    QVERIFY(window.onAddFilterTypePrompt());
    Launcher *launcher = window.presentedLauncherObject();
    QSignalSpy cleared(launcher, &QObject::destroyed);
    Q_EMIT launcher->launcherResponseSignal(QStringLiteral("Regex Filter"));
    QVERIFY(harness.breadcrumbTexts().isEmpty());
    QVERIFY(!window.onAddFilterTypePromptReceived(QStringLiteral("pattern filter")));
    QVERIFY(view->tableModel()->getFilters().empty());
}

// Adding at a location that already has a pattern filter edits that filter. The prompt opens with
// "blue", and answering "red" replaces it, so the count stays at one.
void TestPromptsFilters::existingFilterOpensItsPattern()
{
    WindowTable fixture;
    QVERIFY(fixture.openWith(openFilters, false));
    auto &[harness, dir, view] = fixture;
    MainWindow &window = harness.window();
    view->includeFilter(patternAt(dataColumn(1), QStringLiteral("blue")));
    QVERIFY(window.onAddFilterPrompt());
    QVERIFY(harness.answer(QStringLiteral("2")));
    QCOMPARE(presentedQuestion(window), QStringLiteral("View/Edit Filter for Column 2:"));
    QCOMPARE(harness.presented()->promptEditor()->text(), QStringLiteral("blue"));
    QVERIFY(harness.answer(QStringLiteral("red")));
    QCOMPARE(view->tableModel()->getFilters().size(), std::size_t(1));
    QCOMPARE(view->tableModel()->getFilters().front().pattern, QStringLiteral("red"));
}

// Unlike the "Pattern Filter" answer, "Add new filter" leaves regex mode on. The pattern prompt
// for the still unfiltered column 1 then starts with "#" instead of being empty.
void TestPromptsFilters::addNewFilterKeepsRegexMode()
{
    WindowHarness harness;
    QVERIFY(harness.ready());
    MainWindow &window = harness.window();
    QTemporaryDir dir;
    QVERIFY(openFilters(window, dir, false));
    window.filterRegexMode = true;
    QVERIFY(window.onViewEditFiltersPromptReceived(QStringLiteral("Add new filter")));
    QCOMPARE(presentedQuestion(window), QStringLiteral("Column or Row to Filter:"));
    QVERIFY(harness.answer(QStringLiteral("c1")));
    QCOMPARE(harness.presented()->promptEditor()->text(), QStringLiteral("#"));
}

void TestPromptsFilters::clearListReopensUntilEmpty()
{
    WindowTable fixture;
    QVERIFY(fixture.openWith(openFilters, false));
    auto &[harness, dir, view] = fixture;
    MainWindow &window = harness.window();
    // The order of adding matters for the end of the test: column 2, then row 1, then the SQL
    // filter. The list shows them the other way round, newest first.
    view->includeFilters({ patternAt(dataColumn(1), QStringLiteral("red")),
                           patternAt(Range(0, RangeType::Row, 0), QStringLiteral("*")) });
    window.onQuickSqlFilterPrompt(view);
    QVERIFY(harness.answer(QStringLiteral("col3 > 10")));
    QCOMPARE(view->tableModel()->getFilters().size(), std::size_t(3));
    QVERIFY(window.onRemoveIndividualFiltersPrompt());
    QStringList seen;
    // Declared outside the loop because the check after it compares the last round's launcher with
    // the one still presented.
    Launcher *list = nullptr;
    for (int round = 0; round < 3; ++round) {
        // Fetched anew in each round, as an answer that leaves filters behind opens the list
        // again.
        list = window.presentedLauncherObject();
        QVERIFY(list);
        QCOMPARE(list->promptText(), QStringLiteral("Clear Filter:"));
        QCOMPARE(list->optionData().size(), std::size_t(3 - round));
        // A copy, so the option's text and response do not depend on the list while the answer is
        // handled. The option counts run 3, 2, 1 and the filters left run 2, 1, 0.
        const OptionData first = list->optionData().front();
        seen << first.text;
        Q_EMIT list->launcherResponseSignal(first.response);
        QCOMPARE(view->tableModel()->getFilters().size(), std::size_t(2 - round));
    }
    QCOMPARE(seen,
             QStringList({ QStringLiteral("SQL Filter: col3 > 10"), QStringLiteral("Row 1: *"),
                           QStringLiteral("Column 2: red") }));
    // The last answer opens no further list.
    QCOMPARE(window.presentedLauncherObject(), list);
    QVERIFY(harness.breadcrumbTexts().isEmpty());
}

// A failed condition must not cost the user the prompt: the same launcher stays visible, explains
// the error and takes the keyboard back so that the text can be corrected.
void TestPromptsFilters::quickSqlKeepsOpenOnError()
{
    WindowTable fixture;
    QVERIFY(fixture.openWith(openFilters, false));
    auto &[harness, dir, view] = fixture;
    MainWindow &window = harness.window();
    QVERIFY(window.onQuickSqlFilterPrompt(view));
    Launcher *launcher = window.presentedLauncherObject();
    QVERIFY(launcher);
    QCOMPARE(launcher->promptText(), QStringLiteral("Quick SQL Filter:"));
    QVERIFY(harness.answer(QStringLiteral("nosuch = 1")));
    QCOMPARE(window.presentedLauncherObject(), launcher);
    QVERIFY(launcher->isVisible());
    QVERIFY(!launcher->feedbackLabel()->text().isEmpty());
    QTRY_VERIFY(launcher->promptEditor()->hasFocus());
    QVERIFY(view->tableModel()->getFilters().empty());
    // An empty answer has its own message and likewise keeps the prompt open.
    QVERIFY(harness.answer(QStringLiteral("")));
    QCOMPARE(launcher->feedbackLabel()->text(), QStringLiteral("Enter a SQL WHERE condition."));
}

// Slot numbers count downwards within the filters a table currently holds: -1, then -2, and again
// from -1 after clearing.
void TestPromptsFilters::quickSqlCountsSlots()
{
    WindowTable fixture;
    QVERIFY(fixture.openWith(openFilters, false));
    auto &[harness, dir, view] = fixture;
    MainWindow &window = harness.window();
    QVERIFY(window.onQuickSqlFilterPrompt(view));
    QVERIFY(harness.answer(QStringLiteral("col2 = 'red'")));
    QCOMPARE(sqlSlots(view), QList<int>({ -1 }));
    QCOMPARE(view->tableModel()->getVisibleRowCount(), 3);
    // Waits until the first prompt is gone, so the next answer cannot reach the old one.
    QTRY_VERIFY(!window.presentedLauncherObject());
    QVERIFY(window.onQuickSqlFilterPrompt(view));
    QVERIFY(harness.answer(QStringLiteral("col1 != 'cid'")));
    QCOMPARE(sqlSlots(view), QList<int>({ -1, -2 }));
    // The two conditions apply together: of the three rows left by the first, the second removes
    // one more.
    QCOMPARE(view->tableModel()->getVisibleRowCount(), 2);
    view->clearFilters();
    QVERIFY(window.onQuickSqlFilterPrompt(view));
    QVERIFY(harness.answer(QStringLiteral("col1 = 'bob'")));
    QCOMPARE(sqlSlots(view), QList<int>({ -1 }));
    // Only row 1 holds "bob", so rows 2 to 5 are hidden. Row 0 stays although its name is "ann",
    // being the header row.
    QCOMPARE(view->tableModel()->getFilters().front().hiddenRows, std::vector<int>({ 2, 3, 4, 5 }));
}

void TestPromptsFilters::quickSqlOnClosedTableCloses()
{
    WindowHarness harness;
    QVERIFY(harness.ready());
    MainWindow &window = harness.window();
    QTemporaryDir dir;
    TableView *asked = openFilters(window, dir, false);
    QVERIFY(asked);
    // The second table is there to catch a misdirected answer: once the asked table is closed, the
    // condition must not land on this one.
    TableView *other = openTableBytes(window, dir, QStringLiteral("other.csv"), "a\nb\n");
    QVERIFY(other);
    // The other table was opened last, so the one to be asked about is made active again.
    window.setActiveTable(asked, false);
    QVERIFY(window.onQuickSqlFilterPrompt(asked));
    QPointer<Launcher> launcher = window.presentedLauncherObject();
    QVERIFY(launcher);
    QVERIFY(window.closeFile(asked));
    QTRY_VERIFY(
        !window.findTableViewByFilePath(QDir(dir.path()).filePath(QStringLiteral("filters.csv"))));
    // The prompt may already have gone along with its table. If it is still there, answering it
    // must close it.
    if (launcher) {
        Q_EMIT launcher->launcherResponseSignal(QStringLiteral("col1 = 'ann'"));
        QTRY_VERIFY(!launcher || !launcher->isVisible());
    }
    QVERIFY(other->tableModel()->getFilters().empty());
}

// With a single filter the command skips the list and opens the pattern directly, whereas calling
// onViewEditFiltersPrompt shows the list even for one filter.
void TestPromptsFilters::viewEditSingleFilterOpensIt()
{
    WindowTable fixture;
    QVERIFY(fixture.openWith(openFilters, false));
    auto &[harness, dir, view] = fixture;
    MainWindow &window = harness.window();
    view->includeFilter(patternAt(dataColumn(1), QStringLiteral("red")));
    QVERIFY(harness.invoke("commandViewEditFilters"));
    QCOMPARE(presentedQuestion(window), QStringLiteral("View/Edit Filter for Column 2:"));
    QCOMPARE(harness.presented()->promptEditor()->text(), QStringLiteral("red"));
}

void TestPromptsFilters::managerRequestsOpenPrompts()
{
    WindowTable fixture;
    QVERIFY(fixture.openWith(openFilters, false));
    auto &[harness, dir, view] = fixture;
    MainWindow &window = harness.window();
    view->includeFilter(patternAt(dataColumn(1), QStringLiteral("red")));
    // This copy is passed to all three requests and has to keep identifying the original, even
    // after a duplicate with the same pattern has been added.
    const FilterData filter = view->tableModel()->getFilters().front();

    window.onEditFilterPattern(filter);
    QCOMPARE(presentedQuestion(window), QStringLiteral("View/Edit Filter for Column 2:"));
    QCOMPARE(harness.presented()->promptEditor()->text(), QStringLiteral("red"));

    // Sent while the pattern prompt is still unanswered; the new question has to take its place.
    window.duplicateFilter(filter);
    QCOMPARE(presentedQuestion(window), QStringLiteral("Column or Row:"));
    QVERIFY(harness.answer(QStringLiteral("c4")));
    QCOMPARE(view->tableModel()->getFilters().size(), std::size_t(2));

    // Only the original moves, to row 2, which is index 1. It keeps its place at the front of the
    // list, and the duplicate stays behind it on column 4, index 3.
    window.onChangeFilterLocation(filter);
    QCOMPARE(presentedQuestion(window), QStringLiteral("Column or Row:"));
    QVERIFY(harness.answer(QStringLiteral("r2")));
    const std::vector<FilterData> filters = view->tableModel()->getFilters();
    QCOMPARE(filters.size(), std::size_t(2));
    QCOMPARE(filters.front().location.type, RangeType::Row);
    QCOMPARE(filters.front().location.startRow, 1);
    QCOMPARE(filters.back().location.startCol, 3);
}

// Supplies main() with an application object and runs the class. The moc file is included below
// because the Q_OBJECT class is declared in this source file and not in a header.
QTEST_MAIN(TestPromptsFilters)
#include "tst_prompts_filters.moc"
