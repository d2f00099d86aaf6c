// The export window's writers: the Save/Copy button, the clipboard copy, the image, ICO, SVG
// and PDF files, printing and the print preview's page.

#include "charts/chart.h"
#include "charts/chartexportwindow.h"
#include "core/filedialoghelper.h"
#include "core/utilities_appinfo.h"
#include "io/printoptions/printoptionswidget.h"
#include "ui/msgbox.h"
#include "ui/theme.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QImageWriter>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QSaveFile>
#include <QSlider>
#include <QSpinBox>
#include <QSvgGenerator>

#include <algorithm>
#include <cmath>

namespace {

// One row per export format. The extension keeps its dot because it is appended to a name as it
// stands.
struct FormatFile
{
    const char *extension;
    const char *filter;
};

// Indexed directly with the format combo's current index, so the rows must stay in the order of
// the format numbers. QT_TRANSLATE_NOOP only marks the filters for translation; tr() looks them up
// when a dialog opens.
const FormatFile formatFiles[] = {
    { ".png", QT_TRANSLATE_NOOP("ChartExportWindow", "PNG Files (*.png)") },
    { ".jpg", QT_TRANSLATE_NOOP("ChartExportWindow", "JPEG Files (*.jpg *.jpeg)") },
    { ".bmp", QT_TRANSLATE_NOOP("ChartExportWindow", "BMP Files (*.bmp)") },
    { ".tiff", QT_TRANSLATE_NOOP("ChartExportWindow", "TIFF Files (*.tif *.tiff)") },
    { ".webp", QT_TRANSLATE_NOOP("ChartExportWindow", "WebP Files (*.webp)") },
    { ".ico", QT_TRANSLATE_NOOP("ChartExportWindow", "ICO Files (*.ico)") },
    { ".svg", QT_TRANSLATE_NOOP("ChartExportWindow", "SVG Files (*.svg)") },
    { ".pdf", QT_TRANSLATE_NOOP("ChartExportWindow", "PDF Files (*.pdf)") },
};

// Our own file name characters that no file system takes, and the separators that would move
// the file elsewhere.
bool isReservedInFileNames(QChar c)
{
    return c == u'/' || c == u'\\' || c == u':' || c == u'*' || c == u'?' || c == u'"' || c == u'<'
        || c == u'>' || c == u'|' || c.unicode() < 0x20;
}

// Dots per metre of a dots-per-inch choice.
int dotsPerMeter(int dpi)
{
    // Rounded, not cut off: 96 dpi is 3779.53 dots per metre and gives 3780.
    return int(std::lround(dpi / 0.0254));
}

} // namespace

// Adds the format's extension unless the name already ends in it: "sales.v2" as PNG becomes
// "sales.v2.png", since other dots in the name don't count. A format outside the table, such as a
// combo's -1 for no selection, returns the name unchanged.
QString ChartExportWindow::suggestedFileName(const QString &name, int format)
{
    if (format < 0 || format >= FormatCount)
        return name;
    const QString extension = QString::fromLatin1(formatFiles[format].extension);
    // "Report.PDF" therefore stays as it is instead of becoming "Report.PDF.pdf".
    const Qt::CaseSensitivity sensitivity
        = format == PdfPrint ? Qt::CaseInsensitive : Qt::CaseSensitive;
    return name.endsWith(extension, sensitivity) ? name : name + extension;
}

QString ChartExportWindow::defaultPdfPath(const QString &name)
{
    QString fileName = suggestedFileName(name, PdfPrint);
    // Has to happen before the name meets the home directory: a slash would point into a
    // subfolder, and filePath() returns an absolute name without the directory. "Q1/Q2: sales"
    // ends up as "Q1_Q2_ sales.pdf".
    for (QChar &c : fileName)
        if (isReservedInFileNames(c))
            c = u'_';
    return QDir(QDir::homePath()).filePath(fileName);
}

