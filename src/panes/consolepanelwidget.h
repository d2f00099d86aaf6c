#pragma once

#include <QWidget>

// The docked panel under the panes where consoles run; the consoles arrive with the plug-in
// consoles.
class ConsolePanelWidget : public QWidget
{
    Q_OBJECT

public:
    explicit ConsolePanelWidget(QWidget *parent = nullptr);

Q_SIGNALS:
    void closeButtonClickedSignal();
    void startConsoleRequestedSignal(QString key);
};
