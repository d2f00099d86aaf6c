/*
 * Drives a PrintDialog on a fixture table through PDF exports and checks the files, message boxes
 * and preview that result. A test opens the dialog with exportDialog, queues the answers for the
 * message boxes, runs printAndWait, and then reads the recorded requests and the PDF, using
 * poppler's tools for page counts and text. The answers have to be queued first, because a box
 * comes up inside the run. A dialog goes away by itself after a successful export or Cancel, so
 * most tests hold it in a QPointer; after a failure it stays open.
 */
#include "core/scratchfolder.h"
#include "io/printdialog.h"
#include "io/printoptions/printercatalog.h"
#include "io/printoptions/printoptionswidget.h"
#include "io/printpreviewwidget.h"
#include "platform/platformdesktop.h"
#include "printfixture.h"
#include "support/filesizelimit.h"
#include "ui/msgbox.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDirIterator>
#include <QFile>
#include <QLineEdit>
#include <QPointer>
#include <QPrintPreviewWidget>
#include <QProgressDialog>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QtTest>

namespace {

// A dialog on the fixture's table exporting to `pdf`, its options those given.
PrintDialog *exportDialog(PrintFixture &table, const QString &pdf,
                          PrintOptions options = PrintOptions())
{
    // The path given here replaces any output file already named in the options.
    options.outputFile = pdf;
    auto *dialog = new PrintDialog(&table.view, true, options);
    dialog->show();
    return dialog;
}

// A file that is missing or cannot be opened reads as empty, so it fails both the "%PDF" check and
// a comparison with earlier content.
QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Reads the count from the "Pages:" line of pdfinfo; the multiline option lets the anchors match
// that one line within the whole output. Without such a line the result is -1, which no expected
// count equals.
int pdfPages(const QString &pdf)
{
    const QString info = popplerOutput(QStringLiteral("pdfinfo"), { pdf });
    const QRegularExpressionMatch m = QRegularExpression(QStringLiteral("^Pages:\\s+(\\d+)$"),
                                                         QRegularExpression::MultilineOption)
                                          .match(info);
    return m.hasMatch() ? m.captured(1).toInt() : -1;
}

// Starts the print or export and lets its slices run until it has ended.
bool printAndWait(const QPointer<PrintDialog> &dialog)
{
    dialog->onPrintClicked();
    // The dialog may be destroyed while the event loop runs, so the null test comes before
    // isPrinting. A run that does not end within the default timeout gives false.
    return QTest::qWaitFor([&] { return !dialog || !dialog->isPrinting(); });
}

// Comparing the full list of titles also shows that no further box came up during the run.
QStringList titles(const QList<MsgBox::Request> &requests)
{
    QStringList result;
    for (const MsgBox::Request &request : requests)
        result << request.title;
    return result;
}

// The text has to match exactly, including the colon in "Page Range:"; nullptr means that no
// widget of type T carries it.
template<typename T> T *child(const QWidget &widget, const QString &text)
{
    for (T *found : widget.findChildren<T *>())
        if (found->text() == text)
            return found;
    return nullptr;
}

} // namespace

// Qt Test calls init and cleanup around each test and around each row of its data, so scripted
// answers, the printer list and recorded desktop calls do not carry over to the next.
class TestPrintDialog : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void exportWritesThePdf();
    void successBoxOpensTheFileOrFolder_data();
    void successBoxOpensTheFileOrFolder();
    void missingFolderKeepsTheDialogOpen();
    void unwritableEntryAtThePathIsNoSuccess();
    void switchingToAPrinterRelabelsTheButton();
    void selectionChangeRepaintsWithTheNewRows();
    void reverseLeavesPdfInOrder();
    void pageRangeLimitsThePdf();
    void rangePastTheLastPageWritesNothing();
    void previewOfALongTableBuildsItsFirstPages();
    void failedExportKeepsTheEarlierFile();
    void cancelledExportKeepsTheEarlierFile_data();
    void cancelledExportKeepsTheEarlierFile();
    void stagedPdfIsFreedBeforeTheSuccessBox();
    void closingSignalsOnce();
    void currentPageIsThePreviewsPage();

private:
    // Filled in call order by the hook that init installs, and emptied there before the next test.
    QList<PlatformDesktop::Call> desktopCalls;
};

