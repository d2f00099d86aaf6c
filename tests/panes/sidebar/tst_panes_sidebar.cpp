/*
 * Checks the side bar's context menus, the signals their entries send, list and tree heights,
 * section toggles, retranslation, clicks and the guide lines painted by the tree view. Menu tests
 * follow one path: prepareContextMenu() takes a widget and a point and returns a ContextKind,
 * contextMenuActions() gives the actions for that kind, and a QSignalSpy catches what a triggered
 * action sends. The order matters, since the actions work on the row or folder that was prepared
 * last. Expected menus are lists of texts in which "-" stands for a separator.
 */
#include "sidebarfixture.h"

#include "support/contexttranslator.h"

#include <QLabel>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QTemporaryDir>
#include <QtTest>

using TableList = std::vector<TableView *>;
// QSignalSpy keeps signal arguments as QVariant; the declaration lets the tests read a list of
// tables back with value<TableList>().
Q_DECLARE_METATYPE(TableList)

namespace {

const QStringList openFileMenu { "Open File",
                                 "-",
                                 "Rename File",
                                 "Duplicate File",
                                 "Move File",
                                 "Delete File",
                                 "-",
                                 "Close File",
                                 "Close All Files",
                                 "Close All Other Files",
                                 "Close All Files Above",
                                 "Close All Files Below",
                                 "-",
                                 "Copy File Path to Clipboard",
                                 "Copy Folder Path to Clipboard",
                                 "Copy File Name to Clipboard",
                                 "-",
                                 "Show (Reveal) File in File System",
                                 "Open External Terminal to File's Directory",
                                 "Open File in Text Editor",
                                 "-",
                                 "Hide Side Bar" };
// The same without the close entries and their separator.
const QStringList folderFileMenu = [] {
    // Constants in one source file are initialised from top to bottom, so openFileMenu has to stay
    // above this one.
    QStringList entries = openFileMenu;
    // Six entries go: the five that start with "Close" and the separator after them. The separator
    // before "Close File" stays, so exactly one is left between "Delete File" and the copy
    // entries.
    entries.remove(entries.indexOf("Close File"), 6);
    return entries;
}();
const QStringList openFolderMenu { "Rename Folder",
                                   "New File",
                                   "New Folder",
                                   "-",
                                   "Copy Folder Path to Clipboard",
                                   "Reveal Folder in File System",
                                   "Open Terminal to Folder",
                                   "-",
                                   "Remove Folder from Side Bar",
                                   "Hide Side Bar" };
const QStringList subFolderMenu = [] {
    QStringList entries = openFolderMenu;
    // Sub-folders are not opened on their own, so they have nothing to remove from the side bar;
    // the other entries match those of the opened folder.
    entries.removeOne("Remove Folder from Side Bar");
    return entries;
}();

// Compared as a list with the result of disabledTexts(), so the texts have to stand in menu order.
// Entries missing here, such as "Open File" and the close entries, are expected to stay enabled
// for an untitled table.
const QStringList pathBoundEntries { "Rename File",
                                     "Duplicate File",
                                     "Move File",
                                     "Delete File",
                                     "Copy File Path to Clipboard",
                                     "Copy Folder Path to Clipboard",
                                     "Copy File Name to Clipboard",
                                     "Open External Terminal to File's Directory",
                                     "Open File in Text Editor" };

// Gives the texts in the order of the actions. Separators are skipped, so their enabled state
// cannot affect a comparison.
QStringList disabledTexts(const QList<QAction *> &actions)
{
    QStringList texts;
    for (const QAction *action : actions) {
        if (!action->isSeparator() && !action->isEnabled())
            texts << action->text();
    }
    return texts;
}

} // namespace

