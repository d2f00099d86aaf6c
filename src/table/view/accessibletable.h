/*
 * Makes a table view readable to assistive tools through Qt's accessibility layer, as a widget
 * interface that also answers table queries. Row and column calls share helpers that take an
 * orientation, and the counts of selected cells, rows and columns come from the same lists that
 * clients can read, so the two agree. Lookups are const, yet may record cell interfaces in the
 * mutable cache.
 */
#pragma once

#include "table/view/accessiblecell.h"

#include <QAccessibleWidget>
#include <QHash>
#include <QPersistentModelIndex>
#include <QPointer>

#include <utility>
#include <vector>

class AbstractTableView;
class ViewportObserver;

// A grid as assistive tools see it. Its children are only the cells and headers shown in the
// viewport, so that a table of millions of cells costs no more than what is on screen.
class AccessibleTable : public QAccessibleWidget, public QAccessibleTableInterface
{
public:
    explicit AccessibleTable(AbstractTableView *view);
    ~AccessibleTable() override;

    // A default value holds no sections and no headers, which describes a viewport that shows
    // nothing.
    struct VisibleSections
    {
        std::vector<int> rows;
        std::vector<int> cols;
        bool rowHeaders = false;
        bool colHeaders = false;
    };
    VisibleSections visibleSections() const;

    int childCount() const override;
    QAccessibleInterface *child(int index) const override;
    int indexOfChild(const QAccessibleInterface *child) const override;
    QAccessibleInterface *childAt(int x, int y) const override;
    QAccessibleInterface *focusChild() const override;
    // The table interface is a separate base that clients reach only through this cast; without it
    // they would see a plain widget.
    void *interface_cast(QAccessible::InterfaceType type) override;

    QAccessibleInterface *caption() const override { return nullptr; }
    QAccessibleInterface *summary() const override { return nullptr; }
    QAccessibleInterface *cellAt(int row, int column) const override;
    int rowCount() const override;
    int columnCount() const override;
    QString rowDescription(int row) const override;
    QString columnDescription(int column) const override;
    QList<QAccessibleInterface *> selectedCells() const override;
    // Builds the whole list just to take its size, so asking for the count costs as much as asking
    // for the cells.
    int selectedCellCount() const override { return int(selectedCells().size()); }
    QList<int> selectedRows() const override;
    QList<int> selectedColumns() const override;
    int selectedRowCount() const override { return int(selectedRows().size()); }
    int selectedColumnCount() const override { return int(selectedColumns().size()); }
    bool isRowSelected(int row) const override;
    bool isColumnSelected(int column) const override;
    // As in Qt's headers, a vertical section is a row and a horizontal one a column.
    bool selectRow(int row) override { return selectSection(row, Qt::Vertical); }
    bool selectColumn(int column) override { return selectSection(column, Qt::Horizontal); }
    bool unselectRow(int row) override { return unselectSection(row, Qt::Vertical); }
    bool unselectColumn(int column) override { return unselectSection(column, Qt::Horizontal); }
    void modelChange(QAccessibleTableModelChangeEvent *event) override;

    QAccessibleInterface *cellInterface(int row, int col, AccessibleCell::Kind kind) const;
    void pruneCellCache();
    void clearCellCache();
    int cachedCellCount() const { return int(cache.size()); }
    QString headerText(int section, Qt::Orientation orientation) const;

    // Installs the factory that gives every grid this interface; once per process.
    static void installFactory();

private:
    bool selectSection(int index, Qt::Orientation orientation);
    bool unselectSection(int index, Qt::Orientation orientation);
    QList<int> selectedSections(Qt::Orientation orientation) const;

    // Becomes null when the view is destroyed, which an interface can outlive, so test it before
    // use.
    QPointer<AbstractTableView> view;
    QPointer<ViewportObserver> observer;
    using CacheKey = std::pair<QPersistentModelIndex, int>;
    // A persistent index follows its cell when rows or columns move and turns invalid when the
    // cell is removed. The values are ids rather than pointers, because an id can be looked up
    // again after its interface has been deleted, while a pointer would dangle.
    mutable QHash<CacheKey, QAccessible::Id> cache;
    mutable QList<QAccessible::Id> recentOffScreen;
};
