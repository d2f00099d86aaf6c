/*
 * Exercises the pivot form's left, top and data lists, its switches and its measure boxes. Each
 * test starts from a fresh form with A and B on the left, C on top, D and E as data and Sum as the
 * measure. It then changes the form through calls or clicks and checks the names in the lists, the
 * configuration read back and, through SignalLog, which signals came and in what order. The form
 * works on the model of the loaded table, so the table is created before it and destroyed after
 * it.
 */
#include "analysis/pivottablecontrolswidget.h"
#include "loadedtable.h"
#include "pivotresult.h"
#include "ui/columnlisttablewidget.h"
#include "ui/deletebutton.h"
#include "ui/togglebutton.h"

#include <QCheckBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

namespace {

using Kind = PivotTableControlsWidget::ListKind;
using Columns = std::vector<std::int32_t>;

// One-letter names in alphabetical order tie a name to its column index: A is 0 and E is 4.
const QByteArray table = "A,B,C,D,E\n1,2,3,4,5\n";

// Every signal of the form in the order it came, by name.
struct SignalLog
{
    QStringList names;

    // The form is the context object, so the connections last as long as the form and not the log.
    // The lambdas hold this, so a log must not be copied or moved and must be alive whenever the
    // form emits.
    explicit SignalLog(PivotTableControlsWidget &form)
    {
        QObject::connect(&form, &PivotTableControlsWidget::colsChangedSignal, &form,
                         [this] { names << QStringLiteral("cols"); });
        QObject::connect(&form, &PivotTableControlsWidget::configChangedSignal, &form,
                         [this] { names << QStringLiteral("config"); });
        QObject::connect(&form, &PivotTableControlsWidget::clearSignal, &form,
                         [this] { names << QStringLiteral("clear"); });
        QObject::connect(&form, &PivotTableControlsWidget::grandTotalToggledSignal, &form,
                         [this](bool) { names << QStringLiteral("grand"); });
        QObject::connect(&form, &PivotTableControlsWidget::thousandsSeparatorsToggledSignal, &form,
                         [this](bool) { names << QStringLiteral("separators"); });
        // The row becomes part of the text, which lets a test check it together with the order.
        QObject::connect(&form, &PivotTableControlsWidget::itemEnabledChangedSignal, &form,
                         [this](int row) { names << QStringLiteral("enabled %1").arg(row); });
        QObject::connect(&form, &PivotTableControlsWidget::itemDeletedSignal, &form,
                         [this](int row) { names << QStringLiteral("deleted %1").arg(row); });
    }
};

// In a list row, column 0 holds the check box, column 1 the name and column 2 the delete button.
// The result is null if the row does not exist, and callers use it unchecked, so they must pass a
// present row.
QCheckBox *enableBox(PivotTableControlsWidget &form, Kind kind, int row)
{
    return qobject_cast<QCheckBox *>(form.list(kind)->cellWidget(row, 0));
}

} // namespace

class TestPivotControls : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Qt Test runs init() and cleanup() around each test, and around each data row of a
    // data-driven one, so no row sees the changes of another.
    void init();
    void cleanup();
    void uncheckedRowsLeaveTheConfiguration();
    void setConfigRoundTrip();
    void moveListRow_data();
    void moveListRow();
    void drops_data();
    void drops();
    void dropFromAnotherTablesForm();
    void swapLeftAndTop();
    void clearDataEmitsOnlyClear();
    void switchesSignalInOrder();
    void rowBoxesReportTheirCurrentRow();

private:
    // Declared before the form, so that the form, which was given a pointer to this table's model,
    // is destroyed first even without cleanup().
    std::unique_ptr<LoadedTable> source;
    std::unique_ptr<PivotTableControlsWidget> form;
};

void TestPivotControls::init()
{
    source = std::make_unique<LoadedTable>();
    QVERIFY(source->load(table));
    form = std::make_unique<PivotTableControlsWidget>(&source->model);
    form->setConfig(pivotRequest({ 0, 1 }, { 2 }, { 3, 4 }, { PivotTableDataType::Sum }, false));
}

