/*
 * Packs lists of text cells into length-prefixed UTF-8 bytes, so a large undo step holds one
 * buffer per list instead of an object per cell. Values enter through take, which empties the
 * ranges it could pack, or through adoptList, which joins pieces packed elsewhere. Both keep the
 * lists sorted by range index, first value set before previous, and find depends on that order.
 * Packing and reading must cut a list into the same pieces, because a reader works out from a
 * piece's number alone which cells it holds. Reading changes nothing: find locates the list and
 * readPieceUtf8 walks one piece of it.
 */
#include "table/undo/rangevaluestore.h"

#include "core/threadpool.h"
#include "table/undo/packedlength.h"

#include <QString>

#include <algorithm>
#include <atomic>
#include <cstring>
#include <functional>

#include <limits>

namespace {

// Returns a reference into the range, so take can both read the list and swap its memory away once
// packed.
std::vector<QVariant> &listOf(Range &range, bool previous)
{
    return previous ? range.previousValues : range.values;
}

std::vector<std::vector<QVariant>> &gridOf(Range &range, bool previous)
{
    return previous ? range.previousBlockValues : range.blockValues;
}

// Counts the bytes a length prefix takes at seven bits a byte: 127 needs one, 128 and 300 need
// two, 16384 needs three. It only feeds the size estimate in packInOne.
std::size_t packedLengthSize(std::size_t length)
{
    std::size_t size = 1;
    for (; length >= 0x80; length >>= 7)
        ++size;
    return size;
}

// Blocks of work on the pool, or here when there is one: a store that takes hundreds of
// thousands of short lists would otherwise ask the system for its cores twice a list.
void runParts(std::size_t parts, bool onPool,
              const std::function<void(std::size_t, std::size_t)> &body)
{
    if (parts == 0)
        return;
    if (!onPool || parts == 1) {
        body(0, parts);
        return;
    }
    // The bounds come from multiplying before dividing, so neighbouring blocks meet without gap or
    // overlap even when the parts don't divide evenly: 10 parts in 4 blocks give 0-2, 2-5, 5-7 and
    // 7-10.
    const int blocks = ThreadPool::blockCount(parts, 1);
    ThreadPool::runBlocks(blocks, [&](int block) {
        body(parts * std::size_t(block) / std::size_t(blocks),
             parts * (std::size_t(block) + 1) / std::size_t(blocks));
    });
}

} // namespace

// A grid is cut by whole lines, linesPerPiece at a time, whatever their width; a flat list is cut
// by cells and counts as one line. firstCell runs on over the whole list, also in a grid. The last
// piece takes what is left, and a flat list without cells yields no pieces. readPieceUtf8 repeats
// this arithmetic, so the two must change together.
std::vector<RangeValueStore::Piece>
RangeValueStore::cutIntoPieces(const std::vector<std::size_t> &lineLengths, bool grid)
{
    std::vector<Piece> pieces;
    std::size_t cell = 0;
    if (grid) {
        for (std::size_t line = 0; line < lineLengths.size(); line += linesPerPiece) {
            Piece piece { line, std::min(linesPerPiece, lineLengths.size() - line), cell, 0 };
            for (std::size_t i = line; i < line + piece.lines; ++i)
                piece.cells += lineLengths[i];
            cell += piece.cells;
            pieces.push_back(piece);
        }
        return pieces;
    }
    const std::size_t n = lineLengths.empty() ? 0 : lineLengths.front();
    for (; cell < n; cell += cellsPerPiece)
        pieces.push_back({ 0, 1, cell, std::min(cellsPerPiece, n - cell) });
    return pieces;
}

bool RangeValueStore::appendText(const QString &text, QByteArray &bytes) const
{
    return appendPacked(text, bytes);
}

// Appends the length in bytes, then the text, and returns false with nothing appended when the
// text can't be kept exactly. An empty text takes the ASCII path and leaves just its zero length.
bool RangeValueStore::appendPacked(const QString &text, QByteArray &bytes)
{
    // Most cells are ASCII: written straight into the piece, without a converted copy each.
    const qsizetype n = text.size();
    const ushort *units = text.utf16();
    qsizetype ascii = 0;
    while (ascii < n && units[ascii] < 0x80)
        ++ascii;
    if (ascii == n) {
        // For pure ASCII the UTF-16 unit count equals the UTF-8 byte count, so the length can be
        // written before any conversion.
        PackedLength::append(quint64(n), bytes);
        const qsizetype at = bytes.size();
        bytes.resize(at + n);
        char *out = bytes.data() + at;
        for (qsizetype i = 0; i < n; ++i)
            out[i] = char(units[i]);
        return true;
    }
    // An unpaired surrogate has no UTF-8 form: toUtf8 would put a replacement character in its
    // place, and undo would then bring back a different text.
    if (!text.isValidUtf16())
        return false;
    appendUtf8(text.toUtf8(), bytes);
    return true;
}

