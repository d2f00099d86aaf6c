/*
 * Checks how a MainWindow turns a Theme into its chrome: the style sheet texts, the title and
 * caption button colours, the chevron image files and the stored theme setting. Some tests compare
 * the generated text directly, while others build a window, hand it a small fixture theme through
 * setTheme and read back sheets, palettes, fonts and event counts. The last ones need a shown
 * window, because polishing and table layout depend on visibility. Every test runs between init
 * and cleanup, which give it a fresh PreferenceRoot and drop the application-wide style sheet.
 */
#include "mainwindow/mainwindow.h"
#include "support/preferenceroot.h"
#include "support/shownmainwindow.h"
#include "table/view/tableview.h"
#include "ui/titlebarbutton.h"

#include <QHeaderView>
#include <QImage>
#include <QMenu>
#include <QMenuBar>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QToolBar>
#include <QToolButton>
#include <QtTest>

#include <optional>

namespace {

// Sets just three colours and leaves the rest of the Theme as constructed. Passing an invalid
// QColor() as selected is how tests here express a theme without a selected colour.
Theme fixtureTheme(const QColor &background, const QColor &staticText, const QColor &selected)
{
    Theme theme;
    theme.setColor(QStringLiteral("Background1Color"), background);
    theme.setColor(QStringLiteral("StaticTextColor"), staticText);
    theme.setColor(QStringLiteral("SelectedItemColor"), selected);
    return theme;
}

// Written out by hand from the rule table: a change to any rule shows here.
const char *const goldenFrameSheet = "MainWindow {border: transparent;padding: none;}";
// The dimmed #959595 is the text colour #e0e0e0 darkened by 150 percent: 224 * 100 / 150 = 149,
// which is 0x95. The chevron path is only text in the sheet, so no such file has to exist.
const char *const goldenTitleBarSheet
    = "QToolBar {border: none;margin: 0px;background-color: #202020;}"
      "QToolBarExtension, QToolBar QToolButton#qt_toolbar_ext_button {background: transparent;"
      "border: none;color: #3366cc;qproperty-icon: url(\"/cache/chevron-right-3366cc.png\");}"
      "QToolBarExtension:hover, QToolBar QToolButton#qt_toolbar_ext_button:hover "
      "{background-color: #303030;}"
      "QMenuBar {margin: 0px 3px 0px 3px;}"
      "QMenuBar QMenu {font-size: 10pt;}"
      "QMenuBar[windowActive=true]::item {color: #e0e0e0;}"
      "QMenuBar[windowActive=false]::item {color: #959595;}"
      "TitleLabel {margin-bottom: 4px;}"
      "TitleLabel[windowActive=true] {color: #e0e0e0;}"
      "TitleLabel[windowActive=false] {color: #959595;}"
      "TitleBarButton {background: transparent;border: none;qproperty-lineColor: #e0e0e0;"
      "qproperty-hoverLineColor: #e0e0e0;qproperty-hoverBackgroundColor: #303030;"
      "border-radius: 0px;}"
      "TitleBarButton:checked {background: transparent;border: none;}"
      "SpacerWidget {background-color: none;border: none;}";

// Counts the style changes that reach a widget.
class StyleChangeCounter : public QObject
{
public:
    // The watched widget is also the parent, so it deletes the counter and callers need not.
    // Counting starts at construction; earlier style changes are not included.
    explicit StyleChangeCounter(QWidget *watched)
        : QObject(watched)
    {
        watched->installEventFilter(this);
    }
    // Runs up over the counter's whole life and is never reset, so a later check also covers the
    // steps before it.
    int count = 0;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        // Qt sends this event to a widget when its style changes, which includes a style sheet set
        // on it or on a widget above it. That makes it a measure of how far a new sheet reaches.
        if (event->type() == QEvent::StyleChange)
            ++count;
        // Returning false lets the event go on to the widget, so counting does not alter what is
        // measured.
        return false;
    }
};

} // namespace

