/*
 * Checks how TableView fits column widths and row heights: which cells are sampled, how limits,
 * margin and grid shape a size, when a fit is held back and what a cancelled one leaves behind.
 * Tests build a SizingFixture from CSV bytes and compare the sizes with fixed numbers, with the
 * delegate's own hint or with one another. Helpers replace the static clock behind the progress
 * checks and answer the large-file question, and their destructors take the replacement out again.
 * The pool tests at the end hold the measure of whole tables against computeAutoFitColumnWidth(),
 * column by column.
 */
#include "headerfreeze.h"
#include "sizingfixture.h"

#include "table/document/jobgate.h"
#include "table/view/columnfitmeasure.h"
#include "table/view/frozentableview.h"
#include "ui/msgbox.h"

#include <QCheckBox>
#include <QFontMetrics>
#include <QSignalSpy>
#include <QStyleOptionViewItem>

#include <optional>

namespace {

// Every check of the 100 ms is due: each reading is a second after the last.
class DueClock
{
public:
    // The clock is static in TableView and the lambda captures this, so the object must stay at
    // its address and outlive the fits that read it. The readings are 1000, 2000, 3000 and so on.
    DueClock()
    {
        TableView::setAutoFitClock([this] { return now += 1000; });
    }
    // Leaving the lambda in place would have a later fit call into a destroyed object.
    ~DueClock() { TableView::setAutoFitClock({}); }

private:
    qint64 now = 0;
};

// No check of the 100 ms is ever due: the fit never reports.
class StillClock
{
public:
    StillClock()
    {
        TableView::setAutoFitClock([] { return qint64(0); });
    }
    ~StillClock() { TableView::setAutoFitClock({}); }
};

// How often a widget was disabled or enabled.
class EnabledChangeCounter : public QObject
{
public:
    // The widget is not owned. Qt drops an event filter when the filter object is destroyed, so
    // the counter may go before the widget.
    explicit EnabledChangeCounter(QWidget *widget) { widget->installEventFilter(this); }
    int changes = 0;

protected:
    // Disabling and enabling again counts as 2. Returning false passes the event on, so counting
    // does not change what the widget does.
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::EnabledChange)
            ++changes;
        return false;
    }
};

// Question answered and check box state: with the seam, the observer ticks the box.
class ScriptedQuestion
{
public:
    // Opens the message box seam with one prepared answer. tick is captured by value because the
    // observer runs after the constructor has returned.
    ScriptedQuestion(QMessageBox::StandardButton answer, bool tick)
    {
        MsgBox::enableTestSeam({ answer }, [tick](MsgBox &box) {
            if (box.checkBox())
                box.checkBox()->setChecked(tick);
        });
    }
    ~ScriptedQuestion() { MsgBox::disableTestSeam(); }
};

// Reference width for one cell. The qualified call skips virtual dispatch, so an override of
// sizeHint() in the fixture's delegate is not run and cannot add to its count of hints.
int delegateWidth(SizingFixture &f, int row, int col)
{
    QStyleOptionViewItem option;
    option.initFrom(&f.view);
    option.font = f.view.font();
    option.features |= QStyleOptionViewItem::HasDisplay;
    option.text = f.model->data(f.model->index(row, col)).toString();
    return f.delegate->TableDelegate::sizeHint(option, f.model->index(row, col)).width();
}

// Builds a CSV of two columns with the given cells in column 0 and x in column 1: a and b give
// "a,x\nb,x\n". Cells are not quoted here, so they must bring their own quotes if they hold a
// comma or a line break.
QByteArray column(const QList<QByteArray> &cells)
{
    QByteArray csv;
    for (const QByteArray &cell : cells)
        csv += cell + ",x\n";
    return csv;
}

} // namespace

