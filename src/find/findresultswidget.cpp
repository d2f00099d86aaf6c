#include "find/findresultswidget.h"

#include "find/findresultsmodel.h"

#include <QHeaderView>
#include <QSpacerItem>
#include <QTableView>
#include <QVBoxLayout>

#include <algorithm>
#include <exception>

namespace {

constexpr int rowHeight = 12;
constexpr int listHeightLimit = 200;

} // namespace

FindResultsWidget::FindResultsWidget(QWidget *parent)
    : QScrollArea(parent)
    , model(new FindResultsModel(this))
{
    setObjectName(QStringLiteral("find_results_widget"));
}

void FindResultsWidget::initializeTable()
{
    if (initialized)
        return;
    view = new QTableView;
    view->setObjectName(QStringLiteral("find_results_table"));
    view->setModel(model);
    view->horizontalHeader()->hide();
    view->verticalHeader()->hide();
    view->setShowGrid(false);
    view->setSelectionBehavior(QAbstractItemView::SelectRows);
    view->setSelectionMode(QAbstractItemView::SingleSelection);
    view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // One height for every row, kept by the header rather than measured per row.
    QHeaderView *rowsHeader = view->verticalHeader();
    rowsHeader->setMinimumSectionSize(0);
    rowsHeader->setDefaultSectionSize(rowHeight);
    rowsHeader->setSectionResizeMode(QHeaderView::Fixed);
    view->horizontalHeader()->setStretchLastSection(true);

    auto *container = new QWidget;
    auto *box = new QVBoxLayout(container);
    box->setSpacing(4);
    box->setContentsMargins(6, 0, 0, 0);
    box->addWidget(view);
    box->addItem(new QSpacerItem(1, 1, QSizePolicy::Fixed, QSizePolicy::Expanding));
    box->setSizeConstraint(QLayout::SetNoConstraint);

    setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::Preferred);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setWidgetResizable(true);
    setWidget(container);

    setSettings(Settings(settings));
    initialized = true;
    connect(view, &QTableView::clicked, this,
            [this](const QModelIndex &index) { onCellClicked(index.row(), index.column()); });
}

void FindResultsWidget::setSettings(const Settings &newSettings)
{
    if (&newSettings != &settings)
        settings = newSettings;
    try {
        font = settings.tableFont();
    } catch (const std::exception &) {
        // Settings without a table font keep the font the list had.
    }
    applyTableFont();
}

void FindResultsWidget::applyTableFont()
{
    model->setTableFont(font);
}

void FindResultsWidget::setResults(FoundCells results)
{
    OpenFileFindResults records(1);
    records.front().matches = std::move(results);
    showResults(std::move(records), false);
}

void FindResultsWidget::setAllOpenFilesResults(OpenFileFindResults results)
{
    showResults(std::move(results), true);
}

void FindResultsWidget::showResults(OpenFileFindResults results, bool allFiles)
{
    initializeTable();
    selected = -1;
    view->clearSpans();
    model->setRecords(std::move(results), allFiles);
    for (int row : model->spannedRows())
        view->setSpan(row, 0, 1, 2);

    // The summary line is wider than the labels; it must not set the first column's width.
    view->setRowHidden(0, true);
    view->resizeColumnToContents(0);
    view->setRowHidden(0, false);
    fitHeights();
    view->show();
}

void FindResultsWidget::fitHeights()
{
    // In 64 bits: a long list's height passes what an int holds, and even sooner what a
    // widget may be.
    const qint64 tableHeight = qint64(double(qint64(model->rowCount()) * rowHeight) * 2.1);
    if (tableHeight <= QWIDGETSIZE_MAX) {
        view->setFixedHeight(int(tableHeight));
        resize(width(), int(std::min<qint64>(tableHeight, listHeightLimit)));
        return;
    }
    // Too tall for a widget: the table scrolls its own rows inside the list's height, so the
    // last matches stay reachable.
    view->setFixedHeight(listHeightLimit);
    resize(width(), listHeightLimit);
}

const OpenFileFindResults &FindResultsWidget::allOpenFilesResults() const
{
    return model->records();
}

QString FindResultsWidget::summaryText() const
{
    return model->summary();
}

void FindResultsWidget::onCellClicked(int row, int)
{
    if (!view || row < 0 || row >= model->rowCount())
        return;
    const FindResultsModel::RowEntry entry = model->rowEntry(row);
    if (entry.record < 0 || entry.match < 0) {
        selected = -1;
        return;
    }
    const OpenFileFindResults &records = model->records();
    if (entry.record >= int(records.size())
        || std::size_t(entry.match) >= records.at(entry.record).matches.size())
        return;
    const FileFindResults &record = records.at(entry.record);
    // A table closed since an all-files search has no place for its matches: sending them to
    // the active table would select cells of another file.
    if (model->isAllFiles() && !record.table) {
        model->disableRecord(entry.record);
        view->clearSelection();
        selected = -1;
        return;
    }
    view->selectionModel()->select(model->index(row, 0),
                                   QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    selected = row;
    const Range cell = record.matches.range(std::size_t(entry.match));
    if (record.table)
        Q_EMIT findAllFileResultSelectedSignal(record.table.data(), cell);
    else
        Q_EMIT findAllResultSelectedSignal(cell);
}
