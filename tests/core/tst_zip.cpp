/*
 * Exercises ZipUtils against real files in temporary folders: entry path checks, packing,
 * extraction with its count and size limits, and reading single entries. Input archives are
 * written with libzip directly through writeArchive, so a test can choose odd names, link
 * attributes and sizes, and patchDeclaredSize then makes the headers disagree with the data.
 * Data-driven tests come in pairs: a _data method fills rows, and the method of the same name
 * fetches one row per run. Large zero-filled archives are built on first request by zeroArchive
 * and reused by later tests, while the other archives live in the temporary folder of one test.
 */
#include "core/ziputils.h"
#include "support/filesizelimit.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QtTest>

#include <zip.h>

#include <cstring>

namespace {

// Being qint64 keeps products and comparisons with file sizes signed and 64-bit. 512 * MiB is
// 536870912, the boundary that many of the limit tests sit on.
constexpr qint64 MiB = 1048576;

// A libzip source of size zero bytes that never exists in memory as a whole.
struct ZeroSource
{
    // Total number of bytes to deliver, set before the object is handed to libzip.
    zip_uint64_t size = 0;
    // Bytes delivered since the last open. It stays at or below size, so the unsigned subtraction
    // in the read command cannot wrap.
    zip_uint64_t offset = 0;
    // Has no initialiser, so zip_error_init must run on it before libzip sees the source;
    // writeArchive does that, and the free command finalises it.
    zip_error_t error;
};

// Answers libzip's source commands for the ZeroSource passed as userdata. Reading goes open, read
// until a read returns 0, then close; the free command ends the object's life, so userdata must
// come from new.
zip_int64_t zeroSourceCallback(void *userdata, void *data, zip_uint64_t length,
                               zip_source_cmd_t command)
{
    auto *source = static_cast<ZeroSource *>(userdata);
    switch (command) {
    case ZIP_SOURCE_OPEN:
        // Starting over on open lets libzip read the source again from the beginning.
        source->offset = 0;
        return 0;
    case ZIP_SOURCE_READ: {
        // Clamping to the remainder makes the last read short and the next one return 0, which
        // libzip takes as the end of the data. With size 10 and length 8 the reads return 8, 2 and
        // 0.
        const zip_uint64_t count = std::min(length, source->size - source->offset);
        std::memset(data, 0, count);
        source->offset += count;
        return zip_int64_t(count);
    }
    case ZIP_SOURCE_CLOSE:
        return 0;
    case ZIP_SOURCE_STAT: {
        auto *stat = static_cast<zip_stat_t *>(data);
        zip_stat_init(stat);
        stat->size = source->size;
        // A field of zip_stat_t counts only when its bit in valid is set; here just the size is
        // declared, and the rest is left unknown.
        stat->valid |= ZIP_STAT_SIZE;
        return sizeof(zip_stat_t);
    }
    case ZIP_SOURCE_ERROR:
        return zip_error_to_data(&source->error, data, length);
    case ZIP_SOURCE_FREE:
        // libzip owns the object once the source exists, so this is where the allocation made in
        // writeArchive is released.
        zip_error_fini(&source->error);
        delete source;
        return 0;
    case ZIP_SOURCE_SUPPORTS:
        // Declares a plain sequential source without seek or tell. The argument list is variadic
        // and must end with -1.
        return zip_source_make_command_bitmap(ZIP_SOURCE_OPEN, ZIP_SOURCE_READ, ZIP_SOURCE_CLOSE,
                                              ZIP_SOURCE_STAT, ZIP_SOURCE_ERROR, ZIP_SOURCE_FREE,
                                              -1);
    default:
        // An unsupported command has to leave an error behind, since libzip asks for it with
        // ZIP_SOURCE_ERROR after a -1.
        zip_error_set(&source->error, ZIP_ER_OPNOTSUPP, 0);
        return -1;
    }
}

// Describes one entry for writeArchive. It stays an aggregate so that tests can write { name,
// data, zeros, symlink } and leave off the trailing members.
struct TestEntry
{
    QByteArray name;
    QByteArray data;
    qint64 zeros = -1; // when set, that many zero bytes instead of data
    // Marks the entry as a Unix symbolic link; data then holds the link target.
    bool symlink = false;
};

// Writes the entries to path in list order, replacing an archive already there. libzip keeps
// pointers into entry.data until zip_close, so the list must stay unchanged for the whole call. A
// name that occurs twice makes zip_file_add fail, and the function returns false.
bool writeArchive(const QString &path, const QList<TestEntry> &entries, bool store = false)
{
    int code = 0;
    zip_t *archive
        = zip_open(QFile::encodeName(path).constData(), ZIP_CREATE | ZIP_TRUNCATE, &code);
    if (!archive)
        return false;
    for (const TestEntry &entry : entries) {
        zip_source_t *source = nullptr;
        // A zeros value of 0 or more wins over data, which is ignored in that case.
        if (entry.zeros >= 0) {
            auto *zeros = new ZeroSource;
            zeros->size = zip_uint64_t(entry.zeros);
            zip_error_init(&zeros->error);
            source = zip_source_function(archive, zeroSourceCallback, zeros);
        } else {
            // The final 0 tells libzip not to free the buffer; it belongs to the QByteArray in the
            // list.
            source = zip_source_buffer(archive, entry.data.constData(),
                                       zip_uint64_t(entry.data.size()), 0);
        }
        // A successful add passes ownership of the source to the archive. After a failed add it
        // still belongs to the caller, hence the zip_source_free in the error branch.
        const zip_int64_t index
            = source ? zip_file_add(archive, entry.name.constData(), source, ZIP_FL_ENC_UTF_8) : -1;
        if (index < 0) {
            qWarning("cannot add %s: %s", entry.name.constData(), zip_strerror(archive));
            zip_source_free(source);
            // Discarding closes the handle without writing the entries added so far.
            zip_discard(archive);
            return false;
        }
        // Level 1 is the fastest deflate setting and still shrinks long runs of zeros to a small
        // fraction of their size.
        if (store)
            zip_set_file_compression(archive, zip_uint64_t(index), ZIP_CM_STORE, 0);
        else
            zip_set_file_compression(archive, zip_uint64_t(index), ZIP_CM_DEFLATE, 1);
        // For Unix entries the upper 16 bits of the external attributes hold the file mode.
        // 0120777 is the mode of a symbolic link with permissions 777.
        if (entry.symlink)
            zip_file_set_external_attributes(archive, zip_uint64_t(index), 0, ZIP_OPSYS_UNIX,
                                             zip_uint32_t(0120777) << 16);
    }
    // The sources are read, compressed and written here, not when they are added, so their errors
    // surface at this point. A failed zip_close leaves the handle open, so it has to be discarded
    // as well.
    if (zip_close(archive) != 0) {
        qWarning("cannot write %s: %s", qPrintable(path), zip_strerror(archive));
        zip_discard(archive);
        return false;
    }
    return true;
}

// Builds a number from four bytes, lowest first; the caller makes sure that at + 3 is in range.
// The cast through quint8 stops a negative char from extending its sign into the higher bytes.
// Bytes E8 03 00 00 give 1000.
quint32 readLe32(const QByteArray &bytes, qsizetype at)
{
    return quint32(quint8(bytes[at])) | quint32(quint8(bytes[at + 1])) << 8
        | quint32(quint8(bytes[at + 2])) << 16 | quint32(quint8(bytes[at + 3])) << 24;
}

// Two-byte counterpart of readLe32. The shift and the or happen in int, and the outer cast brings
// the result back to 16 bits.
quint16 readLe16(const QByteArray &bytes, qsizetype at)
{
    return quint16(quint8(bytes[at]) | quint8(bytes[at + 1]) << 8);
}

// Overwrites four bytes in place, lowest first, so the array keeps its length. 1000 is 0x3E8 and
// becomes E8 03 00 00.
void writeLe32(QByteArray &bytes, qsizetype at, quint32 value)
{
    for (int i = 0; i < 4; ++i)
        bytes[at + i] = char((value >> (8 * i)) & 0xFF);
}

// Rewrites the uncompressed size that the central directory and the local header declare.
bool patchDeclaredSize(const QString &path, const QByteArray &name, quint32 size)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadWrite))
        return false;
    // The edits happen in memory and keep the length, so the offsets stored in the archive remain
    // valid when the bytes are written back.
    QByteArray bytes = file.readAll();
    bool patched = false;
    // PK 01 02 is the signature that starts a central directory record. The search resumes just
    // behind the signature, so later records are examined after a match or a skip.
    for (qsizetype at = bytes.indexOf("PK\x01\x02"); at >= 0;
         at = bytes.indexOf("PK\x01\x02", at + 4)) {
        // In a central directory record the name length is at offset 28, the uncompressed size at
        // 24, the offset of the local header at 42 and the name itself at 46.
        const quint16 nameLength = readLe16(bytes, at + 28);
        if (bytes.mid(at + 46, nameLength) != name)
            continue;
        // The checksum and the compressed size are left as they were, so the uncompressed size
        // alone disagrees with the data.
        writeLe32(bytes, at + 24, size);
        // Leads from the directory record to the local header of the same entry, which repeats the
        // uncompressed size at its own offset 22.
        const quint32 local = readLe32(bytes, at + 42);
        if (bytes.mid(local, 4) == "PK\x03\x04")
            writeLe32(bytes, local + 22, size);
        // Stays false when no record carries the name, so a misspelt name fails the helper instead
        // of leaving a test with an unpatched archive.
        patched = true;
    }
    // readAll left the position at the end; without the seek the patched copy would be appended to
    // the old bytes.
    file.seek(0);
    return patched && file.write(bytes) == bytes.size();
}

