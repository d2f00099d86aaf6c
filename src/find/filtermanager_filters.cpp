/*
 * Fills and serves two tables: the filters active on the bound table and the filters saved for
 * reuse. The table cells carry copies of their filters, and the buttons' slots find their row
 * through the sender and read the filter back from there. Changes to active filters go to the view
 * or out as signals. Changes to saved filters are made in savedFilterList, written to the store
 * and then read back, which rebuilds the table. Rows, savedFilterList and savedFilterIds share one
 * index, so they have to be changed together or reloaded.
 */
#include "find/filtermanagerwidget.h"

#include "core/utilities_references.h"
#include "settings/settings.h"
#include "sql/filters/saveditemstore.h"
#include "sql/filters/sqlfilterevaluate.h"
#include "table/model/tablemodel.h"
#include "table/view/tableview.h"
#include "ui/msgbox.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QTableWidget>
#include <QToolButton>
#include <QToolTip>

#include <algorithm>
#include <climits>

namespace {

// Makes a pattern fit one table row: simplified() also trims the ends and folds runs of blanks, so
// "a = 1\r\n  AND b" becomes "a = 1 AND b".
QString oneLine(const QString &text)
{
    QString line = text;
    line.replace(QLatin1Char('\r'), QLatin1Char(' ')).replace(QLatin1Char('\n'), QLatin1Char(' '));
    return line.simplified();
}

QTableWidgetItem *textItem(const QString &text)
{
    auto *item = new QTableWidgetItem(text);
    item->setTextAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    // Editing goes through the signals; text typed into the cell would not reach the filter stored
    // beside it.
    item->setFlags(item->flags() & ~Qt::ItemIsEditable);
    return item;
}

// Turns an internal index into the number shown to the user. With an offset of 1, index 4 gives 5,
// while -1 gives INT_MIN, because adding the offset would yield 0, which could pass for a real
// position.
int userNumber(int index, int offset)
{
    return index == -1 ? INT_MIN : index + offset;
}

} // namespace

bool FilterManagerWidget::columnLetters() const
{
    // Without a bound view, default settings decide, so the method can be called before a table is
    // bound.
    const Settings settings = boundView ? boundView->getSettings() : Settings();
    return settings.boolValue(REPRESENT_COLUMNS_AS_LETTERS_SETTING);
}

QString FilterManagerWidget::locationText(const FilterData &filter) const
{
    // Tested before the location, since an SQL filter's location is a slot number kept in a range
    // and not a place in the table.
    if (filter.isSqlFilter())
        return tr("SQL Filter");
    const Range &location = filter.location;
    // Such a filter has no fixed place; running it leads to the location prompt in
    // onRunSavedFilterButtonClicked. This text needs no model, so it comes before the check for
    // one.
    if (location.type == RangeType::None)
        return tr("(ask)");
    if (!boundModel)
        return QString();
    if (location.type == RangeType::Row)
        return tr("Row %1").arg(userNumber(location.startRow, model()->rowNumberOffset));
    if (location.type == RangeType::Column) {
        if (columnLetters())
            return tr("Column %1").arg(Utilities::columnNumberToLetters(location.startCol));
        return tr("Column %1").arg(userNumber(location.startCol, model()->firstColumnIndex()));
    }
    return QString();
}

// Brings a filter into the form in which it is saved and compared: enabled, without the hidden
// rows of an earlier run, and for SQL with slot 0. Other filters become compiled patterns, except
// those that list explicit rows; these keep their kind, by which the callers recognise and skip
// them.
FilterData FilterManagerWidget::prepareSavedFilter(FilterData filter) const
{
    filter.enabled = true;
    filter.hiddenRows.clear();
    if (filter.isSqlFilter()) {
        filter.kind = FilterData::ExplicitIndex;
        filter.location = FilterData::sqlFilterLocation(0);
    } else if (filter.kind != FilterData::ExplicitIndex) {
        filter.kind = FilterData::Pattern;
        filter.compile();
    }
    return filter;
}

FilterData FilterManagerWidget::currentFilterAt(int row) const
{
    const QTableWidgetItem *item = filtersTable->item(row, 1);
    // The filter travels in the location cell's user data, in column 1 here and in column 0 of the
    // saved table. A row without that item yields a default filter.
    return item ? item->data(Qt::UserRole).value<FilterData>() : FilterData();
}

FilterData FilterManagerWidget::savedFilterAt(int row) const
{
    const QTableWidgetItem *item = savedFiltersTable->item(row, 0);
    return item ? item->data(Qt::UserRole).value<FilterData>() : FilterData();
}

