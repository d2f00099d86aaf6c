/*
 * Drives a real main window through the export dialogue (which tables, which format, which
 * destination) and checks the files, message boxes and desktop calls that come out. A test opens
 * its tables in a temporary folder, lets runExport answer the questions in order, and then looks
 * at the disk and at the requests recorded in place of real dialogues. File dialogues and message
 * boxes are answered or recorded through test seams, so scripted answers have to be in place
 * before the dialogue reaches them. Taking recorded requests also removes them, which is why some
 * tests empty the record before the step they want to observe.
 */
#include "io/excelexportwindow.h"
#include "launcher/launcher.h"
#include "launcher/prevoptionwidget.h"
#include "mainwindow/mainwindow.h"
#include "panes/paneview.h"
#include "platform/platformdesktop.h"
#include "support/testfiles.h"
#include "support/windowharness.h"
#include "support/windowtables.h"
#include "table/model/tablemodel.h"
#include "table/view/tableview.h"

#include <QDir>
#include <QFileInfo>
#include <QtTest>

namespace {

// Three lines, so a written export can be recognised by the word ann without parsing JSON or XML.
const QByteArray people = "name,age\nann,31\nbob,42\n";

// Opens each relative path (folders made as needed) in the window, in order.
bool openTables(MainWindow &window, const QTemporaryDir &dir, const QStringList &names)
{
    for (const QString &name : names) {
        // Only the parent folder is made: for "one/x.csv" that is "one" inside the temporary
        // folder. For a bare name it is the temporary folder itself, which already exists.
        QDir().mkpath(QFileInfo(dir.filePath(name)).absolutePath());
        // Stops at the first table that fails to open; those opened before it stay open in the
        // window.
        if (!openTableBytes(window, dir, name, people))
            return false;
    }
    return true;
}

// With no launcher presented the result is a null string, so a comparison with an expected
// question fails instead of dereferencing a null pointer.
QString question(const WindowHarness &harness)
{
    const Launcher *launcher = harness.presented();
    return launcher ? launcher->promptText() : QString();
}

// Runs the dialogue with the answers given for each question it asks, in order; the
// which-tables question is only answered when it is asked.
bool runExport(WindowHarness &harness, const QString &tables, const QString &format,
               const QString &where = QString())
{
    // The command is started by slot name; a false result here means that no question was reached.
    if (!harness.invoke("commandExportToJsonXmlOrExcel"))
        return false;
    // With a single table this question is skipped and the tables argument goes unused, which lets
    // data-driven tests pass "All Open Files" for one file as well as for several.
    if (question(harness) == QLatin1String("Select Which File(s) to Export:")
        && !harness.answer(tables))
        return false;
    // Checking the question first keeps the format from being given as the answer to some other
    // step.
    if (question(harness) != QLatin1String("Select Which Format to Export to:")
        || !harness.answer(format))
        return false;
    // An empty destination leaves the dialogue where the format answer took it. That suits Excel,
    // exports of unsaved tables only, and tests that want to inspect the destination question
    // themselves.
    return where.isEmpty() || harness.answer(where);
}

// The boxes shown until at least count of them were, taken from the seam.
QList<MsgBox::Request> waitForBoxes(int count)
{
    // Outlives the polling lambda, because each poll removes what it takes: boxes arriving in
    // separate polls have to be added up here or the earlier ones would be lost.
    QList<MsgBox::Request> seen;
    const bool enough = QTest::qWaitFor([&seen, count] {
        seen += MsgBox::takeTestRequests();
        // At least, not exactly: one poll may take several boxes at once, so the list can be
        // longer than count. On timeout it is shorter, and the caller's comparison then shows
        // which titles did arrive.
        return seen.size() >= count;
    });
    Q_UNUSED(enough); // the caller compares what was seen
    return seen;
}

QStringList requestTitles(const QList<MsgBox::Request> &requests)
{
    QStringList titles;
    for (const MsgBox::Request &each : requests)
        titles << each.title;
    return titles;
}

// The desktop calls made while the recorder lives, and none started.
struct DesktopRecorder
{
    // Filled by the hook in call order; tests wait on its size because the desktop call may come
    // after the last answer has returned.
    QList<PlatformDesktop::Call> calls;
    DesktopRecorder()
    {
        // The hook holds a pointer to this object, so the recorder has to stay where it was
        // constructed for as long as the hook is installed. Returning true reports the call as
        // handled.
        PlatformDesktop::setTestHook([this](const PlatformDesktop::Call &call) {
            calls << call;
            return true;
        });
    }
    ~DesktopRecorder()
    {
        // Replaces the hook that points into this object before calls is destroyed. The
        // replacement still reports every call as handled, so a late one neither touches freed
        // memory nor starts a desktop program.
        PlatformDesktop::setTestHook([](const PlatformDesktop::Call &) { return true; });
    }
};

} // namespace

