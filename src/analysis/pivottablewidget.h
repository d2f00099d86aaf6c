#pragma once

#include "ui/resulttablewidget.h"

#include <QPointer>

class TableModel;

// A tab of the data-analysis panel over one table; the analysis itself arrives with its own
// subsystem, and until then the tab records what it was asked for.
class PivotTableWidget : public ResultTableWidget
{
    Q_OBJECT

public:
    explicit PivotTableWidget(TableModel *model, QWidget *parent = nullptr);

    void refreshPivotTable();
    int refreshCount() const { return refreshes; }

private:
    QPointer<TableModel> model;
    int refreshes = 0;
};
