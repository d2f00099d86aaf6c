/*
 * Checks a TableModel as a Qt item model: its starting state, how many rows and columns it shows,
 * which insert, remove or reset signals a resize sends, and what loading, editing, clearing and
 * preview mode do to it. Each test builds its own model and sets fields directly when no reaction
 * is wanted yet. A setter, loadFile or enforceTableSize then works out the displayed size from
 * data, buffers, minimum sizes and selection. Signal spies are attached after any set-up they
 * should not count. Some tests with small tables also let a model tester watch for broken signal
 * order.
 */
#include "core/tablesizelimit.h"
#include "support/tabledatafixture.h"
#include "table/model/tablemodel.h"

#include <QAbstractItemModelTester>
#include <QLocale>
#include <QSignalSpy>
#include <QtTest>

#include <climits>
#include <memory>

// Attaches the item-model tester to models small enough for it to walk.
static std::unique_ptr<QAbstractItemModelTester> testModel(TableModel &model)
{
    // The checks last only as long as the returned object, so callers keep it in a local declared
    // after the model, which also destroys it first. In QtTest mode a broken model rule becomes a
    // failure of the running test.
    return std::make_unique<QAbstractItemModelTester>(
        &model, QAbstractItemModelTester::FailureReportingMode::QtTest);
}

class TestTableModelObject : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void encodingRefusalNamesTheCellAsTheGridDoes_data();
    void encodingRefusalNamesTheCellAsTheGridDoes();
    // Runs once before the other tests, so that texts depending on number format do not change
    // with the machine's locale.
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }

    void defaults();
    void countsOfValidParentAreZero();
    void indexCarriesHashOfRowAndColumn();
    void growFromEmpty_data();
    void growFromEmpty();
    void shrinkingNeverResets();
    void readOnlyIgnoresSelection();
    void buffersAndMinimumSizes();
    void selectionExtendsDisplay_data();
    void selectionExtendsDisplay();
    void mainCellFollowsShrink_data();
    void mainCellFollowsShrink();
    void headerCounts_data();
    void headerCounts();
    void fileName();
    void setDataWritesAndRefusesInPreview();
    void setExtensionReportsChange();
    void clearEmptiesModelAndDocument();
    void previewModeResetsSelection();
    void requestsEmitParameterSignals();
};

void TestTableModelObject::defaults()
{
    TableModel model(true);
    QCOMPARE(model.rowCount(), 0);
    QCOMPARE(model.columnCount(), 0);
    QCOMPARE(model.extension, QStringLiteral("csv"));
    QCOMPARE(model.openDelimiter, QStringLiteral(","));
    QCOMPARE(model.maxExactNumberLength, 16);
    QVERIFY(model.numberPattern.isValid());
    QVERIFY(model.reapplyOnCancel);
    QVERIFY(model.highlightHeaderRows && model.highlightHeaderCols);
    QCOMPARE(int(model.rowSortIndicator.order), 2);
    QCOMPARE(int(model.rowSortIndicator.axis), 3);
    QCOMPARE(model.rowSortIndicator.index, -1);
    QCOMPARE(model.findReplaceQuery.mode, 3);
    QCOMPARE(model.pendingSelectionAnchor.startRow, -1);
    QCOMPARE(model.lastSelectionStepDirection, 4);
    // tableData points at the model's own mutex and wait condition, so both sides use the same
    // pair; with separate objects a wake-up from one would never reach the other.
    QVERIFY(model.tableData.loadMutex == &model.loadMutex);
    QVERIFY(model.tableData.loadWaitCondition == &model.loadWaitCondition);
    QVERIFY(model.worker);
    QVERIFY(model.workerThread.isRunning());
    QVERIFY(model.createdForView);
    QVERIFY(QMetaType::fromName("CopyMimeDataPayload*").isValid());
    QVERIFY(QMetaType::fromName("StatusBarStatsParams").isValid());
    QVERIFY(QMetaType::fromName("std::vector<int>*").isValid());
}

void TestTableModelObject::countsOfValidParentAreZero()
{
    TableModel model(true);
    model.setMinNumRows(5);
    model.setMinNumCols(3);
    QCOMPARE(model.rowCount(), 5);
    QCOMPARE(model.columnCount(), 3);
    const QModelIndex cell = model.index(1, 1);
    QVERIFY(cell.isValid());
    QCOMPARE(model.rowCount(cell), 0);
    QCOMPARE(model.columnCount(cell), 0);
    // The 34 is Qt::ItemIsEditable (2) plus Qt::ItemIsEnabled (32). ItemIsSelectable (1) is left
    // out, and the selection lives in the model's own range list.
    QCOMPARE(int(model.flags(cell)), 34);
    QCOMPARE(int(model.flags(QModelIndex())), 0);
}

