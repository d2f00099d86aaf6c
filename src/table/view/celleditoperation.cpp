/*
 * Copies what a replay needs out of a key event, so that the record does not depend on the event's
 * lifetime.
 */
#include "table/view/celleditoperation.h"

#include <QKeyEvent>
#include <QKeySequence>

#include <algorithm>

CellEditOperation CellEditOperation::fromKeyEvent(const QKeyEvent &event, qint64 timestamp)
{
    CellEditOperation operation;
    operation.type = CellEditOperationType::KeyPress;
    operation.key = event.key();
    // Moving and selecting share one value; the Shift kept in modifiers tells them apart at
    // replay.
    if (event.matches(QKeySequence::MoveToPreviousWord)
        || event.matches(QKeySequence::SelectPreviousWord))
        operation.wordMove = WordLeft;
    else if (event.matches(QKeySequence::MoveToNextWord)
             || event.matches(QKeySequence::SelectNextWord))
        operation.wordMove = WordRight;
    operation.modifiers = event.modifiers();
    operation.text = event.text();
    operation.autoRepeat = event.isAutoRepeat();
    // Clamped to fit the field: 0 becomes 1 and 70000 becomes 65535.
    operation.count = quint16(std::clamp(event.count(), 1, 0xffff));
    operation.timestamp = timestamp;
    return operation;
}