void RangeValueStore::appendUtf8(QByteArrayView utf8, QByteArray &piece)
{
    PackedLength::append(quint64(utf8.size()), piece);
    piece += utf8;
}

std::vector<RangeTextSource::Piece>
RangeValueStore::piecesFor(const std::vector<std::size_t> &lineLengths, bool grid) const
{
    return cutIntoPieces(lineLengths, grid);
}

// The pieces must have been packed along the cuts piecesFor gives for the same lengths and grid
// flag, one byte array for each cut and in that order. Nothing here checks it, and a mismatch
// would make later reads start at the wrong cell. The pieces are taken by value because finish
// empties them as it joins.
void RangeValueStore::adoptList(std::size_t range, bool previous, bool grid,
                                const std::vector<std::size_t> &lineLengths,
                                std::vector<QByteArray> pieces)
{
    TextList list;
    list.range = range;
    list.previous = previous;
    list.grid = grid;
    finish(lineLengths, pieces, list, true);
    add(std::move(list));
}

// All or nothing: one value that isn't a QString, or one text appendPacked refuses, fails the
// whole list. The list's bytes and shape are set only after every cell has packed, so on false the
// caller still has its values and can leave them in the range.
bool RangeValueStore::pack(const std::vector<const std::vector<QVariant> *> &lines, TextList &list,
                           bool onPool)
{
    std::vector<std::size_t> lengths;
    lengths.reserve(lines.size());
    for (const std::vector<QVariant> *line : lines) {
        // Line lengths are stored as quint32, so a longer line can't be described and the list
        // stays unpacked.
        if (list.grid && line->size() > std::numeric_limits<quint32>::max())
            return false;
        lengths.push_back(line->size());
    }
    const std::vector<Piece> pieces = cutIntoPieces(lengths, list.grid);
    if (pieces.size() <= 1)
        return packInOne(lines, lengths, list);
    std::vector<QByteArray> parts(pieces.size());
    std::atomic_bool packable { true };
    runParts(pieces.size(), onPool, [&](std::size_t from, std::size_t to) {
        // The flag is read here only to stop early once another thread has failed; the load after
        // runParts decides the result.
        for (std::size_t p = from; p < to && packable.load(std::memory_order_relaxed); ++p) {
            const Piece &piece = pieces[p];
            QByteArray &bytes = parts[p];
            for (std::size_t line = piece.firstLine; line < piece.firstLine + piece.lines; ++line) {
                const std::vector<QVariant> &values = *lines[line];
                // A grid piece covers its lines from end to end, while a flat piece is a window of
                // cells in the single line.
                const std::size_t first = list.grid ? 0 : piece.firstCell;
                const std::size_t last = list.grid ? values.size() : first + piece.cells;
                for (std::size_t i = first; i < last; ++i) {
                    const QVariant &value = values[i];
                    if (value.typeId() != QMetaType::QString
                        || !appendPacked(*static_cast<const QString *>(value.constData()), bytes)) {
                        packable.store(false);
                        return;
                    }
                }
            }
        }
    });
    if (!packable.load())
        return false;
    finish(lengths, parts, list, onPool);
    return true;
}

