/*
 * Runs the workbook writer on a real thread and checks the file, the progress values and the
 * outcome of a cancel at chosen points. JobRun owns the thread and shares a cancel flag and its
 * mutex with the worker; its run method posts one job and processes events until the finished
 * signal fills a Result. Cancels are decided from the reported fraction on the worker's own
 * thread, so they hit the same writer call at any machine speed. The sheets refer to models held
 * by TwoSheets, which must therefore outlive the job. The last test uses the export window instead
 * and deletes it with a job pending.
 */
#include "core/threadhandoff.h"
#include "excelexportfixture.h"
#include "io/excelexportwindow.h"
#include "io/excelexportworker.h"
#include "io/excelimport.h"
#include "support/fixtures.h"

#include <QMutex>
#include <QProcess>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QThread>
#include <QtTest>

#include <atomic>
#include <chrono>
#include <functional>

using namespace std::chrono_literals;

// The export job on a thread of its own: the file it writes, the progress it reports and how
// a cancel at each stage of the writer ends the run.
class TestExcelExportJob : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void writesWorkbookWithRisingProgress();
    void cancel_data();
    void cancel();
    void destroyingWindowWaitsForJob();
};

namespace {

// run fills this from a braced list in the order of the finished signal's arguments, so the fields
// must keep that order.
struct Result
{
    bool ok = false;
    QString path;
    QString error;
    bool canceled = false;
};

// A worker on a started thread; cancelAt decides, on the worker's thread, from each reported
// fraction whether the user presses Cancel now.
class JobRun
{
public:
    // With no function given, the run is not cancelled.
    explicit JobRun(std::function<bool(float)> cancelAt = {})
        : flag(std::make_shared<bool>(false))
        , mutex(std::make_shared<QMutex>())
    {
        worker = new ExcelExportWorker(flag, mutex);
        // Every check is due, so each of the writer's calls becomes a report.
        worker->setProgressClock([this] { return ticks += 200ms; });
        worker->moveToThread(&thread);
        // The direct connection runs the lambda inside the worker's emit. The flag is thus set
        // before the writer goes on, and its next look at the flag finds the cancel.
        QObject::connect(
            worker, &Worker::updateProgressSignal, worker,
            [this, cancelAt](float fraction) {
                if (cancelAt && cancelAt(fraction)) {
                    QMutexLocker locker(mutex.get());
                    *flag = true;
                }
            },
            Qt::DirectConnection);
        // Deferred deletes are carried out as a thread finishes, so the worker is destroyed on its
        // own thread, before wait() in the destructor returns.
        QObject::connect(&thread, &QThread::finished, worker, &QObject::deleteLater);
        thread.start();
    }
    ~JobRun()
    {
        // quit() lets a running job finish first. Waiting here keeps the flag, the mutex and the
        // clock value alive for as long as the worker can use them.
        thread.quit();
        thread.wait();
    }
    Result run(const QList<ExcelExport::Sheet> &sheets, const QString &path)
    {
        Result result;
        bool done = false;
        // Lives on the test's thread, so both connections below are queued to it and the list and
        // locals are changed on this thread alone. Its end disconnects them, so no late signal
        // reaches locals that are gone.
        QObject context;
        QObject::connect(worker, &Worker::updateProgressSignal, &context,
                         [this](float fraction) { progress.append(fraction); });
        QObject::connect(worker, &ExcelExportWorker::finishedSignal, &context,
                         [&](bool ok, const QString &out, const QString &error, bool canceled) {
                             result = { ok, out, error, canceled };
                             done = true;
                         });
        ThreadHandoff::post(worker, [target = worker, sheets, path] {
            target->executeExport(sheets, path, ExcelExport::Options());
        });
        // Handles events while it waits; without that the queued finished signal would not be
        // delivered. After 30 seconds the Result keeps ok false and says "no answer".
        if (!QTest::qWaitFor([&done] { return done; }, 30000))
            result.error = QStringLiteral("no answer");
        return result;
    }

    QList<float> progress;

private:
    std::shared_ptr<bool> flag;
    std::shared_ptr<QMutex> mutex;
    // Invented time for the progress clock: each reading adds 200 ms, giving 200, 400, 600 and so
    // on, independent of real speed.
    std::chrono::nanoseconds ticks { 0 };
    QThread thread;
    // Deleted through the thread's finished signal, not by this class.
    ExcelExportWorker *worker = nullptr;
};

struct TwoSheets
{
    ExportTables tables;
    QList<ExcelExport::Sheet> sheets;

    TwoSheets()
    {
        for (const char *name : { "first.csv", "second.csv" }) {
            // Five rows of three columns, with cells named from zero: the last one is "r4c2".
            TableView *view = tables.add(QString::fromLatin1(name), gridCsv(5, 3));
            ExcelExport::Sheet sheet;
            sheet.name = QFileInfo(QString::fromLatin1(name)).completeBaseName();
            sheet.model = view->tableModel();
            sheets.append(sheet);
        }
    }
};

} // namespace

