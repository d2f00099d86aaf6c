/*
 * Sends cell writes to the window as JSON through pluginApplyCellWrites, or as ready ranges
 * through applyPreparedCellValues, and compares the table's text and undo history with what is
 * expected. A write request is all or nothing: it ends as one undo step, or with an error text and
 * an unchanged table, while an empty reply means success. Large requests run an event loop with a
 * progress dialog, and this is where the tests press cancel or close the table. init opens the
 * same small table for each test, and a test that closes it has to clear view itself.
 */
#include "mainwindow/mainwindow.h"
#include "mainwindow/tools/mainwindow_scriptcells.h"
#include "platform/platformmemory.h"
#include "support/cancelonreport.h"
#include "support/reportclock.h"
#include "support/windowharness.h"
#include "support/windowtables.h"
#include "table/model/tablemodel.h"
#include "table/undo/setmodeldatacommand.h"
#include "table/view/tableview.h"
#include "ui/progressdialog.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <QUndoStack>
#include <QtTest>

#include <memory>
#include <optional>

namespace {

QByteArray fiveByFive()
{
    // Every cell names its own place, such as r2c3, so a write that lands in the wrong cell shows
    // in the comparison.
    QByteArray csv;
    for (int row = 0; row < 5; ++row) {
        for (int col = 0; col < 5; ++col)
            csv += (col ? "," : "") + QByteArray("r") + QByteArray::number(row) + "c"
                + QByteArray::number(col);
        csv += '\n';
    }
    return csv;
}

// n writes down column 1, each "vN".
QString columnWrites(int count)
{
    QJsonArray writes;
    // For a count of 2 this gives [[0,1,"v0"],[1,1,"v1"]]. Rows from 5 on lie past the table, so
    // larger counts make it grow.
    for (int row = 0; row < count; ++row)
        writes.append(QJsonArray { row, 1, QStringLiteral("v%1").arg(row) });
    return QString::fromUtf8(QJsonDocument(writes).toJson(QJsonDocument::Compact));
}

} // namespace

// A plug-in's cell writes on the active table of five rows and five columns.
class TestMainWindowPluginCellWrites : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void writes_data();
    void writes();
    void dialogFromAThousandWrites_data();
    void dialogFromAThousandWrites();
    void farCellIsRefused();
    void busyModelIsRefused();
    void preparedRunsAreOneStep();
    void tableClosedWhileCollecting();
    void cancelPressed_data();
    void cancelPressed();

private:
    MainWindow &window() { return harness->window(); }
    std::optional<WindowHarnessOf<MainWindow>> harness;
    std::unique_ptr<QTemporaryDir> dir;
    // Not owned here, and null once the table is closed.
    TableView *view = nullptr;
};

void TestMainWindowPluginCellWrites::init()
{
    harness.emplace();
    dir = std::make_unique<QTemporaryDir>();
    QVERIFY(harness->ready());
    view = openTableBytes(window(), *dir, QStringLiteral("table.csv"), fiveByFive());
    QVERIFY(view);
    window().setActiveTable(view);
}

void TestMainWindowPluginCellWrites::cleanup()
{
    // The override is static and would carry over into the next test, so it is taken back even
    // though just one test sets it.
    PlatformMemory::setTestOverrideMiB(-1);
    if (view)
        view->setSynced();
    harness.reset();
    dir.reset();
    view = nullptr;
}

