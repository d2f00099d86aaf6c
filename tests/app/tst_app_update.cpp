#include "app/application.h"
#include "app/configini.h"
#include "app/externalserver.h"
#include "mainwindow/mainwindow.h"
#include "support/applicationtestmain.h"
#include "ui/msgbox.h"
#include "updatefixture.h"

#include <QAction>
#include <QCheckBox>
#include <QScopeGuard>
#include <QSettings>
#include <QSignalSpy>
#include <QTcpServer>
#include <QtTest>

#include <memory>

// Asking the version service for the newest version, and what the user is told.
class TestAppUpdate : public QObject
{
    Q_OBJECT

public:
    explicit TestAppUpdate(const QTemporaryDir &dir)
        : iniPath(dir.filePath(QStringLiteral("root/config/Zelbrix.ini")))
    {
    }

private Q_SLOTS:
    void cleanup();
    void acceptedBase_data();
    void acceptedBase();
    void versionReply_data();
    void versionReply();
    void manualCheck_data();
    void manualCheck();
    void startupCheck_data();
    void startupCheck();
    void ignoreBoxWritesTheIgnoredVersion_data();
    void ignoreBoxWritesTheIgnoredVersion();
    void withoutABaseTheCheckIsOff();
    void unboundedReplyIsANetworkError_data();
    void unboundedReplyIsANetworkError();

private:
    Application &app() { return *qobject_cast<Application *>(QCoreApplication::instance()); }
    void useBase(const QString &base);
    // Runs one check and waits until its thread has ended and every answer arrived.
    QList<MsgBox::Request> runCheck(const QString &base, bool startup, const QString &ignored,
                                    const QList<MsgBox::Answer> &answers = {},
                                    MsgBox::Observer observer = {});
    QString iniPath;
};

namespace {

const QString newVersionText = QStringLiteral("Version %1 is available for download.\n");
const QString errorTitle = QStringLiteral("Check for Updates- Network error");

// A loopback address where nothing listens.
QString closedPortAddress()
{
    QTcpServer probe;
    if (!probe.listen(QHostAddress(QHostAddress::LocalHost), 0))
        return QString();
    const quint16 port = probe.serverPort();
    probe.close();
    return QStringLiteral("http://127.0.0.1:%1").arg(port);
}

} // namespace

void TestAppUpdate::cleanup()
{
    MsgBox::disableTestSeam();
    useBase(QString());
}

void TestAppUpdate::useBase(const QString &base)
{
    QSettings ini(iniPath, QSettings::IniFormat);
    ini.setValue(QStringLiteral("main/update_server_url"), base);
    ini.sync();
    app().readUpdateServerAddress();
}

QList<MsgBox::Request> TestAppUpdate::runCheck(const QString &base, bool startup,
                                               const QString &ignored,
                                               const QList<MsgBox::Answer> &answers,
                                               MsgBox::Observer observer)
{
    useBase(base);
    MsgBox::enableScriptedAnswers(answers, std::move(observer));
    app().checkForUpdates(startup, ignored);
    if (!QTest::qWaitFor([this] { return app().runningUpdateChecks() == 0; }, 10000))
        return { MsgBox::Request{ QStringLiteral("timed out"), {}, {}, {} } };
    // The answers are queued to the GUI thread before the thread ends.
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    return MsgBox::takeTestRequests();
}

void TestAppUpdate::acceptedBase_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("accepted");
    QTest::newRow("https") << "https://updates.example.com" << true;
    QTest::newRow("https with a path") << "https://example.com/zelbrix/" << true;
    QTest::newRow("http on 127.0.0.1") << "http://127.0.0.1:8080" << true;
    QTest::newRow("http elsewhere in 127/8") << "http://127.9.8.7" << true;
    QTest::newRow("http on [::1]") << "http://[::1]:9000" << true;
    QTest::newRow("http on localhost") << "http://localhost:1234" << true;
    QTest::newRow("http elsewhere") << "http://updates.example.com" << false;
    QTest::newRow("http on a private address") << "http://192.168.1.5" << false;
    QTest::newRow("http on a look-alike host") << "http://127.0.0.1.example.com" << false;
    QTest::newRow("other scheme") << "ftp://127.0.0.1" << false;
    QTest::newRow("file") << "file:///tmp/version" << false;
    QTest::newRow("no host") << "https://" << false;
    QTest::newRow("empty") << "" << false;
    QTest::newRow("with a query") << "https://example.com/?x=1" << false;
}

