/*
 * Drives the Plugins page from outside, through its table cells, buttons, signals and events, and
 * checks what it shows and what it asks for. The catalog comes either from a canned network that
 * records requests or from a local HTTP stub, and tests wait until the page holds no reply object
 * before they read the update marks. Message boxes, file dialogs, network rules and the screen
 * scale are steered through process-wide test switches. A test sets those before the step that
 * uses them, and cleanup() puts them back after every data row.
 */
#include "preferences/pluginsmanagerwidget.h"

#include "core/filedialoghelper.h"
#include "core/utilities_fonts.h"
#include "plugins/plugincatalog.h"
#include "plugins/pluginnetworkpolicy.h"
#include "preferences/downloadpluginswindow.h"
#include "support/cannedcatalognetwork.h"
#include "support/contexttranslator.h"
#include "support/httpstub.h"
#include "ui/msgbox.h"

#include <QCryptographicHash>
#include <QDesktopServices>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QHeaderView>
#include <QLabel>
#include <QMimeData>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTextDocument>
#include <QToolButton>
#include <QtTest>

#include <memory>

// Makes both types known to the meta-type system, so that the data tables can store them as
// columns and QFETCH can take them out again.
Q_DECLARE_METATYPE(PluginInfo)
Q_DECLARE_METATYPE(HttpStub::Response)

// Opened URLs, as the desktop would have been asked for them; nothing reaches the desktop.
class UrlCatcher : public QObject
{
    Q_OBJECT

public:
    // Handlers are registered per scheme for the whole process, and the slot is found by its name,
    // so open() has to stay a slot with that spelling. A scheme left out of the list would still
    // go to the desktop.
    explicit UrlCatcher(const QStringList &schemes)
        : schemes(schemes)
    {
        for (const QString &scheme : schemes)
            QDesktopServices::setUrlHandler(scheme, this, "open");
    }
    // Gives the schemes back, so that the catcher affects just the test in whose scope it lives.
    ~UrlCatcher() override
    {
        for (const QString &scheme : std::as_const(schemes))
            QDesktopServices::unsetUrlHandler(scheme);
    }

    // Addresses in the order they were opened, repeats included, so a double opening shows up in a
    // comparison with a list of one.
    QList<QUrl> opened;
    const QStringList schemes;

public Q_SLOTS:
    void open(const QUrl &url) { opened.append(url); }
};

// The Plugins page: its rows with their update marks and buttons, the requests it emits, the
// catalog it reads once, its column widths and the drops it takes.
class TestPreferencesPluginsPage : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void rows_data();
    void rows();
    void documentationOpensOnlyWebAddresses_data();
    void documentationOpensOnlyWebAddresses();
    void retryBeatsAnUpdateWhenClicked();
    void uninstallAsksAndOnlyYesRequests();
    void downloadWindowHandsOverItsPackagesBeforeItGoes_data();
    void downloadWindowHandsOverItsPackagesBeforeItGoes();
    void catalogFromTheServer_data();
    void catalogFromTheServer();
    void catalogPastTheLimitIsAbortedWhileArriving_data();
    void catalogPastTheLimitIsAbortedWhileArriving();
    void catalogAddressMustBeHttps_data();
    void catalogAddressMustBeHttps();
    void textColumnWidths_data();
    void textColumnWidths();
    void laidOutTableShowsEveryRowAndFillsTheViewport();
    void emptyInstallRequestEmitsNothing();
    void installFromFileRemembersTheFolder();
    void drops_data();
    void drops();
    void fontsFollowTheScreenScale_data();
    void fontsFollowTheScreenScale();
    void languageChangeRetranslatesRows();
    void fontChangeWidensTheButtons();

private:
    std::unique_ptr<QTemporaryDir> runRoot;
};

namespace {

// The parameters are ordered by how often tests need them, not like the fields: the documentation
// comes last here but before the version in the struct. The description is derived from the id, so
// "a" gives "About a", a text that the row height check counts on.
PluginInfo plugin(const QString &id, const QString &name, const QString &version,
                  bool retry = false, const QString &documentation = QString())
{
    return { id, name, QStringLiteral("About %1").arg(id), documentation, version, retry };
}

// Builds the smallest catalog that the page accepts: "alpha" with "1.10" becomes
// {"plugins":[{"plugin_id":"alpha","version":"1.10"}]}. The values go in without escaping, so they
// must not contain quotes or backslashes. An empty list gives an empty array.
QByteArray catalogBody(const QList<std::pair<const char *, const char *>> &versions)
{
    QByteArray entries;
    for (const auto &[id, version] : versions) {
        if (!entries.isEmpty())
            entries += ',';
        // The first literal is wrapped because two character pointers cannot be added; from there
        // on each + appends to a byte array.
        entries += QByteArray("{\"plugin_id\":\"") + id + "\",\"version\":\"" + version + "\"}";
    }
    return "{\"plugins\":[" + entries + "]}";
}

// The catalog every row test reads.
QByteArray rowsCatalog()
{
    return catalogBody({ { "Alpha", "1.10" },
                         { "plugin.gamma", "2.0" },
                         { "noversion", "3.0" },
                         { "skipped", "2.0" },
                         { "older", "1.5" } });
}

// A page whose catalog came from the canned network and has been read.
std::unique_ptr<PluginsManagerWidget> pageWithCatalog(const QByteArray &body,
                                                      CannedCatalogNetwork **network = nullptr)
{
    auto page = std::make_unique<PluginsManagerWidget>();
    auto *canned = new CannedCatalogNetwork(body);
    page->setNetworkAccessManager(canned);
    if (network)
        *network = canned;
    PluginsManagerWidget *raw = page.get();
    // Both halves are needed. Before the request goes out there is no reply object either, so the
    // absence of replies alone would end the wait too early. After the request, the reply
    // disappears from under the page once it has been dealt with. If that does not happen in time
    // the caller gets a null page, which it has to check.
    if (!QTest::qWaitFor([raw, canned] {
            return !canned->requests.isEmpty() && raw->findChildren<QNetworkReply *>().isEmpty();
        }))
        return {};
    return page;
}

// Column 3 holds the documentation button, column 4 the update or retry button and column 5 the
// uninstall button. The result is null if the cell has no widget or no tool button inside it.
QToolButton *actionButton(PluginsManagerWidget &page, int row, int column)
{
    QWidget *cell = page.pluginTable()->cellWidget(row, column);
    return cell ? cell->findChild<QToolButton *>() : nullptr;
}

// Compares the full visible text, so it finds a button by its English caption only as long as no
// translation is in force.
QPushButton *pageButton(PluginsManagerWidget &page, const QString &text)
{
    const QList<QPushButton *> buttons = page.findChildren<QPushButton *>();
    for (QPushButton *button : buttons) {
        if (button->text() == text)
            return button;
    }
    return nullptr;
}

// The file name comes from the same function that the program offers for it, and just the folder
// is spelled out here. The stub has to serve exactly the path that the page asks for.
QString catalogPath()
{
    return QStringLiteral("/release-plugins/") + pluginCatalogFileName();
}

} // namespace

