/*
 * Saves and renames real files inside a PreferenceRoot and compares the bytes on disk with what
 * the view, the model and the window then hold. Most tests follow one path: makeWindow(),
 * openTable(), editCell(), then saveFile(), saveFileAs() or saveFileAsPath(). Message boxes and
 * file dialogs are answered by the seams of MsgBox and FileDialogHelper, which have to be enabled
 * before the call and are read after it. A save held up by line breaks stays in the window's
 * pendingSave until its Launcher is answered or dismissed. Large saves run as a job that still
 * delivers signals, and the last tests use those to interfere halfway.
 */
#include "core/filedialoghelper.h"
#include "core/pathcompare.h"
#include "core/utilities_fileparams.h"
#include "launcher/launcher.h"
#include "mainwindow/mainwindow.h"
#include "panes/panels/filepropertieswidget.h"
#include "panes/panels/utilitiespanelwidget.h"
#include "panes/paneview.h"
#include "panes/sidebar/sidebar.h"
#include "panes/tabs/tabbar.h"
#include "panes/tabs/zelbrixtabbar.h"
#include "settings/fileextensions.h"
#include "support/preferenceroot.h"
#include "support/unprivilegedrun.h"
#include "table/document/jobgate.h"
#include "table/model/tablemodel.h"
#include "table/undo/setmodeldatacommand.h"
#include "table/view/tableview.h"
#include "ui/closebutton.h"
#include "ui/msgbox.h"
#include "ui/progressdialog.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QSignalSpy>
#include <QUndoStack>
#include <QtTest>

#include <memory>
#include <optional>

namespace {

// Uses one delimiter for reading and writing, with LF line endings and RFC 4180 quoting. Tests
// that need something else change the returned row or the window's table afterwards.
ExtensionData profile(const QString &extension, const QString &delimiter, EncodingType encoding)
{
    ExtensionData row;
    row.extension = extension;
    row.delimiter = delimiter;
    row.saveDelimiter = delimiter;
    row.lineEnding = UNIX;
    row.encoding = encoding;
    row.parsingStandard = RFC_4180;
    return row;
}

// Changes one cell through an undo command, as an edit by the user would, so the table counts as
// modified and isUndoStackClean() turns false. Writing into the model directly would leave the
// table looking saved.
void editCell(TableView *view, int row, int col, const QString &text)
{
    Range cell(row, col, 1);
    cell.value = text;
    view->pushUndoCommand(
        new SetModelDataCommand(view->tableModel(), RangeVector { cell }, false, true));
}

} // namespace

// Saving under the table's own name and a new one, the line-break question of Delimiter Only,
// and renames of files and folders that keep the window's paths in step.
class TestMainWindowSaveFlows : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void dialogFilterAndPreselection_data();
    void dialogFilterAndPreselection();
    void csvSaveKeepsTheFileDelimiter_data();
    void csvSaveKeepsTheFileDelimiter();
    void saveAsTakesTheTargetProfile_data();
    void saveAsTakesTheTargetProfile();
    void saveMayDropEmptyRowsAndColumnsAtTheEnd_data();
    void saveMayDropEmptyRowsAndColumnsAtTheEnd();
    void failureMessage_data();
    void failureMessage();
    void failedOrVisibleSaveKeepsTheFormat_data();
    void failedOrVisibleSaveKeepsTheFormat();
    void visibleDataSaveLeavesTheSourceModified();
    void lineBreakSentence_data();
    void lineBreakSentence();
    void delimiterOnlyRefusalWritesNothing();
    void pendingSaveOfAClosedTableIsDropped();
    void removingLineBreaksSavesButTheAskingSaveFails();
    void replacementOption_data();
    void replacementOption();
    void dismissedPromptDropsTheSave();
    void saveRewatchesAfterASecond();
    void renameReachesATabInAnotherPane();
    void renamingAFileThatIsNotOpen();
    void foldersDifferingInCaseStayApart();
    void recentFilesDifferingInCaseStayApart();
    void folderRenameRebasesTablesTreesAndRecentFiles();
    void rebasePath_data();
    void rebasePath();
    void refusedEncodingKeepsTheTablesOwn_data();
    void refusedEncodingKeepsTheTablesOwn();
    void saveAsOntoAnotherTabsFile_data();
    void saveAsOntoAnotherTabsFile();
    void refusalsSayWhy_data();
    void refusalsSayWhy();
    void untitledTableWritesTheLineEndingItShows();
    void saveAsKeepsTheLineEndingOfTheFileRead_data();
    void saveAsKeepsTheLineEndingOfTheFileRead();
    void saveDialogTakesTheChosenExtension_data();
    void saveDialogTakesTheChosenExtension();
    void saveDialogStartsBesideTheActiveFile_data();
    void saveDialogStartsBesideTheActiveFile();
    void largeSaveTakesNoEdit();
    void stoppedLargeSaveLeavesFileAndTable_data();
    void stoppedLargeSaveLeavesFileAndTable();

private:
    std::unique_ptr<MainWindow> makeWindow();
    std::unique_ptr<MainWindow> makeWindow(const ExtensionDataVec &extensions);
    // The name may contain folders, as in "a/t.csv", but they are not created here. A test makes
    // them with mkpath() before it writes a file there.
    QString path(const QString &name) const { return root->root() + QLatin1Char('/') + name; }
    // A file of the run root opened as the window's active table.
    TableView *openTable(MainWindow &window, const QString &name, const QByteArray &bytes);
    // A table whose every save counts as large, so it runs as a job behind its dialog.
    TableView *openLargeTable(MainWindow &window, const QString &name);
    std::optional<PreferenceRoot> root;
};

void TestMainWindowSaveFlows::init()
{
    root.emplace();
    QVERIFY(root->isValid());
}

void TestMainWindowSaveFlows::cleanup()
{
    // Both seams are static, so they are switched off here, where they are reached even if a
    // failed check has left the test early.
    MsgBox::disableTestSeam();
    FileDialogHelper::disableTestSeam();
    root.reset();
}

std::unique_ptr<MainWindow> TestMainWindowSaveFlows::makeWindow()
{
    // The three profiles differ in their delimiter, comma, tab and semicolon, so the bytes or the
    // table's fields show which profile a save has used. "(none)" is the entry for names without
    // an extension.
    const ExtensionDataVec extensions { profile(QStringLiteral("csv"), QStringLiteral(","), UTF8),
                                        profile(QStringLiteral("tsv"), QStringLiteral("\t"), UTF8),
                                        profile(QStringLiteral("(none)"), QStringLiteral(";"),
                                                UTF8) };
    return makeWindow(extensions);
}

std::unique_ptr<MainWindow> TestMainWindowSaveFlows::makeWindow(const ExtensionDataVec &extensions)
{
    auto window
        = std::make_unique<MainWindow>(Settings(), CommandTable(), extensions, MainWindowConfig());
    // The caller's unique_ptr is the owner, so closing must not delete the window too.
    window->setAttribute(Qt::WA_DeleteOnClose, false);
    window->resize(1000, 700);
    return window;
}

// Returns null when the file cannot be written or opened, and the callers check that with QVERIFY.
// The macro cannot be used in here, because it returns without a value when it fails. The view
// belongs to the window.
TableView *TestMainWindowSaveFlows::openTable(MainWindow &window, const QString &name,
                                              const QByteArray &bytes)
{
    const QString file = path(name);
    if (!writeFile(file, bytes) || !window.openFiles({ file }))
        return nullptr;
    return window.activeTable();
}

// Writes 3000 rows, "r0,a,b" to "r2999,a,b". The threshold is lowered only after the file has been
// opened, so the loading takes its normal course and just the saves that follow count as large.
TableView *TestMainWindowSaveFlows::openLargeTable(MainWindow &window, const QString &name)
{
    QByteArray bytes;
    for (int row = 0; row < 3000; ++row)
        bytes += "r" + QByteArray::number(row) + ",a,b\n";
    TableView *view = openTable(window, name, bytes);
    if (view)
        view->tableModel()->tableData.largeFileThreshold = 1;
    return view;
}

