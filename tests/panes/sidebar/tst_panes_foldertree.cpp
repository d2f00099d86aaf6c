/*
 * Tests the folder trees of the side bar against real files in a temporary directory: which names
 * are listed, how folders open and close, how a table's file gets selected and what a click emits.
 * Each test opens folders through SideBarFixture and reads the resulting tree record. The
 * file-system model fills in later through the event loop, so expectations about rows use the QTRY
 * macros, while those about the bar's own lists and signals are checked at once. Two further tests
 * feed rows of names and paths to the free functions for filters and folder membership.
 */
#include "sidebarfixture.h"

#include "core/pathcompare.h"
#include "panes/sidebar/sidebarfolderproxymodel.h"
#include "panes/sidebar/sidebarpaths.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QVBoxLayout>
#include <QtTest>

namespace {

// Only the extension is filled in, as these tests depend on nothing else in a row.
ExtensionDataVec extensionRows(const QStringList &extensions)
{
    ExtensionDataVec rows;
    for (const QString &extension : extensions) {
        ExtensionData row;
        row.extension = extension;
        rows.append(row);
    }
    return rows;
}

} // namespace

class TestFolderTree : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void shownFiles_data();
    void shownFiles();
    void matchesNameFilters_data();
    void matchesNameFilters();
    void openFolderRefuses_data();
    void openFolderRefuses();
    void openAtPositionZero();
    void closeFolderCounts();
    void fileInAnUnloadedSubFolderIsSelected();
    void pendingSelection_data();
    void pendingSelection();
    void clickOnAFile_data();
    void clickOnAFile();
    void collectListsEachFileOnce();
    void isPathInFolder_data();
    void isPathInFolder();
    void siblingFoldersDifferingInCaseStayApart();

private:
    // Replaced by init() before every test and every data row, so files written by one run are not
    // seen by the next. The old directory is deleted at that moment, after the side bar of the
    // previous test is gone.
    std::unique_ptr<QTemporaryDir> dir;
    QString tree;
    // Lies beside the tree and not in it, so its file can be reached from the tree only through
    // the link.
    QString outside;
};

// a.csv, b.tsv, b.txt, README, .gitignore, data.json, a hidden file, an empty and a nested
// sub-folder and a link to a folder outside. On Linux ".gitignore" is a hidden file as well.
void TestFolderTree::init()
{
    dir = std::make_unique<QTemporaryDir>();
    QVERIFY(dir->isValid());
    tree = dir->path() + QStringLiteral("/tree");
    outside = dir->path() + QStringLiteral("/outside");
    // writeFile() creates missing parent folders, so this loop also makes the tree folder itself
    // and nested/inner.
    for (const char *name : { "a.csv", "b.tsv", "b.txt", "README", ".gitignore", "data.json",
                              ".hidden.csv", "nested/inner/deep.csv" })
        QVERIFY(writeFile(tree + QLatin1Char('/') + QLatin1String(name)));
    QVERIFY(QDir().mkpath(tree + QStringLiteral("/empty")));
    QVERIFY(writeFile(outside + QStringLiteral("/far.csv")));
    QVERIFY(QFile::link(outside, tree + QStringLiteral("/link")));
}

void TestFolderTree::shownFiles_data()
{
    QTest::addColumn<QStringList>("extensions");
    QTest::addColumn<QStringList>("names");
    // The empty folder stays because folders are not filtered by name. The hidden csv file and the
    // link are left out although the csv filter is on.
    QTest::newRow("csv and tsv") << QStringList { "csv", "tsv" }
                                 << QStringList { "empty", "nested", "a.csv", "b.tsv" };
    // "(none)" brings in README but not .gitignore, which is hidden.
    QTest::newRow("csv and files without an extension")
        << QStringList { "csv", "(none)" } << QStringList { "empty", "nested", "README", "a.csv" };
    // A leading dot and upper case are accepted: ".JSON" has the same effect as "json".
    QTest::newRow("json as well") << QStringList { "csv", "(none)", ".JSON" }
                                  << QStringList { "empty", "nested", "README", "a.csv",
                                                   "data.json" };
}

