/*
 * Checks the verification of signed plug-in packages, from the path rules to the program that
 * builds packages. Many tests let SignedPackageBuilder write a package, change something in it,
 * call verifyPluginPackageSignature() and compare the exact error text. The hash observer set in
 * init() appends each hashed path to one list, which the cache tests clear between two checks to
 * tell a full check from a cached one. The tests that expect cache entries put the package under
 * the plug-ins folder, because packages elsewhere get none.
 */
#include "core/utilities_folders.h"
#include "core/ziputils.h"
#include "plugins/pluginfolders.h"
#include "plugins/pluginverification.h"
#include "signedpackagebuilder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/stat.h>

#include <optional>

using Mutation = SignedPackageBuilder::Mutation;
// Lets the nested enum serve as a test data column, which goes through QVariant.
Q_DECLARE_METATYPE(SignedPackageBuilder::Mutation)

// Signed plug-in packages: path rules, the file set, hashes, the signature with keys made at
// run time, the validation cache of installed folders, the package root and the library check.
class TestPluginVerify : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void packagePaths_data();
    void packagePaths();
    void signatureCheck_data();
    void signatureCheck();
    void shippedKeyTable();
    void packageChecks_data();
    void packageChecks();
    void bytecodeCacheIsDeleted();
    void archiveVerifies();
    void cachedFolderHashesOnlyItsLibrary();
    void changedTimeForcesFullCheck();
    void otherCacheVersionReadsAsEmpty_data();
    void otherCacheVersionReadsAsEmpty();
    void changedLibraryFailsDespiteRewrittenEntry();
    void failedCheckDropsEntry();
    void folderOutsidePluginsIsNeverCached();
    void insidePluginsFolder_data();
    void insidePluginsFolder();
    void packageRoot_data();
    void packageRoot();
    void manifestAndLibrary_data();
    void manifestAndLibrary();
    void packageProgram_data();
    void packageProgram();

private:
    // An empty name gives the run root itself.
    QString root(const QString &name = QString()) const;
    // Lies directly under the plug-ins location, so a passed check of this folder leaves a cache
    // entry.
    QString installed() const;
    // Replaces "hashes.json" and signs it again with the test key.
    void resign(const QString &folder, const QByteArray &hashes);
    // Empty when the cache file is absent, has another version or holds no entries.
    QJsonObject cacheEntries() const;

    std::optional<QTemporaryDir> dir;
    SigningKeyPair key;
    // Paths relative to the package, in the order they were hashed since the last clear().
    QStringList hashed;
};

namespace {

// Makes the parent folders first and replaces a file that exists. A failed open leaves only this
// helper, so the calling test goes on to its own checks.
void writeFile(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    QVERIFY2(file.open(QIODevice::WriteOnly), qPrintable(path));
    file.write(bytes);
}

// A missing or unreadable file reads as empty, so the result does not tell it from an empty file.
QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Relative to the package folder, the same form in which error messages and the hash observer name
// the library.
const QString library = pluginLibraryRelativePath();

// Sorts a copy. The tests care which files were hashed, not in which order the package was walked.
QStringList sorted(QStringList list)
{
    list.sort();
    return list;
}

} // namespace

void TestPluginVerify::init()
{
    dir.emplace();
    QVERIFY(dir->isValid());
    qputenv("ZBRX_RUN_ROOT", dir->path().toUtf8());
    key = SigningKeyPair::generate();
    // An Ed25519 public key is 32 raw bytes.
    QCOMPARE(key.publicKey.size(), 32);
    replaceTrustedPluginSigningKeysForTests({ key.publicKey });
    // One test object runs all tests, so the list would otherwise still hold the paths of the
    // previous one.
    hashed.clear();
    setPluginFileHashObserverForTests([this](const QString &path) { hashed << path; });
}

void TestPluginVerify::cleanup()
{
    // The observer captures this object, so it must not outlive the test run.
    setPluginFileHashObserverForTests({});
    restoreTrustedPluginSigningKeys();
    qunsetenv("ZBRX_RUN_ROOT");
    dir.reset();
}

QString TestPluginVerify::root(const QString &name) const
{
    return name.isEmpty() ? dir->path() : dir->path() + u'/' + name;
}

QString TestPluginVerify::installed() const
{
    return Utilities::pluginsLocation() + QStringLiteral("/sample");
}

void TestPluginVerify::resign(const QString &folder, const QByteArray &hashes)
{
    writeFile(folder + QStringLiteral("/hashes.json"), hashes);
    // The signature covers the exact bytes of hashes.json and not its parsed content, so the same
    // array is written and signed.
    const QString signature
        = QString::fromLatin1(SignedPackageBuilder::sign(hashes, key).toBase64());
    writeFile(folder + QStringLiteral("/signature.json"),
              QJsonDocument(QJsonObject { { QStringLiteral("signature"), signature } }).toJson());
}

QJsonObject TestPluginVerify::cacheEntries() const
{
    return loadPluginValidationCache().value(QLatin1String("entries")).toObject();
}

