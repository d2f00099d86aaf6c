/*
 * Places the console, text editor and data analysis panels in the window's splitters or in windows
 * of their own, and sizes the side panels and title bar. A request first stores its show flag,
 * then calls the placement method, which reads the flag back, stops a running slide, moves the
 * panel and chooses between keeping, hiding and sliding it. A slide runs an animation whose values
 * reach the size slots, and these resize one splitter section at a time. The remembered sizes link
 * the steps: closing or undocking fills them, opening uses them.
 */
#include "mainwindow/mainwindow.h"

#include "find/findresultswidget.h"
#include "mainwindow/window/panelgeometry.h"
#include "panes/analysispanel/dataanalysispanelwidget.h"
#include "panes/analysispanel/fileanalysiswindow.h"
#include "panes/panecontainer.h"
#include "panes/panels/consolepanelwidget.h"
#include "panes/panels/consolewindow.h"
#include "panes/panels/utilitiespanelwidget.h"
#include "panes/paneview.h"
#include "panes/sidebar/sidebar.h"
#include "table/model/tablemodel.h"
#include "table/view/tableview.h"
#include "texteditor/texteditorpanelwidget.h"
#include "texteditor/texteditorwindow.h"
#include "ui/windowtitlebarcolor.h"

#include <QFileInfo>
#include <QLabel>
#include <QResizeEvent>
#include <QSplitter>
#include <QStackedWidget>
#include <QVariantAnimation>

#include <algorithm>

namespace {

// Treats each value other than SEPARATE as DOCKED, so the placement code has just two cases to
// handle.
PanelPlacementType dockedUnlessSeparate(PanelPlacementType placement)
{
    return placement == SEPARATE ? SEPARATE : DOCKED;
}

bool isRunning(const QVariantAnimation *animation)
{
    return animation && animation->state() == QAbstractAnimation::Running;
}

// An animation running towards an open panel keeps the handle above the panel shown.
bool isOpening(const QVariantAnimation *animation)
{
    // A closing slide ends at 0 and an opening one above it. At the first step of a slide from 0
    // to 200 the height is still 0, and this keeps the handle from vanishing.
    return isRunning(animation) && animation->endValue().toInt() > 0;
}

// Tells whether a slide was cut short. The panel then keeps the size and the limits of that
// moment, so callers must neither remember the size nor leave the limits as they are.
bool stopIfRunning(QVariantAnimation *animation)
{
    if (!isRunning(animation))
        return false;
    animation->stop();
    return true;
}

// The start of a console or text editor placement: its slide stopped, the placement stored
// when asked, and whether the panel is wanted at all.
struct PlacementStart
{
    PanelPlacementType placement = DOCKED;
    // The section may have any size between closed and open when this is set.
    bool interrupted = false;
    bool wanted = false;
};

PlacementStart startPlacement(Settings &settings, QVariantAnimation *animation,
                              PanelPlacementType requested, bool storeSetting,
                              SettingType placementSetting, SettingType showSetting)
{
    PlacementStart start;
    // Stopped first, so no later step of the slide resizes a panel that is being moved.
    start.interrupted = stopIfRunning(animation);
    start.placement = dockedUnlessSeparate(requested);
    if (storeSetting)
        settings.setValue(placementSetting, int(start.placement));
    // The flag is read here and not passed in, so whoever opens or closes the panel must store it
    // before asking for the placement.
    start.wanted = settings.boolValue(showSetting);
    return start;
}

// The section at index takes the size; the neighbouring section gives or takes the difference, so
// the rest of the splitter keeps its sizes.
void setSectionSize(QSplitter *splitter, int index, int neighbour, int size)
{
    // With sizes 600 and 200, setting the second to 0 gives 800 and 0. Asking for 900 would leave
    // the neighbour at -100, which is raised to 0. Both indexes must be valid, as they are not
    // checked here.
    QList<int> sizes = splitter->sizes();
    sizes[neighbour] = std::max(0, sizes[neighbour] + sizes[index] - size);
    sizes[index] = size;
    splitter->setSizes(sizes);
}

void setVerticalPolicy(QWidget *widget, QSizePolicy::Policy policy)
{
    widget->setSizePolicy(widget->sizePolicy().horizontalPolicy(), policy);
}

void setHorizontalPolicy(QWidget *widget, QSizePolicy::Policy policy)
{
    widget->setSizePolicy(policy, widget->sizePolicy().verticalPolicy());
}

// The docked panel's step once it stands in its splitter: normal sizes, hidden, or a slide,
// with its size (current) remembered first when it closes of its own accord.
template<typename Normal, typename Hide, typename Slide>
void runDockedStep(PanelGeometry::DockedStep step, bool interrupted, int current,
                   int &rememberedSize, const Normal &normal, const Hide &hide, const Slide &slide)
{
    // HideClosed resets the limits before hiding, so a slide that was cut short does not limit the
    // panel when it is next shown.
    switch (step) {
    case PanelGeometry::DockedStep::KeepOpen:
        normal();
        break;
    case PanelGeometry::DockedStep::HideClosed:
        normal();
        hide();
        break;
    case PanelGeometry::DockedStep::Close:
        // A panel of 200 stopped at 70 on its way must not be remembered as 70, or it would open
        // at 70 the next time.
        if (!interrupted)
            rememberedSize = current;
        // Closing and opening share the slide; the callable already knows its direction.
        [[fallthrough]];
    case PanelGeometry::DockedStep::Open:
        slide();
        break;
    }
}

} // namespace

