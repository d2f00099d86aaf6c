/*
 * Drives the life of a long cell operation in TableModel: a start that sets up the progress dialog
 * and the cancel flag, the progress and cancel calls while it runs, and the close that puts things
 * back. The tests do no sorting or editing; they call initCellOperation and closeCellOperation
 * directly and read the model's fields in between. The cancel flag is a shared pointer that the
 * model, its tableData and other models can hold together, so a cancel or a close in one place
 * shows in the rest. Some effects of the close may arrive after it returns, so those checks wait
 * with the event loop running.
 */
#include "table/model/tablemodel.h"
#include "ui/progressdialog.h"

#include <QLineEdit>
#include <QLocale>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QWidget>
#include <QtTest>

// QtTest runs the private slots as tests, and a slot ending in _data supplies the rows for the
// test of the same name. The class has no members: each test builds its own model, so no operation
// state passes from one to the next.
class TestTableModelCellOp : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Pins the default locale, so text formatted with it does not depend on the machine's
    // settings.
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }

    void progressMapsStepsOntoTheDialog_data();
    void progressMapsStepsOntoTheDialog();
    void cancelTwice();
    void canceledUntilClose();
    void cancelFlagReachesDocument();
    void requestCancelFromOutside_data();
    void requestCancelFromOutside();
    void closeWithoutOperation();
    void closeAnnouncesStatusBar();
    void shortOperationDisablesWindows();
    void focusComesBackAfterTheOperation_data();
    void focusComesBackAfterTheOperation();
    void nestedStartIsIgnored();
    void dialogSettings();
    void disabledCancel();
    void launcherIsAskedToClose();
};

// The boundaries cut 0 to 100 into ranges: { 40, 70 } gives 0-40, 40-70 and 70-100. The fraction
// counts within the current range, so two nextProgressStep calls and 0.5 give 40 + 0.5 * 30 = 55,
// and one call gives 0.5 * 40 = 20. With no boundaries the single range is 0-100, so 0.25 shows
// 25.
void TestTableModelCellOp::progressMapsStepsOntoTheDialog_data()
{
    QTest::addColumn<std::vector<int>>("steps");
    QTest::addColumn<int>("nextSteps");
    QTest::addColumn<float>("fraction");
    QTest::addColumn<int>("shown");

    QTest::newRow("second of steps 40, 70 at half")
        << std::vector<int> { 40, 70 } << 2 << 0.5f << 55;
    QTest::newRow("first step at half") << std::vector<int> { 40, 70 } << 1 << 0.5f << 20;
    QTest::newRow("last step runs to 100") << std::vector<int> { 40, 70 } << 3 << 1.0f << 100;
    QTest::newRow("no steps is the whole range") << std::vector<int> {} << 1 << 0.25f << 25;
}

void TestTableModelCellOp::progressMapsStepsOntoTheDialog()
{
    QFETCH(std::vector<int>, steps);
    QFETCH(int, nextSteps);
    QFETCH(float, fraction);
    QFETCH(int, shown);

    TableModel model(true);
    model.initCellOperation(QStringLiteral("Working"), steps, false, false);
    QVERIFY(model.progressDialog);
    // The index starts before the first range, so one nextProgressStep is needed to enter range 0.
    QCOMPARE(model.progressPlan.stepIndex, -1);
    for (int i = 0; i < nextSteps; ++i)
        model.progressPlan.nextProgressStep();
    QSignalSpy progress(&model, &TableModel::updateProgressSignal);
    model.updateProgress(fraction);
    QCOMPARE(model.progressDialog->value(), shown);
    QCOMPARE(progress.count(), 1);
    // The signal carries the overall fraction, not the fraction of the step passed in: 0.5 in the
    // range 40-70 is announced as 0.55. QCOMPARE compares floats with a tolerance, so rounding
    // does no harm.
    QCOMPARE(progress.at(0).at(0).toFloat(), float(shown) / 100.0f);
    model.closeCellOperation();
    QVERIFY(model.progressPlan.stepBoundaries.empty());
    // Closing drops the plan as well, so the next operation does not begin in the middle of old
    // boundaries.
    QCOMPARE(model.progressPlan.stepIndex, -1);

    // Without a dialog the progress is still announced.
    model.updateProgress(0.5f);
    QCOMPARE(progress.count(), 2);
}

