// Developer probe of recovery files: prints a snapshot's header and whether its trailer matches
// its bytes, or the records the recovery window would list from the registry under the run root.

#include "core/recoveryarchive.h"
#include "core/recoveryerror.h"
#include "recovery/recoverymanager.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QFile>
#include <QJsonDocument>

#include <cstdio>

namespace {

// Turns the command line into one of two reports on standard output: one file's header as indented
// JSON with a verdict on its trailer, or a listing of the recovery records. main picks the report
// by the number and the text of the arguments, and both reports write through one function that
// encodes as UTF-8. A RecoveryError thrown while either report runs ends in main as a message on
// standard error and exit code 1.
void print(const QString &text, FILE *stream = stdout)
{
    std::fputs(text.toUtf8().constData(), stream);
}

// Whether the last 32 bytes are the SHA-256 of everything before them.
bool trailerMatches(const QString &path)
{
    QFile file(path);
    // A file shorter than a trailer would make the count below negative; one of exactly that size
    // passes and is compared with the hash of no bytes.
    if (!file.open(QIODevice::ReadOnly) || file.size() < RecoveryArchive::trailerSize)
        return false;
    QCryptographicHash hash(QCryptographicHash::Sha256);
    qint64 left = file.size() - RecoveryArchive::trailerSize;
    QByteArray piece(RecoveryArchive::pieceSize, Qt::Uninitialized);
    // Stops exactly where the trailer starts, because the read after the loop takes the stored
    // hash from the current position. A failed or empty read ends it as a mismatch.
    while (left > 0) {
        const qint64 got = file.read(piece.data(), std::min(left, RecoveryArchive::pieceSize));
        if (got <= 0)
            return false;
        hash.addData(QByteArrayView(piece.constData(), got));
        left -= got;
    }
    return file.read(RecoveryArchive::trailerSize) == hash.result();
}

int showHeader(const QString &path)
{
    const QJsonObject header = readSnapshotHeader(path);
    print(QString::fromUtf8(QJsonDocument(header).toJson(QJsonDocument::Indented)));
    // A damaged trailer shows only in this text; the exit code is 0 either way.
    print(trailerMatches(path) ? QStringLiteral("trailer: ok\n")
                               : QStringLiteral("trailer: damaged\n"));
    return 0;
}

int listRecords()
{
    const QList<RecoveryRecord> records = RecoveryManager::records();
    for (const RecoveryRecord &record : records) {
        print(QStringLiteral("id: %1\n  source: %2\n  snapshot: %3\n  baseline: %4\n")
                  .arg(record.id, record.source, record.snapshot, record.baseline));
        if (!record.message.isEmpty())
            print(QStringLiteral("  error: %1\n").arg(record.message));
    }
    print(QStringLiteral("%1 record(s)\n").arg(records.size()));
    return 0;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList arguments = app.arguments().mid(1);
    try {
        if (arguments.size() == 2 && arguments[0] == QLatin1String("header"))
            return showHeader(arguments[1]);
        if (arguments.size() == 1 && arguments[0] == QLatin1String("list"))
            return listRecords();
    } catch (const RecoveryError &error) {
        print(error.message() + QLatin1Char('\n'), stderr);
        return 1;
    }
    print(QStringLiteral("usage: zbrx-recovery-probe header FILE | list\n"), stderr);
    return 1;
}
