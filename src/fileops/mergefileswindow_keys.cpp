/*
 * Gathers the column names of the merge inputs into one checkable list and ties that list to the
 * source table and the source preview through highlights. rebuildKeyColumnList computes which file
 * has which column, and populateKeyColumnList then fills the rows. Names are matched by a trimmed,
 * case-folded key, and keyColumnKeys holds that key at the same index as the row, so the two must
 * change together. A check change travels through updateCheckedKeyColumns into config.keyColumns
 * and then asks for a new output preview. Selection and the related-file marks are separate state
 * from the checks.
 */
#include "fileops/mergefileswindow.h"

#include "core/range.h"
#include "fileops/clicktodeselecttablewidget.h"
#include "fileops/highlightdelegate.h"
#include "fileops/mergesourcetablewidget.h"
#include "table/model/tablemodel.h"
#include "table/view/tableview.h"
#include "ui/textfit.h"

#include <QCheckBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// Column names match as the merge matches them: trimmed and case-folded.
QString columnKey(const QString &name) { return name.trimmed().toCaseFolded(); }

} // namespace

// The list starts without rows; rebuildKeyColumnList fills it later. Child widgets are created
// without a parent and gain one when the group's layout takes them, while the group itself is
// handed to the caller unparented.
QGroupBox *MergeFilesWindow::buildKeyColumnsGroup()
{
    auto *group = new QGroupBox(tr("Columns (Check key columns)"));
    group->setToolTip(tr("Highlighted columns are present in the selected file. Check columns "
                         "that identify matching records across files."));
    group->setAttribute(Qt::WA_AlwaysShowToolTips);
    if (isEnglishUiLanguage())
        group->setMaximumWidth(210);
    else
        group->setMinimumWidth(210);
    auto *layout = new QVBoxLayout(group);
    layout->setContentsMargins(8, 8, 8, 8);
    layout->setSpacing(6);

    keyColumnList = new ClickToDeselectTableWidget;
    keyColumnList->setObjectName(QStringLiteral("keyColumnList"));
    // Column 0 holds the check box, column 1 the name and its highlight flag, column 2 the file
    // count. Other methods address these cells by number.
    keyColumnList->setColumnCount(3);
    keyColumnList->horizontalHeader()->hide();
    keyColumnList->verticalHeader()->hide();
    keyColumnList->setSelectionBehavior(QAbstractItemView::SelectRows);
    keyColumnList->setSelectionMode(QAbstractItemView::SingleSelection);
    keyColumnList->setShowGrid(false);
    keyColumnList->setDragEnabled(false);
    keyColumnList->setAcceptDrops(false);
    keyColumnList->setFocusPolicy(Qt::NoFocus);
    keyColumnList->setAlternatingRowColors(false);
    keyColumnList->setEditTriggers(QAbstractItemView::NoEditTriggers);
    QHeaderView *columns = keyColumnList->horizontalHeader();
    columns->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    columns->setSectionResizeMode(1, QHeaderView::Stretch);
    columns->setSectionResizeMode(2, QHeaderView::ResizeToContents);
    columns->setDefaultSectionSize(40);
    columns->setMinimumSectionSize(24);
    columns->setStretchLastSection(false);
    QHeaderView *rows = keyColumnList->verticalHeader();
    rows->setSectionResizeMode(QHeaderView::Fixed);
    // The row height follows the font but stays at 18 or more: a font height of 12 gives 16 and is
    // raised to 18, a height of 20 gives 24.
    rows->setDefaultSectionSize(std::max(QFontMetrics(keyColumnList->font()).height() + 4, 18));
    keyColumnList->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    keyColumnList->setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    keyColumnList->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    keyColumnList->setWordWrap(false);
    keyColumnList->setSizeAdjustPolicy(QAbstractScrollArea::AdjustToContents);
    keyColumnList->setProperty("compactTable", true);
    // A view does not take ownership of a delegate set with setItemDelegate.
    keyDelegate = new HighlightDelegate(keyColumnList);
    keyColumnList->setItemDelegate(keyDelegate);
    layout->addWidget(keyColumnList, 1);

    auto *clear = new QPushButton(tr("Clear All"));
    clear->setFlat(true);
    clear->setFixedSize(90, 26);
    fitButtonWidthToText(clear);
    layout->addWidget(clear, 0, Qt::AlignLeft);

    connect(keyColumnList, &QTableWidget::cellClicked, this,
            &MergeFilesWindow::onKeyColumnCellClicked);
    // Selection made by a mouse click and selection made in code through selectRow both arrive
    // here, so the preview highlight follows either one.
    connect(keyColumnList->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &MergeFilesWindow::highlightSelectedKeyInPreview);
    connect(clear, &QPushButton::clicked, this, &MergeFilesWindow::onClearKeyColumnsClicked);
    return group;
}

