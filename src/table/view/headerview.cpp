/*
 * Turns pointer events on a table header into signals carrying logical section indexes, and keeps
 * the cursor, handle line and tools-button hover in step with them. A press is sorted into a
 * resize, a tools-button press, a selecting drag or a section move. Member flags carry that choice
 * through the moves until the release clears it, so the three handlers must be read together. The
 * position queries (handle, body, drop index) split each section between those gestures. The
 * context menu shows actions from the header's own command copy, and so needs setCommands first.
 */
#include "table/view/headerview.h"

#include "table/model/tablemodel.h"
#include "table/view/wholesection.h"

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QHelpEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPointer>
#include <QStyleHints>
#include <QTableView>
#include <QTextDocument>
#include <QToolTip>

#include <algorithm>
#include <climits>
#include <cstdlib>

namespace {

// Sizes to contents look at this many rows or columns; the owning view sets its own after a
// load.
constexpr int initialResizeContentsPrecision = 50;
// The handle indicator's repaint band reaches this far before and after its position.
constexpr int handleBandBefore = 5;
constexpr int handleBandAfter = 3;
constexpr int dismissClickDistance = 2;

// The press that closed the column tools popup, shared by every header of the process.
struct DismissClick
{
    // -1 means no dismissing press is waiting to be matched.
    int section = -1;
    QPoint globalPos;
    QElapsedTimer timer;
};

DismissClick &dismissClick()
{
    static DismissClick record;
    return record;
}

} // namespace

// Mouse tracking is on so that hover feedback gets move events with no button held. The sort
// indicator is enabled but set to section -1, so no section shows an arrow yet.
HeaderView::HeaderView(Qt::Orientation orientation, QWidget *parent)
    : QHeaderView(orientation, parent)
    , m_axis(orientation == Qt::Horizontal ? Axis::Column : Axis::Row)
{
    setSectionResizeMode(QHeaderView::Interactive);
    setResizeContentsPrecision(initialResizeContentsPrecision);
    setSortIndicatorShown(true);
    setSortIndicator(-1, Qt::AscendingOrder);
    setMouseTracking(true);
    viewport()->setMouseTracking(true);
}

// For a vertical header a hint of 30 becomes 33, and 31 becomes 35, because 34.1 is rounded up. A
// horizontal header keeps the standard hint.
QSize HeaderView::sizeHint() const
{
    QSize hint = QHeaderView::sizeHint();
    if (orientation() == Qt::Vertical)
        hint.setWidth(HeaderGeometry::widenedVerticalHint(hint.width()));
    return hint;
}

// May be called again: the three header actions are deleted and rebuilt, and the command copy is
// replaced. Until the first call commandAction returns null, so there are no command entries and
// no tools button.
void HeaderView::setCommands(const CommandTable &table)
{
    setContextMenuPolicy(Qt::CustomContextMenu);
    delete m_editFilterAction;
    delete m_removeFilterAction;
    delete m_showHiddenAction;
    m_commands.emplace(table);

    m_editFilterAction = new QAction(tr("View/Edit Filter"), this);
    m_removeFilterAction = new QAction(tr("Remove Filter"), this);
    m_showHiddenAction = new QAction(tr("Show Hidden Rows or Columns"), this);
    // The section click is emitted before the command is triggered, so directly connected slots
    // have already handled the section. m_menuSection is read when the action fires and holds what
    // the last buildContextMenu stored.
    connect(m_editFilterAction, &QAction::triggered, this, [this] {
        if (m_menuSection >= 0)
            Q_EMIT sectionClicked(m_menuSection);
        if (QAction *filter = commandAction(QStringLiteral("Filter Selected Column")))
            filter->trigger();
    });
    connect(m_removeFilterAction, &QAction::triggered, this,
            [this] { Q_EMIT removeColumnFilterSignal(m_menuSection); });
    connect(m_showHiddenAction, &QAction::triggered, this, [this] {
        Q_EMIT showHiddenSectionsInHeaderGapSignal(m_axis, m_gapBefore, m_gapAfter);
    });

    // Without the disconnect, a second call would leave two connections, and one request would
    // open the menu twice.
    disconnect(this, &QWidget::customContextMenuRequested, this, &HeaderView::onCustomContextMenu);
    connect(this, &QWidget::customContextMenuRequested, this, &HeaderView::onCustomContextMenu);
}

