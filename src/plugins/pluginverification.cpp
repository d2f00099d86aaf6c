/*
 * Decides whether a plug-in folder holds the files that a trusted key signed. The signature covers
 * the bytes of hashes.json, which lists paths with their SHA-256 digests, so the signature is
 * checked first, then the set of files on disk against the list, then the digests. Success is
 * remembered in a JSON cache for folders inside the plug-ins folder; a later check then compares
 * file metadata and reads only the libraries again. The check of manifest and interface and the
 * search for a package root are separate steps that do not look at signatures.
 */
#include "plugins/pluginverification.h"

#include "core/filedigest.h"
#include "core/sha256.h"
#include "core/utilities_appinfo.h"
#include "core/utilities_folders.h"
#include "plugins/plugincompatibility.h"
#include "plugins/pluginfolders.h"

#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonValue>
#include <QLibrary>
#include <QPluginLoader>
#include <QSaveFile>

#include <sodium.h>

#include <algorithm>
#include <optional>
#include <vector>

namespace {

// Taken from libsodium: an Ed25519 signature has 64 bytes and a public key 32.
constexpr qsizetype signatureBytes = crypto_sign_BYTES;
constexpr qsizetype publicKeyBytes = crypto_sign_PUBLICKEYBYTES;

// Unset means that the built-in key counts. A list that is set but empty is something else: then
// no key is trusted at all.
std::optional<QList<QByteArray>> &replacedKeys()
{
    static std::optional<QList<QByteArray>> keys;
    return keys;
}

PluginFileHashObserver &hashObserver()
{
    static PluginFileHashObserver observer;
    return observer;
}

// The error pointer may be null throughout, for callers that want only the yes or no.
void fail(QString *error, const QString &message)
{
    if (error)
        *error = message;
}

// Resolves "." and ".." in the text and leaves symbolic links as they are. The cache stores and
// compares paths in this form.
QString cleanAbsolutePath(const QString &folder)
{
    return QDir::cleanPath(QFileInfo(folder).absoluteFilePath());
}

// A digest gives every folder a key of the same plain form; the readable path is kept inside the
// entry and compared on lookup.
QString cacheKey(const QString &cleanFolder)
{
    return sha256Hex(cleanFolder.toUtf8());
}

// Neither file can be in the signed list: hashes.json cannot hold its own digest, and
// signature.json is made from hashes.json. Both are therefore left out of the comparison of file
// sets.
bool isMetadataFile(const QString &relativePath)
{
    return relativePath == QLatin1String("hashes.json")
        || relativePath == QLatin1String("signature.json");
}

// The files whose bytes are checked even when the cache vouches for the folder: whatever the
// program may load as code.
bool isLibraryPath(const QString &relativePath)
{
    // isLibrary() judges by the file name alone, by the suffixes of the running platform, so no
    // file is opened here.
    return relativePath == pluginLibraryRelativePath()
        || QLibrary::isLibrary(QFileInfo(relativePath).fileName());
}

bool hashMatches(const QString &folder, const QString &relativePath, const QJsonValue &expected,
                 QString *error)
{
    // Called before the file is opened, so the observer also hears of files that then fail.
    if (hashObserver())
        hashObserver()(relativePath);
    QByteArray digest;
    if (!fileSha256Digest(QDir(folder).filePath(relativePath), digest)) {
        fail(error,
             PluginManagerText::tr("Cannot open file for hash verification: ") + relativePath);
        return false;
    }
    // The computed digest is lower-case hex, so the listed one is trimmed and lowered to match. A
    // value that is not a string reads as empty and fails.
    if (QString::fromLatin1(digest.toHex()) != expected.toString().trimmed().toLower()) {
        fail(error, PluginManagerText::tr("Hash mismatch for: ") + relativePath);
        return false;
    }
    return true;
}

// The signed paths in "files" that the hash step reads, each with its expected digest.
std::vector<std::pair<QString, QJsonValue>> hashedEntries(const QJsonObject &files)
{
    std::vector<std::pair<QString, QJsonValue>> entries;
    for (auto it = files.begin(); it != files.end(); ++it) {
        // The callers run checkPackageFileSet() first, which has refused every key that is not a
        // proper path, so the normalized path is not empty here.
        const QString path = normalizePackagePath(it.key());
        if (!isPythonBytecodeCache(path))
            entries.emplace_back(path, it.value());
    }
    return entries;
}

} // namespace

