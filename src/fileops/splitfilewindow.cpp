#include "fileops/splitfilewindow.h"

#include "table/model/tablemodel.h"
#include "table/view/tableview.h"

#include <QLabel>
#include <QVBoxLayout>

SplitFileWindow::SplitFileWindow(TableView *table, const Settings &windowSettings, QWidget *parent)
    : QWidget(parent, Qt::Window)
    , view(table)
    , settings(windowSettings)
{
    setWindowTitle(tr("Split File"));
    auto *layout = new QVBoxLayout(this);
    const TableModel *model = table ? table->tableModel() : nullptr;
    tableLabel = new QLabel(model ? model->getFileName() : QString(), this);
    tableLabel->setTextFormat(Qt::PlainText);
    layout->addWidget(tableLabel);
    layout->addStretch();
}
