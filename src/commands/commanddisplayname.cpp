/*
 * Turns command names, sources and plug-in ids into the words that lists show or that comparisons
 * use, without changing the command.
 */
#include "commands/commanddisplayname.h"

#include "core/runroot.h"

#include <QCoreApplication>
#include <QStringList>

QString commandDisplayName(const Command &command)
{
    const QString base = command.translatedName.isEmpty() ? command.name : command.translatedName;
    if (isPluginSource(command.source))
        return QStringLiteral("%1: %2").arg(pluginDisplayName(command.source), base);
    const QString scope = command.scope.trimmed().toLower();
    // An empty scope counts as the main window. Plug-in commands have returned above, so one with
    // an editor scope carries only the plug-in's prefix.
    if (!scope.isEmpty() && scope != QLatin1String("main_window"))
        return QStringLiteral("%1: %2").arg(
            QCoreApplication::translate("PreferenceDisplay", "Text editor"), base);
    return base;
}

bool isPluginSource(const QString &source)
{
    return source.trimmed().toLower().startsWith(QLatin1String("plugin."));
}

QString pluginDisplayName(const QString &idOrSource)
{
    QString id = normalizedPluginId(idOrSource);
    id.replace(QLatin1Char('.'), QLatin1Char(' '))
        .replace(QLatin1Char('_'), QLatin1Char(' '))
        .replace(QLatin1Char('-'), QLatin1Char(' '));
    QStringList words = id.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    // Skipping empty parts guarantees that word[0] exists, also where separators meet, as in
    // "csv__tools".
    for (QString &word : words)
        word[0] = word[0].toUpper();
    return words.join(QLatin1Char(' '));
}

QString comparableCommandWord(const QString &text)
{
    // Trimming comes first, or outer blanks would turn into underscores: " Main-Window " gives
    // "main_window".
    QString word = text.trimmed().toLower();
    word.replace(QLatin1Char('-'), QLatin1Char('_'));
    word.replace(QLatin1Char(' '), QLatin1Char('_'));
    return word;
}
