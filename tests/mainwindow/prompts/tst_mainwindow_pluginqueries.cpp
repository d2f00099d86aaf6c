#include "launcher/launcher.h"
#include "mainwindow/mainwindow.h"
#include "panes/paneview.h"
#include "support/launcheruser.h"
#include "support/windowharness.h"
#include "support/windowtables.h"
#include "table/model/tablemodel.h"
#include "table/view/tableview.h"

#include <QLineEdit>
#include <QTimer>
#include <QtTest>

namespace {

// An integer, a cell with live feedback, and a choice whose answer picks the last question.
const char chainPayload[] = R"({"queries": [
  {"id": "size", "title": "Size:", "input_type": "integer"},
  {"id": "at", "title": "Cell:", "input_type": "cell", "use_entry_feedback": true},
  {"id": "how", "title": "Summary:", "options": [
     {"option": "Sum", "option_id": "sum"}, {"option": "Mean", "option_id": "mean"}],
   "response_map": {"sum": "where"}, "next_query_id": "done"},
  {"id": "done", "title": "Done:", "allow_empty": true},
  {"id": "where", "title": "Write to column:", "input_type": "column_name"}
]})";

} // namespace

class TestMainWindowPluginQueries : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void fullReply();
    void refusedPayloads_data();
    void refusedPayloads();
    void escGivesNotAccepted();
    void aMisspeltBranchIsAnError();
    void refusalsEscapeTheAnswer();
    void closingTheWindowWhileWaiting();
    void payloadEdgeCases_data();
    void payloadEdgeCases();
    void theWindowCastsToTheHostInterface();
};

void TestMainWindowPluginQueries::fullReply()
{
    WindowTable fixture;
    QVERIFY(fixture.open(QStringLiteral("small.csv"), "Name,Price\na,1\nb,2\n"));
    auto &[harness, dir, view] = fixture;
    MainWindow &window = harness.window();
    // Columns as letters, so that B7 names a cell.
    QVERIFY(numberAsUser(window, view, true));
    LauncherUser user(window,
                  { typedAnswer(QStringLiteral("12")), typedAnswer(QStringLiteral("B7")),
                    typedAnswer(QStringLiteral("Sum")), typedAnswer(QStringLiteral(" price ")) });
    const QString reply = window.runPluginLauncherQueries(QString::fromUtf8(chainPayload), {});
    QCOMPARE(reply,
             QStringLiteral("{\"accepted\":true,\"responses\":{\"at\":\"B7\",\"how\":"
                            "\"sum\",\"size\":\"12\",\"where\":\" price \"}}"));
    QCOMPARE(user.prompts, QStringList({ "Size:", "Cell:", "Summary:", "Write to column:" }));
    QCOMPARE(user.breadcrumbs.last(), QStringList({ "Size: 12", "Cell: B7", "Summary: sum" }));
    QCOMPARE(window.launcherWaitCount(), 0);
    QVERIFY(harness.breadcrumbTexts().isEmpty());
}

void TestMainWindowPluginQueries::refusedPayloads_data()
{
    QTest::addColumn<QString>("payload");
    QTest::addColumn<QString>("reply");
    QTest::newRow("not an object")
        << "[]"
        << "{\"accepted\":false,\"error\":\"Invalid plugin launcher query payload.\"}";
    QTest::newRow("no queries")
        << "{}"
        << "{\"accepted\":false,\"error\":\"No plugin launcher queries were provided.\"}";
}

void TestMainWindowPluginQueries::refusedPayloads()
{
    QFETCH(QString, payload);
    QFETCH(QString, reply);
    WindowHarness harness;
    QVERIFY(harness.ready());
    QCOMPARE(harness.window().runPluginLauncherQueries(payload, {}), reply);
    QVERIFY(!harness.presented());
}

void TestMainWindowPluginQueries::escGivesNotAccepted()
{
    WindowHarness harness;
    QVERIFY(harness.ready());
    MainWindow &window = harness.window();
    LauncherUser user(window, { typedAnswer(QStringLiteral("12")), pressLauncherEsc });
    QCOMPARE(window.runPluginLauncherQueries(QString::fromUtf8(chainPayload), {}),
             QStringLiteral("{\"accepted\":false}"));
    QCOMPARE(user.prompts, QStringList({ "Size:", "Cell:" }));
    QVERIFY(harness.breadcrumbTexts().isEmpty());
}

