#include "io/conversionworker.h"

#include "core/threadhandoff.h"
#include "io/conversion.h"

#include <algorithm>

ConversionWorker::ConversionWorker(Conversion *owner)
    : owner(owner)
{ }

void ConversionWorker::convertTableToJson(TableModel *model, const QString &target,
                                          LineEndingType lineEnding)
{
    startProgressTimer();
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
        const auto progress = [this](float fraction) {
            fraction = std::clamp(fraction, 0.0f, 1.0f);
            if (fraction >= 1.0f || isProgressDue())
                return updateProgress(fraction);
            return !isCanceled();
        };
        completed = conversion.convertSourceToTable(source, target, parameters, preserveStructure,
                                                    progress, &error);
    }
    if (completed)
        updateProgress(1.0f);
    Q_EMIT finishedSignal(completed, error);
}
