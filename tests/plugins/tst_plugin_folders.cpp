/*
 * Checks the path, id, marker, progress, size and removal functions of the plug-in folder code
 * against real files in a temporary folder. Before a test row runs, a new folder is created and
 * published through an environment variable, so the functions under test resolve their paths
 * inside it; afterwards the variable and the removal hook are cleared. Tables of rows feed the
 * test bodies, which build a small tree with the file helpers, call one function and compare its
 * result, its error text and what is left on disk. Expected paths are written relative to the run
 * root.
 */
#include "plugins/pluginfolders.h"
#include "plugins/progressrange.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QtTest>

#include <chrono>
#include <limits>
#include <memory>
#include <optional>

// Where plug-ins keep their files, which ids name one plug-in, the removal markers, progress
// slices, sizes and removal of paths. Each test runs in a run root of its own.
class TestPluginFolders : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Qt Test finds the private slots by name: init and cleanup run around every row, not once per
    // class, and a slot ending in _data fills the table for the slot without that ending. A new
    // test has to be declared in this section to run at all.
    void init();
    void cleanup();
    void folders_data();
    void folders();
    void aliases_data();
    void aliases();
    void sameId_data();
    void sameId();
    void unsafeIds_data();
    void unsafeIds();
    void pythonDependency_data();
    void pythonDependency();
    void capabilities_data();
    void capabilities();
    void idOfDirectory_data();
    void idOfDirectory();
    void sha256();
    void markersForPrefixedId();
    void markerFolderCannotBeMade();
    void pendingRemoval_data();
    void pendingRemoval();
    void folderFlagCannotBeWritten();
    void progressReports_data();
    void progressReports();
    void progressCancel();
    void progressRangeValue_data();
    void progressRangeValue();
    void sizeOfTree();
    void sizeOfOtherPaths_data();
    void sizeOfOtherPaths();
    void removePathWithUndeletableEntry_data();
    void removePathWithUndeletableEntry();
    void removePathLeavesLinkTargets();
    void agentDocsExport_data();
    void agentDocsExport();
    void pythonRuntime_data();
    void pythonRuntime();

private:
    // Declared outside the slots section so that Qt Test does not take it for a test.
    QString root(const QString &name = QString()) const;

    // Optional because the constructor of QTemporaryDir already creates a folder; init can thus
    // build a new one in place for each row, and the reset in cleanup deletes the folder with its
    // contents.
    std::optional<QTemporaryDir> dir;
};

namespace {

// Creates missing parent folders first, so tests can name deep paths directly. The return type
// must stay void, since QVERIFY2 leaves the function without a value when it fails; that return
// ends this helper, not the calling test.
void writeFile(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    QVERIFY2(file.open(QIODevice::WriteOnly), qPrintable(path));
    file.write(bytes);
}

// A missing file and an empty one both give an empty array, so a comparison with non-empty content
// also proves that the file exists, while a comparison with empty content would not.
QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Writes a manifest whose sole key is the id, passed through as given so that rows can test
// capitals and blanks.
void writeManifest(const QString &folder, const QString &id)
{
    writeFile(QDir(folder).filePath(QStringLiteral("manifest.json")),
              QJsonDocument(QJsonObject { { QStringLiteral("plugin_id"), id } }).toJson());
}

// Text that does not parse, or whose top level is no object, turns into an empty object instead of
// failing the test.
QJsonObject json(const QByteArray &text)
{
    return QJsonDocument::fromJson(text).object();
}

} // namespace

void TestPluginFolders::init()
{
    dir.emplace();
    QVERIFY(dir->isValid());
    // Must be set before a test asks for any path: the expected values are all built on this
    // folder.
    qputenv("ZBRX_RUN_ROOT", dir->path().toUtf8());
}

void TestPluginFolders::cleanup()
{
    // The hook is set through a free function and so outlives the test object's row. Clearing it
    // here covers tests that return early on a failed check, which would otherwise leave later
    // removals refused.
    setRemovePathFailureForTests({});
    qunsetenv("ZBRX_RUN_ROOT");
    dir.reset();
}

// An empty name gives the run root itself, without a trailing slash.
QString TestPluginFolders::root(const QString &name) const
{
    return name.isEmpty() ? dir->path() : dir->path() + u'/' + name;
}

