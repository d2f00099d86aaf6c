/*
 * Moves read parameters between the controls and the selected entry of sources, and previews that
 * entry. An edit in a control is written to the entry; if a value changed, the caches are dropped,
 * the config updated and the key column list rebuilt, after which the source preview is refreshed.
 * A selection change works the other way: the outgoing entry is stored first, then the incoming
 * one is loaded into the controls with their signals blocked. selectedSourceIndex links both
 * directions, and -1 stands for no selection.
 */
#include "fileops/mergefileswindow.h"

#include "core/utilities_fileparams.h"
#include "core/utilities_fills.h"
#include "fileops/clicktodeselecttablewidget.h"
#include "fileops/mergesourcetablewidget.h"
#include "table/model/tablemodel.h"
#include "table/view/tabledelegate.h"
#include "table/view/tableview.h"
#include "ui/textfit.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDateTime>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// The source files are read whole-row into memory; a preview needs no more than its first
// rows beyond the header.
constexpr int previewRowBudget = 500;

// Directories are refused along with missing and empty paths, so what passes can be handed on to a
// file load.
bool isReadableFile(const QString &path)
{
    const QFileInfo info(path);
    return !path.isEmpty() && info.exists() && info.isFile();
}

} // namespace

// The controls are filled before their signals are connected, so setting the initial contents
// cannot reach the change handlers. They start disabled and are enabled by showSourceParams once a
// source is selected.
QGroupBox *MergeFilesWindow::buildParamsGroup()
{
    auto *group = new QGroupBox(tr("Current File Parameters"));
    auto *grid = new QGridLayout(group);

    extensionLabel = new QLabel;
    extensionLabel->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    extensionLabel->setMargin(2);
    extensionLabel->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);

    delimiterBox = new QComboBox;
    delimiterBox->setEditable(true);
    delimiterBox->addItems(Utilities::delimiterOptionKeys(true));
    encodingBox = new QComboBox;
    encodingBox->addItems(Utilities::translatedEncodingNames(false));
    standardBox = new QComboBox;
    standardBox->addItems(Utilities::parsingStandardNames());
    headerRowsBox = new QSpinBox;
    headerRowsBox->setRange(0, 100);
    headerRowsBox->setValue(1);

    const int fitted = fitComboBoxWidthsToText({ delimiterBox, encodingBox, standardBox });
    // The label and the spin box take the larger of the fitted width and the delimiter box's own
    // hint, so they line up with the combo boxes in the same column.
    const int w = std::max(delimiterBox->sizeHint().width(), fitted);
    extensionLabel->setMinimumWidth(w);
    extensionLabel->setMinimumHeight(delimiterBox->sizeHint().height());
    headerRowsBox->setFixedWidth(w);

    const QStringList labels = { tr("Extension:"), tr("Delimiter:"), tr("Encoding:"),
                                 tr("Parsing Standard:"), tr("Header Rows:") };
    // The order must match labels, because one row index reads both lists. Row 4 is the spin box,
    // which is aligned left since its width is fixed; the others may fill their cell. Inserting a
    // control means adjusting that 4 and the stretch row below.
    const QList<QWidget *> controls
        = { extensionLabel, delimiterBox, encodingBox, standardBox, headerRowsBox };
    for (int row = 0; row < labels.size(); ++row) {
        grid->addWidget(new QLabel(labels.at(row)), row, 0);
        grid->addWidget(controls.at(row), row, 1,
                        row == 4 ? Qt::AlignLeft : Qt::Alignment());
    }
    grid->setColumnStretch(1, 1);
    // Row 5 lies just below the five rows of controls and takes the spare height, which keeps the
    // controls together at the top.
    grid->setRowStretch(5, 1);
    if (isEnglishUiLanguage())
        group->setMaximumWidth(260);
    else
        group->setMinimumWidth(std::max(group->sizeHint().width(), 260));

    // The box is editable, so this fires while the user types and not only when an item is chosen.
    // Handlers must cope with half-typed delimiters.
    connect(delimiterBox, &QComboBox::currentTextChanged, this,
            &MergeFilesWindow::onSourceParamsChanged);
    connect(encodingBox, &QComboBox::currentTextChanged, this,
            &MergeFilesWindow::onSourceParamsChanged);
    connect(standardBox, &QComboBox::currentTextChanged, this,
            &MergeFilesWindow::onSourceParamsChanged);
    connect(headerRowsBox, &QSpinBox::valueChanged, this, &MergeFilesWindow::onHeaderRowsChanged);
    setSourceParamsEnabled(false);
    return group;
}