// "normal" is what normalizePackagePath() returns, empty for a path it refuses. "accepted" is
// stricter: a key in hashes.json must already be in normal form, so "./a" normalizes to "a" and is
// still rejected.
void TestPluginVerify::packagePaths_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("normal");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<bool>("bytecode");

    QTest::newRow("plain path") << "data/values.txt"
                                << "data/values.txt" << true << false;
    // The name is reserved only at the top of the package; compare the plain "hashes.json" row
    // below.
    QTest::newRow("nested hashes.json") << "sub/hashes.json"
                                        << "sub/hashes.json" << true << false;
    QTest::newRow("leading dot segment") << "./a"
                                         << "a" << false << false;
    QTest::newRow("doubled slash") << "a//b"
                                   << "a/b" << false << false;
    // A backslash counts as a separator, so this key would name the same file as "a/b".
    QTest::newRow("backslash") << "a\\b"
                               << "a/b" << false << false;
    QTest::newRow("leading space") << " a"
                                   << "a" << false << false;
    QTest::newRow("trailing slash") << "a/"
                                    << "a" << false << false;
    // Stays inside the package once resolved, so it has a normal form, but it is not written in
    // that form.
    QTest::newRow("folded dot dot") << "a/../b"
                                    << "b" << false << false;
    QTest::newRow("climbs out") << "../x"
                                << "" << false << false;
    // One step down and two up ends above the package, which leaves no normal form.
    QTest::newRow("climbs out from inside") << "a/../../x"
                                            << "" << false << false;
    QTest::newRow("dot") << "."
                         << "" << false << false;
    QTest::newRow("absolute") << "/x"
                              << "" << false << false;
    // A colon is refused even on systems where it is an ordinary character in file names.
    QTest::newRow("drive colon") << "C:x"
                                 << "" << false << false;
    // The two files that carry the signing cannot be listed: hashes.json cannot hold its own
    // digest, and signature.json is made after it. Both have a normal form, so a separate rule
    // rejects them.
    QTest::newRow("signature.json") << "signature.json"
                                    << "signature.json" << false << false;
    QTest::newRow("hashes.json") << "hashes.json"
                                 << "hashes.json" << false << false;
    QTest::newRow("bytecode cache") << "python/m/a.pyc"
                                    << "python/m/a.pyc" << true << true;
    // The extension is compared without regard to case, but the folder name is not: "Python/a.pyc"
    // below is an ordinary file.
    QTest::newRow("bytecode cache in capitals") << "python/a.PYO"
                                                << "python/a.PYO" << true << true;
    QTest::newRow("bytecode name outside python") << "lib/a.pyc"
                                                  << "lib/a.pyc" << true << false;
    QTest::newRow("python folder in capitals") << "Python/a.pyc"
                                               << "Python/a.pyc" << true << false;
}

void TestPluginVerify::packagePaths()
{
    QFETCH(QString, key);
    QFETCH(QString, normal);
    QFETCH(bool, accepted);
    QFETCH(bool, bytecode);

    QCOMPARE(normalizePackagePath(key), normal);
    // Tested on the normal form, so refused paths reach it as an empty string and must give false.
    QCOMPARE(isPythonBytecodeCache(normal), bytecode);
    QSet<QString> paths;
    QString error;
    // "00" is far too short for a digest and is accepted, so this step judges paths and leaves the
    // digests to a later one.
    const QJsonObject files { { QStringLiteral("manifest.json"), QStringLiteral("00") },
                              { key, QStringLiteral("00") } };
    QCOMPARE(collectSignedPaths(files, paths, &error), accepted);
    if (accepted) {
        QVERIFY(paths.contains(QStringLiteral("manifest.json")));
        // A bytecode cache key raises no error but is left out of the set, so such a file is
        // neither required nor hashed later on.
        QCOMPARE(paths.contains(key), !bytecode);
    } else {
        // The message quotes the key as it was listed and not its normal form, so the faulty entry
        // can be found in the file.
        QCOMPARE(error, QStringLiteral("Unsafe path in hashes.json: ") + key);
    }
}

void TestPluginVerify::signatureCheck_data()
{
    QTest::addColumn<QByteArray>("message");
    QTest::addColumn<QByteArray>("signature");
    QTest::addColumn<QByteArray>("publicKey");
    QTest::addColumn<bool>("valid");

    // Data functions build their rows ahead of the tests, so these pairs are made here and do not
    // depend on the trusted key.
    const SigningKeyPair pair = SigningKeyPair::generate();
    const SigningKeyPair other = SigningKeyPair::generate();
    const QByteArray message = "{\"files\":{}}";
    const QByteArray signature = SignedPackageBuilder::sign(message, pair);
    QTest::newRow("signed by the key") << message << signature << pair.publicKey << true;
    QTest::newRow("another key") << message << signature << other.publicKey << false;
    // The added blank leaves the JSON with the same meaning, yet the check fails because it works
    // on bytes.
    QTest::newRow("changed message")
        << QByteArray(message + ' ') << signature << pair.publicKey << false;
    // An Ed25519 signature has exactly 64 bytes. The rows with 63 and 65 bytes must return false,
    // and so must the 31-byte key.
    QTest::newRow("signature one byte short")
        << message << signature.left(63) << pair.publicKey << false;
    QTest::newRow("signature one byte long")
        << message << QByteArray(signature + '\0') << pair.publicKey << false;
    QTest::newRow("key one byte short") << message << signature << pair.publicKey.left(31) << false;
    // Only the signature and the key have a fixed length; an empty message is valid input and
    // verifies.
    QTest::newRow("empty message signed")
        << QByteArray() << SignedPackageBuilder::sign(QByteArray(), pair) << pair.publicKey << true;
}

