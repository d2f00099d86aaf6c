/*
 * Runs find, replace and match highlighting on the view and checks the main cell, the selection,
 * cell texts, undo steps and signals. A test builds a FindReplaceQuery with the query helper,
 * hands it to a view call and reads the outcome from the model. The highlighting tests switch the
 * find bar context on before they set the query, and they read the matches from the model's
 * findReplaceMatches. Replace all is followed furthest: through undo and redo, in both file modes,
 * down to the saved bytes.
 */
#include "opsfixture.h"

#include "core/context.h"
#include "table/undo/setmodeldatacommand.h"

#include <QFile>
#include <QSignalSpy>
#include <QtTest>

#include <utility>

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
    void replaceAllUndoRedoUndo_data();
    void replaceAllUndoRedoUndo();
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
        // All queries carry the replacement Z, which does not occur in the grid texts, so a
        // replaced cell is easy to tell; searches that replace nothing leave it unused.
        q.replaceText = QStringLiteral("Z");
        q.highlightMatches = highlight;
        return q;
    }
    static void openFindBar(OpsFixture &f)
    {
        // The bit is added to the current context word, so flags that are already set stay set.
        f.view.setContext(f.view.contextWord() | FIND_BAR_CONTEXT);
    }
    static QPoint mainCell(const OpsFixture &f)
    {
        // x is the column and y the row: QPoint(1, 0) means row 0, column 1.
        return QPoint(f.model->mainCell.startCol, f.model->mainCell.startRow);
    }
};

void TestTableViewFind::findNextWrapsAfterTheMainCell()
{
    OpsFixture f("ia,x\nb,ia\n");
    f.select(0, 0, 0, 0);
    // With true the match in the selected cell itself counts. With false the search goes on from
    // there: (0, 0) leads to row 1, column 1, the next search wraps to the top, and the previous
    // match from the top wraps to the end.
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
    // Repeating a search that has already failed stays silent in both directions, so the count
    // remains 1.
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
    // Within selected cells the main cell moves to the match while the 2 x 2 block stays selected;
    // otherwise a following search would have a smaller area to look in.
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
    // Results carry index type 2. The expected range is made by the model from row 0, column 2 of
    // type 1, so the row offset set above is not worked out a second time here.
    const Range user = f.model->getUserRange(Range(0, 2, 1));
    const Range first = results.range(0);
    QCOMPARE(first.indexType, 2);
    QCOMPARE(QPoint(first.startCol, first.startRow), QPoint(user.startCol, user.startRow));
}

void TestTableViewFind::replaceAllIsOneStep()
{
    OpsFixture f(OpsFixture::grid(10, 2));
    // This selection does not limit the replacement, which changes all of column 0. It is there
    // for the undo: the selection is moved to the top cell before undoing, so finding rows 2 to 3
    // again shows that the undo restored it.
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

void TestTableViewFind::replaceAllUndoRedoUndo_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("rows");
    QTest::addColumn<bool>("regex");
    // Two columns: from this many rows on every cell matching is enough replacements to be
    // written on the worker, prepared there before the command is built.
    const int large = int(SetModelDataCommand::workerFromCells / 2) + 10;
    // Two modes, two sizes and two kinds of search give eight rows, with names such as "Edit,
    // small, regex".
    for (const auto &[mode, modeName] :
         { std::pair { EDIT, "Edit" }, std::pair { STREAM_EDIT, "Stream Edit" } }) {
        for (const auto &[rows, size] : { std::pair { 20, "small" }, std::pair { large, "large" } }) {
            for (const bool regex : { false, true }) {
                QTest::addRow("%s, %s, %s", modeName, size, regex ? "regex" : "plain")
                    << int(mode) << rows << regex;
            }
        }
    }
}

