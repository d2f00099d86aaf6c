#pragma once

#include "settings/settingdatatype.h"
#include "settings/settingtype.h"

#include <QJsonValue>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

class Settings;

// One name a script gives a setting: the setting it stands for in its scope, and how its value
// travels as JSON (not always the setting's own data type: the global sizes travel as plain
// integers, the auto-fit bounds as numbers).
struct ScriptSettingEntry
{
    const char *name; // Latin-1
    int scope;        // SCOPE_GLOBAL: the window's settings; SCOPE_TABLE: the active table's
    SettingType setting;
    SettingDataType kind;
};

// The window's names, then a table's, each name once; built on first use and never changed.
const std::vector<ScriptSettingEntry> &scriptSettingTable();
// The entry of the scope whose name equals the text exactly; null when there is none.
const ScriptSettingEntry *findScriptSetting(const QString &name, int scope);

// The entry's value as a script reads it from the settings object: booleans, numbers and texts
// as they are, enumerations as their words. Throws what the settings' getters throw for an id
// the object lacks or a setting of another data type.
QJsonValue scriptSettingValue(const Settings &settings, const ScriptSettingEntry &entry);
// The family of a font setting (a held font's family, else the text before its first ","; the
// default value's when the text is blank or "0"); empty without a record.
QString fontSettingFamily(const Settings &settings, SettingType setting);
// Every theme the settings' theme can select: the built-in ones, then the custom ones.
QStringList themeNameList(const Settings &settings);
// The least value a built-in integer setting may hold by its data type (0 or 1); none for a
// plain integer or a setting of another data type.
std::optional<int> scriptSettingMinimum(SettingType setting);
