#include "panes/consolewindow.h"

#include "panes/consolepanelwidget.h"

ConsoleWindow::ConsoleWindow(QWidget *parent)
    : PanelHostWindow(parent)
{
    setObjectName(QStringLiteral("console_window"));
    setWindowTitle(tr("Console"));
}

bool ConsoleWindow::setConsolePanel(ConsolePanelWidget *panel)
{
    return hostPanel(panel);
}

ConsolePanelWidget *ConsoleWindow::consolePanel() const
{
    return qobject_cast<ConsolePanelWidget *>(hostedPanel());
}

ConsolePanelWidget *ConsoleWindow::takeConsolePanel()
{
    return qobject_cast<ConsolePanelWidget *>(takePanel());
}
