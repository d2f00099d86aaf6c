#include "panes/tabs/zelbrixtabbar.h"

#include <QEvent>
#include <QStyleOptionTab>
#include <QTabWidget>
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
    // A held strip is laid out in full once it is shown.
    if (index < 0 || index >= count() || index == currentIndex() || (isHeld() && !isVisible())) {
        setCurrentIndex(index);
        return;
    }
    // Asked first, so that a strip waiting for its layout gets it before the change.
    inPlaceSize = tabRect(index).size();
    inPlaceIndex = inPlaceSize.isEmpty() ? -1 : index;
    setCurrentIndex(index);
    inPlaceIndex = -1;
}

void ZelbrixTabBar::hold()
{
    if (holds++ > 0)
        return;
    heldSizeHint = QSize();
    heldMinimumSizeHint = QSize();
}

void ZelbrixTabBar::release()
{
    if (holds == 0 || --holds > 0)
        return;
    heldSizeHint = QSize();
    heldMinimumSizeHint = QSize();
    updateGeometry();
}

QSize ZelbrixTabBar::sizeHint() const
{
    return heldHint([](const ZelbrixTabBar &bar) { return bar.QTabBar::sizeHint(); }, heldSizeHint);
}

QSize ZelbrixTabBar::minimumSizeHint() const
{
    return heldHint([](const ZelbrixTabBar &bar) { return bar.QTabBar::minimumSizeHint(); },
                    heldMinimumSizeHint);
}

QSize ZelbrixTabBar::heldHint(QSize (*qtHint)(const ZelbrixTabBar &), QSize &kept) const
{
    // An empty strip has no room of its own to keep: its first tab gives it one.
    if (!isHeld() || isVisible() || count() == 0)
        return qtHint(*this);
    if (!kept.isValid())
        kept = qtHint(*this);
    return kept;
}

void ZelbrixTabBar::forgetTabSizes()
{
    tabSizes.clear();
}

// What the style's answer depends on besides the font and the style, which clear the kept
// answers when they change: the text (elided while the minimum is measured), the icon, the
// buttons' sizes, whether the tab is current and where in the strip it stands.
ZelbrixTabBar::TabSizeKey ZelbrixTabBar::tabSizeKey(int index) const
{
    const QWidget *left = tabButton(index, LeftSide);
    const QWidget *right = tabButton(index, RightSide);
    TabSizeKey key;
    key.text = tabText(index);
    key.icon = tabIcon(index).cacheKey();
    key.left = left ? left->size() : QSize();
    key.right = right ? right->size() : QSize();
    key.iconSize = iconSize();
    key.place
        = (index == 0 ? 1 : 0) | (index == count() - 1 ? 2 : 0) | (index == currentIndex() ? 4 : 0);
    return key;
}

QSize ZelbrixTabBar::tabSizeHint(int index) const
{
    if (index == inPlaceIndex)
        return inPlaceSize;
    const TabSizeKey key = tabSizeKey(index);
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

void ZelbrixTabBar::initStyleOption(QStyleOptionTab *option, int tabIndex) const
{
    // The strip hands in a look of its own making, left as made.
    if (isHeld() && option && !isVisible())
        return;
    const QRect place = option && tabIndex >= 0 && tabIndex < count() ? tabRect(tabIndex) : QRect();
    // Within a strip's length of sight, as a tab moving aside for a dragged one is painted
    // where its offset takes it.
    const QRect nearSight = rect().adjusted(-width(), -height(), width(), height());
    if (place.isEmpty() || place.intersects(nearSight)) {
        QTabBar::initStyleOption(option, tabIndex);
        return;
    }
    // As the strip fills it in, but for the states only a tab under the pointer has. What
    // comes from the strip itself is taken once for all the tabs of a layout: each take looks
    // up the window and the font, for every tab out of sight at every insert.
    if (!farTabBaseValid) {
        farTabBase = QStyleOptionTab();
        farTabBase.initFrom(this);
        farTabBase.state &= ~(QStyle::State_HasFocus | QStyle::State_MouseOver);
        if (isActiveWindow())
            farTabBase.state |= QStyle::State_Active;
        farTabBaseValid = true;
    }
    *option = farTabBase;
    option->rect = place;
    option->row = 0;
    const int current = currentIndex();
    if (tabIndex == current) {
        option->state |= QStyle::State_Selected;
        if (hasFocus())
            option->state |= QStyle::State_HasFocus;
    }
    if (!isTabEnabled(tabIndex))
        option->state &= ~QStyle::State_Enabled;
    option->shape = shape();
    option->text = tabText(tabIndex);
    const QColor textColor = tabTextColor(tabIndex);
    if (textColor.isValid())
        option->palette.setColor(foregroundRole(), textColor);
    option->icon = tabIcon(tabIndex);
    option->iconSize = iconSize();
    const QWidget *left = tabButton(tabIndex, LeftSide);
    const QWidget *right = tabButton(tabIndex, RightSide);
    option->leftButtonSize = left ? left->size() : QSize();
    option->rightButtonSize = right ? right->size() : QSize();
    option->documentMode = documentMode();
    if (tabIndex > 0 && tabIndex - 1 == current)
        option->selectedPosition = QStyleOptionTab::PreviousIsSelected;
    else if (tabIndex + 1 < count() && tabIndex + 1 == current)
        option->selectedPosition = QStyleOptionTab::NextIsSelected;
    else
        option->selectedPosition = QStyleOptionTab::NotAdjacent;
    int first = 0;
    while (first < count() - 1 && !isTabVisible(first))
        ++first;
    int last = count() - 1;
    while (last > 0 && !isTabVisible(last))
        --last;
    if (tabIndex == first)
        option->position
            = tabIndex == last ? QStyleOptionTab::OnlyOneTab : QStyleOptionTab::Beginning;
    else
        option->position = tabIndex == last ? QStyleOptionTab::End : QStyleOptionTab::Middle;
    if (const auto *tabs = qobject_cast<const QTabWidget *>(parentWidget())) {
        option->features |= QStyleOptionTab::HasFrame;
        if (tabs->cornerWidget(Qt::TopLeftCorner) || tabs->cornerWidget(Qt::BottomLeftCorner))
            option->cornerWidgets |= QStyleOptionTab::LeftCornerWidget;
        if (tabs->cornerWidget(Qt::TopRightCorner) || tabs->cornerWidget(Qt::BottomRightCorner))
            option->cornerWidgets |= QStyleOptionTab::RightCornerWidget;
    }
    option->tabIndex = tabIndex;
}

bool ZelbrixTabBar::event(QEvent *event)
{
    // Whatever the strip is told may change its look, so the taken part is taken again; a
    // layout runs within one call, with no event to the strip in the middle.
    farTabBaseValid = false;
    return QTabBar::event(event);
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
