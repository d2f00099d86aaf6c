/*
 * Opens small files written to disk through a real MainWindow and checks the tables that result.
 * For each test with a _data partner, Qt Test runs that partner first and then the test once per
 * row, in a fresh object-local state apart from the fixture. The tests share one temporary
 * directory, so rows that use the same file name overwrite each other's file, while every test
 * builds its own window. Settings are read from the table straight after the opening call, so they
 * must be settled by the time it returns.
 */
#include "core/gziputils.h"
#include "mainwindow/mainwindow.h"
#include "panes/paneview.h"
#include "support/testfiles.h"
#include "table/model/tablemodel.h"
#include "table/view/tableview.h"

#include <QFile>
#include <QFileSystemWatcher>
#include <QTemporaryDir>
#include <QtTest>

// Tables made from files: the profile lookups, delimiters, byte orders, the line ending found,
// the watched folders and the placeholder that a new table replaces.
class TestMainWindowCreate : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Qt Test calls this before the other slots and skips them all if it fails, so no test runs
    // without a usable directory.
    void initTestCase() { QVERIFY(dir.isValid()); }
    void profileDelimiter_data();
    void profileDelimiter();
    void gzipUsesTheInnerProfile_data();
    void gzipUsesTheInnerProfile();
    void byteOrder_data();
    void byteOrder();
    void overrideDelimiterMayBeEmpty();
    void foundLineEndingIsKept_data();
    void foundLineEndingIsKept();
    void folderIsWatchedOncePerFolder();
    void fileStateIsRecorded();
    void placeholderIsReplaced();
    void newFileReusesThePlaceholder();
    void mergeResultLosesItsTemporaryFile();

private:
    QString writeFile(const QString &name, const QByteArray &bytes);
    static ExtensionData profile(const QString &extension, const QString &delimiter,
                                 EncodingType encoding = AUTO);

    // Lives as long as the test object and is removed with its contents on destruction. File names
    // written here persist from one row or test to the next.
    QTemporaryDir dir;
};

QString TestMainWindowCreate::writeFile(const QString &name, const QByteArray &bytes)
{
    return writeFileIn(dir, name, bytes);
}

// The delimiter goes into both the reading and the saving field, so a test that expects the two to
// be equal starts from equal values. The line ending is UNIX unless the caller changes it
// afterwards.
ExtensionData TestMainWindowCreate::profile(const QString &extension, const QString &delimiter,
                                            EncodingType encoding)
{
    ExtensionData data;
    data.extension = extension;
    data.delimiter = delimiter;
    data.saveDelimiter = delimiter;
    data.lineEnding = UNIX;
    data.encoding = encoding;
    data.parsingStandard = RFC_4180;
    return data;
}

void TestMainWindowCreate::profileDelimiter_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("profileExtension");
    QTest::addColumn<QString>("profileDelimiter");
    QTest::addColumn<QString>("delimiter");
    QTest::addColumn<QString>("extension");
    // The file written by the test holds only semicolons, so an expected ";" can come only from
    // detection.
    QTest::newRow("tsv detects") << "a.tsv" << "tsv" << "(auto)" << ";" << "tsv";
    // A fixed delimiter wins over the content: "|" does not occur in the file and is still
    // expected.
    QTest::newRow("tsv fixed") << "b.tsv" << "tsv" << "|" << "|" << "tsv";
    // "(none)" is the key under which a file name without a suffix finds its profile, and the
    // table keeps that key as its extension.
    QTest::newRow("no extension profile") << "noext" << "(none)" << "|" << "|" << "(none)";
    // An extension without profile: detected, and no extension kept for the table.
    QTest::newRow("no profile") << "c.dat" << "csv" << "|" << ";" << "";
    // An empty delimiter in the profile does not start detection: the result is a comma although
    // the file is separated by semicolons.
    QTest::newRow("empty profile delimiter") << "d.tsv" << "tsv" << "" << "," << "tsv";
}