void TestFolderTree::shownFiles()
{
    QFETCH(QStringList, extensions);
    QFETCH(QStringList, names);
    SideBarFixture f;
    f.bar.setFileExtensions(extensionRows(extensions));
    f.bar.applyNameFilters();
    QVERIFY(f.bar.openFolder(tree));
    const SideBarFolderTree &record = f.bar.folderTreeRecords().front();
    // Watches the proxy until the end of the test, so rows arriving in the background and the
    // later filter change are checked for broken model signals as well.
    QAbstractItemModelTester tester(record.proxy,
                                    QAbstractItemModelTester::FailureReportingMode::QtTest);
    QCOMPARE(record.tree->model()->rowCount(record.tree->rootIndex()), 1);
    // Folders come first; the file-system model orders the rest.
    const auto sortedFiles = [](QStringList names) {
        // The first two names are the folders and keep their places, so a folder out of order
        // still fails. The limit by size matters while the tree is loading: with fewer than two
        // names, begin() + 2 would lie past the end.
        std::sort(names.begin() + std::min<qsizetype>(2, names.size()), names.end());
        return names;
    };
    QTRY_COMPARE(sortedFiles(folderChildNames(record)), names);

    // A filter change reaches the open tree.
    f.bar.setFileExtensions(extensionRows({ "txt" }));
    f.bar.applyNameFilters();
    // The proxy filters again without the folder being reopened: both folders stay and b.txt takes
    // the place of the earlier files.
    QTRY_COMPARE(folderChildNames(record), (QStringList { "empty", "nested", "b.txt" }));
}

void TestFolderTree::matchesNameFilters_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QStringList>("filters");
    QTest::addColumn<bool>("matches");
    // An empty list means no restriction, not that nothing matches.
    QTest::newRow("no filters") << "x.bin" << QStringList() << true;
    QTest::newRow("star") << "x.bin" << QStringList { "*.csv", "*" } << true;
    QTest::newRow("star dot star") << "x.bin" << QStringList { "*.*" } << true;
    QTest::newRow("wildcard ignores case") << "X.CSV" << QStringList { "*.csv" } << true;
    QTest::newRow("other extension") << "x.tsv" << QStringList { "*.csv" } << false;
    QTest::newRow("no extension") << "README" << QStringList { "*.csv", "*." } << true;
    // A name whose only dot is the first character counts as having no extension. The function
    // looks at the name alone, and leaving out hidden files is done elsewhere.
    QTest::newRow("dot name") << ".gitignore" << QStringList { "*." } << true;
    QTest::newRow("extension with the no-extension filter")
        << "data.json" << QStringList { "*." } << false;
    QTest::newRow("no extension without that filter")
        << "README" << QStringList { "*.csv" } << false;
}

void TestFolderTree::matchesNameFilters()
{
    QFETCH(QString, name);
    QFETCH(QStringList, filters);
    QFETCH(bool, matches);
    QCOMPARE(::matchesNameFilters(name, filters), matches);
}

void TestFolderTree::openFolderRefuses_data()
{
    QTest::addColumn<QString>("path");
    QTest::newRow("empty path") << "";
    // These two spellings must be reduced to the folder already open, otherwise the same folder
    // would be listed twice.
    QTest::newRow("the open folder with a trailing slash") << "tree/";
    QTest::newRow("the open folder with a dot part") << "tree/./";
    QTest::newRow("a file") << "tree/a.csv";
    QTest::newRow("a missing folder") << "tree/missing";
}

void TestFolderTree::openFolderRefuses()
{
    QFETCH(QString, path);
    SideBarFixture f;
    QVERIFY(f.bar.openFolder(tree));
    QSignalSpy counts(&f.bar, &SideBar::numOpenFoldersChangedSignal);
    // The empty path is passed on as it is. With the prefix it would become the temporary
    // directory, a folder that can be opened.
    QVERIFY(!f.bar.openFolder(path.isEmpty() ? path : dir->path() + QLatin1Char('/') + path));
    QCOMPARE(f.bar.openFolders(), QStringList { tree });
    // A refused call changes nothing, so it must not announce a new count either.
    QCOMPARE(counts.count(), 0);
}

