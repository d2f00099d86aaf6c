// Find and replace through the model: the start and selection it hands the document, the
// indexes it hands back, the progress relay around every search, and the highlighted query
// and match list.

#include "support/tabledatafixture.h"
#include "table/model/tablemodel.h"

#include <QAbstractItemModelTester>
#include <QLocale>
#include <QSignalSpy>
#include <QtTest>

#include <climits>
#include <functional>
#include <memory>

namespace {

// a x b
// x c x
// d e f
// x g h
// k x m
// x o p
QByteArray findCsv()
{
    // Six of the eighteen cells hold "x": (0,1), (1,0), (1,2), (3,0), (4,1) and (5,0), counted
    // from zero. The expected cells below follow from this layout read row by row, so a changed
    // cell shifts the results of several tests.
    return QByteArrayLiteral("a,x,b\nx,c,x\nd,e,f\nx,g,h\nk,x,m\nx,o,p\n");
}

// A model holding the grid above, built anew by each test so that no hidden section, selection or
// query carries over. Members are destroyed in reverse order: the tester goes before the model it
// watches, and the model before the fixture that wrote its file.
struct LoadedModel
{
    LoadedModel()
    {
        const QString path = files.write(QStringLiteral("find.csv"), findCsv());
        model.loadFile(path, false, EDIT, QStringLiteral(","), QStringLiteral(","), UTF8, RFC_4180,
                       INT_MAX);
        // Attached after the load, so the tester checks the model's signals and indexes only from
        // the loaded state on.
        tester = std::make_unique<QAbstractItemModelTester>(
            &model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    }
    TableDataFixture files;
    TableModel model { true };
    std::unique_ptr<QAbstractItemModelTester> tester;
};

// A null replacement gives mode 0 and any other string mode 1. The test is isNull, not isEmpty, so
// an empty but non-null replacement still makes a replace query.
FindReplaceQuery makeQuery(const QString &text, bool inSelection = false, bool regex = false,
                           const QString &replace = QString())
{
    FindReplaceQuery query;
    query.mode = replace.isNull() ? 0 : 1;
    query.findText = text;
    query.replaceText = replace;
    query.regex = regex;
    query.inSelectedCells = inSelection;
    return query;
}

// Names a range by its start cell alone, for example "4,1", or "none" when nothing was found. The
// index type is not part of the text, so tests that care whether indexes are visible or raw
// compare indexType separately.
QString cellName(const Range &range)
{
    if (range.type == RangeType::None)
        return QStringLiteral("none");
    return QStringLiteral("%1,%2").arg(range.startRow).arg(range.startCol);
}

} // namespace

class TestTableModelFind : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Runs once before the first test and fixes the default locale, so that results do not depend
    // on the settings of the machine.
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }

    void inSelectionStartsFromMainCell_data();
    void inSelectionStartsFromMainCell();
    void findAllInSelection();
    void hiddenSectionsConvertTheMatch_data();
    void hiddenSectionsConvertTheMatch();
    void replaceNextMatchKeepsDataIndexes_data();
    void replaceNextMatchKeepsDataIndexes();
    void noReplaceMatchHasNoMainCell();
    void everySearchRelaysProgressOnce_data();
    void everySearchRelaysProgressOnce();
    void cellMatchesReadVisibleCells();
    void replaceInCellKeepsOldText();
    void queryResetAndRestore();
    void matchListIsKeptInDataIndexes();
};

