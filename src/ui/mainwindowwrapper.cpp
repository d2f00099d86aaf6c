/*
 * Hosts the window a factory makes inside a top-level widget and gives it the behaviour of a
 * system frame. An application-wide event filter sees the input of the inner widgets, hitTest
 * sorts a left press into caption, resize band or client area, and the FrameHost carries out the
 * move or resize. State travels the other way: showWindow and changeEvent call slots of the inner
 * widget by name. The close button, the system menu, a double-click on the icon and closeEvent all
 * share requestClose, whose flags closing and closed also silence other methods.
 */
#include "ui/mainwindowwrapper.h"

#include "platform/framehost.h"
#include "ui/framedwindowinterface.h"
#include "ui/framegeometry.h"
#include "ui/titlebarbutton.h"

#include <QApplication>
#include <QCloseEvent>
#include <QContextMenuEvent>
#include <QEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// Side panel widths: once the shown frame has been laid out at its size, the window puts its
// remembered side widths back. Only once: later resizes keep the widths the user dragged to.
class SidePanelWidthRestorer : public QObject
{
public:
    explicit SidePanelWidthRestorer(MainWindowWrapper *frame)
        : QObject(frame)
    {
        frame->installEventFilter(this);
    }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // The zero timer fires after the current event has been handled, when the layout has taken
        // the new size.
        const QEvent::Type type = event->type();
        // Compared as the parent object: the frame's own type is gone while its base destructor
        // still sends events.
        if (watched == parent() && pending
            && (type == QEvent::Resize || type == QEvent::WindowStateChange))
            QTimer::singleShot(0, this, [this] { restore(); });
        return false;
    }

private:
    void restore()
    {
        // Only a timer of this child calls here, so the frame is whole.
        auto *frame = static_cast<MainWindowWrapper *>(parent());
        FramedWindowInterface *window = frame->framedWindow();
        // Several resizes in one turn queue several timers; once one has cleared pending, the rest
        // stop here.
        if (!pending || !window)
            return;
        window->restoreSidePanelWidths();
        // On a frame still hidden the widths are applied, but pending stays set, so the next
        // resize applies them again.
        if (frame->isVisible())
            pending = false;
    }

    bool pending = true;
};

} // namespace

// The host and the layout are created first because other methods use them without a null check.
// If the factory is empty or yields no widget, the constructor stops early: no signals are
// connected and no filters are installed.
MainWindowWrapper::MainWindowWrapper(const WindowFactory &makeWindow, QWidget *parent)
    : QWidget(parent, Qt::Window)
{
    host = new FrameHost(this);
    connect(host, &FrameHost::commandChosen, this, [this](FrameHost::Command command) {
        switch (command) {
        case FrameHost::Command::Restore:
        // Both commands toggle, so the present state decides the direction.
        case FrameHost::Command::Maximize:
            onMaximizeButtonClicked();
            break;
        case FrameHost::Command::Minimize:
            onMinimizeButtonClicked();
            break;
        case FrameHost::Command::Close:
            requestClose();
            break;
        }
    });
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    window = makeWindow ? makeWindow() : nullptr;
    QWidget *widget = framedWidget();
    if (!widget)
        return;
    // The window's close flow runs through this frame; the frame owns the window.
    widget->setAttribute(Qt::WA_DeleteOnClose, false);
    // Clears the window type and any frame hints, so that the widget is embedded as a plain child.
    widget->setWindowFlags(Qt::Widget);
    // Read before the layout can resize the widget, because the frame takes over this size.
    const QSize size = widget->size();
    layout->addWidget(widget);
    resize(size);
    syncMargins();
    setWindowTitle(widget->windowTitle());
    // The widget is known here only as a QWidget, so its signals are matched by name at run time.
    // A renamed signal still compiles, but the connection fails with just a warning.
    connect(widget, SIGNAL(setWindowTitleSignal(QString)), this, SLOT(setWindowTitle(QString)));
    connect(widget, SIGNAL(minimizeButtonClickedSignal()), this, SLOT(onMinimizeButtonClicked()));
    connect(widget, SIGNAL(maximizeButtonClickedSignal()), this, SLOT(onMaximizeButtonClicked()));
    connect(widget, SIGNAL(closeButtonClickedSignal()), this, SLOT(onCloseButtonClicked()));
    // updateCaptionButtonHover relies on this order. A button that is not found still adds a null
    // entry, so the positions of the others do not shift.
    for (const char *name : { "minimize_button", "maximize_button", "close_button" })
        captionButtons.append(qobject_cast<TitleBarButton *>(titleBarPart(name)));
    // The whole application: Alt+Space and presses reach the frame from whichever of the
    // window's widgets has them.
    qApp->installEventFilter(this);
    new SidePanelWidthRestorer(this);
}

