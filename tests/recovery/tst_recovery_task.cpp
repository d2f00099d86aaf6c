/*
 * Exercises RecoveryManager::runTask(), which runs a step while the calling thread keeps its event
 * loop going, and checks the progress dialog, cancelling, error texts, the refusal of a second
 * task, input blocking and focus. Since runTask() returns only when the step is over, whatever has
 * to be seen or clicked meanwhile is done by a Poller, whose timer fires inside that loop. Step
 * and Poller meet through semaphores: the step goes on until the Poller has seen what it waits
 * for. The Poller must therefore be created before runTask() is called and outlive the call.
 */
#include "core/recoveryerror.h"
#include "recovery/recoverymanager.h"
#include "ui/msgbox.h"
#include "ui/progressdialog.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QLineEdit>
#include <QSemaphore>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>
#include <QVBoxLayout>
#include <QtTest>

#include <functional>
#include <memory>
#include <stdexcept>

namespace {

const QString canceledText = QStringLiteral("Recovery operation canceled.");

// Returns the dialog whether it is visible or not, so callers that care ask isVisible()
// themselves. Null means that none exists, which cleanup() uses to show that runTask() leaves no
// dialog behind.
ProgressDialog *taskDialog()
{
    const QWidgetList widgets = QApplication::topLevelWidgets();
    for (QWidget *widget : widgets) {
        if (auto *dialog = qobject_cast<ProgressDialog *>(widget))
            return dialog;
    }
    return nullptr;
}

// Runs the step on this thread's event loop (the one runTask spins) each time the condition
// holds, until the step says it is done; gives up at the deadline so a broken runner fails
// instead of hanging.
class Poller : public QObject
{
public:
    using Step = std::function<bool()>;

    explicit Poller(Step step, int deadlineMs = 20000)
        : step(std::move(step))
        , deadline(deadlineMs)
    {
        connect(&timer, &QTimer::timeout, this, [this] {
            // The step is called before the deadline is looked at, so it gets a last try on the
            // final tick. It needs this-> because the plain name is the constructor's parameter,
            // which the lambda does not capture.
            if (this->step() || deadline.hasExpired()) {
                timer.stop();
                // Both endings set finished; expired is set only when the deadline had passed by
                // then, and tests read it after runTask() to tell a missed condition from a met
                // one.
                expired = !finished && deadline.hasExpired();
                finished = true;
            }
        });
        timer.start(10);
    }

    bool finished = false;
    bool expired = false;

private:
    Step step;
    QDeadlineTimer deadline;
    QTimer timer;
};

// Waits on the worker until the GUI side releases it, while still letting Cancel through.
void waitForRelease(QSemaphore &release, const RecoveryProgressCallback &progress, int value = 10)
{
    // Each try waits at most 5 ms, so progress is reported and a cancel noticed in short steps.
    // The throw is how a step ends itself once progress() returns false.
    while (!release.tryAcquire(1, 5)) {
        if (!progress(value))
            throw RecoveryError::canceled();
    }
}

// A stand-in main window: two line edits, the first with the focus.
struct StandInWindow
{
    // Declared before the line edits, which take it as their parent while the members are
    // initialized; as the parent it also deletes them.
    QWidget window;
    QLineEdit *first = new QLineEdit(&window);
    QLineEdit *second = new QLineEdit(&window);

    StandInWindow()
    {
        auto *layout = new QVBoxLayout(&window);
        layout->addWidget(first);
        layout->addWidget(second);
        window.resize(400, 300);
        window.show();
        // A widget has the focus only in the active window, so setFocus() alone would not be
        // enough for the tests that check it.
        window.activateWindow();
        first->setFocus();
    }
};

} // namespace

class TestRecoveryTask : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void quickTaskNeverShowsTheDialog();
    void longTaskShowsTheDialog();
    void cancelStopsTheTask();
    void failures_data();
    void failures();
    void ignoredCancelCountsAsSuccess();
    void secondTaskIsRefused();
    void inputGoesOnlyToTheDialogAndModalBoxes();
    void busyBarAndBack();
    void focusReturns();

