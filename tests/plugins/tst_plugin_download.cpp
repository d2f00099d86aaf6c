/*
 * Drives the real dialog against a stub server on the loopback address, with message boxes
 * captured instead of shown. A test makes packages with package(), lists and serves them with
 * entry(), publishes the list with serveCatalog(), then opens the dialog and waits for it to be
 * idle. Faults are made by serving another reply on the same path after entry(), or by changing
 * the listed object before serveCatalog(). downloadSelectedPlugins() returns when the run is over,
 * so results are read straight after it. The environment variables and policy switches are set in
 * init() and put back in cleanup().
 */
#include "plugins/plugincatalog.h"
#include "plugins/pluginnetworkpolicy.h"
#include "preferences/downloadpluginswindow.h"
#include "signedpackagebuilder.h"
#include "support/httpstub.h"
#include "ui/labelwithpillwidget.h"
#include "ui/msgbox.h"
#include "ui/searchedit.h"

#include <QCheckBox>
#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QNetworkProxy>
#include <QProgressBar>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

// The Download Plugins dialog against a catalog and packages served from a loopback server:
// loading and counting, ticks and what they require, the download run with its checks, the
// failures and cancels, and how much of a reply is read before it is refused.
class TestPluginDownload : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();
    void catalogLoadsAndCountsShownRows();
    void preselectionTicksRequirements();
    void preselectionOfUnknownOrIncompatibleId_data();
    void preselectionOfUnknownOrIncompatibleId();
    void ticksAndSelectAll();
    void downloadInOrder();
    void downloadFailures_data();
    void downloadFailures();
    void retryAfterFailureStartsAfresh();
    void cancelDuringDownload();
    void cancelWhileLoadingCatalog();
    void catalogFailures_data();
    void catalogFailures();
    void catalogSizeLimit_data();
    void catalogSizeLimit();
    void oversizedCatalogAbortedEarly();
    void oversizedPackageAbortedEarly();
    void stalledTransfersTimeOut();
    void plainHttpPackageRefusedWithoutSeam();
    void otherSchemesRefused_data();
    void otherSchemesRefused();
    void sameFileNameKeepsBothPackages();
    void namesShownAsText();
    void fileNames_data();
    void fileNames();
    void sizes_data();
    void sizes();
    void largeDownloadIsCheckedByItsDigest_data();
    void largeDownloadIsCheckedByItsDigest();

private:
    // Keeps the archive's bytes, so that the served body and the listed digest and size come from
    // the same data.
    struct Package
    {
        QString id;
        QByteArray bytes;
    };
    Package package(const QString &id);
    QJsonObject entry(const QString &id, const QByteArray &path, const Package &package,
                      const QStringList &requirements = {});
    void serveCatalog(const QJsonArray &plugins);
    std::unique_ptr<DownloadPluginsWindow> openWindow(const QList<PluginInfo> &installed = {},
                                                      const QString &preselect = QString());
    static bool waitForIdle(DownloadPluginsWindow &window);
    static int rowOf(const DownloadPluginsWindow &window, const QString &id);

    // One pair for the whole run, made in initTestCase(); package() signs with it.
    SigningKeyPair key;
    // TMPDIR as it was before the first init() changed it, empty if it was not set.
    QByteArray originalTemp;
    std::unique_ptr<QTemporaryDir> dir;
    std::unique_ptr<HttpStub> stub;
};

namespace {

// The dialog derives this same path from the base address it gets in openWindow(), so the tests
// work with either platform's file name.
QByteArray catalogPath()
{
    return "/release-plugins/" + pluginCatalogFileName().toUtf8();
}

// Gives lower-case hex; downloadInOrder() turns it into capitals to show that case does not
// matter.
QString sha256(const QByteArray &bytes)
{
    return QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex());
}

// Every file below the folder, sorted by path.
QStringList filesBelow(const QString &folder)
{
    QStringList files;
    // Hidden files are included, so a leftover whose name begins with a dot is counted too.
    QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext())
        files << it.next();
    // QDirIterator promises no order, and retryAfterFailureStartsAfresh() compares this list with
    // another one.
    files.sort();
    return files;
}

Theme lightTheme()
{
    Theme theme;
    theme.applyLightPalette(false);
    return theme;
}

} // namespace

void TestPluginDownload::initTestCase()
{
    // A proxy configured on the machine could otherwise receive the requests meant for the
    // loopback stub.
    QNetworkProxy::setApplicationProxy(QNetworkProxy::NoProxy);
    // Texts such as "1.5 KB" and "0.3 seconds" are compared literally, so the decimal sign must
    // not follow the machine's locale.
    QLocale::setDefault(QLocale::c());
    key = SigningKeyPair::generate();
    // Has to be read here, before init() points TMPDIR at a test folder.
    originalTemp = qgetenv("TMPDIR");
}

void TestPluginDownload::init()
{
    dir = std::make_unique<QTemporaryDir>();
    QVERIFY(dir->isValid());
    qputenv("ZBRX_RUN_ROOT", dir->path().toUtf8());
    // The download folders are made here, so a test sees exactly what a run left behind.
    QVERIFY(QDir().mkpath(dir->filePath(QStringLiteral("tmp"))));
    // On Unix QDir::tempPath() follows this variable, which lets the tests list what a run left
    // there.
    qputenv("TMPDIR", dir->filePath(QStringLiteral("tmp")).toUtf8());
    stub = std::make_unique<HttpStub>();
    QVERIFY(stub->isListening());
    // The stub speaks plain http, which the policy refuses without this switch.
    PluginNetworkPolicy::setLoopbackHttpAllowedForTests(true);
    MsgBox::enableTestSeam({});
}