void TestMainWindowSaveFlows::dialogFilterAndPreselection_data()
{
    QTest::addColumn<QString>("extension");
    QTest::addColumn<QString>("selected");
    QTest::newRow("csv") << "csv"
                         << "CSV File (*.csv)";
    QTest::newRow("tsv") << "tsv"
                         << "TSV File (*.tsv)";
    QTest::newRow("no extension") << "(none)"
                                  << "No Extension (*)";
}

void TestMainWindowSaveFlows::dialogFilterAndPreselection()
{
    QFETCH(QString, extension);
    QFETCH(QString, selected);
    const auto window = makeWindow();
    TableView *view = window->activeTable();
    QVERIFY(view);
    view->setExtension(extension);
    // No answers are scripted, which stands for a cancelled dialog: saveFile() has to ask for a
    // name, as the table has none, and then returns false.
    FileDialogHelper::enableTestSeam({});
    QVERIFY(!window->saveFile(view));
    const auto requests = FileDialogHelper::takeTestRequests();
    QCOMPARE(requests.size(), 1);
    QCOMPARE(requests.first().caption, QStringLiteral("Save File"));
    // Each profile with an extension adds a plain and a gzip entry, "(none)" adds a single one,
    // and "All Files" comes first. For csv, tsv and (none) that makes 1 + 2 + 2 + 1 = 6 filters.
    QCOMPARE(requests.first().filter,
             QStringLiteral("All Files (*);;CSV File (*.csv);;CSV GZ File (*.csv.gz);;"
                            "TSV File (*.tsv);;TSV GZ File (*.tsv.gz);;No Extension (*)"));
    QCOMPARE(requests.first().selectedFilter, selected);
    // A cancelled dialog changes nothing.
    QVERIFY(view->tableModel()->filePath().isEmpty());
    QCOMPARE(view->extension, extension);
}

void TestMainWindowSaveFlows::csvSaveKeepsTheFileDelimiter_data()
{
    QTest::addColumn<QString>("saveDelimiter"); // the csv profile's when not the built-in one
    QTest::addColumn<QByteArray>("loaded");
    QTest::addColumn<QByteArray>("saved");
    const QString detected; // the built-in profile, as written at the first start and read back
    QTest::newRow("semicolon") << detected << QByteArray("a;b;c\n1;2;3\n")
                               << QByteArray("a;b;c\nX;2;3\n");
    QTest::newRow("tab") << detected << QByteArray("a\tb\tc\n1\t2\t3\n")
                         << QByteArray("a\tb\tc\nX\t2\t3\n");
    QTest::newRow("pipe") << detected << QByteArray("a|b|c\n1|2|3\n")
                          << QByteArray("a|b|c\nX|2|3\n");
    QTest::newRow("comma") << detected << QByteArray("a,b,c\n1,2,3\n")
                           << QByteArray("a,b,c\nX,2,3\n");
    // Without a second column there is no delimiter to detect, and the file must still load and
    // save unchanged apart from the edit.
    QTest::newRow("one column saves with a comma")
        << detected << QByteArray("a\n1\n") << QByteArray("a\nX\n");
    QTest::newRow("a save delimiter the user fixed")
        << QStringLiteral(";") << QByteArray("a,b,c\n1,2,3\n") << QByteArray("a;b;c\nX;2;3\n");
}

// The built-in csv profile detects the delimiter for opening and saving alike, so a semicolon
// file edited once is not rewritten with commas that every other reader splits differently.
void TestMainWindowSaveFlows::csvSaveKeepsTheFileDelimiter()
{
    QFETCH(QString, saveDelimiter);
    QFETCH(QByteArray, loaded);
    QFETCH(QByteArray, saved);
    // The profiles are written to disk and read back, not built with profile(), so the test runs
    // with the same csv row a user has after the first start.
    QVERIFY(writeDefaultFileExtensionsFile());
    ExtensionDataVec extensions;
    loadFileExtensionsFile(extensions);
    // The lines below change the first profile, so it has to be the one for csv.
    QCOMPARE(extensions.first().extension, QStringLiteral("csv"));
    if (!saveDelimiter.isEmpty())
        extensions.first().saveDelimiter = saveDelimiter;
    const auto window = makeWindow(extensions);
    TableView *view = openTable(*window, QStringLiteral("a.csv"), loaded);
    QVERIFY(view);
    editCell(view, 1, 0, QStringLiteral("X"));
    QVERIFY(window->saveFile(view));
    // The line ending is not what this test is about and may depend on the profile, so CRLF is
    // folded to LF before the comparison.
    QCOMPARE(readFile(path(QStringLiteral("a.csv"))).replace("\r\n", "\n"), saved);
}

// The table starts as a comma-separated UTF-8 csv in each row. "x.csv.gz" is judged by the
// extension under the .gz, and "x.dat" has no profile, so nothing replaces the comma.
void TestMainWindowSaveFlows::saveAsTakesTheTargetProfile_data()
{
    QTest::addColumn<QString>("target");
    QTest::addColumn<bool>("explicitEncoding");
    QTest::addColumn<QString>("extension");
    QTest::addColumn<QString>("delimiter");
    QTest::addColumn<int>("encoding");
    QTest::newRow("gzip looks through to csv") << "x.csv.gz" << false << "csv"
                                               << "," << int(UTF8);
    QTest::newRow("tsv takes the tab") << "x.tsv" << false << "tsv"
                                       << "\t" << int(UTF8);
    QTest::newRow("an explicit encoding survives") << "x.tsv" << true << "tsv"
                                                   << "\t" << int(UTF16LE);
    QTest::newRow("unknown extension keeps the delimiter") << "x.dat" << false << "dat"
                                                           << "," << int(UTF8);
}

void TestMainWindowSaveFlows::saveAsTakesTheTargetProfile()
{
    QFETCH(QString, target);
    QFETCH(bool, explicitEncoding);
    QFETCH(QString, extension);
    QFETCH(QString, delimiter);
    QFETCH(int, encoding);
    const auto window = makeWindow();
    TableView *view = openTable(*window, QStringLiteral("a.csv"), "a,b\n1,2\n");
    QVERIFY(view);
    if (explicitEncoding) {
        view->setEncoding(UTF16LE, true);
        // The view's encoding alone is not enough. This flag marks it as the user's choice, and
        // without it the tsv profile would bring back its UTF-8.
        view->tableModel()->encodingSetExplicitly = true;
    }
    QVERIFY(window->saveFileAsPath(view, path(target), false));
    QCOMPARE(view->extension, extension);
    QCOMPARE(view->saveDelimiter, delimiter);
    QCOMPARE(int(view->encoding), encoding);
    QCOMPARE(view->tableModel()->filePath(), path(target));
    QVERIFY(QFileInfo::exists(path(target)));
    // A completed Save As moves the table over to the new file: the path changes, the edits count
    // as saved and the recent files begin with the target.
    QVERIFY(view->isUndoStackClean());
    QCOMPARE(window->recentFilePaths().value(0), path(target));
}

// The file has three rows and three columns, of which the last row and the last column are empty.
// With the setting on, a 2 x 2 table is written; with it off, the bytes come back as they were.
void TestMainWindowSaveFlows::saveMayDropEmptyRowsAndColumnsAtTheEnd_data()
{
    QTest::addColumn<bool>("remove");
    QTest::addColumn<QByteArray>("written");
    QTest::newRow("setting on") << true << QByteArray("a,b\n1,2\n");
    QTest::newRow("setting off") << false << QByteArray("a,b,\n1,2,\n,,\n");
}

