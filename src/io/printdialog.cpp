#include "io/printdialog.h"

#include "table/view/tableview.h"

PrintDialog::PrintDialog(TableView *table, bool exportMode, const PrintOptions &options,
                         QWidget *parent)
    : QDialog(parent)
    , tableView(table)
    , exportMode(exportMode)
    , options(options)
{
    setObjectName(QStringLiteral("print_dialog"));
    setWindowTitle(exportMode ? tr("Export to PDF") : tr("Print"));
    setAttribute(Qt::WA_DeleteOnClose);
}

void PrintDialog::done(int result)
{
    Q_EMIT printDialogClosingSignal();
    QDialog::done(result);
}

TableView *PrintDialog::table() const
{
    return tableView;
}
