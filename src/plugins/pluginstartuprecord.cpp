/*
 * Ties a plug-in folder to the present state of its library and hash list through a small JSON
 * file. startupRecordFor() only computes where that file lies and which fingerprint belongs in it;
 * writing and comparing take its result.
 */
#include "plugins/pluginstartuprecord.h"

#include "plugins/pluginfolders.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>

namespace {

const QLatin1String fingerprintKey("fingerprint");

} // namespace

StartupRecord startupRecordFor(const QString &recordsFolder, const QString &pluginFolder,
                               const QString &libraryPath)
{
    // Made absolute and clean, so that "plugins/a/" and "plugins/./a" lead to the same record.
    const QString folder = QDir::cleanPath(QFileInfo(pluginFolder).absoluteFilePath());
    const QByteArray folderBytes = folder.toUtf8();
    const QFileInfo library(libraryPath);

    QByteArray material = folderBytes;
    material += QByteArray::number(library.size());
    material += QByteArray::number(library.lastModified().toMSecsSinceEpoch());
    // Bounded like every other metadata file; a list too large to read counts as absent, and
    // the signature check refuses such a folder anyway.
    QByteArray hashes;
    if (readPluginMetadataFile(QDir(folder).filePath(QStringLiteral("hashes.json")), hashes))
        material += hashes;

    // The file name depends on the folder alone and the fingerprint on the contents too. An
    // updated library therefore no longer matches, and its next record replaces the old one
    // instead of adding a second file.
    return { QDir(recordsFolder).filePath(sha256Hex(folderBytes) + QStringLiteral(".json")),
             sha256Hex(material) };
}

bool writeStartupRecord(const StartupRecord &record)
{
    if (!QDir().mkpath(QFileInfo(record.path).absolutePath()))
        return false;
    QSaveFile file(record.path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    const QByteArray bytes = QJsonDocument(QJsonObject { { fingerprintKey, record.fingerprint } })
                                 .toJson(QJsonDocument::Compact);
    if (file.write(bytes) != bytes.size()) {
        // Discards the temporary file, so an earlier record stays as it was.
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

bool startupRecordMatches(const StartupRecord &record)
{
    QJsonObject object;
    if (!readPluginJsonObject(record.path, object))
        return false;
    // A missing key reads as an empty string, which equals no digest.
    return object.value(fingerprintKey).toString() == record.fingerprint;
}
