/*
 * Checks a results list that shows plugin matches in a table of two columns, with a summary in row
 * 0 and match i in row i + 1. The tests fill the widget with made-up matches and then read back
 * its table, its height limits and the signal it sends for a clicked row. That one-row shift
 * underlies the row counts, the heights and the click tests. Each test builds a widget of its own,
 * so no state passes from one test to another.
 */
#include "support/contexttranslator.h"
#include "texteditor/pluginfindresultswidget.h"

#include <QAbstractItemModelTester>
#include <QHeaderView>
#include <QSignalSpy>
#include <QTableWidget>
#include <QTest>

#include <algorithm>

namespace {

PluginFindResults makeResults(int count)
{
    PluginFindResults results;
    for (int i = 0; i < count; ++i) {
        PluginFindResult match;
        match.blockNumber = 10 * i + 4;
        match.column = i + 1;
        match.length = i + 2;
        match.lineNumber = 10 * i + 5;
        match.lineText = QStringLiteral("line %1 with a match").arg(i);
        results.append(match);
    }
    return results;
}

} // namespace

class TestFindPluginResults : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void tableSetup();
    void heightFollowsTheRows_data();
    void heightFollowsTheRows();
    void summaryRow_data();
    void summaryRow();
    void pluralSummaryIsTranslated();
    void matchRowsShowNumberAndText();
    void clicksReportTheMatch();
    void clearLeavesTwoPixels();
};

void TestFindPluginResults::tableSetup()
{
    PluginFindResultsWidget widget;
    // The tester listens to the table's model from here on, so the fill and the refill with no
    // matches at the end also check the model's row signals.
    QAbstractItemModelTester tester(widget.table()->model(),
                                    QAbstractItemModelTester::FailureReportingMode::QtTest);
    // This is the limit before any fill; setResults() then replaces it with the height of the
    // rows.
    QCOMPARE(widget.maximumHeight(), 200);
    QCOMPARE(widget.font().pointSize(), 10);
    QCOMPARE(widget.font().styleHint(), QFont::Monospace);
    QCOMPARE(widget.table()->columnCount(), 2);
    QVERIFY(widget.table()->horizontalHeader()->isHidden());
    QVERIFY(widget.table()->verticalHeader()->isHidden());
    QVERIFY(!widget.table()->showGrid());
    QCOMPARE(widget.table()->selectionMode(), QAbstractItemView::SingleSelection);
    QCOMPARE(widget.table()->selectionBehavior(), QAbstractItemView::SelectRows);
    QCOMPARE(widget.table()->editTriggers(), QAbstractItemView::NoEditTriggers);
    QVERIFY(widget.table()->horizontalHeader()->stretchLastSection());
    widget.setResults(makeResults(3));
    widget.setResults({});
}

// With rows of 20 pixels, eight results give 9 * 20 + 2 = 182, still below the cap, while nine
// give 10 * 20 + 2 = 202, which is cut to 200.
void TestFindPluginResults::heightFollowsTheRows_data()
{
    QTest::addColumn<int>("count");
    QTest::newRow("none") << 0;
    QTest::newRow("four results") << 4;
    QTest::newRow("eight results") << 8;
    QTest::newRow("nine results") << 9;
    QTest::newRow("forty results reach the cap") << 40;
}

void TestFindPluginResults::heightFollowsTheRows()
{
    QFETCH(int, count);
    PluginFindResultsWidget widget;
    widget.setResults(makeResults(count));
    QTableWidget *table = widget.table();
    QCOMPARE(table->rowCount(), count + 1);
    // Rows are 20 pixels high unless the font needs more, which the header then keeps.
    const int rowHeight = std::max(20, table->verticalHeader()->minimumSectionSize());
    int rows = 0;
    for (int row = 0; row < table->rowCount(); ++row) {
        QCOMPARE(table->rowHeight(row), rowHeight);
        rows += table->rowHeight(row);
    }
    const int height = std::min(rows + 2, 200);
    // Minimum and maximum are equal, so a layout can neither stretch nor squeeze the list.
    QCOMPARE(widget.minimumHeight(), height);
    QCOMPARE(widget.maximumHeight(), height);
    // 41 rows of at least 20 pixels pass the cap whatever the font, so here the expected height is
    // also checked against a plain number.
    if (count == 40)
        QCOMPARE(height, 200);
}