void TestPreferencesPluginsPage::init()
{
    runRoot = std::make_unique<QTemporaryDir>();
    qputenv("ZBRX_RUN_ROOT", runRoot->path().toUtf8());
    // The stub is reached over plain HTTP on this machine, an address that the page refuses
    // without this switch, as catalogAddressMustBeHttps() shows.
    PluginNetworkPolicy::setLoopbackHttpAllowedForTests(true);
}

// These settings outlive a page and would leak into the next test. For example,
// catalogAddressMustBeHttps() expects the default time-out, not the 1000 ms set by
// catalogFromTheServer(); passing 0 takes such an override away.
void TestPreferencesPluginsPage::cleanup()
{
    MsgBox::disableTestSeam();
    FileDialogHelper::disableTestSeam();
    PluginNetworkPolicy::setLoopbackHttpAllowedForTests(false);
    PluginNetworkPolicy::setTransferTimeoutMsForTests(0);
    Utilities::setScreenScaleFactorOverride(0);
}

void TestPreferencesPluginsPage::rows_data()
{
    QTest::addColumn<PluginInfo>("info");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("version");
    QTest::addColumn<QString>("versionTip");
    QTest::addColumn<bool>("updateEnabled");
    QTest::addColumn<QString>("updateTip");
    QTest::addColumn<QString>("updateName");

    // The expected tool tip of a version cell without an update. A null string compares equal to
    // an empty one.
    const QString none;
    // This id is not in the catalog, so the row also covers a plug-in that the catalog does not
    // know.
    QTest::newRow("empty display name shows the id")
        << plugin(QStringLiteral("plain"), QString(), QStringLiteral("1.0")) << "plain"
        << "1.0" << none << false << "No updates available"
        << "Upgrade";
    // The catalog does list this id, with version 3.0. A version of blanks counts as none, is
    // shown as a dash and is not compared with anything.
    QTest::newRow("no installed version never updates")
        << plugin(QStringLiteral("noversion"), QStringLiteral("No Version"), QStringLiteral("  "))
        << "No Version" << QStringLiteral("\u2014") << none << false << "No updates available"
        << "Upgrade";
    // As text "1.10" sorts before "1.9", so only a comparison part by part, 10 against 9, finds
    // the update. The blanks around the installed version must be gone from the cell and from the
    // tool tip.
    QTest::newRow("1.9 against 1.10 compares as numbers, the id in other case")
        << plugin(QStringLiteral("ALPHA"), QStringLiteral("Alpha"), QStringLiteral(" 1.9 "))
        << "Alpha"
        << "1.9 (1.10 available)"
        << "Version 1.9 is installed. Version 1.10 is available." << true << "Update available"
        << "Upgrade";
    // The catalog entry is "plugin.gamma" while the installed id is "gamma"; the two must be
    // treated as the same plug-in.
    QTest::newRow("catalog id with the prefix finds the bare id")
        << plugin(QStringLiteral("gamma"), QStringLiteral("Gamma"), QStringLiteral("1.0"))
        << "Gamma"
        << "1.0 (2.0 available)"
        << "Version 1.0 is installed. Version 2.0 is available." << true << "Update available"
        << "Upgrade";
    // The version cell still announces 2.0, but the button's tool tip and name speak of the retry,
    // which takes precedence over the update.
    QTest::newRow("skipped start-up with an update offers the retry")
        << plugin(QStringLiteral("skipped"), QStringLiteral("Skipped"), QStringLiteral("1.0"), true)
        << "Skipped"
        << "1.0 (2.0 available)"
        << "Version 1.0 is installed. Version 2.0 is available." << true
        << "Retry loading this plugin"
        << "Retry";
    // The catalog has 1.5 and the plug-in is at 2.0, so a mere difference in version must not
    // count as an update.
    QTest::newRow("newer than the catalog")
        << plugin(QStringLiteral("older"), QStringLiteral("Older"), QStringLiteral("2.0"))
        << "Older"
        << "2.0" << none << false << "No updates available"
        << "Upgrade";
}

