/*
 * Drives the panel and its window through their public methods and checks what the widgets then
 * show, hold or emit. Before each test init registers the SQL editors and then builds a new panel,
 * in that order, because the panel takes its first two tabs from the registered factory while it
 * is constructed. The test pages record which of their methods were called by name, so a test can
 * compare the calls and their order. A page the panel accepts belongs to its tabs from then on,
 * while a refused one stays with the test.
 */
#include "commands/commandtable.h"
#include "sql/sqleditorregistration.h"
#include "sql/sqlfiltereditorwidget.h"
#include "sql/sqlqueryeditorwidget.h"
#include "support/contexttranslator.h"
#include "table/model/tablemodel.h"
#include "texteditor/abstracttexteditorwidget.h"
#include "texteditor/codeeditor.h"
#include "texteditor/sqleditorfactory.h"
#include "texteditor/texteditorpanelwidget.h"
#include "texteditor/texteditorwindow.h"
#include "ui/closebutton.h"
#include "ui/kiticons.h"
#include "ui/statictabwidget.h"
#include "ui/themecolors.h"

#include <QApplication>
#include <QLayout>
#include <QLineEdit>
#include <QMimeData>
#include <QPointer>
#include <QTabBar>
#include <QToolButton>
#include <QUrl>
#include <QtTest>

#include <memory>

// The text editor panel's tabs: the two SQL editors, the pages plug-ins add and take away,
// its header, its language and the files dropped on it.
class TestTextEditorPanel : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Qt Test calls this before each test function and again before each data row, so no row sees
    // tabs or settings from another.
    void init();
    void sqlEditorsAreItsFirstTabs();
    void theTabStripIsCentredOverThePanel();
    void showTab_data();
    void showTab();
    void showingATabFocusesItsEditor();
    void addPluginTabRefuses_data();
    void addPluginTabRefuses();
    void aTitleIsShownAsRegistered();
    void aDestroyedPageMovesTheTabsAfterIt();
    void clearingRemovesAndDeletesThePages();
    void aPanelLeftWithoutTabsHidesThem();
    void currentTextEditorIsTheCurrentPagesEditor();
    void findsThePanelAboveAWidget();
    void pluginPagesGetTheSettingsByName_data();
    void pluginPagesGetTheSettingsByName();
    void aPluginEditorIsFittedToThePanel();
    void newSettingsReachEveryPluginPage();
    void newSettingsReachTheSqlEditors();
    void theTablesReachTheSqlEditors();
    void placementSwitchesTheHeader();
    void everyEditorLearnsTheDockedState();
    void retranslationRenamesTheTabs_data();
    void retranslationRenamesTheTabs();
    void drops_data();
    void drops();
    void closingTheWindowLeavesItOpen();
    void theWindowSwapsItsContent();

private:
    // The panel is declared after the table and the host it is built with, so it is destroyed
    // before them.
    CommandTable table;
    QWidget host;
    std::unique_ptr<TextEditorPanelWidget> panel;
};

