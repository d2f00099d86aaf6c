#include "table/document/tabledata.h"

#include "table/storage/abstractdatacontainer.h"

#include <cstring>

namespace {

// Each cell's bytes with its zero bytes doubled as 0x00 0xFF, then 0x00 0x00: no cell's end
// can be mistaken for another's bytes, and keys compare byte by byte as their cells do, a
// shorter cell before every longer one it begins.
void appendKeyCell(QByteArray &key, const CharVec &cell)
{
    const char *from = cell.data();
    const char *const end = from + cell.size();
    while (from < end) {
        const auto *zero = static_cast<const char *>(std::memchr(from, 0, std::size_t(end - from)));
        if (!zero) {
            key.append(from, qsizetype(end - from));
            break;
        }
        key.append(from, qsizetype(zero - from + 1));
        key.append('\xff');
        from = zero + 1;
    }
    key.append('\0');
    key.append('\0');
}

void appendKeyCells(QByteArray &key, const std::vector<CharVec> &cells)
{
    key.clear();
    for (const CharVec &cell : cells)
        appendKeyCell(key, cell);
}

// The storage's mode for a mask: 0 only the listed, 1 all but the listed, 2 all.
int storageMode(IndexMaskType mask)
{
    switch (mask) {
    case IndexMaskType::OnlyListed:
        return 0;
    case IndexMaskType::AllButListed:
    case IndexMaskType::AllButHidden:
        return 1;
    case IndexMaskType::All:
        break;
    }
    return 2;
}

} // namespace

void TableData::getRowOrColText(QByteArray &key, int dataRow, IndexMaskType mask,
                                const std::vector<int> &cols, bool forceRows) const
{
    if (transposed && !forceRows) {
        getColOrRowText(key, dataRow, mask, cols, true);
        return;
    }
    key.clear();
    if (!container || !isIndexMaskType(int(mask)) || dataRow < 0 || dataRow >= rowCount)
        return;
    std::vector<CharVec> cells;
    container->rowData(cells, dataRow, false, storageMode(mask),
                       mask == IndexMaskType::AllButHidden ? hiddenCols : cols);
    appendKeyCells(key, cells);
}

void TableData::getColOrRowText(QByteArray &key, int dataCol, IndexMaskType mask,
                                const std::vector<int> &rows, bool forceCols) const
{
    if (transposed && !forceCols) {
        getRowOrColText(key, dataCol, mask, rows, true);
        return;
    }
    key.clear();
    if (!container || !isIndexMaskType(int(mask)) || dataCol < 0 || dataCol >= colCount)
        return;
    std::vector<CharVec> cells;
    container->colData(cells, dataCol, false, storageMode(mask),
                       mask == IndexMaskType::AllButHidden ? hiddenRows : rows);
    appendKeyCells(key, cells);
}