bool writeArchiveCopying(const QString &path, const QString &sourcePath, zip_uint64_t sourceIndex,
                         const QList<QByteArray> &names, const QList<TestEntry> &extra);

// Creates missing parent folders first, then replaces the contents of the file. A short write
// counts as failure.
bool writeFile(const QString &path, const QByteArray &data)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(data) == data.size();
}

// A file that cannot be opened gives an empty array, the same as an empty file, so tests that care
// about absence check QFile::exists or treeOf.
QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Every path below root, relative, sorted; links listed as they are, never followed.
QStringList treeOf(const QString &root)
{
    QStringList paths;
    // Hidden and System bring in dot files and dangling links, so leftovers of those kinds show up
    // in a comparison too.
    QDirIterator it(root, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                    QDirIterator::Subdirectories);
    while (it.hasNext())
        paths.append(QDir(root).relativeFilePath(it.next()));
    // The iterator's order depends on the file system; sorting makes the list comparable with a
    // fixed expectation.
    paths.sort();
    return paths;
}

// Copies entry sourceIndex of sourcePath into a new archive under each name, without
// compressing the data again.
bool writeArchiveCopying(const QString &path, const QString &sourcePath, zip_uint64_t sourceIndex,
                         const QList<QByteArray> &names, const QList<TestEntry> &extra)
{
    int code = 0;
    // This handle must stay open until the new archive has been closed, because the copied entries
    // are read from it during zip_close.
    zip_t *source = zip_open(QFile::encodeName(sourcePath).constData(), ZIP_RDONLY, &code);
    zip_t *archive
        = zip_open(QFile::encodeName(path).constData(), ZIP_CREATE | ZIP_TRUNCATE, &code);
    bool ok = source && archive;
    for (const QByteArray &name : names) {
        if (!ok)
            break;
        // Start 0 with length -1 takes the entry from beginning to end.
        zip_source_t *data = zip_source_zip(archive, source, sourceIndex, 0, 0, -1);
        // As in writeArchive, the source passes to the archive when the add succeeds and has to be
        // freed here when it does not.
        ok = data && zip_file_add(archive, name.constData(), data, ZIP_FL_ENC_UTF_8) >= 0;
        if (!ok)
            zip_source_free(data);
    }
    // The extra entries follow the copies, so they also come later in extraction.
    // extractTotalLimit needs this order to cross the limit with its last entry.
    for (const TestEntry &entry : extra) {
        if (!ok)
            break;
        zip_source_t *data = zip_source_buffer(archive, entry.data.constData(),
                                               zip_uint64_t(entry.data.size()), 0);
        ok = data && zip_file_add(archive, entry.name.constData(), data, ZIP_FL_ENC_UTF_8) >= 0;
        if (!ok)
            zip_source_free(data);
    }
    if (ok && zip_close(archive) != 0) {
        qWarning("cannot write %s: %s", qPrintable(path), zip_strerror(archive));
        ok = false;
    } else if (!ok && archive) {
        // Reached when the source archive did not open or an entry was refused; discarding drops
        // the new archive unwritten.
        zip_discard(archive);
    } else if (!ok) {
        qWarning("cannot open %s or %s", qPrintable(sourcePath), qPrintable(path));
    }
    // Opened read-only, so there is nothing to save, and discarding is enough to close it.
    if (source)
        zip_discard(source);
    return ok;
}

} // namespace

// Qt Test calls the private slots in declaration order on a single object, which is why the
// members below carry archives from one test to the next.
class TestZip : public QObject
{
    Q_OBJECT

    // Archives of large zero-filled entries, compressed once and shared by the tests.
    QTemporaryDir m_shared;
    // Maps "size/patchedSize" to the path of a finished archive inside m_shared. The files
    // disappear together with m_shared.
    QMap<QString, QString> m_sharedArchives;
    // Returns the path of an archive with first.txt ("kept", 4 bytes) at index 0 and big.bin, size
    // zero bytes, at index 1. A patchedSize of 0 leaves the declared size truthful. Returns an
    // empty string on failure and does not remember it, so a later call tries again. Callers share
    // the file and must not modify it.
    QString zeroArchive(qint64 size, quint32 patchedSize = 0)
    {
        // The patched size belongs to the key, so that the truthful 512 MiB archive,
        // "536870912/0", cannot be confused with one whose headers were changed.
        const QString key = QString::number(size) + u'/' + QString::number(patchedSize);
        if (!m_sharedArchives.contains(key)) {
            const QString path = m_shared.filePath(u"zero-%1-%2.zip"_qs.arg(size).arg(patchedSize));
            if (!writeArchive(path, { { "first.txt", "kept" }, { "big.bin", {}, size } }))
                return QString();
            if (patchedSize && !patchDeclaredSize(path, "big.bin", patchedSize))
                return QString();
            // Recorded after writing and patching have both succeeded, so an archive that is only
            // half prepared is not handed out later.
            m_sharedArchives.insert(key, path);
        }
        return m_sharedArchives.value(key);
    }

private Q_SLOTS:
    void normalizeEntryPath_data();
    void normalizeEntryPath();
    void isAbsoluteEntryPath_data();
    void isAbsoluteEntryPath();
    void hasParentTraversal_data();
    void hasParentTraversal();
    void isInsideDirectory_data();
    void isInsideDirectory();

