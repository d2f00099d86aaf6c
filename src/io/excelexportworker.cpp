#include "io/excelexportworker.h"

#include <QCoreApplication>
#include <QMutex>

ExcelExportWorker::ExcelExportWorker(std::shared_ptr<bool> cancelFlag,
                                     std::shared_ptr<QMutex> cancelMutex, QObject *parent)
    : Worker(std::move(cancelFlag), std::move(cancelMutex), parent)
{ }

bool ExcelExportWorker::reportStepProgress(float fraction)
{
    // The first and last report of a step always go out, so the bar reaches each boundary.
    if (isProgressDue() || fraction <= 0.0f || fraction >= 1.0f)
        return updateProgress(fraction);
    return !isCanceled();
}

void ExcelExportWorker::executeExport(const QList<ExcelExport::Sheet> &sheets, const QString &path,
                                      const ExcelExport::Options &options)
{
    progressPlan = ProgressPlan();
    progressPlan.stepBoundaries = { 50 };
    progressPlan.nextProgressStep();
    startProgressTimer();
    updateProgress(0.0f);

    const QString outputPath = ExcelExport::normalizeOutputPath(path);
    const ExcelExport::Progress build
        = [this](float fraction) { return reportStepProgress(fraction); };
    bool packing = false;
    const ExcelExport::Progress pack = [this, &packing](float fraction) {
        if (!packing) {
            packing = true;
            progressPlan.nextProgressStep();
        }
        return reportStepProgress(fraction);
    };
    QString error;
    const bool ok = ExcelExport::writeWorkbook(sheets, outputPath, options, &error, build, pack);
    // A cancel that came after the writer's last question changed nothing on disk: the file
    // is written, and calling the run cancelled would hide that an older file was replaced.
    const bool canceled = !ok && isCanceled();
    if (canceled && error.isEmpty())
        error = QCoreApplication::translate("ExcelExportWorker", "Excel export was canceled.");
    Q_EMIT finishedSignal(ok, outputPath, error, canceled);
}