void TestMainWindowPluginCellWrites::writes_data()
{
    // An expected reply that ends in * is a prefix, otherwise it has to match whole. Changes read
    // "row,col=text". An empty undoText means no undo step, and * means the command's own text.
    QTest::addColumn<QString>("payload");
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("reply");
    QTest::addColumn<QStringList>("changed");
    QTest::addColumn<QString>("undoText");
    QTest::newRow("empty array") << "[]"
                                 << "Fill"
                                 << "" << QStringList() << "";
    // Cell 1,1 is written twice, once as an array and once as an object; the later "b" stays, and
    // both cells share one step.
    QTest::newRow("last write wins in one step")
        << R"([[1, 1, "a"], [2, 2, "x"], {"row": 1, "col": 1, "value": "b"}])"
        << "Fill"
        << "" << QStringList { "1,1=b", "2,2=x" } << "Fill";
    // The items come out of order and leave out row 3, which must keep its text although its
    // neighbours change.
    QTest::newRow("rows 0, 1, 2 and 4 of column 0")
        << R"([[4, 0, "d"], [0, 0, "a"], [2, 0, "c"], [1, 0, "b"]])"
        << ""
        << "" << QStringList { "0,0=a", "1,0=b", "2,0=c", "4,0=d" } << "*";
    // An item with fewer than three entries is skipped without an error; a fourth entry is
    // ignored.
    QTest::newRow("two and four items") << R"([[1, 1], [3, 3, "x", "ignored"]])"
                                        << "Fill"
                                        << "" << QStringList { "3,3=x" } << "Fill";
    // Skipped in turn: a fractional row, a row given as text, a missing row, a negative column,
    // and an item that is neither array nor object. The last item is valid, and its true is
    // written as True.
    QTest::newRow("unreadable rows and columns")
        << R"([{"row": 2.5, "col": 0, "value": "a"}, {"row": "1", "col": 0, "value": "b"}, {"col": 0, "value": "c"}, {"row": 1, "col": -1, "value": "d"}, 7, {"row": 0, "col": 4, "value": true}])"
        << "Fill"
        << "" << QStringList { "0,4=True" } << "Fill";
    // Null becomes the text None, as Python prints it, and the whole number 3 gets no decimal
    // part.
    QTest::newRow("null and numbers")
        << R"([[0, 0, null], [0, 1, 2.5], [0, 2, 3]])"
        << "Fill"
        << "" << QStringList { "0,0=None", "0,1=2.5", "0,2=3" } << "Fill";
    // The grid shows spare rows and columns past the data; these lie beyond them too.
    QTest::newRow("empty write beyond the grid") << R"([[90000, 0, ""], [0, 90000, ""]])"
                                                 << "Fill"
                                                 << "" << QStringList() << "";
    // This is valid JSON but no array, so the parser itself has nothing to report and its "no
    // error occurred" ends up in the message.
    QTest::newRow("object payload")
        << R"({"row": 1})"
        << "Fill"
        << "Invalid plugin writes payload: no error occurred" << QStringList() << "";
    QTest::newRow("broken payload") << "[[1, 1"
                                    << "Fill"
                                    << "Invalid plugin writes payload: *" << QStringList() << "";
    // A label of blanks counts as no label, just like the empty one above.
    QTest::newRow("label of blanks keeps the command's text")
        << R"([[0, 0, "a"]])"
        << "   "
        << "" << QStringList { "0,0=a" } << "*";
}

void TestMainWindowPluginCellWrites::writes()
{
    QFETCH(QString, payload);
    QFETCH(QString, label);
    QFETCH(QString, reply);
    QFETCH(QStringList, changed);
    QFETCH(QString, undoText);
    const QStringList before = tableText(view);
    // The start value tells a slot that returned an empty text, which means success, from one that
    // set nothing.
    QString returned = QStringLiteral("unset");
    QVERIFY(QMetaObject::invokeMethod(&window(), "pluginApplyCellWrites", Qt::DirectConnection,
                                      Q_RETURN_ARG(QString, returned), Q_ARG(QString, payload),
                                      Q_ARG(QString, label)));
    // A prefix match must also carry a real parse error; the text for "no error" would mean that
    // the broken payload was parsed.
    if (reply.endsWith(QLatin1Char('*')))
        QVERIFY2(returned.startsWith(reply.chopped(1))
                     && !returned.endsWith(QLatin1String("no error occurred")),
                 qPrintable(returned));
    else
        QCOMPARE(returned, reply);
    QStringList expected = before;
    // Builds the expected table from the old one: "2,2=x" replaces the third field of the third
    // row. tableText joins the fields of a row with |, so the row is split and joined again.
    for (const QString &change : changed) {
        const QStringList parts = change.split(QLatin1Char('='));
        const QStringList cell = parts.first().split(QLatin1Char(','));
        QStringList row = expected[cell.at(0).toInt()].split(QLatin1Char('|'));
        row[cell.at(1).toInt()] = parts.at(1);
        expected[cell.at(0).toInt()] = row.join(QLatin1Char('|'));
    }
    QCOMPARE(tableText(view), expected);
    QCOMPARE(view->undoHistory()->count(), undoText.isEmpty() ? 0 : 1);
    if (undoText == QLatin1String("*")) {
        // Made just to read its default text and never pushed, so the history is not touched.
        const SetModelDataCommand own(view->tableModel(), RangeVector(), false, false);
        QCOMPARE(view->undoHistory()->text(0), own.text());
    } else if (!undoText.isEmpty()) {
        QCOMPARE(view->undoHistory()->text(0), undoText);
    }
    // A single undo has to bring back the whole old text, which also shows that all writes share
    // one step.
    if (!changed.isEmpty()) {
        view->undo();
        QCOMPARE(tableText(view), before);
    }
}

