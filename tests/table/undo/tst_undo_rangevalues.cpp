/*
 * Packs the cell texts of undo commands into bytes and checks that they come back unchanged.
 * RangeValueStore takes the value lists out of ranges and hands them back with withValues, set 0
 * being the new values and set 1 the previous ones. CellValueStore does the same for a run of
 * single cells, but takes all of them or none. What cannot be held exactly stays in the ranges, so
 * a reader needs both the store and the ranges it was filled from. One test drives the packing
 * through SetModelDataCommand, with undo and redo on a real table.
 */
#include "table/undo/cellvaluestore.h"
#include "table/undo/rangevaluestore.h"
#include "table/undo/setmodeldatacommand.h"
#include "table/undo/undopusher.h"
#include "undofixture.h"

#include "core/threadpool.h"

#include <QJsonArray>
#include <QRandomGenerator>
#include <QtTest>

#include <algorithm>
#include <climits>
#include <map>
#include <utility>
#include <vector>

namespace {

// Texts a cell can hold that a byte form could get wrong.
QStringList awkwardTexts()
{
    // A null and an empty string come first, at 0 and 1, as cellsComeBackAsTheyWere turns the null
    // one into an unset value. The two long texts have lengths that no single byte can count.
    return { QString(),
             QStringLiteral(""),
             QStringLiteral("plain"),
             QStringLiteral("comma, \"quoted\""),
             QStringLiteral("line\nbreak\r\nand return"),
             QStringLiteral("  spaced  "),
             QString::fromUtf8("Gr\u00fc\u00dfe \u20ac \u4e2d\u6587"),
             QString::fromUtf8("\xf0\x9f\x98\x80 emoji"),
             QString(QChar(0)) + QStringLiteral("nul"),
             QString(300, QLatin1Char('x')),
             QString(20000, QLatin1Char('y')) };
}

std::vector<QVariant> variants(const QStringList &texts)
{
    return { texts.begin(), texts.end() };
}

// Converting to text drops the type, so 7 and "7" look alike here, and a null string equals an
// empty one. Tests that care about the difference compare the variants themselves.
QStringList textsOf(const std::vector<QVariant> &values)
{
    QStringList texts;
    for (const QVariant &value : values)
        texts.append(value.toString());
    return texts;
}

} // namespace

class TestUndoRangeValues : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void listsComeBackAsTheyWere_data();
    void listsComeBackAsTheyWere();
    void cellsComeBackAsTheyWere_data();
    void cellsComeBackAsTheyWere();
    void bulkEditRoundTrip_data();
    void bulkEditRoundTrip();
    void piecesPackAsOneRun_data();
    void piecesPackAsOneRun();
    void emptyListsKeepOnlyTheirCount_data();
    void emptyListsKeepOnlyTheirCount();
    void listsAreFoundByTheirRange_data();
    void listsAreFoundByTheirRange();
};

void TestUndoRangeValues::listsComeBackAsTheyWere_data()
{
    // The extra values are appended to the new set only, and held tells whether that set can be
    // packed with them.
    QTest::addColumn<bool>("grid");
    QTest::addColumn<QVariantList>("extra");
    QTest::addColumn<bool>("held");
    QTest::newRow("column of texts") << false << QVariantList() << true;
    QTest::newRow("grid of ragged lines") << true << QVariantList() << true;
    QTest::newRow("a number among the texts stays") << false << QVariantList { 7 } << false;
    QTest::newRow("an unset value stays") << false << QVariantList { QVariant() } << false;
    // A surrogate without its partner has no valid UTF-8 form, so packing would change the text.
    QTest::newRow("a lone surrogate stays")
        << false << QVariantList { QString(QString(QChar(0xd800)) + QStringLiteral("x")) } << false;
    QTest::newRow("grid with a number stays") << true << QVariantList { 1.5 } << false;
}

