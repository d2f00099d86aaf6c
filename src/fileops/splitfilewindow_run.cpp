/*
 * Runs a split from the window on a second thread while the window waits in a nested event loop.
 * startSplit checks the settings, has the output files planned, asks about files that exist
 * already and then runs the split; planning and running both go through waitForSplitThread and
 * both end in onSplitWorkerFinished, which stores the result and ends the loop. Cancelling only
 * sets a flag shared with the worker under a mutex, so a wait ends when the split thread answers,
 * not when the user clicks. startWorker has to come before any of this, as it creates the flag,
 * the mutex and the thread.
 */
#include "fileops/splitfilewindow.h"

#include "core/threadhandoff.h"
#include "fileops/runprogress.h"
#include "fileops/splitfileexecutor.h"
#include "fileops/splitfileworker.h"
#include "table/document/jobgate.h"
#include "table/model/tablemodel.h"
#include "ui/msgbox.h"
#include "ui/progressdialog.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCloseEvent>
#include <QEventLoop>
#include <QFileInfo>
#include <QGroupBox>
#include <QMutex>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QThread>

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

// The file names of those planned paths that are files already, in the order the question
// lists them. Run with the plan: a split into many files checks as many paths.
QStringList existingFileNames(const QStringList &planned)
{
    QStringList names;
    for (const QString &path : planned) {
        const QFileInfo info(path);
        if (info.exists() && info.isFile())
            names << info.fileName();
    }
    // Ignoring case puts "a.csv" before "B.csv", which a plain comparison would turn round.
    std::sort(names.begin(), names.end(), [](const QString &a, const QString &b) {
        return QString::compare(a, b, Qt::CaseInsensitive) < 0;
    });
    return names;
}

} // namespace

void SplitFileWindow::startWorker()
{
    // Queued signals copy their arguments through Qt's type system, so the types are registered
    // before the connections are made.
    qRegisterMetaType<SplitFileConfig>("SplitFileConfig");
    qRegisterMetaType<SplitFileResult>("SplitFileResult");
    qRegisterMetaType<TableModel *>("TableModel*");
    // Window and worker share ownership of the flag and its mutex, so neither can outlive them.
    cancelFlag = std::make_shared<bool>(false);
    cancelMutex = std::make_shared<QMutex>();
    thread = new QThread(this);
    // Created without a parent, because Qt does not move an object that has one to another thread;
    // the destructor deletes it instead.
    worker = new SplitFileWorker(cancelFlag, cancelMutex);
    worker->moveToThread(thread);
    ThreadHandoff::connectQueued(this, &SplitFileWindow::runSplitSignal, worker,
                                 &SplitFileWorker::executeSplit);
    ThreadHandoff::connectQueued(worker, &Worker::updateProgressSignal, this,
                                 &SplitFileWindow::onSplitProgress);
    ThreadHandoff::connectQueued(worker, &SplitFileWorker::finishedSignal, this,
                                 &SplitFileWindow::onSplitWorkerFinished);
    ThreadHandoff::publishAtEnd(*thread);
    thread->start(QThread::InheritPriority);
}

SplitFileWindow::~SplitFileWindow()
{
    // The cancel has to be set before the wait below: quit() takes effect only once the slot
    // running on the thread has returned, so without it the destructor would block until the split
    // had ended by itself.
    if (running && cancelFlag && cancelMutex) {
        QMutexLocker locker(cancelMutex.get());
        *cancelFlag = true;
    }
    closeProgressDialog();
    closeColumnLauncher();
    qApp->removeEventFilter(this);
    if (thread) {
        thread->quit();
        thread->wait();
        ThreadHandoff::receive();
        // Deleted here rather than on its own thread as that ends, so its end is ordered before
        // the window's.
        delete worker;
        worker = nullptr;
    }
}