void TestPluginVerify::signatureCheck()
{
    QFETCH(QByteArray, message);
    QFETCH(QByteArray, signature);
    QFETCH(QByteArray, publicKey);
    QFETCH(bool, valid);
    QCOMPARE(verifyEd25519Signature(message, signature, publicKey), valid);
}

void TestPluginVerify::shippedKeyTable()
{
    const QString folder = root(QStringLiteral("package"));
    QVERIFY(SignedPackageBuilder::plugin(key, QStringLiteral("plugin.sample")).write(folder));
    // Puts the built-in keys back after the package was signed with the test key. cleanup() calls
    // this a second time, so it has to bear being repeated.
    restoreTrustedPluginSigningKeys();
    const QList<QByteArray> keys = trustedPluginSigningKeys();
    // Adding a key to the built-in table means changing this count too.
    QCOMPARE(keys.size(), 1);
    QCOMPARE(keys.first().size(), 32);
    // A key made by this run is never one the program trusts by itself.
    QString error;
    QVERIFY(!verifyPluginPackageSignature(folder, &error));
    QCOMPARE(error, QStringLiteral("Ed25519 signature verification failed."));
}

// An empty message means that verification succeeds. "mutation" is applied by the builder while it
// writes; "edit" is matched as text in packageChecks() afterwards, so a misspelt edit would leave
// the package unchanged without any warning.
void TestPluginVerify::packageChecks_data()
{
    QTest::addColumn<Mutation>("mutation");
    QTest::addColumn<QString>("edit");
    QTest::addColumn<bool>("requireLibrary");
    QTest::addColumn<QString>("message");

    const QString ed25519 = QStringLiteral("Ed25519 signature verification failed.");
    QTest::newRow("intact") << Mutation::None << "" << true << "";
    QTest::newRow("unlisted file") << Mutation::UnlistedFile << "" << true
                                   << "Unsigned file present in plugin package: data/extra.txt";
    QTest::newRow("missing file") << Mutation::MissingFile << "" << true
                                  << "Signed file missing from plugin package: data/values.txt";
    QTest::newRow("changed byte") << Mutation::ChangedByte << "" << true
                                  << QStringLiteral("Hash mismatch for: ") + library;
    QTest::newRow("symbolic link")
        << Mutation::SymbolicLink << "" << true
        << "Symbolic links are not allowed in plugin packages: data/link";
    // This file is not listed and still raises no error, because bytecode caches under "python"
    // are deleted and not judged.
    QTest::newRow("upper-case bytecode under python")
        << Mutation::UpperCaseBytecode << "" << true << "";
    // The library is there but has no entry, so it is reported as an unsigned file before the rule
    // about the expected library comes into play.
    QTest::newRow("library not listed")
        << Mutation::LibraryNotListed << "" << true
        << QStringLiteral("Unsigned file present in plugin package: ") + library;
    // File and entry are both gone, so the package agrees with its list and only the demand for a
    // library fails. The next row drops that demand and passes.
    QTest::newRow("library absent")
        << Mutation::LibraryAbsent << "" << true
        << QStringLiteral("Expected plugin library is not signed: ") + library;
    QTest::newRow("dependency package without library")
        << Mutation::LibraryAbsent << "" << false << "";
    QTest::newRow("signature of wrong length") << Mutation::ShortSignature << "" << true << ed25519;
    // White space inside the base64 text does not count, so a wrapped signature is still valid.
    QTest::newRow("signature with blanks and line breaks")
        << Mutation::SpacedSignature << "" << true << "";
    QTest::newRow("signed by an untrusted key") << Mutation::None << "other key" << true << ed25519;
    QTest::newRow("hashes.json changed after signing")
        << Mutation::None << "append to hashes" << true << ed25519;
    QTest::newRow("no signature.json")
        << Mutation::None << "remove signature" << true << "Missing signature.json.";
    QTest::newRow("signature.json not an object")
        << Mutation::None << "signature array" << true << "Invalid signature.json.";
    // A field of nothing but white space is reported as missing and not as a signature of wrong
    // length.
    QTest::newRow("blank signature field") << Mutation::None << "blank signature" << true
                                           << "Missing signature field in signature.json.";
    QTest::newRow("no hashes.json")
        << Mutation::None << "remove hashes" << true << "Missing hashes.json.";
    QTest::newRow("hashes.json not an object")
        << Mutation::None << "hashes array" << true << "Invalid hashes.json.";
    QTest::newRow("no files listed")
        << Mutation::None << "no files" << true << "No files listed in hashes.json.";
    QTest::newRow("key not in normal form, file present")
        << Mutation::None << "doubled slash key" << true
        << "Unsafe path in hashes.json: data//values.txt";
    QTest::newRow("upper-case hex digests") << Mutation::None << "upper-case digests" << true << "";
    QTest::newRow("nested hashes.json listed")
        << Mutation::None << "nested hashes listed" << true << "";
    QTest::newRow("nested hashes.json unlisted")
        << Mutation::None << "nested hashes unlisted" << true
        << "Unsigned file present in plugin package: sub/hashes.json";
    // The entry has no file and its digest is not even hexadecimal. It passes because bytecode
    // cache keys never enter the signed set.
    QTest::newRow("listed bytecode cache absent")
        << Mutation::None << "listed absent bytecode" << true << "";
    QTest::newRow("bytecode name outside python unlisted")
        << Mutation::None << "pyc outside python" << true
        << "Unsigned file present in plugin package: lib/cache.pyc";
    // A pipe is neither file, folder nor link. It has to be refused before hashing, since opening
    // one for reading would wait for a writer.
    QTest::newRow("named pipe") << Mutation::None << "fifo" << true
                                << "Unsupported filesystem entry in plugin package: data/pipe";
    // This message carries the full path, unlike the others, so %1 is filled in with the folder
    // once it is known.
    QTest::newRow("backslash in a file name")
        << Mutation::None << "backslash name" << true
        << "Unsafe file path in plugin package: %1/data\\values.txt";
}

