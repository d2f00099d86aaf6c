/*
 * Changes files on disk behind an open window and checks what it asks, whether it reloads and what
 * the table holds afterwards. openWatched() writes the file, opens it in a WatchWindow, watches it
 * and records its state as the reference for later checks. The test then scripts its replies with
 * answer() and appends to, replaces or deletes the file, in that order, since a question may come
 * up as soon as the event loop runs. The script also copies each message box into questions, which
 * the tests count and read.
 */
#include "core/filedialoghelper.h"
#include "mainwindow/mainwindow.h"
#include "panes/paneview.h"
#include "support/preferenceroot.h"
#include "support/testfiles.h"
#include "table/model/tablemodel.h"
#include "table/undo/setmodeldatacommand.h"
#include "table/view/quickedit.h"
#include "table/view/tableview.h"
#include "ui/msgbox.h"

#include <QAbstractButton>
#include <QFileSystemWatcher>
#include <QPointer>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QtTest>

#include <optional>

namespace {

// What one question showed: its text and its buttons' texts.
struct Question
{
    QString text;
    QString informative;
    QStringList buttons;
};

// Closing takes the table out at once, as the close flow would.
class WatchWindow : public MainWindow
{
public:
    explicit WatchWindow(const Settings &settings)
        : MainWindow(settings, CommandTable(), ExtensionDataVec(), MainWindowConfig())
    {
        // The test object owns the window through a unique_ptr, so closing it must not delete it
        // as well.
        setAttribute(Qt::WA_DeleteOnClose, false);
        resize(1000, 700);
    }

    // The second argument is ignored and no question is asked. The view is deleted before this
    // returns, so a caller's pointer to it is dangling afterwards; deletedFile() keeps a QPointer
    // for that reason.
    bool closeFile(TableView *view, bool) override
    {
        // The path is noted first, because the view and its model can no longer be asked once the
        // view is deleted.
        closed << view->tableModel()->filePath();
        if (PaneView *pane = paneOfTable(view))
            pane->removeTableView(view);
        delete view;
        return true;
    }

    // Paths in the order their tables were closed. It stays empty when the window keeps a table,
    // which deletedFile() checks.
    QStringList closed;
};

// rows(5) gives the header and r0,0 to r4,4. The table counts the header as row 0, so r0 is in row
// 1 and the row count is 6.
QByteArray rows(int count)
{
    QByteArray bytes("name,value\n");
    for (int i = 0; i < count; ++i)
        bytes += "r" + QByteArray::number(i) + "," + QByteArray::number(i) + "\n";
    return bytes;
}

// The file is closed when the local QFile goes out of scope, so the bytes have left its buffer by
// the time the caller starts waiting for the change.
bool append(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::Append) && file.write(bytes) == bytes.size();
}

// The edit goes over the undo stack, which makes the table count as modified. A failing QVERIFY
// leaves just this helper: the test is marked as failed but its next line still runs.
void editCell(TableView *view, int row, const QString &text)
{
    Range cell(row, 0, 1);
    cell.value = text;
    QVERIFY(view->pushUndoCommand(
        new SetModelDataCommand(view->tableModel(), RangeVector { cell }, false, true)));
}

// A row past the end reads as an empty string, which burstOfWritesAsksOnce() uses to show that no
// line was added.
QString cellText(const TableView *view, int row, int col = 0)
{
    const TableModel *model = view->tableModel();
    return model->data(model->index(row, col), Qt::DisplayRole).toString();
}

} // namespace

// Files changed, replaced or deleted by other programs while the window shows them.
class TestMainWindowExternal : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void burstOfWritesAsksOnce();
    void untouchedFileRaisesNothing();
    void refreshReloadsACleanTableKeepingItsPlace_data();
    void refreshReloadsACleanTableKeepingItsPlace();
    void unsavedChangesAreAskedAbout_data();
    void unsavedChangesAreAskedAbout();
    void anOpenEditorIsAskedAbout_data();
    void anOpenEditorIsAskedAbout();
    void ownWriteAsksNothing();
    void replacedByRenameStaysWatched();
    void deletedFile_data();
    void deletedFile();
    void modifiedStreamEditAsksBeforeReloading_data();
    void modifiedStreamEditAsksBeforeReloading();
    void forgettingDropsTheRecord();