bool MainWindow::stopAnimation(QVariantAnimation *animation)
{
    return stopIfRunning(animation);
}

int MainWindow::sectionSize(const QSplitter *splitter, const QWidget *widget)
{
    // QSplitter::indexOf takes a non-const widget although it changes nothing, hence the cast. A
    // widget outside the splitter gives 0, the same as a collapsed one, so callers that must tell
    // them apart use indexOf.
    const int index = splitter && widget ? splitter->indexOf(const_cast<QWidget *>(widget)) : -1;
    return index >= 0 ? splitter->sizes().value(index) : 0;
}

void MainWindow::runAnimation(QVariantAnimation *animation, int from, int to)
{
    // Stopped before the ends are changed, so a running slide does not jump between old and new
    // values. The end value set here is also what isOpening reads.
    animation->stop();
    animation->setStartValue(from);
    animation->setEndValue(to);
    animation->start();
}

// --- size slots driven by the animations ---

void MainWindow::setConsolePanelHeightSlot(const QVariant &value)
{
    const int height = value.toInt();
    const bool handle = height > 0 || isOpening(consolePanelAnimation);
    // The handle is shown before the section grows, and hidden only after the section has reached
    // 0.
    if (handle)
        setSplitterHandleVisible(mainVerticalSplitter, true);
    if (!mainVerticalSplitter || mainVerticalSplitter->count() < 2)
        return;
    // The content is section 0 and the console section 1; the content gives or takes the height.
    setSectionSize(mainVerticalSplitter, 1, 0, height);
    setSplitterHandleVisible(mainVerticalSplitter, handle);
}

void MainWindow::setDataAnalysisPanelHeightSlot(const QVariant &value)
{
    if (!analysisSplitter || !dataAnalysisStack || !horizontalSplitter)
        return;
    const bool handle = value.toInt() > 0 || isOpening(dataAnalysisPanelAnimation);
    if (handle)
        setSplitterHandleVisible(analysisSplitter, true);
    // Both positions are looked up, so the order of the two sections does not matter.
    const int content = analysisSplitter->indexOf(horizontalSplitter);
    const int stack = analysisSplitter->indexOf(dataAnalysisStack);
    if (content < 0 || stack < 0)
        return;
    const int height = std::max(value.toInt(), 0);
    // During a slide the maximum moves with the height and must be raised first, or the splitter
    // would hold the stack at the previous step. At a step of 120 the maximum becomes 120, then
    // the section does. Outside a slide the normal limits stay.
    if (isRunning(dataAnalysisPanelAnimation))
        dataAnalysisStack->setMaximumHeight(height);
    setSectionSize(analysisSplitter, stack, content, height);
    setSplitterHandleVisible(analysisSplitter, handle);
}

void MainWindow::setTextEditorPanelWidthSlot(const QVariant &value)
{
    if (!horizontalSplitter || !paneContainer || !textEditorPanel)
        return;
    const int centre = horizontalSplitter->indexOf(paneContainer);
    const int panel = horizontalSplitter->indexOf(textEditorPanel);
    if (centre < 0 || panel < 0)
        return;
    // Only the centre pays for the text editor's width, so the side bar and the utilities panel
    // keep theirs.
    const int width = std::max(value.toInt(), 0);
    if (isRunning(textEditorPanelAnimation))
        textEditorPanel->setMaximumWidth(width);
    setSectionSize(horizontalSplitter, panel, centre, width);
}

void MainWindow::setSidebarWidthSlot(const QVariant &value)
{
    if (!horizontalSplitter || horizontalSplitter->count() < 2)
        return;
    // Relies on the side bar being the first section, with its neighbour giving the room.
    setSectionSize(horizontalSplitter, 0, 1, value.toInt());
}

void MainWindow::setTabbarHeightSlot(const QVariant &value)
{
    for (PaneView *pane : paneViews()) {
        if (pane->tabBar())
            pane->setTabBarHeight(value.toInt());
    }
}

void MainWindow::setUtilitiesPanelWidthSlot(const QVariant &value)
{
    if (!utilitiesPanel || !horizontalSplitter)
        return;
    // The utilities panel must be the last section. With four sections, section 3 is sized and
    // section 1 pays, so a text editor between them keeps its width. Fewer than three sections
    // change nothing.
    const int last = horizontalSplitter->count() - 1;
    if (last > 1)
        setSectionSize(horizontalSplitter, last, 1, value.toInt());
}

