#include "panes/tabs/zelbrixtabbar.h"

#include <QEvent>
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

void ZelbrixTabBar::setCurrentIndexInPlace(int index)
{
    if (index < 0 || index >= count() || index == currentIndex()) {
        setCurrentIndex(index);
        return;
    }
    // Asked first, so that a strip waiting for its layout gets it before the change.
    inPlaceSize = tabRect(index).size();
    inPlaceIndex = inPlaceSize.isEmpty() ? -1 : index;
    setCurrentIndex(index);
    inPlaceIndex = -1;
}

void ZelbrixTabBar::forgetTabSizes()
{
    tabSizes.clear();
}

// What the style's answer depends on besides the font and the style, which clear the kept
// answers when they change: the text (elided while the minimum is measured), the icon, the
// buttons' sizes, whether the tab is current and where in the strip it stands.
QString ZelbrixTabBar::tabSizeKey(int index) const
{
    const QWidget *left = tabButton(index, LeftSide);
    const QWidget *right = tabButton(index, RightSide);
    const QSize leftSize = left ? left->size() : QSize();
    const QSize rightSize = right ? right->size() : QSize();
    const int place
        = (index == 0 ? 1 : 0) | (index == count() - 1 ? 2 : 0) | (index == currentIndex() ? 4 : 0);
    return QStringLiteral("%1 %2 %3 %4 %5 %6 %7 %8\n")
               .arg(tabIcon(index).cacheKey())
               .arg(leftSize.width())
               .arg(leftSize.height())
               .arg(rightSize.width())
               .arg(rightSize.height())
               .arg(place)
               .arg(iconSize().width())
               .arg(iconSize().height())
        + tabText(index);
}

QSize ZelbrixTabBar::tabSizeHint(int index) const
{
    if (index == inPlaceIndex)
        return inPlaceSize;
    const QString key = tabSizeKey(index);
    const auto found = tabSizes.constFind(key);
    if (found != tabSizes.constEnd())
        return found.value();
    // Texts of closed or renamed tabs are not kept for ever.
    if (tabSizes.size() > 4 * count() + 64)
        tabSizes.clear();
    const QSize size = QTabBar::tabSizeHint(index);
    tabSizes.insert(key, size);
    return size;
}

void ZelbrixTabBar::changeEvent(QEvent *event)
{
    switch (event->type()) {
    case QEvent::FontChange:
    case QEvent::StyleChange:
    case QEvent::LayoutDirectionChange:
        forgetTabSizes();
        break;
    default:
        break;
    }
    QTabBar::changeEvent(event);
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