// Replaces any earlier record and starts the clock that consumeDismissClick reads, so only the
// latest dismissal counts.
void HeaderView::recordColumnToolsDismissClick(const QPoint &globalPos, int section)
{
    DismissClick &record = dismissClick();
    record.section = section;
    record.globalPos = globalPos;
    record.timer.start();
}

// Queries

int HeaderView::viewportExtent() const
{
    return orientation() == Qt::Horizontal ? viewport()->width() : viewport()->height();
}

// Returns the section that a resize drag at pos would change. With margins of 3 and a section from
// 100 of size 50, positions up to 103 belong to the previous shown section, positions from 147 on
// to this one, and 104 to 146 to none. The visually first section has no handle at its start, and
// the visually last has none at its end.
int HeaderView::handleSectionAt(const QPoint &pos) const
{
    if (!model())
        return -1;
    const int s = logicalIndexAt(pos);
    if (s < 0 || isSectionHidden(s))
        return -1;
    const int v = visualIndex(s);
    const int start = sectionViewportPosition(s);
    const int size = sectionSize(s);
    const int p = along(pos);
    if (v > 0 && p <= start + m_handleMarginStart) {
        // Hidden and zero-size sections are stepped over, since the edge the user sees belongs to
        // the nearest section with some extent. When none is left, the edge is no handle.
        for (int previous = v - 1; previous >= 0; --previous) {
            const int logical = logicalIndex(previous);
            if (!isSectionHidden(logical) && sectionSize(logical) > 0)
                return logical;
        }
        return -1;
    }
    if (v < count() - 1 && p >= start + size - m_handleMarginEnd)
        return s;
    return -1;
}

// The part of a section between its handle margins, where a press selects or moves. A section from
// 100 of size 50 has its body at 104 to 146; one of 7 pixels or less has none. Sections at or past
// a frozen pane's limit have no body either.
int HeaderView::sectionBodyAt(const QPoint &pos) const
{
    const int s = logicalIndexAt(pos);
    if (s < 0 || (m_frozenSectionLimit >= 0 && s >= m_frozenSectionLimit))
        return -1;
    const int start = sectionViewportPosition(s);
    const int p = along(pos);
    if (p > start + m_handleMarginStart && p < start + sectionSize(s) - m_handleMarginEnd)
        return s;
    return -1;
}

// The position just past the section's last pixel: 150 for a section from 100 of size 50. Negative
// results are taken by setHandleIndicator as no line to draw.
int HeaderView::sectionEndPosition(int section) const
{
    if (section < 0 || section >= count() || isSectionHidden(section))
        return -1;
    return sectionViewportPosition(section) + sectionSize(section);
}

// The logical index before which dragged sections would land, or -1 for no place. During a section
// drag, positions outside the usable sections count too: before the first gives that section, past
// the last gives the usable count. With five shown sections, a drop past the end gives 5, so
// callers must accept an index one beyond the last section.
int HeaderView::dropIndexAt(const QPoint &pos) const
{
    int usable = count();
    if (m_frozenSectionLimit >= 0)
        usable = std::min(usable, m_frozenSectionLimit);
    if (usable <= 0)
        return -1;
    const int s = logicalIndexAt(pos);
    if (s >= 0 && s < usable)
        return s;
    if (!m_arrayDragging)
        return -1;
    // Positions grow with the visual index, so the ends of the usable run are found from the
    // two ends of the header without walking every section.
    auto usableAt = [this, usable](int visual) {
        const int logical = logicalIndex(visual);
        return logical >= 0 && logical < usable && !isSectionHidden(logical) ? logical : -1;
    };
    int first = -1, last = -1;
    for (int v = 0; v < count() && first < 0; ++v)
        first = usableAt(v);
    for (int v = count() - 1; v >= 0 && last < 0; --v)
        last = usableAt(v);
    // Every usable section is hidden, so there is no edge to compare against.
    if (first < 0 || last < 0)
        return -1;
    const int p = along(pos);
    if (p < sectionViewportPosition(first))
        return first;
    // The count is returned rather than last + 1, so hidden sections at the end stay before the
    // drop point. With five sections and the fifth hidden, the result is 5, not 4.
    if (p >= sectionViewportPosition(last) + sectionSize(last))
        return usable;
    return -1;
}

