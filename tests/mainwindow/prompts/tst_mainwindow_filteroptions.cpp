#include "launcher/launcherfilterresponse.h"
#include "mainwindow/mainwindow.h"
#include "support/contexttranslator.h"
#include "support/peopletable.h"
#include "support/windowharness.h"

#include <QtTest>

using WindowHarness = WindowHarnessOf<MainWindow>;

namespace {

FilterData patternAt(const Range &location, const QString &pattern)
{
    FilterData filter;
    filter.location = location;
    filter.pattern = pattern;
    filter.compile();
    return filter;
}

QStringList optionTexts(const std::vector<OptionData> &options)
{
    QStringList texts;
    for (const OptionData &option : options)
        texts << option.text;
    return texts;
}

// Type and the two start coordinates, which say which row or column a filter is on.
QString placeText(const Range &range)
{
    const char kind = range.type == RangeType::Row ? 'R'
        : range.type == RangeType::Column          ? 'K'
        : range.type == RangeType::None            ? 'N'
                                                   : '?';
    if (range.type == RangeType::None)
        return QStringLiteral("N");
    return QStringLiteral("%1:%2,%3")
        .arg(QChar::fromLatin1(kind))
        .arg(range.startRow)
        .arg(range.startCol);
}

} // namespace

// Filters of the active table as launcher options, and their labels read back. The table
// hides data row 2 and data column 1, so visible letters and data columns differ.
class TestMainWindowFilterOptions : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void listedByRowThenColumn();
    void labelsReadBack_data();
    void labelsReadBack();
    void sqlFilterRoundTrips();
    void labelsInText_data();
    void labelsInText();
    void noFiltersNoOptions();

private:
    std::unique_ptr<WindowHarness> harness;
    std::unique_ptr<QTemporaryDir> dir;
};

void TestMainWindowFilterOptions::init()
{
    harness = std::make_unique<WindowHarness>(700, 500);
    dir = std::make_unique<QTemporaryDir>();
    QVERIFY(harness->ready());
}

void TestMainWindowFilterOptions::cleanup()
{
    harness.reset();
    dir.reset();
}

void TestMainWindowFilterOptions::listedByRowThenColumn()
{
    TableView *view = openPeopleTable(harness->window(), *dir, true);
    QVERIFY(view);
    // Patterns every cell matches, so applying them hides nothing.
    view->includeFilters({ patternAt(Range(4, RangeType::Row, 0), QStringLiteral("*")),
                           patternAt(Range(1, RangeType::Row, 0), QStringLiteral("**")),
                           patternAt(Range(8, RangeType::Row, 0), QStringLiteral("***")),
                           patternAt(Range(4, RangeType::Column, 0), QStringLiteral("*")),
                           patternAt(Range(0, RangeType::Column, 0), QStringLiteral("**")) });
    const std::vector<OptionData> options
        = harness->window().populateFilterOptionsList(view->tableModel());
    // Column filters start at row 0, so they come first, by column.
    QCOMPARE(optionTexts(options),
             QStringList({ "Column A: **", "Column D: *", "Row 2: **", "Row 5: *", "Row 9: ***" }));
    QCOMPARE(options.at(2).response, QStringLiteral("Row 2|**"));
    QCOMPARE(options.at(1).response, QStringLiteral("Column D|*"));
    for (const OptionData &option : options) {
        QVERIFY(option.valueText.isEmpty());
        QVERIFY(option.shortcut.isEmpty());
        QVERIFY(option.detail.isEmpty());
        QVERIFY(!option.data.isValid());
    }
}

void TestMainWindowFilterOptions::labelsReadBack_data()
{
    QTest::addColumn<bool>("letters");
    QTest::addColumn<QStringList>("labels");
    QTest::addColumn<Range>("location");

    // The translations of "Row %1" and "Column %1": none, the word first, the number first,
    // the number inside.
    const QList<QPair<const char *, QStringList>> languages {
        { "English", {} },
        { "word first", { QStringLiteral("Zeile %1"), QStringLiteral("Spalte %1") } },
        { "number first", { QStringLiteral("%1 \ud589"), QStringLiteral("%1 \uc5f4") } },
        { "number inside",
          { QStringLiteral("\u7b2c %1 \u5217"), QStringLiteral("\u7b2c %1 \u6b04") } },
    };
    // Data column 3 is the third visible column: Column C in letters mode.
    for (const auto &[language, labels] : languages) {
        QTest::addRow("%s: row", language) << true << labels << Range(4, RangeType::Row, 0);
        QTest::addRow("%s: letters column past the hidden one", language)
            << true << labels << Range(3, RangeType::Column, 0);
        QTest::addRow("%s: numbered column", language)
            << false << labels << Range(4, RangeType::Column, 0);
    }
}

