#pragma once

#include "settings/settingdatatype.h"

#include <QString>
#include <QVariant>

class Settings;
class TableModel;

// The core "Settings.csv". The writers report whether the file was saved; on failure the old
// file stays as it was and error (when given) says why.
void loadSettingsFile(Settings &settings);
void writeSettingsTable(TableModel &model, const Settings &settings);
bool writeSettingsFile(const Settings &settings, QString *error = nullptr);
bool upgradeSettingsFile(Settings &settings, QString *error = nullptr);

// The text of a plug-in setting's value in its "Settings.csv".
QString settingValueToText(SettingDataType type, const QVariant &value);