// The box seam, the loopback switch, the timeout and the environment all belong to the process, so
// a test that changed one of them must not pass it on. A timeout of 0 means the default again.
void TestPluginDownload::cleanup()
{
    MsgBox::disableTestSeam();
    PluginNetworkPolicy::setLoopbackHttpAllowedForTests(false);
    PluginNetworkPolicy::setTransferTimeoutMsForTests(0);
    stub.reset();
    qunsetenv("ZBRX_RUN_ROOT");
    // A variable that was not set is removed again, not left behind with an empty value.
    if (originalTemp.isEmpty())
        qunsetenv("TMPDIR");
    else
        qputenv("TMPDIR", originalTemp);
    dir.reset();
}

TestPluginDownload::Package TestPluginDownload::package(const QString &id)
{
    // The archives are made next to "tmp", not inside it, so filesBelow(QDir::tempPath()) does not
    // count them.
    const QString path = dir->filePath(QStringLiteral("made/%1.zbrx-plugin").arg(id));
    QDir().mkpath(QFileInfo(path).path());
    QString error;
    // QVERIFY2 leaves its function with a plain return, which does not compile where a value is
    // due, so it is wrapped in a lambda. A failure marks the test as failed and leaves just the
    // lambda; the function itself goes on.
    [&] {
        QVERIFY2(SignedPackageBuilder::plugin(key, id).writeArchive(path, &error),
                 qPrintable(error));
    }();
    QFile file(path);
    [&] { QVERIFY(file.open(QIODevice::ReadOnly)); }();
    return { id, file.readAll() };
}

QJsonObject TestPluginDownload::entry(const QString &id, const QByteArray &path,
                                      const Package &package, const QStringList &requirements)
{
    // Listing a package also serves it. A later serve() on the same path replaces the reply, which
    // the fault tests rely on. The name is the id in capitals, hence the "A" in the expected
    // messages.
    stub->serve(path, HttpStub::body(package.bytes));
    return { { "id", id },
             { "name", id.toUpper() },
             { "version", "1.0" },
             { "url", stub->url(QString::fromLatin1(path)) },
             { "sha256", sha256(package.bytes) },
             { "size_bytes", package.bytes.size() },
             { "requires", QJsonArray::fromStringList(requirements) } };
}

void TestPluginDownload::serveCatalog(const QJsonArray &plugins)
{
    // The list is written out at once, so changes to an entry must be made before this call.
    stub->serve(catalogPath(), HttpStub::body(QJsonDocument(plugins).toJson()));
}

std::unique_ptr<DownloadPluginsWindow>
TestPluginDownload::openWindow(const QList<PluginInfo> &installed, const QString &preselect)
{
    // The base address is the stub's root, below which the dialog looks for catalogPath().
    auto window = std::make_unique<DownloadPluginsWindow>(
        installed, lightTheme(), nullptr, preselect, QUrl(stub->url(QStringLiteral("/"))));
    window->show();
    return window;
}

bool TestPluginDownload::waitForIdle(DownloadPluginsWindow &window)
{
    // The request starts on the event loop's next turn, after the dialog is shown.
    QTest::qWait(0);
    // Gives up with false after 10 seconds, so a dialog that stays busy fails the test instead of
    // hanging it.
    return QTest::qWaitFor([&window] { return !window.isBusy(); }, 10000);
}

int TestPluginDownload::rowOf(const DownloadPluginsWindow &window, const QString &id)
{
    // Rows follow the table's filter and order, not the catalog, so the index is looked up for
    // each row. value() yields an empty entry for an index out of range, which matches no real id.
    // The result is -1 when the id is not shown.
    for (int row = 0; row < window.table()->rowCount(); ++row) {
        const int index = window.catalogIndexOfRow(row);
        if (window.selection().catalog().value(index).id == id)
            return row;
    }
    return -1;
}

void TestPluginDownload::catalogLoadsAndCountsShownRows()
{
    QJsonObject old = entry("old", "/old.zbrx-plugin", package("old"));
    // The entry is still listed, but with a box that cannot be ticked and the reason in the status
    // column.
    old.insert("plugin_abi", 1);
    QJsonObject formats = entry("formats", "/formats.zbrx-plugin", package("formats"));
    formats.insert("name", "Formats");
    serveCatalog({ entry("a", "/a.zbrx-plugin", package("a")), formats, old });
    auto window = openWindow();
    QVERIFY(waitForIdle(*window));
    QCOMPARE(window->statusLabel()->text(), QStringLiteral("3 plugins available."));
    QCOMPARE(window->table()->rowCount(), 3);
    QCOMPARE(window->closeButton()->text(), QStringLiteral("Close"));
    // The leading line break makes sure the text is a header line of its own, not a part of
    // another one.
    QVERIFY(stub->requestHead(catalogPath()).contains("\r\nUser-Agent: Zelbrix/3.0.2"));
    QCOMPARE(window->table()->item(rowOf(*window, "old"), 5)->text(),
             QStringLiteral("Incompatible plugin ABI"));
    QVERIFY(!window->rowCheckBox(rowOf(*window, "old"))->isEnabled());

    window->searchField()->setText(QStringLiteral("form"));
    QCOMPARE(window->table()->rowCount(), 1);
    window->refreshButton()->click();
    QVERIFY(waitForIdle(*window));
    // The search text outlives the refresh, and the count is of the rows shown: one of three.
    QCOMPARE(window->statusLabel()->text(), QStringLiteral("1 plugin available."));
    // One request for the first load and one for the refresh; typing in the search field sends
    // nothing.
    QCOMPARE(stub->requestCount(), 2);

    window->searchField()->setText(QStringLiteral("zzz"));
    window->refreshButton()->click();
    QVERIFY(waitForIdle(*window));
    // Three entries are loaded, but none passes the filter, and a count of zero gets this
    // sentence.
    QCOMPARE(window->statusLabel()->text(),
             QStringLiteral("No plugins are currently available for this platform."));
}

