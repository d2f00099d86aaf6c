/*
 * Checks how columns and rows grow while a cell is edited and what sizes remain afterwards. The
 * tests set an edit's ranges directly on a SizingView, record the start sizes with
 * recordEditedSizes, and feed text to fitEditedCellsToText as typing would. The edit then ends
 * through refitEditedSizes for a commit or restoreEditedSizes for a discard, and both must empty
 * the recorded sizes. One test goes through a real editor and stopEditing, and the last ones
 * measure wrappedTextHeight by itself.
 */
#include "sizingfixture.h"

#include "table/view/quickedit.h"

#include <QFontMetrics>

namespace {

// An in-place edit of one cell as its start would record it.
void startCellEdit(SizingView &view, int row, int col)
{
    Range cell(row, col, 1);
    cell.hasMainCell = true;
    view.editRanges = RangeVector { cell };
    view.editMainCell = cell;
    // Has to come after the ranges are set, since they determine which columns and rows get their
    // sizes recorded.
    view.recordEditedSizes();
}

// Width of the widest line, as a column must hold the longest one and not the sum. Empty text
// gives 0.
int textWidth(const TableModel *model, const QString &text)
{
    const QFontMetrics metrics(model->tableFont);
    int width = 0;
    for (const QString &line : text.split(QLatin1Char('\n')))
        width = std::max(width, metrics.horizontalAdvance(line));
    return width;
}

} // namespace

class TestTableViewEditFit : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void columnGrowsWithTextAndNotBelowStart();
    void lineBreaksGrowRowWithoutWrap_data();
    void lineBreaksGrowRowWithoutWrap();
    void longLineWrapsWithWrapOn();
    void tallerRowKeepsItsHeight();
    void blockGrowsEveryRowAndColumn();
    void hiddenColumnNeverGrows();
    void commitRestoresOrRefits();
    void discardedEditReturnsToStartSizes();
    void stopWithoutCommitReturnsToStartSizes();
    void wrappedTextHeight_data();
    void wrappedTextHeight();
};

void TestTableViewEditFit::columnGrowsWithTextAndNotBelowStart()
{
    SizingFixture f("a,b\nc,d\n");
    QVERIFY(f.exposed);
    f.view.setColumnWidth(1, 60);
    startCellEdit(f.view, 0, 1);
    const QString text = QStringLiteral("a line much longer than sixty pixels");
    f.view.fitEditedCellsToText(text, true);
    // The column takes the text's width plus 19 pixels in total, measured with the table's own
    // font.
    QCOMPARE(f.view.columnWidth(1), textWidth(f.model, text) + 1 + 18);
    f.view.fitEditedCellsToText(QString(1000, QLatin1Char('m')), true);
    // A thousand letters would need far more, but growth stops at 800.
    QCOMPARE(f.view.columnWidth(1), 800);
    f.view.fitEditedCellsToText(QStringLiteral("a"), true);
    // Shorter text lets the column shrink again, though not below the 60 it had when the edit
    // began. The floor is the recorded width, not the width the text alone would need.
    QCOMPARE(f.view.columnWidth(1), 60);
    // Only typed text grows the column, and only with column auto-fit on.
    f.view.fitEditedCellsToText(text, false);
    QCOMPARE(f.view.columnWidth(1), 60);
    f.view.autoFitColumnWidth = false;
    f.view.fitEditedCellsToText(text, true);
    QCOMPARE(f.view.columnWidth(1), 60);
}

void TestTableViewEditFit::lineBreaksGrowRowWithoutWrap_data()
{
    QTest::addColumn<int>("breaks");
    QTest::newRow("one break") << 1;
    QTest::newRow("three breaks") << 3;
    QTest::newRow("up to the maximum") << 40;
}

void TestTableViewEditFit::lineBreaksGrowRowWithoutWrap()
{
    QFETCH(int, breaks);
    SizingFixture f("a,b\nc,d\n");
    f.view.setRowHeight(1, 24);
    startCellEdit(f.view, 1, 0);
    const QString text = QStringLiteral("x\n").repeated(breaks) + QStringLiteral("x");
    f.view.fitEditedCellsToText(text, true);
    // With a line spacing of 16, for example, one break means two lines: 2 * 16 + 8 = 40. Forty
    // breaks mean 41 lines, or 664, which is cut to 240. The start height of 24 is the lower
    // limit.
    const int needed = (breaks + 1) * QFontMetrics(f.model->tableFont).lineSpacing() + 8;
    QCOMPARE(f.view.rowHeight(1), std::min(std::max(needed, 24), 240));
    // Without a line break the text needs no height: the row is back at its start.
    f.view.fitEditedCellsToText(QStringLiteral("x"), true);
    QCOMPARE(f.view.rowHeight(1), 24);
}

