/*
 * Checks how JSON operation records become lines of Python that call zb. The records come from two
 * sides: handwritten ones in the data tables, and ones that real undo commands produce with
 * toJson() on a small loaded table. Both go through macroCodeForOperation() and are compared with
 * the exact expected text. Lines that match are gathered in one shared MacroPythonCheck, and the
 * last test slot runs them all in a single Python script, so that slot has to stay behind the
 * others.
 */
#include "macropythoncheck.h"
#include "scripting/macrorecorder/macrooperations.h"
#include "table/undo/applyfilterscommand.h"
#include "table/undo/applyhiddencolscommand.h"
#include "table/undo/applyhiddendisabledcolscommand.h"
#include "table/undo/applyhiddendisabledrowscommand.h"
#include "table/undo/applyhiddenrowscommand.h"
#include "table/undo/cellcontentscommand.h"
#include "table/undo/changeselectioncommand.h"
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
#include "table/undo/replacelinebreakscommand.h"
#include "table/undo/resizerowscolscommand.h"
#include "table/undo/setdelimitercommand.h"
#include "table/undo/setencodingcommand.h"
#include "table/undo/setlineendingcommand.h"
#include "table/undo/setmodeldatacommand.h"
#include "table/undo/setparsingstandardcommand.h"
#include "table/undo/setwritebomcommand.h"
#include "table/undo/sortcommand.h"
#include "table/undo/splitcellshorizontallycommand.h"
#include "table/undo/splitcellsverticallycommand.h"
#include "table/undo/splitjoincellscommand.h"
#include "table/undo/tableundocommandgroup.h"
#include "table/undo/transposetablecommand.h"
#include "table/undo/undofixture.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QtTest>

#include <functional>
#include <memory>

