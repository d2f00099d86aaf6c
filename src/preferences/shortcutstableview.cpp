#include "preferences/shortcutstableview.h"

#include "preferences/shortcutsmanagerwidget.h"
#include "preferences/shortcutstablemodel.h"
#include "ui/shortcutrecorderwidget.h"

#include <QApplication>
#include <QCursor>
#include <QMouseEvent>
#include <QPointer>
#include <QTimer>

#include <vector>

ShortcutsTableView::ShortcutsTableView(ShortcutsManagerWidget *page, QWidget *parent)
    : QTableView(parent)
    , page(page)
{
    setMouseTracking(true);
    viewport()->setMouseTracking(true);
}

void ShortcutsTableView::mouseMoveEvent(QMouseEvent *event)
{
    QTableView::mouseMoveEvent(event);
    setHoveredRow(indexAt(event->position().toPoint()).row());
}

void ShortcutsTableView::leaveEvent(QEvent *event)
{
    QTableView::leaveEvent(event);
    setHoveredRow(-1);
}

void ShortcutsTableView::reset()
{
    QTableView::reset();
    openEditorRows.clear();
    QTimer::singleShot(0, this, &ShortcutsTableView::refreshHoveredRow);
}

void ShortcutsTableView::refreshHoveredRow()
{
    const QPoint point = viewport()->mapFromGlobal(QCursor::pos());
    setHoveredRow(viewport()->rect().contains(point) ? indexAt(point).row() : -1);
}

bool ShortcutsTableView::rowInUse(int row) const
{
    QWidget *modal = QApplication::activeModalWidget();
    QWidget *focus = QApplication::focusWidget();
    for (int column :
         { int(ShortcutsTableModel::ShortcutColumn), int(ShortcutsTableModel::DefaultColumn) }) {
        QWidget *editor = indexWidget(model()->index(row, column));
        if (!editor)
            continue;
        if (auto *recorder = qobject_cast<ShortcutRecorderWidget *>(editor);
            recorder && recorder->isCapturing())
            return true;
        if ((modal && editor->isAncestorOf(modal)) || (focus && editor->isAncestorOf(focus)))
            return true;
    }
    return false;
}

void ShortcutsTableView::openEditors(int row)
{
    openPersistentEditor(model()->index(row, ShortcutsTableModel::ShortcutColumn));
    openPersistentEditor(model()->index(row, ShortcutsTableModel::DefaultColumn));
    openEditorRows.insert(row);
    if (page)
        page->styleRowEditors(row);
}

void ShortcutsTableView::setHoveredRow(int row)
{
    if (updatingEditors) {
        pendingRow = row;
        rowPending = true;
        return;
    }
    // Closing an editor can run events that destroy the page and this view with it.
    QPointer<ShortcutsTableView> alive(this);
    updatingEditors = true;
    for (;;) {
        rowPending = false;
        const int rowCount = model() ? model()->rowCount() : 0;
        std::vector<int> closing;
        for (int open : openEditorRows) {
            if (open == row)
                continue;
            if (open >= rowCount || !rowInUse(open))
                closing.push_back(open);
        }
        for (int closed : closing)
            openEditorRows.erase(closed);
        for (int closed : closing) {
            if (!alive || !model())
                break;
            if (closed < model()->rowCount()) {
                closePersistentEditor(model()->index(closed, ShortcutsTableModel::ShortcutColumn));
                closePersistentEditor(model()->index(closed, ShortcutsTableModel::DefaultColumn));
            }
        }
        if (!alive)
            return;
        if (row >= 0 && model() && row < model()->rowCount() && !openEditorRows.count(row))
            openEditors(row);
        if (!alive)
            return;
        if (!rowPending)
            break;
        row = pendingRow;
    }
    updatingEditors = false;
}

void ShortcutsTableView::openRowEditors(int row)
{
    if (model() && row >= 0 && row < model()->rowCount() && !openEditorRows.count(row))
        openEditors(row);
}
