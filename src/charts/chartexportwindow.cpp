/*
 * Builds a modal dialog that previews a chart under chosen export settings, in either a save or a
 * clipboard form. The position in the format combo box is the key to everything: it equals a
 * Format value, picks the options page of the same position and decides whether a transparent
 * background is offered. One set of colour groups is shared by the pages and moved to the current
 * one on a format change. Option changes that touch the picture end in updatePreview, which paints
 * the chart into a pixmap or, for PDF, has the print preview repaint. The plot palette is lent to
 * the chart itself, so it has to be cleared again when the dialog goes.
 */
#include "charts/chartexportwindow.h"

#include "charts/chart.h"
#include "charts/colorswatchbutton.h"
#include "io/printoptions/printoptionswidget.h"
#include "ui/textfit.h"
#include "ui/theme.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QSlider>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <optional>

namespace {

// The optional tells two states apart that a plain list could not: no value means the real dialog
// is shown, while an empty list means scripted mode with no answers left. The function-local
// static makes it one state for all windows of the process.
std::optional<QList<QColor>> &colorDialogAnswers()
{
    static std::optional<QList<QColor>> answers;
    return answers;
}

// An invalid colour stands for a cancelled request in both modes, since QColorDialog::getColor
// also returns one on cancel; callers test isValid().
QColor askColor(const QColor &initial, QWidget *parent, const QString &title)
{
    // Bound by reference, so takeFirst() below uses up the shared list: with red and blue
    // scripted, the first request gets red, the second blue and the third an invalid colour.
    if (std::optional<QList<QColor>> &answers = colorDialogAnswers()) {
        if (answers->isEmpty())
            return QColor();
        return answers->takeFirst();
    }
    return QColorDialog::getColor(initial, parent, title);
}

// The options column's scroll bar stays clear of the page's controls.
void widenRightMargin(QLayout *layout)
{
    QMargins margins = layout->contentsMargins();
    // Raises small margins without shrinking larger ones: 9 becomes 18, 24 stays 24.
    margins.setRight(std::max(margins.right(), 18));
    layout->setContentsMargins(margins);
}

// Gives the page the QVBoxLayout that placeColorGroups looks for; with another layout type the
// cast there fails and the colour groups would not move to that page.
QVBoxLayout *pageLayout(QWidget *page)
{
    auto *layout = new QVBoxLayout(page);
    widenRightMargin(layout);
    return layout;
}

QGroupBox *flatGroup(const QString &title, QWidget *parent)
{
    auto *group = new QGroupBox(title, parent);
    group->setFlat(true);
    return group;
}

// Returns a spin box for whole sizes from 1 to 10000.
QSpinBox *pixelSpinBox(int value, const QString &suffix, QWidget *parent)
{
    auto *spin = new QSpinBox(parent);
    // The range has to be set before the value, because a new QSpinBox ends at 99 and would cut a
    // width of 800 down to that. Values outside the range are clamped, so 0 shows as 1.
    spin->setRange(1, 10000);
    spin->setSuffix(suffix);
    spin->setValue(value);
    return spin;
}

// The slider and the spin box show one value; each change refreshes the preview.
void pairSliderAndSpin(QSlider *slider, QSpinBox *spin, ChartExportWindow *window)
{
    QObject::connect(slider, &QSlider::valueChanged, window, [spin, window](int value) {
        // Without the blocker, setting the partner would fire its own valueChanged and run the
        // preview a second time for one change.
        const QSignalBlocker blocker(spin);
        spin->setValue(value);
        window->updatePreview();
    });
    QObject::connect(spin, &QSpinBox::valueChanged, window, [slider, window](int value) {
        const QSignalBlocker blocker(slider);
        slider->setValue(value);
        window->updatePreview();
    });
}

// Maps the chart kind number to its title text; unknown numbers fall back to a general word. It
// translates through ChartExportWindow::tr so that the texts share the translation context of the
// class.
QString kindName(int kind)
{
    switch (kind) {
    case 0:
        return ChartExportWindow::tr("Scatter Plot");
    case 1:
        return ChartExportWindow::tr("Line");
    case 2:
        return ChartExportWindow::tr("Histogram");
    case 3:
        return ChartExportWindow::tr("Bar");
    case 4:
        return ChartExportWindow::tr("Pie");
    default:
        return ChartExportWindow::tr("Chart");
    }
}

// Takes a Format value, which is also the combo box index. JPEG, BMP, TIFF and PDF/Print answer
// false.
bool allowsTransparency(int format)
{
    return format == ChartExportWindow::Png || format == ChartExportWindow::Webp
        || format == ChartExportWindow::Ico || format == ChartExportWindow::Svg;
}

} // namespace

ChartExportWindow::ChartExportWindow(Chart *chart, int chartKind, const QString &defaultName,
                                     const Settings &settings, QWidget *parent)
    : ChartExportWindow(chart, chartKind, defaultName, settings, false, parent)
{ }