// The selected row and the related key are carried across by key, because sorting a different set
// of names can move a column to another row.
void MergeFilesWindow::rebuildKeyColumnList()
{
    if (!keyColumnList)
        return;
    // Must be read before populateKeyColumnList replaces keyColumnKeys, since the old row number
    // means nothing in the new list.
    const int selectedRow = selectedKeyRow();
    const QString selectedKey = selectedRow >= 0 ? keyColumnKeys.value(selectedRow) : QString();
    const QString rememberedRelated = relatedKey;

    sourceColumnKeys.clear();
    columnKeySources.clear();
    // Resetting the row matters for the end of this method: if it kept its old value and the key
    // landed on the same row, toggleRelatedSources would take the call as a second click and
    // switch the marks off.
    relatedKeyRow = -1;
    relatedKey.clear();

    QStringList shown;
    QSet<QString> shownKeys;
    QHash<QString, int> counts;
    int n = 0;
    for (int index = 0; index < sources.size(); ++index) {
        const MergeSource &source = sources.at(index);
        if (source.path.isEmpty())
            continue;
        // Counts the files that have a path; it becomes the right-hand number in texts such as
        // 2/3.
        ++n;
        // Keyed by position in sources, with pathless entries still taking up a position. Taking
        // the reference creates an entry even for a file without column names.
        QSet<QString> &keysOfSource = sourceColumnKeys[index];
        for (const QString &name : sourceColumnNames(source)) {
            const QString trimmed = name.trimmed();
            if (trimmed.isEmpty())
                continue;
            const QString key = trimmed.toCaseFolded();
            // A name repeated within one file counts once: a file with "ID" and " id " adds 1 to
            // the count, not 2.
            if (!keysOfSource.contains(key)) {
                keysOfSource.insert(key);
                ++counts[key];
                columnKeySources[key].insert(index);
            }
            // The first spelling met is the one displayed. With "Name" in the first file and
            // "NAME" in the second, the list shows one row, "Name".
            if (!shownKeys.contains(key)) {
                shownKeys.insert(key);
                shown.append(trimmed);
            }
        }
    }
    std::stable_sort(shown.begin(), shown.end(), [](const QString &a, const QString &b) {
        return a.compare(b, Qt::CaseInsensitive) < 0;
    });
    populateKeyColumnList(shown, counts, n);

    const int relatedRow = rememberedRelated.isEmpty() ? -1
                                                       : int(keyColumnKeys.indexOf(rememberedRelated));
    // The related key wins over the plain selection when both still exist. If neither is found the
    // result is -1 and no row is selected.
    const int restoredRow = relatedRow >= 0 ? relatedRow
        : selectedKey.isEmpty()             ? -1
                                            : int(keyColumnKeys.indexOf(selectedKey));
    if (restoredRow >= 0)
        keyColumnList->selectRow(restoredRow);
    if (!rememberedRelated.isEmpty()) {
        // The marks in the source table may be out of date here. A key that has vanished clears
        // them; one that survived is marked again from the new columnKeySources.
        if (relatedRow < 0)
            clearRelatedSources();
        else
            toggleRelatedSources(relatedRow);
    }
    keyListStale = false;
}

