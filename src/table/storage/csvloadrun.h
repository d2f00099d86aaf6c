#pragma once

// The byte-level parse shared by every loader of EditableDataContainer. One state machine,
// written once, walks cells and rows; a scanner finds the next special character for it. The
// scanners differ only in how they step over ordinary text: 64 bytes at a time for encodings
// in which every ASCII byte is a character, character by character where a lead byte can
// hide an ASCII byte (the double-byte codecs) or a shift state changes what a byte means
// (ISO-2022-JP), and unit by unit for UTF-16 and UTF-32.

#include "table/storage/aheadfaults.h"
#include "table/storage/editabledatacontainer.h"

#include <QString>

#include <algorithm>
#include <atomic>
#include <functional>
#include <type_traits>

#include <climits>
#include <cstdint>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#if defined(__x86_64__)
#include <immintrin.h>
#endif
#endif

namespace CsvScan {

enum Cls : uint8_t { Ordinary = 0, Delim = 1, Quote = 2, CR = 3, LF = 4, RS = 5 };

inline bool isStructural(Cls c)
{
    return c == Delim || c >= CR;
}

// How ordinary text of a one-byte-unit encoding is stepped over.
enum class Charset { Plain, DoubleByte, Iso2022Jp };

Charset charsetFor(int encoding);

// Lead and trail byte ranges of the double-byte codecs; a lead byte followed by a valid trail
// is one character, whatever the trail byte looks like in ASCII.
struct DoubleByteTables
{
    bool lead[256] = {};
    bool trail[256] = {};
    bool fourByte = false; // GB 18030: lead, 30..39, 81..FE, 30..39
};
DoubleByteTables doubleByteTables(int encoding);

struct Specials
{
    bool hasDelimiter = false;
    CharVec delimiter;
    CharVec cr, lf, rs, quote;
};

// The container's encoded specials, without the delimiter when the load splits no cells.
Specials specialsOf(const EditableDataContainer &c, bool withDelimiter);

// A pointer that indexes a window of the file by absolute position: data holds the byte of
// position origin. Only positions inside the window are ever read through it. The arithmetic
// goes through integers, as the pointer itself may lie before the window's allocation.
inline const char *windowBase(const char *data, qint64 origin)
{
    return reinterpret_cast<const char *>(reinterpret_cast<std::uintptr_t>(data)
                                          - std::uintptr_t(origin));
}

// Where in the 64 bytes at p a row may end (CR, LF and RS), where the one-byte delimiter is
// and where a quote is, one bit a byte.
inline void lineDelimiterQuoteMasks(const char *p, char delimiter, uint64_t &lineEnds,
                                    uint64_t &delimiters, uint64_t &quotes)
{
#if defined(__SSE2__)
    const __m128i vDelim = _mm_set1_epi8(delimiter);
    const __m128i vCr = _mm_set1_epi8('\r');
    const __m128i vLf = _mm_set1_epi8('\n');
    const __m128i vRs = _mm_set1_epi8('\x1e');
    const __m128i vQuote = _mm_set1_epi8('"');
    uint64_t n = 0;
    uint64_t d = 0;
    uint64_t q = 0;
    for (int i = 0; i < 4; ++i) {
        const __m128i x = _mm_loadu_si128(reinterpret_cast<const __m128i *>(p + 16 * i));
        const __m128i m = _mm_or_si128(_mm_or_si128(_mm_cmpeq_epi8(x, vCr), _mm_cmpeq_epi8(x, vLf)),
                                       _mm_cmpeq_epi8(x, vRs));
        n |= uint64_t(uint32_t(_mm_movemask_epi8(m))) << (16 * i);
        d |= uint64_t(uint32_t(_mm_movemask_epi8(_mm_cmpeq_epi8(x, vDelim)))) << (16 * i);
        q |= uint64_t(uint32_t(_mm_movemask_epi8(_mm_cmpeq_epi8(x, vQuote)))) << (16 * i);
    }
    lineEnds = n;
    delimiters = d;
    quotes = q;
#else
    lineEnds = 0;
    delimiters = 0;
    quotes = 0;
    for (int i = 0; i < 64; ++i) {
        const char c = p[i];
        if (c == '\r' || c == '\n' || c == '\x1e')
            lineEnds |= uint64_t(1) << i;
        if (c == delimiter)
            delimiters |= uint64_t(1) << i;
        if (c == '"')
            quotes |= uint64_t(1) << i;
    }
#endif
}

#if defined(__x86_64__)
// lineDelimiterQuoteMasks 32 bytes at a time, and prefixParity by one carry-less multiply: for
// the masked walks, which call them from functions compiled for the same instructions once
// the processor is known to have them (processorWalksWide).
[[gnu::target("avx2")]] inline void lineDelimiterQuoteMasksWide(const char *p, char delimiter,
                                                                uint64_t &lineEnds,
                                                                uint64_t &delimiters,
                                                                uint64_t &quotes)
{
    const __m256i vDelim = _mm256_set1_epi8(delimiter);
    const __m256i vCr = _mm256_set1_epi8('\r');
    const __m256i vLf = _mm256_set1_epi8('\n');
    const __m256i vRs = _mm256_set1_epi8('\x1e');
    const __m256i vQuote = _mm256_set1_epi8('"');
    uint64_t n = 0;
    uint64_t d = 0;
    uint64_t q = 0;
    for (int i = 0; i < 2; ++i) {
        const __m256i x = _mm256_loadu_si256(reinterpret_cast<const __m256i *>(p + 32 * i));
        const __m256i m
            = _mm256_or_si256(_mm256_or_si256(_mm256_cmpeq_epi8(x, vCr), _mm256_cmpeq_epi8(x, vLf)),
                              _mm256_cmpeq_epi8(x, vRs));
        n |= uint64_t(uint32_t(_mm256_movemask_epi8(m))) << (32 * i);
        d |= uint64_t(uint32_t(_mm256_movemask_epi8(_mm256_cmpeq_epi8(x, vDelim)))) << (32 * i);
        q |= uint64_t(uint32_t(_mm256_movemask_epi8(_mm256_cmpeq_epi8(x, vQuote)))) << (32 * i);
    }
    lineEnds = n;
    delimiters = d;
    quotes = q;
}

[[gnu::target("pclmul")]] inline uint64_t prefixParityWide(uint64_t x)
{
    // Bit i of x times all ones, carry-less: the parity of bits 0 to i.
    const __m128i product
        = _mm_clmulepi64_si128(_mm_cvtsi64_si128(qint64(x)), _mm_set1_epi8(char(0xFF)), 0);
    return uint64_t(_mm_cvtsi128_si64(product));
}

#endif

// Cleared, every walk takes the baseline processor's step even where the processor has the
// wide one's instructions: on such a processor that step would otherwise never run, and a load
// walked one way is compared with the same load walked the other.
inline std::atomic<bool> wideWalksAllowed { true };

#if defined(__x86_64__)
// The instructions the wide masked walk uses (popcnt, tzcnt, AVX2 and the carry-less
// multiply), listed once for both the functions compiled for them and the processor's check:
// each name is handed to `each` and the results are joined by `between`. A macro, as the
// attribute takes only a literal and __builtin_cpu_supports one name at a time.
#define ZBRX_WIDE_WALK_INSTRUCTIONS(each, between) \
    each("popcnt") between each("bmi") between each("avx2") between each("pclmul")
#define ZBRX_WIDE_WALK_NAME(name) name
// For [[gnu::target(...)]] on the wide walk's functions: "popcnt,bmi,avx2,pclmul".
#define ZBRX_WIDE_WALK_TARGET ZBRX_WIDE_WALK_INSTRUCTIONS(ZBRX_WIDE_WALK_NAME, ",")
#define ZBRX_WIDE_WALK_PROCESSOR_HAS(name) __builtin_cpu_supports(name)

// Whether the processor has what the wide masked walk uses, and the walk may take it.
inline bool processorWalksWide()
{
    static const bool has = [] {
        __builtin_cpu_init();
        return ZBRX_WIDE_WALK_INSTRUCTIONS(ZBRX_WIDE_WALK_PROCESSOR_HAS, &&);
    }();
    return has && wideWalksAllowed.load(std::memory_order_relaxed);
}
#endif

// Where in the 64 bytes at p a cell or row may end (the one-byte delimiter, CR, LF and RS),
// and where a quote is, one bit a byte: the plain scanner's structural classes.
inline void structuralMasks(const char *p, char delimiter, uint64_t &structural, uint64_t &quotes)
{
    uint64_t lineEnds = 0;
    uint64_t delimiters = 0;
    lineDelimiterQuoteMasks(p, delimiter, lineEnds, delimiters, quotes);
    structural = lineEnds | delimiters;
}

// Bit i: the parity of the bits 0 to i of x.
inline uint64_t prefixParity(uint64_t x)
{
    x ^= x << 1;
    x ^= x << 2;
    x ^= x << 4;
    x ^= x << 8;
    x ^= x << 16;
    x ^= x << 32;
    return x;
}

// The fast scanner: every ASCII byte is a character and the delimiter is one byte (or none).
class PlainScanner
{
public:
    PlainScanner(const char *data, qint64 length, const Specials &specials)
        : d(data)
        , len(length)
    {
        std::memset(table, 0, sizeof table);
        table[uint8_t('\r')] = CR;
        table[uint8_t('\n')] = LF;
        table[0x1e] = RS;
        table[uint8_t('"')] = Quote;
        delim = specials.hasDelimiter ? specials.delimiter[0] : '\r';
        splits = specials.hasDelimiter;
        if (specials.hasDelimiter)
            table[uint8_t(delim)] = Delim;
    }