// Returns the path in its one accepted form, or an empty string if it could lead out of the
// package. "a//b" becomes "a/b", while "/x", "C:/x" and "a/../../b" give an empty string.
QString normalizePackagePath(const QString &text)
{
    QString path = text.trimmed();
    // Done before the tests, so that a path written with backslashes is judged by the same rules.
    path.replace(u'\\', u'/');
    if (path.isEmpty() || path.startsWith(u'/') || path.contains(u':'))
        return QString();
    path = QDir::cleanPath(path);
    // Cleaning resolves every inner "..", so what is left of them stands at the front and points
    // above the package: "a/../../b" is "../b" by now.
    if (path.isEmpty() || path == QLatin1String(".") || path == QLatin1String("..")
        || path.startsWith(QLatin1String("../")) || path.contains(QLatin1String("/../")))
        return QString();
    return path;
}

// Python writes these files itself when modules are imported, so their presence and bytes change
// without the package changing. Both sides of the comparison leave them out, but only below
// "python/"; elsewhere such a file counts like any other.
bool isPythonBytecodeCache(const QString &relativePath)
{
    return relativePath.startsWith(QLatin1String("python/"))
        && (relativePath.endsWith(QLatin1String(".pyc"), Qt::CaseInsensitive)
            || relativePath.endsWith(QLatin1String(".pyo"), Qt::CaseInsensitive));
}

// Fills the set with the signed paths except bytecode. On failure the set may be partly filled and
// is not to be used.
bool collectSignedPaths(const QJsonObject &files, QSet<QString> &paths, QString *error)
{
    paths.clear();
    for (auto it = files.begin(); it != files.end(); ++it) {
        const QString key = it.key();
        const QString path = normalizePackagePath(key);
        // A key has to be in normalized form already. Otherwise "a/b" and "a//b" could list one
        // file twice with different digests.
        if (path.isEmpty() || path != key || isMetadataFile(path)) {
            fail(error, PluginManagerText::tr("Unsafe path in hashes.json: ") + key);
            return false;
        }
        if (!isPythonBytecodeCache(path))
            paths.insert(path);
    }
    return true;
}

// Gathers the relative paths of the files on disk, without metadata files and bytecode. With
// removeBytecode the bytecode files are deleted during the walk, and those already gone stay gone
// if a later entry fails.
bool collectPackageFiles(const QString &folder, QSet<QString> &paths, QString *error,
                         bool removeBytecode)
{
    paths.clear();
    const QDir root(folder);
    // Hidden and system entries are included so that nothing in the folder escapes the comparison.
    // Linked folders are not entered, but the link itself is listed and refused below.
    QDirIterator it(folder, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        it.next();
        const QFileInfo info = it.fileInfo();
        const QString relative = root.relativeFilePath(info.absoluteFilePath());
        // Has to come before isDir(), which follows links and would let a link to a folder pass as
        // a plain folder.
        if (info.isSymLink()) {
            fail(error,
                 PluginManagerText::tr("Symbolic links are not allowed in plugin packages: ")
                     + relative);
            return false;
        }
        if (info.isDir())
            continue;
        // Catches what is neither folder nor regular file, such as a socket or a device.
        if (!info.isFile()) {
            fail(error,
                 PluginManagerText::tr("Unsupported filesystem entry in plugin package: ")
                     + relative);
            return false;
        }
        // A name that only becomes a path on cleaning (a backslash is a plain character here)
        // would let a file stand for a signed one it is not.
        const QString path = normalizePackagePath(relative);
        if (path.isEmpty() || path != relative) {
            fail(error,
                 PluginManagerText::tr("Unsafe file path in plugin package: ")
                     + info.absoluteFilePath());
            return false;
        }
        if (isPythonBytecodeCache(path)) {
            if (removeBytecode && !QFile::remove(info.absoluteFilePath())) {
                fail(error,
                     PluginManagerText::tr("Failed to remove Python bytecode cache file: ") + path);
                return false;
            }
            continue;
        }
        if (!isMetadataFile(path))
            paths.insert(path);
    }
    return true;
}

