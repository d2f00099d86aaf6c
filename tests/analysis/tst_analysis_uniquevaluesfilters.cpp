/*
 * Tests how the Unique Values panel sorts its result and turns selected result rows into a column
 * filter. The sorting tests put a UniqueValuesWidget straight onto a loaded table and call its
 * double-click slot. The filter tests use a whole table view: uniqueValuesSelectedColumn() fills
 * the panel, rows are selected in the result table, and a button's slot sends the filter on to the
 * model. That order matters, because rows can be selected only once the panel is filled, and the
 * slot acts on the selection it finds. The filters are then read back from the model, as pattern
 * text or by trying them on single cell texts.
 */
#include "analysis/analysistablemodel.h"
#include "analysis/analysistableview.h"
#include "analysis/uniquevalueswidget.h"
#include "loadedtable.h"
#include "panes/analysispanel/dataanalysispanelwidget.h"
#include "support/testfiles.h"
#include "table/document/filterevaluation.h"
#include "table/view/tabledelegate.h"
#include "table/view/tableview.h"

#include <QAbstractItemModelTester>
#include <QClipboard>
#include <QGuiApplication>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <climits>

namespace {

// The leading blank belongs to the suffix, so a sorted label is the plain text plus one of these
// strings.
const QString up = QStringLiteral(" \u2BC5");
const QString down = QStringLiteral(" \u2BC6");

// A shown table view over a loaded file with one header row, its Unique Values tab made.
struct FilterViewFixture
{
    // Declared first and therefore destroyed last, so the directory with the loaded file outlasts
    // the view.
    QTemporaryDir dir;
    TableModel *model = nullptr;
    TableView view;

    explicit FilterViewFixture(const QByteArray &csv)
    {
        // Set before the model is created and loads its file, because code that reads the variable
        // earlier would miss this directory. The environment is shared by the whole process, so
        // each new fixture replaces the value of the one before.
        qputenv("ZBRX_RUN_ROOT", dir.path().toUtf8());
        const QString path = writeFileIn(dir, QStringLiteral("table.csv"), csv);
        model = new TableModel(true);
        model->loadFile(path, false, EDIT, QStringLiteral(","), QStringLiteral(","), UTF8, RFC_4180,
                        INT_MAX);
        model->setNumHeaderRows(1);
        view.setModel(model);
        view.setItemDelegate(new TableDelegate(&view));
        // panel() goes through the view's analysis panel without a null check, so the panel has to
        // be made here, before a test asks for it.
        view.ensureAnalysisPanel();
    }

    UniqueValuesWidget *panel() const { return view.dataAnalysisPanel()->uniqueValuesWidget(); }

    // Selects the result rows that hold these texts in the first value column.
    void selectValues(const QStringList &values) const
    {
        // Compares display texts in column 0 of the result. A text that is not there selects
        // nothing and raises no error, which is why valueFilters() checks the number of selected
        // rows afterwards. Select adds to the selection, so the old one is cleared first.
        AnalysisTableView *result = panel()->resultTableView();
        AnalysisTableModel *cells = panel()->resultTableModel();
        result->clearSelection();
        for (const QString &value : values) {
            for (int row = 0; row < cells->rowCount(); ++row) {
                if (cells->data(cells->index(row, 0)).toString() == value)
                    result->selectionModel()->select(cells->index(row, 0),
                                                     QItemSelectionModel::Select);
            }
        }
    }
};

// Returns the labels as shown, including a sort arrow, so one comparison covers both the names and
// which column is sorted.
QStringList headerTexts(UniqueValuesWidget &panel)
{
    QStringList labels;
    AnalysisTableModel *result = panel.resultTableModel();
    for (int column = 0; column < result->columnCount(); ++column)
        labels.append(result->headerData(column, Qt::Horizontal).toString());
    return labels;
}

} // namespace

class TestUniqueValuesFilters : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void countSortAlternates();
    void percentAndHistogramSortAlike_data();
    void percentAndHistogramSortAlike();
    void percentTextAfterSort_data();
    void percentTextAfterSort();
    void valueColumnSort_data();
    void valueColumnSort();
    void valueFilters_data();
    void valueFilters();
    void twoColumnsSendNoFilter();
    void aSortedRowFiltersTheValueItShows();
    void removeFilter();
};