    // For a walk that classifies the bytes itself: the window's bytes by absolute position
    // (those from windowStart() to the length given), and the delimiter when cells are split.
    const char *bytes() const { return d; }
    qint64 windowStart() const { return lo; }
    bool splitsCells() const { return splits; }
    char delimiter() const { return delim; }

    Cls classAt(qint64 p) { return Cls(table[uint8_t(d[p])]); }

    qint64 findStruct(qint64 pos, qint64 limit, Cls &cls, qint64 &resume)
    {
        for (;;) {
            if (pos >= limit) {
                resume = pos;
                return -1;
            }
            const qint64 b = pos & ~qint64(63);
            if (b != cachedBlock)
                loadBlock(b);
            const uint64_t m = structBits & (~uint64_t(0) << (pos - b));
            if (m) {
                const qint64 p = b + __builtin_ctzll(m);
                if (p >= limit) {
                    resume = limit;
                    return -1;
                }
                cls = Cls(table[uint8_t(d[p])]);
                return p;
            }
            // Never past limit: the bytes beyond it may not have been read yet.
            pos = std::min(b + 64, limit);
        }
    }

    qint64 findQuote(qint64 pos, qint64 limit, qint64 &resume)
    {
        for (;;) {
            if (pos >= limit) {
                resume = pos;
                return -1;
            }
            const qint64 b = pos & ~qint64(63);
            if (b != cachedBlock)
                loadBlock(b);
            const uint64_t m = quoteBits & (~uint64_t(0) << (pos - b));
            if (m) {
                const qint64 p = b + __builtin_ctzll(m);
                if (p >= limit) {
                    resume = limit;
                    return -1;
                }
                return p;
            }
            pos = std::min(b + 64, limit);
        }
    }