void TestAppUpdate::acceptedBase()
{
    QFETCH(QString, text);
    QFETCH(bool, accepted);
    QCOMPARE(Application::acceptedUpdateBase(text).isValid(), accepted);
}

void TestAppUpdate::versionReply_data()
{
    // What a manual and a start-up check announce: "new", "same", "error" or "" (nothing).
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<QString>("ignored");
    QTest::addColumn<QString>("manual");
    QTest::addColumn<QString>("startup");
    QTest::newRow("3.0.10 is newer by number") << QByteArray("3.0.10") << "" << "new" << "new";
    QTest::newRow("3.0.2 is this one") << QByteArray("3.0.2") << "" << "same" << "";
    QTest::newRow("3.0 is older") << QByteArray("3.0") << "" << "same" << "";
    QTest::newRow("3.0.2.1 has one more part") << QByteArray("3.0.2.1") << "" << "new" << "new";
    QTest::newRow("3.0.2b compares as text") << QByteArray("3.0.2b") << "" << "new" << "new";
    QTest::newRow("2.9.9 is older") << QByteArray("2.9.9") << "" << "same" << "";
    QTest::newRow("line end is trimmed") << QByteArray("3.0.2\n") << "" << "same" << "";
    QTest::newRow("newer with blanks") << QByteArray(" 3.1.0\r\n") << "" << "new" << "new";
    QTest::newRow("ignored at start-up") << QByteArray("3.1.0") << "3.1.0" << "new" << "";
    QTest::newRow("another than the ignored") << QByteArray("3.2.0") << "3.1.0" << "new"
                                              << "new";
    QTest::newRow("HTML page") << QByteArray("<html><body>Not here</body></html>") << ""
                               << "error" << "";
    QTest::newRow("empty body") << QByteArray() << "" << "error" << "";
    QTest::newRow("markup after digits") << QByteArray("3.1<b>") << "" << "error" << "";
    QTest::newRow("64 characters") << QByteArray("4.").append(QByteArray(62, '1')) << ""
                                   << "error" << "";
}

void TestAppUpdate::versionReply()
{
    QFETCH(QByteArray, body);
    QFETCH(QString, ignored);
    QFETCH(QString, manual);
    QFETCH(QString, startup);
    for (const bool atStartup : { false, true }) {
        ExternalServer server(atStartup, ignored, QUrl());
        QSignalSpy same(&server, &ExternalServer::sameVersionWindowSignal);
        QSignalSpy news(&server, &ExternalServer::newVersionWindowSignal);
        QSignalSpy error(&server, &ExternalServer::networkErrorSignal);
        server.evaluateVersionReply(body);
        const QString expected = atStartup ? startup : manual;
        const QString got = !news.isEmpty() ? QStringLiteral("new")
            : !same.isEmpty()               ? QStringLiteral("same")
            : !error.isEmpty() && !atStartup ? QStringLiteral("error")
                                             : QString();
        QCOMPARE(got, expected);
        if (!news.isEmpty())
            QCOMPARE(news.front().front().toString(), QString::fromUtf8(body).trimmed());
    }
}