void TestMainWindowSaveFlows::saveMayDropEmptyRowsAndColumnsAtTheEnd()
{
    QFETCH(bool, remove);
    QFETCH(QByteArray, written);
    const auto window = makeWindow();
    window->setSetting(REMOVE_EXTRA_ROWS_COLS_FILE_SAVE_SETTING, remove);
    TableView *view = openTable(*window, QStringLiteral("a.csv"), "a,b,\n1,2,\n,,\n");
    QVERIFY(view);
    // Nothing has been edited, so this also shows that a save rewrites the file of an unmodified
    // table.
    QVERIFY(window->saveFile(view));
    QCOMPARE(readFile(path(QStringLiteral("a.csv"))), written);
    QVERIFY(view->isUndoStackClean());
}

// The blank line belongs to the "File:" part. Without a path the reason follows on the very next
// line, as the last row shows.
void TestMainWindowSaveFlows::failureMessage_data()
{
    QTest::addColumn<bool>("withModel");
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("reason");
    QTest::addColumn<QString>("expected");
    QTest::newRow("nothing known") << false << ""
                                   << ""
                                   << "File failed to save.";
    QTest::newRow("path only") << false << "/x/y.csv"
                               << ""
                               << "File failed to save.\n\nFile: /x/y.csv";
    QTest::newRow("path and reason") << true << "/x/y.csv"
                                     << "disk full"
                                     << "File failed to save.\n\nFile: /x/y.csv\nReason: disk full";
    QTest::newRow("reason without path") << true << ""
                                         << "disk full"
                                         << "File failed to save.\nReason: disk full";
}

void TestMainWindowSaveFlows::failureMessage()
{
    QFETCH(bool, withModel);
    QFETCH(QString, path);
    QFETCH(QString, reason);
    QFETCH(QString, expected);
    const auto window = makeWindow();
    TableModel *model = window->activeTable()->tableModel();
    // Set by hand, so no save has to fail. The reason is read from the model, which is why the
    // rows without a model expect none.
    model->tableData.saveError = reason;
    QCOMPARE(window->buildSaveFailedMessage(withModel ? model : nullptr, path), expected);
}

// The three rows share one rule: unless the table itself has moved to the target, it must keep the
// format it had.
void TestMainWindowSaveFlows::failedOrVisibleSaveKeepsTheFormat_data()
{
    QTest::addColumn<bool>("visibleOnly");
    QTest::addColumn<bool>("missingFolder");
    QTest::newRow("failed save as") << false << true;
    QTest::newRow("failed visible save") << true << true;
    QTest::newRow("visible save") << true << false;
}

void TestMainWindowSaveFlows::failedOrVisibleSaveKeepsTheFormat()
{
    QFETCH(bool, visibleOnly);
    QFETCH(bool, missingFolder);
    const auto window = makeWindow();
    TableView *view = openTable(*window, QStringLiteral("a.csv"), "a,b\n1,2\n");
    QVERIFY(view);
    // Set on the view to differ from the csv profile's LF, so a line ending taken from a profile
    // during the save would show.
    view->setLineEnding(WINDOWS, true);
    const QString extension = view->extension;
    MsgBox::enableTestSeam({ QMessageBox::Ok });
    const QString target
        = missingFolder ? path(QStringLiteral("missing/x.tsv")) : path(QStringLiteral("x.tsv"));
    // The target is a tsv, whose profile would bring a tab and a new extension. The checks below
    // make sure that none of this stays behind on the view or the model.
    QCOMPARE(window->saveFileAsPath(view, target, visibleOnly), !missingFolder);
    const auto boxes = MsgBox::takeTestRequests();
    QCOMPARE(boxes.size(), missingFolder ? 1 : 0);
    if (missingFolder)
        QVERIFY(boxes.first().text.startsWith(QStringLiteral("File failed to save.\n\nFile: ")
                                              + target));
    // The next Save writes the original file as it was read.
    QCOMPARE(view->tableModel()->filePath(), path(QStringLiteral("a.csv")));
    QCOMPARE(view->extension, extension);
    QCOMPARE(view->delimiter, QStringLiteral(","));
    QCOMPARE(view->saveDelimiter, QStringLiteral(","));
    QCOMPARE(view->lineEnding, WINDOWS);
    QCOMPARE(view->tableModel()->saveDelimiter, QStringLiteral(","));
    QCOMPARE(view->tableModel()->extension, extension);
}

void TestMainWindowSaveFlows::visibleDataSaveLeavesTheSourceModified()
{
    const auto window = makeWindow();
    TableView *source = openTable(*window, QStringLiteral("a.csv"), "a,b,c\n1,2,3\n");
    QVERIFY(source);
    editCell(source, 1, 0, QStringLiteral("9"));
    // Hides the middle column, index 1, so the visible data is "a,c" and "9,3". The unsaved 9 goes
    // into the copy, while the source file still has its 1.
    source->tableModel()->setHiddenCols({ 1 }, true);
    QVERIFY(!source->isUndoStackClean());
    const QString target = path(QStringLiteral("visible.csv"));
    // The last argument asks for visible data only. Such a save writes a copy and opens it as the
    // active table; it does not count as a save of the source.
    QVERIFY(window->saveFileAsPath(source, target, true));
    QCOMPARE(readFile(target), QByteArray("a,c\n9,3\n"));
    QCOMPARE(readFile(path(QStringLiteral("a.csv"))), QByteArray("a,b,c\n1,2,3\n"));
    // The source was not written: it keeps its path and its unsaved state, and its tab says so.
    QCOMPARE(source->tableModel()->filePath(), path(QStringLiteral("a.csv")));
    QVERIFY(!source->isUndoStackClean());
    TableView *copy = window->activeTable();
    QVERIFY(copy && copy != source);
    QCOMPARE(copy->tableModel()->filePath(), target);
    QVERIFY(copy->isUndoStackClean());
    PaneView *pane = window->paneOfTable(source);
    QVERIFY(pane->tabBar()->indexOfTableView(source) >= 0);
    QVERIFY(pane->tabBar()->indexOfTableView(copy) >= 0);
    // Its tab keeps the modified circle, so closing it still asks.
    auto *button = qobject_cast<CloseButton *>(pane->tabBar()->strip()->tabButton(
        pane->tabBar()->indexOfTableView(source), QTabBar::RightSide));
    // The lookup gives null if the tab has no button on that side or one of another class, so it
    // is checked before use.
    QVERIFY(button);
    QVERIFY(!button->isSaved());
}

void TestMainWindowSaveFlows::lineBreakSentence_data()
{
    QTest::addColumn<uint>("count");
    QTest::addColumn<QString>("sentence");
    // A single cell changes both the noun and the verb of the sentence, hence a row of its own.
    QTest::newRow("one") << 1u << "1 cell contains line breaks.";
    QTest::newRow("many without separators") << 1234u << "1234 cells contain line breaks.";
}

void TestMainWindowSaveFlows::lineBreakSentence()
{
    QFETCH(uint, count);
    QFETCH(QString, sentence);
    const auto window = makeWindow();
    MsgBox::enableScriptedAnswers({ { QMessageBox::NoButton, QStringLiteral("Cancel"), false } });
    // Called directly with a made-up count, so 1234 cells with line breaks need not exist. Cancel
    // makes it return false.
    QVERIFY(!window->confirmDelimiterOnlySave(window->activeTable(), 1, count, false, QString()));
    const auto boxes = MsgBox::takeTestRequests();
    QCOMPARE(boxes.size(), 1);
    QCOMPARE(
        boxes.first().text,
        QStringLiteral("Cannot save as <b>Delimiter Only</b>.<br><br>%1 You can either:<br><br>"
                       "- Change Parsing Standard<br>- Replace them<br>- Remove them<br>"
                       "- Cancel<br><br>What would you like to do?")
            .arg(sentence));
    // Zero means that no save is waiting. Cancel must not leave one behind that could be resumed
    // later.
    QCOMPARE(window->pendingSave.kind, 0);
}

