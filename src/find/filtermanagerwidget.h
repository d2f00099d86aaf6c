#pragma once

#include "core/context.h"
#include "core/filterdata.h"
#include "core/range.h"

#include <QColor>
#include <QIcon>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <functional>
#include <vector>

class AddButton;
class QAbstractItemModel;
class CloseButton;
class QLabel;
class QPushButton;
class QTableWidget;
class QTableWidgetItem;
struct SqlFilterResult;
class TableModel;
class TableView;

// The utilities panel's page of the active table's filters, the saved filters every table
// shares, and the table's hidden row and column blocks. It changes the table only through the
// view's undoable operations and asks the window, by signal, for anything that needs input.
class FilterManagerWidget : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(
        QColor buttonColor READ buttonColor WRITE setButtonColor NOTIFY buttonColorChangedSignal)
    Q_PROPERTY(QColor hoverRowColor READ hoverRowColor WRITE setHoverRowColor)

public:
    explicit FilterManagerWidget(QWidget *parent = nullptr);
    ~FilterManagerWidget() override;

    void setUiStateFlags(Context word) { uiStateFlagsWord = word; }
    Context uiStateFlags() const { return uiStateFlagsWord; }
    // Rereads the saved filters from the saved-items store and shows them.
    void reloadSavedFilters();
    int savedFilterReloadCount() const { return savedFilterReloads; }
    // The saved pattern and SQL filters, in list order.
    std::vector<FilterData> savedFilters() const { return savedFilterList; }
    // Empty when index is out of range or the filter has no id yet.
    QString savedFilterId(int index) const;
    // Replaces saved filter index, or appends filter when index is negative or past the end,
    // writes the list and shows what the store then holds. False when the write failed, with
    // the store's message in lastSaveError; the caller reports it.
    bool saveFilter(int index, const FilterData &filter);
    QString lastSaveError() const { return saveError; }

    // Evaluates a saved SQL filter over a table: false with the message in the error, or with
    // none when the user cancelled. Without one the page evaluates on the GUI thread; the
    // window gives it its own, which runs behind a progress dialog with Cancel.
    using SqlFilterEvaluator = std::function<bool(TableModel *model, const QString &condition,
                                                  SqlFilterResult &result, QString &error)>;
    void setSqlFilterEvaluator(SqlFilterEvaluator evaluator)
    {
        sqlFilterEvaluator = std::move(evaluator);
    }

    // A null view is ignored, so the page keeps showing the table it had.
    void setView(TableView *view);
    TableView *view() const;
    TableModel *model() const;
    void retranslateUi();

    QColor buttonColor() const { return m_buttonColor; }
    void setButtonColor(const QColor &color);
    QColor hoverRowColor() const { return m_hoverRowColor; }
    void setHoverRowColor(const QColor &color);

    // The icon of a resource image drawn in the colour; an invalid colour counts as #333333.
    static QIcon makeThemedIcon(const QString &name, const QColor &color);
    QString locationText(const FilterData &filter) const;
    FilterData prepareSavedFilter(FilterData filter) const;
    FilterData savedFilterAt(int row) const;
    // Where a hidden block is marked: the first data index after its last user number that is
    // not hidden, -1 at the end of the data. Every number of a block leads to the same row, so
    // one bisection in the sorted hidden list serves the whole block, however long.
    static int markerAfterBlock(const std::vector<int> &sortedHidden, int lastUser, int offset,
                                int count);

public Q_SLOTS:
    void clearSelection();
    void onFiltersChanged();

Q_SIGNALS:
    void buttonColorChangedSignal();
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

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void changeEvent(QEvent *event) override;