// Both sets come back text for text, each from its own list; what cannot be held exactly is
// left in the range untouched.
void TestUndoRangeValues::listsComeBackAsTheyWere()
{
    QFETCH(bool, grid);
    QFETCH(QVariantList, extra);
    QFETCH(bool, held);
    std::vector<QVariant> values = variants(awkwardTexts());
    values.insert(values.end(), extra.begin(), extra.end());
    std::vector<QVariant> previous = variants(awkwardTexts());
    // The previous set is the new one reversed, so a mix-up of the two sets cannot pass.
    std::reverse(previous.begin(), previous.end());

    // A single cell without lists stands first, so the lists belong to range 1 and an index that
    // is off by one shows.
    Range cell(0, 0, 1);
    cell.value = QStringLiteral("single");
    Range range(0, 2, 40, 6, 1);
    std::vector<std::vector<QVariant>> newGrid;
    std::vector<std::vector<QVariant>> oldGrid;
    if (grid) {
        range.type = RangeType::Block;
        // The grid has lines of different lengths, an empty one among them, and the old grid has
        // two lines against four, so each set needs line lengths of its own.
        newGrid = { values, { values.begin(), values.begin() + 3 }, {}, values };
        oldGrid = { previous, previous };
        range.blockValues = newGrid;
        range.previousBlockValues = oldGrid;
    } else {
        range.type = RangeType::Column;
        range.values = values;
        range.previousValues = previous;
    }
    RangeVector ranges { cell, range };
    // take empties the lists it packs, so the copy to compare with is made first.
    const RangeVector original = ranges;
    RangeValueStore store;
    store.take(ranges);
    QCOMPARE(store.isEmpty(), false);
    // The previous set holds texts only, so it is always taken.
    QVERIFY(ranges[1].previousValues.empty() && ranges[1].previousBlockValues.empty());
    // A list is taken whole or not at all: one number among eleven texts keeps the entire new set
    // in the range.
    QCOMPARE(ranges[1].values.empty() && ranges[1].blockValues.empty(), held);
    QCOMPARE(ranges[0].value, cell.value);

    for (const int set : { 0, 1 }) {
        // The result is a copy of the ranges with the lists of one set filled in. A list that was
        // never packed comes through from the range itself.
        const RangeVector back = store.withValues(ranges, set);
        QCOMPARE(back.size(), original.size());
        QCOMPARE(back[0].value, cell.value);
        const Range &was = original[1];
        const Range &is = back[1];
        QCOMPARE(is.type, was.type);
        QCOMPARE(is.startCol, was.startCol);
        QCOMPARE(is.endRow, was.endRow);
        const bool previousSet = set == 1;
        if (grid) {
            const auto &want = previousSet ? was.previousBlockValues : was.blockValues;
            const auto &got = previousSet ? is.previousBlockValues : is.blockValues;
            QCOMPARE(got.size(), want.size());
            for (std::size_t line = 0; line < want.size(); ++line)
                QCOMPARE(textsOf(got[line]), textsOf(want[line]));
        } else {
            const auto &want = previousSet ? was.previousValues : was.values;
            const auto &got = previousSet ? is.previousValues : is.values;
            QCOMPARE(textsOf(got), textsOf(want));
            // A list that stayed has to keep its types as well, such as the int 7, so here the
            // variants are compared and not their texts.
            if (!held && !previousSet)
                QCOMPARE(got, want);
        }
    }
    store.clear();
    QVERIFY(store.isEmpty());
}

void TestUndoRangeValues::cellsComeBackAsTheyWere_data()
{
    QTest::addColumn<int>("odd");
    QTest::addColumn<bool>("held");
    // odd: what the last cell has that a plain cell has not.
    QTest::newRow("plain cells") << 0 << true;
    QTest::newRow("a number stays") << 1 << false;
    QTest::newRow("a main cell stays") << 2 << false;
    QTest::newRow("another index type stays") << 3 << false;
    QTest::newRow("a column stays") << 4 << false;
    QTest::newRow("a value list stays") << 5 << false;
}

