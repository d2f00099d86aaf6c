#pragma once

#include "analysis/analysistab.h"
#include "analysis/uniquevalueresult.h"
#include "analysis/uniquevaluesparams.h"
#include "analysis/uniquevaluessortparams.h"
#include "analysis/uniquevaluestablemodel.h"
#include "core/filterdata.h"
#include "core/range.h"
#include "settings/settings.h"

#include <QColor>
#include <QPointer>
#include <QWidget>

#include <functional>
#include <vector>

class AnalysisTableView;
class QGroupBox;
class QPushButton;
class TableModel;
class ToggleButton;
class UniqueValuesWidgetWorker;

// The Unique Values tab of a table's data-analysis panel: the distinct values (or value tuples)
// of chosen columns with their count, their share of the counted rows and a bar scaled to the
// most frequent one. The selected values become row filters of the table. The computation and
// the header sorts run on the tab's own thread while the requesting call waits in a local
// event loop, with the user's input to the table held back.
class UniqueValuesWidget : public AnalysisTab
{
    Q_OBJECT
    Q_PROPERTY(
        QColor percentBackgroundColor READ percentBackgroundColor WRITE setPercentBackgroundColor)
    Q_PROPERTY(QColor percentChunkColor READ percentChunkColor WRITE setPercentChunkColor)

public:
    UniqueValuesWidget(TableModel *model, const Settings &settings, QWidget *parent = nullptr);

    // Visible column indexes; returns once the result is shown or the computation was
    // cancelled.
    void refreshColumns(std::vector<int> columns);
    // The selected columns, else the main cell's column.
    void refreshSelectedColumns();

    // The panel frame's calls: neither emits its toggled signal.
    void setExcludeEmptyCells(bool on, bool refresh);
    void setUseThousandsSeparators(bool on, bool reformat);
    void updateSettings(const Settings &newSettings);

    void copySelection();
    void selectAll();

    QColor percentBackgroundColor() const { return backgroundColor; }
    void setPercentBackgroundColor(const QColor &color);
    QColor percentChunkColor() const { return chunkColor; }
    void setPercentChunkColor(const QColor &color);

    // The available height of the screen the result view is capped to; tests stand in a
    // screen of their own.
    void setAvailableScreenHeightSource(std::function<int()> source);

    TableModel *tableModel() const;
    int refreshCount() const { return refreshes; }
    const std::vector<int> &lastColumns() const { return columns; }
    // In the computed order; a header sort permutes only the rows that show them.
    const std::vector<UniqueValueResult> &shownResults() const;
    ToggleButton *thousandsSeparatorsToggle() const { return thousandsSeparatorsButton; }
    ToggleButton *excludeEmptyCellsToggle() const { return excludeEmptyCellsButton; }
    AnalysisTableView *resultTableView() const { return resultView; }
    UniqueValuesTableModel *resultTableModel() const { return resultModel; }

Q_SIGNALS:
    void destroyedSignal();
    void includeFilterInListSignal(FilterData filter);
    void removeFilterSignal(Range range);
    void thousandsSeparatorsToggledSignal(bool on);
    void excludeEmptyCellsToggledSignal(bool on);
    void computeUniqueValuesSignal(UniqueValuesParams params);
    void sortUniqueValuesSignal(UniqueValuesSortParams params);
    void endComputeValuesLoopSignal();

public Q_SLOTS:
    void onCopyAllButtonClicked();
    void onCopySelectedButtonClicked();
    void onRefreshSameColsButtonClicked();
    void onRefreshSelColsButtonClicked();
    void onFilterInSelValsButtonClicked();
    void onFilterOutSelValsButtonClicked();
    void onRemoveFilterButtonClicked();
    void onComputeValuesFinished(bool completed, std::vector<UniqueValueResult> newResults,
                                 int newMaxCount);
    void onSortFinished(bool completed, std::vector<int> order);
    void onHorizontalSectionDoubleClicked(int section);

protected:
    void changeEvent(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    // Holds the worker back so a test can cancel before the job starts.
    friend class TestUniqueValuesWidget;

    void setupUi();
    void createButtons();
    void retranslateUi();
    QStringList headerLabels() const;
    void waitForResult(const UniqueValuesParams &params);
    void showResults(bool completed, UniqueValuesTableModel::Results newResults, int newMaxCount);
    UniqueValuesTableModel::CountForm countForm() const;
    void formatCountCells();
    void fitResultView();
    void fitResultWidth();
    int resultContentHeight() const;
    void sortByColumn(int column);
    void updateValueFilterButtons();
    void sendValueFilters(bool keep);
    QChar decimalChar() const;
    QChar groupChar() const;

    QGroupBox *copyGroupBox = nullptr;
    QGroupBox *refreshGroupBox = nullptr;
    QGroupBox *filterGroupBox = nullptr;
    QGroupBox *optionsGroupBox = nullptr;
    AnalysisTableView *resultView = nullptr;
    UniqueValuesTableModel *resultModel = nullptr;
    QPointer<TableModel> model;
    QPushButton *wholeTableButton = nullptr;
    QPushButton *selectedValuesButton = nullptr;
    QPushButton *sameColumnButton = nullptr;
    QPushButton *selectedColumnButton = nullptr;
    QPushButton *filterInButton = nullptr;
    QPushButton *filterOutButton = nullptr;
    QPushButton *removeFilterButton = nullptr;
    ToggleButton *excludeEmptyCellsButton = nullptr;
    ToggleButton *thousandsSeparatorsButton = nullptr;
    std::vector<int> columns;
    std::vector<QString> columnTitles;
    int columnCount = 1;
    int sortColumn = -1;
    int sortDescending = 2;
    // The header sort waiting for its order.
    int requestedSortColumn = -1;
    bool requestedDescending = false;
    QColor backgroundColor;
    QColor chunkColor;
    Settings settings;
    UniqueValuesWidgetWorker *worker = nullptr; // owned by jobs
    std::function<int()> availableScreenHeight;
    int refreshes = 0;
};