void TestMainWindowPluginCellWrites::dialogFromAThousandWrites_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<bool>("dialog");
    // The two rows stand on either side of the limit: 999 writes run through without a dialog,
    // 1000 get one.
    QTest::newRow("999 writes") << 999 << false;
    QTest::newRow("1000 writes") << 1000 << true;
}

void TestMainWindowPluginCellWrites::dialogFromAThousandWrites()
{
    QFETCH(int, count);
    QFETCH(bool, dialog);
    // A large write waits for the old texts in an event loop, where this timer looks at the
    // dialog; a small one runs through and the timer finds none.
    QString seenLabel;
    TableModel *model = view->tableModel();
    // A timer of this function's own: a small write spins no event loop, and a timer left
    // pending would fire after the table and the label are gone.
    QTimer look;
    look.setSingleShot(true);
    connect(&look, &QTimer::timeout, this, [&seenLabel, model] {
        if (model->progressDialog)
            seenLabel = model->progressDialog->labelText();
    });
    look.start(0);
    QCOMPARE(window().pluginApplyCellWrites(columnWrites(count)), QString());
    // Compared after the call: the timer can fire during it only if the write ran an event loop,
    // so a small write leaves the label empty.
    QCOMPARE(seenLabel, dialog ? QStringLiteral("Applying cell values...") : QString());
    QTRY_VERIFY(!model->progressDialog);
    QVERIFY(window().isEnabled());
    // Five rows have grown to as many as there are writes. For 1000 the last one is row 999,
    // holding v999.
    QCOMPARE(model->getDataRowCount(), count);
    QCOMPARE(model->data(model->index(count - 1, 1)).toString(),
             QStringLiteral("v%1").arg(count - 1));
    QCOMPARE(view->undoHistory()->count(), 1);
}

void TestMainWindowPluginCellWrites::farCellIsRefused()
{
    // A fixed memory size makes the refusal independent of the machine that runs the test.
    PlatformMemory::setTestOverrideMiB(4096);
    const QStringList before = tableText(view);
    // The near write would fit, but one cell in row 2000000000 would need a table of that many
    // rows, so the request is refused as a whole.
    const QString reply = window().pluginApplyCellWrites(
        QStringLiteral(R"([[1, 1, "near"], {"row": 2000000000, "col": 0, "value": "x"}])"));
    QVERIFY2(reply.startsWith(QLatin1String("There is not enough memory for this operation")),
             qPrintable(reply));
    QCOMPARE(tableText(view), before);
    QCOMPARE(view->undoHistory()->count(), 0);
    // An empty far write is dropped before the check and writes nothing.
    QCOMPARE(window().pluginApplyCellWrites(
                 QStringLiteral(R"([{"row": 2000000000, "col": 0, "value": ""}])")),
             QString());
    QCOMPARE(view->undoHistory()->count(), 0);
}

void TestMainWindowPluginCellWrites::busyModelIsRefused()
{
    TableModel *model = view->tableModel();
    // Puts the model into a cell operation that lasts until closeCellOperation, so both ways of
    // writing meet a busy model.
    model->initCellOperation(QStringLiteral("Busy"), {}, false, false);
    QCOMPARE(window().pluginApplyCellWrites(QStringLiteral(R"([[0, 0, "a"]])")),
             QStringLiteral("Another cell operation is already in progress."));
    PreparedCellChanges changes;
    Range cell(0, 0, 1);
    cell.value = QStringLiteral("a");
    changes.ranges.push_back(cell);
    changes.valueCount = 1;
    QCOMPARE(applyPreparedCellValues(view, changes),
             QStringLiteral("Another cell operation is already in progress."));
    model->closeCellOperation();
    QCOMPARE(view->undoHistory()->count(), 0);
}