// Qt Test runs each private slot as a test with its own harness and temporary folder, so no window
// or file is shared between them. A slot whose name ends in _data only fills the rows for its
// namesake, which then runs once per row.
class TestPromptsExport : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void oneTableStartsWithFormat();
    void excelEndsAtTheExcelWindow();
    void currentUnsavedSkipsTheDestination();
    void savedTablesExportNextToTheirFiles();
    void breadcrumbReopensItsStep();
    void tableClosedDuringTheDialogue();
    void outputKeepsTheCompleteBaseName_data();
    void outputKeepsTheCompleteBaseName();
    void secondRunAsksBeforeOverwriting_data();
    void secondRunAsksBeforeOverwriting();
    void completionShowsTheFiles_data();
    void completionShowsTheFiles();
    void sharedDestinationStopsBeforeWriting();
    void cancelledSaveDialogSkipsOnlyItsTable();
    void failedExportIsReportedAndTheRestWritten();
    void renamedColumnsAreNamedInTheReport();
};

// One open table leaves nothing to choose between, so the dialogue begins at the format. No
// breadcrumb may appear for the skipped question, since breadcrumbs stand for answers given.
void TestPromptsExport::oneTableStartsWithFormat()
{
    WindowHarness harness;
    QVERIFY(harness.ready());
    QTemporaryDir dir;
    QVERIFY(openTables(harness.window(), dir, { QStringLiteral("a.csv") }));
    QVERIFY(harness.invoke("commandExportToJsonXmlOrExcel"));
    QCOMPARE(question(harness), QStringLiteral("Select Which Format to Export to:"));
    QVERIFY(harness.breadcrumbTexts().isEmpty());
}

// Excel takes its own route: after the format answer the export window exists and no destination
// question follows, hence the call without a destination.
void TestPromptsExport::excelEndsAtTheExcelWindow()
{
    WindowHarness harness;
    QVERIFY(harness.ready());
    QTemporaryDir dir;
    QVERIFY(
        openTables(harness.window(), dir, { QStringLiteral("a.csv"), QStringLiteral("b.csv") }));
    QVERIFY(runExport(harness, QStringLiteral("All Open Files"), QStringLiteral("Excel")));
    QVERIFY(harness.window().currentExcelExportWindow());
    // The launcher may go away only after further events have run, so this polls instead of
    // checking once.
    QTRY_VERIFY(!harness.presented());
    QVERIFY(harness.breadcrumbTexts().isEmpty());
    harness.window().currentExcelExportWindow()->close();
}

