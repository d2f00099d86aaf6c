#pragma once

#include "table/storage/csvloadrun.h"

namespace CsvScan {

// The field grammar of the loaders (csvloadrun.h), driving a sink instead of the in-memory
// cell offsets: cell starts, cell ends and row ends, by position in the walked bytes. The
// scanners decide what each character is.
namespace Walk {
enum WalkState { RowStart, CellStart, Unquoted, Quoted, AfterQuote };
}
using Walk::WalkState;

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
        for (;;) {
            switch (st) {
            case Walk::RowStart:
                if (p >= limit)
                    return leave(true);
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
