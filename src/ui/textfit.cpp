/*
 * Widens buttons, combo boxes, labels and group boxes so that translated texts fit; in English the
 * widths stay as they are. setTextFitLanguage stores the language that CURRENT_LANGUAGE stands
 * for, so it has to run before fits that rely on it. The single-widget functions take the largest
 * of the width already set, the size hints and, for buttons and combo boxes, a measured text
 * width; the list functions build on them. Widths are computed at the time of the call, so a text
 * or font changed later needs another fit.
 */
#include "ui/textfit.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QLayout>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>

#include <algorithm>

namespace {

// Never holds CURRENT_LANGUAGE, because setTextFitLanguage turns that into ENGLISH; resolved()
// therefore needs just one step.
LanguageType textFitLanguage = ENGLISH;

LanguageType resolved(LanguageType language)
{
    return language == CURRENT_LANGUAGE ? textFitLanguage : language;
}

bool isActive(LanguageType language)
{
    return resolved(language) != ENGLISH;
}

const QStyle *styleOf(const QWidget *widget)
{
    return widget->style() ? widget->style() : QApplication::style();
}

bool hasFixedWidth(const QWidget *widget)
{
    // setFixedWidth makes minimum and maximum equal, which is what this recognises. A minimum of 0
    // does not count as fixed.
    return widget->minimumWidth() > 0 && widget->minimumWidth() == widget->maximumWidth();
}

} // namespace

void setTextFitLanguage(LanguageType language)
{
    textFitLanguage = language == CURRENT_LANGUAGE ? ENGLISH : language;
}

bool isEnglishUiLanguage()
{
    return textFitLanguage == ENGLISH;
}

QString stripMnemonicAmpersands(const QString &text)
{
    QString result;
    result.reserve(text.size());
    // "Save && E&xit" becomes "Save & Exit": a pair leaves one ampersand and is skipped as a
    // whole, a single one vanishes, also at the end of the text.
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text.at(i) != QLatin1Char('&')) {
            result.append(text.at(i));
        } else if (i + 1 < text.size() && text.at(i + 1) == QLatin1Char('&')) {
            result.append(QLatin1Char('&'));
            ++i;
        }
    }
    return result;
}

int buttonTextWidth(const QAbstractButton *button, const QStyle *style)
{
    const QString text = stripMnemonicAmpersands(button->text());
    const bool hasIcon = !button->icon().isNull();
    // The larger padding leaves room for the gap between icon and text. Without an icon, a margin
    // of 6, a frame of 2 and a text of 60 add up to 8 + 12 + 4 + 60 = 84.
    const int padding = hasIcon && !text.isEmpty() ? 14 : 8;
    const int iconWidth = hasIcon ? button->iconSize().width() : 0;
    QStyleOptionButton option;
    option.initFrom(button);
    return padding + 2 * style->pixelMetric(QStyle::PM_ButtonMargin, &option, button)
           + 2 * style->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, button) + iconWidth
           + button->fontMetrics().horizontalAdvance(text);
}

int comboBoxTextWidth(const QComboBox *comboBox, const QStyle *style)
{
    const QFontMetrics metrics = comboBox->fontMetrics();
    // The current text is measured as well as the items, since an editable box can hold a text
    // that is not in its list.
    int textWidth = metrics.horizontalAdvance(comboBox->currentText());
    for (int i = 0; i < comboBox->count(); ++i)
        textWidth = std::max(textWidth, metrics.horizontalAdvance(comboBox->itemText(i)));
    QStyleOptionComboBox option;
    option.initFrom(comboBox);
    // Set before the style is asked for the arrow, because a style may lay out an editable box
    // differently.
    option.editable = comboBox->isEditable();
    option.currentText = comboBox->currentText();
    option.iconSize = comboBox->iconSize();
    const QRect arrow =
        style->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxArrow, comboBox);
    return textWidth + arrow.width()
           + 2 * style->pixelMetric(QStyle::PM_ComboBoxFrameWidth, &option, comboBox) + 24;
}

int explicitWidgetWidth(const QWidget *widget)
{
    if (widget->minimumWidth() > 0)
        return widget->minimumWidth();
    // A widget that was never sized still reports a default width, so width() counts only once a
    // size was set explicitly.
    if (widget->testAttribute(Qt::WA_Resized) && widget->width() > 0)
        return widget->width();
    return 0;
}

void growWidgetWidth(QWidget *widget, int width)
{
    if (!widget || width <= 0)
        return;
    // A fixed width is moved as a whole, so the widget stays fixed; otherwise only the minimum
    // rises and the widget can still stretch. Neither branch makes a widget narrower.
    if (hasFixedWidth(widget)) {
        if (widget->width() < width)
            widget->setFixedWidth(width);
    } else if (widget->minimumWidth() < width) {
        widget->setMinimumWidth(width);
    }
}

void fitButtonWidthToText(QAbstractButton *button, LanguageType language)
{
    if (!button || !isActive(language))
        return;
    const int explicitWidth = explicitWidgetWidth(button);
    // The explicit width takes part, so a button never shrinks: 80 set, a hint of 95 and a text
    // width of 102 give 102.
    const int width = std::max({ explicitWidth, button->sizeHint().width(),
                                 buttonTextWidth(button, styleOf(button)) });
    if (width <= 0)
        return;
    // A button without a width of its own gets a minimum and can still stretch; one that had a
    // width is fixed at the new one. The minimum set here counts as explicit in a later call.
    if (explicitWidth == 0) {
        if (button->minimumWidth() < width)
            button->setMinimumWidth(width);
    } else if (explicitWidth != width) {
        button->setFixedWidth(width);
    }
}