namespace {

// Parses a handwritten record and aborts the whole run when the text is not valid JSON. Without
// the abort a typing error would give an empty object, and that could pass in the rows that expect
// an empty line.
QJsonObject record(const char *text)
{
    QJsonParseError error;
    const QJsonObject object = QJsonDocument::fromJson(text, &error).object();
    if (error.error != QJsonParseError::NoError)
        qFatal("bad record in the table: %s", text);
    return object;
}

// The line writer turns this into zb.Range(row, zb.RangeType.ROW), and the record holds row, col 0
// and type 'row'. INT_MAX shows up in neither.
Range wholeRow(int row)
{
    return Range(row, 0, INT_MAX, RangeType::Row, 1);
}

// The column goes in the second place here and the row is 0, the mirror image of wholeRow().
// Column 3 is written as zb.Range(3, zb.RangeType.COLUMN).
Range wholeColumn(int col)
{
    return Range(0, col, INT_MAX, RangeType::Column, 1);
}

// Used where a command takes its position from the selection, as the paste and the sort keyed by
// the main cell do; those rows put it into the model with setSelection() first.
Range mainCellAt(int row, int col)
{
    Range cell(row, col, 1);
    cell.hasMainCell = true;
    return cell;
}

// Carries the cell's position and its new content in one Range, which is the form the
// value-writing commands in the table take.
Range valueCell(int row, int col, const QVariant &value)
{
    Range cell(row, col, 1);
    cell.value = value;
    return cell;
}

// The axis names what is reordered, not what the index counts: Axis::Row with index 3 is written
// as zb.sort_by_col(3), and Axis::Column leads to zb.sort_by_row.
SortKey sortKey(Axis axis, SortType order, int index)
{
    SortKey key;
    key.axis = axis;
    key.order = order;
    key.index = index;
    return key;
}

// Sets only the column and the pattern. The other options keep their defaults, and the expected
// record spells them out: enabled is True, and case_sensitive, partial_cell, regex, whole_cell and
// whole_word are False.
FilterData phraseFilter(int col, const char *pattern)
{
    FilterData filter;
    filter.location = Range(0, col, INT_MAX, RangeType::Column, 0);
    filter.pattern = QString::fromUtf8(pattern);
    filter.compile();
    return filter;
}

using CommandMaker = std::function<TableUndoCommand *(TableModel *)>;

// One landed undo command per class and the line its record must give.
struct RoundTrip
{
    // Becomes the name of the data row, so it has to tell apart several cases of one class.
    const char *name;
    // Builds the command on a freshly loaded model and may set its selection beforehand. It
    // returns a raw pointer that undoRecords() takes over and deletes.
    CommandMaker make;
    // The exact text, including which default arguments are left out. A command that needs several
    // calls has them separated by line breaks.
    const char *expected;
};

// The table is built once, on the first call, and the same reference is returned afterwards.
// undoRecords_data() stores positions in it and undoRecords() looks them up, so the order must not
// change while the tests run. The commands themselves are not created here, just the functions
// that make them.
const std::vector<RoundTrip> &roundTrips()
{
    static const std::vector<RoundTrip> rows {
        { "InsertRowsCommand",
          [](TableModel *m) { return new InsertRowsCommand(m, { wholeRow(2) }, 2, false, true); },
          "zb.insert_rows(zb.Range(2, zb.RangeType.ROW), count=2, before=False)" },
        { "InsertColsCommand",
          [](TableModel *m) {
              // A count of 1, before=True and change_selection=True are defaults and are not
              // written. This row shows the first two left out; the row command above, with a
              // count of 2 and before false, shows them written.
              return new InsertColsCommand(m, { Range(1, 2, 1) }, 1, true, false);
          },
          "zb.insert_cols(zb.Range(1, 2), change_selection=False)" },
        { "RemoveRowsCommand",
          [](TableModel *m) {
              // The index list decides what is written, not the range: the range covers row 2
              // alone, yet the line names rows 2 and 3, each as a range of its own.
              return new RemoveRowsCommand(m, { wholeRow(2) }, { 2, 3 }, true);
          },
          "zb.remove_rows(zb.RangeList([zb.Range(2, zb.RangeType.ROW), zb.Range(3, "
          "zb.RangeType.ROW)]))" },
        { "RemoveColsCommand",
          [](TableModel *m) { return new RemoveColsCommand(m, { wholeColumn(3) }, true); },
          "zb.remove_cols(zb.Range(3, zb.RangeType.COLUMN))" },
        { "RemoveEmptyRowsColsAtEndCommand",
          [](TableModel *m) { return new RemoveEmptyRowsColsAtEndCommand(m, {}, true); },
          "zb.remove_empty_rows_cols_at_end(change_selection=True)" },
        { "MoveCellContentsCommand",
          [](TableModel *m) {
              // Both deltas differ from zero here, so both are written. The CellContentsCommand
              // row further down moves by 2 and 0 and gets row_delta alone.
              return new MoveCellContentsCommand(m, { Range(1, 2, 1) }, 1, -1, true);
          },
          "zb.move_cell_contents(from_range=zb.Range(1, 2), row_delta=1, col_delta=-1)" },
        { "MoveRowsRelativeCommand",
          [](TableModel *m) { return new MoveRowsRelativeCommand(m, { wholeRow(2) }, 3, true); },
          "zb.move_rows(from_rows=zb.Range(2, zb.RangeType.ROW), delta=3)" },
        { "MoveColsRelativeCommand",
          [](TableModel *m) {
              // A relative move is written with delta, an absolute one with to_row or to_col,
              // although both end in the same zb function.
              return new MoveColsRelativeCommand(m, { wholeColumn(3) }, -1, false);
          },
          "zb.move_cols(from_cols=zb.Range(3, zb.RangeType.COLUMN), delta=-1, "
          "change_selection=False)" },
        { "MoveRowsAbsoluteCommand",
          [](TableModel *m) { return new MoveRowsAbsoluteCommand(m, { wholeRow(2) }, 7, false); },
          "zb.move_rows(from_rows=zb.Range(2, zb.RangeType.ROW), to_row=zb.Range(7, "
          "zb.RangeType.ROW), change_selection=False)" },
        { "MoveColsAbsoluteCommand",
          [](TableModel *m) {
              // Target column 0 is still written as a whole-column range; zero is a real position
              // here and is not treated as a missing value.
              return new MoveColsAbsoluteCommand(m, { wholeColumn(3) }, 0, {}, true);
          },
          "zb.move_cols(from_cols=zb.Range(3, zb.RangeType.COLUMN), to_col=zb.Range(0, "
          "zb.RangeType.COLUMN))" },
        { "DuplicateRowsCommand",
          [](TableModel *m) {
              // There is no before argument in the duplicate calls. Placing the copies after the
              // source is written as delta=1, placing them before it as delta=0, as the column
              // case below shows.
              return new DuplicateRowsCommand(m, { wholeRow(2) }, 3, false, true);
          },
          "zb.duplicate_rows(from_rows=zb.Range(2, zb.RangeType.ROW), count=3, delta=1)" },
        { "DuplicateColsCommand",
          [](TableModel *m) {
              return new DuplicateColsCommand(m, { wholeColumn(3) }, 1, true, true);
          },
          "zb.duplicate_cols(from_cols=zb.Range(3, zb.RangeType.COLUMN), delta=0)" },
        { "TransposeTableCommand",
          [](TableModel *m) { return new TransposeTableCommand(m, {}, true); },
          "zb.edit.transpose()" },
        { "ApplyHiddenRowsCommand",
          [](TableModel *m) { return new ApplyHiddenRowsCommand(m, { wholeRow(2) }, { 2 }, true); },
          "zb.record_operation('set_hidden_rows', change_selection=True, data_rows=[2], "
          "ranges=[{'col': 0, 'row': 2, 'type': 'row'}], rows=[2])" },
        { "SortCommand",
          [](TableModel *m) {
              // The record word descending becomes descending_sort in the call. An empty range
              // list is left out altogether.
              return new SortCommand(m, {}, true, sortKey(Axis::Row, SortType::Descending, 3));
          },
          "zb.sort_by_col(3, sort_type='descending_sort')" },
        { "SortCommand over both axes",
          [](TableModel *m) {
              // A sort over both axes fits neither sort_by_row nor sort_by_col, so the whole
              // record is passed to record_operation. In that form nothing is translated: the type
              // stays 'ascending', and the empty ranges and the true change_selection are written
              // too.
              return new SortCommand(m, {}, true, sortKey(Axis::Both, SortType::Ascending, 1));
          },
          "zb.record_operation('sort', change_selection=True, ranges=[], sort_data={'axis': "
          "'both_axes', 'index': 1, 'type': 'ascending'})" },
        { "DuplicateCellContentsCommand",
          [](TableModel *m) {
              // The direction is a word in the call, and the 1 given here comes out as 'down'.
              return new DuplicateCellContentsCommand(m, { Range(1, 2, 1) }, 1, true);
          },
          "zb.duplicate_cell_contents('down', ranges=zb.Range(1, 2))" },
        { "SetDelimiterCommand",
          [](TableModel *m) { return new SetDelimiterCommand(m, {}, QStringLiteral(";"), true); },
          "zb.set_delimiter(';')" },
        { "SetLineEndingCommand",
          [](TableModel *m) { return new SetLineEndingCommand(m, {}, UNIX, true); },
          "zb.set_line_ending('UNIX')" },
        { "SetWriteBomCommand",
          [](TableModel *m) { return new SetWriteBomCommand(m, {}, true, true); },
          "zb.record_operation('set_write_bom', change_selection=True, ranges=[], "
          "write_bom=True)" },
        { "RemoveAllFilteredOutAndHiddenDataCommand",
          [](TableModel *m) { return new RemoveAllFilteredOutAndHiddenDataCommand(m, {}, false); },
          "zb.remove_filtered_and_hidden_data(change_selection=False)" },
        { "SetModelDataCommand",
          [](TableModel *m) {
              // Two cells with different values cannot share one set_range call, so each gets its
              // own zb.Cell. The text stays quoted and the number does not.
              return new SetModelDataCommand(
                  m, { valueCell(1, 1, QStringLiteral("x")), valueCell(1, 2, 4) }, true, false);
          },
          "zb.set_cells([zb.Cell(1, 1, 'x'), zb.Cell(1, 2, 4)])" },
        { "ApplyHiddenColsCommand",
          [](TableModel *m) {
              // The record lists the hidden columns as cols and as data_cols, the same numbers in
              // this table. With such a list present the line uses the generic form, because
              // zb.set_hidden_cols is written from ranges alone.
              return new ApplyHiddenColsCommand(m, { wholeColumn(3) }, { 3, 4 }, false);
          },
          "zb.record_operation('set_hidden_cols', change_selection=False, cols=[3, 4], "
          "data_cols=[3, 4], ranges=[{'col': 3, 'row': 0, 'type': 'column'}])" },
        { "ApplyHiddenDisabledRowsCommand",
          [](TableModel *m) {
              // A block is a pair of first and last index, written as a two-element list. It
              // appears under blocks and again under user_blocks.
              return new ApplyHiddenDisabledRowsCommand(m, { wholeRow(2) }, { { 2, 4 } }, true);
          },
          "zb.record_operation('set_hidden_disabled_rows', blocks=[[2, 4]], change_selection=True, "
          "ranges=[{'col': 0, 'row': 2, 'type': 'row'}], user_blocks=[[2, 4]])" },
        { "ApplyHiddenDisabledColsCommand",
          [](TableModel *m) {
              return new ApplyHiddenDisabledColsCommand(m, {}, { { 1, 1 }, { 3, 5 } }, false);
          },
          "zb.record_operation('set_hidden_disabled_cols', blocks=[[1, 1], [3, 5]], "
          "change_selection=False, ranges=[], user_blocks=[[1, 1], [3, 5]])" },
        { "ApplyFiltersCommand with a phrase filter",
          [](TableModel *m) {
              // A filter has no Python type of its own and is written as a dict with its keys in
              // ascending order. The word for its type is phrase_filter, the form that
              // normalizeFilterTypes() produces.
              return new ApplyFiltersCommand(m, { Range(1, 2, 1) }, { phraseFilter(2, "r1*") }, {},
                                             true);
          },
          "zb.apply_filters(filters=[{'case_sensitive': False, 'enabled': True, "
          "'filter_str': 'r1*', 'partial_cell': False, 'range': {'col': 2, 'row': 0, "
          "'type': 'column'}, 'regex': False, 'type': 'phrase_filter', 'whole_cell': False, "
          "'whole_word': False}], ranges=zb.Range(1, 2))" },
        { "ApplyFiltersCommand clearing the filters",
          [](TableModel *m) { return new ApplyFiltersCommand(m, {}, {}, {}, false); },
          "zb.record_operation('apply_filters', change_selection=False, filters=[], ranges=[])" },
        { "SetEncodingCommand",
          [](TableModel *m) { return new SetEncodingCommand(m, {}, UTF16LE, true); },
          "zb.set_encoding('UTF16LE')" },
        { "SetParsingStandardCommand",
          [](TableModel *m) { return new SetParsingStandardCommand(m, {}, ALL_QUOTES, false); },
          "zb.set_parsing_standard('ALL_QUOTES', change_selection=False)" },
        { "SplitCellsHorizontallyCommand by delimiter",
          [](TableModel *m) {
              // The letter c occurs in the grid's cells, which hold texts such as r1c1, so there
              // is something to split at.
              return new SplitCellsHorizontallyCommand(m, { Range(1, 2, 1) }, QStringLiteral("c"),
                                                       true, true);
          },
          "zb.split_cells_horizontally(ranges=zb.Range(1, 2), delimiter='c', insert_cols=True)" },
        { "SplitCellsHorizontallyCommand by indexes",
          [](TableModel *m) {
              // The vector type is spelled out to select the constructor for split positions
              // instead of the one for a delimiter. The line then has indexes in place of
              // delimiter.
              return new SplitCellsHorizontallyCommand(m, { Range(1, 2, 1) },
                                                       std::vector<int> { 1 }, false, true);
          },
          "zb.split_cells_horizontally(ranges=zb.Range(1, 2), indexes=[1], insert_cols=False)" },
        { "SplitCellsVerticallyCommand",
          [](TableModel *m) {
              // A vertical split has no insert_cols argument, in contrast to the horizontal one,
              // where it is written whether true or false.
              return new SplitCellsVerticallyCommand(m, { Range(1, 2, 1) }, QStringLiteral("c"),
                                                     false);
          },
          "zb.split_cells_vertically(ranges=zb.Range(1, 2), delimiter='c', "
          "change_selection=False)" },
        { "SplitJoinCellsCommand splitting horizontally",
          [](TableModel *m) {
              // The older positions argument is empty, so just the delimiter is written. The line
              // has the same form as the one from SplitCellsHorizontallyCommand.
              return new SplitJoinCellsCommand(m, { Range(1, 2, 1) },
                                               SplitJoinCellsCommand::SplitHorizontally,
                                               QStringLiteral("c"), {}, true, false, true, false);
          },
          "zb.split_cells_horizontally(ranges=zb.Range(1, 2), delimiter='c', insert_cols=False)" },
        { "SplitJoinCellsCommand splitting vertically",
          [](TableModel *m) {
              // The reverse of the case above: an empty delimiter and one position, which gives
              // indexes and no delimiter.
              return new SplitJoinCellsCommand(m, { Range(1, 2, 1) },
                                               SplitJoinCellsCommand::SplitVertically, {}, { 1 },
                                               false, false, true, true);
          },
          "zb.split_cells_vertically(ranges=zb.Range(1, 2), indexes=[1])" },
        { "SplitJoinCellsCommand joining",
          [](TableModel *m) {
              // A join is recorded by its result, not as a join. The range covers cells 1, 1 and
              // 1, 2; the first receives both texts with the dash between them and the second
              // becomes empty. The expected text therefore depends on the content of the loaded
              // grid.
              return new SplitJoinCellsCommand(m, { Range(1, 1, 1, 2, 1) },
                                               SplitJoinCellsCommand::JoinHorizontally,
                                               QStringLiteral("-"), {}, true, false, true, false);
          },
          "zb.set_cells([zb.Cell(1, 1, 'r1c1-r1c2'), zb.Cell(1, 2, '')])" },
        { "PasteCommand",
          [](TableModel *m) {
              // The selection has to be set before the command is built, because it is passed in
              // from the model. The pasted cells count from 0, 0, and with the main cell at 1, 1
              // they land at 1, 1 and 1, 2.
              m->setSelection(RangeVector { mainCellAt(1, 1) }, true, true);
              return new PasteCommand(
                  m, m->selection,
                  { valueCell(0, 0, QStringLiteral("p")), valueCell(0, 1, QStringLiteral("q")) },
                  true);
          },
          "zb.set_cells([zb.Cell(1, 1, 'p'), zb.Cell(1, 2, 'q')])" },
        { "CellContentsCommand moving",
          [](TableModel *m) {
              return new CellContentsCommand(m, { Range(1, 2, 1) },
                                             CellContentsCommand::MoveRelative, 2, 0);
          },
          "zb.move_cell_contents(from_range=zb.Range(1, 2), row_delta=2)" },
        { "CellContentsCommand duplicating",
          [](TableModel *m) {
              // Zero rows and minus one column become the word 'left'; duplicating is written with
              // a direction where moving has deltas.
              return new CellContentsCommand(m, { Range(1, 2, 1) }, CellContentsCommand::Duplicate,
                                             0, -1);
          },
          "zb.duplicate_cell_contents('left', ranges=zb.Range(1, 2))" },
        { "ReplaceLineBreaksCommand",
          [](TableModel *m) {
              // One changed cell is written with set_range, even though the command takes a list.
              // The selection is marked as unchanged without the caller asking for it.
              return new ReplaceLineBreaksCommand(m, { valueCell(1, 2, QStringLiteral("a b")) });
          },
          "zb.set_range(zb.Range(1, 2), 'a b', change_selection=False)" },
        { "TableUndoCommandGroup",
          [](TableModel *m) {
              // A group gives one line per member in the order they were added, joined by a line
              // break. Each member keeps its own change_selection.
              auto *group = new TableUndoCommandGroup(m, QStringLiteral("group"));
              group->addCommand(new SetDelimiterCommand(m, {}, QStringLiteral("|"), true));
              group->addCommand(new TransposeTableCommand(m, {}, false));
              return group;
          },
          "zb.set_delimiter('|')\nzb.edit.transpose(change_selection=False)" },
        { "ColumnLookupCommand",
          [](TableModel *m) {
              // One command turns into three calls whose order matters: column 6 has to be
              // inserted before a cell in it can be written, and the selection comes last. The
              // first two calls leave the selection alone so that the third one decides it.
              return new ColumnLookupCommand(m, { valueCell(1, 6, QStringLiteral("v")) },
                                             { Range(1, 6, 1) }, true, true);
          },
          "zb.insert_cols(zb.Range(6, zb.RangeType.COLUMN), change_selection=False)\n"
          "zb.set_range(zb.Range(1, 6), 'v', change_selection=False)\n"
          "zb.set_selection(zb.Range(1, 6))" },
        { "ResizeRowsColsCommand",
          [](TableModel *m) {
              // Only the column lists are filled, and sizes match indexes by position: column 2
              // gets size 80. The empty row lists do not show up in the record.
              ResizeRowsColsState state;
              state.colIndexes = { 2 };
              state.colSizes = { 80 };
              return new ResizeRowsColsCommand(m, {}, {}, QStringLiteral("Resize"), state, true);
          },
          "zb.record_operation('resize_rows_cols', col_indexes=[2], col_sizes=[80])" },
        { "SortCommand keyed by the main cell",
          [](TableModel *m) {
              // No index is given to this constructor; it comes from the main cell. At 2, 4 a sort
              // along Axis::Column takes the row, 2. As a selection is passed here, the line also
              // has ranges.
              m->setSelection(RangeVector { mainCellAt(2, 4) }, true, true);
              return new SortCommand(m, m->selection, true, Axis::Column, SortType::Ascending);
          },
          "zb.sort_by_row(2, sort_type='ascending_sort', ranges=zb.Range(2, 4))" },
        { "ChangeSelectionCommand",
          [](TableModel *m) {
              // The new selection comes first and the old one second, in the constructor as in the
              // call.
              return new ChangeSelectionCommand(m, { Range(1, 2, 1) }, { wholeRow(4) });
          },
          "zb.set_selection(zb.Range(1, 2), old_selection=zb.Range(4, zb.RangeType.ROW))" },
    };
    return rows;
}

} // namespace