// The first column is a small selector that folders() decodes. For "config " and "marker " the
// rest of the text, blanks included, is the id handed to the function.
void TestPluginFolders::folders_data()
{
    QTest::addColumn<QString>("which");
    QTest::addColumn<QString>("expected");

    QTest::newRow("validation cache") << "cache"
                                      << "data/plugin-validation-cache.json";
    QTest::newRow("python runtime") << "python"
                                    << "data/python";
    QTest::newRow("python manifest") << "python manifest"
                                     << "data/python/manifest.json";
    // Two blanks on purpose: the first ends the selector, the second belongs to the id "
    // Plugin.Formulas ". It has to be trimmed, lower-cased and stripped of its prefix to reach the
    // folder "formulas", the same one the short id gives.
    QTest::newRow("config of a prefixed id") << "config  Plugin.Formulas "
                                             << "config/plugins/formulas";
    QTest::newRow("config of a short id") << "config formulas"
                                          << "config/plugins/formulas";
    // Stripping the prefix here would leave an empty name, and the path would then be the folder
    // shared by all plug-ins. The id is therefore kept whole.
    QTest::newRow("config of the bare prefix") << "config plugin."
                                               << "config/plugins/plugin.";
    QTest::newRow("marker folder") << "markers"
                                   << "config/plugins/.uninstalled";
    QTest::newRow("marker file") << "marker formulas"
                                 << "config/plugins/.uninstalled/formulas.uninstalled";
}

void TestPluginFolders::folders()
{
    QFETCH(QString, which);
    QFETCH(QString, expected);
    QString path;
    // A selector that matches no branch leaves the path empty, so a mistyped row fails at the
    // comparison instead of passing unnoticed.
    if (which == QLatin1String("cache"))
        path = pluginValidationCachePath();
    else if (which == QLatin1String("python"))
        path = pythonRuntimeLocation();
    else if (which == QLatin1String("python manifest"))
        path = pythonRuntimeManifestPath();
    else if (which.startsWith(QLatin1String("config ")))
        path = pluginConfigLocation(which.mid(7));
    else if (which == QLatin1String("markers"))
        path = uninstallMarkerLocation();
    else if (which.startsWith(QLatin1String("marker ")))
        path = uninstallMarkerPath(which.mid(7));
    QCOMPARE(path, root(expected));
}

// The order of the list counts as well, as the lists are compared element by element: the full id
// comes first, then the short one.
void TestPluginFolders::aliases_data()
{
    QTest::addColumn<QString>("id");
    QTest::addColumn<QStringList>("aliases");

    QTest::newRow("prefixed, blanks and capitals")
        << " Plugin.Formulas " << QStringList { "plugin.formulas", "formulas" };
    QTest::newRow("short id") << "Formulas" << QStringList { "formulas" };
    QTest::newRow("bare prefix") << "plugin." << QStringList { "plugin." };
    // Blanks alone trim to nothing and yield no alias at all, not a list with one empty string.
    QTest::newRow("empty") << "   " << QStringList {};
}

void TestPluginFolders::aliases()
{
    QFETCH(QString, id);
    QFETCH(QStringList, aliases);
    QCOMPARE(pluginIdAliases(id), aliases);
}

void TestPluginFolders::sameId_data()
{
    QTest::addColumn<QString>("a");
    QTest::addColumn<QString>("b");
    QTest::addColumn<bool>("same");

    QTest::newRow("prefixed and short in capitals") << "plugin.formulas"
                                                    << "FORMULAS" << true;
    QTest::newRow("short and prefixed") << "formulas"
                                        << " Plugin.Formulas " << true;
    QTest::newRow("different plug-ins") << "plugin.formulas"
                                        << "plugin.scripts" << false;
    // The bare prefix has itself as its one alias, which is in neither "plugin.formulas" nor
    // "formulas", so the two ids share nothing.
    QTest::newRow("prefix is no wildcard") << "plugin."
                                           << "plugin.formulas" << false;
    // Two empty ids have no aliases to share, so they do not count as equal; two plug-ins that
    // both lack an id are thereby not taken for one.
    QTest::newRow("both empty") << ""
                                << "" << false;
}

void TestPluginFolders::sameId()
{
    QFETCH(QString, a);
    QFETCH(QString, b);
    QFETCH(bool, same);
    QCOMPARE(samePluginId(a, b), same);
    // Asked in both directions, since the answer must not depend on which side carries the prefix.
    QCOMPARE(samePluginId(b, a), same);
}

