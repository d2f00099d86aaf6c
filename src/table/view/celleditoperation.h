#pragma once

#include <QInputMethodEvent>
#include <QList>
#include <QString>
#include <QtGlobal>

class QKeyEvent;

// The kinds of input a multi-cell edit records; the numbers are stable because logs are compared
// and replayed across editors and the commit.
enum class CellEditOperationType : qint32 {
    KeyPress = 0,
    InsertText = 1,
    RemoveSelectedText = 2,
    InputMethod = 3,
    SetCursor = 4,
    SetText = 5,
};

// One recorded input of a multi-cell edit, replayed alike on every cell's editor and on the start
// text of every cell at commit.
struct CellEditOperation
{
    // Values of wordMove: the cursor moves that the key event asks for by its key sequence.
    static constexpr int NoWordMove = 0;
    static constexpr int WordLeft = 10;
    static constexpr int WordRight = 20;

    // A key press as recorded: the word move is read from the event's standard key sequences so
    // that a replay without a widget knows it, and a repeat count below 1 counts once.
    static CellEditOperation fromKeyEvent(const QKeyEvent &event, qint64 timestamp);

    CellEditOperationType type = CellEditOperationType::KeyPress;
    int key = 0;
    int wordMove = NoWordMove;
    Qt::KeyboardModifiers modifiers;
    QString text;
    bool autoRepeat = false;
    quint16 count = 1;
    qint64 timestamp = 0;
    QString preeditText;
    QString commitText;
    QList<QInputMethodEvent::Attribute> attributes;
    int replacementStart = 0;
    int replacementLength = 0;
    // RangeLookup::cellKey of the cell.
    quint64 cellKey = 0;
    int position = 0;
    int anchor = 0;
};
