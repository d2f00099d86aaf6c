/*
 * Lets the user pick a source table and one of its columns, with a preview of the first rows.
 * Choosing a file only records it, shows its parameters and emits requestFileOpenSignal; the table
 * itself arrives through setSourceModel, which fills the column list and copies cells into a
 * separate preview model. Changed parsing parameters emit requestFileReloadSignal, while a changed
 * header row count is applied on the spot. The updating flag keeps values written by code from
 * being handled as user edits. Listeners learn of changes through sourceChangedSignal, which can
 * fire more than once for one change.
 */
#include "columntools/columnpickerwidget.h"

#include "columntools/comparesourcehost.h"
#include "core/filedialoghelper.h"
#include "core/fileextension.h"
#include "core/range.h"
#include "core/utilities_fileparams.h"
#include "core/utilities_fills.h"
#include "core/utilities_numbers.h"
#include "table/model/tablemodel.h"
#include "table/view/tabledelegate.h"
#include "table/view/tableview.h"
#include "ui/stylemarks.h"
#include "ui/textfit.h"

#include <QApplication>
#include <QComboBox>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// The fallback given to effectiveFileExtension, and the extension of an adopted table that has
// none.
const QString csvExtension = QStringLiteral("csv");
const QString untitledName = QStringLiteral("untitled");
constexpr int sourcePanelWidth = 280;
// Preview cells are copied one by one, so this bounds the cost of a refresh on a long table.
// Header rows come on top of it.
constexpr int previewDataRows = 500;

ExtensionData defaultFileParams()
{
    ExtensionData params;
    params.extension.clear();
    params.delimiter = params.saveDelimiter = QStringLiteral(",");
    params.lineEnding = LineEndingType(0);
    params.encoding = UTF8;
    params.parsingStandard = RFC_4180;
    return params;
}

QPushButton *makeSourceButton(const QString &text)
{
    auto *button = new QPushButton(text);
    button->setFlat(true);
    button->setFixedSize(80, 26);
    return button;
}

QLabel *makeLabel(const QString &text)
{
    auto *label = new QLabel(text);
    setTransparentBackground(label);
    return label;
}

// Selects the entry that carries value; an unknown value leaves the selection as it is.
void selectByData(QComboBox *combo, int value)
{
    const int index = combo->findData(value);
    if (index >= 0)
        combo->setCurrentIndex(index);
}

} // namespace

ColumnPickerWidget::ColumnPickerWidget(const QString &sideLabel, const Settings &settings,
                                       const QString &browseFolder, ExtensionDataVec extensions,
                                       QStringList openFilePaths, QStringList recentFilePaths,
                                       QStringList folderFilePaths, const QString &currentFilePath,
                                       QWidget *parent)
    : QWidget(parent)
    , sideLabel(sideLabel)
    , settings(settings)
    , browseFolder(browseFolder)
    , extensions(std::move(extensions))
    , openFilePaths(std::move(openFilePaths))
    , recentFilePaths(std::move(recentFilePaths))
    , folderFilePaths(std::move(folderFilePaths))
    , currentFilePath(currentFilePath)
    , fileParams(defaultFileParams())
{
    // Reads the member, because the parameter of the same name has been moved from. Keys are lower
    // case, and the first row for an extension wins: rows for "CSV" and then "csv" leave just the
    // former in the map.
    for (const ExtensionData &row : this->extensions) {
        const QString key = row.extension.toLower();
        if (!key.isEmpty() && !extensionMap.contains(key))
            extensionMap.insert(key, row);
    }
    // Runs last, since building the preview already reads the settings.
    setupUi();
}

ColumnPickerWidget::~ColumnPickerWidget()
{
    // Done here, while the members both calls work on still exist. dismissLauncher is called
    // whether or not a launcher is open.
    dismissLauncher();
    disconnectSource();
}

void ColumnPickerWidget::setupUi()
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(8);
    auto *row = new QHBoxLayout;
    row->setSpacing(10);
    auto *left = new QWidget;
    setTransparentBackground(left);
    auto *leftLayout = new QVBoxLayout(left);
    leftLayout->setContentsMargins(0, 0, 0, 0);
    leftLayout->setSpacing(2);
    leftLayout->addWidget(makeSourcePanel(), 0, Qt::AlignTop);
    leftLayout->addStretch();
    row->addWidget(left, 3);
    row->addWidget(makeColumnGroup(), 5);
    layout->addLayout(row);
    // Creates previewGroup, so it has to come before the line that adds the group to the layout.
    makePreview();
    layout->addWidget(previewGroup, 0);
}