private:
    // A fresh folder for each test: init() names it in ZBRX_RUN_ROOT, cleanup() removes it after
    // taking the variable away.
    std::unique_ptr<QTemporaryDir> dir;
};

void TestRecoveryTask::init()
{
    QStandardPaths::setTestModeEnabled(true);
    dir = std::make_unique<QTemporaryDir>();
    QVERIFY(dir->isValid());
    qputenv("ZBRX_RUN_ROOT", QFile::encodeName(dir->path()));
}

void TestRecoveryTask::cleanup()
{
    // A task still marked as running would make the next test's runTask() be refused, so it is
    // caught here, at the test that left it.
    QVERIFY(!RecoveryManager::isTaskRunning());
    QCOMPARE(taskDialog(), nullptr);
    qunsetenv("ZBRX_RUN_ROOT");
    dir.reset();
}

void TestRecoveryTask::quickTaskNeverShowsTheDialog()
{
    StandInWindow stand;
    bool shown = false;
    bool runningInside = false;
    bool allAccepted = true;
    // Never says it is done, so it keeps looking for a visible dialog on each tick while runTask()
    // spins the loop.
    Poller watch([&] {
        if (ProgressDialog *dialog = taskDialog(); dialog && dialog->isVisible())
            shown = true;
        return false;
    });
    // Both outputs start out wrong, so the checks below pass only if runTask() resets them on
    // success.
    QString error = QStringLiteral("stale");
    bool cancelled = true;
    QVERIFY(RecoveryManager::runTask(
        &stand.window, QStringLiteral("Saving recovery snapshot..."),
        [&](const RecoveryProgressCallback &progress) {
            runningInside = true;
            // Eleven reports, 0 to 100 in steps of 10. The call stands before the && so that
            // progress() is still called after a refusal.
            for (int percent = 0; percent <= 100; percent += 10)
                allAccepted = progress(percent) && allAccepted;
        },
        &error, &cancelled));
    QVERIFY(runningInside);
    QVERIFY(allAccepted);
    QVERIFY(!shown);
    QCOMPARE(error, QString());
    QVERIFY(!cancelled);
}

void TestRecoveryTask::longTaskShowsTheDialog()
{
    StandInWindow stand;
    QSemaphore release;
    QString label;
    bool runningMeanwhile = false;
    Poller watch([&] {
        ProgressDialog *dialog = taskDialog();
        if (!dialog || !dialog->isVisible())
            return false;
        label = dialog->labelText();
        runningMeanwhile = RecoveryManager::isTaskRunning();
        // The step cannot end before this, so the task lasts until the dialog has appeared,
        // however long its delay is.
        release.release();
        return true;
    });
    QString error;
    QVERIFY(RecoveryManager::runTask(
        &stand.window, QStringLiteral("Saving recovery snapshot..."),
        [&](const RecoveryProgressCallback &progress) { waitForRelease(release, progress); },
        &error));
    QVERIFY(!watch.expired);
    QCOMPARE(label, QStringLiteral("Saving recovery snapshot..."));
    QVERIFY(runningMeanwhile);
    QVERIFY(!RecoveryManager::isTaskRunning());
}

void TestRecoveryTask::cancelStopsTheTask()
{
    StandInWindow stand;
    // Nothing releases it, so the only way out of the step is progress() returning false after the
    // click.
    QSemaphore never;
    Poller watch([&] {
        ProgressDialog *dialog = taskDialog();
        if (!dialog || !dialog->isVisible())
            return false;
        QTest::mouseClick(dialog->cancelButton(), Qt::LeftButton);
        return true;
    });
    QString error;
    bool cancelled = false;
    QVERIFY(!RecoveryManager::runTask(
        &stand.window, QStringLiteral("Recovering document..."),
        [&](const RecoveryProgressCallback &progress) { waitForRelease(never, progress); }, &error,
        &cancelled));
    QVERIFY(!watch.expired);
    QCOMPARE(error, canceledText);
    QVERIFY(cancelled);
}