// The window's chrome for a theme: its style sheet, title-bar colours, chevron and previews.
class TestMainWindowWindowTheme : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();
    void styleSheetMatchesTheGolden();
    void inactiveSheetUsesTheInactiveLineColour();
    // Qt Test pairs a slot with the one of the same name ending in _data and runs it once per row,
    // with init and cleanup around each row.
    void inactiveTextColour_data();
    void inactiveTextColour();
    void chevronWithoutSelectedColourTakesTheActiveColour();
    void chevronFile_data();
    void chevronFile();
    void deactivatingSwitchesColoursWithoutANewSheet();
    void theSameThemeAgainLeavesTheTablesUnpolished();
    void theTitleBarsPartsTakeTheThemesColours_data();
    void theTitleBarsPartsTakeTheThemesColours();
    void aTableBehindAnotherTakesTheThemeWhenShown();
    void themeLeavesTheWindowSettingsAlone();
    void previewsLeaveTheThemeSetting_data();
    void previewsLeaveTheThemeSetting();

private:
    // Optional so that init can build a new one for each run and cleanup can destroy it at a known
    // point, rather than once for the whole test object.
    std::optional<PreferenceRoot> root;
};

void TestMainWindowWindowTheme::initTestCase()
{
    // Test mode points QStandardPaths at separate locations, so paths taken from it do not touch
    // the user's own files. It has to be on before the first window or chevron asks for a path.
    QStandardPaths::setTestModeEnabled(true);
}

void TestMainWindowWindowTheme::init()
{
    root.emplace();
    // A failure here makes Qt Test skip the test function, so no window is built on an unusable
    // root.
    QVERIFY(root->isValid());
}

void TestMainWindowWindowTheme::cleanup()
{
    // aTableBehindAnotherTakesTheThemeWhenShown sets a sheet on the application, which outlives
    // its window. Left in place, it would style the windows of later tests.
    qApp->setStyleSheet(QString());
    // The windows are locals of the test functions, so they are already gone when the root is
    // taken away.
    root.reset();
}

void TestMainWindowWindowTheme::styleSheetMatchesTheGolden()
{
    const Theme theme = fixtureTheme(QColor(0x20, 0x20, 0x20), QColor(0xe0, 0xe0, 0xe0),
                                     QColor(0x33, 0x66, 0xcc));
    // Both sheet builders are static and work from their arguments alone, so the comparison needs
    // no window.
    QCOMPARE(MainWindow::windowStyleSheet(), QString::fromLatin1(goldenFrameSheet));
    QCOMPARE(MainWindow::titleBarStyleSheet(theme, true,
                                            QStringLiteral("/cache/chevron-right-3366cc.png")),
             QString::fromLatin1(goldenTitleBarSheet));
}

void TestMainWindowWindowTheme::inactiveSheetUsesTheInactiveLineColour()
{
    const Theme theme = fixtureTheme(QColor(0x20, 0x20, 0x20), QColor(0xe0, 0xe0, 0xe0),
                                     QColor(0x33, 0x66, 0xcc));
    // The flag settles the caption buttons' line colours while the text is built, since these are
    // qproperty values without a windowActive selector. The empty chevron path plays no part in
    // the rule looked for.
    const QString sheet = MainWindow::titleBarStyleSheet(theme, false, QString());
    QVERIFY(sheet.contains(
        QLatin1String("qproperty-lineColor: #959595;qproperty-hoverLineColor: #959595;")));
}

void TestMainWindowWindowTheme::inactiveTextColour_data()
{
    QTest::addColumn<QColor>("staticText");
    QTest::addColumn<QColor>("inactive");
    // Light text on a dark theme is darkened by 150 percent, dark text lightened by 180.
    QTest::newRow("dark theme") << QColor(0xe0, 0xe0, 0xe0) << QColor(0x95, 0x95, 0x95);
    // Dark text: 0x33 is 51, and 51 * 1.8 = 91.8 rounds to 92, which is 0x5c.
    QTest::newRow("light theme") << QColor(0x33, 0x33, 0x33) << QColor(0x5c, 0x5c, 0x5c);
}

