/*
 * Installs and refreshes guide files in a target folder, telling its own earlier copies from
 * edited ones by their SHA-256 hashes. exportAgentDocs takes the lock, loads the manifest, then
 * compares the source, disk and manifest hashes for each name from guideNames. An existing guide
 * with other content is replaced only when the manifest lists its hash, and the manifest is
 * written before the guide it vouches for. The manifest and the guides go through the same read
 * and write functions, so both get the atomic replacement, the warnings and the test filter.
 */
#include "plugins/agentdocs.h"

#include <QCryptographicHash>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLockFile>
#include <QSaveFile>
#include <QStringList>

namespace {

// A function-local static is built on first use, whatever the caller's own initialisation order.
// An empty std::function converts to false, which means no filter is set.
AgentDocWriteFilter &writeFilter()
{
    static AgentDocWriteFilter filter;
    return filter;
}

bool isLinkOrJunction(const QFileInfo &info)
{
    return info.isSymLink() || info.isJunction();
}

bool createFolder(const QString &folder)
{
    if (QDir().mkpath(folder))
        return true;
    qWarning().noquote() << "Could not create agent documentation directory:" << folder;
    return false;
}

QJsonArray hashArray(const QStringList &hashes)
{
    QJsonArray array;
    for (const QString &hash : hashes)
        array.append(hash);
    return array;
}

// A missing entry, or one that is not an array, gives an empty list; an existing guide that
// differs from the source then counts as the user's.
QStringList knownHashes(const QJsonObject &manifest, const QString &name)
{
    QStringList hashes;
    const QJsonValue value = manifest.value(name);
    if (!value.isArray())
        return hashes;
    for (const QJsonValue &item : value.toArray())
        hashes.append(item.toString());
    return hashes;
}

bool writeManifest(const QString &path, const QJsonObject &manifest)
{
    return writeAgentDocFile(path, QJsonDocument(manifest).toJson(QJsonDocument::Compact));
}

// "AGENTS.md", then the source's reference pages unless the target's ".reference" is a link.
QStringList guideNames(const QString &sourceFolder, const QString &targetFolder)
{
    QStringList names = { QStringLiteral("AGENTS.md") };
    const QFileInfo targetReference(targetFolder + QStringLiteral("/.reference"));
    // Pages written below a linked folder would land wherever the link leads, so only AGENTS.md is
    // exported then.
    if (isLinkOrJunction(targetReference))
        return names;
    const QDir sourceReference(sourceFolder + QStringLiteral("/.reference"));
    if (!sourceReference.exists())
        return names;
    const QStringList pages =
        sourceReference.entryList({ QStringLiteral("*.md") },
                                  QDir::Files | QDir::Hidden | QDir::NoSymLinks, QDir::Unsorted);
    for (const QString &page : pages)
        names.append(QStringLiteral(".reference/") + page);
    return names;
}

} // namespace

void setAgentDocWriteFilter(AgentDocWriteFilter filter)
{
    writeFilter() = std::move(filter);
}

QString hashHex(const QByteArray &bytes)
{
    return QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex());
}

std::optional<QByteArray> readAgentDocFile(const QString &path)
{
    QFile file(path);
    QByteArray bytes;
    if (file.open(QIODevice::ReadOnly)) {
        bytes = file.readAll();
        // readAll() reports a failure only through error(); without this check a partly read file
        // would be hashed and copied as if it were whole.
        if (file.error() == QFileDevice::NoError)
            return bytes;
    }
    qWarning().noquote() << "Could not read agent documentation file:" << path
                         << file.errorString();
    return std::nullopt;
}

bool writeAgentDocFile(const QString &path, const QByteArray &bytes)
{
    QSaveFile file(path);
    bool written = file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
    // Asked after the data is written but before the commit, so a refusal leaves the previous file
    // in place.
    if (written && writeFilter() && !writeFilter()(path)) {
        file.cancelWriting();
        written = false;
    }
    if (written && file.commit())
        return true;
    qWarning().noquote() << "Could not write agent documentation file:" << path
                         << file.errorString();
    return false;
}

void exportAgentDocs(const QString &sourceFolder, const QString &targetFolder)
{
    if (!QFileInfo(sourceFolder + QStringLiteral("/AGENTS.md")).isFile())
        return;
    if (!createFolder(targetFolder))
        return;
    const QString manifestPath = targetFolder + u'/' + QLatin1String(agentDocsManifestName);
    // Held until the function returns by whichever path, so the manifest is read and rewritten
    // under one lock.
    QLockFile lock(manifestPath + QStringLiteral(".lock"));
    // Another process is updating this folder; it will leave it current.
    if (!lock.tryLock(0)) {
        qWarning().noquote() << "Could not lock agent documentation directory:" << targetFolder;
        return;
    }
    const QFileInfo manifestInfo(manifestPath);
    if (manifestInfo.isSymLink())
        return;
    QJsonObject manifest;
    if (manifestInfo.exists()) {
        const std::optional<QByteArray> bytes = readAgentDocFile(manifestPath);
        if (!bytes)
            return;
        // Text that does not parse gives an empty object, so no earlier content is recognised.
        manifest = QJsonDocument::fromJson(*bytes).object();
    }

    for (const QString &name : guideNames(sourceFolder, targetFolder)) {
        const QString targetPath = targetFolder + u'/' + name;
        const QFileInfo target(targetPath);
        if (target.isSymLink() || (target.exists() && !target.isFile()))
            continue;
        // Stays empty for a missing guide, which is therefore created, even if the user deleted an
        // earlier copy.
        QString existingHash;
        if (target.exists()) {
            const std::optional<QByteArray> existing = readAgentDocFile(targetPath);
            if (!existing)
                continue;
            existingHash = hashHex(*existing);
        }
        const std::optional<QByteArray> source = readAgentDocFile(sourceFolder + u'/' + name);
        if (!source)
            continue;
        const QString newHash = hashHex(*source);
        const QStringList known = knownHashes(manifest, name);
        // A content the program never wrote is the user's.
        if (!existingHash.isEmpty() && existingHash != newHash && !known.contains(existingHash))
            continue;
        const bool replace = existingHash != newHash;
        if (replace && !createFolder(target.absolutePath()))
            continue;
        // The new hash comes first, and the comparison below depends on that order. With A on
        // disk, [A] in the manifest and B as the source, the manifest becomes [B, A], the guide B,
        // and the manifest [B]. A run that finds A and [B, A] goes straight to the guide; one that
        // finds B and [B, A] only shortens the manifest.
        QStringList hashes = { newHash };
        if (replace && !existingHash.isEmpty())
            hashes.append(existingHash);
        // The manifest knows both contents before the guide changes, so whichever is on disk
        // after an interruption is still recognised as the program's.
        if (hashes != known) {
            manifest.insert(name, hashArray(hashes));
            // Without the record on disk the guide must stay untouched, or the next run would take
            // the new content for a user's edit.
            if (!writeManifest(manifestPath, manifest))
                break;
        }
        if (!replace || !writeAgentDocFile(targetPath, *source))
            continue;
        // The old content is gone, so its hash is dropped; if the user later puts that content
        // back, it counts as an edit.
        if (hashes.size() == 2) {
            manifest.insert(name, hashArray({ newHash }));
            if (!writeManifest(manifestPath, manifest))
                break;
        }
    }
}
