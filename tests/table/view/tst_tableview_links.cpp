/*
 * Checks which cell texts count as links and what is passed to the desktop when links are
 * followed, terms or places are searched, or addresses are mailed. A hook set before each test
 * records every URL that would be opened in one shared list, and the message box seam supplies
 * prepared answers and keeps the requests for inspection. A typical test writes and selects cells,
 * enables the seam with its answers, runs the view's action, and then compares the requests and
 * the recorded URLs. Both hooks are reset after each test.
 */
#include "celltextsfixture.h"
#include "platform/platformdesktop.h"
#include "ui/msgbox.h"

#include <QDir>
#include <QFile>
#include <QUrl>
#include <QtTest>

using namespace CellTexts;

// Recognising links in cell texts and handing links, addresses and searches to the desktop.
class TestTableViewLinks : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void recogniser_data();
    void recogniser();
    void existingFileAsks();
    void relativeTextsResolveBesideTheTable();
    void followOpensDirectSchemesAndAsksOthers();
    void skippedLinkCountsAsFound();
    void noLinksSaysSo();
    void manyLinksAskOnce_data();
    void manyLinksAskOnce();
    void searchPrefix_data();
    void searchPrefix();
    void encodeQueryValue();
    void webSearchPerCellMapSearchPerRow();
    void storedDomainOfAnotherSchemeOpensNothing_data();
    void storedDomainOfAnotherSchemeOpensNothing();
    void emailJoinsAddresses();
    void injectedAddressesAreRefused_data();
    void injectedAddressesAreRefused();

private:
    // Arguments of the OpenUrl calls in the order they were made; tests with several steps clear
    // it in between.
    QStringList opened;
};

// Qt Test runs this before every test function and every data row, so each starts with an empty
// list. The hook answers true to all operations, but records just those that open a URL.
void TestTableViewLinks::init()
{
    opened.clear();
    PlatformDesktop::setTestHook([this](const PlatformDesktop::Call &call) {
        if (call.operation == PlatformDesktop::Operation::OpenUrl)
            opened.append(call.argument);
        return true;
    });
}

// Runs after a failed test as well, so neither the hook, which captures this object, nor prepared
// answers reach the next test.
void TestTableViewLinks::cleanup()
{
    PlatformDesktop::setTestHook({});
    MsgBox::disableTestSeam();
}

void TestTableViewLinks::recogniser_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("url");

    QTest::newRow("domain with a path") << "example.com/a/b"
                                        << "http://example.com/a/b";
    QTest::newRow("leading slashes") << "//example.com/a"
                                     << "http://example.com/a";
    QTest::newRow("localhost with port and path") << "localhost:8080/x"
                                                  << "http://localhost:8080/x";
    QTest::newRow("IPv4 address") << "1.2.3.4"
                                  << "http://1.2.3.4";
    // Looks like an IPv4 address, but 256 does not fit in one part, and it must not pass as a host
    // name instead.
    QTest::newRow("number above 255") << "256.1.1.1"
                                      << "";
    QTest::newRow("a space") << "example.com/a b"
                             << "";
    QTest::newRow("ftp") << "ftp://files.example.org/f"
                         << "ftp://files.example.org/f";
    QTest::newRow("mailto") << "mailto:a@b.com"
                            << "mailto:a@b.com";
    QTest::newRow("https trimmed") << "  https://x.org  "
                                   << "https://x.org";
    // The drive letter and colon could be read as a URL scheme; as no such file exists, the text
    // is no link.
    QTest::newRow("missing drive path") << "C:\\nowhere\\x.csv"
                                        << "";
    QTest::newRow("plain word") << "hello"
                                << "";
    QTest::newRow("empty") << ""
                           << "";
}

void TestTableViewLinks::recogniser()
{
    QFETCH(QString, text);
    QFETCH(QString, url);
    ViewFixture f(2, 2);
    QUrl link;
    QCOMPARE(f.view.linkUrlFromText(text, link), !url.isEmpty());
    // The URL is compared only for accepted texts; for rejected ones the return value is all that
    // counts.
    if (!url.isEmpty())
        QCOMPARE(link.toString(), url);
}

