/*
 * Builds the print options form and keeps a QPrinter and a table's print flags in step with it.
 * The constructor creates the controls, connects them and then runs the printer handler once;
 * after that each change goes from a control through its handler to the printer or table, and most
 * handlers end by announcing it. Saved options take the same path with the announcements held back
 * until the end. Combo boxes carry untranslated keys beside their shown texts, and the code
 * compares and stores those keys.
 */
#include "io/printoptions/printoptionswidget.h"

#include "core/filedialoghelper.h"
#include "io/printoptions/printercatalog.h"
#include "ui/segmentedcontrol.h"
#include "ui/textfit.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QDoubleSpinBox>
#include <QEvent>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPageLayout>
#include <QPageRanges>
#include <QPageSize>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// Stored as item data and, through currentOptions(), as the saved printer name, so the PDF choice
// is found again whatever language the form is shown in.
const QString pdfKey = QStringLiteral("print_to_file_pdf");
const QString inchesKey = QStringLiteral("Inches");
const QString millimetersKey = QStringLiteral("Millimeters");
const QString pixelsKey = QStringLiteral("Pixels");

QLabel *caption(const QString &text, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    return label;
}

// The first column's captions of one group share the widest one's width.
void alignCaptions(const QList<QLabel *> &captions)
{
    int width = 0;
    for (const QLabel *label : captions)
        width = std::max(width, label->sizeHint().width());
    for (QLabel *label : captions)
        label->setMinimumWidth(width);
}

// The starting value of 25.4 goes with the units combo's starting choice of millimetres, which
// makes it one inch. The wide range holds only until updateMarginRanges() puts the printer's own
// limits in its place.
QDoubleSpinBox *marginBox(QWidget *parent)
{
    auto *box = new QDoubleSpinBox(parent);
    box->setFixedWidth(80);
    box->setDecimals(2);
    box->setRange(0, 1000);
    box->setValue(25.4);
    return box;
}

QMarginsF layoutMargins(const QPrinter *printer, bool minimum)
{
    // pageLayout() returns a copy, so changing its units turns the limits into millimetres without
    // touching the printer.
    QPageLayout layout = printer->pageLayout();
    layout.setUnits(QPageLayout::Millimeter);
    return minimum ? layout.minimumMargins() : layout.maximumMargins();
}

} // namespace

PrintOptionsWidget::PrintOptionsWidget(int mode, QPrinter *printer, QWidget *parent)
    : QWidget(parent)
    , mode(mode)
    , printer(printer)
{
    auto *layout = new QVBoxLayout(this);
    layout->setSpacing(6);
    layout->addWidget(createPageSetupGroup());
    layout->addWidget(createPrinterGroup());
    // The controls of these two groups exist in Table mode alone, as do the collate, reverse and
    // duplex controls. Code that runs in both modes has to test the mode or the pointer before it
    // uses them.
    if (mode == Table) {
        layout->addWidget(createPrintRangeGroup());
        layout->addWidget(createCsvOptionsGroup());
    }
    layout->addStretch();

    if (!isEnglishUiLanguage()) {
        fitComboBoxWidthToText(pageSizeCombo);
        fitComboBoxWidthToText(unitsCombo);
        if (duplexCombo)
            fitComboBoxWidthToText(duplexCombo);
    }
    if (mode == Chart)
        selectComboValue(printerCombo, pdfKey);
    if (mode == Chart && outputFileEdit->text().isEmpty())
        outputFileEdit->setText(QDir::homePath() + QStringLiteral("/chart.pdf"));
    // Connecting comes after the starting values are set, so building the form runs no handler.
    // The call after it then brings the enabled states, the labels, the output format and the
    // margin limits in line with the selected printer.
    connectControls();
    onPrinterChanged(printerCombo->currentText());
}

