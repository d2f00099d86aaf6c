/*
 * Checks the focus hand-over and macro hooks on a window whose tables live in panes, and how a
 * plain UTF-16 or UTF-32 choice is narrowed to a byte order. The byte-order tests write small
 * files into a temporary directory and pass their paths to resolveUnicodeByteOrder(), which looks
 * for a mark first and otherwise guesses from the bytes. The last test follows the same choice
 * through openFiles() to the cells of the table. The macro recorder is shared by the whole
 * process, so cleanup() stops it after every test.
 */
#include "mainwindow/mainwindow.h"
#include "panes/paneview.h"
#include "scripting/macrorecorder/macrorecorder.h"
#include "table/model/tablemodel.h"
#include "table/view/tableview.h"

#include <QAction>
#include <QLineEdit>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QVBoxLayout>
#include <QtTest>

// What the least main window does for its tables: the focus hand-over and the macro hooks.
class TestMainWindow : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void cleanup() { MacroRecorder::instance().stopRecording(); }
    void activeTableGetsTheFocus();
    void hooksWithoutTrigger();
    void triggeringActionIsRecordedOnce();
    void unicodeByteOrder_data();
    void unicodeByteOrder();
    void givenUtf16ReadsABigEndianFileWithoutMark();

private:
    QString writeFile(const QString &name, const QByteArray &bytes);

    // Lives as long as the test object, so the rows of a data-driven test write to the same file
    // name and replace its content.
    QTemporaryDir dir;
};

namespace {

// Lets a test choose the object that counts as the sender of the current command, without a real
// click.
class TriggeredWindow : public MainWindow
{
public:
    QObject *trigger = nullptr;

protected:
    QObject *commandTrigger() const override { return trigger; }
};

} // namespace

void TestMainWindow::activeTableGetsTheFocus()
{
    MainWindow window;
    // The window is on the stack, so closing it must not delete it.
    window.setAttribute(Qt::WA_DeleteOnClose, false);
    auto *other = new QLineEdit;
    window.statusBar()->addWidget(other);
    // Only a table a pane holds can become the active one.
    TableView *table = window.createTableView(window.windowSettings());
    window.activePaneView()->addTableView(table);
    window.show();
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    other->setFocus();
    QTRY_VERIFY(other->hasFocus());
    window.setActiveTable(table);
    QTRY_VERIFY(table->hasFocus());
    QVERIFY(!table->hasFocusPermit());
}

void TestMainWindow::hooksWithoutTrigger()
{
    MainWindow window;
    QVERIFY(!window.senderCommandRecorded());
    QVERIFY(!window.recordTriggeredCommand());
}

void TestMainWindow::triggeringActionIsRecordedOnce()
{
    TriggeredWindow window;
    QAction action(QStringLiteral("Clear Cell Contents"));
    window.trigger = &action;
    MacroRecorder::instance().startRecording();
    QVERIFY(!window.senderCommandRecorded());
    QVERIFY(window.recordTriggeredCommand());
    QVERIFY(window.senderCommandRecorded());
    QVERIFY(window.recordTriggeredCommand());
    // The label becomes a lower-case call with underscores: "Clear Cell Contents" gives
    // clear_cell_contents(). Two record calls lead to one line.
    QCOMPARE(MacroRecorder::instance().lines(),
             QStringList { QStringLiteral("zb.commands.clear_cell_contents()") });
    // A trigger that is no action is no command.
    QObject plain;
    window.trigger = &plain;
    QVERIFY(!window.recordTriggeredCommand());
}

// Returns the full path, or an empty string when the file cannot be opened or is written only in
// part. The QFile closes on return, so the content is complete before anyone reads it.
QString TestMainWindow::writeFile(const QString &name, const QByteArray &bytes)
{
    const QString path = dir.filePath(name);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        return QString();
    return path;
}

namespace {

// "ab,c\n" in the given byte order, without a mark.
QByteArray utf16Text(bool bigEndian)
{
    QByteArray bytes;
    // The zero byte goes before the character in big-endian order and after it in little-endian
    // order: 'a' gives 00 61 or 61 00. Five characters make ten bytes.
    for (char c : QByteArray("ab,c\n"))
        bytes += bigEndian ? QByteArray(1, '\0').append(c) : QByteArray(1, c).append('\0');
    return bytes;
}

// The same text with three zero bytes per character, 'a' being 00 00 00 61 or 61 00 00 00, twenty
// bytes in all.
QByteArray utf32Text(bool bigEndian)
{
    QByteArray bytes;
    for (char c : QByteArray("ab,c\n"))
        bytes += bigEndian ? QByteArray(3, '\0').append(c)
                           : QByteArray(1, c).append(QByteArray(3, '\0'));
    return bytes;
}

} // namespace

