#pragma once

#include "launcher/keycapitem.h"

#include <QList>
#include <QString>
#include <QVariant>

#include <vector>

// One choice as the option list keeps it: the choice's own texts, its shortcut ready to paint
// and what the last prompt made of it.
struct OptionRow
{
    QString option;
    QString currentState;
    QString keystroke;
    // The only field that changes after construction: a "(current file)" row shows the path.
    QString description;
    // Empty means the option text is the answer.
    QString response;
    QVariant data;
    QList<KeycapItem> keycaps;
    // Indexes into option of the characters the last non-empty prompt matched.
    std::vector<int> matchedPositions;
    int sourceIndex = 0;
    // -1 when the last prompt was empty or missed this choice.
    int score = -1;
};
