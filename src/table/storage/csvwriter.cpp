/*
 * Turns table cells into the bytes of a CSV line and answers the questions that go with it,
 * chiefly whether a cell needs quotes to read back as one cell. A row is built by calling
 * appendCsvCell for each cell, which puts a delimiter after it, and then endCsvLine, which takes
 * the last delimiter off and adds the row end. The bytes of the special characters and the traits
 * of the encoding travel together in SpecialBytes, which containerSpecialBytes fills from a
 * container. Those traits choose how a cell is walked: as plain units, as lead and trail bytes, or
 * through the shift states of ISO-2022-JP. The functions keep no state between calls beyond
 * constants, so whatever a row needs is in the line passed in.
 */
#include "table/storage/csvwriter.h"

#include "table/storage/abstractdatacontainer.h"
#include "table/storage/csvloadrun.h"

#include <algorithm>
#include <bit>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace CsvWriter {

namespace {

void append(CharVec &out, const char *data, qint64 size)
{
    // A size of zero or less adds nothing, so the pointer is not used for an empty cell.
    if (size > 0)
        out.insert(out.end(), data, data + size);
}

void append(CharVec &out, const CharVec &bytes)
{
    out.insert(out.end(), bytes.begin(), bytes.end());
}

bool contains(const char *data, qint64 size, const CharVec &pattern, int unitSize)
{
    // An empty pattern is not found by findBytes, so a special character that has no bytes forces
    // no quoting.
    return findBytes(data, size, pattern.data(), qint64(pattern.size()), 0, unitSize) >= 0;
}

bool startsWith(const char *data, qint64 size, const CharVec &pattern)
{
    return !pattern.empty() && size >= qint64(pattern.size())
        && std::memcmp(data, pattern.data(), pattern.size()) == 0;
}

bool isOneByte(const CharVec &bytes)
{
    return bytes.size() == 1;
}

// One pass over a cell of one-byte units for the five one-byte specials of the common case.
bool containsSpecialByte(const char *data, qint64 size, char delimiter, char quote, char cr,
                         char lf, char rs, bool withQuote)
{
    for (qint64 i = 0; i < size; ++i) {
        const char c = data[i];
        if (c == delimiter || c == cr || c == lf || c == rs || (withQuote && c == quote))
            return true;
    }
    return false;
}

// The position after the double-byte character at p, as the loaders step over it.
qint64 leadBytesStep(const char *data, qint64 size, qint64 p, const TextForm &form)
{
    const uint8_t b = uint8_t(data[p]);
    // A lead byte that is the last byte has nothing to pair with and counts as a character of one
    // byte, which is what endsInLoneLead looks for.
    if (!form.lead[b] || p + 1 >= size)
        return p + 1;
    const uint8_t b2 = uint8_t(data[p + 1]);
    if (form.trail[b2])
        return p + 2;
    auto in = [](uint8_t v, uint8_t low, uint8_t high) { return v >= low && v <= high; };
    // The second byte of a four-byte character is a digit from 0x30 to 0x39, and the third and
    // fourth bytes are checked too, so a digit that merely follows a stray lead byte is not
    // swallowed.
    if (form.fourByte && in(b2, 0x30, 0x39) && p + 3 < size && in(uint8_t(data[p + 2]), 0x81, 0xFE)
        && in(uint8_t(data[p + 3]), 0x30, 0x39))
        return p + 4;
    // A lead byte before a byte that cannot trail is stepped over alone, so the byte after it is
    // looked at as a character of its own.
    return p + 1;
}

// Compares at p alone, without searching; an empty pattern, or one that would run past size, does
// not match.
bool patternAt(const char *data, qint64 size, qint64 p, const CharVec &pattern)
{
    return !pattern.empty() && size - p >= qint64(pattern.size())
        && std::memcmp(data + p, pattern.data(), pattern.size()) == 0;
}

// The specials searched for only where the shift state makes a byte an ASCII character.
bool iso2022ContainsSpecial(const char *data, qint64 size, const CharVec &delimiter,
                            const CharVec &cr, const CharVec &lf, const CharVec &rs,
                            const CharVec &quote, bool withQuote)
{
    // Each cell is walked from the ASCII state, which holds in the written line because
    // appendCsvCellIn returns to ASCII after a cell that ends in another set.
    int mode = Iso2022::Ascii;
    for (qint64 p = 0; p < size;) {
        bool ascii = false;
        const qint64 next = Iso2022::step(data, size, p, mode, ascii);
        if (ascii
            && (patternAt(data, size, p, delimiter) || patternAt(data, size, p, cr)
                || patternAt(data, size, p, lf) || patternAt(data, size, p, rs)
                || (withQuote && patternAt(data, size, p, quote))))
            return true;
        p = next;
    }
    return false;
}

// Copies a cell and doubles its quotes, but only where the walk stands on an ASCII character: byte
// 0x22 can also be half of a two-byte character, and doubling it there would break the text. The
// copy moves on by one step of the walk, which is one byte in ASCII, so the quote has to be one
// byte long.
void iso2022AppendDoubling(CharVec &out, const char *data, qint64 size, const CharVec &quote,
                           const CharVec &doubledQuote)
{
    int mode = Iso2022::Ascii;
    for (qint64 p = 0; p < size;) {
        bool ascii = false;
        const qint64 next = Iso2022::step(data, size, p, mode, ascii);
        if (ascii && patternAt(data, size, p, quote))
            append(out, doubledQuote);
        else
            append(out, data + p, next - p);
        p = next;
    }
}

// The three bytes that Iso2022::step reads as a return to ASCII.
const CharVec &asciiEscape()
{
    static const CharVec escape { '\x1b', '(', 'B' };
    return escape;
}

} // namespace