void TestPluginDownload::preselectionTicksRequirements()
{
    serveCatalog({ entry("a", "/a.zbrx-plugin", package("a"), { "b" }),
                   entry("b", "/b.zbrx-plugin", package("b")),
                   entry("c", "/c.zbrx-plugin", package("c")) });
    // The preselected id carries the prefix and the catalog's does not; they still match.
    auto window = openWindow({}, QStringLiteral("plugin.a"));
    QVERIFY(waitForIdle(*window));
    QVERIFY(window->rowCheckBox(rowOf(*window, "a"))->isChecked());
    QVERIFY(window->rowCheckBox(rowOf(*window, "b"))->isChecked());
    QVERIFY(!window->rowCheckBox(rowOf(*window, "c"))->isChecked());
    // The number includes "b", which is there just because "a" requires it.
    QCOMPARE(window->downloadButton()->text(), QStringLiteral("Download and Install (2)"));
    QVERIFY(window->downloadButton()->isEnabled());

    // The preselection is used once: a refresh starts with nothing ticked.
    window->refreshButton()->click();
    // Checked before waiting, so the button has to be disabled from the click on and not first
    // when the new catalog arrives.
    QVERIFY(!window->downloadButton()->isEnabled());
    QVERIFY(waitForIdle(*window));
    QVERIFY(!window->rowCheckBox(rowOf(*window, "a"))->isChecked());
    QCOMPARE(window->downloadButton()->text(), QStringLiteral("Download and Install"));
}

void TestPluginDownload::preselectionOfUnknownOrIncompatibleId_data()
{
    QTest::addColumn<QString>("id");
    QTest::newRow("not in the catalog") << "gone";
    QTest::newRow("only incompatible") << "old";
}

void TestPluginDownload::preselectionOfUnknownOrIncompatibleId()
{
    QFETCH(QString, id);
    QJsonObject old = entry("old", "/old.zbrx-plugin", package("old"));
    // A minimum above the program's version makes the entry unselectable, so its id is found but
    // cannot be ticked.
    old.insert("min_app_version", "9.0");
    serveCatalog({ entry("a", "/a.zbrx-plugin", package("a")), old });
    auto window = openWindow({}, id);
    QVERIFY(waitForIdle(*window));
    // Both rows appear as usual: a preselection that cannot be met leaves the table alone and
    // ticks nothing.
    QCOMPARE(window->table()->rowCount(), 2);
    QVERIFY(window->selection().effective().isEmpty());
    QVERIFY(!window->downloadButton()->isEnabled());
}

void TestPluginDownload::ticksAndSelectAll()
{
    QJsonObject old = entry("old", "/old.zbrx-plugin", package("old"));
    old.insert("plugin_abi", 1);
    serveCatalog({ entry("a", "/a.zbrx-plugin", package("a"), { "b" }),
                   entry("b", "/b.zbrx-plugin", package("b")), old,
                   entry("c", "/c.zbrx-plugin", package("c")) });
    auto window = openWindow();
    QVERIFY(waitForIdle(*window));
    // These pointers are used through all the clicks below, so a change of ticks has to update the
    // existing boxes. Rebuilding the rows would delete them under the test.
    QCheckBox *a = window->rowCheckBox(rowOf(*window, "a"));
    QCheckBox *b = window->rowCheckBox(rowOf(*window, "b"));
    QCheckBox *c = window->rowCheckBox(rowOf(*window, "c"));
    QCOMPARE(window->selectAllBox()->checkState(), Qt::Unchecked);

    a->click();
    QVERIFY(b->isChecked());
    // Two of the three selectable rows are ticked.
    QCOMPARE(window->selectAllBox()->checkState(), Qt::PartiallyChecked);
    // B is needed by A, so unticking it puts it back at once.
    b->click();
    QVERIFY(b->isChecked());
    QCOMPARE(window->downloadButton()->text(), QStringLiteral("Download and Install (2)"));
    a->click();
    // "b" was never ticked for itself, so it goes together with "a".
    QVERIFY(!b->isChecked());
    QCOMPARE(window->selectAllBox()->checkState(), Qt::Unchecked);

    window->selectAllBox()->click();
    QVERIFY(a->isChecked() && b->isChecked() && c->isChecked());
    // The incompatible row does not count: with all three selectable rows ticked the box is fully
    // checked.
    QCOMPARE(window->selectAllBox()->checkState(), Qt::Checked);
    QCOMPARE(window->downloadButton()->text(), QStringLiteral("Download and Install (3)"));
    QVERIFY(!window->rowCheckBox(rowOf(*window, "old"))->isChecked());
    window->selectAllBox()->click();
    QVERIFY(!a->isChecked() && !b->isChecked() && !c->isChecked());
    QVERIFY(!window->downloadButton()->isEnabled());
}

