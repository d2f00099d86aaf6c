#pragma once

#include <QColor>
#include <QPushButton>

// A flat button that shows a colour as a rounded swatch; an invalid colour shows as an empty
// outline.
class ColorSwatchButton : public QPushButton
{
    Q_OBJECT

public:
    explicit ColorSwatchButton(QWidget *parent = nullptr);

    QColor swatchColor() const { return color; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    friend void setSwatchColor(ColorSwatchButton *button, const QColor &color);

    QColor color;
};

// Repaints only when the colour changes.
void setSwatchColor(ColorSwatchButton *button, const QColor &color);
