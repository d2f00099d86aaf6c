#include "table/model/tablemodel.h"

#include "core/exactsum.h"
#include "core/utilities_numbers.h"
#include "table/document/jobgate.h"
#include "table/document/statusbarstatsstate.h"
#include "table/storage/editabledatacontainer.h"

#include <cmath>

qulonglong TableModel::invalidateStatusBarStats()
{
    statusBarStatsActive = false;
    return qulonglong(tableData.statusBarStatsState->requestId.fetch_add(1) + 1);
}

bool TableModel::isStatusBarStatsRequestCurrent(qulonglong requestId) const
{
    return qulonglong(tableData.statusBarStatsState->requestId.load()) == requestId;
}

bool TableModel::statusBarStatsBlocked() const
{
    if (tableData.statusBarStatsState->activeModifications.load() > 0)
        return true;
    if (tableData.loadRunning || progressDialog || fileHandlingMode == READ_ONLY)
        return true;
    const EditableDataContainer *editable = tableData.editableContainer();
    return editable && editable->overlay.batchDepth() > 0;
}

void TableModel::updateStatusBarStats(qulonglong requestId, bool separateThread)
{
    // Inside a job's nested loop the document belongs to the job, and the synchronous path
    // would read placeholders; the request is retried, and checked again, once the gate opens.
    if (!isStatusBarStatsRequestCurrent(requestId))
        return;
    if (tableData.jobGate().isActive()) {
        tableData.jobGate().runWhenOpen(this, [this, requestId, separateThread] {
            updateStatusBarStats(requestId, separateThread);
        });
        return;
    }
    statusBarStatsActive = true;
    statusBarStatsOnSeparateThread = separateThread;
    statusBarRefreshPending = false;
    // The end of the modification, load or batch brings a new attempt through
    // onStatusBarStatsInvalidated, because statusBarStatsActive is set.
    if (statusBarStatsBlocked())
        return;

    if (!separateThread) {
        Q_EMIT updateStatsLabelSignal(computeStatusBarStatsText(), requestId);
        return;
    }
    statusBarJobRequestId = requestId;
    if (statusBarJobPosted)
        return;
    statusBarJobPosted = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            statusBarJobPosted = false;
            sendStatusBarStatsJob();
        },
        Qt::QueuedConnection);
}

void TableModel::sendStatusBarStatsJob()
{
    // Whatever was asked last, in this turn or inside a job that has ended since, decides:
    // a newer synchronous answer or an invalidation leaves nothing to send.
    const qulonglong requestId = statusBarJobRequestId;
    if (!statusBarStatsActive || !statusBarStatsOnSeparateThread
        || !isStatusBarStatsRequestCurrent(requestId))
        return;
    if (tableData.jobGate().isActive() || statusBarStatsBlocked()) {
        updateStatusBarStats(requestId, true);
        return;
    }
    StatusBarStatsParams params;
    params.requestId = requestId;
    params.tableData = &tableData;
    params.setSelection(selection);
    params.visibleRowCount = getVisibleRowCount();
    params.visibleColCount = getVisibleColCount();
    params.state = tableData.statusBarStatsState;
    params.generation = params.state->generation.load();
    Q_EMIT computeStatusBarStatsSignal(params);
}

void TableModel::updateStatusBarStats(qulonglong requestId)
{
    updateStatusBarStats(requestId, false);
}

QString TableModel::statusBarStatsText(double sum, qint64 count) const
{
    if (count <= 0)
        return tr("Sum: -      Mean: -");
    const bool dot = numberFormat == DOT_DECIMAL;
    const QChar decimal = dot ? QLatin1Char('.') : QLatin1Char(',');
    const QChar group = dot ? QLatin1Char(',') : QLatin1Char('.');
    return tr("Sum: %1      Mean: %2")
        .arg(Utilities::doubleToLocaleString(sum, true, decimal, group),
             Utilities::doubleToLocaleString(sum / double(count), true, decimal, group));
}

QString TableModel::computeStatusBarStatsText() const
{
    std::vector<RangeVector> rows;
    getSelectedCellsRowWise(rows, true, false);
    // The exact sum the job makes over its blocks, so both paths agree to the last digit.
    ExactSum sum;
    qint64 count = 0;
    QString text;
    for (const RangeVector &row : rows) {
        for (const Range &cell : row) {
            text = cell.value.toString();
            // An empty text is no number; parseNumber must not see a null view.
            if (text.isEmpty())
                continue;
            const double x = Utilities::parseNumber(text, true);
            if (std::isnan(x))
                continue;
            sum.add(x);
            ++count;
        }
    }
    return statusBarStatsText(sum.value(), count);
}

void TableModel::onStatusBarStatsFinished(StatusBarStatsResult result)
{
    const StatusBarStatsState &state = *tableData.statusBarStatsState;
    if (!isStatusBarStatsRequestCurrent(result.requestId)
        || state.generation.load() != result.generation || state.activeModifications.load() > 0)
        return;
    Q_EMIT updateStatsLabelSignal(statusBarStatsText(result.sum, result.count), result.requestId);
}