// Expects names that differ after folding, and counts indexed by the folded key. Checks survive a
// refill by key; a checked column missing from names loses its check, so an empty list drops them
// all.
void MergeFilesWindow::populateKeyColumnList(const QStringList &names,
                                             const QHash<QString, int> &counts, int sourceTotal)
{
    // Copied before checkedKeyColumns is cleared below. Folding is enough here because the stored
    // names were trimmed when they were inserted.
    QSet<QString> carried;
    for (const QString &name : std::as_const(checkedKeyColumns))
        carried.insert(name.toCaseFolded());

    keyColumnList->clearContents();
    checkedKeyColumns.clear();
    keyColumnKeys.clear();
    keyColumnList->setRowCount(int(names.size()));
    for (int row = 0; row < names.size(); ++row) {
        const QString shown = names.at(row).trimmed();
        const QString key = shown.toCaseFolded();
        keyColumnKeys.append(key);
        auto *box = new QCheckBox;
        keyColumnList->setCellWidget(row, 0, box);
        auto *name = new QTableWidgetItem(shown);
        name->setData(Qt::UserRole, false);
        keyColumnList->setItem(row, 1, name);
        auto *count = new QTableWidgetItem;
        count->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        if (sourceTotal > 0)
            count->setText(QStringLiteral("%1/%2").arg(counts.value(key)).arg(sourceTotal));
        keyColumnList->setItem(row, 2, count);
        // The box is checked before its signal is connected, so restoring checks does not run
        // onKeyColumnToggled per row; the single update after the loop covers them.
        if (carried.contains(key)) {
            box->setChecked(true);
            checkedKeyColumns.insert(shown);
        }
        // Captures the displayed name, not the row, so the handler updates checkedKeyColumns with
        // the same spelling that was inserted above.
        connect(box, &QCheckBox::toggled, this,
                [this, shown](bool checked) { onKeyColumnToggled(shown, checked); });
    }
    keyColumnList->resizeColumnToContents(0);
    keyColumnList->resizeColumnToContents(2);
    keyColumnList->horizontalHeader()->setStretchLastSection(false);
    updateCheckedKeyColumns();
    requestOutputPreviewRefresh();
}

void MergeFilesWindow::clearKeyColumnList()
{
    if (keyColumnList)
        populateKeyColumnList({}, {}, sourceCount());
}

void MergeFilesWindow::onKeyColumnToggled(const QString &name, bool checked)
{
    if (checked)
        checkedKeyColumns.insert(name);
    else
        checkedKeyColumns.remove(name);
    updateCheckedKeyColumns();
    requestOutputPreviewRefresh();
}

void MergeFilesWindow::onClearKeyColumnsClicked()
{
    if (!keyColumnList)
        return;
    // Unchecking a box runs onKeyColumnToggled, which requests a refresh of its own. The guard
    // lives until the method returns and so spans those requests and the last one.
    const HeldPreviewRefresh held(this);
    checkedKeyColumns.clear();
    for (int row = 0; row < keyColumnList->rowCount(); ++row) {
        if (auto *box = qobject_cast<QCheckBox *>(keyColumnList->cellWidget(row, 0)))
            box->setChecked(false);
    }
    updateCheckedKeyColumns();
    requestOutputPreviewRefresh();
}

// Returns -1 also when the row has no entry in keyColumnKeys, so a result of 0 or more can be used
// as an index there.
int MergeFilesWindow::selectedKeyRow() const
{
    if (!keyColumnList || !keyColumnList->selectionModel())
        return -1;
    const QModelIndexList rows = keyColumnList->selectionModel()->selectedRows();
    if (rows.isEmpty())
        return -1;
    const int row = rows.constFirst().row();
    return row >= 0 && row < keyColumnKeys.size() ? row : -1;
}

// toggle() emits the same signal as a user's click, so the change reaches onKeyColumnToggled
// without extra calls. A row without a check box is ignored.
void MergeFilesWindow::toggleKeyRow(int row)
{
    if (auto *box = qobject_cast<QCheckBox *>(keyColumnList->cellWidget(row, 0)))
        box->toggle();
}

// A click in the check box column does two things: it flips the check and it switches the
// related-file marks for that row.
void MergeFilesWindow::onKeyColumnCellClicked(int row, int column)
{
    if (column == 0)
        toggleKeyRow(row);
    toggleRelatedSources(row);
}

