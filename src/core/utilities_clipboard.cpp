/*
 * Turns delimited text, HTML and Markdown into cells, and escapes single values as CSV fields.
 * Each of the three converters clears its output, then walks the input forward and adds cells
 * through a CellSink; when the sink refuses one, the conversion ends and the cells so far stay.
 * HTML text has its tags removed first and its entities decoded second. The two detectors scan the
 * raw bytes and can be called without a converter. Nothing is remembered between calls.
 */
#include "core/utilities_clipboard.h"

#include <QByteArray>
#include <QVariant>

#include <array>
#include <climits>
#include <cstring>
#include <string_view>
#include <vector>

namespace {

// Adds cells while their coordinates fit an int; a text that would need more rows or columns
// than that is cut off there rather than wrapped.
class CellSink
{
public:
    explicit CellSink(RangeVector &out)
        : out(out)
    { }

    bool add(qint64 row, qint64 col, QVariant value)
    {
        // Both limits are tested before the narrowing to int below. Callers take false as the end
        // of the conversion.
        if (row > INT_MAX || col > INT_MAX)
            return false;
        out.emplace_back(int(row), int(col), 0);
        out.back().value = std::move(value);
        return true;
    }

private:
    RangeVector &out;
};

constexpr char16_t lowerAscii(char16_t c)
{
    return (c >= u'A' && c <= u'Z') ? char16_t(c + (u'a' - u'A')) : c;
}

// Tag names are ASCII, so folding only ASCII letters keeps every index of the text valid
// (full Unicode lower-casing can change the length).
QString asciiLowered(const QString &text)
{
    QString lowered(text.size(), Qt::Uninitialized);
    const char16_t *src = reinterpret_cast<const char16_t *>(text.constData());
    char16_t *dst = reinterpret_cast<char16_t *>(lowered.data());
    for (qsizetype i = 0; i < text.size(); ++i)
        dst[i] = lowerAscii(src[i]);
    return lowered;
}

// needle is lower case.
bool startsWithAsciiCi(QStringView text, qsizetype at, std::u16string_view needle)
{
    if (text.size() - at < qsizetype(needle.size()))
        return false;
    for (std::size_t k = 0; k < needle.size(); ++k) {
        if (lowerAscii(text[at + qsizetype(k)].unicode()) != needle[k])
            return false;
    }
    return true;
}

// The first occurrence of a fixed needle at or after a position, remembered so that a run of
// searches moving forward through the text reads each part of it once. Searching each needle
// afresh from every cell would read the rest of the text again per cell.
class ForwardFinder
{
public:
    ForwardFinder(QStringView haystack, QStringView needle)
        : haystack(haystack)
        , needle(needle)
    { }

    // -1 when there is none.
    qsizetype next(qsizetype from)
    {
        // A remembered hit answers for every position from searchedFrom up to the hit, and a
        // remembered miss for all later ones. After a search from 10 that found 40, next(25)
        // returns 40 unsearched, while next(41) or next(5) searches again.
        if (!known || from < searchedFrom || (found >= 0 && from > found)) {
            found = haystack.indexOf(needle, from);
            searchedFrom = from;
            known = true;
        }
        return found;
    }

private:
    QStringView haystack;
    QStringView needle;
    qsizetype searchedFrom = 0;
    qsizetype found = -1;
    bool known = false;
};

qsizetype firstOf(qsizetype a, qsizetype b)
{
    // -1 stands for no match and must not win the minimum: firstOf(-1, 30) is 30, and only two
    // misses give -1.
    if (a < 0)
        return b;
    if (b < 0)
        return a;
    return std::min(a, b);
}

// Length of the block-end tag that starts at text[at], 0 when there is none.
qsizetype blockEndLength(QStringView text, qsizetype at)
{
    static constexpr std::array<std::u16string_view, 6> blockEnds
        = { u"</p>", u"</div>", u"</li>", u"<br>", u"<br/>", u"<br />" };
    for (const std::u16string_view end : blockEnds) {
        if (startsWithAsciiCi(text, at, end))
            return qsizetype(end.size());
    }
    return 0;
}

// Runs of tabs, CRs, LFs and spaces become one space, and the ends are trimmed: the same as
// replacing "[\t\r\n]+" by a space, then " {2,}" by a space, then trimming.
QString collapseCellWhitespace(const QString &text)
{
    QString result;
    result.reserve(text.size());
    bool inRun = false;
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        if (u == u' ' || u == u'\t' || u == u'\r' || u == u'\n') {
            if (!inRun)
                result.append(u' ');
            inRun = true;
        } else {
            result.append(c);
            inRun = false;
        }
    }
    return result.trimmed();
}

