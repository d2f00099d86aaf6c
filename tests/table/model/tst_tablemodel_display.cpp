/*
 * Checks what a TableModel hands to a view through data() and headerData(): backgrounds, text
 * colours, cut text, fonts, header captions, sort marks, tooltips and change signals. init()
 * writes a small grid, attaches a model tester and loads the file, and cleanup() takes these down
 * in reverse. The tests change public fields or call setters, then read a role back. The colour
 * and caption tables carry a setup string whose parts, joined by plus signs, are applied from left
 * to right. Some header tests override the family in SortMarkGlyph, which lives outside the model
 * and has to be put back.
 */
#include "core/utilities_fonts.h"
#include "support/tabledatafixture.h"
#include "table/model/sortmarkglyph.h"
#include "table/model/tablemodel.h"

#include <QAbstractItemModelTester>
#include <QBrush>
#include <QFontMetrics>
#include <QIcon>
#include <QLocale>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QtTest>

#include <climits>

namespace {

// The three shades differ by 20 per channel (200, 180, 160), so a wrong choice by row or column
// parity shows up as a failed colour comparison.
const QColor base(200, 200, 200);
const QColor shade1(180, 180, 180);
const QColor shade2(160, 160, 160);
const QColor headerBase(100, 110, 120);
const QColor selected(0, 0, 255);
const QColor mainColour(255, 255, 0);
const QColor emanation(255, 0, 0);
const QColor match(0, 200, 0);
const QColor matchShade1(0, 180, 0);
const QColor matchText(1, 2, 3);
const QColor text(10, 20, 30);
const QColor headerText(40, 50, 60);

// A loaded 4 x 4 grid with one buffer row and column and every colour of the table set.
void prepare(TableModel &model, const QString &path)
{
    model.cellColor = base;
    model.cellShade1Color = shade1;
    model.cellShade2Color = shade2;
    model.headerCellColor = headerBase;
    model.selectedCellColor = selected;
    model.mainCellColor = mainColour;
    model.mainCellEmanationColor = emanation;
    // The expected tint (227, 100, 100) in colours_data() follows from this half opacity; another
    // alpha needs new expected numbers there.
    model.mainCellEmanationAlpha = 0.5f;
    model.highlightedCellColor = match;
    model.highlightedCellShade1Color = matchShade1;
    model.highlightedCellShade2Color = QColor(0, 160, 0);
    model.highlightedCellTextColor = matchText;
    model.textColor = text;
    model.headerCellTextColor = headerText;
    // One buffer row and column extend the 4 x 4 data to 5 x 5 displayed cells, so row 4 and
    // column 4 exist in the model but hold no data.
    model.numBufferRows = 1;
    model.numBufferCols = 1;
    // Sets the field directly, without making a selection. Row 3 and column 3 are both odd, so
    // with banding on the main cell's colour is mixed over shade 2.
    model.mainCell = Range(3, 3, 1);
    model.loadFile(path, false, EDIT, QStringLiteral(","), QStringLiteral(","), UTF8, RFC_4180,
                   INT_MAX);
}

QColor background(const TableModel &model, int row, int col)
{
    return model.data(model.index(row, col), Qt::BackgroundRole).value<QColor>();
}

} // namespace

class TestTableModelDisplay : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Header numbers are formatted by locale. Fixing it to US English keeps expectations such as
    // "1,002" independent of the machine.
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }
    void init();
    void cleanup();

    void colours_data();
    void colours();
    void foreground();
    void longCellIsCutForDisplayOnly();
    void replacePreviewShowsStoredValue();
    void fontsOfHeaderCells();
    void headerTexts_data();
    void headerTexts();
    void sortMarkFontHasTheGlyph();
    void sortMarkDrawnWithoutAGlyphFont();
    void headerToolTipAndBackground();
    void headerSelectionTouchesSections_data();
    void headerSelectionTouchesSections();
    void setHeaderDataStoresNothing();
    void headerFontSizeChangeNotifies();
    void unlistedRolesAreInvalid();

