#pragma once

#include "analysis/analysistoolwidget.h"

// The column analysis tab of the data-analysis panel.
class ColumnAnalysisWidget : public AnalysisToolWidget
{
    Q_OBJECT

public:
    ColumnAnalysisWidget(TableModel *model, const Settings &settings, QWidget *parent = nullptr);

    void refreshAnalysis(bool allColumns);
    // The last request, kept for the computation that replaces this stand-in.
    bool lastAllColumns() const { return requested; }
    int refreshCount() const { return refreshes; }

private:
    bool requested {};
    int refreshes = 0;
};
