#include "commands/shortcutparsing.h"

#include "commands/command.h"
#include "core/shortcutstrokes.h"

#include <QAction>
#include <QStringList>

#include <vector>

namespace {

enum class Refusal { None, Blank, EmptyStroke, TooManyStrokes, ModifiersOnly, NoKey };

// One alternative as the key sequence reader takes it, with why it gives no key sequence.
struct Alternative
{
    // Strokes separated by ", " with the blanks around them dropped ("ctrl+k ,ctrl+b" reads as
    // nothing otherwise), and the page down name users write ("pgdn") in Qt's spelling. Empty
    // when a stroke is empty, or when there are more strokes than a key sequence holds.
    QString text;
    QKeySequence sequence;
    Refusal refusal = Refusal::None;
};

QKeySequence sequenceOf(const QString &text)
{
    return QKeySequence::fromString(text, QKeySequence::NativeText);
}

// The part is trimmed and in small letters.
Alternative readAlternative(const QString &part)
{
    Alternative alternative;
    if (part.isEmpty()) {
        alternative.refusal = Refusal::Blank;
        return alternative;
    }
    const QStringList strokes = ShortcutStrokes::split(part);
    if (strokes.size() > ShortcutStrokes::maxStrokes) {
        alternative.refusal = Refusal::TooManyStrokes;
        return alternative;
    }
    for (const QString &stroke : strokes) {
        if (stroke.isEmpty()) {
            alternative.refusal = Refusal::EmptyStroke;
            return alternative;
        }
    }
    alternative.text = strokes.join(QLatin1String(", "));
    alternative.sequence = sequenceOf(alternative.text);
    // A stroke with an unknown key name reads as Qt::Key_unknown, which no key press matches, so
    // "ctrl+k,bogus" counts as no key sequence even though its text is not empty.
    if (alternative.sequence.toString(QKeySequence::PortableText).isEmpty()) {
        alternative.refusal = Refusal::NoKey;
        return alternative;
    }
    for (int i = 0; i < alternative.sequence.count(); ++i) {
        const int key = alternative.sequence[i].key();
        if (key == Qt::Key_unknown) {
            alternative.refusal = Refusal::NoKey;
            return alternative;
        }
        // A stroke of modifiers alone ("ctrl+shift") is no key press: it could never be
        // pressed, yet it would take the place of the default.
        if (ShortcutStrokes::isModifierKey(key)) {
            alternative.refusal = Refusal::ModifiersOnly;
            return alternative;
        }
    }
    return alternative;
}

QStringList alternativeTexts(const QString &text)
{
    QStringList parts = text.split(QLatin1Char('|'));
    for (QString &part : parts)
        part = part.trimmed().toLower();
    return parts;
}

QString refusalReason(Refusal refusal)
{
    switch (refusal) {
    case Refusal::EmptyStroke:
        return QStringLiteral("one of its strokes is empty");
    case Refusal::TooManyStrokes:
        return QStringLiteral("a key sequence holds at most %1 strokes")
            .arg(ShortcutStrokes::maxStrokes);
    case Refusal::ModifiersOnly:
        return QStringLiteral("a stroke of modifiers alone cannot be pressed");
    case Refusal::NoKey:
        return QStringLiteral("it names no key");
    case Refusal::None:
    case Refusal::Blank:
        break;
    }
    return QString();
}

} // namespace

QList<QKeySequence> parseShortcutString(const QString &text)
{
    const QStringList raw = alternativeTexts(text);
    std::vector<Alternative> alternatives;
    alternatives.reserve(std::size_t(raw.size()));
    QStringList parts;
    for (const QString &part : raw) {
        alternatives.push_back(readAlternative(part));
        parts.append(alternatives.back().text);
    }

    QList<QKeySequence> sequences;
    const QLatin1String enter("enter");
    const QLatin1String returnKey("return");
    for (const Alternative &alternative : alternatives) {
        if (alternative.refusal != Refusal::None)
            continue;
        const QString &part = alternative.text;
        sequences.append(alternative.sequence);
        QString twin;
        if (part.contains(enter))
            twin = QString(part).replace(enter, returnKey);
        else if (part.contains(returnKey))
            twin = QString(part).replace(returnKey, enter);
        // The twin of a usable part names the other key of the same strokes, so it is usable.
        if (!twin.isEmpty() && !parts.contains(twin))
            sequences.append(sequenceOf(twin));
    }
    return sequences;
}

QStringList shortcutStringRefusals(const QString &text)
{
    QStringList refusals;
    for (const QString &part : alternativeTexts(text)) {
        const QString reason = refusalReason(readAlternative(part).refusal);
        if (!reason.isEmpty())
            refusals.append(QStringLiteral("\"%1\": %2").arg(part, reason));
    }
    return refusals;
}

QList<QKeySequence> commandShortcuts(const Command &command, QAction *action)
{
    QList<QKeySequence> sequences = parseShortcutString(command.shortcut);
    if (sequences.isEmpty() && !command.defaultShortcut.trimmed().isEmpty())
        sequences = parseShortcutString(command.defaultShortcut);
    if (sequences.isEmpty() && action)
        sequences = action->shortcuts();
    return sequences;
}

void applyCommandToAction(QAction *action, const Command &command)
{
    if (!action)
        return;
    if (action->text().trimmed().isEmpty())
        action->setText(command.menuText);
    action->setShortcuts(commandShortcuts(command, action));
    action->setShortcutContext(Qt::WidgetShortcut);
}