class TestTableViewAutoFit : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void emptyColumnGetsDefaultPlusMargin();
    void estimateBeyondMaximumStopsWithoutMeasuring();
    void longestLineDecides();
    void headerRowsWiderThanData();
    void gridAddsOnePixel();
    void negativeLimitsRemoveClamps();
    void sampledRows_data();
    void sampledRows();
    void identicalTextsMeasuredOnce();
    void wrappedRowFollowsColumnWidth();
    void emptyRowGetsDefaultUnclamped();
    void largeFileQuestion_data();
    void largeFileQuestion();
    void cancelledRowAutoFitSwitchLeavesEverything();
    void cancelledWholeTableFitRestoresSizes_data();
    void cancelledWholeTableFitRestoresSizes();
    void windowsDisabledOnlyOnceTheFitReports_data();
    void windowsDisabledOnlyOnceTheFitReports();
    void fitWaitsForFirstSettings();
    void fitWaitsForOpenGate();
    void targetedFitUsesOnlyListedColumns();
    void openSequenceRunsOneColumnFit();
    void wholeTableFitResizesFrozenPanes();
    void headerColumnsRefitOnlyWithHighlightedHeaderRows_data();
    void headerColumnsRefitOnlyWithHighlightedHeaderRows();
    void poolMeasureEqualsTheViewsMeasure_data();
    void poolMeasureEqualsTheViewsMeasure();
    void wholeTableFitOfManyColumnsMeasuresEachAsTheView();
};

void TestTableViewAutoFit::emptyColumnGetsDefaultPlusMargin()
{
    SizingFixture f("a,,c\nb,,d\n");
    QVERIFY(f.exposed);
    // An empty column gets the default width plus the margin: 80 + 12 = 92.
    QCOMPARE(f.view.computeAutoFitColumnWidth(1, 500, -1), 92);
    // A buffer column beyond the data is empty too.
    f.view.setNumBufferCols(2);
    QCOMPARE(f.model->columnCount(), 5);
    QCOMPARE(f.view.computeAutoFitColumnWidth(f.model->columnCount() - 1, 500, -1), 92);
    f.view.minColumnWidthForAutoFit = 100;
    // The minimum is applied after the margin: 92 is raised to 100, not to 112.
    QCOMPARE(f.view.computeAutoFitColumnWidth(1, 500, -1), 100);
}

void TestTableViewAutoFit::estimateBeyondMaximumStopsWithoutMeasuring()
{
    SizingFixture f(column({ "a", QByteArray(200, 'm'), "b" }));
    // At 8 pixels a character, 200 characters are estimated at 1600, twice the maximum of 800. The
    // maximum is then the answer and the delegate is not asked at all.
    f.view.setAverageCharWidth(8);
    f.delegate->hints = 0;
    bool allEmpty = true;
    QCOMPARE(f.view.measureColumnContentWidth(0, 500, 80, 800, allEmpty, -1), 800);
    QCOMPARE(f.delegate->hints, 0);
    // The margin does not go on top of the maximum: the full computation ends at 800 too, not at
    // 812.
    QCOMPARE(f.view.computeAutoFitColumnWidth(0, 500, -1), 800);
}

void TestTableViewAutoFit::longestLineDecides()
{
    const QByteArray line(30, 'n');
    SizingFixture f("\"" + line + "\n" + QByteArray(10, 'n') + "\n" + QByteArray(10, 'n') + "\",x\n"
                    + line + ",x\n");
    // The longest line is estimated at 30 * 8 = 240. All 50 letters and the two line breaks would
    // come to 52 * 8 = 416.
    f.view.setAverageCharWidth(8);
    // Fifty characters in all would pass the 400 of the maximum; thirty in the longest line do
    // not, so the delegate measures.
    bool allEmpty = true;
    const int width = f.view.measureColumnContentWidth(0, 500, 80, 400, allEmpty, -1);
    QVERIFY(width < 400);
    // allEmpty goes in as true, and text in the column must clear it.
    QVERIFY(!allEmpty);
    QVERIFY(f.delegate->hints > 0);
}

void TestTableViewAutoFit::headerRowsWiderThanData()
{
    SizingFixture f(column({ QByteArray(40, 'H'), "a", "b" }), 1);
    // The grid is off so that its extra pixel stays out of the sum below.
    f.view.setShowGrid(false);
    const int header = delegateWidth(f, 0, 0);
    // The long text stands only in the header row, so this width shows that header rows are
    // measured along with the data.
    QCOMPARE(f.view.computeAutoFitColumnWidth(0, 500, -1), header + 12);
}