class TestSideBar : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void menuEntries_data();
    void menuEntries();
    void entriesNeedingAFileAreOffForUntitled_data();
    void entriesNeedingAFileAreOffForUntitled();
    void commandEntriesHandOnTheContextPath_data();
    void commandEntriesHandOnTheContextPath();
    void closeEntriesListRows_data();
    void closeEntriesListRows();
    void closedContextTableIsNotHandedOn();
    void listHeight_data();
    void listHeight();
    void treeHeightCountsExpandedRows();
    void toggleTextsFollowSections();
    void languageChangeRelabels();
    void treeGuides_data();
    void treeGuides();
    void clickActivatesOnlyLivingTables_data();
    void clickActivatesOnlyLivingTables();

private:
    // One directory serves the whole run: what a test writes, such as sub/inner.csv, is still
    // there for the tests after it.
    QTemporaryDir dir;
    QString root;
};

void TestSideBar::init()
{
    QVERIFY(dir.isValid());
    root = dir.path() + QStringLiteral("/data");
    QVERIFY(writeFile(root + QStringLiteral("/a.csv")));
    // mkpath() also succeeds when the folder exists already, which is the case from the second
    // call on.
    QVERIFY(QDir().mkpath(root + QStringLiteral("/sub")));
}

void TestSideBar::menuEntries_data()
{
    QTest::addColumn<QString>("target");
    QTest::addColumn<QStringList>("entries");
    QTest::newRow("open file") << "entry" << openFileMenu;
    QTest::newRow("file in a folder") << "folder file" << folderFileMenu;
    QTest::newRow("opened folder's own row") << "open folder" << openFolderMenu;
    QTest::newRow("sub-folder") << "sub-folder" << subFolderMenu;
    QTest::newRow("open-files title")
        << "open-files title" << QStringList { "Hide Open Files", "-", "Hide Side Bar" };
    QTest::newRow("folders title")
        << "folders title" << QStringList { "Hide Folders", "-", "Hide Side Bar" };
    QTest::newRow("blank below the last entry")
        << "below entries"
        << QStringList { "Hide Open Files", "Hide Folders", "-", "Hide Side Bar" };
    QTest::newRow("content area") << "content"
                                  << QStringList { "Hide Open Files", "Hide Folders", "-",
                                                   "Hide Side Bar" };
}

void TestSideBar::menuEntries()
{
    QFETCH(QString, target);
    QFETCH(QStringList, entries);
    SideBarFixture f;
    // The file is open too: a folder row still offers no close entries.
    f.addTable(root + QStringLiteral("/a.csv"));
    QVERIFY(f.bar.openFolder(root));
    f.bar.show();
    const SideBarFolderTree &record = f.bar.folderTreeRecords().front();
    // Waits until the folder's content has been loaded. The row numbers used below depend on this
    // order: "sub" is row 0 and "a.csv" is row 1.
    QTRY_COMPARE(folderChildNames(record), (QStringList { "sub", "a.csv" }));
    // The opened folder has a row of its own directly under the tree's root index; its files and
    // sub-folders are children of that row.
    const QModelIndex folderRow = record.tree->model()->index(0, 0, record.tree->rootIndex());
    // Takes -1 for the opened folder's own row and 0 or more for its children.
    const auto rowCentre = [&record, &folderRow](int row) {
        const QModelIndex index
            = row < 0 ? folderRow : record.tree->model()->index(row, 0, folderRow);
        return record.tree->visualRect(index).center();
    };

    QWidget *source = f.bar.openFilesTreeView()->viewport();
    QPoint pos = f.entryCentre(0);
    if (target == QLatin1String("folder file")) {
        // The tree itself is the source here, while the open-files list is passed as its viewport;
        // prepareContextMenu() has to cope with both.
        source = record.tree;
        pos = rowCentre(1);
    } else if (target == QLatin1String("open folder")) {
        source = record.tree;
        pos = rowCentre(-1);
    } else if (target == QLatin1String("sub-folder")) {
        source = record.tree;
        pos = rowCentre(0);
    } else if (target == QLatin1String("open-files title")) {
        // The position is still the centre of the first entry, so the menu has to follow from the
        // source widget and not from the point.
        source = f.bar.openFilesTitle();
    } else if (target == QLatin1String("folders title")) {
        source = f.bar.foldersTitle();
    } else if (target == QLatin1String("below entries")) {
        // The list is 15 pixels taller than its rows, as listHeight_data() shows, so a point 3
        // pixels above the bottom edge lies under the last entry.
        pos = QPoint(10, f.bar.openFilesTreeView()->viewport()->height() - 3);
    } else if (target == QLatin1String("content")) {
        source = f.bar.widget();
        pos = QPoint(5, 5);
    }
    const SideBar::ContextKind kind = f.bar.prepareContextMenu(source, pos);
    QCOMPARE(describeActions(f.bar.contextMenuActions(kind)), entries);
    // The open table has a path here, so nothing may be switched off for any of the targets.
    QCOMPARE(disabledTexts(f.bar.contextMenuActions(kind)), QStringList());
}

