#include "scripting/host/scriptfilters.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QtTest>

#include <algorithm>
#include <vector>

Q_DECLARE_METATYPE(std::vector<FilterData>)

namespace {

QJsonValue value(const QByteArray &json)
{
    return QJsonDocument::fromJson("[" + json + "]").array().at(0);
}

// Each filter as "kind row|col index pattern", "!" before a disabled one.
QStringList filterTexts(const std::vector<FilterData> &filters)
{
    QStringList texts;
    for (const FilterData &filter : filters) {
        const bool row = filter.location.type == RangeType::Row;
        texts << QStringLiteral("%1%2 %3 %4 %5")
                     .arg(filter.enabled ? QString() : QStringLiteral("!"))
                     .arg(filter.kind)
                     .arg(row ? QStringLiteral("row") : QStringLiteral("col"))
                     .arg(row ? filter.location.startRow : filter.location.startCol)
                     .arg(filter.pattern);
    }
    return texts;
}

FilterData filterAt(RangeType type, int index, const QString &pattern)
{
    FilterData filter;
    filter.location = type == RangeType::Row ? Range(index, RangeType::Row, 0)
                                             : Range(index, RangeType::Column, 0);
    filter.pattern = pattern;
    filter.hiddenRows = { 7 };
    return filter;
}

} // namespace

class TestScriptingFilters : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void kindWords_data();
    void kindWords();
    void readFilters_data();
    void readFilters();
    void readFilterFlags();
    void rangesFallBackToNothingWithoutModel();
    void merge_data();
    void merge();
};

void TestScriptingFilters::kindWords_data()
{
    QTest::addColumn<QString>("word");
    QTest::addColumn<int>("kind");
    QTest::newRow("empty") << "" << 0;
    QTest::newRow("Phrase in capitals with spaces") << " Phrase " << 0;
    QTest::newRow("phrase_filter") << "phrase_filter" << 0;
    QTest::newRow("explicit") << "explicit" << 1;
    QTest::newRow("EXPLICIT_INDEXES") << "EXPLICIT_INDEXES" << 1;
    QTest::newRow("explicit_index_filter") << "explicit_index_filter" << 1;
    QTest::newRow("sql") << "sql" << -1;
}

void TestScriptingFilters::kindWords()
{
    QFETCH(QString, word);
    QFETCH(int, kind);
    QCOMPARE(scriptFilterTypeFromText(word), kind);
}

void TestScriptingFilters::readFilters_data()
{
    QTest::addColumn<QByteArray>("json");
    QTest::addColumn<QString>("error");
    QTest::addColumn<QStringList>("filters");
    QTest::newRow("an object is a list of one")
        << QByteArray(R"({"range":{"type":"column","col":2},"filter_str":"Lyon"})") << ""
        << QStringList { "0 col 2 Lyon" };
    QTest::newRow("non-objects skipped") << QByteArray(
        R"([1, "x", null, {"type":"phrase","range":{"type":"row","row":3},"filter_str":"a"}])")
                                         << "" << QStringList { "0 row 3 a" };
    QTest::newRow("neither object nor array") << QByteArray("\"text\"") << "" << QStringList();
    QTest::newRow("absent") << QByteArray() << "" << QStringList();
    QTest::newRow("Cell range") << QByteArray(R"({"range":{"type":"cell","row":1,"col":1}})")
                                << "Script filters require row or column ranges." << QStringList();
    QTest::newRow("Block range") << QByteArray(
        R"({"range":{"type":"block","row":1,"col":1,"row_stop":2,"col_stop":2}})")
                                 << "Script filters require row or column ranges." << QStringList();
    QTest::newRow("missing range")
        << QByteArray(R"({"filter_str":"x"})") << "Missing range object." << QStringList();
    QTest::newRow("negative column") << QByteArray(R"({"range":{"type":"column","col":-1}})")
                                     << "Invalid script range." << QStringList();
    QTest::newRow("kind checked before the range")
        << QByteArray(R"({"type":"sql"})") << "Invalid script filter type." << QStringList();
    QTest::newRow("second filter bad")
        << QByteArray(R"([{"range":{"type":"column","col":2}},{"type":"sql"}])")
        << "Invalid script filter type." << QStringList();
    QTest::newRow("explicit-index filter, non-string pattern")
        << QByteArray(R"({"type":"explicit","range":{"type":"column","col":4},"filter_str":5})")
        << "" << QStringList { "1 col 4 " };
    QTest::newRow("enabled false, and a non-bool enabled reads true")
        << QByteArray(R"([{"range":{"type":"col","col":1},"enabled":false},
                           {"range":{"type":"col","col":2},"enabled":0}])")
        << "" << QStringList { "!0 col 1 ", "0 col 2 " };
}