void TestPluginDownload::downloadInOrder()
{
    const Package a = package("a");
    const Package b = package("b");
    // The encoded blank checks the file name: it is decoded first and then becomes "_", giving
    // a_file.zbrx-plugin.
    QJsonObject upper = entry("a", "/pkg/a%20file.zbrx-plugin", a, { "b" });
    // The digest in capitals must still match the one computed from the bytes.
    upper.insert("sha256", sha256(a.bytes).toUpper());
    // This address ends in a slash and has no file name, so the name is made from id and version:
    // b-1.0.zbrx-plugin. It is listed second but required by "a", and so it is fetched first.
    serveCatalog({ upper, entry("b", "/pkg/", b) });
    auto window = openWindow({}, QStringLiteral("a"));
    QVERIFY(waitForIdle(*window));
    QSignalSpy accepted(window.get(), &QDialog::accepted);
    window->downloadSelectedPlugins();
    QCOMPARE(accepted.size(), 1);
    QCOMPARE(window->result(), int(QDialog::Accepted));
    QCOMPARE(window->statusLabel()->text(),
             QStringLiteral("Download complete. Installing selected plugins..."));
    QVERIFY(MsgBox::takeTestRequests().isEmpty());

    const QStringList files = window->downloadedFiles();
    QCOMPARE(files.size(), 2);
    QCOMPARE(QFileInfo(files[0]).fileName(), QStringLiteral("b-1.0.zbrx-plugin"));
    QCOMPARE(QFileInfo(files[1]).fileName(), QStringLiteral("a_file.zbrx-plugin"));
    QFile first(files[0]);
    QVERIFY(first.open(QIODevice::ReadOnly));
    QCOMPARE(first.readAll(), b.bytes);
    // The package request carries the same user agent as the catalog request, and once.
    QCOMPARE(stub->requestHead("/pkg/").count("User-Agent: Zelbrix/3.0.2"), 1);

    // The packages live as long as the dialog.
    window.reset();
    QVERIFY(!QFileInfo::exists(files[0]));
}

// Where the rest of the message comes from the network layer, just its beginning is compared.
void TestPluginDownload::downloadFailures_data()
{
    QTest::addColumn<QString>("fault");
    QTest::addColumn<QString>("message");

    QTest::newRow("not found") << "404"
                               << "Failed to download A: ";
    QTest::newRow("server error") << "500"
                                  << "Failed to download A: ";
    QTest::newRow("size differs from the catalog")
        << "size"
        << "Downloaded size for A did not match the catalog.";
    QTest::newRow("wrong digest") << "sha"
                                  << "SHA-256 verification failed for A.";
    QTest::newRow("body shorter than announced") << "short"
                                                 << "Failed to download A: ";
}

void TestPluginDownload::downloadFailures()
{
    QFETCH(QString, fault);
    QFETCH(QString, message);
    const Package a = package("a");
    QJsonObject broken = entry("a", "/a.zbrx-plugin", a);
    // The digest and size rows leave the reply whole and falsify the catalog; the others replace
    // the reply that entry() had set up.
    if (fault == "404")
        stub->serve("/a.zbrx-plugin", HttpStub::body("gone", true, "404 Not Found"));
    else if (fault == "500")
        stub->serve("/a.zbrx-plugin", HttpStub::body("oops", true, "500 Internal Server Error"));
    else if (fault == "size")
        broken.insert("size_bytes", a.bytes.size() + 1);
    else if (fault == "sha")
        broken.insert("sha256", sha256("other"));
    else
        stub->serve("/a.zbrx-plugin", HttpStub::cutShort(a.bytes));
    // Must follow the changes to "broken" above, as the catalog is written out here. "b" is served
    // whole, so any failure comes from "a".
    serveCatalog({ broken, entry("b", "/b.zbrx-plugin", package("b")) });
    auto window = openWindow();
    QVERIFY(waitForIdle(*window));
    window->selectAllBox()->click();
    window->downloadSelectedPlugins();

    // Rejected is also the value a new QDialog starts with, so the visible window is what shows
    // that the dialog did not close.
    QCOMPARE(window->result(), int(QDialog::Rejected));
    QVERIFY(window->isVisible());
    const QList<MsgBox::Request> boxes = MsgBox::takeTestRequests();
    // One failure ends the run with one box, and the same message goes to the status line.
    QCOMPARE(boxes.size(), 1);
    QCOMPARE(boxes[0].title, QStringLiteral("Download Failed"));
    QVERIFY2(boxes[0].text.startsWith(message), qPrintable(boxes[0].text));
    QVERIFY2(window->statusLabel()->text().startsWith(message),
             qPrintable(window->statusLabel()->text()));
    QVERIFY(window->downloadedFiles().isEmpty());
    QVERIFY(window->progressBar()->isHidden());
    // The failed file is gone, the one before it stays until the next run, and the choice
    // stays for a retry.
    QCOMPARE(window->selection().effective().size(), 2);
    QVERIFY(window->downloadButton()->isEnabled());
}

