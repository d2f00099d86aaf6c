/*
 * Checks the list of search matches at two levels: the model that maps rows to matches, and the
 * widget that sizes itself and turns a click into a signal. A fill comes either from one table,
 * without file headers, or from records of several files, where each file with listed matches gets
 * a header line above them. The expected rows follow from that layout: summary first, then headers
 * and matches in record order, then one line for matches beyond the listing limit. Tests that
 * click show the list and wait for its window first, because the clicks are real mouse events on
 * the viewport.
 */
#include "find/findresultsmodel.h"
#include "find/findresultswidget.h"
#include "settings/settingtype.h"
#include "table/view/tableview.h"

#include <QAbstractItemModelTester>
#include <QHeaderView>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTableView>
#include <QTableWidget>
#include <QTest>

#include <memory>

namespace {

// Matches at (user row i + 1, user column 2) whose texts, as far as a search keeps them, are
// "v<i>".
FoundCells matches(qsizetype count)
{
    FoundCells results;
    for (qsizetype i = 0; i < count; ++i) {
        results.cells.push_back({ int(i) + 1, 2, 1 });
        // Only the first textedCount matches get a text, so texts may be shorter than cells and an
        // index into cells is not always valid in texts.
        if (std::size_t(i) < FoundCells::textedCount)
            results.texts.push_back(QStringLiteral("v%1").arg(i));
    }
    return results;
}

// An empty name also leaves the path empty, like a table that has no file yet. The view is not
// owned by the record, so the caller keeps it alive for as long as its matches should be
// reachable.
FileFindResults record(const QString &name, qsizetype count, TableView *view = nullptr)
{
    FileFindResults result;
    result.table = view;
    result.fileName = name;
    result.filePath = name.isEmpty() ? QString() : QStringLiteral("/data/") + name;
    result.matches = matches(count);
    return result;
}

// Reads from the model rather than the screen, so it also works for rows scrolled out of sight and
// for a list that is not shown. A cell without data gives an empty string.
QString text(const FindResultsWidget &list, int row, int column)
{
    return list.resultsModel()->index(row, column).data().toString();
}

void click(const FindResultsWidget &list, int row, int column = 0)
{
    QTableView *table = list.table();
    const QModelIndex index = table->model()->index(row, column);
    // Scrolling comes first because visualRect() is relative to the viewport; for a row out of
    // sight its centre would lie outside and the click would miss.
    table->scrollTo(index);
    QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, table->visualRect(index).center());
}

} // namespace

class TestFindResults : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void summaryAndHeaderLines_data();
    void summaryAndHeaderLines();
    void matchRowsShowPlaceAndText();
    void tableFontOnEveryRow();
    void summaryAndHeaderClicksSelectNothing();
    void clickedMatchReachesItsTable();
    void closedTableMatchEmitsNothingAndIsDisabled();
    void heights_data();
    void heights();
    void millionMatchesFillWithoutItems();
    void theLimitCountsOverTables();
    void rowMapUnderModelTester();
};

// The row count is the summary, plus one header for each file with matches, plus the matches. For
// "a.csv" with 1 match and an unnamed table with 2, that is 1 + 2 + 3 = 6, with the headers in
// rows 1 and 3.
void TestFindResults::summaryAndHeaderLines_data()
{
    QTest::addColumn<bool>("allFiles");
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QList<int>>("counts");
    QTest::addColumn<QString>("summary");
    // The spanning lines after the summary, by row.
    QTest::addColumn<QList<int>>("headerRows");
    QTest::addColumn<QStringList>("headers");
    QTest::addColumn<int>("rows");

    QTest::newRow("no matches") << false << QStringList { QString() } << QList<int> { 0 }
                                << "0 matches found." << QList<int>() << QStringList() << 1;
    QTest::newRow("one match in the active table")
        << false << QStringList { QString() } << QList<int> { 1 }
        << "1 match found:" << QList<int>() << QStringList() << 2;
    QTest::newRow("three matches in the active table have no header")
        << false << QStringList { QString() } << QList<int> { 3 }
        << "3 matches found:" << QList<int>() << QStringList() << 4;
    QTest::newRow("one match in one file")
        << true << QStringList { "a.csv" } << QList<int> { 1 }
        << "1 match found in 1 file:" << QList<int> { 1 } << QStringList { "a.csv - 1 match" } << 3;
    QTest::newRow("three matches in one file")
        << true << QStringList { "a.csv" } << QList<int> { 3 }
        << "3 matches found in 1 file:" << QList<int> { 1 } << QStringList { "a.csv - 3 matches" }
        << 5;
    QTest::newRow("a table without a name is Untitled")
        << true << QStringList { "a.csv", QString() } << QList<int> { 1, 2 }
        << "3 matches found in 2 files:" << QList<int> { 1, 3 }
        << QStringList { "a.csv - 1 match", "Untitled - 2 matches" } << 6;
    // The file count in the summary leaves out the empty record too: three records, but 2 files.
    // "c.csv" follows directly after a's two matches, so its header is in row 4.
    QTest::newRow("a record without matches adds no row")
        << true << QStringList { "a.csv", "b.csv", "c.csv" } << QList<int> { 2, 0, 1 }
        << "3 matches found in 2 files:" << QList<int> { 1, 4 }
        << QStringList { "a.csv - 2 matches", "c.csv - 1 match" } << 6;
    QTest::newRow("all files, nothing found")
        << true << QStringList() << QList<int>() << "0 matches found." << QList<int>()
        << QStringList() << 1;
}

