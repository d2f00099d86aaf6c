// Opening only regular files: FIFOs, devices, folders and sockets are refused without waiting
// on them, and a write through a link replaces the regular file it names, never the node.

#include "platform/platformregularfile.h"

#include "support/folderlisting.h"
#include "support/specialfiles.h"
#include "support/testfiles.h"

#include <QFile>
#include <QSaveFile>
#include <QTemporaryDir>
#include <QtTest>

// Reading is tested through the three results Open, NotRegular and Missing, writing through a bool
// and the error text. The write cases also check the folder afterwards, since a refusal must leave
// no trace.
class TestPlatformRegularFile : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void readingRefusesSpecialFiles_data();
    void readingRefusesSpecialFiles();
    void readingOpensRegularFiles_data();
    void readingOpensRegularFiles();
    void writingRefusesSpecialTargets_data();
    void writingRefusesSpecialTargets();
    void writingThroughALinkKeepsTheLink();
    void endlessLinkChainIsRefused();
};

namespace {

// Shared by the read and write cases, so both meet the same kinds of node; devices are included
// for reading only.
void specialFileRows(bool withDevice)
{
    QTest::addColumn<SpecialFile>("kind");
    for (const auto &[name, kind] : specialFileKinds(withDevice))
        QTest::newRow(name) << kind;
}

} // namespace

void TestPlatformRegularFile::readingRefusesSpecialFiles_data()
{
    specialFileRows(true);
}

void TestPlatformRegularFile::readingRefusesSpecialFiles()
{
    QFETCH(SpecialFile, kind);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("node"));
    // Declared here so that whatever server the helper stores in it lives until the end of the
    // case; a QLocalServer removes its socket when it closes.
    std::unique_ptr<QLocalServer> server;
    QVERIFY(makeSpecialFile(kind, path, server));
    const FifoWatch watch(path);

    QFile file;
    QString error;
    // The refusal has its own result, apart from Missing, and leaves the QFile closed with a
    // message that quotes the path.
    QCOMPARE(PlatformRegularFile::openForReading(file, path, {}, &error),
             PlatformRegularFile::Opened::NotRegular);
    QVERIFY(!watch.released());
    QVERIFY(!file.isOpen());
    QCOMPARE(error, QStringLiteral("\"%1\" is not a regular file.").arg(path));
}

void TestPlatformRegularFile::readingOpensRegularFiles_data()
{
    QTest::addColumn<bool>("throughLink");
    QTest::newRow("the file itself") << false;
    QTest::newRow("a link to it") << true;
}

// A link to a regular file counts as regular: both rows must read the same four bytes.
void TestPlatformRegularFile::readingOpensRegularFiles()
{
    QFETCH(bool, throughLink);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString target = writeFileIn(dir, QStringLiteral("data.csv"), "a,b\n");
    QString path = target;
    if (throughLink) {
        path = dir.filePath(QStringLiteral("link.csv"));
        QVERIFY(QFile::link(target, path));
    }
    QFile file;
    // The error argument may be null, and the caller's extra open flags are accepted along with
    // it.
    QCOMPARE(PlatformRegularFile::openForReading(file, path, QIODevice::Unbuffered, nullptr),
             PlatformRegularFile::Opened::Open);
    QCOMPARE(file.readAll(), QByteArray("a,b\n"));

    QString error;
    // A name with nothing behind it is reported as Missing, not as NotRegular, and still fills in
    // the error.
    QCOMPARE(
        PlatformRegularFile::openForReading(file, dir.filePath(QStringLiteral("none")), {}, &error),
        PlatformRegularFile::Opened::Missing);
    QVERIFY(!error.isEmpty());
}

void TestPlatformRegularFile::writingRefusesSpecialTargets_data()
{
    specialFileRows(false);
}

void TestPlatformRegularFile::writingRefusesSpecialTargets()
{
    QFETCH(SpecialFile, kind);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("node"));
    std::unique_ptr<QLocalServer> server;
    QVERIFY(makeSpecialFile(kind, path, server));
    // For a link this is the node it leads to. The message is expected to name that node and not
    // the link the caller passed.
    const QString target = specialFileNode(kind, path);
    const mode_t before = nodeKind(target);
    // Taken before the attempt and compared at the end, so a temporary file left in the folder
    // would show up as a difference.
    const QStringList listed = folderListing(dir.path());
    const FifoWatch watch(target);

    QSaveFile file;
    QString error;
    QVERIFY(!PlatformRegularFile::openForWriting(file, path, &error));
    QVERIFY(!watch.released());
    QCOMPARE(error, QStringLiteral("\"%1\" is not a regular file.").arg(target));
    // An empty name shows that the QSaveFile was never pointed at the refused target.
    QVERIFY(file.fileName().isEmpty());
    QCOMPARE(nodeKind(target), before);
    if (kind == SpecialFile::LinkToFifo)
        QCOMPARE(nodeKind(path), mode_t(S_IFLNK));
    QCOMPARE(folderListing(dir.path()), listed);
}

// The settings of a user who keeps them elsewhere through a link stay there, and the link
// stays a link.
void TestPlatformRegularFile::writingThroughALinkKeepsTheLink()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("elsewhere")));
    const QString target = writeFileIn(dir, QStringLiteral("elsewhere/Settings.csv"), "old\r\n");
    const QString middle = dir.filePath(QStringLiteral("middle.csv"));
    const QString path = dir.filePath(QStringLiteral("Settings.csv"));
    // Relative links, one after the other: each resolves against its own folder.
    QVERIFY(QFile::link(QStringLiteral("elsewhere/Settings.csv"), middle));
    // The path now leads to middle.csv and from there to elsewhere/Settings.csv. Resolving the
    // second step against the wrong folder would miss the target.
    QVERIFY(QFile::link(QStringLiteral("middle.csv"), path));

    QSaveFile file;
    QString error;
    QVERIFY2(PlatformRegularFile::openForWriting(file, path, &error), qPrintable(error));
    // Three letters, a carriage return and a line feed make 5 bytes.
    QCOMPARE(file.write("new\r\n"), qint64(5));
    // QSaveFile writes to a temporary file, so the target keeps its old content until this commit
    // succeeds.
    QVERIFY(file.commit());

    QCOMPARE(nodeKind(path), mode_t(S_IFLNK));
    QCOMPARE(nodeKind(middle), mode_t(S_IFLNK));
    QCOMPARE(readFile(target), QByteArray("new\r\n"));
}

// The two links name each other, so following them never reaches a file. The search has to give up
// by itself with an error, and both links must still be links afterwards.
void TestPlatformRegularFile::endlessLinkChainIsRefused()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString a = dir.filePath(QStringLiteral("a"));
    const QString b = dir.filePath(QStringLiteral("b"));
    // The target does not exist yet; a symbolic link may be made all the same, which is what lets
    // the circle be closed.
    QVERIFY(QFile::link(b, a));
    QVERIFY(QFile::link(a, b));
    QSaveFile file;
    QString error;
    QVERIFY(!PlatformRegularFile::openForWriting(file, a, &error));
    QVERIFY(error.contains(QStringLiteral("chain of links")));
    QCOMPARE(nodeKind(a), mode_t(S_IFLNK));
    QCOMPARE(nodeKind(b), mode_t(S_IFLNK));
}

// Files and local sockets need no window system, so a QCoreApplication is enough here.
QTEST_GUILESS_MAIN(TestPlatformRegularFile)
#include "tst_platform_regularfile.moc"
