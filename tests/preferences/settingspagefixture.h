#pragma once

#include "preferences/settingsmanagerwidget.h"
#include "settings/settings.h"
#include "support/pluginsetting.h"
#include "ui/togglebutton.h"

#include <QComboBox>
#include <QLineEdit>
#include <QList>
#include <QSpinBox>
#include <QString>
#include <QTableWidget>

// The Settings page's tests: plug-in settings added to the built-in registry, rows found by
// name or key, and an editor's shown value as one text.
namespace SettingsPageFixture {

// A listed plug-in setting of "plugin.demo", whose key is "plugin.demo|" and its name.
inline Setting demoSetting(const QString &name, SettingDataType type, const QVariant &value,
                           const QVariant &defaultValue, int scope = SCOPE_GLOBAL)
{
    Setting setting = pluginSetting(QStringLiteral("plugin.demo"), name, type, defaultValue);
    setting.value = value;
    setting.scope = scope;
    setting.listed = true;
    return setting;
}

inline QString demoKey(const QString &name)
{
    return QStringLiteral("plugin.demo|") + name;
}

inline Settings withPluginSettings(const QList<Setting> &external)
{
    Settings settings;
    settings.setExternalSettings(external);
    return settings;
}

// -1 when the section lists no such key.
inline int rowOfKey(const SettingsManagerWidget &page, SettingsManagerWidget::Section section,
                    const QString &key)
{
    return int(page.sectionKeys(section).indexOf(key));
}

inline int rowOfStableId(const SettingsManagerWidget &page, SettingsManagerWidget::Section section,
                         SettingType id)
{
    return rowOfKey(page, section, QStringLiteral("core|") + settingStableId(id));
}

// "on" or "off", a list's current text, a spin box's number or a field's text.
inline QString shownValue(const QWidget *editor)
{
    if (const auto *toggle = qobject_cast<const ToggleButton *>(editor))
        return toggle->isChecked() ? QStringLiteral("on") : QStringLiteral("off");
    if (const auto *combo = qobject_cast<const QComboBox *>(editor))
        return combo->currentText();
    if (const auto *spin = qobject_cast<const QSpinBox *>(editor))
        return QString::number(spin->value());
    if (const auto *line = qobject_cast<const QLineEdit *>(editor))
        return line->text();
    if (const QLineEdit *inner = editor ? editor->findChild<QLineEdit *>() : nullptr)
        return inner->text();
    return QStringLiteral("(no editor)");
}

inline QStringList comboTexts(const QWidget *editor)
{
    QStringList texts;
    if (const auto *combo = qobject_cast<const QComboBox *>(editor)) {
        for (int i = 0; i < combo->count(); ++i)
            texts.append(combo->itemText(i));
    }
    return texts;
}

} // namespace SettingsPageFixture
