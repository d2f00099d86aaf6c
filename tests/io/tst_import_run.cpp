/*
 * Drives an ImportWindow the way a user would and checks the files written, the message boxes, the
 * progress dialogs, the signals sent and whether the window stays open. A typical test creates the
 * window, writes its sources into a temporary directory, prepares MsgBox to record or answer
 * boxes, attaches signal spies and then calls onImportClicked(). The results are checked right
 * after that call, without waiting for events. The directory, the window and the progress watcher
 * are shared members, which init() and cleanup() renew and take down around every test and every
 * data row.
 */
#include "io/excelimport.h"
#include "io/importwindow.h"
#include "support/testfiles.h"
#include "support/unprivilegedrun.h"
#include "support/xlsxpackage.h"
#include "ui/msgbox.h"
#include "ui/progressdialog.h"

#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// Notes the label of every progress dialog as it is shown, and cancels the one given.
class ProgressWatcher : public QObject
{
public:
    // One entry per Show event of a progress dialog, in order, so the position of a label is also
    // the number that cancelAt refers to.
    QStringList labels;
    // Counted from 0. The default of -1 matches no dialog, because the list has at least one entry
    // when the two are compared.
    int cancelAt = -1;

protected:
    // Installed on the application object, so it sees events meant for any object of the GUI
    // thread; the type check and the cast narrow them down to progress dialogs.
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Show) {
            if (auto *dialog = qobject_cast<ProgressDialog *>(watched)) {
                labels.append(dialog->labelText());
                // The label is appended first, so size minus one is this dialog's own number: with
                // cancelAt = 1, the second dialog is cancelled. The click takes effect at once,
                // while the dialog is still being shown.
                if (labels.size() - 1 == cancelAt)
                    dialog->cancelButton()->click();
            }
        }
        // The base class returns false, so the event still reaches its receiver and the dialog
        // appears as usual.
        return QObject::eventFilter(watched, event);
    }
};

} // namespace

// The import run: which files a click writes, what it asks and reports, and how it ends.
class TestImportRun : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void existingOutputKept();
    void everyOutputRefused();
    void singleTabLabel();
    void parseFailureStopsTheRun();
    void cancelIsSilent();
    void unsupportedSourceReported();
    void workbookAndJson();
    void onePathFromTwoTabs();
    void clipboardTabsImportTheirOwnTexts();
    void failedSaveIsReported_data();
    void failedSaveIsReported();
    void tooLargeSheetSaysSo();
    void deepJsonIsRefused();
    void workbookReadCancelled();

private:
    // Writes a file below the test directory and returns its full path.
    QString fixture(const QString &name, const QByteArray &bytes);
    ImportWindow *makeWindow(bool originating = true);
    QString out(const QString &name) const { return dir->filePath(name); }

    // Declared before the window, so that even without cleanup() the window would be destroyed
    // first, while its directory still exists.
    std::unique_ptr<QTemporaryDir> dir;
    std::unique_ptr<ImportWindow> window;
    // Lives as long as the test object, across all tests, which is why init() has to clear it.
    ProgressWatcher watcher;
};

void TestImportRun::init()
{
    dir = std::make_unique<QTemporaryDir>();
    QVERIFY(dir->isValid());
    // Labels or a cancel number left from the previous test would otherwise count towards this
    // one.
    watcher.labels.clear();
    watcher.cancelAt = -1;
    qApp->installEventFilter(&watcher);
}

// QtTest also calls this after a test that failed halfway, so nothing here relies on the test
// having reached its end.
void TestImportRun::cleanup()
{
    qApp->removeEventFilter(&watcher);
    // The window goes before the directory it works in, and before the message box seam is
    // switched off, so a test's scripted answers cannot reach the next test.
    window.reset();
    MsgBox::disableTestSeam();
    dir.reset();
}

// Creates missing parent folders, which names such as "one/data.json" need. A failed write gives
// an empty path instead of a test failure here, so it shows only in the caller's later checks.
// Some tests ignore the result and use the call just to place an output file that already exists.
QString TestImportRun::fixture(const QString &name, const QByteArray &bytes)
{
    const QString path = dir->filePath(name);
    QDir().mkpath(QFileInfo(path).absolutePath());
    return writeFile(path, bytes) ? path : QString();
}

