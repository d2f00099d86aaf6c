// Find and replace in the table document: the matcher and its cached expression, the walks of
// next and previous over the table and over a selection, find all, replace all, cancel, and
// the cache shared by the GUI thread and the worker thread.

#include "core/threadpool.h"
#include "support/arrivalspy.h"
#include "support/tabledatafixture.h"
#include "table/document/tabledata.h"
#include "table/document/tabledataworker.h"

#include <QRegularExpression>
#include <QSemaphore>
#include <QSignalSpy>
#include <QTimer>
#include <QtTest>

#include <atomic>
#include <memory>

namespace {

// The four flags are positional: regex, whole word, whole cell, case sensitive. So "true, false,
// true" asks for a regular expression over the whole cell, and the defaults give a plain search
// that ignores case and finds parts of a cell.
FindReplaceQuery makeQuery(const QString &text, bool regex = false, bool wholeWord = false,
                           bool wholeCell = false, bool caseSensitive = false,
                           const QString &replace = QString())
{
    FindReplaceQuery query;
    query.mode = 0;
    query.findText = text;
    query.replaceText = replace;
    query.regex = regex;
    query.wholeWord = wholeWord;
    query.wholeCell = wholeCell;
    query.caseSensitive = caseSensitive;
    return query;
}

// Every cell quoted, so commas and empty cells survive.
QByteArray tableCsv(const QList<QStringList> &rows)
{
    QByteArray csv;
    for (const QStringList &row : rows) {
        QStringList cells;
        // The loop takes a copy of the cell because replace() changes its string in place. A quote
        // inside a cell is doubled, so a"b is written as "a""b".
        for (QString cell : row)
            cells << QLatin1Char('"') + cell.replace(QLatin1String("\""), QLatin1String("\"\""))
                    + QLatin1Char('"');
        csv += cells.join(QLatin1Char(',')).toUtf8() + '\n';
    }
    return csv;
}

// a x b
// x c x
// d e f
// x g h
const QList<QStringList> walkTable
    = { { "a", "x", "b" }, { "x", "c", "x" }, { "d", "e", "f" }, { "x", "g", "h" } };

// Gives the start cell as "row,column", or "none" for the empty range a search returns without a
// match, so a failed comparison prints something readable.
QString cellName(const Range &range)
{
    if (range.type == RangeType::None)
        return QStringLiteral("none");
    return QStringLiteral("%1,%2").arg(range.startRow).arg(range.startCol);
}

} // namespace

// Apart from the matcher and cache tests, which need no rows, a test loads its own table from a
// CSV file written by the fixture. Cells are named by displayed row and column, both from 0.
class TestFind : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void matcher_data();
    void matcher();
    void cacheFollowsQuery();
    void walks_data();
    void walks();
    void selectionWalks_data();
    void selectionWalks();
    void transposedSearch();
    void findAllAndReplaceAll();
    void findAllMatchesCellByCell_data();
    void findAllMatchesCellByCell();
    void findAllKeepsTheTextsOfTheListedMatchesOnly();
    void findAllReadsTheListedTextsItDidNotKeep();
    void emptyFindText();
    void replaceNextEntryPoints();
    void invalidExpression();
    void cancelDuringFindAll();
    void guiMatchingWhileFindAllRuns();

private:
    bool loadTable(TableData &data, TableDataFixture &fixture, const QList<QStringList> &rows);
};

// Returns false when the file could not be written or loaded, so callers wrap it in QVERIFY.
// Callers declare the fixture before the table, so the table is destroyed first.
bool TestFind::loadTable(TableData &data, TableDataFixture &fixture, const QList<QStringList> &rows)
{
    const QString path = fixture.write(QStringLiteral("t.csv"), tableCsv(rows));
    if (path.isEmpty())
        return false;
    TableDataFixture::loadSync(data, path);
    return data.loadResult == TableData::LoadResult::Ok;
}