QGroupBox *MergeFilesWindow::buildSourcePreviewGroup()
{
    sourcePreviewGroup = new QGroupBox(tr("Current File Preview"));
    auto *layout = new QVBoxLayout(sourcePreviewGroup);
    sourcePreviewModel = new TableModel(true, this);
    sourcePreviewModel->setObjectName(QStringLiteral("sourcePreviewModel"));
    sourcePreviewView = new TableView;
    sourcePreviewView->setObjectName(QStringLiteral("sourcePreviewView"));
    sourcePreviewDelegate = new TableDelegate(sourcePreviewView);
    sourcePreviewView->setModel(sourcePreviewModel);
    sourcePreviewView->setItemDelegate(sourcePreviewDelegate);
    sourcePreviewView->setPreviewMode(true);
    sourcePreviewView->propagateSettings(settings);
    // One header row matches the initial value of headerRowsBox; the real count is set when a
    // source is shown.
    configurePreviewView(sourcePreviewView, sourcePreviewModel, 1);
    layout->addWidget(sourcePreviewView);
    connect(sourcePreviewView, &QAbstractItemView::clicked, this,
            &MergeFilesWindow::onSourcePreviewClicked);
    connect(sourcePreviewView, &QAbstractItemView::doubleClicked, this,
            &MergeFilesWindow::onSourcePreviewDoubleClicked);
    QHeaderView *header = sourcePreviewView->horizontalHeader();
    // A click on a preview header selects the key row that belongs to the column, and a double
    // click toggles it. A negative row means there is nothing to act on.
    connect(header, &QHeaderView::sectionClicked, this, [this](int column) {
        const int row = keyRowForPreviewColumn(column);
        if (row >= 0)
            keyColumnList->selectRow(row);
    });
    connect(header, &QHeaderView::sectionDoubleClicked, this, [this](int column) {
        const int row = keyRowForPreviewColumn(column);
        if (row >= 0)
            toggleKeyRow(row);
    });
    return sourcePreviewGroup;
}

void MergeFilesWindow::setSourceParamsEnabled(bool enabled)
{
    for (QWidget *control : std::initializer_list<QWidget *>{
             extensionLabel, delimiterBox, encodingBox, standardBox, headerRowsBox }) {
        if (control)
            control->setEnabled(enabled);
    }
}

// Describes what a load of this source depends on: the file, its size and modification time, the
// read parameters, the header rows and the row budget. A file rewritten on disk normally changes
// size or time, so caches compared by signature miss and read it again. The budget keeps the short
// header read (1) apart from the preview read (500). An empty path gives an empty signature.
QString MergeFilesWindow::sourceSignature(const MergeSource &source, int rowBudget)
{
    if (source.path.isEmpty())
        return QString();
    const QFileInfo info(source.path);
    const bool exists = info.exists();
    // The canonical path resolves symbolic links, so two routes to one file share a signature. It
    // is empty for a missing file, hence the fallback to the absolute path.
    QString path = exists ? info.canonicalFilePath() : QString();
    if (path.isEmpty())
        path = info.absoluteFilePath();
    const qint64 size = exists ? info.size() : -1;
    const qint64 time = exists ? info.lastModified().toMSecsSinceEpoch() : -1;
    // Passing the strings in one arg call fills the placeholders in a single pass. With chained
    // calls, a path containing text such as %2 would itself be taken for a placeholder.
    return QStringLiteral("%1|%2|%3|%4|%5|%6|%7|%8")
        .arg(path, QString::number(size), QString::number(time), source.fileParams.delimiter,
             QString::number(int(source.fileParams.encoding)),
             QString::number(int(source.fileParams.parsingStandard)),
             QString::number(source.headerRows), QString::number(rowBudget));
}

QString MergeFilesWindow::effectiveDelimiter(const MergeSource &source)
{
    return mergeReadDelimiter(source.fileParams.delimiter, source.path);
}

