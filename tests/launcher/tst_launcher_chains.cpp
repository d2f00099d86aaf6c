#include "launcher/chains/scriptedlaunchercontroller.h"
#include "launcher/launcher.h"
#include "launcher/prevoptionwidget.h"
#include "support/testfiles.h"
#include "table/model/tablemodel.h"
#include "table/view/tableview.h"
#include "ui/msgbox.h"

#include <QLineEdit>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <climits>
#include <stdexcept>

Q_DECLARE_METATYPE(ScriptedQueryInputType)

namespace {

using Step = std::function<void(Launcher *)>;

Step answer(const QString &text)
{
    return [text](Launcher *launcher) {
        launcher->promptEditor()->setText(text);
        launcher->returnPromptText();
    };
}

void pressEsc(Launcher *launcher)
{
    launcher->cancel();
}

// Plays the user: every presented launcher is shown and, once the event loop turns, given the
// next step. What each launcher held when it was shown is kept.
struct ScriptedUser
{
    QList<Step> steps;
    QStringList prompts;
    QStringList editorTexts;
    QStringList selectedTexts;
    std::vector<QPointer<PrevOptionWidget>> breadcrumbs;

    // Nothing hosts the breadcrumbs here, so nothing else deletes them.
    ~ScriptedUser()
    {
        for (const QPointer<PrevOptionWidget> &breadcrumb : breadcrumbs)
            delete breadcrumb.data();
    }

    void present(Launcher *launcher)
    {
        prompts << launcher->promptText();
        editorTexts << launcher->promptEditor()->text();
        selectedTexts << launcher->promptEditor()->selectedText();
        launcher->show();
        // A question the test did not expect is dismissed rather than left waiting.
        const Step step = steps.isEmpty() ? Step(pressEsc) : steps.takeFirst();
        QPointer<Launcher> guarded(launcher);
        QTimer::singleShot(0, launcher, [guarded, step] {
            if (guarded)
                step(guarded);
        });
    }
};

ScriptedLauncherQuery query(const QString &id, ScriptedQueryInputType type = {},
                            const QString &title = QString())
{
    ScriptedLauncherQuery made;
    made.id = id;
    made.title = title.isEmpty() ? id + QLatin1Char(':') : title;
    made.inputType = type;
    return made;
}

// A small table with headers, shown, for the queries that read cells and columns.
struct SmallTable
{
    QTemporaryDir dir;
    TableModel *model = nullptr;
    TableView view;

    bool load()
    {
        qputenv("ZBRX_RUN_ROOT", dir.path().toUtf8());
        const QString path = writeFileIn(dir, QStringLiteral("small.csv"),
                                         "Name,Price,City\na,1,x\nb,2,y\nc,3,z\nd,4,w\n");
        model = new TableModel(true);
        model->loadFile(path, false, EDIT, QStringLiteral(","), QStringLiteral(","), UTF8, RFC_4180,
                        INT_MAX);
        view.setModel(model);
        view.resize(400, 300);
        view.show();
        return QTest::qWaitForWindowExposed(&view);
    }
};

using Answers = ScriptedLauncherController::Answers;

} // namespace

class TestLauncherChains : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void refusedAnswersAreAskedAgain_data();
    void refusedAnswersAreAskedAgain();
    void withoutATableRangesAndNamesPass();
    void validatorRefusals_data();
    void validatorRefusals();
    void validatorExceptions_data();
    void validatorExceptions();
    void branches_data();
    void branches();
    void anUnknownBranchIdEndsWithoutAnswers();
    void goingBackDiscardsLaterAnswers();
    void escGivesNoAnswers();
    void theGuardDestroyedWhileWaiting();
    void breadcrumbTexts();
    void editorSelections_data();
    void editorSelections();
    void cellFeedbackAndHighlight();
};

void TestLauncherChains::init()
{
    MsgBox::enableTestSeam({});
}

void TestLauncherChains::cleanup()
{
    MsgBox::disableTestSeam();
}

