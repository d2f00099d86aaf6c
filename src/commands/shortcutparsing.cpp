#include "commands/shortcutparsing.h"

#include "commands/command.h"
#include "core/shortcutstrokes.h"

#include <QAction>
#include <QStringList>

namespace {

// A stroke with an unknown key name reads as Qt::Key_unknown, which no key press matches, so
// "ctrl+k,bogus" counts as no key sequence even though its text is not empty.
bool isUsable(const QKeySequence &sequence)
{
    if (sequence.toString(QKeySequence::PortableText).isEmpty())
        return false;
    // A stroke of modifiers alone ("ctrl+shift") is no key press: it could never be pressed,
    // yet it would take the place of the default.
    for (int i = 0; i < sequence.count(); ++i) {
        if (sequence[i].key() == Qt::Key_unknown || ShortcutStrokes::isModifierKey(sequence[i].key()))
            return false;
    }
    return true;
}

QKeySequence sequenceOf(const QString &text)
{
    return QKeySequence::fromString(text, QKeySequence::NativeText);
}

// One alternative in the form the key sequence reader takes: strokes separated by ", " with
// the blanks around them dropped ("ctrl+k ,ctrl+b" reads as nothing otherwise), and the page
// down name users write ("pgdn") in Qt's spelling. Empty when a stroke is empty, or when there
// are more strokes than a key sequence holds.
QString normalizedAlternative(const QString &part)
{
    const QStringList strokes = ShortcutStrokes::split(part);
    if (strokes.size() > ShortcutStrokes::maxStrokes)
        return QString();
    for (const QString &stroke : strokes) {
        if (stroke.isEmpty())
            return QString();
    }
    return strokes.join(QLatin1String(", "));
}

} // namespace

QList<QKeySequence> parseShortcutString(const QString &text)
{
    QStringList parts = text.split(QLatin1Char('|'));
    for (QString &part : parts)
        part = normalizedAlternative(part.trimmed().toLower());

    QList<QKeySequence> sequences;
    const QLatin1String enter("enter");
    const QLatin1String returnKey("return");
    for (const QString &part : std::as_const(parts)) {
        const QKeySequence sequence = sequenceOf(part);
        if (!isUsable(sequence))
            continue;
        sequences.append(sequence);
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
