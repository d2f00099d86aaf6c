// What a pane lays over its table area: load and save progress, a transient message and the
// dimming cover of an inactive pane.

#include "panes/paneview.h"

#include "core/utilities_fonts.h"
#include "panes/paneoverlaystyle.h"
#include "table/view/tableview.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QLabel>
#include <QSplitter>
#include <QTimer>

#include <algorithm>

namespace {

constexpr qint64 saveProgressPaintIntervalMs = 100;

// A small save runs on this thread: the label only paints when the pending events are
// processed, and the user must not act on the table meanwhile.
void paintWhileBusy()
{
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

// A save reports its progress a hundred times; painting the window at each report cost a
// large save a tenth of its time, for more frames than anyone sees.
void paintSaveProgress()
{
    // One timer serves all panes, and the first report paints because the timer isn't valid yet.
    // Reports at 0, 40, 90 and 130 ms paint at 0 and 130.
    static QElapsedTimer sincePaint;
    if (sincePaint.isValid() && sincePaint.elapsed() < saveProgressPaintIntervalMs)
        return;
    sincePaint.start();
    paintWhileBusy();
}

} // namespace

QFont PaneView::scaledUiFont(int points, int smallest) const
{
    QFont font(uiFontFamily());
    // The division is cut to a whole number and then held at the lower bound: 33 points at scale
    // 1.5 give 22, while 11 points at scale 2 give 5 and become 9 if smallest is 9. A bound of at
    // least 1 keeps the size valid for Qt.
    font.setPointSize(std::max(int(points / Utilities::screenScaleFactor()), smallest));
    return font;
}

TableView *PaneView::reportingView() const
{
    // sender() is set only while a slot runs for a signal, so a handler called directly gets null
    // here and returns without doing anything.
    return qobject_cast<TableView *>(sender());
}

QLabel *PaneView::progressLabelFor(const TableView *view) const
{
    // The map is keyed by non-const pointers; the cast serves the lookup alone and the view isn't
    // changed.
    return progressLabels.value(const_cast<TableView *>(view));
}

QLabel *PaneView::takeOrMakeProgressLabel(TableView *view, const QString &text)
{
    QLabel *label = progressLabels.value(view);
    if (!label) {
        label = new QLabel(this);
        label->setObjectName(QStringLiteral("pane_progress_label"));
        progressLabels.insert(view, label);
    }
    // Set for a reused label too, since setProgressText may have left it with a different font
    // size and the splitter may have moved since.
    label->setAlignment(Qt::AlignCenter);
    label->setFont(scaledUiFont(33, 1));
    label->setGeometry(contentSplitter->geometry());
    label->setText(text);
    return label;
}

void PaneView::dropProgressLabel(TableView *view)
{
    // take() removes the entry before the label goes, so later reports find none and
    // setProgressText ignores them. A view without a label is fine.
    QLabel *label = progressLabels.take(view);
    if (!label)
        return;
    // Cleared here so that the member doesn't keep pointing at a label about to be deleted.
    if (label == visibleProgressLabel)
        visibleProgressLabel = nullptr;
    // Hidden at once, because deleteLater only acts when control is back in the event loop.
    label->hide();
    label->deleteLater();
}

void PaneView::announceReadyIfCurrent(TableView *view)
{
    // A table that finishes in the background must not change the contexts, which describe the
    // table in front.
    if (view == current)
        Q_EMIT addContextSignal(TABLE_ACTIVE_CONTEXT | TABLE_NAVIGATION_CONTEXT
                                | FILE_ON_DISK_CONTEXT);
}

// The parameter current is a report count and hides the member of that name, which is the current
// table.
void PaneView::setProgressText(TableView *view, const QString &format, int current, int total)
{
    QLabel *label = progressLabels.value(view);
    if (!label)
        return;
    // Without a lower bound: at a scale beyond 50 Qt refuses the size and the font stays.
    QFont font = label->font();
    font.setPointSize(int(50 / Utilities::screenScaleFactor()));
    label->setFont(font);
    // Only %1 is replaced and the percent sign after it stays, so a result of 40 reads "40%".
    label->setText(format.arg(progressPercent(current, total)));
}

// Each report is answered once, by the view itself: its loader or saver waits for the answer.
void PaneView::onStartProgressUpdate()
{
    TableView *view = reportingView();
    if (!view)
        return;
    QLabel *label = takeOrMakeProgressLabel(view, tr("Preparing to load file..."));
    // A table loading in the background gets its label too, but hidden, so its progress text is
    // kept up to date without covering the current table.
    label->setVisible(view == current);
    if (view == current) {
        label->raise();
        visibleProgressLabel = label;
        Q_EMIT removeContextSignal(TABLE_ACTIVE_CONTEXT);
    }
    view->onStartProgressUpdate();
}

void PaneView::onLoadProgressUpdate(int curr_num_reports, int num_total_reports, int filesize_mb)
{
    TableView *view = reportingView();
    if (!view)
        return;
    setProgressText(view, tr("Loading...\n%1%"), curr_num_reports, num_total_reports);
    view->onLoadProgressUpdate(curr_num_reports, num_total_reports, filesize_mb);
}

void PaneView::onLoadFinished()
{
    TableView *view = reportingView();
    if (!view)
        return;
    dropProgressLabel(view);
    view->onLoadFinished();
    announceReadyIfCurrent(view);
    // Sent last, so that receivers find the label gone, the view finished and the contexts
    // announced.
    Q_EMIT loadFinishedSignal(view);
}

void PaneView::onStartSaveProgressUpdate()
{
    TableView *view = reportingView();
    if (!view)
        return;
    QLabel *label = takeOrMakeProgressLabel(view, tr("Preparing to save file..."));
    // Unlike a load, a save shows its label even when its table isn't the current one; only the
    // context signal depends on that.
    visibleProgressLabel = label;
    label->show();
    label->raise();
    if (view == current)
        Q_EMIT removeContextSignal(TABLE_ACTIVE_CONTEXT);
    view->onStartSaveProgressUpdate();
    // The save is about to occupy this thread, so the label has to be painted now.
    paintWhileBusy();
}

void PaneView::onSaveProgressUpdate(int curr_num_reports, int num_total_reports, int filesize_mb)
{
    TableView *view = reportingView();
    if (!view)
        return;
    setProgressText(view, tr("Saving...\n%1%"), curr_num_reports, num_total_reports);
    view->onSaveProgressUpdate(curr_num_reports, num_total_reports, filesize_mb);
    paintSaveProgress();
}

void PaneView::onSaveFinished(QString)
{
    TableView *view = reportingView();
    if (!view)
        return;
    dropProgressLabel(view);
    announceReadyIfCurrent(view);
    // Paints the pane without the label before control goes back to the saver.
    paintWhileBusy();
}

void PaneView::showTransientMessage(const QString &text)
{
    // One label is made on the first message and reused. Its colours and font are set again on
    // every call, so they follow a changed theme or scale.
    if (!transientMessageLabel) {
        transientMessageLabel = new QLabel(this);
        transientMessageLabel->setObjectName(QStringLiteral("pane_transient_message"));
        transientMessageLabel->setAlignment(Qt::AlignCenter);
        transientMessageLabel->setWordWrap(true);
        transientMessageLabel->setAttribute(Qt::WA_TransparentForMouseEvents);
        transientMessageLabel->setAutoFillBackground(true);
    }
    QColor background = paneTheme.color(QStringLiteral("Background1Color"));
    // 212 of 255 is about 83 percent opaque, which lets the table show through faintly.
    background.setAlpha(212);
    QPalette palette = transientMessageLabel->palette();
    palette.setBrush(QPalette::All, QPalette::Window, background);
    palette.setColor(QPalette::All, QPalette::WindowText,
                     paneTheme.color(QStringLiteral("StaticTextColor")));
    transientMessageLabel->setPalette(palette);
    transientMessageLabel->setFont(scaledUiFont(33, 1));
    transientMessageLabel->setText(text);
    transientMessageLabel->setGeometry(contentSplitter->geometry());
    transientMessageLabel->show();
    transientMessageLabel->raise();
    paintWhileBusy();
    // Started after painting, so the drawing time isn't taken from the display time. Starting a
    // running timer restarts it, which gives a second message its full duration.
    transientMessageTimer->start(transientMessageMilliseconds);
}

void PaneView::setActive(bool isActive)
{
    active = isActive;
    updateDimmingOverlayGeometry();
    dimmingOverlay->setVisible(!active);
    // updateDimmingOverlayGeometry raises the cover only if it is already visible, so a cover that
    // has just been shown is raised here.
    if (!active)
        dimmingOverlay->raise();
}

void PaneView::updateDimmingOverlayGeometry()
{
    dimmingOverlay->setGeometry(contentSplitter->geometry());
    if (dimmingOverlay->isVisible())
        dimmingOverlay->raise();
}

void PaneView::updateDimmingOverlayStyle()
{
    // The three zeros make the cover black; only its opacity depends on the theme, through the
    // cell colour.
    dimmingOverlay->setStyleSheet(
        QStringLiteral("background-color: rgba(%1, %2, %3, %4);")
            .arg(0)
            .arg(0)
            .arg(0)
            .arg(dimmingOverlayAlpha(paneTheme.color(QStringLiteral("CellColor")))));
}