void TestMainWindowSaveFlows::delimiterOnlyRefusalWritesNothing()
{
    const auto window = makeWindow();
    const QByteArray bytes("a,b\n1,2\n");
    TableView *view = openTable(*window, QStringLiteral("a.csv"), bytes);
    QVERIFY(view);
    view->setParsingStandard(DELIMITER, true);
    // A cell with a line break cannot be written as Delimiter Only: with no quoting to hold it
    // together, "x\ny" would read back as two rows.
    editCell(view, 1, 0, QStringLiteral("x\ny"));
    MsgBox::enableScriptedAnswers({ { QMessageBox::NoButton, QStringLiteral("Cancel"), false } });
    QVERIFY(!window->saveFile(view));
    const auto boxes = MsgBox::takeTestRequests();
    QCOMPARE(boxes.size(), 1);
    QVERIFY(boxes.first().text.contains(QStringLiteral("1 cell contains line breaks.")));
    // The question is put before the file is touched, so a refusal leaves the old bytes and the
    // edit stays unsaved.
    QCOMPARE(readFile(path(QStringLiteral("a.csv"))), bytes);
    QVERIFY(!view->isUndoStackClean());
}

void TestMainWindowSaveFlows::pendingSaveOfAClosedTableIsDropped()
{
    const auto window = makeWindow();
    TableView *view = openTable(*window, QStringLiteral("a.csv"), "a,b\n1,2\n");
    QVERIFY(view);
    view->setParsingStandard(DELIMITER, true);
    editCell(view, 1, 0, QStringLiteral("x\ny"));
    MsgBox::enableScriptedAnswers({ { QMessageBox::NoButton, QStringLiteral("Replace"), false } });
    QVERIFY(!window->saveFile(view));
    // The kind is 1 when saveFile() is waiting and 2 when saveFileAsPath() is, as
    // replacementOption() shows. saveFile() has already returned false, and the rest is up to the
    // launcher.
    QCOMPARE(window->pendingSave.kind, 1);
    QVERIFY(window->currentSaveLauncher());
    // Taken out of its pane first and then deleted, while the save still refers to it.
    window->paneOfTable(view)->removeTableView(view);
    delete view;
    // Resuming has to notice that the table is gone: it returns false, clears the request and
    // leaves no pointer to the deleted view.
    QVERIFY(!window->resumePendingSave());
    QCOMPARE(window->pendingSave.kind, 0);
    QVERIFY(!window->pendingSave.view);
}

void TestMainWindowSaveFlows::removingLineBreaksSavesButTheAskingSaveFails()
{
    const auto window = makeWindow();
    TableView *view = openTable(*window, QStringLiteral("a.csv"), "a,b\n1,2\n");
    QVERIFY(view);
    view->setParsingStandard(DELIMITER, true);
    editCell(view, 1, 0, QStringLiteral("x\ny"));
    MsgBox::enableScriptedAnswers({ { QMessageBox::NoButton, QStringLiteral("Remove"), false } });
    // "Remove" turns "x\ny" into "xy" and saves from within the question, so the file is written
    // and the table clean although this call returns false. A caller must not take false to mean
    // that nothing was written.
    QVERIFY(!window->saveFile(view));
    QCOMPARE(readFile(path(QStringLiteral("a.csv"))), QByteArray("a,b\nxy,2\n"));
    QVERIFY(view->isUndoStackClean());
    QCOMPARE(window->pendingSave.kind, 0);
}

// The second option inserts two characters, a backslash and an n, not a line break. The semicolons
// come from the save delimiter that the test sets.
void TestMainWindowSaveFlows::replacementOption_data()
{
    QTest::addColumn<QString>("option");
    QTest::addColumn<QByteArray>("written");
    QTest::newRow("space") << "Space" << QByteArray("a;b\nx y;2\n");
    QTest::newRow("backslash n") << "\\n" << QByteArray("a;b\nx\\ny;2\n");
    QTest::newRow("tab") << "Tab" << QByteArray("a;b\nx\ty;2\n");
}

void TestMainWindowSaveFlows::replacementOption()
{
    QFETCH(QString, option);
    QFETCH(QByteArray, written);
    const auto window = makeWindow();
    TableView *view = openTable(*window, QStringLiteral("a.csv"), "a,b\n1,2\n");
    QVERIFY(view);
    // Both chosen by the user, so the target's profile leaves them.
    view->setDelimiter(QStringLiteral(","), QStringLiteral(";"), true);
    view->setParsingStandard(DELIMITER, true);
    // Without these two flags the csv profile of out.csv would reset the delimiter and the parsing
    // standard. With RFC 4180 back in place there would be no question to answer.
    view->tableModel()->delimiterSetExplicitly = true;
    view->tableModel()->parsingStandardSetExplicitly = true;
    editCell(view, 1, 0, QStringLiteral("x\ny"));
    MsgBox::enableScriptedAnswers({ { QMessageBox::NoButton, QStringLiteral("Replace"), false } });
    const QString target = path(QStringLiteral("out.csv"));
    QVERIFY(!window->saveFileAsPath(view, target, false));
    QCOMPARE(window->pendingSave.kind, 2);
    Launcher *launcher = window->currentSaveLauncher();
    QVERIFY(launcher);
    QCOMPARE(launcher->promptText(), QStringLiteral("Replace line breaks with:"));
    // Choosing an option replaces the line breaks and finishes the waiting save before it returns,
    // so the file can be read on the next line without waiting.
    launcher->selectOption(option);
    QCOMPARE(readFile(target), written);
    // The resumed save still knows that it was a Save As: the table has moved to the target, which
    // a resumed plain save would not do.
    QCOMPARE(view->tableModel()->filePath(), target);
    QCOMPARE(window->pendingSave.kind, 0);
}

void TestMainWindowSaveFlows::dismissedPromptDropsTheSave()
{
    const auto window = makeWindow();
    const QByteArray bytes("a,b\n1,2\n");
    TableView *view = openTable(*window, QStringLiteral("a.csv"), bytes);
    QVERIFY(view);
    view->setParsingStandard(DELIMITER, true);
    editCell(view, 1, 0, QStringLiteral("x\ny"));
    MsgBox::enableScriptedAnswers({ { QMessageBox::NoButton, QStringLiteral("Change"), false } });
    QVERIFY(!window->saveFile(view));
    QCOMPARE(window->pendingSave.kind, 1);
    // A QPointer, because the launcher is destroyed when it is dismissed, and the test waits for
    // that.
    QPointer<Launcher> launcher = window->currentSaveLauncher();
    QVERIFY(launcher);
    QCOMPARE(launcher->promptText(), QStringLiteral("Select a different Parsing Standard:"));
    // Only a launcher the user sees can be dismissed.
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    QTest::keyClick(launcher->promptEditor(), Qt::Key_Escape);
    QTRY_VERIFY(!launcher);
    // Escape gives up the save as a whole: nothing waits any longer, and the file has its first
    // bytes.
    QCOMPARE(window->pendingSave.kind, 0);
    QCOMPARE(readFile(path(QStringLiteral("a.csv"))), bytes);
}

void TestMainWindowSaveFlows::saveRewatchesAfterASecond()
{
    const auto window = makeWindow();
    TableView *view = openTable(*window, QStringLiteral("a.csv"), "a,b\n1,2\n");
    QVERIFY(view);
    editCell(view, 1, 0, QStringLiteral("3"));
    const QString file = path(QStringLiteral("a.csv"));
    QVERIFY(window->saveFile(view));
    // The window notes the size of the file it has just written, and the second part of the
    // recorded state must match the file on disk.
    QCOMPARE(window->recordedFileStates.value(file).second, QFileInfo(file).size());
    // Right after the save the path is only queued for watching. The queue empties by itself after
    // a while, for which 3000 ms are allowed, and the file must then be watched again.
    QCOMPARE(window->savedPathsToRewatch, QStringList { file });
    QTRY_VERIFY_WITH_TIMEOUT(window->savedPathsToRewatch.isEmpty(), 3000);
    QVERIFY(window->fileSystemWatcher()->files().contains(file));
}