// Condenses path, size and times of the files into one digest without reading their contents. That
// makes it cheap, but it only tells whether the files look unchanged since the digests were last
// checked.
bool computeMetadataFingerprint(const QString &folder, const QSet<QString> &present,
                                QString &fingerprint, QString *error)
{
    QStringList paths(present.begin(), present.end());
    // QSet has no fixed order, so without sorting the same folder could give a different
    // fingerprint on the next run.
    std::sort(paths.begin(), paths.end());
    const QDir root(folder);
    Sha256 hash;
    for (const QString &path : std::as_const(paths)) {
        const QFileInfo info(root.filePath(path));
        if (info.isSymLink() || !info.isFile()) {
            fail(error, PluginManagerText::tr("Signed file missing from plugin package: ") + path);
            return false;
        }
        QByteArray record = path.toUtf8();
        // The zero bytes keep neighbouring fields apart. Without them a file "a1" of size 2 and a
        // file "a" of size 12 would both start with "a12".
        record += '\0';
        record += QByteArray::number(info.size());
        record += '\0';
        record += QByteArray::number(info.lastModified().toMSecsSinceEpoch());
        record += '\0';
        // The change time is included because a program can set the modification time back after
        // an edit, while a file system that records the change time updates it by itself.
        record += QByteArray::number(
            info.fileTime(QFileDevice::FileMetadataChangeTime).toMSecsSinceEpoch());
        record += '\0';
        record += '\n';
        hash.addData(record);
    }
    fingerprint = QString::fromLatin1(hash.result().toHex());
    return true;
}

// Requires the signed and the present files to be the same set, whichever side has the extra one.
// The fingerprint is computed last, so it is only filled for a folder whose set is right; no
// digest is compared here.
bool checkPackageFileSet(const QString &folder, const QJsonObject &files, QString &fingerprint,
                         QString *error, bool requireLibrary)
{
    QSet<QString> signedPaths;
    QSet<QString> present;
    if (!collectSignedPaths(files, signedPaths, error)
        || !collectPackageFiles(folder, present, error))
        return false;
    for (const QString &path : std::as_const(signedPaths)) {
        if (!present.contains(path)) {
            fail(error, PluginManagerText::tr("Signed file missing from plugin package: ") + path);
            return false;
        }
    }
    for (const QString &path : std::as_const(present)) {
        if (!signedPaths.contains(path)) {
            fail(error, PluginManagerText::tr("Unsigned file present in plugin package: ") + path);
            return false;
        }
    }
    // Checking the signed set is enough, as both sets are equal at this point.
    if (requireLibrary && !signedPaths.contains(pluginLibraryRelativePath())) {
        fail(error,
             PluginManagerText::tr("Expected plugin library is not signed: ")
                 + pluginLibraryRelativePath());
        return false;
    }
    return computeMetadataFingerprint(folder, present, fingerprint, error);
}

bool verifyPluginFileHashes(const QString &folder, const QJsonObject &files, QString &fingerprint,
                            QString *error, bool requireLibrary)
{
    // The fingerprint is taken before the contents are read. A file changed in between then has
    // other metadata than the fingerprint says, and the next check reads everything again instead
    // of relying on the cache.
    if (!checkPackageFileSet(folder, files, fingerprint, error, requireLibrary))
        return false;
    for (const auto &[path, expected] : hashedEntries(files)) {
        if (!hashMatches(folder, path, expected, error))
            return false;
    }
    return true;
}