void TestTableModelCellOp::cancelTwice()
{
    TableModel model(true);
    model.initCellOperation(QStringLiteral("Working"), {}, false, false);
    ProgressDialog *dialog = model.progressDialog;
    // A minimum duration of 0 lets the dialog appear on the next pass of the event loop instead of
    // after its usual 1500 ms.
    dialog->setMinimumDuration(0);
    QTRY_VERIFY(dialog->isVisible());
    QPushButton *button = dialog->cancelButton();
    QVERIFY(button);
    QVERIFY(button->isEnabled());
    QVERIFY(button->isFlat());

    // Cleared first, so the true found below can come only from the click.
    model.reapplyOnCancel = false;
    QTest::mouseClick(button, Qt::LeftButton);
    QVERIFY(model.isCellOperationCanceled());
    QVERIFY(model.reapplyOnCancel);
    QVERIFY(!button->isEnabled());
    QCOMPARE(button->text(), QStringLiteral("Cancelling..."));
    // The dialog stays for the operation to close.
    QVERIFY(dialog->isVisible());
    QCOMPARE(model.progressDialog, dialog);

    // The spy is attached after the first click, so it counts the second alone; the disabled
    // button swallows that one.
    QSignalSpy canceled(dialog, &QProgressDialog::canceled);
    QTest::mouseClick(button, Qt::LeftButton);
    QCOMPARE(canceled.count(), 0);
    model.closeCellOperation();
}

void TestTableModelCellOp::canceledUntilClose()
{
    TableModel model(true);
    QVERIFY(!model.isCellOperationCanceled());
    model.initCellOperation(QStringLiteral("Working"), {}, false, false);
    QVERIFY(!model.isCellOperationCanceled());
    model.onProgressUpdateCanceled();
    QVERIFY(model.isCellOperationCanceled());
    // Asked twice because reading the flag must not clear it: a job may poll it at many points.
    QVERIFY(model.isCellOperationCanceled());
    // This copy keeps the old flag alive past the close. It allows its value to be read
    // afterwards, and it stops the next flag from landing at the same address, which would spoil
    // the pointer comparison below.
    const std::shared_ptr<bool> oldFlag = model.cancelFlag;
    model.closeCellOperation();
    QVERIFY(!model.isCellOperationCanceled());
    QVERIFY(!*oldFlag);

    // The next operation gets a flag of its own, so a job still reading the old one is alone.
    model.initCellOperation(QStringLiteral("Again"), {}, false, false);
    QVERIFY(model.cancelFlag != oldFlag);
    QVERIFY(!model.isCellOperationCanceled());
    model.closeCellOperation();
}

void TestTableModelCellOp::cancelFlagReachesDocument()
{
    TableModel model(true);
    model.initCellOperation(QStringLiteral("Working"), {}, false, false);
    // Comparing the shared pointers checks that both sides hold the same object; two separate
    // flags that were both false would fail here.
    QCOMPARE(model.tableData.cancelFlag, model.cancelFlag);
    QCOMPARE(model.tableData.cancelMutex, model.cancelMutex);
    model.onProgressUpdateCanceled();
    QVERIFY(*model.tableData.cancelFlag);

    // A second model can share the state of a running operation.
    TableModel helper(false);
    helper.setCancelFlag(model.cancelFlag, model.cancelMutex);
    QVERIFY(helper.isCellOperationCanceled());
    model.closeCellOperation();
    // The close resets the value behind the pointer, so the helper sees the change although it had
    // no close of its own.
    QVERIFY(!helper.isCellOperationCanceled());
}

void TestTableModelCellOp::requestCancelFromOutside_data()
{
    QTest::addColumn<bool>("showCancelling");
    QTest::addColumn<bool>("reapply");
    QTest::newRow("quietly, without reapplying") << false << false;
    QTest::newRow("showing the cancel, reapplying") << true << true;
}

// The first argument decides whether the button changes to its cancelling state, the second is
// stored in reapplyOnCancel. The flag is set in either case, so a quiet cancel stops the operation
// while the button stays enabled.
void TestTableModelCellOp::requestCancelFromOutside()
{
    QFETCH(bool, showCancelling);
    QFETCH(bool, reapply);

    TableModel model(true);
    // No operation, no flag: nothing to cancel.
    model.requestCellOperationCancel(true, false);
    QVERIFY(!model.isCellOperationCanceled());

    model.initCellOperation(QStringLiteral("Working"), {}, false, false);
    model.requestCellOperationCancel(showCancelling, reapply);
    QVERIFY(model.isCellOperationCanceled());
    QCOMPARE(model.reapplyOnCancel, reapply);
    QCOMPARE(model.progressDialog->cancelButton()->isEnabled(), !showCancelling);
    QCOMPARE(model.progressDialog->cancelButton()->text() == QStringLiteral("Cancelling..."),
             showCancelling);
    model.closeCellOperation();
}

