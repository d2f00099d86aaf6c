#include "app/aboutwidget.h"
#include "app/application.h"
#include "mainwindow/mainwindow.h"

AboutWidget *Application::aboutWindow(const Settings &windowSettings)
{
    MainWindow *window = currentWindow();
    auto *about = new AboutWidget(windowSettings, window);
    about->buildAboutText();
    if (window) {
        const QPoint origin = window->mapToGlobal(QPoint(0, 0));
        about->move(origin.x() + (window->width() - about->width()) / 2,
                    origin.y() + (window->height() - about->height()) / 2);
    }
    about->show();
    return about;
}