void TestFindResults::summaryAndHeaderLines()
{
    QFETCH(bool, allFiles);
    QFETCH(QStringList, names);
    QFETCH(QList<int>, counts);
    QFETCH(QString, summary);
    QFETCH(QList<int>, headerRows);
    QFETCH(QStringList, headers);
    QFETCH(int, rows);
    FindResultsWidget list;
    list.initializeTable();
    if (allFiles) {
        OpenFileFindResults records;
        for (int i = 0; i < names.size(); ++i)
            records.push_back(record(names.at(i), counts.at(i)));
        list.setAllOpenFilesResults(std::move(records));
    } else {
        list.setResults(matches(counts.value(0)));
    }
    FindResultsModel *model = list.resultsModel();
    QCOMPARE(model->rowCount(), rows);
    QCOMPARE(text(list, 0, 0), summary);
    QCOMPARE(list.summaryText(), summary);
    QCOMPARE(list.table()->columnSpan(0, 0), 2);
    QCOMPARE(model->flags(model->index(0, 0)), Qt::NoItemFlags);
    QStringList shownHeaders;
    for (int row : std::as_const(headerRows)) {
        shownHeaders.append(text(list, row, 0));
        QCOMPARE(list.table()->columnSpan(row, 0), 2);
        QCOMPARE(model->flags(model->index(row, 0)), Qt::NoItemFlags);
        QVERIFY(model->index(row, 0).data(Qt::FontRole).value<QFont>().bold());
        // A default entry marks a row that stands for no match; its record is negative, which the
        // count below relies on.
        QCOMPARE(model->rowEntry(row), FindResultsModel::RowEntry());
    }
    QCOMPARE(shownHeaders, headers);
    // Every other row is a match.
    int matchRows = 0;
    for (int row = 1; row < rows; ++row)
        matchRows += model->rowEntry(row).record >= 0 ? 1 : 0;
    // Catches a match row that lost its entry as well as a line wrongly mapped to a match, since
    // either changes the sum: 6 rows with 2 headers must leave 3 matches.
    QCOMPARE(matchRows, rows - 1 - int(headerRows.size()));
}

void TestFindResults::matchRowsShowPlaceAndText()
{
    FindResultsWidget list;
    OpenFileFindResults records;
    records.push_back(record(QStringLiteral("people.csv"), 2));
    list.setAllOpenFilesResults(std::move(records));
    FindResultsModel *model = list.resultsModel();
    QCOMPARE(text(list, 1, 0), QStringLiteral("people.csv - 2 matches"));
    QCOMPARE(model->index(1, 0).data(Qt::ToolTipRole).toString(),
             QStringLiteral("/data/people.csv"));
    // The place is shown with the numbers stored in the match, which already count from 1, so
    // nothing is added to them.
    QCOMPARE(text(list, 2, 0), QStringLiteral("r1 c2:"));
    QCOMPARE(text(list, 2, 1), QStringLiteral("v0"));
    QCOMPARE(text(list, 3, 0), QStringLiteral("r2 c2:"));
    QCOMPARE(text(list, 3, 1), QStringLiteral("v1"));
    QCOMPARE(model->flags(model->index(3, 1)), Qt::ItemIsSelectable | Qt::ItemIsEnabled);
    QVERIFY(!model->index(3, 0).data(Qt::FontRole).value<QFont>().bold());
    QVERIFY(list.table()->horizontalHeader()->stretchLastSection());
}

