/*
 * Opens and closes the window's bars and panels, for the most part by moving a size between zero
 * and a remembered value. The size on screen steers the sizing code: an open side bar, tab bar or
 * utilities panel has its current size saved in a window field, and a closed one opens to the size
 * saved there. The change then runs as an animation from current to target, or goes straight to
 * the matching setter slot. The console and text editor panels leave this work to their placement
 * functions.
 */
#include "mainwindow/mainwindow.h"

#include "find/filtermanagerwidget.h"
#include "mainwindow/window/panelgeometry.h"
#include "panes/analysispanel/fileanalysiswindow.h"
#include "panes/panels/filepropertieswidget.h"
#include "panes/panecontainer.h"
#include "panes/paneview.h"
#include "panes/sidebar/sidebar.h"
#include "panes/tabs/tabbar.h"
#include "panes/panels/utilitiespanelwidget.h"
#include "table/view/tableview.h"

#include <QSplitter>
#include <QStackedWidget>
#include <QVariantAnimation>

// Every show or hide stores the wanted visibility first; the placement operations and the
// animations' ends read it back from there.

void MainWindow::showSideBar(bool show, bool animate)
{
    // Stored ahead of the null check, so the choice is kept even while the splitter or side bar
    // does not exist.
    settings.setBoolValue(SHOW_SIDE_BAR_SETTING, show);
    if (!horizontalSplitter || !sideBar)
        return;
    const int current = horizontalSplitter->sizes().value(0);
    int target = 0;
    if (current > 0) {
        // Saved on a hide and also on a show of an open bar. Hiding at 240 stores 240 and targets
        // 0; the next show finds current 0 and targets 240.
        sideBarWidth = current;
        if (show)
            return;
    } else if (show) {
        target = sideBarWidth;
    }
    // Caps a width remembered from a wider window; sideBarWidth itself is not reduced here.
    target = std::min(target, PanelGeometry::sidePanelLimit(width()));
    // A side bar the window has kept hidden has no width to open into.
    if (show)
        sideBar->show();
    if (animate && sideBarAnimation) {
        runAnimation(sideBarAnimation, current, target);
        return;
    }
    setSidebarWidthSlot(target);
}

void MainWindow::showSideBarFolders(bool show)
{
    settings.setBoolValue(SHOW_SIDE_BAR_FOLDERS_SETTING, show);
    if (sideBar)
        sideBar->showFolders(show);
}

void MainWindow::showSideBarOpenFiles(bool show)
{
    settings.setBoolValue(SHOW_SIDE_BAR_OPEN_FILES_SETTING, show);
    if (sideBar)
        sideBar->showOpenFiles(show);
}

void MainWindow::showTabBar(bool show, bool animate)
{
    settings.setBoolValue(SHOW_TAB_BAR_SETTING, show);
    // Without an active pane or its tab bar the height counts as 0, so a show still targets
    // tabBarHeight.
    const int current = activePane && activePane->tabBar() ? activePane->tabBar()->height() : 0;
    int target = 0;
    if (current > 0) {
        // A bar that grew with a large font or a stray size opens again at its usual height.
        tabBarHeight = current > 100 ? 21 : current;
        if (show)
            return;
    } else if (show) {
        target = tabBarHeight;
    }
    if (animate && tabBarAnimation) {
        runAnimation(tabBarAnimation, current, target);
        return;
    }
    setTabbarHeightSlot(target);
}

FilePropertiesWidget *MainWindow::boundFilePropertiesWidget()
{
    if (!utilitiesPanel)
        return nullptr;
    if (filePropertiesWidget)
        return filePropertiesWidget;
    if (TableView *view = activePane ? activePane->currentTableView() : nullptr)
        utilitiesPanel->setView(view);
    // The field is still null here, and it is what gets returned, so the result depends on this
    // call having set it.
    connectFilePropertiesWidget(utilitiesPanel->filePropertiesWidget());
    return filePropertiesWidget;
}

// Unlike boundFilePropertiesWidget, this has no early return: each call hands over the current
// view and sets the widget again.
FilterManagerWidget *MainWindow::boundFilterManagerWidget()
{
    if (!utilitiesPanel)
        return nullptr;
    if (TableView *view = activePane ? activePane->currentTableView() : nullptr)
        utilitiesPanel->setView(view);
    setFilterManagerWidget(utilitiesPanel->filterManagerWidget());
    return filterManagerWidget;
}

void MainWindow::showUtilitiesPanel(bool show, bool animate)
{
    settings.setBoolValue(SHOW_UTILITIES_PANEL_SETTING, show);
    if (!utilitiesPanel || !horizontalSplitter)
        return;
    // Read before the panel is shown: a hidden panel has no width yet.
    const int current = utilitiesPanel->isHidden() ? 0 : horizontalSplitter->sizes().value(
                            horizontalSplitter->count() - 1);
    // Runs for a panel that is already open too, so a repeated show refreshes the view and binds
    // the visible page before the width is looked at.
    if (show) {
        utilitiesPanel->show();
        utilitiesPanel->setView(activePane ? activePane->currentTableView() : nullptr);
        const int page = utilitiesPanel->stack()->currentIndex();
        if (page == UtilitiesPanelWidget::FilePropertiesPage)
            boundFilePropertiesWidget();
        else if (page == UtilitiesPanelWidget::FilterManagerPage)
            boundFilterManagerWidget();
    }
    int target = 0;
    if (current > 0) {
        utilitiesPanelWidth = current;
        if (show)
            return;
    } else if (show) {
        // The content's width is the lower bound, but the window's limit below wins: content 260,
        // remembered 200 and limit 220 give 220.
        target = std::max(utilitiesPanel->contentWidth(), utilitiesPanelWidth);
    }
    target = std::min(target, PanelGeometry::sidePanelLimit(width()));
    if (animate && utilitiesPanelAnimation) {
        // This path returns before the hide() below; onFinishedPropertiesAnimation settles
        // visibility from the final width.
        runAnimation(utilitiesPanelAnimation, current, target);
        return;
    }
    setUtilitiesPanelWidthSlot(target);
    updateUtilitiesGeometry();
    if (!show)
        utilitiesPanel->hide();
}

