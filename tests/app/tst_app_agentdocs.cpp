/*
 * Runs exportAgentDocs from a small source folder into a target folder and checks the guides and
 * the manifest that result. The manifest is a JSON object from a guide's relative path to a list
 * of content hashes; a guide whose content is in its list is the program's own copy and may be
 * replaced, while other content counts as the user's. init builds new folders before each test,
 * and cleanup removes them together with the write filter. That filter sees a path before it is
 * written and can refuse it, so tests use it both to record the order and to make a write fail.
 */
#include "plugins/agentdocs.h"

#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLockFile>
#include <QTemporaryDir>
#include <QtTest>

#include <optional>

// Copying the assistants' guides into a user folder and keeping them current without ever
// overwriting the user's own edits.
class TestAppAgentDocs : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void firstExport();
    void unchangedSecondExportChangesNothing();
    void updateSurvivesAFailedGuideWrite();
    void userEditIsLeftAlone();
    void missingEntryIsAddedWithoutRewriting();
    void deletedGuideIsWrittenAgain();
    void sourceWithoutGuideExportsNothing();
    void unreadableManifestStops();
    void invalidManifestCountsDifferingGuidesAsTheUsers();
    void linksAreRefused_data();
    void linksAreRefused();
    void lockedFolderIsSkipped();
    void compiledInGuidesExport_data();
    void compiledInGuidesExport();

private:
    QString source(const QString &name = QString()) const;
    QString target(const QString &name = QString()) const;
    void writeSource(const QString &name, const QByteArray &bytes);
    void run() { exportAgentDocs(source(), target()); }
    QJsonObject manifest() const;

    // Filled by init and emptied by cleanup, so no test sees the files of another. The path
    // helpers dereference it and work only in between.
    std::optional<QTemporaryDir> dir;
};

namespace {

QByteArray readAll(const QString &path)
{
    // A missing file and an empty one both give empty bytes, so tests that need absence ask
    // QFile::exists instead.
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Returns void because QVERIFY leaves the function without a value. The file is closed on return,
// so the content is on disk for the export that follows.
void writeFile(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
}

// The order counts in the comparison: the manifest lists the newest content first.
QJsonArray hashes(std::initializer_list<QByteArray> contents)
{
    QJsonArray array;
    for (const QByteArray &bytes : contents)
        array.append(hashHex(bytes));
    return array;
}

// Every file below the folder with its content and modification time.
QMap<QString, QPair<QByteArray, QDateTime>> snapshot(const QString &folder)
{
    QMap<QString, QPair<QByteArray, QDateTime>> files;
    // Without Hidden the walk would leave out .reference on systems where a leading dot hides a
    // name.
    QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        files.insert(path, { readAll(path), QFileInfo(path).lastModified() });
    }
    return files;
}

} // namespace

QString TestAppAgentDocs::source(const QString &name) const
{
    return dir->filePath(name.isEmpty() ? QStringLiteral("source") : "source/" + name);
}

QString TestAppAgentDocs::target(const QString &name) const
{
    // Neither level of target/sql exists after init, so an export has to create the whole path.
    return dir->filePath(name.isEmpty() ? QStringLiteral("target/sql") : "target/sql/" + name);
}

void TestAppAgentDocs::writeSource(const QString &name, const QByteArray &bytes)
{
    writeFile(source(name), bytes);
}

QJsonObject TestAppAgentDocs::manifest() const
{
    // A missing or unparsable manifest gives an empty object, in which no guide is contained.
    return QJsonDocument::fromJson(readAll(target(agentDocsManifestName))).object();
}

void TestAppAgentDocs::init()
{
    dir.emplace();
    QVERIFY(dir->isValid());
    writeSource(QStringLiteral("AGENTS.md"), "guide v1\n");
    writeSource(QStringLiteral(".reference/clauses.md"), "clauses v1\n");
    writeSource(QStringLiteral(".reference/notes.txt"), "not a guide\n");
}

void TestAppAgentDocs::cleanup()
{
    // The filters of some tests hold references to local variables, which are gone once the test
    // has returned; a later export must not call them.
    setAgentDocWriteFilter({});
    dir.reset();
}

