#pragma once

#include <QObject>

class QWidget;

// Gives a top-level window's caption the colour of its "titleBarColor" property, else the
// application's "zbrx_title_bar_color", else its palette's window colour.
void syncWindowTitleBarColor(QWidget *window);

// Colours the caption of every top-level window when it is shown. One per process: the first
// installation also colours every window that exists already, later ones do nothing.
class WindowTitleBarColorSyncFilter : public QObject
{
    Q_OBJECT

public:
    static void installOnce(QObject *application);

    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    explicit WindowTitleBarColorSyncFilter(QObject *parent);
};