void TestTableModelObject::indexCarriesHashOfRowAndColumn()
{
    TableModel model(true);
    // No range check: the view stays inside the counts, and the index is made anyway.
    const QModelIndex far = model.index(7, 9);
    QCOMPARE(far.row(), 7);
    QCOMPARE(far.column(), 9);
    QCOMPARE(far.internalId(), quintptr(qHashMulti(0, 7, 9)));
}

void TestTableModelObject::growFromEmpty_data()
{
    QTest::addColumn<int>("rows");
    QTest::addColumn<int>("resets");
    QTest::addColumn<int>("insertions");

    // A reset is used at 10,000,000 rows; one row fewer still takes the insert path, so these two
    // cases pin the limit from both sides.
    QTest::newRow("10,000,000 rows reset the model") << 10000000 << 1 << 0;
    QTest::newRow("9,999,999 rows are inserted") << 9999999 << 0 << 1;
    QTest::newRow("a few rows are inserted") << 4 << 0 << 1;
}

void TestTableModelObject::growFromEmpty()
{
    QFETCH(int, rows);
    QFETCH(int, resets);
    QFETCH(int, insertions);

    TableModel model(true);
    QSignalSpy reset(&model, &QAbstractItemModel::modelReset);
    QSignalSpy inserted(&model, &QAbstractItemModel::rowsInserted);
    // Written to the field, which resizes nothing. The setMinNumRows call then applies both
    // minimums in one step, so exactly one reset or one insertion is counted.
    model.minNumCols = 2;
    model.setMinNumRows(rows);
    QCOMPARE(model.rowCount(), rows);
    QCOMPARE(model.columnCount(), 2);
    QCOMPARE(reset.count(), resets);
    QCOMPARE(inserted.count(), insertions);
    QVERIFY(!model.sizeOnlyResize);
}

void TestTableModelObject::shrinkingNeverResets()
{
    TableModel model(true);
    // Growing from empty past the limit resets the model, so the spies are attached afterwards and
    // see only the shrink from 12,000,000 to 3.
    model.setMinNumRows(12000000);
    QSignalSpy reset(&model, &QAbstractItemModel::modelReset);
    QSignalSpy removed(&model, &QAbstractItemModel::rowsRemoved);
    model.setMinNumRows(3);
    QCOMPARE(model.rowCount(), 3);
    QCOMPARE(reset.count(), 0);
    QCOMPARE(removed.count(), 1);

    // Growing a model that is not empty inserts, whatever the size.
    QSignalSpy inserted(&model, &QAbstractItemModel::rowsInserted);
    model.setMinNumRows(11000000);
    QCOMPARE(reset.count(), 0);
    QCOMPARE(inserted.count(), 1);
}

void TestTableModelObject::readOnlyIgnoresSelection()
{
    TableDataFixture files;
    const QString path
        = files.write(QStringLiteral("hundred.csv"), TableDataFixture::gridCsv(100, 3));
    TableModel model(true);
    auto tester = testModel(model);
    // The buffer, the minimum and a selection at row 500 would each make the table larger than the
    // file's 100 rows. They are set before the load so that READ_ONLY has something to ignore.
    model.numBufferRows = 5;
    model.minNumRows = 300;
    model.replaceSelection({ Range(500, 1, 1) });
    model.loadFile(path, false, READ_ONLY, QStringLiteral(","), QStringLiteral(","), UTF8, RFC_4180,
                   INT_MAX);
    QCOMPARE(model.rowCount(), 100);
    QCOMPARE(model.columnCount(), 3);

    model.fileHandlingMode = EDIT;
    model.enforceTableSize();
    // In EDIT mode the selected row 500 needs 501 rows, and the 5 buffer rows come after it. That
    // exceeds both the data plus buffer (105) and the minimum of 300.
    QCOMPARE(model.rowCount(), 501 + 5);
}