void TestSideBar::entriesNeedingAFileAreOffForUntitled_data()
{
    QTest::addColumn<bool>("untitled");
    QTest::addColumn<QStringList>("disabled");
    QTest::newRow("untitled table") << true << pathBoundEntries;
    QTest::newRow("table with a file") << false << QStringList();
}

void TestSideBar::entriesNeedingAFileAreOffForUntitled()
{
    QFETCH(bool, untitled);
    QFETCH(QStringList, disabled);
    SideBarFixture f;
    f.addTable(untitled ? QString() : root + QStringLiteral("/a.csv"));
    f.bar.show();
    const auto kind
        = f.bar.prepareContextMenu(f.bar.openFilesTreeView()->viewport(), f.entryCentre(0));
    // An untitled entry must still give the OpenFile kind: the menu stays the same and only single
    // entries are switched off.
    QCOMPARE(kind, SideBar::ContextKind::OpenFile);
    QCOMPARE(disabledTexts(f.bar.contextMenuActions(kind)), disabled);

    // Close File still names the table itself.
    QSignalSpy closes(&f.bar, &SideBar::closeFilesSignal);
    f.action(kind, QStringLiteral("Close File"))->trigger();
    QCOMPARE(closes.count(), 1);
    QCOMPARE(closes.at(0).at(0).value<TableList>(), TableList { f.table(0) });
}

void TestSideBar::commandEntriesHandOnTheContextPath_data()
{
    QTest::addColumn<QString>("target");
    QTest::addColumn<QString>("entry");
    // The signal is kept as the text made by SIGNAL(), so that a data row can choose it. The spy
    // looks it up by that text at run time, and a signature that does not match would leave the
    // count at 0.
    QTest::addColumn<QByteArray>("signal");
    // Relative to root, because Qt Test calls a _data function before init() has set root for that
    // test. An empty path stands for root itself.
    QTest::addColumn<QString>("path");
    QTest::newRow("rename an open file")
        << "entry"
        << "Rename File" << QByteArray(SIGNAL(renameFileCommandSignal(QString))) << "/a.csv";
    // The signal carries the path of the file, not of its folder, although the entry is about the
    // folder; finding the folder is left to the receiver.
    QTest::newRow("copy an open file's folder path")
        << "entry"
        << "Copy Folder Path to Clipboard"
        << QByteArray(SIGNAL(copyFolderPathToClipboardCommandSignal(QString))) << "/a.csv";
    QTest::newRow("remove the opened folder")
        << "open folder"
        << "Remove Folder from Side Bar" << QByteArray(SIGNAL(closeFolderCommandSignal(QString)))
        << "";
    QTest::newRow("new file in the opened folder")
        << "open folder"
        << "New File" << QByteArray(SIGNAL(newFileInFolderCommandSignal(QString))) << "";
}

