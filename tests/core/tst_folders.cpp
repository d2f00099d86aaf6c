/*
 * Checks the helpers that find the application's folders, describe and reveal files, build file
 * dialogs, read free memory and compare paths. Before each test or table row, init() makes a new
 * temporary folder and points ZBRX_RUN_ROOT at a folder inside it; cleanup() then takes back the
 * properties, hooks and overrides a test may have set. The folder tests follow one order of
 * precedence: application property, then run root, then the standard locations of Qt. File manager
 * starts and dialogs go through test hooks that record the request and give a prepared answer.
 */
#include "core/filedialoghelper.h"
#include "core/pathcompare.h"
#include "core/runroot.h"
#include "core/utilities_appinfo.h"
#include "core/utilities_desktop.h"
#include "core/utilities_folders.h"
#include "platform/platformdesktop.h"
#include "platform/platformpaths.h"
#include "platform/platformmemory.h"
#include "support/fixtures.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <limits>
#include <memory>

using Calls = QList<PlatformDesktop::Call>;

namespace {

// Fills only the extension text, the one member the dialog filter tests set; the rest keeps its
// defaults.
ExtensionData extension(const QString &text)
{
    ExtensionData data;
    data.extension = text;
    return data;
}

// Replaces an existing file. A short write counts as failure too, so callers wrap the call in
// QVERIFY.
bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// Renders recorded calls in order, such as "select /tmp/x/a.csv | open /tmp/x", so one comparison
// covers the operation, the argument and the sequence.
QString callsText(const Calls &calls)
{
    QStringList parts;
    for (const PlatformDesktop::Call &call : calls) {
        // Whatever is neither a folder opening nor a file selection is printed as "explorer".
        const char *name = call.operation == PlatformDesktop::Operation::OpenFolder ? "open"
            : call.operation == PlatformDesktop::Operation::SelectFile              ? "select"
                                                                                    : "explorer";
        parts.append(QLatin1String(name) + u' ' + call.argument);
    }
    return parts.join(QStringLiteral(" | "));
}

} // namespace

class TestFolders : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();

    void runRootPath_data();
    void runRootPath();
    void propertiesOverrideEverything();
    void runRootFolders_data();
    void runRootFolders();
    void relativeRunRoot();
    void standardLocations_data();
    void standardLocations();
    void nothingIsCreated();

    void filePathInfoOfFile();
    void filePathInfoOfFolder_data();
    void filePathInfoOfFolder();
    void filePathInfoOfOddPaths_data();
    void filePathInfoOfOddPaths();

    void clipboardCopies();

    void reveal_data();
    void reveal();
    void openAndSelectAlone();
    void explorerArguments();

    void memAvailableKiB_data();
    void memAvailableKiB();
    void memAvailableFromFixture();
    void availablePhysicalMemory();
    void largeOperationMemoryRefusal_data();
    void largeOperationMemoryRefusal();

    void extensionFilters_data();
    void extensionFilters();
    void openFilesForExtensions();
    void selectExternalTextEditor();

    void fixedLists();
    void defaultDelimiterForExtension_data();
    void defaultDelimiterForExtension();
    void majorVersionOf_data();
    void majorVersionOf();

private:
    void setHook(bool selectStarts, bool openStarts);

    // Replaced in init() and deleted in cleanup(), so every table row starts with an empty folder.
    std::unique_ptr<QTemporaryDir> tempDir;
    // The folder the program was started in. Several tests make the temporary folder current and
    // rely on cleanup() to go back.
    QString savedCurrentPath;
    // Filled by the hook from setHook() and emptied in init(). Tests that install no hook leave it
    // empty.
    Calls calls;
    void samePathNamesOneFile_data();
    void samePathNamesOneFile();
};

void TestFolders::initTestCase()
{
    // Test mode redirects the standard locations, so the tests do not touch the real settings of
    // the user.
    QStandardPaths::setTestModeEnabled(true);
    // Both names become part of the standard application folders and must be set before those are
    // asked for.
    QCoreApplication::setOrganizationName(QStringLiteral("ZelbrixTest"));
    QCoreApplication::setApplicationName(QStringLiteral("tst_folders"));
    savedCurrentPath = QDir::currentPath();
}

void TestFolders::init()
{
    tempDir = std::make_unique<QTemporaryDir>();
    QVERIFY(tempDir->isValid());
    // Only names the folder without creating it; nothingIsCreated() depends on that.
    qputenv("ZBRX_RUN_ROOT", tempDir->filePath(QStringLiteral("root")).toLocal8Bit());
    calls.clear();
}

// Runs after a failed test too, so one failure does not leave global state behind for the next
// test.
void TestFolders::cleanup()
{
    // An invalid QVariant removes a dynamic property altogether.
    qApp->setProperty("zbrx_app_config_location", QVariant());
    qApp->setProperty("zbrx_app_data_location", QVariant());
    PlatformDesktop::setTestHook({});
    PlatformMemory::clearTestOverride();
    FileDialogHelper::disableTestSeam();
    // Leave the temporary folder before it is deleted; some systems refuse to remove the current
    // folder.
    QDir::setCurrent(savedCurrentPath);
    tempDir.reset();
}