void TestFolderTree::openAtPositionZero()
{
    const QString first = tree + QStringLiteral("/empty");
    const QString second = tree + QStringLiteral("/nested");
    SideBarFixture f;
    QVERIFY(f.bar.openFolder(first));
    QVERIFY(f.bar.openFolder(second));
    QSignalSpy counts(&f.bar, &SideBar::numOpenFoldersChangedSignal);
    // The new folder contains the two already open. That is allowed, as only the same folder twice
    // is refused.
    QVERIFY(f.bar.openFolder(tree, 0));
    QCOMPARE(f.bar.openFolders(), (QStringList { tree, first, second }));
    QCOMPARE(f.bar.folderTreeRecords().front().folderPath, tree);
    auto *layout = static_cast<QVBoxLayout *>(f.bar.foldersArea()->layout());
    // The order is held in the records and again in the layout, and an insertion has to keep both
    // in step.
    QCOMPARE(layout->itemAt(0)->widget(), f.bar.folderTreeRecords().front().tree);
    QCOMPARE(counts.count(), 1);
    // The signal carries the new number of open folders and is sent once for the insertion.
    QCOMPARE(counts.at(0).at(0).toInt(), 3);
    // A position past the end appends.
    QVERIFY(f.bar.openFolder(outside, 9));
    QCOMPARE(f.bar.openFolders().last(), outside);
}

void TestFolderTree::closeFolderCounts()
{
    SideBarFixture f;
    QVERIFY(f.bar.openFolder(tree));
    QVERIFY(f.bar.openFolder(outside));
    QSignalSpy counts(&f.bar, &SideBar::numOpenFoldersChangedSignal);
    // The path has to be given as openFolders() lists it. With the extra slash it matches no open
    // folder, so nothing closes and no signal is sent.
    f.bar.closeFolder(tree + QStringLiteral("/"));
    QCOMPARE(counts.count(), 0);
    f.bar.closeFolder(outside);
    f.bar.closeFolder();
    // Nothing is open any more at this call, yet the signal is still sent with 0. The three counts
    // are therefore 1, 0 and 0.
    f.bar.closeFolder();
    QCOMPARE(f.bar.openFolders(), QStringList());
    QCOMPARE(f.bar.folderTreeRecords().size(), size_t(0));
    QCOMPARE(counts.count(), 3);
    QCOMPARE(counts.at(0).at(0).toInt(), 1);
    QCOMPARE(counts.at(1).at(0).toInt(), 0);
    QCOMPARE(counts.at(2).at(0).toInt(), 0);
}

void TestFolderTree::fileInAnUnloadedSubFolderIsSelected()
{
    const QString deep = tree + QStringLiteral("/nested/inner/deep.csv");
    SideBarFixture f;
    // The file lies two levels down in folders the model has not read yet, so the selection has to
    // wait until nested and then inner are loaded.
    QVERIFY(f.bar.openFolder(tree, -1, deep));
    const SideBarFolderTree &record = f.bar.folderTreeRecords().front();
    QTRY_COMPARE(rowPath(record, record.tree->currentIndex()), deep);
    // The parent must be expanded too, or the selected row would be hidden in a closed folder.
    QVERIFY(record.tree->isExpanded(record.tree->currentIndex().parent()));
    // The stored path is cleared once the row is found. If it stayed, later loading could move the
    // selection again.
    QCOMPARE(f.bar.folderTreeRecords().front().pendingSelection, QString());
}

void TestFolderTree::pendingSelection_data()
{
    QTest::addColumn<bool>("selectOtherFirst");
    QTest::newRow("completes once the file appears") << false;
    QTest::newRow("selecting another table cancels it") << true;
}

// A table saved under a new name is selected before the folder lists the file.
void TestFolderTree::pendingSelection()
{
    QFETCH(bool, selectOtherFirst);
    const QString later = tree + QStringLiteral("/later.csv");
    SideBarFixture f;
    QVERIFY(f.bar.openFolder(tree));
    const SideBarFolderTree &record = f.bar.folderTreeRecords().front();
    // Waits for the first listing, so that later.csv is missing because it does not exist and not
    // because the folder is still loading.
    QTRY_VERIFY(folderChildNames(record).contains(QStringLiteral("a.csv")));
    TableView *saved = f.addTable(later);
    TableView *other = f.addTable(outside + QStringLiteral("/far.csv"));
    f.bar.selectTableView(saved);
    // The bar can find no row for the path and remembers it in the record of the folder that
    // contains it.
    QCOMPARE(record.pendingSelection, later);
    if (selectOtherFirst) {
        // The other table's file lies outside this tree, so there is nothing to select here and
        // the waiting path has to be dropped.
        f.bar.selectTableView(other);
        QCOMPARE(record.pendingSelection, QString());
    }
    QVERIFY(writeFile(later));
    QTRY_VERIFY(folderChildNames(record).contains(QStringLiteral("later.csv")));
    if (selectOtherFirst) {
        // Lets any selection still queued take place before checking that none did. Without this
        // the check could pass too early.
        QCoreApplication::processEvents();
        QVERIFY(!record.tree->currentIndex().isValid());
    } else {
        QTRY_COMPARE(rowPath(record, record.tree->currentIndex()), later);
        QCOMPARE(record.pendingSelection, QString());
    }
}