void TestMainWindowSaveFlows::renameReachesATabInAnotherPane()
{
    const auto window = makeWindow();
    TableView *moved = openTable(*window, QStringLiteral("a.csv"), "a,b\n1,2\n");
    QVERIFY(moved);
    // Moves the table to another pane and notes that pane, since the rename has to find the tab
    // there and not in the active pane.
    QVERIFY(window->sendTableToPane(moved, 3));
    PaneView *right = window->paneOfTable(moved);
    TableView *other = openTable(*window, QStringLiteral("b.csv"), "c\n3\n");
    QVERIFY(other);
    // The active pane is now another one than the renamed table's.
    QVERIFY(window->sendTableToPane(other, 2));
    QVERIFY(window->activePaneView() != right);
    QVERIFY(window->renameFile(path(QStringLiteral("a.csv")), path(QStringLiteral("c.csv"))));
    // Looked up again after the rename: the tab must still belong to the same view and show the
    // new name.
    const int tab = right->tabBar()->indexOfTableView(moved);
    QVERIFY(tab >= 0);
    QCOMPARE(right->tabBar()->tabText(tab), QStringLiteral("c.csv"));
    QCOMPARE(moved->tableModel()->filePath(), path(QStringLiteral("c.csv")));
    QCOMPARE(window->recentFilePaths().value(0), path(QStringLiteral("c.csv")));
    QVERIFY(!window->recentFilePaths().contains(path(QStringLiteral("a.csv"))));
}

void TestMainWindowSaveFlows::renamingAFileThatIsNotOpen()
{
    const auto window = makeWindow();
    QVERIFY(writeFile(path(QStringLiteral("loose.csv")), "a\n"));
    window->addRecentFile(path(QStringLiteral("other.csv")));
    const QStringList before = window->recentFilePaths();
    // The file is in no tab and not among the recent files. The rename works on disk alone and
    // must not add the new name to the list.
    QVERIFY(window->renameFile(path(QStringLiteral("loose.csv")), path(QStringLiteral("l2.csv"))));
    QVERIFY(QFileInfo::exists(path(QStringLiteral("l2.csv"))));
    QCOMPARE(window->recentFilePaths(), before);
    // A failed rename changes nothing and says why.
    MsgBox::enableTestSeam({});
    QVERIFY(!window->renameFile(path(QStringLiteral("gone.csv")), path(QStringLiteral("x.csv"))));
    const QList<MsgBox::Request> boxes = MsgBox::takeTestRequests();
    QCOMPARE(boxes.size(), 1);
    QCOMPARE(boxes.first().text,
             QStringLiteral("The file could not be renamed.\n\nFile: %1\nReason: gone.csv does "
                            "not exist.")
                 .arg(path(QStringLiteral("gone.csv"))));
    // A rename that failed must not touch the list either, neither adding x.csv nor dropping an
    // entry.
    QCOMPARE(window->recentFilePaths(), before);
}

void TestMainWindowSaveFlows::foldersDifferingInCaseStayApart()
{
    const auto window = makeWindow();
    // The two folders differ only in the case of their letter, so this test needs a file system
    // that keeps "a" and "A" apart.
    QVERIFY(QDir().mkpath(path(QStringLiteral("a"))) && QDir().mkpath(path(QStringLiteral("A"))));
    TableView *lower = openTable(*window, QStringLiteral("a/t.csv"), "x\n1\n");
    TableView *upper = openTable(*window, QStringLiteral("A/t.csv"), "y\n2\n");
    QVERIFY(lower && upper && lower != upper);
    // Renaming "a" must move the table from a/t.csv to b/t.csv and leave the one from A/t.csv
    // alone. A comparison that ignored case would move both.
    QVERIFY(window->renameFolder(path(QStringLiteral("a")), path(QStringLiteral("b"))));
    QCOMPARE(lower->tableModel()->filePath(), path(QStringLiteral("b/t.csv")));
    QCOMPARE(upper->tableModel()->filePath(), path(QStringLiteral("A/t.csv")));
    QCOMPARE(MainWindow::rebasePath(path(QStringLiteral("A/t.csv")), path(QStringLiteral("b")),
                                    path(QStringLiteral("c"))),
             path(QStringLiteral("A/t.csv")));
}

void TestMainWindowSaveFlows::recentFilesDifferingInCaseStayApart()
{
    const auto window = makeWindow();
    window->addRecentFile(path(QStringLiteral("a.csv")));
    window->addRecentFile(path(QStringLiteral("A.csv")));
    // Adding a.csv again moves it to the front and makes no third entry, while A.csv counts as
    // another file: the list is a.csv, A.csv.
    window->addRecentFile(path(QStringLiteral("a.csv")));
    QCOMPARE(window->recentFilePaths(),
             QStringList({ path(QStringLiteral("a.csv")), path(QStringLiteral("A.csv")) }));
    window->removeRecentFile(path(QStringLiteral("A.csv")));
    QCOMPARE(window->recentFilePaths(), QStringList { path(QStringLiteral("a.csv")) });
}

void TestMainWindowSaveFlows::folderRenameRebasesTablesTreesAndRecentFiles()
{
    const auto window = makeWindow();
    QVERIFY(QDir().mkpath(path(QStringLiteral("data/sub"))));
    QVERIFY(QDir().mkpath(path(QStringLiteral("elsewhere"))));
    TableView *first = openTable(*window, QStringLiteral("data/one.csv"), "a\n1\n");
    TableView *second = openTable(*window, QStringLiteral("data/sub/two.csv"), "b\n2\n");
    QVERIFY(first && second);
    SideBar *bar = window->sideBar;
    // One folder outside the renamed one, the renamed folder itself and one below it. The first
    // must stay as it is, the other two must follow, and the order of the three must not change.
    QVERIFY(bar->openFolder(path(QStringLiteral("elsewhere"))));
    QVERIFY(bar->openFolder(path(QStringLiteral("data"))));
    QVERIFY(bar->openFolder(path(QStringLiteral("data/sub"))));
    // Created after the folders and files are open, so what it records comes from the rename.
    QSignalSpy configs(window.get(), &MainWindow::updateConfigFileSignal);
    QVERIFY(window->renameFolder(path(QStringLiteral("data")), path(QStringLiteral("moved"))));
    QCOMPARE(first->tableModel()->filePath(), path(QStringLiteral("moved/one.csv")));
    QCOMPARE(second->tableModel()->filePath(), path(QStringLiteral("moved/sub/two.csv")));
    QCOMPARE(bar->openFolders(),
             QStringList({ path(QStringLiteral("elsewhere")), path(QStringLiteral("moved")),
                           path(QStringLiteral("moved/sub")) }));
    QVERIFY(window->recentFilePaths().contains(path(QStringLiteral("moved/sub/two.csv"))));
    QVERIFY(!window->recentFilePaths().contains(path(QStringLiteral("data/one.csv"))));
    QVERIFY(!configs.isEmpty());
    MsgBox::enableTestSeam({});
    // The folder "data" no longer exists after the first rename, so this one has to fail and say
    // so in one box.
    QVERIFY(!window->renameFolder(path(QStringLiteral("data")), path(QStringLiteral("again"))));
    QCOMPARE(MsgBox::takeTestRequests().size(), 1);
}

void TestMainWindowSaveFlows::rebasePath_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("expected");
    QTest::newRow("inside") << "/r/old/x/y.csv"
                            << "/r/new/x/y.csv";
    QTest::newRow("the folder itself") << "/r/old"
                                       << "/r/new";
    // "/r/older" begins with the characters of "/r/old" but is not inside it. The match has to end
    // at a separator or at the end of the path.
    QTest::newRow("a sibling sharing the prefix") << "/r/older/y.csv"
                                                  << "/r/older/y.csv";
    QTest::newRow("outside") << "/q/y.csv"
                             << "/q/y.csv";
}

void TestMainWindowSaveFlows::rebasePath()
{
    QFETCH(QString, path);
    QFETCH(QString, expected);
    QCOMPARE(MainWindow::rebasePath(path, QStringLiteral("/r/old"), QStringLiteral("/r/new")),
             expected);
}

