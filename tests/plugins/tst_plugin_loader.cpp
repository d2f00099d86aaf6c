/*
 * Installs small signed fixture packages into a temporary run root and checks what the plug-in
 * manager makes of them. init() gives a test its own root and signing key, install() writes a
 * package signed with that key, and a PluginManager working for a LoaderHost then loads, refuses,
 * skips or releases it. Where a plug-in has to end its process, or the whole start-up is wanted,
 * runChild() starts a separate program that shares the root through the environment and reads the
 * key from a file. What a test changes for the whole process, such as trusted keys, environment
 * and hash observer, is put back in cleanup().
 */
#include "core/utilities_folders.h"
#include "fixtureplugin.h"
#include "loaderhost.h"
#include "plugins/pluginfolders.h"
#include "plugins/plugininterfaces.h"
#include "plugins/pluginmanager.h"
#include "plugins/pluginstartuprecord.h"
#include "plugins/pluginverification.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTranslator>
#include <QtTest>

#include <optional>

// Loading installed plug-ins: each kind of library the loader must tell apart, the start-up
// record around a load that ends the process, verification of folders loaded directly, loose
// libraries, release and the command-line switch.
class TestPluginLoader : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Qt Test calls this before a test function and again before each data row, so rows can reuse
    // a folder name such as plugin.case without seeing each other's files.
    void init();
    void cleanup();
    void goodPluginLoads();
    void failingLoads_data();
    void failingLoads();
    void failedInitializeLeavesNothing();
    void pendingAndDependencyFoldersAreNotLoaded();
    void sharedActionTranslatedOnce();
    void interruptedStartupIsSkippedUntilRetry();
    void replacedLibraryStopsRecordMatching();
    void directLoadVerifiesChangedLibrary();
    void startVerifiesEachFolderOnce();
    void looseLibraryStaysInPlace();
    void releaseKeepsLibraryLoaded();
    void retryFindsNothingForUnknownId();
    void commandLineSwitch_data();
    void commandLineSwitch();
    void switchOnStartup_data();
    void switchOnStartup();
    void startupRecord();
    void foldersArePublished();

private:
    // Builds the path only and creates nothing, so it also serves for folders that are expected to
    // be absent.
    QString pluginFolder(const QString &name) const;
    // The folder name and the manifest id are separate arguments because they may differ, as with
    // the folder plugin.crash that holds the id Plugin.Crash.
    void install(const QString &name, const QString &id, const QString &library);
    QStringList records() const;
    QProcess *runChild(const QStringList &arguments, bool exitInInitialize);

    // Optional so that one test object can have a new directory for every run: emplace() makes it,
    // reset() deletes it with its contents.
    std::optional<QTemporaryDir> dir;
    SigningKeyPair key;
    // The key on disk, for the child program: keys replaced in this process mean nothing in
    // another one.
    QString keyFile;
};

void TestPluginLoader::init()
{
    dir.emplace();
    QVERIFY(dir->isValid());
    // Set before any test asks for a plug-in or configuration folder, so that those paths lead
    // into the temporary directory and not to the user's own files.
    qputenv("ZBRX_RUN_ROOT", dir->path().toUtf8());
    key = SigningKeyPair::generate();
    keyFile = dir->filePath(QStringLiteral("signing.key"));
    QVERIFY(key.save(keyFile));
    // Packages signed with the key made above pass verification only once its public half is among
    // the trusted ones.
    replaceTrustedPluginSigningKeysForTests({ key.publicKey });
}

void TestPluginLoader::cleanup()
{
    // Runs after a failed test too. The observer set by startVerifiesEachFolderOnce() holds a
    // reference to a local counter, so it must be gone before anything else is hashed.
    setPluginFileHashObserverForTests({});
    restoreTrustedPluginSigningKeys();
    qunsetenv("ZBRX_RUN_ROOT");
    dir.reset();
}

QString TestPluginLoader::pluginFolder(const QString &name) const
{
    return Utilities::pluginsLocation() + u'/' + name;
}

void TestPluginLoader::install(const QString &name, const QString &id, const QString &library)
{
    QString error;
    // A failure here marks the running test as failed but returns from this helper only; the lines
    // after the call in the test still run.
    QVERIFY2(writeFixturePlugin(key, pluginFolder(name), id, library, {}, &error),
             qPrintable(error));
}

