/*
 * Checks how SplitFileExecutor divides rows and columns into parts, using small tables of literal
 * cells. A test row gives the cells and a configuration, planRows or planColumns turns them into a
 * SplitAxisPlan, and helpers reduce its segments to plain lists of indexes and labels for
 * comparison. Indexes count from the start of the table, headers included, so the first part
 * begins after the header rows or columns. A plan that is not valid is expected to carry no
 * segments.
 */
#include "fileops/splitfileexecutor.h"
#include "literalsplitsource.h"

#include <QtTest>

// The split's row and column planners over literal cells.
class TestSplitPlanner : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void segmentFunctions_data();
    void segmentFunctions();
    void rowPlans_data();
    void rowPlans();
    void columnPlans_data();
    void columnPlans();
    void fineIntervalKeepsBinsApart();
};

namespace {

using Parts = QList<QList<int>>;

// Copies the index vectors into nested QLists, a type the test columns can hold and QCOMPARE can
// compare.
Parts partsOf(const SplitAxisPlan &plan)
{
    Parts parts;
    for (const SplitSegment &segment : plan.segments)
        parts.append(QList<int>(segment.indexes.begin(), segment.indexes.end()));
    return parts;
}

QStringList labelsOf(const SplitAxisPlan &plan)
{
    QStringList labels;
    for (const SplitSegment &segment : plan.segments)
        labels << segment.label;
    return labels;
}

QList<int> startsOf(const std::vector<SplitSegment> &segments)
{
    QList<int> starts;
    for (const SplitSegment &segment : segments)
        starts << segment.start;
    return starts;
}

QList<int> sizesOf(const std::vector<SplitSegment> &segments)
{
    QList<int> sizes;
    for (const SplitSegment &segment : segments)
        sizes << int(segment.indexes.size());
    return sizes;
}

// Gives cells that equal their own position when from is 0, so a table of them is easy to check
// against its indexes.
QStringList numbered(int from, int count)
{
    QStringList values;
    for (int i = 0; i < count; ++i)
        values << QString::number(from + i);
    return values;
}

// Base for the grouping cases. Fields not set here keep the defaults of SplitFileConfig, which the
// cases rely on: values split at every change, letters come from a start list, and numbers go by
// interval.
SplitFileConfig groups(int groupBy)
{
    SplitFileConfig config;
    config.rows.mode = SplitGroups;
    config.rows.groups.column = 0;
    config.rows.groups.groupBy = groupBy;
    return config;
}

} // namespace

void TestSplitPlanner::segmentFunctions_data()
{
    QTest::addColumn<QString>("function");
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("parameter");
    QTest::addColumn<QList<int>>("starts");
    QTest::addColumn<QList<int>>("sizes");
    // The size is 10 / 4 rounded up to 3, and the last part takes the one row left over.
    QTest::newRow("10 rows in 4 files")
        << "count" << 10 << 4 << QList<int> { 0, 3, 6, 9 } << QList<int> { 3, 3, 3, 1 };
    // 10 / 6 rounds up to 2 rows, which uses up all rows after 5 parts. No empty sixth part is
    // made.
    QTest::newRow("10 rows in 6 files give 5 parts")
        << "count" << 10 << 6 << QList<int> { 0, 2, 4, 6, 8 } << QList<int> { 2, 2, 2, 2, 2 };
    QTest::newRow("files below 1 read as 1")
        << "count" << 5 << 0 << QList<int> { 0 } << QList<int> { 5 };
    QTest::newRow("3 per file") << "size" << 7 << 3 << QList<int> { 0, 3, 6 }
                                << QList<int> { 3, 3, 1 };
    // Zero rows still give one empty part that starts at 0, so front() below has an element to
    // read.
    QTest::newRow("no rows") << "size" << 0 << 3 << QList<int> { 0 } << QList<int> { 0 };
}

void TestSplitPlanner::segmentFunctions()
{
    QFETCH(QString, function);
    QFETCH(int, count);
    QFETCH(int, parameter);
    QFETCH(QList<int>, starts);
    QFETCH(QList<int>, sizes);
    const std::vector<SplitSegment> segments = function == u"count"
        ? SplitFileExecutor::segmentsByCount(count, parameter)
        : SplitFileExecutor::segmentsBySize(count, parameter);
    QCOMPARE(startsOf(segments), starts);
    QCOMPARE(sizesOf(segments), sizes);
    // In these plans the label is the index of the first row, written as text.
    QCOMPARE(segments.front().label, QStringLiteral("0"));
}

