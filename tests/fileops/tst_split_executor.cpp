/*
 * Checks table splitting end to end: a generated CSV is loaded into a TableModel,
 * SplitFileExecutor splits it, and the written files are read back from disk. SplitTable supplies
 * the table and a matching config, and cellAt computes what a cell must hold, so expected contents
 * are rebuilt from row and column numbers. The progress callback doubles as the cancel switch,
 * since returning false stops the split. The last test sends requests to a SplitFileWorker on
 * another thread, where a flag guarded by a mutex takes that role and the answers arrive through
 * the test's event loop.
 */
#include "core/threadhandoff.h"
#include "fileops/splitfileexecutor.h"
#include "fileops/splitfileworker.h"
#include "fileops/splitmodelsource.h"
#include "support/testfiles.h"
#include "table/model/tablemodel.h"

#include <QDir>
#include <QMutex>
#include <QTemporaryDir>
#include <QThread>
#include <QtTest>

#include <climits>
#include <memory>

// Splits of a loaded table into a temporary folder: the files' contents, their parameters,
// cancellation, failures and the worker that runs a split on its thread.
class TestSplitExecutor : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void filesRepeatHeaders();
    void fileParameters_data();
    void fileParameters();
    void cancelDuringThirdFile();
    void cancelAtLastReportKeepsFile();
    void uncreatableFolder();
    void modelSourceMatchesDisplay();
    void longCellIsWrittenWhole();
    void workerAnswersOncePerRequest();
};

namespace {

// The source file has 3 + 10 = 13 lines of 2 + 4 = 6 cells. Several tests use literal row and
// column numbers that fit only these sizes.
constexpr int headerRows = 3;
constexpr int headerCols = 2;
constexpr int dataRows = 10;
constexpr int dataCols = 4;

// "h<row>.<col>" in header cells, "r<row>c<col>" elsewhere.
QString cellAt(int row, int col)
{
    // The || binds tighter than the ?:, so one of the two tests is enough to make a header cell:
    // cellAt(3, 1) is "h3.1" because of its column, while cellAt(3, 2) is the first data cell,
    // "r3c2".
    return row < headerRows || col < headerCols ? QStringLiteral("h%1.%2").arg(row).arg(col)
                                                : QStringLiteral("r%1c%2").arg(row).arg(col);
}

struct SplitTable
{
    // Declared before the model and therefore destroyed after it, so the folder with the loaded
    // file outlives the model that read it.
    QTemporaryDir dir;
    std::unique_ptr<TableModel> model = std::make_unique<TableModel>(true);
    QString path;

    SplitTable()
    {
        QByteArray csv;
        for (int row = 0; row < headerRows + dataRows; ++row) {
            QStringList cells;
            for (int col = 0; col < headerCols + dataCols; ++col)
                cells << cellAt(row, col);
            csv += cells.join(u',').toUtf8() + '\n';
        }
        path = writeFileIn(dir, QStringLiteral("Sales.csv"), csv);
        model->loadFile(path, false, EDIT, QStringLiteral(","), QStringLiteral(","), UTF8, RFC_4180,
                        INT_MAX);
        // In the file the headers are ordinary cells; only these two counts tell the model which
        // rows and columns are headers.
        model->setNumHeaderRows(headerRows);
        model->setNumHeaderCols(headerCols);
    }

    // The "out" folder does not exist yet, so a split that writes files has to create it first.
    // Column settings stay at their defaults.
    SplitFileConfig config(int rowFiles) const
    {
        SplitFileConfig config;
        config.sourceFilePath = path;
        config.outputFolder = dir.filePath(QStringLiteral("out"));
        config.rows.equal.numberOfFiles = rowFiles;
        return config;
    }

