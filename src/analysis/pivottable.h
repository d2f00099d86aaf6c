#pragma once

#include "analysis/pivotrecords.h"
#include "settings/settings.h"

#include <QElapsedTimer>
#include <QList>
#include <QStringList>
#include <QTableWidgetSelectionRange>
#include <QWidget>

#include <memory>

class AnalysisHeaderWidget;
class AnalysisTableModel;
class AnalysisTableView;
class QAction;
class QLabel;
class QMutex;
class TableModel;

// One block of a pivot result, laid out as a printed cross table: a title, a strip of row
// labels on the left, a strip of column labels on top and a body of one measure per cell. The
// block computes nothing: it takes the distinct header keys from the header-set model, looks
// every body cell up in the stats map and formats it. It is filled on the GUI thread, with
// throttled progress reports that let events run and see the shared cancel flag.
class PivotTable : public QWidget
{
    Q_OBJECT

public:
    explicit PivotTable(QWidget *parent = nullptr);
    // The header-set model is not owned; it must outlive the block's build and its copies.
    PivotTable(const PivotTableConfig &configuration, PivotTableDataType measure,
               const QStringList &dataColumnNames, int dataColumnIndex, bool useThousandsSeparators,
               TableModel *headerSetModel, const PivotTableStatsMap &statsMap,
               const PivotTableTotals &totals, QWidget *parent = nullptr);
    ~PivotTable() override;

    // Creates the widgets and fills the block; false as soon as it sees the flag set, and the
    // block is then only partly filled.
    bool build(std::shared_ptr<bool> cancelFlag, std::shared_ptr<QMutex> cancelMutex);
    // Every cell text again from its raw value, then the block laid out.
    void formatNumbers(bool firstLayout);
    // Only the number format is read; a built block reformats at once.
    void setSettings(const Settings &newSettings);
    void setUseThousandsSeparators(bool use) { useThousandsSeparators = use; }

    QLabel *titleLabel() const { return title; }
    AnalysisTableModel *bodyModel() const { return body; }
    AnalysisTableView *bodyView() const { return view; }
    AnalysisHeaderWidget *leftHeader() const { return leftStrip; }
    AnalysisHeaderWidget *topHeader() const { return topStrip; }

Q_SIGNALS:
    void updateProgressSignal(float fraction);

public Q_SLOTS:
    void onCopy();
    void onSelectAll();
    void onCopyTable();
    void onCustomContextMenu(const QPoint &position);
    void onClearHeaderSelection();
    void onLeftHeaderSelectionChanged(const QList<QTableWidgetSelectionRange> &ranges, bool isNew);
    void onTopHeaderSelectionChanged(const QList<QTableWidgetSelectionRange> &ranges, bool isNew);

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    bool buildNoHeaderTable();
    bool fillTopHeaderAndBody(TableModel *leftKeyModel, int bodyRows, int bodyCols,
                              PivotTableDisplayType type, bool grandRow, bool grandCol);
    void setCellValue(int row, int column, const StatParams &stats, PivotTableDataType type);
    // The measure of type at position dataIndex of stats; nothing when the entry lacks it.
    void setCellFrom(int row, int column, const std::vector<StatParams> &stats, int dataIndex,
                     PivotTableDataType type);
    void updateLayout(bool firstLayout);
    // True when the block is canceled.
    bool reportProgress(float fraction);
    bool isCanceled() const;
    void copyEntireTable();
    QStringList getHeaderNames(bool left, bool escape) const;

    QString measureName(PivotTableDataType type) const;
    QString titleText() const;
    void retranslateUi();
    void setStripText(AnalysisHeaderWidget *strip, int row, int column, const QString &text,
                      bool centred);
    // The subset of the header-set model over its columns from first, count wide, with the
    // cancel flag installed; owned by the caller.
    std::unique_ptr<TableModel> keyModel(int first, int count) const;

    PivotTableConfig configuration;
    PivotTableDataType measure = PivotTableDataType::None;
    QStringList dataColumnNames;
    int dataColumnIndex = 0;
    QString dataColumnName;
    TableModel *headerSetModel = nullptr;
    PivotTableStatsMap statsMap;
    PivotTableTotals totals;
    Settings settings;
    bool useThousandsSeparators = false;
    std::shared_ptr<bool> cancelFlag;
    std::shared_ptr<QMutex> cancelMutex;
    QElapsedTimer progressTimer;

    QLabel *title = nullptr;
    AnalysisTableModel *body = nullptr;
    AnalysisTableView *view = nullptr;
    AnalysisHeaderWidget *leftStrip = nullptr;
    AnalysisHeaderWidget *topStrip = nullptr;
    QWidget *frame = nullptr;
    QAction *copySelectedAction = nullptr;
    QAction *copyTableAction = nullptr;
    QAction *selectAllAction = nullptr;
};
