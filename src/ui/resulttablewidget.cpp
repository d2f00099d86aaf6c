#include "ui/resulttablewidget.h"

#include <QApplication>
#include <QClipboard>
#include <QStringList>
#include <QTableWidget>
#include <QVBoxLayout>

#include <map>

ResultTableWidget::ResultTableWidget(QWidget *parent)
    : QWidget(parent)
    , table(new QTableWidget(this))
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(table);
}

void ResultTableWidget::copySelection() const
{
    std::map<int, std::map<int, QString>> rows;
    for (const QTableWidgetItem *item : table->selectedItems())
        rows[item->row()][item->column()] = item->text();
    if (rows.empty())
        return;
    int left = INT_MAX;
    int right = -1;
    for (const auto &[row, cells] : rows) {
        left = std::min(left, cells.begin()->first);
        right = std::max(right, cells.rbegin()->first);
    }
    QStringList lines;
    for (const auto &[row, cells] : rows) {
        QStringList fields;
        for (int col = left; col <= right; ++col) {
            const auto it = cells.find(col);
            fields.append(it == cells.end() ? QString() : it->second);
        }
        lines.append(fields.join(u'\t'));
    }
    QApplication::clipboard()->setText(lines.join(u'\n'));
}

void ResultTableWidget::selectAll()
{
    table->selectAll();
}
