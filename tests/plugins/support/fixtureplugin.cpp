/*
 * Reads a built library into memory and lets SignedPackageBuilder sign and write the folder around
 * it.
 */
#include "fixtureplugin.h"

#include <QFile>

bool writeFixturePlugin(const SigningKeyPair &key, const QString &folder, const QString &id,
                        const QString &libraryPath, const QMap<QString, QByteArray> &files,
                        QString *error)
{
    QFile library(libraryPath);
    if (!library.open(QIODevice::ReadOnly)) {
        if (error)
            *error = QStringLiteral("Cannot read %1: %2").arg(libraryPath, library.errorString());
        return false;
    }
    SignedPackageBuilder builder = SignedPackageBuilder::plugin(key, id, library.readAll());
    // Added before write, so they are hashed and signed too. A path the builder already holds,
    // such as "manifest.json", gets the new bytes.
    for (auto it = files.cbegin(); it != files.cend(); ++it)
        builder.addFile(it.key(), it.value());
    return builder.write(folder, error);
}
