#pragma once

#include <QColor>
#include <QFont>
#include <QPalette>
#include <QString>

class QWidget;
class Theme;

// What the Settings and Keyboard Shortcuts pages share besides their search rules.

// What orders a row of either page.
struct PreferenceRowOrderKey
{
    QString shownName;
    QString name;
    QString source;
    QString stableId;
};

// By shown name in the user's locale, code units where the locale sees no difference; rows
// shown under the same name by English name, then by stable id within one source, else by
// source. Rows the locale calls equal never tie.
bool preferenceRowLess(const PreferenceRowOrderKey &a, const PreferenceRowOrderKey &b);

// The pages' title and hint fonts: the user-interface family at the points given for a 96 dpi
// screen (at least 1), of that weight.
QFont preferencePageFont(int points, int weight);

// A colour property the style sheet sets, or the widget palette's role while it has not.
QColor colorOrPaletteRole(const QColor &color, const QWidget &widget, QPalette::ColorRole role);

// Asks the question before every default is put back, Cancel being the default and Escape
// answer; true when the user chose to restore.
bool confirmRestoreDefaults(QWidget *parent, const Theme &theme, const QString &question,
                            const QString &restoreText, const QString &cancelText);