QString cellTextFromHtml(QStringView html)
{
    // Tags go before entities are decoded: "&lt;b&gt;" thus ends as the visible text "<b>", where
    // the reverse order would drop it as a tag. The line feeds left by block ends become spaces
    // here.
    return collapseCellWhitespace(Utilities::decodeHtmlEntities(Utilities::htmlToText(html)));
}

// Every line of the text outside tables that is not blank becomes a cell in column 0.
bool addTextOutsideTables(QStringView html, CellSink &sink, qint64 &row)
{
    if (html.isEmpty())
        return true;
    const QString text = Utilities::decodeHtmlEntities(Utilities::htmlToText(html));
    const QStringView view(text);
    qsizetype start = 0;
    while (start <= view.size()) {
        qsizetype end = view.indexOf(u'\n', start);
        if (end < 0)
            end = view.size();
        const QStringView line = view.sliced(start, end - start).trimmed();
        if (!line.isEmpty()) {
            if (!sink.add(row, 0, line.toString()))
                return false;
            // Advances only for a line that made a cell. The caller shares this counter, so table
            // rows continue right below the text.
            ++row;
        }
        start = end + 1;
    }
    return true;
}

bool isDelimitedFieldEnd(char c, char delimiter)
{
    return c == delimiter || c == '\n' || c == '\r';
}

// allowedExtra: a character besides space, ':', '-' and '|' that may appear inside.
bool isMarkdownSeparatorLine(QByteArrayView line, char allowedExtra)
{
    const QByteArrayView trimmed = line.trimmed();
    if (trimmed.isEmpty())
        return false;
    bool dash = false;
    bool pipe = false;
    for (const char c : trimmed) {
        if (c == '-')
            dash = true;
        else if (c == '|')
            pipe = true;
        else if (c != ' ' && c != ':' && c != allowedExtra)
            return false;
    }
    // Both marks are needed: "|---|:-:|" passes, while a plain rule "-----" or a line "| : |" does
    // not.
    return dash && pipe;
}

// The line of bytes starting at start, up to the next LF; next receives where the line after
// it starts.
QByteArrayView nextLine(QByteArrayView bytes, qsizetype start, qsizetype &next)
{
    qsizetype end = bytes.indexOf('\n', start);
    if (end < 0)
        end = bytes.size();
    // For the last line this is size + 1, which ends loops that run while the position is at most
    // size. Bytes that end in LF therefore yield one more, empty line.
    next = end + 1;
    return bytes.sliced(start, end - start);
}

// Searches bytes for an ASCII needle, ignoring letter case, without copying the bytes.
bool containsAsciiCi(QByteArrayView bytes, std::string_view needle)
{
    // The needle must be non-empty and lower case and begin with a character that has no case,
    // since memchr looks for that one exactly; the needles used here begin with '<'.
    const char first = needle.front();
    const char *data = bytes.data();
    const qsizetype size = bytes.size();
    // The last position where the needle still fits, negative when the bytes are shorter, which
    // skips the loop. Bounding memchr by it keeps the comparison below inside the bytes.
    const qsizetype last = size - qsizetype(needle.size());
    qsizetype at = 0;
    while (at <= last) {
        const void *hit = std::memchr(data + at, first, std::size_t(last - at + 1));
        if (!hit)
            return false;
        at = static_cast<const char *>(hit) - data;
        bool match = true;
        for (std::size_t k = 1; k < needle.size(); ++k) {
            if (char(lowerAscii(char16_t(uchar(data[at + qsizetype(k)])))) != needle[k]) {
                match = false;
                break;
            }
        }
        if (match)
            return true;
        ++at;
    }
    return false;
}

} // namespace