// Builds the traits by which a cell's characters are told apart. An encoding that matches none of
// the cases gets the form as constructed, for which needsQuotingIn makes no check of shift states
// or lead bytes.
TextForm textFormFor(int encoding)
{
    TextForm form;
    switch (CsvScan::charsetFor(encoding)) {
    case CsvScan::Charset::Iso2022Jp:
        form.kind = TextForm::Iso2022Jp;
        return form;
    case CsvScan::Charset::DoubleByte: {
        const CsvScan::DoubleByteTables tables = CsvScan::doubleByteTables(encoding);
        std::copy(std::begin(tables.lead), std::end(tables.lead), form.lead.begin());
        std::copy(std::begin(tables.trail), std::end(tables.trail), form.trail.begin());
        form.fourByte = tables.fourByte;
        form.kind = TextForm::LeadBytes;
        return form;
    }
    case CsvScan::Charset::Plain:
        break;
    }
    // The EUC codecs: an ASCII byte is always a character of its own there, so the loaders
    // step byte by byte, but a lead byte at a cell's end still makes the file unreadable to
    // every other reader when the delimiter follows it.
    if (encoding == EUC_JP || encoding == EUC_KR) {
        for (int b = 0xA1; b <= 0xFE; ++b)
            form.lead[size_t(b)] = form.trail[size_t(b)] = true;
        // These two bytes begin a character but are not marked as trail bytes, unlike the range
        // above, which is both.
        if (encoding == EUC_JP)
            form.lead[0x8E] = form.lead[0x8F] = true;
        form.kind = TextForm::LeadBytes;
    }
    return form;
}

// Whether a reader would take the byte after the cell as the second half of the cell's last
// character. The walk has to start at the front, since a byte value alone does not tell lead from
// trail: lead, trail ends in a whole character (last is 0, size - 1 is 1), while lead, trail, lead
// leaves last at 2 and is reported.
bool endsInLoneLead(const char *data, qint64 size, const TextForm &form)
{
    qint64 p = 0;
    qint64 last = -1;
    while (p < size) {
        last = p;
        p = leadBytesStep(data, size, p, form);
    }
    // For an empty cell last and size - 1 are both -1, so the test for last >= 0 must come before
    // the byte is read.
    return last == size - 1 && last >= 0 && form.lead[uint8_t(data[last])];
}

