/*
 * Drives an ImportWindow through its URL button against a local HttpStub and checks which
 * downloads become tabs and which message boxes appear. download() feeds the address to the dialog
 * and clicks the button, and the reply then arrives through the event loop, so results are awaited
 * and not read at once. Message boxes are recorded instead of answered and collected in boxes by
 * waitForBoxes(). The size limit, the timeout and the network manager factory are static settings
 * of ImportWindow, so a test that changes one has to leave it reset for the next.
 */
#include "io/importwindow.h"
#include "io/openurldialog.h"
#include "support/httpstub.h"
#include "ui/msgbox.h"
#include "ui/progressdialog.h"

#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QNetworkAccessManager>
#include <QNetworkProxy>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// A reply that fails at once with the given error, for failures no local server can give.
class FailingReply : public QNetworkReply
{
public:
    FailingReply(const QNetworkRequest &request, NetworkError code, QObject *parent)
        : QNetworkReply(parent)
    {
        setRequest(request);
        setUrl(request.url());
        setOperation(QNetworkAccessManager::GetOperation);
        open(QIODevice::ReadOnly);
        // The failure waits for the event loop, so that the caller can connect to the signals
        // first; with this as context the call is dropped if the reply is deleted earlier. State
        // is set before each signal, so a slot on errorOccurred can read error() and one on
        // finished sees isFinished().
        QTimer::singleShot(0, this, [this, code] {
            setError(code, QStringLiteral("injected"));
            setFinished(true);
            Q_EMIT errorOccurred(code);
            Q_EMIT finished();
        });
    }
    void abort() override { }

protected:
    // The reply never has a body, and -1 tells a reader that nothing more will come.
    qint64 readData(char *, qint64) override { return -1; }
};

class FailingManager : public QNetworkAccessManager
{
public:
    using QNetworkAccessManager::QNetworkAccessManager;

protected:
    QNetworkReply *createRequest(Operation, const QNetworkRequest &request, QIODevice *) override
    {
        // Every request fails the same way, whatever its operation. The manager is the parent and
        // so deletes the reply if nothing else has done so before.
        return new FailingReply(request, QNetworkReply::HostNotFoundError, this);
    }
};

} // namespace

// Sources fetched from a web address: what becomes a tab, what is refused, and what the user
// is told when a download fails or grows too large.
class TestUrlDownload : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();
    void sourceType_data();
    void sourceType();
    void workbookAddressRefused();
    void longBodyIsPreviewed();
    void bodyAtTheLimit_data();
    void bodyAtTheLimit();
    void networkErrors_data();
    void networkErrors();
    void injectedHostNotFound();
    void cancelledDialogStartsNothing();
    void endAfterTheLastData();
    void otherSchemesRefused_data();
    void otherSchemesRefused();
    void redirectNamesTheOutput();
    void silentServerTimesOut();
    void cancelStopsTheDownload();
    void declaredEncodingDecoded();

private:
    ImportWindow *makeWindow();
    void download(const QString &url);
    // Waits until boxes holds count message boxes.
    void waitForBoxes(int count);
    QTabWidget *tabs() const
    {
        return window->findChild<QTabWidget *>(QStringLiteral("importTabs"));
    }

    // Members are destroyed in reverse order, so the window goes before the stub and the folder
    // that it works with, just as in cleanup().
    std::unique_ptr<QTemporaryDir> dir;
    std::unique_ptr<HttpStub> stub;
    std::unique_ptr<ImportWindow> window;
    QList<MsgBox::Request> boxes;
    int managersMade = 0;
};

void TestUrlDownload::initTestCase()
{
    // A proxy from the environment must not stand between the test and its own server.
    QNetworkProxy::setApplicationProxy(QNetworkProxy::NoProxy);
}

void TestUrlDownload::init()
{
    dir = std::make_unique<QTemporaryDir>();
    QVERIFY(dir->isValid());
    stub = std::make_unique<HttpStub>();
    QVERIFY(stub->isListening());
    boxes.clear();
    managersMade = 0;
    // Message boxes are recorded from here on, and the tests fetch them with takeTestRequests().
    MsgBox::enableTestSeam({});
    // This limit and the factory below outlive a window, so cleanup() sets them to 0 and to an
    // empty factory again. The low value keeps the bodies in bodyAtTheLimit() small.
    ImportWindow::setDownloadSizeLimit(4096);
    ImportWindow::setNetworkManagerFactory([this](QObject *parent) {
        ++managersMade;
        return new QNetworkAccessManager(parent);
    });
}

