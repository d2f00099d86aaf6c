#pragma once

class QAbstractItemModel;
class QTableView;
class QTableWidget;
class QWidget;

// Marks the application style sheet draws: the widget without a background, the table in the
// compact look. A null widget is skipped; the mark takes effect when the style sheet is next
// applied.
void setTransparentBackground(QWidget *widget);
void setCompactTable(QWidget *widget);

// A one-column list of texts in the compact look, owned by the caller: no headers, grid,
// selection, editing or drag and drop, one fixed-height line per text.
QTableWidget *makeCompactListTable();
// The same look over a one-column model of the caller's, for lists too long to fill with items.
QTableView *makeCompactListView(QAbstractItemModel *model);