// Ids become folder and file names, as in config/plugins/formulas, so separators, a colon or two
// dots in a row could make a path point elsewhere. A single dot between other characters has to
// stay allowed, because prefixed ids contain one.
void TestPluginFolders::unsafeIds_data()
{
    QTest::addColumn<QString>("id");
    QTest::addColumn<bool>("unsafe");

    QTest::newRow("empty") << "" << true;
    QTest::newRow("dot") << "." << true;
    QTest::newRow("dot dot") << ".." << true;
    QTest::newRow("slash") << "a/b" << true;
    QTest::newRow("backslash") << "a\\b" << true;
    QTest::newRow("colon") << "c:x" << true;
    QTest::newRow("dot dot inside") << "plugin..x" << true;
    QTest::newRow("prefixed id") << "plugin.formulas" << false;
    QTest::newRow("short id") << "python-dependency" << false;
}

void TestPluginFolders::unsafeIds()
{
    QFETCH(QString, id);
    QFETCH(bool, unsafe);
    QCOMPARE(isUnsafePluginId(id), unsafe);
}

void TestPluginFolders::pythonDependency_data()
{
    QTest::addColumn<QByteArray>("manifest");
    QTest::addColumn<bool>("dependency");

    QTest::newRow("prefixed id") << QByteArray(R"({"plugin_id":" Plugin.Python-Dependency "})")
                                 << true;
    QTest::newRow("short id") << QByteArray(R"({"plugin_id":"python-dependency"})") << true;
    QTest::newRow("python") << QByteArray(R"({"plugin_id":"PYTHON"})") << true;
    // The id "runtime" says nothing here; the role nested under "custom" decides, after trimming
    // and lower-casing.
    QTest::newRow("package role") << QByteArray(
        R"({"plugin_id":"runtime","custom":{"package_role":" Python-Dependency "}})")
                                  << true;
    QTest::newRow("other role") << QByteArray(
        R"({"plugin_id":"plugin.scripts","custom":{"package_role":"helper"}})")
                                << false;
    // Aliases would reduce this id to "python", which the row above accepts. The expected false
    // shows that the bare name has to match without prefix stripping, whereas "python-dependency"
    // is accepted in both forms.
    QTest::newRow("plug-in") << QByteArray(R"({"plugin_id":"plugin.python"})") << false;
}

void TestPluginFolders::pythonDependency()
{
    QFETCH(QByteArray, manifest);
    QFETCH(bool, dependency);
    QCOMPARE(isPythonDependencyPackage(json(manifest)), dependency);
}

void TestPluginFolders::capabilities_data()
{
    QTest::addColumn<QByteArray>("manifest");
    QTest::addColumn<QString>("capability");
    QTest::addColumn<bool>("has");

    // Mixes a padded string, a number and a plain string so that one array serves several rows.
    // Both the elements and the capability asked for are trimmed and lower-cased, so " Python "
    // matches "PYTHON ".
    const QByteArray manifest = R"({"capabilities":[" Python ", 3, "files"]})";
    QTest::newRow("trimmed and lower-cased") << manifest << "PYTHON " << true;
    QTest::newRow("number element as text") << manifest << "3" << true;
    QTest::newRow("absent") << manifest << "network" << false;
    // A blank request trims to an empty string and must be answered with false.
    QTest::newRow("blank capability") << manifest << "  " << false;
    // A plain string in place of the array is not treated as a list of one.
    QTest::newRow("no array") << QByteArray(R"({"capabilities":"python"})") << "python" << false;
}

void TestPluginFolders::capabilities()
{
    QFETCH(QByteArray, manifest);
    QFETCH(QString, capability);
    QFETCH(bool, has);
    QCOMPARE(manifestHasCapability(json(manifest), capability), has);
}

// Two results per manifest: the id the manifest itself gives, empty if there is none, and the id
// with a fallback to the passed folder name. The fallback trims, lower-cases and turns inner
// blanks into underscores, so " My Folder Name " becomes "my_folder_name".
void TestPluginFolders::idOfDirectory_data()
{
    QTest::addColumn<QByteArray>("manifest");
    QTest::addColumn<QString>("installed");
    QTest::addColumn<QString>("ofDirectory");

    QTest::newRow("manifest id") << QByteArray(R"({"plugin_id":" Plugin.Formulas "})")
                                 << "plugin.formulas"
                                 << "plugin.formulas";
    QTest::newRow("no id") << QByteArray(R"({"version":"1"})") << ""
                           << "my_folder_name";
    QTest::newRow("not an object") << QByteArray("[1]") << ""
                                   << "my_folder_name";
    QTest::newRow("no manifest") << QByteArray() << ""
                                 << "my_folder_name";
}

