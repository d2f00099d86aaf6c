/*
 * Signed plug-in and dependency packages are built on the fly, packed into archives and installed
 * through a PluginManager, and the result is checked against the return value, the error text, the
 * signals and the files left on disk. QtTest runs init() and cleanup() around each test function
 * and data row, so each works in its own temporary folder and with its own signing key. A test
 * builds its package with pluginPackage() or dependencyPackage(), packs it with archive() and
 * passes the path to a manager from newManager(). Failures and clock readings are injected through
 * global hooks, which have to be set before the install they are meant for and which cleanup()
 * clears again.
 */
#include "core/threadhandoff.h"
#include "core/utilities_folders.h"
#include "core/ziputils.h"
#include "loaderhost.h"
#include "plugins/pluginfileops.h"
#include "plugins/pluginfolders.h"
#include "plugins/pluginmanager.h"
#include "plugins/pluginverification.h"
#include "signedpackagebuilder.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QThread>
#include <QtTest>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <memory>
#include <optional>

// Installing plug-in packages and the shared Python runtime: the package checks, the update of
// a loaded copy that must survive a failed or cancelled copy, progress and cancel, the shared
// Python folder and the file operations underneath.
class TestPluginInstall : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void goodPackageInstalls_data();
    void goodPackageInstalls();
    void refusedPackages_data();
    void refusedPackages();
    void updateReplacesLoadedCopy();
    void failedUpdateKeepsLoadedCopy_data();
    void failedUpdateKeepsLoadedCopy();
    void undeletableOldCopyLeadsToReplacementFolder();
    void copyUnderAnotherFolderNameIsReplaced();
    void failedMoveIntoPlaceKeepsTheOldCopy();
    void progressRisesThroughFixedPoints_data();
    void progressRisesThroughFixedPoints();
    void cancelAtFixedPointKeepsErrorText_data();
    void cancelAtFixedPointKeepsErrorText();
    void changedFinalCopyFailsToLoad();
    void installFromAnotherThread();
    void dependencyPackageReplacesOnlyTheRuntime();
    void pythonPluginMergesWorkerFiles();
    void leftoverStagingFolderIsDeletedAtStart();
    void fileOperationFailures_data();
    void fileOperationFailures();

private:
    // How archive() arranges the package: Flat puts its files at the archive's top, OneFolder puts
    // them below "first", and TwoFolders writes the same package below both "first" and "second",
    // so that no single root can be picked.
    enum class Layout { Flat, OneFolder, TwoFolders };

    SignedPackageBuilder pluginPackage(const QString &library = QStringLiteral(ZBRX_FIXTURE_GOOD),
                                       const QJsonObject &manifest = {}) const;
    SignedPackageBuilder dependencyPackage(const QJsonObject &manifest,
                                           const QMap<QString, QByteArray> &python) const;
    QString archive(const SignedPackageBuilder &builder, Layout layout = Layout::Flat);
    QString refusedPackage(const QString &kind);
    PluginManager *newManager();
    QString pluginsFolder() const { return Utilities::pluginsLocation(); }
    QString target() const;
    QStringList pluginsFolderEntries() const;
    QStringList temporaryEntries() const;
    void installFirstCopy(PluginManager *manager);

    // QtTest uses one object of this class for all tests, so the members outlive a single test.
    // The optional lets init() make a new folder and cleanup() delete it in between.
    std::optional<QTemporaryDir> dir;
    std::optional<LoaderHost> host;
    // Signs the packages and, through init(), is also the one trusted key. It changes with every
    // test, so a package has to be built in the test that installs it.
    SigningKeyPair key;
    // Counts on across tests; it only has to keep the names within one temporary folder apart.
    int archives = 0;
};

namespace {

// The id doubles as the name of the folder the plug-in is installed into, see target(), while
// findLoadedPlugin() is asked for the display name.
const QString goodId = QStringLiteral("plugin.Good");
const QString goodName = QStringLiteral("Good Fixture");
// A file the good package already carries, with the content "1,2,3\n". Tests that add it again
// with other bytes can tell the new copy from the old one.
const QString payload = QStringLiteral("data/values.txt");

// A file that is missing or can't be opened gives the same empty array as an empty file, so a
// comparison proves something only against content that is not empty.
QByteArray fileBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A failed check returns from this function only: QtTest records the failure, but the calling test
// goes on. The result of mkpath() needs no check, since opening the file fails without its folder.
void writeFile(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), bytes.size());
}

// Every file below the folder, hidden ones included, by relative path.
QMap<QString, QByteArray> snapshot(const QString &folder)
{
    // The map is ordered by path, so two snapshots compare equal whatever order the iterator
    // delivers. Empty folders leave no trace in it, and a folder that does not exist gives an
    // empty map.
    QMap<QString, QByteArray> files;
    QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        files.insert(QDir(folder).relativeFilePath(path), fileBytes(path));
    }
    return files;
}

// Used both for writing a manifest into a package and for the expected bytes of the installed one,
// so the two can be compared byte for byte.
QByteArray json(const QJsonObject &object)
{
    return QJsonDocument(object).toJson();
}