ChartExportWindow::ChartExportWindow(Chart *chart, int chartKind, const Settings &settings,
                                     QWidget *parent)
    : ChartExportWindow(chart, chartKind, QStringLiteral("clipboard"), settings, true, parent)
{
    // Runs once control is back in the event loop, so the focus is set after construction has
    // finished. The window is the context object, so the call is dropped if the window is
    // destroyed first.
    QTimer::singleShot(0, this, [this] { saveCopyButton->setFocus(Qt::OtherFocusReason); });
}

// Both public constructors delegate here; the extra bool sets the mode. Without a chart the size
// falls back to 1 x 1, so the dimension fields still get a usable value.
ChartExportWindow::ChartExportWindow(Chart *exported, int kind, const QString &name,
                                     const Settings &windowSettings, bool clipboard,
                                     QWidget *parent)
    : QDialog(parent)
    , chart(exported)
    , chartKind(kind)
    , defaultName(name)
    , chartSize(exported ? exported->size() : QSize(1, 1))
    , settings(windowSettings)
    , clipboardMode(clipboard)
{
    aspectRatio = chartSize.height() > 0 ? double(chartSize.width()) / chartSize.height() : 1.0;
    // Has to exist before buildUi, which hands it to both the print preview and the print form.
    printer = new QPrinter(QPrinter::HighResolution);
    buildUi();
    updatePreview();
}

// The print preview and form are deleted by hand because Qt would delete them as children only
// after this body, when the printer is already gone. The chart pointer is a QPointer and reads as
// null if the chart was destroyed first.
ChartExportWindow::~ChartExportWindow()
{
    if (chart)
        chart->clearExportPalette();
    // The preview and the form paint on the printer until they go.
    delete printPreview;
    delete printForm;
    delete printer;
}

void ChartExportWindow::enableColorDialogTestSeam(const QList<QColor> &answers)
{
    // Replaces any answers left from an earlier call.
    colorDialogAnswers() = answers;
}

void ChartExportWindow::disableColorDialogTestSeam()
{
    colorDialogAnswers().reset();
}

QColor ChartExportWindow::themeColor(int role) const
{
    return settings.theme().role(Theme::Role(role));
}