namespace Iso2022 {

// Returns the position after the character or escape at p, and always at least p + 1, so loops
// over it end. The caller keeps mode between calls and starts it at Ascii; ascii tells whether the
// byte at p itself is an ASCII character, not what follows it.
qint64 step(const char *data, qint64 size, qint64 p, int &mode, bool &ascii)
{
    const uint8_t b = uint8_t(data[p]);
    // A line end returns to ASCII whatever the state was, so a missing escape spoils no more than
    // its own line.
    if (b == '\r' || b == '\n') {
        mode = Ascii;
        ascii = true;
        return p + 1;
    }
    if (b == 0x1b) {
        ascii = false;
        // An escape cut off by the end, or one not listed here, is stepped over as a single byte
        // and leaves the mode as it was.
        if (p + 2 < size) {
            const char c1 = data[p + 1];
            const char c2 = data[p + 2];
            if (c1 == '$' && (c2 == '@' || c2 == 'B')) {
                mode = TwoByte;
                return p + 3;
            }
            if (c1 == '(' && (c2 == 'B' || c2 == 'J')) {
                mode = Ascii;
                return p + 3;
            }
            if (c1 == '(' && c2 == 'I') {
                mode = Kana;
                return p + 3;
            }
        }
        return p + 1;
    }
    ascii = mode == Ascii;
    // Both bytes of a pair lie between 0x21 and 0x7E, a range that holds the quote and the comma,
    // so the pair is taken in one step and neither half is mistaken for a special character. A
    // lone or out-of-range byte advances by one, still not as ASCII.
    if (mode == TwoByte && b >= 0x21 && b <= 0x7E && p + 1 < size) {
        const uint8_t b2 = uint8_t(data[p + 1]);
        if (b2 >= 0x21 && b2 <= 0x7E)
            return p + 2;
    }
    return p + 1;
}

bool endsShifted(const char *data, qint64 size)
{
    int mode = Ascii;
    for (qint64 p = 0; p < size;) {
        bool ascii = false;
        p = step(data, size, p, mode, ascii);
    }
    return mode != Ascii;
}

// Strips the outer quotes and halves doubled ones, in place. Bytes that do not both open and close
// with an ASCII quote are left as they are.
void unquote(CharVec &bytes)
{
    const qint64 n = qint64(bytes.size());
    char *d = bytes.data();
    if (n < 2 || d[0] != '"')
        return;
    int mode = Ascii;
    bool closed = false;
    for (qint64 p = 1; p < n;) {
        bool ascii = false;
        const qint64 next = step(d, n, p, mode, ascii);
        // Overwritten at every step, so the value left is that of the last character. A final byte
        // 0x22 inside a two-byte character does not close the field.
        closed = next == n && ascii && d[p] == '"';
        p = next;
    }
    if (!closed)
        return;
    // Output never overtakes input: the opening quote gives the writer a head start.
    const qint64 end = n - 1;
    qint64 out = 0;
    mode = Ascii;
    for (qint64 p = 1; p < end;) {
        bool ascii = false;
        // The walk is bounded by end, not n, so the closing quote cannot be taken as the second of
        // a pair.
        qint64 next = step(d, end, p, mode, ascii);
        if (ascii && d[p] == '"' && p + 1 < end && d[p + 1] == '"')
            next = p + 2;
        // Of a doubled quote one byte is kept while p moves on by two. In "a""b" (n 6, end 5) the
        // steps keep a at 1, one quote for 2 and 3, and b at 4, which leaves the three bytes a"b.
        const qint64 take = ascii && d[p] == '"' ? 1 : next - p;
        // Source and target can overlap as the text moves towards the front, which memcpy does not
        // allow.
        std::memmove(d + out, d + p, size_t(take));
        out += take;
        p = next;
    }
    bytes.resize(size_t(out));
}

} // namespace Iso2022

