/*
 * Drives the chart export window through its own widgets, then reads back the saved file or the
 * clipboard to see what really came out. A saving test builds a window over the fixture's chart,
 * picks a format and its options, and clicks the save button. Where a file dialog will open, its
 * answer is queued with FileDialogHelper::enableTestSeam before the click, and takeTestRequests
 * tells afterwards what the dialog was asked. A PDF goes straight to the path already in the print
 * options form unless that file exists, and a window built without a name copies to the clipboard.
 */
#include "charts/exportfixture.h"
#include "io/printoptions/printoptionswidget.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QFile>
#include <QGuiApplication>
#include <QImageReader>
#include <QPushButton>
#include <QSpinBox>
#include <QSvgRenderer>
#include <QtTest>

#include <cmath>

class TestChartsExportWriters : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Qt Test pairs a slot ending in _data with the slot of the same name without the ending and
    // runs the latter once for each row, so the two must be renamed together.
    void suggestedNames_data();
    void suggestedNames();
    void imagesAreWrittenAndReadBack_data();
    void imagesAreWrittenAndReadBack();
    void pngCarriesItsDpi();
    void tiffCompressionReachesTheWriter();
    void icoOfAWideChartLeavesATransparentBand();
    void fixedSvgKeepsTheChartSize();
    void pdfGoesToThePrefilledFile();
    void clipboardCopyHasTheChosenSize();
    void anUnwritablePathKeepsTheWindowOpen();
    void aTitleCannotLeaveTheHomeFolder();
    void anExistingPdfIsNotReplacedUnasked();
};

void TestChartsExportWriters::suggestedNames_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("format");
    QTest::addColumn<QString>("suggested");
    // The format goes in as an int because the column is declared as int; Qt Test checks the type
    // of a value against its column.
    QTest::newRow("png added") << "x" << int(ChartExportWindow::Png) << "x.png";
    QTest::newRow("png kept") << "x.png" << int(ChartExportWindow::Png) << "x.png";
    // The PNG ending is matched with its case, so "x.PNG" gains a second ending, while the PDF row
    // below takes "x.PDF" as complete.
    QTest::newRow("upper-case png still gets one")
        << "x.PNG" << int(ChartExportWindow::Png) << "x.PNG.png";
    QTest::newRow("upper-case pdf kept") << "x.PDF" << int(ChartExportWindow::PdfPrint) << "x.PDF";
    QTest::newRow("pdf added") << "sales - Bar Chart" << int(ChartExportWindow::PdfPrint)
                               << "sales - Bar Chart.pdf";
}

void TestChartsExportWriters::suggestedNames()
{
    QFETCH(QString, name);
    QFETCH(int, format);
    QFETCH(QString, suggested);
    QCOMPARE(ChartExportWindow::suggestedFileName(name, format), suggested);
}

void TestChartsExportWriters::imagesAreWrittenAndReadBack_data()
{
    QTest::addColumn<int>("format");
    QTest::addColumn<QByteArray>("readAs");
    QTest::addColumn<QSize>("size");
    // The default DPI where the file format stores one; 0 where it does not.
    QTest::addColumn<int>("dpi");
    const QSize chart(800, 600);
    QTest::newRow("PNG") << int(ChartExportWindow::Png) << QByteArray("png") << chart << 150;
    QTest::newRow("JPEG") << int(ChartExportWindow::Jpeg) << QByteArray("jpeg") << chart << 150;
    QTest::newRow("BMP") << int(ChartExportWindow::Bmp) << QByteArray("bmp") << chart << 0;
    QTest::newRow("TIFF") << int(ChartExportWindow::Tiff) << QByteArray("tiff") << chart << 300;
    QTest::newRow("WEBP") << int(ChartExportWindow::Webp) << QByteArray("webp") << chart << 0;
    // An icon comes out as a 64 by 64 square whatever the chart measures, so this row does not
    // expect the chart's 800 by 600.
    QTest::newRow("ICO") << int(ChartExportWindow::Ico) << QByteArray("ico") << QSize(64, 64) << 0;
}