void TestLauncherChains::refusedAnswersAreAskedAgain_data()
{
    QTest::addColumn<ScriptedQueryInputType>("type");
    QTest::addColumn<bool>("letters");
    QTest::addColumn<QString>("emptyError");
    QTest::addColumn<QString>("refused");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("accepted");
    using T = ScriptedQueryInputType;
    QTest::newRow("empty without empty_error") << T::Text << false << ""
                                               << "  "
                                               << "Enter a value."
                                               << "x";
    QTest::newRow("empty with empty_error") << T::Text << false << "Type <i>a</i> name"
                                            << ""
                                            << "Type <i>a</i> name"
                                            << "x";
    QTest::newRow("12a as an integer") << T::Integer << false << ""
                                       << "12a"
                                       << "'12a' is not a valid integer."
                                       << " 12 ";
    QTest::newRow("markup as an integer shows as typed")
        << T::Integer << false << ""
        << "<b>1</b>"
        << "'&lt;b&gt;1&lt;/b&gt;' is not a valid integer."
        << "1";
    QTest::newRow("a comma in a number") << T::Number << false << ""
                                         << "1,5"
                                         << "'1,5' is not a valid number."
                                         << "1.5";
    QTest::newRow("no cell location") << T::CellLocation << true << ""
                                      << "#!"
                                      << "'#!' is not a valid cell location."
                                      << "B3";
    QTest::newRow("a row number below the first row index") << T::RowNumber << false << ""
                                                            << "0"
                                                            << "'0' is not a valid row number."
                                                            << "1";
    QTest::newRow("not column letters") << T::ColumnNumber << true << ""
                                        << "A1"
                                        << "'A1' is not a valid column letter."
                                        << "c";
    QTest::newRow("a column number below the first column index")
        << T::ColumnNumber << false << ""
        << "0"
        << "'0' is not a valid column number."
        << "2";
    QTest::newRow("not a range") << T::Range << true << ""
                                 << "B2-"
                                 << "'B2-' is not a valid range."
                                 << "A2-B3";
    QTest::newRow("no such column name") << T::ColumnName << false << ""
                                         << "Country"
                                         << "'Country' is not a valid column name."
                                         << "price";
}

void TestLauncherChains::refusedAnswersAreAskedAgain()
{
    QFETCH(ScriptedQueryInputType, type);
    QFETCH(bool, letters);
    QFETCH(QString, emptyError);
    QFETCH(QString, refused);
    QFETCH(QString, message);
    QFETCH(QString, accepted);
    SmallTable table;
    QVERIFY(table.load());
    Settings settings;
    settings.setBoolValue(REPRESENT_COLUMNS_AS_LETTERS_SETTING, letters);
    settings.setIntValue(FIRST_ROW_INDEX_SETTING, 1);
    settings.setIntValue(FIRST_COLUMN_INDEX_SETTING, 1);
    ScriptedUser user;
    user.steps = { answer(refused), answer(accepted) };
    ScriptedLauncherController controller(
        nullptr, &table.view, settings, {}, nullptr,
        [&user](Launcher *launcher) { user.present(launcher); },
        [&user](PrevOptionWidget *breadcrumb) { user.breadcrumbs.push_back(breadcrumb); });
    ScriptedLauncherQuery asked = query(QStringLiteral("value"), type);
    asked.emptyError = emptyError;
    const std::optional<Answers> answers = controller.run({ asked });

    const QList<MsgBox::Request> boxes = MsgBox::takeTestRequests();
    QCOMPARE(boxes.size(), 1);
    QCOMPARE(boxes.first().title, QStringLiteral("Invalid Input"));
    QCOMPARE(boxes.first().text, message);
    // The same question again, the refused text selected to be typed over.
    QCOMPARE(user.prompts, QStringList({ "value:", "value:" }));
    QCOMPARE(user.editorTexts.at(1), refused);
    QCOMPARE(user.selectedTexts.at(1), refused);
    QVERIFY(answers.has_value());
    QCOMPARE(*answers, (Answers { { "value", accepted } }));
    QVERIFY(controller.isCompleted());
}

void TestLauncherChains::withoutATableRangesAndNamesPass()
{
    ScriptedUser user;
    user.steps = { answer(QStringLiteral("B2-")), answer(QStringLiteral("Country")) };
    ScriptedLauncherController controller(
        nullptr, nullptr, Settings(), {}, nullptr,
        [&user](Launcher *launcher) { user.present(launcher); },
        [&user](PrevOptionWidget *breadcrumb) { user.breadcrumbs.push_back(breadcrumb); });
    const std::optional<Answers> answers
        = controller.run({ query(QStringLiteral("range"), ScriptedQueryInputType::Range),
                           query(QStringLiteral("name"), ScriptedQueryInputType::ColumnName) });
    QVERIFY(MsgBox::takeTestRequests().isEmpty());
    QCOMPARE(answers, (Answers { { "range", "B2-" }, { "name", "Country" } }));
}

void TestLauncherChains::validatorRefusals_data()
{
    QTest::addColumn<QString>("refusal");
    QTest::addColumn<QString>("message");
    QTest::newRow("a blank refusal") << " "
                                     << "The value does not meet the required criteria.";
    QTest::newRow("the plug-in's text shows as written") << "Below <3>"
                                                         << "Below &lt;3&gt;";
}

