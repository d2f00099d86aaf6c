#include "core/utilities_fonts.h"
#include "launcher/optionlistdelegate.h"
#include "launcher/optionlistmodel.h"
#include "launcher/optionlistwidget.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace {

std::vector<OptionData> numbered(int count, bool described = false)
{
    std::vector<OptionData> options;
    for (int i = 0; i < count; ++i)
        options.emplace_back(QStringLiteral("Choice %1").arg(i),
                             described ? QStringLiteral("about %1").arg(i) : QString(),
                             QStringLiteral("r%1").arg(i));
    return options;
}

std::vector<OptionData> fruit()
{
    return { { QStringLiteral("Apple"), {}, QStringLiteral("apple-key") },
             { QStringLiteral("Banana"), {}, QString() },
             { QStringLiteral("Cherry"), {}, QStringLiteral("cherry-key") } };
}

// Enough choices that a prompt change ranks them off the GUI thread.
std::vector<OptionData> longList()
{
    return numbered(OptionListWidget::backgroundRankingChoices + 500);
}

// The list shows what a synchronous filter of the same choices shows for prompt.
void compareWithSynchronousRanking(const OptionListWidget &list,
                                   const std::vector<OptionData> &options, const QString &prompt)
{
    OptionListModel expected(options);
    expected.filterOptions(prompt);
    const OptionListModel &shown = *list.optionModel();
    QCOMPARE(shown.visibleRows(), expected.visibleRows());
    for (int row = 0; row < int(expected.visibleRows().size()); ++row) {
        QCOMPARE(shown.rowAt(row)->score, expected.rowAt(row)->score);
        QCOMPARE(shown.rowAt(row)->matchedPositions, expected.rowAt(row)->matchedPositions);
    }
    QCOMPARE(list.visibleRowCount(), int(expected.visibleRows().size()));
    QCOMPARE(list.currentOptionResponseString(), expected.responseAt(0));
}

int fontHeight(int points, bool bold = false)
{
    QFont font(uiFontFamily());
    font.setPointSize(points);
    if (bold)
        font.setWeight(QFont::Bold);
    return QFontMetrics(font).height();
}

} // namespace

class TestLauncherOptionList : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void rowHeightFollowsWhatRowsShow_data();
    void rowHeightFollowsWhatRowsShow();
    void heightForMaximumKeepsWholeRows_data();
    void heightForMaximumKeepsWholeRows();
    void promptChangesSelectTheFirstRow();
    void movesDoNotWrap();
    void clickAnswersResponseOrText_data();
    void clickAnswersResponseOrText();
    void selectedColourPropertyAndSettings();
    void listWithoutChoicesIsInert();
    void longListEndsWithTheRankingOfTheFinalText_data();
    void longListEndsWithTheRankingOfTheFinalText();
    void olderRankingNeverReplacesANewerText();

private:
    std::unique_ptr<QTemporaryDir> runRoot;
};

void TestLauncherOptionList::initTestCase()
{
    runRoot = std::make_unique<QTemporaryDir>();
    QVERIFY(runRoot->isValid());
    qputenv("ZBRX_RUN_ROOT", runRoot->path().toUtf8());
}

void TestLauncherOptionList::rowHeightFollowsWhatRowsShow_data()
{
    QTest::addColumn<QString>("state");
    QTest::addColumn<QString>("keystroke");
    QTest::addColumn<QString>("description");
    QTest::addColumn<bool>("german");
    QTest::addColumn<bool>("forceTall");
    QTest::addColumn<int>("extra");

    QTest::newRow("plain") << ""
                           << ""
                           << "" << false << false << 0;
    QTest::newRow("state") << "on"
                           << ""
                           << "" << false << false << 0;
    QTest::newRow("blank state counts") << "  "
                                        << ""
                                        << "" << false << false << 0;
    QTest::newRow("keystroke") << ""
                               << "ctrl+p"
                               << "" << false << false << 0;
    QTest::newRow("description") << ""
                                 << ""
                                 << "more" << false << false << 0;
    QTest::newRow("not English") << ""
                                 << "ctrl+p"
                                 << "" << true << false << 4;
    QTest::newRow("not English, description") << ""
                                              << ""
                                              << "more" << true << false << 6;
    QTest::newRow("forced tall") << ""
                                 << ""
                                 << "" << false << true << 4;
    QTest::newRow("forced tall, description") << "on"
                                              << ""
                                              << "more" << false << true << 6;
}