    void packWithBaseDir();
    void packWithoutBaseDir();
    void packCompressionLevel_data();
    void packCompressionLevel();
    void packFailures_data();
    void packFailures();
    void packFailureKeepsExistingArchive();
    void packProgressCancel_data();
    void packProgressCancel();

    void extractFoldersAndDotEntries();
    void extractTraversalCorpus_data();
    void extractTraversalCorpus();
    void extractEntryLimit_data();
    void extractEntryLimit();
    void extractSizeLimit_data();
    void extractSizeLimit();
    void extractTotalLimit();
    void extractPatchedSmallerSize();
    void extractProgressAndCancel();
    void extractShortWriteNamesSystemReason();
    void extractBadInput();

    void listEntries();
    void readEntryNames_data();
    void readEntryNames();
    void readEntryFailures_data();
    void readEntryFailures();
    void readEntryDeclaredSizeIsNotReserved();
    void readEntryLimitCountsBytesRead();
};

// The rows fix how names are brought to one form: forward slashes, no empty or dot segments, and
// parent segments resolved where there is a folder to cancel.
void TestZip::normalizeEntryPath_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("normalized");
    QTest::newRow("backslashes") << u"xl\\workbook.xml"_qs << u"xl/workbook.xml"_qs;
    QTest::newRow("repeated leading dot slash") << u"././xl/a"_qs << u"xl/a"_qs;
    QTest::newRow("inner dot segment") << u"a/./b"_qs << u"a/b"_qs;
    QTest::newRow("repeated slashes") << u"a//b"_qs << u"a/b"_qs;
    QTest::newRow("pair resolved") << u"a/x/../b"_qs << u"a/b"_qs;
    // The first parent segment cancels "a", the second has nothing left to cancel. It must
    // survive, because dropping it would turn an escape into a harmless looking "x".
    QTest::newRow("escape kept") << u"a/../../x"_qs << u"../x"_qs;
    // "./" becomes empty while the bare "." in the next row stays as it is, so code that skips
    // entries for the folder itself has to expect both results.
    QTest::newRow("dot slash only") << u"./"_qs << QString();
    QTest::newRow("dot") << u"."_qs << u"."_qs;
    QTest::newRow("folder") << u"dir/"_qs << u"dir"_qs;
}

void TestZip::normalizeEntryPath()
{
    QFETCH(QString, path);
    QFETCH(QString, normalized);
    QCOMPARE(ZipUtils::normalizeEntryPath(path), normalized);
}

void TestZip::isAbsoluteEntryPath_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<bool>("absolute");
    QTest::newRow("slash") << u"/etc/x"_qs << true;
    QTest::newRow("double slash") << u"//server/x"_qs << true;
    QTest::newRow("backslash share") << u"\\\\server\\share\\x"_qs << true;
    // A letter and a colon are enough, even without a slash: on Windows "C:x" is resolved against
    // the current folder of that drive, not against the output folder.
    QTest::newRow("drive relative") << u"C:x"_qs << true;
    QTest::newRow("drive lower case") << u"d:\\x"_qs << true;
    QTest::newRow("relative") << u"a/b"_qs << false;
    // A drive is exactly one letter before the colon, so "1:x" here and "ab:c" in the next row
    // remain ordinary relative names.
    QTest::newRow("digit colon") << u"1:x"_qs << false;
    QTest::newRow("colon later") << u"ab:c"_qs << false;
    QTest::newRow("empty") << QString() << false;
}

void TestZip::isAbsoluteEntryPath()
{
    QFETCH(QString, path);
    QFETCH(bool, absolute);
    QCOMPARE(ZipUtils::isAbsoluteEntryPath(path), absolute);
}

void TestZip::hasParentTraversal_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<bool>("traversing");
    QTest::newRow("parent") << u".."_qs << true;
    QTest::newRow("leading parent") << u"../x"_qs << true;
    QTest::newRow("inner parent") << u"a/../../x"_qs << true;
    // The check is for a whole segment equal to "..", so names that merely contain or end with two
    // dots are accepted.
    QTest::newRow("dots in a name") << u"a/..b/c.."_qs << false;
    QTest::newRow("plain") << u"a/b"_qs << false;
}

void TestZip::hasParentTraversal()
{
    QFETCH(QString, path);
    QFETCH(bool, traversing);
    QCOMPARE(ZipUtils::hasParentTraversal(path), traversing);
}

void TestZip::isInsideDirectory_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("directory");
    QTest::addColumn<bool>("inside");
    QTest::newRow("the folder itself") << u"/tmp/out"_qs << u"/tmp/out/"_qs << true;
    QTest::newRow("child") << u"/tmp/out/a/b"_qs << u"/tmp/out"_qs << true;
    // The comparison ignores case, so on a case-sensitive file system a path in a different folder
    // can pass. The last row of packFailures_data covers the later check that catches this.
    QTest::newRow("case ignored") << u"/tmp/OUT/a"_qs << u"/tmp/out"_qs << true;
    // A bare prefix comparison would accept "/tmp/outer" for "/tmp/out"; the match has to end at a
    // path separator.
    QTest::newRow("sibling with the same prefix") << u"/tmp/outer/a"_qs << u"/tmp/out"_qs << false;
    QTest::newRow("parent") << u"/tmp"_qs << u"/tmp/out"_qs << false;
    // The path is cleaned before it is compared: "/tmp/out/../x" becomes "/tmp/x", which is
    // outside.
    QTest::newRow("uncleaned escape") << u"/tmp/out/../x"_qs << u"/tmp/out"_qs << false;
    QTest::newRow("uncleaned inside") << u"/tmp/out/a/../b"_qs << u"/tmp/out"_qs << true;
    // The root folder already ends in a slash, the case where adding a separator before comparing
    // would go wrong.
    QTest::newRow("root folder") << u"/x"_qs << u"/"_qs << true;
}

void TestZip::isInsideDirectory()
{
    QFETCH(QString, path);
    QFETCH(QString, directory);
    QFETCH(bool, inside);
    QCOMPARE(ZipUtils::isInsideDirectory(path, directory), inside);
}

// Packs three files below a base folder and reads them back. The third path contains "/./" and the
// base folder ends in a slash; neither may show in the entry names, which must also keep the order
// of the input list.
void TestZip::packWithBaseDir()
{
    QTemporaryDir dir;
    const QString base = dir.filePath(u"parts"_qs);
    QVERIFY(writeFile(base + u"/[Content_Types].xml"_qs, "types"));
    QVERIFY(writeFile(base + u"/xl/workbook.xml"_qs, "<workbook/>"));
    QVERIFY(writeFile(base + u"/xl/worksheets/sheet1.xml"_qs, QByteArray(100000, 'x')));
    // new/folder does not exist yet, so createArchive has to create the parent folders of the
    // archive.
    const QString archive = dir.filePath(u"new/folder/book.xlsx"_qs);
    QList<float> fractions;
    // Starts with text in it to show that a successful call clears the error.
    QString error = u"stale"_qs;
    QVERIFY(
        ZipUtils::createArchive(archive,
                                { base + u"/[Content_Types].xml"_qs, base + u"/xl/workbook.xml"_qs,
                                  base + u"/./xl/worksheets/sheet1.xml"_qs },
                                base + u"/"_qs, &error, [&](float f) {
                                    fractions.append(f);
                                    return true;
                                }));
    QVERIFY2(error.isEmpty(), qPrintable(error));
    QCOMPARE(ZipUtils::listEntries(archive, &error),
             QStringList({ u"[Content_Types].xml"_qs, u"xl/workbook.xml"_qs,
                           u"xl/worksheets/sheet1.xml"_qs }));
    QByteArray data;
    QVERIFY(ZipUtils::readEntry(archive, u"xl/worksheets/sheet1.xml"_qs, &data, &error));
    QCOMPARE(data, QByteArray(100000, 'x'));
    // There must be at least the opening 0 and the closing 1, and in between the value may repeat
    // but not fall.
    QVERIFY(fractions.size() >= 2);
    QCOMPARE(fractions.first(), 0.0f);
    QCOMPARE(fractions.last(), 1.0f);
    for (qsizetype i = 1; i < fractions.size(); ++i)
        QVERIFY(fractions.at(i) >= fractions.at(i - 1));
}

