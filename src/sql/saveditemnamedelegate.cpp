/*
 * Edits the stored name of a row and hands a changed one to the rename function. Opening the
 * editor loads the name from the second user role; committing compares the trimmed text with that
 * same value, so an unchanged name causes no call. The model's own write step is replaced, not
 * extended.
 */
#include "sql/saveditemnamedelegate.h"

#include <QLineEdit>
#include <QTimer>

SavedItemNameDelegate::SavedItemNameDelegate(QWidget *parent, RenameFunction renameFunction)
    : QStyledItemDelegate(parent)
    , renameFunction(std::move(renameFunction))
{ }

SavedItemNameDelegate::~SavedItemNameDelegate() = default;

void SavedItemNameDelegate::setEditorData(QWidget *editor, const QModelIndex &index) const
{
    auto *line = qobject_cast<QLineEdit *>(editor);
    if (!line)
        return;
    // The stored name, not the shown text: an unnamed filter shows its condition.
    line->setText(index.model() ? index.data(Qt::UserRole + 1).toString() : QString());
    line->selectAll();
}

void SavedItemNameDelegate::setModelData(QWidget *editor, QAbstractItemModel *,
                                         const QModelIndex &index) const
{
    auto *line = qobject_cast<QLineEdit *>(editor);
    if (!line)
        return;
    const QString id = index.data(Qt::UserRole).toString();
    const QString newName = line->text().trimmed();
    if (newName == index.data(Qt::UserRole + 1).toString())
        return;
    auto *list = qobject_cast<QWidget *>(parent());
    if (!list || !renameFunction)
        return;
    // The lambda owns copies of the function, id and name, so it needs neither this delegate nor
    // the row; destroying the list first cancels the call.
    RenameFunction rename = renameFunction;
    QTimer::singleShot(0, list, [rename, id, newName] { rename(id, newName); });
}