// Installs a hook that records each call and answers whether it started: selectStarts for file
// selections, openStarts for everything else, including direct file manager launches. It captures
// this and stays in place until cleanup() sets an empty one.
void TestFolders::setHook(bool selectStarts, bool openStarts)
{
    PlatformDesktop::setTestHook([this, selectStarts,
                                  openStarts](const PlatformDesktop::Call &call) {
        calls.append(call);
        return call.operation == PlatformDesktop::Operation::SelectFile ? selectStarts : openStarts;
    });
}

void TestFolders::runRootPath_data()
{
    QTest::addColumn<QByteArray>("value");
    QTest::addColumn<QString>("expected");
    QTest::newRow("empty") << QByteArray() << QString();
    // The "portable/.." pair cancels out and the last separator is dropped.
    QTest::newRow("dot dot and trailing separator")
        << QByteArray("C:/portable/../app/") << QStringLiteral("C:/app");
    // Cleaning does not make the path absolute: a relative root stays relative.
    QTest::newRow("leading dot") << QByteArray("./rr") << QStringLiteral("rr");
    // The separator is the whole path here and must not be stripped as a trailing one.
    QTest::newRow("root") << QByteArray("/") << QStringLiteral("/");
}

void TestFolders::runRootPath()
{
    QFETCH(QByteArray, value);
    QFETCH(QString, expected);
    qputenv("ZBRX_RUN_ROOT", value);
    // The leading colons are needed: inside the class the plain name would find this test slot,
    // not the function under test.
    QCOMPARE(::runRootPath(), expected);
}

// init() has set a run root as well, so these results also show that a property beats it.
void TestFolders::propertiesOverrideEverything()
{
    qApp->setProperty("zbrx_app_config_location", QStringLiteral("relative/dir"));
    qApp->setProperty("zbrx_app_data_location", QStringLiteral("data/./here/"));

    // The folder comes back exactly as given, while the file paths below are made absolute against
    // the current folder.
    QCOMPARE(Utilities::appConfigLocation(), QStringLiteral("relative/dir"));
    QCOMPARE(Utilities::settingsFilePath(),
             QDir::current().absoluteFilePath(QStringLiteral("relative/dir")) + "/Settings.csv");
    QCOMPARE(Utilities::shortcutsFilePath(),
             QDir::current().absoluteFilePath(QStringLiteral("relative/dir")) + "/Shortcuts.csv");
    QCOMPARE(Utilities::themesFolderPath(), QStringLiteral("relative/dir/Themes"));
    QCOMPARE(Utilities::appDataLocation(), QStringLiteral("data/./here/"));
    // The data folder is joined as plain text, so the separator already at its end shows up
    // doubled.
    QCOMPARE(Utilities::pluginsLocation(), QStringLiteral("data/./here//plugins"));

    // An empty property does not count.
    qApp->setProperty("zbrx_app_config_location", QString());
    // The lookup moves on to the next source, the run root from init().
    QCOMPARE(Utilities::appConfigLocation(), tempDir->filePath(QStringLiteral("root/config")));
}

void TestFolders::runRootFolders_data()
{
    QTest::addColumn<QByteArray>("root");
    QTest::addColumn<QString>("config");
    QTest::addColumn<QString>("data");
    QTest::addColumn<QString>("plugins");

    QTest::newRow("dot dot and trailing separator")
        << QByteArray("C:/portable/../app/") << "C:/app/config"
        << "C:/app/data"
        << "C:/app/data/plugins";
    QTest::newRow("plain") << QByteArray("/opt/zb") << "/opt/zb/config"
                           << "/opt/zb/data"
                           << "/opt/zb/data/plugins";
    // Simply putting a separator between root and name would give "//config".
    QTest::newRow("root folder gets no doubled separator") << QByteArray("/") << "/config"
                                                           << "/data"
                                                           << "/data/plugins";
}

void TestFolders::runRootFolders()
{
    QFETCH(QByteArray, root);
    QFETCH(QString, config);
    QFETCH(QString, data);
    QFETCH(QString, plugins);
    qputenv("ZBRX_RUN_ROOT", root);
    QCOMPARE(Utilities::appConfigLocation(), config);
    QCOMPARE(Utilities::appDataLocation(), data);
    QCOMPARE(Utilities::pluginsLocation(), plugins);
    QCOMPARE(Utilities::themesFolderPath(), config + QStringLiteral("/Themes"));
    // On Unix "C:/app/config" is a relative path, so the expected value has to be made absolute in
    // the same way as the result.
    QCOMPARE(Utilities::fileExtensionsFilePath(),
             QDir(config).absoluteFilePath(QStringLiteral("File Extensions.csv")));
    QCOMPARE(Utilities::tutorialDataFilePath(),
             QDir(config).absoluteFilePath(QStringLiteral("Tutorial (Fake Data).csv")));
}