void TestTableModelFind::inSelectionStartsFromMainCell_data()
{
    QTest::addColumn<bool>("forward");
    QTest::addColumn<bool>("inSelection");
    QTest::addColumn<Range>("main");
    QTest::addColumn<Range>("selected");
    QTest::addColumn<QString>("expected");

    // The five numbers are start row, start column, end row, end column and index type, where 1
    // means visible indexes and 0 raw ones. This block covers rows 2 to 5 of columns 1 and 2, and
    // its only "x" is at (4,1).
    const Range rightBlock(2, 1, 5, 2, 1);
    const Range middleColumn(0, 1, 5, 1, 1);
    // Reading row by row from (2,1), the first "x" is (3,0). Column 0 lies outside the block, so
    // the search in the selection must pass it and go on to (4,1).
    QTest::newRow("next in the selection skips the match left of it")
        << true << true << Range(2, 1, 1) << rightBlock << "4,1";
    QTest::newRow("next over the table from the same main cell")
        << true << false << Range(2, 1, 1) << rightBlock << "3,0";
    // Going back from (5,1), the cell just before it, (5,0), already matches. Within column 1 the
    // matches are (0,1) and (4,1), and the nearer one is expected.
    QTest::newRow("previous in the selection stays in its column")
        << false << true << Range(5, 1, 1) << middleColumn << "4,1";
    QTest::newRow("previous over the table from the same main cell")
        << false << false << Range(5, 1, 1) << middleColumn << "5,0";
}

void TestTableModelFind::inSelectionStartsFromMainCell()
{
    QFETCH(bool, forward);
    QFETCH(bool, inSelection);
    QFETCH(Range, main);
    QFETCH(Range, selected);
    QFETCH(QString, expected);

    LoadedModel m;
    RangeVector ranges;
    ranges.push_back(selected);
    m.model.setMainRangeAndSelection(main, ranges, false);
    // The main cell must stay where it was put, not jump to a corner of the selection, because the
    // expected matches are worked out from it as the starting point.
    QCOMPARE(m.model.mainCell.startRow, main.startRow);
    QCOMPARE(m.model.mainCell.startCol, main.startCol);

    const FindReplaceQuery query = makeQuery(QStringLiteral("x"), inSelection);
    const Range found
        = forward ? m.model.findNextMatch(query, false) : m.model.findPrevMatch(query, false);
    QCOMPARE(cellName(found), expected);
    QCOMPARE(found.indexType, 1);
}

void TestTableModelFind::findAllInSelection()
{
    LoadedModel m;
    RangeVector ranges;
    ranges.push_back(Range(2, 1, 5, 2, 1));
    m.model.setMainRangeAndSelection(Range(2, 1, 1), ranges, false);

    QStringList inSelection;
    // Same block as in the test above: of the six matches in the table only (4,1) lies inside it.
    // The query without the selection option then finds all six although the selection is still
    // set.
    const FoundCells found = m.model.findAll(makeQuery(QStringLiteral("x"), true));
    for (std::size_t i = 0; i < found.size(); ++i)
        inSelection << cellName(found.range(i));
    QCOMPARE(inSelection, QStringList { QStringLiteral("4,1") });

    QCOMPARE(int(m.model.findAll(makeQuery(QStringLiteral("x"))).size()), 6);

    // Each returned range carries its new text in value, so the caller gets both the place and the
    // content to write.
    const RangeVector replaced
        = m.model.replaceAll(makeQuery(QStringLiteral("x"), true, false, QStringLiteral("y")));
    QCOMPARE(int(replaced.size()), 1);
    QCOMPARE(cellName(replaced.front()), QStringLiteral("4,1"));
    QCOMPARE(replaced.front().value.toString(), QStringLiteral("y"));
    // The model computes replacements; writing them is the caller's command.
    QCOMPARE(m.model.tableData.getRawCellData(4, 1).toString(), QStringLiteral("x"));
}

void TestTableModelFind::hiddenSectionsConvertTheMatch_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("forward");
    QTest::addColumn<QString>("expected");

    // Raw row 1 and raw column 0 hidden: raw (r, c) shows at (r - (r > 1), c - 1).
    QTest::newRow("next below the hidden row and right of the hidden column")
        << "g" << true << "2,0";
    // "o" is raw (5,1); the hidden row and the hidden column each take one off, which gives (4,0).
    QTest::newRow("previous below the hidden row") << "o" << false << "4,0";
    // "c" occurs only at raw (1,1) and "k" only at raw (4,0). Hidden cells are not searched, so
    // these must give no match instead of an index that cannot be shown.
    QTest::newRow("a match only in the hidden row") << "c" << true << "none";
    QTest::newRow("a match only in the hidden column") << "k" << true << "none";
}