// A negative section gives false, so the result of sectionBodyAt can be passed in unchecked. The
// cross extent is the visible row count for a column and the visible column count for a row. The
// cost grows with the number of selected ranges, not of cells.
bool HeaderView::isWholeSectionSelected(int section) const
{
    const auto *m = qobject_cast<const TableModel *>(model());
    if (section < 0 || !m)
        return false;
    const int cross = m_axis == Axis::Column ? m->getVisibleRowCount() : m->getVisibleColCount();
    return std::any_of(m->selection.begin(), m->selection.end(), [&](const Range &range) {
        return WholeSection::covers(range, m_axis, section, cross);
    });
}

// An empty rectangle means no button, which is how the mouse handlers test for one. Vertical
// headers, hidden sections, sections scrolled out of the viewport and headers without the quick
// filter command have none.
QRect HeaderView::toolsButtonRect(int section) const
{
    if (orientation() != Qt::Horizontal || section < 0 || !model() || section >= count()
        || isSectionHidden(section)
        || !commandAction(QStringLiteral("Quick Filter on Selected Column")))
        return {};
    const int start = sectionViewportPosition(section);
    const int size = sectionSize(section);
    if (start + size <= 0 || start >= viewport()->width())
        return {};
    return HeaderGeometry::toolsButtonRect(start, size, viewport()->height());
}

QRect HeaderView::toolsButtonHotRect(int section) const
{
    const QRect button = toolsButtonRect(section);
    return HeaderGeometry::toolsButtonHotRect(
        button, sectionViewportPosition(section) + sectionSize(section), viewport()->height());
}

// Pointer feedback

void HeaderView::updateCursor(const QPoint &pos)
{
    // A running section drag wins over the open hand, which marks a wholly selected section that
    // can be picked up. m_selectingPress holds the open hand back while a press is still
    // selecting, since that press may have just made the section wholly selected.
    if (m_arrayDragging) {
        viewport()->setCursor(Qt::ClosedHandCursor);
        m_cursorOverridden = true;
        return;
    }
    if (!m_selectingPress && isWholeSectionSelected(sectionBodyAt(pos))) {
        viewport()->setCursor(Qt::OpenHandCursor);
        m_cursorOverridden = true;
        return;
    }
    // Only a cursor set here is taken back. Once unset, the viewport shows the header widget's own
    // cursor again.
    if (m_cursorOverridden) {
        viewport()->unsetCursor();
        m_cursorOverridden = false;
    }
}

void HeaderView::repaintHandleBand(int pos)
{
    if (pos < 0)
        return;
    // The extra 1 is the position itself: for 100 the band is 9 pixels, from 95 to 103.
    const int span = handleBandBefore + handleBandAfter + 1;
    if (orientation() == Qt::Horizontal)
        viewport()->update(pos - handleBandBefore, 0, span, viewport()->height());
    else
        viewport()->update(0, pos - handleBandBefore, viewport()->width(), span);
}

// Mouse moves call this constantly, so an unchanged position repaints nothing. On a change, both
// bands are repainted: the old one to erase the line, the new one to draw it.
void HeaderView::setHandleIndicator(int pos)
{
    if (pos == m_handleIndicatorPos)
        return;
    const int old = m_handleIndicatorPos;
    m_handleIndicatorPos = pos;
    repaintHandleBand(old);
    repaintHandleBand(pos);
}