void TestTableModelObject::buffersAndMinimumSizes()
{
    TableDataFixture files;
    const QString path = files.write(QStringLiteral("small.csv"), TableDataFixture::gridCsv(3, 2));
    TableModel model(true);
    auto tester = testModel(model);
    model.loadFile(path, false, EDIT, QStringLiteral(","), QStringLiteral(","), UTF8, RFC_4180,
                   INT_MAX);
    QCOMPARE(model.rowCount(), 3);
    QCOMPARE(model.columnCount(), 2);
    // Data and buffer add up, 3 + 2 = 5 rows and 2 + 1 = 3 columns, while a minimum only sets a
    // floor: 20 rows replace the 5, and dropping the minimum to 0 gives the 5 back.
    model.setNumBufferRows(2);
    QCOMPARE(model.rowCount(), 5);
    model.setNumBufferCols(1);
    QCOMPARE(model.columnCount(), 3);
    model.setMinNumRows(20);
    QCOMPARE(model.rowCount(), 20);
    model.setMinNumCols(4);
    QCOMPARE(model.columnCount(), 4);
    model.setMinNumRows(0);
    QCOMPARE(model.rowCount(), 5);
    // A buffer far beyond the largest table stops at the largest buffer, past the first column,
    // instead of growing the table past what the view's headers can measure (or wrapping).
    TableModel huge(true);
    huge.numBufferCols = INT_MAX;
    huge.setMinNumRows(1);
    QCOMPARE(huge.columnCount(), int(TableSizeLimit::maxBufferColumns) + 1);
}

void TestTableModelObject::selectionExtendsDisplay_data()
{
    QTest::addColumn<Range>("range");
    QTest::addColumn<int>("rows");
    QTest::addColumn<int>("cols");

    // Sizes are the last index plus one: row 9 and column 4 need 10 x 5, and the block ending at
    // row 7, column 6 needs 8 x 7.
    QTest::newRow("a cell") << Range(9, 4, 1) << 10 << 5;
    QTest::newRow("a block") << Range(2, 1, 7, 6, 1) << 8 << 7;
    // An open end must not be read as a real position, or selecting a row would ask for INT_MAX
    // columns. Only row 12 and start column 0 count, which gives 13 x 1.
    QTest::newRow("an open row stops at its start column")
        << Range(12, RangeType::Row, 1) << 13 << 1;
    QTest::newRow("an open column stops at its start row")
        << Range(3, RangeType::Column, 1) << 1 << 4;
    Range pieces(0, 0, INT_MAX, INT_MAX, 1);
    pieces.type = RangeType::Block;
    // One closed piece (rows 0..4, columns 0..2) and one piece open downwards at row 10.
    pieces.subRegions = { QPoint(-1, 0), QPoint(0, 0),  QPoint(2, 4),
                          QPoint(-1, 1), QPoint(0, 10), QPoint(1, INT_MAX) };
    QTest::newRow("open-ended pieces of a normalised block") << pieces << 11 << 3;
}

void TestTableModelObject::selectionExtendsDisplay()
{
    QFETCH(Range, range);
    QFETCH(int, rows);
    QFETCH(int, cols);

    TableModel model(true);
    auto tester = testModel(model);
    model.replaceSelection({ range, Range(RangeType::None) });
    model.enforceTableSize();
    QCOMPARE(model.rowCount(), rows);
    QCOMPARE(model.columnCount(), cols);
}

void TestTableModelObject::mainCellFollowsShrink_data()
{
    QTest::addColumn<int>("mainRow");
    QTest::addColumn<int>("expectedRow");
    QTest::addColumn<int>("signals");

    // Ten rows leave row 9 as the last. Row 10 is the first that must move and row 9 the last that
    // may stay.
    QTest::newRow("row 15 moves to 9") << 15 << 9 << 1;
    QTest::newRow("row 10 moves to 9") << 10 << 9 << 1;
    QTest::newRow("row 9 stays") << 9 << 9 << 0;
}

void TestTableModelObject::mainCellFollowsShrink()
{
    QFETCH(int, mainRow);
    QFETCH(int, expectedRow);
    QFETCH(int, signals);

    TableDataFixture files;
    const QString path = files.write(QStringLiteral("ten.csv"), TableDataFixture::gridCsv(10, 2));
    TableModel model(true);
    // Assigned before the load and without a signal, in two cases at a row the file does not have;
    // the load then has to bring it back into the table.
    model.mainCell = Range(mainRow, 1, 1);
    QSignalSpy changed(&model, &TableModel::mainCellChangedSignal);
    model.loadFile(path, false, READ_ONLY, QStringLiteral(","), QStringLiteral(","), UTF8, RFC_4180,
                   INT_MAX);
    QCOMPARE(model.rowCount(), 10);
    QCOMPARE(model.mainCell.startRow, expectedRow);
    QCOMPARE(model.mainCell.endRow, expectedRow);
    QCOMPARE(model.mainCell.startCol, 1);
    // The load announces the main cell once in any case; a move adds one more notice.
    QCOMPARE(changed.count(), 1 + signals);
    QCOMPARE(changed.last().at(0).value<Range>().startRow, expectedRow);
}

