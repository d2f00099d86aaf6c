/*
 * Keeps the registry of option records: a vector holds them in order, and two maps, by id and by
 * name, point at the same shared records. Built-in records fill the first builtInCount slots and
 * external ones follow, which lets setExternalSettings swap the external part alone. The setters
 * end in setValue, which ignores unknown ids and tells the macro recorder about real changes,
 * while the getters throw for a missing id and, where they check it, for an unsuitable type.
 * Copying duplicates the records but shares the immutable converter tables.
 */
#include "settings/settings.h"

#include "scripting/macrorecorder/macrorecorder.h"
#include "settings/settingvalues.h"

#include <algorithm>
#include <stdexcept>
#include <unordered_map>

namespace {

// Built by hand: the text of std::map::at differs between standard libraries, and callers and
// tests rely on this one.
[[noreturn]] void throwInvalidKey()
{
    throw std::out_of_range("invalid map<K, T> key");
}

[[noreturn]] void throwInvalidType()
{
    throw std::runtime_error("Invalid type");
}

void registerMetaTypes()
{
    static const bool registered = [] {
        qRegisterMetaType<Settings>();
        qRegisterMetaType<Setting>();
        qRegisterMetaType<Theme>();
        qRegisterMetaType<SettingType>();
        return true;
    }();
    Q_UNUSED(registered);
}

bool lessBySortKeys(const Setting &a, const Setting &b)
{
    if (a.source != b.source)
        return a.source < b.source;
    if (a.category != b.category)
        return a.category < b.category;
    if (a.order != b.order)
        return a.order < b.order;
    return a.name < b.name;
}

// The order of the fallbacks matters: stableId borrows the trimmed name before alternateId borrows
// stableId. With both ids blank and the name " Tab Size ", both ids become "Tab Size" while the
// name keeps its spaces.
void normalizeExternal(Setting &record)
{
    record.external = true;
    record.id = NO_SETTING;
    record.source = record.source.trimmed().toLower();
    if (record.source.isEmpty())
        record.source = QStringLiteral("plugin");
    record.stableId = record.stableId.trimmed();
    if (record.stableId.isEmpty())
        record.stableId = record.name.trimmed();
    record.alternateId = record.alternateId.trimmed();
    if (record.alternateId.isEmpty())
        record.alternateId = record.stableId;
    record.category = record.category.trimmed();
    if (record.name.trimmed().isEmpty())
        record.name = QStringLiteral("External Setting");
}

} // namespace

Settings::Settings()
{
    registerMetaTypes();
    settings.reserve(NO_SETTING);
    addBuiltInSettings();
    populateDataTypeStringToValFunctionMap();
    populateDataTypeValToStringFunctionMap();
    // Stable, so that of two settings sharing a name the one added first stays first.
    std::stable_sort(settings.begin(), settings.end(),
                     [](const SettingPtr &a, const SettingPtr &b) { return a->name < b->name; });
    // Taken once the built-ins are all in place, because setExternalSettings later cuts the vector
    // back to this length.
    builtInCount = int(settings.size());
}

Settings::Settings(const Settings &other)
{
    copyRecordsFrom(other);
}

Settings &Settings::operator=(const Settings &other)
{
    if (this != &other)
        copyRecordsFrom(other);
    return *this;
}

// Copying the pointers would leave two registries editing the same records, so each record is
// duplicated, and copies remembers which new record stands for which old one. That lets the vector
// and both maps of this registry refer to the same duplicates, as they did in other.
void Settings::copyRecordsFrom(const Settings &other)
{
    std::vector<SettingPtr> records;
    records.reserve(other.settings.size());
    std::unordered_map<const Setting *, SettingPtr> copies;
    copies.reserve(other.settings.size());
    for (const SettingPtr &record : other.settings) {
        records.push_back(record ? std::make_shared<Setting>(*record) : SettingPtr());
        if (record)
            copies.emplace(record.get(), records.back());
    }
    const auto copyOf = [&copies](const SettingPtr &record) -> SettingPtr {
        if (!record)
            return {};
        const auto found = copies.find(record.get());
        return found != copies.end() ? found->second : std::make_shared<Setting>(*record);
    };
    std::map<SettingType, SettingPtr> byId;
    for (const auto &[id, record] : other.settingsById)
        byId.emplace(id, copyOf(record));
    std::map<QString, SettingPtr> byName;
    for (const auto &[name, record] : other.settingsByName)
        byName.emplace(name, copyOf(record));

    // The members are replaced only after all duplicates exist, so an exception while copying
    // leaves this registry as it was. From here on, Setting pointers it handed out earlier no
    // longer refer to records it owns.
    settings = std::move(records);
    settingsById = std::move(byId);
    settingsByName = std::move(byName);
    builtInCount = other.builtInCount;
    stringToValueConverters = other.stringToValueConverters;
    valueToStringConverters = other.valueToStringConverters;
}

Settings Settings::clone() const
{
    return Settings(*this);
}

