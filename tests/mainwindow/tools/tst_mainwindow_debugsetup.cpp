/*
 * Runs the window's debugger set-up for a plug-in from end to end and compares the JSON it returns
 * and the debug.ini it leaves behind. The set-up call returns only once its prompt is settled, so
 * a PromptAnswers object has to exist before the call and answers from a timer while the call is
 * still running. Each test builds its own WindowHarness, which supplies the window and the run
 * root where the file belongs. Backend and address go in as loose text and come back normalised,
 * and the data rows spell out that mapping.
 */
#include "launcher/launcher.h"
#include "mainwindow/mainwindow.h"
#include "support/windowharness.h"

#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPointer>
#include <QSettings>
#include <QTimer>
#include <QtTest>

namespace {

// Travels in the same list as real responses, so it must differ from every response a row wants to
// choose.
const QString escapeKey = QStringLiteral("<Esc>");

// One prompt as the window presented it: its title, then "text|detail|response" per option.
QStringList promptOf(const Launcher &launcher)
{
    QStringList shown { launcher.promptText() };
    for (const OptionData &option : launcher.optionData())
        shown << option.text + QLatin1Char('|') + option.detail + QLatin1Char('|')
                + option.response;
    return shown;
}

// Answers each launcher the window presents, in turn, as the launcher's own answer: a response
// is chosen as its option would give it (also one that no option has), escapeKey dismisses.
class PromptAnswers : public QObject
{
public:
    // The harness is held by reference and must outlive this object; the tests declare it first,
    // so it is destroyed last. A zero interval fires whenever the event loop is idle, which lets
    // the answer arrive inside the blocking set-up call.
    PromptAnswers(WindowHarness &harness, const QStringList &answers)
        : harness(harness)
        , pending(answers)
    {
        connect(&poll, &QTimer::timeout, this, &PromptAnswers::answerPresented);
        poll.start(0);
    }

    QList<QStringList> prompts;

private:
    // Runs over and over while a prompt is up, so it must act once per launcher. The same launcher
    // is skipped after its answer, as is one that is closing, and with no answers left a prompt
    // stays open. The prompt is recorded before the answer, because answering may close the
    // launcher.
    void answerPresented()
    {
        Launcher *launcher = harness.presented();
        if (!launcher || launcher == answered || launcher->isClosing() || pending.isEmpty())
            return;
        answered = launcher;
        prompts << promptOf(*launcher);
        const QString answer = pending.takeFirst();
        if (answer == escapeKey)
            QTest::keyClick(launcher->promptEditor(), Qt::Key_Escape);
        else
            launcher->selectOption(answer);
    }

    WindowHarness &harness;
    QStringList pending;
    // A QPointer turns null when the launcher is deleted, so a later launcher allocated at the
    // same address is not mistaken for the one already answered.
    QPointer<Launcher> answered;
    QTimer poll;
};

// Text that is not a JSON object gives an empty object, which then fails the comparison with the
// expected reply.
QJsonObject objectOf(const QString &json)
{
    return QJsonDocument::fromJson(json.toUtf8()).object();
}

QJsonObject reply(const char *status, const char *backend, const char *listen)
{
    return QJsonObject { { "status", status }, { "backend", backend }, { "listen", listen } };
}

} // namespace

// The debugger set-up a plug-in asks for: the launcher prompt and its answers, the reply, and
// the plug-in's debug.ini under the run root.
class TestMainWindowDebugSetup : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void answersGiveTheReplyAndTheFile_data();
    void answersGiveTheReplyAndTheFile();
    void theStoredAttachIsOfferedAsTheDebugServer();
    void theFileOverridesTheArgumentsAlsoOnCancel();
    void anUnsafeIdAsksNothingAndWritesNothing();
    void aFileThatCannotBeWrittenStillGivesTheChoice();
};