bool verifyEd25519Signature(const QByteArray &message, const QByteArray &signature,
                            const QByteArray &publicKey)
{
    // libsodium takes bare pointers and reads a fixed number of bytes from the signature and the
    // key, so a shorter array would be read past its end.
    if (signature.size() != signatureBytes || publicKey.size() != publicKeyBytes)
        return false;
    // Returns 1 when the library is initialised already, so only a negative value is a failure and
    // repeated calls are fine.
    if (sodium_init() < 0)
        return false;
    return crypto_sign_verify_detached(
               reinterpret_cast<const unsigned char *>(signature.constData()),
               reinterpret_cast<const unsigned char *>(message.constData()),
               static_cast<unsigned long long>(message.size()),
               reinterpret_cast<const unsigned char *>(publicKey.constData()))
        == 0;
}

// The steps go from cheap to costly, and nothing in hashes.json is interpreted before its
// signature holds. The result is true only after the file set and the digests agreed, or after the
// shorter check that a cache hit allows.
bool verifyPluginPackageSignature(const QString &folder, QString *error, bool requireLibrary)
{
    // Checked before anything is read or cleaned, since all of it would happen at the target.
    if (QFileInfo(QDir::cleanPath(folder)).isSymLink()) {
        fail(error,
             PluginManagerText::tr("Symbolic links are not allowed in plugin packages: ") + folder);
        return false;
    }
    const QDir root(folder);
    QByteArray signatureJson;
    if (!readPluginMetadataFile(root.filePath(QStringLiteral("signature.json")), signatureJson)) {
        fail(error, PluginManagerText::tr("Missing signature.json."));
        return false;
    }
    const QJsonDocument signatureDocument = QJsonDocument::fromJson(signatureJson);
    if (!signatureDocument.isObject()) {
        fail(error, PluginManagerText::tr("Invalid signature.json."));
        return false;
    }
    const QString signature
        = signatureDocument.object().value(QLatin1String("signature")).toString().trimmed();
    if (signature.isEmpty()) {
        fail(error, PluginManagerText::tr("Missing signature field in signature.json."));
        removeValidationCacheEntry(folder);
        return false;
    }
    QByteArray hashesJson;
    if (!readPluginMetadataFile(root.filePath(QStringLiteral("hashes.json")), hashesJson)) {
        fail(error, PluginManagerText::tr("Missing hashes.json."));
        return false;
    }
    // Ties the cache entry to this very list: any change to hashes.json gives another digest and
    // so a miss.
    const QString hashesDigest = sha256Hex(hashesJson);

    // Drops the cache entry along with reporting the failure, so a folder that failed gets the
    // full check next time. Returns false so that callers can return the call itself.
    auto failAndForget = [&](const QString &message) {
        fail(error, message);
        removeValidationCacheEntry(folder);
        return false;
    };

    // The decoded length is not checked here; verifyEd25519Signature() refuses any other than the
    // expected one.
    const QByteArray signatureBytes = QByteArray::fromBase64(signature.toLatin1());
    const QList<QByteArray> keys = trustedPluginSigningKeys();
    // One matching key is enough. With an empty key list any_of() is false, so every package is
    // refused.
    const bool signedByTrustedKey
        = std::any_of(keys.begin(), keys.end(), [&](const QByteArray &key) {
              return verifyEd25519Signature(hashesJson, signatureBytes, key);
          });
    if (!signedByTrustedKey)
        return failAndForget(PluginManagerText::tr("Ed25519 signature verification failed."));

    const QJsonDocument hashesDocument = QJsonDocument::fromJson(hashesJson);
    if (!hashesDocument.isObject())
        return failAndForget(PluginManagerText::tr("Invalid hashes.json."));
    const QJsonObject files = hashesDocument.object().value(QLatin1String("files")).toObject();
    // A "files" value that is missing or no object also arrives here as an empty one.
    if (files.isEmpty())
        return failAndForget(PluginManagerText::tr("No files listed in hashes.json."));

    QString cachedFingerprint;
    // The signature has been verified by now even on a cache hit. What the cache saves is reading
    // the files that are not libraries.
    if (lookupValidationCache(folder, hashesDigest, signature, cachedFingerprint)) {
        QString fingerprint;
        QString message;
        if (!checkPackageFileSet(folder, files, fingerprint, &message, requireLibrary))
            return failAndForget(message);
        // A different fingerprint is no failure in itself: copying a folder changes its times, for
        // example. The code then goes on to the full check below, which decides by content.
        if (fingerprint == cachedFingerprint) {
            for (const auto &[path, expected] : hashedEntries(files)) {
                if (isLibraryPath(path) && !hashMatches(folder, path, expected, &message))
                    return failAndForget(message);
            }
            return true;
        }
    }

    QString fingerprint;
    QString message;
    if (!verifyPluginFileHashes(folder, files, fingerprint, &message, requireLibrary))
        return failAndForget(message);
    // Reached only after every digest was compared, so an entry stands for a full check and never
    // for a shortened one.
    storeValidationCache(folder, hashesDigest, signature, fingerprint);
    return true;
}

