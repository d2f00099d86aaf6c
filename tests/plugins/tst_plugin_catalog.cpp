/*
 * Checks the catalog functions, the selection logic and the network policy in memory: requests are
 * built here, but none is sent. JSON goes through the parse() helper with a fixed base address and
 * a fixed Windows x64 platform, so the expected entries do not depend on the machine running the
 * test. The selection tests skip JSON and build entries with selectable(). Functions ending in
 * _data fill the rows that the function of the same name then fetches. init() and cleanup() run
 * around every row and put back the environment variable and the loopback switch, which belong to
 * the whole process.
 */
#include "plugins/plugincatalog.h"
#include "plugins/pluginnetworkpolicy.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

// requirements_data() uses lists of these two types as columns. Test data travels through the
// meta-type system, which can handle a QList<T> once T itself is known to it.
Q_DECLARE_METATYPE(PluginCatalogEntry)
Q_DECLARE_METATYPE(PluginInfo)

// Reading the catalog for one platform, what of it can be chosen and how each entry is worded,
// what a selection requires and the order of its downloads, and which addresses may be fetched.
class TestPluginCatalog : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void parse_data();
    void parse();
    void documentErrors_data();
    void documentErrors();
    void entryFields();
    void relativeUrlResolved();
    void platformNames();
    void compatibility_data();
    void compatibility();
    void status_data();
    void status();
    void alreadyInstalledNote();
    void requirements_data();
    void requirements();
    void requiredRowStaysTicked();
    void unselectableNeverChecked();
    void sharedIdPicksHigherVersion_data();
    void sharedIdPicksHigherVersion();
    void longChainKeepsStackFlat();
    void latestVersions();
    void catalogUrl();
    void allowedUrls_data();
    void allowedUrls();
    void request();

private:
    // A fresh folder for each test, named by ZBRX_RUN_ROOT between init() and cleanup().
    std::unique_ptr<QTemporaryDir> dir;
};

namespace {

// Relative download addresses are resolved against this, so the last segment gives way:
// "packages/x" ends up below /release-plugins/.
const QUrl base(QStringLiteral("https://catalog.test/release-plugins/catalog-windows.json"));

// The order of the OS names matters: acceptedPlatformIds() begins with the first one, and
// platformNames() compares that beginning.
CatalogPlatform windowsX64()
{
    return { { QStringLiteral("windows"), QStringLiteral("win"), QStringLiteral("win32") },
             acceptedArchitectureNames(QStringLiteral("x86_64")) };
}

// Inside the test class the member parse() hides this helper, which is why the tests call it as
// ::parse().
QList<PluginCatalogEntry> parse(const QByteArray &json, QString *error = nullptr)
{
    return parsePluginCatalog(json, base, error, windowsX64());
}

// "id@version" of each entry, in order.
QStringList summary(const QList<PluginCatalogEntry> &entries)
{
    // An entry without a version keeps the separator, so id "b" alone reads "b@".
    QStringList lines;
    for (const PluginCatalogEntry &entry : entries)
        lines << entry.id + QLatin1Char('@') + entry.version;
    return lines;
}

// Fills just what makes an entry selectable: an address and a digest that is not blank. "ab" is
// enough, as the digest is not compared with any bytes in these tests. The ABI and the minimum
// version keep their defaults, which count as compatible.
PluginCatalogEntry selectable(const QString &id, const QString &version = QStringLiteral("1.0"),
                              const QStringList &requirements = {})
{
    PluginCatalogEntry entry;
    entry.id = id;
    entry.version = version;
    entry.downloadUrl = QStringLiteral("https://catalog.test/%1.zbrx-plugin").arg(id);
    entry.sha256 = QStringLiteral("ab");
    entry.requirements = requirements;
    return entry;
}

// The version may be empty: a requirement is met by the id alone, as the python row of
// requirements_data() shows.
PluginInfo installedPlugin(const QString &id, const QString &version)
{
    PluginInfo info;
    info.id = id;
    info.version = version;
    return info;
}

// A QSet has no dependable iteration order, so its members are sorted before they are compared
// with a list.
QList<int> sorted(const QSet<int> &set)
{
    QList<int> list(set.begin(), set.end());
    std::sort(list.begin(), list.end());
    return list;
}

} // namespace