// Qt Test runs all slots on one object in the order they are declared, which is what lets the
// slots share the member python.
class TestMacroOperations : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void operations_data();
    void operations();
    void cellWrites_data();
    void cellWrites();
    void filterTypes();
    void undoRecords_data();
    void undoRecords();
    // Must stay the last slot: it runs what the slots above have gathered, and lines added after
    // it would never reach Python.
    void pythonReadsTheLines();

private:
    void addTable();
    // Filled by operations(), which cellWrites() also uses, and by undoRecords(). It is not
    // cleared between rows.
    MacroPythonCheck python;
};

// Rows 2 and 3 as whole rows; R in the texts below.
#define RANGES R"("ranges": [{"type": "row", "row": 2, "row_stop": 3}])"
// The single record entry with row 2 and row_stop 3 becomes two ranges, one per row. In the tables
// this macro needs a blank between it and the next quote; written directly against the quote, R
// would start a raw string literal instead.
#define R "zb.RangeList([zb.Range(2, zb.RangeType.ROW), zb.Range(3, zb.RangeType.ROW)])"
// No zb.Range can be written for the type sheet. Rows with this entry show that one such element
// sends the entire record to record_operation.
#define BAD_RANGES R"("ranges": [{"type": "sheet"}])"

// Both data functions need the same two column names, because cellWrites() fetches its data
// through operations().
void TestMacroOperations::addTable()
{
    QTest::addColumn<QJsonObject>("operation");
    QTest::addColumn<QString>("expected");
}