void TestLauncherOptionList::rowHeightFollowsWhatRowsShow()
{
    QFETCH(QString, state);
    QFETCH(QString, keystroke);
    QFETCH(QString, description);
    QFETCH(bool, german);
    QFETCH(bool, forceTall);
    QFETCH(int, extra);

    std::vector<OptionData> options = numbered(3);
    // The second choice carries the fields: any choice counts, not just the first.
    options[1].valueText = state;
    options[1].shortcut = keystroke;
    options[1].detail = description;
    if (forceTall)
        options[0].data = QStringLiteral("__force_tall_option_rows");
    Settings settings;
    if (german)
        settings.setIntValue(LANGUAGE_SETTING, GERMAN);

    int h = std::max(fontHeight(11), fontHeight(11, true));
    if (!state.isEmpty())
        h = std::max(h, fontHeight(9) + 4);
    if (!keystroke.isEmpty())
        h = std::max(h, fontHeight(8) + 8);
    h += 8;
    if (!description.isEmpty())
        h += fontHeight(8) + 4;
    h += extra;
    const int expected = std::max(h, description.isEmpty() ? 30 : 45);

    OptionListWidget list(options, settings);
    QCOMPARE(list.rowHeight(), expected);
    QCOMPARE(list.rowHeightForOptions(options), expected);
    QCOMPARE(list.itemDelegate()->sizeHint({}, list.model()->index(0, 0)), QSize(1, expected));
}

void TestLauncherOptionList::heightForMaximumKeepsWholeRows_data()
{
    QTest::addColumn<int>("rows");
    QTest::addColumn<bool>("described");
    QTest::addColumn<int>("bound");

    QTest::newRow("20 plain rows") << 20 << false << 420;
    QTest::newRow("20 described rows") << 20 << true << 420;
    QTest::newRow("5 plain rows") << 5 << false << 420;
    QTest::newRow("no bound") << 20 << false << -1;
    QTest::newRow("zero bound") << 20 << false << 0;
}

void TestLauncherOptionList::heightForMaximumKeepsWholeRows()
{
    QFETCH(int, rows);
    QFETCH(bool, described);
    QFETCH(int, bound);

    OptionListWidget list(numbered(rows, described), Settings());
    QCOMPARE(list.frameWidth(), 0);
    const int rowHeight = list.rowHeight();
    QCOMPARE(rowHeight, described ? std::max(45, list.rowHeightForOptions(numbered(1, true))) : 30);
    const int full = rows * rowHeight;
    const int expected = bound < 0 ? full : std::min(full, bound - bound % rowHeight);
    QCOMPARE(list.heightForMaximum(bound), expected);
    QCOMPARE(list.sizeHint().height(), full);
    if (rowHeight == 30 && bound == 420)
        QCOMPARE(list.heightForMaximum(bound), rows == 20 ? 420 : 150);
    if (rowHeight == 45 && bound == 420)
        QCOMPARE(list.heightForMaximum(bound), 405);

    list.updateOptionList(QStringLiteral("no such choice"));
    QCOMPARE(list.heightForMaximum(420), 0);
    QCOMPARE(list.sizeHint().height(), 0);
}