    bool lfAt(qint64 p) const { return p < len && d[p] == '\n'; }
    Cls lastCharClass() const { return len > lo ? Cls(table[uint8_t(d[len - 1])]) : Ordinary; }
    void setAvailable(qint64 length) { len = length; }
    // The bytes of file positions origin to end now lie at data; positions stay absolute.
    void setWindow(const char *data, qint64 origin, qint64 end)
    {
        d = windowBase(data, origin);
        lo = origin;
        len = end;
        cachedBlock = -1;
    }

private:
    void loadBlock(qint64 b)
    {
        cachedBlock = b;
        if (b >= lo && b + 64 <= len) {
            computeMasks(d + b);
            return;
        }
        alignas(16) char tail[64] = {};
        const qint64 from = std::max(b, lo);
        const qint64 to = std::min(b + 64, len);
        std::memcpy(tail + (from - b), d + from, size_t(to - from));
        computeMasks(tail);
        uint64_t valid = len - b >= 64 ? ~uint64_t(0) : (uint64_t(1) << (len - b)) - 1;
        valid &= ~uint64_t(0) << (from - b);
        structBits &= valid;
        quoteBits &= valid;
    }

    void computeMasks(const char *p)
    {
#if defined(__SSE2__)
        structuralMasks(p, delim, structBits, quoteBits);
#else
        uint64_t s = 0;
        uint64_t q = 0;
        for (int i = 0; i < 64; ++i) {
            const Cls c = Cls(table[uint8_t(p[i])]);
            if (isStructural(c))
                s |= uint64_t(1) << i;
            if (p[i] == '"')
                q |= uint64_t(1) << i;
        }
        structBits = s;
        quoteBits = q;
#endif
    }

    const char *d;
    qint64 len;
    qint64 lo = 0;
    uint8_t table[256];
    char delim;
    bool splits = false;
    qint64 cachedBlock = -1;
    uint64_t structBits = 0;
    uint64_t quoteBits = 0;
};

// The step over one 64-byte block of a row that the masked walks of the loaders share
// (CsvLoadRun::takeRowsFromMasks, FieldWalk::countRowsFromMasks). The parity of the quotes
// before a byte tells whether it lies inside a quoted cell, as the grammar would, while every
// quote that opens by the parity also begins a cell (follows the row start, a delimiter or a
// closing quote). Any other quote makes the row irregular: a quote in mid-cell, or after text
// that followed a closing quote, is text to the grammar, which the parity cannot tell. Text
// after a closing quote needs no check of its own: the next quote of the cell would open by
// the parity and follows that text. A block holds the ends of several rows, so the masks of
// the one last read are kept.
class MaskedRowBlocks
{
public:
    MaskedRowBlocks(const PlainScanner &s, bool quoting)
        : d(s.bytes())
        , delim(s.splitsCells() ? s.delimiter() : '\r')
        , splits(s.splitsCells())
        , quoting(quoting)
    { }