QWidget *PrintOptionsWidget::createPageSetupGroup()
{
    auto *group = new QGroupBox(tr("Page Setup"), this);
    auto *outer = new QVBoxLayout(group);
    auto *grid = new QGridLayout;
    grid->setHorizontalSpacing(10);
    outer->addLayout(grid);

    // Each item pairs a shown text with a fixed key as its data. comboValue() returns the key, so
    // a translated text never reaches the comparisons in onPageSizeChanged().
    pageSizeCombo = new QComboBox(group);
    pageSizeCombo->addItem(tr("Letter"), QStringLiteral("Letter"));
    pageSizeCombo->addItem(tr("Legal"), QStringLiteral("Legal"));
    pageSizeCombo->addItem(QStringLiteral("A4"), QStringLiteral("A4"));
    pageSizeCombo->addItem(tr("Custom"), QStringLiteral("Custom"));

    portraitButton = createSegmentedControlButton(tr("Portrait"), group);
    landscapeButton = createSegmentedControlButton(tr("Landscape"), group);
    portraitButton->setCheckable(true);
    landscapeButton->setCheckable(true);
    // The exclusive group keeps exactly one of the two checked, so the orientation can be read
    // from the portrait button alone.
    auto *orientationGroup = new QButtonGroup(group);
    orientationGroup->setExclusive(true);
    orientationGroup->addButton(portraitButton);
    orientationGroup->addButton(landscapeButton);
    portraitButton->setChecked(true);
    auto *orientationRow = new QHBoxLayout;
    orientationRow->setSpacing(8);
    orientationRow->addWidget(createSegmentedControl({ portraitButton, landscapeButton }, group));
    orientationRow->addStretch();

    // The four boxes sit where the page's edges are, each under its own label, and the spacer
    // keeps the middle open.
    auto *cross = new QGridLayout;
    cross->setSpacing(2);
    cross->setContentsMargins(6, 6, 6, 6);
    marginTop = marginBox(group);
    marginLeft = marginBox(group);
    marginRight = marginBox(group);
    marginBottom = marginBox(group);
    cross->addWidget(new QLabel(tr("Top"), group), 0, 1, Qt::AlignHCenter);
    cross->addWidget(marginTop, 1, 1, Qt::AlignHCenter);
    cross->addWidget(new QLabel(tr("Left"), group), 2, 0, Qt::AlignHCenter);
    cross->addWidget(marginLeft, 3, 0, Qt::AlignHCenter);
    cross->addWidget(new QLabel(tr("Right"), group), 2, 2, Qt::AlignHCenter);
    cross->addWidget(marginRight, 3, 2, Qt::AlignHCenter);
    cross->addItem(new QSpacerItem(20, 20), 3, 1);
    cross->addWidget(new QLabel(tr("Bottom"), group), 4, 1, Qt::AlignHCenter);
    cross->addWidget(marginBottom, 5, 1, Qt::AlignHCenter);

    unitsCombo = new QComboBox(group);
    unitsCombo->addItem(tr("Inches"), inchesKey);
    unitsCombo->addItem(tr("Millimeters"), millimetersKey);
    unitsCombo->addItem(tr("Pixels"), pixelsKey);
    selectComboValue(unitsCombo, millimetersKey);

    const QList<QLabel *> captions { caption(tr("Page Size:"), group),
                                     caption(tr("Orientation:"), group),
                                     caption(tr("Margins:"), group), caption(tr("Units:"), group) };
    grid->addWidget(captions[0], 0, 0);
    grid->addWidget(pageSizeCombo, 0, 1, Qt::AlignLeft);
    grid->addWidget(captions[1], 1, 0);
    grid->addLayout(orientationRow, 1, 1);
    grid->addWidget(captions[2], 2, 0);
    grid->addLayout(cross, 2, 1, Qt::AlignLeft);
    grid->addWidget(captions[3], 3, 0);
    grid->addWidget(unitsCombo, 3, 1, Qt::AlignLeft);
    alignCaptions(captions);
    return group;
}

QWidget *PrintOptionsWidget::createPrinterGroup()
{
    auto *group = new QGroupBox(tr("Printer"), this);
    auto *grid = new QGridLayout(group);
    grid->setHorizontalSpacing(10);
    grid->setColumnStretch(1, 1);

    printerCombo = new QComboBox(group);
    printerCombo->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    for (const QString &name : PrinterCatalog::names())
        printerCombo->addItem(name, name);
    // The PDF entry comes after the system's printers and is added even when there are none, so
    // the combo is never empty and selecting pdfKey finds an item.
    printerCombo->addItem(tr("Print to File (PDF)"), pdfKey);

    locationLabel = new QLabel(group);
    locationLabel->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    typeLabel = new QLabel(group);
    typeLabel->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    outputFileEdit = new QLineEdit(group);
    // The path and its browse button start disabled; onPrinterChanged() enables both while the PDF
    // entry is selected.
    outputFileEdit->setEnabled(false);
    browseButton = new QPushButton(QStringLiteral("..."), group);
    browseButton->setFlat(true);
    browseButton->setFixedWidth(30);
    browseButton->setEnabled(false);

    copiesSpin = new QSpinBox(group);
    copiesSpin->setMinimum(1);
    copiesSpin->setValue(1);
    auto *copiesRow = new QHBoxLayout;
    copiesRow->addWidget(copiesSpin);
    // In Chart mode these two pointers are left unset, and collate() and reverse() then report
    // false.
    if (mode == Table) {
        collateCheck = new QCheckBox(tr("Collate"), group);
        reverseCheck = new QCheckBox(tr("Reverse"), group);
        copiesRow->addSpacing(20);
        copiesRow->addWidget(collateCheck);
        copiesRow->addSpacing(10);
        copiesRow->addWidget(reverseCheck);
    }
    copiesRow->addStretch();

    QList<QLabel *> captions { caption(tr("Name:"), group), caption(tr("Location:"), group),
                               caption(tr("Type:"), group), caption(tr("Output File:"), group),
                               caption(tr("Copies:"), group) };
    grid->addWidget(captions[0], 0, 0);
    grid->addWidget(printerCombo, 0, 1, 1, 2);
    grid->addWidget(captions[1], 1, 0);
    grid->addWidget(locationLabel, 1, 1, 1, 2);
    grid->addWidget(captions[2], 2, 0);
    grid->addWidget(typeLabel, 2, 1, 1, 2);
    grid->addWidget(captions[3], 3, 0);
    grid->addWidget(outputFileEdit, 3, 1);
    grid->addWidget(browseButton, 3, 2);
    grid->addWidget(captions[4], 4, 0);
    grid->addLayout(copiesRow, 4, 1, 1, 2);
    if (mode == Table) {
        duplexCombo = new QComboBox(group);
        duplexCombo->addItem(tr("Off"), QStringLiteral("Off"));
        duplexCombo->addItem(tr("Long Edge (Portrait)"), QStringLiteral("Long Edge (Portrait)"));
        duplexCombo->addItem(tr("Short Edge (Landscape)"),
                             QStringLiteral("Short Edge (Landscape)"));
        captions << caption(tr("Double-sided:"), group);
        grid->addWidget(captions.last(), 5, 0);
        grid->addWidget(duplexCombo, 5, 1, Qt::AlignLeft);
    }
    alignCaptions(captions);
    return group;
}

