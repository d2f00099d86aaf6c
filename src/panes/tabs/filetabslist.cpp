/*
 * Shows the tables of an export as rows that can be renamed, deleted and dragged into a new order.
 * The rows themselves are the record of names and order: setEntries builds them, entries reads
 * them back, and a move changes that list and builds the rows anew. The text items carry the
 * table's address as a key into tableGuards. A drag carries just the number of its source row, so
 * it means something only within the same list.
 */
#include "panes/tabs/filetabslist.h"

#include "panes/tabs/rowselectiondelegate.h"
#include "table/view/tableview.h"
#include "ui/deletebutton.h"

#include <QDrag>
#include <QDragEnterEvent>
#include <QHeaderView>
#include <QMimeData>
#include <QRubberBand>

#include <algorithm>

const QString FileTabsList::rowMimeType = QStringLiteral("application/zelbrix-file-tabs-row");

FileTabsList::FileTabsList(QWidget *parent)
    : QTableWidget(parent)
{
    setColumnCount(3);
    setHorizontalHeaderLabels({ tr("File Name"), tr("Tab Name"), QString() });
    QHeaderView *header = horizontalHeader();
    header->setVisible(true);
    header->setHighlightSections(false);
    header->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    header->setSectionResizeMode(0, QHeaderView::Stretch);
    header->setSectionResizeMode(1, QHeaderView::Stretch);
    header->setSectionResizeMode(2, QHeaderView::Fixed);
    // The style's minimum section size is wider than the delete button's column.
    header->setMinimumSectionSize(std::min(header->minimumSectionSize(), 28));
    header->resizeSection(2, 28);
    header->setStretchLastSection(false);
    verticalHeader()->setVisible(false);
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setDefaultSectionSize(24);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setItemDelegate(new RowSelectionDelegate(this));
    setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::SelectedClicked
                    | QAbstractItemView::EditKeyPressed);
    setShowGrid(false);
    setWordWrap(false);
    setDragEnabled(true);
    setAcceptDrops(true);
    // The built-in indicator is off because dropIndicator marks the gap between the rows itself.
    setDropIndicatorShown(false);
    setDragDropMode(QAbstractItemView::DragDrop);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    // A child of the viewport, so it shares the coordinates of rowViewportPosition and of the drag
    // events.
    dropIndicator = new QRubberBand(QRubberBand::Rectangle, viewport());
    dropIndicator->hide();
}

void FileTabsList::setEntries(const QList<FileTabEntry> &entries)
{
    // Dropping the rows takes their items and buttons along; appendEntry then fills the guards
    // anew.
    setRowCount(0);
    tableGuards.clear();
    for (const FileTabEntry &entry : entries)
        appendEntry(entry);
    if (rowCount() > 0)
        selectRow(0);
}

void FileTabsList::appendEntry(const FileTabEntry &entry)
{
    const int row = rowCount();
    insertRow(row);
    // A table that is already closed has address 0 and gets no guard; looking up 0 later yields a
    // null pointer.
    const quint64 address = quint64(reinterpret_cast<quintptr>(entry.tableView.data()));
    if (address)
        tableGuards.insert(address, entry.tableView);
    const QVariant pointer = QVariant::fromValue(address);
    auto *tabItem = new QTableWidgetItem(entry.tabName);
    tabItem->setFlags((tabItem->flags() | Qt::ItemIsEditable) & ~Qt::ItemIsDropEnabled);
    // Both text items hold the key, since entryAt falls back to the file item when the tab item is
    // missing.
    tabItem->setData(tablePointerRole, pointer);
    setItem(row, 1, tabItem);
    auto *fileItem = new QTableWidgetItem(entry.fileName);
    fileItem->setFlags(fileItem->flags() & ~(Qt::ItemIsEditable | Qt::ItemIsDropEnabled));
    fileItem->setData(tablePointerRole, pointer);
    setItem(row, 0, fileItem);
    auto *buttonItem = new QTableWidgetItem;
    buttonItem->setFlags(buttonItem->flags() & ~(Qt::ItemIsEditable | Qt::ItemIsDropEnabled));
    setItem(row, 2, buttonItem);
    auto *button = new DeleteButton(this);
    button->setAutoFillBackground(false);
    button->setToolTip(tr("Remove file from Excel export"));
    connect(button, &QPushButton::clicked, this, &FileTabsList::onDeleteButtonClicked);
    // The view takes ownership of the button, so it goes with its row.
    setCellWidget(row, 2, button);
}

QList<FileTabEntry> FileTabsList::entries() const
{
    QList<FileTabEntry> list;
    for (int row = 0; row < rowCount(); ++row)
        list << entryAt(row);
    return list;
}

FileTabEntry FileTabsList::entryAt(int row) const
{
    FileTabEntry entry;
    if (row < 0 || row >= rowCount())
        return entry;
    const QTableWidgetItem *fileItem = item(row, 0);
    const QTableWidgetItem *tabItem = item(row, 1);
    if (tabItem)
        entry.tabName = tabItem->text();
    if (fileItem)
        entry.fileName = fileItem->text();
    if (const QTableWidgetItem *holder = tabItem ? tabItem : fileItem)
        entry.tableView = tableGuards.value(holder->data(tablePointerRole).toULongLong());
    return entry;
}

