/*
 * Links the column comparison window to the open tables: it loads files for side A or B, turns the
 * window's requests into undoable table commands, and records those steps so that they can be
 * taken back. Requests carry a side flag and a list of values, which are matched to rows through
 * the normalized key text and the configuration of the last run. For each side the main window
 * keeps a guarded table pointer, a connection and a base undo index. A map holds the last seen
 * undo index by table, and a log holds one entry per step, newest last. Closing the comparison
 * window resets all of this.
 */
#include "mainwindow/mainwindow.h"

#include "columntools/comparecolumnswindow.h"
#include "core/fileextension.h"
#include "core/utilities_appinfo.h"
#include "core/utilities_detection.h"
#include "core/utilities_fileparams.h"
#include "panes/paneview.h"
#include "table/model/tablemodel.h"
#include "table/undo/insertcolscommand.h"
#include "table/undo/insertrowscommand.h"
#include "table/undo/removerowscommand.h"
#include "table/undo/setmodeldatacommand.h"
#include "table/view/tableview.h"
#include "ui/theme.h"
#include "ui/windowtitlebarcolor.h"

#include <QHash>
#include <QSet>
#include <QUndoStack>

#include <algorithm>

namespace {

// An invalid QVariant converts to an empty string, so a cell without data and a cell with empty
// text give the same key.
QString cellText(const TableModel *model, int row, int col)
{
    return model->data(model->index(row, col)).toString();
}

// Position and text travel together in one Range, so a whole batch of cells can be given to a
// single SetModelDataCommand.
Range cellWithValue(int row, int col, const QString &value)
{
    Range cell(row, col, 1);
    cell.value = value;
    return cell;
}

// Normalised key text to the last data row that holds it.
QHash<QString, int> indexByKey(const TableModel *model, const CompareColumnsConfig &config,
                               int headerRows, int keyColumn)
{
    // QHash::insert replaces an existing entry, which is why the last row wins: if rows 3 and 7
    // normalize to the same key, the index gives 7. A negative header count is treated as 0.
    QHash<QString, int> index;
    for (int row = std::max(0, headerRows); row < model->getVisibleRowCount(); ++row)
        index.insert(config.normalized(cellText(model, row, keyColumn)), row);
    return index;
}

// From column to "to" column, over the "from" columns in order but the key column; a matched
// name is mapped when mapMatches, a missing one appended to toNames when addMissing.
QList<QPair<int, int>> columnMap(const QStringList &fromNames, int fromKey, QStringList &toNames,
                                 int toKey, bool mapMatches, bool addMissing)
{
    // With from names id, name, city (key 0) and to names name, id (key 1) and both flags set,
    // name gives the pair {1, 0}. City is missing, so it is appended as column 2 and gives {2, 2}.
    QList<QPair<int, int>> map;
    for (int from = 0; from < fromNames.size(); ++from) {
        if (from == fromKey)
            continue;
        int match = -1;
        // The search also covers names appended earlier in this loop, so a missing name that
        // occurs twice among the from columns is appended once.
        for (int to = 0; to < toNames.size(); ++to) {
            // The key column is never a match, so a merge cannot overwrite key cells. The first
            // column with the same name wins.
            if (to != toKey && toNames.at(to) == fromNames.at(from)) {
                match = to;
                break;
            }
        }
        if (match >= 0) {
            // A matched name with mapMatches off yields no pair and does not fall through to the
            // branch that adds a column.
            if (mapMatches)
                map.append({ from, match });
        } else if (addMissing) {
            toNames.append(fromNames.at(from));
            map.append({ from, int(toNames.size()) - 1 });
        }
    }
    return map;
}

// The compound step's new columns after the last visible one, with their names in row 0.
void addNewColumns(TableUndoCommand *compound, TableModel *model, const QStringList &toNames,
                   int oldCount)
{
    // Relies on columnMap having grown toNames past oldCount. With 3 old columns and 5 names, two
    // columns go in after column 2 and get their names at columns 3 and 4.
    const int added = int(toNames.size()) - oldCount;
    if (added <= 0)
        return;
    // Built with the compound as parent, so the command becomes part of that one undo step. The
    // insertion must be created before the names, since the names are written into the columns it
    // makes.
    new InsertColsCommand(model, RangeVector { Range(oldCount - 1, RangeType::Column, 1) }, added,
                          false, false, compound);
    RangeVector names;
    for (int col = oldCount; col < toNames.size(); ++col)
        names.push_back(cellWithValue(0, col, toNames.at(col)));
    new SetModelDataCommand(model, names, false, false, compound);
}

} // namespace