private:
    // The members stand in the order of creation, so plain destruction would also run backwards:
    // tester, model, files.
    std::unique_ptr<TableDataFixture> files;
    std::unique_ptr<TableModel> model;
    std::unique_ptr<QAbstractItemModelTester> tester;
};

// Qt Test calls this before each test function and, in data-driven tests, before each data row.
// Settings made for one row of colours() therefore can't leak into the next.
void TestTableModelDisplay::init()
{
    files = std::make_unique<TableDataFixture>();
    const QString path = files->write(QStringLiteral("grid.csv"), TableDataFixture::gridCsv(4, 4));
    model = std::make_unique<TableModel>(true);
    // The tester listens to the model's signals, so attaching it before prepare() puts the load
    // itself under its checks. QtTest mode reports a broken model rule as a test failure.
    tester = std::make_unique<QAbstractItemModelTester>(
        model.get(), QAbstractItemModelTester::FailureReportingMode::QtTest);
    prepare(*model, path);
    // 4 loaded rows and 1 buffer row make 5, and the same holds for columns. The tests count on
    // this size, for example when they use row 4 as a buffer row.
    QCOMPARE(model->rowCount(), 5);
    QCOMPARE(model->columnCount(), 5);
}

void TestTableModelDisplay::cleanup()
{
    // The tester refers to the model, and the model was loaded from a file of the fixture, so
    // whatever depends on something else goes first.
    tester.reset();
    model.reset();
    files.reset();
}

// Row and column are positions in the displayed 5 x 5 grid. A setup name without a branch in
// colours(), such as "plain", leaves the model as init() made it.
void TestTableModelDisplay::colours_data()
{
    QTest::addColumn<QString>("setup");
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("col");
    QTest::addColumn<QColor>("expected");

    QTest::newRow("even row and column take the base") << "banding" << 0 << 0 << base;
    QTest::newRow("odd row takes shade 1") << "banding" << 1 << 0 << shade1;
    QTest::newRow("odd column takes shade 1") << "banding" << 0 << 1 << shade1;
    QTest::newRow("both odd take shade 2") << "banding" << 1 << 1 << shade2;
    // 180 * 0.4 + 0 * 0.6 + 0.5 and 180 * 0.4 + 255 * 0.6 + 0.5, truncated.
    QTest::newRow("selected odd row moves 60 % toward the selection colour")
        << "banding+select(1,0)" << 1 << 0 << QColor(72, 72, 225);
    // Shade 2 lies under the main cell: 160 * 0.4 + 255 * 0.6 = 217 for red and green, and 160 *
    // 0.4 = 64 for blue.
    QTest::newRow("the main cell moves 60 % toward the main colour")
        << "banding" << 3 << 3 << QColor(217, 217, 64);
    QTest::newRow("no banding without the switches") << "plain" << 1 << 1 << base;
    // Row 4 is the buffer row. Column 1 is odd, so banding alone would give shade 1; fading takes
    // precedence and leaves the unshaded cell colour.
    QTest::newRow("outside cells fall back to the cell colour without banding")
        << "banding+fade" << 4 << 1 << base;
    QTest::newRow("outside cells use their own colour when it is set")
        << "banding+fade+outside" << 1 << 4 << QColor(9, 9, 9);
    QTest::newRow("without fading, buffer cells are banded") << "banding" << 4 << 1 << shade1;
    // 200 * 0.5 + 255 * 0.5 = 227.5 truncates to 227; 200 * 0.5 = 100.
    QTest::newRow("main row is tinted while one cell is selected")
        << "cross" << 3 << 0 << QColor(227, 100, 100);
    // The tint depends on a selection of one cell. Adding (0, 0) to the selected main cell (3, 3)
    // turns it off, and row 3 falls back to the base.
    QTest::newRow("the tint goes with a second range") << "cross+second" << 3 << 0 << base;
    // The pending block covers (0, 0) to (1, 1) and does not touch row 3, yet its presence is
    // enough to suppress the tint there.
    QTest::newRow("the tint waits for a pending selection elsewhere")
        << "cross+pending" << 3 << 0 << base;
    QTest::newRow("header cells take the header colour") << "header" << 0 << 2 << headerBase;
    // Row 1 is odd and column 2 even, so the match takes its own shade 1, just as an ordinary cell
    // at this place would take the table's.
    QTest::newRow("find matches take the match colour by parity")
        << "banding+match" << 1 << 2 << matchShade1;
    // Banding is off, so the mix starts from the base: 200 * 0.4 = 80 for red and green, and 80 +
    // 255 * 0.6 = 233 for blue.
    QTest::newRow("a pending block is drawn as selected")
        << "pending" << 1 << 1 << QColor(80, 80, 233);
}

