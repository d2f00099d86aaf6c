#include "mainwindow/tools/mainwindow_scriptcells.h"

#include "mainwindow/mainwindow.h"
#include "mainwindow/prompts/mainwindow_pluginwrites.h"
#include "scripting/host/scriptcellvalues.h"
#include "scripting/host/scriptinteger.h"
#include "table/model/tablemodel.h"
#include "table/view/tableview.h"

#include <QCoreApplication>
#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QPointer>

#include <algorithm>
#include <chrono>
#include <tuple>
#include <vector>

namespace {

constexpr int writesReportEvery = 256;
constexpr std::chrono::milliseconds reportInterval(100);
// The share of the progress that collecting and merging the writes take.
constexpr float collectedShare = 0.4f;

QString applyingText()
{
    return QCoreApplication::translate("MainWindow", "Applying cell values...");
}

QString busyText()
{
    return QCoreApplication::translate("MainWindow",
                                       "Another cell operation is already in progress.");
}

// The cell operation of a large write, open from its start until every way out. The model is
// watched: one destroyed meanwhile has closed its operation itself.
class LargeWriteOperation
{
public:
    LargeWriteOperation(TableModel *model, bool large)
        : model(model)
    {
        if (!large || !model || model->progressDialog)
            return;
        model->invalidateStatusBarStats();
        model->initCellOperation(applyingText(), { 35, 90, 95 }, false, true);
        opened = model->progressDialog != nullptr;
        model->progressPlan.nextProgressStep();
    }
    ~LargeWriteOperation()
    {
        if (opened && model)
            model->closeCellOperation();
    }
    LargeWriteOperation(const LargeWriteOperation &) = delete;
    LargeWriteOperation &operator=(const LargeWriteOperation &) = delete;

private:
    QPointer<TableModel> model;
    bool opened = false;
};

struct CellWrite
{
    int row;
    int col;
    QString text;
};

// One write of the payload: [row, col, value, ...] or {"row", "col", "value"}; false for an
// element that writes nothing.
bool readCellWrite(const QJsonValue &element, CellWrite &write)
{
    QJsonValue row, col, value;
    if (element.isArray()) {
        const QJsonArray items = element.toArray();
        if (items.size() < 3)
            return false;
        row = items.at(0);
        col = items.at(1);
        value = items.at(2);
    } else if (element.isObject()) {
        const QJsonObject object = element.toObject();
        row = object.value(QLatin1String("row"));
        col = object.value(QLatin1String("col"));
        value = object.value(QLatin1String("value"));
    } else {
        return false;
    }
    write.row = scriptInteger(row, -1);
    write.col = scriptInteger(col, -1);
    if (write.row < 0 || write.col < 0)
        return false;
    write.text = pluginValueToCellText(value);
    return true;
}

// Progress of a large write's collecting: shown at most every 100 ms, with the events that let
// its Cancel be pressed; false once the write is to stop (cancelled, or its table gone).
class CollectProgress
{
public:
    CollectProgress(TableView *view, bool large)
        : view(view)
        , model(view->tableModel())
        , large(large)
        , lastReport(model->jobClockNow())
    { }

    bool report(float fraction)
    {
        if (!large)
            return true;
        if (model->jobClockNow() - lastReport >= reportInterval) {
            model->updateProgress(fraction);
            QCoreApplication::processEvents();
            if (model)
                lastReport = model->jobClockNow();
        }
        if (!view || !model) {
            gone = true;
            return false;
        }
        return !model->isCellOperationCanceled();
    }
    bool tableGone() const { return gone; }

private:
    QPointer<TableView> view;
    QPointer<TableModel> model;
    bool large;
    bool gone = false;
    std::chrono::nanoseconds lastReport;
};

} // namespace