// Creates all widgets in dependency order: the format combo box and preview first, then the colour
// groups, then the pages, and the format signal last. Connecting currentIndexChanged at the end
// keeps the filling and trimming of the combo box from calling onFormatChanged on widgets that do
// not exist yet.
void ChartExportWindow::buildUi()
{
    if (clipboardMode)
        setWindowTitle(tr("Copy %1 Chart to Clipboard").arg(kindName(chartKind)));
    else
        setWindowTitle(tr("Save %1 Chart to File - %2").arg(kindName(chartKind), defaultName));
    setModal(true);
    resize(980, 600);
    setMinimumSize(830, 500);
    auto *mainLayout = new QVBoxLayout(this);
    mainLayout->setSpacing(10);
    mainLayout->setContentsMargins(10, 10, 10, 10);

    auto *formatRow = new QHBoxLayout();
    formatRowLabel = new QLabel(clipboardMode ? tr("Format:") : tr("File Format:"), this);
    formatCombo = new QComboBox(this);
    // The order must follow the Format enum, since indexes are compared with its values. The name
    // is also stored as item data, which currentFormat returns; this keeps the translated last
    // entry recognisable.
    for (const char *format : { "PNG", "JPEG", "BMP", "TIFF", "WEBP", "ICO", "SVG" })
        formatCombo->addItem(QString::fromLatin1(format), QString::fromLatin1(format));
    formatCombo->addItem(tr("PDF/Print"), QStringLiteral("PDF/Print"));
    if (clipboardMode) {
        // Removes from the end until Bmp + 1 = 3 entries remain: PNG, JPEG and BMP. Trimming the
        // tail leaves the remaining indexes equal to their Format values.
        while (formatCombo->count() > Bmp + 1)
            formatCombo->removeItem(formatCombo->count() - 1);
        formatCombo->setFocusPolicy(Qt::NoFocus);
    }
    formatCombo->setCurrentIndex(0);
    fitComboBoxWidthToText(formatCombo, CURRENT_LANGUAGE);
    formatRow->addStretch();
    formatRow->addWidget(formatRowLabel);
    formatRow->addWidget(formatCombo);
    formatRow->addStretch();
    mainLayout->addLayout(formatRow);

    auto *middle = new QHBoxLayout();
    middle->setSpacing(15);
    auto *previewColumn = new QVBoxLayout();
    auto *previewTitle = new QLabel(tr("Preview"), this);
    previewTitle->setAlignment(Qt::AlignCenter);
    previewTitle->setProperty("sectionTitle", true);
    previewStack = new QStackedWidget(this);
    previewImageLabel = new QLabel(previewStack);
    previewImageLabel->setAlignment(Qt::AlignCenter);
    previewImageLabel->setScaledContents(false);
    previewImageLabel->setMinimumSize(200, 200);
    previewImageLabel->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    printPreview = new QPrintPreviewWidget(printer, previewStack);
    printPreview->setZoomMode(QPrintPreviewWidget::FitInView);
    printPreview->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    connect(printPreview, &QPrintPreviewWidget::paintRequested, this,
            &ChartExportWindow::onPaintRequested);
    previewStack->addWidget(previewImageLabel);
    previewStack->addWidget(printPreview);
    previewColumn->addWidget(previewTitle);
    previewColumn->addWidget(previewStack, 1);

    auto *optionsColumn = new QVBoxLayout();
    optionsColumn->setSizeConstraint(QLayout::SetMinimumSize);
    auto *optionsTitle = new QLabel(tr("Options"), this);
    optionsTitle->setAlignment(Qt::AlignCenter);
    optionsTitle->setProperty("sectionTitle", true);
    auto *scroll = new QScrollArea(this);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    optionPages = new QStackedWidget();

    // The groups must exist before placeColorGroups runs below. Until then they are children of
    // the window.
    createColorGroups();
    // Pages are added in Format order because onFormatChanged uses the combo box index as the page
    // index. All eight are built in clipboard mode too, though only the first three can be chosen
    // there.
    optionPages->addWidget(createPngPage());
    optionPages->addWidget(createJpegPage());
    // BMP has no settings of its own; the stretch gives placeColorGroups an item to insert the
    // colour groups in front of.
    auto *bmpPage = new QWidget();
    pageLayout(bmpPage)->addStretch();
    optionPages->addWidget(bmpPage);
    optionPages->addWidget(createTiffPage());
    optionPages->addWidget(createWebpPage());
    optionPages->addWidget(createIcoPage());
    optionPages->addWidget(createSvgPage());
    optionPages->addWidget(createPdfPage());
    optionPages->setCurrentIndex(0);
    // Works on the current page, so it follows setCurrentIndex, and it comes before the width
    // calculation so that the colour groups count in the size hint.
    placeColorGroups();

    const bool english = isEnglishUiLanguage();
    const int maximum = english ? 460 : 620;
    optionPages->setMaximumWidth(maximum);
    scroll->setWidget(optionPages);
    scroll->setMaximumWidth(maximum);
    // With the horizontal scroll bar off, the column takes its width from the pages' hint, held
    // between a floor and the maximum. In English a hint of 300 gives 440, 450 stays 450 and 500
    // gives 460; other languages use 460 and 620.
    scroll->setMinimumWidth(
        std::min(maximum, std::max(english ? 440 : 460, optionPages->sizeHint().width())));
    optionsColumn->addWidget(optionsTitle);
    optionsColumn->addWidget(scroll, 1);
    middle->addLayout(previewColumn, 3);
    middle->addLayout(optionsColumn, 0);
    mainLayout->addLayout(middle, 1);

    auto *buttons = new QHBoxLayout();
    cancelCopyButton = new QPushButton(tr("Cancel"), this);
    saveCopyButton = new QPushButton(clipboardMode ? tr("Copy") : tr("Save"), this);
    for (QPushButton *button : { cancelCopyButton, saveCopyButton }) {
        button->setFlat(true);
        button->setFixedSize(135, 24);
    }
    saveCopyButton->setDefault(true);
    equalizeButtonWidths({ cancelCopyButton, saveCopyButton }, CURRENT_LANGUAGE);
    buttons->addStretch();
    buttons->addWidget(cancelCopyButton);
    buttons->addWidget(saveCopyButton);
    mainLayout->addLayout(buttons);

    connect(formatCombo, &QComboBox::currentIndexChanged, this,
            &ChartExportWindow::onFormatChanged);
    connect(saveCopyButton, &QPushButton::clicked, this, &ChartExportWindow::onSaveClicked);
    connect(cancelCopyButton, &QPushButton::clicked, this, &ChartExportWindow::onCancelClicked);
}