void TestTableModelObject::headerCounts_data()
{
    QTest::addColumn<std::vector<int>>("hidden");
    QTest::addColumn<int>("n");
    QTest::addColumn<int>("numHeader");
    QTest::addColumn<int>("visibleHeader");

    QTest::newRow("two rows, nothing hidden") << std::vector<int> {} << 2 << 2 << 2;
    // The three visible rows are 0, 2 and 4, and everything from 0 to 4 belongs to the header, so
    // numHeaderRows is 5 while visibleHeaderRows stays 3.
    QTest::newRow("three visible rows over two hidden ones")
        << std::vector<int> { 1, 3 } << 3 << 5 << 3;
    // Rows 1 and 2 are the visible ones. Hidden row 0 lies before them and counts, 3 in all;
    // hidden row 8 lies after them and does not.
    QTest::newRow("hidden rows below the bound only count")
        << std::vector<int> { 0, 8 } << 2 << 3 << 2;
    QTest::newRow("zero clears both") << std::vector<int> { 1 } << 0 << 0 << 0;
    QTest::newRow("negative clears both") << std::vector<int> {} << -4 << 0 << 0;
}

void TestTableModelObject::headerCounts()
{
    QFETCH(std::vector<int>, hidden);
    QFETCH(int, n);
    QFETCH(int, numHeader);
    QFETCH(int, visibleHeader);

    TableDataFixture files;
    const QString path = files.write(QStringLiteral("ten.csv"), TableDataFixture::gridCsv(10, 10));
    TableModel model(true);
    TableDataFixture::loadSync(model.tableData, path);
    // Both counts start at 7, a value no case expects, so a call that changed nothing could not
    // pass, above all in the two clearing cases.
    model.numHeaderRows = model.visibleHeaderRows = 7;
    model.numHeaderCols = model.visibleHeaderCols = 7;

    model.tableData.hiddenRows = hidden;
    model.setNumHeaderRows(n);
    QCOMPARE(model.numHeaderRows, numHeader);
    QCOMPARE(model.visibleHeaderRows, visibleHeader);

    model.tableData.hiddenRows.clear();
    model.tableData.hiddenCols = hidden;
    model.setNumHeaderCols(n);
    QCOMPARE(model.numHeaderCols, numHeader);
    QCOMPARE(model.visibleHeaderCols, visibleHeader);
}

void TestTableModelObject::fileName()
{
    TableModel model(true);
    QCOMPARE(model.getFileName(), QStringLiteral("untitled"));
    model.setFilePath(QStringLiteral("/some/folder/cities.tsv"));
    QCOMPARE(model.getFileName(), QStringLiteral("cities.tsv"));
    QCOMPARE(model.filePath(), QStringLiteral("/some/folder/cities.tsv"));
}

void TestTableModelObject::setDataWritesAndRefusesInPreview()
{
    TableModel model(true);
    model.setMinNumRows(3);
    model.setMinNumCols(3);
    QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);

    QVERIFY(model.setData(model.index(1, 2), QStringLiteral("x"), Qt::DisplayRole));
    QCOMPARE(changed.count(), 1);
    QCOMPARE(changed.at(0).at(0).toModelIndex(), model.index(1, 2));
    QCOMPARE(model.data(model.index(1, 2)).toString(), QStringLiteral("x"));
    QCOMPARE(model.rawCellData(model.index(1, 2)).toString(), QStringLiteral("x"));
    QVERIFY(!model.rawCellData(QModelIndex()).isValid());

    QVERIFY(model.setDataSilently(model.index(0, 0), QStringLiteral("y")));
    QCOMPARE(changed.count(), 1);

    model.setPreviewMode(true);
    // Preview mode blocks both ways of writing. The last check reads the cell back, since a false
    // return alone would not show that nothing was stored.
    QVERIFY(!model.setData(model.index(0, 1), QStringLiteral("z")));
    QVERIFY(!model.setDataSilently(model.index(0, 1), QStringLiteral("z")));
    QCOMPARE(changed.count(), 1);
    QCOMPARE(model.data(model.index(0, 1)).toString(), QString());
}

void TestTableModelObject::setExtensionReportsChange()
{
    TableModel model(true);
    QVERIFY(!model.setExtension(QStringLiteral("csv")));
    QVERIFY(model.setExtension(QStringLiteral("tsv")));
    QCOMPARE(model.tableData.extension, QStringLiteral("tsv"));
    QVERIFY(!model.setExtension(QStringLiteral("tsv")));
}