// Returns a plain pointer for convenience; the member keeps ownership, and cleanup() ends its
// life. With originating false, outputs go to one common directory instead of beside their
// sources, which the tests on clashing paths and on a locked folder depend on.
ImportWindow *TestImportRun::makeWindow(bool originating)
{
    window = std::make_unique<ImportWindow>(Settings(), dir->path(), ExtensionDataVec());
    // A run that succeeds closes the window. Deleting itself on close would leave the unique_ptr
    // with a dangling pointer, and the tests still ask the window whether it is visible.
    window->setAttribute(Qt::WA_DeleteOnClose, false);
    ExtensionData options;
    options.extension = QStringLiteral("csv");
    window->setImportOptions(options, originating, true, false);
    // Must be shown, or the isVisible() checks after a run could not tell a closed window from an
    // open one.
    window->show();
    return window.get();
}

// One of three outputs exists and is refused: the other two are still written, and the window
// closes as after a full run.
void TestImportRun::existingOutputKept()
{
    ImportWindow *window = makeWindow();
    window->addLocalFiles({ fixture(QStringLiteral("a.json"), R"([{"x": 1}])"),
                            fixture(QStringLiteral("b.json"), R"([{"x": 2}])"),
                            fixture(QStringLiteral("c.json"), R"([{"x": 3}])") });
    // Placed after the tabs are added but before the click, so the question has to come from a
    // check made during the run.
    fixture(QStringLiteral("b.csv"), "kept\n");
    // The answer names the button by its caption, with NoButton in place of a standard button.
    // There is one answer because one box is expected.
    MsgBox::enableScriptedAnswers({ { QMessageBox::NoButton, QStringLiteral("Don't Overwrite") } });
    QSignalSpy imported(window, &ImportWindow::filesImportedSignal);
    QSignalSpy closing(window, &ImportWindow::importWindowClosingSignal);
    window->onImportClicked();
    const QList<MsgBox::Request> boxes = MsgBox::takeTestRequests();
    QCOMPARE(boxes.size(), 1);
    QVERIFY(boxes.front().text.startsWith(QStringLiteral("The following file already exists.")));
    QVERIFY(boxes.front().informativeText.contains(out(QStringLiteral("b.csv"))));
    // The count is of the files actually written: with b refused it reads "of 2", so the question
    // is settled before the first dialog appears.
    QCOMPARE(watcher.labels,
             QStringList({ QStringLiteral("Importing JSON... (1 of 2)"),
                           QStringLiteral("Importing JSON... (2 of 2)") }));
    // One signal reports the whole run, with the paths in tab order and without the refused one.
    QCOMPARE(imported.size(), 1);
    QCOMPARE(imported.front().front().toStringList(),
             QStringList({ out(QStringLiteral("a.csv")), out(QStringLiteral("c.csv")) }));
    QCOMPARE(readFile(out(QStringLiteral("b.csv"))), QByteArray("kept\n"));
    QVERIFY(readFile(out(QStringLiteral("c.csv"))).contains('3'));
    QCOMPARE(closing.size(), 1);
    QVERIFY(!window->isVisible());
}

// With every output refused nothing is left to do: no progress dialog, no signal, and the window
// stays open for another try. A single box covers both files, with its text in the plural.
void TestImportRun::everyOutputRefused()
{
    ImportWindow *window = makeWindow();
    window->addLocalFiles(
        { fixture(QStringLiteral("a.json"), "[1]"), fixture(QStringLiteral("b.json"), "[2]") });
    fixture(QStringLiteral("a.csv"), "old a");
    fixture(QStringLiteral("b.csv"), "old b");
    MsgBox::enableScriptedAnswers({ { QMessageBox::NoButton, QStringLiteral("Don't Overwrite") } });
    QSignalSpy imported(window, &ImportWindow::filesImportedSignal);
    QSignalSpy closing(window, &ImportWindow::importWindowClosingSignal);
    window->onImportClicked();
    const QList<MsgBox::Request> boxes = MsgBox::takeTestRequests();
    QCOMPARE(boxes.size(), 1);
    QVERIFY(boxes.front().text.startsWith(QStringLiteral("The following files already exist.")));
    QCOMPARE(imported.size(), 0);
    QCOMPARE(closing.size(), 0);
    QVERIFY(watcher.labels.isEmpty());
    QCOMPARE(readFile(out(QStringLiteral("a.csv"))), QByteArray("old a"));
    QVERIFY(window->isVisible());
}