void TestMainWindowSaveFlows::refusedEncodingKeepsTheTablesOwn_data()
{
    QTest::addColumn<bool>("byPanel");
    QTest::newRow("save as to a Windows-1252 profile") << false;
    QTest::newRow("the panel's save encoding") << true;
}

void TestMainWindowSaveFlows::refusedEncodingKeepsTheTablesOwn()
{
    QFETCH(bool, byPanel);
    const auto window
        = makeWindow({ profile(QStringLiteral("csv"), QStringLiteral(","), UTF8),
                       profile(QStringLiteral("ansi"), QStringLiteral(","), WINDOWS_1252) });
    // The two bytes are the UTF-8 form of a letter that Windows-1252 lacks. The literal is split
    // after them because the following "e" is a hexadecimal digit and would be read as part of the
    // escape.
    TableView *view = openTable(*window, QStringLiteral("a.csv"),
                                "name\n\xC4\x87"
                                "evapi\n");
    QVERIFY(view);
    TableModel *model = view->tableModel();
    window->utilitiesPanel->showPage(0);
    FilePropertiesWidget *panel = window->utilitiesPanel->filePropertiesWidget();
    QVERIFY(panel);
    // Noted so that a refused encoding can be shown to leave no step on the undo stack.
    const int steps = view->undoHistory()->count();
    MsgBox::enableTestSeam({});
    const QString target = path(byPanel ? QStringLiteral("a.csv") : QStringLiteral("b.ansi"));
    // The two ways in: the panel picks the encoding for the table's own file, while Save As takes
    // it from the profile of the target.
    if (byPanel) {
        QComboBox *selector = panel->saveEncodingCombo;
        selector->setCurrentIndex(
            selector->findData(Utilities::encodingTypeToString(WINDOWS_1252, false)));
        // The save succeeds in spite of the refusal: the file is written in the table's UTF-8, and
        // the box says which cell stood in the way.
        QVERIFY(window->saveFile(view));
    } else {
        QVERIFY(window->saveFileAsPath(view, target, false));
    }
    const QList<MsgBox::Request> boxes = MsgBox::takeTestRequests();
    QCOMPARE(boxes.size(), 1);
    QVERIFY2(boxes.first().text.contains(QStringLiteral("row 1, column 0")),
             qPrintable(boxes.first().text));
    QCOMPARE(view->undoHistory()->count(), steps);
    // The refused choice must not count as the user's, or a later Save As would hold on to it.
    QVERIFY(!model->encodingSetExplicitly);
    // One encoding everywhere: the table's, the status bar's, the panel's and the file's.
    QCOMPARE(view->encoding, UTF8);
    QCOMPARE(model->encoding, UTF8);
    QCOMPARE(window->encodingLabel->text(), Utilities::encodingTypeToString(UTF8, true));
    QCOMPARE(panel->saveEncodingCombo->currentData().toString(),
             Utilities::encodingTypeToString(UTF8, false));
    QVERIFY(readFile(target).contains("\xC4\x87"
                                      "evapi"));
}

// The answers are in the order of the boxes: first whether to replace the file, then, if the other
// table has changes, what to do with them. "written" is true only where both questions let the
// save go on.
void TestMainWindowSaveFlows::saveAsOntoAnotherTabsFile_data()
{
    QTest::addColumn<bool>("otherModified");
    QTest::addColumn<QStringList>("answers");
    QTest::addColumn<bool>("written");
    QTest::newRow("replace closes the other tab") << false << QStringList { "Replace" } << true;
    QTest::newRow("cancel writes nothing") << false << QStringList { "Cancel" } << false;
    QTest::newRow("the other tab's changes are asked about")
        << true << QStringList { "Replace", "Don't Save" } << true;
    QTest::newRow("keeping the other tab's changes writes nothing")
        << true << QStringList { "Replace", "Cancel" } << false;
}

void TestMainWindowSaveFlows::saveAsOntoAnotherTabsFile()
{
    QFETCH(bool, otherModified);
    QFETCH(QStringList, answers);
    QFETCH(bool, written);
    const auto window = makeWindow();
    const QByteArray held("old\n1\n");
    // A QPointer, because a confirmed replacement closes and deletes this table, and isNull()
    // tells the two outcomes apart.
    QPointer<TableView> other = openTable(*window, QStringLiteral("b.csv"), held);
    TableView *view = openTable(*window, QStringLiteral("a.csv"), "new\n2\n");
    QVERIFY(other && view);
    if (otherModified)
        editCell(other, 1, 0, QStringLiteral("9"));
    QList<MsgBox::Answer> scripted;
    for (const QString &answer : answers)
        scripted.append({ QMessageBox::NoButton, answer, false });
    MsgBox::enableScriptedAnswers(scripted);
    const QString target = path(QStringLiteral("b.csv"));
    QCOMPARE(window->saveFileAsPath(view, target, false), written);
    const QList<MsgBox::Request> boxes = MsgBox::takeTestRequests();
    // As many boxes as answers: an unmodified table is closed without the second question.
    QCOMPARE(boxes.size(), answers.size());
    QCOMPARE(boxes.first().text, QStringLiteral("b.csv is open in another tab."));
    QCOMPARE(other.isNull(), written);
    QCOMPARE(readFile(target).replace("\r\n", "\n"), written ? QByteArray("new\n2\n") : held);
    // One table per path, whatever was answered.
    int holders = 0;
    // Counts the tables that hold the target's path. It is the saved table after a replacement and
    // the other tab after a cancel, but not both, as two tables would overwrite each other's file.
    for (const TableView *each : window->getAllTableViews())
        holders += samePath(each->tableModel()->filePath(), target) ? 1 : 0;
    QCOMPARE(holders, 1);
    QCOMPARE(view->tableModel()->filePath(), written ? target : path(QStringLiteral("a.csv")));
}

// The %1 stands for the folder, whose path is not known before the test runs. arg() fills in each
// place where it occurs, so a message can name the folder twice.
void TestMainWindowSaveFlows::refusalsSayWhy_data()
{
    QTest::addColumn<QString>("action");
    QTest::addColumn<bool>("readOnlyFolder");
    QTest::addColumn<QString>("message");
    QTest::newRow("rename onto an existing name")
        << "rename file onto b.csv" << false
        << "The file could not be renamed.\n\nFile: %1/a.csv\nReason: b.csv already exists.";
    QTest::newRow("rename inside a read-only folder")
        << "rename file" << true
        << "The file could not be renamed.\n\nFile: %1/a.csv\nReason: The folder %1 is "
           "read-only.";
    QTest::newRow("folder rename inside a read-only folder")
        << "rename folder" << true
        << "The folder could not be renamed.\n\nFolder: %1/sub\nReason: The folder %1 is "
           "read-only.";
    QTest::newRow("save in a read-only folder")
        << "save" << true
        << "File failed to save.\n\nFile: %1/a.csv\nReason: The folder is read-only, so the file "
           "cannot be replaced safely; save it elsewhere.";
}