void TestPreferencesPluginsPage::rows()
{
    QFETCH(PluginInfo, info);
    QFETCH(QString, name);
    QFETCH(QString, version);
    QFETCH(QString, versionTip);
    QFETCH(bool, updateEnabled);
    QFETCH(QString, updateTip);
    QFETCH(QString, updateName);

    // Here the catalog has been read before any row exists, so the marks must be applied while the
    // rows are built. catalogFromTheServer() covers the opposite order.
    const auto page = pageWithCatalog(rowsCatalog());
    QVERIFY(page);
    // The rows of another plug-in before it, so the row is not simply the first one built.
    page->setPlugins({ plugin(QStringLiteral("first"), QStringLiteral("First"), QString()), info });
    QTableWidget *table = page->pluginTable();
    QCOMPARE(table->rowCount(), 2);
    QCOMPARE(table->columnCount(), 6);
    QCOMPARE(table->item(1, 0)->text(), name);
    QCOMPARE(table->item(1, 0)->toolTip(), name);
    // Enabled and nothing else: the cell can be neither selected nor edited.
    QCOMPARE(table->item(1, 0)->flags(), Qt::ItemIsEnabled);
    QCOMPARE(table->item(1, 1)->text(), info.description);
    QCOMPARE(table->item(1, 2)->text(), version);
    QCOMPARE(table->item(1, 2)->toolTip(), versionTip);

    QToolButton *documentation = actionButton(*page, 1, 3);
    QToolButton *update = actionButton(*page, 1, 4);
    QToolButton *uninstall = actionButton(*page, 1, 5);
    QVERIFY(documentation && update && uninstall);
    // The data rows leave the documentation address empty, which must disable the button rather
    // than remove it.
    QVERIFY(!documentation->isEnabled());
    QCOMPARE(documentation->toolTip(), QStringLiteral("Documentation unavailable"));
    QCOMPARE(update->isEnabled(), updateEnabled);
    QCOMPARE(update->toolTip(), updateTip);
    QCOMPARE(update->accessibleName(), updateName);
    QVERIFY(uninstall->isEnabled());
    // The name in the tool tip is the one shown in the row, so a plug-in without a display name
    // reads "Uninstall plain", with its id.
    QCOMPARE(uninstall->toolTip(), QStringLiteral("Uninstall %1").arg(name));
    QCOMPARE(uninstall->accessibleName(), QStringLiteral("Uninstall"));
}

// An invalid URL in the second column means that nothing may be opened. The test derives the
// expected state of the button, its tool tip and the number of signals from that.
void TestPreferencesPluginsPage::documentationOpensOnlyWebAddresses_data()
{
    QTest::addColumn<QString>("documentation");
    QTest::addColumn<QUrl>("opened");

    QTest::newRow("https address")
        << "https://example.org/docs" << QUrl(QStringLiteral("https://example.org/docs"));
    QTest::newRow("bare host becomes http")
        << "example.org/docs" << QUrl(QStringLiteral("http://example.org/docs"));
    // Read as a URL, this path has the scheme "c", so it could slip through a check that merely
    // asks whether there is a scheme.
    QTest::newRow("program path with a drive letter") << "C:/tools/setup.bat" << QUrl();
    QTest::newRow("absolute local path") << "/usr/bin/env" << QUrl();
    QTest::newRow("file URL") << "file:///usr/bin/env" << QUrl();
    QTest::newRow("other scheme") << "ftp://example.org/docs" << QUrl();
    QTest::newRow("no address") << "" << QUrl();
}

void TestPreferencesPluginsPage::documentationOpensOnlyWebAddresses()
{
    QFETCH(QString, documentation);
    QFETCH(QUrl, opened);

    // Takes the refused schemes too, "c" for the drive letter among them, so that an address
    // opened by mistake is recorded here instead of starting something on the desktop.
    UrlCatcher catcher({ QStringLiteral("https"), QStringLiteral("http"), QStringLiteral("file"),
                         QStringLiteral("c"), QStringLiteral("ftp") });
    PluginsManagerWidget page;
    page.setNetworkAccessManager(nullptr);
    page.setPlugins({ plugin(QStringLiteral("docs"), QStringLiteral("Docs"), QStringLiteral("1.0"),
                             false, documentation) });
    QSignalSpy requested(&page, &PluginsManagerWidget::pluginDocumentationRequestedSignal);
    QToolButton *button = actionButton(page, 0, 3);
    QVERIFY(button);
    QCOMPARE(button->accessibleName(), QStringLiteral("Documentation"));
    QCOMPARE(button->isEnabled(), opened.isValid());
    QCOMPARE(button->toolTip(),
             opened.isValid() ? QStringLiteral("View documentation")
                              : QStringLiteral("Documentation unavailable"));
    // A click on a disabled button does nothing, so for the refused addresses neither the catcher
    // nor the signal may show a trace.
    button->click();
    if (!opened.isValid()) {
        QVERIFY(catcher.opened.isEmpty());
        QCOMPARE(requested.count(), 0);
        return;
    }
    QCOMPARE(catcher.opened, QList<QUrl> { opened });
    QCOMPARE(requested.count(), 1);
    QCOMPARE(requested.at(0).at(0).toString(), QStringLiteral("docs"));
    QCOMPARE(requested.at(0).at(1).toString(), documentation);
}

// The plug-in has both reasons for an active button: its start-up was skipped, and the catalog
// offers 2.0 against the installed 1.0. One click must ask for the retry alone.
void TestPreferencesPluginsPage::retryBeatsAnUpdateWhenClicked()
{
    const auto page = pageWithCatalog(rowsCatalog());
    QVERIFY(page);
    page->setPlugins({ plugin(QStringLiteral("skipped"), QStringLiteral("Skipped"),
                              QStringLiteral("1.0"), true) });
    QSignalSpy retried(page.get(), &PluginsManagerWidget::pluginRetryRequestedSignal);
    QSignalSpy installed(page.get(), &PluginsManagerWidget::pluginInstallRequestedSignal);
    actionButton(*page, 0, 4)->click();
    QCOMPARE(retried.count(), 1);
    QCOMPARE(retried.at(0).at(0).toString(), QStringLiteral("skipped"));
    // No download window was opened over the page.
    QVERIFY(!QApplication::activeModalWidget());
    QCOMPARE(installed.count(), 0);
}