void TestFolders::relativeRunRoot()
{
    // A relative root is resolved against the current folder, so that has to be a known one.
    QVERIFY(QDir::setCurrent(tempDir->path()));
    qputenv("ZBRX_RUN_ROOT", "./rr");
    const QString config = Utilities::appConfigLocation();
    const QString data = Utilities::appDataLocation();
    const QString plugins = Utilities::pluginsLocation();
    qInfo("config folder:  %s", qPrintable(config));
    qInfo("data folder:    %s", qPrintable(data));
    qInfo("plugins folder: %s", qPrintable(plugins));
    // Only the endings are compared, which leaves open whether the folders come back relative or
    // absolute. The settings file path below has to be absolute.
    QVERIFY(config.endsWith(QLatin1String("rr/config")));
    QVERIFY(data.endsWith(QLatin1String("rr/data")));
    QVERIFY(plugins.endsWith(QLatin1String("rr/data/plugins")));
    QCOMPARE(Utilities::settingsFilePath(),
             QDir(tempDir->path()).absoluteFilePath(QStringLiteral("rr/config/Settings.csv")));
}

// An empty variable must act like an unset one; taken literally it would name an empty root.
void TestFolders::standardLocations_data()
{
    QTest::addColumn<bool>("unset");
    QTest::newRow("variable unset") << true;
    QTest::newRow("variable empty") << false;
}

void TestFolders::standardLocations()
{
    QFETCH(bool, unset);
    if (unset)
        qunsetenv("ZBRX_RUN_ROOT");
    else
        qputenv("ZBRX_RUN_ROOT", "");
    // Settings belong to the roaming location and data to the local one. On Windows these are two
    // folders, as checked below; elsewhere they may be the same.
    const QString config = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    const QString data = QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation);
    QVERIFY(!config.isEmpty());
    QCOMPARE(Utilities::appConfigLocation(), config);
    QCOMPARE(Utilities::appDataLocation(), data);
    QCOMPARE(Utilities::pluginsLocation(), data + QStringLiteral("/plugins"));
#ifdef Q_OS_WIN
    QVERIFY(config != data);
#endif
}

// Asking for a path must have no side effect on the disk. The results are dropped on purpose; only
// the missing root folder counts.
void TestFolders::nothingIsCreated()
{
    Utilities::appConfigLocation();
    Utilities::appDataLocation();
    Utilities::pluginsLocation();
    Utilities::settingsFilePath();
    Utilities::themesFolderPath();
    QVERIFY(!QFileInfo::exists(tempDir->filePath(QStringLiteral("root"))));
}

void TestFolders::filePathInfoOfFile()
{
    const QString folder = tempDir->filePath(QStringLiteral("x"));
    QVERIFY(QDir().mkpath(folder));
    // Five bytes, which is the size expected below.
    QVERIFY(writeFile(folder + QStringLiteral("/a.csv.gz"), "12345"));

    const FilePathInfo info = Utilities::filePathInfo(folder + QStringLiteral("/a.csv.gz"));
    QVERIFY(info.isFile);
    QCOMPARE(info.fileName, QStringLiteral("a.csv.gz"));
    QCOMPARE(info.filePath, folder + QStringLiteral("/a.csv.gz"));
    QCOMPARE(info.folderName, QStringLiteral("x"));
    QCOMPARE(info.folderPath, folder);
    // Only the part after the last dot is the suffix, so a.csv.gz splits into "gz" and "a.csv".
    QCOMPARE(info.suffix, QStringLiteral("gz"));
    QCOMPARE(info.completeBaseName, QStringLiteral("a.csv"));
    QCOMPARE(info.size, qint64(5));

    // The path stays as passed; the folder is made absolute.
    QVERIFY(QDir::setCurrent(tempDir->path()));
    const FilePathInfo relative = Utilities::filePathInfo(QStringLiteral("x/a.csv.gz"));
    QCOMPARE(relative.filePath, QStringLiteral("x/a.csv.gz"));
    QCOMPARE(relative.folderPath, folder);
}

// A path with a separator at its end has an empty last part. The folder name must come out as "x"
// all the same.
void TestFolders::filePathInfoOfFolder_data()
{
    QTest::addColumn<QString>("suffix");
    QTest::newRow("plain") << QString();
    QTest::newRow("trailing separator") << QStringLiteral("/");
}

void TestFolders::filePathInfoOfFolder()
{
    QFETCH(QString, suffix);
    const QString folder = tempDir->filePath(QStringLiteral("x"));
    QVERIFY(QDir().mkpath(folder));

    const FilePathInfo info = Utilities::filePathInfo(folder + suffix);
    QVERIFY(!info.isFile);
    QCOMPARE(info.folderName, QStringLiteral("x"));
    QCOMPARE(info.folderPath, folder);
    // For a folder all file members stay empty and the size is 0, so isFile decides which members
    // may be used.
    QCOMPARE(info.fileName, QString());
    QCOMPARE(info.filePath, QString());
    QCOMPARE(info.suffix, QString());
    QCOMPARE(info.completeBaseName, QString());
    QCOMPARE(info.size, qint64(0));
}

