/*
 * Checks column filters on two levels. The plain functions turn a choice of values or a numeric
 * range into the pattern text of a FilterData and read a range back from it, with bounds rounded
 * outwards to four significant digits. The popup tests load a small CSV, build a ColumnToolsWidget
 * on column 1 and change ticks or the range, then look at the model's filters and filtered out
 * rows. The header is raw row 0 in these tables, so the first cell given to column() lands in raw
 * row 1.
 */
#include "columntools/columntoolsfilters.h"
#include "columntools/columntoolsvaluelist.h"
#include "columntools/columntoolswidget.h"
#include "columntools/loadedtable.h"
#include "columntools/numericcolumnscan.h"
#include "core/significantdigits.h"
#include "support/testfiles.h"
#include "table/document/filterevaluation.h"
#include "table/model/tablemodel.h"
#include "table/view/tableview.h"

#include <QLabel>
#include <QStringEncoder>
#include <QTemporaryDir>
#include <QtTest>

#include <climits>
#include <cmath>
#include <limits>
#include <memory>

using namespace ColumnToolsFilters;

namespace {

// "id,value" rows, one value a row.
QByteArray column(const QStringList &cells)
{
    // Cells are written as they come, without quoting. A cell with a comma must bring its own
    // quotes, as "1.234,5" does in commaDecimalScan.
    QByteArray csv = "id,value\n";
    for (int i = 0; i < cells.size(); ++i)
        csv += QByteArray::number(i) + ',' + cells[i].toUtf8() + '\n';
    return csv;
}

QStringList tenValues()
{
    QStringList values;
    for (int i = 0; i < 10; ++i)
        values << QStringLiteral("v%1").arg(i);
    return values;
}

// Judges a filter by what it lets through, so the tests don't rest on the spelling of the pattern
// alone.
bool accepts(const FilterData &filter, const QString &text)
{
    return FilterEvaluation::filterAcceptsText(filter, text);
}

// Matches on the UserRole data, not on the shown text, which differs for an empty value listed as
// "(empty)". Each untick takes effect in the model at once; callers read the filters without an
// apply step.
void uncheck(ColumnToolsWidget &popup, const QStringList &texts)
{
    ColumnToolsValueList *list = popup.valuesList();
    for (int row = 0; row < list->count(); ++row) {
        if (texts.contains(list->item(row)->data(Qt::UserRole).toString()))
            list->item(row)->setCheckState(Qt::Unchecked);
    }
}

// rawRow counts the header as row 0 and ignores filtering, so a row keeps its number whatever is
// hidden.
bool filteredOut(const TableModel *model, int rawRow)
{
    return std::find(model->filteredOutRows().begin(), model->filteredOutRows().end(), rawRow)
        != model->filteredOutRows().end();
}

} // namespace

