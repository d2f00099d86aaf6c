#pragma once

#include <QString>
#include <QVariant>

#include <functional>

// Whether the desktop uses its dark application mode: on Linux the desktop's colour scheme
// (PlatformColorScheme, whose test override is the one seam), on Windows the personalisation
// values of the registry.
bool isSystemDarkMode();

// Reads one value of the current user's personalisation key: an invalid QVariant when the value
// is missing or cannot be read, a uint for a 32-bit number, a QString for a text value.
using PersonalizeValueReader = std::function<QVariant(const QString &valueName)>;

// The registry rule: "AppsUseLightTheme" when it reads as a 32-bit number, else
// "SystemUsesLightTheme"; dark when the number found is 0, light when neither is a number.
bool darkModeFromPersonalizeValues(const PersonalizeValueReader &read);