void TestPrintDialog::init()
{
    MsgBox::disableTestSeam();
    // A fixed list keeps the tests independent of the printers installed on the machine;
    // switchingToAPrinterRelabelsTheButton finds its printer by the name "Office".
    PrinterCatalog::setTestPrinters(
        { { QStringLiteral("Office"), QStringLiteral("Hall"), QStringLiteral("Laser 5000") } });
    desktopCalls.clear();
    // The hook captures this, so cleanup replaces it with an empty one before the test object can
    // go away.
    PlatformDesktop::setTestHook([this](const PlatformDesktop::Call &call) {
        desktopCalls << call;
        return true;
    });
}

void TestPrintDialog::cleanup()
{
    MsgBox::disableTestSeam();
    PrinterCatalog::clearTestPrinters();
    PlatformDesktop::setTestHook({});
}

void TestPrintDialog::exportWritesThePdf()
{
    PrintFixture table(40, 3);
    QVERIFY(table.exposed);
    const QString pdf = table.dir.filePath(QStringLiteral("out.pdf"));
    QPointer<PrintDialog> dialog = exportDialog(table, pdf);
    QCOMPARE(dialog->windowTitle(), QStringLiteral("Print - table.csv"));
    QCOMPARE(dialog->printButtonWidget()->text(), QStringLiteral("Export"));
    QVERIFY(dialog->printButtonWidget()->isDefault());
    QPrintPreviewWidget *preview = dialog->previewWidget()->previewWidget();
    // The preview is built from the event loop, so its page count has to be waited for before it
    // can serve as the expected count of the PDF.
    QTRY_VERIFY(preview->pageCount() > 0);
    const int previewPages = preview->pageCount();

    // The answer picks the button by its label, with NoButton in place of a standard button.
    MsgBox::enableScriptedAnswers({ { QMessageBox::NoButton, QStringLiteral("Cancel") } });
    QVERIFY(printAndWait(dialog));
    QCOMPARE(titles(MsgBox::takeTestRequests()), QStringList { "PDF Created" });
    QVERIFY(readAll(pdf).startsWith("%PDF"));
    // Preview and export have to cut the table into the same number of pages.
    QCOMPARE(pdfPages(pdf), previewPages);
    // Extracts page 1 alone and, through "-", writes its text to standard output.
    const QString text
        = popplerOutput(QStringLiteral("pdftotext"),
                        { QStringLiteral("-f"), QStringLiteral("1"), QStringLiteral("-l"),
                          QStringLiteral("1"), pdf, QStringLiteral("-") });
    QVERIFY2(text.contains(QStringLiteral("table.csv")), qPrintable(text));
    // Looks for the page number and the total, such as "1 / 2" with any spacing. The outer groups
    // keep "11 / 2" or "1 / 20" from matching.
    QVERIFY2(text.contains(QRegularExpression(
                 QStringLiteral("(^|\\s)1\\s*/\\s*%1(\\s|$)").arg(previewPages))),
             qPrintable(text));
    // Cancel in the success box opens nothing, yet the export counts as done and the dialog still
    // closes.
    QVERIFY(desktopCalls.isEmpty());
    QTRY_VERIFY(dialog.isNull());
}

void TestPrintDialog::successBoxOpensTheFileOrFolder_data()
{
    // The answer is the label of the button to press; the operation travels as int, so the enum
    // needs no meta type of its own.
    QTest::addColumn<QString>("answer");
    QTest::addColumn<int>("operation");
    QTest::newRow("open file") << "Open File" << int(PlatformDesktop::Operation::OpenUrl);
    QTest::newRow("open folder") << "Open Folder" << int(PlatformDesktop::Operation::SelectFile);
}

void TestPrintDialog::successBoxOpensTheFileOrFolder()
{
    QFETCH(QString, answer);
    QFETCH(int, operation);
    PrintFixture table(3, 3);
    const QString pdf = table.dir.filePath(QStringLiteral("out.pdf"));
    QPointer<PrintDialog> dialog = exportDialog(table, pdf);
    MsgBox::enableScriptedAnswers({ { QMessageBox::NoButton, answer } });
    QVERIFY(printAndWait(dialog));
    QVERIFY(!desktopCalls.isEmpty());
    QCOMPARE(int(desktopCalls.first().operation), operation);
    // Both operations name the PDF: the folder is shown by selecting the file in it.
    QVERIFY(desktopCalls.first().argument.contains(QStringLiteral("out.pdf")));
    QTRY_VERIFY(dialog.isNull());
}

