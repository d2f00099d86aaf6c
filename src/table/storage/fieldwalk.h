#pragma once

#include "table/storage/csvloadrun.h"

namespace CsvScan {

// The field grammar of the loaders (csvloadrun.h), driving a sink instead of the in-memory
// column vectors: cell starts, cell ends and row ends, by position in the walked bytes. The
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
    template<class Scanner> bool feed(Scanner &s, qint64 limit)
    {
        using namespace CsvScan;
        for (;;) {
            switch (state) {
            case Walk::RowStart:
                if (pos >= limit)
                    return true;
                if (!sink.rowStart(pos))
                    return false;
                state = Walk::CellStart;
                [[fallthrough]];
            case Walk::CellStart: {
                if (pos >= limit)
                    return true;
                if (!sink.cellStart(pos))
                    return false;
                const Cls cls = s.classAt(pos);
                if (cls == Ordinary || (cls == Quote && !quoting)) {
                    state = Walk::Unquoted;
                    break;
                }
                if (cls == Quote) {
                    pos += unit;
                    quotedFrom = pos;
                    state = Walk::Quoted;
                    break;
                }
                if (!terminate(s, pos, cls))
                    return false;
                break;
            }
            case Walk::Unquoted: {
                Cls cls = Ordinary;
                qint64 resume = 0;
                const qint64 p = s.findStruct(pos, limit, cls, resume);
                if (p < 0) {
                    pos = resume;
                    return true;
                }
                if (!terminate(s, p, cls))
                    return false;
                break;
            }
            case Walk::Quoted: {
                qint64 resume = 0;
                const qint64 q = s.findQuote(pos, limit, resume);
                if (q < 0) {
                    pos = resume;
                    return true;
                }
                pos = q + unit;
                state = Walk::AfterQuote;
                [[fallthrough]];
            }
            case Walk::AfterQuote: {
                if (pos >= limit)
                    return true;
                const Cls cls = s.classAt(pos);
                if (cls == Quote) {
                    pos += unit;
                    quotedFrom = pos;
                    state = Walk::Quoted;
                    break;
                }
                if (cls == Ordinary) {
                    state = Walk::Unquoted;
                    break;
                }
                if (!terminate(s, pos, cls))
                    return false;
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
    template<class Scanner> bool terminate(Scanner &s, qint64 p, CsvScan::Cls c)
    {
        if (!sink.cellEnd(p))
            return false;
        if (c == CsvScan::Delim) {
            pos = p + delimLen;
            state = Walk::CellStart;
            return true;
        }
        qint64 next = p + unit;
        int bit = c == CsvScan::RS ? 4 : 2;
        if (c == CsvScan::CR && s.lfAt(next)) {
            bit = 1;
            next += unit;
        }
        pos = next;
        state = Walk::RowStart;
        return sink.rowEnd(p, bit);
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