void TestChartsExportWriters::imagesAreWrittenAndReadBack()
{
    QFETCH(int, format);
    QFETCH(QByteArray, readAs);
    QFETCH(QSize, size);
    QFETCH(int, dpi);
    ExportFixture f;
    ChartExportWindow window(&f.chart, BarChart, QStringLiteral("chart"), Settings());
    // The enum value doubles as the row number of the format box, so the order of the box's
    // entries has to follow the enum.
    window.formatComboBox()->setCurrentIndex(format);
    const QString path = f.homeFile(QStringLiteral("out.") + QString::fromLatin1(readAs));
    FileDialogHelper::enableTestSeam({ { path } });
    window.saveButton()->click();
    QCOMPARE(window.result(), int(QDialog::Accepted));
    QImageReader reader(path);
    QCOMPARE(reader.format(), readAs);
    QCOMPARE(reader.size(), size);
    // Files store whole dots per metre, so the value is rounded on the way back: 150 DPI is about
    // 5906 dots per metre, and 5906 * 0.0254 = 150.01 gives 150.
    if (dpi > 0)
        QCOMPARE(qRound(QImage(path).dotsPerMeterX() * 0.0254), dpi);
    // Exactly one dialog may have opened, and it must have been offered the bare suggested name
    // with no folder in front.
    const QList<FileDialogHelper::DialogRequest> requests = FileDialogHelper::takeTestRequests();
    QCOMPARE(requests.size(), 1);
    QCOMPARE(requests.front().caption, QStringLiteral("Save Chart"));
    QCOMPARE(requests.front().directory,
             ChartExportWindow::suggestedFileName(QStringLiteral("chart"), format));
}

void TestChartsExportWriters::pngCarriesItsDpi()
{
    ExportFixture f;
    ChartExportWindow window(&f.chart, BarChart, QStringLiteral("chart"), Settings());
    // setCurrentText on a box that is not editable does nothing when the text is not among its
    // entries, so a missing "300" would show up below as a wrong resolution.
    window.pngDpiComboBox()->setCurrentText(QStringLiteral("300"));
    const QString path = f.homeFile(QStringLiteral("dpi.png"));
    FileDialogHelper::enableTestSeam({ { path } });
    window.saveButton()->click();
    const QImage image(path);
    // The DPI is only a note in the file: raising it must not change the number of pixels. 300 /
    // 0.0254 = 11811.02, so 11811 is stored for both directions.
    QCOMPARE(image.size(), QSize(800, 600));
    QCOMPARE(image.dotsPerMeterX(), int(std::lround(300 / 0.0254)));
    QCOMPARE(image.dotsPerMeterY(), int(std::lround(300 / 0.0254)));
}

void TestChartsExportWriters::tiffCompressionReachesTheWriter()
{
    ExportFixture f;
    QList<qint64> sizes;
    // The order matters, since the sizes are compared by position: index 0 is the uncompressed
    // file and index 1 the LZW one.
    for (const QString &compression : { QStringLiteral("None"), QStringLiteral("LZW") }) {
        ChartExportWindow window(&f.chart, BarChart, QStringLiteral("chart"), Settings());
        window.formatComboBox()->setCurrentIndex(ChartExportWindow::Tiff);
        QComboBox *choice = window.tiffCompressionComboBox();
        // findData looks up the value stored with the entry, not the text shown, so the test does
        // not depend on how the entry is labelled.
        choice->setCurrentIndex(choice->findData(compression));
        const QString path = f.homeFile(compression + QStringLiteral(".tiff"));
        FileDialogHelper::enableTestSeam({ { path } });
        window.saveButton()->click();
        QCOMPARE(QImage(path).size(), QSize(800, 600));
        sizes.append(QFileInfo(path).size());
    }
    // A chart is mostly flat colour, which LZW packs far below the raw pixels.
    QVERIFY2(sizes[1] * 4 < sizes[0],
             qPrintable(QStringLiteral("%1 %2").arg(sizes[0]).arg(sizes[1])));
}

