/*
 * Works out a caption colour for each window and stores it through setWindowTitleBarColor, either
 * for all windows at once or when an application-wide event filter sees a window change. The
 * filter only schedules the work, so the colour is looked up after the event has been delivered.
 */
#include "ui/windowtitlebarcolorsync.h"

#include "ui/windowtitlebarcolor.h"

#include <QApplication>
#include <QEvent>
#include <QPointer>
#include <QTimer>
#include <QWidget>

QColor titleBarColorFor(const QWidget *window)
{
    if (!window)
        return QColor();
    QColor color = window->property("titleBarColor").value<QColor>();
    if (!color.isValid() && qApp)
        color = qApp->property("zbrx_title_bar_color").value<QColor>();
    if (!color.isValid())
        color = window->palette().color(QPalette::Window);
    return color;
}

void syncWindowTitleBarColor(QWidget *window)
{
    if (!isTitleBarColorEligible(window))
        return;
    const QColor color = titleBarColorFor(window);
    if (color.isValid())
        setWindowTitleBarColor(window, color);
}

void syncAllWindowTitleBarColors()
{
    for (QWidget *window : QApplication::topLevelWidgets())
        syncWindowTitleBarColor(window);
}

WindowTitleBarColorSyncFilter::WindowTitleBarColorSyncFilter(QObject *parent)
    : QObject(parent)
{ }

void WindowTitleBarColorSyncFilter::installOnce(QObject *application)
{
    // Becomes null when the application object deletes its child filter, so a later application
    // object can get a filter of its own.
    static QPointer<WindowTitleBarColorSyncFilter> installed;
    if (installed || !application)
        return;
    installed = new WindowTitleBarColorSyncFilter(application);
    application->installEventFilter(installed);
    syncAllWindowTitleBarColors();
}

bool WindowTitleBarColorSyncFilter::eventFilter(QObject *watched, QEvent *event)
{
    // Storing the colour sends a DynamicPropertyChange event, which is not listed here, so a sync
    // does not set off another one.
    switch (event->type()) {
    case QEvent::Show:
    case QEvent::PaletteChange:
    case QEvent::Polish:
    case QEvent::StyleChange:
    case QEvent::WindowStateChange:
    case QEvent::WinIdChange:
    case QEvent::ThemeChange:
        break;
    default:
        return false;
    }
    if (!watched->isWidgetType() || !isTitleBarColorEligible(static_cast<QWidget *>(watched)))
        return false;
    // Later, once the event has done its work; the window may be gone by then.
    QPointer<QWidget> window(static_cast<QWidget *>(watched));
    // With the filter as context, a pending call is dropped if the filter is destroyed first.
    QTimer::singleShot(0, this, [window] {
        if (window)
            syncWindowTitleBarColor(window);
    });
    // The event is only observed; true would keep it from its receiver.
    return false;
}
