/*
 * Declares the window through which a console panel is set, looked up and taken back, typed as
 * ConsolePanelWidget throughout.
 */
#pragma once

#include "ui/panelhostwindow.h"

class ConsolePanelWidget;

// The console panel's separate window.
class ConsoleWindow : public PanelHostWindow
{
    Q_OBJECT

public:
    explicit ConsoleWindow(QWidget *parent = nullptr);

    bool setConsolePanel(ConsolePanelWidget *panel);
    ConsolePanelWidget *consolePanel() const;
    ConsolePanelWidget *takeConsolePanel();
};