// Without a base folder the entry name is the bare file name: a/one.txt is stored as one.txt and
// its folder is lost. The later calls also leave out the error pointer, which is optional.
void TestZip::packWithoutBaseDir()
{
    QTemporaryDir dir;
    QVERIFY(writeFile(dir.filePath(u"a/one.txt"_qs), "1"));
    QVERIFY(writeFile(dir.filePath(u"b/two.txt"_qs), "22"));
    const QString archive = dir.filePath(u"out.zip"_qs);
    QString error;
    QVERIFY(ZipUtils::createArchive(
        archive, { dir.filePath(u"a/one.txt"_qs), dir.filePath(u"b/two.txt"_qs) }, QString(),
        &error));
    QCOMPARE(ZipUtils::listEntries(archive), QStringList({ u"one.txt"_qs, u"two.txt"_qs }));
    QByteArray data;
    QVERIFY(ZipUtils::readEntry(archive, u"two.txt"_qs, &data));
    QCOMPARE(data, QByteArray("22"));
}

void TestZip::packCompressionLevel_data()
{
    QTest::addColumn<int>("level");
    // 0 asks for the library's default level and not for storing without compression; the size
    // check at the end of the test depends on that.
    QTest::newRow("library default") << 0;
    QTest::newRow("fastest") << 1;
    QTest::newRow("middle") << 6;
    QTest::newRow("smallest") << 9;
}

// Every level gives the same bytes back, deflated.
void TestZip::packCompressionLevel()
{
    QFETCH(int, level);
    QTemporaryDir dir;
    QByteArray text;
    // Repetitive markup with changing numbers compresses well without being trivial.
    for (int i = 0; i < 20000; ++i)
        text += "<c r=\"A" + QByteArray::number(i) + "\"><v>" + QByteArray::number(i * 7919 % 1000)
            + "</v></c>";
    QVERIFY(writeFile(dir.filePath(u"in/part.xml"_qs), text));
    const QString archive = dir.filePath(u"out.zip"_qs);
    QString error;
    QVERIFY2(ZipUtils::createArchive(archive, { dir.filePath(u"in/part.xml"_qs) },
                                     dir.filePath(u"in"_qs), &error, ZipUtils::PackProgress(),
                                     level),
             qPrintable(error));
    QByteArray data;
    QVERIFY(ZipUtils::readEntry(archive, u"part.xml"_qs, &data, &error));
    QCOMPARE(data, text);
    // Stored data would make the archive at least as large as the text, so falling below half
    // shows that the level really led to compression.
    QVERIFY(QFileInfo(archive).size() < text.size() / 2);
}

void TestZip::packFailures_data()
{
    QTest::addColumn<QString>("archive");
    QTest::addColumn<QStringList>("files");
    QTest::addColumn<QString>("baseDir");
    QTest::addColumn<QString>("message");

    // %T is the temporary folder of the test.
    QTest::newRow("empty archive path")
        << QString() << QStringList { u"%T/a/a.txt"_qs } << QString() << u"ZIP path is empty."_qs;
    QTest::newRow("no files") << u"%T/x.zip"_qs << QStringList() << QString()
                              << u"No files were provided to archive."_qs;
    QTest::newRow("missing base folder")
        << u"%T/x.zip"_qs << QStringList { u"%T/a/a.txt"_qs } << u"%T/missing"_qs
        << u"Base directory '%T/missing' does not exist."_qs;
    QTest::newRow("missing file") << u"%T/x.zip"_qs
                                  << QStringList { u"%T/a/a.txt"_qs, u"%T/none"_qs } << QString()
                                  << u"File '%T/none' does not exist or is not a regular file."_qs;
    QTest::newRow("folder instead of a file")
        << u"%T/x.zip"_qs << QStringList { u"%T/a"_qs } << QString()
        << u"File '%T/a' does not exist or is not a regular file."_qs;
    // Both files are reduced to a.txt when no base folder is given, so the second one collides
    // with the first.
    QTest::newRow("duplicate names without base folder")
        << u"%T/x.zip"_qs << QStringList { u"%T/a/a.txt"_qs, u"%T/b/a.txt"_qs } << QString()
        << u"Duplicate archive entry 'a.txt'."_qs;
    QTest::newRow("file outside the base folder")
        << u"%T/x.zip"_qs << QStringList { u"%T/b/a.txt"_qs } << u"%T/a"_qs
        << u"File '%T/b/a.txt' is not inside baseDir '%T/a'."_qs;
    // The containment check ignores case and accepts %T/A/a.txt for the base %T/a. The relative
    // path computed from them is ../A/a.txt, so the check of the entry name has to refuse it.
    QTest::newRow("folder differing only in case passes, then escapes")
        << u"%T/x.zip"_qs << QStringList { u"%T/A/a.txt"_qs } << u"%T/a"_qs
        << u"File '%T/A/a.txt' maps to unsafe archive path '../A/a.txt'."_qs;
}

void TestZip::packFailures()
{
    QFETCH(QString, archive);
    QFETCH(QStringList, files);
    QFETCH(QString, baseDir);
    QFETCH(QString, message);
    QTemporaryDir dir;
    // The messages contain cleaned paths, so the root that replaces %T must be clean as well.
    const QString root = QDir::cleanPath(dir.path());
    QVERIFY(writeFile(root + u"/a/a.txt"_qs, "a"));
    QVERIFY(writeFile(root + u"/b/a.txt"_qs, "b"));
    QVERIFY(writeFile(root + u"/A/a.txt"_qs, "A"));
    // The temporary folder is unknown while the rows are built, so the placeholder is filled in
    // here, in the inputs and in the expected message alike.
    archive.replace(u"%T"_qs, root);
    baseDir.replace(u"%T"_qs, root);
    message.replace(u"%T"_qs, root);
    for (QString &file : files)
        file.replace(u"%T"_qs, root);
    QString error;
    QVERIFY(!ZipUtils::createArchive(archive, files, baseDir, &error));
    QCOMPARE(error, message);
    // A refused pack must not leave a file behind; the row with an empty path has no file to look
    // for.
    if (!archive.isEmpty())
        QVERIFY(!QFile::exists(archive));
}

// The previous file must come through a failed pack byte for byte, even though it is not a valid
// archive. This rules out opening the target for writing before the inputs have been checked.
void TestZip::packFailureKeepsExistingArchive()
{
    QTemporaryDir dir;
    const QString archive = dir.filePath(u"keep.zip"_qs);
    QVERIFY(writeFile(archive, "previous contents"));
    QVERIFY(writeFile(dir.filePath(u"a/a.txt"_qs), "a"));
    QVERIFY(writeFile(dir.filePath(u"b/a.txt"_qs), "b"));
    QString error;
    QVERIFY(!ZipUtils::createArchive(
        archive, { dir.filePath(u"a/a.txt"_qs), dir.filePath(u"b/a.txt"_qs) }, QString(), &error));
    QCOMPARE(error, u"Duplicate archive entry 'a.txt'."_qs);
    QCOMPARE(readFile(archive), QByteArray("previous contents"));
}