// The path of an existing file is recognised as a link, but its "file" scheme needs a confirmation
// before it is opened.
void TestTableViewLinks::existingFileAsks()
{
    ViewFixture f(2, 2);
    const QString notes = writeFileIn(f.dir, QStringLiteral("notes.txt"), "x");
    put(f, 0, 0, { notes });
    selectBlock(f, 0, 0, 0, 0);
    MsgBox::enableTestSeam({ QMessageBox::Open });
    f.view.followSelectedHyperlinks();
    const QList<MsgBox::Request> asked = MsgBox::takeTestRequests();
    QCOMPARE(asked.size(), 1);
    QVERIFY(asked.front().text.startsWith(QStringLiteral("Open link with the \"file\" scheme?")));
    // The recorded argument is the encoded form of the URL, so the expected one is encoded in the
    // same way.
    QCOMPARE(opened, QStringList { QUrl::fromLocalFile(notes).toString(QUrl::FullyEncoded) });
}

// Relative names are looked up in the folder of the table's file and not in the current folder of
// the process. Each folder gets a file that the other lacks, so a hit shows which folder was
// searched.
void TestTableViewLinks::relativeTextsResolveBesideTheTable()
{
    ViewFixture f(2, 2);
    writeFileIn(f.dir, QStringLiteral("beside.txt"), "x");
    QTemporaryDir elsewhere;
    // Without a dot, so that the name cannot read as a host either.
    writeFileIn(elsewhere, QStringLiteral("cwdnotes"), "x");
    const QString previous = QDir::currentPath();
    QDir::setCurrent(elsewhere.path());
    QUrl link;
    const bool beside = f.view.linkUrlFromText(QStringLiteral("beside.txt"), link);
    // Copied because the next calls are given the same variable.
    const QUrl besideLink = link;
    const bool inCurrentFolder = f.view.linkUrlFromText(QStringLiteral("cwdnotes"), link);
    // A table without a file has no folder to resolve against.
    f.model->setFilePath(QString());
    const bool withoutFile = f.view.linkUrlFromText(QStringLiteral("cwdnotes"), link);
    // The current folder is restored before the first check: a failing QVERIFY returns at once and
    // would leave later tests in a temporary folder that has been deleted.
    QDir::setCurrent(previous);
    QVERIFY(beside);
    QCOMPARE(besideLink, QUrl::fromLocalFile(f.dir.filePath(QStringLiteral("beside.txt"))));
    QVERIFY(!inCurrentFolder);
    QVERIFY(!withoutFile);
}

// The mailto and https links open without a question, and only the ftp link asks, with Cancel as
// the default button. After the answer Open, the three links are opened in the order of their
// cells.
void TestTableViewLinks::followOpensDirectSchemesAndAsksOthers()
{
    ViewFixture f(2, 3);
    put(f, 0, 0, { "mailto:a@b.com", "ftp://x.org/f", "https://y.org" });
    selectBlock(f, 0, 0, 0, 2);
    MsgBox::enableTestSeam({ QMessageBox::Open });
    f.view.followSelectedHyperlinks();
    const QList<MsgBox::Request> asked = MsgBox::takeTestRequests();
    QCOMPARE(asked.size(), 1);
    QVERIFY(asked.front().text.startsWith(QStringLiteral("Open link with the \"ftp\" scheme?")));
    QCOMPARE(asked.front().defaultButton, QMessageBox::Cancel);
    QCOMPARE(opened, QStringList({ "mailto:a@b.com", "ftp://x.org/f", "https://y.org" }));
}

// Declining the question opens nothing, yet the link was still found. The single request proves
// that no message about missing links follows.
void TestTableViewLinks::skippedLinkCountsAsFound()
{
    ViewFixture f(2, 2);
    put(f, 0, 0, { "ftp://x.org/f" });
    selectBlock(f, 0, 0, 0, 0);
    MsgBox::enableTestSeam({ QMessageBox::Cancel });
    f.view.followSelectedHyperlinks();
    QCOMPARE(MsgBox::takeTestRequests().size(), 1);
    QVERIFY(opened.isEmpty());
}

// The default texts of the fixture, such as "r0c0", are not links, so the whole block yields just
// the message.
void TestTableViewLinks::noLinksSaysSo()
{
    ViewFixture f(2, 2);
    selectBlock(f, 0, 0, 1, 1);
    MsgBox::enableTestSeam({ QMessageBox::Ok });
    f.view.followSelectedHyperlinks();
    const QList<MsgBox::Request> asked = MsgBox::takeTestRequests();
    QCOMPARE(asked.size(), 1);
    QCOMPARE(asked.front().text, QStringLiteral("No valid links found."));
}

void TestTableViewLinks::manyLinksAskOnce_data()
{
    QTest::addColumn<int>("answer");
    QTest::addColumn<int>("openedCount");
    QTest::newRow("yes opens all") << int(QMessageBox::Yes) << 11;
    QTest::newRow("no opens none") << int(QMessageBox::No) << 0;
}