QStringList TestPluginLoader::records() const
{
    // A folder that was never created also gives an empty list, so an empty result means no record
    // is left, whether or not one was written before.
    return QDir(pluginStartupRecordsLocation()).entryList(QDir::Files);
}

QProcess *TestPluginLoader::runChild(const QStringList &arguments, bool exitInInitialize)
{
    // Owned by the test object and started without waiting: callers must wait for the end before
    // they read the exit code, the output or the records. A program that cannot be started shows
    // as a failed wait.
    auto *child = new QProcess(this);
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("ZBRX_RUN_ROOT"), dir->path());
    // Set in the child's environment alone. The same library can therefore end the child and still
    // load normally in this process later.
    if (exitInInitialize)
        environment.insert(QStringLiteral("ZBRX_FIXTURE_EXIT"), QStringLiteral("1"));
    child->setProcessEnvironment(environment);
    child->start(QStringLiteral(ZBRX_LOADER_CHILD), arguments);
    return child;
}

void TestPluginLoader::goodPluginLoads()
{
    install(QStringLiteral("plugin.good"), QStringLiteral("plugin.good"),
            QStringLiteral(ZBRX_FIXTURE_GOOD));
    LoaderHost host;
    auto *manager = new PluginManager(&host);

    QCOMPARE(manager->loadAllPlugins(), 1);
    QCOMPARE(manager->loadedPlugins().size(), 1);
    PluginInterface *plugin = manager->findLoadedPlugin(QStringLiteral("Good Fixture"));
    QVERIFY(plugin);
    QCOMPARE(manager->loadedPlugins().first(), plugin);
    // Names are matched with their letter case, unlike the ids given to retryPlugin().
    QVERIFY(!manager->findLoadedPlugin(QStringLiteral("good fixture")));
    // The trailing slash is deliberate: a folder is recognised by its cleaned path, not by the
    // spelling it was loaded with.
    QVERIFY(manager->isLoadedPluginFolder(pluginFolder(QStringLiteral("plugin.good/"))));
    QCOMPARE(host.property("zbrxFixtureInitialized").toString(), QStringLiteral("Good Fixture"));
    QCOMPARE(host.refreshes, 1);
    // The start-up record only outlives a load that never came back; one that ended normally
    // leaves none.
    QVERIFY(records().isEmpty());
    QVERIFY(manager->loadErrors().isEmpty());

    // Nothing loaded twice.
    QCOMPARE(manager->loadAllPlugins(), 0);
    // The return value counts newly loaded plug-ins, not those present: the first call gives 1,
    // the second 0, while the list keeps its one entry.
    QCOMPARE(manager->loadedPlugins().size(), 1);
}

// The messages are compared whole, so a change of wording in the loader has to be made here as
// well. The three libraries fail at different stages: interface id, interface revision, and the
// plug-in's own initialize().
void TestPluginLoader::failingLoads_data()
{
    QTest::addColumn<QString>("library");
    QTest::addColumn<QString>("error");

    QTest::newRow("interface id of another program")
        << QStringLiteral(ZBRX_FIXTURE_WRONGIID)
        << QStringLiteral("Plugin does not implement the Zelbrix plugin interface.");
    QTest::newRow("built for interface revision 1")
        << QStringLiteral(ZBRX_FIXTURE_ABI1)
        << QStringLiteral("Plugin ABI does not match this application (required revision 2). "
                          "Rebuild or update the plugin.");
    QTest::newRow("initialize answers false") << QStringLiteral(ZBRX_FIXTURE_INITFAILS)
                                              << QStringLiteral("Plugin initialization failed.");
}