void TestImportRun::singleTabLabel()
{
    ImportWindow *window = makeWindow();
    QComboBox *delimiter = window->findChild<QComboBox *>(QStringLiteral("delimiterCombo"));
    // The entry is found by its data, not its position, so reordering the list does not affect the
    // test.
    delimiter->setCurrentIndex(delimiter->findData(QStringLiteral(";")));
    window->addLocalFile(fixture(QStringLiteral("one.json"), R"([{"a": 1, "b": 2}])"));
    QSignalSpy imported(window, &ImportWindow::filesImportedSignal);
    window->onImportClicked();
    // A single file gets no "(1 of 1)" behind its label.
    QCOMPARE(watcher.labels, QStringList { QStringLiteral("Importing JSON...") });
    QCOMPARE(imported.size(), 1);
    // The second argument of the signal carries the options of the run, here the semicolon chosen
    // in the window.
    const auto parameters = imported.front().at(1).value<ExtensionData>();
    QCOMPARE(parameters.delimiter, QStringLiteral(";"));
    // The first four bytes show the delimiter between the headers a and b and the start of a CRLF
    // line ending.
    QCOMPARE(readFile(out(QStringLiteral("one.csv"))).left(4), QByteArray("a;b\r"));
}

// The second of three sources is broken. What was written before it stays and is reported, and the
// third is never started.
void TestImportRun::parseFailureStopsTheRun()
{
    ImportWindow *window = makeWindow();
    window->addLocalFiles({ fixture(QStringLiteral("good.json"), "[{\"a\": 1}]"),
                            fixture(QStringLiteral("bad.json"), "[{\"a\": "),
                            fixture(QStringLiteral("later.json"), "[{\"a\": 3}]") });
    // No answers are scripted; the seam records the boxes, so that the test can read them
    // afterwards.
    MsgBox::enableTestSeam({});
    QSignalSpy imported(window, &ImportWindow::filesImportedSignal);
    window->onImportClicked();
    const QList<MsgBox::Request> boxes = MsgBox::takeTestRequests();
    QCOMPARE(boxes.size(), 1);
    QCOMPARE(boxes.front().title, QStringLiteral("Import Failed"));
    QCOMPARE(boxes.front().text, QStringLiteral("Could not parse the JSON source."));
    // The failing tab is brought to the front; index 1 is bad.json, the second file added.
    QCOMPARE(window->findChild<QTabWidget *>(QStringLiteral("importTabs"))->currentIndex(), 1);
    QVERIFY(!QFileInfo::exists(out(QStringLiteral("later.csv"))));
    QCOMPARE(imported.size(), 1);
    QCOMPARE(imported.front().front().toStringList(),
             QStringList { out(QStringLiteral("good.csv")) });
    QVERIFY(window->isVisible());
}

// Cancelling is the user's own choice, so no box follows, yet files finished before it are still
// reported.
void TestImportRun::cancelIsSilent()
{
    ImportWindow *window = makeWindow();
    window->addLocalFiles({ fixture(QStringLiteral("first.json"), "[{\"a\": 1}]"),
                            fixture(QStringLiteral("second.json"), "[{\"a\": 2}]"),
                            fixture(QStringLiteral("third.json"), "[{\"a\": 3}]") });
    MsgBox::enableTestSeam({});
    watcher.cancelAt = 1;
    QSignalSpy imported(window, &ImportWindow::filesImportedSignal);
    window->onImportClicked();
    // The cancel falls on the second dialog, so a third label would mean that the run had gone on.
    QCOMPARE(watcher.labels.size(), 2);
    QVERIFY(MsgBox::takeTestRequests().isEmpty());
    QCOMPARE(imported.size(), 1);
    // The second file may be done before its conversion looks at the flag; nothing after it
    // is written.
    const QStringList reported = imported.front().front().toStringList();
    // value(0) yields an empty string for an empty list, which fails the comparison instead of
    // reading out of range.
    QCOMPARE(reported.value(0), out(QStringLiteral("first.csv")));
    QVERIFY(!reported.contains(out(QStringLiteral("third.csv"))));
    QVERIFY(!QFileInfo::exists(out(QStringLiteral("third.csv"))));
    QVERIFY(window->isVisible());
}