bool zipFolder(const QString &folder, const QString &archivePath, QString *error)
{
    QStringList entries;
    QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext())
        entries << it.next();
    // The entries are full paths, and the folder is passed as the base they are stored relative
    // to: a file below files/first has to appear as first/... in the archive.
    return ZipUtils::createArchive(archivePath, entries, folder, error);
}

// Steps a second on every reading, so that every progress report of a range gets through.
ProgressRange::Clock steppingClock()
{
    // The counter is shared, so copies of the returned function go on counting together instead of
    // each starting again. The first reading is 1 s, the next 2 s. It is atomic because a reading
    // need not come from the thread that made the clock.
    auto ticks = std::make_shared<std::atomic<long long>>(0);
    return [ticks] { return std::chrono::nanoseconds(std::chrono::seconds(++*ticks)); };
}

// The values an install has to report exactly, by kind of package. A dependency package has no
// stop at 0.95, as a single copy runs from 0.55 to 0.97; a plug-in with Python files has an extra
// one at 0.75, between its own copy and the merge into the shared folder.
QList<float> fixedPoints(const QString &kind)
{
    if (kind == QLatin1String("dependency"))
        return { 0.0f, 0.30f, 0.35f, 0.55f, 0.97f, 1.0f };
    if (kind == QLatin1String("python"))
        return { 0.0f, 0.30f, 0.35f, 0.55f, 0.75f, 0.95f, 0.97f, 1.0f };
    return { 0.0f, 0.30f, 0.35f, 0.55f, 0.95f, 0.97f, 1.0f };
}

QJsonObject pythonManifest(const QString &id)
{
    return { { QStringLiteral("plugin_id"), id },
             { QStringLiteral("version"), QStringLiteral("1.0") },
             { QStringLiteral("capabilities"), QJsonArray { QStringLiteral("python") } } };
}

} // namespace

void TestPluginInstall::init()
{
    dir.emplace();
    QVERIFY(dir->isValid());
    qputenv("ZBRX_RUN_ROOT", (dir->path() + QStringLiteral("/root")).toUtf8());
    // The extraction folder lands here, where the test can see that it went again.
    QVERIFY(QDir().mkpath(dir->filePath(QStringLiteral("tmp"))));
    qputenv("TMPDIR", dir->filePath(QStringLiteral("tmp")).toUtf8());
    // The new key replaces the whole trusted list, so a signature made with any other key is
    // refused. The "stranger" case of refusedPackage() relies on that.
    key = SigningKeyPair::generate();
    replaceTrustedPluginSigningKeysForTests({ key.publicKey });
}

// Runs after a failed test as well, so a hook set halfway through can't reach the next test. The
// host goes before the folder, because deleting the QTemporaryDir also deletes the files the
// plug-ins were installed to.
void TestPluginInstall::cleanup()
{
    setCopyFileFailureForTests({});
    setRemovePathFailureForTests({});
    setPluginInstallClockForTests({});
    host.reset();
    restoreTrustedPluginSigningKeys();
    qunsetenv("TMPDIR");
    qunsetenv("ZBRX_RUN_ROOT");
    dir.reset();
}

SignedPackageBuilder TestPluginInstall::pluginPackage(const QString &library,
                                                      const QJsonObject &manifest) const
{
    SignedPackageBuilder builder = SignedPackageBuilder::plugin(key, goodId, fileBytes(library));
    // Adding a path the builder already has replaces its content, so a given manifest takes the
    // place of the default one as a whole. It has to name plugin_id itself if the install is to
    // get past that check.
    if (!manifest.isEmpty())
        builder.addFile(QStringLiteral("manifest.json"), json(manifest));
    return builder;
}

SignedPackageBuilder
TestPluginInstall::dependencyPackage(const QJsonObject &manifest,
                                     const QMap<QString, QByteArray> &python) const
{
    SignedPackageBuilder builder(key);
    builder.addFile(QStringLiteral("manifest.json"), json(manifest));
    // The keys are relative to python/. With an empty map the package has no python folder at all,
    // which is what the "dependency without payload" case needs.
    for (auto it = python.cbegin(); it != python.cend(); ++it)
        builder.addFile(QStringLiteral("python/") + it.key(), it.value());
    return builder;
}

QString TestPluginInstall::archive(const SignedPackageBuilder &builder, Layout layout)
{
    // The counter is raised first, so the names run package1, package2 and so on. A test that
    // installs a first copy and then an update needs two archives side by side.
    const QString path = dir->filePath(QStringLiteral("package%1.zbrx-plugin").arg(++archives));
    QString error;
    if (layout == Layout::Flat) {
        // QVERIFY2 expands to a plain return, which does not compile in a function that returns a
        // QString, hence the lambda. After a failure the path is still returned, and the install
        // that follows fails too.
        [&] { QVERIFY2(builder.writeArchive(path, &error), qPrintable(error)); }();
        return path;
    }
    // The unpacked tree lies beside the archive, not in tmp, so it never shows up in
    // temporaryEntries().
    const QString files = path + QStringLiteral(".tree");
    [&] {
        QVERIFY2(builder.write(files + QStringLiteral("/first"), &error), qPrintable(error));
        if (layout == Layout::TwoFolders)
            QVERIFY2(builder.write(files + QStringLiteral("/second"), &error), qPrintable(error));
        QVERIFY2(zipFolder(files, path, &error), qPrintable(error));
    }();
    return path;
}

