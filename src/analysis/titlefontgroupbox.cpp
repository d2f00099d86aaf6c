/*
 * Draws a group box with its own title font: once setTitleFont has stored one, paintEvent paints
 * the box itself, and until then QGroupBox does the painting.
 */
#include "analysis/titlefontgroupbox.h"

#include <QStyleOptionGroupBox>
#include <QStylePainter>

TitleFontGroupBox::TitleFontGroupBox(QWidget *parent)
    : QGroupBox(parent)
{ }

TitleFontGroupBox::TitleFontGroupBox(const QString &title, QWidget *parent)
    : QGroupBox(title, parent)
{ }

QFont TitleFontGroupBox::titleFont() const
{
    return hasTitleFont ? ownTitleFont : font();
}

void TitleFontGroupBox::setTitleFont(const QFont &font)
{
    ownTitleFont = font;
    hasTitleFont = true;
    update();
}

void TitleFontGroupBox::paintEvent(QPaintEvent *event)
{
    if (!hasTitleFont) {
        QGroupBox::paintEvent(event);
        return;
    }
    QStylePainter painter(this);
    QStyleOptionGroupBox option;
    initStyleOption(&option);
    // The style lays the title out in the painter's font.
    painter.setFont(ownTitleFont);
    // The style measures the title with these metrics; the painter's font alone would leave its
    // space sized for the box's font.
    option.fontMetrics = QFontMetrics(ownTitleFont);
    painter.drawComplexControl(QStyle::CC_GroupBox, option);
}