namespace {

// What the panel called on a page, by name.
struct CallRecorder
{
    virtual ~CallRecorder() = default;
    // Kept in the order of the calls, so comparing the list also catches a wrong order or a call
    // made twice.
    QStringList calls;
};

// A plug-in editor as plug-ins build it: it takes the panel's settings and redraws its
// theme controls by name.
class PluginEditor : public AbstractTextEditorWidget, public CallRecorder
{
    Q_OBJECT

public:
    PluginEditor()
        : AbstractTextEditorWidget(Settings(), nullptr, nullptr)
    {
        buildLayout();
    }
    // Q_INVOKABLE makes the method known to Qt's meta-object, which is what allows a call by name.
    // It keeps the theme that arrived and passes the settings on to the base, where the tests read
    // them back through editorSettings().
    Q_INVOKABLE void propagateSettings(const Settings &settings)
    {
        calls << QStringLiteral("settings");
        themeName = settings.theme().currentThemeName();
        AbstractTextEditorWidget::propagateSettings(settings);
    }
    Q_INVOKABLE void refreshPluginThemeControls() { calls << QStringLiteral("theme"); }
    QString themeName;
};

// A plug-in editor with nothing of its own: the base takes the settings.
class BareEditor : public AbstractTextEditorWidget
{
    Q_OBJECT

public:
    // It isn't a CallRecorder, so its call list reads as empty whatever is called on it. Tests
    // look at the base's settings instead.
    BareEditor()
        : AbstractTextEditorWidget(Settings(), nullptr, nullptr)
    { }
};

// A plain page with a theme method but no editor base: without the settings it gets no theme.
class PlainPage : public QWidget, public CallRecorder
{
    Q_OBJECT

public:
    Q_INVOKABLE void refreshPluginThemeControls() { calls << QStringLiteral("theme"); }
};

// Both methods, but no editor base: settings go by name only to editors.
class LookalikePage : public QWidget, public CallRecorder
{
    Q_OBJECT

public:
    Q_INVOKABLE void propagateSettings(const Settings &) { calls << QStringLiteral("settings"); }
    Q_INVOKABLE void refreshPluginThemeControls() { calls << QStringLiteral("theme"); }
};

// Lets a data row name a kind of page without creating one. The widget is made by the test itself,
// so each row gets a page of its own.
enum class PageKind { PluginEditor, BareEditor, PlainPage, LookalikePage };

// The page comes without a parent and belongs to the caller until a panel accepts it.
QWidget *makePage(PageKind kind)
{
    switch (kind) {
    case PageKind::PluginEditor:
        return new PluginEditor;
    case PageKind::BareEditor:
        return new BareEditor;
    case PageKind::PlainPage:
        return new PlainPage;
    case PageKind::LookalikePage:
        return new LookalikePage;
    }
    return nullptr;
}

// QWidget and CallRecorder are separate bases of the pages, so only dynamic_cast gets from one to
// the other. A page that records nothing gives an empty list, the same as one that was never
// called.
QStringList recordedCalls(QWidget *page)
{
    auto *recorder = dynamic_cast<CallRecorder *>(page);
    return recorder ? recorder->calls : QStringList();
}

// Used between two rounds of settings, so that the second is compared on its own and not with the
// calls of the first in front of it.
void forgetCalls(QWidget *page)
{
    if (auto *recorder = dynamic_cast<CallRecorder *>(page))
        recorder->calls.clear();
}

// The default settings with nothing but the theme changed, so the theme's name shows which
// settings an editor has received.
Settings darkSettings()
{
    Settings dark;
    Theme theme;
    theme.setTheme(QStringLiteral("Solarized Dark"));
    dark.setTheme(theme);
    return dark;
}

// A page that takes whatever is dropped on it, as an editor below the panel would.
class DropTarget : public QWidget
{
public:
    // Qt offers a drag only to widgets that accept drops. Without this the page would count
    // nothing even when the panel lets the drag through.
    DropTarget() { setAcceptDrops(true); }
    int entered = 0;
    int dropped = 0;

protected:
    // Accepts the drag as it enters and again when it is dropped, but doesn't handle the moves in
    // between. An accepted move therefore has to come from the panel.
    void dragEnterEvent(QDragEnterEvent *event) override
    {
        ++entered;
        event->acceptProposedAction();
    }
    void dropEvent(QDropEvent *event) override
    {
        ++dropped;
        event->acceptProposedAction();
    }
};

// A property that was never set reads as false, so an editor that wasn't told about docking counts
// as not docked.
bool isDockedFlush(const QWidget *editor)
{
    return editor->property("_zbx_dockedPanelEdgeFlush").toBool();
}

// The margin an SQL editor's name row keeps at the panel's edge: the editor's own row, which
// the base's part of the docked state does not reach.
int nameRowEdgeMargin(const QLineEdit *nameField)
{
    return nameField->parentWidget()->layout()->contentsMargins().right();
}

// Icons can't be compared directly, so both are drawn at the same size and their pixels compared.
QImage iconImage(const QIcon &icon)
{
    return icon.pixmap(QSize(24, 24)).toImage();
}

QStringList tabTexts(const QTabWidget *tabs)
{
    QStringList texts;
    for (int i = 0; i < tabs->count(); ++i)
        texts << tabs->tabText(i);
    return texts;
}

} // namespace

// Needed for PageKind as a column type. It stands after the unnamed namespace because the macro
// has to be used in the global one.
Q_DECLARE_METATYPE(PageKind)

void TestTextEditorPanel::init()
{
    registerSqlEditors();
    // The new panel is built before the one from the previous test is deleted, together with the
    // pages still in its tabs.
    panel = std::make_unique<TextEditorPanelWidget>(Settings(), table, &host, nullptr);
}

void TestTextEditorPanel::sqlEditorsAreItsFirstTabs()
{
    StaticTabWidget *tabs = panel->tabWidget();
    QCOMPARE(tabs->objectName(), QStringLiteral("text_editor_panel_tab_widget"));
    QCOMPARE(tabTexts(tabs), (QStringList { "SQL Query", "SQL Filter" }));
    QCOMPARE(tabs->widget(0), static_cast<QWidget *>(panel->sqlQueryEditor()));
    QCOMPARE(tabs->widget(1), static_cast<QWidget *>(panel->sqlFilterEditor()));
    // With expanding on, the tabs would stretch over the width of the strip.
    QVERIFY(!tabs->tabBar()->expanding());
    // The buttons sit in the right corner, and the left corner holds an empty widget of the same
    // size. Without that counterweight the strip would be pushed to the left.
    QWidget *actions = tabs->cornerWidget(Qt::TopRightCorner);
    QWidget *spacer = tabs->cornerWidget(Qt::TopLeftCorner);
    QCOMPARE(actions->objectName(), QStringLiteral("panel_header_actions_widget"));
    QCOMPARE(spacer->objectName(), QStringLiteral("panel_header_action_spacer"));
    QVERIFY(actions->isAncestorOf(panel->placementButton()));
    QVERIFY(actions->isAncestorOf(panel->closeButton()));
    // The strip stays centred over the whole panel.
    QCOMPARE(spacer->size(), actions->sizeHint());
}

