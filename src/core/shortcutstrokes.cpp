/*
 * Cuts one shortcut alternative into strokes and builds a single QKeySequence from them, or says
 * why it cannot. read trims and lowers the text, has split cut it at its commas, then lets Qt
 * parse one stroke at a time and collects the key combinations. The first check that fails ends
 * the reading with its refusal.
 */
#include "core/shortcutstrokes.h"

#include <Qt>

#include <array>

namespace ShortcutStrokes {

bool isModifierKey(int key)
{
    return key == Qt::Key_Control || key == Qt::Key_Shift || key == Qt::Key_Alt
        || key == Qt::Key_Meta || key == Qt::Key_AltGr;
}

namespace {

QString inQtSpelling(const QString &stroke)
{
    const QLatin1String stored("pgdn");
    // The plus sign in the suffix keeps the match to a whole key name: "ctrl+pgdn" becomes
    // "ctrl+pgdown".
    if (stroke.compare(stored, Qt::CaseInsensitive) == 0
        || stroke.endsWith(QLatin1String("+pgdn"), Qt::CaseInsensitive))
        return stroke.left(stroke.size() - stored.size()) + QLatin1String("pgdown");
    return stroke;
}

} // namespace

QStringList split(const QString &alternative)
{
    QStringList strokes;
    QString current;
    for (const QChar c : alternative) {
        if (c == u',') {
            const QString trimmed = current.trimmed();
            // In "ctrl+,,a" the first comma follows a plus and stays as the key, while the second
            // ends the stroke, giving "ctrl+," and "a".
            if (!trimmed.isEmpty() && !trimmed.endsWith(u'+')) {
                strokes.append(inQtSpelling(trimmed));
                current.clear();
                continue;
            }
        }
        current += c;
    }
    // Appended even when empty, so that "a," yields an empty second stroke for read to refuse.
    strokes.append(inQtSpelling(current.trimmed()));
    return strokes;
}

Alternative read(const QString &alternative)
{
    Alternative read;
    const QString text = alternative.trimmed().toLower();
    if (text.isEmpty()) {
        read.refusal = Refusal::Empty;
        return read;
    }
    const QStringList strokes = split(text);
    read.text = strokes.join(QLatin1String(", "));
    // read.text is already set here, so a refused alternative still carries its text.
    auto refused = [&read](Refusal refusal) {
        read.refusal = refusal;
        return read;
    };
    if (strokes.size() > maxStrokes)
        return refused(Refusal::TooManyStrokes);
    if (strokes.contains(QString()))
        return refused(Refusal::EmptyStroke);
    // A default QKeyCombination is Key_unknown, which QKeySequence would count as a stroke.
    std::array<QKeyCombination, maxStrokes> combinations;
    combinations.fill(QKeyCombination::fromCombined(0));
    int count = 0;
    for (const QString &stroke : strokes) {
        // Qt's reader cuts a stroke the splitter kept whole ("+,b" after the plus key) into
        // several; each counts against the four a sequence holds, which Qt would drop unseen.
        const QKeySequence keys = QKeySequence::fromString(stroke, QKeySequence::NativeText);
        if (keys.isEmpty())
            return refused(Refusal::UnknownKey);
        for (int i = 0; i < keys.count(); ++i) {
            // Tested before the write below, so count never indexes past the array.
            if (count == maxStrokes)
                return refused(Refusal::TooManyStrokes);
            const int key = keys[i].key();
            if (key == Qt::Key_unknown || key == 0)
                return refused(Refusal::UnknownKey);
            if (isModifierKey(key))
                return refused(Refusal::ModifiersOnly);
            combinations[size_t(count++)] = keys[i];
        }
    }
    // Places not filled hold 0, which QKeySequence takes as no stroke.
    read.sequence
        = QKeySequence(combinations[0], combinations[1], combinations[2], combinations[3]);
    return read;
}

} // namespace ShortcutStrokes