void TestZip::packProgressCancel_data()
{
    QTest::addColumn<QString>("refuse"); // which call answers false
    QTest::addColumn<bool>("result");
    QTest::addColumn<bool>("written");
    QTest::addColumn<QString>("message");
    QTest::newRow("first call") << u"first"_qs << false << false
                                << u"ZIP creation was canceled."_qs;
    QTest::newRow("while writing")
        << u"middle"_qs << false << false << u"ZIP creation was canceled."_qs;
    // At 1.0 the new archive is already in place, so a refusal comes too late: the call succeeds
    // and the error stays empty.
    QTest::newRow("final 1 after the archive is written")
        << u"final"_qs << true << true << QString();
}

void TestZip::packProgressCancel()
{
    QFETCH(QString, refuse);
    QFETCH(bool, result);
    QFETCH(bool, written);
    QFETCH(QString, message);
    QTemporaryDir dir;
    QStringList files;
    // Four files of 2 MiB give the writer enough work to report values strictly between 0 and 1,
    // which the middle row needs.
    for (int i = 0; i < 4; ++i) {
        const QString file = dir.filePath(u"in/f%1.bin"_qs.arg(i));
        QByteArray data(2 * MiB, Qt::Uninitialized);
        // The pattern differs from file to file through i. The product reaches about 16.6 billion,
        // so k has to be a 64-bit type.
        for (qsizetype k = 0; k < data.size(); ++k)
            data[k] = char((k * 7919 + i) % 251);
        QVERIFY(writeFile(file, data));
        files.append(file);
    }
    const QString archive = dir.filePath(u"out.zip"_qs);
    QVERIFY(writeFile(archive, "previous contents"));
    int calls = 0;
    bool sawMiddle = false;
    // Refuses at the point the row names and agrees everywhere else. sawMiddle records that a
    // value strictly between 0 and 1 really arrived.
    auto progress = [&](float f) {
        ++calls;
        if (refuse == u"first")
            return false;
        if (refuse == u"middle" && f > 0.0f && f < 1.0f) {
            sawMiddle = true;
            return false;
        }
        if (refuse == u"final" && f == 1.0f)
            return false;
        return true;
    };
    QString error;
    QCOMPARE(ZipUtils::createArchive(archive, files, dir.filePath(u"in"_qs), &error, progress),
             result);
    QCOMPARE(error, message);
    // Once the first call has refused, the callback must not be called again.
    if (refuse == u"first")
        QCOMPARE(calls, 1);
    if (refuse == u"middle")
        QVERIFY(sawMiddle);
    if (written)
        QCOMPARE(ZipUtils::listEntries(archive).size(), 4);
    else
        QCOMPARE(readFile(archive), QByteArray("previous contents"));
    // No temporary file is left beside the archive.
    QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
             QStringList({ u"in"_qs, u"out.zip"_qs }));
}

// Covers names that need normalising and entries without data. "./" and "." mean the output folder
// itself and add nothing, "./c\e.txt" becomes c/e.txt, "empty/" becomes a folder, and "zero.bin"
// becomes a file of 0 bytes.
void TestZip::extractFoldersAndDotEntries()
{
    QTemporaryDir dir;
    const QString archive = dir.filePath(u"a.zip"_qs);
    QVERIFY(writeArchive(archive,
                         { { "./", {} },
                           { ".", {} },
                           { "d/", {} },
                           { "d/f.txt", "F" },
                           { "a/./b", "B" },
                           { "./c\\e.txt", "E" },
                           { "empty/", {} },
                           { "zero.bin", {} } }));
    const QString out = dir.filePath(u"out"_qs);
    QString error;
    QVERIFY2(ZipUtils::extractArchive(archive, out, &error), qPrintable(error));
    // The folders a and c have no entry of their own and must be created for the files inside
    // them.
    QCOMPARE(treeOf(out),
             QStringList({ u"a"_qs, u"a/b"_qs, u"c"_qs, u"c/e.txt"_qs, u"d"_qs, u"d/f.txt"_qs,
                           u"empty"_qs, u"zero.bin"_qs }));
    QCOMPARE(readFile(out + u"/a/b"_qs), QByteArray("B"));
    QCOMPARE(readFile(out + u"/c/e.txt"_qs), QByteArray("E"));
    QVERIFY(QFileInfo(out + u"/empty"_qs).isDir());
    QCOMPARE(QFileInfo(out + u"/zero.bin"_qs).size(), 0);

    // Extracting again overwrites the files.
    QVERIFY(writeFile(out + u"/d/f.txt"_qs, "changed"));
    QVERIFY(ZipUtils::extractArchive(archive, out, &error));
    QCOMPARE(readFile(out + u"/d/f.txt"_qs), QByteArray("F"));
}

// The rows start with ok.txt, so the test can tell that the entries before a refused one were
// extracted. In the texts, %O stands for the output folder and %C for the canary folder.
void TestZip::extractTraversalCorpus_data()
{
    QTest::addColumn<QList<TestEntry>>("entries");
    QTest::addColumn<QString>("message");

    const TestEntry harmless { "ok.txt", "ok" };
    QTest::newRow("parent") << QList<TestEntry> { harmless, { "../x", "bad" } }
                            << u"Blocked path traversal entry '../x'."_qs;
    QTest::newRow("parent with backslash") << QList<TestEntry> { harmless, { "..\\x", "bad" } }
                                           << u"Blocked path traversal entry '..\\x'."_qs;
    QTest::newRow("absolute") << QList<TestEntry> { harmless, { "/etc/x", "bad" } }
                              << u"Blocked unsafe absolute entry path '/etc/x'."_qs;
    QTest::newRow("drive") << QList<TestEntry> { harmless, { "C:x", "bad" } }
                           << u"Blocked unsafe absolute entry path 'C:x'."_qs;
    QTest::newRow("share") << QList<TestEntry> { harmless, { "\\\\server\\share\\x", "bad" } }
                           << u"Blocked unsafe absolute entry path '\\\\server\\share\\x'."_qs;
    QTest::newRow("escape through a folder")
        << QList<TestEntry> { harmless, { "a/../../x", "bad" } }
        << u"Blocked path traversal entry 'a/../../x'."_qs;
    QTest::newRow("escape into the canary")
        << QList<TestEntry> { harmless, { "a/../../canary/x", "bad" } }
        << u"Blocked path traversal entry 'a/../../canary/x'."_qs;
    // The link entry is written as a plain file holding "../canary". That file then blocks the
    // creation of a folder called link, and link/x fails. Were a real link created, x would land
    // in the canary folder.
    QTest::newRow("relative link then an entry through it")
        << QList<TestEntry> { harmless, { "link", "../canary", -1, true }, { "link/x", "bad" } }
        << u"Failed to create parent directory for '%O/link/x'."_qs;
    QTest::newRow("absolute link then an entry through it")
        << QList<TestEntry> { harmless, { "link", "%C", -1, true }, { "link/x", "bad" } }
        << u"Failed to create parent directory for '%O/link/x'."_qs;
    // The trailing slash makes "link/" a folder whatever its link attribute says, so link/x
    // becomes an ordinary file inside it and extraction succeeds.
    QTest::newRow("link folder then a file through it")
        << QList<TestEntry> { harmless, { "link/", "../canary", -1, true }, { "link/x", "ok" } }
        << QString();
}