// The positions are offsets into the text. The last three columns are the replacement, the text
// after replacing all, and the text after replacing next; for a row that must not match they are
// never read.
void TestFind::matcher_data()
{
    QTest::addColumn<QString>("find");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("regex");
    QTest::addColumn<bool>("wholeWord");
    QTest::addColumn<bool>("wholeCell");
    QTest::addColumn<bool>("caseSensitive");
    QTest::addColumn<bool>("matches");
    QTest::addColumn<QList<int>>("positions");
    QTest::addColumn<QString>("replace");
    QTest::addColumn<QString>("replacedAll");
    QTest::addColumn<QString>("replacedNext");

    // The search goes on behind the occurrence it found, so aaaa holds aa at 0 and 2 but not at 1.
    // Replacing all gives bb; replacing next changes only the first and gives baa.
    QTest::newRow("aa in aaaa: two occurrences, no overlap")
        << "aa"
        << "aaaa" << false << false << false << false << true << QList<int> { 0, 2 } << "b"
        << "bb"
        << "baa";
    QTest::newRow("aa in aaa: one occurrence")
        << "aa"
        << "aaa" << false << false << false << false << true << QList<int> { 0 } << "b"
        << "ba"
        << "ba";
    QTest::newRow("plain whole word after a full stop")
        << "cat"
        << "cat.dog" << false << true << false << false << true << QList<int> { 0 } << "x"
        << "x.dog"
        << "x.dog";
    QTest::newRow("plain whole word in parentheses")
        << "cat"
        << "(cat)" << false << true << false << false << true << QList<int> { 1 } << "x"
        << "(x)"
        << "(x)";
    // Plain whole word has its own idea of a separator: a full stop and parentheses end a word, a
    // hyphen and an underscore do not. The regex row with the same text does match, because \b
    // sees a boundary at the hyphen.
    QTest::newRow("plain whole word: hyphen is no separator")
        << "cat"
        << "cat-dog" << false << true << false << false << false << QList<int> {} << ""
        << ""
        << "";
    QTest::newRow("plain whole word: underscore is no separator")
        << "cat"
        << "my_cat" << false << true << false << false << false << QList<int> {} << ""
        << ""
        << "";
    QTest::newRow("plain whole word: cats")
        << "cat"
        << "cats" << false << true << false << false << false << QList<int> {} << ""
        << ""
        << "";
    // An occurrence that fails the word test does not end the search: the cat at 0 is followed by
    // an s, so the one at 5 is reported.
    QTest::newRow("plain whole word skips a non-word occurrence")
        << "cat"
        << "cats cat" << false << true << false << false << true << QList<int> { 5 } << "x"
        << "cats x"
        << "cats x";
    QTest::newRow("regex whole word: hyphen is a boundary")
        << "cat"
        << "cat-dog" << true << true << false << false << true << QList<int> { 0 } << "x"
        << "x-dog"
        << "x-dog";
    QTest::newRow("plain whole cell ignores case")
        << "ABC"
        << "abc" << false << false << true << false << true << QList<int> { 0 } << "x"
        << "x"
        << "x";
    QTest::newRow("plain whole cell refuses a longer cell")
        << "ABC"
        << "abcd" << false << false << true << false << false << QList<int> {} << ""
        << ""
        << "";
    QTest::newRow("plain whole cell honours case")
        << "ABC"
        << "abc" << false << false << true << true << false << QList<int> {} << ""
        << ""
        << "";
    QTest::newRow("whole cell wins over whole word")
        << "a b"
        << "a b" << false << true << true << false << true << QList<int> { 0 } << "x"
        << "x"
        << "x";
    // Without the group the anchors would bind to one alternative each, and \Aa|b\z would accept
    // ax because it starts with a.
    QTest::newRow("regex whole cell a|b is grouped: ax does not match")
        << "a|b"
        << "ax" << true << false << true << false << false << QList<int> {} << ""
        << ""
        << "";
    QTest::newRow("regex whole cell a|b matches b")
        << "a|b"
        << "b" << true << false << true << false << true << QList<int> { 0 } << "x"
        << "x"
        << "x";
    // The expression ends in \z because $ would also match before a final line feed and so accept
    // this cell.
    QTest::newRow("regex whole cell refuses a cell ending in a line feed")
        << "abc"
        << "abc\n"
        << true << false << true << false << false << QList<int> {} << ""
        << ""
        << "";
    QTest::newRow("regex whole cell refuses a cell starting with a line feed")
        << "abc"
        << "\nabc" << true << false << true << false << false << QList<int> {} << ""
        << ""
        << "";
    QTest::newRow("plain whole cell refuses a cell ending in a line feed")
        << "abc"
        << "abc\n"
        << false << false << true << false << false << QList<int> {} << ""
        << ""
        << "";
    QTest::newRow("regex whole cell may match a line feed itself")
        << "abc\\n"
        << "abc\n"
        << true << false << true << false << true << QList<int> { 0 } << "X"
        << "X"
        << "X";
    // The same grouping matters for words: \ba|b\b would find the a at the start of ab.
    QTest::newRow("regex whole word a|b is grouped: ab does not match")
        << "a|b"
        << "ab" << true << true << false << false << false << QList<int> {} << ""
        << ""
        << "";
    // A match of length zero counts as a match, so an empty cell is found at position 0.
    QTest::newRow("regex x* matches an empty cell at 0")
        << "x*"
        << "" << true << false << false << false << true << QList<int> { 0 } << ""
        << ""
        << "";
    // The expression could also match between the later letters, but only the first match is
    // listed, hence the single position 0.
    QTest::newRow("regex x* matches any cell at 0")
        << "x*"
        << "abc" << true << false << false << false << true << QList<int> { 0 } << ""
        << "abc"
        << "abc";
    // For a regular expression the list holds the start of the first match and then the start of
    // its groups: 1 for ab, 1 for a and 2 for b. The replacement swaps the groups, so xab becomes
    // xba.
    QTest::newRow("regex positions list capturing groups")
        << "(a)(b)"
        << "xab" << true << false << false << false << true << QList<int> { 1, 1, 2 } << "\\2\\1"
        << "xba"
        << "xba";
    // Empty search text stands for an empty cell. The next row shows that it is not found inside
    // other text, although an empty string is contained in any string.
    QTest::newRow("empty find text matches an empty cell")
        << ""
        << "" << false << false << false << false << true << QList<int> { 0 } << "r"
        << "r"
        << "r";
    QTest::newRow("empty find text never matches text")
        << ""
        << "a" << false << false << false << false << false << QList<int> {} << ""
        << ""
        << "";
    // Plain and regex searches differ here. The plain one lists both occurrences and replaces next
    // only at the first; the regex one lists its first match alone, yet replacing next rewrites
    // all matches of the cell.
    QTest::newRow("replace next in a a, plain: one occurrence")
        << "a"
        << "a a" << false << false << false << false << true << QList<int> { 0, 2 } << "b"
        << "b b"
        << "b a";
    QTest::newRow("replace next in a a, regex: every match of the cell")
        << "a"
        << "a a" << true << false << false << false << true << QList<int> { 0 } << "b"
        << "b b"
        << "b b";
    QTest::newRow("plain search ignores case by default")
        << "A"
        << "bab" << false << false << false << false << true << QList<int> { 1 } << "c"
        << "bcb"
        << "bcb";
}