    // The names come back in text order, where a tenth file would stand before the second. A
    // folder that was never created gives an empty list.
    QStringList filesOnDisk() const
    {
        return QDir(dir.filePath(QStringLiteral("out"))).entryList(QDir::Files, QDir::Name);
    }
};

// Splits at the bare delimiter and knows no quoting, so it suits only cells without delimiters,
// quotes or line breaks. Removing carriage returns makes both line endings read alike, and
// skipping empty parts drops the piece after the last line break, so the size of the list is the
// number of non-empty lines.
QList<QStringList> readCells(const QString &path, QChar delimiter = u',')
{
    QString text = QString::fromUtf8(readFile(path));
    text.remove(u'\r');
    QList<QStringList> rows;
    for (const QString &line : text.split(u'\n', Qt::SkipEmptyParts))
        rows.append(line.split(delimiter));
    return rows;
}

} // namespace

void TestSplitExecutor::filesRepeatHeaders()
{
    SplitTable table;
    SplitFileConfig config = table.config(2);
    config.columns.enabled = true;
    config.columns.equal.numberOfFiles = 2;
    const SplitFileResult result = SplitFileExecutor::execute(table.model.get(), config, {});
    QCOMPARE(result.errorMessage, QString());
    QCOMPARE(result.outputFiles.size(), 4);
    QCOMPARE(table.filesOnDisk(),
             (QStringList { "Sales - 1.csv", "Sales - 2.csv", "Sales - 3.csv", "Sales - 4.csv" }));
    // Rows 3-7 and 8-12; columns 2-3 and 4-5; each with header rows 0-2 and columns 0-1.
    for (int file = 0; file < 4; ++file) {
        // The column part changes fastest. File 1 holds rows 3-7 with columns 4-5, and file 2
        // holds rows 8-12 with columns 2-3, as 3 + (2 / 2) * 5 = 8 and 2 + (2 % 2) * 2 = 2.
        const int firstRow = headerRows + (file / 2) * 5;
        const int firstCol = headerCols + (file % 2) * 2;
        QList<int> rows { 0, 1, 2 };
        for (int r = firstRow; r < firstRow + 5; ++r)
            rows << r;
        const QList<int> cols { 0, 1, firstCol, firstCol + 1 };
        QList<QStringList> expected;
        for (const int r : rows) {
            QStringList line;
            for (const int c : cols)
                line << cellAt(r, c);
            expected << line;
        }
        QCOMPARE(readCells(result.outputFiles.at(file)), expected);
    }
}

void TestSplitExecutor::fileParameters_data()
{
    QTest::addColumn<bool>("inherit");
    QTest::addColumn<QString>("delimiter");
    QTest::addColumn<QByteArray>("lineEnd");
    QTest::newRow("inherited from the table") << true << "," << QByteArray("\n");
    QTest::newRow("chosen") << false << ";" << QByteArray("\r\n");
    QTest::newRow("chosen without delimiter") << false << "" << QByteArray("\r\n");
}

void TestSplitExecutor::fileParameters()
{
    QFETCH(bool, inherit);
    QFETCH(QString, delimiter);
    QFETCH(QByteArray, lineEnd);
    SplitTable table;
    table.model->setLineEnding(UNIX);
    SplitFileConfig config = table.config(1);
    config.fileParameters.inheritFromSource = inherit;
    config.fileParameters.delimiter = delimiter;
    // Set for the inheriting row as well, so the bare newline expected there shows that the
    // table's own line ending wins over the config.
    config.fileParameters.lineEnding = WINDOWS;
    const SplitFileResult result = SplitFileExecutor::execute(table.model.get(), config, {});
    QCOMPARE(result.outputFiles.size(), 1);
    const QByteArray bytes = readFile(result.outputFiles.first());
    const QString used = delimiter.isEmpty() ? QStringLiteral(",") : delimiter;
    QVERIFY2(bytes.startsWith((QStringList { "h0.0", "h0.1", "h0.2" }.join(used)).toUtf8()),
             bytes.left(40).constData());
    // Spans the end of the first line and the start of the second, so one carriage return too many
    // or too few breaks the match.
    QVERIFY(bytes.contains(QByteArray(QByteArray("h0.5") + lineEnd + "h1.0")));
    QCOMPARE(readCells(result.outputFiles.first(), used.at(0)).size(), headerRows + dataRows);
}

