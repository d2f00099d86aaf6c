/*
 * Hands row or column sizes, the room on a page, a start index and an optional selection to
 * PrintLayout::bands, and compares the bands it returns with a literal. Each case is a row of
 * bands_data; bands runs it and describe flattens the result to a string, so one comparison covers
 * indices, extents and the oversized mark together. No widget is created, which is why the
 * GUI-less main is enough.
 */
#include "io/printlayout.h"

#include <QStringList>
#include <QtTest>

#include <optional>
#include <vector>

using Sizes = std::vector<int>;
using Selection = std::optional<std::vector<int>>;
// QTest keeps column values as meta types, so addColumn and QFETCH need both aliases declared.
Q_DECLARE_METATYPE(Sizes)
Q_DECLARE_METATYPE(Selection)

namespace {

// "first-end:extent" for a contiguous band, "[i,j]:extent" for a listed one, "*" when
// oversized; bands separated by spaces.
QString describe(const std::vector<PrintBand> &bands)
{
    QStringList parts;
    for (const PrintBand &band : bands) {
        QString part;
        // An empty index list marks a contiguous band, whose end is exclusive: "0-2" holds rows 0
        // and 1.
        if (band.indices.empty()) {
            part = QStringLiteral("%1-%2").arg(band.first).arg(band.end);
        } else {
            QStringList indices;
            for (const int i : band.indices)
                indices << QString::number(i);
            part = QLatin1Char('[') + indices.join(QLatin1Char(',')) + QLatin1Char(']');
        }
        part += QLatin1Char(':') + QString::number(band.extent);
        if (band.oversized)
            part += QLatin1Char('*');
        parts << part;
    }
    return parts.join(QLatin1Char(' '));
}

} // namespace

// Rows (and columns) cut into the bands of the printed pages: what fits, what is too large,
// which header rows stay out, and what a selection keeps.
class TestPrintBands : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void bands_data();
    void bands();
};

void TestPrintBands::bands_data()
{
    QTest::addColumn<Sizes>("sizes");
    QTest::addColumn<int>("available");
    QTest::addColumn<int>("start");
    QTest::addColumn<Selection>("selected");
    QTest::addColumn<QString>("expected");

    // A disengaged optional means no selection at all, unlike the engaged but empty vector further
    // down, which yields no band.
    const Selection all;
    QTest::newRow("band filled exactly")
        << Sizes { 20, 30, 10 } << 50 << 0 << all << QStringLiteral("0-2:50 2-3:10");
    // Equality counts as oversized for a lone row, whereas 20 + 30 above fills the same 50 without
    // the mark.
    QTest::newRow("row exactly as tall as the area is its own oversized band")
        << Sizes { 10, 50, 10 } << 50 << 0 << all << QStringLiteral("0-1:10 1-2:50* 2-3:10");
    // The extent is capped at the room available: 50, not 80.
    QTest::newRow("row taller than the area alone and cut")
        << Sizes { 10, 80, 10 } << 50 << 0 << all << QStringLiteral("0-1:10 1-2:50* 2-3:10");
    QTest::newRow("oversized last row")
        << Sizes { 10, 90 } << 50 << 0 << all << QStringLiteral("0-1:10 1-2:50*");
    // Row 0 is skipped and its 5 is not taken off the 40, so two rows of 20 still fit.
    QTest::newRow("repeated header rows stay out")
        << Sizes { 5, 20, 20, 20 } << 40 << 1 << all << QStringLiteral("1-3:40 3-4:20");
    QTest::newRow("hidden rows take no room")
        << Sizes { 30, 0, 0, 20 } << 50 << 0 << all << QStringLiteral("0-4:50");
    QTest::newRow("nothing after the header rows") << Sizes { 5, 5 } << 40 << 2 << all << QString();
    // Each row becomes an oversized band of extent 0, so the cut moves on by a row each time and
    // ends.
    QTest::newRow("no room at all still ends")
        << Sizes { 10, 10 } << 0 << 0 << all << QStringLiteral("0-1:0* 1-2:0*");

    // Index 0 lies before start 1 and drops out; rows 1 and 3 share a band although row 2 between
    // them is not selected.
    QTest::newRow("selected rows with header rows dropped when repeated")
        << Sizes { 5, 20, 20, 20, 20 } << 40 << 1 << Selection(std::vector<int> { 0, 1, 3, 4 })
        << QStringLiteral("[1,3]:40 [4]:20");
    QTest::newRow("selected header rows printed as data when not repeated")
        << Sizes { 5, 20, 20 } << 40 << 0 << Selection(std::vector<int> { 0, 2 })
        << QStringLiteral("[0,2]:25");
    QTest::newRow("selected row exactly as tall as the area")
        << Sizes { 10, 50, 10 } << 50 << 0 << Selection(std::vector<int> { 0, 1, 2 })
        << QStringLiteral("[0]:10 [1]:50* [2]:10");
    QTest::newRow("selected row taller than the area")
        << Sizes { 10, 70, 10 } << 50 << 0 << Selection(std::vector<int> { 1, 2 })
        << QStringLiteral("[1]:50* [2]:10");
    QTest::newRow("selected band filled exactly")
        << Sizes { 25, 5, 25, 10 } << 50 << 0 << Selection(std::vector<int> { 0, 2, 3 })
        << QStringLiteral("[0,2]:50 [3]:10");
    QTest::newRow("empty selection gives no band")
        << Sizes { 10, 10 } << 50 << 0 << Selection(std::vector<int> {}) << QString();
    QTest::newRow("selection beyond the table is ignored")
        << Sizes { 10, 10 } << 50 << 0 << Selection(std::vector<int> { 1, 7 })
        << QStringLiteral("[1]:10");
}

void TestPrintBands::bands()
{
    QFETCH(Sizes, sizes);
    QFETCH(int, available);
    QFETCH(int, start);
    QFETCH(Selection, selected);
    QFETCH(QString, expected);
    QCOMPARE(describe(PrintLayout::bands(sizes, available, start, selected)), expected);
}

QTEST_GUILESS_MAIN(TestPrintBands)
#include "tst_print_bands.moc"