void TestFind::matcher()
{
    QFETCH(QString, find);
    QFETCH(QString, text);
    QFETCH(bool, regex);
    QFETCH(bool, wholeWord);
    QFETCH(bool, wholeCell);
    QFETCH(bool, caseSensitive);
    QFETCH(bool, matches);
    QFETCH(QList<int>, positions);
    QFETCH(QString, replace);
    QFETCH(QString, replacedAll);
    QFETCH(QString, replacedNext);

    // The matcher works on the text it is given, so a table with nothing loaded is enough.
    TableData data;
    const FindReplaceQuery query
        = makeQuery(find, regex, wholeWord, wholeCell, caseSensitive, replace);
    std::vector<int> found;
    QCOMPARE(data.findTextMatches(query, text, &found), matches);
    // The position list is optional, and leaving it out must not change the verdict.
    QCOMPARE(data.findTextMatches(query, text), matches);
    if (!matches)
        return;
    QCOMPARE(QList<int>(found.begin(), found.end()), positions);

    // replaceInCell takes the old text from the value of the range. It returns a range with the
    // new text as value and the old one as previousValue; the last argument chooses between all
    // occurrences and the next one.
    Range cell(0, 0, 0);
    cell.value = text;
    const Range all = data.replaceInCell(cell, query, found, true);
    QCOMPARE(all.value.toString(), replacedAll);
    QCOMPARE(all.previousValue.toString(), text);
    const Range next = data.replaceInCell(cell, query, found, false);
    QCOMPARE(next.value.toString(), replacedNext);
}

// Asks one table for the expressions of several queries in turn. An expression kept from an
// earlier query would show up as a wrong pattern or a wrong case option.
void TestFind::cacheFollowsQuery()
{
    TableData data;
    bool valid = false;
    const FindReplaceQuery first = makeQuery(QStringLiteral("a|b"), true, false, true);
    const QRegularExpression one = data.getQueryRegex(first, valid);
    QVERIFY(valid);
    // Whole cell wraps the search text in a group between \A and \z, which the matcher rows on
    // alternatives and line feeds rely on.
    QCOMPARE(one.pattern(), QStringLiteral("\\A(?:a|b)\\z"));
    QVERIFY(one.patternOptions() & QRegularExpression::CaseInsensitiveOption);

    // previewReplace does not take part; case sensitivity does.
    FindReplaceQuery preview = first;
    preview.previewReplace = true;
    QCOMPARE(data.getQueryRegex(preview, valid).pattern(), one.pattern());
    FindReplaceQuery sensitive = first;
    // Case sensitivity and the kind of wrapping both change, so the kept expression no longer fits
    // and a new one has to be built.
    sensitive.caseSensitive = true;
    sensitive.wholeCell = false;
    sensitive.wholeWord = true;
    const QRegularExpression two = data.getQueryRegex(sensitive, valid);
    QCOMPARE(two.pattern(), QStringLiteral("\\b(?:a|b)\\b"));
    QVERIFY(!(two.patternOptions() & QRegularExpression::CaseInsensitiveOption));

    // The group is never closed, so the expression is invalid. The flag must be written in that
    // case too, since it was true after the first query.
    QVERIFY(!data.getQueryRegex(makeQuery(QStringLiteral("(a"), true), valid).isValid());
    QVERIFY(!valid);
}

// The x stands at (0,1), (1,0), (1,2) and (3,0) of the walk table. The include column tells
// whether the start cell itself may be the answer.
void TestFind::walks_data()
{
    QTest::addColumn<QString>("find");
    QTest::addColumn<int>("startRow");
    QTest::addColumn<int>("startCol");
    QTest::addColumn<bool>("include");
    QTest::addColumn<bool>("forward");
    QTest::addColumn<std::vector<int>>("hiddenRows");
    QTest::addColumn<std::vector<int>>("hiddenCols");
    QTest::addColumn<QString>("expected");

    const std::vector<int> none;
    QTest::newRow("next from the start") << "x" << 0 << 0 << false << true << none << none << "0,1";
    QTest::newRow("next along the row, then the next row")
        << "x" << 0 << 1 << false << true << none << none << "1,0";
    QTest::newRow("next includes the start cell")
        << "x" << 0 << 1 << true << true << none << none << "0,1";
    // Nothing follows (3,0) in the last row, so the walk goes on at the top and meets (0,1).
    QTest::newRow("next wraps once to the top")
        << "x" << 3 << 0 << false << true << none << none << "0,1";
    // The wrapped walk comes back to where it began and stops there: without include, a sole match
    // at the start is not reported.
    QTest::newRow("only match at the start, next without include")
        << "a" << 0 << 0 << false << true << none << none << "none";
    QTest::newRow("only match at the start, next with include")
        << "a" << 0 << 0 << true << true << none << none << "0,0";
    QTest::newRow("only match at the start, previous without include")
        << "a" << 0 << 0 << false << false << none << none << "none";
    QTest::newRow("only match at the start, previous with include")
        << "a" << 0 << 0 << true << false << none << none << "0,0";
    // The table has four rows, so row 10 lies behind its end. The walk then begins at the first
    // cell and examines it even without include, as there is no real start cell to skip.
    QTest::newRow("next from beyond the last row examines the first cell")
        << "a" << 10 << 0 << false << true << none << none << "0,0";
    // Backwards, a start behind the end stands for a place after the last cell, so (3,2) is the
    // first cell examined.
    QTest::newRow("previous from beyond the last row begins at the last cell")
        << "h" << 10 << 0 << false << false << none << none << "3,2";
    QTest::newRow("previous along the row, right to left")
        << "x" << 1 << 2 << false << false << none << none << "1,0";
    QTest::newRow("previous wraps once to the bottom")
        << "x" << 0 << 1 << false << false << none << none << "3,0";
    // Hiding row 1 and column 1 removes three of the four matches, which leaves (3,0).
    QTest::newRow("hidden row and column never reported")
        << "x" << 0 << 0 << false << true << std::vector<int> { 1 } << std::vector<int> { 1 }
        << "3,0";
    // With row 3 hidden as well no visible match is left, and the walk must end instead of
    // circling.
    QTest::newRow("hidden matches never reported backwards")
        << "x" << 3 << 2 << false << false << std::vector<int> { 1, 3 } << std::vector<int> { 1 }
        << "none";
    // Column 50 is cut to the last column of the row, 2, and include then lets that cell be the
    // answer.
    QTest::newRow("a start column past the row's data moves back")
        << "x" << 1 << 50 << true << true << none << none << "1,2";
    // Row 1 is hidden, so the start becomes (0,0). The walk goes on from there and finds (0,1),
    // not a cell behind row 1.
    QTest::newRow("a hidden start row stands for the visible row before it")
        << "x" << 1 << 0 << false << true << std::vector<int> { 1 } << none << "0,1";
}

