#pragma once

#include "core/extensiondata.h"
#include "core/fileparams.h"
#include "core/worker.h"
#include "io/excelimport.h"
#include "io/nontablefile.h"
#include "table/model/tablemodel.h"

#include <QString>

class Conversion;

// Runs conversions on a worker thread: the table exports of its owning Conversion, and for
// the import window, whose worker has no owner and refuses the table exports, JSON or XML
// sources written as table files and workbooks read for their tabs.
class ConversionWorker : public Worker
{
    Q_OBJECT

public:
    explicit ConversionWorker(Conversion *owner = nullptr);

public Q_SLOTS:
    void convertTableToJson(TableModel *model, const QString &target, LineEndingType lineEnding);
    void convertTableToXml(TableModel *model, const QString &target, LineEndingType lineEnding);
    void convertToTable(const NonTableFile &source, const QString &target,
                        const ExtensionData &parameters, bool preserveStructure);
    void readWorkbook(const QString &path);

Q_SIGNALS:
    void convertFinishedSignal(bool completed);
    void finishedSignal(bool completed, const QString &error);
    // A cancelled read answers false with an empty error.
    void workbookReadSignal(bool completed, const ExcelImport::Workbook &workbook,
                            const QString &error);

private:
    // The progress of an import job: reported at most as often as the worker allows, false
    // once the job is cancelled.
    bool reportImportProgress(float fraction);

    Conversion *owner = nullptr;
};