void TestTextEditorPanel::theTabStripIsCentredOverThePanel()
{
    panel->resize(420, 300);
    panel->show();
    // The tabs get their final geometry only once the window is on screen, so measuring earlier
    // would give meaningless numbers.
    QVERIFY(QTest::qWaitForWindowExposed(panel.get()));
    const QTabBar *bar = panel->tabWidget()->tabBar();
    QTRY_VERIFY(bar->width() > 0);
    // The strip's own coordinates start at its left edge, so its middle is mapped to the panel
    // first. For a panel 420 wide the middle is 210, and 208 to 212 pass, which leaves room for
    // rounding.
    const int barCentre = bar->mapTo(panel.get(), bar->rect().center()).x();
    QVERIFY2(qAbs(barCentre - panel->width() / 2) <= 2,
             qPrintable(QStringLiteral("strip centred at %1").arg(barCentre)));
}

// The test starts on tab 3, so a refused id expects 3, meaning that the current tab stays as it
// was. Ids match without regard to case or to blanks around them, both when registered and when
// asked for.
void TestTextEditorPanel::showTab_data()
{
    QTest::addColumn<QString>("id");
    QTest::addColumn<bool>("shown");
    QTest::addColumn<int>("current");
    QTest::newRow("query in capitals with a blank") << "SQL_QUERY " << true << 0;
    QTest::newRow("filter") << "sql_filter" << true << 1;
    QTest::newRow("plug-in registered with blanks") << "formulas" << true << 2;
    QTest::newRow("unknown") << "sql" << false << 3;
    QTest::newRow("empty") << "" << false << 3;
}

void TestTextEditorPanel::showTab()
{
    QFETCH(QString, id);
    QFETCH(bool, shown);
    QFETCH(int, current);
    QVERIFY(panel->addPluginTextEditor(QStringLiteral(" Formulas "), QStringLiteral("Formula"),
                                       new QWidget));
    QVERIFY(
        panel->addPluginTextEditor(QStringLiteral("last"), QStringLiteral("Last"), new QWidget));
    // Starts from a tab that no row asks for. A call that wrongly did nothing, or one that moved
    // the tab while answering false, can then be told from the right result.
    panel->tabWidget()->setCurrentIndex(3);
    QCOMPARE(panel->showTextEditorTab(id), shown);
    QCOMPARE(panel->tabWidget()->currentIndex(), current);
}

void TestTextEditorPanel::showingATabFocusesItsEditor()
{
    panel->resize(600, 400);
    panel->show();
    panel->activateWindow();
    // A widget gets the keyboard focus only in the active window, so the test waits for that
    // before it looks at the focus.
    QVERIFY(QTest::qWaitForWindowActive(panel.get()));
    auto *plugin = new PluginEditor;
    QVERIFY(panel->addPluginTextEditor(QStringLiteral("notes"), QStringLiteral("Notes"), plugin));
    QVERIFY(panel->showTextEditorTab(QStringLiteral(" Notes")));
    // The focus may arrive a little later through the event loop, so the check is repeated until
    // it holds or time runs out. It belongs on the code editor inside the page, not on the page
    // itself.
    QTRY_COMPARE(QApplication::focusWidget(), plugin->codeEditor());
    QVERIFY(panel->showTextEditorTab(QStringLiteral("sql_filter")));
    QTRY_COMPARE(QApplication::focusWidget(), panel->sqlFilterEditor()->codeEditor());
}

// Each row breaks one condition and keeps the others, so the refusal can be put down to that one.
// The last id becomes "formulas" without its blank and capitals, which is already taken.
void TestTextEditorPanel::addPluginTabRefuses_data()
{
    QTest::addColumn<QString>("id");
    QTest::addColumn<QString>("title");
    QTest::addColumn<bool>("withWidget");
    QTest::newRow("empty id") << "  "
                              << "Title" << true;
    QTest::newRow("blank title") << "page"
                                 << "   " << true;
    QTest::newRow("no widget") << "page"
                               << "Title" << false;
    QTest::newRow("taken id in capitals") << " FORMULAS"
                                          << "Again" << true;
}

