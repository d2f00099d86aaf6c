/*
 * Builds the window that lists the given tables as future sheets, previews the selected one and
 * gathers the options and target path. The constructor stores the tables first, because the tab
 * list and the default path and name are all derived from them, and starts the worker thread last.
 * Selecting, removing or moving a row leads to updatePreview, which copies a capped block of the
 * table into a model of the preview's own. Changes to tabs, path or name lead to
 * updateExportButton. The destructor raises the cancel flag if a run is active, lets the worker's
 * queue drain and joins the thread before the worker is deleted.
 */
#include "io/excelexportwindow.h"

#include "core/filedialoghelper.h"
#include "core/threadhandoff.h"
#include "core/utilities_colors.h"
#include "io/excelexportworker.h"
#include "panes/tabs/filetabslist.h"
#include "table/model/tablemodel.h"
#include "table/view/tabledelegate.h"
#include "table/view/tableview.h"
#include "ui/segmentedcontrol.h"
#include "ui/textfit.h"
#include "ui/togglebutton.h"

#include <QButtonGroup>
#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMutex>
#include <QPushButton>
#include <QRegularExpression>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// Together these cap a preview at 500 x 200 = 100,000 copied cells. The copy runs on the window's
// thread at each change of selection, so raising them makes switching between files slower.
constexpr int PreviewRowLimit = 500;
constexpr int PreviewColLimit = 200;

} // namespace

ExcelExportWindow::ExcelExportWindow(const Settings &settings, const QString &startFolder,
                                     const std::vector<TableView *> &tables, QWidget *parent)
    : QWidget(parent, Qt::Window)
    , settings(settings)
    , folder(startFolder)
{
    // Held as QPointers, so a table destroyed while the window is open turns into null here
    // instead of a dangling pointer.
    for (TableView *table : tables)
        exportTables.emplace_back(table);
    setupUi();
    setupWorker();
}

ExcelExportWindow::~ExcelExportWindow()
{
    // running is true only while runExport waits in its loop, so this covers a window destroyed in
    // the middle of an export. The worker shares the flag, hence the lock around the write.
    if (running && cancelMutex && cancelFlag) {
        QMutexLocker locker(cancelMutex.get());
        *cancelFlag = true;
    }
    closeProgressDialog();
    // The quit goes behind a queued request, so a job asked for is run to its (cancelled)
    // end rather than dropped with the thread's pending events.
    if (worker)
        ThreadHandoff::post(worker, [this] { workerThread.quit(); });
    // A QThread must not be destroyed while it still runs, and workerThread is a member, so it has
    // to have ended before this body returns.
    workerThread.wait();
    ThreadHandoff::receive();
    // Deleted here rather than on its own thread as that ends, so its end is ordered before
    // the window's.
    delete worker;
    worker = nullptr;
}

// Keeps a null entry for each table that has been destroyed, so count and positions still match
// the list given to the constructor. Callers must check every pointer; liveTables() leaves the
// nulls out.
std::vector<TableView *> ExcelExportWindow::tables() const
{
    std::vector<TableView *> list;
    for (const QPointer<TableView> &table : exportTables)
        list.push_back(table);
    return list;
}

std::vector<TableView *> ExcelExportWindow::liveTables() const
{
    std::vector<TableView *> list;
    for (const QPointer<TableView> &table : exportTables) {
        if (table)
            list.push_back(table);
    }
    return list;
}

void ExcelExportWindow::setSettings(const Settings &newSettings)
{
    settings = newSettings;
    if (!preview)
        return;
    preview->propagateSettings(settings);
    // The settings carry the editor's minimum and buffer sizes; the preview shows the data only.
    configurePreview(previewTable->headerRowBound());
}

// Setter of a Qt property, so a style sheet can drive it too. The delete buttons get a name
// computed from the colour, not the colour itself.
void ExcelExportWindow::setTextColor(const QColor &color)
{
    m_textColor = color;
    if (fileTabs)
        fileTabs->setDeleteButtonColor(Utilities::blackOrWhiteName(color));
}