// Builds the Background, Text and Lines and Plots groups once; placeColorGroups moves these same
// boxes from page to page, so a choice made for one format carries over to the next.
void ChartExportWindow::createColorGroups()
{
    // Creates a box of exclusive radio buttons and stores the button group in the member passed by
    // reference. A button's id is its position in texts, and backgroundColor, resolveTextColor and
    // applyPlotPalette switch on these ids, so reordering the texts means changing those methods
    // as well.
    const auto group = [this](const QString &title, QButtonGroup *&buttons,
                              const QStringList &texts, int checked) {
        QGroupBox *box = flatGroup(title, this);
        auto *layout = new QVBoxLayout(box);
        buttons = new QButtonGroup(box);
        buttons->setExclusive(true);
        for (int id = 0; id < texts.size(); ++id) {
            auto *radio = new QRadioButton(texts[id], box);
            buttons->addButton(radio, id);
            layout->addWidget(radio);
        }
        buttons->button(checked)->setChecked(true);
        return box;
    };
    // The Custom: button is followed by its swatch on the same row.
    const auto addSwatch = [](QGroupBox *box, QButtonGroup *buttons, ColorSwatchButton *&swatch,
                              const QColor &color) {
        // The cast holds because the group lambda above gives each box a QVBoxLayout.
        auto *layout = static_cast<QVBoxLayout *>(box->layout());
        // Id 4 is the fifth button, so this works only for the two groups with five choices.
        QAbstractButton *custom = buttons->button(4);
        // Takes the button out of the column but does not delete it; it stays a child of the box
        // and is added to the new row.
        layout->removeWidget(custom);
        auto *row = new QHBoxLayout();
        swatch = new ColorSwatchButton(box);
        swatch->setFixedSize(50, 25);
        setSwatchColor(swatch, color);
        row->addWidget(custom);
        row->addWidget(swatch);
        row->addStretch();
        layout->addLayout(row);
    };
    // Transparent can be the initial choice because the window starts on PNG, which allows it.
    backgroundBox = group(
        tr("Background"), backgroundGroup,
        { tr("Transparent"), tr("Theme color"), tr("Black"), tr("White"), tr("Custom:") }, 0);
    addSwatch(backgroundBox, backgroundGroup, backgroundSwatchButton, customBackgroundColor);
    transparentButton = qobject_cast<QRadioButton *>(backgroundGroup->button(0));
    backgroundThemeButton = qobject_cast<QRadioButton *>(backgroundGroup->button(1));
    textBox = group(tr("Text and Lines"), textGroup,
                    { tr("Theme color"), tr("Opposite of background"), tr("Black"), tr("White"),
                      tr("Custom:") },
                    0);
    addSwatch(textBox, textGroup, textSwatchButton, customTextColor);
    plotBox = group(tr("Plots"), plotGroup, { tr("Theme"), tr("Standard") }, 0);

    // idClicked fires on user clicks but not on setChecked, so code that checks a button itself,
    // as chooseCustomColor and onFormatChanged do, has to call updatePreview on its own.
    connect(backgroundGroup, &QButtonGroup::idClicked, this, &ChartExportWindow::updatePreview);
    connect(textGroup, &QButtonGroup::idClicked, this, &ChartExportWindow::updatePreview);
    connect(plotGroup, &QButtonGroup::idClicked, this, [this] {
        // The palette is held by the chart, so it must be switched before the preview paints.
        applyPlotPalette();
        updatePreview();
    });
    connect(backgroundSwatchButton, &QPushButton::clicked, this,
            [this] { chooseCustomColor(true); });
    connect(textSwatchButton, &QPushButton::clicked, this, [this] { chooseCustomColor(false); });
}

// Asks for the custom colour of one group. A cancelled request leaves the stored colour, the
// swatch and the checked button as they were; an accepted one also selects Custom, so the new
// colour takes effect at once.
void ChartExportWindow::chooseCustomColor(bool background)
{
    // A reference to the member, so the assignment below stores the choice in the window.
    QColor &custom = background ? customBackgroundColor : customTextColor;
    const QColor chosen = askColor(
        custom, this, background ? tr("Select Background Color") : tr("Select Text Color"));
    if (!chosen.isValid())
        return;
    custom = chosen;
    setSwatchColor(background ? backgroundSwatchButton : textSwatchButton, chosen);
    (background ? backgroundGroup : textGroup)->button(4)->setChecked(true);
    updatePreview();
}

// Stores the new combo box in the member passed by reference. The box has no parent at first;
// adding it to a page's layout gives it one.
QGroupBox *ChartExportWindow::createDpiGroup(QComboBox *&combo, const QString &value)
{
    QGroupBox *box = flatGroup(tr("DPI"), nullptr);
    auto *row = new QHBoxLayout(box);
    combo = new QComboBox(box);
    combo->addItems({ QStringLiteral("96"), QStringLiteral("150"), QStringLiteral("300") });
    // Selects by text, so value has to be one of the three entries: "150" selects index 1, while
    // an unlisted text would leave the first entry current.
    combo->setCurrentText(value);
    combo->setMinimumWidth(combo->sizeHint().width() * 3 / 2);
    row->addWidget(new QLabel(tr("Value:"), box));
    row->addWidget(combo);
    row->addStretch();
    return box;
}

// Returns a slider and spin box pair for 1 to 100 and fills both members through the references.
QGroupBox *ChartExportWindow::createQualityGroup(const QString &title, QSlider *&slider,
                                                 QSpinBox *&spin)
{
    QGroupBox *box = flatGroup(title, nullptr);
    auto *row = new QHBoxLayout(box);
    slider = new QSlider(Qt::Horizontal, box);
    spin = new QSpinBox(box);
    spin->setFixedWidth(60);
    slider->setRange(1, 100);
    spin->setRange(1, 100);
    slider->setValue(90);
    spin->setValue(90);
    // Paired after both hold 90, so setting the initial values does not trigger a preview while
    // the window is still being built.
    pairSliderAndSpin(slider, spin, this);
    row->addWidget(slider, 1);
    row->addWidget(spin);
    return box;
}

