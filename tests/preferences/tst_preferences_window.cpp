/*
 * Builds a PreferencesWindow from cloned default settings, a command table and one csv extension
 * record, then checks its pages, navigation list, drops, closing and outgoing signals. makeWindow
 * picks the start page, and the tests go on through showPage, the navigation list, sent events or
 * signals emitted on a page. Getters that return null until a page is built tell the tests which
 * pages exist. The message box seam, the text-fit language and the run root variable are shared by
 * the whole process, so init and cleanup reset state around the test functions.
 */
#include "commands/commandtable.h"
#include "core/extensiondata.h"
#include "preferences/fileextensionsmanagerwidget.h"
#include "preferences/pluginsmanagerwidget.h"
#include "preferences/preferenceswindow.h"
#include "preferences/settingsmanagerwidget.h"
#include "preferences/shortcutsmanagerwidget.h"
#include "settings/settings.h"
#include "shortcutspagefixture.h"
#include "support/contexttranslator.h"
#include "ui/msgbox.h"
#include "ui/textfit.h"

#include <QComboBox>
#include <QDropEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QMimeData>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QUrl>
#include <QtTest>

#include <memory>
#include <vector>

using namespace ShortcutsPageFixture;

// The Preferences window over small command and extension tables: which pages exist when,
// the navigation list's width, drops, the close check and the forwarded signals.
class TestPreferencesWindow : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Qt Test runs init and cleanup around each test function and also around each row of its data
    // table, so no row inherits a directory or a scripted answer from the row before.
    void init();
    void cleanup();
    void openingOnPluginsCreatesNoOtherPage();
    void selectingARowTwiceCreatesOnePage();
    void updateDataReachesOnlyPagesBuiltLater();
    void activatePageScrollsBackToTheTop();
    void navigationListWidth_data();
    void navigationListWidth();
    void drop_data();
    void drop();
    void closeCheck_data();
    void closeCheck();
    void signalsAreForwardedUnchanged();
    void conflictEditorOpensTheShortcutsPage();
    void closeButton();

private:
    // The returned pointer is the owner, so a window also goes away when a failed QVERIFY or
    // QCOMPARE returns early from the test.
    std::unique_ptr<PreferencesWindow> makeWindow(int page,
                                                  const CommandTable &commands = commandTable());

    // Owns the directory that ZBRX_RUN_ROOT points to; resetting it deletes the directory with its
    // contents.
    std::unique_ptr<QTemporaryDir> runRoot;
};

namespace {

// One record only, which the row counts build on: the extensions table shows it plus a blank row,
// so 2 rows.
ExtensionDataVec extensions()
{
    ExtensionData csv;
    csv.extension = QStringLiteral("csv");
    csv.delimiter = csv.saveDelimiter = QStringLiteral(";");
    return { csv };
}

// Builds one scripted reply that presses the button with this text; closeCheck passes it to the
// message box seam before closing the window.
MsgBox::Answer click(const QString &buttonText)
{
    MsgBox::Answer answer;
    answer.buttonText = buttonText;
    return answer;
}

// Collects the pages that are built on demand, skipping null getters. The plugins page is left out
// because it exists from the start. The casts give the braced list one common element type, which
// it needs to compile.
QList<QWidget *> lazyPages(const PreferencesWindow &window)
{
    QList<QWidget *> pages;
    for (QWidget *page : { static_cast<QWidget *>(window.settingsPage()),
                           static_cast<QWidget *>(window.shortcutsPage()),
                           static_cast<QWidget *>(window.fileExtensionsPage()) })
        if (page)
            pages.append(page);
    return pages;
}

} // namespace

void TestPreferencesWindow::init()
{
    runRoot = std::make_unique<QTemporaryDir>();
    // Set before the test body builds a window, so code that reads the variable during
    // construction already sees the new directory.
    qputenv("ZBRX_RUN_ROOT", runRoot->path().toUtf8());
    setTextFitLanguage(ENGLISH);
}