// --- constraints ---

void MainWindow::setConsoleNormalConstraints()
{
    // Undoes the limits of a slide. A maximum left behind would keep the user from dragging the
    // console any higher.
    consolePanel->setMinimumHeight(0);
    consolePanel->setMaximumHeight(QWIDGETSIZE_MAX);
    setVerticalPolicy(consolePanel, QSizePolicy::Preferred);
}

void MainWindow::setTextEditorNormalConstraints()
{
    textEditorPanel->setMaximumWidth(QWIDGETSIZE_MAX);
    // Unlike the console, the text editor has a minimum when at rest, so a slide has to lift it
    // first.
    textEditorPanel->setMinimumWidth(PanelGeometry::textEditorMinimumWidth);
    setHorizontalPolicy(textEditorPanel, QSizePolicy::Preferred);
}

void MainWindow::setDataAnalysisNormalConstraints()
{
    dataAnalysisStack->setMaximumHeight(QWIDGETSIZE_MAX);
    dataAnalysisStack->setMinimumHeight(PanelGeometry::dataAnalysisMinimumHeight);
    setVerticalPolicy(dataAnalysisStack, QSizePolicy::Preferred);
}

void MainWindow::setDataAnalysisAnimatingConstraints(int maximumHeight)
{
    // The resting minimum would stop the slide short of 0, and the Ignored policy keeps the
    // stack's size hint from resisting it.
    dataAnalysisStack->setMinimumHeight(0);
    dataAnalysisStack->setMaximumHeight(maximumHeight);
    setVerticalPolicy(dataAnalysisStack, QSizePolicy::Ignored);
}

// --- the panels' own windows ---

PaneContainer *MainWindow::paneGrid() const
{
    return paneContainer;
}

ConsoleWindow *MainWindow::consoleWindow() const
{
    return consoleWindowPointer;
}

TextEditorWindow *MainWindow::textEditorWindow() const
{
    return textEditorWindowPointer;
}

FileAnalysisWindow *MainWindow::fileAnalysisWindow() const
{
    return fileAnalysisWindowPointer;
}

void MainWindow::presentNewPanelWindow(PanelHostWindow *window)
{
    window->setWindowFlag(Qt::Window, true);
    // Centres the window over this one: a main window at x 100 and 1200 wide puts an 800 wide
    // panel window at 300. The window must have its size before this call.
    window->move(mapToGlobalX(this) + (width() - window->width()) / 2,
                 mapToGlobalY(this) + (height() - window->height()) / 2);
    setWindowTitleBarColor(window, theme.color(QStringLiteral("Background1Color")));
}

void MainWindow::showPanelWindow(PanelHostWindow *window, bool wanted, QSize &rememberedSize)
{
    if (wanted) {
        window->show();
        window->activateWindow();
        window->raise();
        return;
    }
    // Measured before hiding, and only when visible, so hiding a hidden window again does not
    // replace the remembered size.
    if (window->isVisible())
        rememberedSize = window->size();
    window->hide();
}

void MainWindow::hostInPanelWindow(PanelHostWindow *window, QWidget *panel, bool resizeToRemembered,
                                   QSize &rememberedSize, const QString &title, bool wanted)
{
    // Callers ask for the remembered size only when the panel has just left the main window; a
    // panel already in its window keeps the size the user gave it.
    if (resizeToRemembered && rememberedSize.isValid())
        window->resize(rememberedSize);
    window->hostPanel(panel);
    window->setWindowTitle(title);
    showPanelWindow(window, wanted, rememberedSize);
}

void MainWindow::deletePanelWindows()
{
    // The window's own panels would otherwise be deleted twice: with their window and again
    // as the window's members.
    if (consoleWindowPointer && consoleWindowPointer->hostedPanel() == consolePanel)
        consolePanel = nullptr;
    if (textEditorWindowPointer && textEditorWindowPointer->hostedPanel() == textEditorPanel)
        textEditorPanel = nullptr;
    // The panel windows are created without a parent, so Qt does not delete them together with
    // this window. Deleting a null pointer does nothing, which covers windows that were never
    // opened.
    delete consoleWindowPointer.data();
    delete textEditorWindowPointer.data();
    delete fileAnalysisWindowPointer.data();
}

// Takes the panel back for docking and tells whether it really came from the window. The window is
// hidden in either case, but its size is remembered only if it held this panel.
bool MainWindow::takePanelFromWindow(PanelHostWindow *window, QWidget *panel, QSize &rememberedSize)
{
    if (!window)
        return false;
    const bool held = panel && window->hostedPanel() == panel;
    if (held) {
        rememberedSize = window->size();
        window->takePanel();
    }
    window->hide();
    return held;
}

