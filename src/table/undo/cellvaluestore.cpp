/*
 * Packs a list of plain cells into start rows, start columns and one byte stream, and rebuilds the
 * list from them. take checks every cell with holdable first; a refusal leaves the list untouched
 * and the store empty, while success empties the list. For each cell the stream holds the
 * distances to the end row and end column, the value and the previous value. No marker separates
 * the cells, so take and cells must keep the same order.
 */
#include "table/undo/cellvaluestore.h"
#include "core/celltext.h"

#include "table/undo/packedlength.h"

#include <QString>

// Whatever cells() does not restore has to be at its default here, or take would lose it.
bool CellValueStore::holdable(const Range &cell, int indexType)
{
    const auto textOrNothing = [](const QVariant &value) {
        if (!value.isValid() || value.typeId() == QMetaType::QByteArray)
            return true;
        // Unpaired surrogates would be replaced on the way to UTF-8, so such a text could not be
        // restored exactly.
        return value.typeId() == QMetaType::QString
            && static_cast<const QString *>(value.constData())->isValidUtf16();
    };
    return cell.type == RangeType::Cell && cell.indexType == indexType && cell.values.empty()
        && cell.previousValues.empty() && cell.blockValues.empty()
        && cell.previousBlockValues.empty() && !cell.hasMainCell && cell.mainCellOffset == -1
        && cell.mainCellRowOffset == -1 && cell.mainCellColOffset == -1 && cell.excludedRows.empty()
        && cell.excludedCols.empty() && cell.subRegions.empty() && textOrNothing(cell.value)
        && textOrNothing(cell.previousValue);
}

void CellValueStore::pack(const QVariant &value, QByteArray &bytes)
{
    quint64 kind = noValue;
    QByteArray data;
    if (value.typeId() == QMetaType::QString) {
        kind = textValue;
        data = static_cast<const QString *>(value.constData())->toUtf8();
    } else if (value.typeId() == QMetaType::QByteArray) {
        kind = bytesValue;
        data = *static_cast<const QByteArray *>(value.constData());
    }
    // The low two bits hold the kind and the rest the size in bytes: 5 bytes give 20 plus the
    // kind. An invalid value is stored as a header with size 0.
    packNumber(qint64((quint64(data.size()) << 2) | kind), bytes);
    bytes += data;
}

// Maps 0, -1, 1, -2 to 0, 1, 2, 3.
void CellValueStore::packNumber(qint64 number, QByteArray &bytes)
{
    // Zigzag, so that small negative numbers stay short too.
    PackedLength::append((quint64(number) << 1) ^ quint64(number >> 63), bytes);
}

qint64 CellValueStore::unpackNumber(const QByteArray &bytes, qsizetype &at)
{
    const quint64 read = PackedLength::read(bytes.constData(), at);
    // Reverses the zigzag: 3 becomes 1 ^ -1, which is -2.
    return qint64(read >> 1) ^ -qint64(read & 1);
}

QVariant CellValueStore::unpack(const QByteArray &bytes, qsizetype &at)
{
    const auto head = quint64(unpackNumber(bytes, at));
    const qsizetype size = qsizetype(head >> 2);
    const char *data = bytes.constData() + at;
    // Moved on for every kind, since the next read starts right after this data.
    at += size;
    switch (head & 3) {
    case textValue:
        return QVariant(Utilities::cellTextFromUtf8(data, size));
    case bytesValue:
        return QVariant(QByteArray(data, size));
    default:
        return QVariant();
    }
}

bool CellValueStore::take(RangeVector &cells)
{
    clear();
    if (cells.empty())
        return false;
    // The index type is stored once for the whole list, so all cells must share the first one's.
    const int type = cells.front().indexType;
    for (const Range &cell : cells) {
        if (!holdable(cell, type))
            return false;
    }
    indexType = type;
    lastRow = cells.lastRow;
    lastCol = cells.lastCol;
    rows.reserve(cells.size());
    cols.reserve(cells.size());
    for (const Range &cell : cells) {
        rows.push_back(cell.startRow);
        cols.push_back(cell.startCol);
        packNumber(qint64(cell.endRow) - cell.startRow, bytes);
        packNumber(qint64(cell.endCol) - cell.startCol, bytes);
        pack(cell.value, bytes);
        pack(cell.previousValue, bytes);
    }
    bytes.squeeze();
    cells = RangeVector();
    return true;
}

RangeVector CellValueStore::cells() const
{
    RangeVector out;
    out.lastRow = lastRow;
    out.lastCol = lastCol;
    out.reserve(rows.size());
    qsizetype at = 0;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        Range cell(rows[i], cols[i], indexType);
        cell.endRow = int(cell.startRow + unpackNumber(bytes, at));
        cell.endCol = int(cell.startCol + unpackNumber(bytes, at));
        cell.value = unpack(bytes, at);
        cell.previousValue = unpack(bytes, at);
        out.push_back(std::move(cell));
    }
    return out;
}

qint64 CellValueStore::byteSize() const
{
    return qint64(rows.capacity() + cols.capacity()) * qint64(sizeof(int)) + bytes.capacity();
}

void CellValueStore::clear()
{
    // New vectors give the memory back, where clear() would keep the capacity that byteSize
    // counts.
    rows = std::vector<int>();
    cols = std::vector<int>();
    bytes = QByteArray();
    indexType = 4;
    lastRow = -1;
    lastCol = -1;
}