// Runs one of three routes: the clipboard, a file chosen in a dialog, or the PDF and printer form.
// A cancelled dialog returns without accept(), so the window stays open with its settings.
void ChartExportWindow::onSaveClicked()
{
    if (clipboardMode) {
        copyToClipboard();
        accept();
        return;
    }
    const int format = formatCombo->currentIndex();
    if (format != PdfPrint) {
        const QString path = FileDialogHelper::getSaveFileName(
            this, tr("Save Chart"), suggestedFileName(defaultName, format),
            tr(formatFiles[format].filter));
        if (path.isEmpty() || !exportToFile(path))
            return;
        accept();
        return;
    }
    // Stays empty for a printer job, which is how the check after exportToFile() tells a failed
    // print from a failed PDF.
    QString path;
    if (printForm && printForm->isPrintToPdf()) {
        path = printForm->outputFilePath();
        // A file already there is replaced only once the user has said so in the dialog.
        if (path.isEmpty() || QFileInfo::exists(path)) {
            const QString start = path.isEmpty() ? suggestedFileName(defaultName, PdfPrint) : path;
            const QString answer = FileDialogHelper::getSaveFileName(
                this, tr("Save PDF"), start, tr(formatFiles[PdfPrint].filter));
            if (answer.isEmpty())
                return;
            // The answer goes back into the form so that its output path agrees with the one
            // handed to exportToFile().
            PrintOptions options = printForm->printOptions();
            options.outputFile = answer;
            printForm->setPrintOptions(options);
            path = answer;
        }
    }
    // A printer that cannot start closes the window after its message; a PDF that cannot be
    // written keeps it open.
    if (!exportToFile(path) && !path.isEmpty())
        return;
    accept();
}

void ChartExportWindow::reportWriteFailure(const QString &path, const QString &reason)
{
    // Path and reason are escaped so that a message box showing rich text can't read them as
    // markup. The two-argument arg() fills both places in one pass, so a "%2" inside the path is
    // not taken for a placeholder.
    MsgBox::showMessage(this, tr("Export Error"),
                        reason.isEmpty()
                            ? tr("The chart could not be written to \"%1\".").arg(path.toHtmlEscaped())
                            : tr("The chart could not be written to \"%1\": %2")
                                  .arg(path.toHtmlEscaped(), reason.toHtmlEscaped()),
                        QMessageBox::Ok);
}

// Gives 0 for a missing combo and for text that is not a plain whole number; writeRaster() then
// leaves the image's resolution alone.
int ChartExportWindow::dpiOf(const QComboBox *combo) const
{
    return combo ? combo->currentText().toInt() : 0;
}

void ChartExportWindow::paintStretched(QPaintDevice *device, const QColor &background)
{
    QPainter painter(device);
    painter.setRenderHint(QPainter::Antialiasing);
    const QSize own = chart->size();
    // The axes scale separately, so the chart fills the device even when the proportions differ:
    // an 800 x 600 chart on a 1600 x 900 image is scaled by 2 and 1.5. The lower bound of 1 avoids
    // dividing by zero for a chart without a size.
    painter.scale(double(device->width()) / std::max(own.width(), 1),
                  double(device->height()) / std::max(own.height(), 1));
    chart->paintForExport(&painter, background, resolveTextColor(background), own);
}

void ChartExportWindow::copyToClipboard()
{
    if (!chart)
        return;
    // Formats past Bmp are treated as Bmp here, so PNG alone asks backgroundColor() for a
    // background that may be transparent.
    const int format = std::clamp(formatCombo->currentIndex(), int(Png), int(Bmp));
    const QSize size(widthSpin->value(), heightSpin->value());
    const QColor background = backgroundColor(format == Png);
    QPixmap pixmap(size);
    // A new pixmap's content is undefined until it is filled.
    pixmap.fill(background);
    paintStretched(&pixmap, background);
    QGuiApplication::clipboard()->setPixmap(pixmap, QClipboard::Clipboard);
}

// Picks the writer from the combo, not from the path's extension. The check for a missing chart
// comes first because the raster, ICO and SVG writers use chart without testing it again.
bool ChartExportWindow::exportToFile(const QString &path)
{
    if (!chart) {
        reportWriteFailure(path, tr("The chart is gone."));
        return false;
    }
    switch (formatCombo->currentIndex()) {
    case Ico:
        return writeIco(path);
    case Svg:
        return writeSvg(path);
    case PdfPrint:
        return writePdfOrPrint(path);
    default:
        return writeRaster(path, formatCombo->currentIndex());
    }
}

