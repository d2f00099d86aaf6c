/*
 * Drives a real MainWindow through its tool windows and checks what each tool leaves behind:
 * tables, files, settings, status texts and message boxes. Most merge tests hand a
 * MergeFilesResult straight to the merge window's finishMerge(), which stands in for a run; two
 * others obtain the result from the executor or from a click on the merge button. A result carries
 * either a model in memory or the path of a spilled CSV file, and the main window turns either one
 * into an unsaved table without a path. The remaining tests follow the same pattern with the
 * export, import, Preferences and analysis entry points. They share one preference root, set up
 * before and dropped after every test run, and files are written below it.
 */
#include "analysis/columnanalysiswidget.h"
#include "analysis/pivottablewidget.h"
#include "charts/chartwidget.h"
#include "fileops/mergefilesexecutor.h"
#include "fileops/mergefileswindow.h"
#include "fileops/mergewindowfixture.h"
#include "io/excelexportwindow.h"
#include "io/importwindow.h"
#include "launcher/launcher.h"
#include "mainwindow/mainwindow.h"
#include "panes/analysispanel/dataanalysispanelwidget.h"
#include "panes/paneview.h"
#include "preferences/preferenceswindow.h"
#include "preferences/settingsmanagerwidget.h"
#include "panes/panels/utilitiespanelwidget.h"
#include "support/preferenceroot.h"
#include "table/model/tablemodel.h"
#include "table/view/tableview.h"
#include "ui/msgbox.h"
#include "ui/togglebutton.h"

#include <QLineEdit>
#include <QStatusBar>
#include <QPushButton>
#include <QtTest>

#include <optional>

// The merge, Excel export, import, Preferences, analysis and external-editor tool paths of the
// window.
class TestMainWindowTools : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void mergeOutcomes_data();
    void mergeOutcomes();
    void spilledMergeEndsUntitledWithoutItsFile();
    void spilledMergeStillLoadingEndsUntitledOnceLoaded();
    void inMemoryMergeShowsOneFrozenHeaderRow();
    void aMergeResultIsUnsavedAndTellsOfLeftOutRows_data();
    void aMergeResultIsUnsavedAndTellsOfLeftOutRows();
    void engineResultsOpenAsTables_data();
    void engineResultsOpenAsTables();
    void windowRunOpensItsResult_data();
    void windowRunOpensItsResult();
    void excelExportKeepsItsFirstTables();
    void failedEditorStartSaysSo();
    void importTogglesTravelThroughTheConfiguration_data();
    void importTogglesTravelThroughTheConfiguration();
    void importedFilesOpenOnlyWhenAsked_data();
    void importedFilesOpenOnlyWhenAsked();
    void preferencesKeepTheFocusAfterALauncherCloses();
    void theSettingsPagesFilePropertiesButtonShowsThem();
    void analysisSlotsShowThePanelAndCompute_data();
    void analysisSlotsShowThePanelAndCompute();
    void analysisSlotsWithoutATableOnlyShowThePanel();

private:
    // Optional so that init() can build a new root for each run and cleanup() can destroy it; a
    // plain member would live as long as the test object and carry files from one test to the
    // next.
    std::optional<PreferenceRoot> root;
};

// Qt Test calls this before each test function and again before each data row, so every row starts
// with its own root. A QVERIFY that fails here makes Qt Test skip the test function itself.
void TestMainWindowTools::init()
{
    root.emplace();
    QVERIFY(root->isValid());
}

void TestMainWindowTools::cleanup()
{
    // Runs after a failed test too, so scripted answers or recorded boxes that a test switched on
    // do not reach the next one.
    MsgBox::disableTestSeam();
    root.reset();
}