// --- console ---

void MainWindow::slideConsolePanel(int from, bool open, bool animate)
{
    const int target = open ? PanelGeometry::consoleOpeningHeight(consolePanelHeight, height()) : 0;
    // Without an animation, or when none is wanted, the panel goes straight to its end size.
    if (animate && consolePanelAnimation) {
        consolePanel->setMinimumHeight(0);
        // The maximum must allow both ends of the slide: opening from 0 to 220 and closing from
        // 220 to 0 both need 220.
        consolePanel->setMaximumHeight(std::max(from, target));
        setVerticalPolicy(consolePanel, QSizePolicy::Ignored);
        consolePanel->show();
        setSplitterHandleVisible(mainVerticalSplitter, true);
        // Sets the section to the starting height before the first step, as showing the panel may
        // have given it another.
        setConsolePanelHeightSlot(from);
        runAnimation(consolePanelAnimation, from, target);
        return;
    }
    setConsoleNormalConstraints();
    if (open) {
        consolePanel->show();
        setSplitterHandleVisible(mainVerticalSplitter, true);
        setConsolePanelHeightSlot(target);
    } else {
        // The height goes back to the content before the panel is hidden.
        setConsolePanelHeightSlot(0);
        consolePanel->hide();
        setSplitterHandleVisible(mainVerticalSplitter, false);
    }
}

// Serves a change of place as well as opening and closing in place: closing passes the current
// placement after storing the show flag as false.
void MainWindow::setConsolePanelPlacement(PanelPlacementType requested, bool storeSetting,
                                          bool animate)
{
    if (!consolePanel)
        return;
    const auto [placement, interrupted, wanted]
        = startPlacement(settings, consolePanelAnimation, requested, storeSetting,
                         CONSOLE_PANEL_PLACEMENT, SHOW_CONSOLE_PANEL_SETTING);
    QSplitter *splitter = mainVerticalSplitter;
    if (placement == SEPARATE) {
        // Asked before the window takes the panel, since the answer also decides whether the
        // window gets its remembered size.
        const bool inSplitter = splitter->indexOf(consolePanel) >= 0;
        if (inSplitter) {
            // Measured before the section is set to 0, and left out if a slide was cut short.
            const int height = sectionSize(splitter, consolePanel);
            if (height > 0 && !interrupted)
                consolePanelHeight = height;
            setConsolePanelHeightSlot(0);
        }
        setSplitterHandleVisible(splitter, false);
        setConsoleNormalConstraints();
        // Created on first use and kept hidden afterwards, so its connections are made once.
        if (!consoleWindowPointer) {
            consoleWindowPointer = new ConsoleWindow(nullptr, nullptr);
            presentNewPanelWindow(consoleWindowPointer);
            connectConsoleWindow(consoleWindowPointer);
        }
        hostInPanelWindow(consoleWindowPointer, consolePanel, inSplitter, consoleWindowSize,
                          tr("Console"), wanted);
        consolePanel->setPanelPlacement(SEPARATE);
        return;
    }

    const bool fromWindow
        = takePanelFromWindow(consoleWindowPointer, consolePanel, consoleWindowSize);
    if (splitter->indexOf(consolePanel) < 0) {
        splitter->addWidget(consolePanel);
        // The content cannot be dragged away entirely, and with the only stretch factor it takes
        // the change when the window is resized, while the console keeps its height.
        splitter->setCollapsible(0, false);
        splitter->setStretchFactor(0, 1);
        splitter->setStretchFactor(splitter->indexOf(consolePanel), 0);
        consolePanel->setPanelPlacement(DOCKED);
    }
    const int current = sectionSize(splitter, consolePanel);
    // isHidden tells only whether the panel itself was hidden, so the choice is also right before
    // the main window is on screen. In C++17 a lambda cannot capture a structured binding by name,
    // which is why wanted is passed as open.
    runDockedStep(
        PanelGeometry::dockedStep(wanted, fromWindow, !consolePanel->isHidden(), current,
                                  interrupted),
        interrupted, current, consolePanelHeight, [this] { setConsoleNormalConstraints(); },
        [this, splitter] {
            consolePanel->hide();
            setSplitterHandleVisible(splitter, false);
        },
        [this, current, open = wanted, animate] { slideConsolePanel(current, open, animate); });
}

// --- text editor ---

void MainWindow::slideTextEditorPanel(int from, bool open, bool animate)
{
    const int target = open ? PanelGeometry::textEditorOpeningWidth(textEditorPanelWidth) : 0;
    if (animate && textEditorPanelAnimation) {
        // The resting minimum would stop the slide before it reached 0.
        textEditorPanel->setMinimumWidth(0);
        textEditorPanel->setMaximumWidth(std::max(from, target));
        setHorizontalPolicy(textEditorPanel, QSizePolicy::Ignored);
        textEditorPanel->show();
        setTextEditorPanelWidthSlot(from);
        runAnimation(textEditorPanelAnimation, from, target);
        return;
    }
    setTextEditorNormalConstraints();
    if (open) {
        textEditorPanel->show();
        setTextEditorPanelWidthSlot(target);
    } else {
        setTextEditorPanelWidthSlot(0);
        textEditorPanel->hide();
    }
}