QWidget *ColumnPickerWidget::makeSourcePanel()
{
    auto *panel = new QWidget;
    panel->setObjectName(QStringLiteral("compareSourcePanel"));
    panel->setAttribute(Qt::WA_StyledBackground);
    panel->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Maximum);
    auto *layout = new QVBoxLayout(panel);
    layout->setContentsMargins(9, 6, 9, 6);
    layout->setSpacing(6);

    auto *fileRow = new QHBoxLayout;
    fileRow->setContentsMargins(0, 0, 0, 0);
    fileRow->setSpacing(6);
    fileEdit = new QLineEdit;
    fileEdit->setReadOnly(true);
    fileEdit->setPlaceholderText(tr("No file selected"));
    fileRow->addWidget(makeLabel(tr("File:")));
    fileRow->addWidget(fileEdit, 1);
    layout->addLayout(fileRow);

    auto *buttonRow = new QHBoxLayout;
    buttonRow->setContentsMargins(0, 0, 0, 0);
    buttonRow->setSpacing(6);
    browseButton = makeSourceButton(tr("Browse..."));
    launcherButton = makeSourceButton(tr("Launcher"));
    currentButton = makeSourceButton(tr("Current"));
    fitButtonWidthsToText({ browseButton, launcherButton, currentButton });
    connect(browseButton, &QPushButton::clicked, this, &ColumnPickerWidget::onBrowseClicked);
    connect(currentButton, &QPushButton::clicked, this, &ColumnPickerWidget::onCurrentClicked);
    connect(launcherButton, &QPushButton::clicked, this, &ColumnPickerWidget::onLauncherClicked);
    buttonRow->addWidget(browseButton);
    buttonRow->addWidget(launcherButton);
    buttonRow->addWidget(currentButton);
    buttonRow->addStretch();
    layout->addLayout(buttonRow);

    extensionValueLabel = makeLabel(QString());
    extensionValueLabel->setObjectName(QStringLiteral("extensionValueLabel"));
    extensionValueLabel->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    extensionValueLabel->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    delimiterCombo = new QComboBox;
    delimiterCombo->setEditable(true);
    delimiterCombo->addItems(Utilities::delimiterOptionKeys(true));
    // The entries carry their values, so a translated name never has to be parsed back.
    encodingCombo = new QComboBox;
    // AUTO is added by hand ahead of the offered types. value(0) yields an empty label, not an
    // out-of-range access, should the list of names be empty.
    encodingCombo->addItem(Utilities::translatedEncodingNames(true).value(0), int(AUTO));
    for (EncodingType type : Utilities::offeredEncodingTypes())
        encodingCombo->addItem(Utilities::encodingTypeToString(type, true), int(type));
    parsingStandardCombo = new QComboBox;
    for (ParsingStandard standard : Utilities::offeredParsingStandards())
        parsingStandardCombo->addItem(Utilities::parsingStandardToString(standard, true),
                                      int(standard));
    headerRowsSpin = new QSpinBox;
    headerRowsSpin->setRange(0, 100);
    headerRowsSpin->setValue(1);
    // One width for the label and the spin box, at least as wide as the delimiter box asks for, so
    // the value column lines up.
    const int width = std::max(
        delimiterCombo->sizeHint().width(),
        fitComboBoxWidthsToText({ delimiterCombo, encodingCombo, parsingStandardCombo }));
    extensionValueLabel->setMinimumWidth(width);
    headerRowsSpin->setFixedWidth(width);

    auto *grid = new QGridLayout;
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setHorizontalSpacing(6);
    grid->setVerticalSpacing(4);
    grid->setColumnStretch(1, 1);
    grid->addWidget(makeLabel(tr("Extension:")), 0, 0);
    grid->addWidget(extensionValueLabel, 0, 1);
    grid->addWidget(makeLabel(tr("Delimiter:")), 1, 0);
    grid->addWidget(delimiterCombo, 1, 1);
    grid->addWidget(makeLabel(tr("Encoding:")), 2, 0);
    grid->addWidget(encodingCombo, 2, 1);
    grid->addWidget(makeLabel(tr("Parsing Standard:")), 3, 0);
    grid->addWidget(parsingStandardCombo, 3, 1);
    grid->addWidget(makeLabel(tr("Header Rows:")), 4, 0);
    grid->addWidget(headerRowsSpin, 4, 1, Qt::AlignLeft);
    layout->addLayout(grid);

    // The fields stay disabled until updateForm shows a source's parameters. The connections are
    // made after the boxes are filled and the spin box is set, so building the form does not run
    // onParamsChanged.
    setParameterWidgetsEnabled(false);
    connect(delimiterCombo, &QComboBox::currentTextChanged, this,
            &ColumnPickerWidget::onParamsChanged);
    connect(encodingCombo, &QComboBox::currentIndexChanged, this,
            &ColumnPickerWidget::onParamsChanged);
    connect(parsingStandardCombo, &QComboBox::currentIndexChanged, this,
            &ColumnPickerWidget::onParamsChanged);
    connect(headerRowsSpin, &QSpinBox::valueChanged, this, &ColumnPickerWidget::onParamsChanged);

    // English texts are held to the fixed width; in other languages that width is the minimum and
    // the panel grows with its contents. The size hint is taken here because the layout has to be
    // complete first.
    if (isEnglishUiLanguage())
        panel->setMaximumWidth(sourcePanelWidth);
    else
        panel->setMinimumWidth(std::max(panel->sizeHint().width(), sourcePanelWidth));
    return panel;
}

