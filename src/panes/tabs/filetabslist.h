#pragma once

#include "panes/tabs/filetabentry.h"

#include <QHash>
#include <QList>
#include <QTableWidget>

class QRubberBand;

// The workbook export's list of tables: file name, editable worksheet name and a delete button
// per row, reordered by dragging rows within the list.
class FileTabsList : public QTableWidget
{
    Q_OBJECT

public:
    // The item data role that holds the row's table pointer.
    static constexpr int tablePointerRole = Qt::UserRole + 1;
    static const QString rowMimeType;

    explicit FileTabsList(QWidget *parent = nullptr);

    void setEntries(const QList<FileTabEntry> &entries);
    QList<FileTabEntry> entries() const;
    FileTabEntry entryAt(int row) const;
    void setDeleteButtonColor(const QString &colorText);

    // The row a drop at this viewport position would land before; the row count after the
    // last row.
    int dropRowAt(const QPoint &position) const;
    void moveEntry(int sourceRow, int targetRow);

    // Hidden except while a row of this list is dragged over it.
    QRubberBand *dropIndicator = nullptr;

Q_SIGNALS:
    void rowsReordered();
    void rowRemoved(int row);

protected:
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dragMoveEvent(QDragMoveEvent *event) override;
    void dragLeaveEvent(QDragLeaveEvent *event) override;
    void dropEvent(QDropEvent *event) override;
    void scrollContentsBy(int dx, int dy) override;
    void startDrag(Qt::DropActions supportedActions) override;

private:
    void appendEntry(const FileTabEntry &entry);
    void onDeleteButtonClicked();
    bool isOwnRowDrag(const QDropEvent *event) const;

    // The rows keep their table's address as data; it is only ever looked up here, so a
    // closed table reads back as null instead of as a dangling address.
    QHash<quint64, QPointer<TableView>> tableGuards;
};