// Builds the size fields with the aspect lock and, outside clipboard mode, the DPI choice.
QWidget *ChartExportWindow::createPngPage()
{
    auto *page = new QWidget();
    QVBoxLayout *layout = pageLayout(page);
    QGroupBox *dimensions = flatGroup(tr("Dimensions"), page);
    auto *row = new QHBoxLayout(dimensions);
    widthSpin = pixelSpinBox(chartSize.width(), tr(" px"), dimensions);
    heightSpin = pixelSpinBox(chartSize.height(), tr(" px"), dimensions);
    lockButton = new QPushButton(dimensions);
    lockButton->setFlat(true);
    lockButton->setCheckable(true);
    // Checked before toggled is connected, so onAspectRatioToggled does not run here. The state
    // already agrees with aspectLocked, which starts true, and with the ratio the constructor took
    // from the chart.
    lockButton->setChecked(true);
    lockButton->setFixedSize(30, 25);
    lockButton->setIconSize(QSize(18, 18));
    lockButton->setToolTip(tr("Maintain aspect ratio"));
    styleAspectLockButton();
    row->addWidget(new QLabel(tr("Width:"), dimensions));
    row->addWidget(widthSpin);
    row->addWidget(lockButton);
    row->addWidget(new QLabel(tr("Height:"), dimensions));
    row->addWidget(heightSpin);
    layout->addWidget(dimensions);
    // The connections wait until both spin boxes exist, since the slots read or set the other
    // field.
    connect(lockButton, &QPushButton::toggled, this, &ChartExportWindow::onAspectRatioToggled);
    connect(widthSpin, &QSpinBox::valueChanged, this, &ChartExportWindow::onWidthChanged);
    connect(heightSpin, &QSpinBox::valueChanged, this, &ChartExportWindow::onHeightChanged);
    // In clipboard mode pngDpi stays null, and so does jpegDpi on the JPEG page; code that reads
    // them must allow for that.
    if (!clipboardMode) {
        layout->addWidget(createDpiGroup(pngDpi, QStringLiteral("150")));
        connect(pngDpi, &QComboBox::currentIndexChanged, this, &ChartExportWindow::updatePreview);
    }
    layout->addStretch();
    return page;
}

QWidget *ChartExportWindow::createJpegPage()
{
    auto *page = new QWidget();
    QVBoxLayout *layout = pageLayout(page);
    layout->addWidget(createQualityGroup(tr("Quality"), jpegQualitySlider, jpegQualitySpin));
    if (!clipboardMode) {
        layout->addWidget(createDpiGroup(jpegDpi, QStringLiteral("150")));
        connect(jpegDpi, &QComboBox::currentIndexChanged, this, &ChartExportWindow::updatePreview);
    }
    layout->addStretch();
    return page;
}

QWidget *ChartExportWindow::createTiffPage()
{
    auto *page = new QWidget();
    QVBoxLayout *layout = pageLayout(page);
    auto *row = new QHBoxLayout();
    tiffCompression = new QComboBox(page);
    // The data holds the untranslated name, so the choice can be read in any interface language.
    tiffCompression->addItem(tr("None"), QStringLiteral("None"));
    tiffCompression->addItem(QStringLiteral("LZW"), QStringLiteral("LZW"));
    tiffCompression->addItem(QStringLiteral("ZIP"), QStringLiteral("ZIP"));
    tiffCompression->setCurrentIndex(1);
    fitComboBoxWidthToText(tiffCompression, CURRENT_LANGUAGE);
    row->addWidget(new QLabel(tr("Compression:"), page));
    row->addWidget(tiffCompression);
    row->addStretch();
    layout->addLayout(row);
    layout->addWidget(createDpiGroup(tiffDpi, QStringLiteral("300")));
    layout->addStretch();
    return page;
}

QWidget *ChartExportWindow::createWebpPage()
{
    auto *page = new QWidget();
    QVBoxLayout *layout = pageLayout(page);
    webpLossless = new QCheckBox(tr("Lossless"), page);
    webpLossless->setChecked(true);
    webpQualityGroup
        = createQualityGroup(tr("Quality (Lossy)"), webpQualitySlider, webpQualitySpin);
    // Set by hand because Lossless was checked before its toggled signal was connected; the lambda
    // below handles later changes.
    webpQualityGroup->setEnabled(false);
    connect(webpLossless, &QCheckBox::toggled, this, [this](bool lossless) {
        webpQualityGroup->setEnabled(!lossless);
        updatePreview();
    });
    layout->addWidget(webpLossless);
    layout->addWidget(webpQualityGroup);
    layout->addWidget(createDpiGroup(webpDpi, QStringLiteral("150")));
    layout->addStretch();
    return page;
}

QWidget *ChartExportWindow::createIcoPage()
{
    auto *page = new QWidget();
    QVBoxLayout *layout = pageLayout(page);
    auto *row = new QHBoxLayout();
    icoSize = new QComboBox(page);
    for (int size : { 16, 32, 48, 64, 128, 256 })
        icoSize->addItem(QStringLiteral("%1x%1").arg(size));
    icoSize->setCurrentText(QStringLiteral("64x64"));
    row->addWidget(new QLabel(tr("Size:"), page));
    row->addWidget(icoSize);
    row->addStretch();
    layout->addLayout(row);
    icoMultiple = new QCheckBox(tr("Include multiple resolutions"), page);
    layout->addWidget(icoMultiple);
    layout->addStretch();
    return page;
}