QGroupBox *ColumnPickerWidget::makeColumnGroup()
{
    auto *group = new QGroupBox(tr("Select Column"));
    group->setFlat(true);
    auto *layout = new QVBoxLayout(group);
    layout->setContentsMargins(2, 2, 2, 2);
    layout->setSpacing(6);
    // The compact list, but for choosing one whole row and scrolling by pixels.
    columnList = makeCompactListTable();
    columnList->setSelectionBehavior(QAbstractItemView::SelectRows);
    columnList->setSelectionMode(QAbstractItemView::SingleSelection);
    columnList->setFocusPolicy(Qt::StrongFocus);
    columnList->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    columnList->setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    columnList->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    columnList->horizontalHeader()->setMinimumSectionSize(20);
    columnList->setMaximumHeight(170);
    connect(columnList, &QTableWidget::itemSelectionChanged, this,
            &ColumnPickerWidget::onColumnSelectionChanged);
    columnLauncherButton = makeSourceButton(tr("Launcher"));
    fitButtonWidthToText(columnLauncherButton);
    connect(columnLauncherButton, &QPushButton::clicked, this,
            &ColumnPickerWidget::onColumnLauncherClicked);
    layout->addWidget(columnList, 1);
    layout->addWidget(columnLauncherButton, 0, Qt::AlignLeft);
    return group;
}

void ColumnPickerWidget::makePreview()
{
    previewGroup = new QGroupBox(tr("Preview"));
    auto *layout = new QVBoxLayout(previewGroup);
    previewDelegate = new TableDelegate;
    previewModel = new TableModel(true);
    previewView = new TableView;
    // Both the view and the model have their own preview mode; refreshPreview switches the model's
    // off for as long as it fills in cells.
    previewView->setPreviewMode(true);
    previewModel->setPreviewMode(true);
    previewView->setModel(previewModel);
    previewView->setItemDelegate(previewDelegate);
    previewView->propagateSettings(settings);
    previewView->setFreezeHeaderRows(true, true);
    previewView->setHighlightHeaderRows(true, true);
    previewView->setNumberOfHeaderRows(1, true);
    previewView->setMinimumHeight(170);
    layout->addWidget(previewView);
    // Mouse presses in the cell area reach the viewport and not the view, so the filter goes
    // there. The header is watched too, and eventFilter turns a press on either into a column
    // choice.
    previewView->viewport()->installEventFilter(this);
    previewView->horizontalHeader()->installEventFilter(this);
}

void ColumnPickerWidget::setSettings(const Settings &newSettings)
{
    settings = newSettings;
    previewView->propagateSettings(settings);
}

void ColumnPickerWidget::setParameterWidgetsEnabled(bool enabled)
{
    for (QWidget *widget :
         std::initializer_list<QWidget *> { extensionValueLabel, delimiterCombo, encodingCombo,
                                            parsingStandardCombo, headerRowsSpin })
        widget->setEnabled(enabled);
}

