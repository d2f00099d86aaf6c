/*
 * Puts the selected cells on the clipboard in the model's own format, as HTML or as Markdown, and
 * empties them afterwards for a cut. The HTML and Markdown copies take the bounding box of the
 * selection, choose a header row from it and let readSelectionGrid turn the cells into rows of
 * equal width. An empty selection leaves the clipboard as it was.
 */
#include "panes/analysispanel/dataanalysispanelwidget.h"
#include "table/model/selectionregion.h"
#include "table/model/tablemodel.h"
#include "table/view/clipboardtables.h"
#include "table/view/tableview.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

#include <algorithm>
#include <memory>

// True means the clipboard now holds the cells. The operation is closed on success and on cancel
// alike.
bool TableView::copySelectionToClipboard(bool includeHeader)
{
    TableModel *m = tableModel();
    if (!m)
        return false;
    m->initCellOperation(tr("Copying..."), {}, false, true);
    std::unique_ptr<QMimeData> data(m->buildCopyMimeData(includeHeader, true));
    const bool copied = data && !m->isCellOperationCanceled();
    // The clipboard takes ownership of the data, hence the release; after a cancel the unique_ptr
    // deletes it.
    if (copied)
        QGuiApplication::clipboard()->setMimeData(data.release());
    m->closeCellOperation();
    return copied;
}

bool TableView::copyCells(bool includeHeader)
{
    if (analysisPanelTakesSelection()) {
        analysisPanel->copySelection();
        return false;
    }
    return copySelectionToClipboard(includeHeader);
}

void TableView::cutCells()
{
    // Emptying cells whose texts never reached the clipboard would lose them: a cancelled
    // copy, or one the analysis panel served from its own results.
    if (copyCells(false))
        deleteCells();
}

// Cells inside the bounding box but outside the selection become empty strings: two selected
// corners of a 3 by 3 box give nine cells, seven of them blank. A negative labelRow leaves labels
// empty, and a firstRow below the box gives no rows.
void TableView::readSelectionGrid(std::vector<QStringList> &rows, QStringList &labels, int labelRow,
                                  int firstRow) const
{
    rows.clear();
    labels.clear();
    TableModel *m = tableModel();
    if (!m)
        return;
    const QRegion region = SelectionRegion(m).region;
    const QRect box = region.boundingRect();
    if (box.isEmpty())
        return;
    const bool oneRect = region.rectCount() == 1;
    if (labelRow >= 0) {
        // Marks the columns in which something is selected. Columns 1 and 3 give 1, 0, 1, so the
        // label of column 2 stays blank.
        std::vector<char> touched(std::size_t(box.width()), 0);
        for (const QRect &rect : region)
            std::fill_n(touched.begin() + (rect.left() - box.left()), rect.width(), 1);
        for (int c = box.left(); c <= box.right(); ++c) {
            labels << (touched[std::size_t(c - box.left())]
                           ? m->tableData.getCellData(labelRow, c).toString()
                           : QString());
        }
    }
    for (int r = firstRow; r <= box.bottom(); ++r) {
        QStringList row;
        row.reserve(box.width());
        for (int c = box.left(); c <= box.right(); ++c) {
            const bool selected = oneRect || region.contains(QPoint(c, r));
            row << (selected ? m->tableData.getCellData(r, c).toString() : QString());
        }
        rows.push_back(std::move(row));
    }
}

QRect TableView::selectionBox() const
{
    TableModel *m = tableModel();
    return m ? SelectionRegion(m).region.boundingRect() : QRect();
}

void TableView::copyCellsToHtml(bool includeHeader)
{
    const QRect box = selectionBox();
    if (box.isEmpty())
        return;
    // A box that is not empty proves there is a model.
    const int headerRows = tableModel()->visibleHeaderRows;
    // With two header rows, a selection from row 2 down is labelled from row 1. One starting
    // higher already contains header cells and gets no labels.
    const bool withLabels = includeHeader && headerRows >= 1 && box.top() >= headerRows;
    std::vector<QStringList> rows;
    QStringList labels;
    readSelectionGrid(rows, labels, withLabels ? headerRows - 1 : -1, box.top());
    const QString html = ClipboardTables::toHtml(rows, withLabels ? &labels : nullptr);
    auto *data = new QMimeData;
    data->setText(html);
    data->setHtml(html);
    QGuiApplication::clipboard()->setMimeData(data);
}

void TableView::copyCellsToMarkdown(bool includeHeader, bool useLastHeaderRow)
{
    const QRect box = selectionBox();
    if (box.isEmpty())
        return;
    const int headerRows = tableModel()->visibleHeaderRows;
    int firstRow = box.top();
    int headerRow = -1;
    // With two header rows and rows 0 to 5 selected, row 1 becomes the header and the body starts
    // at row 2. If just row 0 is selected, it is the header and there is no body.
    if (useLastHeaderRow) {
        firstRow = std::max(box.top(), headerRows);
        headerRow = std::min(headerRows - 1, box.bottom());
    } else if (includeHeader && headerRows > 0 && box.top() >= headerRows) {
        headerRow = headerRows - 1;
    }
    std::vector<QStringList> rows;
    QStringList header;
    readSelectionGrid(rows, header, headerRow, firstRow);
    // Without a header row, blank cells keep the header as wide as the body.
    if (headerRow < 0) {
        for (int c = 0; c < box.width(); ++c)
            header << QString();
    }
    QGuiApplication::clipboard()->setText(ClipboardTables::toMarkdown(header, rows));
}
