#pragma once

#include "settings/settingtype.h"

#include <QJsonValue>
#include <QString>
#include <QVariant>

#include <optional>

// The assignment lines a macro records for setting changes: zb.settings.<name> for the window's
// settings, zb.table.<name> for a table's, with the new value as a Python literal.

struct MacroSettingName
{
    QString object; // "zb.settings" or "zb.table"
    QString name;
};

// None for the settings a macro does not set, plug-in settings among them. The names are the
// script names with the words "column" and "columns" shortened to "col" and "cols".
std::optional<MacroSettingName> macroSettingName(SettingType setting);
// Enumerations as their upper-case words, encodings as their enumerator names, the theme and the
// table font by name; any other value by the setting's data type.
QJsonValue macroSettingValue(SettingType setting, const QVariant &value);
// Empty when the setting has no macro name.
QString macroSettingLine(SettingType setting, const QVariant &value);
// Lets the process-wide recorder write these lines for the changes the settings report.
void installMacroSettingLineWriter();