void TestMainWindowWindowTheme::inactiveTextColour()
{
    QFETCH(QColor, staticText);
    QFETCH(QColor, inactive);
    MainWindow window;
    // The window lives on the stack. With this attribute on, a close would make Qt delete an
    // object that was never allocated with new.
    window.setAttribute(Qt::WA_DeleteOnClose, false);
    // The background is the same mid grey in both rows, so only the text colour can decide between
    // darkening and lightening.
    window.setTheme(fixtureTheme(QColor(0x80, 0x80, 0x80), staticText, QColor()));
    QCOMPARE(window.activeTitleTextColor(), staticText);
    // Names are compared because QColor keeps 16 bits per channel: a darkened or lightened colour
    // can differ from the 8-bit one in the low bits and fail operator== although both print the
    // same #rrggbb.
    QCOMPARE(window.inactiveTitleTextColor().name(), inactive.name());
}

void TestMainWindowWindowTheme::chevronWithoutSelectedColourTakesTheActiveColour()
{
    MainWindow window;
    window.setAttribute(Qt::WA_DeleteOnClose, false);
    // The third colour is invalid, so the chevron has to fall back to the active text colour
    // e0e0e0, in its file name as well as in the rule.
    window.setTheme(fixtureTheme(QColor(0x20, 0x20, 0x20), QColor(0xe0, 0xe0, 0xe0), QColor()));
    QVERIFY(window.overflowChevronPath().endsWith(QLatin1String("/chevron-right-e0e0e0.png")));
    // The expected text ends with the window's own chevron path, which ties the file the sheet
    // loads to the one the window reports.
    QVERIFY(window.titleBarWidget()->styleSheet().contains(
        QLatin1String(
            "QToolBar QToolButton#qt_toolbar_ext_button {background: transparent;border: none;"
            "color: #e0e0e0;qproperty-icon: url(\"")
        + window.overflowChevronPath()));
}

void TestMainWindowWindowTheme::chevronFile_data()
{
    QTest::addColumn<int>("direction");
    QTest::addColumn<QColor>("color");
    QTest::addColumn<QString>("fileName");
    // The direction is a plain number: 0 up, 1 down, 2 left, 3 right. The file name joins its word
    // with the colour as six lower-case hex digits, so each pair of direction and colour has a
    // file of its own.
    QTest::newRow("up") << 0 << QColor(0x11, 0x22, 0x33) << QStringLiteral("chevron-up-112233.png");
    QTest::newRow("down") << 1 << QColor(0xab, 0xcd, 0xef)
                          << QStringLiteral("chevron-down-abcdef.png");
    QTest::newRow("left") << 2 << QColor(Qt::red) << QStringLiteral("chevron-left-ff0000.png");
    QTest::newRow("right") << 3 << QColor(Qt::white) << QStringLiteral("chevron-right-ffffff.png");
}

void TestMainWindowWindowTheme::chevronFile()
{
    QFETCH(int, direction);
    QFETCH(QColor, color);
    QFETCH(QString, fileName);
    const Theme theme;
    // The call returns a path whose file is already written: the image is loaded from it right
    // below with no other step between.
    const QString path = theme.chevronIconPath(direction, color);
    QCOMPARE(QFileInfo(path).fileName(), fileName);
    QCOMPARE(QFileInfo(path).dir().dirName(), QStringLiteral("chevrons"));
    const QImage image(path);
    // The size is the same for all four directions; the left and right chevrons are not turned to
    // 8 by 14. A file that failed to load would give an empty size and fail here.
    QCOMPARE(image.size(), QSize(14, 8));
    // Something is drawn, in the colour asked for.
    bool drawn = false;
    for (int y = 0; y < image.height() && !drawn; ++y) {
        for (int x = 0; x < image.width() && !drawn; ++x) {
            const QColor pixel = image.pixelColor(x, y);
            // Only fully opaque pixels count, as a partly transparent pixel at a smoothed edge
            // need not carry the exact colour. One match is enough and ends both loops.
            drawn = pixel.alpha() == 255 && pixel.rgb() == color.rgb();
        }
    }
    QVERIFY(drawn);
    // A second request finds the file already there.
    QCOMPARE(theme.chevronIconPath(direction, color), path);
}