// A source of unknown format does not stop the run: the other tab is imported, and a box then
// names the problem. The window stays open because one source is left undone.
void TestImportRun::unsupportedSourceReported()
{
    ImportWindow *window = makeWindow();
    QGuiApplication::clipboard()->setText(QStringLiteral("plain words"));
    window->onClipboardContentsButtonClicked();
    window->addLocalFile(fixture(QStringLiteral("data.json"), "[{\"a\": 1}]"));
    MsgBox::enableTestSeam({});
    QSignalSpy imported(window, &ImportWindow::filesImportedSignal);
    window->onImportClicked();
    QCOMPARE(imported.size(), 1);
    QCOMPARE(imported.front().front().toStringList(),
             QStringList { out(QStringLiteral("data.csv")) });
    const QList<MsgBox::Request> boxes = MsgBox::takeTestRequests();
    QCOMPARE(boxes.size(), 1);
    QCOMPARE(boxes.front().text,
             QStringLiteral("The following sources cannot be imported "
                            "because they're not JSON, XML, or Excel:"));
    QVERIFY(window->isVisible());
}

// Every sheet becomes a file named after the workbook and the sheet. Sheets and files share one
// count: three sheets and one JSON file make "of 4".
void TestImportRun::workbookAndJson()
{
    ImportWindow *window = makeWindow();
    const QString book
        = XlsxPackage::pack(*dir, QStringLiteral("Book.xlsx"),
                            XlsxPackage::sheets({ { "North", XlsxPackage::textRow(1, { "n" }) },
                                                  { "South", XlsxPackage::textRow(1, { "s" }) },
                                                  { "East", XlsxPackage::textRow(1, { "e" }) } }));
    window->addLocalFiles({ book, fixture(QStringLiteral("data.json"), "[{\"a\": 1}]") });
    QSignalSpy imported(window, &ImportWindow::filesImportedSignal);
    window->onImportClicked();
    QCOMPARE(imported.size(), 1);
    QCOMPARE(imported.front().front().toStringList(),
             QStringList(
                 { out(QStringLiteral("Book - North.csv")), out(QStringLiteral("Book - South.csv")),
                   out(QStringLiteral("Book - East.csv")), out(QStringLiteral("data.csv")) }));
    // The workbook is read behind a dialog of its own when its tab is added.
    QCOMPARE(watcher.labels,
             QStringList({ QStringLiteral("Reading Excel..."),
                           QStringLiteral("Importing Excel... (1 of 4)"),
                           QStringLiteral("Importing Excel... (2 of 4)"),
                           QStringLiteral("Importing Excel... (3 of 4)"),
                           QStringLiteral("Importing JSON... (4 of 4)") }));
    // Trimmed to drop the line ending, since only the cell's text matters here.
    QCOMPARE(readFile(out(QStringLiteral("Book - South.csv"))).trimmed(), QByteArray("s"));
    QVERIFY(!window->isVisible());
}

