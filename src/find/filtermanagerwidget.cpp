#include "find/filtermanagerwidget.h"

#include "sql/filters/saveditemstore.h"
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

void FilterManagerWidget::reloadSavedFilters()
{
    ++savedFilterReloads;
    saved.clear();
    savedIds.clear();
    for (const SavedItem &item : SavedItemStore::loadAll()) {
        if (!SavedItemStore::isFilterType(item.type))
            continue;
        saved.push_back(SavedItemStore::filterFromSavedItem(item));
        savedIds << item.id;
    }
    savedFiltersLoaded = true;
    rebuildTables();
}

void FilterManagerWidget::loadSavedFiltersOnce()
{
    if (!savedFiltersLoaded)
        reloadSavedFilters();
}

std::vector<FilterData> FilterManagerWidget::savedFilters()
{
    loadSavedFiltersOnce();
    return saved;
}

QString FilterManagerWidget::savedFilterId(int index)
{
    loadSavedFiltersOnce();
    return savedIds.value(index);
}

bool FilterManagerWidget::saveFilter(int index, const FilterData &filter)
{
    loadSavedFiltersOnce();
    const bool replace = index >= 0 && index < int(saved.size());
    SavedItem item
        = SavedItemStore::savedItemFromFilter(filter, replace ? savedIds.at(index) : QString());
    saveError.clear();
    // Never over another item's file: a replaced SQL filter writes its own, a new one an
    // unused name.
    if (!SavedItemStore::saveItem(item, &saveError))
        return false;
    FilterData stored = SavedItemStore::filterFromSavedItem(item);
    if (replace) {
        saved[std::size_t(index)] = std::move(stored);
        savedIds[index] = item.id;
    } else {
        saved.push_back(std::move(stored));
        savedIds << item.id;
    }
    rebuildTables();
    return true;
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
