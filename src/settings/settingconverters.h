#pragma once

#include "settings/setting.h"
#include "settings/settingdatatype.h"

#include <QString>
#include <QVariant>

#include <functional>
#include <map>
#include <memory>

// The text conversions of each data type, as "Settings.csv" and plug-in settings use them.
// Built once and never changed, so every registry, copy and plug-in record shares the same
// tables and none of them refers to another.
namespace SettingConverters {

// An invalid variant means the text was not recognised.
using StringToValue = std::function<QVariant(const QString &)>;
using ValueToString = std::function<QString(const QVariant &)>;
using StringToValueMap = std::map<SettingDataType, StringToValue>;
using ValueToStringMap = std::map<SettingDataType, ValueToString>;

std::shared_ptr<const StringToValueMap> stringToValue();
std::shared_ptr<const ValueToStringMap> valueToString();

// Text functions driven by a record's data type: fromText stores the converted text, or the
// default when the converter does not recognise it, and the text itself for a type without a
// converter; toText gives the converter's text of the value, or the value as text. They hold
// the tables and nothing else.
Setting::FromTextFunction dataTypeFromText(std::shared_ptr<const StringToValueMap> converters);
Setting::ToTextFunction dataTypeToText(std::shared_ptr<const ValueToStringMap> converters);

// The general format with six significant digits ("0.333333", "1e+06").
QString doubleText(double value);

} // namespace SettingConverters
