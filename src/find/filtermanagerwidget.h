#pragma once

#include "core/context.h"
#include "core/filterdata.h"
#include "core/range.h"

#include <QPointer>
#include <QWidget>

class QAbstractItemModel;
class QLabel;
class TableView;

// The utilities panel's page of the active table's filters, saved filters and hidden ranges.
// Its lists arrive with the filter work; for now it keeps the table it shows, the window's
// context word and the number of times its lists were rebuilt.
class FilterManagerWidget : public QWidget
{
    Q_OBJECT

public:
    explicit FilterManagerWidget(QWidget *parent = nullptr);

    void setUiStateFlags(Context word) { context = word; }
    Context uiStateFlags() const { return context; }
    void reloadSavedFilters() { ++savedFilterReloads; }
    int savedFilterReloadCount() const { return savedFilterReloads; }

    // A null view is ignored, so the page keeps showing the table it had.
    void setView(TableView *view);
    TableView *view() const { return currentView; }
    QAbstractItemModel *model() const { return currentModel; }
    int rebuildCount() const { return rebuilds; }
    // The view's filters changed: the lists show them anew.
    void onFiltersChanged() { rebuildTables(); }
    void retranslateUi();

Q_SIGNALS:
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
    void buttonColorChangedSignal();

protected:
    void changeEvent(QEvent *event) override;

private:
    void rebuildTables();

    QLabel *currentFiltersTitle = nullptr;
    QPointer<TableView> currentView;
    QPointer<QAbstractItemModel> currentModel;
    Context context = 0;
    int savedFilterReloads = 0;
    int rebuilds = 0;
};