void TestChartsExportWriters::icoOfAWideChartLeavesATransparentBand()
{
    // A chart twice as wide as high shrinks to 64 by 32 in the 64 by 64 icon. It sits at the top,
    // which leaves rows 32 to 63 empty.
    ExportFixture f(QSize(800, 400));
    ChartExportWindow window(&f.chart, BarChart, QStringLiteral("chart"), Settings());
    window.formatComboBox()->setCurrentIndex(ChartExportWindow::Ico);
    // With this background the chart's own rows are expected to be fully opaque, so alpha alone
    // tells them from the empty band.
    window.backgroundButtons()->button(3)->click();
    const QString path = f.homeFile(QStringLiteral("chart.ico"));
    FileDialogHelper::enableTestSeam({ { path } });
    window.saveButton()->click();
    const QImage image = QImage(path).convertToFormat(QImage::Format_ARGB32);
    QCOMPARE(image.size(), QSize(64, 64));
    // Steps of 9 give the columns 0, 9, ... 63, which include both edges of the icon; the rows are
    // all checked, so the border between 31 and 32 is exact.
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; x += 9)
            QCOMPARE(qAlpha(image.pixel(x, y)), y < 32 ? 255 : 0);
}

void TestChartsExportWriters::fixedSvgKeepsTheChartSize()
{
    ExportFixture f;
    ChartExportWindow window(&f.chart, BarChart, QStringLiteral("chart"), Settings());
    window.formatComboBox()->setCurrentIndex(ChartExportWindow::Svg);
    window.svgScalableCheckBox()->setChecked(false);
    // 1600 by 1200 has the same 4:3 shape as 800 by 600, so the pair holds whether or not one box
    // adjusts the other.
    window.svgWidthSpinBox()->setValue(1600);
    window.svgHeightSpinBox()->setValue(1200);
    const QString path = f.homeFile(QStringLiteral("chart.svg"));
    FileDialogHelper::enableTestSeam({ { path } });
    window.saveButton()->click();
    QSvgRenderer renderer(path);
    QVERIFY(renderer.isValid());
    QCOMPARE(renderer.viewBox(), QRect(0, 0, 1600, 1200));
    // The renderer gives access to the picture but not to the title or description, so these are
    // looked for in the raw text of the file.
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray svg = file.readAll();
    QVERIFY(svg.contains("<title>Chart Export</title>"));
    QVERIFY(svg.contains("Exported from"));
}

void TestChartsExportWriters::pdfGoesToThePrefilledFile()
{
    ExportFixture f;
    ChartExportWindow window(&f.chart, BarChart, QStringLiteral("sales - Bar Chart"), Settings());
    window.formatComboBox()->setCurrentIndex(ChartExportWindow::PdfPrint);
    const QString expected = f.homeFile(QStringLiteral("sales - Bar Chart.pdf"));
    // The path is filled in before anything is clicked: the home folder plus the suggested name.
    // Saving then has no need of a dialog, which the empty request list below confirms.
    QCOMPARE(window.printOptionsForm()->outputFilePath(), expected);
    window.saveButton()->click();
    QCOMPARE(window.result(), int(QDialog::Accepted));
    QVERIFY(FileDialogHelper::takeTestRequests().isEmpty());
    QFile file(expected);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QVERIFY(file.read(4) == "%PDF");
}

void TestChartsExportWriters::clipboardCopyHasTheChosenSize()
{
    ExportFixture f;
    // No name is passed here, unlike in the tests that write files; this form of the window puts
    // the picture on the clipboard when saved.
    ChartExportWindow window(&f.chart, BarChart, Settings());
    // The lock has to be released before the sizes are set. At 4:3 a width of 1000 would go with a
    // height of 750, not the 500 wanted here.
    window.aspectLockButton()->click();
    window.widthSpinBox()->setValue(1000);
    window.heightSpinBox()->setValue(500);
    window.formatComboBox()->setCurrentIndex(ChartExportWindow::Jpeg);
    window.saveButton()->click();
    QCOMPARE(window.result(), int(QDialog::Accepted));
    const QPixmap copied = QGuiApplication::clipboard()->pixmap();
    QCOMPARE(copied.size(), QSize(1000, 500));
    // Never transparent in JPEG, though Transparent was the choice on the PNG page.
    QCOMPARE(copied.toImage().pixelColor(1, 1).alpha(), 255);
}