    // Whether the masks can split the rows: the delimiter is none of the bytes they tell
    // apart from it.
    static bool usable(const PlainScanner &s)
    {
        const char c = s.delimiter();
        return !s.splitsCells() || (c != '"' && c != '\r' && c != '\n' && c != '\x1e');
    }

    // A row begins at p; its first block is the one p lies in.
    [[gnu::always_inline]] void startRow(qint64 p)
    {
        const int i = int(p & 63);
        inQuotes = 0;
        starts = uint64_t(1) << i;
        from = ~uint64_t(0) << i;
    }

    // The block at b (a multiple of 64) of the row begun last, whose blocks are stepped in
    // order: cellEnds takes the delimiters that end its cells there, up to the row's end, and
    // rowEnd where the row ends in the block (64 when it runs on past it). False when the row
    // is irregular in the block, before its end.
    template<bool Wide = false>
    [[gnu::always_inline]] bool step(qint64 b, uint64_t &cellEnds, int &rowEnd)
    {
        if (b != masked) {
            masked = b;
#if defined(__x86_64__)
            if constexpr (Wide)
                lineDelimiterQuoteMasksWide(d + b, delim, blockLineEnds, blockDelimiters,
                                            blockQuotes);
            else
#endif
                lineDelimiterQuoteMasks(d + b, delim, blockLineEnds, blockDelimiters, blockQuotes);
            if (!splits)
                blockDelimiters = 0;
            if (!quoting)
                blockQuotes = 0;
        }
        const uint64_t quotes = blockQuotes & from;
        // Bit i: whether byte i lies inside a quoted cell (a quote: whether it opens one).
        uint64_t parity = 0;
#if defined(__x86_64__)
        if constexpr (Wide)
            parity = prefixParityWide(quotes);
        else
#endif
            parity = prefixParity(quotes);
        const uint64_t inside = parity ^ inQuotes;
        const uint64_t closing = quotes & ~inside;
        const uint64_t ends = blockDelimiters & from & ~inside;
        const uint64_t rowEnds = blockLineEnds & from & ~inside;
        starts |= (ends | closing) << 1;
        const uint64_t irregular = quotes & inside & ~starts;
        if (rowEnds) {
            const int e = __builtin_ctzll(rowEnds);
            const uint64_t before = (uint64_t(1) << e) - 1;
            cellEnds = ends & before;
            rowEnd = e;
            return !(irregular & before);
        }
        cellEnds = ends;
        rowEnd = 64;
        // The next block goes on in the quote state of this one's end.
        inQuotes = uint64_t(0) - (inside >> 63);
        starts = (ends | closing) >> 63;
        from = ~uint64_t(0);
        return !irregular;
    }