void TestLauncherOptionList::promptChangesSelectTheFirstRow()
{
    OptionListWidget list(fruit(), Settings());
    QAbstractItemModelTester tester(list.model(),
                                    QAbstractItemModelTester::FailureReportingMode::QtTest);
    QSignalSpy selection(&list, &OptionListWidget::selectionChangedSignal);
    QCOMPARE(list.currentIndex().row(), 0);
    QCOMPARE(list.currentOptionResponseString(), QStringLiteral("apple-key"));

    const QList<std::pair<QString, QString>> steps {
        { QStringLiteral("an"), QStringLiteral("Banana") },
        { QStringLiteral("a"), QStringLiteral("apple-key") },
        { QStringLiteral("zz"), QString() },
        { QStringLiteral("ch"), QStringLiteral("cherry-key") },
        { QString(), QStringLiteral("apple-key") },
    };
    for (const auto &[prompt, answer] : steps) {
        selection.clear();
        list.updateOptionList(prompt);
        QVERIFY2(selection.count() == 1, qPrintable(prompt + QString::number(selection.count())));
        QCOMPARE(selection.at(0).at(0).toString(), answer);
        QCOMPARE(list.currentOptionResponseString(), answer);
        if (answer.isEmpty()) {
            QVERIFY(!list.currentIndex().isValid());
            QVERIFY(list.selectionModel()->selectedIndexes().isEmpty());
        } else {
            QCOMPARE(list.currentIndex().row(), 0);
            QCOMPARE(list.selectionModel()->selectedIndexes(),
                     QModelIndexList { list.model()->index(0, 0) });
        }
    }
}

void TestLauncherOptionList::movesDoNotWrap()
{
    OptionListWidget list(fruit(), Settings());
    QSignalSpy selection(&list, &OptionListWidget::selectionChangedSignal);
    list.moveUp();
    QCOMPARE(list.currentIndex().row(), 0);
    list.moveDown();
    list.moveDown();
    QCOMPARE(list.currentIndex().row(), 2);
    QCOMPARE(selection.count(), 2);
    list.moveDown();
    QCOMPARE(list.currentIndex().row(), 2);
    QCOMPARE(selection.count(), 2);
    QCOMPARE(list.currentOptionResponseString(), QStringLiteral("cherry-key"));

    // From no current row, down selects the first row and up is refused.
    list.updateOptionList(QStringLiteral("zz"));
    list.updateOptionList(QStringLiteral("a"));
    list.selectionModel()->setCurrentIndex(QModelIndex(), QItemSelectionModel::Clear);
    QCOMPARE(list.currentRowIndex(), -1);
    list.moveUp();
    QCOMPARE(list.currentRowIndex(), -1);
    list.moveDown();
    QCOMPARE(list.currentIndex().row(), 0);
}

void TestLauncherOptionList::clickAnswersResponseOrText_data()
{
    QTest::addColumn<QString>("prompt");
    QTest::addColumn<QString>("answer");
    QTest::newRow("response") << "cher"
                              << "cherry-key";
    QTest::newRow("display text") << "bana"
                                  << "Banana";
}

void TestLauncherOptionList::clickAnswersResponseOrText()
{
    QFETCH(QString, prompt);
    QFETCH(QString, answer);
    OptionListWidget list(fruit(), Settings());
    list.resize(300, 200);
    list.show();
    QVERIFY(QTest::qWaitForWindowExposed(&list));
    list.updateOptionList(prompt);
    QSignalSpy clicked(&list, &OptionListWidget::itemClickedSignal);
    const QRect row = list.visualRect(list.model()->index(0, 0));
    QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, row.center());
    QTRY_COMPARE(clicked.count(), 1);
    QCOMPARE(clicked.at(0).at(0).toString(), answer);
}