void TestPluginVerify::packageChecks()
{
    QFETCH(Mutation, mutation);
    QFETCH(QString, edit);
    QFETCH(bool, requireLibrary);
    QFETCH(QString, message);

    const QString folder = root(QStringLiteral("package"));
    SignedPackageBuilder builder
        = SignedPackageBuilder::plugin(key, QStringLiteral("plugin.sample"));
    builder.setMutation(mutation);
    // Digest case and extra files must be set before write(), which produces and signs
    // hashes.json.
    builder.setUpperCaseDigests(edit == QLatin1String("upper-case digests"));
    if (edit == QLatin1String("nested hashes listed"))
        builder.addFile(QStringLiteral("sub/hashes.json"), "{}");
    QString error;
    QVERIFY2(builder.write(folder, &error), qPrintable(error));

    // The raw bytes are kept beside the parsed object, because edits that leave hashes.json alone
    // must reuse it byte for byte.
    const QByteArray hashes = readAll(folder + QStringLiteral("/hashes.json"));
    QJsonObject files
        = QJsonDocument::fromJson(hashes).object().value(QLatin1String("files")).toObject();
    const QString values = folder + QStringLiteral("/data/values.txt");
    if (edit == QLatin1String("other key")) {
        // resign() signs with the member key, so it is swapped for a stranger's key during the
        // call and then put back. The trusted table still holds the first key.
        const SigningKeyPair trusted = key;
        key = SigningKeyPair::generate();
        resign(folder, hashes);
        key = trusted;
    } else if (edit == QLatin1String("append to hashes")) {
        writeFile(folder + QStringLiteral("/hashes.json"), hashes + "\n");
    } else if (edit == QLatin1String("remove signature")) {
        QFile::remove(folder + QStringLiteral("/signature.json"));
    } else if (edit == QLatin1String("signature array")) {
        writeFile(folder + QStringLiteral("/signature.json"), "[\"signature\"]");
    } else if (edit == QLatin1String("blank signature")) {
        writeFile(folder + QStringLiteral("/signature.json"), "{\"signature\":\"  \\n \"}");
    } else if (edit == QLatin1String("remove hashes")) {
        QFile::remove(folder + QStringLiteral("/hashes.json"));
    } else if (edit == QLatin1String("hashes array")) {
        // Signed again, so the signature holds and only the structure is at fault.
        resign(folder, "[{\"files\":{}}]");
    } else if (edit == QLatin1String("no files")) {
        resign(folder, "{\"files\":{}}");
    } else if (edit == QLatin1String("doubled slash key")) {
        // take() removes the old entry and hands its digest to the new key, so the file on disk
        // and its digest are both right and only the spelling of the path is wrong.
        files.insert(QStringLiteral("data//values.txt"),
                     files.take(QStringLiteral("data/values.txt")));
        resign(folder, QJsonDocument(QJsonObject { { QStringLiteral("files"), files } }).toJson());
    } else if (edit == QLatin1String("nested hashes unlisted")) {
        writeFile(folder + QStringLiteral("/sub/hashes.json"), "{}");
    } else if (edit == QLatin1String("listed absent bytecode")) {
        files.insert(QStringLiteral("python/mod/cache.pyc"), QStringLiteral("not a digest"));
        resign(folder, QJsonDocument(QJsonObject { { QStringLiteral("files"), files } }).toJson());
    } else if (edit == QLatin1String("pyc outside python")) {
        writeFile(folder + QStringLiteral("/lib/cache.pyc"), "bytecode");
    } else if (edit == QLatin1String("fifo")) {
        QCOMPARE(
            ::mkfifo(QFile::encodeName(folder + QStringLiteral("/data/pipe")).constData(), 0600),
            0);
    } else if (edit == QLatin1String("backslash name")) {
        // On this kind of file system the backslash is part of the name. Read as a separator it
        // would turn into data/values.txt, a listed path, so the file could pass for a signed one.
        QVERIFY(QFile::rename(values, folder + QStringLiteral("/data\\values.txt")));
    }

    // write() used the same string, and an intact row expects it to be empty.
    error.clear();
    QCOMPARE(verifyPluginPackageSignature(folder, &error, requireLibrary), message.isEmpty());
    // arg() is applied only where there is a %1, because Qt warns about a text without a place
    // marker.
    QCOMPARE(error, message.contains(QLatin1String("%1")) ? message.arg(folder) : message);
}

