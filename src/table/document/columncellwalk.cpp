#include "table/document/columncellwalk.h"

#include "core/utilities_numbers.h"

#include <algorithm>
#include <string>
#include <utility>

ColumnCellWalk::ColumnCellWalk(const TableData &data, int column, int firstRow)
    : data(data)
    , first(std::max(firstRow, 0))
{
    const int end = data.getVisibleRowCount();
    if (column < 0 || column >= data.getVisibleColCount() || first >= end)
        return;
    rawCol = data.getRawColIndex(column);
    rows = std::size_t(end - first);
}

bool ColumnCellWalk::readTexts(QStringList &out, BlockProgress &progress) const
{
    out.clear();
    out.resize(qsizetype(rows));
    QString *texts = out.data();
    const bool completed = run(progress, [&](std::size_t k, std::string_view bytes, QString &) {
        data.decodeBytesInto(bytes, texts[k]);
        return true;
    });
    if (!completed)
        out.clear();
    return completed;
}

// One block's comparison of each cell with the cell above, every cell read once: the block's
// first cell is compared with the last cell of the block before, read at the block's start.
struct ColumnCellWalk::ChangeVisit
{
    ChangeVisit(const ColumnCellWalk &walk, std::vector<int> &part, std::size_t from)
        : walk(walk)
        , part(part)
        , ascii(walk.data.asciiTransparent())
        , reader(walk.data.container)
    {
        if (from > 0) {
            const std::string_view above = walk.cellAt(from - 1, reader);
            keep(above, false, ascii && Utilities::isAscii(above));
        }
    }

    bool operator()(std::size_t k)
    {
        const std::string_view current = walk.cellAt(k, reader);
        const bool currentAscii = ascii && Utilities::isAscii(current);
        // Equal ASCII bytes are equal texts; anything else is compared decoded.
        bool decoded = false;
        if (k > 0) {
            bool differs = false;
            if (currentAscii && previousAscii) {
                differs = current != std::string_view(previous);
            } else {
                if (!previousDecoded)
                    walk.data.decodeBytesInto(std::string_view(previous), previousText);
                walk.data.decodeBytesInto(current, text);
                differs = text != previousText;
                std::swap(previousText, text);
                decoded = true;
            }
            if (differs)
                part.push_back(walk.first + int(k));
        }
        keep(current, decoded, currentAscii);
        return true;
    }

    // The cell above is copied: a view of it would end at the reader's next read, and for a
    // storage that reads its file at this thread's next read of any reader.
    void keep(std::string_view cell, bool decoded, bool cellAscii)
    {
        previous.assign(cell.data(), cell.size());
        previousDecoded = decoded;
        previousAscii = cellAscii;
    }

    const ColumnCellWalk &walk;
    std::vector<int> &part;
    const bool ascii;
    CellSpanReader reader;
    std::string previous;
    QString previousText;
    QString text;
    bool previousDecoded = false;
    bool previousAscii = false;
};

bool ColumnCellWalk::changedRows(std::vector<int> &out, BlockProgress &progress) const
{
    out.clear();
    std::vector<std::vector<int>> parts(rows == 0 ? 0 : std::size_t(blockCount()));
    const bool completed = walkBlocks(progress, [&](int block, std::size_t from) {
        return ChangeVisit(*this, parts[std::size_t(block)], from);
    });
    if (!completed)
        return false;
    for (const std::vector<int> &part : parts)
        out.insert(out.end(), part.begin(), part.end());
    return true;
}
