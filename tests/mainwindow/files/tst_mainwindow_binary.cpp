/*
 * Checks what a main window does with a path before a table exists for it: whether the bytes count
 * as binary, whether the path is a regular file, and whether its contents should go to the import
 * window instead. Sample files are written to one shared temporary folder and opened through
 * MainWindow, while a test seam in MsgBox answers the questions and records them. The seam has to
 * be armed before the call that may ask, and it is disarmed after each row. The results are then
 * read back from the recorded requests, the open tables and the import window.
 */
#include "io/importwindow.h"
#include "mainwindow/mainwindow.h"
#include "panes/paneview.h"
#include "settings/settingtype.h"
#include "support/specialfiles.h"
#include "support/testfiles.h"
#include "table/model/tablemodel.h"
#include "table/view/tableview.h"
#include "ui/msgbox.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

// Screening files before they open: binary signatures and contents, the warning, and the
// offer to import JSON, XML and workbooks.
class TestMainWindowBinary : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Qt Test runs this once before the tests and runs none of them if it fails, so no test has to
    // check the folder again.
    void initTestCase() { QVERIFY(dir.isValid()); }
    // Runs after each data row, also after one that failed half-way, so answers left over from one
    // row cannot reach a box of the next.
    void cleanup() { MsgBox::disableTestSeam(); }
    void sniff_data();
    void sniff();
    void neverSniffed_data();
    void neverSniffed();
    void specialFilesAreRefused_data();
    void specialFilesAreRefused();
    void zipNamedCsvStaysClosed_data();
    void zipNamedCsvStaysClosed();
    void importOffer_data();
    void importOffer();
    void importWindowIsCentred();
    void knownParametersAskPerFile_data();
    void knownParametersAskPerFile();

private:
    // Returns the path of the written file, ready to hand to the window. Rows of one test pass the
    // same name again and so share a path.
    QString writeFile(const QString &name, const QByteArray &bytes);

    // Lives as long as the test object and removes its files when destroyed, so files of earlier
    // tests are still there while later ones run.
    QTemporaryDir dir;
};

QString TestMainWindowBinary::writeFile(const QString &name, const QByteArray &bytes)
{
    return writeFileIn(dir, name, bytes);
}

namespace {

// Turns Latin-1 text into UTF-16LE by putting a zero byte after each character: "a," becomes 61 00
// 2C 00. No byte order mark is added; a row that wants one puts it in front.
QByteArray wide(const QByteArray &text)
{
    QByteArray bytes;
    for (char c : text)
        bytes.append(c).append('\0');
    return bytes;
}

} // namespace