void TestMainWindowCreate::profileDelimiter()
{
    QFETCH(QString, name);
    QFETCH(QString, profileExtension);
    QFETCH(QString, profileDelimiter);
    QFETCH(QString, delimiter);
    QFETCH(QString, extension);
    const QString path = writeFile(name, "a;b;c\n1;2;3\n");
    MainWindow window(Settings(), CommandTable(), { profile(profileExtension, profileDelimiter) },
                      MainWindowConfig());
    QVERIFY(window.openFiles({ path }));
    TableView *view = window.activeTable();
    QCOMPARE(view->delimiter, delimiter);
    QCOMPARE(view->saveDelimiter, delimiter);
    QCOMPARE(view->extension, extension);
}

void TestMainWindowCreate::gzipUsesTheInnerProfile_data()
{
    QTest::addColumn<bool>("activeTable");
    QTest::addColumn<bool>("overrides");
    QTest::newRow("with an active table") << true << false;
    QTest::newRow("without an active table") << false << false;
    // Here the options carry a parsing standard but no delimiter, so the delimiter still has to be
    // worked out from the packed content.
    QTest::newRow("overrides, without an active table") << false << true;
}

// The loader does no detection, so "(auto)" left for a gzip file would be read as the
// delimiter itself: one column.
void TestMainWindowCreate::gzipUsesTheInnerProfile()
{
    QFETCH(bool, activeTable);
    QFETCH(bool, overrides);
    const QString plain = writeFile(QStringLiteral("inner.csv"), "a,b\n1,2\n");
    const QString packed = dir.filePath(QStringLiteral("data.csv.gz"));
    // Each row packs to the same path, so the archive left by the previous row goes first.
    QFile::remove(packed);
    QVERIFY(GzipUtils::compressFile(plain, packed));
    MainWindow window(Settings(), CommandTable(), { profile(QStringLiteral("csv"),
                                                            QStringLiteral("(auto)"), UTF8) },
                      MainWindowConfig());
    // A new window starts with a table of its own. Removing it leaves the pane empty, which the
    // comparison below confirms before the file is opened.
    if (!activeTable)
        QVERIFY(window.removeTable(window.activeTable(), true));
    QCOMPARE(bool(window.activePaneView()->currentTableView()), activeTable);
    FileOpenOptions options;
    options.parsingGiven = overrides;
    options.parsingStandard = RFC_4180;
    QVERIFY(window.openFiles({ packed }, options));
    TableView *view = window.activeTable();
    QCOMPARE(view->delimiter, QStringLiteral(","));
    QCOMPARE(view->saveDelimiter, QStringLiteral(","));
    // Two columns show that the comma was really used for loading, not merely stored in the view.
    QCOMPARE(view->tableModel()->getDataColCount(), 2);
}

namespace {

// Widens each byte to a two-byte unit by adding a zero before it (big-endian) or after it
// (little-endian): "a" becomes 00 61 or 61 00. This gives correct UTF-16 only for characters up to
// 0xFF, which is enough for the ASCII rows here.
QByteArray wide(const QByteArray &text, bool bigEndian)
{
    QByteArray bytes;
    for (char c : text)
        bytes += bigEndian ? QByteArray(1, '\0').append(c) : QByteArray(1, c).append('\0');
    return bytes;
}

} // namespace

void TestMainWindowCreate::byteOrder_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("overrides");
    QTest::addColumn<int>("encoding");
    QTest::newRow("little-endian mark") << QByteArray("\xFF\xFE").append(wide("a,b\n", false))
                                        << false << int(UTF16FFFE);
    // There is no mark here: "a,b\n" widened this way has its zeros at offsets 0, 2, 4 and 6, and
    // that pattern alone must reveal the big-endian order.
    QTest::newRow("even zero bytes") << wide("a,b\n", true) << false << int(UTF16FEFF);
    // The explicit length keeps the trailing zero, which a plain C string conversion would cut
    // off. With only these two bytes the profile's UTF16 stays as it is.
    QTest::newRow("two bytes, plain") << QByteArray("a\0", 2) << false << int(UTF16);
    // Same bytes as the row above, but settings passed in by the caller resolve to UTF16LE instead
    // of staying at UTF16.
    QTest::newRow("two bytes, parameters") << QByteArray("a\0", 2) << true << int(UTF16LE);
}