// Unset values stay unset and empty texts stay texts: a write tells them apart.
void TestUndoRangeValues::cellsComeBackAsTheyWere()
{
    QFETCH(int, odd);
    QFETCH(bool, held);
    const QStringList texts = awkwardTexts();
    RangeVector cells;
    // These bounds belong to the vector and not to a cell, so the store has to carry them
    // separately.
    cells.lastRow = 99;
    cells.lastCol = 7;
    for (int i = 0; i < texts.size(); ++i) {
        Range cell(i * 3, i % 4, 1);
        // Prepared paste cells keep the ends of their clipboard cells.
        cell.endRow = i - 2;
        cell.endCol = INT_MAX;
        // The null text at index 0 becomes a variant without a value, while the empty text at
        // index 1 remains a value.
        cell.value = texts.at(i).isNull() ? QVariant() : QVariant(texts.at(i));
        // Old values run from the other end of the list, so the first cell pairs an unset value
        // with the 20,000-character text.
        cell.previousValue = texts.at(texts.size() - 1 - i);
        // Cells read from the clipboard hold bytes.
        if (i % 3 == 1)
            cell.value = texts.at(i).toUtf8();
        cells.push_back(std::move(cell));
    }
    // Only the last cell is made odd, so a store that packs while it checks has ten good cells
    // behind it when it has to give up.
    Range &last = cells.back();
    if (odd == 1)
        last.value = 7;
    else if (odd == 2)
        last.setMainCell(last);
    else if (odd == 3)
        last.indexType = 0;
    else if (odd == 4)
        last.type = RangeType::Column;
    else if (odd == 5)
        last.values = { QStringLiteral("a") };
    const RangeVector original = cells;
    CellValueStore store;
    // On success the vector is emptied and the store filled; on refusal it is the other way round,
    // and the cells still have to be whole.
    QCOMPARE(store.take(cells), held);
    QCOMPARE(cells.empty(), held);
    QCOMPARE(store.isEmpty(), !held);
    // After a refusal the caller's own vector is compared, which shows that the attempt changed
    // nothing in it.
    const RangeVector back = held ? store.cells() : cells;
    QCOMPARE(back.lastRow, original.lastRow);
    QCOMPARE(back.lastCol, original.lastCol);
    QCOMPARE(back.size(), original.size());
    for (std::size_t i = 0; i < original.size(); ++i) {
        QCOMPARE(back[i], original[i]);
        QCOMPARE(back[i].indexType, original[i].indexType);
        QCOMPARE(back[i].endRow, original[i].endRow);
        QCOMPARE(back[i].endCol, original[i].endCol);
        QCOMPARE(back[i].value, original[i].value);
        // The type id tells an unset value, bytes and a string apart, which a look at the text
        // would not.
        QCOMPARE(back[i].value.typeId(), original[i].value.typeId());
        QCOMPARE(back[i].previousValue, original[i].previousValue);
    }
}

void TestUndoRangeValues::bulkEditRoundTrip_data()
{
    // The mode is an enum passed as int. progress sets a label that sends the command down the
    // worker path, and prepared packs the lists before the command exists.
    QTest::addColumn<int>("mode");
    QTest::addColumn<bool>("progress");
    QTest::addColumn<bool>("prepared");
    QTest::newRow("edit") << int(EDIT) << false << false;
    QTest::newRow("edit, worker path") << int(EDIT) << true << false;
    QTest::newRow("stream edit, worker path") << int(STREAM_EDIT) << true << false;
    QTest::newRow("edit, prepared by a job") << int(EDIT) << true << true;
    QTest::newRow("stream edit, prepared by a job") << int(STREAM_EDIT) << true << true;
}

