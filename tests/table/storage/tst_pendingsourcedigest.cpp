#include "core/blockdigest.h"
#include "table/storage/pendingsourcedigest.h"
#include "table/storage/writtenfileidentity.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

class TestPendingSourceDigest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void digestsTheFirstBytes_data();
    void digestsTheFirstBytes();
    void changedFileGivesNoDigest_data();
    void changedFileGivesNoDigest();
    void endsWhileHashing();

private:
    std::unique_ptr<QTemporaryDir> dir;
};

namespace {

QByteArray patterned(qint64 size)
{
    QByteArray bytes(size, Qt::Uninitialized);
    for (qint64 i = 0; i < size; ++i)
        bytes[i] = char((i * 131 + i / 4099) & 0xff);
    return bytes;
}

bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// An open handle that closes itself.
struct Handle
{
    explicit Handle(const QString &path)
        : fd(::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC))
    { }
    ~Handle()
    {
        if (fd >= 0)
            ::close(fd);
    }
    int fd;
};

} // namespace

void TestPendingSourceDigest::init()
{
    dir = std::make_unique<QTemporaryDir>();
    QVERIFY(dir->isValid());
}

void TestPendingSourceDigest::digestsTheFirstBytes_data()
{
    QTest::addColumn<qint64>("fileSize");
    QTest::addColumn<qint64>("length");
    QTest::addColumn<bool>("waitFirst");
    const qint64 block = BlockDigest::blockBytes;
    QTest::newRow("empty") << qint64(0) << qint64(0) << false;
    QTest::newRow("one byte") << qint64(1) << qint64(1) << false;
    QTest::newRow("a byte short of a block") << block - 1 << block - 1 << false;
    QTest::newRow("one block") << block << block << false;
    QTest::newRow("a block and a byte") << block + 1 << block + 1 << false;
    QTest::newRow("two blocks") << 2 * block << 2 * block << false;
    QTest::newRow("five blocks and a few bytes") << 5 * block + 17 << 5 * block + 17 << false;
    QTest::newRow("the same, hashed before it is asked for")
        << 5 * block + 17 << 5 * block + 17 << true;
    QTest::newRow("the first bytes of a longer file") << 3 * block << 2 * block + 5 << false;
}

// The digest is the one BlockDigest gives the same bytes, whichever thread hashed each block,
// and the handle it was started from may be closed at once.
void TestPendingSourceDigest::digestsTheFirstBytes()
{
    QFETCH(qint64, fileSize);
    QFETCH(qint64, length);
    QFETCH(bool, waitFirst);
    const QString path = dir->filePath(QStringLiteral("in.csv"));
    const QByteArray bytes = patterned(fileSize);
    QVERIFY(writeFile(path, bytes));
    std::shared_ptr<PendingSourceDigest> pending;
    {
        const Handle handle(path);
        QVERIFY(handle.fd >= 0);
        pending = PendingSourceDigest::start(handle.fd, length, WrittenFileIdentity::ofPath(path));
    }
    QVERIFY(pending);
    if (waitFirst)
        QTest::qWait(200);
    const QByteArray expected = BlockDigest::ofBytes(bytes.constData(), length);
    QCOMPARE(pending->result().toHex(), expected.toHex());
    QCOMPARE(pending->result().toHex(), expected.toHex());
}

void TestPendingSourceDigest::changedFileGivesNoDigest_data()
{
    QTest::addColumn<bool>("inPlace");
    QTest::addColumn<bool>("digested");
    // Its handle then reads other bytes than the load did.
    QTest::newRow("written over in place") << true << false;
    // Its handle still reads the loaded bytes, from the file the name no longer gives.
    QTest::newRow("another file renamed over it") << false << true;
}

void TestPendingSourceDigest::changedFileGivesNoDigest()
{
    QFETCH(bool, inPlace);
    QFETCH(bool, digested);
    const QString path = dir->filePath(QStringLiteral("in.csv"));
    const QByteArray bytes = patterned(3 * BlockDigest::blockBytes + 9);
    QVERIFY(writeFile(path, bytes));
    const Handle handle(path);
    QVERIFY(handle.fd >= 0);
    const std::shared_ptr<PendingSourceDigest> pending
        = PendingSourceDigest::start(handle.fd, bytes.size(), WrittenFileIdentity::ofPath(path));
    QVERIFY(pending);
    QByteArray other = bytes;
    other[7] = char(other[7] ^ 1);
    const QString replacement = dir->filePath(QStringLiteral("other.csv"));
    QVERIFY(writeFile(inPlace ? path : replacement, other));
    if (!inPlace)
        QVERIFY(::rename(QFile::encodeName(replacement).constData(),
                         QFile::encodeName(path).constData())
                == 0);
    // A write within the clock's step leaves the time as it was: a time of its own tells it.
    const QByteArray name = QFile::encodeName(path);
    const timespec times[2] = { { 1000000000, 0 }, { 1000000000, 0 } };
    QCOMPARE(::utimensat(AT_FDCWD, name.constData(), times, 0), 0);
    const QByteArray expected = BlockDigest::ofBytes(bytes.constData(), bytes.size());
    QCOMPARE(pending->result().toHex(), digested ? expected.toHex() : QByteArray());
}

// A table ended while its digest is hashing leaves no thread and no read of a closed handle
// behind (what the sanitizer builds see); a start without the loaded file's identity gives none.
void TestPendingSourceDigest::endsWhileHashing()
{
    const QString path = dir->filePath(QStringLiteral("in.csv"));
    QVERIFY(writeFile(path, patterned(16 * BlockDigest::blockBytes)));
    const Handle handle(path);
    QVERIFY(handle.fd >= 0);
    for (int i = 0; i < 20; ++i) {
        std::shared_ptr<PendingSourceDigest> pending = PendingSourceDigest::start(
            handle.fd, 16 * BlockDigest::blockBytes, WrittenFileIdentity::ofPath(path));
        QVERIFY(pending);
        pending.reset();
    }
    QVERIFY(!PendingSourceDigest::start(handle.fd, 1, std::nullopt));
}

QTEST_GUILESS_MAIN(TestPendingSourceDigest)
#include "tst_pendingsourcedigest.moc"
