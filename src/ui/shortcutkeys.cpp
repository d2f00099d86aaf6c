/*
 * Turns recorded keys into stored text, and stored text into tooltips and drawn key caps. Two
 * tables, one of special keys and one of modifiers, give both the stored words and the shown
 * names. Text to be drawn is split at "|", each alternative is read into a key sequence, and its
 * strokes become a flat list of parts. Measuring and painting start from that same parse and share
 * the width and gap helpers, so a size measured beforehand fits a later painting of the same text
 * in the same font.
 */
#include "ui/shortcutkeys.h"

#include "core/shortcutstrokes.h"

#include <QColor>
#include <QCoreApplication>
#include <QFont>
#include <QFontMetrics>
#include <QPainter>
#include <QRect>

#include <algorithm>
#include <array>
#include <cmath>

namespace {

// Has to equal the context in the QT_TRANSLATE_NOOP marks below; otherwise the lookup at run time
// finds no translation and shows the English source text.
const char *const translationContext = "ShortcutKeys";

struct KeyName
{
    int key;
    const char *storage;
    // Null for the arrows, which are the same in every language.
    const char *display;
};

// Some keys share one stored word: Backtab is written as "tab" and the keypad's Enter as "enter",
// so the text does not tell which key of the pair was pressed. Qt reports Shift+Tab as Backtab,
// which is thus stored as "shift+tab".
const std::array<KeyName, 17> keyNames = { {
    { Qt::Key_Space, "space", QT_TRANSLATE_NOOP("ShortcutKeys", "Space") },
    { Qt::Key_Escape, "esc", QT_TRANSLATE_NOOP("ShortcutKeys", "Esc") },
    { Qt::Key_Tab, "tab", QT_TRANSLATE_NOOP("ShortcutKeys", "Tab") },
    { Qt::Key_Backtab, "tab", QT_TRANSLATE_NOOP("ShortcutKeys", "Tab") },
    // The key is labelled so on the keyboards the program was first written for.
    { Qt::Key_Backspace, "backspace", QT_TRANSLATE_NOOP("ShortcutKeys", "Delete") },
    { Qt::Key_Return, "enter", QT_TRANSLATE_NOOP("ShortcutKeys", "Enter") },
    { Qt::Key_Enter, "enter", QT_TRANSLATE_NOOP("ShortcutKeys", "Enter") },
    { Qt::Key_Insert, "insert", QT_TRANSLATE_NOOP("ShortcutKeys", "Ins") },
    { Qt::Key_Delete, "delete", QT_TRANSLATE_NOOP("ShortcutKeys", "Del") },
    { Qt::Key_Home, "home", QT_TRANSLATE_NOOP("ShortcutKeys", "Home") },
    { Qt::Key_End, "end", QT_TRANSLATE_NOOP("ShortcutKeys", "End") },
    { Qt::Key_Left, "left", nullptr },
    { Qt::Key_Up, "up", nullptr },
    { Qt::Key_Right, "right", nullptr },
    { Qt::Key_Down, "down", nullptr },
    { Qt::Key_PageUp, "pgup", QT_TRANSLATE_NOOP("ShortcutKeys", "PgUp") },
    { Qt::Key_PageDown, "pgdn", QT_TRANSLATE_NOOP("ShortcutKeys", "PgDn") },
} };

// Gives a pointer into the static table, or null for a key that is not listed; callers then fall
// back to the key's own text or an empty name.
const KeyName *findKeyName(int key)
{
    const auto found = std::find_if(keyNames.begin(), keyNames.end(),
                                    [key](const KeyName &name) { return name.key == key; });
    return found == keyNames.end() ? nullptr : &*found;
}

// isArrowKeyText and paintArrow recognise arrows by comparing with these same characters, so a
// change here has to be made there too.
QString arrowText(int key)
{
    switch (key) {
    case Qt::Key_Left:
        return QStringLiteral("\u2190");
    case Qt::Key_Up:
        return QStringLiteral("\u2191");
    case Qt::Key_Right:
        return QStringLiteral("\u2192");
    case Qt::Key_Down:
        return QStringLiteral("\u2193");
    default:
        return {};
    }
}

struct ModifierName
{
    Qt::KeyboardModifier modifier;
    const char *storage;
    const char *display;
    // Search words stay untranslated: "control" finds the cap in any language, while the
    // translated caption is matched as well through the part's text.
    QStringList aliases;
};

// The order of the rows is the order of the words in stored text and of the caps in a drawing,
// since both writers walk this list from the front.
const std::array<ModifierName, 4> &modifierNames()
{
    static const std::array<ModifierName, 4> names = { {
        { Qt::ControlModifier,
          "ctrl",
          QT_TRANSLATE_NOOP("ShortcutKeys", "Ctrl"),
          { QStringLiteral("ctrl"), QStringLiteral("control") } },
        { Qt::AltModifier,
          "alt",
          QT_TRANSLATE_NOOP("ShortcutKeys", "Alt"),
          { QStringLiteral("alt"), QStringLiteral("option") } },
        { Qt::ShiftModifier,
          "shift",
          QT_TRANSLATE_NOOP("ShortcutKeys", "Shift"),
          { QStringLiteral("shift") } },
        { Qt::MetaModifier,
          "meta",
          QT_TRANSLATE_NOOP("ShortcutKeys", "Meta"),
          { QStringLiteral("meta"), QStringLiteral("win"), QStringLiteral("super") } },
    } };
    return names;
}

// All caps of one drawing get the same width: that of the widest caption plus 10, but at least the
// cap's height, so short captions give square caps. With a font height of 16 the minimum is 22; a
// caption 30 wide makes each cap 40 wide.
int keyCapWidth(const QList<ShortcutKeyPart> &parts, const QFontMetrics &metrics)
{
    int width = metrics.height() + 6;
    for (const ShortcutKeyPart &part : parts) {
        if (part.kind == ShortcutKeyPart::Key)
            width = std::max(width, metrics.horizontalAdvance(part.text) + 10);
    }
    return width;
}

int partWidth(const ShortcutKeyPart &part, const QFontMetrics &metrics, int keyWidth)
{
    switch (part.kind) {
    case ShortcutKeyPart::Separator:
        return 7;
    case ShortcutKeyPart::Text:
        return metrics.horizontalAdvance(part.text);
    // The kind is a plain int; an unknown value is measured as a key cap, as the last branch of
    // the painting loop also draws it.
    default:
        return keyWidth;
    }
}

// Depends only on the part to the left. A cap is followed by 6 pixels even when a comma or a
// separator comes next.
int gapAfter(const ShortcutKeyPart &part)
{
    switch (part.kind) {
    case ShortcutKeyPart::Separator:
        return 7;
    case ShortcutKeyPart::Text:
        return 8;
    default:
        return 6;
    }
}

QSize partsSize(const QList<ShortcutKeyPart> &parts, const QFontMetrics &metrics)
{
    const int h = metrics.height();
    if (parts.isEmpty())
        return QSize(0, h);
    const int keyWidth = keyCapWidth(parts, metrics);
    int width = 0;
    bool anyKey = false;
    for (qsizetype i = 0; i < parts.size(); ++i) {
        width += partWidth(parts[i], metrics, keyWidth);
        // The last part has no gap after it. Two caps of 22, a separator and one more cap give 22
        // + 6 + 22 + 6 + 7 + 7 + 22 = 92.
        if (i + 1 < parts.size())
            width += gapAfter(parts[i]);
        anyKey = anyKey || parts[i].kind == ShortcutKeyPart::Key;
    }
    return QSize(width, anyKey ? h + 6 : h);
}

QFont arrowFont(const QFont &font)
{
    QFont larger = font;
    // A QFont has its size in points or in pixels, and the unit not in use reads as -1, so the
    // unit that is set is the one scaled: 10 points become 16, 15 pixels become 24.
    if (font.pointSizeF() > 0)
        larger.setPointSizeF(font.pointSizeF() * 1.6);
    else if (font.pixelSize() > 0)
        larger.setPixelSize(int(std::lround(font.pixelSize() * 1.6)));
    larger.setWeight(QFont::Weight(600));
    return larger;
}

void paintArrow(QPainter &painter, const QRect &textBox, const QString &text, const QFont &font)
{
    const QFont larger = arrowFont(font);
    const QFontMetrics metrics(larger);
    painter.setFont(larger);
    // Centred by hand from the larger font's metrics, as its glyph box may be taller than the cap.
    // With a box 22 high at top 0, ascent 20 and descent 6, the baseline is (22 + 20 - 6) / 2 =
    // 18; a horizontal arrow is then raised by 8% of the height 26, rounded to 2, and lands at 16.
    const qreal x = textBox.left() + (textBox.width() - metrics.horizontalAdvance(text)) / 2.0;
    qreal baseline
        = textBox.top() + (textBox.height() + metrics.ascent() - metrics.descent()) / 2.0;
    // The horizontal arrows sit low in most fonts; the vertical ones fill the cap already.
    if (text == QStringLiteral("\u2190") || text == QStringLiteral("\u2192"))
        baseline -= std::max(1, int(std::lround(0.08 * metrics.height())));
    painter.drawText(QPointF(x, baseline), text);
    // The parts that follow are drawn in the plain font, so it has to be put back here.
    painter.setFont(font);
}

} // namespace

