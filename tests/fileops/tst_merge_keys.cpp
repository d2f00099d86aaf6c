/*
 * Drives a merge window through its widgets and checks the list of key columns against the
 * configuration the window reports. Each test builds its own fixture, adds small CSV files as
 * sources, then reads the window through KeyList, which turns table cells, check boxes and
 * highlight flags into plain lists that can be compared. Actions start in the list, the source
 * table, the preview or the Clear All button, and the checks look at what changed elsewhere.
 * Sources have to be added before a row is looked up by name.
 */
#include "fileops/clicktodeselecttablewidget.h"
#include "fileops/mergesourcetablewidget.h"
#include "fileops/mergewindowfixture.h"
#include "table/model/tablemodel.h"
#include "table/view/tableview.h"

#include <QCheckBox>
#include <QPushButton>
#include <QtTest>

// The key-column list: every column name once with the sources that have it, the check marks
// that become the merge's keys, and the highlights tying the list, the sources and the preview.
class TestMergeKeys : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void namesAcrossSources_data();
    void namesAcrossSources();
    void checkedKeyFollowsTheSources();
    void selectedSourceFlagsItsColumns();
    void clickedNameFlagsItsSources();
    void previewClicksReachTheList();
    void clearAllWithNothingChecked();
};

namespace {

// Holds pointers into the window and reads the tables afresh on each call, so one instance stays
// usable while sources are added and removed. It owns nothing and must not outlive the window.
struct KeyList
{
    MergeFilesWindow &window;
    ClickToDeselectTableWidget *list = nullptr;
    MergeSourceTableWidget *sources = nullptr;

    explicit KeyList(MergeFilesWindow &window) : window(window)
    {
        list = window.findChild<ClickToDeselectTableWidget *>(QStringLiteral("keyColumnList"));
        // Found by type alone, so the first such table in the window is taken. findChild gives
        // null when there is no match.
        sources = window.findChild<MergeSourceTableWidget *>();
    }

    // "name count" per row, a "*" after a checked row's name.
    QStringList rows() const
    {
        QStringList texts;
        for (int row = 0; row < list->rowCount(); ++row) {
            QString text = list->item(row, 1)->text();
            if (box(row)->isChecked())
                text += QLatin1Char('*');
            texts.append(text + QLatin1Char(' ') + list->item(row, 2)->text());
        }
        return texts;
    }
    // Column 0 carries a cell widget instead of item text. The cast gives null for a row without a
    // check box, including the -1 that rowOf returns for an unknown name.
    QCheckBox *box(int row) const { return qobject_cast<QCheckBox *>(list->cellWidget(row, 0)); }
    int rowOf(const QString &name) const
    {
        for (int row = 0; row < list->rowCount(); ++row) {
            if (list->item(row, 1)->text() == name)
                return row;
        }
        return -1;
    }
    // The highlight is a boolean under Qt::UserRole on the name item, separate from the selection.
    // Names come back in list order.
    QStringList flaggedNames() const
    {
        QStringList names;
        for (int row = 0; row < list->rowCount(); ++row) {
            if (list->item(row, 1)->data(Qt::UserRole).toBool())
                names.append(list->item(row, 1)->text());
        }
        return names;
    }
    QList<int> flaggedSources() const
    {
        QList<int> flagged;
        for (int row = 0; row < sources->rowCount(); ++row) {
            if (sources->item(row, 0)->data(Qt::UserRole).toBool())
                flagged.append(row);
        }
        return flagged;
    }
    void click(int row) const
    {
        // visualItemRect is in viewport coordinates, which is why the click goes to the viewport
        // and not to the list itself.
        const QPoint centre = list->visualItemRect(list->item(row, 1)).center();
        QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, centre);
    }
};

} // namespace

