/*
 * Shows, hides and resizes the side bar through the splitter's sizes, where a width of 0 means
 * hidden, and toggles the tab bar. The toggle commands write the new state to the settings and
 * then apply it. For the side bar, setSideBarVisible either animates towards the new width or sets
 * it at once.
 */
#include "texteditor/abstracttexteditorwidget.h"

#include <QSplitter>
#include <QVariantAnimation>

#include <algorithm>

namespace {

constexpr int sideBarDefaultWidth = 180;

} // namespace

bool AbstractTextEditorWidget::isSideBarVisible() const
{
    return splitter && splitter->count() >= 2 && splitter->sizes().constFirst() > 0;
}

void AbstractTextEditorWidget::setSideBarVisible(bool visible, bool animated)
{
    if (!splitter || splitter->count() < 2)
        return;
    const int current = splitter->sizes().constFirst();
    int target = 0;
    if (current == 0) {
        if (!visible)
            return;
        if (sideBarWidth <= 0) {
            const QWidget *sideBar = splitter->widget(0);
            sideBarWidth = sideBar ? std::max(sideBar->minimumWidth(), sideBarDefaultWidth)
                                   : sideBarDefaultWidth;
        }
        target = sideBarWidth;
    } else {
        // The width the user dragged it to is what showing it again brings back.
        if (current > 0)
            sideBarWidth = current;
        if (visible)
            return;
    }
    // The cap does not alter the remembered width: with 240 remembered in a widget 300 wide, 200
    // is shown.
    target = std::min(target, 2 * width() / 3);
    if (animated && sideBarAnimation) {
        sideBarAnimation->stop();
        sideBarAnimation->setStartValue(current);
        sideBarAnimation->setEndValue(target);
        sideBarAnimation->start();
        return;
    }
    applySideBarWidth(target);
}

void AbstractTextEditorWidget::applySideBarWidth(int width)
{
    if (!splitter || splitter->count() < 2)
        return;
    const QList<int> sizes = splitter->sizes();
    // Sizes of 0 and 895 in a widget 900 wide give a total of 900, so a side bar of 180 leaves 720
    // for the main column.
    const int total = std::max(sizes.at(0) + sizes.at(1), this->width());
    const int shown = std::min(width, total);
    splitter->setSizes({ shown, std::max(0, total - shown) });
}

bool AbstractTextEditorWidget::commandToggleShowSideBar()
{
    // An editor whose side bar has not arrived yet keeps the choice for when it does.
    const bool hasSideBar = splitter && splitter->count() >= 2;
    const bool visible
        = hasSideBar ? !isSideBarVisible() : !settings.boolValue(TEXT_EDITOR_SHOW_SIDE_BAR_SETTING);
    settings.setBoolValue(TEXT_EDITOR_SHOW_SIDE_BAR_SETTING, visible);
    // Without a side bar this returns at once, and buildLayout reads the setting later.
    setSideBarVisible(visible, true);
    return true;
}

bool AbstractTextEditorWidget::commandToggleShowTabBar()
{
    // Without a tab bar the setting stays as it was, unlike the side bar's.
    if (!tabBar)
        return false;
    // Asked of the bar itself, so that a hidden editor toggles it too.
    const bool visible = tabBar->isHidden();
    settings.setBoolValue(TEXT_EDITOR_SHOW_TAB_BAR_SETTING, visible);
    tabBar->setVisible(visible);
    return true;
}