void TestPreferencesPluginsPage::uninstallAsksAndOnlyYesRequests()
{
    PluginsManagerWidget page;
    page.setNetworkAccessManager(nullptr);
    page.setPlugins(
        { plugin(QStringLiteral("plugin.nameless"), QString(), QStringLiteral("1.0")),
          plugin(QStringLiteral("named"), QStringLiteral("A <b>"), QStringLiteral("1.0")) });
    QSignalSpy uninstalled(&page, &PluginsManagerWidget::pluginUninstallRequestedSignal);
    // One answer per click, used in order: the first click gets No and the next two get Yes. So
    // the count of requests is 0 after the first click and 2 after the third.
    MsgBox::enableTestSeam({ QMessageBox::No, QMessageBox::Yes, QMessageBox::Yes });
    actionButton(page, 0, 5)->click();
    QCOMPARE(uninstalled.count(), 0);
    actionButton(page, 0, 5)->click();
    actionButton(page, 1, 5)->click();
    QCOMPARE(uninstalled.count(), 2);
    QCOMPARE(uninstalled.at(0).at(0).toString(), QStringLiteral("plugin.nameless"));
    QCOMPARE(uninstalled.at(1).at(0).toString(), QStringLiteral("named"));

    // The boxes are recorded in the order of the clicks: 0 and 1 belong to the plug-in without a
    // name, 2 to the one called "A <b>".
    const QList<MsgBox::Request> boxes = MsgBox::takeTestRequests();
    QCOMPARE(boxes.size(), 3);
    QCOMPARE(boxes.at(0).title, QStringLiteral("Confirm Uninstall"));
    QCOMPARE(boxes.at(0).buttons, QMessageBox::Yes | QMessageBox::No);
    // With No as the default, confirming the box without choosing does not uninstall anything.
    QCOMPARE(boxes.at(0).defaultButton, QMessageBox::No);
    QTextDocument question;
    // The text is turned from HTML into plain text to compare what the user reads. An unescaped
    // <b> would be taken for a tag here and vanish from the sentence.
    question.setHtml(boxes.at(0).text);
    QCOMPARE(question.toPlainText(),
             QStringLiteral("Are you sure you want to uninstall the plugin \"plugin.nameless\"?"));
    // A name that looks like markup is read as the user typed it.
    question.setHtml(boxes.at(2).text);
    QCOMPARE(question.toPlainText(),
             QStringLiteral("Are you sure you want to uninstall the plugin \"A <b>\"?"));
}

void TestPreferencesPluginsPage::downloadWindowHandsOverItsPackagesBeforeItGoes_data()
{
    QTest::addColumn<bool>("download");

    QTest::newRow("downloaded") << true;
    QTest::newRow("closed without a download") << false;
}

void TestPreferencesPluginsPage::downloadWindowHandsOverItsPackagesBeforeItGoes()
{
    QFETCH(bool, download);

    HttpStub stub;
    QVERIFY(stub.isListening());
    const QByteArray package("the package's bytes");
    // The hash and the size are computed from the package bytes that the stub serves below, so the
    // entry stays consistent if those bytes are changed. The download address has no host, just
    // the path under which the stub offers the package.
    const QByteArray catalog = "{\"plugins\":[{\"plugin_id\":\"alpha\",\"version\":\"2.0\","
                               "\"download_url\":\"/pkg/alpha.zbrx-plugin\",\"sha256\":\""
        + QCryptographicHash::hash(package, QCryptographicHash::Sha256).toHex()
        + "\",\"size_bytes\":" + QByteArray::number(package.size()) + "}]}";
    stub.serve(catalogPath().toUtf8(), HttpStub::body(catalog));
    stub.serve("/pkg/alpha.zbrx-plugin", HttpStub::body(package));
    PluginsManagerWidget page;
    page.setNetworkAccessManager(new QNetworkAccessManager, QUrl(stub.url(QStringLiteral("/"))));
    page.setPlugins(
        { plugin(QStringLiteral("alpha"), QStringLiteral("Alpha"), QStringLiteral("1.0")) });
    // The update button can be used only after the catalog has been read, so the click further
    // down has to wait for this mark.
    QTRY_COMPARE(page.pluginTable()->item(0, 2)->text(), QStringLiteral("1.0 (2.0 available)"));

    QStringList handed;
    // Whether the package can be read is tested inside the handler, while the signal is being
    // emitted. After the click has returned the file must be gone, so a check made then would come
    // too late.
    bool readableWhenHanded = false;
    connect(&page, &PluginsManagerWidget::pluginInstallRequestedSignal, &page,
            [&](const QStringList &paths) {
                handed = paths;
                QFile file(paths.value(0));
                readableWhenHanded = file.open(QIODevice::ReadOnly) && file.readAll() == package;
            });
    // Drives the modal window once it has preselected the row's plug-in; gives up after a
    // while so that a window that never gets there fails the test instead of hanging it.
    QString preselected;
    // At one tick per 20 ms the limit of 1000 is reached after about 20 seconds. Ticks are counted
    // only while the download window is the active modal one.
    int ticks = 0;
    QTimer driver;
    driver.setInterval(20);
    // The click that opens the window does not return until the window has closed. The timer keeps
    // firing in the window's own event loop, and is the means by which the test acts while the
    // click is still in progress.
    connect(&driver, &QTimer::timeout, &page, [&] {
        auto *window = qobject_cast<DownloadPluginsWindow *>(QApplication::activeModalWidget());
        if (!window)
            return;
        const QSet<int> checked = window->selection().checked();
        // The counter comes first in the condition, so it goes up on each pass and not just while
        // the window is busy. Before the limit the driver waits until the window is idle and has
        // something checked; from the limit on it goes ahead regardless.
        if (++ticks < 1000 && (window->isBusy() || checked.isEmpty()))
            return;
        // Stopped before the window is used, so that no later tick starts a second download or
        // closes the window again.
        driver.stop();
        // If the driver gave up with nothing checked, this stays empty and the comparison with
        // "alpha" after the click fails.
        if (!checked.isEmpty())
            preselected = window->selection().catalog().at(*checked.begin()).id;
        if (download && !checked.isEmpty())
            window->downloadSelectedPlugins();
        else
            window->reject();
    });
    driver.start();
    // Has to come after driver.start(): with the timer still off nothing would close the modal
    // window, and the click would not return.
    actionButton(page, 0, 4)->click();

    QCOMPARE(preselected, QStringLiteral("alpha"));
    // The page must not keep the finished window as a child, whether it was closed by a download
    // or by rejection.
    QVERIFY(page.findChildren<DownloadPluginsWindow *>().isEmpty());
    if (!download) {
        QVERIFY(handed.isEmpty());
        return;
    }
    QCOMPARE(handed.size(), 1);
    QVERIFY(readableWhenHanded);
    // The window's folder went with the window.
    QVERIFY(!QFileInfo::exists(handed.first()));
}

