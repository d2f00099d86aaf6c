/*
 * Carries out move, resize, maximise, minimise and menu requests on a frameless widget by way of
 * Qt. A press goes to startMove or startResize, which first ask the window system; only when it
 * declines do they record the start of a drag, which dragTo then applies and endDrag closes.
 * Maximising goes through setMaximized, which keeps the earlier geometry for the way back. Menu
 * choices are only reported through a signal; nothing here acts on them.
 */
#include "platform/framehost.h"

#include <QAction>
#include <QGuiApplication>
#include <QMenu>
#include <QScreen>
#include <QWidget>
#include <QWindow>

#include <algorithm>

FrameHost::FrameHost(QWidget *frameWindow)
    : QObject(frameWindow)
    , window(frameWindow)
{
    window->setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
    window->setMinimumSize(300, 50);
    menu = new QMenu(window);
    menu->setObjectName(QStringLiteral("frame_system_menu"));
    const std::pair<const char *, Command> entries[] = {
        { QT_TR_NOOP("Restore"), Command::Restore },
        { QT_TR_NOOP("Minimize"), Command::Minimize },
        { QT_TR_NOOP("Maximize"), Command::Maximize },
        { QT_TR_NOOP("Close"), Command::Close },
    };
    for (const auto &[text, command] : entries) {
        QAction *action = menu->addAction(tr(text));
        // A structured binding cannot be captured by a lambda before C++20, hence the plain copy.
        const Command chosen = command;
        connect(action, &QAction::triggered, this,
                [this, chosen] { Q_EMIT commandChosen(chosen); });
        // Puts the separator in front of Close, at index 3. showSystemMenu picks actions by index,
        // so a new entry or another order here has to be matched there.
        if (command == Command::Close)
            menu->insertSeparator(action);
    }
}

void FrameHost::show(bool maximised)
{
    window->show();
    setMaximized(maximised);
}

void FrameHost::move(int x, int y)
{
    window->move(x, y);
}

void FrameHost::resize(int width, int height, bool keepCentre)
{
    // Taken before the resize, since the old centre is lost afterwards. With left 100, width 400
    // and a new width of 300 the left edge becomes (100 + 100 + 400 - 300) / 2 = 150, and the
    // centre stays at 300. The new width is read back from the widget, as its minimum may have
    // raised it.
    const QRect before = window->frameGeometry();
    window->resize(width, height);
    if (keepCentre)
        window->move((before.left() + before.left() + before.width() - window->width()) / 2,
                     before.top());
}

QRect FrameHost::windowRect() const
{
    // The widget counts in logical pixels: at a ratio of 1.5 a width of 300 becomes 450.
    const qreal ratio = window->devicePixelRatioF();
    const QRect logical = window->frameGeometry();
    return QRect(qRound(logical.x() * ratio), qRound(logical.y() * ratio),
                 qRound(logical.width() * ratio), qRound(logical.height() * ratio));
}

QRect FrameHost::normalGeometry() const
{
    if (window->isMaximized() && restoreRect.isValid())
        return restoreRect;
    return window->normalGeometry();
}

bool FrameHost::isMaximized() const
{
    return window->isMaximized();
}

// The geometry is set as well as the state: a window manager does the same, and without one
// the state alone would change nothing on the screen.
void FrameHost::setMaximized(bool maximised)
{
    if (maximised == window->isMaximized())
        return;
    if (maximised) {
        // Has to be taken before the work area replaces the geometry.
        restoreRect = window->geometry();
        // The state last: setting a geometry takes a widget out of the maximised state.
        const QRect area = workArea();
        if (area.isValid())
            window->setGeometry(area);
        window->setWindowState(window->windowState() | Qt::WindowMaximized);
    } else {
        // Here the state goes first, so the saved rectangle is applied to a window already out of
        // it.
        window->setWindowState(window->windowState() & ~Qt::WindowMaximized);
        if (restoreRect.isValid())
            window->setGeometry(restoreRect);
    }
}

void FrameHost::toggleMaximized()
{
    setMaximized(!window->isMaximized());
}

void FrameHost::minimize()
{
    window->showMinimized();
}

void FrameHost::startMove(QPoint globalPress)
{
    QWindow *handle = window->windowHandle();
    if (handle && handle->startSystemMove())
        return;
    // A maximised window stays where it is unless a window manager takes it out of that state.
    if (window->isMaximized())
        return;
    dragging = true;
    dragEdges = {};
    dragStartGeometry = window->geometry();
    dragStartPoint = globalPress;
}

void FrameHost::startResize(Qt::Edges edges, QPoint globalPress)
{
    if (!edges)
        return;
    QWindow *handle = window->windowHandle();
    if (handle && handle->startSystemResize(edges))
        return;
    dragging = true;
    dragEdges = edges;
    dragStartGeometry = window->geometry();
    dragStartPoint = globalPress;
}

bool FrameHost::dragTo(QPoint globalPoint)
{
    if (!dragging)
        return false;
    // Measured from the start of the drag, not from the last call, so clamped or skipped moves
    // cause no drift.
    const QPoint shift = globalPoint - dragStartPoint;
    if (!dragEdges) {
        window->move(dragStartGeometry.topLeft() + shift);
        return true;
    }
    const QSize minimum = window->minimumSize();
    // QRect::right() is left + width - 1, hence the ones below. With left 100, right 499 and a
    // minimum width of 300, the left edge stops at 499 + 1 - 300 = 200 and the right edge at 100 +
    // 300 - 1 = 399; the opposite edge stays put.
    QRect rect = dragStartGeometry;
    if (dragEdges & Qt::LeftEdge)
        rect.setLeft(std::min(rect.left() + shift.x(), rect.right() + 1 - minimum.width()));
    if (dragEdges & Qt::RightEdge)
        rect.setRight(std::max(rect.right() + shift.x(), rect.left() + minimum.width() - 1));
    if (dragEdges & Qt::TopEdge)
        rect.setTop(std::min(rect.top() + shift.y(), rect.bottom() + 1 - minimum.height()));
    if (dragEdges & Qt::BottomEdge)
        rect.setBottom(std::max(rect.bottom() + shift.y(), rect.top() + minimum.height() - 1));
    window->setGeometry(rect);
    return true;
}

void FrameHost::endDrag()
{
    dragging = false;
}

void FrameHost::showSystemMenu(QPoint globalPoint)
{
    if (menu->isVisible())
        return;
    const bool maximised = window->isMaximized();
    const QList<QAction *> actions = menu->actions();
    // Restore, Minimize, Maximize, separator, Close.
    actions.at(0)->setEnabled(maximised);
    actions.at(2)->setEnabled(!maximised);
    menu->popup(globalPoint);
}

void FrameHost::setTitle(const QString &title)
{
    window->setWindowTitle(title);
}

QRect FrameHost::workArea() const
{
    QScreen *screen = window->screen();
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry() : QRect();
}

int FrameHost::dpi() const
{
    QScreen *screen = window->screen();
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    return screen ? qRound(screen->logicalDotsPerInch()) : 96;
}

void FrameHost::restorePlacement(const QRect &normalRect)
{
    window->setGeometry(normalRect);
}
