#pragma once

#include "ui/resulttablewidget.h"

#include <QPointer>

class TableModel;

// A tab of the data-analysis panel over one table; the analysis itself arrives with its own
// subsystem, and until then the tab records what it was asked for.
class ColumnAnalysisWidget : public ResultTableWidget
{
    Q_OBJECT

public:
    explicit ColumnAnalysisWidget(TableModel *model, QWidget *parent = nullptr);

    void refreshAnalysis(bool allColumns);
    // The last request, kept for the computation that replaces this stand-in.
    bool lastAllColumns() const { return requested; }
    int refreshCount() const { return refreshes; }

private:
    QPointer<TableModel> model;
    bool requested {};
    int refreshes = 0;
};
