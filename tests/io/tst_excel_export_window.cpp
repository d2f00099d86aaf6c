/*
 * Operates the export window as a user would and checks its proposals, its questions and the
 * workbook it writes. Answers to message boxes and folder choosers are scripted before the action,
 * because onExportClicked returns only when the export and its boxes are done; takeTestRequests
 * then gives the boxes that were asked for. Those scripts are global, so cleanup switches them off
 * after each test. Tables come from an ExportTables fixture declared before the window, so that
 * they outlive it. For the date warning the table sizes are supplied by a function, which spares
 * the test from building huge tables.
 */
#include "core/filedialoghelper.h"
#include "excelexportfixture.h"
#include "io/excelexportwindow.h"
#include "io/excelimport.h"
#include "panes/tabs/filetabslist.h"
#include "platform/platformdesktop.h"
#include "ui/msgbox.h"
#include "ui/togglebutton.h"

#include <QAbstractItemModelTester>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

// The Excel export window offscreen, with the message boxes, the folder chooser and the file
// manager scripted.
class TestExcelExportWindow : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void cleanup();
    void proposesTabsAndFileName_data();
    void proposesTabsAndFileName();
    void sanitizesFileName_data();
    void sanitizesFileName();
    void blankTabNameIsLeftOut();
    void removingEntriesUpdatesPreview();
    void previewTruncates();
    void dateWarning_data();
    void dateWarning();
    void turnOffDateDetectionIsKept();
    void overwriteQuestion_data();
    void overwriteQuestion();
    void successEmitsBeforeSuccessBox();
    void revealFailureSaysSo();
    void failedExportNamesWriterMessage();
    void browseReplacesSavePath();
};

namespace {

// An empty folder argument means the folder of the tables themselves.
std::unique_ptr<ExcelExportWindow> windowFor(const ExportTables &tables,
                                             const QString &folder = QString())
{
    auto window = std::make_unique<ExcelExportWindow>(
        Settings(), folder.isEmpty() ? tables.dir.path() : folder, tables.list());
    // A successful export closes the window. With delete-on-close set, Qt would then delete an
    // object that the unique_ptr also owns.
    window->setAttribute(Qt::WA_DeleteOnClose, false);
    return window;
}

// Column 0 holds the file label, column 1 the editable tab name. Column 2 holds a button as a cell
// widget and has no place here, since item() must not be null.
QStringList column(const FileTabsList *list, int col)
{
    QStringList texts;
    for (int row = 0; row < list->rowCount(); ++row)
        texts << list->item(row, col)->text();
    return texts;
}

// Picks buttons by their text instead of a standard button. The answers are used in the order in
// which the boxes appear.
QList<MsgBox::Answer> answers(const QStringList &buttonTexts)
{
    QList<MsgBox::Answer> list;
    for (const QString &text : buttonTexts)
        list.append({ QMessageBox::NoButton, text, false });
    return list;
}

// Keeps the order of the boxes, so one comparison checks their number, order and titles.
QStringList titles(const QList<MsgBox::Request> &requests)
{
    QStringList list;
    for (const MsgBox::Request &request : requests)
        list << request.title;
    return list;
}

} // namespace

// Qt Test calls this after a failed test too, where an early return would have skipped a reset at
// the end of the test body.
void TestExcelExportWindow::cleanup()
{
    MsgBox::disableTestSeam();
    FileDialogHelper::disableTestSeam();
    PlatformDesktop::setTestHook({});
}

void TestExcelExportWindow::proposesTabsAndFileName_data()
{
    QTest::addColumn<QStringList>("files");
    QTest::addColumn<QStringList>("tabs");
    QTest::addColumn<QStringList>("labels");
    QTest::addColumn<QString>("fileName");
    // Both files have the base name "data", so the second tab gets " (2)" while the labels keep
    // the full file names. Several tables propose "export"; a single one proposes its own name.
    QTest::newRow("data.csv and data.tsv")
        << QStringList { "data.csv", "data.tsv" } << QStringList { "data", "data (2)" }
        << QStringList { "data.csv", "data.tsv" } << "export";
    QTest::newRow("one saved table")
        << QStringList { "Sales 2024.csv" } << QStringList { "Sales 2024" }
        << QStringList { "Sales 2024.csv" } << "Sales 2024";
    QTest::newRow("unsaved table") << QStringList { "" } << QStringList { "untitled" }
                                   << QStringList { "untitled" } << "untitled";
}