QWidget *PrintOptionsWidget::createPrintRangeGroup()
{
    auto *group = new QGroupBox(tr("Print Range"), this);
    auto *grid = new QGridLayout(group);
    grid->setHorizontalSpacing(10);
    grid->setVerticalSpacing(8);
    grid->setColumnStretch(1, 1);

    printAllRadio = new QRadioButton(tr("Print All"), group);
    printAllRadio->setChecked(true);
    pageRangeRadio = new QRadioButton(tr("Page Range:"), group);
    pageRangeEdit = new QLineEdit(group);
    pageRangeEdit->setPlaceholderText(tr("Example: 1-3, 5, 7-9"));
    pageRangeEdit->setEnabled(false);
    // The filter sees a mouse press even while the edit is disabled, which lets a click on it
    // choose the page range; see eventFilter().
    pageRangeEdit->installEventFilter(this);
    currentPageRadio = new QRadioButton(tr("Current Page"), group);
    selectedRowsCheck = new QCheckBox(tr("Selected Rows"), group);
    selectedColumnsCheck = new QCheckBox(tr("Selected Columns"), group);
    // Registering a checkbox under its flag is all it needs: connectControls() wires it from the
    // map, and the saved options are read and set through the same map.
    flagChecks[PrintTableAccess::SelectedRowsOnly] = selectedRowsCheck;
    flagChecks[PrintTableAccess::SelectedColumnsOnly] = selectedColumnsCheck;
    auto *selectionRow = new QHBoxLayout;
    selectionRow->setSpacing(20);
    selectionRow->addWidget(selectedRowsCheck);
    selectionRow->addWidget(selectedColumnsCheck);
    selectionRow->addStretch();

    grid->addWidget(printAllRadio, 0, 0, 1, 2);
    grid->setRowMinimumHeight(1, 4);
    grid->addWidget(pageRangeRadio, 2, 0);
    grid->addWidget(pageRangeEdit, 2, 1);
    grid->setRowMinimumHeight(3, 4);
    grid->addWidget(currentPageRadio, 4, 0, 1, 2);
    grid->setRowMinimumHeight(5, 4);
    QLabel *selectionCaption = caption(tr("Selection Only:"), group);
    grid->addWidget(selectionCaption, 6, 0);
    grid->addLayout(selectionRow, 6, 1);
    alignCaptions({ selectionCaption });
    return group;
}

QWidget *PrintOptionsWidget::createCsvOptionsGroup()
{
    using F = PrintTableAccess;
    auto *group = new QGroupBox(tr("CSV Options"), this);
    auto *grid = new QGridLayout(group);
    grid->setHorizontalSpacing(10);
    grid->setVerticalSpacing(8);
    grid->setColumnStretch(3, 1);

    // One grid line with two checkboxes. The flag after each text is the one that checkbox
    // controls, so a text and its flag have to be moved together.
    struct Row
    {
        int row;
        QString caption;
        QString first;
        F::Flag firstFlag;
        QString second;
        F::Flag secondFlag;
    };
    // The first number is the grid row. Row 5 is left out for the page order below, whose two
    // buttons share the single flag RowWise and so do not fit this pattern.
    const Row rows[] = {
        { 0, tr("Headers:"), tr("Row Headers"), F::ShowRowHeaders, tr("Column Headers"),
          F::ShowColumnHeaders },
        { 1, tr("Labels:"), tr("Row Labels"), F::ShowRowLabels, tr("Column Labels"),
          F::ShowColumnLabels },
        { 2, tr("Gridlines:"), tr("Row Gridlines"), F::ShowRowGridlines, tr("Column Gridlines"),
          F::ShowColumnGridlines },
        { 3, tr("Center on Page:"), tr("Vertically"), F::CenterVertically, tr("Horizontally"),
          F::CenterHorizontally },
        { 6, tr("Misc:"), tr("File Title"), F::ShowTitle, tr("Page Numbers"), F::ShowPageNumbers },
    };
    QList<QLabel *> captions;
    // Besides placing the checkboxes, the loop enters both in flagChecks. A flag missing there
    // would break the at() lookups in setOptionControls() and currentOptions().
    for (const Row &row : rows) {
        captions << caption(row.caption, group);
        grid->addWidget(captions.last(), row.row, 0);
        auto *first = new QCheckBox(row.first, group);
        auto *second = new QCheckBox(row.second, group);
        flagChecks[row.firstFlag] = first;
        flagChecks[row.secondFlag] = second;
        grid->addWidget(first, row.row, 1);
        grid->addWidget(second, row.row, 2);
    }

    rowWiseButton = createSegmentedControlButton(tr("Row-wise"), group);
    columnWiseButton = createSegmentedControlButton(tr("Column-wise"), group);
    rowWiseButton->setCheckable(true);
    columnWiseButton->setCheckable(true);
    auto *orderGroup = new QButtonGroup(group);
    orderGroup->setExclusive(true);
    orderGroup->addButton(rowWiseButton);
    orderGroup->addButton(columnWiseButton);
    rowWiseButton->setChecked(true);
    captions << caption(tr("Page Order:"), group);
    grid->addWidget(captions.last(), 5, 0);
    grid->addWidget(createSegmentedControl({ rowWiseButton, columnWiseButton }, group), 5, 1, 1, 2,
                    Qt::AlignLeft);
    alignCaptions(captions);
    return group;
}

