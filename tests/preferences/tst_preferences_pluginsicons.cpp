/*
 * Checks the icons on the Plugins page by painting them into images, counting the painted pixels
 * and comparing the strongest colour with the one asked for. Whether a button was repainted is
 * read from its icon's cache key, noted before and after a change. The tests start with the bare
 * paint functions and one configured button, then build whole pages and change the text colour,
 * the application style sheet or the palette. Pages are built after init() has set the run root,
 * and cleanup() clears the style sheet that the tests share through the application.
 */
#include "preferences/pluginpageicons.h"
#include "preferences/pluginsmanagerwidget.h"

#include "ui/theme.h"

#include <QApplication>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QToolButton>
#include <QtTest>

#include <functional>
#include <memory>

using namespace PluginPageIcons;

// The painted icons of the Plugins page: one colour on a transparent canvas, black until the
// theme names the colour, and repainted only when it changes.
class TestPreferencesPluginsIcons : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void iconsAreOneColourOnTransparency_data();
    void iconsAreOneColourOnTransparency();
    void actionButtonSetUp();
    void buttonWithoutAKindKeepsItsIcon_data();
    void buttonWithoutAKindKeepsItsIcon();
    void sameColourTwiceRepaintsNothing();
    void themeChangeRepaintsRowsBuiltEarlier();
    void paletteChangeRepaintsWithTheSameColour();

private:
    std::unique_ptr<QTemporaryDir> runRoot;
};

namespace {

using IconPainter = std::function<QIcon(const QColor &)>;

// The conversion to plain ARGB32 gives the pixel reads below one known format with straight alpha,
// whatever format the pixmap had.
QImage imageOf(const QIcon &icon, int side)
{
    return icon.pixmap(QSize(side, side)).toImage().convertToFormat(QImage::Format_ARGB32);
}

// The colour of the most opaque pixel, and how many pixels are painted at all.
struct Strokes
{
    QColor strongest;
    int painted = 0;
};

// Antialiased edges carry partial alpha, so the colour is taken from the most opaque pixel, where
// rounding distorts it least. The comparison is strict, so among pixels of equal alpha the first
// in reading order wins. An image with nothing painted gives a count of 0 and an invalid colour.
Strokes strokesOf(const QImage &image)
{
    Strokes strokes;
    int alpha = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor colour = image.pixelColor(x, y);
            if (colour.alpha() == 0)
                continue;
            ++strokes.painted;
            if (colour.alpha() > alpha) {
                alpha = colour.alpha();
                strokes.strongest = colour;
            }
        }
    }
    return strokes;
}

// Allows a difference of 2 in each channel for rounding in partly transparent pixels: a red of 200
// matches 202 but not 203. Alpha is not compared.
bool sameColour(const QColor &a, const QColor &b)
{
    return std::abs(a.red() - b.red()) <= 2 && std::abs(a.green() - b.green()) <= 2
        && std::abs(a.blue() - b.blue()) <= 2;
}

// The key identifies the icon's contents, so an unchanged key means that the button still holds
// the same icon, while a repaint shows up as a new key even if the pixels come out equal.
qint64 iconKey(const QAbstractButton *button)
{
    return button->icon().cacheKey();
}

// The table cell holds a widget around the button, not the button itself, hence the search among
// its children. The result is null when the cell has no widget or the widget has no tool button.
QToolButton *rowButton(PluginsManagerWidget &page, int row, int column)
{
    QWidget *cell = page.pluginTable()->cellWidget(row, column);
    return cell ? cell->findChild<QToolButton *>() : nullptr;
}

// Matches the whole button text, in the language shown at the moment, and gives null when no
// button has it.
QPushButton *pageButton(PluginsManagerWidget &page, const QString &text)
{
    for (QPushButton *button : page.findChildren<QPushButton *>()) {
        if (button->text() == text)
            return button;
    }
    return nullptr;
}

// The fields are filled by position: id, name, description, documentation, version and the retry
// flag. The id doubles as the name, and the two empty strings are the description and the
// documentation address.
PluginInfo row(const QString &id)
{
    return { id, id, QString(), QString(), QStringLiteral("1.0"), false };
}

} // namespace

void TestPreferencesPluginsIcons::init()
{
    // Runs before each data row as well as each plain test. Assigning the new folder deletes the
    // one before it, and the variable is set before the test body builds a page.
    runRoot = std::make_unique<QTemporaryDir>();
    qputenv("ZBRX_RUN_ROOT", runRoot->path().toUtf8());
}

void TestPreferencesPluginsIcons::cleanup()
{
    // The style sheet belongs to the application, not to a page. Without this reset the dark sheet
    // from the theme test would still colour pages built by later tests, among them those that
    // expect black icons at first.
    qApp->setStyleSheet(QString());
}