void TestFind::walks()
{
    QFETCH(QString, find);
    QFETCH(int, startRow);
    QFETCH(int, startCol);
    QFETCH(bool, include);
    QFETCH(bool, forward);
    QFETCH(std::vector<int>, hiddenRows);
    QFETCH(std::vector<int>, hiddenCols);
    QFETCH(QString, expected);

    TableDataFixture fixture;
    TableData data;
    QVERIFY(loadTable(data, fixture, walkTable));
    // The hidden rows and columns are set after the load, directly in the table's own lists.
    data.hiddenRows = hiddenRows;
    data.hiddenCols = hiddenCols;
    const FindReplaceQuery query = makeQuery(find);
    std::vector<int> positions;
    const Range start(startRow, startCol, 0);
    const Range found = forward ? data.findNextMatch(query, start, include, &positions)
                                : data.findPrevMatch(query, start, include, &positions);
    QCOMPARE(cellName(found), expected);
    if (found.type != RangeType::None) {
        // A found range carries the text of its cell. The cells found here hold one letter, so the
        // only position is 0.
        QCOMPARE(found.value.toString(),
                 TableDataFixture::text(data, found.startRow, found.startCol));
        QCOMPARE(positions, std::vector<int> { 0 });
    }
}

void TestFind::selectionWalks_data()
{
    QTest::addColumn<int>("startRow");
    QTest::addColumn<int>("startCol");
    QTest::addColumn<bool>("include");
    QTest::addColumn<bool>("forward");
    QTest::addColumn<QString>("expected");

    // The selection is rows 1 and 2; x stands at (1,0) and (1,2).
    QTest::newRow("next along the selected row") << 1 << 0 << false << true << "1,2";
    // Behind (1,2) come the cells of row 2, which hold no x. The walk then returns to the first
    // selected cell and never reaches the x at (3,0).
    QTest::newRow("next wraps inside the selection") << 1 << 2 << false << true << "1,0";
    QTest::newRow("previous goes backwards") << 1 << 2 << false << false << "1,0";
    // Backwards from the first selected cell the walk continues at the last one, (2,2), and meets
    // (1,2) before any other x.
    QTest::newRow("previous wraps to the last selected cell") << 1 << 0 << false << false << "1,2";
    // A start outside is replaced by the first selected cell, (1,0), which then counts as the
    // start. Without include it is skipped although it matches.
    QTest::newRow("a start outside skips the first selected cell")
        << 0 << 0 << false << true << "1,2";
    QTest::newRow("a start outside with include examines it") << 0 << 0 << true << true << "1,0";
    QTest::newRow("include finds the start cell") << 1 << 2 << true << true << "1,2";
}

void TestFind::selectionWalks()
{
    QFETCH(int, startRow);
    QFETCH(int, startCol);
    QFETCH(bool, include);
    QFETCH(bool, forward);
    QFETCH(QString, expected);

    TableDataFixture fixture;
    TableData data;
    QVERIFY(loadTable(data, fixture, walkTable));
    // The numbers are the first row and column and then the last row and column, so the selection
    // covers rows 1 and 2 in full.
    RangeVector selection { Range(1, 0, 2, 2, 0) };
    const FindReplaceQuery query = makeQuery(QStringLiteral("x"));
    const Range start(startRow, startCol, 0);
    const Range found = forward ? data.findNextMatchInSelection(query, start, include, selection)
                                : data.findPrevMatchInSelection(query, start, include, selection);
    QCOMPARE(cellName(found), expected);
}

void TestFind::transposedSearch()
{
    TableDataFixture fixture;
    TableData data;
    QVERIFY(loadTable(data, fixture, walkTable));
    // From here on displayed row and column are those of the data swapped: the x at data (1,0) is
    // shown at (0,1).
    data.toggleTranspose();
    const FindReplaceQuery query = makeQuery(QStringLiteral("x"));

    // Displayed row 0 is data column 0: a x d x.
    const Range next = data.findNextMatch(query, Range(0, 0, 0), false);
    QCOMPARE(cellName(next), QStringLiteral("0,1"));
    // Going back from the first cell wraps to the last displayed row, which is data column 2 with
    // b x f h. Read from the right, its x at column 1 is the first match.
    QCOMPARE(data.findPrevMatch(query, Range(0, 0, 0), false).startRow, 2);

    QStringList order;
    const FoundCells all = data.findAll(query);
    for (std::size_t i = 0; i < all.size(); ++i)
        order << cellName(all.range(i));
    // A search of the whole table lists matches in display order, row by row, unlike the search of
    // a selection below.
    QCOMPARE(order, (QStringList { "0,1", "0,3", "1,0", "2,1" }));

    std::vector<int> positions;
    // Cell tests take displayed coordinates as well: displayed (1,0) is data (0,1), an x, while
    // (0,0) holds an a.
    QVERIFY(data.cellMatchPositions(query, 1, 0, positions));
    QVERIFY(!data.cellMatchesQuery(query, 0, 0));

    // The selection is cut by the displayed bounds and walked in data-row order.
    RangeVector selection { Range(0, 0, 2, 3, 0) };
    QStringList inSelection;
    const FoundCells selected = data.findAllInSelection(query, selection);
    for (std::size_t i = 0; i < selected.size(); ++i)
        inSelection << cellName(selected.range(i));
    // Data row 0 gives 1,0, data row 1 gives 0,1 and 2,1, and data row 3 gives 0,3: the same four
    // cells as above in another order.
    QCOMPARE(inSelection, (QStringList { "1,0", "0,1", "2,1", "0,3" }));
}

