#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QPainter>
#include <QPointer>
#include <QSaveFile>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>

#include <atomic>
#include <memory>

class JobGate;
class ProgressDialog;
class QWidget;
class TablePrinter;

// One print run of a table behind a progress dialog with Cancel: its pages are painted a slice
// at a time from the GUI thread's event loop, and a PDF made in a staging folder is then copied
// into the target's atomic save on a thread of the job's own. The printer reads the view's
// headers and the table model on every page, which belong to the GUI thread, so the pages are
// painted there in slices; the copy and the save's sync to disk touch files alone, and the
// sync of a big file takes longer than the window may wait. A cancelled or failed run leaves
// an earlier file at the target as it was.
class PrintJob : public QObject
{
    Q_OBJECT

public:
    enum class Outcome { Completed, Cancelled, Failed };

    // The longest a slice runs before the event loop turns again.
    static constexpr qint64 sliceMilliseconds = 25;
    // The copy looks for a cancel after each block of this size.
    static constexpr qint64 copyBlockBytes = qint64(1) << 20;

    // Slices wait while the gate is shut, as a cell operation may be changing the table.
    PrintJob(TablePrinter *printer, JobGate *gate, QWidget *dialogParent);
    ~PrintJob() override;

    // Without a target the pages go to the printer as it is set up. With one, the printer
    // writes into the staging folder and output is the target's opened save. False when the
    // painter cannot begin; nothing has been written then.
    // Waits for a running copy, which looks for the cancel after each block.
    bool start(std::unique_ptr<QTemporaryDir> staging = nullptr,
               std::unique_ptr<QSaveFile> output = nullptr);
    // Stops the run at its next slice.
    void cancel();
    bool isRunning() const { return running; }

Q_SIGNALS:
    void finishedSignal(PrintJob::Outcome outcome);

private:
    void scheduleSlice();
    void runSlice();
    bool paintSlice(const QElapsedTimer &clock);
    bool endPainting();
    // On the copy thread: the staged PDF into the save, which is then put in place.
    bool copyToTarget(const QString &stagedPath);
    bool copyStagedFile(const QString &stagedPath);
    void showCopyProgress();
    void finish(Outcome outcome);

    TablePrinter *printer = nullptr;
    QPointer<JobGate> gate;
    QPointer<QWidget> dialogParent;
    QPainter painter;
    std::unique_ptr<QTemporaryDir> staging;
    std::unique_ptr<QSaveFile> output;
    QPointer<ProgressDialog> progress;
    std::unique_ptr<QThread> copyThread;
    QTimer copyProgressTimer;
    std::atomic<qint64> copiedBytes { 0 };
    std::atomic<qint64> stagedBytes { 1 };
    std::atomic<bool> copyCancelled { false };
    qint64 pageCount = 0;
    bool running = false;
    bool cancelRequested = false;
};
