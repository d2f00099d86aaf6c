#pragma once

#include <QColor>
#include <QWidget>

// Fills the square between a table's two scroll bars, which the style would otherwise leave in
// the window colour, with the theme's colour for it.
class ScrollAreaBottomRightCornerWidget : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(QColor cornerColor READ cornerColor WRITE setCornerColor)

public:
    explicit ScrollAreaBottomRightCornerWidget(QWidget *parent = nullptr);

    QColor cornerColor() const { return m_cornerColor; }
    void setCornerColor(const QColor &color);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QColor m_cornerColor;
};