void TestFolderTree::clickOnAFile_data()
{
    QTest::addColumn<bool>("open");
    QTest::newRow("an open file activates its table") << true;
    QTest::newRow("a file not open asks to open it") << false;
}

void TestFolderTree::clickOnAFile()
{
    QFETCH(bool, open);
    const QString path = tree + QStringLiteral("/a.csv");
    SideBarFixture f;
    TableView *table = open ? f.addTable(path) : nullptr;
    QVERIFY(f.bar.openFolder(tree));
    f.bar.show();
    // The click below needs a window that is laid out, as its position comes from the row's
    // visible rectangle.
    QVERIFY(QTest::qWaitForWindowExposed(&f.bar));
    const SideBarFolderTree &record = f.bar.folderTreeRecords().front();
    QTRY_VERIFY(folderChildNames(record).contains(QStringLiteral("a.csv")));
    // The model keeps loading in the background, so the indexes must follow its changes.
    const QPersistentModelIndex folder
        = record.tree->model()->index(0, 0, record.tree->rootIndex());
    QPersistentModelIndex row;
    for (int i = 0; i < record.tree->model()->rowCount(folder); ++i) {
        if (record.tree->model()->index(i, 0, folder).data().toString() == QLatin1String("a.csv"))
            row = record.tree->model()->index(i, 0, folder);
    }
    QVERIFY(row.isValid());
    QSignalSpy activated(&f.bar, &SideBar::sideBarItemActivatedSignal);
    QSignalSpy opened(&f.bar, &SideBar::openNewFileSignal);
    QTest::mouseClick(record.tree->viewport(), Qt::LeftButton, {},
                      record.tree->visualRect(row).center());
    // The click must not emit within the mouse event itself. The signal follows from the event
    // loop, which is why the next check waits.
    QCOMPARE(activated.count() + opened.count(), 0);
    // The sum is compared so that exactly one of the two signals is allowed, whichever case is
    // running.
    QTRY_COMPARE(activated.count() + opened.count(), 1);
    if (open) {
        QCOMPARE(activated.at(0).at(0).value<TableView *>(), table);
    } else {
        QCOMPARE(opened.at(0).at(0).toString(), path);
    }
    // A folder row emits nothing.
    QTest::mouseClick(record.tree->viewport(), Qt::LeftButton, {},
                      record.tree->visualRect(folder).center());
    QCoreApplication::processEvents();
    QCOMPARE(activated.count() + opened.count(), 1);
}

void TestFolderTree::collectListsEachFileOnce()
{
    // Lies in no open folder, so it can enter the list only through its table.
    const QString loose = dir->path() + QStringLiteral("/loose.csv");
    QVERIFY(writeFile(loose));
    SideBarFixture f;
    f.bar.setFileExtensions(extensionRows({ "csv", "(none)" }));
    QVERIFY(f.bar.openFolder(tree));
    f.addTable(tree + QStringLiteral("/a.csv"));
    f.addTable(loose);
    // An untitled table has no path and must add no empty entry.
    f.addTable(QString());
    // The old entry shows that the call replaces the contents of the list and does not append to
    // them.
    QStringList files { QStringLiteral("stale") };
    // Called without waiting for the tree to load, so the result must not depend on the rows
    // shown. It includes deep.csv from a sub-folder that was never expanded.
    f.bar.collectFolderFilePaths(files);
    // Files of open folders come first and those of other tables after them, which puts loose.csv
    // last. The order within the folder part is not fixed, so that part is sorted before
    // comparing.
    const QStringList folderPart = files.mid(0, files.size() - 1);
    QCOMPARE(files.last(), loose);
    QStringList sorted = folderPart;
    sorted.sort();
    // a.csv is both in the folder and open as a table but appears once. Upper case sorts first, so
    // README leads.
    QCOMPARE(sorted,
             (QStringList { tree + "/README", tree + "/a.csv", tree + "/nested/inner/deep.csv" }));

    // Only the filters: every file when there are none.
    SideBarFixture all;
    QVERIFY(all.bar.openFolder(tree));
    all.bar.collectFolderFilePaths(files);
    // The six are a.csv, b.tsv, b.txt, README, data.json and nested/inner/deep.csv.
    QCOMPARE(files.size(), 6);
    QVERIFY(!files.contains(tree + "/.hidden.csv"));
    QVERIFY(!files.contains(tree + "/.gitignore"));
    // Links to folders are not followed, which also keeps a link pointing back up the tree from
    // causing an endless walk.
    QVERIFY(!files.contains(tree + "/link/far.csv"));
}

