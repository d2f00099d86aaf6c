#pragma once

#include "core/extensiondata.h"
#include "core/fileparams.h"
#include "core/worker.h"
#include "io/nontablefile.h"
#include "table/model/tablemodel.h"

#include <QString>

class Conversion;

// Runs conversions on a worker thread: the table exports of its owning Conversion, and
// JSON or XML sources written as table files for the import window, whose worker has no
// owner and refuses the table exports.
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

Q_SIGNALS:
    void convertFinishedSignal(bool completed);
    void finishedSignal(bool completed, const QString &error);

private:
    Conversion *owner = nullptr;
};
