/*
 * Runs ScratchFolder inside a throwaway directory that stands in for the system's temporary one.
 * Before each test TMPDIR is pointed there, and afterwards it is put back. One test asks for the
 * process's own folder and checks its place, name and permissions; the other lays out folders that
 * differ in name, kind or lock and checks which of them a removal takes. File locks tell the
 * living owner from the dead one, so the second test removes once with a lock held and once after
 * closing it.
 */
#include "core/scratchfolder.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

// The process's own temporary folder and the start's removal of those left by killed runs:
// only folders of the program's own name whose lock nobody holds go, never anything else.
class TestScratchFolder : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void ownFolderIsMadeOnceAndKept();
    void onlyAbandonedFoldersOfTheOwnNameGo();

private:
    QString makeFolder(const QString &name, bool withLock);

    std::unique_ptr<QTemporaryDir> temp;
    QByteArray savedTmp;
};

// The new directory is made before the pointer drops the previous one. As cleanup() has restored
// TMPDIR by then, the new one does not land inside the one being deleted.
void TestScratchFolder::init()
{
    temp = std::make_unique<QTemporaryDir>();
    QVERIFY(temp->isValid());
    savedTmp = qgetenv("TMPDIR");
    qputenv("TMPDIR", QFile::encodeName(temp->path()));
}

void TestScratchFolder::cleanup()
{
    // An unset variable reads back as an empty array, and setting it to that would not unset it.
    if (savedTmp.isEmpty())
        qunsetenv("TMPDIR");
    else
        qputenv("TMPDIR", savedTmp);
}

// Returns an empty string on failure, which callers have to check. The staged file shows later
// whether the folder kept its content.
QString TestScratchFolder::makeFolder(const QString &name, bool withLock)
{
    const QString path = temp->filePath(name);
    if (!QDir().mkpath(path))
        return QString();
    QFile content(path + QStringLiteral("/staged.part"));
    if (!content.open(QIODevice::WriteOnly) || content.write("x") != 1)
        return QString();
    // This only creates the lock file; nobody holds a lock on it, so the folder looks like one
    // whose owner has died.
    if (withLock) {
        QFile lock(path + QStringLiteral("/.owner.lock"));
        if (!lock.open(QIODevice::WriteOnly))
            return QString();
    }
    return path;
}

void TestScratchFolder::ownFolderIsMadeOnceAndKept()
{
    QString error;
    const QString own = ScratchFolder::path(&error);
    QVERIFY2(!own.isEmpty(), qPrintable(error));
    QCOMPARE(QFileInfo(own).absolutePath(), QDir(temp->path()).absolutePath());
    QVERIFY(ScratchFolder::isScratchFolderName(QFileInfo(own).fileName()));
    QCOMPARE(ScratchFolder::path(), own);
    // Only the read bits of group and others are masked out and compared with none.
    QCOMPARE(QFileInfo(own).permissions() & (QFile::ReadOther | QFile::ReadGroup),
             QFile::Permissions());
    QCOMPARE(ScratchFolder::removeStale(), 0);
    QVERIFY(QFileInfo(own).isDir());
}

void TestScratchFolder::onlyAbandonedFoldersOfTheOwnNameGo()
{
    const QString abandoned = makeFolder(QStringLiteral("zelbrix-scratch-Ab12Cd"), true);
    const QString held = makeFolder(QStringLiteral("zelbrix-scratch-Held01"), true);
    // Just made by a process that has not locked it yet.
    const QString young = makeFolder(QStringLiteral("zelbrix-scratch-Young1"), false);
    // The first two endings have five and eight characters instead of six, the third differs only
    // in case, and the last shares nothing with the name.
    const QStringList foreign {
        makeFolder(QStringLiteral("zelbrix-scratch-short"), true),
        makeFolder(QStringLiteral("zelbrix-scratch-toolong1"), true),
        makeFolder(QStringLiteral("Zelbrix-Scratch-Ab12Cd"), true),
        makeFolder(QStringLiteral("someone-else"), true),
    };
    for (const QString &path : { abandoned, held, young })
        QVERIFY(!path.isEmpty());
    // The link's own name fits, but it leads to a foreign folder with an unheld lock file;
    // following it would cost that folder its content.
    const QString linked = temp->filePath(QStringLiteral("zelbrix-scratch-Link01"));
    QVERIFY(QFile::link(foreign.last(), linked));
    QFile file(temp->filePath(QStringLiteral("zelbrix-scratch-File01")));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.close();

    // Another process's lock, as a living owner holds it.
    const int fd = ::open(QFile::encodeName(held + QStringLiteral("/.owner.lock")).constData(),
                          O_RDWR | O_CLOEXEC);
    QVERIFY(fd >= 0);
    // flock belongs to the open file description, so a separate open of the file conflicts with
    // this lock even within one process. That lets the test play the other owner itself.
    QCOMPARE(::flock(fd, LOCK_EX | LOCK_NB), 0);

    // Of everything laid out, only the abandoned folder may be counted.
    QCOMPARE(ScratchFolder::removeStale(temp->path()), 1);
    ::close(fd);
    QVERIFY(!QFileInfo::exists(abandoned));
    QVERIFY(QFileInfo(held + QStringLiteral("/staged.part")).isFile());
    QVERIFY(QFileInfo(young + QStringLiteral("/staged.part")).isFile());
    for (const QString &path : foreign)
        QVERIFY2(QFileInfo(path + QStringLiteral("/staged.part")).isFile(), qPrintable(path));
    QVERIFY(QFileInfo(linked).isSymLink());
    QVERIFY(QFileInfo(file.fileName()).isFile());

    // Once its owner is gone, the held folder goes at the next start.
    QCOMPARE(ScratchFolder::removeStale(temp->path()), 1);
    QVERIFY(!QFileInfo::exists(held));
}

QTEST_GUILESS_MAIN(TestScratchFolder)
#include "tst_scratchfolder.moc"
