#pragma once

#include <QByteArray>
#include <QJsonObject>
#include <QList>
#include <QSet>
#include <QString>

#include <functional>

// The check every plug-in folder passes before it is installed and before each load: an
// Ed25519 signature over "hashes.json", an exact match between the signed files and the
// folder's, and the SHA-256 of each file. Folders under the plug-ins folder that passed are
// remembered in the validation cache by their files' sizes and times, so an unchanged folder
// is not hashed again; its library is, always, because the cache file is as writable as the
// library it vouches for.

// The relative path in normal form, or empty when it could reach outside the package.
QString normalizePackagePath(const QString &text);
bool isPythonBytecodeCache(const QString &relativePath);

bool collectSignedPaths(const QJsonObject &files, QSet<QString> &paths, QString *error = nullptr);
bool collectPackageFiles(const QString &folder, QSet<QString> &paths, QString *error = nullptr,
                         bool removeBytecode = true);
bool computeMetadataFingerprint(const QString &folder, const QSet<QString> &present,
                                QString &fingerprint, QString *error = nullptr);
bool checkPackageFileSet(const QString &folder, const QJsonObject &files, QString &fingerprint,
                         QString *error = nullptr, bool requireLibrary = true);
bool verifyPluginFileHashes(const QString &folder, const QJsonObject &files, QString &fingerprint,
                            QString *error = nullptr, bool requireLibrary = true);

bool verifyEd25519Signature(const QByteArray &message, const QByteArray &signature,
                            const QByteArray &publicKey);
bool verifyPluginPackageSignature(const QString &folder, QString *error = nullptr,
                                  bool requireLibrary = true);

// The 32-byte public keys a package signature may verify against, in the order they are tried.
QList<QByteArray> trustedPluginSigningKeys();
// Replaces the table until restored; only tests call it, with keys they made themselves.
void replaceTrustedPluginSigningKeysForTests(const QList<QByteArray> &keys);
void restoreTrustedPluginSigningKeys();

// Called with the relative path of every file about to be hashed; only tests install it.
using PluginFileHashObserver = std::function<void(const QString &relativePath)>;
void setPluginFileHashObserverForTests(PluginFileHashObserver observer);

bool isInsidePluginsFolder(const QString &folder);
bool lookupValidationCache(const QString &folder, const QString &hashesDigest,
                           const QString &signature, QString &fingerprint);
void storeValidationCache(const QString &folder, const QString &hashesDigest,
                          const QString &signature, const QString &fingerprint);
void removeValidationCacheEntry(const QString &folder);
void writeValidationCache(QJsonObject root);

// Empty when the manifest reads and the library declares the plug-in interface and fits this
// program; otherwise why not. The library is not loaded.
QString checkPluginManifestAndLibrary(const QString &folder);

// The folder of an extracted package that holds "manifest.json".
bool findPackageRoot(const QString &extractedFolder, QString &root, QString *error = nullptr);
