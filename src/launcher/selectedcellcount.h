#pragma once

class TableModel;

// The selected cells of the model, counted from the ranges' sizes so that a selected column of
// millions of rows costs nothing; 0 without a model. A series fill gives each a value.
int selectedCellCount(const TableModel *model);