// A table without a file has no originating folder, so its path comes from a save dialogue and the
// destination question falls away.
void TestPromptsExport::currentUnsavedSkipsTheDestination()
{
    WindowHarness harness;
    QVERIFY(harness.ready());
    QTemporaryDir dir;
    MainWindow &window = harness.window();
    QVERIFY(openTables(window, dir, { QStringLiteral("a.csv") }));
    TableView *unsaved = window.addNewTableToPane(window.activePaneView(), true);
    QVERIFY(unsaved);
    // Makes the unsaved table the one that "Current File" refers to; a.csv stays open as the table
    // that must be left alone.
    window.setActiveTable(unsaved);
    const QString target = dir.filePath(QStringLiteral("new.json"));
    // The outer list holds one entry per dialogue and the inner list the paths chosen in it. It is
    // set before the run because the dialogue opens while the format answer is being handled.
    FileDialogHelper::enableTestSeam({ { target } });

    QVERIFY(runExport(harness, QStringLiteral("Current File"), QStringLiteral("JSON")));
    const QList<FileDialogHelper::DialogRequest> dialogs = FileDialogHelper::takeTestRequests();
    QCOMPARE(dialogs.size(), 1);
    QCOMPARE(dialogs.first().kind, FileDialogHelper::DialogKind::SaveFileName);
    QCOMPARE(dialogs.first().caption, QStringLiteral("Export Unsaved File"));
    // Only the file name of the suggestion is compared, so the folder it proposes is left open.
    // The suffix has to follow the format chosen.
    QCOMPARE(QFileInfo(dialogs.first().directory).fileName(), QStringLiteral("untitled.json"));
    QCOMPARE(dialogs.first().selectedFilter, QStringLiteral("JSON File (*.json)"));
    QVERIFY(QFileInfo::exists(target));
    // The saved table was open too, so its missing output shows that the choice of tables was
    // respected.
    QVERIFY(!QFileInfo::exists(dir.filePath(QStringLiteral("a.json"))));
    // Only unsaved tables took part: the user still learns where the file went.
    QCOMPARE(requestTitles(waitForBoxes(1)), QStringList { QStringLiteral("Export Completed") });
}

// Three different folders show that each output goes beside its own source rather than into one
// common folder.
void TestPromptsExport::savedTablesExportNextToTheirFiles()
{
    WindowHarness harness;
    QVERIFY(harness.ready());
    QTemporaryDir dir;
    const QStringList names { QStringLiteral("one/x.csv"), QStringLiteral("two/y.csv"),
                              QStringLiteral("three/z.csv") };
    QVERIFY(openTables(harness.window(), dir, names));
    QVERIFY(runExport(harness, QStringLiteral("All Open Files"), QStringLiteral("JSON")));
    // A breadcrumb joins the question and its answer, oldest first, and appears once the question
    // is answered; the destination step, still open, has none yet.
    QCOMPARE(harness.breadcrumbTexts(),
             (QStringList { QStringLiteral("Select Which File(s) to Export: All Open Files"),
                            QStringLiteral("Select Which Format to Export to: JSON") }));
    QCOMPARE(question(harness), QStringLiteral("Select Where to Save the Files:"));
    QVERIFY(harness.answer(QStringLiteral("Originating Folders")));
    for (const QString &each : { QStringLiteral("one/x.json"), QStringLiteral("two/y.json"),
                                 QStringLiteral("three/z.json") })
        QVERIFY2(QFileInfo::exists(dir.filePath(each)), qPrintable(each));
    // Saved tables get their paths from their own files, so no file dialogue may have been asked
    // for.
    QVERIFY(FileDialogHelper::takeTestRequests().isEmpty());
    QCOMPARE(requestTitles(waitForBoxes(1)), QStringList { QStringLiteral("Export Completed") });
    // The breadcrumbs belong to the running dialogue and have to be gone once it has finished.
    QVERIFY(harness.breadcrumbTexts().isEmpty());
}