void TestTableModelFind::hiddenSectionsConvertTheMatch()
{
    QFETCH(QString, text);
    QFETCH(bool, forward);
    QFETCH(QString, expected);

    LoadedModel m;
    // The lists are written straight into the document, ahead of the main cell, which is given in
    // visible indexes: with column 0 hidden, visible (0,0) is raw (0,1).
    m.model.tableData.hiddenRows = { 1 };
    m.model.tableData.hiddenCols = { 0 };
    m.model.setMainCell(Range(0, 0, 1));

    const FindReplaceQuery query = makeQuery(text);
    const Range found
        = forward ? m.model.findNextMatch(query, false) : m.model.findPrevMatch(query, false);
    QCOMPARE(cellName(found), expected);
    if (found.type != RangeType::None) {
        QCOMPARE(found.indexType, 1);
        // Converts the match back to raw indexes and reads the document there. Each search text is
        // the whole content of one cell, so a conversion that is off by one row or column reads a
        // different text and fails.
        const Range raw = m.model.getRawRange(found);
        QCOMPARE(m.model.tableData.getRawCellData(raw.startRow, raw.startCol).toString(), text);
    }
}

void TestTableModelFind::replaceNextMatchKeepsDataIndexes_data()
{
    QTest::addColumn<bool>("forward");
    QTest::addColumn<bool>("regex");
    QTest::addColumn<bool>("inSelection");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("replacement");
    QTest::addColumn<QString>("expectedCell");
    QTest::addColumn<QString>("expectedValue");

    // Raw rows 0 and 1 hidden, main cell visible (0, 0), that is raw (2, 0).
    QTest::newRow("next plain") << true << false << false << "g"
                                << "G"
                                << "3,1"
                                << "G";
    // Both "g" at raw (3,1) and "h" at raw (3,2) fit the expression; the first in reading order is
    // taken.
    QTest::newRow("next regex") << true << true << false << "^[gh]$"
                                << "z"
                                << "3,1"
                                << "z";
    // Over the whole table the next "x" would be raw (3,0). The selection covers column 1 only, so
    // raw (4,1) is the answer.
    QTest::newRow("next in selection") << true << false << true << "x"
                                       << "y"
                                       << "4,1"
                                       << "y";
    // The main cell is the first visible cell, so nothing lies before it and the search has to
    // continue from the end, where "p" is the last cell.
    QTest::newRow("previous wraps to the last row") << false << false << false << "p"
                                                    << "q"
                                                    << "5,2"
                                                    << "q";
}

void TestTableModelFind::replaceNextMatchKeepsDataIndexes()
{
    QFETCH(bool, forward);
    QFETCH(bool, regex);
    QFETCH(bool, inSelection);
    QFETCH(QString, text);
    QFETCH(QString, replacement);
    QFETCH(QString, expectedCell);
    QFETCH(QString, expectedValue);

    LoadedModel m;
    m.model.tableData.hiddenRows = { 0, 1 };
    RangeVector ranges;
    ranges.push_back(Range(0, 1, 3, 1, 1)); // raw rows 2 to 5 of column 1
    m.model.setMainRangeAndSelection(Range(0, 0, 1), ranges, false);

    const FindReplaceQuery query = makeQuery(text, inSelection, regex, replacement);
    const Range result
        = forward ? m.model.replaceNextMatch(query, false) : m.model.replacePrevMatch(query, false);
    QCOMPARE(cellName(result), expectedCell);
    // Unlike the find calls, which return visible indexes, a replace result is in raw indexes.
    // With two rows hidden the two differ: raw (3,1) is visible (1,1).
    QCOMPARE(result.indexType, 0);
    QVERIFY(result.hasMainCell);
    QCOMPARE(result.value.toString(), expectedValue);
    // The old text must equal what the document still holds at that raw cell, which also shows
    // that computing the replacement wrote nothing.
    QCOMPARE(result.previousValue.toString(),
             m.model.tableData.getRawCellData(result.startRow, result.startCol).toString());
}