void TestSideBar::commandEntriesHandOnTheContextPath()
{
    QFETCH(QString, target);
    QFETCH(QString, entry);
    QFETCH(QByteArray, signal);
    QFETCH(QString, path);
    SideBarFixture f;
    f.addTable(root + QStringLiteral("/a.csv"));
    QVERIFY(f.bar.openFolder(root));
    f.bar.show();
    SideBar::ContextKind kind;
    if (target == QLatin1String("entry")) {
        kind = f.bar.prepareContextMenu(f.bar.openFilesTreeView()->viewport(), f.entryCentre(0));
    } else {
        const SideBarFolderTree &record = f.bar.folderTreeRecords().front();
        const QModelIndex own = record.tree->model()->index(0, 0, record.tree->rootIndex());
        kind = f.bar.prepareContextMenu(record.tree, record.tree->visualRect(own).center());
    }
    // A spy counts only what is sent after its construction, so it has to exist before the action
    // is triggered.
    QSignalSpy spy(&f.bar, signal.constData());
    QAction *action = f.action(kind, entry);
    QVERIFY(action);
    action->trigger();
    QCOMPARE(spy.count(), 1);
    // For "/a.csv" this expects the file inside root; for an empty path the sum is root, the
    // opened folder.
    QCOMPARE(spy.at(0).at(0).toString(), root + path);
}

void TestSideBar::closeEntriesListRows_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QList<int>>("closed");
    // With nothing above row 0 the list is empty, yet closeFilesSignal is still expected once.
    // Receivers therefore have to cope with an empty list.
    QTest::newRow("above the first") << 0 << "Close All Files Above" << QList<int>();
    QTest::newRow("below the last") << 2 << "Close All Files Below" << QList<int>();
    QTest::newRow("above the last") << 2 << "Close All Files Above" << QList<int> { 0, 1 };
    QTest::newRow("below the first") << 0 << "Close All Files Below" << QList<int> { 1, 2 };
    QTest::newRow("others of the middle") << 1 << "Close All Other Files" << QList<int> { 0, 2 };
    QTest::newRow("a table that is not active") << 2 << "Close File" << QList<int> { 2 };
}

void TestSideBar::closeEntriesListRows()
{
    QFETCH(int, row);
    QFETCH(QString, entry);
    QFETCH(QList<int>, closed);
    SideBarFixture f;
    for (const char *name : { "/a.csv", "/b.csv", "/c.csv" })
        f.addTable(root + QLatin1String(name));
    // Makes the first table the active one, so that "Close File" on row 2 shows that the row under
    // the menu counts and not the active table.
    f.bar.selectTableView(f.table(0));
    f.bar.show();
    const auto kind
        = f.bar.prepareContextMenu(f.bar.openFilesTreeView()->viewport(), f.entryCentre(row));
    QCOMPARE(kind, SideBar::ContextKind::OpenFile);
    QCOMPARE(f.bar.contextMenuRow(), row);
    QSignalSpy closes(&f.bar, &SideBar::closeFilesSignal);
    f.action(kind, entry)->trigger();
    TableList expected;
    // Built in row order, which the signal's list has to match: the middle of three rows gives
    // tables 0 and 2, in that order.
    for (int i : closed)
        expected.push_back(f.table(i));
    QCOMPARE(closes.count(), 1);
    QCOMPARE(closes.at(0).at(0).value<TableList>(), expected);
}