// An edit of every cell of a 300 x 10 table with awkward texts, past the end of the data too:
// redo, undo and redo again give exactly the cells of each state, the record lists every
// new text, and the edit keeps far less than a text object per cell. Prepared, the lists are
// packed before the command is built, and the command runs on what it adopted.
void TestUndoRangeValues::bulkEditRoundTrip()
{
    QFETCH(int, mode);
    QFETCH(bool, progress);
    QFETCH(bool, prepared);
    UndoFixture fixture;
    QByteArray csv;
    const QStringList texts = awkwardTexts();
    for (int r = 0; r < 300; ++r) {
        // Each field is quoted and has a doubled quote inside, so the old text of row 0, column 0
        // reads r0"c0 and takes unquoting to get right.
        for (int c = 0; c < 10; ++c)
            csv += (c ? "," : "") + QByteArray("\"r") + QByteArray::number(r) + "\"\"c"
                + QByteArray::number(c) + "\"";
        csv += '\n';
    }
    TableModel model(true);
    UndoFixture::load(model, fixture.write(QStringLiteral("t.csv"), csv),
                      FileHandlingModeType(mode));
    // A prepared command selects, and undo puts back, this selection.
    model.setSelection(RangeVector { Range(0, 0, 1) }, true, true);
    const TableSnapshot loaded = TableSnapshot::of(model);
    // Rows 0 to 304 are 305 rows against 300 in the file, so five have to be added by the edit and
    // removed by its undo.
    Range block(0, 0, 304, 9, 1);
    block.type = RangeType::Block;
    qint64 textBytes = 0;
    for (int r = 0; r < 305; ++r) {
        std::vector<QVariant> line;
        for (int c = 0; c < 10; ++c) {
            // The number makes each text unique: row 1, column 2 gets texts[3] followed by 12.
            const QString text = texts[(r + c) % texts.size()] + QString::number(r * 10 + c);
            textBytes += text.toUtf8().size();
            // The five rows past the data have no old text, so only the new one counts there.
            if (r < 300)
                textBytes += UndoFixture::text(model, r, c).toUtf8().size();
            line.emplace_back(text);
        }
        block.blockValues.push_back(std::move(line));
    }
    // 3,050 cells at 40 bytes each allow 122,000 bytes on top of the texts.
    const qint64 cells = 305 * 10;
    SetModelDataCommand *command = nullptr;
    if (prepared) {
        RangeVector ranges { block };
        model.populateModelRanges(ranges, false, true);
        // The ranges are moved into prepare, and what it returns is moved into the command. The
        // checks on ready therefore have to stand between the two.
        SetModelDataCommand::Prepared ready = SetModelDataCommand::prepare(model, std::move(ranges));
        QVERIFY(ready.changesAnyCell);
        QVERIFY(!ready.packed.isEmpty());
        command = new SetModelDataCommand(&model, std::move(ready), RangeVector(model.selection));
    } else {
        command = new SetModelDataCommand(&model, RangeVector { block }, false, true);
    }
    // The label has to be set before the push, as the command runs there.
    if (progress)
        command->progressLabel = QStringLiteral("Writing cells...");
    // The lists are already packed once the command is built, not only after its first run.
    QVERIFY(command->ranges.front().blockValues.empty());
    QVERIFY(command->ranges.front().previousBlockValues.empty());
    // The record is written while the ranges' own lists are empty, so its texts have to come from
    // the packed form.
    const QJsonObject record = command->toJson();
    QCOMPARE(record.value(QStringLiteral("cells")).toArray().size(), cells);
    UndoPusher pusher(&model);
    QVERIFY(pusher.push(command));
    // The bytes of the texts and a few dozen a cell, where a text object per cell would take
    // twice the texts' characters and over a hundred bytes a cell.
    QVERIFY2(pusher.storedDataSize() < textBytes + cells * 40,
             qPrintable(QStringLiteral("%1 for %2 bytes of texts")
                            .arg(pusher.storedDataSize())
                            .arg(textBytes)));
    // The state after the first run is the reference for the redo; the samples below check it
    // against the texts that were asked for.
    const TableSnapshot edited = TableSnapshot::of(model);
    QCOMPARE(model.getDataRowCount(), 305);
    // Every 37th row and every third column is enough here: rows 0 to 296 meet different texts,
    // since neither step is a multiple of 11.
    for (int r = 0; r < 305; r += 37) {
        for (int c = 0; c < 10; c += 3)
            QCOMPARE(UndoFixture::text(model, r, c),
                     texts[(r + c) % texts.size()] + QString::number(r * 10 + c));
    }
    pusher.undo();
    // difference gives an empty string for equal states, so a failure prints what differs.
    QCOMPARE(TableSnapshot::of(model).difference(loaded), QString());
    pusher.redo();
    QCOMPARE(TableSnapshot::of(model).difference(edited), QString());
    // The second undo shows that the redo left the packed old values usable.
    pusher.undo();
    QCOMPARE(TableSnapshot::of(model).difference(loaded), QString());
}

void TestUndoRangeValues::piecesPackAsOneRun_data()
{
    QTest::addColumn<bool>("grid");
    QTest::addColumn<int>("threads");
    QTest::newRow("long column, one thread") << false << 1;
    QTest::newRow("long column, many threads") << false << 8;
    QTest::newRow("tall grid, one thread") << true << 1;
    QTest::newRow("tall grid, many threads") << true << 8;
}

