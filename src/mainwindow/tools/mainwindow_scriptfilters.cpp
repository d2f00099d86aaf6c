#include "mainwindow/mainwindow.h"
#include "scripting/host/scriptfilters.h"
#include "scripting/host/scriptoperations.h"
#include "scripting/host/scriptpayloads.h"
#include "table/model/tablemodel.h"
#include "table/undo/applyfilterscommand.h"
#include "table/view/tableview.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QPointer>

#include <utility>

QString MainWindow::pluginApplyFilters(const QString &operation_json)
{
    TableView *view = activeTable();
    if (!view)
        return tr("No active table.");
    TableModel *model = view->tableModel();
    if (!model)
        return tr("No active model.");
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(operation_json.toUtf8(), &parseError);
    if (parseError.error != QJsonParseError::NoError || !document.isObject())
        return tr("Invalid script filter operation payload: %1").arg(parseError.errorString());
    const QJsonObject payload = document.object();

    QString error;
    RangeVector ranges;
    std::vector<FilterData> filters;
    if (!readScriptFilterRanges(payload.value(QLatin1String("ranges")), model, ranges, error)
        || !readScriptFilters(payload.value(QLatin1String("filters")), model, filters, error))
        return error;
    const bool changeSelection = scriptChangeSelection(payload);
    const bool merge = payload.value(QLatin1String("merge_with_existing")).toBool(false);
    const QJsonValue oldValue = payload.value(QLatin1String("old_filters"));

    ApplyFiltersCommand *command = nullptr;
    if (!oldValue.isUndefined() && !oldValue.isNull()) {
        std::vector<FilterData> before;
        if (!readScriptFilters(oldValue, model, before, error))
            return error;
        command = new ApplyFiltersCommand(model, std::move(ranges), std::move(filters),
                                          std::move(before), changeSelection);
    } else if (!merge) {
        command = new ApplyFiltersCommand(model, std::move(ranges), std::move(filters),
                                          changeSelection);
    } else {
        // Merged filters keep the violation lists they carry, so those must be current.
        model->updateFilterViolationList(false);
        std::vector<FilterData> before = model->getFilters();
        std::vector<FilterData> merged = before;
        mergeScriptFilters(merged, filters);
        command = new ApplyFiltersCommand(model, std::move(ranges), std::move(merged),
                                          std::move(before), changeSelection);
    }
    if (!command->valid) {
        delete command;
        return tr("The script filter operation is not valid for the current table state.");
    }
    // A run the user cancelled has been rolled back; the script must not go on as if the
    // filters were in place. A cancelled filter run still counts as pushed: it stays on the
    // history as an inert step, so its own state tells. A command the push refused is gone and
    // is not looked at.
    const QPointer<TableView> pushedOn(view);
    if (!view->pushUndoCommand(command) || !pushedOn || command->inert)
        return scriptEditCancelledText();
    return QString();
}