void TestExcelExportJob::writesWorkbookWithRisingProgress()
{
    TwoSheets fixture;
    JobRun job;
    // Given without a suffix on purpose; the result must report the path with ".xlsx" added, and
    // that path is the one read below.
    const QString path = fixture.tables.dir.filePath(QStringLiteral("book"));
    const Result result = job.run(fixture.sheets, path);
    QVERIFY2(result.ok, qPrintable(result.error));
    QVERIFY(!result.canceled);
    QCOMPARE(result.path, path + QStringLiteral(".xlsx"));

    ExcelImport::Workbook workbook;
    QString error;
    QVERIFY2(ExcelImport::readWorkbook(result.path, &workbook, &error), qPrintable(error));
    QCOMPARE(workbook.sheets.size(), 2);
    QCOMPARE(workbook.sheets.at(1).name, QStringLiteral("second"));
    QCOMPARE(workbook.sheets.at(1).rows.at(4).at(2), QStringLiteral("r4c2"));

    QProcess check;
    // Needs python3 on the machine. If it cannot be started, waitForFinished returns false and the
    // test fails there; otherwise exit code 0 is a pass and the script's output explains a
    // failure.
    check.start(
        QStringLiteral("python3"),
        { fixturePath("/../tools/check_xlsx.py"), result.path, fixturePath("/io/xlsx-schema") });
    QVERIFY(check.waitForFinished(60000));
    QVERIFY2(check.exitCode() == 0, check.readAll().constData());

    // The -1 covers an empty list, on which last() must not be called, and makes the check try
    // again.
    QTRY_COMPARE(job.progress.isEmpty() ? -1.0f : job.progress.last(), 1.0f);
    QCOMPARE(job.progress.first(), 0.0f);
    for (qsizetype i = 1; i < job.progress.size(); ++i)
        QVERIFY2(job.progress.at(i) >= job.progress.at(i - 1), qPrintable(QString::number(i)));
    // The staging folder's 0.02 is 1 % of the bar; the ZIP step fills the second half.
    QVERIFY(job.progress.contains(0.01f));
    // The first report of exactly 0.5 marks the start of the ZIP step. An index above 0 rules out
    // both a missing report (-1) and one with nothing before it.
    const qsizetype packStart = job.progress.indexOf(0.5f);
    QVERIFY(packStart > 0);
    QVERIFY(job.progress.size() > packStart + 1);
    for (qsizetype i = packStart; i < job.progress.size(); ++i)
        QVERIFY(job.progress.at(i) >= 0.5f && job.progress.at(i) <= 1.0f);
}

void TestExcelExportJob::cancel_data()
{
    // Cancel is pressed on a report from cancelFrom up to, but not including, cancelBelow, after
    // skipReports such reports have passed. With 1, 2 and 1, the first report of 1.0 is let
    // through and the second presses Cancel.
    QTest::addColumn<float>("cancelFrom");
    QTest::addColumn<float>("cancelBelow");
    QTest::addColumn<int>("skipReports");
    QTest::addColumn<bool>("canceled");
    QTest::addColumn<QString>("message");
    // The 5 % report ends the workbook-level parts; the next call is inside a worksheet.
    QTest::newRow("during the worksheets")
        << 0.05f << 0.5f << 0 << true << QStringLiteral("Excel export was canceled.");
    QTest::newRow("during the ZIP step")
        << 0.51f << 1.0f << 0 << true << QStringLiteral("ZIP creation was canceled.");
    // The archive reports 1 twice: as it closes, and once written. A cancel pressed after the
    // second, the writer's last call, finds the workbook in place: a success.
    QTest::newRow("after the last writer call") << 1.0f << 2.0f << 1 << false << QString();
}

void TestExcelExportJob::cancel()
{
    QFETCH(float, cancelFrom);
    QFETCH(float, cancelBelow);
    QFETCH(int, skipReports);
    QFETCH(bool, canceled);
    QFETCH(QString, message);
    TwoSheets fixture;
    const QString path = fixture.tables.dir.filePath(QStringLiteral("book.xlsx"));
    // A file already at the target shows whether a cancelled export leaves it untouched.
    const QByteArray earlier = "an earlier file";
    QVERIFY(writeFile(path, earlier));
    JobRun job([=, skipped = 0](float fraction) mutable {
        if (fraction < cancelFrom || fraction >= cancelBelow)
            return false;
        // The count before the increment is compared: with skipReports 1, the first match gives 0
        // >= 1, false, and the second 1 >= 1, true.
        return skipped++ >= skipReports;
    });
    const Result result = job.run(fixture.sheets, path);
    QCOMPARE(result.canceled, canceled);
    QCOMPARE(result.ok, !canceled);
    QCOMPARE(result.error, message);
    if (canceled) {
        QCOMPARE(readFile(path), earlier);
        // The pattern's names start with a dot, so they are listed only with QDir::Hidden. An
        // empty list means no partial file was left beside the target.
        QCOMPARE(QDir(fixture.tables.dir.path())
                     .entryList({ QStringLiteral(".*.part") }, QDir::Files | QDir::Hidden),
                 QStringList());
    } else {
        ExcelImport::Workbook workbook;
        QString error;
        QVERIFY2(ExcelImport::readWorkbook(path, &workbook, &error), qPrintable(error));
    }
}

void TestExcelExportJob::destroyingWindowWaitsForJob()
{
    TwoSheets fixture;
    auto *window
        = new ExcelExportWindow(Settings(), fixture.tables.dir.path(), fixture.tables.list());
    // Atomic because the worker may be destroyed on its own thread, where the direct connection
    // then sets this, while the test reads it here.
    std::atomic<bool> workerGone { false };
    connect(
        window->exportWorker(), &QObject::destroyed, window->exportWorker(),
        [&workerGone] { workerGone = true; }, Qt::DirectConnection);
    const QString path = fixture.tables.dir.filePath(QStringLiteral("closing.xlsx"));
    // Starts the job without the button and its message boxes. The delete follows at once, so the
    // destructor has to do the waiting.
    Q_EMIT window->runExportSignal(fixture.sheets, path, ExcelExport::Options());
    delete window;
    QVERIFY(workerGone);
    // The request queued before the window went was run to its end, not dropped half-way.
    QVERIFY(QFileInfo::exists(path));
}

QTEST_MAIN(TestExcelExportJob)
#include "tst_excel_export_job.moc"