void TestMainWindowDebugSetup::answersGiveTheReplyAndTheFile_data()
{
    QTest::addColumn<QString>("backend");
    QTest::addColumn<QString>("listen");
    QTest::addColumn<QStringList>("answers");
    QTest::addColumn<QJsonObject>("expected");
    // The backend debug.ini holds afterwards; empty when no file was written.
    QTest::addColumn<QString>("stored");

    QTest::newRow("pydevd in mixed case, first option")
        << "PyDevD"
        << "5678" << QStringList { "0" } << reply("debug", "debugpy", "127.0.0.1:5678")
        << "debugpy";
    QTest::newRow("second option")
        << "dap"
        << "" << QStringList { "1" } << reply("debug", "pycharm", "127.0.0.1:5678") << "pycharm";
    // The prompt lists no option -1, yet this response is accepted and selects attach_process. The
    // host localhost is kept as given.
    QTest::newRow("-1 attaches to the process")
        << "dap"
        << "localhost:7000" << QStringList { "-1" }
        << reply("debug", "attach_process", "localhost:7000") << "attach_process";
    // Response 2 does not end the call but presents the same prompt again, so this row needs two
    // answers.
    QTest::newRow("set up again, then the first option")
        << "pycharm"
        << "6000" << QStringList { "2", "0" } << reply("debug", "debugpy", "127.0.0.1:6000")
        << "debugpy";
    QTest::newRow("3 is no option")
        << "pycharm"
        << "70000" << QStringList { "3" } << reply("cancel", "pycharm", "127.0.0.1:5678") << "";
    QTest::newRow("a text is no number") << "dap"
                                         << "::1:5678" << QStringList { "first" }
                                         << reply("cancel", "debugpy", "127.0.0.1:5678") << "";
    QTest::newRow("Esc cancels") << "dap"
                                 << "0" << QStringList { escapeKey }
                                 << reply("cancel", "debugpy", "127.0.0.1:5678") << "";
    QTest::newRow("attach-to-process is stored as pycharm before the prompt")
        << "attach-to-process"
        << "5678" << QStringList { escapeKey } << reply("cancel", "pycharm", "127.0.0.1:5678")
        << "pycharm";
    QTest::newRow("a network interface stays on loopback")
        << "dap"
        << "0.0.0.0:9000" << QStringList { "0" } << reply("debug", "debugpy", "127.0.0.1:9000")
        << "debugpy";
}

void TestMainWindowDebugSetup::answersGiveTheReplyAndTheFile()
{
    QFETCH(QString, backend);
    QFETCH(QString, listen);
    QFETCH(QStringList, answers);
    QFETCH(QJsonObject, expected);
    QFETCH(QString, stored);
    WindowHarness harness;
    QVERIFY(harness.ready());
    PromptAnswers prompts(harness, answers);

    // The id is trimmed, lower-cased and stripped of its "plugin." prefix, so " Plugin.Formulas "
    // leads to plugins/formulas/debug.ini.
    const QString text = harness.window().pluginDebugSetupLauncher(
        QStringLiteral(" Plugin.Formulas "), backend, listen);
    QCOMPARE(objectOf(text), expected);
    // None of the expected values contains a space, so a space could only come from indented,
    // non-compact JSON.
    QVERIFY2(!text.contains(QLatin1Char(' ')), qPrintable(text));
    const QStringList prompt { "Debug Setup:", "Use DAP|debugpy|0",
                               "Use PyCharm Debug Server|pycharm|1", "Set Up Debugging||2" };
    // One identical prompt per answer: the row with answers 2 and 0 must have recorded it twice.
    QCOMPARE(prompts.prompts, QList<QStringList>(answers.size(), prompt));

    const QString path = harness.runRoot().configFile(QStringLiteral("plugins/formulas/debug.ini"));
    QCOMPARE(QFileInfo::exists(path), !stored.isEmpty());
    if (stored.isEmpty())
        return;
    const QSettings file(path, QSettings::IniFormat);
    QCOMPARE(file.value(QStringLiteral("debug/backend")).toString(), stored);
    QCOMPARE(file.value(QStringLiteral("debug/listen")).toString(),
             expected.value("listen").toString());
}