void fitButtonListWidthsToText(const QList<QPushButton *> &buttons, LanguageType language)
{
    for (QPushButton *button : buttons)
        fitButtonWidthToText(button, language);
}

void fitButtonWidthsToText(const std::vector<QPushButton *> &buttons, LanguageType language)
{
    fitButtonListWidthsToText(QList<QPushButton *>(buttons.begin(), buttons.end()), language);
}

int equalizeButtonListWidths(const QList<QPushButton *> &buttons, LanguageType language)
{
    // The 0 tells the caller that no common width was set.
    if (!isActive(language) || buttons.isEmpty())
        return 0;
    // Each button is fitted first, so the loop below already sees the raised minimum and fixed
    // widths.
    fitButtonListWidthsToText(buttons, language);
    int width = 0;
    for (const QPushButton *button : buttons) {
        if (!button)
            continue;
        width = std::max({ width, hasFixedWidth(button) ? button->width() : 0,
                           button->sizeHint().width(), button->minimumSizeHint().width(),
                           button->minimumWidth() });
    }
    if (width <= 0)
        return 0;
    // Needs its own loop, as the widest button is known only after all were measured: 70, 95 and
    // 82 all become 95.
    for (QPushButton *button : buttons) {
        if (button)
            button->setFixedWidth(width);
    }
    return width;
}

int equalizeButtonWidths(const std::vector<QPushButton *> &buttons, LanguageType language)
{
    return equalizeButtonListWidths(QList<QPushButton *>(buttons.begin(), buttons.end()), language);
}

int fitComboBoxWidthToText(QComboBox *comboBox, LanguageType language)
{
    if (!comboBox || !isActive(language))
        return 0;
    const int width = std::max({ explicitWidgetWidth(comboBox), comboBox->sizeHint().width(),
                                 comboBox->minimumSizeHint().width(),
                                 comboBoxTextWidth(comboBox, styleOf(comboBox)) });
    if (width <= 0)
        return 0;
    growWidgetWidth(comboBox, width);
    // This is the width the text needs, returned even when the box was already that wide and
    // nothing changed.
    return width;
}

int fitComboBoxWidthsToText(const QList<QComboBox *> &comboBoxes, LanguageType language)
{
    int widest = 0;
    // The boxes keep their separate widths; only the largest is reported, and a null entry adds 0.
    for (QComboBox *comboBox : comboBoxes)
        widest = std::max(widest, fitComboBoxWidthToText(comboBox, language));
    return widest;
}

int fitLabelWidthToText(QLabel *label, LanguageType language)
{
    if (!label || !isActive(language))
        return 0;
    // The 4 spare pixels go on the hints but not on the explicit width, so repeated calls do not
    // keep widening the label: a hint of 50 gives 54 each time.
    const int width = std::max({ explicitWidgetWidth(label), label->sizeHint().width() + 4,
                                 label->minimumSizeHint().width() + 4 });
    if (width <= 0)
        return 0;
    growWidgetWidth(label, width);
    return width;
}

int fitLabelWidthsToText(const QList<QLabel *> &labels, LanguageType language)
{
    int widest = 0;
    for (QLabel *label : labels)
        widest = std::max(widest, fitLabelWidthToText(label, language));
    return widest;
}

void fitGroupBoxWidthToButtonList(QGroupBox *groupBox, QLayout *layout,
                                  const QList<QPushButton *> &buttons, LanguageType language)
{
    if (!groupBox || !layout)
        return;
    // Centring applies in every language, so it comes before the return for English.
    for (QPushButton *button : buttons) {
        if (button)
            layout->setAlignment(button, Qt::AlignHCenter);
    }
    // Resolved here because the comparison with ENGLISH below would not recognise
    // CURRENT_LANGUAGE.
    language = resolved(language);
    // Outside English the equalized width already counts every button's size hint.
    const int width = equalizeButtonListWidths(buttons, language);
    if (language == ENGLISH)
        return;
    const int titleWidth = groupBox->fontMetrics().horizontalAdvance(groupBox->title());
    const QMargins margins = layout->contentsMargins();
    // The title can be wider than the buttons, so the larger one counts: margins of 9 and 9,
    // buttons of 120 and a title of 90 give 18 + 120 + 12 = 150.
    const int minimum = margins.left() + margins.right() + std::max(width, titleWidth) + 12;
    if (minimum > 0) {
        groupBox->setMinimumWidth(minimum);
        // The policy is copied and changed so that the vertical part survives. Minimum lets the
        // box grow but not go below its size hint.
        QSizePolicy policy = groupBox->sizePolicy();
        policy.setHorizontalPolicy(QSizePolicy::Minimum);
        groupBox->setSizePolicy(policy);
    }
}

void fitGroupBoxWidthToButtons(QGroupBox *groupBox, QLayout *layout,
                               const std::vector<QPushButton *> &buttons, LanguageType language)
{
    fitGroupBoxWidthToButtonList(groupBox, layout,
                                 QList<QPushButton *>(buttons.begin(), buttons.end()), language);
}