// Version 1.9 is installed and the catalog offers 1.10, so the expected text tells the outcome:
// "1.9 (1.10 available)" means that the catalog was used, plain "1.9" that it was ignored.
void TestPreferencesPluginsPage::catalogFromTheServer_data()
{
    QTest::addColumn<HttpStub::Response>("response");
    QTest::addColumn<QString>("version");

    const QByteArray catalog = catalogBody({ { "alpha", "1.10" } });
    QTest::newRow("catalog used") << HttpStub::body(catalog) << "1.9 (1.10 available)";
    QByteArray padded = catalog;
    // JSON allows blanks after the last bracket, so the body grows to exactly the limit and is
    // still a valid catalog. One more blank then makes size the sole reason for refusing it.
    padded.append(PluginNetworkPolicy::maxCatalogBytes - catalog.size(), ' ');
    QTest::newRow("exactly the limit is used") << HttpStub::body(padded) << "1.9 (1.10 available)";
    QTest::newRow("one byte past the limit is ignored") << HttpStub::body(padded + ' ') << "1.9";
    // Without an announced length the page cannot refuse the reply by its header and has to count
    // the bytes that arrive.
    QTest::newRow("one byte past the limit without a length is ignored")
        << HttpStub::body(padded + ' ', false) << "1.9";
    // The body is the valid catalog, so the error status alone has to keep it from being used.
    QTest::newRow("error reply ignored")
        << HttpStub::body(catalog, true, "500 Internal Server Error") << "1.9";
    // Well-formed JSON, but "plugins" is a number where the list should be.
    QTest::newRow("rejected catalog ignored") << HttpStub::body("{\"plugins\": 3}") << "1.9";
    QTest::newRow("not JSON ignored") << HttpStub::body("<html>") << "1.9";
    // The first 10 bytes arrive while the full size is announced, so the reply never completes by
    // itself and only the time-out can end it.
    QTest::newRow("stalled reply given up after the time-out")
        << HttpStub::stalled(catalog.left(10), catalog.size()) << "1.9";
}

void TestPreferencesPluginsPage::catalogFromTheServer()
{
    QFETCH(HttpStub::Response, response);
    QFETCH(QString, version);

    HttpStub stub;
    QVERIFY(stub.isListening());
    stub.serve(catalogPath().toUtf8(), response);
    // Short, so that the stalled reply ends within the test's patience; the rest finish first.
    PluginNetworkPolicy::setTransferTimeoutMsForTests(1000);
    PluginsManagerWidget page;
    page.setNetworkAccessManager(new QNetworkAccessManager, QUrl(stub.url(QStringLiteral("/"))));
    // The rows are built before the event loop gets to deliver the reply, so the marks have to
    // reach rows that already exist.
    page.setPlugins(
        { plugin(QStringLiteral("alpha"), QStringLiteral("Alpha"), QStringLiteral("1.9")) });
    page.show();
    // Seeing the request first matters: until it is made there is no reply object, and the next
    // line would pass at once.
    QTRY_COMPARE(stub.requestCount(), 1);
    QTRY_VERIFY(page.findChildren<QNetworkReply *>().isEmpty());
    QCOMPARE(page.pluginTable()->item(0, 2)->text(), version);
    // A list handed over later keeps the marks, and nothing asks the catalog again.
    page.setPlugins(
        { plugin(QStringLiteral("alpha"), QStringLiteral("Alpha"), QStringLiteral("1.9")) });
    // The list set again, a resize and a short wait give the page several occasions to ask a
    // second time; the count of 1 below shows that it takes none of them.
    page.resize(page.size() + QSize(40, 0));
    QTest::qWait(50);
    QCOMPARE(page.pluginTable()->item(0, 2)->text(), version);
    QCOMPARE(stub.requestCount(), 1);
}

void TestPreferencesPluginsPage::catalogPastTheLimitIsAbortedWhileArriving_data()
{
    QTest::addColumn<bool>("withLength");

    QTest::newRow("announced length") << true;
    QTest::newRow("no length") << false;
}

void TestPreferencesPluginsPage::catalogPastTheLimitIsAbortedWhileArriving()
{
    QFETCH(bool, withLength);

    // Far more than the limit, made only as the page reads it: the page hangs up long before
    // the end, and holds no more than the limit meanwhile.
    const qint64 total = 16 * PluginNetworkPolicy::maxCatalogBytes;
    HttpStub stub;
    QVERIFY(stub.isListening());
    stub.serve(catalogPath().toUtf8(), HttpStub::streamedBody(total, withLength));
    PluginsManagerWidget page;
    page.setNetworkAccessManager(new QNetworkAccessManager, QUrl(stub.url(QStringLiteral("/"))));
    page.setPlugins(
        { plugin(QStringLiteral("alpha"), QStringLiteral("Alpha"), QStringLiteral("1.9")) });
    // The byte count is meaningful only after the stub has stopped sending; read earlier, it would
    // be below the total in any case.
    QTRY_VERIFY(stub.streamEnded());
    QVERIFY2(stub.streamedBytes() < total, qPrintable(QString::number(stub.streamedBytes())));
    QTRY_VERIFY(page.findChildren<QNetworkReply *>().isEmpty());
    // The part that did arrive must not leave a mark on the row.
    QCOMPARE(page.pluginTable()->item(0, 2)->text(), QStringLiteral("1.9"));
    QCOMPARE(stub.requestCount(), 1);
}