void TestTableViewAutoFit::gridAddsOnePixel()
{
    SizingFixture f(column({ QByteArray(20, 'w'), "a" }));
    f.view.setShowGrid(false);
    const int without = f.view.computeAutoFitColumnWidth(0, 500, -1);
    f.view.setShowGrid(true);
    QCOMPARE(f.view.computeAutoFitColumnWidth(0, 500, -1), without + 1);
    // Ties both widths to the delegate: its hint plus 12 without the grid, plus 13 with it.
    QCOMPARE(without, delegateWidth(f, 0, 0) + 12);
}

void TestTableViewAutoFit::negativeLimitsRemoveClamps()
{
    SizingFixture f(column({ QByteArray(300, 'w') }) + ",\n");
    f.view.setAverageCharWidth(8);
    // -1 removes the upper limit, so 300 letters, estimated at 2400 pixels, may pass the usual
    // 800.
    f.view.maxColumnWidthForAutoFit = -1;
    QVERIFY(f.view.computeAutoFitColumnWidth(0, 500, -1) > 800);
    f.view.defaultColumnWidth = 5;
    // Column 2 lies beyond the two data columns and counts as empty: 5 + 12 = 17, which the
    // minimum raises to 24. Once the minimum is -1, the 17 stays.
    QCOMPARE(f.view.computeAutoFitColumnWidth(2, 500, -1), 24);
    f.view.minColumnWidthForAutoFit = -1;
    QCOMPARE(f.view.computeAutoFitColumnWidth(2, 500, -1), 17);
}

void TestTableViewAutoFit::sampledRows_data()
{
    // longRow holds the only long text and sampled tells whether the fit must see it. A
    // requiredRow of -1 asks for no extra row.
    QTest::addColumn<int>("longRow");
    QTest::addColumn<int>("precision");
    QTest::addColumn<int>("requiredRow");
    QTest::addColumn<bool>("sampled");
    // 1,000 rows: the head is 0..80, the tail 980..999, one spread row is 81, two are 81 and 530.
    QTest::newRow("last head row") << 80 << 1 << -1 << true;
    QTest::newRow("first tail row") << 980 << 1 << -1 << true;
    QTest::newRow("before the tail") << 979 << 1 << -1 << false;
    QTest::newRow("the one spread row") << 81 << 1 << -1 << true;
    // The spread rows divide the 899 rows between head and tail: 899 / 2 = 449 with the fraction
    // dropped, so the second is 81 + 449 = 530.
    QTest::newRow("second spread row") << 530 << 2 << -1 << true;
    QTest::newRow("between spread rows") << 500 << 2 << -1 << false;
    // Row 500 is missed in the case above; naming it as required adds it to the sample.
    QTest::newRow("the required row") << 500 << 2 << 500 << true;
    // Row 5000 does not exist, so it must add nothing, and the long text in row 500 stays unseen.
    QTest::newRow("required row beyond the data") << 500 << 2 << 5000 << false;
}

void TestTableViewAutoFit::sampledRows()
{
    QFETCH(int, longRow);
    QFETCH(int, precision);
    QFETCH(int, requiredRow);
    QFETCH(bool, sampled);
    // One long text among 999 short ones turns the choice of rows into something visible: the
    // width passes 100 only if longRow was sampled.
    QList<QByteArray> cells;
    for (int i = 0; i < 1000; ++i)
        cells.append(i == longRow ? QByteArray(50, 'w') : QByteArray("s"));
    SizingFixture f(column(cells));
    // Single letters need a few dozen pixels; the long text needs hundreds.
    const int width = f.view.computeAutoFitColumnWidth(0, precision, requiredRow);
    QCOMPARE(width > 100, sampled);
}

void TestTableViewAutoFit::identicalTextsMeasuredOnce()
{
    QList<QByteArray> same(300, "same text");
    SizingFixture f(column(same));
    f.delegate->hints = 0;
    f.view.computeAutoFitColumnWidth(0, 500, -1);
    // 300 rows with the same text cost a single size hint.
    QCOMPARE(f.delegate->hints, 1);

    QList<QByteArray> distinct;
    for (int i = 0; i < 300; ++i)
        distinct.append("text " + QByteArray::number(i));
    SizingFixture g(column(distinct));
    g.delegate->hints = 0;
    g.view.computeAutoFitColumnWidth(0, 500, -1);
    // 300 different texts cost only five hints, so the number of delegate calls does not grow with
    // the number of distinct texts.
    QCOMPARE(g.delegate->hints, 5);
}

