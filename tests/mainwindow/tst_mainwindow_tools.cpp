/*
 * Opens the window's merge and Excel export tools and its external editor path, feeds them
 * prepared results and checks what the window does with them. A merge test fills a
 * MergeFilesResult by hand and passes it to finishMerge(), so no real merge runs. Message boxes
 * and the editor launcher are replaced by test hooks that record or answer calls. Those hooks are
 * static and outlast a window, so they are reset after use, and files are written below a
 * preference root made anew for each test.
 */
#include "fileops/mergefileswindow.h"
#include "io/excelexportwindow.h"
#include "mainwindow/mainwindow.h"
#include "support/preferenceroot.h"
#include "table/model/tablemodel.h"
#include "table/view/tableview.h"
#include "ui/msgbox.h"

#include <QtTest>

#include <optional>

// The merge, Excel export and external-editor tool paths of the window.
class TestMainWindowTools : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void mergeOutcomes_data();
    void mergeOutcomes();
    void spilledMergeEndsUntitledWithoutItsFile();
    void inMemoryMergeShowsOneFrozenHeaderRow();
    void excelExportKeepsItsFirstTables();
    void failedEditorStartSaysSo();

private:
    std::optional<PreferenceRoot> root;
};

void TestMainWindowTools::init()
{
    root.emplace();
    QVERIFY(root->isValid());
}

void TestMainWindowTools::cleanup()
{
    // Done here and not in the test that enables it, because a failed check would return before
    // reaching a line at its end.
    MsgBox::disableTestSeam();
    root.reset();
}

void TestMainWindowTools::mergeOutcomes_data()
{
    // The kind picks how the result is filled: 0 passes none, 1 is canceled, 2 carries an error, 3
    // has a model, 4 is left empty, and 5 names a file.
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("status");
    QTest::addColumn<bool>("stillOpen");
    QTest::newRow("nothing to take") << 0 << "Merge failed to produce a result." << true;
    QTest::newRow("canceled") << 1 << "Merge canceled." << true;
    QTest::newRow("error text") << 2 << "Disk full." << true;
    QTest::newRow("in memory") << 3 << "Merge complete." << false;
    QTest::newRow("in memory without a table") << 4 << "Merge failed to produce a table." << false;
    QTest::newRow("spilled to a file") << 5 << "Merge complete." << false;
}

void TestMainWindowTools::mergeOutcomes()
{
    QFETCH(int, kind);
    QFETCH(QString, status);
    QFETCH(bool, stillOpen);
    MainWindow window;
    window.setAttribute(Qt::WA_DeleteOnClose, false);
    window.openMergeFilesWindow();
    // A QPointer turns null when the merge window is destroyed, which is how the test sees that it
    // went away.
    QPointer<MergeFilesWindow> merge = window.currentMergeFilesWindow();
    QVERIFY(merge);
    MergeFilesResult result;
    QPointer<TableModel> model;
    if (kind == 3) {
        model = new TableModel(true);
        result.model = model;
    }
    if (kind == 5) {
        result.outputFilePath = root->root() + QStringLiteral("/merge-spill.csv");
        QVERIFY(writeFile(result.outputFilePath, "a,b\n1,2\n"));
    }
    if (kind == 1 || kind == 2) {
        // A stale model of a result that was not used goes with it.
        model = new TableModel(true);
        result.model = model;
    }
    result.canceled = kind == 1;
    result.errorText = kind == 2 ? QStringLiteral("Disk full.") : QString();
    QSignalSpy closed(merge.data(), &QObject::destroyed);
    if (kind != 0) {
        // The window keeps what a finished merge left; a failed one announces nothing.
        merge->finishMerge(result);
        // A canceled or failed result leaves nothing to take, so an explicit request returns false
        // and must not overwrite the status text checked below.
        if (kind == 1 || kind == 2)
            QVERIFY(window.onMergeFilesRequested() == false);
    } else {
        // No merge has finished here, so the request itself has to produce the failure text.
        window.onMergeFilesRequested();
    }
    // The status can be read only while the merge window exists. For the other rows, its
    // disappearance is the outcome.
    if (stillOpen) {
        QCOMPARE(merge->statusText(), status);
    } else {
        // Waits with the event loop running, so a deletion that is deferred still counts.
        QTRY_VERIFY(merge.isNull());
        QVERIFY(!window.currentMergeFilesWindow());
    }
    if (kind == 1 || kind == 2)
        QVERIFY(model.isNull());
    // The table must show the very model from the result, not a copy of it.
    if (kind == 3)
        QCOMPARE(window.activeTable()->tableModel(), model.data());
}

