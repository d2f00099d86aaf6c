/*
 * Lays out search results as a two-column table of one summary line, then a block of match rows
 * per file, then possibly a line for matches that are not listed. A refill computes this layout
 * once and stores it as blocks of row numbers that point back into the kept records. Painting,
 * flags and spans all derive from those blocks, so a row is translated to a record and match on
 * demand and no text per match is stored here. Records are addressed by their index in the last
 * fill, which also keys the disabled marks.
 */
#include "find/findresultsmodel.h"

#include "core/utilities_numbers.h"

#include <QCoreApplication>

#include <algorithm>

namespace {

struct FindResultsText
{
    // Supplies tr() with FindResultsWidget as translation context. The strings below are looked up
    // under that name, so changing it would detach them from their translations.
    Q_DECLARE_TR_FUNCTIONS(FindResultsWidget)
};

} // namespace

FindResultsModel::FindResultsModel(QObject *parent)
    : QAbstractTableModel(parent)
{ }

QString FindResultsModel::summaryText(qint64 total, qint64 files, bool allFiles)
{
    // Zero is handled before the split by mode, so both modes share one text and the branches
    // below can assume at least one match.
    if (total == 0)
        return FindResultsText::tr("0 matches found.");
    if (allFiles) {
        if (total == 1)
            return FindResultsText::tr("1 match found in 1 file:");
        // The total is at least 2 here. It is filled in through %1, while the plural argument only
        // selects the grammatical form: tr() takes that one as an int and the total is a qint64.
        if (files == 1)
            return FindResultsText::tr("%1 matches found in 1 file:", nullptr,
                                       Utilities::pluralCount(total))
                .arg(total);
        return FindResultsText::tr("%1 matches found in %2 files:", nullptr,
                                   Utilities::pluralCount(total))
            .arg(total)
            .arg(files);
    }
    if (total == 1)
        return FindResultsText::tr("%1 match found:").arg(total);
    return FindResultsText::tr("%1 matches found:", nullptr, Utilities::pluralCount(total))
        .arg(total);
}

QString FindResultsModel::moreText(qint64 unlisted)
{
    if (unlisted == 1)
        return FindResultsText::tr("1 more match is not listed.");
    return FindResultsText::tr("%1 more matches are not listed.", nullptr,
                               Utilities::pluralCount(unlisted))
        .arg(unlisted);
}

QString FindResultsModel::headerText(const FileFindResults &record) const
{
    const QString name
        = record.fileName.isEmpty() ? FindResultsText::tr("Untitled") : record.fileName;
    const qsizetype count = qsizetype(record.matches.size());
    // The name is joined on rather than passed through arg(), so a percent sign in a file name is
    // never taken for a placeholder.
    return name
        + (count == 1 ? FindResultsText::tr(" - 1 match")
                      : FindResultsText::tr(" - %1 matches", nullptr, Utilities::pluralCount(count))
                            .arg(count));
}

QString FindResultsModel::matchLabel(const FoundCell &cell)
{
    return FindResultsText::tr("r%1 c%2:").arg(cell.row).arg(cell.col);
}

void FindResultsModel::setRecords(OpenFileFindResults newRecords, bool allFiles)
{
    // The reset brackets every change to the layout fields, since views drop their indexes and
    // spans of the old rows have no meaning afterwards.
    beginResetModel();
    stored = std::move(newRecords);
    allFilesFill = allFiles;
    blocks.clear();
    disabled.assign(stored.size(), false);
    qint64 total = 0;
    qint64 files = 0;
    for (const FileFindResults &record : stored) {
        total += qint64(record.matches.size());
        // Files without matches are left out of the count, and the loop below gives them no block
        // either.
        files += record.matches.empty() ? 0 : 1;
    }
    summaryLine = summaryText(total, files, allFiles);

    // Matches past the limit stay in the records and in the counts, and one line says how
    // many are not listed.
    qint64 listed = 0;
    // Row 0 belongs to the summary, so blocks start at row 1. With allFiles and records of 2, 0
    // and 3 matches, the headers land on rows 1 and 4, the matches on 2-3 and 5-7, and rows
    // becomes 8.
    qint64 next = 1;
    for (int i = 0; i < int(stored.size()) && listed < listedMatchLimit; ++i) {
        const qint64 count = qint64(stored.at(i).matches.size());
        if (count == 0)
            continue;
        Block block;
        block.record = i;
        if (allFiles) {
            block.headerRow = int(next);
            ++next;
        }
        block.firstMatchRow = int(next);
        // The last block may be cut short. With a limit of 5 and records of 4 and 3 matches, the
        // second block lists 1 and 2 stay unlisted, though its header still says 3.
        block.count = int(std::min(count, listedMatchLimit - listed));
        next += block.count;
        listed += block.count;
        blocks.push_back(block);
    }
    unlisted = total - listed;
    moreRow = unlisted > 0 ? int(next++) : -1;
    rows = int(next);
    endResetModel();
}

