#pragma once

#include "core/filterdata.h"
#include "core/range.h"
#include "ui/resulttablewidget.h"

#include <QPointer>

class TableModel;

// A tab of the data-analysis panel over one table; the analysis itself arrives with its own
// subsystem, and until then the tab records what it was asked for.
class UniqueValuesWidget : public ResultTableWidget
{
    Q_OBJECT

public:
    explicit UniqueValuesWidget(TableModel *model, QWidget *parent = nullptr);

    void refreshValues(bool filtered);
    // The last request, kept for the computation that replaces this stand-in.
    bool lastFiltered() const { return requested; }
    int refreshCount() const { return refreshes; }

Q_SIGNALS:
    void includeFilterInListSignal(FilterData filter);
    void removeFilterSignal(Range range);

private:
    QPointer<TableModel> model;
    bool requested {};
    int refreshes = 0;
};