// Callers set updating first. Each control changed here signals onParamsChanged, which would
// otherwise compare a half-written set of parameters with the table and could request a reload.
void ColumnPickerWidget::showFileParameters(const QString &delimiter, EncodingType encoding,
                                            ParsingStandard standard)
{
    delimiterCombo->setCurrentText(Utilities::normalizeDelimiterText(delimiter));
    selectByData(encodingCombo, encoding);
    selectByData(parsingStandardCombo, standard);
}

// Writes fileParams and headerRows into the controls, so both must be set before the call. It also
// enables the controls, which clearSource disables again.
void ColumnPickerWidget::updateForm()
{
    updating = true;
    const QString extension = Utilities::normalizeExtension(fileParams.extension);
    extensionValueLabel->setText(extension == noFileExtension ? tr("(none)") : extension);
    showFileParameters(fileParams.delimiter, fileParams.encoding, fileParams.parsingStandard);
    headerRowsSpin->setValue(headerRows);
    updating = false;
    setParameterWidgetsEnabled(true);
}

// A known extension gets its configured row. An unknown one borrows the first row under its own
// extension: with rows for csv and tsv, a txt file is opened with the csv delimiter and encoding.
// Without any rows the built-in defaults serve.
ExtensionData ColumnPickerWidget::extensionDataFor(const QString &path) const
{
    const QString extension = effectiveFileExtension(path, csvExtension);
    const auto found = extensionMap.constFind(extension);
    if (found != extensionMap.constEnd())
        return *found;
    ExtensionData data = extensions.isEmpty() ? defaultFileParams() : extensions.first();
    data.extension = extension;
    return data;
}

bool ColumnPickerWidget::isUsablePath(const QString &path) const
{
    if (path.isEmpty())
        return false;
    // The current file and the open ones are accepted without a look at the disk or at their
    // extension.
    if (path == currentFilePath || openFilePaths.contains(path))
        return true;
    const QFileInfo info(path);
    // Whatever exists must be a file, so a folder is refused, but its extension does not matter.
    // The extension decides just for a path that does not exist, and with no configured extensions
    // each such path passes.
    if (info.exists())
        return info.isFile();
    return extensions.isEmpty()
        || extensionMap.contains(effectiveFileExtension(path, csvExtension));
}

// An unusable path is ignored and the former source stays. For a usable one the name, parameters
// and header count are replaced, but sourceModel is not touched: the list and the preview keep the
// former table until setSourceModel or clearSource runs.
void ColumnPickerWidget::setSourceFile(const QString &path)
{
    if (!isUsablePath(path))
        return;
    filePath = path;
    fileName = QFileInfo(path).fileName();
    fileParams = extensionDataFor(path);
    headerRows = 1;
    fileEdit->setText(fileName);
    fileEdit->setToolTip(path);
    updateForm();
    // Emitted last, because a directly connected slot may call setSourceModel before this returns,
    // and the preview then reads fileName and headerRows.
    Q_EMIT requestFileOpenSignal(path);
}

bool ColumnPickerWidget::acceptDroppedFile(const QString &path)
{
    // Tested here as well because setSourceFile refuses silently, while the caller of a drop needs
    // to know whether it was taken.
    if (!isUsablePath(path))
        return false;
    setSourceFile(path);
    return true;
}

void ColumnPickerWidget::onBrowseClicked()
{
    const QStringList chosen = FileDialogHelper::getOpenFilesForExtensions(
        this, tr("Select File"), browseFolder, extensions, tr("Supported Files (%1)"),
        QFileDialog::ExistingFile, false);
    if (chosen.isEmpty())
        return;
    // Remembered so that the next dialog opens in the folder of this choice.
    browseFolder = QFileInfo(chosen.first()).absolutePath();
    setSourceFile(chosen.first());
}

void ColumnPickerWidget::onCurrentClicked()
{
    useCurrentTable();
}

// Walks up from the parent and returns the nearest ancestor that is a CompareSourceHost, or null.
// The search is repeated on each call, so it follows the widget when a layout or a dialog gives it
// a new parent.
const CompareSourceHost *ColumnPickerWidget::findHost() const
{
    for (const QObject *up = parent(); up; up = up->parent()) {
        if (const auto *host = dynamic_cast<const CompareSourceHost *>(up))
            return host;
    }
    return nullptr;
}

