#include "mainwindow/mainwindow.h"

#include "launcher/launcher.h"
#include "panes/paneview.h"
#include "table/model/tablemodel.h"
#include "table/view/tableview.h"

#include <QPointer>
#include <QScrollBar>

#include <memory>

void MainWindow::restoreScrollPositionOnCancel(Launcher *launcher, TableView *view)
{
    if (!launcher || !view)
        return;
    const int horizontal = view->horizontalScrollBar()->value();
    const int vertical = view->verticalScrollBar()->value();
    auto answered = std::make_shared<bool>(false);
    connect(launcher, &Launcher::launcherResponseSignal, view, [answered] { *answered = true; });
    QPointer<TableView> target(view);
    connect(launcher, &Launcher::launcherClosedSignal, view, [answered, target, horizontal,
                                                             vertical] {
        if (*answered || !target)
            return;
        target->horizontalScrollBar()->setValue(horizontal);
        target->verticalScrollBar()->setValue(vertical);
    });
}

namespace {

// The steps every one-cell prompt shares: question, examples, scroll restore, feedback.
Launcher *cellPrompt(MainWindow &window, const Settings &settings, const QString &question,
                     const QString &description)
{
    auto *launcher = new Launcher(settings.clone());
    launcher->setPromptText(question);
    launcher->setPromptDescription(description);
    window.restoreScrollPositionOnCancel(launcher, window.activeTable());
    launcher->setUseEntryFeedback();
    launcher->reapplyHeight();
    return launcher;
}

} // namespace

void MainWindow::onGoToCellPrompt()
{
    Launcher *launcher
        = cellPrompt(*this, settings, tr("Go to Cell:"), getCellInputInstructions());
    connect(launcher, &Launcher::launcherResponseSignal, this,
            &MainWindow::onGoToCellPromptResponseReceived);
    connect(launcher, &Launcher::promptEditedSignal, this,
            &MainWindow::highlightRangeFromUserResponse);
    presentLauncher(launcher);
    highlightRangeFromUserResponse(QString());
}

void MainWindow::onSelectFromMainCellToPrompt()
{
    Launcher *launcher
        = cellPrompt(*this, settings, tr("Select to Cell:"), getCellInputInstructions());
    connect(launcher, &Launcher::launcherResponseSignal, this,
            &MainWindow::onSelectFromMainCellToPromptReceived);
    connect(launcher, &Launcher::promptEditedSignal, this,
            &MainWindow::highlightFromMainCellToUserResponse);
    presentLauncher(launcher);
    highlightFromMainCellToUserResponse(QString());
}

bool MainWindow::onSelectFromMainCellToPromptReceived(QString response)
{
    if (PaneView *pane = activePaneView())
        pane->clearPrevOptionList();
    TableView *view = activeTable();
    int row = -1;
    int col = -1;
    QString feedback;
    QString error;
    const bool ok
        = parseLauncherSingleCellInput(response.trimmed(), view, row, col, feedback, error);
    if (!view)
        return false;
    view->clearHighlights();
    if (!ok)
        return false;
    view->selectFromMainCellTo(row, col);
    view->enforceTableSize();
    view->scrollToMainCell(true, true);
    return true;
}
