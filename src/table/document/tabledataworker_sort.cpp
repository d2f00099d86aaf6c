#include "table/document/tabledataworker.h"

#include "core/parallelsort.h"
#include "core/threadpool.h"
#include "core/uninitializedallocator.h"
#include "core/utilities_dates.h"
#include "core/utilities_datetime.h"
#include "core/utilities_numbers.h"
#include "core/utilities_ordering.h"
#include "table/document/sortcanceledexception.h"
#include "table/document/tabledata.h"
#include "table/storage/abstractdatacontainer.h"
#include "table/storage/cellspanreader.h"
#include "table/storage/parsednumbercolumn.h"

#include <QThread>

#include <algorithm>
#include <array>
#include <atomic>
#include <cmath>
#include <cstdint>
#include <limits>
#include <memory>
#include <mutex>
#include <optional>
#include <type_traits>
#include <utility>

namespace {

// Whole numbers up to this size are exact in a double, and so are their differences as
// 64-bit integers.
constexpr double exactIntegerLimit = 9007199254740992.0; // 2^53

// No number; a constant, where std::nan("") reads its text on every call.
constexpr double noNumber = std::numeric_limits<double>::quiet_NaN();

// The first units of the run of non-digits an Other key's text starts with, packed so that
// where two packed runs of one packing differ, they order as the texts do: a text's order
// starts with that run in string order, and a zero unit past a shorter run sorts before any
// unit. Packing 1 holds eight units below 256, a byte each; packing 2 four units of 16 bits;
// 0 none (a text that starts with a digit, a zero unit inside the run, which would read as
// the end of a shorter one, or a surrogate among the four). whole: the packed run is the
// whole text, so that two such texts with the same bits are the same text.
struct RunPrefix
{
    quint64 bits = 0;
    quint8 packing = 0;
    bool whole = false;
};

RunPrefix runPrefix(const char16_t *text, std::size_t length)
{
    const auto isDigit = [](char16_t unit) { return unit >= u'0' && unit <= u'9'; };
    std::size_t run = 0;
    while (run < length && run < 8 && !isDigit(text[run]))
        ++run;
    RunPrefix prefix;
    if (run == 0 || std::find(text, text + run, char16_t(0)) != text + run)
        return prefix;
    if (std::all_of(text, text + run, [](char16_t unit) { return unit < 0x100; })) {
        for (std::size_t i = 0; i < run; ++i)
            prefix.bits |= quint64(text[i]) << (56 - 8 * i);
        prefix.packing = 1;
        prefix.whole = run == length;
        return prefix;
    }
    // Outside the surrogates the units order as their characters do.
    for (std::size_t i = 0; i < run && i < 4; ++i) {
        if (text[i] >= 0xD800 && text[i] <= 0xDFFF)
            return RunPrefix();
        prefix.bits |= quint64(text[i]) << (48 - 16 * i);
    }
    prefix.packing = 2;
    prefix.whole = run == length && run <= 4;
    return prefix;
}

// The prefix asciiTextRecord gives the ASCII key bytes, taken from the bytes alone, for the
// bytes that can only be such a text: a first byte that neither a number, a leading zero nor
// a leading space starts, and no E that folding would turn into an exponent. Nothing for any
// other bytes, which take the whole reading.
std::optional<RunPrefix> asciiWordPrefix(std::string_view bytes, bool fold)
{
    if (bytes.empty())
        return std::nullopt;
    const char first = bytes[0];
    if ((first >= '0' && first <= '9') || first == '+' || first == '-' || first == '.'
        || first == ',' || first == 'e' || first == 'E' || first == ' ')
        return std::nullopt;
    if (!Utilities::isAscii(bytes) || (fold && bytes.find('E') != std::string_view::npos))
        return std::nullopt;
    std::array<char16_t, 8> units {};
    const std::size_t taken = std::min(bytes.size(), units.size());
    for (std::size_t k = 0; k < taken; ++k) {
        const char c = bytes[k];
        units[k] = char16_t(fold && c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    }
    RunPrefix prefix = runPrefix(units.data(), taken);
    // Past its eighth byte a text is never whole in its prefix.
    prefix.whole = prefix.whole && bytes.size() == taken;
    return prefix;
}

// A key: the number, or where its text lies in its block's text store (the offset there, then
// its address once the key pass is done) and the prefix of that text, which settles most
// comparisons of a text sort without reading the store. The key pass writes the prefix at once, so
// that a text sort needs no second list of records beside this one. No initialisers: the key pass
// starts each record from emptyRecord on its own thread, instead of one thread zeroing them all
// beforehand.
struct SortRecord
{
    union
    {
        double number;
        qint64 offset;
        const char16_t *text;
    };
    quint64 prefixBits;
    quint32 length;
    quint32 index;
    quint32 leadingSpaces;
    quint8 kind;
    quint8 prefixPacking;
    bool prefixWhole;
};
static_assert(std::is_trivially_default_constructible_v<SortRecord>);

SortRecord emptyRecord(quint32 index)
{
    SortRecord record;
    record.offset = 0;
    record.prefixBits = 0;
    record.length = 0;
    record.index = index;
    record.leadingSpaces = 0;
    record.kind = Utilities::ValueSortKey::Empty;
    record.prefixPacking = 0;
    record.prefixWhole = false;
    return record;
}

// The number a key's ASCII bytes read as: parseNumberChars with "." and "," and no currency.
// A plain decimal of at most 15 characters takes the short reading, which gives the same
// double: its digits and their power of ten are exact, and both readings divide them once.
double asciiSortNumber(std::string_view bytes)
{
    constexpr std::size_t exactPlainLength = 15;
    // Both readings stop at once, with no number, at a first character (after a sign) that
    // neither takes, which word keys all have.
    const std::size_t signs = !bytes.empty() && (bytes[0] == '+' || bytes[0] == '-') ? 1 : 0;
    if (bytes.size() > signs) {
        const char first = bytes[signs];
        if (!(first >= '0' && first <= '9') && first != '.' && first != ',' && first != 'e'
            && first != 'E')
            return noNumber;
    }
    double number = 0;
    if (bytes.size() <= exactPlainLength && Utilities::parsePlainDecimal(bytes, number))
        return number;
    return Utilities::parseNumberChars(bytes, false, '.', ',');
}

using TextStore = std::vector<char16_t, UninitializedAllocator<char16_t>>;

// The record of an ASCII text that reads as no number, made from its bytes as valueSortKey
// makes it from their decoded text, lower-cased when fold: ASCII decodes byte for byte and
// lower-cases A to Z alone. spaces is the count of its leading spaces; the text goes to the
// end of store.
void asciiTextRecord(std::string_view bytes, std::size_t spaces, bool leadingZero, bool fold,
                     TextStore &store, SortRecord &record)
{
    const std::size_t start = store.size();
    store.resize(start + bytes.size());
    char16_t *units = store.data() + start;
    for (std::size_t k = 0; k < bytes.size(); ++k) {
        const char c = bytes[k];
        units[k] = char16_t(fold && c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    }
    record.offset = qint64(start);
    record.length = quint32(bytes.size());
    if (leadingZero) {
        record.kind = Utilities::ValueSortKey::LeadingZero;
        return;
    }
    record.kind = Utilities::ValueSortKey::Other;
    record.offset += qint64(spaces);
    record.length -= quint32(spaces);
    record.leadingSpaces = quint32(spaces);
    const RunPrefix prefix = runPrefix(units + spaces, bytes.size() - spaces);
    record.prefixBits = prefix.bits;
    record.prefixPacking = prefix.packing;
    record.prefixWhole = prefix.whole;
}

struct DateRecord
{
    qint64 key = std::numeric_limits<qint64>::max();
    quint32 index = 0;
    bool empty = false;
};

} // namespace

void TableDataWorker::getSortIndexes(std::vector<int> *indexes, int line, Axis axis, SortType order,
                                     int headerCount, DateOrderingType dateOrdering,
                                     const TableData *data)
{
    startProgressTimer();
    if (!indexes) {
        Q_EMIT getSortIndexesFinishedSignal(false);
        return;
    }
    indexes->clear();
    if (!data || !data->container) {
        Q_EMIT getSortIndexesFinishedSignal(false);
        return;
    }
    const bool keyIsColumn = (axis == Axis::Row) != data->transposed;
    const AbstractDataContainer *store = data->container;
    // Every store reads its key cells through a reader of each block, which reads a store
    // that keeps its cells in its file through a window ahead of the walk.
    int n = 0;
    // The editable store answers a line past its end with empty cells; such a line has none.
    const int lineCount = keyIsColumn ? store->colCount() : store->rowCount();
    if (line >= 0 && line < lineCount)
        n = std::max(0, keyIsColumn ? store->rowCount() : store->colCount());
    if (n == 0) {
        Q_EMIT getSortIndexesFinishedSignal(false);
        return;
    }
    // Header counts outside [0, n] would make the permutation write out of range.
    const int h = std::clamp(headerCount, 0, n);
    const bool descending = order == SortType::Descending;

    // Every block of key cells reads with a reader and a text of its own.
    struct KeyReader
    {
        explicit KeyReader(const AbstractDataContainer *store)
            : spans(store)
        { }
        CellSpanReader spans;
        QString text;
    };
    const bool asciiBytes = data->asciiTransparent();
    const bool foldCase = !data->caseSensitiveSorting;
    // storeRow is the storage's rawRowIndex of row i when the walk knows it, else -1.
    const auto keyBytes = [&](KeyReader &reader, int i, int storeRow) {
        if (!keyIsColumn)
            return reader.spans.cell(line, i);
        return storeRow >= 0 ? reader.spans.cellAtRawRow(i, storeRow, line)
                             : reader.spans.cell(i, line);
    };
    // The key text of cell i, as decoded (and lower-cased) for comparing.
    const auto readKeyText = [&](KeyReader &reader, int i, int storeRow) {
        QString &text = reader.text;
        data->decodeBytesInto(keyBytes(reader, i, storeRow), text);
        if (foldCase)
            text = std::move(text).toLower();
    };

    // One pass builds every text key and decides between text and date keys: date keys only
    // when every filled key cell reads as a date and the first format does not already sort
    // as text. Texts that compare as text go into one shared store. Each block of cells keeps
    // its own store, joined in block order afterwards, and the date format of each of its
    // cells by row, since a block may hold its rows in storage order.
    struct KeyBlock
    {
        TextStore textStore;
        // The units the store reserves at its first text.
        std::size_t textReserve = 0;
        std::vector<std::pair<int, QString>> formats;
        bool allDates = true;
        // Whether every number key is a whole number a double holds exactly, and their range.
        bool wholeNumbers = true;
        double lowest = std::numeric_limits<double>::infinity();
        double highest = -std::numeric_limits<double>::infinity();
        void noteNumber(double number)
        {
            if (std::isnan(number))
                return;
            wholeNumbers = wholeNumbers && std::trunc(number) == number
                && std::fabs(number) <= exactIntegerLimit;
            lowest = std::min(lowest, number);
            highest = std::max(highest, number);
        }
    };
    const int blocks = ThreadPool::blockCount(std::size_t(n), 16384);
    const auto blockStart = [&](int block) { return int(qint64(n) * block / std::max(blocks, 1)); };
    // After a sort the rows lie all over the storage, and reading a key column in row order
    // would wait for memory at every cell; the key pass then walks the storage rows in order,
    // slots[k] being the row stored at storage row k (-1 for none).
    // A cancel lets go of the walk at once; the key pass then stops at its first look.
    const TableData::PooledRowSlots slots = keyIsColumn
        ? data->pooledStorageRowSlots(0, n, [this] { return isCanceled(); })
        : TableData::PooledRowSlots();
    const std::size_t walked = slots.empty() ? std::size_t(n) : slots.size();
    // The records lie in the order of the walk, which writes them front to back: k for the
    // storage row k, holes (no row) included, or row i where the walk is in row order.
    const bool walkOrder = !slots.empty();
    std::vector<SortRecord, UninitializedAllocator<SortRecord>> records;
    const auto recordOf = [&](int i, int storeRow) -> SortRecord & {
        return records[std::size_t(walkOrder ? storeRow : i)];
    };
    constexpr quint32 hole = std::numeric_limits<quint32>::max();
    const auto walkStart
        = [&](int block) { return walked * std::size_t(block) / std::size_t(std::max(blocks, 1)); };
    // Calls visit(row, storeRow) for the rows of one block of the key pass until it says
    // false.
    const auto forRowsOf = [&](int block, auto &&visit) {
        const std::size_t to = walkStart(block + 1);
        for (std::size_t k = walkStart(block); k < to; ++k) {
            const int row = slots.empty() ? int(k) : slots[k];
            if (row >= 0 && !visit(row, slots.empty() ? -1 : int(k)))
                return;
        }
    };
    // Numbers a job before read from the key column stand for its plain decimal cells, which
    // are what the byte reading below would make of them.
    const std::shared_ptr<const ParsedNumberColumn> heldKeys
        = keyIsColumn && asciiBytes ? CellSpanReader(store).heldNumbers(line) : nullptr;
    std::vector<KeyBlock> keyBlocks(static_cast<std::size_t>(blocks));
    // Reading the keys reports no progress of its own; it only stops on a cancel.
    std::atomic_bool keysStopped { false };
    const auto keysCanceled = [&] {
        if (!keysStopped.load() && isCanceled())
            keysStopped.store(true);
        return keysStopped.load();
    };
    // Builds the key of row i (storage row storeRow, or -1) into record: numbers, and texts
    // into the store of part, which also gathers the dates and the range of the numbers.
    const auto buildKey = [&](KeyReader &reader, KeyBlock &part, int i, int storeRow,
                              SortRecord &record) {
        QString &text = reader.text;
        const auto reserveTexts = [&] {
            if (part.textStore.capacity() == 0)
                part.textStore.reserve(part.textReserve);
        };
        record = emptyRecord(quint32(i));
        // A number in ASCII reads the same from the bytes as from the text, and it is not
        // a date unless it is a date format's digits.
        if (asciiBytes && !(part.allDates && i >= h)) {
            double held = 0;
            if (heldKeys
                && reader.spans.heldNumber(
                    *heldKeys, storeRow >= 0 ? storeRow : reader.spans.storageRow(i), line, held)) {
                record.kind = Utilities::ValueSortKey::Number;
                record.number = held;
                part.noteNumber(held);
                return;
            }
            const std::string_view bytes = keyBytes(reader, i, storeRow);
            if (bytes.empty())
                return;
            if (Utilities::isAscii(bytes)) {
                std::size_t spaces = 0;
                while (spaces < bytes.size() && bytes[spaces] == ' ')
                    ++spaces;
                const bool leadingZero = spaces < bytes.size() && bytes[spaces] == '0'
                    && bytes.size() > 1 && (spaces + 1 == bytes.size() || bytes[spaces + 1] != '.');
                const double number = leadingZero ? noNumber : asciiSortNumber(bytes);
                if (!std::isnan(number)) {
                    record.kind = Utilities::ValueSortKey::Number;
                    record.number = number;
                    part.noteNumber(number);
                    return;
                }
                // An E lower-cased is the exponent a number may hold as well.
                if (!foldCase || bytes.find('E') == std::string_view::npos) {
                    reserveTexts();
                    asciiTextRecord(bytes, spaces, leadingZero, foldCase, part.textStore, record);
                    return;
                }
            }
        }
        readKeyText(reader, i, storeRow);
        if (part.allDates && i >= h) {
            if (QStringView(text).trimmed().isEmpty()) {
                part.formats.emplace_back(i, QString());
            } else {
                QString format = Utilities::detectDateFormat(text, dateOrdering);
                if (format.isEmpty()) {
                    part.allDates = false;
                    part.formats.clear();
                    part.formats.shrink_to_fit();
                } else {
                    part.formats.emplace_back(i, std::move(format));
                }
            }
        }
        const Utilities::ValueSortKey key = Utilities::valueSortKey(text);
        record.kind = quint8(key.kind);
        if (key.kind == Utilities::ValueSortKey::Number) {
            record.number = key.number;
            part.noteNumber(key.number);
        } else if (key.kind != Utilities::ValueSortKey::Empty) {
            reserveTexts();
            record.offset
                = qint64(part.textStore.size()) + qint64(key.text.data() - text.constData());
            record.length = quint32(key.text.size());
            record.leadingSpaces = quint32(key.leadingSpaces);
            if (key.kind == Utilities::ValueSortKey::Other) {
                const RunPrefix prefix
                    = runPrefix(reinterpret_cast<const char16_t *>(key.text.data()),
                                std::size_t(key.text.size()));
                record.prefixBits = prefix.bits;
                record.prefixPacking = prefix.packing;
                record.prefixWhole = prefix.whole;
            }
            const auto *units = reinterpret_cast<const char16_t *>(text.constData());
            part.textStore.insert(part.textStore.end(), units, units + text.size());
        }
    };
    // Texts without leading spaces whose prefixes all have one packing, with empty keys past
    // them (before them when descending), order by their prefixes wherever two differ, and so
    // do an empty key and a text whose prefix is the empty key's: a radix sort by the
    // prefixes, then each run of equal prefixes put in the text order and the line order, is
    // the stable order. A first pass takes only such keys, in the order of the walk, and
    // leaves the texts in the cells, where the few runs of equal prefixes read them again; at
    // the first key of another kind it stops, and the pass after it builds every record.
    const std::size_t sortedCount = std::size_t(n - h);
    const quint64 emptyPrefix = descending ? 0 : std::numeric_limits<quint64>::max();
    std::unique_ptr<ParallelSort::KeyedIndex[]> keyed;
    // Of each key of the first pass by its place in the walk: an empty key, a text whose
    // prefix is the whole text, or another text. A run of empty keys, or of whole texts, is
    // one of equal keys.
    enum PrefixKind : quint8 { PartText = 0, EmptyKey = 1, WholeText = 2 };
    std::unique_ptr<quint8[]> prefixKinds;
    bool prefixKeys = false;
    if (sortedCount > 0) {
        keyed.reset(new ParallelSort::KeyedIndex[walked]);
        prefixKinds.reset(new quint8[walked]);
        std::atomic_bool unfit { false };
        std::vector<quint8> packings(static_cast<std::size_t>(blocks), 0);
        std::vector<std::size_t> firsts(std::size_t(blocks) + 1, 0);
        ThreadPool::runBlocks(blocks, [&](int block) {
            KeyBlock &part = keyBlocks[std::size_t(block)];
            KeyReader reader(store);
            quint8 packing = 0;
            std::size_t count = 0;
            for (std::size_t k = walkStart(block); k < walkStart(block + 1); ++k) {
                if ((k & 4095) == 0 && (unfit.load(std::memory_order_relaxed) || keysCanceled()))
                    return;
                const int i = slots.empty() ? int(k) : slots[k];
                if (i < h) {
                    keyed[k] = { 0, hole };
                    continue;
                }
                const int storeRow = slots.empty() ? -1 : int(k);
                // Most keys of a column of words take their prefix straight from the bytes.
                const std::optional<RunPrefix> word = asciiBytes && !heldKeys && !part.allDates
                    ? asciiWordPrefix(keyBytes(reader, i, storeRow), foldCase)
                    : std::nullopt;
                SortRecord record;
                if (word) {
                    record.kind = Utilities::ValueSortKey::Other;
                    record.leadingSpaces = 0;
                    record.prefixBits = word->bits;
                    record.prefixPacking = word->packing;
                    record.prefixWhole = word->whole;
                } else {
                    // The text goes no further than this key.
                    part.textStore.clear();
                    buildKey(reader, part, i, storeRow, record);
                }
                quint64 key = emptyPrefix;
                quint8 kind = EmptyKey;
                if (record.kind != Utilities::ValueSortKey::Empty) {
                    if (record.kind != Utilities::ValueSortKey::Other || record.leadingSpaces != 0
                        || record.prefixPacking == 0
                        || (packing != 0 && record.prefixPacking != packing)) {
                        unfit.store(true, std::memory_order_relaxed);
                        return;
                    }
                    packing = record.prefixPacking;
                    key = descending ? ~record.prefixBits : record.prefixBits;
                    kind = record.prefixWhole ? WholeText : PartText;
                }
                keyed[k] = { key, quint32(i) };
                prefixKinds[k] = kind;
                ++count;
            }
            packings[std::size_t(block)] = packing;
            firsts[std::size_t(block) + 1] = count;
        });
        quint8 packing = 0;
        for (const quint8 own : packings) {
            if (own != 0 && packing != 0 && own != packing)
                unfit.store(true);
            packing = own != 0 ? own : packing;
        }
        prefixKeys = !unfit.load() && !keysStopped.load();
        if (prefixKeys && sortedCount != walked) {
            // Holes and header rows leave the list, each block's keys after those before.
            for (std::size_t b = 1; b < firsts.size(); ++b)
                firsts[b] += firsts[b - 1];
            std::unique_ptr<ParallelSort::KeyedIndex[]> sortedKeys(
                new ParallelSort::KeyedIndex[sortedCount]);
            ThreadPool::runBlocks(blocks, [&](int block) {
                ParallelSort::KeyedIndex *next = sortedKeys.get() + firsts[std::size_t(block)];
                for (std::size_t k = walkStart(block); k < walkStart(block + 1); ++k) {
                    if (keyed[k].index != hole)
                        *next++ = keyed[k];
                }
            });
            keyed = std::move(sortedKeys);
        }
        if (!prefixKeys) {
            keyed.reset();
            prefixKinds.reset();
        }
    }
    if (keysStopped.load()) {
        Q_EMIT getSortIndexesFinishedSignal(false);
        return;
    }
    const bool fullPass = !prefixKeys;
    if (fullPass) {
        keyBlocks = std::vector<KeyBlock>(static_cast<std::size_t>(blocks));
        records.resize(walked);
    }
    ThreadPool::runBlocks(fullPass ? blocks : 0, [&](int block) {
        KeyBlock &part = keyBlocks[std::size_t(block)];
        // Room for short texts in every row of the block, taken at the first text: an
        // uninitialised reservation costs no memory until written, and the store then
        // seldom moves while it grows.
        part.textReserve = (walkStart(block + 1) - walkStart(block)) * 8;
        KeyReader reader(store);
        std::size_t visited = 0;
        if (walkOrder) {
            for (std::size_t k = walkStart(block); k < walkStart(block + 1); ++k) {
                if (slots[k] < 0)
                    records[k] = emptyRecord(hole);
            }
        }
        forRowsOf(block, [&](int i, int storeRow) {
            if ((visited++ & 4095) == 0 && keysCanceled())
                return false;
            buildKey(reader, part, i, storeRow, recordOf(i, storeRow));
            return true;
        });
    });
    if (keysStopped.load()) {
        Q_EMIT getSortIndexesFinishedSignal(false);
        return;
    }
    bool allDates = true;
    bool wholeNumbers = true;
    double lowest = std::numeric_limits<double>::infinity();
    double highest = -std::numeric_limits<double>::infinity();
    QString firstFormat;
    std::vector<QString> formats;
    // The texts stay in the stores of their blocks, which no longer grow.
    std::vector<TextStore> textStores(static_cast<std::size_t>(blocks));
    for (int block = 0; block < blocks; ++block) {
        const KeyBlock &part = keyBlocks[std::size_t(block)];
        allDates = allDates && part.allDates;
        wholeNumbers = wholeNumbers && part.wholeNumbers;
        lowest = std::min(lowest, part.lowest);
        highest = std::max(highest, part.highest);
    }
    ThreadPool::runBlocks(fullPass ? blocks : 0, [&](int block) {
        TextStore &own = textStores[std::size_t(block)];
        own = std::move(keyBlocks[std::size_t(block)].textStore);
        forRowsOf(block, [&](int i, int storeRow) {
            SortRecord &record = recordOf(i, storeRow);
            if (record.kind != Utilities::ValueSortKey::Number
                && record.kind != Utilities::ValueSortKey::Empty)
                record.text = own.data() + record.offset;
            return true;
        });
    });
    if (allDates)
        formats.resize(std::size_t(n - h));
    for (KeyBlock &part : keyBlocks) {
        if (allDates) {
            for (auto &[row, format] : part.formats)
                formats[std::size_t(row - h)] = std::move(format);
        }
        part.formats = {};
    }
    // The first format in row order decides whether the dates already sort as their texts.
    for (const QString &format : formats) {
        if (!format.isEmpty()) {
            firstFormat = format;
            break;
        }
    }
    keyBlocks.clear();
    const bool dateKeys
        = allDates && !firstFormat.isEmpty() && !Utilities::isDateFormatTextSortable(firstFormat);

    std::vector<DateRecord> dates;
    if (dateKeys) {
        records.clear();
        records.shrink_to_fit();
        textStores = {};
        dates.resize(std::size_t(n));
        ThreadPool::runBlocks(blocks, [&](int block) {
            KeyReader reader(store);
            const QString &text = reader.text;
            const int to = blockStart(block + 1);
            for (int i = blockStart(block); i < to; ++i) {
                if ((i & 4095) == 0 && keysCanceled())
                    return;
                DateRecord &record = dates[std::size_t(i)];
                record.index = quint32(i);
                readKeyText(reader, i, -1);
                if (QStringView(text).trimmed().isEmpty()) {
                    record.empty = true;
                    continue;
                }
                const QString format = i >= h ? formats[std::size_t(i - h)]
                                              : Utilities::detectDateFormat(text, dateOrdering);
                if (format.isEmpty())
                    continue;
                const QDateTime value = Utilities::parseDateTimeWithFormat(text, format);
                if (value.isValid())
                    record.key = value.toMSecsSinceEpoch();
            }
        });
        if (keysStopped.load()) {
            Q_EMIT getSortIndexesFinishedSignal(false);
            return;
        }
    }
    formats.clear();

    const double m = double(n - h);
    const quint64 estimate
        = std::max<quint64>(1, m > 1 ? quint64(1.4 * m * std::log2(m)) : quint64(1));
    // Comparisons run on several threads: each counts its own and adds them up every 65536,
    // when it also looks for a cancel; the job's own thread reports the sum as progress.
    std::atomic<quint64> comparisons { 0 };
    QThread *const jobThread = QThread::currentThread();
    const auto countComparison = [&] {
        thread_local quint32 ticks = 0;
        if ((++ticks & 0xFFFF) != 0)
            return;
        const quint64 done = comparisons.fetch_add(0x10000) + 0x10000;
        if (QThread::currentThread() != jobThread) {
            if (isCanceled())
                throw SortCanceledException();
            return;
        }
        if (isProgressDue()) {
            const float fraction = float(std::min(1.0, double(done) / double(estimate)));
            if (!updateProgress(fraction))
                throw SortCanceledException();
        }
    };
    const auto valueKey = [](const SortRecord &record) {
        Utilities::ValueSortKey key;
        key.kind = Utilities::ValueSortKey::Kind(record.kind);
        if (key.kind == Utilities::ValueSortKey::Number) {
            key.number = record.number;
        } else if (key.kind != Utilities::ValueSortKey::Empty) {
            key.text = QStringView(record.text, qsizetype(record.length));
            key.leadingSpaces = qsizetype(record.leadingSpaces);
        }
        return key;
    };
    // Both texts start with their own prefix, so prefixes that differ in one packing order the
    // two texts; the leading spaces come first.
    const auto recordLess = [&](const SortRecord &a, const SortRecord &b) {
        if (a.kind != b.kind)
            return descending ? a.kind > b.kind : a.kind < b.kind;
        if (a.kind == Utilities::ValueSortKey::Number)
            return descending ? b.number < a.number : a.number < b.number;
        if (a.prefixPacking != 0 && a.prefixPacking == b.prefixPacking
            && a.prefixBits != b.prefixBits && a.leadingSpaces == b.leadingSpaces)
            return descending ? b.prefixBits < a.prefixBits : a.prefixBits < b.prefixBits;
        return Utilities::valueSortKeyLessThan(valueKey(a), valueKey(b), descending);
    };
    // Date keys have left the records behind.
    const std::size_t keyedCount = dateKeys ? 0 : sortedCount;
    if (dateKeys) {
        prefixKeys = false;
        keyed.reset();
        prefixKinds.reset();
    }
    // Every other sort takes the records in line order.
    if (!dateKeys && !prefixKeys && walkOrder) {
        std::vector<SortRecord, UninitializedAllocator<SortRecord>> byLine(
            static_cast<std::size_t>(n));
        ThreadPool::runBlocks(blocks, [&](int block) {
            for (std::size_t k = walkStart(block); k < walkStart(block + 1); ++k) {
                if (records[k].index != hole)
                    byLine[records[k].index] = records[k];
            }
        });
        records = std::move(byLine);
    }
    // Number keys, with empty ones after them (before them when descending), order as one
    // 64-bit key each: a radix sort gives their stable order without a comparison. The keys
    // are made side by side, and dropped when a key of another kind turns up.
    // Whole numbers whose range and the empty key fit in 32 bits sort as one word each.
    std::unique_ptr<ParallelSort::PackedKeyedIndex[]> packed;
    // Whole numbers key by their distance from the lowest (the highest when descending), so
    // that the radix passes cover only the bits their range needs; empty keys go past them.
    const bool integerKeys = wholeNumbers && lowest <= highest;
    const qint64 low = integerKeys ? qint64(lowest) : 0;
    const qint64 high = integerKeys ? qint64(highest) : 0;
    const auto numberKey = [&](double number) {
        if (!integerKeys) {
            const quint64 key = ParallelSort::orderedDoubleKey(number);
            return descending ? ~key : key;
        }
        return descending ? quint64(high - qint64(number)) + 1 : quint64(qint64(number) - low);
    };
    const quint64 emptyKey = descending ? 0
        : integerKeys                   ? quint64(high - low) + 1
                                        : std::numeric_limits<quint64>::max();
    const bool packedKeys = integerKeys && quint64(high - low) + 1 <= 0xFFFFFFFFu;
    if (!dateKeys && !prefixKeys) {
        if (packedKeys)
            packed.reset(new ParallelSort::PackedKeyedIndex[keyedCount]);
        else
            keyed.reset(new ParallelSort::KeyedIndex[keyedCount]);
        std::atomic_bool otherKind { false };
        const int keyBlocks = ThreadPool::blockCount(keyedCount, 65536);
        ThreadPool::runBlocks(keyBlocks, [&](int block) {
            const std::size_t from = keyedCount * std::size_t(block) / std::size_t(keyBlocks);
            const std::size_t to = keyedCount * (std::size_t(block) + 1) / std::size_t(keyBlocks);
            for (std::size_t k = from; k < to; ++k) {
                const SortRecord &record = records[std::size_t(h) + k];
                quint64 key = emptyKey;
                if (record.kind == Utilities::ValueSortKey::Number && !std::isnan(record.number))
                    key = numberKey(record.number);
                else if (record.kind != Utilities::ValueSortKey::Empty)
                    otherKind.store(true, std::memory_order_relaxed);
                if ((k & 4095) == 0 && otherKind.load(std::memory_order_relaxed))
                    return;
                if (packedKeys)
                    packed[k] = ParallelSort::PackedKeyedIndex::make(quint32(key), record.index);
                else
                    keyed[k] = { key, record.index };
            }
        });
        if (otherKind.load()) {
            keyed.reset();
            packed.reset();
        }
    }
    // Orders each run of equal prefixes of the sorted keys, the runs side by side and the
    // long ones after them, each over the whole pool; false on a cancel.
    const auto sortPrefixRuns = [&] {
        constexpr std::size_t longRun = std::size_t(1) << 16;
        std::vector<std::pair<std::size_t, std::size_t>> longRuns;
        std::mutex longRunsMutex;
        // Runs are few, and what the first pass knew of a line is found through its storage
        // row.
        const auto walkIndexOf = [&](quint32 line) {
            return walkOrder ? std::size_t(store->rawRowIndex(int(line))) : std::size_t(line);
        };
        // Texts held whole in equal prefixes are the same text, and empty keys are all equal:
        // such a run is ordered by its lines alone.
        const auto settled = [&](std::size_t from, std::size_t to) {
            const quint8 kind = prefixKinds[walkIndexOf(keyed[from].index)];
            for (std::size_t k = from; k < to; ++k) {
                if (prefixKinds[walkIndexOf(keyed[k].index)] != kind)
                    return false;
            }
            return kind != PartText;
        };
        // The order of the texts, ties by line: the stable order of the lines.
        const auto lineLess = [&](const SortRecord &a, const SortRecord &b) {
            if (recordLess(a, b))
                return true;
            return !recordLess(b, a) && a.index < b.index;
        };
        // The run's keys built again from their cells, long runs over the pool.
        const auto sortRun = [&](std::size_t from, std::size_t to, auto &&sortRecords) {
            std::vector<SortRecord> run(to - from);
            const int readBlocks = ThreadPool::blockCount(to - from, 16384);
            std::vector<KeyBlock> parts(static_cast<std::size_t>(readBlocks));
            ThreadPool::runBlocks(readBlocks, [&](int block) {
                KeyBlock &part = parts[std::size_t(block)];
                // Only the texts are wanted of this pass.
                part.allDates = false;
                KeyReader reader(store);
                const std::size_t first
                    = from + (to - from) * std::size_t(block) / std::size_t(readBlocks);
                const std::size_t last
                    = from + (to - from) * (std::size_t(block) + 1) / std::size_t(readBlocks);
                for (std::size_t k = first; k < last; ++k) {
                    const quint32 line = keyed[k].index;
                    buildKey(reader, part, int(line), walkOrder ? int(walkIndexOf(line)) : -1,
                             run[k - from]);
                }
                for (std::size_t k = first; k < last; ++k) {
                    SortRecord &record = run[k - from];
                    if (record.kind != Utilities::ValueSortKey::Number
                        && record.kind != Utilities::ValueSortKey::Empty)
                        record.text = part.textStore.data() + record.offset;
                }
            });
            sortRecords(run);
            for (std::size_t k = from; k < to; ++k)
                keyed[k].index = run[k - from].index;
        };
        // Only the lines move within a run of one key: the keys stay where they are, since the
        // neighbouring blocks read them meanwhile to find where their own runs start.
        const auto sortLinesOf = [&](std::size_t from, std::size_t to) {
            std::vector<std::uint32_t> lines(to - from);
            for (std::size_t k = from; k < to; ++k)
                lines[k - from] = keyed[k].index;
            std::sort(lines.begin(), lines.end());
            for (std::size_t k = from; k < to; ++k)
                keyed[k].index = lines[k - from];
        };
        const int runBlocks = ThreadPool::blockCount(keyedCount, 65536);
        ThreadPool::runBlocks(runBlocks, [&](int block) {
            std::size_t k = keyedCount * std::size_t(block) / std::size_t(runBlocks);
            const std::size_t to = keyedCount * (std::size_t(block) + 1) / std::size_t(runBlocks);
            // A run that starts in the block before is that block's.
            if (k > 0) {
                while (k < to && keyed[k].key == keyed[k - 1].key)
                    ++k;
            }
            for (std::size_t runs = 0; k < to; ++runs) {
                if ((runs & 1023) == 0 && keysCanceled())
                    return;
                std::size_t end = k + 1;
                while (end < keyedCount && keyed[end].key == keyed[k].key)
                    ++end;
                if (end - k >= longRun) {
                    const std::lock_guard<std::mutex> lock(longRunsMutex);
                    longRuns.emplace_back(k, end);
                } else if (end - k > 1 && !settled(k, end)) {
                    sortRun(k, end, [&](std::vector<SortRecord> &run) {
                        std::sort(run.begin(), run.end(), lineLess);
                    });
                } else if (end - k > 1 && walkOrder) {
                    sortLinesOf(k, end);
                }
                k = end;
            }
        });
        if (keysStopped.load())
            return false;
        for (const auto &[from, to] : longRuns) {
            if (isCanceled())
                return false;
            if (!settled(from, to)) {
                sortRun(from, to, [&](std::vector<SortRecord> &run) {
                    ParallelSort::stableSort(run, 0, lineLess);
                });
                continue;
            }
            // Records in line order left the run in line order; otherwise a radix sort by
            // line orders many lines faster than comparisons.
            if (!walkOrder)
                continue;
            for (std::size_t k = from; k < to; ++k)
                keyed[k].key = keyed[k].index;
            if (!ParallelSort::stableRadixSort(keyed.get() + from, to - from,
                                               [this] { return isCanceled(); }))
                return false;
        }
        return true;
    };
    const bool radix = keyed || packed;
    // The records themselves are sorted, not positions into them, so the merge passes read
    // memory in order.
    try {
        if (radix) {
            if (!prefixKeys)
                records = {};
            const auto canceled = [this] { return isCanceled(); };
            if (packed ? !ParallelSort::stableRadixSort(packed.get(), keyedCount, canceled)
                       : !ParallelSort::stableRadixSort(keyed.get(), keyedCount, canceled)) {
                Q_EMIT getSortIndexesFinishedSignal(false);
                return;
            }
            if (prefixKeys && !sortPrefixRuns()) {
                Q_EMIT getSortIndexesFinishedSignal(false);
                return;
            }
        } else if (dateKeys) {
            ParallelSort::stableSort(dates, std::size_t(h),
                                     [&](const DateRecord &a, const DateRecord &b) {
                                         countComparison();
                                         if (a.empty || b.empty)
                                             return !a.empty && b.empty;
                                         return descending ? b.key < a.key : a.key < b.key;
                                     });
        } else {
            ParallelSort::stableSort(records, std::size_t(h),
                                     [&](const SortRecord &a, const SortRecord &b) {
                                         countComparison();
                                         return recordLess(a, b);
                                     });
        }
    } catch (const SortCanceledException &) {
        Q_EMIT getSortIndexesFinishedSignal(false);
        return;
    }
    if (isCanceled()) {
        Q_EMIT getSortIndexesFinishedSignal(false);
        return;
    }

    // Entry i of the permutation is the new position of the line now at i. Every line has
    // one entry, so that blocks fill theirs side by side.
    indexes->assign(std::size_t(n), 0);
    for (int i = 0; i < h; ++i)
        (*indexes)[std::size_t(i)] = i;
    // Date and text keys are placed straight from their sorted records.
    const std::size_t placed = radix ? keyedCount
        : dateKeys                   ? dates.size() - std::size_t(h)
                                     : records.size() - std::size_t(h);
    const int placeBlocks = ThreadPool::blockCount(placed, 65536);
    ThreadPool::runBlocks(placeBlocks, [&](int block) {
        const std::size_t from = placed * std::size_t(block) / std::size_t(placeBlocks);
        const std::size_t to = placed * (std::size_t(block) + 1) / std::size_t(placeBlocks);
        for (std::size_t k = from; k < to; ++k)
            (*indexes)[packed         ? packed[k].index()
                           : keyed    ? keyed[k].index
                           : dateKeys ? dates[std::size_t(h) + k].index
                                      : records[std::size_t(h) + k].index]
                = h + int(k);
    });
    Q_EMIT getSortIndexesFinishedSignal(true);
}
