/*
 * Sets the dynamic properties that style sheet selectors can match, and builds one-column tables
 * that share one look. Both factories provide the column source first and then call
 * applyCompactListLook, which ends by marking the table.
 */
#include "ui/stylemarks.h"

#include <QFontMetrics>
#include <QHeaderView>
#include <QTableWidget>

#include <algorithm>

void setTransparentBackground(QWidget *widget)
{
    if (widget)
        widget->setProperty("transparentBackground", true);
}

void setCompactTable(QWidget *widget)
{
    if (widget)
        widget->setProperty("compactTable", true);
}

namespace {

void applyCompactListLook(QTableView *table)
{
    table->horizontalHeader()->hide();
    table->verticalHeader()->hide();
    table->setSelectionMode(QAbstractItemView::NoSelection);
    table->setShowGrid(false);
    table->setDragEnabled(false);
    table->setAcceptDrops(false);
    table->setDragDropMode(QAbstractItemView::NoDragDrop);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // A resize mode can be set only for a section that exists; a model without columns relies on
    // the stretched last section below.
    if (table->horizontalHeader()->count() > 0)
        table->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    table->horizontalHeader()->setStretchLastSection(true);
    table->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // A font 17 pixels high gives rows of 21; one of 12 would give 16 and is raised to 18.
    table->verticalHeader()->setDefaultSectionSize(
        std::max(QFontMetrics(table->font()).height() + 4, 18));
    table->setWordWrap(false);
    setCompactTable(table);
}

} // namespace

QTableWidget *makeCompactListTable()
{
    auto *table = new QTableWidget;
    table->setColumnCount(1);
    applyCompactListLook(table);
    return table;
}

QTableView *makeCompactListView(QAbstractItemModel *model)
{
    auto *table = new QTableView;
    // The view does not take ownership of the model, so the caller keeps it alive while the view
    // shows it.
    table->setModel(model);
    applyCompactListLook(table);
    return table;
}