void TestMainWindowCreate::byteOrder()
{
    QFETCH(QByteArray, bytes);
    QFETCH(bool, overrides);
    QFETCH(int, encoding);
    const QString path = writeFile(QStringLiteral("wide.csv"), bytes);
    MainWindow window(Settings(), CommandTable(),
                      { profile(QStringLiteral("csv"), QStringLiteral(","), UTF16) },
                      MainWindowConfig());
    // The type of the third argument picks the overload: a profile supplies the settings directly,
    // a bool leaves them to the window's own lookup.
    TableView *view = overrides
        ? window.createFileTableView(path, EDIT, profile(QStringLiteral("csv"),
                                                         QStringLiteral(","), UTF16))
        : window.createFileTableView(path, EDIT, false);
    QCOMPARE(int(view->encoding), encoding);
}

void TestMainWindowCreate::overrideDelimiterMayBeEmpty()
{
    const QString path = writeFile(QStringLiteral("empty.csv"), "a;b\n");
    MainWindow window;
    FileOpenOptions options;
    // Only the flag is set and the delimiter is left untouched. An empty delimiter given this way
    // is kept as it is, unlike an empty one in a profile, which turns into a comma.
    options.delimiterGiven = true;
    QVERIFY(window.openFiles({ path }, options));
    QCOMPARE(window.activeTable()->delimiter, QString());
    QCOMPARE(window.activeTable()->saveDelimiter, QString());
}

void TestMainWindowCreate::foundLineEndingIsKept_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("lineEnding");
    QTest::newRow("crlf") << QByteArray("a,b\r\n1,2\r\n") << int(WINDOWS);
    QTest::newRow("lf") << QByteArray("a,b\n1,2\n") << int(UNIX);
    // Mixed or none: the profile's.
    QTest::newRow("mixed") << QByteArray("a,b\r\n1,2\n") << int(WINDOWS);
    QTest::newRow("single line") << QByteArray("a,b") << int(WINDOWS);
}

void TestMainWindowCreate::foundLineEndingIsKept()
{
    QFETCH(QByteArray, bytes);
    QFETCH(int, lineEnding);
    const QString path = writeFile(QStringLiteral("ending.csv"), bytes);
    ExtensionData csv = profile(QStringLiteral("csv"), QStringLiteral(","), UTF8);
    // Differs from the helper's UNIX, so the "lf" row can pass only if the ending found in the
    // file replaces the profile's.
    csv.lineEnding = WINDOWS;
    MainWindow window(Settings(), CommandTable(), { csv }, MainWindowConfig());
    QVERIFY(window.openFiles({ path }));
    QCOMPARE(int(window.activeTable()->lineEnding), lineEnding);
    // View and model each hold a line ending, and the two must agree.
    QCOMPARE(int(window.activeTable()->tableModel()->lineEnding), lineEnding);
    // Taking over the found ending must not count as an edit, or a file just opened would look
    // modified.
    QVERIFY(window.activeTable()->isUndoStackClean());
}

void TestMainWindowCreate::folderIsWatchedOncePerFolder()
{
    QVERIFY(QDir(dir.path()).mkpath(QStringLiteral("watched")));
    const QString first = writeFile(QStringLiteral("watched/one.csv"), "a\n");
    const QString second = writeFile(QStringLiteral("watched/two.csv"), "b\n");
    // Asking the window for the folder gives the same spelling that it uses as key, so the lookups
    // below match.
    const QString folder = MainWindow::folderOfFile(first);
    MainWindow window;
    QVERIFY(window.openFiles({ first, second }));
    QFileSystemWatcher *watcher = window.fileSystemWatcher();
    QVERIFY(watcher);
    QCOMPARE(watcher->directories().count(folder), 1);
    // The watcher lists the folder once while the window counts its open files: 2 after opening, 1
    // after the first close, 0 after the second. Only at 0 may the folder leave the watcher;
    // dropping it earlier would leave the second file's folder unwatched.
    QCOMPARE(window.watchedFolderReferences(folder), 2);
    QVERIFY(watcher->files().contains(first));
    QVERIFY(window.closeFile(first));
    QCOMPARE(window.watchedFolderReferences(folder), 1);
    QVERIFY(watcher->directories().contains(folder));
    QVERIFY(!watcher->files().contains(first));
    QVERIFY(window.closeFile(second));
    QCOMPARE(window.watchedFolderReferences(folder), 0);
    QVERIFY(!watcher->directories().contains(folder));
}

