/*
 * Checks and prepares a batch of script records ahead of their execution, and pushes finished
 * commands onto a view's undo history. Preparation walks the records once, gathers neighbouring
 * cell writes into shared runs, and then tests how far each run would grow the table. Messages
 * travel in an error or reply string, where empty means success.
 */
#include "scripting/host/scriptoperations.h"

#include "scripting/host/scriptcellvalues.h"
#include "scripting/host/scriptwords.h"
#include "table/undo/tableundocommand.h"
#include "table/view/tableview.h"

#include <QCoreApplication>
#include <QJsonObject>

namespace {

// A null run pointer means that the next cell write opens a new run. For set_cells, set_values,
// open_table, set_cells the map gets the keys 0 and 3. A failure may leave earlier runs in the
// map; prepareScriptOperations clears them.
bool preparedRuns(const QJsonArray &batch, QString &error,
                  std::map<int, PreparedCellChanges> &prepared, const ScriptProgress &progress)
{
    error.clear();
    prepared.clear();
    const qsizetype count = batch.size();
    // Progress is counted in records: halfway through the second of four records it reports 1.5 /
    // 4 = 0.375. Without a callback the answer is always to go on.
    const auto report
        = [&progress, count](float done) { return !progress || progress(done / float(count)); };
    PreparedCellChanges *run = nullptr;
    for (qsizetype i = 0; i < count; ++i) {
        const QJsonObject record = batch.at(i).toObject();
        const QString op = record.value(QLatin1String("op")).toString().trimmed();
        // An element that is no object reads as an empty record and is skipped here too. Skipping
        // does not close the open run, so writes on both sides of it still merge.
        if (op.isEmpty())
            continue;
        if (!isSupportedScriptOperation(op)) {
            error = scriptUnsupportedOperationText(op);
            return false;
        }
        const bool setCells = op == QLatin1String("set_cells");
        if (!setCells && op != QLatin1String("set_values")) {
            // Another operation closes the run, so cell writes after it are kept apart from those
            // before it and the batch order survives.
            run = nullptr;
            if (op == QLatin1String("open_table")
                && record.value(QLatin1String("filepath")).toString().trimmed().isEmpty()) {
                error = QCoreApplication::translate(
                    "MainWindow", "The script open_table operation is missing a filepath.");
                return false;
            }
            continue;
        }
        if (!run) {
            // Map entries keep their address when others are inserted, so this pointer stays good
            // while the map grows.
            run = &prepared[int(i)];
            *run = PreparedCellChanges();
        }
        const float start = float(i);
        if (setCells) {
            error = prepareSetCells(record, *run,
                                    [&report, start](float f) { return report(start + f); });
        } else if (const QJsonValue entries = record.value(QLatin1String("entries"));
                   entries.isArray()) {
            const QJsonArray list = entries.toArray();
            const float size = float(list.size());
            // The loop stops at the first entry that reports an error. An empty array does
            // nothing, so the division by size below is never reached with 0.
            for (qsizetype e = 0; e < list.size() && error.isEmpty(); ++e) {
                if (!list.at(e).isObject()) {
                    error = QCoreApplication::translate(
                        "MainWindow", "The set_values entries array must contain objects.");
                    break;
                }
                // Entries share their record's slice of the progress evenly: entry 1 of 4, half
                // done, in record 2 reports 2 + 1.5 / 4 = 2.375 records.
                const float entry = float(e);
                error = prepareSetValues(list.at(e).toObject(), *run,
                                         [&report, start, entry, size](float f) {
                                             return report(start + (entry + f) / size);
                                         });
            }
        } else {
            error = prepareSetValues(record, *run,
                                     [&report, start](float f) { return report(start + f); });
        }
        if (!error.isEmpty())
            return false;
    }
    return true;
}

} // namespace

bool prepareScriptOperations(const QJsonArray &batch, QString &error,
                             std::map<int, PreparedCellChanges> &prepared,
                             const ScriptProgress &progress, const TableModel *model)
{
    bool passed = preparedRuns(batch, error, prepared, progress);
    // A cell far beyond the end would make the set-cells command grow the table to reach it,
    // and a few characters of payload can ask for billions of cells.
    for (auto it = prepared.cbegin(); passed && model && it != prepared.cend(); ++it) {
        // The loop ends on the first refusal, so error keeps the message of the earliest run that
        // is refused.
        error = cellChangesGrowthRefusal(*model, it->second.ranges);
        passed = error.isEmpty();
    }
    if (!passed)
        prepared.clear();
    return passed;
}

QString scriptUnsupportedOperationText(const QString &op)
{
    return QCoreApplication::translate("MainWindow", "Unsupported script operation: %1").arg(op);
}

QString scriptEditCancelledText()
{
    return QCoreApplication::translate("MainWindow", "The script edit was cancelled.");
}

void pushScriptCommand(TableView *view, QString &reply, TableUndoCommand *command,
                       const QString &op)
{
    reply.clear();
    if (!command) {
        reply = QCoreApplication::translate("MainWindow",
                                            "Failed to create the \"%1\" script command.")
                    .arg(op);
        return;
    }
    // Validity is tested before the view, so an invalid command gets its own message even with no
    // view. Each early return after the null test deletes the command, because the caller has
    // handed it over.
    if (!command->valid) {
        delete command;
        reply = QCoreApplication::translate(
                    "MainWindow",
                    "The \"%1\" script operation is not valid for the current table state.")
                    .arg(op);
        return;
    }
    if (!view) {
        delete command;
        reply = QCoreApplication::translate("MainWindow", "No active table.");
        return;
    }
    // The command must not be used after this call; a false result is reported as a cancelled
    // edit.
    if (!view->pushUndoCommand(command))
        reply = scriptEditCancelledText();
}
