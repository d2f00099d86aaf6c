/*
 * Drives a real side bar through SideBarFixture and checks its list of open tables: where a new
 * entry lands, which paths are watched and what the folder trees select. Each test builds its own
 * fixture and adds tables with addTable(). Results are read back from the item model,
 * watchedFiles(), tableForPath() and the folder tree records. Most tests attach a
 * QAbstractItemModelTester before the first change, so an inconsistent model signal fails them
 * too.
 */
#include "sidebarfixture.h"

#include <QAbstractItemModelTester>
#include <QFileSystemWatcher>
#include <QSaveFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

class TestOpenFiles : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    // Qt Test runs the function with the _data suffix first, then calls insertionPlace() once for
    // each row it added.
    void insertionPlace_data();
    void insertionPlace();
    void secondAddOfATableIsRefused();
    void untitledTableIsNotWatched();
    void saveUnderANewPathFollows();
    void removeForgetsPathAndWatch();
    void selectionOutsideEveryFolderClearsTrees();
    void atomicReplaceStaysWatched();

private:
    // Held by pointer so that init() can swap in a new directory between tests.
    std::unique_ptr<QTemporaryDir> dir;
    QString root;
};

void TestOpenFiles::init()
{
    // Runs before every test and every data row. The assignment destroys the previous
    // QTemporaryDir, which deletes its files, so nothing written by one test is seen by the next.
    dir = std::make_unique<QTemporaryDir>();
    QVERIFY(dir->isValid());
    root = dir->path();
}

void TestOpenFiles::insertionPlace_data()
{
    QTest::addColumn<int>("current");
    QTest::addColumn<QStringList>("order");
    QTest::newRow("no current entry: at the end")
        << -1 << QStringList { "a.csv", "b.csv", "c.csv", "d.csv" };
    QTest::newRow("after the clicked first entry")
        << 0 << QStringList { "a.csv", "d.csv", "b.csv", "c.csv" };
    QTest::newRow("after the last entry")
        << 2 << QStringList { "a.csv", "b.csv", "c.csv", "d.csv" };
}

void TestOpenFiles::insertionPlace()
{
    QFETCH(int, current);
    QFETCH(QStringList, order);
    SideBarFixture f;
    QAbstractItemModelTester tester(f.bar.openFilesItemModel(),
                                    QAbstractItemModelTester::FailureReportingMode::QtTest);
    // These files are not written to disk by the test; the order has to come from the list alone.
    for (const char *name : { "a.csv", "b.csv", "c.csv" })
        f.addTable(root + QLatin1Char('/') + QLatin1String(name));
    QCOMPARE(f.entryTexts(), (QStringList { "a.csv", "b.csv", "c.csv" }));
    // A current of -1 skips the click, so d.csv is appended. With 0, the click makes a.csv current
    // and d.csv has to land in row 1, ahead of b.csv.
    if (current >= 0) {
        f.bar.show();
        QVERIFY(QTest::qWaitForWindowExposed(&f.bar));
        QTest::mouseClick(f.bar.openFilesTreeView()->viewport(), Qt::LeftButton, {},
                          f.entryCentre(current));
    }
    f.addTable(root + QStringLiteral("/d.csv"));
    QCOMPARE(f.entryTexts(), order);
}

void TestOpenFiles::secondAddOfATableIsRefused()
{
    SideBarFixture f;
    QAbstractItemModelTester tester(f.bar.openFilesItemModel(),
                                    QAbstractItemModelTester::FailureReportingMode::QtTest);
    TableView *table = f.addTable(root + QStringLiteral("/a.csv"));
    // The same pointer a second time must leave a single row. The single removal below would also
    // expose a leftover duplicate, since the list has to be empty after it.
    f.bar.addTableView(table);
    QCOMPARE(f.entryTexts(), QStringList { "a.csv" });
    f.bar.removeTableView(table);
    QCOMPARE(f.entryTexts(), QStringList());
}

void TestOpenFiles::untitledTableIsNotWatched()
{
    SideBarFixture f;
    QAbstractItemModelTester tester(f.bar.openFilesItemModel(),
                                    QAbstractItemModelTester::FailureReportingMode::QtTest);
    f.addTable(QString());
    const QStandardItem *entry = f.bar.openFilesItemModel()->item(0);
    QCOMPARE(entry->text(), QStringLiteral("untitled"));
    QCOMPARE(entry->data(SideBarOpenFilesModel::FilePathRole).toString(), QString());
    QVERIFY(!entry->isEditable());
    QVERIFY(f.bar.openFilesItemModel()->data(entry->index(), Qt::DecorationRole).isNull());
    QCOMPARE(f.bar.watchedFiles(), QStringList());
    // A table without a path cannot be looked up: neither the empty path nor the label shown in
    // the list may act as a key.
    QCOMPARE(f.bar.tableForPath(QString()), nullptr);
    QCOMPARE(f.bar.tableForPath(QStringLiteral("untitled")), nullptr);
}