void TestPivotControls::cleanup()
{
    // Form first, for the same reason: its model belongs to the table.
    form.reset();
    source.reset();
}

void TestPivotControls::uncheckedRowsLeaveTheConfiguration()
{
    enableBox(*form, Kind::LeftList, 0)->setChecked(false);
    enableBox(*form, Kind::DataList, 0)->setChecked(false);
    // A and D are switched off. They stay in their lists but leave the configuration, which keeps
    // B, C and E with the table indexes 1, 2 and 4.
    const PivotTableConfig config = form->getConfig();
    QCOMPARE(form->listNames(Kind::LeftList), QStringList({ "A", "B" }));
    QCOMPARE(config.leftHeaderCols, Columns({ 1 }));
    QCOMPARE(config.topHeaderCols, Columns({ 2 }));
    QCOMPARE(config.dataCols, Columns({ 4 }));
    // Model columns number the enabled columns from 0 through left, top and data in turn, so B, C
    // and E get 0, 1 and 2 without gaps for the disabled ones.
    QCOMPARE(config.leftHeaderModelCols, Columns({ 0 }));
    QCOMPARE(config.topHeaderModelCols, Columns({ 1 }));
    QCOMPARE(config.dataModelCols, Columns({ 2 }));
}

void TestPivotControls::setConfigRoundTrip()
{
    QSignalSpy changes(form.get(), &PivotTableControlsWidget::configChangedSignal);
    PivotTableConfig wanted = pivotRequest(
        { 4 }, { 0, 2 }, { 1 }, { PivotTableDataType::Mean, PivotTableDataType::StdDev }, true);
    form->setConfig(wanted);
    // Loading a configuration is silent, so a panel can restore one without being told of a
    // change.
    QCOMPARE(changes.count(), 0);
    PivotTableConfig config = form->getConfig();
    // The switch, untouched by setConfig, decides the grand total.
    QVERIFY(!config.showGrandTotal);
    form->setGrandTotal(true);
    QCOMPARE(changes.count(), 0);
    config = form->getConfig();
    // getConfig() returns the model columns filled in, so the expected value needs them too before
    // the two can be equal.
    wanted.fillModelCols();
    QCOMPARE(config, wanted);
    QCOMPARE(form->listNames(Kind::TopList), QStringList({ "A", "C" }));
}

void TestPivotControls::moveListRow_data()
{
    // The lists are given as numbers that are cast to ListKind: 0 is the left list and 1 the top
    // list.
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("sourceRow");
    QTest::addColumn<int>("to");
    QTest::addColumn<int>("destinationRow");
    QTest::addColumn<QStringList>("left");
    QTest::addColumn<QStringList>("top");
    QTest::addColumn<int>("moves");
    // A destination of -1 appends to the list.
    QTest::newRow("below the last row of another list")
        << 0 << 0 << 1 << -1 << QStringList { "B" } << QStringList { "C", "A" } << 1;
    // Nothing moves, so no signal is expected either.
    QTest::newRow("onto its own position")
        << 0 << 1 << 0 << 1 << QStringList { "A", "B" } << QStringList { "C" } << 0;
    // The destination counts rows as they were before the move. Taking A out of row 0 shifts the
    // later rows up by one, so position 2 becomes row 1 and A ends up below B.
    QTest::newRow("down within a list lands above the target")
        << 0 << 0 << 0 << 2 << QStringList { "B", "A" } << QStringList { "C" } << 1;
    QTest::newRow("up within a list")
        << 0 << 1 << 0 << 0 << QStringList { "B", "A" } << QStringList { "C" } << 1;
    QTest::newRow("to the top of another list")
        << 1 << 0 << 0 << 0 << QStringList { "C", "A", "B" } << QStringList {} << 1;
    // 99 is treated as the end of the list, so C lands after B.
    QTest::newRow("past the end clamps")
        << 1 << 0 << 0 << 99 << QStringList { "A", "B", "C" } << QStringList {} << 1;
}