void TestChartsExportWriters::anUnwritablePathKeepsTheWindowOpen()
{
    ExportFixture f;
    ChartExportWindow window(&f.chart, BarChart, QStringLiteral("chart"), Settings());
    // Without showing the window first, isVisible would be false from the start and the check
    // after the click would mean nothing.
    window.show();
    // The folder "missing" is never created, so the file cannot be opened for writing.
    const QString path = f.homeFile(QStringLiteral("missing/chart.png"));
    FileDialogHelper::enableTestSeam({ { path } });
    // Queues the answer to the error message, which would otherwise wait for a user.
    MsgBox::enableTestSeam({ QMessageBox::Ok });
    window.saveButton()->click();
    QVERIFY(window.isVisible());
    // Rejected is also the result a dialog starts with, so this together with the visibility shows
    // that the failed save did not close the window.
    QCOMPARE(window.result(), int(QDialog::Rejected));
    const QList<MsgBox::Request> messages = MsgBox::takeTestRequests();
    QCOMPARE(messages.size(), 1);
    QCOMPARE(messages.front().title, QStringLiteral("Export Error"));
    QVERIFY2(messages.front().text.contains(path), qPrintable(messages.front().text));
    QCOMPARE(messages.front().buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
    QVERIFY(!QFile::exists(path));
}

void TestChartsExportWriters::aTitleCannotLeaveTheHomeFolder()
{
    ExportFixture f;
    // The slashes in the name must become underscores, which makes "../a/b" the single file name
    // ".._a_b.pdf". Left in, they would lead the path out of the home folder.
    ChartExportWindow window(&f.chart, BarChart, QStringLiteral("../a/b"), Settings());
    const QString path = window.printOptionsForm()->outputFilePath();
    QCOMPARE(QFileInfo(path).absolutePath(), QFileInfo(f.home.path()).absoluteFilePath());
    QCOMPARE(QFileInfo(path).fileName(), QStringLiteral(".._a_b.pdf"));
}

void TestChartsExportWriters::anExistingPdfIsNotReplacedUnasked()
{
    ExportFixture f;
    const QString existing = f.homeFile(QStringLiteral("report.pdf"));
    {
        // The inner block closes the file, so "old" is on disk before the window is built and
        // looks at the path.
        QFile file(existing);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("old");
    }
    ChartExportWindow window(&f.chart, BarChart, QStringLiteral("report"), Settings());
    window.formatComboBox()->setCurrentIndex(ChartExportWindow::PdfPrint);
    const QString chosen = f.homeFile(QStringLiteral("other.pdf"));
    FileDialogHelper::enableTestSeam({ { chosen } });
    window.saveButton()->click();
    const QList<FileDialogHelper::DialogRequest> requests = FileDialogHelper::takeTestRequests();
    QCOMPARE(requests.size(), 1);
    QCOMPARE(requests.front().caption, QStringLiteral("Save PDF"));
    // The dialog starts at the file that is in the way, and the path chosen there replaces it in
    // the form.
    QCOMPARE(requests.front().directory, existing);
    QCOMPARE(window.printOptionsForm()->outputFilePath(), chosen);
    QFile old(existing);
    QVERIFY(old.open(QIODevice::ReadOnly));
    // The old file must keep its content byte for byte, and the new PDF must be found at the
    // chosen path instead.
    QCOMPARE(old.readAll(), QByteArray("old"));
    QFile written(chosen);
    QVERIFY(written.open(QIODevice::ReadOnly));
    QVERIFY(written.read(4) == "%PDF");
}

// QTEST_MAIN supplies main() with an application object, which the widgets need. The class is
// declared in a .cpp file, so the moc output has to be included after it.
QTEST_MAIN(TestChartsExportWriters)
#include "tst_charts_exportwriters.moc"
