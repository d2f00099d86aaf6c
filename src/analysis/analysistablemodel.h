#pragma once

#include "analysis/analysiscell.h"

#include <QAbstractTableModel>
#include <QFont>
#include <QList>
#include <QStringList>

#include <vector>

// The read-only grid every analysis tab fills cell by cell. It knows nothing of what the cells
// mean; setData emits no dataChanged, because a tab fills thousands of cells at once and then
// relies on the row and column notifications or on notifyAllDataChanged.
class AnalysisTableModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    static constexpr int ValueRole = Qt::UserRole;
    static constexpr int RecordRole = Qt::UserRole + 1;
    static constexpr int PercentRole = Qt::UserRole + 2;
    static constexpr int NumberRole = Qt::UserRole + 3;
    static constexpr int IntegerFlagRole = Qt::UserRole + 4;

    explicit AnalysisTableModel(QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;
    bool setHeaderData(int section, Qt::Orientation orientation, const QVariant &value,
                       int role = Qt::EditRole) override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;

    // Drops every row, column and label.
    virtual void clear();
    void setRowCount(int count);
    void setColumnCount(int count);
    // A column without a bit of its own counts as selectable.
    void setColumnSelectable(int column, bool selectable);
    // One label per existing section of the orientation; false at the first refusal.
    bool setHeaderLabels(Qt::Orientation orientation, const QStringList &labels);
    void notifyAllDataChanged();

    // Served for Qt::FontRole; the owning tab assigns it.
    QFont font;

protected:
    // What every cell of a column may do, whoever serves its rows.
    Qt::ItemFlags columnFlags(int column) const;

private:
    bool holds(const QModelIndex &index) const;

    QList<QList<AnalysisCell>> rows;
    QStringList horizontalLabels;
    QStringList verticalLabels;
    int rowTotal = 0;
    int columnTotal = 0;
    std::vector<bool> selectableColumns;
};