void TestOpenFiles::saveUnderANewPathFollows()
{
    const QString folder = root + QStringLiteral("/folder");
    const QString path = folder + QStringLiteral("/a.csv");
    QVERIFY(writeFile(path));
    SideBarFixture f;
    QAbstractItemModelTester tester(f.bar.openFilesItemModel(),
                                    QAbstractItemModelTester::FailureReportingMode::QtTest);
    // The two folders are nested, so a.csv shows up in both trees, one level deeper in the tree of
    // root.
    QVERIFY(f.bar.openFolder(folder));
    QVERIFY(f.bar.openFolder(root));
    TableView *table = f.addTable(QString());
    f.bar.selectTableView(table);
    QSignalSpy activated(&f.bar, &SideBar::sideBarItemActivatedSignal);

    // The path changes on the table's model first. updateTableViewItem() then has to bring the
    // entry's text, its path role, the watch and the lookup in line with it.
    table->tableModel()->setFilePath(path);
    f.bar.updateTableViewItem(table);
    const QStandardItem *entry = f.bar.openFilesItemModel()->item(0);
    QCOMPARE(entry->text(), QStringLiteral("a.csv"));
    QCOMPARE(entry->data(SideBarOpenFilesModel::FilePathRole).toString(), path);
    QCOMPARE(f.bar.watchedFiles(), QStringList { path });
    QCOMPARE(f.bar.tableForPath(path), table);
    // Both folders hold the file; each tree selects it.
    for (const SideBarFolderTree &record : f.bar.folderTreeRecords()) {
        // Retried because a tree's rows may need several passes of the event loop to appear.
        QTRY_COMPARE(rowPath(record, record.tree->currentIndex()), path);
        QCOMPARE(record.tree->selectionModel()->selectedRows().size(), 1);
    }
    // Lets an activation that was merely queued arrive before the count is read; selecting rows
    // from code must not look like a user's click.
    QCoreApplication::processEvents();
    QCOMPARE(activated.count(), 0);
}

void TestOpenFiles::removeForgetsPathAndWatch()
{
    const QString path = root + QStringLiteral("/a.csv");
    QVERIFY(writeFile(path));
    SideBarFixture f;
    QAbstractItemModelTester tester(f.bar.openFilesItemModel(),
                                    QAbstractItemModelTester::FailureReportingMode::QtTest);
    TableView *table = f.addTable(path);
    QCOMPARE(f.bar.watchedFiles(), QStringList { path });
    f.bar.removeTableView(table);
    QCOMPARE(f.entryTexts(), QStringList());
    QCOMPARE(f.bar.watchedFiles(), QStringList());
    QCOMPARE(f.bar.tableForPath(path), nullptr);
    QStringList files;
    f.bar.collectFolderFilePaths(files);
    QCOMPARE(files, QStringList());
}

void TestOpenFiles::selectionOutsideEveryFolderClearsTrees()
{
    const QString folder = root + QStringLiteral("/folder");
    const QString inside = folder + QStringLiteral("/a.csv");
    const QString outside = root + QStringLiteral("/elsewhere.csv");
    QVERIFY(writeFile(inside));
    QVERIFY(writeFile(outside));
    SideBarFixture f;
    TableView *in = f.addTable(inside);
    TableView *out = f.addTable(outside);
    QVERIFY(f.bar.openFolder(folder));
    // The reference into the records is taken after the only openFolder() call, so no later
    // insertion can move the record.
    const SideBarFolderTree &record = f.bar.folderTreeRecords().front();
    f.bar.selectTableView(in);
    QTRY_COMPARE(rowPath(record, record.tree->currentIndex()), inside);
    f.bar.selectTableView(out);
    // Compared at once, without a retry: the old selection has to be gone when selectTableView()
    // returns.
    QVERIFY(!record.tree->currentIndex().isValid());
    QVERIFY(record.tree->selectionModel()->selectedRows().isEmpty());
    QCOMPARE(f.bar.openFilesTreeView()->currentIndex().row(), 1);
}

void TestOpenFiles::atomicReplaceStaysWatched()
{
    const QString path = root + QStringLiteral("/a.csv");
    QVERIFY(writeFile(path));
    SideBarFixture f;
    f.addTable(path);
    // The watcher is a child object of the side bar, so the test can spy on the very signal that
    // the side bar reacts to.
    auto *watcher = f.bar.findChild<QFileSystemWatcher *>();
    QVERIFY(watcher);
    QSignalSpy changed(watcher, &QFileSystemWatcher::fileChanged);
    const auto replace = [&path](const QByteArray &bytes) {
        // QSaveFile writes to a temporary file and commit() renames it over the path.
        // QFileSystemWatcher can drop a path whose file is replaced this way, so the path has to
        // be added again to stay watched.
        QSaveFile file(path);
        return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size()
            && file.commit();
    };

    QVERIFY(replace("x,y\n"));
    QVERIFY(changed.wait());
    // The side bar answers the signal before the spy sees it.
    QCOMPARE(f.bar.watchedFiles(), QStringList { path });
    // Still watched: a second replace is reported as well.
    changed.clear();
    QVERIFY(replace("z\n"));
    QVERIFY(changed.wait());
    QCOMPARE(f.bar.watchedFiles(), QStringList { path });
}

QTEST_MAIN(TestOpenFiles)
#include "tst_panes_openfiles.moc"
