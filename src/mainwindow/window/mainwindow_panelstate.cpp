/*
 * Carries the panels' sizes and shown flags between a MainWindowConfig and the live window.
 * Reading stores the flags, shares out the horizontal splitter's width, then places the text
 * editor, the console and the data analysis panel in that order. Writing measures the panels on
 * screen and falls back to the remembered size members that reading filled. Those members are
 * shared with the placement code, which may overwrite them while it runs, so some are set again
 * after a placement.
 */
#include "mainwindow/mainwindow.h"

#include "panes/analysispanel/fileanalysiswindow.h"
#include "panes/panels/consolepanelwidget.h"
#include "panes/panels/consolewindow.h"
#include "panes/paneview.h"
#include "panes/sidebar/sidebar.h"
#include "panes/panels/utilitiespanelwidget.h"
#include "texteditor/texteditorpanelwidget.h"
#include "texteditor/texteditorwindow.h"

#include <QSplitter>
#include <QStackedWidget>

namespace {

// A remembered window size counts only when both sides are positive.
bool usableSize(const QSize &size)
{
    return size.isValid() && !size.isEmpty();
}

// Null when the panel has no window of its own yet; then there is nothing to resize and the
// remembered size simply waits.
void resizeToRemembered(QWidget *window, const QSize &size)
{
    if (window && usableSize(size))
        window->resize(size);
}

// The size a panel shows now, else the one it opens to next.
int liveOrRemembered(int live, int remembered)
{
    return live > 0 ? live : remembered;
}

// A window on screen tells its size; a hidden one was measured when it went.
QSize windowSizeOrRemembered(const QWidget *window, const QSize &remembered)
{
    return window && window->isVisible() ? window->size() : remembered;
}

} // namespace

// The flags are stored before anything is placed: the placement operations, the frame's later
// restoreSidePanelWidths and the menus all read them back from the settings.
void MainWindow::readPanelState(const MainWindowConfig &k)
{
    settings.setBoolValue(SHOW_SIDE_BAR_SETTING, k.showSideBar);
    settings.setBoolValue(SHOW_UTILITIES_PANEL_SETTING, k.showUtilitiesPanel);
    settings.setBoolValue(SHOW_TEXT_EDITOR_PANEL_SETTING, k.showTextEditorPanel);
    settings.setBoolValue(SHOW_DATA_ANALYSIS_PANEL_SETTING, k.showDataAnalysisPanel);
    settings.setBoolValue(SHOW_CONSOLE_PANEL_SETTING, k.showConsolePanel);
    sideBarWidth = k.sideBarShowWidth;
    consolePanelHeight = k.consolePanelShowHeight;
    textEditorPanelWidth = k.textEditorPanelShowWidth;
    dataAnalysisPanelHeight = k.dataAnalysisPanelShowHeight;
    // The window sizes replace the members only when usable, so a config without them leaves the
    // present values standing.
    if (usableSize(k.consoleWindowSize))
        consoleWindowSize = k.consoleWindowSize;
    if (usableSize(k.textEditorWindowSize))
        textEditorWindowSize = k.textEditorWindowSize;
    if (usableSize(k.dataAnalysisWindowSize))
        fileAnalysisWindowSize = k.dataAnalysisWindowSize;

    if (k.cellEditorPanelShowHeight > 0 && activePane)
        activePane->setCellEditorPanelOpenHeight(k.cellEditorPanelShowHeight);
    // This copy is what writePanelState falls back on when there is no active pane to ask.
    if (k.cellEditorPanelShowHeight > 0)
        config.cellEditorPanelShowHeight = k.cellEditorPanelShowHeight;

    const PanelPlacementType textEditorPlacement
        = settings.panelPlacement(TEXT_EDITOR_PANEL_PLACEMENT);
    // A width of 0 means the section gets no room. A text editor placed SEPARATE stands in its own
    // window, so it counts as 0 here even when shown: side bar 220, separate text editor 300 and
    // hidden utilities become 220, 0, 0.
    const int sideWidth = k.showSideBar ? k.sideBarShowWidth : 0;
    const int textEditorWidth
        = k.showTextEditorPanel && textEditorPlacement != SEPARATE ? k.textEditorPanelShowWidth : 0;
    const int utilitiesWidth = k.showUtilitiesPanel ? k.utilitiesPanelShowWidth : 0;
    if (utilitiesWidth > 0)
        boundFilePropertiesWidget();
    // A hidden splitter section takes no width, so the panels are shown before they are sized.
    if (sideBar)
        sideBar->setVisible(sideWidth > 0);
    if (utilitiesPanel)
        utilitiesPanel->setVisible(utilitiesWidth > 0);
    setSidePanelWidths(sideWidth, textEditorWidth, utilitiesWidth);

    if (k.sideBarShowWidth > 0)
        sideBarWidth = k.sideBarShowWidth;
    // The utilities width is not taken over at the top, so a zero in the config keeps the member's
    // earlier value, and the config copy below receives that.
    if (k.utilitiesPanelShowWidth > 0)
        utilitiesPanelWidth = k.utilitiesPanelShowWidth;
    if (k.textEditorPanelShowWidth > 0)
        textEditorPanelWidth = k.textEditorPanelShowWidth;
    config.sideBarShowWidth = sideBarWidth;
    config.utilitiesPanelShowWidth = utilitiesPanelWidth;
    config.textEditorPanelShowWidth = textEditorPanelWidth;

    // The placement was just read from the settings, so it is not stored again, and without
    // animation the panel has its final place when the call returns.
    setTextEditorPanelPlacement(textEditorPlacement, false, false);
    if (textEditorPlacement == SEPARATE)
        resizeToRemembered(textEditorWindow(), textEditorWindowSize);

    const PanelPlacementType consolePlacement = settings.panelPlacement(CONSOLE_PANEL_PLACEMENT);
    const int consoleHeight
        = k.showConsolePanel && consolePlacement != SEPARATE ? k.consolePanelShowHeight : 0;
    if (mainVerticalSplitter) {
        setSplitterHandleVisible(mainVerticalSplitter, consoleHeight > 0);
        // With a window height of 800 and a console of 200 this asks for 600 and 200. The sum need
        // not match the splitter exactly, since QSplitter spreads any difference over its
        // sections.
        mainVerticalSplitter->setSizes({ height() - consoleHeight, consoleHeight });
    }
    setConsolePanelPlacement(consolePlacement, false, false);
    if (consolePlacement == SEPARATE)
        resizeToRemembered(consoleWindow(), consoleWindowSize);

    // The placement above may have put a measured section height into consolePanelHeight, so the
    // configured height is set again before it is copied to the config.
    if (k.consolePanelShowHeight > 0)
        consolePanelHeight = k.consolePanelShowHeight;
    if (k.dataAnalysisPanelShowHeight > 0)
        dataAnalysisPanelHeight = k.dataAnalysisPanelShowHeight;
    config.consolePanelShowHeight = consolePanelHeight;
    config.dataAnalysisPanelShowHeight = dataAnalysisPanelHeight;

    // dataAnalysisPanelHeight has its final value by now; slideDataAnalysisStack works out the
    // opening height from it.
    showDataAnalysisPanel(k.showDataAnalysisPanel, false);
    if (settings.panelPlacement(DATA_ANALYSIS_PANEL_PLACEMENT) == SEPARATE)
        resizeToRemembered(fileAnalysisWindow(), fileAnalysisWindowSize);
}

