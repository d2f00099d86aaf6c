// The view's side of loading and saving: hiding the grid while the model works, bringing it
// back with the right limits, asking about unsaved changes, reloading and the save delimiter.

#include "core/loopturns.h"
#include "table/document/tabledata.h"
#include "table/model/tablemodel.h"
#include "table/undo/setmodeldatacommand.h"
#include "table/view/frozentableview.h"
#include "table/view/sectionfeed.h"
#include "table/view/tableview.h"

#include "panes/analysispanel/dataanalysispanelwidget.h"
#include "ui/msgbox.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QFontMetrics>
#include <QHeaderView>
#include <QPointer>
#include <QStackedLayout>
#include <QTimer>

#include <algorithm>
#include <climits>
#include <utility>

namespace {

// The total height of all rows must stay below this; the frozen panes need eight times the row
// count to stay below it too.
constexpr qint64 heightLimit = 2146483647;

qint64 placementInTurnsFrom = qint64(1) << 20;
// How long after the grid may paint again the hidden panes' headers place their sections.
constexpr int placementAfterPaintMs = 20;

} // namespace

qint64 TableView::setPlacementInTurnsFrom(qint64 sections)
{
    return std::exchange(placementInTurnsFrom, std::max<qint64>(0, sections));
}

bool TableView::placesInTurnOfItsOwn(const QHeaderView *header) const
{
    return header && header->model() && header->count() > 0
        && header->count() >= placementInTurnsFrom;
}

bool TableView::sectionPlacementPending(const QHeaderView *header) const
{
    return std::any_of(sectionPlacements.begin(), sectionPlacements.end(),
                       [header](const QPointer<QHeaderView> &queued) {
                           return queued && (!header || queued == header);
                       });
}

void TableView::holdSectionPlacements()
{
    // The loaded rows leave every view's header to place all its sections again at its first
    // question about a position, each a walk over millions of them. Asked here, by the panes
    // shown now and by the grid's first paint, they would all walk in this turn.
    dropSectionPlacements();
    for (QTableView *view :
         { static_cast<QTableView *>(this), static_cast<QTableView *>(topPane),
           static_cast<QTableView *>(leftPane), static_cast<QTableView *>(cornerPane) }) {
        if (!view)
            continue;
        for (QHeaderView *header : { view->verticalHeader(), view->horizontalHeader() }) {
            if (placesInTurnOfItsOwn(header))
                sectionPlacements.emplace_back(header);
        }
    }
    if (sectionPlacements.empty())
        return;
    if (!sectionPlacementTurn) {
        sectionPlacementTurn = new QTimer(this);
        sectionPlacementTurn->setSingleShot(true);
        connect(sectionPlacementTurn, &QTimer::timeout, this, &TableView::placeSectionsStep);
    }
    holdGridPaint();
}

void TableView::holdGridPaint()
{
    // Held during the load's end already, as the view was busy.
    if (!gridPaintHeld && updatesEnabled())
        setUpdatesEnabled(false);
    gridPaintHeld = true;
    lastPlacementTurn = LoopTurns::currentTurn();
    sectionPlacementTurn->start(0);
}

void TableView::dropSectionPlacements()
{
    sectionPlacements.clear();
    gridPaintHeld = false;
    if (sectionPlacementTurn)
        sectionPlacementTurn->stop();
}

