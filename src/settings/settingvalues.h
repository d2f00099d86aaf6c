#pragma once

#include "ui/theme.h"

#include <QFont>
#include <QString>
#include <QVariant>

// How setting values are read whatever form they are held in: an enumeration as a plain int or
// as its own meta type, a font as a family text until it is parsed, a theme as a Theme or as a
// bare name.
namespace SettingValues {

int toInt(const QVariant &value);

template<typename Enum> Enum toEnum(const QVariant &value)
{
    return Enum(toInt(value));
}

// A font's description text (QFont::toString), any other value's text.
QString toText(const QVariant &value);

// The family part of a value's text: a font's description cut at its first ",".
QString fontFamily(const QVariant &value);

// A font held as such, else a default font set from the value's text.
QFont toFont(const QVariant &value);

// A font of that family, point size and weight left to the defaults, not italic.
QFont fontOfFamily(const QString &family);

// A Theme held as such; anything else reads as a default Theme, whose name is empty.
Theme toTheme(const QVariant &value);

// A default Theme on which the name was selected.
Theme themeNamed(const QString &name);

} // namespace SettingValues