void TestTableModelObject::clearEmptiesModelAndDocument()
{
    TableDataFixture files;
    const QString path = files.write(QStringLiteral("small.csv"), TableDataFixture::gridCsv(4, 3));
    TableModel model(true);
    auto tester = testModel(model);
    model.loadFile(path, false, EDIT, QStringLiteral(","), QStringLiteral(","), UTF8, RFC_4180,
                   INT_MAX);
    QCOMPARE(model.rowCount(), 4);
    // Both the displayed counts and the data counts must fall to 0; the attached tester checks the
    // signals sent while the rows disappear.
    QVERIFY(model.clear());
    QCOMPARE(model.rowCount(), 0);
    QCOMPARE(model.columnCount(), 0);
    QCOMPARE(model.getDataRowCount(), 0);
    QCOMPARE(model.getDataColCount(), 0);
    QVERIFY(!model.sizeOnlyResize);
    // The file stays the document's file.
    QCOMPARE(model.filePath(), path);
}

void TestTableModelObject::previewModeResetsSelection()
{
    TableModel model(true);
    model.setMinNumRows(5);
    model.setMinNumCols(5);
    model.replaceSelection({ Range(1, 1, 1) });
    model.mainCell = Range(1, 1, 1);
    QVERIFY(model.isCellSelected(1, 1));
    // Entering preview mode drops the list, the lookup behind isCellSelected and the main cell
    // together. The main cell goes back to an unset cell at -1, still of type Cell.
    model.setPreviewMode(true);
    QVERIFY(model.selection.empty());
    QVERIFY(!model.isCellSelected(1, 1));
    QCOMPARE(model.mainCell.startRow, -1);
    QCOMPARE(model.mainCell.type, RangeType::Cell);
}

void TestTableModelObject::requestsEmitParameterSignals()
{
    TableModel model(true);
    QSignalSpy delimiter(&model, &TableModel::setDelimiterSignal);
    QSignalSpy encoding(&model, &TableModel::setEncodingSignal);
    QSignalSpy bom(&model, &TableModel::setWriteBomSignal);
    QVERIFY(model.requestDelimiterChange(QStringLiteral(";")));
    QVERIFY(model.requestEncodingChange(UTF16LE));
    QVERIFY(model.requestWriteBomChange(true));
    QCOMPARE(delimiter.count(), 1);
    QCOMPARE(delimiter.at(0).at(0).toString(), QStringLiteral(";"));
    QCOMPARE(encoding.count(), 1);
    QCOMPARE(bom.count(), 1);
    // A request changes nothing by itself; the view applies it through the setter.
    QCOMPARE(model.openDelimiter, QStringLiteral(","));
}

QTEST_MAIN(TestTableModelObject)
void TestTableModelObject::encodingRefusalNamesTheCellAsTheGridDoes_data()
{
    // The name in the message is index plus offset: cell (1, 2) is row 1, column 2 with offset 0
    // and row 2, column 3 with offset 1. With letters the third column is C.
    QTest::addColumn<int>("offset");
    QTest::addColumn<bool>("letters");
    QTest::addColumn<QString>("cell");
    QTest::newRow("numbered from 0") << 0 << false << QStringLiteral("row 1, column 2");
    QTest::newRow("numbered from 1") << 1 << false << QStringLiteral("row 2, column 3");
    QTest::newRow("columns as letters") << 1 << true << QStringLiteral("row 2, column C");
}

void TestTableModelObject::encodingRefusalNamesTheCellAsTheGridDoes()
{
    QFETCH(int, offset);
    QFETCH(bool, letters);
    QFETCH(QString, cell);
    TableDataFixture fixture;
    TableModel model(true);
    model.loadFile(fixture.write(QStringLiteral("c.csv"), "a,b,c\nd,e,f\n"), false, EDIT,
                   QStringLiteral(","), QStringLiteral(","), WINDOWS_1252, RFC_4180, INT_MAX);
    model.rowNumberOffset = offset;
    model.colNumberOffset = offset;
    model.columnLetters = letters;
    // Windows-1252 has no codes for these characters, so the write is refused, the reason goes
    // into encodingError and the cell keeps the file's text f.
    QVERIFY(!model.setData(model.index(1, 2), QStringLiteral("日本")));
    QVERIFY2(model.tableData.encodingError.contains(u"cell in " + cell + u" holds"),
             qPrintable(model.tableData.encodingError));
    QCOMPARE(model.data(model.index(1, 2)).toString(), QStringLiteral("f"));
}

#include "tst_tablemodel_object.moc"
