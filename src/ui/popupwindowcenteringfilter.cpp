#include "ui/popupwindowcenteringfilter.h"

#include "platform/platformwindow.h"

#include <QApplication>
#include <QDockWidget>
#include <QEvent>
#include <QHash>
#include <QLayout>
#include <QMainWindow>
#include <QPointer>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <algorithm>

namespace {

class PopupWindowCenteringFilter : public QObject
{
public:
    explicit PopupWindowCenteringFilter(QObject *application)
        : QObject(application)
    { }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // Every event of the program passes here; most leave at this test.
        const QEvent::Type type = event->type();
        if (type == QEvent::Show)
            onShow(watched, event);
        else if (type == QEvent::Expose)
            onExpose(watched);
        return false;
    }

private:
    struct CenteringEntry
    {
        QPointer<QWidget> anchor;
        bool pending = false;
    };

    static bool isLeftAlone(const QWidget *window)
    {
        if (window->inherits("TutorialWindow") || window->inherits("Launcher")
            || window->inherits("MainWindowWrapper") || qobject_cast<const QMainWindow *>(window)
            || qobject_cast<const QDockWidget *>(window))
            return true;
        // Secondary main windows of other kinds and what they own place themselves.
        for (const QWidget *up = window->parentWidget(); up; up = up->parentWidget()) {
            if (qobject_cast<const QMainWindow *>(up) && !up->inherits("MainWindow"))
                return true;
        }
        switch (window->windowType()) {
        case Qt::Window:
        case Qt::Dialog:
        case Qt::Sheet:
        case Qt::Tool:
            return false;
        default:
            return !window->inherits("AboutWidget") && !window->inherits("ChangelogWindow");
        }
    }

    QWidget *currentMainWindow() const
    {
        return qvariant_cast<QWidget *>(parent()->property("currentMainWindow"));
    }

    void onShow(QObject *watched, QEvent *event)
    {
        if (event->spontaneous() || !watched->isWidgetType())
            return;
        auto *window = static_cast<QWidget *>(watched);
        if (!window->isWindow()
            || (window->windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen))
            || isLeftAlone(window))
            return;
        QWidget *anchor = mainWindowOf(window);
        if (!anchor)
            anchor = mainWindowOf(QApplication::activeWindow());
        if (!anchor)
            anchor = currentMainWindow();
        if (!anchor || !anchor->isVisible())
            return;

        auto found = entries.find(window);
        if (found == entries.end()) {
            found = entries.insert(window, {});
            connect(window, &QObject::destroyed, this, [this, window] { entries.remove(window); });
        }
        *found = { anchor, true };

        centreWindowOver(window, anchor);
        QPointer<QWidget> guarded(anchor);
        QTimer::singleShot(0, window, [window, guarded] {
            if (window->isVisible() && guarded)
                centreWindowOver(window, guarded);
        });
    }

    void onExpose(QObject *watched)
    {
        if (!watched->isWindowType() || entries.isEmpty())
            return;
        auto *native = static_cast<QWindow *>(watched);
        if (!native->isExposed())
            return;
        QWidget *window = QWidget::find(native->winId());
        const auto found = entries.find(window);
        if (found == entries.end() || !found->pending)
            return;
        found->pending = false;
        if (found->anchor)
            centreWindowOver(window, found->anchor);
    }

    QHash<QWidget *, CenteringEntry> entries;
};

} // namespace

void installPopupWindowCentering(QObject *application)
{
    if (application)
        application->installEventFilter(new PopupWindowCenteringFilter(application));
}

QWidget *mainWindowOf(QWidget *widget)
{
    for (QWidget *w = widget; w; w = w->parentWidget()) {
        if (w->inherits("MainWindowWrapper")) {
            const QList<QWidget *> children
                = w->findChildren<QWidget *>(Qt::FindDirectChildrenOnly);
            for (QWidget *child : children) {
                if (child->inherits("MainWindow"))
                    return child;
            }
            return nullptr;
        }
        if (w->inherits("MainWindow"))
            return w;
    }
    return nullptr;
}

void centreWindowOver(QWidget *window, QWidget *anchor)
{
    if (!window || !anchor)
        return;
    if (QLayout *layout = window->layout())
        layout->activate();
    window->move(centredRect(window->frameGeometry().size(), anchor).topLeft());
}

QRect centredRect(const QSize &size, QWidget *anchor)
{
    if (!anchor)
        return {};
    QScreen *screen = nullptr;
    const QRect anchorRect = anchorGlobalRect(anchor, &screen);
    if (!screen)
        screen = QGuiApplication::screenAt(anchorRect.center());
    if (!screen)
        screen = anchor->screen();
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    // Half the difference of the widths, not QRect::center: that rounds an odd width the
    // other way, one pixel off the middle.
    QRect result(anchorRect.topLeft()
                     + QPoint((anchorRect.width() - size.width()) / 2,
                              (anchorRect.height() - size.height()) / 2),
                 size);
    if (!screen)
        return result;
    const QRect avail = screen->availableGeometry();
    if (!anchorRect.intersects(avail))
        result.moveCenter(avail.center());
    // Inside the area; one wider or taller than it keeps to its left or top edge.
    const int left = std::max(
        avail.left(),
        std::min(result.left(), std::max(avail.left(), avail.right() + 1 - result.width())));
    const int top = std::max(
        avail.top(),
        std::min(result.top(), std::max(avail.top(), avail.bottom() + 1 - result.height())));
    result.moveTopLeft(QPoint(left, top));
    return result;
}

QRect anchorGlobalRect(QWidget *anchor, QScreen **screen)
{
    if (!anchor)
        return {};
    QRect rect(anchor->mapToGlobal(QPoint(0, 0)), anchor->size());
    QWidget *topLevel = anchor->window();
    if (topLevel->isMinimized() && topLevel->normalGeometry().isValid())
        rect = topLevel->normalGeometry();
    if (const auto restored = PlatformWindow::minimizedRestoreRect(topLevel)) {
        rect = restored->rect;
        if (screen)
            *screen = restored->screen;
    }
    return rect;
}