// "zz" is in no cell. The result must then be of type None and without the main cell mark that a
// successful replacement carries. The second query is limited to the selection, though the test
// sets only a main cell.
void TestTableModelFind::noReplaceMatchHasNoMainCell()
{
    LoadedModel m;
    m.model.setMainCell(Range(0, 0, 1));
    const Range next
        = m.model.replaceNextMatch(makeQuery(QStringLiteral("zz"), false, false, "y"), true);
    QCOMPARE(next.type, RangeType::None);
    QVERIFY(!next.hasMainCell);
    const Range previous
        = m.model.replacePrevMatch(makeQuery(QStringLiteral("zz"), true, false, "y"), true);
    QCOMPARE(previous.type, RangeType::None);
    QVERIFY(!previous.hasMainCell);
}

void TestTableModelFind::everySearchRelaysProgressOnce_data()
{
    QTest::addColumn<QString>("operation");
    QTest::addColumn<bool>("inSelection");

    // Six operations, each with and without the selection, make twelve rows. The name is also what
    // the test compares to choose the call; a name it does not list would run replaceAll.
    for (const bool inSelection : { false, true }) {
        const char *suffix = inSelection ? " in the selection" : "";
        for (const char *operation : { "findPrevMatch", "findNextMatch", "replaceNextMatch",
                                       "replacePrevMatch", "findAll", "replaceAll" }) {
            QTest::newRow(qPrintable(QString::fromLatin1(operation) + QLatin1String(suffix)))
                << QString::fromLatin1(operation) << inSelection;
        }
    }
}

void TestTableModelFind::everySearchRelaysProgressOnce()
{
    QFETCH(QString, operation);
    QFETCH(bool, inSelection);

    LoadedModel m;
    RangeVector ranges;
    ranges.push_back(Range(0, 0, 5, 2, 1));
    m.model.setMainRangeAndSelection(Range(0, 0, 1), ranges, false);
    TableData &data = m.model.tableData;

    // Each search job reports one marked progress step as it starts, on the GUI thread, while
    // the model relays it; the jobs' own reports carry other values.
    const float marker = 0.375f;
    int jobs = 0;
    const auto report = [&] {
        ++jobs;
        Q_EMIT data.updateProgressSignal(marker);
    };
    // Eight job signals are watched, and replacing the next or previous match has none of its own
    // here, yet must also count as one job. The test object outlives each data row, but the
    // connections end with the document, so every row starts with one connection per signal.
    connect(&data, &TableData::findNextMatchSignal, this, report);
    connect(&data, &TableData::findNextMatchInSelectionSignal, this, report);
    connect(&data, &TableData::findPrevMatchSignal, this, report);
    connect(&data, &TableData::findPrevMatchInSelectionSignal, this, report);
    connect(&data, &TableData::findAllSignal, this, report);
    connect(&data, &TableData::findAllInSelectionSignal, this, report);
    connect(&data, &TableData::replaceAllSignal, this, report);
    connect(&data, &TableData::replaceAllInSelectionSignal, this, report);

    QSignalSpy relayed(&m.model, &TableModel::updateProgressSignal);
    // Counts only relayed values equal to the marker. The exact comparison of floats is sound
    // because 0.375 is 3/8, which a float holds without rounding.
    const auto markedReports = [&] {
        int count = 0;
        for (const QList<QVariant> &arguments : relayed)
            count += arguments.at(0).toFloat() == marker ? 1 : 0;
        return count;
    };
    const FindReplaceQuery query
        = makeQuery(QStringLiteral("x"), inSelection, false, QStringLiteral("y"));
    const std::function<void()> run = [&] {
        if (operation == QLatin1String("findPrevMatch"))
            m.model.findPrevMatch(query, false);
        else if (operation == QLatin1String("findNextMatch"))
            m.model.findNextMatch(query, false);
        else if (operation == QLatin1String("replaceNextMatch"))
            m.model.replaceNextMatch(query, false);
        else if (operation == QLatin1String("replacePrevMatch"))
            m.model.replacePrevMatch(query, false);
        else if (operation == QLatin1String("findAll"))
            m.model.findAll(query);
        else
            m.model.replaceAll(query);
    };

    // One call would not reveal a relay that stays connected. If the first search left its
    // connection behind, the second would pass its marker on twice, and the count would be 1 + 2 =
    // 3 instead of 2.
    for (int call = 1; call <= 3; ++call) {
        run();
        QCOMPARE(jobs, call);
        QCOMPARE(markedReports(), call);
    }

    // Outside a search the document's progress reaches nobody.
    const qsizetype before = relayed.count();
    // Here the total number of relayed reports is compared, so a single one getting through after
    // the searches have ended fails the test.
    Q_EMIT data.updateProgressSignal(marker);
    QCOMPARE(relayed.count(), before);
}