void TestTableModelDisplay::colours()
{
    QFETCH(QString, setup);
    QFETCH(int, row);
    QFETCH(int, col);
    QFETCH(QColor, expected);

    TableModel &m = *model;
    const QStringList parts = setup.split(QLatin1Char('+'));
    // The order of the parts counts: "second" extends the selection that "cross" has made, so it
    // has to come after it.
    for (const QString &part : parts) {
        if (part == QLatin1String("banding")) {
            m.shadeEveryOtherRow = true;
            m.shadeEveryOtherCol = true;
        } else if (part == QLatin1String("select(1,0)")) {
            m.replaceSelection({ Range(1, 0, 1) });
        } else if (part == QLatin1String("fade")) {
            m.fadeOutsideDataRegion = true;
        } else if (part == QLatin1String("outside")) {
            m.outsideDataRegionCellColor = QColor(9, 9, 9);
        } else if (part == QLatin1String("cross")) {
            m.highlightMainSelectedRow = true;
            m.replaceSelection({ Range(3, 3, 1) });
        } else if (part == QLatin1String("second")) {
            RangeVector more = m.selection;
            more.push_back(Range(0, 0, 1));
            m.replaceSelection(more);
        } else if (part == QLatin1String("pending")) {
            // Anchor and corner span rows 0 to 1 and columns 0 to 1 without adding anything to the
            // selection itself.
            m.pendingSelectionAnchor = Range(0, 0, 1);
            m.pendingSelectionCorner = Range(1, 1, 1);
        } else if (part == QLatin1String("header")) {
            m.setNumHeaderRows(1);
        } else if (part == QLatin1String("match")) {
            m.findReplaceMatches = { Range(1, 2, 0) };
            // The match list is a plain field, so assigning it does not refresh the lookup derived
            // from it. The rebuild has to follow the assignment.
            m.rebuildFindReplaceMatchLookup();
        }
    }
    QCOMPARE(background(m, row, col), expected);
}

// Match and header text come back as a QColor, ordinary text as a solid QBrush. The types are
// checked apart from the colours because QVariant can convert between the two, which would hide a
// change of type.
void TestTableModelDisplay::foreground()
{
    TableModel &m = *model;
    m.setNumHeaderRows(1);
    m.findReplaceMatches = { Range(2, 1, 0) };
    m.rebuildFindReplaceMatchLookup();

    const QVariant matched = m.data(m.index(2, 1), Qt::ForegroundRole);
    QCOMPARE(matched.metaType(), QMetaType::fromType<QColor>());
    QCOMPARE(matched.value<QColor>(), matchText);
    const QVariant header = m.data(m.index(0, 2), Qt::ForegroundRole);
    QCOMPARE(header.metaType(), QMetaType::fromType<QColor>());
    QCOMPARE(header.value<QColor>(), headerText);
    const QVariant plain = m.data(m.index(2, 2), Qt::ForegroundRole);
    QCOMPARE(plain.metaType(), QMetaType::fromType<QBrush>());
    QCOMPARE(plain.value<QBrush>().color(), text);
    QCOMPARE(plain.value<QBrush>().style(), Qt::SolidPattern);
}

