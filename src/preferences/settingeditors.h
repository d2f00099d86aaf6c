#pragma once

#include "settings/setting.h"

#include <functional>

class QObject;
class QWidget;
class Settings;

// The editors of the Settings page's second column, one kind per data type of setting: a
// switch, a list of the kind's values, a spin box, a text field or a path with a "..."
// button. An editor keeps no state besides its widget's; the page links it to its setting.
namespace SettingEditors {

// The editor showing the setting's value; a value the editor cannot show gives the default's,
// else its first item. The language and theme lists are those of the page's settings.
QWidget *createEditor(const Setting &setting, const Settings &pageSettings);

// Calls onChange for every change of the editor's value (each keystroke and each step).
void connectEditor(QWidget *editor, const Setting &setting, const std::function<void()> &onChange);

// Shows the setting's value again, emitting nothing.
void refreshEditor(QWidget *editor, const Setting &setting);

// Puts the editor's value into setting.value, in the value type of its kind: bool, an int, a
// BomPolicyType, a text, an integer's decimal text or a Theme.
void applyEditorValue(Setting &setting, const QWidget *editor, const Settings &pageSettings);

} // namespace SettingEditors