void TestTableViewAutoFit::wrappedRowFollowsColumnWidth()
{
    const QString text = QStringLiteral("words that wrap ").repeated(10).trimmed();
    SizingFixture f(text.toUtf8() + ",x\n");
    f.view.autoFitRowHeight = true;
    const QFontMetrics metrics(f.model->tableFont);
    // Reference height from Qt's own word wrap: 8 pixels are taken from the column width before
    // wrapping and 8 are added to the height. At a width of 400 the text is wrapped at 392.
    auto expected = [&](int width) {
        const QRect bounds(0, 0, width - 8, 0);
        return metrics.boundingRect(bounds, Qt::AlignLeft | Qt::TextWordWrap, text).height() + 8;
    };
    f.view.setColumnWidth(0, 400);
    // The height follows the current column width, so the width is set before each call. The lower
    // bound of 24 shows here, the upper bound of 240 in the next check.
    QCOMPARE(f.view.computeAutoFitRowHeight(0), std::max(24, expected(400)));
    f.view.setColumnWidth(0, 60);
    const int narrow = f.view.computeAutoFitRowHeight(0);
    QCOMPARE(narrow, std::min(240, expected(60)));
    // The computed height is only returned, not applied, so rowHeight(0) is still the old one.
    QVERIFY(narrow > f.view.rowHeight(0));
    f.view.setColumnWidth(0, 12);
    // A column of 12 pixels leaves 12 - 8 = 4 for the text. The wrapped height passes the upper
    // bound and ends at 240.
    QCOMPARE(f.view.computeAutoFitRowHeight(0), 240);
}

void TestTableViewAutoFit::emptyRowGetsDefaultUnclamped()
{
    SizingFixture f("a,b\n,\n");
    // 10 is below the bound of 24 for rows with text, so getting 10 back shows that empty rows are
    // not clamped.
    f.view.verticalHeader()->setDefaultSectionSize(10);
    QCOMPARE(f.view.computeAutoFitRowHeight(1), 10);
    // A row index past the end of the model is treated like an empty row.
    QCOMPARE(f.view.computeAutoFitRowHeight(f.model->rowCount() + 3), 10);
}

void TestTableViewAutoFit::largeFileQuestion_data()
{
    QTest::addColumn<int>("rows");
    QTest::addColumn<bool>("suppressed");
    QTest::addColumn<bool>("asked");
    QTest::newRow("10,001 rows") << 10001 << false << true;
    // The limit itself does not ask: 10,000 rows pass silently and one more brings the question.
    QTest::newRow("10,000 rows") << 10000 << false << false;
    QTest::newRow("warnings suppressed") << 10001 << true << false;
}

void TestTableViewAutoFit::largeFileQuestion()
{
    QFETCH(int, rows);
    QFETCH(bool, suppressed);
    QFETCH(bool, asked);
    SizingFixture f(SizingFixture::lines(rows, "a"));
    QCOMPARE(f.model->getVisibleRowCount(), rows);
    f.view.autoFitRowHeight = true;
    // With the column fit off, the expected question names Auto-Fit Row Height alone.
    f.view.autoFitColumnWidth = false;
    // The setting is static and shared by all views, so each case sets it before the check.
    TableView::setSuppressAutoFitWarnings(suppressed);
    QSignalSpy suppress(&f.view, &TableView::suppressAutoFitWarningsChangedSignal);
    {
        ScriptedQuestion question(QMessageBox::Ok, true);
        f.view.warnAutoFitIfLargeFile();
        const QList<MsgBox::Request> requests = MsgBox::takeTestRequests();
        QCOMPARE(requests.size(), asked ? 1 : 0);
        if (asked) {
            QCOMPARE(requests[0].text,
                     QStringLiteral("This file has a lot of rows (10001).\nAuto-Fit Row Height is "
                                    "enabled, so loading will take a while.\nWould you like to "
                                    "disable Auto-Fit Row Height?"));
        }
    }
    // Ok turns the row fit off, and the ticked box suppresses later warnings with one signal.
    // Where nothing was asked, the prepared answer is not used and the row fit stays on.
    QCOMPARE(f.view.autoFitRowHeight, !asked);
    QCOMPARE(suppress.count(), asked ? 1 : 0);
    QCOMPARE(TableView::suppressAutoFitWarnings(), suppressed || asked);
    // The static setting outlives the fixture; true keeps later tests from being asked.
    TableView::setSuppressAutoFitWarnings(true);
}