void TestTextEditorPanel::addPluginTabRefuses()
{
    QFETCH(QString, id);
    QFETCH(QString, title);
    QFETCH(bool, withWidget);
    auto *first = new QWidget;
    QVERIFY(
        panel->addPluginTextEditor(QStringLiteral("formulas"), QStringLiteral("Formula"), first));
    // The test keeps ownership because a refused page isn't taken over. It is freed here at the
    // end, and the check of its parent confirms that nobody else has claimed it.
    std::unique_ptr<QWidget> page(withWidget ? new QWidget : nullptr);
    QVERIFY(!panel->addPluginTextEditor(id, title, page.get()));
    // The two SQL editors and the page added first. That page must also keep its title, so a taken
    // id doesn't replace what was registered under it.
    QCOMPARE(panel->tabWidget()->count(), 3);
    QCOMPARE(panel->pluginTextEditors().size(), std::size_t(1));
    QCOMPARE(panel->tabWidget()->widget(2), first);
    QCOMPARE(panel->tabWidget()->tabText(2), QStringLiteral("Formula"));
    if (page)
        QCOMPARE(page->parent(), nullptr);
}

void TestTextEditorPanel::aTitleIsShownAsRegistered()
{
    QVERIFY(panel->addPluginTextEditor(QStringLiteral("Notes"), QStringLiteral("  My Notes "),
                                       new QWidget));
    QCOMPARE(panel->tabWidget()->tabText(2), QStringLiteral("  My Notes "));
    // The id is stored without blanks and in small letters, while the title above keeps its
    // blanks. A title is refused only when nothing but blanks is in it.
    QCOMPARE(panel->pluginTextEditors().front().id, QStringLiteral("notes"));
    QCOMPARE(panel->pluginTextEditors().front().tabIndex, 2);
}

void TestTextEditorPanel::aDestroyedPageMovesTheTabsAfterIt()
{
    auto *first = new QWidget;
    auto *second = new QWidget;
    auto *third = new QWidget;
    QVERIFY(panel->addPluginTextEditor(QStringLiteral("a"), QStringLiteral("A"), first));
    QVERIFY(panel->addPluginTextEditor(QStringLiteral("b"), QStringLiteral("B"), second));
    QVERIFY(panel->addPluginTextEditor(QStringLiteral("c"), QStringLiteral("C"), third));
    // The pages were at tabs 2, 3 and 4. Deleting the first moves the others to 2 and 3, so a tab
    // number remembered from registration would now show the wrong page or none.
    delete first;
    QVERIFY(panel->showTextEditorTab(QStringLiteral("b")));
    QCOMPARE(panel->tabWidget()->currentWidget(), second);
    QVERIFY(panel->showTextEditorTab(QStringLiteral("c")));
    QCOMPARE(panel->tabWidget()->currentWidget(), third);
    // The entry of a deleted page has nothing to show, so the call answers false and the current
    // tab stays.
    QVERIFY(!panel->showTextEditorTab(QStringLiteral("a")));
    QCOMPARE(panel->tabWidget()->currentWidget(), third);
    // A page taken out of the tabs elsewhere has no tab to show.
    std::unique_ptr<QWidget> taken(second);
    // Losing its parent takes the page out of the tabs, and the panel no longer deletes it. That
    // is why it was given to a unique_ptr first.
    second->setParent(nullptr);
    QVERIFY(!panel->showTextEditorTab(QStringLiteral("b")));
    QCOMPARE(panel->tabWidget()->currentWidget(), third);
    QVERIFY(panel->showTextEditorTab(QStringLiteral("C ")));
}

void TestTextEditorPanel::clearingRemovesAndDeletesThePages()
{
    // A QPointer becomes null when its widget is deleted, which lets the test see when that
    // happens without touching a dead page.
    QPointer<QWidget> first = new QWidget;
    QPointer<QWidget> second = new QWidget;
    QVERIFY(panel->addPluginTextEditor(QStringLiteral("a"), QStringLiteral("A"), first));
    QVERIFY(panel->addPluginTextEditor(QStringLiteral("b"), QStringLiteral("B"), second));
    // A page its plug-in destroyed leaves its entry behind, which clearing passes over.
    delete first;
    panel->removePluginTextEditors();
    QCOMPARE(tabTexts(panel->tabWidget()), (QStringList { "SQL Query", "SQL Filter" }));
    QVERIFY(panel->pluginTextEditors().empty());
    QVERIFY(!panel->showTextEditorTab(QStringLiteral("b")));
    // Right after clearing, the page is out of the tabs but still alive. It is deleted later from
    // the event loop, which the next check waits for, so code must not expect it to be gone at
    // once.
    QVERIFY(second);
    QTRY_VERIFY(!second);
    // The SQL editors remain, so the tabs stay on show. Only a panel without a single tab hides
    // them.
    QVERIFY(!panel->tabWidget()->isHidden());
    // The ids are free again.
    QVERIFY(panel->addPluginTextEditor(QStringLiteral("b"), QStringLiteral("B"), new QWidget));
}