    // Where the row after the row end at at (a CR, LF or RS, with a byte after it) begins;
    // bit takes the kind of line end: 1 CR LF, 2 CR or LF, 4 RS.
    [[gnu::always_inline]] qint64 afterRowEnd(qint64 at, int &bit) const
    {
        bit = d[at] == '\x1e' ? 4 : 2;
        if (d[at] == '\r' && d[at + 1] == '\n') {
            bit = 1;
            return at + 2;
        }
        return at + 1;
    }

private:
    const char *d;
    char delim;
    bool splits;
    bool quoting;
    qint64 masked = -1;
    uint64_t blockLineEnds = 0;
    uint64_t blockDelimiters = 0;
    uint64_t blockQuotes = 0;
    // All ones while a quoted cell runs on from the block before.
    uint64_t inQuotes = 0;
    // The bytes that begin a cell, as far as the bytes before the block tell.
    uint64_t starts = 0;
    uint64_t from = 0;
};

// Steps character by character (or unit by unit); any delimiter length.
template<int Unit> class GenericScanner
{
public:
    GenericScanner(const char *data, qint64 length, const Specials &specials, Charset charset,
                   int encoding)
        : d(data)
        , len(length)
        , charset(Unit == 1 ? charset : Charset::Plain)
    {
        if (this->charset == Charset::DoubleByte)
            tables = doubleByteTables(encoding);
        setSpecials(specials);
    }

    void setSpecials(const Specials &specials)
    {
        hasDelim = specials.hasDelimiter && !specials.delimiter.empty();
        delim = specials.delimiter;
        delimLen = qint64(delim.size());
        delimFirst = hasDelim && delimLen >= Unit ? load(delim.data()) : 0;
        delimHasEscape = !delim.empty() && std::memchr(delim.data(), 0x1b, delim.size()) != nullptr;
        cr = load(specials.cr.data());
        lf = load(specials.lf.data());
        rs = load(specials.rs.data());
        quote = load(specials.quote.data());
        if constexpr (Unit == 1) {
            for (int b = 0; b < 256; ++b) {
                const bool lead = charset == Charset::DoubleByte && tables.lead[b];
                stopQuote[b] = lead || uint32_t(b) == quote;
                stopStruct[b] = lead || uint32_t(b) == cr || uint32_t(b) == lf || uint32_t(b) == rs
                    || (hasDelim && uint32_t(b) == delimFirst);
            }
        }
    }

    Cls classAt(qint64 p)
    {
        qint64 next;
        return step(p, next);
    }

    qint64 findStruct(qint64 pos, qint64 limit, Cls &cls, qint64 &resume)
    {
        qint64 p = pos;
        while (p < limit) {
            // Runs of units that cannot begin anything special are skipped without stepping.
            if (charset != Charset::Iso2022Jp && !mayStopStruct(p)) {
                p += Unit;
                continue;
            }
            qint64 next;
            const Cls c = step(p, next);
            lastCls = c;
            if (isStructural(c)) {
                cls = c;
                return p;
            }
            p = next;
        }
        resume = p;
        return -1;
    }

    qint64 findQuote(qint64 pos, qint64 limit, qint64 &resume)
    {
        qint64 p = pos;
        while (p < limit) {
            if (charset != Charset::Iso2022Jp && !mayStopQuote(p)) {
                lastStart = p;
                p += Unit;
                continue;
            }
            qint64 next;
            const Cls c = step(p, next);
            lastCls = c;
            lastStart = p;
            if (c == Quote)
                return p;
            // Inside quotes a delimiter is text: step over its first unit only.
            p = c == Delim ? p + Unit : next;
        }
        resume = p;
        return -1;
    }

    bool lfAt(qint64 p) const { return p + Unit <= len && load(d + p) == lf; }
    // The class of the last character that findQuote passed (the end of an unclosed cell).
    Cls lastCharClass() const
    {
        if (charset == Charset::Iso2022Jp)
            return lastCls;
        if (lastStart < lo)
            return Ordinary;
        if (delimiterAt(lastStart))
            return Delim;
        return unitClass(load(d + lastStart));
    }
    void setAvailable(qint64 length) { len = length; }
    // The bytes of file positions origin to end now lie at data; positions stay absolute.
    void setWindow(const char *data, qint64 origin, qint64 end)
    {
        d = windowBase(data, origin);
        lo = origin;
        len = end;
    }

private:
    static uint32_t load(const char *p)
    {
        if constexpr (Unit == 1) {
            return uint8_t(*p);
        } else if constexpr (Unit == 2) {
            uint16_t v;
            std::memcpy(&v, p, 2);
            return v;
        } else {
            uint32_t v;
            std::memcpy(&v, p, 4);
            return v;
        }
    }

    bool mayStopStruct(qint64 p) const
    {
        if constexpr (Unit == 1) {
            return stopStruct[uint8_t(d[p])];
        } else {
            const uint32_t u = load(d + p);
            return u == cr || u == lf || u == rs || (hasDelim && u == delimFirst);
        }
    }

    bool mayStopQuote(qint64 p) const
    {
        if constexpr (Unit == 1)
            return stopQuote[uint8_t(d[p])];
        else
            return load(d + p) == quote;
    }

    bool delimiterAt(qint64 p) const
    {
        return hasDelim && p + delimLen <= len && load(d + p) == delimFirst
            && (delimLen == Unit || std::memcmp(d + p, delim.data(), size_t(delimLen)) == 0);
    }

    Cls unitClass(uint32_t u) const
    {
        if (u == cr)
            return CR;
        if (u == lf)
            return LF;
        if (u == rs)
            return RS;
        if (u == quote)
            return Quote;
        return Ordinary;
    }

    static bool in(uint8_t b, uint8_t low, uint8_t high) { return b >= low && b <= high; }

    Cls step(qint64 p, qint64 &next)
    {
        next = p + Unit;
        if constexpr (Unit > 1) {
            if (delimiterAt(p))
                return Delim;
            return unitClass(load(d + p));
        } else {
            const uint8_t b = uint8_t(d[p]);
            switch (charset) {
            case Charset::Plain:
                if (delimiterAt(p))
                    return Delim;
                return unitClass(b);
            case Charset::DoubleByte: {
                if (delimiterAt(p))
                    return Delim;
                const Cls c = unitClass(b);
                if (c != Ordinary || !tables.lead[b] || p + 1 >= len)
                    return c;
                const uint8_t b2 = uint8_t(d[p + 1]);
                if (tables.trail[b2])
                    next = p + 2;
                else if (tables.fourByte && in(b2, 0x30, 0x39) && p + 3 < len
                         && in(uint8_t(d[p + 2]), 0x81, 0xFE) && in(uint8_t(d[p + 3]), 0x30, 0x39))
                    next = p + 4;
                return Ordinary;
            }
            case Charset::Iso2022Jp:
                return stepIso2022(p, b, next);
            }
            return Ordinary;
        }
    }

    // ISO-2022-JP: ESC ( B and ESC ( J select ASCII (JIS-Roman differs from it only in two
    // symbols), ESC ( I half-width katakana, ESC $ @ and ESC $ B the two-byte set, in which
    // bytes 21..7E pair up. A line break always returns to ASCII.
    Cls stepIso2022(qint64 p, uint8_t b, qint64 &next)
    {
        if (b == '\r' || b == '\n') {
            isoMode = IsoAscii;
            if (delimiterAt(p))
                return Delim;
            return b == '\r' ? CR : LF;
        }
        if ((isoMode == IsoAscii || b == 0x1b) && delimiterAt(p)) {
            if (delimHasEscape)
                isoMode = IsoAscii;
            return Delim;
        }
        if (b == 0x1b) {
            if (p + 2 < len) {
                const char c1 = d[p + 1];
                const char c2 = d[p + 2];
                if (c1 == '$' && (c2 == '@' || c2 == 'B')) {
                    isoMode = IsoTwoByte;
                    next = p + 3;
                } else if (c1 == '(' && (c2 == 'B' || c2 == 'J')) {
                    isoMode = IsoAscii;
                    next = p + 3;
                } else if (c1 == '(' && c2 == 'I') {
                    isoMode = IsoKana;
                    next = p + 3;
                }
            }
            return Ordinary;
        }
        switch (isoMode) {
        case IsoAscii:
            return unitClass(b);
        case IsoTwoByte:
            if (in(b, 0x21, 0x7E) && p + 1 < len && in(uint8_t(d[p + 1]), 0x21, 0x7E))
                next = p + 2;
            return Ordinary;
        case IsoKana:
            return Ordinary;
        }
        return Ordinary;
    }

    enum IsoMode { IsoAscii, IsoTwoByte, IsoKana };

    const char *d;
    qint64 len;
    qint64 lo = 0;
    Charset charset;
    DoubleByteTables tables;
    IsoMode isoMode = IsoAscii;
    bool hasDelim = false;
    bool delimHasEscape = false;
    CharVec delim;
    qint64 delimLen = 0;
    uint32_t delimFirst = 0;
    uint32_t cr = 0, lf = 0, rs = 0, quote = 0;
    Cls lastCls = Ordinary;
    qint64 lastStart = -1;
    bool stopStruct[256] = {};
    bool stopQuote[256] = {};
};

} // namespace CsvScan