void FilterManagerWidget::populateFiltersTable()
{
    if (boundModel)
        populateFiltersTable(model()->getFilters());
}

void FilterManagerWidget::populateFiltersTable(const std::vector<FilterData> &filters)
{
    if (!boundModel)
        return;
    filtersTable->setRowCount(0);
    for (const FilterData &filter : filters) {
        const int row = filtersTable->rowCount();
        filtersTable->insertRow(row);

        auto *checkCell = new QWidget;
        checkCell->setProperty("transparentBackground", true);
        auto *checkLayout = new QHBoxLayout(checkCell);
        checkLayout->setContentsMargins(0, 0, 0, 0);
        checkLayout->setAlignment(Qt::AlignCenter);
        auto *check = new QCheckBox(checkCell);
        // Set before the signal is connected; the other way round, filling the table would call
        // the slot and send each enabled filter to the view again.
        check->setChecked(filter.enabled);
        checkLayout->addWidget(check);
        connect(check, &QCheckBox::stateChanged, this,
                &FilterManagerWidget::onFilterCheckBoxStateChanged);
        filtersTable->setCellWidget(row, 0, checkCell);

        QTableWidgetItem *location = textItem(locationText(filter));
        location->setData(Qt::UserRole, QVariant::fromValue(filter));
        filtersTable->setItem(row, 1, location);
        QString pattern;
        // The order matters, because a prepared SQL filter has the kind ExplicitIndex too and
        // would otherwise be shown as "(hidden)". A filter of any other kind leaves the cell
        // empty.
        if (filter.kind == FilterData::Pattern || filter.isSqlFilter())
            pattern = oneLine(filter.pattern);
        else if (filter.kind == FilterData::ExplicitIndex)
            pattern = tr("(hidden)");
        filtersTable->setItem(row, 2, textItem(pattern));

        auto *actions = new QWidget;
        actions->setProperty("transparentBackground", true);
        auto *actionLayout = new QHBoxLayout(actions);
        actionLayout->setSpacing(0);
        actionLayout->setContentsMargins(0, 0, 0, 0);
        const std::pair<QString, void (FilterManagerWidget::*)()> buttons[] = {
            { tr("Edit"), &FilterManagerWidget::onEditFilterButtonClicked },
            { tr("Save"), &FilterManagerWidget::onSaveFilterButtonClicked },
            { tr("Duplicate"), &FilterManagerWidget::onDuplicateFilterButtonClicked },
            { tr("Remove"), &FilterManagerWidget::onRemoveFilterButtonClicked },
        };
        for (const auto &[tip, slot] : buttons) {
            auto *button = new QToolButton(actions);
            button->setToolTip(tip);
            button->setIconSize(QSize(17, 17));
            button->setFixedSize(25, 20);
            button->setAutoRaise(true);
            button->setProperty("table", QStringLiteral("filters"));
            actionLayout->addWidget(button);
            // No row is bound to the button. The slot derives it when clicked, so the buttons stay
            // right after rows above them have gone.
            connect(button, &QToolButton::clicked, this, slot);
        }
        filtersTable->setCellWidget(row, 3, actions);
    }
    // Has to follow the loop, as the new buttons have no icons until then.
    updateIcons();
    resetHoverState(filtersTable, 3);
    // The rebuild has dropped the old selection, so the highlight in the view is brought in line
    // with what is selected now.
    if (boundView)
        onFilterTableRowSelectionChanged();
}

