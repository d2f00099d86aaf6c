/*
 * Drives ChartExportWindow through its own controls and compares texts, sizes, colours and
 * rendered images. The tests create an ExportFixture, whose chart is being exported, and then a
 * window on top of it. Built without a title string the window copies to the clipboard; with one
 * it saves to a file. Clicking a button or changing a combo box updates the preview and the
 * options page at once, so results are mostly read straight after the action.
 */
#include "charts/colorswatchbutton.h"
#include "charts/exportfixture.h"
#include "ui/theme.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QStackedWidget>
#include <QVBoxLayout>
#include <QtTest>

namespace {

// The position in the page's layout of the item that holds the widget, directly or in a
// nested layout; -1 when none does.
int layoutPosition(QVBoxLayout *layout, QWidget *widget)
{
    for (int i = 0; i < layout->count(); ++i) {
        QLayoutItem *item = layout->itemAt(i);
        // indexOf() looks only at the direct items of a nested layout, so a widget two layouts
        // deep is not found. The null check comes first because a plain widget item has no layout.
        if (item->widget() == widget || (item->layout() && item->layout()->indexOf(widget) >= 0))
            return i;
    }
    return -1;
}

} // namespace

class TestChartsExport : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void clipboardMode();
    void titles_data();
    void titles();
    void transparentOnlyWhereAllowed();
    void aspectLock();
    void standardPaletteOnlyInTheExport();
    void oppositeTextColor_data();
    void oppositeTextColor();
    void customColors();
    void colorGroupsFollowThePage();
};

void TestChartsExport::clipboardMode()
{
    // The window receives a pointer to the fixture's chart. Declaring the fixture first makes it
    // the last to be destroyed, so the chart outlives the window.
    ExportFixture f;
    ChartExportWindow window(&f.chart, BarChart, Settings());
    QStringList formats;
    for (int i = 0; i < window.formatComboBox()->count(); ++i)
        formats.append(window.formatComboBox()->itemText(i));
    QCOMPARE(formats, QStringList({ "PNG", "JPEG", "BMP" }));
    QCOMPARE(window.windowTitle(), QStringLiteral("Copy Bar Chart to Clipboard"));
    QCOMPARE(window.formatLabel()->text(), QStringLiteral("Format:"));
    QCOMPARE(window.saveButton()->text(), QStringLiteral("Copy"));
    QVERIFY(!window.pngDpiComboBox());
    // QTRY_COMPARE keeps running the event loop until the values match or time runs out, which
    // allows for focus that settles after construction.
    QTRY_COMPARE(window.focusWidget(), static_cast<QWidget *>(window.saveButton()));
}

void TestChartsExport::titles_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("title");
    // The text after the kind is the string given to the constructor, used unchanged. That is why
    // a scatter title can still end in "Bar Chart".
    QTest::newRow("scatter") << 0 << "Save Scatter Plot Chart to File - sales - Bar Chart";
    QTest::newRow("bar") << 3 << "Save Bar Chart to File - sales - Bar Chart";
    // Kinds without a name of their own, above or below the known ones, use the word "Chart", so
    // it appears twice.
    QTest::newRow("kind 5") << 5 << "Save Chart Chart to File - sales - Bar Chart";
    QTest::newRow("outside the kinds") << -1 << "Save Chart Chart to File - sales - Bar Chart";
}

void TestChartsExport::titles()
{
    QFETCH(int, kind);
    QFETCH(QString, title);
    ExportFixture f;
    ChartExportWindow window(&f.chart, kind, QStringLiteral("sales - Bar Chart"), Settings());
    QCOMPARE(window.windowTitle(), title);
    QCOMPARE(window.formatLabel()->text(), QStringLiteral("File Format:"));
    QCOMPARE(window.formatComboBox()->count(), int(ChartExportWindow::FormatCount));
    QCOMPARE(window.minimumSize(), QSize(830, 500));
}

void TestChartsExport::transparentOnlyWhereAllowed()
{
    ExportFixture f;
    ChartExportWindow window(&f.chart, BarChart, QStringLiteral("x"), Settings());
    QAbstractButton *transparent = window.backgroundButtons()->button(0);
    QVERIFY(transparent->isChecked());
    // JPEG has no alpha channel, so the transparent choice is hidden and the selection moves to
    // button 1.
    window.formatComboBox()->setCurrentIndex(ChartExportWindow::Jpeg);
    // The window is never shown here, so isVisible() would be false in any case. isHidden() tells
    // whether the button itself was hidden.
    QVERIFY(transparent->isHidden());
    QCOMPARE(window.backgroundButtons()->checkedId(), 1);
    window.formatComboBox()->setCurrentIndex(ChartExportWindow::Png);
    QVERIFY(!transparent->isHidden());
    // Returning to PNG offers the choice again but does not select it again.
    QVERIFY(!transparent->isChecked());
}

void TestChartsExport::aspectLock()
{
    ExportFixture f;
    ChartExportWindow window(&f.chart, BarChart, QStringLiteral("x"), Settings());
    QCOMPARE(window.widthSpinBox()->value(), 800);
    QCOMPARE(window.heightSpinBox()->value(), 600);
    // The lock starts on with 800 x 600, a ratio of 4:3, so a width of 1000 gives a height of 750.
    window.widthSpinBox()->setValue(1000);
    QCOMPARE(window.heightSpinBox()->value(), 750);

    window.aspectLockButton()->click();
    window.heightSpinBox()->setValue(500);
    QCOMPARE(window.widthSpinBox()->value(), 1000);
    // Locking again takes the ratio of the current sizes, 1000 x 500, not the earlier 4:3. A width
    // of 1201 then gives 600.5, stored as 600, and a height of 333 gives a width of 666.
    window.aspectLockButton()->click();
    window.widthSpinBox()->setValue(1201);
    QCOMPARE(window.heightSpinBox()->value(), 600);
    window.heightSpinBox()->setValue(333);
    QCOMPARE(window.widthSpinBox()->value(), 666);
}

