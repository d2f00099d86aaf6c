/*
 * Drives one import window per test through its buttons, fields, events and public methods, then
 * reads back tabs, labels and output paths. Before each test, and each data row, init makes a
 * fresh temporary folder and turns on the message box seam; makeWindow then builds a window that
 * saves into that folder. Tests write source files through fixture, add them as tabs and look up
 * widgets by object name. File dialogs are answered through a seam that has to be armed before the
 * button is clicked. cleanup takes everything down again, so no test sees another's files or
 * window.
 */
#include "core/filedialoghelper.h"
#include "core/fileextension.h"
#include "io/importwindow.h"
#include "support/testfiles.h"
#include "ui/msgbox.h"
#include "ui/togglebutton.h"

#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QStringEncoder>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QUrl>
#include <QtTest>

#include <sys/stat.h>

// The import window's sources, tabs and output options, driven as a user would through its
// buttons, seams and events.
class TestImportWindow : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    // QtTest pairs a slot with the slot of the same name plus _data and runs it once per row, so
    // renaming one of the two means renaming both.
    void localFileType_data();
    void localFileType();
    void sourceEncoding_data();
    void sourceEncoding();
    void longTextIsPreviewed();
    void samePathSelectsItsTab();
    void specialFilesAreNotRead();
    void localFilesDialog();
    void dropAddsLocalFilesOnly();
    void middleClick_data();
    void middleClick();
    void closingEveryTabShowsTheHint();
    void clipboardCapturesKeepTheirTexts();
    void cancelRemembersOptionsFrameCloseDoesNot();
    void originatingFolder_data();
    void originatingFolder();
    void typingAFolder_data();
    void typingAFolder();
    void browsingForAFolder_data();
    void browsingForAFolder();
    void extensionRenamesTabs();
    void noneExtension();
    void unknownTypedExtension();
    void rememberedOptions_data();
    void rememberedOptions();

private:
    // Returns the full path of the written file, or an empty string when the write fails; the
    // failure isn't reported here.
    QString fixture(const QString &name, const QByteArray &bytes);
    // The returned pointer is borrowed: the member below keeps ownership, and a second call in one
    // test destroys the first window.
    ImportWindow *makeWindow();
    static QTabWidget *tabs(ImportWindow *window);
    static QWidget *page(ImportWindow *window, int index);
    static QString typeText(ImportWindow *window, int index);
    static QString saveFolder(ImportWindow *window, int index);
    static QLineEdit *fileNameEdit(ImportWindow *window, int index);
    static QComboBox *combo(ImportWindow *window, const char *name);
    static ToggleButton *originatingToggle(ImportWindow *window);

    std::unique_ptr<QTemporaryDir> dir;
    // Declared after the folder, so it would also be destroyed first. Most tests have a local
    // pointer of the same name that hides this member.
    std::unique_ptr<ImportWindow> window;
};

void TestImportWindow::init()
{
    // A new folder for each row lets rows reuse names such as data.txt without meeting an earlier
    // row's file.
    dir = std::make_unique<QTemporaryDir>();
    QVERIFY(dir->isValid());
    MsgBox::enableTestSeam({});
}

void TestImportWindow::cleanup()
{
    // The window goes first, while its folder still exists and the seams are still on, so nothing
    // it does while closing down can reach a real dialog.
    window.reset();
    MsgBox::disableTestSeam();
    FileDialogHelper::disableTestSeam();
    dir.reset();
}

QString TestImportWindow::fixture(const QString &name, const QByteArray &bytes)
{
    const QString path = dir->filePath(name);
    // Creates missing parent folders, so a name like "in/data.json" works without the test
    // preparing "in".
    QDir().mkpath(QFileInfo(path).absolutePath());
    return writeFile(path, bytes) ? path : QString();
}

ImportWindow *TestImportWindow::makeWindow()
{
    // The folder given here is where output goes as long as saving next to the source is off, so
    // tests expect paths below dir->path(). The extension list is empty, which leaves the window
    // with its own defaults.
    window = std::make_unique<ImportWindow>(Settings(), dir->path(), ExtensionDataVec());
    // The unique_ptr owns the window. If closing deleted it too, cleanup would delete it a second
    // time, and a test could not show it again after close().
    window->setAttribute(Qt::WA_DeleteOnClose, false);
    // The three flags are, in order, save in the originating folder, open files after import and
    // preserve structure; rememberedOptions reads them back in that order.
    window->setImportOptions(ExtensionData(), false, true, false);
    return window.get();
}

