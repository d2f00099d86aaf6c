/*
 * Puts a compare window in front of a CompareBridge and drives it through its pickers, checking
 * which table requests go out, in which order, and which tables end up attached. The bridge keeps
 * the requests it gets with their ids and maps file paths to the models to hand over; with
 * answerAtOnce off, a request stays open until the test answers it through setLoadedModel. Tables
 * are declared before the window and the bridge in each test, so they outlive both. Steps that
 * depend on a running load are awaited with the QTRY macros, the others are checked straight after
 * the call.
 */
#include "columntools/comparebridge.h"
#include "support/testfiles.h"
#include "support/toolwindowfixtures.h"

#include <QFileSystemWatcher>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QSaveFile>
#include <QTemporaryDir>
#include <QtTest>

#include <optional>

// How the compare window asks the main window for its source tables: one request at a time,
// the newest of a side winning, following a load with its dialog, watching the files and
// letting go of a closed table.
class TestColumnToolsCompareLoading : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void aSecondRequestForASideWaitsAndWins();
    void bWaitsBehindTheLoadOfA();
    void cancellingTheLoadClearsTheSide();
    void loadingText_data();
    void loadingText();
    void aHandOverWithoutRequestMatchesThePath();
    void aReplacingSaveKeepsTheWatch();
    void aClosedSourceClearsItsSide();

private:
    // Optional because QTemporaryDir creates its directory on construction, and each test needs a
    // new one.
    std::optional<QTemporaryDir> dir;
    // Returns the path under which pickers and bridge know the file. Dereferences dir unchecked,
    // so it works only after init().
    QString file(const QString &name, const QByteArray &bytes = "key\nk1\nk2\n")
    {
        return writeFileIn(*dir, name, bytes);
    }
};

// Qt Test runs this before each test function and each data row. emplace() destroys the previous
// directory with its files first, so a name such as a.csv can be used again in the next test.
void TestColumnToolsCompareLoading::init()
{
    dir.emplace();
    QVERIFY(dir->isValid());
}

void TestColumnToolsCompareLoading::aSecondRequestForASideWaitsAndWins()
{
    const QString first = file("first.csv");
    const QString second = file("second.csv");
    TableModel firstTable(true);
    TableModel secondTable(true);
    fillColumn(firstTable, { "key", "k1" });
    fillColumn(secondTable, { "key", "k2" });
    auto window = newCompareWindow();
    CompareBridge bridge(window.get());
    bridge.tables = { { first, &firstTable }, { second, &secondTable } };
    // Keeps the request for the first file open, so that the second one has something to wait
    // behind.
    bridge.answerAtOnce = false;
    window->picker(true)->setSourceFile(first);
    window->picker(true)->setSourceFile(second);
    // One request in flight; the second waits.
    QCOMPARE(bridge.requests.size(), 1);
    const int firstId = bridge.requests.first().id;
    // Has to be on before the hand-over: the second request goes out from inside setLoadedModel,
    // and its table is expected to be attached when that call returns.
    bridge.answerAtOnce = true;
    // The first request's table arrives late: it is ignored and the second request is sent.
    window->setLoadedModel(true, &firstTable, firstId);
    QCOMPARE(bridge.requests.size(), 2);
    QCOMPARE(bridge.requests.at(1).path, second);
    // Growing ids are what tells a late answer from the current one.
    QVERIFY(bridge.requests.at(1).id > firstId);
    QCOMPARE(window->picker(true)->attachedModel(), &secondTable);
}

void TestColumnToolsCompareLoading::bWaitsBehindTheLoadOfA()
{
    const QString pathA = file("a.csv");
    const QString pathB = file("b.csv");
    auto a = loadingTable(pathA);
    TableModel b(true);
    fillColumn(b, { "key", "k2" });
    auto window = newCompareWindow();
    CompareBridge bridge(window.get());
    bridge.tables = { { pathA, a.get() }, { pathB, &b } };
    window->picker(true)->setSourceFile(pathA);
    QVERIFY(window->loadingDialog());
    window->picker(false)->setSourceFile(pathB);
    // While the load of A shows its dialog, B only has its path; the event loop in the next check
    // lets the load end and B's request go out.
    QCOMPARE(bridge.requests.size(), 1);
    QTRY_COMPARE(bridge.requests.size(), 2);
    QVERIFY(!window->loadingDialog());
    QCOMPARE(window->picker(true)->attachedModel(), a.get());
    QCOMPARE(window->picker(false)->attachedModel(), &b);
}

void TestColumnToolsCompareLoading::cancellingTheLoadClearsTheSide()
{
    const QString path = file("a.csv");
    auto a = loadingTable(path);
    auto window = newCompareWindow();
    CompareBridge bridge(window.get());
    bridge.tables = { { path, a.get() } };
    window->picker(true)->setSourceFile(path);
    // Guarded pointer, since the window may delete the dialog in answer to the signal; the button
    // is looked at only if the dialog is still there.
    QPointer<ProgressDialog> dialog = window->loadingDialog();
    QVERIFY(dialog);
    Q_EMIT dialog->canceled();
    if (dialog) {
        QCOMPARE(dialog->cancelButton()->text(), QStringLiteral("Cancelling..."));
        QVERIFY(!dialog->cancelButton()->isEnabled());
    }
    QTRY_COMPARE(window->statusLabel()->text(), QStringLiteral("Loading canceled."));
    QVERIFY(!window->loadingDialog());
    QVERIFY(window->picker(true)->sourceFilePath().isEmpty());
    QVERIFY(!window->picker(true)->attachedModel());
    // A late hand-over of that request is ignored.
    window->setLoadedModel(true, a.get(), bridge.requests.first().id);
    QVERIFY(!window->picker(true)->attachedModel());
}