QWidget *ChartExportWindow::createSvgPage()
{
    auto *page = new QWidget();
    QVBoxLayout *layout = pageLayout(page);
    svgScalable = new QCheckBox(tr("Scalable (no fixed dimensions)"), page);
    svgScalable->setChecked(true);
    layout->addWidget(svgScalable);

    svgFixedGroup = flatGroup(tr("Fixed Dimensions"), page);
    auto *grid = new QGridLayout(svgFixedGroup);
    svgWidth = pixelSpinBox(chartSize.width(), QString(), svgFixedGroup);
    svgHeight = pixelSpinBox(chartSize.height(), QString(), svgFixedGroup);
    svgUnits = new QComboBox(svgFixedGroup);
    svgUnits->addItems({ QStringLiteral("px"), QStringLiteral("mm"), QStringLiteral("in") });
    grid->addWidget(new QLabel(tr("Width:"), svgFixedGroup), 0, 0);
    grid->addWidget(svgWidth, 0, 1);
    grid->addWidget(new QLabel(tr("Height:"), svgFixedGroup), 1, 0);
    grid->addWidget(svgHeight, 1, 1);
    grid->addWidget(new QLabel(tr("Units:"), svgFixedGroup), 2, 0);
    grid->addWidget(svgUnits, 2, 1);
    // Matches the initially checked Scalable box, whose toggled signal is connected only
    // afterwards.
    svgFixedGroup->setEnabled(false);
    layout->addWidget(svgFixedGroup);
    connect(svgScalable, &QCheckBox::toggled, this, [this](bool scalable) {
        svgFixedGroup->setEnabled(!scalable);
        updatePreview();
    });

    svgTextGroup = flatGroup(tr("Text Rendering"), page);
    auto *textLayout = new QVBoxLayout(svgTextGroup);
    svgTextButtons = new QButtonGroup(svgTextGroup);
    auto *keep = new QRadioButton(tr("Keep as text"), svgTextGroup);
    auto *paths = new QRadioButton(tr("Convert to paths"), svgTextGroup);
    svgTextButtons->addButton(keep, 0);
    svgTextButtons->addButton(paths, 1);
    keep->setChecked(true);
    textLayout->addWidget(keep);
    textLayout->addWidget(paths);
    layout->addWidget(svgTextGroup);

    // placeColorGroups looks this row up to insert the colour groups above it, so it has to remain
    // a direct item of the page's layout.
    svgPrecision = new QWidget(page);
    auto *row = new QHBoxLayout(svgPrecision);
    row->setContentsMargins(0, 0, 0, 0);
    auto *precision = new QSpinBox(svgPrecision);
    precision->setRange(0, 6);
    precision->setValue(2);
    precision->setSuffix(tr(" decimal places"));
    row->addWidget(new QLabel(tr("Coordinate Precision:"), svgPrecision));
    row->addWidget(precision);
    row->addStretch();
    layout->addWidget(svgPrecision);
    layout->addStretch();
    return page;
}

// The print form itself serves as the page, so it shares the printer with the print preview and
// its changes refresh that preview.
QWidget *ChartExportWindow::createPdfPage()
{
    printForm = new PrintOptionsWidget(PrintOptionsWidget::Chart, printer);
    if (QLayout *layout = printForm->layout())
        widenRightMargin(layout);
    printForm->setPreferPdf(true);
    connect(printForm, &PrintOptionsWidget::settingsChangedSignal, this,
            &ChartExportWindow::updatePreview);
    if (!defaultName.isEmpty()) {
        // Reads the options, changes the output file and writes them back, so the form's other
        // settings are kept.
        PrintOptions options = printForm->printOptions();
        options.outputFile = defaultPdfPath(defaultName);
        printForm->setPrintOptions(options);
    }
    return printForm;
}

// Moves the three colour boxes to the current options page. The old grid is emptied and deleted,
// and a new one is inserted into the page's layout, which makes the boxes children of that page.
// If the page has no QVBoxLayout, colorGrid stays null and the boxes remain where they were.
void ChartExportWindow::placeColorGroups()
{
    if (colorGrid) {
        for (QWidget *group : { static_cast<QWidget *>(backgroundBox),
                                static_cast<QWidget *>(textBox), static_cast<QWidget *>(plotBox) })
            colorGrid->removeWidget(group);
        // Deleting a layout also takes it out of its parent layout; the boxes are widgets and live
        // on.
        delete colorGrid;
        colorGrid = nullptr;
    }
    QWidget *page = optionPages->currentWidget();
    auto *layout = page ? qobject_cast<QVBoxLayout *>(page->layout()) : nullptr;
    if (!layout)
        return;
    colorGrid = new QGridLayout();
    colorGrid->setColumnStretch(0, 1);
    colorGrid->setColumnStretch(1, 1);
    colorGrid->setHorizontalSpacing(12);
    colorGrid->setVerticalSpacing(12);
    colorGrid->setRowStretch(0, 0);
    colorGrid->setRowStretch(1, 1);
    colorGrid->addWidget(backgroundBox, 0, 0, Qt::AlignTop);
    colorGrid->addWidget(textBox, 0, 1, Qt::AlignTop);
    colorGrid->addWidget(plotBox, 1, 0, Qt::AlignTop);
    // On the SVG page the grid goes above the precision row. Elsewhere it goes before the last
    // item, which on the pages built here is the stretch: with two groups and a stretch, count() -
    // 1 = 2 puts the grid between them.
    const int position
        = page == optionPages->widget(Svg) ? layout->indexOf(svgPrecision) : layout->count() - 1;
    // The lower bound covers -1, which results from an empty layout or a row that was not found.
    layout->insertLayout(std::max(position, 0), colorGrid);
}

