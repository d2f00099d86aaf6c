#pragma once

#include "support/reportclock.h"
#include "support/testfiles.h"
#include "table/model/tablemodel.h"
#include "table/undo/tableundocommand.h"
#include "table/undo/undopusher.h"
#include "ui/progressdialog.h"

#include <QObject>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QTest>

#include <climits>
#include <functional>

// One test's folder (ZBRX_RUN_ROOT points into it) and the tables the undo suites load: a 6 x 3
// table whose row r reads a<r>, b<r>, c<r>, and a 50 x 20 table whose cells read r<row>c<col>.
class UndoFixture
{
public:
    UndoFixture() { qputenv("ZBRX_RUN_ROOT", dir.path().toUtf8()); }
    UndoFixture(const UndoFixture &) = delete;
    UndoFixture &operator=(const UndoFixture &) = delete;

    static QByteArray smallCsv()
    {
        QByteArray csv;
        for (int r = 0; r < 6; ++r)
            csv += "a" + QByteArray::number(r) + ",b" + QByteArray::number(r) + ",c"
                + QByteArray::number(r) + "\n";
        return csv;
    }
    static QByteArray gridCsv(int rows, int cols)
    {
        QByteArray csv;
        for (int r = 0; r < rows; ++r) {
            for (int c = 0; c < cols; ++c)
                csv += (c ? ",r" : "r") + QByteArray::number(r) + "c" + QByteArray::number(c);
            csv += '\n';
        }
        return csv;
    }
    static QString gridText(int row, int col) { return QStringLiteral("r%1c%2").arg(row).arg(col); }

    QString write(const QString &name, const QByteArray &bytes) const
    {
        return writeFileIn(dir, name, bytes);
    }
    QString smallPath() const { return write(QStringLiteral("small.csv"), smallCsv()); }
    QString gridPath() const { return write(QStringLiteral("grid.csv"), gridCsv(50, 20)); }

    static void load(TableModel &model, const QString &path, FileHandlingModeType mode = EDIT)
    {
        model.loadFile(path, false, mode, QStringLiteral(","), QStringLiteral(","), UTF8, RFC_4180,
                       INT_MAX);
    }

    static QString text(const TableModel &model, int row, int col)
    {
        return model.tableData.getCellData(row, col).toString();
    }

    static Worker::ProgressClock everyReportDue() { return ::everyReportDue(); }

    QTemporaryDir dir;
};

// The table shapes every structural command's round trip runs on.
enum class TableShape { Plain, HiddenRows, Transposed };

inline void shapeTable(TableModel &model, TableShape shape)
{
    if (shape == TableShape::HiddenRows)
        model.setHiddenRows({ 2, 7 }, true);
    else if (shape == TableShape::Transposed)
        model.transposeTable();
}

// The rows of a round-trip table: each shape on Edit and on Stream Edit storage, once per
// variant (once when none is named), in the columns "shape", "mode" and "variant" (its index).
inline void addRoundTripRows(const QStringList &variants = {})
{
    QTest::addColumn<int>("shape");
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("variant");
    const std::pair<const char *, TableShape> shapes[]
        = { { "plain", TableShape::Plain },
            { "hidden rows", TableShape::HiddenRows },
            { "transposed", TableShape::Transposed } };
    const std::pair<const char *, FileHandlingModeType> modes[]
        = { { "edit", EDIT }, { "stream edit", STREAM_EDIT } };
    const QStringList names = variants.isEmpty() ? QStringList { QString() } : variants;
    for (const auto &[shapeName, shape] : shapes) {
        for (const auto &[modeName, mode] : modes) {
            for (int v = 0; v < names.size(); ++v) {
                const QByteArray name
                    = names[v].isEmpty() ? QByteArray() : ", " + names[v].toUtf8();
                QTest::addRow("%s, %s%s", shapeName, modeName, name.constData())
                    << int(shape) << int(mode) << v;
            }
        }
    }
}