QTabWidget *TestImportWindow::tabs(ImportWindow *window)
{
    // findChild gives null when no child has the name, and callers use the result directly, so the
    // names in these helpers must match the object names the window sets.
    return window->findChild<QTabWidget *>(QStringLiteral("importTabs"));
}

QWidget *TestImportWindow::page(ImportWindow *window, int index)
{
    // The index must belong to an existing tab, as QTabWidget returns null for any other; tests
    // usually compare tabCount() first.
    return tabs(window)->widget(index);
}

QString TestImportWindow::typeText(ImportWindow *window, int index)
{
    // Each page has its own typeLabel, so the search starts at the page. Started at the window, it
    // could return the label of another tab.
    return page(window, index)->findChild<QLabel *>(QStringLiteral("typeLabel"))->text();
}

QString TestImportWindow::saveFolder(ImportWindow *window, int index)
{
    return page(window, index)->findChild<QLabel *>(QStringLiteral("saveFolderLabel"))->text();
}

QLineEdit *TestImportWindow::fileNameEdit(ImportWindow *window, int index)
{
    return page(window, index)->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
}

QComboBox *TestImportWindow::combo(ImportWindow *window, const char *name)
{
    // Searched from the window rather than from a page, because the extension, delimiter and
    // encoding choices are looked up once for all tabs.
    return window->findChild<QComboBox *>(QLatin1String(name));
}

ToggleButton *TestImportWindow::originatingToggle(ImportWindow *window)
{
    return window->findChild<ToggleButton *>(QStringLiteral("saveInOriginatingFolder"));
}

void TestImportWindow::localFileType_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("type");
    // localFileType recognises the refused rows by the leading "Not", so a type text for an
    // importable file must not start that way.
    const QString notImportable = QStringLiteral("Not JSON, XML, or Excel. Cannot import.");
    // The suffix decides before the content and without regard to case: comma-separated text named
    // data.JSON still counts as JSON.
    QTest::newRow("json by suffix") << "data.JSON" << QByteArray("a,b\n") << "JSON";
    QTest::newRow("json by content") << "data.txt" << QByteArray("[1, 2]") << "JSON";
    // One bracket, 2000 times five bytes and a closing "0]" make 10,003 bytes, far more than a
    // short look at the start of the file would cover.
    QByteArray longJson("[");
    for (int i = 0; i < 2000; ++i)
        longJson.append("1234,");
    longJson.append("0]");
    QTest::newRow("10 KB of json by content") << "long.txt" << longJson << "JSON";
    QTest::newRow("xml by content") << "data.txt" << QByteArray("<rows><r/></rows>") << "XML";
    QTest::newRow("a word") << "data.txt" << QByteArray("hello") << notImportable;
    // A workbook suffix rules out the check by content. The bytes are valid JSON, yet the file is
    // refused because it is no readable workbook.
    QTest::newRow("broken workbook, json inside")
        << "book.xlsx" << QByteArray("{\"a\": 1}") << notImportable;
}

void TestImportWindow::localFileType()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, bytes);
    QFETCH(QString, type);
    ImportWindow *window = makeWindow();
    const QString path = fixture(name, bytes);
    window->addLocalFile(path);
    QCOMPARE(window->tabCount(), 1);
    QCOMPARE(typeText(window, 0), type);
    QCOMPARE(tabs(window)->tabText(0), name);
    QCOMPARE(tabs(window)->tabToolTip(0), path);
    // Holds for refused files too: their text can still be read, only the output is withheld. The
    // rows are plain ASCII, so decoding them as UTF-8 is exact.
    QCOMPARE(window->tabSourceText(0), QString::fromUtf8(bytes));
    QCOMPARE(window->tabOutputPaths(0).isEmpty(), type.startsWith(QLatin1String("Not")));
    // isHidden() tells whether the field itself was hidden. isVisible() would be false in every
    // row, since this window is never shown.
    QCOMPARE(fileNameEdit(window, 0)->isHidden(), type.startsWith(QLatin1String("Not")));
    if (type.startsWith(QLatin1String("Not")))
        QCOMPARE(saveFolder(window, 0), QStringLiteral("(Cannot save. Invalid file type.)"));
}