namespace Utilities {

void forEachDelimitedField(QByteArrayView bytes, char delimiter, bool allowQuotes,
                           const DelimitedFieldVisit &visit)
{
    const char *data = bytes.data();
    qsizetype size = bytes.size();
    if (size > 0) {
        // The text ends at its first zero byte; if that leaves nothing, there is no visit at all
        // rather than one empty field.
        if (const void *zero = std::memchr(data, 0, std::size_t(size)))
            size = static_cast<const char *>(zero) - data;
    }
    if (size == 0)
        return;

    const auto unquotedEnd = [&](qsizetype from) {
        while (from < size && !isDelimitedFieldEnd(data[from], delimiter))
            ++from;
        return from;
    };

    qint64 row = 0;
    qint64 col = 0;
    qsizetype pos = 0;
    for (;;) {
        const qsizetype start = pos;
        QByteArray value;
        if (allowQuotes && pos < size && data[pos] == '"') {
            qsizetype close = -1;
            qsizetype doubled = 0;
            for (qsizetype i = pos + 1; i < size; ++i) {
                if (data[i] != '"')
                    continue;
                // A doubled quote is an escaped one and cannot close the field; the count of pairs
                // gives the exact size to reserve below.
                if (i + 1 < size && data[i + 1] == '"') {
                    ++doubled;
                    ++i;
                    continue;
                }
                close = i;
                break;
            }
            if (close < 0) {
                // Never closed: the opening quote and all after it stay as data.
                value = QByteArray(data + start, size - start);
                pos = size;
            } else if (close + 1 == size || isDelimitedFieldEnd(data[close + 1], delimiter)) {
                // For "a""b" starting at 0, close is 5 and doubled is 1, so 5 - 0 - 1 - 1 = 3
                // bytes are reserved, the length of a"b. The loop copies the first quote of each
                // pair and steps over the second.
                value.reserve(close - start - 1 - doubled);
                for (qsizetype i = start + 1; i < close; ++i) {
                    value.append(data[i]);
                    if (data[i] == '"')
                        ++i;
                }
                pos = close + 1;
            } else {
                // Data follows the closing quote, so the field is kept raw: "a"b stays as it is,
                // quotes included. Delimiters between the quotes still belong to it, as the search
                // resumes after them.
                pos = unquotedEnd(close + 1);
                value = QByteArray(data + start, pos - start);
            }
        } else {
            pos = unquotedEnd(pos);
            value = QByteArray(data + start, pos - start);
        }

        // pos is now the field's end: its delimiter, its line break or the end of the text. The
        // visitor stops the walk by returning false.
        if (!visit(row, col, std::move(value), pos) || pos >= size)
            return;
        if (data[pos] == delimiter) {
            // The loop goes round again even when the delimiter was the last byte, so "a," gives
            // two fields, the second empty.
            ++pos;
            ++col;
            continue;
        }
        // CRLF counts as one line break; taken singly, its two bytes would put an empty row
        // between the lines.
        if (data[pos] == '\r' && pos + 1 < size && data[pos + 1] == '\n')
            pos += 2;
        else
            ++pos;
        // A line break at the very end starts no new row, so "a\n" is one row. A blank line
        // further up does give a row, with one empty field.
        if (pos >= size)
            return;
        ++row;
        col = 0;
    }
}

void delimitedTextToRanges(QByteArrayView bytes, RangeVector &out, char delimiter, bool allowQuotes)
{
    out.clear();
    CellSink sink(out);
    forEachDelimitedField(bytes, delimiter, allowQuotes,
                          [&sink](qint64 row, qint64 col, QByteArray value, qsizetype) {
                              return sink.add(row, col, QVariant(std::move(value)));
                          });
}

void htmlTableToRanges(QByteArrayView bytes, RangeVector &out)
{
    out.clear();
    const QString text = QString::fromUtf8(bytes);
    // Searches run on the lowered copy and slices come from the original, so cell text keeps its
    // case; positions serve both because the lengths are equal.
    const QString lowered = asciiLowered(text);
    const QStringView html(text);
    const qsizetype size = html.size();

    // One finder for each needle, since a finder remembers a single hit. They hold views of
    // lowered, which must stay unchanged while they are in use.
    ForwardFinder tableOpen(lowered, u"<table");
    ForwardFinder tableClose(lowered, u"</table>");
    ForwardFinder rowOpen(lowered, u"<tr");
    ForwardFinder rowClose(lowered, u"</tr>");
    ForwardFinder dataOpen(lowered, u"<td");
    ForwardFinder headOpen(lowered, u"<th");
    ForwardFinder tagEnd(lowered, u">");
    ForwardFinder dataClose(lowered, u"</td>");
    ForwardFinder headClose(lowered, u"</th>");
    constexpr qsizetype tableCloseLength = 8;
    constexpr qsizetype rowOpenLength = 3;
    constexpr qsizetype rowCloseLength = 5;
    constexpr qsizetype cellCloseLength = 5;
    constexpr qsizetype cellOpenLength = 3;

    CellSink sink(out);
    qint64 row = 0;
    qsizetype pos = 0;
    while (pos < size) {
        const qsizetype table = tableOpen.next(pos);
        const qsizetype outsideEnd = table < 0 ? size : table;
        if (!addTextOutsideTables(html.sliced(pos, outsideEnd - pos), sink, row))
            return;
        if (table < 0)
            return;

        const qsizetype close = tableClose.next(table);
        // An unclosed table reaches to the end of the text. A closed one includes its close tag,
        // so the search for outside text resumes behind it.
        const qsizetype tableEnd = close < 0 ? size : close + tableCloseLength;
        qsizetype rowFrom = table;
        while (rowFrom < tableEnd) {
            const qsizetype tr = rowOpen.next(rowFrom);
            if (tr < 0 || tr + rowOpenLength > tableEnd)
                break;
            const qsizetype trClose = rowClose.next(tr);
            // The close tag found may belong to a later table when this row has none; the row then
            // ends with its own table. Either way rowEnd lies past tr, so the loop moves on.
            const qsizetype rowEnd = (trClose < 0 || trClose + rowCloseLength > tableEnd)
                ? tableEnd
                : trClose + rowCloseLength;

            qint64 col = 0;
            qsizetype cellFrom = tr;
            for (;;) {
                const qsizetype open = firstOf(dataOpen.next(cellFrom), headOpen.next(cellFrom));
                // The open tag, its '>' and the close tag must each end within the row. The first
                // that does not ends the row's cells, so no cell takes in text of the next row.
                if (open < 0 || open + cellOpenLength > rowEnd)
                    break;
                const qsizetype gt = tagEnd.next(open + cellOpenLength);
                if (gt < 0 || gt + 1 > rowEnd)
                    break;
                const qsizetype cellClose = firstOf(dataClose.next(gt + 1), headClose.next(gt + 1));
                if (cellClose < 0 || cellClose + cellCloseLength > rowEnd)
                    break;
                if (!sink.add(row, col, cellTextFromHtml(html.sliced(gt + 1, cellClose - gt - 1))))
                    return;
                ++col;
                cellFrom = cellClose + cellCloseLength;
            }
            // A row without a complete cell takes no number, so it leaves no gap in the output.
            if (col > 0)
                ++row;
            rowFrom = rowEnd;
        }
        pos = tableEnd;
    }
}

void markdownTableToRanges(QByteArrayView bytes, RangeVector &out)
{
    out.clear();
    if (bytes.isEmpty())
        return;

    std::vector<QByteArrayView> lines;
    for (qsizetype start = 0; start <= bytes.size();) {
        qsizetype next = 0;
        QByteArrayView line = nextLine(bytes, start, next);
        while (line.endsWith('\r'))
            line.chop(1);
        lines.push_back(line);
        start = next;
    }

    enum : char { Plain, Separator, TableLine };
    std::vector<char> kinds(lines.size(), Plain);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (isMarkdownSeparatorLine(lines[i], ' '))
            kinds[i] = Separator;
    }
    // Each forward walk stops at the next separator line, so every line is walked once.
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (kinds[i] != Separator)
            continue;
        // The line above a separator is its header if it holds a pipe, and the lines below are
        // rows for as long as they do. "a|b", "-|-", "1|2", "x" become TableLine, Separator,
        // TableLine, Plain, hence three rows of cells.
        if (i > 0 && kinds[i - 1] != Separator && lines[i - 1].contains('|'))
            kinds[i - 1] = TableLine;
        for (std::size_t j = i + 1;
             j < lines.size() && kinds[j] != Separator && lines[j].contains('|'); ++j)
            kinds[j] = TableLine;
    }

    CellSink sink(out);
    qint64 row = 0;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (kinds[i] == Separator)
            continue;
        if (kinds[i] == Plain) {
            if (!sink.add(row, 0, QVariant(lines[i].toByteArray())))
                return;
        } else {
            QByteArrayView cells = lines[i].trimmed();
            // The outer pipes are borders: left in, "| a | b |" would gain an empty column at
            // either end. Neighbouring inner pipes, as in "a||b", still give an empty cell.
            if (cells.startsWith('|'))
                cells = cells.sliced(1);
            if (cells.endsWith('|'))
                cells.chop(1);
            qint64 col = 0;
            for (qsizetype start = 0; start <= cells.size(); ++col) {
                qsizetype end = cells.indexOf('|', start);
                if (end < 0)
                    end = cells.size();
                if (!sink.add(row, col,
                              QVariant(cells.sliced(start, end - start).trimmed().toByteArray())))
                    return;
                start = end + 1;
            }
        }
        ++row;
    }
}

