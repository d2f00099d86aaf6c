/*
 * Holds the panes as a list of columns and builds nested splitters from it. Adding, splitting or
 * removing a pane in a filled grid reads the sizes first, edits the column list and the size lists
 * in step, and then rebuilds the splitters; new whole arrangements rebuild with equal weights. A
 * rebuild ends by showing the panes, applying the sizes at once and applying them again from the
 * event loop. The column list is the master: a splitter whose widget count disagrees with it is
 * read as equal weights.
 */
#include "panes/panecontainer.h"

#include "find/findreplacewidget.h"
#include "find/findresultswidget.h"
#include "panes/paneview.h"

#include <QSplitter>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// QSplitter shares its space by the relative weight of the sizes it is given, so a list of ones
// means equal shares.
QList<int> ones(qsizetype count)
{
    return QList<int>(count, 1);
}

// A collapsed pane keeps a weight, so no proportion is ever zero.
QList<int> atLeastOne(QList<int> values)
{
    for (int &value : values)
        value = std::max(value, 1);
    return values;
}

// The result has exactly the expected number of entries, so callers can index it by column or row
// without a check.
QList<int> splitterSizes(const QSplitter *splitter, qsizetype expected)
{
    if (!splitter || splitter->count() != expected)
        return ones(expected);
    return atLeastOne(splitter->sizes());
}

// A list that does not match the splitter's widgets is ignored and leaves the sizes as they are.
void applySplitterSizes(QSplitter *splitter, const QList<int> &values)
{
    if (!splitter || values.isEmpty() || values.size() != splitter->count())
        return;
    splitter->setSizes(atLeastOne(values));
}

// Guards setColumns: rebuildLayout calls into the panes of the list without testing them.
bool hasNull(const QList<PaneView *> &list)
{
    return std::any_of(list.begin(), list.end(), [](PaneView *pane) { return !pane; });
}

} // namespace

PaneContainer::PaneContainer(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("pane_container"));
    setMinimumWidth(200);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    findReplace = new FindReplaceWidget(this);
    findReplace->hide();
    splitter = new QSplitter(Qt::Horizontal);
    splitter->setObjectName(QStringLiteral("pane_splitter"));
    splitter->setHandleWidth(5);
    splitter->setContentsMargins(0, 0, 0, 0);
    // QSplitter emits this when a handle is dragged, not for setSizes, which is why the deferred
    // restore announces the change itself.
    connect(splitter, &QSplitter::splitterMoved, this, &PaneContainer::layoutChangedSignal);
    findResults = new FindResultsWidget(this);
    findResults->hide();
    layout->addWidget(findReplace);
    // The only stretch in the layout, so the grid takes the height that the find widgets leave.
    layout->addWidget(splitter, 1);
    layout->addWidget(findResults);
}

// Writes column and row only when the pane is found.
bool PaneContainer::locate(const PaneView *pane, int &column, int &row) const
{
    for (int i = 0; i < columns.size(); ++i) {
        const qsizetype j = columns.at(i).indexOf(pane);
        if (j >= 0) {
            column = i;
            row = int(j);
            return true;
        }
    }
    return false;
}

// Refuses a null pane and one already in the grid, since a pane can sit in one place only.
bool PaneContainer::addPane(PaneView *pane)
{
    int column = 0;
    int row = 0;
    if (!pane || locate(pane, column, row))
        return false;
    if (columns.isEmpty()) {
        columns.append(QList<PaneView *> { pane });
        rebuildLayout(PaneSizes());
        return true;
    }
    if (columns.size() >= maxColumns)
        return false;
    // Must be read before the column list grows: with the counts out of step, sizes() would fall
    // back to equal weights and lose the user's proportions.
    PaneSizes wanted = sizes();
    columns.append(QList<PaneView *> { pane });
    wanted.columnSizes = insertAverageSize(wanted.columnSizes, wanted.columnSizes.size());
    wanted.paneSizes.append(QList<int> { 1 });
    rebuildLayout(wanted);
    return true;
}

