#include "table/view/scrollsteps.h"

#include <algorithm>

namespace ScrollSteps {

int stepBackward(int from, int budget, const std::function<int(int)> &sectionSize)
{
    if (from <= 0)
        return -1;
    int target = from - 1;
    qint64 covered = sectionSize(target);
    while (target > 0 && covered + sectionSize(target - 1) < budget) {
        --target;
        covered += sectionSize(target);
    }
    return target;
}

int stepForward(int from, int last, int budget, const std::function<int(int)> &sectionSize)
{
    if (from < 0 || from >= last)
        return -1;
    qint64 covered = sectionSize(from);
    int target = from + 1;
    while (target < last && covered + sectionSize(target) < budget) {
        covered += sectionSize(target);
        ++target;
    }
    return target;
}

int edgePosition(const SectionInView &s, int current, bool keepOnEdge)
{
    // The smallest position that still shows the section's far edge, and the one that puts its
    // near edge just past the frozen pane.
    const int minPos = std::max(0, s.position + s.size - s.viewportExtent);
    const int nearPos = std::min(std::max(minPos, s.position - s.frozen), s.maxScroll);
    if (keepOnEdge) {
        if (current < minPos)
            return std::min(nearPos, minPos);
        if (current > nearPos && s.position < current + s.frozen)
            return nearPos;
        return current;
    }
    if (current >= minPos && current <= nearPos)
        return current;
    const int centre = (s.size + 2 * s.position) / 2 - s.viewportExtent / 2 - s.frozen / 2;
    return std::min(nearPos, std::max(centre, minPos));
}

int centredPosition(const SectionInView &s)
{
    return std::min(std::max(0, s.position - s.viewportExtent / 2 + s.frozen / 2), s.maxScroll);
}

bool needsPerItemScrolling(qint64 rows, int sectionSize)
{
    return rows * std::max(sectionSize, 1) > maxPixelContent;
}

} // namespace ScrollSteps
