#pragma once

#include "core/context.h"
#include "core/filterdata.h"
#include "core/range.h"

#include <QPointer>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <vector>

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
    // Rereads the saved filters from the saved-items store.
    void reloadSavedFilters();
    int savedFilterReloadCount() const { return savedFilterReloads; }
    // The saved pattern and SQL filters, in list order.
    std::vector<FilterData> savedFilters();
    // Empty when index is out of range or the filter has no id yet.
    QString savedFilterId(int index);
    // Replaces saved filter index, or appends filter when index is negative or past the end,
    // and writes it to the saved-items store. A failed write changes nothing here and leaves
    // the store's message in lastSaveError.
    bool saveFilter(int index, const FilterData &filter);
    QString lastSaveError() const { return saveError; }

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
    void loadSavedFiltersOnce();

    QLabel *currentFiltersTitle = nullptr;
    QPointer<TableView> currentView;
    QPointer<QAbstractItemModel> currentModel;
    Context context = 0;
    int savedFilterReloads = 0;
    bool savedFiltersLoaded = false;
    std::vector<FilterData> saved;
    QStringList savedIds;
    QString saveError;
    int rebuilds = 0;
};