void TestTableViewEditFit::longLineWrapsWithWrapOn()
{
    SizingFixture f("a,b\nc,d\n");
    // Row auto-fit turns wrapping on. Column auto-fit is off so that the long line has to wrap
    // instead of widening the column.
    f.view.autoFitRowHeight = true;
    f.view.autoFitColumnWidth = false;
    f.view.setColumnWidth(0, 100);
    startCellEdit(f.view, 0, 0);
    const QString text = QStringLiteral("many short words ").repeated(4);
    f.view.fitEditedCellsToText(text, true);
    // The text wraps within 100 - 16 = 84 pixels, less than the column's width, so measuring
    // against the full 100 could give too few lines.
    const int wrapped = TableView::wrappedTextHeight(text, f.model->tableFont, 100 - 16);
    QCOMPARE(f.view.rowHeight(0), wrapped + 8);
    QCOMPARE(f.view.columnWidth(0), 100);
}

void TestTableViewEditFit::tallerRowKeepsItsHeight()
{
    SizingFixture f("a,b\nc,d\n");
    f.view.setRowHeight(0, 200);
    startCellEdit(f.view, 0, 0);
    f.view.fitEditedCellsToText(QStringLiteral("x\ny"), true);
    // Two lines need much less than 200, and the start height is a floor for rows just as the
    // start width is for columns.
    QCOMPARE(f.view.rowHeight(0), 200);
}

void TestTableViewEditFit::blockGrowsEveryRowAndColumn()
{
    SizingFixture f("a,b,c\nd,e,f\ng,h,i\n");
    Range block(0, 0, 1, 1, 1);
    block.excludedCols = { 1 };
    f.view.editRanges = RangeVector { block };
    f.view.recordEditedSizes();
    // The excluded column 1 is recorded along with column 0, yet it must not grow: it stays at 80
    // below.
    QCOMPARE(f.view.editColWidths.keys(), (QList<int> { 0, 1 }));
    QCOMPARE(f.view.editRowHeights.keys(), (QList<int> { 0, 1 }));
    const QString text = QStringLiteral("a text wider than eighty\nsecond line");
    f.view.fitEditedCellsToText(text, true);
    const int grown = textWidth(f.model, text) + 19;
    QCOMPARE(f.view.columnWidth(0), grown);
    QCOMPARE(f.view.columnWidth(1), 80);
    QCOMPARE(f.view.columnWidth(2), 80);
    QVERIFY(f.view.rowHeight(0) > 24);
    // The same text goes into every edited cell, so both edited rows reach the same height, while
    // row 2 lies outside the block and keeps its 24.
    QCOMPARE(f.view.rowHeight(1), f.view.rowHeight(0));
    QCOMPARE(f.view.rowHeight(2), 24);
}

void TestTableViewEditFit::hiddenColumnNeverGrows()
{
    SizingFixture f("a,b,c\nd,e,f\n");
    f.view.setColumnHidden(1, true);
    // A row range spans columns 0 to 2, so the hidden column 1 lies inside it and has to be
    // skipped when the others grow.
    Range row(0, 0, 2, RangeType::Row, 1);
    f.view.editRanges = RangeVector { row };
    f.view.recordEditedSizes();
    f.view.fitEditedCellsToText(QStringLiteral("a text wider than eighty pixels"), true);
    QCOMPARE(f.view.columnWidth(1), 0);
    QVERIFY(f.view.columnWidth(0) > 80);
}

void TestTableViewEditFit::commitRestoresOrRefits()
{
    SizingFixture f("a,b\nc,d\n");
    f.view.setColumnWidth(1, 60);
    startCellEdit(f.view, 0, 1);
    f.view.fitEditedCellsToText(QStringLiteral("a line much longer than sixty pixels"), true);
    // Switched off between the growth and the commit. Without auto-fit there is nothing to fit to,
    // so the column returns to its recorded 60.
    f.view.autoFitColumnWidth = false;
    f.view.refitEditedSizes();
    QCOMPARE(f.view.columnWidth(1), 60);
    QVERIFY(f.view.editColWidths.isEmpty());
    QVERIFY(f.view.editRowHeights.isEmpty());

    // With auto-fit on, the column is fitted to what the table holds now.
    f.view.autoFitColumnWidth = true;
    f.model->setData(f.model->index(0, 1), QStringLiteral("a committed text, quite long"));
    startCellEdit(f.view, 0, 1);
    // The typed text differs from the stored one on purpose. The final width must come from the
    // model's text, which keeps it below the 800 that these letters reach.
    f.view.fitEditedCellsToText(QString(300, QLatin1Char('m')), true);
    f.view.refitEditedSizes();
    QCOMPARE(f.view.columnWidth(1), f.view.computeAutoFitColumnWidth(1, 50, 0));
    QVERIFY(f.view.columnWidth(1) > 60);
    QVERIFY(f.view.columnWidth(1) < 800);
}