void ColumnPickerWidget::useCurrentTable()
{
    const CompareSourceHost *host = findHost();
    if (TableModel *model = host ? host->compareActiveTable() : nullptr) {
        // A table with a path takes the same route as a chosen file. One without a path has no
        // file that could be opened, so its model is used directly.
        const QString path = model->filePath();
        if (path.isEmpty())
            adoptModel(model, untitledName, QString());
        else
            setSourceFile(path);
        // currentFilePath is a fallback for when there is no host or the host has no active table.
        return;
    }
    if (!currentFilePath.isEmpty())
        setSourceFile(currentFilePath);
}

// Takes over a table that is already loaded, so the parameters come from the model and not from
// the extension map, and no open request is emitted. With an empty path, later parameter changes
// cannot lead to a reload either, since onParamsChanged asks for one only when filePath is set.
void ColumnPickerWidget::adoptModel(TableModel *model, const QString &displayName,
                                    const QString &path)
{
    if (!model)
        return;
    filePath = path;
    fileName = displayName.isEmpty() ? untitledName : displayName;
    fileParams = defaultFileParams();
    fileParams.extension = model->extension.isEmpty() ? csvExtension : model->extension;
    fileParams.delimiter = model->openDelimiter;
    fileParams.saveDelimiter = model->saveDelimiter;
    fileParams.encoding = model->encoding;
    fileParams.parsingStandard = model->parsingStandard;
    headerRows = model->numHeaderRows;
    fileEdit->setText(fileName);
    fileEdit->setToolTip(path.isEmpty() ? fileName : path);
    updateForm();
    // Comes after the fields above are set, because the refresh it starts uses fileName for the
    // title and headerRows for the frozen rows.
    setSourceModel(model);
}

// Has to run before sourceModel is given a new value, as that pointer names the sender to
// disconnect from.
void ColumnPickerWidget::disconnectSource()
{
    if (sourceModel)
        disconnect(sourceModel, &TableModel::loadFinishedSignal, this,
                   &ColumnPickerWidget::onExternalModelLoadFinished);
}

TableModel *ColumnPickerWidget::attachedModel() const
{
    return sourceModel;
}

// Attaches the table and rebuilds all that is shown from it; null empties the side. The header
// count is not taken from the model here: it is whatever setSourceFile, adoptModel or the spin box
// last set.
void ColumnPickerWidget::setSourceModel(TableModel *model)
{
    disconnectSource();
    sourceModel = model;
    if (!model) {
        clearSource();
        return;
    }
    // The unique connections keep a table that is handed over twice from calling the slots twice.
    connect(model, &TableModel::loadFinishedSignal, this,
            &ColumnPickerWidget::onExternalModelLoadFinished, Qt::UniqueConnection);
    // A table that goes away without the window's notice leaves the side empty.
    connect(model, &QObject::destroyed, this, &ColumnPickerWidget::clearSource,
            Qt::UniqueConnection);
    // The controls now show what the table was really read with. onParamsChanged compares them
    // with these same model values, so a change of the header count alone does not look like a
    // change of delimiter or encoding.
    updating = true;
    showFileParameters(model->openDelimiter, model->encoding, model->parsingStandard);
    updating = false;
    refreshColumnList();
    refreshPreview();
    Q_EMIT sourceChangedSignal();
}

void ColumnPickerWidget::clearSource()
{
    disconnectSource();
    if (sourceModel)
        disconnect(sourceModel, &QObject::destroyed, this, &ColumnPickerWidget::clearSource);
    filePath.clear();
    fileName.clear();
    fileParams = defaultFileParams();
    headerRows = 1;
    fileEdit->clear();
    fileEdit->setToolTip(QString());
    columnList->clearContents();
    columnList->setRowCount(0);
    // Reset before refreshPreview, which then takes its empty branch and does not read the
    // departing table.
    sourceModel = nullptr;
    refreshPreview();
    setParameterWidgetsEnabled(false);
    // Needed here because refreshPreview returns early without a source and so emits nothing
    // itself.
    Q_EMIT sourceChangedSignal();
}

// Returns the delimiter itself and not the text shown for it. The automatic choice has no
// delimiter of its own, so its text is passed on as the marker.
QString ColumnPickerWidget::chosenDelimiter() const
{
    const QString text = Utilities::normalizeDelimiterText(delimiterCombo->currentText());
    if (text == QLatin1String("(auto)"))
        return text;
    QString delimiter;
    Utilities::parseDelimiterText(text, delimiter);
    return delimiter;
}

