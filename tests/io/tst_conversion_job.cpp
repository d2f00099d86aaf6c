/*
 * Sends table exports and source-to-table conversions through worker threads and checks the files,
 * messages and progress that result. init gives each test a new temporary folder, a small table
 * and a visible view; cleanup drops the view again. Most export tests call convert, which returns
 * after the job has ended, so files and dialog state can be checked on the next line, often
 * against a direct call made on the test's own thread. The source test posts to a worker on a
 * thread it starts itself and waits for the finished signal. In both directions type 4 means JSON
 * and 8 means XML.
 */
#include "conversionfixture.h"
#include "core/extensiondata.h"
#include "core/threadhandoff.h"
#include "io/conversion.h"
#include "io/conversionworker.h"
#include "io/nontablefile.h"
#include "support/arrivalspy.h"
#include "support/testfiles.h"
#include "table/model/tablemodel.h"
#include "table/view/tabledelegate.h"
#include "table/view/tableview.h"
#include "ui/progressdialog.h"

#include <QApplication>
#include <QFileInfo>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>
#include <QtTest>

#include <climits>
#include <functional>
#include <memory>

namespace {

// Runs the action once, the first time a progress dialog is about to show.
class DialogShowWatcher : public QObject
{
public:
    explicit DialogShowWatcher(std::function<void(ProgressDialog *)> action)
        : action(std::move(action))
    {
        // A filter on the application sees the events of objects that do not exist yet, so the
        // watcher can be set up before convert creates its dialog.
        qApp->installEventFilter(this);
    }
    ~DialogShowWatcher() override { qApp->removeEventFilter(this); }
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Show && action) {
            // Other widgets that show first fail this cast and leave the action unused.
            if (auto *dialog = qobject_cast<ProgressDialog *>(watched)) {
                // The member is emptied before the call, so another show event arriving while the
                // action runs cannot start it again. The explicit null is needed because a
                // moved-from std::function has no defined content.
                const auto run = std::move(action);
                action = nullptr;
                run(dialog);
            }
        }
        // The event is passed on, so the dialog still appears as it would without the watcher.
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<void(ProgressDialog *)> action;
};

} // namespace

// Table exports run on a Conversion's own thread behind the table's modal progress dialog,
// and sources are written as tables by a worker: results, cancel, failures, the end of an
// object with a job still queued, and no typing into a table the worker reads.
class TestConversionJob : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void exportEqualsRoutine_data();
    void exportEqualsRoutine();
    void noModelEmitsNothing();
    void cancelWritesNothing();
    void failureEndsLoopWithReason();
    void destructionWaitsForJob();
    void sourceToTable_data();
    void sourceToTable();
    void ownerlessWorkerRefusesTables();
    void tableTakesNoInputDuringExport();

private:
    // Paths lie in the folder of the current test, so a check that a file does not exist cannot be
    // upset by an earlier test.
    QString target(const QString &name = QStringLiteral("out.txt")) const
    {
        return tempDir->filePath(name);
    }
    // Stays in place after cleanup; the next init replaces it, which removes the old folder.
    std::unique_ptr<QTemporaryDir> tempDir;
    std::unique_ptr<TableView> view;
    // Usable from init to cleanup, the same span as the view it is set on.
    TableModel *model = nullptr;
};

void TestConversionJob::init()
{
    tempDir = std::make_unique<QTemporaryDir>();
    QVERIFY(tempDir->isValid());
    qputenv("ZBRX_RUN_ROOT", tempDir->path().toUtf8());
    view = std::make_unique<TableView>();
    model = new TableModel(true);
    // Row 0 is the header, so index (1, 0) is "Ann" and (2, 0) is "Bob".
    model->loadFile(
        writeFileIn(*tempDir, QStringLiteral("table.csv"), "name,age\nAnn,30\nBob,41\n"), false,
        EDIT, QStringLiteral(","), QStringLiteral(","), UTF8, RFC_4180, INT_MAX);
    view->setModel(model);
    view->setItemDelegate(new TableDelegate(view.get()));
    // The loaded text has LF breaks, so CR LF in an export shows that the view's setting was used
    // and not the breaks of the source.
    view->lineEnding = WINDOWS;
    view->show();
    QVERIFY(QTest::qWaitForWindowExposed(view.get()));
}

void TestConversionJob::cleanup()
{
    view.reset();
    model = nullptr;
}