// Runs once, after the create functions, since it uses the controls they made and walks the
// flagChecks they filled. The combos' signals pass the shown text, which the handlers ignore in
// favour of comboValue().
void PrintOptionsWidget::connectControls()
{
    connect(pageSizeCombo, &QComboBox::currentTextChanged, this,
            &PrintOptionsWidget::onPageSizeChanged);
    connect(portraitButton, &QPushButton::toggled, this, &PrintOptionsWidget::onOrientationChanged);
    connect(landscapeButton, &QPushButton::toggled, this,
            &PrintOptionsWidget::onOrientationChanged);
    for (QDoubleSpinBox *box : { marginTop, marginLeft, marginRight, marginBottom })
        connect(box, &QDoubleSpinBox::valueChanged, this, &PrintOptionsWidget::onMarginsChanged);
    connect(unitsCombo, &QComboBox::currentTextChanged, this,
            &PrintOptionsWidget::onPageUnitsChanged);
    connect(printerCombo, &QComboBox::currentTextChanged, this,
            &PrintOptionsWidget::onPrinterChanged);
    connect(outputFileEdit, &QLineEdit::textChanged, this,
            &PrintOptionsWidget::onOutputFileChanged);
    connect(browseButton, &QPushButton::clicked, this, &PrintOptionsWidget::onBrowseClicked);
    // Everything connected below exists in Table mode alone.
    if (mode != Table)
        return;
    connect(duplexCombo, &QComboBox::currentTextChanged, this,
            &PrintOptionsWidget::onDuplexModeChanged);
    connect(printAllRadio, &QRadioButton::toggled, this, &PrintOptionsWidget::onPrintAllToggled);
    connect(pageRangeRadio, &QRadioButton::toggled, this, &PrintOptionsWidget::onPageRangeToggled);
    connect(currentPageRadio, &QRadioButton::toggled, this,
            &PrintOptionsWidget::onCurrentPageToggled);
    connect(pageRangeEdit, &QLineEdit::textChanged, this, &PrintOptionsWidget::onPageRangeChanged);
    for (const auto &[flag, check] : flagChecks) {
        // A structured binding cannot be captured by a lambda before C++20, hence the plain copy
        // of the flag.
        const PrintTableAccess::Flag f = flag;
        connect(check, &QCheckBox::toggled, this,
                [this, f](bool checked) { onFlagToggled(f, checked); });
    }
    // One connection covers both directions: choosing column-wise unchecks this button, which
    // sends RowWise as false.
    connect(rowWiseButton, &QPushButton::toggled, this,
            [this](bool checked) { onFlagToggled(PrintTableAccess::RowWise, checked); });
}

// Suggests a path only while the edit is empty, so one that was typed or restored earlier is kept.
// With a null table the suggestion is empty as well.
void PrintOptionsWidget::setTableView(PrintTableAccess *newTable)
{
    table = newTable;
    if (outputFileEdit->text().isEmpty())
        outputFileEdit->setText(defaultPdfPath(table));
}

// Besides selecting the PDF entry now, the flag makes setOptionControls() pass over a saved
// printer name later. Turning the mode off clears the flag but leaves the selection where it is.
void PrintOptionsWidget::setExportMode(bool on)
{
    exportMode = on;
    if (on)
        selectComboValue(printerCombo, pdfKey);
}

// The function is asked at the moment Current Page is checked, not before. It returns a page
// number counted from 1; a result below 1 is ignored, and without a source the radio does not
// change the printer.
void PrintOptionsWidget::setCurrentPageSource(std::function<int()> source)
{
    currentPageSource = std::move(source);
}

// Prefers the item's data and falls back to its text, so items added without a key still give a
// value. A null combo gives an empty string, which onDuplexModeChanged() relies on in Chart mode.
QString PrintOptionsWidget::comboValue(const QComboBox *combo)
{
    if (!combo)
        return {};
    const QVariant data = combo->currentData();
    if (data.isValid() && !data.toString().isEmpty())
        return data.toString();
    return combo->currentText();
}