void TestExcelExportWindow::proposesTabsAndFileName()
{
    QFETCH(QStringList, files);
    QFETCH(QStringList, tabs);
    QFETCH(QStringList, labels);
    QFETCH(QString, fileName);
    ExportTables tables;
    for (const QString &file : files) {
        // An empty name in the data stands for a table that has not been saved.
        if (file.isEmpty())
            tables.addUnsaved();
        else
            tables.add(file, "a,b\n1,2\n");
    }
    const auto window = windowFor(tables);
    QCOMPARE(window->windowTitle(), QStringLiteral("Excel Export - Zelbrix"));
    QCOMPARE(column(window->fileTabsList(), 1), tabs);
    QCOMPARE(column(window->fileTabsList(), 0), labels);
    QCOMPARE(window->fileNameEdit()->text(), fileName);
    QCOMPARE(window->savePathEdit()->text(), tables.dir.path());
    QVERIFY(window->fileTabsList()->property("compactTable").toBool());
    // The starting state: date detection on, truncation off and export possible without any input.
    QVERIFY(window->dateSwitch()->isChecked());
    QVERIFY(!window->isTruncateSelected());
    QVERIFY(window->exportButton()->isEnabled());
}

void TestExcelExportWindow::sanitizesFileName_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("written");
    // The capital suffix is replaced, not followed by a second one as in "Report.XLSX.xlsx".
    QTest::newRow("suffix in capitals") << "Report.XLSX"
                                        << "Report.xlsx";
    // Nothing is left of this name once the forbidden characters and outer spaces are gone, so
    // "export" takes its place.
    QTest::newRow("only forbidden characters") << " <>:\"/\\|?* "
                                               << "export.xlsx";
    // The tab becomes a space, \x01 and the two spaces after it become one, and "?" becomes one:
    // "a b c d". The spaces also end the hex escape in the literal; a "c" straight after \x01
    // would be read as another hex digit.
    QTest::newRow("control characters and runs of spaces") << "a\tb\x01  c?d"
                                                           << "a b c d.xlsx";
}

void TestExcelExportWindow::sanitizesFileName()
{
    QFETCH(QString, typed);
    QFETCH(QString, written);
    ExportTables tables;
    tables.add(QStringLiteral("t.csv"), "a\n1\n");
    const auto window = windowFor(tables);
    window->fileNameEdit()->setText(typed);
    // "Close" answers the success box, so the click returns without revealing the file.
    MsgBox::enableScriptedAnswers(answers({ QStringLiteral("Close") }));
    window->onExportClicked();
    // A failed export would show "Excel Export Failed" instead, so this title already tells
    // success.
    QCOMPARE(titles(MsgBox::takeTestRequests()), QStringList { "Excel Export" });
    QVERIFY(QFileInfo::exists(tables.dir.filePath(written)));
}

void TestExcelExportWindow::blankTabNameIsLeftOut()
{
    ExportTables tables;
    tables.add(QStringLiteral("one.csv"), "a\n1\n");
    tables.add(QStringLiteral("two.csv"), "b\n2\n");
    const auto window = windowFor(tables);
    FileTabsList *list = window->fileTabsList();
    // A name made of spaces counts as blank, just like the empty one set further down.
    list->item(0, 1)->setText(QStringLiteral("  "));
    QVERIFY(window->exportButton()->isEnabled());
    const QList<ExcelExport::Sheet> sheets = window->collectSheets();
    QCOMPARE(sheets.size(), 1);
    QCOMPARE(sheets.first().name, QStringLiteral("two"));
    QCOMPARE(sheets.first().fileLabel, QStringLiteral("two.csv"));
    // Two heights, for the header row and one data row, and one width for the single column.
    QCOMPARE(sheets.first().rowHeights.size(), 2);
    QCOMPARE(sheets.first().colWidths.size(), 1);
    // Now no tab has a name, so there is nothing to export.
    list->item(1, 1)->setText(QString());
    QVERIFY(!window->exportButton()->isEnabled());
    // An edit of the file name must not enable the button again while the list has no usable tab.
    window->fileNameEdit()->setText(QStringLiteral("name"));
    QVERIFY(!window->exportButton()->isEnabled());
}

