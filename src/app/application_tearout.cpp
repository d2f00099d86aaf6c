/*
 * Moves a table into a new window of its own and places that window so that its tab lies under the
 * drop point. The window is first shown off screen to get a real layout, the distance from tab to
 * pointer is measured there, and the shifted frame is then fitted to a screen. If the table was
 * the only one in its source window, the source is closed afterwards.
 */
#include "app/application.h"

#include "mainwindow/mainwindow.h"
#include "panes/paneview.h"
#include "panes/tabs/tabbar.h"
#include "platform/platformwindow.h"
#include "table/view/tableview.h"
#include "ui/mainwindowwrapper.h"

#include <QGuiApplication>
#include <QScreen>
#include <QToolBar>

namespace {

// Far outside every screen, so the new window lays itself out unseen.
constexpr int parkingMargin = 64;
const QPoint parkingFallback(-10000, -10000);

} // namespace

// Fits rect into the available area of one screen: the one under position, else the one under the
// centre of rect, else the first in the list. An invalid rect, an empty list or an invalid area
// gives rect back unchanged.
QRect Application::clampToScreen(const QRect &rect, QPoint position,
                                 const QList<ScreenArea> &screens)
{
    if (!rect.isValid() || screens.isEmpty())
        return rect;
    const auto screenAt = [&screens](QPoint point) -> const ScreenArea * {
        for (const ScreenArea &screen : screens) {
            if (screen.geometry.contains(point))
                return &screen;
        }
        return nullptr;
    };
    const ScreenArea *screen = screenAt(position);
    if (!screen)
        screen = screenAt(rect.center());
    if (!screen)
        screen = &screens.constFirst();
    const QRect area = screen->available;
    if (!area.isValid())
        return rect;
    // A window partly below the screen's edge cannot be grabbed or resized there: all of it
    // stays on the screen.
    const QSize size = rect.size().boundedTo(area.size());
    // QRect::right() is left + width - 1, hence the + 1. On an area 1920 wide from 0, a window 800
    // wide at 1500 gets the upper bound 1919 + 1 - 800 = 1120 and moves there. The bounded size
    // keeps that bound from falling below the lower one, which std::clamp requires.
    const int x = std::clamp(rect.left(), area.left(), area.right() + 1 - size.width());
    const int y = std::clamp(rect.top(), area.top(), area.bottom() + 1 - size.height());
    return QRect(QPoint(x, y), size);
}

QList<Application::ScreenArea> Application::screenAreas()
{
    QList<ScreenArea> areas;
    // The primary screen goes first because clampToScreen falls back to the first entry.
    if (QScreen *primary = QGuiApplication::primaryScreen())
        areas.append({ primary->geometry(), primary->availableGeometry() });
    for (QScreen *screen : QGuiApplication::screens()) {
        if (screen != QGuiApplication::primaryScreen())
            areas.append({ screen->geometry(), screen->availableGeometry() });
    }
    return areas;
}

void Application::addMainWindowWithTable(TableView *view, QPoint globalPosition, QPoint hotSpot)
{
    // The source is known only as the signal's sender; without a MainWindow as sender the call
    // does nothing.
    addMainWindowWithTable(qobject_cast<MainWindow *>(sender()), view, globalPosition, hotSpot);
}

MainWindow *Application::addMainWindowWithTable(MainWindow *source, TableView *view,
                                                QPoint globalPosition, QPoint hotSpot)
{
    if (!source || !view)
        return nullptr;
    // Counted before the move, which may change it; the closing of the source below depends on the
    // old count.
    const int tableCount = source->openTableCount();
    MainWindow *window = createMainWindow(QStringList(), false, source);
    if (!source->moveTableToWindow(view, window, nullptr, true, tableCount != 1)) {
        closeMainWindowLater(window);
        return nullptr;
    }
    MainWindowWrapper *frame = nullptr;
    for (const QPointer<MainWindowWrapper> &each : std::as_const(wrappers)) {
        if (each && windowOf(each) == window)
            frame = each;
    }
    if (frame) {
        QRect everything;
        for (const ScreenArea &screen : screenAreas())
            everything = everything.united(screen.geometry);
        // For a single 1920x1080 screen at the origin this is (1919, 1079) + (64, 64) = (1983,
        // 1143).
        frame->move(everything.isValid()
                        ? everything.bottomRight() + QPoint(parkingMargin, parkingMargin)
                        : parkingFallback);
        frame->showWindow(false);
        // Lets the layout settle before the tab is measured; user input is held back until later
        // so that it cannot act on a half-placed window.
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        PaneView *pane = window->activePaneView();
        const QPoint tabPoint = pane ? pane->tabBar()->mapCurrentTabPointToGlobal(hotSpot)
                                     : globalPosition;
        // With the pointer at (500, 300) and the tab point at (2100, 1170) the frame moves by
        // (-1600, -870). Without a pane the shift is zero and clampToScreen alone brings the frame
        // back.
        const QPoint shift = globalPosition - tabPoint;
        const QRect placed = clampToScreen(frame->frameGeometry().translated(shift),
                                           globalPosition, screenAreas());
        // placed includes the window frame but resize() does not, so only the difference is taken
        // off: a frame 640 high cut to 500 makes a content height of 600 into 460.
        if (placed.size() != frame->frameGeometry().size())
            frame->resize(frame->size() - (frame->frameGeometry().size() - placed.size()));
        frame->moveWindow(placed.x(), placed.y());
    }
    // The source may be the sender of the signal now being handled, so its close waits for a later
    // turn of the event loop.
    if (tableCount == 1)
        closeMainWindowLater(source);
    PlatformWindow::forceForeground(frame ? static_cast<QWidget *>(frame) : window);
    if (PaneView *pane = window->activePaneView(); pane && pane->currentTableView())
        pane->currentTableView()->setFocus(Qt::OtherFocusReason);
    return window;
}
