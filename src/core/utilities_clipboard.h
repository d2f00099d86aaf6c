#pragma once

#include "core/range.h"

#include <QByteArrayView>
#include <QChar>
#include <QString>
#include <QStringView>

#include <functional>

// Clipboard text read as a table, and the quoting of one field for a copy. The converters
// empty out first, then add one single-cell Range per cell in reading order (type Cell, raw
// indexes, rows and columns dense from (0, 0)). Every function here is reentrant and does work
// linear in the size of its input, whatever the input holds.
namespace Utilities {

// Gets the fields of delimited text in reading order, as delimitedTextToRanges reads them:
// row and column from 0, the value, and where in bytes the field ends; false stops.
using DelimitedFieldVisit
    = std::function<bool(qint64 row, qint64 col, QByteArray value, qsizetype end)>;
void forEachDelimitedField(QByteArrayView bytes, char delimiter, bool allowQuotes,
                           const DelimitedFieldVisit &visit);

// Delimited text; a zero byte ends the input. With allowQuotes, a field that opens with a
// double quote may hold the delimiter and line breaks. Cell values are byte arrays.
void delimitedTextToRanges(QByteArrayView bytes, RangeVector &out, char delimiter,
                           bool allowQuotes);

// UTF-8 HTML: the cells of every table, and each non-blank line of the text outside tables
// as a cell of its own in column 0. Spans are not interpreted. Cell values are strings.
void htmlTableToRanges(QByteArrayView bytes, RangeVector &out);

// Markdown: table lines (a header, a separator line and the lines below it) become rows of
// trimmed cells; every other line becomes a row of one cell holding the line as it is.
// Cell values are byte arrays.
void markdownTableToRanges(QByteArrayView bytes, RangeVector &out);

// True when the bytes, ignoring letter case, contain both "<table" and "</table>".
bool containsHtmlTable(QByteArrayView bytes);

// True when some line below the first is a Markdown separator line and the line above it
// holds a '|'.
bool looksLikeMarkdownTable(QByteArrayView bytes);

// Block ends ("</p>", "</div>", "</li>", "<br>") become line feeds, then tags are removed.
QString htmlToText(QStringView text);

// Decodes only &lt; &gt; &quot; &apos; &nbsp; &#39; and &amp;, each once.
QString decodeHtmlEntities(QStringView text);

// The field as written into delimited text: quotes doubled, and enclosed in quotes when it
// holds the delimiter, a quote, CR or LF.
QString escapeCsvField(const QString &text, QChar delimiter);
void escapeCsvField(QString &text, QChar delimiter);

// Quotes a field in place for the comma-separated copy format.
void quoteCsvFieldForCopy(QString &text);

} // namespace Utilities