CompareColumnsWindow *MainWindow::currentCompareColumnsWindow() const
{
    return compareColumnsWindow;
}

// Null when no table is active.
TableModel *MainWindow::compareActiveTable() const
{
    const TableView *view = activeTable();
    return view ? view->tableModel() : nullptr;
}

QList<TableModel *> MainWindow::compareOpenTables() const
{
    QList<TableModel *> models;
    for (const TableView *view : getAllTableViews()) {
        if (view && view->tableModel())
            models.append(view->tableModel());
    }
    return models;
}

void MainWindow::openCompareColumnsWindow()
{
    // There is one comparison window at a time; a second request brings the existing one to the
    // front and keeps its state.
    if (compareColumnsWindow) {
        compareColumnsWindow->show();
        compareColumnsWindow->raise();
        compareColumnsWindow->activateWindow();
        return;
    }
    const QStringList openPaths = openTablePaths();
    const QStringList folderFiles = sideBarFolderFiles();
    TableView *active = activeTable();
    // Stays empty when there is no active table or it has no model.
    const QString activePath = active && active->tableModel() ? active->tableModel()->filePath()
                                                             : QString();
    auto *window = new CompareColumnsWindow(settings, QString(), fileExtensions, openPaths,
                                            recentFiles, folderFiles, activePath, this);
    // Closing therefore destroys the window, and the destroyed signal connected below runs the
    // slot that clears the pointer and the records. Without that, the next request would work on a
    // deleted window.
    window->setAttribute(Qt::WA_DeleteOnClose);
    compareColumnsWindow = window;
    window->resize(1200, 900);
    const QPoint corner = mapToGlobal(QPoint(0, 0));
    // Centres on the main window by half the difference in size. A main window 1600 wide at x 100
    // gives 100 + (1600 - 1200) / 2 = 300; a smaller main window gives a negative offset, so the
    // overhang is equal on both sides.
    window->move(corner.x() + (width() - window->width()) / 2,
                 corner.y() + (height() - window->height()) / 2);
    window->show();
    setWindowTitleBarColor(window, settings.theme().color(QStringLiteral("Background1Color")));
    // These connections are matched by signature text at run time, so a changed parameter list in
    // a signal or slot still compiles but the connection fails with a warning.
    connect(window, SIGNAL(destroyed()), this, SLOT(onCompareColumnsWindowClosed()));
    connect(window, SIGNAL(removeRowsRequestedSignal(bool,QStringList)), this,
            SLOT(onCompareColumnsRemoveRows(bool,QStringList)));
    connect(window, SIGNAL(selectCellsRequestedSignal(bool,QStringList)), this,
            SLOT(onCompareColumnsSelectCells(bool,QStringList)));
    connect(window, SIGNAL(addValuesRequestedSignal(bool,QStringList,bool,bool)), this,
            SLOT(onCompareColumnsAddValues(bool,QStringList,bool,bool)));
    connect(window, SIGNAL(mergeColumnsRequestedSignal(bool,QStringList,bool)), this,
            SLOT(onCompareColumnsMergeColumns(bool,QStringList,bool)));
    connect(window, SIGNAL(openFileRequestedSignal(bool,QString,int)), this,
            SLOT(onCompareColumnsOpenFile(bool,QString,int)));
    connect(window,
            SIGNAL(reloadFileRequestedSignal(bool,QString,QString,EncodingType,ParsingStandard,int)),
            this,
            SLOT(onCompareColumnsReloadFile(bool,QString,QString,EncodingType,ParsingStandard,int)));
    connect(window, SIGNAL(undoLastChangeRequestedSignal()), this,
            SLOT(onCompareColumnsUndoLastChange()));
    connect(window, SIGNAL(undoAllChangesRequestedSignal()), this,
            SLOT(onCompareColumnsUndoAllChanges()));
}

