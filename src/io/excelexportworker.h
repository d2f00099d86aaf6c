#pragma once

#include "core/worker.h"
#include "io/excelexport.h"

#include <QList>
#include <QString>

#include <memory>

class QMutex;

// Runs the workbook writer on the export window's thread and maps its two progress callbacks
// onto one bar: building the parts fills the first half, packing them the second.
class ExcelExportWorker : public Worker
{
    Q_OBJECT

public:
    ExcelExportWorker(std::shared_ptr<bool> cancelFlag, std::shared_ptr<QMutex> cancelMutex,
                      QObject *parent = nullptr);

public Q_SLOTS:
    void executeExport(const QList<ExcelExport::Sheet> &sheets, const QString &path,
                       const ExcelExport::Options &options);

Q_SIGNALS:
    // canceled is true only when the writer stopped because of a cancel: a workbook that was
    // written is a success even when a cancel was pressed after the writer's last report.
    void finishedSignal(bool success, const QString &outputPath, const QString &error,
                        bool canceled);

private:
    bool reportStepProgress(float fraction);
};