void TestPreferencesPluginsPage::catalogAddressMustBeHttps_data()
{
    QTest::addColumn<QUrl>("base");
    QTest::addColumn<bool>("loopbackSeam");
    QTest::addColumn<bool>("asked");

    QTest::newRow("https") << QUrl(QStringLiteral("https://catalog.example/")) << false << true;
    // The loopback switch is on in this row, to show that it does not open plain HTTP to other
    // hosts.
    QTest::newRow("plain http elsewhere")
        << QUrl(QStringLiteral("http://catalog.example/")) << true << false;
    QTest::newRow("loopback http without the seam")
        << QUrl(QStringLiteral("http://127.0.0.1:9/")) << false << false;
    // No server is needed at this address, since the canned network answers and just the request
    // itself is counted.
    QTest::newRow("loopback http with the seam")
        << QUrl(QStringLiteral("http://127.0.0.1:9/")) << true << true;
    QTest::newRow("file") << QUrl(QStringLiteral("file:///tmp/")) << true << false;
}

void TestPreferencesPluginsPage::catalogAddressMustBeHttps()
{
    QFETCH(QUrl, base);
    QFETCH(bool, loopbackSeam);
    QFETCH(bool, asked);

    PluginNetworkPolicy::setLoopbackHttpAllowedForTests(loopbackSeam);
    PluginsManagerWidget page;
    // Answers from memory and records what it was asked for, so that neither the accepted nor the
    // refused addresses lead to real traffic.
    auto *network = new CannedCatalogNetwork(catalogBody({ { "alpha", "2.0" } }));
    page.setNetworkAccessManager(network, base);
    // A request that must not happen gives no signal to wait for, so the test allows a fixed time
    // in which it would have shown up.
    QTest::qWait(50);
    QCOMPARE(network->requests.size(), asked ? 1 : 0);
    if (!asked)
        return;
    const QNetworkRequest &request = network->requests.first();
    QCOMPARE(request.url(), pluginCatalogUrl(base));
    QCOMPARE(request.header(QNetworkRequest::UserAgentHeader).toString(),
             QStringLiteral("Zelbrix/3.0.2"));
    // Holds because cleanup() removes the short time-out that other tests set.
    QCOMPARE(request.transferTimeout(), PluginNetworkPolicy::defaultTransferTimeoutMs);
}

// The other four columns take 210 + 3 * 38 = 324 pixels, and name and description share the rest.
// At 900 that leaves 576, split into 160 and 416. At 600 it leaves 276, so a name of 300 is held
// at 160 and the description gets 116. At 400 the 76 that remain go to the name, and at 200
// nothing remains, so both are 0 and not negative.
void TestPreferencesPluginsPage::textColumnWidths_data()
{
    QTest::addColumn<int>("viewport");
    QTest::addColumn<int>("contents");
    QTest::addColumn<int>("name");
    QTest::addColumn<int>("description");

    QTest::newRow("wide viewport, short names") << 900 << 100 << 160 << 416;
    QTest::newRow("long names give way to the description") << 600 << 300 << 160 << 116;
    QTest::newRow("narrow viewport") << 400 << 100 << 76 << 0;
    // From the 876 pixels left over, a name that would need 300 gets 220 and the description takes
    // the other 656.
    QTest::newRow("long names in a wide viewport") << 1200 << 300 << 220 << 656;
    QTest::newRow("viewport narrower than the fixed columns") << 200 << 100 << 0 << 0;
}

void TestPreferencesPluginsPage::textColumnWidths()
{
    QFETCH(int, viewport);
    QFETCH(int, contents);
    QFETCH(int, name);
    QFETCH(int, description);

    // The calculation is a static function of two numbers, so it is tested without building a page
    // or depending on fonts.
    const PluginsManagerWidget::TextColumnWidths widths
        = PluginsManagerWidget::textColumnWidths(viewport, contents);
    QCOMPARE(widths.name, name);
    QCOMPARE(widths.description, description);
}

void TestPreferencesPluginsPage::laidOutTableShowsEveryRowAndFillsTheViewport()
{
    PluginsManagerWidget page;
    page.setNetworkAccessManager(nullptr);
    // 400 characters, far too long for one line at this page width, so the row has to grow.
    const QString longText = QStringLiteral("word ").repeated(80);
    page.setPlugins({ plugin(QStringLiteral("a"), QStringLiteral("A"), QStringLiteral("1")),
                      { QStringLiteral("b"), QStringLiteral("B"), longText, QString(),
                        QStringLiteral("1"), false },
                      plugin(QStringLiteral("c"), QStringLiteral("C"), QStringLiteral("1")) });
    page.resize(900, 700);
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    QTableWidget *table = page.pluginTable();
    // The layout may settle some time after the window is exposed. The measurements below are
    // valid only once the fixed width and the table height have arrived, hence the two waits.
    QTRY_COMPARE(table->columnWidth(2), 210);
    QTRY_VERIFY(table->height() == table->maximumHeight());
    // The version column and the three button columns. Together with the two text columns they
    // must fill the viewport to the pixel, with no gap and no horizontal scrolling.
    const int fixed = 210 + 3 * 38;
    QCOMPARE(table->columnWidth(0) + table->columnWidth(1) + fixed, table->viewport()->width());
    // Every row fits without scrolling, the long description wrapped onto several lines.
    const int last = table->rowCount() - 1;
    // The bottom edge of the last row, measured from the top of the viewport.
    QVERIFY(table->rowViewportPosition(last) + table->rowHeight(last)
            <= table->viewport()->height());
    // Row 1 has the long description and must be taller than row 0 by more than one line of text,
    // which a row that was merely padded would not reach.
    QVERIFY(table->rowHeight(1) > table->rowHeight(0) + QFontMetrics(table->font()).height());
    // A row is as high as the taller of its wrapped description and its button cell, plus 20. The
    // description wraps within the column width less 8, so the same deduction is needed here to
    // get the same number of lines.
    QCOMPARE(table->rowHeight(0),
             std::max(PluginsManagerWidget::wrappedTextHeight(
                          table->font(), QStringLiteral("About a"), table->columnWidth(1) - 8),
                      table->cellWidget(0, 3)->sizeHint().height())
                 + 20);
}

