#pragma once

#include <QString>

// A plug-in package is named by its extension alone ("zbrx-plugin" or "zbrx-dependency", in
// any letter case); whether the file exists is the caller's question.
bool isPluginPackagePath(const QString &path);