void TestPluginDownload::retryAfterFailureStartsAfresh()
{
    const Package b = package("b");
    serveCatalog({ entry("a", "/a.zbrx-plugin", package("a")), entry("b", "/b.zbrx-plugin", b) });
    // Replaces the good reply from entry(), so "a" arrives whole before "b" fails.
    stub->serve("/b.zbrx-plugin", HttpStub::body("gone", true, "404 Not Found"));
    auto window = openWindow();
    QVERIFY(waitForIdle(*window));
    window->selectAllBox()->click();
    window->downloadSelectedPlugins();
    QCOMPARE(MsgBox::takeTestRequests().size(), 1);
    QCOMPARE(window->result(), int(QDialog::Rejected));
    // The failed run's first package stays in its folder, but is not handed on.
    QVERIFY(window->downloadedFiles().isEmpty());
    const QStringList leftOver = filesBelow(QDir::tempPath());
    // Just the finished package is left; nothing of "b" remains on disk.
    QCOMPARE(leftOver.size(), 1);
    QCOMPARE(QFileInfo(leftOver.first()).fileName(), QStringLiteral("a.zbrx-plugin"));

    // No refresh is needed: the loaded catalog and the ticks are still there, so the same button
    // starts the second run.
    stub->serve("/b.zbrx-plugin", HttpStub::body(b.bytes));
    window->downloadSelectedPlugins();
    QCOMPARE(window->result(), int(QDialog::Accepted));
    QCOMPARE(window->downloadedFiles().size(), 2);
    // The folder of the failed run has gone along with the package in it.
    QVERIFY(!QFileInfo::exists(leftOver.first()));
    // The left side is sorted by path and the right side is in download order. They agree because
    // "a" comes before "b" in both.
    QCOMPARE(filesBelow(QDir::tempPath()), window->downloadedFiles());
}

void TestPluginDownload::cancelDuringDownload()
{
    const Package a = package("a");
    serveCatalog({ entry("a", "/a.zbrx-plugin", a) });
    // Announces the full size but sends half and then holds the connection, so the transfer is
    // still open when the cancel comes.
    stub->serve("/a.zbrx-plugin",
                HttpStub::stalled(a.bytes.left(a.bytes.size() / 2), a.bytes.size()));
    auto window = openWindow({}, QStringLiteral("a"));
    QVERIFY(waitForIdle(*window));
    // Cancel once the server holds the request, as the user would press it.
    QTimer poll;
    // downloadSelectedPlugins() does not return before the run ends, so the cancel has to come
    // from a timer that fires inside it. The request head stays empty until the server has seen
    // the request.
    connect(&poll, &QTimer::timeout, window.get(), [&] {
        if (!stub->requestHead("/a.zbrx-plugin").isEmpty()) {
            // Stopped first: a second reject() would reach an idle dialog and close it.
            poll.stop();
            window->reject();
        }
    });
    poll.start(10);
    window->downloadSelectedPlugins();
    QCOMPARE(window->statusLabel()->text(), QStringLiteral("Download canceled."));
    // The user's own cancel is told in the status line and not in a box.
    QVERIFY(MsgBox::takeTestRequests().isEmpty());
    QVERIFY(window->isVisible());
    QCOMPARE(window->result(), int(QDialog::Rejected));
    QVERIFY(window->downloadedFiles().isEmpty());
    // The half-written file has been removed.
    QVERIFY(filesBelow(QDir::tempPath()).isEmpty());
    QVERIFY(!window->isBusy());
    QCOMPARE(window->closeButton()->text(), QStringLiteral("Close"));

    // Idle, Close closes.
    window->closeButton()->click();
    QVERIFY(!window->isVisible());
}

void TestPluginDownload::cancelWhileLoadingCatalog()
{
    // One byte of an announced thousand arrives, which keeps the load pending.
    stub->serve(catalogPath(), HttpStub::stalled("[", 1000));
    auto window = openWindow();
    // Waits for the request to reach the server, so that a running transfer is canceled and not
    // one still to start.
    QTRY_VERIFY(stub->requestCount() == 1);
    QVERIFY(window->isBusy());
    QCOMPARE(window->closeButton()->text(), QStringLiteral("Cancel"));
    QCOMPARE(window->statusLabel()->text(), QStringLiteral("Loading plugin catalog..."));
    QVERIFY(!window->refreshButton()->isEnabled());
    QVERIFY(!window->searchField()->isEnabled());
    // QDialog turns Escape into reject(), which cancels while the dialog is busy and leaves it
    // open.
    QTest::keyClick(window.get(), Qt::Key_Escape);
    QVERIFY(waitForIdle(*window));
    QCOMPARE(window->statusLabel()->text(), QStringLiteral("Catalog request canceled."));
    QVERIFY(window->isVisible());
    QVERIFY(window->selection().catalog().isEmpty());
}