void TestExcelExportWindow::removingEntriesUpdatesPreview()
{
    ExportTables tables;
    tables.add(QStringLiteral("one.csv"), "a\n1\n");
    tables.add(QStringLiteral("two.csv"), "b,c\n2,3\n4,5\n");
    const auto window = windowFor(tables);
    // Stays attached for the whole test, so it also checks the signals the preview model sends
    // while entries are removed.
    QAbstractItemModelTester tester(window->previewModel());
    FileTabsList *list = window->fileTabsList();
    QCOMPARE(window->previewGroup()->title(), QStringLiteral("Current CSV File Preview - one.csv"));
    QCOMPARE(window->previewModel()->rowCount(), 2);
    QSignalSpy removed(list, &FileTabsList::rowRemoved);
    // Column 2 holds the button that removes its row.
    qobject_cast<QPushButton *>(list->cellWidget(0, 2))->click();
    QCOMPARE(removed.size(), 1);
    // The current row number is still 0 but now means two.csv. A preview refreshed only on a
    // change of row number would go on showing one.csv.
    QCOMPARE(list->currentRow(), 0);
    QCOMPARE(window->previewGroup()->title(), QStringLiteral("Current CSV File Preview - two.csv"));
    // The header row counts: "b,c", "2,3" and "4,5" make three rows, and index (2, 1) is "5".
    QCOMPARE(window->previewModel()->rowCount(), 3);
    QCOMPARE(window->previewModel()->columnCount(), 2);
    QCOMPARE(window->previewModel()->data(window->previewModel()->index(2, 1)).toString(),
             QStringLiteral("5"));
    // Looked up again, because the button now in row 0 belongs to two.csv.
    qobject_cast<QPushButton *>(list->cellWidget(0, 2))->click();
    QCOMPARE(list->rowCount(), 0);
    // With no entry left, the title loses its file name and the preview is empty.
    QCOMPARE(window->previewGroup()->title(), QStringLiteral("Current CSV File Preview"));
    QCOMPARE(window->previewModel()->rowCount(), 0);
    QVERIFY(!window->exportButton()->isEnabled());
}

// Of 600 rows the preview keeps the first 500 places, and the title has to say that it was cut.
void TestExcelExportWindow::previewTruncates()
{
    ExportTables tables;
    tables.add(QStringLiteral("long.csv"), gridCsv(600, 2));
    const auto window = windowFor(tables);
    QCOMPARE(window->previewModel()->rowCount(), 500);
    QCOMPARE(window->previewGroup()->title(),
             QStringLiteral("Current CSV File Preview - long.csv (truncated)"));
}

void TestExcelExportWindow::dateWarning_data()
{
    // Sizes are rows, then columns. The first case has 1,500,000 cells in each table but at most
    // 1,500 rows, so the cells must trigger the question. The other two lie on either side of
    // 1,000,000 rows with a single column: 999,999 stays silent, 1,000,000 asks.
    QTest::addColumn<QList<ExcelExport::TableSize>>("sizes");
    QTest::addColumn<bool>("asked");
    QTest::newRow("two tables of 1,500,000 cells")
        << QList<ExcelExport::TableSize> { { 1000, 1500 }, { 1500, 1000 } } << true;
    QTest::newRow("999,999 rows and one column")
        << QList<ExcelExport::TableSize> { { 999999, 1 } } << false;
    QTest::newRow("1,000,000 rows") << QList<ExcelExport::TableSize> { { 1000000, 1 } } << true;
}

void TestExcelExportWindow::dateWarning()
{
    QFETCH(QList<ExcelExport::TableSize>, sizes);
    QFETCH(bool, asked);
    ExportTables tables;
    // Maps each one-row table to the size it should claim; the lambda passed to
    // confirmDateDetection looks sizes up here.
    QHash<const TableModel *, ExcelExport::TableSize> standIn;
    QList<ExcelExport::Sheet> sheets;
    for (const ExcelExport::TableSize &size : sizes) {
        // The list grows with each pass, so the names are t0.csv, t1.csv and so on.
        TableView *view = tables.add(QStringLiteral("t%1.csv").arg(sheets.size()), "a\n");
        standIn.insert(view->tableModel(), size);
        ExcelExport::Sheet sheet;
        sheet.model = view->tableModel();
        sheets.append(sheet);
    }
    const auto window = windowFor(tables);
    // Scripted for the silent case as well, where it stays unused.
    MsgBox::enableScriptedAnswers(answers({ QStringLiteral("Continue") }));
    ExcelExport::Options options;
    QVERIFY(window->confirmDateDetection(
        sheets, options, [&standIn](const TableModel &model) { return standIn.value(&model); }));
    // Detection stays on both when no question was needed and when the user chose to continue.
    QVERIFY(options.detectDates);
    const QList<MsgBox::Request> requests = MsgBox::takeTestRequests();
    QCOMPARE(requests.size(), asked ? 1 : 0);
    if (asked)
        QVERIFY(requests.first().text.contains(QStringLiteral("much slower")));
}