// A replaced list takes precedence. Otherwise the key comes from a build-time macro in Base64, and
// one that does not decode to the right length gives an empty list, with which no signature
// passes.
QList<QByteArray> trustedPluginSigningKeys()
{
    if (replacedKeys())
        return *replacedKeys();
    const QByteArray key = QByteArray::fromBase64(QByteArrayLiteral(ZBRX_PLUGIN_SIGNING_KEY));
    if (key.size() != publicKeyBytes)
        return {};
    return { key };
}

void replaceTrustedPluginSigningKeysForTests(const QList<QByteArray> &keys)
{
    replacedKeys() = keys;
}

void restoreTrustedPluginSigningKeys()
{
    replacedKeys().reset();
}

void setPluginFileHashObserverForTests(PluginFileHashObserver observer)
{
    hashObserver() = std::move(observer);
}

// Compares the cleaned paths as text, ignoring case; the plug-ins folder itself counts as inside.
// The added "/" keeps a neighbour such as "plugins-old" from matching "plugins".
bool isInsidePluginsFolder(const QString &folder)
{
    const QString path = cleanAbsolutePath(folder);
    const QString plugins = cleanAbsolutePath(Utilities::pluginsLocation());
    return path.compare(plugins, Qt::CaseInsensitive) == 0
        || path.startsWith(plugins + u'/', Qt::CaseInsensitive);
}

// Finds an entry only if folder, hash list and signature text are all the same as when it was
// stored. The fingerprint is handed back for the caller to compare and stays untouched on a miss.
bool lookupValidationCache(const QString &folder, const QString &hashesDigest,
                           const QString &signature, QString &fingerprint)
{
    if (!isInsidePluginsFolder(folder))
        return false;
    const QString clean = cleanAbsolutePath(folder);
    const QJsonObject entry = loadPluginValidationCache()
                                  .value(QLatin1String("entries"))
                                  .toObject()
                                  .value(cacheKey(clean))
                                  .toObject();
    // Missing levels of the JSON read as empty objects, so an absent or empty cache ends here with
    // an empty string, which counts as a miss.
    const QString stored = entry.value(QLatin1String("metadata_fingerprint")).toString();
    if (entry.value(QLatin1String("plugin_dir")).toString() != clean
        || entry.value(QLatin1String("hashes_sha256")).toString() != hashesDigest
        || entry.value(QLatin1String("signature")).toString() != signature || stored.isEmpty())
        return false;
    fingerprint = stored;
    return true;
}