QString shortcutKeyStorageName(int key)
{
    if (const KeyName *name = findKeyName(key))
        return QString::fromLatin1(name->storage);
    // Keys outside the table use Qt's portable name, which does not vary with the language, so
    // Key_A is stored as "a".
    return QKeySequence(key).toString(QKeySequence::PortableText).trimmed().toLower();
}

QString shortcutKeyDisplayName(int key)
{
    const KeyName *name = findKeyName(key);
    if (!name)
        return {};
    if (!name->display)
        return arrowText(key);
    return QCoreApplication::translate(translationContext, name->display);
}

QString keyCombinationToShortcutText(int combination)
{
    const QKeyCombination stroke = QKeyCombination::fromCombined(combination);
    QStringList words;
    for (const ModifierName &modifier : modifierNames()) {
        if (stroke.keyboardModifiers().testFlag(modifier.modifier))
            words.append(QString::fromLatin1(modifier.storage));
    }
    const QString key = shortcutKeyStorageName(stroke.key());
    // A key without a name adds nothing, which leaves the modifier words alone and no trailing
    // "+".
    if (!key.isEmpty())
        words.append(key);
    return words.join(u'+');
}

QString keySequenceToShortcutText(const QKeySequence &sequence)
{
    // Ctrl+K followed by Alt+Home becomes "ctrl+k, alt+home". Strokes that give no text are left
    // out, so no empty item appears between two separators.
    QStringList strokes;
    for (int i = 0; i < sequence.count(); ++i) {
        const QString stroke = keyCombinationToShortcutText(sequence[i].toCombined());
        if (!stroke.isEmpty())
            strokes.append(stroke);
    }
    return strokes.join(QStringLiteral(", "));
}