void TestUniqueValuesFilters::countSortAlternates()
{
    LoadedTable table;
    QVERIFY(table.load("v\nb\na\na\nc\nc\nc\n"));
    UniqueValuesWidget panel(&table.model, Settings());
    // Attached before the first refresh, so the tester watches the model's signals and indexes
    // through the refreshes and sorts that follow.
    QAbstractItemModelTester tester(panel.resultTableModel());
    panel.refreshColumns({ 0 });
    // The order before sorting is not by count. b occurs once, a twice and c three times, so
    // falling counts would give c, a, b, whereas the panel starts with c, b, a.
    QCOMPARE(columnTexts(panel, 0), QStringList({ "c", "b", "a" }));

    const QStringList ascending { "1", "2", "3" };
    const QStringList descending { "3", "2", "1" };
    const QList<QPair<QStringList, QString>> steps { { ascending, up },
                                                     { descending, down },
                                                     { ascending, up } };
    // The same section is double-clicked three times, so each step depends on the direction the
    // previous one left behind: 1, 2, 3, then 3, 2, 1, then 1, 2, 3 again.
    for (const auto &[counts, arrow] : steps) {
        panel.onHorizontalSectionDoubleClicked(1);
        QCOMPARE(columnTexts(panel, 1), counts);
        QCOMPARE(headerTexts(panel).at(1), QStringLiteral("Count") + arrow);
    }
    // Another column sorts ascending and the first one loses its arrow.
    panel.onHorizontalSectionDoubleClicked(0);
    QCOMPARE(headerTexts(panel),
             QStringList({ QStringLiteral("v") + up, "Count", "Percent", "Histogram" }));
    QCOMPARE(columnTexts(panel, 0), QStringList({ "a", "b", "c" }));
    // A refresh shows the default order with plain labels and keeps the remembered direction.
    panel.onRefreshSameColsButtonClicked();
    QCOMPARE(headerTexts(panel), QStringList({ "v", "Count", "Percent", "Histogram" }));
    // The earlier click on this column sorted it a, b, c. This one therefore goes to descending,
    // although no arrow has been visible since the refresh.
    panel.onHorizontalSectionDoubleClicked(0);
    QCOMPARE(columnTexts(panel, 0), QStringList({ "c", "b", "a" }));
}

void TestUniqueValuesFilters::percentAndHistogramSortAlike_data()
{
    // With one value column the sections are the value at 0, Count at 1, Percent at 2 and
    // Histogram at 3.
    QTest::addColumn<int>("section");
    QTest::newRow("Percent") << 2;
    QTest::newRow("Histogram") << 3;
}

void TestUniqueValuesFilters::percentAndHistogramSortAlike()
{
    QFETCH(int, section);
    LoadedTable table;
    QVERIFY(table.load("v\nb\na\na\nc\nc\nc\n"));
    UniqueValuesWidget panel(&table.model, Settings());
    panel.refreshColumns({ 0 });
    panel.onHorizontalSectionDoubleClicked(section);
    // Both columns order rows by their share, so b with 1 of 6 comes first and c with 3 of 6 last.
    QCOMPARE(columnTexts(panel, 0), QStringList({ "b", "a", "c" }));
    QVERIFY(headerTexts(panel).at(section).endsWith(up));
    panel.onHorizontalSectionDoubleClicked(section);
    QCOMPARE(columnTexts(panel, 0), QStringList({ "c", "a", "b" }));
    AnalysisTableModel *result = panel.resultTableModel();
    // The role is relative to the largest count, not to the total. In the descending order row 0
    // is c with 3 / 3 = 1, and row 2 is b with 1 / 3, although b makes up only a sixth of the
    // rows.
    QCOMPARE(result->data(result->index(0, 3), AnalysisTableModel::PercentRole).toFloat(), 1.0f);
    QCOMPARE(result->data(result->index(2, 3), AnalysisTableModel::PercentRole).toFloat(),
             1.0f / 3.0f);
}

void TestUniqueValuesFilters::percentTextAfterSort_data()
{
    QTest::addColumn<int>("format");
    QTest::addColumn<QString>("fresh");
    QTest::newRow("decimal point") << int(DOT_DECIMAL) << ".";
    QTest::newRow("decimal comma") << int(COMMA_DECIMAL) << ",";
}

