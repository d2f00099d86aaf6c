/*
 * Looks a name up in two translation contexts in turn, taking an unchanged text as a miss, because
 * Qt hands back the source text when it has no translation.
 */
#include "commands/commandnametranslation.h"

#include "commands/command.h"

#include <QCoreApplication>

QString translateCommandName(const Command &command)
{
    const QString &name = command.name;
    const QByteArray source = name.toUtf8();
    QString translated = QCoreApplication::translate("Commands", source.constData());
    if (translated == name)
        translated = QObject::tr(source.constData());
    if (translated == name)
        return name;
    if (name == QLatin1String("Set Language"))
        return QStringLiteral("%1 (%2)").arg(translated, name);
    return translated;
}