EncodingType ColumnPickerWidget::chosenEncoding() const
{
    const QVariant value = encodingCombo->currentData();
    // The data is invalid when no entry is selected; the file's own encoding then stands in.
    return value.isValid() ? EncodingType(value.toInt()) : fileParams.encoding;
}

ParsingStandard ColumnPickerWidget::chosenParsingStandard() const
{
    const QVariant value = parsingStandardCombo->currentData();
    return value.isValid() ? ParsingStandard(value.toInt()) : fileParams.parsingStandard;
}

// Sorts a change by what it costs. Without a table it is just announced, so listeners can read
// currentFileParams again; a different delimiter, encoding or standard needs the file parsed anew;
// a header count needs only the list and the preview redrawn.
void ColumnPickerWidget::onParamsChanged()
{
    if (updating)
        return;
    if (!sourceModel) {
        Q_EMIT sourceChangedSignal();
        return;
    }
    if (!filePath.isEmpty()) {
        const QString delimiter = chosenDelimiter();
        const EncodingType encoding = chosenEncoding();
        const ParsingStandard standard = chosenParsingStandard();
        if (delimiter != sourceModel->openDelimiter || encoding != sourceModel->encoding
            || standard != sourceModel->parsingStandard) {
            // Nothing is refreshed on this path, because the model still holds cells read with the
            // old parameters. The new contents show up through onExternalModelLoadFinished or
            // setSourceModel.
            Q_EMIT requestFileReloadSignal(filePath, delimiter, encoding, standard);
            return;
        }
    }
    headerRows = headerRowsSpin->value();
    refreshColumnList();
    refreshPreview();
    Q_EMIT sourceChangedSignal();
}

// Lays the chosen values over fileParams, so the extension and line ending stay those of the
// source. The save delimiter follows the chosen one, including the automatic marker.
ExtensionData ColumnPickerWidget::currentFileParams() const
{
    ExtensionData params = fileParams;
    params.delimiter = params.saveDelimiter = chosenDelimiter();
    params.encoding = chosenEncoding();
    params.parsingStandard = chosenParsingStandard();
    return params;
}

// Rebuilds the list without keeping the chosen column, since a finished load may have brought
// other columns. refresh is the variant that restores the choice.
void ColumnPickerWidget::onExternalModelLoadFinished()
{
    if (!sourceModel)
        return;
    refreshColumnList();
    refreshPreview();
    Q_EMIT sourceChangedSignal();
}

// List row i stands for table column i. selectedColumn, highlightColumn and the preview clicks
// rely on this, so the list must not be sorted or filtered. Emptying it also drops the selection.
void ColumnPickerWidget::refreshColumnList()
{
    columnList->clearContents();
    columnList->setRowCount(0);
    if (!sourceModel)
        return;
    QStringList names = sourceModel->getAllColumnNames();
    if (names.isEmpty()) {
        // A table without column names gets one numbered or lettered entry per label, so its
        // columns can still be chosen.
        for (const QString &label : sourceModel->getColumnLabels())
            names.append(tr("Column %1").arg(label));
    }
    columnList->setRowCount(int(names.size()));
    for (int row = 0; row < names.size(); ++row)
        columnList->setItem(row, 0, new QTableWidgetItem(names.at(row)));
}

void ColumnPickerWidget::refreshPreview()
{
    previewView->clearHighlights();
    // The model refuses edits in preview mode.
    previewModel->setPreviewMode(false);
    previewModel->clear();
    if (!sourceModel) {
        previewModel->setPreviewMode(true);
        previewView->setModel(previewModel);
        previewGroup->setTitle(tr("Preview"));
        return;
    }
    const TableModel *source = sourceModel;
    const int rows = source->getVisibleRowCount();
    const int cols = source->getVisibleColCount();
    // With 2 header rows and 1000 rows in the table the limit is 502, so 502 rows are copied and
    // the title says so. With 300 rows all are copied and the title has no such note.
    const int limit = headerRows + previewDataRows;
    const int count = std::min(limit, rows);
    if (count > 0 && cols > 0) {
        previewModel->insertRows(0, count);
        previewModel->insertColumns(0, cols);
        // The source's display text is stored as the preview's own value, so the preview looks
        // like the source but shares no data with it. Later changes to the source appear only
        // after another refresh.
        for (int i = 0; i < count; ++i) {
            for (int j = 0; j < cols; ++j)
                previewModel->setData(previewModel->index(i, j),
                                      source->data(source->index(i, j), Qt::DisplayRole),
                                      Qt::EditRole);
        }
    }
    previewModel->setPreviewMode(true);
    previewView->setModel(previewModel);
    previewModel->setNumHeaderRows(headerRows);
    previewView->setNumberOfHeaderRows(headerRows, true);
    // With no header rows, freezing and highlighting are switched off, which also undoes what a
    // former source had set.
    previewView->setFreezeHeaderRows(headerRows > 0, true);
    previewView->setHighlightHeaderRows(headerRows > 0, true);
    QString title = tr("Preview - %1").arg(fileName);
    // The number passed to tr only selects the plural form. The counts are filled in before the
    // texts are joined, so a "%1" within a file name is left alone.
    if (limit < rows)
        title += tr(" (showing %1 of %2 rows)", nullptr, Utilities::pluralCount(rows))
                     .arg(Utilities::formatInteger(count, settings.numberFormat()),
                          Utilities::formatInteger(rows, settings.numberFormat()));
    previewGroup->setTitle(title);
    // Clearing the highlights above removed the column's mark; this puts it back for the current
    // selection and also emits sourceChangedSignal.
    onColumnSelectionChanged();
}