void TestPrintDialog::missingFolderKeepsTheDialogOpen()
{
    PrintFixture table(3, 3);
    // The folder "missing" is not created beforehand, so the export has nowhere to put the file.
    const QString pdf = table.dir.filePath(QStringLiteral("missing/out.pdf"));
    QPointer<PrintDialog> dialog = exportDialog(table, pdf);
    QSignalSpy closing(dialog.data(), &PrintDialog::printDialogClosingSignal);
    MsgBox::enableTestSeam({ QMessageBox::Ok });
    QVERIFY(printAndWait(dialog));
    const QList<MsgBox::Request> requests = MsgBox::takeTestRequests();
    QCOMPARE(titles(requests), QStringList { "Export Failed" });
    QVERIFY(requests.first().informativeText.contains(QStringLiteral("directory exists")));
    QVERIFY(!QFile::exists(pdf));
    // After a failure the dialog stays visible and does not announce that it is closing, so
    // another path can be tried. The test therefore has to delete it.
    QVERIFY(dialog && dialog->isVisible());
    QCOMPARE(closing.count(), 0);
    delete dialog;
}

// An entry left at the path from earlier must not pass for the new file when this write goes
// nowhere: here a link to a device that takes no data.
void TestPrintDialog::unwritableEntryAtThePathIsNoSuccess()
{
    PrintFixture table(3, 3);
    const QString pdf = table.dir.filePath(QStringLiteral("out.pdf"));
    // The device can be opened, but each write to it fails as if the disk were full. The path
    // exists throughout, so its existence cannot serve as proof of success.
    QVERIFY(QFile::link(QStringLiteral("/dev/full"), pdf));
    QPointer<PrintDialog> dialog = exportDialog(table, pdf);
    MsgBox::enableTestSeam({ QMessageBox::Ok });
    QVERIFY(printAndWait(dialog));
    QCOMPARE(titles(MsgBox::takeTestRequests()), QStringList { "Export Failed" });
    QVERIFY(dialog && dialog->isVisible());
    // Asks about the entry itself rather than its target: the failed run must leave the link in
    // place, not replace it.
    QVERIFY(QFileInfo(pdf).isSymLink());

    // A stale regular file is replaced, not taken for the result.
    QVERIFY(QFile::remove(pdf));
    // The content is deliberately no PDF, so the header check after the run tells the new file
    // from the old one. The same dialog is used again, which shows that a failed run does not
    // block the next.
    QFile stale(pdf);
    QVERIFY(stale.open(QIODevice::WriteOnly));
    stale.write("stale");
    stale.close();
    MsgBox::enableScriptedAnswers({ { QMessageBox::NoButton, QStringLiteral("Cancel") } });
    QVERIFY(printAndWait(dialog));
    QCOMPARE(titles(MsgBox::takeTestRequests()), QStringList { "PDF Created" });
    QVERIFY(readAll(pdf).startsWith("%PDF"));
}

void TestPrintDialog::switchingToAPrinterRelabelsTheButton()
{
    PrintFixture table(3, 3);
    auto *dialog = exportDialog(table, table.dir.filePath(QStringLiteral("a.pdf")));
    // The form has several combo boxes; the one for printers is recognised by its "Office" item.
    const auto printers = dialog->optionsWidget()->findChildren<QComboBox *>();
    for (QComboBox *combo : printers)
        if (combo->findText(QStringLiteral("Office")) >= 0)
            combo->setCurrentIndex(combo->findText(QStringLiteral("Office")));
    // The dialog was opened for export, but the label follows the printer now chosen.
    QCOMPARE(dialog->printButtonWidget()->text(), QStringLiteral("Print"));
    delete dialog;
}