// Display text is limited to 4096 characters: a longer value keeps its first 4093 and gets three
// dots, 4093 + 3 = 4096. The edit role returns the full 5000, so opening an editor on a long cell
// does not lose its tail.
void TestTableModelDisplay::longCellIsCutForDisplayOnly()
{
    TableModel &m = *model;
    const QString longText(5000, QLatin1Char('x'));
    QVERIFY(m.setData(m.index(1, 1), longText));
    const QString shown = m.data(m.index(1, 1), Qt::DisplayRole).toString();
    QCOMPARE(shown.size(), 4096);
    QVERIFY(shown.endsWith(QStringLiteral("xxx...")));
    QCOMPARE(shown.left(4093), longText.left(4093));
    QCOMPARE(m.data(m.index(1, 1), Qt::EditRole).toString(), longText);
    // The limit is inclusive: a text of exactly 4096 characters comes back uncut and without dots.
    QCOMPARE(TableModel::toDisplayText(QString(4096, QLatin1Char('y'))).size(), 4096);
    QVERIFY(!TableModel::toDisplayText(QString(4096, QLatin1Char('y'))).endsWith(QLatin1Char('.')));
}

void TestTableModelDisplay::replacePreviewShowsStoredValue()
{
    TableModel &m = *model;
    Range matchRange(1, 2, 0);
    matchRange.value = QStringLiteral("NEW");
    Range noValue(2, 2, 0);
    m.findReplaceMatches = { matchRange, noValue };
    m.rebuildFindReplaceMatchLookup();
    QCOMPARE(m.data(m.index(1, 2)).toString(), QStringLiteral("r1c2"));
    // The switch takes effect on the next data() call without another rebuild; the replacement
    // text travels with the match range.
    m.findReplaceQuery.previewReplace = true;
    QCOMPARE(m.data(m.index(1, 2)).toString(), QStringLiteral("NEW"));
    // The edit role follows the preview as well, so code that reads it while the preview is on
    // gets the replacement and not the cell's own text.
    QCOMPARE(m.data(m.index(1, 2), Qt::EditRole).toString(), QStringLiteral("NEW"));
    // A match without a stored value shows the cell itself.
    QCOMPARE(m.data(m.index(2, 2)).toString(), QStringLiteral("r2c2"));
}

// Bold needs two things: the column lies within the header count, and highlightHeaderCols is on.
// The test does not turn the switch on, so the first checks also fix its default. Clearing it
// leaves column 0 a header column but gives it the normal weight.
void TestTableModelDisplay::fontsOfHeaderCells()
{
    TableModel &m = *model;
    QFont font(QStringLiteral("Sans"));
    m.setTableFont(font);
    m.setTableFontPixelSize(17);
    m.setNumHeaderCols(1);
    const QFont header = m.data(m.index(2, 0), Qt::FontRole).value<QFont>();
    const QFont plain = m.data(m.index(2, 1), Qt::FontRole).value<QFont>();
    QCOMPARE(header.weight(), QFont::Bold);
    QCOMPARE(plain.weight(), QFont::Normal);
    QCOMPARE(header.pixelSize(), 17);
    QCOMPARE(plain.pixelSize(), 17);
    m.highlightHeaderCols = false;
    QCOMPARE(m.data(m.index(2, 0), Qt::FontRole).value<QFont>().weight(), QFont::Normal);
}

