#pragma once

#include "io/printoptions/printtableaccess.h"

#include <QPointer>

class TablePrinter;
class TableView;

// The print options form's view of one table and the table printer that prints it.
class TablePrintAccess : public PrintTableAccess
{
public:
    TablePrintAccess(TableView *view, TablePrinter *printer);

    QString filePath() const override;
    int numHeaderRows() const override;
    int numHeaderCols() const override;
    bool hasTablePrinter() const override { return printer != nullptr; }
    void setFlag(Flag flag, bool on) override;

private:
    QPointer<TableView> view;
    TablePrinter *printer = nullptr;
};