void TestPluginLoader::failingLoads()
{
    QFETCH(QString, library);
    QFETCH(QString, error);
    install(QStringLiteral("plugin.case"), QStringLiteral("plugin.case"), library);
    install(QStringLiteral("plugin.good"), QStringLiteral("plugin.good"),
            QStringLiteral(ZBRX_FIXTURE_GOOD));
    LoaderHost host;
    auto *manager = new PluginManager(&host);

    // One folder's failure does not keep the others from loading.
    QCOMPARE(manager->loadAllPlugins(), 1);
    QCOMPARE(manager->loadedPlugins().size(), 1);
    const QMap<QString, QString> errors = manager->loadErrors();
    // Errors are keyed by the cleaned folder path. The list has exactly one key, which also shows
    // that the good plug-in left no error.
    QCOMPARE(errors.keys(),
             QStringList { QDir::cleanPath(pluginFolder(QStringLiteral("plugin.case"))) });
    QCOMPARE(errors.first(), error);
    QVERIFY(!manager->isLoadedPluginFolder(pluginFolder(QStringLiteral("plugin.case"))));
    QVERIFY(records().isEmpty());
}

// The catalogue is packed with the plug-in and the language set to German before loading, so that
// there is a translation to take back when initialize() answers false.
void TestPluginLoader::failedInitializeLeavesNothing()
{
    const QString folder = pluginFolder(QStringLiteral("plugin.failing"));
    QString error;
    QVERIFY(writeFixturePlugin(
        key, folder, QStringLiteral("plugin.failing"), QStringLiteral(ZBRX_FIXTURE_INITFAILS),
        { { QStringLiteral("translations/plugin_de.qm"),
            [] {
                QFile qm(QStringLiteral(ZBRX_FIXTURE_GERMAN_QM));
                return qm.open(QIODevice::ReadOnly) ? qm.readAll() : QByteArray();
            }() } },
        &error));
    LoaderHost host;
    auto *manager = new PluginManager(&host);
    manager->setLanguage(GERMAN);

    QVERIFY(!manager->loadPlugin(folder, &error));
    QCOMPARE(error, QStringLiteral("Plugin initialization failed."));
    QVERIFY(manager->loadedPlugins().isEmpty());
    QVERIFY(!manager->isLoadedPluginFolder(folder));
    QVERIFY(records().isEmpty());
    // The host is refreshed once for a successful load, as in goodPluginLoads(), and not at all
    // for a failed one.
    QCOMPARE(host.refreshes, 0);
    // The catalogue installed for its initialisation is gone again.
    QCOMPARE(QCoreApplication::translate("Commands", "Open"), QStringLiteral("Open"));
}

// Both folders hold the library that loads in other tests, so a count of 0 can only come from the
// folders being passed over, not from a library that fails.
void TestPluginLoader::pendingAndDependencyFoldersAreNotLoaded()
{
    const QString pending = pluginFolder(QStringLiteral("plugin.pending"));
    install(QStringLiteral("plugin.pending"), QStringLiteral("plugin.pending"),
            QStringLiteral(ZBRX_FIXTURE_GOOD));
    QVERIFY(markPluginFolderForRemoval(pending, QStringLiteral("plugin.pending")));
    const QString python = pluginFolder(QStringLiteral("python-dependency"));
    install(QStringLiteral("python-dependency"), QStringLiteral("plugin.python-dependency"),
            QStringLiteral(ZBRX_FIXTURE_GOOD));
    LoaderHost host;
    auto *manager = new PluginManager(&host);

    QCOMPARE(manager->loadAllPlugins(), 0);
    // Marking alone does not delete the folder; the removal is carried out by the start that
    // follows.
    QVERIFY(!QFileInfo::exists(pending));
    // The shared runtime stays installed and is no failed plug-in either.
    QVERIFY(QFileInfo::exists(python));
    QVERIFY(manager->loadedPlugins().isEmpty());
    QVERIFY(manager->loadErrors().isEmpty());
}

namespace {

// Counts the lookups of one text, so that a second translation of the same action shows.
class CountingTranslator : public QTranslator
{
public:
    // Mutable because translate() is const in QTranslator and still has to count.
    mutable int lookups = 0;
    // A translator without a loaded catalogue reports itself as empty; this one has none and must
    // still pass for a filled one.
    bool isEmpty() const override { return false; }
    QString translate(const char *context, const char *sourceText, const char *, int) const override
    {
        if (qstrcmp(context, "Commands") == 0 && qstrcmp(sourceText, "Open") == 0)
            ++lookups;
        // A null string means no translation here, so Qt goes on to the next translator and at
        // last to the source text. Counting therefore changes no text.
        return {};
    }
};

} // namespace

