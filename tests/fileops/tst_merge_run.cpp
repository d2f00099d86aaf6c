/*
 * Checks what a merge shows and hands out, first as a live preview and then as a full run. Adding
 * sources, checking a key or switching the mode refreshes the preview, whose table, group title
 * and status line are read back. A run either keeps one result, announces it with a signal and
 * gives it up to the first taker, or ends cancelled or failed with a status text and nothing to
 * take. Tests that need to look at a run in progress pass a callback to the fixture, which calls
 * it while the progress dialog exists.
 */
#include "fileops/mergewindowfixture.h"
#include "table/model/tablemodel.h"
#include "table/view/tableview.h"
#include "ui/progressdialog.h"

#include <QCheckBox>
#include <QFile>
#include <QGroupBox>
#include <QSignalSpy>
#include <QtTest>

// The live output preview and the merge run on the window's own thread.
class TestMergeRun : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void oneSourceShowsNothing();
    void secondSourceRefreshesOnce();
    void combineWithSum();
    void truncatedSourcesSetTheTitle();
    void progressInPercent_data();
    void progressInPercent();
    void cancelDuringARun();
    void engineErrorOpensNothing();
    void successfulRunHandsOverOnce();
    void repeatedKeysAreCounted();
};

namespace {

// The model is reached through the view on purpose: this is the table the user sees. Null when the
// view is not found.
TableModel *outputModel(const MergeFilesWindow &window)
{
    auto *view = window.findChild<TableView *>(QStringLiteral("outputPreviewView"));
    return view ? view->tableModel() : nullptr;
}

// Relies on the group box being the direct parent of the view; a container placed between them
// would make the cast give null.
QGroupBox *outputGroup(const MergeFilesWindow &window)
{
    auto *view = window.findChild<TableView *>(QStringLiteral("outputPreviewView"));
    return view ? qobject_cast<QGroupBox *>(view->parentWidget()) : nullptr;
}

// Every ID is different, so no row is dropped as a repeated key; the header makes it count + 1
// lines.
QByteArray numberedRows(int count)
{
    QByteArray bytes = "ID,V\n";
    for (int i = 0; i < count; ++i)
        bytes += QByteArray::number(i) + ",v\n";
    return bytes;
}

} // namespace

void TestMergeRun::oneSourceShowsNothing()
{
    MergeWindowFixture fixture;
    MergeFilesWindow &window = *fixture.window;
    window.addSource(fixture.write(QStringLiteral("a.csv")));
    QCOMPARE(outputModel(window)->getVisibleRowCount(), 0);
    QCOMPARE(window.statusText(), QStringLiteral("Add at least two files to preview the merge."));
    QVERIFY(!fixture.button(QStringLiteral("Merge"))->isEnabled());
    // The slot is called past the disabled button, to show that it checks the number of files
    // itself and answers with its own message.
    window.onMergeButtonClicked();
    QCOMPARE(window.statusText(), QStringLiteral("Select at least two files to merge."));
}

void TestMergeRun::secondSourceRefreshesOnce()
{
    MergeWindowFixture fixture;
    MergeFilesWindow &window = *fixture.window;
    window.addSource(fixture.write(QStringLiteral("a.csv")));
    // Compared with an earlier count because the first file may already have caused refreshes;
    // only the step caused by the second one matters.
    const int before = window.outputPreviewRefreshCount();
    window.addSource(fixture.write(QStringLiteral("b.csv")));
    QCOMPARE(window.outputPreviewRefreshCount(), before + 1);
    QCOMPARE(window.statusText(), QStringLiteral("Preview updated."));
    QVERIFY(fixture.button(QStringLiteral("Merge"))->isEnabled());
}

void TestMergeRun::combineWithSum()
{
    MergeWindowFixture fixture;
    MergeFilesWindow &window = *fixture.window;
    window.addSources({ fixture.write(QStringLiteral("a.csv"), "ID,V\n1,2\n2,5\n"),
                        fixture.write(QStringLiteral("b.csv"), "ID,V\n1,3\n") });
    fixture.checkKey(QStringLiteral("ID"));
    fixture.button(QStringLiteral("Combine"))->click();
    TableModel *model = outputModel(window);
    // No operation is chosen, and combining adds up: ID 1 gives 2 + 3 = 5, while ID 2 exists in
    // the first file only and keeps its 5. The shared column stays a single "V".
    QCOMPARE(MergeFixture::tableText(*model), QStringLiteral("ID|V\n1|5\n2|5"));
    QCOMPARE(model->numHeaderRows, 1);
    auto *view = window.findChild<TableView *>(QStringLiteral("outputPreviewView"));
    QCOMPARE(view->numHeaderRows(), 1);
    QVERIFY(view->freezeHeaderRows);
    QCOMPARE(window.statusText(), QStringLiteral("Preview updated."));
}

