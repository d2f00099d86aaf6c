#include "scripting/host/debugsetup.h"
#include "support/folderlisting.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// A run root nested two folders down inside the test's own folder, so that an id reaching
// above the configuration folder, or above the run root itself, still lands where the test
// lists.
class NestedRunRoot
{
public:
    NestedRunRoot()
    {
        qputenv("ZBRX_RUN_ROOT", root().toUtf8());
        QDir().mkpath(root() + QStringLiteral("/config"));
    }
    ~NestedRunRoot() { qunsetenv("ZBRX_RUN_ROOT"); }

    bool isValid() const { return outer.isValid(); }
    QString root() const { return outer.path() + QStringLiteral("/a/b"); }
    QString pluginFolder(const QString &name) const
    {
        return root() + QStringLiteral("/config/plugins/") + name;
    }
    QStringList listing() const { return folderListing(outer.path()); }

private:
    QTemporaryDir outer;
};

} // namespace

// Which debugger a plug-in's scripts run under: the backend words, the listen address, the reply
// a plug-in reads and the debug.ini each plug-in keeps in its configuration folder.
class TestScriptingDebugSetup : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void backendWords_data();
    void backendWords();
    void listenAddresses_data();
    void listenAddresses();
    void replyKeysAscendWithoutBlanks();
    void spellingsOfAnIdShareOneFolder();
    void unsafeIdsTouchNothing_data();
    void unsafeIdsTouchNothing();
    void theFileWinsOverTheArguments_data();
    void theFileWinsOverTheArguments();
    void writtenValuesAreNormalisedAndFlushed();
    void aFolderInPlaceOfTheFileIsLeftAlone();
};

void TestScriptingDebugSetup::backendWords_data()
{
    QTest::addColumn<QString>("word");
    QTest::addColumn<QString>("expected");
    QTest::newRow("pydevd in mixed case") << " PyDevD "
                                          << "pycharm";
    QTest::newRow("pycharm") << "pycharm"
                             << "pycharm";
    QTest::newRow("pydevd_pycharm") << "pydevd_pycharm"
                                    << "pycharm";
    QTest::newRow("attach-to-process") << "attach-to-process"
                                       << "attach_process";
    QTest::newRow("attach_process") << "ATTACH_PROCESS"
                                    << "attach_process";
    QTest::newRow("process") << "process"
                             << "attach_process";
    QTest::newRow("pid") << "pid"
                         << "attach_process";
    QTest::newRow("dap") << "dap"
                         << "debugpy";
    QTest::newRow("empty") << ""
                           << "debugpy";
    QTest::newRow("unknown word") << "gdb"
                                  << "debugpy";
}

void TestScriptingDebugSetup::backendWords()
{
    QFETCH(QString, word);
    QFETCH(QString, expected);
    QCOMPARE(normalizeDebugBackend(word), expected);
}

void TestScriptingDebugSetup::listenAddresses_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<QString>("address");
    QTest::newRow("bare port") << "5678" << true << "127.0.0.1:5678";
    QTest::newRow("loopback with blanks") << "  127.0.0.1 :9000 " << true << "127.0.0.1:9000";
    QTest::newRow("localhost") << "localhost:5679" << true << "localhost:5679";
    QTest::newRow("every interface") << "0.0.0.0:9000" << true << "127.0.0.1:9000";
    QTest::newRow("a network host") << "example.org:5678" << true << "127.0.0.1:5678";
    QTest::newRow("leading zeros") << "localhost:05678" << true << "localhost:5678";
    QTest::newRow("highest port") << "65535" << true << "127.0.0.1:65535";
    QTest::newRow("port 0") << "0" << false << "";
    QTest::newRow("port 65536") << "127.0.0.1:65536" << false << "";
    QTest::newRow("negative port") << "-1" << false << "";
    QTest::newRow("IPv6") << "::1:5678" << false << "";
    QTest::newRow("bracketed IPv6") << "[::1]:5678" << false << "";
    QTest::newRow("no port") << "localhost" << false << "";
    QTest::newRow("digits past the int range") << "99999999999" << false << "";
    QTest::newRow("blank") << "   " << false << "";
}

void TestScriptingDebugSetup::listenAddresses()
{
    QFETCH(QString, text);
    QFETCH(bool, ok);
    QFETCH(QString, address);
    QString parsed;
    QCOMPARE(parseDebugListenAddress(text, parsed), ok);
    QCOMPARE(parsed, address);
}

void TestScriptingDebugSetup::replyKeysAscendWithoutBlanks()
{
    QCOMPARE(debugSetupReply(QStringLiteral("debug"), QStringLiteral("pycharm"),
                             QStringLiteral("127.0.0.1:5678")),
             QStringLiteral(R"({"backend":"pycharm","listen":"127.0.0.1:5678","status":"debug"})"));
}

void TestScriptingDebugSetup::spellingsOfAnIdShareOneFolder()
{
    NestedRunRoot root;
    QVERIFY(root.isValid());
    const QString expected
        = root.pluginFolder(QStringLiteral("foo")) + QStringLiteral("/debug.ini");
    QCOMPARE(debugConfigPath(QStringLiteral(" Plugin.Foo ")), expected);
    QCOMPARE(debugConfigPath(QStringLiteral("foo")), expected);
    // The folder is there once the path is asked for, even before anything is written.
    QVERIFY(QFileInfo(root.pluginFolder(QStringLiteral("foo"))).isDir());
    QVERIFY(writeDebugConfig(QStringLiteral(" Plugin.Foo "), QStringLiteral("pycharm"),
                             QStringLiteral("localhost:7000")));
    QString backend = QStringLiteral("debugpy");
    QString listen = defaultDebugListenAddress();
    readDebugConfig(QStringLiteral("foo"), backend, listen);
    QCOMPARE(backend, QStringLiteral("pycharm"));
    QCOMPARE(listen, QStringLiteral("localhost:7000"));
}