void TestFolders::filePathInfoOfOddPaths_data()
{
    QTest::addColumn<QString>("name"); // created in the temporary folder unless empty
    QTest::addColumn<QString>("path"); // relative to the temporary folder
    QTest::addColumn<QString>("suffix");
    QTest::addColumn<QString>("completeBaseName");
    QTest::addColumn<bool>("isFile");

    // The only dot is the first character: the suffix is "csv", but the complete base name is the
    // whole name and not empty.
    QTest::newRow("name that is only a suffix") << ".csv"
                                                << ".csv"
                                                << "csv"
                                                << ".csv" << true;
    QTest::newRow("no suffix") << "README"
                               << "README"
                               << ""
                               << "README" << true;
    // Nothing can be read from a missing path, so isFile keeps its default of true and the texts
    // stay empty. isFile alone therefore does not prove that a file exists.
    QTest::newRow("missing path keeps the defaults") << ""
                                                     << "gone.csv"
                                                     << ""
                                                     << "" << true;
}

void TestFolders::filePathInfoOfOddPaths()
{
    QFETCH(QString, name);
    QFETCH(QString, path);
    QFETCH(QString, suffix);
    QFETCH(QString, completeBaseName);
    QFETCH(bool, isFile);
    if (!name.isEmpty())
        QVERIFY(writeFile(tempDir->filePath(name), "x"));
    const FilePathInfo info = Utilities::filePathInfo(tempDir->filePath(path));
    QCOMPARE(info.isFile, isFile);
    QCOMPARE(info.suffix, suffix);
    QCOMPARE(info.completeBaseName, completeBaseName);
    // An empty name in the table means that no file was created, and exactly then the file name
    // and folder path must be empty.
    QCOMPARE(info.fileName.isEmpty(), name.isEmpty());
    QCOMPARE(info.folderPath.isEmpty(), name.isEmpty());
}

void TestFolders::clipboardCopies()
{
    const QString folder = tempDir->filePath(QStringLiteral("x"));
    QVERIFY(QDir().mkpath(folder));
    const QString file = folder + QStringLiteral("/a.csv");
    QVERIFY(writeFile(file, "a,b\n"));
    QClipboard *clipboard = QGuiApplication::clipboard();

    // Paths are copied with the separators of the platform, hence the conversion in the expected
    // values.
    Utilities::copyFolderPathToClipboard(file);
    QCOMPARE(clipboard->text(), QDir::toNativeSeparators(folder));
    Utilities::copyFilePathToClipboard(file);
    QCOMPARE(clipboard->text(), QDir::toNativeSeparators(file));
    Utilities::copyFileNameToClipboard(file);
    QCOMPARE(clipboard->text(), QStringLiteral("a.csv"));

    // The file is missing, so no folder path is found although the folder itself exists. The
    // clipboard is then emptied and does not keep the old "a.csv".
    Utilities::copyFolderPathToClipboard(folder + QStringLiteral("/gone.csv"));
    QCOMPARE(clipboard->text(), QString());
}

void TestFolders::reveal_data()
{
    QTest::addColumn<QString>("path"); // relative to the temporary folder; "" for the empty path
    QTest::addColumn<bool>("selectStarts");
    QTest::addColumn<bool>("openStarts");
    QTest::addColumn<bool>("result");
    QTest::addColumn<QString>("expectedCalls"); // with T for the temporary folder

    QTest::newRow("existing file is selected")
        << "x/a.csv" << true << true << true << "select T/x/a.csv";
    // Two calls are expected: the failed selection, then the opening of the folder that holds the
    // file.
    QTest::newRow("select that does not start falls back to the folder")
        << "x/a.csv" << false << true << true << "select T/x/a.csv | open T/x";
    // The result is false only after both attempts have failed.
    QTest::newRow("nothing starts")
        << "x/a.csv" << false << false << false << "select T/x/a.csv | open T/x";
    QTest::newRow("folder is opened") << "x" << true << true << true << "open T/x";
    // There is nothing to select, so no selection is tried and the folder is opened directly.
    QTest::newRow("deleted file in an existing folder opens the folder")
        << "x/deleted.csv" << true << true << true << "open T/x";
    // Both starts would succeed here, but with neither file nor folder on disk no call may be
    // made.
    QTest::newRow("missing folder starts nothing")
        << "gone/deleted.csv" << true << true << false << "";
    QTest::newRow("empty path starts nothing") << "" << true << true << false << "";
}

void TestFolders::reveal()
{
    QFETCH(QString, path);
    QFETCH(bool, selectStarts);
    QFETCH(bool, openStarts);
    QFETCH(bool, result);
    QFETCH(QString, expectedCalls);

    const QString root = tempDir->path();
    // Folder x and its file exist for every row; rows about deleted or missing targets use other
    // names.
    QVERIFY(QDir().mkpath(root + QStringLiteral("/x")));
    QVERIFY(writeFile(root + QStringLiteral("/x/a.csv"), "a\n"));
    setHook(selectStarts, openStarts);

    // A relative path is made absolute against the current folder.
    QVERIFY(QDir::setCurrent(root));
    QCOMPARE(revealFileInFileSystem(path), result);
    // Works because the expected texts hold no other capital T. The copy is needed since replace()
    // changes the string in place.
    QCOMPARE(callsText(calls), QString(expectedCalls).replace(u'T', root));
}

