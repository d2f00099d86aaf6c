#include "settings/settingvalues.h"

namespace SettingValues {

int toInt(const QVariant &value)
{
    // Our enumerations are int-sized; reading them directly does not depend on which
    // conversions the meta type system offers for them.
    const QMetaType type = value.metaType();
    if ((type.flags() & QMetaType::IsEnumeration) && type.sizeOf() == int(sizeof(int)))
        return *static_cast<const int *>(value.constData());
    return value.toInt();
}

QString toText(const QVariant &value)
{
    if (value.metaType() == QMetaType::fromType<QFont>())
        return value.value<QFont>().toString();
    return value.toString();
}

QString fontFamily(const QVariant &value)
{
    const QString text = toText(value);
    const qsizetype comma = text.indexOf(QLatin1Char(','));
    return comma < 0 ? text : text.left(comma);
}

QFont toFont(const QVariant &value)
{
    if (value.metaType() == QMetaType::fromType<QFont>())
        return value.value<QFont>();
    QFont font;
    const QString text = value.toString();
    if (!text.isEmpty())
        font.fromString(text);
    return font;
}

QFont fontOfFamily(const QString &family)
{
    return QFont(family);
}

Theme toTheme(const QVariant &value)
{
    if (value.metaType() == QMetaType::fromType<Theme>())
        return value.value<Theme>();
    return Theme();
}

Theme themeNamed(const QString &name)
{
    Theme theme;
    theme.setTheme(name);
    return theme;
}

} // namespace SettingValues
