#include "opsfixture.h"

#include "core/context.h"
#include "table/undo/setmodeldatacommand.h"

#include <QSignalSpy>
#include <QtTest>

// Find and replace requests on the view and the live highlighting of matches.
class TestTableViewFind : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void findNextWrapsAfterTheMainCell();
    void noMatchIsReportedOnce();
    void inSelectionKeepsTheSelection();
    void findAllGivesUserNumbering();
    void replaceAllIsOneStep();
    void largeReplaceAllIsACellOperation_data();
    void largeReplaceAllIsACellOperation();
    void replaceNextWritesOneCell();
    void highlightsFollowTheQuery();
    void onlyVisibleCellsAreTested();
    void shortTableHighlightsEveryRow();
    void replaceLineBreaks();

private:
    static FindReplaceQuery query(const QString &text, bool highlight = false)
    {
        FindReplaceQuery q;
        q.mode = 0;
        q.findText = text;
        q.replaceText = QStringLiteral("Z");
        q.highlightMatches = highlight;
        return q;
    }
    static void openFindBar(OpsFixture &f)
    {
        f.view.setContext(f.view.contextWord() | FIND_BAR_CONTEXT);
    }
    static QPoint mainCell(const OpsFixture &f)
    {
        return QPoint(f.model->mainCell.startCol, f.model->mainCell.startRow);
    }
};

void TestTableViewFind::findNextWrapsAfterTheMainCell()
{
    OpsFixture f("ia,x\nb,ia\n");
    f.select(0, 0, 0, 0);
    f.view.findNextMatch(query("ia"), true);
    QCOMPARE(mainCell(f), QPoint(0, 0));
    f.view.findNextMatch(query("ia"), false);
    QCOMPARE(mainCell(f), QPoint(1, 1));
    QCOMPARE(f.model->selection.size(), std::size_t(1));
    f.view.findNextMatch(query("ia"), false);
    QCOMPARE(mainCell(f), QPoint(0, 0));
    f.view.findPrevMatch(query("ia"), false);
    QCOMPARE(mainCell(f), QPoint(1, 1));
}

void TestTableViewFind::noMatchIsReportedOnce()
{
    OpsFixture f(OpsFixture::grid(3, 3));
    QSignalSpy spy(&f.view, &TableView::noMatchSignal);
    f.view.findNextMatch(query("nothing"), true);
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy.front().front().toString(), QStringLiteral("nothing"));
    f.view.findNextMatch(query("nothing"), false);
    f.view.findPrevMatch(query("nothing"), false);
    QCOMPARE(spy.count(), 1);
    QVERIFY(!f.model->progressDialog);
}

void TestTableViewFind::inSelectionKeepsTheSelection()
{
    OpsFixture f(OpsFixture::grid(3, 3));
    f.select(0, 0, 1, 1);
    FindReplaceQuery q = query("r1c1");
    q.inSelectedCells = true;
    f.view.findNextMatch(q, true);
    QCOMPARE(mainCell(f), QPoint(1, 1));
    QCOMPARE(f.model->selection.size(), std::size_t(1));
    QCOMPARE(f.model->selection.front().endRow, 1);
    QCOMPARE(f.model->selection.front().endCol, 1);
    QCOMPARE(f.model->selection.front().startRow, 0);
}

void TestTableViewFind::findAllGivesUserNumbering()
{
    OpsFixture f(OpsFixture::grid(3, 3));
    f.model->rowNumberOffset = 1;
    const FoundCells results = f.view.findAllMatches(query("c2"));
    QCOMPARE(results.size(), std::size_t(3));
    const Range user = f.model->getUserRange(Range(0, 2, 1));
    const Range first = results.range(0);
    QCOMPARE(first.indexType, 2);
    QCOMPARE(QPoint(first.startCol, first.startRow), QPoint(user.startCol, user.startRow));
}

void TestTableViewFind::replaceAllIsOneStep()
{
    OpsFixture f(OpsFixture::grid(10, 2));
    f.select(2, 1, 3, 1);
    f.view.replaceAllMatches(query("c0"));
    for (int r = 0; r < 10; ++r)
        QCOMPARE(f.cell(r, 0), QStringLiteral("r%1Z").arg(r));
    QCOMPARE(f.undoCount(), 1);
    f.select(0, 0, 0, 0);
    f.view.undo();
    for (int r = 0; r < 10; ++r)
        QCOMPARE(f.cell(r, 0), OpsFixture::gridText(r, 0));
    QCOMPARE(f.model->selection.front().startRow, 2);
    QCOMPARE(f.model->selection.front().endRow, 3);
}

