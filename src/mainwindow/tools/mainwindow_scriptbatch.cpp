/*
 * Applies a script's JSON operations to the active table, in order and inside one undo group. A
 * preparation pass first collects the cell changes of the whole batch, keyed by operation index,
 * so a refused or cancelled preparation ends the batch before any operation has run. The loop then
 * hands set_cells and set_values to applyPreparedCellValues, deals with the macro words itself and
 * sends the rest to applyScriptOperationEffect. The window's scriptUndoGroupLabels and
 * scriptUndoGroupViews hold the open groups, and an empty reply text means success.
 */
#include "mainwindow/mainwindow.h"
#include "mainwindow/prompts/mainwindow_pluginwrites.h"
#include "mainwindow/tools/mainwindow_scriptcells.h"
#include "mainwindow/tools/mainwindow_scripteffects.h"
#include "scripting/host/scriptoperations.h"
#include "table/model/tablemodel.h"
#include "table/view/tableview.h"

#include <QCoreApplication>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPointer>

#include <map>
#include <utility>

namespace {

// Ends the script undo group on every way out of a batch that opened it itself.
class OwnedScriptUndoGroup
{
public:
    OwnedScriptUndoGroup(MainWindow &window, bool owned)
        : window(window)
        , owned(owned)
    { }
    ~OwnedScriptUndoGroup()
    {
        if (owned)
            window.pluginEndScriptUndoGroup();
    }
    OwnedScriptUndoGroup(const OwnedScriptUndoGroup &) = delete;
    OwnedScriptUndoGroup &operator=(const OwnedScriptUndoGroup &) = delete;

private:
    MainWindow &window;
    bool owned;
};

// The cell operation behind which a large batch is prepared, closed on every way out.
class PreparingOperation
{
public:
    explicit PreparingOperation(TableModel *model)
        : model(model)
    {
        model->invalidateStatusBarStats();
        model->initCellOperation(
            QCoreApplication::translate("MainWindow", "Preparing script edits..."), {}, false,
            true);
        model->progressPlan.nextProgressStep();
    }
    ~PreparingOperation()
    {
        if (model)
            model->closeCellOperation();
    }
    PreparingOperation(const PreparingOperation &) = delete;
    PreparingOperation &operator=(const PreparingOperation &) = delete;

private:
    // Watched, since the model may be destroyed while the task runs; the destructor then has
    // nothing to close.
    QPointer<TableModel> model;
};

// The preparation pass of the whole batch before any change: on the GUI thread for a small
// batch, as a cancellable task on the model's worker for a large one. The error text.
QString prepareBatch(TableModel *model, const QJsonArray &operations,
                     std::map<int, PreparedCellChanges> &prepared)
{
    QString error;
    if (!scriptEditsAreLarge(operations)) {
        prepareScriptOperations(
            operations, error, prepared, [](float) { return true; }, model);
        return error;
    }
    bool passed = false;
    bool ran = false;
    {
        // The inner scope closes this operation before the batch goes on: applyPreparedCellValues
        // answers busy while model->progressDialog is set.
        const PreparingOperation operation(model);
        ran = model->runTask(
            [&](const Worker::ProgressCallback &report) {
                // The task writes into locals of this function by reference, so it relies on
                // runTask returning only when the task has ended.
                passed = prepareScriptOperations(operations, error, prepared, report, model);
                return passed;
            },
            true);
    }
    if (ran && passed)
        return QString();
    // A stopped pass may leave some runs prepared; they are dropped so that none can be applied.
    // With no error text, the stop counts as a cancellation.
    prepared.clear();
    return !error.isEmpty() ? error
                            : QCoreApplication::translate("MainWindow", "Cell changes canceled.");
}

} // namespace

QString MainWindow::pluginApplyScriptOperations(const QString &operations_json)
{
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(operations_json.toUtf8(), &parseError);
    if (parseError.error != QJsonParseError::NoError || !document.isArray())
        return tr("Invalid script operations payload: %1").arg(parseError.errorString());
    return pluginApplyScriptOperations(document.array());
}

QString MainWindow::pluginApplyScriptOperations(const QJsonArray &operations)
{
    TableView *view = activeTable();
    if (!view)
        return tr("No active table.");
    TableModel *model = view->tableModel();
    if (!model)
        return tr("No active model.");
    if (operations.isEmpty())
        return QString();
    // Read before the label is added: only a batch that finds no open group starts one, and only
    // that batch ends it.
    const bool owned = scriptUndoGroupLabels.isEmpty();
    if (owned) {
        scriptUndoGroupLabels << tr("Run Script");
        prepareScriptUndoGroup();
    }
    // Stands before the busy check and the preparation, so that their early returns also end the
    // group just opened.
    const OwnedScriptUndoGroup group(*this, owned);
    if (model->progressDialog)
        return tr("Another cell operation is already in progress.");

    std::map<int, PreparedCellChanges> prepared;
    if (const QString error = prepareBatch(model, operations, prepared); !error.isEmpty())
        return error;

    const auto joinedViews = [this](const auto &act) {
        // Copied: a table that reacts to its group may reach the window again.
        const std::vector<ScriptUndoGroupView> joined = scriptUndoGroupViews;
        for (const ScriptUndoGroupView &record : joined) {
            if (record.view)
                act(record.view.data());
        }
    };
    for (qsizetype i = 0; i < operations.size(); ++i) {
        // An element that is no object becomes an empty one here, has no op and is skipped.
        const QJsonObject record = operations.at(i).toObject();
        const QString op = record.value(QLatin1String("op")).toString().trimmed();
        if (op.isEmpty())
            continue;
        if (op == QLatin1String("begin_macro")) {
            QString label = record.value(QLatin1String("label")).toString();
            if (label.trimmed().isEmpty())
                label = tr("Run Script");
            scriptUndoGroupLabels << label;
            joinedViews([&label](TableView *joined) { joined->beginUndoGroup(label); });
            continue;
        }
        if (op == QLatin1String("end_macro")) {
            // The first label belongs to the whole script. With only "Run Script" open the size is
            // 1 and end_macro is refused; after one begin_macro it is 2 and the inner group may
            // end.
            if (scriptUndoGroupLabels.size() < 2)
                return tr("The script ended an undo group that was not open.");
            joinedViews([](TableView *joined) { joined->endUndoGroup(false); });
            scriptUndoGroupLabels.removeLast();
            continue;
        }
        // Asked anew for each operation, since an earlier one such as open_table may have changed
        // the active table.
        TableView *current = activeTable();
        if (!current)
            return tr("No active table.");
        prepareScriptUndoGroup();
        QString reply;
        if (op == QLatin1String("set_cells") || op == QLatin1String("set_values")) {
            const auto run = prepared.find(int(i));
            if (run == prepared.end() || run->second.valueCount <= 0)
                continue;
            // Moved out and erased before the write, so the map doesn't keep an emptied entry.
            PreparedCellChanges changes = std::move(run->second);
            prepared.erase(run);
            reply = applyPreparedCellValues(current, std::move(changes));
        } else {
            reply = applyScriptOperationEffect(*this, current, record);
        }
        // The first reply with text stops the batch; the operations before it stay applied.
        if (!reply.isEmpty())
            return reply;
    }
    return QString();
}
