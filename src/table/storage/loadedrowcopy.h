#pragma once

#include "core/charvec.h"
#include "table/storage/csvwriter.h"

#include <vector>

class EditableDataContainer;
class SaveBlockEdits;
class SourceWindow;

// A saved line taken from the loaded row's stored bytes in stretches: when the save writes
// with the delimiter the row was read with, one-byte specials and a quoting that looks at what
// a cell holds, a row of the loaded columns in their loaded order goes out as it lies, except
// for a quoted field the save would not quote, which loses its two quotes, and for its edited
// cells, which are written from their values between the stretches of the others. Each
// stretch without a quote, CR, LF or RS is one scan and one copy, where a line built cell by
// cell costs a call and a test of each cell. A row with anything else (a quote inside a field,
// a field that is not closed where its cell ends) is built cell by cell.
class LoadedRowCopy
{
public:
    // For lines of the storage written with chars, choosing columns by mode and cols as the
    // row writers do.
    LoadedRowCopy(const EditableDataContainer &container, const CsvWriter::SpecialBytes &chars,
                  int mode, const std::vector<int> &cols);

    // Appends the line of row (loaded as rawRow) with limit cells and its row end, and answers
    // true; or answers false, with line as it was, where the line must be built cell by cell.
    // edits holds the line's edits, or is null.
    bool append(CharVec &line, int row, int rawRow, int limit, SourceWindow *window,
                const SaveBlockEdits *edits) const;

private:
    // Appends the stored bytes of cells cells as the save writes them; false where it cannot.
    bool appendCells(CharVec &line, const char *data, qint64 size, int cells) const;
    // The same for the row's own cells with the line's edits in place of the cells they edit,
    // and those past its own cells after empty ones; written answers the cells appended.
    bool appendEditedCells(CharVec &line, const char *data, qint64 size, int rawRow, int cells,
                           int limit, int row, const SaveBlockEdits &edits, int &written) const;

    const EditableDataContainer &container;
    const CsvWriter::SpecialBytes &chars;
    bool possible = false;
    // Quoted fields are read as the loaded cells are unquoted: only with the ASCII quote, and
    // not when the load took every quote as text.
    bool quotedFields = false;
    bool neverQuotes = false;
};