void TestTableModelCellOp::closeWithoutOperation()
{
    TableModel model(true);
    QSignalSpy status(&model, &TableModel::updateStatusBarSignal);
    // The plan is filled by hand with no operation started, to show that the close clears it even
    // when there is no dialog to take down.
    model.progressPlan.stepBoundaries = { 10 };
    model.progressPlan.stepIndex = 0;
    model.closeCellOperation();
    QCOMPARE(model.progressPlan.stepIndex, -1);
    QVERIFY(model.progressPlan.stepBoundaries.empty());
    // The status signal is queued, so a count of 0 proves something only after pending events have
    // been delivered.
    QCoreApplication::processEvents();
    QCOMPARE(status.count(), 0);
}

void TestTableModelCellOp::closeAnnouncesStatusBar()
{
    TableModel model(true);
    QSignalSpy status(&model, &TableModel::updateStatusBarSignal);
    model.initCellOperation(QStringLiteral("Working"), {}, false, false);
    // QPointer turns null when the dialog is destroyed. The model drops its own pointer during the
    // close, while the object may live on until the event loop has run.
    QPointer<ProgressDialog> dialog = model.progressDialog;
    model.closeCellOperation();
    QVERIFY(!model.progressDialog);
    // Queued: the status bar is refreshed once the operation's caller has finished.
    QCOMPARE(status.count(), 0);
    QTRY_COMPARE(status.count(), 1);
    QTRY_VERIFY(dialog.isNull());
}

void TestTableModelCellOp::focusComesBackAfterTheOperation_data()
{
    QTest::addColumn<bool>("dialogShown");
    QTest::addColumn<bool>("otherWindowFocused");
    QTest::newRow("over before the dialog shows") << false << false;
    QTest::newRow("with the dialog shown") << true << false;
    QTest::newRow("a window focused meanwhile keeps it") << false << true;
}

// Disabling the window cleared its focus, and enabling it gave none back, so keys typed after
// a long operation reached no table: its Ctrl+Z did nothing until a click.
void TestTableModelCellOp::focusComesBackAfterTheOperation()
{
    QFETCH(bool, dialogShown);
    QFETCH(bool, otherWindowFocused);
    QWidget window;
    auto *edit = new QLineEdit(&window);
    // A second field gives the window another place for the focus, so finding it on edit means
    // that edit was restored.
    new QLineEdit(&window);
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    edit->setFocus();
    QTRY_COMPARE(QApplication::focusWidget(), edit);

    TableModel model(true);
    model.initCellOperation(QStringLiteral("Working"), {}, false, true);
    // The last argument of true disables the open windows at the start, so the focus is lost
    // before any dialog is visible.
    QVERIFY(QApplication::focusWidget() != edit);
    // Created after the start, so it is not among the disabled windows and can take the focus.
    QLineEdit other;
    if (dialogShown) {
        model.progressDialog->show();
        QVERIFY(QTest::qWaitForWindowActive(model.progressDialog));
    } else if (otherWindowFocused) {
        other.show();
        QVERIFY(QTest::qWaitForWindowActive(&other));
        other.setFocus();
        QTRY_COMPARE(QApplication::focusWidget(), &other);
    }
    model.closeCellOperation();
    // The close must not pull the focus back from a window the user has moved to in the meantime.
    QWidget *expected = otherWindowFocused ? static_cast<QWidget *>(&other) : edit;
    QTRY_COMPARE(QApplication::focusWidget(), expected);
    QCOMPARE(QApplication::activeWindow(), expected->window());
}

void TestTableModelCellOp::shortOperationDisablesWindows()
{
    QWidget window;
    window.show();
    QWidget alreadyDisabled;
    alreadyDisabled.setEnabled(false);
    alreadyDisabled.show();

    TableModel model(true);
    model.initCellOperation(QStringLiteral("Working"), {}, false, true);
    QVERIFY(!window.isEnabled());
    // The dialog is left out of the disabling, otherwise its Cancel button could not be clicked.
    QVERIFY(model.progressDialog->isEnabled());
    QVERIFY(!model.progressDialog->isVisible());
    {
        auto *gone = new QWidget;
        gone->show();
        // Windows that appear later are not the operation's business.
        QVERIFY(gone->isEnabled());
        delete gone;
    }
    model.closeCellOperation();
    QVERIFY(window.isEnabled());
    // A window that was disabled before stays disabled.
    QVERIFY(!alreadyDisabled.isEnabled());

    // A remembered window that is destroyed while disabled is skipped.
    auto *doomed = new QWidget;
    doomed->show();
    model.initCellOperation(QStringLiteral("Working"), {}, false, true);
    QVERIFY(!doomed->isEnabled());
    // The model still remembers this window, so the close has to notice that it is gone before
    // enabling it.
    delete doomed;
    model.closeCellOperation();
    QVERIFY(window.isEnabled());
}

