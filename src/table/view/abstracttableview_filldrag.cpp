/*
 * Fills cells along one row or column by dragging from an anchor cell with the middle button.
 * startFillDrag records the anchor and table size, and pointer moves and typed keys both lead to
 * updateFillDrag, which writes a live preview into the model. fillCells and fillWritten run in
 * parallel, ordered outward from the anchor, and must grow and shrink together. On release
 * endFillDrag restores the old values, resets the state and emits the filled cells for the real
 * change.
 */
#include "core/utilities_dates.h"
#include "core/utilities_fills.h"
#include "table/model/tablemodel.h"
#include "table/view/abstracttableview.h"

#include <QKeyEvent>
#include <QMouseEvent>

namespace {

// The resting value of anchor and cursor. Its negative position makes updateFillDrag return early.
Range idleCell()
{
    Range cell(-2, -2, 1);
    cell.type = RangeType::None;
    return cell;
}

// A digit, '+' or '-' ('=' reads as '+'); empty for anything else.
QString stepCandidate(const QString &text)
{
    if (text.size() != 1)
        return QString();
    const QChar c = text.at(0) == u'=' ? QChar(u'+') : text.at(0);
    return c.isDigit() || c == u'+' || c == u'-' ? QString(c) : QString();
}

// A typed 0 stands for 10, since a step of 0 would change nothing. Callers check isDigit first, as
// digitValue gives -1 for other characters.
int digitStep(QChar c)
{
    const int value = c.digitValue();
    return value == 0 ? 10 : value;
}

} // namespace

// Turns the held keys into a step: "+" gives 1, "-" gives -1, "7" gives 7, "-3" gives -3 and "+0"
// gives 10. Other texts of one or two characters, such as "12", give 0; empty or longer ones keep
// the current step.
int AbstractTableView::fillStepFromTyped(const QString &typed, int current)
{
    if (typed.size() == 1) {
        const QChar c = typed.at(0);
        if (c == u'+' || c == u'=')
            return 1;
        if (c == u'-')
            return -1;
        return c.isDigit() ? digitStep(c) : 0;
    }
    if (typed.size() == 2) {
        const QChar sign = typed.at(0);
        const QChar digit = typed.at(1);
        if ((sign == u'-' || sign == u'+' || sign == u'=') && digit.isDigit())
            return sign == u'-' ? -digitStep(digit) : digitStep(digit);
        return 0;
    }
    return current;
}

bool AbstractTableView::startFillDrag(QMouseEvent *event)
{
    TableModel *m = tableModel();
    // A Read-Only table takes no writes, the gesture's included.
    if (!m || previewMode || paneKind() != mainGridKind || event->button() != Qt::MiddleButton
        || event->modifiers() != Qt::NoModifier || isReadOnlyTable())
        return false;
    const QPoint pos = event->position().toPoint();
    if (!indexAt(pos).isValid())
        return false;
    fillAnchor = cellRangeAt(pos);
    // The edit role: the display shortens long texts, and the drag copies and restores whole ones.
    fillAnchor.value = m->index(fillAnchor.startRow, fillAnchor.startCol).data(Qt::EditRole);
    fillAnchor.setMainCell(fillAnchor);
    fillCursor = fillAnchor;
    // The size before any preview write, which takeBackFillWrites needs to cut off rows and
    // columns the drag added.
    fillStartRows = m->getDataRowCount();
    fillStartCols = m->getDataColCount();
    fillDateOrdering = m->dateOrdering;
    fillDateMode
        = !Utilities::detectDateFormat(fillAnchor.value.toString(), fillDateOrdering).isEmpty();
    // The same unit the D key selects in fillDragKeyPress.
    fillDateUnit = 2;
    m->setMainRange(fillAnchor);
    fillPendingStep.clear();
    fillPendingArmed = false;
    fillDragActive = true;
    refresh();
    return true;
}

void AbstractTableView::moveFillDrag(const QPoint &pos)
{
    if (!fillDragRunning())
        return;
    fillCursor = cellRangeAt(pos);
    updateFillDrag();
}

void AbstractTableView::writeFillCell(std::size_t index, const QString &text)
{
    Range &cell = fillCells[index];
    // The first write must go through even when the texts match, because value is preset to the
    // anchor's while the model still holds the old content.
    if (fillWritten[index] && cell.value.toString() == text)
        return;
    cell.value = text;
    fillWritten[index] = true;
    if (TableModel *m = tableModel())
        m->setData(m->index(cell.startRow, cell.startCol), text, Qt::EditRole);
}