void TableView::placeSectionsStep()
{
    if (isEnding()) {
        dropSectionPlacements();
        return;
    }
    // Not in the turn of the walk or the load's end before.
    if (LoopTurns::currentTurn() == lastPlacementTurn) {
        sectionPlacementTurn->start(0);
        return;
    }
    lastPlacementTurn = LoopTurns::currentTurn();
    std::erase_if(sectionPlacements, [this](const QPointer<QHeaderView> &header) {
        return !placesInTurnOfItsOwn(header)
            || (sectionFeed && sectionFeed->isLagging(header.data()));
    });
    // What the first paint shows comes first: the grid's header and those of the shown panes.
    // The hidden panes' follow, so that a pane frozen later finds its sections placed.
    const auto painted = [this](const QPointer<QHeaderView> &header) {
        QWidget *view = header->parentWidget();
        return view == this || (view && !view->isHidden());
    };
    auto next = sectionPlacements.begin();
    if (gridPaintHeld) {
        next = std::find_if(sectionPlacements.begin(), sectionPlacements.end(), painted);
        if (next == sectionPlacements.end()) {
            // The paint comes in the loop's next turn, and a timer due by then would walk
            // in that turn too: the hidden panes' headers wait until it is over.
            gridPaintHeld = false;
            if (!isBusy())
                setUpdatesEnabled(true);
            if (!sectionPlacements.empty())
                sectionPlacementTurn->start(placementAfterPaintMs);
            return;
        }
    }
    if (next == sectionPlacements.end())
        return;
    QHeaderView *header = next->data();
    sectionPlacements.erase(next);
    // Any question about a position places every section once.
    header->visualIndexAt(0);
    const bool following = !header->parentWidget()->isHidden() && header->parentWidget() != this;
    if (following)
        header->headerDataChanged(header->orientation(), 0, 0);
    if (gridPaintHeld || !sectionPlacements.empty())
        sectionPlacementTurn->start(0);
}

int TableView::cappedRowHeight(int height, qint64 rows, bool loadStarting)
{
    qint64 capped = std::max(height, 1);
    if (loadStarting)
        capped = std::min<qint64>(capped, 8);
    else if (rows > 0)
        capped = std::min(capped, std::max<qint64>(heightLimit / rows, 1));
    return int(capped);
}

bool TableView::frozenPanesAllowed(qint64 visibleRows)
{
    return visibleRows * 8 <= heightLimit;
}

void TableView::applyDefaultRowHeight(bool loadStarting)
{
    const TableModel *m = tableModel();
    const int height = cappedRowHeight(defaultRowHeight, m ? m->rowCount() : 0, loadStarting);
    for (QTableView *view :
         { static_cast<QTableView *>(this), static_cast<QTableView *>(topPane),
           static_cast<QTableView *>(leftPane), static_cast<QTableView *>(cornerPane) }) {
        if (view && view->verticalHeader()->defaultSectionSize() != height)
            view->verticalHeader()->setDefaultSectionSize(height);
    }
    // Whether rows scroll by pixel follows the row count and this height.
    updateVerticalScrollMode(false);
}

void TableView::updateFrozenViewsForRowCount()
{
    const TableModel *m = tableModel();
    panesTakeLoad = false;
    const bool allowed = frozenPanesAllowed(m ? m->getVisibleRowCount() : 0);
    setFrozenViewsEnabled(allowed);
    // Panes that were already apart let go of the model the load gave them.
    if (!allowed)
        updateFrozenViewsVisibility();
}

void TableView::setFrozenViewsEnabled(bool enabled)
{
    if (enabled == frozenPanesAttached)
        return;
    frozenPanesAttached = enabled;
    updateFrozenViewsVisibility();
    if (!enabled)
        return;
    updateVerticalScrollMode(false);
    copyHeaderSizesToPanes(Axis::Both);
    setFrozenPos();
    setHorizontalFrozenWidth();
    setVerticalFrozenHeight();
}

void TableView::setResizePrecision(int precision)
{
    resizeContentsPrecision = precision;
    horizontalHeader()->setResizeContentsPrecision(precision);
    verticalHeader()->setResizeContentsPrecision(precision);
}

void TableView::applyRowAutoFitAfterLoad()
{
    if (settingsPending) {
        rowAutoFitPending |= autoFitRowHeight;
        return;
    }
    if (!autoFitRowHeight)
        return;
    resizeRowsToContents();
    if (hasAutoScroll())
        scrollToMainCell(true, false);
}

void TableView::hideWhileBusy()
{
    // The work that makes the view busy changes the sections, or shows the grid again itself.
    dropSectionPlacements();
    hide();
    setBusy(true);
    setUpdatesEnabled(false);
}

void TableView::prepareBackgroundLoad()
{
    hideWhileBusy();
    // The grid takes the loaded rows in slices, and so do the panes: given the model after
    // the load, each would make a section for every row in one stop.
    panesTakeLoad = true;
    setFrozenViewsEnabled(false);
    updateFrozenViewsVisibility();
    applyDefaultRowHeight(true);
}

