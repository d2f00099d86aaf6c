#pragma once

#include "analysis/analysistoolwidget.h"

// The statistics tab of the data-analysis panel.
class StatisticsWidget : public AnalysisToolWidget
{
    Q_OBJECT

public:
    StatisticsWidget(TableModel *model, const Settings &settings, QWidget *parent = nullptr);

    void refreshStatistics(int scope);
    // The last request, kept for the computation that replaces this stand-in.
    int lastScope() const { return requested; }
    int refreshCount() const { return refreshes; }

    void setHideColsWithNoData(bool value, bool refresh);
    QCheckBox *hideColsWithNoDataToggle() const { return hideColsWithNoData; }

Q_SIGNALS:
    void hideColsWithNoDataToggledSignal(bool on);

private:
    QCheckBox *hideColsWithNoData = nullptr;
    int requested {};
    int refreshes = 0;
};