void TestConversionJob::exportEqualsRoutine_data()
{
    QTest::addColumn<int>("type");
    QTest::newRow("JSON") << 4;
    QTest::newRow("XML") << 8;
}

// Writes the same table twice, through the job and by a direct call, and expects identical bytes.
void TestConversionJob::exportEqualsRoutine()
{
    QFETCH(int, type);
    Conversion conversion;
    QVERIFY(conversion.convert(type, view.get(), target()));
    Conversion direct;
    const QString expected = target(QStringLiteral("expected.txt"));
    QVERIFY(type == 4 ? direct.tableToJson(model, expected, WINDOWS, nullptr)
                      : direct.tableToXml(model, expected, WINDOWS, nullptr));
    QCOMPARE(readFile(target()), readFile(expected));
    // Equality alone would also hold if both routes ignored the requested line ending.
    QVERIFY(readFile(target()).contains("\r\n"));
    // The model must have let go of its dialog by the time convert returns, so that the next
    // export starts from the same state as the first.
    QVERIFY(!model->progressDialog);
    // The same object serves the next export.
    QVERIFY(conversion.exportTable(type, view.get(), target(QStringLiteral("again.txt"))));
    QCOMPARE(readFile(target(QStringLiteral("again.txt"))), readFile(expected));
}

// The two signals hand a job to the worker. Counts of zero show that a null view and a view
// without a model are turned down before anything is queued.
void TestConversionJob::noModelEmitsNothing()
{
    Conversion conversion;
    QSignalSpy json(&conversion, &Conversion::convertTableToJsonSignal);
    QSignalSpy xml(&conversion, &Conversion::convertTableToXmlSignal);
    TableView empty;
    QVERIFY(!conversion.convert(4, nullptr, target()));
    QVERIFY(!conversion.convert(8, &empty, target()));
    QCOMPARE(json.count(), 0);
    QCOMPARE(xml.count(), 0);
    QVERIFY(!QFileInfo::exists(target()));
}

void TestConversionJob::cancelWritesNothing()
{
    // Cancel pressed as the dialog appears, before the job is handed to the worker.
    const DialogShowWatcher watcher([](ProgressDialog *dialog) { Q_EMIT dialog->canceled(); });
    // The watcher has to exist by now: convert does not return while its dialog is up, so the
    // cancel must come from inside that call.
    Conversion conversion;
    QVERIFY(!conversion.convert(4, view.get(), target()));
    QVERIFY(!QFileInfo::exists(target()));
    QVERIFY(!model->progressDialog);
}

void TestConversionJob::failureEndsLoopWithReason()
{
    // The folder "missing" is not created, so the output cannot be opened. convert must still
    // return, with the full path in its message.
    const QString path = tempDir->filePath(QStringLiteral("missing/out.xml"));
    Conversion conversion;
    QVERIFY(!conversion.convert(8, view.get(), path));
    QCOMPARE(conversion.errorString(), QStringLiteral("Could not write '%1'.").arg(path));
    QVERIFY(!model->progressDialog);
}

void TestConversionJob::destructionWaitsForJob()
{
    auto conversion = std::make_unique<Conversion>();
    // Emitting the signal directly bypasses convert and its waiting, so the job may still be
    // queued when reset() runs on the next line. The file matches the reference only if the
    // destructor lets the job finish.
    Q_EMIT conversion->convertTableToJsonSignal(model, target(), UNIX);
    conversion.reset();
    Conversion direct;
    QVERIFY(direct.tableToJson(model, target(QStringLiteral("expected.txt")), UNIX, nullptr));
    QCOMPARE(readFile(target()), readFile(target(QStringLiteral("expected.txt"))));
}

// A completed row expects an empty error and an output file; a failed row expects the exact
// message and no file.
void TestConversionJob::sourceToTable_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("contents");
    QTest::addColumn<bool>("completed");
    QTest::addColumn<QString>("error");
    QTest::newRow("JSON") << 4 << QStringLiteral(R"([{"a":1,"b":"x"}])") << true << QString();
    QTest::newRow("XML") << 8 << QStringLiteral("<root><r><a>1</a></r></root>") << true
                         << QString();
    QTest::newRow("broken JSON") << 4 << QStringLiteral("[{") << false
                                 << QStringLiteral("Could not parse the JSON source.");
    const QString refused = QStringLiteral("This source cannot be converted to a table.");
    QTest::newRow("no type") << 0 << QString() << false << refused;
    QTest::newRow("Excel workbook") << 2 << QString() << false << refused;
}