void TestZip::extractTraversalCorpus()
{
    QFETCH(QList<TestEntry>, entries);
    QFETCH(QString, message);
    QTemporaryDir dir;
    const QString root = QDir::cleanPath(dir.path());
    const QString out = root + u"/out"_qs;
    // A sibling of the output folder that escaping entries aim at. It has to exist beforehand, or
    // a write through a link would fail for want of a target and prove nothing.
    const QString canary = root + u"/canary"_qs;
    QVERIFY(QDir().mkpath(canary));
    QVERIFY(QDir().mkpath(root + u"/archives"_qs));
    // An absolute link target depends on the temporary folder, so it is filled in just before the
    // archive is written.
    for (TestEntry &entry : entries)
        entry.data.replace("%C", canary.toUtf8());
    const QString archive = root + u"/archives/corpus.zip"_qs;
    QVERIFY(writeArchive(archive, entries));
    message.replace(u"%O"_qs, out);

    QString error;
    const bool ok = ZipUtils::extractArchive(archive, out, &error);
    QCOMPARE(ok, message.isEmpty());
    QCOMPARE(error, message);

    // Whatever the outcome, the canary folder must stay empty and the root may hold nothing
    // besides the three expected folders.
    QCOMPARE(treeOf(canary), QStringList());
    QCOMPARE(
        QDir(root).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden, QDir::Name),
        QStringList({ u"archives"_qs, u"canary"_qs, u"out"_qs }));
    QVERIFY(!QFile::exists(u"/etc/x"_qs));
    QCOMPARE(readFile(out + u"/ok.txt"_qs), QByteArray("ok")); // extracted before the failure
    // Nothing extracted is a link.
    for (const QString &path : treeOf(out))
        QVERIFY2(!QFileInfo(out + u'/' + path).isSymLink(), qPrintable(path));
    // In the rows that leave a plain file called link, the link entry is the second in the list,
    // at index 1.
    if (QFileInfo::exists(out + u"/link"_qs) && !QFileInfo(out + u"/link"_qs).isDir())
        QCOMPARE(readFile(out + u"/link"_qs), entries.at(1).data); // the link text as a plain file
}

void TestZip::extractEntryLimit_data()
{
    QTest::addColumn<qint64>("limit");
    QTest::addColumn<QString>("message");
    // A limit of -1 selects the built-in default, which the expected message shows to be 10000.
    QTest::newRow("default limit")
        << qint64(-1) << u"Archive has 10001 entries, which exceeds the 10000 entry limit."_qs;
    QTest::newRow("limit 10,000") << qint64(
        10000) << u"Archive has 10001 entries, which exceeds the 10000 entry limit."_qs;
    // The limit is inclusive: 10001 entries pass a limit of 10001.
    QTest::newRow("limit equal to the count") << qint64(10001) << QString();
    QTest::newRow("limit 20,000") << qint64(20000) << QString();
}

void TestZip::extractEntryLimit()
{
    QFETCH(qint64, limit);
    QFETCH(QString, message);
    QTemporaryDir dir;
    const QString archive = dir.filePath(u"many.zip"_qs);
    QList<TestEntry> entries;
    // 10001 entries is one more than the default limit allows.
    for (int i = 0; i < 10001; ++i)
        entries.append({ "f/" + QByteArray::number(i), QByteArray::number(i) });
    // Stored without compression, since deflating entries of a few bytes would cost time and save
    // nothing.
    QVERIFY(writeArchive(archive, entries, true));
    const QString out = dir.filePath(u"out"_qs);
    QString error;
    QCOMPARE(ZipUtils::extractArchive(archive, out, &error, {}, limit), message.isEmpty());
    QCOMPARE(error, message);
    // The count is checked before the first file is written, so a refusal leaves no files. Listing
    // the missing folder then gives an empty list, hence 0.
    QCOMPARE(QDir(out + u"/f"_qs).entryList(QDir::Files).size(), message.isEmpty() ? 10001 : 0);
    if (message.isEmpty())
        QCOMPARE(readFile(out + u"/f/10000"_qs), QByteArray("10000"));
}

// The two sizes lie on either side of the per-file limit. 512 MiB is 536870912 bytes and still
// passes; 536870913 does not.
void TestZip::extractSizeLimit_data()
{
    QTest::addColumn<qint64>("size");
    QTest::addColumn<QString>("message");
    QTest::newRow("exactly 512 MiB") << 512 * MiB << QString();
    QTest::newRow("one byte more")
        << 512 * MiB + 1
        << u"Archive entry 'big.bin' is 536870913 bytes, which exceeds the 512 MiB per-file extraction limit."_qs;
}

void TestZip::extractSizeLimit()
{
    QFETCH(qint64, size);
    QFETCH(QString, message);
    QTemporaryDir dir;
    const QString archive = zeroArchive(size);
    QVERIFY(!archive.isEmpty());
    // Guards the setup: 512 MiB of zeros fit into less than 4 MiB only if the entry was really
    // deflated.
    QVERIFY(QFileInfo(archive).size() < 4 * MiB);
    const QString out = dir.filePath(u"out"_qs);
    qint64 lastDone = 0;
    qint64 total = 0;
    QString error;
    const bool ok
        = ZipUtils::extractArchive(archive, out, &error, [&](qint64 done, qint64 expected) {
              lastDone = done;
              total = expected;
              return true;
          });
    QCOMPARE(ok, message.isEmpty());
    QCOMPARE(error, message);
    if (ok) {
        QCOMPARE(QFileInfo(out + u"/big.bin"_qs).size(), size);
        // The total covers both entries, and the 4 is the length of "kept" in first.txt. For 512
        // MiB this gives 536870916.
        QCOMPARE(lastDone, size + 4);
        QCOMPARE(total, size + 4);
    } else {
        QVERIFY(!QFile::exists(out + u"/big.bin"_qs));
        QCOMPARE(lastDone, 4); // refused before a byte of it was written
    }
}

// Entry 1 of the shared archive is copied under two names, which makes 2 * 512 = 1024 MiB, exactly
// the total limit. The single byte of three.bin then crosses it. The test needs about 1 GiB of
// free space in the temporary folder.
void TestZip::extractTotalLimit()
{
    QTemporaryDir dir;
    const QString archive = dir.filePath(u"total.zip"_qs);
    const QString source = zeroArchive(512 * MiB);
    QVERIFY(!source.isEmpty());
    QVERIFY(writeArchiveCopying(archive, source, 1, { "one.bin", "two.bin" },
                                { { "three.bin", "x" } }));
    const QString out = dir.filePath(u"out"_qs);
    QString error;
    QVERIFY(!ZipUtils::extractArchive(archive, out, &error));
    QCOMPARE(error, u"Archive extraction would exceed the 1024 MiB total size limit."_qs);
    // Exactly 1 GiB passes; the byte after it does not.
    QCOMPARE(QFileInfo(out + u"/one.bin"_qs).size(), 512 * MiB);
    QCOMPARE(QFileInfo(out + u"/two.bin"_qs).size(), 512 * MiB);
    QVERIFY(!QFile::exists(out + u"/three.bin"_qs));
}