bool ChartExportWindow::writeRaster(const QString &path, int format)
{
    const QSize size(widthSpin->value(), heightSpin->value());
    const bool transparent = format == Png || format == Webp;
    const QColor background = backgroundColor(transparent);
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    // QImage reports a failed allocation, or a size it can't hold, by being null; painting on it
    // would produce nothing.
    if (image.isNull()) {
        reportWriteFailure(
            path,
            tr("Not enough memory for a %1 x %2 image.").arg(size.width()).arg(size.height()));
        return false;
    }
    image.fill(transparent ? QColor(Qt::transparent) : background);
    paintStretched(&image, background);
    const QComboBox *dpi = format == Png ? pngDpi
        : format == Jpeg                 ? jpegDpi
        : format == Tiff                 ? tiffDpi
        : format == Webp                 ? webpDpi
                                         : nullptr;
    // Set after painting on purpose: QPainter sizes point-based fonts by the device's resolution,
    // so setting it earlier could change the text's size relative to the chart.
    if (dpiOf(dpi) > 0) {
        image.setDotsPerMeterX(dotsPerMeter(dpiOf(dpi)));
        image.setDotsPerMeterY(dotsPerMeter(dpiOf(dpi)));
    }
    int quality = -1;
    if (format == Jpeg)
        quality = jpegQualitySlider->value();
    else if (format == Webp && !webpLossless->isChecked())
        quality = webpQualitySlider->value();
    // The TIFF writer knows none (0) and LZW (1); ZIP keeps its default.
    int compression = -1;
    if (format == Tiff) {
        const QString choice = tiffCompression->currentData().toString();
        compression = choice == QLatin1String("None") ? 0 : choice == QLatin1String("LZW") ? 1 : -1;
    }
    return saveImage(path, image, currentFormat().toLatin1(), quality, compression);
}

// The last step of both writeRaster() and writeIco(). The data goes to a temporary file that
// replaces the target only in commit(), so an existing file survives a failure at any earlier
// step.
bool ChartExportWindow::saveImage(const QString &path, const QImage &image,
                                  const QByteArray &format, int quality, int compression)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        reportWriteFailure(path, file.errorString());
        return false;
    }
    QImageWriter writer(&file, format);
    writer.setQuality(quality);
    if (compression >= 0 && writer.supportsOption(QImageIOHandler::CompressionRatio))
        writer.setCompression(compression);
    if (!writer.write(image)) {
        // Marks the partly encoded data to be discarded, so it can never take the target's place.
        file.cancelWriting();
        reportWriteFailure(path, writer.errorString());
        return false;
    }
    if (!file.commit()) {
        reportWriteFailure(path, file.errorString());
        return false;
    }
    return true;
}

bool ChartExportWindow::writeIco(const QString &path)
{
    // Reads the side from the part before the "x", so "64x64" gives 64. Text that doesn't parse
    // gives 0 and is raised to 1; 256 is the largest side an ICO entry can describe.
    const int n = std::clamp(icoSize->currentText().section(u'x', 0, 0).toInt(), 1, 256);
    QImage image(n, n, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    const QColor background = backgroundColor(true);
    {
        // The inner scope ends the painter before saveImage() reads the image.
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        const QSize own = chart->size();
        // One factor for both axes keeps the proportions, unlike paintStretched(). An 800 x 600
        // chart in a 64-pixel icon is scaled by 0.08 and covers 64 x 48 from the top left.
        const double scale = double(n) / std::max({ own.width(), own.height(), 1 });
        painter.scale(scale, scale);
        chart->paintForExport(&painter, background, resolveTextColor(background), own);
    }
    return saveImage(path, image, "ICO", -1, -1);
}

bool ChartExportWindow::writeSvg(const QString &path)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        reportWriteFailure(path, file.errorString());
        return false;
    }
    QSvgGenerator generator;
    // The generator writes into file but doesn't own it, so file is declared first and outlives
    // it.
    generator.setOutputDevice(&file);
    const QSize own = chart->size();
    QRect viewBox = chart->rect();
    if (svgScalable->isChecked()) {
        generator.setSize(own);
    } else {
        generator.setSize(QSize(svgWidth->value(), svgHeight->value()));
        viewBox = QRect(0, 0, svgWidth->value(), svgHeight->value());
    }
    generator.setViewBox(viewBox);
    generator.setTitle(tr("Chart Export"));
    generator.setDescription(tr("Exported from %1").arg(Utilities::applicationName()));
    QPainter painter;
    if (!painter.begin(&generator)) {
        file.cancelWriting();
        // The empty reason selects the message without a cause.
        reportWriteFailure(path, QString());
        return false;
    }
    painter.setRenderHint(QPainter::Antialiasing);
    const QColor background = backgroundColor(true);
    // A fully transparent background adds no rectangle to the SVG.
    if (background.alpha() > 0)
        painter.fillRect(viewBox, background);
    chart->paintForExport(&painter, background, resolveTextColor(background), own);
    // The order matters: ending the painter makes the generator write out its document, and only
    // then may the file be committed. If end() fails, commit() is skipped and the target is left
    // untouched.
    if (!painter.end() || !file.commit()) {
        reportWriteFailure(path, file.errorString());
        return false;
    }
    return true;
}