void TestUrlDownload::cleanup()
{
    // The window goes first, while the server that its download may still be using is there.
    window.reset();
    stub.reset();
    ImportWindow::setDownloadSizeLimit(0);
    ImportWindow::setNetworkManagerFactory({});
    OpenUrlDialog::disableTestSeam();
    MsgBox::disableTestSeam();
    dir.reset();
}

ImportWindow *TestUrlDownload::makeWindow()
{
    window = std::make_unique<ImportWindow>(Settings(), dir->path(), ExtensionDataVec());
    // The unique_ptr owns the window; if closing deleted it as well, it would be deleted twice.
    window->setAttribute(Qt::WA_DeleteOnClose, false);
    window->setImportOptions(ExtensionData(), true, true, false);
    return window.get();
}

void TestUrlDownload::download(const QString &url)
{
    // The seam answers the dialog with url, so the click needs no user. The transfer itself runs
    // in the event loop, which is why callers wait with the QTRY macros.
    OpenUrlDialog::enableTestSeam({ url });
    window->findChild<QPushButton *>(QStringLiteral("urlButton"))->click();
}

void TestUrlDownload::waitForBoxes(int count)
{
    // The macro evaluates its expression many times, so each round adds the newly recorded boxes
    // to the list and none is lost. If the time runs out, it returns from this function only, so
    // callers must check boxes before they read its first entry.
    QTRY_VERIFY_WITH_TIMEOUT((boxes += MsgBox::takeTestRequests()).size() >= count, 10000);
}

void TestUrlDownload::sourceType_data()
{
    QTest::addColumn<QByteArray>("path");
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<QString>("type");
    // The body is not JSON, so here the suffix alone decides; the rows after it have no suffix and
    // are judged by their content.
    QTest::newRow("json by suffix") << QByteArray("/data.json") << QByteArray("a,b") << "JSON";
    QTest::newRow("json by content") << QByteArray("/feed") << QByteArray("[{\"a\": 1}]") << "JSON";
    QTest::newRow("xml by content") << QByteArray("/feed") << QByteArray("<rows/>") << "XML";
    QTest::newRow("body without length") << QByteArray("/plain") << QByteArray("{}") << "JSON";
}

void TestUrlDownload::sourceType()
{
    QFETCH(QByteArray, path);
    QFETCH(QByteArray, body);
    QFETCH(QString, type);
    makeWindow();
    // Only /plain is sent without a declared length, so the client cannot know the size of that
    // body in advance.
    stub->serve(path, HttpStub::body(body, path != "/plain"));
    const QString url = stub->url(QString::fromLatin1(path));
    download(url);
    QTRY_COMPARE(window->tabCount(), 1);
    QCOMPARE(tabs()->tabText(0), url);
    QCOMPARE(tabs()->tabToolTip(0), url);
    QCOMPARE(tabs()->widget(0)->findChild<QLabel *>(QStringLiteral("typeLabel"))->text(), type);
    QCOMPARE(window->tabSource(0).sourceKind, 2);
    QCOMPARE(window->tabSourceText(0), QString::fromUtf8(body));
    QVERIFY(MsgBox::takeTestRequests().isEmpty());
}

void TestUrlDownload::workbookAddressRefused()
{
    makeWindow();
    stub->serve("/book.xlsx", HttpStub::body("PK\x03\x04"));
    download(stub->url(QStringLiteral("/book.xlsx")));
    waitForBoxes(1);
    QVERIFY(!boxes.isEmpty());
    const QList<MsgBox::Request> seen = boxes;
    QCOMPARE(seen.size(), 1);
    QCOMPARE(seen.front().title, QStringLiteral("Excel Import"));
    QCOMPARE(seen.front().text,
             QStringLiteral("Excel imports are supported from local files only."));
    QCOMPARE(window->tabCount(), 0);
}