PluginManager *TestPluginInstall::newManager()
{
    // The manager gets a pointer to the host held in the optional. A second call destroys the
    // earlier host, so a manager from an earlier call must not be used afterwards.
    host.emplace();
    return new PluginManager(&*host);
}

QString TestPluginInstall::target() const
{
    return QDir(pluginsFolder()).absoluteFilePath(goodId);
}

QStringList TestPluginInstall::pluginsFolderEntries() const
{
    // Hidden entries count too: staging folders begin with a dot, and one that was left behind
    // would otherwise go unnoticed.
    return QDir(pluginsFolder()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
}

QStringList TestPluginInstall::temporaryEntries() const
{
    return QDir(dir->filePath(QStringLiteral("tmp")))
        .entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
}

// The checks return from this helper only. If the first install fails, the calling test still
// carries on, and its later failures are consequences of this one.
void TestPluginInstall::installFirstCopy(PluginManager *manager)
{
    QString error;
    QVERIFY2(manager->installPlugin(archive(pluginPackage()), &error, {}), qPrintable(error));
    QVERIFY(manager->isLoadedPluginFolder(target()));
}

void TestPluginInstall::goodPackageInstalls_data()
{
    QTest::addColumn<Layout>("layout");
    QTest::newRow("files at the archive's top") << Layout::Flat;
    QTest::newRow("one top-level folder") << Layout::OneFolder;
}

void TestPluginInstall::goodPackageInstalls()
{
    QFETCH(Layout, layout);
    const SignedPackageBuilder builder = pluginPackage();
    const QString package = archive(builder, layout);
    PluginManager *manager = newManager();
    QSignalSpy installed(manager, &PluginManager::pluginInstalledSignal);

    QString error;
    QVERIFY2(manager->installPlugin(package, &error, {}), qPrintable(error));
    QCOMPARE(installed.count(), 1);
    QCOMPARE(installed.first().first().toString(), goodId);
    QVERIFY(manager->findLoadedPlugin(goodName));
    QVERIFY(manager->isLoadedPluginFolder(target()));
    // A complete copy, the signature files included, and nothing else beside it.
    QCOMPARE(pluginsFolderEntries(), QStringList { goodId });
    QVERIFY(snapshot(target()).contains(QStringLiteral("signature.json")));
    QCOMPARE(fileBytes(QDir(target()).filePath(payload)), QByteArray("1,2,3\n"));
    QVERIFY(QFileInfo(pluginConfigLocation(goodId)).isDir());
    QVERIFY(temporaryEntries().isEmpty());
    QVERIFY(manager->loadErrors().isEmpty());
}

// The kind is either a keyword refusedPackage() knows or, as with "../evil" and "a/b", the
// plugin_id to put into the manifest. The message is compared in full, so these rows fix the exact
// wording and also which check speaks first.
void TestPluginInstall::refusedPackages_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("message");
    QTest::newRow("two top-level folders") << "two folders"
                                           << "Missing manifest.json in plugin package root.";
    QTest::newRow("manifest without plugin_id") << "no id"
                                                << "Missing plugin_id in manifest.json.";
    QTest::newRow("plugin_id climbing out") << "../evil"
                                            << "Invalid plugin_id in manifest.json.";
    QTest::newRow("plugin_id with a slash") << "a/b"
                                            << "Invalid plugin_id in manifest.json.";
    QTest::newRow("manifest not an object") << "array manifest"
                                            << "Invalid manifest.json.";
    QTest::newRow("tampered library")
        << "changed byte"
        << QStringLiteral("Signature validation failed: Hash mismatch for: ")
            + pluginLibraryRelativePath();
    QTest::newRow("signed with an unknown key")
        << "stranger"
        << "Signature validation failed: Ed25519 signature verification failed.";
    QTest::newRow("incompatible metadata")
        << "abi1"
        << "Plugin ABI does not match this application (required revision 2). Rebuild or update "
           "the plugin.";
    QTest::newRow("dependency without the python capability")
        << "dependency without capability"
        << "Python dependency package is missing the python capability.";
    QTest::newRow("dependency without payload")
        << "dependency without payload"
        << "Python dependency package is missing the python payload.";
    QTest::newRow("dependency for a newer program") << "dependency too new"
                                                    << "Requires Zelbrix 99.0 or newer.";
}

