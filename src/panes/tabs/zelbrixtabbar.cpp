#include "panes/tabs/zelbrixtabbar.h"

#include <QToolButton>

void ZelbrixTabBar::fixScrollButtons()
{
    const QList<QToolButton *> buttons = findChildren<QToolButton *>();
    for (QToolButton *button : buttons) {
        if (button->arrowType() == Qt::LeftArrow || button->arrowType() == Qt::RightArrow) {
            button->setFixedWidth(20);
            button->setIconSize(QSize(12, 12));
        }
    }
}

void ZelbrixTabBar::resizeEvent(QResizeEvent *event)
{
    QTabBar::resizeEvent(event);
    fixScrollButtons();
}

void ZelbrixTabBar::showEvent(QShowEvent *event)
{
    QTabBar::showEvent(event);
    fixScrollButtons();
}