void TestColumnToolsCompareLoading::loadingText_data()
{
    QTest::addColumn<bool>("sideA");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("text");
    QTest::newRow("file of A") << true << "a.csv" << "Loading a.csv for column A...";
    // A path ending in a slash has no file name to show, so the text falls back to "file".
    QTest::newRow("path without a file name of B")
        << false << "folder/" << "Loading file for column B...";
}

void TestColumnToolsCompareLoading::loadingText()
{
    QFETCH(bool, sideA);
    QFETCH(QString, name);
    QFETCH(QString, text);
    auto table = loadingTable(file("a.csv"));
    auto window = newCompareWindow();
    // Called directly with -1, the id for a load without a request, so no bridge is needed. The
    // text comes from the path given here, not from the table, which has loaded a.csv in both
    // rows.
    window->trackModelLoad(sideA, table.get(), dir->filePath(name), -1);
    QVERIFY(window->loadingDialog());
    QCOMPARE(window->loadingDialog()->labelText(), text);
    QCOMPARE(window->statusLabel()->text(), text);
    QTRY_VERIFY(!window->loadingDialog());
}

void TestColumnToolsCompareLoading::aHandOverWithoutRequestMatchesThePath()
{
    const QString path = file("a.csv");
    TableModel loaded(true);
    // Really loaded from the path, because a hand-over with id -1 is matched by the file; the
    // table below is only filled in memory.
    loaded.loadFile(path, false, EDIT, QStringLiteral(","), QStringLiteral(","), UTF8, RFC_4180,
                    INT_MAX);
    TableModel other(true);
    fillColumn(other, { "key" });
    auto window = newCompareWindow();
    CompareBridge bridge(window.get());
    bridge.answerAtOnce = false;
    window->picker(true)->setSourceFile(path);
    // Not the side's file: ignored; the side's file: taken without finishing the request.
    window->setLoadedModel(true, &other, -1);
    QVERIFY(!window->picker(true)->attachedModel());
    window->setLoadedModel(false, &loaded, -1);
    QVERIFY(!window->picker(false)->attachedModel());
    window->setLoadedModel(true, &loaded, -1);
    QCOMPARE(window->picker(true)->attachedModel(), &loaded);
    // The request for A is still open after the hand-over, so B's has to wait and the count stays
    // at 1.
    window->picker(false)->setSourceFile(path);
    QCOMPARE(bridge.requests.size(), 1);
}

void TestColumnToolsCompareLoading::aReplacingSaveKeepsTheWatch()
{
    const QString path = file("a.csv");
    TableModel table(true);
    fillColumn(table, { "key", "k1" });
    auto window = newCompareWindow();
    CompareBridge bridge(window.get());
    bridge.tables = { { path, &table } };
    window->picker(true)->setSourceFile(path);
    QCOMPARE(window->watchedFiles(), QStringList({ path }));
    auto *watcher = window->findChild<QFileSystemWatcher *>();
    QVERIFY(watcher);
    QSignalSpy changed(watcher, &QFileSystemWatcher::fileChanged);
    // Written aside and renamed over the old file, as editors save.
    QSaveFile save(path);
    QVERIFY(save.open(QIODevice::WriteOnly));
    save.write("key\nk9\n");
    QVERIFY(save.commit());
    // QFileSystemWatcher drops a path once its file is replaced, so the window has to add it
    // again. That may happen some time after the signal, hence the retried check below.
    QVERIFY(changed.wait());
    QTRY_COMPARE(window->watchedFiles(), QStringList({ path }));
}

void TestColumnToolsCompareLoading::aClosedSourceClearsItsSide()
{
    const QString pathA = file("a.csv");
    const QString pathB = file("b.csv");
    auto a = loadingTable(pathA);
    TableModel b(true);
    fillColumn(b, { "key", "k1" });
    auto window = newCompareWindow();
    CompareBridge bridge(window.get());
    bridge.tables = { { pathA, a.get() }, { pathB, &b } };
    window->picker(true)->setSourceFile(pathA);
    window->picker(false)->setSourceFile(pathB);
    QCOMPARE(bridge.requests.size(), 1);
    // The table closed while it loads: the request behind it is released.
    window->onSourceFileClosed(pathA);
    QVERIFY(!window->loadingDialog());
    QCOMPARE(bridge.requests.size(), 2);
    QVERIFY(window->picker(true)->sourceFilePath().isEmpty());
    QVERIFY(!window->picker(true)->attachedModel());
    QCOMPARE(window->picker(false)->attachedModel(), &b);
    QCOMPARE(window->watchedFiles(), QStringList({ pathB }));
    QCOMPARE(window->resultGroup(0)->title(), QStringLiteral("A Only (0)"));
    QVERIFY(!window->usesFile(pathA));
    QVERIFY(window->usesFile(pathB));
}

// The moc output is included below because the Q_OBJECT class is declared in a .cpp file.
QTEST_MAIN(TestColumnToolsCompareLoading)
#include "tst_columntools_compareloading.moc"