void TestPreferencesPluginsIcons::iconsAreOneColourOnTransparency_data()
{
    QTest::addColumn<IconPainter>("paint");
    QTest::addColumn<int>("side");

    QTest::newRow("document") << IconPainter([](const QColor &c) {
        return paintActionIcon(DocumentIcon, c);
    }) << 20;
    QTest::newRow("download action")
        << IconPainter([](const QColor &c) { return paintActionIcon(DownloadIcon, c); }) << 20;
    QTest::newRow("trash can") << IconPainter([](const QColor &c) {
        return paintActionIcon(TrashIcon, c);
    }) << 20;
    // These two painters take just the colour and are passed as they are, while the action icons
    // above need a lambda to fix their kind. They are drawn at 24 pixels instead of 20.
    QTest::newRow("download button") << IconPainter(paintDownloadIcon) << 24;
    QTest::newRow("plus") << IconPainter(paintPlusIcon) << 24;
}

void TestPreferencesPluginsIcons::iconsAreOneColourOnTransparency()
{
    QFETCH(IconPainter, paint);
    QFETCH(int, side);

    // The invalid colour stands for a theme that has not named one yet, and must come out black.
    for (const QColor &colour : { QColor(), QColor(200, 40, 10) }) {
        const QImage image = imageOf(paint(colour), side);
        QCOMPARE(image.size(), QSize(side, side));
        for (const QPoint corner :
             { QPoint(0, 0), QPoint(side - 1, 0), QPoint(0, side - 1), QPoint(side - 1, side - 1) })
            QCOMPARE(image.pixelColor(corner).alpha(), 0);
        const Strokes strokes = strokesOf(image);
        // For a side of 20 the count must lie between 21 and 199, for 24 between 25 and 287. The
        // lower bound rules out an empty or nearly empty canvas.
        QVERIFY(strokes.painted > side);
        // Most of the canvas stays clear: outlines, never a filled shape.
        QVERIFY(strokes.painted < side * side / 2);
        const QColor expected = colour.isValid() ? colour : QColor(Qt::black);
        QVERIFY2(sameColour(strokes.strongest, expected),
                 qPrintable(strokes.strongest.name() + QLatin1String(" for ") + expected.name()));
    }
}

void TestPreferencesPluginsIcons::actionButtonSetUp()
{
    QToolButton button;
    configureActionButton(&button, TrashIcon, QColor(Qt::red));
    QCOMPARE(button.property("pluginActionIcon").toInt(), int(TrashIcon));
    QVERIFY(button.autoRaise());
    QCOMPARE(button.size(), QSize(28, 24));
    // Equal minimum and maximum sizes mean that a layout can neither stretch nor squeeze the
    // button.
    QCOMPARE(button.minimumSize(), button.maximumSize());
    QCOMPARE(button.iconSize(), QSize(18, 18));
    QCOMPARE(button.sizePolicy().horizontalPolicy(), QSizePolicy::Fixed);
    QVERIFY(sameColour(strokesOf(imageOf(button.icon(), 20)).strongest, Qt::red));
}

void TestPreferencesPluginsIcons::buttonWithoutAKindKeepsItsIcon_data()
{
    QTest::addColumn<QVariant>("kind");

    QTest::newRow("no property") << QVariant();
    // The property is present here but does not convert to an integer, so reading it without
    // checking the conversion would give 0 and could pass for a kind.
    QTest::newRow("text that is no number") << QVariant(QStringLiteral("trash"));
}

void TestPreferencesPluginsIcons::buttonWithoutAKindKeepsItsIcon()
{
    QFETCH(QVariant, kind);

    PluginsManagerWidget page;
    page.setNetworkAccessManager(nullptr);
    page.setPlugins({ row(QStringLiteral("a")) });
    // Placed in the viewport beside the row's own cell widgets, so that a search through the
    // table's children comes across it.
    auto *stranger = new QToolButton(page.pluginTable()->viewport());
    if (kind.isValid())
        stranger->setProperty("pluginActionIcon", kind);
    QPixmap own(16, 16);
    own.fill(Qt::green);
    stranger->setIcon(QIcon(own));
    const qint64 before = iconKey(stranger);
    const qint64 rowBefore = iconKey(rowButton(page, 0, 5));

    page.setStaticTextColor(QColor(Qt::blue));
    QCOMPARE(iconKey(stranger), before);
    // The row's button must change in the same call; otherwise the unchanged stranger would prove
    // nothing, since no repaint might have run at all.
    QVERIFY(iconKey(rowButton(page, 0, 5)) != rowBefore);
    // The same rule is checked on the helper itself, without the page in between.
    refreshActionButtonIcon(stranger, QColor(Qt::red));
    QCOMPARE(iconKey(stranger), before);
}