void TestMainWindowTools::spilledMergeEndsUntitledWithoutItsFile()
{
    MainWindow window;
    window.setAttribute(Qt::WA_DeleteOnClose, false);
    window.openMergeFilesWindow();
    MergeFilesResult result;
    result.outputFilePath = root->root() + QStringLiteral("/merge-spill.csv");
    QVERIFY(writeFile(result.outputFilePath, "a,b\n1,2\n3,4\n"));
    window.currentMergeFilesWindow()->finishMerge(result);
    TableView *table = window.activeTable();
    QVERIFY(table);
    // The file has three lines and all three count as rows, the header included. The check retries
    // because the rows may arrive after finishMerge() returns.
    QTRY_COMPARE(table->tableModel()->getVisibleRowCount(), 3);
    QVERIFY(table->tableModel()->filePath().isEmpty());
    // The spill file is only a carrier: once its rows are in the table, neither the disk, the
    // recent files nor the lookup by path may still know it.
    QVERIFY(!QFile::exists(result.outputFilePath));
    QVERIFY(!window.recentFilePaths().contains(result.outputFilePath));
    QCOMPARE(window.findTableViewByFilePath(result.outputFilePath), nullptr);
}

void TestMainWindowTools::inMemoryMergeShowsOneFrozenHeaderRow()
{
    MainWindow window;
    window.setAttribute(Qt::WA_DeleteOnClose, false);
    // The window starts with values opposite to the expected ones, no freezing and three header
    // rows, so the table cannot pass by inheriting them.
    window.setSetting(FREEZE_HEADER_ROWS_SETTING, false);
    window.setSetting(NUMBER_OF_HEADER_ROWS_SETTING, 3);
    window.openMergeFilesWindow();
    MergeFilesResult result;
    result.model = new TableModel(true);
    window.currentMergeFilesWindow()->finishMerge(result);
    const Settings tableSettings = window.activeTable()->getSettings();
    QVERIFY(tableSettings.boolValue(FREEZE_HEADER_ROWS_SETTING));
    QVERIFY(tableSettings.boolValue(HIGHLIGHT_HEADER_ROWS_SETTING));
    QCOMPARE(tableSettings.intValue(NUMBER_OF_HEADER_ROWS_SETTING), 1);
    // The window's own settings stay as they were.
    QCOMPARE(window.windowSettings().intValue(NUMBER_OF_HEADER_ROWS_SETTING), 3);
}

void TestMainWindowTools::excelExportKeepsItsFirstTables()
{
    MainWindow window;
    window.setAttribute(Qt::WA_DeleteOnClose, false);
    const QString path = root->root() + QStringLiteral("/sub/first.csv");
    QDir().mkpath(root->root() + QStringLiteral("/sub"));
    QVERIFY(writeFile(path, "a\n1\n"));
    TableView *first = window.createFileTableView(path, EDIT, false);
    TableView *second = window.activeTable();
    QVERIFY(first);
    window.openExcelExportWindow({ first });
    ExcelExportWindow *excel = window.currentExcelExportWindow();
    QVERIFY(excel);
    QCOMPARE(excel->startFolder(), QFileInfo(path).absolutePath());
    QCOMPARE(excel->size(), QSize(800, 700));
    // A second request while the window is open must return to the same window and leave its table
    // list at the first table, although two are passed.
    window.openExcelExportWindow({ second, first });
    QCOMPARE(window.currentExcelExportWindow(), excel);
    QCOMPARE(excel->tables(), (std::vector<TableView *> { first }));
    excel->close();
    QTRY_VERIFY(!window.currentExcelExportWindow());
}

void TestMainWindowTools::failedEditorStartSaysSo()
{
    MainWindow window;
    window.setAttribute(Qt::WA_DeleteOnClose, false);
    MsgBox::enableTestSeam({});
    // Answers false for every start, which has to raise exactly one message box.
    MainWindow::setExternalEditorLauncher([](const QString &, const QString &) { return false; });
    window.openFileInExternalTextEditor(QStringLiteral("/x.csv"), QStringLiteral("nowhere"));
    QStringList editorPaths;
    // Captures a local list by reference, so this launcher must be replaced before the function
    // returns.
    MainWindow::setExternalEditorLauncher([&editorPaths](const QString &setting, const QString &file) {
        editorPaths << setting + QLatin1Char(' ') + file;
        return true;
    });
    window.openFileInExternalTextEditor(QStringLiteral("/y.csv"), QStringLiteral("editor"));
    MainWindow::setExternalEditorLauncher({});
    const QList<MsgBox::Request> boxes = MsgBox::takeTestRequests();
    // Two launches but one box: the successful start adds none.
    QCOMPARE(boxes.size(), 1);
    QCOMPARE(boxes.front().text, QStringLiteral("Invalid editor path."));
    QCOMPARE(boxes.front().title, QString());
    QCOMPARE(editorPaths, QStringList { QStringLiteral("editor /y.csv") });
}

QTEST_MAIN(TestMainWindowTools)

#include "tst_mainwindow_tools.moc"