void MainWindow::onFinishedPropertiesAnimation()
{
    updateUtilitiesGeometry();
    if (!utilitiesPanel || !horizontalSplitter)
        return;
    const int last = horizontalSplitter->sizes().value(horizontalSplitter->count() - 1);
    // Both conditions count: a panel that ended at width 0 is hidden even if the setting is on,
    // and one with the setting off is hidden at any width.
    utilitiesPanel->setVisible(last >= 1 && settings.boolValue(SHOW_UTILITIES_PANEL_SETTING));
}

void MainWindow::showFilterManager(bool show, int page, bool animate)
{
    // The page is switched before the panel opens, because showUtilitiesPanel binds whichever page
    // is current. When hiding, page is ignored.
    if (show && utilitiesPanel) {
        if (page == UtilitiesPanelWidget::FilterManagerPage)
            boundFilterManagerWidget();
        else if (page == UtilitiesPanelWidget::FilePropertiesPage)
            boundFilePropertiesWidget();
        utilitiesPanel->showPage(page);
    }
    showUtilitiesPanel(show, animate);
}

void MainWindow::showCellEditorPanel(bool show, bool animate)
{
    // The edit in progress goes into the table before its panel changes.
    if ((context & CELL_EDITING_CONTEXT) && active)
        active->stopEditing(true);
    settings.setBoolValue(SHOW_CELL_EDITOR_PANEL_SETTING, show);
    if (activePane)
        activePane->showCellEditorPanel(show, animate);
}

void MainWindow::showConsolePanel(bool show, bool animate)
{
    // The placement call below is not given show; it learns the visibility from this setting, so
    // the order matters.
    settings.setBoolValue(SHOW_CONSOLE_PANEL_SETTING, show);
    setConsolePanelPlacement(settings.panelPlacement(CONSOLE_PANEL_PLACEMENT), false, animate);
}

void MainWindow::showTextEditorPanel(bool show, bool animate)
{
    settings.setBoolValue(SHOW_TEXT_EDITOR_PANEL_SETTING, show);
    setTextEditorPanelPlacement(settings.panelPlacement(TEXT_EDITOR_PANEL_PLACEMENT), false,
                                animate);
}

void MainWindow::showDataAnalysisPanel(bool show, bool animate)
{
    settings.setBoolValue(SHOW_DATA_ANALYSIS_PANEL_SETTING, show);
    if (show) {
        setCurrentFileAnalysisWindow(animate);
        return;
    }
    const bool separate = settings.panelPlacement(DATA_ANALYSIS_PANEL_PLACEMENT) == SEPARATE;
    if (!separate && dataAnalysisStack && analysisSplitter) {
        // An opening animation cut short has not reached the height worth remembering.
        const bool wasRunning = stopAnimation(dataAnalysisPanelAnimation);
        const int current = sectionSize(analysisSplitter, dataAnalysisStack);
        // If an opening towards 300 is stopped at 90, the remembered height stays as it was while
        // the closing starts from 90.
        if (current > 0 && !wasRunning)
            dataAnalysisPanelHeight = current;
        if (animate && dataAnalysisPanelAnimation && current > 0) {
            setDataAnalysisAnimatingConstraints(current);
            dataAnalysisStack->show();
            runAnimation(dataAnalysisPanelAnimation, current, 0);
        } else {
            setDataAnalysisNormalConstraints();
            setDataAnalysisPanelHeightSlot(0);
            dataAnalysisStack->hide();
        }
    } else if (separate && dataAnalysisStack) {
        dataAnalysisStack->hide();
    }
    if (FileAnalysisWindow *window = fileAnalysisWindowPointer) {
        // The window is hidden under either placement, but its size is remembered only when it was
        // really on screen as a separate window.
        if (separate && window->isVisible())
            fileAnalysisWindowSize = window->size();
        window->hide();
    }
}

void MainWindow::showFindAllResults(QSplitter *splitter, QWidget *list)
{
    if (!list)
        return;
    list->show();
    if (splitter && splitter->count() > 2) {
        QList<int> sizes = splitter->sizes();
        // Computed before sizes[1] is overwritten, which keeps the sum unchanged: 500 and 40
        // become 390 and 150. Later sections keep their sizes.
        sizes[0] = sizes[0] + sizes[1] - 150;
        sizes[1] = 150;
        splitter->setSizes(sizes);
        return;
    }
    if (paneContainer)
        list->setFixedHeight(PanelGeometry::findResultsHeight(paneContainer->height()));
}
