#pragma once

#include "columntools/columntoolshistogramresult.h"
#include "core/filterdata.h"

#include <QPoint>
#include <QPointer>
#include <QStringList>
#include <QWidget>

#include <memory>
#include <vector>

class ApplyFiltersCommand;
class ColumnToolsDoubleSpinBox;
class ColumnToolsHistogramWidget;
class ColumnToolsHistogramWorker;
class ColumnToolsHost;
class ColumnToolsRangeSlider;
class ColumnToolsValueDelegate;
class ColumnToolsValueList;
class QAbstractButton;
class QButtonGroup;
class QCloseEvent;
class QCheckBox;
class QKeyEvent;
class QMouseEvent;
class QMutex;
class QPushButton;
class QLabel;
class QStackedWidget;
class QThread;
class SearchEdit;
class QTimer;
class SortCommand;
class TableModel;
class TableUndoCommand;
class TableView;

// The frameless popup with the tools of one column of an open table: its values and, for a
// numeric column, its histogram, the two sorts, and the buttons that hand the column to the
// window's analysis and filter commands. In quick filter mode it shows only the title, the
// filter section and its buttons.
class ColumnToolsWidget : public QWidget
{
    Q_OBJECT

public:
    ColumnToolsWidget(ColumnToolsHost *host, TableView *tableView, int column, bool quickFilterMode,
                      QWidget *parent);
    ~ColumnToolsWidget() override;

    void showPopup();
    // The popup's top left corner on the screen: beside the column, kept on the screen.
    QPoint popupPosition() const;
    QString columnTitle() const;

    void showPage(int page);
    void focusSearchEdit();
    QPushButton *makeFlatButton(const QString &text, int width);
    static void markTransparentContainer(QWidget *widget);

    // Filters and sorts applied live, held until the popup closes.
    void applyValuesFilter();
    // Select All (true) and Deselect All (false); values hidden by the search change too.
    void setAllValuesChecked(bool checked);
    void invertValues();
    void applyRangeFilter();
    // After one bound changed (the lower one when lowBoundChanged), the other follows it when
    // the two are out of order.
    void enforceRangeOrder(bool lowBoundChanged);
    // The histogram page's range controls set the selected range here; it is applied 150 ms
    // after the last change.
    void setSelectedRange(double low, double high, bool noLow, bool noHigh);
    void applyFilters(std::vector<FilterData> filters);
    // order 0 ascending, 1 descending.
    void sortColumn(int order);
    void restoreRangeFromFilter();

    // The range controls wait this long after the last change of a bound box.
    static constexpr int rangeApplyDelayMs = 150;
    // Copies the selected range, clamped to the view and rounded, into every range control.
    void syncRangeControls();
    void setHistogramControlsEnabled(bool enabled);
    int valueToSliderPosition(double value) const;
    double sliderPositionToValue(int position) const;

    void startHistogramRequest();
    void onHistogramComputed(bool completed, ColumnToolsHistogramResult result);
    void stopHistogramWorker();
    void resetNumericState();