// The rows follow a few rules. A record with a known word becomes its own zb call with default
// arguments left out; a record that such a call cannot express, or whose word is unknown, becomes
// record_operation with all its keys; a record without a usable word gives an empty text. A
// missing change_selection counts as the default.
void TestMacroOperations::operations_data()
{
    addTable();
    QTest::newRow("blanks around the word") << record(
        R"({"op": " sort ", "sort_data": {"axis": "vertical", "type": "ascending", "index": 1}})")
                                            << "zb.sort_by_col(1, sort_type='ascending_sort')";
    // Blanks around the word are dropped, but its case counts: Sort is unknown and goes out
    // unchanged in the generic form.
    QTest::newRow("a capital letter is another word")
        << record(R"({"op": "Sort", "sort_data": {"index": 1}})")
        << "zb.record_operation('Sort', sort_data={'index': 1})";
    QTest::newRow("set_write_bom is generic")
        << record(R"({"op": "set_write_bom", "write_bom": true, "change_selection": true})")
        << "zb.record_operation('set_write_bom', change_selection=True, write_bom=True)";
    QTest::newRow("resize_rows_cols is generic")
        << record(R"({"op": "resize_rows_cols", "sizes": [20], "indexes": [1]})")
        << "zb.record_operation('resize_rows_cols', indexes=[1], sizes=[20])";
    // The word moves to the front as a positional argument, and the other keys follow in ascending
    // order whatever their order in the record.
    QTest::newRow("generic keys ascending")
        << record(R"({"op": "w", "b": 2, "a": true})") << "zb.record_operation('w', a=True, b=2)";
    // The word has to be a string. A number gives no line at all, just as a record without op
    // does.
    QTest::newRow("a number as the word") << record(R"({"op": 3, "a": 1})") << QString();
    QTest::newRow("no word") << record(R"({"a": 1})") << QString();
    QTest::newRow("move_rows_to") << record(
        R"({"op": "move_rows_to", "row_index": 7, "change_selection": true, )" RANGES
        "}") << "zb.move_rows(from_rows=" R ", to_row=zb.Range(7, zb.RangeType.ROW))";
    QTest::newRow("move_rows_to without change of selection")
        << record(R"({"op": "move_rows_to", "row_index": 7, "change_selection": false, )" RANGES
                  "}")
        << "zb.move_rows(from_rows=" R
           ", to_row=zb.Range(7, zb.RangeType.ROW), change_selection=False)";
    // Without ranges the from_cols argument is left out and the remaining ones are still written.
    QTest::newRow("move_cols_to") << record(R"({"op": "move_cols_to", "col_index": 0})")
                                  << "zb.move_cols(to_col=zb.Range(0, zb.RangeType.COLUMN))";
    QTest::newRow("move_rows_by without delta")
        << record(R"({"op": "move_rows_by", )" RANGES "}") << "zb.move_rows(from_rows=" R ")";
    // A null delta is not the same as a missing one: null is written as None, while the row above
    // has no delta at all.
    QTest::newRow("move_rows_by with a null delta")
        << record(R"({"op": "move_rows_by", "delta": null, )" RANGES "}")
        << "zb.move_rows(from_rows=" R ", delta=None)";
    QTest::newRow("move_cols_by") << record(R"({"op": "move_cols_by", "delta": -2})")
                                  << "zb.move_cols(delta=-2)";
    QTest::newRow("duplicate_rows once before")
        << record(R"({"op": "duplicate_rows", "count": 1, "before": true, )" RANGES "}")
        << "zb.duplicate_rows(from_rows=" R ", delta=0)";
    QTest::newRow("duplicate_rows three times after")
        << record(R"({"op": "duplicate_rows", "count": 3, "before": false, )" RANGES "}")
        << "zb.duplicate_rows(from_rows=" R ", count=3, delta=1)";
    // A count that is no whole number is ignored, not rounded. The missing before counts as true,
    // hence delta=0.
    QTest::newRow("duplicate_cols with a count of 2.5")
        << record(R"({"op": "duplicate_cols", "count": 2.5})") << "zb.duplicate_cols(delta=0)";
    // A delta of zero is left out, so a move within a row names col_delta alone.
    QTest::newRow("move_cell_contents with only col_delta")
        << record(R"({"op": "move_cell_contents", "row_delta": 0, "col_delta": -2, )" RANGES "}")
        << "zb.move_cell_contents(from_range=" R ", col_delta=-2)";
    // The default is the other way round for this operation: a true change_selection is written
    // and a false one is left out.
    QTest::newRow("remove_empty_rows_cols_at_end changing the selection")
        << record(R"({"op": "remove_empty_rows_cols_at_end", "change_selection": true})")
        << "zb.remove_empty_rows_cols_at_end(change_selection=True)";
    QTest::newRow("remove_empty_rows_cols_at_end keeping the selection")
        << record(R"({"op": "remove_empty_rows_cols_at_end", "change_selection": false})")
        << "zb.remove_empty_rows_cols_at_end()";
    QTest::newRow("an unwritable range element")
        << record(R"({"op": "transpose", )" BAD_RANGES "}")
        << "zb.record_operation('transpose', ranges=[{'type': 'sheet'}])";
    // The delta alone could have been written, but a call with it and without the ranges would
    // move something else. The record is therefore kept whole.
    QTest::newRow("an unwritable range element in a move")
        << record(R"({"op": "move_rows_by", "delta": 1, )" BAD_RANGES "}")
        << "zb.record_operation('move_rows_by', delta=1, ranges=[{'type': 'sheet'}])";
    QTest::newRow("transpose without ranges")
        << record(R"({"op": "transpose"})") << "zb.edit.transpose()";
    QTest::newRow("remove_filtered_and_hidden_data")
        << record(R"({"op": "remove_filtered_and_hidden_data", "change_selection": false, )" RANGES
                  "}")
        << "zb.remove_filtered_and_hidden_data(ranges=" R ", change_selection=False)";
    QTest::newRow("duplicate_cell_contents")
        << record(R"({"op": "duplicate_cell_contents", "direction": "down", )" RANGES "}")
        << "zb.duplicate_cell_contents('down', ranges=" R ")";
    // JSON turns the two characters \t into a tab, and the writer turns the tab back into an
    // escape inside the Python literal.
    QTest::newRow("set_delimiter")
        << record(R"({"op": "set_delimiter", "delimiter": "\t"})") << R"(zb.set_delimiter('\t'))";
    QTest::newRow("set_line_ending")
        << record(R"({"op": "set_line_ending", "line_ending": "UNIX"})")
        << "zb.set_line_ending('UNIX')";
    // The text of the record is copied as it stands. UTF-8 with its dash is accepted here, while
    // the undo command above writes UTF16LE.
    QTest::newRow("set_encoding") << record(R"({"op": "set_encoding", "encoding": "UTF-8"})")
                                  << "zb.set_encoding('UTF-8')";
    QTest::newRow("set_parsing_standard")
        << record(R"({"op": "set_parsing_standard", "parsing_standard": "RFC"})")
        << "zb.set_parsing_standard('RFC')";
    // The explicit list of rows has no place in zb.set_hidden_rows, so its presence forces the
    // generic form. The ranges then stay raw dicts with their row_stop.
    QTest::newRow("set_hidden_rows with its rows")
        << record(R"({"op": "set_hidden_rows", "rows": [1, 2], )" RANGES "}")
        << "zb.record_operation('set_hidden_rows', ranges=[{'row': 2, 'row_stop': 3, 'type': "
           "'row'}], rows=[1, 2])";
    QTest::newRow("set_hidden_rows without rows")
        << record(R"({"op": "set_hidden_rows", )" RANGES "}") << "zb.set_hidden_rows(" R ")";
    // With neither a list nor ranges, the named call is still used, and it carries only the
    // keyword that differs from its default.
    QTest::newRow("set_hidden_cols without anything")
        << record(R"({"op": "set_hidden_cols", "change_selection": false})")
        << "zb.set_hidden_cols(change_selection=False)";
    QTest::newRow("set_hidden_disabled_cols with its blocks")
        << record(R"({"op": "set_hidden_disabled_cols", "blocks": [[1, 2]]})")
        << "zb.record_operation('set_hidden_disabled_cols', blocks=[[1, 2]])";
    QTest::newRow("set_hidden_disabled_rows without blocks")
        << record(R"({"op": "set_hidden_disabled_rows", )" RANGES "}")
        << "zb.set_hidden_disabled_rows(" R ")";
    QTest::newRow("descending horizontal sort") << record(
        R"({"op": "sort", "change_selection": true, "sort_data": {"axis": "horizontal", "type": "descending", "index": 3}})")
                                                << "zb.sort_by_row(3, sort_type='descending_sort')";
    // Only ascending and descending get the ending _sort. Another word is passed on unchanged, and
    // index 0 is written like any other.
    QTest::newRow("sort of another type word with ranges") << record(
        R"({"op": "sort", "sort_data": {"axis": "vertical", "type": "natural", "index": 0}, )" RANGES
        "}") << "zb.sort_by_col(0, sort_type='natural', ranges=" R ")";
    QTest::newRow("both-axes sort keeps its data") << record(
        R"({"op": "sort", "sort_data": {"axis": "both_axes", "type": "ascending", "index": 2}})")
                                                   << "zb.record_operation('sort', "
                                                      "sort_data={'axis': 'both_axes', 'index': 2, "
                                                      "'type': "
                                                      "'ascending'})";
    // Without sort_data there is neither an axis nor an index to build a named call from.
    QTest::newRow("sort without sort data")
        << record(R"({"op": "sort"})") << "zb.record_operation('sort')";
    // An empty filter list means clearing the filters and is written in the generic form;
    // zb.apply_filters appears when there is at least one filter.
    QTest::newRow("apply_filters empty") << record(R"({"op": "apply_filters", "filters": []})")
                                         << "zb.record_operation('apply_filters', filters=[])";
    QTest::newRow("apply_filters with a phrase filter") << record(
        R"({"op": "apply_filters", "filters": [{"type": "phrase", "filter_str": "a", "enabled": true}], "change_selection": false})")
                                                        << "zb.apply_filters(filters=[{'enabled': "
                                                           "True, 'filter_str': 'a', 'type': "
                                                           "'phrase_filter'}], "
                                                           "change_selection=False)";
    // The false change_selection in the record does not appear in the call, unlike in the other
    // operations. The old selection and the main cell are turned into ranges of their own.
    QTest::newRow("set_selection with old selection and main cell") << record(
        R"({"op": "set_selection", "selection": [{"row": 1, "col": 1}], "old_selection": [{"type": "column", "col": 4}], "main_cell": {"row": 1, "col": 1}, "change_selection": false})")
                                                                    << "zb.set_selection(zb.Range("
                                                                       "1, 1), "
                                                                       "old_selection=zb.Range(4, "
                                                                       "zb.RangeType.COLUMN), "
                                                                       "main_cell=zb.Range(1, 1))";
    QTest::newRow("set_selection without old selection")
        << record(R"({"op": "set_selection", "selection": [{"row": 1, "col": 1}]})")
        << "zb.set_selection(zb.Range(1, 1))";
    // The main cell must come down to a single range. Rows 1 to 2 give two, so the record is
    // passed on as it is.
    QTest::newRow("set_selection whose main cell gives two texts") << record(
        R"({"op": "set_selection", "selection": [{"row": 1, "col": 1}], "main_cell": {"type": "row", "row": 1, "row_stop": 2}})")
                                                                   << "zb.record_operation('set_"
                                                                      "selection', "
                                                                      "main_cell={'row': 1, "
                                                                      "'row_stop': 2, 'type': "
                                                                      "'row'}, selection=[{'col': "
                                                                      "1, 'row': 1}])";
    // An insert_cols in the record is dropped for the vertical split. The empty indexes list is
    // written, because the key is present.
    QTest::newRow("split_cells_vertically never writes insert_cols") << record(
        R"({"op": "split_cells_vertically", "delimiter": ",", "indexes": [], "insert_cols": true})")
                                                                     << "zb.split_cells_vertically("
                                                                        "delimiter=',', "
                                                                        "indexes=[])";
    QTest::newRow("split_cells_horizontally writes insert_cols") << record(
        R"({"op": "split_cells_horizontally", "delimiter": ",", "indexes": [2], "insert_cols": false, )" RANGES
        "}")
                                                                 << "zb.split_cells_horizontally("
                                                                    "ranges=" R
                                                                    ", delimiter=',', indexes=[2], "
                                                                    "insert_cols=False)";
    QTest::newRow("insert with neither index array nor ranges")
        << record(R"({"op": "insert_rows", "count": 3})") << "zb.insert_rows(count=3)";
    QTest::newRow("insert columns after") << record(
        R"({"op": "insert_cols", "count": 2, "before": false, "ranges": [{"type": "column", "col": 3}]})")
                                          << "zb.insert_cols(zb.Range(3, zb.RangeType.COLUMN), "
                                             "count=2, before=False)";
    // The index array wins over the ranges: the record has rows 2 and 3 as ranges and row 4 in the
    // array, and the line names row 4 alone.
    QTest::newRow("remove rows by index array")
        << record(R"({"op": "remove_rows", "rows": [4], "change_selection": false, )" RANGES "}")
        << "zb.remove_rows(zb.Range(4, zb.RangeType.ROW), change_selection=False)";
    // An empty array still counts as given and leads to an empty RangeList. Leaving the argument
    // out instead would turn it into a call without a target.
    QTest::newRow("remove cols by an empty index array")
        << record(R"({"op": "remove_cols", "cols": []})") << "zb.remove_cols(zb.RangeList([]))";
    // One element that is no number spoils the array, so row 4 is not removed on its own; the
    // complete record goes out in the generic form.
    QTest::newRow("remove rows whose index array holds a string")
        << record(R"({"op": "remove_rows", "rows": [4, "x"]})")
        << "zb.record_operation('remove_rows', rows=[4, 'x'])";
    // Compounds are flattened in order. The 5 is no object and is skipped, and the inner compound
    // adds its two lines to the outer one, which makes three lines.
    QTest::newRow("compound of three") << record(
        R"({"op": "compound", "operations": [{"op": "transpose"}, 5, {"op": "compound", "operations": [{"op": "insert_rows", "count": 2}, {"op": "w"}]}]})")
                                       << "zb.edit.transpose()\nzb.insert_rows(count=2)\nzb.record_"
                                          "operation('w')";
    // Parts that give no text leave no blank lines behind. When none gives any, the whole compound
    // is empty.
    QTest::newRow("compound of blank parts") << record(
        R"({"op": "compound", "operations": [{"op": 1}, {"op": "compound", "operations": []}]})")
                                             << QString();
}