// A section without a button is turned into -1, and -1 is never hot, so equal states compare equal
// and cause no repaint.
void HeaderView::setToolsButtonHover(int section, bool hot)
{
    if (section >= 0 && toolsButtonRect(section).isEmpty())
        section = -1;
    if (section < 0)
        hot = false;
    if (section == m_toolsHoverSection && hot == m_toolsHot)
        return;
    const int old = m_toolsHoverSection;
    m_toolsHoverSection = section;
    m_toolsHot = hot;
    // When only the hot state changed, old equals section and this one update covers it; the
    // second is for a move to another section.
    if (old >= 0)
        updateSection(old);
    if (section >= 0 && section != old)
        updateSection(section);
}

// The record is good for one press: it is cleared before the checks, so even a press that doesn't
// match uses it up. A match needs the same section, an age within the double-click interval and a
// Manhattan distance of at most 2; an offset of 1 and 1 passes, 2 and 1 does not.
bool HeaderView::consumeDismissClick(int section, const QPoint &globalPos)
{
    DismissClick &record = dismissClick();
    if (record.section < 0)
        return false;
    // The values are copied out because record refers to the shared object, which is cleared
    // below. elapsed() is undefined on an invalid timer, hence the check first.
    const int recordedSection = record.section;
    const QPoint recordedPos = record.globalPos;
    const bool valid = record.timer.isValid();
    const qint64 elapsed = valid ? record.timer.elapsed() : 0;
    record.section = -1;
    record.timer.invalidate();
    if (!valid || elapsed > QGuiApplication::styleHints()->mouseDoubleClickInterval())
        return false;
    return recordedSection == section
        && (globalPos - recordedPos).manhattanLength() <= dismissClickDistance;
}

// Mouse

void HeaderView::mousePressEvent(QMouseEvent *event)
{
    // The cases below are tried in order and the first match ends the handler. A plain left press
    // on a handle matches none of them, as handles lie outside the body, and so reaches
    // QHeaderView, which does the resizing.
    const QPoint pos = event->position().toPoint();
    const bool left = event->button() == Qt::LeftButton;
    if (left) {
        m_justDoubleClickedHandle = false;
        m_resizingSection = handleSectionAt(pos);
        m_resizing = m_resizingSection >= 0;
        if (m_resizing)
            setHandleIndicator(sectionEndPosition(m_resizingSection));
    } else {
        m_resizing = false;
        m_resizingSection = -1;
    }

    const Qt::KeyboardModifiers modifiers = event->modifiers();
    const int under = logicalIndexAt(pos);
    // Tested before the body, which the button can overlap. The popup is requested on release, and
    // only if m_toolsPressedSection is set here; a press that just dismissed the popup leaves it
    // at -1.
    if (left && modifiers == Qt::NoModifier && under >= 0 && toolsButtonRect(under).contains(pos)) {
        m_dragSection = -1;
        if (!consumeDismissClick(under, event->globalPosition().toPoint()))
            m_toolsPressedSection = under;
        event->accept();
        return;
    }
    const int body = sectionBodyAt(pos);
    if (left && modifiers == Qt::NoModifier && body >= 0) {
        m_dragSection = body;
        // Fixed mode keeps the user from resizing sections while the drag lasts; mouseReleaseEvent
        // restores Interactive.
        setSectionResizeMode(QHeaderView::Fixed);
        // The same press has two meanings: on a section not yet wholly selected it starts a
        // selection, on a selected one it starts moving the sections.
        if (!isWholeSectionSelected(body)) {
            m_selectingPress = true;
            Q_EMIT sectionClicked(body);
            return;
        }
        m_arrayDragging = true;
        m_selectingPress = false;
        updateCursor(pos);
        Q_EMIT headerShiftClickSignal(m_axis, body);
        return;
    }
    if (left && modifiers == Qt::ControlModifier && body >= 0) {
        m_dragSection = body;
        setSectionResizeMode(QHeaderView::Fixed);
        m_selectingPress = true;
        Q_EMIT sectionCtrlClickedSignal(body);
        return;
    }
    // Uses the section under the pointer rather than its body, so a press within a handle margin
    // counts too and the index may be -1. Unlike the plain and Ctrl cases, the event also goes on
    // to QHeaderView.
    if (left && modifiers == Qt::ShiftModifier) {
        m_arrayDragging = true;
        m_selectingPress = false;
        m_dragSection = under;
        updateCursor(pos);
        Q_EMIT sectionShiftClickedSignal(under);
        QHeaderView::mousePressEvent(event);
        return;
    }
    if (event->button() == Qt::RightButton) {
        int before = -1, after = -1;
        // On a gap marker no section is reported, because the click is meant for the gap.
        if (!gapMarkerAt(pos, before, after) && under >= 0)
            Q_EMIT sectionRightClickedSignal(under);
        return;
    }
    QHeaderView::mousePressEvent(event);
}