void TestPluginFolders::idOfDirectory()
{
    QFETCH(QByteArray, manifest);
    QFETCH(QString, installed);
    QFETCH(QString, ofDirectory);
    const QString folder = root(QStringLiteral("plugin"));
    QDir().mkpath(folder);
    // An empty manifest column means that no file is written, which is how the "no manifest" row
    // differs from one with unusable content.
    if (!manifest.isEmpty())
        writeFile(folder + QStringLiteral("/manifest.json"), manifest);
    QCOMPARE(installedPluginId(folder), installed);
    QCOMPARE(pluginIdOfDirectory(folder, QStringLiteral(" My Folder Name ")), ofDirectory);
    // With no folder given, the name decides even in the row whose manifest holds an id.
    QCOMPARE(pluginIdOfDirectory(QString(), QStringLiteral(" My Folder Name ")),
             QStringLiteral("my_folder_name"));
}

void TestPluginFolders::sha256()
{
    // The published test value for "abc"; it also pins lower-case hex digits.
    QCOMPARE(sha256Hex("abc"),
             QStringLiteral("ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad"));
    // Empty input still has a digest: 32 bytes, written as two digits each.
    QCOMPARE(sha256Hex(QByteArray()).size(), 64);
}

void TestPluginFolders::markersForPrefixedId()
{
    QString error;
    QVERIFY(writeUninstallMarkers(QStringLiteral(" Plugin.Formulas "), &error));
    QVERIFY(error.isEmpty());
    // Lists the folder instead of checking two known names, so an extra marker, even a hidden one,
    // would fail the comparison. Sorting by name makes the order predictable.
    const QStringList files
        = QDir(uninstallMarkerLocation()).entryList(QDir::Files | QDir::Hidden, QDir::Name);
    // One marker per alias, and both hold the full id in its trimmed, lower-case form. A lookup by
    // either form can then succeed.
    QCOMPARE(files, (QStringList { "formulas.uninstalled", "plugin.formulas.uninstalled" }));
    for (const QString &file : files)
        QCOMPARE(readAll(uninstallMarkerLocation() + u'/' + file),
                 QByteArray("plugin_id=plugin.formulas\n"));
    QVERIFY(isPluginUninstallMarked(QStringLiteral("FORMULAS")));
    QVERIFY(isPluginUninstallMarked(QStringLiteral("plugin.formulas")));
    QVERIFY(!isPluginUninstallMarked(QStringLiteral("plugin.scripts")));

    // Only the existence counts: an emptied marker still marks.
    writeFile(uninstallMarkerPath(QStringLiteral("formulas")), QByteArray());
    // Leaves just the short marker, so the next check passes only if a prefixed id is also looked
    // up under its short name.
    QFile::remove(uninstallMarkerPath(QStringLiteral("plugin.formulas")));
    QVERIFY(isPluginUninstallMarked(QStringLiteral("plugin.formulas")));

    // At this point the short marker is the one left, so clearing by the prefixed id has to reach
    // the other alias too.
    clearUninstallMarkers(QStringLiteral("Plugin.Formulas"));
    QVERIFY(!isPluginUninstallMarked(QStringLiteral("formulas")));
    // No id means no aliases and nothing to write, which counts as success. The flag file row of
    // pendingRemoval() relies on this.
    QVERIFY(writeUninstallMarkers(QString(), &error));
}

void TestPluginFolders::markerFolderCannotBeMade()
{
    // A file where the configuration's plug-in folder belongs.
    writeFile(root(QStringLiteral("config/plugins")), "not a folder");
    QString error;
    QVERIFY(!writeUninstallMarkers(QStringLiteral("plugin.formulas"), &error));
    QCOMPARE(error,
             QStringLiteral("Failed to create plugin uninstall marker directory: %1")
                 .arg(uninstallMarkerLocation()));

    // A folder where one marker file belongs fails that marker; the one before it stays.
    QFile::remove(root(QStringLiteral("config/plugins")));
    // Creates the marker folder along with the obstacle, so this time the failure comes from the
    // single marker and the message names its path instead of the folder.
    QDir().mkpath(uninstallMarkerPath(QStringLiteral("formulas")));
    QVERIFY(!writeUninstallMarkers(QStringLiteral("plugin.formulas"), &error));
    QCOMPARE(error,
             QStringLiteral("Failed to write plugin uninstall marker: %1")
                 .arg(uninstallMarkerPath(QStringLiteral("formulas"))));
    // Holds because the prefixed alias is written although the short one fails; if the short one
    // were tried first and ended the call, this file would be missing.
    QVERIFY(QFileInfo(uninstallMarkerPath(QStringLiteral("plugin.formulas"))).isFile());
}

