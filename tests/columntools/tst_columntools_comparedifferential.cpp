/*
 * Feeds awkward texts to the column comparison, its sort and the two ways a table column is read,
 * and compares the outcome with slow, plain reference code. The data functions build the inputs
 * from fixed seeds, so a failing row can be run again with the same texts. Each differential check
 * runs once on one thread and again on several with a small block size, and wants equal lists,
 * order included. Those pool settings are shared by the whole process, and cleanup resets them
 * between rows. The last two tests cover how a column read is cancelled and that the next read
 * works again.
 */
#include "columntools/comparecolumnsworker.h"
#include "columntools/loadedtable.h"
#include "core/threadpool.h"
#include "support/randomtable.h"
#include "support/reportclock.h"
#include "support/tabledatafixture.h"
#include "table/model/tablemodel.h"

#include <QHash>
#include <QRandomGenerator>
#include <QtTest>

#include <algorithm>
#include <climits>
#include <functional>
#include <optional>
#include <vector>

// The column comparison against a small reference built from normalizeCompareValue, QHash and
// QString::compare, on awkward texts, on one thread and on many: the lists must be equal.
class TestColumnToolsCompareDifferential : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void cleanup();
    // QtTest runs a slot ending in _data first and then calls the slot of the same name once per
    // row it made.
    void matchesTheReference_data();
    void matchesTheReference();
    void sortMatchesTheReference_data();
    void sortMatchesTheReference();
    void tableReadsMatchTheCellReads_data();
    void tableReadsMatchTheCellReads();
    void tableReadStopsOnTheOperationsCancel();
    void tableReadStopsOnItsOwnCancel();
};

using TableChange = std::function<void(TableModel &)>;
// Lets addColumn and QFETCH carry a function as test data, so a row can bring its own change to
// the table.
Q_DECLARE_METATYPE(TableChange)