// Without originating, one/data.json and two/data.xml both lead to data.csv in the common
// directory. The clash is found before anything is written, so neither tab is imported.
void TestImportRun::onePathFromTwoTabs()
{
    ImportWindow *window = makeWindow(false);
    window->addLocalFiles({ fixture(QStringLiteral("one/data.json"), "[1]"),
                            fixture(QStringLiteral("two/data.xml"), "<a/>") });
    MsgBox::enableTestSeam({});
    QSignalSpy imported(window, &ImportWindow::filesImportedSignal);
    QSignalSpy closing(window, &ImportWindow::importWindowClosingSignal);
    window->onImportClicked();
    const QList<MsgBox::Request> boxes = MsgBox::takeTestRequests();
    QCOMPARE(boxes.size(), 1);
    QCOMPARE(boxes.front().title, QStringLiteral("Import"));
    QCOMPARE(boxes.front().text, QStringLiteral("These tabs would write the same file:"));
    // The box has to name the sources together with the path they share, so the user can tell
    // which tab to rename.
    QVERIFY(boxes.front().informativeText.contains(QStringLiteral("data.json, data.xml: ")
                                                   + out(QStringLiteral("data.csv"))));
    QVERIFY(!QFileInfo::exists(out(QStringLiteral("data.csv"))));
    QCOMPARE(imported.size(), 0);
    QCOMPARE(closing.size(), 0);
    QVERIFY(window->isVisible());
}

// The clipboard is replaced before the import runs, so the first tab must import the text it was
// created with and not whatever the clipboard holds at the click.
void TestImportRun::clipboardTabsImportTheirOwnTexts()
{
    ImportWindow *window = makeWindow();
    QGuiApplication::clipboard()->setText(QStringLiteral("[{\"first\": 1}]"));
    window->onClipboardContentsButtonClicked();
    QGuiApplication::clipboard()->setText(QStringLiteral("[{\"second\": 2}]"));
    window->onClipboardContentsButtonClicked();
    auto *tabs = window->findChild<QTabWidget *>(QStringLiteral("importTabs"));
    // The second tab gets a file name of its own, so that each text can be read back from a
    // separate file.
    tabs->widget(1)
        ->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"))
        ->setText(QStringLiteral("second.csv"));
    window->onImportClicked();
    QVERIFY(readFile(out(QStringLiteral("clipboard contents.csv"))).startsWith("first"));
    QVERIFY(readFile(out(QStringLiteral("second.csv"))).startsWith("second"));
}

// The flag picks the kind of source, so a failed save is tested both for a converted XML file and
// for an Excel sheet.
void TestImportRun::failedSaveIsReported_data()
{
    QTest::addColumn<bool>("workbook");
    QTest::newRow("xml conversion") << false;
    QTest::newRow("excel sheet") << true;
}

