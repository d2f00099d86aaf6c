#pragma once

#include "signedpackagebuilder.h"

#include <QByteArray>
#include <QMap>
#include <QString>

// A built test plug-in library laid out as an installed, signed plug-in folder: its bytes at
// the library's place, a manifest with the id and any further files, all signed with the key.
bool writeFixturePlugin(const SigningKeyPair &key, const QString &folder, const QString &id,
                        const QString &libraryPath, const QMap<QString, QByteArray> &files = {},
                        QString *error = nullptr);