// Looks for the value among the keys first and among the shown texts second, with case respected.
// A value found in neither, such as a printer that has since been removed, leaves the selection as
// it was.
void PrintOptionsWidget::selectComboValue(QComboBox *combo, const QString &value)
{
    if (!combo)
        return;
    int index = combo->findData(value, Qt::UserRole, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (index < 0)
        index = combo->findText(value, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (index >= 0)
        combo->setCurrentIndex(index);
}

bool PrintOptionsWidget::isPrintToFile() const
{
    return comboValue(printerCombo) == pdfKey;
}

QString PrintOptionsWidget::outputFilePath() const
{
    return outputFileEdit ? outputFileEdit->text() : QString();
}

int PrintOptionsWidget::copies() const
{
    return copiesSpin ? copiesSpin->value() : 1;
}

// The checkbox keeps its state while a PDF target disables it, and that state is still what is
// returned.
bool PrintOptionsWidget::collate() const
{
    return collateCheck && collateCheck->isChecked();
}

bool PrintOptionsWidget::reverse() const
{
    return reverseCheck && reverseCheck->isChecked();
}

// Puts the PDF beside the table's file and swaps only the last suffix: /data/run.v2.csv gives
// /data/run.v2.pdf. A table without a file gets untitled.pdf in the home folder.
QString PrintOptionsWidget::defaultPdfPath(const PrintTableAccess *table)
{
    if (!table)
        return {};
    const QString path = table->filePath();
    if (path.isEmpty())
        return QDir::homePath() + QStringLiteral("/untitled.pdf");
    const QFileInfo info(path);
    return info.absolutePath() + QLatin1Char('/') + info.completeBaseName()
        + QStringLiteral(".pdf");
}

void PrintOptionsWidget::onPageSizeChanged(const QString &)
{
    if (!printer)
        return;
    // Custom matches none of the branches, so the printer keeps the size it had; the change is
    // announced all the same.
    const QString value = comboValue(pageSizeCombo);
    if (value == QLatin1String("Letter"))
        printer->setPageSize(QPageSize(QPageSize::Letter));
    else if (value == QLatin1String("Legal"))
        printer->setPageSize(QPageSize(QPageSize::Legal));
    else if (value == QLatin1String("A4"))
        printer->setPageSize(QPageSize(QPageSize::A4));
    announceSettingsChanged();
}

// Both buttons are connected here, so a flip from one to the other calls this twice. It reads the
// portrait button instead of an argument, which gives the same orientation each time.
void PrintOptionsWidget::onOrientationChanged()
{
    if (!printer)
        return;
    printer->setPageOrientation(portraitButton->isChecked() ? QPageLayout::Portrait
                                                            : QPageLayout::Landscape);
    announceSettingsChanged();
}

// Pixels depend on the printer: at 300 dots per inch one pixel is 25.4 / 300, about 0.085 mm, so
// 150 pixels are 12.7 mm. Without a printer or a positive resolution, known becomes false and the
// returned 1.0 leaves numbers unchanged.
double PrintOptionsWidget::unitFactor(bool *known) const
{
    // Millimetres per shown unit.
    const QString unit = comboValue(unitsCombo);
    *known = true;
    if (unit == inchesKey)
        return 25.4;
    if (unit == millimetersKey)
        return 1.0;
    if (unit == pixelsKey && printer && printer->resolution() > 0)
        return 25.4 / printer->resolution();
    *known = false;
    return 1.0;
}

// All four boxes are read on each change because the printer takes its margins as one set. They
// are converted to millimetres first: 0.50 in inches is sent as 12.7.
void PrintOptionsWidget::onMarginsChanged()
{
    if (!printer)
        return;
    bool known = false;
    const double toMm = unitFactor(&known);
    const auto mm = [&](const QDoubleSpinBox *box) { return double(float(box->value())) * toMm; };
    printer->setPageMargins(
        QMarginsF(mm(marginLeft), mm(marginTop), mm(marginRight), mm(marginBottom)),
        QPageLayout::Millimeter);
    announceSettingsChanged();
}

// Takes the limits in millimetres and sets them in the shown unit, so 6.35 mm becomes 0.25 in
// inches. A box whose value lies outside its new range is clamped and signals the change, which
// reaches the printer through onMarginsChanged() unless the caller has blocked the signals.
void PrintOptionsWidget::updateMarginRanges(const QMarginsF &minimum, const QMarginsF &maximum)
{
    bool known = false;
    const double toMm = unitFactor(&known);
    if (!known)
        return;
    const double factor = 1.0 / toMm;
    const auto range = [&](QDoubleSpinBox *box, qreal low, qreal high) {
        box->setRange(low * factor, high * factor);
    };
    range(marginLeft, minimum.left(), maximum.left());
    range(marginTop, minimum.top(), maximum.top());
    range(marginRight, minimum.right(), maximum.right());
    range(marginBottom, minimum.bottom(), maximum.bottom());
}

void PrintOptionsWidget::onPageUnitsChanged(const QString &)
{
    if (!printer)
        return;
    // The margins come from the printer because the boxes still hold numbers in the previous unit,
    // while the combo already names the new one.
    const QMarginsF current = printer->pageLayout().margins(QPageLayout::Millimeter);
    bool known = false;
    const double toMm = unitFactor(&known);
    if (!known)
        return;
    const QString unit = comboValue(unitsCombo);
    const int decimals = unit == inchesKey ? 2 : unit == millimetersKey ? 1 : 0;
    // The boxes change one by one; the printer takes the four new values once they are all
    // shown, not the mixture of units in between.
    const QList<QDoubleSpinBox *> boxes { marginLeft, marginTop, marginRight, marginBottom };
    // The decimals are set ahead of the ranges and values because a spin box rounds both to its
    // current precision.
    for (QDoubleSpinBox *box : boxes) {
        box->blockSignals(true);
        box->setDecimals(decimals);
    }
    // The ranges have to be in the new unit before the values are set. A range left in inches,
    // with a maximum of perhaps 8, would cut a margin of 25.4 mm down to 8.
    updateMarginRanges(layoutMargins(printer, true), layoutMargins(printer, false));
    marginLeft->setValue(current.left() / toMm);
    marginTop->setValue(current.top() / toMm);
    marginRight->setValue(current.right() / toMm);
    marginBottom->setValue(current.bottom() / toMm);
    for (QDoubleSpinBox *box : boxes)
        box->blockSignals(false);
    // Sends back the values as shown, so rounding carries over: 0.40 inch is 10.16 mm, which one
    // decimal shows as 10.2, and 10.2 mm is what the printer then holds.
    onMarginsChanged();
}

// Updates the form first and the printer second, so enabled states and labels are right even
// without a printer. The argument is ignored, which lets the constructor and setOptionControls()
// call this directly.
void PrintOptionsWidget::onPrinterChanged(const QString &)
{
    const bool pdf = isPrintToFile();
    outputFileEdit->setEnabled(pdf);
    browseButton->setEnabled(pdf);
    // A chart saved as PDF has no use of the copies box, while a table keeps it for both kinds of
    // target.
    copiesSpin->setEnabled(!(pdf && mode == Chart));
    // In Chart mode these three pointers are null, so each is tested before use.
    for (QWidget *control :
         std::initializer_list<QWidget *> { collateCheck, reverseCheck, duplexCombo })
        if (control)
            control->setEnabled(!pdf);
    if (pdf) {
        locationLabel->clear();
        typeLabel->setText(tr("PDF Document"));
    } else {
        const QString name = comboValue(printerCombo);
        locationLabel->setText(PrinterCatalog::location(name));
        typeLabel->setText(PrinterCatalog::makeAndModel(name));
    }
    if (!printer)
        return;
    if (pdf) {
        printer->setOutputFormat(QPrinter::PdfFormat);
        printer->setOutputFileName(outputFileEdit->text());
    } else {
        printer->setPrinterName(comboValue(printerCombo));
        printer->setOutputFormat(QPrinter::NativeFormat);
    }
    // The limits belong to the output just chosen, so they are read only after the printer has
    // been switched to it.
    updateMarginRanges(layoutMargins(printer, true), layoutMargins(printer, false));
    announceSettingsChanged();
}

// While a real printer is selected the path stays in the edit alone; onPrinterChanged() hands it
// over once PDF is chosen. Nothing is announced, so typing a path does not rebuild the preview.
void PrintOptionsWidget::onOutputFileChanged()
{
    if (printer && isPrintToFile())
        printer->setOutputFileName(outputFileEdit->text());
}

// In Chart mode there is no duplex combo: the value is then empty, no branch matches and the
// printer keeps its setting.
void PrintOptionsWidget::onDuplexModeChanged()
{
    if (!printer)
        return;
    const QString value = comboValue(duplexCombo);
    if (value == QLatin1String("Off"))
        printer->setDuplex(QPrinter::DuplexNone);
    else if (value == QLatin1String("Long Edge (Portrait)"))
        printer->setDuplex(QPrinter::DuplexLongSide);
    else if (value == QLatin1String("Short Edge (Landscape)"))
        printer->setDuplex(QPrinter::DuplexShortSide);
}

void PrintOptionsWidget::onBrowseClicked()
{
    QString filter = tr("PDF Files (*.pdf)");
    const QString path
        = FileDialogHelper::getSaveFileName(this, tr("Save PDF File"), outputFileEdit->text(),
                                            tr("PDF Files (*.pdf);;All Files (*)"), &filter);
    // An empty path leaves the edit as it was. A chosen one reaches the printer through the edit's
    // textChanged signal.
    if (!path.isEmpty())
        outputFileEdit->setText(path);
}

// Unchecking touches only the edit. The printer keeps its range until the handler of another radio
// replaces it, and onCurrentPageToggled() depends on that to translate the preview's page number.
void PrintOptionsWidget::onPrintAllToggled(bool checked)
{
    pageRangeEdit->setEnabled(!checked);
    if (!checked || !printer)
        return;
    printer->setPrintRange(QPrinter::AllPages);
    printer->setPageRanges(QPageRanges());
    announceSettingsChanged();
}

void PrintOptionsWidget::onPageRangeToggled(bool checked)
{
    pageRangeEdit->setEnabled(checked);
    if (!checked || !printer)
        return;
    // The mode is switched even if the text holds no usable page yet; applyPageRange() then
    // returns without setting ranges or announcing a change.
    printer->setPrintRange(QPrinter::PageRange);
    applyPageRange(pageRangeEdit->text());
}

void PrintOptionsWidget::onCurrentPageToggled(bool checked)
{
    if (!checked || !printer || !currentPageSource)
        return;
    // The preview numbers only the pages it shows; under a page range its page n is the
    // range's n-th page.
    int page = currentPageSource();
    // With the range 3-5, 9 the list grows to 3, 4, 5, 9, so page 4 of the preview stands for page
    // 9 of the table. The list stops growing once it has as many entries as the page number, which
    // keeps a huge range cheap. A number beyond its end is used as it is.
    if (printer->printRange() != QPrinter::AllPages && !printer->pageRanges().isEmpty()) {
        QList<int> shown;
        for (const QPageRanges::Range &range : printer->pageRanges().toRangeList())
            for (int p = range.from; p <= range.to && shown.size() < page; ++p)
                shown << p;
        if (page >= 1 && page <= shown.size())
            page = shown[page - 1];
    }
    if (page < 1)
        return;
    QPageRanges ranges;
    ranges.addPage(page);
    printer->setPrintRange(QPrinter::PageRange);
    printer->setPageRanges(ranges);
    announceSettingsChanged();
}

void PrintOptionsWidget::onPageRangeChanged()
{
    // Text set while another radio is checked waits in the edit; onPageRangeToggled() applies it
    // when Page Range is chosen.
    if (pageRangeRadio->isChecked())
        applyPageRange(pageRangeEdit->text());
}

// Reads a list such as "1-3, 5, 7-9" and skips what it cannot use: zero, words, reversed ranges
// such as 8-4, and open ones such as 7-. While "1-3, 7-" is being typed, pages 1 to 3 apply. If
// nothing usable is left, the printer keeps its earlier ranges.
void PrintOptionsWidget::applyPageRange(const QString &text)
{
    if (!printer)
        return;
    QPageRanges ranges;
    const auto wholeNumber = [](const QString &part, int *value) {
        bool ok = false;
        *value = part.trimmed().toInt(&ok);
        return ok;
    };
    for (const QString &rawPart : text.trimmed().split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        const QString part = rawPart.trimmed();
        if (!part.contains(QLatin1Char('-'))) {
            int page = 0;
            if (wholeNumber(part, &page) && page > 0)
                ranges.addPage(page);
            continue;
        }
        const QStringList ends = part.split(QLatin1Char('-'));
        int from = 0;
        int to = 0;
        // Exactly two ends are needed, so 1-2-3 is dropped, and so is -5, whose first end is empty
        // and fails the conversion.
        if (ends.size() == 2 && wholeNumber(ends[0], &from) && wholeNumber(ends[1], &to) && from > 0
            && to >= from)
            ranges.addRange(from, to);
    }
    if (ranges.isEmpty())
        return;
    printer->setPrintRange(QPrinter::PageRange);
    printer->setPageRanges(ranges);
    announceSettingsChanged();
}

bool PrintOptionsWidget::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == pageRangeEdit && event->type() == QEvent::MouseButtonPress) {
        // The order matters: checking the radio runs onPageRangeToggled() at once, which enables
        // the edit, and a disabled widget would not take the focus. The press is then passed on as
        // usual.
        pageRangeRadio->setChecked(true);
        pageRangeEdit->setFocus(Qt::OtherFocusReason);
    }
    return QWidget::eventFilter(watched, event);
}