void TestMergeRun::truncatedSourcesSetTheTitle()
{
    MergeWindowFixture fixture;
    MergeFilesWindow &window = *fixture.window;
    // 600 data rows are well beyond what the preview reads of a file, while b.csv fits whole; one
    // cut source is enough for the notice.
    window.addSources({ fixture.write(QStringLiteral("long.csv"), numberedRows(600)),
                        fixture.write(QStringLiteral("b.csv"), "ID,W\n1,x\n") });
    fixture.checkKey(QStringLiteral("ID"));
    QCOMPARE(outputGroup(window)->title(),
             QStringLiteral("(Final result may look different since files were truncated for "
                            "the preview)"));
    // Replacing the long file with a short one must clear the notice, not merely stop setting it.
    window.removeSource(0);
    window.addSource(fixture.write(QStringLiteral("short.csv"), numberedRows(3)));
    QCOMPARE(outputGroup(window)->title(), QString());
}

void TestMergeRun::progressInPercent_data()
{
    QTest::addColumn<float>("fraction");
    QTest::addColumn<int>("percent");

    // Fractions are scaled by 100, rounded and held within 0 to 100. 0.125 is exact in binary, so
    // it gives exactly 12.5 and tests the rounding of a half, up to 13.
    QTest::newRow("0.12") << 0.12f << 12;
    QTest::newRow("a half goes up") << 0.125f << 13;
    QTest::newRow("above one") << 1.2f << 100;
    QTest::newRow("below zero") << -0.1f << 0;
}

void TestMergeRun::progressInPercent()
{
    QFETCH(float, fraction);
    QFETCH(int, percent);

    MergeWindowFixture fixture;
    MergeFilesWindow &window = *fixture.window;
    window.addSources({ fixture.write(QStringLiteral("a.csv")), fixture.write(QStringLiteral("b.csv")) });
    // -1 is outside the dialog's expected values, so a dialog that was never found cannot pass for
    // 0 percent.
    int shown = -1;
    // The dialog has to be read inside the callback, while the run is held open.
    fixture.runHeld([&] {
        window.onMergeProgress(fraction);
        if (auto *dialog = window.findChild<ProgressDialog *>())
            shown = dialog->value();
    });
    QCOMPARE(shown, percent);
    // The stored result of the run goes with the fixture's window.
}

void TestMergeRun::cancelDuringARun()
{
    MergeWindowFixture fixture;
    MergeFilesWindow &window = *fixture.window;
    window.addSources({ fixture.write(QStringLiteral("a.csv")), fixture.write(QStringLiteral("b.csv")) });
    QSignalSpy requested(&window, &MergeFilesWindow::mergeRequestedSignal);
    QString cancelText;
    QString statusWhileCancelling;
    // Starts as true so that the check below fails if the callback never runs.
    bool mergeEnabledWhileRunning = true;
    // The callback only records values. A failing QVERIFY inside it would return from the lambda
    // alone, so the checks come after the run has ended.
    fixture.runHeld([&] {
        mergeEnabledWhileRunning = fixture.button(QStringLiteral("Merge"))->isEnabled();
        window.onMergeProgressCanceled();
        if (auto *dialog = window.findChild<ProgressDialog *>())
            cancelText = dialog->cancelButton() ? dialog->cancelButton()->text() : QString();
        statusWhileCancelling = window.statusText();
    });
    QVERIFY(!mergeEnabledWhileRunning);
    QCOMPARE(cancelText, QStringLiteral("Cancelling..."));
    QCOMPARE(statusWhileCancelling, QStringLiteral("Cancelling merge..."));
    // By the time runHeld returns the run is over, so the status has moved on from "Cancelling
    // merge..." to its final text.
    QCOMPARE(window.statusText(), QStringLiteral("Merge canceled."));
    QVERIFY(fixture.button(QStringLiteral("Merge"))->isEnabled());
    QCOMPARE(requested.count(), 0);
    MergeFilesResult result;
    QVERIFY(!window.takeMergeResult(result));

    // The next run starts with the flag cleared.
    window.onMergeButtonClicked();
    // The spy has been counting since before the cancelled run, so 1 means that only the second
    // run sent the signal.
    QCOMPARE(requested.count(), 1);
    QVERIFY(window.takeMergeResult(result));
    QVERIFY(!result.canceled);
    delete result.model;
}

