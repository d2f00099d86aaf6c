/*
 * Drives a PrintPreviewWidget around a small document of numbered pages and checks its navigation,
 * page box and button icons. The helper repaints the document whenever the preview asks for it, so
 * a test can change the page count and refresh. Tests that depend on the page count wait for it
 * with QTRY_COMPARE before going on.
 */
#include "io/printpreviewwidget.h"

#include <QLabel>
#include <QPainter>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QPushButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>

namespace {

// A preview whose document has `pages` pages.
class Pages
{
public:
    // The printer is declared before the widget that takes its address, so it is built first and
    // destroyed last.
    explicit Pages(int count)
        : pages(count)
        , widget(&printer)
    {
        // The lambda reads pages at each repaint, so a later change shows after the next
        // updatePreview(). The first page is already open when painting begins, hence newPage()
        // from the second on.
        QObject::connect(widget.previewWidget(), &QPrintPreviewWidget::paintRequested,
                         [this](QPrinter *target) {
                             QPainter painter(target);
                             for (int p = 1; p <= pages; ++p) {
                                 if (p > 1)
                                     target->newPage();
                                 painter.drawText(100, 100, QString::number(p));
                             }
                         });
        widget.show();
        widget.previewWidget()->updatePreview();
    }

    // The index follows the order in which findChildren lists the buttons, and must be in range.
    QPushButton *button(int index) const { return widget.findChildren<QPushButton *>().at(index); }

    int pages;
    QPrinter printer;
    PrintPreviewWidget widget;
};

} // namespace

class TestPrintPreview : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Runs before each test, so the variable is set by the time a widget is created.
    void init() { qputenv("ZBRX_RUN_ROOT", dir.path().toUtf8()); }
    void navigationStopsAtTheEnds();
    void pageBoxFollowsThePageCount();
    void buttonColourSwapsTheIcons();
    void unknownColourShowsNoIcon();

private:
    QTemporaryDir dir;
};

void TestPrintPreview::navigationStopsAtTheEnds()
{
    Pages preview(3);
    QPrintPreviewWidget *inner = preview.widget.previewWidget();
    QTRY_COMPARE(inner->pageCount(), 3);
    QSpinBox *box = preview.widget.pageBox();
    preview.widget.onPreviousPage();
    QCOMPARE(inner->currentPage(), 1);
    QCOMPARE(box->value(), 1);
    preview.widget.onNextPage();
    QCOMPARE(inner->currentPage(), 2);
    preview.widget.onLastPage();
    QCOMPARE(inner->currentPage(), 3);
    QCOMPARE(box->value(), 3);
    // Already on the last page: neither the preview nor the box may move on.
    preview.widget.onNextPage();
    QCOMPARE(inner->currentPage(), 3);
    QCOMPARE(box->value(), 3);
    preview.widget.onFirstPage();
    QCOMPARE(inner->currentPage(), 1);
    QCOMPARE(box->value(), 1);
    box->setValue(2);
    QCOMPARE(inner->currentPage(), 2);
}

void TestPrintPreview::pageBoxFollowsThePageCount()
{
    Pages preview(4);
    QSpinBox *box = preview.widget.pageBox();
    QCOMPARE(box->buttonSymbols(), QAbstractSpinBox::NoButtons);
    QTRY_COMPARE(box->maximum(), 4);
    QVERIFY(preview.widget.findChild<QLabel *>()->text() == QStringLiteral("/ 4"));
    // QSpinBox limits a value to its range, so 9 becomes 4.
    box->setValue(9);
    QCOMPARE(box->value(), 4);
    preview.pages = 2;
    preview.widget.previewWidget()->updatePreview();
    QTRY_COMPARE(box->maximum(), 2);
    QCOMPARE(preview.widget.findChild<QLabel *>()->text(), QStringLiteral("/ 2"));
}

void TestPrintPreview::buttonColourSwapsTheIcons()
{
    Pages preview(1);
    // The last six characters are the colour digits without the leading "#".
    QCOMPARE(preview.widget.buttonColor().name().right(6), QStringLiteral("000000"));
    for (int i = 0; i < 4; ++i) {
        QVERIFY(!preview.button(i)->icon().isNull());
        QCOMPARE(preview.button(i)->size(), QSize(20, 20));
        QVERIFY(preview.button(i)->text().isEmpty());
    }
    // The cache key identifies the icon's contents, so a different key shows that the icon was
    // replaced.
    const qint64 before = preview.button(0)->icon().cacheKey();
    QSignalSpy changed(&preview.widget, &PrintPreviewWidget::buttonColorChangedSignal);
    preview.widget.setProperty("buttonColor", QColor(QStringLiteral("#b58900")));
    QCOMPARE(changed.count(), 1);
    QVERIFY(preview.button(0)->icon().cacheKey() != before);
    const QImage icon = preview.button(2)->icon().pixmap(32, 32).toImage();
    // One fully opaque pixel of the exact colour is enough, since smoothed edges are blended.
    bool tinted = false;
    for (int y = 0; y < icon.height() && !tinted; ++y)
        for (int x = 0; x < icon.width() && !tinted; ++x)
            tinted = icon.pixelColor(x, y).alpha() == 255
                && icon.pixelColor(x, y).rgb() == QColor(QStringLiteral("#b58900")).rgb();
    QVERIFY(tinted);
    // Setting the same colour again must not emit the signal a second time.
    preview.widget.setButtonColor(QColor(QStringLiteral("#b58900")));
    QCOMPARE(changed.count(), 1);
}

// A valid colour without matching icons must leave all four buttons with null icons, not with the
// previous ones.
void TestPrintPreview::unknownColourShowsNoIcon()
{
    Pages preview(1);
    preview.widget.setButtonColor(QColor(QStringLiteral("#123456")));
    for (int i = 0; i < 4; ++i)
        QVERIFY(preview.button(i)->icon().isNull());
}

QTEST_MAIN(TestPrintPreview)
#include "tst_print_preview.moc"