void TestFindResults::tableFontOnEveryRow()
{
    FindResultsWidget list;
    // The fill comes before the settings, so a new font has to reach rows that already exist, the
    // summary in row 0 included.
    list.setResults(matches(2));
    Settings settings;
    settings.setFontValue(TABLE_FONT_SETTING, QFont(QStringLiteral("Serif Test Family")));
    list.setSettings(settings);
    // The family is read back from the settings, so the comparison holds for the name they report.
    const QString family = settings.tableFont().family();
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 2; ++column) {
            QCOMPARE(
                list.resultsModel()->index(row, column).data(Qt::FontRole).value<QFont>().family(),
                family);
        }
    }
    // A later fill keeps the font.
    list.setResults(matches(1));
    QCOMPARE(list.resultsModel()->index(1, 1).data(Qt::FontRole).value<QFont>().family(), family);
}

void TestFindResults::summaryAndHeaderClicksSelectNothing()
{
    FindResultsWidget list;
    OpenFileFindResults records;
    // The view has to live through the clicks, because a match whose table is gone emits nothing
    // and the counts below would fail.
    auto view = std::make_unique<TableView>();
    records.push_back(record(QStringLiteral("a.csv"), 2, view.get()));
    list.setAllOpenFilesResults(std::move(records));
    list.resize(500, 200);
    list.show();
    QVERIFY(QTest::qWaitForWindowExposed(&list));
    QSignalSpy single(&list, &FindResultsWidget::findAllResultSelectedSignal);
    QSignalSpy file(&list, &FindResultsWidget::findAllFileResultSelectedSignal);
    // Row 0 is the summary and row 1 the file header, so row 2 is the first match. Choosing it
    // gives the later clicks a selection they could wrongly change.
    click(list, 2);
    QCOMPARE(file.count(), 1);
    QCOMPARE(list.selectedRow(), 2);
    for (int row : { 0, 1 }) {
        click(list, row);
        // The two kinds of selection part here: selectedRow() reports -1 for the last click, while
        // the table's selection model still holds row 2. Code that needs the chosen match must not
        // take one for the other.
        QCOMPARE(list.selectedRow(), -1);
        // The match chosen before stays the only selected row.
        QCOMPARE(list.table()->selectionModel()->selectedRows().size(), 1);
        QCOMPARE(list.table()->selectionModel()->selectedRows().constFirst().row(), 2);
    }
    QCOMPARE(single.count(), 0);
    QCOMPARE(file.count(), 1);
}

void TestFindResults::clickedMatchReachesItsTable()
{
    FindResultsWidget list;
    list.resize(500, 200);
    list.show();
    QVERIFY(QTest::qWaitForWindowExposed(&list));

    // A single-table fill has no view: the window puts it in the active table.
    list.setResults(matches(3));
    QSignalSpy single(&list, &FindResultsWidget::findAllResultSelectedSignal);
    QSignalSpy file(&list, &FindResultsWidget::findAllFileResultSelectedSignal);
    // Row 3 holds match 2, which lies at user row 3 and column 2 with the text "v2". Clicking the
    // text column shows that both columns lead to the match.
    click(list, 3, 1);
    QCOMPARE(single.count(), 1);
    const Range cell = single.first().at(0).value<Range>();
    QCOMPARE(cell.startRow, 3);
    QCOMPARE(cell.startCol, 2);
    QCOMPARE(cell.value.toString(), QStringLiteral("v2"));
    QCOMPARE(list.selectedRow(), 3);
    QCOMPARE(list.table()->selectionModel()->selectedRows().constFirst().row(), 3);

    auto view = std::make_unique<TableView>();
    OpenFileFindResults records;
    records.push_back(record(QStringLiteral("a.csv"), 1));
    records.push_back(record(QStringLiteral("b.csv"), 2, view.get()));
    list.setAllOpenFilesResults(std::move(records));
    // A new fill forgets the chosen row, since the same row number now means another match.
    QCOMPARE(list.selectedRow(), -1);
    // The rows are the summary, a's header, a's match, b's header and b's two matches, so row 5 is
    // b's second match at user row 2. It has a view, so the signal that carries the table is sent
    // and the single-table one stays at its earlier count.
    click(list, 5);
    QCOMPARE(file.count(), 1);
    QCOMPARE(file.first().at(0).value<TableView *>(), view.get());
    QCOMPARE(file.first().at(1).value<Range>().startRow, 2);
    QCOMPARE(single.count(), 1);
}