void TestMergeRun::engineErrorOpensNothing()
{
    MergeWindowFixture fixture;
    MergeFilesWindow &window = *fixture.window;
    const QString gone = fixture.write(QStringLiteral("gone.csv"));
    window.addSources({ fixture.write(QStringLiteral("a.csv")), gone });
    // Removed after it was added: the source is still listed, and the error comes from reading it
    // during the merge.
    QVERIFY(QFile::remove(gone));
    // Deleting a file on disk changes nothing in the window, so the refresh is asked for
    // explicitly.
    window.refreshOutputPreview();
    QCOMPARE(window.statusText(), QStringLiteral("Preview error: File not found: %1").arg(gone));
    // A failed refresh leaves the preview empty and does not keep rows from before.
    QCOMPARE(outputModel(window)->getVisibleRowCount(), 0);
    QSignalSpy requested(&window, &MergeFilesWindow::mergeRequestedSignal);
    window.onMergeButtonClicked();
    // The same engine message as in the preview, without the "Preview error:" prefix.
    QCOMPARE(window.statusText(), QStringLiteral("File not found: %1").arg(gone));
    QCOMPARE(requested.count(), 0);
    MergeFilesResult result;
    QVERIFY(!window.takeMergeResult(result));
}

void TestMergeRun::successfulRunHandsOverOnce()
{
    MergeWindowFixture fixture;
    MergeFilesWindow &window = *fixture.window;
    window.addSources({ fixture.write(QStringLiteral("a.csv"), "ID,V\n1,2\n"),
                        fixture.write(QStringLiteral("b.csv"), "ID,W\n1,3\n2,4\n") });
    fixture.checkKey(QStringLiteral("ID"));
    QSignalSpy requested(&window, &MergeFilesWindow::mergeRequestedSignal);
    window.onMergeButtonClicked();
    QCOMPARE(requested.count(), 1);
    // The status still reads "Merging..." after a successful run; the window puts no closing text
    // there.
    QCOMPARE(window.statusText(), QStringLiteral("Merging..."));
    MergeFilesResult result;
    QVERIFY(window.takeMergeResult(result));
    QVERIFY(result.model);
    // The model is a QObject and must belong to the thread that goes on to use and delete it.
    QCOMPARE(result.model->thread(), QThread::currentThread());
    // ID 1 matches in both files and gives 2 and 3. ID 2 is only in b.csv, so its a.V cell is
    // empty. The value columns carry the file name as prefix, the key column does not.
    QCOMPARE(MergeFixture::tableText(*result.model), QStringLiteral("ID|a.V|b.W\n1|2|3\n2||4"));
    delete result.model;
    // Taking the result passes ownership of the model, so a second call must find nothing; two
    // owners would delete it twice.
    QVERIFY(!window.takeMergeResult(result));
}

void TestMergeRun::repeatedKeysAreCounted()
{
    MergeWindowFixture fixture;
    MergeFilesWindow &window = *fixture.window;
    // a.csv repeats ID 1 once and ID 2 once, which makes the 2 rows in the message; the ID 1 in
    // b.csv is a match, not a repeat.
    window.addSources({ fixture.write(QStringLiteral("a.csv"), "ID,V\n1,x\n1,y\n2,z\n2,w\n"),
                        fixture.write(QStringLiteral("b.csv"), "ID,W\n1,z\n") });
    fixture.checkKey(QStringLiteral("ID"));
    QCOMPARE(window.statusText(),
             QStringLiteral("Preview updated. 2 rows with a repeated key were left out."));
    // With nothing left out the note is empty, which keeps the status at a plain "Preview
    // updated."
    QCOMPARE(MergeFilesWindow::repeatedKeyNote(0), QString());
}

// The main function built here runs every test slot of the class in one process.
QTEST_MAIN(TestMergeRun)
#include "tst_merge_run.moc"
