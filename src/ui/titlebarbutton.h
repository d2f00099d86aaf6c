#pragma once

#include <QColor>
#include <QPushButton>

// A caption button of the painted title bar: it draws its glyph in device pixels, so its lines
// stay whole device pixels thick at every scale, and shows a hover background as the system's
// caption buttons do, red for close. The maximise button shows the restore glyph while checked.
class TitleBarButton : public QPushButton
{
    Q_OBJECT
    Q_PROPERTY(QColor lineColor READ lineColor WRITE setLineColor NOTIFY lineColorChangedSignal)
    Q_PROPERTY(QColor hoverLineColor READ hoverLineColor WRITE setHoverLineColor NOTIFY
                   hoverLineColorChangedSignal)
    Q_PROPERTY(QColor hoverBackgroundColor READ hoverBackgroundColor WRITE setHoverBackgroundColor
                   NOTIFY hoverBackgroundColorChangedSignal)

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

    // Follows the pointer; the frame also sets it from the cursor position, which the button
    // cannot see while the native frame has the mouse, and repaints.
    bool hovered = false;

Q_SIGNALS:
    void lineColorChangedSignal();
    void hoverLineColorChangedSignal();
    void hoverBackgroundColorChangedSignal();

protected:
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    bool storeColor(QColor &member, const QColor &color);

    int buttonKind;
    QColor line = QColor(0x33, 0x33, 0x33);
    QColor hoverLine = QColor(0x33, 0x33, 0x33);
    QColor closeHoverLine = QColor(Qt::white);
    QColor hoverBackground = QColor(0xc0, 0xc0, 0xc0);
    QColor closeHoverBackground = QColor(0xe8, 0x11, 0x23);
};