void TestTableViewAutoFit::cancelledRowAutoFitSwitchLeavesEverything()
{
    QByteArray csv;
    for (int i = 0; i < 50; ++i)
        csv += "some words that wrap in a narrow column,b\n";
    SizingFixture f(csv);
    f.view.setColumnWidth(0, 40);
    // The text wraps in a 40 pixel column, so a completed fit would change this height.
    const int height = f.view.rowHeight(3);
    // The cancel hangs on a progress report. With the real clock, 50 rows could be done before the
    // first report and nothing would be cancelled.
    DueClock clock;
    // The first due check reports progress; the user cancels there.
    QObject::connect(f.model, &TableModel::updateProgressSignal, f.model,
                     [&f] { f.model->requestCellOperationCancel(false, true); });
    QSignalSpy changed(&f.view, &TableView::filePropertiesChangedSignal);
    f.view.setAutoFitRowHeight(true, true);
    // The cancel must take back the whole switch: the flags in view and model, word wrap and row
    // heights. No property change is announced and no progress dialog is left.
    QVERIFY(!f.view.autoFitAccepted);
    QVERIFY(!f.view.autoFitRowHeight);
    QVERIFY(!f.model->autoFitRowHeight);
    QVERIFY(!f.view.wordWrap());
    QCOMPARE(f.view.rowHeight(3), height);
    QCOMPARE(changed.count(), 0);
    QVERIFY(!f.model->progressDialog);
}

void TestTableViewAutoFit::cancelledWholeTableFitRestoresSizes_data()
{
    QTest::addColumn<int>("hiddenRow");
    QTest::newRow("no hidden rows") << -1;
    QTest::newRow("a hidden row") << 7;
}

void TestTableViewAutoFit::cancelledWholeTableFitRestoresSizes()
{
    QFETCH(int, hiddenRow);
    QByteArray csv;
    for (int i = 0; i < 3000; ++i)
        csv += QByteArray::number(i) + "\n";
    SizingFixture f(csv);
    f.view.setColumnWidth(0, 300);
    f.view.setRowHeight(3, 40);
    if (hiddenRow >= 0)
        f.view.setRowHidden(hiddenRow, true);
    // 50 differs from the default of 24 and from the 40 of row 3, so an applied size can be told
    // from a restored one.
    std::vector<int> sizes(std::size_t(f.model->rowCount()), 50);
    DueClock clock;
    // applySectionSizes() runs here inside a cell operation that the caller opens first and closes
    // afterwards.
    f.model->initCellOperation(QStringLiteral("Auto-fitting row heights..."), {}, false, false);
    // Cancelled after the first slice (1,024 sections) has been applied.
    QObject::connect(f.model, &TableModel::updateProgressSignal, f.model,
                     [&f] { f.model->requestCellOperationCancel(false, true); });
    QVERIFY(!f.view.applySectionSizes(sizes, Axis::Row));
    f.model->closeCellOperation();
    // Rows 0 and 3 are in the first slice and had already been set to 50, so they show the way
    // back, row 3 to its own 40. Row 2000 lies beyond that slice.
    QCOMPARE(f.view.rowHeight(0), 24);
    QCOMPARE(f.view.rowHeight(3), 40);
    QCOMPARE(f.view.rowHeight(2000), 24);
    QCOMPARE(f.view.columnWidth(0), 300);
    // Restoring must not reveal the row. A hidden row has a height of 0, so it is shown first to
    // read the 24 it kept.
    if (hiddenRow >= 0) {
        QVERIFY(f.view.isRowHidden(hiddenRow));
        f.view.setRowHidden(hiddenRow, false);
        QCOMPARE(f.view.rowHeight(hiddenRow), 24);
    }
}

