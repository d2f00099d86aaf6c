#pragma once

#include <QMetaType>

// Small enums held by settings and per-file options. Plain int enums: settings, preference
// files and queued signals carry them as ints.

enum DateOrderingType : int { MDY = 0, DMY = 1, YMD = 2 };

enum NumberFormatType : int { DOT_DECIMAL = 0, COMMA_DECIMAL = 1 };

enum LanguageType : int {
    ENGLISH = 0,
    GERMAN = 1,
    SPANISH = 2,
    FRENCH = 3,
    ITALIAN = 4,
    JAPANESE = 5,
    KOREAN = 6,
    PORTUGUESE = 7,
    BRAZILIAN_PORTUGUESE = 8,
    SIMPLIFIED_CHINESE = 9,
    POLISH = 10,
    DUTCH = 11,
    RUSSIAN = 12,
    UKRAINIAN = 13,
    ROMANIAN = 14,
    TRADITIONAL_CHINESE = 15,
    CURRENT_LANGUAGE = 16 // callers' stand-in for the current or default language
};

enum PanelPlacementType : int { DOCKED = 0, SEPARATE = 1, UNDEFINED = 2 };

enum PlotColorMode : int { PLOT_COLOR_DEFAULT = 0, PLOT_COLOR_LIGHTNESS = 1, PLOT_COLOR_RANGE = 2 };

enum FileChangeBehavior : int {
    AUTO_REFRESH = 0,
    ASK = 1,
    IGNORE = 2,
    FILE_CHANGE_INVALID = 3 // parser result for an unrecognised text
};

enum UuidType : int { V4 = 0, V7 = 1 };

enum SettingScope : int { SCOPE_COMMAND = 0, SCOPE_GLOBAL = 1, SCOPE_TABLE = 2 };

Q_DECLARE_METATYPE(DateOrderingType)
Q_DECLARE_METATYPE(NumberFormatType)
Q_DECLARE_METATYPE(LanguageType)
Q_DECLARE_METATYPE(PanelPlacementType)
Q_DECLARE_METATYPE(PlotColorMode)
Q_DECLARE_METATYPE(FileChangeBehavior)
Q_DECLARE_METATYPE(UuidType)
