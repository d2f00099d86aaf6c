#pragma once

#include "support/testfiles.h"

#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QStringList>
#include <QTemporaryDir>

#include <memory>

// A run root of its own for each test, so preference files never touch the user's folders.
// The configuration folder inside it exists from the start.
class PreferenceRoot
{
public:
    PreferenceRoot()
        : dir(std::make_unique<QTemporaryDir>())
    {
        qputenv("ZBRX_RUN_ROOT", dir->path().toUtf8());
        QDir().mkpath(config());
    }
    ~PreferenceRoot() { qunsetenv("ZBRX_RUN_ROOT"); }

    bool isValid() const { return dir->isValid(); }
    QString root() const { return dir->path(); }
    QString config() const { return dir->path() + QStringLiteral("/config"); }
    QString configFile(const QString &name) const { return config() + QLatin1Char('/') + name; }

    // Every entry under the run root with the hash of each file's bytes, in a stable order:
    // equal listings mean nothing was created, removed or changed.
    QStringList listing() const
    {
        QStringList entries;
        QDirIterator it(root(),
                        QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            const QString relative = QDir(root()).relativeFilePath(path);
            if (it.fileInfo().isDir())
                entries << relative + QLatin1Char('/');
            else
                entries << relative + QLatin1Char(' ')
                        + QString::fromLatin1(
                               QCryptographicHash::hash(readFile(path), QCryptographicHash::Sha256)
                                   .toHex()
                                   .left(12));
        }
        entries.sort();
        return entries;
    }

private:
    std::unique_ptr<QTemporaryDir> dir;
};

// Writes text (given with "\n" line ends) as a preference file would be: CR LF line endings.
inline bool writePreferenceText(const QString &path, const QString &text)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QByteArray bytes = text.toUtf8();
    bytes.replace("\n", "\r\n");
    return writeFile(path, bytes);
}