void TestMainWindowPluginQueries::aMisspeltBranchIsAnError()
{
    WindowHarness harness;
    QVERIFY(harness.ready());
    MainWindow &window = harness.window();
    LauncherUser user(window, { typedAnswer(QStringLiteral("go")) });
    const QString payload = QStringLiteral(
        R"({"queries": [{"title": "Go:", "response_map": {"go": "nxt"}}, {"id": "next"}]})");
    QCOMPARE(
        window.runPluginLauncherQueries(payload, {}),
        QStringLiteral(
            "{\"accepted\":false,\"error\":\"No plugin launcher query has the id \\\"nxt\\\".\"}"));
}

void TestMainWindowPluginQueries::refusalsEscapeTheAnswer()
{
    WindowHarness harness;
    QVERIFY(harness.ready());
    MainWindow &window = harness.window();
    LauncherUser user(window, { typedAnswer(QStringLiteral("<b>1</b>")), typedAnswer(QStringLiteral("4")) });
    const auto validator = [](const QString &, const QString &value) -> std::optional<QString> {
        if (value == QLatin1String("4"))
            return std::nullopt;
        return QStringLiteral("unreachable");
    };
    QCOMPARE(
        window.runPluginLauncherQueries(
            QStringLiteral(R"({"queries": [{"id": "n", "title": "N:", "input_type": "int"}]})"),
            validator),
        QStringLiteral("{\"accepted\":true,\"responses\":{\"n\":\"4\"}}"));
    QCOMPARE(takeMessageTexts(),
             QStringList(QStringLiteral("'&lt;b&gt;1&lt;/b&gt;' is not a valid integer.")));
    QCOMPARE(user.prompts, QStringList({ "N:", "N:" }));
}

void TestMainWindowPluginQueries::closingTheWindowWhileWaiting()
{
    WindowHarness harness;
    QVERIFY(harness.ready());
    MainWindow &window = harness.window();
    LauncherUser user(window, { [&window](Launcher *) { window.close(); } });
    QCOMPARE(window.runPluginLauncherQueries(QString::fromUtf8(chainPayload), {}),
             QStringLiteral("{\"accepted\":false}"));
    QCOMPARE(window.launcherWaitCount(), 0);
    // The close asked for during the wait runs once the wait is over.
    QTRY_VERIFY(!window.isVisible());
}