void TestMainWindowSaveFlows::refusalsSayWhy()
{
    QFETCH(QString, action);
    QFETCH(bool, readOnlyFolder);
    QFETCH(QString, message);
    // A root user can write into a read-only folder, so the refusal can only be seen by a user
    // without those rights.
    if (readOnlyFolder)
        ZBRX_RUN_UNPRIVILEGED_IF_ROOT();
    const auto window = makeWindow();
    const QString folder = path(QStringLiteral("files"));
    QVERIFY(QDir().mkpath(folder + QStringLiteral("/sub")));
    const QString file = folder + QStringLiteral("/a.csv");
    QVERIFY(writeFile(file, "a,b\n1,2\n"));
    QVERIFY(writeFile(folder + QStringLiteral("/b.csv"), "c\n3\n"));
    QVERIFY(window->openFiles({ file }));
    TableView *view = window->activeTable();
    QVERIFY(view);
    editCell(view, 1, 0, QStringLiteral("X"));
    QFile::Permissions writable = QFileInfo(folder).permissions();
    // Restores the permissions however the test ends, also after a failed check. Otherwise the
    // folder's contents could not be removed with the rest of the PreferenceRoot.
    const auto restore = qScopeGuard([&] { QFile::setPermissions(folder, writable); });
    // The folder can still be listed and entered, but no entry can be added, renamed or removed.
    // The file itself stays writable, yet the save is refused, because it replaces the file and
    // does not write into it.
    if (readOnlyFolder)
        QVERIFY(QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner));
    MsgBox::enableTestSeam({});
    bool done = true;
    if (action == QLatin1String("rename file onto b.csv"))
        done = window->renameFile(file, folder + QStringLiteral("/b.csv"));
    else if (action == QLatin1String("rename file"))
        done = window->renameFile(file, folder + QStringLiteral("/c.csv"));
    else if (action == QLatin1String("rename folder"))
        done = window->renameFolder(folder + QStringLiteral("/sub"),
                                    folder + QStringLiteral("/other"));
    else
        done = window->saveFile(view);
    QVERIFY(!done);
    const QList<MsgBox::Request> boxes = MsgBox::takeTestRequests();
    QCOMPARE(boxes.size(), 1);
    QCOMPARE(boxes.first().text, message.arg(folder));
    // A refusal leaves both sides alone: the table has its old path and the file its old bytes,
    // without the "X".
    QCOMPARE(view->tableModel()->filePath(), file);
    QCOMPARE(readFile(file), QByteArray("a,b\n1,2\n"));
}

// A file that was read keeps its own line ending against the profile of the target. Only a table
// that comes from no file takes the profile's.
void TestMainWindowSaveFlows::saveAsKeepsTheLineEndingOfTheFileRead_data()
{
    QTest::addColumn<QByteArray>("read");
    QTest::addColumn<int>("profileEnding");
    QTest::addColumn<QByteArray>("written");
    QTest::newRow("LF file, CRLF profile")
        << QByteArray("a,b\n1,2\n") << int(WINDOWS) << QByteArray("a,b\n1,2\n");
    QTest::newRow("CRLF file, LF profile")
        << QByteArray("a,b\r\n1,2\r\n") << int(UNIX) << QByteArray("a,b\r\n1,2\r\n");
    QTest::newRow("untitled table, CRLF profile")
        << QByteArray() << int(WINDOWS) << QByteArray("a\r\nb\r\n");
}

void TestMainWindowSaveFlows::saveAsKeepsTheLineEndingOfTheFileRead()
{
    QFETCH(QByteArray, read);
    QFETCH(int, profileEnding);
    QFETCH(QByteArray, written);
    ExtensionData csv = profile(QStringLiteral("csv"), QStringLiteral(","), UTF8);
    csv.lineEnding = LineEndingType(profileEnding);
    const auto window = makeWindow({ csv });
    TableView *view = nullptr;
    // An empty "read" marks the row of the untitled table. Its two edits give it the rows "a" and
    // "b", which are then written with the profile's CRLF.
    if (read.isEmpty()) {
        window->commandNewFile();
        view = window->activeTable();
        QVERIFY(view);
        editCell(view, 0, 0, QStringLiteral("a"));
        editCell(view, 1, 0, QStringLiteral("b"));
    } else {
        view = openTable(*window, QStringLiteral("a.csv"), read);
    }
    QVERIFY(view);
    const QString target = path(QStringLiteral("renamed.csv"));
    QVERIFY(window->saveFileAsPath(view, target, false));
    QCOMPARE(readFile(target), written);
}

void TestMainWindowSaveFlows::untitledTableWritesTheLineEndingItShows()
{
    // No profile for csv: the new table and its Save As both fall back, and must agree.
    const auto window = makeWindow(ExtensionDataVec());
    window->commandNewFile();
    TableView *view = window->activeTable();
    QVERIFY(view);
    editCell(view, 0, 0, QStringLiteral("a"));
    editCell(view, 1, 0, QStringLiteral("b"));
    // Read before the save, to be compared with the file's bytes and, afterwards, with the view
    // and the label again.
    const LineEndingType shown = view->lineEnding;
    const QString label = window->lineEndingLabel->text();
    QCOMPARE(label, Utilities::lineEndingTypeToName(shown, true, true));
    const QString target = path(QStringLiteral("n.csv"));
    QVERIFY(window->saveFileAsPath(view, target, false));
    // Either line ending will do, as the fallback may differ between platforms. What counts is
    // that the file has the one that was shown.
    QCOMPARE(readFile(target), shown == WINDOWS ? QByteArray("a\r\nb\r\n") : QByteArray("a\nb\n"));
    QCOMPARE(view->lineEnding, shown);
    QCOMPARE(window->lineEndingLabel->text(), label);
}

// An empty "written" means that the save must be refused. NoButton in the last column means that
// no file is in the way and no question is expected.
void TestMainWindowSaveFlows::saveDialogTakesTheChosenExtension_data()
{
    QTest::addColumn<QString>("tableExtension");
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QString>("written");
    QTest::addColumn<int>("replace"); // the answer about a file the extended name holds
    QTest::newRow("a bare name takes csv") << "csv"
                                           << "report"
                                           << "report.csv" << int(QMessageBox::NoButton);
    QTest::newRow("a name with its own extension keeps it")
        << "csv"
        << "report.txt"
        << "report.txt" << int(QMessageBox::NoButton);
    QTest::newRow("tsv") << "tsv"
                         << "report"
                         << "report.tsv" << int(QMessageBox::NoButton);
    QTest::newRow("no extension adds none") << "(none)"
                                            << "report"
                                            << "report" << int(QMessageBox::NoButton);
    QTest::newRow("the extended name is replaced when told")
        << "csv"
        << "report"
        << "report.csv" << int(QMessageBox::Yes);
    QTest::newRow("the extended name is kept when not told")
        << "csv"
        << "report" << QString() << int(QMessageBox::No);
}

void TestMainWindowSaveFlows::saveDialogTakesTheChosenExtension()
{
    QFETCH(QString, tableExtension);
    QFETCH(QString, answer);
    QFETCH(QString, written);
    QFETCH(int, replace);
    const bool asked = replace != QMessageBox::NoButton;
    const auto window = makeWindow();
    TableView *view = openTable(*window, QStringLiteral("a.csv"), "a,b\n1,2\n");
    QVERIFY(view);
    view->setExtension(tableExtension);
    const QByteArray existing("old\n");
    // The existing file is report.csv while the dialog returns "report", so the clash appears only
    // after the extension is added, and the window has to ask about it itself.
    if (asked)
        QVERIFY(writeFile(path(QStringLiteral("report.csv")), existing));
    MsgBox::enableTestSeam({ QMessageBox::StandardButton(replace) });
    FileDialogHelper::enableTestSeam({ { path(answer) } });
    QCOMPARE(window->saveFileAs(view, false), !written.isEmpty());
    QCOMPARE(MsgBox::takeTestRequests().size(), asked ? 1 : 0);
    if (written.isEmpty()) {
        QCOMPARE(view->tableModel()->filePath(), path(QStringLiteral("a.csv")));
        QCOMPARE(readFile(path(QStringLiteral("report.csv"))), existing);
        // After a No the table stays on a.csv and the old report.csv keeps its bytes, so the
        // checks for a written file do not apply.
        return;
    }
    QCOMPARE(view->tableModel()->filePath(), path(written));
    QVERIFY(readFile(path(written)).startsWith("a"));
    // Where an extension was added, the bare name must not have been written as well.
    if (written != answer)
        QVERIFY(!QFileInfo::exists(path(answer)));
}

void TestMainWindowSaveFlows::saveDialogStartsBesideTheActiveFile_data()
{
    QTest::addColumn<bool>("activeHasFile");
    QTest::newRow("beside the active table's file") << true;
    QTest::newRow("in the working folder") << false;
}