void TestTableModelFind::cellMatchesReadVisibleCells()
{
    LoadedModel m;
    m.model.tableData.hiddenRows = { 0 };
    // Visible (0, 0) is raw (1, 0), "x"; visible (1, 1) is raw (2, 1), "e".
    const FindReplaceQuery query = makeQuery(QStringLiteral("x"));
    QVERIFY(m.model.cellMatchesQuery(query, 0, 0));
    QVERIFY(!m.model.cellMatchesQuery(query, 1, 1));

    // Filled with stale entries on purpose: a match must replace them with its own positions, here
    // 0 for the start of "x", and a cell without a match must leave the list empty.
    std::vector<int> positions { 7, 8 };
    QVERIFY(m.model.cellMatchPositions(query, 0, 0, positions));
    QCOMPARE(positions, std::vector<int> { 0 });
    QVERIFY(!m.model.cellMatchPositions(query, 1, 1, positions));
    QVERIFY(positions.empty());
}

void TestTableModelFind::replaceInCellKeepsOldText()
{
    LoadedModel m;
    Range cell(1, 2, 0);
    // The document holds "x" at raw (1,2). The results below come from the text set here and the
    // positions passed in, not from the stored cell.
    cell.value = QStringLiteral("a a a");
    FindReplaceQuery query = makeQuery(QStringLiteral("a"), false, false, QStringLiteral("bb"));

    const Range one = m.model.replaceInCell(query, cell, { 0, 2, 4 }, false);
    QCOMPARE(one.value.toString(), QStringLiteral("bb a a"));
    QCOMPARE(one.previousValue.toString(), QStringLiteral("a a a"));
    QCOMPARE(cellName(one), QStringLiteral("1,2"));

    // The positions refer to the old text. Each "bb" is one character longer than the "a" it
    // replaces, so working from the left the later two would move from 2 and 4 to 3 and 6; the
    // expected text shows that this shift is accounted for.
    const Range all = m.model.replaceInCell(query, cell, { 0, 2, 4 }, true);
    QCOMPARE(all.value.toString(), QStringLiteral("bb bb bb"));
}

