#pragma once

#include <QRegion>

class TableModel;

// The cells of the model's selection as one region in visible indexes (x = column, y = row).
struct SelectionRegion
{
    explicit SelectionRegion(TableModel *model);

    TableModel *model = nullptr;
    QRegion region;
};
