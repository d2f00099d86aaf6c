#include "columntools/comparecolumnsworker.h"
#include "columntools/loadedtable.h"
#include "core/threadpool.h"

#include <QHash>
#include <QRandomGenerator>
#include <QtTest>

#include <algorithm>

// The column comparison against a small reference built from normalizeCompareValue, QHash and
// QString::compare, on awkward texts, on one thread and on many: the lists must be equal.
class TestColumnToolsCompareDifferential : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void cleanup();
    void matchesTheReference_data();
    void matchesTheReference();
    void sortMatchesTheReference_data();
    void sortMatchesTheReference();
};

namespace {

// The lists as the comparison is meant to give them: the first text of each key, A before
// B, stably sorted case-insensitively.
CompareColumnsResult reference(const CompareColumnsConfig &config)
{
    struct Shown
    {
        QString text;
        bool inA = false;
        bool inB = false;
    };
    QHash<QString, qsizetype> indexOf;
    QList<Shown> shown;
    for (const bool isA : { true, false }) {
        for (const QString &value : config.source(isA).values) {
            const QString key
                = normalizeCompareValue(value, config.caseSensitive, config.trimWhitespace);
            if (key.isEmpty())
                continue;
            auto it = indexOf.find(key);
            if (it == indexOf.end()) {
                it = indexOf.insert(key, shown.size());
                shown.append({ config.trimWhitespace ? value.trimmed() : value });
            }
            (isA ? shown[*it].inA : shown[*it].inB) = true;
        }
    }
    CompareColumnsResult result;
    for (const Shown &entry : shown)
        (!entry.inB ? result.aOnly : entry.inA ? result.inBoth : result.bOnly).append(entry.text);
    for (QStringList *list : { &result.aOnly, &result.inBoth, &result.bOnly })
        std::stable_sort(list->begin(), list->end(), [](const QString &l, const QString &r) {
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
        p.append(QString(QChar(char16_t(0xD800))));
        p.append(QString(QChar(char16_t(0xDC00))));
        p.append(QString(QChar(char16_t(0))));
        return p;
    }();
    return list;
}

QStringList randomTexts(QRandomGenerator &random, int count)
{
    QStringList texts;
    for (int i = 0; i < count; ++i) {
        QString text;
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
    for (int unit = 0; unit <= 0xFFFF; ++unit) {
        const QString text { QChar(char16_t(unit)) };
        texts.append(upper ? text.toUpper() : text.toLower());
    }
    return texts;
}

void compareLists(const CompareColumnsResult &result, const CompareColumnsResult &expected,
                  const QByteArray &where)
{
    QVERIFY2(!result.canceled && result.message.isEmpty(), where.constData());
    QVERIFY2(result.aOnly == expected.aOnly, where.constData());
    QVERIFY2(result.inBoth == expected.inBoth, where.constData());
    QVERIFY2(result.bOnly == expected.bOnly, where.constData());
}

} // namespace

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
            QTest::newRow(QByteArray("every unit, " + options).constData())
                << everyUnit(false) << everyUnit(true) << caseSensitive << trim;
        }
    }
    QTest::newRow("nothing in B") << a.mid(0, 3000) << QStringList() << false << true;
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
    config.sourceA.tableChosen = true;
    config.sourceB.tableModel = table.model;
    config.sourceB.column = 0;
    config.sourceB.values = valuesB;
    config.sourceB.tableChosen = true;
    config.caseSensitive = caseSensitive;
    config.trimWhitespace = trim;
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
    QTest::newRow("random texts (seed 151)") << randomTexts(random, 30000);
    QTest::newRow("every unit in both cases") << everyUnit(false) + everyUnit(true);
}

void TestColumnToolsCompareDifferential::sortMatchesTheReference()
{
    QFETCH(QStringList, texts);
    QStringList expected = texts;
    std::stable_sort(expected.begin(), expected.end(), [](const QString &l, const QString &r) {
        return QString::compare(l, r, Qt::CaseInsensitive) < 0;
    });
    for (const int threads : { 1, 8 }) {
        ThreadPool::setThreadLimit(threads);
        ThreadPool::setSmallestBlock(threads > 1 ? 64 : 0);
        QStringList sorted = texts;
        QVERIFY(CompareColumnsWorker::sortWithProgress({}, sorted, 0, 1));
        QVERIFY2(sorted == expected, qPrintable(QStringLiteral("threads %1").arg(threads)));
    }
}

QTEST_MAIN(TestColumnToolsCompareDifferential)
#include "tst_columntools_comparedifferential.moc"