void HeaderView::mouseMoveEvent(QMouseEvent *event)
{
    const QPoint pos = event->position().toPoint();
    const Qt::MouseButtons buttons = event->buttons();
    const bool leftHeld = buttons & Qt::LeftButton;
    const int handle = handleSectionAt(pos);
    const int under = logicalIndexAt(pos);

    // The tools button reacts only to a free pointer away from the resize handles; with a button
    // held or over a handle its hover is cleared.
    if (buttons == Qt::NoButton && handle >= 0 && sectionEndPosition(handle) >= 0)
        setToolsButtonHover(-1, false);
    else if (buttons != Qt::NoButton || under < 0)
        setToolsButtonHover(-1, false);
    else
        setToolsButtonHover(under, toolsButtonHotRect(under).contains(pos));

    if (m_resizing && leftHeld) {
        // QHeaderView resizes first, so that the end read next is the new one. The line shows only
        // while the pointer is within reach of it: for an end at 150 and margins of 3, it shows at
        // 153 and goes at 154, as when the section can shrink no further.
        QHeaderView::mouseMoveEvent(event);
        const int end = sectionEndPosition(m_resizingSection);
        const int reach = std::max(m_handleMarginEnd, m_handleMarginStart);
        setHandleIndicator(end >= 0 && std::abs(along(pos) - end) <= reach ? end : -1);
        return;
    }
    if (buttons != Qt::NoButton) {
        setHandleIndicator(-1);
    } else {
        m_justDoubleClickedHandle = false;
        setHandleIndicator(sectionEndPosition(handle));
    }

    int target;
    bool selectingDrag;
    // A section drag aims at a drop index, which may be one past the last section; a selecting
    // drag aims at the section under the pointer.
    if (m_arrayDragging || m_dragSection == -1 || !leftHeld) {
        target = m_arrayDragging ? dropIndexAt(pos) : under;
        selectingDrag = false;
    } else {
        target = under;
        selectingDrag = true;
    }

    if (m_frozenSectionLimit >= 0) {
        if (selectingDrag && along(pos) >= viewportExtent()) {
            // A selection dragged out of a frozen header continues into the table body.
            auto *pane = qobject_cast<QTableView *>(parentWidget());
            // The pane must sit directly inside a table view showing the same model; otherwise its
            // indexes would mean something else here. A point past the table's sections gives -1,
            // which the check on target below rejects.
            auto *table = pane ? qobject_cast<QTableView *>(pane->parentWidget()) : nullptr;
            if (!table || table->model() != model())
                return;
            const QPoint inTable
                = table->viewport()->mapFromGlobal(event->globalPosition().toPoint());
            target = orientation() == Qt::Horizontal ? table->columnAt(inTable.x())
                                                     : table->rowAt(inTable.y());
        } else if (!selectingDrag && target >= m_frozenSectionLimit) {
            // With a limit of 2, dropping past the last frozen section gives index 2, which is no
            // section of this pane, so nothing is reported as entered.
            updateCursor(pos);
            return;
        }
    }

    // m_dragSection remembers the last section reported, so many moves within one section send a
    // single signal.
    if (leftHeld && m_dragSection >= 0 && target >= 0 && target != m_dragSection) {
        m_dragSection = target;
        if (m_frozenSectionLimit == -1)
            Q_EMIT sectionEntered(target);
        else
            Q_EMIT sectionEnteredSignal(target);
        updateCursor(pos);
        return;
    }
    if (!leftHeld && isWholeSectionSelected(sectionBodyAt(pos))) {
        QHeaderView::mouseMoveEvent(event);
        updateCursor(pos);
        return;
    }
    updateCursor(pos);
    QHeaderView::mouseMoveEvent(event);
}

