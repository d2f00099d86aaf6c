/*
 * Tests the panel that stacks two built-in pages, made on first use, with plug-in pages added
 * under an id and reached through their own buttons. Each test builds its own panel, calls its
 * methods or clicks its buttons, and then looks at the stack, the checked button, the icons or the
 * signals. The built-in pages keep stack indexes 0 and 1, so plug-in pages begin at 2, and many
 * expected numbers follow from that. A table reaches the pages through the panel's setView, and
 * several tests vary whether the page, the view or neither exists at that moment.
 */
#include "find/filtermanagerwidget.h"
#include "panes/panels/filepropertieswidget.h"
#include "panes/panels/utilitiespanelwidget.h"
#include "table/model/tablemodel.h"
#include "table/view/tableview.h"

#include <QButtonGroup>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QToolButton>
#include <QVBoxLayout>
#include <QtTest>

#include <memory>

namespace {

// The model is new and has never been loaded from a file, which is why the properties page later
// shows "(unsaved)". The caller has to delete the view.
TableView *newView()
{
    auto *view = new TableView;
    view->setModel(new TableModel(true));
    return view;
}

// A square image filled with one colour, as a colour variant of a button image.
QString writeImage(const QTemporaryDir &dir, const QString &name, const QColor &color)
{
    // The square covers pixels 4 to 19 in both directions and leaves a transparent margin, so the
    // centre pixel has the colour and the corners have none.
    QImage image(24, 24, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.fillRect(4, 4, 16, 16, color);
    // Painting is finished before the image is saved, so no painter is still active on it.
    painter.end();
    const QString path = dir.filePath(name);
    image.save(path);
    return path;
}

// Asks for the size writeImage produces, where pixel (12, 12) lies well inside the square. The
// icon must have an image: a null one has no such pixel. The result includes alpha, so a
// transparent centre does not match an opaque colour.
QRgb centreOf(const QIcon &icon, QIcon::State state)
{
    return icon.pixmap(QSize(24, 24), QIcon::Normal, state).toImage().pixel(12, 12);
}

// Some opaque pixel of the icon has the colour.
bool drawsIn(const QIcon &icon, QIcon::State state, const QColor &color)
{
    // A null icon gives an image of size 0 by 0; the loops then do not run and the answer is
    // false.
    const QImage image = icon.pixmap(QSize(24, 24), QIcon::Normal, state).toImage();
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor pixel = image.pixelColor(x, y);
            // Half-transparent pixels at smoothed edges are passed over, so only a fully drawn
            // part of the icon counts as a match.
            if (pixel.alpha() == 255 && pixel.rgb() == color.rgb())
                return true;
        }
    }
    return false;
}

} // namespace

// A plug-in page that takes the table view.
class ViewTakingPage : public QWidget
{
    Q_OBJECT

public:
    // Q_INVOKABLE puts the method into the meta-object, where the panel can find it by name and
    // argument type without knowing this class.
    Q_INVOKABLE void setView(TableView *view)
    {
        lastView = view;
        ++calls;
    }
    TableView *lastView = nullptr;
    int calls = 0;
};

// A plug-in page whose setView takes something else.
class ObjectTakingPage : public QWidget
{
    Q_OBJECT

public:
    // C++ would accept a TableView pointer here, but a meta-object lookup goes by the declared
    // type, so this method must not be taken for the one that receives a table view.
    Q_INVOKABLE void setView(QObject *) { ++calls; }
    int calls = 0;
};