namespace {

// The lists as the comparison is meant to give them: the first text of each key, A before
// B, stably sorted case-insensitively.
CompareColumnsResult reference(const CompareColumnsConfig &config)
{
    // One entry per distinct key: the text to list and the sides on which the key was met.
    struct Shown
    {
        QString text;
        bool inA = false;
        bool inB = false;
    };
    // Maps a key to its place in shown. The list keeps the order in which keys were first met,
    // which a hash alone would lose and the stable sort below depends on.
    QHash<QString, qsizetype> indexOf;
    QList<Shown> shown;
    // A goes first, so its spelling wins: with case folded, "Apple" in A and "APPLE" in B make one
    // entry that shows "Apple".
    for (const bool isA : { true, false }) {
        for (const QString &value : config.source(isA).values) {
            const QString key
                = normalizeCompareValue(value, config.caseSensitive, config.trimWhitespace);
            // Empty cells are not listed on either side. With trimming on, a cell of blanks has an
            // empty key too; with trimming off it keeps its blanks and counts as a text.
            if (key.isEmpty())
                continue;
            auto it = indexOf.find(key);
            if (it == indexOf.end()) {
                // The size is read before the append below, so it is the index the new entry is
                // about to get.
                it = indexOf.insert(key, shown.size());
                shown.append({ config.trimWhitespace ? value.trimmed() : value });
            }
            (isA ? shown[*it].inA : shown[*it].inB) = true;
        }
    }
    CompareColumnsResult result;
    // An entry was met on at least one side, so one that is not in B must come from A. Of the
    // rest, those also in A are in both, and what remains is B's alone.
    for (const Shown &entry : shown)
        (!entry.inB ? result.aOnly : entry.inA ? result.inBoth : result.bOnly).append(entry.text);
    for (QStringList *list : { &result.aOnly, &result.inBoth, &result.bOnly })
        std::stable_sort(list->begin(), list->end(), [](const QString &l, const QString &r) {
            // Different texts can compare equal here: with case kept, "Apple" and "apple" are two
            // entries, and the stable sort leaves them in the order they were met.
            return QString::compare(l, r, Qt::CaseInsensitive) < 0;
        });
    return result;
}

// Pieces whose case, folding, blanks or surrogates are special.
const QStringList &pieces()
{
    static const QStringList list = [] {
        QStringList p
            = { "a",          "A",     "b",     "Z",      "ß",      "ẞ",          "Σ",
                "σ",          "ς",     "İ",     "i",      "I",      "ı",          "é",
                "É",          "0",     "9",     " ",      "\t",     "\n",         "-",
                "_",          "Ǆ",     "ǅ",     "ǆ",      "K",      "µ",          "ÿ",
                "Ÿ",          "Ꭰ",     "ꭰ",   "\u00A0", "\u3000", "\U0001F600", "\U00010400",
                "\U00010428", "item-", "ITEM-", "" };
        // Lone surrogates and a null character are added by value, since a string literal cannot
        // name a surrogate. Two neighbouring pieces may also join: 0xD800 followed by 0xDC00 makes
        // the valid character U+10000.
        p.append(QString(QChar(char16_t(0xD800))));
        p.append(QString(QChar(char16_t(0xDC00))));
        p.append(QString(QChar(char16_t(0))));
        return p;
    }();
    return list;
}

// Takes its numbers from the caller's generator, so two calls in a row give different texts, and
// the order of the calls is part of what the seed reproduces.
QStringList randomTexts(QRandomGenerator &random, int count)
{
    QStringList texts;
    for (int i = 0; i < count; ++i) {
        QString text;
        // The upper bound is exclusive, so a text has 0 to 5 pieces. About one in six has none,
        // which gives many empty cells, and the short ones give many repeats.
        const int length = int(random.bounded(0, 6));
        for (int k = 0; k < length; ++k)
            text += pieces().at(int(random.bounded(qsizetype(pieces().size()))));
        texts.append(text);
    }
    return texts;
}

// Every unit alone, the surrogates too, in upper and in lower case.
QStringList everyUnit(bool upper)
{
    QStringList texts;
    // The counter is an int because a 16-bit one would wrap from 0xFFFF to 0 and the loop would
    // not end.
    for (int unit = 0; unit <= 0xFFFF; ++unit) {
        const QString text { QChar(char16_t(unit)) };
        // A case change can lengthen a text: ß in upper case becomes SS, so not every entry is a
        // single unit.
        texts.append(upper ? text.toUpper() : text.toLower());
    }
    return texts;
}

// A failed QVERIFY2 returns from this helper, not from its caller, so the caller goes on to the
// next thread count. The text in where tells the two runs apart.
void compareLists(const CompareColumnsResult &result, const CompareColumnsResult &expected,
                  const QByteArray &where)
{
    QVERIFY2(!result.canceled && result.message.isEmpty(), where.constData());
    QVERIFY2(result.aOnly == expected.aOnly, where.constData());
    QVERIFY2(result.inBoth == expected.inBoth, where.constData());
    QVERIFY2(result.bOnly == expected.bOnly, where.constData());
}

} // namespace

// QtTest calls this after each data row, also when a failed check has left the test function
// early, so no row inherits the thread limit or block size of the one before.
void TestColumnToolsCompareDifferential::cleanup()
{
    ThreadPool::setThreadLimit(0);
    ThreadPool::setSmallestBlock(0);
}

void TestColumnToolsCompareDifferential::matchesTheReference_data()
{
    QTest::addColumn<QStringList>("valuesA");
    QTest::addColumn<QStringList>("valuesB");
    QTest::addColumn<bool>("caseSensitive");
    QTest::addColumn<bool>("trim");
    const quint32 seed = 150;
    // Both sides draw from this one generator, A first. They differ, but share many short texts,
    // so all three lists get entries.
    QRandomGenerator random(seed);
    // Enough rows for several partitions of the keys.
    const QStringList a = randomTexts(random, 40000);
    const QStringList b = randomTexts(random, 40000);
    for (const bool caseSensitive : { false, true }) {
        for (const bool trim : { true, false }) {
            const QByteArray options = QByteArray(caseSensitive ? "case kept" : "case folded")
                + (trim ? ", trimmed" : ", blanks kept");
            QTest::newRow(QByteArray("random texts (seed 150), " + options).constData())
                << a << b << caseSensitive << trim;
            // A holds the lower case and B the upper case of the same units. With case folded, "a"
            // meets "A"; with case kept, mainly units without case, such as digits, are found on
            // both sides.
            QTest::newRow(QByteArray("every unit, " + options).constData())
                << everyUnit(false) << everyUnit(true) << caseSensitive << trim;
        }
    }
    QTest::newRow("nothing in B") << a.mid(0, 3000) << QStringList() << false << true;
    // With trimming on, none of these cells has a key, so the expected lists are all empty.
    QTest::newRow("empty and blank texts only")
        << QStringList { "", " ", "\t" } << QStringList { "", "  " } << false << true;
}