void TestPluginLoader::sharedActionTranslatedOnce()
{
    install(QStringLiteral("plugin.shared"), QStringLiteral("plugin.shared"),
            QStringLiteral(ZBRX_FIXTURE_SHAREDACTION));
    LoaderHost host;
    auto *manager = new PluginManager(&host);
    CountingTranslator counter;
    // Installed before loading, so that the lookups made during the load are counted too.
    QCoreApplication::installTranslator(&counter);

    QCOMPARE(manager->loadAllPlugins(), 1);
    PluginInterface *plugin = manager->findLoadedPlugin(QStringLiteral("Shared Fixture"));
    QVERIFY(plugin);
    auto *surface = pluginInterfaceCast<PluginCommandSurfaceInterface>(plugin);
    QVERIFY(surface);
    QCOMPARE(surface->commandActions(), plugin->actions());
    // The same action is offered twice, once by actions() and once by commandActions().
    // Translating both lists without dropping the repeat would give 2.
    QCOMPARE(counter.lookups, 1);

    // Started again from zero, so that the next check measures the retranslation alone.
    counter.lookups = 0;
    manager->retranslatePluginActions();
    QCOMPARE(counter.lookups, 1);
    QCOMPARE(plugin->actions().first()->text(), QStringLiteral("&Open"));
    QCoreApplication::removeTranslator(&counter);
}

void TestPluginLoader::interruptedStartupIsSkippedUntilRetry()
{
    const QString crashing = pluginFolder(QStringLiteral("plugin.crash"));
    install(QStringLiteral("plugin.crash"), QStringLiteral("Plugin.Crash"),
            QStringLiteral(ZBRX_FIXTURE_EXITS));
    install(QStringLiteral("plugin.good"), QStringLiteral("plugin.good"),
            QStringLiteral(ZBRX_FIXTURE_GOOD));

    // The child loads just this folder and ends inside initialize(). The code that would remove
    // the start-up record is never reached, which is how one record comes to be left for the
    // manager below.
    QProcess *child = runChild({ QStringLiteral("load"), keyFile, crashing }, true);
    QVERIFY(child->waitForFinished(60000));
    // The exit code has a meaning only if the process ended by itself and not by a signal, so the
    // status is checked first.
    QCOMPARE(child->exitStatus(), QProcess::NormalExit);
    QCOMPARE(child->exitCode(), 3);
    QCOMPARE(records().size(), 1);

    LoaderHost host;
    auto *manager = new PluginManager(&host);
    QCOMPARE(manager->loadAllPlugins(), 1);
    QVERIFY(manager->findLoadedPlugin(QStringLiteral("Good Fixture")));
    QVERIFY(!manager->findLoadedPlugin(QStringLiteral("Crashing Fixture")));
    QCOMPARE(manager->loadErrors().value(QDir::cleanPath(crashing)),
             QStringLiteral("Skipped after an interrupted plugin startup. Select Retry to try "
                            "again."));
    // Skipping does not use the record up. It stays until a retry succeeds, so another start would
    // skip the plug-in again.
    QCOMPARE(records().size(), 1);

    // The page passes the id as the manifest writes it; any spelling of the same id finds it.
    QString error;
    // The argument has outer spaces and other capitals than the manifest's Plugin.Crash, and must
    // still match. The retry goes ahead although the record is there, and success clears both the
    // record and the error.
    QVERIFY2(manager->retryPlugin(QStringLiteral("  PLUGIN.crash "), error), qPrintable(error));
    QVERIFY(manager->findLoadedPlugin(QStringLiteral("Crashing Fixture")));
    QVERIFY(manager->loadErrors().isEmpty());
    QVERIFY(records().isEmpty());
}