// The record lives on the heap, so the returned pointer survives growth and sorting of the vector;
// the registry keeps ownership. A repeated id or name redirects the map entry to the new record,
// while the older one stays in the vector.
Setting *Settings::addSetting(SettingType id, const QString &name, const QVariant &value,
                              const QVariant &defaultValue, int scope, SettingDataType dataType,
                              bool listed)
{
    auto record = std::make_shared<Setting>();
    record->id = id;
    record->stableId = settingStableId(id);
    record->name = name;
    record->value = value;
    record->defaultValue = defaultValue;
    record->scope = scope;
    record->dataType = dataType;
    record->listed = listed;
    settings.push_back(record);
    settingsById[id] = record;
    settingsByName[name] = record;
    return record.get();
}

void Settings::setValue(SettingType id, const QVariant &value)
{
    const auto found = settingsById.find(id);
    if (found == settingsById.end() || !found->second)
        return;
    Setting &record = *found->second;
    // Compared before the assignment, while the old value is still there. The new value is stored
    // even when it counts as equal: a DOUBLE_TYPE going from 0.5 to 0.5000001 is updated but not
    // recorded.
    const bool changed = !record.valuesEqual(record.value, value);
    record.value = value;
    if (changed)
        MacroRecorder::instance().recordSettingChange(id, record.value);
}

void Settings::setBoolValue(SettingType id, bool value)
{
    setValue(id, QVariant(value));
}

void Settings::setIntValue(SettingType id, int value)
{
    setValue(id, QVariant(value));
}

void Settings::setDoubleValue(SettingType id, double value)
{
    setValue(id, QVariant(value));
}

void Settings::setFontValue(SettingType id, const QFont &value)
{
    setValue(id, QVariant::fromValue(value));
}

void Settings::setStringValue(SettingType id, const QString &value)
{
    setValue(id, QVariant(value));
}

void Settings::setVariantValue(SettingType id, const QVariant &value)
{
    setValue(id, value);
}

// Unlike the plain setters, this throws for an unknown id or a type other than BOOL_TYPE, because
// it has to read the old value first.
void Settings::toggleBoolValue(SettingType id)
{
    const Setting &record = recordOfType(id, { BOOL_TYPE });
    setValue(id, QVariant(!record.value.toBool()));
}

const Setting &Settings::recordById(SettingType id) const
{
    const auto found = settingsById.find(id);
    if (found == settingsById.end() || !found->second)
        throwInvalidKey();
    return *found->second;
}

const Setting &Settings::recordOfType(SettingType id,
                                      std::initializer_list<SettingDataType> types) const
{
    const Setting &record = recordById(id);
    if (std::find(types.begin(), types.end(), record.dataType) == types.end())
        throwInvalidType();
    return record;
}

bool Settings::boolValue(SettingType id) const
{
    return recordOfType(id, { BOOL_TYPE }).value.toBool();
}

int Settings::intValue(SettingType id) const
{
    return recordOfType(id, { NON_NEGATIVE_INT_TYPE, POSITIVE_INT_TYPE, INT_TYPE }).value.toInt();
}

QString Settings::stringValue(SettingType id) const
{
    const Setting &record = recordOfType(
        id, { DOMAIN_TYPE, FILE_PATH_TYPE, FONT_TYPE, IP_ADDRESS_TYPE, STRING_TYPE });
    return SettingValues::toText(record.value);
}

EncodingType Settings::encoding(SettingType id) const
{
    return SettingValues::toEnum<EncodingType>(recordOfType(id, { ENCODING_TYPE }).value);
}

LineEndingType Settings::lineEnding(SettingType id) const
{
    return SettingValues::toEnum<LineEndingType>(recordOfType(id, { LINE_ENDING_TYPE }).value);
}

ParsingStandard Settings::parsingStandard(SettingType id) const
{
    return SettingValues::toEnum<ParsingStandard>(
        recordOfType(id, { PARSING_STANDARD_TYPE }).value);
}

FileChangeBehavior Settings::refreshBehavior(SettingType id) const
{
    return SettingValues::toEnum<FileChangeBehavior>(
        recordOfType(id, { REFRESH_BEHAVIOR_TYPE }).value);
}

PanelPlacementType Settings::panelPlacement(SettingType id) const
{
    return SettingValues::toEnum<PanelPlacementType>(
        recordOfType(id, { PANEL_PLACEMENT_TYPE }).value);
}

// The id is fixed, so only the record's presence is checked, not its dataType; the same holds for
// the other getters that take no id.
DateOrderingType Settings::dateOrdering() const
{
    return SettingValues::toEnum<DateOrderingType>(recordById(DATE_ORDERING_SETTING).value);
}

FileHandlingModeType Settings::fileHandlingMode() const
{
    return SettingValues::toEnum<FileHandlingModeType>(
        recordById(FILE_HANDLING_MODE_SETTING).value);
}

LanguageType Settings::language() const
{
    return SettingValues::toEnum<LanguageType>(recordById(LANGUAGE_SETTING).value);
}

NumberFormatType Settings::numberFormat() const
{
    return SettingValues::toEnum<NumberFormatType>(recordById(NUMBER_FORMAT_SETTING).value);
}

