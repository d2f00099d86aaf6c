#include "analysis/pivottablewidget.h"

#include <QCheckBox>

PivotTableWidget::PivotTableWidget(TableModel *model, const Settings &settings, QWidget *parent)
    : AnalysisToolWidget(model, settings, parent)
    , grandTotal(addOptionToggle(tr("Grand Total")))
{
    connect(grandTotal, &QCheckBox::toggled, this, &PivotTableWidget::grandTotalToggledSignal);
}

void PivotTableWidget::refreshPivotTable()
{
    ++refreshes;
}

void PivotTableWidget::setGrandTotal(bool value, bool refresh)
{
    setToggle(grandTotal, value, refresh);
}