// Lists past one piece are packed and read back in pieces on the pool; what comes back, and
// the bytes kept, do not depend on how many threads ran them.
void TestUndoRangeValues::piecesPackAsOneRun()
{
    QFETCH(bool, grid);
    QFETCH(int, threads);
    // A fixed seed makes each run draw the same texts, and the failure messages name it.
    const quint32 seed = 9101;
    QRandomGenerator random(seed);
    const QStringList awkward = awkwardTexts();
    const auto someText = [&] {
        // About one text in three is an awkward one, the rest are plain numbers as text.
        return random.bounded(3) == 0 ? awkward.at(random.bounded(awkward.size()))
                                      : QString::number(random.generate());
    };
    Range range(0, 0, 9999, 2, 1);
    std::vector<QVariant> flat;
    if (grid) {
        range.type = RangeType::Block;
        // At 512 lines a piece, 1,300 lines make three pieces, the last one partly filled.
        for (int line = 0; line < 1300; ++line) {
            range.blockValues.emplace_back();
            // The length is drawn once per line, 1 to 4 cells, so equal numbers of lines hold
            // different numbers of cells.
            for (int c = 0, n = 1 + random.bounded(4); c < n; ++c)
                range.blockValues.back().push_back(someText());
        }
    } else {
        range.type = RangeType::Column;
        // At 4,096 cells a piece, 10,000 cells make three pieces as well.
        for (int i = 0; i < 10000; ++i)
            range.values.push_back(someText());
    }
    RangeVector ranges { range };
    // Packs a copy of the ranges and reads it back under a given thread limit. The copy matters:
    // take empties what it is given, and the lambda runs twice on the same ranges.
    const auto packed = [&ranges](int count) {
        ThreadPool::setThreadLimit(count);
        // With a smallest block of 1, the pool may split even short work.
        ThreadPool::setSmallestBlock(1);
        RangeVector copy = ranges;
        RangeValueStore store;
        store.take(copy);
        RangeVector back = store.withValues(copy, 0);
        // The limits are static and would outlive the test, so both are put back to 0, and only
        // after withValues, which is to run under them too.
        ThreadPool::setThreadLimit(0);
        ThreadPool::setSmallestBlock(0);
        return std::make_pair(store.byteSize(), back);
    };
    const auto reference = packed(1);
    const auto run = packed(threads);
    // An equal byte count for every thread count means the pieces are cut by the data and not by
    // the number of threads.
    QCOMPARE(run.first, reference.first);
    const Range &back = run.second.front();
    if (grid) {
        QCOMPARE(back.blockValues.size(), range.blockValues.size());
        for (std::size_t line = 0; line < range.blockValues.size(); ++line)
            QVERIFY2(textsOf(back.blockValues[line]) == textsOf(range.blockValues[line]),
                     qPrintable(QStringLiteral("seed %1, line %2").arg(seed).arg(line)));
    } else {
        QVERIFY2(textsOf(back.values) == textsOf(range.values),
                 qPrintable(QStringLiteral("seed %1").arg(seed)));
    }
}

void TestUndoRangeValues::emptyListsKeepOnlyTheirCount_data()
{
    QTest::addColumn<bool>("grid");
    QTest::newRow("column of empty cells") << false;
    QTest::newRow("grid of empty cells") << true;
}