const FindResultsModel::Block *FindResultsModel::blockOfRow(int row) const
{
    // Finds the first block that starts after the row and steps back one. This relies on blocks
    // being in ascending row order, which setRecords ensures by appending them. A row below the
    // last block still yields that block, so callers must check the end themselves.
    auto after = std::upper_bound(blocks.begin(), blocks.end(), row,
                                  [](int r, const Block &block) { return r < block.firstRow(); });
    if (after == blocks.begin())
        return nullptr;
    return &*(after - 1);
}

FindResultsModel::RowEntry FindResultsModel::rowEntry(int row) const
{
    if (row <= 0 || row >= rows)
        return {};
    const Block *block = blockOfRow(row);
    // Rejects header rows and the line after the last block, for which blockOfRow also returns a
    // block. A default entry means the row holds no match; callers recognise it by a negative
    // record.
    if (!block || row < block->firstMatchRow || row >= block->firstMatchRow + block->count)
        return {};
    return { block->record, qsizetype(row - block->firstMatchRow) };
}

std::vector<int> FindResultsModel::spannedRows() const
{
    std::vector<int> spanned;
    if (rows == 0)
        return spanned;
    spanned.push_back(0);
    for (const Block &block : blocks) {
        if (block.headerRow >= 0)
            spanned.push_back(block.headerRow);
    }
    if (moreRow >= 0)
        spanned.push_back(moreRow);
    return spanned;
}

std::pair<int, int> FindResultsModel::recordRows(int record) const
{
    // A record has no block if it had no matches or came after the limit was reached. It then gets
    // the empty range 0 to -1, which callers detect as first > last.
    for (const Block &block : blocks) {
        if (block.record == record)
            return { block.firstRow(), block.firstMatchRow + block.count - 1 };
    }
    return { 0, -1 };
}

void FindResultsModel::disableRecord(int record)
{
    if (record < 0 || record >= int(disabled.size()) || disabled.at(record))
        return;
    // The mark is set even if the record has no rows; only the notification depends on them. It
    // lasts until the next setRecords, which clears all marks.
    disabled.at(record) = true;
    const auto [first, last] = recordRows(record);
    // No role list is given because the change shows up in flags(), which no data role covers.
    if (first <= last)
        Q_EMIT dataChanged(index(first, 0), index(last, 1));
}

bool FindResultsModel::isRecordDisabled(int record) const
{
    return record >= 0 && record < int(disabled.size()) && disabled.at(record);
}

void FindResultsModel::setTableFont(const QFont &newFont)
{
    font = newFont;
    if (rows > 0)
        Q_EMIT dataChanged(index(0, 0), index(rows - 1, 1), { Qt::FontRole });
}

int FindResultsModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : rows;
}

int FindResultsModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : 2;
}

QVariant FindResultsModel::data(const QModelIndex &index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const int row = index.row();
    // Tested before the block lookup, which would assign this row to the last block. When
    // everything is listed, moreRow is -1 and equals no valid row.
    if (row == moreRow) {
        if (role == Qt::FontRole)
            return font;
        return role == Qt::DisplayRole && index.column() == 0 ? QVariant(moreText(unlisted))
                                                              : QVariant();
    }
    const Block *block = row > 0 ? blockOfRow(row) : nullptr;
    const bool header = block && row == block->headerRow;
    if (row == 0 || header) {
        // The text of a spanning line sits in its first column only.
        switch (role) {
        case Qt::DisplayRole:
            if (index.column() != 0)
                return {};
            return row == 0 ? summaryLine : headerText(stored.at(block->record));
        case Qt::FontRole:
            if (header) {
                // Derived from the table font on each request, so headers follow setTableFont
                // without a second font to maintain.
                QFont bold = font;
                bold.setWeight(QFont::Bold);
                return bold;
            }
            return font;
        case Qt::ToolTipRole:
            return header ? QVariant(stored.at(block->record).filePath) : QVariant();
        default:
            return {};
        }
    }
    const RowEntry entry = rowEntry(row);
    if (entry.record < 0)
        return {};
    const FoundCells &matches = stored.at(entry.record).matches;
    const std::size_t match = std::size_t(entry.match);
    switch (role) {
    case Qt::DisplayRole:
        return index.column() == 0 ? QVariant(matchLabel(matches[match]))
                                   : QVariant(matches.text(match));
    case Qt::FontRole:
        return font;
    default:
        return {};
    }
}

Qt::ItemFlags FindResultsModel::flags(const QModelIndex &index) const
{
    const RowEntry entry = index.isValid() ? rowEntry(index.row()) : RowEntry();
    // The summary, header and closing lines can't be selected or activated, and neither can the
    // matches of a disabled record.
    if (entry.record < 0 || isRecordDisabled(entry.record))
        return Qt::NoItemFlags;
    return Qt::ItemIsSelectable | Qt::ItemIsEnabled;
}