QString TestPluginInstall::refusedPackage(const QString &kind)
{
    // A valid payload for the dependency cases that are refused for another reason, so that the
    // missing capability or the version is the only thing wrong with them.
    const QMap<QString, QByteArray> runtime { { QStringLiteral("runtime/python.txt"), "3" } };
    if (kind == QLatin1String("two folders"))
        return archive(pluginPackage(), Layout::TwoFolders);
    if (kind == QLatin1String("no id"))
        return archive(pluginPackage(QStringLiteral(ZBRX_FIXTURE_GOOD),
                                     { { QStringLiteral("version"), QStringLiteral("1.0") } }));
    if (kind == QLatin1String("array manifest")) {
        SignedPackageBuilder builder = pluginPackage();
        builder.addFile(QStringLiteral("manifest.json"), "[1, 2]");
        return archive(builder);
    }
    if (kind == QLatin1String("changed byte")) {
        SignedPackageBuilder builder = pluginPackage();
        builder.setMutation(SignedPackageBuilder::Mutation::ChangedByte);
        return archive(builder);
    }
    if (kind == QLatin1String("stranger")) {
        // The package below is still signed with the test's own key. Replacing the trusted list
        // leaves its signature and hashes intact but makes the signer unknown.
        replaceTrustedPluginSigningKeysForTests({ SigningKeyPair::generate().publicKey });
        return archive(pluginPackage());
    }
    if (kind == QLatin1String("abi1"))
        return archive(pluginPackage(QStringLiteral(ZBRX_FIXTURE_ABI1)));
    if (kind == QLatin1String("dependency without capability"))
        return archive(dependencyPackage(
            { { QStringLiteral("plugin_id"), QStringLiteral("python-dependency") } }, runtime));
    if (kind == QLatin1String("dependency without payload"))
        return archive(dependencyPackage(pythonManifest(QStringLiteral("python-dependency")), {}));
    if (kind == QLatin1String("dependency too new")) {
        QJsonObject manifest = pythonManifest(QStringLiteral("python-dependency"));
        manifest.insert(QStringLiteral("min_app_version"), QStringLiteral("99.0"));
        return archive(dependencyPackage(manifest, runtime));
    }
    // Any other kind is taken as the plugin_id itself: "../evil" ends up in an otherwise good,
    // correctly signed package, so only the check of the id can refuse it.
    return archive(pluginPackage(QStringLiteral(ZBRX_FIXTURE_GOOD),
                                 { { QStringLiteral("plugin_id"), kind } }));
}

void TestPluginInstall::refusedPackages()
{
    QFETCH(QString, kind);
    QFETCH(QString, message);
    const QString package = refusedPackage(kind);
    PluginManager *manager = newManager();
    QSignalSpy installed(manager, &PluginManager::pluginInstalledSignal);

    QString error;
    QVERIFY(!manager->installPlugin(package, &error, {}));
    QCOMPARE(error, message);
    QCOMPARE(installed.count(), 0);
    QVERIFY(manager->loadedPlugins().isEmpty());
    QVERIFY2(pluginsFolderEntries().isEmpty(), qPrintable(pluginsFolderEntries().join(u',')));
    // Dependency packages are installed here and not in the plug-ins folder, so an empty plug-ins
    // folder alone would not show that they were refused without leaving files.
    QVERIFY(!QFileInfo::exists(pythonRuntimeLocation()));
    QVERIFY(temporaryEntries().isEmpty());
}

void TestPluginInstall::updateReplacesLoadedCopy()
{
    PluginManager *manager = newManager();
    installFirstCopy(manager);
    SignedPackageBuilder update = pluginPackage();
    update.addFile(payload, "4,5,6\n");
    // Created after the first install, so the count of 1 below belongs to the update alone.
    QSignalSpy installed(manager, &PluginManager::pluginInstalledSignal);

    QString error;
    QVERIFY2(manager->installPlugin(archive(update), &error, {}), qPrintable(error));
    QCOMPARE(installed.count(), 1);
    QCOMPARE(fileBytes(QDir(target()).filePath(payload)), QByteArray("4,5,6\n"));
    QCOMPARE(manager->loadedPlugins().size(), 1);
    QVERIFY(manager->isLoadedPluginFolder(target()));
    QCOMPARE(pluginsFolderEntries(), QStringList { goodId });
}

void TestPluginInstall::failedUpdateKeepsLoadedCopy_data()
{
    QTest::addColumn<bool>("cancel");
    QTest::newRow("a copy fails as on a full disk") << false;
    QTest::newRow("cancel in the middle of the copy") << true;
}

void TestPluginInstall::failedUpdateKeepsLoadedCopy()
{
    QFETCH(bool, cancel);
    PluginManager *manager = newManager();
    installFirstCopy(manager);
    const QMap<QString, QByteArray> before = snapshot(target());
    SignedPackageBuilder update = pluginPackage();
    update.addFile(payload, "4,5,6\n");
    // A file the loaded copy does not have. If the update wrote straight into the old folder, it
    // would show up as an extra path in the second snapshot.
    update.addFile(QStringLiteral("data/more.txt"), QByteArray(4096, 'x'));
    const QString package = archive(update);

    PluginManager::ProgressCallback progress;
    if (cancel) {
        // Reports within a range are let through by the clock, and these few small files could be
        // copied without one. A clock that jumps a second per reading makes sure there is a report
        // between 0.55 and 0.95 to cancel at.
        setPluginInstallClockForTests(steppingClock());
        // Strictly between the copy's start and end: a report from inside the copy.
        progress = [](float fraction) { return !(fraction > 0.55f && fraction < 0.95f); };
    } else {
        // Matches the end of the path only, because the folder the files are first copied to is
        // not known to the test. For the same reason the pattern below accepts any folder before
        // data/values.txt.
        setCopyFileFailureForTests(
            [](const QString &destination) { return destination.endsWith(payload); });
    }
    QSignalSpy installed(manager, &PluginManager::pluginInstalledSignal);
    QString error;
    QVERIFY(!manager->installPlugin(package, &error, progress));

    if (cancel) {
        QCOMPARE(error,
                 QStringLiteral("Failed to copy plugin files: Plugin installation canceled."));
    } else {
        // The system's own text for ENOSPC is used, as it differs between platforms and languages.
        // Both inserted parts are escaped, since the dot in values.txt would otherwise match any
        // character.
        const QRegularExpression full(
            QStringLiteral("^Failed to copy plugin files: Failed to write file '.*/%1': %2\\.$")
                .arg(QRegularExpression::escape(payload),
                     QRegularExpression::escape(qt_error_string(ENOSPC))));
        QVERIFY2(full.match(error).hasMatch(), qPrintable(error));
    }
    QCOMPARE(snapshot(target()), before);
    QVERIFY(manager->isLoadedPluginFolder(target()));
    QVERIFY(manager->findLoadedPlugin(goodName));
    QCOMPARE(pluginsFolderEntries(), QStringList { goodId });
    QCOMPARE(installed.count(), 0);
    QVERIFY(temporaryEntries().isEmpty());
}