// Looks for the view by model identity first, then by path, and opens the file only if
// openIfMissing is set. Callers must expect null, for example for a source with no path whose
// model is not shown by a view.
TableView *MainWindow::getCompareColumnsTableView(const CompareColumnSource &source,
                                                  bool openIfMissing)
{
    if (source.tableModel) {
        for (TableView *view : getAllTableViews()) {
            if (view->tableModel() == source.tableModel)
                return view;
        }
    }
    if (source.filePath.isEmpty())
        return nullptr;
    if (TableView *view = findTableViewByFilePath(source.filePath))
        return view;
    return openIfMissing ? createFileTableView(source.filePath, EDIT, false) : nullptr;
}

// Binds one side to a table and takes its present undo index as the base that undoing all changes
// returns to. The view must not be null.
void MainWindow::rememberCompareSource(bool isA, TableView *view)
{
    QPointer<QObject> &table = isA ? compareTableA : compareTableB;
    QMetaObject::Connection &connection = isA ? compareConnectionA : compareConnectionB;
    const QPointer<QObject> &other = isA ? compareTableB : compareTableA;
    // Drops the link to the side's former table first; otherwise steps made there would still be
    // logged on behalf of this side.
    disconnect(connection);
    connection = {};
    table = view;
    const int index = view->undoHistory() ? view->undoHistory()->index() : 0;
    (isA ? compareBaseUndoIndexA : compareBaseUndoIndexB) = index;
    // Gives the change handler a starting index, so that the first later step shows up as a
    // difference.
    recordCompareUndoIndex(view, index);
    // With the same table on both sides one connection logs each step once.
    if (other != view && view->undoHistory()) {
        // Listens to the table's whole undo history, so edits made directly in the table are
        // logged as well as those requested by the comparison window.
        connection = connect(view->undoHistory(), &QUndoStack::indexChanged, &compareTracker,
                             [this, guarded = QPointer<TableView>(view)](int undoIndex) {
                                 if (guarded)
                                     onCompareTableUndoIndexChanged(guarded, undoIndex);
                             });
    }
}

void MainWindow::onCompareColumnsOpenFile(bool isA, const QString &path, int requestId)
{
    if (!compareColumnsWindow)
        return;
    TableView *view = nullptr;
    if (!path.isEmpty()) {
        // An already open table is reused, so its unsaved edits take part in the comparison.
        view = findTableViewByFilePath(path);
        if (!view)
            view = createFileTableView(path, EDIT, false);
    }
    if (!view || !view->tableModel()) {
        // A failed request is answered too, with a null model and the same request id.
        compareColumnsWindow->setLoadedModel(isA, nullptr, requestId);
        return;
    }
    // Must precede the button update at the end, which compares each side's undo index with the
    // base set here.
    rememberCompareSource(isA, view);
    compareColumnsWindow->trackModelLoad(isA, view->tableModel(), path, requestId);
    compareColumnsWindow->setLoadedModel(isA, view->tableModel(), requestId);
    updateCompareUndoButtons();
}

void MainWindow::onCompareColumnsReloadFile(bool isA, const QString &path,
                                            const QString &delimiter, EncodingType encoding,
                                            ParsingStandard standard, int requestId)
{
    if (!compareColumnsWindow)
        return;
    // Reloading works on a table that is already open; a path without one is answered with a null
    // model.
    TableView *view = path.isEmpty() ? nullptr : findTableViewByFilePath(path);
    TableModel *model = view ? view->tableModel() : nullptr;
    if (!model) {
        compareColumnsWindow->setLoadedModel(isA, nullptr, requestId);
        return;
    }
    const QPointer<CompareColumnsWindow> window = compareColumnsWindow;
    // Connected before the reload starts, so that a load finishing within the call is not missed.
    // The connection is single-shot, which keeps later loads from answering this request again,
    // and the guarded pointer covers a window closed in the meantime.
    const QMetaObject::Connection finished = connect(
        model, &TableModel::loadFinishedSignal, this,
        [window, isA, model, requestId] {
            if (window)
                window->setLoadedModel(isA, model, requestId);
        },
        Qt::SingleShotConnection);
    QString resolved = delimiter;
    if (resolved.isEmpty() || resolved == QLatin1String("(auto)")) {
        // A compressed file cannot be sniffed; its inner extension decides.
        resolved = path.endsWith(QLatin1String(".gz"), Qt::CaseInsensitive)
            ? Utilities::defaultDelimiterForExtension(
                effectiveFileExtension(path, QStringLiteral("csv")))
            : Utilities::detectDelimiter(path);
    }
    // The last fallback, for a given delimiter as well as a detected one that is not valid.
    if (!Utilities::isValidDelimiterText(resolved))
        resolved = QStringLiteral(",");
    // True leaves the answer to the finished signal.
    if (model->reloadFile(resolved, encoding, standard)) {
        compareColumnsWindow->trackModelLoad(isA, model, path, requestId);
        return;
    }
    // The reload did not start, so the pending connection is removed and the model is reported as
    // it stands. Left in place, it would fire on some later load with this old request id.
    disconnect(finished);
    compareColumnsWindow->setLoadedModel(isA, model, requestId);
}