void TestFolders::openAndSelectAlone()
{
    const QString root = tempDir->path();
    // Selections fail and everything else starts, so the results below show which answer each
    // function passes on.
    setHook(false, true);

    // Empty paths are refused before the hook is reached, as the empty call list shows.
    QVERIFY(!openFolderInFileSystem(QString()));
    QVERIFY(!selectFileInFileSystem(QString()));
    QVERIFY(calls.isEmpty());

    QVERIFY(QDir::setCurrent(root));
    // Neither "sub" nor "a.csv" exists. Unlike revealFileInFileSystem(), these two functions hand
    // the path on without looking at the disk.
    QVERIFY(openFolderInFileSystem(QStringLiteral("sub")));
    QVERIFY(!selectFileInFileSystem(QStringLiteral("a.csv")));
    // The argument text reaches the hook unchanged, with its quotes and backslashes.
    QVERIFY(launchFileManager(QStringLiteral("\"C:\\x\"")));
    QCOMPARE(callsText(calls),
             QStringLiteral("open %1/sub | select %1/a.csv | explorer \"C:\\x\"").arg(root));
}

// Backslashes are expected on every platform, since the test also runs where they are not the
// native separator. The quotes keep a path with spaces together, and in the select form they
// enclose only the path.
void TestFolders::explorerArguments()
{
    QCOMPARE(PlatformDesktop::explorerOpenArguments(QStringLiteral("C:/x/a b")),
             QStringLiteral("\"C:\\x\\a b\""));
    QCOMPARE(PlatformDesktop::explorerSelectArguments(QStringLiteral("C:/x/a.csv")),
             QStringLiteral("/select,\"C:\\x\\a.csv\""));
}

// Rows expecting -1 hold no usable value: the key is missing, the number is absent or too long, or
// the unit is not kB.
void TestFolders::memAvailableKiB_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<qint64>("expected");
    QTest::newRow("first line") << QByteArray("MemAvailable: 2048 kB\n") << qint64(2048);
    QTest::newRow("tabs and spaces")
        << QByteArray("MemTotal: 1 kB\nMemAvailable:\t  77 kB\n") << qint64(77);
    QTest::newRow("no trailing newline") << QByteArray("MemAvailable: 5 kB") << qint64(5);
    QTest::newRow("missing") << QByteArray("MemTotal: 1 kB\nMemFree: 2 kB\n") << qint64(-1);
    // The key has to start its line. A plain text search would stop at the first line and return 9
    // instead of 3.
    QTest::newRow("key inside another name")
        << QByteArray("XMemAvailable: 9 kB\nMemAvailable: 3 kB\n") << qint64(3);
    QTest::newRow("no digits") << QByteArray("MemAvailable: kB\n") << qint64(-1);
    QTest::newRow("other unit") << QByteArray("MemAvailable: 5 MB\n") << qint64(-1);
    // Without its unit the number is not accepted, even though it could be read.
    QTest::newRow("no unit") << QByteArray("MemAvailable: 5") << qint64(-1);
    // The number does not fit into 64 bits, so it is reported as unusable and not as a wrapped
    // value.
    QTest::newRow("overlong number")
        << QByteArray("MemAvailable: 99999999999999999999999 kB\n") << qint64(-1);
    QTest::newRow("empty") << QByteArray() << qint64(-1);
}

void TestFolders::memAvailableKiB()
{
    QFETCH(QByteArray, text);
    QFETCH(qint64, expected);
    QCOMPARE(PlatformMemory::memAvailableKiB(text), expected);
}

void TestFolders::memAvailableFromFixture()
{
    QFile file(fixturePath("/meminfo/meminfo.txt"));
    QVERIFY(file.open(QIODevice::ReadOnly));
    const qint64 kib = PlatformMemory::memAvailableKiB(file.readAll());
    QCOMPARE(kib, qint64(20971520));
    // Shifting by 10 bits divides by 1024: 20971520 KiB are 20480 MiB.
    QCOMPARE(kib >> 10, qint64(20480));
}

void TestFolders::availablePhysicalMemory()
{
#ifdef Q_OS_LINUX
    // A real reading, so only its sign can be checked, and only on Linux is one required.
    QVERIFY(Utilities::availablePhysicalMemoryMiB() > 0);
#endif
    PlatformMemory::setTestOverrideMiB(1234);
    QCOMPARE(Utilities::availablePhysicalMemoryMiB(), 1234);
    // -1 is an override like any other and stands for unknown memory. It does not remove the
    // override; that takes the clear call below, after which the real reading is back.
    PlatformMemory::setTestOverrideMiB(-1);
    QCOMPARE(Utilities::availablePhysicalMemoryMiB(), -1);
    PlatformMemory::clearTestOverride();
#ifdef Q_OS_LINUX
    QVERIFY(Utilities::availablePhysicalMemoryMiB() > 0);
#endif
}