void TestConversionJob::sourceToTable()
{
    QFETCH(int, type);
    QFETCH(QString, contents);
    QFETCH(bool, completed);
    QFETCH(QString, error);
    NonTableFile::registerMetaType();
    QThread thread;
    auto worker = std::make_unique<ConversionWorker>();
    worker->moveToThread(&thread);
    thread.start();
    const ArrivalSpy finished(worker.get(), &ConversionWorker::finishedSignal);
    const ArrivalSpy reports(worker.get(), &Worker::updateProgressSignal);

    NonTableFile source;
    source.type = type;
    source.contents = contents;
    const QString path = target(QStringLiteral("table.out.csv"));
    // The lambda holds its own copies of the source, the path and the parameters, so the worker's
    // thread does not read this function's locals.
    ThreadHandoff::post(worker.get(),
                        [target = worker.get(), source, path, parameters = csvParameters()] {
                            target->convertToTable(source, path, parameters, false);
                        });
    QTRY_COMPARE(finished.count(), 1);
    // Once the thread has been joined it can send no more reports; processEvents then delivers
    // those still queued here, so the last report is known before it is checked.
    thread.quit();
    thread.wait();
    QCoreApplication::processEvents();
    QCOMPARE(finished.at(0).at(0).toBool(), completed);
    QCOMPARE(finished.at(0).at(1).toString(), error);
    QCOMPARE(QFileInfo::exists(path), completed);
    QVERIFY(reports.count() > 0);
    // Each row, even a refused source, starts at 0. The last report is 1 exactly when the
    // conversion completed, so "broken JSON" must stop short of it.
    QCOMPARE(reports.at(0).at(0).toFloat(), 0.0f);
    QCOMPARE(reports.at(reports.count() - 1).at(0).toFloat() == 1.0f, completed);
}

// The worker is built without arguments and called on this thread, so the spy has its signals as
// soon as the calls return. A refusal must still emit the finished signal, with false, or a caller
// waiting for it would not be released.
void TestConversionJob::ownerlessWorkerRefusesTables()
{
    ConversionWorker worker;
    QSignalSpy finished(&worker, &ConversionWorker::convertFinishedSignal);
    worker.convertTableToJson(model, target(), UNIX);
    worker.convertTableToXml(model, target(), UNIX);
    QCOMPARE(finished.count(), 2);
    QCOMPARE(finished.at(0).at(0).toBool(), false);
    QCOMPARE(finished.at(1).at(0).toBool(), false);
    QVERIFY(!QFileInfo::exists(target()));
}

// Types into the table at the moment the job starts, when the modal dialog should already keep the
// keys away from it.
void TestConversionJob::tableTakesNoInputDuringExport()
{
    // The context word follows what the view announces, as its window would hand it back;
    // without it typing opens no editor.
    TableView *table = view.get();
    connect(table, &AbstractTableView::addContextSignal, table,
            [table](Context bits) { table->setContext(table->contextWord() | bits); });
    connect(table, &AbstractTableView::removeContextSignal, table,
            [table](Context bits) { table->setContext(table->contextWord() & ~bits); });
    view->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(view.get()));
    // Makes "Ann" the current cell, the one that is read back below.
    view->moveSelection(1, 0);
    bool dialogUp = false;
    QString cellDuringExport;
    Conversion conversion;
    // Runs as the job is handed to the worker thread, which may already read the table.
    connect(&conversion, &Conversion::convertTableToJsonSignal, this, [&] {
        const QWidget *modal = QApplication::activeModalWidget();
        dialogUp = modal && modal == model->progressDialog && modal->isVisible();
        // Z would open an editor on the cell and Return would commit it. Both go to the window, as
        // real key presses do, so that modality can block them.
        QTest::keyClick(view->windowHandle(), Qt::Key_Z);
        QTest::keyClick(view->windowHandle(), Qt::Key_Return);
        cellDuringExport = model->data(model->index(1, 0)).toString();
    });
    QVERIFY(conversion.convert(4, view.get(), target()));
    QCOMPARE(cellDuringExport, QStringLiteral("Ann"));
    QVERIFY(dialogUp);
    // Read again after the job, in case a held-back key press reached the cell once the dialog had
    // closed.
    QCOMPARE(model->data(model->index(1, 0)).toString(), QStringLiteral("Ann"));
}

QTEST_MAIN(TestConversionJob)
#include "tst_conversion_job.moc"