void MainWindow::setTextEditorPanelPlacement(PanelPlacementType requested, bool storeSetting,
                                             bool animate)
{
    if (!textEditorPanel)
        return;
    const auto [placement, interrupted, wanted]
        = startPlacement(settings, textEditorPanelAnimation, requested, storeSetting,
                         TEXT_EDITOR_PANEL_PLACEMENT, SHOW_TEXT_EDITOR_PANEL_SETTING);
    QSplitter *splitter = horizontalSplitter;
    if (placement == SEPARATE) {
        const bool inSplitter = splitter->indexOf(textEditorPanel) >= 0;
        setTextEditorNormalConstraints();
        if (inSplitter) {
            const int width = sectionSize(splitter, textEditorPanel);
            if (width > 0)
                textEditorPanelWidth = width;
        }
        if (!textEditorWindowPointer) {
            textEditorWindowPointer = new TextEditorWindow(nullptr, nullptr);
            presentNewPanelWindow(textEditorWindowPointer);
            connectTextEditorWindow(textEditorWindowPointer);
        }
        hostInPanelWindow(textEditorWindowPointer, textEditorPanel, inSplitter,
                          textEditorWindowSize, tr("Text Editor"), wanted);
        textEditorPanel->setPanelPlacement(SEPARATE);
        return;
    }

    const bool fromWindow
        = takePanelFromWindow(textEditorWindowPointer, textEditorPanel, textEditorWindowSize);
    if (splitter->indexOf(textEditorPanel) < 0) {
        const int utilities = utilitiesPanel ? splitter->indexOf(utilitiesPanel) : -1;
        // Inserted before the utilities panel, which has to stay last because
        // setUtilitiesPanelWidthSlot sizes the last section. Without a utilities panel in the
        // splitter it goes to the end.
        splitter->insertWidget(utilities >= 0 ? utilities : splitter->count(), textEditorPanel);
        textEditorPanel->setPanelPlacement(DOCKED);
    }
    const int current = sectionSize(splitter, textEditorPanel);
    runDockedStep(
        PanelGeometry::dockedStep(wanted, fromWindow, !textEditorPanel->isHidden(), current,
                                  interrupted),
        interrupted, current, textEditorPanelWidth, [this] { setTextEditorNormalConstraints(); },
        [this] { textEditorPanel->hide(); },
        [this, current, open = wanted, animate] { slideTextEditorPanel(current, open, animate); });
}

// --- data analysis ---

void MainWindow::prepareDataAnalysisPanel(DataAnalysisPanelWidget *panel)
{
    panel->updateSettings(settings);
    connect(panel, &DataAnalysisPanelWidget::panelPlacementChangeRequested, this,
            &MainWindow::onDataAnalysisPanelPlacementRequested, Qt::UniqueConnection);
    // Drops whatever this window had connected to the signal before, so one close request is
    // handled once.
    disconnect(panel, &DataAnalysisPanelWidget::closeRequested, this, nullptr);
    connect(panel, &DataAnalysisPanelWidget::closeRequested, this,
            &MainWindow::onDataAnalysisPanelCloseRequested);
    const DataAnalysisOptions &options = dataAnalysisOptions;
    panel->setUseThousandsSeparators(options.useThousandsSeparators, false, false);
    panel->setPivotTableGrandTotal(options.pivotTableGrandTotal, false, false);
    panel->setHideColsWithNoData(options.hideColsWithNoData, false, false);
    panel->setExcludeEmptyCells(options.excludeEmptyCells, false, false);
    panel->setCurrentTab(analysisTabIndex);
}

void MainWindow::slideDataAnalysisStack(int from, bool animate)
{
    const int target = PanelGeometry::dataAnalysisOpeningHeight(
        dataAnalysisPanelHeight, analysisSplitter ? analysisSplitter->height() : 0);
    if (animate && dataAnalysisPanelAnimation) {
        // The limit starts at the current height, and setDataAnalysisPanelHeightSlot raises it
        // with each step.
        setDataAnalysisAnimatingConstraints(from);
        dataAnalysisStack->show();
        setSplitterHandleVisible(analysisSplitter, true);
        runAnimation(dataAnalysisPanelAnimation, from, target);
        return;
    }
    setDataAnalysisNormalConstraints();
    dataAnalysisStack->show();
    setSplitterHandleVisible(analysisSplitter, true);
    setDataAnalysisPanelHeightSlot(target);
}

