/*
 * Compares only the lower-cased text after the last dot, so a path without one never matches.
 */
#include "core/pluginpackage.h"

bool isPluginPackagePath(const QString &path)
{
    const qsizetype dot = path.lastIndexOf(u'.');
    if (dot < 0)
        return false;
    const QString extension = path.mid(dot + 1).toLower();
    return extension == QLatin1String("zbrx-plugin")
        || extension == QLatin1String("zbrx-dependency");
}
