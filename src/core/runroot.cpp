/*
 * Reads the run root from the environment, and normalizes and checks plug-in ids as two separate
 * steps.
 */
#include "core/runroot.h"

#include <QDir>

QString runRootPath()
{
    const QString root = qEnvironmentVariable("ZBRX_RUN_ROOT");
    if (root.isEmpty())
        return QString();
    return QDir::cleanPath(root);
}

QString normalizedPluginId(const QString &text)
{
    const QString id = text.trimmed().toLower();
    const QLatin1String prefix("plugin.");
    // Only one prefix is removed: "Plugin.Zip" becomes "zip", "plugin.plugin.a" becomes
    // "plugin.a".
    if (id.startsWith(prefix) && id.size() > prefix.size())
        return id.mid(prefix.size());
    return id;
}

bool isSafePluginId(const QString &id)
{
    if (id.isEmpty() || id == QLatin1String(".") || id == QLatin1String(".."))
        return false;
    // Capitals are refused too, so an id has to be normalized before it is checked.
    for (const QChar c : id) {
        const char16_t u = c.unicode();
        const bool allowed = (u >= u'a' && u <= u'z') || (u >= u'0' && u <= u'9') || u == u'.'
            || u == u'_' || u == u'-';
        if (!allowed)
            return false;
    }
    return true;
}
