// The file a table reads its cells from changes under it. A save that would cut cells out of
// other bytes than the loaded ones is refused with a message and writes nothing; a change that
// leaves the loaded bytes readable through the open file (an append, a delete, another file
// renamed over the path) still lets the table be saved elsewhere or switched to Edit mode.

#include "table/storage/readonlydatacontainer.h"
#include "table/storage/streameditdatacontainer.h"

#include "support/testfiles.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <cstdio>
#include <memory>

namespace {

// Row by row these texts have equal lengths (8, 8, 7 and 8 bytes, 31 in all), so a rewrite keeps
// both the file size and every cell offset. Cells cut at the loaded offsets would look well formed
// and still be wrong, for example ALPHA where alpha was loaded.
const QByteArray loadedCsv = "id,name\n1,alpha\n2,beta\n3,gamma\n";
// The same size, other cells.
const QByteArray rewrittenCsv = "id,name\n9,ALPHA\n8,BETA\n7,GAMMA\n";

// Overwrites the file from its first byte without truncating it, because ReadWrite keeps the old
// content and the same file on disk. A storage that still holds the file open therefore sees the
// new bytes. The new content must be at least as long as the old, or an old tail would remain.
bool rewriteInPlace(const QString &path, const QByteArray &bytes, const QDateTime &modified)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadWrite) || file.write(bytes) != bytes.size())
        return false;
    // Closing flushes the buffered write first. Flushed after setFileTime, the write would stamp
    // the file with the current time again. The second open is needed because setFileTime works on
    // an open file only.
    file.close();
    // Sub-second rewrites could keep the old time by chance; these rows decide it.
    if (!file.open(QIODevice::ReadWrite))
        return false;
    return file.setFileTime(modified, QFileDevice::FileModificationTime);
}

// Applies the change named by a data row and tells whether it took place. An unknown name ends in
// false, so a misspelt row fails at the QVERIFY in the test and does not pass with an unchanged
// file.
bool change(const QString &how, const QString &path, const QTemporaryDir &dir)
{
    // Read before anything is written, since the row that keeps the time has to put exactly this
    // value back.
    const QDateTime modified = QFileInfo(path).lastModified();
    // Ten seconds are more than the time step of a coarse file system, so the new time surely
    // differs from the loaded one.
    if (how == QLatin1String("rewrite"))
        return rewriteInPlace(path, rewrittenCsv, modified.addSecs(10));
    if (how == QLatin1String("rewrite, time kept"))
        return rewriteInPlace(path, rewrittenCsv, modified);
    if (how == QLatin1String("append")) {
        // The 31 loaded bytes stay in front of the 8 new ones. The write is flushed when the file
        // object goes out of scope on return.
        QFile file(path);
        return file.open(QIODevice::Append) && file.write("4,delta\n") == 8;
    }
    if (how == QLatin1String("delete"))
        return QFile::remove(path);
    // The prefix matches both rename rows and the ending picks the content: 31 bytes for the
    // same-size row, otherwise the 4 bytes of x,y and a line feed.
    if (how.startsWith(QLatin1String("rename over"))) {
        const QString other = writeFileIn(
            dir, QStringLiteral("other.csv"),
            how.endsWith(QLatin1String("same size")) ? rewrittenCsv : QByteArray("x,y\n"));
        // std::rename replaces an existing target on POSIX systems, while QFile::rename refuses
        // to. Afterwards the path names another file, and a handle opened earlier still reads the
        // old one.
        return !other.isEmpty() && std::rename(qPrintable(other), qPrintable(path)) == 0;
    }
    return false;
}

} // namespace

class TestStorageSourceChanges : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void saveAfterSourceChange_data();
    void saveAfterSourceChange();
};