// The tooltip text and the drawn parts both read through here, so they agree on which alternatives
// are keys and which are shown as written.
QKeySequence shortcutAlternativeSequence(const QString &alternative)
{
    return ShortcutStrokes::read(alternative).sequence;
}

QString shortcutDisplayText(const QString &text)
{
    QStringList shown;
    for (const QString &part : text.split(u'|', Qt::SkipEmptyParts)) {
        const QString trimmed = part.trimmed();
        // SkipEmptyParts drops empty pieces but keeps blank ones: "ctrl+a | | f5" still yields a
        // piece of one space, which has to be skipped here.
        if (trimmed.isEmpty())
            continue;
        const QString native
            = shortcutAlternativeSequence(trimmed).toString(QKeySequence::NativeText);
        shown.append(native.isEmpty() ? trimmed : native);
    }
    return shown.join(QCoreApplication::translate(translationContext, " or "));
}

QList<ShortcutKeyPart> keyCombinationParts(int combination)
{
    const QKeyCombination stroke = QKeyCombination::fromCombined(combination);
    QList<ShortcutKeyPart> parts;
    for (const ModifierName &modifier : modifierNames()) {
        if (stroke.keyboardModifiers().testFlag(modifier.modifier))
            parts.append({ QCoreApplication::translate(translationContext, modifier.display),
                           ShortcutKeyPart::Key, modifier.aliases });
    }
    const int key = stroke.key();
    QString text = shortcutKeyDisplayName(key);
    // The table's name comes first, then Qt's portable name, then the native one; a key with none
    // of them gets no cap.
    if (text.isEmpty())
        text = QKeySequence(key).toString(QKeySequence::PortableText);
    if (text.isEmpty())
        text = QKeySequence(key).toString(QKeySequence::NativeText);
    if (!text.isEmpty())
        parts.append({ text, ShortcutKeyPart::Key, { text.toLower() } });
    return parts;
}

