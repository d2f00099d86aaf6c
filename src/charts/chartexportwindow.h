#pragma once

#include "settings/settings.h"

#include <QColor>
#include <QDialog>
#include <QList>
#include <QPointer>
#include <QSize>

#include <vector>

class Chart;
class ColorSwatchButton;
class PrintOptionsWidget;
class QAbstractButton;
class QButtonGroup;
class QCheckBox;
class QComboBox;
class QGridLayout;
class QGroupBox;
class QLabel;
class QImage;
class QPaintDevice;
class QPainter;
class QPrinter;
class QPrintPreviewWidget;
class QPushButton;
class QRadioButton;
class QSlider;
class QSpinBox;
class QStackedWidget;
class QVBoxLayout;

// The modal window that saves the chart as an image, SVG or PDF file, prints it, or copies it
// to the clipboard. It draws the chart only through the chart's own export painter and lends
// it nothing but an export palette, which it takes back when it closes; nothing is
// remembered between uses.
class ChartExportWindow : public QDialog
{
    Q_OBJECT

public:
    enum Format { Png = 0, Jpeg, Bmp, Tiff, Webp, Ico, Svg, PdfPrint, FormatCount };

    // Save mode: defaultName is the file name proposed (without extension).
    ChartExportWindow(Chart *chart, int chartKind, const QString &defaultName,
                      const Settings &settings, QWidget *parent = nullptr);
    // Clipboard mode.
    ChartExportWindow(Chart *chart, int chartKind, const Settings &settings,
                      QWidget *parent = nullptr);
    ~ChartExportWindow() override;

    // The colour of the five-button Background group; transparent only where allowed.
    QColor backgroundColor(bool transparentAllowed) const;
    QColor resolveTextColor(const QColor &background) const;
    QString currentFormat() const;
    // Writes the current format to path (empty: the printer). False when nothing was written;
    // the user has then been told why.
    bool exportToFile(const QString &path);
    void copyToClipboard();
    void paintForPrint(QPainter *painter, const QRectF &pageRect);

    // The suggested file name for a format: the name with the format's extension added unless
    // it already ends so (PDF ignoring case).
    static QString suggestedFileName(const QString &name, int format);
    // The PDF the print form starts with: the name, cleared of path separators and characters
    // that file names may not hold, in the home folder.
    static QString defaultPdfPath(const QString &name);
    static const std::vector<QColor> &standardExportPalette();
    static QPixmap makeLinkIconPixmap(const QColor &color, const QSize &size);

    // While on, the colour dialog is not shown: each request takes the next scripted colour
    // (an invalid one cancels), none left cancels.
    static void enableColorDialogTestSeam(const QList<QColor> &answers);
    static void disableColorDialogTestSeam();

