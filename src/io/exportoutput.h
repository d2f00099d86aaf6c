#pragma once

#include <QByteArray>
#include <QSaveFile>
#include <QString>

// An export's target, written while the document is made: through an atomic save and in large
// blocks, so that the earlier file stays whole until the new one is complete and memory holds
// a block rather than the document. A link is followed to the regular file it names; a device
// or pipe at the path is refused.
class ExportOutput
{
public:
    static constexpr qsizetype blockBytes = qsizetype(1) << 20;

    // False when the target is refused or cannot be created.
    bool open(const QString &target);
    // Keeps the bytes, writing them out once a block has gathered; a failed write is kept and
    // answered by commit().
    void append(const QByteArray &bytes);
    void append(const char *text)
    {
        append(QByteArray::fromRawData(text, qsizetype(qstrlen(text))));
    }
    // Writes the rest and puts the new file in place; false, with the earlier file untouched,
    // when any write failed.
    bool commit();
    // Drops what was written; the earlier file stays.
    void cancel();

private:
    bool writeBuffer();

    QSaveFile file;
    QByteArray buffer;
    bool failed = false;
};