void TestMainWindowWindowTheme::deactivatingSwitchesColoursWithoutANewSheet()
{
    MainWindow window;
    window.setAttribute(Qt::WA_DeleteOnClose, false);
    window.setTheme(
        fixtureTheme(QColor(0x20, 0x20, 0x20), QColor(0xe0, 0xe0, 0xe0), QColor(0x33, 0x66, 0xcc)));
    // Taken while the window counts as active, as the reference for the text after deactivation.
    const QString sheet = window.titleBarWidget()->styleSheet();
    window.setWindowActive(false);
    // titleBarStyleSheet writes other button line colours for an inactive window, so a rebuilt
    // sheet would differ from this one. Equal text shows that deactivating left the sheet alone.
    QCOMPARE(window.titleBarWidget()->styleSheet(), sheet);
    QCOMPARE(window.styleSheet(), MainWindow::windowStyleSheet());
    // The sheet holds rules for both values of windowActive, and this property selects between
    // them.
    QCOMPARE(window.windowMenuBar()->property("windowActive").toBool(), false);
    // With the sheet unchanged, its qproperty values still name the active colour, so the buttons
    // must have received the inactive one by another way.
    for (TitleBarButton *button :
         { window.minimizeButton, window.maximizeButton, window.closeButton })
        QCOMPARE(button->lineColor().name(), QStringLiteral("#959595"));
}

void TestMainWindowWindowTheme::themeLeavesTheWindowSettingsAlone()
{
    MainWindow window;
    window.setAttribute(Qt::WA_DeleteOnClose, false);
    const QString stored = window.windowSettings().valueText(THEME_SETTING);
    Theme other;
    // Picks a theme that differs from the stored one, since writing the same value could not be
    // noticed: a stored "Light" gives "Dark", and anything else gives "Light".
    other.setTheme(stored == QLatin1String("Light") ? QStringLiteral("Dark")
                                                    : QStringLiteral("Light"));
    window.setTheme(other);
    QCOMPARE(window.windowTheme(), other);
    // setTheme changes what the window shows, not what it stores. Storing belongs to
    // setThemeSetting, tested below.
    QCOMPARE(window.windowSettings().valueText(THEME_SETTING), stored);
}

void TestMainWindowWindowTheme::previewsLeaveTheThemeSetting_data()
{
    QTest::addColumn<bool>("store");
    QTest::newRow("preview") << false;
    QTest::newRow("accepted") << true;
}

void TestMainWindowWindowTheme::previewsLeaveTheThemeSetting()
{
    QFETCH(bool, store);
    MainWindow window;
    window.setAttribute(Qt::WA_DeleteOnClose, false);
    // Both default names are set explicitly, so finding them in the emitted theme shows that they
    // came from the window's settings and not from the theme passed in.
    window.settings.settingsById[DEFAULT_LIGHT_THEME_SETTING]->setValueFromText(
        QStringLiteral("Grayscale Light"));
    window.settings.settingsById[DEFAULT_DARK_THEME_SETTING]->setValueFromText(
        QStringLiteral("Solarized Dark"));
    const QString stored = window.windowSettings().valueText(THEME_SETTING);
    const QString chosen
        = stored == QLatin1String("Light") ? QStringLiteral("Dark") : QStringLiteral("Light");
    Theme theme;
    theme.setTheme(chosen);
    QSignalSpy applied(&window, &MainWindow::setThemeSignal);
    window.setThemeSetting(theme, store);
    // The signal goes out once in both rows; the store flag only affects the setting.
    QCOMPARE(applied.count(), 1);
    const Theme sent = applied.at(0).at(0).value<Theme>();
    QCOMPARE(sent.lightModeThemeName(), QStringLiteral("Grayscale Light"));
    QCOMPARE(sent.darkModeThemeName(), QStringLiteral("Solarized Dark"));
    // With "Light" stored, "Dark" is chosen: the preview row must still read "Light" afterwards
    // and the accepted row "Dark".
    QCOMPARE(window.windowSettings().valueText(THEME_SETTING), store ? chosen : stored);
}

