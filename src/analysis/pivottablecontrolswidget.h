#pragma once

#include "analysis/pivotrecords.h"
#include "settings/settings.h"

#include <QColor>
#include <QPointer>
#include <QWidget>

#include <array>
#include <vector>

class ColumnListTableWidget;
class OverlayWidget;
class QCheckBox;
class QDropEvent;
class QGroupBox;
class QPushButton;
class TableModel;
class ToggleButton;

// The form above a pivot result: three column lists whose names are dragged between them, the
// measures, the two options and the form's buttons. It keeps no configuration of its own; it
// reads one from its lists on request and reports every change by a signal, and its owner
// decides when to compute.
class PivotTableControlsWidget : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(QColor mouseDragColor READ mouseDragColor WRITE setMouseDragColor)
    Q_PROPERTY(QColor highlightedLineColor READ highlightedLineColor WRITE setHighlightedLineColor)

public:
    enum ListKind { LeftList, TopList, DataList };

    explicit PivotTableControlsWidget(TableModel *model, QWidget *parent = nullptr);
    explicit PivotTableControlsWidget(QWidget *parent = nullptr);

    PivotTableConfig getConfig() const;
    void setConfig(const PivotTableConfig &config);
    void addColumns(const std::vector<std::int32_t> &left, const std::vector<std::int32_t> &top,
                    const std::vector<std::int32_t> &data);
    void clearLists();
    bool isGrandTotalChecked() const;
    bool isThousandsSeparatorsChecked() const;
    void setGrandTotal(bool on);
    void setUseThousandsSeparators(bool on);
    void setSettings(const Settings &newSettings);

    // Negative rows mean the end of their list.
    void moveListRow(ColumnListTableWidget *source, int sourceRow,
                     ColumnListTableWidget *destination, int destinationRow);
    void insertListRow(ColumnListTableWidget *list, int position, const QString &name, int column,
                       bool enabled);
    void swapLeftAndTop();
    // The drop of sourceRow from source onto destination at the height y (in destination's
    // viewport); false, moving nothing, unless source is one of this form's lists and holds
    // the row. The lists of another table's form carry that table's column indexes.
    bool dropListRow(const QObject *source, int sourceRow, ColumnListTableWidget *destination,
                     double y);

    ColumnListTableWidget *list(ListKind kind) const { return lists[std::size_t(kind)]; }
    QCheckBox *measureBox(PivotTableDataType type) const { return measureBoxes[std::size_t(type)]; }
    ToggleButton *grandTotalSwitch() const { return grandTotalButton; }
    ToggleButton *thousandsSeparatorsSwitch() const { return thousandsSeparatorsButton; }
    QPushButton *addSelectedColumnsButton() const { return addButton; }
    QPushButton *refreshDataButton() const { return refreshButton; }
    QPushButton *clearDataButton() const { return clearButton; }
    QPushButton *swapButton() const { return swapLeftAndTopButton; }
    OverlayWidget *dropOverlay() const { return overlay; }
    // The names of a list, disabled rows included, in list order.
    QStringList listNames(ListKind kind) const;

    QColor mouseDragColor() const { return dragColor; }
    void setMouseDragColor(const QColor &color);
    QColor highlightedLineColor() const { return lineColor; }
    void setHighlightedLineColor(const QColor &color);

Q_SIGNALS:
    void addSelectedColsSignal();
    void refreshSignal();
    void clearSignal();
    void itemEnabledChangedSignal(int row);
    void itemDeletedSignal(int row);
    void colsChangedSignal();
    void configChangedSignal();
    void thousandsSeparatorsToggledSignal(bool on);
    void grandTotalToggledSignal(bool on);

public Q_SLOTS:
    void onClearButtonClicked();
    void onSwapLeftAndTopClicked();
    void onDragStarted(const QString &name);
    void onDragMoved(QPoint mousePosition, QPoint lineStart, int lineWidth);
    void onItemDropped(QDropEvent *event);

protected:
    void changeEvent(QEvent *event) override;

private:
    void buildForm();
    void retranslate();
    // The row of list whose cell widget in column is widget, -1 when there is none.
    static int rowOfWidget(const ColumnListTableWidget *list, const QWidget *widget, int column);
    static bool isRowEnabled(const ColumnListTableWidget *list, int row);
    static int columnOfRow(const ColumnListTableWidget *list, int row);

    QPointer<TableModel> model;
    std::array<ColumnListTableWidget *, 3> lists {};
    std::array<QGroupBox *, 3> listBoxes {};
    std::array<QCheckBox *, 6> measureBoxes {};
    QGroupBox *measuresBox = nullptr;
    QGroupBox *optionsBox = nullptr;
    QGroupBox *buttonsBox = nullptr;
    ToggleButton *thousandsSeparatorsButton = nullptr;
    ToggleButton *grandTotalButton = nullptr;
    QPushButton *addButton = nullptr;
    QPushButton *refreshButton = nullptr;
    QPushButton *clearButton = nullptr;
    QPushButton *swapLeftAndTopButton = nullptr;
    OverlayWidget *overlay = nullptr;
    Settings settings;
    int firstMeasureColumnWidth = 0;
    int secondMeasureColumnWidth = 0;
    int measureSpacing = 0;
    int measuresMinimumWidth = 0;
    QColor dragColor;
    QColor lineColor;
};