void ExcelExportWindow::setupUi()
{
    setWindowTitle(tr("Excel Export - %1").arg(QStringLiteral("Zelbrix")));
    // An accepted close() deletes the window, so it has to be created on the heap, and close()
    // stands as the last step in the handlers that call it.
    setAttribute(Qt::WA_DeleteOnClose);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(12, 12, 12, 12);
    layout->setSpacing(8);
    layout->addWidget(createFilesGroup());
    layout->addWidget(createPreviewGroup(), 1);
    layout->addWidget(createOptionsGroup());

    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    auto *cancel = new QPushButton(tr("Cancel"), this);
    exportPush = new QPushButton(tr("Export"), this);
    for (QPushButton *button : { cancel, exportPush }) {
        button->setFlat(true);
        button->setMinimumSize(100, 30);
        buttons->addWidget(button);
    }
    connect(cancel, &QPushButton::clicked, this, &ExcelExportWindow::onCancelClicked);
    connect(exportPush, &QPushButton::clicked, this, &ExcelExportWindow::onExportClicked);
    layout->addLayout(buttons);

    // The list is filled before its signals are connected, so filling it does not run the handlers
    // row by row. The two update calls at the end bring the button and the preview in step once.
    buildInitialFileTabs();
    connect(fileTabs, &QTableWidget::itemSelectionChanged, this,
            &ExcelExportWindow::onSelectedFileChanged);
    connect(fileTabs, &FileTabsList::rowRemoved, this, &ExcelExportWindow::onFileTabsChanged);
    connect(fileTabs, &FileTabsList::rowsReordered, this, &ExcelExportWindow::onFileTabsChanged);
    connect(fileTabs, &QTableWidget::itemChanged, this, &ExcelExportWindow::updateExportButton);
    updateExportButton();
    updatePreview();
}

QGroupBox *ExcelExportWindow::createFilesGroup()
{
    auto *group = new QGroupBox(tr("Files and Tabs"), this);
    group->setMinimumHeight(150);
    auto *layout = new QVBoxLayout(group);
    layout->setContentsMargins(8, 8, 8, 8);
    layout->setSpacing(6);
    fileTabs = new FileTabsList(group);
    fileTabs->setProperty("compactTable", true);
    layout->addWidget(fileTabs);
    return group;
}

// The preview gets a model separate from the exported tables, so clearing and refilling it leaves
// them untouched. The model must be set before configurePreview, which works on both view and
// model.
QGroupBox *ExcelExportWindow::createPreviewGroup()
{
    previewBox = new QGroupBox(tr("Current CSV File Preview"), this);
    previewBox->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
    auto *layout = new QVBoxLayout(previewBox);
    preview = new TableView(previewBox);
    // A child of its view, so it outlives every use the view makes of it.
    previewTable = new TableModel(true, preview);
    preview->setModel(previewTable);
    preview->setItemDelegate(new TableDelegate(preview));
    preview->setPreviewMode(true);
    preview->propagateSettings(settings);
    configurePreview(0);
    layout->addWidget(preview);
    return previewBox;
}

QGroupBox *ExcelExportWindow::createOptionsGroup()
{
    auto *group = new QGroupBox(tr("Excel File Options"), this);
    auto *grid = new QGridLayout(group);
    grid->setColumnStretch(1, 1);

    detectDatesSwitch = new ToggleButton(tr("Automatically detect dates"), group);
    detectDatesSwitch->switchButton->setCheckedWithoutAnimation(true);
    grid->addWidget(detectDatesSwitch, 0, 0, 1, 3);

    const QLocale locale;
    const QString tip = tr("Controls how files with more than %1 rows or %2 columns are exported.")
                            .arg(locale.toString(ExcelExport::MaxSheetRows),
                                 locale.toString(ExcelExport::MaxSheetCols));
    auto *handlingLabel = new QLabel(tr("Large File Handling:"), group);
    QPushButton *truncate = createSegmentedControlButton(tr("Truncate"));
    QPushButton *separate = createSegmentedControlButton(tr("Separate Tabs"));
    QWidget *segments = createSegmentedControl({ truncate, separate }, group);
    largeFileButtons = new QButtonGroup(this);
    largeFileButtons->setExclusive(true);
    // These ids carry meaning: isTruncateSelected() tests for 0, and onExportClicked turns the
    // answer into largeFileHandling 0 or 1.
    largeFileButtons->addButton(truncate, 0);
    largeFileButtons->addButton(separate, 1);
    separate->setChecked(true);
    // The casts give the braced list a single element type. With QLabel, QPushButton and QWidget
    // pointers mixed, the loop could not deduce one.
    for (QWidget *widget :
         { static_cast<QWidget *>(handlingLabel), static_cast<QWidget *>(truncate),
           static_cast<QWidget *>(separate), segments })
        widget->setToolTip(tip);
    grid->addWidget(handlingLabel, 1, 0);
    grid->addWidget(segments, 1, 1, 1, 2, Qt::AlignLeft);

    grid->addWidget(new QLabel(tr("Save File Path:"), group), 2, 0);
    savePath = new QLineEdit(defaultSavePath(), group);
    grid->addWidget(savePath, 2, 1);
    auto *browse = new QPushButton(tr("Browse"), group);
    browse->setFlat(true);
    browse->setFixedSize(80, 25);
    fitButtonWidthToText(browse);
    grid->addWidget(browse, 2, 2);

    grid->addWidget(new QLabel(tr("Save File Name:"), group), 3, 0);
    fileName = new QLineEdit(defaultFileName(), group);
    grid->addWidget(fileName, 3, 1);
    auto *suffix = new QLabel(QStringLiteral(".xlsx"), group);
    suffix->setMinimumWidth(48);
    suffix->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    grid->addWidget(suffix, 3, 2);

    connect(browse, &QPushButton::clicked, this, &ExcelExportWindow::onBrowseSavePathClicked);
    connect(savePath, &QLineEdit::textChanged, this, &ExcelExportWindow::updateExportButton);
    connect(fileName, &QLineEdit::textChanged, this, &ExcelExportWindow::updateExportButton);
    return group;
}