void TableView::finishReloadSteps()
{
    setResizePrecision(50);
    applyDefaultRowHeight(false);
    updateFrozenViewsForRowCount();
    warnAutoFitIfLargeFile();
    enforceAutoFitColWidth(true);
    applyRowAutoFitAfterLoad();
    refresh();
}

void TableView::loadFile(const QString &path, bool background)
{
    TableModel *m = tableModel();
    if (!m)
        return;
    loadFailedOrCanceled = false;
    if (background)
        prepareBackgroundLoad();
    // A table the window shows already keeps its picture until the load is over: it is
    // read here, in one piece, as before.
    const QPointer<TableModel> loading(m);
    m->setLoadMayWait(!isVisible());
    m->loadFile(path, background, fileHandlingMode, delimiter, saveDelimiter, encoding,
                parsingStandard, INT_MAX);
    if (!loading)
        return;
    m->setLoadMayWait(false);
    encoding = m->encoding;
    if (background)
        return;
    finishReloadSteps();
}

void TableView::wakeLoader()
{
    if (TableModel *m = tableModel())
        m->loadWaitCondition.wakeAll();
}

void TableView::onStartProgressUpdate()
{
    wakeLoader();
}

void TableView::onLoadProgressUpdate(int, int, int)
{
    wakeLoader();
}

void TableView::onSaveProgressUpdate(int, int, int)
{
    wakeLoader();
}

void TableView::onLoadOutcome()
{
    loadFailedOrCanceled = true;
}

void TableView::showGridIfCurrent()
{
    QWidget *parent = parentWidget();
    auto *stacked = parent ? qobject_cast<QStackedLayout *>(parent->layout()) : nullptr;
    if (!stacked || stacked->currentWidget() == this)
        show();
}

void TableView::onLoadFinished()
{
    TableModel *m = tableModel();
    if (!m)
        return;
    updateWriteBom(false, false);
    applyDefaultRowHeight(false);
    holdSectionPlacements();
    updateFrozenViewsForRowCount();
    const int rows = m->getVisibleRowCount();
    setResizePrecision(rows < 100000 ? 500 : (rows < 1000000 ? 100 : 50));
    warnAutoFitIfLargeFile();
    if (settingsPending) {
        columnAutoFitPending |= autoFitColumnWidth;
    } else if (columnAutoFitBudget != 0 && autoFitColumnWidth) {
        if (columnAutoFitBudget > 0)
            --columnAutoFitBudget;
        resizeColumnsToContents();
    }
    applyRowAutoFitAfterLoad();
    if (!gridPaintHeld)
        setUpdatesEnabled(true);
    setBusy(false);
    showGridIfCurrent();
    Q_EMIT addContextSignal(TABLE_ACTIVE_CONTEXT);
    Q_EMIT addContextSignal(TABLE_NAVIGATION_CONTEXT);
    if (hasFilePath())
        Q_EMIT addContextSignal(FILE_ON_DISK_CONTEXT);

    // The table equals its file only once the new read has really ended well.
    const bool succeeded = !loadFailedOrCanceled;
    loadFailedOrCanceled = false;
    if (reloadPending) {
        reloadPending = false;
        if (succeeded)
            onSyncedWithFile();
    }
    if (adoptRereadPending) {
        adoptRereadPending = false;
        if (!succeeded)
            setUnsaved();
    }
}

void TableView::onStartSaveProgressUpdate()
{
    hideWhileBusy();
    wakeLoader();
}

void TableView::onSaveStarted(QString path)
{
    Q_EMIT saveStartedSignal(path);
}

void TableView::onSaveFinished(QString path)
{
    if (isBusy()) {
        setUpdatesEnabled(true);
        setBusy(false);
        show();
    }
    Q_EMIT saveFinishedSignal(path);
}

void TableView::onAutoSaveFailed(QString path, QString reason)
{
    autoSaveFailed = true;
    lastCleanState = false;
    if (fileHandlingMode != READ_ONLY)
        Q_EMIT undoStackCleanChangedSignal(false);
    tellRecoveryManager();
    QString text = TableView::tr("File failed to save.");
    if (!path.isEmpty())
        text += TableView::tr("\n\nFile: %1").arg(path);
    if (!reason.isEmpty())
        text += TableView::tr("\nReason: %1").arg(reason);
    MsgBox box(this);
    box.setStyledText(text);
    box.addStyledStandardButton(QMessageBox::Ok);
    box.styleButtons();
    box.exec();
}