void TestRecoveryTask::failures_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("expected");
    QTest::newRow("recovery error") << "recovery"
                                    << "Could not delete recovery file: /x";
    QTest::newRow("standard exception") << "standard"
                                        << "disk on fire";
    QTest::newRow("anything else") << "other"
                                   << "The recovery operation could not be completed.";
}

// A RecoveryError and a std::exception pass on their own message, anything else gets a fixed
// sentence. None of the three may count as cancelled.
void TestRecoveryTask::failures()
{
    QFETCH(QString, kind);
    QFETCH(QString, expected);
    QString error;
    bool cancelled = true;
    QVERIFY(!RecoveryManager::runTask(
        nullptr, QStringLiteral("Moving recovery files..."),
        [&](const RecoveryProgressCallback &) {
            if (kind == QLatin1String("recovery"))
                throw RecoveryError(QStringLiteral("Could not delete recovery file: /x"));
            if (kind == QLatin1String("standard"))
                throw std::runtime_error("disk on fire");
            // An int is not a std::exception, so only a catch-all can take it.
            throw 42;
        },
        &error, &cancelled));
    QCOMPARE(error, expected);
    QVERIFY(!cancelled);
}

// A task past the point where it can stop finishes; that is a success, not a cancel.
void TestRecoveryTask::ignoredCancelCountsAsSuccess()
{
    StandInWindow stand;
    QSemaphore pressed;
    Poller watch([&] {
        ProgressDialog *dialog = taskDialog();
        if (!dialog || !dialog->isVisible())
            return false;
        QTest::mouseClick(dialog->cancelButton(), Qt::LeftButton);
        pressed.release();
        return true;
    });
    QString error = QStringLiteral("stale");
    bool cancelled = true;
    bool sawFalse = false;
    QVERIFY(RecoveryManager::runTask(
        &stand.window, QStringLiteral("Saving recovery snapshot..."),
        [&](const RecoveryProgressCallback &progress) {
            // What progress() answers is dropped here, so the step goes on after the click.
            while (!pressed.tryAcquire(1, 5))
                progress(10);
            // Asked once more after the click, when the answer must be false. The step then
            // returns normally instead of throwing, and that makes the result a success.
            sawFalse = !progress(10);
        },
        &error, &cancelled));
    QVERIFY(sawFalse);
    QCOMPARE(error, QString());
    QVERIFY(!cancelled);
}

void TestRecoveryTask::secondTaskIsRefused()
{
    QSemaphore release;
    bool secondResult = true;
    bool secondRan = false;
    QString secondError;
    bool secondCancelled = true;
    Poller watch([&] {
        if (!RecoveryManager::isTaskRunning())
            return false;
        // Called from inside the first task's event loop, on the same thread. It has to return
        // without waiting, because the first step is released only after it.
        secondResult = RecoveryManager::runTask(
            nullptr, QStringLiteral("Saving recovery snapshot..."),
            [&](const RecoveryProgressCallback &) { secondRan = true; }, &secondError,
            &secondCancelled);
        release.release();
        return true;
    });
    QString error;
    QVERIFY(RecoveryManager::runTask(
        nullptr, QStringLiteral("Saving recovery snapshot..."),
        [&](const RecoveryProgressCallback &progress) { waitForRelease(release, progress); },
        &error));
    QVERIFY(!watch.expired);
    QVERIFY(!secondResult);
    QVERIFY(!secondRan);
    QCOMPARE(secondError, QStringLiteral("A recovery operation is already in progress."));
    // A refusal sets the cancelled flag too, although its text is not the cancel text.
    QVERIFY(secondCancelled);
    QCOMPARE(error, QString());
}

