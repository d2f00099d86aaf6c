/*
 * Adds up memory from the top down: an overload starts with the object or the vector and its
 * buffer, then adds the heap blocks its elements own. Buffers are measured by capacity, so spare
 * room counts as well as used cells. Where a nested call counts an element's own bytes that the
 * enclosing buffer already holds, several sums subtract that size again.
 */
#include "table/undo/storeddatasize.h"

#include <QString>

#include <algorithm>

namespace {

// The header Qt puts before the characters of a shared text block.
constexpr qint64 textHeaderBytes = 24;

// The pairs lie inside the vector's buffer, CharVec objects included, so only the block behind
// each CharVec is added.
template<typename Pair> qint64 ofPairs(const std::vector<Pair> &cells)
{
    qint64 total = StoredDataSize::ofPlain(cells);
    for (const Pair &cell : cells)
        total += StoredDataSize::heapBlock(qint64(cell.second.capacity()));
    return total;
}

// ofPlain has counted every QVariant once as part of the buffer, and of() counts it again, hence
// the subtraction.
qint64 ofVariants(const std::vector<QVariant> &values)
{
    qint64 total = StoredDataSize::ofPlain(values);
    for (const QVariant &value : values)
        total += StoredDataSize::of(value) - qint64(sizeof(QVariant));
    return total;
}

} // namespace

// A size word, rounded up to 16 bytes, 32 at least.
qint64 StoredDataSize::heapBlock(qint64 bytes)
{
    // 24 bytes give 32 and 25 give 48. Nothing allocated costs nothing, so the minimum does not
    // apply to an empty container.
    return bytes <= 0 ? 0 : std::max<qint64>(32, (bytes + 8 + 15) & ~qint64(15));
}

qint64 StoredDataSize::of(const QVariant &value)
{
    qint64 total = qint64(sizeof(QVariant));
    // Only strings and byte arrays get a payload; a variant of another type counts as its bare
    // size, whatever it holds.
    if (value.typeId() == QMetaType::QString) {
        const auto *text = static_cast<const QString *>(value.constData());
        // A null string has no text block, so not even the header is charged.
        if (!text->isNull())
            total += StoredDataSize::heapBlock(textHeaderBytes
                                               + qint64(text->capacity()) * qint64(sizeof(QChar)));
    } else if (value.typeId() == QMetaType::QByteArray) {
        const auto *bytes = static_cast<const QByteArray *>(value.constData());
        if (!bytes->isNull())
            total += StoredDataSize::heapBlock(textHeaderBytes + qint64(bytes->capacity()));
    }
    return total;
}

qint64 StoredDataSize::of(const Range &range)
{
    // sizeof(Range) already contains both variants, so their own sizes come off and only their
    // payloads remain.
    qint64 total = qint64(sizeof(Range)) + of(range.value) + of(range.previousValue)
        - 2 * qint64(sizeof(QVariant));
    total += ofVariants(range.values) + ofVariants(range.previousValues);
    for (const auto *grid : { &range.blockValues, &range.previousBlockValues }) {
        total += ofPlain(*grid);
        // The line's vector header sits in the grid's buffer and was counted there.
        for (const std::vector<QVariant> &line : *grid)
            total += ofVariants(line) - qint64(sizeof(line));
    }
    total += ofPlain(range.excludedRows) + ofPlain(range.excludedCols) + ofPlain(range.subRegions)
        - 3 * qint64(sizeof(std::vector<int>));
    return total;
}

qint64 StoredDataSize::of(const std::vector<Range> &ranges)
{
    qint64 total = ofPlain(ranges);
    for (const Range &range : ranges)
        total += of(range) - qint64(sizeof(Range));
    return total;
}

qint64 StoredDataSize::of(const CharVec &bytes)
{
    return qint64(sizeof(bytes)) + StoredDataSize::heapBlock(qint64(bytes.capacity()));
}

qint64 StoredDataSize::of(const std::vector<CharVec> &cells)
{
    qint64 total = ofPlain(cells);
    for (const CharVec &cell : cells)
        total += StoredDataSize::heapBlock(qint64(cell.capacity()));
    return total;
}

qint64 StoredDataSize::of(const std::vector<std::pair<int, CharVec>> &cells)
{
    return ofPairs(cells);
}

qint64 StoredDataSize::of(const std::vector<std::pair<quint32, CharVec>> &cells)
{
    return ofPairs(cells);
}

qint64 StoredDataSize::of(const RemovedColSegment &segment)
{
    return of(segment.denseCells) + of(segment.sparseCells);
}

qint64 StoredDataSize::of(const std::vector<RemovedRowData> &rows)
{
    qint64 total = ofPlain(rows);
    for (const RemovedRowData &row : rows)
        total += of(row.cells) + of(row.editedCells) + of(row.addedCells) + of(row.unlinkedCells);
    return total;
}

qint64 StoredDataSize::of(const std::vector<RemovedColData> &cols)
{
    qint64 total = ofPlain(cols);
    for (const RemovedColData &col : cols)
        total += of(col.cells) + of(col.editedCells) + of(col.leftSegment) + of(col.rightSegmentA)
            + of(col.rightSegmentB) + of(col.unlinkedCells);
    return total;
}

qint64 StoredDataSize::of(const OverlayJournal &journal)
{
    qint64 total = ofPlain(journal.records);
    // Entry vectors are stored inside the records, so only their buffers are new here.
    for (const OverlayJournal::Record &record : journal.records)
        total += ofPlain(record.entries) - qint64(sizeof(record.entries));
    return total;
}