QString applyPreparedCellValues(TableView *view, PreparedCellChanges changes)
{
    if (changes.valueCount <= 0)
        return QString();
    TableModel *model = view ? view->tableModel() : nullptr;
    if (!model)
        return QCoreApplication::translate("MainWindow", "No active model.");
    if (model->progressDialog)
        return busyText();
    const bool large = changes.valueCount >= largeCellEditThreshold;
    const LargeWriteOperation operation(model, large);
    return pushPluginCellWrites(view, std::move(changes.ranges),
                                QCoreApplication::translate("MainWindow", "Run Script"),
                                changes.valueCount, large, 0.0f);
}

QString MainWindow::pluginApplyCellWrites(const QString &writes_json, const QString &command_label)
{
    TableView *view = activeTable();
    if (!view)
        return tr("No active table.");
    TableModel *model = view->tableModel();
    if (!model)
        return tr("No active model.");
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(writes_json.toUtf8(), &parseError);
    if (parseError.error != QJsonParseError::NoError || !document.isArray())
        return tr("Invalid plugin writes payload: %1").arg(parseError.errorString());
    const QJsonArray elements = document.array();
    if (elements.isEmpty())
        return QString();
    const qsizetype count = elements.size();
    const bool large = count >= largeCellEditThreshold;
    if (model->progressDialog)
        return busyText();
    const LargeWriteOperation operation(model, large);
    CollectProgress progress(view, large);
    const auto stopped = [&progress] {
        return progress.tableGone() ? tr("No active table.") : tr("Cell changes canceled.");
    };

    std::vector<CellWrite> writes;
    writes.reserve(std::size_t(count));
    QHash<quint64, std::size_t> positions;
    positions.reserve(count);
    for (qsizetype i = 1; i <= count; ++i) {
        if (i % writesReportEvery == 0
            && !progress.report(collectedShare * float(i) / float(count)))
            return stopped();
        CellWrite write;
        if (!readCellWrite(elements.at(i - 1), write))
            continue;
        const quint64 key = (quint64(quint32(write.row)) << 32) | quint32(write.col);
        const auto found = positions.constFind(key);
        if (found != positions.constEnd()) {
            writes[*found].text = std::move(write.text);
        } else {
            positions.insert(key, writes.size());
            writes.push_back(std::move(write));
        }
    }
    positions = {};
    if (writes.empty())
        return QString();
    const qint64 distinct = qint64(writes.size());
    std::sort(writes.begin(), writes.end(), [](const CellWrite &a, const CellWrite &b) {
        return std::tie(a.col, a.row) < std::tie(b.col, b.row);
    });

    const int rows = model->rowCount();
    const int cols = model->columnCount();
    RangeVector ranges;
    ranges.reserve(std::min<std::size_t>(std::size_t(std::max(cols, 0)), writes.size()));
    for (std::size_t i = 0; i < writes.size();) {
        if (!progress.report(collectedShare))
            return stopped();
        CellWrite &first = writes[i];
        const bool inside = first.row < rows && first.col < cols;
        if (!inside && first.text.isEmpty()) {
            ++i;
            continue;
        }
        std::size_t end = i + 1;
        while (inside && end < writes.size() && writes[end].col == first.col
               && writes[end].row == writes[end - 1].row + 1 && writes[end].row < rows)
            ++end;
        if (end - i == 1) {
            Range cell(first.row, first.col, 1);
            cell.value = std::move(first.text);
            ranges.push_back(std::move(cell));
        } else {
            Range run(first.row, first.col, writes[end - 1].row, first.col, 1);
            run.type = RangeType::Column;
            run.values.reserve(end - i);
            for (std::size_t k = i; k < end; ++k)
                run.values.emplace_back(std::move(writes[k].text));
            ranges.push_back(std::move(run));
        }
        i = end;
    }
    writes = {};
    if (ranges.empty())
        return QString();
    // A single far cell would make the set-cells command grow the table to reach it.
    const QString refusal = cellChangesGrowthRefusal(*model, ranges);
    if (!refusal.isEmpty())
        return refusal;
    return pushPluginCellWrites(view, std::move(ranges), command_label, distinct, large,
                                collectedShare);
}