// The old values of an edit over empty cells are all empty texts: kept as a count, they cost
// nothing per cell, and still read back one empty text per cell, piece by piece.
void TestUndoRangeValues::emptyListsKeepOnlyTheirCount()
{
    QFETCH(bool, grid);
    // Past one piece either way: 4096 cells of a list, 512 lines of a grid.
    const std::size_t lines = grid ? 2000 : 10000;
    // A grid of 2,000 x 3 has 6,000 cells, a column has 10,000.
    const std::size_t width = grid ? 3 : 1;
    Range range(0, 0, int(lines) - 1, int(width) - 1, 1);
    range.type = grid ? RangeType::Block : RangeType::Column;
    for (std::size_t line = 0; line < lines; ++line) {
        std::vector<QVariant> next;
        std::vector<QVariant> old;
        for (std::size_t c = 0; c < width; ++c) {
            next.push_back(QStringLiteral("n%1").arg(line * width + c));
            // In the grid, null and empty strings take turns along a line; both have to count as
            // an empty text.
            old.push_back(c % 2 ? QString() : QStringLiteral(""));
        }
        if (grid) {
            range.blockValues.push_back(next);
            range.previousBlockValues.push_back(old);
        } else {
            range.values.push_back(next.front());
            range.previousValues.push_back(old.front());
        }
    }
    RangeVector withOld { range };
    RangeVector withoutOld { range };
    // The second copy lacks only its old lists, so the difference between the two stores is what
    // the old values cost.
    withoutOld.front().previousValues.clear();
    withoutOld.front().previousBlockValues.clear();
    RangeValueStore store;
    store.take(withOld);
    RangeValueStore newOnly;
    newOnly.take(withoutOld);
    // Fewer than 128 bytes for 6,000 or 10,000 empty texts leaves no room for even a bit per cell.
    QVERIFY(store.byteSize() - newOnly.byteSize() < 128);

    // The second argument chooses the set: true stands for the previous values of range 0.
    const RangeTextSource::Shape shape = store.shapeOf(0, true);
    QVERIFY(shape.held);
    QCOMPARE(shape.grid, grid);
    QCOMPARE(shape.cells, lines * width);
    if (grid) {
        QCOMPARE(shape.lineCount, lines);
        QCOMPARE(shape.lineLength(lines - 1), width);
    }
    std::size_t visited = 0;
    bool allEmpty = true;
    const std::vector<RangeTextSource::Piece> pieces = store.piecesOf(0, true);
    // One piece would not show that a bare count can still be divided and read part by part.
    QVERIFY(pieces.size() > 1);
    for (std::size_t piece = 0; piece < pieces.size(); ++piece)
        store.readPiece(0, true, piece, [&](std::size_t, std::size_t, const QString &text) {
            // The callback runs once per cell, so the total over the pieces shows that none was
            // skipped or read twice.
            ++visited;
            allEmpty = allEmpty && text.isEmpty();
        });
    QCOMPARE(visited, lines * width);
    QVERIFY(allEmpty);
    // withValues returns a temporary, so its front range is copied and not bound to.
    const Range back = store.withValues(withOld, 1).front();
    QCOMPARE(grid ? back.previousBlockValues.size() : back.previousValues.size(), lines);
    const Range next = store.withValues(withOld, 0).front();
    // The last new text, n5999 in the grid or n9999 in the column, shows that the empty old lists
    // did not shift the new ones.
    QCOMPARE(grid ? next.blockValues.back().back().toString() : next.values.back().toString(),
             QStringLiteral("n%1").arg(lines * width - 1));
}

void TestUndoRangeValues::listsAreFoundByTheirRange_data()
{
    // The order is the one in which lists are handed to the store, and twice adds second lists for
    // keys that already have one.
    QTest::addColumn<QString>("order");
    QTest::addColumn<bool>("twice");
    QTest::newRow("adopted in order") << QStringLiteral("ascending") << false;
    QTest::newRow("adopted in reverse") << QStringLiteral("descending") << false;
    QTest::newRow("adopted shuffled, sets apart") << QStringLiteral("shuffled") << false;
    QTest::newRow("adopted twice keeps the first, in order") << QStringLiteral("ascending") << true;
    QTest::newRow("adopted twice keeps the first, shuffled") << QStringLiteral("shuffled") << true;
}