void TestFind::findAllAndReplaceAll()
{
    TableDataFixture fixture;
    TableData data;
    QVERIFY(loadTable(data, fixture,
                      { { "aaaa", "ax", "a" }, { "b", "aaa", "" }, { "a|b", "cat-dog", "cat" } }));

    const FoundCells all = data.findAll(makeQuery(QStringLiteral("aa")));
    QCOMPARE(int(all.size()), 2);
    QCOMPARE(cellName(all.range(0)), QStringLiteral("0,0"));
    // The count belongs to the cell, so the two occurrences in aaaa make one entry with count 2.
    QCOMPARE(all[0].matchCount, 2);
    QCOMPARE(all.text(1), QStringLiteral("aaa"));

    // replaceAll returns the new texts and leaves the table as it is; the cell (0,0) is read again
    // further down to show that.
    const RangeVector replaced
        = data.replaceAll(makeQuery(QStringLiteral("aa"), false, false, false, false, "b"));
    QCOMPARE(int(replaced.size()), 2);
    QCOMPARE(replaced[0].value.toString(), QStringLiteral("bb"));
    QCOMPARE(replaced[0].previousValue.toString(), QStringLiteral("aaaa"));
    QCOMPARE(replaced[1].value.toString(), QStringLiteral("ba"));

    // Grouped whole-cell alternation: only the cells a and b are rewritten, never ax.
    QStringList rewritten;
    for (const Range &r :
         data.replaceAll(makeQuery(QStringLiteral("a|b"), true, false, true, false, "z")))
        rewritten << cellName(r) + QLatin1Char('=') + r.value.toString();
    // The cell whose text is a|b is left out too, because the search text is read as two
    // alternatives and not literally.
    QCOMPARE(rewritten, (QStringList { "0,2=z", "1,0=z" }));

    // Hidden cells are never searched; nothing in the table changes.
    data.hiddenRows = { 0 };
    // With row 0 hidden, aaaa is out of reach and only aaa at (1,1) is left.
    QCOMPARE(int(data.findAll(makeQuery(QStringLiteral("aa"))).size()), 1);
    QCOMPARE(TableDataFixture::text(data, 0, 0), QStringLiteral("aaaa"));

    RangeVector selection { Range(2, 1, 2, 2, 0) };
    const RangeVector words
        = data.replaceAllInSelection(makeQuery(QStringLiteral("cat"), true, true), selection);
    // With a regular expression the hyphen ends a word, so cat-dog counts besides cat. A plain
    // whole word search would find only one.
    QCOMPARE(int(words.size()), 2);
}

void TestFind::findAllMatchesCellByCell_data()
{
    QTest::addColumn<QString>("find");
    QTest::addColumn<bool>("caseSensitive");
    QTest::addColumn<bool>("wholeWord");
    QTest::addColumn<bool>("wholeCell");
    QTest::newRow("ASCII, any case") << "qz" << false << false << false;
    QTest::newRow("ASCII, case-sensitive") << "qz" << true << false << false;
    QTest::newRow("upper case, case-sensitive") << "QZ" << true << false << false;
    // Ignoring case, k and s also match characters outside ASCII, so a search that compared only
    // ASCII letters would miss cells in this row and the next.
    QTest::newRow("k also folds from the Kelvin sign") << "k" << false << false << false;
    QTest::newRow("s also folds from the long s") << "S" << false << false << false;
    QTest::newRow("whole word") << "qz" << false << true << false;
    QTest::newRow("whole cell") << "qz" << false << false << true;
    QTest::newRow("one letter, case-sensitive") << "z" << true << false << false;
    // A quote inside a quoted cell is doubled in the file but single in its text. A search that
    // worked on the stored bytes would count it wrongly.
    QTest::newRow("a quote") << "\"" << true << false << false;
    QTest::newRow("non-ASCII search text") << "\u00E9" << false << false << false;
    // Bytes that are not valid UTF-8 are read as this character, so it can be found in cells whose
    // file content never had it.
    QTest::newRow("replacement character") << "\uFFFD" << true << false << false;
    QTest::newRow("no letters, any case, beside other characters")
        << "_7 " << false << false << false;
    QTest::newRow("a digit, any case") << "7" << false << false << false;
}