void TestPrintDialog::selectionChangeRepaintsWithTheNewRows()
{
    PrintFixture table(300, 3);
    PrintOptions options;
    options.selectedRowsOnly = true;
    auto *dialog = exportDialog(table, table.dir.filePath(QStringLiteral("a.pdf")), options);
    QVERIFY(child<QCheckBox>(*dialog, QStringLiteral("Selected Rows"))->isChecked());
    QPrintPreviewWidget *preview = dialog->previewWidget()->previewWidget();
    QList<int> rows;
    // Each painted page adds the rows of the current bands. The indices are filled for bands made
    // from a selection, so a contiguous band would add nothing here.
    dialog->tablePrinter()->pagePaintedHook = [&](int, int, qint64) {
        for (const PrintBand &band : dialog->tablePrinter()->rowBandList())
            for (int row : band.indices)
                rows << row;
    };
    table.model->setSelection({ Range(5, RangeType::Row, 1) }, true, false);
    QTRY_VERIFY(rows.contains(5));
    // One selected row out of 300 needs a single page, so the rest of the table is really left
    // out.
    QCOMPARE(preview->pageCount(), 1);
    // Without this, rows painted for the first selection would still be in the list and row 5
    // would fail the last check.
    rows.clear();
    table.model->setSelection({ Range(7, RangeType::Row, 1), Range(9, RangeType::Row, 1) }, true,
                              false);
    QTRY_VERIFY(rows.contains(7) && rows.contains(9));
    QVERIFY(!rows.contains(5));
    delete dialog;
}

void TestPrintDialog::reverseLeavesPdfInOrder()
{
    PrintFixture table(120, 3);
    PrintOptions options;
    options.reverse = true;
    const QString pdf = table.dir.filePath(QStringLiteral("r.pdf"));
    QPointer<PrintDialog> dialog = exportDialog(table, pdf, options);
    // The option is kept in the form even though PDF output does not follow it.
    QVERIFY(dialog->optionsWidget()->reverse());
    QList<qint64> pages;
    dialog->tablePrinter()->pagePaintedHook = [&](int, int, qint64 page) { pages << page; };
    MsgBox::enableScriptedAnswers({ { QMessageBox::NoButton, QStringLiteral("Cancel") } });
    QVERIFY(printAndWait(dialog));
    // A single page would count as sorted whatever the order, so the run must paint at least two.
    QVERIFY(pages.size() > 1);
    QVERIFY(std::is_sorted(pages.begin(), pages.end()));
    QTRY_VERIFY(dialog.isNull());
}

void TestPrintDialog::pageRangeLimitsThePdf()
{
    PrintFixture table(200, 3);
    const QString pdf = table.dir.filePath(QStringLiteral("range.pdf"));
    QPointer<PrintDialog> dialog = exportDialog(table, pdf);
    QPrintPreviewWidget *preview = dialog->previewWidget()->previewWidget();
    // The table needs at least three pages, or the range 2-3 would be cut short.
    QTRY_VERIFY(preview->pageCount() >= 3);
    child<QRadioButton>(*dialog, QStringLiteral("Page Range:"))->setChecked(true);
    // The line edit starts out without text, so its placeholder identifies it.
    for (QLineEdit *edit : dialog->findChildren<QLineEdit *>())
        if (edit->placeholderText().startsWith(QStringLiteral("Example")))
            edit->setText(QStringLiteral("2-3"));
    // The preview follows the range too: pages 2 and 3 make two preview pages.
    QTRY_COMPARE(preview->pageCount(), 2);
    MsgBox::enableScriptedAnswers({ { QMessageBox::NoButton, QStringLiteral("Cancel") } });
    QVERIFY(printAndWait(dialog));
    QCOMPARE(pdfPages(pdf), 2);
    const QString text = popplerOutput(QStringLiteral("pdftotext"), { pdf, QStringLiteral("-") });
    QVERIFY2(text.contains(QRegularExpression(QStringLiteral("(^|\\s)2\\s*/\\s*\\d+(\\s|$)"))),
             qPrintable(text));
    QTRY_VERIFY(dialog.isNull());
}