// The record's file name depends on the folder path, which stays the same here. Only the
// fingerprint of the installed files tells the old version from the new one, so the new one must
// load without a retry.
void TestPluginLoader::replacedLibraryStopsRecordMatching()
{
    const QString crashing = pluginFolder(QStringLiteral("plugin.crash"));
    install(QStringLiteral("plugin.crash"), QStringLiteral("plugin.crash"),
            QStringLiteral(ZBRX_FIXTURE_EXITS));
    QProcess *child = runChild({ QStringLiteral("load"), keyFile, crashing }, true);
    QVERIFY(child->waitForFinished(60000));
    QCOMPARE(child->exitCode(), 3);
    QCOMPARE(records().size(), 1);

    // A new version installed into the same folder.
    QVERIFY(removePath(crashing));
    install(QStringLiteral("plugin.crash"), QStringLiteral("plugin.crash"),
            QStringLiteral(ZBRX_FIXTURE_GOOD));

    LoaderHost host;
    auto *manager = new PluginManager(&host);
    QCOMPARE(manager->loadAllPlugins(), 1);
    QVERIFY(manager->findLoadedPlugin(QStringLiteral("Good Fixture")));
    QVERIFY(records().isEmpty());
}

void TestPluginLoader::directLoadVerifiesChangedLibrary()
{
    const QString folder = pluginFolder(QStringLiteral("plugin.good"));
    install(QStringLiteral("plugin.good"), QStringLiteral("plugin.good"),
            QStringLiteral(ZBRX_FIXTURE_GOOD));
    QString error;
    // Shows that the package is sound before it is changed, so that the refusal below can be put
    // down to the one added byte.
    QVERIFY2(verifyPluginPackageSignature(folder, &error), qPrintable(error));

    // Changed after the check, as a copy made by installation could be.
    QFile library(QDir(folder).filePath(pluginLibraryRelativePath()));
    QVERIFY(library.open(QIODevice::Append));
    library.write("x");
    library.close();

    LoaderHost host;
    auto *manager = new PluginManager(&host);
    // A folder passed in directly is verified by loadPlugin() itself; an earlier successful check
    // of the same folder does not count.
    QVERIFY(!manager->loadPlugin(folder, &error));
    QCOMPARE(error,
             QStringLiteral("Signature validation failed: Hash mismatch for: ")
                 + pluginLibraryRelativePath());
    QVERIFY(manager->loadedPlugins().isEmpty());
    QVERIFY(records().isEmpty());
}

void TestPluginLoader::startVerifiesEachFolderOnce()
{
    install(QStringLiteral("plugin.good"), QStringLiteral("plugin.good"),
            QStringLiteral(ZBRX_FIXTURE_GOOD));
    install(QStringLiteral("plugin.shared"), QStringLiteral("plugin.shared"),
            QStringLiteral(ZBRX_FIXTURE_SHAREDACTION));
    int libraryOpens = 0;
    // The observer receives paths relative to the plug-in folder, so the libraries of both
    // plug-ins arrive under the same name and share one counter.
    setPluginFileHashObserverForTests([&libraryOpens](const QString &path) {
        if (path == pluginLibraryRelativePath())
            ++libraryOpens;
    });
    LoaderHost host;
    auto *manager = new PluginManager(&host);
    QCOMPARE(manager->loadAllPlugins(), 2);
    // Two folders, one hashing of the library for each. If the start verified a folder once when
    // listing it and again when loading it, this would be 4.
    QCOMPARE(libraryOpens, 2);
}

void TestPluginLoader::looseLibraryStaysInPlace()
{
    const QString plugins = Utilities::pluginsLocation();
    QVERIFY(QDir().mkpath(plugins));
    const QString loose = plugins + QStringLiteral("/libloose.so");
    QVERIFY(QFile::copy(QStringLiteral(ZBRX_FIXTURE_GOOD), loose));

    // The warning is required, not merely tolerated: the test fails if the expected message does
    // not come. It has to be announced before the call that prints it.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("libloose\\.so")));
    QCOMPARE(moveLoosePluginLibraries(plugins), 0);
    // Reported once a process, not at every start.
    QTest::failOnWarning(QRegularExpression(QStringLiteral("libloose\\.so")));
    LoaderHost host;
    auto *manager = new PluginManager(&host);
    QCOMPARE(manager->loadAllPlugins(), 0);

    QVERIFY(QFileInfo(loose).isFile());
    // The listing takes in folders as well, so it would also show a plug-in folder made for the
    // loose library.
    QCOMPARE(QDir(plugins).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
             QStringList { QStringLiteral("libloose.so") });
}