// A failed QVERIFY here makes Qt Test skip the test function that would have followed.
void TestPluginCatalog::init()
{
    dir = std::make_unique<QTemporaryDir>();
    QVERIFY(dir->isValid());
    qputenv("ZBRX_RUN_ROOT", dir->path().toUtf8());
}

// Runs after a failed test as well, so a loopback permission set by allowedUrls() cannot reach the
// next row. The variable is cleared before the folder goes, so it does not name a deleted one.
void TestPluginCatalog::cleanup()
{
    PluginNetworkPolicy::setLoopbackHttpAllowedForTests(false);
    qunsetenv("ZBRX_RUN_ROOT");
    dir.reset();
}

void TestPluginCatalog::parse_data()
{
    QTest::addColumn<QByteArray>("json");
    QTest::addColumn<QStringList>("expected");

    // A missing version does not drop the entry; it leaves the version empty.
    QTest::newRow("bare array root")
        << QByteArray(R"([{"id": "a", "version": "1"}, {"id": "b"}])")
        << QStringList{ "a@1", "b@" };
    // An empty "plugins" list counts like an absent one. Within an entry "plugin_id" is preferred
    // to "id".
    QTest::newRow("empty plugins falls back to items")
        << QByteArray(R"({"plugins": [], "items": [{"plugin_id": "a", "id": "ignored"}]})")
        << QStringList{ "a@" };
    // Of the two platform entries the linux one is filtered out, and the version "3" of the other
    // replaces the plug-in's "1".
    QTest::newRow("empty packages falls back to platforms")
        << QByteArray(R"({"plugins": [{"id": "a", "version": "1", "packages": [],
                          "platforms": [{"os": "linux", "version": "2"},
                                        {"os": "windows", "version": "3"}]}]})")
        << QStringList{ "a@3" };
    // With both lists empty the plug-in's own fields are tested against the platform, so "a"
    // passes for want of any limit and "b" fails on its "os".
    QTest::newRow("plug-in without packages is its own package")
        << QByteArray(R"({"plugins": [{"id": "a", "packages": [], "platforms": []},
                                      {"id": "b", "os": "linux"}]})")
        << QStringList{ "a@" };
    // One matching name in the list is enough: ARM64 does not fit but x64 does, so "a" stays.
    QTest::newRow("arch list split at comma and blank")
        << QByteArray(R"([{"id": "a", "arch": "ARM64, x64"}, {"id": "b", "arch": "arm64"}])")
        << QStringList{ "a@" };
    QTest::newRow("arch star matches everywhere")
        << QByteArray(R"([{"id": "a", "arch": ["*"]}, {"id": "b", "platform": "any"}])")
        << QStringList{ "a@", "b@" };
    // "platform" is read as an OS name just like "os", and the short alias "win" matches.
    QTest::newRow("linux refused under the windows names")
        << QByteArray(R"([{"id": "a", "os": "linux"}, {"id": "b", "platform": ["win"]}])")
        << QStringList{ "b@" };
    // A platform id joins an OS name and an architecture name with "-" or "_" and is compared
    // without regard to case. "WIN-AMD64" is win with amd64, and "win32_x64" is win32 with x64.
    QTest::newRow("platform id in capitals")
        << QByteArray(R"([{"id": "a", "platform_id": "WIN-AMD64"},
                          {"id": "b", "platform_id": "windows-arm64"},
                          {"id": "c", "platform_id": "win32_x64"}])")
        << QStringList{ "a@", "c@" };
    QTest::newRow("package version overrides the plug-in's")
        << QByteArray(R"([{"id": "a", "version": "1", "packages": [{"version": "2"}]}])")
        << QStringList{ "a@2" };
    // A version has to be text. The number 2 counts as absent, so the plug-in's "1" shows through.
    QTest::newRow("numeric package version ignored")
        << QByteArray(R"([{"id": "a", "version": "1", "packages": [{"version": 2}]}])")
        << QStringList{ "a@1" };
    // Ids are trimmed before the test for emptiness: two blanks become no id and the entry goes,
    // while " a " becomes "a".
    QTest::newRow("entries without id dropped and non-objects skipped")
        << QByteArray(R"([{"name": "x"}, 3, "text", {"id": "  "}, {"id": " a "}])")
        << QStringList{ "a@" };
    // The first entry with an address wins, so version 2 falls to version 1. Entries without an
    // address are not taken for duplicates of each other, so 4 and 5 both stay.
    QTest::newRow("download urls differing in case give one entry")
        << QByteArray(R"([{"id": "a", "packages": [
                             {"version": "1", "url": "https://h/A.zbrx-plugin"},
                             {"version": "2", "url": "https://h/a.ZBRX-plugin"},
                             {"version": "3", "url": "https://h/b.zbrx-plugin"},
                             {"version": "4"}, {"version": "5"}]}])")
        << QStringList{ "a@1", "a@3", "a@4", "a@5" };
    // A catalog that lists plug-ins for other systems gives an empty list and no message, unlike
    // the truly empty catalogs in documentErrors_data().
    QTest::newRow("nothing for this platform is no error")
        << QByteArray(R"([{"id": "a", "os": "macos"}])") << QStringList{};
}