void TestTableViewAutoFit::windowsDisabledOnlyOnceTheFitReports_data()
{
    QTest::addColumn<bool>("reports");
    QTest::newRow("a fit done before its first report") << false;
    QTest::newRow("a fit that reports its progress") << true;
}

// Disabling every window costs as much as the widgets of all open tables, so the short fit
// of each table of a multi-file open must not do it.
void TestTableViewAutoFit::windowsDisabledOnlyOnceTheFitReports()
{
    QFETCH(bool, reports);
    SizingFixture f(QByteArray(60, 'w') + "," + QByteArray(30, 'v') + "\n");
    const int before = f.view.columnWidth(0);
    // Both clocks set the same static function, so only one may exist. emplace() constructs it in
    // place, which keeps the address captured by DueClock valid.
    std::optional<DueClock> due;
    std::optional<StillClock> still;
    if (reports)
        due.emplace();
    else
        still.emplace();
    EnabledChangeCounter counter(&f.view);
    QList<bool> enabledAtReport;
    QObject::connect(f.model, &TableModel::updateProgressSignal, f.model,
                     [&] { enabledAtReport.append(f.view.isEnabled()); });
    f.view.resizeColumnsToContents();
    // Shows that the fit ran; without it, a fit that did nothing would also give 0 enabled
    // changes.
    QVERIFY(f.view.columnWidth(0) != before);
    QVERIFY(f.view.isEnabled());
    QVERIFY(!f.model->progressDialog);
    QCOMPARE(counter.changes, reports ? 2 : 0);
    // The measuring reports with every window disabled; applying the sizes then reports too.
    QVERIFY(!enabledAtReport.isEmpty());
    // With the still clock the first report comes from applying the sizes, with the view enabled.
    // With the due clock it comes from the measuring, with the view disabled.
    QCOMPARE(enabledAtReport.constFirst(), !reports);
}

void TestTableViewAutoFit::fitWaitsForFirstSettings()
{
    // A view that never had its settings applied only notes the request.
    QTemporaryDir dir;
    qputenv("ZBRX_RUN_ROOT", dir.path().toUtf8());
    const QString path = writeFileIn(dir, QStringLiteral("t.csv"), QByteArray(60, 'w') + "\n");
    auto *model = new TableModel(true);
    model->loadFile(path, false, EDIT, QStringLiteral(","), QStringLiteral(","), UTF8, RFC_4180,
                    INT_MAX);
    // The view is put together by hand to reach the state before endSettingsPending().
    SizingView view;
    view.setModel(model);
    view.setItemDelegate(new TableDelegate(&view));
    view.setColumnWidth(0, 50);
    view.enforceAutoFitColWidth(true);
    QCOMPARE(view.columnWidth(0), 50);
    // From here on the same request as above changes the width.
    view.endSettingsPending();
    view.enforceAutoFitColWidth(true);
    QVERIFY(view.columnWidth(0) > 50);
}

void TestTableViewAutoFit::fitWaitsForOpenGate()
{
    SizingFixture f(column({ QByteArray(60, 'w') }));
    f.view.setColumnWidth(0, 50);
    {
        // The scope keeps the gate shut until the block ends; neither request may touch the width
        // before that.
        JobGate::Scope shut(f.model->tableData.jobGate());
        f.view.enforceAutoFitColWidths({ 0 });
        f.view.enforceAutoFitColWidth(true);
        QCOMPARE(f.view.columnWidth(0), 50);
    }
    const int fitted = f.view.computeAutoFitColumnWidth(0, 50, -1);
    QVERIFY(fitted > 50);
    // No request follows the block and computing a width does not apply it, so the fit must have
    // come from the gate opening.
    QCOMPARE(f.view.columnWidth(0), fitted);
}

void TestTableViewAutoFit::targetedFitUsesOnlyListedColumns()
{
    SizingFixture f(QByteArray(60, 'w') + "," + QByteArray(60, 'v') + "\n");
    f.view.setColumnWidth(0, 50);
    f.view.setColumnWidth(1, 50);
    // -3 and 400 are not columns of this table. They must be skipped without keeping column 1 from
    // its fit.
    f.view.enforceAutoFitColWidths({ 1, -3, 400 });
    QCOMPARE(f.view.columnWidth(0), 50);
    QVERIFY(f.view.columnWidth(1) > 50);
    // With the column fit switched off, even a listed column keeps its width.
    f.view.autoFitColumnWidth = false;
    f.view.enforceAutoFitColWidths({ 0 });
    QCOMPARE(f.view.columnWidth(0), 50);
}