bool containsHtmlTable(QByteArrayView bytes)
{
    return containsAsciiCi(bytes, "<table") && containsAsciiCi(bytes, "</table>");
}

bool looksLikeMarkdownTable(QByteArrayView bytes)
{
    qsizetype next = 0;
    bool previousHasPipe = nextLine(bytes, 0, next).contains('|');
    while (next <= bytes.size()) {
        // The start is passed by value, so next can be both the start and the result.
        const QByteArrayView line = nextLine(bytes, next, next);
        // Stricter than the converter: markdownTableToRanges drops a separator line even when no
        // line with a pipe stands above it.
        if (previousHasPipe && isMarkdownSeparatorLine(line, '\r'))
            return true;
        previousHasPipe = line.contains('|');
    }
    return false;
}

QString htmlToText(QStringView text)
{
    QString result;
    result.reserve(text.size());
    // Block ends are replaced before tags are removed, so one inside a tag neither shows nor
    // ends the tag.
    bool inTag = false;
    for (qsizetype i = 0; i < text.size();) {
        const QChar c = text[i];
        if (c == u'<') {
            // The whole block end is skipped, its '>' included, so it never sets inTag:
            // "a<br>b<i>c</i>" gives "a", a line feed and "bc".
            if (const qsizetype length = blockEndLength(text, i)) {
                if (!inTag)
                    result.append(u'\n');
                i += length;
                continue;
            }
            inTag = true;
        } else if (c == u'>') {
            inTag = false;
        } else if (!inTag) {
            result.append(c);
        }
        ++i;
    }
    return result;
}