private:
    // A window showing a fresh file of the given rows, its state recorded as a load records it.
    TableView *openWatched(int behavior, int rowCount = 5, bool retain = false);
    void answer(const QStringList &buttonTexts);

    std::optional<PreferenceRoot> root;
    std::optional<QTemporaryDir> dir;
    std::unique_ptr<WatchWindow> window;
    // Set by openWatched(), and empty or left from an earlier test until then, so a test opens its
    // table before it uses the path.
    QString path;
    QList<Question> questions;
};

void TestMainWindowExternal::init()
{
    root.emplace();
    QVERIFY(root->isValid());
    dir.emplace();
    questions.clear();
}

void TestMainWindowExternal::cleanup()
{
    // The scripted answers are not tied to this object and would otherwise reach into the next
    // test.
    MsgBox::disableTestSeam();
    FileDialogHelper::disableTestSeam();
    // The window goes before its folder, so removing the files cannot reach it as deletions by
    // another program.
    window.reset();
    dir.reset();
    root.reset();
}

// Returns null when the file could not be opened or its table not found, so every caller checks
// the result first.
TableView *TestMainWindowExternal::openWatched(int behavior, int rowCount, bool retain)
{
    path = writeFileIn(*dir, QStringLiteral("watched.csv"), rows(rowCount));
    window = std::make_unique<WatchWindow>(Settings());
    // The behaviour is set before the file is opened and so already applies when the first change
    // arrives.
    window->setSetting(REFRESH_BEHAVIOR_SETTING, behavior);
    window->setSetting(RETAIN_SORT_AND_FILTERS_UPON_FILE_REFRESH_SETTING, retain);
    if (!window->openFiles(QStringList { path }))
        return nullptr;
    TableView *view = window->findTableViewByFilePath(path);
    if (view) {
        window->watchFile(path);
        window->recordFileState(path);
    }
    // An empty script still installs the recorder, so a question that a test does not expect is
    // found in questions.
    answer({});
    return view;
}

void TestMainWindowExternal::answer(const QStringList &buttonTexts)
{
    QList<MsgBox::Answer> answers;
    // Buttons are named without the ampersand of their shortcut: the script says "Don't Reload"
    // while the recorded button text is "Do&n't Reload".
    for (const QString &text : buttonTexts)
        answers.append(MsgBox::Answer { QMessageBox::NoButton, text, false });
    MsgBox::enableScriptedAnswers(answers, [this](MsgBox &box) {
        // The texts are copied while the box exists, since the reference is not kept beyond this
        // call.
        Question question { box.text(), box.informativeText(), {} };
        for (QAbstractButton *button : box.buttons())
            question.buttons << button->text();
        questions.append(question);
    });
}

void TestMainWindowExternal::burstOfWritesAsksOnce()
{
    TableView *view = openWatched(ASK);
    QVERIFY(view);
    answer({ QStringLiteral("Don't Reload") });
    // Three writes 150 ms apart stand for a program that saves in pieces. They must lead to one
    // question, not three.
    for (int i = 0; i < 3; ++i) {
        QVERIFY(append(path, "x" + QByteArray::number(i) + ",1\n"));
        QTest::qWait(150);
    }
    QTRY_COMPARE_WITH_TIMEOUT(questions.size(), 1, 5000);
    QCOMPARE(questions.at(0).buttons, QStringList({ QStringLiteral("&Reload"),
                                                    QStringLiteral("Do&n't Reload") }));
    QCOMPARE(questions.at(0).informative,
             QStringLiteral("<p style=\"font-size: 14px;\">%1</p>").arg(path));
    // Twice the delay is long enough for one more check to have run, had one been scheduled.
    QTest::qWait(MainWindow::externalChangeDelayMs * 2);
    QCOMPARE(questions.size(), 1);
    // The header and r0 to r4 fill rows 0 to 5. A reload would have put x0 into row 6, so an empty
    // text there means the old content was kept.
    QCOMPARE(cellText(view, 6), QString());
}

