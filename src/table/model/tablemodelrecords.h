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

// Records of the model worker's jobs. The pointer-passed ones live on the waiting caller's
// stack and outlive the job; only the status-bar records travel by value, since nobody waits
// for that job.

struct StatusBarStatsParams
{
    quint64 requestId = 0;
    TableData *tableData = nullptr;
    RangeVector selection;
    int visibleRowCount = 0;
    int visibleColCount = 0;
    std::shared_ptr<StatusBarStatsState> state;
    qint64 generation = 0;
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

struct PreparePasteCellsParams
{
    RangeVector targetRanges;
    RangeVector clipboardCells;
    Range anchor;
};

struct PrepareCellTransformParams
{
    std::function<QString(const QString &)> transform;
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