void TestColumnToolsCompareDifferential::matchesTheReference()
{
    QFETCH(QStringList, valuesA);
    QFETCH(QStringList, valuesB);
    QFETCH(bool, caseSensitive);
    QFETCH(bool, trim);
    // The tables are only there to be named; the comparison reads the values.
    LoadedTable table("key\nx\n");
    CompareColumnsConfig config;
    config.sourceA.tableModel = table.model;
    config.sourceA.column = 0;
    config.sourceA.values = valuesA;
    // readSourceValues is not called in this test, so the values and this flag are filled in by
    // hand for both sides.
    config.sourceA.tableChosen = true;
    config.sourceB.tableModel = table.model;
    config.sourceB.column = 0;
    config.sourceB.values = valuesB;
    config.sourceB.tableChosen = true;
    config.caseSensitive = caseSensitive;
    config.trimWhitespace = trim;
    // The reference does not use the pool, so one result serves both thread counts.
    const CompareColumnsResult expected = reference(config);
    for (const int threads : { 1, 8 }) {
        ThreadPool::setThreadLimit(threads);
        // Small blocks on many threads, so block edges fall inside runs of equal keys.
        ThreadPool::setSmallestBlock(threads > 1 ? 64 : 0);
        compareLists(CompareColumnsWorker::computeComparison(config, {}), expected,
                     "threads " + QByteArray::number(threads));
    }
}

void TestColumnToolsCompareDifferential::sortMatchesTheReference_data()
{
    QTest::addColumn<QStringList>("texts");
    const quint32 seed = 151;
    QRandomGenerator random(seed);
    // A shared beginning longer than the first key bytes, and more texts than are sorted by
    // comparison in one block, so the sort goes on past its first bytes over the pool.
    QStringList shared = randomTexts(random, 70000);
    for (QString &text : shared)
        text.prepend(QStringLiteral("https://example.org/"));
    QTest::newRow("long shared beginning (seed 151)") << shared;
    // Without the shared beginning the texts differ early, which exercises the sort's first step
    // where the row above exercises the later ones.
    QTest::newRow("random texts (seed 151)") << randomTexts(random, 30000);
    // This makes 131072 texts, many of them different yet equal to the comparator. "a" comes from
    // the first half and "A" from the second, so the sorted list must hold both "a" before both
    // "A".
    QTest::newRow("every unit in both cases") << everyUnit(false) + everyUnit(true);
}

void TestColumnToolsCompareDifferential::sortMatchesTheReference()
{
    QFETCH(QStringList, texts);
    QStringList expected = texts;
    // Equality with a stable sort also checks the order among texts that compare equal, which a
    // plain check that the list is sorted would miss.
    std::stable_sort(expected.begin(), expected.end(), [](const QString &l, const QString &r) {
        return QString::compare(l, r, Qt::CaseInsensitive) < 0;
    });
    for (const int threads : { 1, 8 }) {
        ThreadPool::setThreadLimit(threads);
        ThreadPool::setSmallestBlock(threads > 1 ? 64 : 0);
        // A fresh copy for each thread count; otherwise the second run would be given a list that
        // is already in order.
        QStringList sorted = texts;
        QVERIFY(CompareColumnsWorker::sortWithProgress({}, sorted, 0, 1));
        QVERIFY2(sorted == expected, qPrintable(QStringLiteral("threads %1").arg(threads)));
    }
}