MainWindowWrapper::~MainWindowWrapper()
{
    // Events sent while the members are being destroyed would otherwise still reach eventFilter,
    // which reads them.
    qApp->removeEventFilter(this);
}

QWidget *MainWindowWrapper::framedWidget() const
{
    return window ? window->framedWidget() : nullptr;
}

QWidget *MainWindowWrapper::titleBarPart(const char *name) const
{
    QWidget *widget = framedWidget();
    // Searches all descendants by object name on each call, so the result is null when no widget
    // has that name.
    return widget ? widget->findChild<QWidget *>(QString::fromLatin1(name)) : nullptr;
}

void MainWindowWrapper::syncMargins()
{
    // The strip the right margin leaves free is the right resize band.
    layout()->setContentsMargins(0, 0, isMaximized() ? 0 : 3, 0);
}

void MainWindowWrapper::showWindow(bool maximised)
{
    host->show(maximised);
    // The state is read after the host has shown the window, so the margins and the inner widget
    // follow the actual state and not the requested one.
    syncMargins();
    if (QWidget *widget = framedWidget())
        QMetaObject::invokeMethod(widget, "setMaximized", Qt::DirectConnection,
                                  Q_ARG(bool, isMaximized()));
}

void MainWindowWrapper::moveWindow(int x, int y)
{
    host->move(x, y);
}

void MainWindowWrapper::resizeWindow(int width, int height, bool keepCentre)
{
    host->resize(width, height, keepCentre);
}

QRect MainWindowWrapper::windowRect() const
{
    return host->windowRect();
}

// Hides the window outside the close flow: closeFramedWindow is not asked and
// mainWindowClosedSignal is not emitted. The filter goes first, so the events of hiding no longer
// pass through it.
void MainWindowWrapper::hideForRemoval()
{
    qApp->removeEventFilter(this);
    if (window) {
        window->releaseWatchers();
        if (QWidget *widget = framedWidget())
            widget->hide();
    }
    hide();
}

// Returns false only when the inner window refuses to close; the frame is then as it was before
// and can be asked again.
bool MainWindowWrapper::requestClose()
{
    // closing stays set after a success, so this answers later calls as well as nested ones made
    // while closeFramedWindow runs, and the flow does not run twice.
    if (closing)
        return true;
    closing = true;
    QWidget *widget = framedWidget();
    const bool deleteOnClose = widget && widget->testAttribute(Qt::WA_DeleteOnClose);
    // Keeps the inner widget from being deleted by its own close while the frame still uses it. A
    // refusal puts the old value back.
    if (widget)
        widget->setAttribute(Qt::WA_DeleteOnClose, false);
    if (window && !window->closeFramedWindow()) {
        if (widget)
            widget->setAttribute(Qt::WA_DeleteOnClose, deleteOnClose);
        closing = false;
        return false;
    }
    // Set before hiding and signalling, so that changeEvent and the signal's receivers already
    // find the window closed.
    closed = true;
    hide();
    Q_EMIT mainWindowClosedSignal();
    return true;
}

int MainWindowWrapper::hitTest(QPoint screenPoint) const
{
    // Once closing has begun, each point counts as client area, so presses no longer move or
    // resize the frame.
    if (closing || !window)
        return FrameGeometry::Client;
    const qreal ratio = devicePixelRatioF();
    // The native rectangle is compared in screen pixels, while the title bar is laid out in
    // logical ones. At ratio 1.5 the point (300, 30) becomes (200, 20) for the caption test.
    const QPoint logical = FrameGeometry::mapToLogical(screenPoint, ratio);
    return FrameGeometry::hitTest(windowRect(), ratio, screenPoint, isMaximized(),
                                  isCaptionPoint(mapFromGlobal(logical)));
}

bool MainWindowWrapper::isInTitleBar(QPoint point) const
{
    QWidget *bar = titleBarPart("title_bar");
    // The bar may be nested several levels deep, so its rectangle is first mapped into the frame's
    // coordinates, which point must use too.
    return bar && bar->isVisible()
        && QRect(bar->mapTo(this, QPoint(0, 0)), bar->size()).contains(point);
}

bool MainWindowWrapper::isOnTitleBarControl(QPoint point) const
{
    for (const char *name : { "title_icon_label", "menu_bar_container", "minimize_button",
                              "maximize_button", "close_button" }) {
        QWidget *control = titleBarPart(name);
        // A hidden control claims no space, so its area counts as caption.
        if (control && control->isVisible()
            && QRect(control->mapTo(this, QPoint(0, 0)), control->size()).contains(point))
            return true;
    }
    return false;
}

bool MainWindowWrapper::isCaptionPoint(QPoint point) const
{
    return isInTitleBar(point) && !isOnTitleBarControl(point);
}

