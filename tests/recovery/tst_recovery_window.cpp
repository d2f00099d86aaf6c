/*
 * Leaves real snapshots behind through RecoveryViewFixture, opens a RecoveryWindow over them and
 * checks what it lists, asks, writes and opens. The usual path is leaveSnapshot(), refresh(), a
 * choice of action and apply(), followed by a look at the message box requests, the files on disk
 * and RecoveryManager::records(). After full success the window deletes itself; after a cancel or
 * a failure it stays and sums up the result in its intro label. Message box answers, the clock and
 * the task to cancel are set for whole classes, so cleanup() takes them back after every test.
 */
#include "recoveryhoststandin.h"
#include "recoveryviewfixture.h"

#include "recovery/recoverystartup.h"
#include "recovery/recoverywindow.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QSet>
#include <QTableWidget>

#include <initializer_list>

class TestRecoveryWindow : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void noRecords();
    void blockedRowIsGreyedAndSkipped();
    void refreshKeepsCheckStates();
    void cancelledConfirmationChangesNothing();
    void replaceSavedClosesAndOpens();
    void confirmationButtonText_data();
    void confirmationButtonText();
    void twoRecordsOfOneFileKeepTheSavedFile();
    void missingOriginalTakesTheOriginalName();
    void cancelledTaskStopsTheRest();
    void partialSuccessSummary_data();
    void partialSuccessSummary();
    void allSucceedingOpensInRowOrder();
    void taggedSiblingPath_data();
    void taggedSiblingPath();
    void startup_data();
    void startup();
};

