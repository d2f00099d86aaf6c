#pragma once

#include "core/regularfileread.h"

#include <QString>
#include <QTemporaryFile>

#include <memory>

class QSettings;

// An INI file read the way Qt's settings class reads it, but from a private copy of its bytes:
// the file itself is only read when it is a regular file of at most maxBytes, so a FIFO, a
// device or a huge file in its place can neither hold the reader nor fill its memory.
class StagedIniFile
{
public:
    // Many times what the program writes there: a few KiB of keys and its lists of paths.
    static constexpr qint64 maxBytes = 4 * 1024 * 1024;

    // A missing file reads as empty, and so does one that is refused (refusal() says why).
    explicit StagedIniFile(const QString &path);
    // The bytes as the whole file, as though read from one.
    explicit StagedIniFile(const QByteArray &bytes);
    ~StagedIniFile();
    StagedIniFile(const StagedIniFile &) = delete;
    StagedIniFile &operator=(const StagedIniFile &) = delete;

    // Reads the copy; what is changed there never reaches the file.
    QSettings &settings() { return *ini; }
    // Empty unless the file is there and was not read.
    QString refusal() const { return why; }
    // Reads the file again, as the constructor did; settings() is a new object then.
    void reread();

private:
    void stage(const QByteArray &bytes);

    QString path;
    QTemporaryFile copy;
    std::unique_ptr<QSettings> ini;
    QString why;
};
