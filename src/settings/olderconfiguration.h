#pragma once

#include "settings/settingtype.h"

#include <QByteArray>
#include <QHash>
#include <QString>
#include <QStringList>
#include <QVariant>

class ConfigurationMigration;
class MigrationCommandSource;
class Settings;

// The two older generations of the configuration folder: version 2 (its files named
// "... (User).csv", settings and commands named by their display names of that time, some
// window options under other INI keys), which is archived whole and imported, and the beta
// layout, whose tables name rows by current display names and command keys and are converted
// one by one.

// Whether the folder holds a version 2 configuration: a non-empty INI version decides alone,
// otherwise a settings table with the setting only version 2 had. Never fails.
bool isV2Configuration(const QString &folder);

// What the import archives, relative to the folder: the older preference files and the INI
// that exist, then every file below "Themes".
QStringList listV2ArchiveFiles(const QString &folder);

// Plans the import of the run's version 2 configuration: archive, converted tables, the
// rebuilt INI and the removal of the older preference files.
void importV2Configuration(ConfigurationMigration &run, const Settings &settings,
                           const MigrationCommandSource &commands);

// The table file with a "Stable ID" column added right of every column, each row's stable id in
// it and the rows repaired, as file bytes. olderNames reads names as version 2 display names,
// otherwise as current names and command keys. A valid showTabBar fills in the tab-bar setting
// of a version 2 settings table that has no value for it.
QByteArray convertPreferenceTable(ConfigurationMigration &run, const QString &path,
                                  bool settingsTable, bool olderNames, const Settings &settings,
                                  const MigrationCommandSource &commands,
                                  const QVariant &showTabBar);

// Version 2 display names of settings; NO_SETTING for the one without a successor. Built once.
const QHash<QString, SettingType> &legacySettingNameIds();

// How an INI value reads as a boolean: true unless empty, "0" or "false" in any letter case.
bool iniBoolean(const QVariant &value);
