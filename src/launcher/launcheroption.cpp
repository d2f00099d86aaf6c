/*
 * Turns commands and choices into plain values: an identity key, a file path, a display label and
 * a variant map. The functions are independent of one another and keep no state between calls.
 */
#include "launcher/launcheroption.h"

#include "core/utilities_folders.h"

#include <QCoreApplication>
#include <QDir>

QString commandLauncherKey(const Command &command)
{
    const QString stableId = command.stableId.trimmed();
    // One arg call fills both places, so a "%2" inside the source stays literal. Source " Main ",
    // no stable id and name "Open" give "main|Open".
    return QStringLiteral("%1|%2").arg(command.source.trimmed().toLower(),
                                       stableId.isEmpty() ? command.name.trimmed() : stableId);
}

QString commandHistoryFilePath()
{
    const QString folder = Utilities::appConfigLocation();
    // mkpath also succeeds when the folder already exists; a failed creation gives the same empty
    // path as an empty location.
    if (folder.isEmpty() || !QDir().mkpath(folder))
        return {};
    return QDir(folder).absoluteFilePath(QStringLiteral("CommandHistory.ini"));
}

QString makeCommandLauncherName(const Command &command)
{
    const QString name = command.translatedName.isEmpty()
        ? QCoreApplication::translate("Commands", command.name.toUtf8().constData())
        : command.translatedName;
    if (command.category == QLatin1String("-"))
        return name;
    const QString category = command.translatedCategory.isEmpty() ? command.translateCategory()
                                                                  : command.translatedCategory;
    return QStringLiteral("%1: %2").arg(category, name);
}

QVariantMap launcherOptionToVariantMap(const OptionData &option)
{
    return { { QStringLiteral("option"), option.text },
             { QStringLiteral("current_state"), option.valueText },
             { QStringLiteral("keystroke"), option.shortcut },
             { QStringLiteral("description"), option.detail },
             { QStringLiteral("response"), option.response } };
}