void TestPluginDownload::catalogFailures_data()
{
    QTest::addColumn<QByteArray>("reply");
    QTest::addColumn<QString>("status");

    QTest::newRow("not found") << QByteArray("404") << "Failed to load plugin catalog: ";
    QTest::newRow("not json") << QByteArray("body") << "Invalid plugin catalog JSON: ";
    QTest::newRow("no plugins") << QByteArray("empty")
                                << "The plugin catalog does not contain any plugins.";
}

void TestPluginDownload::catalogFailures()
{
    QFETCH(QByteArray, reply);
    QFETCH(QString, status);
    // The column names a case and not the body itself; the bodies are chosen here.
    if (reply == "404")
        stub->serve(catalogPath(), HttpStub::body("no", true, "404 Not Found"));
    else if (reply == "body")
        stub->serve(catalogPath(), HttpStub::body("<html>"));
    else
        stub->serve(catalogPath(), HttpStub::body("{\"plugins\": []}"));
    auto window = openWindow();
    QVERIFY(waitForIdle(*window));
    QVERIFY2(window->statusLabel()->text().startsWith(status),
             qPrintable(window->statusLabel()->text()));
    QCOMPARE(window->table()->rowCount(), 0);
    // A failed load appears in the status line alone, while a failed download also opens a box.
    QVERIFY(MsgBox::takeTestRequests().isEmpty());
}

void TestPluginDownload::catalogSizeLimit_data()
{
    QTest::addColumn<qint64>("size");
    QTest::addColumn<QString>("status");
    // The limit itself is still accepted; one byte more is refused.
    QTest::newRow("exactly the limit")
        << PluginNetworkPolicy::maxCatalogBytes << "1 plugin available.";
    QTest::newRow("one byte more")
        << PluginNetworkPolicy::maxCatalogBytes + 1 << "The plugin catalog is too large.";
}

void TestPluginDownload::catalogSizeLimit()
{
    QFETCH(qint64, size);
    QFETCH(QString, status);
    // The body is filled up to the exact size through an extra member that the catalog reader
    // ignores, so it stays valid JSON. The entry has no address, yet it counts as shown.
    const QByteArray head = R"({"plugins": [{"id": "a"}], "pad": ")";
    const QByteArray tail = "\"}";
    const QByteArray body = head + QByteArray(size - head.size() - tail.size(), 'x') + tail;
    QCOMPARE(body.size(), size);
    stub->serve(catalogPath(), HttpStub::body(body));
    auto window = openWindow();
    QVERIFY(waitForIdle(*window));
    QCOMPARE(window->statusLabel()->text(), status);
}

void TestPluginDownload::oversizedCatalogAbortedEarly()
{
    // 64 MiB, so that even with what the socket buffers take in, an early abort stays below the
    // half checked at the end.
    const qint64 sent = 64 * 1024 * 1024;
    stub->serve(catalogPath(), HttpStub::streamedBody(sent, false));
    auto window = openWindow();
    QVERIFY(waitForIdle(*window));
    QCOMPARE(window->statusLabel()->text(), QStringLiteral("The plugin catalog is too large."));
    // The server notices the closed connection some time after the dialog is idle, so the count is
    // read once the stream has ended.
    QTRY_VERIFY(stub->streamEnded());
    // Only what was read before the reply was given up ever left the server.
    QVERIFY2(stub->streamedBytes() < sent / 2, qPrintable(QString::number(stub->streamedBytes())));
}

void TestPluginDownload::oversizedPackageAbortedEarly()
{
    const Package a = package("a");
    const qint64 sent = 64 * 1024 * 1024;
    QJsonObject big = entry("a", "/a.zbrx-plugin", a);
    // The catalog still lists the small archive's size, so the reply is refused for going past
    // that size and is not read to its end.
    stub->serve("/a.zbrx-plugin", HttpStub::streamedBody(sent));
    serveCatalog({ big });
    auto window = openWindow({}, QStringLiteral("a"));
    QVERIFY(waitForIdle(*window));
    window->downloadSelectedPlugins();
    QCOMPARE(window->statusLabel()->text(),
             QStringLiteral("Downloaded size for A did not match the catalog."));
    QCOMPARE(MsgBox::takeTestRequests().size(), 1);
    QTRY_VERIFY(stub->streamEnded());
    QVERIFY2(stub->streamedBytes() < sent / 2, qPrintable(QString::number(stub->streamedBytes())));
}

void TestPluginDownload::stalledTransfersTimeOut()
{
    // 300 milliseconds appear as "0.3 seconds" in the message and stay far below the 10 seconds
    // that waitForIdle() allows.
    PluginNetworkPolicy::setTransferTimeoutMsForTests(300);
    const QString timeout = QStringLiteral("No data arrived for 0.3 seconds.");
    stub->serve(catalogPath(), HttpStub::stalled("[", 1000));
    auto window = openWindow();
    QVERIFY(waitForIdle(*window));
    QCOMPARE(window->statusLabel()->text(),
             QStringLiteral("Failed to load plugin catalog: ") + timeout);

    const Package a = package("a");
    serveCatalog({ entry("a", "/a.zbrx-plugin", a) });
    // Ten bytes arrive and then nothing, so a transfer that has already begun must time out as
    // well.
    stub->serve("/a.zbrx-plugin", HttpStub::stalled(a.bytes.left(10), a.bytes.size()));
    // The same dialog goes on after its failed load: a refresh fetches the catalog that is served
    // now.
    window->refreshButton()->click();
    QVERIFY(waitForIdle(*window));
    window->selectAllBox()->click();
    window->downloadSelectedPlugins();
    QCOMPARE(window->statusLabel()->text(), QStringLiteral("Failed to download A: ") + timeout);
    QCOMPARE(MsgBox::takeTestRequests().size(), 1);
}