void TestMainWindowExternal::untouchedFileRaisesNothing()
{
    TableView *view = openWatched(ASK);
    QVERIFY(view);
    // Both notifications are sent by hand with the file unchanged. The check has to compare with
    // the recorded state and find no difference, and not trust the notification alone.
    window->onFileChanged(path);
    window->onWatchedDirectoryChanged(dir->path());
    QTest::qWait(MainWindow::externalChangeDelayMs * 2);
    QVERIFY(questions.isEmpty());
    QVERIFY(!view->isBusy());
}

void TestMainWindowExternal::refreshReloadsACleanTableKeepingItsPlace_data()
{
    QTest::addColumn<bool>("retain");
    QTest::newRow("sorts dropped") << false;
    QTest::newRow("sorts kept") << true;
}

void TestMainWindowExternal::refreshReloadsACleanTableKeepingItsPlace()
{
    QFETCH(bool, retain);
    // 300 rows are more than a window 700 pixels high shows, so there is something to scroll.
    TableView *view = openWatched(AUTO_REFRESH, 300, retain);
    QVERIFY(view);
    window->show();
    // Descending by the value column; the sort itself is an edit, so it is saved away.
    view->applySortData(SortKey { SortType(1), Axis::Row, 1 });
    // The header stays in row 0, so the largest value, 299, is in row 1 after sorting downwards.
    QCOMPARE(cellText(view, 1, 1), QStringLiteral("299"));
    // Without these two calls the sort would count as an unsaved change, and the window would ask
    // before refreshing, as unsavedChangesAreAskedAbout() shows.
    view->clearUndoStack();
    view->onSyncedWithFile();
    QVERIFY(view->isUndoStackClean());
    // The middle differs from both ends, so a reload that jumps to the top or the bottom cannot
    // pass by chance.
    view->verticalScrollBar()->setValue(view->verticalScrollBar()->maximum() / 2);
    const int scrolled = view->verticalScrollBar()->value();
    QVERIFY(scrolled > 0);

    QVERIFY(append(path, "new,1000\n"));
    // The header, 300 rows and the appended one make 302. Waiting for the busy state to end as
    // well keeps the checks below from reading a table that is still loading.
    QTRY_VERIFY_WITH_TIMEOUT(view->tableModel()->getDataRowCount() == 302 && !view->isBusy(),
                             5000);
    QVERIFY(questions.isEmpty());
    QCOMPARE(view->verticalScrollBar()->value(), scrolled);
    // With the sort kept, 1000 is the largest value and goes to row 1, and 0 goes to row 301. With
    // it dropped the rows follow the file: 0 in row 1 and the new line last.
    QCOMPARE(cellText(view, 1, 1), retain ? QStringLiteral("1000") : QStringLiteral("0"));
    QCOMPARE(cellText(view, 301, 1), retain ? QStringLiteral("0") : QStringLiteral("1000"));
    QVERIFY(!window->hasPendingReload(path));
}

void TestMainWindowExternal::unsavedChangesAreAskedAbout_data()
{
    QTest::addColumn<int>("behavior");
    QTest::addColumn<bool>("edited");
    QTest::addColumn<QStringList>("buttons");
    QTest::addColumn<QString>("answer");
    QTest::addColumn<bool>("reloaded");
    // The refusing button depends on the behaviour, "Ignore" under AUTO_REFRESH and "Don't Reload"
    // under ASK, so the texts also tell which kind of question came up.
    const QStringList refresh { QStringLiteral("&Reload"), QStringLiteral("&Ignore") };
    const QStringList ask { QStringLiteral("&Reload"), QStringLiteral("Do&n't Reload") };
    QTest::newRow("refresh, ignored") << int(AUTO_REFRESH) << true << refresh << "Ignore" << false;
    QTest::newRow("refresh, reloaded") << int(AUTO_REFRESH) << true << refresh << "Reload" << true;
    QTest::newRow("ask, clean table") << int(ASK) << false << ask << "Reload" << true;
    QTest::newRow("ask, kept") << int(ASK) << true << ask << "Don't Reload" << false;
}

