#pragma once

#include "ui/panelhostwindow.h"

class DataAnalysisPanelWidget;

// A table's data analysis panel in a separate window.
class FileAnalysisWindow : public PanelHostWindow
{
    Q_OBJECT

public:
    explicit FileAnalysisWindow(QWidget *parent = nullptr);

    bool setDataAnalysisPanel(DataAnalysisPanelWidget *panel);
    DataAnalysisPanelWidget *dataAnalysisPanel() const;
    DataAnalysisPanelWidget *takeDataAnalysisPanel();
};