// The limits are tested before the column list is touched, so a refused split leaves the grid as
// it was.
bool PaneContainer::splitPane(PaneView *newPane, PaneView *besidePane, int direction)
{
    int column = 0;
    int row = 0;
    if (!newPane || locate(newPane, column, row))
        return false;
    if (!besidePane || !locate(besidePane, column, row))
        return addPane(newPane);
    PaneSizes wanted = sizes();
    if (direction == PaneDirection::ToTheLeft || direction == PaneDirection::ToTheRight) {
        if (columns.size() >= maxColumns)
            return false;
        const int index = direction == PaneDirection::ToTheLeft ? column : column + 1;
        columns.insert(index, QList<PaneView *> { newPane });
        wanted.columnSizes = insertAverageSize(wanted.columnSizes, index);
        wanted.paneSizes.insert(index, QList<int> { 1 });
    } else {
        if (columns.at(column).size() >= maxPanesPerColumn)
            return false;
        // Any code other than left, right or above lands below. With the reference at row 1, Above
        // inserts at 1 and pushes it to 2, while Below inserts at 2.
        const int index = direction == PaneDirection::Above ? row : row + 1;
        columns[column].insert(index, newPane);
        wanted.paneSizes[column] = insertAverageSize(wanted.paneSizes.at(column), index);
    }
    rebuildLayout(wanted);
    return true;
}

bool PaneContainer::removePane(PaneView *pane)
{
    int column = 0;
    int row = 0;
    if (!pane || !locate(pane, column, row))
        return false;
    PaneSizes wanted = sizes();
    columns[column].removeAt(row);
    wanted.paneSizes[column].removeAt(row);
    // An emptied column goes together with its weights: rebuildLayout takes the first pane of each
    // column and relies on there being one.
    if (columns.at(column).isEmpty()) {
        columns.removeAt(column);
        wanted.columnSizes.removeAt(column);
        wanted.paneSizes.removeAt(column);
    }
    // The pane is already out of the column list, so the rebuild will not show it again.
    pane->hide();
    pane->setParent(nullptr);
    rebuildLayout(wanted);
    return true;
}

PaneView *PaneContainer::neighbourPane(PaneView *pane, int direction) const
{
    int column = 0;
    int row = 0;
    if (!pane || !locate(pane, column, row))
        return nullptr;
    const QList<PaneView *> &own = columns.at(column);
    switch (direction) {
    case PaneDirection::Above:
        // QList::value gives null for an index out of range, so row -1 above the top pane needs no
        // test of its own.
        return own.value(row - 1);
    case PaneDirection::Below:
        return own.value(row + 1);
    case PaneDirection::ToTheLeft:
    case PaneDirection::ToTheRight: {
        // Beyond the outer columns this is an empty list; the row then comes out as -1 and the
        // result as null.
        const QList<PaneView *> target
            = columns.value(direction == PaneDirection::ToTheLeft ? column - 1 : column + 1);
        return target.value(nearestNeighbourRow(row, int(own.size()), int(target.size())));
    }
    default:
        return nullptr;
    }
}

// Column by column from the left, each from top to bottom.
QList<PaneView *> PaneContainer::panes() const
{
    QList<PaneView *> result;
    for (const QList<PaneView *> &column : columns)
        result.append(column);
    return result;
}

int PaneContainer::paneCount() const
{
    return int(panes().size());
}

PaneSizes PaneContainer::sizes() const
{
    PaneSizes result;
    result.columnSizes = splitterSizes(splitter, columns.size());
    for (int i = 0; i < columns.size(); ++i) {
        const qsizetype count = columns.at(i).size();
        // A single pane has no splitter of its own to ask, so its weight is 1.
        result.paneSizes.append(count > 1 ? splitterSizes(columnSplitters.value(i), count)
                                          : ones(count));
    }
    return result;
}

// Lists that do not fit the columns become equal weights; the ones that fit stay.
PaneSizes PaneContainer::normalised(PaneSizes wanted) const
{
    if (wanted.columnSizes.size() != columns.size())
        wanted.columnSizes = ones(columns.size());
    // Resizing drops surplus lists and adds empty ones, which the loop then replaces with equal
    // weights.
    wanted.paneSizes.resize(columns.size());
    for (int i = 0; i < columns.size(); ++i) {
        if (wanted.paneSizes.at(i).size() != columns.at(i).size())
            wanted.paneSizes[i] = ones(columns.at(i).size());
    }
    return wanted;
}

void PaneContainer::applySizes(const PaneSizes &normal)
{
    applySplitterSizes(splitter, normal.columnSizes);
    for (int i = 0; i < columnSplitters.size() && i < normal.paneSizes.size(); ++i)
        applySplitterSizes(columnSplitters.at(i), normal.paneSizes.at(i));
}