class TestPanesUtilitiesPanel : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void startsOnThePropertiesButton()
    {
        UtilitiesPanelWidget panel;
        // The stack already has two entries although no properties page has been made, so
        // placeholders hold the indexes of the built-in pages.
        QCOMPARE(panel.stack()->count(), 2);
        QCOMPARE(panel.stack()->currentIndex(), 0);
        auto *properties = panel.findChild<QToolButton *>(QStringLiteral("properties_button"));
        auto *filter = panel.findChild<QToolButton *>(QStringLiteral("filter_button"));
        QVERIFY(properties && filter);
        QVERIFY(properties->isChecked());
        QVERIFY(!filter->isChecked());
        // A button's id in the group equals the stack index of its page, here 1 for the filter
        // manager.
        QCOMPARE(panel.buttonGroup()->id(filter), 1);
        // No page exists until it is needed.
        QCOMPARE(panel.findChild<FilePropertiesWidget *>(), nullptr);
    }

    void idsAreTrimmedAndLowerCased()
    {
        UtilitiesPanelWidget panel;
        // Stored as "foo.bar". The cleaned id is used for comparing, for looking up and for the
        // button's object name, "foo.bar_button".
        QVERIFY(panel.addExternalTab(QStringLiteral(" Foo.Bar "), QStringLiteral("Foo"), {},
                                     new QWidget));
        // A refused page stays with the caller. The smart pointer would delete it a second time if
        // the panel had adopted it, hence the check for a missing parent.
        std::unique_ptr<QWidget> refused(new QWidget);
        QVERIFY(!panel.addExternalTab(QStringLiteral("foo.bar"), QStringLiteral("Again"), {},
                                      refused.get()));
        QCOMPARE(refused->parentWidget(), nullptr);
        // An id of blanks is empty once trimmed and is refused, as is a missing page. Neither
        // leaves an entry behind, so the count below is still 1.
        QVERIFY(!panel.addExternalTab(QStringLiteral("   "), {}, {}, refused.get()));
        QVERIFY(!panel.addExternalTab(QStringLiteral("other"), {}, {}, nullptr));
        QCOMPARE(panel.externalTabs().size(), std::size_t(1));
        QCOMPARE(panel.externalTabs().front().id, QStringLiteral("foo.bar"));
        QVERIFY(panel.showExternalTab(QStringLiteral("FOO.BAR")));
        QCOMPARE(panel.stack()->currentIndex(), 2);
        QVERIFY(panel.findChild<QToolButton *>(QStringLiteral("foo.bar_button"))->isChecked());
        QVERIFY(!panel.showExternalTab(QStringLiteral("missing")));
    }

    // Before any style sheet gives the icon colours the palette's draw the buttons, and follow
    // it; the colours given then win.
    void paletteIconsUntilTheIconColour()
    {
        UtilitiesPanelWidget panel;
        auto *properties = panel.findChild<QToolButton *>(QStringLiteral("properties_button"));
        auto *filter = panel.findChild<QToolButton *>(QStringLiteral("filter_button"));
        const QColor text = panel.palette().color(QPalette::ButtonText);
        const QColor highlight = panel.palette().color(QPalette::Highlight);
        // The unchecked state takes the button text colour and the checked state the highlight
        // colour.
        for (QToolButton *button : { properties, filter }) {
            QVERIFY(!button->icon().isNull());
            QVERIFY(drawsIn(button->icon(), QIcon::Off, text));
            QVERIFY(drawsIn(button->icon(), QIcon::On, highlight));
        }
        QPalette changedPalette = panel.palette();
        const QColor red(0xd0, 0x10, 0x10);
        changedPalette.setColor(QPalette::ButtonText, red);
        panel.setPalette(changedPalette);
        // No method of the panel was called to redraw: the palette change alone must renew the
        // icons.
        QVERIFY(drawsIn(properties->icon(), QIcon::Off, red));

        panel.setSelectedIconColor(QColor(0x11, 0x22, 0x33));
        QVERIFY(drawsIn(properties->icon(), QIcon::On, QColor(0x11, 0x22, 0x33)));
        QSignalSpy changed(&panel, &UtilitiesPanelWidget::iconColorChangedSignal);
        panel.setIconColor(QColor(Qt::white));
        // Setting the same colour again must not be announced, so two calls give one signal.
        panel.setIconColor(QColor(Qt::white));
        QCOMPARE(changed.count(), 1);
        // The built-in images come with the program.
        QVERIFY(drawsIn(properties->icon(), QIcon::Off, QColor(Qt::white)));
        QVERIFY(drawsIn(filter->icon(), QIcon::Off, QColor(Qt::white)));
    }

    void iconLookup_data()
    {
        // The last two columns are the colours expected at the icon's centre for the unchecked and
        // the checked button.
        QTest::addColumn<QString>("baseName");
        QTest::addColumn<QColor>("iconColor");
        QTest::addColumn<QRgb>("off");
        QTest::addColumn<QRgb>("on");

        const QColor red(0xff, 0, 0);
        const QColor blue(0, 0, 0xff);
        // The first variant that loads is the green one, drawn cyan.
        // Images exist for red (drawn yellow) and green (drawn cyan) only, so an untinted image
        // shows in another colour than its name.
        QTest::newRow("exact colour, untinted") << "icon-%1.png" << red << qRgb(0xff, 0xff, 0)
                                                << qRgb(0xff, 0xff, 0);
        // Blue asks for "icon-0000ff.png", which does not exist. Of the variants by name,
        // "icon-000000.png" does not load, so "icon-00ff00.png" is used and recoloured to blue.
        // Both states come out blue, as no selected colour is set.
        QTest::newRow("missing colour, first variant tinted")
            << "icon-%1.png" << blue << qRgb(0, 0, 0xff) << qRgb(0, 0, 0xff);
        // Without the "%1" placeholder the name is used as it stands, so neither the icon colour
        // nor the checked state alters the image.
        QTest::newRow("path of its own, unchanged in both states")
            << "icon-00ff00.png" << red << qRgb(0, 0xff, 0xff) << qRgb(0, 0xff, 0xff);
    }

    void iconLookup()
    {
        QFETCH(QString, baseName);
        QFETCH(QColor, iconColor);
        QFETCH(QRgb, off);
        QFETCH(QRgb, on);
        // Declared before the panel, so the directory and its images outlive it.
        QTemporaryDir dir;
        writeImage(dir, QStringLiteral("icon-ff0000.png"), QColor(0xff, 0xff, 0));
        writeImage(dir, QStringLiteral("icon-00ff00.png"), QColor(0, 0xff, 0xff));
        // A variant that sorts first but is no image: skipped.
        QFile broken(dir.filePath(QStringLiteral("icon-000000.png")));
        QVERIFY(broken.open(QIODevice::WriteOnly));
        broken.write("not an image");
        broken.close();

        UtilitiesPanelWidget panel;
        QVERIFY(panel.addExternalTab(QStringLiteral("plugin.one"), {}, dir.filePath(baseName),
                                     new QWidget));
        panel.setIconColor(iconColor);
        // Fetched after the colour is set, because the lookup depends on that colour.
        const QIcon icon
            = panel.findChild<QToolButton *>(QStringLiteral("plugin.one_button"))->icon();
        QCOMPARE(centreOf(icon, QIcon::Off), off);
        QCOMPARE(centreOf(icon, QIcon::On), on);
    }

    void aMissingOwnPathGivesNoIcon()
    {
        UtilitiesPanelWidget panel;
        // An icon that cannot be found does not stop the tab from being added; its button merely
        // has no image.
        QVERIFY(panel.addExternalTab(QStringLiteral("plugin.one"), {},
                                     QStringLiteral("/nowhere/icon.png"), new QWidget));
        panel.setIconColor(QColor(Qt::white));
        QVERIFY(panel.findChild<QToolButton *>(QStringLiteral("plugin.one_button"))
                    ->icon().isNull());
    }

    void showPageTakesOnlyBuiltInPages_data()
    {
        QTest::addColumn<int>("page");
        QTest::addColumn<int>("current");
        QTest::newRow("negative") << -1 << 0;
        // Index 2 exists in the stack, since the test adds a plug-in page there, yet showPage must
        // refuse it. Such pages are reached by their id.
        QTest::newRow("first plug-in page") << 2 << 0;
        QTest::newRow("out of range") << 9 << 0;
        QTest::newRow("filter manager") << 1 << 1;
    }

    void showPageTakesOnlyBuiltInPages()
    {
        QFETCH(int, page);
        QFETCH(int, current);
        UtilitiesPanelWidget panel;
        QVERIFY(panel.addExternalTab(QStringLiteral("plugin.one"), {}, {}, new QWidget));
        panel.showPage(page);
        QCOMPARE(panel.stack()->currentIndex(), current);
        // A refused request must leave the button in step with the page as well, not only the
        // stack.
        QVERIFY(panel.buttonGroup()->button(current)->isChecked());
    }

    void pagesWithATableViewSlotAreCalled()
    {
        UtilitiesPanelWidget panel;
        auto *taking = new ViewTakingPage;
        auto *other = new ObjectTakingPage;
        QVERIFY(panel.addExternalTab(QStringLiteral("taking"), {}, {}, taking));
        QVERIFY(panel.addExternalTab(QStringLiteral("other"), {}, {}, other));
        std::unique_ptr<TableView> view(newView());
        panel.setView(view.get());
        // One call to setView means one call to the page, with no second delivery.
        QCOMPARE(taking->calls, 1);
        QCOMPARE(taking->lastView, view.get());
        QCOMPARE(other->calls, 0);
        QCOMPARE(panel.model(), view->model());
    }

    // After a null view the panel itself has no table, but the filter manager keeps the last one.
    // The file properties page behaves differently and lets go of its table.
    void theFilterManagerKeepsItsTableOnANullView()
    {
        UtilitiesPanelWidget panel;
        std::unique_ptr<TableView> view(newView());
        // The view is set before the filter manager exists, so the first check also shows that a
        // page made late is given the current view.
        panel.setView(view.get());
        FilterManagerWidget *manager = panel.filterManagerWidget();
        QCOMPARE(manager->view(), view.get());
        panel.setView(nullptr);
        QCOMPARE(panel.model(), nullptr);
        QCOMPARE(manager->view(), view.get());
    }

    void builtInPagesAreMadeOnce_data()
    {
        QTest::addColumn<int>("page");
        QTest::newRow("file properties") << 0;
        QTest::newRow("filter manager") << 1;
    }

    void builtInPagesAreMadeOnce()
    {
        QFETCH(int, page);
        UtilitiesPanelWidget panel;
        // Both spies must exist before the first access, because the getters are what create the
        // pages.
        QSignalSpy properties(&panel, &UtilitiesPanelWidget::filePropertiesWidgetCreatedSignal);
        QSignalSpy filters(&panel, &UtilitiesPanelWidget::filterManagerWidgetCreatedSignal);
        // The two getters return different pointer types, and the conditional operator needs a
        // common one, so both sides are cast to QWidget.
        QWidget *first = page == 0 ? static_cast<QWidget *>(panel.filePropertiesWidget())
                                   : static_cast<QWidget *>(panel.filterManagerWidget());
        QWidget *second = page == 0 ? static_cast<QWidget *>(panel.filePropertiesWidget())
                                    : static_cast<QWidget *>(panel.filterManagerWidget());
        QCOMPARE(first, second);
        // The new page takes over the index of its placeholder. Had it been added as a further
        // page, the count would be 3.
        QCOMPARE(panel.stack()->indexOf(first), page);
        QCOMPARE(panel.stack()->count(), 2);
        QCOMPARE((page == 0 ? properties : filters).count(), 1);
        QCOMPARE((page == 0 ? filters : properties).count(), 0);
    }

    void clickingAButtonMakesItsPage()
    {
        UtilitiesPanelWidget panel;
        QSignalSpy filters(&panel, &UtilitiesPanelWidget::filterManagerWidgetCreatedSignal);
        panel.findChild<QToolButton *>(QStringLiteral("filter_button"))->click();
        QCOMPARE(filters.count(), 1);
        // The getter returns the page the click has made, so this compares the shown page with the
        // existing one.
        QCOMPARE(panel.stack()->currentWidget(), panel.filterManagerWidget());
    }

    void filterRequestsAreForwarded()
    {
        UtilitiesPanelWidget panel;
        FilterManagerWidget *manager = panel.filterManagerWidget();
        QSignalSpy hidden(&panel, &UtilitiesPanelWidget::changeHiddenRangeSignal);
        QSignalSpy edit(&panel, &UtilitiesPanelWidget::editSavedSqlFilterSignal);
        // The signals are emitted on the manager directly, as signals are public in Qt, so no
        // filter has to be operated to test the forwarding.
        Q_EMIT manager->changeHiddenRangeSignal(Range(1, 2, 3, 4, 0));
        Q_EMIT manager->editSavedSqlFilterSignal(7, FilterData());
        QCOMPARE(hidden.count(), 1);
        QCOMPARE(edit.count(), 1);
        // The argument is checked too: a forwarded signal has to arrive with its number unchanged.
        QCOMPARE(edit.at(0).at(0).toInt(), 7);
    }

    void theSizeHintIsAtLeast450()
    {
        UtilitiesPanelWidget panel;
        QVERIFY(panel.sizeHint().width() >= 450);
        auto *wide = new QWidget;
        auto *content = new QWidget;
        // The layout passes the child's minimum width on to the page, so the page needs at least
        // 900 pixels.
        content->setMinimumWidth(900);
        (new QVBoxLayout(wide))->addWidget(content);
        QVERIFY(panel.addExternalTab(QStringLiteral("wide"), {}, {}, wide));
        QVERIFY(panel.showExternalTab(QStringLiteral("wide")));
        QVERIFY(panel.contentWidth() >= 900);
        // Above the lower limit of 450 the hint simply follows the content.
        QCOMPARE(panel.sizeHint().width(), panel.contentWidth());
    }

    void clearingStartsTheIndexesAgain()
    {
        UtilitiesPanelWidget panel;
        // The two pages take indexes 2 and 3. If numbering went on after clearing, the next page
        // would be recorded at 4 although the stack has it at 2.
        QVERIFY(panel.addExternalTab(QStringLiteral("a"), {}, {}, new QWidget));
        QVERIFY(panel.addExternalTab(QStringLiteral("b"), {}, {}, new QWidget));
        panel.clearExternalTabs();
        QCOMPARE(panel.stack()->count(), 2);
        auto *page = new QWidget;
        // Reuses an id from before the clearing, which must no longer count as a duplicate.
        QVERIFY(panel.addExternalTab(QStringLiteral("a"), {}, {}, page));
        QCOMPARE(panel.stack()->indexOf(page), 2);
        QCOMPARE(panel.externalTabs().front().stackIndex, 2);
    }

    void aPageDeletedElsewhereLeavesTheOthersReachable()
    {
        UtilitiesPanelWidget panel;
        auto *first = new QWidget;
        auto *middle = new QWidget;
        auto *third = new QWidget;
        QVERIFY(panel.addExternalTab(QStringLiteral("first"), {}, {}, first));
        QVERIFY(panel.addExternalTab(QStringLiteral("middle"), {}, {}, middle));
        QVERIFY(panel.addExternalTab(QStringLiteral("third"), {}, {}, third));
        // The pages were at 2, 3 and 4. The stack drops the deleted one and the third moves from 4
        // to 3, so an index remembered from the time of adding would miss it.
        delete middle;
        QVERIFY(panel.showExternalTab(QStringLiteral("third")));
        QCOMPARE(panel.stack()->currentWidget(), third);
        // Goes back to a built-in page first, so that the click below has to change the page to
        // pass.
        panel.showPage(0);
        panel.findChild<QToolButton *>(QStringLiteral("third_button"))->click();
        QCOMPARE(panel.stack()->currentWidget(), third);
        panel.findChild<QToolButton *>(QStringLiteral("first_button"))->click();
        QCOMPARE(panel.stack()->currentWidget(), first);
        QVERIFY(!panel.showExternalTab(QStringLiteral("middle")));
        // The orphaned button leads nowhere.
        panel.findChild<QToolButton *>(QStringLiteral("middle_button"))->click();
        QCOMPARE(panel.stack()->currentWidget(), first);
    }

    void theFilePropertiesPageShowsThePanelsTable()
    {
        UtilitiesPanelWidget panel;
        std::unique_ptr<TableView> view(newView());
        panel.setView(view.get());
        // A page made after the table was set and one that exists when it changes both read it.
        FilePropertiesWidget *page = panel.filePropertiesWidget();
        // The page is made after the view was set and must pick up the table on creation; the
        // second view below then reaches a page that already exists.
        QCOMPARE(page->model.data(), view->model());
        QCOMPARE(page->fileNameLabel->text(), QStringLiteral("(unsaved)"));
        std::unique_ptr<TableView> other(newView());
        panel.setView(other.get());
        QCOMPARE(page->model.data(), other->model());
        panel.setView(nullptr);
        QCOMPARE(page->model.data(), nullptr);
    }

    void aClosedTableIsNotHandedOn()
    {
        UtilitiesPanelWidget panel;
        // A plain pointer, because the test deletes the view itself while the panel still knows
        // it.
        auto *view = newView();
        panel.setView(view);
        QVERIFY(panel.model());
        delete view;
        // The panel has to notice the deletion by itself, as nothing told it to drop the view.
        QCOMPARE(panel.view(), nullptr);
        QCOMPARE(panel.model(), nullptr);
        // Creating the page now must not touch the freed table.
        QVERIFY(panel.filePropertiesWidget());
        auto *taking = new ViewTakingPage;
        QVERIFY(panel.addExternalTab(QStringLiteral("taking"), {}, {}, taking));
        panel.setView(panel.view());
        QCOMPARE(taking->lastView, nullptr);
    }

    void knownPluginTabsAreRetranslated_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("tooltip");
        // The mixed case shows that the known id is recognised after lower-casing. Its tooltip is
        // replaced on retranslation, while the unknown id keeps the text it was given.
        QTest::newRow("formula manager") << "Plugin.Formulas.Formula_Manager" << "Formula Manager";
        QTest::newRow("own tooltip") << "plugin.mine" << "given";
    }

    void knownPluginTabsAreRetranslated()
    {
        QFETCH(QString, id);
        QFETCH(QString, tooltip);
        UtilitiesPanelWidget panel;
        QVERIFY(panel.addExternalTab(id, QStringLiteral("given"), {}, new QWidget));
        panel.retranslateUi();
        // The button is named after the stored id, so the lookup has to lower-case the id from the
        // row.
        auto *button = panel.findChild<QToolButton *>(id.toLower() + QStringLiteral("_button"));
        QCOMPARE(button->toolTip(), tooltip);
    }
};

QTEST_MAIN(TestPanesUtilitiesPanel)
#include "tst_panes_utilitiespanel.moc"
