/*
 * Drives a MainWindow through its own functions and menu actions and checks what comes back: path
 * lists, action texts, message boxes, emitted signals and the print dialog. Each test builds its
 * window with makeWindow() after init() has set up a new PreferenceRoot, whose folder also holds
 * the files a test writes. Message boxes are answered through the test seam of MsgBox, which is
 * enabled before the action that may ask and read with takeTestRequests() after it. Print windows
 * need two calls in order: confirmLargeFileOperation() settles the mode and the user's consent,
 * then openPrintDialog() acts on both.
 */
#include "io/printdialog.h"
#include "io/printoptions/printercatalog.h"
#include "io/printoptions/printoptionswidget.h"
#include "mainwindow/mainwindow.h"
#include "mainwindow/files/recentfilepath.h"
#include "panes/paneview.h"
#include "platform/platformpaths.h"
#include "support/preferenceroot.h"
#include "support/testfiles.h"
#include "table/model/tablemodel.h"
#include "table/view/tableview.h"
#include "ui/msgbox.h"

#include <QAction>
#include <QComboBox>
#include <QPushButton>
#include <QSpinBox>
#include <QDir>
#include <QMenu>
#include <QSignalSpy>
#include <QtTest>

#include <memory>
#include <optional>

// The recent-files list and menu, the folders the open dialogs start in, and the way to the
// print and export windows.
class TestMainWindowRecent : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Qt Test runs init() before and cleanup() after each test function, and again for each row of
    // a _data() function, so rows don't share a PreferenceRoot.
    void init();
    void cleanup();
    void letterCaseVariant_data();
    void letterCaseVariant();
    void menuShowsTheFirstEntries();
    void emptyListShowsNone();
    void missingEntryIsReportedOnceAndRemoved();
    void existingEntryOpens();
    void largeTableAsksFirst_data();
    void largeTableAsksFirst();
    void declinedLargeTableOpensNothing();
    void startFolder_data();
    void startFolder();
    void closingThePrintWindowKeepsItsOptions_data();
    void closingThePrintWindowKeepsItsOptions();

private:
    std::unique_ptr<MainWindow> makeWindow();
    QStringList menuTexts(const MainWindow &window) const;
    // Optional so that init() can build a new one for each row and cleanup() can destroy it,
    // although the test object itself lives for the whole run.
    std::optional<PreferenceRoot> root;
};

void TestMainWindowRecent::init()
{
    root.emplace();
    QVERIFY(root->isValid());
}

void TestMainWindowRecent::cleanup()
{
    // The override is static and would reach the tests that follow. It is cleared here and not at
    // the end of letterCaseVariant() because a failed check returns from the test early, while
    // cleanup() still runs.
    PlatformPaths::setPathCaseSensitivityOverride(std::nullopt);
    MsgBox::disableTestSeam();
    root.reset();
}

std::unique_ptr<MainWindow> TestMainWindowRecent::makeWindow()
{
    auto window = std::make_unique<MainWindow>(Settings(), CommandTable(), ExtensionDataVec(),
                                               MainWindowConfig());
    // The unique_ptr owns the window. If closing deleted it as well, it would be destroyed twice.
    window->setAttribute(Qt::WA_DeleteOnClose, false);
    return window;
}

// Reads the actions without popping the menu up, so the tests see the menu as it stands right
// after the list has changed.
QStringList TestMainWindowRecent::menuTexts(const MainWindow &window) const
{
    QStringList texts;
    for (const QAction *action : window.recentFilesMenu()->actions())
        texts.append(action->text());
    return texts;
}

// "entries" counts what is left of table.csv and TABLE.csv together: 1 when the two spellings are
// one path, 2 when they are different files. The other two paths in the list are not counted.
void TestMainWindowRecent::letterCaseVariant_data()
{
    QTest::addColumn<bool>("caseInsensitive");
    QTest::addColumn<bool>("byActivation");
    QTest::addColumn<int>("entries");
    QTest::newRow("folded, opened again") << true << false << 1;
    QTest::newRow("folded, activated") << true << true << 1;
    QTest::newRow("Linux rule, opened again") << false << false << 2;
    QTest::newRow("Linux rule, activated") << false << true << 2;
}

