#pragma once

#include <QColor>
#include <QPushButton>

// The small button at either end of the status bar that opens or closes the panel on its side:
// a window outline with the panel's divider, on the hover colour while the mouse is over it or
// it is pressed. The style sheet gives it its colours.
class SideButton : public QPushButton
{
    Q_OBJECT
    Q_PROPERTY(QColor iconColor READ iconColor WRITE setIconColor NOTIFY iconColorChangedSignal)
    Q_PROPERTY(QColor hoverColor READ hoverColor WRITE setHoverColor NOTIFY hoverColorChangedSignal)

public:
    enum Side { Left = 0, Right = 1, Bottom = 2 };

    explicit SideButton(Side side, QWidget *parent = nullptr);
    // The main window numbers its panels; a number that is no side draws no divider.
    explicit SideButton(int side, QWidget *parent = nullptr);

    int side() const { return buttonSide; }
    QColor iconColor() const { return m_iconColor; }
    QColor hoverColor() const { return m_hoverColor; }
    void setIconColor(const QColor &color);
    void setHoverColor(const QColor &color);

Q_SIGNALS:
    void iconColorChangedSignal();
    void hoverColorChangedSignal();

protected:
    bool event(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    int buttonSide = Left;
    QColor m_iconColor = Qt::black;
    QColor m_hoverColor = Qt::transparent;
};