void TestPreferencesWindow::cleanup()
{
    // These resets belong here and not at the end of a test, because a failed check leaves the
    // test function early while cleanup still runs.
    MsgBox::disableTestSeam();
    setTextFitLanguage(ENGLISH);
    runRoot.reset();
}

std::unique_ptr<PreferencesWindow> TestPreferencesWindow::makeWindow(int page,
                                                                     const CommandTable &commands)
{
    return std::make_unique<PreferencesWindow>(Settings().clone(), commands, extensions(), nullptr,
                                               page);
}

// Looks for pages twice, through the getters and through findChildren, so a page that was built
// but is not returned by its getter would be noticed too.
void TestPreferencesWindow::openingOnPluginsCreatesNoOtherPage()
{
    auto window = makeWindow(PreferencesWindow::PluginsPage);
    QCOMPARE(window->currentPage(), int(PreferencesWindow::PluginsPage));
    QCOMPARE(window->navigationList()->currentRow(), int(PreferencesWindow::PluginsPage));
    QVERIFY(lazyPages(*window).isEmpty());
    QVERIFY(window->findChildren<SettingsManagerWidget *>().isEmpty());
    QVERIFY(window->findChildren<ShortcutsManagerWidget *>().isEmpty());
    QVERIFY(window->findChildren<FileExtensionsManagerWidget *>().isEmpty());
    const auto *stack = window->findChild<QStackedWidget *>();
    // Four entries although one real page exists: placeholders hold the other three positions,
    // which keeps the page enum usable as a stack index.
    QCOMPARE(stack->count(), 4);
    QCOMPARE(stack->currentWidget(), window->pluginsManagerWidget());
    QCOMPARE(window->windowTitle(), QStringLiteral("Preferences - Zelbrix"));
}

// Follows one page from placeholder to real widget, then leaves and returns to show that the first
// instance is used again.
void TestPreferencesWindow::selectingARowTwiceCreatesOnePage()
{
    auto window = makeWindow(PreferencesWindow::PluginsPage);
    const auto *stack = window->findChild<QStackedWidget *>();
    // A QPointer turns null when its widget is destroyed, which lets the test watch the
    // placeholder go without touching a dangling pointer.
    QPointer<QWidget> placeholder = stack->widget(PreferencesWindow::FileExtensionsPage);
    window->navigationList()->setCurrentRow(PreferencesWindow::FileExtensionsPage);
    FileExtensionsManagerWidget *page = window->fileExtensionsPage();
    QVERIFY(page);
    QCOMPARE(stack->currentWidget(), page);
    QCOMPARE(stack->indexOf(page), int(PreferencesWindow::FileExtensionsPage));
    QCOMPARE(page->table()->rowCount(), 2); // the csv record and the blank row
    // Polls with the event loop running, so a placeholder that is deleted through a deferred event
    // still passes.
    QTRY_VERIFY(placeholder.isNull());

    // The detour builds the settings page as well, which is why two lazy pages are counted below
    // while the shortcuts page is still null.
    window->navigationList()->setCurrentRow(PreferencesWindow::SettingsPage);
    window->navigationList()->setCurrentRow(PreferencesWindow::FileExtensionsPage);
    QCOMPARE(window->fileExtensionsPage(), page);
    QCOMPARE(window->findChildren<FileExtensionsManagerWidget *>().size(), 1);
    // Still four: a built page takes the place of its placeholder and is not added behind it.
    QCOMPARE(stack->count(), 4);
    QCOMPARE(lazyPages(*window).size(), 2);
    QVERIFY(!window->shortcutsPage());

    window->showPage(PreferencesWindow::ShortcutsPage);
    QCOMPARE(window->currentPage(), int(PreferencesWindow::ShortcutsPage));
    // With all pages built, each must still sit at its enum value; a replacement that shifted its
    // neighbours would show up here.
    QCOMPARE(stack->indexOf(window->shortcutsPage()), int(PreferencesWindow::ShortcutsPage));
    QCOMPARE(stack->indexOf(window->settingsPage()), int(PreferencesWindow::SettingsPage));
}

