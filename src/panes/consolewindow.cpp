/*
 * Gives the console's separate window its object name and translated title.
 */
#include "panes/consolewindow.h"

ConsoleWindow::ConsoleWindow(QWidget *parent)
    : PanelHostWindowOf(parent)
{
    setObjectName(QStringLiteral("console_window"));
    setWindowTitle(tr("Console"));
}