void TestPluginVerify::bytecodeCacheIsDeleted()
{
    const QString folder = root(QStringLiteral("package"));
    SignedPackageBuilder builder
        = SignedPackageBuilder::plugin(key, QStringLiteral("plugin.sample"));
    builder.setMutation(Mutation::UpperCaseBytecode);
    QVERIFY(builder.write(folder));
    // A second cache file, deeper and with the other extension, shows that the whole tree under
    // "python" is covered.
    writeFile(folder + QStringLiteral("/python/deep/other.pyo"), "bytecode");
    // Verifying changes the package: bytecode caches are deleted from disk, as the next two lines
    // show.
    QVERIFY(verifyPluginPackageSignature(folder));
    QVERIFY(!QFileInfo::exists(folder + QStringLiteral("/python/cache.PYC")));
    QVERIFY(!QFileInfo::exists(folder + QStringLiteral("/python/deep/other.pyo")));
    // Only files are deleted; a folder emptied this way stays.
    QVERIFY(QFileInfo(folder + QStringLiteral("/python/deep")).isDir());
}

void TestPluginVerify::archiveVerifies()
{
    const QString archive = root(QStringLiteral("sample.zbrx-plugin"));
    QString error;
    QVERIFY2(SignedPackageBuilder::plugin(key, QStringLiteral("plugin.sample"))
                 .writeArchive(archive, &error),
             qPrintable(error));
    const QString extracted = root(QStringLiteral("extracted"));
    QVERIFY2(ZipUtils::extractArchive(archive, extracted, &error), qPrintable(error));
    QString packageRoot;
    QVERIFY2(findPackageRoot(extracted, packageRoot, &error), qPrintable(error));
    // The manifest lies at the top of the archive, so the root is the extraction folder itself and
    // not one below it.
    QCOMPARE(packageRoot, extracted);
    QVERIFY2(verifyPluginPackageSignature(packageRoot, &error), qPrintable(error));
    // The signature check passed although this library is no plug-in, so what the library contains
    // is judged by this separate step.
    QCOMPARE(checkPluginManifestAndLibrary(packageRoot),
             QStringLiteral("Plugin does not implement the Zelbrix plugin interface."));
}

void TestPluginVerify::cachedFolderHashesOnlyItsLibrary()
{
    const QString folder = installed();
    QVERIFY(SignedPackageBuilder::plugin(key, QStringLiteral("plugin.sample")).write(folder));
    QString error;
    QVERIFY2(verifyPluginPackageSignature(folder, &error), qPrintable(error));
    // A first check hashes each signed file once. hashes.json and signature.json do not appear, as
    // they are not among the listed files.
    QCOMPARE(sorted(hashed), sorted({ library, "data/values.txt", "manifest.json" }));

    // Entries are keyed by the SHA-256 of the cleaned absolute path in UTF-8, so different
    // spellings of one folder share an entry. The path itself is stored in the entry as well.
    const QString clean = QDir::cleanPath(QFileInfo(folder).absoluteFilePath());
    const QJsonObject entry = cacheEntries().value(sha256Hex(clean.toUtf8())).toObject();
    QCOMPARE(entry.value(QLatin1String("plugin_dir")).toString(), clean);
    QCOMPARE(entry.value(QLatin1String("hashes_sha256")).toString(),
             sha256Hex(readAll(folder + QStringLiteral("/hashes.json"))));
    QCOMPARE(entry.value(QLatin1String("signature")).toString(),
             QJsonDocument::fromJson(readAll(folder + QStringLiteral("/signature.json")))
                 .object()
                 .value(QLatin1String("signature"))
                 .toString());
    // The length of a SHA-256 digest in hexadecimal: 32 bytes at two characters each.
    QCOMPARE(entry.value(QLatin1String("metadata_fingerprint")).toString().size(), 64);
    QVERIFY(
        QDateTime::fromString(entry.value(QLatin1String("validated_at")).toString(), Qt::ISODate)
            .isValid());
    // The suffix marks UTC, so the time does not shift with the local time zone.
    QVERIFY(entry.value(QLatin1String("validated_at")).toString().endsWith(u'Z'));

    hashed.clear();
    const QByteArray cacheBefore = readAll(pluginValidationCachePath());
    QVERIFY2(verifyPluginPackageSignature(folder, &error), qPrintable(error));
    // With a matching entry the metadata stands in for the other files, but the library is hashed
    // each time.
    QCOMPARE(hashed, QStringList { library });
    // A hit does not write the cache, so "validated_at" keeps the time of the last full check.
    QCOMPARE(readAll(pluginValidationCachePath()), cacheBefore);
}