namespace {

QPushButton *button(const QWidget &window, const QString &text)
{
    for (QPushButton *b : window.findChildren<QPushButton *>()) {
        // The match is exact, so a changed label makes the lookup fail.
        if (b->text() == text)
            return b;
    }
    return nullptr;
}

// The label serves twice: it tells that there are no snapshots, and after apply() it holds the
// summary of what was done.
QString intro(const QWidget &window)
{
    return window.findChild<QLabel *>(QStringLiteral("recovery_intro"))->text();
}

// A table of the fixture with one edit, left behind by a program that ended improperly.
void leaveSnapshot(RecoveryViewFixture &f, const QString &name = QString())
{
    // With a name, the open table is given up for a new file of that name with the same grid;
    // without one, the table the fixture already has open is used.
    if (!name.isEmpty()) {
        f.close();
        f.path = f.folder + QLatin1Char('/') + name;
        QFile file(f.path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(RecoveryViewFixture::gridCsv());
        file.close();
        f.open(EDIT);
        // Edit numbers start over, so the new table's first change is numbered like that of a
        // fresh fixture.
        f.edits = 0;
    }
    QVERIFY(f.edit());
    // Taken before the crash, since only what is on disk by then can be listed by the window.
    QVERIFY(f.manager().snapshotNow());
    f.crash();
}

// A document without a file, with one edit, left behind the same way.
void leaveUnsavedSnapshot(RecoveryViewFixture &f)
{
    f.close();
    f.path.clear();
    f.open(EDIT);
    f.edits = 0;
    QVERIFY(f.edit());
    QVERIFY(f.manager().snapshotNow());
    f.crash();
}

void chooseSavedAction(const QWidget &window, RecoveryWindow::RecoveryAction action)
{
    // The enum value is also the button's id in the group, so RecoveryAction and these ids must
    // stay in step.
    window.findChild<QButtonGroup *>(QStringLiteral("recovery_actions"))
        ->button(action)
        ->setChecked(true);
}

void chooseUnsavedDiscard(const QWidget &window, bool discard)
{
    // This group has plain numbers as ids: 1 discards the document, 0 reopens it.
    window.findChild<QButtonGroup *>(QStringLiteral("unsaved_recovery_actions"))
        ->button(discard ? 1 : 0)
        ->setChecked(true);
}

// The fixture's grid with these edits, as the edit helper makes them.
QByteArray gridWithEdits(std::initializer_list<int> edits)
{
    QByteArray csv = RecoveryViewFixture::gridCsv();
    for (int edit : edits) {
        // Edit n goes to row n % rows and column (n / rows) % cols, so edits run down one column
        // before they move to the next. Edit 1 turns r1c0 into e1, and with more than two rows
        // edit 2 turns r2c0 into e2.
        const QByteArray cell = "r" + QByteArray::number(edit % RecoveryViewFixture::rows) + "c"
            + QByteArray::number((edit / RecoveryViewFixture::rows) % RecoveryViewFixture::cols);
        const QByteArray value = "e" + QByteArray::number(edit);
        // Every occurrence is replaced, so this holds only while no cell's text begins with
        // another's, as r1c10 would begin with r1c1.
        csv.replace(cell, value);
    }
    return csv;
}

QByteArray writtenCsv(const QString &file)
{
    QByteArray bytes = RecoveryViewFixture::bytesOf(file);
    // The expected grid has plain \n line ends, while a written file may have \r\n.
    bytes.replace("\r\n", "\n");
    return bytes;
}

QStringList filesIn(const QString &folder, const QString &pattern)
{
    // Hidden files are listed too, or a pattern that begins with a dot would find nothing on Unix.
    // Sorting by name lets tests compare whole lists.
    return QDir(folder).entryList({ pattern }, QDir::Files | QDir::Hidden, QDir::Name);
}

// A fixed clock makes the time stamp in recovered file names known in advance.
const QDateTime fixedTime(QDate(2025, 3, 14), QTime(9, 15, 2));

// The button a confirmation offers for going ahead with the deletion or replacement.
QAbstractButton *destructiveButton(const MsgBox &box)
{
    // Found by its role, because the text is what the tests want to learn. Null when the box has
    // no such button.
    for (QAbstractButton *each : box.buttons()) {
        if (box.buttonRole(each) == QMessageBox::DestructiveRole)
            return each;
    }
    return nullptr;
}

} // namespace

void TestRecoveryWindow::init()
{
    MsgBox::enableTestSeam({});
}

void TestRecoveryWindow::cleanup()
{
    MsgBox::disableTestSeam();
    MsgBox::takeTestRequests();
    // A fixed clock or a cancel that no task has used would otherwise reach the next test.
    RecoveryWindow::setClockForTesting(QDateTime());
    RecoveryManager::cancelNextTaskForTesting(QString());
}

void TestRecoveryWindow::noRecords()
{
    RecoveryViewFixture f;
    f.close();
    RecoveryWindow window(nullptr);
    window.refresh();
    QCOMPARE(intro(window), QStringLiteral("No recovery snapshots were found."));
    // isHidden() and not !isVisible(): the window is never shown here, so isVisible() would be
    // false for every child and prove nothing.
    QVERIFY(window.findChild<QWidget *>(QStringLiteral("saved_recovery_options"))->isHidden());
    QVERIFY(window.findChild<QWidget *>(QStringLiteral("unsaved_recovery_options"))->isHidden());
    int hiddenSeparators = 0;
    for (QWidget *line : window.findChildren<QWidget *>(QStringLiteral("recovery_separator")))
        hiddenSeparators += line->isHidden();
    QCOMPARE(hiddenSeparators, 2);
    QVERIFY(
        !window.findChild<QCheckBox *>(QStringLiteral("select_all_recovery_files"))->isEnabled());
    QVERIFY(!button(window, QStringLiteral("Apply"))->isEnabled());
    QVERIFY(window.findChild<QCheckBox *>(QStringLiteral("show_recovery_at_startup"))->isHidden());
}

void TestRecoveryWindow::blockedRowIsGreyedAndSkipped()
{
    RecoveryViewFixture f;
    leaveSnapshot(f);
    // The file is open again, with changes the window must not overwrite.
    f.open(EDIT);
    QVERIFY(f.edit());
    RecoveryWindow window(nullptr);
    window.refresh();
    QCOMPARE(window.listedRecords().size(), 1);
    QCheckBox *row = window.rowCheckBox(0);
    QVERIFY(!row->isEnabled());
    QVERIFY(!row->isChecked());
    auto *table = window.findChild<QTableWidget *>(QStringLiteral("recovery_files"));
    // Without any flag the cell is neither enabled nor selectable, which is what greys it.
    QCOMPARE(table->item(0, 1)->flags(), Qt::NoItemFlags);
    // Only the end is compared; what the tooltip says before the reason is left open.
    QVERIFY(table->item(0, 1)->toolTip().endsWith(QStringLiteral(
        "This file is open with unsaved changes. Close it before applying a recovery decision.")));
    auto *selectAll = window.findChild<QCheckBox *>(QStringLiteral("select_all_recovery_files"));
    // The only row cannot be checked, so neither the select-all box nor Apply has anything to act
    // on.
    QVERIFY(!selectAll->isEnabled());
    QVERIFY(!button(window, QStringLiteral("Apply"))->isEnabled());
}

void TestRecoveryWindow::refreshKeepsCheckStates()
{
    RecoveryViewFixture f;
    leaveSnapshot(f);
    RecoveryWindow window(nullptr);
    window.refresh();
    QCOMPARE(window.listedRecords().size(), 1);
    QVERIFY(window.rowCheckBox(0)->isChecked());
    window.rowCheckBox(0)->setChecked(false);
    // With the only row unchecked nothing is selected, and Apply goes off.
    QVERIFY(!button(window, QStringLiteral("Apply"))->isEnabled());

    // The second refresh has to merge: the known record keeps its unchecked state, while the new
    // one comes in checked.
    leaveSnapshot(f, QStringLiteral("second.csv"));
    window.refresh();
    QCOMPARE(window.listedRecords().size(), 2);
    for (int row = 0; row < 2; ++row) {
        // Rows are told apart by their source, so the test does not depend on the order of the
        // list.
        const bool first
            = window.listedRecords().at(row).source.endsWith(QLatin1String("/table.csv"));
        QCOMPARE(window.rowCheckBox(row)->isChecked(), !first);
    }
    auto *selectAll = window.findChild<QCheckBox *>(QStringLiteral("select_all_recovery_files"));
    // One row of two is checked, which is neither all nor none.
    QCOMPARE(selectAll->checkState(), Qt::PartiallyChecked);
}

void TestRecoveryWindow::cancelledConfirmationChangesNothing()
{
    RecoveryViewFixture f;
    // A slash cannot stand in a file name here, so the closing tag is left out.
    leaveSnapshot(f, QStringLiteral("<b>old.csv"));
    // Read before apply(), so that the file can be compared byte for byte after the cancel.
    const QByteArray source = RecoveryViewFixture::bytesOf(f.path);
    RecoveryWindow window(nullptr);
    window.refresh();
    // value(0) gives a default record if the list is empty, where at(0) would stop the program.
    const RecoveryRecord record = window.listedRecords().value(0);
    MsgBox::enableTestSeam({ QMessageBox::Cancel });
    window.apply();
    const QList<MsgBox::Request> asked = MsgBox::takeTestRequests();
    QCOMPARE(asked.size(), 1);
    QCOMPARE(asked.front().title, QStringLiteral("Recovery Window"));
    // The name stays text: it can neither turn bold nor hide what is replaced.
    QVERIFY2(asked.front().text.contains(QStringLiteral("&lt;b&gt;old.csv")),
             qPrintable(asked.front().text));
    QVERIFY(!asked.front().text.contains(QStringLiteral("<b>old")));
    QVERIFY(asked.front().text.contains(
        QStringLiteral("replace them with their recovered versions. Are you sure?")));
    QCOMPARE(RecoveryViewFixture::bytesOf(f.path), source);
    QVERIFY(QFileInfo::exists(record.snapshot));
    QCOMPARE(RecoveryManager::records().size(), 1);
    // A cancelled question leaves the window ready for another try.
    QVERIFY(button(window, QStringLiteral("Apply"))->isEnabled());
}

void TestRecoveryWindow::replaceSavedClosesAndOpens()
{
    RecoveryViewFixture f;
    leaveSnapshot(f);
    RecoveryHostStandIn host;
    // Created with new because the window deletes itself after full success. The QPointer turns
    // null at that moment, and QTRY_VERIFY(!window) runs the event loop until it does.
    QPointer<RecoveryWindow> window = new RecoveryWindow(&host, &host);
    window->refresh();
    const RecoveryRecord record = window->listedRecords().value(0);
    // Answered by the confirming button's own text.
    MsgBox::enableScriptedAnswers(
        { { QMessageBox::NoButton, QStringLiteral("Replace Saved Versions"), false } });
    window->apply();
    QCOMPARE(MsgBox::takeTestRequests().size(), 1);
    QTRY_VERIFY(!window);
    QVERIFY(RecoveryManager::records().isEmpty());
    QVERIFY(!QFileInfo::exists(record.snapshot));
    QByteArray expected = RecoveryViewFixture::gridCsv();
    // The only edit is number 1, which gridWithEdits() would place in the same cell.
    expected.replace("r1c0", "e1");
    QByteArray written = RecoveryViewFixture::bytesOf(f.path);
    written.replace("\r\n", "\n");
    QCOMPARE(written, expected);
    // The replaced file is opened once, under the path it had before.
    QCOMPARE(host.opened, 1);
    QCOMPARE(host.views.size(), size_t(1));
    QCOMPARE(host.views.front()->tableModel()->filePath(), f.path);
}

// The label follows from what would be lost: a deletion alone or a replacement alone is named,
// both together give the general Apply, and with nothing to lose no question is asked. An empty
// confirm column stands for that last case.
void TestRecoveryWindow::confirmationButtonText_data()
{
    QTest::addColumn<int>("savedAction");
    QTest::addColumn<bool>("withSaved");
    QTest::addColumn<bool>("withUnsaved");
    QTest::addColumn<bool>("discardUnsaved");
    QTest::addColumn<QString>("confirm");
    QTest::newRow("snapshot discarded") << int(RecoveryWindow::DiscardSnapshot) << true << false
                                        << false << "Delete Recovery Files";
    // ReplaceSaved is chosen but no saved file is listed, so only the deletion may show in the
    // label.
    QTest::newRow("unsaved document discarded")
        << int(RecoveryWindow::ReplaceSaved) << false << true << true << "Delete Recovery Files";
    QTest::newRow("saved file replaced")
        << int(RecoveryWindow::ReplaceSaved) << true << false << false << "Replace Saved Versions";
    QTest::newRow("replaced and discarded")
        << int(RecoveryWindow::ReplaceSaved) << true << true << true << "Apply";
    QTest::newRow("both kept, recovered renamed: nothing asked")
        << int(RecoveryWindow::KeepBothRenameRecovered) << true << false << false << "";
    // ReplaceSaved again without a saved file: the choice alone must not bring up a question.
    QTest::newRow("unsaved document reopened: nothing asked")
        << int(RecoveryWindow::ReplaceSaved) << false << true << false << "";
}

void TestRecoveryWindow::confirmationButtonText()
{
    QFETCH(int, savedAction);
    QFETCH(bool, withSaved);
    QFETCH(bool, withUnsaved);
    QFETCH(bool, discardUnsaved);
    QFETCH(QString, confirm);
    RecoveryViewFixture f;
    if (withSaved)
        leaveSnapshot(f);
    // Comes second because it clears the fixture's path, while leaveSnapshot() without a name
    // works on the table that is open.
    if (withUnsaved)
        leaveUnsavedSnapshot(f);
    // Parent of the window. In the cancelled rows the window does not delete itself, and the
    // holder takes it down at the end.
    QWidget holder;
    QPointer<RecoveryWindow> window = new RecoveryWindow(nullptr, &holder);
    window->refresh();
    QCOMPARE(window->listedRecords().size(), int(withSaved) + int(withUnsaved));
    chooseSavedAction(*window, RecoveryWindow::RecoveryAction(savedAction));
    chooseUnsavedDiscard(*window, discardUnsaved);

    QString confirmText;
    QString confirmStyle;
    // The callback copies label and style while the box still exists. The scripted answer is
    // Cancel, so a row that asks changes nothing.
    MsgBox::enableScriptedAnswers({ { QMessageBox::Cancel, QString(), false } }, [&](MsgBox &box) {
        if (const QAbstractButton *confirm = destructiveButton(box)) {
            confirmText = confirm->text();
            confirmStyle = confirm->styleSheet();
        }
    });
    window->apply();
    const QList<MsgBox::Request> asked = MsgBox::takeTestRequests();
    QCOMPARE(asked.size(), confirm.isEmpty() ? 0 : 1);
    QCOMPARE(confirmText, confirm);
    // Nothing was asked, so apply() went through and the window may be gone; the checks below need
    // a cancelled one.
    if (confirm.isEmpty())
        return;
    QCOMPARE(confirmStyle, QStringLiteral("padding-left: 16px; padding-right: 16px;"));
    // With Cancel as the default button, pressing Enter without reading deletes nothing.
    QCOMPARE(asked.front().defaultButton, QMessageBox::Cancel);
    // Cancelled: every record stays, and the window can apply again.
    QCOMPARE(RecoveryManager::records().size(), window->listedRecords().size());
    QVERIFY(button(*window, QStringLiteral("Apply"))->isEnabled());
}

// Two snapshots of one file cannot both replace it. Even with ReplaceSaved chosen, each is written
// to a new file of its own and the saved file keeps its bytes.
void TestRecoveryWindow::twoRecordsOfOneFileKeepTheSavedFile()
{
    RecoveryViewFixture f;
    QVERIFY(f.edit());
    QVERIFY(f.manager().snapshotNow());
    // A second window holds the same file with another change.
    f.openAgain(EDIT);
    // The edit count runs on across the two views, so this change is e2. The second view does not
    // have e1, as the two recovered files show below.
    QVERIFY(f.edit());
    QVERIFY(f.manager().snapshotNow());
    f.crash();
    const QByteArray saved = RecoveryViewFixture::bytesOf(f.path);
    RecoveryWindow::setClockForTesting(fixedTime);

    QWidget holder;
    QPointer<RecoveryWindow> window = new RecoveryWindow(nullptr, &holder);
    window->refresh();
    QCOMPARE(window->listedRecords().size(), 2);
    // Nothing in this test picks an action, so this also shows that ReplaceSaved is the preset
    // one.
    QVERIFY(window->findChild<QButtonGroup *>(QStringLiteral("recovery_actions"))
                ->button(RecoveryWindow::ReplaceSaved)
                ->isChecked());
    QString confirmText;
    MsgBox::enableScriptedAnswers({ { QMessageBox::NoButton, QStringLiteral("Apply"), false } },
                                  [&](MsgBox &box) {
                                      if (const QAbstractButton *confirm = destructiveButton(box))
                                          confirmText = confirm->text();
                                  });
    window->apply();
    const QList<MsgBox::Request> asked = MsgBox::takeTestRequests();
    QCOMPARE(asked.size(), 1);
    QCOMPARE(confirmText, QStringLiteral("Apply"));
    const QString text = asked.front().text;
    QVERIFY2(text.contains(QStringLiteral("These files have multiple pending snapshots.")),
             qPrintable(text));
    // Neither is replaced, so the replace paragraph is not asked either.
    QVERIFY(!text.contains(QStringLiteral("replace them")));
    // Two records name the file, but the question lists it once.
    QCOMPARE(text.count(QStringLiteral("table.csv")), 1);

    QTRY_VERIFY(!window);
    QCOMPARE(RecoveryViewFixture::bytesOf(f.path), saved);
    QVERIFY(RecoveryManager::records().isEmpty());
    const QStringList recovered = filesIn(f.folder, QStringLiteral("table_recovered_*"));
    // Both files get the same time stamp from the fixed clock, so the second needs the _2 at the
    // end to have a free name.
    QCOMPARE(recovered,
             QStringList({ QStringLiteral("table_recovered_20250314_091502.csv"),
                           QStringLiteral("table_recovered_20250314_091502_2.csv") }));
    // A set, because the test leaves open which of the two records gets the name without a number.
    QSet<QByteArray> contents;
    for (const QString &name : recovered)
        contents.insert(writtenCsv(f.folder + QLatin1Char('/') + name));
    QCOMPARE(contents, QSet<QByteArray>({ gridWithEdits({ 1 }), gridWithEdits({ 2 }) }));
}

// With the original gone there is nothing to keep beside the recovered version, so that version
// simply takes the original name, without a question and without a renamed copy.
void TestRecoveryWindow::missingOriginalTakesTheOriginalName()
{
    RecoveryViewFixture f;
    // Saved once, so a baseline holds the bytes the later change applies to.
    QVERIFY(f.edit());
    QVERIFY(f.save());
    QVERIFY(f.edit());
    QVERIFY(f.manager().snapshotNow());
    QVERIFY(QFileInfo::exists(f.record().baseline));
    f.crash();
    QVERIFY(QFile::remove(f.path));

    QWidget holder;
    QPointer<RecoveryWindow> window = new RecoveryWindow(nullptr, &holder);
    window->refresh();
    QCOMPARE(window->listedRecords().size(), 1);
    auto *table = window->findChild<QTableWidget *>(QStringLiteral("recovery_files"));
    QVERIFY(table->item(0, 1)->toolTip().endsWith(
        QStringLiteral("The original file is missing. Its recovery data is still available.")));
    chooseSavedAction(*window, RecoveryWindow::KeepBothRenameSaved);
    auto *openSaved = window->findChild<QCheckBox *>(QStringLiteral("open_saved_files"));
    // No saved file is left to open, so only the choice for the recovered one stays available.
    QVERIFY(!openSaved->isEnabled());
    QVERIFY(window->findChild<QCheckBox *>(QStringLiteral("open_recovered_files"))->isEnabled());

    window->apply();
    QCOMPARE(MsgBox::takeTestRequests().size(), 0);
    QTRY_VERIFY(!window);
    // Both edits are back. The save had no snapshot before it, so the baseline is the grid as
    // first loaded, without e1, and the snapshot has to carry e1 as well as e2.
    QCOMPARE(writtenCsv(f.path), gridWithEdits({ 1, 2 }));
    // This is the tag for a saved file that is moved aside, and there was none to move.
    QVERIFY(filesIn(f.folder, QStringLiteral("*before_recovery*")).isEmpty());
    QVERIFY(RecoveryManager::records().isEmpty());
}

void TestRecoveryWindow::cancelledTaskStopsTheRest()
{
    RecoveryViewFixture f;
    leaveSnapshot(f);
    leaveSnapshot(f, QStringLiteral("second.csv"));
    QWidget holder;
    QPointer<RecoveryWindow> window = new RecoveryWindow(nullptr, &holder);
    window->refresh();
    const QList<RecoveryRecord> listed = window->listedRecords();
    QCOMPARE(listed.size(), 2);
    // This action asks nothing, so the cancel below meets the recovery task and not a
    // confirmation.
    chooseSavedAction(*window, RecoveryWindow::KeepBothRenameRecovered);

    // One cancel for two selected files: the first task uses it up, so a second task would have
    // run to its end and shown up in the counts below.
    RecoveryManager::cancelNextTaskForTesting(QStringLiteral("Recovering file..."));
    window->apply();
    QCOMPARE(MsgBox::takeTestRequests().size(), 0);
    QVERIFY(window);
    QCOMPARE(intro(*window),
             QStringLiteral("Applied to 0 of 2 selected items.\nRecovery was canceled."));
    // The second selection never ran: both records and their files stay, nothing was written.
    QCOMPARE(RecoveryManager::records().size(), 2);
    QCOMPARE(window->listedRecords().size(), 2);
    for (const RecoveryRecord &record : listed)
        QVERIFY(QFileInfo::exists(record.snapshot));
    QVERIFY(filesIn(f.folder, QStringLiteral("*_recovered_*")).isEmpty());
    QVERIFY(filesIn(f.folder, QStringLiteral(".zbrx_recovery_*")).isEmpty());
    QVERIFY(button(*window, QStringLiteral("Apply"))->isEnabled());
}

void TestRecoveryWindow::partialSuccessSummary_data()
{
    QTest::addColumn<int>("failing");
    QTest::newRow("two of five fail: the hint follows") << 2;
    QTest::newRow("one of five fails: no hint") << 1;
}

void TestRecoveryWindow::partialSuccessSummary()
{
    QFETCH(int, failing);
    RecoveryViewFixture f;
    for (const char *name : { "a.csv", "b.csv", "c.csv", "d.csv", "e.csv" })
        leaveSnapshot(f, QString::fromLatin1(name));
    QWidget holder;
    QPointer<RecoveryWindow> window = new RecoveryWindow(nullptr, &holder);
    window->refresh();
    const QList<RecoveryRecord> listed = window->listedRecords();
    QCOMPARE(listed.size(), 5);
    chooseSavedAction(*window, RecoveryWindow::KeepBothRenameRecovered);
    // Edited outside the program after the window listed them.
    const int failingRows[] = { 1, 3 };
    for (int i = 0; i < failing; ++i) {
        QFile source(listed.at(failingRows[i]).source);
        QVERIFY(source.open(QIODevice::Append));
        source.write("edited,outside,the,program\n");
    }

    window->apply();
    QVERIFY(window);
    const QString changed = QStringLiteral(
        "The source data has changed since this recovery snapshot was created. The recovery "
        "files have been retained.");
    // With two failures this reads "Applied to 3 of 5 selected items.", then the first failing
    // file with its reason, then the hint, because the second failing file is not named. With one
    // failure the count is 4 and nothing is left to hint at.
    QString expected = QStringLiteral("Applied to %1 of 5 selected items.").arg(5 - failing)
        + QLatin1Char('\n') + QFileInfo(listed.at(1).source).fileName() + QStringLiteral(": ")
        + changed;
    if (failing > 1)
        expected += QStringLiteral("\nHover over a file name for details.");
    QCOMPARE(intro(*window), expected);
    QCOMPARE(window->listedRecords().size(), failing);
    auto *table = window->findChild<QTableWidget *>(QStringLiteral("recovery_files"));
    for (int row = 0; row < failing; ++row) {
        // Rows that succeeded leave the list, so with two failures rows 0 and 1 now hold what were
        // rows 1 and 3.
        QCOMPARE(window->listedRecords().at(row).id, listed.at(failingRows[row]).id);
        // Columns 1 to 3 all carry the reason, so hovering works beside the file name as well.
        for (int column = 1; column <= 3; ++column)
            QVERIFY(table->item(row, column)->toolTip().endsWith(changed));
    }
    // One new file for each success; a failing row must not leave one behind.
    QCOMPARE(filesIn(f.folder, QStringLiteral("*_recovered_*")).size(), 5 - failing);
}

void TestRecoveryWindow::allSucceedingOpensInRowOrder()
{
    RecoveryViewFixture f;
    leaveSnapshot(f, QStringLiteral("a.csv"));
    leaveSnapshot(f, QStringLiteral("b.csv"));
    RecoveryWindow::setClockForTesting(fixedTime);
    RecoveryHostStandIn host;
    QPointer<RecoveryWindow> window = new RecoveryWindow(&host, &host);
    window->refresh();
    const QList<RecoveryRecord> listed = window->listedRecords();
    QCOMPARE(listed.size(), 2);
    chooseSavedAction(*window, RecoveryWindow::KeepBothRenameRecovered);
    auto *openSaved = window->findChild<QCheckBox *>(QStringLiteral("open_saved_files"));
    QVERIFY(openSaved->isEnabled());
    // With this box checked each row opens two files, the recovered one and the saved one.
    openSaved->setChecked(true);

    window->apply();
    QCOMPARE(MsgBox::takeTestRequests().size(), 0);
    QTRY_VERIFY(!window);
    QStringList expected;
    // Within a row the recovered file comes before the saved one, and a row is finished before the
    // next begins: for rows a and b that is recovered a, a, recovered b, b.
    for (const RecoveryRecord &record : listed) {
        const QFileInfo source(record.source);
        expected << source.absolutePath() + QLatin1Char('/') + source.completeBaseName()
                + QStringLiteral("_recovered_20250314_091502.csv")
                 << record.source;
    }
    QStringList opened;
    for (TableView *view : host.views)
        opened << view->tableModel()->filePath();
    QCOMPARE(opened, expected);
    // The view opened last is the one left active.
    QCOMPARE(host.active, host.views.back());
}

void TestRecoveryWindow::taggedSiblingPath_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("tag");
    QTest::addColumn<QString>("expected");
    // The tag has to go before both suffixes. completeBaseName() would give data.csv here and put
    // the tag between them.
    QTest::newRow("csv.gz keeps both suffixes") << "data.csv.gz"
                                                << "before_recovery"
                                                << "data_before_recovery_20250314_091502.csv.gz";
    QTest::newRow("plain gz") << "data.gz"
                              << "recovered"
                              << "data_recovered_20250314_091502.gz";
    QTest::newRow("no suffix") << "data"
                               << "recovered"
                               << "data_recovered_20250314_091502";
}