bool isClosedQuotedField(const char *data, qint64 size, const SpecialBytes &chars, int unitSize)
{
    const CharVec &quote = chars.quote;
    const qint64 q = qint64(quote.size());
    // With fewer than two quotes' worth of bytes, one quote would have to serve as both the
    // opening and the closing one.
    if (q == 0 || size < 2 * q || !patternAt(data, size, 0, quote))
        return false;
    qint64 quotes = 0;
    bool endsWithQuote = false;
    if (chars.form.kind == TextForm::Iso2022Jp && unitSize <= 1) {
        int mode = Iso2022::Ascii;
        for (qint64 p = 0; p < size;) {
            bool ascii = false;
            const qint64 next = Iso2022::step(data, size, p, mode, ascii);
            const bool isQuote = ascii && patternAt(data, size, p, quote);
            quotes += isQuote ? 1 : 0;
            // Set anew for each character, so in the end it speaks for the last one.
            endsWithQuote = isQuote && p + q == size;
            p = next;
        }
    } else {
        // The search goes on behind each match, so quotes of several bytes are counted without
        // overlap.
        for (qint64 p = findBytes(data, size, quote.data(), q, 0, unitSize); p >= 0;
             p = findBytes(data, size, quote.data(), q, p + q, unitSize)) {
            ++quotes;
            endsWithQuote = p + q == size;
        }
    }
    // Opening and closing quote make two and each doubled quote adds two, so a closed field has an
    // even count. "a"" ends with a quote too, but its three quotes mean that the last two are a
    // doubled quote and the field is still open.
    return endsWithQuote && quotes % 2 == 0;
}

// Returns the first match at or after start that begins on a unit boundary, as an offset from
// data, or -1. Null data, an empty pattern and a start outside the bytes all give -1.
qint64 findBytes(const char *data, qint64 size, const char *pattern, qint64 patternSize,
                 qint64 start, int unitSize)
{
    if (patternSize <= 0 || start < 0 || start > size || !data)
        return -1;
    const qint64 unit = unitSize > 1 ? unitSize : 1;
    // Rounds start up to a whole unit: with units of two bytes, 3 becomes 4.
    if (start % unit != 0)
        start += unit - start % unit;
    // Negative when the pattern is longer than the data; neither loop then runs.
    const qint64 last = size - patternSize;
    if (unit == 1) {
        qint64 p = start;
        while (p <= last) {
            const void *hit = std::memchr(data + p, pattern[0], size_t(last - p + 1));
            if (!hit)
                return -1;
            p = static_cast<const char *>(hit) - data;
            if (std::memcmp(data + p, pattern, size_t(patternSize)) == 0)
                return p;
            ++p;
        }
        return -1;
    }
    // Going by whole units keeps the end of one unit and the beginning of the next from passing
    // for a match in UTF-16 or UTF-32 text.
    for (qint64 p = start; p <= last; p += unit) {
        if (data[p] == pattern[0] && std::memcmp(data + p, pattern, size_t(patternSize)) == 0)
            return p;
    }
    return -1;
}

qint64 findBytes(const CharVec &bytes, const CharVec &pattern, qint64 start, int unitSize)
{
    return findBytes(bytes.data(), qint64(bytes.size()), pattern.data(), qint64(pattern.size()),
                     start, unitSize);
}

// Copies the stretches between matches and puts the replacement in place of each match.
// Replacements are not searched again, so doubling a quote ends. The source must not lie in out,
// whose bytes may move as it grows.
void appendReplacingAll(CharVec &out, const char *data, qint64 size, const CharVec &pattern,
                        const CharVec &replacement, int unitSize)
{
    const qint64 patternSize = qint64(pattern.size());
    qint64 copied = 0;
    qint64 match = findBytes(data, size, pattern.data(), patternSize, 0, unitSize);
    while (match >= 0) {
        append(out, data + copied, match - copied);
        append(out, replacement);
        copied = match + patternSize;
        match = findBytes(data, size, pattern.data(), patternSize, copied, unitSize);
    }
    append(out, data + copied, size - copied);
}

void replaceAllBytes(CharVec &bytes, const CharVec &pattern, const CharVec &replacement,
                     int unitSize)
{
    // Without a match the bytes stay untouched and nothing is allocated.
    if (findBytes(bytes, pattern, 0, unitSize) < 0)
        return;
    CharVec out;
    out.reserve(bytes.size() + replacement.size());
    appendReplacingAll(out, bytes.data(), qint64(bytes.size()), pattern, replacement, unitSize);
    bytes.swap(out);
}