void TestTableViewFind::largeReplaceAllIsACellOperation_data()
{
    QTest::addColumn<int>("mode");
    QTest::newRow("Edit") << int(EDIT);
    QTest::newRow("Stream Edit") << int(STREAM_EDIT);
}

// Enough replacements to be written on the worker, as a cell operation with progress: the
// cells, their undo and their redo come out as written one by one.
void TestTableViewFind::largeReplaceAllIsACellOperation()
{
    QFETCH(int, mode);
    const int rows = int(SetModelDataCommand::workerFromCells / 2) + 10;
    OpsFixture f(OpsFixture::grid(rows, 2), QSize(400, 300), FileHandlingModeType(mode));
    QCOMPARE(f.model->getDataRowCount(), rows);
    f.select(0, 0, 0, 0);
    const auto check = [&](bool replaced) {
        for (int r = 0; r < rows; r += 997) {
            for (int c = 0; c < 2; ++c) {
                const QString original = OpsFixture::gridText(r, c);
                QCOMPARE(f.cell(r, c), replaced ? QString(original).replace(u'r', u'Z') : original);
            }
        }
        QCOMPARE(f.cell(rows - 1, 1),
                 replaced ? QString(OpsFixture::gridText(rows - 1, 1)).replace(u'r', u'Z')
                          : OpsFixture::gridText(rows - 1, 1));
    };
    f.view.replaceAllMatches(query("r"));
    check(true);
    QCOMPARE(f.undoCount(), 1);
    const auto *step = dynamic_cast<const SetModelDataCommand *>(f.view.undoHistory()->command(0));
    QVERIFY(step);
    QCOMPARE(step->progressLabel, QStringLiteral("Replacing..."));
    f.view.undo();
    check(false);
    f.view.redo();
    check(true);
    QVERIFY(!f.model->progressDialog);
}

void TestTableViewFind::replaceNextWritesOneCell()
{
    OpsFixture f(OpsFixture::grid(3, 2));
    f.select(0, 0, 0, 0);
    f.view.replaceNextMatch(query("c1"), false);
    QCOMPARE(f.cell(0, 1), QStringLiteral("r0Z"));
    QCOMPARE(f.cell(1, 1), QStringLiteral("r1c1"));
    QCOMPARE(mainCell(f), QPoint(1, 0));
    QCOMPARE(f.undoCount(), 1);
}

void TestTableViewFind::highlightsFollowTheQuery()
{
    OpsFixture f(OpsFixture::grid(3, 3));
    openFindBar(f);
    f.view.setFindReplaceQuery(query("c1", true));
    QCOMPARE(f.model->findReplaceMatches.size(), std::size_t(3));
    FindReplaceQuery off = query("c1");
    f.view.setFindReplaceQuery(off);
    QVERIFY(f.model->findReplaceMatches.empty());
}

void TestTableViewFind::onlyVisibleCellsAreTested()
{
    OpsFixture f(OpsFixture::grid(1000, 3));
    QVERIFY(f.exposed);
    openFindBar(f);
    f.view.setFindReplaceQuery(query("c0", true));
    const std::size_t shown = f.model->findReplaceMatches.size();
    QVERIFY(shown > 5);
    QVERIFY(shown < 30);
    f.view.scrollTo(f.model->index(500, 0), QAbstractItemView::PositionAtTop);
    f.view.updateFindReplaceMatches();
    for (const Range &match : f.model->findReplaceMatches)
        QVERIFY(match.startRow >= 490 && match.startRow < 530);
}

void TestTableViewFind::shortTableHighlightsEveryRow()
{
    OpsFixture f("ia\nxia\nyia\n", QSize(400, 300));
    QVERIFY(f.exposed);
    openFindBar(f);
    f.view.setFindReplaceQuery(query("ia", true));
    QCOMPARE(f.model->findReplaceMatches.size(), std::size_t(3));
}

void TestTableViewFind::replaceLineBreaks()
{
    OpsFixture f(OpsFixture::grid(2, 2));
    QVERIFY(!f.view.replaceLineBreaks(true, QStringLiteral(" ")));
    QCOMPARE(f.undoCount(), 0);
    OpsFixture g("\"a\r\nb\",c\n");
    QVERIFY(g.view.replaceLineBreaks(true, QStringLiteral(" ")));
    QCOMPARE(g.cell(0, 0), QStringLiteral("a b"));
    QCOMPARE(g.undoCount(), 1);
}

QTEST_MAIN(TestTableViewFind)
#include "tst_tableview_find.moc"