void TestPluginCatalog::parse()
{
    QFETCH(QByteArray, json);
    QFETCH(QStringList, expected);
    // Starts with text so that the last comparison proves a successful parse clears the message
    // instead of leaving it alone.
    QString error = QStringLiteral("not cleared");
    QCOMPARE(summary(::parse(json, &error)), expected);
    QCOMPARE(error, QString());
}

// For broken JSON just the beginning of the message is listed, because the parser's own wording
// follows it.
void TestPluginCatalog::documentErrors_data()
{
    QTest::addColumn<QByteArray>("json");
    QTest::addColumn<QString>("expectedStart");

    QTest::newRow("broken json") << QByteArray("{\"plugins\": [") << "Invalid plugin catalog JSON: ";
    QTest::newRow("empty body") << QByteArray() << "Invalid plugin catalog JSON: ";
    QTest::newRow("both lists empty")
        << QByteArray(R"({"plugins": [], "items": []})")
        << "The plugin catalog does not contain any plugins.";
    // An object where the list should be is treated as no list at all, not as a single plug-in.
    QTest::newRow("plugins of the wrong type")
        << QByteArray(R"({"plugins": {"id": "a"}})")
        << "The plugin catalog does not contain any plugins.";
    QTest::newRow("empty array root") << QByteArray("[]")
                                      << "The plugin catalog does not contain any plugins.";
}

void TestPluginCatalog::documentErrors()
{
    QFETCH(QByteArray, json);
    QFETCH(QString, expectedStart);
    QString error;
    QVERIFY(::parse(json, &error).isEmpty());
    QVERIFY2(error.startsWith(expectedStart), qPrintable(error));
}

void TestPluginCatalog::entryFields()
{
    // Most fields exist at both levels here, so the comparisons below show which one wins when a
    // package is laid over its plug-in.
    const QByteArray json = R"([{
        "id": "plugin.Formats", "name": " Formats ", "description": "Reads things",
        "docs_url": "https://docs", "version": "1.0", "minimum_app_version": "3.0",
        "plugin_abi": 2, "sha256": "AB12", "download_size_bytes": "2048",
        "capabilities": "Import; export", "requires": ["B", "c"],
        "custom": {"dependencies": "d b"},
        "packages": [{"arch": "x64", "url": "https://h/f.zbrx-plugin", "sha256_hex": "",
                      "size_bytes": 1024.7, "plugin_abi": "3", "dependencies": "e",
                      "custom": {"requires": ["f", "c"]}}]}])";
    const QList<PluginCatalogEntry> entries = ::parse(json);
    QCOMPARE(entries.size(), 1);
    const PluginCatalogEntry &entry = entries.first();
    QCOMPARE(entry.id, QStringLiteral("plugin.Formats"));
    QCOMPARE(entry.displayName, QStringLiteral("Formats"));
    QCOMPARE(entry.description, QStringLiteral("Reads things"));
    QCOMPARE(entry.documentationUrl, QStringLiteral("https://docs"));
    QCOMPARE(entry.minAppVersion, QStringLiteral("3.0"));
    // A string "3" in the package counts as absent, so the plug-in's number holds.
    QCOMPARE(entry.pluginAbi, 2);
    QCOMPARE(entry.downloadUrl, QStringLiteral("https://h/f.zbrx-plugin"));
    // The package's empty "sha256_hex" does not hide the plug-in's digest, and the digest keeps
    // its capitals.
    QCOMPARE(entry.sha256, QStringLiteral("AB12"));
    // The size comes from the package, with the fraction of 1024.7 cut off; the plug-in's "2048"
    // is not used.
    QCOMPARE(entry.sizeBytes, qint64(1024));
    // One string is split at the semicolon, and the parts are trimmed and put in lower case.
    QCOMPARE(entry.capabilities, (QStringList{ "import", "export" }));
    // All sources are merged, in lower case and without repeats: "B" and "c" from the plug-in, "e"
    // and then "f" from the package, and last "d" from the plug-in's custom object. The second "c"
    // and the second "b" add nothing.
    QCOMPARE(entry.requirements, (QStringList{ "b", "c", "e", "f", "d" }));
}