void TestImportRun::failedSaveIsReported()
{
    // Root may write to a folder whatever its permission bits say, so the save would not fail for
    // that user.
    ZBRX_RUN_UNPRIVILEGED_IF_ROOT();
    QFETCH(bool, workbook);
    ImportWindow *window = makeWindow(false);
    const QString locked = dir->filePath(QStringLiteral("locked"));
    QVERIFY(QDir().mkpath(locked));
    // The folder can be listed and entered, but no file can be created in it. That makes the save
    // fail, not the reading of the source, which lies outside it.
    QVERIFY(QFile::setPermissions(locked, QFileDevice::ReadOwner | QFileDevice::ExeOwner));
    window->onCustomDirEdited(locked);
    if (workbook) {
        window->addLocalFile(XlsxPackage::pack(
            *dir, QStringLiteral("Book.xlsx"),
            XlsxPackage::sheets({ { "Only", XlsxPackage::textRow(1, { "x" }) } })));
    } else {
        window->addLocalFile(fixture(QStringLiteral("data.xml"), "<r><a>1</a></r>"));
    }
    MsgBox::enableTestSeam({});
    QSignalSpy imported(window, &ImportWindow::filesImportedSignal);
    window->onImportClicked();
    // Restored before the checks, because a failing QCOMPARE leaves the function at once and the
    // folder would stay read-only.
    QFile::setPermissions(locked,
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    const QList<MsgBox::Request> boxes = MsgBox::takeTestRequests();
    QCOMPARE(boxes.size(), 1);
    QCOMPARE(boxes.front().title, QStringLiteral("Import Failed"));
    // The message must name the folder. The full text is printed on failure, since a plain QVERIFY
    // would only show the condition.
    QVERIFY2(boxes.front().text.contains(locked), qPrintable(boxes.front().text));
    QCOMPARE(imported.size(), 0);
    QVERIFY(window->isVisible());
}

void TestImportRun::tooLargeSheetSaysSo()
{
    ImportWindow *window = makeWindow();
    // One cell in the last row and one in column 100 span more cells than a sheet may write,
    // while the preview of its first rows stays small.
    const QByteArray far = "<row r=\"1\"><c r=\"CV1\" t=\"inlineStr\"><is><t>x</t></is></c></row>"
                           "<row r=\"1048576\"><c r=\"A1048576\" t=\"inlineStr\"><is><t>y</t>"
                           "</is></c></row>";
    window->addLocalFile(XlsxPackage::pack(*dir, QStringLiteral("Big.xlsx"),
                                           XlsxPackage::sheets({ { "Wide", far } })));
    // The sheet does get its tab, so the refusal below comes from the import and not from adding
    // the file.
    QCOMPARE(window->tabCount(), 1);
    MsgBox::enableTestSeam({});
    window->onImportClicked();
    const QList<MsgBox::Request> boxes = MsgBox::takeTestRequests();
    QCOMPARE(boxes.size(), 1);
    QCOMPARE(boxes.front().title, QStringLiteral("Import Failed"));
    QVERIFY2(boxes.front().text.startsWith(QStringLiteral("Sheet 'Wide' is too large to import")),
             qPrintable(boxes.front().text));
}

// A source nested too deeply ends the run with a message of its own, not with the general parse
// error.
void TestImportRun::deepJsonIsRefused()
{
    ImportWindow *window = makeWindow();
    // 2000 brackets are twice the limit of 1000 levels that the message names. The JSON is
    // otherwise well formed, so depth is the only reason to refuse it.
    const QByteArray deep = QByteArray(2000, '[') + '1' + QByteArray(2000, ']');
    window->addLocalFiles({ fixture(QStringLiteral("good.json"), "[{\"a\": 1}]"),
                            fixture(QStringLiteral("deep.json"), deep) });
    MsgBox::enableTestSeam({});
    QSignalSpy imported(window, &ImportWindow::filesImportedSignal);
    window->onImportClicked();
    const QList<MsgBox::Request> boxes = MsgBox::takeTestRequests();
    QCOMPARE(boxes.size(), 1);
    QCOMPARE(boxes.front().title, QStringLiteral("Import Failed"));
    QCOMPARE(boxes.front().text,
             QStringLiteral("The JSON source is nested deeper than 1000 levels, the most an "
                            "import reads."));
    QVERIFY(!QFileInfo::exists(out(QStringLiteral("deep.csv"))));
    QCOMPARE(imported.size(), 1);
    QCOMPARE(imported.front().front().toStringList(),
             QStringList { out(QStringLiteral("good.csv")) });
    QVERIFY(window->isVisible());
    // Both tabs are still there, including that of good.json, which has already been written.
    QCOMPARE(window->tabCount(), 2);
}

// Here the cancel hits the reading of the workbook while it is being added, before any import has
// begun.
void TestImportRun::workbookReadCancelled()
{
    ImportWindow *window = makeWindow();
    const QString book
        = XlsxPackage::pack(*dir, QStringLiteral("Book.xlsx"),
                            XlsxPackage::sheets({ { "North", XlsxPackage::textRow(1, { "n" }) } }));
    MsgBox::enableTestSeam({});
    // The read runs behind its own dialog, whose Cancel is pressed as it shows.
    watcher.cancelAt = 0;
    window->addLocalFile(book);
    QCOMPARE(watcher.labels, QStringList { QStringLiteral("Reading Excel...") });
    QCOMPARE(window->tabCount(), 0);
    QVERIFY(MsgBox::takeTestRequests().isEmpty());
    // The search goes through all descendants of the window, so a dialog that was merely hidden
    // and not deleted would be found too.
    QVERIFY(window->findChildren<ProgressDialog *>().isEmpty());
    // Added again without a cancel, the workbook gets its tab.
    watcher.cancelAt = -1;
    // The same file must be accepted afterwards, which shows that the cancelled read left nothing
    // behind that blocks it.
    window->addLocalFile(book);
    QCOMPARE(window->tabCount(), 1);
}

// Widgets and the clipboard need a full QApplication, so the variant without a GUI would not do
// here.
QTEST_MAIN(TestImportRun)
#include "tst_import_run.moc"