void TestColumnToolsCompareDifferential::tableReadsMatchTheCellReads_data()
{
    QTest::addColumn<quint32>("seed");
    QTest::addColumn<int>("mode");
    QTest::addColumn<TableChange>("change");
    QTest::addColumn<int>("column");
    QTest::addColumn<int>("headerRows");
    const TableChange none = [](TableModel &) {};
    // The order is computed first and then applied, so the rows stay whole and only their sequence
    // changes.
    const TableChange sorted = [](TableModel &model) {
        std::vector<int> permutation;
        model.tableData.getSortIndexes(permutation, 3, Axis::Row, SortType::Descending, 0, MDY,
                                       true);
        model.tableData.sortRows(permutation);
    };
    const TableChange hidden = [](TableModel &model) {
        // Takes in the first and the last of the 400 rows, two neighbouring pairs and a single
        // gap. Header rows are counted among the visible ones: with 0, 2 and 3 hidden the visible
        // rows begin 1, 4, 5, so one header row drops row 1 and the texts start at row 4.
        model.tableData.hiddenRows = { 0, 2, 3, 70, 71, 399 };
        // With column 1 hidden, the visible columns begin 0, 2, 3, so a request for column 2 has
        // to read column 3 of the table.
        model.tableData.hiddenCols = { 1 };
    };
    // The two changes are captured by value because the stored function runs after this data
    // function has returned.
    const TableChange reshaped = [sorted, hidden](TableModel &model) {
        sorted(model);
        hidden(model);
        TableData &data = model.tableData;
        data.insertRows(30, 3);
        // Row 31 is one of the rows just inserted. Its blanks and comma must come back unchanged,
        // as a column read does not trim.
        data.setCellData(31, 2, QStringLiteral("  inserted, é "));
        data.removeRows(100, 40);
        data.setCellData(5, 2, QStringLiteral("edited \u00e9"));
    };
    const TableChange transposed = [](TableModel &model) { model.tableData.toggleTranspose(); };
    // The three storages go through the same four changes. Their mode travels as an int and is
    // cast back to its type when the file is loaded.
    for (const auto &[name, mode] :
         { std::pair("Edit", int(EDIT)), std::pair("Stream Edit", int(STREAM_EDIT)),
           std::pair("Read-Only", int(READ_ONLY)) }) {
        const QByteArray storage(name);
        QTest::newRow(QByteArray(storage + ", seed 61, as loaded").constData())
            << 61u << mode << none << 2 << 1;
        QTest::newRow(QByteArray(storage + ", seed 62, sorted").constData())
            << 62u << mode << sorted << 0 << 1;
        QTest::newRow(QByteArray(storage + ", seed 63, hidden rows and column").constData())
            << 63u << mode << hidden << 2 << 1;
        QTest::newRow(
            QByteArray(storage + ", seed 64, sorted, hidden, rows added and removed, edited")
                .constData())
            << 64u << mode << reshaped << 2 << 3;
    }
    // The transpose turns the 400 rows into columns, so column 7 lies inside the table.
    QTest::newRow("Edit, seed 65, transposed") << 65u << int(EDIT) << transposed << 7 << 1;
    QTest::newRow("Edit, seed 66, no header rows") << 66u << int(EDIT) << none << 4 << 0;
    QTest::newRow("Edit, seed 67, a column past the table") << 67u << int(EDIT) << none << 5 << 1;
    // 1000 header rows are more than the 400 rows of the table, so an empty list is expected and
    // not a failed read.
    QTest::newRow("Edit, seed 68, header rows past the table")
        << 68u << int(EDIT) << none << 0 << 1000;
}

// The table's worker and the direct read on this thread both read a column as the document
// reads its cells one by one, on one thread and on several, whatever the storage and the order
// and hiding of the rows.
void TestColumnToolsCompareDifferential::tableReadsMatchTheCellReads()
{
    QFETCH(quint32, seed);
    QFETCH(int, mode);
    QFETCH(TableChange, change);
    QFETCH(int, column);
    QFETCH(int, headerRows);
    // Declared before the model and so destroyed after it: the fixture outlives the model that
    // loaded its file.
    TableDataFixture fixture;
    const QString path
        = fixture.write(QStringLiteral("random.csv"),
                        RandomTable::toCsv(RandomTable::randomCells(seed, 400), seed));
    QVERIFY(!path.isEmpty());
    TableModel model(true);
    model.loadFile(path, false, FileHandlingModeType(mode), QStringLiteral(","),
                   QStringLiteral(","), UTF8, RFC_4180, INT_MAX);
    // Checked before the change, because the row numbers used in the changes count on 400 rows.
    QCOMPARE(model.tableData.getDataRowCount(true), 400);
    change(model);
    // Each cell on its own, through the storage's cell lookup rather than a reader's.
    const TableData &data = model.tableData;
    std::vector<int> rows;
    std::vector<int> cols;
    data.getVisibleRawIndexes(rows, cols);
    QStringList expected;
    if (column < int(cols.size())) {
        // The limit at 0 comes before the conversion, since a negative int would turn into a huge
        // unsigned index and skip every row.
        for (std::size_t row = std::size_t(std::max(headerRows, 0)); row < rows.size(); ++row)
            expected << data.getRawCellData(rows[row], cols[std::size_t(column)]).toString();
    }
    const bool inside
        = column < data.getVisibleColCount() && headerRows < data.getVisibleRowCount();
    // An empty cell still adds an entry, so the expected list is empty just when the column or the
    // first data row lies outside the visible table. This guards against a row that passes by
    // comparing nothing.
    QCOMPARE(expected.isEmpty(), !inside);
    for (const int threads : { 1, 4 }) {
        ThreadPool::setThreadLimit(threads);
        // A small block lets a table of 400 rows be divided among the threads.
        ThreadPool::setSmallestBlock(threads > 1 ? 29 : 0);
        const QString where = QStringLiteral("threads %1").arg(threads);
        const std::optional<QStringList> read = model.readColumnTexts(column, headerRows);
        // No value means a stopped read. A column outside the table gives a value that is an empty
        // list, so the two are checked separately.
        QVERIFY2(read, qPrintable(where));
        QVERIFY2(*read == expected, qPrintable(where));
        // Side B stays unset: readSourceValues must still succeed and fill side A's values in this
        // config.
        CompareColumnsConfig config;
        config.sourceA.tableModel = &model;
        config.sourceA.column = column;
        config.sourceA.headerRows = headerRows;
        QVERIFY2(CompareColumnsWorker::readSourceValues(config), qPrintable(where));
        QVERIFY2(config.sourceA.values == expected, qPrintable(where));
    }
}