void TestSplitPlanner::rowPlans_data()
{
    QTest::addColumn<QStringList>("cells");
    QTest::addColumn<int>("headerRows");
    QTest::addColumn<SplitFileConfig>("config");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<Parts>("parts");
    QTest::addColumn<QStringList>("labels");

    SplitFileConfig perFile;
    perFile.rows.equal.by = SplitItemsPerFile;
    perFile.rows.equal.itemsPerFile = 3;
    // Counting starts after the two header rows, and the labels are table indexes: 2, 5 and 8.
    QTest::newRow("2 header rows, 3 rows per file")
        << numbered(0, 10) << 2 << perFile << true << Parts { { 2, 3, 4 }, { 5, 6, 7 }, { 8, 9 } }
        << QStringList { "2", "5", "8" };

    SplitFileConfig ranges;
    ranges.rows.mode = SplitRanges;
    ranges.rows.rangeStarts = { 0, 5 };
    // Start 0 lies in the header and is dropped. The first part still begins at data row 1 and
    // runs up to the start at 5.
    QTest::newRow("range start on the header row dropped")
        << numbered(0, 8) << 1 << ranges << true << Parts { { 1, 2, 3, 4 }, { 5, 6, 7 } }
        << QStringList { "1", "5" };
    SplitFileConfig outside = ranges;
    outside.rows.rangeStarts = { 0, 20 };
    // With neither 0 nor 20 usable there is no start left, which makes the plan invalid rather
    // than one whole part.
    QTest::newRow("range starts only in headers or past the end")
        << numbered(0, 8) << 1 << outside << false << Parts {} << QStringList {};

    const QStringList aaba { "h", "a", "a", "b", "a" };
    // A value that returns later opens a new part, so two parts may carry the same label.
    QTest::newRow("every change on a, a, b, a")
        << aaba << 1 << groups(SplitByValue) << true << Parts { { 1, 2 }, { 3 }, { 4 } }
        << QStringList { "a", "b", "a" };
    SplitFileConfig combine = groups(SplitByValue);
    combine.rows.groups.valueGrouping = SplitCombineSameValues;
    // The last row joins the first part although b lies between them. Parts follow the first
    // appearance of their value.
    QTest::newRow("combine same values on a, a, b, a")
        << aaba << 1 << combine << true << Parts { { 1, 2, 4 }, { 3 } } << QStringList { "a", "b" };
    // Values are compared with their spaces, while the label is trimmed. An empty cell forms a
    // group of its own.
    QTest::newRow("leading space is another value with the same label")
        << QStringList { " x", "x", "" } << 0 << combine << true << Parts { { 0 }, { 1 }, { 2 } }
        << QStringList { "x", "x", "(Blank)" };
    SplitFileConfig outOfTable = groups(SplitByValue);
    outOfTable.rows.groups.column = 3;
    QTest::newRow("group column outside the table")
        << aaba << 1 << outOfTable << false << Parts {} << QStringList {};

    SplitFileConfig letters = groups(SplitByStartingLetter);
    letters.rows.groups.letterStarts = QStringLiteral("c, M-P");
    // Starts C and M also create a group for the letters before them. The P of the range ends
    // nothing, so Zebra falls into M-Z. Leading spaces are skipped, cells that start with no
    // letter go to "Other", and the groups come in letter order.
    QTest::newRow("letters c, M-P")
        << QStringList { "Zebra", "  apple", "1st", "", "cherry", "melon", "bean" } << 0 << letters
        << true << Parts { { 1, 6 }, { 4 }, { 0, 5 }, { 2, 3 } }
        << QStringList { "A-B", "C-L", "M-Z", "Other" };
    SplitFileConfig divisions = groups(SplitByStartingLetter);
    divisions.rows.groups.letterGrouping = SplitLetterDivisions;
    divisions.rows.groups.letterDivisions = 27;
    // There are more divisions than letters, so each group is one letter wide and its label is
    // that letter alone.
    QTest::newRow("27 letter divisions, empty groups left out")
        << QStringList { "b", "a", "b" } << 0 << divisions << true << Parts { { 1 }, { 0, 2 } }
        << QStringList { "A", "B" };

    SplitFileConfig numericDivisions = groups(SplitByNumericalValue);
    numericDivisions.rows.groups.numericGrouping = SplitNumericDivisions;
    // The span 0 to 20 gives two bins of width 10. 20 / 10 would open a third, so the largest
    // value is kept in the last bin. Labels join the header text with the smallest and largest
    // value found in the bin.
    QTest::newRow("numeric divisions 2")
        << QStringList { "Price", "0", "10", "5", "20" } << 1 << numericDivisions << true
        << Parts { { 1, 3 }, { 2, 4 } } << QStringList { "Price 0-5", "Price 10-20" };
    SplitFileConfig interval = groups(SplitByNumericalValue);
    interval.rows.groups.interval = 10;
    // Here 20 gets a bin of its own, unlike under divisions. Without a header row the label uses
    // the column's number, and cells that are not numbers form the last part.
    QTest::newRow("interval 10") << QStringList { "0", "10", "5", "20", "n/a" } << 0 << interval
                                 << true << Parts { { 0, 2 }, { 1 }, { 3 }, { 4 } }
                                 << QStringList { "Column 1 0-5", "Column 1 10-10",
                                                  "Column 1 20-20", "Non-Numeric" };
    // Bins come in the order their first row appears, not by size.
    QTest::newRow("20 before 0") << QStringList { "20", "0" } << 0 << interval << true
                                 << Parts { { 0 }, { 1 } }
                                 << QStringList { "Column 1 20-20", "Column 1 0-0" };
    QTest::newRow("equal values") << QStringList { "3", "3", "3" } << 0 << interval << true
                                  << Parts { { 0, 1, 2 } } << QStringList { "Column 1 3-3" };
    SplitFileConfig zeroInterval = interval;
    zeroInterval.rows.groups.interval = 0;
    // An interval of 0 would mean dividing by zero, so the plan is refused.
    QTest::newRow("interval 0") << QStringList { "1", "2" } << 0 << zeroInterval << false
                                << Parts {} << QStringList {};
    // Without any number there is no range to divide, so the plan is invalid instead of one
    // "Non-Numeric" part.
    QTest::newRow("no number") << QStringList { "a", "b" } << 0 << interval << false << Parts {}
                               << QStringList {};

    SplitFileConfig blanks;
    blanks.rows.mode = SplitSeparators;
    // A separator row opens the part it belongs to, so no row is lost. Two blank rows in a row
    // give a part that holds only the first of them.
    QTest::newRow("blank-row separators")
        << QStringList { "a", "", "b", "", "", "c" } << 0 << blanks << true
        << Parts { { 0 }, { 1, 2 }, { 3 }, { 4, 5 } } << QStringList { "0", "1", "3", "4" };
    QTest::newRow("separator on the first data row opens no empty part")
        << QStringList { "h", "", "a" } << 1 << blanks << true << Parts { { 1, 2 } }
        << QStringList { "1" };
    SplitFileConfig rule = blanks;
    rule.rows.separators.kind = SplitSeparatorByRule;
    rule.rows.separators.column = 0;
    rule.rows.separators.rule = SplitRuleContains;
    rule.rows.separators.text = QStringLiteral("total");
    // "TOTAL 1" and "Total 2" both match "total", because case counts only when it is asked for.
    QTest::newRow("rule contains, any case")
        << QStringList { "a", "TOTAL 1", "b", "Total 2" } << 0 << rule << true
        << Parts { { 0 }, { 1, 2 }, { 3 } } << QStringList { "0", "1", "3" };
    SplitFileConfig regex = rule;
    regex.rows.separators.rule = SplitRuleRegex;
    regex.rows.separators.text = QStringLiteral("^#\\d");
    // "#a" has no digit after the sign, so it stays in the part opened by "#1".
    QTest::newRow("rule regex") << QStringList { "x", "#1", "y", "#a" } << 0 << regex << true
                                << Parts { { 0 }, { 1, 2, 3 } } << QStringList { "0", "1" };
    SplitFileConfig badRegex = regex;
    badRegex.rows.separators.text = QStringLiteral("(unclosed");
    QTest::newRow("invalid regex")
        << QStringList { "x" } << 0 << badRegex << false << Parts {} << QStringList {};
    SplitFileConfig emptyRule = rule;
    emptyRule.rows.separators.text = QStringLiteral("  ");
    // Text of spaces alone counts as empty; a rule with nothing to look for is refused.
    QTest::newRow("empty rule text")
        << QStringList { "x" } << 0 << emptyRule << false << Parts {} << QStringList {};

    SplitFileConfig badMode;
    badMode.rows.mode = 9;
    QTest::newRow("unknown mode") << QStringList { "x" } << 0 << badMode << false << Parts {}
                                  << QStringList {};
    SplitFileConfig off;
    off.rows.enabled = false;
    // Rows that are not split form one valid part with all data rows, so the caller gets a plan in
    // either case.
    QTest::newRow("rows not split")
        << numbered(0, 4) << 1 << off << true << Parts { { 1, 2, 3 } } << QStringList { "1" };
}