void TestMainWindowRecent::letterCaseVariant()
{
    QFETCH(bool, caseInsensitive);
    QFETCH(bool, byActivation);
    QFETCH(int, entries);
    PlatformPaths::setPathCaseSensitivityOverride(caseInsensitive ? Qt::CaseInsensitive
                                                                  : Qt::CaseSensitive);
    const auto window = makeWindow();
    const QString lower = root->root() + QStringLiteral("/table.csv");
    const QString upper = root->root() + QStringLiteral("/TABLE.csv");
    QVERIFY(writeFile(lower, "a\n"));
    window->addRecentFile(root->root() + QStringLiteral("/other.csv"));
    window->addRecentFile(lower);
    window->addRecentFile(root->root() + QStringLiteral("/third.csv"));
    // Created after the three additions, so it counts only what the last call emits.
    QSignalSpy config(window.get(), &MainWindow::updateConfigFileSignal);
    if (byActivation)
        window->moveRecentFileToTop(upper);
    else
        window->addRecentFile(upper);
    const QStringList list = window->recentFilePaths();
    // other.csv and third.csv stay listed in each row, which gives 1 + 2 = 3 paths when case is
    // folded and 2 + 2 = 4 when it is not.
    QCOMPARE(list.size(), entries + 2);
    // The spelling used last wins: with case folded, TABLE.csv takes the place of table.csv and
    // does not merely move the old entry up.
    QCOMPARE(list.front(), upper);
    QCOMPARE(list.contains(lower), entries == 2);
    QCOMPARE(menuTexts(*window).front(), upper);
    // Moving a listed path to the top changes nothing the configuration stores elsewhere.
    QCOMPARE(config.count(), byActivation && entries == 1 ? 0 : 1);
}

void TestMainWindowRecent::menuShowsTheFirstEntries()
{
    const auto window = makeWindow();
    // Counts down because a new path goes to the front: file30 is added first and ends last, file1
    // is added last and ends first.
    for (int i = 30; i >= 1; --i)
        window->addRecentFile(QStringLiteral("/gone/file%1.csv").arg(i));
    QCOMPARE(window->recentFilePaths().size(), 30);
    const QStringList texts = menuTexts(*window);
    // The menu stops at 25 entries, file1 to file25, while the list behind it keeps all 30.
    QCOMPARE(texts.size(), 25);
    QCOMPARE(texts.front(), QStringLiteral("/gone/file1.csv"));
    QCOMPARE(texts.back(), QStringLiteral("/gone/file25.csv"));
}

void TestMainWindowRecent::emptyListShowsNone()
{
    const auto window = makeWindow();
    window->addRecentFile(QStringLiteral("/gone/a.csv"));
    window->removeRecentFile(QStringLiteral("/gone/a.csv"));
    QCOMPARE(menuTexts(*window), QStringList({ "(none)" }));
    // With no answers scripted, the seam records any box that is asked for. Triggering the
    // placeholder must neither report a missing file nor open one, so the record and the active
    // table's path both stay empty.
    MsgBox::enableTestSeam({});
    window->recentFilesMenu()->actions().front()->trigger();
    QVERIFY(MsgBox::takeTestRequests().isEmpty());
    QCOMPARE(window->activeTable()->tableModel()->filePath(), QString());
}

void TestMainWindowRecent::missingEntryIsReportedOnceAndRemoved()
{
    const auto window = makeWindow();
    const QString gone = root->root() + QStringLiteral("/gone.csv");
    const QString kept = root->root() + QStringLiteral("/kept.csv");
    window->addRecentFile(kept);
    window->addRecentFile(gone);
    MsgBox::enableTestSeam({ QMessageBox::Ok });
    QSignalSpy config(window.get(), &MainWindow::updateConfigFileSignal);
    // The missing file was added last, so its action is the first in the menu.
    window->recentFilesMenu()->actions().front()->trigger();
    const QList<MsgBox::Request> requests = MsgBox::takeTestRequests();
    QCOMPARE(requests.size(), 1);
    QCOMPARE(requests.front().text, QStringLiteral("This file no longer exists:\n") + gone);
    QCOMPARE(window->recentFilePaths(), QStringList({ kept }));
    QCOMPARE(config.count(), 1);
    QCOMPARE(window->activeTable()->tableModel()->filePath(), QString());
}

void TestMainWindowRecent::existingEntryOpens()
{
    const auto window = makeWindow();
    const QString path = root->root() + QStringLiteral("/here.csv");
    QVERIFY(writeFile(path, "a,b\n"));
    window->addRecentFile(path);
    MsgBox::enableTestSeam({});
    window->recentFilesMenu()->actions().front()->trigger();
    QVERIFY(MsgBox::takeTestRequests().isEmpty());
    // Polled with a timeout, so the test does not rely on the file being loaded by the time
    // trigger() returns.
    QTRY_COMPARE(window->activeTable()->tableModel()->filePath(), path);
}

