/*
 * Names, titles and sizes the console window, then hosts the panel if given one.
 */
#include "panes/panels/consolewindow.h"

ConsoleWindow::ConsoleWindow(QWidget *panel, QWidget *parent)
    : PanelHostWindowOf(parent)
{
    setObjectName(QStringLiteral("console_window"));
    setWindowTitle(tr("Console"));
    resize(960, 420);
    if (panel)
        setConsolePanel(panel);
}
