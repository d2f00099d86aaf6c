#include "core/filedigest.h"

#include "core/sha256.h"
#include "platform/platformregularfile.h"

#include <QFile>

#include <algorithm>

namespace {

constexpr qint64 pieceSize = 1048576;

} // namespace

bool fileSha256Digest(const QString &path, QByteArray &digest, QString *error,
                      const std::function<void(int percent)> &progress)
{
    QFile file;
    if (PlatformRegularFile::openForReading(file, path, {}, error)
        != PlatformRegularFile::Opened::Open)
        return false;

    const qint64 size = file.size();
    // The processor's SHA instructions where it has them: plug-in folders are hashed whole.
    Sha256 hash;
    QByteArray piece(pieceSize, Qt::Uninitialized);
    qint64 position = 0;
    for (;;) {
        const qint64 got = file.read(piece.data(), pieceSize);
        if (got < 0 || (got == 0 && file.error() != QFileDevice::NoError)) {
            if (error)
                *error = file.errorString();
            return false;
        }
        if (got == 0)
            break;
        hash.addData(piece.constData(), got);
        position += got;
        // A file that grew while it was read still reports no more than 100.
        if (progress)
            progress(int(std::min<qint64>(position * 100 / std::max<qint64>(size, 1), 100)));
    }
    if (position == 0 && progress)
        progress(100);
    digest = hash.result();
    return true;
}
