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
    // Sums of positions near the content's end pass the int range: they are taken in 64 bits.
    const qint64 position = s.position;
    // The smallest position that still shows the section's far edge, and the one that puts its
    // near edge just past the frozen pane.
    const qint64 minPos = std::max<qint64>(0, position + s.size - s.viewportExtent);
    const qint64 nearPos = std::min<qint64>(std::max(minPos, position - s.frozen), s.maxScroll);
    if (keepOnEdge) {
        if (current < minPos)
            return int(std::min(nearPos, minPos));
        if (current > nearPos && position < qint64(current) + s.frozen)
            return int(nearPos);
        return current;
    }
    if (current >= minPos && current <= nearPos)
        return current;
    const qint64 centre = (s.size + 2 * position) / 2 - s.viewportExtent / 2 - s.frozen / 2;
    return int(std::min(nearPos, std::max(centre, minPos)));
}

int centredPosition(const SectionInView &s)
{
    const qint64 top = qint64(s.position) - s.viewportExtent / 2 + s.frozen / 2;
    return int(std::min<qint64>(std::max<qint64>(0, top), s.maxScroll));
}

bool needsPerItemScrolling(qint64 rows, int sectionSize)
{
    return rows * std::max(sectionSize, 1) > maxPixelContent;
}

} // namespace ScrollSteps
