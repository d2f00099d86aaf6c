#pragma once

#include <QString>
#include <QStringList>

namespace Utilities {

// The program's one name and version pair.
QString applicationName();
QString applicationVersion();

// "csv", "tsv", "tab", "dsv", "psv", "(none)"; "(none)" stands for files without an extension.
QStringList defaultFileExtensions();

// The delimiter a file extension suggests (exact, lower-case comparison); "," when unknown.
QString defaultDelimiterForExtension(const QString &extension);

// Domains of well-known public web search services, and of the map services of the first three.
QStringList searchEngineOptions();
QStringList onlineMapOptions();

int majorVersion();
// The number before the first '.', or -1 when it does not read as a base-10 integer.
int majorVersionOf(const QString &versionText);

} // namespace Utilities
