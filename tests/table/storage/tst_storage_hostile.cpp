// Tables whose file is not a regular file: every storage refuses to load a FIFO, a device, a
// folder or a socket without waiting on it, and refuses to save over one, through a link or not.

#include "support/folderlisting.h"
#include "support/specialfiles.h"
#include "support/storagekinds.h"
#include "support/testfiles.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace {

// The storage kinds crossed with the nodes that are not regular files.
void kindRows(bool withDevice)
{
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<SpecialFile>("node");
    const std::pair<const char *, Kind> kinds[] = { { "edit", Kind::Edit },
                                                    { "long delimiter", Kind::LongDelimiter },
                                                    { "stream edit", Kind::StreamEdit },
                                                    { "read-only", Kind::ReadOnly } };
    // The load rows ask for the device as well and the save rows leave it out; the flag is passed
    // straight on to the list of nodes.
    const auto nodes = specialFileKinds(withDevice);
    for (const auto &[kindName, kind] : kinds) {
        for (const auto &[nodeName, node] : nodes)
            QTest::addRow("%s, %s", kindName, nodeName) << kind << node;
    }
}

} // namespace

// Lets QTest store a Kind in a data column and QFETCH take it out again by type.
Q_DECLARE_METATYPE(Kind)

class TestStorageHostile : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void loadRefusesSpecialFiles_data() { kindRows(true); }
    void loadRefusesSpecialFiles();
    void saveRefusesSpecialTargets_data() { kindRows(false); }
    void saveRefusesSpecialTargets();
    void saveThroughALinkKeepsTheLink();
};

void TestStorageHostile::loadRefusesSpecialFiles()
{
    QFETCH(Kind, kind);
    QFETCH(SpecialFile, node);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("table.csv"));
    // Declared after dir, so a server that makeSpecialFile leaves here lives through the load and
    // is destroyed before the folder is removed.
    std::unique_ptr<QLocalServer> server;
    QVERIFY(makeSpecialFile(node, path, server));
    // Set up before the load, so that the watch covers the whole call; released() must still be
    // false when the call returns.
    const FifoWatch watch(path);

    auto c = makeContainer(kind);
    configure(*c, path, kind);
    // The spy has to be connected before loadCSV() runs, since the signal comes during that call.
    // A count of 1 rules out both a silent failure and one reported twice.
    QSignalSpy failed(c.get(), &AbstractDataContainer::loadFailedSignal);
    QVERIFY(!c->loadCSV());
    QVERIFY(!watch.released());
    QCOMPARE(failed.count(), 1);
    QCOMPARE(
        c->loadErrorText,
        QStringLiteral("The file could not be opened: \"%1\" is not a regular file.").arg(path));
    QCOMPARE(c->rowCount(), 0);
}

void TestStorageHostile::saveRefusesSpecialTargets()
{
    QFETCH(Kind, kind);
    QFETCH(SpecialFile, node);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // The source must be a table the storage can load, so it uses the delimiter of its kind: "::"
    // for the long one, a comma otherwise.
    const QString source = writeFileIn(dir, QStringLiteral("source.csv"),
                                       kind == Kind::LongDelimiter ? QByteArray("a::b\n1::2\n")
                                                                   : QByteArray("a,b\n1,2\n"));
    QVERIFY(!source.isEmpty());
    auto c = makeContainer(kind);
    configure(*c, source, kind);
    QVERIFY2(c->loadCSV(), qPrintable(c->loadErrorText));

    const QString path = dir.filePath(QStringLiteral("saved.csv"));
    std::unique_ptr<QLocalServer> server;
    QVERIFY(makeSpecialFile(node, path, server));
    // The refusal is expected to name this node, not the path given to saveAs(); the two can
    // differ when the path leads to the node through a link.
    const QString target = specialFileNode(node, path);
    const mode_t before = nodeKind(target);
    // Listed after the node is made and before the save, so a temporary file left behind by the
    // refused save would show up in the last comparison.
    const QStringList entries = folderListing(dir.path());
    const FifoWatch watch(target);

    QVERIFY(!c->saveAs(path, false, false, {}, {}));
    QVERIFY(!watch.released());
    QCOMPARE(c->errorText, QStringLiteral("\"%1\" is not a regular file.").arg(target));
    QCOMPARE(nodeKind(target), before);
    // A refused saveAs() must not move the container to the new path: later saves still belong to
    // the source.
    QCOMPARE(c->filePath(), source);
    QCOMPARE(folderListing(dir.path()), entries);
}

void TestStorageHostile::saveThroughALinkKeepsTheLink()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString target = writeFileIn(dir, QStringLiteral("real.csv"), "a,b\n1,2\n");
    const QString link = dir.filePath(QStringLiteral("link.csv"));
    QVERIFY(QFile::link(target, link));
    EditableDataContainer c;
    configure(c, link, Kind::Edit);
    QVERIFY2(c.loadCSV(), qPrintable(c.loadErrorText));
    QVERIFY(c.setCellBytes(0, 0, CharVec { 'z' }));

    QVERIFY2(c.save(false, false, {}, {}), qPrintable(c.errorText));
    // Both checks are needed. A save that put a new file in place of the link would leave the
    // right bytes under the link's name, but the link would be gone and real.csv would still start
    // with "a,b".
    QCOMPARE(nodeKind(link), mode_t(S_IFLNK));
    QVERIFY2(readFile(target).startsWith("z,b"), readFile(target).constData());
}

QTEST_GUILESS_MAIN(TestStorageHostile)
#include "tst_storage_hostile.moc"