// Without a table that has a printer the flag goes nowhere, and the checkbox still shows its
// state.
void PrintOptionsWidget::setFlagOnPrinter(PrintTableAccess::Flag flag, bool on)
{
    if (!table || !table->hasTablePrinter())
        return;
    // Header rows and columns are printed only where the table has them.
    if (flag == PrintTableAccess::ShowRowHeaders && table->numHeaderRows() <= 0)
        return;
    if (flag == PrintTableAccess::ShowColumnHeaders && table->numHeaderCols() <= 0)
        return;
    table->setFlag(flag, on);
}

// Announces the change even when setFlagOnPrinter() has passed over the flag.
void PrintOptionsWidget::onFlagToggled(PrintTableAccess::Flag flag, bool checked)
{
    setFlagOnPrinter(flag, checked);
    announceSettingsChanged();
}

// Writes both selection flags again from their checkboxes and announces a change, although no
// control of this form was touched.
void PrintOptionsWidget::onExternalSelectionChanged()
{
    if (mode != Table || !table || !table->hasTablePrinter())
        return;
    table->setFlag(PrintTableAccess::SelectedRowsOnly, selectedRowsCheck->isChecked());
    table->setFlag(PrintTableAccess::SelectedColumnsOnly, selectedColumnsCheck->isChecked());
    announceSettingsChanged();
}