// Finds or opens the source's table and makes it active, then checks that the compared column
// still exists. With 3 visible columns, column 2 passes and column 3 gives null, so callers may
// use source.column without a further check.
TableView *MainWindow::compareActionTable(const CompareColumnSource &source)
{
    TableView *view = getCompareColumnsTableView(source, true);
    if (!view || !view->tableModel())
        return nullptr;
    setActiveTable(view);
    const int columns = view->tableModel()->getVisibleColCount();
    return source.column >= 0 && source.column < columns ? view : nullptr;
}

// Returns matching rows in ascending order, below the header rows. Unlike indexByKey it keeps
// duplicates: one value can select several rows.
std::vector<int> MainWindow::compareMatchingRows(TableView *view, const CompareColumnsConfig &config,
                                                 bool isA, const QStringList &values) const
{
    const CompareColumnSource &source = config.source(isA);
    const TableModel *model = view->tableModel();
    QSet<QString> wanted;
    for (const QString &value : values)
        wanted.insert(config.normalized(value));
    std::vector<int> rows;
    for (int row = std::max(0, source.headerRows); row < model->getVisibleRowCount(); ++row) {
        if (wanted.contains(config.normalized(cellText(model, row, source.column))))
            rows.push_back(row);
    }
    return rows;
}

void MainWindow::onCompareColumnsRemoveRows(bool fromA, const QStringList &values)
{
    if (!compareColumnsWindow || values.isEmpty())
        return;
    // The values come from the last comparison, so the columns, header rows and normalization of
    // that run are used to find them again.
    const CompareColumnsConfig config = compareColumnsWindow->lastRunConfig();
    const CompareColumnSource &source = config.source(fromA);
    TableView *view = compareActionTable(source);
    if (!view)
        return;
    TableModel *model = view->tableModel();
    const std::vector<int> matching = compareMatchingRows(view, config, fromA, values);
    if (matching.empty())
        return;
    // The matches are positions in the visible table, while the command is given raw rows, so they
    // are translated first and the header check is repeated on the raw numbers.
    std::vector<int> rows = model->getRawRows(matching);
    std::erase_if(rows, [&source](int row) { return row < source.headerRows; });
    // Sorting must come before std::unique, which removes only adjacent duplicates. With one
    // header row, raw rows 5, 0, 3, 3 become 3, 5.
    std::sort(rows.begin(), rows.end());
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    if (rows.empty())
        return;
    view->pushUndoCommand(new RemoveRowsCommand(model, model->selection, rows, true));
    trackCompareColumnsChange(view);
}

void MainWindow::onCompareColumnsSelectCells(bool inA, const QStringList &values)
{
    if (!compareColumnsWindow || values.isEmpty())
        return;
    const CompareColumnsConfig config = compareColumnsWindow->lastRunConfig();
    const CompareColumnSource &source = config.source(inA);
    TableView *view = compareActionTable(source);
    if (!view)
        return;
    TableModel *model = view->tableModel();
    RangeVector cells;
    for (int row : compareMatchingRows(view, config, inA, values))
        cells.push_back(Range(row, source.column, 1));
    if (cells.empty())
        return;
    // Valid only because of the empty check above. Selecting changes no data, so nothing is pushed
    // or tracked here.
    cells.front().hasMainCell = true;
    model->setSelection(cells, true, true);
    view->refresh();
}