bool TableView::confirmUnsavedChanges()
{
    stopEditing(true);
    if (isUndoStackClean())
        return true;
    MsgBox box(this);
    box.setStyledText(TableView::tr("This file has unsaved changes.\n\n")
                      + TableView::tr("Would you like to save the file first, discard the "
                                      "changes, or cancel?"));
    QPushButton *save = box.addStyledButton(TableView::tr("&Save"), QMessageBox::AcceptRole);
    QPushButton *discard
        = box.addStyledButton(TableView::tr("&Discard"), QMessageBox::DestructiveRole);
    QPushButton *cancel = box.addStyledButton(TableView::tr("&Cancel"), QMessageBox::RejectRole);
    box.styleButtons();
    discard->setFixedWidth(QFontMetrics(discard->font()).horizontalAdvance(discard->text()) + 20);
    box.setDefaultButton(cancel);
    box.exec();
    QAbstractButton *clicked = box.clickedButton();
    if (clicked == save) {
        Q_EMIT saveFileSignal(this);
        return isUndoStackClean();
    }
    return clicked == discard;
}

void TableView::reloadFile(const QString &newDelimiter, EncodingType newEncoding,
                           ParsingStandard standard)
{
    TableModel *m = tableModel();
    if (!m || !hasFilePath() || !confirmUnsavedChanges())
        return;
    delimiter = newDelimiter;
    saveDelimiter = newDelimiter;
    encoding = newEncoding;
    parsingStandard = standard;
    clearUndoStack();
    const bool large = QFileInfo(m->filePath()).size() > TableData::defaultLargeFileThreshold;
    if (large)
        prepareBackgroundLoad();
    loadFailedOrCanceled = false;
    // The chart worker reads the table from its own thread; it lets go before the data does.
    if (analysisPanel)
        analysisPanel->stopChartComputation();
    reloadPending = m->reloadFile(newDelimiter, newEncoding, standard);
    encoding = m->encoding;
    Q_EMIT updateStatusBarSignal();
    Q_EMIT filePropertiesChangedSignal();
    if (large)
        return;
    finishReloadSteps();
}

void TableView::reloadWithDelimiter(const QString &newDelimiter)
{
    reloadFile(newDelimiter, encoding, parsingStandard);
}

void TableView::reloadWithEncoding(EncodingType newEncoding)
{
    reloadFile(delimiter, newEncoding, parsingStandard);
}

void TableView::reloadWithParsingStandard(ParsingStandard standard)
{
    reloadFile(delimiter, encoding, standard);
}

void TableView::adoptSaveDelimiter()
{
    TableModel *m = tableModel();
    if (!m || saveDelimiter == delimiter)
        return;
    delimiter = saveDelimiter;
    m->setDelimiters(delimiter, delimiter);
    Q_EMIT updateStatusBarSignal();
    Q_EMIT filePropertiesChangedSignal();
    // In Edit mode the memory holds what was just written, and the history stays valid against
    // it. A Stream Edit table reads its cells from the file, so it reads the file again.
    if (fileHandlingMode != STREAM_EDIT)
        return;
    loadFailedOrCanceled = false;
    adoptRereadPending = m->reloadFile(delimiter);
    if (!adoptRereadPending)
        setUnsaved();
}

void TableView::onDataChanged(RangeVector ranges)
{
    TableModel *m = tableModel();
    if (!m)
        return;
    // The ranges carry the values from before the drag wrote into them: read now, the "old"
    // values would be the filled ones and the step would undo nothing.
    auto *command = new SetModelDataCommand(m, ranges, false, false);
    command->setSelection(m->selection);
    pushUndoCommand(command);
}

void TableView::clearHighlights()
{
    if (TableModel *m = tableModel())
        m->clearFindReplaceMatches();
    clearHighlightedRanges();
    refresh();
}

void TableView::setHighlightRange(Range range)
{
    if (TableModel *m = tableModel())
        m->setFindReplaceMatch(range);
    setHighlightedRange(range);
    refresh();
}

void TableView::setHighlightRanges(RangeVector ranges)
{
    if (TableModel *m = tableModel())
        m->setFindReplaceMatches(ranges);
    setHighlightedRanges(ranges);
    refresh();
}
