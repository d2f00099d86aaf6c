/*
 * Answers the print options form from one view's model and passes the form's switches to the table
 * printer. The view is held by a QPointer, so once it is destroyed the getters return an empty
 * path or zero. The printer is a plain pointer and must outlive this object.
 */
#include "io/tableprintaccess.h"

#include "io/tableprinter.h"
#include "table/model/tablemodel.h"
#include "table/view/tableview.h"

#include <iterator>

TablePrintAccess::TablePrintAccess(TableView *view, TablePrinter *printer)
    : view(view)
    , printer(printer)
{ }

QString TablePrintAccess::filePath() const
{
    const TableModel *model = view ? view->tableModel() : nullptr;
    return model ? model->filePath() : QString();
}

int TablePrintAccess::numHeaderRows() const
{
    const TableModel *model = view ? view->tableModel() : nullptr;
    return model ? model->numHeaderRows : 0;
}

int TablePrintAccess::numHeaderCols() const
{
    const TableModel *model = view ? view->tableModel() : nullptr;
    return model ? model->numHeaderCols : 0;
}

void TablePrintAccess::setFlag(Flag flag, bool on)
{
    if (!printer)
        return;
    // Indexed by the flag's value, so the entries must keep the order of the enum: RowWise is 8
    // and picks the ninth entry.
    bool TablePrinter::*const members[] = {
        &TablePrinter::showRowHeaders,
        &TablePrinter::showColumnHeaders,
        &TablePrinter::showRowLabels,
        &TablePrinter::showColumnLabels,
        &TablePrinter::showRowGridlines,
        &TablePrinter::showColumnGridlines,
        &TablePrinter::centerVertically,
        &TablePrinter::centerHorizontally,
        &TablePrinter::rowWise,
        &TablePrinter::showTitle,
        &TablePrinter::showPageNumbers,
        &TablePrinter::selectedRowsOnly,
        &TablePrinter::selectedColumnsOnly,
    };
    // Catches an entry missing after the enum grows, but not two entries swapped.
    static_assert(std::size(members) == SelectedColumnsOnly + 1);
    printer->*members[flag] = on;
}
