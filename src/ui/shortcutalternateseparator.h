#pragma once

#include <QColor>
#include <QWidget>

// The thin vertical line between two shortcut pills of a recorder.
class ShortcutAlternateSeparator : public QWidget
{
public:
    explicit ShortcutAlternateSeparator(QWidget *parent = nullptr);

    // Invalid: the palette's mid colour.
    QColor lineColor() const { return color; }
    void setLineColor(const QColor &lineColor);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QColor color;
};