void TestMainWindowBinary::sniff_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("binary");
    const QByteArray tail("rest of the file,1,2\n");
    // The length is given wherever a signature could hold a zero or control byte, as the
    // constructor without a length stops at the first zero.
    QTest::newRow("png") << QByteArray("\x89PNG\r\n\x1A\n", 8) + tail << true;
    QTest::newRow("jpeg") << QByteArray("\xFF\xD8\xFF") + tail << true;
    QTest::newRow("gif87a") << QByteArray("GIF87a") + tail << true;
    QTest::newRow("gif89a") << QByteArray("GIF89a") + tail << true;
    QTest::newRow("pdf") << QByteArray("%PDF-1.7\n") + tail << true;
    QTest::newRow("zip entry") << QByteArray("PK\x03\x04", 4) + tail << true;
    QTest::newRow("empty zip") << QByteArray("PK\x05\x06", 4) + tail << true;
    QTest::newRow("ole") << QByteArray("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", 8) + tail << true;
    // The literal is split because E is a hexadecimal digit: written as one, the escape would run
    // on into the letters.
    QTest::newRow("elf") << QByteArray("\x7F" "ELF", 4) + tail << true;
    // 15 characters and the zero written in the literal make 16 bytes. The next row has the same
    // 15 characters with a comma in the sixteenth place and counts as text, so the zero is part of
    // the signature.
    QTest::newRow("sqlite") << QByteArray("SQLite format 3\0", 16) + tail << true;
    QTest::newRow("sqlite text without its zero") << QByteArray("SQLite format 3,a\n") << false;
    QTest::newRow("7z") << QByteArray("7z\xBC\xAF\x27\x1C", 6) + tail << true;
    QTest::newRow("rar") << QByteArray("Rar!\x1A\x07", 6) + tail << true;
    QTest::newRow("one nul") << QByteArray(1, '\0') << true;
    // Empty input has no signature and no control characters, and counts as text.
    QTest::newRow("empty") << QByteArray() << false;
    QTest::newRow("csv") << QByteArray("a,b\r\n1,2\r\n") << false;
    QTest::newRow("utf-16le with mark") << QByteArray("\xFF\xFE").append(wide("a,b\n1,2\n"))
                                        << false;
    // Eight characters give 16 bytes, eight of them zero. A lone zero byte makes a file binary, so
    // UTF-16 has to be recognised before zeros are counted against the text, even with no mark to
    // announce it.
    QTest::newRow("utf-16le without mark") << wide("a,b\n1,2\n") << false;
    // The mark promises UTF-8, where the byte FF cannot occur, so the contents contradict it. The
    // Latin-1 row below also holds bytes that are not valid UTF-8, but without a mark it stays
    // text.
    QTest::newRow("utf-8 with mark, invalid after") << QByteArray("\xEF\xBB\xBF" "a,\xFF\n")
                                                    << true;
    QTest::newRow("latin-1 text") << QByteArray("caf\xE9,na\xEFve\n") << false;
    // One counted control in 20 characters reaches the 5 % ratio; in 21 it does not.
    QTest::newRow("vertical tab in 20") << QByteArray("\x0B").append(QByteArray(19, 'x')) << true;
    QTest::newRow("vertical tab in 21") << QByteArray("\x0B").append(QByteArray(20, 'x'))
                                        << false;
    // Three controls in eight characters are 37.5 %, far above the 5 % ratio, and the result is
    // still text: form feed, escape and backspace are left out of the count.
    QTest::newRow("form feed and escape do not count")
        << QByteArray("\x0C\x1B\x08xxxxx") << false;
    // The length 12 covers the zero in the middle and the line end. One zero between readable
    // characters is enough, whatever the ratio.
    QTest::newRow("nul among text") << QByteArray("abc\0def,ghi\n", 12) << true;
}

void TestMainWindowBinary::sniff()
{
    QFETCH(QByteArray, bytes);
    QFETCH(bool, binary);
    QCOMPARE(MainWindow::sniffFileSignature(bytes), binary);
}

void TestMainWindowBinary::neverSniffed_data()
{
    QTest::addColumn<QString>("name");
    // The upper-case entry shows that the suffix is compared without regard to case.
    for (const char *name : { "a.gz", "a.GZ", "a.xlsx", "a.xlsm", "a.xltx", "a.xltm", "a.xls",
                              "a.xlsb", "a.zbrx-plugin" })
        QTest::newRow(name) << QString::fromLatin1(name);
}

void TestMainWindowBinary::neverSniffed()
{
    QFETCH(QString, name);
    // These bytes start with a zip signature, which the sniffing itself calls binary. A positive
    // answer below therefore comes from the name alone.
    const QString path = writeFile(name, QByteArray("PK\x03\x04", 4) + QByteArray(64, '\x01'));
    // The script is empty because no box is expected; one that came up all the same would be among
    // the recorded requests.
    MsgBox::enableTestSeam({});
    MainWindow window;
    QVERIFY(window.confirmOpenBinaryFile(path));
    QVERIFY(MsgBox::takeTestRequests().isEmpty());
}

void TestMainWindowBinary::specialFilesAreRefused_data()
{
    QTest::addColumn<QString>("name");
    // The kind of node travels through the table as an int and is cast back to SpecialFile in the
    // test.
    QTest::addColumn<int>("node");
    QTest::newRow("fifo") << QStringLiteral("fifo.csv") << int(SpecialFile::Fifo);
    // Names that are never sniffed are still looked at for their kind.
    QTest::newRow("fifo named as gzip") << QStringLiteral("fifo.csv.gz") << int(SpecialFile::Fifo);
    QTest::newRow("fifo named as a workbook")
        << QStringLiteral("fifo.xlsx") << int(SpecialFile::Fifo);
    // A link is judged by what it leads to, so it is refused like the node itself.
    QTest::newRow("link to a fifo") << QStringLiteral("link.csv") << int(SpecialFile::LinkToFifo);
    QTest::newRow("link to a device")
        << QStringLiteral("zero.csv") << int(SpecialFile::LinkToDevice);
    QTest::newRow("socket") << QStringLiteral("socket.csv") << int(SpecialFile::Socket);
}

