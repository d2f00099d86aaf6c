#pragma once

#include "core/settingenums.h"

#include <QList>
#include <QString>

#include <vector>

class QAbstractButton;
class QComboBox;
class QGroupBox;
class QLabel;
class QLayout;
class QPushButton;
class QStyle;
class QWidget;

// Dialogs are laid out for English texts; after building one, its code calls these to widen
// buttons, labels, combo boxes and group boxes until their translated texts fit. In English
// they change nothing, so the designed sizes stay. Widths are only ever raised.
//
// Every `language` argument takes CURRENT_LANGUAGE for the language last given to
// setTextFitLanguage; GUI thread only.

void setTextFitLanguage(LanguageType language);
bool isEnglishUiLanguage();

// "Save &As" gives "Save As", "Fish && Chips" gives "Fish & Chips".
QString stripMnemonicAmpersands(const QString &text);

int buttonTextWidth(const QAbstractButton *button, const QStyle *style);
int comboBoxTextWidth(const QComboBox *comboBox, const QStyle *style);
// The minimum width when set, else the width of a widget resized on purpose, else 0.
int explicitWidgetWidth(const QWidget *widget);
// A fixed-width widget gets the larger fixed width; any other its minimum width raised.
void growWidgetWidth(QWidget *widget, int width);

void fitButtonWidthToText(QAbstractButton *button, LanguageType language = CURRENT_LANGUAGE);
void fitButtonWidthsToText(const std::vector<QPushButton *> &buttons,
                           LanguageType language = CURRENT_LANGUAGE);
void fitButtonListWidthsToText(const QList<QPushButton *> &buttons,
                               LanguageType language = CURRENT_LANGUAGE);
// Fits each button, then gives all the widest one's width as a fixed width; returns it (0 in
// English or for an empty list).
int equalizeButtonListWidths(const QList<QPushButton *> &buttons,
                             LanguageType language = CURRENT_LANGUAGE);
int equalizeButtonWidths(const std::vector<QPushButton *> &buttons,
                         LanguageType language = CURRENT_LANGUAGE);
// These return the width used, 0 when nothing was done; the list forms the largest.
int fitComboBoxWidthToText(QComboBox *comboBox, LanguageType language = CURRENT_LANGUAGE);
int fitComboBoxWidthsToText(const QList<QComboBox *> &comboBoxes,
                            LanguageType language = CURRENT_LANGUAGE);
int fitLabelWidthToText(QLabel *label, LanguageType language = CURRENT_LANGUAGE);
int fitLabelWidthsToText(const QList<QLabel *> &labels, LanguageType language = CURRENT_LANGUAGE);
// Centres the buttons in the layout (in English too), equalizes them and widens the group box
// to hold them or its title.
void fitGroupBoxWidthToButtonList(QGroupBox *groupBox, QLayout *layout,
                                  const QList<QPushButton *> &buttons,
                                  LanguageType language = CURRENT_LANGUAGE);
void fitGroupBoxWidthToButtons(QGroupBox *groupBox, QLayout *layout,
                               const std::vector<QPushButton *> &buttons,
                               LanguageType language = CURRENT_LANGUAGE);