void TestMergeKeys::namesAcrossSources_data()
{
    QTest::addColumn<QByteArray>("first");
    QTest::addColumn<QByteArray>("second");
    QTest::addColumn<QStringList>("rows");

    // "id" matches "ID" and " name " matches "Name", giving 2/2 for both in the first file's
    // spelling. City is in the second file alone, so 1/2, and it comes first although it is the
    // last header read.
    QTest::newRow("trimmed, case-folded, first form shown")
        << QByteArray("ID,Name\n1,x\n") << QByteArray("id, name ,City\n1,x,y\n")
        << QStringList({ "City 1/2", "ID 2/2", "Name 2/2" });
    // The count is of sources, not of headers: ID occurs three times here but in two files, so
    // 2/2.
    QTest::newRow("a doubled header counts once")
        << QByteArray("ID,ID,Name\n1,1,x\n") << QByteArray("ID\n1\n")
        << QStringList({ "ID 2/2", "Name 1/2" });
    // The second header is a single space, which trims to nothing and gets no row.
    QTest::newRow("a blank name is left out")
        << QByteArray("ID, \n1,x\n") << QByteArray("ID\n1\n") << QStringList({ "ID 2/2" });
}

void TestMergeKeys::namesAcrossSources()
{
    QFETCH(QByteArray, first);
    QFETCH(QByteArray, second);
    QFETCH(QStringList, rows);

    MergeWindowFixture fixture;
    fixture.window->addSources({ fixture.write(QStringLiteral("a.csv"), first),
                                 fixture.write(QStringLiteral("b.csv"), second) });
    KeyList keys(*fixture.window);
    QVERIFY(keys.list);
    QCOMPARE(keys.rows(), rows);
}

void TestMergeKeys::checkedKeyFollowsTheSources()
{
    MergeWindowFixture fixture;
    MergeFilesWindow &window = *fixture.window;
    window.addSources({ fixture.write(QStringLiteral("a.csv"), "ID,Name\n1,x\n"),
                        fixture.write(QStringLiteral("b.csv"), "ID,City\n1,y\n") });
    KeyList keys(window);
    keys.box(keys.rowOf(QStringLiteral("ID")))->setChecked(true);
    QCOMPARE(window.mergeConfig().keyColumns, QStringList({ "ID" }));

    // The third file has Name but not ID. The totals go to 3, ID stays at 2, and its check mark
    // has to survive the update of the list.
    window.addSource(fixture.write(QStringLiteral("c.csv"), "Name\nx\n"));
    QCOMPARE(keys.rows(), QStringList({ "City 1/3", "ID* 2/3", "Name 2/3" }));
    QCOMPARE(window.mergeConfig().keyColumns, QStringList({ "ID" }));

    // Index 0 twice removes a.csv and then b.csv, which has moved up. Only c.csv is left, so no
    // source has ID any more and the key goes with its row.
    window.removeSource(0);
    window.removeSource(0);
    QCOMPARE(keys.rows(), QStringList({ "Name 1/1" }));
    QVERIFY(window.mergeConfig().keyColumns.isEmpty());
}

void TestMergeKeys::selectedSourceFlagsItsColumns()
{
    MergeWindowFixture fixture;
    MergeFilesWindow &window = *fixture.window;
    window.addSources({ fixture.write(QStringLiteral("a.csv"), "ID,Name\n1,x\n"),
                        fixture.write(QStringLiteral("b.csv"), "id,City\n1,y\n") });
    KeyList keys(window);
    keys.sources->selectRow(0);
    QCOMPARE(keys.flaggedNames(), QStringList({ "ID", "Name" }));
    keys.sources->selectRow(1);
    // The second file spells it "id", yet the flagged row is the shared one shown as "ID".
    QCOMPARE(keys.flaggedNames(), QStringList({ "City", "ID" }));
    keys.sources->clearSelection();
    QVERIFY(keys.flaggedNames().isEmpty());
}