void TestExcelExportWindow::turnOffDateDetectionIsKept()
{
    ExportTables tables;
    tables.add(QStringLiteral("t.csv"), "a\n");
    const auto window = windowFor(tables);
    const QList<ExcelExport::Sheet> sheets = window->collectSheets();
    // Claims 2,000,000 rows of 3 columns for any table, which gives the 6,000,000 cells expected
    // in the box text.
    const auto huge = [](const TableModel &) { return ExcelExport::TableSize { 2000000, 3 }; };
    MsgBox::enableScriptedAnswers(answers({ QStringLiteral("Turn Off Date Detection") }));
    ExcelExport::Options options;
    QVERIFY(window->confirmDateDetection(sheets, options, huge));
    const QList<MsgBox::Request> requests = MsgBox::takeTestRequests();
    QCOMPARE(requests.size(), 1);
    QVERIFY2(requests.first().informativeText.contains(QStringLiteral("6,000,000 cells")),
             qPrintable(requests.first().informativeText));
    // The answer must reach two places: the options of the running export and the window's switch,
    // from which later exports start.
    QVERIFY(!options.detectDates);
    QVERIFY(!window->dateSwitch()->isChecked());

    // The next export starts from the switch, which is off: nothing is asked.
    ExcelExport::Options next;
    next.detectDates = window->dateSwitch()->isChecked();
    QVERIFY(window->confirmDateDetection(sheets, next, huge));
    QVERIFY(MsgBox::takeTestRequests().isEmpty());

    // Fresh options have detection on, so the question comes back although the switch is off: it
    // depends on the options passed in. Cancel is the answer that returns false.
    MsgBox::enableScriptedAnswers(answers({ QStringLiteral("Cancel") }));
    ExcelExport::Options cancelled;
    QVERIFY(!window->confirmDateDetection(sheets, cancelled, huge));
}

void TestExcelExportWindow::overwriteQuestion_data()
{
    QTest::addColumn<QString>("answer");
    QTest::addColumn<bool>("replaced");
    QTest::newRow("overwrite") << "Overwrite" << true;
    QTest::newRow("cancel") << "Cancel" << false;
}

// The target exists before the export, so the overwrite question has to come first and name the
// full path.
void TestExcelExportWindow::overwriteQuestion()
{
    QFETCH(QString, answer);
    QFETCH(bool, replaced);
    ExportTables tables;
    tables.add(QStringLiteral("book.csv"), "a\n1\n");
    const QString target = tables.dir.filePath(QStringLiteral("book.xlsx"));
    QVERIFY(writeFile(target, "old"));
    const auto window = windowFor(tables);
    // "Close" is for the success box, which appears only after "Overwrite".
    MsgBox::enableScriptedAnswers(answers({ answer, QStringLiteral("Close") }));
    window->onExportClicked();
    const QList<MsgBox::Request> requests = MsgBox::takeTestRequests();
    QVERIFY(!requests.isEmpty());
    QVERIFY(requests.first().text.contains(QStringLiteral("already exists")));
    QVERIFY(requests.first().informativeText.contains(target));
    // After "Cancel" no second box may follow, and the old content must still be there.
    QCOMPARE(requests.size(), replaced ? 2 : 1);
    QCOMPARE(readFile(target) != "old", replaced);
}

