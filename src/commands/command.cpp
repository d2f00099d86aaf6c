/*
 * Derives the texts commands are looked up and filed by, translates their categories and puts
 * their shortcuts on actions. Scope decides twice, by different rules: commandKey uses it to keep
 * equal names apart, isWindowProxyScope to choose which action carries a plug-in command's keys.
 */
#include "commands/command.h"

#include "commands/commandactionproperties.h"
#include "commands/shortcutparsing.h"
#include "settings/preferenceowner.h"

#include <QCoreApplication>
#include <QObject>

namespace {

const int commandMetaTypeId = registerCommandMetaType();

} // namespace

QString commandKey(const QString &source, const QString &scope, const QString &name)
{
    // Scope is ignored here, so equal names within one plug-in share a key whatever their scopes.
    if (source.startsWith(QLatin1String("plugin.")))
        return source + QLatin1Char('|') + name;
    const QString where = scope.trimmed().toLower();
    if (!where.isEmpty() && where != QLatin1String("main_window"))
        return where + QLatin1Char('|') + name;
    return name;
}

QString contextMaskText(qint32 mask, bool required)
{
    if (required && mask == -1)
        return QStringLiteral("always");
    if (mask == 0)
        return QStringLiteral("0");
    // Unsigned, so an excluded mask of -1 reads "0xffffffff" rather than "0x-1".
    return QStringLiteral("0x") + QString::number(quint32(mask), 16);
}

QString Command::key() const
{
    return commandKey(source, scope, name);
}

bool Command::isCore() const
{
    return isCoreSource(source, external);
}

bool Command::isFromPlugin(const QString &owner) const
{
    return isPluginSource(source, external, owner);
}

QString Command::fileKey() const
{
    return firstTrimmedKey({ stableId, name }, QStringLiteral("command"));
}

QString Command::translateCategory() const
{
    const QByteArray text = category.toUtf8();
    const QString translated = QCoreApplication::translate("Commands", text.constData());
    // An unchanged text counts as untranslated and goes on to the general lookup.
    if (translated != category)
        return translated;
    return QObject::tr(text.constData());
}

bool isWindowProxyScope(const QString &scope)
{
    // Looser than commandKey: "Main-Window" matches here, yet there it becomes the prefix
    // "main-window|".
    QString where = scope.trimmed().toLower();
    for (QChar &c : where) {
        if (c == QLatin1Char('-') || c.isSpace())
            c = QLatin1Char('_');
    }
    return where.isEmpty() || where == QLatin1String("main_window")
        || where == QLatin1String("mainwindow");
}

bool Command::keysOnProxyOnly() const
{
    return external && isWindowProxyScope(scope);
}

void Command::applyShortcutToAction() const
{
    if (!action)
        return;
    // An action without the property reads as false and keeps the shortcuts it has.
    if (keysOnProxyOnly() && !action->property(CommandActionProperty::externalProxy).toBool())
        return;
    action->setShortcuts(parseShortcutString(shortcut));
}

int registerCommandMetaType()
{
    static const int id = qRegisterMetaType<Command>("Command");
    return id;
}