void TestTextEditorPanel::aPanelLeftWithoutTabsHidesThem()
{
    const SqlEditorFactory registered = sqlEditorFactory();
    // Without a factory the panel is built with no SQL editors. The registered one is put back
    // right after construction, before the first check, since a failing check leaves the function
    // at once.
    setSqlEditorFactory({});
    TextEditorPanelWidget bare(Settings(), table, &host, nullptr);
    setSqlEditorFactory(registered);
    // isHidden is asked and not isVisible, because this panel is never shown and isVisible would
    // be false in either case.
    QVERIFY(bare.tabWidget()->isHidden());
    QVERIFY(!bare.showTextEditorTab(QStringLiteral("sql_query")));
    QVERIFY(
        bare.addPluginTextEditor(QStringLiteral("scripts"), QStringLiteral("Script"), new QWidget));
    QVERIFY(!bare.tabWidget()->isHidden());
    bare.removePluginTextEditors();
    QVERIFY(bare.tabWidget()->isHidden());
}

void TestTextEditorPanel::currentTextEditorIsTheCurrentPagesEditor()
{
    QCOMPARE(panel->currentTextEditor(), panel->sqlQueryEditor());
    panel->tabWidget()->setCurrentIndex(1);
    QCOMPARE(panel->currentTextEditor(), panel->sqlFilterEditor());
    QVERIFY(
        panel->addPluginTextEditor(QStringLiteral("plain"), QStringLiteral("Plain"), new QWidget));
    QVERIFY(panel->showTextEditorTab(QStringLiteral("plain")));
    // A page that isn't a text editor gives null and not the editor shown before it, so callers
    // have to expect null while such a tab is current.
    QCOMPARE(panel->currentTextEditor(), nullptr);
}

void TestTextEditorPanel::findsThePanelAboveAWidget()
{
    auto *page = new QWidget;
    auto *inner = new QWidget(page);
    QVERIFY(panel->addPluginTextEditor(QStringLiteral("page"), QStringLiteral("Page"), page));
    // The search goes up through the parents and counts the widget it starts from, so the panel
    // finds itself. The host isn't inside a panel and gives null.
    QCOMPARE(findTextEditorPanelWidget(inner), panel.get());
    QCOMPARE(findTextEditorPanelWidget(panel.get()), panel.get());
    QCOMPARE(findTextEditorPanelWidget(&host), nullptr);
    // A window opened from inside the panel is a window of its own.
    auto *dialog = new QWidget(inner, Qt::Window);
    // The parents of this field lead through the dialog and the page up to the panel, yet the
    // answer is null: the search ends at the dialog because that is a window.
    auto *field = new QWidget(dialog);
    QCOMPARE(findTextEditorPanelWidget(field), nullptr);
}

void TestTextEditorPanel::pluginPagesGetTheSettingsByName_data()
{
    QTest::addColumn<PageKind>("kind");
    // The calls expected both when the page is added and when new settings come later. They are
    // empty for three rows, though for the bare editor that means only that it doesn't record.
    QTest::addColumn<QStringList>("calls");
    QTest::newRow("editor with its own settings and theme methods")
        << PageKind::PluginEditor << QStringList { "settings", "theme" };
    QTest::newRow("editor with the base's settings only") << PageKind::BareEditor << QStringList();
    QTest::newRow("page with a theme method only") << PageKind::PlainPage << QStringList();
    QTest::newRow("page with both methods but no editor base")
        << PageKind::LookalikePage << QStringList();
}

void TestTextEditorPanel::pluginPagesGetTheSettingsByName()
{
    QFETCH(PageKind, kind);
    QFETCH(QStringList, calls);
    // The settings are changed before the page exists, so the page can have the dark theme only if
    // adding it hands over the panel's current settings.
    panel->propagateSettings(darkSettings());
    QWidget *page = makePage(kind);
    QVERIFY(panel->addPluginTextEditor(QStringLiteral("page"), QStringLiteral("Page"), page));
    QCOMPARE(recordedCalls(page), calls);
    // Null for the two pages without the editor base, which skips the checks on size and stored
    // settings.
    auto *editor = qobject_cast<AbstractTextEditorWidget *>(page);
    if (editor) {
        QCOMPARE(editor->minimumSize(), QSize(320, 180));
        QCOMPARE(editor->editorSettings().theme().currentThemeName(),
                 QStringLiteral("Solarized Dark"));
    }
    // New settings later take the same way.
    forgetCalls(page);
    panel->propagateSettings(Settings());
    // Without forgetting the first calls the list would hold "settings" and "theme" twice.
    QCOMPARE(recordedCalls(page), calls);
    if (editor)
        QCOMPARE(editor->editorSettings().theme().currentThemeName(),
                 Settings().theme().currentThemeName());
}

void TestTextEditorPanel::aPluginEditorIsFittedToThePanel()
{
    auto *editor = new PluginEditor;
    QVERIFY(editor->codeEditor());
    // Set before the page is added, so that the 0 below shows the panel has lifted it. Otherwise
    // the code editor would ask for 200 of height inside a page that may shrink to 180.
    editor->codeEditor()->setMinimumHeight(200);
    panel->setPanelPlacement(SEPARATE);
    QVERIFY(panel->addPluginTextEditor(QStringLiteral("editor"), QStringLiteral("Editor"), editor));
    QCOMPARE(editor->minimumSize(), QSize(320, 180));
    QCOMPARE(editor->codeEditor()->minimumHeight(), 0);
    QVERIFY(!isDockedFlush(editor));
}