void PrintOptionsWidget::announceSettingsChanged()
{
    // Applying saved options sets one control after another: the preview of a long table is
    // rebuilt once, after the last of them, not once for each.
    if (!applyingOptions)
        Q_EMIT settingsChangedSignal();
}

// While applyingOptions is set, the handlers still write to the printer and the table, and only
// their announcements are dropped. The single signal is emitted after the last control has its
// value.
void PrintOptionsWidget::applyOptions(const PrintOptions &options)
{
    if (!pageSizeCombo)
        return;
    applyingOptions = true;
    setOptionControls(options);
    applyingOptions = false;
    Q_EMIT settingsChangedSignal();
}

// A control signals only when its value really changes, so setting a value it already shows runs
// no handler. That is why the handlers are also called by hand here: the printer has to receive
// each setting even where the form looks the same as before.
void PrintOptionsWidget::setOptionControls(const PrintOptions &options)
{
    // Blocks the page size combo until this function returns; the explicit onPageSizeChanged()
    // below does its work once the margins are set.
    const QSignalBlocker blockSize(pageSizeCombo);
    selectComboValue(pageSizeCombo, options.pageSize);
    (options.isPortrait ? portraitButton : landscapeButton)->setChecked(true);
    {
        const QSignalBlocker blockUnits(unitsCombo);
        selectComboValue(unitsCombo, options.pageUnits);
    }
    // Has to come before the margins: it gives the boxes the decimals and limits of the saved
    // unit, and setValue() rounds and clamps to those.
    onPageUnitsChanged();
    marginLeft->setValue(options.marginLeft);
    marginRight->setValue(options.marginRight);
    marginTop->setValue(options.marginTop);
    marginBottom->setValue(options.marginBottom);
    onPageSizeChanged();
    if (printer)
        printer->setPageOrientation(portraitButton->isChecked() ? QPageLayout::Portrait
                                                                : QPageLayout::Landscape);
    announceSettingsChanged();
    // Writes the four margins again, now that the page size and orientation are in place. It also
    // covers saved margins equal to the shown ones, for which the boxes sent no signal.
    onMarginsChanged();

    // Export mode wins over a saved printer name. Otherwise the saved name may be pdfKey itself,
    // which selects the PDF entry.
    if (exportMode)
        selectComboValue(printerCombo, pdfKey);
    else if (!options.printerName.isEmpty())
        selectComboValue(printerCombo, options.printerName);
    copiesSpin->setValue(options.copies);
    if (collateCheck)
        collateCheck->setChecked(options.collate);
    if (reverseCheck)
        reverseCheck->setChecked(options.reverse);
    selectComboValue(duplexCombo, options.duplexMode);
    if (!options.outputFile.isEmpty())
        outputFileEdit->setText(options.outputFile);

    if (mode == Table) {
        using F = PrintTableAccess;
        // A page range is not part of the saved options, so applying them goes back to printing
        // all pages.
        printAllRadio->setChecked(true);
        const std::pair<F::Flag, bool> flags[] = {
            { F::ShowRowHeaders, options.showRowHeaders },
            { F::ShowColumnHeaders, options.showColumnHeaders },
            { F::ShowRowLabels, options.showRowLabels },
            { F::ShowColumnLabels, options.showColumnLabels },
            { F::ShowRowGridlines, options.showRowGridlines },
            { F::ShowColumnGridlines, options.showColumnGridlines },
            { F::CenterVertically, options.centerVertically },
            { F::CenterHorizontally, options.centerHorizontally },
            { F::RowWise, options.rowWise },
            { F::ShowTitle, options.showTitle },
            { F::ShowPageNumbers, options.showPageNumbers },
            { F::SelectedRowsOnly, options.selectedRowsOnly },
            { F::SelectedColumnsOnly, options.selectedColumnsOnly },
        };
        // Writes the flags directly first, because a checkbox that already has the saved state
        // sends no toggled signal and its flag would not reach the table.
        for (const auto &[flag, on] : flags)
            setFlagOnPrinter(flag, on);
        for (const auto &[flag, on] : flags) {
            // RowWise has no entry in flagChecks; it is shown by the two page order buttons.
            if (flag == F::RowWise)
                (on ? rowWiseButton : columnWiseButton)->setChecked(true);
            else
                flagChecks.at(flag)->setChecked(on);
        }
    }
    // These calls cover a printer, path or duplex mode that was already selected, when the
    // controls above sent no signal.
    onPrinterChanged();
    onOutputFileChanged();
    onDuplexModeChanged();
}