// A new sheet polishes every widget below the one holding it, which a theme change of many
// tables would pay for: the theme's chrome rules sit on the title bar, the window keeps its frame
// rule, and a theme that changes nothing sets no sheet at all.
void TestMainWindowWindowTheme::theSameThemeAgainLeavesTheTablesUnpolished()
{
    MainWindow window;
    window.setAttribute(Qt::WA_DeleteOnClose, false);
    const std::vector<TableView *> views = window.getAllTableViews();
    QVERIFY(!views.empty());
    const Theme dark = fixtureTheme(QColor(0x20, 0x20, 0x20), QColor(0xe0, 0xe0, 0xe0),
                                    QColor(0x33, 0x66, 0xcc));
    window.setTheme(dark);
    QToolBar *bar = window.titleBarWidget();
    const QString sheet = bar->styleSheet();
    // Both counters are installed after the first setTheme, so its polishing is not counted and
    // zero means that the second call did nothing.
    const StyleChangeCounter *tableChanges = new StyleChangeCounter(views.front());
    const StyleChangeCounter *titleChanges = new StyleChangeCounter(window.titleLabel);
    window.setTheme(dark);
    QCOMPARE(bar->styleSheet(), sheet);
    QCOMPARE(tableChanges->count, 0);
    QCOMPARE(titleChanges->count, 0);
    // A really different theme is the counter-check: the title must now see style changes, which
    // proves that the zero above was not a counter that never fires.
    window.setTheme(
        fixtureTheme(QColor(0xf0, 0xf0, 0xf0), QColor(0x20, 0x20, 0x20), QColor(0x33, 0x66, 0xcc)));
    QVERIFY(bar->styleSheet() != sheet);
    QVERIFY(titleChanges->count > 0);
    // The total since the counter was installed, so neither the repeated theme nor the new one
    // reached the table.
    QCOMPARE(tableChanges->count, 0);
    QCOMPARE(window.styleSheet(), MainWindow::windowStyleSheet());
}

// The rules on the title bar reach what they styled on the window: the bar, its title, caption
// buttons and the menu bar's menus, which take the sheets of their parents.
void TestMainWindowWindowTheme::theTitleBarsPartsTakeTheThemesColours_data()
{
    QTest::addColumn<bool>("active");
    QTest::newRow("active window") << true;
    QTest::newRow("inactive window") << false;
}