void TestRecoveryWindow::taggedSiblingPath()
{
    QFETCH(QString, name);
    QFETCH(QString, tag);
    QFETCH(QString, expected);
    QTemporaryDir dir;
    RecoveryWindow::setClockForTesting(QDateTime(QDate(2025, 3, 14), QTime(9, 15, 2)));
    // The folder is still empty, so the name must come back without a number.
    QCOMPARE(RecoveryWindow::taggedSiblingPath(dir.filePath(name), tag), dir.filePath(expected));
    // A taken name moves on to the next free one.
    QFile taken(dir.filePath(expected));
    // Opening for writing creates an empty file, which is enough to take the name.
    QVERIFY(taken.open(QIODevice::WriteOnly));
    taken.close();
    QVERIFY(RecoveryWindow::taggedSiblingPath(dir.filePath(name), tag) != dir.filePath(expected));
}

// At start-up the window opens only with a record to show and the preference on. Asked for by
// command, it opens over an empty registry too.
void TestRecoveryWindow::startup_data()
{
    QTest::addColumn<bool>("withRecord");
    QTest::addColumn<bool>("showAtStartup");
    QTest::addColumn<bool>("atStartup");
    QTest::addColumn<bool>("opens");
    QTest::newRow("start-up, empty registry") << false << true << true << false;
    QTest::newRow("start-up, preference off") << true << false << true << false;
    QTest::newRow("start-up, a record") << true << true << true << true;
    QTest::newRow("command, empty registry") << false << true << false << true;
}

