#pragma once

#include "core/range.h"
#include "table/document/statusbarstatsstate.h"

#include <QByteArray>
#include <QFont>
#include <QMetaType>
#include <QString>

#include <functional>
#include <limits>
#include <memory>
#include <vector>

class RangeTextPacker;
class TableData;
class TableModel;

// Records of the model worker's jobs. The pointer-passed ones live on the waiting caller's
// stack and outlive the job; only the status-bar records travel by value, since nobody waits
// for that job.

struct StatusBarStatsParams
{
    quint64 requestId = 0;
    TableData *tableData = nullptr;
    // The corners of the selection as it was asked about, shared and never changed afterwards:
    // made once per request on the GUI thread and read by the worker, with no Range copied.
    std::shared_ptr<const std::vector<RangeCorners>> selection;
    int visibleRowCount = 0;
    int visibleColCount = 0;
    std::shared_ptr<StatusBarStatsState> state;
    qint64 generation = 0;

    void setSelection(const std::vector<Range> &ranges)
    {
        auto corners = std::make_shared<std::vector<RangeCorners>>();
        corners->reserve(ranges.size());
        for (const Range &range : ranges)
            corners->emplace_back(range);
        selection = std::move(corners);
    }
};

struct StatusBarStatsResult
{
    quint64 requestId = 0;
    qint64 generation = 0;
    double sum = 0.0;
    int count = 0;
};

struct CopyMimeDataPayload
{
    QString text;
    QByteArray csv;
    QString html;
    QByteArray itemModelData;
    bool hasCsv = false;
    bool hasHtml = false;
    bool hasItemModelData = false;
    bool completed = false;
};

// What the clipboard offers for a paste as a table, taken from it on the GUI thread so that
// the reading of it as cells (TableModel::clipboardTableToRanges) can run anywhere.
struct ClipboardTable
{
    QByteArray itemModelData;
    bool hasItemModelData = false;
    QByteArray text;
    char delimiter = '\t';
    bool hasText = false;
    bool hasHtmlFormat = false;
    // Only taken when the text cannot yield a cell.
    QByteArray html;
};

struct PreparePasteCellsParams
{
    RangeVector targetRanges;
    RangeVector clipboardCells;
    Range anchor;
    // When set, clipboardCells are read from it first, on the worker.
    std::shared_ptr<const ClipboardTable> clipboard;
    bool skipBlankCells = false;
    // Runs on the worker over the prepared cells and clipboardCells, so that what the caller
    // keeps of large lists (a compact undo store) is made, and the rest freed, off the GUI
    // thread too.
    std::function<void(RangeVector &prepared, RangeVector &clipboardCells)> afterPrepare;
    // When given, tried on the worker with the clipboard before it is read as cells: makes
    // what the caller keeps straight from the text and returns the cell count; 0 when it
    // cannot, and the cells' way follows; -1 when cancelled. due reports progress and answers
    // false once the job is cancelled.
    std::function<qint64(const ClipboardTable &clipboard, const TableModel &model,
                         const std::function<bool(qint64 done, qint64 total)> &due)>
        prepareFromClipboard;
    // How many cells the paste covers: the clipboard's, or the targets' when one cell fills
    // them; and how many were prepared, the blank ones left out when skipped.
    qint64 pastedCount = 0;
    qint64 preparedCount = 0;
    // Set when the paste would grow the table past its limit; nothing was prepared then.
    QString refusal;
};

// A cell transform that reads the cell's count as well as its text: the cells of all the
// ranges numbered from 0 in range order, each range row by row.
using CountedCellTransform = std::function<QString(const QString &text, qint64 count)>;

struct PrepareCellTransformParams
{
    std::function<QString(const QString &)> transform;
    // Used instead of transform when given. Each result depends on its cell's text and count
    // alone, so blocks of cells run on several threads at once and give what a walk in cell
    // order gives.
    CountedCellTransform countedTransform;
    bool limitCells = false;
    qint64 maxCells = std::numeric_limits<qint64>::max();
    // Runs on the worker over the prepared cells, so that what the caller makes of large
    // lists (a compact undo store) is made off the GUI thread too.
    std::function<void(RangeVector &)> afterPrepare;
    // The transform reads nothing but its text (no count, no random draw), so blocks of cells
    // may run on several threads at once; otherwise the cells run in order on one.
    bool independentCells = false;
    // When given, the old and new texts of the ranges that are not single cells go straight
    // into it, packed, and those ranges keep no value lists: a text object per old and new
    // value of millions of cells would hold gigabytes until the lists were packed.
    RangeTextPacker *packer = nullptr;
    bool completed = false;
    // Set by the worker: at least one cell's new text differs from its old one.
    bool changedAny = false;
};

struct AutoFitColumnWidthParams
{
    float progressStart = 0.0f;
    float progressSpan = 1.0f;
    QFont font;
    std::vector<int> headerWidths;
    int middleSamples = 1;
    int firstRow = 0;
    int emptyWidth = -1;
    int minWidth = -1;
    int maxWidth = -1;
    int charWidth = 0;
    int textMargin = 0;
    std::vector<std::vector<int>> measuredRows;
};

struct AutoFitRowHeightParams
{
    float progressSpan = 1.0f;
    QFont font;
    std::vector<int> colWidths;
    int emptyHeight = -1;
    int minHeight = -1;
    int maxHeight = -1;
};

Q_DECLARE_METATYPE(StatusBarStatsParams)
Q_DECLARE_METATYPE(StatusBarStatsResult)
Q_DECLARE_METATYPE(CopyMimeDataPayload *)
Q_DECLARE_METATYPE(PreparePasteCellsParams *)
Q_DECLARE_METATYPE(PrepareCellTransformParams *)
Q_DECLARE_METATYPE(AutoFitRowHeightParams *)
Q_DECLARE_METATYPE(AutoFitColumnWidthParams *)