void TestFindResults::closedTableMatchEmitsNothingAndIsDisabled()
{
    FindResultsWidget list;
    list.resize(500, 200);
    list.show();
    QVERIFY(QTest::qWaitForWindowExposed(&list));
    auto closing = std::make_unique<TableView>();
    auto staying = std::make_unique<TableView>();
    OpenFileFindResults records;
    records.push_back(record(QStringLiteral("closed.csv"), 2, closing.get()));
    records.push_back(record(QStringLiteral("open.csv"), 1, staying.get()));
    list.setAllOpenFilesResults(std::move(records));
    // The table goes away after the fill, while the list still shows its matches, so the view
    // pointer given to the record is no longer valid from here on.
    closing.reset();
    QSignalSpy single(&list, &FindResultsWidget::findAllResultSelectedSignal);
    QSignalSpy file(&list, &FindResultsWidget::findAllFileResultSelectedSignal);

    click(list, 2);
    QCOMPARE(single.count(), 0);
    QCOMPARE(file.count(), 0);
    QCOMPARE(list.selectedRow(), -1);
    QVERIFY(list.table()->selectionModel()->selectedRows().isEmpty());
    FindResultsModel *model = list.resultsModel();
    // Both matches of the closed table are disabled although only row 2 was clicked, so the state
    // belongs to the record and not to the row.
    for (int row : { 2, 3 })
        QCOMPARE(model->flags(model->index(row, 0)), Qt::NoItemFlags);
    click(list, 3, 1);
    QCOMPARE(single.count() + file.count(), 0);

    // The other table's match still leads there.
    QCOMPARE(model->flags(model->index(5, 0)), Qt::ItemIsSelectable | Qt::ItemIsEnabled);
    click(list, 5);
    QCOMPARE(file.count(), 1);
    QCOMPARE(file.first().at(0).value<TableView *>(), staying.get());
}

// The table heights fit 25.2 pixels a row, cut to whole pixels: 4 rows give 100.8 and so 100, 10
// rows give 252, and 100,002 rows give 2520050. The list takes the table's height up to 200 and
// scrolls beyond that.
void TestFindResults::heights_data()
{
    QTest::addColumn<int>("matchCount");
    QTest::addColumn<int>("tableHeight");
    QTest::addColumn<int>("listHeight");
    QTest::newRow("4 rows") << 3 << 100 << 100;
    QTest::newRow("10 rows") << 9 << 252 << 200;
    // The summary, the listed matches and the line of the others: 100,002 rows.
    QTest::newRow("a million matches list the first ones") << 1000000 << 2520050 << 200;
}

void TestFindResults::heights()
{
    QFETCH(int, matchCount);
    QFETCH(int, tableHeight);
    QFETCH(int, listHeight);
    FindResultsWidget list;
    // The starting height of 50 matches no expected value, so the fill must have set it, while the
    // width has to stay at 400.
    list.resize(400, 50);
    list.setResults(matches(matchCount));
    QCOMPARE(list.table()->height(), tableHeight);
    QCOMPARE(list.height(), listHeight);
    QCOMPARE(list.width(), 400);
}

void TestFindResults::millionMatchesFillWithoutItems()
{
    constexpr int count = 1000000;
    // The limit works out to 100,000 here, as 900,000 of the million matches end up unlisted.
    constexpr int listed = int(FindResultsModel::listedMatchLimit);
    FindResultsWidget list;
    list.resize(500, 200);
    list.show();
    QVERIFY(QTest::qWaitForWindowExposed(&list));
    list.setResults(matches(count));
    QTableView *table = list.table();
    // The table must not be a QTableWidget, which would need an item object for each filled cell;
    // the rows are served by the model on request.
    QVERIFY(!qobject_cast<QTableWidget *>(table));
    // The two extra rows are the summary and the closing line for the unlisted matches.
    QCOMPARE(list.resultsModel()->rowCount(), listed + 2);
    // The summary counts the matches found, not the listed ones.
    QCOMPARE(list.summaryText(), QStringLiteral("1000000 matches found:"));
    // Fixed sections keep the header from measuring the contents of 100,002 rows; the heights are
    // then sampled at the last match and in the middle.
    QCOMPARE(table->verticalHeader()->sectionResizeMode(0), QHeaderView::Fixed);
    QCOMPARE(table->rowHeight(listed), 12);
    QCOMPARE(table->rowHeight(listed / 2), 12);
    QCOMPARE(list.height(), 200);

    // Row 0 is the summary, so the last listed match, number listed - 1, sits in row listed. Its
    // text must still be there, so texts have to be kept for at least as many matches as are
    // listed.
    const QModelIndex last = list.resultsModel()->index(listed, 1);
    table->scrollTo(last);
    // Makes sure the scrolling really reached the row, as the click below goes to this same point.
    QVERIFY(table->viewport()->rect().contains(table->visualRect(last).center()));
    QCOMPARE(last.data().toString(), QStringLiteral("v%1").arg(listed - 1));
    QSignalSpy single(&list, &FindResultsWidget::findAllResultSelectedSignal);
    QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, table->visualRect(last).center());
    QCOMPARE(single.count(), 1);
    QCOMPARE(single.first().at(0).value<Range>().startRow, listed);

    // The matches past the limit are counted on one line of their own, which selects nothing.
    const int more = listed + 1;
    QCOMPARE(text(list, more, 0), QStringLiteral("900000 more matches are not listed."));
    QCOMPARE(text(list, more, 1), QString());
    QCOMPARE(table->columnSpan(more, 0), 2);
    QCOMPARE(list.resultsModel()->flags(list.resultsModel()->index(more, 0)), Qt::NoItemFlags);
    click(list, more);
    QCOMPARE(single.count(), 1);
}

