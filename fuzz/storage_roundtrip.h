#pragma once

#include "core/charvec.h"

#include <QByteArray>
#include <QString>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <random>
#include <vector>

class AbstractDataContainer;

// One file through the three storages and back: Edit, Stream Edit and Read-Only load it with
// the same parameters and must read the same cells; each then saves it (Edit and Stream Edit
// after writing one edited cell) and the saved file, loaded again, must read as the table did.
// The randomised storage test and the storage round-trip fuzz target run this same check.
namespace StorageRoundTrip {

struct Case
{
    QByteArray file;
    int encoding = 0;
    QString delimiter;
    int standard = 0;
    // Written into cell (0, 0) of the storages that edit, before they save; none when empty.
    CharVec edit;
    bool withEdit = false;
};

enum Kind { Edit, Stream, ReadOnly, KindCount };
const char *kindName(int kind);
std::unique_ptr<AbstractDataContainer> makeStorage(int kind);

// A storage's cells as the check compares them: in ISO-2022-JP a cell that ends in another
// set counts as returned to ASCII, since a writer must add that escape before what follows.
using Cells = std::vector<std::vector<CharVec>>;
Cells cellsOf(const AbstractDataContainer &storage, int encoding);
// The cells in hexadecimal, "|" between cells and " / " between rows.
QString show(const Cells &cells);

// Empty when the storages agree and every save reads back; else what differed, first found.
// The files are written in folder.
QString problem(const Case &c, const QString &folder);

// A fuzz input read as a case: its first bytes pick the encoding, the delimiter, the standard
// and the edited cell's length, the edited cell follows, and the rest is the file.
Case fromBytes(const uint8_t *data, size_t size);
// The inverse, for writing seeds.
QByteArray toBytes(const Case &c);

// The encodings a case may be in, one of each family (Unicode forms, single-byte code pages,
// double-byte code pages, ISO-2022-JP).
const std::vector<int> &encodings();
const std::vector<QString> &delimiters();

// Texts of the encoding for a random cell: characters whose bytes look like delimiters or
// quotes, wide characters, and ASCII specials.
const std::vector<QString> &cellPieces(int encoding);

// A random table of texts and the file a plain writer makes of it (RFC 4180 quoting).
struct Table
{
    std::vector<std::vector<QString>> cells;
    Case file;
};
Table randomTable(std::mt19937 &random, int encoding, const QString &delimiter);

// Empty when the first load of the table's file reads as its texts.
QString modelProblem(const Table &table);

} // namespace StorageRoundTrip