void TestImportWindow::sourceEncoding_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("type");
    // The accented letter exposes a wrong decoder: it is the single byte E9 in ISO-8859-1 but the
    // pair C3 A9 in UTF-8.
    const QString json = u"[\"caf\u00e9\"]"_qs;
    const auto encoded = [&json](QStringConverter::Encoding encoding, bool bom) {
        QStringEncoder encoder(
            encoding, bom ? QStringConverter::Flag::WriteBom : QStringConverter::Flag::Default);
        // Calling the encoder yields a lazy object that refers back to it. Building the QByteArray
        // here does the conversion while the encoder is still alive.
        return QByteArray(encoder(json));
    };
    // A lone E9 before "<" is not valid UTF-8, so the expected letter only appears if the encoding
    // named in the declaration is obeyed.
    QTest::newRow("ISO-8859-1 declared")
        << "latin.xml" << QByteArray("<?xml version='1.0' encoding='ISO-8859-1'?><r>caf\xe9</r>")
        << u"<?xml version='1.0' encoding='ISO-8859-1'?><r>caf\u00e9</r>"_qs << "XML";
    // The three mark bytes must be gone from the text, and with a .txt suffix the type has to be
    // found from the markup that follows them.
    QTest::newRow("UTF-8 byte order mark")
        << "bom.txt" << QByteArray("\xef\xbb\xbf<r>caf\xc3\xa9</r>") << u"<r>caf\u00e9</r>"_qs
        << "XML";
    QTest::newRow("UTF-16LE with mark")
        << "a.json" << encoded(QStringConverter::Utf16LE, true) << json << "JSON";
    // Neither a mark nor the suffix helps here, so both the encoding and the JSON type must come
    // from the bytes themselves.
    QTest::newRow("UTF-16BE without mark, by content")
        << "a.txt" << encoded(QStringConverter::Utf16BE, false) << json << "JSON";
    // The UTF-32LE mark FF FE 00 00 begins with the UTF-16LE mark FF FE, so the longer one has to
    // be tried first or this file would be read as UTF-16.
    QTest::newRow("UTF-32LE with mark")
        << "a.json" << encoded(QStringConverter::Utf32LE, true) << json << "JSON";
    // In UTF-16LE the line end is 0D 00 0A 00. A search for the byte pair 0D 0A would miss it, so
    // line ends have to be normalised after decoding.
    QTest::newRow("UTF-16LE line ends")
        << "b.json" << QByteArray(QStringEncoder(QStringConverter::Utf16LE)(u"[1,\r\n2]"_qs))
        << u"[1,\n2]"_qs << "JSON";
    // An encoding name that can't be resolved must not stop the import: C3 A9 is read as UTF-8 and
    // gives the one accented letter.
    QTest::newRow("unknown declared encoding reads as UTF-8")
        << "odd.xml" << QByteArray("<?xml version=\"1.0\" encoding=\"x-none\"?><r>\xc3\xa9</r>")
        << u"<?xml version=\"1.0\" encoding=\"x-none\"?><r>\u00e9</r>"_qs << "XML";
}

void TestImportWindow::sourceEncoding()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, bytes);
    QFETCH(QString, text);
    QFETCH(QString, type);
    ImportWindow *window = makeWindow();
    window->addLocalFile(fixture(name, bytes));
    QCOMPARE(window->tabCount(), 1);
    QCOMPARE(window->tabSourceText(0), text);
    QCOMPARE(typeText(window, 0), type);
}

