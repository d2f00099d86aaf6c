#pragma once

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QString>

// An Ed25519 key pair made at run time; nothing of it is ever stored with the sources.
struct SigningKeyPair
{
    QByteArray publicKey; // 32 bytes
    QByteArray secretKey; // 64 bytes

    static SigningKeyPair generate();
    // A secret key read back from a file that save wrote, or a new pair when there is none.
    static SigningKeyPair loadOrGenerate(const QString &path, QString *error = nullptr);
    bool save(const QString &path, QString *error = nullptr) const;
};

// Writes a plug-in package folder signed with a given key: the files, "hashes.json" listing
// each with its SHA-256 and "signature.json" with the detached signature of "hashes.json" in
// Base64. Each fault a verification must catch is one mutation, applied while writing.
class SignedPackageBuilder
{
public:
    enum class Mutation {
        None,
        UnlistedFile,      // a payload file written but not listed
        MissingFile,       // a listed payload file not written
        ChangedByte,       // one byte of the library changed after hashing
        SymbolicLink,      // a link beside the payload
        UpperCaseBytecode, // "python/cache.PYC", present and unlisted
        LibraryNotListed,  // the library written but left out of the list
        LibraryAbsent,     // the library neither written nor listed
        ShortSignature,    // a signature of 63 bytes
        SpacedSignature,   // blanks around and line breaks inside the Base64 text
    };

    explicit SignedPackageBuilder(SigningKeyPair key);

    // A plug-in with this id, its library (the given bytes) and one payload file.
    static SignedPackageBuilder plugin(const SigningKeyPair &key, const QString &id,
                                       const QByteArray &library = QByteArrayLiteral("library"));

    void addFile(const QString &relativePath, const QByteArray &bytes);
    void setMutation(Mutation mutation) { mutation_ = mutation; }
    // Only for hashes.json: every digest written in upper-case hex.
    void setUpperCaseDigests(bool upper) { upperCaseDigests = upper; }

    bool write(const QString &folder, QString *error = nullptr) const;
    // The same package as a zip archive, through a folder of its own beside the archive.
    bool writeArchive(const QString &archivePath, QString *error = nullptr) const;

    static QString mutationName(Mutation mutation);
    static bool mutationFromName(const QString &name, Mutation &mutation);
    static QList<Mutation> mutations();

    // The detached signature of bytes with the key.
    static QByteArray sign(const QByteArray &bytes, const SigningKeyPair &key);

private:
    SigningKeyPair key;
    QMap<QString, QByteArray> files;
    Mutation mutation_ = Mutation::None;
    bool upperCaseDigests = false;
};
