#pragma once

class TableModel;

// The cells a series fill gives values to: the model's count of its selected cells, worked out
// from the ranges' sizes so that a selected column of millions of rows costs nothing; 0
// without a model.
int seriesTargetCellCount(const TableModel *model);