void MainWindow::placeDataAnalysisPanelInWindow(DataAnalysisPanelWidget *panel, bool wanted)
{
    stopAnimation(dataAnalysisPanelAnimation);
    // Read before the panel leaves the stack: it decides whether the height is worth remembering
    // and whether the window gets its remembered size.
    const bool stackHeld = dataAnalysisStack && dataAnalysisStack->indexOf(panel) >= 0;
    if (dataAnalysisStack) {
        const int height = sectionSize(analysisSplitter, dataAnalysisStack);
        if (stackHeld && height > 0)
            dataAnalysisPanelHeight = height;
        setDataAnalysisNormalConstraints();
        setDataAnalysisPanelHeightSlot(0);
    }
    if (!fileAnalysisWindowPointer) {
        fileAnalysisWindowPointer = new FileAnalysisWindow(nullptr, nullptr);
        // Sized before it is presented, since centring uses the window's size.
        fileAnalysisWindowPointer->resize(800, 600);
        presentNewPanelWindow(fileAnalysisWindowPointer);
        connectFileAnalysisWindow(fileAnalysisWindowPointer);
    }
    FileAnalysisWindow *window = fileAnalysisWindowPointer;
    // Remembered before another panel is hosted, while the window still has the size the user
    // sees.
    if (window->isVisible())
        fileAnalysisWindowSize = window->size();
    if (window->dataAnalysisPanel() != panel) {
        if (stackHeld)
            dataAnalysisStack->removeWidget(panel);
        panel->setParent(nullptr);
    }
    // The window shows one panel at a time. If it holds the panel of table A when B becomes
    // active, A's panel goes back to the stack and counts as docked, so it is not lost.
    DataAnalysisPanelWidget *other = window->dataAnalysisPanel();
    if (other && other != panel) {
        window->takeDataAnalysisPanel();
        if (dataAnalysisStack)
            dataAnalysisStack->addWidget(other);
        other->setPanelPlacement(DOCKED);
    }
    if (dataAnalysisStack)
        dataAnalysisStack->hide();
    // The title names the file of the active table; one without a path is shown as untitled.
    const QString path = active ? active->tableModel()->filePath() : QString();
    const QString name = path.isEmpty() ? tr("untitled") : QFileInfo(path).fileName();
    hostInPanelWindow(window, panel, stackHeld, fileAnalysisWindowSize,
                      tr("File Analysis - %1").arg(name), wanted);
    panel->setPanelPlacement(SEPARATE);
}

void MainWindow::dockDataAnalysisPanel(DataAnalysisPanelWidget *panel, bool wanted, bool animate)
{
    // Must come before the stack takes the panel, while the window can still tell that it held it.
    const bool fromWindow
        = takePanelFromWindow(fileAnalysisWindowPointer, panel, fileAnalysisWindowSize);
    if (dataAnalysisStack) {
        if (dataAnalysisStack->indexOf(panel) < 0)
            dataAnalysisStack->addWidget(panel);
        // The stack holds the panels of several tables, so this one has to be brought to the front
        // even if it was added before.
        dataAnalysisStack->setCurrentWidget(panel);
        const bool interrupted = stopAnimation(dataAnalysisPanelAnimation);
        const int current = sectionSize(analysisSplitter, dataAnalysisStack);
        if (wanted) {
            // The stack slides only if it is not already open at rest. An open one keeps the
            // height the user dragged it to, so switching tables does not move it.
            if (fromWindow || dataAnalysisStack->isHidden() || current < 1 || interrupted)
                slideDataAnalysisStack(current, animate);
            else
                setDataAnalysisNormalConstraints();
        } else {
            setDataAnalysisNormalConstraints();
            setDataAnalysisPanelHeightSlot(0);
            dataAnalysisStack->hide();
        }
    }
    panel->setPanelPlacement(DOCKED);
}

// Shows the active table's panel where the settings say, or does nothing without an active table.
// Placement and show flag both come from the settings, so they must be stored before the call.
void MainWindow::setCurrentFileAnalysisWindow(bool animate)
{
    if (!active)
        return;
    active->ensureAnalysisPanel();
    DataAnalysisPanelWidget *panel = active->dataAnalysisPanel();
    if (!panel)
        return;
    prepareDataAnalysisPanel(panel);
    const bool wanted = settings.boolValue(SHOW_DATA_ANALYSIS_PANEL_SETTING);
    if (settings.panelPlacement(DATA_ANALYSIS_PANEL_PLACEMENT) == SEPARATE)
        placeDataAnalysisPanelInWindow(panel, wanted);
    else
        dockDataAnalysisPanel(panel, wanted, animate);
}

void MainWindow::setDataAnalysisPanelPlacement(PanelPlacementType placement, bool storeSetting)
{
    // The argument acts only through the stored setting, which the next call reads back. Without
    // an active table the choice is still stored and applies later.
    if (storeSetting)
        settings.setValue(DATA_ANALYSIS_PANEL_PLACEMENT, int(dockedUnlessSeparate(placement)));
    setCurrentFileAnalysisWindow(false);
}