// The first address replaces the catalog's file name, while the second starts with a slash and so
// replaces the whole path.
void TestPluginCatalog::relativeUrlResolved()
{
    const QList<PluginCatalogEntry> entries = ::parse(
        R"([{"id": "a", "download_url": "packages/a 1.zbrx-plugin"},
            {"id": "b", "download_url": "/top/b.zbrx-plugin"}])");
    QCOMPARE(entries.size(), 2);
    // Compared as QUrl, so that it does not matter whether the blank is stored as it is or as %20.
    QCOMPARE(QUrl(entries[0].downloadUrl),
             QUrl(QStringLiteral("https://catalog.test/release-plugins/packages/a 1.zbrx-plugin")));
    QCOMPARE(entries[1].downloadUrl, QStringLiteral("https://catalog.test/top/b.zbrx-plugin"));
}

void TestPluginCatalog::platformNames()
{
    // Whichever alias comes in, the whole family comes out in a fixed order, and capitals do not
    // matter.
    QCOMPARE(acceptedArchitectureNames(QStringLiteral("AMD64")),
             (QStringList{ "x86_64", "x64", "amd64" }));
    QCOMPARE(acceptedArchitectureNames(QStringLiteral("aarch64")),
             (QStringList{ "arm64", "aarch64" }));
    QCOMPARE(acceptedArchitectureNames(QStringLiteral("i686")),
             (QStringList{ "x86", "i386", "i686" }));
    // A name outside the known families stands for itself, in lower case.
    QCOMPARE(acceptedArchitectureNames(QStringLiteral("RISCV64")), QStringList{ "riscv64" });
    QCOMPARE(acceptedArchitectureNames(QString()), QStringList());
    // The list begins with the first OS name and goes through the architectures, each with a dash
    // and then with an underscore. Just the first four are compared.
    QCOMPARE(acceptedPlatformIds(windowsX64()).mid(0, 4),
             (QStringList{ "windows-x86_64", "windows_x86_64", "windows-x64", "windows_x64" }));
#ifdef Q_OS_WIN
    QCOMPARE(acceptedOsNames(), (QStringList{ "windows", "win", "win32" }));
#else
    QCOMPARE(acceptedOsNames(), QStringList{ "linux" });
#endif
}

void TestPluginCatalog::compatibility_data()
{
    QTest::addColumn<QByteArray>("fields");
    QTest::addColumn<bool>("compatible");
    QTest::addColumn<QString>("status");

    QTest::newRow("abi 2") << QByteArray(R"("plugin_abi": 2)") << true << "Available";
    QTest::newRow("no abi") << QByteArray(R"("other": 1)") << true << "Available";
    QTest::newRow("abi 1") << QByteArray(R"("plugin_abi": 1)") << false
                           << "Incompatible plugin ABI";
    QTest::newRow("abi as text counts as absent") << QByteArray(R"("plugin_abi": "3")") << true
                                                  << "Available";
    // The number does not fit a 32-bit integer. It must count as a wrong ABI, neither wrapped to
    // some other value nor taken as absent, which would make the entry available.
    QTest::newRow("abi past 32 bits") << QByteArray(R"("plugin_abi": 1e12)") << false
                                      << "Incompatible plugin ABI";
    // A minimum equal to the program's own version, the 3.0.2 that request() expects in the user
    // agent, is met.
    QTest::newRow("minimum met") << QByteArray(R"("min_app_version": "3.0.2")") << true
                                 << "Available";
    QTest::newRow("minimum newer") << QByteArray(R"("min_app_version": "3.1")") << false
                                   << "Requires Zelbrix 3.1";
    // Text without a number is still a demand that cannot be met, so the entry is refused and the
    // text is shown as it stands.
    QTest::newRow("minimum without number") << QByteArray(R"("min_app_version": "abc")") << false
                                            << "Requires Zelbrix abc";
    // Both checks fail here, and the ABI is the one reported.
    QTest::newRow("abi wins over minimum")
        << QByteArray(R"("plugin_abi": 1, "min_app_version": "9")") << false
        << "Incompatible plugin ABI";
}

