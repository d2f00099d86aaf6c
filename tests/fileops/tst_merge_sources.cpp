/*
 * Covers how files enter, move within and leave the source list of a merge window. Paths arrive
 * from direct calls, a file dialog, a drag and drop, or a launcher, and each route must end in the
 * same list with unsupported and already listed files left out. After each change the tests
 * compare the list with what depends on it: the selected index, the status text, the Merge button,
 * the refresh count and the order in the merge configuration. Two tests use the list widget
 * without a window, to pin down its drop positions and its reaction to clicks.
 */
#include "core/filedialoghelper.h"
#include "core/utilities_detection.h"
#include "fileops/clicktodeselecttablewidget.h"
#include "fileops/mergesourcetablewidget.h"
#include "fileops/mergewindowfixture.h"
#include "launcher/launcher.h"

#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QMimeData>
#include <QtTest>

// The merge window's list of files: what is accepted, how a file is told apart from the
// listed ones, drops, the launcher, reordering and removing.
class TestMergeSources : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void groupCostsOneRefresh();
    void dialogReportsWhatADropFilters();
    void sameFileIsListedOnce();
    void supportedNames_data();
    void supportedNames();
    void emptyTableAcceptsEverything();
    void detectEncodingIsReplaced();
    void folderDrop();
    void dragRowBelowTheLast();
    void dropIndexFollowsTheRowHalves();
    void removingTheLastRowSelectsTheNewLast();
    void launcherOffersEachFileOnce();
    void clickOnTheSelectedRow_data();
    void clickOnTheSelectedRow();
};