void TestSplitPlanner::rowPlans()
{
    QFETCH(QStringList, cells);
    QFETCH(int, headerRows);
    QFETCH(SplitFileConfig, config);
    QFETCH(bool, valid);
    QFETCH(Parts, parts);
    QFETCH(QStringList, labels);
    const LiteralSplitSource source = LiteralSplitSource::column(cells, headerRows);
    const SplitAxisPlan plan = SplitFileExecutor::planRows(source, config);
    QCOMPARE(plan.valid, valid);
    // Compared for invalid plans too, where both lists have to be empty.
    QCOMPARE(partsOf(plan), parts);
    QCOMPARE(labelsOf(plan), labels);
    // Holds for all modes: a part's start is its first index, even where its rows are not
    // adjacent.
    for (const SplitSegment &segment : plan.segments) {
        if (!segment.indexes.empty())
            QCOMPARE(segment.start, segment.indexes.front());
    }
}

void TestSplitPlanner::columnPlans_data()
{
    QTest::addColumn<SplitColumnSpec>("spec");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<Parts>("parts");
    SplitColumnSpec count;
    count.enabled = true;
    count.equal.numberOfFiles = 2;
    // Five columns follow the header column, and 5 / 2 rounds up to 3.
    QTest::newRow("two parts after one header column")
        << count << true << Parts { { 1, 2, 3 }, { 4, 5 } };
    SplitColumnSpec size = count;
    size.equal.by = 7; // any value other than 0 is a size
    size.equal.itemsPerFile = 4;
    QTest::newRow("4 per file") << size << true << Parts { { 1, 2, 3, 4 }, { 5 } };
    SplitColumnSpec ranges = count;
    ranges.mode = SplitColumnRanges;
    ranges.rangeStarts = { 3 };
    // The columns before the first start make up a part of their own.
    QTest::newRow("ranges") << ranges << true << Parts { { 1, 2 }, { 3, 4, 5 } };
    SplitColumnSpec off;
    QTest::newRow("not split") << off << true << Parts { { 1, 2, 3, 4, 5 } };
}