// updateData builds no page itself. Its data is kept for pages built afterwards, and the last step
// shows that a page already built is refreshed too.
void TestPreferencesWindow::updateDataReachesOnlyPagesBuiltLater()
{
    auto window = makeWindow(PreferencesWindow::PluginsPage);
    Settings changed = Settings().clone();
    // Inverts the default, so a page that ignored the update would show the other value and fail
    // the comparison.
    const bool shown = !changed.boolValue(SHOW_TAB_BAR_SETTING);
    changed.setBoolValue(SHOW_TAB_BAR_SETTING, shown);
    ExtensionDataVec newExtensions = extensions();
    // Copies the csv record and renames the copy, giving csv, txt and the blank row: 3 rows, with
    // txt at row 1.
    newExtensions.append(newExtensions.first());
    newExtensions.last().extension = QStringLiteral("txt");
    window->updateData(changed, commandTable(), newExtensions);
    QVERIFY(lazyPages(*window).isEmpty());

    window->showPage(PreferencesWindow::SettingsPage);
    QVERIFY(window->settingsPage());
    QCOMPARE(window->settingsPage()->pageSettings().boolValue(SHOW_TAB_BAR_SETTING), shown);
    window->showPage(PreferencesWindow::FileExtensionsPage);
    QCOMPARE(window->fileExtensionsPage()->table()->rowCount(), 3);
    QCOMPARE(window->fileExtensionsPage()->rowData(1).extension, QStringLiteral("txt"));

    // A page that exists takes later data at once.
    window->updateData(changed, commandTable(), extensions());
    // Back to the csv record alone, so the table that had 3 rows now has 2.
    QCOMPARE(window->fileExtensionsPage()->table()->rowCount(), 2);
}

// Scrolls both long pages to the end, switches between them, then checks that activatePage resets
// both and not just the visible one, without changing the current page.
void TestPreferencesWindow::activatePageScrollsBackToTheTop()
{
    auto window
        = std::make_unique<PreferencesWindow>(Settings().clone(), CommandTable(), extensions(),
                                              nullptr, PreferencesWindow::ShortcutsPage);
    // A height of 600 is meant to leave both pages taller than their view, so that there is
    // something to scroll.
    window->resize(978, 600);
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    // Both pages must exist before the loop below, which dereferences the two getters; the
    // shortcuts page was built as the start page.
    window->showPage(PreferencesWindow::SettingsPage);
    std::vector<QScrollBar *> bars;
    for (QScrollArea *area : { window->settingsPage()->findChild<QScrollArea *>(),
                               window->shortcutsPage()->scrollArea() }) {
        QScrollBar *bar = area->verticalScrollBar();
        // The range is known once the layout has settled, hence the polling. With a maximum of 0,
        // the later comparisons with the maximum and with 0 would both pass without proving
        // anything.
        QTRY_VERIFY(bar->maximum() > 0);
        bar->setValue(bar->maximum());
        bars.push_back(bar);
    }
    // Moving between the pages keeps where each was scrolled to.
    window->navigationList()->setCurrentRow(PreferencesWindow::ShortcutsPage);
    window->navigationList()->setCurrentRow(PreferencesWindow::SettingsPage);
    for (QScrollBar *bar : bars)
        QCOMPARE(bar->value(), bar->maximum());
    window->activatePage();
    for (QScrollBar *bar : bars)
        QCOMPARE(bar->value(), 0);
    QCOMPARE(window->currentPage(), int(PreferencesWindow::SettingsPage));
}

