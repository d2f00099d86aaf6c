#pragma once

#include "settings/setting.h"

// A plug-in setting as a plug-in hands it over: its value at the default.
inline Setting pluginSetting(const QString &source, const QString &name,
                             SettingDataType type = STRING_TYPE,
                             const QVariant &defaultValue = QVariant())
{
    Setting setting;
    setting.source = source;
    setting.name = name;
    setting.dataType = type;
    setting.value = defaultValue;
    setting.defaultValue = defaultValue;
    return setting;
}