void TestScriptingDebugSetup::unsafeIdsTouchNothing_data()
{
    QTest::addColumn<QString>("id");
    QTest::newRow("two levels up") << "../../x";
    QTest::newRow("above the run root") << "../../../x";
    QTest::newRow("above the test folder") << "../../../../x";
    QTest::newRow("prefixed climb") << "plugin.../x";
    QTest::newRow("absolute path") << "/tmp/x";
    QTest::newRow("nested folder") << "a/b";
    QTest::newRow("backslash") << "a\\b";
    QTest::newRow("parent alone") << "..";
    QTest::newRow("blank") << "  ";
}

void TestScriptingDebugSetup::unsafeIdsTouchNothing()
{
    QFETCH(QString, id);
    NestedRunRoot root;
    QVERIFY(root.isValid());
    const QStringList before = root.listing();
    QVERIFY(!isSafeDebugConfigId(id));
    QCOMPARE(debugConfigPath(id), QString());
    QVERIFY(!writeDebugConfig(id, QStringLiteral("pycharm"), QStringLiteral("5678")));
    QString backend = QStringLiteral("debugpy");
    QString listen = QStringLiteral("127.0.0.1:4000");
    readDebugConfig(id, backend, listen);
    QCOMPARE(backend, QStringLiteral("debugpy"));
    QCOMPARE(listen, QStringLiteral("127.0.0.1:4000"));
    QCOMPARE(root.listing(), before);
}

void TestScriptingDebugSetup::theFileWinsOverTheArguments_data()
{
    QTest::addColumn<QString>("storedBackend");
    QTest::addColumn<QString>("storedListen");
    QTest::addColumn<QString>("backend");
    QTest::addColumn<QString>("listen");
    QTest::newRow("no file keeps the arguments") << ""
                                                 << ""
                                                 << "pycharm"
                                                 << "localhost:4000";
    QTest::newRow("both stored") << "PyDevD"
                                 << "localhost:6000"
                                 << "pycharm"
                                 << "localhost:6000";
    QTest::newRow("only the backend stored") << "attach-to-process"
                                             << ""
                                             << "attach_process"
                                             << "localhost:4000";
    QTest::newRow("a bad stored address gives the default") << "dap"
                                                            << "localhost:0"
                                                            << "debugpy"
                                                            << "127.0.0.1:5678";
    QTest::newRow("a stored network host stays on loopback") << "dap"
                                                             << "0.0.0.0:9000"
                                                             << "debugpy"
                                                             << "127.0.0.1:9000";
}

void TestScriptingDebugSetup::theFileWinsOverTheArguments()
{
    QFETCH(QString, storedBackend);
    QFETCH(QString, storedListen);
    QFETCH(QString, backend);
    QFETCH(QString, listen);
    NestedRunRoot root;
    QVERIFY(root.isValid());
    const QString id = QStringLiteral("plugin.formulas");
    if (!storedBackend.isEmpty() || !storedListen.isEmpty()) {
        QSettings file(debugConfigPath(id), QSettings::IniFormat);
        if (!storedBackend.isEmpty())
            file.setValue(QStringLiteral("debug/backend"), storedBackend);
        if (!storedListen.isEmpty())
            file.setValue(QStringLiteral("debug/listen"), storedListen);
        file.sync();
        QCOMPARE(file.status(), QSettings::NoError);
    }
    QString readBackend = QStringLiteral("pycharm");
    QString readListen = QStringLiteral("localhost:4000");
    readDebugConfig(id, readBackend, readListen);
    QCOMPARE(readBackend, backend);
    QCOMPARE(readListen, listen);
}

void TestScriptingDebugSetup::writtenValuesAreNormalisedAndFlushed()
{
    NestedRunRoot root;
    QVERIFY(root.isValid());
    QVERIFY(writeDebugConfig(QStringLiteral("formulas"), QStringLiteral(" PID "),
                             QStringLiteral("  127.0.0.1:5678  ")));
    // Read back as bytes, not through the settings object that wrote them.
    QFile file(root.pluginFolder(QStringLiteral("formulas")) + QStringLiteral("/debug.ini"));
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray text = file.readAll();
    QVERIFY2(text.contains("[debug]"), text.constData());
    QVERIFY2(text.contains("backend=attach_process"), text.constData());
    QVERIFY2(text.contains("listen=127.0.0.1:5678"), text.constData());
}

void TestScriptingDebugSetup::aFolderInPlaceOfTheFileIsLeftAlone()
{
    NestedRunRoot root;
    QVERIFY(root.isValid());
    const QString path = debugConfigPath(QStringLiteral("formulas"));
    QVERIFY(QDir().mkpath(path));
    const QStringList before = root.listing();
    QVERIFY(!writeDebugConfig(QStringLiteral("formulas"), QStringLiteral("pycharm"),
                              QStringLiteral("5678")));
    QString backend = QStringLiteral("debugpy");
    QString listen = QStringLiteral("127.0.0.1:4000");
    readDebugConfig(QStringLiteral("formulas"), backend, listen);
    QCOMPARE(backend, QStringLiteral("debugpy"));
    QCOMPARE(listen, QStringLiteral("127.0.0.1:4000"));
    QCOMPARE(root.listing(), before);
}

QTEST_GUILESS_MAIN(TestScriptingDebugSetup)
#include "tst_scripting_debugsetup.moc"