// Inside a cell operation the read shares its Cancel; a read of its own afterwards starts anew.
void TestColumnToolsCompareDifferential::tableReadStopsOnTheOperationsCancel()
{
    TableDataFixture fixture;
    const QString path = fixture.write(QStringLiteral("random.csv"),
                                       RandomTable::toCsv(RandomTable::randomCells(69, 300), 69));
    TableModel model(true);
    model.loadFile(path, false, EDIT, QStringLiteral(","), QStringLiteral(","), UTF8, RFC_4180,
                   INT_MAX);
    // The operation is open and already cancelled before the read begins, so the read has to
    // notice a cancel it did not receive itself.
    model.initCellOperation(QStringLiteral("Reading"), {}, false, false);
    model.requestCellOperationCancel(false, true);
    QVERIFY(!model.readColumnTexts(0, 1));
    // Ends the cancelled operation; the read after it must not see the old cancel.
    model.closeCellOperation();
    const std::optional<QStringList> read = model.readColumnTexts(0, 1);
    QVERIFY(read);
    // 300 rows less one header row.
    QCOMPARE(read->size(), 299);
}

// A table that never ran a cell operation has no cancel flag of its own: its read still stops
// at the first report that arrives after the cancel, and the next read starts anew.
void TestColumnToolsCompareDifferential::tableReadStopsOnItsOwnCancel()
{
    TableDataFixture fixture;
    const QString path = fixture.write(QStringLiteral("random.csv"),
                                       RandomTable::toCsv(RandomTable::randomCells(70, 300), 70));
    TableModel model(true);
    model.loadFile(path, false, EDIT, QStringLiteral(","), QStringLiteral(","), UTF8, RFC_4180,
                   INT_MAX);
    // With this clock even a short read of 300 rows sends a progress report, which is what sets
    // off the cancel below.
    model.setJobProgressClock(everyReportDue());
    // Cancelling from the progress signal places the call inside the running read, where it has
    // something to stop.
    const QMetaObject::Connection cancel = connect(&model, &TableModel::updateProgressSignal,
                                                   &model, [&] { model.cancelColumnTextsRead(); });
    QVERIFY(!model.readColumnTexts(1, 1));
    // Left connected, the lambda would cancel the next read at its first report as well.
    disconnect(cancel);
    const std::optional<QStringList> read = model.readColumnTexts(1, 1);
    QVERIFY(read);
    QCOMPARE(read->size(), 299);
    // Outside a read the call has nothing to stop.
    model.cancelColumnTextsRead();
    // A cancel kept from outside a read would make this one come back without a value.
    QVERIFY(model.readColumnTexts(1, 1));
}

// QTEST_MAIN makes the application object before the tests run, which the widgets in LoadedTable
// need. The moc include has to follow because the class with Q_OBJECT is defined in this source
// file.
QTEST_MAIN(TestColumnToolsCompareDifferential)
#include "tst_columntools_comparedifferential.moc"