// Reads the names through a temporary model and keeps them in headerCache under the signature. An
// unreadable file gives an empty list that is not cached, so the names are found once the file
// becomes readable.
QStringList MergeFilesWindow::sourceColumnNames(const MergeSource &source)
{
    if (!isReadableFile(source.path))
        return {};
    const QString signature = sourceSignature(source, 1);
    const auto cached = headerCache.constFind(signature);
    if (cached != headerCache.constEnd())
        return *cached;
    TableModel model(true);
    model.setPreviewMode(true);
    model.setNumHeaderRows(source.headerRows);
    const QString delimiter = effectiveDelimiter(source);
    // The header rows plus one data row are enough: a source with one header row loads two rows,
    // and a source with none still loads one.
    model.loadFile(source.path, false, EDIT, delimiter, delimiter, source.fileParams.encoding,
                   source.fileParams.parsingStandard, std::max(source.headerRows + 1, 1));
    model.setNumHeaderRows(source.headerRows);
    const QStringList names = model.getAllColumnNames();
    headerCache.insert(signature, names);
    return names;
}

// Must be called after a change to the list of sources or to their parameters. An empty
// previewSignature never equals the signature of a readable file, so the next refreshSourcePreview
// loads again. keyListStale lets the next selection of a source rebuild the key column list.
void MergeFilesWindow::invalidateSourceCaches()
{
    headerCache.clear();
    previewSignature.clear();
    previewTruncated = false;
    keyListStale = true;
}

void MergeFilesWindow::showSourceParams(int index)
{
    // Without the blockers, setting the first control would store it together with the previous
    // source's values still in the other controls. loadingSourceParams guards the same window
    // inside applyParamsToSelectedSource.
    const QSignalBlocker blockDelimiter(delimiterBox);
    const QSignalBlocker blockEncoding(encodingBox);
    const QSignalBlocker blockStandard(standardBox);
    const QSignalBlocker blockHeaderRows(headerRowsBox);
    loadingSourceParams = true;
    // An index outside the list puts the controls in a neutral state: disabled, no choice in the
    // boxes and one header row.
    if (index < 0 || index >= sources.size()) {
        setSourceParamsEnabled(false);
        extensionLabel->clear();
        delimiterBox->setCurrentIndex(-1);
        encodingBox->setCurrentIndex(-1);
        standardBox->setCurrentIndex(-1);
        headerRowsBox->setValue(1);
    } else {
        const MergeSource &source = sources.at(index);
        setSourceParamsEnabled(true);
        const QString extension = Utilities::normalizeExtension(source.fileParams.extension);
        // Only the displayed text is translated; fileParams.extension is left as it is.
        extensionLabel->setText(extension == QLatin1String("(none)")
                                    ? QCoreApplication::translate("FileExtension", "(none)")
                                    : extension);
        delimiterBox->setCurrentText(
            source.fileParams.delimiter == mergeNoDelimiter
                ? mergeNoDelimiter
                : Utilities::normalizeDelimiterText(source.fileParams.delimiter));
        encodingBox->setCurrentIndex(
            encodingBox->findText(Utilities::encodingTypeToString(source.fileParams.encoding, true)));
        standardBox->setCurrentIndex(standardBox->findText(
            Utilities::parsingStandardToString(source.fileParams.parsingStandard, true)));
        headerRowsBox->setValue(source.headerRows);
    }
    loadingSourceParams = false;
    // The spin box was blocked above, so onHeaderRowsChanged did not run and the previews have to
    // be given the count here.
    applyHeaderRowsToPreviews();
}