// Whether the delimiter written after the cell would be found too early, starting in the cell's
// own last bytes. That takes a cell ending in the delimiter's first n bytes and a delimiter that
// repeats itself when shifted by n. With the delimiter || the cell a| gives a|||, which splits
// after a; with the delimiter ab the cell xa gives xaab, which still splits in the right place.
bool mergesWithDelimiter(const char *cell, qint64 size, const CharVec &delimiter, int unitSize)
{
    const qint64 length = qint64(delimiter.size());
    const qint64 unit = unitSize > 1 ? unitSize : 1;
    // A delimiter of a single unit cannot begin in the cell and end behind it.
    if (length <= unit)
        return false;
    for (qint64 n = unit; n < length && n <= size; n += unit) {
        if (std::memcmp(cell + size - n, delimiter.data(), size_t(n)) == 0
            && std::memcmp(delimiter.data(), delimiter.data() + n, size_t(length - n)) == 0)
            return true;
    }
    return false;
}

namespace {

const TextForm &plainForm()
{
    static const TextForm form;
    return form;
}

bool needsQuotingIn(const char *cell, qint64 size, int standard, const CharVec &delimiter,
                    const CharVec &cr, const CharVec &lf, const CharVec &rs, const CharVec &quote,
                    int unitSize, const TextForm &form)
{
    // Without a delimiter, or under this standard, cells go out as they are, whatever they
    // contain.
    if (delimiter.empty() || standard == DELIMITER)
        return false;
    if (standard == ALL_QUOTES)
        return true;
    // RFC 4180, and any value that names no standard: the quoting that always reads back.
    const bool sparse = standard == SPARSE_QUOTES || standard == ASCII_SEPARATED;
    // Under the sparse standards a quote matters just at the start of a cell, where it would open
    // a quoted field; the tests below therefore leave quotes out.
    if (sparse && startsWith(cell, size, quote))
        return true;
    // Has to be asked apart from the searches below, which look inside the cell and cannot see a
    // match that runs on into the delimiter behind it.
    if (mergesWithDelimiter(cell, size, delimiter, unitSize))
        return true;
    // The answer is final here, because the plain byte searches below would find specials inside
    // two-byte characters.
    if (unitSize <= 1 && form.kind == TextForm::Iso2022Jp)
        return iso2022ContainsSpecial(cell, size, delimiter, cr, lf, rs, quote, !sparse);
    // Unquoted, the cell's last byte would draw the delimiter into a character. When it does not
    // end that way, the ordinary searches still decide.
    if (unitSize <= 1 && form.kind == TextForm::LeadBytes && endsInLoneLead(cell, size, form))
        return true;
    if (unitSize <= 1 && isOneByte(delimiter) && isOneByte(quote) && isOneByte(cr) && isOneByte(lf)
        && isOneByte(rs))
        return containsSpecialByte(cell, size, delimiter[0], quote[0], cr[0], lf[0], rs[0],
                                   !sparse);
    return contains(cell, size, delimiter, unitSize)
        || (!sparse && contains(cell, size, quote, unitSize)) || contains(cell, size, cr, unitSize)
        || contains(cell, size, lf, unitSize) || contains(cell, size, rs, unitSize);
}

void appendCsvCellIn(CharVec &line, const char *cell, qint64 size, int standard,
                     const CharVec &delimiter, const CharVec &cr, const CharVec &lf,
                     const CharVec &rs, const CharVec &quote, const CharVec &doubledQuote,
                     int unitSize, const TextForm &form)
{
    const bool iso = unitSize <= 1 && form.kind == TextForm::Iso2022Jp;
    // What follows the cell (a closing quote, the delimiter, the row end) must be read in
    // ASCII, so a cell that ends in another set returns to it first.
    const bool shifted = iso && Iso2022::endsShifted(cell, size);
    // With no delimiter there is neither quoting nor a separator, just the cell and, if needed,
    // the return to ASCII.
    if (delimiter.empty()) {
        append(line, cell, size);
        if (shifted)
            append(line, asciiEscape());
        return;
    }
    if (needsQuotingIn(cell, size, standard, delimiter, cr, lf, rs, quote, unitSize, form)) {
        append(line, quote);
        if (iso)
            iso2022AppendDoubling(line, cell, size, quote, doubledQuote);
        else
            appendReplacingAll(line, cell, size, quote, doubledQuote, unitSize);
        // The escape goes inside the quotes: written after the closing quote, it would leave that
        // quote to be read in the other character set.
        if (shifted)
            append(line, asciiEscape());
        append(line, quote);
    } else {
        append(line, cell, size);
        if (shifted)
            append(line, asciiEscape());
    }
    // Every cell gets a delimiter, the last of a row too; endCsvLine removes that one.
    append(line, delimiter);
}

} // namespace

