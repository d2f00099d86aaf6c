#pragma once

#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QStringList>

// Copies every file below source into target; git's placeholder of an empty folder stays out.
inline bool copyFolderFiles(const QString &sourceFolder, const QString &target)
{
    const QString source = QFileInfo(sourceFolder).absoluteFilePath();
    if (!QDir().mkpath(target) || !QFileInfo(source).isDir())
        return false;
    QDirIterator it(source, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        if (it.fileName() == QLatin1String(".gitkeep"))
            continue;
        const QString copy = target + QLatin1Char('/') + QDir(source).relativeFilePath(path);
        if (!QDir().mkpath(QFileInfo(copy).absolutePath()) || !QFile::copy(path, copy))
            return false;
    }
    return true;
}

// Every folder ("name/"), file ("name <sha256>") and other node ("name <not a file>") under
// folder, sorted; equal listings mean nothing was created, removed or changed.
inline QStringList folderListing(const QString &folder)
{
    QStringList entries;
    QDirIterator it(folder, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        const QString relative = QDir(folder).relativeFilePath(path);
        if (it.fileInfo().isDir()) {
            entries << relative + QLatin1Char('/');
            continue;
        }
        // Opening a FIFO to hash it would wait for a writer: a node is listed by name alone.
        if (!it.fileInfo().isFile()) {
            entries << relative + QStringLiteral(" <not a file>");
            continue;
        }
        QFile file(path);
        const QByteArray bytes = file.open(QIODevice::ReadOnly) ? file.readAll() : "<unreadable>";
        entries << relative + QLatin1Char(' ')
                + QString::fromLatin1(
                       QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex());
    }
    entries.sort();
    return entries;
}