void FilterManagerWidget::populateSavedFiltersTable()
{
    // Keeps the table's own signals from reaching slots while rows are half built. The buttons are
    // objects of their own and are not affected.
    const QSignalBlocker blocker(savedFiltersTable);
    savedFiltersTable->setRowCount(0);
    // Saved filters are shown against a table; before the first one the section stays empty.
    if (!boundModel)
        return;
    for (std::size_t i = 0; i < savedFilterList.size(); ++i) {
        const FilterData &filter = savedFilterList[i];
        const int row = savedFiltersTable->rowCount();
        savedFiltersTable->insertRow(row);
        QTableWidgetItem *location = textItem(locationText(filter));
        location->setData(Qt::UserRole, QVariant::fromValue(filter));
        savedFiltersTable->setItem(row, 0, location);
        const QString condition = oneLine(filter.pattern);
        QString text = condition;
        if (filter.isSqlFilter()) {
            // A named SQL filter shows its name in place of the condition, which stays readable in
            // the tooltip; without a name the condition itself is shown.
            const QString name = SavedItemStore::itemNameFromId(savedFilterId(int(i)));
            if (!name.isEmpty())
                text = name;
        }
        QTableWidgetItem *pattern = textItem(text);
        if (filter.isSqlFilter())
            pattern->setToolTip(condition);
        savedFiltersTable->setItem(row, 1, pattern);
        savedFiltersTable->setItem(row, 2, textItem(QString()));

        auto *actions = new QWidget;
        actions->setStyleSheet(QStringLiteral("background-color: transparent;"));
        auto *actionLayout = new QHBoxLayout(actions);
        actionLayout->setSpacing(2);
        actionLayout->setContentsMargins(2, 0, 2, 0);
        const std::pair<QString, void (FilterManagerWidget::*)()> buttons[] = {
            { tr("Run"), &FilterManagerWidget::onRunSavedFilterButtonClicked },
            { tr("Edit"), &FilterManagerWidget::onEditSavedFilterButtonClicked },
            { tr("Duplicate"), &FilterManagerWidget::onDuplicateSavedFilterButtonClicked },
            { tr("Remove"), &FilterManagerWidget::onRemoveSavedFilterButtonClicked },
        };
        for (const auto &[tip, slot] : buttons) {
            auto *button = new QToolButton(actions);
            button->setToolTip(tip);
            button->setIconSize(QSize(17, 17));
            button->setFixedSize(25, 20);
            button->setAutoRaise(true);
            actionLayout->addWidget(button);
            connect(button, &QToolButton::clicked, this, slot);
        }
        savedFiltersTable->setCellWidget(row, 2, actions);
    }
    updateIcons();
    resetHoverState(savedFiltersTable, 2);
}

// Rebuilds the list and the ids side by side, so entry i of one belongs to entry i of the other.
// Stored items that are not filters, or cannot be applied as a pattern or as SQL, are left out of
// both.
void FilterManagerWidget::loadSavedFilters()
{
    savedFilterList.clear();
    savedFilterIds.clear();
    for (const SavedItem &item : SavedItemStore::loadAll()) {
        if (!SavedItemStore::isFilterType(item.type))
            continue;
        const FilterData filter = prepareSavedFilter(SavedItemStore::filterFromSavedItem(item));
        if (filter.isSqlFilter() || filter.kind == FilterData::Pattern) {
            savedFilterList.push_back(filter);
            savedFilterIds << item.id;
        }
    }
    // A snapshot of what was read. Edits change savedFilterIds but not this list, so on writing an
    // id found only here belongs to an entry removed since the load.
    loadedFilterIds = savedFilterIds;
}

void FilterManagerWidget::reloadSavedFilters()
{
    ++savedFilterReloads;
    loadSavedFilters();
    populateSavedFiltersTable();
}

QString FilterManagerWidget::savedFilterId(int index) const
{
    // value() gives an empty string past the end, so an entry just appended to savedFilterList
    // without an id counts as one that has none yet.
    return index < 0 ? QString() : savedFilterIds.value(index);
}

bool FilterManagerWidget::writeSavedFilters()
{
    QList<SavedItem> items;
    for (std::size_t i = 0; i < savedFilterList.size(); ++i)
        items << SavedItemStore::savedItemFromFilter(savedFilterList[i],
                                                     savedFilterId(int(i)));
    // Cleared first, so that saveError speaks of this write and not of an earlier one.
    saveError.clear();
    return SavedItemStore::saveFilterItems(items, loadedFilterIds, &saveError);
}

// Writes the list and then replaces it with the stored state, on success and on failure alike.
// After a failed write, changes made only in memory are therefore dropped, and indexes held from
// before the call may no longer fit. With report off the caller has to show the failure.
bool FilterManagerWidget::storeSavedFilters(bool report)
{
    const bool written = writeSavedFilters();
    if (!written && report) {
        MsgBox::showMessage(this, tr("Saved Filters"),
                            tr("The saved filters could not be written."), QMessageBox::Ok);
    }
    // Whatever was written, the table shows what the store now holds.
    loadSavedFilters();
    populateSavedFiltersTable();
    return written;
}

void FilterManagerWidget::addSavedFilter(const FilterData &filter, bool allowEqual)
{
    const FilterData prepared = prepareSavedFilter(filter);
    if (!prepared.isSqlFilter() && prepared.kind != FilterData::Pattern)
        return;
    // Compared in prepared form, as the list's entries are, so an active filter that is switched
    // off or has hidden rows still matches its saved twin. The Save button refuses such a double;
    // Duplicate asks for it.
    if (!allowEqual
        && std::find(savedFilterList.cbegin(), savedFilterList.cend(), prepared)
            != savedFilterList.cend())
        return;
    savedFilterList.push_back(prepared);
    storeSavedFilters(true);
}

