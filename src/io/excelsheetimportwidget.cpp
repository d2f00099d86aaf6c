/*
 * Builds the page of one sheet: a preview and, when the workbook has several sheets, an include
 * box and a path label. The sheet is read once, while the page is built, and is not kept;
 * afterwards the owning tab pushes in the path, the settings and the included state. The include
 * box and label stay null for a single sheet, and the methods test for that instead of storing a
 * flag.
 */
#include "io/excelsheetimportwidget.h"

#include "core/utilities_fonts.h"
#include "io/importtabparts.h"
#include "table/model/tablemodel.h"
#include "table/view/tabledelegate.h"
#include "table/view/tableview.h"

#include <QCheckBox>
#include <QDir>
#include <QFontInfo>
#include <QGridLayout>
#include <QLabel>
#include <QVBoxLayout>

ExcelSheetImportWidget::ExcelSheetImportWidget(const ExcelImport::Sheet &sheet, int sheetIndex,
                                               const Settings &settings, bool severalSheets,
                                               QWidget *parent)
    : QWidget(parent)
    , m_sheetIndex(sheetIndex)
    , settings(settings)
{
    setupUi(sheet, severalSheets);
}

void ExcelSheetImportWidget::setupUi(const ExcelImport::Sheet &sheet, bool severalSheets)
{
    auto *layout = new QVBoxLayout(this);
    if (severalSheets) {
        auto *grid = new QGridLayout;
        grid->setColumnStretch(1, 1);
        includeBox = new QCheckBox(tr("Include"), this);
        includeBox->setObjectName(QStringLiteral("includeBox"));
        includeBox->setChecked(true);
        includeBox->setStyleSheet(QStringLiteral("QCheckBox { background-color: transparent; }"));
        // Connected after the initial tick, so building the page sends no includeChanged.
        connect(includeBox, &QCheckBox::toggled, this, &ExcelSheetImportWidget::includeChanged);
        grid->addWidget(includeBox, 0, 0, 1, 2);
        grid->addWidget(ImportTabParts::makeBoldLabel(tr("File Path:"), this), 1, 0);
        pathLabel = new QLabel(this);
        pathLabel->setObjectName(QStringLiteral("pathLabel"));
        pathLabel->setTextFormat(Qt::PlainText);
        pathLabel->setTextInteractionFlags(Qt::TextSelectableByMouse);
        grid->addWidget(pathLabel, 1, 1);
        layout->addLayout(grid);
    }
    layout->addWidget(ImportTabParts::makeBoldLabel(tr("File Preview:"), this));

    auto *model = new TableModel(true);
    // Stops after previewRows rows, so a long sheet does not hold up the window. The model is
    // filled before the view gets it.
    ExcelImport::loadSheetIntoModel(sheet, model, previewRows, {});
    model->setPreviewMode(true);
    // A scale factor of 1 gives 11 points, a factor of 2 gives 6.
    model->setHeaderFontPointSize(int(10.0 / Utilities::screenScaleFactor()) + 1);
    view = new TableView(this);
    view->setObjectName(QStringLiteral("sheetPreview"));
    view->setModel(model);
    view->setItemDelegate(new TableDelegate(view));
    view->setPreviewMode(true);
    // Has to follow setModel, because the font size is taken from the view's model.
    setSettings(settings);
    view->setMinNumRows(0);
    view->setMinNumCols(0);
    view->setNumBufferRows(0);
    view->setNumBufferCols(0);
    view->setAutoFitColumnWidth(true, false);
    view->setMinimumHeight(200);
    layout->addWidget(view, 1);
}

bool ExcelSheetImportWidget::isIncluded() const
{
    return !includeBox || includeBox->isChecked();
}

void ExcelSheetImportWidget::setIncluded(bool included)
{
    if (!includeBox)
        return;
    // The box is disabled as well as unticked, so the user cannot tick a hidden sheet while hidden
    // sheets are left out. A change of the tick reaches the tab through includeChanged.
    includeBox->setEnabled(included);
    includeBox->setChecked(included);
}

void ExcelSheetImportWidget::setFilePath(const QString &path)
{
    // Stored with the separators it came with, for use as an output path; only the label shows the
    // platform's own.
    m_filePath = path;
    if (pathLabel)
        pathLabel->setText(QDir::toNativeSeparators(path));
}

void ExcelSheetImportWidget::setSettings(const Settings &newSettings)
{
    settings = newSettings;
    if (!view)
        return;
    view->propagateSettings(settings);
    // A font given in points has no pixel size of its own; the metrics know it.
    if (const TableModel *model = view->tableModel())
        view->setTableFontSize(QFontInfo(fontOnePointLarger(model->tableFont)).pixelSize());
}