// One load's walk through the bytes: the state machine, the rows it stores into the
// container's cell offsets, the guards, progress and cancel.
class CsvLoadRun
{
public:
    using Outcome = CsvLoadOutcome;

    CsvLoadRun(EditableDataContainer &container, qint64 totalBytes, int unit, int delimiterLength,
               bool quoting, bool rowProgress, int mib, int &lastPercent);

    // Walks characters that start before limit; the caller keeps enough bytes beyond limit
    // for any token to be seen whole, except at the end of the input.
    template<class Scanner> Outcome feed(Scanner &s, qint64 limit);
    // After the last feed: stores the row that the input ended in.
    template<class Scanner> Outcome finishInput(Scanner &s, qint64 end);

    // The first row begins at start (after a byte-order mark), which is also the first base.
    void startAt(qint64 start)
    {
        pos = start;
        base = start;
        firstPos = start;
    }
    // Row progress as (position / 8 MiB, size / 8 MiB + 1) rather than a percentage, sent at
    // every 8 MiB step without comparing with the last report.
    void reportInSteps(qint64 size)
    {
        stepProgress = true;
        stepTotal = size;
    }
    qint64 position() const { return pos; }
    // The guards' messages, shared with the parallel parse.
    static QString tooManyRowsText();
    static QString tooManyCellsText();
    // A row (0-based) from rowStart to rowEnd (its stored end, delimiterLength past its last
    // cell) that its block, begun at blockBase, cannot index: the row itself is too long,
    // or the rows of its block are together.
    static QString spanTooLongText(qint64 row, qint64 rowStart, qint64 rowEnd, qint64 blockBase,
                                   qint64 delimiterLength);