// Every cell replaced, then undo, redo and undo again: each step leaves every cell, the undo
// index and the modified mark as a user expects, and the saved bytes are the loaded ones
// after the full undo and the replaced ones after a redo.
void TestTableViewFind::replaceAllUndoRedoUndo()
{
    QFETCH(int, mode);
    QFETCH(int, rows);
    QFETCH(bool, regex);
    // Loading with CRLF makes the byte comparison at the end cover the line endings too: a save
    // that wrote bare line feeds would differ.
    const QByteArray loaded = OpsFixture::grid(rows, 2).replace("\n", "\r\n");
    OpsFixture f(loaded, QSize(400, 300), FileHandlingModeType(mode));
    QCOMPARE(f.model->getDataRowCount(), rows);
    f.select(0, 0, 0, 0);
    FindReplaceQuery q = query(regex ? QStringLiteral("c\\d$") : QStringLiteral("r"));
    q.regex = regex;
    // For cell r5c1 the regex takes the c and the digit at the end and gives r5Z, so both columns
    // read the same; the plain search for r gives Z5c1.
    const auto replacedText = [regex](int r, int c) {
        const QString original = OpsFixture::gridText(r, c);
        return regex ? QStringLiteral("r%1Z").arg(r) : QString(original).replace(u'r', u'Z');
    };
    QByteArray replaced;
    for (int r = 0; r < rows; ++r)
        replaced += (replacedText(r, 0) + u',' + replacedText(r, 1) + QStringLiteral("\r\n")).toUtf8();
    // QFAIL and QVERIFY2 return from the lambda, not from the test: the run is marked as failed,
    // but the steps after it are still carried out. The step name in the message tells which stage
    // it was.
    const auto check = [&](bool isReplaced, const char *step) {
        const QByteArray at(step);
        for (int r = 0; r < rows; ++r) {
            for (int c = 0; c < 2; ++c) {
                const QString wanted = isReplaced ? replacedText(r, c) : OpsFixture::gridText(r, c);
                if (f.cell(r, c) != wanted) {
                    const QByteArray message = at + ": cell " + QByteArray::number(r) + ","
                        + QByteArray::number(c) + " reads " + f.cell(r, c).toUtf8() + ", not "
                        + wanted.toUtf8();
                    QFAIL(message.constData());
                }
            }
        }
        QVERIFY2(f.model->getDataRowCount() == rows, at);
        QVERIFY2(f.model->getDataColCount() == 2, at);
        QVERIFY2(f.view.undoHistory()->index() == (isReplaced ? 1 : 0), at);
        QVERIFY2(f.view.isUndoStackClean() == !isReplaced, at);
        QVERIFY2(!f.model->progressDialog, at);
    };
    // On failure a marker text comes back in place of the bytes; it equals neither expected
    // content, so the comparison reports it.
    const auto saved = [&](const QString &name) {
        const QString path = f.dir.filePath(name);
        if (!f.model->save(path, false, false))
            return QByteArray("(not saved)");
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(not read)");
    };

    f.view.replaceAllMatches(q);
    check(true, "replace all");
    QCOMPARE(f.undoCount(), 1);
    // The cast fails if replace all pushed some other kind of command, which has no progress label
    // to look at.
    const auto *step = dynamic_cast<const SetModelDataCommand *>(f.view.undoHistory()->command(0));
    QVERIFY(step);
    // The label tells the two paths apart: it is set once the replaced cells, two per row, reach
    // the worker threshold, and empty below it.
    QCOMPARE(step->progressLabel,
             rows * 2 >= SetModelDataCommand::workerFromCells ? QStringLiteral("Replacing...")
                                                              : QString());
    f.view.undo();
    check(false, "undo");
    f.view.redo();
    check(true, "redo");
    f.view.undo();
    check(false, "undo again");
    QCOMPARE(saved(QStringLiteral("undone.csv")), loaded);
    // This redo comes after a save, so it also shows that saving keeps the redo steps.
    f.view.redo();
    QCOMPARE(saved(QStringLiteral("redone.csv")), replaced);
}

void TestTableViewFind::replaceNextWritesOneCell()
{
    OpsFixture f(OpsFixture::grid(3, 2));
    f.select(0, 0, 0, 0);
    // The search starts after the selected cell, so r0c1 is the first match. The main cell ends on
    // the cell just written, not on the next match in row 1.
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
    // The text is the same but highlighting is off, so the matches of the earlier query have to be
    // dropped.
    f.view.setFindReplaceQuery(off);
    QVERIFY(f.model->findReplaceMatches.empty());
}

void TestTableViewFind::onlyVisibleCellsAreTested()
{
    OpsFixture f(OpsFixture::grid(1000, 3));
    QVERIFY(f.exposed);
    openFindBar(f);
    // Each of the 1,000 rows has a match in column 0, so the number of matches equals the number
    // of rows tested, and fewer than 30 means that the rows out of sight were skipped.
    f.view.setFindReplaceQuery(query("c0", true));
    const std::size_t shown = f.model->findReplaceMatches.size();
    QVERIFY(shown > 5);
    QVERIFY(shown < 30);
    f.view.scrollTo(f.model->index(500, 0), QAbstractItemView::PositionAtTop);
    // The explicit update recomputes the matches for the scrolled position right away; the bounds
    // allow some rows around row 500.
    f.view.updateFindReplaceMatches();
    for (const Range &match : f.model->findReplaceMatches)
        QVERIFY(match.startRow >= 490 && match.startRow < 530);
}

void TestTableViewFind::shortTableHighlightsEveryRow()
{
    OpsFixture f("ia\nxia\nyia\n", QSize(400, 300));
    QVERIFY(f.exposed);
    openFindBar(f);
    // Three rows do not fill the view, so there is no row at its bottom edge to end the tested
    // span; the last row must still be included.
    f.view.setFindReplaceQuery(query("ia", true));
    QCOMPARE(f.model->findReplaceMatches.size(), std::size_t(3));
}

void TestTableViewFind::replaceLineBreaks()
{
    OpsFixture f(OpsFixture::grid(2, 2));
    // Without a line break in the table the call returns false and adds no undo step.
    QVERIFY(!f.view.replaceLineBreaks(true, QStringLiteral(" ")));
    QCOMPARE(f.undoCount(), 0);
    OpsFixture g("\"a\r\nb\",c\n");
    // The CRLF inside the quoted cell counts as one break and becomes one space, not two.
    QVERIFY(g.view.replaceLineBreaks(true, QStringLiteral(" ")));
    QCOMPARE(g.cell(0, 0), QStringLiteral("a b"));
    QCOMPARE(g.undoCount(), 1);
}

QTEST_MAIN(TestTableViewFind)
#include "tst_tableview_find.moc"