void TestExcelExportWindow::successEmitsBeforeSuccessBox()
{
    ExportTables tables;
    tables.add(QStringLiteral("a.csv"), gridCsv(4, 3));
    tables.add(QStringLiteral("b.csv"), gridCsv(2, 2));
    const auto window = windowFor(tables);
    window->show();
    QSignalSpy completed(window.get(), &ExcelExportWindow::excelExportCompleted);
    // The callback notes, for each box, how many completion signals had been sent by then. The
    // single entry 1 means one box, shown after the signal.
    QList<int> emittedAtBox;
    MsgBox::enableScriptedAnswers(answers({ QStringLiteral("Close") }),
                                  [&](MsgBox &) { emittedAtBox << int(completed.size()); });
    window->onExportClicked();
    // Two tables, so the proposed name is "export".
    const QString target = tables.dir.filePath(QStringLiteral("export.xlsx"));
    QCOMPARE(completed.size(), 1);
    QCOMPARE(completed.first().first().toString(), target);
    QCOMPARE(emittedAtBox, QList<int> { 1 });
    const QList<MsgBox::Request> requests = MsgBox::takeTestRequests();
    QCOMPARE(requests.first().text,
             QStringLiteral("Excel export was successful. Reveal the file in the file system?"));
    // Success closes the window, while the failure test further down expects it to stay.
    QVERIFY(!window->isVisible());
    ExcelImport::Workbook workbook;
    QString error;
    QVERIFY2(ExcelImport::readWorkbook(target, &workbook, &error), qPrintable(error));
    QCOMPARE(workbook.sheets.size(), 2);
    QCOMPARE(workbook.sheets.at(0).name, QStringLiteral("a"));
    // The last cell of the first grid, which has four rows and three columns counted from zero.
    QCOMPARE(workbook.sheets.at(0).rows.at(3).at(2), QStringLiteral("r3c2"));
}

void TestExcelExportWindow::revealFailureSaysSo()
{
    ExportTables tables;
    tables.add(QStringLiteral("a.csv"), "x\n");
    const auto window = windowFor(tables);
    QStringList asked;
    // Returning false makes each attempt to open the file manager fail, and the recorded arguments
    // show that one was made.
    PlatformDesktop::setTestHook([&asked](const PlatformDesktop::Call &call) {
        asked << call.argument;
        return false;
    });
    MsgBox::enableScriptedAnswers(answers({ QStringLiteral("Reveal"), QStringLiteral("OK") }));
    window->onExportClicked();
    QVERIFY(!asked.isEmpty());
    const QList<MsgBox::Request> requests = MsgBox::takeTestRequests();
    // The export itself succeeded, so its own box comes first and the failed reveal is told in a
    // second one.
    QCOMPARE(titles(requests), (QStringList { "Excel Export", "Reveal File" }));
    QCOMPARE(requests.last().text,
             QStringLiteral("The file was exported, but the file system could not be opened."));
}

void TestExcelExportWindow::failedExportNamesWriterMessage()
{
    ExportTables tables;
    tables.add(QStringLiteral("a.csv"), "x\n");
    // A plain file sits where the save path needs a folder, so "/sub" below it cannot be created,
    // whatever rights the test runs with.
    const QString blocker = writeFileIn(tables.dir, QStringLiteral("plain-file"), "x");
    const auto window = windowFor(tables);
    window->show();
    window->savePathEdit()->setText(blocker + QStringLiteral("/sub"));
    MsgBox::enableTestSeam({ QMessageBox::Ok });
    QSignalSpy completed(window.get(), &ExcelExportWindow::excelExportCompleted);
    window->onExportClicked();
    const QList<MsgBox::Request> requests = MsgBox::takeTestRequests();
    QCOMPARE(titles(requests), QStringList { "Excel Export Failed" });
    QVERIFY2(requests.first().text.contains(QStringLiteral("Failed to create output folder")),
             qPrintable(requests.first().text));
    // A failure sends no completion signal and leaves the window open with its button enabled, so
    // the user can correct the path and try again.
    QCOMPARE(completed.size(), 0);
    QVERIFY(window->isVisible());
    QVERIFY(window->exportButton()->isEnabled());
}

void TestExcelExportWindow::browseReplacesSavePath()
{
    ExportTables tables;
    tables.add(QStringLiteral("a.csv"), "x\n");
    const auto window = windowFor(tables);
    // Two chooser results in order: a folder, then an empty list, which is what a cancelled
    // chooser gives.
    FileDialogHelper::enableTestSeam({ { QStringLiteral("/chosen") }, {} });
    window->onBrowseSavePathClicked();
    QCOMPARE(window->savePathEdit()->text(), QStringLiteral("/chosen"));
    window->onBrowseSavePathClicked();
    // The cancelled chooser must leave the earlier choice alone, not clear the field.
    QCOMPARE(window->savePathEdit()->text(), QStringLiteral("/chosen"));
    const QList<FileDialogHelper::DialogRequest> requests = FileDialogHelper::takeTestRequests();
    QCOMPARE(requests.size(), 2);
    QCOMPARE(requests.first().caption, QStringLiteral("Select Save File Path"));
    // The first chooser opens at the path that was in the field before it was replaced.
    QCOMPARE(requests.first().directory, tables.dir.path());
}

QTEST_MAIN(TestExcelExportWindow)
#include "tst_excel_export_window.moc"