void TestImportWindow::longTextIsPreviewed()
{
    ImportWindow *window = makeWindow();
    QByteArray text("[\"");
    // The brackets and quotes take four bytes, two at each end, so the whole text is exactly
    // 600,000 bytes and, being ASCII, as many characters.
    text.append(QByteArray(600'000 - 4, 'x'));
    text.append("\"]");
    const QString path = fixture(QStringLiteral("long.json"), text);
    window->addLocalFile(path);
    QCOMPARE(window->tabCount(), 1);
    const auto *view = page(window, 0)->findChild<QPlainTextEdit *>(QStringLiteral("contentsView"));
    QVERIFY(view);
    // The view holds the first 512,000 characters, here the two opening ones and 511,998 times x,
    // followed by the marker on a line of its own.
    QCOMPARE(view->toPlainText(),
             QString::fromLatin1(text.left(512'000)) + QStringLiteral("\n(truncated)"));
    QVERIFY(view->isReadOnly());
    // The conversion reads the whole text, not the preview.
    QCOMPARE(window->tabSourceText(0).size(), 600'000);
}

void TestImportWindow::samePathSelectsItsTab()
{
    ImportWindow *window = makeWindow();
    const QString lower = fixture(QStringLiteral("a.json"), "[]");
    // Differs from the first name only in case. The two are separate files only on a
    // case-sensitive file system, which this test needs.
    const QString upper = fixture(QStringLiteral("A.json"), "[]");
    const QString other = fixture(QStringLiteral("b.json"), "[]");
    // The repeated path opens no third tab but makes the existing one current, hence two tabs with
    // index 0 selected.
    window->addLocalFiles({ lower, other, lower });
    QCOMPARE(window->tabCount(), 2);
    QCOMPARE(tabs(window)->currentIndex(), 0);
    window->addLocalFile(upper);
    // Paths are compared with their case, so A.json gets a tab of its own beside a.json.
    QCOMPARE(window->tabCount(), 3);
}

void TestImportWindow::specialFilesAreNotRead()
{
    ImportWindow *window = makeWindow();
    const QString fifo = dir->filePath(QStringLiteral("pipe.json"));
    QCOMPARE(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    // Opening a FIFO for reading would wait for a writer forever.
    window->addLocalFile(fifo);
    // A folder and a path that doesn't exist are turned away like the FIFO, without a tab.
    window->addLocalFile(dir->path());
    window->addLocalFile(dir->filePath(QStringLiteral("missing.json")));
    QCOMPARE(window->tabCount(), 0);
    // Relies on the message box seam from init: an empty list means the window refused all three
    // silently.
    QVERIFY(MsgBox::takeTestRequests().isEmpty());
}

void TestImportWindow::localFilesDialog()
{
    ImportWindow *window = makeWindow();
    const QString json = fixture(QStringLiteral("one.json"), "{}");
    const QString xml = fixture(QStringLiteral("two.xml"), "<a/>");
    // One answer with two paths, as if the user had picked both files in a single dialog. It must
    // be in place before the click, or a real dialog would open and wait.
    FileDialogHelper::enableTestSeam({ { json, xml } });
    auto *button = window->findChild<QPushButton *>(QStringLiteral("localFilesButton"));
    button->click();
    QCOMPARE(window->tabCount(), 2);
    QCOMPARE(typeText(window, 1), QStringLiteral("XML"));
    const auto requests = FileDialogHelper::takeTestRequests();
    QCOMPARE(requests.size(), 1);
    QCOMPARE(requests.front().caption, QStringLiteral("Select one or more files to open."));
    QCOMPARE(requests.front().directory, dir->path());
    // The dialog starts on the filter for any file although the JSON filter comes first in the
    // list.
    QCOMPARE(requests.front().selectedFilter, QStringLiteral("Any files(*)"));
    QVERIFY(requests.front().filter.startsWith(QStringLiteral("JSON files (*.json);;")));
}

void TestImportWindow::dropAddsLocalFilesOnly()
{
    ImportWindow *window = makeWindow();
    const QString first = fixture(QStringLiteral("one.json"), "{}");
    const QString second = fixture(QStringLiteral("two.json"), "[]");
    QMimeData data;
    // The web address sits between the two files to show that it is skipped without ending the
    // loop or leaving a gap: the second file becomes tab 1.
    data.setUrls({ QUrl::fromLocalFile(first), QUrl(QStringLiteral("https://example.com/x.json")),
                   QUrl::fromLocalFile(second) });
    // Both events go straight to the window with sendEvent, so it need not be shown and no real
    // drag takes place.
    QDragEnterEvent enter(QPoint(100, 300), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(window, &enter);
    QVERIFY(enter.isAccepted());
    QDropEvent drop(QPointF(100, 300), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(window, &drop);
    QCOMPARE(window->tabCount(), 2);
    QCOMPARE(window->tabSource(0).source, first);
    QCOMPARE(window->tabSource(1).source, second);

    QMimeData web;
    web.setUrls({ QUrl(QStringLiteral("https://example.com/x.json")) });
    QDragEnterEvent refused(QPoint(100, 300), Qt::CopyAction, &web, Qt::LeftButton, Qt::NoModifier);
    // Cleared first, so that an accepted event afterwards could only be the window's doing.
    refused.setAccepted(false);
    QApplication::sendEvent(window, &refused);
    QVERIFY(!refused.isAccepted());
}

void TestImportWindow::middleClick_data()
{
    QTest::addColumn<int>("pressTab");
    QTest::addColumn<int>("releaseTab");
    // The modifiers travel through the table as a plain int and are turned back into flags in the
    // test.
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<int>("tabsLeft");
    // A tab closes only if the middle button goes down and up on that same tab with no modifier
    // held; the other two rows each break one condition and keep both tabs.
    QTest::newRow("press and release on one tab") << 0 << 0 << int(Qt::NoModifier) << 1;
    QTest::newRow("released on another tab") << 0 << 1 << int(Qt::NoModifier) << 2;
    QTest::newRow("with ctrl") << 1 << 1 << int(Qt::ControlModifier) << 2;
}

void TestImportWindow::middleClick()
{
    QFETCH(int, pressTab);
    QFETCH(int, releaseTab);
    QFETCH(int, modifiers);
    QFETCH(int, tabsLeft);
    ImportWindow *window = makeWindow();
    window->resize(850, 600);
    window->show();
    // Waits until the window is on screen, so that the tab bar has been laid out before tabRect()
    // supplies the points to click.
    QVERIFY(QTest::qWaitForWindowExposed(window));
    window->addLocalFiles(
        { fixture(QStringLiteral("one.json"), "{}"), fixture(QStringLiteral("two.json"), "{}") });
    QTabBar *bar = tabs(window)->tabBar();
    const auto keys = Qt::KeyboardModifiers(modifiers);
    QTest::mousePress(bar, Qt::MiddleButton, keys, bar->tabRect(pressTab).center());
    QTest::mouseRelease(bar, Qt::MiddleButton, keys, bar->tabRect(releaseTab).center());
    QCOMPARE(window->tabCount(), tabsLeft);
}

void TestImportWindow::closingEveryTabShowsTheHint()
{
    ImportWindow *window = makeWindow();
    window->resize(850, 600);
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window));
    auto *hint = window->findChild<QLabel *>(QStringLiteral("dropHint"));
    QCOMPARE(hint->text(), QStringLiteral("Drag and drop\nfiles here."));
    // isVisible() needs every ancestor to be shown as well, which is why the window is shown
    // before any check of the hint.
    QVERIFY(hint->isVisible());
    window->addLocalFiles(
        { fixture(QStringLiteral("one.json"), "{}"), fixture(QStringLiteral("two.json"), "{}") });
    QVERIFY(!hint->isVisible());
    // The close button is fetched from the right side of tab 0. The cast gives null if something
    // other than a QPushButton sits there.
    auto *close
        = qobject_cast<QPushButton *>(tabs(window)->tabBar()->tabButton(0, QTabBar::RightSide));
    QVERIFY(close);
    QCOMPARE(close->size(), QSize(17, 17));
    close->click();
    QCOMPARE(window->tabCount(), 1);
    // Closing tab 0 moves the rest down, so two.json now answers to index 0.
    QCOMPARE(window->tabSource(0).source, dir->filePath(QStringLiteral("two.json")));
    QVERIFY(!hint->isVisible());
    window->onCloseCurrentTab();
    QCOMPARE(window->tabCount(), 0);
    QVERIFY(hint->isVisible());
}

void TestImportWindow::clipboardCapturesKeepTheirTexts()
{
    ImportWindow *window = makeWindow();
    auto *button = window->findChild<QPushButton *>(QStringLiteral("clipboardButton"));
    QGuiApplication::clipboard()->setText(QStringLiteral("[{\"a\": 1}]"));
    button->click();
    QGuiApplication::clipboard()->setText(QStringLiteral("<b>2</b>"));
    button->click();
    // Unlike a file path added twice, a second capture always gets its own tab here, even though
    // both carry the same title.
    QCOMPARE(window->tabCount(), 2);
    QCOMPARE(tabs(window)->tabText(0), QStringLiteral("Clipboard"));
    // A capture has no path behind it, so there is nothing to show as a tooltip.
    QCOMPARE(tabs(window)->tabToolTip(0), QString());
    QCOMPARE(typeText(window, 0), QStringLiteral("JSON"));
    QCOMPARE(typeText(window, 1), QStringLiteral("XML"));
    QCOMPARE(window->tabSource(0).sourceKind, 1);
    // Each tab imports the text it captured, not the last capture.
    QCOMPARE(window->tabSourceText(0), QStringLiteral("[{\"a\": 1}]"));
    QCOMPARE(window->tabSourceText(1), QStringLiteral("<b>2</b>"));
    QCOMPARE(window->tabOutputPaths(0),
             QStringList { dir->filePath(QStringLiteral("clipboard contents.csv")) });
}

void TestImportWindow::cancelRemembersOptionsFrameCloseDoesNot()
{
    ImportWindow *window = makeWindow();
    QSignalSpy closing(window, &ImportWindow::importWindowClosingSignal);
    window->show();
    // Closing by the frame hides the window without sending the signal. Only Cancel sends it,
    // which the second half checks on the same window after showing it again.
    window->close();
    QCOMPARE(closing.size(), 0);
    window->show();
    window->onCancelClicked();
    QCOMPARE(closing.size(), 1);
    QVERIFY(!window->isVisible());
}

void TestImportWindow::originatingFolder_data()
{
    QTest::addColumn<bool>("originating");
    QTest::newRow("originating folder on") << true;
    QTest::newRow("originating folder off") << false;
}

void TestImportWindow::originatingFolder()
{
    QFETCH(bool, originating);
    ImportWindow *window = makeWindow();
    // The file lies in a subfolder so that its own folder and the window's folder differ; in the
    // same folder both rows would expect the same path.
    const QString source = fixture(QStringLiteral("in/data.json"), "[]");
    // Set before the file is added, so the first output path already follows the option.
    window->setImportOptions(ExtensionData(), originating, true, false);
    window->addLocalFile(source);
    QGuiApplication::clipboard()->setText(QStringLiteral("[]"));
    window->onClipboardContentsButtonClicked();
    const QString sourceFolder = dir->filePath(QStringLiteral("in"));
    // With the option on, in/data.json is saved as in/data.csv; with it off, as data.csv in the
    // window's folder.
    QCOMPARE(
        window->tabOutputPaths(0),
        QStringList {
            QDir(originating ? sourceFolder : dir->path()).filePath(QStringLiteral("data.csv")) });
    // Clipboard text has no originating folder, so its tab uses the window's folder in both rows.
    QCOMPARE(saveFolder(window, 1), dir->path() + QLatin1Char('/'));
    // The folder field follows the current tab.
    auto *field = window->findChild<QLineEdit *>(QStringLiteral("saveDirEdit"));
    tabs(window)->setCurrentIndex(0);
    QCOMPARE(field->text(), originating ? sourceFolder : dir->path());
    tabs(window)->setCurrentIndex(1);
    QCOMPARE(field->text(), dir->path());
    // Switching the toggle moves the local tab's output only.
    originatingToggle(window)->switchButton->click();
    // The expectation is the reverse of the starting one, because one click inverts whichever
    // state the row began with.
    QCOMPARE(saveFolder(window, 0), (originating ? dir->path() : sourceFolder) + QLatin1Char('/'));
    QCOMPARE(saveFolder(window, 1), dir->path() + QLatin1Char('/'));
}

void TestImportWindow::typingAFolder_data()
{
    QTest::addColumn<int>("current");
    QTest::addColumn<bool>("toggleAfter");
    // Typing while the local tab is current turns the originating option off, and both tabs move
    // to the typed folder. Typing while the clipboard tab is current leaves the option on, and the
    // local tab stays where it was.
    QTest::newRow("local tab current") << 0 << false;
    QTest::newRow("clipboard tab current") << 1 << true;
}

void TestImportWindow::typingAFolder()
{
    QFETCH(int, current);
    QFETCH(bool, toggleAfter);
    ImportWindow *window = makeWindow();
    window->setImportOptions(ExtensionData(), true, true, false);
    const QString source = fixture(QStringLiteral("in/data.json"), "[]");
    window->addLocalFile(source);
    window->onClipboardContentsButtonClicked();
    tabs(window)->setCurrentIndex(current);
    auto *field = window->findChild<QLineEdit *>(QStringLiteral("saveDirEdit"));
    field->clear();
    // Key events make the field report edits by the user, which setText() would not do. The typed
    // folder doesn't have to exist for the labels to show it.
    QTest::keyClicks(field, QStringLiteral("/elsewhere"));
    QCOMPARE(window->saveLocalInOriginatingDir(), toggleAfter);
    QCOMPARE(saveFolder(window, 1), QStringLiteral("/elsewhere/"));
    QCOMPARE(saveFolder(window, 0),
             toggleAfter ? dir->filePath(QStringLiteral("in/")) : QStringLiteral("/elsewhere/"));
}

void TestImportWindow::browsingForAFolder_data()
{
    QTest::addColumn<bool>("toSourceFolder");
    // Choosing the source's own folder switches the originating option on and leaves the custom
    // folder alone; choosing another keeps it off and makes that the custom folder.
    QTest::newRow("the source's own folder") << true;
    QTest::newRow("another folder") << false;
}

void TestImportWindow::browsingForAFolder()
{
    QFETCH(bool, toSourceFolder);
    ImportWindow *window = makeWindow();
    const QString source = fixture(QStringLiteral("in/data.json"), "[]");
    const QString other = dir->filePath(QStringLiteral("out"));
    QVERIFY(QDir().mkpath(other));
    window->addLocalFile(source);
    window->onClipboardContentsButtonClicked();
    // The clipboard tab was added last, so the local tab is selected explicitly; the source folder
    // only has a meaning for that one.
    tabs(window)->setCurrentIndex(0);
    const QString chosen = toSourceFolder ? dir->filePath(QStringLiteral("in")) : other;
    FileDialogHelper::enableTestSeam({ { chosen } });
    window->findChild<QPushButton *>(QStringLiteral("browseButton"))->click();
    const auto requests = FileDialogHelper::takeTestRequests();
    QCOMPARE(requests.size(), 1);
    QCOMPARE(requests.front().caption, QStringLiteral("Save to Folder"));
    QCOMPARE(window->saveLocalInOriginatingDir(), toSourceFolder);
    // The clipboard tab shows the custom folder: unchanged, or the one chosen.
    QCOMPARE(saveFolder(window, 1), (toSourceFolder ? dir->path() : other) + QLatin1Char('/'));
    QCOMPARE(saveFolder(window, 0), chosen + QLatin1Char('/'));
}

void TestImportWindow::extensionRenamesTabs()
{
    ImportWindow *window = makeWindow();
    window->addLocalFile(fixture(QStringLiteral("report.json"), "[]"));
    fileNameEdit(window, 0)->setText(QStringLiteral("report.final.csv"));
    combo(window, "extensionCombo")->setCurrentText(QStringLiteral("tsv"));
    // The new name is report.tsv, not report.final.tsv: the middle part typed by the user is
    // dropped together with the old extension.
    QCOMPARE(fileNameEdit(window, 0)->text(), QStringLiteral("report.tsv"));
    // The list stores the word "tab" for this entry, while the extension data below carries the
    // real tab character; the window converts between them.
    QCOMPARE(combo(window, "delimiterCombo")->currentData().toString(), QStringLiteral("tab"));
    const ExtensionData data = window->currentExtensionData();
    QCOMPARE(data.extension, QStringLiteral("tsv"));
    QCOMPARE(data.delimiter, QStringLiteral("\t"));
    QCOMPARE(data.saveDelimiter, QStringLiteral("\t"));
}

void TestImportWindow::noneExtension()
{
    ExtensionData none;
    none.extension = QStringLiteral("(none)");
    none.delimiter = none.saveDelimiter = QStringLiteral(";");
    // Built directly because makeWindow passes no extension list, and this case needs one that
    // contains the entry without an extension.
    window = std::make_unique<ImportWindow>(Settings(), dir->path(), ExtensionDataVec { none });
    window->setImportOptions(none, false, true, false);
    QCOMPARE(combo(window.get(), "extensionCombo")->currentText(), displayedNoneOption());
    window->onClipboardContentsButtonClicked();
    // The combo box shows the displayed wording, but the options keep the stored form "(none)", so
    // the two must be translated in both directions.
    QCOMPARE(window->currentExtensionData().extension, QStringLiteral("(none)"));
    QCOMPARE(window->currentExtensionData().delimiter, QStringLiteral(";"));
    // Without an extension the name ends with no dot either.
    QCOMPARE(fileNameEdit(window.get(), 0)->text(), QStringLiteral("clipboard contents"));
}

void TestImportWindow::unknownTypedExtension()
{
    ImportWindow *window = makeWindow();
    QComboBox *delimiter = combo(window, "delimiterCombo");
    // A semicolon is chosen beforehand so that the check after typing can tell a kept delimiter
    // from a reset one.
    delimiter->setCurrentIndex(delimiter->findData(QStringLiteral(";")));
    window->addLocalFile(fixture(QStringLiteral("a.json"), "[]"));
    // "dat" has no stored settings. The delimiter stays, the open tab keeps a.csv, and only a tab
    // added later takes the typed extension.
    combo(window, "extensionCombo")->setCurrentText(QStringLiteral("dat"));
    QCOMPARE(window->currentExtensionData().delimiter, QStringLiteral(";"));
    QCOMPARE(fileNameEdit(window, 0)->text(), QStringLiteral("a.csv"));
    window->onClipboardContentsButtonClicked();
    QCOMPARE(fileNameEdit(window, 1)->text(), QStringLiteral("clipboard contents.dat"));
}

void TestImportWindow::rememberedOptions_data()
{
    QTest::addColumn<QString>("extension");
    QTest::addColumn<int>("encoding");
    QTest::addColumn<QString>("shownExtension");
    QTest::addColumn<QString>("shownEncoding");
    // Extensions that are unknown or empty fall back to csv, while TSV is accepted and shown in
    // the case it was remembered in. The automatic encoding is shown as UTF-8.
    QTest::newRow("unknown extension") << "xyz" << int(UTF16LE) << "csv"
                                       << "UTF-16LE";
    QTest::newRow("empty extension") << "" << int(UTF8) << "csv"
                                     << "UTF-8";
    QTest::newRow("auto encoding") << "TSV" << int(AUTO) << "TSV"
                                   << "UTF-8";
}

void TestImportWindow::rememberedOptions()
{
    QFETCH(QString, extension);
    QFETCH(int, encoding);
    QFETCH(QString, shownExtension);
    QFETCH(QString, shownEncoding);
    ImportWindow *window = makeWindow();
    ExtensionData remembered;
    remembered.extension = extension;
    remembered.delimiter = remembered.saveDelimiter = QStringLiteral("|");
    remembered.encoding = EncodingType(encoding);
    remembered.lineEnding = UNIX;
    // All three flags are the opposite of those makeWindow set, so each getter at the end proves
    // that its flag really changed.
    window->setImportOptions(remembered, true, false, true);
    QCOMPARE(combo(window, "extensionCombo")->currentText(), shownExtension);
    // Only the start of the entry is compared, which leaves open what follows the encoding's name.
    QVERIFY(combo(window, "encodingCombo")->currentText().startsWith(shownEncoding));
    const ExtensionData data = window->importOptions();
    // The remembered delimiter survives even in the rows where the extension itself was replaced
    // by csv.
    QCOMPARE(data.delimiter, QStringLiteral("|"));
    QCOMPARE(data.lineEnding, UNIX);
    QCOMPARE(data.encoding, encoding == int(AUTO) ? UTF8 : EncodingType(encoding));
    QVERIFY(window->saveLocalInOriginatingDir());
    QVERIFY(!window->openFilesAfterImport());
    QVERIFY(window->preserveStructure());
}

// Supplies main() with the application object that widgets need. The .moc include must follow
// because the Q_OBJECT class is defined in this .cpp.
QTEST_MAIN(TestImportWindow)
#include "tst_import_window.moc"