void TestMergeKeys::clickedNameFlagsItsSources()
{
    MergeWindowFixture fixture;
    MergeFilesWindow &window = *fixture.window;
    window.addSources({ fixture.write(QStringLiteral("a.csv"), "ID,Name\n1,x\n"),
                        fixture.write(QStringLiteral("b.csv"), "ID,City\n1,y\n"),
                        fixture.write(QStringLiteral("c.csv"), "name\nx\n") });
    // The simulated click needs a laid-out, exposed window, since its position comes from the
    // row's rectangle.
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    KeyList keys(window);
    const int name = keys.rowOf(QStringLiteral("Name"));
    keys.click(name);
    // Source 2 is flagged through its lower-case "name", while source 1 has no such column.
    QCOMPARE(keys.flaggedSources(), QList<int>({ 0, 2 }));
    QVERIFY(keys.list->selectionModel()->isRowSelected(name, QModelIndex()));
    // A second click on the selected row clears both the selection and the source flags.
    keys.click(name);
    QVERIFY(keys.flaggedSources().isEmpty());
    QVERIFY(keys.list->selectionModel()->selectedRows().isEmpty());
}

void TestMergeKeys::previewClicksReachTheList()
{
    MergeWindowFixture fixture;
    MergeFilesWindow &window = *fixture.window;
    window.addSources({ fixture.write(QStringLiteral("a.csv"), "ID,Name\n1,x\n"),
                        fixture.write(QStringLiteral("b.csv"), "ID,Name\n1,y\n") });
    KeyList keys(window);
    auto *preview = window.findChild<TableView *>(QStringLiteral("sourcePreviewView"));
    QVERIFY(preview);
    // Column 1 is Name in both files.
    const QModelIndex cell = preview->model()->index(1, 1);

    // Emitting the view's signal directly needs no shown window or mouse position. A double click
    // toggles the check mark, so the repeat below takes it off again.
    Q_EMIT preview->doubleClicked(cell);
    QVERIFY(keys.box(keys.rowOf(QStringLiteral("Name")))->isChecked());
    QCOMPARE(window.mergeConfig().keyColumns, QStringList({ "Name" }));
    Q_EMIT preview->doubleClicked(cell);
    QVERIFY(!keys.box(keys.rowOf(QStringLiteral("Name")))->isChecked());

    // A single click selects the name in the list and highlights that one column in the preview.
    Q_EMIT preview->clicked(cell);
    QVERIFY(keys.list->selectionModel()->isRowSelected(keys.rowOf(QStringLiteral("Name")),
                                                       QModelIndex()));
    QCOMPARE(preview->highlightedRanges().size(), std::size_t(1));
    const Range &range = preview->highlightedRanges().front();
    QCOMPARE(range.type, RangeType::Column);
    QCOMPARE(range.startCol, 1);
}

void TestMergeKeys::clearAllWithNothingChecked()
{
    MergeWindowFixture fixture;
    MergeFilesWindow &window = *fixture.window;
    window.addSources({ fixture.write(QStringLiteral("a.csv"), "ID,Name\n1,x\n"),
                        fixture.write(QStringLiteral("b.csv"), "ID,Name\n1,y\n") });
    KeyList keys(window);
    QPushButton *clear = fixture.button(QStringLiteral("Clear All"));
    QVERIFY(clear);
    // Compared as a difference, because adding the sources may already have caused refreshes.
    // Clearing an empty choice must still refresh exactly once.
    const int before = window.outputPreviewRefreshCount();
    clear->click();
    QCOMPARE(window.outputPreviewRefreshCount(), before + 1);
    QVERIFY(window.mergeConfig().keyColumns.isEmpty());

    keys.box(keys.rowOf(QStringLiteral("ID")))->setChecked(true);
    clear->click();
    QVERIFY(!keys.box(keys.rowOf(QStringLiteral("ID")))->isChecked());
    QVERIFY(window.mergeConfig().keyColumns.isEmpty());
}

QTEST_MAIN(TestMergeKeys)
#include "tst_merge_keys.moc"
