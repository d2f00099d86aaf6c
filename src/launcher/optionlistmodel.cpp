/*
 * Keeps a launcher's choices in rows, in the order given, and publishes through shown the indexes
 * of those that pass the prompt. A view row is therefore a position in shown, and rowAt turns it
 * into the row behind it; data and responseAt both go through that lookup. filterOptions ranks
 * texts and hands the result to showRanking, which also takes a ranking made elsewhere over the
 * same texts. rows and texts share their indexes and keep their size after construction, so a
 * match's sourceIndex fits both.
 */
#include "launcher/optionlistmodel.h"

#include "ui/shortcutkeys.h"

#include <algorithm>
#include <numeric>

namespace {

QList<KeycapItem> toKeycaps(const QList<ShortcutKeyPart> &parts)
{
    QList<KeycapItem> items;
    items.reserve(parts.size());
    for (const ShortcutKeyPart &part : parts)
        items.append({ part.text, KeycapKind(part.kind) });
    return items;
}

} // namespace

QList<KeycapItem> keystrokeToKeycaps(const QString &keystroke)
{
    return toKeycaps(parseShortcutKeyParts(keystroke));
}

QList<KeycapItem> keyCombinationToKeycaps(int combination)
{
    return toKeycaps(keyCombinationParts(combination));
}

OptionListModel::OptionListModel(const std::vector<OptionData> &options, QObject *parent)
    : QAbstractListModel(parent)
{
    rows.reserve(options.size());
    texts.reserve(options.size());
    shown.reserve(options.size());
    for (const OptionData &choice : options) {
        const int index = int(rows.size());
        // The values follow OptionRow's field order. index equals the position in rows, which is
        // what lets shown and the rankings refer to a row by number.
        rows.push_back({ choice.text,
                         choice.valueText,
                         choice.shortcut,
                         choice.detail,
                         choice.response,
                         choice.data,
                         keystrokeToKeycaps(choice.shortcut),
                         {},
                         index,
                         -1 });
        texts.push_back(choice.text);
        shown.push_back(index);
    }
}

int OptionListModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(shown.size());
}

QVariant OptionListModel::data(const QModelIndex &index, int role) const
{
    const OptionRow *row = index.isValid() ? rowAt(index.row()) : nullptr;
    if (!row)
        return {};
    if (role == Qt::DisplayRole)
        return row->option;
    if (role == Qt::UserRole)
        return row->response;
    return {};
}

const OptionRow *OptionListModel::rowAt(int viewRow) const
{
    if (viewRow < 0 || viewRow >= int(shown.size()))
        return nullptr;
    const int index = shown[std::size_t(viewRow)];
    return index >= 0 && index < int(rows.size()) ? &rows[std::size_t(index)] : nullptr;
}

QString OptionListModel::responseAt(int row) const
{
    const OptionRow *option = rowAt(row);
    if (!option)
        return {};
    return option->response.isEmpty() ? option->option : option->response;
}

void OptionListModel::filterOptions(const QString &prompt)
{
    // Without a stale callback rankOptions never abandons its work, so there is always a result to
    // dereference.
    showRanking(*rankOptions(texts, prompt));
}

void OptionListModel::showRanking(OptionRanking ranking)
{
    beginResetModel();
    // Only the rows the last prompt showed carry a score or matched positions.
    if (filtered) {
        // Has to run before shown is cleared, because shown is the sole record of which rows were
        // scored.
        for (const int index : shown) {
            OptionRow &row = rows[std::size_t(index)];
            row.score = -1;
            row.matchedPositions.clear();
        }
    }
    shown.clear();
    filtered = !ranking.everyChoice;
    if (ranking.everyChoice) {
        for (const OptionRow &row : rows)
            shown.push_back(row.sourceIndex);
    } else {
        // With matches for sources 4 and 1, in that order, shown becomes {4, 1} and view row 0
        // stands for rows[4].
        for (OptionMatch &match : ranking.matches) {
            OptionRow &row = rows[std::size_t(match.sourceIndex)];
            row.score = match.score;
            row.matchedPositions = std::move(match.positions);
            shown.push_back(match.sourceIndex);
        }
    }
    endResetModel();
}

bool OptionListModel::setCurrentFile(const QString &path)
{
    if (rows.empty())
        return false;
    OptionRow &first = rows.front();
    if (first.option.toLower() != QLatin1String("(current file)") || first.description.isEmpty()
        || first.description == path)
        return false;
    first.description = path;
    // The first choice need not be the first view row: with shown {3, 0} it is view row 1 that is
    // reported. When the prompt hides it, the path is still stored and true returned, but no
    // signal is sent.
    const auto at = std::find(shown.cbegin(), shown.cend(), 0);
    if (at != shown.cend()) {
        const QModelIndex changed = index(int(at - shown.cbegin()), 0);
        Q_EMIT dataChanged(changed, changed);
    }
    return true;
}