// The counterpart of setOptionControls(). Margins are stored as shown, so they mean something only
// together with pageUnits: 1.00 with Inches is 25.4 mm. In Chart mode the table fields keep the
// defaults of PrintOptions.
PrintOptions PrintOptionsWidget::currentOptions() const
{
    PrintOptions options;
    options.pageSize = comboValue(pageSizeCombo);
    options.isPortrait = portraitButton->isChecked();
    options.pageUnits = comboValue(unitsCombo);
    options.marginLeft = marginLeft->value();
    options.marginRight = marginRight->value();
    options.marginTop = marginTop->value();
    options.marginBottom = marginBottom->value();
    options.printerName = comboValue(printerCombo);
    options.copies = copies();
    options.collate = collate();
    options.reverse = reverse();
    if (duplexCombo)
        options.duplexMode = comboValue(duplexCombo);
    options.outputFile = outputFilePath();
    if (mode == Table) {
        using F = PrintTableAccess;
        const auto checked = [this](F::Flag flag) { return flagChecks.at(flag)->isChecked(); };
        options.showRowHeaders = checked(F::ShowRowHeaders);
        options.showColumnHeaders = checked(F::ShowColumnHeaders);
        options.showRowLabels = checked(F::ShowRowLabels);
        options.showColumnLabels = checked(F::ShowColumnLabels);
        options.showRowGridlines = checked(F::ShowRowGridlines);
        options.showColumnGridlines = checked(F::ShowColumnGridlines);
        options.centerVertically = checked(F::CenterVertically);
        options.centerHorizontally = checked(F::CenterHorizontally);
        options.rowWise = rowWiseButton->isChecked();
        options.showTitle = checked(F::ShowTitle);
        options.showPageNumbers = checked(F::ShowPageNumbers);
        options.selectedRowsOnly = checked(F::SelectedRowsOnly);
        options.selectedColumnsOnly = checked(F::SelectedColumnsOnly);
    }
    return options;
}