void TestAppAgentDocs::firstExport()
{
    QStringList order;
    // The manifest must know a content before the guide holding it is written.
    setAgentDocWriteFilter([&](const QString &path) {
        order.append(QFileInfo(path).fileName());
        return true;
    });
    run();
    // The manifest is written once before each guide. Were the guide first and the run cut short,
    // its content would be unknown and would pass for a user's edit next time.
    QCOMPARE(order, QStringList({ agentDocsManifestName, "AGENTS.md", agentDocsManifestName,
                                  "clauses.md" }));
    QCOMPARE(readAll(target("AGENTS.md")), "guide v1\n");
    QCOMPARE(readAll(target(".reference/clauses.md")), "clauses v1\n");
    QVERIFY(!QFile::exists(target(".reference/notes.txt")));
    QJsonObject expected;
    expected.insert("AGENTS.md", hashes({ "guide v1\n" }));
    expected.insert(".reference/clauses.md", hashes({ "clauses v1\n" }));
    QCOMPARE(manifest(), expected);
    // Compact: no indentation, no line breaks.
    QVERIFY(!readAll(target(agentDocsManifestName)).contains('\n'));
    QVERIFY(!QFile::exists(target(QString(agentDocsManifestName) + ".lock")));
}

void TestAppAgentDocs::unchangedSecondExportChangesNothing()
{
    run();
    const auto before = snapshot(target());
    // Gives a needless rewrite a different modification time; the snapshot compares times as well
    // as bytes, so writing the same content again would show.
    QTest::qWait(20);
    run();
    QCOMPARE(snapshot(target()), before);
}

void TestAppAgentDocs::updateSurvivesAFailedGuideWrite()
{
    run();
    writeSource("AGENTS.md", "guide v2\n");
    // Only the guide's write is refused, so the manifest written before it still goes through.
    setAgentDocWriteFilter([](const QString &path) { return !path.endsWith("/AGENTS.md"); });
    run();
    // The old guide stays, and the manifest knows both, new first.
    QCOMPARE(readAll(target("AGENTS.md")), "guide v1\n");
    QCOMPARE(manifest().value("AGENTS.md").toArray(), hashes({ "guide v2\n", "guide v1\n" }));
    setAgentDocWriteFilter({});
    // The guide on disk is still v1, which the list holds, so this run replaces it and then drops
    // the old hash. Had the failed run recorded v2 alone, v1 would now look like an edit.
    run();
    QCOMPARE(readAll(target("AGENTS.md")), "guide v2\n");
    QCOMPARE(manifest().value("AGENTS.md").toArray(), hashes({ "guide v2\n" }));
}

void TestAppAgentDocs::userEditIsLeftAlone()
{
    run();
    writeFile(target("AGENTS.md"), "my own rules\n");
    writeSource("AGENTS.md", "guide v2\n");
    const QJsonObject before = manifest();
    run();
    QCOMPARE(readAll(target("AGENTS.md")), "my own rules\n");
    // The entry must not take up v2 either, since that content never reached the folder.
    QCOMPARE(manifest().value("AGENTS.md"), before.value("AGENTS.md"));
}

void TestAppAgentDocs::missingEntryIsAddedWithoutRewriting()
{
    // The target already holds the source's content but has no manifest, so the export has only
    // the hash to record.
    writeFile(target("AGENTS.md"), "guide v1\n");
    QStringList written;
    setAgentDocWriteFilter([&](const QString &path) {
        written.append(QFileInfo(path).fileName());
        return true;
    });
    run();
    QVERIFY(!written.contains("AGENTS.md"));
    QCOMPARE(manifest().value("AGENTS.md").toArray(), hashes({ "guide v1\n" }));
}

void TestAppAgentDocs::deletedGuideIsWrittenAgain()
{
    run();
    // A missing guide does not count as an edit. It is restored, and its hash appears once in the
    // list, not twice.
    QVERIFY(QFile::remove(target("AGENTS.md")));
    run();
    QCOMPARE(readAll(target("AGENTS.md")), "guide v1\n");
    QCOMPARE(manifest().value("AGENTS.md").toArray(), hashes({ "guide v1\n" }));
}

void TestAppAgentDocs::sourceWithoutGuideExportsNothing()
{
    QVERIFY(QFile::remove(source("AGENTS.md")));
    run();
    // The page below .reference is still in the source, yet without AGENTS.md not even the target
    // folder is made.
    QVERIFY(!QFileInfo::exists(target()));
}