// Eleven links raise one question for the whole set instead of opening straight away. The expected
// URLs are the first openedCount links, which means all eleven after Yes and none after No.
void TestTableViewLinks::manyLinksAskOnce()
{
    QFETCH(int, answer);
    QFETCH(int, openedCount);
    ViewFixture f(12, 1);
    QStringList links;
    for (int i = 0; i < 11; ++i)
        links.append(QStringLiteral("https://x.org/%1").arg(i));
    put(f, 0, 0, links, true);
    selectBlock(f, 0, 0, 10, 0);
    MsgBox::enableTestSeam({ QMessageBox::StandardButton(answer) });
    f.view.followSelectedHyperlinks();
    const QList<MsgBox::Request> asked = MsgBox::takeTestRequests();
    QCOMPARE(asked.size(), 1);
    QCOMPARE(asked.front().text, QStringLiteral("Open 11 links?"));
    QCOMPARE(opened, links.mid(0, openedCount));
}

// A plain word is trimmed, put in lower case and completed to a ".com" domain. A setting with its
// own query is kept as the prefix, and other domains get a default search or map path. Some
// services have paths of their own, so their rows fix the exact form.
void TestTableViewLinks::searchPrefix_data()
{
    QTest::addColumn<QString>("setting");
    QTest::addColumn<bool>("map");
    QTest::addColumn<QString>("prefix");

    QTest::newRow("plain word") << "MySearch " << false << "https://www.mysearch.com/search?q=";
    QTest::newRow("plain word map") << "mysearch" << true << "https://www.mysearch.com/maps?q=";
    QTest::newRow("own query") << "find.example/s?term=" << false
                               << "https://www.find.example/s?term=";
    QTest::newRow("own query with www")
        << "www.find.example?t=" << false << "https://www.find.example?t=";
    QTest::newRow("other domain") << "search.example.net" << false
                                  << "https://www.search.example.net/search?q=";
    QTest::newRow("privacy service")
        << "duckduckgo.com" << false << "https://www.duckduckgo.com/?q=";
    QTest::newRow("privacy service map")
        << "duckduckgo.com" << true << "https://www.duckduckgo.com/?ia=maps&iaxm=maps&q=";
    QTest::newRow("general service, name word only")
        << "bing" << false << "https://www.bing.com/search?q=";
    QTest::newRow("general service map") << "bing.com/" << true << "https://www.bing.com/maps?q=";
    // This service takes the place as part of the path, so the prefix ends in a slash and not in a
    // query parameter.
    QTest::newRow("second general service map")
        << "google.de" << true << "https://www.google.de/maps/place/";
    QTest::newRow("portal") << "yahoo.com" << false << "https://www.yahoo.com/search;?p=";
    QTest::newRow("portal is no map service")
        << "yahoo.com" << true << "https://www.yahoo.com/maps?q=";
}

void TestTableViewLinks::searchPrefix()
{
    QFETCH(QString, setting);
    QFETCH(bool, map);
    QFETCH(QString, prefix);
    QCOMPARE(TableView::searchPrefix(setting, map), prefix);
}

// A space becomes "+", so a real plus sign has to be written as "%2B" or it would be read back as
// a space. An ampersand would end the value and is encoded too, and "ü" becomes its two UTF-8
// bytes, C3 and BC.
void TestTableViewLinks::encodeQueryValue()
{
    QCOMPARE(TableView::encodeQueryValue(QStringLiteral("a b+c")), QStringLiteral("a+b%2Bc"));
    QCOMPARE(TableView::encodeQueryValue(QStringLiteral("Zürich & co")),
             QStringLiteral("Z%C3%BCrich+%26+co"));
}

// A web search opens one page for each selected cell. A map search first joins the cells of a row
// with spaces, since an address may be spread over columns: three cells in one row open one page,
// and three rows of one cell open three.
void TestTableViewLinks::webSearchPerCellMapSearchPerRow()
{
    ViewFixture f(3, 3);
    f.view.searchEngineSetting = QStringLiteral("mysearch");
    f.view.onlineMapSetting = QStringLiteral("mysearch");
    selectBlock(f, 0, 0, 0, 2);
    f.view.searchForSelectedTerms();
    QCOMPARE(opened.size(), 3);
    QCOMPARE(opened.front(), QStringLiteral("https://www.mysearch.com/search?q=r0c0"));
    opened.clear();
    f.view.searchSelectedPlacesInMap();
    QCOMPARE(opened, QStringList { "https://www.mysearch.com/maps?q=r0c0+r0c1+r0c2" });
    opened.clear();
    selectBlock(f, 0, 0, 2, 0);
    f.view.searchSelectedPlacesInMap();
    QCOMPARE(opened.size(), 3);
}

