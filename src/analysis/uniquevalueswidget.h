#pragma once

#include "analysis/analysistoolwidget.h"
#include "core/filterdata.h"
#include "core/range.h"

// The unique values tab of the data-analysis panel.
class UniqueValuesWidget : public AnalysisToolWidget
{
    Q_OBJECT

public:
    UniqueValuesWidget(TableModel *model, const Settings &settings, QWidget *parent = nullptr);

    void refreshValues(bool filtered);
    // The last request, kept for the computation that replaces this stand-in.
    bool lastFiltered() const { return requested; }
    int refreshCount() const { return refreshes; }

    // With refresh the values are computed again.
    void setExcludeEmptyCells(bool value, bool refresh);
    QCheckBox *excludeEmptyCellsToggle() const { return excludeEmptyCells; }

Q_SIGNALS:
    void excludeEmptyCellsToggledSignal(bool on);
    void includeFilterInListSignal(FilterData filter);
    void removeFilterSignal(Range range);

private:
    QCheckBox *excludeEmptyCells = nullptr;
    bool requested {};
    int refreshes = 0;
};