void MergeFilesWindow::highlightColumnsOfSource(int index)
{
    if (!keyColumnList)
        return;
    const auto present = sourceColumnKeys.constFind(index);
    for (int row = 0; row < keyColumnList->rowCount(); ++row) {
        QTableWidgetItem *item = keyColumnList->item(row, 1);
        if (!item)
            continue;
        // The end test must come before the dereference. An index of -1 or one without recorded
        // keys gives false for each row, which is how clearKeyColumnHighlights works.
        const bool flagged = index >= 0 && present != sourceColumnKeys.constEnd()
            && present->contains(keyColumnKeys.value(row));
        item->setData(Qt::UserRole, flagged);
    }
    keyColumnList->viewport()->update();
}

void MergeFilesWindow::clearKeyColumnHighlights() { highlightColumnsOfSource(-1); }

// Acts as a switch: row 3 marks its files, row 3 again removes the marks, and row 5 after row 3
// moves them.
void MergeFilesWindow::toggleRelatedSources(int row)
{
    if (!sourceTable)
        return;
    if (row == relatedKeyRow) {
        clearRelatedSources();
        return;
    }
    relatedKeyRow = row;
    relatedKey.clear();
    for (int source = 0; source < sourceTable->rowCount(); ++source) {
        if (QTableWidgetItem *item = sourceTable->item(source, 0))
            item->setData(Qt::UserRole, false);
    }
    if (row < 0 || row >= keyColumnKeys.size()) {
        relatedKeyRow = -1;
    } else {
        relatedKey = keyColumnKeys.at(row);
        // The stored numbers are positions in sources and are used directly as source table rows,
        // so both must keep the same order.
        for (int source : columnKeySources.value(relatedKey)) {
            if (QTableWidgetItem *item = sourceTable->item(source, 0))
                item->setData(Qt::UserRole, true);
        }
    }
    sourceTable->viewport()->update();
}

void MergeFilesWindow::clearRelatedSources()
{
    // The remembered key is dropped before the table is tested, so the state is reset even when no
    // table exists.
    relatedKeyRow = -1;
    relatedKey.clear();
    if (!sourceTable)
        return;
    for (int source = 0; source < sourceTable->rowCount(); ++source) {
        if (QTableWidgetItem *item = sourceTable->item(source, 0))
            item->setData(Qt::UserRole, false);
    }
    sourceTable->viewport()->update();
}

void MergeFilesWindow::highlightSelectedKeyInPreview()
{
    if (!sourcePreviewView)
        return;
    const int row = selectedKeyRow();
    if (selectedSourceIndex < 0 || selectedSourceIndex >= sources.size() || row < 0) {
        sourcePreviewView->clearHighlights();
        return;
    }
    const QString key = keyColumnKeys.value(row);
    const QStringList names = sourcePreviewModel->getAllColumnNames();
    RangeVector ranges;
    if (!key.isEmpty()) {
        // Does not stop at the first match: headers "ID" at 0 and " id" at 3 produce two
        // one-column ranges.
        for (int column = 0; column < names.size(); ++column) {
            if (columnKey(names.at(column)) == key)
                ranges.push_back(Range(column, RangeType::Column, 1));
        }
    }
    if (ranges.empty())
        sourcePreviewView->clearHighlights();
    else
        sourcePreviewView->setHighlightRanges(ranges);
}

// Gives -1 for a column outside the model, a blank header, or a name that is not in the list.
int MergeFilesWindow::keyRowForPreviewColumn(int column) const
{
    if (!sourcePreviewModel || !keyColumnList || keyColumnList->rowCount() == 0)
        return -1;
    const QStringList names = sourcePreviewModel->getAllColumnNames();
    if (column < 0 || column >= names.size())
        return -1;
    const QString key = columnKey(names.at(column));
    return key.isEmpty() ? -1 : int(keyColumnKeys.indexOf(key));
}

void MergeFilesWindow::onSourcePreviewClicked(const QModelIndex &index)
{
    if (!index.isValid() || index.row() < 0 || index.column() < 0 || !keyColumnList)
        return;
    const int row = keyRowForPreviewColumn(index.column());
    // The preview highlight follows from the selection change; the related-file marks are not
    // touched.
    if (row >= 0)
        keyColumnList->selectRow(row);
}

void MergeFilesWindow::onSourcePreviewDoubleClicked(const QModelIndex &index)
{
    if (!index.isValid() || index.row() < 0 || index.column() < 0 || !keyColumnList)
        return;
    const int row = keyRowForPreviewColumn(index.column());
    if (row >= 0)
        toggleKeyRow(row);
}
