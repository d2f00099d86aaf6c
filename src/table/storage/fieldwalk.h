#pragma once

#include "table/storage/csvloadrun.h"

#include <concepts>
#include <cstdint>
#include <type_traits>

namespace CsvScan {

// The field grammar of the loaders (csvloadrun.h), driving a sink instead of the in-memory
// cell offsets: cell starts, cell ends and row ends, by position in the walked bytes. The
// scanners decide what each character is.
namespace Walk {
enum WalkState { RowStart, CellStart, Unquoted, Quoted, AfterQuote };
}
using Walk::WalkState;

// A sink that only counts cells (its cellStart adds one, its cellEnd does nothing) says so
// with countsCellsOnly and takes a row's cells at once through addCells: the walk of the plain
// scanner then counts whole rows from the masks of their bytes.
template<class Sink>
concept CountingSink = requires(Sink &sink)
{
    requires Sink::countsCellsOnly;
    sink.addCells(qint64(1));
};

// A sink whose cellEnd never stops the walk may take the rows whose quotes are regular from
// the masks too, cell by cell, once the whole row is known to be regular.
template<class Sink>
concept MaskRowSink = requires
{
    requires Sink::takesRowsFromMasks;
};

// A sink that takes the rows from the masks may take a whole row's cells in one call: the row
// starts at rowStart, and each cell after the first delimiterLength past the end of the one
// before, the ends being the bits of ends[0 .. blocks) (bit i of ends[k] the byte
// firstBlock + 64 k + i). A sink that needs only some of the cells then skips the rest.
template<class Sink>
concept WholeRowSink = requires(Sink &sink, const uint64_t *ends)
{
    requires Sink::takesWholeRows;
    {
        sink.rowCells(qint64(0), qint64(0), ends, 1, qint64(1))
        } -> std::same_as<bool>;
};

template<class Sink> class FieldWalk
{
public:
    FieldWalk(Sink &sink, qint64 unit, qint64 delimiterLength, bool quoting, WalkState start)
        : sink(sink)
        , unit(unit)
        , delimLen(delimiterLength)
        , quoting(quoting)
        , state(start)
    { }

    // Walks the characters that begin before limit; false when the sink stopped the walk.
    // The position and state live in locals while it runs: the sinks' stores could alias the
    // members, which would cost a store and a load of each for every cell.
    template<class Scanner> bool feed(Scanner &s, qint64 limit)
    {
        using namespace CsvScan;
        qint64 p = pos;
        WalkState st = state;
        auto leave = [&](bool result) {
            pos = p;
            state = st;
            return result;
        };
        constexpr bool fromMasks
            = (CountingSink<Sink> || MaskRowSink<Sink>)&&std::is_same_v<Scanner, PlainScanner>;
        [[maybe_unused]] bool countRows = false;
        if constexpr (fromMasks)
            countRows = MaskedRowBlocks::usable(s);
        for (;;) {
            switch (st) {
            case Walk::RowStart:
                if (p >= limit)
                    return leave(true);
                if constexpr (fromMasks) {
                    if (countRows) {
                        const RowCount counted = countRowsFromMasks(s, p, limit, st);
                        if (counted == RowCount::Stopped)
                            return leave(false);
                        if (counted == RowCount::Irregular) {
                            // The sink has the row's start: the grammar walks it.
                            st = Walk::CellStart;
                            break;
                        }
                        if (p >= limit)
                            return leave(true);
                    }
                }
                if (!sink.rowStart(p))
                    return leave(false);
                st = Walk::CellStart;
                [[fallthrough]];
            case Walk::CellStart: {
                if (p >= limit)
                    return leave(true);
                if (!sink.cellStart(p))
                    return leave(false);
                const Cls cls = s.classAt(p);
                if (cls == Ordinary || (cls == Quote && !quoting)) {
                    st = Walk::Unquoted;
                    break;
                }
                if (cls == Quote) {
                    p += unit;
                    quotedFrom = p;
                    st = Walk::Quoted;
                    break;
                }
                if (!terminate(s, p, cls, p, st))
                    return leave(false);
                break;
            }
            case Walk::Unquoted: {
                Cls cls = Ordinary;
                qint64 resume = 0;
                const qint64 at = s.findStruct(p, limit, cls, resume);
                if (at < 0) {
                    p = resume;
                    return leave(true);
                }
                if (!terminate(s, at, cls, p, st))
                    return leave(false);
                break;
            }
            case Walk::Quoted: {
                qint64 resume = 0;
                const qint64 q = s.findQuote(p, limit, resume);
                if (q < 0) {
                    p = resume;
                    return leave(true);
                }
                p = q + unit;
                st = Walk::AfterQuote;
                [[fallthrough]];
            }
            case Walk::AfterQuote: {
                if (p >= limit)
                    return leave(true);
                const Cls cls = s.classAt(p);
                if (cls == Quote) {
                    p += unit;
                    quotedFrom = p;
                    st = Walk::Quoted;
                    break;
                }
                if (cls == Ordinary) {
                    st = Walk::Unquoted;
                    break;
                }
                if (!terminate(s, p, cls, p, st))
                    return leave(false);
                break;
            }
            }
        }
    }

    enum class RowCount {
        Stopped,   // the sink stopped the walk at p
        Irregular, // the sink has the start of the row at p, which the grammar must walk
        NoRoom     // p is at a row start the sink has not seen, too near the window's edges
    };

    // Counts whole rows from p (a row start) on, 64 bytes at a time, while their quotes are
    // regular (MaskedRowBlocks); an irregular row is left to the grammar. Each block read is
    // whole, inside the window and followed by one more byte before limit (a CR's LF may be
    // there). A sink that is not only counting gets the row's cells once the row is whole and
    // regular; a row of more than maskedRowBlocks blocks is walked by the grammar. The
    // grammar's step per cell, whose branches the cells' lengths and quotes defeat, cost about
    // a second a GiB in each pass; the Read-Only load of 1 GiB on one thread went from 2.7 s
    // to 1.4 s.
    RowCount countRowsFromMasks(PlainScanner &s, qint64 &p, qint64 limit, WalkState &st)
    {
#if defined(__x86_64__)
        if (processorWalksWide())
            return countRowsWide(s, p, limit, st);
#endif
        return countRowsPortably(s, p, limit, st);
    }

#if defined(__x86_64__)
    // The walk of the masks classifies, counts and finds bits in every block: on the baseline
    // processor 16 bytes a compare, a dozen shifts for each count and each quote parity and a
    // slow bit scan for each search, the most of the walk. The processors of the last ten
    // years have the instructions that do each in one or two.
    [[gnu::target(ZBRX_WIDE_WALK_TARGET)]] [[gnu::noinline]] RowCount
    countRowsWide(PlainScanner &s, qint64 &p, qint64 limit, WalkState &st)
    {
        return countRowsAt<true>(s, p, limit, st);
    }
#endif
    [[gnu::noinline]] RowCount countRowsPortably(PlainScanner &s, qint64 &p, qint64 limit,
                                                 WalkState &st)
    {
        return countRowsAt<false>(s, p, limit, st);
    }

    template<bool Wide>
    [[gnu::always_inline]] inline RowCount countRowsAt(PlainScanner &s, qint64 &p, qint64 limit,
                                                       WalkState &st)
    {
        constexpr bool emit = !CountingSink<Sink>;
        constexpr int maskedRowBlocks = 8;
        [[maybe_unused]] uint64_t rowCellEnds[maskedRowBlocks];
        [[maybe_unused]] int rowBlocks = 0;
        const qint64 lo = s.windowStart();
        MaskedRowBlocks masks(s, quoting);
        for (;;) {
            qint64 b = p & ~qint64(63);
            if (b < lo || b + 64 >= limit)
                return RowCount::NoRoom;
            const qint64 rowStart = p;
            if (!sink.rowStart(p))
                return RowCount::Stopped;
            [[maybe_unused]] qint64 cells = 1;
            const qint64 firstBlock = b;
            rowBlocks = 0;
            masks.startRow(p);
            for (;;) {
                uint64_t cellEnds = 0;
                int rowEnd = 0;
                if (!masks.template step<Wide>(b, cellEnds, rowEnd)) {
                    p = rowStart;
                    return RowCount::Irregular;
                }
                if (rowEnd < 64) {
                    const qint64 at = b + rowEnd;
                    int bit = 0;
                    const qint64 next = masks.afterRowEnd(at, bit);
                    if constexpr (emit && WholeRowSink<Sink>) {
                        rowCellEnds[rowBlocks++] = cellEnds;
                        if (!sink.rowCells(rowStart, firstBlock, rowCellEnds, rowBlocks,
                                           delimLen)) {
                            p = rowStart;
                            st = Walk::CellStart;
                            return RowCount::Stopped;
                        }
                    } else if constexpr (emit) {
                        rowCellEnds[rowBlocks++] = cellEnds;
                        if (!sink.cellStart(rowStart)) {
                            p = rowStart;
                            st = Walk::CellStart;
                            return RowCount::Stopped;
                        }
                        for (int k = 0; k < rowBlocks; ++k) {
                            const qint64 kb = firstBlock + 64 * k;
                            for (uint64_t m = rowCellEnds[k]; m; m &= m - 1) {
                                const qint64 cellEnd = kb + __builtin_ctzll(m);
                                sink.cellEnd(cellEnd);
                                if (!sink.cellStart(cellEnd + delimLen)) {
                                    p = cellEnd + delimLen;
                                    st = Walk::CellStart;
                                    return RowCount::Stopped;
                                }
                            }
                        }
                    } else {
                        cells += __builtin_popcountll(cellEnds);
                        sink.addCells(cells);
                    }
                    p = next;
                    if (!sink.cellEnd(at) || !sink.rowEnd(at, bit))
                        return RowCount::Stopped;
                    break;
                }
                if constexpr (emit) {
                    if (rowBlocks + 1 == maskedRowBlocks) {
                        p = rowStart;
                        return RowCount::Irregular;
                    }
                    rowCellEnds[rowBlocks++] = cellEnds;
                } else {
                    cells += __builtin_popcountll(cellEnds);
                }
                b += 64;
                if (b + 64 >= limit) {
                    p = rowStart;
                    return RowCount::Irregular;
                }
            }
        }
    }

    // The input ends at end: the row it ended in is closed (a final delimiter giving an empty
    // last cell). An unclosed quoted cell at the end of the file loses a final row-end or
    // one-unit delimiter, as in the loaders.
    template<class Scanner> void finish(Scanner &s, qint64 end, bool atEof)
    {
        using namespace CsvScan;
        switch (state) {
        case Walk::RowStart:
            return;
        case Walk::CellStart:
            if (sink.cellStart(end) && sink.cellEnd(end))
                sink.rowEnd(end, 0);
            return;
        case Walk::Unquoted:
        case Walk::AfterQuote:
            if (sink.cellEnd(end))
                sink.rowEnd(end, 0);
            return;
        case Walk::Quoted: {
            qint64 cellEnd = end;
            if (atEof && quotedFrom < end) {
                const Cls last = s.lastCharClass();
                if (last == CR || last == LF || last == RS || (last == Delim && delimLen == unit))
                    cellEnd = end - unit;
            }
            if (sink.cellEnd(cellEnd))
                sink.rowEnd(end, 0);
            return;
        }
        }
    }

    // After a chunk: bytes before the walk's position are done with. A scanner may have
    // skipped past the bytes it was given; those held nothing it stops at.
    qint64 consumed(qint64 available)
    {
        pos = std::min(pos, available);
        return pos;
    }

    void rebase(qint64 by)
    {
        pos -= by;
        quotedFrom -= by;
    }

private:
    // Ends the cell at at; next and nextState take where the walk goes on.
    template<class Scanner>
    bool terminate(Scanner &s, qint64 at, CsvScan::Cls c, qint64 &next, WalkState &nextState)
    {
        if (!sink.cellEnd(at))
            return false;
        if (c == CsvScan::Delim) {
            next = at + delimLen;
            nextState = Walk::CellStart;
            return true;
        }
        qint64 after = at + unit;
        int bit = c == CsvScan::RS ? 4 : 2;
        if (c == CsvScan::CR && s.lfAt(after)) {
            bit = 1;
            after += unit;
        }
        next = after;
        nextState = Walk::RowStart;
        return sink.rowEnd(at, bit);
    }

    Sink &sink;
    qint64 unit;
    qint64 delimLen;
    bool quoting;
    WalkState state;

public:
    qint64 pos = 0;
    qint64 quotedFrom = 0;
};

} // namespace CsvScan