void AbstractTableView::updateFillDrag()
{
    TableModel *m = tableModel();
    if (!m || !fillDragRunning() || fillCursor.startRow < 0 || fillCursor.startCol < 0)
        return;
    const int anchorRow = fillAnchor.startRow;
    const int anchorCol = fillAnchor.startCol;
    const bool atAnchor = fillCursor.startRow == anchorRow && fillCursor.startCol == anchorCol;
    // With no axis chosen there is nothing to do at the anchor. Once one is chosen, a return to
    // the anchor must run on, so that all filled cells are taken back.
    if (atAnchor && fillAxis == 3)
        return;
    // Axis 3 means undecided, 1 along the row, 0 along the column. A diagonal cursor leaves it
    // undecided; once chosen it holds until the reset, and only the cursor's coordinate along it
    // counts.
    if (fillAxis == 3) {
        if (fillCursor.startRow == anchorRow)
            fillAxis = 1;
        else if (fillCursor.startCol == anchorCol)
            fillAxis = 0;
    }
    // -1 back, 1 forward, 0 none, along the axis.
    int direction = 0;
    if (fillAxis == 1)
        direction = (fillCursor.startCol > anchorCol) - (fillCursor.startCol < anchorCol);
    else if (fillAxis == 0)
        direction = (fillCursor.startRow > anchorRow) - (fillCursor.startRow < anchorRow);
    const bool alongRow = fillAxis == 1;
    const int anchorAt = alongRow ? anchorCol : anchorRow;
    const int cursorAt = alongRow ? fillCursor.startCol : fillCursor.startRow;

    // Takes back cells no longer between anchor and cursor. With the anchor at 5 and cells 6 to 8,
    // a cursor at 3 drops all three before 4 and 3 are added. The index stays put after an erase,
    // as the next cell slides into its place.
    for (std::size_t i = 0; i < fillCells.size();) {
        const int at = alongRow ? fillCells[i].startCol : fillCells[i].startRow;
        const bool kept = direction != 0 && at >= std::min(anchorAt, cursorAt)
            && at <= std::max(anchorAt, cursorAt);
        if (kept) {
            ++i;
            continue;
        }
        if (fillWritten[i])
            m->setData(m->index(fillCells[i].startRow, fillCells[i].startCol),
                       fillCells[i].previousValue, Qt::EditRole);
        fillCells.erase(fillCells.begin() + std::ptrdiff_t(i));
        fillWritten.erase(fillWritten.begin() + std::ptrdiff_t(i));
    }

    if (direction != 0) {
        // Continues from the outermost kept cell, or from the anchor if none is left. After the
        // pruning that cell lies between anchor and cursor, so stepping by direction reaches
        // cursorAt.
        int at = fillCells.empty()
            ? anchorAt
            : (alongRow ? fillCells.back().startCol : fillCells.back().startRow);
        while (at != cursorAt) {
            at += direction;
            Range cell = alongRow ? Range(anchorRow, at, 1) : Range(at, anchorCol, 1);
            cell.value = fillAnchor.value;
            // Read before the cell's first write, as this is the value later restored.
            cell.previousValue = m->index(cell.startRow, cell.startCol).data(Qt::EditRole);
            fillCells.push_back(std::move(cell));
            fillWritten.push_back(false);
        }
    }

    const QString anchorText = fillAnchor.value.toString();
    const bool uuidMode = fillStep != 0 && Utilities::containsUuid(anchorText);
    for (std::size_t i = 0; i < fillCells.size(); ++i) {
        // Grows with distance from the anchor in either direction: the third cell with step -2
        // gets -6, and with step 1 the cell just above the anchor gets 1.
        const int amount = int(i + 1) * fillStep;
        QString text;
        if (uuidMode) {
            // A cell already given its own text keeps it, so further moves do not replace the
            // UUID. Only unwritten cells, or ones still showing the anchor's text, get a
            // replacement.
            const QString written = fillCells[i].value.toString();
            text = !fillWritten[i] || written == anchorText
                ? Utilities::replaceUuid(anchorText, uuid)
                : written;
        } else if (fillDateMode) {
            text = Utilities::shiftDateTimeText(anchorText, amount, fillDateUnit, fillDateOrdering);
        } else {
            text = Utilities::incrementFirstNumber(anchorText, amount);
        }
        writeFillCell(i, text);
    }
    m->setMainRangeAndSelection(fillAnchor, fillCells, false);
}

void AbstractTableView::fillWithAnchorValue()
{
    TableModel *m = tableModel();
    if (!m)
        return;
    for (std::size_t i = 0; i < fillCells.size(); ++i)
        writeFillCell(i, fillAnchor.value.toString());
    m->setMainRangeAndSelection(fillAnchor, fillCells, false);
    // Later moves then compute with no increment.
    fillStep = 0;
    fillPendingArmed = false;
}