void TestPluginLoader::releaseKeepsLibraryLoaded()
{
    const QString folder = pluginFolder(QStringLiteral("plugin.good"));
    install(QStringLiteral("plugin.good"), QStringLiteral("plugin.good"),
            QStringLiteral(ZBRX_FIXTURE_GOOD));
    LoaderHost host;
    auto *manager = new PluginManager(&host);
    QCOMPARE(manager->loadAllPlugins(), 1);
    // Taken before the release, since the manager no longer hands the pointer out afterwards.
    PluginInterface *plugin = manager->loadedPlugins().first();

    // The added "/." names the same folder in another spelling; release has to find the plug-in
    // all the same.
    manager->releasePluginsInFolder(folder + QStringLiteral("/."));
    QVERIFY(manager->loadedPlugins().isEmpty());
    QVERIFY(!manager->findLoadedPlugin(QStringLiteral("Good Fixture")));
    QVERIFY(!manager->isLoadedPluginFolder(folder));
    // Its code is still there: calling into it would crash otherwise.
    QCOMPARE(plugin->name(), QStringLiteral("Good Fixture"));

    // With nothing left to unload the call must simply do nothing.
    manager->unloadAllPlugins();
    QVERIFY(manager->loadedPlugins().isEmpty());
}

void TestPluginLoader::retryFindsNothingForUnknownId()
{
    // A loadable plug-in is present on purpose: the last check shows that a retry with an unknown
    // id does not load others instead.
    install(QStringLiteral("plugin.good"), QStringLiteral("plugin.good"),
            QStringLiteral(ZBRX_FIXTURE_GOOD));
    LoaderHost host;
    auto *manager = new PluginManager(&host);
    QString error;
    QVERIFY(!manager->retryPlugin(QStringLiteral("plugin.other"), error));
    QCOMPARE(error, QStringLiteral("Plugin was not found."));
    QVERIFY(manager->loadedPlugins().isEmpty());
}

// The lists carry no program name, so the switch must be recognised even as the first element. The
// search ends at "--": whatever follows it is a file name, even if it is spelled like the switch.
void TestPluginLoader::commandLineSwitch_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<bool>("disabled");

    QTest::newRow("switch alone") << QStringList { QStringLiteral("--disable-plugins") } << true;
    QTest::newRow("switch before a file")
        << QStringList { QStringLiteral("--disable-plugins"), QStringLiteral("a.csv") } << true;
    QTest::newRow("switch before the end of options")
        << QStringList { QStringLiteral("--disable-plugins"), QStringLiteral("--") } << true;
    QTest::newRow("a file after the end of options")
        << QStringList { QStringLiteral("--"), QStringLiteral("--disable-plugins") } << false;
    QTest::newRow("other letter case")
        << QStringList { QStringLiteral("--Disable-Plugins") } << false;
    QTest::newRow("no arguments") << QStringList {} << false;
}

void TestPluginLoader::commandLineSwitch()
{
    QFETCH(QStringList, arguments);
    QFETCH(bool, disabled);
    QCOMPARE(PluginManager::pluginsDisabledBy(arguments), disabled);
}

// Tests the same rule as commandLineSwitch(), but through a whole start in a child process, where
// the number of loaded plug-ins is printed.
void TestPluginLoader::switchOnStartup_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("output");

    QTest::newRow("switch") << QStringList { QStringLiteral("--disable-plugins") }
                            << QStringLiteral("COUNT 0");
    QTest::newRow("file name after the end of options")
        << QStringList { QStringLiteral("--"), QStringLiteral("--disable-plugins") }
        << QStringLiteral("COUNT 1");
}