// The target column selects the call: source is save() onto the loaded path, other is saveAs() to
// a new path, and switch is fileBytes(). The saves column is the expected result of that call.
void TestStorageSourceChanges::saveAfterSourceChange_data()
{
    QTest::addColumn<bool>("readOnly");
    QTest::addColumn<QString>("how");
    QTest::addColumn<QString>("target");
    QTest::addColumn<bool>("sorted");
    QTest::addColumn<bool>("saves");

    QTest::newRow("Read-Only, same-size rewrite, save as") << true << "rewrite"
                                                           << "other" << false << false;
    QTest::newRow("Read-Only, same-size rewrite with its time kept, save as")
        << true << "rewrite, time kept"
        << "other" << false << false;
    QTest::newRow("Read-Only, append, save as") << true << "append"
                                                << "other" << false << false;
    QTest::newRow("Stream Edit, same-size rewrite with its time kept, save")
        << false << "rewrite, time kept"
        << "source" << false << false;
    QTest::newRow("Stream Edit, same-size rewrite with its time kept, save as")
        << false << "rewrite, time kept"
        << "other" << false << false;
    QTest::newRow("Stream Edit, same-size rewrite with its time kept, switch")
        << false << "rewrite, time kept"
        << "switch" << false << false;
    // Saving onto the source is refused although the loaded bytes are intact, as the loaded rows
    // would replace a file that now also holds 4,delta. The next row writes elsewhere and may
    // succeed.
    QTest::newRow("Stream Edit, append, save") << false << "append"
                                               << "source" << false << false;
    QTest::newRow("Stream Edit, append, save as") << false << "append"
                                                  << "other" << false << true;
    QTest::newRow("Stream Edit, append, switch") << false << "append"
                                                 << "switch" << false << true;
    QTest::newRow("Stream Edit, delete, save as") << false << "delete"
                                                  << "other" << false << true;
    QTest::newRow("Stream Edit, delete, switch") << false << "delete"
                                                 << "switch" << false << true;
    QTest::newRow("Stream Edit, rename over, save") << false << "rename over"
                                                    << "source" << false << false;
    QTest::newRow("Stream Edit, rename over, save as") << false << "rename over"
                                                       << "other" << false << true;
    // The rows of a sorted table are read on many threads, each through a handle of its own,
    // which must still be the loaded file.
    QTest::newRow("Stream Edit, rename over by a file of the same size, sorted, save as")
        << false << "rename over, same size"
        << "other" << true << true;
    QTest::newRow("Stream Edit, delete, sorted, save as") << false << "delete"
                                                          << "other" << true << true;
}

// The order matters: load, edit and sort first, change the file last, then save, so the cells are
// still to be read when the file is no longer the loaded one.
void TestStorageSourceChanges::saveAfterSourceChange()
{
    QFETCH(bool, readOnly);
    QFETCH(QString, how);
    QFETCH(QString, target);
    QFETCH(bool, sorted);
    QFETCH(bool, saves);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString source = writeFileIn(dir, QStringLiteral("in.csv"), loadedCsv);
    QVERIFY(!source.isEmpty());

    std::unique_ptr<AbstractDataContainer> storage;
    // Stays null in the Read-Only rows. The sorted and switch branches use it unchecked, so data
    // rows that ask for either must be Stream Edit rows.
    StreamEditDataContainer *stream = nullptr;
    if (readOnly) {
        storage = std::make_unique<ReadOnlyDataContainer>();
    } else {
        auto owned = std::make_unique<StreamEditDataContainer>();
        // Taken before the move; moving a unique_ptr hands over the same object, so the pointer
        // stays valid as long as storage lives.
        stream = owned.get();
        storage = std::move(owned);
    }
    storage->setFilePath(source);
    storage->setLineEnding(UNIX);
    QVERIFY(storage->loadCSV());
    QByteArray expected = loadedCsv;
    if (stream) {
        QVERIFY(stream->setCellBytes(1, 1, CharVec { 'A' }));
        expected.replace("alpha", "A");
    }
    if (sorted) {
        // Rows 0 and 3 change places while 1 and 2 stay, so the edited cell is still at (1, 1) for
        // the check after the save.
        stream->permuteRows({ 3, 1, 2, 0 });
        expected = "3,gamma\n1,A\n2,beta\nid,name\n";
    }
    QVERIFY(change(how, source, dir));
    const QByteArray sourceAfterChange
        = QFileInfo::exists(source) ? readFile(source) : QByteArray();

    if (target == QLatin1String("switch")) {
        FileBuffer bytes;
        // The bytes handed to Edit mode are those of the loaded file, without the pending edit, so
        // they are compared with loadedCsv and not with expected.
        QCOMPARE(stream->fileBytes(bytes), saves);
        if (saves)
            QCOMPARE(QByteArray(bytes.data(), qsizetype(bytes.size())), loadedCsv);
        return;
    }
    const QString out = target == QLatin1String("source") ? source : dir.filePath("out.csv");
    const bool saved = target == QLatin1String("source")
        ? storage->save(false, false, {}, {})
        : storage->saveAs(out, false, false, {}, {});
    QVERIFY2(saved == saves, qPrintable(storage->errorText));
    if (saves) {
        QCOMPARE(readFile(out), expected);
        QCOMPARE(storage->cellBytes(1, 1), CharVec { 'A' });
        return;
    }
    // A refusal has to name its cause and leave the disk alone: the source keeps the bytes it had
    // after the change, or the new file does not exist at all.
    QVERIFY(storage->errorText.contains(QLatin1String("changed")));
    if (target == QLatin1String("source"))
        QCOMPARE(readFile(source), sourceAfterChange);
    else
        QVERIFY(!QFileInfo::exists(out));
}

QTEST_GUILESS_MAIN(TestStorageSourceChanges)
#include "tst_storage_sourcechanges.moc"