// Sections count from 0 and the offset is added: section 2 reads 3 with offset 1 and 1,002 with
// offset 1000. A sort mark follows the caption after a space.
void TestTableModelDisplay::headerTexts_data()
{
    QTest::addColumn<QString>("setup");
    QTest::addColumn<int>("orientation");
    QTest::addColumn<int>("section");
    QTest::addColumn<QString>("expected");

    // The marks are spelled as code points here and not taken from SortMarkGlyph, so a changed
    // constant there makes the caption comparison fail.
    const QString up = QString(QChar(0x2BC5));
    const QString down = QString(QChar(0x2BC6));
    QTest::newRow("row numbers start at the offset")
        << "rowOffset" << int(Qt::Vertical) << 0 << "1";
    QTest::newRow("column numbers use group separators")
        << "bigColOffset" << int(Qt::Horizontal) << 2 << "1,002";
    QTest::newRow("a column sorted descending")
        << "colOffset+colDown" << int(Qt::Horizontal) << 2 << QString("3 " + down);
    QTest::newRow("a row sorted ascending")
        << "rowOffset+rowUp" << int(Qt::Vertical) << 1 << QString("2 " + up);
    QTest::newRow("letters for the third column") << "letters" << int(Qt::Horizontal) << 2 << "C";
    QTest::newRow("letters with an ascending sort mark")
        << "letters+colUp" << int(Qt::Horizontal) << 2 << QString("C " + up);
    QTest::newRow("letters ignore the column offset")
        << "letters+colOffset" << int(Qt::Horizontal) << 0 << "A";
    QTest::newRow("the mark sits on the sorted column only")
        << "letters+colUp" << int(Qt::Horizontal) << 1 << "B";
    // Section -1 yields the formatted number INT_MIN and not an invalid value, so a caller can't
    // recognise a bad section by testing the caption with isValid().
    QTest::newRow("a section that does not map shows INT_MIN")
        << "" << int(Qt::Vertical) << -1 << QStringLiteral("-2,147,483,648");
}

void TestTableModelDisplay::headerTexts()
{
    QFETCH(QString, setup);
    QFETCH(int, orientation);
    QFETCH(int, section);
    QFETCH(QString, expected);

    // Whether a font with the mark's glyph is installed is the machine's business here.
    SortMarkGlyph::setFamilyForTest(QStringLiteral("Some Symbol Family"));
    // The override would outlast this test. QCOMPARE returns from the function when it fails, and
    // the guard still resets the family on that path.
    const auto restore = qScopeGuard([] { SortMarkGlyph::setFamilyForTest(std::nullopt); });
    TableModel &m = *model;
    // A column's mark is paired with Axis::Row and a row's mark with Axis::Column. The last field
    // is the section that carries the mark, so 2 means the third column.
    for (const QString &part : setup.split(QLatin1Char('+'))) {
        if (part == QLatin1String("rowOffset"))
            m.rowNumberOffset = 1;
        else if (part == QLatin1String("colOffset"))
            m.colNumberOffset = 1;
        else if (part == QLatin1String("bigColOffset"))
            m.colNumberOffset = 1000;
        else if (part == QLatin1String("letters"))
            m.columnLetters = true;
        else if (part == QLatin1String("colDown"))
            m.colSortIndicator = { SortType::Descending, Axis::Row, 2 };
        else if (part == QLatin1String("colUp"))
            m.colSortIndicator = { SortType::Ascending, Axis::Row, 2 };
        else if (part == QLatin1String("rowUp"))
            m.rowSortIndicator = { SortType::Ascending, Axis::Column, 1 };
    }
    QCOMPARE(m.headerData(section, Qt::Orientation(orientation), Qt::DisplayRole).toString(),
             expected);
    // Derived from the expected caption, so a data row needs no extra column for it: the symbol
    // family has to be in the font exactly when the caption ends in a mark.
    const bool marked = expected.endsWith(QChar(SortMarkGlyph::ascendingMark))
        || expected.endsWith(QChar(SortMarkGlyph::descendingMark));
    const QFont font
        = m.headerData(section, Qt::Orientation(orientation), Qt::FontRole).value<QFont>();
    QCOMPARE(font.families().contains(QStringLiteral("Some Symbol Family")), marked);
    // With a family for the glyph the mark is part of the text. A decoration on top of it would
    // show the mark twice.
    QVERIFY(!m.headerData(section, Qt::Orientation(orientation), Qt::DecorationRole).isValid());
}

