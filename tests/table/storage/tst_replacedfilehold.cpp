/*
 * Checks that a hold on a file about to be replaced is taken only for a large regular file and
 * leaves no open handle behind. The tests build a target inside a fresh temporary directory,
 * create the hold directly or run a whole save, then count this process's handles through /proc,
 * so they depend on Linux. Where closing may happen on the global thread pool, the pool is drained
 * before the count.
 */
#include "table/storage/abstractdatacontainer.h"
#include "table/storage/editabledatacontainer.h"
#include "table/storage/replacedfilehold.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QThreadPool>

#include <sys/stat.h>
#include <unistd.h>

class TestReplacedFileHold : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void holdsOnlyALargeRegularFile_data();
    void holdsOnlyALargeRegularFile();
    void releasedHandleIsClosed();
    void saveOverALargeFileLeavesNoHandle();

private:
    std::unique_ptr<QTemporaryDir> dir;
};

namespace {

bool writeBytes(const QString &path, qint64 size)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(QByteArray(size, 'a')) == size;
}

// The handles of this process that lead to path, by the link each open handle leaves.
int handlesTo(const QString &path)
{
    // Empty when nothing exists at path, so a count means something only while a file is there.
    const QString target = QFileInfo(path).canonicalFilePath();
    int count = 0;
    const QDir fds(QStringLiteral("/proc/self/fd"));
    // System is needed as well as Files: links to a FIFO or to an already deleted file don't count
    // as regular files and would be left out.
    for (const QString &name : fds.entryList(QDir::Files | QDir::System)) {
        const QString link = QFile::symLinkTarget(fds.filePath(name));
        // Linux adds " (deleted)" to the link of an unlinked file, so a handle to the old file
        // still counts after a new one takes its name.
        if (link == target || link == target + QStringLiteral(" (deleted)"))
            ++count;
    }
    return count;
}

} // namespace

void TestReplacedFileHold::init()
{
    // Runs before each data row too, so "target" never exists at the start; the previous directory
    // is removed with its QTemporaryDir.
    dir = std::make_unique<QTemporaryDir>();
    QVERIFY(dir->isValid());
    qputenv("ZBRX_RUN_ROOT", dir->path().toUtf8());
}

void TestReplacedFileHold::holdsOnlyALargeRegularFile_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<bool>("held");
    QTest::newRow("no file there") << "missing" << false;
    QTest::newRow("a small file is freed in no time") << "small" << false;
    // Exactly 1048576 bytes must already be held, so the size limit is inclusive at this value.
    QTest::newRow("a mebibyte file") << "large" << true;
    QTest::newRow("a folder") << "folder" << false;
    // Opened without waiting for a writer, then let go.
    QTest::newRow("a FIFO") << "fifo" << false;
}

void TestReplacedFileHold::holdsOnlyALargeRegularFile()
{
    QFETCH(QString, kind);
    QFETCH(bool, held);
    const QString path = dir->filePath(QStringLiteral("target"));
    if (kind == QLatin1String("small"))
        QVERIFY(writeBytes(path, 1000));
    else if (kind == QLatin1String("large"))
        QVERIFY(writeBytes(path, 1048576));
    else if (kind == QLatin1String("folder"))
        QVERIFY(QDir().mkdir(path));
    else if (kind == QLatin1String("fifo"))
        QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    {
        ReplacedFileHold hold(path);
        QCOMPARE(hold.holds(), held);
        if (kind != QLatin1String("missing") && kind != QLatin1String("folder"))
            QCOMPARE(handlesTo(path), held ? 1 : 0);
    }
    // The hold has left its scope, and its handle must be gone without any wait on the pool.
    if (kind != QLatin1String("missing") && kind != QLatin1String("folder"))
        QCOMPARE(handlesTo(path), 0);
}

void TestReplacedFileHold::releasedHandleIsClosed()
{
    const QString path = dir->filePath(QStringLiteral("target"));
    QVERIFY(writeBytes(path, 2 * 1048576));
    ReplacedFileHold hold(path);
    QVERIFY(hold.holds());
    QVERIFY(QFile::remove(path));
    QVERIFY(writeBytes(path, 10));
    hold.release();
    QVERIFY(!hold.holds());
    // holds() turns false at once, but the handle may still be closing on the pool.
    QThreadPool::globalInstance()->waitForDone();
    QCOMPARE(handlesTo(path), 0);
}

// The save over a large file keeps the file's last handle over its commit and lets it go
// after: nothing of the replaced file stays open, and the new bytes are in place.
void TestReplacedFileHold::saveOverALargeFileLeavesNoHandle()
{
    const QString path = dir->filePath(QStringLiteral("table.csv"));
    QByteArray lines;
    for (int row = 0; row < 40000; ++row)
        lines += "cell " + QByteArray::number(row) + ",second cell of the row\n";
    {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        QCOMPARE(file.write(lines), lines.size());
    }
    // The rows add up to 1348890 bytes, enough for the replaced file to count as large.
    QVERIFY(lines.size() >= 1048576);
    EditableDataContainer container;
    container.setFilePath(path);
    container.setLineEnding(UNIX);
    QVERIFY(container.loadCSV());
    QVERIFY(container.setCellBytes(0, 0, CharVec { 'n', 'e', 'w' }));
    QVERIFY2(container.saveAs(path, false, false, {}, {}), qPrintable(container.errorText));
    QThreadPool::globalInstance()->waitForDone();
    QCOMPARE(handlesTo(path), 0);
    QFile saved(path);
    QVERIFY(saved.open(QIODevice::ReadOnly));
    const QByteArray bytes = saved.readAll();
    QVERIFY(bytes.startsWith("new,second cell of the row\ncell 1,"));
    // "cell 0" became "new", six bytes to three; all else keeps its length.
    QCOMPARE(bytes.size(), lines.size() - 3);
}

QTEST_GUILESS_MAIN(TestReplacedFileHold)
#include "tst_replacedfilehold.moc"