void TestPivotControls::moveListRow()
{
    QFETCH(int, from);
    QFETCH(int, sourceRow);
    QFETCH(int, to);
    QFETCH(int, destinationRow);
    QFETCH(QStringList, left);
    QFETCH(QStringList, top);
    QFETCH(int, moves);
    // A disabled row stays disabled wherever it goes.
    enableBox(*form, Kind(from), sourceRow)->setChecked(false);
    // The log starts after the box was unchecked, so that signal is not in it.
    SignalLog log(*form);
    form->moveListRow(form->list(Kind(from)), sourceRow, form->list(Kind(to)), destinationRow);
    QCOMPARE(form->listNames(Kind::LeftList), left);
    QCOMPARE(form->listNames(Kind::TopList), top);
    QCOMPARE(log.names.count(QStringLiteral("cols")), moves);
    const PivotTableConfig config = form->getConfig();
    // The two lists hold A, B and C between them. One was disabled, so two must remain enabled
    // after any move.
    QCOMPARE(int(config.leftHeaderCols.size() + config.topHeaderCols.size()), 2);
    // The names keep their column indexes.
    for (const Kind kind : { Kind::LeftList, Kind::TopList }) {
        // The name gives the expected index, C minus A being 2, and it must equal the index stored
        // with the item.
        for (int row = 0; row < form->list(kind)->rowCount(); ++row)
            QCOMPARE(form->list(kind)->item(row, 1)->data(Qt::UserRole).toInt(),
                     int(form->listNames(kind).at(row).at(0).unicode() - u'A'));
    }
}

void TestPivotControls::drops_data()
{
    QTest::addColumn<int>("sourceRow");
    QTest::addColumn<bool>("belowTheRows");
    QTest::addColumn<bool>("moved");
    QTest::addColumn<QStringList>("data");
    // A drop on D inserts above it, and a drop below the rows appends.
    QTest::newRow("onto the first row") << 0 << false << true << QStringList { "A", "D", "E" };
    QTest::newRow("below the last row") << 1 << true << true << QStringList { "D", "E", "B" };
    // The left list has two rows, so row 5 and row -1 name nothing that could be moved.
    QTest::newRow("a row the source lacks") << 5 << true << false << QStringList { "D", "E" };
    QTest::newRow("a negative row") << -1 << true << false << QStringList { "D", "E" };
}

void TestPivotControls::drops()
{
    QFETCH(int, sourceRow);
    QFETCH(bool, belowTheRows);
    QFETCH(bool, moved);
    QFETCH(QStringList, data);
    form->resize(1120, 125);
    form->show();
    // The drop position is a pixel height in the list, so the rows need their real geometry first.
    QVERIFY(QTest::qWaitForWindowExposed(form.get()));
    ColumnListTableWidget *destination = form->list(Kind::DataList);
    // The bottom line of the viewport must lie below the last row, and the centre of row 0 inside
    // it.
    const double y = belowTheRows
        ? destination->viewport()->height() - 1
        : destination->visualItemRect(destination->item(0, 1)).center().y();
    SignalLog log(*form);
    QCOMPARE(form->dropListRow(form->list(Kind::LeftList), sourceRow, destination, y), moved);
    QCOMPARE(form->listNames(Kind::DataList), data);
    QCOMPARE(log.names.count(QStringLiteral("cols")), moved ? 1 : 0);
}

