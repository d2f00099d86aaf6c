/*
 * Builds two tables keyed by data type, one turning text into a variant and one turning a variant
 * into text, and wraps them in functions that a setting record can carry. Each table is made on
 * the first request and then shared read-only. A wrapper picks the converter from the record's
 * dataType at each call, so it needs no record of its own. An invalid variant is the signal by
 * which a text converter asks for the record's default.
 */
#include "settings/settingconverters.h"

#include "core/fileparams.h"
#include "core/settingenums.h"
#include "core/utilities_fileparams.h"
#include "core/utilities_settingenums.h"
#include "settings/settingvalues.h"

#include <limits>

namespace SettingConverters {

namespace {

using SettingValues::toEnum;

// An empty text still gives a valid variant, so dataTypeFromText stores it as it is and does not
// put the default in its place.
QVariant textValue(const QString &text)
{
    return QVariant(text);
}

QString valueText(const QVariant &value)
{
    return SettingValues::toText(value);
}

// The integer of a text when it parses and is at least minimum; an invalid variant otherwise.
StringToValue intParser(qint64 minimum)
{
    // Overflowing or non-numeric text fails in toInt, and numbers below minimum are refused as
    // well: with minimum 1, "0" and "abc" give an invalid variant and "7" gives 7.
    return [minimum](const QString &text) {
        bool ok = false;
        const int number = text.toInt(&ok, 10);
        return ok && number >= minimum ? QVariant(number) : QVariant();
    };
}

QString intText(const QVariant &value)
{
    return QString::number(value.toInt());
}

StringToValueMap buildStringToValue()
{
    using namespace Utilities;
    StringToValueMap map;
    // Any text but "true", in whatever letter case, becomes a valid false: "TRUE" gives true,
    // "yes" gives false. The record's default is therefore never used for this type.
    map[BOOL_TYPE]
        = [](const QString &text) { return QVariant(text.toLower() == QLatin1String("true")); };
    // The enum converters wrap whatever value the parser returns, and that variant is valid, so
    // dataTypeFromText keeps it instead of turning to the record's default.
    map[DATE_ORDERING_TYPE] = [](const QString &text) {
        return QVariant::fromValue(stringToDateOrderingType(text, DMY));
    };
    for (SettingDataType type : { DOMAIN_TYPE, FILE_PATH_TYPE, IP_ADDRESS_TYPE, STRING_TYPE })
        map[type] = textValue;
    map[DOUBLE_TYPE] = [](const QString &text) {
        bool ok = false;
        const double number = text.toDouble(&ok);
        return ok ? QVariant(number) : QVariant();
    };
    map[ENCODING_TYPE]
        = [](const QString &text) { return QVariant::fromValue(stringToEncodingType(text)); };
    map[BOM_POLICY_TYPE] = [](const QString &text) {
        return QVariant::fromValue(stringToBomPolicyType(text, BOM_PRESERVE));
    };
    map[FILE_HANDLING_MODE_TYPE] = [](const QString &text) {
        return QVariant::fromValue(stringToFileHandlingModeType(text, EDIT));
    };
    map[FLOAT_TYPE] = [](const QString &text) {
        bool ok = false;
        const float number = text.toFloat(&ok);
        return ok ? QVariant(number) : QVariant();
    };
    map[FONT_TYPE] = [](const QString &text) {
        QFont font;
        font.fromString(text);
        return QVariant::fromValue(font);
    };
    map[NON_NEGATIVE_INT_TYPE] = intParser(0);
    map[POSITIVE_INT_TYPE] = intParser(1);
    // With the lowest int as minimum, parsing is the only test left.
    map[INT_TYPE] = intParser(std::numeric_limits<int>::min());
    map[LANGUAGE_TYPE] = [](const QString &text) {
        return QVariant::fromValue(stringToLanguageType(text, ENGLISH));
    };
    map[LINE_ENDING_TYPE]
        = [](const QString &text) { return QVariant::fromValue(stringToLineEndingType(text)); };
    map[WRITE_BOM_TYPE] = [](const QString &text) {
        return QVariant::fromValue(stringToWriteBom(text, BOM_NO_WRITE));
    };
    map[NUMBER_FORMAT_TYPE] = [](const QString &text) {
        return QVariant::fromValue(stringToNumberFormatType(text, DOT_DECIMAL));
    };
    map[PANEL_PLACEMENT_TYPE] = [](const QString &text) {
        return QVariant::fromValue(stringToPanelPlacementType(text, UNDEFINED));
    };
    map[PARSING_STANDARD_TYPE]
        = [](const QString &text) { return QVariant::fromValue(stringToParsingStandard(text)); };
    map[REFRESH_BEHAVIOR_TYPE]
        = [](const QString &text) { return QVariant::fromValue(stringToFileChangeBehavior(text)); };
    map[THEME_TYPE]
        = [](const QString &text) { return QVariant::fromValue(SettingValues::themeNamed(text)); };
    map[UUID_VERSION_TYPE]
        = [](const QString &text) { return QVariant::fromValue(stringToUuidType(text, V4)); };
    return map;
}

ValueToStringMap buildValueToString()
{
    using namespace Utilities;
    ValueToStringMap map;
    map[BOOL_TYPE] = [](const QVariant &value) {
        return value.toBool() ? QStringLiteral("true") : QStringLiteral("false");
    };
    map[DATE_ORDERING_TYPE] = [](const QVariant &value) {
        return dateOrderingTypeToString(toEnum<DateOrderingType>(value));
    };
    for (SettingDataType type : { DOMAIN_TYPE, FILE_PATH_TYPE, IP_ADDRESS_TYPE, STRING_TYPE })
        map[type] = valueText;
    map[DOUBLE_TYPE] = [](const QVariant &value) { return doubleText(value.toDouble()); };
    map[ENCODING_TYPE]
        = [](const QVariant &value) { return encodingTypeToString(toEnum<EncodingType>(value)); };
    map[BOM_POLICY_TYPE] = [](const QVariant &value) {
        return bomPolicyTypeToString(toEnum<BomPolicyType>(value), true);
    };
    map[FILE_HANDLING_MODE_TYPE] = [](const QVariant &value) {
        return fileHandlingModeTypeToString(toEnum<FileHandlingModeType>(value));
    };
    // The float is widened to double for the call, and six digits hide the widening: 0.1f is about
    // 0.10000000149 as a double and still prints as "0.1".
    map[FLOAT_TYPE] = [](const QVariant &value) { return doubleText(value.toFloat()); };
    map[FONT_TYPE] = [](const QVariant &value) { return SettingValues::fontFamily(value); };
    // The lower bounds apply only when text is read; here the three integer types print alike.
    for (SettingDataType type : { NON_NEGATIVE_INT_TYPE, POSITIVE_INT_TYPE, INT_TYPE })
        map[type] = intText;
    map[LANGUAGE_TYPE]
        = [](const QVariant &value) { return languageTypeToString(toEnum<LanguageType>(value)); };
    map[LINE_ENDING_TYPE]
        = [](const QVariant &value) { return lineEndingTypeToName(toEnum<LineEndingType>(value)); };
    // The value is a BomPolicyType, as for BOM_POLICY_TYPE, but it goes through text functions of
    // its own.
    map[WRITE_BOM_TYPE] = [](const QVariant &value) {
        return writeBomToString(toEnum<BomPolicyType>(value), true);
    };
    map[NUMBER_FORMAT_TYPE] = [](const QVariant &value) {
        return numberFormatTypeToString(toEnum<NumberFormatType>(value));
    };
    map[PANEL_PLACEMENT_TYPE] = [](const QVariant &value) {
        return panelPlacementTypeToString(toEnum<PanelPlacementType>(value));
    };
    map[PARSING_STANDARD_TYPE] = [](const QVariant &value) {
        return parsingStandardToString(toEnum<ParsingStandard>(value));
    };
    map[REFRESH_BEHAVIOR_TYPE] = [](const QVariant &value) {
        return fileChangeBehaviorToString(toEnum<FileChangeBehavior>(value), true);
    };
    map[THEME_TYPE]
        = [](const QVariant &value) { return SettingValues::toTheme(value).storedThemeName(); };
    map[UUID_VERSION_TYPE]
        = [](const QVariant &value) { return uuidTypeToString(toEnum<UuidType>(value)); };
    return map;
}

} // namespace

std::shared_ptr<const StringToValueMap> stringToValue()
{
    // A function-local static is initialised once even when several threads arrive together, and
    // each caller becomes a further owner of the same table.
    static const auto map = std::make_shared<const StringToValueMap>(buildStringToValue());
    return map;
}

std::shared_ptr<const ValueToStringMap> valueToString()
{
    static const auto map = std::make_shared<const ValueToStringMap>(buildValueToString());
    return map;
}

Setting::FromTextFunction dataTypeFromText(std::shared_ptr<const StringToValueMap> converters)
{
    // The type is looked up when the function runs, not when it is made, so a record whose
    // dataType changes later gets the converter of its new type.
    return [converters = std::move(converters)](Setting &record, const QString &text) {
        if (converters) {
            const auto found = converters->find(record.dataType);
            if (found != converters->end()) {
                const QVariant value = found->second(text);
                // With POSITIVE_INT_TYPE and a default of 4, the text "0" is refused by the parser
                // and value becomes 4.
                record.value = value.isValid() ? value : record.defaultValue;
                return;
            }
        }
        record.value = text;
    };
}

Setting::ToTextFunction dataTypeToText(std::shared_ptr<const ValueToStringMap> converters)
{
    return [converters = std::move(converters)](const Setting &record) {
        if (converters) {
            const auto found = converters->find(record.dataType);
            if (found != converters->end())
                return found->second(record.value);
        }
        return SettingValues::toText(record.value);
    };
}

QString doubleText(double value)
{
    // 1234567 becomes "1.23457e+06"; trailing zeros are dropped, so 2.50 gives "2.5".
    return QString::number(value, 'g', 6);
}

} // namespace SettingConverters