void TestPreferencesPluginsPage::emptyInstallRequestEmitsNothing()
{
    PluginsManagerWidget page;
    page.setNetworkAccessManager(nullptr);
    QSignalSpy installed(&page, &PluginsManagerWidget::pluginInstallRequestedSignal);
    // Nothing may be emitted for an empty list. The second call, with one path, shows that the
    // signal does work and that the count of 0 means something.
    page.requestPluginInstall({});
    QCOMPARE(installed.count(), 0);
    page.requestPluginInstall({ QStringLiteral("/p/a.zbrx-plugin") });
    QCOMPARE(installed.count(), 1);
    QCOMPARE(installed.at(0).at(0).toStringList(),
             QStringList { QStringLiteral("/p/a.zbrx-plugin") });
}

void TestPreferencesPluginsPage::installFromFileRemembersTheFolder()
{
    PluginsManagerWidget page;
    page.setNetworkAccessManager(nullptr);
    QSignalSpy installed(&page, &PluginsManagerWidget::pluginInstallRequestedSignal);
    // The two files lie in different folders, so the test can tell which one is remembered: it is
    // the folder of the first file.
    const QStringList chosen { QStringLiteral("/packages/new/b.zbrx-plugin"),
                               QStringLiteral("/elsewhere/a.zbrx-dependency") };
    // One result per click: two files, an empty list for a cancelled dialog, then one file. Three
    // dialogs are opened but just two requests follow.
    FileDialogHelper::enableTestSeam({ chosen, {}, { QStringLiteral("/other/c.zbrx-plugin") } });
    QPushButton *install = pageButton(page, QStringLiteral("Install from File..."));
    QVERIFY(install);
    install->click();
    install->click();
    install->click();
    QCOMPARE(installed.count(), 2);
    QCOMPARE(installed.at(0).at(0).toStringList(), chosen);

    const QList<FileDialogHelper::DialogRequest> dialogs = FileDialogHelper::takeTestRequests();
    QCOMPARE(dialogs.size(), 3);
    QCOMPARE(dialogs.at(0).kind, FileDialogHelper::DialogKind::OpenFileNames);
    QCOMPARE(dialogs.at(0).caption, QStringLiteral("Select Plugin Package"));
    QCOMPARE(dialogs.at(0).filter,
             QStringLiteral("Plugin Packages (*.zbrx-plugin *.zbrx-dependency);;All Files (*)"));
    // Nothing has been chosen yet at the first dialog, so it starts in the home folder.
    QCOMPARE(dialogs.at(0).directory, QDir::homePath());
    QCOMPARE(dialogs.at(1).directory, QStringLiteral("/packages/new"));
    // A cancelled dialog leaves the folder as it was.
    QCOMPARE(dialogs.at(2).directory, QStringLiteral("/packages/new"));
}

// An empty list of paths means that the page must refuse the drag altogether, from entering to
// dropping.
void TestPreferencesPluginsPage::drops_data()
{
    QTest::addColumn<QList<QUrl>>("urls");
    QTest::addColumn<QStringList>("paths");

    QTest::newRow("two local files in order")
        << QList<QUrl> { QUrl::fromLocalFile(QStringLiteral("/p/b.zbrx-plugin")),
                         QUrl::fromLocalFile(QStringLiteral("/p/a.zbrx-plugin")) }
        << QStringList { QStringLiteral("/p/b.zbrx-plugin"), QStringLiteral("/p/a.zbrx-plugin") };
    // The page does not judge by file type or ending; it passes on whatever is local, in the order
    // given.
    QTest::newRow("folder and text file are the installer's to refuse")
        << QList<QUrl> { QUrl::fromLocalFile(QStringLiteral("/tmp")),
                         QUrl::fromLocalFile(QStringLiteral("/p/notes.txt")) }
        << QStringList { QStringLiteral("/tmp"), QStringLiteral("/p/notes.txt") };
    // One local file is enough for the drag to be accepted, and the web address is left out of the
    // request.
    QTest::newRow("web address among files is skipped")
        << QList<QUrl> { QUrl(QStringLiteral("https://example.org/x.zbrx-plugin")),
                         QUrl::fromLocalFile(QStringLiteral("/p/a.zbrx-plugin")) }
        << QStringList { QStringLiteral("/p/a.zbrx-plugin") };
    QTest::newRow("web addresses alone are refused")
        << QList<QUrl> { QUrl(QStringLiteral("https://example.org/x.zbrx-plugin")),
                         QUrl(QStringLiteral("ftp://example.org/y")) }
        << QStringList();
    QTest::newRow("no addresses") << QList<QUrl>() << QStringList();
}

