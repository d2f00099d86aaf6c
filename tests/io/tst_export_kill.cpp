#include "core/scratchfolder.h"
#include "core/ziputils.h"
#include "io/conversion.h"
#include "io/excelexport.h"
#include "support/testfiles.h"
#include "table/model/tablemodel.h"

#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QRandomGenerator>
#include <QtTest>

#include <climits>
#include <csignal>
#include <cstdio>
#include <memory>

#include <sys/types.h>

// Exports killed at random moments, in a child process: the target is the earlier file or the
// complete new one, nothing of the killed run is left beside it, and what it staged in the
// temporary folder is gone once the next start has cleaned up.
namespace {

const char childKind[] = "ZBRX_TEST_EXPORT_KILL_KIND";
const char childTable[] = "ZBRX_TEST_EXPORT_KILL_TABLE";
const char childTarget[] = "ZBRX_TEST_EXPORT_KILL_TARGET";
constexpr int runsPerKind = 20;

std::unique_ptr<TableModel> loadTable(const QString &path)
{
    auto model = std::make_unique<TableModel>(true);
    model->loadFile(path, false, EDIT, QStringLiteral(","), QStringLiteral(","), UTF8, RFC_4180,
                    INT_MAX);
    return model;
}

bool writeExport(const QString &kind, TableModel *model, const QString &target)
{
    if (kind == u"xlsx") {
        ExcelExport::Sheet sheet;
        sheet.name = QStringLiteral("Data");
        sheet.model = model;
        return ExcelExport::writeWorkbook({ sheet }, target, ExcelExport::Options(), nullptr);
    }
    Conversion conversion;
    return kind == u"json" ? conversion.tableToJson(model, target, UNIX, nullptr)
                           : conversion.tableToXml(model, target, UNIX, nullptr);
}

// Exports over and over until it is killed.
int runChild(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QString kind = qEnvironmentVariable(childKind);
    const QString target = qEnvironmentVariable(childTarget);
    const auto model = loadTable(qEnvironmentVariable(childTable));
    std::fputs("ready\n", stdout);
    std::fflush(stdout);
    while (writeExport(kind, model.get(), target)) { }
    return 1;
}

// What a finished export holds: the document itself, or a workbook's sheet (its creation time
// differs from run to run).
QByteArray exportedContent(const QString &kind, const QString &path)
{
    if (kind != u"xlsx")
        return readFile(path);
    QByteArray sheet;
    if (!ZipUtils::readEntry(path, QStringLiteral("xl/worksheets/sheet1.xml"), &sheet))
        return QByteArray("unreadable");
    return sheet;
}

QByteArray tableCsv()
{
    QByteArray csv = "id,name,amount,when,note\n";
    for (int row = 0; row < 6000; ++row)
        csv += QByteArray::number(row) + ",name " + QByteArray::number(row) + ","
            + QByteArray::number(row * 1.25) + ",2024-03-15,\"a, \"\"quoted\"\" note\"\n";
    return csv;
}

} // namespace

class TestExportKill : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void killedExportLeavesAWholeFile_data();
    void killedExportLeavesAWholeFile();
};

void TestExportKill::killedExportLeavesAWholeFile_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("JSON") << QStringLiteral("json");
    QTest::newRow("XML") << QStringLiteral("xml");
    QTest::newRow("xlsx") << QStringLiteral("xlsx");
}

void TestExportKill::killedExportLeavesAWholeFile()
{
    QFETCH(QString, kind);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    qputenv("ZBRX_RUN_ROOT", QFile::encodeName(dir.filePath(QStringLiteral("root"))));
    const QString table = writeFileIn(dir, QStringLiteral("table.csv"), tableCsv());
    const auto model = loadTable(table);
    const QString reference = dir.filePath(QStringLiteral("reference.") + kind);
    QElapsedTimer timer;
    timer.start();
    QVERIFY(writeExport(kind, model.get(), reference));
    const qint64 exportMs = std::max<qint64>(1, timer.elapsed());
    const QByteArray complete = exportedContent(kind, reference);
    QVERIFY(!complete.isEmpty());

    const quint32 seed = QRandomGenerator::global()->generate();
    QRandomGenerator random(seed);
    const QByteArray earlier("the earlier file");
    int earlierKept = 0;
    int replaced = 0;
    for (int run = 0; run < runsPerKind; ++run) {
        const QString context = QStringLiteral("seed %1, run %2").arg(seed).arg(run);
        const QString temp = dir.filePath(QStringLiteral("temp%1").arg(run));
        const QString folder = dir.filePath(QStringLiteral("out%1").arg(run));
        QVERIFY(QDir().mkpath(temp) && QDir().mkpath(folder));
        const QString target = QDir(folder).filePath(QStringLiteral("target.") + kind);
        QVERIFY(writeFile(target, earlier));

        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QString::fromLatin1(childKind), kind);
        environment.insert(QString::fromLatin1(childTable), table);
        environment.insert(QString::fromLatin1(childTarget), target);
        environment.insert(QStringLiteral("TMPDIR"), temp);
        QProcess child;
        child.setProcessEnvironment(environment);
        child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        child.start(QCoreApplication::applicationFilePath(), QStringList());
        QVERIFY2(child.waitForStarted(30000), qPrintable(context));
        QByteArray said;
        while (!said.contains("ready") && child.state() == QProcess::Running) {
            child.waitForReadyRead(1000);
            said += child.readAllStandardOutput();
        }
        QVERIFY2(said.contains("ready"), qPrintable(context));
        // Anywhere in the first exports of the run, the first one included.
        QTest::qWait(int(random.bounded(quint32(3 * exportMs + 1))));
        QVERIFY2(child.state() == QProcess::Running, qPrintable(context));
        ::kill(pid_t(child.processId()), SIGKILL);
        QVERIFY2(child.waitForFinished(30000), qPrintable(context));

        const QByteArray left = readFile(target);
        const bool kept = left == earlier;
        QVERIFY2(
            kept || exportedContent(kind, target) == complete,
            qPrintable(context + QStringLiteral(": a torn file of %1 bytes").arg(left.size())));
        earlierKept += kept ? 1 : 0;
        replaced += kept ? 0 : 1;
        // The save links its finished copy under a temporary name and then renames it over the
        // target: a kill between the two leaves that copy, whole, and nothing else. The target
        // beside it is the earlier file or, when an export of the run had already finished, its
        // whole result.
        QStringList beside
            = QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
        QVERIFY2(beside.removeOne(QStringLiteral("target.") + kind), qPrintable(context));
        QVERIFY2(beside.size() <= 1, qPrintable(context + u' ' + beside.join(u',')));
        if (!beside.isEmpty()) {
            QVERIFY2(exportedContent(kind, QDir(folder).filePath(beside.first())) == complete,
                     qPrintable(context + QStringLiteral(": a torn copy beside the target")));
        }

        // The next start removes what the killed run staged, and only that.
        const QString foreign = writeFileIn(dir, QStringLiteral("temp%1/other.csv").arg(run), "x");
        ScratchFolder::removeStale(temp);
        QCOMPARE(QDir(temp).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                 QStringList { QStringLiteral("other.csv") });
        QVERIFY(QFile::remove(foreign));
    }
    qInfo("%s: earlier file kept %d times, replaced by the whole new one %d times",
          qPrintable(kind), earlierKept, replaced);
}

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsSet(childKind))
        return runChild(argc, argv);
    QCoreApplication app(argc, argv);
    TestExportKill test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_export_kill.moc"
