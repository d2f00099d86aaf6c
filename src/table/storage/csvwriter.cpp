#include "table/storage/csvwriter.h"

#include "table/storage/abstractdatacontainer.h"

#include <cstring>

namespace CsvWriter {

namespace {

void append(CharVec &out, const char *data, qint64 size)
{
    if (size > 0)
        out.insert(out.end(), data, data + size);
}

void append(CharVec &out, const CharVec &bytes)
{
    out.insert(out.end(), bytes.begin(), bytes.end());
}

bool contains(const char *data, qint64 size, const CharVec &pattern, int unitSize)
{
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

} // namespace

qint64 findBytes(const char *data, qint64 size, const char *pattern, qint64 patternSize,
                 qint64 start, int unitSize)
{
    if (patternSize <= 0 || start < 0 || start > size || !data)
        return -1;
    const qint64 unit = unitSize > 1 ? unitSize : 1;
    if (start % unit != 0)
        start += unit - start % unit;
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
    if (findBytes(bytes, pattern, 0, unitSize) < 0)
        return;
    CharVec out;
    out.reserve(bytes.size() + replacement.size());
    appendReplacingAll(out, bytes.data(), qint64(bytes.size()), pattern, replacement, unitSize);
    bytes.swap(out);
}

bool mergesWithDelimiter(const char *cell, qint64 size, const CharVec &delimiter, int unitSize)
{
    const qint64 length = qint64(delimiter.size());
    const qint64 unit = unitSize > 1 ? unitSize : 1;
    if (length <= unit)
        return false;
    for (qint64 n = unit; n < length && n <= size; n += unit) {
        if (std::memcmp(cell + size - n, delimiter.data(), size_t(n)) == 0
            && std::memcmp(delimiter.data(), delimiter.data() + n, size_t(length - n)) == 0)
            return true;
    }
    return false;
}

bool needsQuoting(const char *cell, qint64 size, int standard, const CharVec &delimiter,
                  const CharVec &cr, const CharVec &lf, const CharVec &rs, const CharVec &quote,
                  int unitSize)
{
    if (delimiter.empty() || standard == DELIMITER)
        return false;
    if (standard == ALL_QUOTES)
        return true;
    // RFC 4180, and any value that names no standard: the quoting that always reads back.
    const bool sparse = standard == SPARSE_QUOTES || standard == ASCII_SEPARATED;
    if (sparse && startsWith(cell, size, quote))
        return true;
    if (mergesWithDelimiter(cell, size, delimiter, unitSize))
        return true;
    if (unitSize <= 1 && isOneByte(delimiter) && isOneByte(quote) && isOneByte(cr) && isOneByte(lf)
        && isOneByte(rs))
        return containsSpecialByte(cell, size, delimiter[0], quote[0], cr[0], lf[0], rs[0],
                                   !sparse);
    return contains(cell, size, delimiter, unitSize)
        || (!sparse && contains(cell, size, quote, unitSize)) || contains(cell, size, cr, unitSize)
        || contains(cell, size, lf, unitSize) || contains(cell, size, rs, unitSize);
}

bool needsQuoting(const char *cell, qint64 size, int standard, const SpecialBytes &chars,
                  int unitSize)
{
    return needsQuoting(cell, size, standard, chars.delimiter, chars.cr, chars.lf, chars.rs,
                        chars.quote, unitSize);
}

void appendCsvCell(CharVec &line, const char *cell, qint64 size, int standard,
                   const CharVec &delimiter, const CharVec &cr, const CharVec &lf,
                   const CharVec &rs, const CharVec &quote, const CharVec &doubledQuote,
                   int unitSize)
{
    if (delimiter.empty()) {
        append(line, cell, size);
        return;
    }
    if (needsQuoting(cell, size, standard, delimiter, cr, lf, rs, quote, unitSize)) {
        append(line, quote);
        appendReplacingAll(line, cell, size, quote, doubledQuote, unitSize);
        append(line, quote);
    } else {
        append(line, cell, size);
    }
    append(line, delimiter);
}

void appendCsvCell(CharVec &line, const char *cell, qint64 size, int standard,
                   const SpecialBytes &chars, int unitSize)
{
    appendCsvCell(line, cell, size, standard, chars.delimiter, chars.cr, chars.lf, chars.rs,
                  chars.quote, chars.doubledQuote, unitSize);
}

SpecialBytes containerSpecialBytes(const AbstractDataContainer &container)
{
    SpecialBytes chars;
    CharVec delimiterOpen;
    container.copySpecialChars(delimiterOpen, chars.delimiter, chars.cr, chars.lf, chars.rs,
                               chars.quote, chars.doubledQuote);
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
        append(line, chars.lf);
    }
}

void endCsvLine(CharVec &line, int lineEnding, const SpecialBytes &chars)
{
    const size_t delimiter = chars.delimiter.size();
    if (delimiter > 0 && line.size() >= delimiter)
        line.resize(line.size() - delimiter);
    appendCsvLineEnding(line, lineEnding, chars);
}

} // namespace CsvWriter
