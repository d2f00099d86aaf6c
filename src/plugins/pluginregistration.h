#pragma once

#include <QString>

// The texts the program shows for the plug-ins it knows by id, in place of their manifests';
// the fallback for any other id.
QString builtInPluginDisplayName(const QString &id, const QString &fallback);
QString builtInPluginDescription(const QString &id, const QString &fallback);