void TestTableViewEditFit::discardedEditReturnsToStartSizes()
{
    SizingFixture f("a,b\nc,d\n");
    f.view.setColumnWidth(0, 70);
    f.view.setRowHeight(1, 30);
    startCellEdit(f.view, 1, 0);
    f.view.fitEditedCellsToText(QStringLiteral("first line, wider than seventy\nsecond\nthird"),
                                true);
    QVERIFY(f.view.columnWidth(0) > 70);
    QVERIFY(f.view.rowHeight(1) > 30);
    // No re-fit, even with auto-fit on: the edit never happened.
    f.view.restoreEditedSizes();
    QCOMPARE(f.view.columnWidth(0), 70);
    QCOMPARE(f.view.rowHeight(1), 30);
    QVERIFY(f.view.editColWidths.isEmpty());
    QVERIFY(f.view.editRowHeights.isEmpty());
}

void TestTableViewEditFit::stopWithoutCommitReturnsToStartSizes()
{
    SizingFixture f("a,b\nc,d\n");
    QVERIFY(f.exposed);
    f.view.setColumnWidth(0, 70);
    f.view.setRowHeight(1, 30);
    f.view.moveSelection(1, 0);
    QTest::keyClick(&f.view, Qt::Key_X, Qt::NoModifier);
    QuickEdit *editor = f.view.cellEditorWidget();
    QVERIFY(editor);
    // Nothing here calls the fitting directly. The sizes checked next change because the editor
    // reports its new text to the view.
    editor->setPlainText(QStringLiteral("first line, wider than seventy\nsecond\nthird"));
    QVERIFY(f.view.columnWidth(0) > 70);
    QVERIFY(f.view.rowHeight(1) > 30);

    f.view.stopEditing(false);
    QVERIFY(!f.view.isEditing());
    // The edit was dropped, so the model still holds the "c" it was loaded with, besides the sizes
    // being back.
    QCOMPARE(f.model->data(f.model->index(1, 0), Qt::EditRole).toString(), QStringLiteral("c"));
    QCOMPARE(f.view.columnWidth(0), 70);
    QCOMPARE(f.view.rowHeight(1), 30);
    QVERIFY(f.view.editColWidths.isEmpty());
    QVERIFY(f.view.editRowHeights.isEmpty());
}

void TestTableViewEditFit::wrappedTextHeight_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("lineWidth");
    QTest::addColumn<int>("lines");
    // Empty text takes no height at all, whereas an empty line within other text counts in full:
    // two breaks and then "abc" make three lines.
    QTest::newRow("empty text") << QString() << 100 << 0;
    QTest::newRow("one short line") << QStringLiteral("abc") << 500 << 1;
    QTest::newRow("empty lines count") << QStringLiteral("\n\nabc") << 500 << 3;
    QTest::newRow("trailing break") << QStringLiteral("abc\n") << 500 << 2;
    // -1: the width of one word.
    QTest::newRow("words wrap") << QStringLiteral("aaa bbb ccc") << -1 << 3;
    // One pixel holds no character, so each of the four letters gets a line of its own instead of
    // the word running over the edge.
    QTest::newRow("a word wider than the width breaks anywhere")
        << QStringLiteral("abcd") << 1 << 4;
}

void TestTableViewEditFit::wrappedTextHeight()
{
    QFETCH(QString, text);
    QFETCH(int, lineWidth);
    QFETCH(int, lines);
    QFont font;
    font.setPixelSize(13);
    // The width depends on the font, so it is worked out here. It holds one word but not two, so
    // three words give three lines.
    if (lineWidth < 0)
        lineWidth = QFontMetrics(font).horizontalAdvance(QStringLiteral("aaa")) + 2;
    // The result is bare text height. The row tests above add their 8 pixels on top of it.
    QCOMPARE(TableView::wrappedTextHeight(text, font, lineWidth),
             lines * QFontMetrics(font).lineSpacing());
}

QTEST_MAIN(TestTableViewEditFit)
#include "tst_tableview_editfit.moc"