// QCOMPARE returns from the function when the texts differ, so a wrong line is not passed on to
// the Python run.
void TestMacroOperations::operations()
{
    QFETCH(QJsonObject, operation);
    QFETCH(QString, expected);
    QCOMPARE(macroCodeForOperation(operation), expected);
    if (!expected.isEmpty())
        python.addLine(expected);
}

// Later writes to a cell replace earlier ones, but the cell keeps its first place in the order. If
// the cells left share one value and fill their bounding block completely, one set_range is
// written, otherwise set_cells lists them. An empty, missing or incomplete cell list goes out in
// the generic form.
void TestMacroOperations::cellWrites_data()
{
    addTable();
    QTest::newRow("no cells") << record(R"({"op": "set_cells", "cells": []})")
                              << "zb.record_operation('set_cells', cells=[])";
    QTest::newRow("cells missing")
        << record(R"({"op": "set_cells"})") << "zb.record_operation('set_cells')";
    // The second cell has no value. Writing the first alone would lose part of the record, so
    // neither is turned into a zb.Cell.
    QTest::newRow("one cell misses its value") << record(
        R"({"op": "set_cells", "cells": [{"row": 0, "col": 0, "value": 1}, {"row": 0, "col": 1}]})")
                                               << "zb.record_operation('set_cells', cells=[{'col': "
                                                  "0, 'row': 0, 'value': 1}, {'col': 1, "
                                                  "'row': 0}])";
    QTest::newRow("x at 2, 5") << record(
        R"({"op": "set_cells", "change_selection": true, "cells": [{"row": 2, "col": 5, "value": "x"}]})")
                               << "zb.set_range(zb.Range(2, 5), 'x')";
    QTest::newRow("x at 2, 5 keeping the selection") << record(
        R"({"op": "set_cells", "change_selection": false, "cells": [{"row": 2, "col": 5, "value": "x"}]})")
                                                     << "zb.set_range(zb.Range(2, 5), 'x', "
                                                        "change_selection=False)";
    QTest::newRow("a then b in one cell") << record(
        R"({"op": "set_cells", "cells": [{"row": 1, "col": 1, "value": "a"}, {"row": 1, "col": 1, "value": "b"}]})")
                                          << "zb.set_range(zb.Range(1, 1), 'b')";
    // The cells span rows 1 to 2 and columns 1 to 3, and 2 times 3 is 6, the number of cells
    // given. The block is full although the cells arrive out of order.
    QTest::newRow("six empty cells as one block") << record(
        R"({"op": "set_cells", "cells": [{"row": 2, "col": 3, "value": ""}, {"row": 1, "col": 1, "value": ""}, {"row": 1, "col": 2, "value": ""}, {"row": 1, "col": 3, "value": ""}, {"row": 2, "col": 1, "value": ""}, {"row": 2, "col": 2, "value": ""}]})")
                                                  << "zb.set_range(zb.Range(1, 1, 2, 3), '')";
    // The bounding block is one row by three columns but holds two cells; a set_range over it
    // would also overwrite 0, 1.
    QTest::newRow("0, 0 and 0, 2 do not fill their block") << record(
        R"({"op": "set_cells", "cells": [{"row": 0, "col": 0, "value": true}, {"row": 0, "col": 2, "value": true}]})")
                                                           << "zb.set_cells([zb.Cell(0, 0, True), "
                                                              "zb.Cell(0, 2, True)])";
    // The number 1 and the text '1' count as different values, so the cells cannot be merged into
    // one range.
    QTest::newRow("1 against '1'") << record(
        R"({"op": "set_cells", "cells": [{"row": 0, "col": 0, "value": 1}, {"row": 0, "col": 1, "value": "1"}]})")
                                   << "zb.set_cells([zb.Cell(0, 0, 1), zb.Cell(0, 1, '1')])";
    // Cell 5, 1 is written twice. It stays in first place and takes the later value z, so the 1.5
    // disappears. A null value becomes None.
    QTest::newRow("first-appearance order") << record(
        R"({"op": "set_cells", "change_selection": false, "cells": [{"row": 5, "col": 1, "value": 1.5}, {"row": 0, "col": 0, "value": null}, {"row": 5, "col": 1, "value": "z"}]})")
                                            << "zb.set_cells([zb.Cell(5, 1, 'z'), zb.Cell(0, 0, "
                                               "None)], change_selection=False)";
    // The comparison of values comes after the overwriting: b is replaced by a first, and then
    // both cells are equal and fill their block.
    QTest::newRow("a differing value overwritten leaves a uniform block") << record(
        R"({"op": "set_cells", "cells": [{"row": 0, "col": 0, "value": "a"}, {"row": 0, "col": 1, "value": "b"}, {"row": 0, "col": 1, "value": "a"}]})")
                                                                          << "zb.set_range(zb."
                                                                             "Range(0, 0, 0, 1), "
                                                                             "'a')";
    QTest::newRow("a uniform block written out of order") << record(
        R"({"op": "set_cells", "cells": [{"row": 1, "col": 1, "value": 0}, {"row": 0, "col": 1, "value": 0}, {"row": 1, "col": 0, "value": 0}, {"row": 0, "col": 0, "value": 0}]})")
                                                          << "zb.set_range(zb.Range(0, 0, 1, 1), "
                                                             "0)";
    // Row and column must not be mixed up between 0, 1 and 1, 0. Their bounding block has four
    // cells and two are given, so the equal values do not lead to set_range.
    QTest::newRow("far rows keep their own keys") << record(
        R"({"op": "set_cells", "cells": [{"row": 0, "col": 1, "value": 0}, {"row": 1, "col": 0, "value": 0}]})")
                                                  << "zb.set_cells([zb.Cell(0, 1, 0), zb.Cell(1, "
                                                     "0, 0)])";
}

