/*
 * Carries out one script operation on a table, apart from the cell writes and macros that the
 * batch handles itself. applyScriptOperationEffect looks up the operation's word in a table of
 * functions and passes the match an Effect, which bundles the window, view, model and record. Most
 * effects read their ranges and arguments from the record, then build an undo command and push it
 * through Effect::push; resizing, selecting, filtering and the file words call the view or the
 * window directly. One reply text runs through all of it: empty means success, and a reader that
 * fails fills it before a command is built.
 */
#include "mainwindow/tools/mainwindow_scripteffects.h"

#include "mainwindow/mainwindow.h"
#include "mainwindow/slots/displayrowtouserrow.h"
#include "scripting/host/scriptinteger.h"
#include "scripting/host/scriptlists.h"
#include "scripting/host/scriptoperations.h"
#include "scripting/host/scriptpayloads.h"
#include "scripting/host/scriptranges.h"
#include "table/document/sortkey.h"
#include "table/model/tablemodel.h"
#include "table/undo/applyhiddencolscommand.h"
#include "table/undo/applyhiddendisabledcolscommand.h"
#include "table/undo/applyhiddendisabledrowscommand.h"
#include "table/undo/applyhiddenrowscommand.h"
#include "table/undo/cellcommandfactories.h"
#include "table/undo/columnlookupcommand.h"
#include "table/undo/duplicatecellcontentscommand.h"
#include "table/undo/duplicatecolscommand.h"
#include "table/undo/duplicaterowscommand.h"
#include "table/undo/insertcolscommand.h"
#include "table/undo/insertrowscommand.h"
#include "table/undo/movecellcontentscommand.h"
#include "table/undo/movecolsabsolutecommand.h"
#include "table/undo/movecolsrelativecommand.h"
#include "table/undo/moverowsabsolutecommand.h"
#include "table/undo/moverowsrelativecommand.h"
#include "table/undo/pastecommand.h"
#include "table/undo/removeallfilteredoutandhiddendatacommand.h"
#include "table/undo/removecolscommand.h"
#include "table/undo/removeemptyrowscolsatendcommand.h"
#include "table/undo/removerowscommand.h"
#include "table/undo/setdelimitercommand.h"
#include "table/undo/setencodingcommand.h"
#include "table/undo/setlineendingcommand.h"
#include "table/undo/setparsingstandardcommand.h"
#include "table/undo/setwritebomcommand.h"
#include "table/undo/sortcommand.h"
#include "table/undo/transposetablecommand.h"
#include "table/view/tableview.h"

#include <QCoreApplication>
#include <QHash>
#include <QJsonDocument>

#include <algorithm>
#include <utility>

namespace {

// What one word's effect works with, as the batch hands it over.
struct Effect
{
    MainWindow &window;
    TableView *view;
    TableModel *model;
    // Refers to the caller's record, so an Effect must not outlive the call it was made for.
    const QJsonObject &record;
    QString op;
    bool changeSelection;