void TestSplitPlanner::columnPlans()
{
    QFETCH(SplitColumnSpec, spec);
    QFETCH(bool, valid);
    QFETCH(Parts, parts);
    // One row of six cells, with no header rows and one header column.
    const LiteralSplitSource source({ numbered(0, 6) }, 0, 1);
    SplitFileConfig config;
    config.columns = spec;
    const SplitAxisPlan plan = SplitFileExecutor::planColumns(source, config);
    QCOMPARE(plan.valid, valid);
    QCOMPARE(partsOf(plan), parts);
}

void TestSplitPlanner::fineIntervalKeepsBinsApart()
{
    // floor(5000 / 0.000001) is 5e9: past the int range, where every row fell into one bin.
    const LiteralSplitSource source = LiteralSplitSource::column({ "0", "5000", "2500", "5000" });
    SplitFileConfig config = groups(SplitByNumericalValue);
    config.rows.groups.interval = 0.000001;
    const SplitAxisPlan plan = SplitFileExecutor::planRows(source, config);
    QVERIFY(plan.valid);
    // The parentheses keep the commas in the braces from splitting the macro's arguments.
    QCOMPARE(partsOf(plan), (Parts { { 0 }, { 1, 3 }, { 2 } }));
    QCOMPARE(labelsOf(plan),
             (QStringList { "Column 1 0-0", "Column 1 5000-5000", "Column 1 2500-2500" }));
}

// The planners need no widgets, so this runs on a QCoreApplication without a display.
QTEST_GUILESS_MAIN(TestSplitPlanner)
#include "tst_split_planner.moc"