// Takes no encoding traits, so shift states and lone lead bytes are not considered; the overload
// with SpecialBytes does consider them.
bool needsQuoting(const char *cell, qint64 size, int standard, const CharVec &delimiter,
                  const CharVec &cr, const CharVec &lf, const CharVec &rs, const CharVec &quote,
                  int unitSize)
{
    return needsQuotingIn(cell, size, standard, delimiter, cr, lf, rs, quote, unitSize,
                          plainForm());
}

bool needsQuoting(const char *cell, qint64 size, int standard, const SpecialBytes &chars,
                  int unitSize)
{
    return needsQuotingIn(cell, size, standard, chars.delimiter, chars.cr, chars.lf, chars.rs,
                          chars.quote, unitSize, chars.form);
}

void appendCsvCell(CharVec &line, const char *cell, qint64 size, int standard,
                   const CharVec &delimiter, const CharVec &cr, const CharVec &lf,
                   const CharVec &rs, const CharVec &quote, const CharVec &doubledQuote,
                   int unitSize)
{
    appendCsvCellIn(line, cell, size, standard, delimiter, cr, lf, rs, quote, doubledQuote,
                    unitSize, plainForm());
}

void appendCsvCell(CharVec &line, const char *cell, qint64 size, int standard,
                   const SpecialBytes &chars, int unitSize)
{
    appendCsvCellIn(line, cell, size, standard, chars.delimiter, chars.cr, chars.lf, chars.rs,
                    chars.quote, chars.doubledQuote, unitSize, chars.form);
}

#if defined(__SSE2__)
namespace {

// The bits set in a 16-bit mask, without std::popcount: built without the POPCNT instruction
// that is a call into the compiler's runtime for every 16 bytes scanned.
int bitsIn(unsigned mask)
{
    // Adds neighbouring bits into pairs, then fours, then bytes, and last the two bytes. For
    // 0xFFFF the mask becomes 0xAAAA, 0x4444 and 0x0808, and the sum of the two bytes is 16, which
    // is why five bits are kept at the end.
    mask = mask - ((mask >> 1) & 0x5555u);
    mask = (mask & 0x3333u) + ((mask >> 2) & 0x3333u);
    mask = (mask + (mask >> 4)) & 0x0F0Fu;
    return int((mask + (mask >> 8)) & 0x1Fu);
}

// The sum of the byte counters, which are at most 255 each.
qint64 countersSum(__m128i counters)
{
    // Gives one sum for each half of the register, at most 8 * 255 = 2040, so reading 32 bits of
    // each half is enough.
    const __m128i sums = _mm_sad_epu8(counters, _mm_setzero_si128());
    return qint64(_mm_cvtsi128_si32(sums)) + qint64(_mm_cvtsi128_si32(_mm_srli_si128(sums, 8)));
}

} // namespace
#endif