void TestFolderTree::isPathInFolder_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("folder");
    QTest::addColumn<bool>("inside");
    QTest::newRow("a file below") << "/data/a/x.csv"
                                  << "/data/a" << true;
    QTest::newRow("the folder itself") << "/data/a"
                                       << "/data/a" << true;
    QTest::newRow("folder with a trailing slash") << "/data/a/x.csv"
                                                  << "/data/a/" << true;
    // A plain prefix test would accept this path, because "/data/ab" starts with "/data/a". The
    // match has to end at a separator.
    QTest::newRow("a sibling sharing the prefix") << "/data/ab/x.csv"
                                                  << "/data/a" << false;
    QTest::newRow("a sibling differing in case") << "/data/A/x.csv"
                                                 << "/data/a" << false;
    // The root already ends in a slash, so adding another before comparing would make "//" and
    // match nothing.
    QTest::newRow("anything is inside the root") << "/data/a/x.csv"
                                                 << "/" << true;
    QTest::newRow("empty path") << ""
                                << "/data" << false;
    // Every path starts with the empty string, so an empty folder needs its own answer.
    QTest::newRow("empty folder") << "/data/a"
                                  << "" << false;
    // Dot parts are resolved first: "/data/b/../a/x.csv" becomes "/data/a/x.csv".
    QTest::newRow("dot parts") << "/data/b/../a/x.csv"
                               << "/data/a" << true;
}

void TestFolderTree::isPathInFolder()
{
    QFETCH(QString, path);
    QFETCH(QString, folder);
    QFETCH(bool, inside);
    QCOMPARE(::isPathInFolder(path, folder), inside);
}

void TestFolderTree::siblingFoldersDifferingInCaseStayApart()
{
    // The test needs a file system that tells "a" from "A", so that these are two folders.
    const QString lower = dir->path() + QStringLiteral("/case/a");
    const QString upper = dir->path() + QStringLiteral("/case/A");
    QVERIFY(writeFile(lower + QStringLiteral("/low.csv")));
    QVERIFY(writeFile(upper + QStringLiteral("/up.csv")));
    QVERIFY(!::isPathInFolder(upper + QStringLiteral("/up.csv"), lower));

    SideBarFixture f;
    QVERIFY(f.bar.openFolder(lower));
    QVERIFY(f.bar.openFolder(upper));
    // Both references are taken after the second folder is open, so no record is added while they
    // are in use.
    const SideBarFolderTree &lowerTree = f.bar.folderTreeRecords().at(0);
    const SideBarFolderTree &upperTree = f.bar.folderTreeRecords().at(1);
    QTRY_COMPARE(folderChildNames(lowerTree), QStringList { "low.csv" });
    QTRY_COMPARE(folderChildNames(upperTree), QStringList { "up.csv" });
    // Once both folders are listed the parent holds both; each tree still shows one top row.
    QCOMPARE(lowerTree.tree->model()->rowCount(lowerTree.tree->rootIndex()), 1);
    QCOMPARE(upperTree.tree->model()->rowCount(upperTree.tree->rootIndex()), 1);

    TableView *table = f.addTable(upper + QStringLiteral("/up.csv"));
    f.bar.selectTableView(table);
    // Only the tree that holds the file may get a current row. Comparing paths without regard to
    // case would let the lower-case tree claim the file as well.
    QTRY_COMPARE(rowPath(upperTree, upperTree.tree->currentIndex()), upper + "/up.csv");
    QVERIFY(!lowerTree.tree->currentIndex().isValid());
}

QTEST_MAIN(TestFolderTree)
#include "tst_panes_foldertree.moc"