void TestPluginVerify::changedTimeForcesFullCheck()
{
    const QString folder = installed();
    QVERIFY(SignedPackageBuilder::plugin(key, QStringLiteral("plugin.sample")).write(folder));
    QVERIFY(verifyPluginPackageSignature(folder));
    const QJsonObject before = cacheEntries();

    QFile payload(folder + QStringLiteral("/data/values.txt"));
    // ReadWrite keeps the contents, where WriteOnly would cut the file to nothing. The file must
    // be open for setFileTime() to work.
    QVERIFY(payload.open(QIODevice::ReadWrite));
    // Only the time changes. A whole hour is a difference that coarse file system timestamps still
    // show.
    QVERIFY(payload.setFileTime(QDateTime::currentDateTimeUtc().addSecs(-3600),
                                QFileDevice::FileModificationTime));
    payload.close();

    hashed.clear();
    QString error;
    QVERIFY2(verifyPluginPackageSignature(folder, &error), qPrintable(error));
    // The fingerprint no longer matches, so all three files are hashed. Their contents are
    // unchanged, so the check passes.
    QCOMPARE(sorted(hashed), sorted({ library, "data/values.txt", "manifest.json" }));
    const QJsonObject after = cacheEntries();
    // The entry is replaced under the same key, not added beside the old one.
    QCOMPARE(after.keys(), before.keys());
    QVERIFY(
        after.value(after.keys().first()).toObject().value(QLatin1String("metadata_fingerprint"))
        != before.value(before.keys().first())
               .toObject()
               .value(QLatin1String("metadata_fingerprint")));
}

// Only the JSON number 1 is accepted as the version: the text "1" is not converted and 1.5 is not
// cut down to 1. The undefined value stands for a cache without the field.
void TestPluginVerify::otherCacheVersionReadsAsEmpty_data()
{
    QTest::addColumn<QJsonValue>("version");

    QTest::newRow("version 2") << QJsonValue(2);
    QTest::newRow("version as text") << QJsonValue(QStringLiteral("1"));
    QTest::newRow("version 1.5") << QJsonValue(1.5);
    QTest::newRow("no version") << QJsonValue(QJsonValue::Undefined);
}

void TestPluginVerify::otherCacheVersionReadsAsEmpty()
{
    QFETCH(QJsonValue, version);
    const QString folder = installed();
    QVERIFY(SignedPackageBuilder::plugin(key, QStringLiteral("plugin.sample")).write(folder));
    QVERIFY(verifyPluginPackageSignature(folder));
    QJsonObject cache = loadPluginValidationCache();
    // Proves that the cache was readable before the edit, so the empty result below is due to the
    // version alone.
    QVERIFY(!cache.isEmpty());
    cache.remove(QStringLiteral("version"));
    if (!version.isUndefined())
        cache.insert(QStringLiteral("version"), version);
    writeFile(pluginValidationCachePath(), QJsonDocument(cache).toJson());
    // The entries are still in the file; the version makes the reader ignore all of them.
    QVERIFY(loadPluginValidationCache().isEmpty());

    hashed.clear();
    QVERIFY(verifyPluginPackageSignature(folder));
    QCOMPARE(hashed.size(), 3);
    // Read directly and not through the loader, so that the stored version itself can be checked.
    const QJsonObject rewritten
        = QJsonDocument::fromJson(readAll(pluginValidationCachePath())).object();
    QCOMPARE(rewritten.value(QLatin1String("version")), QJsonValue(1));
    QCOMPARE(rewritten.value(QLatin1String("entries")).toObject().size(), 1);
}

void TestPluginVerify::changedLibraryFailsDespiteRewrittenEntry()
{
    const QString folder = installed();
    QVERIFY(SignedPackageBuilder::plugin(key, QStringLiteral("plugin.sample")).write(folder));
    QVERIFY(verifyPluginPackageSignature(folder));

    // Whatever can change the library can also vouch for the change in the cache file.
    writeFile(folder + u'/' + library, "librarz");
    // Rebuilds the entry from the changed folder with the same steps that verification uses, so
    // that it matches in every field.
    QSet<QString> present;
    QVERIFY(collectPackageFiles(folder, present));
    QString fingerprint;
    QVERIFY(computeMetadataFingerprint(folder, present, fingerprint));
    const QString signature
        = QJsonDocument::fromJson(readAll(folder + QStringLiteral("/signature.json")))
              .object()
              .value(QLatin1String("signature"))
              .toString()
              .trimmed();
    const QString digest = sha256Hex(readAll(folder + QStringLiteral("/hashes.json")));
    storeValidationCache(folder, digest, signature, fingerprint);
    QString cached;
    // The rewritten entry is a real hit, so the failure below cannot come from a cache miss.
    QVERIFY(lookupValidationCache(folder, digest, signature, cached));
    QCOMPARE(cached, fingerprint);

    hashed.clear();
    QString error;
    QVERIFY(!verifyPluginPackageSignature(folder, &error));
    QCOMPARE(error, QStringLiteral("Hash mismatch for: ") + library);
    // The check took the cached path and stopped at the library; it did not go on to a full check.
    QCOMPARE(hashed, QStringList { library });
    // The failure also drops the entry, so the next check of this folder cannot start from it.
    QVERIFY(!lookupValidationCache(folder, digest, signature, cached));
    QVERIFY(cacheEntries().isEmpty());
}