void TestTextEditorPanel::newSettingsReachEveryPluginPage()
{
    auto *first = new PluginEditor;
    auto *second = new PluginEditor;
    auto *plain = new PlainPage;
    // Sits between the two pages that stay, so passing over its entry must not end the round early
    // and miss the second editor.
    QPointer<PluginEditor> removed = new PluginEditor;
    QVERIFY(panel->addPluginTextEditor(QStringLiteral("first"), QStringLiteral("First"), first));
    QVERIFY(
        panel->addPluginTextEditor(QStringLiteral("removed"), QStringLiteral("Removed"), removed));
    QVERIFY(panel->addPluginTextEditor(QStringLiteral("second"), QStringLiteral("Second"), second));
    QVERIFY(panel->addPluginTextEditor(QStringLiteral("plain"), QStringLiteral("Plain"), plain));
    // A page a plug-in deleted on its own is passed over.
    delete removed;
    // Adding the pages has already called both methods once. Those calls are dropped so that only
    // the new settings are counted.
    first->calls.clear();
    second->calls.clear();

    panel->propagateSettings(darkSettings());
    for (PluginEditor *editor : { first, second }) {
        QCOMPARE(editor->calls, (QStringList { "settings", "theme" }));
        QCOMPARE(editor->themeName, QStringLiteral("Solarized Dark"));
    }
    // Its list was not cleared, so this also covers the moment it was added: the theme method
    // wasn't called then either.
    QVERIFY(plain->calls.isEmpty());
    QCOMPARE(panel->panelSettings().theme().currentThemeName(), QStringLiteral("Solarized Dark"));
}

void TestTextEditorPanel::newSettingsReachTheSqlEditors()
{
    const Settings dark = darkSettings();
    panel->propagateSettings(dark);
    // Held by their common base, because the settings are read the same way from both editors.
    const std::vector<AbstractTextEditorWidget *> editors { panel->sqlQueryEditor(),
                                                            panel->sqlFilterEditor() };
    for (AbstractTextEditorWidget *editor : editors)
        QCOMPARE(editor->editorSettings().theme().currentThemeName(),
                 QStringLiteral("Solarized Dark"));
    // The dock button is drawn in the new theme's colour.
    QCOMPARE(
        iconImage(panel->placementButton()->icon()),
        iconImage(makeUndockIcon(themeColor(dark.theme(), QStringLiteral("StaticTextColor")))));
}

void TestTextEditorPanel::theTablesReachTheSqlEditors()
{
    TableModel model(true);
    panel->setActiveModel(&model);
    QCOMPARE(panel->sqlFilterEditor()->activeModel(), &model);
    SqlQueryTable people;
    people.sqlName = QStringLiteral("people");
    panel->setQueryTables({ people });
    QCOMPARE(panel->sqlQueryEditor()->queryTables().size(), std::size_t(1));
    QCOMPARE(panel->sqlQueryEditor()->queryTables().front().sqlName, QStringLiteral("people"));
    // The model lives only in this function while the panel goes on until the next init. Taking it
    // back here keeps the panel from holding a pointer to a destroyed model.
    panel->setActiveModel(nullptr);
    QCOMPARE(panel->sqlFilterEditor()->activeModel(), nullptr);
}

void TestTextEditorPanel::placementSwitchesTheHeader()
{
    QSignalSpy requests(panel.get(), &TextEditorPanelWidget::panelPlacementChangeRequested);
    panel->setPanelPlacement(SEPARATE);
    // The panel's own close button is there only while it is docked.
    QVERIFY(panel->closeButton()->isHidden());
    QCOMPARE(panel->placementButton()->toolTip(),
             QStringLiteral("Move Text Editor Panel back into MainWindow"));
    const QColor iconColor = themeColor(Settings().theme(), QStringLiteral("StaticTextColor"));
    QCOMPARE(iconImage(panel->placementButton()->icon()), iconImage(makeDockIcon(iconColor)));
    // A click only asks for the other placement through the signal. The panel stays as it is until
    // setPanelPlacement is called, so the request recorded here is DOCKED.
    panel->placementButton()->click();
    // UNDEFINED is taken as DOCKED, as panelPlacement() confirms below, and the close button comes
    // back.
    panel->setPanelPlacement(UNDEFINED);
    QCOMPARE(panel->placementButton()->toolTip(),
             QStringLiteral("Open Text Editor Panel in a Window"));
    QCOMPARE(iconImage(panel->placementButton()->icon()), iconImage(makeUndockIcon(iconColor)));
    QCOMPARE(panel->panelPlacement(), DOCKED);
    QVERIFY(!panel->closeButton()->isHidden());
    panel->placementButton()->click();
    QCOMPARE(requests.size(), 2);
    QCOMPARE(requests.at(0).at(0).value<PanelPlacementType>(), DOCKED);
    QCOMPARE(requests.at(1).at(0).value<PanelPlacementType>(), SEPARATE);
    // Hiding and showing the close button changes the width of the buttons, so the empty widget on
    // the left has to follow or the strip would no longer be centred.
    QCOMPARE(panel->tabWidget()->cornerWidget(Qt::TopLeftCorner)->size(),
             panel->tabWidget()->cornerWidget(Qt::TopRightCorner)->sizeHint());
}

