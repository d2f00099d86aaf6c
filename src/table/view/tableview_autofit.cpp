/*
 * Fits column widths and row heights to the texts of a table view and repeats the fit when an
 * auto-fit flag or limit changes. Requests for the whole table or a list of sections first pass
 * deferWhileGateShut, which queues them while the model's job gate is active. A whole-table fit
 * measures all sizes before applySectionSizes sets them, in slices, on the grid and its frozen
 * panes; a cancel puts the old sizes back. Long runs process events, which may destroy the view or
 * its model, so both are held in QPointers and checked afterwards. The outcome travels in
 * autoFitAccepted to setAutoFitFlag, which undoes a flag whose fit was cancelled.
 */
#include "table/model/tablemodel.h"
#include "table/model/tablemodelworker.h"
#include "table/view/autofitcandidates.h"
#include "table/view/columnfitmeasure.h"
#include "table/view/frozentableview.h"
#include "table/view/tabledelegate.h"
#include "table/view/tableview.h"
#include "ui/msgbox.h"

#include <QAbstractItemDelegate>
#include <QApplication>
#include <QEventLoop>
#include <QFontMetrics>
#include <QHeaderView>
#include <QPointer>
#include <QStyle>
#include <QStyleOptionViewItem>

#include <algorithm>
#include <chrono>

namespace {

// One clock is shared by all views. It starts empty, and autoFitNow falls back to the steady clock
// for as long as it stays so.
TableView::AutoFitClock &autoFitClock()
{
    static TableView::AutoFitClock clock;
    return clock;
}

// Registry default of "Suppress Auto-Fit Warnings".
bool suppressWarnings = true;

// Shortest time between two progress reports. Reports are also where events are handled, so this
// bounds how often a fit pays for them.
constexpr qint64 reportIntervalMs = 100;
// A slice of new section sizes and the relayout after it together stay short of a stop the
// user feels.
constexpr qint64 sizeSliceMs = 40;
// Added once, after the wider of content and header is known. It is also handed to
// ColumnFitMeasure as its margin, so that both ways of measuring a column use the same number.
constexpr int columnMargin = 12;
// Part of the early exit in computeAutoFitRowHeight as well as of its result; the two have to use
// the same value or the scan of a row would stop too early or too late.
constexpr int rowMargin = 8;
// Applied sizes are checked against the report interval once per this many sections.
constexpr std::size_t appliedSliceSections = 1024;

// A total of zero is taken as 1, so an empty list gives 0 and not a division by zero; 250 of 1000
// gives 0.25.
float fractionOf(qint64 done, qint64 total)
{
    return float(done) / float(std::max<qint64>(total, 1));
}

} // namespace

// Passing an empty function brings the steady clock back.
void TableView::setAutoFitClock(AutoFitClock clock)
{
    autoFitClock() = std::move(clock);
}