void TestPluginVerify::failedCheckDropsEntry()
{
    const QString folder = installed();
    QVERIFY(SignedPackageBuilder::plugin(key, QStringLiteral("plugin.sample")).write(folder));
    QVERIFY(verifyPluginPackageSignature(folder));
    QCOMPARE(cacheEntries().size(), 1);
    // A new file changes the set of files that the fingerprint covers, so the old entry no longer
    // helps.
    writeFile(folder + QStringLiteral("/data/extra.txt"), "extra");
    QString error;
    QVERIFY(!verifyPluginPackageSignature(folder, &error));
    QCOMPARE(error, QStringLiteral("Unsigned file present in plugin package: data/extra.txt"));
    QVERIFY(cacheEntries().isEmpty());
    // The cache file stays in place with its version and an empty list; dropping the last entry
    // does not delete it.
    QCOMPARE(QJsonDocument::fromJson(readAll(pluginValidationCachePath()))
                 .object()
                 .value(QLatin1String("version")),
             QJsonValue(1));
}

void TestPluginVerify::folderOutsidePluginsIsNeverCached()
{
    const QString folder = root(QStringLiteral("install-temp/sample"));
    QVERIFY(SignedPackageBuilder::plugin(key, QStringLiteral("plugin.sample")).write(folder));
    QVERIFY(verifyPluginPackageSignature(folder));
    QVERIFY(!QFileInfo::exists(pluginValidationCachePath()));
    hashed.clear();
    QVERIFY(verifyPluginPackageSignature(folder));
    // Without an entry the second check is as complete as the first: library, manifest and values
    // file.
    QCOMPARE(hashed.size(), 3);
    // A direct call stores nothing either, so the limit lies in storeValidationCache() and not in
    // its callers. The short texts are arbitrary.
    storeValidationCache(folder, QStringLiteral("d"), QStringLiteral("s"), QStringLiteral("f"));
    QVERIFY(!QFileInfo::exists(pluginValidationCachePath()));
}

// The test creates none of these folders, so a path does not have to exist to be judged.
void TestPluginVerify::insidePluginsFolder_data()
{
    QTest::addColumn<QString>("relative");
    QTest::addColumn<bool>("inside");

    QTest::newRow("the plug-ins folder") << "data/plugins" << true;
    QTest::newRow("a plug-in folder") << "data/plugins/sample" << true;
    // Letter case is ignored, even where the file system would treat this as another folder.
    QTest::newRow("in other letter case") << "data/PLUGINS/sample" << true;
    // The path is cleaned before the comparison, so the detour through "other" does not matter.
    QTest::newRow("climbing back in") << "data/other/../plugins/sample" << true;
    // A bare comparison of the beginning would match "data/plugins" here; the match has to end at
    // a separator.
    QTest::newRow("a sibling with the same start") << "data/plugins-old/sample" << false;
    QTest::newRow("the data folder") << "data" << false;
}

void TestPluginVerify::insidePluginsFolder()
{
    QFETCH(QString, relative);
    QFETCH(bool, inside);
    QCOMPARE(isInsidePluginsFolder(root(relative)), inside);
}

// "expected" is relative to the extraction folder, "." being that folder itself, and empty means
// that no root is found.
void TestPluginVerify::packageRoot_data()
{
    QTest::addColumn<QStringList>("files");
    QTest::addColumn<QString>("expected");

    // A manifest at the top settles the matter, and the one in "inner" is not considered.
    QTest::newRow("manifest at the top")
        << QStringList { "manifest.json", "inner/manifest.json" } << ".";
    // Loose files beside the folder do not count; the search needs exactly one visible folder.
    QTest::newRow("one folder and a loose file")
        << QStringList { "inner/manifest.json", "README.txt" } << "inner";
    QTest::newRow("hidden folder not counted")
        << QStringList { "inner/manifest.json", ".meta/x" } << "inner";
    // Each folder would do alone, but with two the choice is not clear, so neither is taken.
    QTest::newRow("two folders") << QStringList { "a/manifest.json", "b/manifest.json" } << "";
    QTest::newRow("one folder without manifest") << QStringList { "inner/readme" } << "";
    // The search goes down one level and no further.
    QTest::newRow("manifest two levels down") << QStringList { "a/b/manifest.json" } << "";
}

void TestPluginVerify::packageRoot()
{
    QFETCH(QStringList, files);
    QFETCH(QString, expected);
    const QString extracted = root(QStringLiteral("extracted"));
    for (const QString &file : files)
        writeFile(extracted + u'/' + file, "{}");
    QString packageRoot;
    QString error;
    QCOMPARE(findPackageRoot(extracted, packageRoot, &error), !expected.isEmpty());
    if (expected.isEmpty())
        QCOMPARE(error, QStringLiteral("Missing manifest.json in plugin package root."));
    else
        QCOMPARE(QDir::cleanPath(packageRoot), QDir::cleanPath(extracted + u'/' + expected));
}

