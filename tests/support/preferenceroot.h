#pragma once

#include "support/folderlisting.h"
#include "support/testfiles.h"

#include <QDir>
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

    // Every entry under the run root with the hash of each file's bytes: equal listings mean
    // nothing was created, removed or changed.
    QStringList listing() const { return folderListing(root()); }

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