// A folder is pending if the id in its manifest is marked, if the fallback name is marked, or if
// it holds the flag file. The rows let one of these apply at a time.
void TestPluginFolders::pendingRemoval_data()
{
    QTest::addColumn<QString>("manifestId");
    QTest::addColumn<QString>("markedId");
    QTest::addColumn<bool>("flagFile");
    QTest::addColumn<bool>("pending");

    QTest::newRow("short manifest id in capitals, prefixed marker")
        << "FORMULAS"
        << "plugin.formulas" << false << true;
    // The manifest names an unmarked plug-in, yet the mark on the folder name is enough: a
    // manifest id does not switch the fallback off.
    QTest::newRow("fallback name marked") << "plugin.other"
                                          << "folder" << false << true;
    QTest::newRow("no manifest, fallback marked") << ""
                                                  << "folder" << false << true;
    QTest::newRow("nothing marked") << "plugin.formulas"
                                    << "plugin.scripts" << false << false;
    // The empty marked id writes no marker, so the flag file is the one possible reason for the
    // result.
    QTest::newRow("flag file in the folder") << "plugin.formulas"
                                             << "" << true << true;
}

void TestPluginFolders::pendingRemoval()
{
    QFETCH(QString, manifestId);
    QFETCH(QString, markedId);
    QFETCH(bool, flagFile);
    QFETCH(bool, pending);

    const QString folder = root(QStringLiteral("data/plugins/folder"));
    QDir().mkpath(folder);
    if (!manifestId.isEmpty())
        writeManifest(folder, manifestId);
    QVERIFY(writeUninstallMarkers(markedId));
    if (flagFile)
        QVERIFY(markPluginFolderForRemoval(folder, manifestId));
    QCOMPARE(isPluginPendingRemoval(folder, QStringLiteral("folder")), pending);
}

void TestPluginFolders::folderFlagCannotBeWritten()
{
    const QString folder = root(QStringLiteral("data/plugins/Gone"));
    QString error;
    // A partly deleted folder is made again to hold the flag; the id is kept as passed.
    QVERIFY(markPluginFolderForRemoval(folder, QStringLiteral(" Plugin.Gone"), &error));
    // Unlike the marker files, which store the trimmed, lower-case id, the flag keeps the blank
    // and the capitals.
    QCOMPARE(readAll(folder + QStringLiteral("/.pending-uninstall")),
             QByteArray("plugin_id= Plugin.Gone\n"));

    const QString blocked = root(QStringLiteral("data/file"));
    // A file in the place of the parent makes it impossible to create the folder, so the message
    // names the folder and not the flag file inside it.
    writeFile(blocked, "x");
    QVERIFY(
        !markPluginFolderForRemoval(blocked + QStringLiteral("/sub"), QStringLiteral("x"), &error));
    QCOMPARE(error,
             QStringLiteral("Failed to mark plugin for removal: %1")
                 .arg(blocked + QStringLiteral("/sub")));

    // A folder where the flag file belongs.
    QVERIFY(QFile::remove(folder + QStringLiteral("/.pending-uninstall")));
    // The entry "x" makes mkpath turn the flag's own path into a folder, and one that is not
    // empty. The plug-in folder itself exists, so the failure now lies with the flag and the
    // message carries the flag's path.
    QVERIFY(QDir().mkpath(folder + QStringLiteral("/.pending-uninstall/x")));
    QVERIFY(!markPluginFolderForRemoval(folder, QStringLiteral("x"), &error));
    QCOMPARE(error,
             QStringLiteral("Failed to mark plugin for removal: %1")
                 .arg(QDir(folder).filePath(QStringLiteral(".pending-uninstall"))));
}

// All rows use the slice from 0.2 to 0.8. With 5 of 10 done the value is 0.2 + 0.6 * 0.5 = 0.5; a
// total of 0 counts as finished and gives 0.8, and 25 of 10 is held at the end of the slice. The
// rows with 99 and 100 ms pin the interval: a report is due at exactly 100.
void TestPluginFolders::progressReports_data()
{
    QTest::addColumn<quint64>("total");
    QTest::addColumn<quint64>("done");
    QTest::addColumn<int>("elapsedMs");
    QTest::addColumn<bool>("force");
    QTest::addColumn<QList<float>>("reported");

    QTest::newRow("forced, nothing to do")
        << quint64(0) << quint64(0) << 0 << true << QList<float> { 0.8f };
    QTest::newRow("forced at once")
        << quint64(10) << quint64(5) << 0 << true << QList<float> { 0.5f };
    QTest::newRow("unforced too soon")
        << quint64(10) << quint64(5) << 99 << false << QList<float> {};
    QTest::newRow("unforced after the interval")
        << quint64(10) << quint64(5) << 100 << false << QList<float> { 0.5f };
    QTest::newRow("done past total")
        << quint64(10) << quint64(25) << 0 << true << QList<float> { 0.8f };
}