    // The rows and widest row of the input from a row start on, when the bytes are at hand.
    struct RestShape
    {
        qint64 rows = 0;
        qint64 maxCells = 0;
        qint64 widestRow = 0; // counted from the first row of the rest
        qint64 cells = 0;
        bool stopped = false; // cancelled, or the bytes could not be read
    };
    // Lets the guard of the index's size count the rows still to come instead of guessing
    // them from the bytes read so far.
    void setRestCounter(std::function<RestShape(qint64 from)> counter)
    {
        countRest = std::move(counter);
    }
    int rows() const { return rowsStored; }
    int columns() const { return maxCells; }
    QString errorText() const { return error; }

private:
    // 64-bit members throughout the hot state: a store into a 32-bit offset vector cannot
    // alias them, so the compiler keeps them in registers.
    enum State : qint64 { RowStart, CellStart, Unquoted, Quoted, AfterQuote };

    Outcome beginRow(qint64 p);
    bool tooManyCells();
    // Room for more offsets, at the position at; false, with error set, when the whole
    // index would not fit in memory.
    bool growOffsets(qint64 at);
    bool indexFits(qint64 entriesNow, qint64 consumed);
    void reserveAll();
    void reportRowProgress(qint64 p);
    Outcome fail(const QString &text);

    [[gnu::always_inline]] bool recordCellStart(qint64 p)
    {
        // The table holds one column fewer than INT_MAX, as its end is one more boundary.
        if (cell >= qint64(INT_MAX) - 1) [[unlikely]]
            return tooManyCells();
        if (!push(quint32(p - base), p))
            return false;
        ++cell;
        return true;
    }

    [[gnu::always_inline]] bool push(quint32 value, qint64 at)
    {
        if (offsets.size() == offsets.capacity()) [[unlikely]] {
            if (!growOffsets(at))
                return false;
        }
        offsets.push_back(value);
        return true;
    }

    Outcome storeRow(qint64 rowEnd);

    // Stores whole rows from pos (a row start) on, taken from the masks of their bytes while
    // they are regular (see takeRowsFromMasks); leaves the walk at the first row start it
    // cannot take, in RowStart.
    Outcome takeRowsFromMasks(const CsvScan::PlainScanner &s, qint64 limit);
#if defined(__x86_64__)
    Outcome takeRowsWide(const CsvScan::PlainScanner &s, qint64 limit);
#endif
    template<bool Wide> Outcome takeRowsAt(const CsvScan::PlainScanner &s, qint64 limit);

    template<class Scanner>
    [[gnu::always_inline]] Outcome terminate(Scanner &s, qint64 p, CsvScan::Cls c)
    {
        if (c == CsvScan::Delim) {
            pos = p + delimLen;
            state = CellStart;
            return Outcome::Running;
        }
        qint64 next = p + unit;
        if (c == CsvScan::CR && s.lfAt(next)) {
            lineBits |= 1;
            next += unit;
        } else {
            lineBits |= c == CsvScan::RS ? 4 : 2;
        }
        const Outcome o = storeRow(p + delimLen);
        pos = next;
        state = RowStart;
        return o;
    }

    EditableDataContainer &c;
    CellOffsetTable &table;
    CellOffsetTable::Entries &offsets;
    // The index of the current block's first entry.
    qint64 blockFirst = 0;
    qint64 total;
    qint64 unit;
    qint64 delimLen;
    bool quoting;
    int mib;
    int &lastPercent;
    qint64 progressThreshold;
    qint64 rowCap;

    State state = RowStart;
    qint64 pos = 0;
    qint64 quotedFrom = 0;
    qint64 base = 0;
    qint64 firstPos = 0;
    qint64 lastRowEnd = 0;
    qint64 cell = 0;
    qint64 rowStart = 0;
    // Offsets the whole index will hold once counted (0 before); the guard of its size then
    // has nothing more to check.
    qint64 knownEntries = 0;
    std::function<RestShape(qint64)> countRest;
    // The offsets' room faulted in ahead of the walk; stopped whenever the walk ends, before
    // anyone may move or free the offsets.
    AheadFaults aheadFaults;
    int rowsStored = 0;
    int maxCells = 0;
    int widestRow = 0;
    int lineBits = 0;
    // Row starts the grammar walks before the masks are tried again, after a row they could
    // not take: a file of such rows would otherwise have each one looked at twice.
    int maskPause = 0;
    int maskBackoff = 0;
    bool stepProgress = false;
    qint64 stepTotal = 0;
    QString error;

public:
    int lineEndingBits() const
    {
        return lineBits;
    }
};