void HeaderView::mouseReleaseEvent(QMouseEvent *event)
{
    const QPoint pos = event->position().toPoint();
    // m_arrayDragging is left set here, because dropIndexAt accepts positions beyond the sections
    // only during such a drag. The index sent below may be -1 when the release is over no section.
    m_dragSection = -1;
    m_resizing = false;
    m_resizingSection = -1;
    const int s = m_arrayDragging ? dropIndexAt(pos) : logicalIndexAt(pos);
    setSectionResizeMode(QHeaderView::Interactive);
    Q_EMIT mouseReleasedSignal(s);

    if (m_toolsPressedSection < 0) {
        if (m_arrayDragging) {
            // Cleared before the signal, so slots that ask isArrayDragging see the drag as
            // finished.
            m_arrayDragging = false;
            Q_EMIT arrayDragStopSignal(m_axis, s);
        }
        m_selectingPress = false;
        QHeaderView::mouseReleaseEvent(event);
        // The release that ends a handle double click must not bring back the line that the double
        // click removed.
        if (!m_justDoubleClickedHandle)
            setHandleIndicator(sectionEndPosition(handleSectionAt(pos)));
        updateCursor(pos);
        return;
    }
    const int pressed = m_toolsPressedSection;
    // Reset before the signal, so a slot that runs its own event loop finds no press pending.
    // Releasing away from the pressed button cancels the request.
    m_toolsPressedSection = -1;
    if (event->button() == Qt::LeftButton && logicalIndexAt(pos) == pressed
        && toolsButtonRect(pressed).contains(pos)) {
        Q_EMIT columnToolsRequestedSignal(pressed);
        setToolsButtonHover(-1, false);
    }
    event->accept();
}

void HeaderView::mouseDoubleClickEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton) {
        QHeaderView::mouseDoubleClickEvent(event);
        return;
    }
    const QPoint pos = event->position().toPoint();
    const int under = logicalIndexAt(pos);
    // A double click replaces the second press, so m_toolsPressedSection stays unset and the
    // second release requests no further popup.
    if (under >= 0 && toolsButtonRect(under).contains(pos)) {
        event->accept();
        return;
    }
    const int handle = handleSectionAt(pos);
    if (handle >= 0) {
        // The resize state from the first press is dropped, and the signal goes out before
        // QHeaderView handles the double click, so listeners act ahead of any resizing that it
        // brings about.
        m_resizing = false;
        m_justDoubleClickedHandle = true;
        m_resizingSection = -1;
        setHandleIndicator(-1);
        Q_EMIT sectionHandleDoubleClickedBeforeResizeSignal(handle);
    }
    QHeaderView::mouseDoubleClickEvent(event);
}

// Context menu and tooltips