void TestPluginInstall::undeletableOldCopyLeadsToReplacementFolder()
{
    PluginManager *manager = newManager();
    installFirstCopy(manager);
    const QString old = target();
    // Only the removal of exactly this path fails. Anything else, such as a staging folder, can
    // still be removed, so the install is able to finish under another name.
    setRemovePathFailureForTests([old](const QString &path) { return path == old; });

    QString error;
    QVERIFY2(manager->installPlugin(archive(pluginPackage()), &error, {}), qPrintable(error));
    QVERIFY(QFileInfo::exists(QDir(old).filePath(QStringLiteral(".pending-uninstall"))));
    const QStringList entries = pluginsFolderEntries();
    QCOMPARE(entries.size(), 2);
    // Takes whichever of the two entries is not the old folder, without relying on their sort
    // order. With "plugin.Good" first, that is the entry at index 1.
    const QString replacement = entries.at(entries.at(0) == goodId ? 1 : 0);
    QVERIFY2(QRegularExpression(QStringLiteral("^plugin\\.Good\\.replacement\\.\\d+$"))
                 .match(replacement)
                 .hasMatch(),
             qPrintable(replacement));
    QVERIFY(manager->isLoadedPluginFolder(QDir(pluginsFolder()).filePath(replacement)));
    QCOMPARE(manager->loadedPlugins().size(), 1);

    // The next start finishes the removal and keeps the new copy.
    setRemovePathFailureForTests({});
    manager = newManager();
    // Two folders with the same plug-in id are on disk here, but only one is loaded: the marked
    // one is removed instead of being counted.
    QCOMPARE(manager->loadAllPlugins(), 1);
    QCOMPARE(pluginsFolderEntries(), QStringList { replacement });
}

void TestPluginInstall::copyUnderAnotherFolderNameIsReplaced()
{
    QString error;
    const QString other = QDir(pluginsFolder()).filePath(QStringLiteral("good-by-hand"));
    // Written unpacked, as if copied in by hand. The folder name says nothing about the id, so the
    // installer has to recognise the old copy by its content and not by its path.
    QVERIFY2(pluginPackage().write(other, &error), qPrintable(error));
    PluginManager *manager = newManager();
    QCOMPARE(manager->loadAllPlugins(), 1);

    QVERIFY2(manager->installPlugin(archive(pluginPackage()), &error, {}), qPrintable(error));
    QCOMPARE(pluginsFolderEntries(), QStringList { goodId });
    QVERIFY(manager->isLoadedPluginFolder(target()));
    QCOMPARE(manager->loadedPlugins().size(), 1);
}

// A link left at the plug-in's own name, pointing nowhere, stands for any reason the last move
// of an install can fail: the copy under another name was removed before that move, so both
// copies were lost.
void TestPluginInstall::failedMoveIntoPlaceKeepsTheOldCopy()
{
    QString error;
    const QString other = QDir(pluginsFolder()).filePath(QStringLiteral("good-by-hand"));
    QVERIFY2(pluginPackage().write(other, &error), qPrintable(error));
    PluginManager *manager = newManager();
    QCOMPARE(manager->loadAllPlugins(), 1);
    const QMap<QString, QByteArray> before = snapshot(other);
    // QFileInfo::exists() follows links and answers false for this one, although the name is
    // taken. A check made beforehand can therefore miss it, and the failure comes only with the
    // move itself. The link can be made because writing the other copy has already created the
    // plug-ins folder.
    QVERIFY(QFile::link(dir->filePath(QStringLiteral("nowhere")), target()));

    QVERIFY(!manager->installPlugin(archive(pluginPackage()), &error, {}));
    QVERIFY2(error.startsWith(QStringLiteral("Failed to copy plugin files: Failed to move")),
             qPrintable(error));
    QCOMPARE(snapshot(other), before);
    QVERIFY(manager->isLoadedPluginFolder(other));
    QCOMPARE(manager->loadedPlugins().size(), 1);
    QVERIFY(temporaryEntries().isEmpty());
}

void TestPluginInstall::progressRisesThroughFixedPoints_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("plug-in") << "plugin";
    QTest::newRow("plug-in with Python files") << "python";
    QTest::newRow("dependency package") << "dependency";
}