// The family the header's font names for a mark really draws it; on a machine set up by the
// project's dependency script one is found.
void TestTableModelDisplay::sortMarkFontHasTheGlyph()
{
    TableModel &m = *model;
    m.colSortIndicator = { SortType::Descending, Axis::Row, 1 };
    const QFont font = m.headerData(1, Qt::Horizontal, Qt::FontRole).value<QFont>();
    const QString text = m.headerData(1, Qt::Horizontal, Qt::DisplayRole).toString();
    const QString family = SortMarkGlyph::familyFor(SortMarkGlyph::descendingMark, uiFontFamily());
    // Without such a font there is no family to verify, so the test is skipped and not failed.
    // sortMarkDrawnWithoutAGlyphFont() covers the drawn mark for that situation.
    if (family.isEmpty())
        QSKIP("no installed font has the sort mark; run scripts/deps.sh");
    // The family may be an additional entry in the list, or it may be the header's own font when
    // that one already has the glyph.
    QVERIFY(font.families().contains(family) || font.family() == family);
    // Asks the font for the character, since a matching family name alone would not prove that the
    // mark can be drawn with it.
    QVERIFY(QFontMetrics(QFont(family)).inFontUcs4(SortMarkGlyph::descendingMark));
    QVERIFY(text.endsWith(QChar(SortMarkGlyph::descendingMark)));
}

void TestTableModelDisplay::sortMarkDrawnWithoutAGlyphFont()
{
    // The null string plays a machine where no font has the mark, while std::nullopt in the guard
    // ends the override. Mixing them up would leave later tests without a glyph family.
    SortMarkGlyph::setFamilyForTest(QString());
    const auto restore = qScopeGuard([] { SortMarkGlyph::setFamilyForTest(std::nullopt); });
    TableModel &m = *model;
    m.columnLetters = true;
    m.colSortIndicator = { SortType::Ascending, Axis::Row, 2 };
    m.rowSortIndicator = { SortType::Descending, Axis::Column, 1 };

    // No box in the text: the decoration carries the mark.
    QCOMPARE(m.headerData(2, Qt::Horizontal, Qt::DisplayRole).toString(), QStringLiteral("C"));
    const QIcon up = m.headerData(2, Qt::Horizontal, Qt::DecorationRole).value<QIcon>();
    const QIcon down = m.headerData(1, Qt::Vertical, Qt::DecorationRole).value<QIcon>();
    QVERIFY(!up.isNull());
    QVERIFY(!down.isNull());
    // Both icons are rendered at this one size, because images of different sizes compare as
    // different whatever they show.
    const QSize size = up.availableSizes().value(0);
    QVERIFY(!size.isEmpty());
    QVERIFY2(up.pixmap(size).toImage() != down.pixmap(size).toImage(),
             "ascending and descending look the same");
    // Row 1 is sorted but column 1 is not, so this also shows that a mark does not carry over
    // between orientations with the same section number.
    QVERIFY(!m.headerData(1, Qt::Horizontal, Qt::DecorationRole).isValid());
    const QFont font = m.headerData(2, Qt::Horizontal, Qt::FontRole).value<QFont>();
    // With no symbol family to name, nothing may be appended, and the list holds at most the
    // header's own family.
    QVERIFY(font.families().size() <= 1);
}