void TestPluginFolders::progressReports()
{
    QFETCH(quint64, total);
    QFETCH(quint64, done);
    QFETCH(int, elapsedMs);
    QFETCH(bool, force);
    QFETCH(QList<float>, reported);

    // Shared with the range's clock function, so the test moves time by hand and needs no
    // sleeping. The start at 5 s matters: a range that measured from zero instead of from its
    // construction would see 5.099 s in the "too soon" row and report.
    auto clock = std::make_shared<std::chrono::nanoseconds>(std::chrono::seconds(5));
    QList<float> heard;
    ProgressRange range(
        [&heard](float value) {
            heard << value;
            return true;
        },
        0.2f, 0.8f, total, [clock] { return *clock; });
    range.done = done;
    *clock += std::chrono::milliseconds(elapsedMs);
    // True means "go on", and it is also the answer when no report was due.
    QVERIFY(range.report(force));
    // Comparing the counts first keeps the index in the loop below within both lists.
    QCOMPARE(heard.size(), reported.size());
    for (qsizetype i = 0; i < heard.size(); ++i)
        QVERIFY2(qFuzzyCompare(heard.at(i), reported.at(i)),
                 qPrintable(QString::number(heard.at(i))));

    // A report restarts the interval; an unforced one right after it stays silent.
    if (!heard.isEmpty()) {
        // The clock has not moved since the last report. In the 100 ms row this would report again
        // if the first report had not restarted the interval.
        QVERIFY(range.report(false));
        QCOMPARE(heard.size(), reported.size());
    }
}

void TestPluginFolders::progressCancel()
{
    // The callback's false comes back through report() and tells the caller to stop.
    ProgressRange range([](float) { return false; }, 0.0f, 1.0f, 4);
    QVERIFY(!range.report(true));
    // Too soon for a report, so nothing asks the callback and nothing cancels.
    QVERIFY(range.report(false));
    // An empty callback is allowed: nothing is called and the work is never cancelled by it.
    ProgressRange silent({}, 0.0f, 1.0f, 4);
    QVERIFY(silent.report(true));
}

// The fraction is limited to 0..1 before it is mapped: 3.0 on the slice 0.2 to 0.4 gives 0.4. The
// result is limited as well: 0.5 + 1.5 * 1.0 would be 2.0 and is reported as 1.0.
void TestPluginFolders::progressRangeValue_data()
{
    QTest::addColumn<float>("start");
    QTest::addColumn<float>("end");
    QTest::addColumn<float>("fraction");
    QTest::addColumn<float>("value");

    QTest::newRow("middle of a slice") << 0.5f << 1.0f << 0.5f << 0.75f;
    QTest::newRow("fraction below 0") << 0.5f << 1.0f << -1.0f << 0.5f;
    QTest::newRow("fraction above 1") << 0.2f << 0.4f << 3.0f << 0.4f;
    QTest::newRow("slice past the end") << 0.5f << 2.0f << 1.0f << 1.0f;
}

void TestPluginFolders::progressRangeValue()
{
    QFETCH(float, start);
    QFETCH(float, end);
    QFETCH(float, fraction);
    QFETCH(float, value);
    // Lies outside the reported range, so a callback that was not called shows up in the
    // comparison.
    float heard = -1;
    QVERIFY(reportProgressRange(
        [&heard](float v) {
            heard = v;
            return true;
        },
        start, end, fraction));
    // qFuzzyCompare measures relative to the smaller value, so it suits these rows but not one
    // that expects 0 and may get a tiny rounding difference.
    QVERIFY2(qFuzzyCompare(heard, value), qPrintable(QString::number(heard)));
    QVERIFY(reportProgressRange({}, start, end, fraction));
}