void MainWindow::onCompareColumnsAddValues(bool toA, const QStringList &values, bool mergeColumns,
                                           bool addMissingColumns)
{
    if (!compareColumnsWindow || values.isEmpty())
        return;
    const CompareColumnsConfig config = compareColumnsWindow->lastRunConfig();
    const CompareColumnSource &to = config.source(toA);
    const CompareColumnSource &from = config.source(!toA);
    TableView *toView = compareActionTable(to);
    if (!toView)
        return;
    TableModel *toModel = toView->tableModel();
    // The other side is only looked up, not opened. Without it the values are still added, but
    // with no cells from its other columns.
    TableView *fromView = getCompareColumnsTableView(from, false);
    TableModel *fromModel = fromView ? fromView->tableModel() : nullptr;

    QStringList toNames = toModel->getAllColumnNames();
    // Must be read before columnMap, which may append to toNames; the difference is what tells
    // addNewColumns how many columns to insert.
    const int oldCount = int(toNames.size());
    const QStringList fromNames = fromModel ? fromModel->getAllColumnNames() : QStringList();
    const int rowsBefore = toModel->getVisibleRowCount();
    const int count = int(values.size());
    QList<QPair<int, int>> map;
    if ((mergeColumns || addMissingColumns) && fromModel && !fromNames.isEmpty())
        map = columnMap(fromNames, from.column, toNames, to.column, mergeColumns,
                        addMissingColumns);

    // Collects columns, rows and cells into one undo step. The children are created in that order
    // because the cells lie in rows and columns that the earlier children insert.
    auto *compound = new TableUndoCommand(toModel);
    compound->setText(QStringLiteral("CompareColumnsAddValues"));
    addNewColumns(compound, toModel, toNames, oldCount);
    // An empty table has no last row to insert after, so the rows go in before row 0. With 10 rows
    // and 3 values, they are inserted after row 9 and filled at rows 10, 11 and 12.
    const bool before = rowsBefore == 0;
    new InsertRowsCommand(toModel,
                          RangeVector { Range(before ? 0 : rowsBefore - 1, to.column, 1) },
                          count, before, false, compound);
    RangeVector cells;
    for (int j = 0; j < count; ++j)
        cells.push_back(cellWithValue(rowsBefore + j, to.column, values.at(j)));
    if (!map.isEmpty() && fromModel) {
        const QHash<QString, int> fromRows
            = indexByKey(fromModel, config, from.headerRows, from.column);
        for (int j = 0; j < count; ++j) {
            const auto found = fromRows.constFind(config.normalized(values.at(j)));
            // A value whose key is not found on the other side keeps only its key cell in the new
            // row.
            if (found == fromRows.constEnd())
                continue;
            for (const auto &pair : std::as_const(map))
                cells.push_back(cellWithValue(rowsBefore + j, pair.second,
                                              cellText(fromModel, found.value(), pair.first)));
        }
    }
    new SetModelDataCommand(toModel, cells, false, false, compound);
    toView->pushUndoCommand(compound);
    trackCompareColumnsChange(toView);
}

void MainWindow::onCompareColumnsMergeColumns(bool fromAToB, const QStringList &values,
                                              bool addMissingColumns)
{
    if (!compareColumnsWindow || values.isEmpty())
        return;
    const CompareColumnsConfig config = compareColumnsWindow->lastRunConfig();
    const CompareColumnSource &from = config.source(fromAToB);
    const CompareColumnSource &to = config.source(!fromAToB);
    // Neither table is opened here: a merge needs both sides present, since it copies between
    // existing rows.
    TableView *fromView = getCompareColumnsTableView(from, false);
    TableView *toView = getCompareColumnsTableView(to, false);
    if (!fromView || !toView || !fromView->tableModel() || !toView->tableModel())
        return;
    TableModel *fromModel = fromView->tableModel();
    TableModel *toModel = toView->tableModel();
    QStringList toNames = toModel->getAllColumnNames();
    const int oldCount = int(toNames.size());
    const QList<QPair<int, int>> map = columnMap(fromModel->getAllColumnNames(), from.column,
                                                 toNames, to.column, true, addMissingColumns);
    // Leaves before the compound is allocated and before the active table changes.
    if (map.isEmpty())
        return;
    setActiveTable(toView);
    auto *compound = new TableUndoCommand(toModel);
    compound->setText(QStringLiteral("CompareColumnsMergeColumns"));
    addNewColumns(compound, toModel, toNames, oldCount);
    const QHash<QString, int> fromRows
        = indexByKey(fromModel, config, from.headerRows, from.column);
    const QHash<QString, int> toRows = indexByKey(toModel, config, to.headerRows, to.column);
    RangeVector cells;
    for (const QString &value : values) {
        const QString key = config.normalized(value);
        const auto fromRow = fromRows.constFind(key);
        const auto toRow = toRows.constFind(key);
        // Only keys present on both sides are merged. As indexByKey keeps one row per key, a
        // duplicated key is read from, and written to, its last row.
        if (fromRow == fromRows.constEnd() || toRow == toRows.constEnd())
            continue;
        for (const auto &pair : map)
            cells.push_back(
                cellWithValue(toRow.value(), pair.second, cellText(fromModel, fromRow.value(), pair.first)));
    }
    if (!cells.empty()) {
        // Cells of the new columns hold nothing yet; the others keep what undo restores.
        RangeVector existing;
        RangeVector added;
        for (Range &cell : cells)
            (cell.startCol < oldCount ? existing : added).push_back(cell);
        // Runs before the push, while the model still holds the old contents and the new columns
        // do not exist yet. With 4 old columns, cells in columns 0 to 3 are passed and those from
        // column 4 on are left out.
        toModel->populateModelRanges(existing, false, true);
        RangeVector all = existing;
        all.insert(all.end(), added.begin(), added.end());
        new SetModelDataCommand(toModel, all, false, false, compound);
    } else if (toNames.size() == oldCount) {
        delete compound;
        return;
    }
    toView->pushUndoCommand(compound);
    trackCompareColumnsChange(toView);
}