void TestMainWindowPluginQueries::payloadEdgeCases_data()
{
    QTest::addColumn<QString>("payload");
    // What the user types into each launcher and confirms; "<esc>" dismisses it and "<keep>"
    // confirms what the editor holds.
    QTest::addColumn<QStringList>("actions");
    // The first launcher's editor as shown: "text|selected text|cursor".
    QTest::addColumn<QString>("editor");
    QTest::addColumn<QStringList>("messages");
    QTest::addColumn<QString>("reply");
    QTest::newRow("the third query without id after a skipped element")
        << R"({"queries": [5, {"id": "a", "title": "A:"}, {"title": "B:"}]})"
        << QStringList { "x", "y" } << "|" "|0" << QStringList()
        << R"({"accepted":true,"responses":{"2":"y","a":"x"}})";
    QTest::newRow("editor_text wins when empty")
        << R"({"queries": [{"editor_text": "", "initial_text": "init", "allow_empty": true}]})"
        << QStringList { "<keep>" } << "|" "|0" << QStringList()
        << R"({"accepted":true,"responses":{"0":""}})";
    QTest::newRow("initial_text without editor_text")
        << R"({"queries": [{"initial_text": "init"}]})" << QStringList { "<keep>" } << "init||0"
        << QStringList() << R"({"accepted":true,"responses":{"0":"init"}})";
    QTest::newRow("select_all against editor_select_all false")
        << R"({"queries": [{"editor_text": "abc", "select_all": true, "editor_select_all": false}]})"
        << QStringList { "<keep>" } << "abc||0" << QStringList()
        << R"({"accepted":true,"responses":{"0":"abc"}})";
    QTest::newRow("select_all alone")
        << R"({"queries": [{"editor_text": "abc", "select_all": true}]})"
        << QStringList { "<keep>" } << "abc|abc|3" << QStringList()
        << R"({"accepted":true,"responses":{"0":"abc"}})";
    QTest::newRow("a single-number editor_selection")
        << R"({"queries": [{"editor_text": "abcdef", "editor_selection": [3]}]})"
        << QStringList { "<keep>" } << "abcdef||0" << QStringList()
        << R"({"accepted":true,"responses":{"0":"abcdef"}})";
    QTest::newRow("a start and a length")
        << R"({"queries": [{"editor_text": "abcdef", "editor_selection": [1, 3]}]})"
        << QStringList { "<keep>" } << "abcdef|bcd|4" << QStringList()
        << R"({"accepted":true,"responses":{"0":"abcdef"}})";
    QTest::newRow("an option of label and response")
        << R"({"queries": [{"options": [{"label": "Shown", "response": "given"}]}]})"
        << QStringList { "Shown" } << "|" "|0" << QStringList()
        << R"({"accepted":true,"responses":{"0":"given"}})";
    QTest::newRow("option_id before response")
        << R"({"queries": [{"options": [{"label": "Shown", "response": "given", "option_id": "id"}]}]})"
        << QStringList { "Shown" } << "|" "|0" << QStringList()
        << R"({"accepted":true,"responses":{"0":"id"}})";
    QTest::newRow("INT is an integer")
        << R"({"queries": [{"input_type": " INT "}]})" << QStringList { "x", "7" } << "|" "|0"
        << QStringList { "'x' is not a valid integer." }
        << R"({"accepted":true,"responses":{"0":"7"}})";
    QTest::newRow("rows is no input word")
        << R"({"queries": [{"input_type": "rows", "highlight_type": "rows"}]})"
        << QStringList { "x" } << "|" "|0" << QStringList()
        << R"({"accepted":true,"responses":{"0":"x"}})";
    QTest::newRow("cancelling the second query")
        << R"({"queries": [{"id": "a"}, {"id": "b"}]})" << QStringList { "1", "<esc>" }
        << "|" "|0" << QStringList() << R"({"accepted":false})";
    QTest::newRow("an empty answer refused")
        << R"({"queries": [{"id": "a"}]})" << QStringList { " ", "v" } << "|" "|0"
        << QStringList { "Enter a value." } << R"({"accepted":true,"responses":{"a":"v"}})";
    QTest::newRow("an empty answer refused with the query's text")
        << R"({"queries": [{"id": "a", "empty_error": "Say something."}]})"
        << QStringList { "", "v" } << "|" "|0" << QStringList { "Say something." }
        << R"({"accepted":true,"responses":{"a":"v"}})";
}

void TestMainWindowPluginQueries::payloadEdgeCases()
{
    QFETCH(QString, payload);
    QFETCH(QStringList, actions);
    QFETCH(QString, editor);
    QFETCH(QStringList, messages);
    QFETCH(QString, reply);
    WindowHarness harness;
    QVERIFY(harness.ready());
    MainWindow &window = harness.window();
    QStringList shown;
    QList<LauncherStep> steps;
    for (const QString &action : std::as_const(actions)) {
        steps << [action, &shown](Launcher *launcher) {
            QLineEdit *line = launcher->promptEditor();
            shown << line->text() + QLatin1Char('|') + line->selectedText() + QLatin1Char('|')
                    + QString::number(line->cursorPosition());
            if (action == QLatin1String("<esc>")) {
                pressLauncherEsc(launcher);
                return;
            }
            if (action != QLatin1String("<keep>"))
                line->setText(action);
            QTest::keyClick(line, Qt::Key_Return);
        };
    }
    LauncherUser user(window, steps);
    takeMessageTexts();
    QCOMPARE(window.pluginRunLauncherQueries(payload), reply);
    QVERIFY(!shown.isEmpty());
    QCOMPARE(shown.first(), editor);
    QCOMPARE(takeMessageTexts(), messages);
}

void TestMainWindowPluginQueries::theWindowCastsToTheHostInterface()
{
    WindowHarness harness;
    QObject *window = &harness.window();
    PluginLauncherHostInterface *host = qobject_cast<PluginLauncherHostInterface *>(window);
    QVERIFY(host);
    QCOMPARE(host, static_cast<PluginLauncherHostInterface *>(&harness.window()));
    QVERIFY(window->qt_metacast("com.zelbrix.PluginLauncherHostInterface"));
}

QTEST_MAIN(TestMainWindowPluginQueries)
#include "tst_mainwindow_pluginqueries.moc"
