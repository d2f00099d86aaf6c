#include "table/storage/loadedrowcopy.h"

#include "table/storage/editabledatacontainer.h"
#include "table/storage/saveblockedits.h"

#include <algorithm>
#include <cstring>

LoadedRowCopy::LoadedRowCopy(const EditableDataContainer &container,
                             const CsvWriter::SpecialBytes &chars, int mode,
                             const std::vector<int> &cols)
    : container(container)
    , chars(chars)
{
    const auto oneByte = [](const CharVec &bytes) { return bytes.size() == 1; };
    // Every quote only standard quotes each cell; Sparse Quotes and ASCII Separated Values
    // look at a cell's first byte too, which a quoted field's unquoting may change. A form
    // other than plain reads characters across bytes.
    const int standard = container.parsingStandard;
    possible = mode != 0 && cols.empty() && container.codeUnitSize <= 1
        && chars.form.kind == CsvWriter::TextForm::Plain && oneByte(chars.delimiter)
        && oneByte(chars.quote) && oneByte(chars.cr) && oneByte(chars.lf) && oneByte(chars.rs)
        && container.delimiterLength == 1 && container.encodedDelimiterOpen == chars.delimiter
        && standard != ALL_QUOTES && container.currentColCount == container.loadedColCount
        && container.rawColCount == container.loadedColCount
        && container.colMapping.size() == container.loadedColCount
        && container.colMapping.isIdentity();
    quotedFields = possible && chars.quote[0] == '"' && container.encodedQuote == chars.quote
        && container.loadParsingStandard != DELIMITER && standard != SPARSE_QUOTES
        && standard != ASCII_SEPARATED;
    neverQuotes = standard == DELIMITER;
}

bool LoadedRowCopy::append(CharVec &line, int row, int rawRow, int limit, SourceWindow *window,
                           const SaveBlockEdits *edits) const
{
    if (!possible || limit <= 0 || rawRow < 0 || rawRow >= container.loadedRowCount)
        return false;
    const bool anyEdit = !container.overlay.isEmpty();
    if (anyEdit && !(edits && edits->holds(row)))
        return false;
    const bool edited = anyEdit && !edits->lineUnedited(row);
    int cells = limit;
    const char *data = nullptr;
    qint64 size = 0;
    if (container.loadedRowSpan(rawRow, cells, window, data, size)
        != EditableDataContainer::CellSpan::Bytes)
        return false;
    const std::size_t before = line.size();
    int written = cells;
    const bool copied = edited
        ? appendEditedCells(line, data, size, rawRow, cells, limit, row, *edits, written)
        : appendCells(line, data, size, cells);
    if (!copied) {
        line.resize(before);
        return false;
    }
    // Cells past the row's own and its edits are empty and only add their delimiters.
    line.insert(line.end(), std::size_t(limit - written), chars.delimiter[0]);
    CsvWriter::appendCsvLineEnding(line, container.lineEnding, chars);
    return true;
}