// The need is cells times bytes per cell plus the bytes kept, compared with the free memory.
void TestFolders::largeOperationMemoryRefusal_data()
{
    QTest::addColumn<int>("freeMiB");
    QTest::addColumn<qint64>("cells");
    QTest::addColumn<qint64>("bytesPerCell");
    QTest::addColumn<qint64>("keptBytes");
    QTest::addColumn<bool>("refused");

    const qint64 mib = qint64(1) << 20;
    // 8,000,000 bytes against 10 MiB, which is 10,485,760 bytes.
    QTest::newRow("fits") << 10 << qint64(1000000) << qint64(8) << qint64(0) << false;
    // The need is exactly 10 MiB, so an operation that would use up all the free memory is already
    // refused.
    QTest::newRow("just beyond") << 10 << 10 * mib << qint64(1) << qint64(0) << true;
    // 4 MiB would fit, but with 6 MiB kept the sum reaches the 10 MiB that are free. With 5 MiB
    // kept, in the next row, it is 9 and passes.
    QTest::newRow("fits only without the kept memory")
        << 10 << 4 * mib << qint64(1) << 6 * mib << true;
    QTest::newRow("fits with the kept memory") << 10 << 4 * mib << qint64(1) << 5 * mib << false;
    // About 2 to the power of 62 cells times 16 would wrap around to a small negative number and
    // seem to fit.
    QTest::newRow("a product beyond 64 bits saturates")
        << 100000 << std::numeric_limits<qint64>::max() / 2 << qint64(16) << qint64(0) << true;
    // Here the addition is the step that would overflow: 1 plus the largest 64-bit value.
    QTest::newRow("kept memory beyond 64 bits saturates")
        << 100000 << qint64(1) << qint64(1) << std::numeric_limits<qint64>::max() << true;
    // Without a reading nothing can be compared, so the operation is allowed.
    QTest::newRow("unknown free memory lets it run")
        << -1 << qint64(1) << qint64(1) << mib << false;
}

void TestFolders::largeOperationMemoryRefusal()
{
    QFETCH(int, freeMiB);
    QFETCH(qint64, cells);
    QFETCH(qint64, bytesPerCell);
    QFETCH(qint64, keptBytes);
    QFETCH(bool, refused);
    PlatformMemory::setTestOverrideMiB(freeMiB);
    const QString refusal = Utilities::largeOperationMemoryRefusal(cells, bytesPerCell, keptBytes);
    PlatformMemory::clearTestOverride();
    // An empty text means that the operation may run; otherwise the text is the message for the
    // user.
    QCOMPARE(!refusal.isEmpty(), refused);
    if (refused)
        QVERIFY2(refusal.contains(QString::number(cells) + QLatin1String(" cells")),
                 qPrintable(refusal));
}

void TestFolders::extensionFilters_data()
{
    QTest::addColumn<QStringList>("extensions");
    QTest::addColumn<bool>("offerGzip");
    QTest::addColumn<QStringList>("filters");
    QTest::addColumn<QString>("selected");

    const QString all = QStringLiteral("All Files (*)");
    // Both spellings of csv become one lower-case pattern. "(none)" adds no pattern of its own,
    // but makes the all files filter the selected one, as files without an extension would
    // otherwise be hidden.
    QTest::newRow("duplicates folded and none selects all files")
        << QStringList { "CSV", "csv", "(none)" } << true
        << QStringList { "Table Files (*.csv *.csv.gz)", all } << all;
    // No pattern is left, so the table filter is omitted and does not appear with empty brackets.
    // "(none)" is recognised in any case.
    QTest::newRow("only none and empty texts")
        << QStringList { "(none)", "", "(NONE)" } << true << QStringList { all } << all;
    QTest::newRow("empty list") << QStringList {} << false << QStringList { all } << all;
    QTest::newRow("first filter selected without none")
        << QStringList { "tsv", "csv" } << false << QStringList { "Table Files (*.tsv *.csv)", all }
        << "Table Files (*.tsv *.csv)";
    // The later "Csv" neither adds a pattern nor moves the first one.
    QTest::newRow("gzip pattern right behind its extension, duplicates keep the first")
        << QStringList { "csv", "tsv", "Csv" } << true
        << QStringList { "Table Files (*.csv *.csv.gz *.tsv *.tsv.gz)", all }
        << "Table Files (*.csv *.csv.gz *.tsv *.tsv.gz)";
}

void TestFolders::extensionFilters()
{
    QFETCH(QStringList, extensions);
    QFETCH(bool, offerGzip);
    QFETCH(QStringList, filters);
    QFETCH(QString, selected);

    QList<ExtensionData> records;
    for (const QString &text : extensions)
        records.append(extension(text));
    // The %1 in the caption is where the list of patterns goes.
    const FileDialogHelper::ExtensionFilters built = FileDialogHelper::extensionFilters(
        records, QStringLiteral("Table Files (%1)"), offerGzip);
    QCOMPARE(built.filters, filters);
    QCOMPARE(built.selectedFilter, selected);
}