// The selection a view would hand a command: the ranges, the first carrying the main cell.
inline RangeVector selectWith(TableModel &model, RangeVector ranges)
{
    if (!ranges.empty()) {
        // On the range's first cell.
        ranges.front().hasMainCell = true;
        ranges.front().mainCellOffset = 0;
        ranges.front().mainCellRowOffset = 0;
        ranges.front().mainCellColOffset = 0;
    }
    model.setSelection(ranges, true, true);
    return ranges;
}

// The labels of the progress dialogs that were open at a report.
class DialogLabels : public QObject
{
public:
    explicit DialogLabels(TableModel &model)
    {
        connect(&model, &TableModel::updateProgressSignal, this, [this, &model] {
            if (model.progressDialog && !labels.contains(model.progressDialog->labelText()))
                labels.append(model.progressDialog->labelText());
        });
    }
    QStringList labels;
};

// What an undo must give back: every data cell, the counts, the filters with their flags, the
// hidden, filtered-out, hidden-disabled and concealed lists, the selection with its main cell
// and both sort indicators. Compared whole; difference() names the first part that differs.
struct TableSnapshot
{
    int rows = 0;
    int cols = 0;
    QStringList cells;
    QStringList filters;
    std::vector<int> hiddenRows;
    std::vector<int> hiddenCols;
    std::vector<int> filteredOutRows;
    std::vector<int> filteredOutCols;
    IntPairVec hiddenDisabledRows;
    IntPairVec hiddenDisabledCols;
    std::vector<int> concealedRows;
    std::vector<int> concealedCols;
    QStringList selection;
    QString mainCell;
    SortKey colSort;
    SortKey rowSort;

    static QString rangeText(const Range &range)
    {
        return QStringLiteral("%1:%2,%3-%4,%5%6")
            .arg(int(range.type))
            .arg(range.startRow)
            .arg(range.startCol)
            .arg(range.endRow)
            .arg(range.endCol)
            .arg(range.hasMainCell ? QStringLiteral("*") : QString());
    }

    static TableSnapshot of(const TableModel &model)
    {
        TableSnapshot s;
        s.rows = model.getDataRowCount();
        s.cols = model.getDataColCount();
        for (int r = 0; r < s.rows; ++r) {
            QStringList row;
            for (int c = 0; c < s.cols; ++c)
                row.append(model.tableData.getRawCellData(r, c).toString());
            s.cells.append(row.join(QLatin1Char('|')));
        }
        for (const FilterData &filter : model.filters)
            s.filters.append(QStringLiteral("%1 %2 '%3' %4%5%6%7%8%9")
                                 .arg(filter.kind)
                                 .arg(rangeText(filter.location), filter.pattern)
                                 .arg(int(filter.enabled))
                                 .arg(int(filter.caseSensitive))
                                 .arg(int(filter.wholeWord))
                                 .arg(int(filter.wholeCell))
                                 .arg(int(filter.partialCell))
                                 .arg(int(filter.regex)));
        s.hiddenRows = model.hiddenRows;
        s.hiddenCols = model.hiddenCols;
        s.filteredOutRows = model.filteredOutRows();
        s.filteredOutCols = model.filteredOutCols();
        s.hiddenDisabledRows = model.hiddenDisabledRowBlocks;
        s.hiddenDisabledCols = model.hiddenDisabledColBlocks;
        model.tableData.getHiddenRows(s.concealedRows);
        model.tableData.getHiddenCols(s.concealedCols);
        for (const Range &range : model.selection)
            s.selection.append(rangeText(range));
        s.mainCell = rangeText(model.mainCell);
        s.colSort = model.colSortIndicator;
        s.rowSort = model.rowSortIndicator;
        return s;
    }

