/*
 * Narrows down which columns hold equal texts, one row at a time. Each refine reads the cells of
 * the columns still grouped, sorts every group by text and keeps the parts of two or more;
 * appendDuplicates then reports what is left. The TableData is held by reference and must outlive
 * the object.
 */
#include "table/model/duplicatecolumngroups.h"

#include "table/document/tabledata.h"

#include <algorithm>
#include <numeric>
#include <utility>

DuplicateColumnGroups::DuplicateColumnGroups(const TableData &data, std::vector<int> dataCols)
    : data(data)
    , dataCols(std::move(dataCols))
{
    // The parameter of the same name has been moved from, so the size must come from the member.
    const std::size_t n = this->dataCols.size();
    texts.resize(n);
    if (n == 0)
        return;
    groups.emplace_back(n);
    std::iota(groups.front().begin(), groups.front().end(), 0);
}

void DuplicateColumnGroups::refine(int dataRow)
{
    splitGroups.clear();
    for (const std::vector<int> &group : groups) {
        for (const int member : group)
            data.readRawCellText(dataRow, dataCols[std::size_t(member)], bytes,
                                 texts[std::size_t(member)]);
        // Texts b, a, b, a for columns 0 to 3 sort to 1, 3, 0, 2 and leave the groups {1, 3} and
        // {0, 2}.
        order = group;
        // Stable, so the members of each part stay in ascending order.
        std::stable_sort(order.begin(), order.end(), [this](int a, int b) {
            return texts[std::size_t(a)] < texts[std::size_t(b)];
        });
        for (std::size_t i = 0; i < order.size();) {
            const QString &text = texts[std::size_t(order[i])];
            std::size_t j = i + 1;
            while (j < order.size() && texts[std::size_t(order[j])] == text)
                ++j;
            if (j - i > 1)
                splitGroups.emplace_back(order.begin() + std::ptrdiff_t(i),
                                         order.begin() + std::ptrdiff_t(j));
            i = j;
        }
    }
    std::swap(groups, splitGroups);
}

void DuplicateColumnGroups::appendDuplicates(std::vector<int> &out) const
{
    // Groups are in ascending order, so the member left out is the lowest column.
    for (const std::vector<int> &group : groups)
        out.insert(out.end(), group.begin() + 1, group.end());
}