void TestFolders::openFilesForExtensions()
{
    const QList<ExtensionData> records { extension(QStringLiteral("csv")),
                                         extension(QStringLiteral("(none)")) };
    // Each inner list answers one dialog, in order. Two answers are prepared for three calls.
    FileDialogHelper::enableTestSeam(
        { { QStringLiteral("/a.csv"), QStringLiteral("/b") }, { QStringLiteral("/c.csv") } });

    // ExistingFiles allows several files, so the whole first answer comes back.
    QCOMPARE(FileDialogHelper::getOpenFilesForExtensions(
                 nullptr, QStringLiteral("Open"), QStringLiteral("/start"), records,
                 QStringLiteral("Supported Files (%1)"), QFileDialog::ExistingFiles, false),
             (QStringList { "/a.csv", "/b" }));
    QCOMPARE(FileDialogHelper::getOpenFilesForExtensions(
                 nullptr, QStringLiteral("Open"), QStringLiteral("/start"), records,
                 QStringLiteral("Supported Files (%1)"), QFileDialog::ExistingFile, false),
             QStringList { "/c.csv" });
    // No answer left: the user cancelled.
    QCOMPARE(FileDialogHelper::getOpenFilesForExtensions(
                 nullptr, QStringLiteral("Open"), QStringLiteral("/start"), records,
                 QStringLiteral("Supported Files (%1)"), QFileDialog::AnyFile, false),
             QStringList());

    const QList<FileDialogHelper::DialogRequest> requests = FileDialogHelper::takeTestRequests();
    // Checked before indexing: a failed comparison leaves the function.
    QCOMPARE(requests.size(), 3);
    QCOMPARE(requests[0].kind, FileDialogHelper::DialogKind::OpenFileNames);
    QCOMPARE(requests[1].kind, FileDialogHelper::DialogKind::OpenFileName);
    // AnyFile also uses the dialog for a single name; only ExistingFiles asks for several.
    QCOMPARE(requests[2].kind, FileDialogHelper::DialogKind::OpenFileName);
    for (const FileDialogHelper::DialogRequest &request : requests) {
        QCOMPARE(request.caption, QStringLiteral("Open"));
        QCOMPARE(request.directory, QStringLiteral("/start"));
        // The last argument of the calls was false, so no *.csv.gz pattern appears.
        QCOMPARE(request.filter, QStringLiteral("Supported Files (*.csv);;All Files (*)"));
        QCOMPARE(request.selectedFilter, QStringLiteral("All Files (*)"));
    }
}

void TestFolders::selectExternalTextEditor()
{
    // One answer for two calls, so the second call acts as a cancelled dialog.
    FileDialogHelper::enableTestSeam({ { QStringLiteral("/usr/bin/vi") } });
    bool ok = false;
    QCOMPARE(Utilities::selectExternalTextEditor(ok), QStringLiteral("/usr/bin/vi"));
    QVERIFY(ok);
    // ok is still true from the first call, so this also shows that a cancel sets it back to
    // false.
    QCOMPARE(Utilities::selectExternalTextEditor(ok), QString());
    QVERIFY(!ok);

    const QList<FileDialogHelper::DialogRequest> requests = FileDialogHelper::takeTestRequests();
    QCOMPARE(requests.size(), 2);
    QCOMPARE(requests[0].kind, FileDialogHelper::DialogKind::OpenFileName);
    QCOMPARE(requests[0].caption, QStringLiteral("Select a text editor."));
#ifdef Q_OS_WIN
    // The start folder and filters depend on the platform: executables have a suffix of their own
    // on Windows, while elsewhere any file may be a program.
    QCOMPARE(requests[0].directory, QStringLiteral("C:\\Program Files\\"));
    QCOMPARE(requests[0].filter, QStringLiteral("Executables (*.exe);;Any files(*)"));
    QCOMPARE(requests[0].selectedFilter, QStringLiteral("Executables (*.exe)"));
#else
    QCOMPARE(requests[0].directory, QStringLiteral("/usr/bin"));
    QCOMPARE(requests[0].filter, QStringLiteral("Any files(*)"));
    QCOMPARE(requests[0].selectedFilter, QStringLiteral("Any files(*)"));
#endif
}

void TestFolders::fixedLists()
{
    QCOMPARE(Utilities::defaultFileExtensions(),
             (QStringList { "csv", "tsv", "tab", "dsv", "psv", "(none)" }));
    const QStringList engines = Utilities::searchEngineOptions();
    const QStringList maps = Utilities::onlineMapOptions();
    QCOMPARE(engines.size(), 4);
    // The map list has to stay equal to the first three search engines, in the same order.
    QCOMPARE(maps, engines.mid(0, 3));
    for (const QString &domain : engines) {
        // Each entry is a bare lower-case domain without scheme or path.
        QVERIFY2(domain.contains(u'.') && !domain.contains(u'/') && domain == domain.toLower(),
                 qPrintable(domain));
    }
}