void TestPluginDownload::plainHttpPackageRefusedWithoutSeam()
{
    serveCatalog({ entry("a", "/a.zbrx-plugin", package("a")) });
    auto window = openWindow({}, QStringLiteral("a"));
    QVERIFY(waitForIdle(*window));
    // Switched off after the load, because the catalog itself comes over plain http from the
    // loopback address.
    PluginNetworkPolicy::setLoopbackHttpAllowedForTests(false);
    window->downloadSelectedPlugins();
    QCOMPARE(window->statusLabel()->text(), QStringLiteral("Invalid download URL for A."));
    QCOMPARE(MsgBox::takeTestRequests().size(), 1);
    // The single request is the catalog's, so the package was refused before anything was asked of
    // the server.
    QCOMPARE(stub->requestCount(), 1);
}

void TestPluginDownload::otherSchemesRefused_data()
{
    QTest::addColumn<QString>("url");
    QTest::newRow("file") << "file:///etc/hostname";
    QTest::newRow("ftp") << "ftp://127.0.0.1/a.zbrx-plugin";
}

void TestPluginDownload::otherSchemesRefused()
{
    QFETCH(QString, url);
    QJsonObject other = entry("a", "/a.zbrx-plugin", package("a"));
    // The loopback switch is on here, so the refusal comes from the scheme.
    other.insert("url", url);
    serveCatalog({ other });
    auto window = openWindow({}, QStringLiteral("a"));
    QVERIFY(waitForIdle(*window));
    window->downloadSelectedPlugins();
    QCOMPARE(window->statusLabel()->text(), QStringLiteral("Invalid download URL for A."));
    QCOMPARE(MsgBox::takeTestRequests().size(), 1);
}

void TestPluginDownload::sameFileNameKeepsBothPackages()
{
    const Package a = package("a");
    const Package b = package("b");
    // The two names differ only in case, which is one and the same file on a file system that
    // ignores case.
    serveCatalog(
        { entry("a", "/a/latest.zbrx-plugin", a), entry("b", "/b/LATEST.zbrx-plugin", b) });
    auto window = openWindow();
    QVERIFY(waitForIdle(*window));
    window->selectAllBox()->click();
    window->downloadSelectedPlugins();
    QCOMPARE(window->result(), int(QDialog::Accepted));
    const QStringList files = window->downloadedFiles();
    QCOMPARE(files.size(), 2);
    QCOMPARE(QFileInfo(files[0]).fileName(), QStringLiteral("latest.zbrx-plugin"));
    // The number goes before the suffix, so the file keeps its type, and the name keeps its own
    // capitals.
    QCOMPARE(QFileInfo(files[1]).fileName(), QStringLiteral("LATEST (2).zbrx-plugin"));
    QFile first(files[0]);
    QFile second(files[1]);
    QVERIFY(first.open(QIODevice::ReadOnly) && second.open(QIODevice::ReadOnly));
    // The contents are compared too, as two distinct names alone would not show that each file
    // holds its own package.
    QCOMPARE(first.readAll(), a.bytes);
    QCOMPARE(second.readAll(), b.bytes);
}

void TestPluginDownload::namesShownAsText()
{
    QJsonObject odd = entry("odd", "/odd.zbrx-plugin", package("odd"));
    odd.insert("name", "<img src=x>");
    odd.insert("description", "<b>loud</b>");
    serveCatalog({ odd });
    auto window = openWindow();
    QVERIFY(waitForIdle(*window));
    const auto *label = dynamic_cast<LabelWithPillWidget *>(window->table()->cellWidget(0, 1));
    QVERIFY(label);
    // The label reads its text as markup, so the angle brackets of a name have to be escaped.
    QVERIFY2(label->textLabel->text().contains("&lt;img src=x&gt;"),
             qPrintable(label->textLabel->text()));
    QVERIFY(!label->textLabel->text().contains("<img"));
    // A table item shows plain text, so the description stays as it is. A tool tip may be taken
    // for rich text, so the tag must not appear there unescaped.
    QCOMPARE(window->table()->item(0, 3)->text(), QStringLiteral("<b>loud</b>"));
    QVERIFY(!window->table()->item(0, 3)->toolTip().contains("<b>"));

    // Highlighted letters count the name's own characters, and the rest stays escaped.
    window->searchField()->setText(QStringLiteral("img"));
    QCOMPARE(window->table()->rowCount(), 1);
    // "img" starts at position 1 in the name but at 4 in the escaped text, where "<" has become
    // "&lt;". Marking by the escaped position, or escaping after marking, would break one of the
    // checks below.
    const QString highlighted
        = dynamic_cast<LabelWithPillWidget *>(window->table()->cellWidget(0, 1))->textLabel->text();
    QVERIFY2(highlighted.contains("&lt;") && highlighted.contains(">img</b>")
                 && !highlighted.contains("<img"),
             qPrintable(highlighted));
}

