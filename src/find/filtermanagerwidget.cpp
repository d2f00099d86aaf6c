#include "find/filtermanagerwidget.h"

#include "table/view/tableview.h"

#include <QEvent>
#include <QLabel>
#include <QVBoxLayout>

FilterManagerWidget::FilterManagerWidget(QWidget *parent)
    : QWidget(parent)
    , currentFiltersTitle(new QLabel(this))
{
    setObjectName(QStringLiteral("filter_manager_widget"));
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(currentFiltersTitle);
    layout->addStretch(1);
    retranslateUi();
}

void FilterManagerWidget::setView(TableView *view)
{
    if (!view)
        return;
    currentView = view;
    currentModel = view->model();
    rebuildTables();
}

void FilterManagerWidget::rebuildTables()
{
    ++rebuilds;
}

void FilterManagerWidget::retranslateUi()
{
    currentFiltersTitle->setText(tr("Current Filters"));
}

void FilterManagerWidget::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslateUi();
    QWidget::changeEvent(event);
}
