#include "recovery/recoveryregistry.h"

#include "core/recoveryerror.h"
#include "core/recoveryfiles.h"
#include "core/recoverytext.h"
#include "recovery/recoverypaths.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonParseError>

namespace {

constexpr int registryVersion = 1;
// Far beyond any real list of open tables; a larger file is not a registry this program wrote.
constexpr qint64 maximumRegistrySize = 64 * 1048576;

QString unreadable()
{
    return RecoveryText::tr("The recovery file list could not be read.");
}

} // namespace

QString registryFilePath()
{
    return recoveryFolderPath() + QLatin1String("/index.json");
}

QJsonArray readRegistry()
{
    const QString path = registryFilePath();
    if (!QFileInfo::exists(path))
        return {};
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw RecoveryError(recoveryFileError(path, file.errorString()));
    if (file.size() > maximumRegistrySize)
        throw RecoveryError(recoveryFileError(path, unreadable()));
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(file.readAll(), &error);
    if (error.error != QJsonParseError::NoError
        || document.object().value(QLatin1String("version")).toDouble(0) != registryVersion)
        throw RecoveryError(recoveryFileError(path, unreadable()));
    return document.object().value(QLatin1String("files")).toArray();
}

void writeRegistry(const QJsonArray &files)
{
    const QString folder = recoveryFolderPath();
    if (!QDir().mkpath(folder))
        throw RecoveryError(recoveryFileError(
            folder, RecoveryText::tr("The recovery folder could not be created.")));
    QJsonObject root;
    root.insert(QLatin1String("version"), registryVersion);
    root.insert(QLatin1String("files"), files);
    const QByteArray text = QJsonDocument(root).toJson(QJsonDocument::Indented);
    writeRecoveryFileLocked(registryFilePath(), [&text](QIODevice &device) {
        if (device.write(text) != text.size())
            throw RecoveryError(device.errorString());
    });
}

void updateRegistry(const RecoveryRecord &record, bool remove, bool discarded)
{
    const QJsonArray old = readRegistry();
    QJsonObject entry = recordToJson(record);
    if (discarded)
        entry.insert(QLatin1String("discarded"), true);
    QJsonArray files;
    bool matched = false;
    for (const QJsonValue &value : old) {
        if (value.toObject().value(QLatin1String("id")).toString() == record.id) {
            if (!remove && !matched)
                files.append(entry);
            matched = true;
        } else {
            files.append(value);
        }
    }
    if (!matched && !remove)
        files.append(entry);
    if (files != old)
        writeRegistry(files);
}

RecoveryRecord recordFromJson(const QJsonObject &entry)
{
    RecoveryRecord record;
    record.id = entry.value(QLatin1String("id")).toString();
    record.source = entry.value(QLatin1String("source")).toString();
    record.snapshot = entry.value(QLatin1String("snapshot")).toString();
    record.baseline = entry.value(QLatin1String("baseline")).toString();
    return record;
}

QJsonObject recordToJson(const RecoveryRecord &record)
{
    QJsonObject entry;
    entry.insert(QLatin1String("id"), record.id);
    entry.insert(QLatin1String("source"), record.source);
    entry.insert(QLatin1String("snapshot"), record.snapshot);
    entry.insert(QLatin1String("baseline"), record.baseline);
    return entry;
}
