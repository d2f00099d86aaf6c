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

QTEST_MAIN(TestMainWindowPluginQueries)
#include "tst_mainwindow_pluginqueries.moc"
