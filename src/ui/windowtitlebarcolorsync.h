#pragma once

#include <QColor>
#include <QObject>

class QWidget;

// The caption colour of a window: its "titleBarColor" property, else the application's
// "zbrx_title_bar_color", else its palette's window colour; invalid without a window.
QColor titleBarColorFor(const QWidget *window);

// Gives an eligible window's caption the colour of titleBarColorFor.
void syncWindowTitleBarColor(QWidget *window);

// The same for every top-level window, after a theme change.
void syncAllWindowTitleBarColors();

// Keeps the captions of all top-level windows in step with the theme as they are shown,
// re-polished or re-created. One per process: the first installation also colours every window
// that exists already, later ones do nothing.
class WindowTitleBarColorSyncFilter : public QObject
{
    Q_OBJECT

public:
    static void installOnce(QObject *application);

    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    explicit WindowTitleBarColorSyncFilter(QObject *parent);
};