// Runs when control is back in the event loop. After two quick calls to setSizes the first timer
// finds a newer generation and returns, so only the last sizes are restored. With this object as
// the timer's context, nothing fires once the container is gone.
void PaneContainer::restoreSizesLater(const PaneSizes &normal)
{
    const int generation = layoutGeneration;
    QTimer::singleShot(0, this, [this, normal, generation] {
        if (generation != layoutGeneration)
            return;
        applySizes(normal);
        Q_EMIT layoutChangedSignal();
    });
}

// Detaches the panes before the old splitters are dropped, because a splitter deletes the children
// it still has.
void PaneContainer::rebuildLayout(const PaneSizes &wanted)
{
    for (const QList<PaneView *> &column : std::as_const(columns)) {
        for (PaneView *pane : column)
            pane->setParent(nullptr);
    }
    // Each widget taken out shortens the count, so index 0 is the next one until none is left.
    while (splitter->count() > 0)
        splitter->widget(0)->setParent(nullptr);
    // A pane the new arrangement leaves out must not go with its old column's splitter.
    for (QSplitter *old : std::as_const(columnSplitters)) {
        if (!old)
            continue;
        while (old->count() > 0)
            old->widget(0)->setParent(nullptr);
        // Deferred, so that a splitter is not destroyed while one of its own signals may still be
        // running.
        old->deleteLater();
    }
    columnSplitters = QList<QSplitter *>(columns.size(), nullptr);
    for (int i = 0; i < columns.size(); ++i) {
        const QList<PaneView *> &column = columns.at(i);
        QWidget *entry = column.constFirst();
        if (column.size() > 1) {
            auto *columnSplitter = new QSplitter(Qt::Vertical);
            connect(columnSplitter, &QSplitter::splitterMoved, this,
                    &PaneContainer::layoutChangedSignal);
            columnSplitter->setHandleWidth(5);
            columnSplitter->setContentsMargins(0, 0, 0, 0);
            for (int j = 0; j < column.size(); ++j) {
                columnSplitter->addWidget(column.at(j));
                columnSplitter->setStretchFactor(j, 1);
            }
            columnSplitters[i] = columnSplitter;
            entry = columnSplitter;
        }
        // Added in list order, so a widget's index in the splitter equals its column index, which
        // the size lists depend on.
        splitter->addWidget(entry);
        splitter->setStretchFactor(i, 1);
    }
    showArrangement(wanted);
}

// Changing a widget's parent hides it, so the panes must be shown again after a rebuild.
void PaneContainer::showArrangement(const PaneSizes &wanted)
{
    for (PaneView *pane : panes())
        pane->show();
    setSizes(wanted);
    Q_EMIT layoutChangedSignal();
}

void PaneContainer::setSizes(const PaneSizes &wanted)
{
    // Raised before the new restore is queued, which outdates the earlier ones but not this one.
    ++layoutGeneration;
    const PaneSizes normal = normalised(wanted);
    applySizes(normal);
    restoreSizesLater(normal);
}

bool PaneContainer::setColumns(const QList<QList<PaneView *>> &newColumns)
{
    if (newColumns.isEmpty() || newColumns.size() > maxColumns)
        return false;
    // The whole list is checked before anything is assigned, so one bad column refuses the
    // arrangement without a partial change.
    for (const QList<PaneView *> &column : newColumns) {
        if (column.isEmpty() || column.size() > maxPanesPerColumn || hasNull(column))
            return false;
    }
    // The same arrangement keeps its panes in place: taken out and put back, each pane's whole
    // tree takes the style sheet again, which a restore into the one pane there paid in its
    // first turn.
    if (newColumns == columns) {
        showArrangement(PaneSizes());
        return true;
    }
    // Panes missing from the new list are detached by the rebuild and left without a parent, not
    // deleted.
    columns = newColumns;
    rebuildLayout(PaneSizes());
    return true;
}

// Both take their limits from setColumns: more than 8 panes make too many columns, more than
// 6 too tall a column, and an empty list an empty arrangement or an empty column.
bool PaneContainer::arrangeInColumns(const QList<PaneView *> &list)
{
    QList<QList<PaneView *>> newColumns;
    for (PaneView *pane : list)
        newColumns.append(QList<PaneView *> { pane });
    return setColumns(newColumns);
}

// The list becomes one single column, its first pane on top.
bool PaneContainer::arrangeInRows(const QList<PaneView *> &list)
{
    return setColumns(QList<QList<PaneView *>> { list });
}

void PaneContainer::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    Q_EMIT layoutChangedSignal();
}