void TestPreferencesPluginsPage::drops()
{
    QFETCH(QList<QUrl>, urls);
    QFETCH(QStringList, paths);

    PluginsManagerWidget page;
    page.setNetworkAccessManager(nullptr);
    QSignalSpy installed(&page, &PluginsManagerWidget::pluginInstallRequestedSignal);
    QMimeData mime;
    mime.setUrls(urls);
    const bool takes = !paths.isEmpty();
    const QPoint at(5, 5);
    // Straight to the page: the application delivers moves and drops only during a real drag.
    QObject &target = page;

    QDragEnterEvent enter(at, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    // Each event starts in the opposite state of the one expected. An event that the page ignored
    // would keep the wrong state and fail, instead of matching by luck.
    enter.setAccepted(!takes);
    // The call goes through the QObject reference because event() is public there but protected in
    // QWidget. It is virtual, so the page's own handling still runs.
    target.event(&enter);
    QCOMPARE(enter.isAccepted(), takes);
    QDragMoveEvent move(at, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    move.setAccepted(!takes);
    target.event(&move);
    QCOMPARE(move.isAccepted(), takes);
    QDropEvent drop(at, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    drop.setAccepted(!takes);
    target.event(&drop);
    QCOMPARE(drop.isAccepted(), takes);

    // A single request for the whole sequence: entering and moving may accept the drag, but just
    // the drop emits the signal.
    QCOMPARE(installed.count(), takes ? 1 : 0);
    if (takes)
        QCOMPARE(installed.at(0).at(0).toStringList(), paths);
}

// The sizes are the ones for scale 1 divided by the scale, with the fraction cut off rather than
// rounded: 13 / 1.5 = 8.67 gives 8, and 11 / 1.25 = 8.8 gives 8 too.
void TestPreferencesPluginsPage::fontsFollowTheScreenScale_data()
{
    QTest::addColumn<float>("scale");
    QTest::addColumn<int>("title");
    QTest::addColumn<int>("description");
    QTest::addColumn<int>("header");

    QTest::newRow("one") << 1.0f << 13 << 11 << 10;
    QTest::newRow("one and a quarter") << 1.25f << 10 << 8 << 8;
    QTest::newRow("one and a half") << 1.5f << 8 << 7 << 6;
    QTest::newRow("two") << 2.0f << 6 << 5 << 5;
}

void TestPreferencesPluginsPage::fontsFollowTheScreenScale()
{
    QFETCH(float, scale);
    QFETCH(int, title);
    QFETCH(int, description);
    QFETCH(int, header);

    // Set before the page is built, so that the fonts chosen during its construction already
    // follow this scale.
    Utilities::setScreenScaleFactorOverride(scale);
    PluginsManagerWidget page;
    page.setNetworkAccessManager(nullptr);
    QLabel *titleLabel = nullptr;
    QLabel *descriptionLabel = nullptr;
    // The labels are told apart by what they show: the title by its English text, the description
    // by being the one that wraps.
    for (QLabel *label : page.findChildren<QLabel *>()) {
        if (label->text() == QLatin1String("Plugins"))
            titleLabel = label;
        else if (label->wordWrap())
            descriptionLabel = label;
    }
    QVERIFY(titleLabel && descriptionLabel);
    QCOMPARE(titleLabel->font().pointSize(), title);
    QCOMPARE(titleLabel->font().weight(), QFont::DemiBold);
    QCOMPARE(descriptionLabel->font().pointSize(), description);
    QCOMPARE(descriptionLabel->font().weight(), QFont::Normal);
    QCOMPARE(page.pluginTable()->horizontalHeader()->font().pointSize(), header);
}

void TestPreferencesPluginsPage::languageChangeRetranslatesRows()
{
    PluginsManagerWidget page;
    page.setNetworkAccessManager(nullptr);
    page.setPlugins(
        { plugin(QStringLiteral("a"), QStringLiteral("Alpha"), QStringLiteral("1.0")) });
    ContextTranslator translator("PluginsManagerWidget");
    translator.texts.insert(QStringLiteral("Plugins"), QStringLiteral("Erweiterungen"));
    // The placeholder moves to the front in the translation, so the name has to be filled in after
    // translating: "Alpha entfernen".
    translator.texts.insert(QStringLiteral("Uninstall %1"), QStringLiteral("%1 entfernen"));
    translator.texts.insert(QStringLiteral("Name"), QStringLiteral("Bezeichnung"));
    QCoreApplication::installTranslator(&translator);
    // Widgets learn of a new translator through events that are delivered later, so the first
    // check has to wait. The row was built before the translator came, so its tool tip shows that
    // existing rows are translated too.
    QTRY_COMPARE(actionButton(page, 0, 5)->toolTip(), QStringLiteral("Alpha entfernen"));
    QCOMPARE(page.pluginTable()->horizontalHeaderItem(0)->text(), QStringLiteral("Bezeichnung"));
    QVERIFY(!page.findChildren<QLabel *>().isEmpty());
    bool titled = false;
    for (QLabel *label : page.findChildren<QLabel *>())
        titled = titled || label->text() == QLatin1String("Erweiterungen");
    QVERIFY(titled);
    // The translator is a local object and is taken out of the application before it goes out of
    // scope.
    QCoreApplication::removeTranslator(&translator);
}

void TestPreferencesPluginsPage::fontChangeWidensTheButtons()
{
    PluginsManagerWidget page;
    page.setNetworkAccessManager(nullptr);
    // Both buttons are looked up before the font changes, and the same objects are measured
    // afterwards.
    QPushButton *install = pageButton(page, QStringLiteral("Install from File..."));
    QPushButton *download = pageButton(page, QStringLiteral("Download Plugins..."));
    QVERIFY(install && download);
    const int before = install->minimumWidth();
    QFont larger = page.font();
    larger.setPointSize(larger.pointSize() * 2);
    // The page hears of the new font within this call and its buttons inherit it, so the widths
    // are compared at once, without a wait.
    page.setFont(larger);
    // The minimum width follows the size hint under the new font, plus 18 pixels. A width worked
    // out once at construction would still belong to the smaller font.
    for (QPushButton *button : { install, download })
        QCOMPARE(button->minimumWidth(), button->sizeHint().width() + 18);
    // Guards against the case where the font did not change at all, in which the sums above would
    // still agree.
    QVERIFY(install->minimumWidth() > before);
}

// Starts the tests with a QApplication, which the page, its events and the style-dependent sizes
// need.
QTEST_MAIN(TestPreferencesPluginsPage)
#include "tst_preferences_pluginspage.moc"