namespace {

// Builds one line of ones and repeats it: grid(2, 3) gives "1,1,1\n1,1,1\n".
QByteArray grid(int rows, int cols)
{
    QByteArray line;
    for (int col = 0; col < cols; ++col)
        line += col ? ",1" : "1";
    line += '\n';
    return line.repeated(rows);
}

} // namespace

// The rows lie on both sides of the limits. 4001 rows ask and 4000 do not; 1001 columns ask; 200 x
// 76 = 15200 cells ask and 150 x 100 = 15000 do not, though neither of those two tables is long or
// wide enough to ask by itself.
void TestMainWindowRecent::largeTableAsksFirst_data()
{
    QTest::addColumn<int>("rows");
    QTest::addColumn<int>("cols");
    QTest::addColumn<bool>("exportWindow");
    QTest::addColumn<bool>("asked");
    QTest::newRow("4001 x 1") << 4001 << 1 << false << true;
    QTest::newRow("1 x 1001") << 1 << 1001 << true << true;
    QTest::newRow("200 x 76") << 200 << 76 << false << true;
    QTest::newRow("150 x 100") << 150 << 100 << true << false;
    QTest::newRow("4000 x 1") << 4000 << 1 << false << false;
}

void TestMainWindowRecent::largeTableAsksFirst()
{
    QFETCH(int, rows);
    QFETCH(int, cols);
    QFETCH(bool, exportWindow);
    QFETCH(bool, asked);
    const auto window = makeWindow();
    const QString path = root->root() + QStringLiteral("/large.csv");
    QVERIFY(writeFile(path, grid(rows, cols)));
    QVERIFY(window->openFiles({ path }));
    TableModel *model = window->activeTable()->tableModel();
    // The size has to be complete before the question is put, since the answer depends on it.
    QTRY_COMPARE(model->getVisibleRowCount(), rows);
    QCOMPARE(model->getVisibleColCount(), cols);
    // The answer picks the button by its text. In the rows that do not ask, it stays unused.
    MsgBox::enableScriptedAnswers({ MsgBox::Answer{ QMessageBox::NoButton, "Open", false } });
    window->confirmLargeFileOperation(exportWindow);
    const QList<MsgBox::Request> requests = MsgBox::takeTestRequests();
    QCOMPARE(requests.size(), asked ? 1 : 0);
    if (asked)
        QVERIFY(requests.front().text.contains(exportWindow ? QStringLiteral("export window")
                                                            : QStringLiteral("print window")));
    // openPrintDialog() takes no mode: it uses the one given to confirmLargeFileOperation() just
    // before. The dialog is not closed here, so the unique_ptr deletes it.
    std::unique_ptr<PrintDialog> dialog(window->openPrintDialog());
    QVERIFY(dialog);
    QCOMPARE(dialog->isExportMode(), exportWindow);
    QCOMPARE(dialog->table(), window->activeTable());
    QCOMPARE(dialog->size(), QSize(1120, 840));
    QCOMPARE(dialog->minimumSize(), QSize(1000, 760));
    QCOMPARE(dialog->windowModality(), Qt::WindowModal);
}

void TestMainWindowRecent::declinedLargeTableOpensNothing()
{
    const auto window = makeWindow();
    const QString path = root->root() + QStringLiteral("/wide.csv");
    QVERIFY(writeFile(path, grid(1, 1001)));
    QVERIFY(window->openFiles({ path }));
    QTRY_COMPARE(window->activeTable()->tableModel()->getVisibleColCount(), 1001);
    MsgBox::enableScriptedAnswers({ MsgBox::Answer{ QMessageBox::NoButton, "Don't Open", false } });
    window->confirmLargeFileOperation(false);
    QCOMPARE(MsgBox::takeTestRequests().size(), 1);
    // The refusal is remembered from the call before, and openPrintDialog() answers it with a null
    // pointer.
    QVERIFY(!window->openPrintDialog());
}

void TestMainWindowRecent::startFolder_data()
{
    QTest::addColumn<QString>("situation");
    QTest::addColumn<QString>("expected");
    // "root" stands for the test's folder, "home" for the user's home folder.
    QTest::newRow("untitled table") << "untitled" << "";
    QTest::newRow("table with a file") << "file" << "root";
    QTest::newRow("table whose file was deleted") << "deleted file" << "";
    QTest::newRow("no table, default folder") << "no table" << "root";
    QTest::newRow("no table, default folder deleted") << "no table, folder gone" << "home";
}