void TestPivotControls::dropFromAnotherTablesForm()
{
    // This form shares the model with the first one, so a refusal can come only from the list
    // belonging to another form.
    PivotTableControlsWidget other(&source->model);
    other.setConfig(pivotRequest({ 4 }, {}, { 1 }, {}, false));
    SignalLog log(*form);
    SignalLog otherLog(other);
    QVERIFY(!form->dropListRow(other.list(Kind::LeftList), 0, form->list(Kind::DataList), 0));
    QVERIFY(!form->dropListRow(nullptr, 0, form->list(Kind::DataList), 0));
    // A list of this form as destination only: the other form's list is not one of ours.
    QVERIFY(!form->dropListRow(form->list(Kind::LeftList), 0, other.list(Kind::DataList), 0));
    // A refused drop must leave both forms as they were and send no signal from either.
    QCOMPARE(other.listNames(Kind::LeftList), QStringList({ "E" }));
    QCOMPARE(form->listNames(Kind::DataList), QStringList({ "D", "E" }));
    QVERIFY(log.names.isEmpty());
    QVERIFY(otherLog.names.isEmpty());
}

void TestPivotControls::swapLeftAndTop()
{
    // B is unchecked first to show that the state of a row travels with it: B arrives in the top
    // list but not in the configuration.
    enableBox(*form, Kind::LeftList, 1)->setChecked(false);
    SignalLog log(*form);
    form->swapButton()->click();
    QCOMPARE(form->listNames(Kind::LeftList), QStringList({ "C" }));
    QCOMPARE(form->listNames(Kind::TopList), QStringList({ "A", "B" }));
    // The swap is reported once as a whole, without a column signal for the rows it moves.
    QCOMPARE(log.names, QStringList({ "config" }));
    const PivotTableConfig config = form->getConfig();
    QCOMPARE(config.leftHeaderCols, Columns({ 2 }));
    QCOMPARE(config.topHeaderCols, Columns({ 0 }));
}

void TestPivotControls::clearDataEmitsOnlyClear()
{
    SignalLog log(*form);
    form->clearDataButton()->click();
    QCOMPARE(log.names, QStringList({ "clear" }));
    for (const Kind kind : { Kind::LeftList, Kind::TopList, Kind::DataList })
        QCOMPARE(form->list(kind)->rowCount(), 0);
    // Clearing also unchecks Sum, and does so without a configuration signal.
    QVERIFY(form->getConfig().selectedMeasures().empty());
}

void TestPivotControls::switchesSignalInOrder()
{
    SignalLog log(*form);
    form->grandTotalSwitch()->switchButton->click();
    // The configuration signal comes before the switch's own one, so a listener to the second
    // finds the first already delivered.
    QCOMPARE(log.names, QStringList({ "config", "grand" }));
    QVERIFY(form->getConfig().showGrandTotal);
    log.names.clear();
    form->thousandsSeparatorsSwitch()->switchButton->click();
    // Separators do not count as a change of configuration, unlike the measure box below.
    QCOMPARE(log.names, QStringList({ "separators" }));
    log.names.clear();
    form->measureBox(PivotTableDataType::Median)->click();
    QCOMPARE(log.names, QStringList({ "config" }));
    QVERIFY(form->getConfig().showMedian);
    // The panel's setters are silent.
    log.names.clear();
    form->setGrandTotal(false);
    form->setUseThousandsSeparators(false);
    QVERIFY(log.names.isEmpty());
    QVERIFY(!form->isGrandTotalChecked());
    QVERIFY(!form->isThousandsSeparatorsChecked());
}

void TestPivotControls::rowBoxesReportTheirCurrentRow()
{
    // Moved first, so a connection that kept its row at insertion would report the old one.
    form->moveListRow(form->list(Kind::DataList), 1, form->list(Kind::DataList), 0);
    SignalLog log(*form);
    // After the move the list reads E, D, so row 0 is E, which stood in row 1 when it was
    // inserted.
    enableBox(*form, Kind::DataList, 0)->click();
    auto *remove = qobject_cast<DeleteButton *>(form->list(Kind::DataList)->cellWidget(0, 2));
    QVERIFY(remove);
    remove->click();
    // Deleting E is reported with its current row and without a column or configuration signal.
    QCOMPARE(log.names, QStringList({ "enabled 0", "deleted 0" }));
    QCOMPARE(form->listNames(Kind::DataList), QStringList({ "D" }));
}

QTEST_MAIN(TestPivotControls)
#include "tst_analysis_pivotcontrols.moc"
