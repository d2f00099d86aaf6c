#pragma once

#include "core/settingenums.h"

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
    void panelPlacementChangeRequested(PanelPlacementType placement);
    void startConsoleRequestedSignal(QString key);
};