void TestLauncherChains::validatorRefusals()
{
    QFETCH(QString, refusal);
    QFETCH(QString, message);
    ScriptedUser user;
    user.steps = { answer(QStringLiteral("2")), answer(QStringLiteral("5")) };
    QStringList asked;
    const auto validator = [&](const QString &id, const QString &value) -> std::optional<QString> {
        asked << id + QLatin1Char('=') + value;
        if (value.toInt() < 3)
            return refusal;
        return std::nullopt;
    };
    ScriptedLauncherController controller(
        nullptr, nullptr, Settings(), validator, nullptr,
        [&user](Launcher *launcher) { user.present(launcher); },
        [&user](PrevOptionWidget *breadcrumb) { user.breadcrumbs.push_back(breadcrumb); });
    const std::optional<Answers> answers
        = controller.run({ query(QStringLiteral("size"), ScriptedQueryInputType::Integer) });
    QCOMPARE(asked, QStringList({ "size=2", "size=5" }));
    const QList<MsgBox::Request> boxes = MsgBox::takeTestRequests();
    QCOMPARE(boxes.size(), 1);
    QCOMPARE(boxes.first().title, QStringLiteral("Invalid Input"));
    QCOMPARE(boxes.first().text, message);
    QCOMPARE(answers, (Answers { { "size", "5" } }));
}

void TestLauncherChains::validatorExceptions_data()
{
    QTest::addColumn<bool>("standard");
    QTest::addColumn<QString>("message");
    QTest::newRow("a standard exception") << true << "Lost &lt;link&gt;";
    QTest::newRow("any other exception") << false << "The custom query validator failed.";
}

void TestLauncherChains::validatorExceptions()
{
    QFETCH(bool, standard);
    QFETCH(QString, message);
    ScriptedUser user;
    user.steps = { answer(QStringLiteral("1")), answer(QStringLiteral("2")) };
    const auto validator = [standard](const QString &, const QString &) -> std::optional<QString> {
        if (standard)
            throw std::runtime_error("Lost <link>");
        throw 7;
    };
    ScriptedLauncherController controller(
        nullptr, nullptr, Settings(), validator, nullptr,
        [&user](Launcher *launcher) { user.present(launcher); },
        [&user](PrevOptionWidget *breadcrumb) { user.breadcrumbs.push_back(breadcrumb); });
    QSignalSpy cancelled(&controller, &ScriptedLauncherController::queriesCancelledSignal);
    const std::optional<Answers> answers
        = controller.run({ query(QStringLiteral("a")), query(QStringLiteral("b")) });
    QVERIFY(!answers);
    QCOMPARE(cancelled.count(), 1);
    QCOMPARE(user.prompts, QStringList({ "a:" }));
    const QList<MsgBox::Request> boxes = MsgBox::takeTestRequests();
    QCOMPARE(boxes.size(), 1);
    QCOMPARE(boxes.first().title, QStringLiteral("Validation Error"));
    QCOMPARE(boxes.first().text, message);
}

void TestLauncherChains::branches_data()
{
    QTest::addColumn<QString>("nextId");
    QTest::addColumn<QString>("first");
    QTest::addColumn<QStringList>("prompts");
    QTest::newRow("a mapped answer jumps") << ""
                                           << "skip" << QStringList({ "a:", "c:" });
    QTest::newRow("list order without next_id") << ""
                                                << "other" << QStringList({ "a:", "b:", "c:" });
    QTest::newRow("next_id for an answer the map lacks") << "c"
                                                         << "other" << QStringList({ "a:", "c:" });
    QTest::newRow("the map before next_id") << "b"
                                            << "skip" << QStringList({ "a:", "c:" });
    QTest::newRow("the map is exact") << ""
                                      << "Skip" << QStringList({ "a:", "b:", "c:" });
}

void TestLauncherChains::branches()
{
    QFETCH(QString, nextId);
    QFETCH(QString, first);
    QFETCH(QStringList, prompts);
    ScriptedUser user;
    user.steps = { answer(first), answer(QStringLiteral("2")), answer(QStringLiteral("3")) };
    ScriptedLauncherQuery a = query(QStringLiteral("a"));
    a.responseMap = { { "skip", "c" } };
    a.nextId = nextId;
    ScriptedLauncherController controller(
        nullptr, nullptr, Settings(), {}, nullptr,
        [&user](Launcher *launcher) { user.present(launcher); },
        [&user](PrevOptionWidget *breadcrumb) { user.breadcrumbs.push_back(breadcrumb); });
    const std::optional<Answers> answers
        = controller.run({ a, query(QStringLiteral("b")), query(QStringLiteral("c")) });
    QCOMPARE(user.prompts, prompts);
    QVERIFY(answers.has_value());
    QCOMPARE(answers->size(), std::size_t(prompts.size()));
    QCOMPARE(answers->at(QStringLiteral("a")), first);
}