    // The parts a test reads and drives.
    QComboBox *formatComboBox() const { return formatCombo; }
    QPushButton *saveButton() const { return saveCopyButton; }
    QPushButton *cancelButton() const { return cancelCopyButton; }
    QLabel *formatLabel() const { return formatRowLabel; }
    QLabel *previewLabel() const { return previewImageLabel; }
    QStackedWidget *optionsStack() const { return optionPages; }
    QSpinBox *widthSpinBox() const { return widthSpin; }
    QSpinBox *heightSpinBox() const { return heightSpin; }
    QPushButton *aspectLockButton() const { return lockButton; }
    QButtonGroup *backgroundButtons() const { return backgroundGroup; }
    QButtonGroup *textButtons() const { return textGroup; }
    QButtonGroup *plotButtons() const { return plotGroup; }
    ColorSwatchButton *backgroundSwatch() const { return backgroundSwatchButton; }
    ColorSwatchButton *textSwatch() const { return textSwatchButton; }
    QComboBox *pngDpiComboBox() const { return pngDpi; }
    QComboBox *tiffCompressionComboBox() const { return tiffCompression; }
    QComboBox *icoSizeComboBox() const { return icoSize; }
    QCheckBox *svgScalableCheckBox() const { return svgScalable; }
    QSpinBox *svgWidthSpinBox() const { return svgWidth; }
    QSpinBox *svgHeightSpinBox() const { return svgHeight; }
    QGroupBox *svgTextRenderingGroup() const { return svgTextGroup; }
    QWidget *svgPrecisionRow() const { return svgPrecision; }
    QGroupBox *backgroundGroupBox() const { return backgroundBox; }
    PrintOptionsWidget *printOptionsForm() const { return printForm; }
    QPrinter *exportPrinter() const { return printer; }

public Q_SLOTS:
    void onFormatChanged(int index);
    void onAspectRatioToggled(bool on);
    void onWidthChanged(int width);
    void onHeightChanged(int height);
    void onSaveClicked();
    void onCancelClicked();
    void updatePreview();

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    ChartExportWindow(Chart *chart, int chartKind, const QString &defaultName,
                      const Settings &settings, bool clipboard, QWidget *parent);
    void buildUi();
    void createColorGroups();
    QWidget *createPngPage();
    QWidget *createJpegPage();
    QWidget *createTiffPage();
    QWidget *createWebpPage();
    QWidget *createIcoPage();
    QWidget *createSvgPage();
    QWidget *createPdfPage();
    QGroupBox *createDpiGroup(QComboBox *&combo, const QString &value);
    QGroupBox *createQualityGroup(const QString &title, QSlider *&slider, QSpinBox *&spin);
    void placeColorGroups();
    void applyPlotPalette();
    void styleAspectLockButton();
    void chooseCustomColor(bool background);
    QColor themeColor(int role) const;
    bool transparencyAllowed() const;
    // The chart scaled onto the whole device, stretched where the ratios differ.
    void paintStretched(QPaintDevice *device, const QColor &background);
    bool writeRaster(const QString &path, int format);
    bool writeIco(const QString &path);
    // Through a temporary file, so a failed write leaves an old file as it was.
    bool saveImage(const QString &path, const QImage &image, const QByteArray &format, int quality,
                   int compression);
    bool writeSvg(const QString &path);
    bool writePdfOrPrint(const QString &path);
    void onPaintRequested(QPrinter *target);
    void reportWriteFailure(const QString &path, const QString &reason);
    int dpiOf(const QComboBox *combo) const;

    QPointer<Chart> chart;
    int chartKind = 0;
    QString defaultName;
    QSize chartSize;
    double aspectRatio = 1.0;
    Settings settings;
    bool clipboardMode = false;
    QLabel *formatRowLabel = nullptr;
    QComboBox *formatCombo = nullptr;
    QStackedWidget *previewStack = nullptr;
    QLabel *previewImageLabel = nullptr;
    QPrintPreviewWidget *printPreview = nullptr;
    QStackedWidget *optionPages = nullptr;
    QPushButton *saveCopyButton = nullptr;
    QPushButton *cancelCopyButton = nullptr;
    QSpinBox *widthSpin = nullptr;
    QSpinBox *heightSpin = nullptr;
    QPushButton *lockButton = nullptr;
    bool aspectLocked = true;
    QGroupBox *backgroundBox = nullptr;
    QButtonGroup *backgroundGroup = nullptr;
    QRadioButton *transparentButton = nullptr;
    QRadioButton *backgroundThemeButton = nullptr;
    ColorSwatchButton *backgroundSwatchButton = nullptr;
    QColor customBackgroundColor = Qt::lightGray;
    QGroupBox *plotBox = nullptr;
    QButtonGroup *plotGroup = nullptr;
    QGroupBox *textBox = nullptr;
    QButtonGroup *textGroup = nullptr;
    ColorSwatchButton *textSwatchButton = nullptr;
    QColor customTextColor = Qt::black;
    QComboBox *pngDpi = nullptr;
    QSlider *jpegQualitySlider = nullptr;
    QSpinBox *jpegQualitySpin = nullptr;
    QComboBox *jpegDpi = nullptr;
    QComboBox *tiffCompression = nullptr;
    QComboBox *tiffDpi = nullptr;
    QCheckBox *webpLossless = nullptr;
    QGroupBox *webpQualityGroup = nullptr;
    QSlider *webpQualitySlider = nullptr;
    QSpinBox *webpQualitySpin = nullptr;
    QComboBox *webpDpi = nullptr;
    QComboBox *icoSize = nullptr;
    QCheckBox *icoMultiple = nullptr;
    QCheckBox *svgScalable = nullptr;
    QGroupBox *svgFixedGroup = nullptr;
    QSpinBox *svgWidth = nullptr;
    QSpinBox *svgHeight = nullptr;
    QComboBox *svgUnits = nullptr;
    QGroupBox *svgTextGroup = nullptr;
    QButtonGroup *svgTextButtons = nullptr;
    QWidget *svgPrecision = nullptr;
    PrintOptionsWidget *printForm = nullptr;
    QPrinter *printer = nullptr;
    QGridLayout *colorGrid = nullptr;
};