// Called right after a push, for tables that may not be bound to a side, such as one opened just
// for the action.
void MainWindow::trackCompareColumnsChange(TableView *view)
{
    QUndoStack *stack = view ? view->undoHistory() : nullptr;
    if (!stack)
        return;
    const int index = stack->index();
    // An unknown table is recorded one step back so that the push counts: at index 5 it stores 4,
    // and the handler then logs one step. For a table whose signal was already handled the indexes
    // agree and only the buttons are updated.
    if (!compareUndoIndexByTable.contains(view))
        recordCompareUndoIndex(view, std::max(0, index - 1));
    onCompareTableUndoIndexChanged(view, index);
}

void MainWindow::recordCompareUndoIndex(TableView *view, int index)
{
    if (!compareUndoIndexByTable.contains(view)) {
        // Keyed by address: a table created later at the same place must not inherit the
        // entries. The tracker as context keeps the window's own teardown out of it.
        connect(view, &QObject::destroyed, &compareTracker,
                [this, view] { removeTableFromCompareColumns(view); });
    }
    compareUndoIndexByTable.insert(view, index);
}

void MainWindow::removeTableFromCompareColumns(TableView *view)
{
    if (!view)
        return;
    // While a table's destruction is announced its guarded pointer already reads null, so a
    // side whose table is gone is dropped as well.
    const auto dropSide
        = [view](QPointer<QObject> &table, QMetaObject::Connection &connection, int &base) {
              // A side that still points to another living table is left alone.
              if (!table.isNull() && table != view)
                  return;
              disconnect(connection);
              connection = {};
              table = nullptr;
              base = 0;
          };
    dropSide(compareTableA, compareConnectionA, compareBaseUndoIndexA);
    dropSide(compareTableB, compareConnectionB, compareBaseUndoIndexB);
    // Removing the entry and its destroyed connection together keeps the rule that a table has the
    // connection exactly while it is in the map.
    if (compareUndoIndexByTable.remove(view))
        disconnect(view, &QObject::destroyed, &compareTracker, nullptr);
    // Drops all the table's entries, because the undo slot dereferences whatever the log holds.
    std::erase(compareChangeLog, view);
    updateCompareUndoButtons();
}

void MainWindow::onCompareTableUndoIndexChanged(TableView *view, int index)
{
    // Set while the undo slots below move the index themselves; they update the map and the log on
    // their own.
    if (compareTrackingSuspended)
        return;
    const auto found = compareUndoIndexByTable.find(view);
    if (found != compareUndoIndexByTable.end() && found.value() != index) {
        const int before = found.value();
        // One entry per step: going from 3 to 5 appends the table twice. A redo also raises the
        // index and is logged as a new step at the end.
        if (index > before) {
            for (int step = before; step < index; ++step)
                compareChangeLog.push_back(view);
        } else {
            // Removes the table's newest entry for each step undone and keeps the order of the
            // rest. If the log is X, Y, X and X goes back one step, X, Y remains. Steps from
            // before tracking began have no entry, so a failed search is skipped.
            for (int step = index; step < before; ++step) {
                const auto last = std::find(compareChangeLog.rbegin(), compareChangeLog.rend(), view);
                // A reverse iterator's base points one element further on, hence the std::next
                // before converting it for erase.
                if (last != compareChangeLog.rend())
                    compareChangeLog.erase(std::next(last).base());
            }
        }
        found.value() = index;
        if (compareColumnsWindow)
            compareColumnsWindow->refreshSourcesAndCompare();
    }
    updateCompareUndoButtons();
}