bool ChartExportWindow::writePdfOrPrint(const QString &path)
{
    if (!printForm || !printer)
        return false;
    printer->setDocName(defaultName);
    if (printForm->isPrintToPdf()) {
        // Written through a temporary file of its own, so a failed write leaves an old file
        // as it was; the page comes from the printer the form set up.
        const QString target = path.isEmpty() ? printForm->outputFilePath() : path;
        // In this branch the printer only lends its page layout and resolution; no painter is
        // opened on it, and QPdfWriter produces the file.
        printer->setOutputFormat(QPrinter::PdfFormat);
        printer->setOutputFileName(target);
        QSaveFile file(target);
        if (target.isEmpty() || !file.open(QIODevice::WriteOnly)) {
            reportWriteFailure(target, file.errorString());
            return false;
        }
        QPdfWriter pdf(&file);
        // Layout and resolution must be in place before begin(), which starts the first page.
        pdf.setPageLayout(printer->pageLayout());
        pdf.setResolution(printer->resolution());
        pdf.setTitle(defaultName);
        QPainter painter;
        if (!painter.begin(&pdf)) {
            file.cancelWriting();
            reportWriteFailure(target, QString());
            return false;
        }
        painter.setRenderHint(QPainter::Antialiasing);
        paintForPrint(&painter, pdf.pageLayout().paintRect(QPageLayout::Point));
        if (!painter.end() || !file.commit()) {
            reportWriteFailure(target, file.errorString());
            return false;
        }
        return true;
    }
    printer->setOutputFormat(QPrinter::NativeFormat);
    // Clears a name that an earlier PDF export may have set; with a file name still there the job
    // would go to that file instead of the printer.
    printer->setOutputFileName(QString());
    printer->setCopyCount(printForm->copyCount());
    QPainter painter;
    if (!painter.begin(printer)) {
        MsgBox::showMessage(this, tr("Print Error"), tr("Unable to start printing."),
                            QMessageBox::Ok);
        return false;
    }
    painter.setRenderHint(QPainter::Antialiasing);
    paintForPrint(&painter, printer->pageLayout().paintRect(QPageLayout::Point));
    painter.end();
    return true;
}

// Shared by the PDF file, the printer and the preview, so the same settings give the same page in
// all three.
void ChartExportWindow::paintForPrint(QPainter *painter, const QRectF &pageRect)
{
    if (!chart || !painter || !painter->device())
        return;
    QColor background = Qt::white;
    switch (backgroundGroup->checkedId()) {
    case 1:
        background = themeColor(Theme::Background1Color);
        break;
    case 2:
        background = Qt::black;
        break;
    case 4:
        background = customBackgroundColor;
        break;
    default:
        break;
    }
    const QColor text = resolveTextColor(background);
    QPaintDevice *device = painter->device();
    // Width and height come out in device units, not points: a page 500 points wide on a device
    // 4000 dots wide gives 4000 / 500 * 500 = 4000.
    const double width = pageRect.width() > 0
        ? device->width() / pageRect.width() * pageRect.width()
        : device->width();
    const double height = pageRect.height() > 0
        ? pageRect.height() * (device->height() / pageRect.height())
        : device->height();
    const QRectF area(0, 0, width, height);
    // The background is laid down here, so paintForExport() below gets a transparent one, while
    // the text colour is still resolved against the colour actually on the page.
    painter->fillRect(area, background);
    painter->save();
    painter->translate(area.topLeft());
    chart->paintForExport(painter, Qt::transparent, text, QSize(int(width), int(height)));
    painter->restore();
}

void ChartExportWindow::onPaintRequested(QPrinter *target)
{
    QPainter painter(target);
    // The constructor has already tried to begin painting; an inactive painter means the target
    // refused, and the page is skipped without a message.
    if (!painter.isActive())
        return;
    painter.setRenderHint(QPainter::Antialiasing);
    paintForPrint(&painter, target->pageLayout().paintRect(QPageLayout::Point));
}