void TestPluginCatalog::compatibility()
{
    QFETCH(QByteArray, fields);
    QFETCH(bool, compatible);
    QFETCH(QString, status);
    // The row's text is spliced in as the last member of the object, so it has to be a complete
    // member; that is why the row without an ABI carries "other". Address and digest are present,
    // which leaves compatibility as the one thing that decides whether the entry can be selected.
    const QList<PluginCatalogEntry> entries
        = ::parse(R"([{"id": "a", "url": "https://h/a", "sha256": "ab", )" + fields + "}]");
    QCOMPARE(entries.size(), 1);
    QCOMPARE(isCatalogEntryCompatible(entries.first()), compatible);
    QCOMPARE(isCatalogEntrySelectable(entries.first()), compatible);
    QCOMPARE(catalogEntryStatus(entries.first(), QString()), status);
}

// An empty "installed" means the plug-in is not there, and the word "installed" means it is there
// with no known version. Only a missing address or digest makes an entry unselectable in these
// rows; an equal or newer installed version does not.
void TestPluginCatalog::status_data()
{
    QTest::addColumn<QString>("url");
    QTest::addColumn<QString>("sha");
    QTest::addColumn<QString>("version");
    QTest::addColumn<QString>("installed");
    QTest::addColumn<QString>("status");
    QTest::addColumn<bool>("selectable");

    const QString url = QStringLiteral("https://h/a");
    QTest::newRow("no url") << QString() << "ab" << "1.0" << "" << "Missing download URL" << false;
    QTest::newRow("blank sha") << url << "  " << "1.0" << "" << "Missing SHA-256" << false;
    QTest::newRow("not installed") << url << "ab" << "1.0" << "" << "Available" << true;
    QTest::newRow("installed without version")
        << url << "ab" << "1.0" << "installed" << "Already installed" << true;
    // Versions are compared by their numbers, with missing parts as zero, so 1.0 equals 1.0.0.
    QTest::newRow("same version") << url << "ab" << "1.0" << "1.0.0" << "Already installed"
                                  << true;
    QTest::newRow("installed newer") << url << "ab" << "1.0" << "1.2"
                                     << "Installed version 1.2 is newer" << true;
    QTest::newRow("update") << url << "ab" << "2.0" << "1.2" << "Update from 1.2" << true;
    // With no catalog version to compare, the entry is worded as an update instead of as already
    // installed.
    QTest::newRow("catalog without version")
        << url << "ab" << "" << "1.2" << "Update from 1.2" << true;
}

void TestPluginCatalog::status()
{
    QFETCH(QString, url);
    QFETCH(QString, sha);
    QFETCH(QString, version);
    QFETCH(QString, installed);
    QFETCH(QString, status);
    QFETCH(bool, selectable);
    // The fetched bool of the same name hides the helper, hence the leading colons.
    PluginCatalogEntry entry = ::selectable(QStringLiteral("a"), version);
    entry.downloadUrl = url;
    entry.sha256 = sha;
    QCOMPARE(catalogEntryStatus(entry, installed), status);
    QCOMPARE(isCatalogEntrySelectable(entry), selectable);
}

void TestPluginCatalog::alreadyInstalledNote()
{
    const QString note = QStringLiteral(
        "Version 1.0 is already installed. You can download and install it again.");
    PluginCatalogEntry entry = selectable(QStringLiteral("a"), QStringLiteral("1.0"));
    // Without a description the note stands alone, with no blank lines in front.
    QCOMPARE(catalogEntryDescription(entry, QStringLiteral("1.0")), note);
    entry.description = QStringLiteral("Reads things");
    QCOMPARE(catalogEntryDescription(entry, QStringLiteral("1.0")),
             QStringLiteral("Reads things\n\n") + note);
    // The note needs the same version on both sides, so 0.9 against 1.0 leaves the description as
    // it is, and so does the word "installed", which names no version.
    QCOMPARE(catalogEntryDescription(entry, QStringLiteral("0.9")), entry.description);
    QCOMPARE(catalogEntryDescription(entry, QStringLiteral("installed")), entry.description);
    // Whatever the status: a minimum the program misses does not hide the note.
    entry.minAppVersion = QStringLiteral("9");
    QCOMPARE(catalogEntryDescription(entry, QStringLiteral("1.0")),
             QStringLiteral("Reads things\n\n") + note);
}

// The numbers are positions in the row's catalog. "effective" is what was ticked plus what that
// requires, and "order" puts a requirement before the entry that needs it.
void TestPluginCatalog::requirements_data()
{
    QTest::addColumn<QList<PluginCatalogEntry>>("catalog");
    QTest::addColumn<QList<PluginInfo>>("installed");
    QTest::addColumn<QList<int>>("checked");
    QTest::addColumn<QList<int>>("effective");
    QTest::addColumn<QList<int>>("order");

    const QList<PluginCatalogEntry> chain{ selectable("a", "1", { "b" }),
                                           selectable("b", "1", { "c" }), selectable("c") };
    QTest::newRow("A needs B needs C") << chain << QList<PluginInfo>{} << QList<int>{ 0 }
                                       << QList<int>{ 0, 1, 2 } << QList<int>{ 2, 1, 0 };
    // An installed requirement is not fetched again, so the chain stops at index 1.
    QTest::newRow("C installed") << chain << QList<PluginInfo>{ installedPlugin("c", "1") }
                                 << QList<int>{ 0 } << QList<int>{ 0, 1 } << QList<int>{ 1, 0 };
    // Going from 0 to 1 leads back to 0, which has already been visited, so the walk ends. B is
    // finished first and is therefore downloaded first.
    QTest::newRow("cycle ends")
        << QList<PluginCatalogEntry>{ selectable("a", "1", { "b" }), selectable("b", "1", { "a" }) }
        << QList<PluginInfo>{} << QList<int>{ 0 } << QList<int>{ 0, 1 } << QList<int>{ 1, 0 };
    // The installed id lacks the "plugin." prefix but still satisfies the requirement, so index 1
    // is not added although the catalog offers it.
    QTest::newRow("python dependency satisfied by its short id")
        << QList<PluginCatalogEntry>{ selectable("a", "1", { "plugin.python-dependency" }),
                                      selectable("plugin.python-dependency") }
        << QList<PluginInfo>{ installedPlugin("python-dependency", "") } << QList<int>{ 0 }
        << QList<int>{ 0 } << QList<int>{ 0 };
    // A requirement that cannot be found does not block the entry that names it.
    QTest::newRow("requirement neither installed nor offered ignored")
        << QList<PluginCatalogEntry>{ selectable("a", "1", { "gone" }) } << QList<PluginInfo>{}
        << QList<int>{ 0 } << QList<int>{ 0 } << QList<int>{ 0 };
    QTest::newRow("shared requirement fetched once, first")
        << QList<PluginCatalogEntry>{ selectable("a", "1", { "c" }), selectable("b", "1", { "c" }),
                                      selectable("c") }
        << QList<PluginInfo>{} << QList<int>{ 0, 1 } << QList<int>{ 0, 1, 2 }
        << QList<int>{ 2, 0, 1 };
    // "Plugin.B" and "b" are the same plug-in once the prefix is dropped and case is ignored.
    QTest::newRow("aliases meet in the catalog")
        << QList<PluginCatalogEntry>{ selectable("a", "1", { "Plugin.B" }), selectable("b") }
        << QList<PluginInfo>{} << QList<int>{ 0 } << QList<int>{ 0, 1 } << QList<int>{ 1, 0 };
}

void TestPluginCatalog::requirements()
{
    QFETCH(QList<PluginCatalogEntry>, catalog);
    QFETCH(QList<PluginInfo>, installed);
    QFETCH(QList<int>, checked);
    QFETCH(QList<int>, effective);
    QFETCH(QList<int>, order);
    PluginCatalogSelection selection;
    // Ticks come last, because setCatalog() clears them.
    selection.setInstalled(installed);
    selection.setCatalog(catalog);
    for (const int index : checked)
        selection.setChecked(index, true);
    QCOMPARE(sorted(selection.effective()), effective);
    // Compared unsorted, since the sequence itself is what is tested.
    QCOMPARE(selection.downloadOrder(), order);
}

void TestPluginCatalog::requiredRowStaysTicked()
{
    PluginCatalogSelection selection;
    selection.setCatalog({ selectable("a", "1", { "b" }), selectable("b"), selectable("c") });
    selection.setChecked(0, true);
    selection.setChecked(2, true);
    // Index 0 still requires this row, so the call does not take it out of the effective set.
    selection.setChecked(1, false);
    QCOMPARE(sorted(selection.effective()), (QList<int>{ 0, 1, 2 }));
    // Unticking the one that needs it lets it go, while a row ticked for itself stays.
    selection.setChecked(0, false);
    QCOMPARE(sorted(selection.effective()), QList<int>{ 2 });
    // A new catalog starts from nothing.
    selection.setCatalog({ selectable("a") });
    QVERIFY(selection.effective().isEmpty());
    QVERIFY(selection.checked().isEmpty());
}

void TestPluginCatalog::unselectableNeverChecked()
{
    PluginCatalogEntry old = selectable("b");
    // An ABI of 1 is refused, which makes the entry unselectable although its address and digest
    // are present.
    old.pluginAbi = 1;
    PluginCatalogSelection selection;
    selection.setCatalog({ selectable("a", "1", { "b" }), old });
    selection.setChecked(1, true);
    // An index beyond the two entries is ignored.
    selection.setChecked(7, true);
    QVERIFY(selection.checked().isEmpty());
    selection.setChecked(0, true);
    // An offer that cannot be selected counts as no offer, so "a" is chosen without its
    // requirement.
    QCOMPARE(sorted(selection.effective()), QList<int>{ 0 });
    QCOMPARE(selection.findCatalogIndex(QStringLiteral("b")), -1);
}

void TestPluginCatalog::sharedIdPicksHigherVersion_data()
{
    QTest::addColumn<QStringList>("versions");
    QTest::addColumn<int>("expected");

    // As numbers 1.10 is above 1.9, where a comparison as text would choose 1.9.
    QTest::newRow("higher later") << QStringList{ "1.0", "1.10", "1.9" } << 1;
    QTest::newRow("higher first") << QStringList{ "2.0", "1.0" } << 0;
    QTest::newRow("equal keeps the earlier") << QStringList{ "1.0", "1.0.0" } << 0;
}

void TestPluginCatalog::sharedIdPicksHigherVersion()
{
    QFETCH(QStringList, versions);
    QFETCH(int, expected);
    QList<PluginCatalogEntry> catalog;
    for (const QString &version : versions)
        catalog << selectable(QStringLiteral("plugin.a"), version);
    PluginCatalogSelection selection;
    selection.setCatalog(catalog);
    QCOMPARE(selection.findCatalogIndex(QStringLiteral("A")), expected);
    QCOMPARE(selection.findCatalogIndex(QStringLiteral("b")), -1);
}

void TestPluginCatalog::longChainKeepsStackFlat()
{
    // Each entry needs the next: a recursive walk would go as deep as the catalog is long.
    const int count = 100000;
    QList<PluginCatalogEntry> catalog;
    // The last entry, p99999, requires p100000, which the catalog does not offer and the selection
    // ignores.
    for (int i = 0; i < count; ++i)
        catalog << selectable(QStringLiteral("p%1").arg(i), QStringLiteral("1"),
                              { QStringLiteral("p%1").arg(i + 1) });
    PluginCatalogSelection selection;
    selection.setCatalog(catalog);
    selection.setChecked(0, true);
    QCOMPARE(selection.effective().size(), count);
    const QList<int> order = selection.downloadOrder();
    QCOMPARE(order.size(), count);
    QCOMPARE(order.first(), count - 1);
    QCOMPARE(order.last(), 0);
}

void TestPluginCatalog::latestVersions()
{
    QString error = QStringLiteral("not cleared");
    // Ids are kept as written, so "plugin.a" and "a" have separate results. An entry with a
    // refused ABI still counts, which gives 1.3 for "plugin.a", while entries without a version or
    // for another system are left out.
    const QHash<QString, QString> latest = latestCatalogVersions(
        R"([{"id": "plugin.a", "version": "1.2"}, {"id": "a", "version": "1.10"},
            {"id": "plugin.a", "version": "1.3", "plugin_abi": 1}, {"id": "b"},
            {"id": "c", "version": "2", "os": "linux"}])",
        base, &error, windowsX64());
    QCOMPARE(error, QString());
    QCOMPARE(latest.value(QStringLiteral("plugin.a")), QStringLiteral("1.3"));
    QCOMPARE(latest.value(QStringLiteral("a")), QStringLiteral("1.10"));
    QVERIFY(!latest.contains(QStringLiteral("b")));
    QVERIFY(!latest.contains(QStringLiteral("c")));

    latestCatalogVersions("[", base, &error, windowsX64());
    QVERIFY(error.startsWith(QStringLiteral("Invalid plugin catalog JSON: ")));
}