void SplitFileWindow::closeEvent(QCloseEvent *event)
{
    // A close during a run counts as a cancel and the window stays open, since startSplit is still
    // on the stack and uses its members after the loop.
    if (running) {
        onSplitProgressCanceled();
        event->ignore();
        return;
    }
    closeColumnLauncher();
    QWidget::closeEvent(event);
}

bool SplitFileWindow::confirmInvalidSettings(bool rowsInvalid, bool columnsInvalid)
{
    QStringList axes;
    if (rowsInvalid)
        axes << tr("Rows");
    if (columnsInvalid)
        axes << tr("Columns");
    // Both flags set give "Rows and Columns", one gives that name alone.
    const QString named = axes.isEmpty() ? tr("This Dimension") : axes.join(tr(" and "));
    MsgBox box(this);
    box.setIcon(QMessageBox::Warning);
    box.setWindowTitle(tr("Invalid Split Settings"));
    box.setStyledText(
        tr("Your Split Settings Are Invalid; Proceeding Will Result In No Divisions For %1.")
            .arg(named));
    QPushButton *proceed = box.addStyledButton(tr("Proceed"), QMessageBox::AcceptRole);
    QPushButton *cancel = box.addStyledButton(tr("Cancel"), QMessageBox::RejectRole);
    // Enter falls on Cancel, and closing the box by other means also returns false, so only a
    // deliberate Proceed goes on with settings that divide nothing.
    box.setDefaultButton(cancel);
    box.styleButtons();
    box.exec();
    return box.clickedButton() == proceed;
}

bool SplitFileWindow::confirmExistingFiles(const QStringList &existingNames,
                                           SplitFileConfig &config)
{
    if (existingNames.isEmpty())
        return true;
    // A second run of a split into a million files finds them all: the box names the first
    // ones and counts the rest, so it stays readable and quick to build.
    constexpr qsizetype shownNames = 30;
    QStringList lines;
    // File names may contain characters such as & or <, which the box would read as markup because
    // the lines are joined with <br>. With 45 files, 30 names are listed and followed by "... and
    // 15 more".
    for (qsizetype i = 0; i < std::min(shownNames, existingNames.size()); ++i)
        lines << QString(QStringLiteral("- ") + existingNames[i]).toHtmlEscaped();
    if (existingNames.size() > shownNames)
        lines << tr("... and %1 more").arg(existingNames.size() - shownNames);
    MsgBox box(this);
    box.setStyledText(tr("The following files already exist:"));
    box.setStyledInformativeText(
        tr("%1<br><br>What would you like to do?").arg(lines.join(QStringLiteral("<br>"))));
    QPushButton *overwrite = box.addStyledButton(existingNames.size() == 1 ? tr("Overwrite it")
                                                                           : tr("&Overwrite them"),
                                                 QMessageBox::AcceptRole);
    QPushButton *append = box.addStyledButton(tr("&Append a number"), QMessageBox::ActionRole);
    box.addStyledButton(tr("&Cancel"), QMessageBox::RejectRole);
    box.setDefaultButton(overwrite);
    box.styleButtons();
    box.exec();
    // Appending is the one answer that changes config; overwriting keeps the mode the caller set,
    // and any other way out of the box returns false and stops the split.
    if (box.clickedButton() == append) {
        config.existingFiles = SplitAppendNumber;
        return true;
    }
    return box.clickedButton() == overwrite;
}

