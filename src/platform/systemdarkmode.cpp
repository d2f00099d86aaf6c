#include "platform/systemdarkmode.h"

#include "platform/platformcolorscheme.h"

#include <QMetaType>

bool isSystemDarkMode()
{
    return PlatformColorScheme::isDark();
}

bool darkModeFromPersonalizeValues(const PersonalizeValueReader &read)
{
    // A value stored as text is not what the desktop writes, so it counts as missing; any
    // failure leaves the light mode.
    for (const QString &name :
         { QStringLiteral("AppsUseLightTheme"), QStringLiteral("SystemUsesLightTheme") }) {
        const QVariant value = read(name);
        if (value.metaType().id() == QMetaType::UInt)
            return value.toUInt() == 0;
    }
    return false;
}