// Going back to a step has to drop its answer and those after it while keeping the earlier ones,
// and the new answer has to lead on to the destination again.
void TestPromptsExport::breadcrumbReopensItsStep()
{
    WindowHarness harness;
    QVERIFY(harness.ready());
    QTemporaryDir dir;
    QVERIFY(
        openTables(harness.window(), dir, { QStringLiteral("a.csv"), QStringLiteral("b.csv") }));
    QVERIFY(runExport(harness, QStringLiteral("All Open Files"), QStringLiteral("XML")));
    QCOMPARE(question(harness), QStringLiteral("Select Where to Save the Files:"));
    const QList<PrevOptionWidget *> crumbs = harness.window().activePaneView()->prevOptionList();
    QCOMPARE(crumbs.size(), 2);
    // Emitting the signal directly goes back to the last crumb, the format step. The list was
    // fetched beforehand and is not used again, since going back changes the set of crumbs.
    Q_EMIT crumbs.last()->goHereSignal();
    QCOMPARE(question(harness), QStringLiteral("Select Which Format to Export to:"));
    QCOMPARE(harness.breadcrumbTexts(),
             QStringList { QStringLiteral("Select Which File(s) to Export: All Open Files") });
    QVERIFY(harness.answer(QStringLiteral("JSON")));
    QCOMPARE(question(harness), QStringLiteral("Select Where to Save the Files:"));
    // The destination was never answered, so nothing may have been written, least of all in the
    // format that was given up.
    QVERIFY(QDir(dir.path()).entryList({ QStringLiteral("*.xml") }, QDir::Files).isEmpty());
}

// Closes one of two chosen tables between the first and second answer, so the choice "All Open
// Files" was made while a table existed that is gone by the time of export.
void TestPromptsExport::tableClosedDuringTheDialogue()
{
    WindowHarness harness;
    QVERIFY(harness.ready());
    QTemporaryDir dir;
    MainWindow &window = harness.window();
    QVERIFY(openTables(window, dir, { QStringLiteral("a.csv"), QStringLiteral("b.csv") }));
    QVERIFY(harness.invoke("commandExportToJsonXmlOrExcel"));
    QVERIFY(harness.answer(QStringLiteral("All Open Files")));
    // The question stays open; the closed table must not be read when it is answered.
    QVERIFY(
        window.closeFile(window.findTableViewByFilePath(dir.filePath(QStringLiteral("b.csv")))));
    QVERIFY(harness.answer(QStringLiteral("JSON")));
    // The singular wording shows that the count is taken from the tables still open: two were
    // chosen and one remains.
    QCOMPARE(question(harness), QStringLiteral("Select Where to Save the File:"));
    QVERIFY(harness.answer(QStringLiteral("Originating Folder")));
    QVERIFY(QFileInfo::exists(dir.filePath(QStringLiteral("a.json"))));
    QVERIFY(!QFileInfo::exists(dir.filePath(QStringLiteral("b.json"))));
}

// Only the last suffix may be replaced. Cutting at the first dot would turn sales.2024.csv and
// sales.2025.csv both into sales.json, and one export would overwrite the other.
void TestPromptsExport::outputKeepsTheCompleteBaseName_data()
{
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QString>("format");
    QTest::addColumn<QStringList>("outputs");
    QTest::newRow("report.final.csv as XML")
        << QStringList { QStringLiteral("report.final.csv") } << "XML"
        << QStringList { QStringLiteral("report.final.xml") };
    QTest::newRow("two years of sales stay two files")
        << QStringList { QStringLiteral("sales.2024.csv"), QStringLiteral("sales.2025.csv") }
        << "JSON"
        << QStringList { QStringLiteral("sales.2024.json"), QStringLiteral("sales.2025.json") };
}

void TestPromptsExport::outputKeepsTheCompleteBaseName()
{
    QFETCH(QStringList, names);
    QFETCH(QString, format);
    QFETCH(QStringList, outputs);
    WindowHarness harness;
    QVERIFY(harness.ready());
    QTemporaryDir dir;
    QVERIFY(openTables(harness.window(), dir, names));
    // The destination option is worded by the number of tables, so the answer has to switch
    // between singular and plural with the row.
    QVERIFY(runExport(harness, QStringLiteral("All Open Files"), format,
                      names.size() == 1 ? QStringLiteral("Originating Folder")
                                        : QStringLiteral("Originating Folders")));
    // Sorting by name makes the listing comparable with the expected list, whose rows are written
    // in the same order. Listing both formats also catches a file written with the wrong suffix.
    QStringList written = QDir(dir.path())
                              .entryList({ QStringLiteral("*.json"), QStringLiteral("*.xml") },
                                         QDir::Files, QDir::Name);
    QCOMPARE(written, outputs);
    // A file with the right name could still be empty, so one value from the table is looked for
    // in the first output.
    QVERIFY(readFile(dir.filePath(outputs.first())).contains("ann"));
}