bool LoadedRowCopy::appendEditedCells(CharVec &line, const char *data, qint64 size, int rawRow,
                                      int cells, int limit, int row, const SaveBlockEdits &edits,
                                      int &written) const
{
    const char delimiter = chars.delimiter[0];
    // Where the row's cells start, taken from its entries in the offsets relative to its first
    // cell, which data starts with: the span just read found them, so no edited cell looks
    // its row up again.
    const CellOffsetTable &offsets = container.cellOffsets;
    if (!offsets.holdsRow(rawRow))
        return false;
    qint64 begin = 0;
    qint64 rowEnd = 0;
    offsets.rowSpan(rawRow, begin, rowEnd);
    if (rowEnd - begin < qint64(cells) + 1 || rowEnd > qint64(offsets.offsets.size()))
        return false;
    const quint32 *starts = offsets.offsets.data() + begin;
    int next = 0;  // the first cell not yet written; the line ends in the delimiter before it
    qint64 at = 0; // where it starts in data, while it is one of the row's own
    const bool copied = edits.forEachEdit(row, [&](const OverlayRowIndex::RowEntry &edit) {
        const int col = edit.col;
        // Cells the line does not reach are not written, as cell by cell.
        if (col >= limit)
            return true;
        if (edit.index >= container.overlayValues.size())
            return false;
        qint64 end = 0;
        if (col < cells) {
            const qint64 start = qint64(starts[col]) - qint64(starts[0]);
            end = qint64(starts[col + 1]) - qint64(starts[0]) - 1;
            if (start < at || end < start || end > size)
                return false;
            // The cells before it as they lie: they end one delimiter before it starts.
            if (col > next
                && (start - 1 < at || data[start - 1] != delimiter
                    || !appendCells(line, data + at, start - 1 - at, col - next)))
                return false;
        } else if (next < cells) {
            // An edit past the row's own cells: the rest of them first, as they lie.
            if (at > size || !appendCells(line, data + at, size - at, cells - next))
                return false;
        }
        if (col > next && next < cells)
            line.push_back(delimiter);
        // Cells between the row's end and the edit are empty.
        if (col > cells)
            line.insert(line.end(), std::size_t(col - std::max(next, cells)), delimiter);
        CsvWriter::appendCsvCell(line, edit.data, edit.size, container.parsingStandard, chars,
                                 container.codeUnitSize);
        next = col + 1;
        at = end + 1;
        return true;
    });
    if (!copied)
        return false;
    if (next >= cells) {
        // The line ends in an edited cell, whose delimiter goes.
        if (next > 0)
            line.pop_back();
        written = std::max(next, cells);
        return true;
    }
    written = cells;
    return at <= size && appendCells(line, data + at, size - at, cells - next);
}

bool LoadedRowCopy::appendCells(CharVec &line, const char *data, qint64 size, int cells) const
{
    const char delimiter = chars.delimiter[0];
    const char quote = chars.quote[0];
    // Delimiters outside quoted fields: as many as gaps between the cells, none inside a cell
    // and none missing between two, so each cell is the bytes between them.
    qint64 delimiters = 0;
    qint64 at = 0;
    while (at < size) {
        const qint64 special = CsvWriter::plainStretchEnd(data, size, at, chars, delimiters);
        line.insert(line.end(), data + at, data + special);
        if (special == size)
            break;
        // A special byte outside a quoted field, or a quote that does not open a field.
        if (!quotedFields || data[special] != quote
            || (special > 0 && data[special - 1] != delimiter))
            return false;
        // The field's closing quote: a quote not doubled, followed by the cell's end.
        bool doubled = false;
        qint64 close = special + 1;
        for (;;) {
            const void *hit = std::memchr(data + close, quote, std::size_t(size - close));
            if (!hit)
                return false;
            close = static_cast<const char *>(hit) - data;
            if (close + 1 < size && data[close + 1] == quote) {
                doubled = true;
                close += 2;
                continue;
            }
            break;
        }
        if (close + 1 < size && data[close + 1] != delimiter)
            return false;
        // What the field reads as is its inside with doubled quotes made single; the save
        // quotes it again, doubling them back, when it holds a special byte.
        const char *inside = data + special + 1;
        const qint64 insideSize = close - special - 1;
        bool quoted = doubled;
        if (!doubled) {
            // Scanned as part of the row, whose bytes before it let the scan take whole chunks.
            qint64 inner = 0;
            quoted = CsvWriter::plainStretchEnd(data, close, special + 1, chars, inner) < close
                || inner > 0;
        }
        if (neverQuotes && doubled)
            return false;
        if (quoted && !neverQuotes)
            line.insert(line.end(), data + special, data + close + 1);
        else
            line.insert(line.end(), inside, inside + insideSize);
        at = close + 1;
    }
    return delimiters == qint64(cells) - 1;
}