void SplitFileWindow::startSplit()
{
    if (running)
        return;
    bool rowsInvalid = false;
    // A dimension that is switched off is not checked and cannot be invalid. The parsed starts are
    // thrown away here, as only the success of the parse counts; buildSplitConfig is told the
    // outcome through the two flags.
    if (rowsGroup->isChecked()) {
        std::vector<int> starts;
        switch (rowsModeGroup->checkedId()) {
        case SplitEqualSplit:
            // checkedId() is -1 while no button of the group is checked.
            rowsInvalid = rowsEqualGroup->checkedId() < 0;
            break;
        case SplitGroups:
            rowsInvalid = !isGroupsSettingValid();
            break;
        case SplitRanges:
            rowsInvalid = !parseRowStarts(rowStartsEdit->toPlainText(), starts);
            break;
        case SplitSeparators:
            rowsInvalid = !isSeparatorsSettingValid();
            break;
        default:
            rowsInvalid = true;
        }
    }
    bool columnsInvalid = false;
    if (columnsGroup->isChecked()) {
        std::vector<int> starts;
        if (columnsModeGroup->checkedId() == SplitColumnRanges)
            columnsInvalid = !parseColumnStarts(columnStartsEdit->toPlainText(), starts);
        else
            columnsInvalid = columnsEqualGroup->checkedId() < 0;
    }
    // Invalid settings do not end the flow by themselves: after Proceed the flags go on into
    // buildSplitConfig.
    if ((rowsInvalid || columnsInvalid) && !confirmInvalidSettings(rowsInvalid, columnsInvalid))
        return;
    TableModel *table = model();
    if (!table) {
        MsgBox::showMessage(this, tr("Split Failed"), tr("No source table is available."),
                            QMessageBox::Ok);
        return;
    }
    SplitFileConfig config = buildSplitConfig(rowsInvalid, columnsInvalid);
    // The plan is made in overwrite mode; confirmExistingFiles may switch this same config to
    // SplitAppendNumber before the real run. The lambdas below hold copies, so that change cannot
    // reach the plan.
    config.existingFiles = SplitOverwrite;

    // Planning a large table takes seconds, so it runs on the split thread as the split does.
    waitForSplitThread(table, [this, table, config] {
        ThreadHandoff::post(worker, [this, table, config] {
            const SplitFileResult planned = SplitFileExecutor::planOutputFiles(table, config);
            const QStringList existing = existingFileNames(planned.outputFiles);
            ThreadHandoff::post(this, [this, planned, existing] {
                plannedExistingNames = existing;
                onSplitWorkerFinished(planned);
            });
        });
    });
    // The loop can end without an answer, so this flag, not the content of storedResult, tells
    // whether there is a plan.
    if (!resultReceived) {
        MsgBox::showMessage(this, tr("Split Failed"), tr("Unable to execute split."),
                            QMessageBox::Ok);
        return;
    }
    // Taking the plan out leaves storedResult empty and the flag down, so it cannot be mistaken
    // for the result of the run that follows.
    const SplitFileResult plan = std::exchange(storedResult, SplitFileResult());
    resultReceived = false;
    {
        // The planner cannot stop midway; a cancel while it ran ends the flow once it has.
        QMutexLocker locker(cancelMutex.get());
        if (*cancelFlag)
            return;
    }
    if (!plan.errorMessage.isEmpty()) {
        MsgBox::showMessage(this, tr("Split Failed"), plan.errorMessage, QMessageBox::Ok);
        return;
    }
    if (!confirmExistingFiles(std::exchange(plannedExistingNames, QStringList()), config))
        return;
    // The wait and the question both ran event loops in which the view may have gone, so it is
    // checked again before the table is used.
    if (!view) {
        MsgBox::showMessage(this, tr("Split Failed"), tr("No source table is available."),
                            QMessageBox::Ok);
        return;
    }

    SplitFileResult result;
    if (!runSplitLoop(table, config, result)) {
        MsgBox::showMessage(this, tr("Split Failed"), tr("Unable to execute split."),
                            QMessageBox::Ok);
        return;
    }
    // A cancel was the user's own choice and ends without a message; the window stays open for
    // another try.
    if (result.canceled)
        return;
    if (!result.errorMessage.isEmpty()) {
        MsgBox::showMessage(this, tr("Split Failed"), result.errorMessage, QMessageBox::Ok);
        return;
    }
    if (result.outputFiles.isEmpty()) {
        MsgBox::showMessage(this, tr("Split Failed"), tr("Split produced no output files."),
                            QMessageBox::Ok);
        return;
    }
    if (config.openFilesAfterSplit) {
        QStringList paths = result.outputFiles;
        // Sorted on a copy, so the files are requested in the order of splitOutputPathLess rather
        // than in the order they were written.
        std::sort(paths.begin(), paths.end(), splitOutputPathLess);
        Q_EMIT openFilesRequestedSignal(paths);
    }
    // running is false again by now, so closeEvent lets this close through instead of taking it
    // for a cancel.
    close();
}