    // Read by the pages and by tests.
    int dataColumnIndex() const { return dataColumn; }
    bool numeric() const { return isNumeric; }
    bool isSampled() const { return sampled; }
    bool isHistogramPending() const { return histogramPending; }
    int currentHistogramRequestId() const { return histogramRequestId; }
    bool histogramRunning() const { return histogramThread != nullptr; }
    double viewMinimum() const { return viewMin; }
    double viewMaximum() const { return viewMax; }
    double dataMinimum() const { return dataMin; }
    double dataMaximum() const { return dataMax; }
    const ColumnToolsHistogramResult &fullColumnHistogram() const { return histogramResult; }
    int sectionButtonWidth() const { return buttonWidth; }
    ColumnToolsValueList *valuesList() const { return valueList; }
    ColumnToolsValueDelegate *valuesDelegate() const { return valueDelegate; }
    SearchEdit *valuesSearchEdit() const { return searchEdit; }
    QPushButton *selectAllValuesButton() const { return selectAllButton; }
    QPushButton *deselectAllValuesButton() const { return deselectAllButton; }
    QPushButton *invertValuesButton() const { return invertButton; }
    QStackedWidget *pageStack() const { return pages; }
    TableView *table() const;
    double selectedLow() const { return rangeLow; }
    double selectedHigh() const { return rangeHigh; }
    bool lowBoundOpen() const { return noLowBound; }
    bool highBoundOpen() const { return noHighBound; }
    bool isApplyingFilter() const { return applyingFilter; }
    bool isSorting() const { return sorting; }
    const QStringList &columnValues() const { return values; }
    // Whether the values list stopped at its row limit with rows left.
    bool columnValuesPartial() const { return valuesPartial; }
    QLabel *partialValuesLabel() const { return partialValuesNote; }
    ColumnToolsHistogramWidget *histogramView() const { return histogramWidget; }
    ColumnToolsRangeSlider *histogramSlider() const { return rangeSlider; }
    ColumnToolsDoubleSpinBox *lowBoundBox() const { return lowSpinBox; }
    ColumnToolsDoubleSpinBox *highBoundBox() const { return highSpinBox; }
    QCheckBox *lowBoundOpenBox() const { return lowBoundCheckBox; }
    QCheckBox *highBoundOpenBox() const { return highBoundCheckBox; }
    QTimer *rangeApplyTimer() const { return applyTimer; }

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void readColumnNumbers();
    void buildLayout();
    QWidget *makeTitle();
    QWidget *makeSection(const QString &title, QWidget *content);
    QWidget *makeButtonGrid(const QStringList &labels, int columns, int minimumWidth,
                            QList<QPushButton *> *buttons);
    QWidget *makeFilterSection();
    QWidget *makePageSwitcher();
    QWidget *makeButtonRow();
    QWidget *makeValuesListPage();
    void onSearchTextChanged(const QString &text);
    QWidget *makeHistogramPage();
    void onHistogramRangeChanged(double low, double high, bool noLow, bool noHigh, bool commit);
    void onSliderRangeChanged(int low, int high, bool noLow, bool noHigh, bool commit);
    void onRangeBoundToggled();
    void onRangeSpinBoxChanged();
    // The page after the full-column histogram arrived, or after it came to nothing.
    void showFullColumnHistogram();
    void showNoFullColumnHistogram();
    // The window that opened the popup while it exists.
    ColumnToolsHost *liveHost() const { return hostObject ? host : nullptr; }
    void populateValueList();
    void sizeValueList();
    void runMainWindowCommand(bool (ColumnToolsHost::*slot)(const QString &));
    std::vector<FilterData> filtersWithColumnFilter(bool include, const FilterData &filter) const;
    std::vector<FilterData> filtersForCheckedValues(const QStringList &checked) const;
    void retryPendingApply();
    void cancelRunningFilter(bool fullRestore);
    void revertFilterCommand(bool undo);
    void revertSortCommand(bool undo);
    // Takes the owned command back (when undo and it did anything) with running set meanwhile,
    // and deletes it.
    void revertCommand(TableUndoCommand *command, bool &running, bool undo);
    void revertPendingCommands();
    void pushFilterCommand();
    void pushSortCommand();
    void finishUndoGroup(bool rollback);
    // Sort is offered only while no filter or sort of the popup runs.
    void updateSortButtons();
    // Closes as OK does: changes are kept.
    void closeAsOk();
    void onCancel();
    TableModel *model() const;

    // The window that opened the popup; host is valid only while hostObject is set.
    ColumnToolsHost *host = nullptr;
    QPointer<QObject> hostObject;
    QPointer<TableView> tableView;
    int column = -1;
    int dataColumn = -1;
    int quickFilterMode = 0;
    int buttonWidth = 0;
    ColumnToolsValueList *valueList = nullptr;
    ColumnToolsValueDelegate *valueDelegate = nullptr;
    SearchEdit *searchEdit = nullptr;
    QPushButton *selectAllButton = nullptr;
    QPushButton *deselectAllButton = nullptr;
    QPushButton *invertButton = nullptr;
    QStackedWidget *pages = nullptr;
    QButtonGroup *pageGroup = nullptr;
    QAbstractButton *valuesListButton = nullptr;
    QAbstractButton *histogramButton = nullptr;
    ColumnToolsHistogramWidget *histogramWidget = nullptr;
    ColumnToolsRangeSlider *rangeSlider = nullptr;
    ColumnToolsDoubleSpinBox *lowSpinBox = nullptr;
    ColumnToolsDoubleSpinBox *highSpinBox = nullptr;
    QCheckBox *lowBoundCheckBox = nullptr;
    QCheckBox *highBoundCheckBox = nullptr;
    QTimer *applyTimer = nullptr;
    ColumnToolsHistogramWorker *histogramWorker = nullptr;
    QThread *histogramThread = nullptr;
    std::shared_ptr<bool> histogramCancel;
    std::shared_ptr<QMutex> histogramMutex;
    QStringList values;
    bool valuesPartial = false;
    QLabel *partialValuesNote = nullptr;
    std::vector<double> numericValues;
    bool isNumeric = false;
    double dataMin = 0;
    double dataMax = 0;
    double viewMin = 0;
    double viewMax = 1.0;
    double rangeLow = 0;
    double rangeHigh = 1.0;
    bool noLowBound = true;
    bool noHighBound = true;
    bool histogramPending = false;
    bool sampled = false;
    int histogramRequestId = 0;
    bool suppressValueListChanges = false;
    bool valueListDragging = false;
    bool valuesApplyPending = false;
    bool suppressRangeSignals = false;
    bool applyingFilter = false;
    bool sorting = false;
    bool pendingApply = false;
    bool closeRequested = false;
    std::vector<FilterData> pendingFilters;
    std::vector<FilterData> initialFilters;
    std::vector<int> initialFilteredRows;
    std::vector<int> initialFilteredCols;
    ApplyFiltersCommand *filterCommand = nullptr;
    SortCommand *sortCommand = nullptr;
    int lastCommand = 0;
    bool undoGroupOpen = false;
    bool cancelled = false;
    QList<QPushButton *> sortButtons;
    // The bins of the last full-column result, which the histogram page draws.
    ColumnToolsHistogramResult histogramResult;
};
