/*
 * Builds a signed plug-in package from files held in memory. Contents are gathered by path, then
 * write stores them, lists their digests in "hashes.json" and signs the bytes of that list. The
 * chosen mutation is applied at the step it concerns, so the rest of the package stays consistent.
 * writeArchive runs write into a folder of its own and packs the result. Errors go through an
 * optional string, and a key pair that could not be made is returned empty.
 */
#include "signedpackagebuilder.h"

#include "core/ziputils.h"
#include "plugins/pluginfolders.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>
#include <QStringList>

#include <sodium.h>

#include <utility>

namespace {

void fail(QString *error, const QString &message)
{
    if (error)
        *error = message;
}

// Creates the parent folders first, since paths such as "data/values.txt" lie deeper than the
// root. QSaveFile puts the new content in place at commit, so a failed write leaves an earlier
// file as it was; a short write counts as failure.
bool writeBytes(const QString &path, const QByteArray &bytes, QString *error)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit()) {
        fail(error, QStringLiteral("Cannot write %1: %2").arg(path, file.errorString()));
        return false;
    }
    return true;
}

// Shared by plugin(), which adds this file, and by the MissingFile and SymbolicLink cases in
// write, which look for it under the same path.
const QString payloadPath = QStringLiteral("data/values.txt");

// The one table behind mutationName, mutationFromName and mutations. A new Mutation needs a row
// here, or it has no name and is left out of the list.
const QList<std::pair<SignedPackageBuilder::Mutation, QString>> &mutationNames()
{
    using M = SignedPackageBuilder::Mutation;
    static const QList<std::pair<M, QString>> names = {
        { M::None, QStringLiteral("none") },
        { M::UnlistedFile, QStringLiteral("unlisted-file") },
        { M::MissingFile, QStringLiteral("missing-file") },
        { M::ChangedByte, QStringLiteral("changed-byte") },
        { M::SymbolicLink, QStringLiteral("symbolic-link") },
        { M::UpperCaseBytecode, QStringLiteral("upper-case-bytecode") },
        { M::LibraryNotListed, QStringLiteral("library-not-listed") },
        { M::LibraryAbsent, QStringLiteral("library-absent") },
        { M::ShortSignature, QStringLiteral("short-signature") },
        { M::SpacedSignature, QStringLiteral("spaced-signature") },
    };
    return names;
}

} // namespace

SigningKeyPair SigningKeyPair::generate()
{
    SigningKeyPair pair;
    // A negative result is the failure; 1 means the library was already initialised, so repeated
    // calls are fine.
    if (sodium_init() < 0)
        return pair;
    // libsodium writes through bare pointers, so both arrays need their full size before the call.
    pair.publicKey.resize(crypto_sign_PUBLICKEYBYTES);
    pair.secretKey.resize(crypto_sign_SECRETKEYBYTES);
    crypto_sign_keypair(reinterpret_cast<unsigned char *>(pair.publicKey.data()),
                        reinterpret_cast<unsigned char *>(pair.secretKey.data()));
    return pair;
}

SigningKeyPair SigningKeyPair::loadOrGenerate(const QString &path, QString *error)
{
    QFile file(path);
    if (!file.exists()) {
        SigningKeyPair pair = generate();
        // A pair that could not be saved is dropped, as the next run could not load it again.
        return pair.save(path, error) ? pair : SigningKeyPair();
    }
    if (!file.open(QIODevice::ReadOnly)) {
        fail(error, QStringLiteral("Cannot read %1: %2").arg(path, file.errorString()));
        return {};
    }
    SigningKeyPair pair;
    // The 64 bytes take 88 characters in Base64, and save adds a line end, so 1024 bytes leave
    // ample room.
    pair.secretKey = QByteArray::fromBase64(file.read(1024).trimmed());
    // Decoding skips characters that are not Base64 instead of failing, so the length check is
    // what turns away a file with other content.
    if (pair.secretKey.size() != crypto_sign_SECRETKEYBYTES || sodium_init() < 0) {
        fail(error, QStringLiteral("%1 holds no secret key").arg(path));
        return {};
    }
    pair.publicKey.resize(crypto_sign_PUBLICKEYBYTES);
    // A libsodium secret key contains its public key, so the file needs to hold the secret one
    // alone.
    crypto_sign_ed25519_sk_to_pk(
        reinterpret_cast<unsigned char *>(pair.publicKey.data()),
        reinterpret_cast<const unsigned char *>(pair.secretKey.constData()));
    return pair;
}

bool SigningKeyPair::save(const QString &path, QString *error) const
{
    return writeBytes(path, secretKey.toBase64() + '\n', error);
}

SignedPackageBuilder::SignedPackageBuilder(SigningKeyPair key)
    : key(std::move(key))
{ }

SignedPackageBuilder SignedPackageBuilder::plugin(const SigningKeyPair &key, const QString &id,
                                                  const QByteArray &library)
{
    SignedPackageBuilder builder(key);
    builder.addFile(
        QStringLiteral("manifest.json"),
        QJsonDocument(QJsonObject { { QStringLiteral("plugin_id"), id },
                                    { QStringLiteral("version"), QStringLiteral("1.0") } })
            .toJson());
    builder.addFile(pluginLibraryRelativePath(), library);
    builder.addFile(payloadPath, QByteArrayLiteral("1,2,3\n"));
    return builder;
}

void SignedPackageBuilder::addFile(const QString &relativePath, const QByteArray &bytes)
{
    // A second file under the same path replaces the first.
    files.insert(relativePath, bytes);
}