// An empty longText means that no translation is added, so the English row runs on the source
// texts.
void TestPreferencesWindow::navigationListWidth_data()
{
    QTest::addColumn<bool>("english");
    QTest::addColumn<QString>("longText");
    QTest::newRow("english") << true << QString();
    QTest::newRow("german, short texts") << false << QStringLiteral("Dateien");
    QTest::newRow("german, a long text")
        << false << QStringLiteral("Optionen für Dateierweiterungen und ihre Standardparameter");
}

void TestPreferencesWindow::navigationListWidth()
{
    QFETCH(bool, english);
    QFETCH(QString, longText);
    ContextTranslator translator("PreferencesWindow");
    if (!longText.isEmpty())
        translator.texts.insert(QStringLiteral("File Extension Options"), longText);
    // The translator and the language have to be in place before the window is built. The
    // translator is removed right afterwards, and the checks below read the texts the items have
    // kept.
    QCoreApplication::installTranslator(&translator);
    setTextFitLanguage(english ? ENGLISH : GERMAN);
    auto window = makeWindow(PreferencesWindow::PluginsPage);
    QCoreApplication::removeTranslator(&translator);
    const QListWidget *list = window->navigationList();
    QCOMPARE(list->objectName(), QStringLiteral("prefsNavList"));
    QCOMPARE(list->count(), 4);
    const QFontMetrics metrics(list->font());
    int widest = 0;
    // Measured with the list's own font, so the expected width follows whatever font the test
    // machine uses.
    for (int row = 0; row < list->count(); ++row)
        widest = std::max(widest, metrics.horizontalAdvance(list->item(row)->text()));
    // English has a fixed width, with minimum and maximum both 190. Otherwise 190 is the lower
    // limit: a widest text of 150 gives 182 and stays at 190, while one of 200 gives 232.
    if (english) {
        QCOMPARE(list->minimumWidth(), 190);
        QCOMPARE(list->maximumWidth(), 190);
    } else {
        QCOMPARE(list->minimumWidth(), std::max(190, widest + 32));
    }
    // Row height follows the font as well: a font height of 16 gives 28.
    QCOMPARE(list->item(0)->sizeHint().height(), metrics.height() + 12);
    if (!longText.isEmpty())
        QCOMPARE(list->item(PreferencesWindow::FileExtensionsPage)->text(), longText);
}

// The installed column lists the local paths the signal should carry, in drop order; an empty list
// means that the drop is refused.
void TestPreferencesWindow::drop_data()
{
    QTest::addColumn<QStringList>("urls");
    QTest::addColumn<QStringList>("installed");
    const QString csv = QStringLiteral("/data/people.csv");
    const QString package = QStringLiteral("/data/tools.zbrxplugin");
    // The csv path is expected too, so the window does not filter by suffix before it asks for an
    // install.
    QTest::newRow("a csv file and a package")
        << QStringList { QUrl::fromLocalFile(csv).toString(),
                         QUrl::fromLocalFile(package).toString() }
        << QStringList { csv, package };
    QTest::newRow("a folder") << QStringList { QUrl::fromLocalFile("/data").toString() }
                              << QStringList { QStringLiteral("/data") };
    // A remote address is left out without spoiling the rest: the drop is still accepted and
    // carries the one local path.
    QTest::newRow("a web address and a local file")
        << QStringList { "https://example.org/a.zbrxplugin", QUrl::fromLocalFile(csv).toString() }
        << QStringList { csv };
    QTest::newRow("only a web address")
        << QStringList { "http://example.org/a.zbrxplugin" } << QStringList();
}