void TestZip::extractPatchedSmallerSize()
{
    QTemporaryDir dir;
    // The headers claim 1000 bytes while the data runs one chunk past 512 MiB. A check of the
    // declared size alone would let this through, so the refusal has to come while the data is
    // being read.
    const QString archive = zeroArchive(512 * MiB + ZipUtils::ChunkBytes, 1000);
    QVERIFY(!archive.isEmpty());
    const QString out = dir.filePath(u"out"_qs);
    QString error;
    QVERIFY(!ZipUtils::extractArchive(archive, out, &error));
    // The exact wording may depend on whether libzip or the extractor notices the mismatch first,
    // so the message is logged and the test merely requires the entry's name in it.
    qInfo("refused with: %s", qPrintable(error));
    QVERIFY(error.contains(u"big.bin"_qs));
    // Data may have been written before the refusal, so the partial file must have been removed;
    // first.txt, finished earlier, stays.
    QVERIFY(!QFile::exists(out + u"/big.bin"_qs));
    QCOMPARE(readFile(out + u"/first.txt"_qs), QByteArray("kept"));
}

void TestZip::extractProgressAndCancel()
{
    QTemporaryDir dir;
    const QString archive = dir.filePath(u"p.zip"_qs);
    QVERIFY(writeArchive(archive, { { "a.bin", {}, 3 * MiB }, { "b.bin", {}, 1 * MiB } }));
    const QString out = dir.filePath(u"out"_qs);
    QList<qint64> done;
    // A null error pointer is allowed. A wrong total is reported by returning false, which makes
    // the extraction fail and the QVERIFY with it.
    QVERIFY(ZipUtils::extractArchive(archive, out, nullptr, [&](qint64 d, qint64 total) {
        if (total != 4 * MiB)
            return false;
        done.append(d);
        return true;
    }));
    QCOMPARE(done.first(), 0);
    QCOMPARE(done.last(), 4 * MiB);
    // One opening call with 0, then one call for each chunk. This count relies on ChunkBytes
    // dividing both 3 MiB and 1 MiB evenly.
    QCOMPARE(done.size(), 1 + 4 * MiB / ZipUtils::ChunkBytes);
    QVERIFY(std::is_sorted(done.cbegin(), done.cend()));

    QString error;
    const QString canceled = dir.filePath(u"canceled"_qs);
    // Refuses when 2 MiB are done, which falls inside the 3 MiB of a.bin, so there is a partly
    // written file to clean up.
    QVERIFY(!ZipUtils::extractArchive(archive, canceled, &error,
                                      [&](qint64 d, qint64) { return d < 2 * MiB; }));
    QCOMPARE(error, u"Archive extraction canceled."_qs);
    QCOMPARE(treeOf(canceled), QStringList()); // the file being written was removed

    // Refusing from the very first call has to end in the same error.
    QVERIFY(!ZipUtils::extractArchive(archive, canceled, &error,
                                      [&](qint64, qint64) { return false; }));
    QCOMPARE(error, u"Archive extraction canceled."_qs);
}

void TestZip::extractShortWriteNamesSystemReason()
{
    QTemporaryDir dir;
    const QString archive = dir.filePath(u"a.zip"_qs);
    // The repeated letter deflates to far less than the cap used below, so the extracted file is
    // what runs into it, halfway through its 300000 bytes.
    QVERIFY(writeArchive(archive, { { "table.csv", QByteArray(300000, 'a') } }));
    const QString out = dir.filePath(u"out"_qs);
    QVERIFY(QDir().mkpath(out));
    QString error;
    // Starts as true so that the check after the block fails if the extraction did not set it.
    bool ok = true;
    {
        // The chunk that crosses the limit is written part way, as on a disk that fills up.
        FileSizeLimit cap(150000);
        QVERIFY(cap.isActive());
        ok = ZipUtils::extractArchive(archive, out, &error);
    }
    QVERIFY(!ok);
    // "File too large" is the system's text for the error, which shows that the cause of the
    // failed write reaches the caller.
    QCOMPARE(error,
             u"Failed to write extracted file '%1': File too large"_qs.arg(out + u"/table.csv"_qs));
    // The truncated file must be gone, while the output folder, created before the call, remains.
    QCOMPARE(treeOf(out), QStringList());
}

void TestZip::extractBadInput()
{
    QTemporaryDir dir;
    const QString root = QDir::cleanPath(dir.path());
    QString error;
    QVERIFY(!ZipUtils::extractArchive(root + u"/none.zip"_qs, root + u"/out"_qs, &error));
    QCOMPARE(error, u"Archive '%1/none.zip' does not exist or is not a file."_qs.arg(root));
    QVERIFY(!ZipUtils::extractArchive(root, root + u"/out"_qs, &error));
    QCOMPARE(error, u"Archive '%1' does not exist or is not a file."_qs.arg(root));

    QVERIFY(writeFile(root + u"/junk.zip"_qs, "this is not an archive at all"));
    // junk.zip is no archive, yet the error is about the empty output folder, so the arguments are
    // checked before the archive is opened.
    QVERIFY(!ZipUtils::extractArchive(root + u"/junk.zip"_qs, QString(), &error));
    QCOMPARE(error, u"Output directory is empty."_qs);
    QVERIFY(!ZipUtils::extractArchive(root + u"/junk.zip"_qs, root + u"/out"_qs, &error));
    // The part after the colon is the library's own explanation, so only the beginning is
    // compared.
    QVERIFY2(error.startsWith(u"Failed to open archive '%1/junk.zip': "_qs.arg(root)),
             qPrintable(error));
    QVERIFY(ZipUtils::listEntries(root + u"/junk.zip"_qs, &error).isEmpty());
    QVERIFY(error.startsWith(u"Failed to open archive"_qs));

    // A regular file where a parent folder should be makes creating the output folder fail
    // regardless of the user's permissions.
    QVERIFY(writeFile(root + u"/file"_qs, "x"));
    QVERIFY(writeArchive(root + u"/a.zip"_qs, { { "a.txt", "a" } }));
    QVERIFY(!ZipUtils::extractArchive(root + u"/a.zip"_qs, root + u"/file/out"_qs, &error));
    QCOMPARE(error, u"Failed to create output directory '%1/file/out'."_qs.arg(root));

    // A folder already occupies the name of the file to be written, so opening the output file
    // fails.
    QVERIFY(QDir().mkpath(root + u"/out2/a.txt"_qs));
    QVERIFY(!ZipUtils::extractArchive(root + u"/a.zip"_qs, root + u"/out2"_qs, &error));
    QVERIFY2(error.startsWith(u"Failed to open output file '%1/out2/a.txt': "_qs.arg(root)),
             qPrintable(error));
}

// Names come back exactly as stored, in archive order and with folder entries included:
// "./b\c.txt" keeps its dot segment and its backslash, unlike in extraction.
void TestZip::listEntries()
{
    QTemporaryDir dir;
    const QString archive = dir.filePath(u"l.zip"_qs);
    QVERIFY(writeArchive(archive,
                         { { "folder/", {} }, { "folder/a.txt", "a" }, { "./b\\c.txt", "c" } }));
    QString error = u"stale"_qs;
    QCOMPARE(ZipUtils::listEntries(archive, &error),
             QStringList({ u"folder/"_qs, u"folder/a.txt"_qs, u"./b\\c.txt"_qs }));
    QVERIFY(error.isEmpty());
}

// The stored and the wanted name are both normalised before they are compared, so either side may
// use backslashes, doubled slashes or a leading "./". Case still has to match.
void TestZip::readEntryNames_data()
{
    QTest::addColumn<QByteArray>("stored");
    QTest::addColumn<QString>("wanted");
    QTest::addColumn<bool>("found");
    QTest::newRow("leading dot slash stored")
        << QByteArray("./xl/workbook.xml") << u"xl/workbook.xml"_qs << true;
    QTest::newRow("backslash stored")
        << QByteArray("xl\\workbook.xml") << u"xl/workbook.xml"_qs << true;
    QTest::newRow("wanted name normalised")
        << QByteArray("xl/workbook.xml") << u".\\xl//workbook.xml"_qs << true;
    QTest::newRow("case matters") << QByteArray("xl/workbook.xml") << u"XL/workbook.xml"_qs
                                  << false;
}