// Only http and https may be opened from a stored search or map setting. The last column gives the
// number of URLs expected for one selected cell.
void TestTableViewLinks::storedDomainOfAnotherSchemeOpensNothing_data()
{
    QTest::addColumn<QString>("setting");
    QTest::addColumn<bool>("map");
    QTest::addColumn<int>("opens");

    QTest::newRow("file search") << "file:///usr/bin/x" << false << 0;
    QTest::newRow("file map with a query") << "file:///tmp/a?q=" << true << 0;
    QTest::newRow("script scheme") << "javascript:alert(1)?q=" << false << 0;
    QTest::newRow("custom handler") << "zelbrix-handler://run?q=" << true << 0;
    QTest::newRow("ftp") << "ftp://files.example.org/?q=" << false << 0;
    // Comparing only the first letters with "http" would let this one through, so the whole scheme
    // has to match.
    QTest::newRow("a scheme that starts like the web's") << "httpfile:///tmp/x?q=" << false << 0;
    QTest::newRow("http without a host part") << "http:x?q=" << false << 0;
    QTest::newRow("https with a query") << "https://search.example.org/find?q=" << false << 1;
    // The colon before a port must not be taken for the end of a scheme.
    QTest::newRow("host with a port") << "search.example.org:8080/s?q=" << false << 1;
    QTest::newRow("plain domain map") << "maps.example.org" << true << 1;
}

void TestTableViewLinks::storedDomainOfAnotherSchemeOpensNothing()
{
    QFETCH(QString, setting);
    QFETCH(bool, map);
    QFETCH(int, opens);
    ViewFixture f(2, 2);
    // Both settings get the same value, and the map column then picks the action that reads it.
    f.view.searchEngineSetting = setting;
    f.view.onlineMapSetting = setting;
    selectBlock(f, 0, 0, 0, 0);
    if (map)
        f.view.searchSelectedPlacesInMap();
    else
        f.view.searchForSelectedTerms();
    QCOMPARE(opened.size(), opens);
    // Has something to check only in the rows that expect a URL.
    for (const QString &address : std::as_const(opened))
        QVERIFY2(address.startsWith(QLatin1String("http")), qPrintable(address));
}

// Valid addresses are collected into one mailto URL, separated by commas, and the cell without an
// address is left out.
void TestTableViewLinks::emailJoinsAddresses()
{
    ViewFixture f(2, 3);
    put(f, 0, 0, { "a@b.com", "no address", "c.d@e.org" });
    selectBlock(f, 0, 0, 0, 2);
    f.view.emailSelectedAddresses();
    QCOMPARE(opened, QStringList { "mailto:a@b.com,c.d@e.org" });
}

// In a mailto URL, "?" starts additional fields, "&" separates them and a comma adds a recipient.
// A cell holding such a character would therefore set more than one address.
void TestTableViewLinks::injectedAddressesAreRefused_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("query") << "a@b.c?cc=x@y.z&body=hi";
    QTest::newRow("ampersand") << "a@b.c&subject=x";
    QTest::newRow("comma") << "a@b.c,x@y.z";
    QTest::newRow("space") << "a @b.c";
    QTest::newRow("line feed") << "a@b.c\nBcc: x@y.z";
}

// The text is checked twice, directly by the static test and then through the view. As the only
// selected cell is refused, no address is left, so the message appears and nothing is opened.
void TestTableViewLinks::injectedAddressesAreRefused()
{
    QFETCH(QString, text);
    QVERIFY(!TableView::isSafeEmailAddress(text));
    ViewFixture f(2, 2);
    put(f, 0, 0, { text });
    selectBlock(f, 0, 0, 0, 0);
    MsgBox::enableTestSeam({ QMessageBox::Ok });
    f.view.emailSelectedAddresses();
    QVERIFY(opened.isEmpty());
    const QList<MsgBox::Request> asked = MsgBox::takeTestRequests();
    QCOMPARE(asked.size(), 1);
    QCOMPARE(asked.front().text, QStringLiteral("No valid email addresses found."));
}

QTEST_MAIN(TestTableViewLinks)
#include "tst_tableview_links.moc"
