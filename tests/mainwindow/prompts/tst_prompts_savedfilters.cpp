/*
 * Exercises filters that are saved, applied and edited through prompts, the filter manager and the
 * SQL filter editor of a live MainWindow. Typical tests open a small table, put filters into the
 * store through FilterManagerWidget, trigger a window handler and answer the launcher it presents.
 * They then compare three places that must agree: the store, the filters of the table model and
 * the editor's status message. SQL filters are told apart on a table by negative slots, -1 for the
 * first and -2 for the second, while an editor tab finds its target through a binding held by the
 * window.
 */
#include "find/filtermanagerwidget.h"
#include "launcher/launcher.h"
#include "mainwindow/mainwindow.h"
#include "panes/paneview.h"
#include "sql/sqlfiltereditorwidget.h"
#include "support/windowharness.h"
#include "support/windowtables.h"
#include "table/model/tablemodel.h"
#include "table/view/tableview.h"
#include "ui/msgbox.h"
#include "ui/progressdialog.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QToolButton>
#include <QTimer>
#include <QtTest>

namespace {

// Six rows of five columns, "ann,red,10,x1,p|q" and so on; the first is the header row.
TableView *openFilters(MainWindow &window, const QTemporaryDir &dir)
{
    // The table is numbered as the user counts, so a typed "c2" means column index 1 in the tests
    // below.
    return numberAsUser(window, openFixtureTable(window, dir, "/prompts/filters.csv"), false);
}

// The filter's kind keeps its default here, which makes it a pattern filter. With a location of
// type None it has no place of its own, and applying it asks for one.
FilterData savedPattern(const Range &location, const QString &pattern)
{
    FilterData filter;
    filter.location = location;
    filter.pattern = pattern;
    return filter;
}

// A SQL filter is marked by both its kind and a special location. The condition goes into the same
// pattern field that holds the text of a pattern filter.
FilterData savedSql(const QString &condition)
{
    FilterData filter;
    filter.kind = FilterData::ExplicitIndex;
    filter.location = FilterData::sqlFilterLocation(0);
    filter.pattern = condition;
    return filter;
}

// findChild() returns null while the window has no such widget. The tests here call
// onApplySavedFilterPrompt before they use it.
FilterManagerWidget *managerOf(MainWindow &window)
{
    return window.findChild<FilterManagerWidget *>();
}

SqlFilterEditorWidget *sqlEditorOf(MainWindow &window)
{
    return window.findChild<SqlFilterEditorWidget *>();
}

// Gives an empty string when no launcher is presented, so that a comparison fails with a readable
// message and no null pointer is followed.
QString question(MainWindow &window)
{
    const Launcher *launcher = window.presentedLauncherObject();
    return launcher ? launcher->promptText() : QString();
}

// Keeps the order of the model's filters and skips pattern filters. Two SQL filters read as { -1,
// -2 }, so one comparison checks number, order and slots.
QList<int> sqlSlots(const TableView *view)
{
    QList<int> slots;
    for (const FilterData &filter : view->tableModel()->getFilters()) {
        if (filter.isSqlFilter())
            slots << filter.location.startCol;
    }
    return slots;
}

} // namespace

// Tests that use WindowTable get harness, directory and view from it by structured binding; those
// names refer into the fixture, which must stay in scope for the whole test.
class TestPromptsSavedFilters : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void noSavedFilters();
    void applyListTexts();
    void askLocationRunsWhereTyped_data();
    void askLocationRunsWhereTyped();
    void invalidSqlFilterShowsOkBox();
    void savedSqlFilterTakesNextSlot();
    void chains_data();
    void chains();
    void addSqlSavedFilterBindsEditor();
    void newTableFilterAppliedTwiceReplaces();
    void longFilterIsCancelledFromItsDialog_data();
    void longFilterIsCancelledFromItsDialog();
    void tableFilterTabReplacesIt();
    void savedFilterTabSavesOnceThenReplaces();
    void closedTableBindingIsReported();
    void editorTabFiltersTheShownTable();
    void invalidConditionChangesNothing();
};