void TestMainWindowTools::mergeOutcomes_data()
{
    // The kind selects how the test body fills the result: 0 delivers none, 1 is canceled, 2
    // carries an error text, 3 a model, 4 neither model nor path, 5 a file path. Kinds 1 and 2
    // also carry a model, which must not become a table.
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
    // The window lives on the stack, so Qt must not delete it when it closes; with the attribute
    // set, close() would end in a delete of an object that was never allocated with new. The other
    // tests switch it off for the same reason.
    window.setAttribute(Qt::WA_DeleteOnClose, false);
    window.openMergeFilesWindow();
    // A QPointer turns null once the merge window is destroyed, which is how the test later tells
    // a closed window from one that stayed open.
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
        // After a canceled or failed merge there is no result left to take, so a further request
        // reports false instead of opening something.
        if (kind == 1 || kind == 2)
            QVERIFY(window.onMergeFilesRequested() == false);
    } else {
        // With no finishMerge() before it, the request finds no result; the merge window then
        // stays open and shows the failure in its own status text.
        window.onMergeFilesRequested();
    }
    // The status text can be read just while the merge window exists. Where it closes, the wait
    // runs the event loop until the object is gone, and the main window must then no longer return
    // it.
    if (stillOpen) {
        QCOMPARE(merge->statusText(), status);
    } else {
        QTRY_VERIFY(merge.isNull());
        QVERIFY(!window.currentMergeFilesWindow());
    }
    // The unused model has to be deleted with its result, while the model of kind 3 must be the
    // very object the active table shows, not a copy.
    if (kind == 1 || kind == 2)
        QVERIFY(model.isNull());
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
    // The whole handover happens inside this call: the main window reacts to the finished merge,
    // so the active table read next is already the one that receives the file.
    window.currentMergeFilesWindow()->finishMerge(result);
    TableView *table = window.activeTable();
    QVERIFY(table);
    // The header line counts as a visible row: "a,b", "1,2" and "3,4" make 3.
    QTRY_COMPARE(table->tableModel()->getVisibleRowCount(), 3);
    // The spilled file is just a carrier. Once loaded, the table has no path, the file is deleted,
    // and neither the recent files nor the lookup by path may still know it; otherwise a later
    // save or reopen would point at a file that is gone.
    QVERIFY(table->tableModel()->filePath().isEmpty());
    QVERIFY(!QFile::exists(result.outputFilePath));
    QVERIFY(!window.recentFilePaths().contains(result.outputFilePath));
    QCOMPARE(window.findTableViewByFilePath(result.outputFilePath), nullptr);
}

void TestMainWindowTools::spilledMergeStillLoadingEndsUntitledOnceLoaded()
{
    MainWindow window;
    window.setAttribute(Qt::WA_DeleteOnClose, false);
    window.openMergeFilesWindow();
    QPointer<MergeFilesWindow> merge = window.currentMergeFilesWindow();
    MergeFilesResult result;
    result.outputFilePath = root->root() + QStringLiteral("/merge-spill-large.csv");
    // Just above the size that the window loads in the background.
    const QByteArray row = QByteArray(8000, 'x') + ",y\n";
    // One row is 8000 + 3 = 8003 bytes. The division drops the remainder and the added 1 makes up
    // for it, so the rows together always exceed the threshold: a limit of 16010 bytes would give
    // 16010 / 8003 = 1 + 1... that is, 2 + 1 = 3 rows, or 24009 bytes.
    const int rows = int(MainWindow::backgroundLoadThreshold / row.size()) + 1;
    {
        // The inner block ends the life of the QFile, which flushes and closes it, before the
        // window starts to read the same path.
        QFile file(result.outputFilePath);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("a,b\n");
        for (int i = 0; i < rows; ++i)
            file.write(row);
    }
    merge->finishMerge(result);
    TableView *table = window.activeTable();
    QVERIFY(table);
    // No event loop has run since finishMerge(), so a background load cannot have ended yet. This
    // is the in-between state: the table is busy, the merge window is still open with a progress
    // text, and the file must still exist because the loader reads it.
    QVERIFY(table->isBusy());
    QCOMPARE(merge->statusText(), QStringLiteral("Opening merged table..."));
    // While loading, the table itself carries the path of the temporary file in a dynamic
    // property. The property has to be gone after the load, as checked below by isValid().
    QCOMPARE(table->property("_merge_temp_filepath").toString(), result.outputFilePath);
    QVERIFY(QFile::exists(result.outputFilePath));

    // Both conditions are awaited together, since the table becoming idle and the merge window
    // going away need not fall in the same event. The limit is 30 seconds because a load of this
    // size may outlast the default of 5.
    QTRY_VERIFY_WITH_TIMEOUT(!table->isBusy() && merge.isNull(), 30000);
    QCOMPARE(window.activeTable(), table);
    QCOMPARE(table->tableModel()->getVisibleRowCount(), rows + 1);
    QVERIFY(table->tableModel()->filePath().isEmpty());
    QVERIFY(!table->property("_merge_temp_filepath").isValid());
    QVERIFY(!QFile::exists(result.outputFilePath));
    QVERIFY(!window.recentFilePaths().contains(result.outputFilePath));
    QCOMPARE(window.findTableViewByFilePath(result.outputFilePath), nullptr);
    // The context word must not carry the on-disk bit, or commands meant for tables with a file
    // would be offered for a table without one.
    QVERIFY(!(window.contextWord() & FILE_ON_DISK_CONTEXT));
}