// An empty "manifest" means that the one built with the library is copied, "none" means that no
// file is written, and other bytes are written as they stand.
void TestPluginVerify::manifestAndLibrary_data()
{
    QTest::addColumn<QString>("library");
    QTest::addColumn<QByteArray>("manifest");
    QTest::addColumn<QString>("message");

    QTest::newRow("good") << ZBRX_GOOD_PLUGIN << QByteArray() << "";
    QTest::newRow("built for another system")
        << ZBRX_BAD_PLUGIN << QByteArray() << "Plugin was built for a different operating system.";
    QTest::newRow("not a plug-in") << ZBRX_NOT_PLUGIN << QByteArray()
                                   << "Plugin does not implement the Zelbrix plugin interface.";
    QTest::newRow("manifest not an object")
        << ZBRX_GOOD_PLUGIN << QByteArray("[]") << "Invalid plugin manifest.";
    // A missing manifest gives the same message as a malformed one.
    QTest::newRow("no manifest") << ZBRX_GOOD_PLUGIN << QByteArray("none")
                                 << "Invalid plugin manifest.";
    QTest::newRow("manifest asks for a newer program")
        << ZBRX_GOOD_PLUGIN << QByteArray(R"({"min_app_version":"99.0"})")
        << "Requires Zelbrix 99.0 or newer.";
}

void TestPluginVerify::manifestAndLibrary()
{
    QFETCH(QString, library);
    QFETCH(QByteArray, manifest);
    QFETCH(QString, message);
    const QString folder = root(QStringLiteral("plugin"));
    QDir().mkpath(folder + QStringLiteral("/bin"));
    // QFile::copy() neither makes folders nor replaces a file, so "bin" is made first and the
    // folder has to be new.
    QVERIFY(QFile::copy(library, folder + u'/' + pluginLibraryRelativePath()));
    if (manifest.isEmpty())
        QVERIFY(QFile::copy(QFileInfo(library).absolutePath() + QStringLiteral("/../manifest.json"),
                            folder + QStringLiteral("/manifest.json")));
    else if (manifest != "none")
        writeFile(folder + QStringLiteral("/manifest.json"), manifest);
    QCOMPARE(checkPluginManifestAndLibrary(folder), message);
}

// The arguments are added to those that packageProgram() passes in each row.
void TestPluginVerify::packageProgram_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("message");

    QTest::newRow("intact folder") << QStringList {} << "";
    QTest::newRow("intact archive") << QStringList { "--zip" } << "";
    QTest::newRow("changed byte") << QStringList { "--mutation", "changed-byte" }
                                  << QStringLiteral("Hash mismatch for: ") + library;
    QTest::newRow("unlisted file in an archive")
        << QStringList { "--zip", "--mutation", "unlisted-file" }
        << "Unsigned file present in plugin package: data/extra.txt";
}

void TestPluginVerify::packageProgram()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, message);
    const bool zip = arguments.contains(QStringLiteral("--zip"));
    const QString output
        = root(zip ? QStringLiteral("sample.zbrx-plugin") : QStringLiteral("package"));
    const QString keyFile = root(QStringLiteral("signing.key"));

    // Two runs with one key file sign with the same key.
    QString publicKey;
    // The first run finds no key file, as the directory is new; the second finds the one left
    // behind and also has to write over the package of the first.
    for (int run = 0; run < 2; ++run) {
        QProcess program;
        program.start(QStringLiteral(ZBRX_SIGNED_PACKAGE_BINARY),
                      QStringList { output, "--key", keyFile, "--id", "plugin.sample" }
                          + arguments);
        QVERIFY(program.waitForFinished());
        // A mutated package is a normal result for the program, so the exit code is 0 in those
        // rows too.
        QCOMPARE(program.exitCode(), 0);
        const QString printed = QString::fromLatin1(program.readAllStandardOutput()).trimmed();
        // The program prints the public key in base64, which must decode to 32 bytes.
        QCOMPARE(QByteArray::fromBase64(printed.toLatin1()).size(), 32);
        if (run == 1)
            QCOMPARE(printed, publicKey);
        publicKey = printed;
    }
    // The program signs with its own key and not the one from init(), so the trusted table is
    // replaced before verifying.
    replaceTrustedPluginSigningKeysForTests({ QByteArray::fromBase64(publicKey.toLatin1()) });

    QString folder = output;
    QString error;
    if (zip) {
        folder = root(QStringLiteral("extracted"));
        QVERIFY2(ZipUtils::extractArchive(output, folder, &error), qPrintable(error));
    }
    // The extraction folder is verified as it is, without findPackageRoot(), which works because
    // the program puts the package files at the top of the archive.
    QCOMPARE(verifyPluginPackageSignature(folder, &error), message.isEmpty());
    QCOMPARE(error, message);
}

// Verification needs no window system, so a plain core application is enough.
QTEST_GUILESS_MAIN(TestPluginVerify)
#include "tst_plugin_verify.moc"