void TestPluginInstall::progressRisesThroughFixedPoints()
{
    QFETCH(QString, kind);
    QString package;
    if (kind == QLatin1String("dependency")) {
        package = archive(dependencyPackage(pythonManifest(QStringLiteral("python-dependency")),
                                            { { QStringLiteral("runtime/a.txt"), "a" },
                                              { QStringLiteral("runtime/b.txt"), "b" } }));
    } else {
        SignedPackageBuilder builder = kind == QLatin1String("python")
            ? pluginPackage(QStringLiteral(ZBRX_FIXTURE_GOOD), pythonManifest(goodId))
            : pluginPackage();
        // Both kinds of plug-in carry these files, but only the manifest from pythonManifest()
        // declares the python capability. The last check of this test relies on it: without the
        // capability nothing may reach the shared folder.
        builder.addFile(QStringLiteral("python/worker/a.py"), "a");
        builder.addFile(QStringLiteral("python/worker/b.py"), "b");
        package = archive(builder);
    }
    setPluginInstallClockForTests(steppingClock());
    QList<float> seen;
    PluginManager *manager = newManager();
    QString error;
    QVERIFY2(manager->installPlugin(package, &error,
                                    [&seen](float fraction) {
                                        seen.append(fraction);
                                        return true;
                                    }),
             qPrintable(error));

    // Equal neighbours are allowed, as the end of one range may be the start of the next; only a
    // step back is an error.
    for (qsizetype i = 1; i < seen.size(); ++i)
        QVERIFY2(seen.at(i) >= seen.at(i - 1),
                 qPrintable(QStringLiteral("%1 after %2").arg(seen.at(i)).arg(seen.at(i - 1))));
    QCOMPARE(seen.first(), 0.0f);
    QCOMPARE(seen.last(), 1.0f);
    // contains() compares floats exactly, so a fixed point has to be reported as that very value.
    // A computed one that is off in the last bit would not be found.
    for (float point : fixedPoints(kind))
        QVERIFY2(seen.contains(point), qPrintable(QString::number(point)));
    // The extraction and the copies report on their own between the fixed points.
    const auto between = [&seen](float low, float high) {
        // Both bounds are excluded, so the fixed points at the ends of a range can't pass for a
        // report from inside it.
        return std::any_of(seen.cbegin(), seen.cend(),
                           [=](float value) { return value > low && value < high; });
    };
    QVERIFY(between(0.02f, 0.30f));
    if (kind == QLatin1String("dependency")) {
        QVERIFY(between(0.55f, 0.97f));
    } else {
        // Without Python files the plug-in's own copy fills the range up to 0.95. With them it
        // ends at 0.75, and the merge of the worker files takes the rest, which is checked
        // separately.
        QVERIFY(between(0.55f, kind == QLatin1String("python") ? 0.75f : 0.95f));
        if (kind == QLatin1String("python"))
            QVERIFY(between(0.75f, 0.95f));
    }
    // Compares two booleans: the shared folder must be absent for a plain plug-in and present for
    // both other kinds.
    QCOMPARE(kind == QLatin1String("plugin"), !QFileInfo::exists(pythonRuntimeLocation()));
}

void TestPluginInstall::cancelAtFixedPointKeepsErrorText_data()
{
    QTest::addColumn<float>("point");
    QTest::newRow("before anything") << 0.0f;
    QTest::newRow("after the plug-in id") << 0.35f;
    QTest::newRow("after the signature check") << 0.55f;
}

void TestPluginInstall::cancelAtFixedPointKeepsErrorText()
{
    QFETCH(float, point);
    const QString package = archive(pluginPackage());
    PluginManager *manager = newManager();
    QSignalSpy installed(manager, &PluginManager::pluginInstalledSignal);
    // A cancel at a fixed point returns false and leaves the caller's text alone. A cancel inside
    // the copy behaves differently and sets a message, see failedUpdateKeepsLoadedCopy().
    QString error = QStringLiteral("untouched");
    QVERIFY(!manager->installPlugin(package, &error,
                                    [point](float fraction) { return fraction != point; }));
    QCOMPARE(error, QStringLiteral("untouched"));
    QCOMPARE(installed.count(), 0);
    QVERIFY(pluginsFolderEntries().isEmpty());
    QVERIFY(temporaryEntries().isEmpty());
}

void TestPluginInstall::changedFinalCopyFailsToLoad()
{
    // Written before, as after an earlier removal; a copy that does not load keeps them.
    QVERIFY(writeUninstallMarkers(goodId));
    const QString library = QDir(target()).filePath(pluginLibraryRelativePath());
    // The byte changed is in the interface id the library declares: read before the signature,
    // the change passed for a library of another kind.
    const auto changeLibrary = [&library](float fraction) {
        // At 0.97 the files are already at their final place but not yet loaded, which is the only
        // moment this change can slip in between. Returning false here would cancel the install,
        // and the expected error text would not appear.
        if (fraction == 0.97f) {
            QFile file(library);
            if (!file.open(QIODevice::ReadWrite))
                return false;
            QByteArray bytes = file.readAll();
            if (!bytes.contains("com.zelbrix.PluginInterface"))
                return false;
            // Only the case of one letter changes, so the length stays the same and writing from
            // position 0 overwrites the file exactly, with no old bytes left at the end.
            bytes.replace("com.zelbrix.PluginInterface", "Com.zelbrix.PluginInterface");
            file.seek(0);
            file.write(bytes);
        }
        return true;
    };
    PluginManager *manager = newManager();
    QSignalSpy installed(manager, &PluginManager::pluginInstalledSignal);
    QString error;
    QVERIFY(!manager->installPlugin(archive(pluginPackage()), &error, changeLibrary));
    QCOMPARE(error,
             QStringLiteral("Plugin files installed but failed to load.\n\n"
                            "Signature validation failed: Hash mismatch for: ")
                 + pluginLibraryRelativePath());
    QCOMPARE(installed.count(), 0);
    QVERIFY(manager->loadedPlugins().isEmpty());
    // The copy that did not load stays on disk; the failure is kept in loadErrors(), under the
    // cleaned path of its folder.
    QVERIFY(QFileInfo(library).isFile());
    QVERIFY(manager->loadErrors().contains(QDir::cleanPath(target())));
    QVERIFY(isPluginUninstallMarked(goodId));
}

