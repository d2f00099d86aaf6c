#pragma once

#include <QColor>
#include <QPalette>
#include <QToolButton>

// The button beside the tab strip that drops down the list of all tabs; it paints a small
// triangle over the styled button.
class TabListButton : public QToolButton
{
    Q_OBJECT

public:
    using QToolButton::QToolButton;

    // The triangle's fill for a button-text colour; pulled out so it is checked without pixels.
    static QColor triangleColor(QColor buttonText, bool pressed, bool enabled);

protected:
    void paintEvent(QPaintEvent *event) override;
};
