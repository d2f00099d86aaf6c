#pragma once

#include <QStyledItemDelegate>

#include <functional>

// Renames a saved item in place. The model is never written here: the rename rebuilds the
// list, so the call is posted to run after the editor has closed.
class SavedItemNameDelegate : public QStyledItemDelegate
{
public:
    using RenameFunction = std::function<void(const QString &id, const QString &newName)>;

    SavedItemNameDelegate(QWidget *parent, RenameFunction renameFunction);
    ~SavedItemNameDelegate() override;

    void setEditorData(QWidget *editor, const QModelIndex &index) const override;
    void setModelData(QWidget *editor, QAbstractItemModel *model,
                      const QModelIndex &index) const override;

private:
    RenameFunction renameFunction;
};