void ColumnPickerWidget::highlightColumn(int column)
{
    if (column >= 0)
        previewView->setHighlightRanges(RangeVector { Range(column, RangeType::Column, 1) });
    else
        previewView->clearHighlights();
}

void ColumnPickerWidget::onColumnSelectionChanged()
{
    highlightColumn(selectedColumn());
    Q_EMIT sourceChangedSignal();
}

int ColumnPickerWidget::selectedColumn() const
{
    if (!columnList)
        return -1;
    const QList<QTableWidgetItem *> selected = columnList->selectedItems();
    return selected.isEmpty() ? -1 : selected.first()->row();
}

// Rebuilds the list and the preview from the attached table and chooses the same column again.
void ColumnPickerWidget::refresh()
{
    if (!sourceModel)
        return;
    // Read first, because refreshColumnList drops the selection.
    const int column = selectedColumn();
    refreshColumnList();
    refreshPreview();
    // The table may have become narrower: column 4 is not chosen again when just 4 entries, 0 to
    // 3, are left.
    if (column >= 0 && column < columnList->rowCount()) {
        // With the list's signals blocked, choosing the row again does not run
        // onColumnSelectionChanged, so the highlight is set by hand.
        const QSignalBlocker blocker(columnList);
        columnList->selectRow(column);
        highlightColumn(column);
    }
}

bool ColumnPickerWidget::eventFilter(QObject *watched, QEvent *event)
{
    const bool keyEvent
        = event->type() == QEvent::KeyPress || event->type() == QEvent::ShortcutOverride;
    // The flag keeps this branch open for the key press that follows an accepted shortcut
    // override, even once launcher is no longer set. The override sets the flag; the press then
    // clears it and is consumed. dismissLauncher runs for both events, so it has to cope with
    // there being no launcher.
    if ((launcher || swallowEscapePress) && keyEvent) {
        const auto *key = static_cast<QKeyEvent *>(event);
        if (key->key() == Qt::Key_Escape && key->modifiers() == Qt::NoModifier) {
            const bool press = event->type() == QEvent::KeyPress;
            dismissLauncher();
            // An accepted shortcut override sends the key press on to the focused widget;
            // the filter stays until that press, so the Escape ends with the launcher.
            swallowEscapePress = !press;
            if (swallowEscapePress)
                qApp->installEventFilter(this);
            event->accept();
            return true;
        }
    }
    if (event->type() == QEvent::MouseButtonPress && previewView
        && (watched == previewView->viewport() || watched == previewView->horizontalHeader())) {
        // The position is relative to the watched widget, so the viewport and the header each need
        // their own lookup. A press beyond the last column gives -1 and selects nothing.
        const int x = static_cast<QMouseEvent *>(event)->position().toPoint().x();
        const int column = watched == previewView->viewport()
            ? previewView->columnAt(x)
            : previewView->horizontalHeader()->logicalIndexAt(x);
        // The choice goes through the list, whose selection signal then moves the highlight and
        // notifies listeners, just as a click in the list does.
        if (column >= 0 && column < columnList->rowCount())
            columnList->selectRow(column);
        // The preview never selects cells itself.
        return true;
    }
    return QWidget::eventFilter(watched, event);
}
