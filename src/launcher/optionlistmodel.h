#pragma once

#include "core/optiondata.h"

#include <QAbstractListModel>

#include <vector>

// The choices of a launcher's list, narrowed and ranked by what the user typed. The choices
// stay fixed; only which of them show, and in which order, changes.
class OptionListModel : public QAbstractListModel
{
    Q_OBJECT

public:
    explicit OptionListModel(const std::vector<OptionData> &options, QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    // The text for Qt::DisplayRole, the stored response for Qt::UserRole.
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;

    // The response of a shown row, or its text when the response is empty.
    QString responseAt(int row) const;
    // An empty prompt shows every choice in the order given; otherwise the matching choices by
    // score, equal scores in the order given.
    void filterOptions(const QString &prompt);
    // A leading "(current file)" choice with a description shows the path instead; true when
    // that changed something.
    bool setCurrentFile(const QString &path);
    const OptionData &optionAt(int row) const;

private:
    std::vector<OptionData> rows;
    std::vector<int> visibleRows;
};