// A list of one piece, as most of a many-range write's are, packed straight into its bytes:
// sized once, with no parts to join.
bool RangeValueStore::packInOne(const std::vector<const std::vector<QVariant> *> &lines,
                                const std::vector<std::size_t> &lengths, TextList &list)
{
    // The first pass checks the types and sums the sizes, which lets the second cast without
    // checking again. An ASCII "abc" counts 4 bytes, one for the length and three for the text.
    std::size_t estimate = 0;
    for (const std::vector<QVariant> *line : lines) {
        for (const QVariant &value : *line) {
            if (value.typeId() != QMetaType::QString)
                return false;
            const std::size_t size
                = std::size_t(static_cast<const QString *>(value.constData())->size());
            estimate += size + packedLengthSize(size);
        }
    }
    QByteArray bytes;
    bytes.reserve(qsizetype(estimate));
    for (const std::vector<QVariant> *line : lines) {
        for (const QVariant &value : *line) {
            if (!appendPacked(*static_cast<const QString *>(value.constData()), bytes))
                return false;
        }
    }
    // The estimate counts a character a byte, so only a text beyond ASCII outgrows it.
    if (bytes.capacity() > bytes.size())
        bytes.squeeze();
    // A nonempty text puts a nonzero length in front of itself, so bytes that are all zero mean
    // that every cell is empty. The cell count then suffices and no bytes are kept.
    list.allEmpty = std::all_of(bytes.cbegin(), bytes.cend(), [](char b) { return b == 0; });
    if (!list.allEmpty)
        list.bytes = std::move(bytes);
    setShape(lengths, list);
    return true;
}

// Joins the parts into one buffer and notes where each began: parts of 5, 0 and 7 bytes start at
// 0, 5 and 5, with 12 in total. The starts are complete before the copying begins, so each thread
// knows its own target region and no two write the same bytes.
void RangeValueStore::finish(const std::vector<std::size_t> &lengths,
                             std::vector<QByteArray> &parts, TextList &list, bool onPool)
{
    qsizetype total = 0;
    const std::size_t firstStart = list.pieceStarts.size();
    list.pieceStarts.reserve(firstStart + parts.size());
    for (const QByteArray &part : parts) {
        list.pieceStarts.push_back(total);
        total += part.size();
    }
    // The parts are joined on the pool: for millions of cells a copy on one thread, into pages
    // touched for the first time, held up the whole operation for a tenth of a second.
    QByteArray bytes(total, Qt::Uninitialized);
    char *const out = bytes.data();
    std::atomic_bool allZero { true };
    runParts(parts.size(), onPool, [&](std::size_t from, std::size_t to) {
        bool zero = true;
        for (std::size_t p = from; p < to; ++p) {
            QByteArray &part = parts[p];
            if (!part.isEmpty())
                std::memcpy(out + list.pieceStarts[firstStart + p], part.constData(),
                            std::size_t(part.size()));
            // Every cell packed as its zero length: the count says it all.
            zero = zero && std::all_of(part.cbegin(), part.cend(), [](char b) { return b == 0; });
            // Each part is freed as soon as it is copied, so the parts and the joined buffer
            // aren't both held in full until the end.
            part = QByteArray();
        }
        if (!zero)
            allZero.store(false, std::memory_order_relaxed);
    });
    list.bytes = std::move(bytes);
    list.allEmpty = allZero.load();
    if (list.allEmpty)
        list.bytes = QByteArray();
    // The starts are needed only to jump to a later piece. With one piece the start is 0, and with
    // no bytes there is nothing to jump to.
    if (list.allEmpty || parts.size() <= 1)
        std::vector<qsizetype>().swap(list.pieceStarts);
    setShape(lengths, list);
}

// Lines of 3, 3 and 3 cells are kept as a line count of 3 and a uniform length of 3, with
// lineLengths empty; lines of 3 and 2 are kept as a list. An empty lineLengths is what tells
// lengthsOf and lineLength to use the uniform length. A flat list needs only its cell count.
void RangeValueStore::setShape(const std::vector<std::size_t> &lengths, TextList &list)
{
    for (const std::size_t length : lengths)
        list.cells += length;
    if (list.grid) {
        list.lineCount = lengths.size();
        const bool uniform = std::all_of(lengths.begin(), lengths.end(), [&](std::size_t length) {
            return length == lengths.front();
        });
        if (uniform && !lengths.empty())
            list.uniformLength = quint32(lengths.front());
        else
            list.lineLengths.assign(lengths.begin(), lengths.end());
    }
}

