#pragma once

#include "ui/shortcutkeypart.h"

#include <QKeySequence>
#include <QList>
#include <QSize>
#include <QString>
#include <QStringList>

class QColor;
class QFont;
class QFontMetrics;
class QPainter;
class QRect;

// The one text form of keyboard shortcuts: alternatives separated by "|", each a key sequence
// whose strokes are separated by ", ", each stroke its modifier words "ctrl", "alt", "shift",
// "meta" (in that order) and the key's name joined by "+", as "ctrl+shift+pgdn". These free
// functions write it from recorded keys, read it back, name its keys for people and draw it as
// key caps. They keep no state.

// The key's word in a shortcut text: the names of the special keys ("pgdn", "esc", ...), else
// the key's own text in lower case.
QString shortcutKeyStorageName(int key);
// The key's name on a key cap ("Delete" for Backspace, "Del" for Delete, arrows as arrows);
// empty for the keys that show their own text.
QString shortcutKeyDisplayName(int key);

// The text a recorded stroke (a combined QKeyCombination) is stored as; the keypad bit is
// dropped, so a keypad digit reads back as the digit.
QString keyCombinationToShortcutText(int combination);
// The strokes of a recorded sequence joined by ", "; the writer of every recorded shortcut.
QString keySequenceToShortcutText(const QKeySequence &sequence);

// One alternative read back: blanks around the stroke separators are ignored; a stroke that
// names no key, or only modifiers, and a chord of more than four strokes give an empty
// sequence, as the command table refuses them too.
QKeySequence shortcutAlternativeSequence(const QString &alternative);

// The text for tooltips and accessible names: the native text of each alternative (the
// alternative as written when it reads as no keys) joined by " or ".
QString shortcutDisplayText(const QString &text);

// The key caps of one stroke: its modifiers, then its key.
QList<ShortcutKeyPart> keyCombinationParts(int combination);
// The elements a shortcut text is drawn as; an alternative that reads as no keys is one key cap
// showing it as written.
QList<ShortcutKeyPart> parseShortcutKeyParts(const QString &text);
bool isArrowKeyText(const ShortcutKeyPart &part);

// What paintShortcutKeys needs for the text in the font of the metrics. It parses the text on
// every call, so callers that paint often keep the size.
QSize shortcutKeysSize(const QString &text, const QFontMetrics &metrics);
// Draws the text as key caps, left-aligned and centred vertically in the rectangle; the caps a
// term matches are framed in the highlight colour (the text colour when that is invalid). Sets
// the painter's font and pen and leaves them so; sets no render hints.
void paintShortcutKeys(QPainter &painter, const QRect &rect, const QString &text, const QFont &font,
                       const QColor &textColor, const QColor &lineColor,
                       const QColor &highlightColor, const QStringList &terms);
