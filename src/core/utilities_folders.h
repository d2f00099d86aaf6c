#pragma once

#include "core/filepathinfo.h"

#include <QString>

namespace Utilities {

// The application property, else the run root's "config"/"data", else the standard location.
// None creates a folder.
QString appConfigLocation();
QString appDataLocation();
QString pluginsLocation();

// Files in the configuration folder; empty when that folder is unknown.
QString settingsFilePath();
QString shortcutsFilePath();
QString fileExtensionsFilePath();
QString tutorialDataFilePath();
QString themesFolderPath();

FilePathInfo filePathInfo(const QString &path);

} // namespace Utilities
