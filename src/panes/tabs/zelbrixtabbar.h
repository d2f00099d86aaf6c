#pragma once

#include <QTabBar>

// The inner strip of a tab bar. The style's scroll arrows come in its own sizes; the strip
// gives them the width and icon size the bar's buttons have, each time it may have made them.
class ZelbrixTabBar : public QTabBar
{
    Q_OBJECT

public:
    using QTabBar::QTabBar;

    void fixScrollButtons();

protected:
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;
};