QString decodeHtmlEntities(QStringView text)
{
    struct Entity
    {
        std::u16string_view name;
        char16_t character;
    };
    // "&amp;" gives '&', which no other entity holds, so one pass over the text decodes each
    // entity once, as replacing them one after another with "&amp;" last would.
    static constexpr std::array<Entity, 7> entities = { { { u"&lt;", u'<' },
                                                          { u"&gt;", u'>' },
                                                          { u"&quot;", u'"' },
                                                          { u"&apos;", u'\'' },
                                                          { u"&nbsp;", u' ' },
                                                          { u"&#39;", u'\'' },
                                                          { u"&amp;", u'&' } } };
    QString result;
    result.reserve(text.size());
    for (qsizetype i = 0; i < text.size();) {
        const QChar c = text[i];
        if (c == u'&') {
            bool decoded = false;
            for (const Entity &entity : entities) {
                const qsizetype length = qsizetype(entity.name.size());
                // The comparison is exact, semicolon and lower case included; anything else, such
                // as "&copy;", is copied unchanged.
                if (text.size() - i >= length
                    && text.sliced(i, length) == QStringView(entity.name)) {
                    result.append(QChar(entity.character));
                    // Continues behind the entity, so a '&' it produced is not read again:
                    // "&amp;lt;" becomes "&lt;", not "<".
                    i += length;
                    decoded = true;
                    break;
                }
            }
            if (decoded)
                continue;
        }
        result.append(c);
        ++i;
    }
    return result;
}

QString escapeCsvField(const QString &text, QChar delimiter)
{
    QString field = text;
    escapeCsvField(field, delimiter);
    return field;
}

void escapeCsvField(QString &text, QChar delimiter)
{
    const bool hasQuote = text.contains(u'"');
    // Doubling comes before the outer quotes are added, or those would be doubled too: a"b becomes
    // "a""b".
    if (hasQuote)
        text.replace(u'"', QLatin1StringView("\"\""));
    if (hasQuote || text.contains(delimiter) || text.contains(u'\r') || text.contains(u'\n')) {
        text.prepend(u'"');
        text.append(u'"');
    }
}

void quoteCsvFieldForCopy(QString &text)
{
    // Gives the same result as escapeCsvField with a comma as the delimiter. A field with a quote
    // needs no further search, since the quote alone forces the outer quotes.
    if (text.contains(u'"')) {
        text.replace(u'"', QLatin1StringView("\"\""));
    } else if (!text.contains(u',') && !text.contains(u'\r') && !text.contains(u'\n')) {
        return;
    }
    text.prepend(u'"');
    text.append(u'"');
}

} // namespace Utilities