void TestTableModelDisplay::headerToolTipAndBackground()
{
    TableModel &m = *model;
    FilterData filter;
    filter.location = Range(1, RangeType::Column, 0);
    filter.pattern = QStringLiteral("r*");
    FilterData disabled;
    disabled.location = Range(2, RangeType::Column, 0);
    disabled.pattern = QStringLiteral("x");
    disabled.enabled = false;
    FilterData rowFilter;
    rowFilter.location = Range(3, RangeType::Row, 0);
    rowFilter.pattern = QStringLiteral(">5");
    // Column 2 must stay bare because its filter is disabled, even though that filter comes first
    // in the list. The row filter on 3 must show up on row 3 and not on column 3, so a match needs
    // both number and orientation.
    m.filters = { disabled, filter, rowFilter };

    QCOMPARE(m.headerData(1, Qt::Horizontal, Qt::ToolTipRole).toString(), QStringLiteral("r*"));
    QVERIFY(!m.headerData(2, Qt::Horizontal, Qt::ToolTipRole).isValid());
    QVERIFY(!m.headerData(0, Qt::Horizontal, Qt::ToolTipRole).isValid());
    QCOMPARE(m.headerData(3, Qt::Vertical, Qt::ToolTipRole).toString(), QStringLiteral(">5"));
    QVERIFY(!m.headerData(3, Qt::Horizontal, Qt::ToolTipRole).isValid());
    QVERIFY(m.isSectionFiltered(1, Qt::Horizontal));
    QVERIFY(!m.isSectionFiltered(2, Qt::Horizontal));

    // A filtered section without a highlight colour has no background.
    QVERIFY(!m.headerData(1, Qt::Horizontal, Qt::BackgroundRole).isValid());
    // The same colour is set twice but one refresh is expected: the setter stays silent when the
    // value does not change.
    QSignalSpy refresh(&m, &TableModel::refreshHeadersSignal);
    m.setHighlightedSectionColor(QColor(10, 20, 30));
    m.setHighlightedSectionColor(QColor(10, 20, 30));
    QCOMPARE(refresh.count(), 1);
    const QBrush brush = m.headerData(1, Qt::Horizontal, Qt::BackgroundRole).value<QBrush>();
    QCOMPARE(brush.style(), Qt::SolidPattern);
    // The colour goes in opaque and comes back at about half opacity. The tolerance absorbs the
    // rounding of alpha to the integer that QColor stores.
    QVERIFY(qAbs(brush.color().alphaF() - 0.5f) < 0.01f);

    // The main cell's column and row.
    const QColor mainHeader = m.headerData(3, Qt::Horizontal, Qt::BackgroundRole).value<QColor>();
    // rgb() leaves alpha out, so the colour and its opacity of about 0.3 are compared separately.
    // Column 3 has no filter of its own, so this background stems from the main cell at (3, 3).
    QCOMPARE(mainHeader.rgb(), mainColour.rgb());
    QVERIFY(qAbs(mainHeader.alphaF() - 0.3f) < 0.01f);
    QVERIFY(!m.headerData(0, Qt::Horizontal, Qt::BackgroundRole).isValid());

    const QFont font = m.headerData(0, Qt::Horizontal, Qt::FontRole).value<QFont>();
    QCOMPARE(font.pointSize(), m.headerFontPointSize);
}

void TestTableModelDisplay::headerSelectionTouchesSections_data()
{
    QTest::addColumn<RangeVector>("selection");
    QTest::addColumn<int>("orientation");
    QTest::addColumn<int>("section");
    QTest::addColumn<bool>("expected");

    // A row range takes the row, then its first and last column: row 2, columns 0 to 4, with
    // column 1 taken out. Column 1 must then stay unmarked while column 3 is marked.
    Range rowMinusCol(2, 0, 4, RangeType::Row, 1);
    rowMinusCol.excludedCols = { 1 };
    // Rows 0 to 1 and columns 0 to 2, with both rows excluded. No cell is left, so the block must
    // not mark its columns although they lie within its bounds.
    Range blockAllRowsExcluded(0, 0, 1, 2, 1);
    blockAllRowsExcluded.excludedRows = { 0, 1 };
    QTest::newRow("a cell marks its column")
        << RangeVector { Range(1, 2, 1) } << int(Qt::Horizontal) << 2 << true;
    QTest::newRow("a cell marks its row")
        << RangeVector { Range(1, 2, 1) } << int(Qt::Vertical) << 1 << true;
    QTest::newRow("a cell leaves other columns")
        << RangeVector { Range(1, 2, 1) } << int(Qt::Horizontal) << 1 << false;
    QTest::newRow("an excluded column of a row range")
        << RangeVector { rowMinusCol } << int(Qt::Horizontal) << 1 << false;
    QTest::newRow("another column of that row range")
        << RangeVector { rowMinusCol } << int(Qt::Horizontal) << 3 << true;
    QTest::newRow("a block whose rows are all excluded")
        << RangeVector { blockAllRowsExcluded } << int(Qt::Horizontal) << 1 << false;
    // The display ends at row 4, so a cell in row 40 can't be seen and does not mark column 1.
    QTest::newRow("a cell outside the displayed rows")
        << RangeVector { Range(40, 1, 1) } << int(Qt::Horizontal) << 1 << false;
    QTest::newRow("a negative section")
        << RangeVector { Range(0, 0, 1) } << int(Qt::Horizontal) << -1 << false;
    QTest::newRow("an open column marks its column")
        << RangeVector { Range(3, RangeType::Column, 1) } << int(Qt::Horizontal) << 3 << true;
}

