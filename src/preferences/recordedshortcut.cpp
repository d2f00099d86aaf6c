/*
 * Validates and rewrites shortcut texts by plain string work. A text is split at "|" into
 * alternatives, these at "," into strokes and these at "+" into keys, then the accepted pieces are
 * joined again with uniform separators. One bad stroke drops its whole alternative but leaves the
 * others.
 */
#include "preferences/recordedshortcut.h"

#include "preferences/shortcutconflicts.h"

#include <QSet>
#include <QStringList>

#include <algorithm>

namespace {

bool isModifierName(const QString &key)
{
    static const QSet<QString> modifiers { QStringLiteral("ctrl"),  QStringLiteral("alt"),
                                           QStringLiteral("shift"), QStringLiteral("super"),
                                           QStringLiteral("meta"),  QStringLiteral("cmd") };
    return modifiers.contains(key.toLower());
}

bool worksAlone(const QString &key)
{
    // The lookup lowers the key first, so an entry has to be lower case to match.
    static const QSet<QString> keys = standaloneShortcutKeys();
    return keys.contains(key.toLower());
}

// The stroke's keys joined by "+"; empty when it cannot be pressed.
QString normalizedStroke(const QString &stroke)
{
    QStringList keys;
    for (const QString &part : stroke.split(QLatin1Char('+'), Qt::SkipEmptyParts)) {
        const QString key = part.trimmed();
        if (!key.isEmpty())
            keys.append(key);
    }
    // "ctrl+shift+f5" counts two modifiers among three keys and passes; "ctrl+shift" counts two of
    // two and fails.
    const auto modifiers = std::count_if(keys.cbegin(), keys.cend(), isModifierName);
    // Modifiers alone are no key press; the shortcut parser refuses them as well.
    const bool valid = (keys.size() >= 2 && modifiers > 0 && modifiers < keys.size())
        || (keys.size() == 1 && modifiers == 0 && worksAlone(keys.first()));
    return valid ? keys.join(QLatin1Char('+')) : QString();
}

} // namespace

QString cleanShortcutText(const QString &text)
{
    const QString trimmed = text.trimmed();
    return trimmed == QLatin1String("(none)") ? QString() : trimmed;
}

QString normalizeRecordedShortcut(const QString &text)
{
    QStringList kept;
    for (const QString &part : text.split(QLatin1Char('|'), Qt::SkipEmptyParts)) {
        const QString alternative = part.trimmed();
        if (alternative.isEmpty())
            continue;
        QStringList strokes;
        bool valid = true;
        // "ctrl+k,,ctrl+c" passes because the empty piece is skipped, but a blank piece, as in
        // "ctrl+k, ,ctrl+c", counts as a bad stroke.
        for (const QString &chord : alternative.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
            const QString stroke = chord.trimmed().isEmpty() ? QString() : normalizedStroke(chord);
            if (stroke.isEmpty()) {
                valid = false;
                break;
            }
            strokes.append(stroke);
        }
        // A lone "," yields no pieces and leaves valid true, hence the second test.
        if (valid && !strokes.isEmpty())
            kept.append(strokes.join(QLatin1String(", ")));
    }
    return kept.join(QLatin1String(" | "));
}
