#pragma once

#include "core/charvec.h"
#include "core/fileparams.h"

#include <QtGlobal>

#include <array>

class AbstractDataContainer;

// Quoting of written cells and the byte searches behind it. Every search here looks only at
// code-unit boundaries (counted from the first byte given): in UTF-16 and UTF-32 the bytes of
// one character can spell a quote or a delimiter across a boundary ("∀一" in UTF-16LE is
// 00 22 00 4E), and a match there is no character of the text.
namespace CsvWriter {

// How the bytes of a one-byte-unit encoding form characters, where a byte search alone would
// misread them: ISO-2022-JP, whose escapes switch to a set in which 22 and 2C are halves of
// kanji, and the double-byte code pages, in which a lead byte left at the end of a cell takes
// the byte after it (the delimiter) for its trail.
struct TextForm
{
    enum Kind : quint8 { Plain, LeadBytes, Iso2022Jp };
    Kind kind = Plain;
    std::array<bool, 256> lead {};
    std::array<bool, 256> trail {};
    bool fourByte = false; // GB 18030: lead, 30..39, 81..FE, 30..39
};
TextForm textFormFor(int encoding);
// Whether the text ends in a lead byte that has no trail after it (never for a plain form).
bool endsInLoneLead(const char *data, qint64 size, const TextForm &form);

// The encoded special characters a line is built with, copied once per line.
struct SpecialBytes
{
    CharVec delimiter;
    CharVec cr;
    CharVec lf;
    CharVec rs;
    CharVec quote;
    CharVec doubledQuote;
    TextForm form;
};

// ISO-2022-JP read as the loaders read it: a line break returns to ASCII, ESC ( B and ESC ( J
// select ASCII, ESC ( I half-width katakana, ESC $ @ and ESC $ B the two-byte set.
namespace Iso2022 {
enum Mode { Ascii, TwoByte, Kana };
// The position after the character at p; ascii tells whether that character is an ASCII one
// (an escape sequence is not). mode carries the shift state from one call to the next.
qint64 step(const char *data, qint64 size, qint64 p, int &mode, bool &ascii);
// Whether the text leaves a set other than ASCII selected at its end.
bool endsShifted(const char *data, qint64 size);
// The text with its quotes (ASCII ones) removed as the reader of a quoted field does: the
// enclosing pair dropped and doubled ones made single. Unchanged unless the text opens with a
// quote and its last byte is an ASCII quote. Works in place.
void unquote(CharVec &bytes);
} // namespace Iso2022

// Whether data starts with the quote and ends with the one that closes it, the quotes between
// coming in pairs: the stored bytes of a field that reads back as it stands.
bool isClosedQuotedField(const char *data, qint64 size, const SpecialBytes &chars, int unitSize);

// First position at or after start, on a unit boundary, where the pattern begins; -1 when
// there is none, the pattern is empty or start lies outside the data.
qint64 findBytes(const char *data, qint64 size, const char *pattern, qint64 patternSize,
                 qint64 start, int unitSize);
qint64 findBytes(const CharVec &bytes, const CharVec &pattern, qint64 start, int unitSize);

// Every unit-aligned occurrence of the pattern replaced, searching on after each match.
void replaceAllBytes(CharVec &bytes, const CharVec &pattern, const CharVec &replacement,
                     int unitSize);
// The same, appending the result to out instead of changing the data (no temporary copy).
void appendReplacingAll(CharVec &out, const char *data, qint64 size, const CharVec &pattern,
                        const CharVec &replacement, int unitSize);

// True when a delimiter longer than one unit could be read across the end of the cell and the
// delimiter that follows it: the cell's last n bytes are the delimiter's first n, and the
// delimiter's first (length - n) bytes are its last (length - n).
bool mergesWithDelimiter(const char *cell, qint64 size, const CharVec &delimiter, int unitSize);

// Whether a cell is written between quotes under the standard. Sparse Quotes and ASCII
// Separated Values also quote a cell that begins with the quote, because the reader opens a
// quoted field there; ASCII Separated Values quotes exactly when Sparse Quotes does, because
// the reader ends a row at CR and LF under every standard. Delimiter Only never quotes.
bool needsQuoting(const char *cell, qint64 size, int standard, const SpecialBytes &chars,
                  int unitSize);
bool needsQuoting(const char *cell, qint64 size, int standard, const CharVec &delimiter,
                  const CharVec &cr, const CharVec &lf, const CharVec &rs, const CharVec &quote,
                  int unitSize);

// Appends the cell, quoted when the standard needs it (inner quotes doubled), and then the
// delimiter. With an empty delimiter the cell goes out unchanged and nothing follows it.
void appendCsvCell(CharVec &line, const char *cell, qint64 size, int standard,
                   const SpecialBytes &chars, int unitSize);
inline void appendCsvCell(CharVec &line, const CharVec &cell, int standard,
                          const SpecialBytes &chars, int unitSize)
{
    appendCsvCell(line, cell.data(), qint64(cell.size()), standard, chars, unitSize);
}
// The same with the special characters one by one, as a storage keeps them.
void appendCsvCell(CharVec &line, const char *cell, qint64 size, int standard,
                   const CharVec &delimiter, const CharVec &cr, const CharVec &lf,
                   const CharVec &rs, const CharVec &quote, const CharVec &doubledQuote,
                   int unitSize);

// The first position at or after from that holds a quote, CR, LF or RS (size when none does),
// adding the delimiters before it to delimiters: one scan over the plain stretch of a stored
// row, whose cells need neither quoting nor unquoting. The specials must be one byte each.
qint64 plainStretchEnd(const char *data, qint64 size, qint64 from, const SpecialBytes &chars,
                       qint64 &delimiters);

// The save delimiter and special characters of a storage, copied for one line.
SpecialBytes containerSpecialBytes(const AbstractDataContainer &container);
// Appends the row end: CR LF for WINDOWS, RS for RECORD_SEPARATOR, LF for every other value.
void appendCsvLineEnding(CharVec &line, int lineEnding, const SpecialBytes &chars);
// Ends a line of cells: drops the delimiter that followed the last cell (when the line is at
// least that long) and appends the row end.
void endCsvLine(CharVec &line, int lineEnding, const SpecialBytes &chars);

} // namespace CsvWriter