void TestUniqueValuesFilters::percentTextAfterSort()
{
    QFETCH(int, format);
    QFETCH(QString, fresh);
    LoadedTable table;
    QVERIFY(table.load("v\na\nb\nb\n"));
    UniqueValuesWidget panel(&table.model, withNumberFormat(format));
    panel.refreshColumns({ 0 });
    // Row 1 of the fresh result is a, one of three rows, so its percentage starts with 33 followed
    // by the separator of the chosen number format.
    QVERIFY(text(panel, 1, 2).startsWith(QStringLiteral("33") + fresh));
    panel.onHorizontalSectionDoubleClicked(1);
    // After a sort the texts use a decimal point and six significant digits in both formats, also
    // where the fresh text had a comma. Sorting by count puts a with 33.3333 ahead of b with
    // 66.6667.
    QCOMPARE(columnTexts(panel, 2), QStringList({ "33.3333", "66.6667" }));
}

void TestUniqueValuesFilters::valueColumnSort_data()
{
    QTest::addColumn<bool>("caseSensitive");
    QTest::addColumn<int>("clicks");
    QTest::addColumn<QStringList>("expected");
    QTest::newRow("ascending puts the empty value last")
        << true << 1 << QStringList { "a", "b", "" };
    QTest::newRow("descending puts it first") << true << 2 << QStringList { "", "b", "a" };
}

void TestUniqueValuesFilters::valueColumnSort()
{
    QFETCH(bool, caseSensitive);
    QFETCH(int, clicks);
    QFETCH(QStringList, expected);
    LoadedTable table;
    // The quoted empty field gives the column an explicit empty value, whose place in the order is
    // what the data rows pin down.
    QVERIFY(table.load("v\nb\n\"\"\na\n"));
    Settings settings;
    // Written before the panel is made, because the panel receives the settings through its
    // constructor.
    settings.setValue(CASE_SENSITIVE_SORTING_SETTING, caseSensitive);
    UniqueValuesWidget panel(&table.model, settings);
    panel.refreshColumns({ 0 });
    for (int i = 0; i < clicks; ++i)
        panel.onHorizontalSectionDoubleClicked(0);
    QCOMPARE(columnTexts(panel, 0), expected);
}

// An empty pattern means the exact text is not compared and only the outcome on passing and
// failing cells counts. The cells to try may be absent from the CSV, which allows near misses such
// as another case or an extra blank.
void TestUniqueValuesFilters::valueFilters_data()
{
    QTest::addColumn<QByteArray>("csv");
    QTest::addColumn<QStringList>("selected");
    QTest::addColumn<bool>("keep");
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<QStringList>("passing");
    QTest::addColumn<QStringList>("failing");

    QTest::newRow("pattern character escaped")
        << QByteArray("v\na-b\nab\n") << QStringList { "a-b" } << true << "/c a\\-b"
        << QStringList { "a-b" } << QStringList { "ab", "a", "b" };
    // An unescaped | separates alternatives, so without the backslash this pattern would also
    // accept a plain 50% or 60%.
    QTest::newRow("separator escaped")
        << QByteArray("v\n50%|60%\n50%\n") << QStringList { "50%|60%" } << true << "/c 50%\\|60%"
        << QStringList { "50%|60%" } << QStringList { "50%", "60%" };
    QTest::newRow("two values in")
        << QByteArray("v\nred\ngreen\nblue\n") << QStringList { "red", "blue" } << true
        << "/c red|blue" << QStringList { "red", "blue" } << QStringList { "green", "Red" };
    // Keeping joins the values with |, since a cell needs to match just one. Removing negates each
    // and joins them with &, since a cell has to differ from all of them.
    QTest::newRow("two values out")
        << QByteArray("v\nred\ngreen\nblue\n") << QStringList { "red", "blue" } << false
        << "/c !red&!blue" << QStringList { "green" } << QStringList { "red", "blue" };
    QTest::newRow("a leading blank keeps only its own cells")
        << QByteArray("v\n\" a\"\na\n") << QStringList { " a" } << true << QString()
        << QStringList { " a" } << QStringList { "a", "  a", " a ", "" };
    QTest::newRow("the empty value keeps only empty cells")
        << QByteArray("v\n\"\"\na\n\" \"\n") << QStringList { "" } << true << QString()
        << QStringList { "" } << QStringList { "a", " " };
    QTest::newRow("the empty value out removes only empty cells")
        << QByteArray("v\n\"\"\na\n\" \"\n") << QStringList { "" } << false << QString()
        << QStringList { "a", " " } << QStringList { "" };
    // The value itself starts like the /c option that the generated patterns carry. It has to be
    // matched as text, so x alone must fail, and so must the form with a backslash in front.
    QTest::newRow("a value that reads as an option prefix")
        << QByteArray("v\n/c x\nx\n/c  x\n") << QStringList { "/c x" } << true << QString()
        << QStringList { "/c x" } << QStringList { "x", "/c  x", "\\/c x" };
    // After C++ unescaping the cell is a\b and the pattern /c !a\\b: the backslash is doubled to
    // stand for itself.
    QTest::newRow("a backslash stays literal")
        << QByteArray("v\na\\b\nab\n") << QStringList { "a\\b" } << false << "/c !a\\\\b"
        << QStringList { "ab", "a/b" } << QStringList { "a\\b" };
    // Passing a shows that the blank in " a" is not trimmed away, and passing b shows that b-c is
    // taken as one text.
    QTest::newRow("a blank value next to a plain one")
        << QByteArray("v\n\" a\"\nb-c\nd\n") << QStringList { " a", "b-c" } << false << QString()
        << QStringList { "d", "a", "b" } << QStringList { " a", "b-c" };
}

