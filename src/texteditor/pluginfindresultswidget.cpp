#include "texteditor/pluginfindresultswidget.h"

#include "core/utilities_fonts.h"

#include <QHeaderView>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace {

constexpr int rowHeight = 20;
constexpr int heightCap = 200;

} // namespace

PluginFindResultsWidget::PluginFindResultsWidget(QWidget *parent)
    : QWidget(parent)
{
    QFont font(monospaceFontFamily(), 10);
    font.setStyleHint(QFont::Monospace, QFont::PreferDefault);
    setFont(font);
    setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::Preferred);
    setMaximumHeight(heightCap);

    auto *box = new QVBoxLayout(this);
    box->setContentsMargins(0, 0, 0, 0);
    box->setSpacing(0);
    tableWidget = new QTableWidget(this);
    tableWidget->setColumnCount(2);
    tableWidget->horizontalHeader()->hide();
    tableWidget->verticalHeader()->hide();
    tableWidget->setShowGrid(false);
    tableWidget->setSelectionMode(QAbstractItemView::SingleSelection);
    tableWidget->setSelectionBehavior(QAbstractItemView::SelectRows);
    tableWidget->setEditTriggers(QAbstractItemView::NoEditTriggers);
    tableWidget->setFont(font);
    tableWidget->horizontalHeader()->setStretchLastSection(true);
    box->addWidget(tableWidget);
    connect(tableWidget, &QTableWidget::cellClicked, this, &PluginFindResultsWidget::onCellClicked);
}

void PluginFindResultsWidget::setResults(const PluginFindResults &list)
{
    matches = list;
    tableWidget->clearContents();
    tableWidget->setRowCount(0);
    const int count = int(matches.size());
    tableWidget->setRowCount(count + 1);

    QString summary;
    if (count == 0)
        summary = tr("0 matches found.");
    else if (count == 1)
        summary = tr("1 match found:");
    else
        summary = tr("%n matches found:", nullptr, count);
    auto *summaryItem = new QTableWidgetItem(summary);
    summaryItem->setFlags(Qt::ItemIsEnabled);
    tableWidget->setItem(0, 0, summaryItem);
    tableWidget->setSpan(0, 0, 1, 2);
    tableWidget->setRowHeight(0, rowHeight);

    for (int i = 0; i < count; ++i) {
        const PluginFindResult &match = matches.at(i);
        auto *number = new QTableWidgetItem(QString::number(match.lineNumber));
        number->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        number->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
        auto *text = new QTableWidgetItem(match.lineText);
        text->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
        tableWidget->setItem(i + 1, 0, number);
        tableWidget->setItem(i + 1, 1, text);
        tableWidget->setRowHeight(i + 1, rowHeight);
    }
    tableWidget->resizeColumnsToContents();
    // The rows' own heights, not the constant asked for: a font taller than the rows were meant
    // for makes the header keep them higher, and a height from the constant then cut off the
    // last rows.
    int height = 2;
    for (int row = 0; row <= count && height < heightCap; ++row)
        height += tableWidget->rowHeight(row);
    setFixedHeight(std::min(height, heightCap));
}

void PluginFindResultsWidget::clearResults()
{
    matches.clear();
    tableWidget->setRowCount(0);
    setFixedHeight(2);
}

void PluginFindResultsWidget::onCellClicked(int row, int column)
{
    Q_UNUSED(column)
    if (row < 1 || row > matches.size())
        return;
    const PluginFindResult &match = matches.at(row - 1);
    Q_EMIT resultClickedSignal(match.blockNumber, match.column, match.length);
}