// Each row gives the label of the button to press, without its mnemonic ampersand, and whether the
// files should have new content afterwards.
void TestPromptsExport::secondRunAsksBeforeOverwriting_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<bool>("overwritten");
    QTest::newRow("Overwrite writes them again") << "Overwrite" << true;
    QTest::newRow("Don't Overwrite leaves them") << "Don't Overwrite" << false;
}

void TestPromptsExport::secondRunAsksBeforeOverwriting()
{
    QFETCH(QString, button);
    QFETCH(bool, overwritten);
    WindowHarness harness;
    QVERIFY(harness.ready());
    QTemporaryDir dir;
    QVERIFY(
        openTables(harness.window(), dir, { QStringLiteral("a.csv"), QStringLiteral("b.csv") }));
    // The first run creates the outputs, so the second finds them in its way.
    QVERIFY(runExport(harness, QStringLiteral("All Open Files"), QStringLiteral("JSON"),
                      QStringLiteral("Originating Folders")));
    // Takes the completion box of the first run, so that the first box taken after the second run
    // is the overwrite question.
    QCOMPARE(waitForBoxes(1).size(), 1);
    const QStringList outputs { dir.filePath(QStringLiteral("a.json")),
                                dir.filePath(QStringLiteral("b.json")) };
    // Replaces the exported content with a marker; two exports of the same table could be
    // identical, and then a rewrite could not be told from a file left alone.
    for (const QString &each : outputs)
        QVERIFY(writeFile(each, "earlier"));

    QString defaultText;
    MsgBox::enableScriptedAnswers({ { QMessageBox::NoButton, button, false } },
                                  [&defaultText](MsgBox &box) {
                                      // The callback can see more than one box, such as a
                                      // completion message after the question. Storing only while
                                      // the text is empty keeps the default button of the first
                                      // box that has one.
                                      if (box.defaultButton() && defaultText.isEmpty())
                                          defaultText = box.defaultButton()->text();
                                  });
    QVERIFY(runExport(harness, QStringLiteral("All Open Files"), QStringLiteral("JSON"),
                      QStringLiteral("Originating Folders")));
    const QList<MsgBox::Request> asked = MsgBox::takeTestRequests();
    QVERIFY(!asked.isEmpty());
    QCOMPARE(asked.first().text,
             QStringLiteral("The following files already exist. Do you want to overwrite them?"));
    // Both files have to be listed in the one question, with the separators native to the
    // platform.
    for (const QString &each : outputs)
        QVERIFY(asked.first().informativeText.contains(QDir::toNativeSeparators(each)));
    QCOMPARE(defaultText, QStringLiteral("&Overwrite"));
    // With "Don't Overwrite" the content still equals the marker, so the comparison yields false
    // and matches the column; with "Overwrite" it yields true.
    for (const QString &each : outputs)
        QCOMPARE(readFile(each) != "earlier", overwritten);
    // Dropped tables leave nothing to report.
    if (!overwritten) {
        // Calls the completion step by name instead of waiting for it, since the absence of a box
        // cannot be waited for.
        QVERIFY(QMetaObject::invokeMethod(&harness.window(), "exportCompleteMessageBox"));
        QCOMPARE(MsgBox::takeTestRequests().size(), 0);
    }
    MsgBox::disableTestSeam();
}

// The operation travels as an int, so the column needs no registered enum type. An empty argument
// stands for the temporary folder itself.
void TestPromptsExport::completionShowsTheFiles_data()
{
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<int>("operation");
    QTest::addColumn<QString>("argument");
    QTest::newRow("one file is selected")
        << QStringList { QStringLiteral("a.csv") } << int(PlatformDesktop::Operation::SelectFile)
        << "a.json";
    QTest::newRow("several in one folder open it once")
        << QStringList { QStringLiteral("a.csv"), QStringLiteral("b.csv") }
        << int(PlatformDesktop::Operation::OpenFolder) << "";
}

