#pragma once

#include <QColor>
#include <QToolButton>

// A caption button the program paints itself: kind 0 minimises, 1 maximises and restores
// (drawn as two overlapping squares while checked), 2 closes.
class TitleBarButton : public QToolButton
{
    Q_OBJECT
    Q_PROPERTY(QColor lineColor READ lineColor WRITE setLineColor)
    Q_PROPERTY(QColor hoverLineColor READ hoverLineColor WRITE setHoverLineColor)
    Q_PROPERTY(QColor hoverBackgroundColor READ hoverBackgroundColor WRITE
                   setHoverBackgroundColor)

public:
    enum Kind { Minimize = 0, Maximize = 1, Close = 2 };

    explicit TitleBarButton(int kind, QWidget *parent = nullptr);

    int kind() const { return buttonKind; }
    QColor lineColor() const { return line; }
    void setLineColor(const QColor &color);
    QColor hoverLineColor() const { return hoverLine; }
    void setHoverLineColor(const QColor &color);
    QColor hoverBackgroundColor() const { return hoverBackground; }
    void setHoverBackgroundColor(const QColor &color);
    // The frame clears it when the pointer leaves the window through the button.
    static const char *const hoverProperty;
    bool isHoverShown() const;

protected:
    void paintEvent(QPaintEvent *event) override;
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;

private:
    void setColor(QColor &member, const QColor &color);

    int buttonKind;
    QColor line = QColor(0x44, 0x44, 0x44);
    QColor hoverLine = QColor(0x22, 0x22, 0x22);
    QColor hoverBackground = QColor(0, 0, 0, 30);
};
