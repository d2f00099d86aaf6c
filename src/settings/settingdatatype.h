#pragma once

#include <QMetaType>
#include <QString>

// The kind of value a setting holds; it picks the setting's text conversions and comparison.
enum SettingDataType : int {
    BOOL_TYPE = 0,
    DATE_ORDERING_TYPE = 1,
    DOMAIN_TYPE = 2,
    DOUBLE_TYPE = 3,
    ENCODING_TYPE = 4,
    BOM_POLICY_TYPE = 5,
    FILE_HANDLING_MODE_TYPE = 6,
    FILE_PATH_TYPE = 7,
    FLOAT_TYPE = 8,
    FONT_TYPE = 9,
    NON_NEGATIVE_INT_TYPE = 10,
    POSITIVE_INT_TYPE = 11,
    INT_TYPE = 12,
    IP_ADDRESS_TYPE = 13,
    LANGUAGE_TYPE = 14,
    LINE_ENDING_TYPE = 15,
    WRITE_BOM_TYPE = 16,
    NUMBER_FORMAT_TYPE = 17,
    PANEL_PLACEMENT_TYPE = 18,
    PARSING_STANDARD_TYPE = 19,
    REFRESH_BEHAVIOR_TYPE = 20,
    STRING_TYPE = 21,
    THEME_TYPE = 22,
    UUID_VERSION_TYPE = 23,
    SETTING_DATA_TYPE_COUNT = 24
};

// The type's name, also the "Type" column of "Settings.csv"; "Undefined" for any other value.
QString settingDataTypeName(SettingDataType type);

Q_DECLARE_METATYPE(SettingDataType)