void TestMainWindow::unicodeByteOrder_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("given");
    QTest::addColumn<int>("resolved");
    // Each mark is followed by units that a guess would read the other way: the mark wins.
    QTest::newRow("utf-16 big-endian mark")
        << QByteArray("\xFE\xFF" "a\0b\0", 6) << int(UTF16) << int(UTF16FEFF);
    // The literal is split so that the letters are not read as part of a hex escape, and the
    // length is given because the zero bytes would end the string early. After FF FE come 00 61 00
    // 62, which look big-endian.
    QTest::newRow("utf-16 little-endian mark")
        << QByteArray("\xFF\xFE\0" "a\0" "b", 6) << int(UTF16) << int(UTF16FFFE);
    QTest::newRow("utf-16 big-endian guessed") << utf16Text(true) << int(UTF16) << int(UTF16FEFF);
    QTest::newRow("utf-16 little-endian guessed")
        << utf16Text(false) << int(UTF16) << int(UTF16FFFE);
    QTest::newRow("utf-32 big-endian mark")
        << QByteArray("\0\0\xFE\xFF" "a\0\0\0", 8) << int(UTF32) << int(UTF32FEFF);
    // The mark FF FE 00 00 is followed by 00 00 00 61 and 00 00 00 62, units that look big-endian.
    QTest::newRow("utf-32 little-endian mark")
        << QByteArray("\xFF\xFE\0\0\0\0\0" "a\0\0\0" "b", 12) << int(UTF32)
        << int(UTF32FFFE);
    QTest::newRow("utf-32 big-endian guessed") << utf32Text(true) << int(UTF32) << int(UTF32FEFF);
    QTest::newRow("utf-32 little-endian guessed")
        << utf32Text(false) << int(UTF32) << int(UTF32FFFE);
    // Three bytes, 00 61 00, are not enough for a guess, so the encoding stays without an order.
    QTest::newRow("too short to guess") << QByteArray("\0" "a\0", 3) << int(UTF16) << int(UTF16);
    // The bytes are big-endian, yet an explicit little-endian choice is not corrected.
    QTest::newRow("an order already given stays") << utf16Text(true) << int(UTF16LE)
                                                  << int(UTF16LE);
    QTest::newRow("other encodings stay") << utf16Text(true) << int(UTF8) << int(UTF8);
}

void TestMainWindow::unicodeByteOrder()
{
    QFETCH(QByteArray, bytes);
    QFETCH(int, given);
    QFETCH(int, resolved);
    const QString path = writeFile(QStringLiteral("order.txt"), bytes);
    QVERIFY(!path.isEmpty());
    QCOMPARE(int(MainWindow::resolveUnicodeByteOrder(EncodingType(given), path)), resolved);
    // A file that cannot be read gives no evidence, so the given encoding comes back unchanged in
    // every row.
    QCOMPARE(int(MainWindow::resolveUnicodeByteOrder(EncodingType(given),
                                                     dir.filePath(QStringLiteral("missing")))),
             given);
}

void TestMainWindow::givenUtf16ReadsABigEndianFileWithoutMark()
{
    const QString path = writeFile(QStringLiteral("wide.csv"), utf16Text(true));
    MainWindow window;
    FileOpenOptions options;
    // Marks the encoding as the caller's choice; the choice names UTF-16 but no byte order, which
    // the window has to find from the file.
    options.encodingGiven = true;
    options.encoding = UTF16;
    QVERIFY(window.openFiles({ path }, options));
    TableView *view = window.activeTable();
    QVERIFY(view);
    // The view keeps the resolved encoding with its byte order, not the general UTF-16 it was
    // opened with.
    QCOMPARE(view->encoding, UTF16FEFF);
    TableModel *model = view->tableModel();
    // The text "ab,c" splits at its comma into two columns, which only works if the bytes were
    // read in the right order.
    QCOMPARE(model->getDataColCount(), 2);
    QCOMPARE(model->data(model->index(0, 0)).toString(), QStringLiteral("ab"));
    QCOMPARE(model->data(model->index(0, 1)).toString(), QStringLiteral("c"));
}

QTEST_MAIN(TestMainWindow)
#include "tst_mainwindow.moc"