// A FIFO handed to the window once froze it (and whatever its other tabs held): the open
// waited for a writer on the GUI thread. Now each such path is refused with one message.
void TestMainWindowBinary::specialFilesAreRefused()
{
    QFETCH(QString, name);
    QFETCH(int, node);
    const QString path = dir.filePath(name);
    // Passed to the helper by reference and owned here, so a server stored in it lives until the
    // test returns.
    std::unique_ptr<QLocalServer> server;
    QVERIFY(makeSpecialFile(SpecialFile(node), path, server));
    // Set up before the open, so that it covers the whole call.
    const FifoWatch watch(path);
    MsgBox::enableTestSeam({});
    MainWindow window;

    QVERIFY(!window.openFiles({ path }));
    QVERIFY(!watch.released());
    const QList<MsgBox::Request> requests = MsgBox::takeTestRequests();
    // One path gives one message: the refusal must not be followed by a second box, such as the
    // binary warning.
    QCOMPARE(requests.size(), 1);
    QVERIFY2(requests.at(0).text.contains(QStringLiteral("is not a regular file.")),
             qPrintable(requests.at(0).text));
    QVERIFY(!window.findTableViewByFilePath(path));
}

void TestMainWindowBinary::zipNamedCsvStaysClosed_data()
{
    QTest::addColumn<QString>("answer");
    QTest::addColumn<bool>("opened");
    // An empty answer names no button and stands for leaving the box with Escape, which has to
    // keep the file closed.
    QTest::newRow("escape") << QString() << false;
    QTest::newRow("open anyway") << QStringLiteral("Open Anyway") << true;
}

void TestMainWindowBinary::zipNamedCsvStaysClosed()
{
    QFETCH(QString, answer);
    QFETCH(bool, opened);
    // The csv suffix is not one of those exempt from sniffing, so the zip signature in the
    // contents leads to the warning.
    const QString path = writeFile(QStringLiteral("archive.csv"),
                                   QByteArray("PK\x03\x04", 4) + QByteArray(64, 'x'));
    QString defaultText;
    QString informative;
    // The script picks a button by its text, with NoButton in the place of a standard one. The
    // callback gets the box while it is up and copies what is checked later, so nothing depends on
    // the box outliving the open.
    MsgBox::enableScriptedAnswers({ { QMessageBox::NoButton, answer } }, [&](MsgBox &box) {
        defaultText = box.defaultButton() ? box.defaultButton()->text() : QString();
        informative = box.informativeText();
    });
    MainWindow window;
    QCOMPARE(window.openFiles({ path }), opened);
    // With Cancel as the default button, pressing Enter without reading keeps the file closed.
    QCOMPARE(defaultText, QStringLiteral("&Cancel"));
    // The message box sets informative texts as one 14 pixel paragraph.
    QVERIFY(informative.startsWith(QStringLiteral("<p style=\"font-size: 14px;\">") + path
                                   + QStringLiteral("<br><br>Opening it as CSV")));
    QCOMPARE(bool(window.findTableViewByFilePath(path)), opened);
}

void TestMainWindowBinary::importOffer_data()
{
    QTest::addColumn<QString>("answer");
    QTest::addColumn<int>("opened");
    QTest::addColumn<int>("imported");
    // Three files are opened. Declining the import makes a table of each, 3 and 0; accepting
    // leaves the CSV as the one table and sends the other two to import tabs, 1 and 2.
    QTest::newRow("don't import") << QStringLiteral("Don't Import") << 3 << 0;
    QTest::newRow("import") << QStringLiteral("Import") << 1 << 2;
}