// checkedId() is -1 when no button is checked, so that case counts as separate tabs.
bool ExcelExportWindow::isTruncateSelected() const
{
    return largeFileButtons && largeFileButtons->checkedId() == 0;
}

// The text shown to the user, with the extension kept: a table at /data/sales.q1.csv is labelled
// "sales.q1.csv", while tableBaseName makes "sales.q1" of it. A null view gives an empty string,
// and a blank model name gives "untitled".
QString ExcelExportWindow::fileLabelForView(const TableView *view)
{
    if (!view)
        return QString();
    if (view->hasFilePath())
        return QFileInfo(view->tableModel()->filePath()).fileName();
    const QString name = view->tableModel() ? view->tableModel()->getFileName() : QString();
    return name.trimmed().isEmpty() ? QStringLiteral("untitled") : name;
}

namespace {

// The name a table proposes: its file's complete base name, else the model's file name.
QString tableBaseName(const TableView *view)
{
    if (view->hasFilePath())
        return QFileInfo(view->tableModel()->filePath()).completeBaseName();
    return view->tableModel() ? view->tableModel()->getFileName() : QString();
}

} // namespace

void ExcelExportWindow::buildInitialFileTabs()
{
    QList<FileTabEntry> entries;
    QStringList tabNames;
    // position counts destroyed tables as well, whereas entries.size() + 1 counts only the rows
    // kept. If the second of three tables is gone, the third is sanitized with position 3 and made
    // unique with number 2. tabNames holds the names already given out, so each new one is
    // compared with all before it.
    for (std::size_t i = 0; i < exportTables.size(); ++i) {
        TableView *view = exportTables[i];
        if (!view)
            continue;
        const QString base = tableBaseName(view);
        const int position = int(i) + 1;
        const QString tab = ExcelExport::uniqueSheetName(
            ExcelExport::sanitizeSheetName(base, position), tabNames, int(entries.size()) + 1);
        tabNames.append(tab);
        entries.append({ view, tab, fileLabelForView(view) });
    }
    fileTabs->setEntries(entries);
}

// Takes the start folder if it is an existing directory, then the folder of the first live table
// that has a file, then the home directory.
QString ExcelExportWindow::defaultSavePath() const
{
    if (!folder.isEmpty() && QFileInfo(folder).isDir())
        return folder;
    for (TableView *view : liveTables()) {
        if (view->hasFilePath())
            return QFileInfo(view->tableModel()->filePath()).absolutePath();
    }
    return QDir::homePath();
}

// Only a single table lends its name. With several, or with one that was destroyed, name stays
// empty and sanitizeFileName turns it into "export".
QString ExcelExportWindow::defaultFileName() const
{
    QString name;
    if (exportTables.size() == 1 && exportTables.front())
        name = tableBaseName(exportTables.front());
    return sanitizeFileName(name);
}