qint64 TableView::autoFitNow()
{
    if (const AutoFitClock &clock = autoFitClock())
        return clock();
    // Milliseconds since an arbitrary start, so just differences between two readings mean
    // anything. A steady clock does not jump when the system time is changed, which would upset
    // the intervals.
    return std::chrono::duration_cast<std::chrono::milliseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

void TableView::setSuppressAutoFitWarnings(bool suppress)
{
    suppressWarnings = suppress;
}

bool TableView::suppressAutoFitWarnings()
{
    return suppressWarnings;
}

// True means the work was queued and the caller must return without doing it. Callers pass a
// lambda that calls themselves again, so their other conditions are checked afresh when the gate
// opens. Without a model the answer is false, and the caller deals with the missing model.
bool TableView::deferWhileGateShut(std::function<void()> work)
{
    TableModel *m = tableModel();
    if (!m || !m->tableData.jobGate().isActive())
        return false;
    m->tableData.jobGate().runWhenOpen(this, std::move(work));
    return true;
}

QFont TableView::tableFont() const
{
    const TableModel *m = tableModel();
    return m ? m->tableFont : font();
}

// Width of the sampled cells without the margin. Rows come from the sampler, below the header
// rows, plus requiredRow if it is a visible row that the sample missed; pass -1 for none. Texts
// are first ranked by their longest line, and the delegate's costlier sizeHint is asked just for
// the candidates kept. A negative emptyWidth or maxWidth switches off that rule.
int TableView::measureColumnContentWidth(int col, int precision, int emptyWidth, int maxWidth,
                                         bool &allEmpty, int requiredRow)
{
    allEmpty = true;
    TableModel *m = tableModel();
    QAbstractItemDelegate *delegate = itemDelegate();
    if (!m || !delegate)
        return 0;
    const int visibleRows = m->getVisibleRowCount();
    const int firstRow = std::max(0, headerRows);
    std::vector<int> rows = TableModelWorker::autoFitSampleRows(visibleRows, firstRow, precision);
    if (requiredRow >= firstRow && requiredRow < visibleRows
        && std::find(rows.begin(), rows.end(), requiredRow) == rows.end())
        rows.push_back(requiredRow);

    AutoFitCandidates candidates;
    for (int row : rows) {
        QString text = m->data(m->index(row, col), Qt::DisplayRole).toString();
        const int length = AutoFitCandidates::longestLineLength(text);
        // The column is clamped to the maximum anyway: no measurement can change it.
        if (maxWidth >= 0 && qint64(length) * averageCharWidth > maxWidth) {
            allEmpty = false;
            return maxWidth;
        }
        if (!text.isEmpty())
            allEmpty = false;
        candidates.offer(row, length, std::move(text));
    }

    QStyleOptionViewItem option;
    initViewItemOption(&option);
    int width = 0;
    for (const AutoFitCandidates::Candidate &c : candidates.list())
        width = std::max(width, delegate->sizeHint(option, m->index(c.row, col)).width());
    // The grid line takes one pixel of the section. A width of zero means nothing was measured and
    // stays zero.
    if (width > 0 && showGrid())
        width += 1;
    // An empty column would otherwise shrink to what the delegate asks for an empty cell.
    if (emptyWidth >= 0 && allEmpty)
        width = emptyWidth;
    return maxWidth >= 0 ? std::min(width, maxWidth) : width;
}

// Takes the wider of content and header, adds the margin once and clamps the sum. Content 80 and
// header 95 with the grid shown give 81 and 96, so the column becomes 96 + 12 = 108 before the
// limits. The content was capped already, but the margin can lift it over the maximum again, hence
// the second clamp.
int TableView::computeAutoFitColumnWidth(int col, int precision, int requiredRow)
{
    TableModel *m = tableModel();
    QAbstractItemDelegate *delegate = itemDelegate();
    if (!m || !delegate)
        return 0;
    bool allEmpty = true;
    const int content = measureColumnContentWidth(col, precision, defaultColumnWidth,
                                                  maxColumnWidthForAutoFit, allEmpty, requiredRow);
    int header = 0;
    if (headerRows > 0) {
        QStyleOptionViewItem option;
        initViewItemOption(&option);
        // Header rows are all measured, not sampled, and may be set higher than the number of rows
        // the model has.
        const int rows = std::min(headerRows, m->rowCount());
        for (int row = 0; row < rows; ++row)
            header = std::max(header, delegate->sizeHint(option, m->index(row, col)).width());
        if (header > 0 && showGrid())
            header += 1;
    }
    return ColumnFitMeasure::clampToLimits(std::max(content, header) + columnMargin,
                                           minColumnWidthForAutoFit, maxColumnWidthForAutoFit);
}

// The texts are wrapped at the widths the columns have now, so a later change of a column width
// can make the result stale. A tallest wrapped text of 48 gives 48 + 8 = 56 before the limits.
// Rows without text, or outside the visible range, get the header's default size, which is not
// clamped.
int TableView::computeAutoFitRowHeight(int row)
{
    TableModel *m = tableModel();
    if (!m)
        return 0;
    if (row < 0 || row >= m->getVisibleRowCount())
        return verticalHeader()->defaultSectionSize();
    const QFontMetrics metrics(tableFont());
    const int cols = m->getVisibleColCount();
    bool anyText = false;
    // One line of text is the least height a row with text can get.
    int height = metrics.height();
    for (int col = 0; col < cols; ++col) {
        const QString text = m->data(m->index(row, col), Qt::DisplayRole).toString();
        if (text.isEmpty())
            continue;
        anyText = true;
        // The wrap width leaves 8 pixels for the space around the text and stays at least 1 for
        // very narrow or hidden columns.
        const QRect bounds(0, 0, std::max(columnWidth(col) - 8, 1), 0);
        height = std::max(
            height, metrics.boundingRect(bounds, Qt::AlignLeft | Qt::TextWordWrap, text).height());
        // Taller rows are clamped to the maximum: the remaining cells cannot change the result.
        if (maxRowHeightForAutoFit >= 0 && height + rowMargin >= maxRowHeightForAutoFit)
            break;
    }
    if (!anyText)
        return verticalHeader()->defaultSectionSize();
    return ColumnFitMeasure::clampToLimits(height + rowMargin, minRowHeightForAutoFit,
                                           maxRowHeightForAutoFit);
}

int TableView::sectionSize(Axis axis, int section) const
{
    return axis == Axis::Row ? rowHeight(section) : columnWidth(section);
}

// Fills the measure with plain values and fonts read from the view, so the pool's threads need not
// touch the view or its delegate. False means the cells must go through the delegate instead, and
// measure is then left as it was.
bool TableView::columnFitMeasure(int precision, ColumnFitMeasure &measure)
{
    TableModel *m = tableModel();
    auto *delegate = qobject_cast<TableDelegate *>(itemDelegate());
    // A previewed replacement shows texts the document does not hold yet.
    if (!m || !delegate || m->findReplaceQuery.previewReplace || m->rowCount() <= 0
        || m->columnCount() <= 0)
        return false;
    QStyleOptionViewItem option;
    initViewItemOption(&option);
    delegate->completeStyleOption(&option, m->index(0, 0));
    const QFont cellFont = m->tableFont.resolve(option.font);
    // What the style adds around a text is the same for every text, so one probe tells it.
    const QString probe = QStringLiteral("0");
    option.features |= QStyleOptionViewItem::HasDisplay;
    option.text = probe;
    option.font = cellFont;
    option.fontMetrics = QFontMetrics(cellFont);
    const QStyle *viewStyle = option.widget ? option.widget->style() : QApplication::style();
    // Asks the style for the full size of a cell holding the probe. If that is 14 wide and the
    // bare text 8, textExtra becomes 6 and is the share that belongs to the style for any other
    // text.
    const int probeWidth
        = viewStyle->sizeFromContents(QStyle::CT_ItemViewItem, &option, QSize(), option.widget)
              .width();

    measure.sampleRows = TableModelWorker::autoFitSampleRows(m->getVisibleRowCount(),
                                                             std::max(0, headerRows), precision);
    measure.headerRows = std::max(0, std::min(headerRows, m->rowCount()));
    measure.columns = m->columnCount();
    measure.cellFont = cellFont;
    measure.headerFont = m->boldTableFont.resolve(option.font);
    measure.boldRowsBefore = m->highlightHeaderRows ? m->visibleHeaderRows : 0;
    measure.boldColsBefore = m->highlightHeaderCols ? m->visibleHeaderCols : 0;
    measure.textExtra = probeWidth - ColumnFitMeasure::textWidth(probe, cellFont);
    measure.gridExtra = showGrid() ? 1 : 0;
    measure.emptyWidth = defaultColumnWidth;
    measure.minWidth = minColumnWidthForAutoFit;
    measure.maxWidth = maxColumnWidthForAutoFit;
    measure.averageCharWidth = averageCharWidth;
    measure.margin = columnMargin;
    return true;
}

// Measures first and applies second, so a cancel while measuring leaves the table untouched.
// Measuring takes the first 0.9 of the progress and applying the rest. Returns true, and sets
// autoFitAccepted, when all sizes were applied.
bool TableView::fitWholeTable(Axis axis)
{
    QPointer<TableModel> m = tableModel();
    if (!m)
        return false;
    const bool rows = axis == Axis::Row;
    const int precision = horizontalHeader()->resizeContentsPrecision();
    autoFitAccepted = true;
    // An operation around this one was cancelled already, so nothing is measured.
    if (m->isCellOperationCanceled()) {
        autoFitAccepted = false;
        return false;
    }
    // A fit of its own opens its operation only once it runs long enough to report: until
    // then no event is handled, and disabling every window (whose cost grows with the tables
    // open) would buy nothing for the many small fits of a multi-file open.
    bool ownOperation = false;
    // An open progress dialog belongs to a caller's operation. The fit then reports as one step of
    // it and must not close it at the end.
    const bool nested = m->progressDialog;
    // May be called repeatedly; the first call opens the operation and later ones do nothing, as
    // do calls inside a caller's operation.
    auto openOperation = [&] {
        if (nested || ownOperation)
            return;
        ownOperation = true;
        m->initCellOperation(rows ? tr("Auto-fitting row heights...")
                                  : tr("Auto-fitting column widths..."),
                             {}, false, true);
        m->progressPlan.nextProgressStep();
    };
    if (nested)
        m->progressPlan.nextProgressStep();

    QPointer<TableView> self(this);
    const int count = rows ? m->rowCount() : m->columnCount();
    // One size per section, indexed by section number. Both ways of measuring fill this list.
    std::vector<int> sizes(std::size_t(std::max(0, count)));
    bool cancelled = false;
    ColumnFitMeasure measure;
    // Many cells are measured on the pool, with the view's own measure left for the rest.
    const bool onPool = !rows && columnFitMeasure(precision, measure)
        && qint64(count) * qint64(measure.sampleRows.size() + std::size_t(measure.headerRows))
            >= TableModel::longOperationCells;
    if (onPool) {
        openOperation();
        // Opening the operation repaints every window, disabled. The pool's threads measure
        // with the same fonts, each text under Qt's one font lock, so that paint waits on them
        // for most of its time; before they start it is short.
        QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        if (!self || !m)
            return false;
        TableModel *model = m.data();
        // The task works on measure and sizes by reference, both of which live in this frame, so
        // it has to be finished when runTask returns. A false result is treated as a cancel.
        const bool measured = model->runTask(
            [model, &measure, &sizes](const Worker::ProgressCallback &progress) {
                return measure.measure(model->tableData, sizes,
                                       [&progress](float done) { return progress(0.9f * done); });
            },
            true);
        if (!self || !m)
            return false;
        cancelled = !measured;
    }
    qint64 lastReport = autoFitNow();
    for (int i = 0; !onPool && i < count; ++i) {
        // Events run here and not per section, so a fit that stays under the interval opens no
        // operation and handles no events in this loop.
        if (autoFitNow() - lastReport >= reportIntervalMs) {
            openOperation();
            m->updateProgress(0.9f * fractionOf(i, count));
            QApplication::processEvents();
            // Other slots of the view ran meanwhile; one of them may have closed it.
            if (!self || !m)
                return false;
            lastReport = autoFitNow();
            if (m->isCellOperationCanceled()) {
                cancelled = true;
                break;
            }
        }
        sizes[std::size_t(i)]
            = rows ? computeAutoFitRowHeight(i) : computeAutoFitColumnWidth(i, precision, -1);
    }
    // The flag is asked again because a cancel may have come in after the last report of the loop.
    bool accepted = false;
    if (!cancelled && !m->isCellOperationCanceled()) {
        // Applying yields to events between its slices, which only a longer list has.
        if (sizes.size() > appliedSliceSections)
            openOperation();
        accepted = applySectionSizes(sizes, axis);
    }
    if (!self || !m)
        return false;
    // Written after the events are over, and just if the view still exists, since this is a member
    // of it.
    autoFitAccepted = accepted;
    if (ownOperation)
        m->closeCellOperation();
    return accepted;
}

void TableView::resizeColumnsToContents()
{
    if (!deferWhileGateShut([this] { resizeColumnsToContents(); }))
        fitWholeTable(Axis::Column);
}

void TableView::resizeRowsToContents()
{
    if (!deferWhileGateShut([this] { resizeRowsToContents(); }))
        fitWholeTable(Axis::Row);
}

// Sets sizes[i] on section i of the grid and of the panes that show it. Returns false if
// cancelled, with the old sizes restored, or if the view or model went away meanwhile. The
// headers' signals are blocked during each slice, so the layout is brought up to date once per
// slice and not once per section.
bool TableView::applySectionSizes(const std::vector<int> &sizes, Axis axis)
{
    QPointer<TableModel> m = tableModel();
    if (!m)
        return false;
    const bool rows = axis == Axis::Row;
    auto headerOf = [rows](QTableView *view) {
        return rows ? view->verticalHeader() : view->horizontalHeader();
    };
    QHeaderView *main = headerOf(this);
    QHeaderView *top = headerOf(topPane);
    QHeaderView *left = headerOf(leftPane);
    QHeaderView *corner = headerOf(cornerPane);
    const std::vector<QHeaderView *> headers { main, top, left, corner };
    // A cancel puts the old sizes back. A header's saved state is the whole header, which
    // takes most of a second for a million columns, so without hidden sections (whose sizes
    // only the state holds) each size is noted as it is replaced.
    const bool anyHidden = std::any_of(headers.begin(), headers.end(), [](QHeaderView *header) {
        return header->hiddenSectionCount() > 0;
    });
    std::vector<QByteArray> saved;
    if (anyHidden) {
        for (QHeaderView *header : headers)
            saved.push_back(header->saveState());
    }
    struct Replaced
    {
        QHeaderView *header;
        int section;
        int size;
    };
    std::vector<Replaced> replaced;
    // Each section is noted for the grid and, with panes attached, for at least one pane. The few
    // header sections go beyond this estimate and simply let the vector grow.
    if (!anyHidden)
        replaced.reserve(sizes.size() * (frozenPanesAttached ? 2 : 1));
    // The old size has to be read before the new one is set, or a cancel would restore the new
    // size.
    const auto resize = [anyHidden, &replaced](QHeaderView *header, int section, int size) {
        if (!anyHidden)
            replaced.push_back({ header, section, header->sectionSize(section) });
        header->resizeSection(section, size);
    };
    // In the panes, the header rows (columns) appear in all three, the others in one.
    QHeaderView *always = rows ? left : top;
    QHeaderView *headerOnlyA = rows ? top : left;
    // For rows with headerRows at 2, row 1 is resized in the grid and in the left, top and corner
    // panes, while row 5 is resized in the grid and the left pane alone.
    const int headerSections = rows ? headerRows : headerCols;

    auto setBlocked = [&headers](bool blocked) {
        for (QHeaderView *header : headers)
            header->blockSignals(blocked);
    };
    // Must follow the last resize of a slice and come before painting is switched on again, or the
    // grid and panes could be drawn with old positions.
    auto relayout = [this, rows, axis] {
        // The blocked headers told no one, so the panes take their new extents here.
        updateFrozenPaneExtents(axis);
        if (rows)
            setVerticalFrozenHeight();
        for (QTableView *view :
             { static_cast<QTableView *>(this), static_cast<QTableView *>(topPane),
               static_cast<QTableView *>(leftPane), static_cast<QTableView *>(cornerPane) })
            view->doItemsLayout();
    };

    QPointer<TableView> self(this);
    const std::size_t n = sizes.size();
    std::size_t next = 0;
    bool cancelled = m->isCellOperationCanceled();
    while (!cancelled && next < n) {
        // A caller may have switched painting off already; it is then left off, and the slices run
        // without progress reports or events.
        const bool updatesWereOn = updatesEnabled();
        if (updatesWereOn)
            setUpdatesEnabled(false);
        setBlocked(true);
        const qint64 sliceStart = autoFitNow();
        std::size_t applied = 0;
        for (; next < n; ++next) {
            // The clock is read at multiples of 1024 sections, and not before the slice has
            // applied something. A slice resuming at section 1024 therefore goes on to at least
            // 2048, or to the end, and the loop cannot stall.
            if (next % appliedSliceSections == 0 && applied > 0
                && autoFitNow() - sliceStart >= sizeSliceMs)
                break;
            const int section = int(next);
            const int size = sizes[next];
            resize(main, section, size);
            if (frozenPanesAttached) {
                resize(always, section, size);
                if (section < headerSections) {
                    resize(headerOnlyA, section, size);
                    resize(corner, section, size);
                }
            }
            ++applied;
        }
        relayout();
        setBlocked(false);
        if (updatesWereOn)
            setUpdatesEnabled(true);
        if (updatesWereOn) {
            // The measuring before this call filled the bar to 0.9; half of the sections applied
            // gives 0.95.
            m->updateProgress(0.9f + 0.1f * fractionOf(qint64(next), qint64(n)));
            if (next < n) {
                QApplication::processEvents();
                if (!self || !m)
                    return false;
            }
        }
        // Also asked after the last slice, so a cancel that arrives late still rolls back the
        // complete list.
        cancelled = m->isCellOperationCanceled();
    }
    if (!cancelled)
        return true;

    const bool updatesWereOn = updatesEnabled();
    setUpdatesEnabled(false);
    setBlocked(true);
    // At most one of the two lists has entries: saved if a header had hidden sections, replaced if
    // none had. The other loop then has nothing to do.
    for (std::size_t i = 0; i < saved.size(); ++i)
        headers[i]->restoreState(saved[i]);
    for (auto it = replaced.rbegin(); it != replaced.rend(); ++it)
        it->header->resizeSection(it->section, it->size);
    relayout();
    setBlocked(false);
    setUpdatesEnabled(updatesWereOn);
    return false;
}

// Fits a list of sections, measuring them all before the first is resized. It opens no operation
// of its own and reports only inside one that is already open. A cancel while measuring changes
// nothing; one while applying keeps the sizes set so far. The resizes go through the grid's header
// with its signals on, unlike in applySectionSizes.
void TableView::fitSections(Axis axis, const std::vector<int> &sections)
{
    QPointer<TableModel> m = tableModel();
    if (!m)
        return;
    const bool rows = axis == Axis::Row;
    const bool reporting = m->progressDialog != nullptr;
    if (reporting)
        m->progressPlan.nextProgressStep();
    QPointer<TableView> self(this);
    qint64 lastReport = autoFitNow();
    const qint64 n = qint64(sections.size());
    // False once the operation is cancelled (or the view went away while events ran).
    auto report = [&](float fraction) {
        // Without an open operation there is no cancel to look for, so the answer is simply to go
        // on.
        if (!reporting || autoFitNow() - lastReport < reportIntervalMs)
            return true;
        m->updateProgress(fraction);
        QApplication::processEvents();
        if (!self || !m)
            return false;
        lastReport = autoFitNow();
        return !m->isCellOperationCanceled();
    };

    std::vector<std::pair<int, int>> measured;
    for (qint64 i = 0; i < n; ++i) {
        if (!report(0.9f * fractionOf(i, n)))
            return;
        const int section = sections[std::size_t(i)];
        // Counted anew for each section, as events handled by the report may have changed the
        // model. Section numbers outside the table are skipped.
        const int count = rows ? m->rowCount() : m->columnCount();
        if (section < 0 || section >= count)
            continue;
        measured.emplace_back(section,
                              rows ? computeAutoFitRowHeight(section)
                                   : computeAutoFitColumnWidth(section, 50, -1));
    }
    for (std::size_t i = 0; i < measured.size(); ++i) {
        if (!report(0.9f + 0.1f * fractionOf(qint64(i), qint64(measured.size()))))
            return;
        const auto [section, size] = measured[i];
        // Skipping unchanged sizes spares the work that a resized section sets off.
        if (size == sectionSize(axis, section))
            continue;
        if (rows)
            verticalHeader()->resizeSection(section, size);
        else
            horizontalHeader()->resizeSection(section, size);
    }
    if (reporting)
        m->updateProgress(1.0f);
}

// Fits one column on request, whatever the auto-fit flag says. A requiredRow of visible data is
// measured even if the sample of numEvalRows would pass over it.
void TableView::resizeColumnToContents(int col, int numEvalRows, int requiredRow)
{
    const TableModel *m = tableModel();
    if (!m || col < 0 || col >= m->columnCount())
        return;
    horizontalHeader()->resizeSection(col,
                                      computeAutoFitColumnWidth(col, numEvalRows, requiredRow));
}

// Fits one row whatever the auto-fit flag says, and leaves the header alone if the height is
// already right.
void TableView::resizeRowToContents(int row)
{
    const TableModel *m = tableModel();
    if (!m || row < 0 || row >= m->rowCount())
        return;
    const int height = computeAutoFitRowHeight(row);
    if (height != rowHeight(row))
        verticalHeader()->resizeSection(row, height);
}

void TableView::enforceAutoFitColWidth()
{
    enforceAutoFitColWidth(true);
}

void TableView::enforceAutoFitRowHeight()
{
    enforceAutoFitRowHeight(true);
}

// The order of the checks matters. A queued call spends no budget until it runs, and one made
// while settings are pending is noted for later without spending any. Past that point the budget
// goes down even if the flag is off.
void TableView::enforceAutoFitColWidth(bool scroll)
{
    if (deferWhileGateShut([this, scroll] { enforceAutoFitColWidth(scroll); }))
        return;
    if (settingsPending) {
        columnAutoFitPending |= autoFitColumnWidth;
        return;
    }
    // Zero stops further fits, a positive budget counts down and a negative one sets no limit.
    // With a budget of 2, two calls pass and the third returns here.
    if (columnAutoFitBudget == 0)
        return;
    if (columnAutoFitBudget > 0)
        --columnAutoFitBudget;
    if (!autoFitColumnWidth)
        return;
    QPointer<TableView> self(this);
    // The fit may handle events, and the view can be gone when it returns.
    resizeColumnsToContents();
    if (!self || !scroll || !hasAutoScroll())
        return;
    if (const TableModel *m = tableModel())
        scrollToCell(m->mainCell.startRow, m->mainCell.startCol, true, false, Axis::Column);
}

void TableView::enforceAutoFitRowHeight(bool scroll)
{
    if (deferWhileGateShut([this, scroll] { enforceAutoFitRowHeight(scroll); }))
        return;
    if (settingsPending) {
        // The request is or-ed in, so a later call made with the flag off does not erase an
        // earlier one.
        rowAutoFitPending |= autoFitRowHeight;
        return;
    }
    if (!autoFitRowHeight)
        return;
    QPointer<TableView> self(this);
    resizeRowsToContents();
    if (self && scroll && hasAutoScroll())
        scrollToMainCell(true, false);
}

void TableView::enforceAutoFitColWidths(std::vector<int> cols)
{
    if (!autoFitColumnWidth || !tableModel())
        return;
    // The lambda keeps its own copy of the list, since the queued call runs after this one has
    // returned. It enters through this method again, so a flag switched off in between drops the
    // fit.
    if (!deferWhileGateShut([this, cols] { enforceAutoFitColWidths(cols); }))
        fitSections(Axis::Column, cols);
}

void TableView::enforceAutoFitRowHeights(std::vector<int> rows)
{
    if (!autoFitRowHeight || !tableModel())
        return;
    if (!deferWhileGateShut([this, rows] { enforceAutoFitRowHeights(rows); }))
        fitSections(Axis::Row, rows);
}

void TableView::enforceAutoFitColWidth(int col)
{
    if (autoFitColumnWidth)
        enforceAutoFitColWidths({ col });
}

void TableView::enforceAutoFitRowHeight(int row)
{
    // While settings are pending the row number is dropped and a fit of the rows in general is
    // noted instead.
    if (settingsPending) {
        rowAutoFitPending |= autoFitRowHeight;
        return;
    }
    if (autoFitRowHeight)
        enforceAutoFitRowHeights({ row });
}

// Offers to switch auto-fit off before a long load. The limit is exclusive and counts just for a
// flag that is on: 10000 rows pass silently, 10001 with row fitting enabled bring up the question.
void TableView::warnAutoFitIfLargeFile()
{
    const TableModel *m = tableModel();
    if (suppressWarnings || !m)
        return;
    const int rowCount = m->getVisibleRowCount();
    const int colCount = m->getVisibleColCount();
    const bool rowsLarge = autoFitRowHeight && rowCount > 10000;
    const bool colsLarge = autoFitColumnWidth && colCount > 10000;
    if (!rowsLarge && !colsLarge)
        return;
    QString text;
    if (rowsLarge && colsLarge)
        text
            = tr("This file has a lot of rows (%1) and columns (%2).\n").arg(rowCount).arg(colCount)
            + tr("Auto-Fit Row Height and Auto-Fit Column Width are enabled, so loading will "
                 "take a while.\n")
            + tr("Would you like to disable them?");
    else if (rowsLarge)
        text = tr("This file has a lot of rows (%1).\n").arg(rowCount)
            + tr("Auto-Fit Row Height is enabled, so loading will take a while.\n")
            + tr("Would you like to disable Auto-Fit Row Height?");
    else
        text = tr("This file has a lot of columns (%1).\n").arg(colCount)
            + tr("Auto-Fit Column Width is enabled, so loading will take a while.\n")
            + tr("Would you like to disable Auto-Fit Column Width?");

    QPointer<TableView> self(this);
    bool dontAsk = false;
    const QMessageBox::StandardButton answer
        = MsgBox::showMessageWithCheckBox(this, QApplication::applicationName(), text,
                                          QMessageBox::Ok | QMessageBox::Cancel, QMessageBox::Ok,
                                          { { QMessageBox::Ok, tr("&Disable Auto-Fit") },
                                            { QMessageBox::Cancel, tr("&Keep Auto-Fit") } },
                                          tr("Don't ask me again"), dontAsk);
    // The dialog runs its own event loop, during which the view may be closed.
    if (!self)
        return;
    if (answer == QMessageBox::Ok) {
        if (rowsLarge)
            setAutoFitRowHeight(false, true);
        if (self && colsLarge)
            setAutoFitColumnWidth(false, true);
    }
    // Applies to either answer. The setting is shared by all views, so it is stored even if this
    // view has gone, while the signal needs a living sender.
    if (dontAsk) {
        suppressWarnings = true;
        if (self)
            Q_EMIT suppressAutoFitWarningsChangedSignal(true);
    }
}

// Stores the flag in the view and its model without fitting anything, which lets setAutoFitFlag
// use it both to set a flag and to take it back.
void TableView::storeAutoFitFlag(Axis axis, bool on)
{
    TableModel *m = tableModel();
    if (axis == Axis::Column) {
        autoFitColumnWidth = on;
        if (m)
            m->autoFitColWidth = on;
        return;
    }
    // The word wrap of the grid and its panes always equals the row flag.
    autoFitRowHeight = on;
    if (m)
        m->autoFitRowHeight = on;
    setWordWrap(on);
    for (FrozenTableView *pane : { topPane, leftPane, cornerPane })
        pane->setWordWrap(on);
}

// Stores the flag, fits, and keeps or reverts the flag by the outcome. Switching a flag off
// triggers no fit and is therefore kept. A reverted change emits no signal, as the file's
// properties end up as they were.
void TableView::setAutoFitFlag(Axis axis, bool on, bool emitChange)
{
    const bool old = axis == Axis::Row ? autoFitRowHeight : autoFitColumnWidth;
    storeAutoFitFlag(axis, on);
    // Has to be reset before the fit. If the call below returns without reaching fitWholeTable,
    // because the fit was queued, left pending or not wanted, an old false would otherwise revert
    // the new flag.
    autoFitAccepted = true;
    QPointer<TableView> self(this);
    if (axis == Axis::Row)
        enforceAutoFitRowHeight(true);
    else
        enforceAutoFitColWidth(true);
    if (!self)
        return;
    // A cancelled fit leaves the sizes as they were; the flag goes back with them.
    if (!autoFitAccepted)
        storeAutoFitFlag(axis, old);
    else if (emitChange)
        Q_EMIT filePropertiesChangedSignal();
}

void TableView::setAutoFitColumnWidth(bool on, bool emitChange)
{
    setAutoFitFlag(Axis::Column, on, emitChange);
}

void TableView::setAutoFitRowHeight(bool on, bool emitChange)
{
    setAutoFitFlag(Axis::Row, on, emitChange);
}

// The two member pointers must name the same limit, once in the view and once in the model. Both
// are written before the fit, which reads the view's value. With the flag for that axis off, the
// new limit is just stored.
void TableView::setAutoFitLimit(int TableView::*member, int TableModel::*mirror, Axis axis,
                                int value, bool emitChange)
{
    this->*member = value;
    if (TableModel *m = tableModel())
        m->*mirror = value;
    QPointer<TableView> self(this);
    if (axis == Axis::Row)
        enforceAutoFitRowHeight(true);
    else
        enforceAutoFitColWidth(true);
    if (self && emitChange)
        Q_EMIT filePropertiesChangedSignal();
}

// A negative maximum means no cap while the column's cells are measured.
void TableView::setMaximumColumnWidthForAutoFit(int width, bool emitChange)
{
    setAutoFitLimit(&TableView::maxColumnWidthForAutoFit, &TableModel::maxAutoFitColWidth,
                    Axis::Column, width, emitChange);
}

void TableView::setMinimumColumnWidthForAutoFit(int width, bool emitChange)
{
    setAutoFitLimit(&TableView::minColumnWidthForAutoFit, &TableModel::minAutoFitColWidth,
                    Axis::Column, width, emitChange);
}

// The maximum also ends the scan of a row early: at a maximum of 100, a text 92 high reaches it
// with the margin of 8.
void TableView::setMaximumRowHeightForAutoFit(int height, bool emitChange)
{
    setAutoFitLimit(&TableView::maxRowHeightForAutoFit, &TableModel::maxAutoFitRowHeight, Axis::Row,
                    height, emitChange);
}

void TableView::setMinimumRowHeightForAutoFit(int height, bool emitChange)
{
    setAutoFitLimit(&TableView::minRowHeightForAutoFit, &TableModel::minAutoFitRowHeight, Axis::Row,
                    height, emitChange);
}