void TestPromptsExport::completionShowsTheFiles()
{
    QFETCH(QStringList, names);
    QFETCH(int, operation);
    QFETCH(QString, argument);
    WindowHarness harness;
    QVERIFY(harness.ready());
    QTemporaryDir dir;
    QVERIFY(openTables(harness.window(), dir, names));
    // Installed before the run so that no desktop call is missed. Being declared after the
    // harness, it is destroyed first, while the window still exists.
    DesktopRecorder desktop;
    QVERIFY(runExport(harness, QStringLiteral("All Open Files"), QStringLiteral("JSON"),
                      names.size() == 1 ? QStringLiteral("Originating Folder")
                                        : QStringLiteral("Originating Folders")));
    // The test takes the boxes only once the desktop call has been recorded, by which time the
    // completion message must have been shown.
    QTRY_COMPARE(desktop.calls.size(), 1);
    const QList<MsgBox::Request> shown = MsgBox::takeTestRequests();
    QCOMPARE(requestTitles(shown), QStringList { QStringLiteral("Export Completed") });
    QCOMPARE(shown.first().text,
             QStringLiteral("The following exports were successfully performed:"));
    // The informative text is HTML, so the arrow between source and output appears with its angle
    // bracket escaped.
    QVERIFY(shown.first().informativeText.contains(QStringLiteral("a.csv -&gt; a.json")));
    QCOMPARE(int(desktop.calls.first().operation), operation);
    // For one file the argument is the path of a.json; for two it is their common folder, opened
    // by one call rather than one per file.
    QCOMPARE(desktop.calls.first().argument,
             QDir::cleanPath(argument.isEmpty() ? dir.path() : dir.filePath(argument)));
}

// Two files named a.csv from different folders would both become a.json in the chosen folder. The
// clash has to be found before the first write, or one output would already be there.
void TestPromptsExport::sharedDestinationStopsBeforeWriting()
{
    WindowHarness harness;
    QVERIFY(harness.ready());
    QTemporaryDir dir;
    QVERIFY(openTables(harness.window(), dir,
                       { QStringLiteral("one/a.csv"), QStringLiteral("two/a.csv") }));
    const QString out = dir.filePath(QStringLiteral("out"));
    QVERIFY(QDir().mkpath(out));
    // "Another Folder" asks for a folder through the file dialogue seam, so this single entry is
    // the folder chosen.
    FileDialogHelper::enableTestSeam({ { out } });
    QVERIFY(runExport(harness, QStringLiteral("All Open Files"), QStringLiteral("JSON"),
                      QStringLiteral("Another Folder")));
    const QList<MsgBox::Request> shown = MsgBox::takeTestRequests();
    QCOMPARE(shown.size(), 1);
    QVERIFY(shown.first().text.contains(QStringLiteral("same file")));
    // Both sources are named by full path, because their file names alone are the same.
    QVERIFY(shown.first().informativeText.contains(
        QDir::toNativeSeparators(dir.filePath(QStringLiteral("one/a.csv")))));
    QVERIFY(shown.first().informativeText.contains(
        QDir::toNativeSeparators(dir.filePath(QStringLiteral("two/a.csv")))));
    QVERIFY(QDir(out).isEmpty());
    // The completion message has nothing to tell.
    QVERIFY(QMetaObject::invokeMethod(&harness.window(), "exportCompleteMessageBox"));
    QVERIFY(MsgBox::takeTestRequests().isEmpty());
}

