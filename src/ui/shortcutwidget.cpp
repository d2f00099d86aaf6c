/*
 * Draws one shortcut text as key caps and tells the layout how much room they need. The setters
 * store a value and schedule a repaint; setShortcut also drops the cached size, because only the
 * text and the font enter the measurement. Painting first settles what lies under the caps, then
 * hands text, font and colours to paintShortcutKeys.
 */
#include "ui/shortcutwidget.h"

#include "ui/shortcutkeys.h"

#include <QPainter>
#include <QPixmap>

ShortcutWidget::ShortcutWidget(QWidget *parent)
    : QWidget(parent)
{
    setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Preferred);
    setAttribute(Qt::WA_TranslucentBackground);
    setAttribute(Qt::WA_NoSystemBackground);
    setAttribute(Qt::WA_StyledBackground, false);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAutoFillBackground(false);
}

void ShortcutWidget::setShortcut(const QString &shortcut)
{
    text = shortcut.trimmed();
    setToolTip(text.isEmpty() ? QString() : shortcutDisplayText(text));
    // The cached size belongs to the old text, so it goes before updateGeometry makes the layout
    // ask for a new hint.
    sizeCacheValid = false;
    updateGeometry();
    update();
}

void ShortcutWidget::setBackgroundColor(const QColor &color)
{
    if (color == background)
        return;
    background = color;
    update();
}

void ShortcutWidget::setHighlightTerms(const QStringList &highlightTerms)
{
    if (highlightTerms == terms)
        return;
    terms = highlightTerms;
    update();
}

void ShortcutWidget::setHighlightColor(const QColor &color)
{
    if (color == highlight)
        return;
    highlight = color;
    update();
}

QSize ShortcutWidget::sizeHint() const
{
    // A font change needs no reset of its own: the cache counts only while its font equals the
    // current one.
    if (sizeCacheValid && cachedFont == font())
        return cachedSize;
    cachedFont = font();
    // Two pixels are added to the height alone: caps of 40 by 18 give a hint of 40 by 20.
    cachedSize = shortcutKeysSize(text, QFontMetrics(cachedFont)) + QSize(0, 2);
    sizeCacheValid = true;
    return cachedSize;
}

QColor ShortcutWidget::inheritedBackground() const
{
    // The class is matched by name, base classes included, starting at this widget. Without a
    // match the colour is invalid, and paintEvent goes on to its next choice.
    for (const QWidget *widget = this; widget; widget = widget->parentWidget()) {
        if (widget->inherits("ShortcutsManagerWidget"))
            return widget->palette().color(QPalette::Window);
    }
    return QColor();
}

void ShortcutWidget::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // The order of choice is the own colour, the inherited one, the parent's rendered background,
    // and last a cleared rectangle.
    const QColor fill = background.isValid() ? background : inheritedBackground();
    if (fill.isValid()) {
        painter.fillRect(rect(), fill);
    } else if (renderParentBackground && parentWidget()) {
        const qreal ratio = devicePixelRatioF();
        // The pixmap is sized in device pixels: at a ratio of 1.5 a widget of 40 by 20 gets 60 by
        // 30, so the background stays sharp.
        QPixmap under(QSize(int(width() * ratio), int(height() * ratio)));
        under.setDevicePixelRatio(ratio);
        under.fill(Qt::transparent);
        // The parent's own background only: with its children it would paint this widget
        // again, which would render the parent again, without end.
        parentWidget()->render(&under, QPoint(), QRegion(geometry()),
                               QWidget::DrawWindowBackground);
        painter.drawPixmap(0, 0, under);
    } else {
        // Source mode replaces the pixels; with SourceOver a transparent fill would change
        // nothing. The mode is set back before the caps are blended on top.
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        painter.fillRect(rect(), Qt::transparent);
        painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    }

    QColor textColor = palette().color(QPalette::WindowText);
    if (!textColor.isValid())
        textColor = QColor(120, 120, 120);
    QColor lineColor = palette().color(QPalette::Mid);
    if (!lineColor.isValid())
        lineColor = textColor;
    lineColor.setAlpha(180);
    paintShortcutKeys(painter, rect(), text, font(), textColor, lineColor, highlight, terms);
}