void TestMainWindowPluginCellWrites::preparedRunsAreOneStep()
{
    PreparedCellChanges changes;
    // No ranges is a success, not an error, and must not leave an empty undo step.
    QCOMPARE(applyPreparedCellValues(view, changes), QString());
    QCOMPARE(view->undoHistory()->count(), 0);
    for (int row = 0; row < 3; ++row) {
        Range cell(row, 2, 1);
        cell.value = QStringLiteral("s%1").arg(row);
        changes.ranges.push_back(cell);
    }
    // The number of values is kept beside the ranges and has to be set by hand; here it is one for
    // each of the three cells.
    changes.valueCount = 3;
    QCOMPARE(applyPreparedCellValues(view, changes), QString());
    QCOMPARE(view->undoHistory()->count(), 1);
    // No label is passed on this path, so the step gets this fixed text.
    QCOMPARE(view->undoHistory()->text(0), QStringLiteral("Run Script"));
    QCOMPARE(tableText(view).at(2).split(QLatin1Char('|')).at(2), QStringLiteral("s2"));
}

void TestMainWindowPluginCellWrites::tableClosedWhileCollecting()
{
    // Every report is due, so collecting lets events through at its first report; a queued
    // call closes the table then.
    view->tableModel()->setJobProgressClock(everyReportDue());
    QJsonArray writes;
    // All writes hit the same cell, so the payload is long enough to collect for a while without
    // making the table grow.
    for (int i = 0; i < 5000; ++i)
        writes.append(QJsonArray { 0, 0, i });
    const QString payload = QString::fromUtf8(QJsonDocument(writes).toJson(QJsonDocument::Compact));
    // Notices the deletion, which the plain view pointer cannot.
    QPointer<TableView> closed = view;
    // Queued before the call and run inside it, as soon as collecting lets events through.
    QTimer::singleShot(0, &window(), [this] { window().closeFile(view, false); });
    const QString reply = window().pluginApplyCellWrites(payload);
    QVERIFY(!closed);
    // Without this, cleanup would call setSynced on a deleted table.
    view = nullptr;
    // After the event loop the target has to be looked up again; a closed table then gives the
    // same reply as having none. The window must not stay disabled.
    QCOMPARE(reply, QStringLiteral("No active table."));
    QVERIFY(window().isEnabled());
}

void TestMainWindowPluginCellWrites::cancelPressed_data()
{
    QTest::addColumn<int>("shownAbove");
    // Collecting fills the first 40 % of the first step (0 to 35), reading the old texts the rest.
    QTest::newRow("while collecting") << -1;
    QTest::newRow("while reading prior texts") << 14;
}

void TestMainWindowPluginCellWrites::cancelPressed()
{
    QFETCH(int, shownAbove);
    TableModel *model = view->tableModel();
    const QStringList before = tableText(view);
    model->setJobProgressClock(everyReportDue());
    QString reply;
    {
        // The braces limit the canceller to this one call. pressed() proves that the button was
        // really reached, so the reply does come from a cancel.
        const CancelOnReport cancel(model, shownAbove);
        reply = window().pluginApplyCellWrites(columnWrites(3000));
        QVERIFY(cancel.pressed());
    }
    QCOMPARE(reply, QStringLiteral("Cell changes canceled."));
    QCOMPARE(tableText(view), before);
    QCOMPARE(view->undoHistory()->count(), 0);
    // The dialog may go a little later than the call returns, so it is polled. Afterwards the
    // window has to accept input again.
    QTRY_VERIFY(!model->progressDialog);
    QVERIFY(window().isEnabled());
}

QTEST_MAIN(TestMainWindowPluginCellWrites)
#include "tst_mainwindow_plugincellwrites.moc"