void TestTextEditorPanel::everyEditorLearnsTheDockedState()
{
    auto *plugin = new PluginEditor;
    QVERIFY(panel->addPluginTextEditor(QStringLiteral("editor"), QStringLiteral("Editor"), plugin));
    const std::vector<QWidget *> editors { panel->sqlQueryEditor(), panel->sqlFilterEditor(),
                                           plugin };
    const std::vector<QLineEdit *> nameFields { panel->sqlQueryEditor()->nameField(),
                                                panel->sqlFilterEditor()->nameField() };
    // A new panel starts docked, so both the SQL editors and a page added later have to know it
    // without a call to setPanelPlacement.
    for (QWidget *editor : editors)
        QVERIFY(isDockedFlush(editor));
    for (QLineEdit *field : nameFields)
        QCOMPARE(nameRowEdgeMargin(field), 0);
    // Out of the main window the editors are no longer flush with an edge and the name rows get a
    // margin of 8. Going back to UNDEFINED, which counts as docked, must take it to 0 again.
    panel->setPanelPlacement(SEPARATE);
    for (QWidget *editor : editors)
        QVERIFY(!isDockedFlush(editor));
    for (QLineEdit *field : nameFields)
        QCOMPARE(nameRowEdgeMargin(field), 8);
    panel->setPanelPlacement(UNDEFINED);
    for (QWidget *editor : editors)
        QVERIFY(isDockedFlush(editor));
    for (QLineEdit *field : nameFields)
        QCOMPARE(nameRowEdgeMargin(field), 0);
}

// Context and source are the pair under which the panel looks up its own name for a known id. The
// second row shows that the id is brought to its plain form before that lookup.
void TestTextEditorPanel::retranslationRenamesTheTabs_data()
{
    QTest::addColumn<QString>("id");
    QTest::addColumn<QByteArray>("context");
    QTest::addColumn<QString>("source");
    QTest::addColumn<QString>("translated");
    QTest::newRow("scripts") << "scripts" << QByteArray("ScriptsPlugin") << "Script"
                             << "Skript";
    QTest::newRow("formulas in capitals")
        << " FORMULAS" << QByteArray("FormulasPlugin") << "Formula"
        << "Formel";
}

void TestTextEditorPanel::retranslationRenamesTheTabs()
{
    QFETCH(QString, id);
    QFETCH(QByteArray, context);
    QFETCH(QString, source);
    QFETCH(QString, translated);
    // Registered under a title of its own, which the program's name for it replaces.
    QVERIFY(panel->addPluginTextEditor(id, QStringLiteral("My Own Title"), new QWidget));
    // No name is known for this id, so its tab has to keep the title it was registered with.
    QVERIFY(
        panel->addPluginTextEditor(QStringLiteral("other"), QStringLiteral("Other"), new QWidget));
    ContextTranslator panelTexts("TextEditorPanelWidget");
    panelTexts.texts.insert(QStringLiteral("SQL Query"), QStringLiteral("SQL-Abfrage"));
    panelTexts.texts.insert(QStringLiteral("Close Text Editor Panel"),
                            QStringLiteral("Textfeld schließen"));
    ContextTranslator pluginTexts(context.constData());
    pluginTexts.texts.insert(source, translated);
    QCoreApplication::installTranslator(&panelTexts);
    QCoreApplication::installTranslator(&pluginTexts);
    // The language change reaches the widgets through the event queue, so the old texts would
    // still be there without this.
    QCoreApplication::processEvents();
    // The texts are copied and the translators removed before anything is compared. A failing
    // comparison leaves the function at once and would otherwise skip the removal.
    const QStringList texts = tabTexts(panel->tabWidget());
    const QString tooltip = panel->closeButton()->toolTip();
    QCoreApplication::removeTranslator(&pluginTexts);
    QCoreApplication::removeTranslator(&panelTexts);
    // "SQL Filter" stays as it is because the translator has no entry for it, and "My Own Title"
    // is gone from the third tab.
    QCOMPARE(texts, (QStringList { "SQL-Abfrage", "SQL Filter", translated, "Other" }));
    QCOMPARE(tooltip, QStringLiteral("Textfeld schließen"));
    // Back in the source language the program's name stays.
    QCoreApplication::processEvents();
    QCOMPARE(panel->tabWidget()->tabText(2), source);
}