bool FilterManagerWidget::saveFilter(int index, const FilterData &filter)
{
    const FilterData prepared = prepareSavedFilter(filter);
    if (!prepared.isSqlFilter() && prepared.kind != FilterData::Pattern)
        return true;
    // An index outside the list means a new filter: with three saved, -1 or 3 appends, while 1
    // replaces the second and leaves its id in place, so it is written under the same id.
    if (index < 0 || index >= int(savedFilterList.size())) {
        savedFilterList.push_back(prepared);
        savedFilterIds << QString();
    } else {
        savedFilterList[std::size_t(index)] = prepared;
    }
    // The window reports a failure in its own words.
    return storeSavedFilters(false);
}

void FilterManagerWidget::onFilterCheckBoxStateChanged(int state)
{
    const int row = senderRow(filtersTable, 0);
    if (row < 0 || !boundView)
        return;
    FilterData filter = currentFilterAt(row);
    // Only the copy taken from the cell is changed here; the view receives it and decides what
    // becomes of the active filter.
    filter.enabled = state == Qt::Checked;
    boundView->includeFilter(filter);
}

void FilterManagerWidget::onEditFilterButtonClicked()
{
    const int row = senderRow(filtersTable, 3);
    if (row >= 0)
        Q_EMIT editFilterPatternSignal(currentFilterAt(row));
}

void FilterManagerWidget::onSaveFilterButtonClicked()
{
    const int row = senderRow(filtersTable, 3);
    if (row >= 0)
        addSavedFilter(currentFilterAt(row), false);
}

void FilterManagerWidget::onDuplicateFilterButtonClicked()
{
    const int row = senderRow(filtersTable, 3);
    if (row >= 0)
        Q_EMIT duplicateFilterSignal(currentFilterAt(row));
}

void FilterManagerWidget::onRemoveFilterButtonClicked()
{
    const int row = senderRow(filtersTable, 3);
    // The view is given the location alone, so the pattern plays no part in finding the filter to
    // remove.
    if (row >= 0 && boundView)
        boundView->removeMatchingFilter(currentFilterAt(row).location);
}

void FilterManagerWidget::onFiltersTableItemDoubleClicked(QTableWidgetItem *item)
{
    if (!item || item->row() < 0 || item->row() >= filtersTable->rowCount())
        return;
    const FilterData filter = currentFilterAt(item->row());
    // An SQL filter has no location to change, so a double click on that cell does nothing; its
    // pattern can still be edited from column 2.
    if (item->column() == 1 && !filter.isSqlFilter())
        Q_EMIT changeFilterLocationSignal(filter);
    else if (item->column() == 2)
        Q_EMIT editFilterPatternSignal(filter);
}

void FilterManagerWidget::onFilterTableRowSelectionChanged()
{
    const QList<QTableWidgetItem *> selected = filtersTable->selectedItems();
    if (selected.isEmpty()) {
        if (boundView)
            boundView->clearHighlights();
        // Forgetting the row lets the next click on it select it again instead of counting as a
        // second click.
        lastClickedFilterRow = -1;
        return;
    }
    if (!boundView)
        return;
    const FilterData filter = currentFilterAt(selected.first()->row());
    // A filter that is off, or an SQL filter, which belongs to no single row or column, clears the
    // highlight so that an earlier one does not linger.
    if (!filter.enabled || filter.isSqlFilter())
        boundView->clearHighlights();
    else
        boundView->setHighlightRange(filter.location);
}

void FilterManagerWidget::onFilterTableItemClicked(QTableWidgetItem *item)
{
    if (!item)
        return;
    // A second click on the same row takes the selection back: the first click on row 2 stores 2,
    // the next finds 2 and clears. Requiring the current row as well keeps a stale number from
    // clearing a selection made elsewhere.
    if (item->row() == lastClickedFilterRow && item->row() == filtersTable->currentRow()) {
        filtersTable->clearSelection();
        if (boundView)
            boundView->clearHighlights();
        lastClickedFilterRow = -1;
    } else {
        lastClickedFilterRow = item->row();
    }
}

