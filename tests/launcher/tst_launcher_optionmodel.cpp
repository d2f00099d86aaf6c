#include "core/threadpool.h"
#include "launcher/optionlistmodel.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <memory>
#include <random>

namespace {

std::vector<OptionData> choices(const QStringList &texts)
{
    std::vector<OptionData> options;
    for (const QString &text : texts)
        options.emplace_back(text, QString(), QString());
    return options;
}

QStringList shownTexts(const OptionListModel &model)
{
    QStringList texts;
    for (int row = 0; row < model.rowCount(); ++row)
        texts.append(model.data(model.index(row, 0)).toString());
    return texts;
}

QList<KeycapItem> keycaps(std::initializer_list<const char *> keys)
{
    QList<KeycapItem> items;
    for (const char *key : keys) {
        const QString text = QString::fromUtf8(key);
        if (text == QLatin1String("|"))
            items.append({ QString(), KeycapKind::Separator });
        else if (text == QLatin1String(","))
            items.append({ text, KeycapKind::Text });
        else
            items.append({ text, KeycapKind::Keycap });
    }
    return items;
}

} // namespace

Q_DECLARE_METATYPE(QList<KeycapItem>)

class TestLauncherOptionModel : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void promptsRankTheChoices_data();
    void promptsRankTheChoices();
    void matchedPositionsIndexTheText();
    void splitScoringEqualsOneThread();
    void emptyPromptRestoresTheGivenOrder();
    void onlyTheOptionTextIsMatched();
    void rolesAndAnswersOfShownRowsOnly();
    void keystrokesBecomeKeycaps_data();
    void keystrokesBecomeKeycaps();
    void currentFileRow_data();
    void currentFileRow();

private:
    std::unique_ptr<QTemporaryDir> runRoot;
};

void TestLauncherOptionModel::initTestCase()
{
    runRoot = std::make_unique<QTemporaryDir>();
    QVERIFY(runRoot->isValid());
    qputenv("ZBRX_RUN_ROOT", runRoot->path().toUtf8());
}

void TestLauncherOptionModel::promptsRankTheChoices_data()
{
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<QString>("prompt");
    QTest::addColumn<QStringList>("expectedOrder");
    QTest::addColumn<QList<int>>("expectedScores");

    const QStringList ab { "ab", "x-ab", "xab", "ba", "a b" };
    QTest::newRow("word starts, runs and rotations")
        << ab << "ab" << QStringList { "ab", "a b", "x-ab", "xab", "ba" }
        << QList<int> { 300, 300, 296, 263, 160 };
    QTest::newRow("case does not matter") << QStringList { "Open File", "New File" } << "NEW"
                                          << QStringList { "New File" } << QList<int> { -1 };
    QTest::newRow("blanks only match nothing") << ab << "   " << QStringList {} << QList<int> {};
    QTest::newRow("equal scores keep the given order")
        << QStringList { "beta", "gamma", "zeta", "delta" } << "ta"
        << QStringList { "beta", "zeta", "delta" } << QList<int> { -2, -2, -1 };
    QTest::newRow("nothing matches") << ab << "zz" << QStringList {} << QList<int> {};
}

void TestLauncherOptionModel::promptsRankTheChoices()
{
    QFETCH(QStringList, texts);
    QFETCH(QString, prompt);
    QFETCH(QStringList, expectedOrder);
    QFETCH(QList<int>, expectedScores);

    OptionListModel model(choices(texts));
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    QSignalSpy resets(&model, &QAbstractItemModel::modelReset);
    QSignalSpy moves(&model, &QAbstractItemModel::rowsMoved);
    model.filterOptions(prompt);
    QCOMPARE(resets.count(), 1);
    QCOMPARE(moves.count(), 0);
    QCOMPARE(shownTexts(model), expectedOrder);
    // -1 stands for any score, -2 for the score of the first row.
    for (int row = 0; row < model.rowCount(); ++row) {
        const int expected = expectedScores.value(row);
        if (expected == -2)
            QCOMPARE(model.rowAt(row)->score, model.rowAt(0)->score);
        else if (expected >= 0)
            QCOMPARE(model.rowAt(row)->score, expected);
        QVERIFY(model.rowAt(row)->score >= 0);
    }
    QCOMPARE(model.rowAt(model.rowCount()), nullptr);
    QCOMPARE(model.rowAt(-1), nullptr);
}

