/*
 * Turns a changed setting into the line of Python a macro records for it. macroSettingLine looks
 * up the name in a table built once from the script settings, converts the value to JSON and
 * writes it as a Python literal. Conversion narrows in three steps: settings with words or names
 * of their own first, then the setting's declared data type, then the type the variant itself
 * holds. The installed writer connects this path to the recorder.
 */
#include "scripting/host/macrosettinglines.h"

#include "core/fileparams.h"
#include "core/settingenums.h"
#include "core/utilities_fileparams.h"
#include "scripting/host/scriptsettings.h"
#include "scripting/macrorecorder/macrorecorder.h"
#include "scripting/macrorecorder/macrowriters.h"
#include "scripting/macrorecorder/settingwords.h"
#include "settings/settings.h"
#include "settings/settingvalues.h"

#include <QFont>
#include <QStringList>

#include <algorithm>
#include <array>
#include <unordered_map>

namespace {

// Script settings that a macro leaves alone.
constexpr std::array unrecordedSettings {
    BOM_POLICY_EXISTING_UNICODE_SETTING,
    BOM_POLICY_UTF8_SETTING,
    BOM_POLICY_UTF16_UTF32_SETTING,
    CONSOLE_PANEL_PLACEMENT,
    SHOW_WHITE_SPACE_SETTING,
    SYNC_PANES_SETTING,
    TEXT_EDITOR_FONT_SETTING,
    TEXT_EDITOR_FONT_SIZE_SETTING,
    TEXT_EDITOR_SHOW_SIDE_BAR_SETTING,
    TEXT_EDITOR_SHOW_TAB_BAR_SETTING,
    DELIMITER_FILE_SAVE_SETTING,
    ENCODING_FILE_SAVE_SETTING,
    PARSING_STANDARD_FILE_SAVE_SETTING,
    WRITE_BOM_POLICY,
};

// Works on whole words between underscores: "first_column" becomes "first_col", while "columnar"
// stays as it is.
QString shortenedColumnWords(const char *scriptName)
{
    QStringList words = QString::fromLatin1(scriptName).split(QLatin1Char('_'));
    for (QString &word : words) {
        if (word == QLatin1String("column"))
            word = QStringLiteral("col");
        else if (word == QLatin1String("columns"))
            word = QStringLiteral("cols");
    }
    return words.join(QLatin1Char('_'));
}

const std::unordered_map<int, MacroSettingName> &macroSettingNames()
{
    // Built on the first call and kept for the life of the process, so the search through the
    // unrecorded settings runs just once per entry.
    static const std::unordered_map<int, MacroSettingName> names = [] {
        std::unordered_map<int, MacroSettingName> built;
        for (const ScriptSettingEntry &entry : scriptSettingTable()) {
            if (std::find(unrecordedSettings.begin(), unrecordedSettings.end(), entry.setting)
                != unrecordedSettings.end())
                continue;
            const QString object = entry.scope == SCOPE_TABLE ? QStringLiteral("zb.table")
                                                              : QStringLiteral("zb.settings");
            // emplace keeps the first entry for a setting, so if the table listed one twice, the
            // earlier name would win.
            built.emplace(int(entry.setting),
                          MacroSettingName { object, shortenedColumnWords(entry.name) });
        }
        return built;
    }();
    return names;
}

// The data types of the built-in settings never change; one object of defaults tells them.
std::optional<SettingDataType> builtInDataType(SettingType setting)
{
    static const Settings defaults;
    const auto found = defaults.settingsById.find(setting);
    // An id without a built-in setting, or one holding a null pointer, has no type, which sends
    // valueByDataType to the variant's own type.
    if (found == defaults.settingsById.end() || !found->second)
        return std::nullopt;
    return found->second->dataType;
}

QJsonValue valueByOwnType(const QVariant &value)
{
    // Tested before the type switch, since a typed null would otherwise come out as 0 or false
    // rather than as empty text.
    if (!value.isValid() || value.isNull())
        return QString();
    switch (value.metaType().id()) {
    case QMetaType::Bool:
        return value.toBool();
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::Long:
    case QMetaType::ULong:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
        return value.toLongLong();
    case QMetaType::Double:
    case QMetaType::Float:
        return value.toDouble();
    default:
        return value.toString();
    }
}

// The declared type wins over the variant's: a whole-number setting held as the text "12" is still
// recorded as the number 12.
QJsonValue valueByDataType(SettingType setting, const QVariant &value)
{
    // The count value stands in for an unknown type; it matches no case and falls to the default.
    switch (builtInDataType(setting).value_or(SETTING_DATA_TYPE_COUNT)) {
    case BOOL_TYPE:
        return value.toBool();
    case DOMAIN_TYPE:
    case FILE_PATH_TYPE:
    case IP_ADDRESS_TYPE:
    case STRING_TYPE:
        return value.toString();
    case DOUBLE_TYPE:
    case FLOAT_TYPE:
        return value.toDouble();
    case NON_NEGATIVE_INT_TYPE:
    case POSITIVE_INT_TYPE:
    case INT_TYPE:
        return value.toLongLong();
    default:
        return valueByOwnType(value);
    }
}

template<typename Enum> Enum enumOf(const QVariant &value)
{
    return SettingValues::toEnum<Enum>(value);
}

} // namespace