void TestLauncherChains::anUnknownBranchIdEndsWithoutAnswers()
{
    ScriptedUser user;
    user.steps = { answer(QStringLiteral("1")), answer(QStringLiteral("yes")) };
    ScriptedLauncherQuery second = query(QStringLiteral("confirm"));
    second.responseMap = { { "yes", "finsh" } };
    ScriptedLauncherController controller(
        nullptr, nullptr, Settings(), {}, nullptr,
        [&user](Launcher *launcher) { user.present(launcher); },
        [&user](PrevOptionWidget *breadcrumb) { user.breadcrumbs.push_back(breadcrumb); });
    const std::optional<Answers> answers = controller.run(
        { query(QStringLiteral("count")), second, query(QStringLiteral("finish")) });
    QVERIFY(!answers);
    QCOMPARE(controller.missingBranchId(), std::optional<QString>(QStringLiteral("finsh")));
    QCOMPARE(user.prompts, QStringList({ "count:", "confirm:" }));
}

void TestLauncherChains::goingBackDiscardsLaterAnswers()
{
    ScriptedUser user;
    user.steps = {
        answer(QStringLiteral("1")),
        answer(QStringLiteral("2")),
        // At the third question the user clicks the first breadcrumb.
        [&user](Launcher *) { Q_EMIT user.breadcrumbs.front()->goHereSignal(); },
        answer(QStringLiteral("5")),
        answer(QStringLiteral("6")),
        answer(QStringLiteral("7")),
    };
    ScriptedLauncherController controller(
        nullptr, nullptr, Settings(), {}, nullptr,
        [&user](Launcher *launcher) { user.present(launcher); },
        [&user](PrevOptionWidget *breadcrumb) { user.breadcrumbs.push_back(breadcrumb); });
    ScriptedLauncherQuery b = query(QStringLiteral("b"));
    b.editorText = QStringLiteral("default");
    const std::optional<Answers> answers
        = controller.run({ query(QStringLiteral("a")), b, query(QStringLiteral("c")) });
    QCOMPARE(user.prompts, QStringList({ "a:", "b:", "c:", "a:", "b:", "c:" }));
    // The target keeps its answer in its editor; the later one starts afresh.
    QCOMPARE(user.editorTexts, QStringList({ "", "default", "", "1", "default", "" }));
    QCOMPARE(answers, (Answers { { "a", "5" }, { "b", "6" }, { "c", "7" } }));
    QVERIFY(controller.breadcrumbWidgets().empty());
}

void TestLauncherChains::escGivesNoAnswers()
{
    ScriptedUser user;
    user.steps = { answer(QStringLiteral("1")), pressEsc };
    ScriptedLauncherController controller(
        nullptr, nullptr, Settings(), {}, nullptr,
        [&user](Launcher *launcher) { user.present(launcher); },
        [&user](PrevOptionWidget *breadcrumb) { user.breadcrumbs.push_back(breadcrumb); });
    QSignalSpy cancelled(&controller, &ScriptedLauncherController::queriesCancelledSignal);
    QSignalSpy completed(&controller, &ScriptedLauncherController::queriesCompletedSignal);
    const std::optional<Answers> answers
        = controller.run({ query(QStringLiteral("a")), query(QStringLiteral("b")) });
    QVERIFY(!answers);
    QCOMPARE(cancelled.count(), 1);
    QCOMPARE(completed.count(), 0);
    QVERIFY(!controller.missingBranchId());
}

void TestLauncherChains::theGuardDestroyedWhileWaiting()
{
    ScriptedUser user;
    auto *guard = new QObject;
    user.steps = { answer(QStringLiteral("1")), [guard](Launcher *) { delete guard; } };
    ScriptedLauncherController controller(
        nullptr, nullptr, Settings(), {}, guard,
        [&user](Launcher *launcher) { user.present(launcher); },
        [&user](PrevOptionWidget *breadcrumb) { user.breadcrumbs.push_back(breadcrumb); });
    QSignalSpy cancelled(&controller, &ScriptedLauncherController::queriesCancelledSignal);
    const std::optional<Answers> answers
        = controller.run({ query(QStringLiteral("a")), query(QStringLiteral("b")) });
    QVERIFY(!answers);
    QVERIFY(controller.isCancelled());
    QCOMPARE(cancelled.count(), 0);
    // The launcher left open answers nothing any more.
    QPointer<Launcher> left = controller.currentLauncher();
    QVERIFY(left);
    answer(QStringLiteral("2"))(left);
    QVERIFY(!controller.isCompleted());
}