// The limit is used up in record order: a takes all but one place, b gets the last one for its
// first match, and b's other 2 and c's 5 make up the 7 that are not listed.
void TestFindResults::theLimitCountsOverTables()
{
    FindResultsWidget list;
    constexpr qsizetype limit = FindResultsModel::listedMatchLimit;
    OpenFileFindResults records;
    records.push_back(record(QStringLiteral("a.csv"), limit - 1));
    records.push_back(record(QStringLiteral("b.csv"), 3));
    records.push_back(record(QStringLiteral("c.csv"), 5));
    list.setAllOpenFilesResults(std::move(records));
    const FindResultsModel *model = list.resultsModel();
    // The summary, a's header and matches, b's header and first match, the line of the rest;
    // c gets no line of its own.
    QCOMPARE(model->rowCount(), int(1 + 1 + (limit - 1) + 1 + 1 + 1));
    // a's header is in row 1 and its matches fill rows 2 to limit, so b's header follows in row
    // limit + 1, still giving the full count of 3.
    QCOMPARE(text(list, int(limit + 1), 0), QStringLiteral("b.csv - 3 matches"));
    QCOMPARE(model->rowEntry(int(limit + 2)), (FindResultsModel::RowEntry { 1, 0 }));
    QCOMPARE(text(list, int(limit + 3), 0), QStringLiteral("7 more matches are not listed."));
    QCOMPARE(model->rowEntry(int(limit + 3)), FindResultsModel::RowEntry());
    // The limit cuts only the rows; the records stay complete, including the one that shows no
    // line.
    QCOMPARE(list.allOpenFilesResults().size(), std::size_t(3));

    // One match too many gives the singular wording. Without a file header the matches end in row
    // limit, so the line comes right after it.
    list.setResults(matches(limit + 1));
    QCOMPARE(text(list, int(limit + 1), 0), QStringLiteral("1 more match is not listed."));
    // Exactly at the limit the closing line is absent, leaving the summary and the matches.
    list.setResults(matches(limit));
    QCOMPARE(model->rowCount(), int(limit + 1));
}

void TestFindResults::rowMapUnderModelTester()
{
    FindResultsModel model;
    // The tester stays attached through both fills, so replacing a filled model by another layout
    // is checked too, not only the first fill.
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    // The empty record 1 makes sure that entries keep the position in the records and do not count
    // only the files shown: the single match of "f2.csv" is { 2, 0 }.
    const QList<int> counts { 3, 0, 1, 4 };
    for (bool allFiles : { true, false }) {
        OpenFileFindResults records;
        for (int i = 0; i < counts.size(); ++i)
            records.push_back(record(QStringLiteral("f%1.csv").arg(i), counts.at(i)));
        model.setRecords(std::move(records), allFiles);
        // The row map laid out by hand.
        std::vector<FindResultsModel::RowEntry> expected { {} };
        for (int i = 0; i < counts.size(); ++i) {
            if (counts.at(i) > 0 && allFiles)
                expected.push_back({});
            for (int m = 0; m < counts.at(i); ++m)
                expected.push_back({ i, m });
        }
        // With file headers that makes 1 + 3 + 8 = 12 rows, without them 1 + 8 = 9.
        QCOMPARE(model.rowCount(), int(expected.size()));
        for (int row = 0; row < model.rowCount(); ++row)
            QCOMPARE(model.rowEntry(row), expected.at(size_t(row)));
        // One row before the first and one past the last must give the entry of a row without a
        // match, so callers may pass the -1 of an invalid index.
        QCOMPARE(model.rowEntry(-1), FindResultsModel::RowEntry());
        QCOMPARE(model.rowEntry(model.rowCount()), FindResultsModel::RowEntry());
        // Done with the tester still listening, so whatever change the model announces for the
        // rows of record 3 has to be valid.
        model.disableRecord(3);
        QVERIFY(model.isRecordDisabled(3));
    }
}

QTEST_MAIN(TestFindResults)
#include "tst_find_results.moc"