QList<ShortcutKeyPart> parseShortcutKeyParts(const QString &text)
{
    QList<ShortcutKeyPart> parts;
    for (const QString &part : text.split(u'|', Qt::SkipEmptyParts)) {
        const QString trimmed = part.trimmed();
        if (trimmed.isEmpty())
            continue;
        // Tests the list rather than a loop index, so blank pieces ahead of the first real
        // alternative do not leave a line at the left edge.
        if (!parts.isEmpty())
            parts.append({ QString(), ShortcutKeyPart::Separator, {} });
        const QKeySequence sequence = shortcutAlternativeSequence(trimmed);
        if (sequence.isEmpty()) {
            parts.append({ trimmed, ShortcutKeyPart::Key, { trimmed.toLower() } });
            continue;
        }
        // "ctrl+k, f2" gives four parts: the caps Ctrl and K, a "," text and the cap F2. The comma
        // belongs between strokes only, hence the test on j.
        for (int j = 0; j < sequence.count(); ++j) {
            if (j > 0)
                parts.append({ QStringLiteral(","), ShortcutKeyPart::Text, {} });
            parts.append(keyCombinationParts(sequence[j].toCombined()));
        }
    }
    // Reached with text such as "|", which is not blank yet splits into nothing; it is shown as
    // one cap instead of an empty drawing.
    const QString whole = text.trimmed();
    if (parts.isEmpty() && !whole.isEmpty())
        parts.append({ whole, ShortcutKeyPart::Key, { whole.toLower() } });
    return parts;
}

bool isArrowKeyText(const ShortcutKeyPart &part)
{
    return part.text == QStringLiteral("\u2190") || part.text == QStringLiteral("\u2192")
        || part.text == QStringLiteral("\u2191") || part.text == QStringLiteral("\u2193");
}

QSize shortcutKeysSize(const QString &text, const QFontMetrics &metrics)
{
    return partsSize(parseShortcutKeyParts(text), metrics);
}

void paintShortcutKeys(QPainter &painter, const QRect &rect, const QString &text, const QFont &font,
                       const QColor &textColor, const QColor &lineColor,
                       const QColor &highlightColor, const QStringList &terms)
{
    const QList<ShortcutKeyPart> parts = parseShortcutKeyParts(text);
    if (parts.isEmpty())
        return;
    const QFontMetrics metrics(font);
    const int h = metrics.height();
    const int keyWidth = keyCapWidth(parts, metrics);
    const QSize size = partsSize(parts, metrics);
    int x = rect.left();
    // When the rectangle is lower than the drawing, the offset stays 0 and the caps run over the
    // bottom edge rather than the top. A height of 30 with caps of 22 leaves 8 spare and starts 4
    // pixels down.
    const int spare = rect.height() - size.height();
    const int y = rect.top() + (spare > 0 ? spare / 2 : 0);
    const QColor accent = highlightColor.isValid() ? highlightColor : textColor;
    painter.setFont(font);
    painter.setPen(textColor);

    for (qsizetype i = 0; i < parts.size(); ++i) {
        const ShortcutKeyPart &part = parts[i];
        const int width = partWidth(part, metrics, keyWidth);
        if (part.kind == ShortcutKeyPart::Separator) {
            const QRect box(x, y, width, size.height());
            painter.setPen(QPen(lineColor, 1, Qt::SolidLine));
            const int centre = box.center().x();
            painter.drawLine(QPoint(centre, box.top() + 2), QPoint(centre, box.bottom() - 2));
        } else if (part.kind == ShortcutKeyPart::Text) {
            // The pen is set anew for each part, because the part before may have left the line or
            // highlight colour in it.
            painter.setPen(textColor);
            painter.drawText(QRect(x, y, width, size.height()), Qt::AlignCenter, part.text);
        } else {
            const QRect box(x, y, width, h + 6);
            const bool matched = part.matches(terms);
            const QColor color = matched ? accent : textColor;
            const qreal penWidth = matched ? 1.4 : 1.0;
            // This pen also draws the caption below, so a matched cap has its text in the accent
            // colour as well as its frame.
            painter.setPen(QPen(color, penWidth, Qt::SolidLine));
            painter.setBrush(Qt::NoBrush);
            // A stroke is centred on its outline; moving the outline in by half the pen width, 0.7
            // for a matched cap, keeps the frame inside the box.
            const qreal half = penWidth / 2;
            painter.drawRoundedRect(QRectF(box).adjusted(half, half, -half, -half), 2, 2);
            const QRect textBox = box.adjusted(4, 0, -4, 0);
            if (isArrowKeyText(part))
                paintArrow(painter, textBox, part.text, font);
            else
                painter.drawText(textBox, Qt::AlignCenter, part.text);
        }
        // Has to advance just as partsSize adds up, or the drawing would no longer fit the size
        // reported by shortcutKeysSize.
        x += width;
        if (i + 1 < parts.size())
            x += gapAfter(part);
    }
}