void TestSideBar::closedContextTableIsNotHandedOn()
{
    SideBarFixture f;
    for (const char *name : { "/a.csv", "/b.csv", "/c.csv" })
        f.addTable(root + QLatin1String(name));
    f.bar.show();
    QSignalSpy closes(&f.bar, &SideBar::closeFilesSignal);
    auto *viewport = f.bar.openFilesTreeView()->viewport();

    // The menu's own table goes while the menu is open.
    auto kind = f.bar.prepareContextMenu(viewport, f.entryCentre(2));
    // The table goes without a removeTableView() call from the test, unlike in
    // clickActivatesOnlyLivingTables(), and the menu prepared for it is used again below.
    f.destroyTable(2);
    f.action(kind, QStringLiteral("Close File"))->trigger();
    QCOMPARE(closes.count(), 0);
    // Two other tables are still alive, but without the menu's own table the entry must not send a
    // list at all.
    f.action(kind, QStringLiteral("Close All Other Files"))->trigger();
    QCOMPARE(closes.count(), 0);

    // Another row's table went: the lists leave it out.
    kind = f.bar.prepareContextMenu(viewport, f.entryCentre(0));
    // Rows 1 and 2 lie below row 0. The table of row 2 is gone, so only table 1 may be in the
    // list.
    f.action(kind, QStringLiteral("Close All Files Below"))->trigger();
    QCOMPARE(closes.count(), 1);
    QCOMPARE(closes.at(0).at(0).value<TableList>(), TableList { f.table(1) });
}

void TestSideBar::listHeight_data()
{
    QTest::addColumn<int>("entries");
    QTest::addColumn<int>("height");
    // The rows take 3 * 22 = 66 pixels and the list adds 15, which gives 81. One entry gives 22 +
    // 15 = 37. An empty list gets no extra pixels and has height 0.
    QTest::newRow("three entries of 22 pixels") << 3 << 81;
    QTest::newRow("one entry") << 1 << 37;
    QTest::newRow("no entries") << 0 << 0;
}

void TestSideBar::listHeight()
{
    QFETCH(int, entries);
    QFETCH(int, height);
    SideBarFixture f;
    for (int i = 0; i < entries; ++i) {
        f.addTable(root + QStringLiteral("/%1.csv").arg(i));
        // A fixed size hint keeps the row height, and with it the expected sum, independent of
        // font and style.
        f.bar.openFilesItemModel()->item(i)->setSizeHint(QSize(100, 22));
    }
    // The hints were changed after the tables had been added, so the height has to be worked out
    // again here.
    f.bar.resizeTrees();
    QCOMPARE(f.bar.openFilesTreeView()->height(), height);
    // With the minimum equal to the height, a layout cannot squeeze the list below its content.
    QCOMPARE(f.bar.openFilesTreeView()->minimumHeight(), height);
}

void TestSideBar::treeHeightCountsExpandedRows()
{
    // init() creates sub without any files; inner.csv gives it the one child that expanding it has
    // to reveal.
    QVERIFY(writeFile(root + QStringLiteral("/sub/inner.csv")));
    ExtensionData csv;
    csv.extension = QStringLiteral("csv");
    SideBarFixture f;
    f.bar.setFileExtensions({ csv });
    f.bar.applyNameFilters();
    QVERIFY(f.bar.openFolder(root));
    const SideBarFolderTree &record = f.bar.folderTreeRecords().front();
    QTRY_COMPARE(folderChildNames(record), (QStringList { "sub", "a.csv" }));
    // The expected heights are multiples of a measured row, so the test does not depend on font or
    // style.
    const int rowHeight = record.tree->sizeHintForRow(0);
    QVERIFY(rowHeight > 0);
    // The folder's row and its two children.
    QCOMPARE(record.tree->height(), 3 * rowHeight);

    const QModelIndex folder = record.tree->model()->index(0, 0, record.tree->rootIndex());
    // Row 0 under the folder is "sub". Its one file brings the count from three visible rows to
    // four.
    record.tree->expand(record.tree->model()->index(0, 0, folder));
    // Retried because the content of "sub" may be loaded only after it is expanded. Once four rows
    // are counted, the height has to match without further waiting.
    QTRY_COMPARE(SideBar::countVisibleRows(record.tree, record.tree->rootIndex()), 4);
    QCOMPARE(record.tree->height(), 4 * rowHeight);
}

