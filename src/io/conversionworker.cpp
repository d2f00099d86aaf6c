/*
 * Each slot starts the progress timer, runs one conversion to its end and reports the outcome by
 * signal, so a caller learns of success or failure only there. The table exports work through the
 * owner and publish it before they signal. The two imports need no owner: they turn running out of
 * memory into an error text and share one progress callback, whose false answer asks the reader to
 * stop.
 */
#include "io/conversionworker.h"

#include "core/threadhandoff.h"
#include "io/conversion.h"
#include "io/excelimport.h"

#include <algorithm>
#include <new>

ConversionWorker::ConversionWorker(Conversion *owner)
    : owner(owner)
{ }

void ConversionWorker::convertTableToJson(TableModel *model, const QString &target,
                                          LineEndingType lineEnding)
{
    startProgressTimer();
    // Without an owner the export is refused: completed is false and the signal still goes out.
    const bool completed = owner && owner->tableToJson(model, target, lineEnding, this);
    ThreadHandoff::publish(owner);
    Q_EMIT convertFinishedSignal(completed);
}

void ConversionWorker::convertTableToXml(TableModel *model, const QString &target,
                                         LineEndingType lineEnding)
{
    startProgressTimer();
    const bool completed = owner && owner->tableToXml(model, target, lineEnding, this);
    ThreadHandoff::publish(owner);
    Q_EMIT convertFinishedSignal(completed);
}

void ConversionWorker::convertToTable(const NonTableFile &source, const QString &target,
                                      const ExtensionData &parameters, bool preserveStructure)
{
    startProgressTimer();
    updateProgress(0.0f);
    QString error;
    bool completed = false;
    {
        // The routines keep no state; a temporary object serves the one call.
        const Conversion conversion;
        const auto progress = [this](float fraction) { return reportImportProgress(fraction); };
        // An exception must not leave this slot: it would end the program and every unsaved
        // table with it, where a failed import loses nothing.
        try {
            completed = conversion.convertSourceToTable(source, target, parameters,
                                                        preserveStructure, progress, &error);
        } catch (const std::bad_alloc &) {
            completed = false;
            error = Conversion::tr("There is not enough memory to import this source.");
        }
    }
    // Full progress is reported for a success only, and its answer is ignored: a cancel that
    // arrives now no longer changes the result.
    if (completed)
        updateProgress(1.0f);
    Q_EMIT finishedSignal(completed, error);
}

void ConversionWorker::readWorkbook(const QString &path)
{
    startProgressTimer();
    updateProgress(0.0f);
    ExcelImport::Workbook workbook;
    QString error;
    bool completed = false;
    try {
        completed = ExcelImport::readWorkbook(
            path, &workbook, &error, ExcelImport::ReadLimits(),
            [this](float fraction) { return reportImportProgress(fraction); });
    } catch (const std::bad_alloc &) {
        // The partly read workbook is let go before the message is built, since the message needs
        // memory too.
        workbook = ExcelImport::Workbook();
        error = Conversion::tr("There is not enough memory to read this workbook.");
    }
    // The receiver gets no half-filled tabs from a cancelled or failed read.
    if (!completed)
        workbook = ExcelImport::Workbook();
    Q_EMIT workbookReadSignal(completed, workbook, error);
}

bool ConversionWorker::reportImportProgress(float fraction)
{
    fraction = std::clamp(fraction, 0.0f, 1.0f);
    // After the clamp an overshoot such as 1.2 counts as 1.0, which is reported even when no
    // report is due. A 0.4 that comes too early is not shown, but the cancel state is still asked,
    // so throttling does not delay a stop.
    if (fraction >= 1.0f || isProgressDue())
        return updateProgress(fraction);
    return !isCanceled();
}
