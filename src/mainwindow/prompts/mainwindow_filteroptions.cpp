#include "mainwindow/mainwindow.h"

#include "core/utilities_references.h"
#include "launcher/launcherinput.h"
#include "launcher/userlinerange.h"
#include "table/model/tablemodel.h"
#include "table/view/tableview.h"

#include <QStringView>

#include <algorithm>

namespace {

// By start row, then start column: a SQL filter's negative column puts it first in its row.
bool filterListOrder(const FilterData &a, const FilterData &b)
{
    if (a.location.startRow != b.location.startRow)
        return a.location.startRow < b.location.startRow;
    return a.location.startCol < b.location.startCol;
}

// What fills the %1 of whichever pattern the label was written from, the interface language's
// or the English one; false for neither. A language may put its word before the number, after
// it or around it.
bool labelArgument(const QString &label, const QString &translated, const QString &english,
                   QString &rest)
{
    for (const QString &pattern : { translated, english }) {
        const qsizetype at = pattern.indexOf(QLatin1String("%1"));
        if (at < 0)
            continue;
        const QString before = pattern.left(at);
        const QString after = pattern.mid(at + 2);
        if ((before.isEmpty() && after.isEmpty()) || label.size() < before.size() + after.size()
            || !label.startsWith(before) || !label.endsWith(after))
            continue;
        rest = label.mid(before.size(), label.size() - before.size() - after.size()).trimmed();
        return true;
    }
    return false;
}

} // namespace

QString MainWindow::getFilterResponseString(const FilterData &filter) const
{
    if (filter.isSqlFilter())
        return QStringLiteral("__SQL_FILTER__|%1").arg(filter.location.startCol);
    const TableView *view = activeTable();
    const TableModel *model = view ? view->tableModel() : nullptr;
    const Range user = model ? model->getUserRangeFromRaw(filter.location) : filter.location;
    return QStringLiteral("%1|%2").arg(cellDataToString(user), filter.pattern);
}

std::vector<OptionData> MainWindow::populateFilterOptionsList(const TableModel *model) const
{
    std::vector<OptionData> options;
    if (!model)
        return options;
    std::vector<FilterData> filters = model->getFilters();
    std::stable_sort(filters.begin(), filters.end(), filterListOrder);
    options.reserve(filters.size());
    for (const FilterData &filter : filters) {
        const QString place = filter.isSqlFilter()
            ? tr("SQL Filter")
            : cellDataToString(model->getUserRangeFromRaw(filter.location));
        options.emplace_back(QStringLiteral("%1: %2").arg(place, filter.pattern), QString(),
                             getFilterResponseString(filter));
    }
    return options;
}

Range MainWindow::stringToCellData(QString text)
{
    // The label was written in the interface language; labels kept from an English session
    // (saved responses, recorded macros) still read back.
    const TableView *view = activeTable();
    const TableModel *model = view ? view->tableModel() : nullptr;
    QString rest;
    bool ok = false;
    if (labelArgument(text, tr("Row %1"), QStringLiteral("Row %1"), rest)) {
        const int row = rest.toInt(&ok);
        return ok ? wholeUserLine(model, row, RangeType::Row) : Range(RangeType::None);
    }
    if (!labelArgument(text, tr("Column %1"), QStringLiteral("Column %1"), rest))
        return Range(RangeType::None);
    if (!columnsAsLetters()) {
        const int col = rest.toInt(&ok);
        return ok ? wholeUserLine(model, col, RangeType::Column) : Range(RangeType::None);
    }
    // The letters name the visible column; a hidden column before it shifts the data column.
    const int visible = Utilities::columnLettersToNumber(rest);
    if (visible < 0 || !model)
        return Range(RangeType::None);
    const int raw = model->tableData.getRawColIndex(visible);
    // Back in the numbers getUserRangeFromRaw gives the filter's location.
    return raw < 0 ? Range(RangeType::None)
                   : wholeUserLine(model, raw + model->colNumberOffset, RangeType::Column);
}
