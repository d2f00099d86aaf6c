#pragma once

#include <QString>
#include <QtGlobal>

// The loaders' guard against tables whose index would not fit in memory: an index that keeps
// every column of every row makes a file of a few short rows and one very long row cost far
// out of proportion to the file, and even one of the file's own cells costs several bytes.
namespace LoadMemoryCheck {

// A byte count in decimal units, two significant figures below 10 ("6.4 GB", "80 GB").
QString approximateSize(qint64 bytes);

// Empty when indexBytes fit in the memory the system has available now (or when it cannot
// tell); otherwise the refusal, naming the widest row (0-based widestRow with widestCells
// cells) and the table of rows × widestCells cells.
QString refusal(qint64 widestRow, qint64 widestCells, qint64 rows, qint64 indexBytes);

// The same with a known figure of available bytes (negative: unknown).
QString refusal(qint64 widestRow, qint64 widestCells, qint64 rows, qint64 indexBytes,
                qint64 availableBytes);

// Empty when an index of indexBytes for the given number of cells fits in the memory the
// system has available now (or when it cannot tell); otherwise the refusal, with both sizes.
QString cellIndexRefusal(qint64 cells, qint64 indexBytes);
QString cellIndexRefusal(qint64 cells, qint64 indexBytes, qint64 availableBytes);

// One 32-bit offset per cell of rows × widest cells: how Read-Only sizes a table of mostly
// filler. (The Edit and Stream Edit index holds its rows' own cells only.)
constexpr qint64 editIndexBytesPerCell = qint64(sizeof(quint32));

// Available memory in bytes now, -1 when the system cannot tell.
qint64 availableBytes();

// rows × cells × bytesPerCell, saturated at the largest qint64.
qint64 indexBytes(qint64 rows, qint64 cells, qint64 bytesPerCell);

} // namespace LoadMemoryCheck