void TestMainWindowTools::aMergeResultIsUnsavedAndTellsOfLeftOutRows_data()
{
    QTest::addColumn<bool>("spilled");
    // The number of left-out rows goes into the result, and the message is what the status bar
    // must then show. With 0 the second sentence is missing altogether; with 3 it starts with "3
    // rows".
    QTest::addColumn<qint64>("leftOut");
    QTest::addColumn<QString>("message");
    QTest::newRow("in memory, none left out") << false << qint64(0) << "Merge complete.";
    QTest::newRow("in memory, rows left out")
        << false << qint64(3) << "Merge complete. 3 rows with a repeated key were left out.";
    QTest::newRow("spilled to a file, rows left out")
        << true << qint64(2) << "Merge complete. 2 rows with a repeated key were left out.";
}

void TestMainWindowTools::aMergeResultIsUnsavedAndTellsOfLeftOutRows()
{
    QFETCH(bool, spilled);
    QFETCH(qint64, leftOut);
    QFETCH(QString, message);
    MainWindow window;
    window.setAttribute(Qt::WA_DeleteOnClose, false);
    window.openMergeFilesWindow();
    QPointer<MergeFilesWindow> merge = window.currentMergeFilesWindow();
    MergeFilesResult result;
    result.ignoredDuplicateRows = leftOut;
    if (spilled) {
        result.outputFilePath = root->root() + QStringLiteral("/merge-spill.csv");
        QVERIFY(writeFile(result.outputFilePath, "a,b\n1,2\n"));
    } else {
        result.model = new TableModel(true);
    }
    merge->finishMerge(result);
    QTRY_VERIFY(merge.isNull());
    TableView *table = window.activeTable();
    QVERIFY(table);
    // The spilled result is loaded from its file, so the message and the undo state are read once
    // the table is idle.
    QTRY_VERIFY(!table->isBusy());
    QCOMPARE(window.statusBar()->currentMessage(), message);
    // In no file yet: closing it asks, as for a new file.
    QVERIFY(!table->isUndoStackClean());
    QStringList asked;
    // The scripted answer presses Cancel in place of a user and the callback notes the text of
    // each box. Without it the modal box would block the test.
    MsgBox::enableScriptedAnswers(
        { MsgBox::Answer { QMessageBox::NoButton, QStringLiteral("Cancel"), false } },
        [&asked](MsgBox &box) { asked << box.text(); });
    // Canceling must make confirmUnsavedChanges() return false, after exactly one question, and
    // leave the table open and active.
    QVERIFY(!table->confirmUnsavedChanges());
    QCOMPARE(asked.size(), 1);
    QCOMPARE(window.activeTable(), table);
}

