#include "panes/utilitiespanelwidget.h"

#include "find/filtermanagerwidget.h"
#include "panes/filepropertieswidget.h"
#include "table/view/tableview.h"

#include <QStackedWidget>
#include <QVBoxLayout>

UtilitiesPanelWidget::UtilitiesPanelWidget(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("utilities_panel"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    pages = new QStackedWidget;
    layout->addWidget(pages);
}

void UtilitiesPanelWidget::showPage(int index)
{
    if (index == 0 && !fileProperties) {
        fileProperties = new FilePropertiesWidget;
        pages->insertWidget(0, fileProperties);
        Q_EMIT filePropertiesWidgetCreatedSignal(fileProperties);
    }
    if (index == 1 && !filterManager) {
        if (!fileProperties)
            showPage(0);
        filterManager = new FilterManagerWidget;
        pages->insertWidget(1, filterManager);
        Q_EMIT filterManagerWidgetCreatedSignal(filterManager);
    }
    if (index >= 0 && index < pages->count())
        pages->setCurrentIndex(index);
}