void TestTableModelCellOp::nestedStartIsIgnored()
{
    TableModel model(true);
    model.initCellOperation(QStringLiteral("Outer"), { 50 }, false, false);
    ProgressDialog *dialog = model.progressDialog;
    const std::shared_ptr<bool> flag = model.cancelFlag;
    // Cancelled before the inner start, so an inner start that replaced or reset the flag would be
    // noticed.
    model.onProgressUpdateCanceled();
    model.initCellOperation(QStringLiteral("Inner"), { 10, 20, 30 }, true, true);
    QCOMPARE(model.progressDialog, dialog);
    QCOMPARE(model.cancelFlag, flag);
    QCOMPARE(model.progressPlan.stepBoundaries, std::vector<int>({ 50 }));
    QVERIFY(model.isCellOperationCanceled());
    QCOMPARE(model.progressDialog->labelText(), QStringLiteral("Outer"));
    model.closeCellOperation();
}

void TestTableModelCellOp::dialogSettings()
{
    TableModel model(true);
    model.initCellOperation(QStringLiteral("Sorting"), {}, false, false);
    ProgressDialog *dialog = model.progressDialog;
    QVERIFY(dialog->windowFlags().testFlag(Qt::Dialog));
    QVERIFY(dialog->windowFlags().testFlag(Qt::FramelessWindowHint));
    QCOMPARE(dialog->windowModality(), Qt::ApplicationModal);
    QCOMPARE(dialog->minimumDuration(), 1500);
    QCOMPARE(dialog->minimum(), 0);
    QCOMPARE(dialog->maximum(), 100);
    QCOMPARE(dialog->value(), 0);
    // By default QProgressDialog resets and hides itself on reaching its maximum. With both
    // switched off, progress of 100 leaves it up until closeCellOperation.
    QVERIFY(!dialog->autoClose());
    QVERIFY(!dialog->autoReset());
    // Without a parent no other object deletes the dialog, so its removal rests with the close.
    QVERIFY(!dialog->parent());
    QProgressBar *bar = dialog->findChild<QProgressBar *>();
    QVERIFY(bar);
    QVERIFY(!bar->isTextVisible());
    QVERIFY(dialog->cancelButton()->isFlat());
    QCOMPARE(dialog->cancelButton()->text(), QStringLiteral("Cancel"));
    QCOMPARE(dialog->labelText(), QStringLiteral("Sorting"));

    dialog->setMinimumDuration(0);
    QTRY_VERIFY(dialog->isVisible());
    model.closeCellOperation();
    // Checked without waiting: the dialog is hidden by the time the close returns, even if its
    // deletion comes later.
    QVERIFY(!dialog->isVisible());
}

void TestTableModelCellOp::disabledCancel()
{
    TableModel model(true);
    model.initCellOperation(QStringLiteral("Working"), {}, true, false);
    // The third argument of true starts the operation with Cancel disabled; the second operation
    // below shows that this does not carry over.
    QVERIFY(!model.progressDialog->cancelButton()->isEnabled());
    model.closeCellOperation();

    model.initCellOperation(QStringLiteral("Working"), {}, false, false);
    QVERIFY(model.progressDialog->cancelButton()->isEnabled());
    model.disableCellOperationCancel();
    QVERIFY(!model.progressDialog->cancelButton()->isEnabled());
    // Taking the button away during the operation is not itself a cancel, so the job goes on.
    QVERIFY(!model.isCellOperationCanceled());
    model.closeCellOperation();
    // Nothing to disable without an operation.
    model.disableCellOperationCancel();
}

void TestTableModelCellOp::launcherIsAskedToClose()
{
    TableModel model(true);
    QSignalSpy launcher(&model, &TableModel::closeLauncherAggresivelySignal);
    model.initCellOperation(QStringLiteral("Working"), {}, false, false);
    model.initCellOperation(QStringLiteral("Nested"), {}, false, false);
    // The nested start sends no second request, and the signal comes during the first start, with
    // no event loop needed.
    QCOMPARE(launcher.count(), 1);
    model.closeCellOperation();
}

QTEST_MAIN(TestTableModelCellOp)
#include "tst_tablemodel_cellop.moc"
