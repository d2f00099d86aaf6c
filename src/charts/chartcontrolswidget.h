#pragma once

#include "charts/chartconfiguration.h"
#include "settings/settings.h"

#include <QPoint>
#include <QString>
#include <QWidget>

#include <array>

class ColumnListTableWidget;
class FramelessGroupBox;
class OverlayWidget;
class QButtonGroup;
class QDateTimeEdit;
class QDoubleSpinBox;
class QDropEvent;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QStackedWidget;
class QTimer;
class SignificantFigureSpinBox;
class TableModel;
class TitleFontGroupBox;
class ToggleButton;

// The settings form above a chart: the series column lists, the chart kind, the titles and
// axis ranges, and the options of each kind. It shows one configuration and turns each user
// change into a new one; the chart tab decides what to do with it and loads configurations
// back. The form itself computes no chart data.
class ChartControlsWidget : public QWidget
{
    Q_OBJECT

public:
    explicit ChartControlsWidget(TableModel *model, QWidget *parent = nullptr);
    explicit ChartControlsWidget(QWidget *parent = nullptr);

    // The controls, for the tab's layout and for tests that work the form as a user would.
    struct Controls
    {
        QPushButton *addSelectedColumns = nullptr;
        QPushButton *refreshData = nullptr;
        QPushButton *clearData = nullptr;
        QPushButton *saveAsFile = nullptr;
        QPushButton *copyToClipboard = nullptr;
        ColumnListTableWidget *xList = nullptr;
        ColumnListTableWidget *yList = nullptr;
        ColumnListTableWidget *dataList = nullptr;
        FramelessGroupBox *xGroup = nullptr;
        FramelessGroupBox *yGroup = nullptr;
        FramelessGroupBox *dataGroup = nullptr;
        TitleFontGroupBox *kindBox = nullptr;
        QButtonGroup *kindGroup = nullptr;
        std::array<QRadioButton *, ChartConfiguration::chartKindCount> kindButtons {};
        TitleFontGroupBox *generalBox = nullptr;
        QLabel *titleLabel = nullptr;
        QLineEdit *titleField = nullptr;
        ToggleButton *showLegend = nullptr;
        QLabel *xTitleLabel = nullptr;
        QLabel *xMinLabel = nullptr;
        QLabel *xMaxLabel = nullptr;
        QLabel *yTitleLabel = nullptr;
        QLabel *yMinLabel = nullptr;
        QLabel *yMaxLabel = nullptr;
        QLineEdit *xTitleField = nullptr;
        QLineEdit *yTitleField = nullptr;
        QStackedWidget *xMinStack = nullptr;
        QStackedWidget *xMaxStack = nullptr;
        SignificantFigureSpinBox *xMin = nullptr;
        SignificantFigureSpinBox *xMax = nullptr;
        QDateTimeEdit *xMinDate = nullptr;
        QDateTimeEdit *xMaxDate = nullptr;
        SignificantFigureSpinBox *yMin = nullptr;
        SignificantFigureSpinBox *yMax = nullptr;
        QPushButton *xReset = nullptr;
        QPushButton *yReset = nullptr;
        ToggleButton *xTick = nullptr;
        ToggleButton *xGrid = nullptr;
        ToggleButton *yTick = nullptr;
        ToggleButton *yGrid = nullptr;
        QStackedWidget *optionStack = nullptr;
        std::array<TitleFontGroupBox *, ChartConfiguration::chartKindCount> pages {};
        ToggleButton *scatterLine = nullptr;
        ToggleButton *scatterEquation = nullptr;
        ToggleButton *scatterR = nullptr;
        ToggleButton *lineDataPoints = nullptr;
        ToggleButton *lineLine = nullptr;
        ToggleButton *lineEquation = nullptr;
        ToggleButton *lineR = nullptr;
        QLabel *binWidthLabel = nullptr;
        QDoubleSpinBox *binWidth = nullptr;
        QLabel *binCountLabel = nullptr;
        QSpinBox *binCount = nullptr;
        QPushButton *defaultBins = nullptr;
        ToggleButton *cumulative = nullptr;
        ToggleButton *barStacked = nullptr;
        ToggleButton *pieLabels = nullptr;
        ToggleButton *pieValue = nullptr;
        ToggleButton *piePercentage = nullptr;
        ToggleButton *pieSortBySize = nullptr;
    };
    const Controls &controls() const { return ui; }
    OverlayWidget *dropOverlay() const { return overlay; }

    // What the form shows, starting from the stored configuration; without readRanges the
    // axis ranges stay as stored.
    ChartConfiguration readConfiguration(bool readRanges) const;
    const ChartConfiguration &storedConfiguration() const { return config; }
    void clearColumnLists();
    void setSettings(const Settings &settings);

    void addColumnRow(ColumnListTableWidget *list, int row, const QString &name, int column,
                      bool enabled);
    // Negative rows stand for the end of their list.
    void moveColumnRow(ColumnListTableWidget *source, int sourceRow, ColumnListTableWidget *target,
                       int targetRow);
    // A drop of a column row from `source` onto `target`. Only rows of this form's own lists
    // are moved: another form's list carries the same drag type but rows of another table.
    void dropColumnRow(QDropEvent *event, const QObject *source, const QObject *target);

Q_SIGNALS:
    void addSelectedColumnSignal();
    void refreshDataSignal();
    void clearChartsSignal();
    void saveAsFileSignal();
    void copyToClipboardSignal();
    void configChangedSignal(ChartConfiguration config, bool recompute);

public Q_SLOTS:
    void setConfiguration(const ChartConfiguration &configuration);
    void onConfigChanged();
    void onRangeFieldChanged();
    void onDragStarted(const QString &name);
    void onDragMoved(QPoint mousePos, QPoint lineStart, int lineWidth, bool drawLine);
    void onItemDropped(QDropEvent *event);
    void onDragEnded();

protected:
    void changeEvent(QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void buildForm();
    void buildActionButtons();
    void buildColumnLists();
    void buildKindGroup();
    void buildGeneralOptions();
    void buildOptionPages();
    void layOutForm();
    void orderTabs();
    void fitTexts();
    void applyTexts();
    void retranslateUi();
    void connectControls();

    void loadColumnLists();
    void readColumnLists(ChartConfiguration &read) const;
    void removeRowOf(ColumnListTableWidget *list, const QWidget *deleteButton);
    ColumnListTableWidget *ownList(const QObject *object) const;
    void hideOverlay();

    void loadXRange(const ChartConfiguration &c);
    void loadYRange(const ChartConfiguration &c);
    void applyKindState(ChartType kind);
    void loadOptionPage(const ChartConfiguration &c);
    void setFormWidths(int xWidth, int yWidth);
    bool recomputesFor(const QObject *source) const;
    void applyBinArithmetic(const QObject *source, ChartConfiguration &c) const;

    Controls ui;
    ChartConfiguration config;
    Settings settings;
    TableModel *model = nullptr;
    bool loading = false;
    bool yUserSet = false;
    bool binsByWidth = false;
    int xFieldWidth = 90;
    QTimer *rangeTimer = nullptr;
    QObject *pendingRangeField = nullptr;
    OverlayWidget *overlay = nullptr;
};
