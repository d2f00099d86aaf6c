#include "io/excelexportwindow.h"

#include "table/view/tableview.h"

#include <QLabel>
#include <QVBoxLayout>

ExcelExportWindow::ExcelExportWindow(const Settings &settings, const QString &startFolder,
                                     const std::vector<TableView *> &tables, QWidget *parent)
    : QWidget(parent, Qt::Window), settings(settings), folder(startFolder)
{
    setWindowTitle(tr("Export to Excel"));
    for (TableView *table : tables)
        exportTables.emplace_back(table);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(tr("%n tables", nullptr, int(tables.size()))));
}

std::vector<TableView *> ExcelExportWindow::tables() const
{
    std::vector<TableView *> list;
    for (const QPointer<TableView> &table : exportTables)
        list.push_back(table);
    return list;
}