// Two unsaved tables each get a save dialogue; cancelling the first must not end the export of the
// second.
void TestPromptsExport::cancelledSaveDialogSkipsOnlyItsTable()
{
    WindowHarness harness;
    QVERIFY(harness.ready());
    MainWindow &window = harness.window();
    // The window starts with an active table that has no file, so only one more has to be added.
    TableView *first = window.activeTable();
    QVERIFY(first);
    TableView *second = window.addNewTableToPane(window.activePaneView(), true);
    QVERIFY(second && second != first);
    QTemporaryDir dir;
    const QString target = dir.filePath(QStringLiteral("second.xml"));
    // The empty first entry stands for a cancelled dialogue, the second for a path chosen. They
    // are used in the order in which the tables are exported.
    FileDialogHelper::enableTestSeam({ {}, { target } });
    QVERIFY(runExport(harness, QStringLiteral("All Open Files"), QStringLiteral("XML")));
    QCOMPARE(FileDialogHelper::takeTestRequests().size(), 2);
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList { QStringLiteral("second.xml") });
    // A cancelled table counts as left out, not as failed: the title stays "Export Completed"
    // instead of the "Export Incomplete" used for a failed write.
    QCOMPARE(requestTitles(waitForBoxes(1)), QStringList { QStringLiteral("Export Completed") });
}

// One saved and one unsaved table take part, so the destination question is asked for the saved
// one alone, in the singular, while the unsaved one takes its path from the save dialogue.
void TestPromptsExport::failedExportIsReportedAndTheRestWritten()
{
    WindowHarness harness;
    QVERIFY(harness.ready());
    MainWindow &window = harness.window();
    QTemporaryDir dir;
    QVERIFY(openTables(window, dir, { QStringLiteral("b.csv") }));
    QVERIFY(window.addNewTableToPane(window.activePaneView(), true));
    // A folder that does not exist can hold no file, root or not.
    const QString unwritable = dir.filePath(QStringLiteral("missing/untitled.json"));
    FileDialogHelper::enableTestSeam({ { unwritable } });
    QVERIFY(runExport(harness, QStringLiteral("All Open Files"), QStringLiteral("JSON"),
                      QStringLiteral("Originating Folder")));
    QVERIFY(QFileInfo::exists(dir.filePath(QStringLiteral("b.json"))));
    QVERIFY(!QFileInfo::exists(unwritable));
    // One box has to report both outcomes, so the failure and the successful export are looked for
    // in the same text.
    const QList<MsgBox::Request> shown = waitForBoxes(1);
    QCOMPARE(requestTitles(shown), QStringList { QStringLiteral("Export Incomplete") });
    QVERIFY(shown.first().informativeText.contains(
        QStringLiteral("untitled -&gt; untitled.json failed")));
    QVERIFY(shown.first().informativeText.contains(QStringLiteral("b.csv -&gt; b.json")));
}

// Columns the document holds under another name than their header are named where the user
// reads the result.
void TestPromptsExport::renamedColumnsAreNamedInTheReport()
{
    WindowHarness harness;
    QVERIFY(harness.ready());
    QTemporaryDir dir;
    // The middle header is empty and the last contains a slash beside a plain a, so the headers
    // cannot all be used unchanged as names in the document.
    QVERIFY(openTableBytes(harness.window(), dir, QStringLiteral("n.csv"), "a,,a/b\n1,2,3\n"));
    DesktopRecorder desktop;
    QVERIFY(runExport(harness, QStringLiteral("All Open Files"), QStringLiteral("JSON"),
                      QStringLiteral("Originating Folder")));
    QTRY_COMPARE(desktop.calls.size(), 1);
    const QList<MsgBox::Request> shown = MsgBox::takeTestRequests();
    QCOMPARE(requestTitles(shown), QStringList { QStringLiteral("Export Completed") });
    const QString text = shown.first().informativeText;
    QVERIFY2(text.contains(QStringLiteral("n.csv -&gt; n.json")), qPrintable(text));
    // The column without a header is the second one and is reported under the letter B. Either
    // form of the apostrophe passes, since the text may or may not have it escaped.
    QVERIFY2(text.contains(QStringLiteral("written under &#x27;B&#x27;"))
                 || text.contains(QStringLiteral("written under 'B'")),
             qPrintable(text));
    // The full text is given as the failure message, because a bare false would not show which
    // name was reported instead.
    QVERIFY2(text.contains(QStringLiteral("a/_value")), qPrintable(text));
}

// The class with Q_OBJECT is declared in this source file, so its moc output has to be included
// after it; without that the meta-object would be missing at link time.
QTEST_MAIN(TestPromptsExport)
#include "tst_prompts_export.moc"
