#include "ui/panelheaderbuttons.h"

#include "ui/closebutton.h"
#include "ui/kiticons.h"

#include <QToolButton>

QToolButton *createPanelPlacementButton(QWidget *parent)
{
    auto *button = new QToolButton(parent);
    button->setAutoRaise(true);
    button->setFocusPolicy(Qt::ClickFocus);
    button->setIconSize(QSize(22, 22));
    button->setFixedSize(34, 28);
    return button;
}

CloseButton *createPanelCloseButton(QWidget *parent)
{
    auto *button = new CloseButton(1, parent);
    button->setProperty("isPanelCloseButton", true);
    button->setFixedSize(28, 28);
    return button;
}

void showPanelPlacement(QToolButton *button, bool separate, const QColor &iconColor,
                        const QString &dockToolTip, const QString &undockToolTip)
{
    if (!button)
        return;
    button->setIcon(separate ? makeDockIcon(iconColor) : makeUndockIcon(iconColor));
    button->setToolTip(separate ? dockToolTip : undockToolTip);
}

void setTopBorderLineColor(QWidget *line, const QColor &color)
{
    line->setStyleSheet(
        QStringLiteral("background-color: %1; border: none;").arg(color.name(QColor::HexRgb)));
}

void layTopBorderLine(QWidget *line, int panelWidth, bool separate)
{
    line->setGeometry(0, 0, panelWidth, 1);
    line->setVisible(!separate);
    if (!separate)
        line->raise();
}