void FilterManagerWidget::onAddSavedFilterButtonClicked()
{
    FilterData filter;
    // With no active filter selected, the new one starts without a place.
    filter.location = Range(RangeType::None);
    const int row = filtersTable->currentRow();
    if (row >= 0 && row < filtersTable->rowCount()) {
        const FilterData current = currentFilterAt(row);
        // A pattern filter is offered in its saved form, while an SQL filter is passed on as it
        // is.
        filter = current.isSqlFilter() ? current : prepareSavedFilter(current);
    }
    Q_EMIT addSavedFilterSignal(filter);
}

void FilterManagerWidget::onRunSavedFilterButtonClicked()
{
    if (!boundView || !boundModel)
        return;
    QToolTip::hideText();
    const int row = senderRow(savedFiltersTable, 2);
    if (row < 0)
        return;
    FilterData filter = prepareSavedFilter(savedFilterAt(row));
    // A saved SQL filter carries no hidden rows, as they depend on the table, so its condition is
    // evaluated against the current model at each run.
    if (filter.isSqlFilter()) {
        SqlFilterResult result;
        QString error;
        // An evaluator that has been set takes precedence over the built-in function; both fill
        // the same result and error.
        const bool evaluated = sqlFilterEvaluator
            ? sqlFilterEvaluator(model(), filter.pattern, result, error)
            : evaluateSqlFilter(model(), filter.pattern, &result, &error);
        if (!evaluated) {
            // The parser's message quotes the user's condition, which must not read as markup.
            if (!error.isEmpty())
                MsgBox::showMessage(this, tr("Invalid SQL Filter"), error.toHtmlEscaped(),
                                    QMessageBox::Ok);
            return;
        }
        // SQL filters keep their slot as a negative start column. With active ones at -1 and -3
        // this ends at 3; with none it stays 0. The slot matters because filters are removed by
        // location, where two SQL filters sharing one could not be told apart.
        int slot = 0;
        for (const FilterData &current : model()->getFilters()) {
            if (current.isSqlFilter())
                slot = std::max(slot, -current.location.startCol);
        }
        filter.location = FilterData::sqlFilterLocation(slot);
        // From here on the filter carries the condition as the evaluation returned it, together
        // with the rows it hides; the saved entry itself is not changed.
        filter.pattern = result.whereText.trimmed();
        filter.hiddenRows = result.hiddenRows;
        boundView->includeFilter(filter);
    } else if (filter.location.isValid()) {
        boundView->includeFilter(filter);
    } else {
        Q_EMIT runSavedFilterWithLocationPromptSignal(filter);
    }
}

void FilterManagerWidget::onEditSavedFilterButtonClicked()
{
    const int row = senderRow(savedFiltersTable, 2);
    if (row < 0)
        return;
    // The row is sent along with the filter because it is also the index in savedFilterList; it
    // holds only until the list is next reloaded.
    const FilterData filter = savedFilterAt(row);
    if (filter.isSqlFilter())
        Q_EMIT editSavedSqlFilterSignal(row, filter);
    else
        Q_EMIT editSavedFilterSignal(row, filter);
}

void FilterManagerWidget::onDuplicateSavedFilterButtonClicked()
{
    const int row = senderRow(savedFiltersTable, 2);
    // Passing true lets the copy in although an equal filter is present by definition.
    if (row >= 0)
        addSavedFilter(savedFilterAt(row), true);
}

void FilterManagerWidget::onRemoveSavedFilterButtonClicked()
{
    const int row = senderRow(savedFiltersTable, 2);
    if (row < 0 || row >= int(savedFilterList.size()))
        return;
    savedFilterList.erase(savedFilterList.begin() + row);
    // The same position is taken out of both lists, or the later filters would be written under
    // their neighbours' ids. The list of ids may be the shorter one, hence the check.
    if (row < savedFilterIds.size())
        savedFilterIds.removeAt(row);
    storeSavedFilters(true);
}

void FilterManagerWidget::onSavedFiltersTableItemDoubleClicked(QTableWidgetItem *item)
{
    // Column 2 holds the buttons and is ignored. Of the others, column 0 opens the location and
    // column 1 the pattern, while an SQL filter opens its own editor from either.
    if (!item || item->row() < 0 || item->row() >= int(savedFilterList.size())
        || item->column() > 1)
        return;
    const int row = item->row();
    const FilterData filter = savedFilterAt(row);
    if (filter.isSqlFilter())
        Q_EMIT editSavedSqlFilterSignal(row, filter);
    else if (item->column() == 1)
        Q_EMIT editSavedFilterPatternSignal(row, filter);
    else
        Q_EMIT editSavedFilterLocationSignal(row, filter);
}