void TestRecoveryWindow::startup()
{
    QFETCH(bool, withRecord);
    QFETCH(bool, showAtStartup);
    QFETCH(bool, atStartup);
    QFETCH(bool, opens);
    RecoveryViewFixture f;
    if (withRecord)
        leaveSnapshot(f);
    else
        f.close();
    // Has to succeed, or the row would run with whatever preference was stored before.
    QVERIFY(RecoveryManager::setShowAtStartup(showAtStartup));
    RecoveryHostStandIn host;
    QCOMPARE(showRecoveryWindowIfNeeded(&host, atStartup), opens);
    QPointer<RecoveryWindow> window = currentRecoveryWindow();
    QCOMPARE(bool(window), opens);
    if (!window)
        return;
    QVERIFY(!window->isModal());
    QVERIFY(window->isVisible());
    // A second call while the window is open reports success and must reuse it, so the pointer
    // compared below stays the same.
    QVERIFY(showRecoveryWindowIfNeeded(&host, false));
    QCOMPARE(currentRecoveryWindow(), window.data());
    window->close();
    // Closing deletes the window through the event loop. Waiting for that keeps it from being
    // found as the current window in the next row.
    QTRY_VERIFY(!window);
}

QTEST_MAIN(TestRecoveryWindow)
#include "tst_recovery_window.moc"