void TestMainWindowExternal::unsavedChangesAreAskedAbout()
{
    QFETCH(int, behavior);
    QFETCH(bool, edited);
    QFETCH(QStringList, buttons);
    QFETCH(QString, answer);
    QFETCH(bool, reloaded);
    TableView *view = openWatched(behavior);
    QVERIFY(view);
    if (edited)
        editCell(view, 1, QStringLiteral("mine"));
    // The fetched local named answer hides the method of that name, so the call has to go through
    // this.
    this->answer({ answer });
    QVERIFY(append(path, "new,1\n"));
    QTRY_COMPARE_WITH_TIMEOUT(questions.size(), 1, 5000);
    QCOMPARE(questions.at(0).buttons, buttons);
    QTRY_VERIFY_WITH_TIMEOUT(!view->isBusy(), 5000);
    // The header and five rows make 6; the appended line makes 7 once it is loaded.
    QCOMPARE(view->tableModel()->getDataRowCount(), reloaded ? 7 : 6);
    QCOMPARE(cellText(view, 1), edited && !reloaded ? QStringLiteral("mine") : QStringLiteral("r0"));
    // A reload replaces the edited content and leaves a clean stack, so the table stays modified
    // just when it was edited and then kept.
    QCOMPARE(view->isUndoStackClean(), !edited || reloaded);
    // The answered change is the new reference: the same file is not asked about again.
    window->onFileChanged(path);
    QTest::qWait(MainWindow::externalChangeDelayMs * 2);
    QCOMPARE(questions.size(), 1);
}

void TestMainWindowExternal::anOpenEditorIsAskedAbout_data()
{
    QTest::addColumn<int>("behavior");
    QTest::addColumn<QString>("answer");
    QTest::addColumn<bool>("reloaded");
    QTest::newRow("refresh, ignored") << int(AUTO_REFRESH) << "Ignore" << false;
    QTest::newRow("refresh, reloaded") << int(AUTO_REFRESH) << "Reload" << true;
}

// Half-typed text of a clean table is not on the undo stack; the change from outside must
// not drop it unseen.
void TestMainWindowExternal::anOpenEditorIsAskedAbout()
{
    QFETCH(int, behavior);
    QFETCH(QString, answer);
    QFETCH(bool, reloaded);
    TableView *view = openWatched(behavior);
    QVERIFY(view);
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    // Row 1, column 0 holds r0, the cell whose text the last check reads.
    view->moveSelection(1, 0);
    view->startEditing(true, true);
    QuickEdit *editor = view->cellEditorWidget();
    QVERIFY(editor);
    editor->selectAll();
    editor->insertPlainText(QStringLiteral("half"));
    // Confirms that the undo stack knows nothing of the typed text. The question that follows can
    // therefore come only from the open editor.
    QVERIFY(view->isUndoStackClean());
    this->answer({ answer });
    QVERIFY(append(path, "new,1\n"));
    QTRY_COMPARE_WITH_TIMEOUT(questions.size(), 1, 5000);
    QCOMPARE(questions.at(0).buttons,
             QStringList({ QStringLiteral("&Reload"), QStringLiteral("&Ignore") }));
    QTRY_VERIFY_WITH_TIMEOUT(!view->isBusy(), 5000);
    // Ends the editing so that text still in the editor reaches the cell. After Ignore that is
    // "half"; after a reload the cell must show r0 from the file.
    view->stopEditing(true);
    QCOMPARE(view->tableModel()->getDataRowCount(), reloaded ? 7 : 6);
    QCOMPARE(cellText(view, 1), reloaded ? QStringLiteral("r0") : QStringLiteral("half"));
}