namespace {

// Builds local file URLs, the form in which a drag from a file manager delivers its paths.
QList<QUrl> urlsOf(const QStringList &paths)
{
    QList<QUrl> urls;
    for (const QString &path : paths)
        urls.append(QUrl::fromLocalFile(path));
    return urls;
}

// Whether the window accepted a drag of these URLs entering it; a drop follows when it did.
bool dragAndDrop(QWidget *target, const QList<QUrl> &urls, bool drop)
{
    // The events keep only a pointer to this object, so it has to live until both have been sent;
    // sendEvent delivers before it returns.
    QMimeData data;
    data.setUrls(urls);
    const QPoint inside(10, 10);
    QDragEnterEvent enter(inside, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(target, &enter);
    // A drop reaches a widget only after it accepted the drag, so a refused drag sends none. The
    // return value is always the answer to the entering drag.
    if (drop && enter.isAccepted()) {
        QDropEvent dropped(QPointF(inside), Qt::CopyAction, &data, Qt::LeftButton,
                           Qt::NoModifier);
        QCoreApplication::sendEvent(target, &dropped);
    }
    return enter.isAccepted();
}

} // namespace

void TestMergeSources::groupCostsOneRefresh()
{
    MergeWindowFixture fixture;
    MergeFilesWindow &window = *fixture.window;
    const int before = window.outputPreviewRefreshCount();
    // Three separate additions would each refresh the preview, so a group has to be added as one
    // step.
    window.addSources({ fixture.write(QStringLiteral("a.csv")), fixture.write(QStringLiteral("b.csv")),
                        fixture.write(QStringLiteral("c.csv")) });
    QCOMPARE(window.outputPreviewRefreshCount(), before + 1);
    QCOMPARE(fixture.sourceNames(), QStringList({ "a.csv", "b.csv", "c.csv" }));
    // The last file of the group ends up selected, index 2 of 0 to 2.
    QCOMPARE(window.selectedSource(), 2);
    QCOMPARE(window.mergeConfig().sources.size(), 3);
    QVERIFY(fixture.button(QStringLiteral("Merge"))->isEnabled());
}

void TestMergeSources::dialogReportsWhatADropFilters()
{
    const QStringList names = { "a.csv", "notes.bin", "b.csv" };
    for (const bool dialog : { true, false }) {
        // Each pass gets its own window, so the second starts with an empty list and an unused
        // status line.
        MergeWindowFixture fixture;
        MergeFilesWindow &window = *fixture.window;
        QStringList paths;
        for (const QString &name : names)
            paths.append(fixture.write(name));
        // Puts notes.bin last, giving a.csv, b.csv, notes.bin, so the refusal comes after both
        // accepted files.
        std::swap(paths[1], paths[2]);
        const int before = window.outputPreviewRefreshCount();
        if (dialog) {
            // The next dialog is answered with these paths instead of being opened, and what was
            // asked for is recorded.
            FileDialogHelper::enableTestSeam({ paths });
            window.onBrowseForFiles();
            // The recorded requests are collected before the seam is switched off.
            const QList<FileDialogHelper::DialogRequest> requests
                = FileDialogHelper::takeTestRequests();
            FileDialogHelper::disableTestSeam();
            QCOMPARE(requests.size(), 1);
            QCOMPARE(requests.constFirst().caption, QStringLiteral("Select Files to Merge"));
            // The dialog starts in the folder that holds the fixture's files.
            QCOMPARE(requests.constFirst().directory, fixture.dir.path());
            QVERIFY(requests.constFirst().filter.startsWith(
                QStringLiteral("Supported Files (*.csv)")));
            QCOMPARE(window.statusText(), QStringLiteral("notes.bin is not a supported file type."));
        } else {
            QVERIFY(dragAndDrop(fixture.window, urlsOf(paths), true));
            // A drop leaves the unsupported file out without a word, whereas the dialog route
            // names it.
            QVERIFY(!window.statusText().contains(QStringLiteral("supported")));
        }
        QCOMPARE(fixture.sourceNames(), QStringList({ "a.csv", "b.csv" }));
        QCOMPARE(window.outputPreviewRefreshCount(), before + 1);
    }
}

void TestMergeSources::sameFileIsListedOnce()
{
    MergeWindowFixture fixture;
    MergeFilesWindow &window = *fixture.window;
    const QString data = fixture.write(QStringLiteral("data.csv"));
    const QString other = fixture.write(QStringLiteral("other.csv"));
    const QString link = QDir(fixture.dir.path()).filePath(QStringLiteral("link.csv"));
    // The link has its own name but leads to data.csv, so comparing plain paths would take it for
    // a new file.
    QVERIFY(QFile::link(data, link));
    window.addSources({ data, other });
    // Selection is on other.csv here, which makes the jump to index 0 below visible.
    QCOMPARE(window.selectedSource(), 1);

    window.addSource(link);
    QCOMPARE(window.statusText(), QStringLiteral("link.csv is already in the list."));
    QCOMPARE(window.sourceList().size(), 2);
    // Adding a listed file selects the entry already there instead of adding a second one.
    QCOMPARE(window.selectedSource(), 0);

    // A name that differs only in case is another file on this file system.
    const QString capital = fixture.write(QStringLiteral("Data.csv"));
    window.addSource(capital);
    QCOMPARE(fixture.sourceNames(), QStringList({ "data.csv", "other.csv", "Data.csv" }));
}

void TestMergeSources::supportedNames_data()
{
    QTest::addColumn<bool>("noneRow");
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<QString>("extension");

    // The last column is compared only for accepted names, since a refused file leaves no source
    // to look at.
    QTest::newRow("csv") << false << "data.csv" << true << "csv";
    QTest::newRow("capital suffix") << false << "DATA.CSV" << true << "csv";
    // The compression suffix is dropped before the lookup: data.csv.gz counts as csv, and so does
    // data.gz, where nothing is left to look up.
    QTest::newRow("gzip of csv") << false << "data.csv.gz" << true << "csv";
    QTest::newRow("gzip alone counts as csv") << false << "data.gz" << true << "csv";
    QTest::newRow("other suffix") << false << "data.txt" << false << "";
    QTest::newRow("no suffix without a none row") << false << "data" << false << "";
    // A name without a suffix is looked up under "(none)", so the same file is accepted or refused
    // depending on that one table row.
    QTest::newRow("no suffix with a none row") << true << "data" << true << "(none)";
}

void TestMergeSources::supportedNames()
{
    QFETCH(bool, noneRow);
    QFETCH(QString, name);
    QFETCH(bool, accepted);
    QFETCH(QString, extension);

    ExtensionDataVec table = MergeWindowFixture::csvTable();
    if (noneRow)
        table.append(MergeWindowFixture::extensionRow(QStringLiteral("(none)"),
                                                      QStringLiteral(";")));
    MergeWindowFixture fixture(table);
    MergeFilesWindow &window = *fixture.window;
    const QString path = fixture.write(name);
    // The question and the actual addition must agree, so both are tried with the same path.
    QCOMPARE(window.isSupportedFile(path), accepted);
    window.addSource(path);
    QCOMPARE(window.sourceList().size(), accepted ? 1 : 0);
    if (accepted) {
        QCOMPARE(window.sourceList().constFirst().fileParams.extension, extension);
        // A new source starts with one header row.
        QCOMPARE(window.sourceList().constFirst().headerRows, 1);
    } else {
        QCOMPARE(window.statusText(), QStringLiteral("%1 is not a supported file type.").arg(name));
    }
}

void TestMergeSources::emptyTableAcceptsEverything()
{
    // An empty table means no restriction, not that nothing is supported.
    MergeWindowFixture fixture(ExtensionDataVec{});
    MergeFilesWindow &window = *fixture.window;
    const QString path = fixture.write(QStringLiteral("notes.bin"));
    QVERIFY(window.isSupportedFile(path));
    window.addSource(path);
    QCOMPARE(window.sourceList().size(), 1);
    // With no table row to copy from, the suffix comes from the file name and the rest from the
    // fixed defaults checked here.
    const ExtensionData params = window.sourceList().constFirst().fileParams;
    QCOMPARE(params.extension, QStringLiteral("bin"));
    QCOMPARE(params.delimiter, QStringLiteral(","));
    QCOMPARE(params.saveDelimiter, QStringLiteral(","));
    QCOMPARE(params.lineEnding, WINDOWS);
    QCOMPARE(params.encoding, UTF8);
    QCOMPARE(params.parsingStandard, RFC_4180);
}

void TestMergeSources::detectEncodingIsReplaced()
{
    ExtensionData row = MergeWindowFixture::extensionRow(QStringLiteral("csv"));
    // AUTO asks for detection and is no encoding to read with, so it has to be settled when the
    // file is added.
    row.encoding = AUTO;
    MergeWindowFixture fixture({ row });
    MergeFilesWindow &window = *fixture.window;
    // The length of 8 is given because the content holds zero bytes; as a plain C string it would
    // end after three.
    const QString path = fixture.write(QStringLiteral("bom.csv"), QByteArray("\xff\xfeI\0D\0\n\0", 8));
    window.addSource(path);
    QCOMPARE(window.sourceList().size(), 1);
    const EncodingType encoding = window.sourceList().constFirst().fileParams.encoding;
    // Checked apart from the comparison below, which would also pass if both sides were AUTO.
    QVERIFY(encoding != AUTO);
    QCOMPARE(encoding, Utilities::detectFileEncoding(path));
}

void TestMergeSources::folderDrop()
{
    MergeWindowFixture fixture;
    MergeFilesWindow &window = *fixture.window;
    QDir root(fixture.dir.path());
    QVERIFY(root.mkpath(QStringLiteral("folder/inner")));
    QVERIFY(root.mkpath(QStringLiteral("empty")));
    fixture.write(QStringLiteral("folder/a.csv"));
    fixture.write(QStringLiteral("folder/b.csv"));
    fixture.write(QStringLiteral("folder/.hidden.csv"));
    fixture.write(QStringLiteral("folder/notes.bin"));
    fixture.write(QStringLiteral("folder/inner/c.csv"));
    fixture.write(QStringLiteral("empty/notes.bin"));

    // This folder holds only an unsupported file, so the drag is refused on entry and no drop is
    // sent.
    QVERIFY(!dragAndDrop(fixture.window, urlsOf({ root.filePath(QStringLiteral("empty")) }),
                         true));
    QVERIFY(window.sourceList().isEmpty());

    const QString folder = root.filePath(QStringLiteral("folder"));
    // The folder twice and one of its files: each file is added once.
    QVERIFY(dragAndDrop(fixture.window,
                        urlsOf({ folder, folder, root.filePath(QStringLiteral("folder/a.csv")) }),
                        true));
    // Sorted first, so that the test does not depend on the order in which the folder is listed.
    QStringList names = fixture.sourceNames();
    names.sort();
    // Only the files directly in the folder count: the hidden file, notes.bin and c.csv in the
    // inner folder are all left out.
    QCOMPARE(names, QStringList({ "a.csv", "b.csv" }));
}

void TestMergeSources::dragRowBelowTheLast()
{
    MergeWindowFixture fixture;
    MergeFilesWindow &window = *fixture.window;
    window.addSources({ fixture.write(QStringLiteral("a.csv")), fixture.write(QStringLiteral("b.csv")),
                        fixture.write(QStringLiteral("c.csv")) });
    // Emptied so that the check after the three calls can tell that none of them wrote a status.
    window.setStatusText(QString());
    // The second argument is the gap to insert at, counted before the row leaves. Gaps 0 and 1
    // both touch row 0, so moving it there changes nothing, and row 5 does not exist.
    window.onSourceRowMoved(0, 0);
    window.onSourceRowMoved(0, 1);
    window.onSourceRowMoved(5, 0);
    QCOMPARE(fixture.sourceNames(), QStringList({ "a.csv", "b.csv", "c.csv" }));
    QCOMPARE(window.statusText(), QString());

    // c.csv was selected, at index 2; it moves up by one as a.csv leaves from above it.
    window.onSourceRowMoved(0, 3);
    QCOMPARE(fixture.sourceNames(), QStringList({ "b.csv", "c.csv", "a.csv" }));
    QCOMPARE(window.statusText(), QStringLiteral("Moved a.csv"));
    QCOMPARE(window.selectedSource(), 1);
    // The merge takes its files in list order, so the move has to reach the configuration and not
    // just the table.
    QCOMPARE(QFileInfo(window.mergeConfig().sources.constLast().path).fileName(),
             QStringLiteral("a.csv"));
}

void TestMergeSources::dropIndexFollowsTheRowHalves()
{
    MergeSourceTableWidget list;
    // A table without rows has a single gap, 0, wherever the point lies.
    QCOMPARE(list.dropIndexAt(QPoint(5, 5)), 0);
    list.setColumnCount(1);
    list.setRowCount(3);
    list.resize(200, 300);
    // The positions below are built from the real row height, as it depends on style and font.
    const int h = list.rowHeight(0);
    // The upper half of a row means the gap above it and the lower half the gap below. In row 0, y
    // = 1 gives 0 and y = h / 2 gives 1; just inside row 1, y = h + 1 gives 1 again.
    QCOMPARE(list.dropIndexAt(QPoint(5, 1)), 0);
    QCOMPARE(list.dropIndexAt(QPoint(5, h / 2)), 1);
    QCOMPARE(list.dropIndexAt(QPoint(5, h + 1)), 1);
    // The last pixel of row 2, at 3h - 1, gives gap 3, and so does the empty space below the rows.
    QCOMPARE(list.dropIndexAt(QPoint(5, 2 * h + h - 1)), 3);
    QCOMPARE(list.dropIndexAt(QPoint(5, 3 * h + 20)), 3);
}

void TestMergeSources::removingTheLastRowSelectsTheNewLast()
{
    MergeWindowFixture fixture;
    MergeFilesWindow &window = *fixture.window;
    window.addSources({ fixture.write(QStringLiteral("a.csv")), fixture.write(QStringLiteral("b.csv")),
                        fixture.write(QStringLiteral("c.csv")) });
    auto *list = window.findChild<MergeSourceTableWidget *>();
    QVERIFY(list);
    // The remove button sits in the second column of each row; row 2 is c.csv, the selected one.
    auto *remove = qobject_cast<QPushButton *>(list->cellWidget(2, 1));
    QVERIFY(remove);
    QCOMPARE(remove->toolTip(), QStringLiteral("Remove this file"));
    remove->click();
    QCOMPARE(fixture.sourceNames(), QStringList({ "a.csv", "b.csv" }));
    QCOMPARE(window.statusText(), QStringLiteral("Removed c.csv"));
    QCOMPARE(window.selectedSource(), 1);
    // The table's own selection must match the window's index, so both are checked.
    QVERIFY(list->selectionModel()->isRowSelected(1, QModelIndex()));

    // Index 0 twice, because b.csv moves up to 0 once a.csv is gone.
    window.removeSource(0);
    window.removeSource(0);
    QVERIFY(window.sourceList().isEmpty());
    QCOMPARE(window.selectedSource(), -1);
    QVERIFY(list->selectionModel()->selectedRows().isEmpty());
    QVERIFY(!fixture.button(QStringLiteral("Merge"))->isEnabled());
}

void TestMergeSources::launcherOffersEachFileOnce()
{
    QTemporaryDir files;
    const QString a = MergeFixture::writeFile(files, QStringLiteral("a.csv"), "ID\n1\n");
    const QString b = MergeFixture::writeFile(files, QStringLiteral("b.csv"), "ID\n1\n");
    const QString c = MergeFixture::writeFile(files, QStringLiteral("c.csv"), "ID\n1\n");
    const QString link = QDir(files.path()).filePath(QStringLiteral("link.csv"));
    // Makes c.csv reachable under a second name, which must not turn into a second offer.
    QVERIFY(QFile::link(c, link));
    // The three lists overlap: a.csv is in two of them, b.csv in two, and c.csv appears once
    // directly and once through the link.
    MergeWindowFixture fixture(MergeWindowFixture::csvTable(), { a, b }, { a, c }, { link, b });
    MergeFilesWindow &window = *fixture.window;
    // b.csv is now in the window, so it must not be offered although two lists contain it.
    window.addSource(b);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    window.onAddSourcesFromLauncher();
    // A QPointer turns null when the launcher is destroyed, which the last check waits for; a
    // plain pointer would dangle.
    QPointer<Launcher> launcher = window.openLauncher();
    QVERIFY(launcher);
    QStringList offered;
    for (const OptionData &option : launcher->optionData())
        offered.append(option.text + QLatin1Char('=') + option.response);
    // Responses are canonical paths with links resolved, including any in the path of the
    // temporary folder, so the expected values are resolved the same way.
    const QString canonicalA = QFileInfo(a).canonicalFilePath();
    const QString canonicalC = QFileInfo(c).canonicalFilePath();
    QCOMPARE(offered, QStringList({ "a.csv=" + canonicalA, "c.csv=" + canonicalC }));

    launcher->selectOption(canonicalC);
    QCOMPARE(fixture.sourceNames(), QStringList({ "b.csv", "c.csv" }));
    // The window lets go of the launcher at once, while the object itself may be destroyed later
    // from the event loop, so the line below keeps trying.
    QCOMPARE(window.openLauncher(), nullptr);
    QTRY_VERIFY(launcher.isNull());
}

void TestMergeSources::clickOnTheSelectedRow_data()
{
    QTest::addColumn<bool>("sourceList");
    QTest::addColumn<bool>("staysSelected");

    // Both tables get the same two clicks and differ only in what the second one does.
    QTest::newRow("the source list keeps it") << true << true;
    QTest::newRow("a deselecting table clears it") << false << false;
}

void TestMergeSources::clickOnTheSelectedRow()
{
    QFETCH(bool, sourceList);
    QFETCH(bool, staysSelected);

    // Either type is held through the base class, so the rest of the test is the same code for
    // both.
    std::unique_ptr<ClickToDeselectTableWidget> list(
        sourceList ? new MergeSourceTableWidget : new ClickToDeselectTableWidget);
    list->setColumnCount(1);
    list->setRowCount(2);
    for (int row = 0; row < 2; ++row)
        list->setItem(row, 0, new QTableWidgetItem(QString::number(row)));
    // Selecting whole, single rows makes isRowSelected a direct answer to whether the click took
    // effect.
    list->setSelectionBehavior(QAbstractItemView::SelectRows);
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    list->show();
    // The table has to be on screen before the row position is read and the clicks are sent.
    QVERIFY(QTest::qWaitForWindowExposed(list.get()));
    // The rectangle is in viewport coordinates, so the clicks go to the viewport and not to the
    // table around it.
    const QPoint centre = list->visualItemRect(list->item(1, 0)).center();
    QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, centre);
    // Confirms that the first click selected the row; otherwise a cleared selection at the end
    // would prove nothing.
    QVERIFY(list->selectionModel()->isRowSelected(1, QModelIndex()));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, centre);
    QCOMPARE(list->selectionModel()->isRowSelected(1, QModelIndex()), staysSelected);
}

QTEST_MAIN(TestMergeSources)
#include "tst_merge_sources.moc"
