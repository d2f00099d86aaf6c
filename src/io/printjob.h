#pragma once

#include <QElapsedTimer>
#include <QFile>
#include <QObject>
#include <QPainter>
#include <QPointer>
#include <QSaveFile>
#include <QTemporaryDir>

#include <memory>

class JobGate;
class ProgressDialog;
class QWidget;
class TablePrinter;

// One print run of a table: its pages are painted, and a PDF made in a staging folder is then
// copied into the target's atomic save, a slice at a time from the GUI thread's event loop
// behind a progress dialog with Cancel. The printer reads the view's headers and the table
// model on every page, which belong to the GUI thread; slices keep the window answering
// instead. A cancelled or failed run leaves an earlier file at the target as it was.
class PrintJob : public QObject
{
    Q_OBJECT

public:
    enum class Outcome { Completed, Cancelled, Failed };

    // The longest a slice runs before the event loop turns again.
    static constexpr qint64 sliceMilliseconds = 40;
    // A slice of the copy reads at most this much before it looks at the clock.
    static constexpr qint64 copyBlockBytes = qint64(1) << 20;

    // Slices wait while the gate is shut, as a cell operation may be changing the table.
    PrintJob(TablePrinter *printer, JobGate *gate, QWidget *dialogParent);
    ~PrintJob() override;

    // Without a target the pages go to the printer as it is set up. With one, the printer
    // writes into the staging folder and output is the target's opened save. False when the
    // painter cannot begin; nothing has been written then.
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
    bool copySlice(const QElapsedTimer &clock);
    void finish(Outcome outcome);

    TablePrinter *printer = nullptr;
    QPointer<JobGate> gate;
    QPointer<QWidget> dialogParent;
    QPainter painter;
    std::unique_ptr<QTemporaryDir> staging;
    std::unique_ptr<QSaveFile> output;
    QFile staged;
    QPointer<ProgressDialog> progress;
    qint64 pageCount = 0;
    bool running = false;
    bool cancelRequested = false;
    bool copying = false;
};
