#pragma once

#include "core/charvec.h"

#include <QString>

#include <vector>

class TableData;

// The working list of the duplicate-column search: groups of visible columns that agree on
// every row compared so far, each in ascending order. It starts as one group of all columns
// and only ever splits, so distinct columns drop out after a few rows.
class DuplicateColumnGroups
{
public:
    // dataCols[i] is the data column behind visible column i.
    DuplicateColumnGroups(const TableData &data, std::vector<int> dataCols);

    // Splits every group by the text of its members' cells in dataRow (code units, exact);
    // the parts follow the texts' order, parts of one column leave.
    void refine(int dataRow);
    bool isEmpty() const { return groups.empty(); }
    const std::vector<std::vector<int>> &currentGroups() const { return groups; }
    // Every member of every group but its first, group after group.
    void appendDuplicates(std::vector<int> &out) const;

private:
    const TableData &data;
    std::vector<int> dataCols;
    std::vector<std::vector<int>> groups;
    // Kept from row to row, so a refine allocates nothing per cell.
    std::vector<std::vector<int>> splitGroups;
    std::vector<int> order;
    std::vector<QString> texts;
    CharVec bytes;
};