// Brings page, colour groups, background choice and preview in line with the new format. The page
// must change first, because placeColorGroups works on the current one, and the preview comes
// last, because it reads the background choice.
void ChartExportWindow::onFormatChanged(int index)
{
    optionPages->setCurrentIndex(index);
    placeColorGroups();
    if (allowsTransparency(index)) {
        transparentButton->show();
    } else {
        transparentButton->hide();
        // A hidden button would otherwise stay the checked one. The choice moves to the theme
        // colour and is not moved back: going from PNG to JPEG and back leaves Theme color
        // checked.
        if (transparentButton->isChecked())
            backgroundThemeButton->setChecked(true);
    }
    previewStack->setCurrentWidget(index == PdfPrint ? static_cast<QWidget *>(printPreview)
                                                     : previewImageLabel);
    updatePreview();
}

void ChartExportWindow::onAspectRatioToggled(bool on)
{
    aspectLocked = on;
    // Locking again adopts the ratio now in the fields, not the chart's: with 1200 x 400 entered,
    // the ratio becomes 3.0.
    if (on && heightSpin->value() > 0)
        aspectRatio = double(widthSpin->value()) / heightSpin->value();
}

void ChartExportWindow::onWidthChanged(int width)
{
    if (aspectLocked && aspectRatio > 0) {
        // Blocking the height's signal keeps onHeightChanged from correcting the width the user is
        // typing. At a ratio of 2.0, a width of 1001 gives height 500 after truncation; sent back,
        // that would turn the width into 1000.
        const QSignalBlocker blocker(heightSpin);
        heightSpin->setValue(int(width / aspectRatio));
    }
    updatePreview();
}

// Mirror of onWidthChanged: at a ratio of 2.0, a height of 333 sets the width to 666.
void ChartExportWindow::onHeightChanged(int height)
{
    if (aspectLocked) {
        const QSignalBlocker blocker(widthSpin);
        widthSpin->setValue(int(height * aspectRatio));
    }
    updatePreview();
}

void ChartExportWindow::onCancelClicked()
{
    reject();
}

void ChartExportWindow::resizeEvent(QResizeEvent *event)
{
    QDialog::resizeEvent(event);
    // Postponed to the event loop so that the layout has settled and updatePreview reads the
    // label's new width.
    QTimer::singleShot(0, this, &ChartExportWindow::updatePreview);
}