// The secret key must have its full 64 bytes, as libsodium is given no length for it; write checks
// this before it calls here.
QByteArray SignedPackageBuilder::sign(const QByteArray &bytes, const SigningKeyPair &key)
{
    QByteArray signature(crypto_sign_BYTES, Qt::Uninitialized);
    crypto_sign_detached(reinterpret_cast<unsigned char *>(signature.data()), nullptr,
                         reinterpret_cast<const unsigned char *>(bytes.constData()),
                         static_cast<unsigned long long>(bytes.size()),
                         reinterpret_cast<const unsigned char *>(key.secretKey.constData()));
    return signature;
}

// Files already in the folder and not part of the package stay there, so a caller who needs an
// exact package starts with an empty folder.
bool SignedPackageBuilder::write(const QString &folder, QString *error) const
{
    if (key.secretKey.size() != crypto_sign_SECRETKEYBYTES) {
        fail(error, QStringLiteral("No signing key"));
        return false;
    }
    const QDir root(folder);
    const QString library = pluginLibraryRelativePath();
    QJsonObject listed;
    for (auto it = files.begin(); it != files.end(); ++it) {
        const bool isLibrary = it.key() == library;
        // Leaves before both the listing and the writing; LibraryNotListed below skips the listing
        // alone.
        if (isLibrary && mutation_ == Mutation::LibraryAbsent)
            continue;
        if (!(isLibrary && mutation_ == Mutation::LibraryNotListed)) {
            // The digest is taken from the bytes as added, before ChangedByte alters them, so the
            // list and the written file disagree.
            const QString digest = sha256Hex(it.value());
            listed.insert(it.key(), upperCaseDigests ? digest.toUpper() : digest);
        }
        // Placed after the listing, so the entry stays in "hashes.json" while its file is absent.
        if (mutation_ == Mutation::MissingFile && it.key() == payloadPath)
            continue;
        // A copy is changed, so the builder keeps its files and can write again with another
        // mutation.
        QByteArray bytes = it.value();
        // Flipping the lowest bit keeps the length: "library" becomes "mibrary". An empty library
        // has no byte to flip and is written as it is.
        if (mutation_ == Mutation::ChangedByte && isLibrary && !bytes.isEmpty())
            bytes[0] = char(bytes[0] ^ 0x01);
        if (!writeBytes(root.filePath(it.key()), bytes, error))
            return false;
    }
    // Serialised once, because the signature covers these exact bytes; other spacing or order in
    // the file would no longer match it.
    const QByteArray hashes
        = QJsonDocument(QJsonObject { { QStringLiteral("files"), listed } }).toJson();
    if (!writeBytes(root.filePath(QStringLiteral("hashes.json")), hashes, error))
        return false;

    QByteArray signature = sign(hashes, key);
    // 63 bytes still encode to valid Base64, 84 characters, so the length of the decoded signature
    // is what gives it away.
    if (mutation_ == Mutation::ShortSignature)
        signature.chop(1);
    QString text = QString::fromLatin1(signature.toBase64());
    // The 88 characters are cut into 20, 20 and 48. Removing the white space gives the same
    // signature back.
    if (mutation_ == Mutation::SpacedSignature)
        text = QStringLiteral("  ") + text.left(20) + u'\n' + text.mid(20, 20)
            + QStringLiteral("\r\n") + text.mid(40) + QStringLiteral(" \n");
    const QByteArray signatureJson
        = QJsonDocument(QJsonObject { { QStringLiteral("signature"), text } }).toJson();
    if (!writeBytes(root.filePath(QStringLiteral("signature.json")), signatureJson, error))
        return false;

    // These additions come after the list is written and signed, so none of them appears in it.
    // The other mutations have already been applied above.
    switch (mutation_) {
    case Mutation::UnlistedFile:
        return writeBytes(root.filePath(QStringLiteral("data/extra.txt")), "extra", error);
    case Mutation::UpperCaseBytecode:
        return writeBytes(root.filePath(QStringLiteral("python/cache.PYC")), "bytecode", error);
    case Mutation::SymbolicLink:
        if (!QFile::link(root.filePath(payloadPath), root.filePath(QStringLiteral("data/link")))) {
            fail(error, QStringLiteral("Cannot make a symbolic link in %1").arg(folder));
            return false;
        }
        return true;
    default:
        return true;
    }
}

bool SignedPackageBuilder::writeArchive(const QString &archivePath, QString *error) const
{
    const QString folder = archivePath + QStringLiteral(".files");
    // Leftovers of an earlier run would be packed too, as files the list does not name.
    QDir(folder).removeRecursively();
    if (!write(folder, error))
        return false;
    QStringList entries;
    // Hidden files are asked for by name, since a directory listing leaves them out by default.
    QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext())
        entries << it.next();
    const bool packed = ZipUtils::createArchive(archivePath, entries, folder, error);
    QDir(folder).removeRecursively();
    return packed;
}

QString SignedPackageBuilder::mutationName(Mutation mutation)
{
    for (const auto &[value, name] : mutationNames()) {
        if (value == mutation)
            return name;
    }
    // Reached for a value without a row in the table.
    return QString();
}

// The name must match exactly, case included; on false the mutation argument is left untouched.
bool SignedPackageBuilder::mutationFromName(const QString &name, Mutation &mutation)
{
    for (const auto &[value, text] : mutationNames()) {
        if (text == name) {
            mutation = value;
            return true;
        }
    }
    return false;
}

// Follows the order of the table, so None comes first and a loop over the list also meets the
// package without a fault.
QList<SignedPackageBuilder::Mutation> SignedPackageBuilder::mutations()
{
    QList<Mutation> values;
    for (const auto &entry : mutationNames())
        values << entry.first;
    return values;
}
