#include "ui/windowtitlebarcolorsync.h"

#include "ui/windowtitlebarcolor.h"

#include <QApplication>
#include <QColor>
#include <QEvent>
#include <QPointer>
#include <QWidget>

void syncWindowTitleBarColor(QWidget *window)
{
    if (!window || !window->isWindow())
        return;
    QColor color = window->property("titleBarColor").value<QColor>();
    if (!color.isValid() && qApp)
        color = qApp->property("zbrx_title_bar_color").value<QColor>();
    if (!color.isValid())
        color = window->palette().color(QPalette::Window);
    setWindowTitleBarColor(window, color);
}

WindowTitleBarColorSyncFilter::WindowTitleBarColorSyncFilter(QObject *parent)
    : QObject(parent)
{ }

void WindowTitleBarColorSyncFilter::installOnce(QObject *application)
{
    static QPointer<WindowTitleBarColorSyncFilter> installed;
    if (installed || !application)
        return;
    installed = new WindowTitleBarColorSyncFilter(application);
    application->installEventFilter(installed);
    for (QWidget *window : QApplication::topLevelWidgets())
        syncWindowTitleBarColor(window);
}

bool WindowTitleBarColorSyncFilter::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Show && watched->isWidgetType()) {
        auto *widget = static_cast<QWidget *>(watched);
        if (widget->isWindow())
            syncWindowTitleBarColor(widget);
    }
    return false;
}