void TestMainWindowSaveFlows::saveDialogStartsBesideTheActiveFile()
{
    QFETCH(bool, activeHasFile);
    const auto window = makeWindow();
    window->commandNewFile();
    TableView *untitled = window->activeTable();
    QVERIFY(untitled);
    editCell(untitled, 0, 0, QStringLiteral("x"));
    QVERIFY(QDir().mkpath(path(QStringLiteral("folder"))));
    // Opening this file makes it the active table, while the save below is for the untitled one.
    // In the other row the untitled table stays active and has no folder to offer.
    if (activeHasFile)
        QVERIFY(openTable(*window, QStringLiteral("folder/a.csv"), "a\n1\n"));
    FileDialogHelper::enableTestSeam({});
    QVERIFY(!window->saveFileAs(untitled, false));
    const QList<FileDialogHelper::DialogRequest> requests = FileDialogHelper::takeTestRequests();
    QCOMPARE(requests.size(), 1);
    // The starting folder comes from the active table and not from the one being saved. Without a
    // file there, it is the working folder.
    QCOMPARE(requests.first().directory,
             activeHasFile ? path(QStringLiteral("folder")) : QDir::currentPath());
}

void TestMainWindowSaveFlows::largeSaveTakesNoEdit()
{
    const auto window = makeWindow();
    TableView *view = openLargeTable(*window, QStringLiteral("big.csv"));
    QVERIFY(view);
    TableModel *model = view->tableModel();
    editCell(view, 0, 0, QStringLiteral("edited"));
    // This is the cell the key press would edit: row 5, column 1, which holds "a".
    view->setCurrentIndex(model->index(5, 1));

    int reports = 0;
    bool heldAtFirstReport = false;
    bool cancelOffered = false;
    bool typingEdited = true;
    connect(model, &TableModel::saveProgressUpdateSignal, this, [&] {
        // Reports keep coming during the save. Only the first one interferes, and the rest are
        // counted.
        if (reports++ > 0)
            return;
        // The gate has to be held by the time the first report arrives, because from then on
        // events can reach the table while its data is being written.
        heldAtFirstReport = model->tableData.jobGate().isActive();
        cancelOffered = model->progressDialog && model->progressDialog->cancelButton()
            && model->progressDialog->cancelButton()->isEnabled();
        // The user types over a cell, and a script changes another one.
        QTest::keyClick(view, Qt::Key_X);
        typingEdited = view->isEditing();
        // Goes straight to the undo stack and not through the keyboard, so it is a second way in
        // that the running save has to hold back.
        editCell(view, 1, 0, QStringLiteral("late"));
    });
    MsgBox::enableTestSeam({});
    // Returns only when the job is done, although the lambda above runs in the meantime.
    QVERIFY(window->saveFile(view));
    QVERIFY(MsgBox::takeTestRequests().isEmpty());

    // The reports reached this thread while the save ran, behind a dialog with Cancel.
    QVERIFY(reports > 1);
    QVERIFY(heldAtFirstReport);
    QVERIFY(cancelOffered);
    QVERIFY(!typingEdited);
    QCOMPARE(model->progressDialog, nullptr);
    const QList<QByteArray> lines = readFile(path(QStringLiteral("big.csv"))).split('\n');
    // 3000 rows that each end in a line break split into 3001 pieces, the last of them empty.
    // trimmed() below removes a carriage return if there is one.
    QCOMPARE(lines.size(), 3001);
    QCOMPARE(lines.at(0).trimmed(), QByteArray("edited,a,b"));
    // Row 1 is written without "late", so the file holds the table as it was when the save began.
    QCOMPARE(lines.at(1).trimmed(), QByteArray("r1,a,b"));
    QCOMPARE(lines.at(5).trimmed(), QByteArray("r5,a,b"));
    // The script's change came after the save: the table has it and is not taken for saved.
    QCOMPARE(model->data(model->index(1, 0)).toString(), QStringLiteral("late"));
    // The key press changed nothing during the save, so the cell still holds its first text.
    QCOMPARE(model->data(model->index(5, 1)).toString(), QStringLiteral("a"));
    QVERIFY(!view->isUndoStackClean());

    // The key typed during the save is not lost: it reaches the table once the save is over
    // and starts the edit there, as it does outside a save.
    QTRY_VERIFY(view->isEditing());
}

void TestMainWindowSaveFlows::stoppedLargeSaveLeavesFileAndTable_data()
{
    QTest::addColumn<QString>("how");
    QTest::addColumn<QString>("reason");
    QTest::newRow("cancelled save") << "cancel"
                                    << "The save was canceled.";
    QTest::newRow("cancelled save as") << "cancel save as"
                                       << "The save was canceled.";
    QTest::newRow("read-only folder")
        << "read-only"
        << "The folder is read-only, so the file cannot be replaced safely; save it elsewhere.";
}

void TestMainWindowSaveFlows::stoppedLargeSaveLeavesFileAndTable()
{
    QFETCH(QString, how);
    QFETCH(QString, reason);
    // As above, the folder's permissions would not stop a root user.
    if (how == QLatin1String("read-only"))
        ZBRX_RUN_UNPRIVILEGED_IF_ROOT();
    const auto window = makeWindow();
    const QString folder = path(QStringLiteral("files"));
    QVERIFY(QDir().mkpath(folder));
    TableView *view = openLargeTable(*window, QStringLiteral("files/big.csv"));
    QVERIFY(view);
    TableModel *model = view->tableModel();
    const QString file = path(QStringLiteral("files/big.csv"));
    // Kept as bytes, so the later comparison would notice even a file rewritten with the same
    // cells in another format.
    const QByteArray original = readFile(file);
    editCell(view, 0, 0, QStringLiteral("edited"));

    const QFile::Permissions writable = QFileInfo(folder).permissions();
    const auto restore = qScopeGuard([&] { QFile::setPermissions(folder, writable); });
    if (how == QLatin1String("read-only"))
        QVERIFY(QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner));
    // The user presses the dialog's Cancel as soon as the save shows.
    connect(model, &TableModel::startSaveProgressUpdateSignal, this, [&] {
        // In the read-only row nothing is clicked, so that save ends by its own failure. The
        // dialog is tested for null before its button is used.
        if (how.startsWith(QLatin1String("cancel")) && model->progressDialog)
            model->progressDialog->cancelButton()->click();
    });
    // A cancelled save is reported in the same way as a failed one, with one box that ends in the
    // reason. The answer closes that box.
    MsgBox::enableTestSeam({ QMessageBox::Ok });
    const QString target = folder + QStringLiteral("/copy.csv");
    const bool saved = how == QLatin1String("cancel save as")
        ? window->saveFileAsPath(view, target, false)
        : window->saveFile(view);
    QVERIFY(!saved);

    const QList<MsgBox::Request> boxes = MsgBox::takeTestRequests();
    QCOMPARE(boxes.size(), 1);
    QVERIFY2(boxes.first().text.endsWith(QStringLiteral("\nReason: ") + reason),
             qPrintable(boxes.first().text));
    QCOMPARE(readFile(file), original);
    // Hidden files are listed too, so a temporary file left by the stopped save would be found, as
    // would a half-written copy.csv.
    QCOMPARE(QDir(folder).entryList(QDir::Files | QDir::Hidden),
             QStringList { QStringLiteral("big.csv") });
    QCOMPARE(model->filePath(), file);
    // The first and the last cell, row 2999 and column 2, show that the table has come back whole
    // from the job with its unsaved edit.
    QCOMPARE(model->data(model->index(0, 0)).toString(), QStringLiteral("edited"));
    QCOMPARE(model->data(model->index(2999, 2)).toString(), QStringLiteral("b"));
    QVERIFY(!view->isUndoStackClean());
    QCOMPARE(model->progressDialog, nullptr);
    // A gate that stayed closed would block later edits and saves, so stopping has to release it
    // just as finishing does.
    QVERIFY(!model->tableData.jobGate().isActive());
}

QTEST_MAIN(TestMainWindowSaveFlows)
#include "tst_mainwindow_saveflows.moc"