// Writes the controls into the entry at selectedSourceIndex, so it must run before that index or
// the order of sources changes. It does nothing while the controls are being loaded or when no
// valid source is selected, which lets callers use it without checking first.
void MergeFilesWindow::applyParamsToSelectedSource()
{
    if (loadingSourceParams || selectedSourceIndex < 0 || selectedSourceIndex >= sources.size()
        || !delimiterBox)
        return;
    MergeSource &source = sources[selectedSourceIndex];
    const ExtensionData before = source.fileParams;
    const int headerRowsBefore = source.headerRows;

    const QString canonical = Utilities::normalizeDelimiterText(delimiterBox->currentText());
    QString delimiter;
    // The two named choices are matched before anything is parsed: (auto) is stored as that word
    // and (none) as mergeNoDelimiter, and effectiveDelimiter later passes either to
    // mergeReadDelimiter. Other text goes through the delimiter parser.
    if (canonical == QLatin1String("(auto)"))
        delimiter = canonical;
    else if (canonical == QLatin1String("(none)"))
        delimiter = mergeNoDelimiter;
    else
        Utilities::parseDelimiterText(canonical, delimiter);
    source.fileParams.delimiter = delimiter;
    source.fileParams.saveDelimiter = delimiter;
    // An index of -1 means the box shows no choice, for instance because findText did not find the
    // stored value; the source then keeps what it had.
    if (encodingBox->currentIndex() >= 0)
        source.fileParams.encoding = Utilities::stringToEncodingType(encodingBox->currentText());
    if (standardBox->currentIndex() >= 0)
        source.fileParams.parsingStandard
            = Utilities::stringToParsingStandard(standardBox->currentText());
    source.headerRows = headerRowsBox->value();

    // Edits that end in the same stored values stop here, which spares the caches and the rebuild
    // of the key column list.
    if (before.delimiter != source.fileParams.delimiter
        || before.saveDelimiter != source.fileParams.saveDelimiter
        || before.encoding != source.fileParams.encoding
        || before.parsingStandard != source.fileParams.parsingStandard
        || headerRowsBefore != source.headerRows) {
        invalidateSourceCaches();
        updateConfigSources();
        rebuildKeyColumnList();
    }
}

// The hold gathers output refreshes requested along the way into at most one, which runs when held
// goes out of scope, after the source preview has been brought up to date.
void MergeFilesWindow::onSourceParamsChanged()
{
    if (loadingSourceParams)
        return;
    const HeldPreviewRefresh held(this);
    applyParamsToSelectedSource();
    refreshSourcePreview();
}

void MergeFilesWindow::onHeaderRowsChanged(int)
{
    // The source has to take the new count before refreshSourcePreview, which reads it from the
    // source and not from the spin box. The count is part of the signature, so a new value also
    // reloads the file.
    const HeldPreviewRefresh held(this);
    applyParamsToSelectedSource();
    applyHeaderRowsToPreviews();
    refreshSourcePreview();
}

void MergeFilesWindow::applyHeaderRowsToPreviews()
{
    const int h = headerRowsBox ? headerRowsBox->value() : 1;
    if (sourcePreviewView) {
        sourcePreviewView->setNumberOfHeaderRows(h, false);
        sourcePreviewView->setFreezeHeaderRows(h > 0, false);
        sourcePreviewView->setHighlightHeaderRows(h > 0, false);
    }
    if (sourcePreviewModel)
        sourcePreviewModel->setNumHeaderRows(h);
    // The output preview has one header row whatever the spin box says, the same count that
    // refreshOutputPreview gives its model.
    if (outputPreviewView) {
        outputPreviewView->setNumberOfHeaderRows(1, false);
        outputPreviewView->setFreezeHeaderRows(true, false);
        outputPreviewView->setHighlightHeaderRows(true, false);
    }
}

// Shows the selected source and reads the file only if its signature differs from the one last
// loaded. With no valid selection or an unreadable file the preview is cleared instead.
void MergeFilesWindow::refreshSourcePreview()
{
    if (!sourcePreviewView || !sourcePreviewModel)
        return;
    if (selectedSourceIndex < 0 || selectedSourceIndex >= sources.size()
        || !isReadableFile(sources.at(selectedSourceIndex).path)) {
        clearSourcePreview();
        return;
    }
    const MergeSource &source = sources.at(selectedSourceIndex);
    const int h = source.headerRows;
    sourcePreviewModel->setNumHeaderRows(h);
    sourcePreviewView->setNumberOfHeaderRows(h, false);
    sourcePreviewView->setFreezeHeaderRows(h > 0, false);
    sourcePreviewView->setHighlightHeaderRows(h > 0, false);
    const QString signature = sourceSignature(source, previewRowBudget);
    // An equal signature means the model still holds the right rows, so only the view is set up
    // again and previewTruncated keeps its value from the load.
    if (signature == previewSignature) {
        configurePreviewView(sourcePreviewView, sourcePreviewModel, h);
    } else {
        const QString delimiter = effectiveDelimiter(source);
        sourcePreviewModel->loadFile(source.path, false, EDIT, delimiter, delimiter,
                                     source.fileParams.encoding,
                                     source.fileParams.parsingStandard, h + previewRowBudget);
        configurePreviewView(sourcePreviewView, sourcePreviewModel, h);
        previewSignature = signature;
        // Reaching the row limit counts as truncated. With one header row the limit is 501: 501
        // visible rows set the flag, 500 do not.
        previewTruncated = sourcePreviewModel->getVisibleRowCount() >= h + previewRowBudget;
    }
    QString title = tr("Current File Preview - %1").arg(QFileInfo(source.path).fileName());
    if (previewTruncated)
        title += tr(" (truncated)");
    sourcePreviewGroup->setTitle(title);
    highlightSelectedKeyInPreview();
}

