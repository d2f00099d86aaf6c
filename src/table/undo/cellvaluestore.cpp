#include "table/undo/cellvaluestore.h"

#include <QString>

bool CellValueStore::holdable(const Range &cell, int indexType)
{
    const auto textOrNothing = [](const QVariant &value) {
        if (!value.isValid())
            return true;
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
    const QByteArray text = value.isValid()
        ? static_cast<const QString *>(value.constData())->toUtf8()
        : QByteArray();
    for (quint64 length = (quint64(text.size()) << 1) | (value.isValid() ? 1 : 0);; length >>= 7) {
        if (length < 0x80) {
            bytes += char(length);
            break;
        }
        bytes += char((length & 0x7f) | 0x80);
    }
    bytes += text;
}

void CellValueStore::packNumber(qint64 number, QByteArray &bytes)
{
    // Zigzag, so that small negative numbers stay short too.
    for (quint64 left = (quint64(number) << 1) ^ quint64(number >> 63);; left >>= 7) {
        if (left < 0x80) {
            bytes += char(left);
            return;
        }
        bytes += char((left & 0x7f) | 0x80);
    }
}

qint64 CellValueStore::unpackNumber(const QByteArray &bytes, qsizetype &at)
{
    const char *data = bytes.constData();
    quint64 read = 0;
    for (int shift = 0;; shift += 7) {
        const auto byte = quint8(data[at++]);
        read |= quint64(byte & 0x7f) << shift;
        if (byte < 0x80)
            break;
    }
    return qint64(read >> 1) ^ -qint64(read & 1);
}

QVariant CellValueStore::unpack(const QByteArray &bytes, qsizetype &at)
{
    const char *data = bytes.constData();
    quint64 length = 0;
    for (int shift = 0;; shift += 7) {
        const auto byte = quint8(data[at++]);
        length |= quint64(byte & 0x7f) << shift;
        if (byte < 0x80)
            break;
    }
    if (!(length & 1))
        return QVariant();
    const qsizetype size = qsizetype(length >> 1);
    QVariant value(QString::fromUtf8(data + at, size));
    at += size;
    return value;
}

bool CellValueStore::take(RangeVector &cells)
{
    clear();
    if (cells.empty())
        return false;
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
    rows = std::vector<int>();
    cols = std::vector<int>();
    bytes = QByteArray();
    indexType = 4;
    lastRow = -1;
    lastCol = -1;
}
