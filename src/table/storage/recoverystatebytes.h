#pragma once

#include <QByteArray>
#include <QtGlobal>

#include <functional>
#include <vector>

class QIODevice;
class RecoveryArchive;

// A snapshot body taken into memory, in the pieces it was made in, to be written to its
// archive after the table it was read from has gone on changing.
struct RecoveryStateBytes
{
    std::vector<QByteArray> pieces;
    qint64 size = 0;
    // When set, each piece goes here as it is made instead of being kept.
    std::function<void(QByteArray piece)> sink;

    void append(QByteArray piece);
    // Through the archive's stream, so that its digest and its cancel see every byte;
    // throws RecoveryError.
    void writeTo(RecoveryArchive &archive) const;
    static void write(RecoveryArchive &archive, const QByteArray &piece);
    // Straight to a device, in pieces of at most 1 MiB; throws RecoveryError.
    void writeTo(QIODevice &device) const;
    void clear();

    // Test seam: bodies are made one item to a group and one group to a piece, so that small
    // tables cross every boundary between groups and pieces.
    static void setTinyPiecesForTesting(bool tiny);
};