void TestSplitExecutor::cancelDuringThirdFile()
{
    SplitTable table;
    // The first 0.05 of the progress comes before the files and the other 0.95 is shared equally
    // by the five, so the third starts at 0.05 + 0.38 = 0.43. The callback accepts that value,
    // with a margin for float rounding, and refuses the next higher one, which lies inside the
    // third file. That unfinished file must not stay on disk.
    const float thirdStart = 0.05f + 0.95f * 2 / 5;
    const SplitFileResult result = SplitFileExecutor::execute(
        table.model.get(), table.config(5),
        [thirdStart](float fraction) { return fraction <= thirdStart + 0.001f; });
    QVERIFY(result.canceled);
    QCOMPARE(result.errorMessage, QStringLiteral("Split canceled."));
    QCOMPARE(result.outputFiles.size(), 2);
    QCOMPARE(table.filesOnDisk(), (QStringList { "Sales - 1.csv", "Sales - 2.csv" }));
}

void TestSplitExecutor::cancelAtLastReportKeepsFile()
{
    SplitTable table;
    // One of five files takes 0.19, so the first ends at 0.05 + 0.19 = 0.24.
    const float firstEnd = 0.05f + 0.95f / 5;
    bool stopped = false;
    const SplitFileResult result = SplitFileExecutor::execute(
        table.model.get(), table.config(5), [&stopped, firstEnd](float fraction) {
            // The answer is latched: after the first refusal the callback keeps refusing, whatever
            // fraction follows.
            stopped = stopped || fraction >= firstEnd - 0.0001f;
            return !stopped;
        });
    QVERIFY(result.canceled);
    // The first file was saved before its last report answered the cancel.
    QCOMPARE(result.outputFiles.size(), 1);
    QCOMPARE(table.filesOnDisk(), QStringList { "Sales - 1.csv" });
    QCOMPARE(QFileInfo(result.outputFiles.first()).fileName(), QStringLiteral("Sales - 1.csv"));
}

void TestSplitExecutor::uncreatableFolder()
{
    SplitTable table;
    SplitFileConfig config = table.config(2);
    // A plain file stands where the parent folder would have to be, so creating "plain/sub" fails
    // whatever the permissions are.
    const QString blocker = writeFileIn(table.dir, QStringLiteral("plain"), "x");
    config.outputFolder = blocker + QStringLiteral("/sub");
    const SplitFileResult result = SplitFileExecutor::execute(table.model.get(), config, {});
    QCOMPARE(result.errorMessage,
             QStringLiteral("Unable to create output folder: %1").arg(config.outputFolder));
    QVERIFY(result.outputFiles.isEmpty());
    QVERIFY(!result.canceled);
    // The planning call creates nothing, also where it could.
    SplitFileConfig planned = table.config(2);
    QCOMPARE(SplitFileExecutor::planOutputFiles(table.model.get(), planned).outputFiles.size(), 2);
    QVERIFY(!QFileInfo::exists(planned.outputFolder));
}

void TestSplitExecutor::modelSourceMatchesDisplay()
{
    SplitTable table;
    // Indexes count header rows and columns too. With rows 4 and 9 and column 3 hidden, 11 rows
    // and 5 columns stay visible.
    table.model->tableData.hideRows({ 4, 9 });
    table.model->tableData.hideCols({ 3 });
    const SplitModelSource source(*table.model);
    QCOMPARE(source.visibleRowCount(), headerRows + dataRows - 2);
    QCOMPARE(source.visibleColCount(), headerCols + dataCols - 1);
    QCOMPARE(source.headerRowCount(), headerRows);
    QCOMPARE(source.headerColCount(), headerCols);
    QString text;
    for (int row = 0; row < source.visibleRowCount(); ++row) {
        for (int col = 0; col < source.visibleColCount(); ++col) {
            // One string serves all cells, so the call has to replace the text of the previous
            // cell and not add to it.
            source.cellTextInto(row, col, text);
            QCOMPARE(text, table.model->data(table.model->index(row, col)).toString());
        }
        QCOMPARE(source.rowHeaderNumber(row), table.model->rowHeaderNumber(row));
    }
    // Visible column 3 is raw column 4, because raw column 3 is hidden.
    QCOMPARE(source.rawColumnIndex(3), 4);

    // The hidden row and column are in no file.
    const SplitFileResult result
        = SplitFileExecutor::execute(table.model.get(), table.config(1), {});
    QCOMPARE(result.outputFiles.size(), 1);
    const QList<QStringList> cells = readCells(result.outputFiles.first());
    QCOMPARE(cells.size(), headerRows + dataRows - 2);
    QCOMPARE(cells.at(4).at(3), cellAt(5, 4));
}