void TestMainWindowFilterOptions::labelsReadBack()
{
    QFETCH(bool, letters);
    QFETCH(QStringList, labels);
    QFETCH(Range, location);
    const bool translated = !labels.isEmpty();
    ContextTranslator translator;
    if (translated)
        translator.texts = { { QStringLiteral("Row %1"), labels[0] },
                             { QStringLiteral("Column %1"), labels[1] } };
    if (translated)
        QVERIFY(QCoreApplication::installTranslator(&translator));
    TableView *view = openPeopleTable(harness->window(), *dir, letters);
    QVERIFY(view);
    view->includeFilters({ patternAt(location, QStringLiteral("x")) });
    const std::vector<OptionData> options
        = harness->window().populateFilterOptionsList(view->tableModel());
    QCOMPARE(options.size(), std::size_t(1));
    const QString label = options.front().response.section(u'|', 0, 0);
    const QString pattern = location.type == RangeType::Row
        ? (translated ? labels[0] : QStringLiteral("Row %1"))
        : (translated ? labels[1] : QStringLiteral("Column %1"));
    QVERIFY2(label.startsWith(pattern.section(QStringLiteral("%1"), 0, 0))
                 && label.endsWith(pattern.section(QStringLiteral("%1"), 1)),
             qPrintable(label));
    const Range expected = view->tableModel()->getUserRangeFromRaw(location);
    QCOMPARE(placeText(harness->window().stringToCellData(label)), placeText(expected));
    if (translated)
        QCoreApplication::removeTranslator(&translator);
}

void TestMainWindowFilterOptions::sqlFilterRoundTrips()
{
    TableView *view = openPeopleTable(harness->window(), *dir, true);
    QVERIFY(view);
    harness->window().onQuickSqlFilterPrompt(view);
    QVERIFY(harness->answer(QStringLiteral("Price > 3")));
    view->includeFilters({ patternAt(Range(1, RangeType::Row, 0), QStringLiteral("two")) });
    const std::vector<OptionData> options
        = harness->window().populateFilterOptionsList(view->tableModel());
    QCOMPARE(optionTexts(options), QStringList({ "SQL Filter: Price > 3", "Row 2: two" }));
    int number = 0;
    QVERIFY(parseSqlFilterResponse(options.front().response, &number));
    QCOMPARE(options.front().response, QStringLiteral("__SQL_FILTER__|%1").arg(number));
    QVERIFY(number < 0);
    QCOMPARE(number, view->tableModel()->getFilters().front().location.startCol);
    QVERIFY(!parseSqlFilterResponse(options.back().response, nullptr));
}

void TestMainWindowFilterOptions::labelsInText_data()
{
    QTest::addColumn<bool>("letters");
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("place");

    // Rows count from 1; a whole row starts at the first column number and a whole column at
    // the first row number.
    QTest::newRow("row") << true << "Row 5"
                         << "R:5,0";
    QTest::newRow("a row that is no number is nothing, not row 0") << true << "Row x"
                                                                   << "N";
    QTest::newRow("an empty row number") << true << "Row "
                                         << "N";
    QTest::newRow("Column C is data column 3") << true << "Column C"
                                               << "K:1,3";
    // Consumers bound what they receive.
    QTest::newRow("letters past the table are not bounded here") << true << "Column Z"
                                                                 << "K:1,26";
    QTest::newRow("not letters") << true << "Column 3"
                                 << "N";
    QTest::newRow("numbered column") << false << "Column 3"
                                     << "K:1,3";
    QTest::newRow("numbered column that is no number") << false << "Column C"
                                                       << "N";
    QTest::newRow("prefix is case-sensitive") << true << "row 5"
                                              << "N";
    QTest::newRow("other text") << true << "SQL Filter"
                                << "N";
}

void TestMainWindowFilterOptions::labelsInText()
{
    QFETCH(bool, letters);
    QFETCH(QString, label);
    QVERIFY(openPeopleTable(harness->window(), *dir, letters));
    QTEST(placeText(harness->window().stringToCellData(label)), "place");
}

void TestMainWindowFilterOptions::noFiltersNoOptions()
{
    TableView *view = openPeopleTable(harness->window(), *dir, true);
    QVERIFY(view);
    QVERIFY(harness->window().populateFilterOptionsList(view->tableModel()).empty());
    QVERIFY(harness->window().populateFilterOptionsList(nullptr).empty());
}

QTEST_MAIN(TestMainWindowFilterOptions)
#include "tst_mainwindow_filteroptions.moc"
