#include "commands/shortcutparsing.h"

#include <QStringList>

namespace {

// An unknown key name reads as a sequence of Qt::Key_unknown, which no key press matches.
QKeySequence sequenceOf(const QString &text)
{
    const QKeySequence sequence = QKeySequence::fromString(text, QKeySequence::NativeText);
    for (int i = 0; i < sequence.count(); ++i) {
        if (sequence[i].key() == Qt::Key_unknown)
            return QKeySequence();
    }
    return sequence;
}

} // namespace

QList<QKeySequence> parseShortcutString(const QString &text)
{
    QStringList parts = text.split(QLatin1Char('|'));
    for (QString &part : parts)
        part = part.trimmed().toLower();

    QList<QKeySequence> sequences;
    const QLatin1String enter("enter");
    const QLatin1String returnKey("return");
    for (const QString &part : std::as_const(parts)) {
        const QKeySequence sequence = sequenceOf(part);
        if (sequence.isEmpty())
            continue;
        sequences.append(sequence);
        QString twin;
        if (part.contains(enter))
            twin = QString(part).replace(enter, returnKey);
        else if (part.contains(returnKey))
            twin = QString(part).replace(returnKey, enter);
        if (twin.isEmpty() || parts.contains(twin))
            continue;
        const QKeySequence twinSequence = sequenceOf(twin);
        if (!twinSequence.isEmpty())
            sequences.append(twinSequence);
    }
    return sequences;
}