void TestMainWindowTools::inMemoryMergeShowsOneFrozenHeaderRow()
{
    MainWindow window;
    window.setAttribute(Qt::WA_DeleteOnClose, false);
    // Both values are set to the opposite of what the merged table must get, no freezing and 3
    // header rows, so the expected freezing and single header row can only come from the merge
    // handling and not from inherited settings.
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

// Runs the real executor and opens its result, once held in memory and once spilled, to check that
// both forms end in the same table contents.
void TestMainWindowTools::engineResultsOpenAsTables_data()
{
    QTest::addColumn<bool>("spill");

    QTest::newRow("in memory") << false;
    QTest::newRow("spilled to a file") << true;
}

void TestMainWindowTools::engineResultsOpenAsTables()
{
    QFETCH(bool, spill);

    MergeFilesConfig config;
    config.keyColumns = { QStringLiteral("ID") };
    for (const char *name : { "/merge-a.csv", "/merge-b.csv" }) {
        MergeFilesSource source;
        source.path = root->root() + QLatin1String(name);
        source.delimiter = QStringLiteral(",");
        source.headerRows = 1;
        config.sources.append(source);
    }
    // Key 2 is in both files, key 1 only in the first and key 3 only in the second. The merged
    // table has the columns ID, Name and City and one row for each of the three keys.
    QVERIFY(writeFile(config.sources[0].path, "ID,Name\n1,Ann\n2,Bob\n"));
    QVERIFY(writeFile(config.sources[1].path, "ID,City\n2,Rome\n3,Oslo\n"));
    if (spill)
        qputenv("ZELBRIX_MERGE_SPILL_THRESHOLD_MB", "1");
    // Eight times these few bytes stay below one MiB: the spilled run's inputs are padded.
    if (spill) {
        QFile padded(config.sources[1].path);
        QVERIFY(padded.open(QIODevice::Append));
        // Numbering starts at 4 so that no padding row repeats the keys 1 to 3. The loop stops at
        // 140 * 1024 = 143360 bytes or just above; eight times that is 1146880, more than the
        // 1048576 bytes of one MiB.
        for (int i = 4; padded.size() < 140 * 1024; ++i)
            padded.write(QByteArray::number(i) + ',' + QByteArray(60, 'x') + '\n');
    }
    const MergeFilesResult result = MergeFilesExecutor::execute(config, false, {});
    // The threshold is an environment variable of the whole process, so it is removed as soon as
    // the executor returns and does not influence later merges.
    qunsetenv("ZELBRIX_MERGE_SPILL_THRESHOLD_MB");
    QVERIFY2(result.errorText.isEmpty(), qPrintable(result.errorText));
    // Confirms that the run took the intended way: a path is present exactly when the result was
    // spilled.
    QCOMPARE(result.outputFilePath.isEmpty(), !spill);

    MainWindow window;
    window.setAttribute(Qt::WA_DeleteOnClose, false);
    window.openMergeFilesWindow();
    window.currentMergeFilesWindow()->finishMerge(result);
    TableView *table = window.activeTable();
    QVERIFY(table);
    QTRY_VERIFY(!table->isBusy());
    TableModel *model = table->tableModel();
    QCOMPARE(model->data(model->index(0, 0)).toString(), QStringLiteral("ID"));
    // Row 0 is the header and row 1 is key 1, so row 2 is key 2; column 2 is City, which gives
    // "Rome" from the second file.
    QCOMPARE(model->data(model->index(2, 2)).toString(), QStringLiteral("Rome"));
    QVERIFY(model->filePath().isEmpty());
    if (spill) {
        QVERIFY(!QFile::exists(result.outputFilePath));
        QVERIFY(!table->property("_merge_temp_filepath").isValid());
    } else {
        // The model from the executor becomes the table's own, without a copy. Its 4 visible rows
        // are the header and the keys 1, 2 and 3.
        QCOMPARE(model, result.model);
        QCOMPARE(model->getVisibleRowCount(), 4);
        QVERIFY(table->getSettings().boolValue(FREEZE_HEADER_ROWS_SETTING));
        QCOMPARE(table->getSettings().intValue(NUMBER_OF_HEADER_ROWS_SETTING), 1);
    }
}

void TestMainWindowTools::windowRunOpensItsResult_data()
{
    QTest::addColumn<bool>("spill");

    QTest::newRow("in memory") << false;
    QTest::newRow("spilled to a file") << true;
}

// Goes the whole way a user takes: add the sources, check the key column, press the merge button.
// Unlike the tests that call finishMerge(), this covers the window's own run and its cleanup of
// the spill file.
void TestMainWindowTools::windowRunOpensItsResult()
{
    QFETCH(bool, spill);

    const QString a = root->root() + QStringLiteral("/merge-a.csv");
    const QString b = root->root() + QStringLiteral("/merge-b.csv");
    // Key 2 twice in the first file: its second row is left out.
    QVERIFY(writeFile(a, "ID,Name\n1,Ann\n2,Bob\n2,Bobby\n"));
    QVERIFY(writeFile(b, "ID,City\n2,Rome\n3,Oslo\n"));
    // Counts the distinct keys 1, 2 and 3; the repeated key 2 adds none. Each padding row below
    // raises it by one, which later gives the expected row count as keys + 1 for the header.
    int keys = 3;
    if (spill) {
        // Eight times the input must reach the one MiB threshold.
        QFile padded(b);
        QVERIFY(padded.open(QIODevice::Append));
        // The loop ends at 130 * 1024 = 133120 bytes or just above; eight times that is 1064960,
        // slightly more than 1048576. A smaller limit, such as 128 * 1024, would rest on the exact
        // boundary.
        for (int i = 4; padded.size() < 130 * 1024; ++i, ++keys)
            padded.write(QByteArray::number(i) + ',' + QByteArray(60, 'x') + '\n');
        qputenv("ZELBRIX_MERGE_SPILL_THRESHOLD_MB", "1");
    }
    // The spill file goes to a temporary folder of this test's own, to be seen gone after.
    const QString temporary = root->root() + QStringLiteral("/tmp");
    QVERIFY(QDir().mkpath(temporary));
    const QByteArray previousTemporary = qgetenv("TMPDIR");
    qputenv("TMPDIR", temporary.toLocal8Bit());
    // The guard restores the environment on every way out, including the early return of a failed
    // QVERIFY. As it is declared before the window, it runs after the window's destruction, so the
    // window sees the same temporary folder for its whole life. An empty previous value is treated
    // as unset.
    const auto unset = qScopeGuard([previousTemporary] {
        qunsetenv("ZELBRIX_MERGE_SPILL_THRESHOLD_MB");
        if (previousTemporary.isEmpty())
            qunsetenv("TMPDIR");
        else
            qputenv("TMPDIR", previousTemporary);
    });

    MainWindow window;
    window.setAttribute(Qt::WA_DeleteOnClose, false);
    window.openMergeFilesWindow();
    QPointer<MergeFilesWindow> merge = window.currentMergeFilesWindow();
    QVERIFY(merge);
    merge->addSources({ a, b });
    checkMergeKey(*merge, QStringLiteral("ID"));
    merge->onMergeButtonClicked();
    // The merge window must survive its own button handler; it is destroyed later from the event
    // loop, which is why the test waits for the null pointer further down.
    QVERIFY(merge);

    TableView *table = window.activeTable();
    QVERIFY(table);
    QTRY_VERIFY(!table->isBusy());
    QTRY_VERIFY(merge.isNull());
    // The merge window is gone: the note is where the user looks next.
    QCOMPARE(window.statusBar()->currentMessage(),
             QStringLiteral("Merge complete. 1 rows with a repeated key were left out."));
    TableModel *model = table->tableModel();
    QVERIFY(model->filePath().isEmpty());
    QCOMPARE(model->getVisibleRowCount(), keys + 1);
    QCOMPARE(model->data(model->index(0, 0)).toString(), QStringLiteral("ID"));
    // Of the two rows with key 2 the first one is kept, so the name is "Bob" and not "Bobby".
    QCOMPARE(model->data(model->index(2, 1)).toString(), QStringLiteral("Bob"));
    // The frozen header is required just for the result in memory; the spilled run passes this
    // check whatever the setting is.
    QVERIFY(table->getSettings().boolValue(FREEZE_HEADER_ROWS_SETTING) || spill);
    if (spill) {
        QVERIFY(!table->property("_merge_temp_filepath").isValid());
        const QStringList leftOver = QDir(temporary).entryList(QDir::Files);
        QVERIFY2(leftOver.isEmpty(), qPrintable(leftOver.join(u' ')));
        // constFirst() needs a list that is not empty, so the empty case is tested first and ends
        // the expression.
        QVERIFY(window.recentFilePaths().isEmpty()
                || !window.recentFilePaths().constFirst().startsWith(temporary));
    } else {
        QCOMPARE(table->numHeaderRows(), 1);
        QVERIFY(table->freezeHeaderRows);
    }
}

void TestMainWindowTools::excelExportKeepsItsFirstTables()
{
    MainWindow window;
    window.setAttribute(Qt::WA_DeleteOnClose, false);
    // The file lies in a subfolder so that the expected start folder, that of the first table's
    // file, differs from the root itself.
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
    // A second request while the export window is open must return to the same window and leave
    // its table list alone, although it names two tables. After close() the main window has to
    // forget the pointer, or a later request would find a dead window.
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
    // With the seam on, message boxes are recorded as requests instead of waiting for a user;
    // takeTestRequests() below reads them back.
    MsgBox::enableTestSeam({});
    MainWindow::setExternalEditorLauncher([](const QString &, const QString &) { return false; });
    window.openFileInExternalTextEditor(QStringLiteral("/x.csv"), QStringLiteral("nowhere"));
    QStringList editorPaths;
    // This launcher reports success, so the second call must add no box. The noted string "editor
    // /y.csv" also fixes the argument order: the editor setting first, then the file.
    MainWindow::setExternalEditorLauncher(
        [&editorPaths](const QString &setting, const QString &file) {
            editorPaths << setting + QLatin1Char(' ') + file;
            return true;
        });
    window.openFileInExternalTextEditor(QStringLiteral("/y.csv"), QStringLiteral("editor"));
    // The launcher is set through a static function and outlives the window, while the lambda
    // refers to a local list. It is therefore taken out before the function ends.
    MainWindow::setExternalEditorLauncher({});
    const QList<MsgBox::Request> boxes = MsgBox::takeTestRequests();
    QCOMPARE(boxes.size(), 1);
    // The message names the path tried and the setting that holds it.
    QCOMPARE(boxes.front().text,
             QStringLiteral("The external text editor \"nowhere\" could not be started. Choose "
                            "another one in the \"External Text Editor\" setting."));
    QCOMPARE(boxes.front().title, QString());
    QCOMPARE(editorPaths, QStringList { QStringLiteral("editor /y.csv") });
}

void TestMainWindowTools::importTogglesTravelThroughTheConfiguration_data()
{
    QTest::addColumn<QString>("toggle");
    QTest::addColumn<bool>("saveLocal");
    QTest::addColumn<bool>("openAfter");
    QTest::addColumn<bool>("preserve");
    // The remembered toggles start as on, on, on; the user turns one off.
    QTest::newRow("save local files off") << "saveInOriginatingFolder" << false << true << true;
    QTest::newRow("open files after importing off")
        << "openFilesAfterImport" << true << false << true;
    QTest::newRow("preserve structure off") << "preserveStructure" << true << true << false;
}

void TestMainWindowTools::importTogglesTravelThroughTheConfiguration()
{
    QFETCH(QString, toggle);
    QFETCH(bool, saveLocal);
    QFETCH(bool, openAfter);
    QFETCH(bool, preserve);
    MainWindowConfig remembered;
    remembered.importSaveLocalInOriginatingDir = true;
    remembered.importOpenFilesAfterImport = true;
    remembered.importPreserveStructure = true;
    // The remembered configuration is passed at construction, as at a program start; the import
    // window opened afterwards takes its toggles and parameters from it.
    MainWindow window(Settings(), CommandTable(), ExtensionDataVec(), remembered);
    window.setAttribute(Qt::WA_DeleteOnClose, false);
    const QString json = root->root() + QStringLiteral("/items.json");
    QVERIFY(writeFile(json, "[]"));
    window.addFileToImportWindow(json);
    QPointer<ImportWindow> import = window.currentImportWindow();
    QVERIFY(import);
    ExtensionData parameters = import->importOptions();
    // The window selects the delimiter the files are saved with.
    parameters.delimiter = parameters.saveDelimiter = QStringLiteral(";");
    parameters.encoding = UTF16LE;
    import->setImportOptions(parameters, true, true, true);
    // The toggle is found by its object name, so the names in the data rows must match those set
    // in the import window; a renamed one makes the next check fail.
    auto *box = import->findChild<ToggleButton *>(toggle);
    QVERIFY(box);
    // A click flips the state. All three toggles were just set to on, so it turns this one off and
    // leaves the other two.
    box->switchButton->click();
    QSignalSpy stored(&window, &MainWindow::updateConfigFileSignal);
    import->onCancelClicked();
    QTRY_VERIFY(import.isNull());
    QVERIFY(!window.currentImportWindow());
    // Canceling the import still stores the choices, and does so with one signal, whose first
    // argument is the complete configuration.
    QCOMPARE(stored.size(), 1);
    const auto config = stored.front().front().value<MainWindowConfig>();
    QCOMPARE(config.importSaveLocalInOriginatingDir, saveLocal);
    QCOMPARE(config.importOpenFilesAfterImport, openAfter);
    QCOMPARE(config.importPreserveStructure, preserve);
    QCOMPARE(config.importDelimiter, QStringLiteral(";"));
    QCOMPARE(config.importEncoding, int(UTF16LE));

    // The stored configuration starts the next window's import window so.
    MainWindow next(Settings(), CommandTable(), ExtensionDataVec(), config);
    next.setAttribute(Qt::WA_DeleteOnClose, false);
    next.addFileToImportWindow(json);
    ImportWindow *nextImport = next.currentImportWindow();
    QVERIFY(nextImport);
    QCOMPARE(nextImport->saveLocalInOriginatingDir(), saveLocal);
    QCOMPARE(nextImport->openFilesAfterImport(), openAfter);
    QCOMPARE(nextImport->preserveStructure(), preserve);
    QCOMPARE(nextImport->importOptions().delimiter, QStringLiteral(";"));
    // So does the same window's next one.
    window.addFileToImportWindow(json);
    QVERIFY(window.currentImportWindow());
    QCOMPARE(window.currentImportWindow()->openFilesAfterImport(), openAfter);
}

void TestMainWindowTools::importedFilesOpenOnlyWhenAsked_data()
{
    QTest::addColumn<bool>("openAfter");
    QTest::newRow("open files after importing") << true;
    QTest::newRow("keep them closed") << false;
}

void TestMainWindowTools::importedFilesOpenOnlyWhenAsked()
{
    QFETCH(bool, openAfter);
    MainWindow window;
    window.setAttribute(Qt::WA_DeleteOnClose, false);
    const QString json = root->root() + QStringLiteral("/items.json");
    const QString converted = root->root() + QStringLiteral("/items.csv");
    // One object with two keys becomes a file with two columns. It is saved with semicolons, so
    // reading it with a comma would give one column; the column count below therefore shows
    // whether the import's parameters were used.
    QVERIFY(writeFile(json, R"([{"a": 1, "b": 2}])"));
    window.addFileToImportWindow(json);
    QPointer<ImportWindow> import = window.currentImportWindow();
    QVERIFY(import);
    ExtensionData parameters;
    parameters.extension = QStringLiteral("csv");
    parameters.delimiter = QStringLiteral(";");
    parameters.saveDelimiter = QStringLiteral(";");
    import->setImportOptions(parameters, true, openAfter, false);
    QSignalSpy imported(import.data(), &ImportWindow::filesImportedSignal);
    import->onImportClicked();
    QCOMPARE(imported.size(), 1);
    QCOMPARE(imported.front().at(1).value<ExtensionData>().delimiter, QStringLiteral(";"));
    // The converted file appears beside its source in both rows. The flag decides solely whether a
    // table is opened for it.
    QVERIFY(QFileInfo::exists(converted));
    TableView *table = window.findTableViewByFilePath(converted);
    QCOMPARE(table != nullptr, openAfter);
    // Opened with the import's parameters, so the semicolons split the columns.
    if (table)
        QCOMPARE(table->tableModel()->getVisibleColCount(), 2);
    QTRY_VERIFY(import.isNull());
}

void TestMainWindowTools::preferencesKeepTheFocusAfterALauncherCloses()
{
    MainWindow window;
    window.setAttribute(Qt::WA_DeleteOnClose, false);
    window.resize(1100, 700);
    window.show();
    window.activateWindow();
    // Keyboard focus exists only in an active window, so the focus checks below mean nothing
    // before the activation has arrived.
    QVERIFY(QTest::qWaitForWindowActive(&window));
    PaneView *pane = window.activePaneView();
    QPointer<Launcher> launcher = new Launcher(Settings());
    launcher->setPromptText(QStringLiteral("Edit what?"));
    launcher->setOptions({ { QStringLiteral("Settings"), {}, QStringLiteral("0") } });
    pane->setLauncher(launcher);
    QTRY_VERIFY(launcher->promptEditor()->hasFocus());

    // The launcher's answer opens the window, then the launcher closes.
    window.openPreferencesWindow(PreferencesWindow::SettingsPage);
    QPointer<PreferencesWindow> preferences = window.currentPreferencesWindow();
    QVERIFY(preferences);
    QTRY_COMPARE(QApplication::activeWindow(), preferences.data());
    window.closeLauncher();
    QTRY_VERIFY(launcher.isNull());
    // A wrongly stolen focus would arrive through later events, and waiting for a condition that
    // already holds would return at once. The fixed pause gives such events time to show up before
    // the checks.
    QTest::qWait(50);
    QCOMPARE(QApplication::activeWindow(), preferences.data());
    QVERIFY(QApplication::focusWidget());
    QCOMPARE(QApplication::focusWidget()->window(), preferences.data());
    // Nor is the focus handed to the table behind, to be taken back on the next activation.
    QVERIFY(window.focusWidget() != window.activeTable());
    preferences->close();
}

void TestMainWindowTools::theSettingsPagesFilePropertiesButtonShowsThem()
{
    MainWindow window;
    window.setAttribute(Qt::WA_DeleteOnClose, false);
    window.resize(1100, 700);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    window.openPreferencesWindow(PreferencesWindow::SettingsPage);
    QPointer<PreferencesWindow> preferences = window.currentPreferencesWindow();
    QVERIFY(preferences && preferences->settingsPage());
    QPushButton *button = nullptr;
    for (QPushButton *candidate : preferences->settingsPage()->findChildren<QPushButton *>()) {
        // The ampersand marks the keyboard mnemonic in a button's text and is removed before
        // comparing. text() returns a copy, so the button keeps its label.
        if (candidate->text().remove(QLatin1Char('&')) == QLatin1String("File Properties"))
            button = candidate;
    }
    QVERIFY(button);
    button->click();
    auto *panel = window.findChild<UtilitiesPanelWidget *>();
    QVERIFY(panel);
    QTRY_VERIFY(panel->isVisible());
    QCOMPARE(panel->currentPageKind(), int(UtilitiesPanelWidget::FilePropertiesPage));
    preferences->close();
}

void TestMainWindowTools::analysisSlotsShowThePanelAndCompute_data()
{
    // The slot is stored by name and looked up at run time. The counts say how often each analysis
    // must have been computed, 0 meaning that the slot must not trigger it.
    QTest::addColumn<QString>("slot");
    QTest::addColumn<int>("tab");
    QTest::addColumn<int>("columnAnalyses");
    QTest::addColumn<bool>("allColumns");
    QTest::addColumn<int>("pivots");
    QTest::addColumn<int>("charts");
    QTest::newRow("file analysis window")
        << "openFileAnalysisWindow" << int(DataAnalysisPanelWidget::StatisticsTab) << 0 << false
        << 0 << 0;
    QTest::newRow("column analysis, all columns")
        << "columnAnalysisAllColumns" << int(DataAnalysisPanelWidget::ColumnAnalysisTab) << 1
        << true << 0 << 0;
    QTest::newRow("column analysis, selected columns")
        << "columnAnalysisSelectedColumns" << int(DataAnalysisPanelWidget::ColumnAnalysisTab) << 1
        << false << 0 << 0;
    QTest::newRow("pivot table") << "pivotTable" << int(DataAnalysisPanelWidget::PivotTableTab) << 0
                                 << false << 1 << 0;
    QTest::newRow("chart") << "chart" << int(DataAnalysisPanelWidget::ChartTab) << 0 << false << 0
                           << 1;
}

void TestMainWindowTools::analysisSlotsShowThePanelAndCompute()
{
    QFETCH(QString, slot);
    QFETCH(int, tab);
    QFETCH(int, columnAnalyses);
    QFETCH(bool, allColumns);
    QFETCH(int, pivots);
    QFETCH(int, charts);
    MainWindow window;
    window.setAttribute(Qt::WA_DeleteOnClose, false);
    // The panel starts switched off, so the setting found on afterwards was turned on by the slot
    // itself.
    window.setSetting(SHOW_DATA_ANALYSIS_PANEL_SETTING, false);
    const QString path = root->root() + QStringLiteral("/values.csv");
    QVERIFY(writeFile(path, "a,b\n1,2\n"));
    TableView *table = window.createFileTableView(path, EDIT, false);
    QVERIFY(table);
    window.setActiveTable(table);
    const QByteArray name = slot.toLatin1();
    // invokeMethod() looks for a slot with this name and these argument types and returns false if
    // there is none. The chart slot takes an int, so it needs its own call; a missing slot shows
    // up in the check below and not when compiling.
    const bool called = slot == QLatin1String("chart")
        ? QMetaObject::invokeMethod(&window, name.constData(), Q_ARG(int, 3))
        : QMetaObject::invokeMethod(&window, name.constData());
    QVERIFY(called);
    QVERIFY(window.windowSettings().boolValue(SHOW_DATA_ANALYSIS_PANEL_SETTING));
    DataAnalysisPanelWidget *panel = table->dataAnalysisPanel();
    QVERIFY(panel);
    QCOMPARE(panel->currentTab(), tab);
    QCOMPARE(panel->columnAnalysisWidget()->refreshCount(), columnAnalyses);
    // Which columns were analyzed is compared just for rows in which a column analysis has run.
    if (columnAnalyses)
        QCOMPARE(panel->columnAnalysisWidget()->lastAllColumns(), allColumns);
    QCOMPARE(panel->pivotTableWidget()->refreshCount(), pivots);
    // The chart call with 3 must select a bar chart, and in the other rows the chart type must be
    // a different one, which shows that they left the chart alone.
    QCOMPARE(panel->chartWidget()->currentConfiguration().chartType == BarChart, charts == 1);
}

void TestMainWindowTools::analysisSlotsWithoutATableOnlyShowThePanel()
{
    MainWindow window;
    window.setAttribute(Qt::WA_DeleteOnClose, false);
    window.setSetting(SHOW_DATA_ANALYSIS_PANEL_SETTING, false);
    // A new window may already hold a table, which is removed first. The check after it accepts
    // either no active pane or a pane without a table.
    TableView *placeholder = window.activeTable();
    if (placeholder)
        window.removeTable(placeholder, true);
    QVERIFY(!window.activePaneView() || !window.activePaneView()->currentTableView());
    // Each of these slots must cope with the missing table; the panel setting is still switched
    // on, so the panel is there once a table is opened.
    window.chart(2);
    window.pivotTable();
    window.columnAnalysisAllColumns();
    QVERIFY(window.windowSettings().boolValue(SHOW_DATA_ANALYSIS_PANEL_SETTING));
}

// Provides a main() that creates the application object and runs the test slots. The class with
// Q_OBJECT is declared in a source file, so the generated moc code has to be included after it.
QTEST_MAIN(TestMainWindowTools)

#include "tst_mainwindow_tools.moc"