// Returns false only when no result arrived. A split that failed or was cancelled still returns
// true and says so in result.
bool SplitFileWindow::runSplitLoop(TableModel *table, const SplitFileConfig &config,
                                   SplitFileResult &result)
{
    if (!worker || !cancelFlag || !cancelMutex)
        return false;
    waitForSplitThread(table, [this, table, config] { Q_EMIT runSplitSignal(table, config); });
    if (!resultReceived)
        return false;
    result = std::exchange(storedResult, SplitFileResult());
    resultReceived = false;
    return true;
}

// Calls start, which must hand work to the split thread, and returns once onSplitWorkerFinished
// has been reached or the loop has otherwise ended. The reset at the top matters because both
// phases share these members: a cancel left over from an earlier run would stop the next one at
// once.
void SplitFileWindow::waitForSplitThread(TableModel *table, const std::function<void()> &start)
{
    resultReceived = false;
    storedResult = SplitFileResult();
    {
        QMutexLocker locker(cancelMutex.get());
        *cancelFlag = false;
    }
    running = true;
    splitButton->setEnabled(false);
    if (!progressDialog) {
        progressDialog
            = new ProgressDialog(tr("Splitting file..."), tr("Cancel"), 0, 100, false, this);
        // The window closes the dialog itself once the run has ended.
        progressDialog->setAutoReset(false);
        progressDialog->setAutoClose(false);
        progressDialog->setValue(0);
        connect(progressDialog, &QProgressDialog::canceled, this,
                &SplitFileWindow::onSplitProgressCanceled, Qt::UniqueConnection);
    }
    {
        // The worker reads the document while this thread waits: input to the table is
        // swallowed and its deletion postponed until the run has ended.
        const JobGate::Scope gate(table->tableData.jobGate());
        // The gate ignores every window's close; this window's close still cancels the run,
        // so it watches the application after the gate does and sees the close first.
        qApp->installEventFilter(this);
        QEventLoop loop;
        // Connected before start() so that the end of the work finds a loop to quit. The loop has
        // to run, because the worker's answer and its progress arrive as events on this thread.
        const QMetaObject::Connection finished
            = connect(this, &SplitFileWindow::splitLoopFinishedSignal, &loop, &QEventLoop::quit);
        start();
        loop.exec();
        disconnect(finished);
        // Removed inside the scope, so the window stops watching before the gate opens and input
        // reaches the table again.
        qApp->removeEventFilter(this);
    }
    running = false;
    splitButton->setEnabled(true);
    closeProgressDialog();
}

void SplitFileWindow::closeProgressDialog()
{
    closeRunProgress(progressDialog, this);
}

void SplitFileWindow::onSplitProgress(float fraction)
{
    showRunFraction(progressDialog, fraction);
}

// Reached from the dialog's cancel button and from closeEvent. The dialog stays up with its new
// text until the worker has noticed the flag and answered; closing it is left to
// waitForSplitThread.
void SplitFileWindow::onSplitProgressCanceled()
{
    if (!cancelFlag || !cancelMutex)
        return;
    {
        QMutexLocker locker(cancelMutex.get());
        *cancelFlag = true;
    }
    markRunCancelling(progressDialog, tr("Cancelling..."));
}

void SplitFileWindow::onSplitWorkerFinished(SplitFileResult result)
{
    // Stored before the signal is sent, since the signal ends the loop and the waiting code then
    // reads both members.
    storedResult = std::move(result);
    resultReceived = true;
    Q_EMIT splitLoopFinishedSignal();
}