void TestMainWindowRecent::startFolder()
{
    QFETCH(QString, situation);
    QFETCH(QString, expected);
    const auto window = makeWindow();
    const QString path = root->root() + QStringLiteral("/start.csv");
    // The situations are matched by substring: "file" and "deleted file" both come in here, and
    // "deleted file" then loses its file below.
    if (situation.contains(QLatin1String("file"))) {
        QVERIFY(writeFile(path, "a\n"));
        QVERIFY(window->openFiles({ path }));
        QTRY_COMPARE(window->activeTable()->tableModel()->filePath(), path);
        // Removed only after the table has loaded it, so the table still carries a path to which
        // no file belongs.
        if (situation == QLatin1String("deleted file"))
            QVERIFY(QFile::remove(path));
    }
    // Declared outside the block so that the table taken out of the pane lives until the test
    // ends. Being declared after the window, it is destroyed before it.
    std::unique_ptr<TableView> removed;
    if (situation.startsWith(QLatin1String("no table"))) {
        window->config.defaultOpenFolderPath = situation.contains(QLatin1String("gone"))
            ? root->root() + QStringLiteral("/gone")
            : root->root();
        PaneView *pane = window->activePaneView();
        removed.reset(window->activeTable());
        QVERIFY(pane->removeTableView(removed.get()));
        window->clearActiveTable(pane);
    }
    // Canonical paths are compared because the test's folder may be reached through a symbolic
    // link, which would make two spellings of one folder differ.
    const QString want = expected == QLatin1String("root")
        ? QFileInfo(root->root()).canonicalFilePath()
        : expected == QLatin1String("home") ? QDir::homePath() : QString();
    const QString got = window->defaultOpenDirectory();
    QCOMPARE(got.isEmpty() ? got : QFileInfo(got).canonicalFilePath(), want);
}

// "printer" is the name remembered after closing. The export window works with a PDF target in
// place of a printer, so the configured "Office" must survive it, while the print window passes on
// the "Lab" chosen in its form.
void TestMainWindowRecent::closingThePrintWindowKeepsItsOptions_data()
{
    QTest::addColumn<bool>("exportWindow");
    QTest::addColumn<QString>("printer");
    QTest::newRow("export keeps the printer") << true << "Office";
    QTest::newRow("print takes the printer") << false << "Lab";
}

void TestMainWindowRecent::closingThePrintWindowKeepsItsOptions()
{
    QFETCH(bool, exportWindow);
    QFETCH(QString, printer);
    PrinterCatalog::setTestPrinters(
        { { QStringLiteral("Office"), {}, {} }, { QStringLiteral("Lab"), {}, {} } });
    const auto window = makeWindow();
    PrintOptions before;
    before.printerName = QStringLiteral("Office");
    window->config.printOptions = before;
    MsgBox::enableTestSeam({});
    window->confirmLargeFileOperation(exportWindow);
    // A QPointer, because the dialog deletes itself after closing and the test waits below for the
    // pointer to turn null.
    QPointer<PrintDialog> dialog = window->openPrintDialog();
    QVERIFY(dialog);
    QCOMPARE(dialog->printConfig().printerName,
             exportWindow ? QStringLiteral("print_to_file_pdf") : QStringLiteral("Office"));
    QCOMPARE(dialog->printConfig().copies, before.copies);

    // Changed in the form, then closed with the title bar.
    auto *form = dialog->findChild<PrintOptionsWidget *>();
    QVERIFY(form);
    // The printer list is recognized by its "Lab" entry; combo boxes without that entry are left
    // as they are.
    for (QComboBox *combo : form->findChildren<QComboBox *>())
        if (combo->findText(QStringLiteral("Lab")) >= 0)
            combo->setCurrentIndex(combo->findText(QStringLiteral("Lab")));
    // findChild() returns the first spin box it meets, which has to be the one for the copies: the
    // check below expects 3 there.
    form->findChild<QSpinBox *>()->setValue(3);
    for (QPushButton *button : form->findChildren<QPushButton *>())
        if (button->text() == QStringLiteral("Landscape"))
            button->click();
    QSignalSpy closing(dialog.data(), &PrintDialog::printDialogClosingSignal);
    QVERIFY(dialog->close());
    QCOMPARE(closing.count(), 1);
    QCOMPARE(window->rememberedPrintOptions().printerName, printer);
    QCOMPARE(window->rememberedPrintOptions().copies, 3);
    QVERIFY(!window->rememberedPrintOptions().isPortrait);
    QTRY_VERIFY(dialog.isNull());
    // Counted again once the dialog is gone, as its destruction must not announce the closing a
    // second time.
    QCOMPARE(closing.count(), 1);
    PrinterCatalog::clearTestPrinters();
}

QTEST_MAIN(TestMainWindowRecent)
#include "tst_mainwindow_recent.moc"