    int integer(const char *key, int fallback) const
    {
        return scriptInteger(record.value(QLatin1String(key)), fallback);
    }
    bool flag(const char *key, bool fallback) const
    {
        // toBool gives the fallback for anything that is no JSON bool: "before": 0 still counts as
        // true where the fallback is true.
        return record.value(QLatin1String(key)).toBool(fallback);
    }
    // The ranges under the key; false with the reader's message in reply.
    bool ranges(const char *key, bool selectionFallback, RangeVector &out, QString &reply) const
    {
        // Success is read from the reply alone, so it must be empty on entry. Callers that read
        // two lists share one reply and stop at the first failure.
        readScriptRanges(model, reply, record, QLatin1String(key), selectionFallback, &out);
        return reply.isEmpty();
    }
    bool targets(RangeVector &out, QString &reply) const
    {
        // Lets the reader fall back on the selection, so a record may leave out its ranges.
        return ranges("ranges", true, out, reply);
    }
    QString push(TableUndoCommand *command) const
    {
        // Returns whatever pushScriptCommand puts into the reply, which the batch takes as the
        // result of the operation. The command is handed over as a raw pointer and not deleted
        // here.
        QString reply;
        pushScriptCommand(view, reply, command, op);
        return reply;
    }
};

struct ScriptEffectText
{
    // Gives these free functions a tr() in the MainWindow context, so their texts are looked up
    // beside the window's own.
    Q_DECLARE_TR_FUNCTIONS(MainWindow)
};

// A command built from the target ranges and the values the builder reads.
template<class Build> QString pushOnTargets(const Effect &e, Build build)
{
    RangeVector ranges;
    QString reply;
    if (!e.targets(ranges, reply))
        return reply;
    // The builder runs only once the ranges are read, so a failure never leaves a command without
    // an owner. It also runs before this function returns, which lets callers capture their Effect
    // by reference.
    return e.push(build(std::move(ranges)));
}

// A command of the target ranges and one value that read takes from the record; a value read
// fails with its reply before anything is pushed.
template<class Command, class Value>
QString pushWithValue(const Effect &e,
                      bool (*read)(const QJsonObject &record, Value &out, QString &reply))
{
    RangeVector ranges;
    QString reply;
    // The type is deduced from the reader that is passed in, so callers name only the command.
    Value value {};
    // The ranges come first; if they fail, the value isn't read and the reply keeps the message of
    // the first failure.
    if (!e.targets(ranges, reply) || !read(e.record, value, reply))
        return reply;
    return e.push(new Command(e.model, std::move(ranges), value, e.changeSelection));
}

// "remove_rows" and "remove_cols": the listed lines, else "count" lines from each range's start,
// else the lines the ranges cover.
template<class Command> QString removeLines(const Effect &e, Axis axis, const char *listKey)
{
    RangeVector ranges;
    QString reply;
    std::vector<int> listed;
    if (!e.targets(ranges, reply)
        || !readScriptIndexList(e.record, QLatin1String(listKey), listed, reply))
        return reply;
    const bool rows = axis == Axis::Row;
    // The commands that get a list take raw indexes, so both the listed and the counted lines go
    // through this conversion.
    const auto raw = [&e, rows](const std::vector<int> &lines) {
        return rows ? e.model->getRawRows(lines) : e.model->getRawCols(lines);
    };
    // An explicit list wins over a count in the same record.
    if (!listed.empty())
        return e.push(new Command(e.model, std::move(ranges), raw(listed), e.changeSelection));
    // A count of zero or less is treated as no count and falls through to the ranges.
    if (e.record.contains(QLatin1String("count")) && e.integer("count", 0) > 0) {
        const int count = e.integer("count", 1);
        std::vector<int> starts;
        starts.reserve(ranges.size());
        for (const Range &range : ranges)
            starts.push_back(rows ? range.startRow : range.startCol);
        std::sort(starts.begin(), starts.end());
        starts.erase(std::unique(starts.begin(), starts.end()), starts.end());
        // A count from the payload may reach far past the table; no line beyond its end exists
        // to be removed, so the list stops there rather than growing with the count.
        const qint64 end = rows ? e.model->rowCount() : e.model->columnCount();
        std::vector<int> lines;
        for (const int start : starts) {
            // Added up in 64 bits, since a start plus a large count could overflow an int.
            for (qint64 line = start; line < std::min(end, qint64(start) + count); ++line)
                lines.push_back(int(line));
        }
        return e.push(new Command(e.model, std::move(ranges), raw(lines), e.changeSelection));
    }
    return e.push(new Command(e.model, std::move(ranges), e.changeSelection));
}

template<class Command> QString hideLines(const Effect &e, Axis axis, const char *listKey)
{
    RangeVector ranges;
    QString reply;
    std::vector<int> listed;
    if (!e.targets(ranges, reply)
        || !readScriptIndexList(e.record, QLatin1String(listKey), listed, reply))
        return reply;
    // An empty list goes to the command as it is; unlike in removeLines, the ranges don't stand in
    // for it.
    std::vector<int> raw
        = axis == Axis::Row ? e.model->getRawRows(listed) : e.model->getRawCols(listed);
    return e.push(new Command(e.model, std::move(ranges), std::move(raw), e.changeSelection));
}

template<class Command> QString hideDisabledLines(const Effect &e, Axis axis)
{
    RangeVector ranges;
    QString reply;
    if (!e.targets(ranges, reply))
        return reply;
    // Blocks arrive as display lines, while the command takes user lines.
    const auto user = [&e, axis](int line) {
        return axis == Axis::Row ? displayRowToUserRow(e.model, line)
                                 : e.model->displayColToUserCol(line);
    };
    ApplyHiddenDisabledLinesCommand::Blocks blocks;
    for (const auto &[start, stop] :
         readScriptIntervalList(e.record.value(QLatin1String("blocks")))) {
        // Only the two ends are converted, and their order may turn around on the way: if display
        // rows 2 and 5 are user rows 9 and 4, the block becomes 4 to 9.
        const int first = user(start);
        const int second = user(stop);
        blocks.emplace_back(std::min(first, second), std::max(first, second));
    }
    return e.push(new Command(e.model, std::move(ranges), std::move(blocks), e.changeSelection));
}

QString sortLines(const Effect &e)
{
    RangeVector ranges;
    QString reply;
    ScriptSortPayload payload;
    if (!e.targets(ranges, reply) || !readScriptSortPayload(e.record, payload, reply))
        return reply;
    // Without sort data the command gets only the axis and the order, and no key line.
    if (!payload.fromSortData)
        return e.push(new SortCommand(e.model, std::move(ranges), e.changeSelection, payload.axis,
                                      payload.order));
    SortKey key;
    key.order = payload.order;
    key.axis = payload.axis;
    // Rows sort by a column and columns by a row.
    key.index = payload.axis == Axis::Row ? e.model->tableData.getRawColIndex(payload.index)
                                          : e.model->tableData.getRawRowIndex(payload.index);
    return e.push(new SortCommand(e.model, std::move(ranges), e.changeSelection, key));
}

QString splitCells(const Effect &e, bool horizontally)
{
    RangeVector ranges;
    QString reply;
    if (!e.targets(ranges, reply))
        return reply;
    // Matters only when splitting horizontally; the vertical commands don't take it.
    const bool insertCols = e.flag("insert_cols", true);
    const QJsonValue delimiter = e.record.value(QLatin1String("delimiter"));
    // An absent or null delimiter selects the split by indexes. Any other value, an empty string
    // included, selects the split by delimiter, and "indexes" is then not even read.
    if (!delimiter.isUndefined() && !delimiter.isNull()) {
        return e.push(
            horizontally ? makeSplitCellsHorizontallyByDelimiterCommand(
                e.model, std::move(ranges), delimiter.toString(), insertCols, e.changeSelection)
                         : makeSplitCellsVerticallyByDelimiterCommand(
                             e.model, std::move(ranges), delimiter.toString(), e.changeSelection));
    }
    std::vector<int> indexes;
    if (!readScriptIndexList(e.record, QStringLiteral("indexes"), indexes, reply))
        return reply;
    return e.push(
        horizontally ? makeSplitCellsHorizontallyByIndexesCommand(
            e.model, std::move(ranges), std::move(indexes), insertCols, e.changeSelection)
                     : makeSplitCellsVerticallyByIndexesCommand(
                         e.model, std::move(ranges), std::move(indexes), e.changeSelection));
}

QString columnLookup(const Effect &e)
{
    RangeVector cells;
    RangeVector selection;
    QString reply;
    // The cells to write must come from the record, with no fallback on the selection; only
    // "selection" itself may fall back.
    if (!e.ranges("write_cells", false, cells, reply)
        || !e.ranges("selection", true, selection, reply))
        return reply;
    return e.push(new ColumnLookupCommand(e.model, std::move(cells), selection,
                                          e.flag("insert_cols", true), e.changeSelection));
}

QString paste(const Effect &e)
{
    RangeVector pasteRanges;
    RangeVector copyRanges;
    QString reply;
    // The target may default to the selection, but the source may not: "copy_ranges" is read
    // without that fallback.
    if (!e.ranges("paste_ranges", true, pasteRanges, reply)
        || !e.ranges("copy_ranges", false, copyRanges, reply))
        return reply;
    return e.push(new PasteCommand(e.model, std::move(pasteRanges), std::move(copyRanges),
                                   e.changeSelection));
}

QString resize(const Effect &e)
{
    ResizeRowsColsState state;
    QString reply;
    if (!readScriptResizePayload(e.record, state, reply))
        return reply;
    // The view makes the undo step itself, so no command goes through Effect::push and the label
    // is given here.
    e.view->applyResizeStateWithUndo(state,
                                     ScriptEffectText::tr("Run Script: Resize Row(s)/Column(s)"));
    return QString();
}

QString select(const Effect &e)
{
    RangeVector selection;
    QString reply;
    if (!readScriptSelection(e.model, e.record, selection, reply))
        return reply;
    // Acts on the view alone; no undo command is built for a selection.
    e.view->applyScriptSelection(std::move(selection), false);
    return QString();
}

QString fileWord(bool done, const char *failure)
{
    // Turns the bool of a file command into a reply: empty lets the batch go on, the text stops
    // it.
    return done ? QString() : ScriptEffectText::tr(failure);
}

using EffectFunction = QString (*)(const Effect &);

const QHash<QString, EffectFunction> &effects()
{
    // Built on the first call and shared afterwards. The entries are lambdas without captures,
    // which convert to plain function pointers, so all they need must come in through the Effect.
    // A word added here must not be one that the batch takes for itself, such as set_cells or
    // begin_macro, because it would never arrive.
    static const QHash<QString, EffectFunction> table {
        { QStringLiteral("insert_rows"),
          [](const Effect &e) {
              return pushOnTargets(e, [&e](RangeVector r) -> TableUndoCommand * {
                  // New rows go before the ranges unless the record says "before": false; the
                  // columns and both duplicate words read the flag the same way.
                  return new InsertRowsCommand(e.model, std::move(r), scriptRepeatCount(e.record),
                                               e.flag("before", true), e.changeSelection);
              });
          } },
        { QStringLiteral("insert_cols"),
          [](const Effect &e) {
              return pushOnTargets(e, [&e](RangeVector r) -> TableUndoCommand * {
                  return new InsertColsCommand(e.model, std::move(r), scriptRepeatCount(e.record),
                                               e.flag("before", true), e.changeSelection);
              });
          } },
        { QStringLiteral("remove_rows"),
          [](const Effect &e) { return removeLines<RemoveRowsCommand>(e, Axis::Row, "rows"); } },
        { QStringLiteral("remove_cols"),
          [](const Effect &e) { return removeLines<RemoveColsCommand>(e, Axis::Column, "cols"); } },
        { QStringLiteral("remove_empty_rows_cols_at_end"),
          [](const Effect &e) {
              return pushOnTargets(e, [&e](RangeVector r) -> TableUndoCommand * {
                  return new RemoveEmptyRowsColsAtEndCommand(e.model, std::move(r),
                                                             e.changeSelection);
              });
          } },
        { QStringLiteral("move_cell_contents"),
          [](const Effect &e) {
              return pushOnTargets(e, [&e](RangeVector r) -> TableUndoCommand * {
                  // A delta left out counts as 0, so a record may give only the direction it
                  // needs.
                  return new MoveCellContentsCommand(e.model, std::move(r),
                                                     e.integer("row_delta", 0),
                                                     e.integer("col_delta", 0), e.changeSelection);
              });
          } },
        { QStringLiteral("move_rows_by"),
          [](const Effect &e) {
              return pushOnTargets(e, [&e](RangeVector r) -> TableUndoCommand * {
                  return new MoveRowsRelativeCommand(e.model, std::move(r), e.integer("delta", 0),
                                                     e.changeSelection);
              });
          } },
        { QStringLiteral("move_cols_by"),
          [](const Effect &e) {
              return pushOnTargets(e, [&e](RangeVector r) -> TableUndoCommand * {
                  return new MoveColsRelativeCommand(e.model, std::move(r), e.integer("delta", 0),
                                                     e.changeSelection);
              });
          } },
        { QStringLiteral("move_rows_to"),
          [](const Effect &e) {
              return pushOnTargets(e, [&e](RangeVector r) -> TableUndoCommand * {
                  // An index left out reaches the command as -1, which can't be mistaken for the
                  // first row.
                  return new MoveRowsAbsoluteCommand(e.model, std::move(r),
                                                     e.integer("row_index", -1), e.changeSelection);
              });
          } },
        { QStringLiteral("move_cols_to"),
          [](const Effect &e) {
              return pushOnTargets(e, [&e](RangeVector r) -> TableUndoCommand * {
                  return new MoveColsAbsoluteCommand(
                      e.model, std::move(r), e.integer("col_index", -1), {}, e.changeSelection);
              });
          } },
        { QStringLiteral("duplicate_rows"),
          [](const Effect &e) {
              return pushOnTargets(e, [&e](RangeVector r) -> TableUndoCommand * {
                  return new DuplicateRowsCommand(e.model, std::move(r),
                                                  scriptRepeatCount(e.record),
                                                  e.flag("before", true), e.changeSelection);
              });
          } },
        { QStringLiteral("duplicate_cols"),
          [](const Effect &e) {
              return pushOnTargets(e, [&e](RangeVector r) -> TableUndoCommand * {
                  return new DuplicateColsCommand(e.model, std::move(r),
                                                  scriptRepeatCount(e.record),
                                                  e.flag("before", true), e.changeSelection);
              });
          } },
        { QStringLiteral("paste"), paste },
        { QStringLiteral("transpose"),
          [](const Effect &e) {
              return pushOnTargets(e, [&e](RangeVector r) -> TableUndoCommand * {
                  return new TransposeTableCommand(e.model, std::move(r), e.changeSelection);
              });
          } },
        { QStringLiteral("set_hidden_rows"),
          [](const Effect &e) { return hideLines<ApplyHiddenRowsCommand>(e, Axis::Row, "rows"); } },
        { QStringLiteral("set_hidden_cols"),
          [](const Effect &e) {
              return hideLines<ApplyHiddenColsCommand>(e, Axis::Column, "cols");
          } },
        { QStringLiteral("set_hidden_disabled_rows"),
          [](const Effect &e) {
              return hideDisabledLines<ApplyHiddenDisabledRowsCommand>(e, Axis::Row);
          } },
        { QStringLiteral("set_hidden_disabled_cols"),
          [](const Effect &e) {
              return hideDisabledLines<ApplyHiddenDisabledColsCommand>(e, Axis::Column);
          } },
        { QStringLiteral("sort"), sortLines },
        { QStringLiteral("duplicate_cell_contents"),
          [](const Effect &e) {
              RangeVector ranges;
              QString reply;
              Direction direction {};
              // The direction is read before the command is built, so an unreadable one ends here
              // with the reader's message.
              if (!e.targets(ranges, reply) || !readScriptDirection(e.record, direction, reply))
                  return reply;
              return e.push(new DuplicateCellContentsCommand(e.model, std::move(ranges),
                                                             int(direction), e.changeSelection));
          } },
        { QStringLiteral("set_delimiter"),
          [](const Effect &e) {
              return pushOnTargets(e, [&e](RangeVector r) -> TableUndoCommand * {
                  // Passed on as the record spells it: there is no reader here that could refuse
                  // it, unlike for the line ending, the encoding and the parsing standard.
                  return new SetDelimiterCommand(
                      e.model, std::move(r), e.record.value(QLatin1String("delimiter")).toString(),
                      e.changeSelection);
              });
          } },
        { QStringLiteral("set_line_ending"),
          [](const Effect &e) {
              return pushWithValue<SetLineEndingCommand>(e, readScriptLineEnding);
          } },
        { QStringLiteral("set_encoding"),
          [](const Effect &e) {
              return pushWithValue<SetEncodingCommand>(e, readScriptEncoding);
          } },
        { QStringLiteral("set_parsing_standard"),
          [](const Effect &e) {
              return pushWithValue<SetParsingStandardCommand>(e, readScriptParsingStandard);
          } },
        { QStringLiteral("set_write_bom"),
          [](const Effect &e) {
              return pushOnTargets(e, [&e](RangeVector r) -> TableUndoCommand * {
                  // Leaving the flag out means no byte order mark.
                  return new SetWriteBomCommand(e.model, std::move(r), e.flag("write_bom", false),
                                                e.changeSelection);
              });
          } },
        { QStringLiteral("remove_filtered_and_hidden_data"),
          [](const Effect &e) {
              return pushOnTargets(e, [&e](RangeVector r) -> TableUndoCommand * {
                  return new RemoveAllFilteredOutAndHiddenDataCommand(e.model, std::move(r),
                                                                      e.changeSelection);
              });
          } },
        { QStringLiteral("split_cells_horizontally"),
          [](const Effect &e) { return splitCells(e, true); } },
        { QStringLiteral("split_cells_vertically"),
          [](const Effect &e) { return splitCells(e, false); } },
        { QStringLiteral("column_lookup"), columnLookup },
        { QStringLiteral("resize_rows_cols"), resize },
        { QStringLiteral("set_selection"), select },
        { QStringLiteral("apply_filters"),
          [](const Effect &e) {
              // pluginApplyFilters takes JSON text, so the whole record is written out again, its
              // op included. Its reply goes back to the batch unchanged.
              return e.window.pluginApplyFilters(
                  QString::fromUtf8(QJsonDocument(e.record).toJson(QJsonDocument::Compact)));
          } },
        { QStringLiteral("save_table"),
          [](const Effect &e) {
              return fileWord(e.window.commandSaveFile(QString()),
                              "Failed to save the current table.");
          } },
        { QStringLiteral("save_table_as"),
          [](const Effect &e) {
              // The file name is under "path" here, but under "filepath" for open_table.
              return fileWord(e.window.pluginSaveActiveTableAs(
                                  e.record.value(QLatin1String("path")).toString()),
                              "Failed to save the current table to the requested path.");
          } },
        { QStringLiteral("reload_table"),
          [](const Effect &e) {
              // Reloading or opening may change which table is active. Nothing in this Effect is
              // used afterwards, and the batch asks for the active table again before its next
              // operation.
              return fileWord(e.window.commandReloadFile(QString()),
                              "Failed to reload the current table.");
          } },
        { QStringLiteral("open_table"),
          [](const Effect &e) {
              return fileWord(
                  e.window.commandOpenFile(e.record.value(QLatin1String("filepath")).toString()),
                  "Failed to open the requested table.");
          } },
    };
    return table;
}

} // namespace

QString applyScriptOperationEffect(MainWindow &window, TableView *view, const QJsonObject &record)
{
    const QString op = record.value(QLatin1String("op")).toString().trimmed();
    // A word without an entry gives a null function, and the shared table doesn't grow by the
    // lookup.
    const EffectFunction effect = effects().value(op, nullptr);
    // Comes before the table check, so an unknown word is reported as such even when there is no
    // table.
    if (!effect)
        return scriptUnsupportedOperationText(op);
    TableModel *model = view ? view->tableModel() : nullptr;
    // Holds for each word, so even open_table needs a table that is already there.
    if (!model)
        return ScriptEffectText::tr("No active table.");
    // The Effect is a temporary that lasts until the call has returned, long enough for the
    // references inside it.
    return effect(Effect { window, view, model, record, op, scriptChangeSelection(record) });
}

bool MainWindow::pluginSaveActiveTableAs(const QString &filepath)
{
    const QString path = filepath.trimmed();
    TableView *view = activeTable();
    // Checked from left to right: a path of nothing but spaces or a window without a table gives
    // false, and saveFileAsPath isn't called.
    return !path.isEmpty() && view && saveFileAsPath(view, path, false);
}
