#include "commands/commanddisplayname.h"

#include "core/runroot.h"

#include <QStringList>

QString commandDisplayName(const Command &command)
{
    return command.translatedName.isEmpty() ? command.name : command.translatedName;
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
    for (QString &word : words)
        word[0] = word[0].toUpper();
    return words.join(QLatin1Char(' '));
}

QString comparableCommandWord(const QString &text)
{
    QString word = text.trimmed().toLower();
    word.replace(QLatin1Char('-'), QLatin1Char('_'));
    word.replace(QLatin1Char(' '), QLatin1Char('_'));
    return word;
}