QMenu *HeaderView::buildContextMenu(const QPoint &pos)
{
    int before = -1, after = -1;
    const bool onMarker = gapMarkerAt(pos, before, after);
    int s = logicalIndexAt(pos);
    // A marker may lie past the last section, where no section is under the pointer. The menu then
    // acts on the shown section after the gap, or else the one before it.
    if (s < 0) {
        if (!onMarker)
            return nullptr;
        s = after >= 0 ? after : before;
        if (s < 0)
            return nullptr;
    }
    // The actions outlive each menu and read these members when triggered, so they must be set
    // anew for every menu, with the gap reset to -1 off a marker.
    m_menuSection = s;
    m_gapBefore = onMarker ? before : -1;
    m_gapAfter = onMarker ? after : -1;

    auto *menu = new QMenu(this);
    if (onMarker && m_showHiddenAction) {
        m_showHiddenAction->setText(orientation() == Qt::Horizontal ? tr("Show hidden columns")
                                                                    : tr("Show hidden rows"));
        menu->addAction(m_showHiddenAction);
        menu->addSeparator();
    }
    // Names of the header's command copy, an empty name standing for a separator.
    auto addCommands = [this, menu](std::initializer_list<const char *> names) {
        for (const char *name : names) {
            if (!*name) {
                menu->addSeparator();
                continue;
            }
            // A name without an action is skipped. The menu doesn't own the actions added to it,
            // so deleting it leaves them usable for the next one.
            if (QAction *action = commandAction(QString::fromLatin1(name)))
                menu->addAction(action);
        }
    };
    if (orientation() == Qt::Vertical) {
        addCommands({ "Cut Cell(s)", "Copy Cell(s)", "Paste Cell(s)", "", "Move Row(s) Up",
                      "Move Row(s) Down", "Move Row(s) Just Above Row ...", "Insert Row(s) Above",
                      "Remove Row(s)", "Clear Cell Contents", "Duplicate Row(s)", "",
                      "Filter Selected Row", "Sort Selected Row - Ascending",
                      "Sort Selected Row - Descending", "", "Hide Selected Row(s)", "",
                      "Set Header Rows to Selected Row" });
        return menu;
    }
    const auto *m = qobject_cast<const TableModel *>(model());
    const bool filtered = m && m->isSectionFiltered(s, Qt::Horizontal);
    if (filtered && m_editFilterAction && m_removeFilterAction) {
        QString pattern = model()->headerData(s, Qt::Horizontal, Qt::ToolTipRole).toString();
        // A single ampersand in a menu text marks a shortcut letter, so a pattern A&B must be
        // passed as A&&B to be shown as typed.
        pattern.replace(QLatin1Char('&'), QStringLiteral("&&"));
        m_editFilterAction->setText(tr("Edit Filter (%1)").arg(pattern));
        menu->addAction(m_editFilterAction);
        menu->addAction(m_removeFilterAction);
        menu->addSeparator();
    }
    addCommands({ "Cut Cell(s)", "Copy Cell(s)", "Paste Cell(s)", "", "Move Column(s) Left",
                  "Move Column(s) Right", "Move Column(s) to the Left of Column ...",
                  "Insert Column(s) to the Left", "Remove Column(s)", "Clear Cell Contents",
                  "Duplicate Column(s)", "" });
    // A filtered column already has the edit entry, which triggers this same command.
    if (!filtered)
        addCommands({ "Filter Selected Column" });
    addCommands({ "Sort Selected Column - Ascending", "Sort Selected Column - Descending", "",
                  "Hide Selected Column(s)", "", "Set Header Columns to Selected Column" });
    return menu;
}

void HeaderView::onCustomContextMenu(const QPoint &pos)
{
    // exec runs a nested event loop in which the header, and with it its child menu, may be
    // destroyed. The QPointer then turns null, which prevents a second delete; no member may be
    // used after exec.
    QPointer<QMenu> menu = buildContextMenu(pos);
    if (!menu)
        return;
    menu->exec(viewport()->mapToGlobal(pos));
    if (menu)
        delete menu;
}

bool HeaderView::viewportEvent(QEvent *event)
{
    // No more moves arrive once the pointer has left, so the hover and the handle line have to be
    // cleared here.
    if (event->type() == QEvent::Leave) {
        setToolsButtonHover(-1, false);
        m_justDoubleClickedHandle = false;
        setHandleIndicator(-1);
        return QHeaderView::viewportEvent(event);
    }
    if (event->type() == QEvent::ToolTip && model()) {
        auto *help = static_cast<QHelpEvent *>(event);
        const int s = logicalIndexAt(help->pos());
        const QString text = s >= 0
            ? model()->headerData(s, orientation(), Qt::ToolTipRole).toString()
            : QString();
        if (!text.isEmpty()) {
            // The text is escaped to rich text with its white space kept, so markup characters
            // appear literally and line breaks survive.
            QToolTip::showText(help->globalPos(), Qt::convertFromPlainText(text, Qt::WhiteSpacePre),
                               viewport());
            return true;
        }
        // An empty tip also hides the one left from a neighbouring section. Returning true keeps
        // the event from QHeaderView, whether or not there was a text.
        QToolTip::hideText();
        event->ignore();
        return true;
    }
    return QHeaderView::viewportEvent(event);
}
