#pragma once

#include "ui/resulttablewidget.h"

#include <QPointer>

class TableModel;

// A tab of the data-analysis panel over one table; the analysis itself arrives with its own
// subsystem, and until then the tab records what it was asked for.
class StatisticsWidget : public ResultTableWidget
{
    Q_OBJECT

public:
    explicit StatisticsWidget(TableModel *model, QWidget *parent = nullptr);

    void refreshStatistics(int scope);
    // The last request, kept for the computation that replaces this stand-in.
    int lastScope() const { return requested; }
    int refreshCount() const { return refreshes; }

private:
    QPointer<TableModel> model;
    int requested {};
    int refreshes = 0;
};