// The first call stores attach_process. The second finds it in the file, rewrites it to pycharm
// and keeps that even though the prompt is cancelled.
void TestMainWindowDebugSetup::theStoredAttachIsOfferedAsTheDebugServer()
{
    WindowHarness harness;
    QVERIFY(harness.ready());
    MainWindow &window = harness.window();
    const QString path = harness.runRoot().configFile(QStringLiteral("plugins/formulas/debug.ini"));
    {
        // The inner scope ends this object's timer before the second call, so just one
        // PromptAnswers reacts to the next prompt.
        PromptAnswers prompts(harness, { "-1" });
        QCOMPARE(objectOf(window.pluginDebugSetupLauncher("formulas", "dap", "5678")),
                 reply("debug", "attach_process", "127.0.0.1:5678"));
    }
    QString storedBeforeThePrompt;
    // Runs from the event loop of the second call and so reads the file while that call is in
    // progress. If it never ran, the string would stay empty and the comparison below would fail.
    QTimer::singleShot(0, &window, [&] {
        storedBeforeThePrompt = QSettings(path, QSettings::IniFormat)
                                    .value(QStringLiteral("debug/backend"))
                                    .toString();
    });
    PromptAnswers prompts(harness, { escapeKey });
    QCOMPARE(objectOf(window.pluginDebugSetupLauncher("plugin.formulas", "dap", "5678")),
             reply("cancel", "pycharm", "127.0.0.1:5678"));
    QCOMPARE(storedBeforeThePrompt, QStringLiteral("pycharm"));
    QCOMPARE(prompts.prompts.size(), 1);
}

// The stored pydevd and localhost:6000 win over the arguments dap and 5678. The reply names the
// backend pycharm, while the file keeps the spelling pydevd because cancelling rewrites nothing
// here.
void TestMainWindowDebugSetup::theFileOverridesTheArgumentsAlsoOnCancel()
{
    WindowHarness harness;
    QVERIFY(harness.ready());
    const QString path = harness.runRoot().configFile(QStringLiteral("plugins/formulas/debug.ini"));
    QVERIFY(QDir().mkpath(QFileInfo(path).absolutePath()));
    {
        // The scope matters: the QSettings destructor writes the values to disk before the window
        // reads them.
        QSettings file(path, QSettings::IniFormat);
        file.setValue(QStringLiteral("debug/backend"), QStringLiteral("pydevd"));
        file.setValue(QStringLiteral("debug/listen"), QStringLiteral("localhost:6000"));
    }
    PromptAnswers prompts(harness, { escapeKey });
    QCOMPARE(objectOf(harness.window().pluginDebugSetupLauncher("formulas", "dap", "5678")),
             reply("cancel", "pycharm", "localhost:6000"));
    const QSettings file(path, QSettings::IniFormat);
    QCOMPARE(file.value(QStringLiteral("debug/backend")).toString(), QStringLiteral("pydevd"));
}

// An id with path steps yields a cancel reply without a prompt, though backend and address are
// still normalised: pid becomes attach_process. The waiting answer 0 keeps an unexpected prompt
// from blocking the test, and the empty prompt list shows that none came.
void TestMainWindowDebugSetup::anUnsafeIdAsksNothingAndWritesNothing()
{
    WindowHarness harness;
    QVERIFY(harness.ready());
    const QStringList before = harness.runRoot().listing();
    PromptAnswers prompts(harness, { "0" });
    QCOMPARE(objectOf(harness.window().pluginDebugSetupLauncher("../../x", "pid", "0.0.0.0:9000")),
             reply("cancel", "attach_process", "127.0.0.1:9000"));
    QCOMPARE(prompts.prompts.size(), 0);
    QCOMPARE(harness.runRoot().listing(), before);
}

void TestMainWindowDebugSetup::aFileThatCannotBeWrittenStillGivesTheChoice()
{
    WindowHarness harness;
    QVERIFY(harness.ready());
    // A folder where the file belongs can be neither read nor replaced.
    const QString path = harness.runRoot().configFile(QStringLiteral("plugins/formulas/debug.ini"));
    QVERIFY(QDir().mkpath(path));
    PromptAnswers prompts(harness, { "1" });
    QCOMPARE(objectOf(harness.window().pluginDebugSetupLauncher("formulas", "dap", "5678")),
             reply("debug", "pycharm", "127.0.0.1:5678"));
    // The folder must survive the failed write.
    QVERIFY(QFileInfo(path).isDir());
}

QTEST_MAIN(TestMainWindowDebugSetup)
#include "tst_mainwindow_debugsetup.moc"