// No matches give a sentence ending in a full stop; otherwise a colon leads to the rows below.
void TestFindPluginResults::summaryRow_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<QString>("summary");
    QTest::newRow("none") << 0 << QStringLiteral("0 matches found.");
    QTest::newRow("one") << 1 << QStringLiteral("1 match found:");
    QTest::newRow("several") << 5 << QStringLiteral("5 matches found:");
}

void TestFindPluginResults::summaryRow()
{
    QFETCH(int, count);
    QFETCH(QString, summary);
    PluginFindResultsWidget widget;
    widget.setResults(makeResults(count));
    const QTableWidgetItem *item = widget.table()->item(0, 0);
    QVERIFY(item);
    QCOMPARE(item->text(), summary);
    // Enabled is the only flag, so the summary cannot be selected, unlike the match rows.
    QCOMPARE(item->flags(), Qt::ItemFlags(Qt::ItemIsEnabled));
    QCOMPARE(widget.table()->columnSpan(0, 0), 2);
}

void TestFindPluginResults::pluralSummaryIsTranslated()
{
    ContextTranslator translator("PluginFindResultsWidget");
    translator.texts = { { QStringLiteral("%n matches found:"), QStringLiteral("%n Treffer:") } };
    QCoreApplication::installTranslator(&translator);
    PluginFindResultsWidget widget;
    widget.setResults(makeResults(3));
    // The translator is gone before the text is read, so the row has to keep the wording it got
    // during the fill.
    QCoreApplication::removeTranslator(&translator);
    QCOMPARE(widget.table()->item(0, 0)->text(), QStringLiteral("3 Treffer:"));
}

void TestFindPluginResults::matchRowsShowNumberAndText()
{
    PluginFindResultsWidget widget;
    const PluginFindResults results = makeResults(3);
    widget.setResults(results);
    QCOMPARE(widget.results().size(), 3);
    for (int i = 0; i < 3; ++i) {
        const QTableWidgetItem *number = widget.table()->item(i + 1, 0);
        const QTableWidgetItem *text = widget.table()->item(i + 1, 1);
        QCOMPARE(number->text(), QString::number(results.at(i).lineNumber));
        QCOMPARE(number->textAlignment(), int(Qt::AlignRight | Qt::AlignVCenter));
        QCOMPARE(text->text(), results.at(i).lineText);
        QCOMPARE(number->flags(), Qt::ItemIsSelectable | Qt::ItemIsEnabled);
        QCOMPARE(text->flags(), Qt::ItemIsSelectable | Qt::ItemIsEnabled);
    }
}

void TestFindPluginResults::clicksReportTheMatch()
{
    PluginFindResultsWidget widget;
    widget.setResults(makeResults(4));
    QSignalSpy clicked(&widget, &PluginFindResultsWidget::resultClickedSignal);

    // With four results the matches are in rows 1 to 4: row 0 is the summary, row 5 is one past
    // the end and -1 is no row. None of them may index the results.
    widget.onCellClicked(0, 0);
    widget.onCellClicked(5, 1);
    widget.onCellClicked(-1, 0);
    QCOMPARE(clicked.count(), 0);

    // Emitting the table's own signal also tests its connection to the widget, which the direct
    // calls above bypass. Row 3 is result 2, so 24, 3 and 4 are expected.
    Q_EMIT widget.table()->cellClicked(3, 1);
    QCOMPARE(clicked.count(), 1);
    const PluginFindResult third = makeResults(4).at(2);
    QCOMPARE(clicked.at(0), (QVariantList { third.blockNumber, third.column, third.length }));
}

void TestFindPluginResults::clearLeavesTwoPixels()
{
    PluginFindResultsWidget widget;
    widget.setResults(makeResults(4));
    widget.clearResults();
    // Clearing removes the summary as well, whereas filling with an empty list keeps it as the
    // only row. What is left of the height is the 2 pixels added to the rows.
    QCOMPARE(widget.table()->rowCount(), 0);
    QCOMPARE(widget.results().size(), 0);
    QCOMPARE(widget.minimumHeight(), 2);
    QCOMPARE(widget.maximumHeight(), 2);
    QSignalSpy clicked(&widget, &PluginFindResultsWidget::resultClickedSignal);
    // Row 1 held a match before the clearing; a late click on it must find nothing.
    widget.onCellClicked(1, 0);
    QCOMPARE(clicked.count(), 0);
}

QTEST_MAIN(TestFindPluginResults)
#include "tst_find_pluginresults.moc"
