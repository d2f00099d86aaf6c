#pragma once

#include <QStandardItemModel>

// The open-files list: one item per open table. The delegate draws every icon, so the model
// hands out none.
class SideBarOpenFilesModel : public QStandardItemModel
{
    Q_OBJECT

public:
    // The role holding an entry's file path (empty for a table without a file).
    static constexpr int FilePathRole = Qt::UserRole + 10;

    using QStandardItemModel::QStandardItemModel;

    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
};
