#include "table/document/columncellwalk.h"

#include <algorithm>

ColumnCellWalk::ColumnCellWalk(const TableData &data, int column, int firstRow)
    : data(data)
    , first(std::max(firstRow, 0))
{
    const int end = data.getVisibleRowCount();
    if (column < 0 || column >= data.getVisibleColCount() || first >= end)
        return;
    rawCol = data.getRawColIndex(column);
    rows = std::size_t(end - first);
}

bool ColumnCellWalk::readTexts(QStringList &out, BlockProgress &progress) const
{
    out.clear();
    out.resize(qsizetype(rows));
    QString *texts = out.data();
    const bool completed = run(progress, [&](std::size_t k, std::string_view bytes, QString &) {
        data.decodeBytesInto(bytes, texts[k]);
        return true;
    });
    if (!completed)
        out.clear();
    return completed;
}