void TestPromptsSavedFilters::noSavedFilters()
{
    WindowHarness harness;
    QVERIFY(harness.ready());
    MainWindow &window = harness.window();
    QTemporaryDir dir;
    QVERIFY(openFilters(window, dir));
    // The handler reports success even with an empty store; it presents no launcher and leaves a
    // transient message in the pane.
    QVERIFY(window.onApplySavedFilterPrompt());
    QVERIFY(!window.presentedLauncherObject());
    QLabel *message = window.activePaneView()->transientMessageWidget();
    QVERIFY(message);
    QCOMPARE(message->text(), QStringLiteral("No saved filters"));
}

void TestPromptsSavedFilters::applyListTexts()
{
    WindowHarness harness;
    QVERIFY(harness.ready());
    MainWindow &window = harness.window();
    QTemporaryDir dir;
    QVERIFY(openFilters(window, dir));
    QVERIFY(window.onApplySavedFilterPrompt());
    FilterManagerWidget *manager = managerOf(window);
    QVERIFY(manager);
    // An index of -1 adds a new filter. This one has a line break and a double space, and the list
    // must show both as single blanks: "a b c".
    QVERIFY(
        manager->saveFilter(-1, savedPattern(Range(RangeType::None), QStringLiteral("a\r\nb  c"))));
    QVERIFY(manager->saveFilter(
        -1, savedPattern(Range(1, RangeType::Column, 0), QStringLiteral("red"))));
    QVERIFY(manager->saveFilter(-1, savedSql(QStringLiteral("col1 = 'bob'"))));
    QVERIFY(window.onApplySavedFilterPrompt());
    Launcher *launcher = window.presentedLauncherObject();
    QVERIFY(launcher);
    QCOMPARE(launcher->promptText(), QStringLiteral("Apply Saved Filter"));
    QStringList texts;
    QStringList responses;
    // The text starts with where the filter applies: "(ask)" for no location, "Column 2" for
    // column index 1, and "SQL Filter" for a condition. The response is the position in the list,
    // which is what onApplySavedFilterPromptReceived expects.
    for (const OptionData &option : launcher->optionData()) {
        texts << option.text;
        responses << option.response;
    }
    QCOMPARE(texts,
             QStringList({ QStringLiteral("(ask): a b c"), QStringLiteral("Column 2: red"),
                           QStringLiteral("SQL Filter: col1 = 'bob'") }));
    QCOMPARE(responses,
             QStringList({ QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("2") }));
    // Every saved filter came back from the store with an id of its own.
    QStringList ids;
    for (int i = 0; i < 3; ++i)
        ids << manager->savedFilterId(i);
    // Putting the ids into a set removes duplicates, so a size of 3 proves that they all differ.
    QCOMPARE(QSet<QString>(ids.cbegin(), ids.cend()).size(), 3);
    QVERIFY(!ids.contains(QString()));
    // With three filters the valid indexes are 0 to 2; one past the end yields an empty id.
    QCOMPARE(manager->savedFilterId(3), QString());
}

void TestPromptsSavedFilters::askLocationRunsWhereTyped_data()
{
    QTest::addColumn<QString>("answer");
    QTest::addColumn<int>("filters");
    QTest::newRow("an empty answer applies nothing") << "" << 0;
    QTest::newRow("nothing recognised applies nothing") << "here" << 0;
    QTest::newRow("a column applies it there") << "c2" << 1;
}

// Applies a saved filter that has no location. The window asks for one, and only an answer it can
// read as a location puts the filter on the table.
void TestPromptsSavedFilters::askLocationRunsWhereTyped()
{
    QFETCH(QString, answer);
    QFETCH(int, filters);
    WindowTable fixture;
    QVERIFY(fixture.openWith(openFilters));
    auto &[harness, dir, view] = fixture;
    MainWindow &window = harness.window();
    QVERIFY(window.onApplySavedFilterPrompt());
    QVERIFY(managerOf(window)->saveFilter(
        -1, savedPattern(Range(RangeType::None), QStringLiteral("red"))));
    QVERIFY(window.onApplySavedFilterPromptReceived(QStringLiteral("0")));
    QCOMPARE(question(window), QStringLiteral("Run Saved Filter At:"));
    Launcher *launcher = window.presentedLauncherObject();
    // The feedback describes the still empty editor, before anything is typed.
    QCOMPARE(launcher->feedbackLabel()->text(), QStringLiteral("(No row or column selected)"));
    QVERIFY(harness.answer(answer));
    QCOMPARE(int(view->tableModel()->getFilters().size()), filters);
    if (filters) {
        // "c2" is counted from 1 by the user and stored from 0, hence 1.
        QCOMPARE(view->tableModel()->getFilters().front().location.startCol, 1);
        QCOMPARE(view->tableModel()->getVisibleRowCount(), 3);
    }
    // Only index 0 exists, so "1" is out of range and "x" is no number; both must be refused.
    QVERIFY(!window.onApplySavedFilterPromptReceived(QStringLiteral("1")));
    QVERIFY(!window.onApplySavedFilterPromptReceived(QStringLiteral("x")));
}