void TestUrlDownload::longBodyIsPreviewed()
{
    // The 4096 bytes set by init() would refuse this body. It is 600,000 bytes long, with four of
    // them for brackets and quotes: the view shows the first 512,000 characters and a marker,
    // while the tab keeps the whole text.
    ImportWindow::setDownloadSizeLimit(1 << 20);
    makeWindow();
    const QByteArray body = "[\"" + QByteArray(600'000 - 4, 'y') + "\"]";
    stub->serve("/big", HttpStub::body(body));
    download(stub->url(QStringLiteral("/big")));
    QTRY_COMPARE_WITH_TIMEOUT(window->tabCount(), 1, 10000);
    const auto *view
        = tabs()->widget(0)->findChild<QPlainTextEdit *>(QStringLiteral("contentsView"));
    QCOMPARE(view->toPlainText(),
             QString::fromLatin1(body.left(512'000)) + QStringLiteral("\n(truncated)"));
    QCOMPARE(window->tabSourceText(0), QString::fromLatin1(body));
}

void TestUrlDownload::bodyAtTheLimit_data()
{
    QTest::addColumn<int>("size");
    QTest::addColumn<bool>("declared");
    QTest::addColumn<bool>("accepted");
    QTest::newRow("exactly the limit, no length") << 4096 << false << true;
    QTest::newRow("one byte more, no length") << 4097 << false << false;
    // Stopped at its header, before any body: the abort's cancellation shows nothing.
    QTest::newRow("declared one byte more") << 4097 << true << false;
}

void TestUrlDownload::bodyAtTheLimit()
{
    QFETCH(int, size);
    QFETCH(bool, declared);
    QFETCH(bool, accepted);
    makeWindow();
    // Brackets and quotes take four bytes, so the body has exactly size bytes: 4092 letters for
    // 4096.
    const QByteArray body = "[\"" + QByteArray(size - 4, 'z') + "\"]";
    stub->serve("/sized", declared ? HttpStub::announced(size) : HttpStub::body(body, false));
    const QString url = stub->url(QStringLiteral("/sized"));
    download(url);
    if (accepted) {
        QTRY_COMPARE(window->tabCount(), 1);
        QCOMPARE(window->tabSourceText(0).size(), size);
        QVERIFY(MsgBox::takeTestRequests().isEmpty());
        return;
    }
    waitForBoxes(1);
    // Boxes are fetched once more, so that a second one shown right after the first would break
    // the count.
    boxes += MsgBox::takeTestRequests();
    QCOMPARE(boxes.size(), 1);
    QCOMPARE(boxes.front().title, QStringLiteral("URL import too large"));
    QVERIFY(boxes.front().text.startsWith(
        QStringLiteral("The URL import was stopped because \"%1\" exceeds the").arg(url)));
    QCOMPARE(window->tabCount(), 0);
}

void TestUrlDownload::networkErrors_data()
{
    QTest::addColumn<QByteArray>("path");
    QTest::addColumn<QString>("expected");
    QTest::newRow("error page") << QByteArray("/missing")
                                << "HTTP 404 Not Found: The remote content was not found at the "
                                   "server (similar to HTTP error 404).";
    QTest::newRow("server error")
        << QByteArray("/broken")
        << "HTTP 500 Internal Server Error: The server encountered an unexpected condition which "
           "prevented it from fulfilling the request.";
    // The reason phrase comes from the server and the message is HTML, so its angle brackets must
    // be escaped to appear as text.
    QTest::newRow("reason phrase as text")
        << QByteArray("/odd")
        << "HTTP 503 &lt;b&gt;busy&lt;/b&gt;: The server is unable to "
           "handle the request at this time.";
    // Without an HTTP error status the number is Qt's own NetworkError value: 2 is
    // RemoteHostClosedError and, in the next row, 1 is ConnectionRefusedError.
    QTest::newRow("closed before the end")
        << QByteArray("/short")
        << "2: The remote server closed the connection prematurely, before the entire reply "
           "was received and processed.";
    QTest::newRow("closed port") << QByteArray()
                                 << "1: The remote server refused the connection (the server "
                                    "is not accepting requests).";
}

void TestUrlDownload::networkErrors()
{
    QFETCH(QByteArray, path);
    QFETCH(QString, expected);
    makeWindow();
    stub->serve("/missing",
                HttpStub::body("<html><body>Gone</body></html>", true, "404 Not Found"));
    stub->serve("/short", HttpStub::cutShort("[1, 2,"));
    stub->serve("/broken", HttpStub::body("oops", true, "500 Internal Server Error"));
    stub->serve("/odd", HttpStub::body("later", true, "503 <b>busy</b>"));
    QString url = stub->url(QString::fromLatin1(path));
    // An empty path stands for the closed port: the address is taken while the stub still listens,
    // then the stub is destroyed and nothing accepts connections there.
    if (path.isEmpty()) {
        const QString closed = stub->url(QStringLiteral("/x.json"));
        stub.reset();
        url = closed;
    }
    download(url);
    waitForBoxes(1);
    QVERIFY(!boxes.isEmpty());
    const QList<MsgBox::Request> seen = boxes;
    QCOMPARE(seen.front().title, QStringLiteral("Network error"));
    QCOMPARE(seen.front().text, QStringLiteral("There was a network error:<br>") + expected);
    // A reply that ended with an error is no source, whatever its body held.
    QTRY_VERIFY(window->findChildren<QNetworkReply *>().constFirst()->isFinished());
    QCOMPARE(window->tabCount(), 0);
}

void TestUrlDownload::injectedHostNotFound()
{
    makeWindow();
    // Set after the window is made, so the test also relies on the factory being used at download
    // time and not in the constructor.
    ImportWindow::setNetworkManagerFactory(
        [](QObject *parent) { return new FailingManager(parent); });
    download(QStringLiteral("http://no-such-host.invalid/a.json"));
    waitForBoxes(1);
    QVERIFY(!boxes.isEmpty());
    const QList<MsgBox::Request> seen = boxes;
    QCOMPARE(seen.front().text,
             QStringLiteral("There was a network error:<br>3: The remote host name was not found "
                            "(invalid hostname)."));
    QCOMPARE(window->tabCount(), 0);
}

void TestUrlDownload::cancelledDialogStartsNothing()
{
    makeWindow();
    OpenUrlDialog::enableTestSeam({ std::nullopt });
    window->findChild<QPushButton *>(QStringLiteral("urlButton"))->click();
    // No manager was even created, which shows that the cancelled dialog ended the import before
    // any network work.
    QCOMPARE(managersMade, 0);
    QCOMPARE(stub->requestCount(), 0);
    QVERIFY(MsgBox::takeTestRequests().isEmpty());
}

void TestUrlDownload::endAfterTheLastData()
{
    makeWindow();
    stub->serve("/late", HttpStub::lateEnd("[{\"late\": true}]"));
    download(stub->url(QStringLiteral("/late")));
    QNetworkReply *reply = nullptr;
    QTRY_VERIFY((reply = window->findChild<QNetworkReply *>()) != nullptr);
    // Once the reply has finished, the tab must be there without further waiting and hold the
    // whole body.
    QTRY_VERIFY(reply->isFinished());
    QCOMPARE(window->tabCount(), 1);
    QCOMPARE(window->tabSourceText(0), QStringLiteral("[{\"late\": true}]"));
    QVERIFY(MsgBox::takeTestRequests().isEmpty());
}

void TestUrlDownload::otherSchemesRefused_data()
{
    QTest::addColumn<QString>("address");
    QTest::addColumn<QString>("expected");
    const QString refused = QStringLiteral("Only http and https addresses can be imported.");
    QTest::newRow("file") << "file:///etc/passwd" << refused;
    QTest::newRow("qrc") << "qrc:/themes/x.json" << refused;
    QTest::newRow("data") << "data:application/json,%5B1%5D" << refused;
    QTest::newRow("no scheme")
        << "example.com/a.json"
        << "There was a network error:<br>301: The Network Access API cannot honor the request "
           "because the protocol is not known.";
}

void TestUrlDownload::otherSchemesRefused()
{
    QFETCH(QString, address);
    QFETCH(QString, expected);
    makeWindow();
    download(address);
    waitForBoxes(1);
    QVERIFY(!boxes.isEmpty());
    const QList<MsgBox::Request> seen = boxes;
    QCOMPARE(seen.front().title, QStringLiteral("Network error"));
    QCOMPARE(seen.front().text, expected);
    // The refused schemes stop before a network manager is made. An address without a scheme gets
    // past that check, and Qt itself rejects it with 301, ProtocolUnknownError.
    QCOMPARE(managersMade, expected.startsWith(QLatin1String("Only")) ? 0 : 1);
    QCOMPARE(window->tabCount(), 0);
}

void TestUrlDownload::redirectNamesTheOutput()
{
    makeWindow();
    // %25 is an encoded percent sign and must stay encoded in both the tab title and the file
    // name. The slashes of the address become underscores in the file name, so that the output
    // lands directly in the import folder: /to/a turns into _to_a.
    stub->serve("/start", HttpStub::redirect("/to/a:b%25c?q=1"));
    stub->serve("/to/a:b%25c?q=1", HttpStub::body("[{\"a\": 1}]"));
    download(stub->url(QStringLiteral("/start")));
    QTRY_COMPARE(window->tabCount(), 1);
    const QString finalUrl = stub->url(QStringLiteral("/to/a:b%25c?q=1"));
    QCOMPARE(tabs()->tabText(0), QUrl(finalUrl).toString());
    const QStringList outputs = window->tabOutputPaths(0);
    QCOMPARE(outputs.size(), 1);
    QCOMPARE(QFileInfo(outputs.front()).absolutePath(), dir->path());
    QVERIFY(!QFileInfo(outputs.front()).fileName().contains(QLatin1Char('/')));
    QVERIFY(QFileInfo(outputs.front()).fileName().startsWith(QStringLiteral("http_127_0_0_1:")));
    QVERIFY(QFileInfo(outputs.front()).fileName().contains(QStringLiteral("_to_a:b%25c?q=1")));
}

void TestUrlDownload::silentServerTimesOut()
{
    makeWindow();
    ImportWindow::setDownloadTimeoutMs(300);
    // The header promises a body that never comes, and the connection stays open.
    stub->serve("/silent", HttpStub::announced(100));
    download(stub->url(QStringLiteral("/silent")));
    waitForBoxes(1);
    // Reset at once, because a failing check below would leave the function early and cleanup()
    // does not touch the timeout.
    ImportWindow::setDownloadTimeoutMs(0);
    QCOMPARE(boxes.size(), 1);
    QCOMPARE(boxes.front().title, QStringLiteral("Network error"));
    QCOMPARE(boxes.front().text,
             QStringLiteral(
                 "The download was stopped because the server sent nothing for 0.3 seconds."));
    QTRY_VERIFY(window->findChild<QNetworkReply *>()->isFinished());
    QCOMPARE(window->tabCount(), 0);
    QTRY_VERIFY(window->findChildren<ProgressDialog *>().isEmpty());
}

void TestUrlDownload::cancelStopsTheDownload()
{
    makeWindow();
    stub->serve("/silent", HttpStub::announced(100));
    download(stub->url(QStringLiteral("/silent")));
    ProgressDialog *dialog = nullptr;
    QTRY_VERIFY((dialog = window->findChild<ProgressDialog *>()) != nullptr);
    QVERIFY(dialog->isVisible());
    // Cancelling only after the server has seen the request makes sure that a running transfer is
    // stopped, and not one still waiting to start.
    QTRY_COMPARE(stub->requestCount(), 1);
    dialog->cancelButton()->click();
    QNetworkReply *reply = window->findChild<QNetworkReply *>();
    QVERIFY(reply);
    QTRY_VERIFY(reply->isFinished());
    QCOMPARE(reply->error(), QNetworkReply::OperationCanceledError);
    QTRY_VERIFY(window->findChildren<ProgressDialog *>().isEmpty());
    // The aborted reply ends with an error too, but the user asked for it, so no network error box
    // may appear.
    QVERIFY(MsgBox::takeTestRequests().isEmpty());
    QCOMPARE(window->tabCount(), 0);
}

void TestUrlDownload::declaredEncodingDecoded()
{
    makeWindow();
    stub->serve("/latin.xml",
                HttpStub::body("<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?><r>caf\xe9</r>"));
    download(stub->url(QStringLiteral("/latin.xml")));
    QTRY_COMPARE(window->tabCount(), 1);
    // The byte e9 is é in ISO 8859-1, the encoding that the XML declaration names; read as UTF-8
    // it would not give this letter.
    QVERIFY(window->tabSourceText(0).endsWith(u"<r>caf\u00e9</r>"_qs));
}

// The windows and dialogs need a full widget application, unlike the export tests, which run
// without a GUI.
QTEST_MAIN(TestUrlDownload)
#include "tst_url_download.moc"