void TestFolders::defaultDelimiterForExtension_data()
{
    QTest::addColumn<QString>("extension");
    QTest::addColumn<QString>("delimiter");
    QTest::newRow("csv") << "csv"
                         << ",";
    QTest::newRow("tsv") << "tsv"
                         << "\t";
    QTest::newRow("tab") << "tab"
                         << "\t";
    QTest::newRow("dsv") << "dsv"
                         << ";";
    QTest::newRow("psv") << "psv"
                         << "|";
    // The comparison is exact: "TSV" falls through to the comma like an unknown extension, so
    // callers have to pass lower case.
    QTest::newRow("upper case is not folded") << "TSV"
                                              << ",";
    QTest::newRow("unknown") << "txt"
                             << ",";
    QTest::newRow("empty") << ""
                           << ",";
}

void TestFolders::defaultDelimiterForExtension()
{
    QFETCH(QString, extension);
    QFETCH(QString, delimiter);
    QCOMPARE(Utilities::defaultDelimiterForExtension(extension), delimiter);
}

// The part before the first dot must be a whole number. "2a.1" fails because of "2a", ".5" because
// that part is empty; both give -1.
void TestFolders::majorVersionOf_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("major");
    QTest::newRow("12.0") << "12.0" << 12;
    QTest::newRow("program version") << "3.0.2" << 3;
    QTest::newRow("no dot") << "7" << 7;
    QTest::newRow("word") << "beta" << -1;
    QTest::newRow("leading dot") << ".5" << -1;
    QTest::newRow("empty") << "" << -1;
    QTest::newRow("letters after the number") << "2a.1" << -1;
}

void TestFolders::majorVersionOf()
{
    QFETCH(QString, text);
    QFETCH(int, major);
    QCOMPARE(Utilities::majorVersionOf(text), major);
    // The major version of the program itself, so this line has to change when that does.
    QCOMPARE(Utilities::majorVersion(), 3);
}

void TestFolders::samePathNamesOneFile_data()
{
    QTest::addColumn<QString>("a");
    QTest::addColumn<QString>("b");
    QTest::addColumn<bool>("foldsCase");
    QTest::addColumn<bool>("same");

    QTest::newRow("the same text") << "data.csv" << "data.csv" << false << true;
    QTest::newRow("through a link") << "data.csv" << "link.csv" << false << true;
    QTest::newRow("through a dotted folder") << "data.csv" << "sub/../data.csv" << false << true;
    // Both files exist side by side, so treating the names as equal would mix up two different
    // files.
    QTest::newRow("other capitals: another file") << "data.csv" << "Data.csv" << false << false;
    // No file is created as DATA.CSV; this row depends on the case override and not on the disk.
    QTest::newRow("other capitals where names fold case")
        << "data.csv" << "DATA.CSV" << true << true;
    // A missing file cannot be looked up on disk, so the cleaned absolute paths decide, in which
    // "sub/.." cancels out.
    QTest::newRow("a missing file by its absolute path")
        << "gone.csv" << "sub/../gone.csv" << false << true;
    // Two empty paths are equal as text but still do not count as the same file.
    QTest::newRow("an empty path names no file") << "" << "" << false << false;
}

void TestFolders::samePathNamesOneFile()
{
    QFETCH(QString, a);
    QFETCH(QString, b);
    QFETCH(bool, foldsCase);
    QFETCH(bool, same);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QVERIFY(QDir(dir.path()).mkpath(QStringLiteral("sub")));
    for (const char *name : { "data.csv", "Data.csv" }) {
        QFile file(dir.filePath(QLatin1String(name)));
        QVERIFY(file.open(QIODevice::WriteOnly));
    }
    // The link gives the file a second name that only a look at the disk can resolve.
    QVERIFY(QFile::link(dir.filePath(QStringLiteral("data.csv")),
                        dir.filePath(QStringLiteral("link.csv"))));
    PlatformPaths::setPathCaseSensitivityOverride(foldsCase ? Qt::CaseInsensitive
                                                            : Qt::CaseSensitive);
    // cleanup() does not reset this override. The guard does so even when a failing check returns
    // early.
    const auto restore = qScopeGuard([] { PlatformPaths::setPathCaseSensitivityOverride({}); });
    // An empty name must stay empty; joined to the folder it would name the folder itself.
    const auto inDir = [&dir](const QString &name) {
        return name.isEmpty() ? name : dir.filePath(name);
    };
    QCOMPARE(samePath(inDir(a), inDir(b)), same);
    // Asked both ways round, since the answer must not depend on the order of the arguments.
    QCOMPARE(samePath(inDir(b), inDir(a)), same);
}

// The clipboard and the file dialog helpers need a full application object, not just a core one.
QTEST_MAIN(TestFolders)
#include "tst_folders.moc"