void TestSideBar::toggleTextsFollowSections()
{
    // The texts follow the sections also before the side bar is first shown.
    SideBarFixture f;
    // In Qt isVisible() is false for every widget inside a window that has not been shown, so
    // texts derived from it would wrongly read "Show" at this point.
    f.bar.retranslate();
    QCOMPARE(f.bar.openFilesToggleAction()->text(), QStringLiteral("Hide Open Files"));
    QCOMPARE(f.bar.foldersToggleAction()->text(), QStringLiteral("Hide Folders"));
    f.bar.showOpenFiles(false);
    f.bar.retranslate();
    f.bar.show();
    QCOMPARE(f.bar.openFilesToggleAction()->text(), QStringLiteral("Show Open Files"));
    // isHidden() tells whether the widget itself is hidden, so the result does not depend on the
    // state of its parents.
    QVERIFY(f.bar.openFilesTitle()->isHidden());
    QVERIFY(f.bar.openFilesTreeView()->isHidden());
    QVERIFY(!f.bar.foldersTitle()->isHidden());

    f.bar.showFolders(false);
    QCOMPARE(f.bar.foldersToggleAction()->text(), QStringLiteral("Show Folders"));
    QVERIFY(f.bar.foldersArea()->isHidden());
    // Setting the texts again must keep the state of both sections and not fall back to "Hide".
    f.bar.retranslate();
    QCOMPARE(f.bar.openFilesToggleAction()->text(), QStringLiteral("Show Open Files"));
    QCOMPARE(f.bar.foldersToggleAction()->text(), QStringLiteral("Show Folders"));
}

void TestSideBar::clickActivatesOnlyLivingTables_data()
{
    QTest::addColumn<bool>("closeFirst");
    QTest::newRow("table still open") << false;
    QTest::newRow("table closed before the event loop runs") << true;
}

void TestSideBar::clickActivatesOnlyLivingTables()
{
    QFETCH(bool, closeFirst);
    SideBarFixture f;
    f.addTable(root + QStringLiteral("/a.csv"));
    f.addTable(root + QStringLiteral("/b.csv"));
    f.bar.show();
    QVERIFY(QTest::qWaitForWindowExposed(&f.bar));
    QSignalSpy activated(&f.bar, &SideBar::sideBarItemActivatedSignal);
    QTest::mouseClick(f.bar.openFilesTreeView()->viewport(), Qt::LeftButton, {}, f.entryCentre(1));
    // The click itself must not send the signal yet. Activation comes later from the event loop,
    // which leaves a gap in which the table can be closed.
    QCOMPARE(activated.count(), 0);
    // Fetched before the table may be destroyed; when it is, the pointer is not used for the final
    // comparison.
    TableView *clicked = f.table(1);
    if (closeFirst) {
        // The entry leaves the list before the table is destroyed, both after the click and before
        // the activation it queued.
        f.bar.removeTableView(clicked);
        f.destroyTable(1);
    }
    QCoreApplication::processEvents();
    // The second pass handles events that were posted while the first one ran.
    QCoreApplication::processEvents();
    QCOMPARE(activated.count(), closeFirst ? 0 : 1);
    if (!closeFirst)
        QCOMPARE(activated.at(0).at(0).value<TableView *>(), clicked);
}

void TestSideBar::languageChangeRelabels()
{
    SideBarFixture f;
    // With the section hidden the toggle reads "Show Folders", one of the texts translated below.
    f.bar.showFolders(false);
    ContextTranslator translator("SideBar");
    translator.texts = { { "Open Files", "Offene Dateien" },
                         { "Show Folders", "Ordner zeigen" },
                         { "Hide Side Bar", "Seitenleiste ausblenden" } };
    // Installing a translator makes Qt send LanguageChange events, which reach the side bar
    // through the event loop; hence the retried comparison.
    QCoreApplication::installTranslator(&translator);
    QTRY_COMPARE(f.bar.openFilesTitle()->text(), QStringLiteral("Offene Dateien"));
    // The translator has no entry for this text, so the source text has to remain.
    QCOMPARE(f.bar.foldersTitle()->text(), QStringLiteral("Folders"));
    QCOMPARE(f.bar.foldersToggleAction()->text(), QStringLiteral("Ordner zeigen"));
    QCOMPARE(describeActions(f.bar.contextMenuActions(SideBar::ContextKind::FoldersTitle)),
             (QStringList { "Ordner zeigen", "-", "Seitenleiste ausblenden" }));
    // Removing the translator is a language change as well, so the labels have to return to the
    // source texts.
    QCoreApplication::removeTranslator(&translator);
    QTRY_COMPARE(f.bar.openFilesTitle()->text(), QStringLiteral("Open Files"));
}