void TestPrintDialog::rangePastTheLastPageWritesNothing()
{
    PrintFixture table(3, 3);
    const QString pdf = table.dir.filePath(QStringLiteral("range.pdf"));
    const QByteArray earlier("earlier file");
    // Puts recognisable bytes at the target path so that any write to it would show.
    writeFileIn(table.dir, QStringLiteral("range.pdf"), earlier);
    QPointer<PrintDialog> dialog = exportDialog(table, pdf);
    QPrintPreviewWidget *preview = dialog->previewWidget()->previewWidget();
    // Three rows make one page, so the range 5-6 set below selects nothing.
    QTRY_COMPARE(preview->pageCount(), 1);
    child<QRadioButton>(*dialog, QStringLiteral("Page Range:"))->setChecked(true);
    for (QLineEdit *edit : dialog->findChildren<QLineEdit *>())
        if (edit->placeholderText().startsWith(QStringLiteral("Example")))
            edit->setText(QStringLiteral("5-6"));
    QSignalSpy closing(dialog.data(), &PrintDialog::printDialogClosingSignal);
    MsgBox::enableTestSeam({ QMessageBox::Ok });
    QVERIFY(printAndWait(dialog));
    const QList<MsgBox::Request> requests = MsgBox::takeTestRequests();
    QCOMPARE(titles(requests), QStringList { "Export Failed" });
    QCOMPARE(requests.first().text,
             QStringLiteral("The page range selects no page of the 1 pages."));
    // An export with no page to write must not truncate or remove the file already there.
    QCOMPARE(readAll(pdf), earlier);
    QVERIFY(dialog && dialog->isVisible());
    QCOMPARE(closing.count(), 0);
    delete dialog;
}

// The PDF holds every page; the preview builds the first ones and says how many there are.
void TestPrintDialog::previewOfALongTableBuildsItsFirstPages()
{
    PrintFixture table(1500, 3);
    const QString pdf = table.dir.filePath(QStringLiteral("long.pdf"));
    QPointer<PrintDialog> dialog = exportDialog(table, pdf);
    QPrintPreviewWidget *preview = dialog->previewWidget()->previewWidget();
    // A table of 1500 rows has more pages than the preview may build, so the count stops at the
    // limit.
    QTRY_COMPARE(preview->pageCount(), int(PrintDialog::previewPageLimit));
    // This counts the pages to be printed, not those built for the preview. It is read before the
    // export, since the dialog is gone afterwards.
    const qint64 total = dialog->tablePrinter()->keptPageCount();
    QVERIFY(total > PrintDialog::previewPageLimit);
    QCOMPARE(dialog->previewWidget()->note(),
             QStringLiteral("The preview shows the first %1 of the %2 pages; all of them are "
                            "printed.")
                 .arg(PrintDialog::previewPageLimit)
                 .arg(total));
    MsgBox::enableScriptedAnswers({ { QMessageBox::NoButton, QStringLiteral("Cancel") } });
    QVERIFY(printAndWait(dialog));
    QCOMPARE(pdfPages(pdf), int(total));
    QTRY_VERIFY(dialog.isNull());

    // A short table's preview holds all of its pages and says nothing more.
    PrintFixture shortTable(3, 3);
    QPointer<PrintDialog> shortDialog
        = exportDialog(shortTable, shortTable.dir.filePath(QStringLiteral("short.pdf")));
    QTRY_COMPARE(shortDialog->previewWidget()->previewWidget()->pageCount(), 1);
    QVERIFY(shortDialog->previewWidget()->note().isEmpty());
    delete shortDialog;
}

// A PDF that cannot be completed leaves the file from an earlier export as it was.
void TestPrintDialog::failedExportKeepsTheEarlierFile()
{
    PrintFixture table(3, 3);
    const QString pdf = table.dir.filePath(QStringLiteral("kept.pdf"));
    const QByteArray earlier("earlier file");
    writeFileIn(table.dir, QStringLiteral("kept.pdf"), earlier);
    QPointer<PrintDialog> dialog = exportDialog(table, pdf);
    MsgBox::enableTestSeam({ QMessageBox::Ok });
    {
        // Every file this process writes stops at a few bytes, as a disk that fills up.
        const FileSizeLimit limit(64);
        // If the limit were not in force the export would succeed; stopping here names the real
        // cause. The limit ends with the block, so later writes are not cut off.
        QVERIFY(limit.isActive());
        QVERIFY(printAndWait(dialog));
    }
    QCOMPARE(titles(MsgBox::takeTestRequests()), QStringList { "Export Failed" });
    QCOMPARE(readAll(pdf), earlier);
    // The pattern also matches hidden files and names with something before or after "kept.pdf",
    // so a partial file left beside the target would show up.
    QCOMPARE(QDir(table.dir.path())
                 .entryList({ QStringLiteral("*kept.pdf*") }, QDir::Files | QDir::Hidden),
             QStringList { QStringLiteral("kept.pdf") });
    delete dialog;
}

