#pragma once

#include <QKeySequence>
#include <QString>
#include <QStringList>

// How a shortcut text ("ctrl+k, ctrl+b | f5") is cut into the strokes Qt's key sequence reader
// takes. Both the reader of stored shortcuts and the key caps that draw them go through here, so
// a text that draws also presses and the other way round.
namespace ShortcutStrokes {

// A key sequence holds at most four strokes; a longer chord would lose its end unseen.
inline constexpr int maxStrokes = 4;

bool isModifierKey(int key);

// The strokes of one alternative, trimmed, in Qt's spelling (Qt knows Page Down as "pgdown" only,
// while shortcut texts have always stored "pgdn"). A "," is the comma key when nothing of its
// stroke precedes it but modifiers ("ctrl+,", ","), else it ends the stroke. A stroke may come
// back empty ("ctrl+k,,"): the caller decides what that means.
QStringList split(const QString &alternative);

// Why an alternative is no key sequence.
enum class Refusal {
    None,
    Empty,
    // More strokes than a key sequence holds.
    TooManyStrokes,
    // A stroke with nothing in it ("ctrl+k,,").
    EmptyStroke,
    // A stroke naming no key Qt knows, which no key press would match.
    UnknownKey,
    // A stroke of modifiers alone ("ctrl+shift"): no key press, yet it would take the place of
    // the default.
    ModifiersOnly,
};

struct Alternative
{
    // The alternative trimmed, in lower case, its strokes in Qt's spelling joined by ", ".
    QString text;
    // Empty unless refusal is None.
    QKeySequence sequence;
    Refusal refusal = Refusal::None;
};

// One alternative of a shortcut text read as the key sequence a key press matches. The stored
// shortcuts and the key caps both read it here, so what is drawn is what presses.
Alternative read(const QString &alternative);

} // namespace ShortcutStrokes