void FileTabsList::onDeleteButtonClicked()
{
    // The row is found by its button instead of being stored in it, since each deletion shifts the
    // rows below.
    const QWidget *button = qobject_cast<QWidget *>(sender());
    for (int row = 0; row < rowCount(); ++row) {
        if (cellWidget(row, 2) != button)
            continue;
        removeRow(row);
        // The row that moved up is selected; after deleting row 2 of three, min(2, 1) picks the
        // new last row.
        if (rowCount() > 0)
            selectRow(std::min(row, rowCount() - 1));
        // Sent after the removal, so listeners find the list without the row and get the index it
        // used to have.
        Q_EMIT rowRemoved(row);
        return;
    }
}

// Replaces the base class's drag, which would carry item data and remove the source row itself
// after a move.
void FileTabsList::startDrag(Qt::DropActions)
{
    const int row = currentRow();
    if (row < 0)
        return;
    auto *data = new QMimeData;
    data->setData(rowMimeType, QByteArray::number(row));
    auto *drag = new QDrag(this);
    drag->setMimeData(data);
    // Returns once the drag is over; by then dropEvent has already moved the row, so the result is
    // not needed.
    drag->exec(Qt::MoveAction);
}

int FileTabsList::dropRowAt(const QPoint &position) const
{
    const int row = rowAt(position.y());
    // Below the last row rowAt gives a negative number, which stands for the gap at the end.
    if (row < 0)
        return rowCount();
    // The row's middle decides: with 24-pixel rows and no scrolling, row 1 starts at 24, so y 35
    // gives gap 1 and y 36 gives gap 2.
    return position.y() < rowViewportPosition(row) + rowHeight(row) / 2 ? row : row + 1;
}

bool FileTabsList::isOwnRowDrag(const QDropEvent *event) const
{
    // The source is checked as well as the format, as a row number from another list would point
    // at the wrong row here.
    return event->mimeData() && event->mimeData()->hasFormat(rowMimeType)
        && event->source() == this;
}

void FileTabsList::dragEnterEvent(QDragEnterEvent *event)
{
    if (isOwnRowDrag(event))
        event->acceptProposedAction();
    else
        event->ignore();
}

void FileTabsList::dragMoveEvent(QDragMoveEvent *event)
{
    if (!isOwnRowDrag(event)) {
        event->ignore();
        return;
    }
    const int target = dropRowAt(event->position().toPoint());
    const int rows = rowCount();
    int y = 0;
    if (target > 0) {
        // The gap at the end has no row of its own, so its line is the bottom edge of the last
        // row.
        y = target < rows ? rowViewportPosition(target)
                          : rowViewportPosition(rows - 1) + rowHeight(rows - 1);
    } else if (rows > 0) {
        y = rowViewportPosition(0);
    }
    // The band is four pixels high and centred on the boundary: y 24 gives a top of 22, while y 0
    // is kept at 0 to stay in sight.
    dropIndicator->setGeometry(0, std::max(0, y - 2), viewport()->width(), 4);
    dropIndicator->show();
    event->acceptProposedAction();
}

void FileTabsList::dragLeaveEvent(QDragLeaveEvent *event)
{
    dropIndicator->hide();
    event->accept();
}

void FileTabsList::dropEvent(QDropEvent *event)
{
    dropIndicator->hide();
    if (!isOwnRowDrag(event)) {
        event->ignore();
        return;
    }
    bool ok = false;
    const int source = event->mimeData()->data(rowMimeType).toInt(&ok);
    if (ok)
        moveEntry(source, dropRowAt(event->position().toPoint()));
    event->acceptProposedAction();
}

void FileTabsList::moveEntry(int sourceRow, int targetRow)
{
    if (sourceRow < 0 || sourceRow >= rowCount())
        return;
    int target = std::clamp(targetRow, 0, rowCount());
    // The target counts gaps with the row still in place, so for row 1 both gap 1 and gap 2 leave
    // the order as it is.
    if (target == sourceRow || target == sourceRow + 1)
        return;
    QList<FileTabEntry> list = entries();
    const FileTabEntry moved = list.takeAt(sourceRow);
    // Taking the row out moves the later gaps up by one: in A, B, C, moving row 0 to gap 2 inserts
    // at 1 and gives B, A, C.
    if (target > sourceRow)
        --target;
    list.insert(target, moved);
    setEntries(list);
    // Needed after setEntries, which selects the first row.
    selectRow(target);
    Q_EMIT rowsReordered();
}

void FileTabsList::scrollContentsBy(int, int dy)
{
    // Drops the horizontal part, so the columns stay in place.
    QTableWidget::scrollContentsBy(0, dy);
}

void FileTabsList::setDeleteButtonColor(const QString &colorText)
{
    QColor color(colorText);
    // Takes hex digits without their sign: "ff0000" is no colour until "#" is added, while a name
    // such as "red" passes at once. Text that fails both ways falls back to the palette.
    if (!color.isValid() && !colorText.startsWith(QLatin1Char('#')))
        color = QColor(QLatin1Char('#') + colorText);
    if (!color.isValid())
        color = palette().color(QPalette::ButtonText);
    for (int row = 0; row < rowCount(); ++row) {
        auto *button = qobject_cast<CloseButton *>(cellWidget(row, 2));
        if (!button)
            continue;
        button->setIcon(QIcon());
        button->setSavedColor(color);
        button->setUnsavedColor(color);
        button->setSaved(true);
    }
}