void MainWindowWrapper::updateCaptionButtonHover(QPoint globalPoint)
{
    QWidget *widget = framedWidget();
    if (!widget)
        return;
    const QPoint at = widget->mapFromGlobal(globalPoint);
    // Each test runs only if the ones before failed, so at most one of the three is true.
    const bool minimise = window->isOnMinimizeButton(at.x(), at.y());
    const bool maximise = !minimise && window->isOnMaximizeButton(at.x(), at.y());
    const bool close = !minimise && !maximise && window->isOnCloseButton(at.x(), at.y());
    if (!minimise && !maximise && !close) {
        // Most moves are far from the buttons; only a change is worth their repaint.
        const bool anyHovered = std::any_of(
            captionButtons.cbegin(), captionButtons.cend(),
            [](const QPointer<TitleBarButton> &button) { return button && button->hovered; });
        if (anyHovered || captionButtons.isEmpty())
            window->clearTitleBarButtonHover();
        return;
    }
    // Same order as captionButtons. All entries are written in one pass, so moving from one button
    // to the next also clears the first.
    const bool hovered[] = { minimise, maximise, close };
    for (qsizetype i = 0; i < captionButtons.size(); ++i) {
        // The pointer is null for a button that was not found or has since been destroyed.
        if (TitleBarButton *button = captionButtons.at(i)) {
            button->hovered = hovered[i];
            button->update();
        }
    }
}

void MainWindowWrapper::showSystemMenu(QPoint globalPoint)
{
    host->showSystemMenu(globalPoint);
}

void MainWindowWrapper::onMaximizeButtonClicked()
{
    host->toggleMaximized();
}

void MainWindowWrapper::onMinimizeButtonClicked()
{
    host->minimize();
}

void MainWindowWrapper::onCloseButtonClicked()
{
    requestClose();
}

// Here the frame is itself the window system's window, so a close it is sent stands for the
// user's close of the window and runs the same flow as the close button.
void MainWindowWrapper::closeEvent(QCloseEvent *event)
{
    // After a finished close the event is simply accepted. A close that arrives during the flow is
    // accepted too, since requestClose then returns true.
    if (closed || requestClose())
        event->accept();
    else
        event->ignore();
}

void MainWindowWrapper::leaveEvent(QEvent *event)
{
    QWidget::leaveEvent(event);
    // Once the pointer is outside, no further move would clear a highlighted button.
    if (window)
        window->clearTitleBarButtonHover();
}

bool MainWindowWrapper::eventFilter(QObject *watched, QEvent *event)
{
    // The filter is installed on the application, so it also sees objects that are not widgets;
    // this check makes the cast below valid.
    if (!watched->isWidgetType() || !window)
        return false;
    auto *widget = static_cast<QWidget *>(watched);
    const Qt::WindowType type = widget->window()->windowType();
    if (type == Qt::Popup || type == Qt::Tool || type == Qt::ToolTip || type == Qt::SplashScreen)
        return false;
    // Dialogs and other top-level windows keep their events. It also guarantees that the frame is
    // an ancestor of the widget or the widget itself, as mapTo(this) requires.
    if (widget->window() != this)
        return false;
    return handleOwnWidgetEvent(widget, event);
}

