#pragma once

#include "panes/analysispanel/dataanalysispanelwidget.h"
#include "ui/panelhostwindow.h"

// A table's data analysis panel in a separate window.
class FileAnalysisWindow : public PanelHostWindowOf<DataAnalysisPanelWidget>
{
    Q_OBJECT

public:
    explicit FileAnalysisWindow(QWidget *parent = nullptr);

    bool setDataAnalysisPanel(DataAnalysisPanelWidget *panel) { return hostTyped(panel); }
    DataAnalysisPanelWidget *dataAnalysisPanel() const { return hostedTyped(); }
    DataAnalysisPanelWidget *takeDataAnalysisPanel() { return takeTyped(); }
};
