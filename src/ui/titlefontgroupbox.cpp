/*
 * Paints the group box through the style with the title font set on both the painter and the
 * option's metrics, leaving the widget's own font alone.
 */
#include "ui/titlefontgroupbox.h"

#include "core/utilities_fonts.h"

#include <QPainter>
#include <QStyleOptionGroupBox>

QFont TitleFontGroupBox::titleFont()
{
    // The size is cut to whole points: a scale of 1.5 gives 6.
    QFont font(uiFontFamily(), int(10.0f / Utilities::screenScaleFactor()), -1, false);
    font.setWeight(QFont::Bold);
    return font;
}

void TitleFontGroupBox::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    QStyleOptionGroupBox option;
    initStyleOption(&option);
    const QFont font = titleFont();
    option.fontMetrics = QFontMetrics(font);
    painter.setFont(font);
    style()->drawComplexControl(QStyle::CC_GroupBox, &option, &painter, this);
}