// find all, over a sorted table with a hidden row, in every storage and in UTF-8 and Latin-1,
// gives what the matcher gives cell by cell in display order, texts included.
void TestFind::findAllMatchesCellByCell()
{
    QFETCH(QString, find);
    QFETCH(bool, caseSensitive);
    QFETCH(bool, wholeWord);
    QFETCH(bool, wholeCell);
    // The same bytes are read in both encodings and give different texts, so the expected list is
    // computed and not written out. The last column holds distinct digits, which makes the sort
    // order below unambiguous.
    const QByteArray csv = "qz,Qz,QZ,1\n"
                           "q\xC3z,\xE2\x84\xAA,k,5\n"
                           "\xC5\xBF,s,S,3\n"
                           "\"a,qz b\",cat.dog,x,2\n"
                           "zz,\"q\"\"z\",qzqz,9\n"
                           ",\xEF\xBB\xBFqz,e\xCC\x81\xC3\xA9,4\n"
                           "QZ qz,\xFF\xFEqz,qz\xE2\x82,0\n"
                           "\xC3\xA9_7 x,\xE2\x84\xAA_7 ,_7,6\n";
    const FindReplaceQuery query = makeQuery(find, false, wholeWord, wholeCell, caseSensitive);
    const QList<FileHandlingModeType> modes { EDIT, STREAM_EDIT, READ_ONLY };
    for (const FileHandlingModeType mode : modes) {
        for (const EncodingType encoding : { UTF8, ISO8859_1 }) {
            // The checks sit in two nested loops, so a failure has to say which mode and encoding
            // it belongs to.
            const QByteArray where = QByteArray("mode ") + QByteArray::number(int(mode))
                + " encoding " + QByteArray::number(int(encoding));
            TableDataFixture fixture;
            TableData data;
            const QString path = fixture.write(QStringLiteral("t.csv"), csv);
            QVERIFY(!path.isEmpty());
            TableDataFixture::loadSync(data, path, mode, encoding);
            QVERIFY2(data.loadResult == TableData::LoadResult::Ok, where);
            std::vector<int> permutation;
            QVERIFY2(
                data.getSortIndexes(permutation, 3, Axis::Row, SortType::Descending, 0, MDY, false),
                where);
            data.sortRows(permutation);
            // The row is hidden after the sort, so 2 counts in the sorted order, and the loop
            // below skips the same number.
            data.hiddenRows = { 2 };

            QStringList expected;
            // Builds the reference the slow way: it reads the visible cells one by one and puts
            // each text through the matcher. Whatever shortcut findAll takes must give the same
            // cells, texts and counts.
            for (int row = 0; row < data.getDataRowCount(); ++row) {
                if (row == 2)
                    continue;
                for (int col = 0; col < 4; ++col) {
                    const QString text = data.getRawCellData(row, col).toString();
                    std::vector<int> positions;
                    if (!data.findTextMatches(query, text, &positions))
                        continue;
                    expected << QStringLiteral("%1,%2 %3 x%4")
                                    .arg(row)
                                    .arg(col)
                                    .arg(text)
                                    .arg(positions.size());
                }
            }
            QStringList found;
            const FoundCells cells = data.findAll(query);
            for (std::size_t i = 0; i < cells.size(); ++i)
                found << QStringLiteral("%1 %2 x%3")
                             .arg(cellName(cells.range(i)), cells.text(i))
                             .arg(cells[i].matchCount);
            // Both lists go into the message in full, so a failure shows which cells are missing
            // or extra.
            QVERIFY2(found == expected,
                     QByteArray(where + ": " + found.join(" | ").toUtf8() + " vs "
                                + expected.join(" | ").toUtf8())
                         .constData());
        }
    }
}

// Past the matches a results list shows, a find-all keeps positions alone, each with its count.
void TestFind::findAllKeepsTheTextsOfTheListedMatchesOnly()
{
    const qsizetype texted = qsizetype(FoundCells::textedCount);
    QByteArray csv;
    // Makes two matching rows more than the number of texts kept. The second column holds two
    // letters a, as in a0a, and the first column holds none.
    for (qsizetype r = 0; r < texted + 2; ++r)
        csv += "n,a" + QByteArray::number(r) + "a\n";
    TableDataFixture fixture;
    const QString path = fixture.write(QStringLiteral("many.csv"), csv);
    QVERIFY(!path.isEmpty());
    for (const FileHandlingModeType mode : { EDIT, STREAM_EDIT, READ_ONLY }) {
        TableData data;
        TableDataFixture::loadSync(data, path, mode);
        QVERIFY(data.loadResult == TableData::LoadResult::Ok);
        const FoundCells found = data.findAll(makeQuery(QStringLiteral("a")));
        QCOMPARE(qsizetype(found.size()), texted + 2);
        QCOMPARE(qsizetype(found.texts.size()), texted);
        // The last kept text has the index texted - 1; the entry after it answers with an empty
        // string but is still in the list.
        QCOMPARE(found.text(std::size_t(texted - 1)), QStringLiteral("a%1a").arg(texted - 1));
        QCOMPARE(found.text(std::size_t(texted)), QString());
        // The fields are row, column and count: the last row, column 1 and two occurrences. The
        // parentheses keep the macro from splitting the braces at their commas.
        QCOMPARE(found[std::size_t(texted + 1)], (FoundCell { int(texted + 1), 1, 2 }));
    }
}

// A find-all keeps the texts of the cells it matched while it walks, up to a bound: with many
// more matches than the results list shows, over a table sorted out of storage order, the
// listed texts it did not keep are read again, and every one is its cell's, on one thread and
// on several.
void TestFind::findAllReadsTheListedTextsItDidNotKeep()
{
    const qsizetype texted = qsizetype(FoundCells::textedCount);
    const qsizetype rows = 2 * texted + 1000;
    QByteArray csv;
    // The first column repeats 0 to 6, so sorting by it moves rows far from their place in the
    // file. The second column identifies the row, so a text taken from the wrong cell is noticed.
    for (qsizetype r = 0; r < rows; ++r)
        csv += QByteArray::number(r % 7) + ",a" + QByteArray::number(r) + "a\n";
    TableDataFixture fixture;
    const QString path = fixture.write(QStringLiteral("many.csv"), csv);
    QVERIFY(!path.isEmpty());
    for (const FileHandlingModeType mode : { EDIT, STREAM_EDIT, READ_ONLY }) {
        TableData data;
        TableDataFixture::loadSync(data, path, mode);
        QVERIFY(data.loadResult == TableData::LoadResult::Ok);
        std::vector<int> permutation;
        QVERIFY(
            data.getSortIndexes(permutation, 0, Axis::Row, SortType::Descending, 0, MDY, false));
        data.sortRows(permutation);
        std::vector<FoundCells> runs;
        for (const int threads : { 1, 4 }) {
            ThreadPool::setThreadLimit(threads);
            // The small block size lets the work be split into many pieces, which puts the joining
            // of partial results to the test.
            ThreadPool::setSmallestBlock(threads > 1 ? 3 : 0);
            runs.push_back(data.findAll(makeQuery(QStringLiteral("a"))));
            // Both settings apply to the whole process. They go back to 0 right after the search,
            // before a failing check can leave the function and carry them into other tests.
            ThreadPool::setThreadLimit(0);
            ThreadPool::setSmallestBlock(0);
        }
        for (const FoundCells &found : runs) {
            QCOMPARE(qsizetype(found.size()), rows);
            QCOMPARE(qsizetype(found.texts.size()), texted);
            for (std::size_t i = 0; i < found.size(); ++i) {
                // The first run used one thread and serves as the reference, so the order of the
                // matches must not depend on the number of threads.
                QCOMPARE(found[i], runs.front()[i]);
                if (i < std::size_t(texted))
                    QCOMPARE(found.text(i), data.getRawCellData(found[i].row, 1).toString());
            }
        }
    }
}