    // Empty when equal.
    QString difference(const TableSnapshot &o) const
    {
        if (rows != o.rows || cols != o.cols)
            return QStringLiteral("size %1x%2 vs %3x%4")
                .arg(rows)
                .arg(cols)
                .arg(o.rows)
                .arg(o.cols);
        for (int r = 0; r < cells.size(); ++r) {
            if (cells[r] != o.cells[r])
                return QStringLiteral("row %1: '%2' vs '%3'").arg(r).arg(cells[r], o.cells[r]);
        }
        if (filters != o.filters)
            return QStringLiteral("filters: %1 vs %2")
                .arg(filters.join(QLatin1Char(';')), o.filters.join(QLatin1Char(';')));
        if (hiddenRows != o.hiddenRows || hiddenCols != o.hiddenCols)
            return QStringLiteral("hidden lists");
        if (filteredOutRows != o.filteredOutRows || filteredOutCols != o.filteredOutCols)
            return QStringLiteral("filtered-out lists");
        if (hiddenDisabledRows != o.hiddenDisabledRows
            || hiddenDisabledCols != o.hiddenDisabledCols)
            return QStringLiteral("hidden-disabled blocks");
        if (concealedRows != o.concealedRows || concealedCols != o.concealedCols)
            return QStringLiteral("concealed lists");
        if (selection != o.selection || mainCell != o.mainCell)
            return QStringLiteral("selection %1 main %2 vs %3 main %4")
                .arg(selection.join(QLatin1Char(';')), mainCell, o.selection.join(QLatin1Char(';')),
                     o.mainCell);
        if (!(colSort == o.colSort) || !(rowSort == o.rowSort))
            return QStringLiteral("sort indicators");
        return {};
    }
};

// Counts the model's progress reports, asks for a cancel at the cancelAt-th one (0: never),
// and notes what the dialog shows at the first report after that.
class ReportCanceller : public QObject
{
public:
    ReportCanceller(TableModel &model, int cancelAt)
        : model(model)
        , cancelAt(cancelAt)
    {
        connect(&model, &TableModel::updateProgressSignal, this, [this] { onReport(); });
        // A restore of cells the edit appended writes without reports; it still restores the
        // sort indicators while its dialog is open.
        connect(&model, &TableModel::refreshHeadersSignal, this, [this] { noteDialog(); });
    }

    // Asks for a cancel once more, at the first report of the restore.
    bool cancelTheRestoreToo = false;
    int reports = 0;
    QString labelAfterCancel;
    bool cancelEnabledAfterCancel = true;
    bool sawDialogAfterCancel = false;

private:
    void onReport()
    {
        ++reports;
        if (reports == cancelAt) {
            model.requestCellOperationCancel(true, true);
            return;
        }
        if (reports > cancelAt && !sawDialogAfterCancel) {
            noteDialog();
            if (sawDialogAfterCancel && cancelTheRestoreToo)
                model.requestCellOperationCancel(true, true);
        }
    }

    void noteDialog()
    {
        if (cancelAt > 0 && reports >= cancelAt && !sawDialogAfterCancel && model.progressDialog) {
            sawDialogAfterCancel = true;
            labelAfterCancel = model.progressDialog->labelText();
            cancelEnabledAfterCancel = model.progressDialog->cancelButton()
                && model.progressDialog->cancelButton()->isEnabled();
        }
    }

    TableModel &model;
    int cancelAt = 0;
};

// Makes and pushes the command, then undoes and redoes it: the undo must give back the table
// as it was before the command was made (some commands change it when they are made) and the
// second redo the table of the first. Empty when all held, else what differed.
inline QString roundTrip(TableModel &model, UndoPusher &pusher,
                         const std::function<TableUndoCommand *()> &make,
                         TableSnapshot *afterRedo = nullptr)
{
    const TableSnapshot before = TableSnapshot::of(model);
    if (!pusher.push(make()))
        return QStringLiteral("push refused");
    const TableSnapshot after = TableSnapshot::of(model);
    if (after.difference(before).isEmpty())
        return QStringLiteral("redo changed nothing");
    pusher.undo();
    QString difference = TableSnapshot::of(model).difference(before);
    if (!difference.isEmpty())
        return QStringLiteral("after undo: ") + difference;
    pusher.redo();
    difference = TableSnapshot::of(model).difference(after);
    if (!difference.isEmpty())
        return QStringLiteral("after redo: ") + difference;
    if (afterRedo)
        *afterRedo = after;
    return {};
}