void TestLauncherOptionModel::matchedPositionsIndexTheText()
{
    OptionListModel model(choices({ "zz", "a b" }));
    model.filterOptions(QStringLiteral("ab"));
    QCOMPARE(model.rowCount(), 1);
    QCOMPARE(model.rowAt(0)->matchedPositions, (std::vector<int> { 0, 2 }));
    QCOMPARE(model.rowAt(0)->sourceIndex, 1);
}

void TestLauncherOptionModel::splitScoringEqualsOneThread()
{
    const unsigned seed = 98;
    std::mt19937 random(seed);
    const QString letters = QStringLiteral("abcdeflow -_/");
    QStringList texts;
    for (int i = 0; i < 3000; ++i) {
        QString text;
        const int length = 3 + int(random() % 30);
        for (int k = 0; k < length; ++k)
            text.append(letters.at(int(random() % letters.size())));
        texts.append(text);
    }
    const auto ranked = [&texts](int threads, const QString &prompt) {
        ThreadPool::setThreadLimit(threads);
        ThreadPool::setSmallestBlock(threads > 1 ? 50 : 0);
        OptionListModel model(choices(texts));
        model.filterOptions(prompt);
        ThreadPool::setThreadLimit(0);
        ThreadPool::setSmallestBlock(0);
        std::vector<std::pair<int, std::vector<int>>> result;
        for (int row = 0; row < model.rowCount(); ++row)
            result.emplace_back(model.rowAt(row)->sourceIndex, model.rowAt(row)->matchedPositions);
        return result;
    };
    for (const QString &prompt :
         { QStringLiteral("lo"), QStringLiteral("fad"), QStringLiteral("bow a") }) {
        const auto one = ranked(1, prompt);
        QVERIFY2(!one.empty(), qPrintable(QStringLiteral("seed %1").arg(seed)));
        QVERIFY2(ranked(6, prompt) == one, qPrintable(QStringLiteral("seed %1").arg(seed)));
    }
}

void TestLauncherOptionModel::emptyPromptRestoresTheGivenOrder()
{
    OptionListModel model(choices({ "ba", "xab", "ab" }));
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    model.filterOptions(QStringLiteral("ab"));
    QCOMPARE(shownTexts(model), QStringList({ "ab", "xab", "ba" }));
    model.filterOptions(QString());
    QCOMPARE(shownTexts(model), QStringList({ "ba", "xab", "ab" }));
    QCOMPARE(model.visibleRows(), (std::vector<int> { 0, 1, 2 }));
    for (int row = 0; row < model.rowCount(); ++row) {
        QCOMPARE(model.rowAt(row)->score, -1);
        QVERIFY(model.rowAt(row)->matchedPositions.empty());
    }
}

void TestLauncherOptionModel::onlyTheOptionTextIsMatched()
{
    OptionData choice(QStringLiteral("Open"), QStringLiteral("needle in the description"),
                      QStringLiteral("needle"));
    choice.valueText = QStringLiteral("needle");
    choice.shortcut = QStringLiteral("ctrl+n");
    OptionListModel model({ choice });
    model.filterOptions(QStringLiteral("needle"));
    QCOMPARE(model.rowCount(), 0);
}

void TestLauncherOptionModel::rolesAndAnswersOfShownRowsOnly()
{
    std::vector<OptionData> options { { QStringLiteral("Apple"), {}, QStringLiteral("apple-key") },
                                      { QStringLiteral("Banana"), {}, QString() } };
    OptionListModel model(options);
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    QCOMPARE(model.data(model.index(0, 0), Qt::UserRole).toString(), QStringLiteral("apple-key"));
    QCOMPARE(model.data(model.index(1, 0), Qt::UserRole).toString(), QString());
    QVERIFY(!model.data(model.index(0, 0), Qt::ToolTipRole).isValid());
    QCOMPARE(model.responseAt(0), QStringLiteral("apple-key"));
    QCOMPARE(model.responseAt(1), QStringLiteral("Banana"));
    model.filterOptions(QStringLiteral("ban"));
    QCOMPARE(model.responseAt(0), QStringLiteral("Banana"));
    QCOMPARE(model.responseAt(1), QString());
    QVERIFY(!model.data(model.index(1, 0)).isValid());
}