void TestLauncherChains::breadcrumbTexts()
{
    ScriptedUser user;
    user.steps = { answer(QStringLiteral("  padded  ")), answer(QString()),
                   answer(QStringLiteral(" kept ")), pressEsc };
    ScriptedLauncherQuery trimmed = query(QStringLiteral("a"));
    trimmed.trimPrevOption = true;
    ScriptedLauncherQuery empty = query(QStringLiteral("b"));
    empty.allowEmpty = true;
    empty.emptyPrevOptionText = QStringLiteral("(none)");
    ScriptedLauncherController controller(
        nullptr, nullptr, Settings(), {}, nullptr,
        [&user](Launcher *launcher) { user.present(launcher); },
        [&user](PrevOptionWidget *breadcrumb) { user.breadcrumbs.push_back(breadcrumb); });
    controller.run({ trimmed, empty, query(QStringLiteral("c")), query(QStringLiteral("d")) });
    QCOMPARE(user.breadcrumbs.size(), std::size_t(3));
    QStringList texts;
    for (const QPointer<PrevOptionWidget> &breadcrumb : user.breadcrumbs) {
        QVERIFY(breadcrumb);
        texts << breadcrumb->titleText() + QLatin1Char('|') + breadcrumb->optionText();
    }
    QCOMPARE(texts, QStringList({ "a:|padded", "b:|(none)", "c:| kept " }));
}

void TestLauncherChains::editorSelections_data()
{
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("length");
    QTest::addColumn<QString>("selected");
    QTest::newRow("inside the text") << 1 << 2 << "bc";
    QTest::newRow("a length past the end") << 2 << INT_MAX << "cd";
    QTest::newRow("a length back past the start") << 2 << INT_MIN << "ab";
    QTest::newRow("a start past the end") << INT_MAX << 3 << "";
    QTest::newRow("no start") << -1 << 3 << "";
}

void TestLauncherChains::editorSelections()
{
    QFETCH(int, start);
    QFETCH(int, length);
    QFETCH(QString, selected);
    ScriptedUser user;
    user.steps = { pressEsc };
    ScriptedLauncherQuery asked = query(QStringLiteral("a"));
    asked.editorText = QStringLiteral("abcd");
    asked.selectionStart = start;
    asked.selectionLength = length;
    ScriptedLauncherController controller(
        nullptr, nullptr, Settings(), {}, nullptr,
        [&user](Launcher *launcher) { user.present(launcher); },
        [&user](PrevOptionWidget *breadcrumb) { user.breadcrumbs.push_back(breadcrumb); });
    QVERIFY(!controller.run({ asked }));
    QCOMPARE(user.editorTexts, QStringList(QStringLiteral("abcd")));
    QCOMPARE(user.selectedTexts, QStringList(selected));
}

void TestLauncherChains::cellFeedbackAndHighlight()
{
    SmallTable table;
    QVERIFY(table.load());
    Settings settings;
    settings.setBoolValue(REPRESENT_COLUMNS_AS_LETTERS_SETTING, true);
    ScriptedUser user;
    QString feedback;
    std::vector<Range> marked;
    user.steps = { [&](Launcher *launcher) {
        QTest::keyClicks(launcher->promptEditor(), QStringLiteral("B3"));
        feedback = launcher->feedbackLabel() ? launcher->feedbackLabel()->text() : QString();
        marked = table.model->findReplaceMatches;
        pressEsc(launcher);
    } };
    ScriptedLauncherQuery cell = query(QStringLiteral("at"), ScriptedQueryInputType::CellLocation);
    cell.useEntryFeedback = true;
    ScriptedLauncherController controller(
        nullptr, &table.view, settings, {}, nullptr,
        [&user](Launcher *launcher) { user.present(launcher); },
        [&user](PrevOptionWidget *breadcrumb) { user.breadcrumbs.push_back(breadcrumb); });
    QVERIFY(!controller.run({ cell }));
    QCOMPARE(feedback, QStringLiteral("Cell B3"));
    QCOMPARE(marked.size(), std::size_t(1));
    QCOMPARE(marked.front().startRow,
             table.model->tableData.getVisibleRowIndex(3 - table.model->rowNumberOffset, false));
    QCOMPARE(marked.front().startCol, 1);
    // Esc took the highlight with it.
    QVERIFY(table.model->findReplaceMatches.empty());
}

QTEST_MAIN(TestLauncherChains)
#include "tst_launcher_chains.moc"