void TestMainWindowExternal::ownWriteAsksNothing()
{
    TableView *view = openWatched(ASK);
    QVERIFY(view);
    // The order the save flow keeps: quiet first, then the write, then the new reference.
    window->saveInProgress = true;
    window->deferExternalChangeChecks(path);
    // Eight rows in place of five make the content really differ from the first reference, so a
    // check that ignored the quiet time or the new record would ask.
    QVERIFY(writeFile(path, rows(8)));
    window->saveInProgress = false;
    window->recordFileState(path);
    QTest::qWait(MainWindow::externalChangeDelayMs * 2);
    QVERIFY(questions.isEmpty());
}

void TestMainWindowExternal::replacedByRenameStaysWatched()
{
    TableView *view = openWatched(AUTO_REFRESH);
    QVERIFY(view);
    const QString fresh = dir->filePath(QStringLiteral("fresh.csv"));
    QVERIFY(writeFile(fresh, rows(9)));
    // rename() puts the new file in place of the old one in a single step, the way many programs
    // save. Both paths are in the same folder, since it does not work across file systems.
    QVERIFY(::rename(QFile::encodeName(fresh).constData(), QFile::encodeName(path).constData()) == 0);
    QTRY_VERIFY_WITH_TIMEOUT(view->tableModel()->getDataRowCount() == 10 && !view->isBusy(), 5000);
    // QFileSystemWatcher can drop a path when its file is replaced, so the window has to add it
    // again. This is polled, because that may happen after the reload.
    QTRY_VERIFY_WITH_TIMEOUT(window->fileSystemWatcher()->files().contains(path), 3000);
    // Still watched: a later change arrives as well.
    QTest::qWait(MainWindow::ownWriteQuietMs);
    QVERIFY(append(path, "late,1\n"));
    QTRY_VERIFY_WITH_TIMEOUT(view->tableModel()->getDataRowCount() == 11 && !view->isBusy(), 8000);
}

void TestMainWindowExternal::deletedFile_data()
{
    QTest::addColumn<bool>("edited");
    // An empty name means that the question is answered with "Later" and no file dialog is
    // scripted.
    QTest::addColumn<QString>("saveAsName");
    QTest::newRow("clean table closes") << false << QString();
    QTest::newRow("modified table stays, saved later") << true << QString();
    QTest::newRow("modified table saved elsewhere") << true << QStringLiteral("rescued.csv");
}

void TestMainWindowExternal::deletedFile()
{
    QFETCH(bool, edited);
    QFETCH(QString, saveAsName);
    TableView *view = openWatched(AUTO_REFRESH);
    QVERIFY(view);
    // Becomes null when the view is deleted, so it can be tested safely where the plain pointer
    // could not.
    QPointer<TableView> guarded(view);
    if (edited)
        editCell(view, 1, QStringLiteral("mine"));
    const QString rescued = saveAsName.isEmpty() ? QString() : dir->filePath(saveAsName);
    if (!rescued.isEmpty())
        FileDialogHelper::enableTestSeam({ { rescued } });
    answer({ saveAsName.isEmpty() ? QStringLiteral("Later") : QStringLiteral("Save As...") });
    QVERIFY(QFile::remove(path));
    if (!edited) {
        QTRY_COMPARE_WITH_TIMEOUT(window->closed, QStringList { path }, 5000);
        QVERIFY(questions.isEmpty());
        // The closed table has been deleted, and the checks below read from the view, so the clean
        // row ends here.
        return;
    }
    QTRY_COMPARE_WITH_TIMEOUT(questions.size(), 1, 5000);
    QVERIFY(questions.at(0).text.contains(QStringLiteral("deleted or moved by another program")));
    QCOMPARE(questions.at(0).buttons,
             QStringList({ QStringLiteral("Save &As..."), QStringLiteral("&Later") }));
    QVERIFY(window->closed.isEmpty());
    QVERIFY(guarded);
    QCOMPARE(cellText(view, 1), QStringLiteral("mine"));
    // One line covers both modified rows: an empty path does not exist, and rescued.csv must exist
    // once the save has run.
    QCOMPARE(QFileInfo::exists(rescued), !rescued.isEmpty());
    // A table left on its deleted file must not count as being on disk. The row that saved
    // elsewhere is exempt, because it has a file again.
    QVERIFY(!(window->contextWord() & FILE_ON_DISK_CONTEXT) || !saveAsName.isEmpty());
    // Later changes of the folder while the file is missing ask nothing more.
    QVERIFY(writeFile(dir->filePath(QStringLiteral("other.csv")), "a\n"));
    // Called directly as well, so the check does not depend on when the watcher reports the new
    // file.
    window->onWatchedDirectoryChanged(dir->path());
    QTest::qWait(MainWindow::externalChangeDelayMs * 2);
    QCOMPARE(questions.size(), 1);
}

