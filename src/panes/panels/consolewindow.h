/*
 * Gives the generic panel window console-specific names: hosting, reading and taking back the
 * panel are passed on to the base class, which holds it.
 */
#pragma once

#include "panes/panels/consolepanelwidget.h"
#include "ui/panelhostwindow.h"

// The console panel's separate window.
class ConsoleWindow : public PanelHostWindowOf<ConsolePanelWidget>
{
    Q_OBJECT

public:
    explicit ConsoleWindow(QWidget *panel = nullptr, QWidget *parent = nullptr);

    bool setConsolePanel(QWidget *panel) { return hostPanel(panel); }
    ConsolePanelWidget *consolePanel() const { return hostedTyped(); }
    ConsolePanelWidget *takeConsolePanel() { return takeTyped(); }
};