std::optional<MacroSettingName> macroSettingName(SettingType setting)
{
    const auto &names = macroSettingNames();
    const auto found = names.find(int(setting));
    if (found == names.end())
        return std::nullopt;
    return found->second;
}

QJsonValue macroSettingValue(SettingType setting, const QVariant &value)
{
    // The cases are settings whose stored form, an enumeration, font or theme, is not the form a
    // script line shows. An enumeration setting without a case here is written by its declared
    // type or its variant instead of by a word.
    switch (setting) {
    case DATA_ANALYSIS_PANEL_PLACEMENT:
    case TEXT_EDITOR_PANEL_PLACEMENT:
        return panelPlacementWord(enumOf<PanelPlacementType>(value));
    case DATE_ORDERING_SETTING:
        return dateOrderingWord(enumOf<DateOrderingType>(value));
    case ENCODING_RELOAD_SETTING:
        return Utilities::encodingTypeToEnumName(enumOf<EncodingType>(value));
    case FILE_HANDLING_MODE_SETTING:
        return fileHandlingModeWord(enumOf<FileHandlingModeType>(value));
    case LANGUAGE_SETTING:
        return languageWord(enumOf<LanguageType>(value));
    case LINE_ENDING_FILE_SAVE_SETTING:
        return lineEndingWord(enumOf<LineEndingType>(value));
    case NUMBER_FORMAT_SETTING:
        return numberFormatWord(enumOf<NumberFormatType>(value));
    case PARSING_STANDARD_RELOAD_SETTING:
        return parsingStandardWord(enumOf<ParsingStandard>(value));
    case REFRESH_BEHAVIOR_SETTING:
        return refreshBehaviorWord(enumOf<FileChangeBehavior>(value));
    case TABLE_FONT_SETTING: {
        const QString family = SettingValues::toFont(value).family();
        return family.isEmpty() ? value.toString() : family;
    }
    case THEME_SETTING: {
        // A theme held as a bare name (a preference file's text) is that name.
        const QString name = SettingValues::toTheme(value).currentThemeName();
        return name.isEmpty() ? value.toString() : name;
    }
    case UUID_TYPE_SETTING:
        return uuidTypeWord(enumOf<UuidType>(value));
    default:
        return valueByDataType(setting, value);
    }
}

QString macroSettingLine(SettingType setting, const QVariant &value)
{
    const std::optional<MacroSettingName> name = macroSettingName(setting);
    if (!name)
        return QString();
    // The three-argument arg fills the places in one pass, so a value that itself contains "%1" or
    // "%2" is not filled again, as it could be with chained calls.
    return QStringLiteral("%1.%2 = %3")
        .arg(name->object, name->name, pythonLiteral(macroSettingValue(setting, value)));
}

void installMacroSettingLineWriter()
{
    // The lambda captures nothing, so the recorder can hold it for as long as it lives.
    MacroRecorder::instance().setSettingLineWriter(
        [](int id, const QVariant &value) { return macroSettingLine(SettingType(id), value); });
}