void TestTableViewAutoFit::openSequenceRunsOneColumnFit()
{
    SizingFixture f(column({ QByteArray(60, 'w') }));
    // A budget of 1 allows one fit of the whole table; -1 further down lifts the limit. The width
    // goes back to 50 between steps so that a fit shows.
    f.view.setColumnAutoFitBudget(1);
    f.view.setColumnWidth(0, 50);
    f.view.enforceAutoFitColWidth(true);
    const int fitted = f.view.columnWidth(0);
    QVERIFY(fitted > 50);
    f.view.setColumnWidth(0, 50);
    f.view.enforceAutoFitColWidth(true);
    f.view.setMaximumColumnWidthForAutoFit(700, false);
    // The budget is spent, so neither the second request nor the new maximum starts a fit.
    QCOMPARE(f.view.columnWidth(0), 50);
    // Targeted fits of edited columns are not part of the budget.
    f.view.enforceAutoFitColWidth(0);
    QCOMPARE(f.view.columnWidth(0), fitted);
    f.view.setColumnWidth(0, 50);
    f.view.setColumnAutoFitBudget(-1);
    f.view.enforceAutoFitColWidth(true);
    QCOMPARE(f.view.columnWidth(0), fitted);
}

void TestTableViewAutoFit::wholeTableFitResizesFrozenPanes()
{
    // The header cell is both wider and taller than a default cell.
    SizingFixture f("\"" + QByteArray(40, 'w') + "\nb\nc\",x\nd,y\n");
    QVERIFY(f.exposed);
    freezeHeaders(f.model, f.view, 1, 1);
    const FrozenTableView *top = f.view.topFrozenPane();
    const FrozenTableView *left = f.view.leftFrozenPane();
    const FrozenTableView *corner = f.view.cornerFrozenPane();
    QCOMPARE(left->width(), 80);

    f.view.resizeColumnsToContents();
    const int width = f.view.columnWidth(0);
    QVERIFY(width > 80);
    QCOMPARE(left->columnWidth(0), width);
    // The pane itself must grow with its column, otherwise the wider column would be cut off.
    QCOMPARE(left->width(), width);
    QCOMPARE(corner->width(), width);

    f.view.resizeRowsToContents();
    const int height = f.view.rowHeight(0);
    QVERIFY(height > 24);
    QCOMPARE(top->rowHeight(0), height);
    // The top pane is 2 pixels taller than its row, while the corner pane matches the row exactly.
    QCOMPARE(top->height(), height + 2);
    QCOMPARE(corner->height(), height);
}

void TestTableViewAutoFit::headerColumnsRefitOnlyWithHighlightedHeaderRows_data()
{
    QTest::addColumn<bool>("highlighted");
    QTest::newRow("highlighted header rows") << true;
    QTest::newRow("plain header rows") << false;
}

void TestTableViewAutoFit::headerColumnsRefitOnlyWithHighlightedHeaderRows()
{
    QFETCH(bool, highlighted);
    SizingFixture f(QByteArray(60, 'w') + ",a,b,c\nd,e,f,g\n", 1);
    QVERIFY(f.exposed);
    f.view.setHighlightHeaderRows(highlighted, false);
    // Sixty letters need far more than 50 pixels, so a refit is sure to show.
    f.view.setColumnWidth(0, 50);
    f.view.setNumberOfHeaderColumns(3, false);
    QCOMPARE(f.model->numHeaderCols, 3);
    if (highlighted)
        QCOMPARE(f.view.columnWidth(0), f.view.computeAutoFitColumnWidth(0, 50, -1));
    else
        QCOMPARE(f.view.columnWidth(0), 50);
}