private Q_SLOTS:
    void onFilterHeaderDoubleClicked(int column);
    void onHiddenHeaderDoubleClicked(int column);
    void onFilterTableRowSelectionChanged();
    void onHiddenTableRowSelectionChanged();
    void onFilterTableItemClicked(QTableWidgetItem *item);
    void onHiddenTableItemClicked(QTableWidgetItem *item);
    void onRemoveAllFiltersButtonClicked() { Q_EMIT removeAllFiltersSignal(); }
    void onRefreshFiltersButtonClicked() { Q_EMIT refreshFiltersSignal(); }
    void onFilterSelectedColumnsButtonClicked() { Q_EMIT filterSelectedColumnsSignal(); }
    void onAddFilterButtonClicked() { Q_EMIT addFilterSignal(); }
    void onAddSavedFilterButtonClicked();
    void onShowAllHiddenButtonClicked() { Q_EMIT showAllHiddenSignal(); }
    void onHideSelectedRowsButtonClicked() { Q_EMIT hideSelectedRowsSignal(); }
    void onHideSelectedColsButtonClicked() { Q_EMIT hideSelectedColsSignal(); }
    void onAddHiddenRangeButtonClicked() { Q_EMIT addHiddenRangeSignal(); }
    void onFilterCheckBoxStateChanged(int state);
    void onEditFilterButtonClicked();
    void onSaveFilterButtonClicked();
    void onDuplicateFilterButtonClicked();
    void onRemoveFilterButtonClicked();
    void onFiltersTableItemDoubleClicked(QTableWidgetItem *item);
    void onRunSavedFilterButtonClicked();
    void onEditSavedFilterButtonClicked();
    void onDuplicateSavedFilterButtonClicked();
    void onRemoveSavedFilterButtonClicked();
    void onSavedFiltersTableItemDoubleClicked(QTableWidgetItem *item);
    void onHiddenCheckBoxStateChanged(int state);
    void onEditHiddenButtonClicked();
    void onRemoveHiddenButtonClicked();
    void onViewDestroyed();

private:
    void setupUi();
    QWidget *makeSection(QLabel *title, QWidget *toolbar, QTableWidget *table, bool last);
    QTableWidget *makeTable(int columns, const char *objectName);
    void setHeaderTexts();
    void setHeaderItemWidth(QTableWidget *table, int column);
    void updateIcons();
    void setHoverRow(QTableWidget *table, int actionColumn, int &storedRow, int row);
    void resetHoverState(QTableWidget *table, int actionColumn);
    void applyHoverColors();
    int &storedHoverRow(QTableWidget *table);
    void sortByHeader(int column, QTableWidget *table);
    // The first row whose cell widget in column is the sender's parent; -1 when none.
    int senderRow(QTableWidget *table, int column) const;

    // Current and saved filters.
    void populateFiltersTable();
    void populateFiltersTable(const std::vector<FilterData> &filters);
    void populateSavedFiltersTable();
    void loadSavedFilters();
    bool writeSavedFilters();
    void addSavedFilter(const FilterData &filter, bool allowEqual);
    // Writes the list, reports a failed write once and shows what the store then holds.
    bool storeSavedFilters(bool report);
    FilterData currentFilterAt(int row) const;

    // Hidden blocks.
    void populateHiddenTable();
    void setHiddenRangeRow(int row, int first, int last, bool rows, bool enabled);
    bool hiddenRangeEnabledAt(int row) const;
    // Gives the rows on screen their check box and buttons.
    void ensureHiddenRowWidgets();
    void addHiddenRowWidgets(int row, const QIcon &edit, const QIcon &remove);
    Range hiddenRangeAt(int row) const;
    bool columnLetters() const;

    QLabel *currentFiltersLabel = nullptr;
    QTableWidget *filtersTable = nullptr;
    QLabel *savedFiltersLabel = nullptr;
    QTableWidget *savedFiltersTable = nullptr;
    CloseButton *removeAllFiltersButton = nullptr;
    QPushButton *refreshFiltersButton = nullptr;
    QPushButton *filterSelectedColumnsButton = nullptr;
    AddButton *addFilterButton = nullptr;
    AddButton *addSavedFilterButton = nullptr;
    QLabel *hiddenLabel = nullptr;
    QTableWidget *hiddenTable = nullptr;
    CloseButton *showAllHiddenButton = nullptr;
    QPushButton *hideSelectedRowsButton = nullptr;
    QPushButton *hideSelectedColsButton = nullptr;
    AddButton *addHiddenRangeButton = nullptr;
    // The view may close while the page lives on: both pointers then read null.
    QPointer<TableView> boundView;
    QPointer<QAbstractItemModel> boundModel;
    std::vector<FilterData> savedFilterList;
    QStringList savedFilterIds;
    // The ids of the last load: the filters this list may replace or drop, so that a filter
    // another window saved since is kept.
    QStringList loadedFilterIds;
    int lastSortColumn = -1;
    bool lastSortDescending = false;
    Context uiStateFlagsWord = 0;
    SqlFilterEvaluator sqlFilterEvaluator;
    QColor m_buttonColor;
    QColor m_hoverRowColor;
    int lastClickedFilterRow = -1;
    int lastClickedHiddenRow = -1;
    int filtersHoverRow = -1;
    int savedHoverRow = -1;
    int hiddenHoverRow = -1;
    int savedFilterReloads = 0;
    QString saveError;
    // Set while a check box switches a block, so that the rebuild the view's notice starts
    // keeps the hidden table, and the check box, where they are.
    bool keepHiddenTable = false;
};