void TestMainWindowExternal::modifiedStreamEditAsksBeforeReloading_data()
{
    QTest::addColumn<QStringList>("answers");
    QTest::addColumn<bool>("reloaded");
    QTest::addColumn<int>("asked");
    QTest::newRow("reload") << QStringList { QStringLiteral("Reload") } << true << 1;
    QTest::newRow("saved elsewhere")
        << QStringList { QStringLiteral("Save As...") } << false << 1;
}

void TestMainWindowExternal::modifiedStreamEditAsksBeforeReloading()
{
    QFETCH(QStringList, answers);
    QFETCH(bool, reloaded);
    QFETCH(int, asked);
    TableView *view = openWatched(IGNORE);
    QVERIFY(view);
    // The mode is what matters here: a table in STREAM_EDIT with unsaved changes is asked about
    // even though the behaviour is IGNORE.
    view->setFileHandlingMode(STREAM_EDIT, false);
    editCell(view, 1, QStringLiteral("mine"));
    const QString kept = dir->filePath(QStringLiteral("kept.csv"));
    // The dialog's reply is set for both rows but is needed just by the one that answers "Save
    // As...".
    FileDialogHelper::enableTestSeam({ { kept } });
    answer(answers);
    QVERIFY(append(path, "new,1\n"));
    // Under Ignore no notification schedules a check; one already scheduled still runs.
    window->scheduleExternalChangeCheck(path);
    QTRY_COMPARE_WITH_TIMEOUT(questions.size(), asked, 5000);
    QCOMPARE(questions.at(0).buttons,
             QStringList({ QStringLiteral("Save &As..."), QStringLiteral("&Reload") }));
    QTRY_VERIFY_WITH_TIMEOUT(!view->isBusy(), 5000);
    QCOMPARE(cellText(view, 1), reloaded ? QStringLiteral("r0") : QStringLiteral("mine"));
    // After saving elsewhere the table belongs to kept.csv and keeps the edit; after a reload it
    // stays on the watched file and the edit is gone.
    QCOMPARE(view->tableModel()->filePath(), reloaded ? path : kept);
}

void TestMainWindowExternal::forgettingDropsTheRecord()
{
    TableView *view = openWatched(AUTO_REFRESH);
    QVERIFY(view);
    QVERIFY(!window->hasFileChangedSinceRecorded(path));
    // Asking for the reload state and setting a flag in it gives the window something to forget,
    // so the last check does not pass merely because nothing was there.
    window->reloadStateFor(path).streamEdit = true;
    window->forgetExternalChangeState(path);
    // The file was not touched. Without a recorded state it counts as changed, so true here means
    // that the record is gone.
    QVERIFY(window->hasFileChangedSinceRecorded(path));
    QVERIFY(!window->hasPendingReload(path));
}

QTEST_MAIN(TestMainWindowExternal)
#include "tst_mainwindow_external.moc"
