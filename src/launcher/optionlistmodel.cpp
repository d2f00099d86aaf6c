#include "launcher/optionlistmodel.h"

#include "core/threadpool.h"
#include "core/utilities_fuzzy.h"
#include "ui/shortcutkeys.h"

#include <algorithm>
#include <numeric>

namespace {

// Below this many choices one thread filters faster than the pool can be woken.
constexpr std::size_t smallestScoringBlock = 2048;

QList<KeycapItem> toKeycaps(const QList<ShortcutKeyPart> &parts)
{
    QList<KeycapItem> items;
    items.reserve(parts.size());
    for (const ShortcutKeyPart &part : parts)
        items.append({ part.text, KeycapKind(part.kind) });
    return items;
}

// Every rotation of the pattern uses each of its characters, so a text that lacks one of them
// cannot match; most choices of a long list leave here without the matcher's allocations.
bool holdsEveryCharacter(const QString &pattern, const QString &text)
{
    for (const QChar c : pattern) {
        if (c != u' ' && !text.contains(c, Qt::CaseInsensitive))
            return false;
    }
    return true;
}

void scoreRow(const QString &prompt, OptionRow &row, QList<int> &positions)
{
    row.score = -1;
    row.matchedPositions.clear();
    if (!holdsEveryCharacter(prompt, row.option))
        return;
    Utilities::fuzzyMatch(prompt, row.option, row.score, positions);
    if (row.score < 0) {
        row.score = -1;
        return;
    }
    row.matchedPositions.assign(positions.cbegin(), positions.cend());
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
    shown.reserve(options.size());
    for (const OptionData &choice : options) {
        const int index = int(rows.size());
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

void OptionListModel::scoreRows(const QString &prompt)
{
    const int blocks = ThreadPool::blockCount(rows.size(), smallestScoringBlock);
    // Each block writes only its own rows, so the result is the one-thread result.
    ThreadPool::runBlocks(blocks, [this, &prompt, blocks](int block) {
        const std::size_t n = rows.size();
        const std::size_t first = n * std::size_t(block) / std::size_t(blocks);
        const std::size_t last = n * std::size_t(block + 1) / std::size_t(blocks);
        QList<int> positions;
        for (std::size_t i = first; i < last; ++i)
            scoreRow(prompt, rows[i], positions);
    });
}

void OptionListModel::filterOptions(const QString &prompt)
{
    beginResetModel();
    shown.clear();
    if (prompt.isEmpty()) {
        for (OptionRow &row : rows) {
            row.score = -1;
            row.matchedPositions.clear();
            shown.push_back(row.sourceIndex);
        }
        endResetModel();
        return;
    }
    scoreRows(prompt);
    for (const OptionRow &row : rows) {
        if (row.score >= 0)
            shown.push_back(row.sourceIndex);
    }
    // The candidates are collected in source order, so a stable sort by score alone keeps equal
    // scores in the order given.
    std::stable_sort(shown.begin(), shown.end(), [this](int a, int b) {
        return rows[std::size_t(a)].score > rows[std::size_t(b)].score;
    });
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
    const auto at = std::find(shown.cbegin(), shown.cend(), 0);
    if (at != shown.cend()) {
        const QModelIndex changed = index(int(at - shown.cbegin()), 0);
        Q_EMIT dataChanged(changed, changed);
    }
    return true;
}