// --- panel requests ---

void MainWindow::onConsolePanelCloseButtonClicked()
{
    // Stored first, because the placement call reads it to learn that the panel is to close.
    settings.setBoolValue(SHOW_CONSOLE_PANEL_SETTING, false);
    setConsolePanelPlacement(settings.panelPlacement(CONSOLE_PANEL_PLACEMENT), false, true);
}

// A placement chosen with the panel's own button, or a theme chosen in its prompt, is the
// user's: the application stores it in "Settings.csv" and passes it to its other windows, as
// a changed preference.
void MainWindow::shareUserSetting(SettingType settingId)
{
    const auto found = settings.settingsById.find(settingId);
    if (found == settings.settingsById.end() || !found->second)
        return;
    // Marked before the signal, which carries the setting itself, so receivers see it as chosen by
    // the user.
    found->second->userValueSet = true;
    Q_EMIT settingUpdatedSignal(*found->second);
}

void MainWindow::onConsolePanelPlacementRequested(PanelPlacementType placement)
{
    // Choosing a place also opens the panel, and the flag must be set before the placement reads
    // it. Sharing comes last, once the new placement is stored.
    settings.setBoolValue(SHOW_CONSOLE_PANEL_SETTING, true);
    setConsolePanelPlacement(placement, true, false);
    shareUserSetting(CONSOLE_PANEL_PLACEMENT);
}

void MainWindow::onTextEditorPanelPlacementRequested(PanelPlacementType placement)
{
    settings.setBoolValue(SHOW_TEXT_EDITOR_PANEL_SETTING, true);
    setTextEditorPanelPlacement(placement, true, false);
    shareUserSetting(TEXT_EDITOR_PANEL_PLACEMENT);
}

void MainWindow::onDataAnalysisPanelPlacementRequested(PanelPlacementType placement)
{
    // Set before the placement, which would otherwise keep the panel hidden in its new place.
    settings.setBoolValue(SHOW_DATA_ANALYSIS_PANEL_SETTING, true);
    setDataAnalysisPanelPlacement(placement, true);
    shareUserSetting(DATA_ANALYSIS_PANEL_PLACEMENT);
}

// Also while the window closes: the docked panel is part of it.
void MainWindow::onDataAnalysisPanelCloseRequested()
{
    settings.setBoolValue(SHOW_DATA_ANALYSIS_PANEL_SETTING, false);
    showDataAnalysisPanel(false, true);
}

// --- dragging the side panels ---

void MainWindow::onHorizontalSplitterMoved(int, int index)
{
    // QSplitter reports the handle in front of the section with the same index, so dragging the
    // text editor's left edge arrives with the text editor's index.
    QWidget *widget = horizontalSplitter ? horizontalSplitter->widget(index) : nullptr;
    if (!widget)
        return;
    const QList<int> sizes = horizontalSplitter->sizes();
    if (widget == textEditorPanel) {
        // A width in the middle of a slide is not the user's choice, so neither the width nor the
        // flag is taken from it.
        if (isRunning(textEditorPanelAnimation))
            return;
        const int width = sizes.value(index);
        // Dragging to 0 closes the panel but keeps the last open width: from 300 to 0 leaves 300
        // remembered and turns the flag off.
        if (width > 0)
            textEditorPanelWidth = width;
        if (settings.boolValue(SHOW_TEXT_EDITOR_PANEL_SETTING) != (width > 0))
            settings.setBoolValue(SHOW_TEXT_EDITOR_PANEL_SETTING, width > 0);
        return;
    }
    if (widget != utilitiesPanel)
        return;
    if (isRunning(utilitiesPanelAnimation)) {
        updateUtilitiesGeometry();
        return;
    }
    preserveTextEditorPanelWidth();
    // Read again, as the call above may have changed the sizes taken at the top.
    const int last = horizontalSplitter->sizes().value(horizontalSplitter->count() - 1);
    if (last != 0) {
        utilitiesPanel->show();
        utilitiesPanelWidth = last;
        // The drag has just opened the panel, so it is given the current table and its visible
        // page is filled. Later moves of the same drag find the flag set and skip this.
        if (!settings.boolValue(SHOW_UTILITIES_PANEL_SETTING)) {
            settings.setBoolValue(SHOW_UTILITIES_PANEL_SETTING, true);
            utilitiesPanel->setView(activePane ? activePane->currentTableView() : nullptr);
            const int page = utilitiesPanel->stack()->currentIndex();
            if (page == UtilitiesPanelWidget::FilterManagerPage)
                boundFilterManagerWidget();
            else if (page == UtilitiesPanelWidget::FilePropertiesPage)
                boundFilePropertiesWidget();
        }
    } else {
        settings.setBoolValue(SHOW_UTILITIES_PANEL_SETTING, false);
        utilitiesPanel->hide();
    }
    updateUtilitiesGeometry();
}