// Returns the position of the first quote, CR, LF or RS from from on, or size when there is none,
// and adds the delimiters before it to delimiters, which is not reset here. All five specials must
// be one byte long, as just their first bytes are compared.
qint64 plainStretchEnd(const char *data, qint64 size, qint64 from, const SpecialBytes &chars,
                       qint64 &delimiters)
{
    const char delimiter = chars.delimiter[0];
    const char quote = chars.quote[0];
    const char cr = chars.cr[0];
    const char lf = chars.lf[0];
    const char rs = chars.rs[0];
    qint64 at = std::max<qint64>(from, 0);
#if defined(__SSE2__)
    // Most calls scan a stretch of a row between two quoted fields, a few tens of bytes that
    // end inside a chunk; their last bytes are the chunk that ends the input, read again with
    // the bytes already scanned masked off, where a byte-by-byte walk took most of the time.
    // Only an input shorter than a chunk is walked byte by byte.
    if (size >= 16 && at < size) {
        const __m128i d = _mm_set1_epi8(delimiter);
        const __m128i q = _mm_set1_epi8(quote);
        const __m128i c = _mm_set1_epi8(cr);
        const __m128i l = _mm_set1_epi8(lf);
        const __m128i r = _mm_set1_epi8(rs);
        const auto specialsIn = [&](__m128i v) {
            return unsigned(_mm_movemask_epi8(
                _mm_or_si128(_mm_or_si128(_mm_cmpeq_epi8(v, q), _mm_cmpeq_epi8(v, c)),
                             _mm_or_si128(_mm_cmpeq_epi8(v, l), _mm_cmpeq_epi8(v, r)))));
        };
        // The delimiters of whole chunks are counted per byte lane (a match is -1, subtracted)
        // and summed when a lane could overflow or the scan ends.
        __m128i counters = _mm_setzero_si128();
        int chunks = 0;
        for (; at + 16 <= size; at += 16) {
            const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i *>(data + at));
            const unsigned special = specialsIn(v);
            const __m128i delimiterMatches = _mm_cmpeq_epi8(v, d);
            if (special != 0) {
                const int first = std::countr_zero(special);
                const unsigned delimiterBits = unsigned(_mm_movemask_epi8(delimiterMatches));
                // The mask keeps the bits below the special byte, so delimiters behind it are left
                // for a later call; with first at 0 it is empty.
                delimiters += countersSum(counters) + bitsIn(delimiterBits & ((1u << first) - 1));
                return at + first;
            }
            counters = _mm_sub_epi8(counters, delimiterMatches);
            // A lane gains at most one per chunk, so 255 chunks are the most it can hold before it
            // would wrap to 0.
            if (++chunks == 255) {
                delimiters += countersSum(counters);
                counters = _mm_setzero_si128();
                chunks = 0;
            }
        }
        delimiters += countersSum(counters);
        if (at == size)
            return size;
        const qint64 last = size - 16;
        // Clears the bytes that the loop has already counted. With size 40 the loop stops at 32,
        // last is 24 and the shift is 8, so the mask is 0xFF00 and a special at bit 10 is position
        // 34.
        const unsigned unseen = (0xFFFFu << unsigned(at - last)) & 0xFFFFu;
        const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i *>(data + last));
        const unsigned special = specialsIn(v) & unseen;
        unsigned delimiterBits = unsigned(_mm_movemask_epi8(_mm_cmpeq_epi8(v, d))) & unseen;
        if (special == 0) {
            delimiters += bitsIn(delimiterBits);
            return size;
        }
        const int first = std::countr_zero(special);
        delimiters += bitsIn(delimiterBits & ((1u << first) - 1));
        return last + first;
    }
#endif
    for (; at < size; ++at) {
        const char b = data[at];
        if (b == quote || b == cr || b == lf || b == rs)
            return at;
        delimiters += b == delimiter ? 1 : 0;
    }
    return size;
}

SpecialBytes containerSpecialBytes(const AbstractDataContainer &container)
{
    SpecialBytes chars;
    CharVec delimiterOpen;
    // The call also fills an opening delimiter, which the writer does not use and drops here.
    container.copySpecialChars(delimiterOpen, chars.delimiter, chars.cr, chars.lf, chars.rs,
                               chars.quote, chars.doubledQuote);
    chars.form = textFormFor(container.encoding);
    return chars;
}

void appendCsvLineEnding(CharVec &line, int lineEnding, const SpecialBytes &chars)
{
    if (lineEnding == WINDOWS) {
        append(line, chars.cr);
        append(line, chars.lf);
    } else if (lineEnding == RECORD_SEPARATOR) {
        append(line, chars.rs);
    } else {
        // Any other line ending value is written as LF.
        append(line, chars.lf);
    }
}

// Finishes a row built with appendCsvCell, with the same chars, as the delimiter's length decides
// how much is cut.
void endCsvLine(CharVec &line, int lineEnding, const SpecialBytes &chars)
{
    const size_t delimiter = chars.delimiter.size();
    // The bytes are cut by length without being compared, so a line that is not empty must end
    // with a cell's delimiter. With the delimiter a comma, "a,b," becomes "a,b" before the row end
    // is added.
    if (delimiter > 0 && line.size() >= delimiter)
        line.resize(line.size() - delimiter);
    appendCsvLineEnding(line, lineEnding, chars);
}

} // namespace CsvWriter