void TestPrintDialog::cancelledExportKeepsTheEarlierFile_data()
{
    // Pages count from 1, so 0 stands for a cancel before anything is painted.
    QTest::addColumn<qint64>("cancelAtPage");
    QTest::newRow("before the first page") << qint64(0);
    QTest::newRow("after a few pages") << qint64(3);
}

// Cancel in the progress dialog stops the export, wherever it stands: the earlier file stays
// as it was, nothing is left of the new one, and the dialog stays open to try again.
void TestPrintDialog::cancelledExportKeepsTheEarlierFile()
{
    QFETCH(qint64, cancelAtPage);
    PrintFixture table(400, 3);
    const QString pdf = table.dir.filePath(QStringLiteral("kept.pdf"));
    const QByteArray earlier("earlier file");
    writeFileIn(table.dir, QStringLiteral("kept.pdf"), earlier);
    QPointer<PrintDialog> dialog = exportDialog(table, pdf);
    // The export is started only once the preview has been built, so keptPageCount already
    // describes a laid-out table.
    QTRY_VERIFY(dialog->previewWidget()->previewWidget()->pageCount() > 0);
    const qint64 total = dialog->tablePrinter()->keptPageCount();
    // Leaves at least two pages after the one that cancels; otherwise the run might simply have
    // finished.
    QVERIFY(total > cancelAtPage + 1);
    // Exactly one progress dialog may be open during the run. Emitting its signal does what a
    // press of its button would. A failing QCOMPARE leaves only this lambda, not the test.
    const auto cancelInProgressDialog = [&] {
        const QList<QProgressDialog *> open = dialog->findChildren<QProgressDialog *>();
        QCOMPARE(open.size(), 1);
        Q_EMIT open.first()->canceled();
    };
    qint64 lastPainted = 0;
    dialog->tablePrinter()->pagePaintedHook = [&](int, int, qint64 page) {
        lastPainted = page;
        if (page == cancelAtPage)
            cancelInProgressDialog();
    };
    // An answer is ready in case a box does come up; the empty request list below then shows that
    // a cancel brings none.
    MsgBox::enableTestSeam({ QMessageBox::Ok });
    dialog->onPrintClicked();
    // The start returns before the work is done, which leaves room to cancel ahead of the first
    // page. That is why printAndWait is not used here.
    QVERIFY(dialog->isPrinting());
    if (cancelAtPage == 0)
        cancelInProgressDialog();
    QTRY_VERIFY(!dialog->isPrinting());
    // No page may be painted after the cancel: with 3 the last one is page 3, with 0 the hook
    // never ran.
    QCOMPARE(lastPainted, cancelAtPage);
    QVERIFY(MsgBox::takeTestRequests().isEmpty());
    QCOMPARE(readAll(pdf), earlier);
    QCOMPARE(QDir(table.dir.path())
                 .entryList({ QStringLiteral("*kept.pdf*") }, QDir::Files | QDir::Hidden),
             QStringList { QStringLiteral("kept.pdf") });
    QVERIFY(dialog->isVisible());
    QVERIFY(dialog->findChildren<QProgressDialog *>().isEmpty());
    // The staging folder may be removed a little after the run ends, so its absence is waited for.
    QTRY_VERIFY(QDir(ScratchFolder::path())
                    .entryList({ QStringLiteral("print-*") }, QDir::AllEntries | QDir::Hidden)
                    .isEmpty());

    // The next run writes every page.
    dialog->tablePrinter()->pagePaintedHook = {};
    // The hook had to be cleared first, or it would look for the progress dialog and cancel again
    // at the same page.
    MsgBox::enableScriptedAnswers({ { QMessageBox::NoButton, QStringLiteral("Cancel") } });
    QVERIFY(printAndWait(dialog));
    QCOMPARE(titles(MsgBox::takeTestRequests()), QStringList { "PDF Created" });
    // The total was read before the cancelled run, so an equal count shows that the cancel left no
    // shortened page list behind.
    QCOMPARE(pdfPages(pdf), int(total));
    QTRY_VERIFY(dialog.isNull());
}