void TestScriptingFilters::readFilters()
{
    QFETCH(QByteArray, json);
    QFETCH(QString, error);
    QFETCH(QStringList, filters);
    std::vector<FilterData> read { filterAt(RangeType::Column, 9, QStringLiteral("kept")) };
    QString message;
    const bool ok
        = readScriptFilters(json.isEmpty() ? QJsonValue() : value(json), nullptr, read, message);
    QCOMPARE(message, error);
    QCOMPARE(ok, error.isEmpty());
    if (ok) {
        QCOMPARE(filterTexts(read), filters);
        for (const FilterData &filter : read)
            QVERIFY(filter.hiddenRows.empty());
    } else {
        QCOMPARE(filterTexts(read), QStringList { "0 col 9 kept" });
    }
}

void TestScriptingFilters::readFilterFlags()
{
    std::vector<FilterData> read;
    QString error;
    QVERIFY(readScriptFilters(
        value(R"({"range":{"type":"column","col":0},"filter_str":"a.c","case_sensitive":true,
                  "whole_word":true,"whole_cell":true,"partial_cell":true,"regex":true})"),
        nullptr, read, error));
    QCOMPARE(read.size(), size_t(1));
    const FilterData &filter = read.front();
    QVERIFY(filter.caseSensitive && filter.wholeWord && filter.wholeCell && filter.partialCell
            && filter.regex && filter.enabled);
    QVERIFY(filter.expression.isValid());
    QVERIFY(filter.expression.match(QStringLiteral("abc")).hasMatch());
}

void TestScriptingFilters::rangesFallBackToNothingWithoutModel()
{
    RangeVector ranges { Range(1, 1, 1) };
    QString error;
    QVERIFY(readScriptFilterRanges(value(R"({"type":"cell"})"), nullptr, ranges, error));
    QVERIFY(ranges.empty());
    QVERIFY(
        readScriptFilterRanges(value(R"([3, {"type":"row","row":2}])"), nullptr, ranges, error));
    QCOMPARE(ranges.size(), size_t(1));
    QCOMPARE(ranges.front().startRow, 2);
    QVERIFY(!readScriptFilterRanges(value(R"([{}])"), nullptr, ranges, error));
    QCOMPARE(error, QStringLiteral("Missing range object."));
    QCOMPARE(ranges.size(), size_t(1));
}

void TestScriptingFilters::merge_data()
{
    QTest::addColumn<std::vector<FilterData>>("existing");
    QTest::addColumn<std::vector<FilterData>>("added");
    QTest::addColumn<QStringList>("merged");
    const std::vector<FilterData> threeAndFive { filterAt(RangeType::Column, 3, "c3"),
                                                 filterAt(RangeType::Column, 5, "c5") };
    QTest::newRow("column 3 replaced, column 5 kept")
        << threeAndFive << std::vector<FilterData> { filterAt(RangeType::Column, 3, "new") }
        << QStringList { "0 col 3 new", "0 col 5 c5" };
    QTest::newRow("a Row filter on row 3 is appended")
        << threeAndFive << std::vector<FilterData> { filterAt(RangeType::Row, 3, "r3") }
        << QStringList { "0 col 3 c3", "0 col 5 c5", "0 row 3 r3" };
    QTest::newRow("two new filters for one column leave the second")
        << threeAndFive
        << std::vector<FilterData> { filterAt(RangeType::Column, 7, "first"),
                                     filterAt(RangeType::Column, 7, "second") }
        << QStringList { "0 col 3 c3", "0 col 5 c5", "0 col 7 second" };
    QTest::newRow("later duplicates of the place removed")
        << std::vector<FilterData> { filterAt(RangeType::Column, 3, "a"),
                                     filterAt(RangeType::Column, 5, "b"),
                                     filterAt(RangeType::Column, 3, "c") }
        << std::vector<FilterData> { filterAt(RangeType::Column, 3, "new") }
        << QStringList { "0 col 3 new", "0 col 5 b" };
}

void TestScriptingFilters::merge()
{
    QFETCH(std::vector<FilterData>, existing);
    QFETCH(std::vector<FilterData>, added);
    QFETCH(QStringList, merged);
    mergeScriptFilters(existing, added);
    QCOMPARE(filterTexts(existing), merged);
    const auto replaced = std::find_if(existing.begin(), existing.end(), [](const FilterData &f) {
        return f.pattern == QLatin1String("new");
    });
    if (replaced != existing.end())
        QVERIFY(replaced->hiddenRows.empty());
}

QTEST_GUILESS_MAIN(TestScriptingFilters)
#include "tst_scripting_filters.moc"