void MainWindow::preserveTextEditorPanelWidth()
{
    if (!horizontalSplitter || !paneContainer || !textEditorPanel)
        return;
    const int centre = horizontalSplitter->indexOf(paneContainer);
    const int panel = horizontalSplitter->indexOf(textEditorPanel);
    if (centre < 0 || panel < 0)
        return;
    QList<int> sizes = horizontalSplitter->sizes();
    // A closed or hidden text editor is left as it is, not opened by a drag of its neighbour.
    if (sizes[panel] <= 0 || !textEditorPanel->isVisible())
        return;
    const PanelGeometry::TextEditorSections kept
        = PanelGeometry::keptTextEditorSections(textEditorPanelWidth, sizes[panel], sizes[centre]);
    // Width passes only between the text editor and the centre; the other sections go back with
    // the sizes they had.
    sizes[panel] = kept.panel;
    sizes[centre] = kept.centre;
    horizontalSplitter->setSizes(sizes);
}

// --- side widths, resizing and the title bar ---

void MainWindow::setSidePanelWidths(int sideBarWidthValue, int textEditorWidth, int utilitiesWidth)
{
    if (!horizontalSplitter)
        return;
    const int available = horizontalSplitter->contentsRect().width();
    if (utilitiesPanel)
        utilitiesWidth = PanelGeometry::raisedUtilitiesWidth(
            utilitiesWidth, utilitiesPanel->minimumWidth(), available);
    // One entry per section in splitter order, because setSizes matches sizes to sections by
    // position. The centre is marked by kind and gets no width of its own here.
    QList<PanelGeometry::SideEntry> entries;
    for (int i = 0; i < horizontalSplitter->count(); ++i) {
        const QWidget *widget = horizontalSplitter->widget(i);
        PanelGeometry::SideEntry entry;
        // Handle i stands in front of section i, and the one at index 0 is always hidden, so
        // whether it shows is noted for each section.
        entry.handleShown = !horizontalSplitter->handle(i)->isHidden();
        if (widget == paneContainer)
            entry.kind = PanelGeometry::SideEntry::Centre;
        else if (widget == sideBar)
            entry.width = sideBarWidthValue;
        else if (widget == textEditorPanel)
            entry.width = textEditorWidth;
        else if (widget == utilitiesPanel)
            entry.width = utilitiesWidth;
        entries.append(entry);
    }
    horizontalSplitter->setSizes(
        PanelGeometry::shareSideWidths(entries, available, horizontalSplitter->handleWidth()));
}

// Works out the widths again from the flags and the remembered sizes. A closed panel or a text
// editor in its own window counts as 0, while its remembered width stays for the next opening.
void MainWindow::restoreSidePanelWidths()
{
    const int side = settings.boolValue(SHOW_SIDE_BAR_SETTING) ? sideBarWidth : 0;
    const bool editorDocked = settings.panelPlacement(TEXT_EDITOR_PANEL_PLACEMENT) != SEPARATE;
    const int editor = settings.boolValue(SHOW_TEXT_EDITOR_PANEL_SETTING) && editorDocked
        ? textEditorPanelWidth
        : 0;
    const int utilities
        = settings.boolValue(SHOW_UTILITIES_PANEL_SETTING) ? utilitiesPanelWidth : 0;
    if (utilities > 0)
        boundFilePropertiesWidget();
    setSidePanelWidths(side, editor, utilities);
}

void MainWindow::resizeEvent(QResizeEvent *event)
{
    QMainWindow::resizeEvent(event);
    if (paneContainer) {
        FindResultsWidget *results = paneContainer->findResultsWidget();
        // The results have a fixed height, which does not follow the window by itself, so it is
        // worked out again from the container's new height.
        if (results && results->isVisible())
            results->setFixedHeight(PanelGeometry::findResultsHeight(paneContainer->height()));
    }
    fitTitleBar(event->size().width());
    fitStatusLabels();
}

void MainWindow::fitTitleBar(int windowWidth)
{
    if (!titleLabel || !menuBarContainer)
        return;
    // A negative width stands for the window's present one: -1 in a window 1000 wide is fitted to
    // 1000.
    const int width = windowWidth < 0 ? this->width() : windowWidth;
    // The width the title text needs, as the title's own update measures it.
    const int textWidth = titleLabel->sizeHint().width() + 5;
    const PanelGeometry::TitleBarWidths fitted
        = PanelGeometry::fitTitleBar(width, textWidth, menuAreaWidth, 0, menuBarContainer->x());
    // Both widths come from one calculation and are set together, so the label and the menu area
    // are fitted to the same window width.
    titleLabel->setFixedWidth(fitted.label);
    menuBarContainer->setFixedWidth(fitted.menuArea);
}
