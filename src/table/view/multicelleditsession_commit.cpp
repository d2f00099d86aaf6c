// The final text of every selected cell: the edit log replayed on each cell's start text, by
// the text model (on the model's worker when it may) or by a scratch editor like the cells'.

#include "table/document/rangelookup.h"
#include "table/model/tablemodel.h"
#include "table/view/multicelleditsession.h"
#include "table/view/quickedit.h"
#include "table/view/tableview.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFont>
#include <QHash>
#include <QList>
#include <QTextDocument>

#include <algorithm>
#include <memory>
#include <optional>
#include <set>
#include <utility>

namespace {

constexpr int memoCapacity = 4096;
constexpr int progressEveryCells = 256;
constexpr int guiProgressIntervalMs = 100;

// The previous contents of one cell of a range and the slot its final text goes into.
struct CellSlot
{
    int row = 0;
    int col = 0;
    const QVariant *previous = nullptr;
    QVariant *final = nullptr;
};

// Visits the cells of a range whose previous values are filled, in row then column order.
template<typename Visit> bool forEachCell(Range &range, Visit &&visit)
{
    switch (range.type) {
    case RangeType::Cell:
        return visit(
            CellSlot { range.startRow, range.startCol, &range.previousValue, &range.value });
    case RangeType::Row:
    case RangeType::Column: {
        const bool isRow = range.type == RangeType::Row;
        range.values.resize(range.previousValues.size());
        for (size_t i = 0; i < range.previousValues.size(); ++i) {
            const int along = int(i);
            const CellSlot slot { isRow ? range.startRow : range.startRow + along,
                                  isRow ? range.startCol + along : range.startCol,
                                  &range.previousValues[i], &range.values[i] };
            if (!visit(slot))
                return false;
        }
        return true;
    }
    case RangeType::Block: {
        range.blockValues.resize(range.previousBlockValues.size());
        for (size_t r = 0; r < range.previousBlockValues.size(); ++r) {
            const std::vector<QVariant> &before = range.previousBlockValues[r];
            std::vector<QVariant> &after = range.blockValues[r];
            after.resize(before.size());
            for (size_t c = 0; c < before.size(); ++c) {
                const CellSlot slot { range.startRow + int(r), range.startCol + int(c), &before[c],
                                      &after[c] };
                if (!visit(slot))
                    return false;
            }
        }
        return true;
    }
    case RangeType::None:
        return true;
    }
    return true;
}

} // namespace

bool MultiCellEditSession::canUseTextModel() const
{
    return operations.canUseTextModel(editorsWrap());
}

