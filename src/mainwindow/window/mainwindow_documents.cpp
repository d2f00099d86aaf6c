#include "core/utilities_folders.h"
#include "mainwindow/mainwindow.h"
#include "mainwindow/window/changelogwindow.h"
#include "mainwindow/window/tutorialdata.h"
#include "mainwindow/window/tutorialwindow.h"
#include "table/view/tableview.h"

#include <QFileInfo>
#include <QTimer>
#include <QToolBar>

namespace {

constexpr int documentWindowSize = 600;

} // namespace

void MainWindow::showTutorial(bool show, bool leaveFile)
{
    const QString path = Utilities::tutorialDataFilePath();
    if (!show) {
        if (tutorialWindow) {
            TutorialWindow *closing = tutorialWindow;
            tutorialWindow = nullptr;
            // Its destruction is announced even with its signals blocked.
            disconnect(closing, &QObject::destroyed, this, nullptr);
            closing->blockSignals(true);
            closing->close();
        }
        if (!leaveFile) {
            if (TableView *table = findTableViewByFilePath(path))
                closeFile(table, false);
        }
        return;
    }
    if (!QFileInfo::exists(path))
        writeTutorialFakeDataFile();
    if (!leaveFile)
        openFile(path);
    if (!tutorialWindow) {
        tutorialWindow = new TutorialWindow(settings, this);
        connect(tutorialWindow, &TutorialWindow::restoreFileSignal, this,
                &MainWindow::onTutorialFileRestored);
        // The user closing the tutorial closes its table too; the window's own teardown
        // closes nothing.
        connect(tutorialWindow, &QObject::destroyed, this, [this] {
            // The guard still holds the dying window here; reading it would cast a destroyed
            // object, so it is cleared first.
            tutorialWindow.clear();
            if (!destroying)
                showTutorial(false, false);
        });
        tutorialWindow->resize(documentWindowSize, documentWindowSize);
    } else {
        // A window kept from an earlier request follows the current theme and language; a new
        // one loaded its document when it was made.
        tutorialWindow->loadDocument(settings.theme(), settings.language());
    }
    placeTutorialWindow();
    tutorialWindow->show();
    tutorialWindow->raise();
    tutorialWindow->activateWindow();
    // The window system may move a window while it first shows it.
    QTimer::singleShot(0, this, &MainWindow::placeTutorialWindow);
}

TutorialWindow *MainWindow::openTutorialWindow() const
{
    return tutorialWindow;
}

void MainWindow::placeTutorialWindow()
{
    if (!tutorialWindow)
        return;
    const int right = mapToGlobal(QPoint(width(), 0)).x() - 20;
    const int top = titleBar ? titleBar->mapToGlobal(QPoint(0, titleBar->height())).y() + 12
                             : mapToGlobal(QPoint(0, 0)).y() + 12;
    tutorialWindow->move(right - tutorialWindow->width(), top);
}

void MainWindow::onTutorialFileRestored()
{
    // Restoring discards whatever the steps did to the table, its sort too: the open table is
    // let go of, unasked, before the file is written and opened afresh, so it shows the file as
    // written and nothing waits to be saved over it.
    const QString path = Utilities::tutorialDataFilePath();
    TableView *open = findTableViewByFilePath(path);
    if (open && !removeTable(open, true))
        return;
    writeTutorialFakeDataFile();
    if (open)
        openFile(path);
}

void MainWindow::showChangelogWindow()
{
    auto *changelog = new ChangelogWindow(settings, this);
    changelog->setFixedSize(documentWindowSize, documentWindowSize);
    const QPoint origin = mapToGlobal(QPoint(0, 0));
    changelog->move(origin.x() + (width() - documentWindowSize) / 2,
                    origin.y() + (height() - documentWindowSize) / 2);
    changelog->show();
    changelog->activateWindow();
}
