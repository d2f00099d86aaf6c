#pragma once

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

} // namespace ShortcutStrokes