void AbstractTableView::resetFillDrag()
{
    fillAnchor = idleCell();
    fillCursor = idleCell();
    fillCells.clear();
    fillWritten.clear();
    // Leaves fillTypedStep and fillDragKeyMode alone: keys may still be held when the button goes
    // up, and keyReleaseEvent ends that state.
    fillAxis = 3;
    fillStep = 0;
    fillPendingStep.clear();
    fillPendingArmed = false;
    fillDateMode = false;
    fillDateUnit = 2;
    fillDragActive = false;
}

void AbstractTableView::takeBackFillWrites()
{
    TableModel *m = tableModel();
    if (!m)
        return;
    for (std::size_t i = 0; i < fillCells.size(); ++i) {
        if (fillWritten[i])
            m->setData(m->index(fillCells[i].startRow, fillCells[i].startCol),
                       fillCells[i].previousValue, Qt::EditRole);
    }
    // The lines past the old size held nothing but filled cells.
    m->removeDataLinesFrom(fillStartRows, fillStartCols);
}

void AbstractTableView::endFillDrag()
{
    if (!fillCells.empty()) {
        // Copied first, since resetFillDrag empties fillCells. The reset precedes the signal so
        // that receivers find the drag state idle.
        const RangeVector filled = fillCells;
        // What the drag wrote was a preview: the undo command the release becomes writes it
        // again and so counts the rows and columns it adds, which its undo then takes away.
        takeBackFillWrites();
        resetFillDrag();
        Q_EMIT dataChangedSignal(filled);
        return;
    }
    resetFillDrag();
}

void AbstractTableView::fillDragKeyPress(QKeyEvent *event)
{
    // Stays set until the keys are released, so a key held past the mouse release does not start
    // an edit.
    fillDragKeyMode = true;
    event->accept();
    const int key = event->key();
    // Escape drops the step but does not end the drag.
    if (key == Qt::Key_Escape) {
        fillStep = 0;
        updateFillDrag();
        fillPendingStep.clear();
        fillPendingArmed = false;
        return;
    }
    if (fillDateMode) {
        int unit = -1;
        switch (key) {
        case Qt::Key_Y:
            unit = 0;
            break;
        case Qt::Key_M:
            // M alone selects unit 4, Shift+M unit 1.
            unit = event->modifiers() & Qt::ShiftModifier ? 1 : 4;
            break;
        case Qt::Key_D:
            unit = 2;
            break;
        case Qt::Key_H:
            unit = 3;
            break;
        case Qt::Key_S:
            unit = 5;
            break;
        case Qt::Key_Z:
            unit = 6;
            break;
        default:
            break;
        }
        if (unit >= 0) {
            fillDateUnit = unit;
            // A unit key would have no visible effect with step 0, so it starts at 1.
            if (fillStep == 0)
                fillStep = 1;
            updateFillDrag();
            return;
        }
    }
    const QString text = event->text();
    const QString candidate = stepCandidate(text);
    // Pressing the same key a second time toggles to plain copies: 3 sets step 3, and 3 again
    // writes the anchor's text everywhere. That disarms the check, so a third press sets step 3
    // once more. Auto-repeat must not count as a second press.
    if (!candidate.isEmpty() && !event->isAutoRepeat() && fillPendingArmed
        && candidate == fillPendingStep && !fillCells.empty()) {
        fillWithAnchorValue();
        return;
    }
    if (!text.isEmpty()) {
        // Signs go to the front, so "5" followed by "-" reads "-5" whatever the order of the keys.
        const QChar first = text.at(0);
        if (first == u'+' || first == u'=' || first == u'-')
            fillTypedStep.prepend(text);
        else
            fillTypedStep.append(text);
        fillStep = fillStepFromTyped(fillTypedStep, fillStep);
        updateFillDrag();
    }
    if (!candidate.isEmpty()) {
        fillPendingStep = candidate;
        fillPendingArmed = fillStep != 0 && !fillCells.empty();
    } else {
        fillPendingStep.clear();
        fillPendingArmed = false;
    }
}

bool AbstractTableView::fillDragKeyRelease(QKeyEvent *event)
{
    if (!fillDragRunning())
        return false;
    // Removes every occurrence of the character, including repeats. While others remain held the
    // release is consumed and the step stays: letting go of 3 in "-3" keeps -3. A false return
    // lets keyReleaseEvent finish the key mode.
    if (!event->text().isEmpty())
        fillTypedStep.remove(event->text().at(0));
    if (!fillTypedStep.isEmpty()) {
        event->ignore();
        return true;
    }
    return false;
}