void storeValidationCache(const QString &folder, const QString &hashesDigest,
                          const QString &signature, const QString &fingerprint)
{
    if (fingerprint.isEmpty() || !isInsidePluginsFolder(folder))
        return;
    const QString clean = cleanAbsolutePath(folder);
    // The whole cache is read, changed in one entry and written back, so the entries of other
    // folders survive.
    QJsonObject root = loadPluginValidationCache();
    QJsonObject entries = root.value(QLatin1String("entries")).toObject();
    entries.insert(cacheKey(clean),
                   QJsonObject {
                       { QStringLiteral("plugin_dir"), clean },
                       { QStringLiteral("hashes_sha256"), hashesDigest },
                       { QStringLiteral("signature"), signature },
                       { QStringLiteral("metadata_fingerprint"), fingerprint },
                       { QStringLiteral("validated_at"),
                         QDateTime::currentDateTimeUtc().toString(Qt::ISODate) },
                   });
    root.insert(QStringLiteral("entries"), entries);
    writeValidationCache(root);
}

// Acts only on folders inside the plug-ins folder, as storing does, so a failed check of a package
// elsewhere leaves the cache file alone.
void removeValidationCacheEntry(const QString &folder)
{
    if (!isInsidePluginsFolder(folder))
        return;
    QJsonObject root = loadPluginValidationCache();
    QJsonObject entries = root.value(QLatin1String("entries")).toObject();
    entries.remove(cacheKey(cleanAbsolutePath(folder)));
    root.insert(QStringLiteral("entries"), entries);
    writeValidationCache(root);
}

// Takes the object by value, so the version is added to a copy and not to the caller's object.
void writeValidationCache(QJsonObject root)
{
    root.insert(QStringLiteral("version"), 1);
    const QString path = pluginValidationCachePath();
    QDir().mkpath(QFileInfo(path).absolutePath());
    // A cache that could not be written only costs a full check next time.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return;
    file.write(QJsonDocument(root).toJson(QJsonDocument::Compact));
    file.commit();
}

// Returns the text of the first problem found. The manifest is read first, then the metadata in
// the library, and both go to checkPluginCompatibility() with the program's version.
QString checkPluginManifestAndLibrary(const QString &folder)
{
    const QDir root(folder);
    QJsonObject manifest;
    if (!readPluginJsonObject(root.filePath(QStringLiteral("manifest.json")), manifest))
        return PluginManagerText::tr("Invalid plugin manifest.");
    // metaData() reads the JSON embedded in the library without running the plug-in's code. A
    // library that is missing or no Qt plug-in gives an empty object, which the IID test below
    // refuses.
    const QJsonObject metaData
        = QPluginLoader(root.filePath(pluginLibraryRelativePath())).metaData();
    if (metaData.value(QLatin1String("IID")).toString()
        != QLatin1String("com.zelbrix.PluginInterface"))
        return PluginManagerText::tr("Plugin does not implement the Zelbrix plugin interface.");
    return checkPluginCompatibility(manifest, metaData.value(QLatin1String("MetaData")).toObject(),
                                    Utilities::applicationVersion());
}

// Accepts an archive with the manifest at its top, or one that wraps everything in a single
// folder. On failure root is left as it was.
bool findPackageRoot(const QString &extractedFolder, QString &root, QString *error)
{
    const QDir top(extractedFolder);
    const QString manifest = QStringLiteral("manifest.json");
    if (QFileInfo(top.filePath(manifest)).isFile()) {
        root = top.absolutePath();
        return true;
    }
    const QFileInfoList folders = top.entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot);
    // With two folders the choice would be ambiguous, so that fails even if only one has a
    // manifest. Plain files beside the single folder are not counted. A link is refused because it
    // could lead outside the extracted folder.
    if (folders.size() == 1 && !folders.first().isSymLink()
        && QFileInfo(QDir(folders.first().absoluteFilePath()).filePath(manifest)).isFile()) {
        root = folders.first().absoluteFilePath();
        return true;
    }
    fail(error, PluginManagerText::tr("Missing manifest.json in plugin package root."));
    return false;
}