class TestColumnToolsFilters : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // The pattern names whichever side is shorter: the checked values joined by |, or the
    // unchecked ones negated and joined by &. Patterns starting with # are regular expressions.
    void valuesPattern_data()
    {
        QTest::addColumn<QStringList>("all");
        QTest::addColumn<QStringList>("checked");
        QTest::addColumn<QString>("pattern");
        const QStringList ten = tenValues();
        // An empty negative lookahead can't match anywhere, so no cell passes, not even an empty
        // one.
        QTest::newRow("nothing checked") << QStringList { "a", "b" } << QStringList() << "#(?!)";
        QTest::newRow("only (empty) checked")
            << QStringList { "a", "" } << QStringList { "" } << "#\\A\\z";
        // Two checked against two unchecked is a tie, which goes to the inclusion. The empty
        // alternative after the last | stands for the empty cells.
        QTest::newRow("(empty) and one other")
            << QStringList { "a", "b", "c", "" } << QStringList { "a", "" } << "/c a|";
        // Three checked against one unchecked gives an exclusion; its only term is a negated empty
        // text.
        QTest::newRow("four with (empty) unchecked")
            << QStringList { "a", "b", "c", "" } << QStringList { "a", "b", "c" } << "/c !";
        // Seven checked against three unchecked: naming the three is shorter. They are joined by &
        // because a cell has to differ from all of them; with | every cell would pass.
        QTest::newRow("ten with three unchecked") << ten << ten.mid(0, 7) << "/c !v7&!v8&!v9";
        QTest::newRow("ten with seven unchecked") << ten << ten.mid(0, 3) << "/c v0|v1|v2";
        QTest::newRow("five and five") << ten << ten.mid(0, 5) << "/c v0|v1|v2|v3|v4";
        // Four of eight are checked, so the inclusion is written, with a backslash before |, &, *
        // and - inside the values. The bare | between them stays the separator.
        QTest::newRow("filter characters escaped")
            << QStringList { "a|b", "c&d", "e*", "f-g", "!h", "#i", "j", "k" }
            << QStringList { "a|b", "c&d", "e*", "f-g" } << "/c a\\|b|c\\&d|e\\*|f\\-g";
        // A blank at the edge of a value switches the filter to an anchored regular expression, in
        // which the blank is escaped and counts as part of the value. The next row is the
        // excluding form, with the same group in a negative lookahead.
        QTest::newRow("blank-edged value checked")
            << QStringList { " a", "b", "c" } << QStringList { " a" } << "#\\A(?:\\ a)\\z";
        QTest::newRow("blank-edged value unchecked")
            << QStringList { " a", "b", "c", "d" } << QStringList { "b", "c", "d" }
            << "#\\A(?!(?:\\ a)\\z)";
    }
    void valuesPattern()
    {
        QFETCH(QStringList, all);
        QFETCH(QStringList, checked);
        QFETCH(QString, pattern);
        const FilterData filter = makeValuesFilter(4, checked, all);
        QCOMPARE(filter.pattern, pattern);
        QCOMPARE(filter.kind, int(FilterData::Pattern));
        QCOMPARE(filter.location.type, RangeType::Column);
        QCOMPARE(filter.location.startCol, 4);
        // Whatever form was written, exactly the checked values pass.
        for (const QString &value : all)
            QVERIFY2(accepts(filter, value) == checked.contains(value), qPrintable(value));
    }

    void emptyAlternativeMatchesEmptyCellsOnly()
    {
        const FilterData inclusion = makeValuesFilter(0, { "a", "" }, { "a", "b", "c", "" });
        QVERIFY(accepts(inclusion, "a"));
        QVERIFY(accepts(inclusion, ""));
        QVERIFY(!accepts(inclusion, "b"));
        const FilterData exclusion = makeValuesFilter(0, { "a", "b", "c" }, { "a", "b", "c", "" });
        // An exclusion also passes texts that were in neither list, where an inclusion refuses
        // them. The popup depends on this difference when its list of values is partial.
        QVERIFY(accepts(exclusion, "anything"));
        QVERIFY(!accepts(exclusion, ""));
        const FilterData nothing = makeValuesFilter(0, {}, { "a" });
        QVERIFY(!accepts(nothing, "a"));
        QVERIFY(!accepts(nothing, ""));
    }

    // Each text holds a character that means something in a pattern, so it only works as a value
    // if it is escaped.
    void escapedValuesMatchOnlyThemselves_data()
    {
        QTest::addColumn<QString>("value");
        for (const char *text : { "a|b", "a&b", "a*b", "a-b", "!a", "#a", "<5", "a\\b" })
            QTest::newRow(text) << QString::fromUtf8(text);
    }
    void escapedValuesMatchOnlyThemselves()
    {
        QFETCH(QString, value);
        // The others are what a badly escaped value would let in: "a|b" read as two alternatives
        // would take both a and b. One checked out of five makes this an inclusion.
        const QStringList all { value, "a", "b", "ab", "5" };
        const FilterData filter = makeValuesFilter(0, { value }, all);
        QVERIFY(accepts(filter, value));
        for (const QString &other : all.mid(1))
            QVERIFY2(!accepts(filter, other), qPrintable(other));
    }

    // A replaced filter keeps its place in the list, one for a new column goes to the end. The
    // input list stays as it is: each call here starts again from the filters on columns 1, 3 and
    // 5.
    void columnFilterReplacedInPlace()
    {
        std::vector<FilterData> filters;
        for (int c : { 1, 3, 5 })
            filters.push_back(makeValuesFilter(c, { "x" }, { "x", "y" }));
        const FilterData newer = makeValuesFilter(3, { "y" }, { "x", "y" });
        const std::vector<FilterData> replaced = filtersWithColumnFilter(filters, 3, true, newer);
        QCOMPARE(replaced.size(), std::size_t(3));
        QCOMPARE(replaced[1].pattern, newer.pattern);
        QCOMPARE(replaced[1].location.startCol, 3);
        QCOMPARE(replaced[2].location.startCol, 5);

        const FilterData fourth = makeValuesFilter(4, { "y" }, { "x", "y" });
        const std::vector<FilterData> appended = filtersWithColumnFilter(filters, 4, true, fourth);
        QCOMPARE(appended.size(), std::size_t(4));
        QCOMPARE(appended[3].location.startCol, 4);

        // With false the column's filter is taken out and the filter argument doesn't matter,
        // hence the empty one. Columns 1 and 5 remain, so index 1 is now column 5.
        const std::vector<FilterData> removed = filtersWithColumnFilter(filters, 3, false, {});
        QCOMPARE(removed.size(), std::size_t(2));
        QCOMPARE(removed[1].location.startCol, 5);
        // Column 7 has no filter, so removing it changes nothing.
        QVERIFY(filtersEqual(filters, filtersWithColumnFilter(filters, 7, false, {})));
        QVERIFY(!filtersEqual(filters, removed));
    }

    void rangePattern_data()
    {
        QTest::addColumn<double>("low");
        QTest::addColumn<double>("high");
        QTest::addColumn<bool>("noLow");
        QTest::addColumn<bool>("noHigh");
        QTest::addColumn<QString>("pattern");
        // Lower bounds go down and upper bounds go up, so that rounding never shuts out a value
        // inside the chosen range: 1234.5 becomes 1234 as a low, 1234.1 becomes 1235 as a high.
        // The bound that is flagged open has 0.0 as filler.
        QTest::newRow("lower bound rounded down") << 1234.5 << 0.0 << false << true << ">= 1234";
        QTest::newRow("large lower bound") << 12345.6 << 0.0 << false << true << ">= 12340";
        QTest::newRow("small lower bound") << 0.000123456 << 0.0 << false << true << ">= 0.0001234";
        // Down means towards minus infinity: -297.04 becomes -297.1, not -297.0.
        QTest::newRow("negative lower bound") << -297.04 << 0.0 << false << true << ">= -297.1";
        QTest::newRow("upper bound only") << 0.0 << 5.0 << true << false << "<= 5";
        QTest::newRow("upper bound rounded up") << 0.0 << 1234.1 << true << false << "<= 1235";
        // Rounding up to 1.798e308 would overflow to infinity, so the value itself is kept and
        // written with all 17 digits needed to read it back unchanged.
        QTest::newRow("largest double upper bound")
            << 0.0 << std::numeric_limits<double>::max() << true << false
            << "<= 1.7976931348623157e+308";
        QTest::newRow("lowest double lower bound")
            << std::numeric_limits<double>::lowest() << 0.0 << false << true
            << ">= -1.7976931348623157e+308";
        QTest::newRow("both bounds") << 2.0 << 8.0 << false << false << "2 - 8";
        // The low is rounded to -98770, while -1.5 is short enough to stay. The dash of the range
        // stands between blanks, apart from the signs of the bounds.
        QTest::newRow("negative bounds") << -98765.0 << -1.5 << false << false << "-98770 - -1.5";
    }
    void rangePattern()
    {
        QFETCH(double, low);
        QFETCH(double, high);
        QFETCH(bool, noLow);
        QFETCH(bool, noHigh);
        QFETCH(QString, pattern);
        const FilterData filter = makeRangeFilter(2, low, high, noLow, noHigh);
        QCOMPARE(filter.pattern, pattern);
        // The filter reads back as the range it was written from, rounded outwards.
        NumericRange range;
        QVERIFY(ColumnToolsFilters::rangeFromFilter(filter, range));
        QCOMPARE(range.noLowBound, noLow);
        QCOMPARE(range.noHighBound, noHigh);
        if (!noLow) {
            QCOMPARE(range.low, roundDownToSignificantDigits(low));
            // QCOMPARE on doubles has a tolerance, so this exact comparison is what makes sure the
            // bound didn't move inwards.
            QVERIFY(range.low <= low);
        }
        if (!noHigh) {
            QCOMPARE(range.high, roundUpToSignificantDigits(high));
            QVERIFY(range.high >= high);
        }
    }

    void rangeFromFilter_data()
    {
        QTest::addColumn<QString>("pattern");
        QTest::addColumn<bool>("isRange");
        QTest::addColumn<double>("low");
        QTest::addColumn<double>("high");
        QTest::addColumn<bool>("noLow");
        QTest::addColumn<bool>("noHigh");
        QTest::newRow("less than") << "< 5" << true << 0.0 << 5.0 << true << false;
        QTest::newRow("between") << "2 - 8" << true << 2.0 << 8.0 << false << false;
        // The operator after the number turns the sense round: 3 <= cell is a lower bound.
        QTest::newRow("at least, written after") << "3 <=" << true << 3.0 << 0.0 << false << true;
        // From here on the patterns can't be shown as one low and one high. The function returns
        // false and both bounds are expected to be open, which is why the 0.0 values are never
        // compared.
        QTest::newRow("negated") << "!< 5" << false << 0.0 << 0.0 << true << true;
        QTest::newRow("two alternatives") << "< 5|> 10" << false << 0.0 << 0.0 << true << true;
        QTest::newRow("partial cell") << "/p < 5" << false << 0.0 << 0.0 << true << true;
        QTest::newRow("regular expression") << "#\\d+" << false << 0.0 << 0.0 << true << true;
        QTest::newRow("text") << "abc" << false << 0.0 << 0.0 << true << true;
    }
    void rangeFromFilter()
    {
        QFETCH(QString, pattern);
        QFETCH(bool, isRange);
        FilterData filter;
        filter.location = Range(1, RangeType::Column, 0);
        filter.pattern = pattern;
        // The pattern was set by hand, so it has to be compiled before use.
        filter.compile();
        NumericRange range;
        range.low = range.high = 0;
        QCOMPARE(ColumnToolsFilters::rangeFromFilter(filter, range), isRange);
        QTEST(range.noLowBound, "noLow");
        QTEST(range.noHighBound, "noHigh");
        if (!range.noLowBound)
            QTEST(range.low, "low");
        if (!range.noHighBound)
            QTEST(range.high, "high");
        // The same pattern no longer counts as a range once the filter is switched off.
        filter.enabled = false;
        QVERIFY(!ColumnToolsFilters::rangeFromFilter(filter, range));
    }

    void significantDigits_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<double>("rounded");
        // Four digits are kept: 1234.5 goes to 1235, and below the half goes away from zero,
        // -98765 to -98770.
        QTest::newRow("half up") << 1234.5 << 1235.0;
        QTest::newRow("small") << 0.000123456 << 0.0001235;
        QTest::newRow("negative half away from zero") << -98765.0 << -98770.0;
        QTest::newRow("e") << 2.71828 << 2.718;
        QTest::newRow("zero") << 0.0 << 0.0;
        QTest::newRow("infinity") << std::numeric_limits<double>::infinity()
                                  << std::numeric_limits<double>::infinity();
        // Four digits of 1e-320 would need a scale of about 1e323, beyond the largest double, so
        // the value comes back unrounded.
        QTest::newRow("too small to scale") << 1e-320 << 1e-320;
    }
    void significantDigits()
    {
        QFETCH(double, value);
        QFETCH(double, rounded);
        QCOMPARE(roundToSignificantDigits(value), rounded);
        // Checked with isnan because NaN is not equal to itself.
        QVERIFY(std::isnan(roundToSignificantDigits(std::numeric_limits<double>::quiet_NaN())));
    }

    void directedSignificantDigits_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<double>("down");
        QTest::addColumn<double>("up");
        // A value that already fits must not slip a step either way through the floating-point
        // error of scaling.
        QTest::newRow("already four digits") << 0.3 << 0.3 << 0.3;
        QTest::newRow("positive") << 1.23456 << 1.234 << 1.235;
        QTest::newRow("negative") << -297.04 << -297.1 << -297.0;
        QTest::newRow("large") << 12345.6 << 12340.0 << 12350.0;
        QTest::newRow("small") << 0.000123456 << 0.0001234 << 0.0001235;
        // Down gives 1.797e308, but the next step up, 1.798e308, is no longer finite, so up
        // returns the value itself. The lowest double mirrors this.
        QTest::newRow("largest double") << std::numeric_limits<double>::max() << 1.797e308
                                        << std::numeric_limits<double>::max();
        QTest::newRow("lowest double") << std::numeric_limits<double>::lowest()
                                       << std::numeric_limits<double>::lowest() << -1.797e308;
    }
    void directedSignificantDigits()
    {
        QFETCH(double, value);
        QTEST(roundDownToSignificantDigits(value), "down");
        QTEST(roundUpToSignificantDigits(value), "up");
    }

    void commaDecimalScan()
    {
        // With a decimal comma, "1.234,5" reads as 1234.5, while "1,234.5" is no number and is
        // left out of the values like x. The two numbers are kept in row order, not sorted.
        LoadedTable table(column({ "\"1.234,5\"", "\"1,234.5\"", "7", "x" }));
        table.model->numberFormat = COMMA_DECIMAL;
        const NumericColumnScan scan = scanNumericColumn(table.model, 1, std::nullopt, true);
        QVERIFY(scan.hasNumbers);
        QVERIFY(scan.hasNonNumbers);
        QCOMPARE(scan.values, std::vector<double>({ 1234.5, 7.0 }));
        QCOMPARE(scan.minValue, 7.0);
        QCOMPARE(scan.maxValue, 1234.5);
    }

    void longColumnScannedOnItsFirstRows()
    {
        QStringList cells;
        // The first 100,000 cells are text and the 150,000 after them numbers. The popup still
        // treats the column as text and builds no pages for it.
        for (int i = 0; i < 250000; ++i)
            cells << (i < 100000 ? QStringLiteral("text") : QString::number(i));
        LoadedTable table(column(cells));
        ColumnToolsWidget popup(nullptr, table.view.get(), 1, false, nullptr);
        QVERIFY(!popup.numeric());
        QVERIFY(!popup.isSampled());
        QVERIFY(!popup.pageStack());
        // Cell 100000 holds the first number and sits in raw row 100001, behind the header. With
        // false as the last argument the scan still finds the smallest value but collects none.
        const NumericColumnScan scan = scanNumericColumn(table.model, 1, 100001, false);
        QVERIFY(scan.hasNumbers);
        QVERIFY(scan.values.empty());
        QCOMPARE(scan.minValue, 100000.0);
    }

    void existingFilterOpensTheRange_data()
    {
        QTest::addColumn<QString>("pattern");
        QTest::addColumn<bool>("noLow");
        QTest::addColumn<bool>("noHigh");
        QTest::addColumn<double>("low");
        QTest::addColumn<double>("high");
        // An open bound reports the end of the column's data: the cells run from 1 to 10, so "< 5"
        // opens as 1 to 5.
        QTest::newRow("upper bound") << "< 5" << true << false << 1.0 << 5.0;
        QTest::newRow("both bounds") << "2 - 8" << false << false << 2.0 << 8.0;
        // Patterns that don't read as a range leave both bounds open, and the popup starts on the
        // whole column.
        QTest::newRow("negated") << "!< 5" << true << true << 1.0 << 10.0;
        QTest::newRow("regular expression") << "#\\d+" << true << true << 1.0 << 10.0;
    }
    void existingFilterOpensTheRange()
    {
        QFETCH(QString, pattern);
        QStringList cells;
        for (int i = 1; i <= 10; ++i)
            cells << QString::number(i);
        LoadedTable table(column(cells));
        FilterData filter;
        filter.location = Range(1, RangeType::Column, 0);
        filter.pattern = pattern;
        filter.compile();
        // Must be in the model before the popup is built, as the bounds are read right after
        // construction.
        table.model->filters = { filter };
        ColumnToolsWidget popup(nullptr, table.view.get(), 1, false, nullptr);
        QVERIFY(popup.numeric());
        QTEST(popup.lowBoundOpen(), "noLow");
        QTEST(popup.highBoundOpen(), "noHigh");
        QTEST(popup.selectedLow(), "low");
        QTEST(popup.selectedHigh(), "high");
        // A set bound never sits on an end of the view.
        if (!popup.lowBoundOpen())
            QVERIFY(popup.viewMinimum() < popup.selectedLow());
        if (!popup.highBoundOpen())
            QVERIFY(popup.viewMaximum() > popup.selectedHigh());
    }

    void valuesBelowTheListedRows_data()
    {
        QTest::addColumn<QStringList>("unchecked");
        // Three of four unchecked would normally be written as the inclusion of d, which would
        // also drop z. A partial list has to be written as an exclusion instead.
        QTest::newRow("most unchecked") << QStringList { "a", "b", "c" };
        QTest::newRow("one unchecked") << QStringList { "d" };
        // The pattern that matches nothing would be wrong here as well: a to d go, but z was never
        // offered and must stay.
        QTest::newRow("all unchecked") << QStringList { "a", "b", "c", "d" };
    }
    void valuesBelowTheListedRows()
    {
        // Rows 1 .. 10,000 hold a to d; the value z only comes after them, so the list is
        // partial and whatever is unticked, the rows of z stay.
        QFETCH(QStringList, unchecked);
        QStringList cells;
        // Fills raw rows 1 up to the limit, so z lands one row past it, at the limit plus 1.
        for (int i = 0; i < TableView::columnValuesRowLimit; ++i)
            cells << QString(QChar(u'a' + i % 4));
        cells << "z";
        LoadedTable table(column(cells));
        ColumnToolsWidget popup(nullptr, table.view.get(), 1, false, nullptr);
        QCOMPARE(popup.columnValues(), QStringList({ "a", "b", "c", "d" }));
        QVERIFY(popup.columnValuesPartial());
        // The popup is never shown, so isVisible() would be false in any case; isVisibleTo() tells
        // whether the label would appear with it.
        QVERIFY(popup.partialValuesLabel()->isVisibleTo(&popup));
        uncheck(popup, unchecked);
        // Several unticks still leave one filter, since each change replaces the column's filter
        // and adds none.
        QCOMPARE(table.model->filters.size(), std::size_t(1));
        const int zRow = TableView::columnValuesRowLimit + 1;
        QVERIFY(!filteredOut(table.model, zRow));
        // Eight rows cover each letter twice: row 1 is a, row 4 is d, row 5 is a again.
        for (int row = 1; row <= 8; ++row) {
            const QString value(QChar(u'a' + (row - 1) % 4));
            QCOMPARE(filteredOut(table.model, row), unchecked.contains(value));
        }
    }

    // The counterpart of the partial list: three rows are below the limit, so the notice stays
    // hidden and the choice between the two forms is free again.
    void wholeColumnListIsNotPartial()
    {
        LoadedTable table(column({ "a", "b", "c" }));
        ColumnToolsWidget popup(nullptr, table.view.get(), 1, false, nullptr);
        QVERIFY(!popup.columnValuesPartial());
        QVERIFY(!popup.partialValuesLabel()->isVisibleTo(&popup));
        // A whole list keeps the shorter inclusion form.
        QCOMPARE(makeValuesFilter(1, { "a" }, popup.columnValues()).pattern,
                 QStringLiteral("/c a"));
    }

    void currentFilterShowsAsCheckStates()
    {
        LoadedTable table(column({ "a", "b", "c", "" }));
        table.model->filters = { makeValuesFilter(1, { "a", "" }, { "a", "b", "c", "" }) };
        ColumnToolsWidget popup(nullptr, table.view.get(), 1, false, nullptr);
        ColumnToolsValueList *list = popup.valuesList();
        QCOMPARE(list->count(), 4);
        QStringList checked;
        for (int row = 0; row < list->count(); ++row) {
            // Compared exactly, so items can be ticked but not selected or edited.
            QCOMPARE(list->item(row)->flags(), Qt::ItemIsUserCheckable | Qt::ItemIsEnabled);
            if (list->item(row)->checkState() == Qt::Checked)
                checked << list->item(row)->text();
        }
        QCOMPARE(checked, QStringList({ "a", "(empty)" }));
    }

    void blankEdgedValueKeepsItsRow()
    {
        // The quotes keep the blank in the value. Rows 1 and 4 hold the same text and share one
        // entry in the list; the list is sorted below so that its order doesn't matter to the
        // check.
        LoadedTable table(column({ "\" a\"", "b", "c", "\" a\"" }));
        ColumnToolsWidget popup(nullptr, table.view.get(), 1, false, nullptr);
        QStringList listed = popup.columnValues();
        listed.sort();
        QCOMPARE(listed, QStringList({ " a", "b", "c" }));
        uncheck(popup, { "b", "c" });
        QCOMPARE(table.model->filters.size(), std::size_t(1));
        QVERIFY(!filteredOut(table.model, 1));
        QVERIFY(filteredOut(table.model, 2));
        QVERIFY(filteredOut(table.model, 3));
        QVERIFY(!filteredOut(table.model, 4));
    }

    void utf16ValuesReadableAndMatching()
    {
        // The encoder writes no byte order mark by default, so the table is told its encoding
        // explicitly. column() returns UTF-8, which is decoded before it is encoded again.
        QStringEncoder encoder(QStringEncoder::Utf16LE);
        const QByteArray bytes
            = encoder.encode(QString::fromUtf8(column({ "café", "b", "naïve", "café" })));
        LoadedTable table(bytes, UTF16LE);
        ColumnToolsWidget popup(nullptr, table.view.get(), 1, false, nullptr);
        QCOMPARE(popup.columnValues(), QStringList({ "b", "café", "naïve" }));
        uncheck(popup, { "b" });
        QVERIFY(!filteredOut(table.model, 1));
        QVERIFY(filteredOut(table.model, 2));
        QVERIFY(!filteredOut(table.model, 3));
        // The second "café" shares the list entry of row 1 and has to stay along with it.
        QVERIFY(!filteredOut(table.model, 4));
    }

    void allCheckedRemovesTheColumnFilter()
    {
        LoadedTable table(column({ "a", "b", "c" }));
        ColumnToolsWidget popup(nullptr, table.view.get(), 1, false, nullptr);
        uncheck(popup, { "b" });
        QCOMPARE(table.model->filters.size(), std::size_t(1));
        // Item 1 is b, the value unticked before. With everything ticked again the filter is
        // removed, not replaced by one that names all values.
        popup.valuesList()->item(1)->setCheckState(Qt::Checked);
        QVERIFY(table.model->filters.empty());
        QVERIFY(table.model->filteredOutRows().empty());
    }

    void rangeChosenDownwardsIsOrdered()
    {
        QStringList cells;
        for (int i = 1; i <= 10; ++i)
            cells << QString::number(i);
        LoadedTable table(column(cells));
        ColumnToolsWidget popup(nullptr, table.view.get(), 1, false, nullptr);
        // Low and high come in swapped, and the pattern has them in order. The selection alone
        // filters nothing until applyRangeFilter() is called.
        popup.setSelectedRange(8, 2, false, false);
        popup.applyRangeFilter();
        QCOMPARE(table.model->filters.size(), std::size_t(1));
        QCOMPARE(table.model->filters.front().pattern, QStringLiteral("2 - 8"));
        // With both bounds open there is nothing to restrict, so applying takes the column's
        // filter away; the two zeros are ignored.
        popup.setSelectedRange(0, 0, true, true);
        popup.applyRangeFilter();
        QVERIFY(table.model->filters.empty());
    }
};

QTEST_MAIN(TestColumnToolsFilters)
#include "tst_columntools_filters.moc"