// Moves every packable value set out of the ranges and leaves the others in place, so afterwards a
// range may still hold values of its own. list.range is the position in this vector, which is how
// later lookups name the range.
void RangeValueStore::take(RangeVector &ranges)
{
    // One list for each range and set that brings values, in the order the store keeps.
    std::vector<TextList> packed;
    std::vector<std::size_t> longLists;
    for (std::size_t at = 0; at < ranges.size(); ++at) {
        for (const bool previous : { false, true }) {
            const std::size_t flat = listOf(ranges[at], previous).size();
            const std::size_t lines = gridOf(ranges[at], previous).size();
            if (flat == 0 && lines == 0)
                continue;
            if (flat > cellsPerPiece || (flat == 0 && lines > linesPerPiece))
                longLists.push_back(packed.size());
            TextList list;
            list.range = at;
            list.previous = previous;
            // The flat list goes first: a set that has both forms gets only its flat one packed.
            list.grid = flat == 0;
            packed.push_back(std::move(list));
        }
    }
    // One char per list rather than vector<bool>, whose elements share bytes: threads setting
    // neighbouring flags would race.
    std::vector<char> taken(packed.size(), 0);
    std::vector<char> isLong(packed.size(), 0);
    for (const std::size_t at : longLists)
        isLong[at] = 1;
    const auto takeList = [&](std::size_t at, bool onPool) {
        TextList &list = packed[at];
        Range &range = ranges[list.range];
        std::vector<const std::vector<QVariant> *> lines;
        if (list.grid) {
            lines.reserve(gridOf(range, list.previous).size());
            for (const std::vector<QVariant> &line : gridOf(range, list.previous))
                lines.push_back(&line);
        } else {
            lines.push_back(&listOf(range, list.previous));
        }
        taken[at] = pack(lines, list, onPool) ? 1 : 0;
    };
    // A long list is packed on the pool piece by piece; short ones a list to a thread, each
    // touching only its own range's set.
    for (const std::size_t at : longLists)
        takeList(at, true);
    const int blocks = ThreadPool::blockCount(packed.size(), shortListsPerBlock);
    ThreadPool::runBlocks(blocks, [&](int block) {
        const std::size_t from = packed.size() * std::size_t(block) / std::size_t(blocks);
        const std::size_t to = packed.size() * (std::size_t(block) + 1) / std::size_t(blocks);
        for (std::size_t at = from; at < to; ++at) {
            if (!isLong[at])
                takeList(at, false);
        }
    });
    // The values are freed here, after the packing: they were made on one thread, and many
    // threads freeing them at once wait for each other on that thread's heap.
    std::size_t kept = 0;
    // Closes the gaps left by unpacked lists without changing the order. With lists 0 and 2 taken
    // and 1 refused, list 2 moves to place 1 and the vector shrinks to two.
    for (std::size_t at = 0; at < packed.size(); ++at) {
        if (!taken[at])
            continue;
        Range &range = ranges[packed[at].range];
        if (packed[at].grid)
            std::vector<std::vector<QVariant>>().swap(gridOf(range, packed[at].previous));
        else
            std::vector<QVariant>().swap(listOf(range, packed[at].previous));
        if (kept != at)
            packed[kept] = std::move(packed[at]);
        ++kept;
    }
    packed.resize(kept);
    if (lists.empty()) {
        lists = std::move(packed);
        return;
    }
    for (TextList &list : packed)
        add(std::move(list));
}

// Value set 1 selects the previous values; any other number selects the first set.
RangeVector RangeValueStore::withValues(const RangeVector &ranges, int valueSet) const
{
    return withTexts(ranges, valueSet == 1);
}

namespace {

// Orders by range index, then first set before previous, since false sorts below true. This is the
// order take creates its lists in.
template<typename List> bool placedBefore(const List &list, std::size_t range, bool previous)
{
    return list.range < range || (list.range == range && list.previous < previous);
}

} // namespace

// Binary search, so the lists must be sorted. The pointer leads into the vector and is good only
// until a list is added; null means the store holds nothing for that set.
const RangeValueStore::TextList *RangeValueStore::find(std::size_t range, bool previous) const
{
    const auto found = std::partition_point(lists.begin(), lists.end(), [&](const TextList &list) {
        return placedBefore(list, range, previous);
    });
    if (found == lists.end() || found->range != range || found->previous != previous)
        return nullptr;
    return &*found;
}

void RangeValueStore::add(TextList list)
{
    // Lists mostly come in order: appended without a search.
    if (lists.empty() || !placedBefore(list, lists.back().range, lists.back().previous)) {
        lists.push_back(std::move(list));
        return;
    }
    // Searches for the end of the lists that don't sort after the new one, so a list with an equal
    // key goes behind those already held, and find returns the earliest.
    const auto after = std::partition_point(lists.begin(), lists.end(), [&](const TextList &held) {
        return !placedBefore(list, held.range, held.previous);
    });
    lists.insert(after, std::move(list));
}