void TestAppAgentDocs::unreadableManifestStops()
{
    // A folder in the manifest's place exists but cannot be read as a file.
    QVERIFY(QDir().mkpath(target(agentDocsManifestName)));
    // An expected message that never arrives fails the test, so this also checks that the warning
    // is given.
    QTest::ignoreMessage(QtWarningMsg,
                         QRegularExpression("^Could not read agent documentation file:"));
    run();
    QVERIFY(!QFile::exists(target("AGENTS.md")));
}

void TestAppAgentDocs::invalidManifestCountsDifferingGuidesAsTheUsers()
{
    run();
    // A manifest that can be read but not parsed does not stop the export, unlike one that cannot
    // be read; it counts as having no entries.
    writeFile(target(agentDocsManifestName), "{ not json");
    writeSource("AGENTS.md", "guide v2\n");
    run();
    // Without known hashes the old program copy cannot be told from an edit.
    QCOMPARE(readAll(target("AGENTS.md")), "guide v1\n");
    // The unchanged page is recognised and recorded again.
    QCOMPARE(manifest().value(".reference/clauses.md").toArray(), hashes({ "clauses v1\n" }));
    QVERIFY(!manifest().contains("AGENTS.md"));
}

void TestAppAgentDocs::linksAreRefused_data()
{
    QTest::addColumn<QString>("link");
    QTest::newRow("manifest") << QString(agentDocsManifestName);
    QTest::newRow("guide") << "AGENTS.md";
    QTest::newRow("reference folder") << ".reference";
}

void TestAppAgentDocs::linksAreRefused()
{
    QFETCH(QString, link);
    const QString elsewhere = dir->filePath("elsewhere");
    QVERIFY(QDir().mkpath(elsewhere));
    QVERIFY(QDir().mkpath(target()));
    // The reference folder is linked to a folder, the other two to a file whose content shows
    // whether the export wrote through the link.
    const QString linkTarget = link == ".reference" ? elsewhere : elsewhere + "/file";
    if (link != ".reference")
        writeFile(linkTarget, "outside\n");
    QVERIFY(QFile::link(linkTarget, target(link)));
    run();
    // A linked manifest stops the whole export. A linked guide or reference folder costs only the
    // entries behind it, and the rest is still exported.
    if (link == QString(agentDocsManifestName)) {
        QVERIFY(!QFile::exists(target("AGENTS.md")));
        QCOMPARE(readAll(linkTarget), "outside\n");
        return;
    }
    if (link == "AGENTS.md") {
        QCOMPARE(readAll(linkTarget), "outside\n");
        QVERIFY(!manifest().contains("AGENTS.md"));
        QVERIFY(manifest().contains(".reference/clauses.md"));
        return;
    }
    QVERIFY(QDir(elsewhere).isEmpty());
    QCOMPARE(readAll(target("AGENTS.md")), "guide v1\n");
    QVERIFY(!manifest().contains(".reference/clauses.md"));
}

void TestAppAgentDocs::lockedFolderIsSkipped()
{
    QVERIFY(QDir().mkpath(target()));
    // Takes the lock file the export itself uses and holds it until the test returns. The 0 means
    // no waiting.
    QLockFile other(target(QString(agentDocsManifestName) + ".lock"));
    QVERIFY(other.tryLock(0));
    QTest::ignoreMessage(QtWarningMsg,
                         qPrintable("Could not lock agent documentation directory: " + target()));
    run();
    QVERIFY(!QFile::exists(target("AGENTS.md")));
    QVERIFY(!QFile::exists(target(agentDocsManifestName)));
}

void TestAppAgentDocs::compiledInGuidesExport_data()
{
    QTest::addColumn<QString>("resource");
    QTest::newRow("queries") << ":/agent-docs/sql-queries";
    QTest::newRow("filters") << ":/agent-docs/sql-filters";
}

void TestAppAgentDocs::compiledInGuidesExport()
{
    // The guides live in the application library, which nothing else of this suite needs, so
    // the linker would leave it out and its resources with it.
    Q_INIT_RESOURCE(agentdocs);
    QFETCH(QString, resource);
    exportAgentDocs(resource, target());
    const QByteArray guide = readAll(target("AGENTS.md"));
    // If the guide were missing on both sides, the comparison below would match empty bytes with
    // empty bytes; this line rules that out.
    QVERIFY(guide.contains("csv"));
    QCOMPARE(guide, readAll(resource + "/AGENTS.md"));
    QCOMPARE(manifest().value("AGENTS.md").toArray(), hashes({ guide }));
}

QTEST_GUILESS_MAIN(TestAppAgentDocs)
#include "tst_app_agentdocs.moc"