// Expects 100 + 20 + 0 = 120 bytes. Hidden files and nested folders count; following either the
// file link or the folder link would add the 5000 bytes kept outside the tree.
void TestPluginFolders::sizeOfTree()
{
    writeFile(root(QStringLiteral("tree/a.bin")), QByteArray(100, 'a'));
    writeFile(root(QStringLiteral("tree/sub/.hidden")), QByteArray(20, 'b'));
    writeFile(root(QStringLiteral("tree/sub/deeper/empty")), QByteArray());
    writeFile(root(QStringLiteral("outside/big.bin")), QByteArray(5000, 'c'));
    QVERIFY(QFile::link(root(QStringLiteral("outside/big.bin")),
                        root(QStringLiteral("tree/link.bin"))));
    QVERIFY(QFile::link(root(QStringLiteral("outside")), root(QStringLiteral("tree/sub/linkdir"))));
    QCOMPARE(pathSizeBytes(root(QStringLiteral("tree"))), quint64(120));
}

void TestPluginFolders::sizeOfOtherPaths_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<quint64>("size");

    QTest::newRow("one file") << "file.bin" << quint64(7);
    QTest::newRow("missing path") << "missing" << quint64(0);
    // The target has 7 bytes, yet a link passed as the path itself counts as 0, just like links
    // met inside a tree.
    QTest::newRow("link to a file") << "link" << quint64(0);
    QTest::newRow("empty folder") << "empty" << quint64(0);
}

void TestPluginFolders::sizeOfOtherPaths()
{
    QFETCH(QString, name);
    QFETCH(quint64, size);
    writeFile(root(QStringLiteral("file.bin")), "1234567");
    QVERIFY(QFile::link(root(QStringLiteral("file.bin")), root(QStringLiteral("link"))));
    QDir().mkpath(root(QStringLiteral("empty")));
    QCOMPARE(pathSizeBytes(root(name)), size);
}

// An empty message stands for expected success. Otherwise %1 is replaced by the path passed to
// removePath, not by the entry that could not be deleted.
void TestPluginFolders::removePathWithUndeletableEntry_data()
{
    QTest::addColumn<QString>("target");
    QTest::addColumn<QString>("undeletable");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QStringList>("left");

    // Every folder above the refused file has to stay too, since a folder with content cannot be
    // removed.
    QTest::newRow("file deep in a folder")
        << "plugin"
        << "plugin/bin/lib.so"
        << "Failed to remove directory: %1"
        << QStringList { "plugin", "plugin/bin", "plugin/bin/lib.so" };
    QTest::newRow("the folder itself")
        << "plugin"
        << "plugin"
        << "Failed to remove directory: %1" << QStringList { "plugin" };
    // The target is a single file, so the library next door stays because it was not asked for,
    // not because anything failed.
    QTest::newRow("one file") << "plugin/data/values.txt"
                              << "plugin/data/values.txt"
                              << "Failed to remove file: %1"
                              << QStringList { "plugin/data/values.txt", "plugin/bin/lib.so" };
    // A path that does not exist is already removed, so the call succeeds, leaves the error empty
    // and does not touch the parent folder.
    QTest::newRow("missing path") << "plugin/none"
                                  << "plugin"
                                  << "" << QStringList { "plugin" };
}

void TestPluginFolders::removePathWithUndeletableEntry()
{
    QFETCH(QString, target);
    QFETCH(QString, undeletable);
    QFETCH(QString, message);
    QFETCH(QStringList, left);

    writeFile(root(QStringLiteral("plugin/bin/lib.so")), "lib");
    writeFile(root(QStringLiteral("plugin/data/values.txt")), "values");
    writeFile(root(QStringLiteral("plugin/.hidden")), "hidden");
    const QString refused = root(undeletable);
    // Refuses exactly one path, which gives the same failure on any machine without changing
    // permissions. The path is captured by value because the hook keeps the function beyond this
    // statement.
    setRemovePathFailureForTests([refused](const QString &path) { return path == refused; });

    QString error;
    QCOMPARE(removePath(root(target), &error), message.isEmpty());
    QCOMPARE(error, message.isEmpty() ? QString() : message.arg(root(target)));
    for (const QString &name : left)
        QVERIFY2(QFileInfo::exists(root(name)), qPrintable(name));
    // Everything else below the target is gone, as far as the failure allowed.
    if (!message.isEmpty() && target == QLatin1String("plugin")) {
        // Both entries lie beside the refused one, so their absence shows that removal goes on
        // after a failure, and that hidden files are included.
        QVERIFY(!QFileInfo::exists(root(QStringLiteral("plugin/data"))));
        QVERIFY(!QFileInfo::exists(root(QStringLiteral("plugin/.hidden"))));
    }

    // With the hook cleared, a second call must finish the job: a partly removed tree can be
    // removed again.
    setRemovePathFailureForTests({});
    QVERIFY(removePath(root(QStringLiteral("plugin")), &error));
    QVERIFY(!QFileInfo::exists(root(QStringLiteral("plugin"))));
}