void TestMainWindowBinary::importOffer()
{
    QFETCH(QString, answer);
    QFETCH(int, opened);
    QFETCH(int, imported);
    const QString json = writeFile(QStringLiteral("data.json"), "[{\"a\":1}]\n");
    // The name says text and the contents are XML, so the offer has to come from looking inside
    // the file.
    const QString xml = writeFile(QStringLiteral("rows.txt"), "<rows><r a=\"1\"/></rows>\n");
    const QString csv = writeFile(QStringLiteral("plain.csv"), "a,b\n1,2\n");
    Settings settings;
    // Set before the window is built from these settings. The object is declared ahead of the
    // window and so outlives it.
    settings.setValue(DETECT_IMPORTED_FILE_TYPE_SETTING, true);
    QString text;
    QString informative;
    // One scripted answer serves both importable files, as they are gathered into a single
    // question.
    MsgBox::enableScriptedAnswers({ { QMessageBox::NoButton, answer } }, [&](MsgBox &box) {
        text = box.text();
        informative = box.informativeText();
    });
    MainWindow window(settings, CommandTable(), ExtensionDataVec(), MainWindowConfig());
    // The CSV stands between the two others, so the list in the message shows that it is skipped
    // and that the order of the rest is kept.
    QVERIFY(window.openFiles({ json, csv, xml }));
    QCOMPARE(MsgBox::takeTestRequests().size(), 1);
    QCOMPARE(text, QStringLiteral("The following files are importable.\n"
                                  "Would you like to import them?"));
    QCOMPARE(informative,
             QStringLiteral("<p style=\"font-size: 14px;\">") + json
                 + QStringLiteral(" (JSON)<br>") + xml + QStringLiteral(" (XML)</p>"));
    QCOMPARE(window.activePaneView()->tableViewCount(), opened);
    ImportWindow *import = window.currentImportWindow();
    // No import window at all counts as no tabs, which is what declining leaves.
    QCOMPARE(import ? import->tabCount() : 0, imported);
}

void TestMainWindowBinary::importWindowIsCentred()
{
    const QString json = writeFile(QStringLiteral("one.json"), "{\"a\":1}\n");
    MainWindow window;
    window.resize(1250, 900);
    window.move(40, 30);
    window.addFileToImportWindow(json);
    // Adding the same file again must not make a second tab; the count of 1 below depends on it.
    window.addFileToImportWindow(json);
    ImportWindow *import = window.currentImportWindow();
    QVERIFY(import);
    QCOMPARE(import->size(), QSize(850, 600));
    const QPoint origin = window.mapToGlobal(QPoint(0, 0));
    // Centring 850 by 600 in 1250 by 900 leaves (1250 - 850) / 2 = 200 and (900 - 600) / 2 = 150.
    // The origin is read back from the window instead of being taken as 40, 30.
    QCOMPARE(import->pos(), QPoint(origin.x() + 200, origin.y() + 150));
    QCOMPARE(import->tabCount(), 1);
    QCOMPARE(import->tabSource(0).source, json);
    // Window modality blocks the window it belongs to and leaves other main windows of the
    // application usable.
    QCOMPARE(import->windowModality(), Qt::WindowModal);
}

void TestMainWindowBinary::knownParametersAskPerFile_data()
{
    QTest::addColumn<QString>("answer");
    QTest::addColumn<bool>("opened");
    QTest::addColumn<bool>("imported");
    // At most one of the two results holds in a row, and cancelling gives neither a table nor an
    // import.
    QTest::newRow("import") << QStringLiteral("Import") << false << true;
    QTest::newRow("don't import") << QStringLiteral("Don't Import") << true << false;
    QTest::newRow("cancel") << QStringLiteral("Cancel") << false << false;
}

// Files with known parameters (the import window's own output) are asked about one by one.
void TestMainWindowBinary::knownParametersAskPerFile()
{
    QFETCH(QString, answer);
    QFETCH(bool, opened);
    QFETCH(bool, imported);
    const QString json = writeFile(QStringLiteral("known.json"), "{\"a\":1}\n");
    Settings settings;
    settings.setValue(DETECT_IMPORTED_FILE_TYPE_SETTING, true);
    QString text;
    MsgBox::enableScriptedAnswers({ { QMessageBox::NoButton, answer } },
                                  [&](MsgBox &box) { text = box.text(); });
    MainWindow window(settings, CommandTable(), ExtensionDataVec(), MainWindowConfig());
    // Passing parameters along is what turns the collected offer into a question about this one
    // file, with a wording of its own.
    ExtensionData parameters;
    parameters.extension = QStringLiteral("csv");
    parameters.delimiter = QStringLiteral(",");
    parameters.saveDelimiter = QStringLiteral(",");
    // The result tells whether a table was opened: importing the sole file gives false, whereas
    // the collected offer above gives true because its CSV still opens.
    QCOMPARE(window.openFiles({ json }, parameters), opened);
    QCOMPARE(text, QStringLiteral("This appears to be a JSON file.\nWould you like to import it?"));
    QCOMPARE(bool(window.findTableViewByFilePath(json)), opened);
    QCOMPARE(bool(window.currentImportWindow()), imported);
}

// Generates main(), which creates the application object before the test object, as widgets need.
// The class is declared in a source file, so its generated meta-object code has to be included
// after it.
QTEST_MAIN(TestMainWindowBinary)
#include "tst_mainwindow_binary.moc"