void TestPluginCatalog::catalogUrl()
{
    const QString file = pluginCatalogFileName();
#ifdef Q_OS_WIN
    QCOMPARE(file, QStringLiteral("catalog-windows.json"));
#else
    QCOMPARE(file, QStringLiteral("catalog-linux.json"));
#endif
    // Exactly one slash comes before "release-plugins", whether or not the given base ends in one.
    QCOMPARE(pluginCatalogUrl(QUrl(QStringLiteral("https://h/base"))).toString(),
             QStringLiteral("https://h/base/release-plugins/") + file);
    QCOMPARE(pluginCatalogUrl(QUrl(QStringLiteral("https://h/"))).toString(),
             QStringLiteral("https://h/release-plugins/") + file);
    QCOMPARE(pluginCatalogUrl().scheme(), QStringLiteral("https"));
}

// The seam opens plain http to a loopback address and nothing else: other hosts and other schemes
// stay refused, even on 127.0.0.1.
void TestPluginCatalog::allowedUrls_data()
{
    QTest::addColumn<QString>("url");
    QTest::addColumn<bool>("withSeam");
    QTest::addColumn<bool>("allowed");

    QTest::newRow("https") << "https://h/p.zbrx-plugin" << false << true;
    QTest::newRow("https in capitals") << "HTTPS://h/p" << false << true;
    QTest::newRow("http") << "http://h/p" << false << false;
    QTest::newRow("loopback http without the seam") << "http://127.0.0.1:8/p" << false << false;
    QTest::newRow("loopback http with the seam") << "http://127.0.0.1:8/p" << true << true;
    QTest::newRow("other http with the seam") << "http://h/p" << true << false;
    QTest::newRow("file") << "file:///tmp/p.zbrx-plugin" << true << false;
    QTest::newRow("ftp") << "ftp://127.0.0.1/p" << true << false;
    QTest::newRow("no host") << "https:///p" << true << false;
    QTest::newRow("relative") << "p.zbrx-plugin" << true << false;
}