// Only addresses of local files are passed on, in the order given, and folders count as well. An
// empty list means that the panel leaves the drop to the page below it.
void TestTextEditorPanel::drops_data()
{
    QTest::addColumn<QList<QUrl>>("urls");
    QTest::addColumn<QStringList>("emitted");
    const QUrl local = QUrl::fromLocalFile(QStringLiteral("/data/a.csv"));
    const QUrl folder = QUrl::fromLocalFile(QStringLiteral("/data/more"));
    const QUrl web(QStringLiteral("https://example.org/b.csv"));
    QTest::newRow("a local file and a web address")
        << QList<QUrl> { web, local } << QStringList { "/data/a.csv" };
    QTest::newRow("a file and a folder")
        << QList<QUrl> { local, folder } << QStringList { "/data/a.csv", "/data/more" };
    QTest::newRow("web addresses only") << QList<QUrl> { web } << QStringList();
    QTest::newRow("no addresses") << QList<QUrl>() << QStringList();
}

void TestTextEditorPanel::drops()
{
    QFETCH(QList<QUrl>, urls);
    QFETCH(QStringList, emitted);
    QSignalSpy dropped(panel.get(), &TextEditorPanelWidget::filesDroppedSignal);
    QMimeData data;
    data.setUrls(urls);
    if (urls.isEmpty())
        data.setText(QStringLiteral("plain text for the editor"));
    // Onto a page inside the panel: the panel takes the files, the page below it the rest.
    auto *target = new DropTarget;
    QVERIFY(panel->addPluginTextEditor(QStringLiteral("target"), QStringLiteral("Target"), target));
    const bool taken = !emitted.isEmpty();
    QDragEnterEvent enter(QPoint(1, 1), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    // Set to not accepted, so that a true afterwards comes from whoever handled the event. The
    // same is done for the move and the drop.
    enter.setAccepted(false);
    QCoreApplication::sendEvent(target, &enter);
    QVERIFY(enter.isAccepted());
    // The event is accepted in every row, so the page's counter is what tells who took it: 0 when
    // the panel did, 1 when it was let through.
    QCOMPARE(target->entered, taken ? 0 : 1);
    QDragMoveEvent move(QPoint(2, 2), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    move.setAccepted(false);
    QCoreApplication::sendEvent(target, &move);
    // The page doesn't handle moves, so one that was left to it stays unaccepted.
    QCOMPARE(move.isAccepted(), taken);
    QDropEvent drop(QPointF(2, 2), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    drop.setAccepted(false);
    QCoreApplication::sendEvent(target, &drop);
    QVERIFY(drop.isAccepted());
    QCOMPARE(target->dropped, taken ? 0 : 1);
    // One signal carries the whole list, so two paths dropped together still count as 1.
    QCOMPARE(dropped.size(), taken ? 1 : 0);
    if (!emitted.isEmpty())
        QCOMPARE(dropped.at(0).at(0).toStringList(), emitted);
    // A widget of another window is not the panel's, whatever it carries.
    QWidget elsewhere;
    QDropEvent outside(QPointF(1, 1), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&elsewhere, &outside);
    // The count is the same as before the last event, so a drop on another window emits nothing
    // even when it carries local files.
    QCOMPARE(dropped.size(), emitted.isEmpty() ? 0 : 1);
}

void TestTextEditorPanel::closingTheWindowLeavesItOpen()
{
    auto *content = new QWidget;
    TextEditorWindow window(content);
    QCOMPARE(window.size(), QSize(1060, 760));
    // With this attribute off, the window plays no part in Qt's decision to quit when the last
    // window is closed.
    QVERIFY(!window.testAttribute(Qt::WA_QuitOnClose));
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QSignalSpy closing(&window, &TextEditorWindow::closeRequested);
    // close() answers false because the window refuses the event. It emits closeRequested instead
    // and leaves it to the receiver to act, with the content still inside.
    QVERIFY(!window.close());
    QCOMPARE(closing.size(), 1);
    QVERIFY(window.isVisible());
    QCOMPARE(content->parentWidget(), &window);
}

void TestTextEditorPanel::theWindowSwapsItsContent()
{
    QWidget first;
    QWidget second;
    TextEditorWindow window(&first);
    // Setting the widget it already holds is accepted and must not let go of it.
    QVERIFY(window.setContentWidget(&first));
    QCOMPARE(first.parentWidget(), &window);
    QVERIFY(window.setContentWidget(&second));
    // The old content is released and not deleted, so it belongs to the caller again.
    QCOMPARE(first.parent(), nullptr);
    QCOMPARE(second.parentWidget(), &window);
    // Null takes the content out and answers false, as no widget is set afterwards. It also
    // matters for this test: a parent deletes its children, and second lives on the stack, so it
    // must not be inside the window when that is destroyed.
    QVERIFY(!window.setContentWidget(nullptr));
    QCOMPARE(second.parent(), nullptr);
}

// The application object is created before the test object, which matters here because the host
// member is itself a widget.
QTEST_MAIN(TestTextEditorPanel)
#include "tst_texteditor_panel.moc"