void TestUniqueValuesFilters::valueFilters()
{
    QFETCH(QByteArray, csv);
    QFETCH(QStringList, selected);
    QFETCH(bool, keep);
    QFETCH(QString, pattern);
    QFETCH(QStringList, passing);
    QFETCH(QStringList, failing);
    FilterViewFixture f(csv);
    f.view.uniqueValuesSelectedColumn();
    f.selectValues(selected);
    // Guards the rest of the test: a value missing from the result would otherwise lead to a
    // filter for fewer values than the row lists.
    QCOMPARE(f.panel()->resultTableView()->selectedRows().size(), selected.size());
    if (keep)
        f.panel()->onFilterInSelValsButtonClicked();
    else
        f.panel()->onFilterOutSelValsButtonClicked();

    const std::vector<FilterData> filters = f.model->getFilters();
    // However many values are selected, they end up in a single filter on column 0.
    QCOMPARE(filters.size(), std::size_t(1));
    const FilterData &filter = filters.front();
    QCOMPARE(filter.location.type, RangeType::Column);
    QCOMPARE(filter.location.startCol, 0);
    if (!pattern.isEmpty())
        QCOMPARE(filter.pattern, pattern);
    QVERIFY(filter.caseSensitive);
    for (const QString &cell : passing)
        QVERIFY2(FilterEvaluation::filterAcceptsText(filter, cell), qPrintable(cell));
    for (const QString &cell : failing)
        QVERIFY2(!FilterEvaluation::filterAcceptsText(filter, cell), qPrintable(cell));
}