// A big staged PDF takes long to free, so the copy step removes it off the window's thread:
// by the time the run ends, its staging folder holds nothing for the window to remove.
void TestPrintDialog::stagedPdfIsFreedBeforeTheSuccessBox()
{
    PrintFixture table(40, 3);
    const QString pdf = table.dir.filePath(QStringLiteral("out.pdf"));
    QPointer<PrintDialog> dialog = exportDialog(table, pdf);
    QTRY_VERIFY(dialog->previewWidget()->previewWidget()->pageCount() > 0);
    // The marker makes the final comparison fail if the callback never runs; an empty start value
    // would pass unnoticed.
    QStringList stagedAtSuccess { QStringLiteral("not seen") };
    MsgBox::enableScriptedAnswers({ { QMessageBox::NoButton, QStringLiteral("Cancel") } },
                                  [&](MsgBox &) {
                                      // Runs when the success box comes up, so it sees the scratch
                                      // folder as it is at that moment and not after the dialog
                                      // has closed.
                                      stagedAtSuccess.clear();
                                      // Looks for files at any depth; an empty staging folder may
                                      // still be there.
                                      QDirIterator staged(ScratchFolder::path(), QDir::Files,
                                                          QDirIterator::Subdirectories);
                                      while (staged.hasNext())
                                          stagedAtSuccess << staged.next();
                                  });
    QVERIFY(printAndWait(dialog));
    QCOMPARE(titles(MsgBox::takeTestRequests()), QStringList { "PDF Created" });
    QCOMPARE(stagedAtSuccess, QStringList());
    QVERIFY(readAll(pdf).startsWith("%PDF"));
    QTRY_VERIFY(dialog.isNull());
}

void TestPrintDialog::closingSignalsOnce()
{
    PrintFixture table(3, 3);
    QPointer<PrintDialog> dialog = exportDialog(table, table.dir.filePath(QStringLiteral("c.pdf")));
    QSignalSpy closing(dialog.data(), &PrintDialog::printDialogClosingSignal);
    child<QPushButton>(*dialog, QStringLiteral("Cancel"))->click();
    // The signal comes during the click, so no wait is needed; the dialog itself is deleted later
    // from the event loop.
    QCOMPARE(closing.count(), 1);
    QTRY_VERIFY(dialog.isNull());
}

void TestPrintDialog::currentPageIsThePreviewsPage()
{
    PrintFixture table(200, 3);
    const QString pdf = table.dir.filePath(QStringLiteral("current.pdf"));
    QPointer<PrintDialog> dialog = exportDialog(table, pdf);
    QPrintPreviewWidget *preview = dialog->previewWidget()->previewWidget();
    QTRY_VERIFY(preview->pageCount() >= 3);
    dialog->previewWidget()->onNextPage();
    // The preview counts from 1, so one step forward from the start shows page 2.
    QCOMPARE(preview->currentPage(), 2);
    child<QRadioButton>(*dialog, QStringLiteral("Current Page"))->setChecked(true);
    // Once narrowed, the preview has one page, and its own page number no longer tells which table
    // page it is. The choice has to be fixed when the button is checked, or the export would print
    // page 1.
    QTRY_COMPARE(preview->pageCount(), 1);
    MsgBox::enableScriptedAnswers({ { QMessageBox::NoButton, QStringLiteral("Cancel") } });
    QVERIFY(printAndWait(dialog));
    QCOMPARE(pdfPages(pdf), 1);
    const QString text = popplerOutput(QStringLiteral("pdftotext"), { pdf, QStringLiteral("-") });
    // The only page in the PDF still carries its number within the table, 2, rather than being
    // renumbered to 1.
    QVERIFY2(text.contains(QRegularExpression(QStringLiteral("(^|\\s)2\\s*/\\s*\\d+(\\s|$)"))),
             qPrintable(text));
    QTRY_VERIFY(dialog.isNull());
}

QTEST_MAIN(TestPrintDialog)
#include "tst_print_dialog.moc"