// A slot of its own exists so that Qt Test finds cellWrites_data() by name. QFETCH inside
// operations() reads from the row that is running, so the call works on this table.
void TestMacroOperations::cellWrites()
{
    operations();
}

// Only the exact lower-case words are replaced. Phrase with a capital stays as it is, and an
// element that is no object, the 4, keeps its place in the array.
void TestMacroOperations::filterTypes()
{
    const QJsonArray filters
        = QJsonDocument::fromJson(
              R"([{"type": "phrase"}, {"type": "explicit_index"}, {"type": "Phrase"}, 4])")
              .array();
    const QJsonArray expected
        = QJsonDocument::fromJson(
              R"([{"type": "phrase_filter"}, {"type": "explicit_index_filter"}, {"type": "Phrase"}, 4])")
              .array();
    QCOMPARE(normalizeFilterTypes(filters), expected);
}

// The rows carry just a position in roundTrips(), since a std::function would first have to be
// made known to the meta-type system to serve as test data.
void TestMacroOperations::undoRecords_data()
{
    QTest::addColumn<int>("row");
    for (std::size_t at = 0; at < roundTrips().size(); ++at)
        QTest::newRow(roundTrips()[at].name) << int(at);
}

// Takes a real command through the whole path: load a grid, build the command, ask for its record
// and write the line. This ties the keys that toJson() gives to the keys that
// macroCodeForOperation() reads, which the handwritten records cannot do.
void TestMacroOperations::undoRecords()
{
    QFETCH(int, row);
    const RoundTrip &trip = roundTrips()[std::size_t(row)];
    // Every row gets its own fixture and model, so a selection set by one maker does not reach the
    // next row.
    UndoFixture fixture;
    TableModel model(true);
    UndoFixture::load(model, fixture.write(QStringLiteral("ten.csv"), UndoFixture::gridCsv(10, 6)));
    // Declared after the model, so it is destroyed before it; the command was built on a pointer
    // to that model.
    const std::unique_ptr<TableUndoCommand> command(trip.make(&model));
    const QString line = macroCodeForOperation(command->toJson());
    QCOMPARE(line, QString::fromUtf8(trip.expected));
    // Reached only when the text matched. An entry may hold several calls separated by line
    // breaks, which run() puts into the script unchanged.
    python.addLine(line);
}

// The lines share one script and one interpreter, so the first one that raises ends the run and
// the message names that one alone. When this slot is run by itself, no lines have been gathered
// and the script does little more than import zb.
void TestMacroOperations::pythonReadsTheLines()
{
    const QString failure = python.run();
    QVERIFY2(failure.isEmpty(), qPrintable(failure));
}

// The sort command builds its progress dialog, which needs the widget application.
QTEST_MAIN(TestMacroOperations)
#include "tst_macro_operations.moc"
