#pragma once

#include "core/fileparams.h"
#include "core/settingenums.h"
#include "settings/setting.h"
#include "settings/settingconverters.h"
#include "ui/theme.h"

#include <QFont>
#include <QList>
#include <QMetaType>
#include <QString>
#include <QVariant>

#include <map>
#include <memory>
#include <vector>

// The registry of every setting: the 87 built-in ones, sorted by display name, followed by the
// settings plug-ins contribute. A registry is a value: a copy owns records of its own, so a
// window's, a pane's or a worker's copy changes nobody else's, also after it has crossed
// threads in a queued signal.
class TableModel;

class Settings
{
public:
    using SettingPtr = std::shared_ptr<Setting>;

    Settings();
    Settings(const Settings &other);
    Settings(Settings &&other) noexcept = default;
    Settings &operator=(const Settings &other);
    Settings &operator=(Settings &&other) noexcept = default;
    ~Settings() = default;

    // Kept for the callers that ask for a registry of its own explicitly; every copy is one.
    Settings clone() const;

    Setting *addSetting(SettingType id, const QString &name, const QVariant &value,
                        const QVariant &defaultValue, int scope, SettingDataType dataType,
                        bool listed);

    // Stores the value of a built-in setting and reports a change to the macro recorder; an id
    // the registry does not hold is ignored.
    void setValue(SettingType id, const QVariant &value);
    void setBoolValue(SettingType id, bool value);
    void setIntValue(SettingType id, int value);
    void setDoubleValue(SettingType id, double value);
    void setFontValue(SettingType id, const QFont &value);
    void setStringValue(SettingType id, const QString &value);
    void setVariantValue(SettingType id, const QVariant &value);
    void toggleBoolValue(SettingType id);

    // The getters throw std::out_of_range for an id the registry does not hold and
    // std::runtime_error("Invalid type") for a setting of another data type.
    bool boolValue(SettingType id) const;
    int intValue(SettingType id) const;
    QString stringValue(SettingType id) const;
    EncodingType encoding(SettingType id) const;
    LineEndingType lineEnding(SettingType id) const;
    ParsingStandard parsingStandard(SettingType id) const;
    FileChangeBehavior refreshBehavior(SettingType id) const;
    PanelPlacementType panelPlacement(SettingType id) const;
    DateOrderingType dateOrdering() const;
    FileHandlingModeType fileHandlingMode() const;
    LanguageType language() const;
    NumberFormatType numberFormat() const;
    UuidType uuidType() const;
    QFont tableFont() const;

    // The file texts of the current and the default value ("User Value", "Default Value").
    QString valueText(SettingType id) const;
    QString defaultValueText(SettingType id) const;

    // The record whose source, "|" and stable id equal the key exactly; null when none does.
    Setting *settingByKey(const QString &key);
    const Setting *settingByKey(const QString &key) const;

    // The theme setting with the default light and dark themes as its desktop-mode themes.
    Theme theme() const;
    void setTheme(Theme theme);

    // Replaces the plug-in settings with these records.
    void setExternalSettings(QList<Setting> external);

    // Takes the user values of the listed core settings from a loaded "Settings.csv"; a table
    // without the "Stable ID" and "User Value" header changes nothing.
    void applySettingsTable(const TableModel &model);

    // The preference file of one plug-in owner ("plugin.<id>"). An owner that names no safe
    // folder leaves everything alone, and the writers then report false.
    void loadPluginSettingsFile(const QString &owner);
    bool writePluginSettingsFile(const QString &owner, QString *error = nullptr) const;
    bool syncPluginSettingsFile(const QString &owner, QString *error = nullptr);

    std::vector<SettingPtr> settings;
    std::map<SettingType, SettingPtr> settingsById;
    std::map<QString, SettingPtr> settingsByName;
    int builtInCount = 0;
    // Immutable tables shared by every registry; see SettingConverters.
    std::shared_ptr<const SettingConverters::StringToValueMap> stringToValueConverters;
    std::shared_ptr<const SettingConverters::ValueToStringMap> valueToStringConverters;

private:
    void addBuiltInSettings();
    void populateDataTypeStringToValFunctionMap();
    void populateDataTypeValToStringFunctionMap();
    void initializeSettingFunctions(Setting *setting) const;
    void copyRecordsFrom(const Settings &other);

    const Setting &recordById(SettingType id) const;
    const Setting &recordOfType(SettingType id, std::initializer_list<SettingDataType> types) const;
    QString converterText(SettingType id, bool defaultValue) const;
};

Q_DECLARE_METATYPE(Settings)
