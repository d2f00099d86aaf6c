/*
 * Turns a plug-in's cell writes into ranges and pushes them as one step on the table.
 * pluginApplyCellWrites parses the payload, collects the readable writes, merges them by cell and
 * checks the growth before it pushes; applyPreparedCellValues joins at the push with ranges made
 * earlier. A large write runs behind a LargeWriteOperation, and CollectProgress lets events
 * through meanwhile, so the table may vanish between two reports. For that reason a false report
 * ends the work at once, and the model isn't touched after it.
 */
#include "mainwindow/tools/mainwindow_scriptcells.h"

#include "mainwindow/mainwindow.h"
#include "mainwindow/prompts/mainwindow_pluginwrites.h"
#include "scripting/host/scriptcellvalues.h"
#include "scripting/host/scriptinteger.h"
#include "table/model/tablemodel.h"
#include "table/view/tableview.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QPointer>

#include <algorithm>
#include <chrono>
#include <vector>

namespace {

// Counted in elements, so a payload of fewer than 256 is collected without a single report.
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
        // Opens nothing for a small write, nor over an operation that is already running.
        if (!large || !model || model->progressDialog)
            return;
        model->invalidateStatusBarStats();
        model->initCellOperation(applyingText(), { 35, 90, 95 }, false, true);
        // Remembers that the dialog is this object's own, so the destructor never closes an
        // operation it didn't open.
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

// One write of the payload: [row, col, value, ...] or {"row", "col", "value"}; false for an
// element that writes nothing.
bool readCellWrite(const QJsonValue &element, PluginCellWrite &write)
{
    QJsonValue row, col, value;
    if (element.isArray()) {
        const QJsonArray items = element.toArray();
        // Items past the third are ignored: [2, 0, "x", "y"] writes "x" to row 2, column 0.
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
    // The fallback of -1 sends an unreadable index the same way as a negative one, into the
    // refusal below.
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
        // The model is used before it is checked, so a caller must not report again once a report
        // has found the table gone. Nothing between two reports of a large write runs events, so
        // it can't vanish there.
        if (model->jobClockNow() - lastReport >= reportInterval) {
            model->updateProgress(fraction);
            // May run code that destroys the view or the model, hence the watched pointers and the
            // checks that follow.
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
    // Declared after model because its initializer reads the clock through model, and members are
    // initialized in the order of their declaration.
    std::chrono::nanoseconds lastReport;
};

} // namespace

bool collectCellWrites(const QJsonArray &elements, std::vector<PluginCellWrite> &writes,
                       const std::function<bool(float)> &report)
{
    const qsizetype count = elements.size();
    writes.reserve(std::size_t(count));
    // Counted from 1 so that the share comes out as work done: at element 512 of 1024 the report
    // is 0.4 * 512 / 1024 = 0.2.
    for (qsizetype i = 1; i <= count; ++i) {
        if (i % writesReportEvery == 0 && !report(collectedShare * float(i) / float(count)))
            return false;
        PluginCellWrite write;
        if (readCellWrite(elements.at(i - 1), write))
            writes.push_back(std::move(write));
    }
    return true;
}

bool mergeCellWrites(std::vector<PluginCellWrite> &writes, int rows, int cols, RangeVector &ranges,
                     qint64 &distinct, const std::function<bool(float)> &report)
{
    // Sorted as numbers, column then row then payload place, so that the last write of a cell
    // ends its group and a run's next cell is one more; no text moves while sorting.
    struct Key
    {
        // The column in the upper 32 bits, the row in the lower. Column 2, row 5 is 2 * 2^32 + 5,
        // and row 6 is that plus one. Rows are never negative ints here, so adding one can't run
        // over into the next column.
        quint64 cell;
        std::size_t write;
    };
    std::vector<Key> order(writes.size());
    for (std::size_t i = 0; i < writes.size(); ++i)
        order[i] = { (quint64(quint32(writes[i].col)) << 32) | quint32(writes[i].row), i };
    std::sort(order.begin(), order.end(), [](const Key &a, const Key &b) {
        return a.cell < b.cell || (a.cell == b.cell && a.write < b.write);
    });
    std::size_t kept = 0;
    for (std::size_t i = 0; i < order.size(); ++i) {
        // A later write of the same cell takes the place of the earlier. Writes "a" to row 0, "b"
        // to row 1 and "c" to row 0 of one column sort as a, c, b and leave c, b, with distinct 2.
        if (kept > 0 && order[kept - 1].cell == order[i].cell)
            order[kept - 1] = order[i];
        else
            order[kept++] = order[i];
    }
    order.resize(kept);
    distinct = qint64(kept);
    // A guess of one range per column, with a negative column count held at 0 because it would
    // turn into a huge unsigned size.
    ranges.reserve(std::min<std::size_t>(std::size_t(std::max(cols, 0)), kept));
    for (std::size_t i = 0; i < kept;) {
        // The share stays the same through this loop; the call is there to notice a cancellation
        // or a lost table.
        if (!report(collectedShare))
            return false;
        PluginCellWrite &first = writes[order[i].write];
        const bool inside = first.row < rows && first.col < cols;
        if (!inside && first.text.isEmpty()) {
            ++i;
            continue;
        }
        std::size_t end = i + 1;
        // A write outside the grid never starts a run, so it becomes a range of its own. Inside,
        // the run ends at a gap, at the next column or at the last row of the grid.
        while (inside && end < kept && order[end].cell == order[end - 1].cell + 1
               && writes[order[end].write].row < rows)
            ++end;
        if (end - i == 1) {
            Range cell(first.row, first.col, 1);
            cell.value = std::move(first.text);
            ranges.push_back(std::move(cell));
        } else {
            Range run(first.row, first.col, writes[order[end - 1].write].row, first.col, 1);
            run.type = RangeType::Column;
            // One text for each row from top to bottom, so the values must stay as many as the
            // rows of the range.
            run.values.reserve(end - i);
            for (std::size_t k = i; k < end; ++k)
                run.values.emplace_back(std::move(writes[order[k].write].text));
            ranges.push_back(std::move(run));
        }
        i = end;
    }
    writes = {};
    return true;
}

QString applyPreparedCellValues(TableView *view, PreparedCellChanges changes)
{
    if (changes.valueCount <= 0)
        return QString();
    TableModel *model = view ? view->tableModel() : nullptr;
    if (!model)
        return QCoreApplication::translate("MainWindow", "No active model.");
    // Has to come before the operation below, which would silently open nothing while another
    // dialog is up.
    if (model->progressDialog)
        return busyText();
    const bool large = changes.valueCount >= largeCellEditThreshold;
    const LargeWriteOperation operation(model, large);
    // Only the ranges are moved from, so valueCount can still be read in the same call. The
    // operation stays open until the push has returned.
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
    // Judged by the payload's elements, before merging, since collecting them already takes the
    // time; the push gets the count of distinct cells instead.
    const bool large = count >= largeCellEditThreshold;
    if (model->progressDialog)
        return busyText();
    const LargeWriteOperation operation(model, large);
    CollectProgress progress(view, large);
    const auto stopped = [&progress] {
        return progress.tableGone() ? tr("No active table.") : tr("Cell changes canceled.");
    };

    std::vector<PluginCellWrite> writes;
    if (!collectCellWrites(elements, writes,
                           [&progress](float fraction) { return progress.report(fraction); }))
        return stopped();
    if (writes.empty())
        return QString();
    qint64 distinct = 0;
    RangeVector ranges;
    // The model can still be asked for its size, because collecting returns true only while the
    // table exists.
    if (!mergeCellWrites(writes, model->rowCount(), model->columnCount(), ranges, distinct,
                         [&progress](float fraction) { return progress.report(fraction); }))
        return stopped();
    writes = {};
    // Happens when each write was an empty text outside the grid: success, with no undo step.
    if (ranges.empty())
        return QString();
    // A single far cell would make the set-cells command grow the table to reach it.
    const QString refusal = cellChangesGrowthRefusal(*model, ranges);
    if (!refusal.isEmpty())
        return refusal;
    return pushPluginCellWrites(view, std::move(ranges), command_label, distinct, large,
                                collectedShare);
}
