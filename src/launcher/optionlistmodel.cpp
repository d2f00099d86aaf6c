#include "launcher/optionlistmodel.h"

#include "core/utilities_fuzzy.h"

#include <algorithm>
#include <numeric>

OptionListModel::OptionListModel(const std::vector<OptionData> &options, QObject *parent)
    : QAbstractListModel(parent)
    , rows(options)
    , visibleRows(options.size())
{
    std::iota(visibleRows.begin(), visibleRows.end(), 0);
}

int OptionListModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(visibleRows.size());
}

QVariant OptionListModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= int(visibleRows.size()))
        return {};
    const OptionData &row = rows[visibleRows[index.row()]];
    if (role == Qt::DisplayRole)
        return row.text;
    if (role == Qt::UserRole)
        return row.response;
    return {};
}

QString OptionListModel::responseAt(int row) const
{
    if (row < 0 || row >= int(visibleRows.size()))
        return {};
    const OptionData &option = rows[visibleRows[row]];
    return option.response.isEmpty() ? option.text : option.response;
}

const OptionData &OptionListModel::optionAt(int row) const
{
    return rows[visibleRows[row]];
}

void OptionListModel::filterOptions(const QString &prompt)
{
    beginResetModel();
    visibleRows.clear();
    if (prompt.isEmpty()) {
        visibleRows.resize(rows.size());
        std::iota(visibleRows.begin(), visibleRows.end(), 0);
        endResetModel();
        return;
    }
    std::vector<std::pair<int, int>> candidates; // score, index
    QList<int> positions;
    for (int i = 0; i < int(rows.size()); ++i) {
        int score = -1;
        positions.clear();
        Utilities::fuzzyMatch(prompt, rows[i].text, score, positions);
        if (score >= 0)
            candidates.emplace_back(score, i);
    }
    std::stable_sort(candidates.begin(), candidates.end(),
                     [](const auto &a, const auto &b) { return a.first > b.first; });
    visibleRows.reserve(candidates.size());
    for (const auto &candidate : candidates)
        visibleRows.push_back(candidate.second);
    endResetModel();
}

bool OptionListModel::setCurrentFile(const QString &path)
{
    if (rows.empty())
        return false;
    OptionData &first = rows.front();
    if (first.text.toLower() != QLatin1String("(current file)") || first.detail.isEmpty()
        || first.detail == path)
        return false;
    first.detail = path;
    if (!visibleRows.empty() && visibleRows.front() == 0) {
        const QModelIndex changed = index(0, 0);
        Q_EMIT dataChanged(changed, changed);
    }
    return true;
}
