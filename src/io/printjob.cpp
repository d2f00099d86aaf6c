/*
 * Paints a table to a printer or PDF in short slices on the event loop, so the window stays
 * responsive, and then reports one outcome. start() queues the first slice, a slice with pages
 * left queues the next, and the last one either finishes the run or, for an export, starts a
 * thread that copies the staged PDF into the target file. cancel() only sets flags, which the next
 * slice or the copy loop acts on. The printer must outlive the job.
 */
#include "io/printjob.h"

#include "core/threadhandoff.h"
#include "fileops/runprogress.h"
#include "io/tableprinter.h"
#include "platform/platformregularfile.h"
#include "table/document/jobgate.h"

#include <QTimer>

#include <algorithm>

namespace {

// The PDF writer does not report a failed write (a full disk): a document cut short lacks the
// end-of-file mark that a complete one closes with.
bool endsWithPdfTrailer(QFile &file)
{
    constexpr qint64 tailBytes = 64;
    // A 1000-byte file is read from 936 on, a 40-byte one from 0. The last seek puts the file back
    // at its start, where the caller's copy begins.
    if (!file.seek(std::max<qint64>(0, file.size() - tailBytes)))
        return false;
    const bool complete = file.read(tailBytes).trimmed().endsWith("%%EOF");
    return file.seek(0) && complete;
}

// The share of the progress bar the painting takes when a copy follows it.
constexpr float paintShareBeforeCopy = 0.9f;

} // namespace

PrintJob::PrintJob(TablePrinter *printer, JobGate *gate, QWidget *dialogParent)
    : printer(printer)
    , gate(gate)
    , dialogParent(dialogParent)
{
    copyProgressTimer.setInterval(100);
    connect(&copyProgressTimer, &QTimer::timeout, this, &PrintJob::showCopyProgress);
}

PrintJob::~PrintJob()
{
    // The worker uses this object's fields, so it has to end before they go; the flag makes it
    // stop at the next block.
    if (copyThread) {
        copyCancelled = true;
        copyThread->wait();
    }
    if (painter.isActive())
        painter.end();
    closeRunProgress(progress, this);
}

bool PrintJob::start(std::unique_ptr<QTemporaryDir> stagingFolder,
                     std::unique_ptr<QSaveFile> target)
{
    staging = std::move(stagingFolder);
    output = std::move(target);
    if (!printer || !painter.begin(printer))
        return false;
    printer->beginPages(painter);
    // At least 1, as it divides the progress fraction.
    pageCount = std::max<qint64>(1, printer->keptPagesOfLayout());
    running = true;
    progress = new ProgressDialog(output ? tr("Exporting to PDF...") : tr("Printing..."),
                                  tr("Cancel"), 0, 100, false, dialogParent);
    // The job closes the dialog itself once the run has ended.
    progress->setAutoReset(false);
    progress->setAutoClose(false);
    progress->setValue(0);
    connect(progress, &QProgressDialog::canceled, this, &PrintJob::cancel);
    scheduleSlice();
    return true;
}

void PrintJob::cancel()
{
    if (!running || cancelRequested)
        return;
    cancelRequested = true;
    copyCancelled = true;
    markRunCancelling(progress, tr("Cancelling..."));
}

void PrintJob::scheduleSlice()
{
    QTimer::singleShot(0, this, [this] {
        if (gate)
            gate->runWhenOpen(this, [this] { runSlice(); });
        else
            runSlice();
    });
}

void PrintJob::runSlice()
{
    if (!running || copyThread)
        return;
    // A cancel during painting is carried out here, between pages, with the run aborted before the
    // painter is ended.
    if (cancelRequested) {
        printer->abort();
        if (painter.isActive())
            painter.end();
        finish(Outcome::Cancelled);
        return;
    }
    QElapsedTimer clock;
    clock.start();
    if (paintSlice(clock) && running)
        scheduleSlice();
}

bool PrintJob::paintSlice(const QElapsedTimer &clock)
{
    // The clock is read between pages only, so a slow page can overrun the slice. On a cancel the
    // loop stops and true is returned, which queues the slice that aborts.
    while (!cancelRequested && clock.elapsed() < sliceMilliseconds) {
        if (!printer->paintNextPage(painter))
            return endPainting();
    }
    // For an export, 5 of 10 pages show 0.9 * 0.5 = 0.45.
    const float share = output ? paintShareBeforeCopy : 1.0f;
    showRunFraction(progress, share * float(double(printer->pagesPainted()) / double(pageCount)));
    return true;
}

bool PrintJob::endPainting()
{
    // end() has to come before the copy, since it writes the close of the PDF.
    const bool ended = painter.end() && printer->printerState() != QPrinter::Error
        && printer->printerState() != QPrinter::Aborted;
    if (!output) {
        finish(ended ? Outcome::Completed : Outcome::Failed);
        return false;
    }
    if (!ended) {
        finish(Outcome::Failed);
        return false;
    }
    // The worker gets the file name by value and leaves the printer alone. A committed copy counts
    // as Completed even when a cancel arrived during its last moments.
    copyThread.reset(QThread::create([this, staged = printer->outputFileName()] {
        ThreadHandoff::receive();
        const bool copied = copyToTarget(staged);
        ThreadHandoff::post(this, [this, copied] {
            copyThread->wait();
            copyThread.reset();
            copyProgressTimer.stop();
            finish(copied           ? Outcome::Completed
                       : copyCancelled ? Outcome::Cancelled
                                       : Outcome::Failed);
        });
        ThreadHandoff::publishAtEnd(*QThread::currentThread());
    }));
    ThreadHandoff::publishTo(copyThread.get());
    copyThread->start();
    copyProgressTimer.start();
    return false;
}

bool PrintJob::copyToTarget(const QString &stagedPath)
{
    const bool copied = copyStagedFile(stagedPath);
    // Freeing a big file's blocks takes longer than the window may wait, so the staging folder
    // is left empty here, whatever the outcome. The file was opened by descriptor and has no
    // name of its own to remove by.
    QFile::remove(stagedPath);
    return copied;
}

bool PrintJob::copyStagedFile(const QString &stagedPath)
{
    QFile staged;
    if (PlatformRegularFile::openForReading(staged, stagedPath, {}, nullptr)
            != PlatformRegularFile::Opened::Open
        || !endsWithPdfTrailer(staged))
        return false;
    stagedBytes = std::max<qint64>(1, staged.size());
    while (!copyCancelled) {
        const QByteArray block = staged.read(copyBlockBytes);
        // An empty block means the end or a read error, and atEnd() tells them apart. commit() is
        // reached only once the whole file is written; until then the target path is untouched.
        if (block.isEmpty())
            return staged.atEnd() && output->flush() && output->commit();
        if (output->write(block) != block.size())
            return false;
        copiedBytes += block.size();
    }
    return false;
}

void PrintJob::showCopyProgress()
{
    // Half copied shows 0.9 + 0.1 * 0.5 = 0.95.
    showRunFraction(progress,
                    paintShareBeforeCopy
                        + (1.0f - paintShareBeforeCopy)
                            * float(double(copiedBytes) / double(stagedBytes)));
}

void PrintJob::finish(Outcome outcome)
{
    // Cleared before the signal, whose receiver may give up the job. A run not completed first
    // discards the pending file, leaving the target as it was.
    running = false;
    if (output && outcome != Outcome::Completed)
        output->cancelWriting();
    closeRunProgress(progress, this);
    Q_EMIT finishedSignal(outcome);
}