// What the user sees now wins over what the window was started with: a panel open or a window
// on screen is measured, a closed one gives the size it was last seen at.
void MainWindow::writePanelState(MainWindowConfig &snapshot) const
{
    // isVisible is also false for panels inside a hidden main window, so the live sizes are then 0
    // and the remembered ones are written.
    const bool horizontal = horizontalSplitter && horizontalSplitter->count() > 0;
    const int liveSideBar = horizontal && sideBar && sideBar->isVisible()
        ? sectionSize(horizontalSplitter, sideBar)
        : 0;
    const int liveUtilities = horizontal && utilitiesPanel && utilitiesPanel->isVisible()
        ? sectionSize(horizontalSplitter, utilitiesPanel)
        : 0;
    const int liveTextEditor = horizontal && textEditorPanel && textEditorPanel->isVisible()
        ? sectionSize(horizontalSplitter, textEditorPanel)
        : 0;
    // A console in its own window can be visible too, but sectionSize does not find it in the
    // splitter and gives 0, so the height it had when docked is kept.
    const int liveConsole = consolePanel && consolePanel->isVisible()
        ? sectionSize(mainVerticalSplitter, consolePanel)
        : 0;
    const int liveAnalysis = dataAnalysisStack && dataAnalysisStack->isVisible()
        ? sectionSize(analysisSplitter, dataAnalysisStack)
        : 0;
    // A side bar showing at 310 is written as 310; a closed one last remembered at 280 is written
    // as 280.
    snapshot.sideBarShowWidth = liveOrRemembered(liveSideBar, sideBarWidth);
    snapshot.utilitiesPanelShowWidth = liveOrRemembered(liveUtilities, utilitiesPanelWidth);
    snapshot.textEditorPanelShowWidth = liveOrRemembered(liveTextEditor, textEditorPanelWidth);
    snapshot.consolePanelShowHeight = liveOrRemembered(liveConsole, consolePanelHeight);
    snapshot.dataAnalysisPanelShowHeight = liveOrRemembered(liveAnalysis, dataAnalysisPanelHeight);
    snapshot.cellEditorPanelShowHeight = activePane ? activePane->cellEditorPanelOpenHeightValue()
                                                    : config.cellEditorPanelShowHeight;
    snapshot.consoleWindowSize = windowSizeOrRemembered(consoleWindowPointer, consoleWindowSize);
    snapshot.textEditorWindowSize
        = windowSizeOrRemembered(textEditorWindowPointer, textEditorWindowSize);
    snapshot.dataAnalysisWindowSize
        = windowSizeOrRemembered(fileAnalysisWindowPointer, fileAnalysisWindowSize);
}