void TestTableModelDisplay::headerSelectionTouchesSections()
{
    QFETCH(RangeVector, selection);
    QFETCH(int, orientation);
    QFETCH(int, section);
    QFETCH(bool, expected);

    model->replaceSelection(selection);
    QCOMPARE(model->isHeaderSectionSelected(section, Qt::Orientation(orientation)), expected);
}

// The call notifies but does not store. A value that differs from the caption returns true and
// sends one signal; an equal one returns false and sends none. The caption stays computed, so
// reading it afterwards gives the former text.
void TestTableModelDisplay::setHeaderDataStoresNothing()
{
    TableModel &m = *model;
    QSignalSpy changed(&m, &QAbstractItemModel::headerDataChanged);
    const QVariant current = m.headerData(1, Qt::Horizontal, Qt::DisplayRole);
    QVERIFY(!m.setHeaderData(1, Qt::Horizontal, current, Qt::DisplayRole));
    QCOMPARE(changed.count(), 0);
    QVERIFY(m.setHeaderData(1, Qt::Horizontal, QStringLiteral("other"), Qt::DisplayRole));
    QCOMPARE(changed.count(), 1);
    // Arguments 1 and 2 of the signal are the first and last section, so the notice is confined to
    // column 1.
    QCOMPARE(changed.at(0).at(1).toInt(), 1);
    QCOMPARE(changed.at(0).at(2).toInt(), 1);
    QCOMPARE(m.headerData(1, Qt::Horizontal, Qt::DisplayRole), current);
}

// Setting the present size is silent. A real change sends one signal per orientation, columns
// first. The last column section is 4 because the 5 displayed columns include the buffer, whose
// headers change size as well.
void TestTableModelDisplay::headerFontSizeChangeNotifies()
{
    TableModel &m = *model;
    QSignalSpy changed(&m, &QAbstractItemModel::headerDataChanged);
    m.setHeaderFontPointSize(m.headerFontPointSize);
    QCOMPARE(changed.count(), 0);
    m.setHeaderFontPointSize(m.headerFontPointSize + 3);
    QCOMPARE(changed.count(), 2);
    QCOMPARE(changed.at(0).at(0).value<Qt::Orientation>(), Qt::Horizontal);
    QCOMPARE(changed.at(0).at(2).toInt(), 4);
    QCOMPARE(changed.at(1).at(0).value<Qt::Orientation>(), Qt::Vertical);
}

// A role the model has no answer for must give an invalid QVariant, which tells a view to use its
// own default.
void TestTableModelDisplay::unlistedRolesAreInvalid()
{
    TableModel &m = *model;
    QVERIFY(!m.data(m.index(1, 1), Qt::ToolTipRole).isValid());
    QVERIFY(!m.data(m.index(1, 1), Qt::DecorationRole).isValid());
    // A default QModelIndex belongs to no cell, so even the display role has nothing to return.
    QVERIFY(!m.data(QModelIndex(), Qt::DisplayRole).isValid());
    QVERIFY(!m.headerData(1, Qt::Horizontal, Qt::DecorationRole).isValid());
}

// Creates the application object before the tests run, which the fonts, font metrics and pixmaps
// used here need. The moc output is included after the class because it needs the full definition,
// and that stands in this source file.
QTEST_MAIN(TestTableModelDisplay)
#include "tst_tablemodel_display.moc"