// The signature is emptied together with the model; if it were kept, selecting the same file again
// would skip the load and show an empty table.
void MergeFilesWindow::clearSourcePreview()
{
    if (!sourcePreviewModel || !sourcePreviewView)
        return;
    sourcePreviewModel->clear();
    sourcePreviewView->clearHighlights();
    sourcePreviewGroup->setTitle(tr("Current File Preview"));
    previewSignature.clear();
    previewTruncated = false;
}

// Shared by the source and output previews. Call it again after the model has been filled, because
// the column widths are measured from the rows present at that moment.
void MergeFilesWindow::configurePreviewView(TableView *view, TableModel *model, int headerRows)
{
    if (!view || !model)
        return;
    model->setPreviewMode(true);
    view->setMinNumRows(0);
    view->setMinNumCols(0);
    view->setNumBufferRows(0);
    view->setNumBufferCols(0);
    view->setNumberOfHeaderRows(headerRows, false);
    view->setFreezeHeaderRows(headerRows > 0, false);
    view->setHighlightHeaderRows(headerRows > 0, false);
    model->setNumHeaderRows(headerRows);
    view->setAutoFitRowHeight(false, false);
    view->setAutoFitColumnWidth(false, false);
    // Widths are taken from a sample of at most 50 rows to keep this quick: 500 rows give 50, 12
    // give 12, and an empty model still passes 1.
    int rows = std::min(model->getVisibleRowCount(), 50);
    if (rows < 2)
        rows = 1;
    const int columns = model->getVisibleColCount();
    for (int column = 0; column < columns; ++column)
        view->resizeColumnToContents(column, rows);
}

// Runs on the table's signal and is also called directly by rebuildSourceRows, so it has to give
// the same outcome when repeated for an unchanged row.
void MergeFilesWindow::onSourcesSelectionChanged()
{
    if (!sourceTable)
        return;
    const QModelIndexList rows = sourceTable->selectionModel()->selectedRows();
    const int selected = rows.isEmpty() ? -1 : rows.constFirst().row();
    const int s = selectedSourceIndex;
    // Edits are stored only when the selection leaves the old row, and before selectedSourceIndex
    // changes, since that index decides which entry is written. For an unchanged row the controls
    // are reloaded from sources instead.
    if (s >= 0 && (selected < 0 || selected != s))
        applyParamsToSelectedSource();
    if (selected >= 0) {
        selectedSourceIndex = selected;
        showSourceParams(selected);
        if (keyListStale)
            rebuildKeyColumnList();
        highlightColumnsOfSource(selected);
        if (keyColumnList)
            keyColumnList->viewport()->update();
        refreshSourcePreview();
        return;
    }
    selectedSourceIndex = -1;
    setSourceParamsEnabled(false);
    if (headerRowsBox) {
        // Blocked so that this reset does not run onHeaderRowsChanged as if the user had changed
        // the count.
        const QSignalBlocker blocker(headerRowsBox);
        headerRowsBox->setValue(1);
    }
    // The key column list outlives a mere loss of selection and is cleared only once no sources
    // are left.
    if (sources.isEmpty()) {
        clearKeyColumnList();
        clearRelatedSources();
    }
    clearSourcePreview();
    clearKeyColumnHighlights();
    sourceTable->setCurrentIndex(QModelIndex());
}
