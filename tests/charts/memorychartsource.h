#pragma once

#include "charts/charttablesource.h"

#include <QMutex>
#include <QMutexLocker>
#include <QStringList>

#include <memory>
#include <vector>

// A table held as rows of texts behind the chart read seam, header rows included. It records
// every read, so a test sees what a computation asked of the table and how often.
class MemoryChartSource : public ChartTableSource
{
public:
    MemoryChartSource(std::vector<QStringList> rows, int headerRows)
        : rows(std::move(rows))
        , headerRows(headerRows)
    { }

    // A table of one header row of names over the given columns, each as long as the first.
    static std::shared_ptr<MemoryChartSource> fromColumns(const QStringList &names,
                                                          const QList<QStringList> &columns)
    {
        std::vector<QStringList> rows { names };
        const qsizetype length = columns.isEmpty() ? 0 : columns.first().size();
        for (qsizetype r = 0; r < length; ++r) {
            QStringList row;
            for (const QStringList &column : columns)
                row.append(column.value(r));
            rows.push_back(row);
        }
        return std::make_shared<MemoryChartSource>(std::move(rows), 1);
    }

    NumberFormatType format = DOT_DECIMAL;
    DateOrderingType order = YMD;

    int headerRowCount() const override
    {
        record(QStringLiteral("header rows"));
        return headerRows;
    }
    int visibleRowCount() const override
    {
        record(QStringLiteral("visible rows"));
        return int(rows.size());
    }
    NumberFormatType numberFormat() const override
    {
        record(QStringLiteral("number format"));
        return format;
    }
    DateOrderingType dateOrdering() const override
    {
        record(QStringLiteral("date ordering"));
        return order;
    }
    // The last header row names the columns when there are several, as in a table.
    QString columnName(int column) const override
    {
        record(QStringLiteral("name %1").arg(column));
        const std::size_t nameRow = headerRows >= 2 ? std::size_t(headerRows - 1) : 0;
        return column < 0 || nameRow >= rows.size() ? QString() : rows[nameRow].value(column);
    }
    std::vector<QString> columnTexts(int column) const override
    {
        record(QStringLiteral("column %1").arg(column));
        std::vector<QString> texts;
        if (column < 0 || column >= width())
            return texts;
        for (const QStringList &row : rows)
            texts.push_back(row.value(column));
        return texts;
    }

    QStringList reads() const
    {
        QMutexLocker locker(&mutex);
        return log;
    }

private:
    int width() const
    {
        qsizetype widest = 0;
        for (const QStringList &row : rows)
            widest = std::max(widest, row.size());
        return int(widest);
    }
    void record(const QString &what) const
    {
        QMutexLocker locker(&mutex);
        log.append(what);
    }

    std::vector<QStringList> rows;
    int headerRows;
    mutable QMutex mutex;
    mutable QStringList log;
};
