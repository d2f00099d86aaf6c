#pragma once

#include "panes/analysispanel/dataanalysispanelwidget.h"
#include "ui/panelhostwindow.h"

// A table's data analysis panel in a separate window.
class FileAnalysisWindow : public PanelHostWindowOf<DataAnalysisPanelWidget>
{
    Q_OBJECT

public:
    explicit FileAnalysisWindow(QWidget *panel = nullptr, QWidget *parent = nullptr);

    // The panel hosted before leaves the window undeleted; the caller takes it back.
    bool setPanel(QWidget *panel) { return hostPanel(panel); }
    DataAnalysisPanelWidget *dataAnalysisPanel() const { return hostedTyped(); }
    DataAnalysisPanelWidget *takeDataAnalysisPanel() { return takeTyped(); }
};