// A write looks each range's lists up by its place: taken ones and ones adopted in any order
// come back for their own range and set only, the first list of a range and set counting, and a
// range without a list keeps its own values.
void TestUndoRangeValues::listsAreFoundByTheirRange()
{
    QFETCH(QString, order);
    QFETCH(bool, twice);
    const quint32 seed = 2071;
    QRandomGenerator random(seed);
    constexpr std::size_t count = 60;
    // Single cells, whole rows, columns and blocks over one another, in no order of place.
    RangeVector ranges;
    std::map<std::pair<std::size_t, bool>, QStringList> expected;
    // A text names its range, set, round and cell, so a list that comes back for the wrong key is
    // recognised: range 5, previous set, second round starts with "r5 s1 #2 c0".
    const auto textsFor = [](std::size_t at, bool previous, int round, std::size_t n) {
        QStringList texts;
        for (std::size_t k = 0; k < n; ++k)
            texts << QStringLiteral("r%1 s%2 #%3 c%4").arg(at).arg(previous).arg(round).arg(k);
        return texts;
    };
    for (std::size_t at = 0; at < count; ++at) {
        // Only 20 start rows for 60 ranges, so many overlap or start at the same place, and the
        // place on the sheet cannot serve as a key.
        const int row = int(random.bounded(20));
        Range range(row, 0, 1);
        switch (at % 4) {
        case 0:
            range.value = QStringLiteral("own %1").arg(at);
            break;
        case 1:
            range = Range(row, 0, row, INT_MAX, 1);
            range.type = RangeType::Row;
            break;
        case 2:
            range = Range(0, 1, 19 - row, 1, 1);
            range.type = RangeType::Column;
            break;
        default:
            range = Range(row, 0, row + 1, 1, 1);
            range.type = RangeType::Block;
            break;
        }
        // Every third range brings its lists itself.
        if (at % 3 == 1 && range.type != RangeType::Block) {
            for (const bool previous : { false, true }) {
                const QStringList texts = textsFor(at, previous, 0, 3);
                (previous ? range.previousValues : range.values) = variants(texts);
                expected[{ at, previous }] = texts;
            }
        }
        ranges.push_back(range);
    }
    RangeValueStore store;
    // Taking comes before any adoption, which makes the round 0 lists the first for their keys.
    store.take(ranges);

    std::vector<std::pair<std::size_t, bool>> adoptions;
    for (std::size_t at = 0; at < count; ++at) {
        // Multiples of five are left out, so more ranges stay without a list. 32 ranges remain,
        // which makes 64 adoptions over both sets.
        if (at % 3 != 1 && at % 5 != 0)
            for (const bool previous : { false, true })
                adoptions.emplace_back(at, previous);
    }
    if (twice) {
        // The size is fixed before the loop, as the vector grows inside it. New and previous
        // alternate, so the step of 2 repeats the new sets only.
        const std::size_t once = adoptions.size();
        for (std::size_t i = 0; i < once; i += 2)
            adoptions.push_back(adoptions[i]);
        // Lists taken from the ranges come first as well.
        adoptions.emplace_back(1, false);
        adoptions.emplace_back(4, true);
    }
    if (order == QLatin1String("descending"))
        std::reverse(adoptions.begin(), adoptions.end());
    if (order == QLatin1String("shuffled"))
        std::shuffle(adoptions.begin(), adoptions.end(), random);
    std::map<std::pair<std::size_t, bool>, int> rounds;
    for (const auto &[at, previous] : adoptions) {
        const bool grid = ranges[at].type == RangeType::Block;
        // Rounds count from 1 in the order of adoption, so after a shuffle round 1 is still the
        // list that came first.
        const int round = ++rounds[{ at, previous }];
        // Blocks get two lines of two cells, other ranges one to three cells. Ranges 1 and 4 are
        // offered two cells where three were taken, so a replaced list would differ in length too.
        const QStringList texts = textsFor(at, previous, round, grid ? 4 : 1 + at % 3);
        const std::vector<std::size_t> lengths
            = grid ? std::vector<std::size_t> { 2, 2 } : std::vector<std::size_t> { 1 + at % 3 };
        std::vector<QByteArray> pieces;
        // The caller packs the texts itself, one byte array per piece, with the cuts that
        // piecesFor gives. Cell numbers run through the whole list, not from the start of each
        // piece.
        for (const RangeTextSource::Piece &piece : store.piecesFor(lengths, grid)) {
            pieces.emplace_back();
            for (std::size_t k = piece.firstCell; k < piece.firstCell + piece.cells; ++k)
                QVERIFY(store.appendText(texts.at(qsizetype(k)), pieces.back()));
        }
        // Later lists for a key are handed over as well; the store has to pass over them.
        store.adoptList(at, previous, grid, lengths, std::move(pieces));
        // try_emplace leaves an existing entry alone, so the expectation follows the same rule:
        // the first list counts.
        expected.try_emplace({ at, previous }, texts);
    }

    for (const bool previous : { false, true }) {
        const RangeVector back = store.withValues(ranges, previous ? 1 : 0);
        QCOMPARE(back.size(), count);
        for (std::size_t at = 0; at < count; ++at) {
            const auto want = expected.find({ at, previous });
            const QString where
                = QStringLiteral("seed %1, range %2, set %3").arg(seed).arg(at).arg(previous);
            // A range without any list must not be reported as held, even with lists on both sides
            // of it.
            QVERIFY2(store.shapeOf(at, previous).held == (want != expected.end()),
                     qPrintable(where));
            const Range &range = back[at];
            QStringList texts;
            for (const std::vector<QVariant> &line :
                 previous ? range.previousBlockValues : range.blockValues)
                texts << textsOf(line);
            // Grid lines and flat values are joined into one list of texts, of which a range fills
            // one kind at most.
            texts << textsOf(previous ? range.previousValues : range.values);
            QVERIFY2(texts == (want != expected.end() ? want->second : QStringList()),
                     qPrintable(where));
            // The single value is no list and has to pass through either set unchanged.
            QCOMPARE(range.value, ranges[at].value);
        }
    }
}

QTEST_MAIN(TestUndoRangeValues)
#include "tst_undo_rangevalues.moc"