void TestChartsExport::standardPaletteOnlyInTheExport()
{
    ExportFixture f;
    const QImage before = f.render();
    const std::vector<QColor> ownColors = f.chart.plotColorList();
    {
        ChartExportWindow window(&f.chart, BarChart, QStringLiteral("x"), Settings());
        // Both previews are taken with the same background, so the difference between them comes
        // from the plot button.
        window.backgroundButtons()->button(3)->click();
        const QImage themed = window.previewLabel()->pixmap().toImage();
        window.plotButtons()->button(1)->click();
        const QImage standard = window.previewLabel()->pixmap().toImage();
        QVERIFY(themed != standard);
        // The palette must not be written into the chart's own colour list, even though the chart
        // paints differently while the window is open.
        QCOMPARE(f.chart.plotColorList(), ownColors);
        QVERIFY(f.render() != before);
    }
    // The block above has ended and destroyed the window, after which the chart must paint exactly
    // as before.
    QCOMPARE(f.render(), before);
}

void TestChartsExport::oppositeTextColor_data()
{
    QTest::addColumn<QColor>("background");
    QTest::addColumn<QColor>("text");
    QTest::newRow("black gives white") << QColor(Qt::black) << QColor(Qt::white);
    QTest::newRow("white gives black") << QColor(Qt::white) << QColor(Qt::black);
    QTest::newRow("dark blue gives white") << QColor(0, 0, 160) << QColor(Qt::white);
    QTest::newRow("yellow gives black") << QColor(255, 230, 0) << QColor(Qt::black);
    // A fully transparent background gives nothing to contrast with, so the theme decides.
    QTest::newRow("transparent gives the theme's text colour")
        << QColor(Qt::transparent) << Settings().theme().role(Theme::TextColor);
}

void TestChartsExport::oppositeTextColor()
{
    QFETCH(QColor, background);
    QFETCH(QColor, text);
    ExportFixture f;
    ChartExportWindow window(&f.chart, BarChart, QStringLiteral("x"), Settings());
    // The text choice has to be made first, because resolveTextColor() is tested under that
    // choice.
    window.textButtons()->button(1)->click();
    QCOMPARE(window.resolveTextColor(background), text);
}

void TestChartsExport::customColors()
{
    ExportFixture f;
    ChartExportWindow window(&f.chart, BarChart, QStringLiteral("x"), Settings());
    // Supplies the answers of the colour dialog in order. The invalid colour stands for a
    // cancelled dialog, which must leave button 0 and the light grey swatch alone; the second
    // answer is taken over and selects button 4.
    ChartExportWindow::enableColorDialogTestSeam({ QColor(), QColor(0x12, 0x34, 0x56) });
    window.backgroundSwatch()->click();
    QCOMPARE(window.backgroundButtons()->checkedId(), 0);
    QCOMPARE(window.backgroundSwatch()->swatchColor(), QColor(Qt::lightGray));
    window.backgroundSwatch()->click();
    QCOMPARE(window.backgroundButtons()->checkedId(), 4);
    QCOMPARE(window.backgroundSwatch()->swatchColor(), QColor(0x12, 0x34, 0x56));
    QCOMPARE(window.backgroundColor(true), QColor(0x12, 0x34, 0x56));
    // A pixel close to the corner lies outside the plot, so it shows the background.
    QCOMPARE(window.previewLabel()->pixmap().toImage().pixelColor(2, 2), QColor(0x12, 0x34, 0x56));
}

void TestChartsExport::colorGroupsFollowThePage()
{
    ExportFixture f;
    ChartExportWindow window(&f.chart, BarChart, QStringLiteral("x"), Settings());
    QWidget *group = window.backgroundGroupBox();
    // There is a single background group, which moves to the page of the chosen format. The parent
    // is therefore checked again after each switch.
    QCOMPARE(group->parentWidget(), window.optionsStack()->widget(ChartExportWindow::Png));
    window.formatComboBox()->setCurrentIndex(ChartExportWindow::Svg);
    QWidget *svgPage = window.optionsStack()->widget(ChartExportWindow::Svg);
    QCOMPARE(group->parentWidget(), svgPage);
    auto *layout = qobject_cast<QVBoxLayout *>(svgPage->layout());
    const int grid = layoutPosition(layout, group);
    // On the SVG page the group belongs directly between text rendering and precision. If it were
    // absent, its position of -1 could not be one more than another position, and the check would
    // fail.
    QCOMPARE(grid, layoutPosition(layout, window.svgTextRenderingGroup()) + 1);
    QCOMPARE(grid, layoutPosition(layout, window.svgPrecisionRow()) - 1);
    window.formatComboBox()->setCurrentIndex(ChartExportWindow::Bmp);
    QWidget *bmpPage = window.optionsStack()->widget(ChartExportWindow::Bmp);
    QCOMPARE(group->parentWidget(), bmpPage);
    // The BMP page has the group at the very top.
    QCOMPARE(layoutPosition(qobject_cast<QVBoxLayout *>(bmpPage->layout()), group), 0);
}

QTEST_MAIN(TestChartsExport)
#include "tst_charts_export.moc"