bool MultiCellEditSession::buildFinalCells(RangeVector &out, bool withProgress, bool &changed)
{
    out = cells;
    TableModel *m = model();
    if (!m)
        return false;
    const bool useTextModel = canUseTextModel();
    const bool wraps = editorsWrap();

    // A whole row or column reaches the empty rows and columns drawn past the data: typing
    // there must not grow the table.
    out.erase(std::remove_if(out.begin(), out.end(),
                             [m](Range &range) { return !m->clipToTableCells(range); }),
              out.end());
    // Every start text is read here on the GUI thread: while the worker runs, the grid's reads
    // are served placeholders, and the worker reads only these copies.
    m->populateModelRanges(out, false, true);
    for (Range &range : out) {
        const QRect rect = m->getRangeRect(range);
        if (rect.isNull())
            continue;
        range.endRow = rect.bottom();
        range.endCol = rect.right();
        range.value = QVariant();
        range.values.clear();
        range.blockValues.clear();
    }
    std::set<quint64> ownCursorCells;
    for (const CellEditOperation &operation : operations.operations()) {
        if (operation.type == CellEditOperationType::SetCursor)
            ownCursorCells.insert(operation.cellKey);
    }
    // The cell keys of the log are visible coordinates; a raw range's cells are mapped.
    const auto keyOf = [m](const Range &range, int row, int col) {
        if (range.indexType == 0) {
            row = m->tableData.getVisibleRowIndex(row, false);
            col = m->tableData.getVisibleColIndex(col, false);
        }
        return RangeLookup::cellKey(row, col);
    };

    std::unique_ptr<QuickEdit> scratch;
    if (!useTextModel) {
        scratch = std::make_unique<QuickEdit>();
        scratch->document()->setUndoRedoEnabled(true);
        // Laid out off screen like the cells' editors, so that moves by line (Home and End in
        // wrapped text) find the lines those editors showed.
        scratch->setAttribute(Qt::WA_DontShowOnScreen);
        scratch->setAttribute(Qt::WA_ShowWithoutActivating);
        scratch->setFocusPolicy(Qt::NoFocus);
        scratch->show();
    }
    // Whether the scratch editor is dressed as the main cell's editor, whose frame narrows it.
    std::optional<bool> scratchDressedAsMain;
    // The distinct fonts of the cells' editors (a handful: header cells are bold) and the one the
    // scratch editor has now.
    QList<QFont> editorFonts;
    int scratchFont = -1;
    // Start text, then the wrap width (0 without wrapping) and the font's place in editorFonts:
    // the editor's lines, and so its moves by line, follow both.
    QHash<std::pair<QString, std::pair<int, int>>, QString> memo;
    const bool blank = startBlank;
    const qint64 total = std::max<qint64>(1, m->getCellCount(out));
    const bool onGuiThread = !useTextModel;

    const auto fontIndexOf = [&](int row, int col) {
        const QFont font = editorFontFor(row, col, paneForCell(row, col));
        qsizetype found = editorFonts.indexOf(font);
        if (found < 0) {
            found = editorFonts.size();
            editorFonts.append(font);
        }
        return int(found);
    };
    const auto dressScratch = [&](bool asMain, int col, int row, int font) {
        if (scratchFont != font) {
            scratch->setEditorFont(editorFonts.at(font));
            scratchFont = font;
        }
        if (scratchDressedAsMain != asMain) {
            scratch->setColors(Qt::white, Qt::black, asMain ? view->editorBorderColor() : QColor());
            scratchDressedAsMain = asMain;
        }
        // The cell's visual rectangle, as its editor gets it.
        const int grid = view->showGrid() ? 1 : 0;
        const QSize size(std::max(1, view->columnWidth(col) - grid),
                         std::max(1, view->rowHeight(row) - grid));
        if (scratch->size() != size)
            scratch->resize(size);
        applyWrapAndMargins(scratch.get(), col);
    };

    const auto finalTextOf = [&](const QString &start, const Range &range, int row, int col) {
        const quint64 key = keyOf(range, row, col);
        const int visibleRow = int(key >> 32);
        const int visibleCol = int(quint32(key));
        const bool wrapsInScratch = scratch && wraps;
        // The main cell's editor wraps a little narrower than the others: its own replay.
        const bool shared = !ownCursorCells.count(key) && !(wrapsInScratch && key == mainCellKey);
        // A wrapping editor's result depends on the column's width too.
        const int width = wrapsInScratch ? view->columnWidth(visibleCol) : 0;
        const int font = scratch ? fontIndexOf(visibleRow, visibleCol) : 0;
        const std::pair<QString, std::pair<int, int>> memoKey(start, { width, font });
        if (shared) {
            const auto hit = memo.constFind(memoKey);
            if (hit != memo.cend())
                return hit.value();
        }
        QString final;
        if (!scratch) {
            final = operations.replayOnText(start, key);
        } else {
            dressScratch(key == mainCellKey, visibleCol, visibleRow, font);
            scratch->setTextSilently(start);
            scratch->setCursorPosition(int(start.size()));
            for (const CellEditOperation &operation : operations.operations())
                applyToEditor(scratch.get(), operation, key);
            final = scratch->toPlainText();
        }
        if (shared && memo.size() < memoCapacity)
            memo.insert(memoKey, final);
        return final;
    };

    const auto work = [&](const Worker::ProgressCallback &progress) {
        qint64 count = 0;
        QElapsedTimer sinceReport;
        sinceReport.start();
        for (Range &range : out) {
            const auto visit = [&](const CellSlot &slot) {
                if (withProgress && onGuiThread && sinceReport.elapsed() >= guiProgressIntervalMs) {
                    if (!progress(float(double(count) / double(total))))
                        return false;
                    QCoreApplication::processEvents();
                    sinceReport.restart();
                    if (m->isCellOperationCanceled())
                        return false;
                }
                if (count % progressEveryCells == 0
                    && !progress(float(double(count) / double(total))))
                    return false;
                const QString previous = slot.previous->toString();
                const QString final
                    = finalTextOf(blank ? QString() : previous, range, slot.row, slot.col);
                if (final != previous)
                    changed = true;
                *slot.final = final;
                ++count;
                return true;
            };
            if (!forEachCell(range, visit))
                return false;
        }
        return true;
    };
    if (withProgress)
        return m->runTask(work, useTextModel);
    return work([](float) { return true; });
}