void TestFind::emptyFindText()
{
    TableDataFixture fixture;
    TableData data;
    QVERIFY(loadTable(data, fixture, { { "a", "" }, { "", "b" }, { "c", "" } }));
    data.hiddenRows = { 2 };
    const FindReplaceQuery query = makeQuery(QString(), false, false, false, false, "r");
    // Stepping to the next or previous match finds nothing for empty search text, even with empty
    // cells in the table and the start included. Only find all and replace all handle empty cells.
    QCOMPARE(cellName(data.findNextMatch(query, Range(0, 0, 0), true)), QStringLiteral("none"));
    QCOMPARE(cellName(data.findPrevMatch(query, Range(0, 0, 0), true)), QStringLiteral("none"));

    QStringList empty;
    const FoundCells cells = data.findAll(query);
    for (std::size_t i = 0; i < cells.size(); ++i)
        empty << cellName(cells.range(i));
    // The empty cell at (2,1) is missing because its row is hidden.
    QCOMPARE(empty, (QStringList { "0,1", "1,0" }));
    const RangeVector filled = data.replaceAll(query);
    QCOMPARE(int(filled.size()), 2);
    QCOMPARE(filled[0].value.toString(), QStringLiteral("r"));
}

void TestFind::replaceNextEntryPoints()
{
    TableDataFixture fixture;
    TableData data;
    QVERIFY(loadTable(data, fixture, { { "q", "a a" }, { "a", "q" } }));
    // The start (0,0) holds q, so the walk stops at (0,1), where only the first a of the cell is
    // replaced.
    const Range plain = data.replaceNextMatch(
        makeQuery(QStringLiteral("a"), false, false, false, false, "b"), Range(0, 0, 0), false);
    QCOMPARE(cellName(plain), QStringLiteral("0,1"));
    QCOMPARE(plain.value.toString(), QStringLiteral("b a"));
    QCOMPARE(plain.previousValue.toString(), QStringLiteral("a a"));
    const Range regex = data.replaceNextMatch(
        makeQuery(QStringLiteral("a"), true, false, false, false, "b"), Range(0, 0, 0), false);
    // The same cell still reads a a, since the call before only returned its proposal. As a
    // regular expression the search replaces both letters at once.
    QCOMPARE(regex.value.toString(), QStringLiteral("b b"));

    const Range previous = data.replacePrevMatch(
        makeQuery(QStringLiteral("a"), false, false, false, false, "c"), Range(0, 1, 0), false);
    // Back from (0,1) come (0,0) and, after the wrap, (1,1). Both hold q, so the match is (1,0).
    QCOMPARE(cellName(previous), QStringLiteral("1,0"));
    QCOMPARE(previous.value.toString(), QStringLiteral("c"));

    RangeVector selection { Range(1, 0, 1, 1, 0) };
    const Range inSelection = data.replaceNextMatchInSelection(
        makeQuery(QStringLiteral("q"), false, false, false, false, "w"), Range(1, 0, 0), false,
        selection);
    // The q at (0,0) lies outside the selection, so the answer is the one in the second row.
    QCOMPARE(cellName(inSelection), QStringLiteral("1,1"));
    QCOMPARE(inSelection.value.toString(), QStringLiteral("w"));
    QCOMPARE(cellName(data.replacePrevMatchInSelection(makeQuery(QStringLiteral("zz")),
                                                       Range(1, 0, 0), true, selection)),
             QStringLiteral("none"));
}

void TestFind::invalidExpression()
{
    TableDataFixture fixture;
    TableData data;
    // The first cell holds exactly the search text, so a fallback to a plain search would find it
    // and fail the checks below.
    QVERIFY(loadTable(data, fixture, { { "(a", "b" } }));
    const FindReplaceQuery query = makeQuery(QStringLiteral("(a"), true, false, false, false, "x");
    // The spy has to exist before replaceAll runs, or it would miss the signal.
    ArrivalSpy finished(data.worker, &TableDataWorker::replaceAllFinishedSignal);
    QVERIFY(data.replaceAll(query).empty());
    QTRY_COMPARE(finished.count(), 1);
    // An invalid expression ends the job as completed with no result; a cancelled job reports
    // false, as the next test shows.
    QCOMPARE(finished.at(0).at(0).toBool(), true);
    QVERIFY(data.findAll(query).empty());
    QCOMPARE(cellName(data.findNextMatch(query, Range(0, 0, 0), true)), QStringLiteral("none"));
    Range cell(0, 0, 0);
    cell.value = QStringLiteral("(a");
    // The caller claims a match at 0, yet with an invalid expression no replacement is made and
    // the range is of type None.
    QCOMPARE(data.replaceInCell(cell, query, { 0 }, true).type, RangeType::None);
}