void TestPreferencesPluginsIcons::sameColourTwiceRepaintsNothing()
{
    PluginsManagerWidget page;
    page.setNetworkAccessManager(nullptr);
    page.setPlugins({ row(QStringLiteral("a")) });
    // The two page buttons and the three action buttons of row 0, in columns 3 to 5. The pointers
    // stay in use across both colour changes.
    const QList<const QAbstractButton *> buttons {
        pageButton(page, QStringLiteral("Install from File...")),
        pageButton(page, QStringLiteral("Download Plugins...")), rowButton(page, 0, 3),
        rowButton(page, 0, 4), rowButton(page, 0, 5)
    };
    for (const QAbstractButton *button : buttons) {
        QVERIFY(button);
        QVERIFY(sameColour(strokesOf(imageOf(button->icon(), 20)).strongest, Qt::black));
    }
    page.setStaticTextColor(QColor(10, 120, 200));
    QList<qint64> keys;
    for (const QAbstractButton *button : buttons) {
        // Keys are noted after the first change, so the second call with an equal colour must
        // leave exactly these icons in place.
        keys.append(iconKey(button));
        QVERIFY(sameColour(strokesOf(imageOf(button->icon(), 20)).strongest, QColor(10, 120, 200)));
    }
    page.setStaticTextColor(QColor(10, 120, 200));
    for (int i = 0; i < buttons.size(); ++i)
        QCOMPARE(iconKey(buttons.at(i)), keys.at(i));
    QCOMPARE(page.staticTextColor(), QColor(10, 120, 200));
}

void TestPreferencesPluginsIcons::themeChangeRepaintsRowsBuiltEarlier()
{
    Theme light;
    light.setTheme(QStringLiteral("Light"));
    Theme dark;
    dark.setTheme(QStringLiteral("Dark"));
    // If both themes had the same text colour, the checks after the switch would pass without any
    // repaint.
    QVERIFY(!sameColour(light.staticTextColor(), dark.staticTextColor()));

    qApp->setStyleSheet(light.styleSheet());
    PluginsManagerWidget page;
    page.setNetworkAccessManager(nullptr);
    page.setPlugins({ row(QStringLiteral("a")) });
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    // Nothing in this test calls setStaticTextColor(), so the colour has to reach the page through
    // the style sheet. That may take some turns of the event loop, hence the waiting comparison.
    QTRY_COMPARE(page.staticTextColor(), light.staticTextColor());
    // Kept across the switch of theme, so that the button checked afterwards is the one built
    // under the light theme, not a fresh one from a rebuilt row.
    QToolButton *early = rowButton(page, 0, 5);
    QVERIFY(sameColour(strokesOf(imageOf(early->icon(), 20)).strongest, light.staticTextColor()));

    qApp->setStyleSheet(dark.styleSheet());
    QTRY_COMPARE(page.staticTextColor(), dark.staticTextColor());
    for (const QAbstractButton *button : { static_cast<QAbstractButton *>(early),
                                           static_cast<QAbstractButton *>(rowButton(page, 0, 3)),
                                           static_cast<QAbstractButton *>(pageButton(
                                               page, QStringLiteral("Download Plugins..."))) })
        QVERIFY(
            sameColour(strokesOf(imageOf(button->icon(), 20)).strongest, dark.staticTextColor()));
}

// The counterpart of sameColourTwiceRepaintsNothing(): the text colour stays dark green, yet the
// icons must be new ones after a palette change, and still dark green.
void TestPreferencesPluginsIcons::paletteChangeRepaintsWithTheSameColour()
{
    PluginsManagerWidget page;
    page.setNetworkAccessManager(nullptr);
    page.setPlugins({ row(QStringLiteral("a")) });
    page.setStaticTextColor(QColor(Qt::darkGreen));
    const QList<const QAbstractButton *> buttons {
        pageButton(page, QStringLiteral("Install from File...")),
        pageButton(page, QStringLiteral("Download Plugins...")), rowButton(page, 0, 4)
    };
    QList<qint64> keys;
    for (const QAbstractButton *button : buttons)
        keys.append(iconKey(button));
    QPalette palette = page.palette();
    palette.setColor(QPalette::Window, Qt::yellow);
    // The widget is told of its new palette within this call, so the keys can be compared straight
    // away without waiting.
    page.setPalette(palette);
    for (int i = 0; i < buttons.size(); ++i) {
        QVERIFY(iconKey(buttons.at(i)) != keys.at(i));
        QVERIFY(sameColour(strokesOf(imageOf(buttons.at(i)->icon(), 20)).strongest, Qt::darkGreen));
    }
}

// Supplies the main function with a QApplication, which the widgets and qApp need. The moc output
// is included below because the Q_OBJECT class is defined in this source file.
QTEST_MAIN(TestPreferencesPluginsIcons)
#include "tst_preferences_pluginsicons.moc"