void TestLauncherOptionList::selectedColourPropertyAndSettings()
{
    Settings settings;
    OptionListWidget list(fruit(), settings);
    const QColor themed = settings.theme().selectedItemColor();
    QCOMPARE(list.selectedItemColor(), themed);
    QVERIFY(list.setProperty("selectedItemColor", QColor(Qt::red)));
    QVERIFY(list.setProperty("textColor", QColor(Qt::green)));
    QCOMPARE(list.optionDelegate()->selectedItemColorValue(), QColor(Qt::red));
    QCOMPARE(list.optionDelegate()->textColorValue(), QColor(Qt::green));

    list.propagateSettings(settings);
    QCOMPARE(list.selectedItemColor(), themed);
    QCOMPARE(list.optionDelegate()->selectedItemColorValue(), themed);
    // The text colour follows the style sheet only.
    QCOMPARE(list.textColor(), QColor(Qt::green));
    QCOMPARE(list.optionDelegate()->textColorValue(), QColor(Qt::green));
}

void TestLauncherOptionList::listWithoutChoicesIsInert()
{
    QWidget host;
    OptionListWidget *list = new OptionListWidget({}, Settings(), &host);
    host.show();
    QVERIFY(list->isHidden());
    QCOMPARE(list->model(), nullptr);
    QCOMPARE(list->optionDelegate(), nullptr);
    QCOMPARE(list->heightForMaximum(420), 0);
    QCOMPARE(list->sizeHint().height(), 0);
    QSignalSpy selection(list, &OptionListWidget::selectionChangedSignal);
    list->updateOptionList(QStringLiteral("a"));
    list->moveDown();
    list->setCurrentFile(QStringLiteral("/a.csv"));
    QCOMPARE(list->currentOptionResponseString(), QString());
    QCOMPARE(selection.count(), 0);
}

void TestLauncherOptionList::longListEndsWithTheRankingOfTheFinalText_data()
{
    QTest::addColumn<QStringList>("prompts");
    QTest::newRow("typed ahead") << QStringList { "c", "ch", "cho", "ch1", "ch12", "ch123" };
    // The rotation penalty differs between three- and four-character prompts, so a narrowed
    // earlier list would rank these wrongly.
    QTest::newRow("out of order, three to four characters")
        << QStringList { "e", "ec", "ec2", "ec21" };
    QTest::newRow("erased to nothing") << QStringList { "4", "42", "4", QString() };
    QTest::newRow("a text nothing matches") << QStringList { "c", "cz", "czq" };
    QTest::newRow("spaces only") << QStringList { "1", " " };
}

void TestLauncherOptionList::longListEndsWithTheRankingOfTheFinalText()
{
    QFETCH(QStringList, prompts);
    const std::vector<OptionData> options = longList();
    OptionListWidget list(options, Settings());
    QAbstractItemModelTester tester(list.model(),
                                    QAbstractItemModelTester::FailureReportingMode::QtTest);
    QSignalSpy selection(&list, &OptionListWidget::selectionChangedSignal);
    for (const QString &prompt : prompts)
        list.updateOptionList(prompt);
    QVERIFY(list.isRankingPending());
    QTRY_VERIFY(!list.isRankingPending());
    compareWithSynchronousRanking(list, options, prompts.last());
    QVERIFY(!selection.isEmpty());
    QCOMPARE(selection.last().at(0).toString(), list.currentOptionResponseString());
}

void TestLauncherOptionList::olderRankingNeverReplacesANewerText()
{
    const std::vector<OptionData> options = longList();
    OptionListWidget list(options, Settings());
    QSignalSpy resets(list.model(), &QAbstractItemModel::modelReset);
    // The first text's ranking is done and its call to show it is on its way when the second
    // text is typed.
    list.updateOptionList(QStringLiteral("c1"));
    list.waitForRanking();
    list.updateOptionList(QStringLiteral("c17"));
    QTRY_VERIFY(!list.isRankingPending());
    QCoreApplication::processEvents();
    QCOMPARE(resets.count(), 1);
    compareWithSynchronousRanking(list, options, QStringLiteral("c17"));
    QVERIFY(!list.showReadyRanking());
}

QTEST_MAIN(TestLauncherOptionList)
#include "tst_launcher_optionlist.moc"