void TestFind::cancelDuringFindAll()
{
    TableDataFixture fixture;
    TableData data;
    QList<QStringList> rows;
    for (int r = 0; r < 300; ++r)
        rows << QStringList { "x", "y", "x" };
    QVERIFY(loadTable(data, fixture, rows));

    // The flag is a plain bool used by two threads, so it is written only under the mutex handed
    // over with it. Both are shared pointers, so the clock callback can hold them as well.
    auto flag = std::make_shared<bool>(false);
    auto mutex = std::make_shared<QMutex>();
    data.setCancelFlag(flag, mutex);
    // Each reading of the clock moves it by a second, so every look at the clock finds a report
    // due; the Cancel button is pressed at the 5th reading, in the middle of the walk.
    auto readings = std::make_shared<std::atomic<int>>(0);
    // The counter is atomic because the callback raises it during the job while the test reads it
    // from its own thread at the end.
    data.worker->setProgressClock([readings, flag, mutex] {
        const int n = ++*readings;
        if (n == 5) {
            QMutexLocker lock(mutex.get());
            *flag = true;
        }
        return std::chrono::nanoseconds(qint64(n) * 1000000000);
    });
    ArrivalSpy finished(data.worker, &TableDataWorker::findAllFinishedSignal);
    const FoundCells result = data.findAll(makeQuery(QStringLiteral("x")));
    // A cancelled search gives back nothing at all, not the matches it had collected so far.
    QVERIFY(result.empty());
    // The document's queued end of the loop is posted before the spy hears the signal on the
    // worker thread, so the count may still be catching up.
    QTRY_COMPARE(finished.count(), 1);
    QCOMPARE(finished.at(0).at(0).toBool(), false);
    // Proves that the walk looked at the clock often enough for the cancel to happen; otherwise
    // the empty result would have another cause.
    QVERIFY(readings->load() >= 5);
    data.worker->setProgressClock({});
}

// Lets the worker thread search the table while a timer on the GUI thread matches cells with
// another query. The results of both sides are checked against values found without the shared
// cache.
void TestFind::guiMatchingWhileFindAllRuns()
{
    TableDataFixture fixture;
    TableData data;
    QList<QStringList> rows;
    for (int r = 0; r < 400; ++r)
        rows << QStringList { QStringLiteral("x%1").arg(r), QStringLiteral("cab"),
                              QStringLiteral("abc%1").arg(r % 7), QStringLiteral("y") };
    QVERIFY(loadTable(data, fixture, rows));

    // The worker's query and the GUI's query differ, so each side rebuilds the shared cache.
    const FindReplaceQuery workerQuery = makeQuery(QStringLiteral("x\\d*[05]$"), true);
    const FindReplaceQuery guiQuery = makeQuery(QStringLiteral("^ab(c)"), true);
    // This expression belongs to the test alone and does not pass through the table's cache, so it
    // gives the right answer even if the cache is mixed up.
    const QRegularExpression guiReference(QStringLiteral("^ab(c)"),
                                          QRegularExpression::CaseInsensitiveOption);

    // The job waits at its first progress check until the GUI thread has matched a few cells,
    // so the two sides certainly overlap.
    QSemaphore guiCalls;
    auto waited = std::make_shared<std::atomic_bool>(false);
    // Only the first reading waits, for three passes of the timer. The limit of ten seconds keeps
    // the job from hanging if the timer never runs.
    data.worker->setProgressClock([&guiCalls, waited] {
        if (!waited->exchange(true))
            guiCalls.tryAcquire(3, 10000);
        return std::chrono::nanoseconds(0);
    });

    int calls = 0;
    int wrong = 0;
    QTimer timer;
    // With interval 0 the timer fires whenever the event loop is idle, so it runs during findAll
    // as long as that call keeps processing events.
    timer.setInterval(0);
    connect(&timer, &QTimer::timeout, this, [&] {
        const int row = calls % 400;
        for (int col = 0; col < 4; ++col) {
            std::vector<int> positions;
            const QString text = TableDataFixture::text(data, row, col);
            const QRegularExpressionMatch expected = guiReference.match(text);
            const bool matched = data.cellMatchPositions(guiQuery, row, col, positions);
            // The cells abc0 to abc6 match at 0 with the group at 2. Mistakes are counted because
            // a failing check macro would leave only this callback and not the test.
            if (matched != expected.hasMatch()
                || (matched && positions != std::vector<int> { 0, 2 }))
                ++wrong;
        }
        ++calls;
        // Hands the waiting job one permit for a pass that is completely done.
        guiCalls.release();
    });
    timer.start();
    const FoundCells found = data.findAll(workerQuery);
    timer.stop();
    // The callback refers to the semaphore, a local variable that is destroyed before the table.
    // It must be taken out here, before a failing check can leave the function.
    data.worker->setProgressClock({});

    // Shows that the GUI side really matched cells during the search; with no calls the count of
    // mistakes would be 0 and prove nothing.
    QVERIFY(calls >= 3);
    QCOMPARE(wrong, 0);
    int expected = 0;
    // The worker's expression takes an x followed by a number that ends in 0 or 5, so 80 of the
    // 400 rows match.
    for (int r = 0; r < 400; ++r)
        expected += (r % 10 == 0 || r % 10 == 5) ? 1 : 0;
    QCOMPARE(int(found.size()), expected);
    // Only the first column contains an x, so a match elsewhere would mean that the worker used
    // the expression of the GUI side.
    for (const FoundCell &cell : found)
        QCOMPARE(cell.col, 0);
}

QTEST_MAIN(TestFind)
#include "tst_find.moc"
