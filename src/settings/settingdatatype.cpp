/*
 * Turns a data type into its display name through a table indexed by the enum value, with a range
 * check in front.
 */
#include "settings/settingdatatype.h"

#include <array>

namespace {

// The order must follow SettingDataType: POSITIVE_INT_TYPE is 11, so index 11 holds "integer >=
// 1".
constexpr std::array<const char *, SETTING_DATA_TYPE_COUNT> typeNames = {
    "true|false",
    "mdy|dmy|ymd",
    "domain",
    "double",
    "encoding",
    "preserve|write|no_write",
    "file handling mode",
    "filepath",
    "float",
    "font",
    "integer >= 0",
    "integer >= 1",
    "integer",
    "ip address",
    "language",
    "line ending",
    "write|no_write",
    "dot|decimal",
    "docked|separate",
    "parsing",
    "refresh|ignore|ask",
    "string",
    "theme",
    "v4|v7",
};

} // namespace

QString settingDataTypeName(SettingDataType type)
{
    if (type < 0 || type >= SETTING_DATA_TYPE_COUNT)
        return QStringLiteral("Undefined");
    return QString::fromLatin1(typeNames[type]);
}