void TestSplitExecutor::longCellIsWrittenWhole()
{
    // The display role shortens a cell past 4,096 characters; a split file holds all of it.
    QTemporaryDir dir;
    const QByteArray longCell(5000, 'x');
    TableModel model(true);
    SplitFileConfig config;
    config.sourceFilePath = writeFileIn(dir, QStringLiteral("long.csv"), "a\n" + longCell + "\n");
    model.loadFile(config.sourceFilePath, false, EDIT, QStringLiteral(","), QStringLiteral(","),
                   UTF8, RFC_4180, INT_MAX);
    config.outputFolder = dir.path();
    // With the row split off and columns at their defaults, the whole table goes into a single
    // file.
    config.rows.enabled = false;
    const SplitFileResult result = SplitFileExecutor::execute(&model, config, {});
    QCOMPARE(result.outputFiles.size(), 1);
    QCOMPARE(readCells(result.outputFiles.first()).at(1).first(), QString::fromLatin1(longCell));
}

void TestSplitExecutor::workerAnswersOncePerRequest()
{
    SplitTable table;
    auto flag = std::make_shared<bool>(false);
    auto mutex = std::make_shared<QMutex>();
    QThread thread;
    auto *worker = new SplitFileWorker(flag, mutex);
    worker->moveToThread(&thread);
    // The worker has no parent and lives on the thread, so it is deleted there when the thread
    // finishes.
    connect(&thread, &QThread::finished, worker, &QObject::deleteLater);
    thread.start();
    QList<SplitFileResult> answers;
    // The worker lives on another thread, so the connection is queued and the lambda runs on the
    // test's thread. The list therefore needs no lock, but it grows only while QTRY_COMPARE runs
    // the event loop.
    connect(worker, &SplitFileWorker::finishedSignal, this,
            [&answers](const SplitFileResult &result) { answers.append(result); });
    // The config is copied into the posted call, while the model goes as a plain pointer. The
    // table must therefore outlive the request, and the test leaves it alone until the answer is
    // in.
    const auto request = [&](const SplitFileConfig &config) {
        ThreadHandoff::post(worker, [target = worker, model = table.model.get(), config] {
            target->executeSplit(model, config);
        });
    };

    request(table.config(2));
    QTRY_COMPARE(answers.size(), 1);
    QCOMPARE(answers.last().outputFiles.size(), 2);
    {
        // The first answer has arrived, so the flag is raised between two requests and the second
        // one meets it from its start.
        QMutexLocker locker(mutex.get());
        *flag = true;
    }
    request(table.config(2));
    QTRY_COMPARE(answers.size(), 2);
    QVERIFY(answers.last().canceled);
    {
        // Lowered again so that the third answer reports the missing folder and not a cancel.
        QMutexLocker locker(mutex.get());
        *flag = false;
    }
    // Both paths have to go: with a source path left, a default folder could be derived from it.
    SplitFileConfig failing = table.config(2);
    failing.outputFolder.clear();
    failing.sourceFilePath.clear();
    request(failing);
    QTRY_COMPARE(answers.size(), 3);
    QCOMPARE(answers.last().errorMessage, QStringLiteral("No output folder was provided."));
    thread.quit();
    QVERIFY(thread.wait());
    QCOMPARE(answers.size(), 3);
}

QTEST_MAIN(TestSplitExecutor)
#include "tst_split_executor.moc"