void TestPluginFolders::removePathLeavesLinkTargets()
{
    writeFile(root(QStringLiteral("kept/file.txt")), "kept");
    writeFile(root(QStringLiteral("plugin/a.txt")), "a");
    // One link lies inside the removed tree and points to a folder, the other is itself the path
    // to remove and points to a file. In both cases the link has to go and its target stay.
    QVERIFY(QFile::link(root(QStringLiteral("kept")), root(QStringLiteral("plugin/folderlink"))));
    QVERIFY(QFile::link(root(QStringLiteral("kept/file.txt")), root(QStringLiteral("filelink"))));
    QVERIFY(removePath(root(QStringLiteral("plugin"))));
    QVERIFY(removePath(root(QStringLiteral("filelink"))));
    QVERIFY(!QFileInfo::exists(root(QStringLiteral("plugin"))));
    // exists() follows links and asks about the target, so isSymLink() is needed to ask whether
    // the link itself is gone.
    QVERIFY(!QFileInfo(root(QStringLiteral("filelink"))).isSymLink());
    QCOMPARE(readAll(root(QStringLiteral("kept/file.txt"))), QByteArray("kept"));
}

// The target folder is named after the short id, whatever form was passed. An empty target means
// that nothing is exported for this plug-in.
void TestPluginFolders::agentDocsExport_data()
{
    QTest::addColumn<QString>("id");
    QTest::addColumn<QString>("target");

    QTest::newRow("scripts, prefixed") << " Plugin.Scripts"
                                       << "config/python-user/scripts";
    QTest::newRow("formulas, short") << "formulas"
                                     << "config/python-user/formulas";
    QTest::newRow("another plug-in") << "plugin.charts"
                                     << "";
}

void TestPluginFolders::agentDocsExport()
{
    QFETCH(QString, id);
    QFETCH(QString, target);
    // The folder name "p" matches no id, so the destination can come only from the id argument.
    const QString folder = root(QStringLiteral("data/plugins/p"));
    writeFile(folder + QStringLiteral("/assets/agent-docs/AGENTS.md"), "# Guide\n");
    exportPluginAgentDocs(folder, id);
    // Checks the shared parent, so even an empty folder left for an unsupported plug-in fails the
    // test.
    if (target.isEmpty())
        QVERIFY(!QFileInfo::exists(root(QStringLiteral("config/python-user"))));
    else
        QCOMPARE(readAll(root(target + QStringLiteral("/AGENTS.md"))), QByteArray("# Guide\n"));
}

// A runtime counts as installed when VERSION.json is a file and runtime, worker and api are
// folders. The last two rows have every name present but one of the wrong kind, so checking mere
// existence would not pass them.
void TestPluginFolders::pythonRuntime_data()
{
    QTest::addColumn<QStringList>("files");
    QTest::addColumn<QStringList>("folders");
    QTest::addColumn<bool>("installed");

    const QStringList all { "runtime", "worker", "api" };
    QTest::newRow("complete") << QStringList { "VERSION.json" } << all << true;
    QTest::newRow("no version file") << QStringList {} << all << false;
    QTest::newRow("no worker") << QStringList { "VERSION.json" } << QStringList { "runtime", "api" }
                               << false;
    QTest::newRow("api is a file")
        << QStringList { "VERSION.json", "api" } << QStringList { "runtime", "worker" } << false;
    QTest::newRow("version is a folder")
        << QStringList {} << all + QStringList { "VERSION.json" } << false;
}

void TestPluginFolders::pythonRuntime()
{
    QFETCH(QStringList, files);
    QFETCH(QStringList, folders);
    QFETCH(bool, installed);
    for (const QString &file : files)
        writeFile(QDir(pythonRuntimeLocation()).filePath(file), "{}");
    for (const QString &folder : folders)
        QDir().mkpath(QDir(pythonRuntimeLocation()).filePath(folder));
    QCOMPARE(isPythonRuntimeInstalled(), installed);
}

// Starts a QCoreApplication, so no display is needed. The include after it brings in the moc code,
// which a Q_OBJECT class declared in a .cpp file needs and which must follow the class.
QTEST_GUILESS_MAIN(TestPluginFolders)
#include "tst_plugin_folders.moc"