void TestMainWindowCreate::fileStateIsRecorded()
{
    const QString path = writeFile(QStringLiteral("state.csv"), "a,b\n1,2\n");
    MainWindow window;
    QVERIFY(window.openFiles({ path }));
    const QFileInfo info(path);
    QCOMPARE(window.recordedFileSize(path), info.size());
    QCOMPARE(window.recordedModificationTime(path), info.lastModified().toUTC());
    QVERIFY(QFile::remove(path));
    // Called directly, so the check does not depend on when a watcher signal arrives. A missing
    // file is recorded as size -1 with an invalid time, which keeps it distinct from an empty file
    // of size 0.
    window.recordFileState(path);
    QCOMPARE(window.recordedFileSize(path), qint64(-1));
    QVERIFY(!window.recordedModificationTime(path).isValid());
}

void TestMainWindowCreate::placeholderIsReplaced()
{
    const QString path = writeFile(QStringLiteral("replaces.csv"), "a\n");
    MainWindow window;
    // A QPointer turns null if the view is deleted during replacement, so the later lookup never
    // receives a dangling pointer. Null or merely detached, the view must not be found in the
    // pane.
    QPointer<TableView> placeholder = window.activeTable();
    QVERIFY(window.isPlaceholderTable(placeholder));
    QVERIFY(window.openFiles({ path }));
    QCOMPARE(window.activePaneView()->tableViewCount(), 1);
    QVERIFY(window.activePaneView()->indexOfTableView(placeholder) < 0);
}

void TestMainWindowCreate::newFileReusesThePlaceholder()
{
    MainWindow window;
    TableView *placeholder = window.activeTable();
    // The first call keeps the same view and only ends its placeholder status. Since that view is
    // then an ordinary table, the second call has to add another, giving two.
    window.commandNewFile();
    QCOMPARE(window.activeTable(), placeholder);
    QVERIFY(!window.isPlaceholderTable(placeholder));
    window.commandNewFile();
    QCOMPARE(window.activePaneView()->tableViewCount(), 2);
    QVERIFY(window.activeTable() != placeholder);
    QVERIFY(!window.activeTable()->hasFilePath());
}

void TestMainWindowCreate::mergeResultLosesItsTemporaryFile()
{
    const QString path = writeFile(QStringLiteral("merged.tmp.csv"), "a,b\n1,2\n");
    MainWindow window;
    QVERIFY(window.openFiles({ path }));
    TableView *view = window.activeTable();
    // Joining the list lets one substring search cover all entries, whatever form the paths are
    // stored in. This check also proves that the entry existed before its removal is tested.
    QVERIFY(window.recentFilePaths().join(QLatin1Char('|')).contains(QStringLiteral("merged")));
    // The property marks the view as a merge result and names the file to discard. It must be set
    // before onLoadFinished, which is called by hand here to run the cleanup on a table that is
    // already loaded.
    view->setProperty("_merge_temp_filepath", path);
    window.onLoadFinished(view);
    QVERIFY(!view->hasFilePath());
    // In no file now: closing it asks, as for a new table.
    QVERIFY(!view->isUndoStackClean());
    QVERIFY(!QFile::exists(path));
    QVERIFY(!window.recentFilePaths().join(QLatin1Char('|')).contains(QStringLiteral("merged")));
    QVERIFY(!window.fileSystemWatcher()->files().contains(path));
    QVERIFY(!(window.contextWord() & FILE_ON_DISK_CONTEXT));
    QCOMPARE(view->property("_merge_temp_filepath").toString(), QString());
    // The rows live on in the model after the file is deleted, so the view stays usable.
    QCOMPARE(view->tableModel()->getDataColCount(), 2);
}

// Supplies main() with the application object that the widgets need. The moc include below is
// required because the Q_OBJECT class is declared in a source file, and it has to follow that
// declaration.
QTEST_MAIN(TestMainWindowCreate)
#include "tst_mainwindow_create.moc"
