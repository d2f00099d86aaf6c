#include "analysis/uniquevalueswidget.h"

#include <QCheckBox>

UniqueValuesWidget::UniqueValuesWidget(TableModel *model, const Settings &settings,
                                       QWidget *parent)
    : AnalysisToolWidget(model, settings, parent)
    , excludeEmptyCells(addOptionToggle(tr("Exclude Empty Cells")))
{
    connect(excludeEmptyCells, &QCheckBox::toggled, this,
            &UniqueValuesWidget::excludeEmptyCellsToggledSignal);
}

void UniqueValuesWidget::refreshValues(bool filtered)
{
    requested = filtered;
    ++refreshes;
}

void UniqueValuesWidget::setExcludeEmptyCells(bool value, bool refresh)
{
    setToggle(excludeEmptyCells, value, refresh);
}