void TestAppUpdate::manualCheck_data()
{
    QTest::addColumn<int>("status");
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<bool>("closedPort");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("text");
    QTest::newRow("minor version: first line only")
        << 200 << QByteArray("3.1.0") << false << "Check for Updates"
        << newVersionText.arg(QStringLiteral("3.1.0"));
    QTest::newRow("major version: the paragraph")
        << 200 << QByteArray("4.0.0") << false << "Check for Updates"
        << newVersionText.arg(QStringLiteral("4.0.0"))
            + "\nThis is a new major version. It comes with significant improvements in the "
              "following areas:\n\n- Performance\n- Data analysis\n- Editing features\n"
              "- Appearance\n- All the little things to make your experience better\n\n"
              "To learn more, click on the download button.";
    QTest::newRow("same version with a line end")
        << 200 << QByteArray("3.0.2\n") << false << ""
        << "There are no updates available right now.";
    QTest::newRow("HTML page") << 200 << QByteArray("<html>moved</html>") << false << errorTitle
                               << "";
    QTest::newRow("status 500") << 500 << QByteArray("3.9.9") << false << errorTitle << "";
    QTest::newRow("closed port") << 0 << QByteArray() << true << errorTitle << "";
}

void TestAppUpdate::manualCheck()
{
    QFETCH(int, status);
    QFETCH(QByteArray, body);
    QFETCH(bool, closedPort);
    QFETCH(QString, title);
    QFETCH(QString, text);
    UpdateFixture fixture({ { status, body } });
    QVERIFY(fixture.listen());
    const QString base = closedPort ? closedPortAddress() : fixture.address();
    const QList<MsgBox::Request> requests
        = runCheck(base, false, QString(), { { QMessageBox::Ok, {}, true } });
    QVERIFY(!requests.isEmpty());
    QCOMPARE(requests.front().title, title);
    if (!text.isEmpty())
        QCOMPARE(requests.front().text, text);
    if (title == errorTitle)
        QVERIFY(requests.front().text.startsWith(QStringLiteral("There was a network error.")));
    if (!closedPort) {
        QCOMPARE(fixture.requestLines().size(), 1);
        QCOMPARE(fixture.requestLines().front(), QByteArray("GET /version?major=3 HTTP/1.1"));
    }
}

void TestAppUpdate::unboundedReplyIsANetworkError_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<bool>("startup");
    QTest::newRow("endless reply") << int(UpdateFixture::Kind::Endless) << false;
    QTest::newRow("silent server") << int(UpdateFixture::Kind::Silent) << false;
    QTest::newRow("endless reply at start-up") << int(UpdateFixture::Kind::Endless) << true;
    QTest::newRow("silent server at start-up") << int(UpdateFixture::Kind::Silent) << true;
}

void TestAppUpdate::unboundedReplyIsANetworkError()
{
    QFETCH(int, kind);
    QFETCH(bool, startup);
    ExternalServer::setTransferTimeout(500);
    const auto restore = qScopeGuard([] { ExternalServer::setTransferTimeout(0); });
    UpdateFixture fixture({ { 200, {}, UpdateFixture::Kind(kind) } });
    QVERIFY(fixture.listen());
    const QList<MsgBox::Request> requests
        = runCheck(fixture.address(), startup, QString(), { { QMessageBox::Ok, {}, true } });
    QCOMPARE(fixture.requestLines().size(), 1);
    if (startup) {
        QVERIFY(requests.isEmpty());
        return;
    }
    QCOMPARE(requests.size(), 1);
    QCOMPARE(requests.front().title, errorTitle);
    QVERIFY(requests.front().text.startsWith(QStringLiteral("There was a network error.")));
}

void TestAppUpdate::startupCheck_data()
{
    QTest::addColumn<int>("status");
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<bool>("closedPort");
    QTest::addColumn<QString>("ignored");
    QTest::addColumn<bool>("shown");
    QTest::newRow("newer") << 200 << QByteArray("3.1.0") << false << "" << true;
    QTest::newRow("the ignored version") << 200 << QByteArray("3.1.0") << false << "3.1.0"
                                         << false;
    QTest::newRow("later than the ignored") << 200 << QByteArray("3.2.0") << false << "3.1.0"
                                            << true;
    QTest::newRow("same") << 200 << QByteArray("3.0.2") << false << "" << false;
    QTest::newRow("HTML page") << 200 << QByteArray("<html/>") << false << "" << false;
    QTest::newRow("status 500") << 500 << QByteArray("3.9.9") << false << "" << false;
    QTest::newRow("closed port") << 0 << QByteArray() << true << "" << false;
}

