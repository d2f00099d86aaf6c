/*
 * Replays a change of row heights and column widths through two stored actions, and turns the
 * state given at construction into a JSON record. Both directions open a TableUndoCommandScope
 * first and then check valid, which holds only if the caller passed true and both actions can be
 * called. The state feeds the record alone; redo and undo do not read it.
 */
#include "table/undo/resizerowscolscommand.h"

#include "table/undo/tableundocommandscope.h"

ResizeRowsColsCommand::ResizeRowsColsCommand(TableModel *model, std::function<void()> undoAction,
                                             std::function<void()> redoAction, const QString &text,
                                             const ResizeRowsColsState &state, bool valid,
                                             QUndoCommand *parent)
    : TableUndoCommand(model, false, parent)
    , undoAction(std::move(undoAction))
    , redoAction(std::move(redoAction))
    , afterState(state)
{
    setText(text.isEmpty() ? QStringLiteral("ResizeRowsColsCommand") : text);
    // Calling an empty std::function throws, so a missing action makes the command invalid. The
    // this-> matters, because the parameters of the same names have been moved from.
    this->valid = valid && this->undoAction && this->redoAction;
}

void ResizeRowsColsCommand::redo()
{
    TableUndoCommandScope scope(this, false);
    if (!valid)
        return;
    // Cleared by the first valid redo: in the order redo, undo, redo, redoAction runs once, in the
    // last step.
    if (skipFirstRedo) {
        skipFirstRedo = false;
        return;
    }
    redoAction();
}

void ResizeRowsColsCommand::undo()
{
    TableUndoCommandScope scope(this, true);
    if (valid)
        undoAction();
}

QJsonObject ResizeRowsColsCommand::toJson() const
{
    const ResizeRowsColsState &s = afterState;
    // Tests whether a value is present, not what it is: an auto-fit switch set to false still
    // counts and is recorded.
    const bool anyLimit = s.maxRowHeight || s.maxColWidth || s.minRowHeight || s.minColWidth
        || s.autoFitRowHeight || s.autoFitColWidth;
    if (s.rowIndexes.empty() && s.colIndexes.empty() && !anyLimit)
        return {};
    QJsonObject record { { QStringLiteral("op"), QStringLiteral("resize_rows_cols") } };
    if (!s.rowIndexes.empty()) {
        record.insert(QStringLiteral("row_indexes"), intsToJson(s.rowIndexes));
        record.insert(QStringLiteral("row_sizes"), intsToJson(s.rowSizes));
    }
    if (!s.colIndexes.empty()) {
        record.insert(QStringLiteral("col_indexes"), intsToJson(s.colIndexes));
        record.insert(QStringLiteral("col_sizes"), intsToJson(s.colSizes));
    }
    const auto putInt = [&record](const char *key, const std::optional<int> &value) {
        if (value)
            record.insert(QLatin1String(key), *value);
    };
    const auto putBool = [&record](const char *key, const std::optional<bool> &value) {
        if (value)
            record.insert(QLatin1String(key), *value);
    };
    putInt("max_row_height", s.maxRowHeight);
    putInt("max_col_width", s.maxColWidth);
    putInt("min_row_height", s.minRowHeight);
    putInt("min_col_width", s.minColWidth);
    putBool("auto_fit_row_height", s.autoFitRowHeight);
    putBool("auto_fit_col_width", s.autoFitColWidth);
    return record;
}