void TestUniqueValuesFilters::twoColumnsSendNoFilter()
{
    // One filter per column would let (x, 2) pass with (x, 1) and (y, 2) selected.
    FilterViewFixture f("p,q\nx,1\ny,2\nx,2\nz,3\n");
    f.model->setSelection({ Range(0, 0, 1), Range(0, 1, 1) }, true, false);
    f.view.uniqueValuesSelectedColumn();
    UniqueValuesWidget *panel = f.panel();
    // Confirms that both columns reached the panel; with just one, the checks below would be
    // testing the wrong situation.
    QCOMPARE(panel->lastColumns(), std::vector<int>({ 0, 1 }));
    QSignalSpy sent(panel, &UniqueValuesWidget::includeFilterInListSignal);
    AnalysisTableModel *cells = panel->resultTableModel();
    AnalysisTableView *result = panel->resultTableView();
    result->clearSelection();
    for (int row = 0; row < cells->rowCount(); ++row) {
        // Joining the two cells gives x1, y2, x2 and z3, which identifies each row by a single
        // text.
        const QString tuple = cells->data(cells->index(row, 0)).toString()
            + cells->data(cells->index(row, 1)).toString();
        if (tuple == QStringLiteral("x1") || tuple == QStringLiteral("y2"))
            result->selectionModel()->select(cells->index(row, 0), QItemSelectionModel::Select);
    }
    for (const QString &name :
         { QStringLiteral("Selected Values In"), QStringLiteral("Selected Values Out") }) {
        QPushButton *button = nullptr;
        // The buttons are looked up by their visible text, so changing a label makes the QVERIFY
        // on the pointer fail.
        for (QPushButton *candidate : panel->findChildren<QPushButton *>()) {
            if (candidate->text() == name)
                button = candidate;
        }
        QVERIFY(button);
        QVERIFY(!button->isEnabled());
        QVERIFY(!button->toolTip().isEmpty());
    }
    // Calling the slots directly goes past the disabled buttons, so the slots themselves have to
    // refuse a result of two columns.
    panel->onFilterInSelValsButtonClicked();
    panel->onFilterOutSelValsButtonClicked();
    QCOMPARE(sent.count(), 0);
    QVERIFY(f.model->getFilters().empty());
    // A result of one column filters again.
    panel->refreshColumns({ 0 });
    // The four pairs shrink to the three values x, y and z. The macro keeps processing events
    // until the count fits or its timeout ends, and only then is a row selected.
    QTRY_COMPARE(cells->rowCount(), 3);
    result->selectionModel()->select(cells->index(0, 0), QItemSelectionModel::Select);
    panel->onFilterInSelValsButtonClicked();
    QCOMPARE(sent.count(), 1);
}

// A selection keeps its rows' positions through a sort, as before it; what it filters and
// copies is what those rows show now.
void TestUniqueValuesFilters::aSortedRowFiltersTheValueItShows()
{
    FilterViewFixture f("v\nb\na\na\nc\nc\nc\n");
    f.view.uniqueValuesSelectedColumn();
    UniqueValuesWidget *panel = f.panel();
    AnalysisTableModel *cells = panel->resultTableModel();
    AnalysisTableView *result = panel->resultTableView();
    // Row 0 shows c before the sort. Sorting by count, ascending, moves b there, so the selected
    // position stays 0 while the value under it changes from c to b.
    QCOMPARE(cells->data(cells->index(0, 0)).toString(), QStringLiteral("c"));
    result->selectionModel()->select(cells->index(0, 0), QItemSelectionModel::Select);
    panel->onHorizontalSectionDoubleClicked(1);
    QCOMPARE(result->selectedRows(), QList<int>({ 0 }));
    panel->copySelection();
    // Copying and filtering have to agree on b; c in either place would mean the text from before
    // the sort was used.
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("b"));
    panel->onFilterInSelValsButtonClicked();
    const std::vector<FilterData> filters = f.model->getFilters();
    QCOMPARE(filters.size(), std::size_t(1));
    QCOMPARE(filters.front().pattern, QStringLiteral("/c b"));
}

void TestUniqueValuesFilters::removeFilter()
{
    FilterViewFixture f("v\na\nb\n");
    UniqueValuesWidget *panel = f.panel();
    QSignalSpy removed(panel, &UniqueValuesWidget::removeFilterSignal);
    // The panel has not been filled with a column yet, so there is nothing to remove a filter from
    // and no signal may go out.
    panel->onRemoveFilterButtonClicked();
    QCOMPARE(removed.count(), 0);

    f.view.uniqueValuesSelectedColumn();
    f.selectValues({ "a" });
    panel->onFilterInSelValsButtonClicked();
    // Makes sure a filter exists first, so that the empty list at the end is the work of the
    // removal.
    QCOMPARE(f.model->getFilters().size(), std::size_t(1));
    panel->onRemoveFilterButtonClicked();
    QCOMPARE(removed.count(), 1);
    // The signal names the column as a Range, and the view has to act on it: the last check looks
    // at the model, not just at the signal.
    const Range range = removed.at(0).at(0).value<Range>();
    QCOMPARE(range.type, RangeType::Column);
    QCOMPARE(range.indexType, 1);
    QVERIFY(f.model->getFilters().empty());
}

QTEST_MAIN(TestUniqueValuesFilters)
#include "tst_analysis_uniquevaluesfilters.moc"