void TestTableModelFind::queryResetAndRestore()
{
    LoadedModel m;
    FindReplaceQuery query;
    query.mode = 1;
    query.findText = QStringLiteral("find");
    query.replaceText = QStringLiteral("replace");
    query.fileFilter = QStringLiteral("*.csv");
    query.caseSensitive = true;
    query.wholeWord = true;
    query.wholeCell = true;
    query.regex = true;
    query.inSelectedCells = true;
    query.highlightMatches = true;
    query.previewReplace = true;

    const auto sameQuery = [](const FindReplaceQuery &a, const FindReplaceQuery &b) {
        // The equality operator leaves out the preview option, so it is compared on its own.
        return a == b && a.previewReplace == b.previewReplace;
    };

    m.model.setFindReplaceQuery(query);
    QVERIFY(sameQuery(m.model.findReplaceQuery, query));

    m.model.resetFindReplaceQuery();
    // A reference to the model's own query, not a copy, so the checks on it must come before the
    // query is set again.
    const FindReplaceQuery &reset = m.model.findReplaceQuery;
    QCOMPARE(reset.mode, 3);
    QVERIFY(reset.findText.isEmpty() && reset.replaceText.isEmpty() && reset.fileFilter.isEmpty());
    QVERIFY(!reset.caseSensitive && !reset.wholeWord && !reset.wholeCell && !reset.regex
            && !reset.inSelectedCells && !reset.highlightMatches && !reset.previewReplace);

    m.model.setFindReplaceQuery(query);
    QVERIFY(sameQuery(m.model.findReplaceQuery, query));

    // Each option on its own survives the round trip.
    for (int option = 0; option < 7; ++option) {
        FindReplaceQuery single;
        single.mode = 0;
        // The pointers lead into the query created in this pass, so exactly one option is set each
        // time. The loop bound and this array must keep the same length.
        bool *flags[] = { &single.caseSensitive, &single.wholeWord,       &single.wholeCell,
                          &single.regex,         &single.inSelectedCells, &single.highlightMatches,
                          &single.previewReplace };
        *flags[option] = true;
        // Resetting first clears the option of the pass before; otherwise a setter that skipped a
        // field could leave an old value in place.
        m.model.resetFindReplaceQuery();
        m.model.setFindReplaceQuery(single);
        QVERIFY2(sameQuery(m.model.findReplaceQuery, single), qPrintable(QString::number(option)));
    }
}

void TestTableModelFind::matchListIsKeptInDataIndexes()
{
    LoadedModel m;
    // With rows 0 and 1 and column 0 hidden, visible (r, c) is raw (r + 2, c + 1).
    m.model.tableData.hiddenRows = { 0, 1 };
    m.model.tableData.hiddenCols = { 0 };

    RangeVector visible;
    Range first(0, 0, 1); // raw (2, 1)
    first.value = QStringLiteral("e");
    visible.push_back(first);
    visible.push_back(Range(2, 1, 1)); // raw (4, 2)
    m.model.setFindReplaceMatches(visible);

    QCOMPARE(int(m.model.findReplaceMatches.size()), 2);
    QCOMPARE(m.model.findReplaceMatches[0].indexType, 0);
    QCOMPARE(cellName(m.model.findReplaceMatches[0]), QStringLiteral("2,1"));
    QCOMPARE(cellName(m.model.findReplaceMatches[1]), QStringLiteral("4,2"));
    // The lookup is keyed by raw indexes like the list. The first match was given as visible
    // (0,0), so finding (0,0) in it would mean that the conversion had been left out.
    QVERIFY(m.model.findReplaceMatchLookup.contains(2, 1));
    QVERIFY(m.model.findReplaceMatchLookup.contains(4, 2));
    QVERIFY(!m.model.findReplaceMatchLookup.contains(0, 0));

    // Setting a single match replaces the whole list and its lookup, so the earlier entry (2,1)
    // must be gone.
    m.model.setFindReplaceMatch(Range(1, 0, 1)); // raw (3, 1)
    QCOMPARE(int(m.model.findReplaceMatches.size()), 1);
    QVERIFY(m.model.findReplaceMatchLookup.contains(3, 1));
    QVERIFY(!m.model.findReplaceMatchLookup.contains(2, 1));

    // The list and the lookup have to be emptied together, or cells would still count as matches
    // after the list is cleared.
    m.model.clearFindReplaceMatches();
    QVERIFY(m.model.findReplaceMatches.empty());
    QVERIFY(!m.model.findReplaceMatchLookup.contains(3, 1));
}

// Supplies the main function that runs the slots. The class with Q_OBJECT is declared in a source
// file, so the generated moc code has to be included after it.
QTEST_MAIN(TestTableModelFind)
#include "tst_find_model.moc"
