/*
 * Gives one option record its behaviour: comparing two of its values, passing text in and out
 * through the functions it carries, and building the keys it is found by. Values that are not
 * equal as variants are compared again in the way dataType asks for.
 */
#include "settings/setting.h"

#include "settings/preferenceowner.h"
#include "settings/settingvalues.h"

#include <cmath>

bool Setting::valuesEqual(const QVariant &a, const QVariant &b) const
{
    if (a == b)
        return true;
    switch (dataType) {
    case BOOL_TYPE:
        return a.toBool() == b.toBool();
    case DOMAIN_TYPE:
    case FILE_PATH_TYPE:
    case IP_ADDRESS_TYPE:
    case STRING_TYPE:
        return a.toString() == b.toString();
    case DOUBLE_TYPE:
    case FLOAT_TYPE:
        // The tolerance is absolute, so 0.5 and 0.5000001 count as equal while 0.5 and 0.50001 do
        // not.
        return std::fabs(a.toDouble() - b.toDouble()) < 0.000001;
    case FONT_TYPE:
        return SettingValues::toFont(a).toString() == SettingValues::toFont(b).toString();
    case THEME_TYPE:
        return SettingValues::toTheme(a).storedThemeName()
            == SettingValues::toTheme(b).storedThemeName();
    default:
        // A type outside the enum is compared as text; the integer and enum types left over
        // compare as numbers.
        if (dataType < 0 || dataType >= SETTING_DATA_TYPE_COUNT)
            return a.toString() == b.toString();
        return SettingValues::toInt(a) == SettingValues::toInt(b);
    }
}

void Setting::setValueFromText(const QString &text)
{
    if (fromText)
        fromText(*this, text);
}

QString Setting::valueToText() const
{
    return toText ? toText(*this) : QString();
}

QString Setting::key() const
{
    return source + QLatin1Char('|') + stableId;
}

bool Setting::isCore() const
{
    return isCoreSource(source, external);
}

bool Setting::isFromPlugin(const QString &owner) const
{
    return isPluginSource(source, external, owner);
}

QString Setting::fileKey() const
{
    return firstTrimmedKey({ alternateId, stableId, name }, QStringLiteral("setting"));
}