// Sends the enter and drop events straight to the window, so no real drag is needed and the
// results can be read as soon as sendEvent returns.
void TestPreferencesWindow::drop()
{
    QFETCH(QStringList, urls);
    QFETCH(QStringList, installed);
    // Starts away from the plugins page, so that the jump to it after an accepted drop can be
    // seen.
    auto window = makeWindow(PreferencesWindow::SettingsPage);
    QVERIFY(window->acceptDrops());
    QSignalSpy requests(window.get(), &PreferencesWindow::pluginInstallRequestedSignal);
    QMimeData data;
    QList<QUrl> list;
    for (const QString &url : urls)
        list.append(QUrl(url));
    data.setUrls(list);

    QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(window.get(), &enter);
    QCOMPARE(enter.isAccepted(), !installed.isEmpty());
    QDropEvent drop(QPointF(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(window.get(), &drop);
    QCOMPARE(drop.isAccepted(), !installed.isEmpty());
    // A refused drop must leave no trace: no request and no change of page.
    if (installed.isEmpty()) {
        QCOMPARE(requests.size(), 0);
        QCOMPARE(window->currentPage(), int(PreferencesWindow::SettingsPage));
        return;
    }
    // One signal for the whole drop, with all paths in one list, not one signal per file.
    QCOMPARE(requests.size(), 1);
    QCOMPARE(requests.first().first().toStringList(), installed);
    QCOMPARE(window->currentPage(), int(PreferencesWindow::PluginsPage));
    QCOMPARE(window->navigationList()->currentRow(), int(PreferencesWindow::PluginsPage));
}

void TestPreferencesWindow::closeCheck_data()
{
    QTest::addColumn<bool>("changed");
    QTest::addColumn<QString>("answer");
    QTest::addColumn<bool>("asked");
    QTest::addColumn<bool>("closes");
    // The command table is the same in all rows, so this one shows that its contents alone raise
    // no question; a reported change does.
    QTest::newRow("no change reported") << false << QString() << false << true;
    QTest::newRow("a change, stay and fix") << true << "Stay and Fix" << true << false;
    QTest::newRow("a change, close anyway") << true << "Close" << true << true;
}

void TestPreferencesWindow::closeCheck()
{
    QFETCH(bool, changed);
    QFETCH(QString, answer);
    QFETCH(bool, asked);
    QFETCH(bool, closes);
    CommandTable commands = commandTable();
    commands.commands[FindText].shortcut = QStringLiteral("ctrl+o");
    auto window = makeWindow(PreferencesWindow::ShortcutsPage, commands);
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    // Must come before close(), so that a question is answered from the script and does not wait
    // for a user. The first row scripts nothing because no question is expected.
    MsgBox::enableScriptedAnswers(answer.isEmpty() ? QList<MsgBox::Answer>()
                                                   : QList<MsgBox::Answer> { click(answer) });
    // Emitted by hand in place of an edit on the page; this is the report that makes the window
    // check on closing.
    if (changed)
        Q_EMIT window->shortcutsPage()->updateSignal();
    // QWidget::close returns false when the close event was ignored, which is how staying shows
    // here.
    QCOMPARE(window->close(), closes);
    QCOMPARE(MsgBox::takeTestRequests().size(), asked ? 1 : 0);
    QCOMPARE(window->isVisible(), !closes);
}

// Triggers each page's signals once and checks that the window sends on one signal with the same
// payload.
void TestPreferencesWindow::signalsAreForwardedUnchanged()
{
    // All three lazy pages are built before the spies are attached, so anything emitted while
    // building is not counted.
    auto window = makeWindow(PreferencesWindow::SettingsPage);
    window->showPage(PreferencesWindow::ShortcutsPage);
    window->showPage(PreferencesWindow::FileExtensionsPage);
    QSignalSpy settingSpy(window.get(), &PreferencesWindow::settingUpdatedSignal);
    QSignalSpy propertiesSpy(window.get(), &PreferencesWindow::openFilePropertiesSignal);
    QSignalSpy shortcutSpy(window.get(), &PreferencesWindow::shortcutUpdatedSignal);
    QSignalSpy extensionsSpy(window.get(), &PreferencesWindow::fileExtensionOptionsUpdatedSignal);
    QSignalSpy installSpy(window.get(), &PreferencesWindow::pluginInstallRequestedSignal);
    QSignalSpy uninstallSpy(window.get(), &PreferencesWindow::pluginUninstallRequestedSignal);

    Setting setting;
    setting.name = QStringLiteral("Row Limit");
    setting.value = 12;
    Q_EMIT window->settingsPage()->settingUpdatedSignal(setting);
    Q_EMIT window->settingsPage()->openFilePropertiesSignal();
    Command command = commandTable().commands[OpenFile];
    command.shortcut = QStringLiteral("ctrl+alt+o");
    Q_EMIT window->shortcutsPage()->shortcutUpdatedSignal(command);
    // Real typing here: row 0 holds csv and row 1 is the blank one, so a single x should give one
    // signal with two records, csv and x.
    QTest::keyClicks(window->fileExtensionsPage()->comboAt(1, 0)->lineEdit(), QStringLiteral("x"));
    window->pluginsManagerWidget()->requestPluginInstall({ QStringLiteral("/p/a.zbrxplugin") });
    // An empty request must not be passed on; the install spy still expects exactly one signal.
    window->pluginsManagerWidget()->requestPluginInstall({});
    Q_EMIT window->pluginsManagerWidget()->pluginUninstallRequestedSignal(
        QStringLiteral("plugin.x"));

    QCOMPARE(settingSpy.size(), 1);
    const Setting forwarded = settingSpy.first().first().value<Setting>();
    QCOMPARE(forwarded.name, setting.name);
    QCOMPARE(forwarded.value, setting.value);
    QCOMPARE(propertiesSpy.size(), 1);
    QCOMPARE(shortcutSpy.size(), 1);
    QCOMPARE(shortcutSpy.first().first().value<Command>().shortcut, command.shortcut);
    QCOMPARE(extensionsSpy.size(), 1);
    const ExtensionDataVec list = extensionsSpy.first().first().value<ExtensionDataVec>();
    QCOMPARE(list.size(), 2);
    QCOMPARE(list.first().delimiter, QStringLiteral(";"));
    QCOMPARE(list.last().extension, QStringLiteral("x"));
    QCOMPARE(installSpy.size(), 1);
    QCOMPARE(installSpy.first().first().toStringList(), QStringList { "/p/a.zbrxplugin" });
    QCOMPARE(uninstallSpy.size(), 1);
    QCOMPARE(uninstallSpy.first().first().toString(), QStringLiteral("plugin.x"));
}

// Starting from the plugins page, the call has to build the shortcuts page, switch to it and turn
// on its conflicts filter, while the settings page stays unbuilt.
void TestPreferencesWindow::conflictEditorOpensTheShortcutsPage()
{
    CommandTable commands = commandTable();
    commands.commands[FindText].shortcut = QStringLiteral("ctrl+o");
    auto window = makeWindow(PreferencesWindow::PluginsPage, commands);
    window->openShortcutConflictEditor(QStringLiteral("core"), QStringLiteral("Open File"),
                                       QStringLiteral("Open File"));
    QVERIFY(window->shortcutsPage());
    QCOMPARE(window->currentPage(), int(PreferencesWindow::ShortcutsPage));
    QVERIFY(window->shortcutsPage()->isConflictsOnly());
    QVERIFY(!window->settingsPage());
}

void TestPreferencesWindow::closeButton()
{
    auto window = makeWindow(PreferencesWindow::PluginsPage);
    QPushButton *button = window->closeButton();
    QCOMPARE(button->text(), QStringLiteral("Close"));
    QVERIFY(button->isFlat());
    QCOMPARE(button->size(), QSize(80, 25));
    // Shown first, because a window that was never shown is not visible anyway and the last check
    // would prove nothing.
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    button->click();
    QVERIFY(!window->isVisible());
}

// QTEST_MAIN creates the application object that widgets need. The moc file is included below
// because the Q_OBJECT class is defined in a source file.
QTEST_MAIN(TestPreferencesWindow)
#include "tst_preferences_window.moc"