// The store accepts a condition on a column that does not exist; the error shows only when the
// filter is applied. It must then appear as one box with an OK button, and the table must stay
// unfiltered.
void TestPromptsSavedFilters::invalidSqlFilterShowsOkBox()
{
    WindowTable fixture;
    QVERIFY(fixture.openWith(openFilters));
    auto &[harness, dir, view] = fixture;
    MainWindow &window = harness.window();
    QVERIFY(window.onApplySavedFilterPrompt());
    QVERIFY(managerOf(window)->saveFilter(-1, savedSql(QStringLiteral("nosuch = 1"))));
    // Clears requests recorded earlier, so that exactly the box of the next call is counted.
    MsgBox::takeTestRequests();
    QVERIFY(!window.onApplySavedFilterPromptReceived(QStringLiteral("0")));
    const QList<MsgBox::Request> boxes = MsgBox::takeTestRequests();
    QCOMPARE(boxes.size(), 1);
    QCOMPARE(boxes.front().title, QStringLiteral("Invalid SQL Filter"));
    QVERIFY(!boxes.front().text.isEmpty());
    QCOMPARE(boxes.front().buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
    QCOMPARE(boxes.front().defaultButton, QMessageBox::NoButton);
    QVERIFY(view->tableModel()->getFilters().empty());
}

// A saved SQL filter must not replace one already on the table. The quick prompt fills slot -1
// first, so the saved filter has to go to -2.
void TestPromptsSavedFilters::savedSqlFilterTakesNextSlot()
{
    WindowTable fixture;
    QVERIFY(fixture.openWith(openFilters));
    auto &[harness, dir, view] = fixture;
    MainWindow &window = harness.window();
    QVERIFY(window.onQuickSqlFilterPrompt(view));
    QVERIFY(harness.answer(QStringLiteral("col2 = 'red'")));
    QVERIFY(window.onApplySavedFilterPrompt());
    FilterManagerWidget *manager = managerOf(window);
    QVERIFY(manager->saveFilter(-1, savedSql(QStringLiteral("col1 != 'cid'"))));
    QVERIFY(window.onApplySavedFilterPromptReceived(QStringLiteral("0")));
    QCOMPARE(sqlSlots(view), QList<int>({ -1, -2 }));
    // The second filter hides just row 2, the one its condition excludes.
    QCOMPARE(view->tableModel()->getFilters().back().hiddenRows, std::vector<int>({ 2 }));
    // The slot is assigned to the table's copy only: the stored filter still has -1 although it
    // runs as -2.
    QCOMPARE(manager->savedFilters().front().location.startCol, -1);
}

// The saved columns describe the last filter in the store after the chain, with a column index of
// -1 standing for no location. tableFilters counts what ended up on the table, which is 0 unless
// the filter was run.
void TestPromptsSavedFilters::chains_data()
{
    QTest::addColumn<QString>("start");
    QTest::addColumn<QStringList>("questions");
    QTest::addColumn<QStringList>("answers");
    QTest::addColumn<int>("savedCount");
    QTest::addColumn<int>("savedColumn");
    QTest::addColumn<QString>("savedPattern");
    QTest::addColumn<int>("tableFilters");

    // The typed "c3" is stored as column index 2. The store then holds 2 filters: the one each
    // test starts with and the new one.
    QTest::newRow("add a pattern filter")
        << "add"
        << QStringList { "Saved Filter Syntax:", "Saved Filter Location:", "Saved Filter Pattern:" }
        << QStringList { "Pattern Filter", "c3", "b*" } << 2 << 2 << "b*" << 0;
    // An empty location is a valid answer here and saves a filter of type None, unlike in the run
    // prompt, where it applies nothing.
    QTest::newRow("add one to be asked where")
        << "add"
        << QStringList { "Saved Filter Syntax:", "Saved Filter Location:", "Saved Filter Pattern:" }
        << QStringList { "Pattern Filter", "", "b*" } << 2 << -1 << "b*" << 0;
    QTest::newRow("edit location and pattern")
        << "edit" << QStringList { "Saved Filter Location:", "Saved Filter Pattern:" }
        << QStringList { "c3", "b*" } << 1 << 2 << "b*" << 0;
    // Only one question is asked, so the pattern "a*" has to survive while the column changes from
    // index 1 to 3.
    QTest::newRow("edit only the location keeps the pattern")
        << "location" << QStringList { "Saved Filter Location:" } << QStringList { "c4" } << 1 << 3
        << "a*" << 0;
    QTest::newRow("edit only the pattern keeps the location")
        << "pattern" << QStringList { "Saved Filter Pattern:" } << QStringList { "z*" } << 1 << 1
        << "z*" << 0;
    // The location "c1" is used for this run only. The stored filter remains on index 1, and the
    // table gets one filter.
    QTest::newRow("run at a location saves nothing")
        << "run" << QStringList { "Run Saved Filter At:" } << QStringList { "c1" } << 1 << 1 << "a*"
        << 1;
}

// One saved filter "a*" on column 2 to begin with; each chain is answered as a user would.
void TestPromptsSavedFilters::chains()
{
    QFETCH(QString, start);
    QFETCH(QStringList, questions);
    QFETCH(QStringList, answers);
    WindowTable fixture;
    QVERIFY(fixture.openWith(openFilters));
    auto &[harness, dir, view] = fixture;
    MainWindow &window = harness.window();
    QVERIFY(window.onApplySavedFilterPrompt());
    FilterManagerWidget *manager = managerOf(window);
    QVERIFY(manager->saveFilter(
        -1, savedPattern(Range(1, RangeType::Column, 0), QStringLiteral("a*"))));
    // Copies of the filter and its id from before the chain. The filter is what the handlers
    // receive; the id shows afterwards that an edit kept the entry.
    const FilterData first = manager->savedFilters().front();
    const QString firstId = manager->savedFilterId(0);

    if (start == QLatin1String("add"))
        window.onAddSavedFilter(FilterData());
    else if (start == QLatin1String("edit"))
        window.onEditSavedFilter(0, first);
    else if (start == QLatin1String("location"))
        window.onEditSavedFilterLocation(0, first);
    else if (start == QLatin1String("pattern"))
        window.onEditSavedFilterPattern(0, first);
    else
        window.onRunSavedFilterWithLocationPrompt(first);
    // The question is checked before it is answered, so a chain that skips or reorders a step
    // fails at that step.
    for (qsizetype i = 0; i < questions.size(); ++i) {
        QCOMPARE(question(window), questions.at(i));
        Launcher *launcher = window.presentedLauncherObject();
        // This step is a choice between named options, so its response is emitted directly; the
        // other answers are typed into the prompt's editor.
        if (questions.at(i) == QLatin1String("Saved Filter Syntax:"))
            Q_EMIT launcher->launcherResponseSignal(answers.at(i));
        else
            QVERIFY(harness.answer(answers.at(i)));
    }
    const std::vector<FilterData> saved = manager->savedFilters();
    QTEST(int(saved.size()), "savedCount");
    const FilterData &last = saved.back();
    QFETCH(int, savedColumn);
    if (savedColumn < 0) {
        QCOMPARE(last.location.type, RangeType::None);
    } else {
        QCOMPARE(last.location.type, RangeType::Column);
        QCOMPARE(last.location.startCol, savedColumn);
    }
    QTEST(last.pattern, "savedPattern");
    QVERIFY(!manager->savedFilterId(int(saved.size()) - 1).isEmpty());
    // Entry 0 must keep its id in every chain, whether it was edited in place, left alone or
    // joined by a second filter.
    QCOMPARE(manager->savedFilterId(0), firstId);
    QTEST(int(view->tableModel()->getFilters().size()), "tableFilters");
    // The window's chain state must be back to its idle values, index -1 and all three flags
    // false, whichever chain has run.
    QCOMPARE(window.editingSavedFilterIndex, -1);
    QVERIFY(!window.addingSavedFilter);
    QVERIFY(!window.savedFilterRunMode);
    QVERIFY(!window.savedFilterLocationOnly);
}

// Choosing SQL ends the chain of prompts and opens an editor tab instead. The tab must be bound to
// the store and not to the table that is open.
void TestPromptsSavedFilters::addSqlSavedFilterBindsEditor()
{
    WindowHarness harness;
    QVERIFY(harness.ready());
    MainWindow &window = harness.window();
    QTemporaryDir dir;
    QVERIFY(openFilters(window, dir));
    window.onAddSavedFilter(FilterData());
    QCOMPARE(question(window), QStringLiteral("Saved Filter Syntax:"));
    Q_EMIT window.presentedLauncherObject()->launcherResponseSignal(QStringLiteral("SQL Filter"));
    SqlFilterEditorWidget *editor = sqlEditorOf(window);
    // Bindings are looked up by the editor's current index. A missing key would yield a default
    // binding, so the mode is compared explicitly.
    const SqlFilterTabBinding binding
        = window.sqlFilterBindings().value(editor->currentSavedFilterIndex());
    QCOMPARE(binding.mode, int(SqlFilterTabBinding::SavedFilter));
    // Nothing is saved yet, so there is no id; the tab gets one when it is applied for the first
    // time.
    QVERIFY(binding.savedFilterId.isEmpty());
    QVERIFY(!window.addingSavedFilter);
}

void TestPromptsSavedFilters::longFilterIsCancelledFromItsDialog_data()
{
    QTest::addColumn<QString>("entry");
    QTest::newRow("the editor's Apply") << "editor";
    QTest::newRow("the saved-filter prompt") << "saved prompt";
    QTest::newRow("the quick SQL filter prompt") << "quick prompt";
    QTest::newRow("the filter manager's Run") << "manager";
}

// A condition that takes minutes over the table runs behind the progress dialog, from wherever
// it is applied; its Cancel ends the wait with no filter and no message.
void TestPromptsSavedFilters::longFilterIsCancelledFromItsDialog()
{
    QFETCH(QString, entry);
    QByteArray csv = "col1,col2\n";
    // All rows hold "v", which none of the conditions matches, so no term of the long OR chain can
    // end the check of a row early.
    for (int row = 0; row < 200000; ++row)
        csv += QByteArray::number(row) + ",v\n";
    WindowTable fixture;
    QVERIFY(fixture.open(QStringLiteral("long.csv"), csv));
    auto &[harness, dir, view] = fixture;
    MainWindow &window = harness.window();
    // Short enough for a prompt's line (32,767 characters), long enough to take seconds here.
    QString condition = QStringLiteral("col2 = 'w'");
    // Each term adds 14 characters: 2000 * 14 plus the first 10 make 28,010, which stays under the
    // limit named above.
    for (int i = 0; i < 2000; ++i)
        condition += QStringLiteral(" OR col2 = 'x'");
    // Pressed at the first turn of the job's wait, long before the rows are through.
    bool dialogSeen = false;
    QTimer presser;
    // An interval of 0 fires on each turn of the event loop, including the loop that runs while
    // the filter job is waited for. That is how the button can be pressed although the test itself
    // is blocked in the call.
    presser.setInterval(0);
    connect(&presser, &QTimer::timeout, &window, [&] {
        auto *dialog = window.findChild<ProgressDialog *>();
        // The timer keeps firing, so the flag limits it to one click even if the dialog is still
        // there on the next turn.
        if (dialogSeen || !dialog)
            return;
        dialogSeen = true;
        dialog->cancelButton()->click();
    });
    // Started by each branch right before it applies the filter, after its setup is done.
    const auto cancelSoon = [&presser] { presser.start(); };
    MsgBox::takeTestRequests();
    if (entry == QLatin1String("editor")) {
        SqlFilterEditorWidget *editor = sqlEditorOf(window);
        QVERIFY(harness.invoke("commandNewSqlFilter"));
        editor->setFilterText(condition);
        cancelSoon();
        Q_EMIT editor->applyRequested();
        // A cancelled filter is not an error, so the editor's message stays empty.
        QCOMPARE(editor->statusMessageBar()->text(), QString());
    } else if (entry == QLatin1String("quick prompt")) {
        QVERIFY(window.onQuickSqlFilterPrompt(view));
        cancelSoon();
        QVERIFY(harness.answer(condition));
        // Cancelling leaves a prompt on show, so the user still has one to answer.
        QVERIFY(window.presentedLauncherObject());
    } else {
        QVERIFY(window.onApplySavedFilterPrompt());
        QVERIFY(managerOf(window)->saveFilter(-1, savedSql(condition)));
        cancelSoon();
        if (entry == QLatin1String("saved prompt")) {
            // The handler returns false for a cancelled filter, as it does for one that could not
            // be applied.
            QVERIFY(!window.onApplySavedFilterPromptReceived(QStringLiteral("0")));
        } else {
            // Run has no handler to call here, so the button itself is looked up: the last column
            // of row 0 holds the action buttons, and the tooltip tells them apart.
            auto *saved = managerOf(window)->findChild<QTableWidget *>("savedFiltersTable");
            QWidget *actions = saved->cellWidget(0, saved->columnCount() - 1);
            QToolButton *run = nullptr;
            for (QToolButton *button : actions->findChildren<QToolButton *>())
                run = button->toolTip() == QStringLiteral("Run") ? button : run;
            QVERIFY(run);
            run->click();
        }
    }
    // Without this check a filter that finished or failed before any dialog appeared could pass
    // for a cancelled one.
    QVERIFY(dialogSeen);
    QVERIFY(view->tableModel()->getFilters().empty());
    QCOMPARE(MsgBox::takeTestRequests().size(), 0);
    // The cancelled job must also let go of the table's data; an active gate would mean that the
    // job still counts as running.
    QVERIFY(!view->tableModel()->tableData.jobGate().isActive());
}

// A tab remembers the filter it has put on the table. Applying it again replaces that filter in
// the same slot, while another new tab takes the next slot.
void TestPromptsSavedFilters::newTableFilterAppliedTwiceReplaces()
{
    WindowTable fixture;
    QVERIFY(fixture.openWith(openFilters));
    auto &[harness, dir, view] = fixture;
    MainWindow &window = harness.window();
    SqlFilterEditorWidget *editor = sqlEditorOf(window);
    QVERIFY(harness.invoke("commandNewSqlFilter"));
    editor->setFilterText(QStringLiteral("SELECT * FROM csv WHERE col2 = 'blue'"));
    // A whole SELECT statement may be typed; only the condition behind WHERE is used as the
    // filter.
    QCOMPARE(editor->whereText(), QStringLiteral("col2 = 'blue'"));
    Q_EMIT editor->applyRequested();
    QCOMPARE(sqlSlots(view), QList<int>({ -1 }));
    QCOMPARE(editor->statusMessageBar()->text(), QStringLiteral("Filter applied to filters.csv."));
    editor->setFilterText(QStringLiteral("col2 = 'red'"));
    Q_EMIT editor->applyRequested();
    const std::vector<FilterData> filters = view->tableModel()->getFilters();
    // Still one filter in slot -1, now with the new pattern: the first was replaced and not
    // stacked, which would have hidden all rows matching just one of the two colours.
    QCOMPARE(filters.size(), std::size_t(1));
    QCOMPARE(filters.front().location.startCol, -1);
    QCOMPARE(filters.front().pattern, QStringLiteral("col2 = 'red'"));
    QCOMPARE(view->tableModel()->getVisibleRowCount(), 3);
    // A second new tab adds a filter of its own.
    QVERIFY(harness.invoke("commandNewSqlFilter"));
    editor->setFilterText(QStringLiteral("col1 != 'cid'"));
    Q_EMIT editor->applyRequested();
    QCOMPARE(sqlSlots(view), QList<int>({ -1, -2 }));
}

void TestPromptsSavedFilters::tableFilterTabReplacesIt()
{
    WindowTable fixture;
    QVERIFY(fixture.openWith(openFilters));
    auto &[harness, dir, view] = fixture;
    MainWindow &window = harness.window();
    QVERIFY(window.onQuickSqlFilterPrompt(view));
    QVERIFY(harness.answer(QStringLiteral("col2 = 'red'")));
    QVERIFY(window.onQuickSqlFilterPrompt(view));
    QVERIFY(harness.answer(QStringLiteral("col1 != 'fay'")));
    // The answer names a SQL filter by its slot. Here -1 picks the first of the two, so the editor
    // must open with "col2 = 'red'".
    QVERIFY(window.onViewEditFiltersPromptReceived(QStringLiteral("__SQL_FILTER__|-1")));
    SqlFilterEditorWidget *editor = sqlEditorOf(window);
    QCOMPARE(editor->whereText(), QStringLiteral("col2 = 'red'"));
    // Applied twice, because the tab must still point at slot -1 after its first replacement. The
    // other filter keeps slot -2 and its place in the list.
    for (const QString &condition :
         { QStringLiteral("col2 = 'blue'"), QStringLiteral("col2 = 'green'") }) {
        editor->setFilterText(condition);
        Q_EMIT editor->applyRequested();
        const std::vector<FilterData> filters = view->tableModel()->getFilters();
        QCOMPARE(sqlSlots(view), QList<int>({ -1, -2 }));
        QCOMPARE(filters.front().pattern, condition);
    }
}

void TestPromptsSavedFilters::savedFilterTabSavesOnceThenReplaces()
{
    WindowTable fixture;
    QVERIFY(fixture.openWith(openFilters));
    auto &[harness, dir, view] = fixture;
    MainWindow &window = harness.window();
    QVERIFY(window.onApplySavedFilterPrompt());
    FilterManagerWidget *manager = managerOf(window);
    QVERIFY(manager->saveFilter(
        -1, savedPattern(Range(1, RangeType::Column, 0), QStringLiteral("a*"))));
    // Index -1 with an empty filter opens a tab for a new saved filter, which is not stored until
    // it is applied.
    window.onEditSavedSqlFilter(-1, FilterData());
    SqlFilterEditorWidget *editor = sqlEditorOf(window);
    editor->setFilterText(QStringLiteral("col1 = 'bob'"));
    Q_EMIT editor->applyRequested();
    QCOMPARE(editor->statusMessageBar()->text(), QStringLiteral("Filter saved."));
    QCOMPARE(manager->savedFilters().size(), std::size_t(2));
    const QString id = manager->savedFilterId(1);
    // After the first save the tab carries the id from the store. This lets the two applies that
    // follow replace the entry, so the count stays at 2.
    QCOMPARE(editor->currentFilterName(), id);
    editor->setFilterText(QStringLiteral("col1 = 'eve'"));
    Q_EMIT editor->applyRequested();
    editor->setFilterText(QStringLiteral("col1 = 'dee'"));
    Q_EMIT editor->applyRequested();
    std::vector<FilterData> saved = manager->savedFilters();
    QCOMPARE(saved.size(), std::size_t(2));
    QCOMPARE(saved.back().pattern, QStringLiteral("col1 = 'dee'"));
    QCOMPARE(saved.back().location.startCol, -1);
    // A tab bound to a saved filter writes to the store only; the open table is not filtered by
    // it.
    QVERIFY(view->tableModel()->getFilters().empty());
    // What the store holds, read afresh, is the same list.
    manager->reloadSavedFilters();
    saved = manager->savedFilters();
    QCOMPARE(saved.size(), std::size_t(2));
    QCOMPARE(saved.back().pattern, QStringLiteral("col1 = 'dee'"));
    // After three applies the editor still has one saved filter tab.
    QCOMPARE(editor->savedFilterNames().size(), 1);
    // Editing it again starts from its id and replaces the same entry.
    window.onEditSavedSqlFilter(1, saved.back());
    QCOMPARE(editor->whereText(), QStringLiteral("col1 = 'dee'"));
    editor->setFilterText(QStringLiteral("col1 = 'ann'"));
    Q_EMIT editor->applyRequested();
    QCOMPARE(manager->savedFilters().size(), std::size_t(2));
}

// A tab opened for a table stays tied to it. Once that table is closed, applying must report this
// and must not fall back to the table now shown.
void TestPromptsSavedFilters::closedTableBindingIsReported()
{
    WindowHarness harness;
    QVERIFY(harness.ready());
    MainWindow &window = harness.window();
    QTemporaryDir dir;
    TableView *bound = openFilters(window, dir);
    QVERIFY(bound);
    TableView *other = openTableBytes(window, dir, QStringLiteral("other.csv"), "h\nann\nbob\n");
    QVERIFY(other);
    window.setActiveTable(bound, false);
    QVERIFY(window.onSqlFilterPrompt(bound, FilterData()));
    SqlFilterEditorWidget *editor = sqlEditorOf(window);
    editor->setFilterText(QStringLiteral("col1 = 'ann'"));
    QVERIFY(window.closeFile(bound));
    // The binding itself stays, but its view pointer becomes null when the table is gone; this may
    // take some turns of the event loop, so it is polled.
    QTRY_VERIFY(!window.sqlFilterBindings().value(editor->currentSavedFilterIndex()).view);
    Q_EMIT editor->applyRequested();
    QVERIFY(other->tableModel()->getFilters().empty());
    QCOMPARE(editor->statusMessageBar()->text(),
             QStringLiteral("The table this filter was opened for is closed."));
}

void TestPromptsSavedFilters::editorTabFiltersTheShownTable()
{
    // A tab opened in the editor itself, not from a table's prompt, follows the shown table.
    WindowHarness harness;
    QVERIFY(harness.ready());
    MainWindow &window = harness.window();
    QTemporaryDir dir;
    TableView *first = openFilters(window, dir);
    QVERIFY(first);
    // Its header is also "col1", so the same condition is valid on both tables and the result
    // depends only on which one is shown.
    TableView *second
        = openTableBytes(window, dir, QStringLiteral("other.csv"), "col1\nann\nbob\n");
    QVERIFY(second);
    window.setActiveTable(first, false);
    SqlFilterEditorWidget *editor = sqlEditorOf(window);
    QVERIFY(editor);
    // Opened without a table prompt, so the tab is not fixed to one table and its target is looked
    // up on each apply.
    editor->commandNewFilter();
    editor->setFilterText(QStringLiteral("col1 = 'ann'"));
    Q_EMIT editor->applyRequested();
    QCOMPARE(sqlSlots(first), QList<int>({ -1 }));
    QCOMPARE(editor->statusMessageBar()->text(), QStringLiteral("Filter applied to filters.csv."));
    // Applied again on the same table, the tab replaces its own filter.
    editor->setFilterText(QStringLiteral("col1 = 'bob'"));
    Q_EMIT editor->applyRequested();
    QCOMPARE(sqlSlots(first), QList<int>({ -1 }));
    window.setActiveTable(second, false);
    editor->setFilterText(QStringLiteral("col1 = 'ann'"));
    Q_EMIT editor->applyRequested();
    // Slots are counted per table, so the second table starts at -1 again. The first keeps its own
    // filter with 'bob', untouched by the switch.
    QCOMPARE(sqlSlots(second), QList<int>({ -1 }));
    QCOMPARE(first->tableModel()->getFilters().size(), std::size_t(1));
    QCOMPARE(first->tableModel()->getFilters().front().pattern, QStringLiteral("col1 = 'bob'"));
    QCOMPARE(editor->statusMessageBar()->text(), QStringLiteral("Filter applied to other.csv."));
}

// Both a condition with an unknown column and an empty one must leave the table alone and explain
// themselves in the editor's status bar.
void TestPromptsSavedFilters::invalidConditionChangesNothing()
{
    WindowTable fixture;
    QVERIFY(fixture.openWith(openFilters));
    auto &[harness, dir, view] = fixture;
    MainWindow &window = harness.window();
    QVERIFY(window.onSqlFilterPrompt(view, FilterData()));
    SqlFilterEditorWidget *editor = sqlEditorOf(window);
    editor->setFilterText(QStringLiteral("nosuch = 1"));
    Q_EMIT editor->applyRequested();
    // Only the presence of a message is checked, not its wording; the empty condition below has a
    // fixed text.
    QVERIFY(!editor->statusMessageBar()->text().isEmpty());
    QVERIFY(view->tableModel()->getFilters().empty());
    editor->setFilterText(QString());
    Q_EMIT editor->applyRequested();
    QCOMPARE(editor->statusMessageBar()->text(), QStringLiteral("Enter a SQL WHERE condition."));
}

QTEST_MAIN(TestPromptsSavedFilters)
#include "tst_prompts_savedfilters.moc"
