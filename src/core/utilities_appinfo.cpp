/*
 * Supplies fixed facts about the program and its defaults, built on each call without shared
 * state. Some derive from others: the major version is parsed from the version text.
 */
#include "core/utilities_appinfo.h"

namespace Utilities {

QString applicationName()
{
    return QStringLiteral("Zelbrix");
}

QString applicationVersion()
{
    return QStringLiteral("3.0.2");
}

QStringList defaultFileExtensions()
{
    return { QStringLiteral("csv"), QStringLiteral("tsv"), QStringLiteral("tab"),
             QStringLiteral("dsv"), QStringLiteral("psv"), QStringLiteral("(none)") };
}

QString defaultDelimiterForExtension(const QString &extension)
{
    if (extension == QLatin1String("tsv") || extension == QLatin1String("tab"))
        return QStringLiteral("\t");
    if (extension == QLatin1String("dsv"))
        return QStringLiteral(";");
    if (extension == QLatin1String("psv"))
        return QStringLiteral("|");
    return QStringLiteral(",");
}

// The order matters: the web search code knows these providers' query paths in this order.
QStringList searchEngineOptions()
{
    return { QStringLiteral("duckduckgo.com"), QStringLiteral("bing.com"),
             QStringLiteral("google.com"), QStringLiteral("yahoo.com") };
}

QStringList onlineMapOptions()
{
    // Cut from the search list by position, so reordering or inserting entries there changes this
    // list too.
    return searchEngineOptions().mid(0, 3);
}

int majorVersion()
{
    return majorVersionOf(applicationVersion());
}

int majorVersionOf(const QString &versionText)
{
    // "3.0.2" gives the section "3" and so 3; an empty section, as in ".5", fails the conversion
    // and gives -1.
    const QString first = versionText.section(u'.', 0, 0);
    bool ok = false;
    const int major = first.toInt(&ok, 10);
    return ok ? major : -1;
}

} // namespace Utilities