// Draws two overlapping chain links on a transparent pixmap. An invalid colour is drawn as black.
QPixmap ChartExportWindow::makeLinkIconPixmap(const QColor &color, const QSize &size)
{
    QPixmap pixmap(size);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    // Puts the origin in the middle and scales a 24-unit square to the shorter side, so the shapes
    // below are independent of the pixel size: 48 x 48 gives a scale of 2.
    painter.translate(size.width() / 2.0, size.height() / 2.0);
    const double scale = std::min(size.width(), size.height()) / 24.0;
    painter.scale(scale, scale);
    painter.rotate(-38);
    painter.setPen(QPen(color.isValid() ? color : QColor(Qt::black), 2.4, Qt::SolidLine,
                        Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(Qt::NoBrush);
    // The radius is half the height of 7.2, which rounds the ends fully. The links span -10 to 1
    // and -1 to 10, so they overlap by 2 units around the centre.
    painter.drawRoundedRect(QRectF(-10, -3.6, 11, 7.2), 3.6, 3.6);
    painter.drawRoundedRect(QRectF(-1, -3.6, 11, 7.2), 3.6, 3.6);
    return pixmap;
}

// Gives the lock button one icon with separate pictures for open, locked and disabled, and colours
// taken from the theme. lockButton has to exist already.
void ChartExportWindow::styleAspectLockButton()
{
    const QColor staticText = themeColor(Theme::StaticTextColor);
    // The fallback comes before setAlpha, since an invalid colour stays invalid and
    // makeLinkIconPixmap would then draw it in opaque black.
    QColor disabled = staticText.isValid() ? staticText : QColor(Qt::black);
    disabled.setAlpha(110);
    QIcon icon;
    const QSize size(48, 48);
    icon.addPixmap(makeLinkIconPixmap(staticText, size), QIcon::Normal, QIcon::Off);
    icon.addPixmap(makeLinkIconPixmap(themeColor(Theme::SelectedTextColor), size), QIcon::Normal,
                   QIcon::On);
    icon.addPixmap(makeLinkIconPixmap(disabled, size), QIcon::Disabled, QIcon::Off);
    icon.addPixmap(makeLinkIconPixmap(disabled, size), QIcon::Disabled, QIcon::On);
    lockButton->setIcon(icon);
    lockButton->setStyleSheet(
        QStringLiteral("QPushButton {color: %1;background-color: %2;border: none;border-radius: "
                       "3px;}QPushButton:hover {background-color: %3;}QPushButton:checked "
                       "{background-color: %4;border: none;}QPushButton:checked:hover "
                       "{background-color: %4;}")
            .arg(themeColor(Theme::ButtonTextColor).name(QColor::HexRgb),
                 themeColor(Theme::Background3Color).name(QColor::HexRgb),
                 themeColor(Theme::HoverItemColor).name(QColor::HexRgb),
                 themeColor(Theme::SelectedItemColor).name(QColor::HexRgb)));
}

// Built on the first call and kept for the rest of the run, so the returned reference stays valid.
const std::vector<QColor> &ChartExportWindow::standardExportPalette()
{
    static const std::vector<QColor> palette = [] {
        std::vector<QColor> colors;
        for (const char *name : { "#23608f", "#dd7920", "#28b463", "#c0392b", "#9f60bb", "#ab7944",
                                  "#16a085", "#e6c83c", "#8b9999", "#1fc5a5" })
            colors.emplace_back(QString::fromLatin1(name));
        return colors;
    }();
    return palette;
}

// Id 1 is Standard; otherwise the chart goes back to its own colours. Does nothing once the chart
// is gone.
void ChartExportWindow::applyPlotPalette()
{
    if (!chart)
        return;
    if (plotGroup->checkedId() == 1)
        chart->setExportPalette(standardExportPalette());
    else
        chart->clearExportPalette();
}

QString ChartExportWindow::currentFormat() const
{
    const QVariant data = formatCombo->currentData();
    return data.isValid() ? data.toString() : formatCombo->currentText();
}

bool ChartExportWindow::transparencyAllowed() const
{
    return allowsTransparency(formatCombo->currentIndex());
}

// Where transparency is not allowed, a checked Transparent button yields white instead, so the
// result is then opaque for that choice. The default branch also covers a group with no checked
// button, whose id is -1.
QColor ChartExportWindow::backgroundColor(bool transparentAllowed) const
{
    switch (backgroundGroup->checkedId()) {
    case 0:
        return transparentAllowed ? QColor(Qt::transparent) : QColor(Qt::white);
    case 1:
        return themeColor(Theme::Background1Color);
    case 2:
        return Qt::black;
    case 3:
        return Qt::white;
    case 4:
        return customBackgroundColor;
    default:
        return Qt::white;
    }
}

// Picks the colour for text and lines; background matters only for Opposite of background.
QColor ChartExportWindow::resolveTextColor(const QColor &background) const
{
    switch (textGroup->checkedId()) {
    case 1: {
        // A fully transparent colour has no brightness to oppose; Qt::transparent has black
        // components and would otherwise always lead to white text.
        if (background.alpha() == 0)
            return themeColor(Theme::TextColor);
        // Weighs the channels by how bright they appear: pure red gives 0.299 and so white text,
        // pure green 0.587 and so black text.
        const double luminance
            = 0.299 * background.redF() + 0.587 * background.greenF() + 0.114 * background.blueF();
        return luminance < 0.5 ? QColor(Qt::white) : QColor(Qt::black);
    }
    case 2:
        return Qt::black;
    case 3:
        return Qt::white;
    case 4:
        return customTextColor;
    default:
        return themeColor(Theme::TextColor);
    }
}

// Repaints the preview from the current choices. The picture is made at the chart's own size, so
// the entered dimensions, DPI and quality do not alter it. If the chart is gone or has an empty
// size, the previous picture stays.
void ChartExportWindow::updatePreview()
{
    if (formatCombo->currentIndex() == PdfPrint) {
        previewStack->setCurrentWidget(printPreview);
        // Makes the preview widget emit paintRequested, which is connected to onPaintRequested.
        printPreview->updatePreview();
        return;
    }
    previewStack->setCurrentWidget(previewImageLabel);
    if (!chart)
        return;
    const QSize size = chart->size();
    if (size.isEmpty())
        return;
    QPixmap pixmap(size);
    QColor reference;
    if (transparentButton->isChecked() && transparencyAllowed()) {
        pixmap.fill(Qt::transparent);
        QPainter tiles(&pixmap);
        // Draws a checkerboard of 16-pixel tiles to show transparency: the tile at (0, 0) has sum
        // 0 and is light, (16, 0) has sum 1 and is darker, (16, 16) has sum 2 and is light again.
        // Tiles that cross the edge are clipped.
        for (int y = 0; y < size.height(); y += 16)
            for (int x = 0; x < size.width(); x += 16)
                tiles.fillRect(x, y, 16, 16,
                               (x / 16 + y / 16) % 2 ? QColor(200, 200, 200)
                                                     : QColor(230, 230, 230));
        // The tiles have no single colour, so white is the reference for the text: Opposite of
        // background then gives black.
        reference = Qt::white;
    } else {
        reference = backgroundColor(false);
        pixmap.fill(reference);
    }
    {
        // The inner block ends this painter before the pixmap is scaled or handed to the label.
        // The background passed is transparent because the pixmap is already filled.
        QPainter painter(&pixmap);
        chart->paintForExport(&painter, Qt::transparent, resolveTextColor(reference), size);
    }
    const int labelWidth = previewImageLabel->width();
    // Shrinks but does not enlarge: a 1200-pixel picture in a 600-pixel label is halved in both
    // directions, while a 400-pixel one keeps its size.
    if (labelWidth > 0 && labelWidth < pixmap.width())
        previewImageLabel->setPixmap(pixmap.scaledToWidth(labelWidth, Qt::SmoothTransformation));
    else
        previewImageLabel->setPixmap(pixmap);
}