void TestZip::readEntryNames()
{
    QFETCH(QByteArray, stored);
    QFETCH(QString, wanted);
    QFETCH(bool, found);
    QTemporaryDir dir;
    const QString archive = dir.filePath(u"book.xlsx"_qs);
    // other.xml comes first, so a lookup that simply took the first entry would return the wrong
    // data.
    QVERIFY(writeArchive(archive, { { "other.xml", "other" }, { stored, "<workbook/>" } }));
    // Starts with old contents: success must replace them, and a failed lookup must leave the
    // buffer empty.
    QByteArray data("old");
    QString error;
    QCOMPARE(ZipUtils::readEntry(archive, wanted, &data, &error), found);
    if (found) {
        QCOMPARE(data, QByteArray("<workbook/>"));
        QVERIFY(error.isEmpty());
    } else {
        QVERIFY(data.isEmpty());
        QCOMPARE(error, u"Archive entry '%1' was not found."_qs.arg(wanted));
    }
}

void TestZip::readEntryFailures_data()
{
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("message");
    QTest::newRow("empty name") << QString() << u"Archive entry name is empty."_qs;
    QTest::newRow("absolute") << u"/xl/a.xml"_qs
                              << u"Blocked unsafe absolute entry path '/xl/a.xml'."_qs;
    QTest::newRow("drive") << u"c:a.xml"_qs << u"Blocked unsafe absolute entry path 'c:a.xml'."_qs;
    // Normalising gives "../a", which leaves the archive root; the message quotes the name as the
    // caller wrote it.
    QTest::newRow("traversal") << u"xl/../../a"_qs
                               << u"Blocked unsafe archive entry path 'xl/../../a'."_qs;
    // "./" normalises to an empty name, which cannot refer to an entry.
    QTest::newRow("dot") << u"./"_qs << u"Blocked unsafe archive entry path './'."_qs;
    // The stored "xl/" loses its slash when normalised and so matches "xl"; it has to be
    // recognised as a folder instead of being read as an empty file.
    QTest::newRow("folder") << u"xl"_qs << u"Archive entry 'xl' is a directory."_qs;
    QTest::newRow("declared above the limit")
        << u"huge.bin"_qs
        << u"Archive entry 'huge.bin' is 536870913 bytes, which exceeds the 512 MiB read limit."_qs;
}

void TestZip::readEntryFailures()
{
    QFETCH(QString, entry);
    QFETCH(QString, message);
    QTemporaryDir dir;
    const QString archive = dir.filePath(u"r.zip"_qs);
    QVERIFY(writeArchive(archive, { { "xl/", {} }, { "xl/a.xml", "a" }, { "huge.bin", "tiny" } }));
    // huge.bin holds the 4 bytes "tiny" but now declares 536870913, so its row shows that the
    // declared size alone is enough for a refusal.
    QVERIFY(patchDeclaredSize(archive, "huge.bin", quint32(512 * MiB + 1)));
    QByteArray data("old");
    QString error;
    QVERIFY(!ZipUtils::readEntry(archive, entry, &data, &error));
    QCOMPARE(error, message);
    QVERIFY(data.isEmpty());

    // A missing destination and a missing archive do not depend on the row, so both checks simply
    // run again with each one.
    QVERIFY(!ZipUtils::readEntry(archive, u"xl/a.xml"_qs, nullptr, &error));
    QCOMPARE(error, u"readEntry requires a destination buffer."_qs);
    QVERIFY(!ZipUtils::readEntry(dir.filePath(u"none.zip"_qs), u"a"_qs, &data, &error));
    QCOMPARE(error,
             u"Archive '%1' does not exist or is not a file."_qs.arg(dir.filePath(u"none.zip"_qs)));
}

// Declares 512 MiB, which is within the read limit, for an entry of 200000 bytes. The buffer has
// to grow with the bytes that arrive; reserving the declared size up front would let a tiny
// archive claim half a gigabyte.
void TestZip::readEntryDeclaredSizeIsNotReserved()
{
    QTemporaryDir dir;
    const QString archive = dir.filePath(u"book.xlsx"_qs);
    QByteArray part(200000, Qt::Uninitialized);
    for (qsizetype i = 0; i < part.size(); ++i)
        part[i] = char('a' + i % 26);
    // Both methods are tried because libzip reads stored and deflated entries differently and may
    // treat the false size differently too.
    for (const bool store : { false, true }) {
        QVERIFY(writeArchive(archive, { { "xl/workbook.xml", part } }, store));
        QVERIFY(patchDeclaredSize(archive, "xl/workbook.xml", quint32(512 * MiB)));
        QByteArray data;
        QString error;
        const bool ok = ZipUtils::readEntry(archive, u"xl/workbook.xml"_qs, &data, &error);
        qInfo("%s: %s, capacity %lld", store ? "stored" : "deflated",
              ok ? "read" : qPrintable(error), static_cast<long long>(data.capacity()));
        // Either outcome is accepted, as the library may or may not object to the mismatch. What
        // counts is complete data on success, and an empty buffer with a matching message on
        // failure.
        if (ok) {
            QCOMPARE(data, part);
        } else {
            QVERIFY(error.startsWith(u"Failed to read entry 'xl/workbook.xml': "_qs));
            QVERIFY(data.isEmpty());
        }
        // Holds for both outcomes; 2 MiB leaves room for chunked growth but is far below the
        // declared 512 MiB.
        QVERIFY(data.capacity() <= 2 * MiB);
    }
}

void TestZip::readEntryLimitCountsBytesRead()
{
    // Uses the same size and patch as extractPatchedSmallerSize, so the cached archive is reused
    // if that test ran before.
    const QString archive = zeroArchive(512 * MiB + ZipUtils::ChunkBytes, 1000);
    QVERIFY(!archive.isEmpty());
    QByteArray data;
    QString error;
    QVERIFY(!ZipUtils::readEntry(archive, u"big.bin"_qs, &data, &error));
    qInfo("refused with: %s", qPrintable(error));
    // The reader's own byte count or an error from libzip may stop the read first, so either
    // message will do.
    QVERIFY(error.startsWith(u"Archive entry 'big.bin' exceeds the 512 MiB read limit."_qs)
            || error.startsWith(u"Failed to read entry 'big.bin': "_qs));
    QVERIFY(data.isEmpty());

    // An entry of exactly the limit is read whole, into no more room than it needs.
    QVERIFY(ZipUtils::readEntry(zeroArchive(512 * MiB), u"big.bin"_qs, &data, &error));
    QCOMPARE(data.size(), 512 * MiB);
    // Growth by doubling could leave spare room behind; equality shows that the buffer ends at
    // exactly the size of the entry.
    QCOMPARE(data.capacity(), 512 * MiB);
    // Counting the zeros confirms that the whole buffer holds the entry's data, not just that it
    // has the right length.
    QCOMPARE(data.count('\0'), 512 * MiB);
}

// Supplies a main function with a QCoreApplication, so the tests run without a display. The moc
// include after it is needed because the Q_OBJECT class is defined in a source file and not in a
// header.
QTEST_GUILESS_MAIN(TestZip)
#include "tst_zip.moc"