UuidType Settings::uuidType() const
{
    return SettingValues::toEnum<UuidType>(recordById(UUID_TYPE_SETTING).value);
}

QFont Settings::tableFont() const
{
    // The family alone: a parsed font's whole description is no family name.
    return SettingValues::fontOfFamily(
        SettingValues::fontFamily(recordById(TABLE_FONT_SETTING).value));
}

// An unknown id, absent tables and a type without a converter all end in the same out_of_range.
// This is stricter than dataTypeToText, which falls back to plain text in the last two cases.
QString Settings::converterText(SettingType id, bool defaultValue) const
{
    const Setting &record = recordById(id);
    if (!valueToStringConverters)
        throwInvalidKey();
    const auto found = valueToStringConverters->find(record.dataType);
    if (found == valueToStringConverters->end())
        throwInvalidKey();
    return found->second(defaultValue ? record.defaultValue : record.value);
}

QString Settings::valueText(SettingType id) const
{
    return converterText(id, false);
}

QString Settings::defaultValueText(SettingType id) const
{
    return converterText(id, true);
}

Setting *Settings::settingByKey(const QString &key)
{
    // std::as_const selects the const overload; without it this method would call itself without
    // end. The cast only restores the access that a non-const caller already has.
    return const_cast<Setting *>(std::as_const(*this).settingByKey(key));
}

// A linear search that reaches external records too. Of two records with the same key the first in
// the vector wins, so a built-in one precedes an external one.
const Setting *Settings::settingByKey(const QString &key) const
{
    for (const SettingPtr &record : settings) {
        if (record && record->key() == key)
            return record.get();
    }
    return nullptr;
}

// The light and dark names are read afresh from their own settings at each call, so a change to
// either default shows up without touching THEME_SETTING.
Theme Settings::theme() const
{
    Theme result = SettingValues::toTheme(recordById(THEME_SETTING).value);
    const QString dark
        = SettingValues::toTheme(recordById(DEFAULT_DARK_THEME_SETTING).value).storedThemeName();
    const QString light
        = SettingValues::toTheme(recordById(DEFAULT_LIGHT_THEME_SETTING).value).storedThemeName();
    result.setSystemThemeNames(light, dark);
    return result;
}

void Settings::setTheme(Theme theme)
{
    const QString dark
        = SettingValues::toTheme(recordById(DEFAULT_DARK_THEME_SETTING).value).storedThemeName();
    const QString light
        = SettingValues::toTheme(recordById(DEFAULT_LIGHT_THEME_SETTING).value).storedThemeName();
    theme.setSystemThemeNames(light, dark);
    setValue(THEME_SETTING, QVariant::fromValue(theme));
}

// Replaces the whole external part, so pointers to earlier external records must not be used after
// this call. Both maps are emptied and refilled from the built-ins, since leftover entries would
// keep removed records alive and their names taken.
void Settings::setExternalSettings(QList<Setting> external)
{
    if (int(settings.size()) > builtInCount)
        settings.resize(builtInCount);
    settingsByName.clear();
    settingsById.clear();
    for (const SettingPtr &record : settings) {
        if (!record)
            continue;
        settingsByName[record->name] = record;
        if (record->id != NO_SETTING)
            settingsById[record->id] = record;
    }

    std::stable_sort(external.begin(), external.end(), lessBySortKeys);
    for (Setting &record : external) {
        normalizeExternal(record);
        QString key;
        // Plug-in records keep their names and are filed under source and name: source
        // "plugin.csv" with name "Delimiter" gives the key "plugin.csv|Delimiter". The test
        // expects a trimmed, lower-case source, so normalizeExternal has to run first.
        if (record.source.startsWith(QLatin1String("plugin."))) {
            key = record.source + QLatin1Char('|') + record.name;
        } else {
            const QString base = record.name;
            // Names of built-ins and of externals added earlier in this loop both count as taken:
            // with "Font" and "Font (2)" present, another "Font" becomes "Font (3)".
            for (int counter = 2; settingsByName.count(record.name); ++counter)
                record.name = QStringLiteral("%1 (%2)").arg(base).arg(counter);
            key = record.name;
        }
        auto shared = std::make_shared<Setting>(std::move(record));
        initializeSettingFunctions(shared.get());
        settings.push_back(shared);
        settingsByName[key] = shared;
    }
}

// Points at the table shared by all registries. It has to be set before initializeSettingFunctions
// captures it, or external records would store every text unconverted.
void Settings::populateDataTypeStringToValFunctionMap()
{
    stringToValueConverters = SettingConverters::stringToValue();
}

void Settings::populateDataTypeValToStringFunctionMap()
{
    valueToStringConverters = SettingConverters::valueToString();
}

// Fills only the gaps: a text function that the record already carries stays in place.
void Settings::initializeSettingFunctions(Setting *setting) const
{
    // The functions hold the shared, immutable tables and act on the record they are handed:
    // no registry or record of their own, so copies and clones stay independent.
    if (!setting->fromText)
        setting->fromText = SettingConverters::dataTypeFromText(stringToValueConverters);
    if (!setting->toText)
        setting->toText = SettingConverters::dataTypeToText(valueToStringConverters);
}
