#include "io/printjob.h"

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
    if (!file.seek(std::max<qint64>(0, file.size() - tailBytes)))
        return false;
    const bool complete = file.read(tailBytes).trimmed().endsWith("%%EOF");
    return file.seek(0) && complete;
}

} // namespace

PrintJob::PrintJob(TablePrinter *printer, JobGate *gate, QWidget *dialogParent)
    : printer(printer)
    , gate(gate)
    , dialogParent(dialogParent)
{
}

PrintJob::~PrintJob()
{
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
    if (!running)
        return;
    if (cancelRequested) {
        printer->abort();
        if (painter.isActive())
            painter.end();
        finish(Outcome::Cancelled);
        return;
    }
    QElapsedTimer clock;
    clock.start();
    const bool more = copying ? copySlice(clock) : paintSlice(clock);
    if (running && more)
        scheduleSlice();
}

bool PrintJob::paintSlice(const QElapsedTimer &clock)
{
    while (!cancelRequested && clock.elapsed() < sliceMilliseconds) {
        if (!printer->paintNextPage(painter))
            return endPainting();
    }
    const float share = output ? 0.9f : 1.0f;
    showRunFraction(progress, share * float(double(printer->pagesPainted()) / double(pageCount)));
    return true;
}

bool PrintJob::endPainting()
{
    const bool ended = painter.end() && printer->printerState() != QPrinter::Error
        && printer->printerState() != QPrinter::Aborted;
    if (!output) {
        finish(ended ? Outcome::Completed : Outcome::Failed);
        return false;
    }
    if (!ended
        || PlatformRegularFile::openForReading(staged, printer->outputFileName(), {}, nullptr)
            != PlatformRegularFile::Opened::Open
        || !endsWithPdfTrailer(staged)) {
        finish(Outcome::Failed);
        return false;
    }
    copying = true;
    return true;
}

bool PrintJob::copySlice(const QElapsedTimer &clock)
{
    while (clock.elapsed() < sliceMilliseconds) {
        const QByteArray block = staged.read(copyBlockBytes);
        if (block.isEmpty()) {
            const bool copied = staged.atEnd() && output->flush() && output->commit();
            finish(copied ? Outcome::Completed : Outcome::Failed);
            return false;
        }
        if (output->write(block) != block.size()) {
            finish(Outcome::Failed);
            return false;
        }
    }
    const qint64 size = std::max<qint64>(1, staged.size());
    showRunFraction(progress, 0.9f + 0.1f * float(double(staged.pos()) / double(size)));
    return true;
}

void PrintJob::finish(Outcome outcome)
{
    running = false;
    staged.close();
    if (output && outcome != Outcome::Completed)
        output->cancelWriting();
    closeRunProgress(progress, this);
    Q_EMIT finishedSignal(outcome);
}