void TestPluginLoader::switchOnStartup()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, output);
    // Laid out outside the run root, so that the switch's promise to touch nothing shows.
    QTemporaryDir packages;
    const QString package = packages.filePath(QStringLiteral("plugin.good"));
    QString error;
    QVERIFY2(writeFixturePlugin(key, package, QStringLiteral("plugin.good"),
                                QStringLiteral(ZBRX_FIXTURE_GOOD), {}, &error),
             qPrintable(error));
    // The expected output decides the layout: only the row that should load a plug-in gets a
    // plug-ins folder before the child starts.
    const bool disabled = output == QLatin1String("COUNT 0");
    if (!disabled) {
        QVERIFY(QDir().mkpath(Utilities::pluginsLocation()));
        // The parent folder must exist for the rename. Both places are temporary directories
        // created the same way, and the signature still holds after the move because the package
        // is not tied to its path.
        QVERIFY(QDir().rename(package, pluginFolder(QStringLiteral("plugin.good"))));
    }

    // The mode and the key file come first, the row's arguments after them, so that a "--" among
    // them cannot hide the first two.
    QProcess *child = runChild(QStringList { QStringLiteral("all"), keyFile } + arguments, false);
    QVERIFY(child->waitForFinished(60000));
    QCOMPARE(child->exitCode(), 0);
    // Apart from outer white space this must be all the child prints on standard output; an extra
    // line there would fail the row.
    QCOMPARE(QString::fromUtf8(child->readAllStandardOutput()).trimmed(), output);
    if (disabled)
        QVERIFY(!QFileInfo::exists(Utilities::pluginsLocation()));
}

void TestPluginLoader::startupRecord()
{
    const QString folder = pluginFolder(QStringLiteral("plugin.good"));
    install(QStringLiteral("plugin.good"), QStringLiteral("plugin.good"),
            QStringLiteral(ZBRX_FIXTURE_GOOD));
    // Neither of these folders exists yet, so writing the record has to create them both.
    const QString records = dir->filePath(QStringLiteral("records/nested"));
    const QString library = QDir(folder).filePath(pluginLibraryRelativePath());
    const StartupRecord record = startupRecordFor(records, folder + QStringLiteral("/"), library);

    // The folder was passed with a trailing slash, yet the name is the hash of the cleaned path.
    // Different spellings of one folder thus lead to one record.
    QCOMPARE(record.path,
             records + u'/' + sha256Hex(QDir::cleanPath(folder).toUtf8())
                 + QStringLiteral(".json"));
    // A missing file is no match, not an error: this is the normal state of a plug-in that was
    // never interrupted.
    QVERIFY(!startupRecordMatches(record));
    QVERIFY(writeStartupRecord(record));
    QVERIFY(startupRecordMatches(record));
    QFile file(record.path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(),
             QByteArray("{\"fingerprint\":\"") + record.fingerprint.toUtf8() + "\"}");
    file.close();

    // A new hash list changes the fingerprint as a new library does.
    QFile hashes(QDir(folder).filePath(QStringLiteral("hashes.json")));
    QVERIFY(hashes.open(QIODevice::Append));
    // A trailing space leaves the JSON content as it was, so it is the changed file and not a
    // changed value that must alter the fingerprint.
    hashes.write(" ");
    hashes.close();
    QVERIFY(!startupRecordMatches(startupRecordFor(records, folder, library)));

    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write("not json");
    file.close();
    // A damaged record counts as none, so it cannot keep a plug-in from loading. The fingerprint
    // in hand is still the one written before; only the file has changed.
    QVERIFY(!startupRecordMatches(record));
}

void TestPluginLoader::foldersArePublished()
{
    // Read before the manager exists, while the folders still follow the environment; these are
    // the values it must publish and keep.
    const QString config = Utilities::appConfigLocation();
    const QString data = Utilities::appDataLocation();
    {
        PluginManager manager(qApp);
        // Detached from the application, so that this scope alone decides how long the manager
        // lives.
        manager.setParent(nullptr);
        QCOMPARE(qApp->property("zbrx_app_config_location").toString(), config);
        QCOMPARE(qApp->property("zbrx_app_data_location").toString(), data);
        // Fixed from now on, whatever the environment says.
        qputenv("ZBRX_RUN_ROOT", dir->filePath(QStringLiteral("elsewhere")).toUtf8());
        QCOMPARE(Utilities::appConfigLocation(), config);
    }
    // The properties belong to the application and outlive the manager. An invalid QVariant
    // removes a dynamic property, so the folders are no longer tied to this test's deleted
    // directory.
    qApp->setProperty("zbrx_app_config_location", QVariant());
    qApp->setProperty("zbrx_app_data_location", QVariant());
}

// Supplies the application object that the translators and the published folder properties depend
// on.
QTEST_MAIN(TestPluginLoader)
#include "tst_plugin_loader.moc"