QString ExcelExportWindow::sanitizeFileName(const QString &text)
{
    static const QRegularExpression xlsxSuffix(QStringLiteral("\\.xlsx$"),
                                               QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression forbidden(QStringLiteral("[<>:/\\\\|?*\"\\x00-\\x1F]"));
    static const QRegularExpression spaces(QStringLiteral(" {2,}"));
    QString name = text.trimmed();
    name.remove(xlsxSuffix);
    name.replace(forbidden, QStringLiteral(" "));
    name.replace(spaces, QStringLiteral(" "));
    name = name.trimmed();
    return name.isEmpty() ? QStringLiteral("export") : name;
}

// Enables Export when at least one entry has a table and a nonblank tab name, both fields are
// filled and no run is active. collectSheets also requires a model, so an enabled button does not
// guarantee a sheet.
void ExcelExportWindow::updateExportButton()
{
    if (!exportPush || !fileTabs || !savePath || !fileName)
        return;
    bool usable = false;
    for (const FileTabEntry &entry : fileTabs->entries()) {
        if (entry.tableView && !entry.tabName.trimmed().isEmpty()) {
            usable = true;
            break;
        }
    }
    exportPush->setEnabled(usable && !running && !savePath->text().trimmed().isEmpty()
                           && !fileName->text().trimmed().isEmpty());
}

void ExcelExportWindow::onSelectedFileChanged()
{
    updatePreview();
}

// Removing or moving rows can change both the current table and whether a usable entry is left.
void ExcelExportWindow::onFileTabsChanged()
{
    updateExportButton();
    updatePreview();
}

void ExcelExportWindow::onCancelClicked()
{
    close();
}

void ExcelExportWindow::onBrowseSavePathClicked()
{
    const QString chosen = FileDialogHelper::getExistingDirectory(
        this, tr("Select Save File Path"), savePath->text(),
        QFileDialog::ShowDirsOnly | QFileDialog::DontResolveSymlinks);
    // An empty answer means the dialog was dismissed, and the old path stays.
    if (!chosen.isEmpty())
        savePath->setText(chosen);
}

void ExcelExportWindow::updatePreview()
{
    // currentRow() is -1 when no row is current. An entry without a table or model ends in the
    // branch that empties the preview.
    const FileTabEntry entry = fileTabs->entryAt(fileTabs->currentRow());
    TableModel *model = entry.tableView ? entry.tableView->tableModel() : nullptr;
    if (model) {
        fillPreview(*model);
        // A negative header bound is treated as no header rows.
        configurePreview(std::max(model->headerRowBound(), 0));
        QString title = tr("Current CSV File Preview - %1").arg(fileLabelForView(entry.tableView));
        // Exactly 500 rows still fit and get no mark; 501 do.
        if (model->getDataRowCount() > PreviewRowLimit
            || model->getDataColCount() > PreviewColLimit)
            title += tr(" (truncated)");
        previewBox->setTitle(title);
        return;
    }
    preview->setPreviewMode(false);
    previewTable->clear();
    preview->setPreviewMode(true);
    preview->clearHighlights();
    previewBox->setTitle(tr("Current CSV File Preview"));
}

void ExcelExportWindow::fillPreview(const TableModel &model)
{
    // Preview mode is off only while previewTable is being changed, here and in updatePreview.
    // Keep the on and off calls paired.
    preview->setPreviewMode(false);
    previewTable->clear();
    const int rows = std::min(model.getDataRowCount(), PreviewRowLimit);
    const int cols = std::min(model.getDataColCount(), PreviewColLimit);
    // The cleared model has to be given its size first, since index() is valid only for cells that
    // exist.
    previewTable->insertRows(0, rows);
    previewTable->insertColumns(0, cols);
    for (int row = 0; row < rows; ++row) {
        for (int col = 0; col < cols; ++col)
            previewTable->setDataSilently(previewTable->index(row, col),
                                          model.tableData.getRawCellData(row, col));
    }
    // One signal covers the whole block instead of one per cell. An empty table is left out
    // because rows - 1 or cols - 1 would be -1 and give an invalid index.
    if (rows > 0 && cols > 0)
        Q_EMIT previewTable->dataChanged(previewTable->index(0, 0),
                                         previewTable->index(rows - 1, cols - 1));
    preview->setPreviewMode(true);
}

void ExcelExportWindow::configurePreview(int headerRows)
{
    preview->setPreviewMode(true);
    preview->setMinNumRows(0);
    preview->setMinNumCols(0);
    preview->setNumBufferRows(0);
    preview->setNumBufferCols(0);
    preview->setNumberOfHeaderRows(headerRows, false);
    if (headerRows > 0) {
        preview->setFrozenHeaderRows(true);
        preview->setHighlightedHeaderRows(true);
    }
    // View and model are given the same count, so they agree on where the headers end.
    previewTable->setNumHeaderRows(headerRows);
    preview->setAutoFitColumnWidth(true, false);
}
