/*
 * Turns shortcut texts into key sequences and puts them on actions. parseShortcutString() and
 * shortcutStringRefusals() both judge each alternative with ShortcutStrokes::read(), so what one
 * drops the other can explain. commandShortcuts() chooses among a command's texts and the action's
 * present keys, and applyCommandToAction() sets the result.
 */
#include "commands/shortcutparsing.h"

#include "commands/command.h"
#include "core/shortcutstrokes.h"

#include <QAction>
#include <QStringList>

namespace {

QStringList alternativeTexts(const QString &text)
{
    QStringList parts = text.split(QLatin1Char('|'));
    for (QString &part : parts)
        part = part.trimmed().toLower();
    return parts;
}

QString refusalReason(ShortcutStrokes::Refusal refusal)
{
    using R = ShortcutStrokes::Refusal;
    switch (refusal) {
    case R::EmptyStroke:
        return QStringLiteral("one of its strokes is empty");
    case R::TooManyStrokes:
        return QStringLiteral("a key sequence holds at most %1 strokes")
            .arg(ShortcutStrokes::maxStrokes);
    case R::ModifiersOnly:
        return QStringLiteral("a stroke of modifiers alone cannot be pressed");
    case R::UnknownKey:
        return QStringLiteral("it names no key");
    // Blank alternatives get no reason: the middle one of "f5||f6" is dropped without a message.
    case R::None:
    case R::Empty:
        break;
    }
    return QString();
}

} // namespace

QList<QKeySequence> parseShortcutString(const QString &text)
{
    // All alternatives are read before any sequence is added, because the twin check must also see
    // the later ones. "ctrl+enter" alone gives two sequences, Ctrl+Enter and Ctrl+Return;
    // "enter|return" also gives two, as each twin is already listed.
    QList<ShortcutStrokes::Alternative> alternatives;
    QStringList parts;
    for (const QString &part : text.split(QLatin1Char('|'))) {
        alternatives.append(ShortcutStrokes::read(part));
        parts.append(alternatives.last().text);
    }

    QList<QKeySequence> sequences;
    const QLatin1String enter("enter");
    const QLatin1String returnKey("return");
    for (const ShortcutStrokes::Alternative &alternative : std::as_const(alternatives)) {
        if (alternative.refusal != ShortcutStrokes::Refusal::None)
            continue;
        sequences.append(alternative.sequence);
        const QString &part = alternative.text;
        QString twin;
        if (part.contains(enter))
            twin = QString(part).replace(enter, returnKey);
        else if (part.contains(returnKey))
            twin = QString(part).replace(returnKey, enter);
        // The twin of a usable part names the other key of the same strokes, so it is usable.
        if (!twin.isEmpty() && !parts.contains(twin))
            sequences.append(ShortcutStrokes::read(twin).sequence);
    }
    return sequences;
}

QStringList shortcutStringRefusals(const QString &text)
{
    QStringList refusals;
    // The message quotes the trimmed, lower-cased alternative, not the spelling the user typed.
    for (const QString &part : alternativeTexts(text)) {
        const QString reason = refusalReason(ShortcutStrokes::read(part).refusal);
        if (!reason.isEmpty())
            refusals.append(QStringLiteral("\"%1\": %2").arg(part, reason));
    }
    return refusals;
}

QList<QKeySequence> commandShortcuts(const Command &command, QAction *action)
{
    QList<QKeySequence> sequences = parseShortcutString(command.shortcut);
    // The test is on the parsed list, not the text, so a shortcut with no usable alternative falls
    // back to the default just as a blank one does.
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
    // With no usable text in the command this sets the action's own keys again, so they survive.
    action->setShortcuts(commandShortcuts(command, action));
    action->setShortcutContext(Qt::WidgetShortcut);
}