void TestLauncherOptionModel::keystrokesBecomeKeycaps_data()
{
    QTest::addColumn<QString>("keystroke");
    QTest::addColumn<QList<KeycapItem>>("expected");

    QTest::newRow("one chord") << "Ctrl+Shift+P" << keycaps({ "Ctrl", "Shift", "P" });
    QTest::newRow("two chords") << "ctrl+k, ctrl+s" << keycaps({ "Ctrl", "K", ",", "Ctrl", "S" });
    QTest::newRow("alternatives") << "F5|Ctrl+R" << keycaps({ "F5", "|", "Ctrl", "R" });
    QTest::newRow("empty alternatives dropped") << " | F5 ||" << keycaps({ "F5" });
    QTest::newRow("unparsable part as written")
        << "Hyper+Q|F2" << keycaps({ "Hyper+Q", "|", "F2" });
    QTest::newRow("a lone bar") << "|" << QList<KeycapItem> { { "|", KeycapKind::Keycap } };
    QTest::newRow("modifiers reordered")
        << "meta+shift+alt+ctrl+x" << keycaps({ "Ctrl", "Alt", "Shift", "Meta", "X" });
    QTest::newRow("named key") << "ctrl+pgup" << keycaps({ "Ctrl", "PgUp" });
    QTest::newRow("nothing") << "" << QList<KeycapItem> {};
}

void TestLauncherOptionModel::keystrokesBecomeKeycaps()
{
    QFETCH(QString, keystroke);
    QFETCH(QList<KeycapItem>, expected);
    QCOMPARE(keystrokeToKeycaps(keystroke), expected);

    OptionData choice(QStringLiteral("Run"), QString(), QString());
    choice.shortcut = keystroke;
    const OptionListModel model({ choice });
    QCOMPARE(model.rowAt(0)->keycaps, expected);
}

void TestLauncherOptionModel::currentFileRow_data()
{
    QTest::addColumn<QString>("firstText");
    QTest::addColumn<QString>("description");
    QTest::addColumn<QString>("prompt");
    QTest::addColumn<QString>("path");
    QTest::addColumn<bool>("changed");
    QTest::addColumn<int>("dataChangedCount");
    QTest::addColumn<QString>("expectedDescription");

    QTest::newRow("shown row is updated") << "(Current File)"
                                          << "/a.csv"
                                          << ""
                                          << "/b.csv" << true << 1 << "/b.csv";
    QTest::newRow("empty description is never updated") << "(current file)"
                                                        << ""
                                                        << ""
                                                        << "/b.csv" << false << 0 << "";
    QTest::newRow("same path changes nothing") << "(current file)"
                                               << "/a.csv"
                                               << ""
                                               << "/a.csv" << false << 0 << "/a.csv";
    QTest::newRow("filtered out: changed without a signal") << "(current file)"
                                                            << "/a.csv"
                                                            << "zebra"
                                                            << "/b.csv" << true << 0 << "/b.csv";
    QTest::newRow("another first row") << "Current file"
                                       << "/a.csv"
                                       << ""
                                       << "/b.csv" << false << 0 << "/a.csv";
}

void TestLauncherOptionModel::currentFileRow()
{
    QFETCH(QString, firstText);
    QFETCH(QString, description);
    QFETCH(QString, prompt);
    QFETCH(QString, path);
    QFETCH(bool, changed);
    QFETCH(int, dataChangedCount);
    QFETCH(QString, expectedDescription);

    std::vector<OptionData> options { { firstText, description, QStringLiteral("current") },
                                      { QStringLiteral("zebra.csv"), QStringLiteral("/z.csv"),
                                        QString() } };
    OptionListModel model(options);
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    model.filterOptions(prompt);
    QSignalSpy spy(&model, &QAbstractItemModel::dataChanged);
    QCOMPARE(model.setCurrentFile(path), changed);
    QCOMPARE(spy.count(), dataChangedCount);
    model.filterOptions(QString());
    QCOMPARE(model.rowAt(0)->description, expectedDescription);
    QCOMPARE(model.responseAt(0), QStringLiteral("current"));
}

QTEST_MAIN(TestLauncherOptionModel)
#include "tst_launcher_optionmodel.moc"