void TestTableViewAutoFit::poolMeasureEqualsTheViewsMeasure_data()
{
    QTest::addColumn<QByteArray>("csv");
    QTest::addColumn<int>("headerRows");
    QTest::addColumn<int>("headerCols");
    QTest::addColumn<bool>("grid");
    QTest::addColumn<int>("maxWidth");
    QTest::addColumn<int>("precision");
    const QByteArray wide(200, 'w');
    // The first row mixes kinds of cell: plain text, empty cells, three lines in quotes, trailing
    // blanks, 200 letters and non-ASCII characters in UTF-8.
    const QByteArray varied = "a,mmmmmmmmmm,,\"x\nyyyyyyyyyyyy\nz\",\"ab   \"," + wide
        + ",\xc3\xa4\xc3\xb6\xe2\x82\xac\n"
          "bb,ii,,q,\"a,b\",w,\"\"\nccc,iiiiii,,\"\",  ,x,1.5\n";
    QTest::newRow("plain cells") << varied << 0 << 0 << true << 800 << 500;
    QTest::newRow("no grid") << varied << 0 << 0 << false << 800 << 500;
    QTest::newRow("bold header row and column") << varied << 1 << 1 << true << 800 << 500;
    QTest::newRow("every row a header") << varied << 3 << 0 << true << 800 << 500;
    QTest::newRow("unbounded maximum") << varied << 0 << 0 << true << -1 << 500;
    // 60 is less than even the 92 pixels of an empty column.
    QTest::newRow("low maximum") << varied << 0 << 0 << true << 60 << 500;
    // More than five texts per column, several equally long: only the longest are weighed.
    QTest::newRow("sampled rows") << SizingFixture::lines(400, "iii,mm,ab") + "wwwwwwwwww,mmmm,b\n"
                                  << 1 << 0 << true << 800 << 3;
}

void TestTableViewAutoFit::poolMeasureEqualsTheViewsMeasure()
{
    QFETCH(QByteArray, csv);
    QFETCH(int, headerRows);
    QFETCH(int, headerCols);
    QFETCH(bool, grid);
    QFETCH(int, maxWidth);
    QFETCH(int, precision);
    SizingFixture f(csv, headerRows, headerCols);
    QVERIFY(f.exposed);
    f.view.setShowGrid(grid);
    // Grid, average character width and maximum are set before columnFitMeasure() is asked, so
    // both calculations work from the same settings.
    f.view.setAverageCharWidth(QFontMetrics(f.model->tableFont).averageCharWidth());
    f.view.maxColumnWidthForAutoFit = maxWidth;
    ColumnFitMeasure measure;
    QVERIFY(f.view.columnFitMeasure(precision, measure));
    std::vector<int> widths;
    // The callback returns true each time, and measure() must then report success with one width
    // for each model column.
    QVERIFY(measure.measure(f.model->tableData, widths, [](float) { return true; }));
    QCOMPARE(int(widths.size()), f.model->columnCount());
    // Compared without tolerance: a column must get the same width whichever way it is measured.
    for (int col = 0; col < f.model->columnCount(); ++col)
        QCOMPARE(widths[std::size_t(col)], f.view.computeAutoFitColumnWidth(col, precision, -1));
}

void TestTableViewAutoFit::wholeTableFitOfManyColumnsMeasuresEachAsTheView()
{
    // Enough cells for the fit to measure them on the pool.
    constexpr int columns = 25000;
    QByteArray csv;
    for (int row = 0; row < 4; ++row) {
        for (int col = 0; col < columns; ++col) {
            if (col > 0)
                csv += ',';
            // Lengths run from 0 to 22 and letters from a to z, so neighbouring columns differ.
            // Row 2 of column 1 gets (7 + 6) % 23 = 13 times the letter d.
            csv += QByteArray((col * 7 + row * 3) % 23, char('a' + (col + row) % 26));
        }
        csv += '\n';
    }
    SizingFixture f(csv, 1);
    QVERIFY(f.exposed);
    f.view.resizeColumnsToContents();
    // Steps of 997 check 26 columns, from 0 to 24925. They miss the last column, which is checked
    // on its own below.
    for (int col = 0; col < columns; col += 997)
        QCOMPARE(f.view.columnWidth(col), f.view.computeAutoFitColumnWidth(col, 500, -1));
    QCOMPARE(f.view.columnWidth(columns - 1),
             f.view.computeAutoFitColumnWidth(columns - 1, 500, -1));
}

QTEST_MAIN(TestTableViewAutoFit)
#include "tst_tableview_autofit.moc"
