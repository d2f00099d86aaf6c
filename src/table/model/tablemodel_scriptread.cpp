#include "table/model/tablemodel.h"

#include <QJsonValue>
#include <QScopeGuard>
#include <QStringView>

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>

namespace {

constexpr qint64 chunkCells = 8192;
// From here on a read runs on the worker behind a progress dialog.
constexpr qint64 progressCells = 1000;
// A text batch ends after the cell that takes its character count above this.
constexpr qsizetype batchChars = 0x3FFFF;
constexpr qint64 progressEveryCells = 256;

QJsonObject scriptError(const QString &message)
{
    return QJsonObject { { QStringLiteral("error"), message } };
}

// An absent coordinate takes fallback. A present one comes from a script and must be a whole
// number inside the int range: a cast would turn 1.5 into 1 and 1e12 into garbage.
bool readCoordinate(const QJsonObject &args, QLatin1StringView key, int fallback, int &out)
{
    const QJsonValue value = args.value(key);
    if (value.isUndefined()) {
        out = fallback;
        return true;
    }
    if (!value.isDouble())
        return false;
    const double x = value.toDouble();
    if (!std::isfinite(x) || x != std::trunc(x) || x < double(INT_MIN) || x > double(INT_MAX))
        return false;
    out = int(x);
    return true;
}

} // namespace

struct TableModel::ScriptReadState
{
    bool summarize = false;
    qint64 row = 0;
    qint64 col = 0;
    qint64 nCols = 0;
    int rowCount = 0;
    int colCount = 0;
    // Taken once, so every chunk sees the previewed texts the read started with, and the
    // worker reads its own copy while the GUI thread may change the model's.
    QHash<quint64, QVariant> previewSnapshot;
    const QHash<quint64, QVariant> *previewValues = nullptr;
    qint64 index = 0;
    qint64 count = 0;
    double sum = 0.0;
    double min = 0.0;
    double max = 0.0;
    QJsonArray batch;
};

bool TableModel::readScriptChunk(ScriptReadState &state, qint64 chunkEnd,
                                 const Worker::ProgressCallback &progress) const
{
    const qint64 chunkStart = state.index;
    const double chunkSize = double(chunkEnd - chunkStart);
    qsizetype chars = 0;
    QString text;
    while (state.index < chunkEnd) {
        if (state.index % progressEveryCells == 0
            && !progress(float(double(state.index - chunkStart) / chunkSize)))
            return false;
        const qint64 r = state.row + state.index / state.nCols;
        const qint64 c = state.col + state.index % state.nCols;
        ++state.index;
        if (r < 0 || r >= state.rowCount || c < 0 || c >= state.colCount)
            text.clear();
        else
            text = displayedCellData(int(r), int(c), state.previewValues).toString();

        if (state.summarize) {
            bool ok = false;
            const double x = QStringView(text).trimmed().toDouble(&ok);
            if (!ok || !std::isfinite(x))
                continue;
            state.min = state.count > 0 ? std::min(state.min, x) : x;
            state.max = state.count > 0 ? std::max(state.max, x) : x;
            state.sum += x;
            ++state.count;
            continue;
        }
        chars += text.size();
        state.batch.append(text);
        if (chars > batchChars)
            return true;
    }
    return true;
}

QJsonObject TableModel::readScriptTableRange(const QJsonObject &args, bool summarize,
                                             const ScriptTableBatchSink &sink)
{
    assertOnModelThread("readScriptTableRange");
    int row = 0;
    int col = 0;
    int rowStop = 0;
    int colStop = 0;
    if (!readCoordinate(args, QLatin1StringView("row"), 0, row)
        || !readCoordinate(args, QLatin1StringView("col"), 0, col)
        || !readCoordinate(args, QLatin1StringView("row_stop"), row, rowStop)
        || !readCoordinate(args, QLatin1StringView("col_stop"), col, colStop))
        return scriptError(tr("The requested table range is invalid."));
    if (rowStop < row)
        std::swap(row, rowStop);
    if (colStop < col)
        std::swap(col, colStop);

    const int rows = rowCount();
    const int cols = columnCount();
    // Clipped to the table before anything is sized: a script may ask for any rectangle, and
    // one of 2^31 x 2^31 cells would otherwise be walked cell by cell behind the dialog. Cells
    // outside the table have no text to give.
    row = std::max(row, 0);
    col = std::max(col, 0);
    rowStop = std::min(rowStop, rows - 1);
    colStop = std::min(colStop, cols - 1);
    const qint64 nRows = std::max<qint64>(0, qint64(rowStop) - row + 1);
    const qint64 nCols = std::max<qint64>(0, qint64(colStop) - col + 1);
    const qint64 total = nRows * nCols;

    if (progressDialog)
        return scriptError(tr("Another cell operation is already in progress."));

    const bool withProgress = total >= progressCells;
    if (withProgress) {
        invalidateStatusBarStats();
        initCellOperation(summarize ? tr("Summarizing table data...") : tr("Reading table data..."),
                          {}, false, true);
        progressPlan.nextProgressStep();
    }
    const auto closeOperation = qScopeGuard([this, withProgress] {
        if (withProgress)
            closeCellOperation();
    });

    ScriptReadState state;
    state.summarize = summarize;
    state.row = row;
    state.col = col;
    state.nCols = nCols;
    state.rowCount = rows;
    state.colCount = cols;
    if (findReplaceQuery.previewReplace) {
        state.previewSnapshot = findReplaceMatchValues;
        state.previewValues = &state.previewSnapshot;
    }

    while (state.index < total) {
        const qint64 chunkStart = state.index;
        const qint64 chunkEnd = chunkStart + std::min(total - chunkStart, chunkCells);
        bool completed = false;
        if (withProgress) {
            progressPlan.spanStart = int(double(chunkStart) * 100.0 / double(total));
            // A text read moves the dialog once per chunk, as its chunks may end early.
            progressPlan.spanEnd = summarize ? int(double(chunkEnd) * 100.0 / double(total))
                                             : progressPlan.spanStart;
            completed = runTask(
                [this, &state, chunkEnd](const Worker::ProgressCallback &progress) {
                    return readScriptChunk(state, chunkEnd, progress);
                },
                true);
        } else {
            completed = readScriptChunk(state, chunkEnd, [](float) { return true; });
        }
        if (!completed)
            return scriptError(tr("Script table read canceled."));
        if (summarize)
            continue;
        if (state.index >= total)
            break;
        if (!sink || !sink(state.batch))
            return scriptError(tr("Failed to send script table data."));
        state.batch = QJsonArray();
    }

    if (summarize) {
        QJsonObject summary { { QStringLiteral("count"), state.count } };
        const bool any = state.count > 0;
        summary.insert(QStringLiteral("sum"), any ? QJsonValue(state.sum) : QJsonValue());
        summary.insert(QStringLiteral("mean"),
                       any ? QJsonValue(state.sum / double(state.count)) : QJsonValue());
        summary.insert(QStringLiteral("min"), any ? QJsonValue(state.min) : QJsonValue());
        summary.insert(QStringLiteral("max"), any ? QJsonValue(state.max) : QJsonValue());
        return summary;
    }
    if (withProgress) {
        progressPlan.spanEnd = 100;
        updateProgress(1.0f);
        if (isCellOperationCanceled())
            return scriptError(tr("Script table read canceled."));
    }
    return QJsonObject { { QStringLiteral("tail"), state.batch } };
}