void TestPluginInstall::installFromAnotherThread()
{
    const QString package = archive(pluginPackage());
    PluginManager *manager = newManager();
    QThread *signalThread = nullptr;
    // A direct connection runs the lambda in whatever thread emits the signal. With the default
    // connection it would run in the manager's thread in any case, and the check at the end would
    // prove nothing.
    connect(
        manager, &PluginManager::pluginInstalledSignal, manager,
        [&signalThread] { signalThread = QThread::currentThread(); }, Qt::DirectConnection);
    bool result = false;
    QString error;
    std::unique_ptr<QThread> worker(
        QThread::create([&] { result = manager->installPlugin(package, &error, {}); }));
    // Has to be set up before the worker starts and is matched by receive() after wait(). The
    // worker writes result and error through references, and this thread reads them only after
    // that.
    ThreadHandoff::publishAtEnd(*worker);
    worker->start();
    // The installer waits for this thread to load the plug-in, so it keeps serving events.
    QTRY_VERIFY_WITH_TIMEOUT(worker->isFinished(), 60000);
    worker->wait();
    ThreadHandoff::receive();
    QVERIFY2(result, qPrintable(error));
    QCOMPARE(signalThread, QThread::currentThread());
    QVERIFY(manager->isLoadedPluginFolder(target()));
}

void TestPluginInstall::dependencyPackageReplacesOnlyTheRuntime()
{
    const QDir shared(pythonRuntimeLocation());
    writeFile(shared.filePath(QStringLiteral("runtime/old.txt")), "old runtime");
    writeFile(shared.filePath(QStringLiteral("worker/w.py")), "worker");
    writeFile(shared.filePath(QStringLiteral("api/a.py")), "api");
    writeFile(shared.filePath(QStringLiteral("VERSION.json")), "{}");
    const QJsonObject manifest = pythonManifest(QStringLiteral("python-dependency"));
    const QString package
        = archive(dependencyPackage(manifest,
                                    { { QStringLiteral("runtime/new.txt"), "new runtime" },
                                      { QStringLiteral("extra/ignored.txt"), "not shared" } }));
    PluginManager *manager = newManager();
    QSignalSpy installed(manager, &PluginManager::pluginInstalledSignal);

    QString error;
    QVERIFY2(manager->installPlugin(package, &error, {}), qPrintable(error));
    QCOMPARE(installed.count(), 1);
    QCOMPARE(installed.first().first().toString(), QStringLiteral("python-dependency"));
    // Of the old files only those below runtime/ are gone: old.txt is not merged with new.txt but
    // replaced along with its folder. The package's manifest.json is added at the top, while
    // python/extra is left out.
    const QMap<QString, QByteArray> expected {
        { QStringLiteral("runtime/new.txt"), "new runtime" },
        { QStringLiteral("worker/w.py"), "worker" },
        { QStringLiteral("api/a.py"), "api" },
        { QStringLiteral("VERSION.json"), "{}" },
        { QStringLiteral("manifest.json"), json(manifest) },
    };
    QCOMPARE(snapshot(shared.path()), expected);
    QVERIFY(manager->loadedPlugins().isEmpty());
    QVERIFY(pluginsFolderEntries().isEmpty());
}

void TestPluginInstall::pythonPluginMergesWorkerFiles()
{
    const QDir shared(pythonRuntimeLocation());
    writeFile(shared.filePath(QStringLiteral("worker/keep.py")), "kept");
    writeFile(shared.filePath(QStringLiteral("worker/same.py")), "old");
    writeFile(shared.filePath(QStringLiteral("runtime/python.txt")), "runtime");
    SignedPackageBuilder builder
        = pluginPackage(QStringLiteral(ZBRX_FIXTURE_GOOD), pythonManifest(goodId));
    builder.addFile(QStringLiteral("python/worker/same.py"), "new");
    builder.addFile(QStringLiteral("python/worker/sub/added.py"), "added");
    builder.addFile(QStringLiteral("python/VERSION.json"), "{\"v\": 2}");
    PluginManager *manager = newManager();

    QString error;
    QVERIFY2(manager->installPlugin(archive(builder), &error, {}), qPrintable(error));
    // Here the files are merged: same.py is overwritten, keep.py survives and the new subfolder is
    // added. Unlike with a dependency package, runtime/ is untouched and the plug-in's
    // manifest.json does not appear in the shared folder.
    const QMap<QString, QByteArray> expected {
        { QStringLiteral("worker/keep.py"), "kept" },
        { QStringLiteral("worker/same.py"), "new" },
        { QStringLiteral("worker/sub/added.py"), "added" },
        { QStringLiteral("runtime/python.txt"), "runtime" },
        { QStringLiteral("VERSION.json"), "{\"v\": 2}" },
    };
    QCOMPARE(snapshot(shared.path()), expected);
    QVERIFY(manager->isLoadedPluginFolder(target()));
}