template<class Scanner> CsvLoadRun::Outcome CsvLoadRun::feed(Scanner &s, qint64 limit)
{
    using namespace CsvScan;
    for (;;) {
        switch (state) {
        case RowStart: {
            if constexpr (std::is_same_v<Scanner, PlainScanner>) {
                if (maskPause > 0) {
                    --maskPause;
                } else {
                    const Outcome taken = takeRowsFromMasks(s, limit);
                    if (taken != Outcome::Running)
                        return taken;
                }
            }
            if (pos >= limit)
                return Outcome::Running;
            const Outcome o = beginRow(pos);
            if (o != Outcome::Running)
                return o;
            state = CellStart;
            [[fallthrough]];
        }
        case CellStart: {
            if (pos >= limit)
                return Outcome::Running;
            if (!recordCellStart(pos))
                return Outcome::Failed;
            const Cls cls = s.classAt(pos);
            if (cls == Ordinary || (cls == Quote && !quoting)) {
                state = Unquoted;
                break;
            }
            if (cls == Quote) {
                pos += unit;
                quotedFrom = pos;
                state = Quoted;
                break;
            }
            const Outcome o = terminate(s, pos, cls);
            if (o != Outcome::Running)
                return o;
            break;
        }
        case Unquoted: {
            Cls cls = Ordinary;
            qint64 resume = 0;
            const qint64 p = s.findStruct(pos, limit, cls, resume);
            if (p < 0) {
                pos = resume;
                return Outcome::Running;
            }
            const Outcome o = terminate(s, p, cls);
            if (o != Outcome::Running)
                return o;
            break;
        }
        case Quoted: {
            qint64 resume = 0;
            const qint64 q = s.findQuote(pos, limit, resume);
            if (q < 0) {
                pos = resume;
                return Outcome::Running;
            }
            pos = q + unit;
            state = AfterQuote;
            [[fallthrough]];
        }
        case AfterQuote: {
            if (pos >= limit)
                return Outcome::Running;
            const Cls cls = s.classAt(pos);
            if (cls == Quote) {
                pos += unit;
                quotedFrom = pos;
                state = Quoted;
                break;
            }
            if (cls == Ordinary) {
                state = Unquoted;
                break;
            }
            const Outcome o = terminate(s, pos, cls);
            if (o != Outcome::Running)
                return o;
            break;
        }
        }
    }
}

template<class Scanner> CsvLoadRun::Outcome CsvLoadRun::finishInput(Scanner &s, qint64 end)
{
    using namespace CsvScan;
    // The last row is stored with the room at hand; what follows may move the offsets.
    aheadFaults.stop(offsets.size() * sizeof(quint32));
    switch (state) {
    case RowStart:
        return Outcome::Running;
    case CellStart:
        // The input ended with a delimiter: the row gets an empty last cell.
        if (!recordCellStart(end))
            return Outcome::Failed;
        return storeRow(end + delimLen);
    case Unquoted:
    case AfterQuote:
        return storeRow(end + delimLen);
    case Quoted: {
        // An unclosed quoted cell runs to the end, without a final row end or one-unit
        // delimiter.
        qint64 cellEnd = end;
        if (quotedFrom < end) {
            const Cls last = s.lastCharClass();
            if (last == CR || last == LF || last == RS || (last == Delim && delimLen == unit))
                cellEnd = end - unit;
        }
        return storeRow(cellEnd + delimLen);
    }
    }
    return Outcome::Running;
}

// Reads an input front to back in blocks and parses each as it arrives. Offsets, row ends
// and block bases are absolute positions. keepBytes appends every block to the container's
// buffer (reserved for toRead bytes); otherwise one block buffer is reused and only the few
// bytes a token may still need are carried over.
struct CsvStreamInput
{
    // Reads up to length bytes; 0 or less when nothing more can be read.
    std::function<qint64(char *data, qint64 length)> read;
    // The system's reason of the last failed read, if any.
    std::function<QString()> readError;
    qint64 toRead = 0;
    qint64 blockBytes = 0;
    int unit = 1;
    bool withDelimiter = true;
    bool keepBytes = false;
    // Every block goes to the container's running hash as soon as it is read.
    bool hash = false;
    // After each block a percentage of the bytes read (1 to 95); else the run reports.
    bool blockProgress = false;
    int mib = 0;
};

// Failed gives the reason in error (a short read, or the run's own reason).
CsvLoadRun::Outcome streamCsv(EditableDataContainer &container, CsvLoadRun &run,
                              const CsvStreamInput &input, int &lastPercent, QString &error);
