#pragma once

#include "core/filterdata.h"
#include "core/range.h"
#include "table/view/tableview.h"

#include <QPointer>
#include <QWidget>

class FilePropertiesWidget;
class FilterManagerWidget;
class QStackedWidget;

// The panel at the right of the panes: a stack of pages about the active table, the first of
// which is the file properties page.
class UtilitiesPanelWidget : public QWidget
{
    Q_OBJECT

public:
    explicit UtilitiesPanelWidget(QWidget *parent = nullptr);

    void setView(TableView *view) { currentView = view; }
    TableView *view() const { return currentView; }
    // Null until the first page is created.
    FilePropertiesWidget *filePropertiesWidget() const { return fileProperties; }
    // Null until the second page is created.
    FilterManagerWidget *filterManagerWidget() const { return filterManager; }
    // Creates a page on first use and announces it: 0 file properties, 1 filter manager.
    void showPage(int index);

Q_SIGNALS:
    void filePropertiesWidgetCreatedSignal(FilePropertiesWidget *widget);
    void filterManagerWidgetCreatedSignal(FilterManagerWidget *widget);
    void refreshFiltersSignal();
    void removeAllFiltersSignal();
    void filterSelectedColumnsSignal();
    void addFilterSignal();
    void addSavedFilterSignal(FilterData filter);
    void changeFilterLocationSignal(FilterData filter);
    void editFilterPatternSignal(FilterData filter);
    void duplicateFilterSignal(FilterData filter);
    void runSavedFilterWithLocationPromptSignal(FilterData filter);
    void editSavedFilterLocationSignal(int index, FilterData filter);
    void editSavedFilterPatternSignal(int index, FilterData filter);
    void editSavedFilterSignal(int index, FilterData filter);
    void editSavedSqlFilterSignal(int index, FilterData filter);
    void showAllHiddenSignal();
    void hideSelectedRowsSignal();
    void hideSelectedColsSignal();
    void addHiddenRangeSignal();
    void changeHiddenRangeSignal(Range range);

private:
    QStackedWidget *pages = nullptr;
    FilePropertiesWidget *fileProperties = nullptr;
    FilterManagerWidget *filterManager = nullptr;
    QPointer<TableView> currentView;
};