// Returns true to consume the event, so that the widget under the pointer does not get it, and
// false to let it through.
bool MainWindowWrapper::handleOwnWidgetEvent(QWidget *widget, QEvent *event)
{
    switch (event->type()) {
    case QEvent::MouseButtonDblClick: {
        auto *mouse = static_cast<QMouseEvent *>(event);
        if (mouse->button() != Qt::LeftButton)
            return false;
        const QPoint at = widget->mapTo(this, mouse->position().toPoint());
        if (widget == titleBarPart("title_icon_label")) {
            // Deferred so that the close runs after the double-click has been delivered, not in
            // the middle of it.
            QTimer::singleShot(0, this, [this] { requestClose(); });
            return true;
        }
        if (isCaptionPoint(at)) {
            // Otherwise a move with the button still held could start dragging the window that was
            // just toggled.
            captionPressPending = false;
            onMaximizeButtonClicked();
            return true;
        }
        return false;
    }
    case QEvent::MouseButtonPress: {
        auto *mouse = static_cast<QMouseEvent *>(event);
        const QPoint global = mouse->globalPosition().toPoint();
        const QPoint at = widget->mapTo(this, mouse->position().toPoint());
        // Tests the whole title bar, so a right press on one of its controls opens the menu as
        // well.
        if (mouse->button() == Qt::RightButton && isInTitleBar(at)) {
            showSystemMenu(global);
            return true;
        }
        if (mouse->button() != Qt::LeftButton)
            return false;
        const qreal ratio = devicePixelRatioF();
        // Qt reports logical positions, but hitTest takes screen pixels: at ratio 1.5, (200, 20)
        // is passed as (300, 30).
        const int code = hitTest(QPoint(qRound(global.x() * ratio), qRound(global.y() * ratio)));
        if (code == FrameGeometry::Client)
            return false;
        if (code == FrameGeometry::Caption) {
            // The move starts once the pointer travels, so a second click of a double-click
            // still reaches the frame.
            captionPressPending = true;
            captionPressAt = global;
            Q_EMIT captionPressedSignal();
        } else {
            // Neither client nor caption is left here, so the code is a resize band and edgesFor
            // gives at least one edge.
            host->startResize(FrameGeometry::edgesFor(code), global);
        }
        return true;
    }
    case QEvent::MouseMove: {
        auto *mouse = static_cast<QMouseEvent *>(event);
        const QPoint global = mouse->globalPosition().toPoint();
        // A drag already under way has first claim on the move, before the hover update.
        if (host->dragTo(global))
            return true;
        // The distance is the sum of both axes: with a start distance of 10, going 6 right and 4
        // down is enough.
        if (captionPressPending && (mouse->buttons() & Qt::LeftButton)
            && (global - captionPressAt).manhattanLength() >= QApplication::startDragDistance()) {
            captionPressPending = false;
            // The host gets the press point first and the present one next, so it also learns of
            // the travel before the threshold.
            host->startMove(captionPressAt);
            host->dragTo(global);
            return true;
        }
        updateCaptionButtonHover(global);
        return false;
    }
    case QEvent::MouseButtonRelease:
        // A release of any button drops the waiting press and ends the drag, yet the widget still
        // receives it.
        captionPressPending = false;
        host->endDrag();
        return false;
    case QEvent::ContextMenu: {
        auto *menu = static_cast<QContextMenuEvent *>(event);
        // A menu asked for from the keyboard passes through to the widget.
        if (menu->reason() == QContextMenuEvent::Mouse
            && isInTitleBar(widget->mapTo(this, menu->pos()))) {
            showSystemMenu(menu->globalPos());
            return true;
        }
        return false;
    }
    case QEvent::KeyPress: {
        auto *key = static_cast<QKeyEvent *>(event);
        // The modifiers must be exactly Alt; Alt+Shift+Space is left to the widgets.
        if (key->key() != Qt::Key_Space || key->modifiers() != Qt::AltModifier)
            return false;
        // A held key repeats; the menu opens once.
        if (!key->isAutoRepeat())
            showSystemMenu(mapToGlobal(QPoint(0, 0)));
        // Repeats are consumed too, so a held key does not type into the focused widget.
        return true;
    }
    default:
        return false;
    }
}

void MainWindowWrapper::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    // A window closed for good is taken apart over turns of the loop while its frame stays.
    QWidget *widget = closed ? nullptr : framedWidget();
    if (!widget)
        return;
    if (event->type() == QEvent::WindowStateChange) {
        // Reached for a state change however it was caused, so a window maximised by the system
        // also loses its right margin.
        syncMargins();
        QMetaObject::invokeMethod(widget, "setMaximized", Qt::DirectConnection,
                                  Q_ARG(bool, isMaximized()));
    } else if (event->type() == QEvent::ActivationChange) {
        QMetaObject::invokeMethod(widget, "setWindowActive", Qt::DirectConnection,
                                  Q_ARG(bool, isActiveWindow()));
    }
}

void MainWindowWrapper::pluginScriptLauncherCreated(const QString &queryTitle)
{
    // Skipped once the window is closed, as its widget may be partly taken apart. The slot is
    // found by name, so its signature must match these arguments.
    if (QWidget *widget = window && !closed ? window->framedWidget() : nullptr)
        QMetaObject::invokeMethod(widget, "pluginScriptLauncherCreated", Qt::DirectConnection,
                                  Q_ARG(QString, queryTitle));
}

void MainWindowWrapper::pluginScriptLauncherDestroyed(const QString &queryTitle,
                                                      bool responseDelivered)
{
    if (QWidget *widget = window && !closed ? window->framedWidget() : nullptr)
        QMetaObject::invokeMethod(widget, "pluginScriptLauncherDestroyed", Qt::DirectConnection,
                                  Q_ARG(QString, queryTitle), Q_ARG(bool, responseDelivered));
}

QString MainWindowWrapper::pluginScriptTakeLauncherAnswer(const QString &queryTitle)
{
    // This text is what the caller gets when the window is closed or the call fails, so the reply
    // is still valid JSON.
    QString reply = QStringLiteral("{\"has_answer\":false}");
    // The direct call finishes before it returns, which a return value needs.
    if (QWidget *widget = window && !closed ? window->framedWidget() : nullptr)
        QMetaObject::invokeMethod(widget, "pluginScriptTakeLauncherAnswer", Qt::DirectConnection,
                                  Q_RETURN_ARG(QString, reply), Q_ARG(QString, queryTitle));
    return reply;
}