void TestAppUpdate::startupCheck()
{
    QFETCH(int, status);
    QFETCH(QByteArray, body);
    QFETCH(bool, closedPort);
    QFETCH(QString, ignored);
    QFETCH(bool, shown);
    UpdateFixture fixture({ { status, body } });
    QVERIFY(fixture.listen());
    const QString base = closedPort ? closedPortAddress() : fixture.address();
    const QList<MsgBox::Request> requests
        = runCheck(base, true, ignored, { { QMessageBox::Ok, {}, true } });
    QCOMPARE(requests.size(), shown ? 1 : 0);
    if (shown)
        QCOMPARE(requests.front().text, newVersionText.arg(QString::fromUtf8(body)));
}

void TestAppUpdate::ignoreBoxWritesTheIgnoredVersion_data()
{
    QTest::addColumn<bool>("ticked");
    QTest::addColumn<QString>("stored");
    QTest::newRow("ticked") << true << "3.1.0";
    QTest::newRow("cleared") << false << "3.0.2";
}

void TestAppUpdate::ignoreBoxWritesTheIgnoredVersion()
{
    QFETCH(bool, ticked);
    QFETCH(QString, stored);
    UpdateFixture fixture({ { 200, "3.1.0" } });
    QVERIFY(fixture.listen());
    bool tickedAtFirst = false;
    // The box opens ticked; the user may clear it before answering.
    const auto user = [&tickedAtFirst, ticked](MsgBox &box) {
        QVERIFY(box.checkBox());
        QCOMPARE(box.checkBox()->text(),
                 QStringLiteral("Don't alert me again at startup about this version."));
        tickedAtFirst = box.checkBox()->isChecked();
        box.checkBox()->setChecked(ticked);
    };
    const QList<MsgBox::Request> requests
        = runCheck(fixture.address(), false, QString(), { { QMessageBox::Ok, {}, false } }, user);
    QCOMPARE(requests.size(), 1);
    QVERIFY(tickedAtFirst);
    QCOMPARE(app().updateIgnoreVersionText(), stored);
    QVERIFY(app().isConfigDirty());
    // What the exit writes.
    QTemporaryDir out;
    const QString path = out.filePath(QStringLiteral("Zelbrix.ini"));
    QString reason;
    QVERIFY2(ConfigIni::writeFile(path, app().updateIgnoreVersionText(),
                                  app().storedConfiguration(), &reason),
             qPrintable(reason));
    const QSettings ini(path, QSettings::IniFormat);
    QCOMPARE(ini.value(QStringLiteral("main/update_ignore_version")).toString(), stored);
}

void TestAppUpdate::withoutABaseTheCheckIsOff()
{
    UpdateFixture fixture({ { 200, "3.1.0" } });
    QVERIFY(fixture.listen());
    // Plain http to another machine is refused, so nothing is asked.
    useBase(QStringLiteral("http://updates.example.com"));
    QVERIFY(!app().updateServerBase().isValid());
    QVERIFY(!MainWindow::isUpdateCheckAvailable());
    app().checkForUpdates();
    QCOMPARE(app().runningUpdateChecks(), 0);
    MainWindow *window = app().currentWindow();
    QVERIFY(window);
    Settings settings = window->windowSettings();
    settings.setValue(ENABLE_CHECK_FOR_UPDATES_SETTING, true);
    window->setSettings(settings, false);
    const Command *command = window->windowCommands().find(QStringLiteral("Check for Updates"));
    QVERIFY(command && command->action);
    QVERIFY(!command->action->isVisible());
    QVERIFY(!command->inLauncher);
    // With an accepted base the same setting shows it.
    useBase(fixture.address());
    QVERIFY(MainWindow::isUpdateCheckAvailable());
    window->setSettings(settings, false);
    QVERIFY(command->action->isVisible());
    QVERIFY(command->inLauncher);
    QVERIFY(fixture.requestLines().isEmpty());
}

ZBRX_APPLICATION_TEST_MAIN(TestAppUpdate)
#include "tst_app_update.moc"