void TestPluginDownload::fileNames_data()
{
    QTest::addColumn<QString>("id");
    QTest::addColumn<QString>("version");
    QTest::addColumn<QString>("url");
    QTest::addColumn<QString>("name");

    // The last segment is decoded to "My Pkg(1).zip"; then the blank and both brackets turn into
    // "_". The suffix of the address is kept.
    QTest::newRow("file name of the url") << "a"
                                          << "1"
                                          << "https://h/x/My%20Pkg(1).zip"
                                          << "My_Pkg_1_.zip";
    // With no last segment the name is built from the id and the trimmed version.
    QTest::newRow("url ending in a slash") << "plugin.a"
                                           << " 2.0 "
                                           << "https://h/x/"
                                           << "plugin.a-2.0.zbrx-plugin";
    // Without a version the dash goes too.
    QTest::newRow("no version") << "a"
                                << ""
                                << "https://h/"
                                << "a.zbrx-plugin";
    QTest::newRow("python runtime") << "python"
                                    << "3"
                                    << "https://h/"
                                    << "python-3.zbrx-dependency";
    // The id is recognised whatever its case and decides the suffix, but it is written as given.
    QTest::newRow("python dependency") << "Plugin.Python-Dependency"
                                       << ""
                                       << "https://h/"
                                       << "Plugin.Python-Dependency.zbrx-dependency";
    // The slash becomes "_", so the result is a single file name and not a path that climbs out of
    // the folder.
    QTest::newRow("path steps in the name") << "../a"
                                            << ""
                                            << "https://h/"
                                            << ".._a.zbrx-plugin";
    // Decoding gives "../../evil", and what follows the last slash is taken, so an encoded slash
    // cannot bring in a folder.
    QTest::newRow("encoded slash") << "a"
                                   << ""
                                   << "https://h/x/..%2F..%2Fevil"
                                   << "evil";
}

void TestPluginDownload::fileNames()
{
    QFETCH(QString, id);
    QFETCH(QString, version);
    QFETCH(QString, url);
    QFETCH(QString, name);
    QCOMPARE(DownloadPluginsWindow::downloadFileName(id, version, QUrl(url)), name);
}

void TestPluginDownload::sizes_data()
{
    QTest::addColumn<qint64>("bytes");
    QTest::addColumn<QString>("text");
    QTest::newRow("unknown") << qint64(-1) << "Unknown";
    // Zero is treated like a size that is not known.
    QTest::newRow("zero") << qint64(0) << "Unknown";
    QTest::newRow("bytes") << qint64(512) << "512 B";
    // 1536 / 1024 = 1.5, shown with one decimal.
    QTest::newRow("kilobytes with a decimal") << qint64(1536) << "1.5 KB";
    QTest::newRow("megabytes without") << qint64(12) * 1024 * 1024 << "12 MB";
    // There is no larger unit to move on to, so the number simply grows past 1024.
    QTest::newRow("gigabytes stay the largest unit")
        << qint64(3000) * 1024 * 1024 * 1024 << "3000 GB";
}

void TestPluginDownload::sizes()
{
    QFETCH(qint64, bytes);
    QFETCH(QString, text);
    QCOMPARE(DownloadPluginsWindow::formatDownloadSize(bytes), text);
}

void TestPluginDownload::largeDownloadIsCheckedByItsDigest_data()
{
    QTest::addColumn<bool>("altered");
    QTest::newRow("bytes as listed") << false;
    QTest::newRow("last byte altered in transit") << true;
}

// The digest is taken over many reads of the reply, so a body of several megabytes checks that
// every read reaches it once and in order.
void TestPluginDownload::largeDownloadIsCheckedByItsDigest()
{
    QFETCH(bool, altered);
    // Five bytes over 3 MiB, so the last read does not end on a round block. The content is no
    // archive: the dialog accepts it by size and digest alone.
    const Package big { QStringLiteral("a"), QByteArray(3 * 1024 * 1024 + 5, 'z') };
    const QJsonObject listed = entry("a", "/a.zbrx-plugin", big);
    if (altered) {
        // Changing the copy leaves "big" as it was. The length stays the same, so the size check
        // passes and the digest has to catch the one changed byte.
        QByteArray sent = big.bytes;
        sent.back() = 'y';
        stub->serve("/a.zbrx-plugin", HttpStub::body(sent));
    }
    serveCatalog({ listed });
    auto window = openWindow({}, QStringLiteral("a"));
    QVERIFY(waitForIdle(*window));
    window->downloadSelectedPlugins();
    if (!altered) {
        QCOMPARE(window->result(), int(QDialog::Accepted));
        QCOMPARE(window->downloadedFiles().size(), 1);
        QFile file(window->downloadedFiles().constFirst());
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), big.bytes);
        return;
    }
    QCOMPARE(window->result(), int(QDialog::Rejected));
    const QList<MsgBox::Request> boxes = MsgBox::takeTestRequests();
    QCOMPARE(boxes.size(), 1);
    QVERIFY2(boxes[0].text.startsWith(QStringLiteral("SHA-256 verification failed for A.")),
             qPrintable(boxes[0].text));
    QVERIFY(window->downloadedFiles().isEmpty());
}

// The dialog is made of widgets, so this needs a full application object, unlike the catalog test.
QTEST_MAIN(TestPluginDownload)
#include "tst_plugin_download.moc"
