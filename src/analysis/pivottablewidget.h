#pragma once

#include "analysis/analysistoolwidget.h"

// The pivot table tab of the data-analysis panel.
class PivotTableWidget : public AnalysisToolWidget
{
    Q_OBJECT

public:
    PivotTableWidget(TableModel *model, const Settings &settings, QWidget *parent = nullptr);

    void refreshPivotTable();
    int refreshCount() const { return refreshes; }

    // With refresh the pivot result is built again.
    void setGrandTotal(bool value, bool refresh);
    QCheckBox *grandTotalToggle() const { return grandTotal; }

Q_SIGNALS:
    void grandTotalToggledSignal(bool on);

private:
    QCheckBox *grandTotal = nullptr;
    int refreshes = 0;
};