void TestMainWindowWindowTheme::theTitleBarsPartsTakeTheThemesColours()
{
    QFETCH(bool, active);
    ShownMainWindow shown(1000, 700);
    QVERIFY(shown.exposed());
    MainWindow &window = shown.window;
    const QColor background(0x20, 0x20, 0x20);
    const QColor text(0xe0, 0xe0, 0xe0);
    const QColor inactiveText(0x95, 0x95, 0x95);
    const QColor hover(0x30, 0x30, 0x30);
    // The state is set before the theme, because the sheet is written for the state the window has
    // at that moment. The test above covers the opposite order.
    window.setWindowActive(active);
    window.setTheme(fixtureTheme(background, text, QColor(0x33, 0x66, 0xcc)));
    QToolBar *bar = window.titleBarWidget();
    // The expected text is built from the window's own theme and chevron path, so this checks
    // which inputs the window used; the golden test checks the wording.
    QCOMPARE(
        bar->styleSheet(),
        MainWindow::titleBarStyleSheet(window.windowTheme(), active, window.overflowChevronPath()));
    QCOMPARE(bar->palette().color(bar->backgroundRole()), background);
    // Palette changes from a style sheet arrive when a widget is polished, so this is forced
    // before the palette is read.
    window.titleLabel->ensurePolished();
    QCOMPARE(window.titleLabel->palette().color(QPalette::WindowText),
             active ? text : inactiveText);
    for (TitleBarButton *button :
         { window.minimizeButton, window.maximizeButton, window.closeButton }) {
        // The hover background does not depend on the active state, unlike the line colour checked
        // next.
        QCOMPARE(button->hoverBackgroundColor(), hover);
        QCOMPARE(button->lineColor().name(), (active ? text : inactiveText).name());
    }
    const QList<QAction *> entries = window.windowMenuBar()->actions();
    QVERIFY(!entries.isEmpty());
    for (QAction *entry : entries) {
        QMenu *menu = entry->menu();
        QVERIFY(menu);
        // The menus have not been opened, so nothing has polished them yet. The 10 points checked
        // below come from the QMenuBar QMenu rule.
        menu->ensurePolished();
        QCOMPARE(menu->font().pointSize(), 10);
    }
}

// The table of a tab behind another does no layout at the change; brought forward it has the
// header room and viewport of the table that was shown throughout.
void TestMainWindowWindowTheme::aTableBehindAnotherTakesTheThemeWhenShown()
{
    ShownMainWindow shown(1000, 700);
    QVERIFY(shown.exposed());
    MainWindow &window = shown.window;
    TableView *front = window.activeTable();
    QVERIFY(front);
    // Passing false leaves the current table in front, which the two visibility checks confirm
    // before anything is measured.
    TableView *behind = window.addNewTableToPane(window.activePaneView(), false);
    QVERIFY(front->isVisible());
    QVERIFY(!behind->isVisible());
    const int behindPasses = behind->geometryPassCount();
    const int frontPasses = front->geometryPassCount();

    // As the application changes a theme: its own sheet, which polishes every table, then the
    // window's chrome.
    Theme light;
    light.setTheme(QStringLiteral("Light"));
    {
        // The batch covers both the application's sheet and the window's theme. Its block ends
        // before the pass counts are read, so work held back until then is included.
        const AbstractTableView::GeometryBatch batch;
        qApp->setStyleSheet(light.styleSheet());
        window.setTheme(light);
    }
    QCOMPARE(behind->geometryPassCount(), behindPasses);
    // The skipped work must be remembered, or the table would come forward with the sizes of the
    // old theme.
    QVERIFY(behind->hasPendingGeometries());
    QVERIFY(front->geometryPassCount() > frontPasses);
    QVERIFY(!front->hasPendingGeometries());

    // Measured on the front table while it is still visible and up to date; the other table must
    // match these values once it is brought forward.
    const int rowHeaderWidth = front->verticalHeader()->width();
    const int columnHeaderHeight = front->horizontalHeader()->height();
    const QRect viewport = front->viewport()->geometry();
    // Bringing the table forward has to do the outstanding layout at once: the checks follow
    // without returning to the event loop.
    window.setActiveTable(behind);
    QVERIFY(behind->isVisible());
    QVERIFY(!behind->hasPendingGeometries());
    QCOMPARE(behind->verticalHeader()->width(), rowHeaderWidth);
    QCOMPARE(behind->horizontalHeader()->height(), columnHeaderHeight);
    QCOMPARE(behind->viewport()->geometry(), viewport);
}

// Supplies a main with a QApplication, which widgets need. As the Q_OBJECT class is declared in
// this source file, its moc output is included below it.
QTEST_MAIN(TestMainWindowWindowTheme)
#include "tst_mainwindow_windowtheme.moc"