void TestSideBar::treeGuides_data()
{
    QTest::addColumn<int>("indentation");
    QTest::addColumn<bool>("rootDecorated");
    QTest::addColumn<QColor>("color");
    // Steps of the grandchild's branch area that carry a line.
    QTest::addColumn<QList<int>>("lines");
    // With an indentation of 20 the steps are centred at x = 10, 30 and 50. Lines are expected at
    // 10 and 30 for the two ancestors, and none at 50, the item's own step.
    QTest::newRow("two expanded ancestors") << 20 << true << QColor(Qt::red) << QList<int> { 0, 1 };
    // Without root decoration the branch area is one step narrower, so only the line at x = 10 is
    // left.
    QTest::newRow("no root decoration") << 20 << false << QColor(Qt::red) << QList<int> { 0 };
    QTest::newRow("palette colour when unset") << 20 << true << QColor() << QList<int> { 0, 1 };
    QTest::newRow("no indentation") << 0 << true << QColor(Qt::red) << QList<int>();
}

void TestSideBar::treeGuides()
{
    QFETCH(int, indentation);
    QFETCH(bool, rootDecorated);
    QFETCH(QColor, color);
    QFETCH(QList<int>, lines);
    QStandardItemModel model;
    auto *top = new QStandardItem(QStringLiteral("top"));
    auto *child = new QStandardItem(QStringLiteral("child"));
    auto *grandchild = new QStandardItem(QStringLiteral("grandchild"));
    model.appendRow(top);
    top->appendRow(child);
    child->appendRow(grandchild);
    SideBarTreeView view;
    view.setModel(&model);
    view.setHeaderHidden(true);
    view.setIndentation(indentation);
    view.setRootIsDecorated(rootDecorated);
    view.setTreeGuideColor(color);
    QPalette palette = view.palette();
    // Blue differs from the red used by the other rows, so a pixel shows whether the set colour or
    // the palette's fallback was painted.
    palette.setColor(QPalette::Mid, QColor(0, 0, 255));
    view.setPalette(palette);
    view.resize(200, 120);
    // Needed for visualRect() too: an item below a collapsed parent has no rectangle.
    view.expandAll();
    // grab() renders the viewport into a pixmap, so the window does not have to be shown.
    const QImage image = view.viewport()->grab().toImage();
    const QColor expected = color.isValid() ? color : QColor(0, 0, 255);
    const int y = view.visualRect(grandchild->index()).center().y();
    // Looks for the colour within one pixel of the step's centre, which leaves room for rounding.
    // With no indentation the centre is 0 and the left bound is held at 0, so x = 0 and 1 are
    // read.
    const auto hasLine = [&](int step) {
        const int centre = step * std::max(indentation, 1) + indentation / 2;
        for (int x = std::max(centre - 1, 0); x <= centre + 1; ++x) {
            if (image.pixelColor(x, y) == expected)
                return true;
        }
        return false;
    };
    // Checks steps without a line as well, so a guide too many fails like a missing one. Without
    // indentation there is just one place to look at.
    const int steps = indentation > 0 ? 3 : 1;
    for (int step = 0; step < steps; ++step)
        QCOMPARE(hasLine(step), lines.contains(step));
}

QTEST_MAIN(TestSideBar)
#include "tst_panes_sidebar.moc"