void TestRecoveryTask::inputGoesOnlyToTheDialogAndModalBoxes()
{
    StandInWindow stand;
    // The focus arrives through the event loop, so it is waited for before the task starts.
    QTRY_VERIFY(stand.first->hasFocus());
    QSemaphore release;
    // If the poller never got to type, this text would stay and the comparison with an empty
    // string would fail.
    QString typedMeanwhile = QStringLiteral("<not tried>");
    bool boxGotItsKey = false;
    Poller watch([&] {
        if (!RecoveryManager::isTaskRunning())
            return false;
        QTest::keyClicks(stand.first, QStringLiteral("abc"));
        typedMeanwhile = stand.first->text();

        MsgBox box(&stand.window);
        box.setStyledText(QStringLiteral("Continue?"));
        box.addStyledStandardButton(QMessageBox::Ok);
        // Escape reaches the box only if the blocker lets modal boxes through; otherwise the
        // fallback closes it and the test fails.
        QTimer::singleShot(0, &box, [&box, &boxGotItsKey] {
            QTest::keyClick(&box, Qt::Key_Escape);
            // Escape closes the box, so a box hidden right after the key has received it.
            boxGotItsKey = !box.isVisible();
        });
        // Hiding ends the box's loop without a close event, which the blocker might swallow.
        QTimer::singleShot(5000, &box, [&box] { box.hide(); });
        box.exec();
        // Only after exec() has returned, so that the task is still running all the time the box
        // is open.
        release.release();
        return true;
    });
    QVERIFY(RecoveryManager::runTask(
        &stand.window, QStringLiteral("Saving recovery snapshot..."),
        [&](const RecoveryProgressCallback &progress) { waitForRelease(release, progress); }));
    QVERIFY(!watch.expired);
    QCOMPARE(typedMeanwhile, QString());
    QVERIFY(boxGotItsKey);
    // What was typed meanwhile arrives once the task is over, and typing goes on after it.
    QTRY_COMPARE(stand.first->text(), QStringLiteral("abc"));
    QTest::keyClicks(stand.first, QStringLiteral("def"));
    QCOMPARE(stand.first->text(), QStringLiteral("abcdef"));
}

// Takes the bar through two states in step with the poller: progress(-1) must give the range 0 to
// 0, which Qt draws as a busy bar, and progress(50) must bring back a maximum of 100 with the
// value 50.
void TestRecoveryTask::busyBarAndBack()
{
    QSemaphore sawBusy;
    QSemaphore sawHalf;
    Poller watch([&] {
        ProgressDialog *dialog = taskDialog();
        if (!dialog)
            return false;
        // sawBusy is counted but never taken: 0 available means the busy state is still awaited, 1
        // means the half-way state comes next.
        if (sawBusy.available() == 0 && dialog->minimum() == 0 && dialog->maximum() == 0) {
            sawBusy.release();
            return false;
        }
        if (sawBusy.available() == 0)
            return false;
        if (dialog->maximum() == 100 && dialog->value() == 50) {
            sawHalf.release();
            return true;
        }
        return false;
    });
    QSemaphore busyTaken;
    QVERIFY(RecoveryManager::runTask(nullptr, QStringLiteral("Preserving recovery source..."),
                                     [&](const RecoveryProgressCallback &progress) {
                                         while (sawBusy.available() == 0)
                                             progress(-1);
                                         while (!sawHalf.tryAcquire(1, 5))
                                             progress(50);
                                     }));
    QVERIFY(!watch.expired);
}

void TestRecoveryTask::focusReturns()
{
    StandInWindow stand;
    QTRY_COMPARE(QApplication::focusWidget(), stand.first);
    QSemaphore release;
    Poller watch([&] {
        ProgressDialog *dialog = taskDialog();
        if (!dialog || !dialog->isVisible())
            return false;
        // Something moves the window's focus while the task runs.
        stand.second->setFocus();
        release.release();
        return true;
    });
    QVERIFY(RecoveryManager::runTask(
        &stand.window, QStringLiteral("Saving recovery snapshot..."),
        [&](const RecoveryProgressCallback &progress) { waitForRelease(release, progress); }));
    QVERIFY(!watch.expired);
    // The second line edit asked for the focus last, yet the one that had it when the task began
    // gets it back.
    QTRY_COMPARE(QApplication::focusWidget(), stand.first);
}

QTEST_MAIN(TestRecoveryTask)
#include "tst_recovery_task.moc"
