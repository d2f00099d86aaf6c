#pragma once

#include <QAbstractTableModel>
#include <QStringList>

// One list of a comparison's values as a one-column table, read from the list itself: a result
// of a hundred thousand values is shown without an item a value, which filling and clearing
// took long enough to stop the window.
class CompareResultListModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    explicit CompareResultListModel(QObject *parent = nullptr);

    // Replaces the list shown; shares the texts rather than copying them.
    void setValues(const QStringList &texts);
    const QStringList &values() const { return shown; }

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;

private:
    QStringList shown;
};