void MainWindow::onCompareColumnsUndoLastChange()
{
    if (compareChangeLog.empty())
        return;
    // Without this, the undo would reach the change handler, which would remove a second entry for
    // the step popped below.
    compareTrackingSuspended = true;
    TableView *view = compareChangeLog.back();
    compareChangeLog.pop_back();
    view->undo();
    // The handler was skipped, so the map is brought up to date here; otherwise the next change
    // would be measured from the old index.
    if (view->undoHistory())
        compareUndoIndexByTable.insert(view, view->undoHistory()->index());
    if (compareColumnsWindow)
        compareColumnsWindow->refreshSourcesAndCompare();
    compareTrackingSuspended = false;
    updateCompareUndoButtons();
}

void MainWindow::onCompareColumnsUndoAllChanges()
{
    compareTrackingSuspended = true;
    const auto restore = [this](QObject *side, int base) {
        auto *view = qobject_cast<TableView *>(side);
        if (!view || !view->undoHistory())
            return;
        // QUndoStack::setIndex undoes or redoes as needed, so a table that was taken back past its
        // base is moved forward to it again.
        view->undoHistory()->setIndex(base);
        compareUndoIndexByTable.insert(view, base);
        view->refresh();
    };
    restore(compareTableA, compareBaseUndoIndexA);
    // The same table on both sides is restored once, to side A's base.
    if (compareTableB != compareTableA)
        restore(compareTableB, compareBaseUndoIndexB);
    compareChangeLog.clear();
    if (compareColumnsWindow)
        compareColumnsWindow->refreshSourcesAndCompare();
    compareTrackingSuspended = false;
    updateCompareUndoButtons();
}

void MainWindow::onCompareColumnsWindowClosed()
{
    // Runs when the comparison window is destroyed. The tables stay open with their changes; only
    // the tracking ends.
    disconnect(compareConnectionA);
    disconnect(compareConnectionB);
    compareConnectionA = {};
    compareConnectionB = {};
    compareTableA = nullptr;
    compareTableB = nullptr;
    compareBaseUndoIndexA = 0;
    compareBaseUndoIndexB = 0;
    // The tables' destruction no longer concerns the bookkeeping.
    for (auto entry = compareUndoIndexByTable.cbegin(); entry != compareUndoIndexByTable.cend();
         ++entry)
        disconnect(entry.key(), &QObject::destroyed, &compareTracker, nullptr);
    // Cleared only after the loop above, which needs the keys to cut the destroyed connections.
    compareUndoIndexByTable.clear();
    compareChangeLog.clear();
    compareColumnsWindow = nullptr;
    compareTrackingSuspended = false;
}

void MainWindow::updateCompareUndoButtons()
{
    if (!compareColumnsWindow)
        return;
    // Compares for inequality, so a table counts as changed on either side of its base. With base
    // 4, a step made and undone again is back at 4 and does not count. An empty side gives false,
    // because qobject_cast returns null for null.
    const auto moved = [](const QObject *side, int base) {
        const auto *view = qobject_cast<const TableView *>(side);
        return view && view->undoHistory() && view->undoHistory()->index() != base;
    };
    // The two buttons follow different records: this one depends on the log, the other on the
    // sides' distance from their bases.
    compareColumnsWindow->setUndoLastChangeEnabled(!compareChangeLog.empty());
    compareColumnsWindow->setUndoAllChangesEnabled(
        moved(compareTableA, compareBaseUndoIndexA) || moved(compareTableB, compareBaseUndoIndexB));
}

// Returns a copy, oldest step first, in which a table appears once for each of its logged steps.
std::vector<TableView *> MainWindow::compareColumnsChangeLog() const
{
    return compareChangeLog;
}