void TestPluginCatalog::allowedUrls()
{
    QFETCH(QString, url);
    QFETCH(bool, withSeam);
    QFETCH(bool, allowed);
    PluginNetworkPolicy::setLoopbackHttpAllowedForTests(withSeam);
    QCOMPARE(PluginNetworkPolicy::isAllowedUrl(QUrl(url)), allowed);
}

void TestPluginCatalog::request()
{
    const QNetworkRequest request
        = PluginNetworkPolicy::request(QUrl(QStringLiteral("https://h/p")));
    QCOMPARE(request.header(QNetworkRequest::UserAgentHeader).toString(),
             QStringLiteral("Zelbrix/3.0.2"));
    // No other header is set by the policy itself.
    QCOMPARE(request.rawHeaderList(), QList<QByteArray>{ "User-Agent" });
    QCOMPARE(request.transferTimeout(), 30000);
    PluginNetworkPolicy::setTransferTimeoutMsForTests(250);
    QCOMPARE(PluginNetworkPolicy::request(QUrl()).transferTimeout(), 250);
    // Zero restores the default of 30 seconds. cleanup() in this class does not touch the timeout,
    // so it is put back here.
    PluginNetworkPolicy::setTransferTimeoutMsForTests(0);
    QCOMPARE(PluginNetworkPolicy::transferTimeoutMs(), 30000);
}

// No widget is used, so a core application without a display is enough.
QTEST_GUILESS_MAIN(TestPluginCatalog)
#include "tst_plugin_catalog.moc"
