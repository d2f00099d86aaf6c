#include "table/view/viewportsections.h"

namespace ViewportSections {

int firstAt(int extent, const std::function<int(int)> &sectionAt)
{
    for (int p = 0; p < extent; ++p) {
        const int section = sectionAt(p);
        if (section != -1)
            return section;
    }
    return -1;
}

int lastAt(int extent, const std::function<int(int)> &sectionAt)
{
    for (int p = extent - 1; p >= 0; --p) {
        const int section = sectionAt(p);
        if (section != -1)
            return section;
    }
    return -1;
}

void visibleSpan(int extent, int count, const std::function<int(int)> &sectionAt, int &first,
                 int &last)
{
    first = firstAt(extent, sectionAt);
    last = lastAt(extent, sectionAt);
    if (first == -1)
        first = 0;
    if (last == -1)
        last = count - 1;
}

} // namespace ViewportSections