void TestPluginInstall::leftoverStagingFolderIsDeletedAtStart()
{
    QString error;
    const QString staging
        = QDir(pluginsFolder()).filePath(QStringLiteral(".staging.plugin.Good.1"));
    // A complete, signed package, the same one that loads from "good-by-hand" in another test.
    // Only the name of the folder keeps it from being loaded here.
    QVERIFY2(pluginPackage().write(staging, &error), qPrintable(error));
    // Ties the two functions together: a name made by one must be recognised by the other, or
    // folders left by an interrupted install would never be deleted.
    QVERIFY(
        isStagingDirectoryName(QFileInfo(stagingDirectoryFor(pluginsFolder(), goodId)).fileName()));
    QVERIFY(findInstalledPluginDirectories(pluginsFolder(), goodId).isEmpty());

    PluginManager *manager = newManager();
    QCOMPARE(manager->loadAllPlugins(), 0);
    QVERIFY(!QFileInfo::exists(staging));
}

void TestPluginInstall::fileOperationFailures_data()
{
    // In the messages %1 stands for the source, %2 for the destination and %3 for the
    // destination's parent folder. An empty message means the call has to succeed: merging or
    // copying a path that does not exist counts as nothing to do.
    QTest::addColumn<QString>("operation");
    QTest::addColumn<QString>("source");
    QTest::addColumn<QString>("destination");
    QTest::addColumn<QString>("message");
    // Paths are relative to the test folder, which holds the file "file" and the folder "full".
    QTest::newRow("file from nowhere")
        << "file"
        << "missing"
        << "out/x"
        << "Failed to open source file '%1': No such file or directory.";
    QTest::newRow("file into a file's folder") << "file"
                                               << "file"
                                               << "file/x"
                                               << "Failed to create destination directory: %3";
    QTest::newRow("file over a folder") << "file"
                                        << "file"
                                        << "full"
                                        << "Failed to remove existing file: %2";
    // The link points to a readable file, yet the copy is refused: links are not followed, even
    // where the target would be fine.
    QTest::newRow("file from a link") << "file"
                                      << "link"
                                      << "out/x"
                                      << "Failed to open source file '%1': not a regular file.";
    QTest::newRow("folder from nowhere") << "folder"
                                         << "missing"
                                         << "out"
                                         << "Source directory does not exist: %1";
    QTest::newRow("folder into a file") << "folder"
                                        << "full"
                                        << "file/x"
                                        << "Failed to create destination directory: %2";
    QTest::newRow("merge from nowhere") << "merge"
                                        << "missing"
                                        << "out"
                                        << "";
    // The destination exists here, so the row also shows that a missing source does not cost the
    // file at the destination; its bytes are compared at the end of the test.
    QTest::newRow("path from nowhere") << "path"
                                       << "missing"
                                       << "file"
                                       << "";
}

void TestPluginInstall::fileOperationFailures()
{
    QFETCH(QString, operation);
    QFETCH(QString, source);
    QFETCH(QString, destination);
    QFETCH(QString, message);
    const QDir base(dir->filePath(QStringLiteral("ops")));
    writeFile(base.filePath(QStringLiteral("file")), "bytes");
    writeFile(base.filePath(QStringLiteral("full/inside")), "bytes");
    QVERIFY(
        QFile::link(base.filePath(QStringLiteral("file")), base.filePath(QStringLiteral("link"))));
    const QString from = base.filePath(source);
    const QString to = base.filePath(destination);

    QString error;
    bool done = false;
    if (operation == QLatin1String("file"))
        done = copyFileWithProgress(from, to, &error);
    else if (operation == QLatin1String("folder"))
        done = copyDirectoryRecursively(from, to, &error);
    else if (operation == QLatin1String("merge"))
        done = mergeDirectory(from, to, &error);
    else
        done = copyPath(from, to, &error);
    QCOMPARE(done, message.isEmpty());
    // The markers are replaced by name, because arg() fills the lowest number present first. In a
    // message with only %3 it would insert the source instead of the parent folder.
    if (!message.isEmpty())
        QCOMPARE(error,
                 QString(message)
                     .replace(QLatin1String("%1"), from)
                     .replace(QLatin1String("%2"), to)
                     .replace(QLatin1String("%3"), QFileInfo(to).absolutePath()));
    // Nothing was deleted where nothing could be copied.
    QCOMPARE(fileBytes(base.filePath(QStringLiteral("file"))), QByteArray("bytes"));
    QVERIFY(QFileInfo(base.filePath(QStringLiteral("full/inside"))).isFile());
}

// Supplies main() with an application object. The moc file has to be included below, since the
// class with Q_OBJECT is declared in a source file and not in a header.
QTEST_MAIN(TestPluginInstall)

#include "tst_plugin_install.moc"