// Expands the compact shape into one length per line, the form cutIntoPieces takes; a flat list
// counts as one line with all its cells.
std::vector<std::size_t> RangeValueStore::lengthsOf(const TextList &list)
{
    if (!list.grid)
        return { list.cells };
    if (list.lineLengths.empty())
        return std::vector<std::size_t>(list.lineCount, list.uniformLength);
    return std::vector<std::size_t>(list.lineLengths.begin(), list.lineLengths.end());
}

std::size_t RangeValueStore::lineLength(const TextList &list, std::size_t line)
{
    return list.lineLengths.empty() ? list.uniformLength : list.lineLengths[line];
}

// A set the store doesn't hold gives a default shape whose held flag isn't set here. For a grid
// with equal lines, lineLengths stays empty and uniformLength applies.
RangeTextSource::Shape RangeValueStore::shapeOf(std::size_t range, bool previous) const
{
    Shape shape;
    const TextList *list = find(range, previous);
    if (!list)
        return shape;
    shape.held = true;
    shape.grid = list->grid;
    shape.cells = list->cells;
    if (list->grid) {
        shape.lineCount = list->lineCount;
        shape.uniformLength = list->uniformLength;
        shape.lineLengths.assign(list->lineLengths.begin(), list->lineLengths.end());
    }
    return shape;
}

std::vector<RangeTextSource::Piece> RangeValueStore::piecesOf(std::size_t range,
                                                              bool previous) const
{
    const TextList *list = find(range, previous);
    return list ? cutIntoPieces(lengthsOf(*list), list->grid) : std::vector<Piece>();
}

void RangeValueStore::readPieceUtf8(std::size_t range, bool previous, std::size_t index,
                                    const VisitUtf8 &visit) const
{
    const TextList *list = find(range, previous);
    if (!list)
        return;
    // As cutIntoPieces cuts them, without walking the lines before this piece.
    const std::size_t lineCount = list->grid ? list->lineCount : 1;
    const std::size_t firstLine = list->grid ? index * linesPerPiece : 0;
    const std::size_t firstCell = list->grid ? 0 : index * cellsPerPiece;
    if ((list->grid && firstLine >= lineCount) || (!list->grid && firstCell >= list->cells))
        return;
    const std::size_t lastLine = list->grid ? std::min(lineCount, firstLine + linesPerPiece) : 1;
    const std::size_t lastCell = list->grid ? 0 : std::min(list->cells, firstCell + cellsPerPiece);
    const char *data = list->bytes.constData();
    // A list of one piece keeps no starts.
    qsizetype at = list->pieceStarts.empty() ? 0 : list->pieceStarts[index];
    QByteArrayView text;
    // Cells can only be read in sequence, as each length tells where the next cell starts: the
    // bytes 2, a, b, 0, 1, c give "ab", an empty text and "c". When every cell is empty there are
    // no bytes to read, and text keeps its initial empty view.
    const auto readCell = [&] {
        if (list->allEmpty)
            return;
        const quint64 length = PackedLength::read(data, at);
        text = QByteArrayView(data + at, qsizetype(length));
        at += qsizetype(length);
    };
    if (!list->grid) {
        for (std::size_t cell = firstCell; cell < lastCell; ++cell) {
            readCell();
            visit(0, cell, text);
        }
        return;
    }
    for (std::size_t line = firstLine; line < lastLine; ++line) {
        for (std::size_t cell = 0, n = lineLength(*list, line); cell < n; ++cell) {
            readCell();
            visit(line, cell, text);
        }
    }
}

// Counts capacities rather than sizes, because reserved memory is held too. The list records are
// counted once through the vector's capacity, and the loop adds what each one owns on the heap.
qint64 RangeValueStore::byteSize() const
{
    qint64 total = qint64(sizeof(*this)) + qint64(lists.capacity() * sizeof(TextList));
    for (const TextList &list : lists)
        total += qint64(list.bytes.capacity())
            + qint64(list.lineLengths.capacity() * sizeof(quint32))
            + qint64(list.pieceStarts.capacity() * sizeof(qsizetype));
    return total;
}
